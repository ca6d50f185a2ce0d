// The real backpack panel of a squad character (the commando) as the panel the cursor actions
// post their orders to, with a route to the world that keeps what it is given.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/Orden.h"
#include "data/FicheroDatos.h"

namespace prueba_acciones {

// The panel the actions' orders reach: the real backpack panel of a squad character (the
// commando), whose route to the world keeps what it is given.
class PanelPrueba : public EnvioOrdenesPaneles {
public:
    // Loads the commando's panel from the entry (the roster names him only while it loads) and
    // makes it the active panel and its route the panels' route.
    void Instala(const char* entrada = "[ .TOKEN COMANDO ]")
    {
        s_comando = &comando;
        RellenaPlantilla([](const char* n, int32_t) { return std::strcmp(n, "COMANDO") == 0 ? s_comando : nullptr; });
        FicheroDatosTexto fichero;
        ASSERT_EQ(fichero.LeeTexto(entrada, nullptr), 0);
        ASSERT_EQ(mochila.Carga(1, fichero.GetRaiz(), nullptr), 0);
        VaciaPlantilla();
        s_comando = nullptr;
        ASSERT_EQ(mochila.GetBicho(), &comando);
        PonEnvioOrdenesPaneles(this);
        PonPanelOrdenes(&mochila);
    }
    void Retira(PanelOrdenes* anterior)
    {
        PonPanelOrdenes(anterior);
        PonEnvioOrdenesPaneles(nullptr);
    }
    int32_t EnviaOrden(Bicho* bicho, const Orden& orden) override
    {
        EXPECT_EQ(bicho, &comando);
        enviadas.push_back(orden);
        return 0;
    }

    std::vector<Orden> enviadas;
    Bicho comando;
    SubInterfazMochila mochila;

private:
    static inline Bicho* s_comando = nullptr;
};

}  // namespace prueba_acciones
