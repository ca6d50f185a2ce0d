// End to end on the demo building, with the game's own motors and the orders through the
// mission's dispatcher: the commando stands on the upper floor before the window `VentanaMirador`
// with the sniper rifle he carries, draws it, puts the scope into the window and shoots a guard
// standing in the alley below; then he takes a watch post at the window with the weapon handler
// of the test, and leaves it. Per tick: his position, heading and physical state, the rifle's state
// and rounds, the view request, the hits the guard took and the handler's calls; the run equals a
// stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "../../comun/ManejadorArmaFalso.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUApostarse.h"
#include "Juego/Personajes/AUDispararRifle.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/LineaVistaEscenario.h"

namespace {

constexpr float PLANTA_ALTA = 100.0f;
constexpr int32_t EVENTO_IMPACTO = 5;
constexpr uint32_t APUNTABLE = 0x2u;

// The guard's reactions to impacts are not built yet: the test counts the hits he receives.
class ComporBlanco : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { impactos += codigo == EVENTO_IMPACTO ? 1 : 0; }
    int32_t impactos = 0;
};

class FrancotiradorDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        linea = std::make_unique<prueba::LineaVistaEscenario>();
        Mundo& m = escena.GetMundo();
        comando = m.BuscaBicho("Comando");
        guardia = m.BuscaBicho("Guardia1");
        ventana = m.BuscaBicho("VentanaMirador");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(guardia, nullptr);
        ASSERT_NE(ventana, nullptr);
        compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        ASSERT_NE(compor, nullptr);
        rifle = dynamic_cast<AUDispararRifle*>(compor->BuscaAccion(AUDispararRifle::ID));
        apostarse = dynamic_cast<AUApostarse*>(compor->BuscaAccion(AUApostarse::ID));
        ASSERT_NE(rifle, nullptr) << "the commando's data give him the sniper rifle action";
        ASSERT_NE(apostarse, nullptr) << "and the watch post";
        // A sniper rifle carried, with five rounds: its behaviour publishes the kind and the rounds.
        fusil->SetNombre("FusilFranco");
        FicheroDatosTexto definicion;
        ASSERT_EQ(definicion.LeeTexto("[ .NUMBALAS 5 ]", nullptr), 0);
        Compor* comporFusil = RegistroCompor::CreaPorNombre("ComporRifleFranco");
        ASSERT_NE(comporFusil, nullptr);
        ASSERT_EQ(comporFusil->Inicializa(definicion.GetRaiz()), 0);
        ASSERT_EQ(fusil->SetCompor(comporFusil), 0);
        ASSERT_EQ(fusil->GetTipoCompor(), OBJ_RIFLE_FRANCO);
        ASSERT_EQ(comando->GetObjetosPortados()->Anade(fusil.get()), 0);

        // The commando on the upper floor, 28 before the window, facing it (east).
        GeometriaEscenario* g = comando->GetPoligono()->geometria;
        PoligonoMapa* planta = g->GetPoligonoBajoPunto(1880.0f, 1740.0f, PLANTA_ALTA + 1.0f);
        ASSERT_NE(planta, nullptr);
        comando->SetPosicion({1880.0f, 1740.0f, planta->GetAlturaEn(1880.0f, 1740.0f)}, planta, 0);
        // The guard in the alley east of the building (the next house starts at x 1980), below the
        // window, a target shots may aim at.
        PoligonoMapa* calle = g->GetPoligonoBajoPunto(1965.0f, 1740.0f, 1.0f);
        ASSERT_NE(calle, nullptr);
        guardia->SetPosicion({1965.0f, 1740.0f, calle->GetAlturaEn(1965.0f, 1740.0f)}, calle, 0x80000000u);
        guardia->PonEstado(PALABRA_COMPOR_1, APUNTABLE);
        guardia->QuitaEstado(PALABRA_ENTIDAD, 0x21u);
        // The soldier's own behaviour does not answer impacts yet: the counter stands in for it.
        guardia->PonCompor(blanco = new ComporBlanco);
    }
    void TearDown() override
    {
        if (comando != nullptr) comando->GetObjetosPortados()->QuitaSinRestaurar(fusil.get());
    }
    void Ordena(int32_t tipo, Bicho* objeto = nullptr)
    {
        Orden orden;
        orden.SetTipo(tipo);
        if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = objeto;
        escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i, ++tick) {
            escena.Tick();
            const Vector3D& p = comando->GetPosicion();
            char linea[220];
            std::snprintf(linea, sizeof linea,
                          "%d %.2f %.2f %.2f ang %08x fst %d rifle %d rounds %d window %d view %d hits %d watch %d\n",
                          tick, p.x, p.y, p.z, comando->GetAngulo(), comando->GetEstadoFisico(), rifle->GetEstado(),
                          GetMunicionObjeto(fusil.get()), rifle->IsEnVentana() ? 1 : 0, rifle->GetPeticionVista(),
                          blanco != nullptr ? blanco->impactos : -1, apostarse->GetEstado());
            recorrido << linea;
            if (manejador != nullptr) {
                for (; llamadasVistas < manejador->llamadas.size(); ++llamadasVistas)
                    recorrido << "  handler " << manejador->llamadas[llamadasVistas] << "\n";
            }
        }
    }

    escena_demo::EscenaDemo escena;
    std::unique_ptr<prueba::LineaVistaEscenario> linea;  // installed once the game's parts are
    Bicho* comando = nullptr;
    Bicho* guardia = nullptr;
    Bicho* ventana = nullptr;
    std::unique_ptr<Bicho> fusil = std::make_unique<Bicho>();
    ComporUsuario* compor = nullptr;
    AUDispararRifle* rifle = nullptr;
    AUApostarse* apostarse = nullptr;
    ComporBlanco* blanco = nullptr;  // owned by the guard
    ManejadorArmaFalso* manejador = nullptr;  // owned by the behaviour
    size_t llamadasVistas = 0;
    int32_t tick = 0;
    std::ostringstream recorrido;
};

TEST_F(FrancotiradorDemo, TheCommandoSnipesFromTheUpperWindowAndTakesAWatchPost)
{
    Ordena(V_DESENFUNDA_RIFLE);
    ASSERT_TRUE(rifle->IsActiva()) << recorrido.str();
    for (int32_t i = 0; i < 60 && rifle->GetEstado() != AUDispararRifle::RIFLE_LISTO; ++i) Ticks(1);
    ASSERT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_LISTO) << recorrido.str();
    EXPECT_FLOAT_EQ(comando->GetVolumenColision()->altura, AUDispararRifle::ALTURA_APUNTANDO);

    Ordena(V_METE_MIRA_EN_VENTANA, ventana);
    Ticks(2);
    ASSERT_TRUE(rifle->IsEnVentana()) << recorrido.str();
    EXPECT_EQ(comando->GetParametrosPersonaje()->ventanaMira, ventana);

    Ordena(V_DISPARA_RIFLE_A_BICHO, guardia);
    for (int32_t i = 0; i < 60 && rifle->GetEstado() != AUDispararRifle::RIFLE_EN_VENTANA; ++i) Ticks(1);
    EXPECT_EQ(GetMunicionObjeto(fusil.get()), 4) << recorrido.str();
    if (blanco != nullptr) EXPECT_EQ(blanco->impactos, 1) << recorrido.str();

    // The watch post at the window with a weapon handler: the rifle hands over, the handler's
    // best weapon is drawn, nothing is seen (no vision lists yet), and leaving puts it back.
    auto propio = std::make_unique<ManejadorArmaFalso>();
    manejador = propio.get();
    ASSERT_EQ(compor->PonManejadorArma(std::move(propio), nullptr), 0);
    Ordena(V_VIGILA_EN_VENTANA, ventana);
    Ticks(10);
    EXPECT_FALSE(rifle->IsActiva()) << recorrido.str();
    EXPECT_EQ(apostarse->GetEstado(), AUApostarse::APOSTADO_VIGILANDO) << recorrido.str();
    Ordena(V_DESAPOSTATE);
    Ticks(10);
    EXPECT_FALSE(apostarse->IsActiva()) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "francotirador_demo.txt"));
}

}  // namespace
