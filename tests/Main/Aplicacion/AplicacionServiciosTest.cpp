// What the application takes from and gives to the program around it: its nine fonts in both
// kinds of language, released once each; the block pool it holds while initialised; the window
// toolkit's view of it; and the player session's two requests that carry its mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEReservaBloques.h"
#include "Main/Aplicacion/AplicacionSesionPrograma.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosVentanasPrograma.h"
#include "data/Configuracion.h"
#include "Main/ServiciosFalsos.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

class PantallaQuieta : public Pantalla {
public:
    void Actualiza() override {}
    void Pinta(GELienzo&) override {}
    uint8_t ProcesaEvento(const EventoInput&) override { return 0; }
    void PreparaMision() override { ++preparadas; }
    int32_t preparadas = 0;
};

// Fonts that remember which file and form each one was asked for.
class FuentesFalsas : public FuentesAplicacion {
public:
    class Falsa : public GEFuente {
    public:
        Falsa(std::string nombre, bool pequena) : nombre(std::move(nombre)), pequena(pequena) {}
        std::string nombre;
        bool pequena;

    protected:
        int32_t CargaGlifos(Fichero&, uint32_t) override { return 0; }
    };

    bool IsIdiomaOriental() override { return oriental; }
    GEFuente* Carga(const char* fichero, bool pequena) override
    {
        auto* fuente = new Falsa(fichero, pequena);
        vivas.push_back(fuente);
        return fuente;
    }
    void Libera(GEFuente* fuente) override
    {
        ++liberadas;
        vivas.erase(std::find(vivas.begin(), vivas.end(), fuente));
        delete fuente;
    }
    static std::string Nombre(const GEFuente* fuente)
    {
        auto* falsa = static_cast<const Falsa*>(fuente);
        return falsa ? falsa->nombre + (falsa->pequena ? " (small)" : "") : "-";
    }

    bool oriental = false;
    int32_t liberadas = 0;
    std::vector<GEFuente*> vivas;
};

class RatonFalso : public RatonAplicacion {
public:
    int32_t GetModo() override { return modo; }
    bool IsReproduccionRapida() override { return false; }
    int32_t& Contador25() override { return contador; }
    bool IsTrazaActiva() override { return false; }
    void EscribeTraza(const char*) override {}
    int32_t GetFramesSinEntrada() override { return 0; }
    int32_t IniciaReproduccion(const char*, const char*, bool, bool, CabeceraRolling&) override { return 1; }
    void TerminaReproduccion() override {}
    void IniciaGrabacion(const char* carpeta, const char* fichero, const char* ruta, int32_t, uint8_t modoTerminal,
                         bool traza) override
    {
        grabaciones.push_back(std::string(carpeta) + "|" + fichero + "|" + ruta + "|" + std::to_string(modoTerminal) +
                              "|" + (traza ? "traza" : "-"));
    }
    void TerminaGrabacion() override {}
    void GuardaEstadoGrabacion(const char*, const char*, bool) override {}
    int32_t ReanudaGrabacion(const char*, const char*, CabeceraRolling&) override { return 1; }
    int32_t modo = VIVO, contador = 0;
    std::vector<std::string> grabaciones;
};

class AplicacionServiciosTest : public ::testing::Test {
protected:
    void Inicia()
    {
        servicios.fuentes = &fuentes;
        servicios.ventana = &ventana;
        servicios.raton = &raton;
        servicios.misiones = &misiones;
        app.SetServicios(servicios);
        app.SetFabricaPantallas([this](int32_t tipo, GestorAplicacion&) -> std::unique_ptr<Pantalla> {
            auto pantalla = std::make_unique<PantallaQuieta>();
            pantallas[tipo] = pantalla.get();
            return pantalla;
        });
        ASSERT_EQ(app.Inicializa(), 0);
    }
    std::vector<std::string> Ranuras() const
    {
        return {FuentesFalsas::Nombre(Fuente14),       FuentesFalsas::Nombre(Fuente26),
                FuentesFalsas::Nombre(Fuente26B),      FuentesFalsas::Nombre(Fuente8),
                FuentesFalsas::Nombre(Fuente8Libreta), FuentesFalsas::Nombre(Fuente6),
                FuentesFalsas::Nombre(Fuente12Color),  FuentesFalsas::Nombre(Fuente19Color),
                FuentesFalsas::Nombre(FuenteChat)};
    }

    FuentesFalsas fuentes;
    VentanaFalsa ventana;
    RatonFalso raton;
    MisionesFalsas misiones{"/"};
    ServiciosAplicacion servicios;
    GestorAplicacion app;
    std::map<int32_t, PantallaQuieta*> pantallas;
};

TEST_F(AplicacionServiciosTest, NineFontsOfTheirOwnInASingleByteLanguage)
{
    Inicia();
    EXPECT_EQ(Ranuras(), (std::vector<std::string>{"DATA\\FONTS\\Font_14.fnm", "DATA\\FONTS\\Font_26.fnm",
                                                   "DATA\\FONTS\\Font_26.fnm", "DATA\\FONTS\\Font_8.fnm",
                                                   "DATA\\FONTS\\Font_8_Libreta.fnm", "DATA\\FONTS\\Font_6.fnm",
                                                   "DATA\\FONTS\\Font_12_Color.fnc", "DATA\\FONTS\\Font_19_Color.fnc",
                                                   "DATA\\FONTS\\Font_chat.fnm"}));
    EXPECT_NE(Fuente26, Fuente26B);  // two loads of one file
    app.Libera();
    EXPECT_EQ(fuentes.liberadas, 9);
    EXPECT_TRUE(fuentes.vivas.empty());
    EXPECT_EQ(Fuente14, nullptr);
    EXPECT_EQ(FuenteChat, nullptr);
}

TEST_F(AplicacionServiciosTest, DoubleByteLanguagesShareALargeAndASmallFontReleasedOnce)
{
    fuentes.oriental = true;
    Inicia();
    const std::string grande = "DATA\\FONTS\\FONT.BFT", pequena = "DATA\\FONTS\\FONT.BFT (small)";
    EXPECT_EQ(Ranuras(), (std::vector<std::string>{pequena, grande, grande, "DATA\\FONTS\\Font_8.fnm", pequena,
                                                   "DATA\\FONTS\\Font_6.fnm", pequena, grande, pequena}));
    EXPECT_EQ(fuentes.vivas.size(), 4u);
    app.Libera();
    EXPECT_EQ(fuentes.liberadas, 4);
    EXPECT_TRUE(fuentes.vivas.empty());
}

// The pool of small sprite blocks is the program's while the application is initialised.
TEST_F(AplicacionServiciosTest, TheBlockPoolIsTakenAtInitialisationAndGivenBackOnRelease)
{
    Configuracion opciones;
    opciones.PonDefectos();
    opciones.megaCache = 3;
    Configuracion* anteriores = g_Configuracion;
    ServiciosGlobales::Publica<Configuracion>(&opciones);
    Inicia();
    EXPECT_NE(g_ReservaBloques, nullptr);
    void* bloque = g_ReservaBloques->Toma();
    EXPECT_NE(bloque, nullptr);
    g_ReservaBloques->Devuelve(bloque);
    app.Libera();
    EXPECT_EQ(g_ReservaBloques, nullptr);
    ServiciosGlobales::Publica<Configuracion>(anteriores);
}

TEST_F(AplicacionServiciosTest, TheToolkitSeesTheMouseTheCaptureTheScreenAndTwoFonts)
{
    Inicia();
    ServiciosVentanasPrograma toolkit(app);
    int32_t x = -1, y = -1;
    EXPECT_FALSE(toolkit.GetPosicionRaton(x, y));  // the mouse was never in the window
    app.ProcesaEvento(EventoInput{EVT_RATON_MOVIDO, 30, 40, 0, 0, 0});
    ASSERT_TRUE(toolkit.GetPosicionRaton(x, y));
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    app.SaleRaton();
    EXPECT_FALSE(toolkit.GetPosicionRaton(x, y));

    toolkit.CapturaRaton();
    toolkit.LiberaCapturaRaton();
    EXPECT_EQ(ventana.capturas, 1);
    EXPECT_EQ(ventana.liberaciones, 1);

    toolkit.SetCursorVisible(false);
    EXPECT_FALSE(app.GetCursor().IsVisible());
    toolkit.SetCursorVisible(true);
    EXPECT_TRUE(app.GetCursor().IsVisible());

    EXPECT_FALSE(toolkit.IsReproduciendo());
    raton.modo = RatonAplicacion::REPRODUCCION;
    EXPECT_TRUE(toolkit.IsReproduciendo());

    EXPECT_EQ(toolkit.GetTipoPantalla(), -1);  // no screen before the first change
    app.CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
    EXPECT_EQ(toolkit.GetTipoPantalla(), PANTALLA_MENU_PRINCIPAL);
    app.CambiaPantalla(0);
    EXPECT_EQ(toolkit.GetTipoPantalla(), -1);

    const FuenteVentana* ayuda = toolkit.GetFuenteAyuda();
    const FuenteVentana* pregunta = toolkit.GetFuentePregunta();
    ASSERT_NE(ayuda, nullptr);
    ASSERT_NE(pregunta, nullptr);
    EXPECT_EQ(static_cast<const FuenteGE*>(ayuda)->GetFuente(), FuenteChat);
    EXPECT_EQ(static_cast<const FuenteGE*>(pregunta)->GetFuente(), Fuente12Color);
    app.Libera();
    EXPECT_EQ(toolkit.GetFuenteAyuda(), nullptr);  // the fonts went with the application
    EXPECT_EQ(toolkit.GetFuentePregunta(), nullptr);
}

// The session's progress save queues the network start of its mission; its recorded start queues
// the recording of the mission into the file named. Both run at the next update.
TEST_F(AplicacionServiciosTest, TheSessionsTwoMissionRequestsStartANetworkMissionAndARecording)
{
    Inicia();
    AplicacionSesionPrograma sesion(app);
    sesion.PideComandoDosTextos("M03", "M03A");
    EXPECT_TRUE(app.HayComandoPendiente());
    app.Actualiza();
    EXPECT_EQ(misiones.cargadas, std::vector<std::string>{"M03/M03A"});
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION_RED);
    EXPECT_EQ(pantallas[PANTALLA_MISION_RED]->preparadas, 1);

    sesion.PideComandoTresTextos("M04", "M04", "OUTPUT\\PRUEBA.ROL", 1, 7);
    app.Actualiza();
    EXPECT_EQ(misiones.cargadas.back(), "M04/M04");
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
    EXPECT_EQ(raton.grabaciones, std::vector<std::string>{"M04|M04|OUTPUT\\PRUEBA.ROL|1|traza"});
    auto* mision = dynamic_cast<MisionFalsa*>(app.GetMision());
    ASSERT_NE(mision, nullptr);
    EXPECT_EQ(mision->modoTerminal, 1);
}

// Only the last request before an update runs.
TEST_F(AplicacionServiciosTest, ALaterRequestReplacesTheSessionsPendingOne)
{
    Inicia();
    app.PideComandoDosTextos("M03", "M03");
    app.PideComandoTresTextos("M05", "M05", "OUTPUT\\X.ROL", 0, 0);
    app.Actualiza();
    EXPECT_EQ(misiones.cargadas, std::vector<std::string>{"M05/M05"});
    EXPECT_EQ(raton.grabaciones, std::vector<std::string>{"M05|M05|OUTPUT\\X.ROL|0|-"});
}

}  // namespace
