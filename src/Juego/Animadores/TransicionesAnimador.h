// The constant tables of the human and animal animators: for each pair (target state, source
// state) a list of transitions, and the animations that stand for each request type. Lists keyed
// by a playing free animation hold animation indices (resolved once from their names); the others
// hold request types. A lookup takes the first entry whose two keys match.
#pragma once

#include <cstdint>

// One row of a transition list: the blend length in frames (0 = cut) and whether the new
// animation starts at the phase of the old one.
struct EntradaTransicion {
    int32_t origen;
    int32_t destino;
    int32_t frames;
    bool sincronizada;
};

// What a lookup yields, ready for `Animador::LanzaAnimacion`.
struct ResultadoTransicion {
    bool encontrada = false;
    bool mezclar = false;
    int32_t frames = 0;
    bool sincronizada = false;
};

// A list with its end key (-1 for lists keyed by an animation, 0 for lists keyed by a type).
struct ListaTransiciones {
    const EntradaTransicion* entradas = nullptr;
    int32_t numero = 0;
    int32_t fin = 0;
};

// The human states, in priority order (a lower code wins).
enum EstadoHumano : int32_t { HUMANO_HERIDO = 0, HUMANO_LIBRE, HUMANO_GIRO, HUMANO_AVANCE, HUMANO_QUIETO };
// The animal states.
enum EstadoAnimal : int32_t { ANIMAL_LIBRE = 0, ANIMAL_GIRO, ANIMAL_AVANCE, ANIMAL_QUIETO };

// The request rule the human and the animal machines share for their turn, advance and stand
// levels. Type 0 withdraws a withdrawable level's request, leaving the machine undecided when it
// is in that level's state; any other type takes effect at once (`aplica`) when the machine is in
// that state or a later one, or undecided with no request of a higher level pending. The request
// is stored last, so that the step applied still sees the one before.
template <class Aplica>
void PideNivel(int32_t tipo, int32_t estado, int32_t estadoNivel, bool retirable, uint8_t& indefinido,
               bool superiorPendiente, int32_t& pedido, Aplica aplica)
{
    if (retirable && tipo == 0) {
        if (estado == estadoNivel) indefinido = 1;
    } else if (estado >= estadoNivel || (indefinido && !superiorPendiente)) {
        aplica(tipo);
    }
    pedido = tipo;
}

// The human list (target, source); an empty list for a pair without one or codes out of range.
ListaTransiciones GetTransicionesHumano(int32_t destino, int32_t origen);
// The animal list (target, source), same form.
ListaTransiciones GetTransicionesAnimal(int32_t destino, int32_t origen);
// The first entry with both keys equal, scanning up to the end key.
ResultadoTransicion BuscaTransicion(const ListaTransiciones& lista, int32_t origen, int32_t destino);

// The movement class of a human AVANCE type (0, 1, 2, 3 or 5).
int32_t GetClaseAvanceHumano(int32_t tipo);
// The animation of a human QUIETO type; -1 for none (type 33 is the animator's own and reads -1
// here).
int32_t GetAnimacionQuietoHumano(int32_t tipo);
// The animation of a human AVANCE type; -1 for none. Types 26 and 27 give their layered turn in
// `capa` (else -1).
int32_t GetAnimacionAvanceHumano(int32_t tipo, int32_t* capa = nullptr);
// The right-turn and left-turn animations of a human GIRO type and its nominal turn in degrees;
// false for a type without animation.
bool GetGiroHumano(int32_t tipo, int32_t& derecha, int32_t& izquierda, int32_t& grados);

// The animal's animations: a GIRO type (nominal turn 22 degrees), an AVANCE type with its step
// per cycle, a QUIETO type; -1 for none.
int32_t GetAnimacionGiroAnimal(int32_t tipo);
int32_t GetAnimacionAvanceAnimal(int32_t tipo, float* paso = nullptr);
int32_t GetAnimacionQuietoAnimal(int32_t tipo);
