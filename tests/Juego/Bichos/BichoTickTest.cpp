// A bicho's life with recording parts: the tick runs its parts in their fixed order, step by step;
// entering the world, the re-linking after a load and the release have their own orders; events
// reach the behaviour; and a bicho with every part goes away leaving nothing alive.
#include <gtest/gtest.h>

#include "Juego/Bichos/PartesFalsas.h"
#include "Juego/Mundo/Mundo.h"

namespace {

using namespace prueba_bichos;
using Lista = std::vector<std::string>;

class VidaBicho : public ::testing::Test {
protected:
    VidaBicho() { g_Mundo = &mundo; }
    ~VidaBicho() override
    {
        delete bicho;
        g_Mundo = nullptr;
        EXPECT_EQ(ComporGrabador::vivos, 0);
    }
    // A bicho read with every part (or with the keys given).
    void Lee(const std::string& claves = kTodasLasPartes)
    {
        DatosLeidos datos(Definicion(claves));
        bicho = new Bicho;
        ASSERT_EQ(bicho->Lee(datos.Raiz()), 0);
        marca = Registro().size();
    }
    Lista Tick()
    {
        bicho->Actualiza();
        return DesdeMarca(marca);
    }

    ServiciosGrabadores partes;
    Mundo mundo;
    Bicho* bicho = nullptr;
    size_t marca = 0;
};

TEST_F(VidaBicho, TheTickRunsEveryPartInItsOrder)
{
    Lee();
    EXPECT_EQ(Tick(),
              (Lista{"motor.InicioTick", "vista.Actualiza", "oido.Actualiza", "olfato.Actualiza", "pasajero.Actualiza",
                     "habitaculo.Actualiza", "compor.Actualiza", "motor.IsSueloMarcado", "animador.Actualiza",
                     "accion.Actualiza", "accion.Actualiza", "zona.Sigue", "portados.Sigue", "ocupantes.Sigue"}));
}

TEST_F(VidaBicho, StoppedPartsLeaveOnlyTheBehaviour)
{
    Lee();
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_PARTES_PARADAS | ENTIDAD_VISTO);
    bicho->colocacionPendiente = 1;
    EXPECT_EQ(Tick(), Lista{"compor.Actualiza"});
    EXPECT_EQ(bicho->colocacionPendiente, 1);
    EXPECT_TRUE(bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO));
    EXPECT_FALSE(bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES));
}

TEST_F(VidaBicho, SensesSwitchedOffSkipVisionAndSmellButNotHearing)
{
    Lee();
    partes.sentidosApagados = true;
    const Lista t = Tick();
    EXPECT_EQ(Lista(t.begin(), t.begin() + 4),
              (Lista{"motor.InicioTick", "oido.Actualiza", "pasajero.Actualiza", "habitaculo.Actualiza"}));
}

TEST_F(VidaBicho, APendingPlacementIsAppliedFirst)
{
    Lee();
    bicho->colocacionPendiente = 1;
    bicho->posicionPendiente = {7, 8, 9};
    bicho->anguloPendiente = 0x40000000u;
    bicho->poligonoPendiente = nullptr;
    bicho->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    Tick();
    EXPECT_EQ(bicho->posicion, (Vector3D{7, 8, 9}));
    EXPECT_EQ(bicho->angulo, 0x40000000u);
    EXPECT_EQ(bicho->poligono, nullptr);
    EXPECT_EQ(bicho->colocacionPendiente, 0);
    EXPECT_TRUE(bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
}

TEST_F(VidaBicho, SeenThisTickIsSeenBeforeUntilTheEndOfTheNext)
{
    Lee();
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO);  // another bicho's vision during the tick
    Tick();
    EXPECT_FALSE(bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO));
    EXPECT_TRUE(bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES));
    Tick();
    EXPECT_FALSE(bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES));
}

TEST_F(VidaBicho, AtNightALightMarksTheBichoAndLightsItsGraphics)
{
    for (const bool iluminado : {true, false}) {
        Lee("");
        partes.noche = true;
        partes.iluminado = iluminado;
        bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO);
        const Lista t = Tick();
        EXPECT_EQ(bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO), iluminado);
        EXPECT_EQ(t, (iluminado ? Lista{"mundo.Luz", "mundo.AnadeIluminado"} : Lista{"mundo.Luz"}));
        delete bicho;
        bicho = nullptr;
    }
}

TEST_F(VidaBicho, TheFloorMarkComesFromTheMotorElseFromTheFloor)
{
    Lee(".ANIMADOR ( AnimadorHumano [ .X 1 ] )");
    partes.sueloMarcado = true;
    EXPECT_EQ(Tick(), Lista{"animador.Actualiza marcado"});
    delete bicho;
    Lee(".ANIMADOR ( Animador2d [ .X 1 ] )");
    EXPECT_EQ(Tick(), Lista{"objetoMundo.Actualiza"});
}

TEST_F(VidaBicho, TheAimerRunsUntilItFinishesAndThenGoes)
{
    Lee(".ANIMADOR ( AnimadorHumano [ .X 1 ] )");
    partes.pasosApuntador = 1;
    bicho->IniciaApuntado({1, 1, 1}, 5);
    EXPECT_EQ(DesdeMarca(marca), (Lista{"apuntador.Crea", "animador.PasoManual", "apuntador.Inicia"}));
    EXPECT_EQ(Tick(), (Lista{"apuntador.Paso", "animador.Actualiza"}));
    EXPECT_EQ(Tick(), (Lista{"apuntador.Paso", "apuntador.Destruye", "animador.PasoAutomatico", "animador.Actualiza"}));
    EXPECT_EQ(bicho->apuntador, nullptr);

    // Held aiming reuses the aimer; a refused start lets it go at once.
    bicho->ContinuaApuntado({1, 1, 1}, 5);
    bicho->ContinuaApuntado({2, 2, 2}, 5);
    EXPECT_EQ(DesdeMarca(marca), (Lista{"apuntador.Crea", "animador.PasoManual", "apuntador.Inicia mantenido",
                                        "animador.PasoManual", "apuntador.Inicia mantenido"}));
    partes.rechazaApuntado = true;
    bicho->IniciaApuntado({1, 1, 1}, 5);
    EXPECT_EQ(DesdeMarca(marca), (Lista{"apuntador.Destruye", "apuntador.Crea", "animador.PasoManual",
                                        "apuntador.Inicia", "apuntador.Destruye", "animador.PasoAutomatico"}));
    EXPECT_EQ(bicho->apuntador, nullptr);
}

TEST_F(VidaBicho, EventsReachTheBehaviour)
{
    Lee();
    bicho->RecibeEvento(5, nullptr);
    bicho->RecibeEvento(347, nullptr);
    EXPECT_EQ(DesdeMarca(marca), (Lista{"compor.RecibeEvento 5", "compor.RecibeEvento 347"}));
    Bicho sinCompor;
    sinCompor.RecibeEvento(5, nullptr);
    EXPECT_TRUE(DesdeMarca(marca).empty());
}

TEST_F(VidaBicho, EnteringTheWorldStartsThePartsInOrder)
{
    Lee();
    bicho->PreparaEnMundo();
    EXPECT_EQ(DesdeMarca(marca),
              (Lista{"motor.Inicia", "vista.Inicia", "pasajero.Inicia", "habitaculo.Inicia", "animador.Inicia",
                     "compor.PostActualiza", "accion.AlEntrarEnMundo", "accion.AlEntrarEnMundo", "zona.Sigue"}));
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.listaAnimados.GetElementos().Contiene(bicho));
    EXPECT_TRUE(mundo.listaEnemigos.GetElementos().Contiene(bicho));
}

TEST_F(VidaBicho, AZoneSilhouetteIsMadeWhenTheBichoEntersTheWorld)
{
    Lee(".ZONASELECCION ( Cilindro [ .RADIO 12 ] ) .SILUETA_VIRTUAL_ZONA_SELECCION 1");
    EXPECT_EQ(bicho->modoSilueta, 2);
    EXPECT_EQ(bicho->silueta, nullptr);
    bicho->PreparaEnMundo();
    EXPECT_NE(bicho->silueta, nullptr);
}

TEST_F(VidaBicho, AfterALoadThePartsAreRelinkedInOrder)
{
    Lee();
    bicho->objetoNavegacion = bicho;
    bicho->posicionAnterior = bicho->posicion;
    bicho->palabraCreadorTramos = 3;
    bicho->ContinuaApuntado({0, 0, 0}, 1);
    DesdeMarca(marca);
    bicho->ReanudaTrasCarga();
    EXPECT_EQ(DesdeMarca(marca), (Lista{"motor.TrasCarga", "pasajero.TrasCarga", "animador.TrasCarga",
                                        "compor.PublicaTipo", "navegacion.Reenlaza", "apuntador.Paso"}));
    EXPECT_EQ(bicho->posicionAnterior, (Vector3D{POSICION_NO_FIJADA, POSICION_NO_FIJADA, POSICION_NO_FIJADA}));
    EXPECT_EQ(bicho->palabraCreadorTramos, 0);
    EXPECT_TRUE(bicho->HaCambiadoPosicion());
}

TEST_F(VidaBicho, ReleasingDeletesEveryPartAndLeavesTheWorldsLists)
{
    Lee();
    bicho->PreparaEnMundo();
    mundo.AplicaOperacionesListas();
    bicho->IniciaApuntado({0, 0, 0}, 1);
    DesdeMarca(marca);
    delete bicho;
    bicho = nullptr;
    EXPECT_EQ(DesdeMarca(marca),
              (Lista{"accion.Destruye", "accion.Destruye", "vista.Destruye", "motor.Destruye", "oido.Destruye",
                     "olfato.Destruye", "pasajero.Destruye", "compor.~", "zona.Destruye", "volumen.Destruye",
                     "animador.Destruye", "habitaculo.Destruye", "contadores.Destruye", "portados.Destruye",
                     "ocupantes.Destruye", "apuntador.Destruye"}));
    EXPECT_TRUE(partes.vivas.empty());
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.listaAnimados.GetElementos().IsVacia());
    EXPECT_TRUE(mundo.listaEnemigos.GetElementos().IsVacia());
}

TEST_F(VidaBicho, TrackedReferencesReadNullOnceTheBichoIsGone)
{
    Lee();
    Enlace<EntidadReferenciable> referencia(bicho);
    delete bicho;
    bicho = nullptr;
    EXPECT_EQ(referencia.Get(), nullptr);
}

TEST_F(VidaBicho, ABichoMadeWhileTheMissionRunsNeedsAKnownSide)
{
    Bicho b;
    EXPECT_EQ(b.Crea("Refuerzo", "ALIADO", "AYUD", nullptr), 0);
    EXPECT_TRUE(b.IsCargado());
    EXPECT_STREQ(b.GetNombre(), "Refuerzo");
    EXPECT_EQ(b.textoAyuda, 0x41595544u);
    EXPECT_EQ(b.bandoActual, BANDO_ALIADO);
    EXPECT_NE(b.apoyo, nullptr);
    Bicho otro;
    EXPECT_EQ(otro.Crea("Nadie", "aliado", "", nullptr), 1);
    EXPECT_FALSE(otro.IsCargado());
    EXPECT_EQ(otro.textoAyuda, 0u);
}

TEST_F(VidaBicho, ABehaviourInstalledFromOutsideIsBound)
{
    Bicho b;
    EXPECT_EQ(b.SetCompor(nullptr), 1);
    auto* c = new ComporGrabador;
    EXPECT_EQ(b.SetCompor(c), 0);
    EXPECT_EQ(c->GetDueno(), &b);
    b.LiberaPartes();
}

}  // namespace
