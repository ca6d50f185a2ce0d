#include "Juego/Ordenes/TablaItems.h"

#include <strings.h>

namespace {

// The order of the search: order-and-cursor buttons, cursor buttons, order buttons.
constexpr TipoItem kOrdenBusqueda[NUM_TIPOS_ITEM] = {ITEM_ARMA, ITEM_ACCION, ITEM_ORDEN};

std::unique_ptr<BotonItem> HazIndividual(const FilaItem& f, bool inicializa)
{
    std::unique_ptr<BotonItem> boton;
    int32_t fallo = 0;
    switch (f.tipo) {
    case ITEM_ORDEN: {
        auto b = std::make_unique<BotonItemOrden>();
        if (inicializa) fallo = b->Inicializa(f.nombre, f.clave, f.elemento, f.elemento, f.valores[0]);
        boton = std::move(b);
        break;
    }
    case ITEM_ACCION: {
        auto b = std::make_unique<BotonItemAccion>();
        if (inicializa) fallo = b->Inicializa(f.nombre, f.clave, f.elemento, f.elemento, f.valores[0], f.valores[1]);
        boton = std::move(b);
        break;
    }
    case ITEM_ARMA: {
        auto b = std::make_unique<BotonItemArma>();
        if (inicializa)
            fallo = b->Inicializa(f.nombre, f.clave, f.elemento, f.elemento, f.valores[0], f.valores[1], f.valores[2]);
        boton = std::move(b);
        break;
    }
    }
    if (fallo) return nullptr;
    boton->SetElemento(f.elemento);
    return boton;
}

std::unique_ptr<BotonItemMultiple> HazMultiple(const FilaItem& f, bool inicializa, PanelMultipleOrdenes* panel)
{
    std::unique_ptr<BotonItemMultiple> boton;
    int32_t fallo = 0;
    switch (f.tipo) {
    case ITEM_ORDEN: {
        auto b = std::make_unique<BotonItemMultipleOrden>();
        if (inicializa) fallo = b->Inicializa(f.nombre, f.clave, f.elemento, f.elemento, panel, f.valores[0]);
        boton = std::move(b);
        break;
    }
    case ITEM_ACCION: {
        auto b = std::make_unique<BotonItemMultipleAccion>();
        if (inicializa)
            fallo = b->Inicializa(f.nombre, f.clave, f.elemento, f.elemento, panel, f.valores[0], f.valores[1]);
        boton = std::move(b);
        break;
    }
    case ITEM_ARMA: {
        auto b = std::make_unique<BotonItemMultipleArma>();
        if (inicializa)
            fallo = b->Inicializa(f.nombre, f.clave, f.elemento, f.elemento, panel, f.valores[0], f.valores[1],
                                  f.valores[2]);
        boton = std::move(b);
        break;
    }
    }
    if (fallo) return nullptr;
    boton->SetElemento(f.elemento);
    return boton;
}

}  // namespace

bool IsIdItemValido(int32_t id) { return id > 0 && id <= MAX_ID_ITEM; }

bool IsElementoItemValido(int32_t elemento) { return elemento > 0 && elemento < NUM_ELEMENTOS_INTERFAZ; }

TablaItems::TablaItems(int32_t capacidad) : capacidad(capacidad)
{
    for (std::vector<FilaItem>& t : filas) t.reserve(size_t(capacidad));
}

void TablaItems::Vacia()
{
    for (std::vector<FilaItem>& t : filas) t.clear();
}

int32_t TablaItems::Anade(const FilaItem& fila)
{
    std::vector<FilaItem>& tabla = filas[fila.tipo];
    if (int32_t(tabla.size()) >= capacidad) return 1;
    tabla.push_back(fila);
    return 0;
}

int32_t TablaItems::AnadeItemOrden(const char* nombre, int32_t clave, int32_t elemento, int32_t orden)
{
    return Anade({nombre, clave, elemento, ITEM_ORDEN, {orden, 0, 0}});
}

int32_t TablaItems::AnadeItemCursor(const char* nombre, int32_t clave, int32_t elemento, int32_t accion,
                                    int32_t ordenSoltar)
{
    return Anade({nombre, clave, elemento, ITEM_ACCION, {accion, ordenSoltar, 0}});
}

int32_t TablaItems::AnadeItemOrdenCursor(const char* nombre, int32_t clave, int32_t elemento, int32_t ordenPulsar,
                                         int32_t ordenSoltar, int32_t accion)
{
    return Anade({nombre, clave, elemento, ITEM_ARMA, {ordenPulsar, ordenSoltar, accion}});
}

const FilaItem* TablaItems::BuscaPorNombre(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    for (TipoItem tipo : kOrdenBusqueda)
        for (const FilaItem& f : filas[tipo])
            if (f.nombre != nullptr && strcasecmp(f.nombre, nombre) == 0) return &f;
    return nullptr;
}

const FilaItem* TablaItems::BuscaPorClave(int32_t clave) const
{
    for (TipoItem tipo : kOrdenBusqueda)
        for (const FilaItem& f : filas[tipo])
            if (f.clave == clave) return &f;
    return nullptr;
}

TablaItems& GetTablaItemsIndividuales()
{
    static TablaItems tabla(MAX_FILAS_ITEMS_INDIVIDUALES);
    return tabla;
}

TablaItems& GetTablaItemsMultiples()
{
    static TablaItems tabla(MAX_FILAS_ITEMS_MULTIPLES);
    return tabla;
}

std::unique_ptr<BotonItem> CreaItemPorNombre(const char* nombre)
{
    const FilaItem* f = GetTablaItemsIndividuales().BuscaPorNombre(nombre);
    return f ? HazIndividual(*f, true) : nullptr;
}

std::unique_ptr<BotonItemMultiple> CreaItemMultiplePorNombre(const char* nombre, PanelMultipleOrdenes* panel)
{
    const FilaItem* f = GetTablaItemsMultiples().BuscaPorNombre(nombre);
    return f ? HazMultiple(*f, true, panel) : nullptr;
}

std::unique_ptr<BotonItem> CreaItemIndividualPorClave(int32_t clave)
{
    const FilaItem* f = GetTablaItemsIndividuales().BuscaPorClave(clave);
    return f ? HazIndividual(*f, false) : nullptr;
}

std::unique_ptr<BotonItemMultiple> CreaItemPorClave(int32_t clave)
{
    const FilaItem* f = GetTablaItemsMultiples().BuscaPorClave(clave);
    return f ? HazMultiple(*f, false, nullptr) : nullptr;
}
