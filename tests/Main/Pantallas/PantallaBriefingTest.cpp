// The briefing screen over a mission object (not loaded: only its tick counter and flags are
// used) and timelines written in the tagged text form: when Escape and the right button skip, the
// developer skip, the pause, the black bands, the flags of the mission while the briefing is
// current, a player that cannot be made, a network briefing that did not load, the network
// briefing stepped by the network turn, and the interlude's way back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/Mision.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/ConfiguracionPrueba.h"
#include "Main/Pantallas/PantallaBriefing.h"
#include "Main/ServiciosFalsos.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "frontend/Briefing/ReproductorBriefing.h"
#include "platform/Plataforma.h"

namespace {

EventoInput Tecla(int32_t tecla, int32_t modificadores = 0)
{
    EventoInput e;
    e.tipo = EVT_TECLA_PULSADA;
    e.param1 = tecla;
    e.modificadores = modificadores;
    return e;
}

EventoInput BotonDerecho()
{
    EventoInput e;
    e.tipo = EVT_DERECHO_PULSADO;
    return e;
}

// A long wait with an escape label before it, and a long wait at the label.
constexpr const char* kConEtiqueta =
    "( ON_ESC_GOTO [ .ETIQ SALTO ] ) ( WAIT [ .TIMER 500 ] ) [ .ETIQ SALTO ] ( WAIT [ .TIMER 500 ] )";
constexpr const char* kSinEtiqueta = "( WAIT [ .TIMER 500 ] )";

class PantallaBriefingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configuracion_prueba::Crea();
        gestor.Inicializa();
        servicios.reloj = &reloj;
        servicios.ventana = &ventana;
        servicios.opciones = &opciones;
        app.SetServicios(servicios);
        ASSERT_EQ(app.Inicializa(), 0);
        InstalacionJuego::PublicaMision(&mision);
    }
    void TearDown() override
    {
        InstalacionJuego::RetiraMision(&mision);
        app.Libera();
        configuracion_prueba::Borra();
    }
    PantallaBriefing& Briefing() { return *dynamic_cast<PantallaBriefing*>(app.GetPantalla(PANTALLA_BRIEFING)); }
    // The briefing entered with the timeline of these lines, towards the mission screen.
    void Entra(const std::string& lineas, const std::string& resto = "")
    {
        // Leaving a briefing unloads its timeline.
        if (app.GetTipoActual() == PANTALLA_BRIEFING) app.CambiaPantalla(PANTALLA_MISION);
        const std::string texto = "[ " + resto + " .LINEAS ( " + lineas + " ) ]";
        FicheroDatos* fichero = gestor.CargaDeTexto(texto.c_str(), nullptr);
        ASSERT_NE(fichero, nullptr);
        ASSERT_EQ(Briefing().GetReproductor()->CargaRaiz(fichero->GetRaiz(), "PRUEBA"), 0);
        gestor.LiberaFichero(fichero);
        Briefing().SetTipoSiguiente(PANTALLA_MISION);
        app.CambiaPantalla(PANTALLA_BRIEFING);
    }
    // The mission run to this tick count.
    void TicksMision(int32_t ticks)
    {
        while (mision.GetTicksMision() < ticks) mision.Actualiza(true);
    }
    bool PideSalir() const { return app.HayComandoPendiente(); }

    GestorFicherosDatos gestor;
    RelojQuieto reloj;
    VentanaFalsa ventana;
    OpcionesFalsas opciones{3, 640, 480};
    ServiciosAplicacion servicios;
    GestorAplicacion app;
    Mision mision;
};

TEST_F(PantallaBriefingTest, EscapeYElBotonDerechoSinEtiquetaEsperanAQueLaMisionEmpiece)
{
    const EventoInput eventos[] = {Tecla(plataforma::vk::ESCAPE), BotonDerecho()};
    for (const EventoInput& evento : eventos) {
        for (int32_t ticks : {0, 3}) {
            mision.Reinicia();
            TicksMision(ticks);
            Entra(kSinEtiqueta);
            Briefing().ProcesaEvento(evento);
            EXPECT_FALSE(PideSalir()) << evento.tipo << " at mission tick " << ticks;
            app.Actualiza();
        }
        TicksMision(4);
        Briefing().ProcesaEvento(evento);
        EXPECT_TRUE(PideSalir()) << evento.tipo;
        app.Actualiza();
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
    }
}

TEST_F(PantallaBriefingTest, ConEtiquetaEscapeYElBotonDerechoSaltanAElla)
{
    const EventoInput eventos[] = {Tecla(plataforma::vk::ESCAPE), BotonDerecho()};
    for (const EventoInput& evento : eventos) {
        Entra(kConEtiqueta);
        app.Actualiza();
        ReproductorBriefing& reproductor = *Briefing().GetReproductor();
        EXPECT_EQ(reproductor.GetIndiceActual(), 1);
        Briefing().ProcesaEvento(evento);
        EXPECT_FALSE(PideSalir());
        app.Actualiza();
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_BRIEFING);
        EXPECT_EQ(reproductor.GetIndiceActual(), 2);
        EXPECT_EQ(mision.GetBriefingSaltado(), 0);
    }
}

TEST_F(PantallaBriefingTest, ElSaltoDeDesarrolloTerminaSinEventoFinal)
{
    const struct {
        bool especial;
        int32_t modificadores;
        bool sale;
    } casos[] = {
        {true, MOD_SHIFT, true},
        {true, 0, false},
        {true, MOD_SHIFT | MOD_CONTROL, false},
        {false, MOD_SHIFT, false},
    };
    for (const auto& caso : casos) {
        mision.SetBriefingSaltado(0);
        configuracion_prueba::PonEspecial(caso.especial);
        Entra(kConEtiqueta, ".EVENTO_AL_FINALIZAR FINB");
        app.Actualiza();
        Briefing().ProcesaEvento(Tecla(plataforma::vk::ESCAPE, caso.modificadores));
        EXPECT_EQ(PideSalir(), caso.sale) << caso.especial << " " << caso.modificadores;
        EXPECT_EQ(mision.GetBriefingSaltado(), caso.sale ? 1 : 0) << caso.especial << " " << caso.modificadores;
        app.Actualiza();
    }
}

TEST_F(PantallaBriefingTest, LaPausaDetieneElBriefingYConservaElDibujo)
{
    Entra("( WAIT [ .TIMER 3 ] ) ( WAIT [ .TIMER 500 ] )");
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    const auto pixel = [&](int32_t x, int32_t y) {
        GEVistaSuperficie* vista = nullptr;
        if (superficie.Bloquea(vista) != 0) return uint16_t(1);
        const uint16_t p =
            *reinterpret_cast<const uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2);
        superficie.Desbloquea(vista);
        return p;
    };
    Briefing().ProcesaEvento(Tecla(plataforma::vk::PAUSE));
    EXPECT_TRUE(Briefing().IsPausado());
    for (int32_t t = 0; t < 10; ++t) Briefing().Actualiza();
    EXPECT_EQ(Briefing().GetReproductor()->GetIndiceActual(), -1);
    // The picture is still drawn: the mission is not shown, so the black bands over white.
    lienzo.RellenaRect(GERect{0, 0, 640, 480}, 0xFFFF, 1);
    Briefing().Pinta(lienzo);
    const struct {
        int32_t y;
        uint16_t color;
    } filas[] = {{0, 0}, {119, 0}, {120, 0xFFFF}, {359, 0xFFFF}, {360, 0}, {479, 0}};
    for (const auto& fila : filas)
        for (int32_t x : {0, 639}) EXPECT_EQ(pixel(x, fila.y), fila.color) << x << ", " << fila.y;

    Briefing().ProcesaEvento(Tecla(plataforma::vk::PAUSE));
    for (int32_t t = 0; t < 4; ++t) Briefing().Actualiza();
    EXPECT_EQ(Briefing().GetReproductor()->GetIndiceActual(), 1);
}

TEST_F(PantallaBriefingTest, LaMisionSoloAvanzaYSeMarcaMientrasElBriefingLoPide)
{
    Entra("( WAIT [ .TIMER 2 ] ) ( RUNJUEGO_ON ) ( WAIT [ .TIMER 3 ] ) ( RUNJUEGO_OFF ) ( WAIT [ .TIMER 500 ] )");
    EXPECT_EQ(mision.GetBriefingEnPantalla(), 1);
    EXPECT_EQ(mision.GetPunteroPendiente(), 0);
    for (int32_t t = 0; t < 10; ++t) Briefing().Actualiza();
    EXPECT_EQ(mision.GetTicksMision(), 3);
    app.CambiaPantalla(PANTALLA_MISION);
    EXPECT_EQ(mision.GetBriefingEnPantalla(), 0);
    EXPECT_EQ(mision.GetPunteroPendiente(), 1);
    EXPECT_FALSE(Briefing().IsCargado());
}

TEST_F(PantallaBriefingTest, UnBriefingSinReproductorTerminaEnSuPrimeraActualizacion)
{
    class SinReproductor : public PantallaBriefing {
    public:
        explicit SinReproductor(GestorAplicacion& app) : PantallaBriefing(app) {}

    protected:
        std::unique_ptr<ReproductorBriefing> CreaReproductor() override { return nullptr; }
    };
    SinReproductor pantalla(app);
    ASSERT_EQ(pantalla.Inicializa(), 0);
    EXPECT_NE(pantalla.Carga("DEMO_INICIAL"), 0);
    pantalla.SetTipoSiguiente(PANTALLA_MISION);
    pantalla.Entra();
    pantalla.ProcesaEvento(Tecla(plataforma::vk::ESCAPE));
    pantalla.ProcesaEvento(BotonDerecho());
    GELienzo lienzo;
    pantalla.Pinta(lienzo);
    EXPECT_FALSE(PideSalir());
    pantalla.Actualiza();
    EXPECT_TRUE(PideSalir());
    pantalla.Sale();
}

// No network turn steps a network briefing whose timeline did not load: it ends at once as well.
TEST_F(PantallaBriefingTest, UnBriefingDeRedQueNoCargaTerminaEnSuPrimeraActualizacion)
{
    auto* red = dynamic_cast<PantallaBriefingRed*>(app.GetPantalla(PANTALLA_BRIEFING_RED));
    ASSERT_NE(red, nullptr);
    EXPECT_NE(red->Carga("NO_EXISTE"), 0);
    red->SetTipoSiguiente(PANTALLA_MISION);
    app.CambiaPantalla(PANTALLA_BRIEFING_RED);
    EXPECT_FALSE(red->IsCargado());
    EXPECT_FALSE(PideSalir());
    app.Actualiza();
    EXPECT_TRUE(PideSalir());
    app.Actualiza();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
}

// The network game as the network briefing sees it.
class RedFalsa : public RedAplicacion {
public:
    bool IsPartidaRed() override { return true; }
    void PidePausa() override {}
    void PideGrabar() override {}
    void CargaPartidaRed() override {}
    void PideOpcion(int32_t) override {}
    void PideRestart() override {}
    void MisionFracasada() override {}
    void PideAbandonar() override {}
    bool IsListo() override { return true; }
    void FinVuelta() override { ++vueltas; }
    void PintaEstado(GELienzo&) override { ++estados; }
    bool IsChatAbierto() override { return false; }
    void AbreChat() override {}
    bool ProcesaTeclaChat(const EventoInput&) override { return false; }
    void CuentaEscape() override { ++escapes; }
    void PideSalirDeBriefing() override { ++salidas; }
    void QuitaRetencionBriefing() override { ++retenciones; }
    void PideFinWave() override { ++finesWave; }

    int32_t vueltas = 0, estados = 0, escapes = 0, salidas = 0, retenciones = 0, finesWave = 0;
};

class PantallaBriefingRedTest : public PantallaBriefingTest {
protected:
    void SetUp() override
    {
        PantallaBriefingTest::SetUp();
        servicios.red = &red;
        app.SetServicios(servicios);
    }
    PantallaBriefingRed& BriefingRed()
    {
        return *dynamic_cast<PantallaBriefingRed*>(app.GetPantalla(PANTALLA_BRIEFING_RED));
    }
    // The network briefing entered with the timeline of these lines (none: one that did not load),
    // towards the mission screen.
    void EntraRed(const char* lineas)
    {
        if (lineas != nullptr) {
            const std::string texto = std::string("[ .LINEAS ( ") + lineas + " ) ]";
            FicheroDatos* fichero = gestor.CargaDeTexto(texto.c_str(), nullptr);
            ASSERT_NE(fichero, nullptr);
            ASSERT_EQ(BriefingRed().GetReproductor()->CargaRaiz(fichero->GetRaiz(), "PRUEBA"), 0);
            gestor.LiberaFichero(fichero);
        } else {
            EXPECT_NE(BriefingRed().Carga("NO_EXISTE"), 0);
        }
        BriefingRed().SetTipoSiguiente(PANTALLA_MISION);
        app.CambiaPantalla(PANTALLA_BRIEFING_RED);
    }

    RedFalsa red;
};

// Loaded or not, the screen only ends the network turn: the turn steps the timeline.
TEST_F(PantallaBriefingRedTest, CadaActualizacionSoloTerminaLaVueltaDeRed)
{
    for (const char* lineas : {static_cast<const char*>(kSinEtiqueta), static_cast<const char*>(nullptr)}) {
        red.vueltas = 0;
        EntraRed(lineas);
        for (int32_t t = 0; t < 10; ++t) app.Actualiza();
        EXPECT_EQ(red.vueltas, 10) << (lineas != nullptr);
        EXPECT_FALSE(PideSalir()) << (lineas != nullptr);
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_BRIEFING_RED);
        if (lineas != nullptr) EXPECT_EQ(BriefingRed().GetReproductor()->GetIndiceActual(), -1);
        app.CambiaPantalla(PANTALLA_MISION);
    }
}

TEST_F(PantallaBriefingRedTest, EscapeYElBotonDerechoPidenAlAnfitrionSalirSinDejarLaPantalla)
{
    const struct {
        EventoInput evento;
        int32_t escapes, salidas;
        uint8_t atendido;
    } casos[] = {
        {Tecla(plataforma::vk::ESCAPE), 1, 1, 1},
        {BotonDerecho(), 0, 1, 1},
        {Tecla('A'), 0, 0, 0},
    };
    TicksMision(4);
    for (const auto& caso : casos) {
        red.escapes = red.salidas = 0;
        EntraRed(kSinEtiqueta);
        EXPECT_EQ(BriefingRed().ProcesaEvento(caso.evento), caso.atendido) << caso.evento.tipo;
        EXPECT_EQ(red.escapes, caso.escapes) << caso.evento.tipo;
        EXPECT_EQ(red.salidas, caso.salidas) << caso.evento.tipo;
        EXPECT_FALSE(PideSalir()) << caso.evento.tipo;
        app.CambiaPantalla(PANTALLA_MISION);
    }
}

// The turn's step: the world runs only while the timeline lets it, and the timeline's end asks for
// the next screen; one that did not load ends at the first step, the world running.
TEST_F(PantallaBriefingRedTest, LaVueltaAvanzaElBriefingYDiceSiElMundoCorre)
{
    EntraRed("( WAIT [ .TIMER 2 ] ) ( RUNJUEGO_ON ) ( WAIT [ .TIMER 3 ] ) ( RUNJUEGO_OFF ) ( WAIT [ .TIMER 2 ] )");
    std::string mundo;
    bool fin = false;
    for (int32_t paso = 0; paso < 30 && !fin; ++paso) {
        fin = BriefingRed().AvanzaBriefing();
        EXPECT_EQ(PideSalir(), fin) << paso;
        if (!fin) mundo += BriefingRed().IsMundoActivo() ? '1' : '0';
    }
    EXPECT_TRUE(fin);
    EXPECT_EQ(mundo.front(), '0') << mundo;
    EXPECT_EQ(mundo.back(), '0') << mundo;
    EXPECT_NE(mundo.find("111"), std::string::npos) << mundo;
    app.Actualiza();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);

    EntraRed(nullptr);
    EXPECT_TRUE(BriefingRed().IsMundoActivo());
    EXPECT_TRUE(BriefingRed().AvanzaBriefing());
    EXPECT_TRUE(PideSalir());
    app.Actualiza();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
}

TEST_F(PantallaBriefingRedTest, ElFinDeLaVueltaLoTerminaYLaLiberacionSueltaSusEsperas)
{
    EntraRed(kSinEtiqueta);
    EXPECT_EQ(red.retenciones, 1);
    BriefingRed().MarcaSaltado();
    EXPECT_TRUE(BriefingRed().GetReproductor()->IsLiberacionRed());
    EXPECT_FALSE(PideSalir());
    BriefingRed().TerminaBriefing();
    EXPECT_TRUE(PideSalir());
    app.Actualiza();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
    EXPECT_EQ(red.retenciones, 2);
}

// In a network game a wait on a voice or a video tells the host once its channel is silent and then
// holds, whatever the turns, until the turn that carries every player's end releases it; the
// release is used up by the wait it lets go. Other waits, and every wait outside a network game,
// ask nothing.
TEST_F(PantallaBriefingRedTest, UnaEsperaDeVozOVideoAvisaAlAnfitrionYSigueCuandoLaVueltaLaSuelta)
{
    const struct {
        const char* espera;
        bool enRed;
        int32_t avisos;
    } casos[] = {
        {"WAITWAVE", true, 1}, {"WAITWAVE3", true, 1}, {"WAITVIDEO", true, 1},
        {"WAITGOTO", true, 0}, {"WAITWAVE", false, 0},
    };
    for (const auto& caso : casos) {
        const std::string nombre = std::string(caso.espera) + (caso.enRed ? " en red" : " solo");
        servicios.red = caso.enRed ? &red : nullptr;
        app.SetServicios(servicios);
        red.finesWave = 0;
        EntraRed((std::string("( ") + caso.espera + " ) ( WAIT [ .TIMER 2 ] )").c_str());
        ReproductorBriefing& r = *BriefingRed().GetReproductor();
        bool fin = false;
        for (int32_t paso = 0; paso < 20 && !fin; ++paso) fin = BriefingRed().AvanzaBriefing();
        EXPECT_EQ(red.finesWave, caso.avisos) << nombre;
        EXPECT_EQ(fin, caso.avisos == 0) << nombre;
        if (caso.avisos != 0) {
            EXPECT_EQ(r.GetIndiceActual(), 0) << nombre;
            BriefingRed().MarcaSaltado();
            for (int32_t paso = 0; paso < 5 && !fin; ++paso) fin = BriefingRed().AvanzaBriefing();
            EXPECT_TRUE(fin) << nombre;
            EXPECT_FALSE(r.IsLiberacionRed()) << nombre;
            EXPECT_EQ(red.finesWave, 1) << nombre;
        }
        app.Actualiza();
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION) << nombre;
    }
}

TEST_F(PantallaBriefingTest, UnInterludioVuelveSiempreALaMision)
{
    auto* interludio = dynamic_cast<PantallaInterludio*>(app.GetPantalla(PANTALLA_INTERLUDIO));
    ASSERT_NE(interludio, nullptr);
    EXPECT_EQ(interludio->GetTipoSiguiente(), PANTALLA_MISION);
    app.CambiaPantalla(PANTALLA_INTERLUDIO);
    interludio->ProcesaEvento(Tecla(plataforma::vk::ESCAPE, MOD_SHIFT | MOD_CONTROL));
    app.Actualiza();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
}

}  // namespace
