#include "Juego/Ordenes/BotonItem.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablaItems.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "data/GrabaCarga.h"

namespace {

// The modes in which a release order is held back: 2 to 43 but for these.
bool IsModoSinSoltar(int32_t modo)
{
    if (modo < 2 || modo > 43) return false;
    const bool libre = modo == 4 || (modo >= 11 && modo <= 13) || (modo >= 16 && modo <= 20) ||
                       (modo >= 24 && modo <= 29) || (modo >= 35 && modo <= 38) || modo == 40;
    return !libre;
}

}  // namespace

namespace {

int32_t SerializaCamposCabecera(int32_t direccion, uint8_t* activo, char* nombre, bool conRelleno, int32_t* id,
                                int32_t* tecla, FlujoGrabaCarga* flujo)
{
    char bloque[LARGO_NOMBRE_ITEM] = {};
    if (direccion) std::strncpy(bloque, nombre, LARGO_NOMBRE_ITEM - 1);
    uint8_t relleno[2] = {};
    if (GrabaCargaValor(direccion, activo, flujo) != 0) return 1;
    if (GrabaCargaBytes(flujo, direccion, bloque, LARGO_NOMBRE_ITEM) != 0) return 1;
    if (conRelleno && GrabaCargaBytes(flujo, direccion, relleno, 2) != 0) return 1;
    if (GrabaCargaValor(direccion, id, flujo) != 0 || GrabaCargaValor(direccion, tecla, flujo) != 0) return 1;
    if (!direccion) {
        // A name saved without its terminator ends at the field's end.
        std::memcpy(nombre, bloque, LARGO_NOMBRE_ITEM);
        nombre[LARGO_NOMBRE_ITEM - 1] = '\0';
        if (*activo > 1 || !IsIdItemValido(*id) || !IsElementoItemValido(*tecla)) return 1;
    }
    return 0;
}

}  // namespace

int32_t SerializaCabeceraItem(int32_t direccion, uint8_t* inicializada, uint8_t* activo, char* nombre, bool conRelleno,
                              int32_t* id, int32_t* tecla, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, inicializada, flujo) != 0) return 1;
    if (!*inicializada) return 0;
    if (!direccion && *inicializada > 1) {
        *inicializada = 0;
        return 1;
    }
    if (SerializaCamposCabecera(direccion, activo, nombre, conRelleno, id, tecla, flujo) != 0) {
        if (!direccion) {
            *inicializada = 0;
            *activo = 0;
        }
        return 1;
    }
    return 0;
}

bool CopiaNombreItem(char* nombre, const char* nombreItem, int32_t idItem, int32_t teclaItem)
{
    if (!nombreItem || idItem == 0 || teclaItem == 0) return false;
    const size_t largo = std::strlen(nombreItem);
    if (largo >= LARGO_NOMBRE_ITEM) return false;
    std::memset(nombre, 0, LARGO_NOMBRE_ITEM);
    std::memcpy(nombre, nombreItem, largo);
    return true;
}

BotonItem::~BotonItem()
{
    if (inicializada) BotonItem::Reinicia();
}

void BotonItem::Reinicia() { inicializada = 0; }

void BotonItem::Pulsa(Bicho*) {}

void BotonItem::Suelta(Bicho*) { activo = 0; }

int32_t BotonItem::GetIndiceAccion() { return 1; }

int32_t BotonItem::Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem)
{
    inicializada = 0;
    if (!CopiaNombreItem(nombre, nombreItem, idItem, teclaItem)) return 1;
    id = idItem;
    tecla = teclaItem;
    elemento = elementoItem;
    inicializada = 1;
    return 0;
}

int32_t BotonItem::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        id = 0;
        tecla = 0;
        activo = 0;
        std::memset(nombre, 0, sizeof(nombre));
    }
    return SerializaCabeceraItem(direccion, &inicializada, &activo, nombre, true, &id, &tecla, flujo);
}

int32_t SerializaCampoItem(int32_t direccion, int32_t& campo, int32_t maximo, FlujoGrabaCarga* flujo)
{
    if (!direccion) campo = 0;
    if (GrabaCargaValor(direccion, &campo, flujo) != 0) return 1;
    if (!direccion && (campo < 0 || campo > maximo)) {
        campo = 0;
        return 1;
    }
    return 0;
}

void BotonItem::EnviaOrdenItem(int32_t tipo, Bicho* personaje, Bicho* objeto)
{
    if (tipo == V_NULO || !personaje) return;
    Orden orden;
    if (!orden.SetTipo(tipo)) return;
    if (ParametrosSoltarObjeto* p = orden.Get<ParametrosSoltarObjeto>(); p && tipo == V_SUELTA_BICHO_DESDE_JUEGO) {
        p->portador = personaje;
        p->objeto = objeto;
    }
    AccionCursor::EnviaOrden(orden, 0);
}

bool BotonItem::PuedeSoltar(const Bicho* personaje) { return !IsModoSinSoltar(personaje->GetEstadoFisico()); }

int32_t GetTipoObjetoDeItem(int32_t idItem)
{
    switch (idItem) {
    case 9: return 5;  // decoy
    case 12: return 23;  // inflatable boat
    case 49: return 7;
    case 50: return 6;
    case 51: return 39;  // mine
    case 52: return 40;  // anti-tank mine
    default: return 0;
    }
}

// ---- Order buttons ----

int32_t BotonItemOrden::Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                                   int32_t ordenItem)
{
    orden = 0;
    if (BotonItem::Inicializa(nombreItem, idItem, teclaItem, elementoItem) != 0) return 1;
    orden = ordenItem;
    return 0;
}

void BotonItemOrden::Pulsa(Bicho* personaje)
{
    activo = 1;
    Bicho* objeto = nullptr;
    if (orden == V_SUELTA_BICHO_DESDE_JUEGO && personaje && personaje->GetObjetosPortados()) {
        const int32_t tipo = GetTipoObjetoDeItem(id);
        ObjetosPortados* portados = personaje->GetObjetosPortados();
        for (int32_t i = 0; Bicho* b = portados->GetObjetoEn(i); ++i)
            if (b->GetTipoCompor() == tipo) {
                objeto = b;
                break;
            }
    }
    EnviaOrdenItem(orden, personaje, objeto);
    Suelta(personaje);
}

int32_t BotonItemOrden::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (BotonItem::Serializa(direccion, flujo) != 0) return 1;
    if (!inicializada) return 0;
    if (SerializaCampoItem(direccion, orden, NUM_TIPOS_ORDEN - 1, flujo) != 0) {
        // A damaged field leaves the button neither set up nor held down.
        inicializada = activo = 0;
        return 1;
    }
    return 0;
}

// ---- Action buttons ----

int32_t BotonItemAccion::Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                                    int32_t accionItem, int32_t ordenSoltarItem)
{
    accion = ordenSoltar = 0;
    if (BotonItem::Inicializa(nombreItem, idItem, teclaItem, elementoItem) != 0) return 1;
    accion = accionItem;
    ordenSoltar = ordenSoltarItem;
    return 0;
}

void BotonItemAccion::Pulsa(Bicho*) { activo = 1; }

void BotonItemAccion::Suelta(Bicho* personaje)
{
    if (personaje && PuedeSoltar(personaje)) EnviaOrdenItem(ordenSoltar, personaje);
    activo = 0;
}

int32_t BotonItemAccion::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (BotonItem::Serializa(direccion, flujo) != 0) return 1;
    if (!inicializada) return 0;
    if (SerializaCampoItem(direccion, accion, NUM_ACCIONES_CURSOR - 1, flujo) != 0 ||
        SerializaCampoItem(direccion, ordenSoltar, NUM_TIPOS_ORDEN - 1, flujo) != 0) {
        // A damaged field leaves the button neither set up nor held down.
        inicializada = activo = 0;
        return 1;
    }
    return 0;
}

// ---- Weapon buttons ----

int32_t BotonItemArma::Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                                  int32_t ordenSacarItem, int32_t ordenGuardarItem, int32_t accionItem)
{
    ordenSacar = ordenGuardar = accion = 0;
    if (BotonItem::Inicializa(nombreItem, idItem, teclaItem, elementoItem) != 0) return 1;
    ordenSacar = ordenSacarItem;
    ordenGuardar = ordenGuardarItem;
    accion = accionItem;
    return 0;
}

void BotonItemArma::Pulsa(Bicho* personaje)
{
    activo = 1;
    EnviaOrdenItem(ordenSacar, personaje);
}

void BotonItemArma::Suelta(Bicho* personaje)
{
    if (personaje && PuedeSoltar(personaje)) EnviaOrdenItem(ordenGuardar, personaje);
    activo = 0;
}

int32_t BotonItemArma::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (BotonItem::Serializa(direccion, flujo) != 0) return 1;
    if (!inicializada) return 0;
    if (SerializaCampoItem(direccion, ordenSacar, NUM_TIPOS_ORDEN - 1, flujo) != 0 ||
        SerializaCampoItem(direccion, ordenGuardar, NUM_TIPOS_ORDEN - 1, flujo) != 0 ||
        SerializaCampoItem(direccion, accion, NUM_ACCIONES_CURSOR - 1, flujo) != 0) {
        // A damaged field leaves the button neither set up nor held down.
        inicializada = activo = 0;
        return 1;
    }
    return 0;
}
