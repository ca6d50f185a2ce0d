// The pattern of the close actions of a player character (breaking a neck, stunning, injecting,
// gagging, drugging, dazzling, questioning, knocking on walls; doors and switches use it too): an
// order names a target, the character walks up to it through its movement manager, turns to it,
// plays an animation whose time mark delivers the effect (an event to the target) and ends. This
// base holds the running state and the target, and the answers every such action shares: whether
// a target is still fit, the postures, the facing, the marks of an animation and the stop.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class Bicho;

class AccionCuerpoACuerpo : public AccionUsuario {
public:
    // Where the target's state keeps what the close actions read. Entity word: out of action.
    static constexpr uint32_t ENTIDAD_MUERTO = 0x1;
    // Entity word of the character itself: an action on a victim gives up while it is set.
    static constexpr uint32_t ENTIDAD_SIN_ATAQUE = 0x4;
    // Creature word: knocked out, and gagged.
    static constexpr uint32_t CRIATURA_ATONTADO = 0x80000;
    static constexpr uint32_t CRIATURA_AMORDAZADO = 0x8000000;
    // Second creature word: lying helpless.
    static constexpr uint32_t CRIATURA2_INDEFENSO = 0x2;

    bool IsActiva() override { return estado != 0; }
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }

    int32_t GetEstado() const { return estado; }
    Bicho* GetVictima() const { return victima; }

    // Out of action (or null).
    static bool IsMuerto(const Bicho* b);
    // Physically crouched.
    static bool IsAgachado(const Bicho* b);
    static bool IsAtontado(const Bicho* b);
    // Knocked out, gagged, helpless, or lying or crouched (by its logical posture, or by its
    // physical state when it has none); a null victim is not down.
    static bool IsAbajo(const Bicho* b);
    // Either developer switch that spares the squad is on.
    static bool IsInvulnerable();

protected:
    void Termina() { Finaliza(FIN_PROPIO); }
    // The character's logical posture is NORMAL.
    bool IsErguido() const;
    // The posture every go-to request passes.
    int32_t Postura() const;
    // The binary angle from the character to the bicho.
    uint32_t AnguloHacia(const Bicho* b) const;
    // The character's animation set holds the animation with time marks, and the tick on which
    // its first mark is played.
    bool TieneMarcas(int32_t animacion) const;
    bool EnPrimeraMarca(int32_t animacion) const;
    // The named mark's frame, -1 without it.
    int32_t FrameMarca(int32_t animacion, const char* marca) const;
    // The angle offset stored with the character's animation.
    uint32_t AnguloAnimacion(int32_t animacion) const;
    // The walk switches to its stopping program; it then reads completed once stopped.
    void Frena();
    // The character carries an item of that behaviour kind: the first one, or null.
    Bicho* Portado(int32_t tipo) const;

    int32_t estado = 0;
    Bicho* victima = nullptr;
};
