#include "Juego/Ordenes/AccionCursorLanzaBombaGas.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t CURSOR_PASO = 198;
constexpr int32_t CURSOR_PUNTO = 196;
constexpr int32_t CURSOR_IMPOSIBLE = 197;
}  // namespace

int32_t AccionCursorLanzaBombaGas::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorLanzaBombaGas::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr) return false;
    switch (bicho->GetTipoCompor()) {
    case TIPO_CURSOR_VENTANA:
    case TIPO_CURSOR_ESCALA:
    case TIPO_CURSOR_ACCESO_ESCALA: return true;
    case TIPO_CURSOR_PUERTA: return GetDatosPuertaDe(bicho) != nullptr && !IsPuertaCerradaConLlave(bicho);
    case TIPO_CURSOR_TRAMPA_CABLE: {
        Bicho* explosivo = nullptr;
        Bicho* cargador = nullptr;
        return GetServiciosAccionesCursor().GetEstadoTrampaCable(bicho, explosivo, cargador) && explosivo == nullptr &&
               (cargador == nullptr || cargador == seleccionado);
    }
    default: return false;
    }
}

int32_t AccionCursorLanzaBombaGas::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!PuedeLanzarObjeto(OBJ_BOMBA_GAS, punto, seleccionado, true)) return CURSOR_IMPOSIBLE;
    return IsValidoSobreBicho(punto.BichoCursor, seleccionado) ? CURSOR_PASO : CURSOR_PUNTO;
}

void AccionCursorLanzaBombaGas::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        switch (GetCursor(punto, seleccionado)) {
        case CURSOR_PUNTO: PonOrdenPunto(orden, V_LANZA_BOMBA_GAS, punto); break;
        case CURSOR_PASO: PonOrdenBicho(orden, V_LANZA_BOMBA_GAS_POR_TRANSFER, punto.BichoCursor); break;
        default: break;
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorLanzaBombaGas::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}
