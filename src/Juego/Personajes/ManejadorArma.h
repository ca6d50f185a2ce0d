// The weapon handler of a player character: which hand weapon the character holds, the draw,
// holster and firing animations that fit its posture, the shot at a bicho, at a dummy or at a
// point, the ammunition spent from the carried weapons and the reload time between shots.
//
// The player behaviour owns one and steps it every tick (`Actualiza`, then `RellenaEstado` into
// the character's status record); the weapon actions drive it and poll `GetFase`. This is the face
// they see: the handler itself is made by the weapons part (`ServiciosPersonajes::CreaManejadorArma`),
// and while nothing makes one the behaviour has none and every weapon action takes its refusal path.
//
// Answers: 0 done or started, 1 refused; a refusal leaves the handler as it was, except that a
// refused weapon choice sets the requested weapon back to the one in hand.
#pragma once

#include <cstdint>

class Bicho;
class ComporUsuario;
class Dummy;
class FlujoGrabaCarga;
class NodoDatos;
struct ParametrosPersonaje;

// Hand-weapon codes. 2 and 6 are no weapons of the handler: choosing them is refused.
constexpr int32_t CODIGO_ARMA_NINGUNA = 0;
constexpr int32_t CODIGO_ARMA_PISTOLA = 1;
constexpr int32_t CODIGO_ARMA_RIFLE_CORTO = 3;
constexpr int32_t CODIGO_ARMA_METRALLETA = 4;
constexpr int32_t CODIGO_ARMA_ARPON = 5;
constexpr int32_t CODIGO_ARMA_BAZOOKA = 7;
constexpr int32_t CODIGO_ARMA_TIRACHINAS = 8;

// What the handler is doing (`GetOperacion`).
constexpr int32_t OPERACION_ARMA_NINGUNA = 0;
constexpr int32_t OPERACION_ARMA_ENFUNDANDO = 1;
constexpr int32_t OPERACION_ARMA_DESENFUNDANDO = 2;
constexpr int32_t OPERACION_ARMA_DISPARO_DUMMY = 3;
constexpr int32_t OPERACION_ARMA_DISPARO_BICHO = 4;
constexpr int32_t OPERACION_ARMA_DISPARO_POSICION = 5;

// How far the operation has gone (`GetFase`).
constexpr int32_t FASE_ARMA_QUIETA = 0;
constexpr int32_t FASE_ARMA_EN_CURSO = 1;
constexpr int32_t FASE_ARMA_INTERRUMPIDA = 2;
constexpr int32_t FASE_ARMA_TERMINADA = 3;

class ManejadorArma {
public:
    virtual ~ManejadorArma() = default;

    // ---- Life, driven by the player behaviour ----
    // Clears every field, sets the handler configured and reads the reload times of the current
    // difficulty; non-zero fails the behaviour's configuration.
    virtual int32_t Inicializa(const NodoDatos* nodo) = 0;
    virtual void Libera() = 0;
    virtual bool IsConfigurado() const = 0;
    // 1 and nothing stored when either is missing.
    virtual int32_t SetDueno(Bicho* dueno, ComporUsuario* compor) = 0;
    virtual void Actualiza() = 0;
    // The draw and holster bits, the ammunition counters, the weapon bit and the requested weapon
    // written into the record the behaviour has just reset.
    virtual void RellenaEstado(ParametrosPersonaje& parametros) = 0;
    // `direccion` 1 saves, 0 loads; 1 when a reference cannot be written or read.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) = 0;
    // After a load (flag 0): the behaviour, which is not saved.
    virtual int32_t ReenganchaTrasCarga(int32_t bandera, ComporUsuario* compor) = 0;

    // ---- Choosing the weapon ----
    virtual int32_t SeleccionaArma(int32_t codigo) = 0;
    // The requested weapon put in hand when it is carried with ammunition.
    virtual int32_t AplicaArmaPedida() = 0;
    // The same, in the posted mode: shots then neither test nor move the character.
    virtual int32_t AplicaArmaPedidaApostado() = 0;
    virtual int32_t SeleccionaPistolaCargada() = 0;
    // The best carried firearm made the requested weapon; 1 when none is carried.
    virtual int32_t SeleccionaMejorArma() = 0;
    // The weapon dropped from the hand at once (movement stopped); 1 when none was in hand.
    virtual int32_t QuitaArma() = 0;
    virtual int32_t GetArmaEnMano() const = 0;
    virtual int32_t GetArmaPedida() const = 0;

    // ---- Drawing and holstering ----
    // Starts the draw animation of the weapon in hand (unless a draw runs); always 0.
    virtual int32_t Desenfunda() = 0;
    // Asks for the holster, carried out at the next `Actualiza`; 0.
    virtual int32_t PideEnfundar() = 0;
    // Holsters at once.
    virtual void Enfunda() = 0;

    // ---- Firing: 0 when the shot started, 1 refused (a shot running, the reload not over, no line
    // of fire) ----
    virtual int32_t DisparaABicho(Bicho* objetivo) = 0;
    virtual int32_t DisparaADummy(Dummy* objetivo) = 0;
    // `poligono` is the point's floor polygon; the handler does not need it.
    virtual int32_t DisparaAPosicion(float x, float y, float z, int32_t poligono) = 0;
    virtual bool PuedeDispararABicho(Bicho* objetivo) = 0;
    virtual bool PuedeDispararADummy(Dummy* objetivo) = 0;
    virtual bool PuedeDispararAPosicion(float x, float y, float z) = 0;

    // ---- Queries ----
    virtual int32_t GetOperacion() const = 0;
    virtual int32_t GetFase() const = 0;
    // Whether the weapon is out (set when a draw or a shot starts, cleared when a holster ends).
    virtual bool IsDesenfundada() const = 0;
    // Whether the character's record holds ammunition for the weapon in hand.
    virtual bool IsConMunicion() const = 0;
    virtual bool IsDisparando() const = 0;
    virtual bool IsLibre() const = 0;
    virtual int32_t GetTiempoRecarga(int32_t codigo) const = 0;
    // Stops the movement command and clears the handler, leaving no operation, finished.
    virtual void Detiene() = 0;
};
