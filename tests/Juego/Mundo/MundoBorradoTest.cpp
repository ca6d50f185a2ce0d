// Deleting bichos and entes at the end of the tick: each goes exactly once, leaves every list it
// was in, takes its dummy with it, and is never left in a list after it is gone.
#include <gtest/gtest.h>

#include "Juego/Mundo/MundoPrueba.h"

namespace {

class MundoBorrado : public PruebaMundo {
protected:
    void FinDeTick()
    {
        mundo.ProcesaBichosBorrados();
        mundo.ProcesaEntesBorrados();
        mundo.AplicaOperacionesListas();
    }
};

TEST_F(MundoBorrado, UnDobleBorraBichoLoBorraUnaVez)
{
    BichoFalso* b = BichoEnMundo(LISTA_CHOC);
    EXPECT_TRUE(mundo.BorraBicho(B(b)));
    EXPECT_FALSE(mundo.BorraBicho(B(b)));
    EXPECT_EQ(b->marcas, MARCA_EN_MUNDO | MARCA_BORRADO);
    EXPECT_EQ(mundo.Listas().GetBichosBorrados().GetCuenta(), 1);
    EXPECT_EQ(b->destruido, 0) << "deletion waits for the end of the tick";
    FinDeTick();
    EXPECT_EQ(b->destruido, 1);
    FinDeTick();
    mundo.Libera();
    EXPECT_EQ(b->destruido, 1);
    EXPECT_FALSE(mundo.BorraBicho(nullptr));
}

// A reader that takes a bicho into the world and then finds it cannot be placed hands it back
// with BorraBicho: whether or not a tick runs before the world is torn down, it goes once.
TEST_F(MundoBorrado, UnBichoAnadidoYDescartadoEnLaCargaSeBorraUnaVez)
{
    for (bool conTick : {false, true}) {
        SCOPED_TRACE(conTick ? "con tick" : "sin tick");
        BichoFalso* b = NuevoBicho();
        ASSERT_TRUE(mundo.AnadeBicho(B(b)));
        mundo.AnadeBichoListas(B(b), LISTA_EJEC | LISTA_SELE);
        ASSERT_TRUE(mundo.BorraBicho(B(b)));
        if (conTick) FinDeTick();
        mundo.LiberaContenido();
        EXPECT_EQ(b->destruido, 1);
        EXPECT_EQ(NodosDelMundo(), 0);
        EXPECT_EQ(OperacionesDelMundo(), 0);
    }
}

TEST_F(MundoBorrado, AlFinalDelTickElBichoSaleDeTodasLasListasYSeLlevaSuDummy)
{
    BichoFalso* b = BichoEnMundo(LISTAS_TODAS);
    mundo.AnadeBichoParpadeo(B(b));
    mundo.Listas().GetListaAnimados().AnadeSiFalta(B(b));
    mundo.Listas().GetListaAliados().AnadeSiFalta(B(b));
    DummyFalso* d = NuevoDummy(b);
    d->flags = DUMMY_FUERA_DE_ACTIVOS;
    ASSERT_TRUE(mundo.RegistraDummy(D(d)));
    mundo.AplicaOperacionesListas();
    ASSERT_TRUE(mundo.MuestraGraficoBicho(D(d)));
    BichoFalso* otro = BichoEnMundo(LISTAS_TODAS);
    servicios.puntoRaton = B(b);

    mundo.BorraBicho(B(b));
    FinDeTick();

    EXPECT_EQ(b->destruido, 1);
    EXPECT_EQ(b->bitsListas, 0);
    EXPECT_EQ(b->marcas & MARCA_EN_MUNDO, 0);
    for (ListaDiferida<Bicho*>* lista :
         {&mundo.Listas().GetBichos(), &mundo.Listas().GetListaParpadeo(), &mundo.Listas().GetListaAnimados(),
          &mundo.Listas().GetListaAliados(), &mundo.Listas().GetListaEnemigos()})
        EXPECT_FALSE(EnLista(*lista, b));
    for (const RolPrueba& rol : ROLES_PRUEBA) {
        EXPECT_FALSE(EnLista((mundo.Listas().*rol.lista)(), b)) << rol.nombre;
        EXPECT_TRUE(EnLista((mundo.Listas().*rol.lista)(), otro)) << rol.nombre;
    }
    EXPECT_EQ(d->liberado, 1);
    EXPECT_EQ(d->desenlazado, 1);
    EXPECT_EQ(d->destruido, 1);
    EXPECT_EQ(d->flags & (DUMMY_REGISTRADO | DUMMY_MOSTRADO), 0);
    EXPECT_FALSE(mundo.Listas().GetDummies().GetElementos().Contiene(D(d)));
    EXPECT_FALSE(mundo.Listas().GetConjuntoDibujo().GetElementos().Contiene(D(d)));
    EXPECT_FALSE(mundo.Listas().GetDummiesActivos().Contiene(D(d)));
    EXPECT_EQ(servicios.puntoRaton, nullptr) << "the cursor pick forgets the bicho";
    EXPECT_EQ(servicios.camarasReiniciadas, 1);
    EXPECT_EQ(otro->destruido, 0);
    EXPECT_TRUE(mundo.Listas().GetBichosBorrados().IsVacia());
}

TEST_F(MundoBorrado, ElPuntoDeRatonDeOtroBichoNoSeToca)
{
    BichoFalso* b = BichoEnMundo();
    BichoFalso* otro = BichoEnMundo();
    servicios.puntoRaton = B(otro);
    mundo.BorraBicho(B(b));
    FinDeTick();
    EXPECT_EQ(servicios.puntoRaton, B(otro));
    EXPECT_EQ(servicios.camarasReiniciadas, 0);
}

// A bicho whose deletion takes others with it (what it carries): they go in the same pass.
class EntidadesQueArrastran : public EntidadesFalsas {
public:
    using EntidadesFalsas::EntidadesFalsas;
    void DestruyeBicho(Bicho* b) override
    {
        EntidadesFalsas::DestruyeBicho(b);
        if (F(b) == portador && arrastrado) mundo.BorraBicho(B(arrastrado));
    }
    BichoFalso* portador = nullptr;
    BichoFalso* arrastrado = nullptr;
};

TEST_F(MundoBorrado, LoQueUnBichoBorradoArrastraSeBorraEnLaMismaPasada)
{
    EntidadesQueArrastran arrastre(mundo);
    mundo.SetEntidades(&arrastre);
    BichoFalso* portador = BichoEnMundo(LISTA_EJEC);
    BichoFalso* objeto = BichoEnMundo(LISTA_VISI);
    arrastre.portador = portador;
    arrastre.arrastrado = objeto;
    mundo.BorraBicho(B(portador));
    FinDeTick();
    EXPECT_EQ(portador->destruido, 1);
    EXPECT_EQ(objeto->destruido, 1);
    EXPECT_FALSE(EnLista(mundo.Listas().GetListaVisi(), objeto));
    EXPECT_FALSE(EnLista(mundo.Listas().GetBichos(), objeto));
    mundo.Libera();
    EXPECT_EQ(objeto->destruido, 1);
}

// When a list cannot take the remove request, the bicho is not deleted (a list would point at
// it); it waits in the deletion list and goes the next tick.
TEST_F(MundoBorrado, UnBichoQueNoPuedeSalirDeUnaListaEsperaAlSiguienteTick)
{
    using Lista = ListaDiferida<Bicho*>& (ListasMundo::*)();
    const Lista bloqueadas[] = {&ListasMundo::GetListaAliados, &ListasMundo::GetListaSele, &ListasMundo::GetBichos};
    for (const Lista bloqueada : bloqueadas) {
        BichoFalso* b = BichoEnMundo(LISTA_SELE);
        mundo.Listas().GetListaAliados().AnadeSiFalta(B(b));
        mundo.AplicaOperacionesListas();
        mundo.BorraBicho(B(b));
        ++(mundo.Listas().*bloqueada)().pendientes.bloqueo;
        FinDeTick();
        EXPECT_EQ(b->destruido, 0);
        EXPECT_TRUE(EnLista((mundo.Listas().*bloqueada)(), b));
        EXPECT_TRUE(mundo.Listas().GetBichosBorrados().Contiene(B(b)));
        --(mundo.Listas().*bloqueada)().pendientes.bloqueo;
        FinDeTick();
        EXPECT_EQ(b->destruido, 1);
        EXPECT_FALSE(EnLista(mundo.Listas().GetBichos(), b));
        EXPECT_FALSE(EnLista(mundo.Listas().GetListaSele(), b));
        EXPECT_FALSE(EnLista(mundo.Listas().GetListaAliados(), b));
        EXPECT_TRUE(mundo.Listas().GetBichosBorrados().IsVacia());
    }
}

TEST_F(MundoBorrado, UnEnteListadoDosVecesParaBorrarSeBorraUnaVez)
{
    entesFalsos.resize(3);
    EnteFalso* e = &entesFalsos[0];
    EnteFalso* fuera = &entesFalsos[1];
    EnteFalso* queda = &entesFalsos[2];
    EXPECT_FALSE(mundo.AnadeEnte(nullptr));
    EXPECT_TRUE(mundo.AnadeEnte(E(e)));
    EXPECT_FALSE(mundo.AnadeEnte(E(e)));
    EXPECT_TRUE(mundo.AnadeEnte(E(queda)));
    EXPECT_EQ(e->marca, MARCA_ENTE_EN_MUNDO);
    EXPECT_EQ(mundo.Listas().GetEntes().GetCuenta(), 2) << "entes change at once";
    // As a saved game may list them.
    mundo.Listas().GetEntesBorrados().Anade(E(e));
    mundo.Listas().GetEntesBorrados().Anade(E(fuera));
    mundo.Listas().GetEntesBorrados().Anade(E(e));
    mundo.ProcesaEntesBorrados();
    EXPECT_EQ(e->destruido, 1);
    EXPECT_EQ(fuera->destruido, 1);
    EXPECT_EQ(e->marca, 0);
    EXPECT_FALSE(mundo.Listas().GetEntes().Contiene(E(e)));
    EXPECT_TRUE(mundo.Listas().GetEntes().Contiene(E(queda)));
    EXPECT_TRUE(mundo.Listas().GetEntesBorrados().IsVacia());
    mundo.Libera();
    EXPECT_EQ(queda->destruido, 1);
    EXPECT_EQ(e->destruido, 1);
}

TEST_F(MundoBorrado, RegistroYMuestraDeDummies)
{
    BichoFalso* b = BichoEnMundo();
    DummyFalso* d = NuevoDummy(b);
    DummyFalso* sinIniciar = NuevoDummy(nullptr);
    sinIniciar->inicializado = false;
    EXPECT_FALSE(mundo.RegistraDummy(nullptr));
    EXPECT_FALSE(mundo.RegistraDummy(D(sinIniciar)));
    EXPECT_FALSE(mundo.MuestraGraficoBicho(D(d))) << "not registered";
    EXPECT_TRUE(mundo.RegistraDummy(D(d)));
    EXPECT_FALSE(mundo.RegistraDummy(D(d)));
    EXPECT_EQ(d->flags, DUMMY_REGISTRADO);

    EXPECT_TRUE(mundo.MuestraGraficoBicho(D(d)));
    EXPECT_TRUE(mundo.Listas().GetConjuntoDibujo().GetElementos().Contiene(D(d))) << "shown at once";
    EXPECT_TRUE(mundo.Listas().GetDummiesActivos().Contiene(D(d)));
    EXPECT_FALSE(mundo.MuestraGraficoBicho(D(d))) << "already shown";

    // Hidden without bit 5 it stays active; with bit 5 it leaves the active list.
    EXPECT_TRUE(mundo.OcultaGraficoBicho(D(d)));
    EXPECT_FALSE(mundo.Listas().GetConjuntoDibujo().GetElementos().Contiene(D(d)));
    EXPECT_TRUE(mundo.Listas().GetDummiesActivos().Contiene(D(d)));
    EXPECT_FALSE(mundo.OcultaGraficoBicho(D(d))) << "not shown";
    ASSERT_TRUE(mundo.MuestraGraficoBicho(D(d)));
    d->flags |= DUMMY_FUERA_DE_ACTIVOS;
    EXPECT_TRUE(mundo.OcultaGraficoBicho(D(d)));
    EXPECT_FALSE(mundo.Listas().GetDummiesActivos().Contiene(D(d)));

    // A refused hide leaves it shown.
    ASSERT_TRUE(mundo.MuestraGraficoBicho(D(d)));
    ++mundo.Listas().GetConjuntoDibujo().pendientes.bloqueo;
    EXPECT_FALSE(mundo.OcultaGraficoBicho(D(d)));
    EXPECT_TRUE(d->flags & DUMMY_MOSTRADO);
    EXPECT_TRUE(mundo.Listas().GetDummiesActivos().Contiene(D(d)));
    --mundo.Listas().GetConjuntoDibujo().pendientes.bloqueo;

    // Shown while the drawn set is walked: it joins at the end of the tick.
    mundo.OcultaGraficoBicho(D(d));
    {
        CIteradorListaProtegida<Dummy*> recorrido;
        recorrido.Inicia(&mundo.Listas().GetConjuntoDibujo(), true);
        EXPECT_TRUE(mundo.MuestraGraficoBicho(D(d)));
        EXPECT_FALSE(mundo.Listas().GetConjuntoDibujo().GetElementos().Contiene(D(d)));
    }
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.Listas().GetConjuntoDibujo().GetElementos().Contiene(D(d)));
}

}  // namespace
