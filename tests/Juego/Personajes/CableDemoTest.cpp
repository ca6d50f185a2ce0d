// End to end on the demo pole and its cables, with the game's own motor and the orders through the
// mission's dispatcher. One run: the commando walks to the pole north of the building, climbs it,
// goes over its top onto the elastic cable, rides it hand over hand to the upper window at its far
// end and climbs in onto the upper floor. Another: from the top of the pole he rides the other way,
// onto the cable linked at the pole that runs over the river, lets go over the deep water and dives.
// Per tick: position, physical state, motor state and the cable hung on; each run equals a stored
// reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "Juego/Mapa/Cable.h"
#include "Juego/Motores/Peaton/LineaPlomada.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUTreparCable.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

class CableDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        comando = m.BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        ASSERT_NE(motor, nullptr);
        poste = m.BuscaBicho("PosteCable");
        ventana = m.BuscaBicho("VentanaCable");
        ASSERT_NE(poste, nullptr);
        ASSERT_NE(ventana, nullptr);
        cableVentana = m.BuscaCable("CableVentana");
        cableRio = m.BuscaCable("CableRio");
        ASSERT_NE(cableVentana, nullptr);
        ASSERT_NE(cableRio, nullptr);
        // He starts on the grass south of the pole, between it and the building.
        PoligonoMapa* hierba = comando->GetPoligono()->geometria->GetPoligonoEnPunto(1880.0f, 1560.0f);
        ASSERT_NE(hierba, nullptr);
        comando->SetPosicion({1880.0f, 1560.0f, hierba->GetAlturaEn(1880.0f, 1560.0f)}, hierba, comando->GetAngulo());
        // Bound to his player behaviour, he may go over a pole's top onto its cable.
        ASSERT_TRUE(comando->IsEstado(PALABRA_CONTROL, CONTROL_ENGANCHADO));
    }

    void Envia(int32_t tipo, Bicho* objeto)
    {
        Orden orden;
        orden.SetTipo(tipo);
        if (objeto != nullptr) orden.Get<ParametrosBicho>()->bicho = objeto;
        escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    }

    void Tick()
    {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        const Cable* c = motor->GetCable();
        char linea[200];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f fst %d state %d cable %s\n", t, p.x, p.y, p.z,
                      comando->GetEstadoFisico(), motor->GetEstadoPeaton(),
                      c != nullptr && comando->GetEstadoFisico() == FST_PASANDO_CABLE ? c->GetToken() : "-");
        recorrido << linea;
        ++t;
    }

    // Ticks until `hecho` holds or `maximo` ticks have gone by; whether it held.
    template <typename F>
    bool Hasta(int32_t maximo, F hecho)
    {
        for (const int32_t fin = t + maximo; t < fin;) {
            Tick();
            if (hecho()) return true;
        }
        return false;
    }

    // Sends him up the pole and over its top onto the cable, resting there.
    void SubeAlCable()
    {
        Envia(V_USA_POSTE_CON_CABLE, poste);
        ASSERT_TRUE(Hasta(200, [this] {
            return comando->GetEstadoFisico() == FST_PASANDO_CABLE && motor->GetEstadoMovimiento() == MOV_TERMINADO;
        })) << recorrido.str();
        EXPECT_EQ(motor->GetCable(), cableVentana);
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    MotorPeaton* motor = nullptr;
    Bicho* poste = nullptr;
    Bicho* ventana = nullptr;
    Cable* cableVentana = nullptr;
    Cable* cableRio = nullptr;
    std::ostringstream recorrido;
    int32_t t = 0;
};

TEST_F(CableDemo, TheCommandoClimbsThePoleRidesTheCableToTheWindowAndClimbsIn)
{
    SubeAlCable();
    const float zJuntoAlPoste = comando->GetPosicion().z;
    Envia(V_CUELATE_POR_TRANSFER_DESDE_CABLE, ventana);
    float zMasBajo = zJuntoAlPoste;
    ASSERT_TRUE(Hasta(300, [&] {
        if (comando->GetEstadoFisico() == FST_PASANDO_CABLE) zMasBajo = std::min(zMasBajo, comando->GetPosicion().z);
        return comando->GetEstadoFisico() == FST_ANDANDO;
    })) << recorrido.str();
    // The elastic cable sank under him on the way.
    EXPECT_LT(zMasBajo, zJuntoAlPoste - 20.0f) << recorrido.str();
    Hasta(20, [] { return false; });
    // In through the window onto the upper floor.
    EXPECT_NEAR(comando->GetPosicion().x, 1880.0f, 0.5f);
    EXPECT_NEAR(comando->GetPosicion().y, 1680.0f, 0.5f);
    EXPECT_NEAR(comando->GetPosicion().z, 100.0f, 0.5f);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_ANDANDO);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "cable_ventana.txt"));
}

TEST_F(CableDemo, TheCommandoRidesOntoTheLinkedCableLetsGoOverTheRiverAndDives)
{
    SubeAlCable();
    Envia(V_GOTO_INICIO_CABLE, nullptr);
    bool enElOtro = false;
    ASSERT_TRUE(Hasta(400, [&] {
        enElOtro = enElOtro || motor->GetCable() == cableRio;
        return comando->GetPosicion().y < 940.0f;
    })) << recorrido.str();
    EXPECT_TRUE(enElOtro) << "past the pole he went on along the cable linked there\n" << recorrido.str();
    // Over the deep water: the first order stops him, the second lets go.
    Envia(V_DEJA_CABLE, nullptr);
    Hasta(5, [] { return false; });
    Envia(V_DEJA_CABLE, nullptr);
    bool cayendo = false;
    ASSERT_TRUE(Hasta(200, [&] {
        cayendo = cayendo || comando->GetEstadoFisico() == FST_CAYENDO;
        return comando->GetEstadoFisico() == FST_NADANDO;
    })) << recorrido.str();
    EXPECT_TRUE(cayendo) << recorrido.str();
    EXPECT_NEAR(comando->GetPosicion().z, -45.0f, 0.5f);
    EXPECT_TRUE(cableRio->GetBichos().empty());
    Hasta(30, [] { return false; });
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "cable_rio.txt"));
}

// Hanging on the cable the commando has his plumb line, with its ground marker, on the floor below
// him; a line of no height in the same world is the marker alone.
TEST_F(CableDemo, ThePlumbLineAndItsMarkerInTheDemoWorld)
{
    SubeAlCable();
    const LineaPlomada* colgado = motor->GetLineaPlomada();
    ASSERT_NE(colgado, nullptr);
    EXPECT_NE(colgado->GetMarca(), nullptr);
    EXPECT_GT(colgado->GetAltura(), 90.0f);
    LineaPlomada sinAltura;
    ASSERT_EQ(sinAltura.Configura({1880.0f, 1560.0f, 0.0f}, comando->GetEscenario(), 0.0f), 0);
    EXPECT_NE(sinAltura.GetMarca(), nullptr);
    EXPECT_EQ(LineaPlomada::FilasVisibles(sinAltura.GetAltura()), 0);
    sinAltura.Libera();
}

// A saved game keeps the cables linked: the loaded world's cables find each other, the window and
// the pole again (and not through the world the load replaced).
TEST_F(CableDemo, ALoadedGameFindsTheLinksOfItsCablesAgain)
{
    constexpr const char* PARTIDA = "OUTPUT\\CABLE_DEMO.SAV";
    ASSERT_EQ(escena.GetMision().GrabaPartida(PARTIDA), 0);
    ASSERT_EQ(escena.GetMision().CargaPartida(PARTIDA), 0);
    Mundo& m = escena.GetMundo();
    Cable* haciaVentana = m.BuscaCable("CableVentana");
    Cable* sobreRio = m.BuscaCable("CableRio");
    ASSERT_NE(haciaVentana, nullptr);
    ASSERT_NE(sobreRio, nullptr);
    EXPECT_EQ(haciaVentana->cableInicio, sobreRio);
    EXPECT_EQ(sobreRio->cableInicio, haciaVentana);
    EXPECT_EQ(haciaVentana->ventanaFinal, m.BuscaBicho("VentanaCable"));
    EXPECT_EQ(haciaVentana->posteInicio, m.BuscaBicho("PosteCable"));
    EXPECT_EQ(sobreRio->posteInicio, m.BuscaBicho("PosteCable"));
    EXPECT_EQ(haciaVentana->inicioUnidoPorPrimero, 1);
}

}  // namespace
