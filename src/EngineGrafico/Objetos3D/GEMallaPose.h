// The records that posing and projecting a mesh share: the pose input of one drawn instance, the
// pose buffer of its nodes, the projected corners and the optional screen-space perspective.
#pragma once

#include "EngineGrafico/Animacion/GECuaternion.h"
#include "EngineGrafico/Animacion/GEPista.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Pose input and drawing parameters of one drawn instance of a model.
struct GEParametrosMalla {
    GETablaPistas tablaA, tablaB;  // node -> track tables of animations A and B (null pistas: none)
    float tiempoA = 0.0f, tiempoB = 0.0f;
    float peso = 0.0f;  // weight of A when both tables are set
    uint32_t bucles = 0;  // bit 0: A loops; bit 1: B loops
    float periodoA = 0.0f, periodoB = 0.0f;
    float escala = 1.0f;
    uint32_t mascara[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};  // active nodes: bit b of word b / 32
    int32_t pieza = 0;
    uint8_t usaNivel = 0;
    int32_t piezaSombra = 0;
    int32_t anguloSombra = 1908874353;  // 160 degrees
    float pendienteSombra = 0.5f;
    float alturaSombra = 3.0f;
    float sueloSombra = 0.0f;
    uint8_t rojo = 0, verde = 0, azul = 0;
    // What the mesh part reads when it renders the instance into a picture: the class threshold
    // of the conversion at detail level 0, and an optional clip shape (a box of four world
    // points, or a sphere whose radius is in screen pixels at level 0; the sphere wins) that
    // carves away what lies outside it.
    int32_t umbralBase = 4;
    int32_t tieneCaja = 0;
    float cajaRecorte[4][3] = {};
    int32_t tieneEsfera = 0;
    float centroEsfera[3] = {0, 0, 0};
    int32_t radioEsfera = 0;
    const int32_t* sustitucion = nullptr;  // slot -> slot, per instance

    void Inicializa() { *this = GEParametrosMalla(); }
    void Limpia()
    {
        tablaA = tablaB = GETablaPistas();
        tiempoA = tiempoB = 0.0f;
    }
};

struct GENodoPose {
    GECuaternion rotacionLocal, rotacionMundo;
    float matriz[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    float traslacionLocal[3] = {0, 0, 0};
    float posicionMundo[3] = {0, 0, 0};
};

class GEPoseMalla {
public:
    // Room for n node poses and a copy of the mask. 1 when memory runs out.
    int32_t Crea(uint32_t n, const uint32_t mascaraNodos[2]);
    void Libera();

    bool IsActivo(uint32_t b) const { return b < 64 && ((mascara[b >> 5] >> (b & 31)) & 1u) != 0; }
    std::vector<GENodoPose> nodos;
    uint32_t mascara[2] = {0, 0};
};

// One projected corner: screen x, y and the depth slot. After quantising, `palabra` holds the
// packed depth (bits 0-15) and second value (bits 23 and up) that the rasterisers interpolate.
struct RegistroVertice {
    float x = 0.0f, y = 0.0f;
    float profundidad = 0.0f;  // kOculto for a vertex of an inactive node
    uint32_t palabra = 0;
};

class GEProyeccionMalla {
public:
    static constexpr float kOculto = -65536.0f;

    // Buffers for the vertices, the node scratch records and, with normals, one normal per vertex.
    int32_t Crea(uint32_t vertices, uint32_t nodos, bool conNormales);
    void Libera();

    std::vector<RegistroVertice> vertices;
    std::vector<float> normales;  // three per vertex
    std::vector<uint32_t> nodos;  // seven words per node
    float minimo[3] = {0, 0, 0}, maximo[3] = {0, 0, 0};
};

// An optional perspective applied on the screen after the orthographic projection.
struct GEPerspectivaMalla {
    int32_t angulo = 0;
    float desplazamiento[3] = {0, 0, 0};
    int32_t activa = 0;
    float focal = 1.0f;
    float centro[3] = {0, 0, 0};
};
