// The windows' answers to the faces that ask about them, as the game's installer hands them over:
// the angle of the window a watcher or a scenery dummy leans out of, the window a shooter aims
// from, the two sides of a window, whether a ladder or a hook may hang from it, and the window or
// door a dying character closes.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporVentana.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasDummy.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/AccesosMundo.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "base/AngulosBinarios.h"
#include "comun/JuegoInstalado.h"

namespace {

// Two sides of one window, bound and linked, and a character.
class CarasVentanas : public ::testing::Test {
protected:
    CarasVentanas()
    {
        for (ComporVentana* v : {&dentro, &fuera}) EXPECT_EQ(v->InicializaDefecto(), 0);
        dentro.SetDueno(&ventana);
        fuera.SetDueno(&clon);
        dentro.RecibeEvento(ComporVentana::EVENTO_ENLAZA, &clon);
        fuera.RecibeEvento(ComporVentana::EVENTO_ENLAZA, &ventana);
        dentro.datos.angulo = ANGULO_90;
        andable.flags = POLIGONO_TRANSITABLE;
    }
    prueba::JuegoInstalado juego;
    Bicho ventana, clon, soldado;
    ComporVentana dentro, fuera;
    PoligonoMapa andable;
};

TEST_F(CarasVentanas, TheWindowInUseGivesItsAngleToTheWatcherAndToTheDummy)
{
    EXPECT_EQ(GetServiciosVigilador().GetAnguloVentanaEnUso(&soldado), 0u);
    soldado.SetVentanaEnUso(&ventana, false);
    EXPECT_EQ(GetServiciosVigilador().GetAnguloVentanaEnUso(&soldado), ANGULO_90);
    Dummy dummy;
    dummy.dueno = &soldado;
    EXPECT_EQ(GetConsultasDummy().GetAnguloVentana(&dummy), ANGULO_90);
    dummy.dueno = nullptr;
    EXPECT_EQ(GetConsultasDummy().GetAnguloVentana(&dummy), 0u);
    soldado.QuitaVentanaEnUso();
}

// Aiming from the window of its logical state makes it the window in use; putting the weapon
// away lets it go. Aiming elsewhere takes none.
TEST_F(CarasVentanas, TheShooterHoldsTheWindowItAimsFromAndLetsItGo)
{
    EstadoLogico estado;
    ASSERT_EQ(estado.Inicializa(), 0);
    estado.SetBicho(&soldado);
    soldado.SetEstadoLogico(&estado);
    ServiciosDisparador& s = GetServiciosDisparador();
    s.RegistraVentana(&soldado);
    EXPECT_EQ(soldado.GetVentanaEnUso(), nullptr);
    estado.SetEstado(EL_VENTANA_ABAJO, &ventana);
    s.RegistraVentana(&soldado);
    EXPECT_EQ(soldado.GetVentanaEnUso(), &ventana);
    s.LiberaVentana(&soldado);
    EXPECT_EQ(soldado.GetVentanaEnUso(), nullptr);
    soldado.SetEstadoLogico(nullptr);
}

TEST_F(CarasVentanas, EachSideNamesTheOtherAndItself)
{
    ServiciosConsultasBicho& c = GetServiciosConsultasBicho();
    EXPECT_EQ(c.GetVentanaEnlazada(&ventana), &clon);
    EXPECT_EQ(c.GetVentanaPropia(&ventana), &ventana);
    EXPECT_EQ(c.GetVentanaEnlazada(&clon), &ventana);
    EXPECT_EQ(c.GetVentanaEnlazada(&soldado), nullptr);
    EXPECT_EQ(c.GetVentanaPropia(&soldado), nullptr);
    EXPECT_EQ(GetAnguloVentanaEnlazada(&clon), ventana.GetAngulo());
}

TEST_F(CarasVentanas, ALadderOrAHookAsksTheWindowsRecord)
{
    const ServiciosPuertaAcceso& s = g_ServiciosPuertaAcceso;
    ASSERT_NE(s.volumenActivo, nullptr);
    EXPECT_FALSE(s.volumenActivo(&ventana));
    dentro.datos.pieEscala = {0.0f, 0.0f, 0.0f, &andable};
    EXPECT_TRUE(s.volumenActivo(&ventana));
    EXPECT_FALSE(s.otroLadoActivo(&ventana));
    dentro.datos.conGancho = 1;
    dentro.datos.puntoGancho = {0.0f, 0.0f, 400.0f, &andable};
    EXPECT_TRUE(s.otroLadoActivo(&ventana));
    EXPECT_FALSE(s.otroLadoAlcanzable(&ventana));
    dentro.datos.puntoGancho.z = 100.0f;
    EXPECT_TRUE(s.otroLadoAlcanzable(&ventana));
    // Not a window: nothing hangs from it.
    EXPECT_FALSE(s.volumenActivo(&soldado));
    EXPECT_FALSE(s.otroLadoActivo(&soldado));
}

TEST_F(CarasVentanas, TheWindowADyingCharacterHandledClosesOnBothSides)
{
    dentro.datos.Abre();
    ASSERT_TRUE(fuera.datos.IsAbierta());
    GetServiciosPersonajes().CierraPuerta(&clon);
    EXPECT_EQ(dentro.datos.abierta, 0);
    EXPECT_EQ(fuera.datos.abierta, 0);
    GetServiciosPersonajes().CierraPuerta(&soldado);  // neither window nor door: nothing
}

}  // namespace
