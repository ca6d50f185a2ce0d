// The music facade: the entry through which menus, briefings and the game play music and other
// long sounds. Every operation forwards to the streamed sound manager (the program's one, through
// its global), choosing the loop flag for the caller; nothing depends on the facade having been
// initialised. The menus play "M_Menu" (and "M_Credit" for the credits), the end of a mission
// "M_Exito" or "M_Fraca".
#pragma once

#include <cstdint>

class GELienzo;

class GestorMusica {
public:
    GestorMusica() = default;
    ~GestorMusica() { Libera(); }

    int32_t Inicializa();  // always 0
    void Libera();
    bool IsInicializado() const { return inicializado; }

    // Plays a file once; the handle or 0.
    uint32_t Reproduce(const char* nombre, float volumen, uint32_t inicio);
    void Pausa(uint32_t manejador);
    void Reanuda(uint32_t manejador);
    void SetVolumen(uint32_t manejador, float volumen);
    bool IsActivo(uint32_t manejador);
    // Bytes read so far; -1 when not playing.
    int32_t GetPosicion(uint32_t manejador);
    void ParaTodo();
    void VaciaTodo();
    // The per-frame refill of the streamed sounds.
    void Actualiza();
    // Draws the streamed manager's table from y; the next free y.
    int32_t PintaEstado(GELienzo& lienzo, int32_t y);

private:
    bool inicializado = false;
};

// Plays a file looped (music); the handle or 0.
uint32_t ReproduceMusica(const char* nombre, float volumen, uint32_t inicio);
// Plays a file once through the music path (the rolling demo's sounds); the handle or 0.
uint32_t ReproduceSonidoMusica(const char* nombre, float volumen);
// Stops the sound of a handle.
void PararSonidoMusica(uint32_t manejador);

// The program's one music facade (created by start-up; may be absent).
extern GestorMusica* g_GestorMusica;
