// The whole program in this process, headless, started as a player starts a mission from the
// missions window: the demo mission's copy that opens on its briefing, reached by its code, plays
// the briefing; Escape jumps to its label; the mission comes with the main viewer where it starts.
#include "Main/ProgramaEnProceso.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Juego/Mision/Mision.h"
#include "Main/Arranque/PruebaMision.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Pantallas/PantallaBriefing.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "Main/Pantallas/PantallaMision.h"
#include "comun/ImagenReferencia.h"
#include "frontend/Menus/V_MenuMisiones.h"

namespace {

// The main viewer's view, as the briefing screen saves and puts it back.
std::vector<float> Vista()
{
    GestorVisores* visores = g_Mision ? g_Mision->GetVisores() : nullptr;
    V_Visor* visor = visores ? visores->GetVisor(0) : nullptr;
    if (!visor) return {};
    RegistroVistaVisor v;
    visor->GetVista(v);
    return {float(v.escenario), float(v.vista), float(v.inclinacion), float(v.giro), v.zoom, v.x, v.y};
}

class ProgramaBriefingTest : public ProgramaEnProceso {
protected:
    // Options of the copy's own, as the whole-program runs have them: every frame drawn (with the
    // adaptive frame skip, what an animator does in a tick follows whether the last frame was
    // drawn, and a loaded game would not go on as the saved one did), no music, no dynamic load.
    void Opciones() const
    {
        std::ofstream(tmp / "juego" / "OUTPUT" / "BRDL2.CFG") << "[\r\n  .CARGADINAMICA 0\r\n  .SONIDOS [ .MUSICAJUEGO "
                                                                 "0 ]\r\n  .DRUSK [ .FRAMEADO_ADAPTATIVO 0 ]\r\n]\r\n";
    }
    Pantalla* Actual() const { return g_GestorAplicacion ? g_GestorAplicacion->GetPantallaActual() : nullptr; }
    void Pulsa(int32_t tecla)
    {
        Tecla(tecla, false);
        ASSERT_TRUE(Turno());
    }
    template <class T>
    T* Espera(int32_t maximo)
    {
        for (int32_t i = 0; i < maximo && !dynamic_cast<T*>(Actual()); ++i)
            if (!Turno()) return nullptr;
        return dynamic_cast<T*>(Actual());
    }
    std::vector<uint16_t> Foto() const
    {
        int w = 0, h = 0;
        return Fotograma(w, h);
    }

    // Turns of the briefing: the frames taken, Escape pressed before the last.
    static constexpr int32_t kFotoDeslizamiento = 20, kEscape = 50, kFotoEtiqueta = 56, kFotoMision = 5;

    struct Visita {
        std::map<std::string, std::vector<uint16_t>> fotos;
        std::vector<float> vistaAlEntrar, vistaEnEspera, vistaEnEtiqueta, vistaEnMision;
        int32_t turnosEtiqueta = -1;  // from Escape to the mission screen
        bool enEsperaAlEscape = false, briefingTrasEscape = false;
    };

    // From a fresh start with the list of the briefing's mission: the main menu's single-player
    // button, the default profile, the mission's code typed in the missions window and Enter.
    void EmpiezaPorClave(const char* clave)
    {
        Opciones();
        ASSERT_EQ(Arranca("-Headless -NoLimitedFps -Em BRIEFING.DAT"), 0);
        PasaVideos();
        Pulsa(plataforma::vk::RETURN);
        Pulsa(plataforma::vk::RETURN);
        auto* frontal = dynamic_cast<PantallaMenuPrincipal*>(Actual());
        ASSERT_NE(frontal, nullptr);
        ASSERT_NE(dynamic_cast<V_MenuMisiones*>(frontal->GetVentanaActual()), nullptr);
        for (const char* c = clave; *c; ++c) {
            plataforma::EventoPlataforma e;
            e.tipo = plataforma::TipoEvento::Caracter;
            e.caracter = uint8_t(*c);
            plataforma::headless::InyectaEvento(e);
            ASSERT_TRUE(Turno());
        }
        Pulsa(plataforma::vk::RETURN);
    }

    // Turns until the mission screen shows the mission's tick `hasta`: the ticks at which the
    // briefing screen came.
    std::vector<int32_t> HastaTick(int32_t hasta)
    {
        std::vector<int32_t> briefings;
        bool enBriefing = false;
        for (int32_t i = 0; i < 4 * hasta + 200; ++i) {
            if (dynamic_cast<PantallaMision*>(Actual()) && g_Mision && g_Mision->GetTicksMision() >= hasta) break;
            if (!Turno()) break;
            const bool ahora = dynamic_cast<PantallaBriefing*>(Actual()) != nullptr;
            if (ahora && !enBriefing) briefings.push_back(g_Mision ? g_Mision->GetTicksMision() : -1);
            enBriefing = ahora;
        }
        EXPECT_EQ(g_Mision ? g_Mision->GetTicksMision() : -1, hasta);
        return briefings;
    }
    static uint64_t Checksum()
    {
        uint32_t a = 0, b = 0;
        EXPECT_TRUE(GetChecksumMundo(a, b));
        return (uint64_t(a) << 32) | b;
    }

    Visita Juega()
    {
        Visita v;
        EmpiezaPorClave("AVANN");
        auto* briefing = Espera<PantallaBriefing>(40);
        EXPECT_NE(briefing, nullptr);
        if (!briefing) return v;
        v.vistaAlEntrar = Vista();
        for (int32_t turno = 1; turno < kEscape; ++turno) {
            EXPECT_TRUE(Turno());
            if (turno == kFotoDeslizamiento) v.fotos["deslizamiento"] = Foto();
        }
        v.enEsperaAlEscape = Actual() == briefing;
        v.vistaEnEspera = Vista();
        Tecla(plataforma::vk::ESCAPE, false);
        EXPECT_TRUE(Turno());
        v.briefingTrasEscape = Actual() == briefing;
        for (int32_t turno = kEscape + 1; turno <= kFotoEtiqueta; ++turno) EXPECT_TRUE(Turno());
        v.fotos["etiqueta"] = Foto();
        v.vistaEnEtiqueta = Vista();
        int32_t turnos = kFotoEtiqueta - kEscape + 1;
        for (; turnos < 100 && Actual() == briefing; ++turnos) EXPECT_TRUE(Turno());
        if (!dynamic_cast<PantallaMision*>(Actual())) return v;
        v.turnosEtiqueta = turnos;
        v.vistaEnMision = Vista();
        for (int32_t turno = 0; turno < kFotoMision; ++turno) EXPECT_TRUE(Turno());
        v.fotos["mision"] = Foto();
        return v;
    }
};

// Twice from a fresh copy of the demo data: the briefing glides the main viewer away and waits for
// its text until Escape, which jumps to its label, where it puts the viewer over the bridge for a
// second and ends; the frames
// equal stored references and both runs are alike; the mission screen comes with the main viewer
// as the briefing found it, which is where the demo mission started by its own code, with no
// briefing, shows it.
TEST_F(ProgramaBriefingTest, TheMissionStartedFromTheMissionsWindowOpensOnItsBriefing)
{
    const Visita p = Juega();
    ASSERT_FALSE(p.vistaAlEntrar.empty());
    EXPECT_TRUE(p.enEsperaAlEscape);
    EXPECT_NE(p.vistaEnEspera, p.vistaAlEntrar);
    EXPECT_NE(p.vistaEnEtiqueta, p.vistaAlEntrar);
    EXPECT_TRUE(p.briefingTrasEscape);
    EXPECT_EQ(p.vistaEnMision, p.vistaAlEntrar);
    // At the label the viewer is put over the bridge and held 25 ticks; the briefing ends on the
    // next.
    EXPECT_EQ(p.turnosEtiqueta, 26);
    ASSERT_EQ(p.fotos.size(), 3u);
    EXPECT_NE(p.fotos.at("deslizamiento"), p.fotos.at("etiqueta"));
    for (const auto& [nombre, foto] : p.fotos)
        EXPECT_TRUE(referencia::Compara(foto.data(), 640, 480, "Main", "briefing_menu_" + nombre + ".bmp")) << nombre;

    Termina(false);
    const Visita q = Juega();
    EXPECT_EQ(q.fotos, p.fotos);
    EXPECT_EQ(q.vistaEnMision, p.vistaEnMision);

    Termina(false);
    EmpiezaPorClave("PUENN");
    ASSERT_NE(Espera<PantallaMision>(40), nullptr);
    EXPECT_EQ(Vista(), p.vistaAlEntrar);
}

// The demo mission's event "PUEN" raised at ticks 5 and 25 by recorded orders: its briefing comes
// once, and the mission goes on. The game saved at tick 20, after it, and loaded in a fresh program
// with the event raised again at tick 25 does not play it again, and reaches the same world at
// tick 40.
TEST_F(ProgramaBriefingTest, TheEventsBriefingPlaysOnceAcrossASavedGame)
{
    Opciones();
    std::ofstream(tmp / "juego" / "OUTPUT" / "ORDENES.TXT") << "5 MISION PUEN\n25 MISION PUEN\n";
    ASSERT_EQ(
        Arranca(
            "-Headless -NoLimitedFps -Warp DEMO -Prueba 40 -PruebaOrdenes OUTPUT\\ORDENES.TXT -PruebaGrabaTicks 20"),
        0);
    // The event goes in at the start of tick 5: the briefing comes with four ticks run.
    EXPECT_EQ(HastaTick(40), (std::vector<int32_t>{4}));
    const uint64_t seguida = Checksum();

    const std::filesystem::path partida = tmp / "partida.sav";
    ASSERT_TRUE(std::filesystem::copy_file(tmp / "juego" / "OUTPUT" / "PRUEBA_20.SAV", partida));

    Termina(false);
    std::filesystem::copy_file(partida, tmp / "juego" / "OUTPUT" / "PRUEBA.SAV");
    Opciones();
    std::ofstream(tmp / "juego" / "OUTPUT" / "ORDENES.TXT") << "25 MISION PUEN\n";
    ASSERT_EQ(
        Arranca(
            "-Headless -NoLimitedFps -PruebaCarga OUTPUT\\PRUEBA.SAV -Prueba 40 -PruebaOrdenes OUTPUT\\ORDENES.TXT"),
        0);
    ASSERT_NE(Espera<PantallaMision>(40), nullptr);
    EXPECT_EQ(g_Mision ? g_Mision->GetTicksMision() : -1, 20);
    EXPECT_TRUE(HastaTick(40).empty());
    EXPECT_EQ(Checksum(), seguida);
}

}  // namespace
