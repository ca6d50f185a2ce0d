// The breakable street lamps of a mission, read from the world definition's "FAROLAS" section: a
// post standing at a position of a scenario with a cylinder volume and a graphic. A blast (impact
// kinds 8 and 9) breaks it: the post becomes a stump turned to where it falls, the pole falls as
// a scenery effect, the lamp head bounces off as a small neutral character, and the glass is
// heard. A broken lamp stays broken and ignores further impacts.
// A standing lamp lights the ground round its foot: its light hangs at the top of the post, aimed
// straight down, and the world asks it with its other lights whether a point is lit (what a
// sentry sees by night). The light is the lamp's own, made again from the lamp's place whenever
// the lamp is read or loaded, and goes out for good when the lamp breaks.
#pragma once

#include <cstdint>

#include "Juego/Animadores/InstanciaGrafica.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Percepcion/Luces.h"
#include "base/Vectores.h"

class DescImpacto;
class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;

// The impact kinds that break a lamp; the first halves the strength.
constexpr int32_t IMPACTO_ROMPE_FAROLA_MITAD = 8;
constexpr int32_t IMPACTO_ROMPE_FAROLA = 9;
// The glass breaking, and the strength from which it is heard at full volume.
constexpr const char* SONIDO_FAROLA_ROTA = "SCHZ";
constexpr float FUERZA_VOLUMEN_FAROLA = 10.0f;
// The lamp head starts this far above the lamp's position.
constexpr float ALTURA_FAROL = 70.0f;
// The radius of the pool of light round a standing lamp's foot; a lamp without a height hangs its
// light as high as the lamp head starts.
constexpr float RADIO_LUZ_FAROLA = 100.0f;
constexpr const char* NOMBRE_LUZ_FAROLA = "FAROLA";

// Where a lamp hit from `direccion` falls: inside the forbidden arc that runs from `final` upward
// (wrapping) to `inicial`, the nearer of the two bounds (the final one on a tie); else
// `direccion` itself. Binary angles.
uint32_t AnguloCaidaFarola(uint32_t direccion, uint32_t inicial, uint32_t final);

class Farola {
public:
    Farola();
    ~Farola();
    Farola(const Farola&) = delete;
    Farola& operator=(const Farola&) = delete;

    // Reads one entry ("POSMUNDO" with "XYZ" and "ESC", "ALTURA", "RADIO", "ABI", "INIT_ANG",
    // "OFFSET_ANG"). 0, or 1 (with a message naming the entry) when it names a scenario that
    // does not exist. The floor polygon under the lamp is found; the world marks it.
    int32_t Lee(const NodoDatos* nodo);
    // A blast: only kinds 8 and 9 count, kind 8 at half strength; nothing once broken.
    void RecibeImpacto(const DescImpacto& impacto, uint32_t direccion, float fuerza);
    // Breaks the lamp toward `direccion` with strength `fuerza`.
    void Rompe(uint32_t direccion, float fuerza);
    // The bouncing lamp head, a new neutral character; 0, or 1 with nothing made.
    int32_t CreaFarol(const char* nombre, const Vector3D& impulso, uint32_t angulo);
    // Releases the graphic and the volume, and puts its light out (not initialised).
    void Libera();
    // Its block of a saved game, field by field; 0, or 1 on failure. The light is not in it: a
    // loaded lamp lights again from its place, unless it was broken.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsInicializada() const { return inicializada; }
    bool IsRota() const { return rota; }
    int32_t GetEscenario() const { return numEscenario; }
    const Vector3D& GetPosicion() const { return posicion; }
    VolumenColision* GetVolumen() { return &volumen; }
    PoligonoMapa* GetPoligonoSuelo() const { return poligonoSuelo; }
    uint32_t GetAnguloInicial() const { return anguloInicial; }
    uint32_t GetAnguloFinal() const { return anguloFinal; }
    InstanciaGrafica& GetGrafico() { return grafico; }
    // The angle the stump was turned to when it broke.
    uint32_t GetAnguloCaida() const { return anguloCaida; }
    // Its light: on while the lamp stands, in the lamp's scenario; not initialised before a read.
    Luz& GetLuz() { return luz; }

private:
    bool inicializada = false;
    char nombre[32] = {};
    Vector3D posicion;
    int32_t numEscenario = -1;
    bool rota = false;
    VolumenColision volumen;
    InstanciaGrafica grafico;
    PoligonoMapa* poligonoSuelo = nullptr;
    uint32_t anguloInicial = 0;
    uint32_t anguloFinal = 0;
    uint32_t anguloCaida = 0;
    Luz luz;

    // Hangs the light over the lamp's foot in its scenario, on unless the lamp is broken.
    void ColocaLuz();
};
