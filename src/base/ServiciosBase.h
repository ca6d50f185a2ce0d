// The base services: started first and stopped last. They read the counter's frequency and set up
// the memory pools; beside them stand the timing functions (including the two busy waits of the
// frame pacing) and thin wrappers over the platform's key state, cursor, file copy and clock.
#pragma once

#include <cstddef>
#include <cstdint>

// Reads the counter frequency, sets up the pools. Returns 0.
int IniciaServiciosBase();
// Releases the pools when the services were started.
void TerminaServiciosBase();
bool IsServiciosBaseIniciados();
// Milliseconds per counter count (1000 / the frequency's low 32 bits).
float GetMsPorCuenta();

// The two per-frame timing figures, and the roll-over run at the end of every application
// update (each figure takes its accumulator, which is cleared with the two counters).
float GetMsPorTick();
float GetTicksPorMs();
void CierraFotogramaServiciosBase();

// Memory statistics for the developer overlay. The allocation functions keep none: all zero.
struct EstadisticasMemoria {
    uint32_t reservas, liberaciones, punterosSinLiberar, maxPunteros, memoriaEnUso, maxMemoria, bloquesLibres,
        bloquesLiberados;
};
const EstadisticasMemoria& GetEstadisticasMemoria();

bool GetFrecuenciaContador(int64_t& frecuencia);
bool GetContador(int64_t& contador);

// Busy waits on the counter, without yielding, so that frame pacing keeps sub-millisecond
// accuracy. If the counter stands still (a headless clock driven by hand) they give up instead
// of spinning forever.
void Espera(int32_t milisegundos);
void EsperaMs(float milisegundos);

// The key state in the form of GetKeyState: bit 0x8000 held, bit 0x0001 toggled on.
int16_t GetTeclaEstado(int32_t teclaVirtual);
// The cursor position in the window's picture coordinates; true when it could be read.
bool GetPosicionCursor(int32_t& x, int32_t& y);
// Moves the cursor to a point in the window's picture coordinates; true when asked.
bool SetPosicionCursor(int32_t x, int32_t y);
// Copies a file (data-style paths accepted); true on success. With `fallaSiExiste` an existing
// destination makes it fail.
bool CopiaFichero(const char* origen, const char* destino, bool fallaSiExiste);
// Local time "HH:MM:SS" and date "MM/DD/YY"; the buffer needs 9 bytes. Answer the buffer.
char* GetHora(char* buffer, size_t tamano);
char* GetFecha(char* buffer, size_t tamano);
// Text for the developer's eyes.
void SalidaDepuracion(const char* texto);
