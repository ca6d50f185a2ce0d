// End to end over the demo scene, with the game's own motors and the orders through the mission's
// dispatcher: the dog is sent off across the meadow, the commando blows his pipe (an item of the
// test's own: no pipe item behaviour exists yet) and the dog runs back to him and stops beside him;
// meanwhile the spy watches the guard who patrols over the bridge through the binoculars. Per tick:
// the dog's and the spy's positions, the dog's return and the spy's binoculars states, and the pipe
// calls heard; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Personajes/AUPrismaticos.h"
#include "Juego/Personajes/AUSilbato.h"
#include "Juego/Personajes/AUVolverDueno.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/SoldadoApartado.h"

namespace {

TEST(PerroPrismaticosDemo, ThePipeCallsTheDogBackWhileTheSpyWatchesTheBridgeGuard)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    // The soldiers keep out of their rounds and posts: the bridge guard stands where the spy watches him.
    ASSERT_GT(ApartaSoldados(m), 0);
    Bicho* comando = m.BuscaBicho("Comando");
    Bicho* perro = m.BuscaBicho("BRUNDO");
    Bicho* espia = m.BuscaBicho("ESPIA");
    Bicho* guardia = m.BuscaBicho("Guardia2");
    ASSERT_TRUE(comando && perro && espia && guardia);
    auto* comporComando = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    auto* comporPerro = dynamic_cast<ComporUsuario*>(perro->GetCompor());
    auto* comporEspia = dynamic_cast<ComporUsuario*>(espia->GetCompor());
    ASSERT_TRUE(comporComando && comporPerro && comporEspia);
    auto* silbar = dynamic_cast<AUSilbato*>(comporComando->BuscaAccion(AUSilbato::ID));
    auto* volver = dynamic_cast<AUVolverDueno*>(comporPerro->BuscaAccion(AUVolverDueno::ID));
    auto* prismaticos = dynamic_cast<AUPrismaticos*>(comporEspia->BuscaAccion(AUPrismaticos::ID));
    ASSERT_TRUE(silbar && volver && prismaticos);

    Bicho silbato;
    int32_t datos[8] = {};
    silbato.SetTipoCompor(TPB_SILBATO, &datos);
    if (comando->GetObjetosPortados() == nullptr) {
        auto* p = new ObjetosPortados;
        p->Inicializa(comando);
        comando->SetObjetosPortados(p);
    }
    comando->GetObjetosPortados()->Anade(&silbato);

    std::ostringstream recorrido;
    int32_t llamadas = 0;
    bool silbando = false;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        if (silbar->IsSilbado() && !silbando) ++llamadas;
        silbando = silbar->IsSilbado();
        const Vector3D& d = perro->GetPosicion();
        const Vector3D& e = espia->GetPosicion();
        char linea[200];
        std::snprintf(linea, sizeof linea, "%d dog %.2f %.2f back %d calls %d spy %.2f %.2f %u binoculars %d\n", t, d.x,
                      d.y, volver->GetEstado(), llamadas, e.x, e.y, espia->GetAngulo() >> 24, prismaticos->GetEstado());
        recorrido << linea;
    };
    auto ordena = [&](Bicho* b, int32_t tipo, Bicho* objetivo, float x, float y) {
        Orden orden;
        orden.SetTipo(tipo);
        if (ParametrosPunto* p = orden.Get<ParametrosPunto>()) {
            PoligonoMapa* suelo = b->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
            p->pos = {x, y, suelo != nullptr ? suelo->GetAlturaEn(x, y) : 0.0f, suelo};
        }
        if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = objetivo;
        escena.GetMision().GetDespachador()->EnviaOrden(b, orden);
    };

    int32_t t = 0;
    // The dog goes off west along the meadow, the spy raises the binoculars at the guard.
    ordena(perro, V_VETE_A_PUNTO, nullptr, 1250.0f, 800.0f);
    ordena(espia, V_MIRA_CON_PRISMATICOS, guardia, 0.0f, 0.0f);
    for (; t < 120; ++t) tick(t);
    const Vector3D lejos = perro->GetPosicion();
    const float antes = (lejos.x - comando->GetPosicion().x) * (lejos.x - comando->GetPosicion().x) +
                        (lejos.y - comando->GetPosicion().y) * (lejos.y - comando->GetPosicion().y);
    ordena(comando, V_USA_SILBATO, nullptr, 0.0f, 0.0f);
    bool corrio = false;
    for (; t < 320; ++t) {
        tick(t);
        corrio = corrio || volver->GetEstado() == AUVolverDueno::VOLVER_CORRIENDO;
    }
    const Vector3D& cerca = perro->GetPosicion();
    const float despues = (cerca.x - comando->GetPosicion().x) * (cerca.x - comando->GetPosicion().x) +
                          (cerca.y - comando->GetPosicion().y) * (cerca.y - comando->GetPosicion().y);
    EXPECT_EQ(llamadas, 1) << recorrido.str();
    EXPECT_TRUE(corrio) << recorrido.str();
    // The dog went off, came back beside its owner and its run ended there.
    EXPECT_GT(antes, 100.0f * 100.0f) << recorrido.str();
    EXPECT_LT(despues, 60.0f * 60.0f) << recorrido.str();
    EXPECT_EQ(volver->GetEstado(), AUVolverDueno::VOLVER_INACTIVO) << recorrido.str();
    EXPECT_NE(prismaticos->GetEstado(), AUPrismaticos::PRISMATICOS_INACTIVO) << recorrido.str();
    comando->GetObjetosPortados()->QuitaSinRestaurar(&silbato);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "perro_prismaticos_demo.txt"));
}

}  // namespace
