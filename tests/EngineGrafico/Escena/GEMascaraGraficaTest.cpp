// Occlusion masks: plain rows and their combination, the delta form against the plain one row by
// row (both group forms, clipped and combined), the encoder's choices, and delta data in place
// checked before use.
#include "EngineGrafico/Escena/GEMascaraGrafica.h"
#include "EngineGrafico/Escena/GEMascaraGraficaDelta.h"
#include "EngineGrafico/Escena/MascarasPrueba.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using prueba::CodigosMascara;
using prueba::MascaraPlanaDe;

TEST(MascaraGraficaPlana, FilasYCombinacion)
{
    // One row: 0 0 1 2 2 1 0 0 1 1.
    const std::vector<uint8_t> codigos = {0, 0, 1, 2, 2, 1, 0, 0, 1, 1};
    GEMascaraGrafica m;
    MascaraPlanaDe(m, {5, 7, 10, 1}, codigos);
    uint8_t fila[14];
    std::memset(fila, 9, sizeof fila);
    // Rows and columns relative to the mask itself until it is prepared for a rectangle.
    ASSERT_EQ(m.GeneraFila(0, 0, -2, 14, fila), 0);
    const uint8_t esperada[14] = {0, 0, 0, 0, 1, 2, 2, 1, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(0, std::memcmp(fila, esperada, 14));
    // Combined: covered sets 2, an edge gives 1 over 0, keeps 1 and 2, and turns 3 into 0.
    uint8_t buffer[10] = {3, 3, 3, 0, 1, 3, 2, 0, 0, 2};
    m.AplicaFila(0, 0, 0, 10, buffer);
    const uint8_t combinada[10] = {3, 3, 0, 2, 2, 0, 2, 0, 1, 2};
    EXPECT_EQ(0, std::memcmp(buffer, combinada, 10));
    // A row outside: zeros generated, the buffer untouched when combined.
    std::memset(fila, 9, sizeof fila);
    m.GeneraFila(0, -1, 0, 10, fila);
    EXPECT_EQ(fila[0], 0);
    EXPECT_EQ(fila[9], 0);
    std::memset(fila, 9, sizeof fila);
    m.AplicaFila(0, 1, 0, 10, fila);
    EXPECT_EQ(fila[3], 9);
}

TEST(MascaraGraficaPlana, FilasQueNoCubrenElAnchoSeRechazan)
{
    GEMascaraGrafica m;
    // Two rows; the second's runs stop at 3 of 4 columns, then the data ends.
    ASSERT_EQ(m.Crea({0, 0, 4, 2}, 3), 0);
    m.GetTablaFilas()[0] = 0;
    m.GetTablaFilas()[1] = 1;
    m.GetDatos()[0] = 4;
    m.GetDatos()[1] = 1;
    m.GetDatos()[2] = 2;
    EXPECT_EQ(m.Valida(), 1);
    EXPECT_FALSE(m.IsValida());
    uint8_t fila[4] = {7, 7, 7, 7};
    m.GeneraFila(0, 0, 0, 4, fila);
    EXPECT_EQ(fila[0], 0);
    // An offset beyond the data.
    ASSERT_EQ(m.Crea({0, 0, 4, 1}, 1), 0);
    m.GetTablaFilas()[0] = 5;
    m.GetDatos()[0] = 4;
    EXPECT_EQ(m.Valida(), 1);
}

// Every row of the delta mask against the plain one: generated over a dirty buffer, and combined
// into a buffer of random codes, for requests that start left of the mask and end right of it.
void ComparaFilas(GEMascaraGrafica& plana, GEMascaraGraficaDelta& delta, int32_t indice, AleatorioPrueba& a)
{
    const GERect& r = plana.rect;
    const int32_t n = r.ancho + 9;
    std::vector<uint8_t> p(static_cast<size_t>(n));
    std::vector<uint8_t> d(static_cast<size_t>(n));
    for (int32_t fila = -2; fila < r.alto + 2; ++fila) {
        const int32_t x = a.Entre(-5, 3);
        std::fill(p.begin(), p.end(), 7);
        std::fill(d.begin(), d.end(), 7);
        plana.GeneraFila(indice, fila, x, n, p.data());
        delta.GeneraFila(indice, fila, x, n, d.data());
        ASSERT_EQ(p, d) << "generated row " << fila;
        for (int32_t k = 0; k < n; ++k) p[size_t(k)] = d[size_t(k)] = uint8_t(a.Menor(3));
        plana.AplicaFila(indice, fila, x, n, p.data());
        delta.AplicaFila(indice, fila, x, n, d.data());
        ASSERT_EQ(p, d) << "combined row " << fila;
    }
}

TEST(MascaraGraficaDelta, DaLasMismasFilasQueLaPlana)
{
    struct Caso {
        int32_t ancho, alto;
        bool ruido;
    };
    const Caso casos[] = {{1, 1, false},    {7, 3, false},   {16, 8, false},   {40, 12, false},  {64, 64, true},
                          {200, 37, false}, {333, 17, true}, {1023, 9, false}, {1024, 9, false}, {1500, 20, true}};
    AleatorioPrueba a(11);
    int32_t gruposSpans = 0, gruposBitmap = 0;
    for (const Caso& c : casos)
        for (uint64_t semilla = 0; semilla < 4; ++semilla) {
            const GERect rect{a.Entre(-50, 50), a.Entre(-50, 50), c.ancho, c.alto};
            GEMascaraGrafica plana;
            MascaraPlanaDe(plana, rect, CodigosMascara(c.ancho, c.alto, semilla * 31 + uint64_t(c.ancho), c.ruido));
            GEMascaraGraficaDelta delta;
            ASSERT_TRUE(delta.Convierte(&plana));
            EXPECT_EQ(delta.GetNumGrupos(), (c.alto + 7) / 8);
            for (int32_t g = 0; g < delta.GetNumGrupos(); ++g) {
                if (delta.IsGrupoSpans(g))
                    ++gruposSpans;
                else
                    ++gruposBitmap;
            }
            // Wider than 1023 columns, the span form cannot hold the columns: bitmaps only.
            if (c.ancho > GEMascaraGraficaDelta::ANCHO_MAXIMO_SPANS) {
                for (int32_t g = 0; g < delta.GetNumGrupos(); ++g) EXPECT_FALSE(delta.IsGrupoSpans(g));
            }
            ComparaFilas(plana, delta, 0, a);
            // Prepared for a rectangle that cuts the mask on every side: rows relative to it.
            const GERect corte{rect.x + c.ancho / 3, rect.y + c.alto / 4, c.ancho / 2 + 1, c.alto / 2 + 1};
            ASSERT_EQ(plana.Prepara(2, corte), 0);
            ASSERT_EQ(delta.Prepara(2, corte), 0);
            ComparaFilas(plana, delta, 2, a);
        }
    EXPECT_GT(gruposSpans, 0);
    EXPECT_GT(gruposBitmap, 0);
}

TEST(MascaraGraficaDelta, FormasElegidas)
{
    // A row 0 0 1 2 2 2 1 0: one full span from column 2 to 7 with both edges.
    {
        const GERect rect{0, 0, 8, 1};
        const std::vector<uint8_t> bytes = prueba::BytesDelta(rect, {0, 0, 1, 2, 2, 2, 1, 0});
        ASSERT_EQ(bytes.size(), 4u + 6u);
        EXPECT_EQ(bytes[4], 0x01);  // row 0 flagged, the span form
        EXPECT_EQ(bytes[5], 0x03);  // a new list of one span
        const uint32_t s =
            uint32_t(bytes[6]) | uint32_t(bytes[7]) << 8 | uint32_t(bytes[8]) << 16 | uint32_t(bytes[9]) << 24;
        EXPECT_EQ(s & 1, 1u);
        EXPECT_EQ(s >> 22, 2u);  // start
        EXPECT_EQ((s >> 12) & 1023, 7u);  // end (exclusive)
        EXPECT_EQ(s & 0xC, 0xCu);  // both edges
    }
    // A group covered all over: uniform cells of the bitmap form, no blocks.
    {
        const GERect rect{0, 0, 16, 8};
        const std::vector<uint8_t> bytes = prueba::BytesDelta(rect, std::vector<uint8_t>(16 * 8, 2));
        ASSERT_EQ(bytes.size(), 8u + 1u);
        EXPECT_EQ(bytes[8], 0x28);  // marker 0, cells 0 and 1 covered
    }
    // Height 12: two groups, the second for rows 8 to 11.
    {
        std::vector<uint8_t> codigos(4 * 12, 0);
        for (int32_t y = 8; y < 12; ++y) codigos[size_t(y) * 4 + 1] = 2;
        GEMascaraGrafica plana;
        MascaraPlanaDe(plana, {0, 0, 4, 12}, codigos);
        GEMascaraGraficaDelta delta;
        ASSERT_TRUE(delta.Convierte(&plana));
        EXPECT_EQ(delta.GetNumGrupos(), 2);
        uint8_t fila[4];
        delta.GeneraFila(0, 7, 0, 4, fila);
        EXPECT_EQ(fila[1], 0);
        delta.GeneraFila(0, 11, 0, 4, fila);
        EXPECT_EQ(fila[1], 2);
    }
}

TEST(MascaraGraficaDelta, SinPlanaONoSanaNoConvierte)
{
    GEMascaraGraficaDelta delta;
    EXPECT_FALSE(delta.Convierte(nullptr));
    GEMascaraGrafica vacia;
    EXPECT_FALSE(delta.Convierte(&vacia));
    EXPECT_FALSE(delta.IsCreada());
}

TEST(MascaraGraficaDelta, DatosEnSuSitioSeCompruebanAntes)
{
    const GERect rect{3, 4, 40, 16};
    const std::vector<uint8_t> buena = prueba::BytesDelta(rect, CodigosMascara(40, 16, 5));
    {
        GEMascaraGraficaDelta m;
        ASSERT_EQ(m.Enlaza(rect, buena.data(), int64_t(buena.size())), 0);
        EXPECT_FALSE(m.IsPropia());
    }
    const size_t tabla = 4 * (16 / 8 + 1);
    auto con = [&](auto cambia) {
        std::vector<uint8_t> b = buena;
        cambia(b);
        return b;
    };
    auto pon32 = [](std::vector<uint8_t>& b, size_t p, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[p + size_t(i)] = uint8_t(v >> (8 * i));
    };
    const struct Caso {
        const char* que;
        std::vector<uint8_t> datos;
    } casos[] = {
        {"shorter than its table", std::vector<uint8_t>(buena.begin(), buena.begin() + 8)},
        {"a group offset past the data", con([&](std::vector<uint8_t>& b) { pon32(b, 4, 100000); })},
        {"a span list of 8", con([&](std::vector<uint8_t>& b) {
             pon32(b, 0, 0);
             b[tabla] = 1;
             b[tabla + 1] = 17;
         })},
        {"a first row that updates", con([&](std::vector<uint8_t>& b) {
             pon32(b, 0, 0);
             b[tabla] = 1;
             b[tabla + 1] = 2;
         })},
        {"an update of a span it lacks", con([&](std::vector<uint8_t>& b) {
             pon32(b, 0, 0);
             b[tabla] = 3;  // rows 0 and 1
             b[tabla + 1] = 1;  // no spans
             b[tabla + 2] = 2;  // update span 0
             b[tabla + 3] = 0;
         })},
        {"a bitmap group whose mixed blocks run past the end", con([&](std::vector<uint8_t>& b) {
             b.resize(tabla + 2);
             pon32(b, 0, 0);
             pon32(b, 4, 0);
             b[tabla] = 0xFC;  // cells 0, 1 and 2 mixed
             b[tabla + 1] = 0xFF;
         })},
    };
    for (const Caso& c : casos) {
        GEMascaraGraficaDelta m;
        EXPECT_EQ(m.Enlaza(rect, c.datos.data(), int64_t(c.datos.size())), 1) << c.que;
        EXPECT_FALSE(m.IsCreada()) << c.que;
        uint8_t fila[40];
        std::memset(fila, 5, sizeof fila);
        m.GeneraFila(0, 0, 0, 40, fila);
        EXPECT_EQ(fila[10], 0) << c.que;
    }
}

TEST(MascaraGraficaDelta, DosMascarasConElMismoIndiceNoSeConfunden)
{
    // Two masks drawn one after the other under one drawing index: each row is its own.
    const GERect rect{0, 0, 30, 8};
    // Slanted stretches, which the span form holds best.
    std::vector<uint8_t> ca(30 * 8, 0), cb(30 * 8, 0);
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 3 + y; x < 12 + y; ++x) ca[size_t(y) * 30 + size_t(x)] = 2;
        for (int32_t x = 20 - y; x < 27; ++x) cb[size_t(y) * 30 + size_t(x)] = 2;
        cb[size_t(y) * 30 + 20 - size_t(y)] = 1;
    }
    GEMascaraGrafica pa, pb;
    MascaraPlanaDe(pa, rect, ca);
    MascaraPlanaDe(pb, rect, cb);
    GEMascaraGraficaDelta a, b;
    ASSERT_TRUE(a.Convierte(&pa));
    ASSERT_TRUE(b.Convierte(&pb));
    ASSERT_TRUE(a.IsGrupoSpans(0));
    ASSERT_TRUE(b.IsGrupoSpans(0));
    a.Prepara(3, rect);
    b.Prepara(3, rect);
    uint8_t fa[30], fb[30], ea[30], eb[30];
    for (int32_t f = 0; f < 8; ++f) {
        a.GeneraFila(3, f, 0, 30, fa);
        b.GeneraFila(3, f, 0, 30, fb);
        pa.GeneraFila(3, f, 0, 30, ea);
        pb.GeneraFila(3, f, 0, 30, eb);
        ASSERT_EQ(0, std::memcmp(fa, ea, 30)) << f;
        ASSERT_EQ(0, std::memcmp(fb, eb, 30)) << f;
    }
}

TEST(MascaraGraficaDelta, LaCacheCompartidaSeVaConLaUltimaMascara)
{
    ASSERT_EQ(GEMascaraGraficaDelta::GetMascarasVivas(), 0);
    {
        auto m = std::make_unique<GEMascaraGraficaDelta>();
        m->Prepara(9, {0, 0, 1, 1});
        EXPECT_EQ(GEMascaraGraficaDelta::GetCapacidadCache(), 10);
        GEMascaraGraficaDelta otra;
        EXPECT_EQ(GEMascaraGraficaDelta::GetMascarasVivas(), 2);
    }
    EXPECT_EQ(GEMascaraGraficaDelta::GetMascarasVivas(), 0);
    EXPECT_EQ(GEMascaraGraficaDelta::GetCapacidadCache(), 0);
}

}  // namespace
