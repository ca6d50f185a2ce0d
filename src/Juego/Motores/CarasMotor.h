// The motors' answers to the faces through which the bichos and their parts reach a bicho's motor:
// one game-side class per face, installed by the game's installer (`InstalacionJuego`). Each
// answers the motors' operations of its face through `Motor`'s interface and leaves the face's
// other operations, which later parts of the game answer, to the face's own defaults; each says
// which parts it fills (`IsParteLlena`). A bicho without a motor is never asked.
#pragma once

#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Bichos/ServiciosGrabaBicho.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Bichos/AccionesPisadas.h"
#include "Juego/Bichos/ServiciosCabina.h"

// The parts of the game these classes fill, as the faces name them.
inline constexpr const char* PARTE_MOTORES = "motors";
inline constexpr const char* PARTE_NAVEGACION = "navigation";
inline constexpr const char* PARTE_ESCENOGRAFIA = "scenery behaviours' logic";
inline constexpr const char* PARTE_ESCALAS = "ladders and hooks";

// Made by class name through the motors' registry, configured, started, ticked, restored after a
// load (safe to repeat), asked for its floor and its overlap with another bicho, and deleted.
class ServiciosBichoJuego : public ServiciosMotorBicho {
public:
    Motor* CreaMotor(const char* clase) override;
    int32_t ConfiguraMotor(Motor* motor, const NodoDatos* nodo, Bicho* bicho) override;
    void IniciaMotor(Motor* motor) override;
    void InicioTickMotor(Motor* motor) override;
    void TrasCargaMotor(Motor* motor) override;
    bool IsSueloMarcadoMotor(Motor* motor) override;
    bool ChocaMotorConBicho(Motor* motor, const Vector3D& posicion, PoligonoMapa* poligono, uint32_t angulo,
                            Bicho* otro, const Vector3D& posicionOtro, uint32_t anguloOtro) override;
    void DestruyeMotor(Motor* motor) override;
};

// A motor in a bicho's save record: its class name from the registry and its own block.
class ServiciosGrabaBichoJuego : public ServiciosGrabaBicho {
public:
    bool IsParteLlena(const char* dueno) const override;
    const char* GetNombreClase(ParteGrabada tipo, const void* parte) override;
    int32_t Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho* bicho) override;
};

// A bicho with a motor is placed by it, and its state word read from it.
class ServiciosColocacionJuego : public ServiciosColocacion {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool IrAPosicionEscenario(Bicho* bicho, const Vector3D& posicion, PoligonoMapa* poligono, uint32_t angulo) override;
    // Driving to an object's exit: the motor placed there as `Motor::IrAPosicionEscenario` with the
    // check on, keeping the posture; the caller reads the state word.
    void IrAObjetoEscenario(Bicho* bicho, const Vector3D& posicion, PoligonoMapa* poligono, uint32_t angulo,
                            Bicho* objeto) override;
    int32_t GetEstadoMovimiento(Bicho* bicho) override;
    int32_t SetEvitaBichos(Bicho* bicho, int32_t valor) override;
    // A portable or sheet ladder's linked end: the window it hangs from, else the ladder itself.
    Bicho* GetExtremoEnlazadoEscala(const Bicho* escala) override;
};

// The motor of a wounded or dying bicho: pause, resume, stop, immobilise, its state and animation,
// and what a pedestrian's state admits.
class ServiciosMuerteJuego : public ServiciosMuerte {
public:
    bool IsParteLlena(const char* dueno) const override;
    // A character dying while it hangs from a window's gutter lets go of it.
    void CaeDeCanalon(Bicho* bicho) override;
    // A character killed while it hangs from a cable lets go of it.
    void CaeDeCable(Bicho* bicho, int32_t flags) override;
    bool IsPausado(Bicho* bicho) override;
    void PausaMotor(Bicho* bicho) override;
    void ReanudaMotor(Bicho* bicho) override;
    void ParaMotor(Bicho* bicho) override;
    void Inmoviliza(Bicho* bicho) override;
    void Desinmoviliza(Bicho* bicho) override;
    int32_t GetEstadoMovimiento(Bicho* bicho) override;
    // The motor's one-shot animation: its own index while it keeps one, else the main animation
    // its requests put on the owner's animator; and whether the animator has played it to its end
    // (or plays it no more).
    int32_t GetAnimacionActual(Bicho* bicho) override;
    bool IsAnimacionTerminada(Bicho* bicho) override;
    // The pedestrian motor's answers: its state admits a wound animation, and the rest state.
    bool MotorAdmiteAnimacionHerido(Bicho* bicho) override;
    void RestauraEstadoFisico(Bicho* bicho) override;
    // Dying in water: the motor's answer (a pedestrian's body floats).
    void MuereEnAgua(Bicho* bicho) override;
    // A body put down: a pedestrian's drops to its floor and lies dead.
    void AsientaCuerpo(Bicho* bicho) override;
    // The movement manager's commands.
    int32_t GetEstadoGestor(GestorMovimiento* gestor) override;
    void CancelaGestor(GestorMovimiento* gestor) override;
    void PausaGestor(GestorMovimiento* gestor) override;
    void ReanudaGestor(GestorMovimiento* gestor) override;
    bool AdmiteAnimacionHerido(GestorMovimiento* gestor) override;
    void IrAPosicion(GestorMovimiento* gestor, const Vector3D& punto, PoligonoMapa* poligono, float velocidad,
                     int32_t corre, int32_t postura, int32_t opcionSigue, int32_t clase) override;
};

// The avoid-bichos switch of a watching bicho's motor (its route option), the state and the
// turns of its movement manager, and the angle of the window it uses (its record's).
class ServiciosVigiladorJuego : public ServiciosVigilador {
public:
    bool IsParteLlena(const char* dueno) const override;
    void SetMotorEvitaBichos(Bicho* bicho, int32_t valor) override;
    uint32_t GetAnguloVentanaEnUso(Bicho* bicho) override;
    int32_t GetEstadoGestor(GestorMovimiento* gestor) override;
    bool IsPasoEsperaGiro(GestorMovimiento* gestor) override;
    void GirarAngulo(GestorMovimiento* gestor, uint32_t angulo) override;
    void GiraBarrido(GestorMovimiento* gestor, uint32_t angulo) override;
    void GiraBarridoRapido(GestorMovimiento* gestor, uint32_t angulo) override;
    void CancelaGestor(GestorMovimiento* gestor) override;
};

// The velocity of a target's motor (x, y per tick; z 0); false without a motor. The window the
// owner stands at in its logical state becomes its window in use while it aims from it, and stops
// being it when the weapon is put away.
class ServiciosDisparadorJuego : public ServiciosDisparador {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool GetVelocidad(Bicho* bicho, Vector3D& velocidad) override;
    void RegistraVentana(Bicho* bicho) override;
    void LiberaVentana(Bicho* bicho) override;
};

// The extra heading a seated passenger's motor adds; the seats and riders are the cabins'.
class ServiciosPasajerosJuego : public ServiciosPasajerosCabina {
public:
    bool IsParteLlena(const char* dueno) const override;
    uint32_t GetAnguloExtra(Motor* motor) override;
};

// What the footprint actions read of their maker's pedestrian motor: the posture code it writes
// into the bicho (-1 without such a motor), its horizontal speed, and the bicho's second word.
class ServiciosPisadasJuego : public ServiciosPisadas {
public:
    bool IsParteLlena(const char* dueno) const override;
    int32_t GetEstadoMovimiento(const Bicho* bicho) override;
    float GetVelocidadMotor(const Bicho* bicho) override;
    uint32_t GetFlags2(const Bicho* bicho) override;
};
