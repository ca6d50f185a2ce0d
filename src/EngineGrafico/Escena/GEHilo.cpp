#include "EngineGrafico/Escena/GEHilo.h"

#include <system_error>

GEHilo::~GEHilo() { GEHilo::Termina(); }

bool GEHilo::Crea(bool suspender, int32_t prioridad_)
{
    Termina();
    suspendido.store(suspender);
    pararPedido.store(false);
    prioridad = prioridad_;
    try {
        hilo = std::thread([this] { resultado = Cuerpo(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool GEHilo::Arranca(void* tarea_, bool sigueSuspendido, int32_t prioridad_)
{
    if (!Crea(true, prioridad_)) return false;
    if (tarea_ == nullptr) {
        Termina();
        return false;
    }
    tarea = tarea_;
    if (!sigueSuspendido) Reanuda();
    return true;
}

int32_t GEHilo::Termina()
{
    if (!hilo.joinable()) return 0;
    pararPedido.store(true);
    Despierta();
    hilo.join();
    tarea = nullptr;
    return 1;
}

void GEHilo::Suspende()
{
    if (suspendido.load()) return;
    suspendido.store(true);
    Despierta();
}

void GEHilo::Reanuda()
{
    if (!suspendido.load()) return;
    suspendido.store(false);
    Despierta();
}

int32_t GEHilo::Cuerpo()
{
    std::unique_lock<std::mutex> bloqueo(mutexHilo);
    avisoHilo.wait(bloqueo, [this] { return pararPedido.load(); });
    return 1;
}

void GEHilo::Despierta()
{
    std::lock_guard<std::mutex> bloqueo(mutexHilo);
    avisoHilo.notify_all();
}
