// The player behaviour's events and impacts, and its small services: what a character that is down
// still hears, an impact taken by the running action, the dog that ignores all but one impact
// class, the invulnerability switch, the mission events that make a character controllable, the
// release of a captive, exhaustion without a climbing action, and the services' guards (a dead
// character's animation, the in-action byte of a crouched one, the posture mark).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "PersonajePrueba.h"

namespace {

using prueba::AccionAnotada;
using prueba::PersonajePrueba;

class ComporUsuarioEventosTest : public PersonajePrueba {
protected:
    // Delivers an impact of that class through the bicho, as the world does.
    void Golpe(int32_t clase)
    {
        DescImpacto descriptor;
        descriptor.Inicializa(0);
        descriptor.clase = clase;
        ImpactoBicho impacto;
        impacto.descriptor = &descriptor;
        bicho.RecibeEvento(5, &impacto);
    }
};

TEST_F(ComporUsuarioEventosTest, AnImpactGoesToTheRunningActionAlone)
{
    struct Caso {
        const char* nombre;
        int32_t clase;
        bool invulnerable;
        bool llega;
    };
    for (const Caso& c : {Caso{"COMANDO", 2, false, true}, Caso{"BRUNDO", 2, false, false},
                          Caso{"BRUNDO", 8, false, true}, Caso{"COMANDO", 2, true, false}}) {
        Prepara(c.nombre);
        prueba::PersonajesInvulnerables invulnerables;
        if (c.invulnerable) PonServiciosPersonajes(&invulnerables);
        AccionAnotada* accion = Accion(900, true);
        const int32_t vida = bicho.GetVida();
        Golpe(c.clase);
        EXPECT_EQ(accion->mensajes, c.llega ? std::vector<int32_t>{5} : std::vector<int32_t>{}) << c.nombre << c.clase;
        EXPECT_EQ(compor->golpeadoEsteTick, c.llega ? 1 : 0);
        // The behaviour's own wound handling did not run: no health manager was needed.
        EXPECT_EQ(compor->estadoImpacto, IMPACTO_NINGUNO);
        EXPECT_EQ(bicho.GetVida(), vida);
        Suelta();
    }
}

TEST_F(ComporUsuarioEventosTest, ADownCharacterHearsOnlyOrdersAndHealthEvents)
{
    Prepara("COMANDO");
    AccionAnotada* accion = Accion(900, true);
    bicho.PonEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
    bicho.PonEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE);
    bicho.SetVidaMaxima(100);
    bicho.SetVida(0);
    Golpe(2);
    for (int32_t codigo : {52, 135, 163, 172, 177, 235, 999}) compor->ProcesaMensaje(codigo, nullptr);
    EXPECT_TRUE(accion->mensajes.empty());
    EXPECT_EQ(compor->golpeadoEsteTick, 0);
    EXPECT_EQ(bicho.GetVida(), 0) << "135 ignored";
    EXPECT_TRUE(bicho.IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE)) << "163 ignored";
    // Standing again, the same events count.
    bicho.QuitaEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
    compor->ProcesaMensaje(135, nullptr);
    EXPECT_EQ(bicho.GetVida(), 100);
    compor->ProcesaMensaje(163, nullptr);
    EXPECT_FALSE(bicho.IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE));
    compor->ProcesaMensaje(172, nullptr);
    compor->ProcesaMensaje(999, nullptr);
    compor->ProcesaMensaje(111, nullptr);
    EXPECT_EQ(accion->mensajes, (std::vector<int32_t>{172, 999}));
}

TEST_F(ComporUsuarioEventosTest, TheRecognitionEventsSpareTheDog)
{
    for (const char* nombre : {"COMANDO", "BRUNDO"}) {
        Prepara(nombre);
        compor->ProcesaMensaje(164, nullptr);
        EXPECT_EQ(bicho.IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE), std::string(nombre) == "COMANDO") << nombre;
        compor->ProcesaMensaje(163, nullptr);
        EXPECT_FALSE(bicho.IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE));
        Suelta();
    }
}

TEST_F(ComporUsuarioEventosTest, MissionEventsMakeTheCharacterControllableAndSetTheRat)
{
    Prepara("COMANDO");
    compor->eventoManejable = 0x4d414e45;
    compor->eventoRata = 0x52415441;
    uint32_t otro = 0x4f54524f;
    compor->ProcesaMensaje(50, &otro);
    EXPECT_FALSE(bicho.IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
    EXPECT_EQ(compor->rata, 0);
    uint32_t manejable = compor->eventoManejable;
    compor->ProcesaMensaje(50, &manejable);
    EXPECT_EQ(bicho.GetEstado(PALABRA_CONTROL) & (CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2),
              CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
    EXPECT_FALSE(bicho.IsEstado(PALABRA_PROPIEDAD, PROPIEDAD_CON_DUENO)) << "no owner";
    uint32_t rata = compor->eventoRata;
    compor->ProcesaMensaje(50, &rata);
    EXPECT_EQ(compor->rata, 1);
}

TEST_F(ComporUsuarioEventosTest, TheDogBecomesControllableOnlyWithAnOwner)
{
    Prepara("BRUNDO");
    compor->eventoManejable = 0x4d414e45;
    uint32_t manejable = compor->eventoManejable;
    compor->ProcesaMensaje(50, &manejable);
    EXPECT_FALSE(bicho.IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
    Bicho amo;
    compor->duenoPersonaje = &amo;
    compor->ProcesaMensaje(50, &manejable);
    EXPECT_TRUE(bicho.IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
    EXPECT_TRUE(bicho.IsEstado(PALABRA_PROPIEDAD, PROPIEDAD_CON_DUENO));
    // Taken by its owner it hides and is no longer selectable; set down it shows again.
    compor->ProcesaMensaje(197, &amo);
    EXPECT_FALSE(bicho.IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
    EXPECT_EQ(bicho.GetVisible(), 0);
    compor->ProcesaMensaje(198, nullptr);
    EXPECT_TRUE(bicho.IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
    EXPECT_EQ(bicho.GetVisible(), 1);
}

TEST_F(ComporUsuarioEventosTest, AFreedCaptiveIsControllableAndRecognisedAgain)
{
    struct Caso {
        const char* nombre;
        uint32_t captura;
        bool reconocible;
    };
    for (const Caso& c : {Caso{"COMANDO", CAPTURA_ATADO, true}, Caso{"COMANDO", CAPTURA_TORTURADO, true},
                          Caso{"BRUNDO", CAPTURA_ATADO, false}}) {
        Prepara(c.nombre);
        bicho.PonEstado(PALABRA_CAPTURA, c.captura);
        bicho.PonEstado(PALABRA_ENTIDAD, ESTADO_NO_SELECCIONADO);
        bicho.PonEstado(PALABRA_CONTROL, CONTROL_INTERACTUABLE);
        compor->ProcesaMensaje(235, nullptr);
        EXPECT_EQ(bicho.GetEstado(PALABRA_CAPTURA) & (CAPTURA_ATADO | CAPTURA_TORTURADO), 0u) << c.nombre;
        EXPECT_FALSE(bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_NO_SELECCIONADO));
        EXPECT_TRUE(bicho.IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
        EXPECT_FALSE(bicho.IsEstado(PALABRA_CONTROL, CONTROL_INTERACTUABLE));
        EXPECT_EQ(bicho.IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE), c.reconocible);
        Suelta();
    }
}

TEST_F(ComporUsuarioEventosTest, ExhaustionStartsTheClimbingActionOfThePhysicalState)
{
    Prepara("COMANDO");
    AccionAnotada* actual = Accion(900, true);
    actual->tomaMensajes = true;
    bicho.SetEstadoFisico(FST_ESCALANDO);
    compor->ProcesaMensaje(177, nullptr);
    EXPECT_EQ(actual->mensajes, std::vector<int32_t>{177});
    EXPECT_EQ(compor->accionActual, actual) << "taken by the running action";
    // Not taken, and no ladder action: nothing starts.
    actual->tomaMensajes = false;
    compor->ProcesaMensaje(177, nullptr);
    EXPECT_EQ(compor->accionActual, actual);
    // With the ladder action in the list it is started with the event.
    AccionAnotada* escala = Accion(13, false);
    compor->ProcesaMensaje(177, nullptr);
    EXPECT_EQ(escala->comienzos, std::vector<int32_t>{177});
    EXPECT_EQ(actual->finales, std::vector<int32_t>{FIN_PROPIO});
    EXPECT_EQ(compor->accionActual, escala);
}

TEST_F(ComporUsuarioEventosTest, TheExecutorsStateBlockIsNullWithoutAnExecutor)
{
    Prepara("COMANDO");
    int32_t marca = 0;
    void* bloque = &marca;
    compor->ProcesaMensaje(93, &bloque);
    EXPECT_EQ(bloque, nullptr);
    // A script command without an executor runs nothing: back to normal play on the next tick.
    compor->ProcesaMensaje(94, nullptr);
    EXPECT_EQ(compor->modo, MODO_SCRIPT);
    Ticks(1);
    EXPECT_EQ(compor->modo, MODO_NORMAL);
}

// ---- Services ---------------------------------------------------------------------------------------

TEST_F(ComporUsuarioEventosTest, ADeadCharactersAnimationIsNotStopped)
{
    Prepara("COMANDO");
    compor->animacionEnCurso = 1;
    compor->reproductor->estado = REPRODUCTOR_EN_CURSO;
    bicho.PonEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
    compor->ParaAnimacion();
    EXPECT_EQ(compor->animacionEnCurso, 1);
    EXPECT_EQ(compor->GetEstadoAnimacion(), REPRODUCTOR_EN_CURSO);
    bicho.QuitaEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
    compor->ParaAnimacion();
    EXPECT_EQ(compor->animacionEnCurso, 0);
    EXPECT_EQ(compor->GetEstadoAnimacion(), REPRODUCTOR_PARADO);
}

TEST_F(ComporUsuarioEventosTest, ACrouchedCharacterStaysInAction)
{
    struct Caso {
        int32_t estadoFisico;
        uint8_t despues;
    };
    for (const Caso& c : {Caso{FST_AGACHADO, 1}, Caso{FST_ANDANDO, 0}, Caso{FST_TUMBADO, 0}}) {
        Prepara("COMANDO");
        bicho.SetEstadoFisico(c.estadoFisico);
        compor->SetEnAccion(true);
        EXPECT_EQ(bicho.GetEstadoByte1(), 1);
        compor->SetEnAccion(false);
        EXPECT_EQ(bicho.GetEstadoByte1(), c.despues) << c.estadoFisico;
        Suelta();
    }
}

TEST_F(ComporUsuarioEventosTest, ALogicalStateChangeMarksThePostureAndTheCrouch)
{
    Prepara("COMANDO");
    compor->CambiaEstadoLogico(EL_AGACHADO, nullptr);
    EXPECT_TRUE(bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO));
    EXPECT_EQ(compor->cambiandoPostura, 1);
    compor->cambiandoPostura = 0;
    compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
    EXPECT_FALSE(bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO));
    EXPECT_EQ(compor->cambiandoPostura, 1);
}

}  // namespace
