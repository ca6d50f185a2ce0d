// The item buttons of the single-character panels: draw the pistol, crouch, use the binoculars,
// let the boat go. A button is made from a row of the item tables (`TablaItems.h`) when a panel
// reads its item lists, and kept by the panel. Pressed, it sends an order at once (`BotonItemOrden`),
// makes a cursor action current until it is released (`BotonItemAccion`), or draws a weapon,
// makes the aiming action current and holsters it on release (`BotonItemArma`). The panel asks
// `GetIndiceAccion` (an index of the 93-entry cursor-action table) while the button is active.
//
// Saved form: `inicializada` (1 byte); when set, one block of 111 bytes (`activo`, the 100-byte
// name, two zero bytes, `id`, `tecla`), then the class's own int32 fields. A name saved without a
// terminator is read to its first zero and kept terminated. The element the button shows on is
// not saved: the panel recreates the button by `id` from the tables, which give it.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;

constexpr int32_t LARGO_NOMBRE_ITEM = 100;

class BotonItem {
public:
    BotonItem() = default;
    virtual ~BotonItem();
    BotonItem(const BotonItem&) = delete;
    BotonItem& operator=(const BotonItem&) = delete;

    // Clears `inicializada`.
    virtual void Reinicia();
    virtual void Pulsa(Bicho* personaje);
    // Clears `activo`.
    virtual void Suelta(Bicho* personaje);
    // The cursor action the panel makes current while the button is active; 1 (walking).
    virtual int32_t GetIndiceAccion();
    // Saves (1) or loads (0); 0, or 1 when the stream fails or a loaded field is out of range
    // (the button is then left uninitialised).
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    // With `id` and `tecla` non-zero and a name that fits: copies the name, stores the three
    // numbers and sets `inicializada`; 0. Otherwise 1 and the button stays uninitialised.
    int32_t Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem);

    bool IsInicializada() const { return inicializada != 0; }
    bool IsActivo() const { return activo != 0; }
    const char* GetNombre() const { return nombre; }
    int32_t GetId() const { return id; }
    int32_t GetTecla() const { return tecla; }
    int32_t GetElemento() const { return elemento; }
    void SetElemento(int32_t valor) { elemento = valor; }

protected:
    // Sends an order of the type for the panel's characters (nothing for type 0 or without a
    // character); for the item-drop order word 0 is the character and word 1 the item.
    static void EnviaOrdenItem(int32_t tipo, Bicho* personaje, Bicho* objeto = nullptr);
    // Whether a release order may go to the character in its present movement mode.
    static bool PuedeSoltar(const Bicho* personaje);

    uint8_t inicializada = 0;
    uint8_t activo = 0;
    char nombre[LARGO_NOMBRE_ITEM] = {};
    int32_t id = 0;
    int32_t tecla = 0;
    int32_t elemento = 0;  // the interface element the button shows on
};

// Sends `orden` when pressed and releases itself at once. The item-drop order 46 names the first
// carried item of the kind the button's id stands for (none when nothing matches).
class BotonItemOrden : public BotonItem {
public:
    void Pulsa(Bicho* personaje) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                       int32_t ordenItem);
    int32_t GetOrden() const { return orden; }

private:
    int32_t orden = 0;
};

// Makes `accion` current while pressed; on release sends `ordenSoltar`.
class BotonItemAccion : public BotonItem {
public:
    void Pulsa(Bicho* personaje) override;
    void Suelta(Bicho* personaje) override;
    int32_t GetIndiceAccion() override { return accion; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                       int32_t accionItem, int32_t ordenSoltarItem);
    int32_t GetOrdenSoltar() const { return ordenSoltar; }

private:
    int32_t accion = 0;
    int32_t ordenSoltar = 0;
};

// Draws the weapon (`ordenSacar`) and makes `accion` current; on release holsters it.
class BotonItemArma : public BotonItem {
public:
    void Pulsa(Bicho* personaje) override;
    void Suelta(Bicho* personaje) override;
    int32_t GetIndiceAccion() override { return accion; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                       int32_t ordenSacarItem, int32_t ordenGuardarItem, int32_t accionItem);
    int32_t GetOrdenSacar() const { return ordenSacar; }
    int32_t GetOrdenGuardar() const { return ordenGuardar; }

private:
    int32_t ordenSacar = 0;
    int32_t ordenGuardar = 0;
    int32_t accion = 0;
};

// The common head of a saved button: the `inicializada` byte and, only when it is set, `activo`,
// the 100-byte name (read to its first zero and kept terminated), two zero bytes when
// `conRelleno`, `id` and `tecla`. On loading also checks the numbers: 1 when the stream fails or
// one is out of range, the button then left uninitialised and inactive.
int32_t SerializaCabeceraItem(int32_t direccion, uint8_t* inicializada, uint8_t* activo, char* nombre, bool conRelleno,
                              int32_t* id, int32_t* tecla, FlujoGrabaCarga* flujo);

// The name a button is initialised with, copied into its zeroed field; false for a missing name,
// id or key, or a name too long for the field.
bool CopiaNombreItem(char* nombre, const char* nombreItem, int32_t idItem, int32_t teclaItem);

// Saves or loads one own field of a button that holds an order type or a cursor-action index
// (0 to `maximo`; 0 means none); 1 when the stream fails or the loaded value is out of range.
int32_t SerializaCampoItem(int32_t direccion, int32_t& campo, int32_t maximo, FlujoGrabaCarga* flujo);

// Item-drop matching: the behaviour kind of the carried item a button id stands for (0 for an id
// without a kind of its own).
int32_t GetTipoObjetoDeItem(int32_t idItem);
