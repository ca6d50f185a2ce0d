// The wall feet near a point: two pieces of ground side by side along a wall 100 high on y = 0.
#include <gtest/gtest.h>

#include <set>

#include "Juego/Geometria/EscenaPrueba.h"

namespace {

std::unique_ptr<ListaGeometriasEscenario> SueloJuntoAPared()
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 50, 0);
    prueba::Caja(malla, 100, 0, 200, 50, 0);
    demo::PonPlano(malla.Anade({{0, -50}, {200, -50}, {200, 0}, {100, 0}, {0, 0}}), 100);
    return prueba::CargaEscena(malla.Termina("PARED", {}));
}

TEST(TramosParedCerca, TheWallFeetWithinTheRadiusEachOnce)
{
    auto lista = SueloJuntoAPared();
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    g.MarcaTramosPared(false, false);
    TramoPoligono* oeste = &prueba::Tramo(prueba::Poligono(g, 0), 0, 0, 100, 0);
    TramoPoligono* este = &prueba::Tramo(prueba::Poligono(g, 1), 100, 0, 200, 0);
    ASSERT_TRUE(oeste->flags & TRAMO_SOLIDA);
    ASSERT_TRUE(este->flags & TRAMO_SOLIDA);

    const struct {
        const char* caso;
        Punto2D punto;
        float radio;
        std::set<TramoPoligono*> esperados;
    } kCasos[] = {
        {"out of reach", {50, 20}, 19.9f, {}},
        {"at the radius: the nearer foot only", {50, 20}, 20, {oeste}},
        {"both feet", {50, 20}, 60, {oeste, este}},
        {"the east piece's foot", {150, 40}, 45, {este}},
        {"from beyond the wall's far side", {150, -60}, 60, {este}},
        {"outside the scene", {1000, 1000}, 10, {}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        CArrayDin<TramoPoligono*> lista2;
        g.BuscaTramosParedCerca(c.punto, c.radio, lista2);
        std::set<TramoPoligono*> hallados;
        for (int32_t i = 0; i < lista2.GetCuenta(); ++i) hallados.insert(lista2[i]);
        EXPECT_EQ(size_t(lista2.GetCuenta()), hallados.size()) << "each edge once";
        EXPECT_EQ(hallados, c.esperados);
    }

    // What the list held stays; the feet are appended after it.
    CArrayDin<TramoPoligono*> previa;
    previa.Inicializa(1, 1);
    previa[previa.Anade(1)] = nullptr;
    g.BuscaTramosParedCerca({50, 20}, 20, previa);
    ASSERT_EQ(previa.GetCuenta(), 2);
    EXPECT_EQ(previa[0], nullptr);
    EXPECT_EQ(previa[1], oeste);
}

}  // namespace
