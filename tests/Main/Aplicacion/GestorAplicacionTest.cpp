// The application object: screen changes, deferred commands, the first-run performance test and
// the frame pacing and adaptive skip on a driven clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/ComandoAplicacion.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/DispositivoInput.h"
#include "Main/ServiciosFalsos.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "data/SesionJugador.h"

namespace {

// A clock that moves only when told to; waiting moves it by the time waited.
class RelojDirigido : public RelojAplicacion {
public:
    explicit RelojDirigido(int64_t frecuencia) : frecuencia(frecuencia) {}
    int64_t Contador() override { return ahora; }
    int64_t Frecuencia() override { return frecuencia; }
    void EsperaMs(float ms) override
    {
        esperas.push_back(ms);
        ahora += static_cast<int64_t>(std::lround(ms * static_cast<float>(frecuencia) / 1000.0f));
    }
    void AvanzaMs(double ms)
    {
        ahora += static_cast<int64_t>(std::llround(ms * static_cast<double>(frecuencia) / 1000.0));
    }

    int64_t ahora = 1000000;
    std::vector<float> esperas;

private:
    int64_t frecuencia;
};

// A screen that writes what happens to it into a shared log and can act on its calls.
class PantallaEspia : public Pantalla {
public:
    PantallaEspia(int32_t tipo, std::vector<std::string>& registro) : tipo(tipo), registro(registro) {}
    void Actualiza() override
    {
        Anota("Actualiza");
        if (alActualizar) alActualizar();
    }
    void Pinta(GELienzo&) override
    {
        Anota("Pinta");
        ++pintadas;
        if (alPintar) alPintar();
    }
    uint8_t ProcesaEvento(const EventoInput&) override
    {
        Anota("Evento");
        if (alEvento) alEvento();
        return 1;
    }
    void Entra() override { Anota("Entra"); }
    void Sale() override { Anota("Sale"); }
    void AbrePartidaNoCargada() override { Anota("NoCargada"); }

    std::function<void()> alActualizar, alPintar, alEvento;
    int32_t pintadas = 0;

private:
    void Anota(const char* que) { registro.push_back(std::string(que) + " " + std::to_string(tipo)); }
    int32_t tipo;
    std::vector<std::string>& registro;
};

class GestorAplicacionTest : public ::testing::Test {
protected:
    // Frequency 4000 counts a second: a quarter of a millisecond per count, exact in float.
    GestorAplicacionTest() : reloj(4000) {}

    void Prepara(bool conMisiones = false)
    {
        servicios.reloj = &reloj;
        servicios.opciones = &opciones;
        if (conMisiones) servicios.misiones = &misiones;
        app.SetServicios(servicios);
        app.SetFabricaPantallas([this](int32_t tipo, GestorAplicacion&) -> std::unique_ptr<Pantalla> {
            auto pantalla = std::make_unique<PantallaEspia>(tipo, registro);
            espias[tipo] = pantalla.get();
            return pantalla;
        });
    }
    void Inicia(bool conMisiones = false)
    {
        Prepara(conMisiones);
        ASSERT_EQ(app.Inicializa(), 0);
        registro.clear();
    }
    // One loop turn: the turn's events, then the update, then the draw.
    void Vuelta(const std::vector<EventoInput>& eventos = {})
    {
        for (const EventoInput& evento : eventos) app.ProcesaEvento(evento);
        app.Actualiza();
        app.Pinta(lienzo);
    }

    RelojDirigido reloj;
    OpcionesFalsas opciones;
    MisionesFalsas misiones;
    ServiciosAplicacion servicios;
    GestorAplicacion app;
    GELienzo lienzo;
    std::vector<std::string> registro;
    PantallaEspia* espias[NUM_TIPOS_PANTALLA + 1] = {};
};

// ---------------------------------------------------------------------------------------------
// Start-up and screen changes
// ---------------------------------------------------------------------------------------------

TEST_F(GestorAplicacionTest, CreaLasDiecinuevePantallasEnSuOrdenYEntraEnElMenuConLaCpuConocida)
{
    Prepara();
    std::vector<int32_t> orden;
    app.SetFabricaPantallas([&](int32_t tipo, GestorAplicacion&) -> std::unique_ptr<Pantalla> {
        orden.push_back(tipo);
        return std::make_unique<PantallaEspia>(tipo, registro);
    });
    ASSERT_EQ(app.Inicializa(), 0);
    EXPECT_EQ(orden, (std::vector<int32_t>{1, 2, 4, 5, 3, 6, 7, 15, 8, 16, 9, 10, 11, 13, 14, 12, 17, 18, 19}));
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    EXPECT_EQ(app.GetRitmo().estadoPrueba, GestorAplicacion::PRUEBA_HECHA);
    EXPECT_FALSE(app.HayComandoPendiente());
    EXPECT_EQ(registro, (std::vector<std::string>{"Entra 3"}));
}

TEST_F(GestorAplicacionTest, UnaPantallaQueFallaDetieneLaCreacionYLaInicializacion)
{
    Prepara();
    int32_t creadas = 0;
    app.SetFabricaPantallas([&](int32_t tipo, GestorAplicacion&) -> std::unique_ptr<Pantalla> {
        if (tipo == PANTALLA_PRUEBA) return nullptr;
        ++creadas;
        return std::make_unique<PantallaEspia>(tipo, registro);
    });
    EXPECT_EQ(app.Inicializa(), 1);
    EXPECT_EQ(creadas, 5);  // 1, 2, 4, 5, 3
    EXPECT_FALSE(app.IsInicializado());
    EXPECT_EQ(app.GetPantalla(PANTALLA_MISION), nullptr);
    EXPECT_EQ(app.GetPantallaActual(), nullptr);
}

TEST_F(GestorAplicacionTest, ElCambioLlamaASaleDeLaViejaAntesDeEntraDeLaNueva)
{
    Inicia();
    app.CambiaPantalla(PANTALLA_MENU_JUEGO);
    EXPECT_EQ(registro, (std::vector<std::string>{"Sale 3", "Entra 4"}));
    EXPECT_EQ(app.GetTipoAnterior(), PANTALLA_MENU_PRINCIPAL);

    // Changing to the current kind leaves and enters the same screen.
    registro.clear();
    app.CambiaPantalla(PANTALLA_MENU_JUEGO);
    EXPECT_EQ(registro, (std::vector<std::string>{"Sale 4", "Entra 4"}));
    EXPECT_EQ(app.GetTipoAnterior(), PANTALLA_MENU_JUEGO);

    // A kind without a screen leaves none current.
    app.CambiaPantalla(42);
    EXPECT_EQ(app.GetPantallaActual(), nullptr);
}

TEST_F(GestorAplicacionTest, UnaPeticionSustituyeALaPendienteYSeEjecutaEnLaSiguienteActualizacion)
{
    Inicia();
    app.PideCambioPantalla(PANTALLA_MENU_JUEGO);
    app.PideCambioPantalla(PANTALLA_INVENTARIO);
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);  // nothing until the update
    EXPECT_TRUE(registro.empty());

    app.Actualiza();
    EXPECT_EQ(registro, (std::vector<std::string>{"Sale 3", "Entra 7", "Actualiza 7"}));
    EXPECT_FALSE(app.HayComandoPendiente());
    registro.clear();
    app.Actualiza();  // ran once only
    EXPECT_EQ(registro, (std::vector<std::string>{"Actualiza 7"}));
}

TEST_F(GestorAplicacionTest, UnEventoCambiaLaPantallaEnLaMismaVueltaYUnaActualizacionEnLaSiguiente)
{
    Inicia();
    espias[PANTALLA_MENU_PRINCIPAL]->alEvento = [&] { app.PideCambioPantalla(PANTALLA_FIN_MISION); };
    Vuelta({Tecla('A')});
    EXPECT_EQ(registro, (std::vector<std::string>{"Evento 3", "Sale 3", "Entra 9", "Actualiza 9", "Pinta 9"}));

    // Asked for during the update: the old screen draws once more.
    registro.clear();
    espias[PANTALLA_FIN_MISION]->alActualizar = [&] { app.PideCambioPantalla(PANTALLA_AYUDA); };
    Vuelta();
    espias[PANTALLA_FIN_MISION]->alActualizar = nullptr;
    Vuelta();
    EXPECT_EQ(registro,
              (std::vector<std::string>{"Actualiza 9", "Pinta 9", "Sale 9", "Entra 17", "Actualiza 17", "Pinta 17"}));
}

// A command that asks for another one while it runs must not be freed under its own feet; the
// later request waits for the next update.
class ComandoQuePide : public ComandoAplicacion {
public:
    ComandoQuePide(GestorAplicacion& app, int32_t& ejecuciones) : app(app), ejecuciones(ejecuciones) {}
    void Ejecuta() override
    {
        app.PideCambioPantalla(PANTALLA_MENU_JUEGO_RED);
        ++ejecuciones;  // touches the command after the request
        marca = 0x5A;
    }

private:
    GestorAplicacion& app;
    int32_t& ejecuciones;
    int32_t marca = 0;
};

TEST_F(GestorAplicacionTest, UnaPeticionDuranteUnComandoQuedaPendienteParaLaSiguiente)
{
    Inicia();
    int32_t ejecuciones = 0;
    app.PideComando(std::make_unique<ComandoQuePide>(app, ejecuciones));
    app.Actualiza();
    EXPECT_EQ(ejecuciones, 1);
    EXPECT_TRUE(app.HayComandoPendiente());
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    app.Actualiza();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_JUEGO_RED);
    EXPECT_FALSE(app.HayComandoPendiente());
}

TEST_F(GestorAplicacionTest, ElBucleDibujaLaPantallaActualEnCadaVuelta)
{
    Inicia();
    for (int i = 0; i < 30; ++i) Vuelta();
    EXPECT_EQ(espias[PANTALLA_MENU_PRINCIPAL]->pintadas, 30);
    EXPECT_TRUE(app.GetRitmo().fotogramaPintado);

    app.SetPintar(false);  // "NoDraw": the screens update but never draw
    Vuelta();
    EXPECT_EQ(espias[PANTALLA_MENU_PRINCIPAL]->pintadas, 30);
}

TEST_F(GestorAplicacionTest, LaPausaFueraDeRedEsUnComandoYLasPeticionesEligenLaVarianteLocal)
{
    Inicia();
    app.PidePantallaPausa();
    app.Actualiza();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_PAUSA);
    const struct {
        void (GestorAplicacion::*peticion)();
        int32_t tipo;
    } casos[] = {
        {&GestorAplicacion::PideCambioPantallaCinco, PANTALLA_MENU_JUEGO},
        {&GestorAplicacion::PideCambioPantallaSiete, PANTALLA_INVENTARIO},
        {&GestorAplicacion::PideCambioPantallaMenu, PANTALLA_VENTANAS_JUEGO},
        {&GestorAplicacion::PideCambioPantallaJuego, PANTALLA_MISION},
        {&GestorAplicacion::PideCambioPantallaDiecinueve, PANTALLA_COLECCIONARIO},
    };
    for (const auto& caso : casos) {
        (app.*caso.peticion)();
        app.Actualiza();
        EXPECT_EQ(app.GetTipoActual(), caso.tipo);
    }
}

// ---------------------------------------------------------------------------------------------
// Missions and the first-run performance test
// ---------------------------------------------------------------------------------------------

TEST_F(GestorAplicacionTest, SinMisionesLaPruebaDeRendimientoFallaEnseguidaYSigueAlMenu)
{
    opciones.tipoCpu = 0;
    Inicia();
    EXPECT_TRUE(app.HayComandoPendiente());
    EXPECT_EQ(app.GetPantallaActual(), nullptr);
    app.Actualiza();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    EXPECT_EQ(app.GetRitmo().estadoPrueba, GestorAplicacion::PRUEBA_HECHA);
    EXPECT_EQ(app.GetRitmo().tipoCpu, 0);
    EXPECT_EQ(opciones.grabaciones, 0);  // no processor tier written
    EXPECT_TRUE(app.IsEntradaActiva());
    Vuelta({Tecla('A')});  // input reaches the screen again
    EXPECT_EQ(registro.back(), "Pinta 3");
    EXPECT_NE(std::find(registro.begin(), registro.end(), "Evento 3"), registro.end());
}

TEST_F(GestorAplicacionTest, UnaMisionQueNoCargaVuelveAlMenuYLoDice)
{
    Inicia();
    app.CambiaPantalla(PANTALLA_MENU_JUEGO);
    EXPECT_FALSE(app.IniciaMision("M01", "M01", false, false, false));
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    EXPECT_FALSE(app.CargaPartidaFichero("SAVE.SAV"));
    EXPECT_FALSE(app.GrabaPartidaFichero("SAVE.SAV"));  // nothing to save is not a save
    EXPECT_TRUE(app.IsEntradaActiva());
}

// A saved game that does not load, asked for from the front end, brings the front end back at its
// load window with the notice; from another screen, the front end opens as usual.
TEST_F(GestorAplicacionTest, UnaPartidaQueNoCargaDesdeElFrontalVuelveASuVentanaDeCarga)
{
    Inicia();
    for (int32_t desde : {PANTALLA_MENU_PRINCIPAL, PANTALLA_MENU_JUEGO}) {
        SCOPED_TRACE(desde);
        app.CambiaPantalla(desde);
        registro.clear();
        EXPECT_FALSE(app.CargaPartidaFichero("SAVE.SAV"));
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
        const auto aviso = std::find(registro.begin(), registro.end(), "NoCargada 3");
        const auto entra = std::find(registro.begin(), registro.end(), "Entra 3");
        EXPECT_NE(entra, registro.end());
        if (desde == PANTALLA_MENU_PRINCIPAL)
            EXPECT_LT(aviso, entra);
        else
            EXPECT_EQ(aviso, registro.end());
    }
}

TEST_F(GestorAplicacionTest, LaPruebaDeRendimientoEligeElNivelPorLaMediaDeSusFotogramas)
{
    const struct {
        double msFotograma;
        int32_t tipo, nivel;
    } casos[] = {{30.0, 3, 2}, {45.0, 2, 1}, {60.0, 1, 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.msFotograma);
        OpcionesFalsas opcionesCaso;
        opcionesCaso.tipoCpu = 0;
        RelojDirigido relojCaso(4000);
        MisionesFalsas misionesCaso;
        ServiciosAplicacion s;
        s.reloj = &relojCaso;
        s.opciones = &opcionesCaso;
        s.misiones = &misionesCaso;
        GestorAplicacion a;
        a.SetServicios(s);
        std::vector<std::string> r;
        PantallaEspia* mision = nullptr;
        a.SetFabricaPantallas([&](int32_t tipo, GestorAplicacion&) -> std::unique_ptr<Pantalla> {
            auto p = std::make_unique<PantallaEspia>(tipo, r);
            if (tipo == PANTALLA_MISION) mision = p.get();
            return p;
        });
        ASSERT_EQ(a.Inicializa(), 0);
        mision->alPintar = [&] { relojCaso.AvanzaMs(caso.msFotograma); };
        a.Actualiza();
        ASSERT_EQ(misionesCaso.cargadas, std::vector<std::string>{"IS"});
        ASSERT_EQ(a.GetTipoActual(), PANTALLA_MISION);
        ASSERT_TRUE(a.IsPruebaActiva());

        for (int i = 0; i < 500; ++i) {
            r.clear();
            a.ProcesaEvento(Tecla('A'));
            EXPECT_TRUE(r.empty());  // no input reaches a screen during the test
            if (i < 499) {
                EXPECT_EQ(a.GetRitmo().estadoPrueba, GestorAplicacion::PRUEBA_EN_CURSO);
            }
            a.Actualiza();
            a.Pinta(lienzo);
        }
        EXPECT_EQ(a.GetRitmo().estadoPrueba, GestorAplicacion::PRUEBA_TERMINADA);
        EXPECT_EQ(opcionesCaso.tipoEscrito, caso.tipo);
        EXPECT_EQ(opcionesCaso.nivelEscrito, caso.nivel);
        EXPECT_EQ(opcionesCaso.grabaciones, 1);
        a.Actualiza();
        EXPECT_EQ(a.GetRitmo().estadoPrueba, GestorAplicacion::PRUEBA_HECHA);
        EXPECT_EQ(a.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    }
}

// ---------------------------------------------------------------------------------------------
// Frame pacing and adaptive skip on a driven clock
// ---------------------------------------------------------------------------------------------

TEST_F(GestorAplicacionTest, LaCadenciaEsperaHastaCompletarElTick)
{
    Inicia();
    PantallaEspia& menu = *espias[PANTALLA_MENU_PRINCIPAL];
    double msPintado = 10.0;
    menu.alPintar = [&] { reloj.AvanzaMs(msPintado); };
    Vuelta();  // the first frame starts at initialisation
    reloj.esperas.clear();

    const int64_t inicio = reloj.ahora;
    Vuelta();
    ASSERT_EQ(reloj.esperas.size(), 1u);
    EXPECT_FLOAT_EQ(reloj.esperas[0], 30.0f);  // 40 ms a tick at 25 ticks a second
    EXPECT_EQ(reloj.ahora - inicio, 160);  // 40 ms in counts
    EXPECT_NEAR(app.GetMsUltimoFotograma(), 40.0f, 1e-4f);

    msPintado = 55.0;  // a slow frame is not paced
    Vuelta();
    EXPECT_EQ(reloj.esperas.size(), 1u);

    msPintado = 10.0;
    app.GetRitmo().limiteFrecuencia = false;  // "NoLimitedFps"
    Vuelta();
    EXPECT_EQ(reloj.esperas.size(), 1u);
}

// No frame comes before the first: it is shown as soon as it is drawn, not held back to a tick.
TEST_F(GestorAplicacionTest, ElPrimerFotogramaNoEspera)
{
    Inicia();
    PantallaEspia& menu = *espias[PANTALLA_MENU_PRINCIPAL];
    menu.alPintar = [&] { reloj.AvanzaMs(10.0); };
    Vuelta();
    EXPECT_TRUE(reloj.esperas.empty());
    Vuelta();
    ASSERT_EQ(reloj.esperas.size(), 1u);
    EXPECT_FLOAT_EQ(reloj.esperas[0], 30.0f);
}

class SaltoAdaptativoTest : public GestorAplicacionTest {
protected:
    // A mission on the mission screen whose frames take `msPintado` to draw and nothing to update.
    void IniciaMision(double msPintado)
    {
        opciones.adaptativo = true;
        Inicia(true);
        ASSERT_TRUE(app.IniciaMision("M01", "M01", false, false, false));
        ASSERT_EQ(app.GetTipoActual(), PANTALLA_MISION);
        espias[PANTALLA_MISION]->alPintar = [this, msPintado] { reloj.AvanzaMs(msPintado); };
    }
    // Which of `n` frames were not drawn (1-based).
    std::vector<int32_t> Saltados(int32_t n)
    {
        std::vector<int32_t> saltados;
        for (int32_t i = 1; i <= n; ++i) {
            Vuelta();
            if (!app.GetRitmo().fotogramaPintado) saltados.push_back(i);
        }
        return saltados;
    }
};

TEST_F(SaltoAdaptativoTest, VeintePintadasSostenidasAVeinticincoTicksSaltanUnoDeCadaCinco)
{
    IniciaMision(48.75);  // (1000 - 1 x 25) / 48.75 = 20 draws a second fit
    EXPECT_TRUE(Saltados(25).empty());  // nothing skipped before the first recomputation
    const SaltoAdaptativo& salto = app.GetRitmo().salto;
    EXPECT_TRUE(salto.activo);
    EXPECT_FLOAT_EQ(salto.pintadasSostenibles, 20.0f);
    EXPECT_FLOAT_EQ(salto.razon, 5.0f);
    reloj.esperas.clear();
    EXPECT_EQ(Saltados(24), (std::vector<int32_t>{5, 10, 15, 20}));
    EXPECT_TRUE(reloj.esperas.empty());  // no pacing while frames are being skipped
}

TEST_F(SaltoAdaptativoTest, SiCabenCasiTodasLasPintadasNoSeSaltaNadaYSeMantieneLaCadencia)
{
    IniciaMision(30.0);  // 32.5 draws a second would fit: r - s < 1
    Saltados(25);
    EXPECT_FLOAT_EQ(app.GetRitmo().salto.razon, 25.0f);
    reloj.esperas.clear();
    EXPECT_TRUE(Saltados(25).empty());
    ASSERT_EQ(reloj.esperas.size(), 25u);
    EXPECT_FLOAT_EQ(reloj.esperas[0], 10.0f);
}

TEST_F(SaltoAdaptativoTest, LaRazonMinimaLimitaLosFotogramasSeguidosSinPintar)
{
    IniciaMision(2000.0);  // not even one draw a second fits: the ratio falls to its minimum
    Saltados(25);
    EXPECT_FLOAT_EQ(app.GetRitmo().salto.razon, 1.0416666f);
    // 1 + 1/24: of the 25 frames before the next recomputation, one is drawn.
    EXPECT_EQ(Saltados(25).size(), 24u);
}

TEST_F(SaltoAdaptativoTest, ElSaltoSoloActuaEnLaPantallaDeMision)
{
    IniciaMision(48.75);
    Saltados(25);
    app.CambiaPantalla(PANTALLA_INVENTARIO);
    espias[PANTALLA_INVENTARIO]->alPintar = [this] { reloj.AvanzaMs(48.75); };
    EXPECT_TRUE(Saltados(24).empty());
    EXPECT_FALSE(app.GetRitmo().salto.activo);
}

// Back on the mission screen after another whose frames were slow to draw, skipping starts from
// nothing, as on the mission's first frame: what was drawn before decides no frame of the mission.
TEST_F(SaltoAdaptativoTest, AlVolverALaMisionLoPintadoAntesNoDecideLosSaltos)
{
    IniciaMision(48.75);
    Saltados(13);
    app.CambiaPantalla(PANTALLA_INVENTARIO);
    espias[PANTALLA_INVENTARIO]->alPintar = [this] { reloj.AvanzaMs(2000.0); };
    Saltados(7);
    app.CambiaPantalla(PANTALLA_MISION);
    EXPECT_TRUE(Saltados(25).empty());
    EXPECT_FLOAT_EQ(app.GetRitmo().salto.razon, 5.0f);
    EXPECT_EQ(Saltados(24), (std::vector<int32_t>{5, 10, 15, 20}));
}

// ---------------------------------------------------------------------------------------------
// Queries of the interface and the menus
// ---------------------------------------------------------------------------------------------

// A pad with a fixed state, as the console input device reads one.
class PadFijo : public DispositivoInput {
public:
    PadFijo() : DispositivoInput(nullptr, nullptr) {}
    int32_t Inicializa() override { return 0; }
    void Actualiza() override {}
    const EstadoJoystick* GetEstado() const override { return conEstado ? &estado : nullptr; }
    bool conEstado = true;
    EstadoJoystick estado;
};

TEST_F(GestorAplicacionTest, ElEstadoDelMandoSeCopiaSoloCuandoElDispositivoTieneUno)
{
    Inicia();
    EstadoJoystick copia;
    copia.analogicoX = 99;
    EXPECT_EQ(app.GetEstadoJoystick(&copia), nullptr);  // no input device at all
    EXPECT_EQ(copia.analogicoX, 99);

    PadFijo pad;
    pad.estado.teclas[3] = 1;
    pad.estado.analogicoX = -127;
    pad.estado.analogicoY = 128;
    ServiciosGlobales::Publica<DispositivoInput>(&pad);
    EXPECT_EQ(app.GetEstadoJoystick(&copia), &copia);
    EXPECT_EQ(copia.teclas[3], 1);
    EXPECT_EQ(copia.analogicoX, -127);
    EXPECT_EQ(copia.analogicoY, 128);
    EXPECT_EQ(app.GetEstadoJoystick(nullptr), nullptr);

    pad.conEstado = false;  // the joystick kind of device has no such record
    EXPECT_EQ(app.GetEstadoJoystick(&copia), nullptr);
    ServiciosGlobales::Publica<DispositivoInput>(nullptr);
}

TEST_F(GestorAplicacionTest, ElTerminalDeControlSeVeSoloConUnaMisionQueLoMuestra)
{
    Inicia(true);
    app.SetTerminalVisible(true);  // no mission: nothing to show it
    EXPECT_FALSE(app.IsTerminalVisible());
    ASSERT_TRUE(app.IniciaMision("M01", "M01", false, false, false));
    EXPECT_FALSE(app.IsTerminalVisible());
    app.SetTerminalVisible(true);
    EXPECT_TRUE(app.IsTerminalVisible());
    app.SetTerminalVisible(false);
    EXPECT_FALSE(app.IsTerminalVisible());
}

// Loading and saving follow the input-event manager's mode; with no manager there is no mode to
// follow, and nothing happens.
TEST_F(GestorAplicacionTest, SinGestorDeEntradaNiSeCargaNiSeGrabaUnaPartida)
{
    Inicia(true);
    ASSERT_TRUE(app.IniciaMision("M01", "M01", false, false, false));
    auto* mision = dynamic_cast<MisionFalsa*>(app.GetMision());
    ASSERT_NE(mision, nullptr);
    app.PideGrabarPartida("PARTIDA.SAV");
    app.Actualiza();
    EXPECT_TRUE(mision->grabadas.empty());
    app.PideCargarPartida("PARTIDA.SAV");
    app.Actualiza();
    EXPECT_TRUE(misiones.partidas.empty());
    EXPECT_EQ(app.GetMision(), mision);  // the running mission was not replaced
}

// ---------------------------------------------------------------------------------------------
// With the input-event manager: recording, playback, trace and the rolling demo
// ---------------------------------------------------------------------------------------------

class RatonFalso : public RatonAplicacion {
public:
    int32_t GetModo() override { return modo; }
    bool IsReproduccionRapida() override { return false; }
    int32_t& Contador25() override { return contador25; }
    bool IsTrazaActiva() override { return traza; }
    void EscribeTraza(const char* linea) override { trazas.push_back(linea); }
    int32_t GetFramesSinEntrada() override { return framesSinEntrada; }
    int32_t IniciaReproduccion(const char* fichero, const char* capturas, bool, bool,
                               CabeceraRolling& cabecera) override
    {
        reproducciones.push_back(std::string(fichero) + "|" + capturas);
        cabecera.carpetaMision = "M07";
        cabecera.ficheroMision = "M07";
        framesSinEntrada = 0;
        return 0;
    }
    void TerminaReproduccion() override { ++terminadas; }
    void IniciaGrabacion(const char*, const char*, const char*, int32_t, uint8_t, bool) override {}
    void TerminaGrabacion() override { ++terminadas; }
    void GuardaEstadoGrabacion(const char* copia, const char* estado, bool) override
    {
        guardados.push_back(std::string(copia) + "|" + estado);
    }
    int32_t ReanudaGrabacion(const char* copia, const char* estado, CabeceraRolling&) override
    {
        reanudadas.push_back(std::string(copia) + "|" + estado);
        return 1;  // refuses: nothing more happens
    }

    int32_t modo = VIVO, contador25 = 0, framesSinEntrada = 0, terminadas = 0;
    bool traza = false;
    std::vector<std::string> trazas, reproducciones, guardados, reanudadas;
};

class ParametrosFalsos : public ParametrosAplicacion {
public:
    int32_t GetEntero(const char* nombre, int32_t porDefecto) override
    {
        return std::string(nombre) == "TIMERLANZARROLLINGDEMO" ? 100 : porDefecto;
    }
};

class ConRatonTest : public GestorAplicacionTest {
protected:
    void SetUp() override
    {
        servicios.raton = &raton;
        servicios.parametros = &parametros;
        Inicia(true);
    }
    RatonFalso raton;
    ParametrosFalsos parametros;
};

TEST_F(ConRatonTest, CargarYGrabarSegunElModoDeEntrada)
{
    // Playback: the recording itself carries the load; nothing happens.
    raton.modo = RatonAplicacion::REPRODUCCION;
    app.PideCargarPartida("SLOT1.SAV");
    app.Actualiza();
    EXPECT_TRUE(raton.reanudadas.empty());
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);

    // Recording: the load becomes the rolling quick load, run at the next update.
    raton.modo = RatonAplicacion::GRABACION;
    app.PideCargarPartida("SLOT1.SAV");
    app.Actualiza();
    EXPECT_EQ(raton.reanudadas, std::vector<std::string>{"QLOAD.ROL|ROLSTAT.DAT"});
    app.Actualiza();
    EXPECT_EQ(raton.reanudadas.size(), 1u);  // the request is cleared

    // Recording a save with a mission running: saved as the rolling quick save.
    ASSERT_TRUE(app.IniciaMision("M01", "M01", false, false, false));
    app.PideGrabarPartida("SLOT1.SAV");
    app.Actualiza();
    app.Actualiza();
    EXPECT_EQ(raton.guardados, std::vector<std::string>{"QLOAD.ROL|ROLSTAT.DAT"});
}

TEST_F(ConRatonTest, EnVivoSeCargaYSeGrabaLaPartidaPedida)
{
    ASSERT_TRUE(app.IniciaMision("M01", "M01", false, false, false));
    auto* mision = dynamic_cast<MisionFalsa*>(app.GetMision());
    ASSERT_NE(mision, nullptr);
    app.PideGrabarPartida("PARTIDA.SAV");
    app.Actualiza();
    EXPECT_EQ(mision->grabadas, std::vector<std::string>{"PARTIDA.SAV"});
    app.PideCargarPartida("PARTIDA.SAV");
    app.Actualiza();
    EXPECT_EQ(misiones.partidas, std::vector<std::string>{"PARTIDA.SAV"});
}

// A campaign that only notes the slots it is told to describe.
class CampanaRanuras : public CampanaSesion {
public:
    ProgresoPerfil* BuscaProgreso(int32_t) override { return nullptr; }
    void MarcaMision(int32_t, const char*, const char*) override {}
    void GrabaResultados(int32_t, const char*, const char*, const int32_t[9], const char*, const char*) override {}
    int32_t SetDatosSlot(int32_t perfil, int32_t slot, const char* descripcion, const char*, const char*) override
    {
        ranuras.push_back(std::to_string(perfil) + " " + std::to_string(slot) + " " + descripcion);
        return 0;
    }
    void SetDificultadActual(int32_t) override {}
    bool HayListaMisiones() override { return false; }
    int32_t BuscaMision(const char*, const char*) override { return -1; }
    int32_t GetIndiceSiguiente(int32_t) override { return -1; }
    int32_t GetIndiceSiguientePrincipal(int32_t) override { return -1; }
    bool GetMision(int32_t, const char*&, const char*&) override { return false; }
    bool IsMisionActualCompletada() override { return false; }
    void EmpiezaPantallaCarga(int32_t) override {}
    void TerminaPantallaCarga() override {}

    std::vector<std::string> ranuras;
};

// A slot is described with the profiles only once the application has saved its game: a save that
// fails leaves the slot as it was.
TEST_F(ConRatonTest, UnaRanuraSoloSeDescribeSiSuPartidaSeGrabo)
{
    ASSERT_TRUE(app.IniciaMision("M01", "M01", false, false, false));
    auto* mision = dynamic_cast<MisionFalsa*>(app.GetMision());
    ASSERT_NE(mision, nullptr);
    SesionJugador sesion;
    sesion.Inicializa();
    CampanaRanuras campana;
    sesion.PonCampana(&campana);
    sesion.SetPerfil(3);
    SesionJugador* anterior = g_SesionJugador;
    g_SesionJugador = &sesion;
    char nombre[SesionJugador::kTamNombreFichero];
    sesion.GetNombrePartidaSlot(2, nombre, sizeof nombre);

    mision->fallaGrabacion = true;
    sesion.GrabaPartidaSlot(2, "Puente", "01/02/03", "10:20:30");
    app.PideGrabarPartida(nombre);
    app.Actualiza();
    EXPECT_EQ(mision->grabadas, std::vector<std::string>{nombre});
    EXPECT_TRUE(campana.ranuras.empty());

    mision->fallaGrabacion = false;
    sesion.GrabaPartidaSlot(2, "Puente", "01/02/03", "10:20:30");
    app.PideGrabarPartida(nombre);
    app.Actualiza();
    EXPECT_EQ(campana.ranuras, std::vector<std::string>{"3 2 Puente"});
    g_SesionJugador = anterior;
}

TEST_F(ConRatonTest, LaTrazaEscribeCadaEventoAunqueNoLlegueAUnaPantalla)
{
    raton.traza = true;
    EventoInput movido{EVT_RATON_MOVIDO, 10, 20, 0, 0, 0};
    EventoInput repetida = Tecla('A');
    repetida.param2 = 0x101;  // only the low byte tells a repeat
    EventoInput sinRepetir = Tecla('A');
    sinRepetir.param2 = 0x100;
    app.SetEntradaActiva(false);
    app.ProcesaEvento(movido);
    app.ProcesaEvento(repetida);
    app.ProcesaEvento(sinRepetir);
    EXPECT_EQ(raton.trazas,
              (std::vector<std::string>{"Mouse 513 (10 20)\r\n", "KeyBoard (65 REP)\r\n", "KeyBoard (65 )\r\n"}));
    EXPECT_TRUE(registro.empty());
    EXPECT_TRUE(app.GetCursor().IsRatonEnVentana());
    EXPECT_EQ(app.GetCursor().GetRatonX(), 10);
    EXPECT_EQ(app.GetCursor().GetRatonY(), 20);
    EXPECT_TRUE(app.GetCursor().GetEstado() & CursorAplicacion::MOSTRADO);
    app.SaleRaton();
    EXPECT_FALSE(app.GetCursor().GetEstado() & CursorAplicacion::MOSTRADO);
}

TEST_F(ConRatonTest, TrasUnRatoSinEntradaSeReproduceElSiguienteRollingDeLaLista)
{
    opciones.lista = {{"DEMO1.ROL", 0, 1}, {"DEMO2.ROL", 1, 0}};
    raton.framesSinEntrada = 99;
    app.Actualiza();
    EXPECT_TRUE(raton.reproducciones.empty());
    raton.framesSinEntrada = 100;
    app.Actualiza();
    EXPECT_EQ(raton.reproducciones, std::vector<std::string>{"DEMO1.ROL|OUTPUT\\CAPTURAS\\"});
    EXPECT_EQ(misiones.cargadas, std::vector<std::string>{"M07"});  // the recording's mission
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
    EXPECT_TRUE(app.GetCursor().IsVisible());

    app.CierraPartida();
    raton.framesSinEntrada = 100;
    app.Actualiza();
    EXPECT_EQ(raton.reproducciones.back(), "DEMO2.ROL|OUTPUT\\CAPTURAS\\");
    EXPECT_FALSE(app.GetCursor().IsVisible());  // DEMO2 hides the cursor
    raton.framesSinEntrada = 100;
    app.Actualiza();
    EXPECT_EQ(raton.reproducciones.back(), "DEMO1.ROL|OUTPUT\\CAPTURAS\\");  // the list starts over
}

// A scored end ends a recording, whose input stops there; a playback goes on with the end
// windows, and ends when its recording runs out.
TEST_F(ConRatonTest, UnaPuntuacionDeFinTerminaLaGrabacionPeroNoLaReproduccion)
{
    struct Caso {
        int32_t modo;
        int32_t terminadas;
    };
    for (const Caso& caso : {Caso{RatonAplicacion::GRABACION, 1}, Caso{RatonAplicacion::REPRODUCCION, 0},
                             Caso{RatonAplicacion::VIVO, 0}}) {
        SCOPED_TRACE(caso.modo);
        raton.modo = caso.modo;
        raton.terminadas = 0;
        const int32_t valores[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        app.PideComandoGeneral(3, "fin", valores);
        app.Actualiza();
        EXPECT_EQ(raton.terminadas, caso.terminadas);
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_FIN_MISION);
    }
}

}  // namespace
