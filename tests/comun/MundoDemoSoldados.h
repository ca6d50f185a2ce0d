// The running demo world for the soldier tests that need walks that arrive: loaded at difficulty
// 2, with the demo's global parameters installed for the test and the given squad members hidden
// from the soldiers, so that a soldier does only what the test shows him.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Juego/IA/RelacionesBichos.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"
#include "data/ParGlobal.h"

namespace prueba {

class MundoDemoSoldados : public testing::Test {
protected:
    explicit MundoDemoSoldados(std::vector<const char*> escondidos = {"COMANDO", "ESPIA", "RATERO", "BRUNDO"})
        : escondidos(std::move(escondidos))
    {}
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        anterior = g_ParGlobal;
        ASSERT_EQ(parametros.Inicializa(), 0);
        g_ParGlobal = &parametros;
        for (const char* nombre : escondidos) ocultos.Oculta(M(), {nombre});
    }
    void TearDown() override
    {
        ocultos.Muestra();
        GetRelacionesBichos().Vacia();
        g_ParGlobal = anterior;
    }
    Mundo& M() { return escena.GetMundo(); }

    escena_demo::EscenaDemo escena;
    ParGlobal parametros;
    ParGlobal* anterior = nullptr;
    EscuadraOculta ocultos;

private:
    std::vector<const char*> escondidos;
};

}  // namespace prueba
