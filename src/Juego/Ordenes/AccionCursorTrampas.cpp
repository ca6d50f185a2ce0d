#include "Juego/Ordenes/AccionCursorTrampas.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"

namespace {

// The first point of the trip wire has been chosen (`estado` bit).
constexpr uint32_t ESTADO_PRIMER_PUNTO_CABLE = 0x10;

// Floor that is neither water nor underwater and lies inside the map.
bool IsSueloColocable(const PoligonoMapa* p)
{
    return p != nullptr && p->tipoTerreno != TERRENO_CURSOR_AGUA && p->tipoTerreno != TERRENO_CURSOR_BAJO_AGUA &&
           (p->flags & POLIGONO_CURSOR_FUERA_MAPA) == 0;
}

bool IsExcavable(const PoligonoMapa* p) { return p != nullptr && (p->flags & POLIGONO_ENTERRABLE) != 0; }

// A right click stops a character walking to a point.
void PonOrdenParar(Orden& orden, Bicho* seleccionado)
{
    if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
}

}  // namespace

// ---- Foot trap ------------------------------------------------------------------------------------

int32_t AccionCursorPonCepo::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

int32_t AccionCursorPonCepo::GetCursor(const PuntoCursor& punto, Bicho*)
{
    return IsSueloColocable(punto.PoligonoSuelo) ? CURSOR_VALIDO : CURSOR_INVALIDO;
}

void AccionCursorPonCepo::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO)
        PonOrdenParar(orden, seleccionado);
    else if (IsClic(evento, orden) && GetCursor(evento.punto, seleccionado) == CURSOR_VALIDO)
        PonOrdenPunto(orden, V_PON_CEPO, evento.punto);
    EnviaOrden(orden, 0);
}

bool AccionCursorPonCepo::IsCancelablePorClicDerecho(Bicho* seleccionado) { return IsCancelableEstandar(seleccionado); }

int32_t AccionCursorPonCepo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- Pit trap -------------------------------------------------------------------------------------

int32_t AccionCursorExcavaTrampaFoso::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

int32_t AccionCursorExcavaTrampaFoso::GetCursor(const PuntoCursor& punto, Bicho*)
{
    return IsExcavable(punto.PoligonoSuelo) ? CURSOR_VALIDO : CURSOR_INVALIDO;
}

void AccionCursorExcavaTrampaFoso::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO)
        PonOrdenParar(orden, seleccionado);
    else if (IsClic(evento, orden) && evento.punto.PoligonoSuelo != nullptr)
        PonOrdenPunto(orden, IsExcavable(evento.punto.PoligonoSuelo) ? V_EXCAVA_TRAMPA_FOSO : V_VETE_A_PUNTO,
                      evento.punto);
    EnviaOrden(orden, 0);
}

bool AccionCursorExcavaTrampaFoso::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}

int32_t AccionCursorExcavaTrampaFoso::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- Trip wire ------------------------------------------------------------------------------------

int32_t AccionCursorTiendeTrampaCable::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

int32_t AccionCursorTiendeTrampaCable::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    const PoligonoMapa* p = punto.PoligonoSuelo;
    const ParametrosPersonaje* parametros = seleccionado != nullptr ? seleccionado->GetParametrosPersonaje() : nullptr;
    if (parametros == nullptr || !IsSueloColocable(p) || !p->IsTransitable() ||
        GetEscenaPoligonoCursor(p) != GetEscenaPoligonoCursor(seleccionado->GetPoligono()))
        return CURSOR_INVALIDO;
    if ((parametros->banderasEstado & ESTADO_PRIMER_PUNTO_CABLE) == 0) return CURSOR_PRIMER_PUNTO;
    const Vector3D& a = parametros->puntoTrampaCable;
    const float dx = punto.PuntoMundo[0] - a.x, dy = punto.PuntoMundo[1] - a.y, dz = punto.PuntoMundo[2] - a.z;
    const float d2 = dx * dx + dy * dy + dz * dz;
    return d2 >= DISTANCIA_MINIMA * DISTANCIA_MINIMA && d2 <= DISTANCIA_MAXIMA * DISTANCIA_MAXIMA ? CURSOR_SEGUNDO_PUNTO
                                                                                                  : CURSOR_INVALIDO;
}

void AccionCursorTiendeTrampaCable::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_ANULA_TENDER_TRAMPA_CABLE);
    } else if (IsClic(evento, orden)) {
        const int32_t cursor = GetCursor(evento.punto, seleccionado);
        if (cursor == CURSOR_PRIMER_PUNTO)
            PonOrdenPunto(orden, V_RECUERDA_PUNTO_TRAMPA_CABLE, evento.punto);
        else if (cursor == CURSOR_SEGUNDO_PUNTO)
            PonOrdenPunto(orden, V_TIENDE_TRAMPA_CABLE, evento.punto);
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorTiendeTrampaCable::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}
