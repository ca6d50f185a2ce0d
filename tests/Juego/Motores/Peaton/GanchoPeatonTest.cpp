// Hook ropes through the real motor, on a scene of two floors: the foot A from y = 0 to 100 at
// height 0 and the top B from y = 100 to 200 at height 100, sharing the edge y = 100. The hook is
// fixed on B's side of that edge; its rope falls from (100, 100, 100) to its foot (100, 88, 0) in A.
// Facing the wall from A is facing +y.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "PeatonEnSala.h"

namespace {

constexpr uint32_t NORTE = 0x40000000u;  // +y
const uint32_t FRENTE = static_cast<uint32_t>(AnguloDeVector(0.0f, 1.0f));
const std::vector<std::string> kAnimacionesGancho = {
    "INC_GARFIO_DESDE_ABAJO", "INC_GARFIO_DESDE_ARRIBA", "INC_GARFIO_POR_VALLA",
    "SAL_GARFIO_POR_ABAJO",   "SAL_GARFIO_POR_ARRIBA",   "SAL_GARFIO_POR_VALLA",
    "COLARSE_VENTANA_T1",     "COLARSE_VENTANA_T2",      "SALTO_BARANDA_T3",
};

class GanchoPeaton : public prueba::PeatonEnSala, public ServiciosSoportePeaton {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 100, 0);
        prueba::Caja(malla, 0, 100, 200, 200, 100);
        lista = prueba::CargaEscena(malla.Termina("GANCHO", {}));
        ASSERT_TRUE(lista);
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
        arriba = &prueba::Poligono(*lista->GetGeometria(0), 1);
        pie = &prueba::Tramo(*sala, 200, 100, 0, 100);
        cima = &prueba::Tramo(*arriba, 0, 100, 200, 100);
        ASSERT_EQ(pie->gemelo, cima);
        SetServiciosSoportePeaton(this);
        gancho.SetNombre("Gancho");
        gancho.PonTipoCompor(105);
        gancho.PonPosicion({100.0f, 100.0f, 100.0f});
        ventana.SetNombre("Ventana");
        ventana.PonPosicion({100.0f, 100.0f, 300.0f});
        PonDatos();
    }
    void PonDatos()
    {
        datos = DatosGanchoMotor{};
        datos.longitud = 100.0f;
        datos.puntoArriba = {100.0f, 100.0f, 100.0f};
        datos.puntoAbajo = {100.0f, 88.0f, 0.0f};
        datos.poligonoArriba = arriba;
        datos.poligonoAbajo = sala;
        datos.tramo = cima;
        datos.tramoGemelo = pie;
        datos.fijado = 1;
    }
    void TearDown() override
    {
        SetServiciosSoportePeaton(nullptr);
        yo.SetMotor(nullptr);
        prueba::PeatonEnSala::TearDown();
    }
    // The soldier at (100, y) on the floor of `suelo`, at height `z` (the floor's when negative).
    void En(float y, uint32_t rumbo, PoligonoMapa* suelo = nullptr, float z = -1.0f,
            const std::vector<std::string>& animaciones = kAnimacionesGancho)
    {
        Prepara(animaciones, 100.0f);
        yo.SetMotor(&motor);
        PoligonoMapa* p = suelo != nullptr ? suelo : sala;
        yo.SetPoligono(p);
        yo.PonPosicion({100.0f, y, z < 0.0f ? p->GetAlturaEn(100.0f, y) : z});
        yo.SetAngulo(rumbo);
        cuentas.clear();
    }

    void AnadeOcupante(Bicho* s, bool esGancho, int32_t cuenta) override
    {
        if (s == &gancho && esGancho) ++cuentas[cuenta];
    }
    void QuitaOcupante(Bicho* s, bool esGancho, int32_t cuenta) override
    {
        // As the hook does: a count is never lowered below 0.
        if (s == &gancho && esGancho && cuentas[cuenta] > 0) --cuentas[cuenta];
    }
    const DatosGanchoMotor* GetDatosGancho(const Bicho* g) override { return g == &gancho ? &datos : nullptr; }

    void HastaSalirDe(int32_t estado, int32_t maximo = 400)
    {
        for (int32_t i = 0; i < maximo && motor.GetEstadoPeaton() == estado; ++i) motor.InicioTick();
    }
    std::vector<int32_t> Anda(int32_t maximo = 400)
    {
        std::vector<int32_t> estados{motor.GetEstadoPeaton()};
        for (int32_t i = 0; i < maximo && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) {
            motor.InicioTick();
            if (estados.back() != motor.GetEstadoPeaton()) estados.push_back(motor.GetEstadoPeaton());
        }
        return estados;
    }
    // On the rope, hanging still at its top, after getting on from the top floor.
    void ColgadoArriba()
    {
        En(130.0f, 0u - NORTE, arriba);
        motor.CogeCuerdaGarfio(&gancho, 0);
        Anda();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_GARFIO_QUIETO);
        ASSERT_EQ(motor.GetActividad(), ACT_GARFIO);
    }
    std::map<int32_t, int32_t> Cuentas() { return {{0, cuentas[0]}, {1, cuentas[1]}, {2, cuentas[2]}}; }
    using Tres = std::map<int32_t, int32_t>;
    static Tres Solo(int32_t cuenta) { return {{0, cuenta == 0}, {1, cuenta == 1}, {2, cuenta == 2}}; }
    static Tres Ninguna() { return {{0, 0}, {1, 0}, {2, 0}}; }

    PoligonoMapa* arriba = nullptr;
    TramoPoligono* pie = nullptr;
    TramoPoligono* cima = nullptr;
    DatosGanchoMotor datos;
    Bicho gancho;
    Bicho ventana;
    std::map<int32_t, int32_t> cuentas;
};

// ---- Getting on ------------------------------------------------------------------------------------

TEST_F(GanchoPeaton, TheNearerFloorChoosesTheWayOnAndATieGetsOnFromTheTop)
{
    struct Caso {
        const char* que;
        float y;
        bool enArriba;
        float z;
        bool subiendo;
        int32_t entrada;
    } const casos[] = {
        {"on the foot's floor", 70.0f, false, -1.0f, true, EP_GARFIO_ENTRA_ABAJO},
        {"on the top floor", 130.0f, true, -1.0f, false, EP_GARFIO_ENTRA_ARRIBA},
        {"exactly halfway", 70.0f, false, 50.0f, false, EP_GARFIO_ENTRA_ARRIBA},
        {"just nearer the foot", 70.0f, false, 49.9f, true, EP_GARFIO_ENTRA_ABAJO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        En(c.y, 0, c.enArriba ? arriba : sala, c.z);
        motor.CogeCuerdaGarfio(&gancho, 1);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_GARFIO_APROXIMA);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
        EXPECT_EQ(motor.IsSubiendo(), c.subiendo);
        HastaSalirDe(EP_GARFIO_APROXIMA);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.entrada);
        EXPECT_EQ(Cuentas(), Solo(c.subiendo ? OCUPANTES_SUBIENDO : OCUPANTES_BAJANDO));
    }
}

TEST_F(GanchoPeaton, WhatCannotBeClimbedIsRefusedAndCountsNobody)
{
    struct Caso {
        const char* que;
        int32_t tipo;
        uint8_t fijado;
        bool conGemelo;
    } const casos[] = {
        {"not a hook", 3, 1, true},
        {"a hook not fixed", 105, 0, true},
        {"a wall hook without its edge", 105, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PonDatos();
        gancho.PonTipoCompor(c.tipo);
        datos.fijado = c.fijado;
        datos.tramoGemelo = c.conGemelo ? pie : nullptr;
        En(70.0f, FRENTE);
        motor.CogeCuerdaGarfio(&gancho, 1);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
        EXPECT_EQ(Cuentas(), Ninguna());
    }
    gancho.PonTipoCompor(105);
}

TEST_F(GanchoPeaton, AHookInAnotherSceneStartsTheEntriesWithoutTouchingTheCountdown)
{
    struct Caso {
        const char* que;
        float y;
        bool enArriba;
        int32_t entrada;
        int32_t animacion;
    } const casos[] = {
        {"from below", 70.0f, false, EP_GARFIO_ENTRA_ABAJO, ANIM_INC_GARFIO_DESDE_ABAJO},
        {"from the top", 130.0f, true, EP_GARFIO_ENTRA_ARRIBA, ANIM_INC_GARFIO_DESDE_ARRIBA},
    };
    for (const Caso& c : casos) {
        for (const int32_t escena : {0, 1}) {
            SCOPED_TRACE(std::string(c.que) + (escena ? " in another scene" : " in the same scene"));
            En(c.y, FRENTE, c.enArriba ? arriba : sala);
            gancho.SetEscenario(escena);
            yo.SetEscenario(0);
            motor.CogeCuerdaGarfio(&gancho, 1);
            const int32_t antes = motor.GetCuentaAnimacion();
            HastaSalirDe(EP_GARFIO_APROXIMA);
            ASSERT_EQ(motor.GetEstadoPeaton(), c.entrada);
            EXPECT_EQ(motor.GetAnimacionActual(), c.animacion);
            EXPECT_EQ(motor.GetCuentaAnimacion(), escena ? antes : yo.GetFramesAnimacion(c.animacion));
        }
    }
    gancho.SetEscenario(0);
}

// ---- Heights of the rope ---------------------------------------------------------------------------

TEST_F(GanchoPeaton, AWindowRopeOf314OrMoreEndsFiftyAboveItsLowestPoint)
{
    struct Caso {
        float longitud;
        float fondo;
    } const casos[] = {
        {313.9f, 0.0f},  // the floor under its foot
        {314.0f, 300.0f - 314.0f + 50.0f},
        {400.0f, 300.0f - 400.0f + 50.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.longitud);
        PonDatos();
        datos.deVentana = 1;
        datos.ventana = &ventana;
        datos.longitud = c.longitud;
        En(70.0f, FRENTE);
        motor.SetGarfioEnUso(&gancho);
        motor.PreparaGarfio(false);
        EXPECT_FLOAT_EQ(motor.GetPosReferencia().z, c.fondo);
        EXPECT_FLOAT_EQ(motor.GetAlturaSalidaArriba(), c.longitud - 50.0f);
        // Turning a climb down from hanging aims at the same end.
        motor.SetEstado(EP_GARFIO_QUIETO);
        motor.BajaCuerda();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_GARFIO_MOVIENDO);
        EXPECT_FLOAT_EQ(motor.GetPosReferencia().z, c.fondo);
        motor.SetGarfioEnUso(nullptr);
    }
}

// ---- Climbing and leaving --------------------------------------------------------------------------

TEST_F(GanchoPeaton, ClimbingDownEndsByWhatLiesUnderTheRope)
{
    struct Caso {
        const char* que;
        float longitud;
        bool agua;
        bool colgado;  // the climb settles hanging rather than off the rope
        int32_t actividad;
        float z;
        std::map<int32_t, int32_t> cuentas;
    } const casos[] = {
        {"walkable floor: off at the foot", 100.0f, false, false, ACT_LIBRE, 0.0f, {{0, 0}, {1, 0}, {2, 0}}},
        {"a rope ending above the floor: hanging at its end",
         60.0f,
         false,
         true,
         ACT_GARFIO,
         40.0f,
         {{0, 0}, {1, 0}, {2, 1}}},
        {"deep water: swimming", 100.0f, true, false, ACT_LIBRE, 0.0f, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PonDatos();
        datos.longitud = c.longitud;
        ColgadoArriba();
        sala->tipoTerreno = c.agua ? TERRENO_AGUA : TERRENO_TIERRA;
        motor.BajaCuerda();
        const std::vector<int32_t> estados = Anda();
        EXPECT_EQ(motor.GetEstadoPeaton() == EP_GARFIO_QUIETO, c.colgado);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetGarfioEnUso() != nullptr, c.colgado);
        EXPECT_EQ(motor.GetActividad(), c.actividad);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, c.z);
        EXPECT_EQ(Cuentas(), c.cuentas);
        const bool porAbajo = std::find(estados.begin(), estados.end(), EP_GARFIO_SALE_ABAJO) != estados.end();
        EXPECT_EQ(porAbajo, !c.agua && c.actividad == ACT_LIBRE);
        if (c.agua) {
            EXPECT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
            EXPECT_EQ(motor.GetModoSuelo(), SUELO_AGUA);
        }
        sala->tipoTerreno = TERRENO_TIERRA;
    }
}

TEST_F(GanchoPeaton, TheTopExitMarksHalfItsCountOrOneAndLandsBeyondTheEdge)
{
    for (const bool conAnimacion : {true, false}) {
        SCOPED_TRACE(conAnimacion);
        std::vector<std::string> animaciones = kAnimacionesGancho;
        if (!conAnimacion) std::erase(animaciones, std::string("SAL_GARFIO_POR_ARRIBA"));
        En(70.0f, FRENTE, nullptr, -1.0f, animaciones);
        motor.CogeCuerdaGarfio(&gancho, 1);
        for (int32_t i = 0; i < 400 && motor.GetEstadoPeaton() != EP_GARFIO_SALE_ARRIBA; ++i) motor.InicioTick();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_GARFIO_SALE_ARRIBA);
        const int32_t cuenta = motor.GetCuentaAnimacion();
        EXPECT_EQ(motor.GetMarcaCuenta(), cuenta <= 1 ? 1 : cuenta / 2);
        // The getting-on already reported the move done: the climb and the exit run on.
        HastaSalirDe(EP_GARFIO_SALE_ARRIBA);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
        EXPECT_EQ(yo.GetPoligono(), arriba);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f + 22.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
        EXPECT_EQ(motor.GetGarfioEnUso(), nullptr);
        EXPECT_EQ(Cuentas(), Ninguna());
    }
}

TEST_F(GanchoPeaton, AFenceHookIsJumpedOntoFromAboveAndLeftOverTheFence)
{
    PonDatos();
    datos.enValla = 1;
    // From the top floor: the jump over the fence lands on the rope, the fence's height below.
    En(130.0f, 0u - NORTE, arriba);
    motor.CogeCuerdaGarfio(&gancho, 1);
    EXPECT_FALSE(motor.IsSubiendo());
    HastaSalirDe(EP_GARFIO_APROXIMA);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_GARFIO_ENTRA_VALLA);
    EXPECT_EQ(Cuentas(), Solo(OCUPANTES_BAJANDO));
    HastaSalirDe(EP_GARFIO_ENTRA_VALLA);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_GARFIO_MOVIENDO);
    EXPECT_FALSE(motor.IsSubiendo());
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f - 67.82f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 88.0f);
    EXPECT_EQ(yo.GetPoligono(), sala);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_EN_CUERDA_GARFIO);
    EXPECT_FLOAT_EQ(motor.GetPosReferencia().z, 0.0f);

    // From below the climb ends the fence's height under the hook and goes over onto its top.
    En(70.0f, FRENTE);
    motor.CogeCuerdaGarfio(&gancho, 1);
    EXPECT_TRUE(motor.IsSubiendo());
    for (int32_t i = 0; i < 400 && motor.GetEstadoPeaton() != EP_GARFIO_SALE_VALLA; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_GARFIO_SALE_VALLA);
    EXPECT_FLOAT_EQ(motor.GetAlturaSalidaArriba(), 100.0f - 67.82f);
    HastaSalirDe(EP_GARFIO_SALE_VALLA);
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    EXPECT_EQ(yo.GetPoligono(), arriba);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 100.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 100.0f);
    EXPECT_EQ(motor.GetGarfioEnUso(), nullptr);
    EXPECT_EQ(Cuentas(), Ninguna());
}

TEST_F(GanchoPeaton, ReversingTwiceReturnsTheClimberToItsFirstCount)
{
    struct Caso {
        const char* que;
        bool subir;  // the first order
        int32_t primera;
        int32_t segunda;
    } const casos[] = {
        {"climbing down, turned up and down again", false, OCUPANTES_BAJANDO, OCUPANTES_SUBIENDO},
        {"climbing up, turned down and up again", true, OCUPANTES_SUBIENDO, OCUPANTES_BAJANDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ColgadoArriba();
        EXPECT_EQ(Cuentas(), Solo(OCUPANTES_QUIETOS));
        motor.BajaCuerda();
        for (int32_t i = 0; i < 10; ++i) motor.InicioTick();
        if (c.subir) motor.SubeCuerda();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_GARFIO_MOVIENDO);
        EXPECT_EQ(Cuentas(), Solo(c.primera));
        if (c.subir) {
            motor.BajaCuerda();
        } else {
            motor.SubeCuerda();
        }
        EXPECT_EQ(Cuentas(), Solo(c.segunda));
        if (c.subir) {
            motor.SubeCuerda();
        } else {
            motor.BajaCuerda();
        }
        EXPECT_EQ(Cuentas(), Solo(c.primera));
        EXPECT_EQ(motor.IsSubiendo(), c.subir);
        // Asked again the way it already goes: the counts stay.
        if (c.subir) {
            motor.SubeCuerda();
        } else {
            motor.BajaCuerda();
        }
        EXPECT_EQ(Cuentas(), Solo(c.primera));
    }
}

TEST_F(GanchoPeaton, LettingGoFallsAndGivesBackTheCountOnlyFromTheRope)
{
    struct Caso {
        const char* que;
        int32_t antes;  // ticks after getting on from below without climbing on
        bool soltado;
    } const casos[] = {
        {"while getting on", 1, true},
        {"hanging", 400, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        En(70.0f, FRENTE);
        motor.CogeCuerdaGarfio(&gancho, 0);
        HastaSalirDe(EP_GARFIO_APROXIMA);
        for (int32_t i = 0; i < c.antes && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) motor.InicioTick();
        EXPECT_EQ(motor.ParaEnCuerda(), c.soltado);
        EXPECT_EQ(motor.GetGarfioEnUso(), nullptr);
        EXPECT_EQ(motor.GetActividad(), ACT_AIRE);
        EXPECT_EQ(Cuentas(), Ninguna());
    }
    // Off the rope the order is refused.
    En(70.0f, FRENTE);
    EXPECT_FALSE(motor.ParaEnCuerda());
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

}  // namespace
