// Sight lines in the running demo world: the bridge sentry looks at the spy 150 units ahead of
// him, and the thief stands on that line. Between them he hides the spy; beyond the spy, far
// beyond him or behind the sentry he does not, wherever along the line he is put: one more
// character anywhere in the world never changes what another sees past him.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/LineasVista.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemoCompartida.h"

namespace {

class LineaVistaDemo : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        centinela = M().BuscaBicho("CentinelaPuente");
        espia = M().BuscaBicho("ESPIA");
        ratero = M().BuscaBicho("RATERO");
        ASSERT_NE(centinela, nullptr);
        ASSERT_NE(espia, nullptr);
        ASSERT_NE(ratero, nullptr);
        for (Bicho* b : {espia, ratero}) antes.push_back({b, b->GetPosicion(), b->GetPoligono(), b->GetAngulo()});
    }
    void TearDown() override
    {
        for (const Lugar& l : antes) l.bicho->SetPosicion(l.posicion, l.poligono, l.angulo);
    }
    Mundo& M() { return s_escena->GetMundo(); }
    // Puts the bicho `distancia` units ahead of the sentry (behind him when negative).
    void Coloca(Bicho* b, float distancia)
    {
        const Vector3D& c = centinela->GetPosicion();
        const float a = UnidadesARadianes(int32_t(centinela->GetAngulo()));
        const float x = c.x + distancia * std::cos(a), y = c.y + distancia * std::sin(a);
        PoligonoMapa* suelo = centinela->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        ASSERT_NE(suelo, nullptr) << distancia;
        b->SetPosicion({x, y, suelo->GetAlturaEn(x, y)}, suelo, centinela->GetAngulo());
    }

    struct Lugar {
        Bicho* bicho;
        Vector3D posicion;
        PoligonoMapa* poligono;
        uint32_t angulo;
    };
    std::vector<Lugar> antes;
    Bicho* centinela = nullptr;
    Bicho* espia = nullptr;
    Bicho* ratero = nullptr;
};

TEST_F(LineaVistaDemo, OnlyACharacterBetweenTheEyeAndTheTargetHidesIt)
{
    Coloca(espia, 150.0f);
    const struct {
        float distancia;
        bool libre;
    } kCasos[] = {{75.0f, false}, {250.0f, true}, {400.0f, true}, {700.0f, true}, {-80.0f, true}};
    for (const auto& c : kCasos) {
        Coloca(ratero, c.distancia);
        EXPECT_EQ(IsLineaLibreBichos(centinela, espia), c.libre) << "the thief " << c.distancia << " ahead";
    }
}

}  // namespace
