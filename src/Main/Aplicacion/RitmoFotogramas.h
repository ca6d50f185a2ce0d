// The state of the application object's frame: adaptive frame skip, the pacing of frames to the
// game's tick rate, the frame statistics and the performance test of the first run.
#pragma once

#include <cstdint>

// Adaptive frame skip, read by the developer overlay and by tests.
struct SaltoAdaptativo {
    bool activo = false;
    float razon = 0.0f;  // one frame in `razon` is not drawn while below the tick rate
    float siguienteSalto = 0.0f;
    int32_t fotogramas = 0;  // since the last recomputation
    float pintadasSostenibles = 0.0f;
    float razonMinima = 1.0416666f;
    float msPintadoActual = 0.0f, msPintadoMedio = 0.0f, msActualizaMedio = 0.0f;
    int32_t contadorRecalculo = 0;
    bool recalculado = false;
    float sumaEstadisticas = 0.0f;
    int32_t fotogramasEstadisticas = 0;
};

struct RitmoFotogramas {
    // Performance test states.
    enum EstadoPrueba : int32_t { PRUEBA_SIN_MEDIR = 0, PRUEBA_EN_CURSO = 1, PRUEBA_TERMINADA = 2, PRUEBA_HECHA = 3 };

    // How many frames a second fit, from the average update and draw times; one frame in `razon`
    // is skipped so that the updates keep the tick rate. The minimum ratio bounds how many frames
    // in a row may go undrawn.
    void RecalculaSalto(float ticksPorSegundo);
    // Whether frames may be skipped now; starting to, the skip begins at the tick rate.
    void DecideSalto(bool activo, float ticksPorSegundo);
    // The frame's duration, its statistics and the frame rate, at the counter's value `ahora`.
    void MideTiempos(int64_t ahora);
    // Counts one measured frame of the performance test; true, with the processor tier set and
    // the detail level in `nivel`, when the test has its frames.
    bool CuentaFotogramaPrueba(float transcurridoMs, int32_t& nivel);

    uint64_t duracionFotograma = 0;  // counter counts of the last frame
    int64_t contadorEstadisticas = 0;  // the counter at the last statistics
    float fps = 0.0f;
    float msPorCuenta = 0.0f;  // milliseconds per counter count
    int64_t contadorInicioFotograma = 0;  // where the pacing counts the frame from
    uint32_t tiempoVolcado = 0;  // running average of presenting a frame (kept by the main loop)
    bool fotogramaPintado = true;  // false in a turn whose drawing was skipped
    bool limiteFrecuencia = true;  // false with "NoLimitedFps"
    int32_t estadoPrueba = 0;  // the performance test's state (EstadoPrueba)
    int32_t tipoCpu = 0;  // processor tier: 0 unknown, 1 slow, 2 medium, 3 fast
    float sumaPrueba = 0.0f;  // milliseconds of the test's measured frames
    int32_t fotogramasPrueba = 0;
    SaltoAdaptativo salto;
};
