// The briefing timeline player over timelines written in the tagged text form and a game that
// notes what the commands ask of it: the tick rule, jumps and loops, skips and escape labels,
// background channels, waits on time, channels, texts and events, the face's hold, the game's
// switches, the camera commands on the viewers, and the files it refuses.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/TablaTextos.h"
#include "frontend/Briefing/ComandosVisor.h"
#include "frontend/Briefing/EntornoBriefing.h"
#include "frontend/Briefing/ReproductorBriefing.h"

namespace {

struct VisorNotado : VisorBriefing {
    struct Escenario {
        int32_t escenario;
        float punto[3];
        int32_t vista;
        float inclinacion, giro, zoom;
    };
    void Situa(const float p[3], float z) override { situado.push_back({p[0], p[1], p[2], z}); }
    float GetZoom() const override { return 2.5f; }
    void SetEscenario(int32_t e, const float p[3], int32_t v, float i, float g, float z) override
    {
        escenarios.push_back({e, {p[0], p[1], p[2]}, v, i, g, z});
    }
    void CambiaVista(int32_t v) override { vistas.push_back(v); }
    void SetZoom(float z) override { zooms.push_back(z); }
    void SetEscala(float d, float h) override { escalas.push_back({d, h}); }
    void DesplazaA(const float p[3], float minima, float maxima) override
    {
        desplazamientos.push_back({p[0], p[1], p[2], minima, maxima});
        moviendo = true;
    }
    bool IsMoviendo() const override { return moviendo; }
    bool IsEscenarioLibre() const override { return libre; }
    void GiraMas(int32_t d) override { giros.push_back(d); }
    void GiraMenos(int32_t d) override { giros.push_back(-d); }
    void SigueBicho(Bicho* b, float minima, float maxima) override { seguimientos.push_back({b, minima, maxima}); }

    struct Seguimiento {
        Bicho* bicho;
        float minima, maxima;
    };
    std::vector<std::vector<float>> situado, desplazamientos;
    std::vector<Escenario> escenarios;
    std::vector<int32_t> vistas, giros;
    std::vector<float> zooms;
    std::vector<std::vector<float>> escalas;
    std::vector<Seguimiento> seguimientos;
    bool moviendo = false;
    bool libre = true;
};

// One creature, "SARGENTO" at (100, 200, 5); scenario "EXTERIOR" is number 2; the flag "ALARMA".
struct JuegoNotado : EntornoBriefing {
    bool HayMundo() override { return true; }
    Bicho* BuscaBicho(const char* nombre) override { return std::string(nombre) == "SARGENTO" ? Sargento() : nullptr; }
    void GetPosicionBicho(const Bicho* b, float p[3]) override
    {
        p[0] = b == Sargento() ? 100.0f : 0.0f;
        p[1] = b == Sargento() ? 200.0f : 0.0f;
        p[2] = b == Sargento() ? 5.0f : 0.0f;
    }
    int32_t GetNumEscenario(const char* nombre) override { return std::string(nombre) == "EXTERIOR" ? 2 : -1; }
    int32_t GetIndiceFlag(const char* nombre) override { return std::string(nombre) == "ALARMA" ? 0 : -1; }
    uint8_t GetValorFlag(int32_t i) override { return i == 0 ? alarma : 0; }
    void LanzaEvento(uint32_t codigo) override { eventos.push_back(codigo); }
    int32_t GetNumVisores() override { return 2; }
    VisorBriefing* GetVisor(int32_t i) override { return i == 0 ? &visor0 : i == 1 ? &visor1 : nullptr; }
    void OrdenaYSitua(int32_t formato, const int32_t r[4]) override
    {
        escritorios.push_back({formato, r[0], r[1], r[2], r[3]});
    }
    void SetPintaMision(bool p) override { pintaMision.push_back(p); }
    void ParaSonidos() override { ++sonidosParados; }
    float GetVolumen() override { return volumen; }
    void SetVolumen(float v) override { volumen = v; }
    void SetInvulnerable() override { invulnerable = true; }

    static Bicho* Sargento()
    {
        static char sitio;
        return reinterpret_cast<Bicho*>(&sitio);
    }

    uint8_t alarma = 0;
    std::vector<uint32_t> eventos;
    std::vector<std::vector<int32_t>> escritorios;
    std::vector<bool> pintaMision;
    int32_t sonidosParados = 0;
    float volumen = 0.75f;
    bool invulnerable = false;
    VisorNotado visor0, visor1;
};

class ReproductorBriefingTest : public ::testing::Test {
protected:
    void SetUp() override { gestor.Inicializa(); }

    // Loads the lines (the inside of "LINEAS"); the load's answer.
    int32_t Carga(const std::string& lineas, const std::string& resto = "")
    {
        const std::string texto = "[ " + resto + " .LINEAS ( " + lineas + " ) ]";
        FicheroDatos* fichero = gestor.CargaDeTexto(texto.c_str(), nullptr);
        if (fichero == nullptr) return -1;
        const int32_t resultado = reproductor.CargaRaiz(fichero->GetRaiz(), "PRUEBA");
        gestor.LiberaFichero(fichero);
        return resultado;
    }
    // Ticks until the timeline ends or `maximo` ticks ran; the ticks run.
    int32_t HastaElFin(int32_t maximo)
    {
        for (int32_t t = 1; t <= maximo; ++t)
            if (reproductor.Ejecuta()) return t;
        return maximo + 1;
    }

    GestorFicherosDatos gestor;
    JuegoNotado juego;
    ReproductorBriefing reproductor{&juego};
};

TEST_F(ReproductorBriefingTest, LaCuentaDeTicksDeCadaComando)
{
    // The tick the command after the first one is current in, by the first command's TIMER.
    const struct {
        const char* primera;
        int32_t tick;
    } casos[] = {
        {"( WAIT [ .TIMER 0 ] )", 1},  // a wait of 0 runs with the next command
        {"( WAIT [ .TIMER 1 ] )", 2},
        {"( WAIT [ .TIMER 3 ] )", 4},
        {"( WAIT [ .TIMER 10 ] )", 11},
        {"( SETCAMARA [ .TIMER 1 ] )", 2},
        {"( SETCAMARA [ .TIMER 3 ] )", 3},
        {"( SETCAMARA [ .TIMER 4 ] )", 4},
        {"( SETCAMARA [ .TIMER 10 ] )", 7},
        {"( SETCAMARA )", 1},
        {"( WAITWAVE )", 1},  // no sound on the channel: it passes at once
        {"( WAITGOTO3 [ .TIMER 2 ] )", 3},
    };
    for (const auto& caso : casos) {
        ASSERT_EQ(Carga(std::string(caso.primera) + " ( RUNJUEGO_ON [ .TIMER 50 ] )"), 0) << caso.primera;
        int32_t tick = 0;
        while (!reproductor.IsJuegoActivo() && tick < 30) {
            ++tick;
            reproductor.Ejecuta();
        }
        EXPECT_EQ(tick, caso.tick) << caso.primera;
    }
}

TEST_F(ReproductorBriefingTest, UnaEsperaYUnGotoAtrasPasanUnaVezPorTickTrasLaPrimera)
{
    ASSERT_EQ(Carga("[ .ETIQ BUCLE ] ( WAIT [ .TIMER 3 ] ) ( GOTO [ .ETIQ bucle ] )"), 0);
    ComandoBriefing* espera = reproductor.GetComando(0);
    std::vector<int32_t> indices, cuentas;
    for (int32_t t = 0; t < 6; ++t) {
        EXPECT_FALSE(reproductor.Ejecuta());
        indices.push_back(reproductor.GetIndiceActual());
        cuentas.push_back(espera->GetCuenta());
    }
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 0, 1, 1, 1, 1}));
    // From the fourth tick the wait is passed once a tick: its count goes down one each time.
    EXPECT_EQ(cuentas, (std::vector<int32_t>{2, 1, 0, -1, -2, -3}));
}

TEST_F(ReproductorBriefingTest, UnBucleDeGotosSinTimerSeCortaEnCadaTick)
{
    ASSERT_EQ(Carga("[ .ETIQ A ] ( GOTO [ .ETIQ B ] ) [ .ETIQ B ] ( GOTO [ .ETIQ A ] )"), 0);
    for (int32_t t = 0; t < 3; ++t) EXPECT_FALSE(reproductor.Ejecuta());
    ASSERT_EQ(Carga("[ .ETIQ A ] ( GOTO [ .ETIQ A ] )"), 0);
    EXPECT_FALSE(reproductor.Ejecuta());
    EXPECT_EQ(reproductor.GetIndiceActual(), 0);
}

TEST_F(ReproductorBriefingTest, LosSaltosFueraDeLosComandosNoSeToman)
{
    const char* casos[] = {
        "( GOTO [ .ETIQ FIN ] ) ( RUNJUEGO_ON [ .TIMER 9 ] ) [ .ETIQ FIN ]",  // the label after the last line
        "( GOTO [ .ETIQ NINGUNA ] ) ( RUNJUEGO_ON [ .TIMER 9 ] )",
        "( GOTO ) ( RUNJUEGO_ON [ .TIMER 9 ] )",
        "( IF_GOTO [ .VAR NADA .GOTO_TRUE X ] ) ( RUNJUEGO_ON [ .TIMER 9 ] ) [ .ETIQ X ] ( WAIT [ .TIMER 9 ] )",
    };
    for (const char* caso : casos) {
        ASSERT_EQ(Carga(caso), 0) << caso;
        EXPECT_FALSE(reproductor.Ejecuta()) << caso;
        EXPECT_EQ(reproductor.GetIndiceActual(), 1) << caso;
        EXPECT_TRUE(reproductor.IsJuegoActivo()) << caso;
    }
}

TEST_F(ReproductorBriefingTest, IfGotoLeeElFlagAlEmpezar)
{
    const std::string lineas =
        "( IF_GOTO [ .VAR ALARMA .GOTO_TRUE SI .GOTO_FALSE NO ] ) [ .ETIQ SI ] ( RUNJUEGO_ON [ .TIMER 9 ] ) "
        "[ .ETIQ NO ] ( DRAWJUEGO_ON [ .TIMER 9 ] )";
    for (uint8_t alarma : {0, 1}) {
        juego.alarma = 0;
        ASSERT_EQ(Carga(lineas), 0);
        juego.alarma = alarma;
        reproductor.Ejecuta();
        EXPECT_EQ(reproductor.GetIndiceActual(), alarma ? 1 : 2);
    }
}

TEST_F(ReproductorBriefingTest, EscapeConYSinEtiqueta)
{
    // Without an escape label the next tick ends the timeline.
    ASSERT_EQ(Carga("( WAIT [ .TIMER 50 ] ) ( WAIT [ .TIMER 50 ] )"), 0);
    reproductor.Ejecuta();
    EXPECT_TRUE(reproductor.Escapa());
    EXPECT_TRUE(reproductor.Ejecuta());

    // With one, the timeline goes on at the label; a second Escape ends it.
    ASSERT_EQ(Carga("( ON_ESC_GOTO [ .ETIQ SALTO ] ) ( WAIT [ .TIMER 50 ] ) [ .ETIQ SALTO ] ( WAIT [ .TIMER 50 ] )"),
              0);
    reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetSaltoEscape(), 2);
    EXPECT_FALSE(reproductor.Escapa());
    EXPECT_EQ(reproductor.GetSaltoEscape(), -1);
    EXPECT_FALSE(reproductor.Ejecuta());
    EXPECT_EQ(reproductor.GetIndiceActual(), 2);
    EXPECT_TRUE(reproductor.Escapa());  // the screen leaves on this answer
}

TEST_F(ReproductorBriefingTest, OnEscGotoPideEtiquetaOFinPeroNoAmbos)
{
    const struct {
        const char* parametros;
        int32_t destino;
        bool configurado;
    } casos[] = {
        {"[ .ETIQ SALTO ]", 2, true}, {"[ .END 1 ]", -1, true}, {"[ .ETIQ SALTO .END 1 ]", -1, false},
        {"[ .END 0 ]", -1, false},    {"", -1, false},
    };
    for (const auto& caso : casos) {
        const std::string lineas = std::string("( ON_ESC_GOTO ") + caso.parametros +
                                   " ) ( WAIT [ .TIMER 9 ] ) [ .ETIQ SALTO ] ( WAIT [ .TIMER 9 ] )";
        ASSERT_EQ(Carga(lineas), 0) << caso.parametros;
        EXPECT_EQ(reproductor.GetComando(0)->IsConfigurado(), caso.configurado) << caso.parametros;
        reproductor.Ejecuta();
        EXPECT_EQ(reproductor.GetSaltoEscape(), caso.destino) << caso.parametros;
    }
}

TEST_F(ReproductorBriefingTest, LasPalabrasClaveYLoQueRechazaLaCarga)
{
    const struct {
        std::string lineas;
        bool carga;
    } casos[] = {
        {"( SETPOS )", true},
        {"( setpos )", false},  // the first 58 keywords compare exactly
        {"( goto [ .ETIQ X ] ) [ .ETIQ X ]", true},  // the others ignore letter case
        {"( SetFormatoEscritorio_Libre )", true},
        {"( WAIT ) ( BAILA ) ( WAIT )", false},
        {"( WAIT ) [ .NADA 1 ]", false},  // a line with no keyword and no label
        {"( " + std::string(257, 'A') + " )", false},
        {"( STARTWAVE [ .FILE VOZ ] ) ( STARTBMP ) ( STARTVIDEO )", true},  // media that cannot play load
        {"", true},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(Carga(caso.lineas) == 0, caso.carga) << caso.lineas.substr(0, 40);
        EXPECT_EQ(reproductor.IsCargado(), caso.carga) << caso.lineas.substr(0, 40);
        if (!caso.carga) EXPECT_EQ(reproductor.GetNumComandos(), 0) << caso.lineas.substr(0, 40);
    }
    // An empty timeline ends on its first tick, as does an unloaded player.
    EXPECT_TRUE(reproductor.Ejecuta());
    ReproductorBriefing vacio;
    EXPECT_TRUE(vacio.Ejecuta());
    EXPECT_NE(vacio.Carga("NO_EXISTE"), 0);
}

TEST_F(ReproductorBriefingTest, ElEventoFinalYUnaVozQueNoSuena)
{
    ASSERT_EQ(Carga("( STARTWAVE [ .FILE VOZ ] ) ( WAITWAVE )", ".EVENTO_AL_FINALIZAR FINBRIEF"), 0);
    EXPECT_TRUE(reproductor.HayEventoFinal());
    EXPECT_EQ(reproductor.GetEventoFinal(), TablaTextos::Identificador("FINB"));
    EXPECT_TRUE(reproductor.GetComando(0)->IsConfigurado());
    // The game plays no sound: the voice ends at its first update, and its wait passes a tick later.
    EXPECT_FALSE(reproductor.Ejecuta());
    EXPECT_TRUE(reproductor.Ejecuta());
    ASSERT_EQ(Carga("( WAIT )"), 0);
    EXPECT_FALSE(reproductor.HayEventoFinal());
}

TEST_F(ReproductorBriefingTest, DosComandosEnUnCanalYElFondoTrasEscape)
{
    ASSERT_EQ(Carga("( STARTGIRACAMARA [ .INC_GIRO 10 .TICKS 0 ] ) ( STARTGIRACAMARA [ .INC_GIRO 20 .TICKS 0 ] ) "
                    "( STARTGOTO [ .POS ( 1 2 3 ) ] ) ( WAIT [ .TIMER 9 ] )"),
              0);
    reproductor.Ejecuta();
    // The second turn ended the first on their channel; the move runs on its own channel.
    EXPECT_EQ(reproductor.GetNumFondo(), 2);
    EXPECT_TRUE(reproductor.HayEnFondo(CANAL_GIRA_CAMARA));
    EXPECT_TRUE(reproductor.HayEnFondo(CANAL_GOTO));
    juego.visor0.giros.clear();
    reproductor.Ejecuta();
    EXPECT_EQ(juego.visor0.giros, (std::vector<int32_t>{int32_t(20 * (1LL << 32) / 360)}));
    reproductor.Escapa();
    EXPECT_EQ(reproductor.GetNumFondo(), 0);
}

TEST_F(ReproductorBriefingTest, LasEsperasDeTextoYEventoSeCumplenAunqueLleguenAntes)
{
    ASSERT_EQ(Carga("( WAIT [ .TIMER 3 ] ) ( WAITMENSAJETEXTO [ .MENSAJE Hola ] ) ( WAITEVENTO [ .EVENTO PUEN ] ) "
                    "( RUNJUEGO_ON [ .TIMER 9 ] )"),
              0);
    reproductor.EnviaMensajeTexto("HOLA");
    reproductor.EnviaMensajeTexto("otro");
    for (int32_t t = 0; t < 4; ++t) reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetIndiceActual(), 2);  // the text wait passed at once; the event one holds
    reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetIndiceActual(), 2);
    reproductor.EnviaEvento(TablaTextos::Identificador("PUEN"));
    reproductor.Ejecuta();
    EXPECT_TRUE(reproductor.IsJuegoActivo());

    // A text wait without its text waits until the skip.
    ASSERT_EQ(Carga("( WAITMENSAJETEXTO ) ( RUNJUEGO_ON [ .TIMER 9 ] )"), 0);
    reproductor.EnviaMensajeTexto("");
    for (int32_t t = 0; t < 5; ++t) EXPECT_FALSE(reproductor.Ejecuta());
    EXPECT_FALSE(reproductor.IsJuegoActivo());
    EXPECT_TRUE(reproductor.Escapa());
    EXPECT_TRUE(reproductor.Ejecuta());
}

TEST_F(ReproductorBriefingTest, LaCaraSeQuitaSegunSuEspera)
{
    ASSERT_EQ(Carga("( WAIT [ .TIMER 50 ] ) ( QUITAR_CARA )"), 0);
    reproductor.SetCara(3, 1, -1, 0);
    EXPECT_EQ(reproductor.GetConjuntoCara(), 3);
    reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetConjuntoCara(), ReproductorBriefing::SIN_CARA);

    reproductor.SetCara(3, 1, -1, 2);
    reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetConjuntoCara(), 3);
    reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetConjuntoCara(), ReproductorBriefing::SIN_CARA);

    reproductor.SetCara(3, 1, -1, -1);
    for (int32_t t = 0; t < 20; ++t) reproductor.Ejecuta();
    EXPECT_EQ(reproductor.GetConjuntoCara(), 3);
    reproductor.SetCara(3, -1, -1, -1);  // no talk animation: hidden
    EXPECT_EQ(reproductor.GetConjuntoCara(), ReproductorBriefing::SIN_CARA);
}

TEST_F(ReproductorBriefingTest, LosInterruptoresDelJuegoYDelSonido)
{
    // SOUND_OFF stops the sounds only while the game does not run.
    ASSERT_EQ(Carga("( SOUND_OFF ) ( RUNJUEGO_ON ) ( SOUND_OFF ) ( WAIT [ .TIMER 9 ] )"), 0);
    reproductor.Ejecuta();
    EXPECT_EQ(juego.sonidosParados, 1);

    // The volume saved and given back; without a saved one the current one is set again.
    ASSERT_EQ(Carga("( RESTOREVOLUMEN ) ( SETVOLUMEN_CERO ) ( WAIT [ .TIMER 2 ] ) ( RESTOREVOLUMEN ) "
                    "( WAIT [ .TIMER 9 ] )"),
              0);
    reproductor.Ejecuta();
    EXPECT_FLOAT_EQ(juego.volumen, 0.0f);
    reproductor.Ejecuta();
    reproductor.Ejecuta();
    EXPECT_FLOAT_EQ(juego.volumen, 0.75f);

    ASSERT_EQ(Carga("( DRAWJUEGO_ON ) ( DRAWJUEGO_OFF ) ( DRAWJUEGO_OFF [ .PARASIEMPRE 1 ] ) "
                    "( SETINVULNERABLE_ON ) ( LANZAEVENTOINTENDENCIA [ .EVENTO VADO ] ) ( WAIT [ .TIMER 9 ] )"),
              0);
    reproductor.Ejecuta();
    EXPECT_EQ(juego.pintaMision, (std::vector<bool>{true, false}));
    EXPECT_FALSE(reproductor.IsJuegoPintado());
    EXPECT_TRUE(juego.invulnerable);
    EXPECT_EQ(juego.eventos, (std::vector<uint32_t>{TablaTextos::Identificador("VADO")}));
}

TEST_F(ReproductorBriefingTest, SetEscenarioSobreUnBichoYGirando)
{
    ASSERT_EQ(Carga("( SETESCENARIO [ .BICHO SARGENTO .ESCENARIO EXTERIOR .ZOOM 1.5 ] ) ( WAIT [ .TIMER 9 ] )"), 0);
    reproductor.Ejecuta();
    ASSERT_EQ(juego.visor0.escenarios.size(), 1u);
    const VisorNotado::Escenario& e = juego.visor0.escenarios[0];
    EXPECT_EQ(e.escenario, 2);
    EXPECT_FLOAT_EQ(e.punto[0], 100.0f);
    EXPECT_FLOAT_EQ(e.punto[1], 200.0f);
    EXPECT_FLOAT_EQ(e.punto[2], 22.0f);  // 17 above the creature
    EXPECT_EQ(e.vista, -1);
    EXPECT_EQ(e.inclinacion, FLT_MAX);
    EXPECT_FLOAT_EQ(e.zoom, 1.5f);

    // GIRAR 5 with TIMER 10: the view turns 5 a tick from ANGULO while the command holds.
    ASSERT_EQ(Carga("( SETESCENARIO [ .VISOR 1 .ESCENARIO EXTERIOR .ANGULO 30 .GIRAR 5 .TIMER 10 ] ) "
                    "( RUNJUEGO_ON [ .TIMER 9 ] )"),
              0);
    while (!reproductor.IsJuegoActivo()) reproductor.Ejecuta();
    std::vector<float> angulos;
    for (const auto& s : juego.visor1.escenarios) angulos.push_back(s.giro);
    EXPECT_EQ(angulos, (std::vector<float>{30, 30, 35, 40, 45, 50, 55}));

    // No scenario of that name, or a viewer the mission does not have: nothing.
    juego.visor0.escenarios.clear();
    ASSERT_EQ(Carga("( SETESCENARIO [ .ESCENARIO INTERIOR ] ) ( SETESCENARIO [ .VISOR 7 .ESCENARIO EXTERIOR ] ) "
                    "( WAIT [ .TIMER 9 ] )"),
              0);
    reproductor.Ejecuta();
    EXPECT_TRUE(juego.visor0.escenarios.empty());
}

TEST_F(ReproductorBriefingTest, LasVelocidadesDeLosMovimientos)
{
    const struct {
        const char* linea;
        float ira, sigue;
    } casos[] = {
        {"", 40.0f, 40.0f},
        {".VELOCIDAD RAPIDO", 80.0f, 80.0f},
        {".VELOCIDAD lento", 20.0f, 20.0f},
        {".VELOCIDAD muy_lento", 10.0f, 40.0f},
        {".VELOCIDAD MUY_LENTO", 10.0f, 40.0f},
        {".VELOCIDAD ULTRA_LENTO", 5.0f, 40.0f},
        {".VELOCIDAD OTRA", 40.0f, 40.0f},
    };
    for (const auto& caso : casos) {
        juego.visor0 = VisorNotado{};
        const std::string p = std::string("[ .BICHO SARGENTO ") + caso.linea + " ]";
        ASSERT_EQ(Carga("( STARTGOTO " + p + " ) ( STARTSIGUEBICHO " + p + " ) ( WAIT [ .TIMER 9 ] )"), 0);
        reproductor.Ejecuta();
        ASSERT_EQ(juego.visor0.desplazamientos.size(), 1u) << caso.linea;
        EXPECT_EQ(juego.visor0.desplazamientos[0], (std::vector<float>{100, 200, 5, 4.0f, caso.ira})) << caso.linea;
        ASSERT_EQ(juego.visor0.seguimientos.size(), 1u) << caso.linea;
        EXPECT_EQ(juego.visor0.seguimientos[0].bicho, JuegoNotado::Sargento());
        EXPECT_FLOAT_EQ(juego.visor0.seguimientos[0].maxima, caso.sigue) << caso.linea;
    }
}

TEST_F(ReproductorBriefingTest, LasEsperasDeMovimientosYGiros)
{
    // WAITGIRACAMARA after four turns.
    ASSERT_EQ(Carga("( STARTGIRACAMARA [ .INC_GIRO 90 .TICKS 4 .LEFT 1 ] ) ( WAITGIRACAMARA ) ( RUNJUEGO_ON )"), 0);
    int32_t ticks = 0;
    while (!reproductor.IsJuegoActivo() && ticks < 20) {
        ++ticks;
        reproductor.Ejecuta();
    }
    EXPECT_EQ(juego.visor0.giros, std::vector<int32_t>(4, -0x40000000));
    EXPECT_EQ(ticks, 5);

    // A scenario without free turning ends the turn at once.
    juego.visor0 = VisorNotado{};
    juego.visor0.libre = false;
    ASSERT_EQ(Carga("( STARTGIRACAMARA [ .INC_GIRO 90 .TICKS 4 ] ) ( WAITGIRACAMARA ) ( RUNJUEGO_ON )"), 0);
    reproductor.Ejecuta();
    reproductor.Ejecuta();
    EXPECT_TRUE(reproductor.IsJuegoActivo());
    EXPECT_TRUE(juego.visor0.giros.empty());

    // WAITGOTO holds while the camera moves.
    juego.visor0 = VisorNotado{};
    ASSERT_EQ(Carga("( STARTGOTO [ .POS ( 5 6 7 ) ] ) ( WAITGOTO ) ( RUNJUEGO_ON )"), 0);
    for (int32_t t = 0; t < 4; ++t) reproductor.Ejecuta();
    EXPECT_FALSE(reproductor.IsJuegoActivo());
    juego.visor0.moviendo = false;
    reproductor.Ejecuta();
    reproductor.Ejecuta();
    EXPECT_TRUE(reproductor.IsJuegoActivo());
}

TEST_F(ReproductorBriefingTest, LosFormatosDeEscritorio)
{
    ASSERT_EQ(Carga("( SETFORMATOESCRITORIO_LIBRE ) ( SETFORMATOESCRITORIO_LIBRE [ .RECTVENTANA ( 1 2 3 4 ) ] ) "
                    "( SETFORMATOESCRITORIO_LIBRE [ .RECTVENTANA ( 1 2 3 ) ] ) ( SETFORMATOESCRITORIO_CUATRO_0 ) "
                    "( SETFORMATOESCRITORIO_UNO_0 ) ( WAIT [ .TIMER 9 ] )"),
              0);
    reproductor.Ejecuta();
    EXPECT_EQ(juego.escritorios,
              (std::vector<std::vector<int32_t>>{
                  {10, 0, 0, 0, 0}, {10, 1, 2, 3, 4}, {10, 0, 0, 0, 0}, {6, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
    EXPECT_FALSE(reproductor.GetComando(0)->IsConfigurado());
}

TEST_F(ReproductorBriefingTest, LosComandosInstantaneosDelVisor)
{
    ASSERT_EQ(Carga("( SETPOS [ .POS ( 1 2 3 ) ] ) ( SETCAMARA [ .CAMARA 4 ] ) ( SETZOOM [ .ZOOM 2 ] ) "
                    "( SETZOOM [ .ZOOM 3 .PROGRESIVO 1 .ZOOM_INI 0.5 ] ) ( SETPOS [ .VISOR -1 ] ) "
                    "( WAIT [ .TIMER 9 ] )"),
              0);
    reproductor.Ejecuta();
    EXPECT_EQ(juego.visor0.situado, (std::vector<std::vector<float>>{{1, 2, 3, 2.5f}}));
    EXPECT_EQ(juego.visor0.vistas, (std::vector<int32_t>{4}));
    EXPECT_EQ(juego.visor0.zooms, (std::vector<float>{2.0f}));
    EXPECT_EQ(juego.visor0.escalas, (std::vector<std::vector<float>>{{0.5f, 3.0f}}));
}

}  // namespace
