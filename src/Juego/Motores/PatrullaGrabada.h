// A character's recorded patrol: the routes written in its definition under "PATRULLAJE", played
// one step at a time through the character's movement manager. Each route step (walk to a point,
// wait, crouch, kneel, face an angle, take a transfer, dive, surface, fire a mission trigger,
// continue with another route, repeat a pose) starts one command of the manager; the patrol then
// waits, tick after tick, until that command ends and plays the next step.
//
//   "PATRULLAJE" [ .RECPATRULLA [ .RUTA_POR_DEFECTO RONDA
//                                 .RUTAS ( [ .NOMBRE RONDA .TIPO LOOP .ESCALAS ( ... ) ] ) ] ]
//
// The manager creates the patrol when the definition has one, binds it to its owner and to
// itself, advances it every tick while it plays, and stops, resumes or re-routes it for its owner.
// A stopped patrol remembers where its character stood and, when continued, walks back there
// before it carries on with the step it was on.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Motores/BancoRutas.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class GestorMovimiento;
class NodoDatos;
class PoligonoMapa;
class Ruta;

// The playback state.
enum EstadoPatrulla : int32_t {
    PATRULLA_SIN_RUTA = 0,  // no usable route
    PATRULLA_PARADA = 1,
    PATRULLA_TERMINADA = 2,  // the route ended (or stopped at its end): not advanced at all
    PATRULLA_SALIDA = 3,  // the route was left through its exit
    PATRULLA_ANDANDO = 5,  // walking to a point
    PATRULLA_ESPERANDO = 6,
    PATRULLA_CAMBIANDO_POSTURA = 7,
    PATRULLA_GIRANDO = 8,
    PATRULLA_A_TRANSFER = 9,  // going to a transfer
    PATRULLA_BUCEANDO = 10,
    PATRULLA_EMERGIENDO = 11,
    PATRULLA_TRIGGER = 12,  // a mission trigger was fired
    PATRULLA_CAMBIO_RUTA = 13,  // switched to another route
    PATRULLA_POSE = 14,  // repeating a pose
    PATRULLA_VOLVIENDO = 15,  // walking back to where the patrol was stopped
};

// The route parameters of the patrol's own walk orders unless its manager gives others.
constexpr uint32_t FLAGS_RUTA_PATRULLA = 75;
constexpr int32_t CLASE_MOVILIDAD_PATRULLA = 7;
// The mobility class and the extra route flag of a walk that starts under water.
constexpr int32_t CLASE_MOVILIDAD_SUBMARINA = 8;
constexpr uint32_t FLAG_RUTA_SUBMARINA = 0x2000;
constexpr float VELOCIDAD_PATRULLA = 4.0f;
// A walk step whose point lies on the character's polygon nearer than this (squared, in three
// dimensions: about 3.16 units) is already done.
constexpr float DISTANCIA_CUAD_PUNTO_ALCANZADO = 10.0f;
// A facing step within this of the character's heading (5 degrees as a binary angle) is done.
constexpr uint32_t ANGULO_ENCARADO = 59652323u;
// The events a facing step sends its character when it starts turning and when it is done.
constexpr int32_t EVENTO_PATRULLA_GIRA = 100;
constexpr int32_t EVENTO_PATRULLA_GIRADO = 101;

class PatrullaGrabada {
public:
    PatrullaGrabada();
    ~PatrullaGrabada();
    PatrullaGrabada(const PatrullaGrabada&) = delete;
    PatrullaGrabada& operator=(const PatrullaGrabada&) = delete;

    // Reads the "PATRULLAJE" node: the defaults (no owner, no manager, no resume position), then
    // a new bank read from the child "RECPATRULLA" with the cursor on its default route. Always
    // 0: state 1 when the bank was read, 0 (nothing to play) when it was not.
    int32_t Lee(const NodoDatos* nodo);
    // The defaults, keeping no bank.
    void Reinicia();
    // Drops the bank of a patrol that was read (nothing otherwise); the patrol is left unread.
    void Libera();

    void SetBicho(Bicho* bicho) { dueno = bicho; }
    void QuitaBicho() { dueno = nullptr; }
    void SetGestor(GestorMovimiento* gestor) { gestorMovimiento = gestor; }
    void QuitaGestor() { gestorMovimiento = nullptr; }
    // The route flags and mobility class of the patrol's own walk orders.
    void SetParametros(uint32_t flags, int32_t clase)
    {
        flagsRuta = flags;
        claseMovilidad = clase;
    }

    // The per-tick playback; the manager calls it while the state is not 2.
    void Actualiza();
    // Stops: the character avoids other characters again, stops flashing and drops its animation,
    // the manager's command is cancelled, and the character's place is kept to walk back to.
    void Detiene();
    // Walks back to where the patrol was stopped (state 15) when there is such a place, else plays
    // the next step.
    void Continua();
    // Puts the cursor on a route given from outside. 1 (state 0) when that route has no step to
    // play, else 0.
    int32_t AsignaRuta(Ruta* ruta);
    // Puts the cursor on the bank's route named by a four-character code. 1 (state 0) when there is
    // none or it has no step to play; else 0, the state left as it was.
    int32_t AsignaRutaPorCodigo(uint32_t codigo);

    // The whole block both ways (1 saves, 0 loads): the configured byte (nothing follows when 0),
    // the tag "PATR", the bank's presence byte and its block, the state and route parameters,
    // the owner, the cursor, the pose, the resume position, the walk order, the cursor's route and
    // the tag again. A load first resets the patrol; a tag that differs, or any part that fails,
    // fails the load and leaves the patrol freed and unconfigured. The manager binds itself again
    // after a load.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // The cursor's route, by name.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    int32_t GetEstado() const { return estado; }
    BancoRutas* GetBanco() const { return banco.get(); }
    CursorRuta& GetCursor() { return cursor; }
    const CursorRuta& GetCursor() const { return cursor; }
    Bicho* GetBicho() const { return dueno; }
    GestorMovimiento* GetGestor() const { return gestorMovimiento; }
    uint32_t GetFlagsRuta() const { return flagsRuta; }
    int32_t GetClaseMovilidad() const { return claseMovilidad; }
    // Where the patrol was stopped: false when it keeps no such place.
    bool GetPosicionReanudacion(Vector3D& posicion, PoligonoMapa*& poligono) const;
    int32_t GetRepeticionesRestantes() const { return repeticionesRestantes; }

    // The manager's status read as the patrol needs it: its command running (1), accomplished (2)
    // or failed (4). False without a manager.
    bool IsGestorEnCurso() const;
    bool IsGestorConseguido() const;
    bool IsGestorFallido() const;
    // The playback state as a manager status: stopped 4, ended or left 2, playing 1, else 3.
    static int32_t EstadoComoGestor(int32_t estado);

private:
    // Plays the next step: advances the cursor until a step starts something, the route ends or
    // leaves, or it has gone round without starting anything.
    void AvanzaPaso();
    // Carries out the step now under the cursor; whether it started something.
    bool EjecutaPaso();
    bool VeAPunto(const AccionRuta& accion);
    void VuelveAPosicion();
    // The walk order of the character's and the destination's terrain (water in, water out, or a
    // plain walk); `ajusteSubmarino` gives a walk that starts under water its own class and flag.
    void OrdenaAndar(const Vector3D& destino, PoligonoMapa* poligonoDestino, bool ajusteSubmarino);
    void ActualizaPose();
    // Whether the step now under the cursor needs anything done.
    bool PasoNecesitaAccion();

    uint8_t configurado = 0;
    std::unique_ptr<BancoRutas> banco;
    int32_t estado = PATRULLA_SIN_RUTA;
    uint32_t flagsRuta = FLAGS_RUTA_PATRULLA;
    int32_t claseMovilidad = CLASE_MOVILIDAD_PATRULLA;
    Bicho* dueno = nullptr;
    GestorMovimiento* gestorMovimiento = nullptr;
    CursorRuta cursor;
    int32_t repeticionesRestantes = 0;
    int32_t frames = 0;
    int32_t animacionPose = -1;
    Vector3D posicionReanudacion;
    PoligonoMapa* poligonoReanudacion = nullptr;  // null: no place to walk back to
    float velocidad = VELOCIDAD_PATRULLA;
    uint8_t corre = 0;
    int32_t postura = 0;  // the logical posture of the walk order: normal or crouched
};
