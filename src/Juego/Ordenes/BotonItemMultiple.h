// The item buttons of the multiple-selection panel: crouch or stand the whole group, draw the
// pistols of all. They work as the single-character buttons (`BotonItem.h`) but act on the panel
// they belong to (`panel`, not saved: the panel that loads a button hands itself over), and their
// `GetIndiceAccion` is an index of the 9-entry table of group cursor actions.
//
// Saved form: `inicializada` (1 byte); when set, `activo` and the 100-byte name (101 bytes),
// `id` and `tecla` (8 bytes), then the class's own int32 fields.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/BotonItem.h"

class PanelMultipleOrdenes;

class BotonItemMultiple {
public:
    BotonItemMultiple() = default;
    virtual ~BotonItemMultiple();
    BotonItemMultiple(const BotonItemMultiple&) = delete;
    BotonItemMultiple& operator=(const BotonItemMultiple&) = delete;

    virtual void Reinicia();
    virtual void Pulsa();
    // Clears `activo`.
    virtual void Suelta();
    // 1 (the group walk).
    virtual int32_t GetIndiceAccion();
    // Saves (1) or loads (0); loading clears `panel`. 0, or 1 when the stream fails or a loaded
    // field is out of range (the button is then left uninitialised).
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    // Loads the button for the panel that reads it: `panel` is set once the fields are read.
    int32_t Carga(FlujoGrabaCarga* flujo, PanelMultipleOrdenes* panelDueno);
    // As `BotonItem::Inicializa`, also storing the panel.
    int32_t Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                       PanelMultipleOrdenes* panelDueno);

    bool IsInicializada() const { return inicializada != 0; }
    bool IsActivo() const { return activo != 0; }
    const char* GetNombre() const { return nombre; }
    int32_t GetId() const { return id; }
    int32_t GetTecla() const { return tecla; }
    int32_t GetElemento() const { return elemento; }
    void SetElemento(int32_t valor) { elemento = valor; }
    PanelMultipleOrdenes* GetPanel() const { return panel; }

protected:
    // Sends an order of the type for every selected character (nothing for type 0 or without a
    // panel).
    void EnviaATodos(int32_t tipo);

    uint8_t inicializada = 0;
    uint8_t activo = 0;
    char nombre[LARGO_NOMBRE_ITEM] = {};
    PanelMultipleOrdenes* panel = nullptr;
    int32_t id = 0;
    int32_t tecla = 0;
    int32_t elemento = 0;
};

// Sends `orden` to each selected squad member, one by one, and releases itself. The crouch-or-stand
// order 25 becomes one posture for the whole group: crouch unless every member but the dog is
// crouched already, or as many stand as crouch.
class BotonItemMultipleOrden : public BotonItemMultiple {
public:
    void Pulsa() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                       PanelMultipleOrdenes* panelDueno, int32_t ordenItem);
    int32_t GetOrden() const { return orden; }

private:
    int32_t orden = 0;
};

class BotonItemMultipleAccion : public BotonItemMultiple {
public:
    void Pulsa() override;
    void Suelta() override;
    int32_t GetIndiceAccion() override { return accion; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                       PanelMultipleOrdenes* panelDueno, int32_t accionItem, int32_t ordenSoltarItem);

private:
    int32_t accion = 0;
    int32_t ordenSoltar = 0;
};

class BotonItemMultipleArma : public BotonItemMultiple {
public:
    void Pulsa() override;
    void Suelta() override;
    int32_t GetIndiceAccion() override { return accion; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t Inicializa(const char* nombreItem, int32_t idItem, int32_t teclaItem, int32_t elementoItem,
                       PanelMultipleOrdenes* panelDueno, int32_t ordenSacarItem, int32_t ordenGuardarItem,
                       int32_t accionItem);
    int32_t GetOrdenSacar() const { return ordenSacar; }
    int32_t GetOrdenGuardar() const { return ordenGuardar; }

private:
    int32_t ordenSacar = 0;
    int32_t ordenGuardar = 0;
    int32_t accion = 0;
};

// The posture order for a group told to crouch or stand: 23 "V_AGACHATE" or 24 "V_LEVANTATE".
int32_t GetOrdenPosturaGrupo(int32_t agachados, int32_t dePie);
