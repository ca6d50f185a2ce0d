// The record a window publishes as its kind data (behaviour kind 1), written by the window
// behaviour (`ComporVentana`) and read by the motor, the actions, the interaction tests, the
// cursors and the camera: where one comes out on the other side, what the window allows (looking,
// jumping, passing, squeezing), its frame, the jump and gutter points, the ladder and hook points,
// the facade it belongs to and the window of its other side. A window and the clone it makes for
// its other side each publish one; the two open and close together.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/Vectores.h"

class Bicho;
class Cable;
class DescripcionFachada;

// The behaviour kind a window publishes.
constexpr int32_t TIPO_COMPOR_VENTANA = 1;

// Bits of a window record's `banderas`.
constexpr uint16_t BANDERA_VENTANA_MIRA = 0x01;  // "MIRA": one may look through
constexpr uint16_t BANDERA_VENTANA_SALTA = 0x02;  // "SALTA": jumping through is allowed
constexpr uint16_t BANDERA_VENTANA_PASA = 0x04;  // "PASA": passing through is allowed
constexpr uint16_t BANDERA_VENTANA_IMPULSO = 0x08;  // ground was found below the outside: a run-up jump out
constexpr uint16_t BANDERA_VENTANA_TIENE_SUELO = 0x20;  // "TIENE_SUELO"
constexpr uint16_t BANDERA_VENTANA_SIN_DUMMYS = 0x40;  // "NO_DIBUJA_DUMMYS"

struct DatosVentana {
    uint8_t salidaDada = 0;  // "POS" was given
    uint16_t banderas = 0;  // BANDERA_VENTANA_...
    uint8_t esVentana = 1;  // 1 on a window read from data, 0 on the clone it makes for its other side
    uint8_t conMarco = 0;  // "MARCO_VENTANA" was given whole
    float alturaMarco = 1.0f;  // "ALTURA_MARCO"
    Vector3D marco1;  // "MARCO_P1"
    Vector3D marco2;  // "MARCO_P2"
    uint8_t refAsomadoDada = 0;
    Vector3D refAsomado;  // "POS_REF_ASOMADO"
    PosMundo puntoCanalon;  // "POS_CANALON", on its floor polygon
    uint8_t inicioSaltoDado = 0;  // "XYZ_EMPIEZA_SALTO" is given
    PosMundo inicioSalto;  // "XYZ_EMPIEZA_SALTO"
    PosMundo puntoSalto;  // "XYZ_SALTO": where a jump through lands; the exit without it
    PosMundo puntoSuelo;  // the ground found below the outside
    Cable* cable = nullptr;  // the world's cable named "CABLE"; null when none
    Cable* canalon = nullptr;  // the world's gutter cable named "CANALON", likewise
    uint8_t puedeDesenrollarEscala = 1;  // "PUEDE_DESENROLLAR_ESCALA"
    PosMundo puntoEscalaArriba;  // where an unrolled rope ladder hangs from
    Bicho* escala = nullptr;  // the ladder hung from this window; null when none
    PosMundo pieEscala;  // where the hung ladder's foot stands
    uint32_t anguloPieEscala = 0;
    PosMundo entradaEscala;  // where one steps off (onto) the hung ladder
    uint32_t anguloEscala = 0;
    uint8_t conGancho = 0;  // a grappling hook may be hung from it
    PosMundo puntoGancho;
    Bicho* cuerda = nullptr;  // the hook with rope hung from this window; null when none
    PosMundo llegadaGancho;
    uint32_t anguloLlegadaGancho = 0;
    PosMundo salidaGancho;
    uint32_t anguloSalidaGancho = 0;
    PosMundo salida;  // "POS" / "XYZ": where one stands after passing through, on its polygon
    int32_t escenaSalida = -1;  // "POS" / "ESC": the scenario of the exit
    uint32_t angulo = 0;  // "ANGULO": the heading at the exit, binary angle
    uint8_t abierta = 0;
    uint8_t colarse = 0;  // "COLARSE": one may squeeze through
    uint8_t pintaDummy = 0;  // the window shows the dummy of a character leaning out of it (not "SIN_DUMMY")
    uint8_t soloCanijos = 0;  // "SOLO_CANIJOS"
    uint8_t segundaFlag = 0;  // a second hold; event 78 clears it
    uint8_t mejorAnguloDado = 0;
    uint8_t mejorAnguloForzado = 0;  // "MEJOR_ANGULO_FORZADO": the camera looks along `mejorAngulo`
    uint32_t mejorAngulo = 0;  // "MEJOR_ANGULO", binary angle
    Vector3D puntosFachada[2];  // below the window on its facade, worked out on request
    int32_t piso = 0;  // 0 to 3: the first storey height at least the peek reference's
    int32_t idFachada = -1;  // the facade the window belongs to; -1 none
    DescripcionFachada* fachada = nullptr;  // that facade's description, once the facade map names it
    Bicho* enlazada = nullptr;  // the clone, or the window a clone belongs to
    Bicho* dueno = nullptr;  // the window's own bicho

    // The facade outside: a climber on it may go in through the window when `accesoFachada` is
    // set, from `entradaFachada`; one inside climbs out through the outer part, whose own record
    // names the facade outside (`idFachada`) and the point on it (`puntoExterior`).
    uint8_t accesoFachada = 0;
    Vector3D entradaFachada;
    Bicho* parteExterior = nullptr;
    Vector3D puntoExterior;

    // The record of the other side; null without one.
    DatosVentana* GetEnlazada() const;
    // Opens both sides when neither is open or held, taking both owners out of the selectable
    // list; closes both when either is, putting them back.
    void Abre();
    void Cierra();
    // This side or the other is open or held.
    bool IsAbierta() const;
    // A rope ladder may be unrolled from it: allowed, and its foot stands on walkable floor.
    bool IsEscalaDesenrollable() const;
    // A grappling hook may be hung from it: allowed, and its point on walkable floor; within
    // reach besides when that point lies less than `ALCANCE_GANCHO` above or below the window.
    bool IsGanchoColgable() const;
    bool IsGanchoAlcanzable() const;
    static constexpr float ALCANCE_GANCHO = 314.0f;
};

// The window record a bicho publishes (kind 1); null for any other bicho.
DatosVentana* DatosDeVentana(const Bicho* bicho);
// Opens and closes a window bicho's door part (both sides) through its own record; nothing for any
// other bicho.
void AbrePuertaVentana(const Bicho* ventana);
void CierraPuertaVentana(const Bicho* ventana);
