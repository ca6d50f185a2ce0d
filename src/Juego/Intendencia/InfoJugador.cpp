#include "Juego/Intendencia/InfoJugador.h"

#include <algorithm>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Script/BloquesScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr const char* NOMBRES_TIPO[] = {"PISTA", "OBJETIVO", "OBJETIVO_SEC", "ZONA"};
constexpr const char* NOMBRES_ACCION[] = {"OCULTAR_TODO", "CONSEGUIDO", "NO_CONSEGUIDO", "VISUALIZAR",
                                          "OCULTAR",      "VIS_ZONA",   "OCULTAR_ZONA"};
constexpr int32_t NUM_ACCIONES = 7;
constexpr uint32_t MAX_ELEMENTOS = 1u << 16;
// An item, an action and a link as the save stores them.
constexpr uint32_t TAM_ITEM = 38;
constexpr uint32_t TAM_SECUENCIA = 42;
constexpr uint32_t TAM_ACCION = 16;
constexpr uint32_t TAM_ENLACE = 20;

// An event id of up to four letters from the key; 0 when absent or empty. `dado` tells whether
// the key was there.
uint32_t LeeEvento(const NodoDatos* nodo, const char* clave, bool* dado = nullptr)
{
    const bool hay = nodo && nodo->GetHijo(clave);
    if (dado) *dado = hay;
    if (!hay) return 0;
    char texto[5] = {};
    nodo->GetCadena(clave, texto, sizeof texto, "");
    return EmpaquetaCodigo(texto);
}

bool IsAccionDeItem(int32_t codigo) { return codigo >= InfoJugador::CONSEGUIDO && codigo <= InfoJugador::OCULTAR; }
bool IsAccionDeZona(int32_t codigo) { return codigo == InfoJugador::VIS_ZONA || codigo == InfoJugador::OCULTAR_ZONA; }

}  // namespace

int32_t InfoJugador::GetTipoAccion(const char* nombre)
{
    if (!nombre) return -1;
    for (int32_t i = 0; i < NUM_ACCIONES; ++i)
        if (IgualesSinMayusculas(nombre, NOMBRES_ACCION[i])) return i;
    return -1;
}

const char* InfoJugador::GetNombreTipo(int32_t tipo)
{
    return tipo >= 0 && tipo <= ZONA ? NOMBRES_TIPO[tipo] : "TIPO INFO DESCONOCIDA";
}

const char* InfoJugador::GetNombreAccion(int32_t codigo)
{
    return codigo >= 0 && codigo < NUM_ACCIONES ? NOMBRES_ACCION[codigo] : "TIPO ACCION DESCONOCIDA";
}

void InfoJugador::Libera()
{
    items.clear();
    enlaces.clear();
    secuencias.clear();
    configurado = 0;
}

int32_t InfoJugador::Lee(const NodoDatos* nodo, const ListaZonasMapa* zonasMapa, ListaZonasVisibles* zonasMarcadas)
{
    Libera();
    SetZonas(zonasMapa, zonasMarcadas);
    if (!nodo) {
        configurado = 1;
        return 0;
    }
    // An item's index is its place across the four lists, in this order.
    if (LeeItems(nodo->GetHijo("INFOS"), -1) || LeeItems(nodo->GetHijo("OBJETIVOS"), OBJETIVO) ||
        LeeItems(nodo->GetHijo("OBJETIVOS_SEC"), OBJETIVO_SEC) || LeeItems(nodo->GetHijo("PISTAS"), PISTA))
        return 1;
    if (const NodoDatos* lista = nodo->GetHijo("SECUENCIAS"))
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i)
            if (LeeSecuencia(lista->GetHijoIndice(i))) return 1;
    configurado = 1;
    return 0;
}

int32_t InfoJugador::LeeItems(const NodoDatos* lista, int32_t tipo)
{
    const int32_t n = lista ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        if (!hijo || !hijo->GetHijo("NOMBRE")) return 1;
        Item item;
        item.tipo = tipo;
        // Only the items of "INFOS" carry their own kind.
        if (tipo < 0) {
            if (!hijo->GetHijo("TIPO")) return 1;
            char nombreTipo[32] = {};
            hijo->GetCadena("TIPO", nombreTipo, sizeof nombreTipo, "");
            for (int32_t t = 0; t <= ZONA; ++t)
                if (IgualesSinMayusculas(nombreTipo, NOMBRES_TIPO[t])) item.tipo = t;
        }
        hijo->GetCadena("NOMBRE", item.nombre, sizeof item.nombre, "");
        item.visible = hijo->GetBool("VISINI", false) ? 1 : 0;
        Enlace enlace;
        enlace.item = int32_t(items.size());
        bool v = false, o = false, c = false, p = false;
        enlace.alVisible = LeeEvento(hijo, "EVVIS", &v);
        enlace.alOculto = LeeEvento(hijo, "EVINV", &o);
        enlace.alConseguido = LeeEvento(hijo, "EVCON", &c);
        enlace.alPendiente = LeeEvento(hijo, "EVPEN", &p);
        if (v || o || c || p) enlaces.push_back(enlace);
        items.push_back(item);
    }
    return 0;
}

int32_t InfoJugador::LeeSecuencia(const NodoDatos* nodo)
{
    if (!nodo || !nodo->GetHijo("NOMBRE")) return 1;
    const NodoDatos* acciones = nodo->GetHijo("ACCIONES");
    if (!acciones) return 1;
    Secuencia s;
    nodo->GetCadena("NOMBRE", s.nombre, sizeof s.nombre, "");
    const uint32_t evento = LeeEvento(nodo, "EVENTO");
    s.evento = evento != 0 ? int32_t(evento) : -1;
    s.soloUnaVez = nodo->GetBool("SOLO_UNA_VEZ", true) ? 1 : 0;
    for (int32_t i = 0; i < acciones->GetNumHijos(); ++i) {
        const NodoDatos* a = acciones->GetHijoIndice(i);
        Accion accion;
        char texto[256] = {};
        if (const NodoDatos* primero = a ? a->GetHijoIndice(0) : nullptr) primero->ValorCadena(texto, sizeof texto);
        accion.codigo = GetTipoAccion(texto);
        const NodoDatos* segundo = a ? a->GetHijoIndice(1) : nullptr;
        char nombre[256] = {};
        if (segundo) segundo->ValorCadena(nombre, sizeof nombre);
        if (IsAccionDeItem(accion.codigo)) {
            accion.item = segundo ? GetIndiceInfo(nombre) : -1;
        } else if (IsAccionDeZona(accion.codigo)) {
            accion.zona = segundo && zonas ? zonas->BuscaIndice(nombre) : -1;
            char marca[256] = {};
            if (const NodoDatos* tercero = a->GetHijoIndice(2)) tercero->ValorCadena(marca, sizeof marca);
            int32_t error = 0;
            accion.tipoMarca = ListaZonasVisibles::BuscaTipo(marca, &error);
            if (error) return 1;
        }
        s.acciones.push_back(accion);
    }
    secuencias.push_back(std::move(s));
    return 0;
}

void InfoJugador::ProcesaEvento(uint32_t evento)
{
    for (size_t i = 0; i < secuencias.size(); ++i)
        if (secuencias[i].evento != -1 && uint32_t(secuencias[i].evento) == evento) EjecutaSecuencia(int32_t(i));
    // Links after the sequences, each field in this order: the last effect of one id wins.
    for (const Enlace& e : enlaces) {
        if (e.item < 0 || size_t(e.item) >= items.size()) continue;
        Item& item = items[size_t(e.item)];
        if (e.alConseguido == evento) item.conseguido = 1;
        if (e.alVisible == evento) item.visible = 1;
        if (e.alOculto == evento) item.visible = 0;
        if (e.alPendiente == evento) item.conseguido = 0;
    }
}

void InfoJugador::EjecutaSecuencia(int32_t indice)
{
    if (indice < 0 || size_t(indice) >= secuencias.size()) return;
    Secuencia& s = secuencias[size_t(indice)];
    if (s.soloUnaVez && s.hecha) return;
    for (const Accion& a : s.acciones) {
        switch (a.codigo) {
        case CONSEGUIDO:
        case NO_CONSEGUIDO:
        case VISUALIZAR:
        case OCULTAR: AplicaAccion(a.codigo, a.item); break;
        case VIS_ZONA:
            if (marcadas) marcadas->Anade(a.zona, a.tipoMarca);
            break;
        case OCULTAR_ZONA:
            // Every entry of the zone goes, however often it was shown.
            if (marcadas)
                while (std::any_of(marcadas->pares.begin(), marcadas->pares.end(),
                                   [&](const ListaZonasVisibles::Par& p) { return p.zona == a.zona; }))
                    marcadas->Quita(a.zona);
            break;
        default: break;
        }
    }
    s.hecha = 1;
}

void InfoJugador::EjecutaSecuenciaPorNombre(const char* nombre)
{
    if (!nombre) return;
    for (size_t i = 0; i < secuencias.size(); ++i)
        if (IgualesSinMayusculas(secuencias[i].nombre, nombre)) {
            EjecutaSecuencia(int32_t(i));
            return;
        }
}

int32_t InfoJugador::GetIndiceInfo(const char* nombre) const
{
    if (!nombre) return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (IgualesSinMayusculas(items[i].nombre, nombre)) return int32_t(i);
    return -1;
}

void InfoJugador::AplicaAccion(int32_t codigo, int32_t indice)
{
    if (indice < 0 || size_t(indice) >= items.size()) return;
    Item& item = items[size_t(indice)];
    switch (codigo) {
    case CONSEGUIDO: item.conseguido = 1; break;
    case NO_CONSEGUIDO: item.conseguido = 0; break;
    case VISUALIZAR: item.visible = 1; break;
    case OCULTAR: item.visible = 0; break;
    default: break;
    }
}

int32_t InfoJugador::GetNumObjetivosSec() const
{
    return int32_t(std::count_if(items.begin(), items.end(), [](const Item& i) { return i.tipo == OBJETIVO_SEC; }));
}

int32_t InfoJugador::GetNumObjetivosSecConseguidos() const
{
    return int32_t(std::count_if(items.begin(), items.end(),
                                 [](const Item& i) { return i.tipo == OBJETIVO_SEC && i.conseguido; }));
}

// ---- Saved state ----------------------------------------------------------------------------------

int32_t InfoJugador::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t numItems = uint32_t(items.size());
    uint32_t numEnlaces = uint32_t(enlaces.size());
    uint32_t numSecuencias = uint32_t(secuencias.size());
    if (!direccion) {
        items.clear();
        enlaces.clear();
        secuencias.clear();
    }
    if (GrabaCargaValor(direccion, &configurado, flujo) ||
        GrabaCargaCuenta(direccion, numItems, TAM_ITEM, MAX_ELEMENTOS, flujo) ||
        GrabaCargaCuenta(direccion, numEnlaces, TAM_ENLACE, MAX_ELEMENTOS, flujo) ||
        GrabaCargaCuenta(direccion, numSecuencias, TAM_SECUENCIA, MAX_ELEMENTOS, flujo))
        return 1;
    if (!direccion) {
        configurado = configurado != 0 ? 1 : 0;
        // A link names an item, so there are never more links than items.
        if (numEnlaces > numItems) return 1;
    }
    auto presencia = [&](uint32_t cuenta) {
        bool presente = cuenta != 0;
        return GrabaCargaPresencia(direccion, presente, flujo) || presente != (cuenta != 0);
    };
    if (presencia(numItems)) return 1;
    if (!direccion) items.resize(numItems);
    for (Item& i : items) {
        if (GrabaCargaValor(direccion, &i.tipo, flujo) || GrabaCargaValor(direccion, &i.visible, flujo) ||
            GrabaCargaValor(direccion, &i.conseguido, flujo) || GrabaCargaNombreCrudo(direccion, i.nombre, flujo))
            return 1;
        if (!direccion && (i.tipo < -1 || i.tipo > ZONA)) return 1;
    }
    const int32_t numZonas = zonas ? zonas->GetNumZonas() : 0;
    if (presencia(numSecuencias)) return 1;
    if (!direccion) secuencias.resize(numSecuencias);
    for (Secuencia& s : secuencias) {
        uint32_t numAcciones = uint32_t(s.acciones.size());
        if (GrabaCargaNombreCrudo(direccion, s.nombre, flujo) ||
            GrabaCargaCuenta(direccion, numAcciones, TAM_ACCION, MAX_ELEMENTOS, flujo) ||
            GrabaCargaValor(direccion, &s.evento, flujo) || GrabaCargaValor(direccion, &s.soloUnaVez, flujo) ||
            GrabaCargaValor(direccion, &s.hecha, flujo) || presencia(numAcciones))
            return 1;
        if (!direccion) s.acciones.resize(numAcciones);
        for (Accion& a : s.acciones) {
            if (GrabaCargaValor(direccion, &a.codigo, flujo) || GrabaCargaValor(direccion, &a.item, flujo) ||
                GrabaCargaValor(direccion, &a.zona, flujo) || GrabaCargaValor(direccion, &a.tipoMarca, flujo))
                return 1;
            if (!direccion && (a.codigo < -1 || a.codigo >= NUM_ACCIONES || a.item < -1 ||
                               a.item >= int32_t(numItems) || a.zona < -1 || a.zona >= numZonas ||
                               (IsAccionDeZona(a.codigo) && a.tipoMarca != ListaZonasVisibles::HUIDA)))
                return 1;
        }
    }
    if (presencia(numEnlaces)) return 1;
    if (!direccion) enlaces.resize(numEnlaces);
    for (Enlace& e : enlaces) {
        if (GrabaCargaValor(direccion, &e.item, flujo) || GrabaCargaValor(direccion, &e.alVisible, flujo) ||
            GrabaCargaValor(direccion, &e.alOculto, flujo) || GrabaCargaValor(direccion, &e.alConseguido, flujo) ||
            GrabaCargaValor(direccion, &e.alPendiente, flujo))
            return 1;
        if (!direccion && (e.item < 0 || e.item >= int32_t(numItems))) return 1;
    }
    return 0;
}
