// The base of the parts a graphic object is made of (3D mesh, sprite, particles, effect, glow,
// polygon, silhouette, line...). Each kind adds its own data and overrides what it needs of the
// eighteen operations; the base answers as a part that shows nothing.
//
// Per frame and view, in this order: CalculaVista (the part's rectangle in view units),
// Prepara (what it will actually draw, on the canvas) and Pinta.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "EngineGrafico/Objetos3D/ContextoVista.h"

#include <bit>
#include <cstdint>

class GELienzo;
class GEMascaraOclusion;
class GEGanchoSilueta;

class GEParteGrafica {
public:
    enum : uint32_t {
        MOSTRADA = 1,  // a created, visible part
        MODO_PLANO = 2,
    };

    GEParteGrafica() = default;
    virtual ~GEParteGrafica() { flags = 0; }
    GEParteGrafica(const GEParteGrafica&) = delete;
    GEParteGrafica& operator=(const GEParteGrafica&) = delete;

    virtual void Libera() { flags = 0; }
    // Lighting mode 0..3: bit 1 night, bit 0 lit.
    virtual void SetIluminacion(int32_t modo) { iluminacion = modo; }
    // Drops what the part keeps drawn (the mesh part's renderings).
    virtual void Invalida() {}
    virtual bool SetCachePorVista() { return true; }
    virtual bool SetCacheCompartida(int32_t, int32_t) { return true; }
    virtual bool SetCacheCompartidaB(int32_t, int32_t) { return true; }
    virtual void CreaImagenesVista() {}
    virtual void LiberaImagenesVista() {}
    virtual void SetModoPlano(int32_t valor)
    {
        flags |= MODO_PLANO;
        valorPlano = valor;
    }
    virtual void QuitaModoPlano() { flags &= ~MODO_PLANO; }
    // The part's rectangle in view `vista`, in view units, from the object's drawing position and
    // angle (the offset vector is already copied into the part).
    virtual void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t angulo,
                              const EscalaVista& escala, int32_t frame) = 0;
    // Copies the view rectangle; true when it has width.
    virtual bool GetRectVista(GERect& rect, int32_t vista) const;
    // Copies the rectangle Prepara found (canvas pixels); false for a hidden part or no width.
    virtual bool GetRectDibujo(GERect& rect, int32_t vista) const;
    virtual bool Prepara(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                         uint32_t modo, bool cambioEscena);
    // Draws the part; the mask (or null) hides what scenery in front of it covers.
    virtual void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                       GEMascaraOclusion* mascara) = 0;
    virtual void SetModo(uint32_t) {}
    virtual int32_t GetTipo() const { return 0; }

    // What every kind's creation calls: shown, no kind word, no rectangles, no offset, no hook. 0.
    int32_t Reinicia();
    void Muestra() { flags |= MOSTRADA; }
    void Oculta() { flags &= ~MOSTRADA; }
    bool IsMostrada() const { return (flags & MOSTRADA) != 0; }
    // Keeps the view's zoom and its inverse, bit for bit, for the drawing that follows.
    void GuardaEscala(const EscalaVista& e)
    {
        palabrasEscala[0] = std::bit_cast<uint32_t>(e.zoom);
        palabrasEscala[1] = std::bit_cast<uint32_t>(e.inverso);
    }

    uint32_t flags = 0;  // bits 0 and 1 above; higher bits belong to the kinds
    int32_t iluminacion = 0;
    int32_t valorPlano = 0;
    int32_t palabraTipo = 0;
    uint32_t parametros[4] = {0, 0, 0, 0};  // copied from the object before Prepara
    float desplazamiento[3] = {0.0f, 0.0f, 0.0f};  // copied from the object before CalculaVista
    uint32_t palabraEscena = 0;  // copied from the object before Prepara
    uint8_t bytesTipo[2] = {0, 0};
    uint32_t palabrasTipo[3] = {0, 0, 0};
    GERect rectVista[NUM_VISTAS_OBJETO];
    GERect rectDibujo[NUM_VISTAS_OBJETO];
    uint32_t palabrasEscala[2] = {0, 0};
    GEGanchoSilueta* gancho = nullptr;  // not owned
};
