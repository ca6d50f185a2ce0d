// The 64-unit polygon grid: its size, how polygons and rub lines are entered, the point lookups
// (floor under a point, above a point, first containing), square searches and cell order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Juego/Geometria/EscenaPrueba.h"

namespace {

using prueba::PoligonoSuelto;

TEST(RejillaPoligonos, TamanoDesdeLosLimites)
{
    struct Caso {
        float minX, maxX;
        int32_t columnas;
    };
    for (const Caso& c : {Caso{0, 640, 11}, Caso{0, 639, 11}, Caso{0, 638, 10}, Caso{-64, 0, 2}, Caso{5, 5, 1}}) {
        RejillaPoligonos r;
        ASSERT_EQ(r.Construye(c.minX, 0, c.maxX, 10), 0);
        EXPECT_EQ(r.numColumnas, c.columnas) << c.minX << ".." << c.maxX;
        EXPECT_EQ(r.columnas, c.columnas);
        EXPECT_EQ(r.numFilas, 1);
    }
    RejillaPoligonos r;
    ASSERT_EQ(r.Construye(0, 0, 640, 640), 0);
    int32_t c = -1, f = -1;
    r.GetCelda(640, 64, c, f);
    EXPECT_EQ(c, 10);
    EXPECT_EQ(f, 1);
    r.GetCelda(-1, 0, c, f);
    EXPECT_EQ(c, -1) << "not clamped";
    r.GetCeldaAcotada(-1, 900, c, f);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(f, 10);
    EXPECT_EQ(r.GetXCelda(3), 192.0f);
    EXPECT_EQ(RejillaPoligonos::GetTamCelda(), 64.0f);

    EXPECT_EQ(r.Construye(0, 0, 1e9f, 10), 1) << "too many cells";
    EXPECT_FALSE(r.IsConstruida());
}

std::vector<std::pair<int32_t, int32_t>> CeldasDe(const RejillaPoligonos& r, const PoligonoMapa* p)
{
    std::vector<std::pair<int32_t, int32_t>> celdas;
    for (int32_t f = 0; f < r.filas; ++f)
        for (int32_t c = 0; c < r.columnas; ++c) {
            int32_t n = 0;
            PoligonoMapa** lista = r.GetPoligonosCelda(c, f, n);
            for (int32_t i = 0; i < n; ++i)
                if (lista[i] == p) celdas.emplace_back(c, f);
        }
    return celdas;
}

TEST(RejillaPoligonos, EntradaDePoligonosEnSusCeldas)
{
    RejillaPoligonos r;
    ASSERT_EQ(r.Construye(0, 0, 640, 640), 0);
    using Celdas = std::vector<std::pair<int32_t, int32_t>>;
    struct Caso {
        const char* que;
        std::vector<Punto2D> esquinas;
        Celdas celdas;
    };
    const Caso casos[] = {
        {"inside one cell", {{10, 10}, {50, 10}, {50, 50}}, {{0, 0}}},
        {"its box ends at the next cell's edge plus one", {{10, 10}, {63, 10}, {10, 50}}, {{0, 0}, {1, 0}}},
        {"starting left of the grid", {{-100, 10}, {20, 10}, {20, 20}, {-100, 20}}, {{0, 0}}},
        {"ending beyond the last column", {{630, 10}, {900, 10}, {900, 20}}, {{9, 0}, {10, 0}}},
        {"a thin diagonal: only the cells its edges' lines cross",
         {{5, 5}, {200, 190}, {195, 195}},
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {2, 3}}},
        {"wholly outside", {{800, 800}, {900, 800}, {900, 900}}, {}},
    };
    for (const Caso& c : casos) {
        PoligonoSuelto s(c.esquinas);
        r.AnadePoligono(&s.p);
        Celdas celdas = CeldasDe(r, &s.p);
        std::sort(celdas.begin(), celdas.end(),
                  [](auto a, auto b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
        Celdas esperadas = c.celdas;
        std::sort(esperadas.begin(), esperadas.end(),
                  [](auto a, auto b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
        EXPECT_EQ(celdas, esperadas) << c.que;
        r.Libera();
        ASSERT_EQ(r.Construye(0, 0, 640, 640), 0);
    }
}

TEST(RejillaPoligonos, UnaCeldaCreceCuandoSeLlena)
{
    RejillaPoligonos r;
    ASSERT_EQ(r.Construye(0, 0, 63, 63), 0);
    std::vector<std::unique_ptr<PoligonoSuelto>> poligonos;
    for (int i = 0; i < 9; ++i) {
        poligonos.push_back(std::make_unique<PoligonoSuelto>(std::vector<Punto2D>{{1, 1}, {9, 1}, {9, 9}}, float(i)));
        r.AnadePoligono(&poligonos.back()->p);
    }
    const CeldaRejilla<PoligonoMapa>* celda = r.GetCeldaPoligonos(0, 0);
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->cuenta, 9);
    EXPECT_EQ(celda->capacidad, 12) << "grown by 4 at a time";
    for (int i = 0; i < 9; ++i) EXPECT_EQ(celda->elementos[i], &poligonos[size_t(i)]->p) << "in entry order";
    ASSERT_NE(r.GetCeldaPoligonos(1, 0), nullptr);
    EXPECT_EQ(r.GetCeldaPoligonos(1, 0)->cuenta, 0);
    EXPECT_TRUE(r.GetCeldaPoligonos(1, 0)->IsValida()) << "a computed cell no polygon reached is valid and empty";
    EXPECT_EQ(r.GetCeldaPoligonos(2, 0), nullptr);
}

// Ground at 0 with a deck 20 high over its middle (an upper polygon joined to nothing).
std::unique_ptr<ListaGeometriasEscenario> SueloConPuente()
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 100, 0);
    prueba::Caja(malla, 30, 30, 70, 70, 20, POLIGONO_TRANSITABLE, true);
    demo::SectorDescrito s = malla.Termina("PUENTE", {});
    s.poligonos[1].vecinos.assign(4, -1);
    return prueba::CargaEscena(s);
}

TEST(RejillaPoligonos, SueloBajoUnPuntoYEncima)
{
    auto lista = SueloConPuente();
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa *suelo = &prueba::Poligono(g, 0), *puente = &prueba::Poligono(g, 1);
    struct Caso {
        float x, y, z;
        PoligonoMapa* bajo;
        PoligonoMapa* encima;
    };
    const Caso casos[] = {
        {50, 50, 20, puente, nullptr},  // standing on the deck
        {50, 50, 19.95f, puente, puente},  // 0.05 under it
        {50, 50, 19.8f, suelo, puente},  // 0.2 under it: the ground
        {50, 50, 10, suelo, puente},  // between the two
        {50, 50, 0, suelo, puente},  // on the ground
        {50, 50, -0.05f, suelo, suelo},   {50, 50, -0.2f, nullptr, suelo},  // under everything
        {10, 10, 5, suelo, nullptr},  // beside the deck
        {100, 50, 5, nullptr, nullptr},  // the upper bound is outside
        {-1, 50, 5, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(g.GetPoligonoBajoPunto(c.x, c.y, c.z), c.bajo) << c.x << ", " << c.y << ", " << c.z;
        EXPECT_EQ(g.GetPoligonoEncima(c.x, c.y, c.z), c.encima) << c.x << ", " << c.y << ", " << c.z;
    }
    EXPECT_TRUE(g.IsDentroLimites(0, 0)) << "lower bounds included";
    EXPECT_FALSE(g.IsDentroLimites(50, 100)) << "upper bounds excluded";
    EXPECT_EQ(g.GetPoligonoEnPunto(50, 50), puente) << "upper polygons come first in a computed cell";
    EXPECT_EQ(g.GetPoligonoSueloEnPunto(50, 50), suelo);
    EXPECT_EQ(g.GetPoligonoEnPunto(100, 50), nullptr);
    const auto SoloSuelo = [](const PoligonoMapa* p, const void* datos) { return p == datos; };
    EXPECT_EQ(g.GetPoligonoEnPuntoFiltro(50, 50, SoloSuelo, suelo), suelo);
    EXPECT_EQ(g.rejilla.GetPoligonoEnPunto(130, 50), suelo) << "the grid itself clamps the point";
}

TEST(RejillaPoligonos, BusquedaEnCuadradoUnaVezCadaUno)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 500, 500, 0);
    prueba::Caja(malla, 500, 0, 600, 500, 0);
    auto lista = prueba::CargaEscena(malla.Termina("CUADRADO", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa* grande = &prueba::Poligono(g, 0);
    CArrayDin<PoligonoMapa*> encontrados;
    g.rejilla.BuscaPoligonosEnCuadrado(64, 64, 40, grande, encontrados);
    ASSERT_EQ(encontrados.GetCuenta(), 1) << "a polygon over four cells is listed once";
    EXPECT_EQ(encontrados[0], grande);
    EXPECT_EQ(encontrados.GetPaso(), 4);
    g.rejilla.BuscaPoligonosEnCuadrado(490, 100, 40, grande, encontrados);
    EXPECT_EQ(encontrados.GetCuenta(), 3) << "a new pass lists the large one again, and its neighbour";
    g.rejilla.BuscaPoligonosEnCuadrado(-5000, -5000, 1, grande, encontrados);
    EXPECT_EQ(encontrados.GetCuenta(), 4) << "clamped into the bounds";
}

TEST(RejillaPoligonos, LineasDeRoce)
{
    RejillaPoligonos r;
    ASSERT_EQ(r.Construye(0, 0, 640, 640), 0);
    auto* linea = reinterpret_cast<LineaRoce*>(&r);  // only its address is kept
    r.AnadeLinea(linea, {10, 10}, {200, 10});
    int32_t n = 0;
    for (int32_t c = 0; c < 4; ++c) {
        ASSERT_NE(r.GetLineasCelda(c, 0, n), nullptr) << c;
        EXPECT_EQ(n, 1);
    }
    r.GetLineasCelda(4, 0, n);
    EXPECT_EQ(n, 0);
    r.GetLineasCelda(0, 1, n);
    EXPECT_EQ(n, 0) << "only the rows of the line's box";
    CArrayDin<LineaRoce*> lineas;
    r.BuscaLineasEnCuadrado(100, 30, 40, lineas);
    EXPECT_EQ(lineas.GetCuenta(), 3) << "once per cell, repeats kept";
    EXPECT_EQ(r.GetLineasCelda(99, 0, n), nullptr);
}

TEST(RejillaPoligonos, OrdenPorAltura)
{
    std::vector<std::unique_ptr<PoligonoSuelto>> p;
    for (float z : {5.0f, 9.0f, 5.0f, std::nanf(""), 1.0f, 7.0f}) {
        p.push_back(std::make_unique<PoligonoSuelto>(std::vector<Punto2D>{{0, 0}, {1, 0}, {0, 1}}, z));
        p.back()->p.indice = int32_t(p.size() - 1);
    }
    p[4]->p.flags |= POLIGONO_SUPERIOR;
    p[5]->p.flags |= POLIGONO_SUPERIOR;
    std::vector<PoligonoMapa*> lista;
    for (auto& s : p) lista.push_back(&s->p);
    const auto Indices = [&] {
        std::vector<int32_t> v;
        for (PoligonoMapa* q : lista) v.push_back(q->indice);
        return v;
    };
    OrdenaPoligonosPorAltura(lista.data(), int32_t(lista.size()));
    EXPECT_EQ(Indices(), (std::vector<int32_t>{1, 0, 2, 3, 5, 4}))
        << "highest first, equal heights in their order, nothing passes a height that is not a number";
    OrdenaSuperpuestosPrimero(lista.data(), int32_t(lista.size()));
    EXPECT_EQ(Indices(), (std::vector<int32_t>{5, 4, 1, 0, 2, 3}));
}

TEST(RejillaPoligonos, Libera)
{
    RejillaPoligonos r;
    ASSERT_EQ(r.Construye(0, 0, 300, 300), 0);
    PoligonoSuelto s({{1, 1}, {290, 1}, {290, 290}});
    r.AnadePoligono(&s.p);
    r.Libera();
    EXPECT_FALSE(r.IsConstruida());
    int32_t n = 7;
    EXPECT_EQ(r.GetPoligonosCelda(0, 0, n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(r.GetPoligonoBajoPunto(5, 5, 0), nullptr);
}

}  // namespace
