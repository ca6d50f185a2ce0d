// The demo world with water for the swimming tests: the commando (an ally) and its pedestrian
// motor, the pond (deep water, terrain 4), the river (terrain 2) and the ford (terrain 3) of the
// meadow; the scene under the pond as the dive scene of every water polygon, or none;
// the global parameters with a dive height of 200; the ford open. The splashes are counted by the "CHP2" noises
// the commando's entries into the water leave pending in the world.
#pragma once

#include <gtest/gtest.h>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/CLista.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace prueba {

constexpr float DISTANCIA_SUMERGIRSE = 200.0f;

class AguaMotorDemo : public ::testing::Test {
protected:
    // Every water polygon dives into `escena`; its surfacing scene is the meadow.
    class CaraBuceo : public CaraMundoGestorMovimiento {
    public:
        int32_t GetEscenarioBuceo(const PoligonoMapa* p) override
        {
            return p != nullptr && p->tipoTerreno >= 2 && p->tipoTerreno <= 4 ? escena : -1;
        }
        int32_t GetEscenarioSalidaBuceo(int32_t) override { return 0; }
        int32_t escena = -1;
    };

    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        comando = escena.GetMundo().BuscaBicho("COMANDO");
        ASSERT_NE(comando, nullptr);
        motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        ASSERT_NE(motor, nullptr);
        escenaBuceo = escena.GetMundo().Gestores().GetEscenarios()->BuscaIndice("FONDO_ESTANQUE");
        ASSERT_GE(escenaBuceo, 0);
        cara.escena = escenaBuceo;
        anterior = &GetCaraMundoGestorMovimiento();
        PonCaraMundoGestorMovimiento(&cara);
        parAnterior = g_ParGlobal;
        FicheroDatosTexto texto;
        ASSERT_EQ(texto.LeeTexto("[ .DATOS_POR_NOMBRE ( ( DISTANCIA_CAIDA_SUMERGIRSE FLOAT 200 ) ) ]", nullptr), 0);
        parametros.LeeDe(*texto.GetRaiz());
        g_ParGlobal = &parametros;
        // The mission keeps the ford closed until its event; the tests open it now.
        PoligonoMapa* vado = Geometria(0).GetPoligonoSueloEnPunto(VADO_X, VADO_Y);
        ASSERT_NE(vado, nullptr);
        vado->flags |= POLIGONO_TRANSITABLE;
    }
    void TearDown() override
    {
        g_ParGlobal = parAnterior;
        PonCaraMundoGestorMovimiento(anterior);
    }

    GeometriaEscenario& Geometria(int32_t escenaIndice)
    {
        return *escena.GetMundo().GetGeometriaEscenario(escenaIndice);
    }
    // The floor polygon of the meadow (or another scene) at a point, checked for its terrain.
    PoligonoMapa* Suelo(float x, float y, int32_t terreno, int32_t escenaIndice = 0)
    {
        PoligonoMapa* p = Geometria(escenaIndice).GetPoligonoSueloEnPunto(x, y);
        EXPECT_NE(p, nullptr) << x << ", " << y;
        if (p != nullptr) EXPECT_EQ(p->tipoTerreno, terreno) << x << ", " << y;
        return p;
    }
    float ZSuperficie(int32_t escenaIndice, const PoligonoMapa* p, const Vector3D& punto)
    {
        return escena.GetMundo().Gestores().GetEscenarios()->GetEscenario(escenaIndice)->GetZSuperficie(p, punto);
    }
    // The commando standing at the point of the polygon, on its surface, at rest on foot.
    void Pon(PoligonoMapa* p, float x, float y)
    {
        const Vector3D punto{x, y, p->GetAlturaEn(x, y)};
        ASSERT_TRUE(motor->IrAPosicionEscenario(p, &punto, 0, false, COLOCA_DE_PIE));
    }
    // The "CHP2" noises pending in the world.
    int32_t Chapoteos()
    {
        int32_t n = 0;
        CIteradorLista<Ruido*> it;
        for (it.Inicia(&escena.GetMundo().Gestores().GetGestorRuidos()->pendientes, true); !it.IsFinal(); it.Avanza())
            if (it.Actual()->codigo == CodigoCuatroLetras("CHP2")) ++n;
        it.Termina();
        return n;
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    int32_t escenaBuceo = -1;  // the scene under the pond
    MotorPeaton* motor = nullptr;
    CaraBuceo cara;
    CaraMundoGestorMovimiento* anterior = nullptr;
    ParGlobal parametros;
    ParGlobal* parAnterior = nullptr;

    // The pond's centre, a point of the river's middle line and the ford's.
    static constexpr float ESTANQUE_X = 2450.0f, ESTANQUE_Y = 1300.0f;
    static constexpr float RIO_X = 925.0f, RIO_Y = 1270.0f;
    static constexpr float VADO_X = 625.0f, VADO_Y = 1323.0f;
};

}  // namespace prueba
