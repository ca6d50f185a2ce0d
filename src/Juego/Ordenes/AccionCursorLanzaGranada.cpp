#include "Juego/Ordenes/AccionCursorLanzaGranada.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t CURSOR_PASO = 54;
constexpr int32_t CURSOR_TRAMPA = 160;
constexpr int32_t CURSOR_PUNTO = 52;
constexpr int32_t CURSOR_IMPOSIBLE = 53;
}  // namespace

int32_t AccionCursorLanzaGranada::InicializaFila(const int32_t*) { return AccionCursor::Inicializa(); }

bool AccionCursorLanzaGranada::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr) return false;
    switch (bicho->GetTipoCompor()) {
    case TIPO_CURSOR_VENTANA:
    case TIPO_CURSOR_ESCALA:
    case TIPO_CURSOR_ACCESO_ESCALA: return true;
    case TIPO_CURSOR_PUERTA: return !IsPuertaCerradaConLlave(bicho);
    case TIPO_CURSOR_TRAMPA_CABLE: {
        // An unloaded trap that nobody, or the character itself, is loading.
        Bicho* explosivo = nullptr;
        Bicho* cargador = nullptr;
        return GetServiciosAccionesCursor().GetEstadoTrampaCable(bicho, explosivo, cargador) && explosivo == nullptr &&
               (cargador == nullptr || cargador == seleccionado);
    }
    default: return false;
    }
}

bool AccionCursorLanzaGranada::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

int32_t AccionCursorLanzaGranada::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    const bool valido = IsValidoSobreBicho(punto.BichoCursor, seleccionado);
    const bool lanza = PuedeLanzarObjeto(OBJ_GRANADA, punto, seleccionado);
    if (valido && lanza) return CURSOR_PASO;
    if (valido && punto.BichoCursor->GetTipoCompor() == TIPO_CURSOR_TRAMPA_CABLE) return CURSOR_TRAMPA;
    return lanza ? CURSOR_PUNTO : CURSOR_IMPOSIBLE;
}

void AccionCursorLanzaGranada::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        switch (GetCursor(punto, seleccionado)) {
        case CURSOR_PUNTO: PonOrdenPunto(orden, V_LANZA_GRANADA, punto); break;
        case CURSOR_PASO: PonOrdenBicho(orden, V_LANZA_GRANADA_POR_TRANSFER, punto.BichoCursor); break;
        case CURSOR_TRAMPA: {
            ObjetosPortados* portados = seleccionado != nullptr ? seleccionado->GetObjetosPortados() : nullptr;
            orden.SetTipo(V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE);
            if (ParametrosTrampa* p = orden.Get<ParametrosTrampa>()) {
                p->objeto = portados != nullptr ? portados->BuscaPorTipo(OBJ_GRANADA, nullptr) : nullptr;
                p->objetivo = punto.BichoCursor;
                p->pos = GetPosMundo(punto);
            }
            break;
        }
        default: break;
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorLanzaGranada::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}
