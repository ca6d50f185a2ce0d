// Water of camera views: the file and its views, names and drift, the waves once per clock value,
// the span fillers against the surface's texture interpolated over each triangle, and bad files.
#include "EngineGrafico/Escena/GEAguaEscenario.h"

#include "EngineGrafico/Escena/AguaPrueba.h"
#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "data/FlujoFicheroMemoria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<Fichero> Flujo(const std::vector<uint8_t>& b) { return std::make_unique<FlujoFicheroMemoria>(b); }

struct Agua : ::testing::Test {
    demo::FicheroH2O descripcion = prueba::DescripcionAgua();
    GEAguaEscenario agua;
    GEImagenFondo fondo;
    void SetUp() override
    {
        ASSERT_EQ(agua.CargaDeFlujo(Flujo(demo::EscribeH2O(descripcion))), 0);
        ASSERT_EQ(fondo.Crea(128, 48, 16), 0);
        ASSERT_EQ(agua.CargaVista(0, &fondo, nullptr), 0);
    }
    // The texel a surface draws at (column, row), read back from the colour (its index).
    int32_t Texel(GESuperficieAgua& s, int32_t fila, int32_t columna, bool escalado = false)
    {
        uint16_t pixel = 0xFFFF;
        uint16_t* d = &pixel;
        int32_t cuenta = 1;
        if (escalado) {
            uint32_t pos = uint32_t(columna) << 16;
            s.PintaTramoEscalado(false, fila, 0x8000, 0, 200, cuenta, pos, d);
        } else {
            s.PintaTramo(false, fila, columna, cuenta, d);
        }
        return cuenta == 0 ? pixel : -1;
    }
    // The texture value the surface's vertices give (column, row), by barycentric interpolation
    // over the triangle its item names (the one that holds the column).
    float Interpola(const GESuperficieAgua& s, const demo::SuperficieH2O& d, int32_t fila, int32_t columna, bool enV)
    {
        for (const demo::ItemH2O& it : d.filas[size_t(fila) - d.primeraFila])
            if (columna >= it.primera && columna <= it.ultima) {
                const auto& t = d.triangulos[it.triangulo];
                const auto& v = s.GetVertices();
                const auto &a = v[t.vertices[0]], &b = v[t.vertices[1]], &c = v[t.vertices[2]];
                const float den =
                    (b.fila - c.fila) * (a.columna - c.columna) + (c.columna - b.columna) * (a.fila - c.fila);
                const float wa =
                    ((b.fila - c.fila) * (columna - c.columna) + (c.columna - b.columna) * (fila - c.fila)) / den;
                const float wb =
                    ((c.fila - a.fila) * (columna - c.columna) + (a.columna - c.columna) * (fila - c.fila)) / den;
                const float wc = 1.0f - wa - wb;
                return enV ? wa * a.v + wb * b.v + wc * c.v : wa * a.u + wb * b.u + wc * c.u;
            }
        return -1.0f;
    }
};

TEST_F(Agua, VistasYNombres)
{
    EXPECT_EQ(agua.GetNumVistas(), 2);
    EXPECT_EQ(agua.GetNumTexturas(), 2);
    EXPECT_EQ(fondo.GetNumAgua(), 3u);
    EXPECT_EQ(agua.GetNumSuperficies(0), 3);
    // A view whose list is empty loads without surfaces; a view the file lacks fails.
    EXPECT_EQ(agua.CargaVista(1, nullptr, nullptr), 0);
    EXPECT_EQ(agua.GetNumSuperficies(1), 0);
    EXPECT_EQ(agua.CargaVista(2, nullptr, nullptr), 1);
    // Names compare over 8 characters ignoring case: RIO answers "rio", not "RIO2".
    agua.SetDeriva(0, "rio", 2.0f, 3.0f);
    agua.SetDeriva(0, "RIO2", 9.0f, 9.0f);
    EXPECT_EQ(agua.GetSuperficie(0, 0)->factorDeriva[0], 2.0f);
    EXPECT_EQ(agua.GetSuperficie(0, 0)->factorDeriva[1], 3.0f);
    EXPECT_EQ(agua.GetSuperficie(0, 1)->factorDeriva[0], 0.0f);
    EXPECT_EQ(agua.GetSuperficie(0, 2)->factorDeriva[0], 0.0f);
    agua.LiberaVista(0);
    EXPECT_EQ(agua.GetNumSuperficies(0), 0);
}

TEST_F(Agua, DerivaSoloConElInterruptor)
{
    GESuperficieAgua& s = *agua.GetSuperficie(0, 0);
    agua.reloj = 5000;
    s.Avanza();
    EXPECT_EQ(s.deriva[0], 0.0f);
    // Started with the switch, the texture drifts across by one texel a tick.
    GEAguaEscenario otra;
    otra.avanceAgua = true;
    ASSERT_EQ(otra.CargaDeFlujo(Flujo(demo::EscribeH2O(descripcion))), 0);
    ASSERT_EQ(otra.CargaVista(0, nullptr, nullptr), 0);
    EXPECT_EQ(otra.reloj, GEAguaEscenario::RELOJ_INICIAL);
    otra.AvanzaReloj();
    otra.GetSuperficie(0, 0)->Avanza();
    EXPECT_EQ(otra.GetSuperficie(0, 0)->deriva[0], float(GEAguaEscenario::RELOJ_INICIAL + 1));
    EXPECT_EQ(otra.GetSuperficie(0, 0)->deriva[1], 0.0f);
}

TEST_F(Agua, LasOlasSeMuevenUnaVezPorValorDelReloj)
{
    GESuperficieAgua& s = *agua.GetSuperficie(0, 0);
    s.SeleccionaNivel(0, nullptr);
    EXPECT_FALSE(s.PreparaRect(0, 100, 10, 10));  // below its rows
    EXPECT_FALSE(s.PreparaRect(70, 8, 5, 5));  // right of its columns
    ASSERT_TRUE(s.PreparaRect(0, 0, 128, 48));
    const std::vector<GESuperficieAgua::Vertice> antes = s.GetVertices();
    ASSERT_TRUE(s.PreparaRect(0, 0, 128, 48));
    for (size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(s.GetVertices()[i].u, antes[i].u);
    agua.AvanzaReloj();
    ASSERT_TRUE(s.PreparaRect(0, 0, 128, 48));
    int32_t movidos = 0;
    for (size_t i = 0; i < antes.size(); ++i) {
        const auto& v = s.GetVertices()[i];
        movidos += v.u != antes[i].u;
        // Two cosine waves of 7 texels across and 5 down around the rest position.
        EXPECT_LE(std::fabs(v.u - v.reposoU), 7.0001f);
        EXPECT_LE(std::fabs(v.v - v.reposoV), 5.0001f);
    }
    EXPECT_GT(movidos, 0);
}

TEST_F(Agua, LasOlasDeUnValorDelRelojNoDependenDeLosFramesPintadosAntes)
{
    // A second copy of the same water, loaded at the same clock value: the same random phases.
    GEAguaEscenario otra;
    GEImagenFondo otroFondo;
    ASSERT_EQ(otra.CargaDeFlujo(Flujo(demo::EscribeH2O(descripcion))), 0);
    ASSERT_EQ(otroFondo.Crea(128, 48, 16), 0);
    ASSERT_EQ(otra.CargaVista(0, &otroFondo, nullptr), 0);
    GESuperficieAgua &cadaTick = *agua.GetSuperficie(0, 0), &saltando = *otra.GetSuperficie(0, 0);
    ASSERT_EQ(cadaTick.GetVertices().size(), saltando.GetVertices().size());
    // One is drawn at every clock value, the other only at some of them, as when frames are
    // skipped; the water of the values both are drawn at is the same.
    for (int32_t valor = 0; valor <= 40; ++valor, agua.AvanzaReloj(), otra.AvanzaReloj()) {
        ASSERT_TRUE(cadaTick.PreparaRect(0, 0, 128, 48));
        if (valor % 7 != 3 && valor != 40) continue;
        ASSERT_TRUE(saltando.PreparaRect(0, 0, 128, 48));
        for (size_t i = 0; i < cadaTick.GetVertices().size(); ++i) {
            const auto &a = cadaTick.GetVertices()[i], &b = saltando.GetVertices()[i];
            ASSERT_NEAR(a.u, b.u, 1e-4f) << "vertex " << i << " at clock value " << valor;
            ASSERT_NEAR(a.v, b.v, 1e-4f) << "vertex " << i << " at clock value " << valor;
        }
    }
    // The waves still move from one value to the next.
    const std::vector<GESuperficieAgua::Vertice> antes = cadaTick.GetVertices();
    ASSERT_TRUE(cadaTick.PreparaRect(0, 0, 128, 48));
    int32_t movidos = 0;
    for (size_t i = 0; i < antes.size(); ++i) movidos += cadaTick.GetVertices()[i].u != antes[i].u;
    EXPECT_GT(movidos, 0);
}

TEST_F(Agua, LosTexelesSeInterpolanSobreCadaTriangulo)
{
    for (int paso = 0; paso < 3; ++paso, agua.AvanzaReloj())
        for (int32_t k : {0, 1}) {
            GESuperficieAgua& s = *agua.GetSuperficie(0, k);
            s.SeleccionaNivel(0, nullptr);
            ASSERT_TRUE(s.PreparaRect(0, 0, 128, 48));
            for (int32_t fila = 8; fila < 40; ++fila)
                for (int32_t columna = 0; columna < 64; ++columna)
                    for (bool escalado : {false, true}) {
                        const int32_t t = Texel(s, fila, columna, escalado);
                        ASSERT_GE(t, 0) << fila << " " << columna;
                        const float e = Interpola(s, descripcion.vistas[0][size_t(k)], fila, columna, k == 1);
                        const float dif = std::fabs(std::remainder(float(t) - std::floor(e), 256.0f));
                        ASSERT_LE(dif, 1.0f) << "surface " << k << " row " << fila << " column " << columna;
                    }
            // Outside its rows and columns it covers nothing.
            EXPECT_EQ(Texel(s, 7, 10), -1);
            EXPECT_EQ(Texel(s, 20, 64), -1);
        }
}

TEST_F(Agua, RellenoSobreImagenMezclaALaMitad)
{
    GESuperficieAgua& s = *agua.GetSuperficie(0, 0);
    s.SeleccionaNivel(0, nullptr);
    s.PreparaRect(0, 0, 64, 48);
    uint16_t solo[64], mezcla[64];
    for (uint16_t& p : mezcla) p = 0xFFFF;
    uint16_t* d = solo;
    int32_t n = 64;
    s.PintaTramo(false, 20, 0, n, d);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(d, solo + 64);
    d = mezcla;
    n = 70;  // more than the surface covers: it stops at its last column
    s.PintaTramo(true, 20, 0, n, d);
    EXPECT_EQ(n, 6);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(mezcla[i], ((0xFFFF >> 1) & 0x7BEF) + ((solo[i] >> 1) & 0x7BEF)) << i;
}

TEST_F(Agua, FiltroSoloEnElNivelUno)
{
    GEFiltroColor filtro;
    ASSERT_TRUE(filtro.CreaTinte(0, 0, 255, GEFiltroColor::TINTE));
    const uint16_t antes = agua.GetNivelPaleta(0, 1)[200];
    agua.SetFiltro(&filtro);
    EXPECT_EQ(agua.GetNivelPaleta(0, 0)[200], 200);
    EXPECT_NE(agua.GetNivelPaleta(0, 1)[200], antes);
    GESuperficieAgua& s = *agua.GetSuperficie(0, 0);
    const uint16_t noche[256] = {};
    s.SeleccionaNivel(1, noche);  // an explicit table for a level above 0
    s.PreparaRect(0, 0, 64, 48);
    EXPECT_EQ(Texel(s, 20, 5), 0);
}

TEST(AguaFichero, FicherosMalosSeRechazan)
{
    const demo::FicheroH2O descripcion = prueba::DescripcionAgua();
    const std::vector<uint8_t> bueno = demo::EscribeH2O(descripcion);
    // The first surface of view 0 starts after the head, the offsets, two textures and palettes
    // and the view's count.
    const size_t superficie = 8 + 8 + 2 * (65536 + 1024) + 4;
    const size_t bloque = superficie + 36;
    auto con = [&](size_t p, uint32_t v) {
        std::vector<uint8_t> b = bueno;
        for (int i = 0; i < 4; ++i) b[p + size_t(i)] = uint8_t(v >> (8 * i));
        return b;
    };
    const demo::SuperficieH2O& rio = descripcion.vistas[0][0];
    const size_t triangulos = bloque + 40 * rio.vertices.size();
    const size_t filas = triangulos + 76 * rio.triangulos.size();
    const size_t items = filas + 8 * rio.filas.size();
    const struct Caso {
        const char* que;
        std::vector<uint8_t> datos;
        bool cabecera;  // the head already fails
    } casos[] = {
        {"a head cut short", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 6), true},
        {"more textures than the file holds", con(4, 3), true},
        {"more views than the file holds", con(0, 100000), true},
        {"textures cut short", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 70000), true},
        {"a view offset past the end", con(8, 0x7FFFFFF0), false},
        {"more surfaces than bytes", con(superficie - 4, 1000000), false},
        {"more vertices than bytes", con(superficie + 8, 0x10000000), false},
        {"a vertex offset not on a vertex", con(triangulos, 41), false},
        {"a vertex offset past the vertices", con(triangulos + 4, 40 * 10000), false},
        {"a triangle past the triangles", con(items, 0x7FFF), false},
        {"rows with more items than there are", con(filas + 4, 100000), false},
        {"a texture the file lacks", con(superficie + 32, 2), false},
        {"a surface cut short", std::vector<uint8_t>(bueno.begin(), bueno.begin() + long(filas)), false},
    };
    for (const Caso& c : casos) {
        GEAguaEscenario agua;
        const int32_t r = agua.CargaDeFlujo(Flujo(c.datos));
        EXPECT_EQ(r, c.cabecera ? 1 : 0) << c.que;
        if (c.cabecera) {
            EXPECT_FALSE(agua.IsCargada()) << c.que;
            continue;
        }
        GEImagenFondo fondo;
        ASSERT_EQ(fondo.Crea(4, 4, 4), 0);
        EXPECT_EQ(agua.CargaVista(0, &fondo, nullptr), 1) << c.que;
        EXPECT_EQ(agua.GetNumSuperficies(0), 0) << c.que;
        EXPECT_EQ(fondo.GetNumAgua(), 0u) << c.que;
    }
}

}  // namespace
