// The selection marks of the player characters in a game where players own characters, and the
// name of each player character's selection image.
#pragma once

#include <cstdint>

class Bicho;

// The owners of the player characters of a shared game, as the multiplayer side keeps them: the
// owner player of a character by its roster name, -1 for a name it does not know. Outside such a
// game nothing is handed over and nobody owns a character.
class DuenosPersonajesSeleccion {
public:
    virtual ~DuenosPersonajesSeleccion() = default;
    virtual int32_t GetJugadorDeComando(const char* nombre) const = 0;
    // The local player's id in a network game, 0 outside one.
    virtual int32_t GetJugadorLocal() const { return 0; }
    // Whether the local player may act now: false only in a game with owners where the local
    // player owns no character.
    virtual bool IsControlLocalPermitido() const { return true; }
    // A character changes hands: its new owner by its roster name (-1 nobody).
    virtual void SetJugadorDeComando(const char* nombre, int32_t jugador) = 0;
    // The local side the creatures' sides are compared with, and whether every character counts
    // as near the others (a versus game).
    virtual int32_t GetLadoLocal() const = 0;
    virtual bool IsTodosPersonajes() const = 0;
};
void PonDuenosPersonajesSeleccion(DuenosPersonajesSeleccion* duenos);
// The installed owners' answers, or those of a game without owners (0, allowed) when none is.
bool HayDuenosPersonajesSeleccion();
int32_t GetJugadorLocalSeleccion();
bool IsControlLocalPermitidoSeleccion();
// The installed owners' local side (0 when none are installed) and all-characters flag.
int32_t GetLadoLocalSeleccion();
bool IsTodosPersonajesSeleccion();

// The owner player of a player character by its roster identity; -1 outside a shared game or for
// a bicho not in the roster. Setting it does nothing for such a bicho or without owners.
int32_t GetJugadorDePersonaje(const Bicho* bicho);
void SetJugadorDePersonaje(const Bicho* bicho, int32_t jugador);

// Sets (or clears) the selection mark of every player character whose owner is the player; the
// characters not in the roster are skipped.
void MarcaSeleccionPersonaje(int32_t jugador);
void DesmarcaSeleccionPersonaje(int32_t jugador);

// The selection image name of a player character ("COMANDO_SELEC"...); null for any other bicho.
const char* GetNombreImagenSeleccion(const Bicho* bicho);
