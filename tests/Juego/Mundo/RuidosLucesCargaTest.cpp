// The world section's noise and ambient-light steps and the tick's noise and light steps, as
// installed for the game, on a load of the demo exterior.
#include <gtest/gtest.h>

#include <optional>

#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/LectoresRuidosLuces.h"
#include "MundoCargaPrueba.h"
#include "comun/JuegoInstalado.h"
#include "data/ParGlobal.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using namespace prueba_mundo;

class RuidosLucesCarga : public EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        juego.emplace();
        parametros.LeeDe(*datos.Raiz());
        antes = g_ParGlobal;
        g_ParGlobal = &parametros;
    }
    void TearDown() override
    {
        g_ParGlobal = antes;
        GestorRuidos::SetRadio(CodigoCuatro("ALAR"), 800.0f);
        GestorRuidos::SetRadio(CodigoCuatro("TANK"), 1600.0f);
        juego.reset();
        EntornoMundo::TearDown();
    }
    prueba_escenarios::Datos datos{"[ .SONIDOS_LOGICOS [ .INFO_RADIO ( ( ALAR 1000 ) ( XYZW 5 ) ( TANK 1700 ) ) ] ]"};
    ParGlobal parametros;
    ParGlobal* antes = nullptr;
    std::optional<prueba::JuegoInstalado> juego;
};

TEST_F(RuidosLucesCarga, TheLoadMakesTheNoiseManagerAndReadsTheAmbientLight)
{
    ASSERT_EQ(CargaTexto(MisionExterior(".DATOS_LUZAMBIENTE [ .NOCTURNA 1 .COLORIZE ( 1 2 ) ]")), 0);
    ASSERT_TRUE(mundo->Gestores().GetGestorRuidos());
    EXPECT_EQ(mundo->Gestores().GetGestorRuidos()->inicializado, 1);
    EXPECT_EQ(mundo->Alumbrado().GetModoLuz(), 1);
    EXPECT_EQ(GestorRuidos::GetRadio(CodigoCuatro("ALAR")), 1000.0f);
    EXPECT_EQ(GestorRuidos::GetRadio(CodigoCuatro("TANK")), 1700.0f);
    // The world's scenarios repeat their noises through the world's noise manager.
    ASSERT_TRUE(mundo->Gestores().GetEscenarios());
    EXPECT_EQ(mundo->Gestores().GetEscenarios()->GetServicios().emiteResonancia, &EmiteResonanciaMundo);
    // The tick ages the noises.
    PoligonoMapa* suelo = mundo->GetGeometriaEscenario(0)->GetPoligono(0);
    ASSERT_TRUE(mundo->Gestores().GetGestorRuidos()->Emite(CodigoCuatro("DISP"), {1470, 900, 0}, suelo, nullptr));
    mundo->Actualiza();
    EXPECT_EQ(mundo->Gestores().GetGestorRuidos()->activos.GetCuenta(), 1);
    mundo->Actualiza();
    EXPECT_EQ(mundo->Gestores().GetGestorRuidos()->terminados.GetCuenta(), 1);
}

TEST_F(RuidosLucesCarga, WithoutTheSectionTheLightIsNormal)
{
    mundo->Alumbrado().SetModoLuz(3);
    ASSERT_EQ(CargaTexto(MisionExterior("")), 0);
    EXPECT_EQ(mundo->Alumbrado().GetModoLuz(), 0);
    EXPECT_FALSE(mundo->IsModoNocturno());
}

// Every light takes its step with the tick.
TEST_F(RuidosLucesCarga, TheTickStepsEveryLight)
{
    struct Cara : CaraLuces {
        Luz* Crea(const char*, bool) override { return reinterpret_cast<Luz*>(&luces[n++]); }
        void Destruye(Luz*) override {}
        bool IsInicializada(const Luz*) override { return false; }
        int32_t GetEscenario(const Luz*) override { return 0; }
        const char* GetNombre(const Luz*) override { return ""; }
        void QuitaGrafico(Luz*) override {}
        void VaciaListas(Luz*) override {}
        void Actualiza(Luz* l) override { ++*reinterpret_cast<int*>(l); }
        bool ContienePunto(Luz*, const Vector3D&) override { return false; }
        bool AlcanzaPunto(Luz*, const Vector3D&) override { return false; }
        void CalculaSombra(Luz*, const Vector3D&, uint32_t&, float&, bool) override {}
        void SetPosicion(Luz*, int32_t, const Vector3D&, const Vector3D&, float) override {}
        void SetDireccion(Luz*, const Vector3D&) override {}
        void Enciende(Luz*, bool) override {}
        bool IsEncendida(const Luz*) override { return false; }
        bool GetMira(const Luz*, Vector3D&) override { return false; }
        bool IluminaObjetivo(Luz*, const ReferenciaObjetivo&) override { return false; }
        bool IsEscuadraOculta() const override { return false; }
        int luces[2] = {};
        int n = 0;
    } cara;
    PonCaraLuces(&cara);
    ASSERT_EQ(CargaTexto(MisionExterior("")), 0);
    mundo->CreaLuz("A", false);
    mundo->CreaLuz("B", false);
    mundo->Actualiza();
    mundo->Actualiza();
    EXPECT_EQ(cara.luces[0], 2);
    EXPECT_EQ(cara.luces[1], 2);
    mundo.reset();
    InstalacionJuego::PublicaMundo(nullptr);
    PonCaraLuces(nullptr);
}

}  // namespace
