// The status record of a player character: what the character can do now and what it is doing,
// rebuilt every tick by its behaviour (reset, then every user action's `EntregaResultado`, then
// the behaviour's own bits) and lent to its bicho (`Bicho::GetParametrosPersonaje`), where the
// interface and the cursor actions read it to offer tools, commands and cursors.
//
// The capability set is twelve 32-bit words: capability n is bit n % 32 of word n / 32. Several
// words are also read whole under their own names (the fields below, in word order). The action
// set of `GetFlagAccion` is the first two words read as one 64-bit set.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class Cable;
class FlujoGrabaCarga;
class TramoPoligono;

constexpr int32_t NUM_PALABRAS_CAPACIDAD = 12;

// The reset values that are not zero.
constexpr uint32_t PP_BANDERAS_MODO_INICIAL = 0x500000u;
constexpr int32_t PP_MODO_MOVIMIENTO_INICIAL = 6;
constexpr int32_t PP_CUENTA_INICIAL = 8;

// Bits of `banderasEstado` the player behaviour writes.
constexpr uint32_t PP_ESTADO_MOVIENDOSE = 0x80u;  // a movement command runs
constexpr uint32_t PP_ESTADO_POSTURA_PENDIENTE = 0x2000u;
constexpr uint32_t PP_ESTADO_SIN_MOCHILA = 0x100000u;
constexpr uint32_t PP_ESTADO_CORRIENDO_O_ARMA = 0x20000000u;
// Bits of `salidasVentana`.
constexpr uint32_t PP_SALIDAS_GOLPEADO = 0x40u;  // a user action took an impact
constexpr uint32_t PP_SALIDAS_RATA = 0x10000u;

struct ParametrosPersonaje {
    // ---- References ----
    // The object in hand: the passage (window, door, ladder, ladder access) or item in use.
    Bicho* bichoAccion = nullptr;
    Bicho* ventanaAsomado = nullptr;  // the window the character leans out of
    Bicho* ventanaMira = nullptr;  // the window a scope looks through
    Bicho* ventanaApuntada = nullptr;  // the passage window aimed through
    Bicho* objetivoVentana = nullptr;
    Cable* cableOPoste = nullptr;  // the cable or pole it hangs from
    TramoPoligono* tramoPared = nullptr;  // the wall edge it stands against
    Bicho* escondite = nullptr;  // the hiding place it is in
    Bicho* cuerpoLlevado = nullptr;  // the body it carries
    Bicho* amo = nullptr;  // the dog's owner
    Bicho* bichoPegado = nullptr;  // the bicho it is stuck to
    Bicho* cautivo = nullptr;
    Bicho* enemigoDistraido = nullptr;
    PosMundo posEnemigoDistraido;
    // The bichos the character may act on; appending is refused while an iterator is attached.
    CLista<Bicho*> conocidos;
    int32_t fachada = -1;  // the facade it is on, -1 on none

    // ---- The capability words, in word order ----
    uint32_t accionesPosibles1 = 0;  // word 0, weapons: 0x40 pistol, 0x1000000 bazooka, 0x40000000 lock-pick
    uint32_t accionesPosibles2 = 0;  // word 1: 0x200 sub-machine gun, 0x400 rifle, 0x10000 key
    uint32_t accionesPosibles3 = 0;  // word 2, uses: 0x4 doors, 0x40000 facades, 0x400000 sector doors
    uint32_t mascaraCoger = 0;  // word 3, the pick-up classes
    uint32_t accionesPosibles4 = 0;  // word 4, vehicles
    uint32_t capacidades5 = 0;
    uint32_t capacidades6 = 0;
    uint32_t capacidades7 = 0;
    uint32_t capacidades8 = 0;
    uint32_t banderasEstado = 0;  // word 9, the status flags (PP_ESTADO_...)
    uint32_t salidasVentana = 0;  // word 10, the second flags: window exits, hit, hook cable
    uint32_t accionesPosibles5 = 0;  // word 11, abilities: 0x4 swim, 0x800 facades, 0x1000 walls

    // ---- Other flag words ----
    uint32_t banderasEstado3 = 0;  // the third status word (0x10 aiming through a window)
    uint32_t banderasModo = 0;
    uint32_t habilidadesVentana = 0;
    uint32_t habilidadesPaso = 0;
    uint32_t mascaraInterruptores = 0;

    // ---- Values ----
    int32_t modoMovimiento = 0;  // 0 to 6: selects the speed table
    int32_t cuenta = 0;
    float valorReal = 0.0f;  // -1.0 at reset
    // The face event (2 order accepted, 5 refused, 4 hurt, 3 exhausting, 7 down) and the face
    // state (7 down, 6 special stance, 3 exhausting, 0).
    int32_t resultado = 0;
    int32_t resultado2 = 0;
    int32_t estadoSalud = 0;
    float porcentajeAire = 0.0f;
    float porcentajeAgarre = 0.0f;
    float porcentajeFrio = 0.0f;
    int32_t tipoArma = 0;  // 1 pistol, 2 sniper rifle, 3 short rifle, 4 machine gun, 5 harpoon...
    int32_t municionPistola = 0;
    int32_t municionFusil = 0;
    int32_t municionRifleCorto = 0;
    int32_t municionMetralleta = 0;
    int32_t municionArpon = 0;
    int32_t municionBazooka = 0;
    int32_t numCuchillos = 0;
    int32_t numBotellas = 0;
    int32_t numBotellasNarcotizadas = 0;
    int32_t dosisJeringuilla = 0;
    int32_t numAmpollas = 0;
    int32_t dosisNarcotico = 0;
    int32_t numBombasTiempo = 0;
    int32_t numBombasRemotas = 0;
    int32_t numBombasColocadas = 0;
    int32_t numMinas = 0;
    int32_t numMinasContraCarro = 0;
    int32_t bombasColocadas = 0;
    int32_t numCigarros = 0;
    // The units of the first carried grenade, gas bomb, smoke bomb and Molotov stack.
    int32_t numGranadas = 0;
    int32_t numBombasGas = 0;
    int32_t numBombasHumo = 0;
    int32_t numMolotovs = 0;
    Vector3D puntoTrampaCable;  // the trip wire's first point
    int32_t tipoTraje = 0;
    int32_t rangoTraje = 0;
    int32_t modoEscala = 0;  // 2 while on a ladder
    int32_t estadoCuracion = 0;  // a healing target only while 2
    int32_t escalandoMuro = 0;
    int32_t combustibleSoplete = 0;
    uint8_t lanzallamasDisparando = 0;

    ParametrosPersonaje() { Inicializa(); }
    ParametrosPersonaje(const ParametrosPersonaje&) = delete;
    ParametrosPersonaje& operator=(const ParametrosPersonaje&) = delete;

    // Every field back to its reset value (the list of known bichos emptied).
    void Inicializa();
    // Whether the action code has a bit in the 64-bit action set: when it has, `valor` receives
    // whether that bit is set and the answer is true; otherwise false and `valor` is untouched.
    bool GetFlagAccion(int32_t codigo, bool& valor) const;
    // A word of the capability set by its number, 0 to 11; null outside.
    uint32_t* GetPalabraCapacidad(int32_t palabra);
    const uint32_t* GetPalabraCapacidad(int32_t palabra) const;
    // Capability n (bit n % 32 of word n / 32); out of range: false, nothing set.
    bool IsCapacidad(int32_t capacidad) const;
    bool PonCapacidad(int32_t capacidad);
    // Saves (non-zero) or loads (0) the record: its references by name, the words and values,
    // the distracted enemy's position and the known bichos. 0, or 1 on failure (a load that
    // fails leaves the record reset).
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
};
