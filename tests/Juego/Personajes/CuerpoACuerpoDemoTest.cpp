// End to end on the demo's north bank, with the game's own motors and the orders through the
// mission's dispatcher: the commando creeps up to a guard standing with his back to him, knocks
// him out and gags him, while the spy walks to a wall and knocks on it. The guard's own behaviour
// is not this part's: a recording one stands in for it and, as a soldier does, counts itself
// knocked out when stunned. Per tick: both characters' positions, the events the guard received
// and the noises made; the run equals a stored reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUAmordazar.h"
#include "Juego/Personajes/AUAtontar.h"
#include "Juego/Personajes/AUGolpearPared.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "comun/SoldadoApartado.h"

namespace {

// The guard: the events it receives; stunned, it is knocked out.
class GuardiaGrabado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* param) override
    {
        // The guard's script group asks for its report link (event 93) when it starts: not the
        // fight's.
        if (codigo == 93) return;
        nuevos.push_back(codigo);
        if (codigo == AUAtontar::EVENTO_ATONTADO && dueno != nullptr) {
            dueno->PonEstado(PALABRA_CRIATURA, AccionCuerpoACuerpo::CRIATURA_ATONTADO);
            if (param != nullptr) valorAtontado = *static_cast<const int32_t*>(param);
        }
    }
    Bicho* dueno = nullptr;
    std::vector<int32_t> nuevos;
    int32_t valorAtontado = -1;  // the stun value the blow carried
};

class CuerpoACuerpoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        // The soldiers keep out of their rounds and posts: only the squad moves.
        ASSERT_GT(ApartaSoldados(escena.GetMundo()), 0);
        comando = escena.GetMundo().BuscaBicho("Comando");
        espia = escena.GetMundo().BuscaBicho("Espia");
        guardia = escena.GetMundo().BuscaBicho("Guardia1");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(espia, nullptr);
        ASSERT_NE(guardia, nullptr);
        auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        auto* comporEspia = dynamic_cast<ComporUsuario*>(espia->GetCompor());
        ASSERT_NE(compor, nullptr);
        ASSERT_NE(comporEspia, nullptr);
        ASSERT_NE(compor->BuscaAccion(AUAtontar::ID), nullptr) << "the commando's data give him the stun";
        ASSERT_NE(compor->BuscaAccion(AUAmordazar::ID), nullptr) << "and the gag";
        golpear = dynamic_cast<AUGolpearPared*>(comporEspia->BuscaAccion(AUGolpearPared::ID));
        ASSERT_NE(golpear, nullptr) << "the spy's data give him the knock";
        grabado = new GuardiaGrabado;
        grabado->dueno = guardia;
        guardia->PonCompor(grabado);
    }
    PoligonoMapa* Suelo(float x, float y) { return comando->GetPoligono()->geometria->GetPoligonoEnPunto(x, y); }
    void Ordena(Bicho* quien, Orden orden) { escena.GetMision().GetDespachador()->EnviaOrden(quien, orden); }
    void Ticks(int32_t n)
    {
        GestorRuidos* ruidos = escena.GetMundo().Gestores().GetGestorRuidos().get();
        for (int32_t i = 0; i < n; ++i, ++tick) {
            const int32_t antes = ruidos->siguienteId;
            escena.Tick();
            const Vector3D& c = comando->GetPosicion();
            const Vector3D& e = espia->GetPosicion();
            char linea[200];
            std::snprintf(linea, sizeof linea, "%d commando %.2f %.2f %.2f fst %d spy %.2f %.2f %.2f noises %d guard",
                          tick, c.x, c.y, c.z, comando->GetEstadoFisico(), e.x, e.y, e.z, ruidos->siguienteId - antes);
            recorrido << linea;
            for (int32_t codigo : grabado->nuevos) recorrido << " " << codigo;
            recorrido << "\n";
            eventos.insert(eventos.end(), grabado->nuevos.begin(), grabado->nuevos.end());
            grabado->nuevos.clear();
        }
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    Bicho* espia = nullptr;
    Bicho* guardia = nullptr;
    GuardiaGrabado* grabado = nullptr;  // owned by the guard
    AUGolpearPared* golpear = nullptr;
    std::vector<int32_t> eventos;
    int32_t tick = 0;
    std::ostringstream recorrido;
};

TEST_F(CuerpoACuerpoDemo, TheCommandoStunsAndGagsAGuardWhileTheSpyKnocksOnAWall)
{
    // The guard stands on the grass south of the commando, looking south, his back to him.
    PoligonoMapa* hierba = Suelo(1470.0f, 960.0f);
    ASSERT_NE(hierba, nullptr);
    guardia->SetPosicion({1470.0f, 960.0f, hierba->GetAlturaEn(1470.0f, 960.0f)}, hierba, 0x40000000u);

    // The spy's wall: the knockable edge nearest to him, and a point in front of it.
    GeometriaEscenario* g = espia->GetPoligono()->geometria;
    TramoPoligono* pared = nullptr;
    PosMundo punto;
    float mejor = 1e30f;
    const Vector3D& s = espia->GetPosicion();
    for (uint32_t i = 0; i < g->numPoligonos; ++i) {
        PoligonoMapa& p = g->poligonos[i];
        for (uint16_t j = 0; p.tramos != nullptr && j < p.numTramos; ++j) {
            TramoPoligono& t = p.tramos[j];
            const float l = t.GetLongitud();
            if ((t.flags & TRAMO_GOLPEABLE) == 0 || l < 20.0f) continue;
            const float x = (t.origen->x + t.destino->x) * 0.5f - t.dy / l * 15.0f;
            const float y = (t.origen->y + t.destino->y) * 0.5f + t.dx / l * 15.0f;
            const float d = (x - s.x) * (x - s.x) + (y - s.y) * (y - s.y);
            PoligonoMapa* dentro = g->GetPoligonoEnPunto(x, y);
            if (d >= mejor || dentro == nullptr || !dentro->IsTransitable()) continue;
            mejor = d;
            pared = &t;
            punto = {x, y, dentro->GetAlturaEn(x, y), dentro};
        }
    }
    ASSERT_NE(pared, nullptr) << "the demo's walls can be knocked on";

    Orden atonta;
    atonta.SetTipo(V_ATONTA);
    atonta.Get<ParametrosBicho>()->bicho = guardia;
    Ordena(comando, atonta);
    Orden golpea;
    golpea.SetTipo(V_GOLPEA_PARED);
    golpea.Get<ParametrosPared>()->tramo = pared;
    golpea.Get<ParametrosPared>()->pos = punto;
    Ordena(espia, golpea);
    for (int32_t i = 0; i < 300 && !guardia->IsEstado(PALABRA_CRIATURA, AccionCuerpoACuerpo::CRIATURA_ATONTADO); ++i)
        Ticks(1);
    ASSERT_EQ(eventos, (std::vector<int32_t>{AUAtontar::EVENTO_ATONTADO})) << recorrido.str();
    Ticks(10);

    Orden amordaza;
    amordaza.SetTipo(V_AMORDAZA);
    amordaza.Get<ParametrosBicho>()->bicho = guardia;
    Ordena(comando, amordaza);
    for (int32_t i = 0; i < 300 && eventos.size() < 2; ++i) Ticks(1);
    for (int32_t i = 0; i < 600 && golpear->IsActiva(); ++i) Ticks(1);
    Ticks(10);
    EXPECT_EQ(eventos, (std::vector<int32_t>{AUAtontar::EVENTO_ATONTADO, AUAmordazar::EVENTO_AMORDAZADO}))
        << recorrido.str();
    EXPECT_FALSE(golpear->IsActiva()) << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "cuerpo_a_cuerpo_demo.txt"));
}

// The spy's stun is his bare hands: no bottle is needed, none is dropped, and the blow carries the
// stun value of his row of the roster.
TEST_F(CuerpoACuerpoDemo, TheSpyKnocksAGuardOutWithHisBareHands)
{
    auto* comporEspia = dynamic_cast<ComporUsuario*>(espia->GetCompor());
    ASSERT_NE(comporEspia, nullptr);
    ASSERT_NE(comporEspia->BuscaAccion(AUAtontar::ID), nullptr) << "the spy's data give him the stun";
    // The guard stands on the grass south of the spy, looking south, his back to him.
    const Vector3D& s = espia->GetPosicion();
    PoligonoMapa* hierba = Suelo(s.x, s.y + 60.0f);
    ASSERT_NE(hierba, nullptr);
    guardia->SetPosicion({s.x, s.y + 60.0f, hierba->GetAlturaEn(s.x, s.y + 60.0f)}, hierba, 0x40000000u);
    const int32_t objetos =
        espia->CuentaObjetosDeTipo(TPB_BOTELLA) + espia->CuentaObjetosDeTipo(TPB_BOTELLA_NARCOTIZADA);
    ASSERT_EQ(objetos, 0) << "the spy carries no bottle";

    Orden atonta;
    atonta.SetTipo(V_ATONTA);
    atonta.Get<ParametrosBicho>()->bicho = guardia;
    Ordena(espia, atonta);
    for (int32_t i = 0; i < 300 && !guardia->IsEstado(PALABRA_CRIATURA, AccionCuerpoACuerpo::CRIATURA_ATONTADO); ++i)
        Ticks(1);
    Ticks(40);
    // One blow (the other events the guard gets are the spy's steps coming onto him, event 38).
    EXPECT_EQ(std::count(eventos.begin(), eventos.end(), AUAtontar::EVENTO_ATONTADO), 1) << recorrido.str();
    EXPECT_EQ(std::count_if(eventos.begin(), eventos.end(),
                            [](int32_t e) { return e != 38 && e != AUAtontar::EVENTO_ATONTADO; }),
              0)
        << recorrido.str();
    EXPECT_EQ(grabado->valorAtontado, GetValorEventoAliado(espia));
    EXPECT_GT(grabado->valorAtontado, 0);
    EXPECT_FALSE(comporEspia->BuscaAccion(AUAtontar::ID)->IsActiva()) << recorrido.str();
}

}  // namespace
