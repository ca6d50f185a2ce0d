// What the running mission's key commands ask of the program: the commands of a command event
// read from the key mapping, the menu, pause and help screens queued as the application's pending
// request, and the viewers' cursor, 0 while no mission runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main/Aplicacion/EntornoVisoresPrograma.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/MisionPrograma.h"
#include "Main/GestorRatonPrueba.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Input/TablaComandosJuego.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

class AtajosMisionPrograma : public EntradaPrueba {
protected:
    GestorAplicacion app;
    AplicacionMisionPrograma aplicacion{app};
    MapeadorInput mapeador;
};

TEST_F(AtajosMisionPrograma, LosComandosDeUnEventoSonLosDelMapeado)
{
    Escribe("DATA/INTERFAZ/MAPEADOINPUT.MSB", "[ .RANGOS_JOYSTICK ( -32768 0 32767 ) .MAPEADO_JVKEYS ( "
                                              "( QUICK_SAVE ( KEY_F5 ) ) ( PAUSA ( KEY_F5 ) ) ) ]");
    ASSERT_EQ(mapeador.Inicializa(), 0);
    EXPECT_TRUE(aplicacion.GetComandosEvento(0).empty()) << "no key mapping";
    ServiciosGlobales::Publica<MapeadorInput>(&mapeador);
    EventoInput tecla, comando;
    tecla.tipo = EVT_TECLA_PULSADA;
    tecla.param1 = 0x74;  // F5
    ASSERT_TRUE(mapeador.TraduceEvento(tecla, comando));
    EXPECT_EQ(aplicacion.GetComandosEvento(comando.param1),
              (std::vector<int32_t>{BuscaIndiceNombre("QUICK_SAVE"), BuscaIndiceNombre("PAUSA")}));
    EXPECT_TRUE(aplicacion.GetComandosEvento(comando.param1 + 1).empty());
    ServiciosGlobales::Publica<MapeadorInput>(nullptr);
}

TEST_F(AtajosMisionPrograma, LasPantallasSePidenComoPeticionPendiente)
{
    EXPECT_FALSE(app.HayComandoPendiente());
    aplicacion.PideMenuJuego();
    EXPECT_TRUE(app.HayComandoPendiente());
    aplicacion.PideAyuda();
    EXPECT_TRUE(app.HayComandoPendiente());
    EXPECT_FALSE(aplicacion.IsReproduciendo()) << "no input manager";
    EntornoVisorPrograma entorno(app);
    EXPECT_EQ(entorno.GetCursor(), 0);
}

}  // namespace
