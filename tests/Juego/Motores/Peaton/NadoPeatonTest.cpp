// Swimming, diving and surfacing in the demo world: a diver 2 units below the surface point
// swims at once, a deeper one rises to it and swims there (also after a save mid-rise); a dive
// point stays 20 units above the floor and a descending dive pitches the body by pi; the swim
// search answers the water beside a boat for a point inside it; the ford (terrain 3) is water
// for the searches and floor to stand on; swimming at a point that is refused reports refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/AguaMotorDemo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "comun/GrabaEnMemoria.h"

namespace {

class NadoPeaton : public prueba::AguaMotorDemo {
protected:
    // The commando diving in the dive scene at the pond, `bajo` units below its surface point.
    void Bucea(float bajo)
    {
        PoligonoMapa* estanque = Suelo(ESTANQUE_X, ESTANQUE_Y, 4);
        ASSERT_NE(estanque, nullptr);
        Pon(estanque, ESTANQUE_X, ESTANQUE_Y);
        const Vector3D punto{ESTANQUE_X, ESTANQUE_Y, estanque->GetAlturaEn(ESTANQUE_X, ESTANQUE_Y)};
        motor->Sumerge(&punto, escenaBuceo, 0);
        ASSERT_EQ(comando->GetEscenario(), escenaBuceo);
        ASSERT_EQ(motor->GetActividad(), ACT_BUCEO);
        PoligonoMapa* fondo = comando->GetPoligono();
        const float z = ZSuperficie(escenaBuceo, estanque, punto) - bajo;
        comando->SetPosicion({ESTANQUE_X, ESTANQUE_Y, z}, fondo, 0);
    }
    // Ticks until the move ends (at most `maximo`).
    void Avanza(int32_t maximo)
    {
        for (int32_t i = 0; i < maximo && motor->GetEstadoMotor() == MOV_EN_CURSO; ++i) motor->InicioTick();
    }
    void EsperaNadandoEnElEstanque()
    {
        EXPECT_EQ(comando->GetEscenario(), 0);
        EXPECT_EQ(comando->GetEstadoFisico(), FST_NADANDO);
        EXPECT_EQ(motor->GetActividad(), ACT_LIBRE);
        EXPECT_EQ(motor->GetModoSuelo(), SUELO_AGUA);
        EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(comando->GetPoligono(), Suelo(ESTANQUE_X, ESTANQUE_Y, 4));
    }
};

// Within 2 units of the surface point (squared distance 4) the diver swims at once; deeper it
// rises, then swims there.
TEST_F(NadoPeaton, TwoUnitsBelowTheSurfaceSwimsAtOnceDeeperRises)
{
    const Vector3D arriba{ESTANQUE_X, ESTANQUE_Y, 0.0f};
    for (const float bajo : {2.0f, 1.0f, 2.1f, 30.0f}) {
        SCOPED_TRACE(bajo);
        Bucea(bajo);
        EXPECT_TRUE(motor->EmergeDirecto(&arriba, 0));
        if (bajo > 2.0f) {
            EXPECT_EQ(motor->GetEstadoPeaton(), EP_EMERGIENDO);
            EXPECT_EQ(motor->GetEstadoMotor(), MOV_EN_CURSO);
            EXPECT_EQ(comando->GetEscenario(), escenaBuceo);
            Avanza(100);
        }
        EsperaNadandoEnElEstanque();
    }
}

// A rise saved half-way loads, saves the same bytes, is paused and resumed, and ends swimming at
// its target.
TEST_F(NadoPeaton, ARiseSavedMidMoveGoesOnAlike)
{
    const Vector3D arriba{ESTANQUE_X, ESTANQUE_Y, 0.0f};
    Bucea(30.0f);
    ASSERT_TRUE(motor->EmergeDirecto(&arriba, 0));
    motor->InicioTick();
    ASSERT_EQ(motor->GetEstadoPeaton(), EP_EMERGIENDO);
    GanchoGrabaMundo gancho(escena.GetMundo());
    GanchoGrabaMundo::Instalado instalado(gancho);
    const std::vector<uint8_t> antes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor->Serializa(d, f); });
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON")) {
        std::ofstream semilla(std::string(dir) + "/peaton_emergiendo", std::ios::binary);
        semilla.write(reinterpret_cast<const char*>(antes.data()), static_cast<std::streamsize>(antes.size()));
    }
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor->Serializa(d, f); }, antes), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor->Serializa(d, f); }), antes);
    EXPECT_EQ(motor->GetEstadoPeaton(), EP_EMERGIENDO);
    EXPECT_TRUE(motor->IsEntrarAlEmerger());
    // Paused and resumed, the rise goes on.
    motor->Pausa();
    ASSERT_EQ(motor->GetEstadoPeaton(), EP_PAUSADO);
    motor->Reanuda();
    EXPECT_EQ(motor->GetEstadoPeaton(), EP_EMERGIENDO);
    EXPECT_EQ(motor->GetActividad(), ACT_BUCEO);
    Avanza(100);
    EsperaNadandoEnElEstanque();
}

// The dive point: 20 units above the floor at least; the body pitched by pi when going down.
TEST_F(NadoPeaton, ADivePointStays20AboveTheFloorAndADescentPitchesByPi)
{
    struct Caso {
        float encima;
        int32_t vz;
        float z;  // above the floor
        float inclinacion;
    };
    for (const Caso c : {Caso{15.0f, 0, 20.0f, 0.0f}, Caso{30.0f, 0, 30.0f, 0.0f}, Caso{20.0f, -1, 20.0f, 3.1415927f},
                         Caso{0.0f, 2, 20.0f, 0.0f}}) {
        SCOPED_TRACE(c.encima);
        PoligonoMapa* estanque = Suelo(ESTANQUE_X, ESTANQUE_Y, 4);
        ASSERT_NE(estanque, nullptr);
        Pon(estanque, ESTANQUE_X, ESTANQUE_Y);
        PoligonoMapa* fondo = Suelo(ESTANQUE_X, ESTANQUE_Y, 4, escenaBuceo);
        ASSERT_NE(fondo, nullptr);
        const float suelo = fondo->GetAlturaEn(ESTANQUE_X, ESTANQUE_Y);
        const Vector3D punto{ESTANQUE_X, ESTANQUE_Y, suelo + c.encima};
        motor->Sumerge(&punto, escenaBuceo, c.vz);
        EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(comando->GetEscenario(), escenaBuceo);
        EXPECT_EQ(comando->GetEstadoFisico(), FST_BUCEANDO);
        EXPECT_EQ(motor->GetEstadoPeaton(), EP_BUCEANDO);
        EXPECT_FLOAT_EQ(comando->GetPosicion().z, suelo + c.z);
        EXPECT_FLOAT_EQ(motor->GetVelocidadVertical(), static_cast<float>(c.vz));
        EXPECT_FLOAT_EQ(motor->GetInclinacionBuceo(), c.inclinacion);
        EXPECT_EQ(motor->GetPasoInclinacionBuceo(), 5965232u);
    }
}

// A point inside a boat on the river: a character who may not be in the water now gets the water
// beside the boat and the point moved there; a swimmer gets the river where the point is.
TEST_F(NadoPeaton, TheSwimSearchAnswersTheWaterBesideABoat)
{
    PoligonoMapa* rio = Suelo(RIO_X, RIO_Y, 2);
    ASSERT_NE(rio, nullptr);
    Bicho barca;
    barca.SetNombre("Barca");
    auto* volumen = new VolumenColision;
    volumen->SetCilindro(20.0f, 15.0f);
    barca.SetVolumenColision(volumen);
    barca.SetPoligono(rio);
    barca.SetEscenario(0);
    barca.PonPosicion({RIO_X, RIO_Y, rio->GetAlturaEn(RIO_X, RIO_Y)});
    rio->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    const int32_t k = rio->ocupantes.Anade(1);
    ASSERT_GE(k, 0);
    rio->ocupantes[k] = std::make_unique<ReferenciaSolido>();
    rio->ocupantes[k]->SetBicho(&barca);

    PoligonoMapa* orilla = Suelo(VADO_X, VADO_Y - 100.0f, 0);
    ASSERT_NE(orilla, nullptr);
    Pon(orilla, VADO_X, VADO_Y - 100.0f);
    motor->FijaPostura(FST_ENCORVADO, nullptr);
    ASSERT_EQ(motor->GetModoSuelo(), SUELO_CUARTO) << "stooping: not a gait of the water";
    Vector3D punto{RIO_X + 3.0f, RIO_Y, 7.0f};
    PoligonoMapa* agua = motor->GetPoligonoNadoEn(punto, 0);
    ASSERT_NE(agua, nullptr);
    EXPECT_TRUE(agua->tipoTerreno >= 2 && agua->tipoTerreno <= 4);
    EXPECT_GT(std::hypot(punto.x - RIO_X, punto.y - RIO_Y), 20.0f) << "moved out of the boat";
    EXPECT_FLOAT_EQ(punto.z, 7.0f);
    // The slot's form searches on a copy.
    const Vector3D fijo{RIO_X + 3.0f, RIO_Y, 7.0f};
    EXPECT_EQ(motor->PuedeEmerger(&fijo, 0), agua);

    Pon(orilla, VADO_X, VADO_Y - 100.0f);
    ASSERT_EQ(motor->GetModoSuelo(), SUELO_TIERRA);
    punto = fijo;
    EXPECT_EQ(motor->GetPoligonoNadoEn(punto, 0), rio);
    EXPECT_FLOAT_EQ(punto.x, RIO_X + 3.0f) << "a character that may be in the water keeps its point";

    rio->ocupantes[k].reset();
    rio->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
}

// Terrain 3 (the ford) is water for both searches and floor to stand on; deep water is water only,
// the meadow neither.
TEST_F(NadoPeaton, TheFordIsWaterForTheSearchesAndFloorForStanding)
{
    struct Caso {
        const char* que;
        float x, y;
        int32_t terreno;
        bool agua;
        bool dePie;
    };
    const Caso casos[] = {
        {"the ford", VADO_X, VADO_Y, 3, true, true},
        {"the river", RIO_X, RIO_Y, 2, true, false},
        {"the pond", ESTANQUE_X, ESTANQUE_Y, 4, true, false},
        {"the meadow", 300.0f, 400.0f, 0, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PoligonoMapa* p = Suelo(c.x, c.y, c.terreno);
        ASSERT_NE(p, nullptr);
        Pon(p, c.x, c.y);
        const Vector3D punto{c.x, c.y, p->GetAlturaEn(c.x, c.y) + 1.0f};
        EXPECT_EQ(motor->PuedeSumergirse(&punto, 0) == p, c.agua);
        EXPECT_EQ(motor->PuedeEmerger(&punto, 0) == p, c.agua);
        EXPECT_EQ(motor->PuedeAdoptarModoEn(FST_ANDANDO, 0, p), c.dePie);
    }
}

// Swimming at a point: done where the swim search and the change to swimming agree; a change the
// character cannot take now is refused and reported so, the search's polygon notwithstanding.
TEST_F(NadoPeaton, SwimmingAtAPointThatIsRefusedReportsRefused)
{
    PoligonoMapa* vado = Suelo(VADO_X, VADO_Y, 3);
    ASSERT_NE(vado, nullptr);
    const Vector3D punto{VADO_X + 5.0f, VADO_Y, 0.0f};
    for (const bool encorvado : {true, false}) {
        SCOPED_TRACE(encorvado ? "stooping" : "on foot");
        Pon(vado, VADO_X, VADO_Y);
        if (encorvado) motor->FijaPostura(FST_ENCORVADO, nullptr);
        ASSERT_EQ(motor->GetModoSuelo(), encorvado ? SUELO_CUARTO : SUELO_TIERRA);
        ASSERT_EQ(motor->PuedeEmerger(&punto, 0), vado) << "the search finds the ford either way";
        motor->Emerge(&punto, 0);
        EXPECT_EQ(motor->GetEstadoMotor(), encorvado ? MOV_BLOQUEADO : MOV_TERMINADO);
        EXPECT_EQ(comando->GetEstadoFisico(), encorvado ? FST_ENCORVADO : FST_NADANDO);
        EXPECT_FLOAT_EQ(comando->GetPosicion().x, VADO_X) << "on its own polygon the swimmer is not moved";
    }
    // Swimming where the character stands: on water only.
    Pon(vado, VADO_X, VADO_Y);
    motor->VerificaPostura();
    EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_NADANDO);
    PoligonoMapa* prado = Suelo(300.0f, 400.0f, 0);
    ASSERT_NE(prado, nullptr);
    Pon(prado, 300.0f, 400.0f);
    motor->VerificaPostura();
    EXPECT_EQ(motor->GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO);
}

}  // namespace
