#include "Juego/Ordenes/AccionCursorCamina.h"

#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

int32_t AccionCursorCamina::InicializaFila(const int32_t*)
{
    cursorPorDefecto = 0;
    AccionCursor::Inicializa();
    cursorPorDefecto = 1;
    return 0;
}

bool AccionCursorCamina::IsValidoSobreBicho(Bicho*, Bicho*) { return false; }

bool AccionCursorCamina::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

int32_t AccionCursorCamina::GetCursor(const PuntoCursor&, Bicho*) { return 0; }

bool AccionCursorCamina::IsValidoSobreAliados() { return false; }

void AccionCursorCamina::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        const bool apostado = (GetEstadoVida(seleccionado) & VIDA_APOSTADO) != 0;
        orden.SetTipo(apostado ? V_DESAPOSTATE : V_DEJA_DE_IR);
    } else if (IsClic(evento, orden) && evento.punto.PoligonoSuelo != nullptr) {
        PonOrdenPunto(orden, V_VETE_A_PUNTO, evento.punto);
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorCamina::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) cursorPorDefecto = 0;
    return SerializaAccion(direccion, flujo, inicializada, cursorPorDefecto);
}
