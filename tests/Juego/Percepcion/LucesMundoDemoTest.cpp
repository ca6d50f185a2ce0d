// The world's lights in the running demo mission: a light made through the world lights the
// commando standing in its footprint at night (his mark and the light's list, emptied again at
// the start of every tick), the world answers whether a point is lit through it, and a saved
// world brings its lights back.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/Luces.h"
#include "comun/EscenaDemoCompartida.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t MODO_NOCHE = 1;

class LucesMundoDemo : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        comando = M().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        escenario = M().Gestores().GetEscenarios()->GetEscenario(comando->GetEscenario());
        ASSERT_NE(escenario, nullptr);
        modoEscenario = escenario->modoLuz;
        modoMundo = M().Alumbrado().GetModoLuz();
        // The commando's scenario taken for a night one, the mission for a night mission.
        escenario->modoLuz = Escenario::LUZ_NOCHE;
        M().Alumbrado().SetModoLuz(MODO_NOCHE);
    }
    void TearDown() override
    {
        if (luz) M().QuitaLuz(luz);
        escenario->modoLuz = modoEscenario;
        M().Alumbrado().SetModoLuz(modoMundo);
        comando->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO);
    }
    Mundo& M() { return s_escena->GetMundo(); }
    // A lamp 300 units above the point, aimed straight down at it, radius 100.
    void Apunta(const Vector3D& p) { luz->SetPosicion(comando->GetEscenario(), {p.x, p.y, p.z + 300}, p, 100.0f); }

    Bicho* comando = nullptr;
    Escenario* escenario = nullptr;
    int32_t modoEscenario = 0, modoMundo = 0;
    Luz* luz = nullptr;
};

TEST_F(LucesMundoDemo, ALightMadeThroughTheWorldLightsWhatStandsInItsFootprint)
{
    luz = M().CreaLuz("FOCO_PRUEBA", false);
    ASSERT_NE(luz, nullptr);
    EXPECT_EQ(M().BuscaLuz("foco_prueba"), luz);
    const Vector3D p = comando->GetPosicion();
    Apunta(p);
    luz->Enciende(true);
    EXPECT_TRUE(M().IsPuntoIluminado(p, comando->GetEscenario()));
    EXPECT_FALSE(M().IsPuntoIluminado({p.x + 150, p.y, p.z}, comando->GetEscenario()));

    s_escena->Tick();
    EXPECT_TRUE(comando->IsEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO)) << "lit this tick";
    EXPECT_TRUE(luz->IsBichoIluminado(comando));

    Apunta({p.x + 400, p.y, p.z});
    s_escena->Tick();
    EXPECT_FALSE(comando->IsEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO)) << "out of the light";
    EXPECT_FALSE(luz->IsBichoIluminado(comando)) << "the list holds only the current tick";

    Apunta(comando->GetPosicion());
    luz->Enciende(false);
    s_escena->Tick();
    EXPECT_FALSE(comando->IsEstado(PALABRA_ENTIDAD, ENTIDAD_ILUMINADO)) << "a light switched off";
}

TEST_F(LucesMundoDemo, TheWorldSavesItsLightsAndLoadsThemBack)
{
    luz = M().CreaLuz("FOCO_GUARDADO", false);
    ASSERT_NE(luz, nullptr);
    Apunta(comando->GetPosicion());
    luz->Enciende(true);
    FlujoEscrituraMemoria escritura(1024, 1024);
    ASSERT_TRUE(M().GrabaCargaLuces(GRABA, &escritura));
    uint32_t largo = 0;
    const uint8_t* datos = escritura.GetDatos(largo);
    const std::vector<uint8_t> bloque(datos, datos + largo);
    M().QuitaLuz(luz);
    luz = nullptr;
    EXPECT_EQ(M().BuscaLuz("FOCO_GUARDADO"), nullptr);

    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), largo);
    ASSERT_TRUE(M().GrabaCargaLuces(CARGA, &lectura));
    luz = M().BuscaLuz("FOCO_GUARDADO");
    ASSERT_NE(luz, nullptr);
    EXPECT_TRUE(luz->IsEncendida());
    EXPECT_TRUE(M().IsPuntoIluminado(comando->GetPosicion(), comando->GetEscenario()));

    // A count the bytes cannot hold is refused before anything is made.
    std::vector<uint8_t> malo = bloque;
    malo[0] = 0x7F;
    FlujoLecturaMemoria mala;
    mala.SetDatos(malo.data(), uint32_t(malo.size()));
    EXPECT_FALSE(M().GrabaCargaLuces(CARGA, &mala));
    EXPECT_EQ(M().Alumbrado().GetLuces().GetCuenta(), 1) << "the lights there were are kept";
}

}  // namespace
