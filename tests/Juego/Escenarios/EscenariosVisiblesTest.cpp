// The scenarios a viewer can show: its own, and those its scenario lets through, by the viewer's
// camera turn against each link's angle arc, as the frame draws them.
#include <array>
#include <vector>

#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Escenarios/EscenariosVisibles.h"
#include "base/AngulosBinarios.h"

namespace {

using namespace prueba_escenarios;

// A viewer filled by the test.
class VisorFalso : public VisorVista {
public:
    VisorFalso(int32_t e, uint32_t g) : escenario(e), giro(g) {}
    int32_t GetEscenario() const override { return escenario; }
    uint32_t GetAnguloGiro() const override { return giro; }
    int32_t escenario;
    uint32_t giro;
};

TEST(FueraDeArco, BothEndsInsideAndArcsWrapThroughZero)
{
    struct Caso {
        uint32_t angulo, desde, hasta;
        int32_t fuera;
    } casos[] = {
        {10, 10, 20, 0},
        {20, 10, 20, 0},
        {21, 10, 20, 1},
        {9, 10, 20, 1},
        {5, 5, 5, 0},
        {6, 5, 5, 1},
        {0, ANGULO_270, ANGULO_90, 0},
        {0xFFFFFFFFu, ANGULO_270, ANGULO_90, 0},
        {ANGULO_90 + 1, ANGULO_270, ANGULO_90, 1},
        {ANGULO_180, ANGULO_270, ANGULO_90, 1},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(FueraDeArco(k.angulo, k.desde, k.hasta), k.fuera)
            << std::hex << k.angulo << " in " << k.desde << ".." << k.hasta;
}

class EscenariosVisibles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A lets B through over an arc that wraps through 0, C over 45 to 135 degrees, D always;
        // its fourth link names no scenario.
        ASSERT_EQ(p.Carga(R"([ .ESCENARIOS (
            [ .NOMBRE A .TIPO 2D .ADICIONALES ( [ .ESCENARIO B .ANGULOS_VISIBLE ( 270 90 ) ]
                                                [ .ESCENARIO C .ANGULOS_VISIBLE ( 45 135 ) ]
                                                [ .ESCENARIO D ] [ .ESCENARIO NINGUNO ] ) ]
            [ .NOMBRE B .TIPO 2D ] [ .NOMBRE C .TIPO 2D ] [ .NOMBRE D .TIPO 2D ] ) ])"),
                  0);
        ASSERT_EQ(p.lista.GetNumEscenarios(), 4);
        ASSERT_EQ(p.lista.GetEscenario(0)->adicionales.size(), 4u);
    }
    ListaPrueba p;
};

// A link is marked while the turn lies inside its arc, both ends included, and the scenarios marked
// are those the frame draws for a viewer with that turn.
TEST_F(EscenariosVisibles, LinksAreMarkedWhenTheTurnLiesInsideTheirArcAsTheyAreDrawn)
{
    struct Caso {
        uint32_t giro;
        std::array<uint8_t, 4> marcados;
    } casos[] = {
        {ANGULO_0, {1, 1, 0, 1}},      {ANGULO_90, {1, 1, 1, 1}},  // the end of both arcs
        {ANGULO_90 + 1, {1, 0, 1, 1}}, {ANGULO_180, {1, 0, 0, 1}}, {ANGULO_270, {1, 1, 0, 1}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << std::hex << k.giro);
        std::array<uint8_t, 4> bytes{};
        const VisorFalso visor(0, k.giro);
        EXPECT_EQ(MarcaEscenariosVisibles(&visor, p.lista, bytes), 0);
        EXPECT_EQ(bytes, k.marcados);
        p.lista.EmpiezaFotograma({VisorEscenario{0, 0, k.giro}});
        std::array<uint8_t, 4> pintados{};
        for (int32_t i = 0; i < 4; ++i) pintados[size_t(i)] = p.lista.GetEscenario(i)->pintado;
        p.lista.TerminaFotograma(0);
        EXPECT_EQ(pintados, bytes);
    }
}

TEST_F(EscenariosVisibles, OnlySetsEntriesOfScenariosInTheListAndTheTable)
{
    // A scenario without links marks itself alone and keeps what other viewers marked.
    std::array<uint8_t, 4> bytes = {0, 0, 0, 1};
    const VisorFalso enB(1, ANGULO_0);
    EXPECT_EQ(MarcaEscenariosVisibles(&enB, p.lista, bytes), 0);
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0, 1, 0, 1}));

    // A viewer on no scenario of the list marks nothing.
    for (int32_t fuera : {-1, 4, 1000}) {
        std::array<uint8_t, 4> vacio{};
        const VisorFalso visor(fuera, ANGULO_180);
        EXPECT_EQ(MarcaEscenariosVisibles(&visor, p.lista, vacio), 0);
        EXPECT_EQ(vacio, (std::array<uint8_t, 4>{})) << fuera;
    }

    // A table shorter than the list is written only where it has room.
    std::vector<uint8_t> corta(2, 0);
    const VisorFalso enA(0, ANGULO_0);
    EXPECT_EQ(MarcaEscenariosVisibles(&enA, p.lista, corta), 0);
    EXPECT_EQ(corta, (std::vector<uint8_t>{1, 1}));

    // Until the viewers exist there is none to ask: nothing is marked.
    std::array<uint8_t, 4> sinVisor{};
    EXPECT_EQ(MarcaEscenariosVisibles(nullptr, p.lista, sinVisor), 1);
    EXPECT_EQ(sinVisor, (std::array<uint8_t, 4>{}));
}

}  // namespace
