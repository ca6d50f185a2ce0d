// The rain overlay of a scenario view: short slanted streaks drawn in screen space over the
// finished scene, leaning with the wind, and now and then a splash on the ground below a drop.
// The splash needs the scene renderer's view and the scenario's ground, reached through
// GEEntornoLluvia; without one the rain falls and never splashes.
#pragma once

#include "EngineGrafico/Clima/GEClimaPantalla.h"

#include <cstdint>
#include <memory>
#include <vector>

class GELienzo;
class GeneradorAleatorio;
struct GETransformacion;

// What the rain asks of the renderer that owns it and of the world it falls on.
class GEEntornoLluvia {
public:
    virtual ~GEEntornoLluvia() = default;
    // The view's origin in world units and its world units per screen pixel.
    virtual float GetOrigenVistaX() const = 0;
    virtual float GetOrigenVistaY() const = 0;
    virtual float GetUnidadesPorPixel() const = 0;
    virtual const GETransformacion& GetTransformacionVista() const = 0;
    // Looks for a valid ground position of the scenario under the world point seen through the
    // view; when there is one, starts a drop splash there (an "ANIM_2D" effect object playing
    // GELluvia::ANIMACION_SALPICADURA, handed to the world) and answers true.
    virtual bool Salpica(int32_t escenario, const float punto[2], const GETransformacion& vista) = 0;
};

class GELluvia {
public:
    struct Gota {
        uint8_t forma = 0;  // 0..11
        uint8_t clase = 0;  // length class 0..3
        int8_t dx = 0;  // current horizontal speed
        int8_t caida = 0;  // fall speed
        int16_t inclinacion = 0;  // 0..96
        int16_t x = 0;
        int16_t y = 0;
    };

    static constexpr const char* TIPO_SALPICADURA = "ANIM_2D";
    static constexpr const char* ANIMACION_SALPICADURA = "GOTA.AN2";
    static constexpr uint32_t MODO_MEZCLA = 3;

    GELluvia();
    ~GELluvia();
    GELluvia(const GELluvia&) = delete;
    GELluvia& operator=(const GELluvia&) = delete;

    // Starts the effect; the drops are made by the first SetTamano with a real size. Returns 0.
    int32_t Crea(const GEDatosClima* clima, GEEntornoLluvia* entorno, int32_t escenario, int32_t densidad,
                 int32_t ancho, int32_t alto);
    void Libera();
    void SetTamano(int32_t ancho, int32_t alto);
    void SetPosicionVista(float x, float y, float factor);
    void Avanza(uint32_t direccion);
    void Pinta(GELienzo& lienzo, uint32_t direccion);

    bool IsCreado() const { return creado; }
    uint32_t GetNumGotas() const { return static_cast<uint32_t>(gotas.size()); }
    uint32_t GetNumActivas() const { return activas; }
    const Gota& GetGota(uint32_t i) const { return gotas[i]; }
    int32_t GetInclinacionObjetivo() const { return inclinacionObjetivo; }
    float GetCreditoSalpicadura() const { return creditoSalpicadura; }
    float GetDesplazamientoX() const { return vista.dx; }
    float GetDesplazamientoY() const { return vista.dy; }

    // The slant column 0..6 of a slant for a camera direction (an even direction mirrors it).
    static int32_t Columna(int32_t inclinacion, uint32_t direccion);
    static int32_t DesplazamientoFila(int32_t columna, int32_t fila);
    static uint32_t ColorFila(int32_t forma, int32_t fila);

private:
    void Regenera();
    void ActualizaActivas();
    void Salpicaduras();

    bool creado = false;
    int32_t escenario = 0;
    clima::DesplazamientoVista vista;
    int32_t ancho = 0, alto = 0;
    int32_t densidad = 0;
    uint32_t activas = 0;
    std::vector<Gota> gotas;
    float intensidad = 0.0f;
    int32_t inclinacionObjetivo = 0;
    float creditoSalpicadura = 0.2f;
    std::unique_ptr<GeneradorAleatorio> aleatorio;
    GEEntornoLluvia* entorno = nullptr;
    const GEDatosClima* datosClima = nullptr;
};
