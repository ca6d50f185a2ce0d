// The demo world with its motors: with the motor rows played by a motor of the tests, the moving
// entities of the demo mission get their motors and the jeep its warning zones, and the world
// saves, loads into a fresh world and saves the same bytes again; a cut save is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/RutasVehiculosMision.h"
#include "Juego/Motores/AvisoAtropello.h"
#include "Juego/Motores/MotorPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/RegistroMotor.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/MundoDemoGuardado.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"

namespace {

using prueba_bichos::FilaSustituta;

class MundoConMotores : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        InicializaRegistrosClases();
        ASSERT_TRUE(mision.Lee());
        seccion = mision.Get();
    }
    void TearDown() override
    {
        InstalacionJuego::PublicaMundo(&escena.GetMundo());
        mision.Libera();
    }
    // Loads the bytes into a fresh world; 0 with that world's own save, or 1.
    int32_t CargaEnFresco(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& otraVez)
    {
        Mundo m;
        // The pools made anew, as a saved game's load makes them before its world.
        EXPECT_EQ(CreaPoolsNavegacionMision(), 0);
        EXPECT_EQ(InstalacionJuego::Instancia().PreparaMundo(m), 0);
        InstalacionJuego::PublicaMundo(&m);
        FlujoLecturaMemoria f;
        f.SetDatos(bytes.data(), uint32_t(bytes.size()));
        const int32_t r = !m.LlamaConNodo(seccion, 0, &f);
        if (r == 0) {
            EXPECT_EQ(f.GetRestantes(), 0u);
            Bicho* jeep = m.BuscaBicho("Jeep");
            EXPECT_TRUE(jeep != nullptr && jeep->GetMotor() != nullptr &&
                        jeep->GetMotor()->GetAvisoAtropello() != nullptr);
            otraVez = GrabaMundo(m);
        } else {
            EXPECT_EQ(m.IsCargado(), 0);
        }
        m.Libera();
        InstalacionJuego::PublicaMundo(&escena.GetMundo());
        return r;
    }

    // Every motor row the demo names is played by the tests' motor while the world is read.
    FilaSustituta<Motor> peaton{RegistroMotor::BuscaEntrada("MotorPeaton"), Entrada<MotorPrueba, Motor>("")};
    FilaSustituta<Motor> animal{RegistroMotor::BuscaEntrada("MotorAnimal"), Entrada<MotorPrueba, Motor>("")};
    FilaSustituta<Motor> ruedas{RegistroMotor::BuscaEntrada("MotorRuedas"), Entrada<MotorPrueba, Motor>("")};
    escena_demo::EscenaDemo escena;
    SeccionMundoDemo mision;
    const NodoDatos* seccion = nullptr;
};

TEST_F(MundoConMotores, TheMovingEntitiesHaveMotorsAndTheJeepItsZones)
{
    Mundo& m = escena.GetMundo();
    for (const char* n : {"Comando", "Guardia1", "Guardia2", "Guardia3", "Perro", "Jeep"}) {
        Bicho* b = m.BuscaBicho(n);
        ASSERT_NE(b, nullptr) << n;
        ASSERT_NE(b->GetMotor(), nullptr) << n;
        EXPECT_EQ(b->GetMotor()->GetBicho(), b) << n;
        EXPECT_EQ(b->GetMotor()->GetAvisoAtropello() != nullptr, std::string(n) == "Jeep") << n;
    }
    for (const char* n : {"Caja", "Pistola"}) EXPECT_EQ(m.BuscaBicho(n)->GetMotor(), nullptr) << n;
    const AvisoAtropello* zonas = m.BuscaBicho("Jeep")->GetMotor()->GetAvisoAtropello();
    EXPECT_EQ(zonas->GetZonaDelante().puntos[2], (Punto2D{160, 35}));
    EXPECT_EQ(zonas->GetAristasEscapeDetras()[1].a, 3);
}

TEST_F(MundoConMotores, TheWorldSavesLoadsAndSavesTheSameBytes)
{
    Mundo& m = escena.GetMundo();
    for (int32_t i = 0; i < 20; ++i) escena.Tick();
    const std::vector<uint8_t> bytes = GrabaMundo(m);
    std::vector<uint8_t> otraVez;
    ASSERT_EQ(CargaEnFresco(bytes, otraVez), 0);
    EXPECT_EQ(otraVez, bytes);
    std::vector<uint8_t> cortado(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    EXPECT_EQ(CargaEnFresco(cortado, otraVez), 1);
    // A motor class no row has: the load fails and leaves the world empty. (Every motor is the
    // tests' class, which the first of its rows names.)
    std::vector<uint8_t> desconocido = bytes;
    const std::string clase = "MotorPeaton";
    auto it = std::search(desconocido.begin(), desconocido.end(), clase.begin(), clase.end());
    ASSERT_NE(it, desconocido.end());
    it[5] = 'r';
    EXPECT_EQ(CargaEnFresco(desconocido, otraVez), 1);
}

}  // namespace
