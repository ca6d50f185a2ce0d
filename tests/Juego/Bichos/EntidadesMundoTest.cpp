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
    ASSERT_EQ(mundo.AnadeBicho(b), 0);
    EXPECT_EQ(mundo.AnadeBichoListas(b, LISTA_EJEC | LISTA_SELE), 0);
    b->PreparaEnMundo();
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.bichos.GetElementos().Contiene(b));
    EXPECT_TRUE(mundo.listaEjec.GetElementos().Contiene(b));
    EXPECT_TRUE(mundo.listaEnemigos.GetElementos().Contiene(b));
    EXPECT_EQ(b->GetBitsListas(), LISTA_EJEC | LISTA_SELE);
    EXPECT_EQ(b->GetMarcasMundo() & MARCA_EN_MUNDO, MARCA_EN_MUNDO);

    Enlace<EntidadReferenciable> referencia(b);
    EXPECT_EQ(mundo.BorraBicho(b), 0);
    EXPECT_EQ(mundo.BorraBicho(b), 1);
    mundo.ProcesaBichosBorrados();
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(referencia.Get(), nullptr);
    EXPECT_TRUE(mundo.bichos.GetElementos().IsVacia());
    EXPECT_TRUE(mundo.listaEjec.GetElementos().IsVacia());
    EXPECT_TRUE(mundo.listaEnemigos.GetElementos().IsVacia());
}

TEST_F(MundoConBichos, TeardownDeletesEveryBichoAndEnte)
{
    for (const char* nombre : {"A", "B", "C"}) {
        Bicho* b = Nuevo(nombre, ".COMPORTAMIENTO ( ComporUsuario [ .X 1 ] )");
        ASSERT_EQ(mundo.AnadeBicho(b), 0);
    }
    mundo.AplicaOperacionesListas();
    Ente* e = new Ente;
    ASSERT_EQ(mundo.AnadeEnte(e), 0);
    EXPECT_EQ(mundo.AnadeEnte(e), 1);
    EXPECT_EQ(e->marcaMundo, MARCA_ENTE_EN_MUNDO);
    EXPECT_EQ(ComporGrabador::vivos, 3);
    mundo.LiberaContenido();
    EXPECT_EQ(ComporGrabador::vivos, 0);
    EXPECT_TRUE(partes.vivas.empty());
}

TEST_F(MundoConBichos, AnEnteQueuedForDeletionGoesAtTheEndOfTheTick)
{
    Ente* e = new Ente;
    ASSERT_EQ(mundo.AnadeEnte(e), 0);
    Enlace<EntidadReferenciable> referencia(e);
    ASSERT_TRUE(mundo.entesBorrados.Anade(e));
    mundo.ProcesaEntesBorrados();
    EXPECT_EQ(referencia.Get(), nullptr);
    EXPECT_TRUE(mundo.entes.IsVacia());
}

TEST_F(MundoConBichos, ADummyIsRegisteredShownAndDeletedAtTeardown)
{
    Bicho dueno;
    FicheroDatosTexto fichero;
    ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
    Dummy* d = new Dummy;
    ASSERT_EQ(d->Lee(&dueno, fichero.GetRaiz()), 0);
    Enlace<Dummy> referencia(d);
    EXPECT_EQ(mundo.MuestraGraficoBicho(d), 1);  // not registered yet
    EXPECT_EQ(mundo.RegistraDummy(d), 0);
    EXPECT_EQ(mundo.RegistraDummy(d), 1);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(mundo.MuestraGraficoBicho(d), 0);
    EXPECT_NE(d->flags & FL_DUMMY_ACTIVO, 0);
    EXPECT_EQ(mundo.OcultaGraficoBicho(d), 0);
    EXPECT_EQ(d->flags & FL_DUMMY_ACTIVO, 0);
    // A dummy that was never read is refused.
    Dummy sinLeer;
    EXPECT_EQ(mundo.RegistraDummy(&sinLeer), 1);
    mundo.Libera();
    EXPECT_EQ(referencia.Get(), nullptr);
}

}  // namespace
