#include "Juego/Ordenes/AccionCursorPonExplosivo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {
constexpr int32_t CURSOR_TRAMPA = 160;
// Item kinds of the two bombs.
constexpr int32_t OBJ_BOMBA_TIEMPO = 6;
constexpr int32_t OBJ_BOMBA_REMOTA = 7;

// By explosive (1 to 4): the carried item kind, the valid and invalid cursors and the order.
struct Explosivo {
    int32_t tipoObjeto, cursorValido, cursorNoValido, orden;
};
constexpr Explosivo EXPLOSIVOS[] = {
    {OBJ_BOMBA_REMOTA, 93, 94, V_PON_BOMBA_ACT_EN_POSICION},
    {OBJ_BOMBA_TIEMPO, 95, 96, V_PON_BOMBA_TIEMPO_EN_POSICION},
    {OBJ_MINA, 97, 98, V_PON_MINA_EN_POSICION},
    {OBJ_MINA_CONTRACARRO, 99, 100, V_PON_MINACONTRACARRO_EN_POSICION},
};

const Explosivo* GetExplosivo(int32_t tipoExplosivo)
{
    return tipoExplosivo >= 1 && tipoExplosivo <= 4 ? &EXPLOSIVOS[tipoExplosivo - 1] : nullptr;
}

bool IsTrampa(const Bicho* bicho) { return bicho != nullptr && bicho->GetTipoCompor() == TIPO_CURSOR_TRAMPA_CABLE; }
}  // namespace

int32_t AccionCursorPonExplosivo::InicializaFila(const int32_t* parametros)
{
    tipoExplosivo = 0;
    AccionCursor::Inicializa();
    tipoExplosivo = parametros[0];
    return 0;
}

int32_t AccionCursorPonExplosivo::GetTipoObjeto() const
{
    const Explosivo* e = GetExplosivo(tipoExplosivo);
    return e != nullptr ? e->tipoObjeto : 0;
}

bool AccionCursorPonExplosivo::PuedePoner(const PuntoCursor& punto, Bicho* seleccionado) const
{
    const PoligonoMapa* poligono = punto.PoligonoSuelo;
    if (poligono == nullptr || poligono->tipoTerreno == TERRENO_CURSOR_AGUA ||
        poligono->tipoTerreno == TERRENO_CURSOR_BAJO_AGUA || (poligono->flags & POLIGONO_CURSOR_FUERA_MAPA) != 0) {
        return false;
    }
    ObjetosPortados* portados = seleccionado != nullptr ? seleccionado->GetObjetosPortados() : nullptr;
    if (portados == nullptr) return false;
    const int32_t tipo = GetTipoObjeto();
    if (tipo != OBJ_BOMBA_REMOTA && tipo != OBJ_BOMBA_TIEMPO) return true;
    // A bomb keeps its distance from children, unless in free mode.
    Bicho* bomba = portados->BuscaPorTipo(tipo, nullptr);
    float distancia = 0.0f;
    if (bomba == nullptr || !GetServiciosAccionesCursor().GetDistanciaNinosBomba(bomba, distancia)) return false;
    if (IsOrdenLibreCursor()) return true;
    PosicionObjetivo posicion;
    posicion.posicion = GetPuntoMundo(punto);
    posicion.poligono = punto.PoligonoSuelo;
    return !HayNinoCercaDePunto(posicion, distancia, false, true);
}

bool AccionCursorPonExplosivo::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (!IsTrampa(bicho)) return false;
    Bicho* explosivo = nullptr;
    Bicho* cargador = nullptr;
    return GetServiciosAccionesCursor().GetEstadoTrampaCable(bicho, explosivo, cargador) && explosivo == nullptr &&
           (cargador == nullptr || cargador == seleccionado);
}

int32_t AccionCursorPonExplosivo::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    // Any trap shows that it can be loaded, whatever its state.
    if (IsTrampa(punto.BichoCursor)) return CURSOR_TRAMPA;
    const Explosivo* e = GetExplosivo(tipoExplosivo);
    if (e == nullptr) return 0;
    return PuedePoner(punto, seleccionado) ? e->cursorValido : e->cursorNoValido;
}

void AccionCursorPonExplosivo::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden)) {
        if (IsTrampa(punto.BichoCursor)) {
            ObjetosPortados* portados = seleccionado != nullptr ? seleccionado->GetObjetosPortados() : nullptr;
            orden.SetTipo(V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE);
            if (ParametrosTrampa* p = orden.Get<ParametrosTrampa>()) {
                p->objeto = portados != nullptr ? portados->BuscaPorTipo(GetTipoObjeto(), nullptr) : nullptr;
                p->objetivo = punto.BichoCursor;
                p->pos = GetPosMundo(punto);
            }
        } else if (const Explosivo* e = GetExplosivo(tipoExplosivo); e != nullptr && PuedePoner(punto, seleccionado)) {
            PonOrdenPunto(orden, e->orden, punto);
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorPonExplosivo::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}

int32_t AccionCursorPonExplosivo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) tipoExplosivo = 0;
    return SerializaAccion(direccion, flujo, inicializada, tipoExplosivo);
}
