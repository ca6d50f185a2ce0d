// The animation player of one instance of a model: which animation runs, where in it the instance
// is, what follows when it ends, and how two animations are mixed (a fixed weight) or cross-faded
// (the old one holds or keeps running in the second cursor while the new one starts). Time is in
// frames, as a float. Many players share one loaded model.
//
// A cross-fade is driven by the player's owner: each tick it advances B when `IsAvanzaB`, counts
// the fade steps, sets the blend weight, and ends the fade with `TerminaFundido`.
#pragma once

#include "EngineGrafico/Animacion/GECursorAnimacion.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <cstdint>

class GEControlModelo;
class GEMalla;

// What the mesh part of a graphic object reads to draw an instance: the mesh and its pose input.
struct GEModeloAnimado {
    GEMalla* malla = nullptr;
    const GEParametrosMalla* pose = nullptr;
};

class GEAnimacion3d {
public:
    static constexpr uint32_t kFundido = 1;  // modo: cross-fade
    static constexpr uint32_t kMezcla = 2;  // modo: mix

    // Binds to loaded data (unbinding first), both cursors on animation 0 at time 0 going forwards,
    // modes and fade off, the pose input cleared. The data's mesh.
    GEMalla* SetDatos(GEDatosAnimacion3d* datos);
    void Desvincula();

    // Cursor A to animation i at `inicio`, or with -1 at the first frame forwards (the last frame
    // backwards); both modes off. 1 when i is out of range.
    int32_t SetAnimacion(int32_t i, float inicio, bool adelante);
    // The same by name; an unknown name selects the first animation.
    int32_t SetAnimacionPorNombre(const char* nombre, float inicio, bool adelante);
    // Mix mode: i and j together with the weight of i. 1 (both modes off) when either is -1.
    int32_t SetAnimacionesMezcla(int32_t i, int32_t j, float peso, float inicio, bool adelante);
    int32_t SetAnimacionesMezclaTiempo(int32_t i, int32_t j, float peso, float inicioA, float inicioB, bool adelante);
    // Starts animation a. With a duration, cross-fades from the current animation: fase 0 the old
    // one keeps running, 1 it holds, 2 it keeps running and the new one starts at the same phase.
    // 1 when a is -1.
    int32_t ArrancaTramo(int32_t a, int32_t duracion, int32_t fase, float inicio, bool adelante);

    // A's time to t, normalised; B normalised where it stands (and the mix weight restored).
    void Avanza(float t);
    // Both cursors to a fraction of their animation.
    void SetTiempoNormalizado(float x);
    float GetFraccion() const;
    // One frame on in each running cursor's direction, without normalising: a cursor that steps
    // past its animation's end (above the last frame forwards, below 0 backwards) comes back in
    // by the animation's length, so that it stands one frame beyond the end at most.
    void PasaFrame();
    // Whether cursor A stands on its animation's last frame (forwards) or on frame 0 (backwards);
    // true as well without data or animation.
    bool IsEnFinal() const;
    // Whether cursor A stands beyond its animation's frames (past the last one forwards, before 0
    // backwards), as `PasaFrame` leaves it at the end of a run.
    bool IsFueraDeFinal() const;
    int32_t GetAnimacionActual();
    int32_t GetAnimacionSiguiente();

    // Poses the model in animation a at `tiempo` into `destino` without touching the cursors.
    bool CalculaPoseAnimacion(int32_t a, float tiempo, uint32_t bucles, const uint32_t mascara[2], GEPoseMalla& destino,
                              GEControlModelo* controlador, float periodo);

    // The owner's side of a cross-fade.
    void SetTiempoB(float t);
    void SetPasosFundido(int32_t pasos) { pasosFundido = pasos; }
    void SetPeso(float peso) { pose.peso = peso; }
    void TerminaFundido();

    bool IsVinculado() const { return vinculado != 0; }
    uint32_t GetModo() const { return modo; }
    const GECursorAnimacion& GetCursorA() const { return cursorA; }
    const GECursorAnimacion& GetCursorB() const { return cursorB; }
    int32_t GetDuracionFundido() const { return duracionFundido; }
    int32_t GetPasosFundido() const { return pasosFundido; }
    bool IsAvanzaB() const { return avanzaB != 0; }
    bool IsSincronizaFase() const { return sincronizaFase != 0; }
    float GetPesoMezcla() const { return pesoMezcla; }
    GEParametrosMalla& GetPose() { return pose; }
    const GEParametrosMalla& GetPose() const { return pose; }
    GEModeloAnimado GetModelo() { return {malla, &pose}; }

private:
    // Cursor at animation i; -1 start: frame 0 forwards, the last frame backwards. Normalised.
    void ColocaCursor(GECursorAnimacion& cursor, int32_t i, float inicio, bool adelante);
    void RefrescaA();
    void RefrescaB();

    uint32_t modo = 0;
    GECursorAnimacion cursorA, cursorB;
    GEDatosAnimacion3d* datos = nullptr;
    float pesoMezcla = 0.0f;
    int32_t duracionFundido = 0;
    int32_t pasosFundido = 0;
    GEMalla* malla = nullptr;
    GEParametrosMalla pose;
    uint8_t sincronizaFase = 0;
    uint8_t avanzaB = 0;
    uint8_t vinculado = 0;
};
