// End to end on the demo's north bank, with the game's own motors and the orders through the
// mission's dispatcher: a guard is killed through his health, the commando walks to the body,
// takes it up, carries it to the river and throws it in, where it lies dead in the water out of
// sight. Per tick: the commando's position and physical state, the body's position, whether it is
// carried and shown; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AULlevarMuerto.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/SoldadoApartado.h"

namespace {

class LlevarMuertoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        // The soldiers keep out of their rounds and posts: only the commando and the body move.
        ASSERT_GT(ApartaSoldados(escena.GetMundo()), 0);
        comando = escena.GetMundo().BuscaBicho("Comando");
        guardia = escena.GetMundo().BuscaBicho("Guardia1");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(guardia, nullptr);
        auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        ASSERT_NE(compor, nullptr);
        accion = dynamic_cast<AULlevarMuerto*>(compor->BuscaAccion(AULlevarMuerto::ID));
        ASSERT_NE(accion, nullptr) << "the commando's data give him the body-carrying action";
        ASSERT_NE(comando->GetOcupantes(), nullptr) << "and a towed list";
    }
    PoligonoMapa* Suelo(float x, float y) { return comando->GetPoligono()->geometria->GetPoligonoEnPunto(x, y); }
    void Ordena(Orden orden) { escena.GetMision().GetDespachador()->EnviaOrden(comando, orden); }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i, ++tick) {
            escena.Tick();
            const Vector3D& p = comando->GetPosicion();
            const Vector3D& c = guardia->GetPosicion();
            char linea[200];
            std::snprintf(linea, sizeof linea,
                          "%d %.2f %.2f %.2f fst %d body %.2f %.2f %.2f fst %d carried %d shown %d\n", tick, p.x, p.y,
                          p.z, comando->GetEstadoFisico(), c.x, c.y, c.z, guardia->GetEstadoFisico(),
                          comando->GetOcupantes()->Contiene(guardia) ? 1 : 0, guardia->GetVisible());
            recorrido << linea;
        }
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    Bicho* guardia = nullptr;
    AULlevarMuerto* accion = nullptr;
    int32_t tick = 0;
    std::ostringstream recorrido;
};

TEST_F(LlevarMuertoDemo, TheCommandoCarriesADeadGuardToTheRiverAndThrowsHimIn)
{
    // The guard, on the grass between the commando and the river, is shot dead.
    PoligonoMapa* hierba = Suelo(1440.0f, 930.0f);
    ASSERT_NE(hierba, nullptr);
    guardia->SetPosicion({1440.0f, 930.0f, hierba->GetAlturaEn(1440.0f, 930.0f)}, hierba, guardia->GetAngulo());
    GestorMuerte salud;
    salud.Inicializa(nullptr, 1);
    salud.SetDueno(guardia);
    DescImpacto disparo;
    disparo.Inicializa(0);
    disparo.clase = 2;
    ImpactoBicho impacto;
    impacto.descriptor = &disparo;
    salud.RecibeImpacto(impacto);
    // He lies dead once his fall has played (his logical posture gives him a death animation).
    for (int32_t i = 0; i < 5 || (i < 200 && salud.estado == SALUD_MURIENDO); ++i) salud.Actualiza();
    Ticks(5);
    ASSERT_EQ(salud.estado, SALUD_MUERTO);

    Orden coge;
    coge.SetTipo(V_COGE_CADAVER);
    coge.Get<ParametrosBicho>()->bicho = guardia;
    Ordena(coge);
    for (int32_t i = 0; i < 200 && !comando->GetOcupantes()->Contiene(guardia); ++i) Ticks(1);
    ASSERT_TRUE(comando->GetOcupantes()->Contiene(guardia)) << recorrido.str();
    EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_CARGANDO);
    Ticks(20);

    // Into the deep water below the north bank.
    PoligonoMapa* rio = Suelo(1460.0f, 1060.0f);
    ASSERT_NE(rio, nullptr);
    ASSERT_EQ(rio->tipoTerreno, TERRENO_AGUA);
    Orden tira;
    tira.SetTipo(V_TIRA_MUERTO_A_POS);
    tira.Get<ParametrosPunto>()->pos = {1460.0f, 1060.0f, rio->GetAlturaEn(1460.0f, 1060.0f), rio};
    Ordena(tira);
    for (int32_t i = 0; i < 300 && comando->GetOcupantes()->Contiene(guardia); ++i) Ticks(1);
    Ticks(20);
    EXPECT_FALSE(comando->GetOcupantes()->Contiene(guardia)) << recorrido.str();
    EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_QUIETO);
    EXPECT_EQ(guardia->GetPoligono(), rio) << "the body lies in the river";
    EXPECT_EQ(guardia->GetVisible(), 0);
    EXPECT_EQ(salud.estado, SALUD_MUERTO);
    EXPECT_NE(comando->GetPoligono()->tipoTerreno, TERRENO_AGUA) << "he threw it from the bank";
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "llevar_muerto_demo.txt"));
}

}  // namespace
