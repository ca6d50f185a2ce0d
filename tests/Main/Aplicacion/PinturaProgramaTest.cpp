// The application's own drawing on the main window's back buffer: the black frame of a turn
// without a screen, and the status text, counted down.
#include <gtest/gtest.h>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/MensajeEstado.h"
#include "Main/Aplicacion/PinturaPrograma.h"
#include "Main/Aplicacion/VentanaAplicacionPrincipal.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "platform/Plataforma.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

class PinturaProgramaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        ASSERT_EQ(plataforma::Inicia(inicio), 0);
        ASSERT_EQ(ventana.Crea("", 1, ModoVideo{640, 480, 16, false}, nullptr), 0);
        fondo = &ventana.GetDispositivo().GetBackBuffer();
        lienzo.InicializaSuperficie(fondo);
        fondo->Borra(255, 255, 255);
    }
    void TearDown() override
    {
        delete g_MensajeEstado;
        ServiciosGlobales::Publica<MensajeEstado>(nullptr);
        ventana.Destruye();
        plataforma::Termina();
    }
    // Pixels of the given value inside and outside a band of rows.
    void Cuenta(uint16_t valor, int32_t desde, int32_t hasta, int32_t& dentro, int32_t& fuera)
    {
        dentro = fuera = 0;
        GEVistaSuperficie* v = nullptr;
        ASSERT_EQ(fondo->Bloquea(v), 0);
        for (int32_t y = 0; y < v->alto; ++y) {
            const auto* fila = reinterpret_cast<const uint16_t*>(v->pixeles + y * v->pitch);
            for (int32_t x = 0; x < v->ancho; ++x)
                if (fila[x] == valor) ++(y >= desde && y < hasta ? dentro : fuera);
        }
        fondo->Desbloquea(v);
    }

    VentanaPrincipal ventana;
    GESuperficie* fondo = nullptr;
    GELienzo lienzo;
    PinturaPrograma pintura;
};

TEST_F(PinturaProgramaTest, WithoutAScreenTheApplicationClearsTheWholeFrameToBlack)
{
    VentanaAplicacionPrincipal ventanaAplicacion;
    ServiciosAplicacion servicios;
    servicios.ventana = &ventanaAplicacion;
    servicios.pintura = &pintura;
    GestorAplicacion app;  // not initialised: no screen is current
    app.SetServicios(servicios);
    app.GetRitmo().limiteFrecuencia = false;
    app.Pinta(lienzo);
    int32_t negros = 0, otros = 0;
    Cuenta(0, 0, 480, negros, otros);
    EXPECT_EQ(negros, 640 * 480);
}

TEST_F(PinturaProgramaTest, TheStatusTextIsDrawnInWhiteWhileItLastsAndIsCountedDown)
{
    EXPECT_EQ(pintura.GetMensajeEstado(), nullptr);  // no status text at all
    pintura.CuentaMensajeEstado();

    ServiciosGlobales::Publica<MensajeEstado>(new MensajeEstado);
    g_MensajeEstado->Inicializa();
    g_MensajeEstado->Pon("DATA\\%s\\FX.GRL");
    ASSERT_STREQ(pintura.GetMensajeEstado(), "DATA\\%s\\FX.GRL");

    pintura.RellenaNegro(lienzo, 640, 480);
    pintura.PintaTexto(lienzo, 10, 440, pintura.GetMensajeEstado());
    int32_t blancosDentro = 0, blancosFuera = 0;
    Cuenta(0xFFFF, 440, 456, blancosDentro, blancosFuera);
    EXPECT_GT(blancosDentro, 20);
    EXPECT_EQ(blancosFuera, 0);

    for (int32_t i = 0; i < MensajeEstado::kActualizaciones; ++i) pintura.CuentaMensajeEstado();
    EXPECT_EQ(pintura.GetMensajeEstado(), nullptr);
}

TEST_F(PinturaProgramaTest, WithoutAnInputPlayerNothingIsDrawnForIt)
{
    pintura.PintaReproductor(lienzo);
    int32_t blancos = 0, otros = 0;
    Cuenta(0xFFFF, 0, 480, blancos, otros);
    EXPECT_EQ(blancos, 640 * 480);
}

}  // namespace
