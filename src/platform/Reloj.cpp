#include "platform/Reloj.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/Plataforma.h"

namespace plataforma {

namespace {

constexpr int64_t kFrecuencia = 1'000'000'000;  // counts per second: nanoseconds

int64_t Real()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The counter is real time minus a shift; while manual it is a frozen value moved by hand.
// Switching between the two keeps the counter where it was, so it never runs backwards.
struct EstadoReloj {
    std::mutex cerrojo;
    bool manual = false;
    int64_t congelado = 0;
    int64_t desfase = 0;
    int64_t origenMs = 0;

    int64_t Ahora() const { return manual ? congelado : Real() - desfase; }
};

EstadoReloj& Reloj()
{
    static EstadoReloj reloj;
    return reloj;
}

}  // namespace

void PonOrigenMilisegundos()
{
    auto& r = Reloj();
    std::lock_guard<std::mutex> guarda(r.cerrojo);
    r.origenMs = r.Ahora();
}

int64_t Contador()
{
    auto& r = Reloj();
    std::lock_guard<std::mutex> guarda(r.cerrojo);
    return r.Ahora();
}

int64_t FrecuenciaContador() { return kFrecuencia; }

uint32_t Milisegundos()
{
    auto& r = Reloj();
    std::lock_guard<std::mutex> guarda(r.cerrojo);
    // Wraps after 49.7 days, as the multimedia timer does.
    return static_cast<uint32_t>((r.Ahora() - r.origenMs) / 1'000'000);
}

void Duerme(uint32_t milisegundos)
{
    {
        auto& r = Reloj();
        std::lock_guard<std::mutex> guarda(r.cerrojo);
        if (r.manual) {
            // A driven clock does not wait: the sleep is the time it moves on.
            r.congelado += static_cast<int64_t>(milisegundos) * 1'000'000;
            return;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milisegundos));
}

namespace headless {

void RelojManual(bool manual)
{
    auto& r = Reloj();
    std::lock_guard<std::mutex> guarda(r.cerrojo);
    if (manual == r.manual) return;
    if (manual) {
        r.congelado = r.Ahora();
        r.manual = true;
    } else {
        r.desfase = Real() - r.congelado;
        r.manual = false;
    }
}

void AvanzaReloj(int64_t microsegundos)
{
    if (microsegundos <= 0) return;  // the counter never runs backwards
    microsegundos = std::min<int64_t>(microsegundos, int64_t{1} << 40);  // no overflow
    auto& r = Reloj();
    std::lock_guard<std::mutex> guarda(r.cerrojo);
    if (r.manual)
        r.congelado += microsegundos * 1000;
    else
        r.desfase -= microsegundos * 1000;
}

}  // namespace headless

}  // namespace plataforma
