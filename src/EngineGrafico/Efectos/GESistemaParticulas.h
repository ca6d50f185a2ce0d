// Particle systems: sprays of short-lived particles (flame jets, bubbles, splashes, sparks,
// smoke). A system is a set of emitters; each emitter owns a fixed pool of particles and points at
// a description that says where particles start, how they move, how their colour, opacity and
// size change with age and when they die. Particles are drawn as filled squares of one RGB565
// colour (solid, additive or blended by opacity); two presets draw sprites instead.
//
// The owner steps the system once per tick (Actualiza), moves and switches it, and shows it through
// a GEParteParticulas; the part only draws it.
#pragma once

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "EngineGrafico/Objetos3D/ContextoVista.h"

#include <cstdint>
#include <memory>
#include <optional>

class GELienzo;
class GEMascaraOclusion;
class GEPaleta;
struct GETransformacion;

// A plane a x + b y + c z + d = 0 that particles touch once: bit 0 of the flags kills the particle,
// bit 1 bounces it with the restitution.
struct GEPlanoParticulas {
    enum : uint32_t { MATA = 1, REBOTA = 2 };
    float a = 0.0f, b = 0.0f, c = 1.0f, d = 0.0f;
    uint32_t flags = 0;
    float restitucion = 0.0f;
};

struct GEDescParticula {
    enum : uint8_t {
        COLOR_LINEAL = 0x01,  // colour runs from colorInicial to colorFinal
        COLOR_RAMPA = 0x02,  // colour comes from the emitter's ramp
        ADITIVO = 0x04,  // squares are added to the canvas
        OPACIDAD = 0x20,  // opacity runs from opacidadInicial to opacidadFinal; squares are blended
    };
    uint8_t colorInicial[3] = {0, 0, 0};
    uint8_t opacidadInicial = 32;
    uint8_t colorFinal[3] = {0, 0, 0};
    uint8_t opacidadFinal = 32;
    float escalaInicial = 1.0f, escalaFinal = 1.0f;
    uint32_t periodoRampa = 0;  // 0: the ramp spreads over the whole life
    const uint32_t* tablaRampa = nullptr;  // computed ramp step -> ramp entry, or none
    uint8_t conPlano = 0;
    const GEPlanoParticulas* plano = nullptr;
    uint16_t vida = 0;  // ticks
    float aceleracion[3] = {0.0f, 0.0f, 0.0f};
    float amortiguacion[3] = {1.0f, 1.0f, 1.0f};
    uint8_t flags = COLOR_LINEAL | ADITIVO;
    int16_t imagen = -1;  // sprite presets: -1 chooses one at random per particle
};

struct GEDescEmisor {
    float origen[3] = {0.0f, 0.0f, 0.0f};
    float velocidad[3] = {0.0f, 0.0f, 0.0f};  // world units per tick
    float dispersion[3] = {0.0f, 0.0f, 0.0f};  // a start velocity varies by +-0.5 x this per axis
    int32_t radio = 0;  // of the start disc around the origin; 0 starts at the origin
    uint32_t numParticulas = 0;
    uint32_t porEmision = 0;
    int32_t periodo = 0;  // ticks of pause after a full pool; -1 never emits again
    GEPaleta* rampa = nullptr;  // level 0 of it is the colour ramp
    GEDescParticula particula;
};

struct GEParticula {
    static constexpr uint16_t VIVA = 0x100;

    // Frees its plane copy; state 0, velocity 0, the description's life and image, scale 1.
    void Inicia(const GEDescParticula* desc);
    void Libera();
    // One tick with a wind added to the velocity.
    void Avanza(float vientoX, float vientoY, float vientoZ);
    bool IsViva() const { return (estado & VIVA) != 0; }

    std::optional<GEPlanoParticulas> plano;  // until the first contact
    const GEDescParticula* descripcion = nullptr;
    float velocidad[3] = {0.0f, 0.0f, 0.0f};
    float posicion[3] = {0.0f, 0.0f, 0.0f};
    struct {
        float x = 0.0f, y = 0.0f;
    } pantalla[NUM_VISTAS_OBJETO];  // projected point per view, view units
    uint16_t vida = 0;
    uint32_t color = 0;  // RGB565 in the low 16 bits
    uint8_t opacidad = 32;
    uint16_t estado = 0;
    float escala = 1.0f;
    int16_t imagen = -1;
};

// A rectangle held as its edges while particles grow it.
struct RectCreciente {
    int32_t minX = 65536, minY = 65536, maxX = -65536, maxY = -65536;
    void Anade(float x, float y);
};

// Where an emitter draws: the canvas's locked pixels, the clip rectangle on the surface, the part's
// view rectangle (for the occlusion mask), the mask and the canvas's position on the surface.
struct DestinoParticulas {
    GEVistaSuperficie* vista = nullptr;
    GERect recorte;
    GERect rectParte;
    GEMascaraOclusion* mascara = nullptr;
    int32_t origenX = 0, origenY = 0;
};

class GEEmisorParticulas {
public:
    GEEmisorParticulas() = default;
    virtual ~GEEmisorParticulas() = default;
    GEEmisorParticulas(const GEEmisorParticulas&) = delete;
    GEEmisorParticulas& operator=(const GEEmisorParticulas&) = delete;

    // Starts up to n free particles unless the countdown runs.
    virtual void Emite(uint32_t n);
    virtual void Actualiza();
    // Projects every live particle into the view, grows the rectangle and refreshes colour,
    // opacity and size from the age.
    virtual void CalculaVista(int32_t vista, const GETransformacion& transformacion, RectCreciente& rect);
    virtual void Pinta(int32_t vista, const OrigenVista& contexto, const DestinoParticulas& destino);

    // Frees the old pool, binds the description and makes its pool (empty when it cannot be had);
    // countdown 0, inactive.
    void SetDescripcion(GEDescEmisor* desc);
    void Libera();
    uint32_t CuentaVivas() const;
    void Mata();

    GEDescEmisor* descripcion = nullptr;
    std::unique_ptr<GEParticula[]> particulas;
    uint32_t numParticulas = 0;
    int32_t cuentaAtras = 0;
    uint8_t activo = 0;
    // Where a start draws its place and velocity from: the scenery's stream unless the owner
    // saves the particles (its system's `SetAleatorio`).
    FuenteAleatoria aleatorio = &AleatorioDecorado;

private:
    void ColorSegunEdad(GEParticula& p) const;
};

class GESistemaParticulas {
public:
    enum : uint32_t { ENCENDIDO = 1, TERMINADO = 2, UN_DISPARO = 0x20 };

    GESistemaParticulas() = default;
    virtual ~GESistemaParticulas() { GESistemaParticulas::Libera(); }
    GESistemaParticulas(const GESistemaParticulas&) = delete;
    GESistemaParticulas& operator=(const GESistemaParticulas&) = delete;

    virtual void Libera();
    virtual void Actualiza();
    // The bounding box of the live particles in the view (view units); answers its height, which
    // is negative when nothing lives.
    virtual int32_t GetRect(int32_t vista, const GETransformacion& transformacion, GERect& rect);
    virtual void Pinta(GELienzo& lienzo, int32_t vista, const OrigenVista& contexto, const GERect& rect,
                       GEMascaraOclusion* mascara);

    // Releases, then n emitters, off and finished. 1 when out of memory (no emitters then).
    int32_t Crea(uint32_t n);
    void SetDescripcion(uint32_t i, GEDescEmisor* desc);
    void SetOrigen(const float pos[3]);
    void SetVelocidad(const float v[3]);
    void SetPlano(bool conPlano, const GEPlanoParticulas* plano);
    void Enciende();
    void Apaga();
    void Detiene();
    // The stream every emitter, and the system's own draws, take their numbers from: the
    // scenery's by default; the saved effects' for a system whose particles a save keeps.
    void SetAleatorio(FuenteAleatoria fuente);
    FuenteAleatoria GetAleatorio() const { return aleatorio; }
    bool IsTerminado() const { return (flags & TERMINADO) != 0; }
    bool IsEncendido() const { return (flags & ENCENDIDO) != 0; }
    uint32_t CuentaVivas() const;
    uint32_t GetNumEmisores() const { return numEmisores; }
    GEEmisorParticulas* GetEmisor(uint32_t i) { return i < numEmisores ? &emisores[i] : nullptr; }

    std::unique_ptr<GEEmisorParticulas[]> emisores;
    uint32_t numEmisores = 0;
    uint32_t flags = 0;

private:
    FuenteAleatoria aleatorio = &AleatorioDecorado;
};
