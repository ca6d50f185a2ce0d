// What the running game reaches through its narrow faces, checked on the demo mission's world read
// with the game's parts installed: each face is answered by the part that owns it.
#include <gtest/gtest.h>

#include <vector>

#include "EngineGrafico/Animacion/GEFiltrosMundo.h"
#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Escena/GEGestorCargaDinamica.h"
#include "EngineGrafico/Escena/RenderEscenario.h"
#include "comun/EscenaDemo.h"

namespace {

using escena_demo::EscenaDemo;

class CarasConectadas : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), ""); }
    Mundo& M() { return escena.GetMundo(); }
    EscenaDemo escena;
};

// A renderer that only notes the blocks it is told about.
struct RenderEspia : RenderEscenario {
    std::vector<std::vector<int32_t>> bloques;
    int32_t Inicializa(GEEscenario3D*) override { return 0; }
    void Libera() override {}
    uint32_t GetFlags() const override { return 0; }
    const void* GetVistaActual() const override { return nullptr; }
    void PreparaFrame(int32_t) override {}
    void ActualizaClima() override {}
    void AvisaCambioBloque(int32_t a, int32_t b, int32_t c, int32_t f) override { bloques.push_back({a, b, c, f}); }
    void MarcaFondoSucio() override {}
};

// A patch of the indice background reaches the viewers of the scenario whose file it changed.
TEST_F(CarasConectadas, UnParcheDelFondoLlegaALosVisoresDeSuEscenario)
{
    {
        ListaEscenarios otra;
        ASSERT_TRUE(otra.CreaCargador(false));
        auto* cargador = dynamic_cast<GEGestorCargaDinamica*>(otra.GetCargador());
        ASSERT_NE(cargador, nullptr);
        EXPECT_EQ(cargador->GetAvisoCambio(), &otra.GetAvisoBloques());
        otra.PonCargador(nullptr);
    }
    ListaEscenarios& lista = *M().escenarios.Get();
    const int32_t indice = 0;
    GEEscenario3D* grafico = lista.GetEscenario(indice)->vista->GetGrafico();
    ASSERT_NE(grafico, nullptr);
    RenderEspia espia;
    ASSERT_TRUE(grafico->GetRenders().Anade(&espia));
    lista.GetAvisoBloques().RefrescaBloque(indice, 1, 2, 3, 4);
    lista.GetAvisoBloques().RefrescaBloque(lista.GetNumEscenarios(), 1, 2, 3, 4);  // no such scenario
    grafico->GetRenders().QuitaNodo(grafico->GetRenders().BuscaValor(&espia));
    EXPECT_EQ(espia.bloques, (std::vector<std::vector<int32_t>>{{indice, 1, 3, 4}}));
}

// The models' palettes take the mission's three colour filters while its world exists.
TEST_F(CarasConectadas, LasPaletasTomanLosFiltrosDeColorDeLaMision)
{
    const GEFiltrosMundo* filtros = GetFiltrosMundo();
    ASSERT_NE(filtros, nullptr);
    EXPECT_TRUE(filtros->HayMundo());
    const GEFiltroColor* propios[] = {&FiltroMision, &FiltroOscuro, &FiltroMisionOscuro};
    for (int32_t i = 0; i < 3; ++i) {
        int32_t r = 200, g = 120, b = 40, r2 = 200, g2 = 120, b2 = 40;
        filtros->Aplica(i, r, g, b, 1.2f);
        propios[i]->Aplica(r2, g2, b2, 1.2f);
        EXPECT_EQ(std::vector<int32_t>({r, g, b}), std::vector<int32_t>({r2, g2, b2})) << i;
    }
    // The darkening filter is always set up; it changes a colour.
    int32_t r = 200, g = 120, b = 40;
    filtros->Aplica(1, r, g, b, 1.0f);
    EXPECT_LT(r, 200);
    Mundo* mundo = g_Mundo;
    g_Mundo = nullptr;
    EXPECT_FALSE(filtros->HayMundo());
    g_Mundo = mundo;
}

}  // namespace
