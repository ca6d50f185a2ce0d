// The rows of the item buttons the panels make by name from their item lists, or by id when a
// saved panel is read back: per row the name, the id (unique within its set, what a save
// records), the key and the interface element the button shows on, its kind and its orders and
// cursor action. The single-character set answers names ending in "_S", the multiple-selection
// set names ending in "_M". The caller owns every button made.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Ordenes/BotonItem.h"
#include "Juego/Ordenes/BotonItemMultiple.h"

// The highest id of the tables and the interface element numbers (1 to 165; 0 is none).
constexpr int32_t MAX_ID_ITEM = 115;
constexpr int32_t NUM_ELEMENTOS_INTERFAZ = 166;

bool IsIdItemValido(int32_t id);
bool IsElementoItemValido(int32_t elemento);

enum TipoItem : int32_t {
    ITEM_ORDEN = 0,  // {order}
    ITEM_ACCION = 1,  // {cursor action, order on release}
    ITEM_ARMA = 2,  // {draw order, holster order, cursor action}
};

struct FilaItem {
    const char* nombre;
    int32_t id;
    int32_t tecla;
    int32_t elemento;
    TipoItem tipo;
    int32_t valores[3];
};

// The rows of the two sets.
const FilaItem* GetFilasItemsIndividuales(int32_t& cuenta);
const FilaItem* GetFilasItemsMultiples(int32_t& cuenta);

// A button made and initialised from the row of that name (weapon rows first, then action rows,
// then order rows, without regard to case); null for an unknown name or a row whose
// initialisation fails.
std::unique_ptr<BotonItem> CreaItemPorNombre(const char* nombre);
std::unique_ptr<BotonItemMultiple> CreaItemMultiplePorNombre(const char* nombre, PanelMultipleOrdenes* panel);
// A button of the row's class for the id, not initialised (its fields are then loaded from a
// save), with the row's element; null when no row has the id.
std::unique_ptr<BotonItem> CreaItemIndividualPorClave(int32_t id);
std::unique_ptr<BotonItemMultiple> CreaItemPorClave(int32_t id);
