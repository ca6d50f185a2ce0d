// The lift motor over the demo world's scenes: its stops read from a definition, trips eased at
// their ends, scenarios crossed between two transition stops, arrival by height on the way down,
// the state word a caller polls, and its save block with the bad input it must refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Motores/MotorPuntos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

// Outside, south of the building, and inside it under and on its upper floor (100 high).
const char* const kFuera = "( 1800 1900 0 )";
const char* const kDentroAbajo = "( 140 70 0 )";
const char* const kDentroArriba = "( 140 70 100 )";

std::string Punto(const char* xyz, const char* nombreEscena, const std::string& extra = "")
{
    return std::string("[ .XYZ ") + xyz + " .ESC " + nombreEscena + " " + extra + " ]";
}

std::string Definicion(const std::vector<std::string>& puntos, const std::string& extra = "",
                       const char* casa = "EXTERIOR")
{
    std::string s = std::string("[ .VELMAX 10 .ESC ") + casa + " " + extra + " .PUNTOS_INTERESCENARIO ( ";
    for (const std::string& p : puntos) s += p + " ";
    return s + ") ]";
}

class MotorPuntosTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        exterior = GetNumEscenarioMundo("EXTERIOR");
        interior = GetNumEscenarioMundo("INTERIOR");
        ASSERT_GE(exterior, 0);
        ASSERT_GE(interior, 0);
        yo.SetCargado(1);
    }
    int32_t Configura(const std::string& texto)
    {
        fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(texto.c_str(), nullptr), 0) << texto;
        return motor.Configura(fichero->GetRaiz(), &yo);
    }
    int32_t Escenario() const { return GetIndiceEscenarioPoligono(yo.GetPoligono()); }
    // Ticks until the trip ends (bounded); the height of the cabin after each tick.
    std::vector<float> Viaja()
    {
        std::vector<float> alturas;
        for (int32_t i = 0; i < 2000 && motor.GetSubestado() == PUNTOS_VIAJANDO; ++i) {
            motor.InicioTick();
            alturas.push_back(yo.GetPosicion().z);
        }
        return alturas;
    }

    int32_t exterior = -1, interior = -1;
    std::unique_ptr<FicheroDatosTexto> fichero;
    Bicho yo;
    MotorPuntos motor;
};

TEST_F(MotorPuntosTest, TheRegistryMakesTheLiftMotor)
{
    std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre("MotorPuntos"));
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<MotorPuntos*>(m.get()), nullptr);
}

TEST_F(MotorPuntosTest, ConfigurationReadsTheStopsAndStartsOnTheChosenOne)
{
    const std::vector<std::string> puntos = {
        Punto(kFuera, "EXTERIOR", ".ANG 90 .ES_DE_PASO 0 .XYZ_ACCESO ( 1800 1930 0 ) .ANGULO_ACCESO 180 .ABI CABINA"),
        Punto(kDentroAbajo, "INTERIOR", ".ZBIAS 3 .FACTOR_VOL 2"),
        Punto(kDentroArriba, "INTERIOR", ".VISIBLE_HASTA_SIGUIENTE_NODO_ASCENDENTE 0")};
    struct Caso {
        const char* inicial;
        int32_t indice;
    };
    // A negative start counts as the first stop, one beyond the list as the last.
    for (const Caso& c :
         {Caso{"", 0}, Caso{".PUNTOINICIAL -3", 0}, Caso{".PUNTOINICIAL 1", 1}, Caso{".PUNTOINICIAL 99", 2}}) {
        SCOPED_TRACE(c.inicial);
        ASSERT_EQ(Configura(Definicion(puntos, c.inicial)), 0);
        EXPECT_EQ(motor.GetColisionActiva(), MOTOR_TIPO_PUNTOS);
        EXPECT_EQ(motor.GetNumPuntosRuta(), 3);
        EXPECT_EQ(motor.GetPosicionRuta(), float(c.indice));
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_PARADO);
        const PuntoInterEscenario* p = motor.GetPunto(c.indice);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(yo.GetPosicion().x, p->posicion.x);
        EXPECT_EQ(yo.GetPosicion().z, p->posicion.z);
        EXPECT_EQ(yo.GetVisible(), p->visible);
        EXPECT_EQ(Escenario(), p->escenario);
    }
    const PuntoInterEscenario* a = motor.GetPunto(0);
    const PuntoInterEscenario* b = motor.GetPunto(1);
    const PuntoInterEscenario* c = motor.GetPunto(2);
    EXPECT_EQ(motor.GetPunto(3), nullptr);
    EXPECT_EQ(motor.GetPunto(-1), nullptr);
    EXPECT_EQ(a->escenario, exterior);
    EXPECT_EQ(b->escenario, interior);
    // Both ends of the scenario change are transition stops, the next stop inside is not.
    EXPECT_EQ(a->transicion, 1);
    EXPECT_EQ(b->transicion, 1);
    EXPECT_EQ(c->transicion, 0);
    EXPECT_EQ(a->angulo, 1073741824u);
    EXPECT_EQ(a->dePaso, 0);
    EXPECT_EQ(a->posicionAcceso.y, 1930.0f);
    EXPECT_EQ(a->anguloAcceso, 2147483648u);
    EXPECT_STREQ(a->juegoAnimaciones, "CABINA");
    EXPECT_EQ(b->dePaso, 1);
    EXPECT_STREQ(b->juegoAnimaciones, "Unknown");
    EXPECT_EQ(b->zBias, 3);
    EXPECT_EQ(b->factorVolumen, 2.0f);
    EXPECT_EQ(c->visible, 0);
}

TEST_F(MotorPuntosTest, BadDefinitionsFailTheConfiguration)
{
    const std::string bien = Punto(kDentroAbajo, "INTERIOR");
    for (const std::string& texto : {
             Definicion({bien}, "", "NINGUNO"),  // the home scenario is unknown
             std::string("[ .ESC EXTERIOR ]"),  // no stops
             std::string("[ .ESC EXTERIOR .PUNTOS_INTERESCENARIO ( ) ]"),
             Definicion({bien, Punto(kFuera, "NINGUNO")}),  // a stop in no scenario
             Definicion({bien, Punto(kFuera, "EXTERIOR", ".ABI ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")}),  // 32 characters
             Definicion({bien, Punto(kFuera, "EXTERIOR", ".ABI \"..\\\\OTRO\"")}),
         }) {
        SCOPED_TRACE(texto);
        EXPECT_NE(Configura(texto), 0);
        EXPECT_EQ(motor.GetNumPuntosRuta(), 0);
    }
}

TEST_F(MotorPuntosTest, TripRequestsAndTheStateWord)
{
    ASSERT_EQ(Configura(Definicion({Punto(kFuera, "EXTERIOR"), Punto("( 1800 1900 150 )", "EXTERIOR"),
                                    Punto("( 1800 1900 300 )", "EXTERIOR")})),
              0);
    // The current stop: arrived at once.
    motor.IrAPuntoDeRuta(0);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetSubestado(), PUNTOS_PARADO);
    // A stop outside the list blocks.
    for (int32_t fuera : {-1, 3}) {
        motor.IrAPuntoDeRuta(fuera);
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
        EXPECT_EQ(motor.GetSubestado(), PUNTOS_BLOQUEADO);
    }
    motor.Para();
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    // A trip starts "moving", though the word read "arrived" before it.
    motor.IrAPuntoDeRuta(1);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
    EXPECT_TRUE(motor.IsMoviendose());
    // Another stop asked for while travelling is ignored.
    motor.IrAPuntoDeRuta(2);
    EXPECT_EQ(motor.GetIndiceObjetivo(), 1);
    Viaja();
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetPosicionRuta(), 1.0f);
    EXPECT_EQ(yo.GetPosicion().z, 150.0f);
    // The second trip reads "moving" at its start too.
    motor.IrAPuntoDeRuta(2);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
    Viaja();
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    // Held, nothing moves it.
    motor.Inmoviliza();
    EXPECT_EQ(motor.GetSubestado(), PUNTOS_RETENIDO);
    motor.IrAPuntoDeRuta(0);
    EXPECT_EQ(motor.GetSubestado(), PUNTOS_RETENIDO);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
}

TEST_F(MotorPuntosTest, ALongTripEasesAtItsEndsAndGoesEightAtMost)
{
    ASSERT_EQ(Configura(Definicion({Punto(kFuera, "EXTERIOR"), Punto("( 1800 1900 150 )", "EXTERIOR"),
                                    Punto("( 1800 1900 300 )", "EXTERIOR")})),
              0);
    motor.IrAPuntoDeRuta(2);
    const std::vector<float> z = Viaja();
    ASSERT_GT(z.size(), 3u);
    // 3 % of 8 at the first stop; "VELMAX" 10 still goes 8 a tick once 100 away from both ends.
    EXPECT_NEAR(z[0], 0.24f, 1e-4f);
    float maximo = 0.0f;
    for (size_t i = 1; i < z.size(); ++i) {
        const float paso = z[i] - z[i - 1];
        EXPECT_GT(paso, 0.0f);
        // A step that reaches the middle stop ends on it.
        if (z[i - 1] > 100.0f && z[i] < 200.0f && z[i] != 150.0f) EXPECT_FLOAT_EQ(paso, 8.0f) << z[i - 1];
        maximo = std::max(maximo, paso);
    }
    EXPECT_FLOAT_EQ(maximo, 8.0f);
    // Near the last stop the cabin slows again, and it ends exactly on it.
    EXPECT_LT(z[z.size() - 2] - z[z.size() - 3], 1.0f);
    EXPECT_EQ(z.back(), 300.0f);
    EXPECT_EQ(motor.GetPosicionRuta(), 2.0f);
    EXPECT_EQ(std::floor(motor.GetPosicionRuta() + 0.5f), 2.0f);
}

TEST_F(MotorPuntosTest, TwoTransitionStopsAreCrossedInOneTick)
{
    ASSERT_EQ(Configura(Definicion({Punto(kFuera, "EXTERIOR", ".ABI FUERA"),
                                    Punto(kDentroAbajo, "INTERIOR", ".ABI DENTRO .ZBIAS 4"),
                                    Punto(kDentroArriba, "INTERIOR", ".ABI DENTRO .ZBIAS 4")})),
              0);
    EXPECT_EQ(Escenario(), exterior);
    motor.IrAPuntoDeRuta(2);
    motor.InicioTick();
    EXPECT_EQ(motor.GetPosicionRuta(), 1.0f);
    EXPECT_EQ(Escenario(), interior);
    EXPECT_EQ(yo.GetPosicion().x, 140.0f);
    EXPECT_EQ(yo.GetPosicion().y, 70.0f);
    EXPECT_STREQ(motor.GetJuegoAnimaciones(), "DENTRO");
    EXPECT_EQ(motor.GetZBias(), 4);
    Viaja();
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPosicion().z, 100.0f);
    EXPECT_EQ(Escenario(), interior);
    ASSERT_NE(yo.GetPoligono(), nullptr);
}

TEST_F(MotorPuntosTest, ATripDownEndsOnceTheHeightIsReached)
{
    ASSERT_EQ(Configura(Definicion({Punto("( 1810 1900 0 )", "EXTERIOR"), Punto("( 1800 1900 100 )", "EXTERIOR")},
                                   ".PUNTOINICIAL 1")),
              0);
    // The cabin stands at the lower stop's height but 90 units off it.
    yo.SetPosicion(Vector3D{1900.0f, 1900.0f, 0.0f},
                   GetPoligonoBajoPuntoMundo(exterior, Vector3D{1900.0f, 1900.0f, 0.0f}), 0);
    motor.IrAPuntoDeRuta(0);
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetPosicionRuta(), 0.0f);
    EXPECT_EQ(yo.GetPosicion().x, 1810.0f);
}

TEST_F(MotorPuntosTest, APushOnAStandingCabinIsRefusedAndBlocksIt)
{
    ASSERT_EQ(Configura(Definicion({Punto(kFuera, "EXTERIOR"), Punto("( 1800 1900 150 )", "EXTERIOR")})), 0);
    Empuje empuje;
    empuje.dx = 2.0f;
    motor.Empuja(&empuje);
    EXPECT_EQ(motor.GetSubestado(), PUNTOS_EMPUJADO);
    EXPECT_TRUE(motor.IsMoviendose());
    // The cabin never follows a push: the step is refused and the cabin blocked.
    motor.InicioTick();
    EXPECT_EQ(motor.GetSubestado(), PUNTOS_BLOQUEADO);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
    EXPECT_FALSE(motor.IsMoviendose());
    EXPECT_EQ(yo.GetPosicion().z, 0.0f);
    // A trip is taken again from there.
    motor.IrAPuntoDeRuta(1);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
    Viaja();
    EXPECT_EQ(yo.GetPosicion().z, 150.0f);
}

TEST_F(MotorPuntosTest, TheSaveLoadsBackAndRefusesBadCounts)
{
    ASSERT_EQ(Configura(Definicion({Punto(kFuera, "EXTERIOR", ".ABI CABINA"), Punto(kDentroAbajo, "INTERIOR"),
                                    Punto(kDentroArriba, "INTERIOR")})),
              0);
    motor.IrAPuntoDeRuta(2);
    motor.InicioTick();
    motor.InicioTick();
    auto rutina = [](MotorPuntos& m) { return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }; };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(motor));
    MotorPuntos copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetNumPuntosRuta(), 3);
    EXPECT_EQ(copia.GetPosicionRuta(), motor.GetPosicionRuta());
    EXPECT_EQ(copia.GetSubestado(), PUNTOS_VIAJANDO);
    EXPECT_EQ(copia.GetIndiceObjetivo(), 2);
    EXPECT_EQ(copia.GetEscenarioInicial(), exterior);
    EXPECT_STREQ(copia.GetPunto(0)->juegoAnimaciones, "CABINA");
    EXPECT_EQ(copia.GetPunto(1)->escenario, interior);

    // Each stop takes 79 bytes after the count; the name sits 38 bytes into a stop.
    const size_t cuenta = bytes.size() - 3 * 79 - 4;
    const size_t nombre = bytes.size() - 79 + 38;
    struct Caso {
        const char* que;
        size_t donde;
        std::vector<uint8_t> valor;
    };
    for (const Caso& c :
         {Caso{"negative count", cuenta, {0xFF, 0xFF, 0xFF, 0xFF}},
          Caso{"count beyond the bytes", cuenta, {4, 0, 0, 0}}, Caso{"huge count", cuenta, {0xFF, 0xFF, 0xFF, 0x7F}},
          Caso{"name without a zero", nombre, std::vector<uint8_t>(32, 'A')},
          Caso{"name leaving the data", nombre, {'.', '.', '\\', 'X', 0}}}) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> malo = bytes;
        std::copy(c.valor.begin(), c.valor.end(), malo.begin() + std::ptrdiff_t(c.donde));
        MotorPuntos m;
        EXPECT_NE(CargaDeMemoria(rutina(m), malo), 0);
        EXPECT_FALSE(m.IsConfigurado());
        EXPECT_EQ(m.GetNumPuntosRuta(), 0);
    }
    // A cut save fails the same way.
    std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - 10);
    MotorPuntos m;
    EXPECT_NE(CargaDeMemoria(rutina(m), cortado), 0);
    EXPECT_EQ(m.GetNumPuntosRuta(), 0);
}

}  // namespace
