#include "Juego/Ordenes/TablaItems.h"

#include <strings.h>

#include <iterator>

#include "Juego/Comun/IdTiposOrden.h"

namespace {

const FilaItem s_FilasIndividuales[] = {
    {"IT_PISTOLA_S", 1, 1, 1, ITEM_ARMA, {V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA, 6}},
    {"IT_RIFLE_S", 14, 19, 19, ITEM_ARMA, {V_DESENFUNDA_RIFLE, V_ENFUNDA_ARMA, 17}},
    {"IT_INTERROGAR_S", 87, 136, 136, ITEM_ACCION, {75, V_DEJA_DE_IR, 0}},
    {"IT_AGACHARSE_S", 4, 6, 6, ITEM_ORDEN, {V_AGACHATE, 0, 0}},
    {"IT_LEVANTARSE_NORMAL_S", 5, 7, 7, ITEM_ORDEN, {V_LEVANTATE, 0, 0}},
    {"IT_AGACHARSE_LEVANTARSE_S", 7, 9, 9, ITEM_ORDEN, {V_AGACHA_LEVANTA, 0, 0}},
    {"IT_ZODIAK_S", 12, 18, 18, ITEM_ORDEN, {V_SUELTA_BICHO_DESDE_JUEGO, 0, 0}},
};

const FilaItem s_FilasMultiples[] = {
    {"IT_PISTOLA_M", 1, 1, 1, ITEM_ARMA, {V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA, 3}},
    {"IT_AGACHARSE_M", 2, 10, 10, ITEM_ORDEN, {V_AGACHATE, 0, 0}},
    {"IT_LEVANTARSE_M", 3, 11, 11, ITEM_ORDEN, {V_LEVANTATE, 0, 0}},
    {"IT_AGACHARSE_LEVANTARSE_M", 4, 9, 9, ITEM_ORDEN, {V_AGACHA_LEVANTA, 0, 0}},
};

// The row of the name or the id, looking through the kinds in the tables' order.
template <int32_t N, class Igual>
const FilaItem* Busca(const FilaItem (&filas)[N], Igual&& igual)
{
    for (TipoItem tipo : {ITEM_ARMA, ITEM_ACCION, ITEM_ORDEN})
        for (const FilaItem& f : filas)
            if (f.tipo == tipo && igual(f)) return &f;
    return nullptr;
}

std::unique_ptr<BotonItem> HazIndividual(const FilaItem& f, bool inicializa)
{
    std::unique_ptr<BotonItem> boton;
    int32_t fallo = 0;
    switch (f.tipo) {
    case ITEM_ORDEN: {
        auto b = std::make_unique<BotonItemOrden>();
        if (inicializa) fallo = b->Inicializa(f.nombre, f.id, f.tecla, f.elemento, f.valores[0]);
        boton = std::move(b);
        break;
    }
    case ITEM_ACCION: {
        auto b = std::make_unique<BotonItemAccion>();
        if (inicializa) fallo = b->Inicializa(f.nombre, f.id, f.tecla, f.elemento, f.valores[0], f.valores[1]);
        boton = std::move(b);
        break;
    }
    case ITEM_ARMA: {
        auto b = std::make_unique<BotonItemArma>();
        if (inicializa)
            fallo = b->Inicializa(f.nombre, f.id, f.tecla, f.elemento, f.valores[0], f.valores[1], f.valores[2]);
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
        if (inicializa) fallo = b->Inicializa(f.nombre, f.id, f.tecla, f.elemento, panel, f.valores[0]);
        boton = std::move(b);
        break;
    }
    case ITEM_ACCION: {
        auto b = std::make_unique<BotonItemMultipleAccion>();
        if (inicializa) fallo = b->Inicializa(f.nombre, f.id, f.tecla, f.elemento, panel, f.valores[0], f.valores[1]);
        boton = std::move(b);
        break;
    }
    case ITEM_ARMA: {
        auto b = std::make_unique<BotonItemMultipleArma>();
        if (inicializa)
            fallo = b->Inicializa(f.nombre, f.id, f.tecla, f.elemento, panel, f.valores[0], f.valores[1], f.valores[2]);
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

const FilaItem* GetFilasItemsIndividuales(int32_t& cuenta)
{
    cuenta = static_cast<int32_t>(std::size(s_FilasIndividuales));
    return s_FilasIndividuales;
}

const FilaItem* GetFilasItemsMultiples(int32_t& cuenta)
{
    cuenta = static_cast<int32_t>(std::size(s_FilasMultiples));
    return s_FilasMultiples;
}

std::unique_ptr<BotonItem> CreaItemPorNombre(const char* nombre)
{
    if (!nombre) return nullptr;
    const FilaItem* f =
        Busca(s_FilasIndividuales, [&](const FilaItem& x) { return strcasecmp(x.nombre, nombre) == 0; });
    return f ? HazIndividual(*f, true) : nullptr;
}

std::unique_ptr<BotonItemMultiple> CreaItemMultiplePorNombre(const char* nombre, PanelMultipleOrdenes* panel)
{
    if (!nombre) return nullptr;
    const FilaItem* f = Busca(s_FilasMultiples, [&](const FilaItem& x) { return strcasecmp(x.nombre, nombre) == 0; });
    return f ? HazMultiple(*f, true, panel) : nullptr;
}

std::unique_ptr<BotonItem> CreaItemIndividualPorClave(int32_t id)
{
    const FilaItem* f = Busca(s_FilasIndividuales, [&](const FilaItem& x) { return x.id == id; });
    return f ? HazIndividual(*f, false) : nullptr;
}

std::unique_ptr<BotonItemMultiple> CreaItemPorClave(int32_t id)
{
    const FilaItem* f = Busca(s_FilasMultiples, [&](const FilaItem& x) { return x.id == id; });
    return f ? HazMultiple(*f, false, nullptr) : nullptr;
}
