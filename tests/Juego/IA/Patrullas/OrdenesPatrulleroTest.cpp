// How a patrolling soldier carries out its patrol's orders: which orders are new, the entry state
// of each kind, when an order is done, the kick, the ghost and back, the formation walk's speed
// and the station's animations.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "MundoPatrullaPrueba.h"
#include "comun/MovilidadTransitable.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Percepcion/Vista.h"

namespace {

const char* const kRutas =
    " .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO ORILLA .RUTAS ("
    "   [ .NOMBRE ORILLA .TIPO PINGPONG .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 100 100 0 ) .ESC EXTERIOR ] ) ) ] ) ] ]";

// Counts the events a character receives.
class ComporContador : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { ++eventos[codigo]; }
    std::map<int32_t, int32_t> eventos;
};

class OrdenesPatrulleroTest : public prueba_patrulla::MundoPatrulla {
protected:
    // A sergeant and soldiers in one column at (100, 100), started (the squad has formed).
    EntePatrulla& Escuadra(int32_t soldados = 1)
    {
        EntePatrulla& p =
            Lee(".TOKEN P .XYZ ( 100 100 0 ) .NCOLUMNAS 1 .NSOLDADOSCOLUMNA " + std::to_string(soldados) + kRutas);
        p.Actualiza();
        return p;
    }
    // A character standing on the floor at (x, y) that counts its events.
    Bicho& Blanco(float x, float y)
    {
        blancos.push_back(std::make_unique<Bicho>());
        Bicho& b = *blancos.back();
        b.SetNombre(("BLANCO" + std::to_string(blancos.size())).c_str());
        b.SetEscenario(0);
        b.SetPosicion({x, y, 0.0f}, escenas.Suelo(0), 0);
        contadores.push_back(new ComporContador);
        b.PonCompor(contadores.back());
        return b;
    }
    PosMundo Punto(float x, float y) { return {x, y, 0.0f, escenas.Suelo(0)}; }

    // Class moves on the test floor, for points made standable.
    prueba::MovilidadTransitable movilidad;
    GanchoGrabaMundo gancho{mundo};
    GanchoGrabaMundo::Instalado instalado{gancho};
    std::vector<std::unique_ptr<Bicho>> blancos;
    std::vector<ComporContador*> contadores;
};

TEST_F(OrdenesPatrulleroTest, EveryKindEntersItsState)
{
    struct Caso {
        uint32_t tipo;
        int32_t estado;
        bool terminada;  // done at once
    };
    const Caso casos[] = {
        {ORDEN_INVISIBLE, 17, false},   {ORDEN_VISIBLE, 18, false},
        {ORDEN_VIGILAR, 36, false},     {ORDEN_IR, 1, false},
        {ORDEN_IR_Y_ENCARAR, 5, false}, {ORDEN_GUARDAR_ARMA, 38, false},
        {ORDEN_REGISTRAR, 9, false},    {ORDEN_ENCARAR, 12, false},
        {ORDEN_MIRAR, 10, false},       {ORDEN_MIRAR_MUERTO, 39, false},
        {ORDEN_POSTURA, 8, false},      {ORDEN_PARAR, 35, true},
        {ORDEN_FANTASMA, 42, false},    {ORDEN_PERSECUCION, 22, false},
        {ORDEN_ATACAR, 28, false},      {ORDEN_ATACAR_CONOCIDO, 34, false},
        {ORDEN_ESPERAR, 16, false},     {ORDEN_BUSCAR, 13, false},
        {ORDEN_COGER, 19, false},       {ORDEN_FIN_RUTA, 20, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EntePatrulla& p = Escuadra();
        ComporPatrullero* s = p.GetComporPatrullero(1);
        OrdenSoldado orden(c.tipo, Punto(150, 120));
        EXPECT_TRUE(s->ProcesaOrden(orden));
        EXPECT_EQ(s->GetEstado(), c.estado);
        EXPECT_EQ((s->GetFlags() & PATRULLERO_ORDEN_TERMINADA) != 0, c.terminada);
    }
    // Kinds 0, 29, 30, 35 and above keep the running state; kind 0 and the shout are done at once.
    for (uint32_t tipo :
         {uint32_t(ORDEN_NINGUNA), uint32_t(ORDEN_ESCANEAR), uint32_t(ORDEN_GRITAR_ALARMA), uint32_t(ORDEN_ALARMA)}) {
        SCOPED_TRACE(tipo);
        EntePatrulla& p = Escuadra();
        ComporPatrullero* s = p.GetComporPatrullero(1);
        s->ProcesaOrden(OrdenSoldado(ORDEN_IR, Punto(150, 120)));
        EXPECT_TRUE(s->ProcesaOrden(OrdenSoldado(tipo)));
        EXPECT_EQ(s->GetEstado(), 1);
        const bool terminada = tipo == ORDEN_NINGUNA || tipo == ORDEN_GRITAR_ALARMA;
        EXPECT_EQ((s->GetFlags() & PATRULLERO_ORDEN_TERMINADA) != 0, terminada);
    }
}

TEST_F(OrdenesPatrulleroTest, NewOrdersAndTargetOrders)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero* s = p.GetComporPatrullero(1);
    Bicho& a = Blanco(300, 100);
    Bicho& b = Blanco(300, 200);
    ReferenciaObjetivo refA, refB;
    refA.SetBicho(&a);
    refB.SetBicho(&b);
    struct Caso {
        const char* nombre;
        OrdenSoldado orden;
        bool aceptada;  // what ProcesaOrden answers
        bool nuevoObjetivo;  // bit 6 after it
        int32_t valor;  // the running order's value after it
    };
    OrdenSoldado persigueA1(ORDEN_PERSECUCION, refA);
    persigueA1.SetValor(1);
    OrdenSoldado persigueA2(ORDEN_PERSECUCION, refA);
    persigueA2.SetValor(2);
    OrdenSoldado persigueB(ORDEN_PERSECUCION, refB);
    persigueB.SetValor(3);
    const Caso casos[] = {
        {"a first pursuit", persigueA1, true, true, 1},
        {"the same order twice", persigueA1, false, false, 1},
        {"the same target again goes on", persigueA2, false, false, 2},
        {"another target restarts", persigueB, true, true, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s->Actualiza();  // the marks of the last tick go
        EXPECT_EQ(s->ProcesaOrden(c.orden), c.aceptada);
        EXPECT_EQ((s->GetFlags() & PATRULLERO_OBJETIVO_NUEVO) != 0, c.nuevoObjetivo);
        EXPECT_TRUE(s->GetFlags() & PATRULLERO_ORDEN_OBJETIVO);
        EXPECT_EQ(s->GetOrden().GetValor(), c.valor);
        EXPECT_EQ(s->GetEstado(), 22);
    }
    // A done order is new again, even the same record.
    const OrdenSoldado ir(ORDEN_IR, Punto(150, 120));
    EXPECT_TRUE(s->ProcesaOrden(ir));
    EXPECT_FALSE(s->ProcesaOrden(ir));
    s->flags |= PATRULLERO_ORDEN_TERMINADA;
    EXPECT_TRUE(s->ProcesaOrden(ir));
    EXPECT_FALSE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
}

TEST_F(OrdenesPatrulleroTest, WhatAnOrderRaisesOnItsTargetLeavingItsStateLowers)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero* s = p.GetComporPatrullero(1);
    Bicho& b = Blanco(300, 100);
    // The counters are the test's: a bicho that was never read does not release its parts.
    std::unique_ptr<ContadoresAcoso> propios(CreaContadoresAcoso(&b));
    ContadoresAcoso* acoso = propios.get();
    ASSERT_NE(acoso, nullptr);
    b.SetContadoresAcoso(acoso);
    ReferenciaObjetivo ref;
    ref.SetBicho(&b);
    struct Caso {
        const char* nombre;
        OrdenSoldado orden;
        int32_t primero, segundo, tercero;  // held while the order runs
    };
    const Caso casos[] = {
        {"walking up to it (5)", OrdenSoldado(ORDEN_SEGUIR, ref, OrdenSoldado::VELOCIDAD_PROPIA, 0, 0), 0, 0, 1},
        {"a pursuit (21)", OrdenSoldado(ORDEN_PERSECUCION, ref), 0, 1, 1},
        {"stalking it (22)", OrdenSoldado(ORDEN_ATACAR, ref), 1, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s->Actualiza();
        ASSERT_TRUE(s->ProcesaOrden(c.orden));
        EXPECT_EQ(acoso->GetContador(0), c.primero);
        EXPECT_EQ(acoso->GetContador(1), c.segundo);
        EXPECT_EQ(acoso->GetContador(2), c.tercero);
        // Another order leaves the state: every counter is back where it was.
        s->Actualiza();
        ASSERT_TRUE(s->ProcesaOrden(OrdenSoldado(ORDEN_IR, Punto(150, 120))));
        for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(acoso->GetContador(i), 0) << i;
    }
    b.SetContadoresAcoso(nullptr);
}

TEST_F(OrdenesPatrulleroTest, AGhostComesBackOnlyFromOrder17)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero* s = p.GetComporPatrullero(1);
    Bicho* b = p.GetSoldado(1);
    // Order 18 alone: only done.
    s->ProcesaOrden(OrdenSoldado(ORDEN_NO_FANTASMA));
    EXPECT_TRUE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
    EXPECT_TRUE(b->GetVista()->IsActiva());
    // Order 17 saves the lists and blinds the soldier; order 18 gives them back.
    const uint32_t listas = b->GetBitsListas();
    ASSERT_NE(listas, 0u);
    s->ProcesaOrden(OrdenSoldado(ORDEN_FANTASMA));
    EXPECT_EQ(s->GetEstado(), 42);
    EXPECT_EQ(s->listasGuardadas, listas);
    EXPECT_EQ(b->GetEstadoByte1(), 0);
    s->ProcesaOrden(OrdenSoldado(ORDEN_NO_FANTASMA));
    EXPECT_EQ(s->GetEstado(), 43);
    EXPECT_FALSE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
    EXPECT_TRUE(b->GetVista()->IsActiva());
    EXPECT_EQ(b->GetEstadoByte1(), 2);
    s->Actualiza();
    EXPECT_TRUE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
}

TEST_F(OrdenesPatrulleroTest, WithoutAKickAnimationTheKickLandsAtOnceAndEndsNextTick)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero* s = p.GetComporPatrullero(1);
    Bicho& victima = Blanco(110, 100);
    ASSERT_FALSE(p.GetSoldado(1)->TieneAnimacion(GetIndiceAnimacion("PATADA")));
    s->ProcesaOrden(OrdenSoldado(ORDEN_PATADA, &victima));
    EXPECT_EQ(s->GetEstado(), 14);
    EXPECT_EQ(contadores.back()->eventos[EVENTO_IMPACTO], 1);
    EXPECT_FALSE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
    s->Actualiza();
    EXPECT_TRUE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
    EXPECT_EQ(contadores.back()->eventos[EVENTO_IMPACTO], 1);
    // A character out of action is not kicked.
    Bicho& caido = Blanco(120, 100);
    caido.PonEstado(PALABRA_ENTIDAD, 0x1);
    s->ProcesaOrden(OrdenSoldado(ORDEN_PATADA, &caido));
    EXPECT_EQ(contadores.back()->eventos[EVENTO_IMPACTO], 0);
}

TEST_F(OrdenesPatrulleroTest, TheOrdersShowTheirIconsOverTheSoldiersHead)
{
    struct Caso {
        uint32_t tipo;
        int32_t icono;  // over the head once the order is taken
    } const casos[] = {{ORDEN_REGISTRAR, 22}, {ORDEN_BUSCAR, 22}, {ORDEN_PATADA, 21}, {ORDEN_COGER, 23}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EntePatrulla& p = Escuadra();
        Bicho* soldado = p.GetSoldado(1);
        soldado->SetAnimador(new Animador);
        ComporPatrullero* s = p.GetComporPatrullero(1);
        Bicho& blanco = Blanco(110, 100);
        s->ProcesaOrden(c.tipo == ORDEN_PATADA || c.tipo == ORDEN_COGER ? OrdenSoldado(c.tipo, &blanco)
                                                                        : OrdenSoldado(c.tipo));
        EXPECT_EQ(soldado->GetAnimador()->GetTipoIcono(), c.icono);
        EXPECT_TRUE(s->indicador.IsVisible());
        EXPECT_EQ(s->indicador.GetTicks(), 10);
        // Ten ticks on it still shows; the next tick takes it away.
        for (int32_t t = 0; t < 10; ++t) s->indicador.Actualiza();
        EXPECT_EQ(soldado->GetAnimador()->GetTipoIcono(), c.icono);
        s->indicador.Actualiza();
        EXPECT_EQ(soldado->GetAnimador()->GetTipoIcono(), 0);
        EXPECT_FALSE(s->indicador.IsVisible());
    }
    // A soldier knocked down loses his icon at once.
    EntePatrulla& p = Escuadra();
    Bicho* soldado = p.GetSoldado(1);
    soldado->SetAnimador(new Animador);
    ComporPatrullero* s = p.GetComporPatrullero(1);
    s->ProcesaOrden(OrdenSoldado(ORDEN_REGISTRAR));
    soldado->PonEstado(PALABRA_ENTIDAD, 0x20);
    s->indicador.Actualiza();
    EXPECT_EQ(soldado->GetAnimador()->GetTipoIcono(), 0);
    soldado->QuitaEstado(PALABRA_ENTIDAD, 0x20);
}

TEST_F(OrdenesPatrulleroTest, AWaitCountsItsTicksDown)
{
    EntePatrulla& p = Escuadra();
    ComporPatrullero* s = p.GetComporPatrullero(1);
    s->ProcesaOrden(OrdenSoldado::ConValor(ORDEN_ESPERAR, 2));
    int32_t ticks = 0;
    while (!(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA) && ticks < 10) {
        s->Actualiza();
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);
}

TEST_F(OrdenesPatrulleroTest, AFormationWalkTooSlowEndsWithoutMoving)
{
    // The sergeant walks at the order's speed, capped at 1.18 times his default one; a speed not
    // above 0.5 walking or 2.0 running ends the order at once and he does not move.
    struct Caso {
        float velocidad;
        uint8_t corre;
        bool terminada;
    };
    const Caso casos[] = {{0.5f, 0, true}, {0.6f, 0, false}, {2.0f, 1, true}, {2.1f, 1, false}, {0.0f, 0, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.velocidad) + (c.corre ? " running" : " walking"));
        EntePatrulla& p = Escuadra(5);
        ComporPatrullero* s = p.GetComporPatrullero(0);
        s->ProcesaOrden(OrdenSoldado(ORDEN_IR_A_PUNTO, Punto(300, 100), c.velocidad, c.corre, 0));
        EXPECT_EQ(s->GetEstado(), 3);
        EXPECT_EQ((s->GetFlags() & PATRULLERO_ORDEN_TERMINADA) != 0, c.terminada);
        // The movement manager is asked to go there only when the order moves.
        EXPECT_EQ(s->GetGestorMovimiento()->GetPosicionObjetivo().x == 300.0f, !c.terminada);
    }
    // A soldier's own speed is the catch-up speed of its path: with five rows, 2 / 6 close to
    // its place, below the walking least.
    EntePatrulla& p = Escuadra(5);
    ASSERT_EQ(p.GetNumFilas(), 5);
    EXPECT_FLOAT_EQ(p.GetVelocidadFila(10.0f), 2.0f / 6.0f);
    EXPECT_FLOAT_EQ(p.GetVelocidadFila(350.0f), 50.0f);
}

TEST_F(OrdenesPatrulleroTest, AStationPlaysItsSecondAnimationByProbability)
{
    struct Caso {
        float probabilidad;
        int32_t animacion;  // what plays after the first rounds
    };
    for (const Caso c : {Caso{0.0f, 7}, Caso{1.0f, 8}}) {
        SCOPED_TRACE(c.probabilidad);
        EntePatrulla& p = Escuadra();
        ComporPatrullero* s = p.GetComporPatrullero(1);
        PoseRuta pose;
        pose.posicion = p.GetSoldado(1)->GetPosicion();
        pose.poligono = p.GetSoldado(1)->GetPoligono();
        pose.animacion1 = 7;
        pose.animacion2 = 8;
        pose.porcentajeAnim2 = c.probabilidad;
        s->ProcesaOrden(OrdenSoldado(ORDEN_POSE, pose));
        EXPECT_EQ(s->GetEstado(), 45);
        EXPECT_EQ(s->subestadoPuesto, 1);
        for (int32_t t = 0; t < 200 && s->subestadoPuesto != 3; ++t) s->Actualiza();
        ASSERT_EQ(s->subestadoPuesto, 3);
        EXPECT_EQ(s->reproductor->animacion, 7);
        EXPECT_EQ(s->parpadeo, 1);
        for (int32_t t = 0; t < 5; ++t) {
            s->Actualiza();
            EXPECT_EQ(s->reproductor->animacion, c.animacion);
        }
        // The station never ends by itself.
        EXPECT_FALSE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
    }
}

}  // namespace
