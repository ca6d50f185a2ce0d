// The road of input through the program's loop: a platform event reaches the window, the mouse
// manager queues it, and the same turn delivers it to the current screen of the application.
#include "Main/CarpetaPrueba.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Aplicacion/GestorRatonAplicacion.h"
#include "Main/Input/GestorRatonArranque.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Aplicacion/VentanaAplicacionPrincipal.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

namespace fs = std::filesystem;

class PantallaNotas : public Pantalla {
public:
    explicit PantallaNotas(std::vector<std::string>& notas) : notas(notas) {}
    void Actualiza() override {}
    void Pinta(GELienzo&) override {}
    uint8_t ProcesaEvento(const EventoInput& e) override
    {
        notas.push_back("evento " + std::to_string(e.tipo));
        posiciones.push_back({e.param1, e.param2});
        return 1;
    }
    void PierdeCaptura() override { notas.push_back("captura perdida"); }

    // The positions (param 1, param 2) of the events the screen received.
    std::vector<std::pair<int32_t, int32_t>> posiciones;

private:
    std::vector<std::string>& notas;
};

class BucleEntradaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = CarpetaDeLaPrueba("brdl_bucle_entrada_");
        fs::remove_all(base);
        fs::create_directories(base / "DATA" / "INTERFAZ");
        std::ofstream(base / "DATA" / "INTERFAZ" / "MAPEADOINPUT.MSB") << "[ .MAPEADO_JVKEYS ( ( MAPA ( KEY_M ) ) ) ]";
        sistema.Inicializa((base.string() + "/").c_str());
        gestorDatos.Inicializa();
        ServiciosGlobales::Publica<SistemaFicheros>(&sistema);
        ServiciosGlobales::Publica<GestorFicherosDatos>(&gestorDatos);

        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        ASSERT_EQ(plataforma::Inicia(inicio), 0);
        plataforma::headless::RelojManual(true);
        // The program's order: the input managers, the window with the mouse manager as its
        // receiver, the input devices, then the application joined to input.
        CreaGestoresEntrada();
        ASSERT_EQ(ventana.Crea("", 1, ModoVideo{640, 480, 16, false}, g_GestorRaton), 0);
        ASSERT_EQ(CreaDispositivosEntrada(false), 0);
        ServiciosAplicacion servicios;
        servicios.ventana = &ventanaAplicacion;
        enlace = std::make_unique<EnlaceEntrada>(app, *g_GestorRaton, mapeador);
        enlace->Conecta(servicios);
        app.SetServicios(servicios);
        app.SetFabricaPantallas([this](int32_t tipo, GestorAplicacion&) -> std::unique_ptr<Pantalla> {
            auto pantalla = std::make_unique<PantallaNotas>(notas);
            if (tipo == PANTALLA_MENU_PRINCIPAL) menu = pantalla.get();
            return pantalla;
        });
        ASSERT_EQ(app.Inicializa(), 0);
        app.GetRitmo().limiteFrecuencia = false;
        ServiciosGlobales::Publica<GestorAplicacion>(&app);
        ReiniciaEstadoBucle();
        opciones.headless = true;
        Turno();  // the start-up command takes the application to its main menu
        notas.clear();
    }
    void TearDown() override
    {
        ServiciosGlobales::Publica<GestorAplicacion>(nullptr);
        app.Libera();
        enlace.reset();
        LiberaGestoresEntrada();
        LiberaDispositivosEntrada();
        ventana.Destruye();
        plataforma::headless::RelojManual(false);
        plataforma::Termina();
        ServiciosGlobales::Publica<GestorFicherosDatos>(nullptr);
        ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
        sistema.Libera();
        ReiniciaEstadoBucle();
        fs::remove_all(base);
    }

    void Turno() { ASSERT_TRUE(EjecutaTurno(opciones)); }
    static void Inyecta(plataforma::TipoEvento tipo)
    {
        plataforma::EventoPlataforma evento;
        evento.tipo = tipo;
        evento.x = 20;
        evento.y = 30;
        plataforma::headless::InyectaEvento(evento);
    }

    fs::path base;
    SistemaFicheros sistema;
    GestorFicherosDatos gestorDatos;
    VentanaPrincipal ventana;
    VentanaAplicacionPrincipal ventanaAplicacion;
    MapeadorInput mapeador;
    std::unique_ptr<EnlaceEntrada> enlace;
    GestorAplicacion app;
    std::vector<std::string> notas;
    PantallaNotas* menu = nullptr;  // the screen current after start-up
    OpcionesBucle opciones;
};

TEST_F(BucleEntradaTest, ALostCaptureReachesTheCurrentScreenInTheSameTurn)
{
    Inyecta(plataforma::TipoEvento::CapturaPerdida);
    Turno();
    EXPECT_EQ(notas, std::vector<std::string>{"captura perdida"});
}

// Two quick presses at one place are a double click, unless the mouse state was reset between
// them (as every change of screen does).
TEST_F(BucleEntradaTest, ResettingTheMouseForgetsThePressBeforeADoubleClick)
{
    const std::string pulsado = "evento " + std::to_string(EVT_IZQUIERDO_PULSADO);
    const std::string doble = "evento " + std::to_string(EVT_IZQUIERDO_DOBLE);
    for (bool reinicia : {false, true}) {
        notas.clear();
        Inyecta(plataforma::TipoEvento::BotonPulsado);
        Turno();
        if (reinicia) ReiniciaRaton();
        Inyecta(plataforma::TipoEvento::BotonPulsado);
        Turno();
        const std::vector<std::string> esperadas{pulsado, reinicia ? pulsado : doble};
        EXPECT_EQ(notas, esperadas) << (reinicia ? "with" : "without") << " a reset";
        plataforma::headless::AvanzaReloj(2'000'000);  // the next pair starts afresh
    }
}

// A drag that the window holds captured can end left of or above the window: the release keeps
// its negative position all the way to the screen.
TEST_F(BucleEntradaTest, ACapturedReleaseLeftOfTheWindowReachesTheScreenWithItsSign)
{
    ASSERT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    ventana.CapturaRaton();
    struct Caso {
        plataforma::TipoEvento tipo;
        int32_t boton, x, y, tipoEvento;
    } casos[] = {
        {plataforma::TipoEvento::BotonSoltado, 0, -5, 30, EVT_IZQUIERDO_SOLTADO},
        {plataforma::TipoEvento::BotonSoltado, 1, 12, -7, EVT_DERECHO_SOLTADO},
        {plataforma::TipoEvento::BotonPulsado, 2, -640, -480, EVT_CENTRAL_PULSADO},
    };
    for (const Caso& caso : casos) {
        plataforma::EventoPlataforma evento;
        evento.tipo = caso.tipo;
        evento.boton = caso.boton;
        evento.x = caso.x;
        evento.y = caso.y;
        plataforma::headless::InyectaEvento(evento);
        notas.clear();
        menu->posiciones.clear();
        Turno();
        ASSERT_EQ(notas, std::vector<std::string>{"evento " + std::to_string(caso.tipoEvento)});
        EXPECT_EQ(menu->posiciones, (std::vector<std::pair<int32_t, int32_t>>{{caso.x, caso.y}}));
    }
    ventana.LiberaCapturaRaton();
}

// A long operation pumps the messages and, while input is live, delivers them as the loop would.
TEST_F(BucleEntradaTest, PumpingDeliversLiveInput)
{
    Inyecta(plataforma::TipoEvento::CapturaPerdida);
    EXPECT_EQ(BombeaMensajes(), 0);
    EXPECT_EQ(notas, std::vector<std::string>{"captura perdida"});
}

}  // namespace
