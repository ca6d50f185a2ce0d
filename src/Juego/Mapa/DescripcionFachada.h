// The description of one climbable facade of a building: its upright outline standing on a base
// line, its connections to the neighbouring facades at its two sides (so that a climber can turn
// a corner), the elements on its top edges (fences, drainpipes, exits), its flags and switches,
// its facade map (the flat coordinates and the rectangles that break the surface) and the bichos
// climbing it now. The world reads one per entry of the mission's "FACHADAS", links and prepares
// them once the section is read, and groups the connected ones.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Mapa/FachadaMap.h"
#include "Juego/Mapa/FormaVolumen.h"

class Bicho;
class Cable;
class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;

constexpr uint32_t FACHADA_BASE_INACCESIBLE = 0x1;
constexpr uint32_t FACHADA_ESCALABLE = 0x2;
constexpr uint32_t FACHADA_CRAMPEABLE = 0x4;
constexpr uint32_t FACHADA_LEIDA = 0x10000;

enum TipoElementoFachada : int32_t {
    ELEMENTO_VALLA = 1,
    ELEMENTO_CANALON = 2,
    ELEMENTO_SALIDA = 3,
};

// The most connections per side, elements and outline points a description holds; a save naming
// more is refused.
constexpr int32_t MAX_CONEXIONES_FACHADA = 256;
constexpr int32_t MAX_ELEMENTOS_FACHADA = 256;
constexpr int32_t MAX_PUNTOS_DESCRIPCION = 4096;

struct PuntoDescripcion {
    float v[3] = {0.0f, 0.0f, 0.0f};
};

class DescripcionFachada;

struct ConexionFachada {
    float abajo[3] = {0.0f, 0.0f, 0.0f};
    float arriba[3] = {0.0f, 0.0f, 0.0f};
    float abajoFachada[2] = {0.0f, 0.0f};
    float arribaFachada[2] = {0.0f, 0.0f};
    float desplazamiento[2] = {0.0f, 0.0f};
    uint8_t giraFuera = 0;
    int32_t anguloEsquina = 0;
    DescripcionFachada* vecina = nullptr;
    int32_t idVecina = -1;
    int32_t reservado = 0;  // carried through saves
    ConexionFachada* reciproca = nullptr;
};

struct ElementoFachada {
    int32_t arista = 0;  // 0 is the first top edge
    int32_t tipo = ELEMENTO_SALIDA;
    Bicho* valla = nullptr;  // kind 1
    Cable* canalon = nullptr;  // kind 2
    void* GetObjeto() const;
};

struct NombrePendiente {
    std::string nombre;
    int32_t idRectangulo = -1;
};

class DescripcionFachada {
public:
    DescripcionFachada() = default;
    ~DescripcionFachada() { Libera(); }
    DescripcionFachada(const DescripcionFachada&) = delete;
    DescripcionFachada& operator=(const DescripcionFachada&) = delete;

    // One entry of "FACHADAS": 0, or 1 when refused (the description is then not valid).
    int32_t Lee(const NodoDatos* nodo);
    void Libera();
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);
    // Looks every connection's neighbour up again by id (through the facade services, or through
    // the given lookup: the world a saved game is loaded into).
    void EnlazaConexiones();
    void EnlazaConexiones(const std::function<DescripcionFachada*(int32_t)>& busca);
    // Completes the description once the whole mission is read: pending bichos, connection
    // geometry and turns, the rectangles, the windows and fences told.
    void PreparaTrasCarga();
    void MarcaGrupo(int32_t nuevoGrupo);
    void MarcaTick();
    bool IsMarcadaEsteTick() const;

    bool IsValida() const { return valida != 0; }
    int32_t GetNumPuntos() const { return static_cast<int32_t>(puntos.size()); }
    void GetBase3d(float izquierda[3], float derecha[3]) const;
    void GetBase2d(float izquierda[2], float derecha[2]) const;
    void GetDimensiones(float d[3]) const;
    float GetAlturaBaseEn(float t) const;
    void GetDireccionBase2d(float d[2]) const;
    void GetDireccionBase3d(float d[3]) const;
    void GetVectorBase2d(float d[2]) const;
    void CalculaOrientacion();
    void CalculaCentro();

    ElementoFachada* BuscaElementoPorArista(int32_t arista);
    ElementoFachada* BuscaElementoPorObjeto(const void* objeto);
    bool BuscaElementoDeArista(int32_t arista, int32_t* tipo, void** objeto);

    ConexionFachada& GetElementoIzq(int32_t i) { return izquierdas[static_cast<size_t>(i)]; }
    ConexionFachada& GetElementoDer(int32_t i) { return derechas[static_cast<size_t>(i)]; }
    bool IsConectadaIzq(const DescripcionFachada* d) const;
    bool IsConectadaDer(const DescripcionFachada* d) const;
    // The neighbour's connection on the side opposite `izquierda` that points back here.
    ConexionFachada* BuscaConexionReciproca(const ConexionFachada& c, bool izquierda);

    int32_t AnadeBichoAsociado(Bicho* b);
    int32_t QuitaBichoAsociado(Bicho* b);
    bool IsBichoEnFachada(const Bicho* b) const;
    int32_t APosicionFachadaBicho(const Bicho* b, PuntoFachada* salida) const;

    // ---- Climbing (P a world point; 1 or false on refused arguments) -------------------------
    // P pushed out of the base intervals of doors and low parts: 12 in front of the facade with
    // the front flag, on it without; unmoved, 12 in front of P's facade point or P itself.
    int32_t AjustaPunto(const float p[3], float w[3], bool delante) const;
    // Towards the target round the rectangles, 12 in front: the move's result.
    int32_t MueveSobreFachada(const float p[3], const float objetivo[3], float w[3]) const;
    int32_t PuntoDelante(const float p[3], float w[3]) const;
    bool IsPuntoLibre(const float p[3]) const { return mapa != nullptr && mapa->IsPuntoLibre(p); }
    bool IsPuntoEnContorno(const float p[3]) const { return mapa != nullptr && mapa->IsPuntoEnContorno(p); }
    // The nearest valid climbing position for the bicho, lowered for what stands on the top edge
    // it reaches (a fence, a drainpipe, an exit).
    void PosicionValidaBicho(Bicho* b, const float p[3], float w[3], int32_t* tipo, void** objeto, bool agachado);
    // Straight up or down from P: 1 on refused arguments, else the probe's result.
    int32_t SondeoVerticalBicho(Bicho* b, const float p[3], bool arriba, float w[3], int32_t* tipo, void** objeto,
                                bool* alcanzado, bool* agachado);
    // Turning the corner at the right (left) side towards a connected facade; 1 on refused
    // arguments, else 0 with W1 (12 in front of where the climber stops, or of the corner on this
    // facade), W2 (on the neighbour), the neighbour, whether it can turn and whether W1 lies behind.
    int32_t GiraEsquina(Bicho* b, const float p[3], bool derecha, float w1[3], float w2[3], DescripcionFachada** vecina,
                        bool* puedeGirar, bool* detras);
    // The element ahead of a 2D point along the front normal, the point on the top edge in `salida`.
    ElementoFachada* BuscaElementoFrente(const float p[2], float salida[3]);
    int32_t PuntoCimaSobreBicho(const Bicho* b, float w[3]) const;
    // The action at the end of a route that ends at P on this facade: when P lies up by the top
    // edge (no lower than where the climber takes the element there), the element of the top edge
    // ahead of P (`BuscaElementoFrente`) names it (1 climb onto a fence, 2 move onto a pole, 3
    // leave over the top) with its object, and the end point is where the climber takes it: in
    // front of the edge, lowered for the element as a climb straight up is. 0 when there is one;
    // 1 without (no action, no object, the end point is P).
    int32_t GetAccionFinal(Bicho* b, const float p[3], float fin[3], int32_t* accion, void** objeto, uint32_t opciones);
    bool IsBaseLibreBajoBicho(const Bicho* b) const;
    // The point of P mapped onto the nearest top edge (from the third outline point on) whose
    // span P's projection falls within; false when none.
    bool BuscaPuntoArriba(const float p[3], float salida[3]) const;
    // Whether P lies on the climbable surface (inside the outline, outside every rectangle).
    bool IsPuntoEscalable(const float p[3]) const { return IsPuntoLibre(p); }
    bool IsVecinaDerecha(const DescripcionFachada* otra) const { return IsConectadaDer(otra); }
    // For a climber on this facade, the point of the top edge above it (12 in front); 1 when none.
    int32_t GetPuntoSalidaArriba(const Bicho* b, float w[3]) const { return PuntoCimaSobreBicho(b, w); }
    // The exit straight up or down from P (see `SondeoVerticalBicho`): upwards the element there
    // and whether P is already at or above it; downwards whether the base has floor to land on.
    int32_t BuscaSalidaVertical(Bicho* b, const float p[3], bool arriba, float w[3], int32_t* tipo, void** objeto,
                                bool* sueloAbajo, bool* alcanzado);
    // The exit towards one side (see `GiraEsquina`): W1 on this facade; when the side turns onto a
    // connected facade, that facade, W2 on it and the change played with its animation.
    int32_t BuscaSalidaLateral(Bicho* b, const float p[3], bool derecha, float w1[3], float w2[3],
                               DescripcionFachada** vecina, bool* animado);

    // ---- Under the cursor (the pointer ray runs from the screen point's world point at height
    // 100 towards the one at -100) ------------------------------------------------------------
    // The first top edge the ray crosses carries an open exit (kind 3), or a fence (kind 1).
    bool IsSalidaBajoCursor(PuntoPantalla punto, const GETransformacion& vista);
    bool IsVallaBajoCursor(PuntoPantalla punto, const GETransformacion& vista);
    // The ray crosses the base within its ends, and the point above that crossing lies just over
    // the top (`FachadaMap::IsPuntoSobreCima`); the point in `salida` when given.
    bool IsCimaBajoCursor(PuntoPantalla punto, const GETransformacion& vista, float salida[3]);
    // The foot of the facade under the cursor, pushed out of doors and low parts 12 in front, on
    // the floor polygon under it: 1 when the base is accessible, 0 when not or without a floor.
    int32_t GetPoligonoEnFachada(PuntoPantalla punto, const GETransformacion& vista, float salida[3],
                                 PoligonoMapa** poligono);
    // The element on the top edge under the cursor (or the element nearest where the ray crosses
    // the top), with the point moved behind the facade for it; false when the ray crosses no top
    // edge, the facade has no elements, or a floor polygon is asked for and none lies under it.
    bool BuscaPuntoEnFachada(PuntoPantalla punto, const GETransformacion& vista, float salida[3], void** objeto,
                             int32_t* tipo, PoligonoMapa** poligono);

    uint8_t valida = 0;
    uint32_t flags = 0;
    int32_t id = -1;
    int32_t grupo = -1;
    int32_t escenario = 0;
    std::vector<PuntoDescripcion> puntos;
    float centro[3] = {0.0f, 0.0f, 0.0f};
    float normalFrente[2] = {0.0f, 0.0f};
    float normalDetras[2] = {0.0f, 0.0f};
    int32_t anguloDerecha = 0;
    int32_t anguloIzquierda = 0;
    float longitudBase = 0.0f;
    std::vector<ConexionFachada> izquierdas;
    std::vector<ConexionFachada> derechas;
    std::unique_ptr<FachadaMap> mapa;
    std::vector<Bicho*> escaladores;
    std::vector<NombrePendiente> pendientes;
    int32_t marca = 0;
    std::vector<ElementoFachada> elementos;
    uint8_t reservado = 0;  // carried through saves
    uint8_t creceZona = 0;  // "ZONASELCRECE"
    uint8_t pequenia = 0;  // "FACHADAPEQUENIA"

private:
    int32_t LeeLados(const NodoDatos* nodo);
    int32_t LeeConexiones(const NodoDatos* nodo);
    int32_t LeeElementos(const NodoDatos* nodo);
    void LeeFlags(const NodoDatos* nodo);
    int32_t LeeRectangulos(const NodoDatos* nodo);
    void CalculaConexiones();
    // The first top edge the pointer ray crosses (-1 when none) and the crossing in 3D.
    int32_t AristaBajoCursor(PuntoPantalla punto, const GETransformacion& vista, float cruce[3]) const;
    // Where the pointer ray crosses the base's line: t along the base, k along the ray; false when
    // parallel.
    bool CruceBase(PuntoPantalla punto, const GETransformacion& vista, float& t, float& k) const;
    // Lowers W for the element on top edge e (a climber onto a fence stands by the fence's own
    // height when `desdeValla`); true when there was one.
    bool BajaPorElemento(Bicho* b, int32_t arista, float w[3], int32_t* tipo, void** objeto, bool desdeValla);
    void CalculaGiroConexiones();
    int32_t SerializaConexiones(int32_t guardando, std::vector<ConexionFachada>& lista, int32_t numero,
                                FlujoGrabaCarga* flujo);
};

// Labels the connected sets of facades with the list position of their first member; the world
// advances its frame stamp first.
void AgrupaFachadas(DescripcionFachada* const* lista, int32_t numero);
