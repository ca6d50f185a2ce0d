// The demo mission's squad: the commando, the spy, the thief and the dog Brundo load as player
// characters, each with the identity the roster gives his token (so the ally tables give them
// their own rows, not the empty one), the dog's owner is the commando, and a go-to order posted
// through the mission's dispatcher walks the spy; one no way leads to is refused aloud.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUGoTo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

class PersonajesDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        InicializaRegistrosClases();
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    }
    escena_demo::EscenaDemo escena;
};

TEST_F(PersonajesDemo, TheSquadLoadsAsPlayerCharactersWithTheirRosterIdentities)
{
    const struct {
        const char* token;
        int32_t identidad;
    } casos[] = {
        {"COMANDO", ALIADO_COMANDO}, {"ESPIA", ALIADO_ESPIA}, {"RATERO", ALIADO_RATERO}, {"BRUNDO", ALIADO_BRUNDO}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.token);
        Bicho* b = escena.GetMundo().BuscaBicho(c.token);
        ASSERT_NE(b, nullptr);
        auto* compor = dynamic_cast<ComporUsuario*>(b->GetCompor());
        ASSERT_NE(compor, nullptr) << "a player character";
        EXPECT_NE(compor->BuscaAccion(AUGoTo::ID), nullptr);
        EXPECT_NE(compor->GetGestorMovimiento(), nullptr);
        EXPECT_NE(b->GetParametrosPersonaje(), nullptr);
        EXPECT_TRUE(b->IsEstado(PALABRA_CONTROL, CONTROL_ENGANCHADO));
        // Both ways the game finds an identity: the roster's entries and the token by name.
        EXPECT_EQ(GetIdentidadBicho(b), c.identidad);
        EXPECT_EQ(GetIdentidadPorNombre(b->GetNombre()), c.identidad);
        EXPECT_EQ(GetBichoPlantilla(c.identidad), b);
        // Their own row of the ally tables, not the empty one ("NULO").
        EXPECT_STREQ(GetFilaAliado(b).nombre, c.token);
        EXPECT_STREQ(GetFilaAliadoPorNombre(b->GetNombre()).nombre, c.token);
    }
    EXPECT_TRUE(escena.GetMundo().BuscaBicho("ESPIA")->IsEstado(PALABRA_MARCADO, MARCADO_ESPIA));
    EXPECT_TRUE(escena.GetMundo().BuscaBicho("RATERO")->IsEstado(PALABRA_ENTIDAD, ESTADO_RATERO));
    EXPECT_TRUE(escena.GetMundo().BuscaBicho("BRUNDO")->IsEstado(PALABRA_ENTIDAD, ESTADO_PERRO));
}

TEST_F(PersonajesDemo, TheDogsOwnerIsTheCommandoAndKeepsHimSelectable)
{
    Bicho* perro = escena.GetMundo().BuscaBicho("BRUNDO");
    ASSERT_NE(perro, nullptr);
    auto* compor = dynamic_cast<ComporUsuario*>(perro->GetCompor());
    ASSERT_NE(compor, nullptr);
    ASSERT_NE(compor->GetDuenoPersonaje(), nullptr) << "\"DUENO\" resolves";
    EXPECT_EQ(compor->GetDuenoPersonaje(), escena.GetMundo().BuscaBicho("COMANDO"));
    EXPECT_TRUE(perro->IsEstado(PALABRA_PROPIEDAD, PROPIEDAD_CON_DUENO));
    // A dog without an owner is not selectable; this one has his.
    EXPECT_TRUE(perro->IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE));
}

TEST_F(PersonajesDemo, AGoToOrderThroughTheDispatcherWalksTheSpy)
{
    Bicho* espia = escena.GetMundo().BuscaBicho("ESPIA");
    ASSERT_NE(espia, nullptr);
    const Vector3D inicio = espia->GetPosicion();
    constexpr float X = 1380.0f, Y = 800.0f;
    Orden orden;
    ASSERT_TRUE(orden.SetTipo(V_VETE_A_PUNTO));
    ParametrosPunto* punto = orden.Get<ParametrosPunto>();
    ASSERT_NE(punto, nullptr);
    PoligonoMapa* suelo = espia->GetPoligono()->geometria->GetPoligonoEnPunto(X, Y);
    ASSERT_NE(suelo, nullptr);
    punto->pos = {X, Y, suelo->GetAlturaEn(X, Y), suelo};
    ASSERT_NE(escena.GetMision().GetDespachador(), nullptr);
    escena.GetMision().GetDespachador()->EnviaOrden(espia, orden);
    for (int32_t tick = 0; tick < 120; ++tick) escena.Tick();
    const Vector3D& fin = espia->GetPosicion();
    EXPECT_GT(std::hypot(fin.x - inicio.x, fin.y - inicio.y), 50.0f) << "he walked";
    EXPECT_NEAR(fin.x, X, 3.0f);
    EXPECT_NEAR(fin.y, Y, 3.0f);
    // The commando, given no order, stayed where he stood.
    const Bicho* comando = escena.GetMundo().BuscaBicho("COMANDO");
    EXPECT_NEAR(comando->GetPosicion().x, 1470.0f, 0.5f);
    EXPECT_NEAR(comando->GetPosicion().y, 900.0f, 0.5f);
}

// The game's answers, with the spoken replies written down instead of played.
class VocesAnotadas : public ServiciosMuertePersonajes {
public:
    void LanzaRespuestaVoz(Bicho* bicho, int32_t voz) override { voces.emplace_back(bicho, voz); }
    std::vector<std::pair<Bicho*, int32_t>> voces;
};

// A go-to order whose walk fails at once (the walkable patch at the north-east corner, which no
// way leads to) is refused: the spy answers with the refusal (voice 3), after the move reply (1)
// of the order he accepted, and the status record carries the refusal (5) from the next rebuild.
TEST_F(PersonajesDemo, AnOrderNoWayLeadsToIsRefusedWithVoiceThreeAndResultFive)
{
    Bicho* espia = escena.GetMundo().BuscaBicho("ESPIA");
    ASSERT_NE(espia, nullptr);
    auto* compor = dynamic_cast<ComporUsuario*>(espia->GetCompor());
    ASSERT_NE(compor, nullptr);
    VocesAnotadas anotadas;
    ServiciosMuerte* juego = &GetServiciosMuerte();
    PonServiciosMuerte(&anotadas);
    auto ordena = [&](float x, float y) {
        Orden orden;
        ASSERT_TRUE(orden.SetTipo(V_VETE_A_PUNTO));
        PoligonoMapa* suelo = espia->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        ASSERT_NE(suelo, nullptr);
        orden.Get<ParametrosPunto>()->pos = {x, y, suelo->GetAlturaEn(x, y), suelo};
        escena.GetMision().GetDespachador()->EnviaOrden(espia, orden);
        escena.Tick();
    };
    ordena(1380.0f, 800.0f);
    EXPECT_EQ(compor->GetParametros().resultado, RESULTADO_ACEPTADA);
    ordena(2310.0f, 200.0f);
    PonServiciosMuerte(juego);
    EXPECT_EQ(compor->GetParametros().resultado, RESULTADO_RECHAZADA);
    ASSERT_EQ(anotadas.voces.size(), 2u);
    EXPECT_EQ(anotadas.voces[0], std::make_pair(espia, int32_t(1)));
    EXPECT_EQ(anotadas.voces[1], std::make_pair(espia, int32_t(3)));
}

}  // namespace
