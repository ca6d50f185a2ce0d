// A bicho's life with recording parts for those built later and the real ones for the rest: the
// tick runs its parts in their fixed order, step by step; entering the world, the re-linking after
// a load and the release have their own orders; events reach the behaviour; and a bicho with every
// part goes away leaving nothing alive.
#include <gtest/gtest.h>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Bichos/ObjetosPrueba.h"
#include "Juego/Bichos/PartesFalsas.h"
#include "Juego/Mundo/Mundo.h"

namespace {

using namespace prueba_bichos;
using Lista = std::vector<std::string>;

class VidaBicho : public ::testing::Test {
protected:
    ~VidaBicho() override
    {
        delete bicho;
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
    MundoDosEscenas escenas;
    Mundo& mundo = escenas.mundo;
    Bicho* bicho = nullptr;
    size_t marca = 0;
};

TEST_F(VidaBicho, TheTickRunsEveryPartInItsOrder)
{
    Lee();
    bicho->PonPosicion({5, 6, 2});
    EXPECT_EQ(Tick(),
              (Lista{"motor.InicioTick", "vista.Actualiza", "oido.Actualiza", "olfato.Actualiza", "pasajero.Actualiza",
                     "habitaculo.Actualiza", "compor.Actualiza", "motor.IsSueloMarcado"}));
    // Then the animator, the actions, the zone and the carried items follow the bicho.
    EXPECT_EQ(bicho->GetAnimador()->GetPosicion(), (Vector3D{5, 6, 2}));
    EXPECT_EQ(bicho->GetZonaSeleccion()->posicion[0], 5.0f);
    EXPECT_EQ(bicho->GetZonaSeleccion()->posicion[1], 6.0f);
}

TEST_F(VidaBicho, StoppedPartsLeaveOnlyTheBehaviour)
{
    Lee();
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_PARTES_PARADAS | ENTIDAD_VISTO);
    bicho->SetColocacionPendiente(1);
    EXPECT_EQ(Tick(), Lista{"compor.Actualiza"});
    EXPECT_EQ(bicho->GetColocacionPendiente(), 1);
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
    bicho->SetColocacionPendiente(1);
    bicho->SetPosicionPendiente({7, 8, 9});
    bicho->SetAnguloPendiente(0x40000000u);
    bicho->SetPoligonoPendiente(nullptr);
    bicho->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    Tick();
    EXPECT_EQ(bicho->GetPosicion(), (Vector3D{7, 8, 9}));
    EXPECT_EQ(bicho->GetAngulo(), 0x40000000u);
    EXPECT_EQ(bicho->GetPoligono(), nullptr);
    EXPECT_EQ(bicho->GetColocacionPendiente(), 0);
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
    mundo.Alumbrado().SetModoLuz(1);
    mundo.Gestores().GetEscenarios()->GetEscenario(0)->modoLuz = Escenario::LUZ_NOCHE;
    ASSERT_NE(mundo.CreaLuz("LUZ", false), nullptr);
    for (const bool iluminado : {true, false}) {
        Lee("");
        partes.iluminado = iluminado;
        bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO);
        const Lista t = Tick();
        EXPECT_EQ(bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO), iluminado);
        EXPECT_EQ(t, (iluminado ? Lista{"luz.AnadeIluminado"} : Lista{}));
        delete bicho;
        bicho = nullptr;
    }
}

TEST_F(VidaBicho, TheFloorMarkComesFromTheMotorElseFromTheFloor)
{
    // Without a motor: the floor polygon's shadow or out-of-map flag reaches the animator.
    Lee(".ANIMADOR ( AnimadorHumano [ .X 1 ] )");
    ASSERT_EQ(bicho->GetPoligono(), escenas.Suelo());
    for (const uint32_t flag : {0u, uint32_t(POLIGONO_SOMBRA), uint32_t(POLIGONO_FUERA_MAPA)}) {
        escenas.Suelo()->flags = flag;
        EXPECT_TRUE(Tick().empty());
        EXPECT_EQ(bicho->GetAnimador()->IsSueloMarcado(), flag != 0) << flag;
    }
    escenas.Suelo()->flags = 0;
    delete bicho;
    // With one, the motor's answer, whatever the floor.
    Lee(".ANIMADOR ( AnimadorHumano [ .X 1 ] ) .MOTOR ( MotorPeaton [ .X 1 ] )");
    for (const bool marcado : {true, false}) {
        partes.sueloMarcadoMotor = marcado;
        EXPECT_EQ(Tick(), (Lista{"motor.InicioTick", "motor.IsSueloMarcado"}));
        EXPECT_EQ(bicho->GetAnimador()->IsSueloMarcado(), marcado);
    }
    delete bicho;
    // A placed object instead of an animator is stepped and asks no motor.
    Lee(".ANIMADOR ( Animador2d [ .X 1 ] )");
    ASSERT_NE(bicho->GetObjetoMundo(), nullptr);
    EXPECT_TRUE(Tick().empty());
}

TEST_F(VidaBicho, TheAimerRunsUntilItFinishesAndThenGoes)
{
    Lee(".ANIMADOR ( AnimadorHumano [ .X 1 ] )");
    partes.pasosApuntador = 1;
    EXPECT_TRUE(bicho->GetAnimador()->IsPasoAutomatico());
    bicho->IniciaApuntado({1, 1, 1}, 5);
    EXPECT_EQ(DesdeMarca(marca), (Lista{"apuntador.Crea", "apuntador.Inicia"}));
    EXPECT_FALSE(bicho->GetAnimador()->IsPasoAutomatico()) << "the aimer steps the animator while it runs";
    EXPECT_EQ(Tick(), (Lista{"apuntador.Paso"}));
    EXPECT_FALSE(bicho->GetAnimador()->IsPasoAutomatico());
    EXPECT_EQ(Tick(), (Lista{"apuntador.Paso", "apuntador.Destruye"}));
    EXPECT_TRUE(bicho->GetAnimador()->IsPasoAutomatico());
    EXPECT_EQ(bicho->GetApuntador(), nullptr);

    // Held aiming reuses the aimer; a refused start lets it go at once.
    bicho->ContinuaApuntado({1, 1, 1}, 5);
    bicho->ContinuaApuntado({2, 2, 2}, 5);
    EXPECT_EQ(DesdeMarca(marca), (Lista{"apuntador.Crea", "apuntador.Inicia mantenido", "apuntador.Inicia mantenido"}));
    partes.rechazaApuntado = true;
    bicho->IniciaApuntado({1, 1, 1}, 5);
    EXPECT_EQ(DesdeMarca(marca),
              (Lista{"apuntador.Destruye", "apuntador.Crea", "apuntador.Inicia", "apuntador.Destruye"}));
    EXPECT_EQ(bicho->GetApuntador(), nullptr);
    EXPECT_TRUE(bicho->GetAnimador()->IsPasoAutomatico());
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
              (Lista{"motor.Inicia", "vista.Inicia", "pasajero.Inicia", "habitaculo.Inicia", "compor.PostActualiza"}));
    EXPECT_EQ(bicho->GetZonaSeleccion()->posicion[0], bicho->GetPosicion().x) << "the zone follows at once";
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.Listas().GetListaAnimados().GetElementos().Contiene(bicho));
    EXPECT_TRUE(mundo.Listas().GetListaEnemigos().GetElementos().Contiene(bicho));
}

TEST_F(VidaBicho, AfterALoadThePartsAreRelinkedInOrder)
{
    Lee();
    // The facade it climbs, read back without its climbers: it lists the bicho again, once.
    DescripcionFachada fachada;
    bicho->SetObjetoNavegacion(&fachada);
    bicho->SetPosicionAnterior(bicho->GetPosicion());
    bicho->SetPalabraCreadorTramos(3);
    bicho->ContinuaApuntado({0, 0, 0}, 1);
    DesdeMarca(marca);
    bicho->ReanudaTrasCarga();
    EXPECT_EQ(DesdeMarca(marca),
              (Lista{"motor.TrasCarga", "pasajero.TrasCarga", "compor.PublicaTipo", "apuntador.Reaplica"}));
    EXPECT_EQ(fachada.escaladores, std::vector<Bicho*>{bicho});
    bicho->ReanudaTrasCarga();
    EXPECT_EQ(fachada.escaladores, std::vector<Bicho*>{bicho}) << "a climber listed already is not listed twice";
    bicho->SetObjetoNavegacion(nullptr);
    EXPECT_EQ(bicho->GetPosicionAnterior(), (Vector3D{POSICION_NO_FIJADA, POSICION_NO_FIJADA, POSICION_NO_FIJADA}));
    EXPECT_EQ(bicho->GetPalabraCreadorTramos(), 0);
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
    EXPECT_EQ(DesdeMarca(marca), (Lista{"vista.Destruye", "motor.Destruye", "oido.Destruye", "olfato.Destruye",
                                        "pasajero.Destruye", "compor.~", "habitaculo.Destruye", "apuntador.Destruye"}));
    EXPECT_TRUE(partes.vivas.empty());
    mundo.AplicaOperacionesListas();
    EXPECT_TRUE(mundo.Listas().GetListaAnimados().GetElementos().IsVacia());
    EXPECT_TRUE(mundo.Listas().GetListaEnemigos().GetElementos().IsVacia());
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
    EXPECT_EQ(b.GetCodigoAyuda(), 0x41595544u);
    EXPECT_EQ(b.GetBandoActual(), BANDO_ALIADO);
    EXPECT_NE(b.GetApoyo(), nullptr);
    Bicho otro;
    EXPECT_EQ(otro.Crea("Nadie", "aliado", "", nullptr), 1);
    EXPECT_FALSE(otro.IsCargado());
    EXPECT_EQ(otro.GetCodigoAyuda(), 0u);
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

// With the graphic sets at hand.
class VidaConGraficos : public prueba_graficos::ConObjetos {
protected:
    ServiciosGrabadores partes;
    MundoDosEscenas escenas;
};

TEST_F(VidaConGraficos, AZoneSilhouetteIsMadeWhenTheBichoEntersTheWorld)
{
    Bicho b;
    DatosLeidos datos(
        Definicion(".ZONASELECCION ( Cilindro [ .RADIO 12 .ALTURA 30 ] ) .SILUETA_VIRTUAL_ZONA_SELECCION 1"));
    ASSERT_EQ(b.Lee(datos.Raiz()), 0);
    EXPECT_EQ(b.GetModoSilueta(), 2);
    EXPECT_EQ(b.GetSilueta(), nullptr);
    b.PreparaEnMundo();
    ASSERT_NE(b.GetSilueta(), nullptr);
    EXPECT_STREQ(b.GetSilueta()->nombreConjunto, "SILUETAVOID.AN2");
    EXPECT_EQ(b.GetSilueta()->radioVolumen, 12.0f);
    EXPECT_EQ(b.GetSilueta()->alturaVolumen, 30.0f);
    EXPECT_NE(b.GetSilueta()->GetReproductor(), nullptr) << "the highlight follows the zone's outline";
}

}  // namespace
