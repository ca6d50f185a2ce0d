// What the pedestrian motor reads and changes of the ladder or hook rope its character is on: the
// three occupant counts (climbing up, climbing down, still on it), the ladder's variant byte, its
// exits and the rest of the ladder's record, and the ladder an access point leads to. The ladder
// and hook behaviours answer once they are installed; until then no ladder or rope has data, the
// counts stay untouched, no ladder has an exit and every getting on is refused.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
class TramoPoligono;

enum OcupantesSoporte : int32_t {
    OCUPANTES_SUBIENDO = 0,
    OCUPANTES_BAJANDO = 1,
    OCUPANTES_QUIETOS = 2,  // on a ladder: on it; on a rope: hanging
};

// Where a character leaves a ladder at its top.
struct SalidaEscala {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    uint32_t angulo = 0;
};

// What the motor reads of a ladder (behaviour kinds 3, 70 and 122).
struct DatosEscalaMotor {
    float altura = 0.0f;  // the ladder's height
    float alturaInferior = 0.0f;  // the height of its foot (of a hanging ladder, a sheet rope)
    Vector3D puntoArriba;  // its top point, on its polygon
    PoligonoMapa* poligonoArriba = nullptr;
    Vector3D puntoAbajo;  // its bottom point, on its polygon
    PoligonoMapa* poligonoAbajo = nullptr;
    TramoPoligono* tramo = nullptr;  // the ladder's edge: its polygon the floor at the foot
    TramoPoligono* tramoArriba = nullptr;  // the edge at its top (at a fence, the fence's)
    SalidaEscala salidaArriba;  // "DESTINO_SUBIDA", "ANGULO_SUBIDA": none without a polygon
    SalidaEscala salidaAbajo;  // "DESTINO_BAJADA", "ANGULO_BAJADA": likewise
    Bicho* ventana = nullptr;  // the window a hanging ladder hangs from
    uint8_t portatil = 0;  // "PORTATIL" or "EN_CAMA"
    uint8_t enValla = 0;  // it stands at a fence
    uint8_t colgadaDeVentana = 0;
    uint8_t automatica = 0;  // "AUTOMATICA"
    uint8_t accesoEscotilla = 0;  // "ACCESO_ESCOTILLA"
    uint8_t sabana = 0;  // "SABANA": a rope of sheets
    uint8_t salidaAbajoPermitida = 0;  // a sheet rope or hatch ladder may be left at its foot
    // Fixed in place, so it may be got on: set for a ladder that is neither portable nor automatic,
    // and for a portable or automatic one while it stands set up or unrolled.
    uint8_t usable = 0;

    bool IsFija() const { return usable != 0; }
    bool IsSabanaOEscotilla() const { return sabana != 0 || accesoEscotilla != 0; }
    // Portable, and none of sheet rope, hatch ladder or automatic.
    bool IsPortatilSimple() const { return portatil != 0 && sabana == 0 && accesoEscotilla == 0 && automatica == 0; }
    bool IsConSalidaArriba() const { return salidaArriba.poligono != nullptr; }
    bool IsConSalidaAbajo() const { return salidaAbajo.poligono != nullptr; }
};

// What the motor reads of a hook's rope (behaviour kind 105).
struct DatosGanchoMotor {
    float longitud = 0.0f;  // top height minus bottom height
    Vector3D puntoArriba;  // where the rope is fixed
    Vector3D puntoAbajo;  // the rope's foot
    PoligonoMapa* poligonoArriba = nullptr;
    PoligonoMapa* poligonoAbajo = nullptr;
    TramoPoligono* tramo = nullptr;  // the edge the hook is fixed on, of the top floor
    TramoPoligono* tramoGemelo = nullptr;  // the same edge seen from the floor at the foot
    uint8_t enValla = 0;  // fixed on the top of a fence
    uint8_t deVentana = 0;  // hung from a window
    uint8_t fijado = 0;  // fixed: the rope may be climbed
    Bicho* ventana = nullptr;  // the window it hangs from
};

class ServiciosSoportePeaton {
public:
    virtual ~ServiciosSoportePeaton() = default;
    // One more, or one fewer (never below 0), in a count of a ladder (`gancho` false) or a rope.
    virtual void AnadeOcupante(Bicho* /*soporte*/, bool /*gancho*/, int32_t /*cuenta*/) {}
    virtual void QuitaOcupante(Bicho* /*soporte*/, bool /*gancho*/, int32_t /*cuenta*/) {}
    // The hook's rope; null for no hook.
    virtual const DatosGanchoMotor* GetDatosGancho(const Bicho* /*gancho*/) { return nullptr; }
    // Whether the hooks' ropes and counts above are answered.
    virtual bool IsConGanchos() const { return false; }
    // Whether the ladder's variant byte asks for the second idle on it.
    virtual bool IsVarianteEscala(Bicho* /*escala*/) { return false; }
    // The ladder's top exit; null when it has none.
    virtual const SalidaEscala* GetSalidaArriba(Bicho* escala)
    {
        const DatosEscalaMotor* d = GetDatosEscala(escala);
        return d != nullptr && d->IsConSalidaArriba() ? &d->salidaArriba : nullptr;
    }
    // The ladder's record; null for no ladder.
    virtual const DatosEscalaMotor* GetDatosEscala(const Bicho* /*escala*/) { return nullptr; }
    // The ladder an access point (kinds 54, 70, 122) leads to, and whether it is the upper one;
    // null when it leads to none.
    virtual Bicho* GetEscalaDeAcceso(const Bicho* /*acceso*/, bool& arriba)
    {
        arriba = false;
        return nullptr;
    }
};

// The installed services; a do-nothing instance while none is installed.
ServiciosSoportePeaton& GetServiciosSoportePeaton();
void SetServiciosSoportePeaton(ServiciosSoportePeaton* servicios);
