// The background of a scenario of the 3D kind: a textured polygon model, divided into named nodes
// (groups of faces) that can be shown or hidden, rendered in software into a background layer
// (`GECapaFondo`) whenever the view changes.
//
// File (little-endian): a four-byte tag, "NIBM" (32-bit counts, float texture coordinates, one
// node "Base" for every face) or "1IBM" (8-bit counts, 16-bit texture coordinates, a node table);
// u32 vertex count, u32 face count; the vertices (3 f32 each, times the load scale); the faces,
// each its corner count, its material and its corners (vertex index, u, v), stored last corner
// first; "1IBM" only: u32 node count (at most 63) and 48 bytes per node (name of 32 bytes,
// position, u16 first face, u16 end face); then u32 material count and per material: u32 n and
// n x 4 bytes skipped, u32 width, u32 height, 768 bytes of RGB palette, height rows of width
// texel bytes.
#pragma once

#include "EngineGrafico/Objetos3D/GestorMateriales.h"

#include <cstdint>
#include <vector>

class Fichero;
class GECapaFondo;
class GEFiltroColor;
struct GEEstadoRelleno;
struct GERect;
struct GETransformacion;

class GEFondo3D {
public:
    static constexpr int32_t MAX_NODOS = 63;
    static constexpr uint32_t FLAG_PLANAR = 0x10;  // texture projected along the view axis
    static constexpr uint32_t FLAG_SIN_TEXTURA = 0x20;
    // Results of Lee.
    enum : int32_t { LEE_BIEN = 0, LEE_MAL = 1, LEE_SIN_ETIQUETA = 5 };

    struct Nodo {
        char nombre[33] = {};  // the 32-byte field, kept whole and terminated
        float posicion[3] = {0.0f, 0.0f, 0.0f};
        uint32_t primeraCara = 0, finCara = 0;  // faces [primeraCara, finCara)
    };

    struct Cara {
        uint32_t primeraEsquina = 0;  // in the corner pools
        uint32_t numEsquinas = 0;
        uint32_t material = 0;
    };

    // The settings of every background model's drawing, set by the renderer each frame: the
    // texture filter level and the filler mode.
    static int32_t nivelFiltro;
    static uint32_t modoRelleno;
    // The model's second setting, which the renderer sets every 3D-background frame from its
    // flag word (0 or 1). The fill keeps drawing in mode 1 whatever its value: no filler draws in
    // a mode 0, so the setting is kept for whoever draws on it.
    static uint8_t ajusteSecundario;

    GEFondo3D() = default;
    ~GEFondo3D() { Libera(); }
    GEFondo3D(const GEFondo3D&) = delete;
    GEFondo3D& operator=(const GEFondo3D&) = delete;

    // Frees the model and reads the file from the data files (a path that would leave the data
    // folder is refused). With a colour filter, each palette gets a second level through it. 0
    // when a model was loaded, 1 otherwise.
    int32_t Carga(const char* nombre, const GEFiltroColor* filtro, float escala);
    // Reads a whole model from a stream: LEE_BIEN, LEE_MAL (bad data, short read) or
    // LEE_SIN_ETIQUETA (no tag). Any failure leaves no model.
    int32_t Lee(Fichero& f, const GEFiltroColor* filtro, float escala);
    void Libera();
    bool IsCargado() const { return !vertices.empty(); }

    // Index of the node of that name, letter case ignored; -1 when none or nothing loaded.
    int32_t BuscaNodo(const char* nombre) const;
    // Index of the node nearest the point (the first wins ties); -1 when none.
    int32_t BuscaNodoCercano(const float punto[3]) const;

    // Renders the drawn nodes into the layer as seen through the transform: front faces that
    // overlap the view rectangle (times the scale; every front face when the rectangle is empty),
    // those of the second-pass nodes first without depth, the others nearest first with depth.
    // `filtrado` draws the colour image through the filtered level; `conSegunda` also renders
    // the second colour image through it. A view that shows no face frees the layer. 1 when the
    // layer could not be made, else 0.
    int32_t Pinta(const GETransformacion& t, GECapaFondo& capa, const GERect& rectVista, bool filtrado, bool conSegunda,
                  float escala, float factorCapa, uint16_t colorFondo);

    void SetMascaraNodos(uint64_t dibujados, uint64_t segundaPasada)
    {
        mascaraNodos = dibujados;
        mascaraSegunda = segundaPasada;
    }
    uint64_t GetMascaraNodos() const { return mascaraNodos; }
    uint64_t GetMascaraSegunda() const { return mascaraSegunda; }

    uint32_t GetNumVertices() const { return uint32_t(vertices.size() / 3); }
    uint32_t GetNumCaras() const { return uint32_t(caras.size()); }
    int32_t GetNumNodos() const { return int32_t(nodos.size()); }
    const Nodo* GetNodo(int32_t i) const { return i >= 0 && i < GetNumNodos() ? &nodos[size_t(i)] : nullptr; }
    const Cara* GetCara(uint32_t i) const { return i < caras.size() ? &caras[i] : nullptr; }
    const float* GetVertice(uint32_t i) const { return i < GetNumVertices() ? &vertices[size_t(i) * 3] : nullptr; }
    const float* GetNormal(uint32_t i) const { return i < caras.size() ? &normales[size_t(i) * 3] : nullptr; }
    // Corner k of a face: its vertex and its texture coordinate (1/4096 units).
    uint32_t GetVerticeEsquina(const Cara& c, uint32_t k) const { return indices[c.primeraEsquina + k]; }
    const int16_t* GetCoordenadaEsquina(const Cara& c, uint32_t k) const
    {
        return &coordenadas[size_t(c.primeraEsquina + k) * 2];
    }
    bool IsNivelFiltrado() const { return nivelFiltrado != 0; }
    float GetEscala() const { return escalaDibujo; }
    const GestorMateriales& GetMateriales() const { return materiales; }
    GestorMateriales& GetMateriales() { return materiales; }

private:
    // One vertex as the current draw sees it.
    struct VerticeVista {
        float x = 0, y = 0, z = 0;
        float prof = 0;  // the layer's depth value
        bool valido = false;
    };
    struct Entrada {
        int32_t clave;
        uint32_t cara;
    };

    int32_t LeeCaras(Fichero& f, bool compacta, int64_t& resto);
    int32_t LeeNodos(Fichero& f, int64_t& resto);
    int32_t LeeMateriales(Fichero& f, const GEFiltroColor* filtro, int64_t& resto);
    void CalculaNormales();

    // Projects a vertex once per draw.
    const VerticeVista& Proyecta(uint32_t v);
    // Sorts the front faces of the drawn nodes into the two lists; false when none is kept.
    bool RecogeCaras(const GERect& rectVista, float caja[4], float rangoProf[2]);
    void PintaLista(const std::vector<Entrada>& lista, GECapaFondo& capa, int32_t imagen, int32_t nivel,
                    bool conProfundidad);
    void PintaCara(GEEstadoRelleno& relleno, const Cara& c, GECapaFondo& capa, uint16_t* destino, int32_t nivel,
                   uint16_t* prof);

    uint8_t nivelFiltrado = 0;
    float escalaDibujo = 1.0f;
    std::vector<float> vertices;  // x, y, z
    std::vector<float> normales;  // one unit normal per face
    std::vector<Cara> caras;
    std::vector<uint32_t> indices;  // corner pools: vertex indices
    std::vector<int16_t> coordenadas;  // and coordinate pairs
    uint64_t mascaraNodos = 0;
    uint64_t mascaraSegunda = 0;
    std::vector<Nodo> nodos;
    GestorMateriales materiales;
    float ejeVista[3] = {0.0f, 0.0f, 0.0f};
    float inversasEje[3] = {0.0f, 0.0f, 0.0f};

    // The draw in progress.
    const GETransformacion* transformacion = nullptr;
    float rotacion[9] = {};  // rows: screen x, screen y, depth
    uint32_t sello = 0;
    std::vector<uint32_t> sellos;
    std::vector<VerticeVista> vista;
    std::vector<Entrada> listaPrimera, listaSegunda;
    float origenCapa[2] = {0.0f, 0.0f};
};
