#include "platform/EstadoEntrada.h"

#include <algorithm>
#include <limits>

namespace plataforma {

namespace {
// The queue is bounded so that a game that stops reading cannot grow it without end; the
// oldest events are the ones dropped.
constexpr size_t kMaximoCola = 4096;

int32_t Satura(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsToggle(int32_t tecla) { return tecla == vk::CAPITAL || tecla == vk::NUMLOCK || tecla == vk::SCROLL; }
}  // namespace

EstadoEntrada& Entrada()
{
    static EstadoEntrada entrada;
    return entrada;
}

void EstadoEntrada::Encola(const EventoPlataforma& evento)
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    if (cola.size() >= kMaximoCola) cola.pop_front();
    cola.push_back(evento);
}

bool EstadoEntrada::Saca(EventoPlataforma& evento)
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    if (cola.empty()) return false;
    evento = cola.front();
    cola.pop_front();
    Aplica(evento);
    return true;
}

bool EstadoEntrada::Vacia() const
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    return cola.empty();
}

void EstadoEntrada::Limpia(bool olvidaEstado)
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    cola.clear();
    if (olvidaEstado) {
        std::fill(std::begin(abajo), std::end(abajo), false);
        std::fill(std::begin(activada), std::end(activada), false);
        dx = dy = dz = 0;
    }
}

void EstadoEntrada::Aplica(const EventoPlataforma& e)
{
    switch (e.tipo) {
    case TipoEvento::TeclaPulsada:
        if (!e.repeticion && IsToggle(e.tecla) && e.tecla >= 0 && e.tecla < 256) activada[e.tecla] = !activada[e.tecla];
        Marca(e.teclaLado != 0 ? e.teclaLado : e.tecla, true);
        break;
    case TipoEvento::TeclaSoltada: Marca(e.teclaLado != 0 ? e.teclaLado : e.tecla, false); break;
    case TipoEvento::BotonPulsado:
    case TipoEvento::DobleClic:
    case TipoEvento::BotonSoltado: {
        static constexpr int32_t kBotones[3] = {vk::LBUTTON, vk::RBUTTON, vk::MBUTTON};
        if (e.boton >= 0 && e.boton < 3) Marca(kBotones[e.boton], e.tipo != TipoEvento::BotonSoltado);
        break;
    }
    case TipoEvento::Activacion:
        if (!e.activa) {
            // Keys released while another window has the keyboard are never seen.
            std::fill(std::begin(abajo), std::end(abajo), false);
        }
        break;
    default: break;
    }
}

void EstadoEntrada::Marca(int32_t tecla, bool pulsada)
{
    if (tecla <= 0 || tecla >= 256) return;
    abajo[tecla] = pulsada;
    // The generic key is down while either side is; without a side both sides follow it.
    auto lados = [&](int32_t generica, int32_t izquierda, int32_t derecha) {
        if (tecla == izquierda || tecla == derecha) {
            abajo[generica] = abajo[izquierda] || abajo[derecha];
        } else if (tecla == generica && !pulsada) {
            abajo[izquierda] = abajo[derecha] = false;
        }
    };
    lados(vk::SHIFT, vk::LSHIFT, vk::RSHIFT);
    lados(vk::CONTROL, vk::LCONTROL, vk::RCONTROL);
    lados(vk::MENU, vk::LMENU, vk::RMENU);
}

bool EstadoEntrada::Abajo(int32_t tecla) const
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    return tecla > 0 && tecla < 256 && abajo[tecla];
}

bool EstadoEntrada::Activada(int32_t tecla) const
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    return tecla > 0 && tecla < 256 && activada[tecla];
}

void EstadoEntrada::PonTecla(int32_t tecla, bool abajo)
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    Marca(tecla, abajo);
}

void EstadoEntrada::PonActivada(int32_t tecla, bool activa)
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    if (tecla > 0 && tecla < 256) activada[tecla] = activa;
}

void EstadoEntrada::SueltaTodo()
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    std::fill(std::begin(abajo), std::end(abajo), false);
}

void EstadoEntrada::SumaMovimiento(int32_t movX, int32_t movY, int32_t movZ)
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    // Clamped so that motion nobody reads cannot overflow the sums.
    constexpr int64_t kTope = int64_t{1} << 40;
    dx = std::clamp<int64_t>(dx + movX, -kTope, kTope);
    dy = std::clamp<int64_t>(dy + movY, -kTope, kTope);
    dz = std::clamp<int64_t>(dz + movZ, -kTope, kTope);
}

void EstadoEntrada::TomaMovimiento(int32_t& movX, int32_t& movY)
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    movX = Satura(dx);
    movY = Satura(dy);
    dx = dy = 0;
}

void EstadoEntrada::TomaRueda(int32_t& movZ)
{
    std::lock_guard<std::mutex> guarda(cerrojo);
    movZ = Satura(dz);
    dz = 0;
}

}  // namespace plataforma
