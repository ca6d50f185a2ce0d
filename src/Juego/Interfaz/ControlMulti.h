// "MULTI": a pop-up group of buttons. Its own button shows the current choice among its members
// (the available ones that can be a choice): a click acts as the choice, a right click opens the
// pop-up with the other members (only with two or more to choose from), and a click on a member
// (or its key) makes that member the choice, which the layout remembers for the terminal.
//
// The pop-up stays open while the mouse is over the group or a member, and closes 8 ticks after it
// leaves. One pop-up at most is open per terminal: the layout keeps which.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Interfaz/ControlTerminal.h"

class V_GraficoBoton;

class ControlMulti : public ControlTerminal {
public:
    static constexpr int32_t TICKS_POPUP = 8;

    ~ControlMulti() override;
    void Libera() override;
    void Oculta() override;
    const char* GetTextoAyuda() override;
    // A group takes no descriptors: its availability follows its members.
    void RecibeDescriptor(const DescriptorElemento&) override {}
    void AnadeMiembro(ControlTerminal* miembro) override;
    bool Actualiza() override;
    void Pulsa() override;
    void PulsaSecundario() override;
    void MiembroPulsado(ControlTerminal* miembro) override;
    bool IsMiembroVisible(const ControlTerminal* miembro) const override;
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;

    // Whether this group's pop-up is the terminal's open one and the mouse keeps it open.
    bool IsPopupAbierto() const;
    // Makes the member the choice (remembered choices put back).
    void SetEleccion(const ControlTerminal* miembro);

    int32_t GetEleccion() const { return eleccion; }
    int32_t GetTiempoPopup() const { return tiempoPopup; }
    const std::vector<ControlTerminal*>& GetMiembros() const { return miembros; }
    V_GraficoBoton* GetBoton() const;

private:
    void TomaEleccion(const ControlTerminal* miembro);
    void CierraPopup();
    bool IsSeleccionable(const ControlTerminal* miembro) const;

    int32_t eleccion = 0;
    int32_t textoEleccion = SIN_TEXTO;
    int32_t comandoEleccion = SIN_COMANDO;
    std::vector<ControlTerminal*> miembros;
    mutable int32_t tiempoPopup = 0;
    bool enListaPopups = false;
};
