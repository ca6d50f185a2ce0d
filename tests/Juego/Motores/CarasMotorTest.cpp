// The motors' answers to the bichos' faces, as the game's installer hands them over: which groups
// they fill, and each answer through a motor made for the tests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Juego/Armas/Explosion.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/MotorPrueba.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/RegistroMotor.h"
#include "base/RegistroCaras.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/JuegoInstalado.h"
#include "data/FicheroDatos.h"

namespace {

using prueba_bichos::FilaSustituta;

bool Lleno(const char* cara, const char* grupo)
{
    for (const GrupoCara& g : RegistroCaras::GetGrupos())
        if (std::strcmp(g.cara, cara) == 0 && std::strcmp(g.grupo, grupo) == 0) return g.lleno();
    ADD_FAILURE() << cara << ": " << grupo << " is not registered";
    return false;
}

TEST(CarasMotor, TheInstallerFillsTheMotorsAndPerceptionsGroupsAndOnlyThem)
{
    const struct {
        const char* cara;
        const char* grupo;
        bool lleno;
    } kGrupos[] = {
        {"ServiciosMotorBicho", "the motor of a bicho", true},
        {"ServiciosGrabaBicho", "the saved motor of a bicho", true},
        {"ServiciosGrabaBicho", "the saved vision, hearing and smell of a bicho", true},
        {"ServiciosColocacion", "the moves and the movement state of a bicho's motor", true},
        {"ServiciosColocacion", "a bicho's vision and its lines of sight", true},
        {"ServiciosMuerte", "the motor of a wounded or dying bicho: falls, pauses, stops, water and its state", true},
        {"ServiciosMuerte", "the movement manager's commands", true},
        {"ServiciosVigilador", "the switch of a bicho's motor that avoids other bichos", true},
        {"ServiciosVigilador", "the state and the turns of a movement manager", true},
        {"ServiciosVigilador", "the sight-line test of the world", true},
        {"ServiciosDisparador", "the velocity of a target's motor", true},
        {"ServiciosDisparador", "what the owner sees and its line of fire", true},
        {"ServiciosPasajeros", "the heading offset of a seated passenger's motor", true},
        {"ServiciosPasajeros", "the seats, their occupancy records and the passenger parts of a cabin", true},
        {"ServiciosConsultasBicho", "turning a motor toward an angle", true},
        {"PonLeeMovilidadBicho", "a bicho's motor build", true},
        {"ServiciosPisadas", "the movement state, motor speed and second flag word of a footprint's maker", true},
        {"CaraMundoGestorMovimiento", "the dive and surfacing scenarios of the world", true},
        {"CaraMundoGestorMovimiento", "whether a bicho's vision sees a point", true},
        {"CaraMundoGestorMovimiento", "the passenger record of a bicho riding a carrier", false},
    };
    {
        prueba::JuegoInstalado juego;
        for (const auto& g : kGrupos) EXPECT_EQ(Lleno(g.cara, g.grupo), g.lleno) << g.cara << ": " << g.grupo;
    }
    // Taken back with the rest.
    EXPECT_FALSE(Lleno("ServiciosMotorBicho", "the motor of a bicho"));
    EXPECT_FALSE(Lleno("ServiciosColocacion", "the moves and the movement state of a bicho's motor"));
}

// The game installed, and a bicho with a motor of the tests.
class CarasConMotor : public ::testing::Test {
protected:
    CarasConMotor()
    {
        dueno.SetNombre("Jeep");
        dueno.SetCargado(1);
        EXPECT_EQ(motor->SetBicho(&dueno), 0);
        dueno.SetMotor(motor);
    }
    ~CarasConMotor() override
    {
        dueno.SetMotor(nullptr);
        delete motor;
    }
    prueba::JuegoInstalado juego;
    Bicho dueno;
    MotorPrueba* motor = new MotorPrueba;
};

TEST_F(CarasConMotor, EachFaceAnswersThroughTheMotor)
{
    motor->velocidad = 2.0f;
    motor->vectorVelocidad = {3, 4};
    Vector3D v{9, 9, 9};
    EXPECT_TRUE(GetServiciosDisparador().GetVelocidad(&dueno, v));
    EXPECT_EQ(v, (Vector3D{3, 4, 0}));
    Bicho sinMotor;
    EXPECT_FALSE(GetServiciosDisparador().GetVelocidad(&sinMotor, v));

    EXPECT_EQ(GetServiciosColocacion().GetEstadoMovimiento(&dueno), MOV_PARADO);
    EXPECT_EQ(GetServiciosMuerte().GetEstadoMovimiento(&dueno), MOV_PARADO);
    EXPECT_EQ(GetServiciosMuerte().GetAnimacionActual(&dueno), -1);
    EXPECT_FALSE(GetServiciosMuerte().IsPausado(&dueno));
    EXPECT_EQ(GetServiciosPasajeros().GetAnguloExtra(motor), 0u);
    // The base motor refuses to place its bicho: the bicho stays where it was.
    PoligonoMapa suelo;
    EXPECT_FALSE(dueno.Desplaza({5, 5, 0}, 0, 0, &suelo, 1));
    EXPECT_EQ(dueno.GetPosicion(), Vector3D{});

    MovilidadBicho m;
    motor->EmpiezaControlManual();
    ASSERT_TRUE(LeeMovilidad(&dueno, m));
    EXPECT_TRUE(m.tieneMotor);
    EXPECT_EQ(m.flagsMotor, MOTOR_CONTROL_MANUAL);
    EXPECT_FALSE(LeeMovilidad(&sinMotor, m));

    // An explosion's part becomes a contact, of kind 1 through the dummy.
    ParteExplosion parte;
    parte.radio = 30.0f;
    parte.x = 1;
    parte.tipo = 3;
    GetServiciosEfectosMundo().AnadeContacto(motor, parte, MARCA_CONTACTO_BICHO);
    GetServiciosEfectosMundo().AnadeContactoDummy(motor, parte, MARCA_CONTACTO_DUMMY);
    ASSERT_EQ(motor->GetContactos().GetCuenta(), 2);
    EXPECT_EQ(motor->GetContactos()[0].tipo, 0);
    EXPECT_EQ(motor->GetContactos()[1].tipo, 1);
    EXPECT_EQ(motor->GetContactos()[1].punto.x, 1.0f);
    EXPECT_EQ(motor->GetContactos()[1].palabra3, 3);
    EXPECT_EQ(GetServiciosEfectosMundo().GetEstadoMotor(motor), MOV_PARADO);

    // The bicho's tick starts the motor's.
    dueno.PonPosicion({7, 0, 0});
    GetServiciosMotorBicho().InicioTickMotor(motor);
    EXPECT_EQ(motor->GetPosActual(), (Vector3D{7, 0, 0}));
    EXPECT_EQ(motor->GetContactos().GetCuenta(), 0);
    // The overlap test is the motor's.
    motor->colisionTrasEmpuje = true;
    EXPECT_TRUE(GetServiciosMotorBicho().ChocaMotorConBicho(motor, {}, nullptr, 0, &sinMotor, {}, 0));
    motor->colisionTrasEmpuje = false;
    EXPECT_FALSE(GetServiciosMotorBicho().ChocaMotorConBicho(motor, {}, nullptr, 0, &sinMotor, {}, 0));
}

TEST_F(CarasConMotor, TheAfterLoadStepMayRunTwice)
{
    motor->AnadeContactoActivo(&dueno);
    const std::vector<uint8_t> antes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor->Serializa(d, f); });
    GetServiciosMotorBicho().TrasCargaMotor(motor);
    GetServiciosMotorBicho().TrasCargaMotor(motor);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return motor->Serializa(d, f); }), antes);
    EXPECT_TRUE(motor->IsConfigurado());
}

TEST_F(CarasConMotor, ASavedMotorIsNamedByItsRowAndReadBackThroughTheBichosSave)
{
    FilaSustituta<Motor> fila{RegistroMotor::BuscaEntrada("MotorRuedas"), Entrada<MotorPrueba, Motor>("")};
    ServiciosGrabaBicho& graba = GetServiciosGrabaBicho();
    // Made outside the registry, the class has no name yet: the bicho cannot be saved.
    EXPECT_EQ(graba.GetNombreClase(PARTE_MOTOR, motor), nullptr);
    Motor* hecho = GetServiciosMotorBicho().CreaMotor("MotorRuedas");
    ASSERT_NE(hecho, nullptr);
    GetServiciosMotorBicho().DestruyeMotor(hecho);
    EXPECT_STREQ(graba.GetNombreClase(PARTE_MOTOR, motor), "MotorRuedas");
    motor->propio = 77;
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return graba.Graba(PARTE_MOTOR, d, f, motor, &dueno); });
    MotorPrueba cargado;
    EXPECT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return graba.Graba(PARTE_MOTOR, d, f, &cargado, &dueno); },
                       bytes),
        0);
    EXPECT_EQ(cargado.propio, 77);
    EXPECT_EQ(graba.Graba(PARTE_MOTOR, GRABA, nullptr, nullptr, &dueno), 1);
}

TEST_F(CarasConMotor, AMotorIsReadFromItsNodeAndAFailedConfigurationDeletesIt)
{
    FilaSustituta<Motor> fila{RegistroMotor::BuscaEntrada("MotorRuedas"), Entrada<MotorPrueba, Motor>("")};
    ServiciosMotorBicho& s = GetServiciosMotorBicho();
    FicheroDatosTexto datos;
    ASSERT_EQ(datos.LeeTexto("[ .DESTRUIBLE_POR_COLISION 1 ]", nullptr), 0);
    Motor* m = s.CreaMotor("MotorRuedas");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(s.ConfiguraMotor(m, datos.GetRaiz(), &dueno), 0);
    EXPECT_TRUE(m->IsDestruible());
    EXPECT_EQ(s.ConfiguraMotor(m, datos.GetRaiz(), nullptr), 1);
    EXPECT_EQ(s.ConfiguraMotor(nullptr, datos.GetRaiz(), &dueno), 1);
    s.DestruyeMotor(m);
    EXPECT_EQ(s.CreaMotor("motorruedas"), nullptr);
    EXPECT_EQ(s.CreaMotor("MotorInventado"), nullptr);
}

TEST_F(CarasConMotor, TheBichosQueriesTurnAndTheWatcherSwitchesTheMotor)
{
    GetServiciosConsultasBicho().GiraMotorHacia(motor, 0x40000000);
    GetServiciosConsultasBicho().GiraMotorHacia(nullptr, 0);
    // The base motor has no route option: the switch answers what it had.
    GetServiciosVigilador().SetMotorEvitaBichos(&dueno, 1);
    EXPECT_EQ(dueno.SetMotorEvitaBichos(0), 0);
    EXPECT_FALSE(motor->GetOpcionRuta());
}

TEST_F(CarasConMotor, TheFootprintsReadThePedestrianMotorOfTheirMaker)
{
    ServiciosPisadas& pisadas = GetServiciosPisadas();
    motor->vectorVelocidad = {3, 4};
    EXPECT_EQ(pisadas.GetEstadoMovimiento(&dueno), -1) << "no pedestrian motor";
    Bicho sinMotor;
    EXPECT_EQ(pisadas.GetEstadoMovimiento(&sinMotor), -1);
    EXPECT_FLOAT_EQ(pisadas.GetVelocidadMotor(&sinMotor), 0.0f);

    Bicho soldado;
    soldado.SetNombre("Cabo");
    soldado.SetCargado(1);
    soldado.SetEstadoFisico(FST_AGACHADO);
    soldado.SetEstado(PALABRA_CRIATURA_2, 0x20);
    auto* peaton = new MotorPeaton;
    FicheroDatosTexto claves;
    ASSERT_EQ(claves.LeeTexto("[ ]", nullptr), 0);
    ASSERT_EQ(peaton->Configura(claves.GetRaiz(), &soldado), 0);
    soldado.SetMotor(peaton);
    peaton->SetVectorVelocidad({3, 4});
    EXPECT_EQ(pisadas.GetEstadoMovimiento(&soldado), FST_AGACHADO) << "the posture code the motor writes";
    EXPECT_FLOAT_EQ(pisadas.GetVelocidadMotor(&soldado), 5.0f);
    EXPECT_EQ(pisadas.GetFlags2(&soldado), 0x20u);
    soldado.SetMotor(nullptr);
    delete peaton;
}

TEST_F(CarasConMotor, TheDeathHandlingPausesStopsAndFreezesAPedestrian)
{
    Bicho soldado;
    soldado.SetNombre("Cabo");
    soldado.SetCargado(1);
    auto* peaton = new MotorPeaton;
    FicheroDatosTexto claves;
    ASSERT_EQ(claves.LeeTexto("[ ]", nullptr), 0);
    ASSERT_EQ(peaton->Configura(claves.GetRaiz(), &soldado), 0);
    soldado.SetMotor(peaton);
    ServiciosMuerte& muerte = GetServiciosMuerte();
    ASSERT_TRUE(peaton->SetEstado(EP_ANDANDO_A_PUNTO));
    muerte.PausaMotor(&soldado);
    EXPECT_TRUE(muerte.IsPausado(&soldado));
    muerte.ReanudaMotor(&soldado);
    EXPECT_EQ(peaton->GetEstadoPeaton(), EP_ANDANDO_A_PUNTO);
    EXPECT_NE(peaton->GetFlags() & PEATON_CON_PASO, 0u);
    muerte.ParaMotor(&soldado);
    EXPECT_EQ(muerte.GetEstadoMovimiento(&soldado), MOV_TERMINADO);
    muerte.Inmoviliza(&soldado);
    EXPECT_TRUE(peaton->IsInmovilizado());
    muerte.Desinmoviliza(&soldado);
    EXPECT_FALSE(peaton->IsInmovilizado());
    soldado.SetMotor(nullptr);
    delete peaton;
}

}  // namespace
