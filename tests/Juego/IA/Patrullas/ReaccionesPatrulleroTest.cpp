// What a patrolling soldier does with its own body: how long it lies stunned or pushed down by
// difficulty, waking it while it lies, the visitors of an undressed soldier, the unfit soldier's
// refuge, the tied soldier freed, removal and dissolving, the forced move, and how it leaves and
// rejoins its squad.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MundoPatrullaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/IA/DatosSoldado.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "comun/MovilidadTransitable.h"

namespace {

constexpr uint32_t CAIDO = 1u << 19;
constexpr uint32_t ATADO = 1u << 27;
constexpr uint32_t DESNUDO = 1u << 17;
constexpr uint32_t A_REFUGIO = 1u << 23;

class ReaccionesPatrulleroTest : public prueba_patrulla::MundoPatrulla {
protected:
    // A sergeant and one soldier in one column at (100, 100), started.
    EntePatrulla& Escuadra(int32_t soldados = 1)
    {
        EntePatrulla& p = Lee(".TOKEN P .XYZ ( 100 100 0 ) .NCOLUMNAS 1 .NSOLDADOSCOLUMNA " + std::to_string(soldados));
        p.Actualiza();
        return p;
    }
    // A character standing at (x, y).
    Bicho& Otro(float x, float y)
    {
        otros.push_back(std::make_unique<Bicho>());
        Bicho& b = *otros.back();
        b.SetNombre(("OTRO" + std::to_string(otros.size())).c_str());
        b.SetEscenario(0);
        b.SetPosicion({x, y, 0.0f}, escenas.Suelo(0), 0);
        return b;
    }
    // Ticks the soldier until its state or sub-state changes; the ticks it took (-1 past `tope`).
    static int32_t TicksHastaCambio(ComporPatrullero& s, int32_t tope = 2000)
    {
        const int32_t estado = s.GetEstado(), sub = s.subestadoRecuperacion;
        for (int32_t t = 1; t <= tope; ++t) {
            s.Actualiza();
            if (s.GetEstado() != estado || s.subestadoRecuperacion != sub) return t;
        }
        return -1;
    }

    prueba::MovilidadTransitable movilidad;
    std::vector<std::unique_ptr<Bicho>> otros;
};

TEST_F(ReaccionesPatrulleroTest, HowLongASoldierLiesByDifficultyAndBlow)
{
    // The test soldier has no animations: it lies for 0 to 25 random ticks plus the lying time.
    struct Caso {
        const char* nombre;
        int32_t dificultad;
        int32_t evento;
        int32_t tumbado;
    };
    const Caso casos[] = {
        {"stunned on easy", 0, 146, 500}, {"stunned on normal", 1, 146, 250}, {"stunned on hard", 2, 146, 250},
        {"pushed on easy", 0, 153, 50},   {"pushed on hard", 2, 153, 50},     {"forced stun on easy", 0, 257, 500},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba_patrulla::g_dificultadPatrulla = c.dificultad;
        EntePatrulla& p = Escuadra();
        ComporPatrullero& s = *p.GetComporPatrullero(1);
        Bicho* b = p.GetSoldado(1);
        s.RecibeEvento(c.evento, nullptr);
        EXPECT_EQ(s.GetEstado(), PATRULLERO_ATONTADO);
        EXPECT_EQ(s.subestadoRecuperacion, 0) << "standing: the standing fall";
        EXPECT_TRUE(b->IsEstado(PALABRA_CRIATURA, CAIDO));
        EXPECT_EQ(b->GetEstado(PALABRA_COMPOR_1), 0x16u);
        EXPECT_EQ(b->GetEstadoByte1(), 4);
        EXPECT_EQ(p.IndiceDe(b), -1) << "set aside while down";
        EXPECT_EQ(TicksHastaCambio(s), 1) << "the fall";
        EXPECT_EQ(s.subestadoRecuperacion, 3);
        EXPECT_EQ(TicksHastaCambio(s), 1) << "down";
        EXPECT_EQ(s.subestadoRecuperacion, 4);
        const int32_t lleva = TicksHastaCambio(s);
        EXPECT_GE(lleva, c.tumbado);
        EXPECT_LE(lleva, c.tumbado + 25);
        EXPECT_EQ(s.subestadoRecuperacion, 5) << "awake";
        EXPECT_FALSE(b->IsEstado(PALABRA_CRIATURA, CAIDO));
        EXPECT_EQ(b->GetEstado(PALABRA_COMPOR_1), 0x6u);
    }
}

TEST_F(ReaccionesPatrulleroTest, WakingAStunnedSoldierCutsHisLyingShort)
{
    struct Caso {
        const char* nombre;
        int32_t ticksAntes;  // ticks after the stun before the wake-up event
        int32_t ticksHastaDespertar;  // ticks from the event to sub-state 5
    };
    const Caso casos[] = {
        {"woken while falling (sub-state 3): one tick of lying", 1, 2},
        {"woken while lying (sub-state 4): at once", 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntePatrulla& p = Escuadra();
        ComporPatrullero& s = *p.GetComporPatrullero(1);
        Bicho* b = p.GetSoldado(1);
        Bicho& comp = Otro(120, 100);
        s.RecibeEvento(146, nullptr);
        for (int32_t t = 0; t < c.ticksAntes; ++t) s.Actualiza();
        s.RecibeEvento(148, &comp);
        EXPECT_EQ(s.despertado, 1);
        EXPECT_FALSE(b->IsEstado(PALABRA_CRIATURA, CAIDO));
        EXPECT_EQ(b->GetEstado(PALABRA_COMPOR_1), 0x6u);
        EXPECT_TRUE(s.visitantes.Contiene(&comp));
        int32_t t = 0;
        while (s.subestadoRecuperacion != 5 && t < 100) {
            s.Actualiza();
            ++t;
        }
        EXPECT_EQ(t, c.ticksHastaDespertar);
    }
}

TEST_F(ReaccionesPatrulleroTest, AnUndressedSoldierTakesThreeDifferentVisitors)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero& s = *p.GetComporPatrullero(1);
    Bicho* b = p.GetSoldado(1);
    Bicho& a = Otro(200, 100);
    Bicho& bb = Otro(200, 120);
    Bicho& c = Otro(200, 140);
    Bicho& d = Otro(200, 160);
    // Dressed: no answer at all.
    PreguntaRecuerdo vestido{&a, 0, {}, 0};
    ComporPatrullero::PideVisita(b, vestido);
    EXPECT_EQ(vestido.estado, 0);

    const Vector3D donde = b->GetPosicion();
    s.RecibeEvento(149, nullptr);
    EXPECT_TRUE(b->IsEstado(PALABRA_ENTIDAD, DESNUDO));
    EXPECT_TRUE(b->IsEstado(PALABRA_CRIATURA_2, 1u << 5));
    b->SetPosicion({donde.x + 30, donde.y, 0}, escenas.Suelo(0), 0);
    struct Caso {
        const char* nombre;
        Bicho* quien;
        int32_t respuesta;
        int32_t veces;
    };
    const Caso casos[] = {
        {"the first", &a, 3, 1}, {"the first again", &a, 2, 0}, {"a second", &bb, 3, 2},
        {"a third", &c, 3, 3},   {"a fourth", &d, 2, 0},        {"nobody", nullptr, 2, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        PreguntaRecuerdo peticion{k.quien, 0, {}, 0};
        ComporPatrullero::PideVisita(b, peticion);
        EXPECT_EQ(peticion.estado, k.respuesta);
        EXPECT_EQ(peticion.veces, k.veces);
        if (k.respuesta == 3) {
            // Where he was undressed, not where he stands now.
            EXPECT_EQ(peticion.posicion.posicion.x, donde.x);
            EXPECT_EQ(peticion.posicion.posicion.y, donde.y);
        }
    }
    EXPECT_EQ(s.numVisitantes, 3);
}

TEST_F(ReaccionesPatrulleroTest, AnUnfitSoldierRunsToARefugeAndLeavesTheWorld)
{
    struct Caso {
        const char* nombre;
        int32_t evento;  // 0: nothing taken
        int32_t estadoFinal;
    };
    const Caso casos[] = {
        {"undressed", 149, PATRULLERO_REFUGIO},
        {"dressed: back to the sergeant", 0, PATRULLERO_VOLVIENDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntePatrulla& p = Escuadra();
        ComporPatrullero& s = *p.GetComporPatrullero(1);
        Bicho* b = p.GetSoldado(1);
        if (c.evento != 0) s.RecibeEvento(c.evento, nullptr);
        s.RecibeEvento(153, nullptr);
        int32_t t = 0;
        while (s.GetEstado() == PATRULLERO_ATONTADO && t < 2000) {
            s.Actualiza();
            ++t;
        }
        EXPECT_EQ(s.GetEstado(), c.estadoFinal);
        EXPECT_EQ(b->IsEstado(PALABRA_ENTIDAD, A_REFUGIO), c.estadoFinal == PATRULLERO_REFUGIO);
        if (c.estadoFinal != PATRULLERO_REFUGIO) continue;
        EXPECT_EQ(b->GetEstadoByte1(), 3);
        // The world has no refuge: he walks where he stands, and once there he is gone.
        for (int32_t k = 0; k < 20 && b->GetVisible(); ++k) s.Actualiza();
        EXPECT_EQ(b->GetVisible(), 0);
    }
}

TEST_F(ReaccionesPatrulleroTest, ATiedSoldierIsFreedAndSetsOutForHisSergeant)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero& s = *p.GetComporPatrullero(1);
    Bicho* b = p.GetSoldado(1);
    Bicho& liberador = Otro(110, 100);
    // Tied only while stunned.
    const int32_t antes = s.GetEstado();
    s.RecibeEvento(147, nullptr);
    EXPECT_EQ(s.GetEstado(), antes);
    s.RecibeEvento(146, nullptr);
    s.Actualiza();
    s.RecibeEvento(147, nullptr);
    EXPECT_EQ(s.GetEstado(), PATRULLERO_ATADO);
    EXPECT_EQ(s.subestadoAtado, 1);
    EXPECT_TRUE(b->IsEstado(PALABRA_CRIATURA, ATADO));
    EXPECT_FALSE(b->IsEstado(PALABRA_CRIATURA, CAIDO));
    EXPECT_EQ(b->GetEstadoByte1(), 3);
    EXPECT_EQ(s.flagsAtado, 0x8) << "his voice is due";
    // A new stun does nothing to a tied soldier.
    s.RecibeEvento(146, nullptr);
    EXPECT_EQ(s.GetEstado(), PATRULLERO_ATADO);
    s.Actualiza();
    EXPECT_EQ(s.subestadoAtado, 2);
    EXPECT_EQ(s.flagsAtado, 0) << "the voice was given";
    for (int32_t t = 0; t < 50; ++t) s.Actualiza();
    EXPECT_EQ(s.subestadoAtado, 2) << "tied until somebody frees him";
    s.RecibeEvento(148, &liberador);
    EXPECT_FALSE(b->IsEstado(PALABRA_CRIATURA, ATADO));
    EXPECT_TRUE(s.flagsAtado & 0x1);
    s.Actualiza();
    EXPECT_EQ(s.subestadoAtado, 3);
    s.Actualiza();
    EXPECT_EQ(s.subestadoAtado, 4) << "fit: he looks round";
    for (int32_t t = 0; t < 100 && s.GetEstado() == PATRULLERO_ATADO; ++t) s.Actualiza();
    EXPECT_EQ(s.GetEstado(), PATRULLERO_VOLVIENDO);
    EXPECT_EQ(p.IndiceDe(b), -1) << "not back until he gets there";
    // The test floor has no paths: the sergeant cannot be reached, so he runs to a refuge.
    s.Actualiza();
    EXPECT_EQ(s.GetEstado(), PATRULLERO_REFUGIO);
    EXPECT_EQ(s.readmision, 0);
}

TEST_F(ReaccionesPatrulleroTest, ALoneStunnedSoldierRevivesHisEmptiedSquad)
{
    // A squad of one: stunned, the squad is emptied; once up he takes it back at its head.
    EntePatrulla& p = Lee(".TOKEN P .XYZ ( 100 100 0 ) .NCOLUMNAS 1 .NSOLDADOSCOLUMNA 0");
    p.Actualiza();
    ComporPatrullero& s = *p.GetComporPatrullero(0);
    Bicho* b = p.GetSoldado(0);
    s.RecibeEvento(153, nullptr);
    EXPECT_EQ(p.GetNumSoldados(), 0);
    EXPECT_EQ(p.GetEstado(), PATRULLA_INACTIVA);
    for (int32_t t = 0; t < 2000 && s.GetEstado() == PATRULLERO_ATONTADO; ++t) s.Actualiza();
    EXPECT_EQ(s.GetEstado(), PATRULLERO_VOLVIENDO);
    EXPECT_EQ(p.GetSoldado(0), b);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PATRULLANDO);
}

TEST_F(ReaccionesPatrulleroTest, ARemovedSoldierDissolvesOnlyWhenTold)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero& s = *p.GetComporPatrullero(1);
    Bicho* b = p.GetSoldado(1);
    s.RecibeEvento(180, nullptr);
    EXPECT_EQ(s.GetEstado(), PATRULLERO_MUERTO);
    EXPECT_EQ(b->GetVisible(), 0);
    EXPECT_EQ(p.IndiceDe(b), -1);
    EXPECT_EQ(s.GetPatrulla(), nullptr);
    EXPECT_TRUE(b->IsEstado(PALABRA_ENTIDAD, 0x1));
    EXPECT_EQ(b->GetEstadoByte1(), 0);
    for (int32_t t = 0; t < 10; ++t) s.Actualiza();
    EXPECT_EQ(s.cuentaDisolver, -1) << "nothing dissolves without event 271";
    int32_t ticks = 5;
    s.RecibeEvento(271, &ticks);
    EXPECT_EQ(b->GetEstado(PALABRA_CRIATURA), 0u);
    EXPECT_EQ(s.duracionDisolver, 5);
    int32_t t = 0;
    while (s.cuentaDisolver != -1 && t < 100) {
        s.Actualiza();
        ++t;
    }
    EXPECT_EQ(t, 6) << "from 5 down to -1";
    // A negative length dissolves at once rather than never.
    EntePatrulla& q = Escuadra();
    ComporPatrullero& r = *q.GetComporPatrullero(1);
    r.RecibeEvento(180, nullptr);
    int32_t negativo = -7;
    r.RecibeEvento(271, &negativo);
    r.Actualiza();
    EXPECT_EQ(r.cuentaDisolver, -1);
}

TEST_F(ReaccionesPatrulleroTest, AHitWaitsForItsReactionThenDiesOrGoesOn)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero& s = *p.GetComporPatrullero(1);
    Bicho* b = p.GetSoldado(1);
    Bicho& tirador = Otro(300, 100);
    DescImpacto desc;
    desc.Inicializa(1);
    ImpactoBicho impacto;
    impacto.fuente = &tirador;
    impacto.descriptor = &desc;
    impacto.x = 100;
    impacto.y = 100;
    impacto.poligono = escenas.Suelo(0);
    s.RecibeEvento(5, &impacto);
    EXPECT_TRUE(s.GetFlags() & PATRULLERO_GOLPE_PENDIENTE);
    EXPECT_EQ(s.agresor.GetBicho(), &tirador);
    // The reaction ends when the death manager says so.
    s.gestorMuerte->aviso = AVISO_TERMINADO;
    s.Actualiza();
    EXPECT_FALSE(s.GetFlags() & PATRULLERO_GOLPE_PENDIENTE);
    EXPECT_NE(s.GetEstado(), PATRULLERO_MUERTO);
    // Out of action when the reaction ends: dead, out of the squad.
    s.RecibeEvento(5, &impacto);
    b->PonEstado(PALABRA_ENTIDAD, 0x20);
    s.gestorMuerte->aviso = AVISO_TERMINADO;
    s.Actualiza();
    EXPECT_EQ(s.GetEstado(), PATRULLERO_MUERTO);
    EXPECT_EQ(p.IndiceDe(b), -1);
}

TEST_F(ReaccionesPatrulleroTest, AForcedMoveRunsOnceAndNotOnALadder)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero& s = *p.GetComporPatrullero(1);
    Bicho* b = p.GetSoldado(1);
    PosMundo destino{160, 100, 0, nullptr};
    b->SetEstadoFisico(14);
    s.RecibeEvento(160, &destino);
    EXPECT_FALSE(s.GetFlags() & PATRULLERO_MOVIMIENTO_FORZADO);
    b->SetEstadoFisico(0);
    s.RecibeEvento(160, &destino);
    EXPECT_TRUE(s.GetFlags() & PATRULLERO_MOVIMIENTO_FORZADO);
    // A second one while moving is ignored; the move's end (here it fails: no paths) starts the
    // order again.
    const int32_t estado = s.GetGestorMovimiento()->GetEstado();
    s.RecibeEvento(160, &destino);
    EXPECT_EQ(s.GetGestorMovimiento()->GetEstado(), estado);
    s.Actualiza();
    EXPECT_FALSE(s.GetFlags() & PATRULLERO_MOVIMIENTO_FORZADO);
}

TEST_F(ReaccionesPatrulleroTest, ThreeVisitorsAndTheComradeWhoFreedHimAreSaved)
{
    GanchoGrabaMundo gancho{mundo};
    GanchoGrabaMundo::Instalado instalado{gancho};
    EntePatrulla& p = Escuadra(4);
    ComporPatrullero& s = *p.GetComporPatrullero(1);
    Bicho* b = p.GetSoldado(1);
    s.RecibeEvento(149, nullptr);
    for (int32_t i : {0, 2, 3}) {
        PreguntaRecuerdo peticion{p.GetSoldado(i), 0, {}, 0};
        ComporPatrullero::PideVisita(b, peticion);
        EXPECT_EQ(peticion.estado, 3);
    }
    s.RecibeEvento(148, p.GetSoldado(4));
    ASSERT_EQ(s.visitantes.GetCuenta(), 4);
    FlujoEscrituraMemoria escritura(1024, 1024);
    ASSERT_EQ(s.Serializa(1, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    ASSERT_EQ(CreaPoolPathTools(64), 0);
    ComporPatrullero leido;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, n);
    ASSERT_EQ(leido.Serializa(0, &lectura), 0);
    EXPECT_EQ(leido.visitantes.GetCuenta(), 4);
    EXPECT_EQ(leido.numVisitantes, 3);
    EXPECT_TRUE(leido.visitantes.Contiene(p.GetSoldado(4)));
    leido.QuitaDuenoBase();
}

TEST_F(ReaccionesPatrulleroTest, AWarningFromTheTargetOfATargetOrderIsTracked)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero& s = *p.GetComporPatrullero(1);
    Bicho& objetivo = Otro(300, 100);
    Bicho& otro = Otro(300, 200);
    Bicho& enemigo = Otro(300, 300);
    objetivo.SetBando(0);
    otro.SetBando(0);
    enemigo.SetBando(1);
    ReferenciaObjetivo ref;
    ref.SetBicho(&objetivo);
    s.ProcesaOrden(OrdenSoldado(ORDEN_PERSECUCION, ref));
    struct Caso {
        const char* nombre;
        Bicho* emisor;
        bool seguido;  // it becomes the event-38 sender and the target's track moves on
    };
    const Caso casos[] = {
        {"the target", &objetivo, true},
        {"another character", &otro, false},
        {"a character of the enemy's side", &enemigo, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s.Actualiza();  // the last tick's sender goes
        EXPECT_EQ(s.emisor38, nullptr);
        const int32_t ticks = s.seguimiento.GetTick();
        s.RecibeEvento(38, c.emisor);
        EXPECT_EQ(s.emisor38 == c.emisor, c.seguido);
        EXPECT_EQ(s.seguimiento.GetTick() > ticks, c.seguido);
    }
    // Without a target order nobody is tracked.
    s.ProcesaOrden(OrdenSoldado(ORDEN_IR, PosMundo{150, 100, 0, escenas.Suelo(0)}));
    s.Actualiza();
    s.RecibeEvento(38, &objetivo);
    EXPECT_EQ(s.emisor38, nullptr);
}

}  // namespace
