#include <gtest/gtest.h>

#include "platform/Plataforma.h"

using namespace plataforma;

namespace {

class Headless : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Inicia(OpcionesInicio{.headless = true}), 0);
        headless::RespuestaMensajes(0);
        headless::DesconectaJoystick();
    }
    void TearDown() override
    {
        headless::RelojManual(false);
        headless::RespuestaMensajes(0);
        Termina();
    }
};

EventoPlataforma Tecla(TipoEvento tipo, int32_t tecla, bool repeticion = false, int32_t lado = 0)
{
    EventoPlataforma e;
    e.tipo = tipo;
    e.tecla = tecla;
    e.repeticion = repeticion;
    e.teclaLado = lado;
    return e;
}

}  // namespace

TEST_F(Headless, VentanaYFotograma)
{
    EXPECT_TRUE(IsHeadless());
    EXPECT_FALSE(ExisteVentana());
    ASSERT_EQ(CreaVentana("Brandolar 2", 640, 480, false), 0);
    EXPECT_EQ(CreaVentana("Brandolar 2", 640, 480, false), 3);  // only one main window
    EXPECT_TRUE(ExisteVentana());
    EXPECT_TRUE(VentanaTieneFoco());
    int w = 0, h = 0;
    TamanoCliente(w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    ASSERT_EQ(CambiaModoVentana(800, 600, true), 0);
    TamanoCliente(w, h);
    EXPECT_EQ(w, 800);

    // A picture with padding at the end of each row comes back packed.
    const uint16_t pixeles[2 * 4] = {1, 2, 3, 0xDEAD, 4, 5, 6, 0xBEEF};
    Presenta(pixeles, 3, 2, 8);
    int fw = 0, fh = 0;
    const auto& foto = headless::UltimoFotograma(fw, fh);
    EXPECT_EQ(fw, 3);
    EXPECT_EQ(fh, 2);
    EXPECT_EQ(foto, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
    Presenta(pixeles, 3, 2, 4);  // a pitch too small for the width is refused
    headless::UltimoFotograma(fw, fh);
    EXPECT_EQ(fw, 3);

    DestruyeVentana();
    EXPECT_FALSE(ExisteVentana());
}

TEST_F(Headless, EventosInyectadosEnOrdenYEstadoDeTeclas)
{
    ASSERT_EQ(CreaVentana("Brandolar 2", 640, 480, false), 0);
    headless::InyectaEvento(Tecla(TipoEvento::TeclaPulsada, 'A'));
    headless::InyectaEvento(Tecla(TipoEvento::TeclaPulsada, 'A', true));
    headless::InyectaEvento(Tecla(TipoEvento::TeclaSoltada, 'A', true));
    PostSalida();

    EventoPlataforma e;
    EXPECT_FALSE(TeclaAbajo('A'));  // the state follows the events the game has taken
    ASSERT_TRUE(SacaEvento(e));
    EXPECT_EQ(e.tipo, TipoEvento::TeclaPulsada);
    EXPECT_FALSE(e.repeticion);
    EXPECT_TRUE(TeclaAbajo('A'));
    ASSERT_TRUE(SacaEvento(e));
    EXPECT_TRUE(e.repeticion);
    ASSERT_TRUE(SacaEvento(e));
    EXPECT_EQ(e.tipo, TipoEvento::TeclaSoltada);
    EXPECT_FALSE(TeclaAbajo('A'));
    ASSERT_TRUE(SacaEvento(e));
    EXPECT_EQ(e.tipo, TipoEvento::Salida);
    EXPECT_FALSE(SacaEvento(e));
}

TEST_F(Headless, LadosDeShiftYTeclasConmutadas)
{
    EventoPlataforma e;
    headless::InyectaEvento(Tecla(TipoEvento::TeclaPulsada, vk::SHIFT, false, vk::LSHIFT));
    headless::InyectaEvento(Tecla(TipoEvento::TeclaPulsada, vk::SHIFT, false, vk::RSHIFT));
    headless::InyectaEvento(Tecla(TipoEvento::TeclaSoltada, vk::SHIFT, true, vk::LSHIFT));
    SacaEvento(e);
    SacaEvento(e);
    EXPECT_TRUE(TeclaAbajo(vk::LSHIFT));
    EXPECT_TRUE(TeclaAbajo(vk::RSHIFT));
    SacaEvento(e);
    EXPECT_FALSE(TeclaAbajo(vk::LSHIFT));
    EXPECT_TRUE(TeclaAbajo(vk::SHIFT));  // the right one is still held

    EXPECT_FALSE(TeclaActivada(vk::CAPITAL));
    headless::InyectaEvento(Tecla(TipoEvento::TeclaPulsada, vk::CAPITAL));
    headless::InyectaEvento(Tecla(TipoEvento::TeclaPulsada, vk::CAPITAL, true));  // a repeat does not toggle
    SacaEvento(e);
    SacaEvento(e);
    EXPECT_TRUE(TeclaActivada(vk::CAPITAL));

    headless::PonTecla(vk::CONTROL, true);
    EXPECT_TRUE(TeclaAbajo(vk::CONTROL));
    EventoPlataforma boton;
    boton.tipo = TipoEvento::BotonPulsado;
    boton.boton = 1;
    headless::InyectaEvento(boton);
    SacaEvento(e);
    EXPECT_TRUE(TeclaAbajo(vk::RBUTTON));

    // Losing the focus forgets every held key, and the headless window loses its focus too.
    ASSERT_EQ(CreaVentana("Brandolar 2", 640, 480, false), 0);
    EventoPlataforma desactiva;
    desactiva.tipo = TipoEvento::Activacion;
    desactiva.activa = false;
    headless::InyectaEvento(desactiva);
    SacaEvento(e);
    EXPECT_FALSE(TeclaAbajo(vk::CONTROL));
    EXPECT_FALSE(TeclaAbajo(vk::RBUTTON));
    EXPECT_FALSE(VentanaTieneFoco());
}

TEST_F(Headless, RelojConducido)
{
    headless::RelojManual(true);
    const int64_t c0 = Contador();
    const uint32_t m0 = Milisegundos();
    EXPECT_EQ(Contador(), c0);  // stopped
    headless::AvanzaReloj(1500);
    EXPECT_EQ(Contador() - c0, 1500 * FrecuenciaContador() / 1'000'000);
    // Whole milliseconds from here on: the frozen moment may lie anywhere inside a millisecond,
    // so only whole steps give an exact count of milliseconds from m0.
    headless::AvanzaReloj(250'000'500);
    EXPECT_EQ(Milisegundos() - m0, 250'002u);
    Duerme(40);  // a driven clock does not wait: it moves on
    EXPECT_EQ(Milisegundos() - m0, 250'042u);
    const int64_t antes = Contador();
    headless::AvanzaReloj(-5);  // never backwards
    EXPECT_EQ(Contador(), antes);
    headless::RelojManual(false);
    EXPECT_GE(Contador(), antes);  // running again from where it stood
}

TEST_F(Headless, CursorRatonRelativoYCaptura)
{
    ASSERT_EQ(CreaVentana("Brandolar 2", 640, 480, false), 0);
    headless::PonCursor(10, 20, true);
    int32_t x = 0, y = 0;
    EXPECT_TRUE(PosicionCursor(x, y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    headless::PonCursor(-5, 700, false);
    EXPECT_FALSE(PosicionCursor(x, y));
    EXPECT_EQ(x, -5);
    ColocaCursor(320, 240);
    PosicionCursor(x, y);
    EXPECT_EQ(x, 320);

    headless::MueveRatonRelativo(3, -4, 120);
    headless::MueveRatonRelativo(2, 1, 0);
    int32_t dx = 0, dy = 0, dz = 0;
    MovimientoRelativoRaton(dx, dy, dz);
    EXPECT_EQ(dx, 5);
    EXPECT_EQ(dy, -3);
    EXPECT_EQ(dz, 120);
    MovimientoRelativoRaton(dx, dy, dz);  // emptied by the read
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dz, 0);

    EXPECT_FALSE(TieneCapturaRaton());
    CapturaRaton();
    EXPECT_TRUE(TieneCapturaRaton());
    LiberaCapturaRaton();
    EXPECT_FALSE(TieneCapturaRaton());
}

TEST_F(Headless, JoystickSimuladoYPortapapeles)
{
    EstadoJoystick estado;
    EXPECT_FALSE(HayJoystick());
    EXPECT_FALSE(LeeJoystick(estado));
    EXPECT_EQ(estado.puntosVista[0], -1);  // a failed read leaves a centred, cleared state

    headless::ConectaJoystick(InfoJoystick{"Pad", 0x045E, 0x0028});
    EstadoJoystick puesto;
    puesto.ejes[0] = -32768;
    puesto.puntosVista[0] = 4500;
    puesto.botones[3] = 0x80;
    headless::PonEstadoJoystick(puesto);
    ASSERT_TRUE(LeeJoystick(estado));
    EXPECT_EQ(estado.ejes[0], -32768);
    EXPECT_EQ(estado.puntosVista[0], 4500);
    EXPECT_EQ(estado.botones[3], 0x80);
    InfoJoystick info;
    ASSERT_TRUE(DescribeJoystick(info));
    EXPECT_EQ(info.vendedor, 0x045E);
    EXPECT_EQ(info.producto, 0x0028);
    headless::DesconectaJoystick();  // unplugged
    EXPECT_FALSE(LeeJoystick(estado));

    EXPECT_TRUE(CopiaAlPortapapeles("Caf\xE9"));
    std::string texto;
    EXPECT_TRUE(PegaDelPortapapeles(texto));
    EXPECT_EQ(texto, "Caf\xE9");
}

TEST(SinIniciar, NadaSeRompe)
{
    EXPECT_NE(CreaVentana("Brandolar 2", 640, 480, false), 0);
    EXPECT_FALSE(ExisteVentana());
    Presenta(nullptr, 0, 0, 0);
    int32_t x, y;
    EXPECT_FALSE(PosicionCursor(x, y));
    EventoPlataforma e;
    EXPECT_FALSE(SacaEvento(e));
}
