// End to end over the demo river, with the game's own motor and the orders through the mission's
// dispatcher: the commando wades into the ford and on into the deep river east of it, diving in
// head first off the sandbar with a splash, and swims; he dives into the scenario under the river,
// swims under water toward the far bank, comes up by it and climbs out onto the grass beyond. Per
// tick: position, scenario, physical state and the splashes running; the run equals a stored
// reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

int32_t CuentaEfectos(Mundo& m)
{
    CListaPropia<EfectoAnimado>& lista = m.Efectos().GetEfectosAnimados();
    int32_t n = 0;
    for (NodoAnillo* x = lista.GetPrimero(); x != lista.GetCabeza(); x = x->siguiente) ++n;
    return n;
}

class RioDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        exterior = comando->GetEscenario();
        // The effects' images, as the game's start-up loads them: the splashes are drawn from them.
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        fxAntes = g_LibreriaFX;
        g_LibreriaFX = &fx;
    }
    void TearDown() override { g_LibreriaFX = fxAntes; }
    // The floor of the commando's scenario at (x, y).
    PoligonoMapa* Suelo(float x, float y) { return comando->GetPoligono()->geometria->GetPoligonoEnPunto(x, y); }
    void Ordena(int32_t tipo, float x = 0.0f, float y = 0.0f)
    {
        Orden orden;
        ASSERT_TRUE(orden.SetTipo(tipo));
        if (ParametrosPunto* punto = orden.Get<ParametrosPunto>()) {
            PoligonoMapa* suelo = Suelo(x, y);
            ASSERT_NE(suelo, nullptr) << x << " " << y;
            punto->pos = {x, y, suelo->GetAlturaEn(x, y), suelo};
        }
        escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    }
    // `n` ticks, a line each.
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i, ++tick) {
            escena.Tick();
            const Vector3D& p = comando->GetPosicion();
            if (comando->GetEstadoFisico() == FST_NADANDO && terrenoAlNadar < 0)
                terrenoAlNadar = comando->GetPoligono()->tipoTerreno;
            if (CuentaEfectos(escena.GetMundo()) > 0) salpicado = true;
            char linea[160];
            std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f scene %d fst %d splashes %d\n", tick, p.x, p.y, p.z,
                          comando->GetEscenario(), comando->GetEstadoFisico(), CuentaEfectos(escena.GetMundo()));
            recorrido << linea;
        }
    }

    escena_demo::EscenaDemo escena;
    GELibreriaFX fx;
    GELibreriaFX* fxAntes = nullptr;
    Bicho* comando = nullptr;
    int32_t exterior = -1;
    int32_t tick = 0;
    int32_t terrenoAlNadar = -1;  // the floor where he first swam
    bool salpicado = false;  // a splash has run
    std::ostringstream recorrido;
};

TEST_F(RioDemo, TheCommandoWadesSwimsDivesAcrossAndClimbsOutOnTheFarBank)
{
    // On the grass north of the ford, facing south.
    PoligonoMapa* hierba = Suelo(625.0f, 1200.0f);
    ASSERT_NE(hierba, nullptr);
    comando->SetPosicion({625.0f, 1200.0f, hierba->GetAlturaEn(625.0f, 1200.0f)}, hierba, comando->GetAngulo());
    // The mission keeps the ford's sandbar closed until its events open it: opened here.
    PoligonoMapa* vado = Suelo(625.0f, 1300.0f);
    ASSERT_NE(vado, nullptr);
    escena.GetMundo().Gestores().GetCambiosSectores()->PonFlagsSector(vado, POLIGONO_TRANSITABLE);
    Ticks(2);
    // Into the ford: shallow water he wades through on his feet.
    Ordena(V_VETE_A_PUNTO, 625.0f, 1300.0f);
    Ticks(120);
    ASSERT_EQ(vado->tipoTerreno, TERRENO_ORILLA);
    EXPECT_EQ(comando->GetPoligono()->tipoTerreno, TERRENO_ORILLA) << recorrido.str();
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO) << recorrido.str();
    EXPECT_EQ(terrenoAlNadar, -1);
    EXPECT_FALSE(salpicado) << "wading makes no splash";
    // Walked on into the deep river east of the ford: off the sandbar head first into the water,
    // with a splash, where he swims (short of the inflatable boat moored at 775, 1351, whose hull
    // would push him aside).
    Ordena(V_VETE_A_PUNTO, 760.0f, 1325.0f);
    Ticks(200);
    ASSERT_EQ(comando->GetEstadoFisico(), FST_NADANDO) << recorrido.str();
    EXPECT_EQ(comando->GetPoligono()->tipoTerreno, TERRENO_AGUA);
    EXPECT_EQ(terrenoAlNadar, TERRENO_ORILLA) << "he took to the water from the ford\n" << recorrido.str();
    EXPECT_TRUE(salpicado);
    EXPECT_NEAR(comando->GetPosicion().x, 760.0f, 0.01f);
    EXPECT_NEAR(comando->GetPosicion().y, 1325.0f, 0.01f);
    // Down into the scenario under the river.
    Ordena(V_SUMERGETE);
    int32_t abajo = -1;
    for (int32_t i = 0; i < 100 && abajo < 0; ++i) {
        Ticks(1);
        if (comando->GetEscenario() != exterior) abajo = tick;
    }
    ASSERT_GE(abajo, 0) << "he went down under the river\n" << recorrido.str();
    Ticks(40);
    EXPECT_EQ(comando->GetEscenario(), GetNumEscenarioMundo("FONDO_RIO"));
    EXPECT_EQ(comando->GetEstadoFisico(), FST_BUCEANDO);
    // Under water toward the far bank, then up.
    Ordena(V_BUCEA_A_PUNTO, 790.0f, 1405.0f);
    Ticks(200);
    Ordena(V_EMERGE);
    int32_t arriba = -1;
    for (int32_t i = 0; i < 160 && arriba < 0; ++i) {
        Ticks(1);
        if (comando->GetEscenario() == exterior) arriba = tick;
    }
    ASSERT_GE(arriba, 0) << "he came up into the exterior\n" << recorrido.str();
    Ticks(20);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_NADANDO);
    // Out onto the grass south of the river: the deep water gives onto no bank he may climb, so
    // he swims west along it to the ford and walks up the bank beyond the sandbar.
    Ordena(V_SAL_DEL_AGUA_EN_PUNTO, 790.0f, 1480.0f);
    Ticks(200);
    // Out of the water he goes on crouched, as he came out.
    EXPECT_EQ(comando->GetEstadoFisico(), FST_AGACHADO) << recorrido.str();
    EXPECT_EQ(comando->GetPoligono()->tipoTerreno, TERRENO_TIERRA);
    EXPECT_NEAR(comando->GetPosicion().x, 790.0f, 0.01f);
    EXPECT_NEAR(comando->GetPosicion().y, 1480.0f, 0.01f);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "rio_demo.txt"));
}

// Walking off the ford into the deep river east of it: he dives in head first off the sandbar,
// splashes, and swims on to the point.
TEST_F(RioDemo, FromTheFordHeDivesIntoTheDeepRiverAndSwimsOn)
{
    PoligonoMapa* vado = Suelo(625.0f, 1322.0f);
    ASSERT_NE(vado, nullptr);
    ASSERT_EQ(vado->tipoTerreno, TERRENO_ORILLA);
    escena.GetMundo().Gestores().GetCambiosSectores()->PonFlagsSector(vado, POLIGONO_TRANSITABLE);
    comando->SetPosicion({625.0f, 1322.0f, vado->GetAlturaEn(625.0f, 1322.0f)}, vado, comando->GetAngulo());
    MotorPeaton* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    ASSERT_NE(motor, nullptr);
    Ticks(2);
    ASSERT_EQ(comando->GetEstadoFisico(), FST_ANDANDO);
    Ordena(V_VETE_A_PUNTO, 740.0f, 1360.0f);
    bool deCabeza = false;
    for (int32_t i = 0; i < 100; ++i) {
        Ticks(1);
        deCabeza = deCabeza || motor->GetEstadoPeaton() == EP_AGUA_ZAMBULLIDA_2;
    }
    EXPECT_TRUE(deCabeza) << recorrido.str();
    EXPECT_TRUE(salpicado);
    EXPECT_EQ(terrenoAlNadar, TERRENO_ORILLA);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_NADANDO) << recorrido.str();
    EXPECT_EQ(comando->GetPoligono()->tipoTerreno, TERRENO_AGUA);
    EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_NEAR(comando->GetPosicion().x, 740.0f, 0.01f);
    EXPECT_NEAR(comando->GetPosicion().y, 1360.0f, 0.01f);
}

}  // namespace
