// The world keeping real bichos and entes through the game's face: they enter its lists, are
// deleted once at the end of the tick or at teardown, and tracked references to them read null
// afterwards.
#include <gtest/gtest.h>

#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/PartesFalsas.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FicheroDatos.h"

namespace {

using namespace prueba_bichos;

class MundoConBichos : public ::testing::Test {
protected:
    MundoConBichos() { mundo.SetEntidades(&EntidadesMundo::Instancia()); }
    ~MundoConBichos() override
    {
        mundo.Libera();
        EXPECT_EQ(ComporGrabador::vivos, 0);
    }
    Bicho* Nuevo(const char* token, const std::string& claves = "")
    {
        DatosLeidos datos(Definicion(claves, token));
        Bicho* b = new Bicho;
        EXPECT_EQ(b->Lee(datos.Raiz()), 0);
        return b;
    }

    ServiciosGrabadores partes;
    MundoDosEscenas escenas;
    Mundo& mundo = escenas.mundo;
};

TEST_F(MundoConBichos, ABichoJoinsItsListsAndIsDeletedOnceAtTheEndOfTheTick)
{
    Bicho* b = Nuevo("Guardia", ".BANDO ALEMAN .COMPORTAMIENTO ( ComporUsuario [ .X 1 ] )");
    ASSERT_TRUE(mundo.AnadeBicho(b));
    EXPECT_TRUE(mundo.AnadeBichoListas(b, LISTA_EJEC | LISTA_SELE));
    b->PreparaEnMundo();
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.Listas().GetBichos().GetElementos().Contiene(b));
    EXPECT_TRUE(mundo.Listas().GetListaEjec().GetElementos().Contiene(b));
    EXPECT_TRUE(mundo.Listas().GetListaEnemigos().GetElementos().Contiene(b));
    EXPECT_EQ(b->GetBitsListas(), LISTA_EJEC | LISTA_SELE);
    EXPECT_EQ(b->GetMarcasMundo() & MARCA_EN_MUNDO, MARCA_EN_MUNDO);

    Enlace<EntidadReferenciable> referencia(b);
    EXPECT_TRUE(mundo.BorraBicho(b));
    EXPECT_FALSE(mundo.BorraBicho(b));
    mundo.ProcesaBichosBorrados();
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(referencia.Get(), nullptr);
    EXPECT_TRUE(mundo.Listas().GetBichos().GetElementos().IsVacia());
    EXPECT_TRUE(mundo.Listas().GetListaEjec().GetElementos().IsVacia());
    EXPECT_TRUE(mundo.Listas().GetListaEnemigos().GetElementos().IsVacia());
}

TEST_F(MundoConBichos, TeardownDeletesEveryBichoAndEnte)
{
    for (const char* nombre : {"A", "B", "C"}) {
        Bicho* b = Nuevo(nombre, ".COMPORTAMIENTO ( ComporUsuario [ .X 1 ] )");
        ASSERT_TRUE(mundo.AnadeBicho(b));
    }
    mundo.AplicaOperacionesListas();
    Ente* e = new Ente;
    ASSERT_TRUE(mundo.AnadeEnte(e));
    EXPECT_FALSE(mundo.AnadeEnte(e));
    EXPECT_EQ(e->marcaMundo, MARCA_ENTE_EN_MUNDO);
    EXPECT_EQ(ComporGrabador::vivos, 3);
    mundo.LiberaContenido();
    EXPECT_EQ(ComporGrabador::vivos, 0);
    EXPECT_TRUE(partes.vivas.empty());
}

TEST_F(MundoConBichos, AnEnteQueuedForDeletionGoesAtTheEndOfTheTick)
{
    Ente* e = new Ente;
    ASSERT_TRUE(mundo.AnadeEnte(e));
    Enlace<EntidadReferenciable> referencia(e);
    ASSERT_TRUE(mundo.Listas().GetEntesBorrados().Anade(e));
    mundo.ProcesaEntesBorrados();
    EXPECT_EQ(referencia.Get(), nullptr);
    EXPECT_TRUE(mundo.Listas().GetEntes().IsVacia());
}

TEST_F(MundoConBichos, ADummyIsRegisteredShownAndDeletedAtTeardown)
{
    Bicho dueno;
    FicheroDatosTexto fichero;
    ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
    Dummy* d = new Dummy;
    ASSERT_EQ(d->Lee(&dueno, fichero.GetRaiz()), 0);
    Enlace<Dummy> referencia(d);
    EXPECT_FALSE(mundo.MuestraGraficoBicho(d));  // not registered yet
    EXPECT_TRUE(mundo.RegistraDummy(d));
    EXPECT_FALSE(mundo.RegistraDummy(d));
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.MuestraGraficoBicho(d));
    EXPECT_NE(d->flags & FL_DUMMY_ACTIVO, 0);
    EXPECT_TRUE(mundo.OcultaGraficoBicho(d));
    EXPECT_EQ(d->flags & FL_DUMMY_ACTIVO, 0);
    // A dummy that was never read is refused.
    Dummy sinLeer;
    EXPECT_FALSE(mundo.RegistraDummy(&sinLeer));
    mundo.Libera();
    EXPECT_EQ(referencia.Get(), nullptr);
}

}  // namespace
