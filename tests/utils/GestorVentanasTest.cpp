#include <gtest/gtest.h>

#include "AyudasVentanas.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/Configuracion.h"
#include "utils/GestorVentanas.h"

namespace {

// A manager over a 200 x 200 root with two overlapping children and a third apart.
class GestorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        gestor.Crea();
        raiz = NuevaVentana(0, "raiz", {0, 0, 200, 200}, &diario);
        abajo = NuevaVentana(1, "abajo", {0, 0, 100, 100}, &diario);
        arriba = NuevaVentana(2, "arriba", {50, 50, 100, 100}, &diario);
        aparte = NuevaVentana(3, "aparte", {150, 0, 50, 40}, &diario);
        raiz->AnadeHijo(arriba);
        raiz->AnadeHijo(abajo);
        raiz->AnadeHijo(aparte);
        gestor.SetVentanaRaiz(raiz);
    }

    void Mueve(int32_t x, int32_t y)
    {
        servicios.ratonX = x;
        servicios.ratonY = y;
        gestor.ProcesaRaton(4, Raton(EVT_RATON_MOVIDO, x, y));
    }

    ServiciosPrueba servicios;
    std::vector<std::string> diario;
    GestorVentanas gestor;
    VentanaEspia *raiz, *abajo, *arriba, *aparte;
};

TEST_F(GestorFixture, ElRatonVaALaVentanaMasAltaBajoElPuntero)
{
    Mueve(10, 10);
    diario.clear();
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, 60, 60));
    std::vector<std::string> esperado{"raiz: raton 514", "abajo: sale", "arriba: entra", "arriba: raton 514"};
    EXPECT_EQ(diario, esperado);
    EXPECT_EQ(raiz->GetHijoRaton(), arriba);

    // Outside the root and without capture, events are dropped.
    diario.clear();
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, 300, 60));
    EXPECT_TRUE(diario.empty());
}

TEST_F(GestorFixture, LaCapturaRecibeTodoHastaQueSeLibera)
{
    gestor.CapturaRaton(abajo);
    EXPECT_EQ(servicios.capturasSistema, 1);
    diario.clear();
    gestor.ProcesaRaton(4, Raton(EVT_RATON_MOVIDO, 500, -20));
    EXPECT_EQ(diario, std::vector<std::string>{"abajo: raton 513"});

    // Another window takes it: the first is told, the system capture is not taken again.
    diario.clear();
    gestor.CapturaRaton(arriba);
    EXPECT_EQ(diario, std::vector<std::string>{"abajo: pierde captura"});
    EXPECT_EQ(servicios.capturasSistema, 1);

    gestor.LiberaRaton(abajo);  // not the holder: nothing
    EXPECT_EQ(gestor.GetCaptura(), arriba);
    gestor.LiberaRaton(arriba);
    EXPECT_EQ(gestor.GetCaptura(), nullptr);
    EXPECT_EQ(servicios.liberacionesSistema, 1);
    EXPECT_FALSE(servicios.capturado);
}

TEST_F(GestorFixture, LaSeleccionDeTecladoEsperaAlPrimerMovimiento)
{
    raiz->SetHijoActivo(aparte);
    EXPECT_FALSE(servicios.cursorVisible);
    EXPECT_TRUE(aparte->IsActivada());

    // No move seen since Crea: the click is not routed; the first move itself is swallowed.
    diario.clear();
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, 10, 10));
    gestor.ProcesaRaton(4, Raton(EVT_RATON_MOVIDO, 10, 10));
    EXPECT_EQ(diario, (std::vector<std::string>{"raiz: raton 514", "raiz: raton 513"}));
    EXPECT_EQ(raiz->GetHijoActivo(), aparte);
    EXPECT_TRUE(gestor.IsMovido());

    // The next event drops the selection and is routed normally.
    diario.clear();
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, 10, 10));
    EXPECT_EQ(raiz->GetHijoActivo(), nullptr);
    EXPECT_FALSE(aparte->IsActivada());
    EXPECT_TRUE(servicios.cursorVisible);
    EXPECT_EQ(diario.back(), "abajo: raton 514");
}

TEST_F(GestorFixture, TeclasAtajosYFoco)
{
    aparte->SetTeclaRapida('S');
    struct Caso {
        EventoInput evento;
        bool atajo;
    } casos[] = {
        {Tecla(EVT_TECLA_PULSADA, 'S', MOD_ALT), true},
        {Tecla(EVT_TECLA_PULSADA, 'S', MOD_ALT | MOD_SHIFT), false},
        {Tecla(EVT_TECLA_PULSADA, 'S', MOD_ALT, 1), false},
        {Tecla(EVT_TECLA_SOLTADA, 'S', MOD_ALT), false},
    };
    for (const Caso& caso : casos) {
        diario.clear();
        const bool tratado = gestor.ProcesaTecla(4, caso.evento);
        EXPECT_EQ(tratado, caso.atajo);
        EXPECT_EQ(diario, std::vector<std::string>{caso.atajo ? "aparte: atajo" : "raiz: tecla 83"});
    }

    // With a focus window every key goes to it alone, handled or not.
    gestor.SetFoco(abajo);
    diario.clear();
    EXPECT_TRUE(gestor.ProcesaTecla(4, Tecla(EVT_TECLA_PULSADA, 'S', MOD_ALT)));
    EXPECT_EQ(diario, std::vector<std::string>{"abajo: tecla 83"});
    diario.clear();
    gestor.SetFoco(arriba);
    EXPECT_EQ(diario, std::vector<std::string>{"abajo: pierde foco"});
}

TEST_F(GestorFixture, LaAyudaSeBuscaEnElFotogramaVeinteYDuraAlMenosCinco)
{
    Configuracion opciones;
    opciones.PonDefectos();
    Configuracion* anteriores = g_Configuracion;
    g_Configuracion = &opciones;
    arriba->ayuda = "Arriba";
    Mueve(120, 120);
    for (int i = 1; i < 20; ++i) gestor.Actualiza();
    EXPECT_EQ(arriba->consultasAyuda, 0);
    gestor.Actualiza();
    EXPECT_EQ(arriba->consultasAyuda, 1);
    ASSERT_NE(gestor.GetTextoAyuda(), nullptr);
    EXPECT_STREQ(gestor.GetTextoAyuda(), "Arriba");
    EXPECT_EQ(gestor.GetPropietarioAyuda(), arriba);
    for (int i = 0; i < 30; ++i) gestor.Actualiza();
    EXPECT_EQ(arriba->consultasAyuda, 1);  // once per still period

    // A move within the five-frame minimum keeps it; one after removes it.
    Mueve(120, 120);
    EXPECT_STREQ(gestor.GetTextoAyuda(), nullptr);
    for (int i = 0; i < 20; ++i) gestor.Actualiza();
    ASSERT_NE(gestor.GetTextoAyuda(), nullptr);
    for (int i = 0; i < 4; ++i) gestor.Actualiza();
    Mueve(121, 120);
    EXPECT_NE(gestor.GetTextoAyuda(), nullptr);
    gestor.Actualiza();
    Mueve(122, 120);
    EXPECT_EQ(gestor.GetTextoAyuda(), nullptr);

    // Only the owner (or anyone, without an owner argument) removes it.
    gestor.SetTextoAyuda("de arriba", arriba);
    gestor.SetTextoAyuda(nullptr, abajo);
    EXPECT_NE(gestor.GetTextoAyuda(), nullptr);
    gestor.SetTextoAyuda(nullptr, nullptr);
    EXPECT_EQ(gestor.GetTextoAyuda(), nullptr);
    g_Configuracion = anteriores;
}

TEST_F(GestorFixture, SinTextoNoSeVuelveABuscarHastaMoverElRaton)
{
    Mueve(10, 10);
    for (int i = 0; i < 60; ++i) gestor.Actualiza();
    EXPECT_EQ(abajo->consultasAyuda, 1);
    EXPECT_EQ(gestor.GetTextoAyuda(), nullptr);
}

TEST_F(GestorFixture, RefrescarElRatonSigueAVentanasQueAparecenBajoEl)
{
    Mueve(170, 10);
    diario.clear();
    gestor.Actualiza();
    EXPECT_EQ(diario, std::vector<std::string>{"aparte: encima"});
    // The window moves away from under the still mouse.
    aparte->SetRect({150, 100, 50, 40});
    diario.clear();
    gestor.Actualiza();
    EXPECT_EQ(diario, std::vector<std::string>{"aparte: sale"});
    EXPECT_EQ(raiz->GetHijoRaton(), nullptr);
}

class ManejadorPrueba : public ManejadorRaton {
public:
    void ProcesaRaton(int32_t, V_Ventana* raiz, const EventoInput& evento) override
    {
        recibidos.push_back(evento.tipo);
        ultimaRaiz = raiz;
    }
    bool IsAyudaInmediata() override { return inmediata; }
    std::vector<int32_t> recibidos;
    V_Ventana* ultimaRaiz = nullptr;
    bool inmediata = true;
};

TEST_F(GestorFixture, ElManejadorTomaTodoElRatonYPideAyudaAlMomento)
{
    ManejadorPrueba manejador;
    gestor.SetManejadorRaton(&manejador);
    arriba->ayuda = "ya";
    servicios.ratonX = servicios.ratonY = 120;
    diario.clear();
    gestor.ProcesaRaton(1, Raton(EVT_IZQUIERDO_PULSADO, 120, 120));
    EXPECT_TRUE(diario.empty());
    EXPECT_EQ(manejador.recibidos, std::vector<int32_t>{EVT_IZQUIERDO_PULSADO});
    EXPECT_EQ(manejador.ultimaRaiz, raiz);
    gestor.Actualiza();
    EXPECT_EQ(arriba->consultasAyuda, 1);
    gestor.SetManejadorRaton(nullptr);
    gestor.ProcesaRaton(1, Raton(EVT_IZQUIERDO_PULSADO, 120, 120));
    EXPECT_EQ(diario.back(), "arriba: raton 514");
}

// A window that is also the mouse handler of its manager.
class VentanaManejadora : public VentanaEspia, public ManejadorRaton {
public:
    using VentanaEspia::ProcesaRaton;
    void ProcesaRaton(int32_t, V_Ventana*, const EventoInput&) override {}
    bool IsAyudaInmediata() override { return false; }
};

TEST_F(GestorFixture, QuitarUnaVentanaBorraTodasLasReferenciasAElla)
{
    auto* hijo = NuevaVentana(0, "hijo", {0, 0, 10, 10}, &diario);
    auto* manejadora = NuevaVentana<VentanaManejadora>(1, "manejadora", {0, 0, 10, 10});
    abajo->AnadeHijo(hijo);
    abajo->AnadeHijo(manejadora);
    raiz->SetHijoActivo(abajo);
    gestor.SetFoco(hijo);
    gestor.CapturaRaton(abajo);
    gestor.SetTextoAyuda("ayuda", hijo);
    gestor.SetManejadorRaton(manejadora);

    raiz->QuitaHijo(abajo);
    EXPECT_EQ(raiz->GetHijoActivo(), nullptr);
    EXPECT_FALSE(abajo->IsActivada());
    EXPECT_EQ(gestor.GetFoco(), nullptr);
    EXPECT_EQ(gestor.GetCaptura(), nullptr);
    EXPECT_FALSE(servicios.capturado);
    EXPECT_EQ(gestor.GetPropietarioAyuda(), nullptr);
    EXPECT_EQ(gestor.GetManejadorRaton(), nullptr);
    EXPECT_EQ(abajo->GetGestor(), nullptr);
    EXPECT_EQ(hijo->GetGestor(), nullptr);
    delete abajo;

    // Routing and keys go on without touching the deleted windows.
    gestor.ProcesaRaton(4, Raton(EVT_IZQUIERDO_PULSADO, 10, 10));
    EXPECT_FALSE(gestor.ProcesaTecla(4, Tecla(EVT_TECLA_PULSADA, 'X')));
    gestor.Actualiza();
}

TEST_F(GestorFixture, LiberaBorraElArbolYSueltaLaCaptura)
{
    int destruidas = 0;
    abajo->destruidas = &destruidas;
    arriba->destruidas = &destruidas;
    gestor.CapturaRaton(arriba);
    gestor.SetFoco(abajo);
    gestor.Libera();
    EXPECT_EQ(destruidas, 2);
    EXPECT_EQ(gestor.GetRaiz(), nullptr);
    EXPECT_EQ(gestor.GetCaptura(), nullptr);
    EXPECT_EQ(gestor.GetFoco(), nullptr);
    EXPECT_FALSE(servicios.capturado);
}

}  // namespace

namespace {

TEST_F(GestorFixture, LaAyudaSeColocaDentroDelLienzo)
{
    Configuracion opciones;
    opciones.PonDefectos();
    opciones.tooltip = true;
    Configuracion* anteriores = g_Configuracion;
    g_Configuracion = &opciones;
    FuenteFija fuente;
    servicios.fuente = &fuente;
    GESuperficieMemoria superficie;
    superficie.CreaOffscreen(200, 200, 16, 0xF800, 0x07E0, 0x001F);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);

    struct Caso {
        int32_t x, y;
        int32_t textoX, textoY;
    } casos[] = {
        {10, 10, 10, 76},  // 66 below the pointer
        {10, 150, 10, 138},  // would leave the bottom: 12 above
        {150, 10, 200 - 4 - 10 * 8, 76},  // would leave the right side: pushed left
    };
    for (const Caso& caso : casos) {
        servicios.ratonX = caso.x;
        servicios.ratonY = caso.y;
        gestor.SetTextoAyuda("0123456789", raiz);
        fuente.pintados.clear();
        gestor.Pinta(lienzo);
        ASSERT_EQ(fuente.pintados.size(), 1u);
        EXPECT_EQ(fuente.pintados[0].x, caso.textoX) << caso.x << "," << caso.y;
        EXPECT_EQ(fuente.pintados[0].y, caso.textoY) << caso.x << "," << caso.y;
        EXPECT_EQ(fuente.pintados[0].color, 0xFFFF);
    }
    // Not drawn during playback, nor on screens 10 and 11.
    servicios.reproduciendo = true;
    fuente.pintados.clear();
    gestor.Pinta(lienzo);
    servicios.reproduciendo = false;
    servicios.tipoPantalla = 10;
    gestor.Pinta(lienzo);
    EXPECT_TRUE(fuente.pintados.empty());
    g_Configuracion = anteriores;
}

}  // namespace

namespace {

TEST(GestorVentanas, UnaRaizSustituidaQuedaSueltaDelGestor)
{
    ServiciosPrueba servicios;
    auto* vieja = NuevaVentana(0, "vieja", {0, 0, 10, 10});
    auto* hija = NuevaVentana(0, "hija", {0, 0, 10, 10});
    vieja->AnadeHijo(hija);
    {
        GestorVentanas gestor;
        gestor.Crea();
        gestor.SetVentanaRaiz(vieja);
        gestor.SetFoco(hija);
        gestor.CapturaRaton(hija);
        gestor.SetVentanaRaiz(NuevaVentana(0, "nueva", {0, 0, 10, 10}));
        EXPECT_EQ(gestor.GetFoco(), nullptr);
        EXPECT_EQ(gestor.GetCaptura(), nullptr);
        EXPECT_EQ(hija->GetGestor(), nullptr);
    }
    delete vieja;  // after its manager is gone: nothing reaches the manager
}

}  // namespace
