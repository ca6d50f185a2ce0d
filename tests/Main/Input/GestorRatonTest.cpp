#include "Main/GestorRatonPrueba.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

using Pulsacion = void (GestorRaton::*)(int32_t, int32_t);

struct CasoDobleClic {
    const char* nombre;
    int32_t dx, dy;
    int64_t ms;
    bool doble;
};

class GestorRatonTest : public EntradaPrueba {
protected:
    std::vector<int32_t> Tipos() const
    {
        std::vector<int32_t> tipos;
        for (const auto& e : app.eventos) tipos.push_back(e.evento.tipo);
        return tipos;
    }
};

TEST_F(GestorRatonTest, DoubleClickNeedsCloseTimeAndPlace)
{
    const CasoDobleClic casos[] = {
        {"five pixels both ways", 5, 5, 100, true},    {"five pixels back", -5, -5, 100, true},
        {"six pixels across", 6, 0, 100, false},       {"six pixels down", 0, -6, 100, false},
        {"at the limit of the time", 0, 0, 500, true}, {"just too late", 0, 0, 501, false},
    };
    for (const CasoDobleClic& c : casos) {
        SCOPED_TRACE(c.nombre);
        GestorRaton gestor;
        gestor.Inicializa();
        ServiciosGlobales::Publica<GestorRaton>(&gestor);
        app.eventos.clear();
        Milisegundos(10000);
        gestor.PulsaIzquierdo(100, 100);
        Milisegundos(c.ms);
        gestor.PulsaIzquierdo(100 + c.dx, 100 + c.dy);
        cola.Procesa(nullptr);
        ASSERT_EQ(app.eventos.size(), 2u);
        EXPECT_EQ(app.eventos[0].evento.tipo, EVT_IZQUIERDO_PULSADO);
        EXPECT_EQ(app.eventos[1].evento.tipo, c.doble ? EVT_IZQUIERDO_DOBLE : EVT_IZQUIERDO_PULSADO);
    }
}

TEST_F(GestorRatonTest, EachButtonKeepsItsOwnPressAndTheFirstPressIsNeverDouble)
{
    raton.PulsaDerecho(0, 0);  // the clock stands at 0, as does every stored press
    raton.PulsaCentral(0, 0);
    raton.PulsaIzquierdo(0, 0);
    raton.PulsaDerecho(1, 1);
    raton.DobleCentral(3, 3);  // the system's own double click does not move the stored press
    raton.PulsaCentral(2, 2);
    cola.Procesa(nullptr);
    EXPECT_EQ(Tipos(), (std::vector<int32_t>{EVT_DERECHO_PULSADO, EVT_CENTRAL_PULSADO, EVT_IZQUIERDO_PULSADO,
                                             EVT_DERECHO_DOBLE, EVT_CENTRAL_DOBLE, EVT_CENTRAL_DOBLE}));
}

TEST_F(GestorRatonTest, WheelKeepsWholeNotchesTowardZero)
{
    const std::pair<int32_t, int32_t> casos[] = {{119, 0},     {-119, 0},     {120, 120}, {240, 240},
                                                 {-130, -120}, {0xFF88, -120}};  // the signed high word of the message
    for (const auto& [delta, esperado] : casos) raton.RuedaRaton(10, 20, delta, 120);
    cola.Procesa(nullptr);
    ASSERT_EQ(app.eventos.size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(app.eventos[i].evento.tipo, EVT_RUEDA);
        EXPECT_EQ(app.eventos[i].evento.param3, casos[i].second) << "delta " << casos[i].first;
        EXPECT_EQ(app.eventos[i].evento.param1, 10);
        EXPECT_EQ(app.eventos[i].evento.param2, 20);
    }
}

TEST_F(GestorRatonTest, PositionsAreSigned16BitAndModifiersAreSampled)
{
    plataforma::headless::PonTecla(plataforma::vk::SHIFT, true);
    plataforma::headless::PonTecla(plataforma::vk::MENU, true);
    raton.MueveRaton(0xFFFF, 0x10005);
    raton.TeclaPulsada('A', 1);
    plataforma::headless::PonTecla(plataforma::vk::SHIFT, false);
    plataforma::headless::PonTecla(plataforma::vk::MENU, false);
    cola.Procesa(nullptr);
    ASSERT_EQ(app.eventos.size(), 2u);
    EXPECT_EQ(app.eventos[0].evento.param1, -1);
    EXPECT_EQ(app.eventos[0].evento.param2, 5);
    EXPECT_EQ(app.eventos[0].evento.modificadores, MOD_SHIFT | MOD_ALT);
    EXPECT_EQ(app.eventos[1].evento.param2, 1);
}

TEST_F(GestorRatonTest, ActivePointerDropsMovesAndPlacesButtons)
{
    puntero.Activa(300, 200);
    puntero.SetPosicionReferencia(50, 60);
    raton.MueveRaton(1, 1);  // unconfined: no move at all
    raton.PulsaIzquierdo(1, 1);
    puntero.SetRectangulo(0, 0, 100, 80);
    plataforma::headless::MueveRatonRelativo(500, -10, 0);
    raton.MueveRaton(1, 1);  // confined: the virtual cursor, kept inside
    raton.RuedaRaton(1, 1, 120, 120);
    cola.Procesa(nullptr);
    ASSERT_EQ(app.eventos.size(), 3u);
    EXPECT_EQ(app.eventos[0].evento.tipo, EVT_IZQUIERDO_PULSADO);
    EXPECT_EQ(app.eventos[0].evento.param1, 50);
    EXPECT_EQ(app.eventos[0].evento.param2, 60);
    EXPECT_EQ(app.eventos[1].evento.tipo, EVT_RATON_MOVIDO);
    EXPECT_EQ(app.eventos[1].evento.param1, 99);
    EXPECT_EQ(app.eventos[1].evento.param2, 30);
    EXPECT_EQ(app.eventos[2].evento.param1, 99);
}

TEST_F(GestorRatonTest, IdleFramesCountOnlyLiveInputThatIsNotADeviceKey)
{
    Frames(3);
    EXPECT_EQ(raton.GetFramesSinEntrada(), 3);
    raton.PulsaTeclaDispositivo(0x10000);
    Frame();
    EXPECT_EQ(raton.GetFramesSinEntrada(), 4);
    raton.Caracter('x', 0);
    EXPECT_EQ(raton.GetFramesSinEntrada(), 0);
    Frame();
    EXPECT_EQ(raton.GetFramesSinEntrada(), 1);
    ASSERT_EQ(app.eventos.size(), 2u);
    EXPECT_EQ(app.eventos[0].evento.tipo, EVT_DISPOSITIVO_PULSADA);
    EXPECT_EQ(app.eventos[0].evento.modificadores, 0);
}

TEST_F(GestorRatonTest, QueueDropsEventsWhileInputIsDisabledAndDefersEventsAddedDuringDispatch)
{
    app.entradaActiva = false;
    raton.TeclaPulsada('A', 0);
    raton.SaleRaton();
    EXPECT_EQ(cola.GetNumPendientes(), 0u);
    app.entradaActiva = true;

    // A receiver that posts an event while the frame is dispatched.
    struct Reenvio : AplicacionFalsa {
        uint8_t ProcesaEvento(const EventoInput& e) override
        {
            if (e.param1 == 'A') g_GestorRaton->TeclaPulsada('B', 0);
            return AplicacionFalsa::ProcesaEvento(e);
        }
    } reenvio;
    ServiciosGlobales::Publica<ServiciosEntrada>(&reenvio);
    raton.TeclaPulsada('A', 0);
    raton.PierdeCaptura();
    cola.Procesa(nullptr);
    ASSERT_EQ(reenvio.eventos.size(), 1u);
    EXPECT_EQ(reenvio.otros, std::vector<std::string>{"CHAN@0"});
    raton.TeclaPulsada('C', 0);
    cola.Procesa(nullptr);
    ASSERT_EQ(reenvio.eventos.size(), 3u);
    EXPECT_EQ(reenvio.eventos[1].evento.param1, 'B');
    EXPECT_EQ(reenvio.eventos[2].evento.param1, 'C');
    ServiciosGlobales::Publica<ServiciosEntrada>(&app);
}

TEST_F(GestorRatonTest, SampledKeysAndButtonsFollowTheSystemState)
{
    plataforma::headless::PonTecla(plataforma::vk::UP, true);
    plataforma::headless::PonTecla(0x09, true);
    plataforma::headless::PonTecla(plataforma::vk::RBUTTON, true);
    Frame();
    EXPECT_EQ(raton.GetTeclas().GetBits(), (1u << 1) | (1u << 18));
    EXPECT_EQ(raton.GetBotones().GetBits(), GestorRaton::BIT_DERECHO);
    plataforma::headless::PonTecla(plataforma::vk::UP, false);
    plataforma::headless::PonTecla(0x09, false);
    plataforma::headless::PonTecla(plataforma::vk::RBUTTON, false);
    Frame();
    EXPECT_EQ(raton.GetTeclas().GetBits(), 0u);
}

}  // namespace
