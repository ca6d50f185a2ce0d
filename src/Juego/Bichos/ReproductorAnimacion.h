// Plays one animation on its owner bicho and lets a behaviour wait for it: counts the frames
// down, tells whether the animation is at a frame or at a named time mark, and can emit a noise
// with its sound at the animation's event frame. Owned by value by the behaviours that play
// scenery, vehicle, animal and player actions; not saved by itself.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

enum EstadoReproductor : int32_t { REPRODUCTOR_EN_CURSO = 1, REPRODUCTOR_TERMINADO = 2, REPRODUCTOR_PARADO = 3 };

class ReproductorAnimacion {
public:
    ReproductorAnimacion() = default;

    int32_t Inicializa();
    void Reinicia();
    void Libera() { inicializado = 0; }
    void Desactiva() { inicializado = 0; }
    void Nada() {}
    int32_t SetDueno(Bicho* bicho)
    {
        dueno = bicho;
        return 0;
    }
    void QuitaDueno() { dueno = nullptr; }

    // Starts an animation: its frame count when the owner has it (state 1), else 2 (state 2).
    int32_t Lanza(int32_t animacion);
    // As `Lanza`, then the noise: emitted at once for an animation without displacement, else
    // kept pending until its event frame.
    int32_t LanzaConRuido(int32_t animacion, uint32_t ruido, float parametro);
    void PonRuido(uint32_t ruido, float parametro)
    {
        ruidoPendiente = ruido;
        parametroRuido = parametro;
    }
    // One frame: the frames left before the count went down; nothing unless playing.
    int32_t Actualiza();
    void Para();
    void EmiteRuidoPendiente();

    int32_t GetFrameJugado();
    int32_t GetNumFrames(int32_t animacion);
    int32_t GetFrameMarca(int32_t animacion, const char* marca);
    bool IsEnMarca(int32_t animacion, const char* marca);
    bool IsEnFrame(int32_t animacion, int32_t n);
    bool TieneAnimacion(int32_t animacion);
    bool TieneMarca(int32_t animacion, const char* marca);
    void GetDesplazamiento(int32_t animacion, Vector3D& desplazamiento);
    Vector3D GetPosAnclaje(int32_t animacion);
    int32_t GetAnclaje(int32_t animacion);
    void LanzaEfecto(int32_t animacion);
    void NotificaBicho(Bicho* otro);

    int32_t GetEstado() const { return estado; }

    // ---- Fields, in their order ----
    uint8_t inicializado = 0;
    Bicho* dueno = nullptr;
    int32_t animacion = -1;
    uint32_t ruidoPendiente = 0;  // four-character noise code; 0 none
    float parametroRuido = 1e8f;
    int32_t framesRestantes = -1;
    int32_t estado = REPRODUCTOR_TERMINADO;
};
