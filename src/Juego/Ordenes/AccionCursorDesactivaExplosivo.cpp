#include "Juego/Ordenes/AccionCursorDesactivaExplosivo.h"

#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"

namespace {
constexpr int32_t CURSOR_MINA = 112;
constexpr int32_t CURSOR_DETECTOR = 55;
}  // namespace

int32_t AccionCursorDesactivaExplosivo::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorDesactivaExplosivo::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return bicho != nullptr && MinaActivada(bicho);
}

int32_t AccionCursorDesactivaExplosivo::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return IsValidoSobreBicho(punto.BichoCursor, seleccionado) ? CURSOR_MINA : CURSOR_DETECTOR;
}

void AccionCursorDesactivaExplosivo::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (evento.tipo == RATON_CLIC) {
        // A click on any bicho defuses it, whether or not it shows the mine cursor.
        if (punto.BichoCursor != nullptr) {
            PonOrdenBicho(orden, V_DESACTIVA_EXPLOSIVO, punto.BichoCursor);
        } else {
            PonOrdenPunto(orden, V_VETE_A_PUNTO_DETECTANDO, punto);
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorDesactivaExplosivo::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}
