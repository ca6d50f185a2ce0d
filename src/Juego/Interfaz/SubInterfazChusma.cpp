#include "Juego/Interfaz/SubInterfazChusma.h"

#include <cstring>

#include <strings.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Ordenes/BotonItem.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablaItems.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t ACCION_CHUSMA = 34, ACCION_CHUSMA_SENSIBLE = 35, ACCION_CHUSMA_ARMAS = 38, ACCION_TREPAR = 13;
constexpr int32_t ICONO_NINGUNO = 0, ICONO_SELECCION = 1;
constexpr uint32_t FUERA_DE_COMBATE = 0x1, AGACHADO = 0x80;
constexpr int32_t OCUPADO = 0x2;

template <class T>
bool Campo(int32_t direccion, T* valor, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, valor, flujo) == 0;
}

bool EnEstados(int32_t fisico, std::initializer_list<int32_t> estados)
{
    for (int32_t e : estados)
        if (e == fisico) return true;
    return false;
}

enum SituacionChusma { CHUSMA_SIN_CONTROL, CHUSMA_VENTANA, CHUSMA_A_PIE };

}  // namespace

SubInterfazChusma::SubInterfazChusma() = default;

SubInterfazChusma::~SubInterfazChusma()
{
    if (configurada) Libera();
}

// ---- Loading ----

void SubInterfazChusma::Reinicia()
{
    itemActual = nullptr;
    bicho.Enlaza(nullptr);
    identidad = 0;
    cursor = CURSOR_POR_DEFECTO;
    indiceAccion = 0;
    escenaBicho = -1;
    sigueEscenario = 0;
    itemActivo = 0;
}

void SubInterfazChusma::BorraItems()
{
    itemActual = nullptr;
    items.clear();
}

void SubInterfazChusma::Libera()
{
    BorraItems();
    SubInterfaz::Libera();
}

bool SubInterfazChusma::Registra(int32_t elemento)
{
    if (!layout || elemento <= 0) return true;
    return layout->CreaElementoPorId(indice, SupraInterfaz::DUENO_CHUSMA, elemento) == 0;
}

bool SubInterfazChusma::RegistraBarras()
{
    bool ok = true;
    if (GetVidaAliadoPorNombre(nombre) != -1) ok = Registra(GetIndiceElementoInterfaz("BARRA_VIDA"));
    return ok && Registra(GetIndiceElementoInterfaz("TRIBARRAS"));
}

int32_t SubInterfazChusma::CargaItems(const NodoDatos* lista)
{
    if (!lista) return 0;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        char nombreItem[LARGO_NOMBRE + 1] = {};
        if (hijo) hijo->ValorCadena(nombreItem, sizeof nombreItem);
        std::unique_ptr<ItemInterfaz> item = CreaItemPorNombre(nombreItem);
        if (!item) continue;
        if (!Registra(item->GetElemento())) return 1;
        items.push_back(std::move(item));
    }
    return 0;
}

int32_t SubInterfazChusma::Carga(int32_t indiceTerminal, const NodoDatos* entrada, LayoutInterfaz* layoutInterfaz)
{
    BorraItems();
    Reinicia();
    layout = layoutInterfaz;
    char token[LARGO_NOMBRE + 1] = {};
    if (entrada) entrada->GetCadena("TOKEN", token, sizeof token, "");
    Configura(indiceTerminal, token);
    cursor = CURSOR_POR_DEFECTO;
    indiceAccion = 0;
    EligeAccion();
    const bool ok = entrada && CargaItems(entrada->GetHijo("ITEMS_BASICOS")) == 0 &&
                    CargaItems(entrada->GetHijo("ITEMS")) == 0 && RegistraBarras();
    if (!ok) {
        Libera();
        return 1;
    }
    return configurada ? 0 : 1;
}

// ---- The member ----

AccionCursor* SubInterfazChusma::GetAccion() const { return GetAccionCursor(indiceAccion); }

void SubInterfazChusma::EligeAccion()
{
    int32_t indice = cursorSensible ? ACCION_CHUSMA_SENSIBLE : ACCION_CHUSMA;
    const Bicho* b = bicho.Get();
    if (b && b->GetParametrosPersonaje()) {
        const int32_t fisico = b->GetEstadoFisico();
        if (EnEstados(fisico, {1, 11, 16, 17, 18, 19, 25, 26, 28, 29, 38})) {
            if (cursorArmas) indice = ACCION_CHUSMA_ARMAS;
        } else if (EnEstados(fisico, {2, 14, 15})) {
            indice = ACCION_TREPAR;
        } else {
            indice = ACCION_CHUSMA;
        }
    }
    if (indice == indiceAccion) return;
    if (AccionCursor* vieja = GetAccion()) vieja->Detiene();
    indiceAccion = indice;
}

void SubInterfazChusma::CalculaCursor(const PuntoCursor* punto)
{
    AccionCursor* accion = GetAccion();
    if (accion && punto) cursor = accion->GetCursor(*punto, bicho.Get());
}

void SubInterfazChusma::SueltaItemActual()
{
    if (itemActual) itemActual->Suelta(bicho.Get());
    itemActual = nullptr;
    itemActivo = 0;
    EligeAccion();
}

void SubInterfazChusma::SetBicho(Bicho* nuevo)
{
    QuitaIconos();
    if (itemActual) SueltaItemActual();
    bicho.Enlaza(nuevo);
    if (nuevo && nuevo->GetVistaActiva()) GetEntornoPanelesSeleccion().MarcaBicho(nuevo);
    escenaBicho = nuevo ? nuevo->GetEscenario() : -1;
    sigueEscenario = 0;
    EligeAccion();
}

void SubInterfazChusma::EnviaOrden(Orden& orden, int32_t) { EnviaOrdenMundo(bicho.Get(), orden); }

// ---- The tick ----

void SubInterfazChusma::Actualiza()
{
    if (!itemActual) {
        EligeAccion();
    } else if (!itemActual->IsActivo()) {
        itemActual = nullptr;
        itemActivo = 0;
        EligeAccion();
    }
    CalculaCursor(GetEntornoPanelesSeleccion().GetPuntoRaton());
    SigueBicho();
}

void SubInterfazChusma::SigueBicho()
{
    Bicho* b = bicho.Get();
    if (!b || b->GetEscenario() == escenaBicho) return;
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    const int32_t suya = b->GetEscenario();
    if (e.GetEscenarioAlias(escenaBicho) != e.GetEscenarioAlias(suya)) Destella();
    const int32_t v = e.GetEscenarioActivo();
    int32_t origen = -1, destino = -1;
    bool transfer = false;
    if (e.GetPasoBicho(b, origen, destino, transfer) && sigueEscenario && origen >= 0 && destino >= 0 &&
        suya == destino && v == origen && v != destino) {
        if (transfer) {
            e.CamaraSigueBicho(b);
            e.MuestraEscenario(destino);
        } else {
            e.CamaraSigueBichoPorPaso(b);
            if (e.GetEscenarioPrincipal() != escenaBicho) e.MuestraEscenario(destino);
        }
    }
    if (e.GetEscenarioActivo() == suya) sigueEscenario = 1;
    escenaBicho = suya;
}

// ---- Mouse and elements ----

void SubInterfazChusma::ProcesaRaton(const EventoRatonMundo& evento)
{
    AccionCursor* accion = GetAccion();
    if (!accion) return;
    accion->ProcesaRaton(evento, bicho.Get());
    if (evento.tipo == 518 && accion->IsCancelablePorClicDerecho(bicho.Get())) SueltaItemActual();
}

void SubInterfazChusma::PulsaElemento(int32_t elemento)
{
    for (const std::unique_ptr<ItemInterfaz>& item : items) {
        if (item->GetElemento() != elemento) continue;
        if (item.get() != itemActual && itemActual) SueltaItemActual();
        item->Pulsa(bicho.Get());
        if (item->IsActivo()) {
            itemActual = item.get();
            itemActivo = 1;
            const int32_t nueva = item->GetIndiceAccion();
            if (nueva != indiceAccion) {
                if (AccionCursor* vieja = GetAccion()) vieja->Detiene();
                indiceAccion = nueva;
            }
        }
        return;
    }
}

int32_t SubInterfazChusma::ConsultaAccionActual()
{
    AccionCursor* accion = GetAccion();
    return accion && accion->IsValidoEnChusma() ? 1 : 0;
}

// ---- Descriptors ----

void SubInterfazChusma::LlenaDatosElementos(std::vector<DescriptorElemento>& descriptores)
{
    descriptores.clear();
    Bicho* b = bicho.Get();
    const ParametrosPersonaje* p = b ? b->GetParametrosPersonaje() : nullptr;
    const uint32_t estado = p ? p->banderasEstado : 0;
    const bool modo2 = p && p->modoMovimiento == 2;
    SituacionChusma situacion = CHUSMA_SIN_CONTROL;
    if (b && p && !b->IsEstado(PALABRA_ENTIDAD, FUERA_DE_COMBATE) && !(estado & 0x2000u) && !(estado & 0xE00u) &&
        (estado & 0x400000u) && !modo2) {
        const int32_t fisico = b->GetEstadoFisico();
        if (p->ventanaAsomado)
            situacion = CHUSMA_VENTANA;
        else if (EnEstados(fisico, {1, 11, 13, 16, 17, 18, 19, 25, 26, 29}))
            situacion = CHUSMA_A_PIE;
    }
    const int32_t barraVida = GetIndiceElementoInterfaz("BARRA_VIDA");
    bool suelta = false;
    for (const std::unique_ptr<ItemInterfaz>& item : items) {
        const bool actual = item.get() == itemActual;
        if (situacion == CHUSMA_SIN_CONTROL) {
            descriptores.push_back(DescriptorBoton(item->GetElemento(), false, -1, false, false, false));
            suelta = suelta || actual;
            continue;
        }
        descriptores.push_back(DescriptorVida(barraVida, b->GetVida(), b->GetVidaMaxima()));
        const char* n = GetNombreElementoInterfaz(item->GetElemento());
        const auto es = [n](const char* nombre) { return n && strcasecmp(n, nombre) == 0; };
        const bool ocupado = b->GetEstadoPalabra() & OCUPADO;
        const bool ataca = (estado & 0x100000u) && !(estado & 0x200000u) && !modo2;
        const bool noAtaca = (estado & 0x100000u) && (estado & 0x200000u) && !modo2;
        bool disponible;
        if (situacion == CHUSMA_VENTANA) {
            disponible = es("ATACAR") ? ataca : es("NOATACAR") ? noAtaca : false;
        } else {
            const int32_t fisico = b->GetEstadoFisico();
            const bool agachado = b->IsEstado(PALABRA_ENTIDAD, AGACHADO);
            const bool sinAgacharse = EnEstados(fisico, {11, 16, 17, 18, 26});
            if (es("AGACHARSE"))
                disponible = !agachado && !sinAgacharse;
            else if (es("LEVANTARSE_NORMAL"))
                disponible = agachado || sinAgacharse;
            else if (es("AP_DEPIE") || es("AP_TUMBADO") || es("AP_ARRODILLADO") || es("APVEN"))
                disponible = (estado & 0x100000u) && !ocupado;
            else if (es("ATACAR"))
                disponible = ataca && !ocupado;
            else if (es("NOATACAR"))
                disponible = noAtaca && !ocupado;
            else
                disponible = true;
        }
        descriptores.push_back(DescriptorBoton(item->GetElemento(), disponible, -1, false, actual, false));
    }
    if (suelta) SueltaItemActual();
    descriptores.push_back(
        DescriptorTriBarras(GetIndiceElementoInterfaz("TRIBARRAS"), 0, 0.0f, 0.0f, 0.0f, false, false, false));
}

// ---- Shown and hidden ----

void SubInterfazChusma::Activa()
{
    activa = 1;
    if (Bicho* b = bicho.Get()) {
        Orden orden;
        orden.SetTipo(V_ATIENDE_USUARIO);
        EnviaOrdenMundo(b, orden);
    }
    PonIconos();
    Destella();
    EligeAccion();
}

void SubInterfazChusma::Desactiva()
{
    activa = 0;
    if (itemActual) SueltaItemActual();
    QuitaIconos();
    bicho.Enlaza(nullptr);
    cursorArmas = opcion = cursorSensible = 0;
}

void SubInterfazChusma::PonIconos()
{
    if (Bicho* b = bicho.Get()) b->PonIconoSobreCabeza(ICONO_SELECCION);
}

void SubInterfazChusma::QuitaIconos()
{
    if (Bicho* b = bicho.Get()) b->PonIconoSobreCabeza(ICONO_NINGUNO);
}

void SubInterfazChusma::Destella()
{
    if (Bicho* b = bicho.Get()) b->IniciaFlash();
}

// ---- Saving ----

int32_t SubInterfazChusma::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const bool d = direccion != 0;
    if (!d) {
        BorraItems();
        Reinicia();
    }
    if (SubInterfaz::Serializa(direccion, flujo) != 0) return 1;
    if (!configurada) return 0;
    const auto falla = [&] {
        if (!d) {
            BorraItems();
            Reinicia();
            Libera();
        }
        return 1;
    };
    Bicho* b = bicho.Get();
    if (GrabaCargaBicho(direccion, &b, flujo) != 0) return falla();
    if (!d) bicho.Enlaza(b);
    if (!Campo(direccion, &identidad, flujo) || !Campo(direccion, &cursor, flujo) ||
        !Campo(direccion, &indiceAccion, flujo))
        return falla();
    if (!d && (indiceAccion < 0 || indiceAccion >= NUM_ACCIONES_CURSOR)) return falla();
    uint32_t cuenta = uint32_t(items.size());
    if (!Campo(direccion, &cuenta, flujo)) return falla();
    // An item takes at least its key and its one-byte initialised flag.
    if (!d && uint64_t(cuenta) * 5 > flujo->GetRestantes()) return falla();
    for (uint32_t i = 0; i < cuenta; ++i) {
        int32_t clave = d ? items[i]->GetId() : 0;
        if (!Campo(direccion, &clave, flujo)) return falla();
        if (!d) {
            std::unique_ptr<ItemInterfaz> item = CreaItemIndividualPorClave(clave);
            if (!item) return falla();
            items.push_back(std::move(item));
        }
        if (items[i]->Serializa(direccion, flujo) != 0) return falla();
        // A panel's item is set up and is the item its key made (its key is saved as its id).
        if (!d && (!items[i]->IsInicializada() || items[i]->GetId() != clave)) return falla();
        if (!d && !Registra(items[i]->GetElemento())) return falla();
    }
    int32_t hayActual = itemActual ? 1 : 0;
    if (!Campo(direccion, &hayActual, flujo)) return falla();
    if (hayActual) {
        int32_t clave = itemActual ? itemActual->GetId() : 0;
        if (!Campo(direccion, &clave, flujo)) return falla();
        if (!d) {
            for (const std::unique_ptr<ItemInterfaz>& item : items)
                if (item->GetId() == clave) itemActual = item.get();
            if (!itemActual) return falla();
        }
    }
    if (!d && bicho.Get() && !RegistraBarras()) return falla();
    if (!Campo(direccion, &escenaBicho, flujo) || !Campo(direccion, &sigueEscenario, flujo)) return falla();
    if (!d && sigueEscenario > 1) return falla();
    return 0;
}
