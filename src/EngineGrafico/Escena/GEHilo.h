// A worker thread serving one task object. Stopping is cooperative: `Termina` asks the body to
// end, wakes it and waits for it, so a thread never dies holding a lock or halfway through a
// read. Suspension is cooperative too: a body that honours it checks `IsSuspendido` between
// pieces of work and waits while it is set.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class GEHilo {
public:
    GEHilo() = default;
    virtual ~GEHilo();
    GEHilo(const GEHilo&) = delete;
    GEHilo& operator=(const GEHilo&) = delete;

    // Ends any thread the object still runs, then starts one (held at its first wait when
    // `suspendido`). The priority is recorded: threads run at the system's normal priority here.
    // Whether a thread exists.
    bool Crea(bool suspendido, int32_t prioridad);
    // Crea suspended; with a task stores it and resumes unless asked to stay suspended; a null
    // task ends the thread instead. Whether a thread exists.
    bool Arranca(void* tarea, bool sigueSuspendido, int32_t prioridad);
    // Asks the body to end and waits for it. 1 when a thread ended, 0 when there was none.
    virtual int32_t Termina();
    void Suspende();
    void Reanuda();
    void SetPrioridad(int32_t valor) { prioridad = valor; }

    bool IsActivo() const { return hilo.joinable(); }
    bool IsSuspendido() const { return suspendido.load(); }
    bool IsParadaPedida() const { return pararPedido.load(); }
    void* GetTarea() const { return tarea; }
    int32_t GetPrioridad() const { return prioridad; }
    int32_t GetResultado() const { return resultado; }

protected:
    // The thread body. The base one sleeps until it is asked to end; 1.
    virtual int32_t Cuerpo();
    // Wakes a body waiting for work, so that it sees a stop or a resume.
    virtual void Despierta();

    std::mutex mutexHilo;
    std::condition_variable avisoHilo;

private:
    std::thread hilo;
    std::atomic<bool> suspendido{false};
    std::atomic<bool> pararPedido{false};
    void* tarea = nullptr;
    int32_t prioridad = 0;
    int32_t resultado = 0;
};
