#include "Main/Arranque/MensajeVentana.h"

namespace {

using plataforma::TipoEvento;

// Bit 30 of a key message's data: the key was already down.
constexpr int64_t kBitEstadoPrevio = int64_t{1} << 30;
// Bit 31: the key is being released.
constexpr int64_t kBitTransicion = int64_t{1} << 31;

uint32_t MensajeBoton(TipoEvento tipo, int32_t boton)
{
    // Buttons: 0 left, 1 right, 2 middle.
    static constexpr uint32_t kPulsado[3] = {wm::LBUTTONDOWN, wm::RBUTTONDOWN, wm::MBUTTONDOWN};
    static constexpr uint32_t kSoltado[3] = {wm::LBUTTONUP, wm::RBUTTONUP, wm::MBUTTONUP};
    static constexpr uint32_t kDoble[3] = {wm::LBUTTONDBLCLK, wm::RBUTTONDBLCLK, wm::MBUTTONDBLCLK};
    if (boton < 0 || boton > 2) return 0;
    switch (tipo) {
    case TipoEvento::BotonPulsado: return kPulsado[boton];
    case TipoEvento::BotonSoltado: return kSoltado[boton];
    default: return kDoble[boton];
    }
}

}  // namespace

bool TraduceEvento(const plataforma::EventoPlataforma& evento, MensajeVentana& mensaje)
{
    mensaje = MensajeVentana{};
    switch (evento.tipo) {
    case TipoEvento::TeclaPulsada:
        mensaje.mensaje = wm::KEYDOWN;
        mensaje.wParam = static_cast<uint32_t>(evento.tecla);
        mensaje.lParam = 1 | (evento.repeticion ? kBitEstadoPrevio : 0);
        return true;
    case TipoEvento::TeclaSoltada:
        // A release always has the previous-state and transition bits set.
        mensaje.mensaje = wm::KEYUP;
        mensaje.wParam = static_cast<uint32_t>(evento.tecla);
        mensaje.lParam = 1 | kBitEstadoPrevio | kBitTransicion;
        return true;
    case TipoEvento::Caracter:
        mensaje.mensaje = wm::CHAR;
        mensaje.wParam = static_cast<uint32_t>(evento.caracter);
        mensaje.lParam = 1 | (evento.repeticion ? kBitEstadoPrevio : 0);
        return true;
    case TipoEvento::BotonPulsado:
    case TipoEvento::BotonSoltado:
    case TipoEvento::DobleClic:
        mensaje.mensaje = MensajeBoton(evento.tipo, evento.boton);
        mensaje.lParam = EmpaquetaPosicion(evento.x, evento.y);
        return mensaje.mensaje != 0;
    case TipoEvento::Rueda:
        mensaje.mensaje = wm::MOUSEWHEEL;
        mensaje.wParam = static_cast<uint64_t>(static_cast<uint16_t>(evento.delta)) << 16;
        mensaje.lParam = EmpaquetaPosicion(evento.x, evento.y);
        return true;
    case TipoEvento::Activacion:
        mensaje.mensaje = wm::ACTIVATE;
        mensaje.wParam = evento.activa ? wm::WA_ACTIVE : wm::WA_INACTIVE;
        return true;
    case TipoEvento::Minimizada:
        mensaje.mensaje = wm::SIZE;
        mensaje.wParam = wm::SIZE_MINIMIZED;
        return true;
    case TipoEvento::Restaurada:
        mensaje.mensaje = wm::SIZE;
        mensaje.wParam = wm::SIZE_RESTORED;
        return true;
    case TipoEvento::Maximizada:
        mensaje.mensaje = wm::SIZE;
        mensaje.wParam = wm::SIZE_MAXIMIZED;
        return true;
    case TipoEvento::Cierre: mensaje.mensaje = wm::CLOSE; return true;
    case TipoEvento::Salida: mensaje.mensaje = wm::QUIT; return true;
    case TipoEvento::CapturaPerdida: mensaje.mensaje = wm::CAPTURECHANGED; return true;
    case TipoEvento::Ninguno: break;
    }
    return false;
}
