#include "Juego/Percepcion/VistaCompartida.h"

#include <cmath>
#include <memory>
#include <new>
#include <unordered_map>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Percepcion/LineasVista.h"
#include "Juego/Percepcion/TiposChusma.h"
#include "Juego/Percepcion/Vista.h"
#include "data/GrabaCarga.h"

namespace {

struct Estado {
    bool inicializada = false;
    CLista<GrupoVistaCompartida*> grupos;
    std::unordered_map<const Bicho*, MiembroVistaCompartida*> miembrosDe;
};

Estado& E()
{
    static Estado estado;
    return estado;
}

using ListaMiembros = CLista<MiembroVistaCompartida*>;

bool Quita(ListaMiembros& lista, MiembroVistaCompartida* miembro) { return lista.QuitaNodo(lista.BuscaValor(miembro)); }

void Olvida(MiembroVistaCompartida* m)
{
    m->objetivo.LimpiaAlt();
    m->flags = 0;
}

void DejaObjetivo(MiembroVistaCompartida* m)
{
    m->flags &= ~MIEMBRO_SIGUE;
    m->objetivo.LimpiaAlt();
}

void Borra(AvistamientoCompartido* a)
{
    a->videntes.Vacia();
    a->seguidores.Vacia();
    a->objetivo.Limpia();
    delete a;
}

bool IsBlindado(const Bicho* b) { return b && (GetCategoriasBicho(b) & CATEGORIA_BLINDADO) != 0; }

bool IsTipoArmaQueDispara(int32_t tipo)
{
    switch (tipo) {
    case DISPARO_PISTOLA:
    case DISPARO_FUSIL:
    case DISPARO_RIFLE_FRANCO:
    case DISPARO_BAZOOKA:
    case DISPARO_METRALLETA:
    case DISPARO_ARPON:
    case DISPARO_GRANADA_GRANADERO: return true;
    default: return false;
    }
}

// Whether the seer's owner still holds the sighting's target in its vision.
bool SigueViendo(const MiembroVistaCompartida* m, const ReferenciaObjetivo& objetivo)
{
    if (!m->dueno) return false;
    Bicho* visto = objetivo.GetBicho();
    return objetivo.GetDummy() == nullptr ? m->dueno->VeBichoLista1(visto) : m->dueno->VeBichoLista2(visto);
}

// The target's place: position and scene; false without a floor polygon or a scene.
bool LugarObjetivo(const ReferenciaObjetivo& objetivo, Vector3D& posicion, int32_t& escena)
{
    if (Dummy* d = objetivo.GetDummy()) {
        PoligonoMapa* poligono = nullptr;
        if (!d->GetPosicion(posicion, poligono) || !poligono) return false;
        escena = d->GetEscenario();
        return escena >= 0;
    }
    const Bicho* b = objetivo.GetBicho();
    if (!b || !b->GetPoligono()) return false;
    posicion = b->GetPosicion();
    escena = b->GetEscenario();
    return escena >= 0;
}

// The member's place: its owner's, or the place of its owner's dummy while at a window.
bool LugarMiembro(const MiembroVistaCompartida* m, Vector3D& posicion, int32_t& escena)
{
    const Bicho* b = m->dueno;
    if (!b) return false;
    if (b->GetVentanaEnUso() && b->GetDummy()) {
        PoligonoMapa* poligono = nullptr;
        if (b->GetDummy()->GetPosicion(posicion, poligono) && poligono) {
            escena = b->GetDummy()->GetEscenario();
            return true;
        }
    }
    posicion = b->GetPosicion();
    escena = b->GetEscenario();
    return true;
}

}  // namespace

GrupoVistaCompartida::~GrupoVistaCompartida()
{
    for (NodoAnillo* n = avistamientos.GetPrimero(); n != avistamientos.GetCabeza(); n = n->siguiente)
        Borra(CLista<AvistamientoCompartido*>::Valor(n));
    avistamientos.Vacia();
    miembros.Vacia();
}

namespace VistaCompartida {

namespace {
// Every group goes with its sightings; its members keep no target and no flag.
void BorraGrupos()
{
    CLista<GrupoVistaCompartida*>& grupos = E().grupos;
    for (NodoAnillo* n = grupos.GetPrimero(); n != grupos.GetCabeza(); n = n->siguiente) {
        GrupoVistaCompartida* g = CLista<GrupoVistaCompartida*>::Valor(n);
        for (NodoAnillo* m = g->miembros.GetPrimero(); m != g->miembros.GetCabeza(); m = m->siguiente)
            Olvida(ListaMiembros::Valor(m));
        delete g;
    }
    grupos.Vacia();
}
}  // namespace

int32_t Inicializa()
{
    if (!E().inicializada) {
        // Groups a saved game left while the service was not set up go too.
        BorraGrupos();
        E().inicializada = true;
    }
    return 0;
}

void Libera()
{
    BorraGrupos();
    E().inicializada = false;
}

bool IsInicializada() { return E().inicializada; }

GrupoVistaCompartida* BuscaGrupo(int32_t id)
{
    CLista<GrupoVistaCompartida*>& grupos = E().grupos;
    for (NodoAnillo* n = grupos.GetPrimero(); n != grupos.GetCabeza(); n = n->siguiente)
        if (GrupoVistaCompartida* g = CLista<GrupoVistaCompartida*>::Valor(n); g->id == id) return g;
    return nullptr;
}

bool ExisteGrupo(int32_t id) { return BuscaGrupo(id) != nullptr; }

int32_t GetNumGrupos() { return E().grupos.GetCuenta(); }

GrupoVistaCompartida* GetGrupo(int32_t indice)
{
    int32_t i = 0;
    CLista<GrupoVistaCompartida*>& grupos = E().grupos;
    for (NodoAnillo* n = grupos.GetPrimero(); n != grupos.GetCabeza(); n = n->siguiente, ++i)
        if (i == indice) return CLista<GrupoVistaCompartida*>::Valor(n);
    return nullptr;
}

namespace {
GrupoVistaCompartida* NuevoGrupo(int32_t id)
{
    auto* g = new (std::nothrow) GrupoVistaCompartida;
    if (!g) return nullptr;
    g->id = id;
    if (!E().grupos.Anade(g)) {
        delete g;
        return nullptr;
    }
    return g;
}
}  // namespace

bool CreaGrupo(int32_t id) { return !ExisteGrupo(id) && NuevoGrupo(id) != nullptr; }

void VaciaGrupo(GrupoVistaCompartida* grupo)
{
    if (!grupo) return;
    for (NodoAnillo* n = grupo->avistamientos.GetPrimero(); n != grupo->avistamientos.GetCabeza(); n = n->siguiente)
        Borra(CLista<AvistamientoCompartido*>::Valor(n));
    grupo->avistamientos.Vacia();
    for (NodoAnillo* n = grupo->miembros.GetPrimero(); n != grupo->miembros.GetCabeza(); n = n->siguiente)
        Olvida(ListaMiembros::Valor(n));
    grupo->miembros.Vacia();
}

void DestruyeGrupo(int32_t id)
{
    GrupoVistaCompartida* g = BuscaGrupo(id);
    if (!g) return;
    E().grupos.QuitaNodo(E().grupos.BuscaValor(g));
    VaciaGrupo(g);
    delete g;
}

bool AnadeMiembro(int32_t id, MiembroVistaCompartida* miembro)
{
    if (!miembro) return false;
    GrupoVistaCompartida* g = BuscaGrupo(id);
    if (!g) g = NuevoGrupo(id);
    if (!g) return false;
    if (g->miembros.Contiene(miembro)) return true;
    return g->miembros.Anade(miembro);
}

void QuitaMiembro(int32_t id, MiembroVistaCompartida* miembro)
{
    GrupoVistaCompartida* g = BuscaGrupo(id);
    if (!g || !miembro || !g->miembros.Contiene(miembro)) return;
    if (miembro->flags & MIEMBRO_SIGUE) {
        ReferenciaObjetivo objetivo;
        objetivo.Asigna(miembro->objetivo);
        QuitaMiembroDeAvistamiento(id, objetivo, miembro);
    }
    // A member that leaves is read no more: it leaves every seer and follower list at once.
    for (NodoAnillo* n = g->avistamientos.GetPrimero(); n != g->avistamientos.GetCabeza(); n = n->siguiente) {
        AvistamientoCompartido* a = CLista<AvistamientoCompartido*>::Valor(n);
        Quita(a->videntes, miembro);
        if (Quita(a->seguidores, miembro)) DejaObjetivo(miembro);
    }
    Quita(g->miembros, miembro);
}

AvistamientoCompartido* BuscaAvistamiento(GrupoVistaCompartida* grupo, const ReferenciaObjetivo& objetivo)
{
    if (!grupo) return nullptr;
    for (NodoAnillo* n = grupo->avistamientos.GetPrimero(); n != grupo->avistamientos.GetCabeza(); n = n->siguiente)
        if (AvistamientoCompartido* a = CLista<AvistamientoCompartido*>::Valor(n); a->objetivo.IsIgual(objetivo))
            return a;
    return nullptr;
}

void QuitaAvistamiento(int32_t id, AvistamientoCompartido* avistamiento)
{
    if (GrupoVistaCompartida* g = BuscaGrupo(id)) g->avistamientos.QuitaNodo(g->avistamientos.BuscaValor(avistamiento));
}

void DejaDeSeguir(GrupoVistaCompartida* grupo, MiembroVistaCompartida* miembro)
{
    if (!grupo || !miembro) return;
    AvistamientoCompartido* a = BuscaAvistamiento(grupo, miembro->objetivo);
    if (a && Quita(a->seguidores, miembro)) DejaObjetivo(miembro);
}

bool InformaAvistamiento(int32_t id, const ReferenciaObjetivo& objetivo, MiembroVistaCompartida* miembro)
{
    GrupoVistaCompartida* g = BuscaGrupo(id);
    if (!g || !miembro) return false;
    AvistamientoCompartido* a = BuscaAvistamiento(g, objetivo);
    std::unique_ptr<AvistamientoCompartido> nuevo;
    if (!a) {
        nuevo.reset(new (std::nothrow) AvistamientoCompartido);
        if (!nuevo) return false;
        a = nuevo.get();
    }
    // A member that sees something itself gives up what was passed to it.
    if (miembro->flags & MIEMBRO_SIGUE) DejaDeSeguir(g, miembro);
    if (!a->videntes.Contiene(miembro)) a->videntes.Anade(miembro);
    a->flags |= AVISTAMIENTO_INFORMADO;
    miembro->flags |= MIEMBRO_VE;
    if (!nuevo) return true;
    a->objetivo.Asigna(objetivo);
    if (!g->avistamientos.Anade(a)) {
        Borra(nuevo.release());
        return false;
    }
    nuevo.release();
    return true;
}

void LimpiaVistosGrupo(GrupoVistaCompartida* grupo)
{
    if (!grupo) return;
    for (NodoAnillo* n = grupo->miembros.GetPrimero(); n != grupo->miembros.GetCabeza(); n = n->siguiente)
        ListaMiembros::Valor(n)->flags &= ~MIEMBRO_VE;
}

void LiberaSeguidores(AvistamientoCompartido* avistamiento)
{
    if (!avistamiento) return;
    ListaMiembros& s = avistamiento->seguidores;
    while (!s.IsVacia()) {
        NodoAnillo* ultimo = s.GetUltimo();
        DejaObjetivo(ListaMiembros::Valor(ultimo));
        s.QuitaNodo(ultimo);
    }
}

void Actualiza()
{
    if (!E().inicializada) return;
    CLista<GrupoVistaCompartida*>& grupos = E().grupos;
    for (NodoAnillo* ng = grupos.GetPrimero(); ng != grupos.GetCabeza(); ng = ng->siguiente) {
        GrupoVistaCompartida* g = CLista<GrupoVistaCompartida*>::Valor(ng);
        for (NodoAnillo* n = g->avistamientos.GetPrimero(); n != g->avistamientos.GetCabeza();) {
            NodoAnillo* siguiente = n->siguiente;
            AvistamientoCompartido* a = CLista<AvistamientoCompartido*>::Valor(n);
            if (a->flags & AVISTAMIENTO_INFORMADO) {
                a->flags &= ~AVISTAMIENTO_INFORMADO;
                a->objetivo.ActualizaPosiciones();
                for (NodoAnillo* v = a->videntes.GetPrimero(); v != a->videntes.GetCabeza();) {
                    NodoAnillo* otro = v->siguiente;
                    if (!SigueViendo(ListaMiembros::Valor(v), a->objetivo)) a->videntes.QuitaNodo(v);
                    v = otro;
                }
            } else {
                LiberaSeguidores(a);
                g->avistamientos.QuitaNodo(n);
                Borra(a);
            }
            n = siguiente;
        }
        LimpiaVistosGrupo(g);
    }
}

bool IsAvistamientoAsignable(AvistamientoCompartido* avistamiento, MiembroVistaCompartida* miembro, float& distancia)
{
    if (!avistamiento || !miembro || !(avistamiento->flags & AVISTAMIENTO_INFORMADO) ||
        avistamiento->videntes.Contiene(miembro))
        return false;
    const ReferenciaObjetivo& objetivo = avistamiento->objetivo;
    if (IsBlindado(objetivo.GetBicho()) && miembro->tipoArma != DISPARO_BAZOOKA) return false;
    Vector3D pObjetivo, pMiembro;
    int32_t eObjetivo = -1, eMiembro = -1;
    if (!LugarObjetivo(objetivo, pObjetivo, eObjetivo)) return false;
    if (!LugarMiembro(miembro, pMiembro, eMiembro) || eMiembro != eObjetivo) return false;
    const float dx = pObjetivo.x - pMiembro.x, dy = pObjetivo.y - pMiembro.y, dz = pObjetivo.z - pMiembro.z;
    distancia = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(distancia < miembro->rango)) return false;
    return IsTipoArmaQueDispara(miembro->tipoArma) && IsLineaLibreEntreBichos(miembro->dueno, objetivo);
}

void AsignaAvistamiento(AvistamientoCompartido* avistamiento, MiembroVistaCompartida* miembro)
{
    if (!avistamiento || !miembro) return;
    miembro->objetivo.AsignaConReset(avistamiento->objetivo);
    miembro->flags |= MIEMBRO_SIGUE;
    avistamiento->seguidores.Anade(miembro);
}

void AsignaObjetivoMiembro(GrupoVistaCompartida* grupo, MiembroVistaCompartida* miembro)
{
    if (!grupo || !miembro || (miembro->flags & (MIEMBRO_VE | MIEMBRO_SIGUE))) return;
    AvistamientoCompartido* mejor = nullptr;
    int32_t mejorCuenta = 9999;
    float mejorDistancia = 9999.0f;
    for (NodoAnillo* n = grupo->avistamientos.GetPrimero(); n != grupo->avistamientos.GetCabeza(); n = n->siguiente) {
        AvistamientoCompartido* a = CLista<AvistamientoCompartido*>::Valor(n);
        float d = 0.0f;
        if (!IsAvistamientoAsignable(a, miembro, d)) continue;
        const int32_t c = a->seguidores.GetCuenta();
        if (c < mejorCuenta || (c == mejorCuenta && d < mejorDistancia)) {
            mejor = a;
            mejorCuenta = c;
            mejorDistancia = d;
        }
    }
    if (mejor) AsignaAvistamiento(mejor, miembro);
}

void AsignaObjetivosGrupo(GrupoVistaCompartida* grupo)
{
    if (!grupo) return;
    for (NodoAnillo* n = grupo->miembros.GetPrimero(); n != grupo->miembros.GetCabeza(); n = n->siguiente)
        if (MiembroVistaCompartida* m = ListaMiembros::Valor(n)) AsignaObjetivoMiembro(grupo, m);
}

void AsignaObjetivos()
{
    if (!E().inicializada) return;
    CLista<GrupoVistaCompartida*>& grupos = E().grupos;
    for (NodoAnillo* n = grupos.GetPrimero(); n != grupos.GetCabeza(); n = n->siguiente)
        AsignaObjetivosGrupo(CLista<GrupoVistaCompartida*>::Valor(n));
}

void QuitaMiembroDeAvistamiento(int32_t id, const ReferenciaObjetivo& objetivo, MiembroVistaCompartida* miembro)
{
    GrupoVistaCompartida* g = BuscaGrupo(id);
    AvistamientoCompartido* a = BuscaAvistamiento(g, objetivo);
    if (!a || !miembro) return;
    if (Quita(a->seguidores, miembro)) DejaObjetivo(miembro);
    if (!Quita(a->videntes, miembro) || !a->videntes.IsVacia()) return;
    // The last seer left: the others following it lose the target, and the sighting goes.
    for (NodoAnillo* n = a->seguidores.GetPrimero(); n != a->seguidores.GetCabeza(); n = n->siguiente) {
        MiembroVistaCompartida* s = ListaMiembros::Valor(n);
        s->objetivo.LimpiaAlt();
        s->flags = (s->flags & ~MIEMBRO_SIGUE) | MIEMBRO_RETIRADO;
    }
    g->avistamientos.QuitaNodo(g->avistamientos.BuscaValor(a));
    Borra(a);
}

void SetMiembroDe(Bicho* bicho, MiembroVistaCompartida* miembro)
{
    if (!bicho) return;
    if (miembro)
        E().miembrosDe[bicho] = miembro;
    else
        E().miembrosDe.erase(bicho);
}

MiembroVistaCompartida* GetMiembroDe(const Bicho* bicho)
{
    auto it = E().miembrosDe.find(bicho);
    return it == E().miembrosDe.end() ? nullptr : it->second;
}

namespace {

// The smallest saved group and sighting, which the counts are checked against.
constexpr uint32_t TAM_MINIMO_GRUPO = 12;
constexpr uint32_t TAM_MINIMO_AVISTAMIENTO = 12;
constexpr uint32_t TAM_MINIMO_NOMBRE = 4;

// A list of members as their owners' names; on load each name that finds a character with a
// member record adds it.
int32_t GrabaCargaMiembros(int32_t direccion, ListaMiembros& lista, FlujoGrabaCarga* flujo)
{
    int32_t n = lista.GetCuenta();
    if (mundo_graba::Cuenta(direccion, n, TAM_MINIMO_NOMBRE, flujo) != 0) return 1;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = lista.GetPrimero(); nodo != lista.GetCabeza(); nodo = nodo->siguiente) {
            Bicho* dueno = ListaMiembros::Valor(nodo)->dueno;
            if (GrabaCargaBicho(GRABA, &dueno, flujo) != 0) return 1;
        }
        return 0;
    }
    for (int32_t i = 0; i < n; ++i) {
        Bicho* dueno = nullptr;
        if (GrabaCargaBicho(CARGA, &dueno, flujo) != 0) return 1;
        MiembroVistaCompartida* m = GetMiembroDe(dueno);
        if (m && !lista.Contiene(m)) lista.Anade(m);
    }
    return 0;
}

int32_t GrabaCargaAvistamiento(int32_t d, AvistamientoCompartido& a, FlujoGrabaCarga* f)
{
    return a.objetivo.GrabaCarga(d, f) || GrabaCargaMiembros(d, a.videntes, f) ||
           GrabaCargaMiembros(d, a.seguidores, f) || GrabaCargaValor(d, &a.flags, f);
}

int32_t GrabaCargaGrupo(int32_t d, GrupoVistaCompartida& g, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &g.id, f) != 0 || GrabaCargaMiembros(d, g.miembros, f) != 0) return 1;
    int32_t n = g.avistamientos.GetCuenta();
    if (mundo_graba::Cuenta(d, n, TAM_MINIMO_AVISTAMIENTO, f) != 0) return 1;
    if (d == GRABA) {
        for (NodoAnillo* nodo = g.avistamientos.GetPrimero(); nodo != g.avistamientos.GetCabeza();
             nodo = nodo->siguiente)
            if (GrabaCargaAvistamiento(GRABA, *CLista<AvistamientoCompartido*>::Valor(nodo), f) != 0) return 1;
        return 0;
    }
    for (int32_t i = 0; i < n; ++i) {
        std::unique_ptr<AvistamientoCompartido> a(new (std::nothrow) AvistamientoCompartido);
        if (!a || GrabaCargaAvistamiento(CARGA, *a, f) != 0) {
            if (a) Borra(a.release());
            return 1;
        }
        if (!g.avistamientos.Anade(a.get())) {
            Borra(a.release());
            return 1;
        }
        a.release();
    }
    return 0;
}

}  // namespace

int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // A load starts from no groups: what the save holds replaces them.
    if (direccion == CARGA) Libera();
    Estado& e = E();
    bool inicializada = e.inicializada;
    if (mundo_graba::Marca(direccion, "VCHC", flujo) != 0 || GrabaCargaValor(direccion, &inicializada, flujo) != 0)
        return 1;
    int32_t n = e.grupos.GetCuenta();
    if (mundo_graba::Cuenta(direccion, n, TAM_MINIMO_GRUPO, flujo) != 0) return 1;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = e.grupos.GetPrimero(); nodo != e.grupos.GetCabeza(); nodo = nodo->siguiente)
            if (GrabaCargaGrupo(GRABA, *CLista<GrupoVistaCompartida*>::Valor(nodo), flujo) != 0) return 1;
    } else {
        e.inicializada = inicializada;
        for (int32_t i = 0; i < n; ++i) {
            auto* g = new (std::nothrow) GrupoVistaCompartida;
            if (!g || GrabaCargaGrupo(CARGA, *g, flujo) != 0 || !e.grupos.Anade(g)) {
                delete g;
                return 1;
            }
        }
    }
    return mundo_graba::Marca(direccion, "VCHC", flujo);
}

}  // namespace VistaCompartida
