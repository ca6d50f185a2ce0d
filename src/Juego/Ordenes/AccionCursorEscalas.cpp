#include "Juego/Ordenes/AccionCursorEscalas.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/AccesosMundo.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"

namespace {

constexpr int32_t PALABRA_MODOS_VENTANA = 10;
constexpr uint32_t MODO_CABLE_GARFIO = 0x800;  // the hook's cable is being laid
constexpr uint32_t MODO_ANCLA_GARFIO = 0x4000;  // its first point is fixed
constexpr int32_t CURSOR_GARFIO_PARED = 187;
constexpr int32_t CURSOR_GARFIO_NO = 188;
constexpr int32_t CURSOR_GARFIO_VENTANA = 189;
constexpr int32_t CURSOR_GARFIO_CABLE = 190;
constexpr int32_t CURSOR_COGER = 16;
constexpr int32_t CURSOR_NINGUNO = 1;
constexpr int32_t CURSOR_PARACAIDAS = 201;
constexpr int32_t ESCENARIO_PARACAIDAS = 0;

const DatosVentana* Ventana(const Bicho* b) { return b != nullptr ? DatosDeVentana(b) : nullptr; }

bool Consulta(bool (*consulta)(const Bicho*), const Bicho* b)
{
    return consulta != nullptr && b != nullptr && consulta(b);
}

Punto2D Punto2(const PuntoCursor& punto) { return Punto2D{punto.PuntoMundo[0], punto.PuntoMundo[1]}; }

bool IsSobreBicho(AccionCursor& accion, const PuntoCursor& punto, Bicho* seleccionado)
{
    return punto.BichoCursor != nullptr && accion.IsValidoSobreBicho(punto.BichoCursor, seleccionado);
}

// The hook hangs from the window on this side: its other-side volume active and within reach.
bool GanchoEnEsteLado(const Bicho* ventana) { return Consulta(g_ServiciosPuertaAcceso.otroLadoAlcanzable, ventana); }
// The hook hangs from the window's linked window: that one's other-side volume active.
bool GanchoEnEnlazada(const Bicho* ventana)
{
    const DatosVentana* d = Ventana(ventana);
    return d != nullptr && Consulta(g_ServiciosPuertaAcceso.otroLadoActivo, d->enlazada);
}

void OrdenPared(Orden& orden, int32_t tipo, const PuntoCursor& punto)
{
    orden.SetTipo(tipo);
    if (ParametrosPared* p = orden.Get<ParametrosPared>()) *p = {punto.Elemento, GetPosMundo(punto)};
}

}  // namespace

// ---- The two ladders ----------------------------------------------------------------------------

const AccionCursorDejaEscala::Variante& AccionCursorDejaEscala::GetVariante() const
{
    static const Variante v{145, 146, V_SACA_ESCALA_POR_VENTANA, V_DEJA_ESCALA, true};
    return v;
}

const AccionCursorDejaEscala::Variante& AccionCursorDejaEscalaSabana::GetVariante() const
{
    static const Variante v{199, 200, V_SACA_ESCALA_SABANA_POR_VENTANA, V_DEJA_ESCALA_SABANA, false};
    return v;
}

bool AccionCursorDejaEscala::IsTramoValido(const PuntoCursor& punto)
{
    return punto.Elemento != nullptr && punto.Elemento->IsPasoValido(Punto2(punto), true);
}

bool AccionCursorDejaEscala::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    const DatosVentana* d = Ventana(bicho);
    return d != nullptr && d->puedeDesenrollarEscala != 0 && Consulta(g_ServiciosPuertaAcceso.volumenActivo, bicho);
}

bool AccionCursorDejaEscalaSabana::IsValidoSobreBicho(Bicho* bicho, Bicho*) { return Ventana(bicho) != nullptr; }

int32_t AccionCursorDejaEscala::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    const Variante& v = GetVariante();
    if (!punto.IsValido()) return v.cursorNoValido;
    // The sheet ladder's cursor takes any wall edge; only a click tests the crossing.
    const bool tramo = v.pruebaTramo ? IsTramoValido(punto) : punto.Elemento != nullptr;
    return IsSobreBicho(*this, punto, seleccionado) || tramo ? v.cursorValido : v.cursorNoValido;
}

void AccionCursorDejaEscala::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const Variante& v = GetVariante();
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        if (TieneParametros(seleccionado) && (GetEstadoPersonaje(seleccionado) & ESTADO_YENDO_A_PUNTO) != 0)
            orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden) && punto.IsValido()) {
        if (IsSobreBicho(*this, punto, seleccionado)) {
            PonOrdenBicho(orden, v.ordenVentana, punto.BichoCursor);
        } else if (IsTramoValido(punto)) {
            OrdenPared(orden, v.ordenPared, punto);
        }
    }
    EnviaOrden(orden, 0);
}

// ---- The grappling hook ---------------------------------------------------------------------------

int32_t AccionCursorPonGarfio::InicializaFila(const int32_t*)
{
    primerPunto[0] = primerPunto[1] = primerPunto[2] = 0.0f;
    return AccionCursor::Inicializa();
}

bool AccionCursorPonGarfio::IsValidoSobreBicho(Bicho* bicho, Bicho*)
{
    return Ventana(bicho) != nullptr && (GanchoEnEsteLado(bicho) || GanchoEnEnlazada(bicho));
}

bool AccionCursorPonGarfio::IsCancelablePorClicDerecho(Bicho* seleccionado)
{
    return IsCancelableEstandar(seleccionado);
}

float AccionCursorPonGarfio::AlturaSobreTramo(const PuntoCursor& punto)
{
    const TramoPoligono* t = punto.Elemento;
    if (t == nullptr) return 0.0f;
    // The foot's height where the pointer's point projects on the edge.
    float u = 0.0f;
    const float largo2 = t->dx * t->dx + t->dy * t->dy;
    if (t->origen != nullptr && largo2 > 0.0f) {
        u = ((punto.PuntoMundo[0] - t->origen->x) * t->dx + (punto.PuntoMundo[1] - t->origen->y) * t->dy) / largo2;
        u = u < 0.0f ? 0.0f : (u > 1.0f ? 1.0f : u);
    }
    const float pie = t->zOrigen + u * (t->zDestino - t->zOrigen);
    return std::fabs(punto.Valor - pie);
}

float AccionCursorPonGarfio::Distancia2(const PuntoCursor& punto) const
{
    const float v[3] = {punto.PuntoMundo[0] - primerPunto[0], punto.PuntoMundo[1] - primerPunto[1],
                        punto.PuntoMundo[2] - primerPunto[2]};
    return v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
}

int32_t AccionCursorPonGarfio::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    if (!TieneParametros(seleccionado)) return CURSOR_GARFIO_NO;
    const uint32_t modos = GetPalabraPersonaje(seleccionado, PALABRA_MODOS_VENTANA);
    const bool cable = (modos & MODO_CABLE_GARFIO) != 0;
    const bool ancla = (modos & MODO_ANCLA_GARFIO) != 0;
    const TramoPoligono* t = punto.Elemento;
    if (IsSobreBicho(*this, punto, seleccionado) && !cable) return CURSOR_GARFIO_VENTANA;
    if (t != nullptr && t->IsPasoValidoAltura(Punto2(punto), true) && AlturaSobreTramo(punto) > ALTURA_MINIMA_PARED &&
        !cable)
        return CURSOR_GARFIO_VENTANA;
    if (!cable && t != nullptr && punto.PoligonoSuelo != nullptr && (t->flags & TRAMO_SOLIDA) != 0)
        return CURSOR_GARFIO_PARED;
    if (cable && ancla && punto.PoligonoSuelo != nullptr && Distancia2(punto) <= ALCANCE_CABLE_2)
        return CURSOR_GARFIO_CABLE;
    return CURSOR_GARFIO_NO;
}

void AccionCursorPonGarfio::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_ANULA_TENDER_CABLE_GARFIO);
    } else if (IsClic(evento, orden)) {
        const TramoPoligono* t = punto.Elemento;
        if (IsSobreBicho(*this, punto, seleccionado)) {
            if (GanchoEnEsteLado(punto.BichoCursor)) {
                PonOrdenBicho(orden, V_CUELGA_GARFIO_DE_VENTANA, punto.BichoCursor);
            } else if (GanchoEnEnlazada(punto.BichoCursor)) {
                PonOrdenBicho(orden, V_DESCUELGA_GARFIO_DE_VENTANA, punto.BichoCursor);
            }
        } else if (t != nullptr && t->IsPasoValidoAltura(Punto2(punto), true) &&
                   AlturaSobreTramo(punto) > ALTURA_MINIMA_PARED) {
            // Thrown high at a wall whatever step of the cable is under way.
            OrdenPared(orden, V_CUELGA_GARFIO_DE_PARED, punto);
        } else if (TieneParametros(seleccionado)) {
            const uint32_t modos = GetPalabraPersonaje(seleccionado, PALABRA_MODOS_VENTANA);
            const bool cable = (modos & MODO_CABLE_GARFIO) != 0;
            const bool ancla = (modos & MODO_ANCLA_GARFIO) != 0;
            if (!cable && t != nullptr && (t->flags & TRAMO_SOLIDA) != 0 && punto.PoligonoSuelo != nullptr) {
                PonOrdenPunto(orden, V_GUARDA_PRIMERA_POSICION_CABLE_GARFIO, punto);
                for (int32_t i = 0; i < 3; ++i) primerPunto[i] = punto.PuntoMundo[i];
            } else if (cable && ancla && punto.PoligonoSuelo != nullptr && Distancia2(punto) <= ALCANCE_CABLE_2) {
                PonOrdenPunto(orden, V_PON_GARFIO, punto);
            }
        }
    }
    EnviaOrden(orden, 0);
}

// ---- Taking a ladder or hook back ---------------------------------------------------------------------

bool AccionCursorCogeEscala::IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado)
{
    if (bicho == nullptr || seleccionado == nullptr) return false;
    ServiciosAccionesCursor& s = GetServiciosAccionesCursor();
    const int32_t tipo = bicho->GetTipoCompor();
    if (tipo == TIPO_ESCALA_PORTATIL || tipo == TIPO_ESCALA_SABANA) {
        Bicho* ventana = nullptr;
        // From the window it hangs from, or, lying free, from anywhere but a window.
        if (s.IsEscalaColgadaDeVentana(bicho, ventana)) return seleccionado->GetVentanaEnUso() == ventana;
        return seleccionado->GetVentanaEnUso() == nullptr;
    }
    if (tipo == TIPO_GANCHO) {
        const DatosVentana* enUso = Ventana(seleccionado->GetVentanaEnUso());
        return enUso != nullptr && enUso->enlazada == GetVentanaGancho(bicho);
    }
    return false;
}

int32_t AccionCursorCogeEscala::GetCursor(const PuntoCursor& punto, Bicho* seleccionado)
{
    return IsSobreBicho(*this, punto, seleccionado) ? CURSOR_COGER : CURSOR_NINGUNO;
}

void AccionCursorCogeEscala::ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado)
{
    const PuntoCursor& punto = evento.punto;
    Orden orden;
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        orden.SetTipo(V_DEJA_DE_IR);
    } else if (IsClic(evento, orden) && IsSobreBicho(*this, punto, seleccionado)) {
        // Nobody may be on it.
        Bicho* b = punto.BichoCursor;
        const DatosTramosAcceso* d = b->GetTipoCompor() == TIPO_GANCHO ? GetDatosGancho(b) : GetDatosEscala(b);
        if (d == nullptr || !d->IsUsado()) PonOrdenBicho(orden, V_COGE_BICHO, b);
    }
    EnviaOrden(orden, 0);
}

// ---- The parachute landing point ----------------------------------------------------------------------

bool AccionCursorVeAPuntoEnParacaidas::IsPuntoAterrizaje(const PuntoCursor& punto)
{
    const PoligonoMapa* p = punto.PoligonoSuelo;
    return p != nullptr && (p->flags & POLIGONO_TRANSITABLE) != 0 && p->tipoTerreno != TERRENO_CURSOR_AGUA &&
           GetEscenaPoligonoCursor(p) == ESCENARIO_PARACAIDAS;
}

int32_t AccionCursorVeAPuntoEnParacaidas::GetCursor(const PuntoCursor& punto, Bicho*)
{
    return IsPuntoAterrizaje(punto) ? CURSOR_PARACAIDAS : CURSOR_NINGUNO;
}

void AccionCursorVeAPuntoEnParacaidas::ProcesaRaton(const EventoRatonMundo& evento, Bicho*)
{
    ServiciosAccionesCursor& s = GetServiciosAccionesCursor();
    if (evento.tipo == RATON_SUELTA_DERECHO) {
        s.TerminaAccionGlobal(0);
        return;
    }
    Orden orden;
    if (!IsClic(evento, orden) || !IsPuntoAterrizaje(evento.punto)) return;
    PonOrdenPunto(orden, V_VE_A_PUNTO_EN_PARACAIDAS, evento.punto);
    s.TerminaAccionGlobal(1);
    s.EnviaOrdenAPanel("COMANDO", orden, 0);
}
