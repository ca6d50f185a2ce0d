// The end-of-mission screen: the window of each result, the background picture centred on larger
// displays with black borders (grey without a picture), the network turn only under the failure
// window, what a visit keeps, and the score recorded in the active profile whatever the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Juego/Intendencia/MisionIntendenciaPrueba.h"
#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Intendencia/EstadisticasMision.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "Main/Pantallas/PantallaFinMision.h"
#include "Main/ServiciosFalsos.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "comun/ImagenReferencia.h"
#include "data/FicheroDatos.h"
#include "frontend/Menus/V_MenuColeccionario.h"

namespace {

bool s_red = false;
bool EsRed() { return s_red; }

uint16_t Rgb565(int r, int g, int b) { return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)); }

// The campaign as the player session records a result through it.
class CampanaPrueba : public CampanaSesion {
public:
    ProgresoPerfil* BuscaProgreso(int32_t) override { return nullptr; }
    void MarcaMision(int32_t, const char*, const char*) override {}
    void GrabaResultados(int32_t perfil, const char*, const char* fichero, const int32_t valores[9], const char*,
                         const char*) override
    {
        grabados.push_back({perfil, fichero ? fichero : "", std::vector<int32_t>(valores, valores + 9)});
    }
    int32_t SetDatosSlot(int32_t, int32_t, const char*, const char*, const char*) override { return 0; }
    void SetDificultadActual(int32_t) override {}
    bool HayListaMisiones() override { return false; }
    int32_t BuscaMision(const char*, const char*) override { return -1; }
    int32_t GetIndiceSiguiente(int32_t) override { return -1; }
    int32_t GetIndiceSiguientePrincipal(int32_t) override { return -1; }
    bool GetMision(int32_t, const char*&, const char*&) override { return false; }
    bool IsMisionActualCompletada() override { return false; }
    void EmpiezaPantallaCarga(int32_t) override {}
    void TerminaPantallaCarga() override {}

    struct Grabado {
        int32_t perfil;
        std::string fichero;
        std::vector<int32_t> valores;
    };
    std::vector<Grabado> grabados;
};

class PantallaFinMisionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ServiciosAplicacion servicios;
        servicios.ventana = &ventana;
        app.SetServicios(servicios);
        ASSERT_EQ(pantalla.Inicializa(), 0);
        ServiciosGlobales::Publica<SistemaFicheros>(new SistemaFicheros);
        ASSERT_EQ(g_SistemaFicheros->Inicializa(BRDL_DIR_DEMO), 0);
        sesion.PonCampana(&campana);
        sesion.SetPerfil(0);
        sesion.SetMision("DEMO", "DEMO");
        anteriorSesion = g_SesionJugador;
        g_SesionJugador = &sesion;
        PonDuenosPersonajes(&EsRed);
    }
    void TearDown() override
    {
        PonDuenosPersonajes(nullptr);
        s_red = false;
        g_SesionJugador = anteriorSesion;
        pantalla.Libera();
        g_SistemaFicheros->Libera();
        delete g_SistemaFicheros;
        ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
    }
    void Pinta()
    {
        ASSERT_EQ(superficie.CreaOffscreen(ventana.ancho, ventana.alto, 16, 0xF800, 0x07E0, 0x001F), 0);
        GELienzo lienzo;
        lienzo.InicializaSuperficie(&superficie);
        lienzo.RellenaRect(GERect{0, 0, ventana.ancho, ventana.alto}, 0xF800, 1);
        pantalla.Pinta(lienzo);
    }
    // The drawn frame against its reference picture.
    ::testing::AssertionResult ComparaMarco(const char* nombre)
    {
        std::vector<uint16_t> pixeles(size_t(ventana.ancho) * size_t(ventana.alto));
        for (int32_t y = 0; y < ventana.alto; ++y)
            for (int32_t x = 0; x < ventana.ancho; ++x)
                pixeles[size_t(y) * size_t(ventana.ancho) + size_t(x)] = Pixel(x, y);
        return referencia::Compara(pixeles.data(), ventana.ancho, ventana.alto, "Main/Pantallas", nombre);
    }
    uint16_t Pixel(int32_t x, int32_t y)
    {
        GEVistaSuperficie* vista = nullptr;
        if (superficie.Bloquea(vista) != 0) return 0;
        const uint16_t p =
            *reinterpret_cast<const uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2);
        superficie.Desbloquea(vista);
        return p;
    }

    VentanaFalsa ventana;
    GestorAplicacion app;
    PantallaFinMision pantalla{app};
    GESuperficieMemoria superficie;
    CampanaPrueba campana;
    SesionJugador sesion;
    SesionJugador* anteriorSesion = nullptr;
};

TEST_F(PantallaFinMisionTest, EachResultShowsItsWindow)
{
    const struct {
        int32_t resultado;
        V_MenuPantallaLista* ventana;
    } casos[] = {
        {1, pantalla.GetVentanaMensaje()},
        {2, pantalla.GetVentanaFracaso()},
        {3, pantalla.GetVentanaCompleta()},
        {0, nullptr},
        {4, nullptr},
    };
    for (const auto& c : casos) {
        pantalla.Muestra(c.resultado, "fin");
        EXPECT_EQ(pantalla.GetVentanaActual(), c.ventana) << c.resultado;
        EXPECT_EQ(pantalla.GetGestorVentanas().GetRaiz(), c.ventana) << c.resultado;
        EXPECT_EQ(pantalla.GetResultado(), c.resultado);
    }
    // The score window only for code 4 with statistics.
    pantalla.Muestra(3, nullptr);
    EXPECT_EQ(pantalla.MuestraPuntuacion(3, nullptr), 3);
    EXPECT_EQ(pantalla.MuestraPuntuacion(4, nullptr), 0);
    EXPECT_EQ(pantalla.GetVentanaActual(), pantalla.GetVentanaCompleta());
}

// On 1024 x 768 the borders are black and the mission-complete picture starts at (192, 144).
TEST_F(PantallaFinMisionTest, ThePictureIsCentredWithBlackBorders)
{
    ventana.ancho = 1024;
    ventana.alto = 768;
    pantalla.Muestra(3, "Mision cumplida");
    ASSERT_EQ(pantalla.GetModoFondo(), PantallaFinMision::CON_FONDO);
    ASSERT_NE(pantalla.GetImagenFondo(), nullptr);
    EXPECT_EQ(pantalla.GetVentanaCompleta()->GetOrigenX(), 192);
    EXPECT_EQ(pantalla.GetVentanaCompleta()->GetOrigenY(), 144);
    Pinta();
    const uint16_t cielo = Rgb565(90, 140, 210), campo = Rgb565(60, 130, 60);
    EXPECT_EQ(Pixel(0, 0), 0);
    EXPECT_EQ(Pixel(191, 143), 0);
    EXPECT_EQ(Pixel(192, 144), cielo);
    EXPECT_EQ(Pixel(192 + 639, 144 + 479), campo);
    EXPECT_EQ(Pixel(192 + 640, 144 + 479), 0);
    EXPECT_EQ(Pixel(1023, 767), 0);
    // Showing the same window again closes and reopens it: its picture is loaded again.
    pantalla.Muestra(3, "otra vez");
    EXPECT_NE(pantalla.GetImagenFondo(), nullptr);
    EXPECT_STREQ(pantalla.GetTexto(), "otra vez");
}

TEST_F(PantallaFinMisionTest, TheNetworkTurnGoesOnOnlyUnderTheFailureWindow)
{
    int32_t vueltas = 0;
    pantalla.SetFinVueltaRed([&] { ++vueltas; });
    const struct {
        int32_t resultado;
        bool red;
        int32_t vueltas;
    } casos[] = {{2, true, 1}, {1, true, 0}, {3, true, 0}, {2, false, 0}, {0, true, 0}};
    for (const auto& c : casos) {
        s_red = c.red;
        vueltas = 0;
        pantalla.Muestra(c.resultado, nullptr);
        pantalla.Actualiza();
        EXPECT_EQ(vueltas, c.vueltas) << c.resultado << (c.red ? " in a network game" : "");
    }
}

// Through the application's network face: the failure starts the session's failure handshake, its
// turns go on, and the retry is the session's restart; outside a network game none of them.
TEST_F(PantallaFinMisionTest, ANetworkFailureTellsTheSessionKeepsItsTurnsAndRetriesThroughIt)
{
    struct RedPrueba : RedAplicacion {
        int32_t fracasos = 0, vueltas = 0, restarts = 0;
        bool enRed = false;
        bool IsPartidaRed() override { return enRed; }
        void PidePausa() override {}
        void PideGrabar() override {}
        void CargaPartidaRed() override {}
        void PideOpcion(int32_t) override {}
        void PideRestart() override { ++restarts; }
        void MisionFracasada() override { ++fracasos; }
        void PideAbandonar() override {}
        bool IsListo() override { return true; }
        void FinVuelta() override { ++vueltas; }
        void PintaEstado(GELienzo&) override {}
        bool IsChatAbierto() override { return false; }
        void AbreChat() override {}
        bool ProcesaTeclaChat(const EventoInput&) override { return false; }
        void CuentaEscape() override {}
        void PideSalirDeBriefing() override {}
        void QuitaRetencionBriefing() override {}
        void PideFinWave() override {}
    };
    // Whether a network game runs is the network face's answer, whoever owns the characters; the
    // turn is ended while characters have owners.
    const struct {
        bool enRed, duenos;
        int32_t fracasos, vueltas;
    } casos[] = {{true, true, 1, 1}, {false, false, 0, 0}, {false, true, 0, 1}, {true, false, 1, 0}};
    for (const auto& c : casos) {
        RedPrueba red;
        red.enRed = c.enRed;
        ServiciosAplicacion servicios;
        servicios.ventana = &ventana;
        servicios.red = &red;
        app.SetServicios(servicios);
        s_red = c.duenos;
        pantalla.Muestra(2, nullptr);
        pantalla.Actualiza();
        pantalla.PideReiniciarMision();
        const std::string nombre = std::string(c.enRed ? "network" : "single") + (c.duenos ? " with owners" : "");
        EXPECT_EQ(red.fracasos, c.fracasos) << nombre;
        EXPECT_EQ(red.vueltas, c.vueltas) << nombre;
        EXPECT_EQ(red.restarts, c.fracasos) << nombre;
        pantalla.Muestra(0, nullptr);
        servicios.red = nullptr;
        app.SetServicios(servicios);
    }
}

TEST_F(PantallaFinMisionTest, LeavingKeepsTheResultAndTheText)
{
    pantalla.Muestra(2, "perdida");
    pantalla.Sale();
    EXPECT_EQ(pantalla.GetResultado(), 2);
    EXPECT_STREQ(pantalla.GetTexto(), "perdida");
    EXPECT_EQ(pantalla.GetVentanaActual(), nullptr);
    EXPECT_EQ(pantalla.GetGestorVentanas().GetRaiz(), nullptr);
    EXPECT_EQ(pantalla.GetModoFondo(), PantallaFinMision::SIN_FONDO);
    pantalla.Muestra(1, nullptr);
    EXPECT_EQ(pantalla.GetResultado(), 1);
    EXPECT_EQ(pantalla.GetTexto(), nullptr);
}

TEST_F(PantallaFinMisionTest, AnUnknownResultDrawsGreyAndStillRecordsTheScore)
{
    const int32_t valores[9] = {4, 5, 0, 3, 2, 1, 5, 4, 3};
    pantalla.MuestraConPuntuacion(7, "raro", valores);
    EXPECT_EQ(pantalla.GetVentanaActual(), nullptr);
    ASSERT_EQ(campana.grabados.size(), 1u);
    EXPECT_EQ(campana.grabados[0].fichero, "DEMO");
    EXPECT_EQ(campana.grabados[0].valores, std::vector<int32_t>(valores, valores + 9));
    Pinta();
    EXPECT_EQ(Pixel(320, 240), Rgb565(64, 64, 64));
    EXPECT_EQ(Pixel(0, 0), Rgb565(64, 64, 64));
    // With a window, the score is recorded as well.
    pantalla.MuestraConPuntuacion(3, "bien", valores);
    EXPECT_EQ(campana.grabados.size(), 2u);
}

// The frames of the windows, in the demo data's fonts and pictures: the mission-complete window on
// 1024 x 768 and the score page with medals for grades 1 to 5 and "---" for the others.
TEST_F(PantallaFinMisionTest, WindowFramesEqualTheirReferences)
{
    std::unique_ptr<GEFuente> f14 = GEFuente::Crea("DATA\\FONTS\\Font_14.fnm");
    std::unique_ptr<GEFuente> f12 = GEFuente::Crea("DATA\\FONTS\\Font_12_Color.fnc");
    std::unique_ptr<GEFuente> f19 = GEFuente::Crea("DATA\\FONTS\\Font_19_Color.fnc");
    Fuente14 = f14.get();
    Fuente12Color = f12.get();
    Fuente19Color = f19.get();
    ventana.ancho = 1024;
    ventana.alto = 768;
    pantalla.Muestra(3, "Mision cumplida");
    Pinta();
    EXPECT_TRUE(ComparaMarco("fin_mision_completa.bmp"));

    // The score page of a main mission of the list.
    ListaMisiones lista;
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("( [ .MIS DEMO .TIPO_MISION PRINCIPAL ] [ .MIS OTRA .CLAVE_NORMAL OTR1 ] )", nullptr), 0);
    ASSERT_EQ(lista.LeeRaiz(f.GetRaiz(), "PRUEBA.DAT"), 0);
    PonListaMisiones(&lista);
    prueba_intendencia::MisionPrueba mision;
    EstadisticasMision e(nullptr, &mision);
    FicheroDatosTexto score;
    ASSERT_EQ(score.LeeTexto(
                  "( [ .DIFICULTAD NORMAL .DANO_RECIBIDO ( 100 0 ) .BAJAS ( 0 100 ) .VECES_VISTO ( 4 4 ) "
                  ".TIEMPO_EMPLEADO ( [ .HORAS 0 .MINUTOS 0 .SEGUNDOS 0 ] [ .HORAS 0 .MINUTOS 1 .SEGUNDOS 0 ] ) ] )",
                  nullptr),
              0);
    ASSERT_EQ(e.Lee(score.GetRaiz()), 0);
    for (int32_t t = 0; t < 1250; ++t) e.CuentaTick();
    ventana.ancho = 640;
    ventana.alto = 480;
    ASSERT_EQ(pantalla.MuestraPuntuacion(4, &e), 4);
    ASSERT_EQ(pantalla.GetVentanaActual(), pantalla.GetVentanaPuntuacion());
    EXPECT_EQ(pantalla.GetVentanaPuntuacion()->GetModo(), V_VentanaPuntuacion::PAGINA_PUNTOS);
    EXPECT_STREQ(pantalla.GetVentanaPuntuacion()->GetTextoTiempo(), "00:00:50");
    EXPECT_STREQ(pantalla.GetVentanaPuntuacion()->GetClave(), "OTR1");
    Pinta();
    EXPECT_TRUE(ComparaMarco("fin_mision_puntos.bmp"));
    PonListaMisiones(nullptr);
    Fuente14 = Fuente12Color = Fuente19Color = nullptr;
}

}  // namespace
