// Temporary alarm zones: before a soldier shouts the alarm he asks whether he stands inside a zone
// of his key (the scenario); inside one the shout is not repeated, otherwise he shouts and adds a
// zone. A zone lasts the mission's "TICKS_DURACION_ZONA_ALARMA" ticks: its age grows every tick
// and it goes once the age exceeds that duration. Nothing is found or added before the zones are
// initialised. Saved with the world.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Vectores.h"

class FlujoGrabaCarga;

// The global parameter that gives the zones' duration.
inline constexpr const char* PARAMETRO_DURACION_ZONA_ALARMA = "TICKS_DURACION_ZONA_ALARMA";

class ZonasAlarma {
public:
    struct Zona {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        int32_t clave = 0;
        float radio = 0.0f;
        int32_t edad = 0;
    };

    // Empty, initialised, lasting `duracion` ticks: 0, or 1 (nothing changed) when already
    // initialised.
    int32_t Inicializa(int32_t duracion);
    // The duration the mission's global parameters give (0 without them).
    static int32_t GetDuracionParametro();
    // A zone of age 0; false before initialisation.
    bool Anade(const Vector3D& posicion, int32_t clave, float radio);
    // Whether a zone of that key holds the position within its radius (3D); false before
    // initialisation.
    bool Contiene(const Vector3D& posicion, int32_t clave) const;
    // Every zone ages one tick; those older than the duration go.
    void Actualiza();
    // Uninitialised, duration 0, no zones.
    void Vacia();
    // The initialised byte; when set once more with the duration, then the zones. Loading empties
    // first; 0, or 1 (emptied) when the stream fails or announces more zones than it holds.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsInicializada() const { return inicializada != 0; }
    int32_t GetDuracion() const { return duracion; }
    const std::vector<Zona>& GetZonas() const { return zonas; }

private:
    uint8_t inicializada = 0;
    int32_t duracion = 0;
    std::vector<Zona> zonas;
};
