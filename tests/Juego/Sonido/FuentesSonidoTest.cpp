// Ambient sound sources over the program's sound stack, stepped tick by tick: reading the
// section, one-shot delays, loops that follow the viewed scenario, muting, and the saved block.
#include <gtest/gtest.h>

#include "AudioMisionPrueba.h"
#include "Juego/Sonido/FuentesSonidoEscenario.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

using namespace prueba_audio;

namespace {

class FuentesSonidoTest : public AudioMision {
protected:
    void SetUp() override
    {
        AudioMision::SetUp();
        Monta({{"PAJ1", 20}, {"PER1", 20}, {"RIOS", 1000}, {"MOTO", 1000}}, {});
        servicios.escenarios = {{"BOSQUE", ""}, {"CUEVA", ""}};
    }
    void Lee(const char* texto)
    {
        ASSERT_EQ(fichero.LeeTexto(texto, nullptr), 0);
        fuentes.Lee(fichero.GetRaiz());
    }
    // Ticks 1..n looking at a scenario: the ticks at which a static sound of the code started.
    std::vector<int32_t> Ticks(int32_t n, int32_t escenario, uint32_t codigo)
    {
        std::vector<int32_t> ticks;
        Mira(escenario);
        for (int32_t t = 1; t <= n; ++t) {
            const uint32_t antes = estaticos.GetSiguienteManejador();
            fuentes.CambiaEscenario();
            if (CodigoIniciado(antes) == codigo) ticks.push_back(t);
            Pasa(40);
            Gestor().ActualizaTabla();
        }
        return ticks;
    }

    FicheroDatosTexto fichero;
    FuentesSonidoEscenario fuentes;
};

const char* const kFuentes =
    "( [ .XYZ ( ( 320 240 0 ) ) .ESC BOSQUE .FLISONIDO PAJ1 .RETARDOS ( 50 100 ) ]"
    "  [ .ESC NINGUNO .FLISONIDO PER1 .OMNIPRESENTE 1 .RETARDOS ( 5 ) ]"
    "  [ .ESC CUEVA .FLISONIDO PER1 .OMNIPRESENTE 1 .RETARDOS ( 25 ) .VOL 0.5 ]"
    "  [ .XYZ ( ( 0 100 0 ) ( 600 100 0 ) ( 600 400 0 ) ) .ESC BOSQUE .FLISONIDO RIOSXX .CONTINUO 1 ]"
    "  [ .ESC CUEVA .FLISONIDO MOTO .CONTINUO 1 .OMNIPRESENTE 1 .VOL 0.6 ] )";

}  // namespace

TEST_F(FuentesSonidoTest, LeeLaSeccion)
{
    Lee(kFuentes);
    EXPECT_TRUE(fuentes.IsConfigurado());
    EXPECT_EQ(fuentes.GetNumEscenarios(), 2);
    ASSERT_EQ(fuentes.GetFuentes(0).size(), 2u);
    ASSERT_EQ(fuentes.GetFuentes(1).size(), 2u);
    const FuenteSonido& pajaro = fuentes.GetFuentes(0)[0];
    EXPECT_EQ(pajaro.codigo, C("PAJ1"));
    EXPECT_EQ(pajaro.numRetardos, 2);
    EXPECT_EQ(pajaro.cuenta, 50);
    EXPECT_FLOAT_EQ(pajaro.volumen, 0.75f);
    EXPECT_EQ(pajaro.numPuntos, 1);
    const FuenteSonido& rio = fuentes.GetFuentes(0)[1];
    EXPECT_EQ(rio.codigo, C("RIOS"));  // the first four characters
    EXPECT_TRUE(rio.continuo);
    EXPECT_EQ(rio.numPuntos, 3);
    EXPECT_FLOAT_EQ(fuentes.GetFuentes(1)[0].volumen, 0.5f);
    EXPECT_TRUE(fuentes.GetFuentes(1)[1].omnipresente);
    EXPECT_TRUE(Gestor().IsPrecargado(C("PAJ1")));
    // Reading again replaces everything.
    Lee("( [ .ESC CUEVA .FLISONIDO PER1 .OMNIPRESENTE 1 ] )");
    EXPECT_TRUE(fuentes.GetFuentes(0).empty());
    EXPECT_EQ(fuentes.GetFuentes(1).size(), 1u);
    fuentes.Lee(nullptr);
    EXPECT_TRUE(fuentes.GetFuentes(1).empty());
}

TEST_F(FuentesSonidoTest, RetardosEntreUnoYOtro)
{
    Lee(kFuentes);
    // Delays {50, 100}: the 50th update, then alternately 100 and 50 ticks later.
    EXPECT_EQ(Ticks(300, 0, C("PAJ1")), (std::vector<int32_t>{50, 150, 200, 300}));
    // One delay of 25: once a second at 25 ticks a second; nothing while another scenario is seen.
    EXPECT_EQ(Ticks(100, 1, C("PER1")), (std::vector<int32_t>{25, 50, 75, 100}));
    EXPECT_TRUE(Ticks(60, 0, C("PER1")).empty());
}

TEST_F(FuentesSonidoTest, BuclesSiguenAlEscenario)
{
    Lee(kFuentes);
    Mira(1);
    fuentes.CambiaEscenario();
    FuenteSonido& motor = fuentes.GetFuentes(1)[1];
    ASSERT_NE(motor.manejador, 0);
    EXPECT_TRUE(Gestor().IsSonidoRegistradoActivo(motor.manejador));
    // Looking away stops it; looking back starts it again.
    Mira(0);
    fuentes.CambiaEscenario();
    EXPECT_EQ(motor.manejador, 0);
    EXPECT_FALSE(estaticos.IsCodigoActivo(C("MOTO")));
    const int32_t rio = fuentes.GetFuentes(0)[1].manejador;
    ASSERT_NE(rio, 0);
    // The river sounds from its nearest point to the viewer's centre.
    Gestor().ActualizaTabla();
    EXPECT_FLOAT_EQ(Gestor().BuscaRegistrado(rio)->ultimoPunto[1], 100.0f);
    Mira(1);
    fuentes.CambiaEscenario();
    EXPECT_NE(motor.manejador, 0);
    EXPECT_FALSE(estaticos.IsCodigoActivo(C("RIOS")));
    // No viewer: the loops of the scenario left stop.
    Mira(-1);
    fuentes.CambiaEscenario();
    EXPECT_EQ(motor.manejador, 0);
    EXPECT_EQ(fuentes.GetEscenarioActual(), -1);
}

TEST_F(FuentesSonidoTest, Silencio)
{
    Lee(kFuentes);
    Mira(1);
    fuentes.CambiaEscenario();
    const int32_t motor = fuentes.GetFuentes(1)[1].manejador;
    fuentes.Silencia();
    EXPECT_TRUE(fuentes.IsSilenciado());
    EXPECT_EQ(Gestor().BuscaRegistrado(motor)->volumenBase, 0.0f);
    fuentes.SetSilencio(false);
    EXPECT_FLOAT_EQ(Gestor().BuscaRegistrado(motor)->volumenBase, 0.6f);
    // A change of scenario while muted starts no loop and plays no one-shot.
    fuentes.Silencia();
    EXPECT_TRUE(Ticks(60, 0, C("PAJ1")).empty());
    EXPECT_EQ(fuentes.GetFuentes(0)[1].manejador, 0);
    EXPECT_EQ(fuentes.GetEscenarioActual(), 0);
}

TEST_F(FuentesSonidoTest, BloqueGuardado)
{
    Lee(kFuentes);
    Ticks(70, 0, 0);
    fuentes.Silencia();
    const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return fuentes.GrabaCarga(d, f); });
    FuentesSonidoEscenario cargadas;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargadas.GrabaCarga(d, f); }, bytes, &todo),
              0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(cargadas.IsSilenciado());
    EXPECT_EQ(cargadas.GetEscenarioActual(), 0);
    ASSERT_EQ(cargadas.GetFuentes(0).size(), 2u);
    EXPECT_EQ(cargadas.GetFuentes(0)[0].cuenta, fuentes.GetFuentes(0)[0].cuenta);
    EXPECT_EQ(cargadas.GetFuentes(0)[0].indiceRetardo, 1);
    EXPECT_EQ(cargadas.GetFuentes(0)[1].manejador, fuentes.GetFuentes(0)[1].manejador);
    EXPECT_EQ(cargadas.GetFuentes(0)[1].puntos, fuentes.GetFuentes(0)[1].puntos);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargadas.GrabaCarga(d, f); }), bytes);
    for (size_t n = 0; n < bytes.size(); ++n) {
        FuentesSonidoEscenario f;
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* fl) { return f.GrabaCarga(d, fl); }, corto), 1) << n;
    }
}
