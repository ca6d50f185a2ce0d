// A graphic object of a scenario view: an ordered array of parts (owned; a slot may be empty), a
// sorting reference that decides its place in its layer's drawing order, and its projection into
// each of up to 8 views.
//
// Per frame and view the renderer calls ProyectaEnVista (skipped for hidden objects; non-zero
// skips the object), PreparaVista, PreparaPartes, optionally GetRectPartes (to pick the occlusion
// masks that apply) and PintaPartes.
#pragma once

#include "EngineGrafico/Objetos3D/ContextoVista.h"
#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"
#include "EngineGrafico/Objetos3D/GEVistaObjeto.h"

#include <cstdint>
#include <memory>

class GELienzo;
class GEMascaraOclusion;
class GEParteGrafica;

class GEObjetoGrafico {
public:
    enum : uint32_t {
        INICIALIZADO = 1,
        OCULTO = 2,  // set and cleared by the owner; the renderer skips the object
        PREPARADO = 8,  // a part's Prepara answered true in the last PreparaPartes
        EFECTO = 0x10,  // two effect objects are never ordered against each other
    };
    // View states: the appearance is unchanged, changed, changed and prepared once since, or
    // prepared and then moved again in the tick it was last changed.
    enum : int32_t { VISTA_IGUAL = 0, VISTA_CAMBIADA = 1, VISTA_CAMBIADA_PREPARADA = 2, VISTA_MOVIDA = 3 };
    static constexpr int32_t SIN_EXCLUIDA = -1;
    static constexpr int32_t CAPA_NINGUNA = 5;

    GEObjetoGrafico() = default;
    ~GEObjetoGrafico();
    GEObjetoGrafico(const GEObjetoGrafico&) = delete;
    GEObjetoGrafico& operator=(const GEObjetoGrafico&) = delete;

    // Releases an initialised object, then resets it (positions, the first three parameter
    // words, the angle and the sorting reference are kept). 0.
    int32_t Inicializa();
    // Only when initialised: no parts, no view records, flags 0.
    void Libera();

    // Deletes every part and makes n empty slots; 1 when they cannot be had (no slots then).
    int32_t SetNumPartes(uint32_t n);
    // Deletes the part in slot i and stores the new one (null empties the slot). 1, with the part
    // left to the caller, when there is no slot i.
    int32_t SetParte(GEParteGrafica* parte, uint32_t i);
    // Empties slot i and hands its part to the caller; null when the slot is empty or absent.
    GEParteGrafica* SacaParte(uint32_t i);
    GEParteGrafica* GetParte(uint32_t i) const { return i < numPartes ? partes[i] : nullptr; }
    uint32_t GetNumPartes() const { return numPartes; }

    // Projects the sorting reference into view i: 0 when the object is on screen in `rectVista`
    // (the view's bit is then set in the visible mask), 1 otherwise or when the view's record
    // cannot be had.
    int32_t ProyectaEnVista(int32_t vista, const ContextoVista& contexto, const GERect* rectVista);
    // The union of the parts' view rectangles; false (and the empty rectangle) when none has one.
    bool GetRectPartes(GERect& rect, int32_t vista) const;
    // Once per view and frame: lighting, offset and CalculaVista for every part but the excluded.
    void PreparaVista(int32_t vista, const ContextoVista& contexto, const EscalaVista& escala, int32_t frame);
    void PreparaPartes(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                       uint32_t modo, bool cambioEscena);
    // Draws the parts in slot order (but the excluded one), each with the occluder's mask for its
    // rectangle when an occluder is given. The slot count.
    uint32_t PintaPartes(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                         GEMascaraOclusion* ocluidor);
    void InvalidaPartes();
    // Each asks the parts in order while they answer true.
    bool SetCachePorVistaPartes();
    bool SetCacheCompartidaPartes(int32_t capacidad, int32_t variante);
    bool SetCacheCompartidaBPartes(int32_t capacidad, int32_t variante);
    void AvisaPartesA();
    void AvisaPartesB();
    // The first non-zero kind among the parts, computed once.
    int32_t GetTipoPartes();
    // Debug drawing of the object and its sorting reference (GEObjetoGraficoDebug.cpp).
    void PintaMarcaDebug(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen);

    // The lighting mode handed to the parts.
    int32_t GetModoIluminacion() const;
    // The vertical offset the renderer places the object with against the background: with its
    // flag set, an offset of 0 counts as -11.
    int32_t GetDesplazamientoVertical() const
    {
        return conDesplazamientoVertical && desplazamientoVertical == 0 ? -11 : desplazamientoVertical;
    }
    // Sets the state of all views (VISTA_IGUAL or VISTA_CAMBIADA).
    void SetEstadoVistas(int32_t estado);
    GEVistaObjeto* GetVista(int32_t vista) const { return IsVistaValida(vista) ? vistas[vista].get() : nullptr; }
    bool IsOculto() const { return (flags & OCULTO) != 0; }
    GEReferenciaOrden& GetReferencia() { return referencia; }
    const GEReferenciaOrden& GetReferencia() const { return referencia; }

    uint32_t flags = 0;
    int32_t frame = 0;  // of the last PreparaVista
    float posicionReferencia[3] = {0.0f, 0.0f, 0.0f};
    float posicionDibujo[3] = {0.0f, 0.0f, 0.0f};
    float desplazamiento[3] = {0.0f, 0.0f, 0.0f};
    uint32_t parametros[4] = {0, 0, 0, 0};
    uint32_t palabraEscena = 0;
    uint8_t reservado[16] = {};
    int32_t noche = 0;
    uint8_t iluminado = 0;
    uint8_t sinIluminar = 0;
    int32_t parteExcluida = SIN_EXCLUIDA;
    uint8_t conDesplazamientoVertical = 0;
    int32_t desplazamientoVertical = 0;
    int32_t capa = CAPA_NINGUNA;
    int32_t angulo = 0;
    uint32_t palabra = 0;
    uint32_t vistasVisibles = 0;
    uint32_t vistasPreparadas = 0;
    uint16_t colorMarca = 0xFFFF;
    int32_t estadoVista[NUM_VISTAS_OBJETO] = {};
    uint8_t cacheCompartida = 0;
    // The mission tick of the last change of place (set by the object's owner when it moves it).
    int32_t tickCambio = -1;

private:
    void BorraPartes();

    GEReferenciaOrden referencia;
    GEParteGrafica** partes = nullptr;
    uint32_t numPartes = 0;
    std::unique_ptr<GEVistaObjeto> vistas[NUM_VISTAS_OBJETO];
    int32_t tipoPartes = 0;
    uint8_t tipoCalculado = 0;
};
