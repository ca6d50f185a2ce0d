#include "platform/Senales.h"

#include <signal.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "platform/Plataforma.h"

namespace plataforma {

namespace {

std::atomic<bool> g_salida{false};
std::atomic<bool> g_cierreEntregado{false};
std::atomic<int32_t> g_activaciones{0};
int32_t g_activacionesVistas = 0;  // main thread only

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int32_t>::is_always_lock_free,
              "signal handlers may only touch lock-free atomics");

struct sigaction g_previaInt, g_previaTerm;
bool g_instaladas = false;
bool g_activacionInstalada = false;

extern "C" void AlRecibirSalida(int) { g_salida.store(true); }
extern "C" void AlRecibirActivacion(int) { g_activaciones.fetch_add(1); }

void Instala(int senal, void (*manejador)(int), struct sigaction* previa)
{
    struct sigaction accion;
    std::memset(&accion, 0, sizeof accion);
    accion.sa_handler = manejador;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    sigaction(senal, &accion, previa);
}

}  // namespace

void InstalaSenalesSalida()
{
    if (g_instaladas) return;
    Instala(SIGINT, AlRecibirSalida, &g_previaInt);
    Instala(SIGTERM, AlRecibirSalida, &g_previaTerm);
    g_instaladas = true;
}

void RestauraSenalesSalida()
{
    if (!g_instaladas) return;
    sigaction(SIGINT, &g_previaInt, nullptr);
    sigaction(SIGTERM, &g_previaTerm, nullptr);
    g_instaladas = false;
}

void InstalaSenalActivacion()
{
    if (g_activacionInstalada) return;
    Instala(SIGUSR1, AlRecibirActivacion, nullptr);
    g_activacionInstalada = true;
}

bool SalidaPorSenal() { return g_salida.load(); }

bool TomaCierrePorSenal()
{
    if (!g_salida.load()) return false;
    return !g_cierreEntregado.exchange(true);
}

void OlvidaSenales()
{
    g_salida.store(false);
    g_cierreEntregado.store(false);
}

int32_t PeticionesActivacionRecibidas() { return g_activaciones.load(); }

bool TomaPeticionActivacion()
{
    const int32_t total = g_activaciones.load();
    if (total == g_activacionesVistas) return false;
    g_activacionesVistas = total;
    return true;
}

bool SalidaSolicitadaPorSenal() { return SalidaPorSenal(); }

namespace headless {
int32_t PeticionesActivacion() { return PeticionesActivacionRecibidas(); }
}  // namespace headless

}  // namespace plataforma
