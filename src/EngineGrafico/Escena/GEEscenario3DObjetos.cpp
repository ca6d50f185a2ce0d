// The scenario view's renderers, lights and graphic objects, its tick and the view slots of a
// frame. A move between lists appends the object to its new list before it leaves the old one,
// so that a refused insertion leaves it where it was, still drawn.
#include "EngineGrafico/Efectos/GELuz.h"
#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include <new>

namespace {

template <class T>
void ParaCada(CLista<T>& lista, auto funcion)
{
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) funcion(CLista<T>::Valor(n));
}

}  // namespace

CLista<GEObjetoGrafico*>* GEEscenario3D::GetCapa(int32_t capa)
{
    switch (capa) {
    case 0: return &capa0;
    case 1: return &capa1;
    case 2: return &capa2;
    case 3: return &capa3;
    case 4: return &capa4;
    default: return nullptr;
    }
}

// ---- Renderers and lights ----

RenderEscenario* GEEscenario3D::CreaRender()
{
    if (servicios.creaRender == nullptr) return nullptr;
    RenderEscenario* r = servicios.creaRender(servicios.datosRender);
    if (r == nullptr) return nullptr;
    if (r->Inicializa(this) != 0 || !renders.Anade(r)) {
        r->Libera();
        delete r;
        return nullptr;
    }
    ++numRenders;
    return r;
}

void GEEscenario3D::BorraRender(RenderEscenario* render)
{
    if (render == nullptr) return;
    if (renders.QuitaNodo(renders.BuscaValor(render))) --numRenders;
    render->Libera();
    delete render;
}

GELuz* GEEscenario3D::CreaLuz()
{
    GELuz* luz = new (std::nothrow) GELuz();
    if (luz == nullptr) return nullptr;
    if (luz->SetEscenario(this) != 0 || !luces.Anade(luz)) {
        delete luz;
        return nullptr;
    }
    ++numLuces;
    return luz;
}

void GEEscenario3D::BorraLuz(GELuz* luz)
{
    if (luz == nullptr) return;
    if (luces.QuitaNodo(luces.BuscaValor(luz))) --numLuces;
    delete luz;
}

bool GEEscenario3D::HayRenderActivo()
{
    bool hay = false;
    ParaCada(renders, [&](RenderEscenario* r) { hay = hay || (r->GetFlags() & RenderEscenario::FLAG_INACTIVO) == 0; });
    return hay;
}

// ---- Graphic objects ----

void GEEscenario3D::DestruyeObjeto(GEObjetoGrafico* objeto) { delete objeto; }

GEObjetoGrafico* GEEscenario3D::NuevoObjeto(CLista<GEObjetoGrafico*>& lista)
{
    GEObjetoGrafico* o = new (std::nothrow) GEObjetoGrafico();
    if (o == nullptr) return nullptr;
    if (o->Inicializa() != 0 || !lista.Anade(o)) {
        DestruyeObjeto(o);
        return nullptr;
    }
    o->palabraEscena = uint32_t(numero);
    o->noche = varianteLuz;
    return o;
}

GEObjetoGrafico* GEEscenario3D::CreaObjetoEnCapa(int32_t capa)
{
    CLista<GEObjetoGrafico*>* lista = GetCapa(capa);
    if (lista == nullptr) return nullptr;
    GEObjetoGrafico* o = NuevoObjeto(*lista);
    if (o != nullptr) o->capa = capa;
    return o;
}

GEObjetoGrafico* GEEscenario3D::CreaObjeto(CLista<GEObjetoGrafico*>& lista) { return NuevoObjeto(lista); }

int32_t GEEscenario3D::BorraObjetoGrafico(GEObjetoGrafico* objeto)
{
    if (objeto == nullptr) return 0;
    CLista<GEObjetoGrafico*>* lista = GetCapa(objeto->capa);
    if (lista == nullptr || !lista->QuitaNodo(lista->BuscaValor(objeto))) return 0;
    if (temporizadores) temporizadores->Olvida(objeto);
    DestruyeObjeto(objeto);
    return 0;
}

void GEEscenario3D::QuitaObjetoDeLista(CLista<GEObjetoGrafico*>& lista, GEObjetoGrafico* objeto)
{
    if (objeto == nullptr) return;
    lista.QuitaNodo(lista.BuscaValor(objeto));
    if (temporizadores) temporizadores->Olvida(objeto);
    DestruyeObjeto(objeto);
}

TemporizadoresEscenario& GEEscenario3D::GetTemporizadores()
{
    if (!temporizadores) temporizadores = std::make_unique<TemporizadoresEscenario>(*this);
    return *temporizadores;
}

void GEEscenario3D::BorraObjetosDe(CLista<GEObjetoGrafico*>& lista)
{
    if (temporizadores) ParaCada(lista, [this](GEObjetoGrafico* o) { temporizadores->Olvida(o); });
    ParaCada(lista, [](GEObjetoGrafico* o) { DestruyeObjeto(o); });
    lista.Vacia();
}

void GEEscenario3D::BorraLista(CLista<GEObjetoGrafico*>& lista) { BorraObjetosDe(lista); }

int32_t GEEscenario3D::CambiaCapa(GEObjetoGrafico* objeto, int32_t capa)
{
    CLista<GEObjetoGrafico*>* nueva = GetCapa(capa);
    if (objeto == nullptr || nueva == nullptr) return 1;
    if (objeto->capa == capa) return 0;
    CLista<GEObjetoGrafico*>* vieja = GetCapa(objeto->capa);
    NodoAnillo* nodo = vieja != nullptr ? vieja->BuscaValor(objeto) : nullptr;
    if (nodo == nullptr || !nueva->Anade(objeto)) return 1;
    vieja->QuitaNodo(nodo);
    objeto->capa = capa;
    return 0;
}

int32_t GEEscenario3D::TrasladaObjeto(GEEscenario3D& destino, GEObjetoGrafico* objeto)
{
    if (objeto == nullptr) return 1;
    CLista<GEObjetoGrafico*>* origen = GetCapa(objeto->capa);
    CLista<GEObjetoGrafico*>* llegada = destino.GetCapa(objeto->capa);
    NodoAnillo* nodo = origen != nullptr ? origen->BuscaValor(objeto) : nullptr;
    if (nodo == nullptr || llegada == nullptr || !llegada->Anade(objeto)) return 1;
    origen->QuitaNodo(nodo);
    objeto->palabraEscena = uint32_t(destino.numero);
    objeto->noche = destino.varianteLuz;
    return 0;
}

bool GEEscenario3D::AnadeSubescenario(GEEscenario3D* sub, const void* area)
{
    if (sub == nullptr || !IsCargado() || !sub->IsCargado()) return false;
    bool listado = false;
    ParaCada(subescenarios, [&](SubescenarioVista* s) { listado = listado || s->escenario == sub; });
    if (listado) return false;
    SubescenarioVista* s = new (std::nothrow) SubescenarioVista{sub, area};
    if (s == nullptr) return false;
    if (!subescenarios.Anade(s)) {
        delete s;
        return false;
    }
    sub->padre = this;
    return true;
}

// ---- Per tick and per frame ----

void GEEscenario3D::AvanzaAgua()
{
    const void* hechas[64];
    int32_t numHechas = 0;
    ParaCada(renders, [&](RenderEscenario* r) {
        if ((r->GetFlags() & RenderEscenario::FLAG_INACTIVO) == 0) {
            const int32_t i = GetIndiceVista(static_cast<const GEVistaFondo*>(r->GetVistaActual()));
            GEVistaFondo* v = GetVista(i);
            bool hecha = false;
            for (int32_t k = 0; k < numHechas; ++k) hecha = hecha || hechas[k] == v;
            if (v != nullptr && (v->imagen || v->superpuesta) && !hecha && numHechas < 64) {
                hechas[numHechas++] = v;
                vistasCamara.agua.AvanzaReloj();
                if (v->superpuesta) v->superpuesta->AvanzaSuperficies();
                if (v->imagen) v->imagen->AvanzaSuperficies();
            }
        }
        r->ActualizaClima();
    });
}

void GEEscenario3D::Avanza()
{
    BorraObjetosDe(objetosTick);
    ++ticks;
    if (deformacionAgua) tiempoAgua += PASO_TIEMPO_AGUA;
    if (clima != nullptr) clima->Actualiza();
    AvanzaAgua();
}

void GEEscenario3D::InvalidaProyecciones()
{
    for (CLista<GEObjetoGrafico*>* l : {&capa0, &capa1, &capa2, &capa3, &capa4})
        ParaCada(*l, [](GEObjetoGrafico* o) {
            for (int32_t& e : o->estadoVista)
                if (e != 0) e = GEObjetoGrafico::VISTA_CAMBIADA;
        });
}

void GEEscenario3D::MarcaMovidos(int32_t tick)
{
    for (CLista<GEObjetoGrafico*>* l : {&capa0, &capa1, &capa2, &capa3, &capa4})
        ParaCada(*l, [tick](GEObjetoGrafico* o) {
            if (o->tickCambio != tick) return;
            for (int32_t& e : o->estadoVista)
                if (e == GEObjetoGrafico::VISTA_CAMBIADA_PREPARADA) e = GEObjetoGrafico::VISTA_MOVIDA;
        });
}

void GEEscenario3D::AsignaVistas(const void* vistas[], int32_t& cuenta)
{
    bool primero = true;
    ParaCada(renders, [&](RenderEscenario* r) {
        if ((r->GetFlags() & RenderEscenario::FLAG_INACTIVO) != 0) return;
        if (primero) {
            for (CLista<GEObjetoGrafico*>* l : {&capa0, &capa2, &capa1, &objetosLuces, &objetosTick, &capa3, &capa4})
                ParaCada(*l, [](GEObjetoGrafico* o) { o->vistasPreparadas = 0; });
            primero = false;
        }
        const void* vista = r->GetVistaActual();
        int32_t ranura = -1;
        for (int32_t i = 0; i < cuenta && ranura < 0; ++i)
            if (vistas[i] == vista) ranura = i;
        // The caller's room holds eight views: a ninth gets no slot.
        if (ranura < 0 && cuenta < MAX_RANURAS) {
            vistas[cuenta] = vista;
            ranura = cuenta++;
        }
        r->PreparaFrame(ranura);
    });
}
