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

bool EsToggle(int32_t tecla) { return tecla == vk::CAPITAL || tecla == vk::NUMLOCK || tecla == vk::SCROLL; }
}  // namespace

EstadoEntrada& Entrada()
{
    static EstadoEntrada entrada;
    return entrada;
}

void EstadoEntrada::Encola(const EventoPlataforma& evento)
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    if (cola_.size() >= kMaximoCola) cola_.pop_front();
    cola_.push_back(evento);
}

bool EstadoEntrada::Saca(EventoPlataforma& evento)
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    if (cola_.empty()) return false;
    evento = cola_.front();
    cola_.pop_front();
    Aplica(evento);
    return true;
}

bool EstadoEntrada::Vacia() const
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    return cola_.empty();
}

void EstadoEntrada::Limpia(bool olvidaEstado)
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    cola_.clear();
    if (olvidaEstado) {
        std::fill(std::begin(abajo_), std::end(abajo_), false);
        std::fill(std::begin(activada_), std::end(activada_), false);
        dx_ = dy_ = dz_ = 0;
    }
}

void EstadoEntrada::Aplica(const EventoPlataforma& e)
{
    switch (e.tipo) {
    case TipoEvento::TeclaPulsada:
        if (!e.repeticion && EsToggle(e.tecla) && e.tecla >= 0 && e.tecla < 256)
            activada_[e.tecla] = !activada_[e.tecla];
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
            std::fill(std::begin(abajo_), std::end(abajo_), false);
        }
        break;
    default: break;
    }
}

void EstadoEntrada::Marca(int32_t tecla, bool abajo)
{
    if (tecla <= 0 || tecla >= 256) return;
    abajo_[tecla] = abajo;
    // The generic key is down while either side is; without a side both sides follow it.
    auto lados = [&](int32_t generica, int32_t izquierda, int32_t derecha) {
        if (tecla == izquierda || tecla == derecha) {
            abajo_[generica] = abajo_[izquierda] || abajo_[derecha];
        } else if (tecla == generica && !abajo) {
            abajo_[izquierda] = abajo_[derecha] = false;
        }
    };
    lados(vk::SHIFT, vk::LSHIFT, vk::RSHIFT);
    lados(vk::CONTROL, vk::LCONTROL, vk::RCONTROL);
    lados(vk::MENU, vk::LMENU, vk::RMENU);
}

bool EstadoEntrada::Abajo(int32_t tecla) const
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    return tecla > 0 && tecla < 256 && abajo_[tecla];
}

bool EstadoEntrada::Activada(int32_t tecla) const
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    return tecla > 0 && tecla < 256 && activada_[tecla];
}

void EstadoEntrada::PonTecla(int32_t tecla, bool abajo)
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    Marca(tecla, abajo);
}

void EstadoEntrada::PonActivada(int32_t tecla, bool activada)
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    if (tecla > 0 && tecla < 256) activada_[tecla] = activada;
}

void EstadoEntrada::SueltaTodo()
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    std::fill(std::begin(abajo_), std::end(abajo_), false);
}

void EstadoEntrada::SumaMovimiento(int32_t dx, int32_t dy, int32_t dz)
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    // Clamped so that motion nobody reads cannot overflow the sums.
    constexpr int64_t kTope = int64_t{1} << 40;
    dx_ = std::clamp<int64_t>(dx_ + dx, -kTope, kTope);
    dy_ = std::clamp<int64_t>(dy_ + dy, -kTope, kTope);
    dz_ = std::clamp<int64_t>(dz_ + dz, -kTope, kTope);
}

void EstadoEntrada::TomaMovimiento(int32_t& dx, int32_t& dy)
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    dx = Satura(dx_);
    dy = Satura(dy_);
    dx_ = dy_ = 0;
}

void EstadoEntrada::TomaRueda(int32_t& dz)
{
    std::lock_guard<std::mutex> guarda(cerrojo_);
    dz = Satura(dz_);
    dz_ = 0;
}

}  // namespace plataforma
