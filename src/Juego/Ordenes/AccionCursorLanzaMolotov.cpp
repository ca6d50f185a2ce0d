#include "Juego/Ordenes/AccionCursorLanzaMolotov.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"

namespace {
constexpr int32_t CURSOR_PASO = 128;
constexpr int32_t CURSOR_PUNTO = 126;
constexpr int32_t CURSOR_IMPOSIBLE = 127;
}  // namespace

int32_t AccionCursorLanzaMolotov::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorLanzaMolotov::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    if (bicho == nullptr) return false;
    switch (bicho->GetTipoCompor()) {
    case TIPO_CURSOR_VENTANA:
    case TIPO_CURSOR_ESCALA:
    case TIPO_CURSOR_ACCESO_ESCALA: return true;
    case TIPO_CURSOR_PUERTA: return !IsPuertaCerradaConLlave(bicho);
    default: return false;
    }
}

int32_t AccionCursorLanzaMolotov::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!PuedeLanzarObjeto(OBJ_MOLOTOV, punto, seleccionado)) return CURSOR_IMPOSIBLE;
    return IsValidoSobreBicho(punto.BichoCursor, seleccionado) ? CURSOR_PASO : CURSOR_PUNTO;
}

void AccionCursorLanzaMolotov::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        switch (GetCursor(evento.punto, seleccionado)) {
        case CURSOR_PUNTO: PonOrdenPunto(orden, V_LANZA_MOLOTOV, evento.punto); break;
        case CURSOR_PASO: PonOrdenBicho(orden, V_LANZA_MOLOTOV_POR_TRANSFER, evento.punto.BichoCursor); break;
        default: break;
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorLanzaMolotov::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}
