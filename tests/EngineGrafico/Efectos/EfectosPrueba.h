// Fixtures of the effect tests: a scenario that owns the objects effects make, and the demo data
// set's effects library set as the program's.
#pragma once

#include "EngineGrafico/Efectos/GEEscenarioEfectos.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "data/SistemaFicheros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace prueba {

class EscenarioPrueba : public GEEscenarioEfectos {
public:
    struct Entrada {
        std::unique_ptr<GEObjetoGrafico> objeto;
        int32_t capa;
    };
    std::vector<Entrada> objetos;
    bool sinObjetos = false;  // every request fails

    GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) override { return Nuevo(capa); }
    GEObjetoGrafico* CreaObjetoLuz() override { return Nuevo(-1); }
    void BorraObjeto(GEObjetoGrafico* o) override { Quita(o); }
    void QuitaDeCapa(GEObjetoGrafico* o) override { Quita(o); }
    size_t Cuenta(int32_t capa) const
    {
        return size_t(std::count_if(objetos.begin(), objetos.end(), [&](const Entrada& e) { return e.capa == capa; }));
    }

private:
    GEObjetoGrafico* Nuevo(int32_t capa)
    {
        if (sinObjetos) return nullptr;
        objetos.push_back({std::make_unique<GEObjetoGrafico>(), capa});
        objetos.back().objeto->Inicializa();
        return objetos.back().objeto.get();
    }
    void Quita(GEObjetoGrafico* o)
    {
        auto it = std::find_if(objetos.begin(), objetos.end(), [&](const Entrada& e) { return e.objeto.get() == o; });
        ASSERT_NE(it, objetos.end()) << "an object deleted twice or not made here";
        objetos.erase(it);
    }
};

// The demo effects library as g_LibreriaFX for the test.
class ConLibreriaFX : public ::testing::Test {
protected:
    void SetUp() override
    {
        sistema.Inicializa(BRDL_DIR_DEMO);
        anteriorSistema = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        anteriorFX = g_LibreriaFX;
        g_LibreriaFX = &fx;
    }
    void TearDown() override
    {
        g_LibreriaFX = anteriorFX;
        g_SistemaFicheros = anteriorSistema;
        sistema.Libera();
    }
    GELibreriaGrafica& Lib() { return fx.GetLibreria(); }

    SistemaFicheros sistema;
    SistemaFicheros* anteriorSistema = nullptr;
    GELibreriaFX fx;
    GELibreriaFX* anteriorFX = nullptr;
    EscenarioPrueba escenario;
};

}  // namespace prueba
