// The witness marker's rotation and graphics, and the choice of the vision-cone target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Percepcion/ConoVistaPrueba.h"
#include "Juego/Percepcion/Testigo.h"

namespace {

using prueba_cono::EntornoCono;

class TestigoPrueba : public EntornoCono {
protected:
    void SetUp() override
    {
        EntornoCono::SetUp();
        if (HasFatalFailure()) return;
        testigo = std::make_unique<Testigo>(*mundo);
        testigo->Crea();
    }
    void TearDown() override
    {
        testigo.reset();
        EntornoCono::TearDown();
    }
    // One tick of the game: every witness in `vistos` registers, then the marker rotates. True
    // when a witness was (again) put on show this tick: its entry, registered before the
    // rotation, has just been made inactive.
    bool Tick(const std::vector<Bicho*>& vistos)
    {
        for (Bicho* b : vistos) testigo->AnadeTestigo(b);
        testigo->Actualiza();
        Bicho* actual = testigo->GetTestigoActual();
        const EntradaTestigo* e = actual ? testigo->BuscaEntrada(actual) : nullptr;
        return e != nullptr && e->activo == 0 && e->edad == 0;
    }

    std::unique_ptr<Testigo> testigo;
};

TEST_F(TestigoPrueba, EachActiveWitnessIsShownInTurnForItsShareOfAHundredTicks)
{
    struct Caso {
        int32_t testigos;
        int32_t periodo;
    };
    for (const Caso& caso : std::vector<Caso>{{4, 25}, {2, 50}, {1, 100}, {5, 25}}) {
        SCOPED_TRACE(caso.testigos);
        testigo->Muestra();
        std::vector<Bicho*> vistos;
        for (int32_t i = 0; i < caso.testigos; ++i)
            vistos.push_back(NuevoBicho(("W" + std::to_string(caso.testigos) + std::to_string(i)).c_str(), 1, 0));
        std::vector<int32_t> rotaciones;
        std::vector<Bicho*> mostrados;
        for (int32_t t = 0; t < 400; ++t)
            if (Tick(vistos)) {
                rotaciones.push_back(t);
                mostrados.push_back(testigo->GetTestigoActual());
            }
        ASSERT_GE(rotaciones.size(), 3u);
        EXPECT_EQ(rotaciones[0], 0) << "the first witness is shown at once";
        for (size_t i = 1; i < rotaciones.size(); ++i) EXPECT_EQ(rotaciones[i] - rotaciones[i - 1], caso.periodo);
        // In turn, in the order they came.
        for (size_t i = 0; i < mostrados.size(); ++i) EXPECT_EQ(mostrados[i], vistos[i % vistos.size()]);
    }
}

TEST_F(TestigoPrueba, AWitnessNotRegisteredAgainIsShownOnceAndDroppedOnTheSixthRotationAfter)
{
    testigo->Muestra();
    Bicho* fiel = NuevoBicho("Fiel", 1, 0);
    Bicho* fugaz = NuevoBicho("Fugaz", 1, 0);
    testigo->AnadeTestigo(fugaz);
    int32_t rotacionesTrasFugaz = -1;
    int32_t vecesFugaz = 0;
    Bicho* anterior = nullptr;
    for (int32_t t = 0; t < 2000 && rotacionesTrasFugaz < 8; ++t) {
        // Not registered again, the fleeting witness's entry stays inactive: it counts once, when
        // it is put on show.
        const bool rota = Tick({fiel});
        Bicho* actual = testigo->GetTestigoActual();
        const bool nuevoFugaz = actual == fugaz && anterior != fugaz;
        anterior = actual;
        if (!rota || (actual == fugaz && !nuevoFugaz)) continue;
        if (actual == fugaz) {
            ++vecesFugaz;
            rotacionesTrasFugaz = 0;
        } else if (rotacionesTrasFugaz >= 0) {
            ++rotacionesTrasFugaz;
            if (rotacionesTrasFugaz <= 5) {
                EXPECT_NE(testigo->BuscaEntrada(fugaz), nullptr) << rotacionesTrasFugaz;
            } else {
                EXPECT_EQ(testigo->BuscaEntrada(fugaz), nullptr) << rotacionesTrasFugaz;
            }
        }
    }
    EXPECT_EQ(vecesFugaz, 1);
    EXPECT_GE(rotacionesTrasFugaz, 6);
}

TEST_F(TestigoPrueba, OnlyActiveVisionsWitnessAndShowingOrHidingForgetsThem)
{
    testigo->Muestra();
    Bicho* ciego = NuevoBicho("Ciego", 1, 0, false);
    Bicho* vigia = NuevoBicho("Vigia", 1, 0);
    testigo->AnadeTestigo(ciego);
    testigo->AnadeTestigo(vigia);
    testigo->AnadeTestigo(vigia);
    EXPECT_EQ(testigo->GetNumTestigos(), 1);
    EXPECT_EQ(testigo->GetNumActivos(), 1);
    testigo->Actualiza();
    EXPECT_EQ(testigo->GetTestigoActual(), vigia);
    // A witness whose vision went is dropped at the next rotation.
    colocacion.activas.erase(vigia);
    for (int32_t t = 0; t < 100; ++t) testigo->Actualiza();
    EXPECT_EQ(testigo->GetNumTestigos(), 0);
    testigo->AnadeTestigo(NuevoBicho("Otro", 1, 0));
    testigo->Oculta();
    EXPECT_EQ(testigo->GetNumTestigos(), 0);
    EXPECT_EQ(testigo->GetTestigoActual(), nullptr);
    // Hidden, nothing rotates.
    testigo->AnadeTestigo(vigia);
    colocacion.activas.insert(vigia);
    testigo->AnadeTestigo(vigia);
    testigo->Actualiza();
    EXPECT_EQ(testigo->GetTestigoActual(), nullptr);
}

TEST_F(TestigoPrueba, AnEnemyVisionThatSeesTheWorldsShownMarkerBecomesItsWitness)
{
    // The world's own marker, as the game's sightings step makes it.
    auto* delMundo = new Testigo(*mundo);
    PonPropio(mundo->Gestores().GetTestigo(), delMundo);
    delMundo->Crea();
    const struct Caso {
        const char* nombre;
        int32_t bando;
        bool mostrado;
        float delante;  // how far ahead of the watcher the spot lies; negative: behind
        int32_t testigos;
    } casos[] = {
        {"an enemy soldier looking at the shown marker", BANDO_ALEMAN, true, 200, 1},
        {"the marker behind him, beyond his near sight all around", BANDO_ALEMAN, true, -300, 0},
        {"the marker hidden", BANDO_ALEMAN, false, 200, 0},
        {"an ally looking at it", BANDO_ALIADO, true, 200, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // On the grass between the road and the river, looking east.
        Bicho* vigia = NuevoBicho(c.nombre, c.bando, 0);
        const float lugar[2] = {1300.0f, 700.0f};
        Coloca(*vigia, 0, lugar);
        const Vector3D ojo = vigia->GetPosicion();
        const float x = ojo.x + c.delante, y = ojo.y;
        PoligonoMapa* suelo = mundo->GetGeometriaEscenario(0)->GetPoligonoBajoPunto(x, y, 1e6f);
        ASSERT_NE(suelo, nullptr);
        const float punto[3] = {x, y, suelo->GetAlturaEn(x, y)};
        // A first exploring tick computes the vision's view; the next one looks for the marker.
        auto& vista = static_cast<VistaTriangular&>(*vigia->GetVista());
        vista.Explora();
        mundo->MuestraTestigo(punto, suelo);
        if (!c.mostrado) mundo->OcultaTestigo();
        vista.Explora();
        EXPECT_EQ(delMundo->GetNumActivos(), c.testigos);
        mundo->OcultaTestigo();
    }
}

TEST_F(TestigoPrueba, WithoutItsImageTheMarkerIsAnEmptyHiddenObjectThatFollowsTheSpot)
{
    GEObjetoGrafico* objeto = testigo->GetObjetoGrafico();
    ASSERT_NE(objeto, nullptr);
    EXPECT_FALSE(testigo->IsConImagen());
    EXPECT_TRUE(objeto->IsOculto());
    EXPECT_TRUE(testigo->IsCreado());
    PoligonoMapa* suelo = mundo->GetGeometriaEscenario(0)->GetPoligono(0);
    const float spot[3] = {30, 40, 5};
    testigo->Muestra();
    testigo->Coloca(spot, suelo);
    EXPECT_FALSE(objeto->IsOculto());
    EXPECT_EQ(objeto->posicionDibujo[0], 30.0f);
    EXPECT_EQ(objeto->posicionReferencia[2], 5.0f);
    // Without a polygon nothing moves.
    const float otro[3] = {1, 1, 1};
    testigo->Coloca(otro, nullptr);
    EXPECT_EQ(testigo->GetPosicion()[0], 30.0f);
    // It still rotates its witnesses.
    Bicho* vigia = NuevoBicho("Vigia", 1, 0);
    testigo->AnadeTestigo(vigia);
    testigo->Actualiza();
    EXPECT_EQ(testigo->GetTestigoActual(), vigia);
    testigo->Libera();
    EXPECT_FALSE(testigo->IsCreado());
    EXPECT_EQ(testigo->GetObjetoGrafico(), nullptr);
}

TEST(ObjetivoConoPrueba, TheTargetByPriorityOrFromTheCandidates)
{
    Bicho a, b, c;
    ObjetivoCono o;
    o.Inicializa();
    EXPECT_EQ(o.GetBicho(), nullptr);
    o.AnadeCandidato(&a);
    o.AnadeCandidato(&b);
    EXPECT_EQ(o.GetBicho(), &a);  // automatic: the first candidate
    o.SetAutomatico(0);
    EXPECT_EQ(o.GetBicho(), nullptr);
    o.SetAutomatico(1);
    o.FijaSiMayor(&c, 2);
    EXPECT_EQ(o.GetBicho(), &c);
    o.FijaSiMayor(&b, 2);  // equal priority keeps the set one
    EXPECT_EQ(o.GetBicho(), &c);
    o.FijaSiMayor(&b, 1);
    EXPECT_EQ(o.GetBicho(), &c);
    o.Fija(&b, 1);  // a plain set always wins
    EXPECT_EQ(o.GetBicho(), &b);
    EXPECT_EQ(o.GetPrioridad(), 1);
    o.Suspende();
    EXPECT_EQ(o.GetBicho(), nullptr);
    // A candidate added while suspended goes first and ends the suspension.
    o.Inicializa();
    o.Suspende();
    o.AnadeCandidato(&c);
    EXPECT_FALSE(o.IsSuspendido());
    EXPECT_EQ(o.GetBicho(), &c);
    o.QuitaCandidato(&c);
    EXPECT_EQ(o.GetBicho(), &a);
    EXPECT_EQ(o.GetNumCandidatos(), 2);
}

}  // namespace
