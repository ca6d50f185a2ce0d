// What a bicho's placement, passage and switch operations need from parts of the game built
// elsewhere: its motor, its vision, the mission logic, the harassment counters, the window and
// ladder behaviours' published data and named approach data.
// The game fills one `ServiciosColocacion` at start-up (`PonServiciosColocacion`); while none is
// installed there is no motor to ask (a bicho with one refuses to move), no vision sees anything,
// and no window or ladder publishes a record. Approach data by name is the face's own answer
// (PartesPostura.cpp).
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/Vectores.h"

class Bicho;
class ContadoresAcoso;
class DatosAproximacion;
class EntidadReferenciable;
class PoligonoMapa;

// Bits of a window record's `banderas`.
constexpr uint8_t BANDERA_VENTANA_SALTA = 0x02;  // "SALTA": jumping through is allowed
constexpr uint8_t BANDERA_VENTANA_PASA = 0x04;  // "PASA": passing through is allowed
constexpr uint8_t BANDERA_VENTANA_IMPULSO = 0x08;  // a run-up jump out of it is possible
constexpr uint8_t BANDERA_VENTANA_TIENE_SUELO = 0x20;  // "TIENE_SUELO"

// What a window behaviour publishes as its kind data, as the bicho and the motor read it. The
// pass point is `salida` with `angulo`.
struct DatosVentanaPaso {
    PosMundo salida;  // where one stands after passing through
    Bicho* bicho = nullptr;  // the bicho kept with the exit and its value
    int32_t valor = 0;
    uint32_t angulo = 0;  // binary angle at the exit
    Bicho* guardado = nullptr;  // the bicho the window keeps
    uint8_t mejorAnguloForzado = 0;  // "MEJOR_ANGULO_FORZADO": the camera looks along `mejorAngulo`
    uint32_t mejorAngulo = 0;  // "MEJOR_ANGULO", binary angle

    uint8_t banderas = 0;  // BANDERA_VENTANA_...
    uint8_t esVentana = 1;  // 1 on a window, 0 on the clone it makes for its other side
    uint8_t colarse = 0;  // "COLARSE": one may squeeze through
    uint8_t inicioSaltoDado = 0;  // "XYZ_EMPIEZA_SALTO" is given
    PosMundo inicioSalto;  // "XYZ_EMPIEZA_SALTO", on its floor polygon
    PosMundo puntoSalto;  // "XYZ_SALTO": where a jump through lands
    PosMundo puntoCanalon;  // "POS_CANALON"
    PosMundo entradaEscala;  // where one steps onto the window's ladder
    uint32_t anguloEscala = 0;
    PosMundo puntoSuelo;  // the ground below the window
    Bicho* cable = nullptr;  // "CABLE", the entity whose cable starts at the window
    Bicho* canalon = nullptr;  // "CANALON", the gutter's entity
    Bicho* escala = nullptr;  // the ladder unrolled from the window
    Bicho* enlazada = nullptr;  // the clone, or the window a clone belongs to
    Bicho* dueno = nullptr;  // the owner entity
    uint8_t pintaDummy = 0;  // the window shows the dummy of a character leaning out of it

    // The facade outside: a climber on it may go in through the window when `accesoFachada` is
    // set, from `entradaFachada`; one inside climbs out through the outer part, whose own record
    // names the facade outside (`enlaceFachada`, a facade id; -1 none) and the point on it
    // (`puntoExterior`).
    uint8_t accesoFachada = 0;
    Vector3D entradaFachada;
    Bicho* parteExterior = nullptr;
    Vector3D puntoExterior;
    int32_t enlaceFachada = -1;
};

class ServiciosColocacion {
public:
    virtual ~ServiciosColocacion() = default;
    // Whether this face answers the operations of that part of the game (the owner named with each
    // group of operations); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }

    // ---- Motor (each call is made only for a bicho that has one) ----
    // Asks the motor to go to the place; whether it accepted. On acceptance the motor has set the
    // bicho's position, heading, floor polygon and scenario.
    virtual bool IrAPosicionEscenario(Bicho*, const Vector3D&, PoligonoMapa*, uint32_t) { return false; }
    virtual void IrAObjetoEscenario(Bicho*, const Vector3D&, PoligonoMapa*, uint32_t, Bicho*) {}
    // The motor's movement state word (EstadosMovimiento.h).
    virtual int32_t GetEstadoMovimiento(Bicho*) { return 0; }
    virtual int32_t SetEvitaBichos(Bicho*, int32_t) { return 0; }

    // ---- Mission logic ----
    // An ally has changed scenario.
    virtual void AliadoCambiaEscenario(Bicho*, int32_t) {}

    // ---- Vision ----
    virtual void SetParamVista(Bicho*, bool) {}
    // Whether the bicho's vision is initialised and in its active state.
    virtual bool IsVistaActiva(Bicho*) { return false; }
    // Whether the other is in the first (`lista` 1) or second list of bichos the entity's vision
    // has seen (a bicho's own vision, or a vision group's).
    virtual bool EstaEnListaVista(EntidadReferenciable*, const Bicho*, int32_t) { return false; }
    // Whether the line of sight from the eye point reaches the bicho.
    virtual bool HayLineaVista(Bicho*, const Vector3D&, Bicho*) { return false; }

    // ---- Harassment counters: one more (`anade`) or one less enemy holds the bicho in the slot ----
    virtual void CambiaAcoso(ContadoresAcoso*, int32_t, int32_t, bool) {}

    // ---- Published data of windows and ladders ----
    // The window record of a window bicho (kind 1); null when it publishes none.
    virtual const DatosVentanaPaso* GetDatosVentana(const Bicho*) { return nullptr; }
    // The linked end of a ladder of kind 70 or 122; null without one.
    virtual Bicho* GetExtremoEnlazadoEscala(const Bicho*) { return nullptr; }

    // ---- Approach data ----
    // New approach data of the named type alone (the face's own answer); null for an unknown type
    // or one whose keys a name cannot give.
    virtual DatosAproximacion* LeeDatosAproximacionNombrados(const char* nombre);
};

void PonServiciosColocacion(ServiciosColocacion* servicios);
// The installed services, or a set that does nothing.
ServiciosColocacion& GetServiciosColocacion();
