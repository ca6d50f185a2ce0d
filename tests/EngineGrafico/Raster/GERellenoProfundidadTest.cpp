// The span fillers over 32-bit depth entries (flat groups 8 to 11 of the banded table and the
// three mesh depth tables) against one plain per-pixel loop on random spans, and the cases that
// pin down the test, the four updates and the stepping of the packed depth word.
#include "EngineGrafico/Raster/GERaster.h"
#include "EngineGrafico/Raster/GETablasRelleno.h"

#include "EngineGrafico/Raster/GERasterReferencia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum Tipo { GUARDA, LIMPIA, PRUEBA, ALTA };

// The packed step: depth part in bits 0-16, second value in bits 17-30, each wrapping alone.
uint32_t Suma(uint32_t z, uint32_t d) { return ((z + d) & 0x1FFFF) | ((((z >> 17) + (d >> 17)) & 0x3FFF) << 17); }

struct Caso {
    int32_t n = 0;
    uint32_t z = 0, dz = 0;
    int32_t u = 0, v = 0, du = 0, dv = 0, dudy = 0, dvdy = 0;
};

// Runs a filler on a span with guard entries on both sides and compares it with the loop.
std::string Ejecuta(PintorRelleno pintor, Tipo tipo, bool textura, int filtro, int modo, const Caso& c,
                    const ref::Textura& t, AleatorioPrueba& azar)
{
    const int kMargen = 3;
    std::vector<uint16_t> px(size_t(c.n + 2 * kMargen));
    std::vector<uint32_t> ent(px.size());
    for (size_t i = 0; i < px.size(); ++i) {
        px[i] = azar.Pixel();
        ent[i] = uint32_t(azar.Siguiente());
    }
    // Some entries at the very depth of their pixel.
    uint32_t z = c.z;
    for (int32_t i = 0; i < c.n; ++i) {
        if (azar.Menor(4) == 0) ent[size_t(kMargen + i)] = (ent[size_t(kMargen + i)] & 0xFFFF0000) | (z & 0xFFFF);
        z = Suma(z, c.dz);
    }
    std::vector<uint16_t> pxRef = px;
    std::vector<uint32_t> entRef = ent;
    GEEstadoRelleno e;
    e.texeles = t.texeles.data();
    e.paleta = t.paleta.data();
    e.mascaraU = t.w, e.mascaraV = t.h;
    e.du = c.du, e.dv = c.dv, e.dudy = c.dudy, e.dvdy = c.dvdy;
    GERaster::PreparaTextura(e, filtro);
    e.destino = px.data() + kMargen;
    e.profundidad32 = ent.data() + kMargen;
    e.cuenta = c.n;
    e.z = int32_t(c.z), e.dz = int32_t(c.dz);
    e.u = c.u, e.v = c.v;
    e.color = 0x1234u | (uint32_t(azar.Pixel()) << 16);
    const uint32_t color = e.color & 0xFFFF;
    pintor(e);
    z = c.z;
    int64_t u = c.u, v = c.v;
    for (int32_t i = 0; i < c.n; ++i) {
        const size_t k = size_t(kMargen + i);
        if ((entRef[k] & 0xFFFF) > (z & 0xFFFF)) {
            switch (tipo) {
            case GUARDA: entRef[k] = z; break;
            case LIMPIA: entRef[k] = 0xFFFF; break;
            case PRUEBA: break;
            case ALTA: entRef[k] = (entRef[k] & 0xFFFF) | (z & 0xFFFF0000); break;
            }
            if (tipo != LIMPIA) {
                const uint16_t s = textura ? uint16_t(filtro == 0 ? t.Color(u >> 16, v >> 16) : 0) : uint16_t(color);
                if (!textura || filtro == 0)
                    pxRef[k] = ref::Regla(modo, s, pxRef[k]);
                else {
                    const int sh = filtro - 1;
                    auto col = [&](int64_t a, int64_t b) { return t.Color(a >> 16, b >> 16); };
                    const int64_t ox = c.du >> sh, oy = c.dv >> sh, qx = c.dudy >> sh, qy = c.dvdy >> sh;
                    pxRef[k] = ref::Regla(modo,
                                          ref::Filtro5(col(u, v), col(u - ox, v - oy), col(u + ox, v + oy),
                                                       col(u - qx, v - qy), col(u + qx, v + qy)),
                                          pxRef[k]);
                }
            }
        }
        z = Suma(z, c.dz);
        u += c.du, v += c.dv;
    }
    for (size_t i = 0; i < px.size(); ++i) {
        if (px[i] != pxRef[i]) return "pixel " + std::to_string(int(i) - kMargen);
        if (ent[i] != entRef[i]) return "entry " + std::to_string(int(i) - kMargen);
    }
    return "";
}

}  // namespace

TEST(RellenoProfundidad, CadaEntradaIgualAlBucleDeReferencia)
{
    AleatorioPrueba azar(0x32E7);
    const ref::Textura t(16, 8, azar);
    struct Tabla {
        const PintorRelleno* entradas;
        int grupos;
        bool textura;
        Tipo tipo;  // of every group (flat table: group 8 + kind)
    };
    const Tabla tablas[] = {
        {TablaRellenoBandas.data() + 8 * 5, 4, false, GUARDA},
        {TablaRellenoMallaEscribeZ.data(), 4, true, GUARDA},
        {TablaRellenoMallaPruebaZ.data(), 4, true, PRUEBA},
        {TablaRellenoMallaEscribeAlta.data(), 4, true, ALTA},
    };
    for (const Tabla& tabla : tablas)
        for (int g = 0; g < tabla.grupos; ++g)
            for (int modo = 1; modo <= 5; ++modo) {
                const PintorRelleno p = tabla.entradas[g * 5 + modo - 1];
                if (tabla.textura && (g == 0 || g == 2)) {
                    EXPECT_EQ(p, nullptr);
                    continue;
                }
                ASSERT_NE(p, nullptr);
                const Tipo tipo = tabla.textura ? tabla.tipo : Tipo(g);
                for (int k = 0; k < 200; ++k) {
                    Caso c;
                    c.n = azar.Menor(8) == 0 ? -azar.Entre(0, 3) : azar.Entre(1, 70);
                    c.z = uint32_t(azar.Entre(1000, 64000)) | (azar.Menor(16384) << 17);
                    // Depth steps of either sign (a 17-bit field), second-value steps of either sign.
                    c.dz = (uint32_t(azar.Entre(-300, 300)) & 0x1FFFF) | ((uint32_t(azar.Entre(-3, 3)) & 0x3FFF) << 17);
                    c.u = azar.Entre(-40 << 16, 40 << 16), c.v = azar.Entre(-40 << 16, 40 << 16);
                    c.du = azar.Entre(-3 << 16, 3 << 16), c.dv = azar.Entre(-3 << 16, 3 << 16);
                    c.dudy = azar.Entre(-3 << 16, 3 << 16), c.dvdy = azar.Entre(-3 << 16, 3 << 16);
                    const int filtro = tabla.textura && g == 3 ? azar.Entre(1, 3) : 0;
                    const std::string fallo = Ejecuta(p, tipo, tabla.textura, filtro, modo, c, t, azar);
                    ASSERT_TRUE(fallo.empty()) << "group " << g << " mode " << modo << " n " << c.n << ": " << fallo;
                }
            }
}

TEST(RellenoProfundidad, DisposicionDeLasTablas)
{
    for (const auto* tabla : {&TablaRellenoMallaEscribeZ, &TablaRellenoMallaPruebaZ, &TablaRellenoMallaEscribeAlta})
        for (int g = 0; g < NUM_GRUPOS_MALLA; ++g) EXPECT_EQ((*tabla)[size_t(g * 5 + 2)], (*tabla)[size_t(g * 5 + 3)]);
    // The reset group is one routine for every mode.
    for (int m = 1; m < 5; ++m) EXPECT_EQ(TablaRellenoBandas[9 * 5 + m], TablaRellenoBandas[9 * 5]);
    // A bare mode outside 1..5 has no entry, even past the last group of a table.
    for (uint32_t modo : {0u, 6u, 10u, 17u}) {
        EXPECT_EQ(SeleccionaRellenoEstricto(TablaRellenoMallaEscribeZ, 3, modo), nullptr) << modo;
        EXPECT_EQ(SeleccionaRellenoEstricto(TablaRellenoBandas, 11, modo), nullptr) << modo;
    }
}

TEST(RellenoProfundidad, PruebaYActualizaciones)
{
    GEEstadoRelleno e;
    uint16_t px[4];
    uint32_t ent[4];
    auto pinta = [&](int grupo, uint32_t z, uint32_t dz, std::initializer_list<uint32_t> entradas, int n = 4) {
        std::copy(entradas.begin(), entradas.end(), ent);
        std::fill(px, px + 4, 0x1111);
        e.destino = px, e.profundidad32 = ent, e.cuenta = n, e.z = int32_t(z), e.dz = int32_t(dz), e.color = 0xF800F800;
        TablaRellenoBandas[size_t(grupo * 5)](e);
    };
    // The high half plays no part in the test: depth 16 fails against depth 32, passes against 15.
    pinta(10, 32 | (5u << 17), 0, {16 | 0xFFFF0000, 16, 0x7FFF0010, 33});
    EXPECT_EQ(px[0], 0x1111);
    EXPECT_EQ(px[1], 0x1111);
    EXPECT_EQ(px[2], 0x1111);
    EXPECT_EQ(px[3], 0xF800);
    pinta(10, 15 | (5u << 17), 0, {16 | 0xFFFF0000, 15, 16, 16});
    EXPECT_EQ(px[0], 0xF800);
    EXPECT_EQ(px[1], 0x1111);  // equal fails
    // Value only: the depth stays, so the next pixel at the same depth still passes.
    pinta(11, 100 | (9u << 17), 0, {200, 200, 100, 50});
    EXPECT_EQ(ent[0], 200 | (9u << 17));
    EXPECT_EQ(ent[1], 200 | (9u << 17));
    EXPECT_EQ(ent[2], 100u);
    EXPECT_EQ(px[1], 0xF800);
    // Reset: farthest with second value 0, no pixel.
    pinta(9, 100 | (9u << 17), 0, {200 | (3u << 17), 100, 50, 0xFFFF});
    EXPECT_EQ(ent[0], 0xFFFFu);
    EXPECT_EQ(ent[1], 100u);
    EXPECT_EQ(px[0], 0x1111);
    // Store: the whole word; a count of 0 touches nothing.
    pinta(8, 100 | (9u << 17), 0, {200, 7, 7, 7}, 1);
    EXPECT_EQ(ent[0], 100 | (9u << 17));
    EXPECT_EQ(ent[1], 7u);
    pinta(8, 100, 0, {200, 200, 200, 200}, 0);
    EXPECT_EQ(ent[0], 200u);
    EXPECT_EQ(px[0], 0x1111);
}

TEST(RellenoProfundidad, PasoNegativoNoAlteraElSegundoValor)
{
    // A depth falling by 7 per pixel: adding the packed step as one integer would carry a unit
    // into the second value at every pixel.
    GEEstadoRelleno e;
    uint16_t px[40] = {};
    uint32_t ent[40];
    std::fill(ent, ent + 40, 0xFFFFu);
    e.destino = px, e.profundidad32 = ent, e.cuenta = 40;
    e.z = int32_t(1000 | (77u << 17));
    e.dz = int32_t(uint32_t(-7) & 0x1FFFF);
    e.color = 0x07E007E0;
    TablaRellenoBandas[8 * 5](e);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(ent[i], uint32_t(1000 - 7 * i) | (77u << 17)) << i;
}
