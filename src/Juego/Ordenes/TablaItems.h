// The tables of the item buttons the panels make by name from their item lists, or by key when a
// saved panel is read back. Two sets: the single-character set answers names ending in "_S" (the
// backpack and crowd panels), the multiple-selection set names ending in "_M". Each set has three
// tables, one per kind of button: order buttons {order}, cursor buttons {cursor action, order on
// release} and order-and-cursor buttons {press order, release order, cursor action}. A row also
// has its name, its key (unique within its set, what a saved button records: the button's `id`)
// and the interface element the button shows on, which is also what selects it (the button's
// `tecla` and `elemento`).
//
// The tables are filled once at start-up, before any mission, and only read afterwards; the
// in-game interface holds the rows and fills them (`CreaTablaItemsIndividuales`,
// `CreaTablaItemsMultiples`). The caller owns every button made.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Ordenes/BotonItem.h"
#include "Juego/Ordenes/BotonItemMultiple.h"

// The highest key of the tables and the interface element numbers (1 to 165; 0 is none).
constexpr int32_t MAX_ID_ITEM = 115;
constexpr int32_t NUM_ELEMENTOS_INTERFAZ = 166;

// Rows per table of each set.
constexpr int32_t MAX_FILAS_ITEMS_INDIVIDUALES = 116;
constexpr int32_t MAX_FILAS_ITEMS_MULTIPLES = 15;

bool IsIdItemValido(int32_t id);
bool IsElementoItemValido(int32_t elemento);

enum TipoItem : int32_t {
    ITEM_ORDEN = 0,  // order buttons: {order}
    ITEM_ACCION = 1,  // cursor buttons: {cursor action, order on release}
    ITEM_ARMA = 2,  // order-and-cursor buttons: {press order, release order, cursor action}
};
constexpr int32_t NUM_TIPOS_ITEM = 3;

struct FilaItem {
    const char* nombre;  // not owned
    int32_t clave;
    int32_t elemento;
    TipoItem tipo;
    int32_t valores[3];
};

// One set of the three tables. A cursor action is an index of the 93-entry table of cursor
// actions in the single-character set, of the 9-entry table of group cursor actions in the
// multiple-selection set; an order is an order type, 0 none.
class TablaItems {
public:
    explicit TablaItems(int32_t capacidad);

    // Empties the three tables.
    void Vacia();
    // Each adds a row at the end of its table: 0, or 1 when the table is full (left unchanged).
    int32_t AnadeItemOrden(const char* nombre, int32_t clave, int32_t elemento, int32_t orden);
    int32_t AnadeItemCursor(const char* nombre, int32_t clave, int32_t elemento, int32_t accion, int32_t ordenSoltar);
    int32_t AnadeItemOrdenCursor(const char* nombre, int32_t clave, int32_t elemento, int32_t ordenPulsar,
                                 int32_t ordenSoltar, int32_t accion);

    int32_t GetCapacidad() const { return capacidad; }
    const std::vector<FilaItem>& GetFilas(TipoItem tipo) const { return filas[tipo]; }
    // The row of the name (without regard to case) or of the key, looking in the order-and-cursor
    // table, then the cursor table, then the order table; null when none has it.
    const FilaItem* BuscaPorNombre(const char* nombre) const;
    const FilaItem* BuscaPorClave(int32_t clave) const;

private:
    int32_t Anade(const FilaItem& fila);

    int32_t capacidad;
    std::vector<FilaItem> filas[NUM_TIPOS_ITEM];
};

// The single-character and the multiple-selection set.
TablaItems& GetTablaItemsIndividuales();
TablaItems& GetTablaItemsMultiples();

// A button made from the row of that name and initialised with it; null for a name no row has,
// or when the row's initialisation fails (a key or an element 0): the first row found ends the
// search either way.
std::unique_ptr<BotonItem> CreaItemPorNombre(const char* nombre);
std::unique_ptr<BotonItemMultiple> CreaItemMultiplePorNombre(const char* nombre, PanelMultipleOrdenes* panel);
// A button of the row's kind for the key, not initialised (its fields are then loaded from a
// save), with the row's element; null when no row has the key.
std::unique_ptr<BotonItem> CreaItemIndividualPorClave(int32_t clave);
std::unique_ptr<BotonItemMultiple> CreaItemPorClave(int32_t clave);
