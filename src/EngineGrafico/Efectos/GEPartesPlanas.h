// Parts that draw flat things in a 3D scenario view: a flat-coloured polygon of world points (n
// points, or a quad of 4) showing an area on the ground, the ripple ring around a floating or
// wading object drawn by the water-wave renderer into a private image, and the binocular lens a
// soldier looks through.
#pragma once

#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

#include <memory>

class GEImagen;
class GEOndas;

class GEPartePoligono : public GEParteGrafica {
public:
    static constexpr int32_t TIPO = 5;

    GEPartePoligono() = default;
    ~GEPartePoligono() override { GEPartePoligono::Libera(); }

    // Copies the n points (world offsets from the position). 1 (part not shown) when the buffers
    // cannot be had.
    int32_t Crea(const float (*puntosMundo)[3], uint32_t n, uint32_t colorPoligono, uint32_t modoPoligono);
    void Libera() override;
    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t angulo,
                      const EscalaVista& escala, int32_t frame) override;
    // The points in view space and both rectangles, once per view and frame.
    bool Prepara(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
                 uint32_t modo, bool cambioEscena) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;
    int32_t GetTipo() const override { return TIPO; }
    const float* GetProyectado(int32_t vista, uint32_t i) const
    {
        return &proyectados[(size_t(vista) * numPuntos + i) * 3];
    }

    std::unique_ptr<float[]> puntos;
    std::unique_ptr<float[]> proyectados;
    float posicion[3] = {0.0f, 0.0f, 0.0f};
    uint32_t numPuntos = 0;
    uint32_t color = 0;
    uint32_t modo = 1;

protected:
    // World point i as the view transforms it (offsets from the position; absolute in B).
    virtual void PuntoMundo(uint32_t i, float salida[3]) const;
    virtual void Ordena(int32_t) {}
    float inverso = 1.0f;
};

// A quad of 4 absolute world points, kept with one winding on screen.
class GEPartePoligonoB : public GEPartePoligono {
public:
    int32_t Crea(const float (*puntosMundo)[3], uint32_t colorPoligono, uint32_t modoPoligono);

protected:
    void PuntoMundo(uint32_t i, float salida[3]) const override;
    void Ordena(int32_t vista) override;
};

// The ripple ring: the mission's wave renderer draws frame `fase` into the part's image, which is
// then drawn over the background.
class GEParteEfecto : public GEParteGrafica {
public:
    static constexpr int32_t TIPO = 1;

    GEParteEfecto() = default;
    ~GEParteEfecto() override { GEParteEfecto::Libera(); }

    // A ripple of the radius (world units); without the mission's wave data the part has no image
    // and draws nothing. 0, or 1 when the image cannot be had.
    int32_t Crea(float radio);
    void Libera() override;
    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t angulo,
                      const EscalaVista& escala, int32_t frame) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;
    int32_t GetTipo() const override { return TIPO; }
    const GEImagen* GetImagen() const { return imagen.get(); }

    // The running mission's wave data; null without one. Set by the mission.
    static inline GEOndas* ondasMision = nullptr;

    std::unique_ptr<GEImagen> imagen;
    float posicion[3] = {0.0f, 0.0f, 0.0f};
    float escala = 1.0f;
    float ultimoZoom = 0.0f;
    uint32_t ancho = 0, alto = 0;
    int32_t fase = 0;  // 0..10
};

// What the lens part asks of the application's binocular lens.
class GELenteVista {
public:
    virtual ~GELenteVista() = default;
    // The lens image, made when it does not exist yet; null when it cannot be.
    virtual const GEImagen* GetImagen() = 0;
    // Draws the two lens views centred at the canvas point.
    virtual void PintaDoble(GELienzo& lienzo, int32_t x, int32_t y, int32_t tintada) = 0;
};

class GEParteSoldado : public GEParteGrafica {
public:
    static constexpr int32_t TIPO = 3;

    // valor non-zero hides the lens. 0.
    int32_t Crea(int32_t valorLente);
    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t angulo,
                      const EscalaVista& escala, int32_t frame) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;
    int32_t GetTipo() const override { return TIPO; }

    // The application's lens; null without one. Set by the application.
    static inline GELenteVista* lenteAplicacion = nullptr;

    float posicion[3] = {0.0f, 0.0f, 0.0f};
    int32_t valor = 0;
};
