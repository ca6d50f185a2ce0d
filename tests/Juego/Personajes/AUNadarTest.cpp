// The swimming action on the demo commando: a swim order walks on dry land and swims in the water,
// ending on arrival and crossing into the linked scene on a transfer polygon; coming out of the
// water picks the posture by the run flag (the dog keeps his); a stop order speaks and ends; a
// passage at the water line is reached and used by its entry mode; the status record learns
// whether he may swim; and the action's state survives a save.
#include <gtest/gtest.h>

#include "AguaPrueba.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Motores/Peaton/ConstantesPeaton.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUNadar.h"
#include "comun/GrabaEnMemoria.h"

namespace {

class AUNadarDemo : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        nadar = dynamic_cast<AUNadar*>(compor->BuscaAccion(AUNadar::ID));
        ASSERT_NE(nadar, nullptr) << "the commando's data give him the swimming action";
    }
    int32_t Resultado()
    {
        ParametrosPersonaje registro;
        nadar->EntregaResultado(&registro);
        return registro.resultado;
    }

    AUNadar* nadar = nullptr;
};

// On dry land the order walks (state 1); in the water it swims (state 2). Either ends on arrival,
// and only the swim crosses into the linked scene from a transfer polygon.
TEST_F(AUNadarDemo, ASwimOrderWalksOnLandSwimsInWaterAndEndsOnArrival)
{
    struct Caso {
        const char* nombre;
        int32_t fisico;
        int32_t estado;
        bool cruza;
    } casos[] = {
        {"on dry land", FST_ANDANDO, AUNadar::NADAR_ANDANDO, false},
        {"swimming", FST_NADANDO, AUNadar::NADAR_NADANDO, true},
    };
    for (const Caso& c : casos) {
        motor.llamadas.clear();
        Pon(exterior, 1470.0f, 900.0f, c.fisico);
        Ordena(OrdenPunto(V_NADA_A_PUNTO, exterior, 1530.0f, 1000.0f));
        ASSERT_EQ(nadar->GetEstado(), c.estado) << c.nombre;
        EXPECT_EQ(compor->GetAccionActual(), nadar) << c.nombre;
        EXPECT_EQ(Resultado(), RESULTADO_ACEPTADA) << c.nombre;
        // He arrives on the transfer polygon before the building's door.
        Pon(exterior, 1835.0f, 1765.0f, c.fisico);
        ASSERT_NE(comando->GetPoligono()->flags & POLIGONO_AUTOTRANSFER_PEATONES, 0u);
        TerminaMarcha(true);
        nadar->Paso();
        EXPECT_EQ(nadar->GetEstado(), AUNadar::NADAR_QUIETO) << c.nombre;
        EXPECT_EQ(motor.Hizo("UsaAutoTransfer"), c.cruza) << c.nombre;
    }
    // A swim order without a floor is ignored; one during a stop still ends the walk.
    Pon(exterior, 1470.0f, 900.0f, FST_NADANDO);
    Orden sinSuelo = OrdenPunto(V_NADA_A_PUNTO, exterior, 1530.0f, 1000.0f);
    sinSuelo.Get<ParametrosPunto>()->pos.poligono = nullptr;
    EXPECT_TRUE(nadar->ProcesaOrden(&sinSuelo));
    EXPECT_EQ(nadar->GetEstado(), AUNadar::NADAR_QUIETO);
}

// Without the run flag he comes out crouched, with it standing; the dog keeps his posture. At the
// exit point the posture is asked of the motor when the floor allows it, and the action ends when
// the motor has done it; a floor that does not allow it ends the action at once.
TEST_F(AUNadarDemo, LeavingTheWaterPicksThePostureByTheRunFlag)
{
    struct Caso {
        const char* nombre;
        int32_t correr;
        bool permitida;
        bool agachado;
        const char* peticion;  // null: none
    } casos[] = {
        {"walking out", 0, true, true, "Agachate"},
        {"running out", 1, true, false, "Levantate"},
        {"crouching not allowed there", 0, false, true, nullptr},
    };
    for (const Caso& c : casos) {
        motor.llamadas.clear();
        motor.puedeAgachado = motor.puedeNormal = c.permitida;
        motor.estadoMotor = MOV_EN_CURSO;
        Pon(exterior, 1470.0f, 900.0f, FST_NADANDO);
        Ordena(OrdenPunto(V_SAL_DEL_AGUA_EN_PUNTO, exterior, 1530.0f, 1000.0f, c.correr));
        ASSERT_EQ(nadar->GetEstado(), AUNadar::NADAR_A_SALIDA) << c.nombre;
        EXPECT_NEAR(nadar->GetPuntoSalida().x, 1530.0f, 0.01f);
        EXPECT_NE(nadar->GetPoligonoSalida(), nullptr);
        EXPECT_EQ(comando->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO), c.agachado) << c.nombre;
        EXPECT_EQ(comando->GetEstadoLogico()->GetEstado(), c.agachado ? EL_AGACHADO : EL_NORMAL) << c.nombre;
        TerminaMarcha(true);
        nadar->Paso();
        if (c.peticion == nullptr) {
            EXPECT_EQ(nadar->GetEstado(), AUNadar::NADAR_QUIETO) << c.nombre;
            EXPECT_FALSE(motor.Hizo("Agachate") || motor.Hizo("Levantate")) << c.nombre;
            continue;
        }
        EXPECT_TRUE(motor.Hizo(c.peticion)) << c.nombre;
        ASSERT_EQ(nadar->GetEstado(), AUNadar::NADAR_SALIENDO) << c.nombre;
        nadar->Paso();
        EXPECT_EQ(nadar->GetEstado(), AUNadar::NADAR_SALIENDO) << "waits for the motor";
        motor.estadoMotor = MOV_TERMINADO;
        nadar->Paso();
        EXPECT_EQ(nadar->GetEstado(), AUNadar::NADAR_QUIETO) << c.nombre;
    }
}

TEST_F(AUNadarDemo, TheDogKeepsHisPostureComingOut)
{
    Bicho* perro = escena.GetMundo().BuscaBicho("BRUNDO");
    ASSERT_NE(perro, nullptr);
    auto* suCompor = dynamic_cast<ComporUsuario*>(perro->GetCompor());
    ASSERT_NE(suCompor, nullptr);
    AUNadar accion;
    ASSERT_EQ(accion.Configura(nullptr), 0);
    ASSERT_EQ(accion.Engancha(perro, suCompor), 0);
    const bool agachado = perro->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
    const int32_t logico = perro->GetEstadoLogico() != nullptr ? perro->GetEstadoLogico()->GetEstado() : -1;
    for (int32_t correr : {0, 1}) {
        Orden orden = OrdenPunto(V_SAL_DEL_AGUA_EN_PUNTO, exterior, 1430.0f, 880.0f, correr);
        accion.ProcesaOrden(&orden);
        EXPECT_EQ(perro->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO), agachado);
        EXPECT_EQ(perro->GetEstadoLogico() != nullptr ? perro->GetEstadoLogico()->GetEstado() : -1, logico);
        accion.Finaliza(FIN_PROPIO);
    }
}

TEST_F(AUNadarDemo, AStopOrderSpeaksAndEnds)
{
    Pon(exterior, 1470.0f, 900.0f, FST_NADANDO);
    Ordena(OrdenPunto(V_NADA_A_PUNTO, exterior, 1530.0f, 1000.0f));
    ASSERT_TRUE(nadar->IsActiva());
    voces.voces.clear();
    Ordena(OrdenDe(V_PARA_NADAR));
    EXPECT_FALSE(nadar->IsActiva());
    EXPECT_EQ(voces.voces, std::vector<int32_t>{VOZ_HECHO});
    EXPECT_EQ(compor->GetEstadoMovimiento() == GM_EN_CURSO, false) << "the walk is cancelled";
}

// A usable passage is walked to and, on arrival, used by its entry mode: on foot standing, crouched
// crouched, into the water diving when the far side has water; any other mode does nothing. A
// blocked or open passage is refused.
TEST_F(AUNadarDemo, APassageAtTheWaterLineIsUsedByItsEntryMode)
{
    struct Caso {
        const char* nombre;
        int32_t modo;
        bool agua;
        int32_t colocado;  // -1: not placed
    } casos[] = {
        {"on foot", 1, false, COLOCA_DE_PIE},
        {"into the water", 2, true, COLOCA_BUCEANDO},
        {"into the water without water", 2, false, -1},
        {"crouched", 3, false, COLOCA_AGACHADO},
        {"swimming surface", 4, true, -1},
    };
    for (const Caso& c : casos) {
        motor.llamadas.clear();
        Pon(exterior, 1470.0f, 900.0f, FST_NADANDO);
        PreparaPaso(c.modo, fondo, 2450.0f, 1300.0f);
        motor.agua = c.agua ? fondoEstanque : nullptr;
        Ordena(OrdenBicho(V_USA_TRANSFER_ACUATICO, &paso));
        ASSERT_EQ(nadar->GetEstado(), AUNadar::NADAR_A_TRANSFER) << c.nombre;
        EXPECT_EQ(nadar->GetTransfer(), &paso);
        TerminaMarcha(true);
        nadar->Paso();
        EXPECT_EQ(nadar->GetEstado(), AUNadar::NADAR_QUIETO) << c.nombre;
        const std::string colocado = "IrAPosicionEscenario " + std::to_string(c.colocado);
        EXPECT_EQ(motor.Hizo(colocado), c.colocado >= 0) << c.nombre;
        if (c.colocado >= 0) {
            EXPECT_EQ(motor.colocadoEn, datosPaso.poligonoSalida) << c.nombre;
            EXPECT_FLOAT_EQ(motor.ultimoPunto.x, 2450.0f) << c.nombre;
        }
    }
    for (int32_t cual = 0; cual < 2; ++cual) {
        PreparaPaso(1, exterior, 1470.0f, 900.0f);
        (cual == 0 ? datosPaso.bloqueada : datosPaso.inutilizada) = 1;
        Ordena(OrdenBicho(V_USA_TRANSFER_ACUATICO, &paso));
        EXPECT_EQ(nadar->GetEstado(), AUNadar::NADAR_QUIETO) << cual;
        EXPECT_EQ(Resultado(), RESULTADO_RECHAZADA) << cual;
    }
}

TEST_F(AUNadarDemo, TheRecordSaysWhetherHeMaySwim)
{
    ASSERT_NE(comando->GetObjetosPortados(), nullptr) << "the commando carries items";
    struct Caso {
        const char* nombre;
        bool soloDeBuzo;
        bool traje;
        bool puede;
    } casos[] = {
        {"anybody may swim", false, false, true},
        {"only in the suit, without it", true, false, false},
        {"only in the suit, wearing it", true, true, true},
    };
    for (const Caso& c : casos) {
        FicheroDatosTexto datos;
        ASSERT_EQ(datos.LeeTexto(c.soloDeBuzo ? "[ .SOLO_DE_BUZO 1 ]" : "[ ]", nullptr), 0);
        AUNadar accion;
        ASSERT_EQ(accion.Configura(datos.GetRaiz()), 0);
        ASSERT_EQ(accion.Engancha(comando, compor), 0);
        EXPECT_EQ(accion.IsSoloDeBuzo(), c.soloDeBuzo);
        if (c.traje)
            compor->flags |= FL_DE_BUZO;
        else
            compor->flags &= ~FL_DE_BUZO;
        ParametrosPersonaje registro;
        accion.EntregaResultado(&registro);
        EXPECT_EQ((registro.accionesPosibles5 & AUNadar::PUEDE_NADAR) != 0, c.puede) << c.nombre;
    }
    compor->flags &= ~FL_DE_BUZO;
}

TEST_F(AUNadarDemo, TheStateSurvivesASave)
{
    Pon(exterior, 1470.0f, 900.0f, FST_NADANDO);
    Ordena(OrdenPunto(V_SAL_DEL_AGUA_EN_PUNTO, exterior, 1530.0f, 1000.0f));
    ASSERT_EQ(nadar->GetEstado(), AUNadar::NADAR_A_SALIDA);
    GanchoGrabaMundo gancho(escena.GetMundo());
    GanchoGrabaMundo::Instalado puesto(gancho);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return nadar->Serializa(d, f); });
    AUNadar cargada;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargada.GetEstado(), AUNadar::NADAR_A_SALIDA);
    EXPECT_EQ(cargada.GetPuntoSalida(), nadar->GetPuntoSalida());
    EXPECT_EQ(cargada.GetPoligonoSalida(), nadar->GetPoligonoSalida());
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }), bytes);
    // Cut short, the load fails and leaves the action idle.
    const std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 3);
    AUNadar rota;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rota.Serializa(d, f); }, corto), 1);
    EXPECT_EQ(rota.GetEstado(), AUNadar::NADAR_QUIETO);
}

}  // namespace
