// Who owns each of the ten player characters in a network game, and the two questions the whole
// program asks: whether a network game is on, and whether a named character is the local player's.
#pragma once

#include <cstdint>

#include "net/MensajeRed.h"

class ConexionRed;

// The player characters in the order of the owner table.
extern const char* const NombresPersonajesRed[kNumPersonajesRed];

// The index of the character of that name, ignoring case; -1 when none.
int32_t GetIndiceComando(const char* nombre);

class DuenosPersonajes {
public:
    // Every flag clear, local side -1, every owner -1.
    int32_t Inicializa();
    // Leaves the network game: the network-game, ownership and versus flags clear; owners and local
    // side stay.
    void Limpia();

    // The connection whose local player id this object compares with.
    void SetConexion(const ConexionRed* conexionNueva) { conexion = conexionNueva; }

    bool IsComandoLocal(const char* nombre) const;
    int32_t SetJugadorDeComando(const char* nombre, int32_t jugador);
    int32_t GetJugadorDeComando(const char* nombre) const;
    // The owner of the character of that index, -1 for nobody or an index out of range.
    int32_t GetJugador(int32_t indice) const;
    int32_t GetJugadorLocal() const;
    bool IsAnfitrionOLocal() const;
    // Whether the local player may act now: false only in an ownership game in which the local
    // player owns no character.
    bool IsControlLocalPermitido() const;

    // Filled when a game starts from a lobby: ownership on, the local side and the owners of the
    // last owner table (null: none), the versus flags.
    void Empieza(int32_t ladoLocal, const int32_t* duenosNuevos, bool versus1, bool versus2);
    void SetPartidaRed(bool activa) { partidaRed = activa; }
    bool IsPartidaRed() const { return partidaRed; }
    bool IsPropiedad() const { return propiedad; }
    int32_t GetLadoLocal() const { return ladoLocal; }
    bool IsVersus() const { return versus != 0; }
    bool IsVersus2() const { return versus2 != 0; }

private:
    bool inicializado = false;
    bool partidaRed = false;
    bool propiedad = false;
    int32_t ladoLocal = -1;
    uint8_t versus = 0;
    int32_t duenos[kNumPersonajesRed] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    uint8_t versus2 = 0;
    const ConexionRed* conexion = nullptr;
};
