// End to end on the demo building's facades, with the game's own motor: the commando, standing in
// the street in front of the north facade, climbs onto it, climbs along and up it, goes on
// sideways by direction input until he has turned the corner onto the east facade, then, by
// orders to his climbing action, climbs to the building's window set in the east facade, peeks
// in and slips through onto the upper floor inside. The window is the building's own, its record
// as its behaviour publishes it. Per tick: position, physical state, motor state and the facade
// climbed; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Personajes/AUColarsePorTransfer.h"
#include "Juego/Personajes/AUTreparPared.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

// Takes the slipping-through action away from a character: nothing then publishes the ability
// to slip through a window (capability 328) that the slip from a facade asks for.
void QuitaColarse(ComporUsuario* compor)
{
    CIteradorLista<AccionUsuario*> it;
    for (it.Inicia(&compor->GetAcciones(), true); !it.IsFinal();) {
        AccionUsuario* accion = it.Actual();
        if (accion->GetIdAccion() != AUColarsePorTransfer::ID) {
            it.Avanza();
            continue;
        }
        it.BorraActual();
        delete accion;
    }
}

TEST(FachadaDemo, TheCommandoClimbsTheBuildingAlongAndUpRoundTheCornerAndInThroughItsWindow)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    ASSERT_NE(motor, nullptr);
    DescripcionFachada* norte = GetServiciosFachada().BuscaDescripcionFachada(1);
    DescripcionFachada* este = GetServiciosFachada().BuscaDescripcionFachada(2);
    ASSERT_NE(norte, nullptr);
    ASSERT_NE(este, nullptr);
    PoligonoMapa* calle = comando->GetPoligono()->geometria->GetPoligonoEnPunto(1835.0f, 1620.0f);
    ASSERT_NE(calle, nullptr);
    comando->SetPosicion({1835.0f, 1620.0f, calle->GetAlturaEn(1835.0f, 1620.0f)}, calle, comando->GetAngulo());
    std::ostringstream recorrido;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        const DescripcionFachada* f = motor->GetFachada();
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d state %d facade %d\n", t, p.x, p.y, p.z,
                      comando->GetEstadoFisico(), motor->GetEstadoPeaton(), f != nullptr ? f->id : -1);
        recorrido << linea;
    };
    int32_t t = 0;
    motor->PegarseAFachada(norte);
    for (; t < 200 && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    ASSERT_EQ(motor->GetFachada(), norte) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA);
    // Along and up, to 20 short of the corner.
    const Vector3D arriba{1900.0f, 1638.0f, 120.0f};
    motor->FachadaIrA(&arriba);
    for (const int32_t fin = t + 400; t < fin && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    EXPECT_NEAR(comando->GetPosicion().x, 1900.0f, 2.0f) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().z, 120.0f, 2.0f) << recorrido.str();
    // Sideways by direction input, every tick, until round the corner.
    for (const int32_t fin = t + 400; t < fin && motor->GetFachada() != este; ++t) {
        motor->FachadaSalDePie(0, 1);
        tick(t);
    }
    for (const int32_t fin = t + 100; t < fin && motor->GetEstadoPeaton() != EP_FACHADA_QUIETO; ++t) tick(t);
    EXPECT_EQ(motor->GetFachada(), este) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();

    // The building's window above, by orders to the climbing action: its outer side, standing in
    // the street below it. He climbs to the point below it and peeks in, then slips through onto
    // the upper floor inside, where the window gives.
    Bicho* ventana = m.BuscaBicho("C_VentanaMirador");
    Bicho* dentro = m.BuscaBicho("VentanaMirador");
    ASSERT_NE(ventana, nullptr);
    ASSERT_NE(dentro, nullptr);
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(compor, nullptr);
    auto* trepar = dynamic_cast<AUTreparPared*>(compor->BuscaAccion(AUTreparPared::ID));
    ASSERT_NE(trepar, nullptr);
    DespachadorOrdenes* despachador = escena.GetMision().GetDespachador();
    ASSERT_NE(despachador, nullptr);
    ASSERT_NE(compor->BuscaAccion(AUColarsePorTransfer::ID), nullptr);
    const auto conVentana = [&](int32_t tipo) {
        Orden orden;
        orden.SetTipo(tipo);
        if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = ventana;
        return orden;
    };
    despachador->EnviaOrden(comando, conVentana(V_ASOMATE_A_TRANSFER_EN_PARED));
    ASSERT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_A_VENTANA_PARA_MIRAR) << recorrido.str();
    for (const int32_t fin = t + 300; t < fin && trepar->GetEstado() != AUTreparPared::TREPAR_MIRANDO; ++t) tick(t);
    ASSERT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_MIRANDO) << recorrido.str();
    EXPECT_EQ(motor->GetFachada(), este) << recorrido.str();
    for (const int32_t fin = t + 10; t < fin; ++t) tick(t);
    despachador->EnviaOrden(comando, conVentana(V_CUELATE_POR_TRANSFER_ASOMADO_EN_PARED));
    EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_PASANDO_VENTANA) << recorrido.str();
    for (const int32_t fin = t + 200; t < fin && trepar->IsActiva(); ++t) tick(t);
    EXPECT_FALSE(trepar->IsActiva()) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().x, dentro->GetPosicion().x, 0.5f) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().y, dentro->GetPosicion().y, 0.5f) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().z, 100.0f, 0.5f) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "fachada_edificio.txt"));
}

// As the player orders it, through the mission's dispatcher to the commando's facade-climbing
// action (with crampons): walk to the north facade's base in the street, stand and take hold, stay
// on it, then let go and drop back onto the street. Per tick: position, physical state, motor
// state, the facade climbed and the action's state.
TEST(FachadaDemo, TheCommandoClimbsOnAndLetsGoByOrdersToTheClimbingAction)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(compor, nullptr);
    auto* trepar = dynamic_cast<AUTreparPared*>(compor->BuscaAccion(AUTreparPared::ID));
    ASSERT_NE(trepar, nullptr);
    EXPECT_TRUE(trepar->IsCrampea());
    DespachadorOrdenes* despachador = escena.GetMision().GetDespachador();
    ASSERT_NE(despachador, nullptr);
    DescripcionFachada* norte = GetServiciosFachada().BuscaDescripcionFachada(1);
    ASSERT_NE(norte, nullptr);
    PoligonoMapa* calle = comando->GetPoligono()->geometria->GetPoligonoEnPunto(1835.0f, 1620.0f);
    ASSERT_NE(calle, nullptr);
    comando->SetPosicion({1800.0f, 1560.0f, calle->GetAlturaEn(1800.0f, 1560.0f)},
                         comando->GetPoligono()->geometria->GetPoligonoEnPunto(1800.0f, 1560.0f), comando->GetAngulo());
    std::ostringstream recorrido;
    int32_t t = 0;
    const auto tick = [&] {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        const DescripcionFachada* f = motor->GetFachada();
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d state %d facade %d climb %d\n", t, p.x, p.y, p.z,
                      comando->GetEstadoFisico(), motor->GetEstadoPeaton(), f != nullptr ? f->id : -1,
                      trepar->GetEstado());
        recorrido << linea;
        ++t;
    };
    const auto mientrasActiva = [&](int32_t maximo) {
        for (const int32_t fin = t + maximo; t < fin && trepar->IsActiva();) tick();
    };

    // Climb: walk to the wall's base in the street, stand, take hold; with crampons he stays on.
    Orden trepa;
    trepa.SetTipo(V_TREPA_PARED);
    ParametrosFachada* pf = trepa.Get<ParametrosFachada>();
    ASSERT_NE(pf, nullptr);
    pf->fachada = norte;
    pf->posB = {1835.0f, 1620.0f, calle->GetAlturaEn(1835.0f, 1620.0f), calle};
    despachador->EnviaOrden(comando, trepa);
    EXPECT_EQ(compor->GetAccionActual(), trepar);
    EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_ANDANDO_A_BASE);
    mientrasActiva(400);
    EXPECT_FALSE(trepar->IsActiva()) << recorrido.str();
    EXPECT_EQ(motor->GetFachada(), norte) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();

    // Let go: he drops off the facade onto the street and the action ends once he has landed.
    Orden suelta;
    suelta.SetTipo(V_DEJA_DE_TREPAR);
    despachador->EnviaOrden(comando, suelta);
    EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_SOLTANDOSE) << recorrido.str();
    mientrasActiva(200);
    EXPECT_FALSE(trepar->IsActiva()) << recorrido.str();
    EXPECT_EQ(motor->GetFachada(), nullptr) << recorrido.str();
    EXPECT_NE(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "fachada_edificio_ordenes.txt"));
}

// By orders to the climbing action only, as the player gives them: from the street by the east
// facade the commando climbs onto it, climbs along and up it, moves round its south corner onto
// the south facade (the route turns the corner, animated), and leaves over the south facade's top
// onto the building's roof terrace, where he ends standing, off the facade. Per tick: position,
// physical state, motor state, the facade climbed and the action's state; the run equals a stored
// reference.
TEST(FachadaDemo, TheCommandoTurnsTheCornerByOrderAndLeavesOverTheTopOntoTheRoof)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(compor, nullptr);
    auto* trepar = dynamic_cast<AUTreparPared*>(compor->BuscaAccion(AUTreparPared::ID));
    ASSERT_NE(trepar, nullptr);
    DespachadorOrdenes* despachador = escena.GetMision().GetDespachador();
    ASSERT_NE(despachador, nullptr);
    DescripcionFachada* este = GetServiciosFachada().BuscaDescripcionFachada(2);
    DescripcionFachada* sur = GetServiciosFachada().BuscaDescripcionFachada(3);
    ASSERT_NE(este, nullptr);
    ASSERT_NE(sur, nullptr);
    GeometriaEscenario* g = comando->GetPoligono()->geometria;
    PoligonoMapa* calle = g->GetPoligonoEnPunto(1935.0f, 1750.0f);
    PoligonoMapa* terraza = g->GetPoligonoEnPunto(1790.0f, 1750.0f);
    ASSERT_NE(calle, nullptr);
    ASSERT_NE(terraza, nullptr);
    ASSERT_TRUE(terraza->IsTransitable());
    ASSERT_FLOAT_EQ(terraza->GetAlturaEn(1790.0f, 1750.0f), 300.0f);
    comando->SetPosicion({1935.0f, 1750.0f, calle->GetAlturaEn(1935.0f, 1750.0f)}, calle, comando->GetAngulo());
    std::ostringstream recorrido;
    int32_t t = 0;
    bool cambiando = false;
    const auto tick = [&] {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        const DescripcionFachada* f = motor->GetFachada();
        cambiando = cambiando || motor->GetEstadoPeaton() == EP_FACHADA_CAMBIANDO;
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d state %d facade %d climb %d\n", t, p.x, p.y, p.z,
                      comando->GetEstadoFisico(), motor->GetEstadoPeaton(), f != nullptr ? f->id : -1,
                      trepar->GetEstado());
        recorrido << linea;
        ++t;
    };
    const auto mientrasActiva = [&](int32_t maximo) {
        for (const int32_t fin = t + maximo; t < fin && trepar->IsActiva();) tick();
    };
    const auto mueve = [&](int32_t tipo, DescripcionFachada* f, float x, float y, float z) {
        Orden orden;
        orden.SetTipo(tipo);
        ParametrosMoverFachada* pm = orden.Get<ParametrosMoverFachada>();
        pm->fachada = f;
        pm->pos = {x, y, z, g->GetPoligonoEnPunto(x, y)};
        despachador->EnviaOrden(comando, orden);
    };

    Orden trepa;
    trepa.SetTipo(V_TREPA_PARED);
    ParametrosFachada* pf = trepa.Get<ParametrosFachada>();
    ASSERT_NE(pf, nullptr);
    pf->fachada = este;
    pf->posB = {1935.0f, 1750.0f, calle->GetAlturaEn(1935.0f, 1750.0f), calle};
    despachador->EnviaOrden(comando, trepa);
    mientrasActiva(400);
    ASSERT_EQ(motor->GetFachada(), este) << recorrido.str();
    ASSERT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();

    // Along and up the east facade, south of its window.
    mueve(V_MUEVETE_POR_PARED, este, 1932.0f, 1755.0f, 150.0f);
    ASSERT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_MOVIENDOSE) << recorrido.str();
    mientrasActiva(400);
    EXPECT_FALSE(trepar->IsActiva()) << recorrido.str();
    EXPECT_EQ(motor->GetFachada(), este) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().y, 1755.0f, 2.0f) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().z, 150.0f, 2.0f) << recorrido.str();

    // Round the corner onto the south facade, to a point above the roof terrace.
    mueve(V_MUEVETE_POR_PARED, sur, 1790.0f, 1782.0f, 200.0f);
    ASSERT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_MOVIENDOSE) << recorrido.str();
    mientrasActiva(600);
    EXPECT_FALSE(trepar->IsActiva()) << recorrido.str();
    EXPECT_TRUE(cambiando) << "the corner is turned by the animated change\n" << recorrido.str();
    EXPECT_EQ(motor->GetFachada(), sur) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().x, 1790.0f, 2.0f) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().y, 1782.0f, 0.5f) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().z, 200.0f, 2.0f) << recorrido.str();

    // Off over the top: up to where the exit is taken, out, and onto the terrace ahead. The action
    // is done once the route has brought him there; the motor carries the exit through.
    mueve(V_SAL_DE_FACHADA, sur, 1790.0f, 1782.0f, 300.0f);
    ASSERT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_SALIENDO) << recorrido.str();
    mientrasActiva(400);
    EXPECT_FALSE(trepar->IsActiva()) << recorrido.str();
    for (const int32_t fin = t + 100; t < fin && motor->GetEstadoMotor() == MOV_EN_CURSO;) tick();
    EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO) << recorrido.str();
    EXPECT_EQ(motor->GetFachada(), nullptr) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO) << recorrido.str();
    EXPECT_EQ(comando->GetPoligono(), terraza) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().x, 1790.0f, 2.0f) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().y, 1782.0f - 25.18f, 0.01f) << recorrido.str();
    EXPECT_FLOAT_EQ(comando->GetPosicion().z, 300.0f) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "fachada_techo.txt"));
}

// Order 203 moves a climber along the facade he is on, and only then: from the street it is
// refused and the commando stays where he is.
TEST(FachadaDemo, MovingAlongTheFacadeByOrderNeedsTheCommandoOnIt)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(compor, nullptr);
    auto* trepar = dynamic_cast<AUTreparPared*>(compor->BuscaAccion(AUTreparPared::ID));
    ASSERT_NE(trepar, nullptr);
    DespachadorOrdenes* despachador = escena.GetMision().GetDespachador();
    ASSERT_NE(despachador, nullptr);
    DescripcionFachada* norte = GetServiciosFachada().BuscaDescripcionFachada(1);
    ASSERT_NE(norte, nullptr);
    GeometriaEscenario* g = comando->GetPoligono()->geometria;
    PoligonoMapa* calle = g->GetPoligonoEnPunto(1835.0f, 1620.0f);
    ASSERT_NE(calle, nullptr);
    comando->SetPosicion({1835.0f, 1620.0f, calle->GetAlturaEn(1835.0f, 1620.0f)}, calle, comando->GetAngulo());
    const auto ticks = [&](int32_t n) {
        for (int32_t i = 0; i < n && trepar->IsActiva(); ++i) escena.Tick();
    };
    Orden mueve;
    mueve.SetTipo(V_MUEVETE_POR_PARED);
    ParametrosMoverFachada* pm = mueve.Get<ParametrosMoverFachada>();
    ASSERT_NE(pm, nullptr);
    pm->fachada = norte;
    pm->pos = {1870.0f, 1638.0f, 120.0f, calle};

    // In the street: refused, nobody moves.
    despachador->EnviaOrden(comando, mueve);
    EXPECT_NE(trepar->GetEstado(), AUTreparPared::TREPAR_MOVIENDOSE);
    ticks(20);
    EXPECT_FLOAT_EQ(comando->GetPosicion().x, 1835.0f);
    EXPECT_EQ(motor->GetFachada(), nullptr);

    // On the facade: he climbs along and up to the point.
    Orden trepa;
    trepa.SetTipo(V_TREPA_PARED);
    ParametrosFachada* pf = trepa.Get<ParametrosFachada>();
    ASSERT_NE(pf, nullptr);
    pf->fachada = norte;
    pf->posB = {1835.0f, 1620.0f, calle->GetAlturaEn(1835.0f, 1620.0f), calle};
    despachador->EnviaOrden(comando, trepa);
    ticks(400);
    ASSERT_EQ(motor->GetFachada(), norte);
    ASSERT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA);
    despachador->EnviaOrden(comando, mueve);
    EXPECT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_MOVIENDOSE);
    ticks(400);
    const Vector3D& llegada = comando->GetPosicion();
    EXPECT_FALSE(trepar->IsActiva()) << llegada.x << " " << llegada.y << " " << llegada.z << " state "
                                     << motor->GetEstadoPeaton() << " climb " << trepar->GetEstado() << " motor "
                                     << motor->GetEstadoMotor() << " mov " << motor->GetEstadoMovimiento();
    EXPECT_EQ(motor->GetFachada(), norte);
    EXPECT_NEAR(comando->GetPosicion().x, 1870.0f, 2.0f);
    EXPECT_NEAR(comando->GetPosicion().z, 120.0f, 2.0f);
}

// From the east facade, by orders to the climbing action, with the building's own window (its
// outer side, standing in the street below it): the commando climbs to the point below it and
// peeks in, then slips through it; or he slips through it straight away. Able to slip through
// windows, he ends on the upper floor inside, where the window gives, off the facade; without
// that ability the slip is refused and he stays where he was, peeking or on the facade.
TEST(FachadaDemo, FromTheFacadeTheCommandoPeeksThroughTheBuildingsWindowAndSlipsIn)
{
    struct Caso {
        const char* nombre;
        bool mirandoAntes;
        bool puedeColarse;
    };
    for (const Caso& caso : {Caso{"peeks, then slips in", true, true}, Caso{"slips in", false, true},
                             Caso{"peeks, cannot slip in", true, false}, Caso{"cannot slip in", false, false}}) {
        SCOPED_TRACE(caso.nombre);
        escena_demo::EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        Bicho* comando = m.BuscaBicho("Comando");
        Bicho* ventana = m.BuscaBicho("C_VentanaMirador");
        Bicho* dentro = m.BuscaBicho("VentanaMirador");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(ventana, nullptr);
        ASSERT_NE(dentro, nullptr);
        auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        ASSERT_NE(motor, nullptr);
        ASSERT_NE(compor, nullptr);
        auto* trepar = dynamic_cast<AUTreparPared*>(compor->BuscaAccion(AUTreparPared::ID));
        ASSERT_NE(trepar, nullptr);
        DespachadorOrdenes* despachador = escena.GetMision().GetDespachador();
        ASSERT_NE(despachador, nullptr);
        if (!caso.puedeColarse) QuitaColarse(compor);
        DescripcionFachada* este = GetServiciosFachada().BuscaDescripcionFachada(2);
        ASSERT_NE(este, nullptr);
        GeometriaEscenario* g = comando->GetPoligono()->geometria;
        PoligonoMapa* calle = g->GetPoligonoEnPunto(1935.0f, 1680.0f);
        ASSERT_NE(calle, nullptr);
        comando->SetPosicion({1935.0f, 1680.0f, calle->GetAlturaEn(1935.0f, 1680.0f)}, calle, comando->GetAngulo());
        std::ostringstream recorrido;
        const auto ticks = [&](int32_t n, auto hasta) {
            for (int32_t i = 0; i < n && !hasta(); ++i) {
                escena.Tick();
                const Vector3D& p = comando->GetPosicion();
                recorrido << p.x << " " << p.y << " " << p.z << " fst " << comando->GetEstadoFisico() << " climb "
                          << trepar->GetEstado() << "\n";
            }
        };
        const auto inactiva = [&] { return !trepar->IsActiva(); };
        const auto conVentana = [&](int32_t tipo) {
            Orden orden;
            orden.SetTipo(tipo);
            if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = ventana;
            return orden;
        };

        Orden trepa;
        trepa.SetTipo(V_TREPA_PARED);
        ParametrosFachada* pf = trepa.Get<ParametrosFachada>();
        ASSERT_NE(pf, nullptr);
        pf->fachada = este;
        pf->posB = {1935.0f, 1680.0f, calle->GetAlturaEn(1935.0f, 1680.0f), calle};
        despachador->EnviaOrden(comando, trepa);
        ticks(400, inactiva);
        ASSERT_EQ(motor->GetFachada(), este) << recorrido.str();
        ASSERT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();

        if (caso.mirandoAntes) {
            despachador->EnviaOrden(comando, conVentana(V_ASOMATE_A_TRANSFER_EN_PARED));
            ASSERT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_A_VENTANA_PARA_MIRAR) << recorrido.str();
            ticks(400, [&] { return trepar->GetEstado() == AUTreparPared::TREPAR_MIRANDO || inactiva(); });
            ASSERT_EQ(trepar->GetEstado(), AUTreparPared::TREPAR_MIRANDO) << recorrido.str();
            EXPECT_EQ(motor->GetFachada(), este);
            despachador->EnviaOrden(comando, conVentana(V_CUELATE_POR_TRANSFER_ASOMADO_EN_PARED));
            EXPECT_EQ(trepar->GetEstado(),
                      caso.puedeColarse ? AUTreparPared::TREPAR_PASANDO_VENTANA : AUTreparPared::TREPAR_MIRANDO)
                << recorrido.str();
        } else {
            despachador->EnviaOrden(comando, conVentana(V_CUELATE_POR_TRANSFER_EN_PARED));
            EXPECT_EQ(trepar->GetEstado(),
                      caso.puedeColarse ? AUTreparPared::TREPAR_A_VENTANA_PARA_PASAR : AUTreparPared::TREPAR_INACTIVA)
                << recorrido.str();
        }
        if (!caso.puedeColarse) {
            ticks(20, [] { return false; });
            EXPECT_EQ(motor->GetFachada(), este) << recorrido.str();
            EXPECT_EQ(comando->GetEstadoFisico(), FST_ENFACHADA) << recorrido.str();
            EXPECT_GT(comando->GetPosicion().x, 1920.0f) << recorrido.str();
            continue;
        }
        ticks(400, inactiva);
        EXPECT_FALSE(trepar->IsActiva()) << recorrido.str();
        EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO) << recorrido.str();
        const Vector3D& fin = comando->GetPosicion();
        EXPECT_NEAR(fin.x, dentro->GetPosicion().x, 0.5f) << recorrido.str();
        EXPECT_NEAR(fin.y, dentro->GetPosicion().y, 0.5f) << recorrido.str();
        EXPECT_NEAR(fin.z, 100.0f, 0.5f) << recorrido.str();
    }
}

}  // namespace
