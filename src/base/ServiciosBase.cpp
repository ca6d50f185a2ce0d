#include "base/ServiciosBase.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/CPoolMemoria.h"
#include "platform/Plataforma.h"

namespace {
struct EstadoServicios {
    bool iniciados = false;
    float msPorCuenta = 0.0f;
    float msPorTick = 0.0f, ticksPorMs = 0.0f;
    float acumMsPorTick = 0.0f, acumTicksPorMs = 0.0f;
    int32_t contador1 = 0, contador2 = 0;
    EstadisticasMemoria memoria{};
};
EstadoServicios g_Servicios;

// Reads of an unmoving counter after which a busy wait gives up.
constexpr int64_t LECTURAS_RELOJ_PARADO = int64_t{1} << 24;
}  // namespace

int IniciaServiciosBase()
{
    const uint32_t frecuencia = static_cast<uint32_t>(plataforma::FrecuenciaContador());
    g_Servicios.msPorCuenta = frecuencia ? 1000.0f / static_cast<float>(frecuencia) : 0.0f;
    g_Servicios.iniciados = true;
    InicializaPools();  // its result is not used: a pool that failed simply hands out nothing
    return 0;
}

void TerminaServiciosBase()
{
    if (!g_Servicios.iniciados) return;
    LiberaPools();
    for (const CPoolMemoria* p : {&g_PoolNodosLista, &g_PoolEventosMundo, &g_PoolReservado1, &g_PoolMotorPeatones,
                                  &g_PoolEventosRuido, &g_PoolReservado2, &g_PoolReservado3})
        InformePool(*p);
    g_Servicios.iniciados = false;
}

bool IsServiciosBaseIniciados() { return g_Servicios.iniciados; }
float GetMsPorCuenta() { return g_Servicios.msPorCuenta; }
float GetMsPorTick() { return g_Servicios.msPorTick; }
float GetTicksPorMs() { return g_Servicios.ticksPorMs; }

void CierraFotogramaServiciosBase()
{
    g_Servicios.msPorTick = g_Servicios.acumMsPorTick;
    g_Servicios.ticksPorMs = g_Servicios.acumTicksPorMs;
    g_Servicios.acumMsPorTick = g_Servicios.acumTicksPorMs = 0.0f;
    g_Servicios.contador1 = g_Servicios.contador2 = 0;
}

const EstadisticasMemoria& GetEstadisticasMemoria() { return g_Servicios.memoria; }

bool GetFrecuenciaContador(int64_t& frecuencia)
{
    frecuencia = plataforma::FrecuenciaContador();
    return frecuencia > 0;
}

bool GetContador(int64_t& contador)
{
    contador = plataforma::Contador();
    return true;
}

namespace {
// Busy-waits until cumplida(counts elapsed, frequency) says the time is up, or until the counter
// has stopped moving (a stopped clock must not hang the caller).
template <class Cumplida>
void EsperaActiva(Cumplida cumplida)
{
    const int64_t frecuencia = plataforma::FrecuenciaContador();
    if (frecuencia <= 0) return;
    const int64_t inicio = plataforma::Contador();
    int64_t anterior = inicio, quietas = 0;
    for (;;) {
        const int64_t ahora = plataforma::Contador();
        if (cumplida(ahora - inicio, frecuencia)) return;
        quietas = ahora == anterior ? quietas + 1 : 0;
        if (quietas >= LECTURAS_RELOJ_PARADO) return;
        anterior = ahora;
    }
}
}  // namespace

void Espera(int32_t milisegundos)
{
    EsperaActiva(
        [milisegundos](int64_t cuentas, int64_t frecuencia) { return cuentas * 1000 / frecuencia >= milisegundos; });
}

void EsperaMs(float milisegundos)
{
    EsperaActiva([milisegundos](int64_t cuentas, int64_t frecuencia) {
        // The difference as a 32-bit count, as the frame pacing has always measured it.
        const uint32_t delta = static_cast<uint32_t>(cuentas);
        return static_cast<float>(delta) * 1000.0f / static_cast<float>(frecuencia) >= milisegundos;
    });
}

int16_t GetTeclaEstado(int32_t teclaVirtual)
{
    uint16_t estado = 0;
    if (plataforma::TeclaAbajo(teclaVirtual)) estado |= 0x8000;
    if (plataforma::TeclaActivada(teclaVirtual)) estado |= 0x0001;
    return static_cast<int16_t>(estado);
}

bool GetPosicionCursor(int32_t& x, int32_t& y)
{
    plataforma::PosicionCursor(x, y);
    return true;
}

bool SetPosicionCursor(int32_t x, int32_t y)
{
    plataforma::ColocaCursor(x, y);
    return true;
}

bool CopiaFichero(const char* origen, const char* destino, bool fallaSiExiste)
{
    if (!origen || !destino) return false;
    namespace fs = std::filesystem;
    const fs::path desde = plataforma::RutaLocal(origen);
    const fs::path hasta = plataforma::RutaLocal(destino);
    std::error_code error;
    if (!fs::is_regular_file(desde, error)) return false;
    if (fs::exists(hasta, error) && fallaSiExiste) return false;
    const auto opciones = fallaSiExiste ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(desde, hasta, opciones, error) && !error;
}

namespace {
char* FormateaTiempo(char* buffer, size_t tamano, const char* formato)
{
    if (!buffer || tamano == 0) return buffer;
    buffer[0] = '\0';
    const std::time_t ahora = std::time(nullptr);
    if (const std::tm* local = std::localtime(&ahora)) std::strftime(buffer, tamano, formato, local);
    return buffer;
}
}  // namespace

char* GetHora(char* buffer, size_t tamano) { return FormateaTiempo(buffer, tamano, "%H:%M:%S"); }
char* GetFecha(char* buffer, size_t tamano) { return FormateaTiempo(buffer, tamano, "%m/%d/%y"); }

void SalidaDepuracion(const char* texto)
{
    if (texto) plataforma::SalidaDepuracion(texto);
}
