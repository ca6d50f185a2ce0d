// The door record: the two sides of an opening open and close together, the selectable list
// follows them, a held door stays as it is until its hold is released, and the route search's
// counters are reset once both sides are shut.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

int32_t g_reinicios = 0;
void CuentaReinicio() { ++g_reinicios; }

// Two doors of one opening, each in the world's selectable list, with their records linked.
class DatosPuertaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        antes = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        PonReiniciaContadoresBuscador(CuentaReinicio);
        g_reinicios = 0;
        for (int32_t i = 0; i < 2; ++i) {
            puertas[i] = new Bicho;
            ASSERT_TRUE(mundo.AnadeBicho(puertas[i]));
            mundo.AplicaOperacionesListas();
            mundo.AnadeBichoListas(puertas[i], LISTA_SELE);
            datos[i].inutilizada = 0;
            datos[i].propio = puertas[i];
            puertas[i]->SetTipoCompor(TIPO_COMPOR_PUERTA, &datos[i]);
        }
        datos[0].otroLado.Enlaza(puertas[1]);
        datos[1].otroLado.Enlaza(puertas[0]);
        mundo.AplicaOperacionesListas();
    }
    void TearDown() override
    {
        datos[0].otroLado.Desenlaza();
        datos[1].otroLado.Desenlaza();
        PonReiniciaContadoresBuscador(nullptr);
        InstalacionJuego::PublicaMundo(antes);
    }
    bool Seleccionable(int32_t i)
    {
        mundo.AplicaOperacionesListas();
        return (puertas[i]->GetBitsListas() & LISTA_SELE) != 0;
    }

    Mundo mundo;
    Mundo* antes = nullptr;
    Bicho* puertas[2] = {};
    DatosPuerta datos[2];
};

TEST_F(DatosPuertaTest, OpensAndClosesFromBothSides)
{
    ASSERT_TRUE(Seleccionable(0));
    EXPECT_FALSE(datos[0].IsAbierta());
    datos[0].Abre();
    EXPECT_EQ(datos[0].bloqueada, 1);
    EXPECT_EQ(datos[1].bloqueada, 1);
    EXPECT_TRUE(datos[1].IsAbierta());
    EXPECT_FALSE(Seleccionable(0));
    EXPECT_FALSE(Seleccionable(1));
    // Closing from the other side closes both and resets the route counters once.
    datos[1].Cierra();
    EXPECT_EQ(datos[0].bloqueada, 0);
    EXPECT_EQ(datos[1].bloqueada, 0);
    EXPECT_TRUE(Seleccionable(0));
    EXPECT_TRUE(Seleccionable(1));
    EXPECT_EQ(g_reinicios, 1);
    // Closing a shut door does nothing.
    datos[0].Cierra();
    EXPECT_EQ(g_reinicios, 1);
    datos[0].CompruebaCerrada();
    EXPECT_EQ(g_reinicios, 2);
}

TEST_F(DatosPuertaTest, OpeningAnOpenOrHeldDoorDoesNothing)
{
    datos[1].candada = 1;  // the other side is padlocked: the opening counts as open
    datos[0].Abre();
    EXPECT_EQ(datos[0].bloqueada, 0);
    EXPECT_TRUE(datos[0].IsAbierta());
    EXPECT_FALSE(datos[0].IsRetenida());  // a padlock alone does not hold the door
    datos[1].candada = 0;
    datos[0].inutilizada = 1;
    datos[0].Abre();
    EXPECT_EQ(datos[0].bloqueada, 0);
    EXPECT_TRUE(datos[1].IsRetenida());
    datos[0].AbreSinComprobar();  // this side already counts as open
    EXPECT_EQ(datos[1].bloqueada, 0);
}

TEST_F(DatosPuertaTest, ReleasingAHoldClearsBothSides)
{
    EXPECT_FALSE(datos[0].LiberaRetencion());
    datos[0].inutilizada = datos[1].inutilizada = 1;
    mundo.QuitaBichoListas(puertas[0], LISTA_SELE);
    mundo.QuitaBichoListas(puertas[1], LISTA_SELE);
    EXPECT_TRUE(datos[0].LiberaRetencion());
    EXPECT_EQ(datos[0].inutilizada, 0);
    EXPECT_EQ(datos[1].inutilizada, 0);
    EXPECT_TRUE(Seleccionable(0));
    EXPECT_TRUE(Seleccionable(1));
    EXPECT_FALSE(datos[1].IsAbierta());
}

TEST_F(DatosPuertaTest, OpeningWithoutCheckingLeavesTheListOnce)
{
    datos[0].AbreSinComprobar();
    EXPECT_EQ(datos[0].bloqueada, 1);
    EXPECT_EQ(datos[1].bloqueada, 1);
    EXPECT_FALSE(Seleccionable(0));
    EXPECT_FALSE(Seleccionable(1));
}

TEST(DatosPuertaSolo, ADoorWithoutItsOtherSideWorksAlone)
{
    DatosPuerta d;
    EXPECT_TRUE(d.IsAbierta());  // disabled until it enters the world
    EXPECT_TRUE(d.IsRetenida());
    d.inutilizada = 0;
    d.Abre();
    EXPECT_EQ(d.bloqueada, 1);
    EXPECT_TRUE(d.IsAbierta());
    d.Cierra();
    EXPECT_EQ(d.bloqueada, 0);
    EXPECT_FALSE(d.IsAbierta());
    // A linked bicho that is not a door gives no other side.
    Bicho otro;
    d.otroLado.Enlaza(&otro);
    EXPECT_EQ(d.GetOtroLado(), nullptr);
    d.otroLado.Desenlaza();
}

}  // namespace
