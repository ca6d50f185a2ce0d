// The small motions a viewer's camera runs frame by frame: the glide to a point of the projection
// plane or the follow of a bicho (`MovimientoVisorPosicion`), the zoom animations towards a larger
// (`ZoomVisorAumenta`) or smaller (`ZoomVisorReduce`) zoom, and the turn animation
// (`GiroVisor`). The viewer decides when each starts, steps it once per frame and deletes it when
// its step reports it finished.
#pragma once

#include <cstdint>

#include "Juego/Vistas/V_Visor.h"
#include "base/EnlaceLista.h"

class Bicho;
class FlujoGrabaCarga;

class MovimientoVisorPosicion : public CaraMovimientoVisor {
public:
    MovimientoVisorPosicion() = default;
    ~MovimientoVisorPosicion() override { Libera(); }

    // A glide to (x, y) of the projection plane.
    void IniciaPunto(V_Visor* visor, float x, float y, float aceleracion, float maxima);
    // A follow of the bicho, aimed at where it is drawn now.
    void IniciaBicho(V_Visor* visor, Bicho* bicho, float aceleracion, float maxima);
    void Libera();
    // The viewer switched scenario: the follow waits 10 frames with no speed.
    void EsperaCambioEscenario();
    // One step towards the current target; true when it reached it.
    bool Paso();
    // The followed bicho's position, 25 units higher when it has a collision volume.
    static void GetPosicionSeguida(const Bicho& bicho, float salida[3]);

    bool IsSeguimiento() const override { return enlace.IsEnlazado(); }
    Bicho* GetBicho() const override;
    void SetDestino(const float punto[2]) override;
    bool Actualiza() override;
    void Reanuda() override { velocidad = 0.0f; }
    int32_t Graba(FlujoGrabaCarga* flujo) override { return GrabaCarga(1, flujo, visor); }
    // Saves (1) or loads (0) the motion; a load takes the viewer and clears everything first.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, V_Visor* visorCarga);

    uint8_t Activo = 0;
    float Destino[2] = {};
    int32_t Espera = 0;
    float Aceleracion = 0.0f;
    float Maxima = 0.0f;
    float velocidad = 0.0f;

private:
    V_Visor* visor = nullptr;
    EnlaceLista enlace;
};

// A zoom animation: the zoom is multiplied (`Aumenta`) or divided by the factor once per frame
// for the given steps and then takes the target; in until-target mode it goes on until it passes
// the target. While input is recorded or played back the steps run freely and the motion settles
// for 6 frames (the zoom-in after its steps, the zoom-out after its first one) so that a
// recording's frames do not depend on when the camera may move; otherwise each step waits until
// the viewer lets its camera move (the viewer's movement restriction, set by the motion).
class ZoomVisor : public CaraAnimacionVisor {
public:
    static constexpr int32_t FRAMES_ASIENTO = 6;

    ZoomVisor(bool aumenta) : aumenta(aumenta) {}
    void Inicia(V_Visor* visor, float desde, float hasta, float factor, int32_t pasos, int32_t tipo);
    void IniciaHastaObjetivo(V_Visor* visor, float desde, float hasta, float factor, int32_t tipo);
    bool Actualiza() override;
    float GetZoomFinal() const override { return Objetivo; }
    int32_t GetTipo() const override { return Tipo; }

    uint8_t Activo = 0;
    int32_t Tipo = 0;
    int32_t Pasos = 0;
    float Zoom = 1.0f;
    float Objetivo = 1.0f;
    float Factor = 1.0f;
    int32_t cuentaAsiento = 0;
    uint8_t empezado = 0;  // the zoom-out's first step while recording or playing
    uint8_t asentando = 0;
    uint8_t HastaObjetivo = 0;

private:
    bool PasoGrabando();
    bool PasoLibre();
    // One step of the factor: multiplied or divided.
    float Aplica(float zoom) const { return aumenta ? zoom * Factor : zoom / Factor; }
    bool Termina(float zoom);

    bool aumenta;
    V_Visor* visor = nullptr;
};

class ZoomVisorAumenta : public ZoomVisor {
public:
    ZoomVisorAumenta() : ZoomVisor(true) {}
};

class ZoomVisorReduce : public ZoomVisor {
public:
    ZoomVisorReduce() : ZoomVisor(false) {}
};

// The turn animation: rotation and tilt move towards their targets at a speed that grows by the
// acceleration up to the maximum (degrees per frame), the short way round.
class GiroVisor : public CaraAnimacionVisor {
public:
    // The default camera points of a scenario without any: four quarters at a tilt of 40.
    static constexpr int32_t NUM_PUNTOS_DEFECTO = 4;

    // A turn to the camera point nearest the view (`BuscaPuntoCercano`).
    void Inicia(V_Visor* visor, float aceleracion, float maxima);
    void IniciaHacia(V_Visor* visor, float aceleracion, float maxima, int32_t giro, int32_t inclinacion);
    // Rotation 0, tilt 40 degrees, no viewer, no speed, nothing done.
    void Resetea();
    void Libera() { Activo = 0; }
    bool Actualiza() override;
    // Saves (1) or loads (0) the turn: the active byte, then while active the target rotation, the
    // two done bytes and two padding bytes, the target tilt, acceleration, maximum and speed (25
    // bytes in all). A load takes the viewer and clears everything first; 0 on success.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, V_Visor* visorCarga);
    // The camera point (degrees) nearest the rotation and tilt (binary): the first of the smallest
    // summed difference below 720 degrees; a view exactly on a point turns to the next one
    // (wrapping). No points (or none given) means the four default ones. Its angles, binary.
    static void BuscaPuntoCercano(const CamaraEscenario* puntos, int32_t cuenta, int32_t giro, int32_t inclinacion,
                                  int32_t& giroObjetivo, int32_t& inclinacionObjetivo);

    uint8_t Activo = 0;
    int32_t GiroObjetivo = 0;
    uint8_t GiroHecho = 0;
    uint8_t InclinacionHecha = 0;
    int32_t InclinacionObjetivo = 0;
    float Aceleracion = 0.0f;
    float Maxima = 0.0f;
    float Velocidad = 0.0f;

private:
    V_Visor* visor = nullptr;
};
