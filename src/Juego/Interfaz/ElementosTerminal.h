// The kinds of terminal element other than the key trigger (ControlTerminal.h) and the pop-up
// group (ControlMulti.h): what each reads, which window it makes and which descriptor fields it
// takes.
//
// | keyword            | class                     | descriptor fields taken                         |
// | "BOTON"            | ControlBoton              | state, number, red, active, switched off        |
// | "STATIC"           | ControlStatic             | availability (never a pop-up choice)            |
// | "CARA"             | ControlCara               | selected, life, conscious, role, health         |
// | "GESTORCARAS"      | ControlGestorCaras        | none: a container laying out the face row       |
// | "LIBRETA"          | ControlLibreta            | availability                                    |
// | "BARRA"            | ControlBarra              | percentage (clamped 0..100)                     |
// | "TRIBARRA"         | ControlTriBarra           | three percentages, slots, shown flags, glass    |
// | "CARASELECCIONADA" | ControlCaraSeleccionada   | availability; notification 230 queues faces     |
// | "CONTADOR"         | ControlContador           | minutes, seconds, tenths, minutes shown         |
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Interfaz/ControlTerminal.h"

class V_GraficoBoton;
class V_GraficoCara;

class ControlBoton : public ControlTerminal {
public:
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;
    void RecibeDescriptor(const DescriptorElemento& descriptor) override;
    V_GraficoBoton* GetBoton() const;
};

class ControlStatic : public ControlTerminal {
public:
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;
    bool IsOpcion() const override { return false; }
};

class ControlCara : public ControlTerminal {
public:
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;
    void RecibeDescriptor(const DescriptorElemento& descriptor) override;
};

class ControlLibreta : public ControlTerminal {
public:
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;
};

class ControlBarra : public ControlTerminal {
public:
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;
    void RecibeDescriptor(const DescriptorElemento& descriptor) override;
};

class ControlTriBarra : public ControlTerminal {
public:
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;
    void RecibeDescriptor(const DescriptorElemento& descriptor) override;
};

class ControlCaraSeleccionada : public ControlTerminal {
public:
    static constexpr int32_t NOTIFICA_ENCOLA = 230;
    // The data of notification 230: the face animation and an optional second one (segunda -1 for none).
    struct AnimacionesCara {
        int32_t cara, animacion, a, b, interrumpe, segunda, a2, b2;
    };
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;
    void Notifica(int32_t codigo, const void* datos) override;
};

class ControlContador : public ControlTerminal {
public:
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;
    void RecibeDescriptor(const DescriptorElemento& descriptor) override;
    bool IsOpcion() const override { return false; }
};

// "GESTORCARAS": lays out the row of available faces, six at a time, between the two scroll
// buttons "SCROLLCARASIZDA" (120) and "SCROLLCARASDCHA" (121), which show only when there is
// something to scroll to. A face becoming available or unavailable puts the row back at its start.
class ControlGestorCaras : public ControlTerminal {
public:
    static constexpr int32_t VISIBLES = 6;
    static constexpr int32_t ID_SCROLL_IZQUIERDA = 120, ID_SCROLL_DERECHA = 121;

    ~ControlGestorCaras() override;
    void Libera() override;
    int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                ControlTerminal* contenedor) override;
    void RecibeDescriptor(const DescriptorElemento&) override {}
    void AnadeMiembro(ControlTerminal* miembro) override;
    void MiembroCambiaDisponible(ControlTerminal* miembro) override;
    bool Actualiza() override;
    bool IsMiembroVisible(const ControlTerminal* miembro) const override;
    void MiembroPulsado(ControlTerminal* miembro) override;
    void GetPosicion(int32_t& x, int32_t& y) const override;
    void SetPosicion(int32_t x, int32_t y) override;

    int32_t GetDesplazamiento() const { return desplazamiento; }
    const std::vector<ControlTerminal*>& GetMiembros() const { return miembros; }

private:
    std::vector<ControlTerminal*> miembros;
    ControlTerminal* visibles[VISIBLES] = {};
    int32_t desplazamiento = 0;
    ControlTerminal* botonIzquierdo = nullptr;
    ControlTerminal* botonDerecho = nullptr;
    int32_t posicion[2] = {0, 0};
    bool recolocar = false;
};
