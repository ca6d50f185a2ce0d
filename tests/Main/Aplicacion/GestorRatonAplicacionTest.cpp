// The input subsystem joined to the real application object: a mission is recorded through the
// application's own rolling operations and played back, and the screens see the same input in
// the same frames; the end of the playback closes the game and runs the program's end action.
#include "Main/GestorRatonPrueba.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/GestorRatonAplicacion.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/ServiciosFalsos.h"

namespace {

class PantallaAnotadora : public Pantalla {
public:
    PantallaAnotadora(int32_t tipo, const int32_t& frame, std::vector<std::string>& registro)
        : tipo(tipo), frame(frame), registro(registro)
    {}
    void Actualiza() override {}
    void Pinta(GELienzo&) override {}
    uint8_t ProcesaEvento(const EventoInput& e) override
    {
        registro.push_back(std::to_string(tipo) + "@" + std::to_string(frame) + " " + std::to_string(e.tipo) + " " +
                           std::to_string(e.param1) + " " + std::to_string(e.param3));
        return 1;
    }
    void Entra() override { registro.push_back("Entra " + std::to_string(tipo)); }

private:
    int32_t tipo;
    const int32_t& frame;
    std::vector<std::string>& registro;
};

class GestorRatonAplicacionTest : public EntradaPrueba {
protected:
    void SetUp() override
    {
        EntradaPrueba::SetUp();
        Escribe("DATA/INTERFAZ/MAPEADOINPUT.MSB", "[ .MAPEADO_JVKEYS ( ( MAPA ( KEY_M ) ) ) ]");
        // A playback needs the demo's overlay library.
        std::filesystem::create_directories(carpeta / "DATA" / "BRIEFING");
        std::filesystem::copy_file(std::filesystem::path(BRDL_DIR_DEMO) / "DATA" / "BRIEFING" / "ROLLING.GRL",
                                   carpeta / "DATA" / "BRIEFING" / "ROLLING.GRL");
        servicios.reloj = &reloj;
        servicios.opciones = &opciones;
        servicios.misiones = &misiones;
        enlace.Conecta(servicios);
        gestor.SetServicios(servicios);
        gestor.SetFabricaPantallas([this](int32_t tipo, GestorAplicacion&) -> std::unique_ptr<Pantalla> {
            return std::make_unique<PantallaAnotadora>(tipo, vuelta, registro);
        });
        ASSERT_EQ(gestor.Inicializa(), 0);
        ASSERT_EQ(g_ServiciosEntrada, &enlace.GetServicios());
        ASSERT_EQ(g_MapeadorInput, &mapeador);
        ASSERT_NE(g_SuperposicionRolling, nullptr);
        EXPECT_TRUE(mapeador.IsInicializado());
        registro.clear();
    }
    void TearDown() override
    {
        gestor.Libera();
        EntradaPrueba::TearDown();
    }
    // One turn of the main loop: input, then the application's update.
    void Vuelta()
    {
        ++vuelta;
        puntero.Actualiza();
        raton.Actualiza();
        gestor.Actualiza();
    }
    // The screens' events, counted from the first turn of the mission.
    std::vector<std::string> EventosDesde(int32_t inicio) const
    {
        std::vector<std::string> eventos;
        for (const std::string& linea : registro) {
            const size_t arroba = linea.find('@');
            if (arroba == std::string::npos) continue;
            const size_t espacio = linea.find(' ', arroba);
            const int32_t turno = std::stoi(linea.substr(arroba + 1, espacio - arroba - 1)) - inicio;
            eventos.push_back(linea.substr(0, arroba) + "@" + std::to_string(turno) + linea.substr(espacio));
        }
        return eventos;
    }

    int32_t vuelta = 0;
    std::vector<std::string> registro;
    GestorAplicacion gestor;
    RelojQuieto reloj{1000, 1};  // every wait moves it
    OpcionesFalsas opciones{2, 640, 480};
    ServiciosAplicacion servicios;
    MapeadorInput mapeador;
    MisionesFalsas misiones{"|"};
    EnlaceEntrada enlace{gestor, raton, mapeador};
};

TEST_F(GestorRatonAplicacionTest, RecordedMissionPlaysBackAndTheProgramEnds)
{
    const std::string ruta = Ruta("OUTPUT/PARTIDA.ROL");
    ASSERT_TRUE(gestor.GrabaRolling("MISIONES\\M01", "M01.MIS", ruta.c_str(), 0, false));
    ASSERT_EQ(raton.GetModo(), GestorRaton::MODO_GRABACION);
    const int32_t inicioGrabacion = vuelta;
    for (int32_t t = 1; t <= 12; ++t) {
        if (t == 4) raton.TeclaPulsada('M', 0);
        if (t == 7) raton.RuedaRaton(30, 40, 240, 120);
        if (t == 9) raton.PulsaIzquierdo(30, 40);
        Vuelta();
    }
    raton.TeclaPulsada(27, 0);  // Esc ends the recording
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_VIVO);
    const std::vector<std::string> grabados = EventosDesde(inicioGrabacion);
    ASSERT_EQ(grabados.size(), 3u);
    gestor.CierraPartida();
    Vuelta();  // the Esc reaches the menu, live
    registro.clear();

    bool terminado = false;
    enlace.GetServicios().SetAlTerminarReproduccion([&] { terminado = true; });
    ASSERT_TRUE(gestor.ReproduceRolling("PARTIDA.ROL", "OUTPUT\\CAPTURAS\\", 0, false, false, false, 1));
    EXPECT_EQ(misiones.cargadas.back(), "MISIONES\\M01|M01.MIS");
    EXPECT_TRUE(reproductor.IsAbierto());
    const int32_t inicioReproduccion = vuelta;
    for (int i = 0; i < 200 && !terminado; ++i) Vuelta();
    ASSERT_TRUE(terminado);
    EXPECT_EQ(gestor.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    EXPECT_EQ(gestor.GetMision(), nullptr);

    std::vector<std::string> esperados;
    for (const std::string& g : grabados) {
        const size_t arroba = g.find('@'), espacio = g.find(' ', arroba);
        esperados.push_back(g.substr(0, arroba) + "@" +
                            std::to_string(std::stoi(g.substr(arroba + 1, espacio - arroba - 1)) + 1) +
                            g.substr(espacio));
    }
    std::vector<std::string> reproducidos = EventosDesde(inicioReproduccion);
    reproducidos.resize(std::min(reproducidos.size(), esperados.size()));
    EXPECT_EQ(reproducidos, esperados);
}

TEST_F(GestorRatonAplicacionTest, PlaybackWithoutItsOverlayLibraryIsRefused)
{
    Escribe("OUTPUT/PARTIDA.ROL", "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\n");
    std::filesystem::remove(carpeta / "DATA" / "BRIEFING" / "ROLLING.GRL");
    EXPECT_FALSE(gestor.ReproduceRolling("PARTIDA.ROL", "", 0, false, false, false, 1));
    EXPECT_EQ(raton.GetModo(), GestorRaton::MODO_VIVO);
    EXPECT_TRUE(misiones.cargadas.empty());
}

}  // namespace
