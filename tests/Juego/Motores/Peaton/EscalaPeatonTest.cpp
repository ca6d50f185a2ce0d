// Ladders and climbable walls through the real motor, on a scene of two floors: the foot A from
// y = 0 to 100 at height 0 and the top B from y = 100 to 200 at height 100, sharing the edge
// y = 100 (in A it runs from (200, 100) to (0, 100)). The ladder stands on that edge at x = 100:
// its foot point (100, 88) in A, its top point (100, 112, 100) in B, its top exit (100, 140) in B
// facing +y and its bottom exit (100, 60) in A facing -y. Facing the ladder from A is facing +y.
// With BRDL_SEMILLAS_MOTOR_PEATON=<dir> a climb saved half-way is written there as a seed of the
// saved-motor fuzz target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "PeatonEnSala.h"
#include "comun/GrabaEnMemoria.h"

namespace {

constexpr uint32_t GRADO = 11930464;
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr uint32_t NORTE = 0x40000000u;  // +y
// The heading that faces the ladder's edge from the foot: +y as the engine converts a direction.
const uint32_t FRENTE = static_cast<uint32_t>(AnguloDeVector(0.0f, 1.0f));
const std::vector<std::string> kAnimacionesEscala = {
    "SUBIR_ESCALA",
    "BAJAR_ESCALA",
    "INC_ESCALA_DESDE_ABAJO",
    "INC_ESCALA_DESDE_ARRIBA",
    "SAL_ESCALA_POR_ABAJO",
    "SAL_ESCALA_POR_ARRIBA",
    "INC_ESCALA_POR_VALLA",
    "SAL_ESCALA_POR_VALLA",
    "SALTO_BARANDA_T3",
    "ESCALA_CAERSE_HERIDO_T1",
    "ESCALA_CAERSE_HERIDO_T2",
    "ESCALA_CAERSE_HERIDO_T3",
};

class EscalaPeaton : public prueba::PeatonEnSala, public ServiciosSoportePeaton {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 100, 0);
        prueba::Caja(malla, 0, 100, 200, 200, 100);
        lista = prueba::CargaEscena(malla.Termina("ESCALA", {}));
        ASSERT_TRUE(lista);
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
        arriba = &prueba::Poligono(*lista->GetGeometria(0), 1);
        pie = &prueba::Tramo(*sala, 200, 100, 0, 100);
        cima = &prueba::Tramo(*arriba, 0, 100, 200, 100);
        ASSERT_EQ(pie->gemelo, cima);
        SetServiciosSoportePeaton(this);
        PonDatos();
        escala.SetNombre("Escala");
        escala.SetAngulo(NORTE + MEDIA_VUELTA);
        escala.PonPosicion({100.0f, 100.0f, 0.0f});
        acceso.SetNombre("Acceso");
        acceso.PonTipoCompor(54);
        acceso.PonPosicion({100.0f, 80.0f, 0.0f});
        acceso.SetPoligono(sala);
        acceso.SetAngulo(NORTE);
    }
    // The fixed ladder, its record and the access below it as the scene's comment describes.
    void PonDatos()
    {
        cuentas.clear();
        accesoArriba = false;
        escala.PonTipoCompor(3);
        datos = DatosEscalaMotor{};
        datos.altura = 100.0f;
        datos.puntoAbajo = {100.0f, 88.0f, 0.0f};
        datos.poligonoAbajo = sala;
        datos.puntoArriba = {100.0f, 112.0f, 100.0f};
        datos.poligonoArriba = arriba;
        datos.tramo = pie;
        datos.tramoArriba = cima;
        datos.salidaArriba = {{100.0f, 140.0f, 100.0f}, arriba, NORTE};
        datos.salidaAbajo = {{100.0f, 60.0f, 0.0f}, sala, 0u - NORTE};
        datos.usable = 1;
    }
    void TearDown() override
    {
        SetServiciosSoportePeaton(nullptr);
        yo.SetMotor(nullptr);
        prueba::PeatonEnSala::TearDown();
    }
    // The soldier with the ladder animations at (x, y) on the floor at its height, facing `rumbo`.
    void EnPie(float y, uint32_t rumbo, const std::string& claves = "", PoligonoMapa* suelo = nullptr)
    {
        Prepara(kAnimacionesEscala, 100.0f, claves);
        yo.SetMotor(&motor);
        PoligonoMapa* p = suelo != nullptr ? suelo : sala;
        yo.SetPoligono(p);
        yo.PonPosicion({100.0f, y, p->GetAlturaEn(100.0f, y)});
        yo.SetAngulo(rumbo);
        cuentas.clear();
    }

    // ---- The ladder services -----------------------------------------------------------------
    void AnadeOcupante(Bicho* s, bool gancho, int32_t cuenta) override
    {
        if (s == &escala && !gancho) ++cuentas[cuenta];
    }
    void QuitaOcupante(Bicho* s, bool gancho, int32_t cuenta) override
    {
        if (s == &escala && !gancho) --cuentas[cuenta];
    }
    const DatosEscalaMotor* GetDatosEscala(const Bicho* e) override { return e == &escala ? &datos : nullptr; }
    Bicho* GetEscalaDeAcceso(const Bicho* a, bool& superior) override
    {
        superior = accesoArriba;
        return a == &acceso ? &escala : nullptr;
    }

    // Ticks while the motor moves, at most `maximo`; the states seen, in order.
    std::vector<int32_t> Anda(int32_t maximo = 400)
    {
        std::vector<int32_t> estados{motor.GetEstadoPeaton()};
        for (int32_t i = 0; i < maximo && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) {
            motor.InicioTick();
            if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
        }
        return estados;
    }
    // Ticks until the state is left or `maximo` ticks have passed.
    void HastaSalirDe(int32_t estado, int32_t maximo = 400)
    {
        for (int32_t i = 0; i < maximo && motor.GetEstadoPeaton() == estado; ++i) motor.InicioTick();
    }
    bool CuentasACero() const
    {
        for (const auto& [cuenta, valor] : cuentas)
            if (valor != 0) return false;
        return true;
    }
    int32_t Frames(int32_t animacion) { return yo.GetFramesAnimacion(animacion); }

    PoligonoMapa* arriba = nullptr;
    TramoPoligono* pie = nullptr;
    TramoPoligono* cima = nullptr;
    DatosEscalaMotor datos;
    Bicho escala;
    Bicho acceso;
    bool accesoArriba = false;
    std::map<int32_t, int32_t> cuentas;
};

// ---- Getting on ------------------------------------------------------------------------------------

TEST_F(EscalaPeaton, AStepOfMinusOneMeansTwoAndAnyOtherIsKept)
{
    for (const auto& [pedido, usado] : {std::pair{-1.0f, 2.0f}, {3.5f, 3.5f}, {0.5f, 0.5f}}) {
        SCOPED_TRACE(pedido);
        EnPie(70.0f, NORTE);
        ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, pedido));
        EXPECT_FLOAT_EQ(motor.GetPasoEscala(), usado);
        EnPie(80.0f, NORTE);
        motor.EntraEnEscala(&acceso, pedido);
        EXPECT_FLOAT_EQ(motor.GetPasoEscala(), usado);
    }
}

TEST_F(EscalaPeaton, FacingWithinOneDegreeSkipsTheTurn)
{
    struct Caso {
        uint32_t rumbo;
        int32_t estado;
    } const casos[] = {
        {FRENTE, EP_ESCALA_ENTRA_ABAJO},
        {FRENTE + GRADO, EP_ESCALA_ENTRA_ABAJO},
        {FRENTE - GRADO, EP_ESCALA_ENTRA_ABAJO},
        {FRENTE + GRADO + 1, EP_ESCALA_GIRANDO},
        {0, EP_ESCALA_GIRANDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rumbo);
        EnPie(70.0f, c.rumbo);
        ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estado);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        // Turned or not, the character ends on the grab point facing the ladder, climbing.
        HastaSalirDe(EP_ESCALA_GIRANDO);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_ENTRA_ABAJO);
        EXPECT_LT(DiferenciaAngulos(yo.GetAngulo(), FRENTE), GRADO + 1);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
        EXPECT_EQ(cuentas[OCUPANTES_SUBIENDO], 1);
    }
}

TEST_F(EscalaPeaton, WithoutFacingLaddersTheAngleSnaps)
{
    EnPie(70.0f, 0, ".ENCARAESCALAS NO");
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_ENTRA_ABAJO);
    EXPECT_EQ(yo.GetAngulo(), escala.GetAngulo() + MEDIA_VUELTA);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);

    // Through an access point the angle snaps to the access's reversed.
    EnPie(80.0f, 0, ".ENCARAESCALAS NO");
    motor.EntraEnEscala(&acceso, -1.0f);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_ENTRA_ABAJO_ACCESO);
    EXPECT_EQ(yo.GetAngulo(), acceso.GetAngulo() + MEDIA_VUELTA);
}

TEST_F(EscalaPeaton, AFootInWaterGetsOnAtOnce)
{
    for (const bool seguir : {true, false}) {
        SCOPED_TRACE(seguir);
        EnPie(70.0f, NORTE);
        sala->tipoTerreno = TERRENO_AGUA;
        ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, seguir, -1.0f));
        EXPECT_EQ(motor.GetEstadoPeaton(), seguir ? EP_ESCALA_MOVIENDO : EP_ESCALA_QUIETO);
        EXPECT_EQ(motor.GetActividad(), ACT_ESCALA);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(cuentas[seguir ? OCUPANTES_SUBIENDO : OCUPANTES_QUIETOS], 1);
        sala->tipoTerreno = TERRENO_TIERRA;
    }
}

TEST_F(EscalaPeaton, WithoutKeepClimbingTheCharacterStopsStillOnTheLadder)
{
    EnPie(70.0f, NORTE);
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 0, -1.0f));
    EXPECT_EQ(Anda(), (std::vector<int32_t>{EP_ESCALA_ENTRA_ABAJO, EP_ESCALA_QUIETO}));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetActividad(), ACT_ESCALA);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ESCALANDO);
    EXPECT_EQ(motor.GetPeticion().GetUltimaBase(), 11);
    EXPECT_EQ(cuentas[OCUPANTES_QUIETOS], 1);
    EXPECT_EQ(cuentas[OCUPANTES_SUBIENDO], 0);
}

TEST_F(EscalaPeaton, TheFenceEntryEndsBelowTheTopOfTheLadder)
{
    for (const bool automatica : {false, true}) {
        SCOPED_TRACE(automatica);
        PonDatos();
        datos.enValla = 1;
        datos.automatica = automatica;
        datos.portatil = 0;
        // From the top floor facing away from the ladder's side, the character jumps back onto it.
        EnPie(130.0f, 0u - NORTE, "", arriba);
        ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
        HastaSalirDe(EP_ESCALA_GIRANDO);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_ENTRA_VALLA);
        EXPECT_EQ(cuentas[OCUPANTES_BAJANDO], 1);
        HastaSalirDe(EP_ESCALA_ENTRA_VALLA);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_MOVIENDO);
        EXPECT_FALSE(motor.IsSubiendo());
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f - 67.82f - (automatica ? 35.99f : 0.0f));
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
        EXPECT_EQ(yo.GetPoligono(), sala);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_ESCALANDO);
    }
}

TEST_F(EscalaPeaton, WhatCannotBeClimbedIsRefused)
{
    struct Caso {
        const char* que;
        int32_t tipo;
        uint8_t portatil;
        bool conTramo;
    } const casos[] = {
        {"not a ladder", 4, 0, true},
        {"a portable ladder not set up", 70, 1, true},
        {"a sheet ladder not let down", 122, 1, true},
        {"no edge", 3, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PonDatos();
        escala.PonTipoCompor(c.tipo);
        datos.portatil = c.portatil;
        datos.usable = c.portatil == 0 ? 1 : 0;
        datos.tramo = c.conTramo ? pie : nullptr;
        EnPie(70.0f, NORTE);
        EXPECT_FALSE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        EXPECT_TRUE(CuentasACero());
    }
}

// A portable or sheet ladder is got on once it stands set up (its record's usable flag), facing it
// or after the turn to face it; the same ladder taken down again is refused after the turn.
TEST_F(EscalaPeaton, ASetUpPortableLadderIsClimbed)
{
    for (const int32_t tipo : {70, 122}) {
        for (const uint32_t rumbo : {NORTE, 0u - NORTE}) {
            SCOPED_TRACE(testing::Message() << tipo << " " << rumbo);
            PonDatos();
            escala.PonTipoCompor(tipo);
            datos.portatil = 1;
            EnPie(70.0f, rumbo);
            ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
            HastaSalirDe(EP_ESCALA_GIRANDO);
            HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_MOVIENDO);
            EXPECT_EQ(motor.GetActividad(), ACT_ESCALA);
        }
        PonDatos();
        escala.PonTipoCompor(tipo);
        datos.portatil = 1;
        EnPie(70.0f, 0u - NORTE);
        ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
        datos.usable = 0;
        HastaSalirDe(EP_ESCALA_GIRANDO);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO) << tipo;
    }
}

// ---- Climbing and leaving --------------------------------------------------------------------------

TEST_F(EscalaPeaton, TheClimbGoesInWholeStepsAndEndsExactlyAtItsTarget)
{
    EnPie(70.0f, NORTE);
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, 3.0f));
    HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_MOVIENDO);
    const float objetivo = motor.GetPosReferencia().z;
    for (int32_t i = 0; i < 100 && motor.GetEstadoPeaton() == EP_ESCALA_MOVIENDO; ++i) {
        const float z = yo.GetPosicion().z;
        motor.InicioTick();
        if (motor.GetEstadoPeaton() == EP_ESCALA_MOVIENDO) {
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, z + 3.0f);
        } else {
            // Within 2 of the target the character is set on it exactly.
            EXPECT_GT(z + 3.0f, objetivo - 2.0f);
            EXPECT_FLOAT_EQ(yo.GetPosicion().z, objetivo);
        }
    }
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_SALE_ARRIBA);
}

TEST_F(EscalaPeaton, ReversingKeepsTheMotorStateAndMovesTheCount)
{
    EnPie(70.0f, NORTE);
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
    HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
    for (int32_t i = 0; i < 5; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_MOVIENDO);
    motor.BajaEscala();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    EXPECT_FALSE(motor.IsSubiendo());
    EXPECT_EQ(motor.GetPeticion().GetCapa2(), 33);
    EXPECT_FLOAT_EQ(motor.GetPosReferencia().z, 0.0f);
    EXPECT_EQ(cuentas[OCUPANTES_SUBIENDO], 0);
    EXPECT_EQ(cuentas[OCUPANTES_BAJANDO], 1);
    motor.SubeEscala();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    EXPECT_TRUE(motor.IsSubiendo());
    EXPECT_EQ(motor.GetPeticion().GetCapa2(), 31);
    EXPECT_FLOAT_EQ(motor.GetPosReferencia().z, motor.GetAlturaSalidaArriba());
    EXPECT_EQ(cuentas[OCUPANTES_SUBIENDO], 1);
    EXPECT_EQ(cuentas[OCUPANTES_BAJANDO], 0);
    // Asked to go up while already going up: the same climb, the counts as they were.
    motor.SubeEscala();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_MOVIENDO);
    EXPECT_TRUE(motor.IsSubiendo());
    EXPECT_FLOAT_EQ(motor.GetPosReferencia().z, motor.GetAlturaSalidaArriba());
    EXPECT_EQ(cuentas[OCUPANTES_SUBIENDO], 1);
    EXPECT_EQ(cuentas[OCUPANTES_BAJANDO], 0);
}

TEST_F(EscalaPeaton, ATopExitPutsTheCharacterOnItsPointAndAngle)
{
    EnPie(70.0f, NORTE);
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
    EXPECT_EQ(Anda().back(), EP_FINALIZANDO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_EQ(yo.GetPoligono(), arriba);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 140.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
    EXPECT_EQ(yo.GetAngulo(), NORTE);
    EXPECT_EQ(motor.GetEscalaEnUso(), nullptr);
}

TEST_F(EscalaPeaton, AFootInWaterEndsTheDescentSwimming)
{
    // On the ladder still, from the top, then down into water.
    EnPie(70.0f, NORTE);
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 0, -1.0f));
    HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
    motor.SubeEscala();
    for (int32_t i = 0; i < 10; ++i) motor.InicioTick();
    sala->tipoTerreno = TERRENO_AGUA;
    motor.BajaEscala();
    HastaSalirDe(EP_ESCALA_MOVIENDO);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
    EXPECT_EQ(motor.GetModoSuelo(), SUELO_AGUA);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_EQ(motor.GetEscalaEnUso(), nullptr);
    EXPECT_TRUE(CuentasACero());
    sala->tipoTerreno = TERRENO_TIERRA;
}

// Every way off a ladder gives back the count the character took.
TEST_F(EscalaPeaton, AfterEveryWayOfLeavingTheCountsAreWhatTheyWere)
{
    struct Caso {
        const char* que;
        bool salidaArriba;
        bool salidaAbajo;
        bool bajar;  // climb down after getting on
        bool salta;  // let go half-way
        bool valla;
    } const casos[] = {
        {"over the top to its exit", true, true, false, false, false},
        {"over the top beyond the edge", false, true, false, false, false},
        {"over a fence", true, true, false, false, true},
        {"off the foot to its exit", true, true, true, false, false},
        {"off the foot where it stands", true, false, true, false, false},
        {"letting go", true, true, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PonDatos();
        datos.salidaArriba.poligono = c.salidaArriba ? arriba : nullptr;
        datos.salidaAbajo.poligono = c.salidaAbajo ? sala : nullptr;
        datos.enValla = c.valla;
        EnPie(70.0f, NORTE);
        ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, !c.bajar, -1.0f));
        HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
        for (int32_t i = 0; i < 6; ++i) motor.InicioTick();
        if (c.bajar) motor.BajaEscala();
        if (c.salta) {
            motor.ParaEnEscala();
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAYENDO);
            EXPECT_EQ(yo.GetEstadoFisico(), FST_CAYENDO);
        } else {
            EXPECT_EQ(Anda().back(), EP_FINALIZANDO);
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
            EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
            EXPECT_EQ(yo.GetPoligono(), c.bajar ? sala : arriba);
        }
        EXPECT_TRUE(CuentasACero());
    }
}

// A ladder reached through an access point, without a way on at that end, is left on it still
// (it used to count on for ever).
TEST_F(EscalaPeaton, AnAccessWithoutAnExitEndsStillOnTheLadder)
{
    for (const bool superior : {false, true}) {
        SCOPED_TRACE(superior);
        PonDatos();
        accesoArriba = superior;
        datos.salidaAbajo.poligono = nullptr;
        datos.salidaArriba.poligono = nullptr;
        EnPie(80.0f, NORTE);
        motor.EntraEnEscala(&acceso, -1.0f);
        EXPECT_EQ(motor.GetEstadoPeaton(), superior ? EP_ESCALA_ENTRA_ARRIBA_ACCESO : EP_ESCALA_ENTRA_ABAJO_ACCESO);
        Anda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_QUIETO);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetActividad(), ACT_ESCALA);
        EXPECT_EQ(cuentas[OCUPANTES_QUIETOS], 1);
        EXPECT_EQ(cuentas[OCUPANTES_SUBIENDO] + cuentas[OCUPANTES_BAJANDO], 0);
    }
}

TEST_F(EscalaPeaton, ThroughTheBottomAccessTheCharacterGetsOnOnce)
{
    EnPie(80.0f, NORTE);
    motor.EntraEnEscala(&acceso, -1.0f);
    EXPECT_EQ(cuentas[OCUPANTES_SUBIENDO], 1);
    HastaSalirDe(EP_ESCALA_ENTRA_ABAJO_ACCESO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_ENTRA_ABAJO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
    EXPECT_EQ(yo.GetAngulo(), FRENTE);
    HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_QUIETO);
    EXPECT_EQ(cuentas[OCUPANTES_QUIETOS], 1);
    EXPECT_EQ(cuentas[OCUPANTES_SUBIENDO], 0);
}

// A portable ladder handed over as an access point is its own access: the character gets on it
// from the foot he stands at, as on the ladder itself, and stays still on it; a fixed ladder is
// no access point and is refused.
TEST_F(EscalaPeaton, APortableLadderIsItsOwnAccessPoint)
{
    for (const int32_t tipo : {70, 122}) {
        SCOPED_TRACE(tipo);
        PonDatos();
        escala.PonTipoCompor(tipo);
        EnPie(70.0f, NORTE);
        motor.EntraEnEscala(&escala, -1.0f);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_ENTRA_ABAJO);
        EXPECT_FLOAT_EQ(motor.GetPasoEscala(), 2.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
        HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_QUIETO);
        EXPECT_EQ(cuentas[OCUPANTES_QUIETOS], 1);
    }
    PonDatos();
    EnPie(70.0f, NORTE);
    motor.EntraEnEscala(&escala, -1.0f);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

TEST_F(EscalaPeaton, TheLookOverTheTopStopsThereStill)
{
    EnPie(70.0f, NORTE);
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 0, -1.0f));
    HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
    motor.TrepaHastaArriba();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_PARANDO);
    EXPECT_EQ(Anda(), (std::vector<int32_t>{EP_ESCALA_PARANDO, EP_ESCALA_QUIETO}));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_NEAR(yo.GetPosicion().z, motor.GetAlturaSalidaArriba(), 2.0f);
    EXPECT_EQ(cuentas[OCUPANTES_QUIETOS], 1);
    EXPECT_EQ(cuentas[OCUPANTES_SUBIENDO], 0);
}

TEST_F(EscalaPeaton, AHelplessClimberFallsInThreeStages)
{
    EnPie(70.0f, NORTE);
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
    HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
    for (int32_t i = 0; i < 20; ++i) motor.InicioTick();
    motor.CaeIndefenso();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CAE_HERIDO_ESCALA_T1);
    EXPECT_TRUE(motor.IsInmovilizado());
    EXPECT_EQ(yo.GetEstadoFisico(), FST_CAYENDO);
    std::vector<int32_t> estados{motor.GetEstadoPeaton()};
    for (int32_t i = 0; i < 400 && motor.GetEstadoMotor() != MOV_TERMINADO; ++i) {
        motor.InicioTick();
        if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
    }
    EXPECT_EQ(estados,
              (std::vector<int32_t>{EP_CAE_HERIDO_ESCALA_T1, EP_CAE_HERIDO_ESCALA_T2, EP_CAE_HERIDO_ESCALA_T3}));
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
}

// A ladder hung from a window is climbed up and left through the window onto the pass point the
// window publishes, on the floor there: the count given back at the window.
TEST_F(EscalaPeaton, AWindowLadderLeadsInThroughItsWindow)
{
    class VentanaPrueba : public ServiciosColocacion {
    public:
        const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
        Bicho* ventana = nullptr;
        DatosVentana datos;
    } colocacion;
    Bicho ventana;
    colocacion.ventana = &ventana;
    colocacion.datos.salida = {100.0f, 150.0f, 100.0f, arriba};
    colocacion.datos.angulo = FRENTE;
    PonServiciosColocacion(&colocacion);
    datos.colgadaDeVentana = 1;
    datos.ventana = &ventana;
    datos.tramo = nullptr;
    EnPie(70.0f, NORTE);
    escala.SetAngulo(FRENTE + MEDIA_VUELTA);
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, -1.0f));
    EXPECT_TRUE(motor.IsSubiendo());
    EXPECT_FLOAT_EQ(motor.GetAlturaSalidaArriba(), 100.0f - 50.0f);
    const std::vector<int32_t> estados = Anda();
    EXPECT_NE(std::find(estados.begin(), estados.end(), EP_ESCALA_A_VENTANA_T2), estados.end());
    EXPECT_EQ(estados.back(), EP_FINALIZANDO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPoligono(), arriba);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 150.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
    EXPECT_TRUE(CuentasACero());
    PonServiciosColocacion(nullptr);
}

// ---- Climbable walls -------------------------------------------------------------------------------

class MuroPeaton : public EscalaPeaton {
protected:
    void SetUp() override
    {
        EscalaPeaton::SetUp();
        pie->flags |= TRAMO_ESCALABLE;
        cima->flags |= TRAMO_ESCALABLE;
    }
};

TEST_F(MuroPeaton, AWallIsClimbedAndLeftBeyondItsTopEdge)
{
    for (const bool sinSuelo : {false, true}) {
        SCOPED_TRACE(sinSuelo);
        if (sinSuelo) arriba->flags &= ~POLIGONO_TRANSITABLE;
        EnPie(70.0f, NORTE);
        motor.EscalaMuro(pie);
        EXPECT_EQ(motor.IsSalidaPorValla(), sinSuelo);
        EXPECT_EQ(motor.GetEscalaEnUso(), nullptr);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_ENTRA_ABAJO);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_COGIENDO_MURO);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
        EXPECT_EQ(Anda().back(), EP_FINALIZANDO);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        // 22 beyond the edge along its normal into the top floor.
        EXPECT_EQ(yo.GetPoligono(), arriba);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f + 22.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
        arriba->flags |= POLIGONO_TRANSITABLE;
    }
}

TEST_F(MuroPeaton, AChangeOfDirectionOnAWallIsRefused)
{
    EnPie(70.0f, NORTE);
    motor.EscalaMuro(pie);
    HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
    for (int32_t i = 0; i < 5; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_MOVIENDO);
    const float z = yo.GetPosicion().z;
    motor.BajaEscala();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_TRUE(motor.IsSubiendo());
    EXPECT_EQ(motor.GetActividad(), ACT_ESCALA);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, z);
}

TEST_F(MuroPeaton, AnEdgeNotMarkedClimbableIsRefused)
{
    pie->flags &= ~TRAMO_ESCALABLE;
    EnPie(70.0f, NORTE);
    motor.EscalaMuro(pie);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
}

// ---- Saving --------------------------------------------------------------------------------------

TEST_F(EscalaPeaton, AClimbSavedHalfWayEndsAlike)
{
    EnPie(70.0f, NORTE);
    MundoGrabaCargaBichos mundo({&yo, &escala}, lista->GetGeometria(0));
    ASSERT_TRUE(motor.CogeEscalaEnRuta(&escala, 1, 1.5f));
    HastaSalirDe(EP_ESCALA_ENTRA_ABAJO);
    for (int32_t i = 0; i < 10; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_ESCALA_MOVIENDO);
    const std::vector<uint8_t> antes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor.Serializa(d, f); });
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON")) {
        std::ofstream semilla(std::string(dir) + "/peaton_escala", std::ios::binary);
        semilla.write(reinterpret_cast<const char*>(antes.data()), static_cast<std::streamsize>(antes.size()));
    }
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, antes), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }), antes);
    EXPECT_EQ(cargado.GetEscalaEnUso(), &escala);
    EXPECT_FLOAT_EQ(cargado.GetPasoEscala(), 1.5f);
    EXPECT_FLOAT_EQ(cargado.GetAlturaSalidaArriba(), motor.GetAlturaSalidaArriba());
    yo.SetMotor(&cargado);
    for (int32_t i = 0; i < 400 && cargado.GetEstadoMotor() == MOV_EN_CURSO; ++i) cargado.InicioTick();
    EXPECT_EQ(cargado.GetEstadoPeaton(), EP_FINALIZANDO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 140.0f);
    EXPECT_EQ(yo.GetPoligono(), arriba);
}

}  // namespace
