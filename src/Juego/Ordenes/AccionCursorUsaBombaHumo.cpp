#include "Juego/Ordenes/AccionCursorUsaBombaHumo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t CURSOR_VENTANA = 195;
constexpr int32_t CURSOR_PUNTO = 193;
constexpr int32_t CURSOR_NO_VALIDO = 194;
}  // namespace

int32_t AccionCursorUsaBombaHumo::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorUsaBombaHumo::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && bicho->GetTipoCompor() == TIPO_CURSOR_VENTANA &&
           GetServiciosAccionesCursor().IsVentanaBombaHumo(bicho);
}

int32_t AccionCursorUsaBombaHumo::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (IsValidoSobreBicho(punto.BichoCursor, seleccionado)) return CURSOR_VENTANA;
    return IsEnEscenaDe(punto, seleccionado) ? CURSOR_PUNTO : CURSOR_NO_VALIDO;
}

void AccionCursorUsaBombaHumo::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        if (IsValidoSobreBicho(punto.BichoCursor, seleccionado)) {
            PonOrdenBicho(orden, V_USA_BOMBA_HUMO_EN_VENTANA, punto.BichoCursor);
        } else if (IsEnEscenaDe(punto, seleccionado)) {
            PonOrdenPunto(orden, V_USA_BOMBA_HUMO, punto);
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorUsaBombaHumo::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}
