#include "Juego/Ordenes/AccionCursorEntierrate.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"

namespace {

constexpr int32_t CURSOR_ENTERRARSE = 116;  // "Enterrarse"
constexpr int32_t CURSOR_NO_ENTERRARSE = 117;  // "NEnterrarse"
constexpr int32_t MODO_CARGANDO_CUERPO = 27;

bool IsEnterrable(const PoligonoMapa* p) { return p != nullptr && (p->flags & POLIGONO_ENTERRABLE) != 0; }

}  // namespace

int32_t AccionCursorEntierrate::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

int32_t AccionCursorEntierrate::GetCursor(const PuntoCursor& punto, Bicho*)
{
    return IsEnterrable(punto.PoligonoSuelo) ? CURSOR_ENTERRARSE : CURSOR_NO_ENTERRARSE;
}

void AccionCursorEntierrate::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden) && evento.punto.PoligonoSuelo != nullptr) {
        int32_t tipo = V_VETE_A_PUNTO;
        if (IsEnterrable(evento.punto.PoligonoSuelo))
            tipo = seleccionado->GetEstadoFisico() == MODO_CARGANDO_CUERPO ? V_ENTIERRA_MUERTO : V_ENTIERRATE;
        PonOrdenPunto(orden, tipo, evento.punto);
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorEntierrate::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}

int32_t AccionCursorEntierrate::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}
