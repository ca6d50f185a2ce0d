// Panels that record what the cursor actions and item buttons send, and a squad roster made of
// named test bichos, for the tests of the orders' folder.
#pragma once

#include <cstring>
#include <utility>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/PanelMultipleOrdenes.h"

// One order as a panel received it: the record, the value or the one character it went to
// (null when it went to every selected character), and the address of the record sent.
struct OrdenEnviada {
    Orden orden;
    int32_t valor = 0;
    Bicho* bicho = nullptr;
    const Orden* registro = nullptr;
};

class PanelGrabador : public PanelOrdenes, public PanelMultipleOrdenes {
public:
    PanelGrabador()
    {
        PonPanelOrdenes(this);
        PonPanelMultipleOrdenes(this);
    }
    ~PanelGrabador() override
    {
        PonPanelOrdenes(nullptr);
        PonPanelMultipleOrdenes(nullptr);
    }
    std::vector<Bicho*> GetSeleccionados() const override { return seleccion; }
    void EnviaOrden(Orden& orden, int32_t valor) override { enviadas.push_back({orden, valor, nullptr, &orden}); }
    void EnviaOrdenABicho(Orden& orden, Bicho* bicho) override { enviadas.push_back({orden, 0, bicho, &orden}); }

    std::vector<Bicho*> seleccion;
    std::vector<OrdenEnviada> enviadas;
};

// The types of the orders the panel received, in order.
inline std::vector<int32_t> Tipos(const PanelGrabador& panel)
{
    std::vector<int32_t> tipos;
    for (const OrdenEnviada& e : panel.enviadas) tipos.push_back(e.orden.tipo);
    return tipos;
}

// Fills the roster with the bichos by roster name ("COMANDO", "ESPIA", "BRUNDO"...); empties it
// when it ends.
class PlantillaPrueba {
public:
    explicit PlantillaPrueba(std::vector<std::pair<const char*, Bicho*>> miembros)
    {
        Miembros() = std::move(miembros);
        RellenaPlantilla(&Busca);
    }
    ~PlantillaPrueba()
    {
        VaciaPlantilla();
        Miembros().clear();
    }

private:
    static std::vector<std::pair<const char*, Bicho*>>& Miembros()
    {
        static std::vector<std::pair<const char*, Bicho*>> m;
        return m;
    }
    static Bicho* Busca(const char* nombre, int32_t)
    {
        for (auto& [n, b] : Miembros())
            if (std::strcmp(n, nombre) == 0) return b;
        return nullptr;
    }
};
