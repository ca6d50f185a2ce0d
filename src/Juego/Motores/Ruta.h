// Routes written in the mission data for scripted movers (patrols, recorded patrols, animals): a
// route (`Ruta`) is a named list of steps, each held by an `EtapaRuta` whose action
// (`AccionRuta`) is one of fourteen kinds (walk to a point, wait, face an angle, crouch, take a
// transfer, fire a trigger, continue with another route, stand in poses...), and a type that says
// what happens at its end. A cursor (`CursorRuta`) walks a route; a bank (`BancoRutas`,
// BancoRutas.h) holds named routes with a default one.
//
//   "RUTAS" ( [ .NOMBRE RONDA .TIPO LOOP .VEL 2
//               .BUCLE [ .ITERACIONES 2 .RUTA_AL_FINAL VUELTA ]
//               .ESCALAS ( ( IR_A_PUNTO [ .MODO CORRIENDO .XYZ ( 10 20 0 ) .ESC EXTERIOR ] )
//                          ( ESPERAR [ .TIEMPO 40 ] ) ( AGACHARSE ) ) ] )
//
// What a mover does with each step belongs to the behaviours that play routes; they read the
// action's kind and parameters as given here.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;

constexpr int32_t TAM_NOMBRE_RUTA = 32;  // route and entity names: at most 31 characters
// The name of a route read without "NOMBRE".
constexpr const char* NOMBRE_RUTA_POR_DEFECTO = "----RUTA SIN NOMBRE---";
constexpr float VELOCIDAD_RUTA_POR_DEFECTO = 1.5f;

// The kinds of step, by their keywords.
enum TipoPasoRuta : int32_t {
    PASO_RUTA_VACIO = 0,  // no keyword, an unknown one or a missing node
    PASO_RUTA_IR_A_PUNTO = 1,
    PASO_RUTA_AGACHARSE = 2,
    PASO_RUTA_LEVANTARSE = 3,
    PASO_RUTA_ENCORVARSE = 4,
    PASO_RUTA_ARRODILLARSE = 5,
    PASO_RUTA_ESPERAR = 6,
    PASO_RUTA_ENCARARSE = 7,
    PASO_RUTA_IR_A_TRANSFER = 8,
    PASO_RUTA_BUCEAR = 9,
    PASO_RUTA_EMERGER = 10,
    PASO_RUTA_LANZAR_TRIGGER = 11,
    PASO_RUTA_ENLAZAR_CON_RUTA = 12,
    PASO_RUTA_POSE_COSTUMBRISTA = 13,
    PASO_RUTA_POSE_REPETIDA = 14,
    NUM_TIPOS_PASO_RUTA
};

// How a mover goes ("MODO"); any other text or none is walking.
enum ModoPasoRuta : int32_t {
    MODO_RUTA_ANDANDO = 0,
    MODO_RUTA_CORRIENDO = 1,
    MODO_RUTA_AGACHADO = 2,
    MODO_RUTA_ENCORVADO = 3,
};

// What happens past a route's last step ("TIPO").
enum TipoRuta : int32_t {
    RUTA_PINGPONG = 0,  // back the same way; a route read so becomes a loop with its way back
    RUTA_LOOP = 1,
    RUTA_JUMP = 2,
    RUTA_EXIT = 3,
    RUTA_STOPPED = 4,
    RUTA_TOTAL_STOPPED = 5,
    NUM_TIPOS_RUTA
};

// What advancing a cursor tells the mover.
enum ResultadoCursorRuta : int32_t {
    CURSOR_SIGUE = 0,
    CURSOR_SALTO_AL_PRINCIPIO = 1,
    CURSOR_SALIDA = 2,
    CURSOR_PARADO = 3,
    CURSOR_ITERACIONES_HECHAS = 4,
};

// One pose of a "POSE_COSTUMBRISTA" step.
struct PoseRuta {
    Vector3D posicion;  // "XYZ" in the scenario "ESC"
    PoligonoMapa* poligono = nullptr;  // the floor under it
    uint32_t angulo = 0;  // "ANGULO", a binary angle
    int32_t animacion1 = -1;  // "ANIMACION1", an animation index
    int32_t animacion2 = -1;  // "ANIMACION2"
    float porcentajeAnim2 = 0.0f;  // "PORCENTAJEANIM2"
};

// The action of a step: its kind and the parameters of that kind (the others stay as made).
struct AccionRuta {
    int32_t tipo = PASO_RUTA_VACIO;
    int32_t modo = MODO_RUTA_ANDANDO;  // kinds 1 and 8
    Vector3D posicion;  // kinds 1 and 13
    PoligonoMapa* poligono = nullptr;  // kinds 1 and 13: the floor under the position
    int32_t escenario = -1;  // kind 1
    float velocidad = 0.0f;  // kinds 1 and 8: the route's speed when "VEL" is 0 or absent
    int32_t tiempo = 0;  // kind 6
    uint32_t angulo = 0;  // kind 7, a binary angle
    char nombreIda[TAM_NOMBRE_RUTA] = {};  // kind 8: the first transfer entity
    char nombreVuelta[TAM_NOMBRE_RUTA] = {};  // kind 8: the second
    EnlaceLista objetivo;  // kind 8: the transfer to go to for the cursor's direction
    EnlaceLista entidadIda;  // kind 8: the two entities once looked up
    EnlaceLista entidadVuelta;
    uint32_t codigo = 0;  // kind 11: the trigger's four-character code
    char ruta[TAM_NOMBRE_RUTA] = {};  // kind 12: the route to continue with
    std::vector<PoseRuta> poses;  // kind 13
    int32_t animacion = -1;  // kind 14: an animation index
    int32_t repeticiones = 0;  // kind 14
};

// A route's step: its action (none before it is read) and whether it was read whole.
class EtapaRuta {
public:
    const AccionRuta* GetAccion() const { return accion.get(); }
    AccionRuta* GetAccion() { return accion.get(); }
    // The action's kind; 0 without an action.
    int32_t GetTipo() const { return accion ? accion->tipo : PASO_RUTA_VACIO; }
    bool IsValido() const { return valido != 0; }
    // The transfer entity of an "IR_A_TRANSFER" step; null for other kinds or when none is found.
    Bicho* GetObjetivo() const;

    // For an "IR_A_TRANSFER" step, the transfer to go to in that direction: going forward (1) the
    // first entity, else the one linked to the second by its door; going back the other way
    // round. The entities are looked up by name in the running world the first time.
    void ResuelveTransfer(int32_t direccion);
    // The kind, a presence word, then the action's record (which repeats the kind). A record of
    // an unknown kind, or whose two kinds differ, fails the load.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    std::unique_ptr<AccionRuta> accion;
    uint8_t valido = 0;
};

// Reads one step: the node's first child is the keyword, its second the parameters. 1 (an empty
// step made, not valid) when the node is missing or has no keyword, or when a parameter is
// refused (an unknown scenario, an over-long name); else 0 and the step is valid. Read as a way
// back (`vuelta`), the two entities of a transfer step change places.
int32_t CreaPasoRuta(EtapaRuta& paso, const NodoDatos* nodo, float velocidadRuta, bool vuelta);

struct CursorRuta;

class Ruta {
public:
    const char* GetNombre() const { return nombre; }
    const char* GetRutaAlFinal() const { return rutaAlFinal; }
    int32_t GetTipo() const { return tipo; }
    int32_t GetNumPasos() const { return int32_t(pasos.size()); }
    const EtapaRuta* GetPaso(int32_t i) const;
    EtapaRuta* GetPaso(int32_t i);
    float GetVelocidad() const { return velocidad; }
    int32_t GetIteraciones() const { return iteraciones; }
    bool IsConfigurado() const { return configurado != 0; }
    // Whether the name is a four-character code, and the code.
    bool IsNombreCodigo() const { return tieneCodigo != 0; }
    uint32_t GetCodigo() const { return codigo; }

    // Advances the cursor one step along the route: 0 go on, 1 jumped back to the start, 2 exit,
    // 3 stopped, 4 the iterations are done.
    int32_t AvanzaCursor(CursorRuta& cursor) const;
    // Turns the direction and steps back once, keeping the index within the steps.
    void InvierteCursor(CursorRuta& cursor) const;
    // Whether some step has a kind other than 0.
    uint8_t TienePasos() const;
    // Empties the route: no steps, the values of a route not yet read.
    void Vacia();

    // The configured byte (nothing follows when 0), the step count and each step, the type, the
    // speed, the name, the code byte and code, the iterations and the end route's name. A load
    // that fails leaves the route empty.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;
    std::vector<EtapaRuta> pasos;
    int32_t tipo = RUTA_PINGPONG;
    float velocidad = VELOCIDAD_RUTA_POR_DEFECTO;
    char nombre[TAM_NOMBRE_RUTA] = {};
    uint8_t tieneCodigo = 0;
    uint32_t codigo = 0;
    int32_t iteraciones = 0;
    char rutaAlFinal[TAM_NOMBRE_RUTA] = {};
};

// Reads one route ("NOMBRE", "BUCLE", "TIPO", "VEL", "ESCALAS"), unfolding a "PINGPONG" route
// into a loop with its way back: 0, or 1 with the route left empty and not configured.
int32_t LeeRuta(Ruta& ruta, const NodoDatos* nodo);

// A place in a route: the step index (-1 before the first step), the direction (1 forward, -1
// back) and the rounds done. Putting a cursor on a route resets the rest.
struct CursorRuta {
    Ruta* ruta = nullptr;
    int32_t indice = -1;
    int32_t direccion = 1;
    int32_t vueltas = 0;
    void Pon(Ruta* r) { *this = CursorRuta{r, -1, 1, 0}; }
};
