// The load screen: phases and weights into a total, the reports it takes and those it ignores, the
// network notice, the standard screen's fuse (compared with reference pictures), a mission's own
// screen from the demo data set, the measuring notice, playback without drawing and the fade.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CampanaPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Mision/PantallaCarga.h"
#include "comun/ImagenReferencia.h"

namespace {

using namespace prueba_campana;

// A display of 640 x 480 in memory; every frame shown, message pump and network notice counted.
class ServiciosPrueba : public ServiciosPantallaCarga {
public:
    ServiciosPrueba() { superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F); }
    bool EmpiezaFotograma(GELienzo& lienzo) override
    {
        lienzo.InicializaSuperficie(&superficie);
        return true;
    }
    void MuestraFotograma() override { ++mostrados; }
    void BombeaMensajes() override { ++bombeos; }
    bool IsMidiendo() override { return midiendo; }
    bool IsReproduccionSinPintar() override { return sinPintar; }
    void AvisaCargaRed() override { ++avisosRed; }
    GEFuente* GetFuente() override { return nullptr; }

    std::vector<uint16_t> Recorte(int32_t x0, int32_t y0, int32_t ancho, int32_t alto)
    {
        std::vector<uint16_t> pixeles(size_t(ancho) * size_t(alto));
        GEVistaSuperficie* v = nullptr;
        if (superficie.Bloquea(v) != 0) return pixeles;
        for (int32_t y = 0; y < alto; ++y)
            std::memcpy(&pixeles[size_t(y) * size_t(ancho)], v->pixeles + (y0 + y) * v->pitch + x0 * 2,
                        size_t(ancho) * 2);
        superficie.Desbloquea(v);
        return pixeles;
    }
    uint16_t Pixel(int32_t x, int32_t y) { return Recorte(x, y, 1, 1)[0]; }

    GESuperficieMemoria superficie;
    int32_t mostrados = 0, bombeos = 0, avisosRed = 0;
    bool midiendo = false, sinPintar = false;
};

struct Informe {
    int32_t fase, porcentaje;
};

class PantallaCargaPrueba : public EntornoCampana {
protected:
    void SetUp() override
    {
        EntornoCampana::SetUp();
        const std::string demo = BRDL_DIR_DEMO;
        ASSERT_EQ(sistema.Monta((demo + "DATA.PCK").c_str(), false), 0);
        ASSERT_EQ(sistema.Monta((demo + "DATA2.PCK").c_str(), false), 0);
        ASSERT_FALSE(lista.Carga(nullptr));
        pantalla.Inicializa();
        pantalla.PonServicios(&servicios);
        anterior = g_PantallaCarga;
        g_PantallaCarga = &pantalla;
    }
    void TearDown() override
    {
        g_PantallaCarga = anterior;
        EntornoCampana::TearDown();
    }
    void Informa(int32_t tipo, const std::vector<Informe>& informes)
    {
        for (const Informe& i : informes) pantalla.ActualizaProgreso(tipo, i.fase, i.porcentaje);
    }

    ServiciosPrueba servicios;
    PantallaCarga pantalla;
    PantallaCarga* anterior = nullptr;
};

TEST_F(PantallaCargaPrueba, PhasesAndTheirWeightsAddUpToTheTotal)
{
    const struct {
        const char* caso;
        int32_t tipo;
        std::vector<Informe> informes;
        int32_t total;
    } casos[] = {
        // Phase 4 of a mission load weighs 30: half of it after phases 0 to 3 is done + 15.
        {"mission, half of the creatures", CARGA_MISION, {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 50}}, 65},
        {"a first phase counts only its share", CARGA_PARTIDA, {{2, 50}}, 5},
        {"every phase of a save",
         GRABA_PARTIDA,
         {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}, {7, 100}, {8, 100}},
         105},
        {"a phase outside the table weighs nothing", CARGA_MISION, {{0, 100}, {20, 50}}, 10},
        {"a report of another kind is ignored", CARGA_MISION, {{0, 40}, {0, 40}}, 4},
    };
    for (const auto& c : casos) {
        pantalla.IniciaPartida(c.tipo);
        Informa(c.tipo, c.informes);
        if (std::string(c.caso) == "a report of another kind is ignored") {
            const int32_t mostrados = servicios.mostrados;
            pantalla.ActualizaProgreso(CARGA_PARTIDA, 3, 100);
            EXPECT_EQ(servicios.mostrados, mostrados) << c.caso;
        }
        EXPECT_EQ(pantalla.GetTotal(), c.total) << c.caso;
        pantalla.Termina();
    }
    EXPECT_EQ(pantalla.GetTotal(), 100);
    EXPECT_EQ(pantalla.GetTipo(), CARGA_NINGUNA);
    pantalla.ActualizaProgreso(CARGA_NINGUNA, 0, 50);
    EXPECT_EQ(pantalla.GetTotal(), 100) << "an ended screen takes no reports";
}

TEST_F(PantallaCargaPrueba, TheGraphicsReportsForThePhaseUnderWay)
{
    pantalla.IniciaPartida(CARGA_PARTIDA);
    MuestraProgresoCarga(50);
    EXPECT_EQ(pantalla.GetTotal(), 0) << "no phase under way yet";
    pantalla.ActualizaProgreso(CARGA_PARTIDA, 4, 0);
    MuestraProgresoCarga(50);
    EXPECT_EQ(pantalla.GetTotal(), 15);
}

TEST_F(PantallaCargaPrueba, TheNetworkIsToldEveryThreePoints)
{
    pantalla.IniciaPartida(CARGA_MISION);
    const struct {
        int32_t porcentaje, avisos;
    } pasos[] = {{10, 0}, {20, 0}, {30, 1}, {50, 1}, {60, 2}, {100, 3}};
    for (const auto& p : pasos) {
        pantalla.ActualizaProgreso(CARGA_MISION, 0, p.porcentaje);
        EXPECT_EQ(servicios.avisosRed, p.avisos) << "at " << p.porcentaje << " percent of the first phase";
    }
}

TEST_F(PantallaCargaPrueba, TheStandardScreenRedrawsOnlyWhenTheTotalRisesAndPumpsTheMessages)
{
    pantalla.IniciaPartida(GRABA_PARTIDA);
    EXPECT_EQ(servicios.mostrados, 1);
    EXPECT_EQ(servicios.bombeos, 1);
    EXPECT_EQ(pantalla.GetChispa(), 2);
    pantalla.ActualizaProgreso(GRABA_PARTIDA, 0, 0);
    EXPECT_EQ(servicios.mostrados, 1) << "the total did not rise";
    for (int32_t p = 10; p <= 100; p += 10) pantalla.ActualizaProgreso(GRABA_PARTIDA, 2, p);
    EXPECT_EQ(servicios.mostrados, 11);
    EXPECT_EQ(pantalla.GetChispa(), 3) << "after the ninth spark comes the first";
}

// The picture around the fuse: its start, the crate, the spark and the title.
constexpr int32_t kRecorteX = 190, kRecorteY = 330, kRecorteAncho = 310, kRecorteAlto = 70;

TEST_F(PantallaCargaPrueba, TheFuseBurnsDownAsTheReferencePicturesShow)
{
    const auto compara = [&](const char* nombre) {
        const std::vector<uint16_t> recorte = servicios.Recorte(kRecorteX, kRecorteY, kRecorteAncho, kRecorteAlto);
        return referencia::Compara(recorte.data(), kRecorteAncho, kRecorteAlto, "Juego/Mision", nombre);
    };
    pantalla.IniciaPartida(CARGA_MISION);
    EXPECT_TRUE(compara("mecha_0.bmp"));
    Informa(CARGA_MISION, {{0, 100}, {1, 100}, {2, 100}, {3, 100}});
    ASSERT_EQ(pantalla.GetTotal(), 50);
    EXPECT_TRUE(compara("mecha_50.bmp"));
    Informa(CARGA_MISION, {{4, 100}, {5, 100}, {6, 100}, {7, 100}});
    ASSERT_EQ(pantalla.GetTotal(), 100);
    EXPECT_TRUE(compara("mecha_100.bmp"));
    pantalla.Termina();

    // A save ends at 105 percent: no fuse is left, and the spark stays near the fuse's start.
    pantalla.IniciaPartida(GRABA_PARTIDA);
    Informa(GRABA_PARTIDA, {{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}, {7, 100}, {8, 100}});
    ASSERT_EQ(pantalla.GetTotal(), 105);
    EXPECT_TRUE(compara("mecha_105_grabando.bmp"));
}

TEST_F(PantallaCargaPrueba, AMissionsOwnScreenShowsOneMoreImageEveryTwentyPoints)
{
    pantalla.Inicia(CARGA_MISION, "DEMO", "DEMO");
    ASSERT_TRUE(pantalla.IsPersonalizada());
    ASSERT_EQ(pantalla.GetNumImagenes(), 4);
    const struct {
        Informe informe;
        int32_t total, imagenes;
    } pasos[] = {
        {{0, 100}, 10, 0},
        {{1, 100}, 15, 0},
        {{2, 50}, 20, 1},
        {{2, 100}, 25, 1},
        {{3, 60}, 40, 2},
        {{4, 34}, 60, 3},
        {{4, 100}, 80, 4},
        {{5, 100}, 85, 4},
        {{6, 100}, 90, 4},
        // At 100 n is 5, past the four images: none is drawn.
        {{7, 100}, 100, 0},
    };
    for (const auto& p : pasos) {
        pantalla.ActualizaProgreso(CARGA_MISION, p.informe.fase, p.informe.porcentaje);
        ASSERT_EQ(pantalla.GetTotal(), p.total);
        EXPECT_EQ(pantalla.GetImagenesMostradas(), p.imagenes) << "at " << p.total;
    }
    // The bar: filled up to the total, black beyond it (the fill is 4 rows at 480 - 16 + 7).
    pantalla.Termina();
    pantalla.Inicia(CARGA_MISION, "DEMO", "DEMO");
    Informa(CARGA_MISION, {{0, 100}, {1, 100}, {2, 100}, {3, 100}});
    EXPECT_NE(servicios.Pixel(100, 471), 0) << "filled";
    EXPECT_EQ(servicios.Pixel(400, 471), 0) << "not yet";
}

TEST_F(PantallaCargaPrueba, ALoadScreenFileMayNotNameALibraryOutsideTheMissionsFolder)
{
    fs::create_directories(carpeta / "DATA" / "MISIONES" / "T");
    std::ofstream(carpeta / "DATA" / "MISIONES" / "T" / "CARGA.DAT")
        << "[ .FICHERO_GRAFICOS \"..\\DEMO\\CARGA.GRL\" .FONDO FONDO .GRAFICOS ( ( SENAL1 ( 1 1 ) ) ) ]";
    ASSERT_EQ(LeeLista(lista, "( [ .MIS T .FICHERO_PROGRESO CARGA.DAT ] )"), 0);
    testing::internal::CaptureStderr();
    pantalla.Inicia(CARGA_MISION, "T", "T");
    const std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(pantalla.IsPersonalizada()) << "the file has its images list";
    EXPECT_EQ(pantalla.GetNumImagenes(), 0) << "but no library to take them from";
    EXPECT_NE(aviso.find("FICHERO_GRAFICOS \"..\\DEMO\\CARGA.GRL\" leaves the mission's folder"), std::string::npos)
        << aviso;
}

TEST_F(PantallaCargaPrueba, WhileTheMachineIsMeasuredOnlyTheNoticeIsShown)
{
    servicios.midiendo = true;
    servicios.superficie.Borra(255, 255, 255);
    pantalla.Inicia(CARGA_MISION, "DEMO", "DEMO");
    EXPECT_TRUE(pantalla.IsMidiendo());
    EXPECT_FALSE(pantalla.IsPersonalizada());
    EXPECT_EQ(servicios.mostrados, 1);
    EXPECT_EQ(servicios.Pixel(320, 100), 0) << "the screen is black";
    pantalla.Funde();
    EXPECT_EQ(servicios.mostrados, 1) << "no fade while measuring";
}

TEST_F(PantallaCargaPrueba, PlaybackWithoutDrawingDrawsNothing)
{
    servicios.sinPintar = true;
    pantalla.Inicia(CARGA_MISION, "DEMO", "DEMO");
    Informa(CARGA_MISION, {{0, 100}, {1, 100}});
    pantalla.IniciaPartida(CARGA_PARTIDA);
    EXPECT_EQ(servicios.mostrados, 0);
    EXPECT_EQ(servicios.bombeos, 0);
}

TEST_F(PantallaCargaPrueba, TheFadeDarkensTheScreenInTwelveStepsAndEndsBlack)
{
    servicios.superficie.Borra(255, 255, 255);
    pantalla.Funde();
    EXPECT_EQ(servicios.mostrados, 13);
    EXPECT_EQ(servicios.Pixel(10, 10), 0);
}

}  // namespace
