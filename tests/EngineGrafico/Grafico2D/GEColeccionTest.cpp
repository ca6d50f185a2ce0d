// The mask collection: storage (shared array or its own), element order and stops, levels,
// sub-masks and the overlap rule.
#include "EngineGrafico/Grafico2D/GEColeccion.h"

#include "EngineGrafico/Grafico2D/GEMascara.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An element that covers with one byte value and records what it was asked.
class Elemento : public GEMascara {
public:
    Elemento(uint8_t valor, GERect r = {0, 0, 100, 100}, int32_t respuesta = 0) : valor(valor), respuesta(respuesta)
    {
        rect = r;
        activa = marcada = true;
    }
    int32_t Prepara(int32_t indice, const GERect& r) override
    {
        preparado = r;
        indicePreparado = indice;
        return respuesta;
    }
    int32_t EscribeFila(int32_t indice, int32_t fila, int32_t x, int32_t n, uint8_t* b) override
    {
        pedidos.push_back("E" + std::to_string(indice) + " " + std::to_string(fila) + " " + std::to_string(x) + " " +
                          std::to_string(n));
        for (int32_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((valor + i) % 3);
        return respuesta;
    }
    int32_t CombinaFila(int32_t indice, int32_t, int32_t, int32_t n, uint8_t* b) override
    {
        pedidos.push_back("C" + std::to_string(indice));
        for (int32_t i = 0; i < n; ++i) b[i] = std::max(b[i], valor);
        return respuesta;
    }
    uint8_t valor;
    int32_t respuesta;
    GERect preparado{};
    int32_t indicePreparado = -1;
    std::vector<std::string> pedidos;
};

TEST(Coleccion, VaciaNoEstaActivaYAlternaLaFila)
{
    GEColeccion c;
    ASSERT_EQ(c.Crea(4, false), 0);
    EXPECT_FALSE(c.IsActiva());
    EXPECT_EQ(c.Prepara({0, 0, 5, 5}), 0);
    uint8_t b[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(c.RellenaFila(3, 4, 5, b, 0), 0);
    EXPECT_EQ(std::vector<uint8_t>(b, b + 6), (std::vector<uint8_t>{0, 1, 0, 1, 0, 9}));
    EXPECT_EQ(c.GetTipo(), 1);
    EXPECT_EQ(c.GetEscala(), 1.0f);
}

TEST(Coleccion, AlmacenCompartidoYPropio)
{
    GEColeccion a, b, c;
    ASSERT_EQ(a.Crea(5, true), 0);
    EXPECT_EQ(a.GetCapacidad(), 200u);
    EXPECT_TRUE(a.IsCompartida());
    ASSERT_EQ(b.Crea(5, true), 0);
    EXPECT_EQ(b.GetCapacidad(), 5u);
    EXPECT_FALSE(b.IsCompartida());
    a.Libera();
    EXPECT_FALSE(a.IsCreada());
    ASSERT_EQ(c.Crea(5, true), 0);
    EXPECT_TRUE(c.IsCompartida());
    c.Libera();
    ASSERT_EQ(c.Crea(0, false), 0);
    EXPECT_TRUE(c.IsCreada());
    Elemento e(1);
    EXPECT_EQ(c.Anade(&e), 2);  // no room
}

TEST(Coleccion, AnadeSoloMarcadasYHastaLaCapacidad)
{
    GEColeccion c;
    ASSERT_EQ(c.Crea(2, false), 0);
    Elemento e1(1), e2(2), e3(0);
    e1.marcada = false;
    EXPECT_EQ(c.Anade(&e1), 2);
    EXPECT_EQ(c.Anade(&e2), 0);
    EXPECT_EQ(c.Anade(&e3), 0);
    EXPECT_EQ(c.Anade(&e2), 2);
    EXPECT_TRUE(c.IsActiva());
    c.VaciaElementos();
    EXPECT_FALSE(c.IsActiva());
    EXPECT_EQ(c.GetCapacidad(), 2u);
}

TEST(Coleccion, FilasEnOrdenHastaLaPrimeraRespuesta)
{
    GEColeccion c;
    ASSERT_EQ(c.Crea(3, false), 0);
    Elemento e0(0), e1(1, {}, 7), e2(2);
    c.Anade(&e0), c.Anade(&e1), c.Anade(&e2);
    uint8_t b[4] = {};
    EXPECT_EQ(c.RellenaFila(5, 6, 4, b, 0), 7);
    EXPECT_EQ(e0.pedidos, (std::vector<std::string>{"E0 5 6 4"}));
    EXPECT_EQ(e1.pedidos, (std::vector<std::string>{"C1"}));
    EXPECT_TRUE(e2.pedidos.empty());
    EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{1, 1, 2, 1}));
}

TEST(Coleccion, NivelesFinosYBajos)
{
    GEColeccion c;
    ASSERT_EQ(c.Crea(1, false), 0);
    Elemento e(0);
    c.Anade(&e);
    c.nivelBase = 2;
    uint8_t b[32];
    for (auto& x : b) x = 9;
    // One level above the base: 20 columns from twice the column on twice the row, then every
    // second byte.
    EXPECT_EQ(c.RellenaFila(3, 4, 10, b, 3), 0);
    EXPECT_EQ(e.pedidos.back(), "E0 6 8 20");
    for (int j = 0; j < 10; ++j) EXPECT_EQ(b[j], (2 * j) % 3) << j;
    // Below the base level nothing is written.
    for (auto& x : b) x = 9;
    EXPECT_EQ(c.RellenaFila(3, 4, 10, b, 1), 0);
    for (auto x : b) EXPECT_EQ(x, 9);
    // The scaled fill is the fill at level 0, whatever the scale.
    c.nivelBase = 0;
    EXPECT_EQ(c.RellenaFilaEscalada(1, 2, 3, b, 0.25f), 0);
    EXPECT_EQ(e.pedidos.back(), "E0 1 2 3");
}

TEST(Coleccion, SubMascaras)
{
    GEColeccion c;
    ASSERT_EQ(c.Crea(4, false), 0);
    Elemento dentro(1, {10, 10, 5, 5}), fuera(1, {40, 40, 5, 5}), otra(2, {0, 0, 12, 12});
    c.Anade(&dentro), c.Anade(&fuera), c.Anade(&otra);
    c.nivelBase = 1;
    const GERect r{11, 11, 3, 3};
    GEMascaraOclusion* s1 = c.CreaSubMascara(r, 0);
    ASSERT_EQ(s1, &g_ColeccionGlobal);
    EXPECT_TRUE(g_ColeccionGlobal.IsCompartida());
    EXPECT_EQ(g_ColeccionGlobal.GetCuenta(), 2u);
    EXPECT_EQ(g_ColeccionGlobal.GetElemento(0), &dentro);
    EXPECT_EQ(g_ColeccionGlobal.GetElemento(1), &otra);
    EXPECT_EQ(s1->nivelBase, 1);
    EXPECT_EQ(otra.indicePreparado, 1);
    EXPECT_EQ(otra.preparado.x, 11);
    // While the shared array is held, a second sub-mask is a collection of its own.
    GEMascaraOclusion* s2 = c.CreaSubMascara(r, 0);
    ASSERT_NE(s2, nullptr);
    ASSERT_NE(s2, &g_ColeccionGlobal);
    auto* propia = static_cast<GEColeccion*>(s2);
    EXPECT_FALSE(propia->IsCompartida());
    EXPECT_EQ(propia->GetCapacidad(), 3u);
    EXPECT_EQ(propia->GetCuenta(), 2u);
    c.LiberaSubMascara(s2);
    c.LiberaSubMascara(s1);
    EXPECT_FALSE(g_ColeccionGlobal.IsCreada());
    GEColeccion d;
    ASSERT_EQ(d.Crea(1, true), 0);
    EXPECT_TRUE(d.IsCompartida());  // the shared array was given back
}

TEST(Coleccion, Solape)
{
    const GERect e{10, 0, 5, 1};
    EXPECT_TRUE(SeSolapanRects(e, {14, 0, 1, 1}));
    EXPECT_TRUE(SeSolapanRects(e, {5, 0, 6, 1}));
    EXPECT_FALSE(SeSolapanRects(e, {15, 0, 1, 1}));
    EXPECT_FALSE(SeSolapanRects(e, {5, 0, 5, 1}));
    EXPECT_TRUE(SeSolapanRects(e, {12, 0, 0, 0}));  // width 0 inside the span still touches
}

}  // namespace
