// The viewer's mouse: what lies under a screen point (the floor, walls, bichos and their dummies),
// the pick cache that makes the per-frame re-pick under a resting mouse a copy, the right-button
// box selection, tooltips, and the mouse messages passed on to the in-game interface.
#include <cmath>
#include <cstdlib>

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VisibilidadAdicional.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/V_Visor.h"
#include "base/PuntoEnPoligono.h"
#include "utils/EventoInput.h"
#include "utils/GestorVentanas.h"
#include "utils/ServiciosVentanas.h"

CaraInterfazRaton* g_InterfazRaton = nullptr;

namespace {

CaraInterfazRaton g_InterfazVacia;

CaraInterfazRaton& Interfaz() { return g_InterfazRaton ? *g_InterfazRaton : g_InterfazVacia; }

constexpr int32_t kMascaraModificadores = MOD_SHIFT | MOD_CONTROL | MOD_ALT;
constexpr int32_t kBichoVehiculo = 23;
constexpr int32_t kFlagSeleccionable = 0x1, kFlagSeleccionableCerca = 0x40;
// A box smaller than this on both sides is a click.
constexpr int32_t kLadoMinimoCaja = 4;

bool SoloShiftAlt(int32_t modificadores) { return (modificadores & kMascaraModificadores) == (MOD_SHIFT | MOD_ALT); }

PuntoPantalla EnteroPlano(const float plano[2])
{
    return PuntoPantalla{EnteroPantalla(plano[0]), EnteroPantalla(plano[1])};
}

// The hit rule of a selection zone under a projection-plane point.
bool Acierta(FormaVolumen* forma, const GETransformacion& t, PuntoPantalla p)
{
    return forma && forma->IsInicializada() && CompruebaZonaEnPunto(*forma, t, p);
}

float Profundidad(const GETransformacion& t, const Vector3D& v)
{
    const float p[3] = {v.x, v.y, v.z};
    return t.Profundidad(p);
}

// The area polygon of a linked sub-scenario for a camera view (views 0 to 3); null without one.
const std::vector<Punto2D>* AreaEnlace(const EscenarioAdicional& a, int32_t vista)
{
    if (!a.visibilidad || vista < 0 || vista >= VisibilidadAdicional::NUM_VISTAS) return nullptr;
    const std::vector<Punto2D>* poligono = a.visibilidad->seleccion[vista].get();
    return poligono && poligono->size() >= 3 ? poligono : nullptr;
}

// The area polygon of the linked sub-scenario `escenario` of the shown one; null when that
// scenario is not linked (or has no area for the view).
const std::vector<Punto2D>* AreaDeEnlace(const Escenario* mostrado, int32_t escenario, int32_t vista)
{
    if (!mostrado || escenario < 0) return nullptr;
    for (const EscenarioAdicional& a : mostrado->adicionales)
        if (a.escenario == escenario)
            if (const std::vector<Punto2D>* p = AreaEnlace(a, vista)) return p;
    return nullptr;
}

// The first bicho of a role list in a scenario that passes the hit rule (list order).
Bicho* PrimeroEnLista(ListaDiferida<Bicho*>& lista, int32_t escenario, const GETransformacion& t, PuntoPantalla p)
{
    Bicho* hallado = nullptr;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&lista.GetElementos(), true); !it.IsFinal() && !hallado; it.Avanza()) {
        Bicho* b = it.Actual();
        if (b && b->GetEscenario() == escenario && Acierta(b->GetZonaSeleccion(), t, p)) hallado = b;
    }
    it.Termina();
    return hallado;
}

// The nearest bicho of a role list in a scenario that passes the hit rule and that the cursor
// action accepts (the first when equal).
Bicho* MasCercanoEnLista(ListaDiferida<Bicho*>& lista, int32_t escenario, const GETransformacion& t, PuntoPantalla p)
{
    Bicho* hallado = nullptr;
    float mejor = 0.0f;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&lista.GetElementos(), true); !it.IsFinal(); it.Avanza()) {
        Bicho* b = it.Actual();
        if (!b || b->GetEscenario() != escenario || !Acierta(b->GetZonaSeleccion(), t, p)) continue;
        if (!Interfaz().AccionAceptaBicho(b)) continue;
        const float d = Profundidad(t, b->GetPosicion());
        if (!hallado || d < mejor) {
            hallado = b;
            mejor = d;
        }
    }
    it.Termina();
    return hallado;
}

// The box tests of a zone: its anchor in the box, its own rectangle test, not hidden.
bool EnCaja(FormaVolumen* forma, const GETransformacion& t, const RectanguloSeleccion& r,
            const ArrayPuntosPequeno* ventana = nullptr)
{
    return forma && forma->IsInicializada() && CompruebaZonaEnRectangulo(*forma, t, r, ventana);
}

}  // namespace

// ---- The window's mouse ----

void V_Visor::EntraRaton() { MueveRaton(); }

void V_Visor::MueveRaton()
{
    int32_t x = 0, y = 0;
    if (!servicios_ventanas::GetPosicionRaton(x, y)) return;
    RatonDentro = 1;
    RatonX = x;
    RatonY = y;
}

void V_Visor::SaleRaton()
{
    V_Ventana::SaleRaton();
    RatonDentro = 0;
    if (Gestor) Gestor->SalidaRaton();
}

void V_Visor::PierdeCaptura() { SeleccionRect = SeleccionRectAlt = 0; }

void V_Visor::CambiaModificadores(int32_t teclas)
{
    if (SeleccionRect && (teclas & kMascaraModificadores) != 0) SeleccionRect = 0;
    if (SeleccionRectAlt && !SoloShiftAlt(teclas)) SeleccionRectAlt = 0;
}

// ---- Screen points ----

namespace {

// A window point made relative to the drawing area and clamped to it.
void Recorta(const GERect& r, int32_t x, int32_t y, int32_t& rx, int32_t& ry)
{
    rx = x - r.x;
    ry = y - r.y;
    if (rx < 0) rx = 0;
    if (ry < 0) ry = 0;
    if (rx > r.ancho) rx = r.ancho;
    if (ry > r.alto) ry = r.alto;
}

}  // namespace

bool V_Visor::PicaEnPantalla(PuntoCursor& salida, int32_t x, int32_t y)
{
    int32_t rx = 0, ry = 0;
    Recorta(RectCliente, x, y, rx, ry);
    BuscaPuntoCursor(salida, rx, ry);
    return PuntoEnRect(GetRect(), x, y);
}

bool V_Visor::PantallaAPlano(float salida[2], int32_t x, int32_t y) const
{
    int32_t rx = 0, ry = 0;
    Recorta(RectCliente, x, y, rx, ry);
    float origen[2] = {};
    float inversa = 1.0f;
    GetMapeoPantalla(origen, &inversa);
    salida[0] = origen[0] + float(rx) * inversa;
    salida[1] = origen[1] + float(ry) * inversa;
    return PuntoEnRect(GetRect(), x, y);
}

// ---- Picking ----

void V_Visor::InvalidaPuntoCursor() { PuntoCursorCache.Olvida(); }

void V_Visor::BuscaPuntoCursor(PuntoCursor& salida, int32_t x, int32_t y)
{
    PuntoCursor& r = PuntoCursorCache;
    if (x == CacheX && y == CacheY && r.IsValido() && r.NumEscenario == NumEscenario && r.IdVisor == Id) {
        salida = r;
        return;
    }
    if (!Interfaz().IsPicadoPermitido() || !Render) {
        r.Olvida();
        salida = r;
        return;
    }
    float origen[2] = {};
    float inversa = 1.0f;
    GetMapeoPantalla(origen, &inversa);
    r.PuntoPlano[0] = origen[0] + float(x) * inversa;
    r.PuntoPlano[1] = origen[1] + float(y) * inversa;
    const GETransformacion& t = Render->GetTransformacion();
    r.Olvida();
    r.Transformacion = &t;
    r.NumEscenario = NumEscenario;
    r.IdVisor = Id;
    const int32_t s = EscenarioEnPunto(r.PuntoPlano);
    const PuntoPantalla p = EnteroPlano(r.PuntoPlano);

    // The floor, unless the view looks too flat to turn a screen point into one.
    ListaEscenarios* lista = Lista();
    ListaGeometriasEscenario* gs = lista ? lista->GetGeometrias() : nullptr;
    GeometriaEscenario* g = gs ? gs->GetGeometria(s) : nullptr;
    if (g && std::fabs(t.m5) > 0.00001f * std::fabs(t.m8)) {
        PoligonoMapa* poligono = nullptr;
        Vector3D punto;
        TramoPoligono* tramo = nullptr;
        float parametro = 0.0f, altura = 0.0f;
        if (g->BuscaPosicionValida(r.PuntoPlano, t, &poligono, &punto, &tramo, &parametro, &altura) != 0) {
            r.PuntoMundo[0] = punto.x;
            r.PuntoMundo[1] = punto.y;
            r.PuntoMundo[2] = punto.z;
            r.PoligonoSuelo = poligono;
            r.Elemento = tramo;
            r.Valor = parametro;
        }
    }

    Mundo* m = g_Mundo;
    if (m) {
        // Walls and facades, when the cursor action takes objects: the first hit, then any nearer
        // one whose point under the cursor is known.
        if (Interfaz().AccionAceptaObjetos()) {
            float mejor = 0.0f;
            CIteradorLista<Area*> it;
            for (it.Inicia(&m->ObjetosEscena().GetAreas(), true); !it.IsFinal(); it.Avanza()) {
                Area* a = it.Actual();
                if (!a || a->escenario != s || !a->ContienePuntoPantalla(t, p) || !Interfaz().AccionAceptaArea(a))
                    continue;
                Vector3D punto;
                PoligonoMapa* poligono = nullptr;
                const bool conPunto = a->GetPuntoBajoPantalla(p, t, &punto, &poligono);
                const float d = conPunto ? Profundidad(t, punto) : 0.0f;
                if (!r.AreaCursor || (conPunto && d < mejor)) {
                    r.AreaCursor = a;
                    mejor = d;
                }
            }
            it.Termina();
        }
        // Bichos: the pickable ones first, then the selectable ones.
        r.BichoCursor = MasCercanoEnLista(m->Listas().GetListaSelp(), s, t, p);
        if (!r.BichoCursor) r.BichoCursor = MasCercanoEnLista(m->Listas().GetListaSele(), s, t, p);
        // Dummies shown in this viewer's scenario.
        float mejor = 0.0f;
        CIteradorLista<Dummy*> it;
        for (it.Inicia(&m->Listas().GetDummies().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
            Dummy* d = it.Actual();
            if (!d || !d->dueno || !d->sector || d->GetEscenario() != NumEscenario || !Acierta(d->zona, t, p)) continue;
            if (!Interfaz().AccionAceptaBicho(d->dueno)) continue;
            const float prof = Profundidad(t, d->posicion);
            if (!r.DummyCursor || prof < mejor) {
                r.DummyCursor = d;
                mejor = prof;
            }
        }
        it.Termina();
    }
    CacheX = x;
    CacheY = y;
    salida = r;
}

void V_Visor::BuscaEnPunto(int32_t x, int32_t y, Bicho*& bicho, Area*& area)
{
    bicho = nullptr;
    area = nullptr;
    Mundo* m = g_Mundo;
    if (!Render || !m) return;
    float plano[2];
    PantallaAPlano(plano, x, y);
    const GETransformacion& t = Render->GetTransformacion();
    const PuntoPantalla p = EnteroPlano(plano);
    const int32_t s = EscenarioEnPunto(plano);
    bicho = PrimeroEnLista(m->Listas().GetListaSelp(), s, t, p);
    if (!bicho) bicho = PrimeroEnLista(m->Listas().GetListaSele(), s, t, p);
    CIteradorLista<Area*> it;
    for (it.Inicia(&m->ObjetosEscena().GetAreas(), true); !it.IsFinal() && !area; it.Avanza()) {
        Area* a = it.Actual();
        if (a && a->escenario == NumEscenario && Acierta(a->forma, t, p)) area = a;
    }
    it.Termina();
}

Bicho* V_Visor::BuscaBichoEnCursor()
{
    Mundo* m = g_Mundo;
    if (!Render || !m) return nullptr;
    float plano[2];
    PantallaAPlano(plano, RatonX, RatonY);
    const GETransformacion& t = Render->GetTransformacion();
    const PuntoPantalla p = EnteroPlano(plano);
    const int32_t s = EscenarioEnPunto(plano);
    Bicho* b = PrimeroEnLista(m->Listas().GetListaSelp(), s, t, p);
    return b ? b : PrimeroEnLista(m->Listas().GetListaSele(), s, t, p);
}

const char* V_Visor::GetTextoAyuda(int32_t x, int32_t y)
{
    CaraInterfazRaton& interfaz = Interfaz();
    Mundo* m = g_Mundo;
    if (!interfaz.IsInterfazActiva() || interfaz.GetModoPuntero() != 4 || !Render || !m) return nullptr;
    float plano[2];
    PantallaAPlano(plano, x, y);
    const GETransformacion& t = Render->GetTransformacion();
    const PuntoPantalla p = EnteroPlano(plano);
    const int32_t s = EscenarioEnPunto(plano);
    Bicho* b = PrimeroEnLista(m->Listas().GetListaSelp(), s, t, p);
    if (!b) b = PrimeroEnLista(m->Listas().GetListaSele(), s, t, p);
    if (b) return b->GetTextoAyuda();
    Dummy* hallado = nullptr;
    CIteradorLista<Dummy*> id;
    for (id.Inicia(&m->Listas().GetDummies().GetElementos(), true); !id.IsFinal() && !hallado; id.Avanza()) {
        Dummy* d = id.Actual();
        if (d && d->dueno && d->sector && d->GetEscenario() == NumEscenario && Acierta(d->zona, t, p)) hallado = d;
    }
    id.Termina();
    if (hallado) return hallado->dueno->GetTextoAyuda();
    // The walls hit answer with their type text; the last one's holds.
    const char* texto = nullptr;
    CIteradorLista<Area*> ia;
    for (ia.Inicia(&m->ObjetosEscena().GetAreas(), true); !ia.IsFinal(); ia.Avanza()) {
        Area* a = ia.Actual();
        if (a && a->escenario == NumEscenario && a->ContienePuntoPantalla(t, p)) texto = a->GetTextoTipo();
    }
    ia.Termina();
    return texto;
}

// ---- Per frame ----

void V_Visor::ActualizaRaton()
{
    Actualizado = 0;
    if (RatonDentro) {
        PuntoCursor punto;
        PicaEnPantalla(punto, RatonX, RatonY);
        if (punto.IsEncontrado()) {
            if (Gestor) Gestor->SetPuntoRaton(punto, NumEscenario);
            Interfaz().SetUltimoPunto(punto);
        }
        if (SeleccionRect || SeleccionRectAlt) PantallaAPlano(FinArrastre, RatonX, RatonY);
    }
    // The first frame after binding a scenario puts the camera where the mission left it.
    if (PrimerFrame) {
        AplicaPosicionMision();
        PrimerFrame = 0;
    }
}

// ---- Mouse messages ----

namespace {

// The box between two projection-plane corners, truncated to whole units.
RectanguloSeleccion Caja(const float a[2], const float b[2])
{
    const float x = std::fmin(a[0], b[0]), y = std::fmin(a[1], b[1]);
    return RectanguloSeleccion{int32_t(x), int32_t(y), int32_t(std::fabs(a[0] - b[0])),
                               int32_t(std::fabs(a[1] - b[1]))};
}

bool EsCaja(const RectanguloSeleccion& r) { return r.ancho >= kLadoMinimoCaja || r.alto >= kLadoMinimoCaja; }

}  // namespace

void V_Visor::ProcesaRaton(int32_t manejado, const EventoInput& mensaje)
{
    if (manejado || !Gestor) return;
    if (!Gestor->ClickEnVisor(this, mensaje)) return;
    RatonX = mensaje.param1;
    RatonY = mensaje.param2;
    CaraInterfazRaton& interfaz = Interfaz();
    EventoRatonMundo evento;
    evento.tipo = mensaje.tipo;
    evento.x = mensaje.param1;
    evento.y = mensaje.param2;
    evento.valor = mensaje.param3;
    evento.modificadores = mensaje.modificadores;
    int32_t escenario = 0;
    Gestor->GetPuntoRaton(evento.punto, escenario);
    if (!interfaz.HayManejadorCursor()) return;
    const int32_t mods = mensaje.modificadores & kMascaraModificadores;
    GestorVentanas* ventanas = GetGestor();
    switch (mensaje.tipo) {
    case EVT_RATON_MOVIDO:
        interfaz.MueveRaton(evento);
        if (ConBotones) break;
        if (SeleccionRect && mods != 0) SeleccionRect = 0;
        if (mods & MOD_ALT) SetDesplazamientoManual(true);
        if (SeleccionRectAlt && !SoloShiftAlt(mods)) SeleccionRectAlt = 0;
        if (SeleccionRect || SeleccionRectAlt) PantallaAPlano(FinArrastre, mensaje.param1, mensaje.param2);
        break;
    case EVT_DERECHO_PULSADO:
        if (!ConBotones && !interfaz.IsPicadoBloqueado()) {
            const bool normal = mods == 0, alt = SoloShiftAlt(mods);
            if (normal || alt) {
                PantallaAPlano(InicioArrastre, mensaje.param1, mensaje.param2);
                FinArrastre[0] = InicioArrastre[0];
                FinArrastre[1] = InicioArrastre[1];
                (normal ? SeleccionRect : SeleccionRectAlt) = 1;
                if (ventanas) ventanas->CapturaRaton(this);
            }
        }
        interfaz.ClickRaton(evento);
        break;
    case EVT_DERECHO_SOLTADO: {
        if (ConBotones) {
            interfaz.ClickRaton(evento);
            break;
        }
        bool caja = false;
        RectanguloSeleccion r;
        if ((SeleccionRect && mods == 0) || (SeleccionRectAlt && SoloShiftAlt(mods))) {
            PantallaAPlano(FinArrastre, mensaje.param1, mensaje.param2);
            r = Caja(InicioArrastre, FinArrastre);
            caja = EsCaja(r);
        }
        // A Shift+Alt box selects nothing: the interface does nothing with it.
        if (caja && SeleccionRect && mods == 0)
            SeleccionaEnRect(r);
        else if (!caja)
            interfaz.ClickRaton(evento);
        SeleccionRect = 0;
        SeleccionRectAlt = 0;
        if (ventanas) ventanas->LiberaRaton(this);
        break;
    }
    case EVT_RUEDA: interfaz.RuedaTrazas(mensaje.param3 / 120); break;
    default:
        if (mensaje.tipo >= EVT_RATON_MOVIDO && mensaje.tipo <= EVT_RUEDA) interfaz.ClickRaton(evento);
        break;
    }
}

// ---- Box selection ----

std::vector<Bicho*> V_Visor::SeleccionaEnRect(const RectanguloSeleccion& rect)
{
    std::vector<Bicho*> recogidos;
    Mundo* m = g_Mundo;
    if (!Render || !m) return recogidos;
    CaraInterfazRaton& interfaz = Interfaz();
    const GETransformacion& t = Render->GetTransformacion();
    auto directo = [&](Bicho* b) {
        const int32_t flags = interfaz.GetFlagsSeleccion(b);
        return (flags & kFlagSeleccionable) != 0 || ((flags & kFlagSeleccionableCerca) != 0 && HayComandoCerca(b));
    };
    auto enlazado = [&](int32_t escenario) { return AreaDeEnlace(DatosEscenario, escenario, Vista); };
    for (ListaDiferida<Bicho*>* lista : {&m->Listas().GetListaSelp(), &m->Listas().GetListaSele()}) {
        const bool sele = lista == &m->Listas().GetListaSele();
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&lista->GetElementos(), true); !it.IsFinal(); it.Avanza()) {
            Bicho* b = it.Actual();
            if (!b) continue;
            const std::vector<Punto2D>* area = enlazado(b->GetEscenario());
            const bool mostrado = b->GetEscenario() == NumEscenario;
            Bicho* candidato = nullptr;
            bool porDummy = false;
            if (mostrado || area) {
                if (directo(b)) {
                    if (EnCaja(b->GetZonaSeleccion(), t, rect)) candidato = b;
                } else if (b->GetTipoCompor() == kBichoVehiculo && b->GetHabitaculo() &&
                           EnCaja(b->GetZonaSeleccion(), t, rect)) {
                    Bicho* conductor = nullptr;
                    if (interfaz.GetConductor(b, conductor)) {
                        if (conductor && interfaz.IsComandoLocal(conductor) &&
                            (interfaz.GetFlagsSeleccion(conductor) & kFlagSeleccionable) != 0)
                            candidato = conductor;
                    } else {
                        candidato = interfaz.GetBichoDeVehiculo(b);
                    }
                }
            } else if (sele) {
                // Outside the shown and linked scenarios a bicho is seen through its dummy.
                Dummy* d = b->GetDummy();
                const int32_t escDummy = d && d->sector ? d->GetEscenario() : -1;
                if (d && (escDummy == NumEscenario || enlazado(escDummy)) && directo(b) && EnCaja(d->zona, t, rect)) {
                    candidato = b;
                    porDummy = true;
                }
            }
            if (!candidato) continue;
            if (porDummy || mostrado) {
                recogidos.push_back(candidato);
                continue;
            }
            // In a linked sub-scenario the zone must also fall inside the sub-scenario's area.
            ArrayPuntosPequeno ventana;
            if (ventana.Redimensiona(uint32_t(area->size())) != 0) continue;
            for (size_t i = 0; i < area->size(); ++i) ventana.puntos[i] = (*area)[i];
            if (EnCaja(candidato->GetZonaSeleccion(), t, rect, &ventana)) recogidos.push_back(candidato);
        }
        it.Termina();
    }
    if (!recogidos.empty()) interfaz.SeleccionaBichos(recogidos);
    return recogidos;
}
