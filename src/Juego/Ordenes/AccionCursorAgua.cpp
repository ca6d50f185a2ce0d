#include "Juego/Ordenes/AccionCursorAgua.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"

namespace {

constexpr int32_t RATON_DOBLE_CLIC_DERECHO = 522;
constexpr int32_t CURSOR_FLECHA = 1;
constexpr int32_t CURSOR_PASO = 64;  // "Paso0"
constexpr int32_t CURSOR_NADAR = 27;  // "Nadar0"

bool IsAguaPoligono(const PoligonoMapa* p) { return p != nullptr && IsTerrenoAgua(p->tipoTerreno); }

// Swimming on toward water, climbing out onto walkable floor; nothing for any other floor.
int32_t OrdenNado(const PoligonoMapa* p)
{
    if (IsAguaPoligono(p)) return V_NADA_A_PUNTO;
    if (p != nullptr && (p->flags & POLIGONO_TRANSITABLE)) return V_SAL_DEL_AGUA_EN_PUNTO;
    return V_NULO;
}

}  // namespace

// ---- Diving ------------------------------------------------------------------------------------

int32_t AccionCursorBuceaAPunto::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorBuceaAPunto::IsValidoSobreBicho(Bicho*, Bicho*) { return false; }

int32_t AccionCursorBuceaAPunto::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    const PoligonoMapa* p = punto.PoligonoSuelo;
    if (p != nullptr && seleccionado != nullptr && seleccionado->GetPoligono() != nullptr &&
        GetEscenaPoligonoCursor(p) == GetEscenaPoligonoCursor(seleccionado->GetPoligono()) &&
        (p->flags & POLIGONO_AUTOTRANSFER_PEATONES))
        return CURSOR_PASO;
    return CURSOR_FLECHA;
}

void AccionCursorBuceaAPunto::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO || evento.tipo == RATON_DOBLE_CLIC_DERECHO) {
        orden.SetTipo(V_PARA_BUCEAR);
    } else if (IsClic(evento, orden) && IsAguaPoligono(evento.punto.PoligonoSuelo)) {
        PonOrdenPunto(orden, V_BUCEA_A_PUNTO, evento.punto);
    }
    EnviaOrden(orden, 0);
}

int32_t AccionCursorBuceaAPunto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}

// ---- Swimming ----------------------------------------------------------------------------------

int32_t AccionCursorNadar::InicializaFila(const int32_t*)
{
    AccionCursor::Inicializa();
    return 0;
}

bool AccionCursorNadar::IsValidoSobreBicho(Bicho*, Bicho*) { return false; }

bool AccionCursorNadar::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

int32_t AccionCursorNadar::GetCursor(const PuntoCursor& punto, Bicho*)
{
    return IsAguaPoligono(punto.PoligonoSuelo) ? CURSOR_NADAR : 0;
}

void AccionCursorNadar::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    if (seleccionado == nullptr) return;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_PARA_NADAR);
    } else if (IsClic(evento, orden) && evento.punto.PoligonoSuelo != nullptr) {
        PoligonoMapa* p = evento.punto.PoligonoSuelo;
        int32_t tipo = OrdenNado(p);
        if (tipo != V_NULO) {
            PonOrdenPunto(orden, tipo, evento.punto);
        } else {
            // Neither water nor walkable: the nearest walkable point stands in for the pick.
            const Vector3D pick{evento.punto.PuntoMundo[0], evento.punto.PuntoMundo[1], evento.punto.PuntoMundo[2]};
            PoligonoMapa* hallado = nullptr;
            Vector3D punto;
            if (BuscaPuntoTransitable(pick, p, &hallado, &punto) && (tipo = OrdenNado(hallado)) != V_NULO) {
                PuntoCursor sustituto = evento.punto;
                sustituto.PuntoMundo[0] = punto.x;
                sustituto.PuntoMundo[1] = punto.y;
                sustituto.PuntoMundo[2] = punto.z;
                sustituto.PoligonoSuelo = hallado;
                PonOrdenPunto(orden, tipo, sustituto);
            }
        }
    }
    EnviaOrden(orden, 0);
}

bool AccionCursorNadar::IsCancelablePorClicDerecho(Bicho*) { return false; }

int32_t AccionCursorNadar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return SerializaAccion(direccion, flujo, inicializada);
}
