// What the pedestrian motor asks of its owner's animator and graphic beyond walking: the plumb
// line while hanging, the swimmer's sunk body, the codes of a character carrying a body, the
// in-place turns, the diving idle and the sneaking gait.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/CodigosCarga.h"
#include "Juego/Motores/Peaton/LineaPlomada.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "comun/ImagenReferencia.h"
#include "data/FicheroDatos.h"

namespace {

constexpr uint32_t G45 = 0x20000000u;
constexpr uint32_t G90 = 0x40000000u;
constexpr uint32_t G6 = 71582788u;

// A motor whose owner may be seen sneaking by an enemy, as the test says.
class MotorSigiloso : public MotorPeaton {
public:
    bool IsAndandoSigiloso() override { return sigiloso; }
    bool sigiloso = false;
};

class AspectoPeatonTest : public prueba::ConAnimador {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        suelo.flags = POLIGONO_TRANSITABLE | POLIGONO_PLANO;
        suelo.c = 4.0f;
    }
    void TearDown() override
    {
        if (yo.GetAnimador() != nullptr) yo.SetAnimador(nullptr);
        prueba::ConAnimador::TearDown();
    }
    // The soldier standing on the floor, its animation set holding the animations named.
    void Prepara(const std::vector<std::string>& animaciones)
    {
        std::string bloques = "[ .SEC QUIETO ]";
        for (const std::string& a : animaciones) bloques += " [ .SEC " + a + " .USAR QUIETO ]";
        Figura(bloques, "ASPECTO.ANI");
        auto* animador = new Animador;
        ASSERT_EQ(animador->ConfiguraPorNombre(0, "ASPECTO.ANI", 10, 40, false), 0);
        yo.SetNombre("Soldado");
        yo.SetCargado(1);
        yo.PonPosicion({100, 200, 4});
        yo.SetPoligono(&suelo);
        yo.SetAnimador(animador);
        yo.SetEstadoFisico(FST_ANDANDO);
        ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
        motor.IniciaCambioPostura(FST_ANDANDO);
        ASSERT_EQ(motor.GetActividad(), ACT_LIBRE);
    }

    PoligonoMapa suelo;
    FicheroDatosTexto fichero;
    Bicho yo;
    MotorSigiloso motor;
};

TEST_F(AspectoPeatonTest, ThePlumbLineLivesWhileTheCharacterHangs)
{
    Prepara({});
    motor.ActualizaVisualModo();
    EXPECT_EQ(motor.GetLineaPlomada(), nullptr) << "standing: none";
    ASSERT_TRUE(motor.SetEstado(EP_BARRA_QUIETO));
    ASSERT_EQ(motor.GetActividad(), ACT_BARRA);
    yo.PonPosicion({100, 200, 84});
    motor.ActualizaVisualModo();
    const LineaPlomada* linea = motor.GetLineaPlomada();
    ASSERT_NE(linea, nullptr);
    EXPECT_TRUE(linea->IsConfigurada());
    // On the floor straight below, as high as the character above it.
    EXPECT_FLOAT_EQ(linea->GetPosicion().x, 100.0f);
    EXPECT_FLOAT_EQ(linea->GetPosicion().z, 4.0f);
    EXPECT_FLOAT_EQ(linea->GetAltura(), 80.0f);
    // From one hanging activity to another the same line goes on.
    ASSERT_TRUE(motor.SetEstado(EP_PALO_QUIETO));
    motor.ActualizaVisualModo();
    EXPECT_EQ(motor.GetLineaPlomada(), linea);
    // Over no floor it stays where it was for the tick.
    yo.SetPoligono(nullptr);
    motor.ActualizaVisualModo();
    EXPECT_EQ(motor.GetLineaPlomada(), linea);
    yo.SetPoligono(&suelo);
    motor.PasaAReposo();
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.ActualizaVisualModo();
    EXPECT_EQ(motor.GetLineaPlomada(), nullptr);
    // Hanging again later makes a new line, drawn afresh from its first phase at the new height.
    ASSERT_TRUE(motor.SetEstado(EP_BARRA_QUIETO));
    yo.PonPosicion({100, 200, 54});
    motor.ActualizaVisualModo();
    ASSERT_NE(motor.GetLineaPlomada(), nullptr);
    EXPECT_EQ(motor.GetLineaPlomada()->GetFase(), 0);
    EXPECT_FLOAT_EQ(motor.GetLineaPlomada()->GetAltura(), 50.0f);
    motor.PasaAReposo();
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.ActualizaVisualModo();
    EXPECT_EQ(motor.GetLineaPlomada(), nullptr);
    // Without an animator nothing is made.
    ASSERT_TRUE(motor.SetEstado(EP_BARRA_QUIETO));
    yo.SetAnimador(nullptr);
    motor.ActualizaVisualModo();
    EXPECT_EQ(motor.GetLineaPlomada(), nullptr);
}

TEST_F(AspectoPeatonTest, ASwimmerIsDrawnSunkWithTheUprightGel)
{
    Prepara({});
    motor.SetModoSuelo(SUELO_AGUA);
    yo.GetAnimador()->SetValorGrafico(0);
    motor.ActualizaVisualModo();
    EXPECT_EQ(yo.GetAnimador()->GetValorGrafico(), 50);
}

TEST_F(AspectoPeatonTest, ACarriedBodyTakesTheCodesOfItsCarryKind)
{
    Prepara({"COMIENZA_ANDAR_GIRO_180_IZQ", "COMIENZA_ANDAR_GIRO_90_IZQ", "COMIENZA_ANDAR_GIRO_180_DRH",
             "COMIENZA_ANDAR_GIRO_90_DRH"});
    ASSERT_TRUE(motor.GetCapacidades() & CAP_COMIENZA_ANDAR_GIRO);
    struct Caso {
        int32_t carga;
        int32_t marcha, reposo, giro, giro110;
    };
    for (const Caso c : {Caso{0, 16, 25, 12, 13}, Caso{1, 17, 26, 14, 15}, Caso{2, 18, 27, 16, 17},
                         Caso{3, 16, 25, 5, 6}, Caso{4, 19, 28, 18, 19}, Caso{5, 45, 10, 20, 21}}) {
        SCOPED_TRACE(c.carga);
        motor.PonPosturaConParametro(c.carga);
        ASSERT_EQ(motor.GetTipoCarga(), c.carga);
        motor.SetModoSuelo(SUELO_ANIMAL);
        motor.GetPeticion().Limpia();
        motor.PideAnimacionMarcha();
        EXPECT_EQ(motor.GetPeticion().GetCapa2(), c.marcha);
        motor.PideAnimacionReposo();
        EXPECT_EQ(motor.GetPeticion().GetBase(), c.reposo);
        yo.SetAngulo(0);
        motor.PideGiroAlAndar(G90);
        EXPECT_EQ(motor.GetPeticion().GetGiro(), c.giro);
        EXPECT_TRUE(motor.IsGiroAnimado());
        motor.PideGiroAlAndar(0x80000000u);
        EXPECT_EQ(motor.GetPeticion().GetGiro(), c.giro110);
        motor.PideGiroAlAndar(G45);
        EXPECT_FALSE(motor.IsGiroAnimado()) << "45 degrees: the idle";
        EXPECT_EQ(motor.GetPeticion().GetBase(), c.reposo);
        motor.SetModoSuelo(SUELO_TIERRA);
        motor.IniciaCambioPostura(FST_ANDANDO);
    }
    // A kind out of the table reads the first row.
    EXPECT_EQ(GetCodigosCarga(9).marcha, 16);
    EXPECT_EQ(GetCodigosCarga(-1).reposo, 25);
}

TEST_F(AspectoPeatonTest, InPlaceTurnsByMediumAndSize)
{
    Prepara({"QUIETO_GIRO_180_IZQ", "QUIETO_GIRO_90_IZQ", "QUIETO_GIRO_180_DRH", "QUIETO_GIRO_90_DRH",
             "ARRASTRARSE_GIRO_180_IZQ", "ARRASTRARSE_GIRO_90_IZQ", "ARRASTRARSE_GIRO_180_DRH",
             "ARRASTRARSE_GIRO_90_DRH"});
    ASSERT_TRUE(motor.GetCapacidades() & CAP_QUIETO_GIRO);
    ASSERT_TRUE(motor.GetCapacidades() & CAP_ARRASTRARSE_GIRO);
    struct Caso {
        const char* que;
        int32_t medio;
        uint32_t variacion;
        uint32_t giro;
        int32_t codigoGiro;
        int32_t capa3;  // -1: cleared
        int32_t base;
        bool animado;
    };
    const Caso casos[] = {
        {"over 90", SUELO_TIERRA, 0, G90 + 1, 2, -1, 0, true},
        {"exactly 90", SUELO_TIERRA, 0, G90, 1, -1, 0, true},
        {"exactly opposite", SUELO_TIERRA, 0, 0x80000000u, 2, -1, 0, true},
        {"exactly 45: starts moving", SUELO_TIERRA, 0, G45, 0, 1, 0, false},
        {"7 degrees: starts moving", SUELO_TIERRA, 0, G6 + 11930464u, 0, 1, 0, false},
        {"6 degrees: the idle", SUELO_TIERRA, 0, G6, 0, -1, 1, false},
        {"a variation without turns walks round", SUELO_TIERRA, 1, G90 + 1, 0, 3, 0, true},
        {"crouched over 90", SUELO_AGACHADO, 0, G90 + 1, 4, -1, 0, true},
        {"crouched over 45", SUELO_AGACHADO, 0, G45 + 1, 3, -1, 0, true},
        {"crouched, small: crawls", SUELO_AGACHADO, 0, G45, 0, 30, 0, false},
        {"in water: swims", SUELO_AGUA, 0, G90 + 1, 0, 42, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        motor.SetModoSuelo(c.medio);
        motor.SetTipoMarcha(c.variacion);
        yo.SetAngulo(0x10000000u);
        motor.GetPeticion().Limpia();
        motor.PideGiroEnSitio(0x10000000u - c.giro);
        EXPECT_EQ(motor.GetPeticion().GetGiro(), c.codigoGiro);
        if (c.capa3 < 0) {
            EXPECT_TRUE(motor.GetPeticion().IsQuitaCapa2());
        } else {
            EXPECT_EQ(motor.GetPeticion().GetCapa2(), c.capa3);
        }
        EXPECT_EQ(motor.GetPeticion().GetBase(), c.base);
        EXPECT_EQ(motor.IsGiroAnimado(), c.animado);
    }
    // Only standing: another movement mode asks for nothing.
    motor.SetModoSuelo(SUELO_TIERRA);
    ASSERT_TRUE(motor.SetEstado(EP_BARRA_QUIETO));
    motor.GetPeticion().Limpia();
    motor.PideGiroEnSitio(0x80000000u);
    EXPECT_EQ(motor.GetPeticion().GetGiro(), 0);
    EXPECT_EQ(motor.GetPeticion().GetCapa2(), 0);
    EXPECT_FALSE(motor.GetPeticion().IsQuitaCapa2());
}

TEST_F(AspectoPeatonTest, TheDivingIdleBySpeedAndEquipment)
{
    Prepara({});
    motor.SetVelocidadManualAvance(2.0f);
    struct Caso {
        int32_t equipo;
        float velocidad;
        int32_t capa3;  // 0: nothing asked
    };
    for (const Caso c : {Caso{0, 3.0f, 0}, Caso{1, 2.0f, 43}, Caso{1, 2.5f, 44}, Caso{1, 0.0f, 43}}) {
        SCOPED_TRACE(testing::Message() << c.equipo << " " << c.velocidad);
        motor.SetTipoBuceo(c.equipo);
        // The last committed step gives the speed.
        Desplazamiento paso;
        paso.destino = yo.GetPosicion();
        paso.poligono = &suelo;
        paso.dx = c.velocidad;
        motor.AplicaPasoPropuesto(paso);
        motor.GetPeticion().Limpia();
        motor.GetPeticion().PonBase(5);
        motor.PideReposoBuceando();
        EXPECT_EQ(motor.GetPeticion().GetCapa2(), c.capa3);
        EXPECT_EQ(motor.GetPeticion().GetBase(), 0);
        EXPECT_EQ(motor.GetPeticion().GetGiro(), 0);
    }
}

TEST_F(AspectoPeatonTest, SeenWhileSneakingTheCharacterCreepsAndCrouchesStill)
{
    Prepara({});
    for (const bool sigiloso : {false, true}) {
        SCOPED_TRACE(sigiloso);
        motor.sigiloso = sigiloso;
        motor.GetPeticion().Limpia();
        motor.PideAnimacionAndar();
        EXPECT_EQ(motor.GetPeticion().GetCapa2(), sigiloso ? 21 : 1);
        motor.PideReposoEnTierra();
        EXPECT_EQ(motor.GetPeticion().GetBase(), sigiloso ? 7 : 1);
    }
}

// ---- The line itself -------------------------------------------------------------------------------

TEST(LineaPlomada, RowsOfTheDashedLine)
{
    EXPECT_EQ(LineaPlomada::FilasVisibles(100.0f), 76);
    EXPECT_EQ(LineaPlomada::FilasVisibles(1.4f), 1);
    EXPECT_EQ(LineaPlomada::FilasVisibles(0.0f), 0);
    EXPECT_LE(LineaPlomada::FilasVisibles(-20.0f), 0);
    struct Caso {
        const char* que;
        int32_t fila;
        int32_t visibles;
        int32_t fase;
        uint32_t patron;
    };
    const Caso casos[] = {
        {"no height: all transparent", 0, 0, 0, FILA_PLOMADA_HUECO},
        {"one row: a cap", 0, 1, 3, FILA_PLOMADA_EXTREMO},
        {"the first row is capped", 0, 20, 5, FILA_PLOMADA_EXTREMO},
        {"the last visible row is capped", 19, 20, 5, FILA_PLOMADA_EXTREMO},
        {"below the line", 20, 20, 0, FILA_PLOMADA_HUECO},
        {"dash head", 8, 20, 0, FILA_PLOMADA_EXTREMO},
        {"dash middle", 9, 20, 0, FILA_PLOMADA_CENTRO},
        {"dash middle", 10, 20, 0, FILA_PLOMADA_CENTRO},
        {"dash tail", 11, 20, 0, FILA_PLOMADA_COLA},
        {"gap", 12, 20, 0, FILA_PLOMADA_HUECO},
        {"gap", 15, 20, 0, FILA_PLOMADA_HUECO},
        {"the phase shifts the dashes", 9, 20, 2, FILA_PLOMADA_COLA},
        {"only the phase modulo 8 counts", 9, 20, -6, FILA_PLOMADA_COLA},
        {"longer than the image: the last row dashed, not capped", 399, 500, 4, FILA_PLOMADA_COLA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.que << " " << c.fila);
        EXPECT_EQ(LineaPlomada::PatronFila(c.fila, c.visibles, c.fase), c.patron);
    }
}

TEST(LineaPlomada, WithoutAViewItKeepsItsValuesAndReleases)
{
    LineaPlomada linea;
    EXPECT_EQ(linea.Configura({1, 2, 3}, -1, 40.0f), 0);
    EXPECT_TRUE(linea.IsConfigurada());
    EXPECT_EQ(linea.GetObjeto(), nullptr);
    EXPECT_EQ(linea.GetMarca(), nullptr);
    ASSERT_NE(linea.GetImagen(), nullptr);
    // Without its graphic object the updates change nothing.
    linea.SetPosicion({5, 6, 7});
    linea.SetAltura(10.0f);
    linea.Avanza();
    EXPECT_FLOAT_EQ(linea.GetPosicion().x, 1.0f);
    EXPECT_FLOAT_EQ(linea.GetAltura(), 40.0f);
    linea.Libera();
    EXPECT_FALSE(linea.IsConfigurada());
    EXPECT_EQ(linea.GetImagen(), nullptr);
    linea.Libera();
}

// The line of a character 100 units up, drawn solid over grey: a cap on top, dashes of four rows
// every eight, a cap on the floor point, nothing below.
TEST(LineaPlomada, TheDrawnLineMatchesItsReference)
{
    std::unique_ptr<GEImagenRLE16> imagen = LineaPlomada::CreaImagen();
    ASSERT_NE(imagen, nullptr);
    ASSERT_TRUE(imagen->IsValidada());
    LineaPlomada::DibujaFilas(*imagen, 100.0f, 0);
    EXPECT_EQ(imagen->hotY, 75);
    GEBlitter pinta = imagen->SeleccionaBlitter(1, false, false);
    ASSERT_NE(pinta, nullptr);
    std::vector<uint16_t> lienzo(size_t(ANCHO_LINEA_PLOMADA) * FILAS_LINEA_PLOMADA, 0x8410);
    for (int32_t fila = 0; fila < FILAS_LINEA_PLOMADA; ++fila)
        pinta(*imagen, fila, &lienzo[size_t(fila) * ANCHO_LINEA_PLOMADA], ANCHO_LINEA_PLOMADA, 0, 0, nullptr, nullptr,
              32);
    EXPECT_TRUE(referencia::Compara(lienzo.data(), ANCHO_LINEA_PLOMADA, FILAS_LINEA_PLOMADA, "Juego/Motores/Peaton",
                                    "LineaPlomada.bmp"));
}

// Whole lines as drawn: no height draws no row (the marker alone shows), one visible row is a cap,
// and a line taller than the image is dashed down all its 400 rows, capped only at the top.
TEST(LineaPlomada, ShortAndOverlongLinesAsDrawn)
{
    struct Caso {
        float altura;
        int32_t fase;
        int32_t pintadas;  // rows with any pixel drawn
        const char* fila0;  // x = 0..3, '#' drawn
        const char* fila399;
    };
    constexpr uint16_t G = 0x8410;
    const Caso casos[] = {
        {0.0f, 0, 0, "....", "...."},     {-30.0f, 3, 0, "....", "...."},   {1.4f, 5, 1, ".##.", "...."},
        {600.0f, 0, 200, ".##.", "...."}, {600.0f, 4, 201, ".##.", "..##"},
    };
    std::unique_ptr<GEImagenRLE16> imagen = LineaPlomada::CreaImagen();
    ASSERT_NE(imagen, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.altura << " phase " << c.fase);
        LineaPlomada::DibujaFilas(*imagen, c.altura, c.fase);
        GEBlitter pinta = imagen->SeleccionaBlitter(1, false, false);
        ASSERT_NE(pinta, nullptr);
        std::vector<uint16_t> lienzo(size_t(ANCHO_LINEA_PLOMADA) * FILAS_LINEA_PLOMADA, G);
        int32_t pintadas = 0;
        for (int32_t fila = 0; fila < FILAS_LINEA_PLOMADA; ++fila) {
            uint16_t* linea = &lienzo[size_t(fila) * ANCHO_LINEA_PLOMADA];
            pinta(*imagen, fila, linea, ANCHO_LINEA_PLOMADA, 0, 0, nullptr, nullptr, 32);
            bool algo = false;
            for (int32_t x = 0; x < ANCHO_LINEA_PLOMADA; ++x) algo = algo || linea[x] != G;
            pintadas += algo ? 1 : 0;
        }
        EXPECT_EQ(pintadas, c.pintadas);
        const auto fila = [&](int32_t f) {
            std::string r;
            for (int32_t x = 0; x < ANCHO_LINEA_PLOMADA; ++x)
                r += lienzo[size_t(f) * ANCHO_LINEA_PLOMADA + size_t(x)] != G ? '#' : '.';
            return r;
        };
        EXPECT_EQ(fila(0), c.fila0);
        EXPECT_EQ(fila(399), c.fila399);
    }
}

}  // namespace
