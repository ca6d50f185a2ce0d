// What the running game reaches through its narrow faces, checked on the demo mission's world read
// with the game's parts installed: each face is answered by the part that owns it.
#include <gtest/gtest.h>

#include <vector>

#include "EngineGrafico/Escena/GEEscenario3D.h"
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

}  // namespace
