#include "Juego/Mundo/GestorDestrozosLogicos.h"

#include <algorithm>
#include <new>

#include "Juego/Armas/DetectorExplosion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/Motor.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The smallest saved step: code, scenario count, presence word and three empty counts.

template <class T>
bool Contiene(const std::vector<T>& v, const T& x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

void LeePaso(const NodoDatos& hijo, DestrozoLogico& d, Mundo& mundo)
{
    const ListaEscenarios* escenarios = mundo.Gestores().GetEscenarios().get();
    auto escenarioDe = [&](const char* nombre) {
        return escenarios && nombre[0] ? escenarios->BuscaIndice(nombre) : -1;
    };
    if (const NodoDatos* lista = hijo.GetHijo("LISTA_ESCENARIOS")) {
        d.conEscenarios = true;
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            char nombre[32] = {};
            lista->GetHijoIndice(i)->ValorCadena(nombre, sizeof nombre);
            d.escenarios.push_back(escenarioDe(nombre));
        }
    }
    if (const NodoDatos* lista = hijo.GetHijo("LISTA_SECTORES")) {
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            const NodoDatos& n = *lista->GetHijoIndice(i);
            float xyz[3] = {};
            n.GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
            char nombre[101] = {};
            n.GetCadena("ESC", nombre, sizeof nombre, "");
            GeometriaEscenario* g = mundo.GetGeometriaEscenario(escenarioDe(nombre));
            if (PoligonoMapa* p = g ? g->GetPoligonoBajoPunto(xyz[0], xyz[1], xyz[2]) : nullptr)
                d.sectores.push_back(p);
        }
    }
    // Every polygon of a scenario's zone, in both of its polygon arrays.
    char zona[32] = {};
    char escenaZona[32] = {};
    hijo.GetCadena("ZONA_SECTORES", zona, sizeof zona, "");
    hijo.GetCadena("ESCENARIO_ZONA_SECTORES", escenaZona, sizeof escenaZona, "");
    if (GeometriaEscenario* g = zona[0] ? mundo.GetGeometriaEscenario(escenarioDe(escenaZona)) : nullptr) {
        const int32_t z = g->BuscaIndiceZona(zona);
        for (uint32_t i = 0; z >= 0 && z < 128 && i < g->GetNumPoligonosTotal(); ++i)
            if (PoligonoMapa* p = g->GetPoligonoPorIndice(int32_t(i)); p->zonas[z >> 5] >> (z & 31) & 1u)
                d.sectores.push_back(p);
    }
    if (const NodoDatos* lista = hijo.GetHijo("LISTA_FACHADAS")) {
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i)
            if (DescripcionFachada* f = mundo.BuscaDescripcionFachada(lista->GetHijoIndice(i)->ValorInt()))
                d.fachadas.push_back(f);
    }
    if (const NodoDatos* lista = hijo.GetHijo("LISTA_PUERTAS_ACTIVABLES")) {
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            char nombre[32] = {};
            lista->GetHijoIndice(i)->ValorCadena(nombre, sizeof nombre);
            if (Bicho* b = mundo.BuscaBicho(nombre)) d.puertas.push_back(b);
        }
    }
}

// Event 5 with the impact of a destruction: no source, no place.
void Golpea(Bicho& bicho)
{
    DescImpacto impacto;
    impacto.InicializaCon(IMPACTO_DESTROZO, 0);
    impacto.clase = CLASE_IMPACTO_DESTROZO;
    ImpactoBicho parametros;
    parametros.descriptor = &impacto;
    bicho.RecibeEvento(EVENTO_EXPLOSION, &parametros);
}

template <class T, class F>
int32_t GrabaCargaLista(int32_t direccion, std::vector<T>& v, F elemento, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = int32_t(v.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    if (direccion == CARGA) {
        if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / 4) return 1;
        v.assign(size_t(cuenta), T{});
    }
    for (T& x : v)
        if (elemento(x)) return 1;
    return 0;
}

// The doors, windows, ladders and hooks a step takes with it.
struct AfectadosDestrozo {
    std::vector<Bicho*> ventanas;  // kind 1: opened
    std::vector<Bicho*> puertas;  // kind 2: opened without their checks
    std::vector<Bicho*> escalas;  // kinds 3 and 122: unlinked and deleted
    std::vector<Bicho*> accesos;  // the access points of those ladders, deleted with them
    std::vector<Bicho*> ganchos;  // kind 105: their edges freed, deleted
};

bool IsGolpeado(const Bicho& b, const DestrozoLogico& d, const AfectadosDestrozo& a)
{
    if (Contiene(d.escenarios, b.GetEscenario()) || Contiene(d.sectores, b.GetPoligono())) return true;
    if (DescripcionFachada* f = GetServiciosFachada().GetFachadaBicho(&b); f && Contiene(d.fachadas, f)) return true;
    if (Contiene(a.ventanas, b.GetVentanaEnUso()) || Contiene(a.ventanas, b.GetPuertaEnUso())) return true;
    // A climber on a ladder that goes falls with it, wherever it stands.
    Motor* motor = b.GetMotor();
    if (!motor || a.escalas.empty()) return false;
    Bicho* escala = motor->GetEscalaActual();
    Bicho* cuerda = motor->GetCuerdaActual();
    return (escala && Contiene(a.escalas, escala)) || (cuerda && Contiene(a.escalas, cuerda));
}

void GolpeaYDesmonta(const DestrozoLogico& d, Mundo& mundo)
{
    auto enPaso = [&](int32_t escenario) { return Contiene(d.escenarios, escenario); };
    auto poligonoEnPaso = [&](PoligonoMapa* p) {
        return p && (enPaso(mundo.GetEscenarioDePoligono(p)) || Contiene(d.sectores, p));
    };
    // The doors, windows, ladders and hooks of the ruin, taken first: a struck bicho's behaviour
    // may change the world's lists.
    AfectadosDestrozo a;
    ListaDiferida<Bicho*>& bichos = mundo.Listas().GetBichos();
    for (NodoAnillo* n = bichos.GetElementos().GetPrimero(); n != bichos.GetElementos().GetCabeza(); n = n->siguiente) {
        Bicho* b = CLista<Bicho*>::Valor(n);
        if (!b) continue;
        switch (b->GetTipoCompor()) {
        case TIPO_COMPOR_VENTANA:
            if (const DatosVentana* v = DatosDeVentana(b);
                v && (enPaso(b->GetEscenario()) || (v->enlazada && enPaso(v->enlazada->GetEscenario()))))
                a.ventanas.push_back(b);
            break;
        case TIPO_COMPOR_PUERTA:
            if (const auto* p = static_cast<const DatosPuerta*>(b->GetDatosTipo()); p) {
                const Bicho* otro = BichoDeEnlace(p->otroLado);
                if (enPaso(b->GetEscenario()) || (otro && enPaso(otro->GetEscenario()))) a.puertas.push_back(b);
            }
            break;
        case TIPO_ESCALA_FIJA:
        case TIPO_ESCALA_SABANA:
            if (const DatosTramosAcceso* t = GetDatosEscala(b)) {
                // A ladder joins the polygons of its two edges and the ones across them.
                bool tocada = false;
                for (const TramoPoligono* tramo : t->tramos)
                    if (tramo && (poligonoEnPaso(tramo->poligono) || poligonoEnPaso(tramo->vecino))) tocada = true;
                if (tocada) a.escalas.push_back(b);
            }
            break;
        case TIPO_GANCHO:
            if (const DatosTramosAcceso* t = GetDatosGancho(b)) {
                bool tocado = false;
                for (const TramoPoligono* tramo : t->tramos)
                    if (tramo && poligonoEnPaso(tramo->poligono)) tocado = true;
                if (tocado) a.ganchos.push_back(b);
            }
            break;
        default: break;
        }
    }

    // A ladder's access points name it: they go with it, so that none is left naming a deleted
    // ladder.
    for (NodoAnillo* n = bichos.GetElementos().GetPrimero();
         n != bichos.GetElementos().GetCabeza() && !a.escalas.empty(); n = n->siguiente)
        if (Bicho* b = CLista<Bicho*>::Valor(n); b && b->GetTipoCompor() == TIPO_COMPOR_ACCESO_ESCALA)
            if (const auto* acceso = dynamic_cast<const ComporAccesoEscala*>(b->GetCompor());
                acceso && Contiene(a.escalas, acceso->escala))
                a.accesos.push_back(b);

    std::vector<Bicho*> golpeados;
    for (NodoAnillo* n = bichos.GetElementos().GetPrimero(); n != bichos.GetElementos().GetCabeza(); n = n->siguiente)
        if (Bicho* b = CLista<Bicho*>::Valor(n); b && IsGolpeado(*b, d, a)) golpeados.push_back(b);
    for (Bicho* b : golpeados) Golpea(*b);

    for (Bicho* v : a.ventanas)
        if (const DatosVentana* datos = DatosDeVentana(v); datos && !datos->IsAbierta()) AbrePuertaVentana(v);
    for (Bicho* p : a.puertas)
        if (auto* datos = static_cast<DatosPuerta*>(p->GetDatosTipo()); datos && !datos->IsAbierta())
            datos->AbreSinComprobar();
    for (Bicho* e : a.escalas) {
        mundo.DesconectaEscala(e);
        mundo.BorraBicho(e);
    }
    // A deleted bicho's behaviour is not unbound: the access leaves the world's index here.
    for (Bicho* acceso : a.accesos) {
        mundo.QuitaAccesoEscala(static_cast<const ComporAccesoEscala*>(acceso->GetCompor())->poligono, acceso);
        mundo.BorraBicho(acceso);
    }
    for (Bicho* g : a.ganchos) {
        mundo.LiberaGanchos(g);
        mundo.BorraBicho(g);
    }
    for (const std::vector<Bicho*>* lista : {&a.ventanas, &a.puertas, &a.escalas, &a.accesos, &a.ganchos})
        for (Bicho* b : *lista) mundo.QuitaBichoListas(b, LISTA_FLAS | LISTA_FLAE);
}

}  // namespace

int32_t GestorDestrozosLogicos::Lee(const NodoDatos* seccion, Mundo& mundo)
{
    Vacia();
    for (int32_t i = 0; seccion && i < seccion->GetNumHijos(); ++i) {
        const NodoDatos& hijo = *seccion->GetHijoIndice(i);
        uint32_t codigo = 0;
        if (!LeeCodigoDestrozo(hijo, "FLI", &codigo)) continue;
        auto* d = new (std::nothrow) DestrozoLogico;
        if (!d) continue;
        d->codigo = codigo;
        LeePaso(hijo, *d, mundo);
        if (!destrozos.Anade(d)) delete d;
    }
    cargado = 1;
    return 0;
}

void GestorDestrozosLogicos::Aplica(uint32_t codigo, Mundo& mundo)
{
    NodoAnillo* nodo = destrozos.GetPrimero();
    while (nodo != destrozos.GetCabeza() && CLista<DestrozoLogico*>::Valor(nodo)->codigo != codigo)
        nodo = nodo->siguiente;
    if (nodo == destrozos.GetCabeza()) return;
    DestrozoLogico* d = CLista<DestrozoLogico*>::Valor(nodo);
    destrozos.QuitaNodo(nodo);

    GolpeaYDesmonta(*d, mundo);
    CaraCambiosSectores* cambios = mundo.Gestores().GetCambiosSectores().get();
    // The automatic transfers of the step's scenarios stop carrying anyone.
    if (ListaTransfers* transfers = mundo.Gestores().GetListaTransfers().get()) {
        for (NodoAnillo* n = transfers->lista.GetPrimero(); n != transfers->lista.GetCabeza();) {
            NodoAnillo* siguiente = n->siguiente;
            Transfer* t = CLista<Transfer*>::Valor(n);
            if (t && t->automatico && Contiene(d->escenarios, mundo.GetEscenarioDePoligono(t->poligonoOrigen))) {
                uint32_t bits = 0;
                if (t->automatico & AUTOTRANSFER_PEATONES) bits |= POLIGONO_AUTOTRANSFER_PEATONES;
                if (t->automatico & AUTOTRANSFER_VEHICULOS) bits |= POLIGONO_AUTOTRANSFER_VEHICULOS;
                if (cambios && bits) cambios->QuitaFlagsSector(t->poligonoOrigen, bits);
                transfers->lista.QuitaNodo(n);
                delete t;
            }
            n = siguiente;
        }
    }
    for (DescripcionFachada* f : d->fachadas) f->flags &= ~FACHADA_LEIDA;
    for (PoligonoMapa* p : d->sectores)
        if (cambios) cambios->QuitaFlagsSector(p, POLIGONO_TRANSITABLE);
    for (Bicho* puerta : d->puertas)
        if (puerta && puerta->GetTipoCompor() == TIPO_COMPOR_PUERTA && puerta->GetDatosTipo())
            static_cast<DatosPuerta*>(puerta->GetDatosTipo())->LiberaRetencion();
    delete d;
}

void GestorDestrozosLogicos::OlvidaBicho(const Bicho* bicho)
{
    for (NodoAnillo* n = destrozos.GetPrimero(); n != destrozos.GetCabeza(); n = n->siguiente)
        std::erase(CLista<DestrozoLogico*>::Valor(n)->puertas, bicho);
}

int32_t GestorDestrozosLogicos::GrabaCargaPaso(int32_t direccion, DestrozoLogico& d, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = int32_t(d.escenarios.size());
    uint32_t presente = d.conEscenarios ? 1 : 0;
    if (GrabaCargaValor(direccion, &d.codigo, flujo) || GrabaCargaValor(direccion, &cuenta, flujo) ||
        GrabaCargaValor(direccion, &presente, flujo))
        return 1;
    if (direccion == CARGA) {
        d.conEscenarios = presente != 0;
        if (cuenta < 0 || (!d.conEscenarios && cuenta != 0) || uint64_t(cuenta) > flujo->GetRestantes() / 4) return 1;
        d.escenarios.assign(size_t(cuenta), -1);
    }
    for (int32_t& e : d.escenarios)
        if (GrabaCargaValor(direccion, &e, flujo) || e < -1) return 1;
    return GrabaCargaLista(
               direccion, d.sectores, [&](PoligonoMapa*& p) { return GrabaCargaPoligono(direccion, &p, flujo) || !p; },
               flujo) ||
                   GrabaCargaLista(
                       direccion, d.fachadas,
                       [&](DescripcionFachada*& f) { return GrabaCargaPunteroIndice(direccion, &f, flujo) || !f; },
                       flujo) ||
                   GrabaCargaLista(
                       direccion, d.puertas,
                       [&](Bicho*& b) { return GrabaCargaPunteroBicho(direccion, &b, flujo) || !b; }, flujo)
               ? 1
               : 0;
}
