// Placing a character at once: a placement keeping the posture lands on the floor up to 3 units
// above it and falls from higher; the standing and crouched placements check their floor; the
// motor's side of `Bicho::Desplaza` moves an immobilised character too; a position on a
// scene-transfer polygon lands on the transfer's target; the scene change leaves its mark for two
// ticks; a fall started by a placement survives a save (with BRDL_SEMILLAS_MOTOR_PEATON=<dir> its
// block is written there as a seed of the saved-motor fuzz target).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/Peaton/PeatonEnSala.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/Registros.h"
#include "base/CLista.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"

namespace {

class ColocacionPeaton : public prueba::PeatonEnSala {};

// Placed with its posture kept (any kind but 1, 6 and 11): on the floor when at most 3 units above
// it, otherwise in the air and falling with the railing drop's animation.
TEST_F(ColocacionPeaton, APlacementUpTo3UnitsAboveTheFloorLandsHigherFalls)
{
    struct Caso {
        float altura;
        bool cae;
    };
    for (const Caso c :
         {Caso{0.0f, false}, Caso{2.0f, false}, Caso{3.0f, false}, Caso{3.01f, true}, Caso{40.0f, true}}) {
        SCOPED_TRACE(c.altura);
        Prepara({"SALTO_BARANDA_T3"});
        const Vector3D destino{150.0f, 60.0f, c.altura};
        ASSERT_TRUE(motor.IrAPosicionEscenario(sala, &destino, 0x40000000u, true, 0));
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(yo.GetPoligono(), sala);
        EXPECT_EQ(yo.GetAngulo(), 0x40000000u);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 60.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, c.cae ? c.altura : 0.0f);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.cae ? EP_CAYENDO : EP_NORMAL);
        EXPECT_EQ(yo.GetEstadoFisico(), c.cae ? FST_CAYENDO : FST_ANDANDO);
        EXPECT_EQ(motor.GetPeticion().GetUnaVez() == ANIM_SALTO_BARANDA_T3, c.cae);
        if (c.cae) {
            EXPECT_EQ(motor.GetActividad(), ACT_AIRE);
            EXPECT_FLOAT_EQ(motor.GetVelocidadVertical(), -1.0f);
            EXPECT_FLOAT_EQ(motor.GetZInicioCaida(), c.altura);
            EXPECT_FALSE(motor.IsCaidaDeCabeza() || motor.IsAterrizajeIniciado() || motor.IsBloqueado());
        }
    }
}

// The floor checks of the standing and crouched placements: a floor that fails places nothing and
// leaves the motor as it was; without the check any floor is taken.
TEST_F(ColocacionPeaton, TheStandingAndCrouchedPlacementsCheckTheirFloor)
{
    struct Caso {
        const char* que;
        int32_t tipo;
        uint32_t flags;  // added to the room's
        uint8_t terreno;
        bool comprueba;
        bool colocado;
    };
    const Caso casos[] = {
        {"standing on crawl-only floor", COLOCA_DE_PIE, POLIGONO_SOLOAGACHADO, TERRENO_TIERRA, true, false},
        {"crouched on crawl-only floor", COLOCA_AGACHADO, POLIGONO_SOLOAGACHADO, TERRENO_TIERRA, true, true},
        {"standing in a wire fence", COLOCA_DE_PIE, POLIGONO_ALAMBRADA, TERRENO_TIERRA, true, false},
        {"crouched in a wire fence", COLOCA_AGACHADO, POLIGONO_ALAMBRADA, TERRENO_TIERRA, true, false},
        {"standing in deep water", COLOCA_DE_PIE, 0, 2, true, false},
        {"crouched in deep water", COLOCA_AGACHADO, 0, 4, true, false},
        {"standing in shallow water", COLOCA_DE_PIE, 0, 3, true, true},
        {"standing on plain ground", COLOCA_DE_PIE, 0, TERRENO_TIERRA, true, true},
        {"standing on crawl-only floor unchecked", COLOCA_DE_PIE, POLIGONO_SOLOAGACHADO, TERRENO_TIERRA, false, true},
        {"diving in deep water", COLOCA_BUCEANDO, 0, 2, true, true},
        {"diving in shallow water", COLOCA_BUCEANDO, 0, 3, true, true},
        {"diving on dry ground", COLOCA_BUCEANDO, 0, TERRENO_TIERRA, true, false},
        {"diving on dry ground unchecked", COLOCA_BUCEANDO, 0, TERRENO_TIERRA, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        const uint32_t flagsSala = sala->flags;
        const uint8_t terrenoSala = sala->tipoTerreno;
        sala->flags |= c.flags;
        sala->tipoTerreno = c.terreno;
        ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
        const int32_t estadoMotor = motor.GetEstadoMotor();
        const Vector3D destino{150.0f, 60.0f, 0.0f};
        EXPECT_EQ(motor.IrAPosicionEscenario(sala, &destino, 0, c.comprueba, c.tipo), c.colocado);
        if (c.colocado) {
            EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
            EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f);
            EXPECT_EQ(motor.GetEstadoFisicoDestino(), c.tipo == COLOCA_AGACHADO   ? FST_AGACHADO
                                                      : c.tipo == COLOCA_BUCEANDO ? FST_BUCEANDO
                                                                                  : FST_ANDANDO);
        } else {
            EXPECT_EQ(motor.GetEstadoMotor(), estadoMotor) << "a floor that fails refuses nothing";
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_ANDANDO_A_PUNTO);
            EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
        }
        sala->flags = flagsSala;
        sala->tipoTerreno = terrenoSala;
    }
}

// No polygon refuses (state word 3); an immobilised character ignores the request.
TEST_F(ColocacionPeaton, NoPolygonRefusesAndAnImmobilisedCharacterIgnoresIt)
{
    Prepara({});
    const Vector3D destino{150.0f, 60.0f, 0.0f};
    EXPECT_FALSE(motor.IrAPosicionEscenario(nullptr, &destino, 0, false, 0));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    Prepara({});
    motor.SetInmovilizado(true);
    EXPECT_FALSE(motor.IrAPosicionEscenario(sala, &destino, 0, false, 0));
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_PARADO);
}

// The motor's side of `Bicho::Desplaza`, through the game's placement services.
class DesplazaPeaton : public ColocacionPeaton {
protected:
    void SetUp() override
    {
        ColocacionPeaton::SetUp();
        PonServiciosColocacion(&colocacion);
    }
    void TearDown() override
    {
        PonServiciosColocacion(nullptr);
        yo.SetMotor(nullptr);
        yo.SetDummy(nullptr);
        yo.SetObjetoPaso(PASO_PUERTA, nullptr);
        ColocacionPeaton::TearDown();
    }
    // The soldier carries the fixture's motor.
    void PreparaConMotor(const char* claves = "")
    {
        Prepara({}, 100.0f, claves);
        yo.SetMotor(&motor);
    }
    ServiciosColocacionJuego colocacion;
};

// An immobilised character is moved, keeps its state, and lets go the door it was passing.
TEST_F(DesplazaPeaton, AnImmobilisedCharacterIsMovedAndLetsGoThePassageInUse)
{
    PreparaConMotor();
    Bicho puerta;
    puerta.SetTipoCompor(2, nullptr);
    Dummy dummy;
    yo.SetDummy(&dummy);
    yo.SetObjetoPaso(PASO_PUERTA, &puerta);
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.SetInmovilizado(true);
    ASSERT_TRUE(yo.Desplaza({150.0f, 60.0f, 0.0f}, 0x20000000u, yo.GetEscenario(), sala, 0));
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 150.0f);
    EXPECT_EQ(yo.GetAngulo(), 0x20000000u);
    EXPECT_EQ(yo.GetPuertaEnUso(), nullptr);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ANDANDO_A_PUNTO) << "an immobilised character keeps its state";
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    // Free again, the move ends whatever it was doing: at rest, not running.
    motor.SetInmovilizado(false);
    motor.SetCorriendo(true);
    ASSERT_TRUE(yo.Desplaza({120.0f, 40.0f, 0.0f}, 0, yo.GetEscenario(), sala, 0));
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_FALSE(motor.IsCorriendoEnTierra());
}

// With the check, the floor must be walkable, not a wire fence unless the motor crosses them, and
// not restricted unless the character may enter.
TEST_F(DesplazaPeaton, TheCheckRefusesFloorsTheCharacterMayNotStandOn)
{
    struct Caso {
        const char* que;
        uint32_t quita;  // flags taken from the room's
        uint32_t pone;  // and added
        const char* claves;
        bool permitido;  // the character may enter restricted floors
        bool colocado;
    };
    const Caso casos[] = {
        {"not walkable", POLIGONO_TRANSITABLE, 0, "", false, false},
        {"wire fence", 0, POLIGONO_ALAMBRADA, "", false, false},
        {"wire fence, crossed", 0, POLIGONO_ALAMBRADA, ".ATRAVIESAALAMBRADAS 1", false, true},
        {"restricted", 0, POLIGONO_SOLO_CANIJOS, "", false, false},
        {"restricted, permitted", 0, POLIGONO_SOLO_CANIJOS, "", true, true},
        {"plain", 0, 0, "", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PreparaConMotor(c.claves);
        if (c.permitido) yo.PonEstado(PALABRA_ENTIDAD, ENTIDAD_ENTRA_RESTRINGIDO);
        const uint32_t flagsSala = sala->flags;
        sala->flags = (sala->flags & ~c.quita) | c.pone;
        const Vector3D destino{150.0f, 60.0f, 0.0f};
        EXPECT_EQ(motor.SituaEnPosicion(sala, &destino, 0, true), c.colocado);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, c.colocado ? 150.0f : 100.0f);
        EXPECT_TRUE(motor.SituaEnPosicion(sala, &destino, 0, false)) << "without the check";
        sala->flags = flagsSala;
    }
}

// Driving to an object's exit places the character there and reports it arrived.
TEST_F(DesplazaPeaton, DrivingToAnObjectsExitPlacesTheCharacter)
{
    PreparaConMotor();
    colocacion.IrAObjetoEscenario(&yo, {160.0f, 30.0f, 0.0f}, sala, 0x10000000u, nullptr);
    EXPECT_EQ(colocacion.GetEstadoMovimiento(&yo), MOV_TERMINADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 160.0f);
    EXPECT_EQ(yo.GetAngulo(), 0x10000000u);
}

// A fall started by a placement saves, loads and saves the same bytes, and goes on falling.
TEST_F(ColocacionPeaton, AFallStartedByAPlacementSurvivesASave)
{
    MundoGrabaCargaBichos mundo({&yo}, lista->GetGeometria(0));
    Prepara({"SALTO_BARANDA_T3"});
    const Vector3D destino{150.0f, 60.0f, 25.0f};
    ASSERT_TRUE(motor.IrAPosicionEscenario(sala, &destino, 0, true, 0));
    auto graba = [](MotorPeaton& m) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
    };
    const std::vector<uint8_t> antes = graba(motor);
    if (const char* dir = std::getenv("BRDL_SEMILLAS_MOTOR_PEATON")) {
        std::ofstream semilla(std::string(dir) + "/peaton_cayendo", std::ios::binary);
        semilla.write(reinterpret_cast<const char*>(antes.data()), static_cast<std::streamsize>(antes.size()));
    }
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, antes), 0);
    EXPECT_EQ(graba(cargado), antes);
    EXPECT_EQ(cargado.GetEstadoPeaton(), EP_CAYENDO);
    EXPECT_FLOAT_EQ(cargado.GetZInicioCaida(), 25.0f);
    // The fields sit before the tail of empty point lists and no solid (21 bytes): the two fall
    // bytes, the fall's start height, the mark, its ticks and its polygon (8 bytes).
    const size_t ticks = antes.size() - 21 - 8 - 1;
    struct Caso {
        const char* que;
        size_t en;
        uint8_t valor;
        int32_t esperado;
    } const casos[] = {
        {"mark ticks 2", ticks, 2, 0}, {"mark ticks 3", ticks, 3, 1},        {"mark bit 1", ticks - 1, 1, 0},
        {"mark 2", ticks - 1, 2, 1},   {"landing begun 2", ticks - 6, 2, 1}, {"head first 2", ticks - 7, 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> bytes = antes;
        bytes[c.en] = c.valor;
        MotorPeaton otro;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.Serializa(d, f); }, bytes),
                  c.esperado);
    }
}

// The demo world: the building's door is a transfer from the meadow into the interior.
class ColocacionDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        InicializaRegistrosClases();
        ListaTransfers* lista = escena.GetMundo().Gestores().GetListaTransfers().get();
        ASSERT_NE(lista, nullptr);
        CIteradorLista<Transfer*> it;
        it.Inicia(&lista->lista, true);
        transfer = it.Actual();
        it.Termina();
        ASSERT_NE(transfer, nullptr);
        ASSERT_NE(transfer->poligonoDestino, nullptr);
        guardia = escena.GetMundo().BuscaBicho("Guardia1");
        ASSERT_NE(guardia, nullptr);
        motor = dynamic_cast<MotorPeaton*>(guardia->GetMotor());
        ASSERT_NE(motor, nullptr);
    }
    void EsperaEnDestino()
    {
        EXPECT_EQ(guardia->GetPoligono(), transfer->poligonoDestino);
        EXPECT_EQ(guardia->GetEscenario(), transfer->escenarioDestino);
        EXPECT_FLOAT_EQ(guardia->GetPosicion().x, transfer->posicionDestino[0]);
        EXPECT_FLOAT_EQ(guardia->GetPosicion().y, transfer->posicionDestino[1]);
        EXPECT_EQ(guardia->GetAngulo(), transfer->anguloDestino);
        EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
    }
    escena_demo::EscenaDemo escena;
    const Transfer* transfer = nullptr;
    Bicho* guardia = nullptr;
    MotorPeaton* motor = nullptr;
};

// A position on the transfer's origin lands on its target, placed or moved.
TEST_F(ColocacionDemo, APlacementOnATransferPolygonLandsOnItsTarget)
{
    const Vector3D inicio = guardia->GetPosicion();
    PoligonoMapa* suelo = guardia->GetPoligono();
    const uint32_t angulo = guardia->GetAngulo();
    for (const bool desplaza : {false, true}) {
        SCOPED_TRACE(desplaza ? "moved" : "placed");
        ASSERT_TRUE(motor->SituaEnPosicion(suelo, &inicio, angulo, false));
        ASSERT_NE(guardia->GetPoligono(), transfer->poligonoDestino);
        const bool hecho = desplaza ? motor->SituaEnPosicion(transfer->poligonoOrigen, &inicio, 0, false)
                                    : motor->IrAPosicionEscenario(transfer->poligonoOrigen, &inicio, 0, false, 0);
        ASSERT_TRUE(hecho);
        EsperaEnDestino();
        EXPECT_FALSE(motor->IsCambioEscenario()) << "only the scene change marks it";
    }
}

// Standing on the transfer's origin, the scene change carries the character to its target and
// marks it for exactly two motor ticks; anywhere else it is refused.
TEST_F(ColocacionDemo, TheSceneChangeMarkLastsTwoTicks)
{
    EXPECT_FALSE(motor->UsaAutoTransfer()) << "not on a transfer polygon";
    EXPECT_EQ(motor->GetEstadoMotor(), MOV_BLOQUEADO);
    guardia->SetPoligono(transfer->poligonoOrigen);
    ASSERT_TRUE(motor->UsaAutoTransfer());
    EsperaEnDestino();
    EXPECT_TRUE(motor->IsCambioEscenario());
    EXPECT_EQ(motor->GetPoligonoCambioEscenario(), transfer->poligonoDestino);
    motor->InicioTick();
    EXPECT_TRUE(motor->IsCambioEscenario()) << "after one tick";
    motor->InicioTick();
    EXPECT_FALSE(motor->IsCambioEscenario()) << "after two ticks";
    EXPECT_EQ(motor->GetPoligonoCambioEscenario(), nullptr);
}

}  // namespace
