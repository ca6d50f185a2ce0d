// A sector door in the doorway between the two ground-floor rooms of the demo building (the
// exterior's copy, the doorway in the partition at x 1850 to 1856, y 1715 to 1745): the door
// publishes behaviour kind 52, its record's leading byte and its two access points, 40 units either
// side of the sill's middle (1853, 1730). The commando, in the west room, passes it with his
// motor's `CruzaPuerta`: he faces the middle of the access points (turning first when he is more
// than one degree off), waits a tick and is done; a door whose leading byte is not 0 is refused at
// once, as is one that publishes no record.
//
// The sector door's behaviour, which fills that record from the door's keys and the mission's door
// table, is not built: the test publishes the record as that behaviour would.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

constexpr int32_t TIPO_PUERTA_SECTOR = 52;
constexpr uint32_t GRADO = 11930464;
constexpr float SALA_X = 1820.0f;
constexpr float PUERTA_X = 1853.0f;
constexpr float PUERTA_Y = 1730.0f;

// The player characters' answers, and the sector door's record and access points.
class InteraccionConPuerta : public InteraccionPersonajes {
public:
    const DatosPuertaSector* GetDatosPuertaSector(const Bicho* b) override
    {
        return b == puerta && publica ? &datos : nullptr;
    }
    bool GetAccesosPuertaSector(const Bicho* b, Vector3D& delante, Vector3D& detras) override
    {
        if (b != puerta || !publica) return false;
        delante = Vector3D{PUERTA_X + 40.0f, PUERTA_Y, 0.0f};
        detras = Vector3D{PUERTA_X - 40.0f, PUERTA_Y, 0.0f};
        return true;
    }
    const Bicho* puerta = nullptr;
    bool publica = true;
    DatosPuertaSector datos;
};

// Installs the answers for the test's length and puts back the ones it found.
struct Instala {
    explicit Instala(ServiciosInteraccion& s) : antes(&GetServiciosInteraccion()) { PonServiciosInteraccion(&s); }
    ~Instala() { PonServiciosInteraccion(antes); }
    ServiciosInteraccion* antes;
};

struct Caso {
    const char* nombre;
    uint32_t rumbo;  // the commando's heading before the request
    uint8_t bloqueada;  // the record's leading byte
    bool publica;  // the door publishes its record
    int32_t palabra;  // the motor's word when the request is over
};

TEST(MundoPuertaSector, TheCommandoPassesASectorDoorOnlyWhenItsLeadingByteIsZero)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
    InicializaRegistrosClases();
    Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    auto* motor = comando != nullptr ? dynamic_cast<MotorPeaton*>(comando->GetMotor()) : nullptr;
    ASSERT_NE(motor, nullptr);
    GeometriaEscenario* exterior = comando->GetPoligono()->geometria;
    PoligonoMapa* sala = exterior->GetPoligonoBajoPunto(SALA_X, PUERTA_Y, 15.0f);
    PoligonoMapa* umbral = exterior->GetPoligonoBajoPunto(PUERTA_X, PUERTA_Y, 15.0f);
    ASSERT_NE(sala, nullptr);
    ASSERT_NE(umbral, nullptr);

    Bicho puerta;
    puerta.SetNombre("PuertaSala");
    puerta.PonTipoCompor(TIPO_PUERTA_SECTOR);
    puerta.SetPoligono(umbral);
    puerta.PonPosicion({PUERTA_X, PUERTA_Y, 0.0f});
    InteraccionConPuerta interaccion;
    interaccion.puerta = &puerta;
    const Instala instala(interaccion);

    const Caso casos[] = {
        {"facing the door", 0, 0, true, MOV_TERMINADO},
        {"one degree off", GRADO, 0, true, MOV_TERMINADO},
        {"turned away first turns", 90 * GRADO, 0, true, MOV_TERMINADO},
        {"a leading byte of 1", 0, 1, true, MOV_BLOQUEADO},
        {"a leading byte of 2", 90 * GRADO, 2, true, MOV_BLOQUEADO},
        {"no record published", 0, 0, false, MOV_BLOQUEADO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(comando->Desplaza({SALA_X, PUERTA_Y, 0.0f}, c.rumbo, comando->GetEscenario(), sala, 1));
        interaccion.datos.bloqueada = c.bloqueada;
        interaccion.publica = c.publica;
        motor->CruzaPuerta(&puerta);
        int32_t ticks = 0;
        for (; ticks < 40 && motor->GetEstadoMotor() == MOV_EN_CURSO; ++ticks) escena.Tick();
        EXPECT_EQ(motor->GetEstadoMotor(), c.palabra) << "after " << ticks << " ticks";
        // A sector door only turns the character: he stays in the room.
        EXPECT_EQ(comando->GetPoligono(), sala);
        EXPECT_EQ(comando->GetPosicion().x, SALA_X);
        if (c.palabra == MOV_TERMINADO) {
            EXPECT_EQ(motor->GetPuertaEnUso(), nullptr);
            EXPECT_LE(DiferenciaAngulos(comando->GetAngulo(), 0), GRADO) << "he faces the doorway's middle";
            EXPECT_EQ(motor->GetActividad(), ACT_LIBRE);
        } else {
            EXPECT_EQ(comando->GetAngulo(), c.rumbo) << "a refused door does not turn him";
        }
    }
}

}  // namespace
