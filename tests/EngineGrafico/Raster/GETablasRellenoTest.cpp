// Every entry of the span-filler tables against one plain per-pixel loop, on random spans,
// alignments, textures, depths and coverage rows (fixed seed), with each set of pixel kernels, plus the cases that pin down the
// pixel rules, wrapping and the five-tap filter.
#include "EngineGrafico/Raster/GERaster.h"
#include "EngineGrafico/Raster/GETablasRelleno.h"

#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/NucleosPrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a group does, written from the group lists.
enum class Cob { Nada, Cero, NoCero, No2, Solo2 };
struct Grupo {
    bool textura = false, bandas = false, z = false, escribeZ = false, filtro = false;
    Cob cob = Cob::Nada;
};

bool Describe(bool bandas, int g, Grupo& d)
{
    d = {};
    d.bandas = bandas;
    if (bandas) {
        if (g < 2 || g > 7) return false;
        d.textura = true;
        d.filtro = g == 2 || g == 3 || g == 6 || g == 7;
        d.z = d.escribeZ = (g & 1) != 0;
        return true;
    }
    switch (g) {
    case 4:
    case 6: return true;
    case 5: d.z = true; return true;
    case 7: d.z = d.escribeZ = true; return true;
    case 8: d.cob = Cob::Cero; return true;
    case 9: d.cob = Cob::NoCero; return true;
    case 10:
    case 11:
    case 12:
    case 13:
        d.textura = true;
        d.cob = g & 1 ? Cob::Solo2 : Cob::No2;
        d.filtro = g >= 12;
        return true;
    case 16:
    case 20: d.textura = d.filtro = true; return true;
    case 17:
    case 21: d.textura = d.filtro = d.z = d.escribeZ = true; return true;
    case 18: d.textura = true; return true;
    case 19: d.textura = d.z = d.escribeZ = true; return true;
    default: return false;
    }
}

uint16_t Regla(int modo, uint32_t s, uint32_t d)
{
    int r = int(d >> 11), g = int((d >> 5) & 63), b = int(d & 31);
    const int sr = int(s >> 11), sg = int((s >> 5) & 63), sb = int(s & 31);
    switch (modo) {
    case 1: return static_cast<uint16_t>(s);
    case 2: r = std::max(r - sr, 0), g = std::max(g - sg, 0), b = std::max(b - sb, 0); break;
    case 3:
    case 4: r = (r >> 1) + (sr >> 1), g = (g >> 1) + (sg >> 1), b = (b >> 1) + (sb >> 1); break;
    default: r = std::min(r + sr, 31), g = std::min(g + sg, 63), b = std::min(b + sb, 31); break;
    }
    return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

uint16_t Filtro5(uint16_t c, uint16_t a1, uint16_t a2, uint16_t b1, uint16_t b2)
{
    auto canal = [&](int sh, int m) {
        const int o = (((a1 >> sh) & m) + ((a2 >> sh) & m) + ((b1 >> sh) & m) + ((b2 >> sh) & m)) >> 2;
        return ((o + ((c >> sh) & m)) >> 1) << sh;
    };
    return static_cast<uint16_t>(canal(11, 31) | canal(5, 63) | canal(0, 31));
}

int64_t Piso16(int64_t v) { return v >= 0 ? v >> 16 : -((-v + 65535) >> 16); }
int64_t Mod(int64_t a, int64_t m) { return ((a % m) + m) % m; }

struct Textura {
    std::vector<uint8_t> pagina = std::vector<uint8_t>(65536);
    uint16_t paleta[256];
    int32_t w = 1, h = 1;
    // Texel at 16.16 (u, v) as the plain rules say; the banded layout steps 14 fraction bits and
    // wraps at 8 rows at least.
    uint16_t Color(bool bandas, int64_t u, int64_t v) const
    {
        const int64_t c = Mod(Piso16(u), w);
        if (!bandas) return paleta[pagina[size_t(Mod(Piso16(v), h) * 256 + c)]];
        const int64_t r = Mod(Piso16(v), std::max(h, 8));
        return paleta[pagina[size_t((r >> 3) * 2048 + c * 8 + (r & 7))]];
    }
};

struct Caso {
    Grupo g;
    int modo = 1;
    int32_t n = 0, alineacion = 0;
    uint32_t color = 0;
    int32_t u = 0, v = 0, du = 0, dv = 0, dudy = 0, dvdy = 0;
    int32_t nivelFiltro = 0;
    int32_t z = 0, dz = 0;
};

constexpr int kMargen = 4;

std::string Ejecuta(PintorRelleno pintor, const Caso& c, const Textura& t, AleatorioPrueba& azar)
{
    const Grupo& g = c.g;
    // Destination and depth with guard pixels on both sides, aligned to 4 bytes.
    std::vector<uint32_t> memoria(64), memoriaZ(64);
    uint16_t* base = reinterpret_cast<uint16_t*>(memoria.data());
    uint16_t* baseZ = reinterpret_cast<uint16_t*>(memoriaZ.data());
    for (int i = 0; i < 128; ++i) base[i] = azar.Pixel(), baseZ[i] = static_cast<uint16_t>(azar.Menor(65536));
    std::vector<uint8_t> fila(4096);
    for (auto& b : fila) b = static_cast<uint8_t>(azar.Menor(3));
    uint16_t* d0 = base + kMargen + c.alineacion;
    uint16_t* z0 = baseZ + kMargen + c.alineacion;
    // Some entries equal to the pixel's z, to catch a test that lets equal pass.
    if (g.z)
        for (int32_t i = 0; i < c.n; ++i)
            if (azar.Menor(4) == 0) z0[i] = static_cast<uint16_t>(c.z + i * c.dz);
    std::vector<uint16_t> esperado(base, base + 128), esperadoZ(baseZ, baseZ + 128);

    GEEstadoRelleno e;
    e = GEEstadoRelleno{};
    e.destino = d0;
    e.cuenta = c.n;
    e.color = c.color | (c.color << 16);
    e.profundidad = z0;
    e.z = c.z;
    e.dz = c.dz;
    e.dz2 = 2 * c.dz;
    e.filaMascara = fila.data();
    e.texeles = t.pagina.data();
    e.paleta = t.paleta;
    e.u = c.u, e.v = c.v, e.du = c.du, e.dv = c.dv, e.dudy = c.dudy, e.dvdy = c.dvdy;
    e.mascaraU = t.w, e.mascaraV = t.h;
    if (g.textura) {
        if (g.bandas)
            GERaster::PreparaTexturaBandas(e, c.nivelFiltro);
        else
            GERaster::PreparaTextura(e, c.nivelFiltro);
    }
    pintor(e);

    // The reference loop.
    const int s = (c.nivelFiltro - 1) & 31;
    const int64_t ox = c.du >> s, oy = c.dv >> s, px = c.dudy >> s, py = c.dvdy >> s;
    for (int32_t i = 0; i < c.n; ++i) {
        uint16_t& d = esperado[size_t(d0 - base) + i];
        uint16_t& ze = esperadoZ[size_t(z0 - baseZ) + i];
        const int32_t zi = c.z + i * c.dz;
        bool dibuja = true;
        const uint8_t b = g.cob != Cob::Nada ? fila[size_t(zi >> 16)] : 0;
        switch (g.cob) {
        case Cob::Nada: break;
        case Cob::Cero: dibuja = b == 0; break;
        case Cob::NoCero: dibuja = b != 0; break;
        case Cob::No2: dibuja = b != 2; break;
        case Cob::Solo2: dibuja = b == 2; break;
        }
        if (g.z) {
            if (zi < int32_t(ze)) {
                if (g.escribeZ) ze = static_cast<uint16_t>(zi);
            } else {
                dibuja = false;
            }
        }
        if (!dibuja) continue;
        uint16_t fuente = static_cast<uint16_t>(c.color);
        if (g.textura) {
            // Banded coordinates keep 14 fraction bits; the negative taps are size minus offset.
            const int64_t q = g.bandas ? ~int64_t(3) : ~int64_t(0);
            const int64_t u = (int64_t(c.u) & q) + i * (int64_t(c.du) & q);
            const int64_t v = (int64_t(c.v) & q) + i * (int64_t(c.dv) & q);
            auto tex = [&](int64_t du, int64_t dv) { return t.Color(g.bandas, u + (du & q), v + (dv & q)); };
            auto menos = [&](int64_t o, int32_t lado) { return g.bandas ? (int64_t(lado) << 16) - o : -o; };
            fuente = g.filtro ? Filtro5(tex(0, 0), tex(menos(ox, t.w), menos(oy, t.h)), tex(ox, oy),
                                        tex(menos(px, t.w), menos(py, t.h)), tex(px, py))
                              : tex(0, 0);
        }
        d = Regla(c.modo, fuente, d);
    }
    for (int i = 0; i < 128; ++i) {
        if (base[i] != esperado[i])
            return "pixel " + std::to_string(i - kMargen - c.alineacion) + ": " + std::to_string(base[i]) +
                   " instead of " + std::to_string(esperado[i]);
        if (baseZ[i] != esperadoZ[i]) return "depth entry " + std::to_string(i - kMargen - c.alineacion);
    }
    if (c.n > 0 && e.destino != d0 + c.n) return "destination not left past the span";
    return {};
}

Caso CasoAleatorio(const Grupo& g, int modo, AleatorioPrueba& azar)
{
    Caso c;
    c.g = g;
    c.modo = modo;
    c.n = azar.Menor(10) == 0 ? azar.Entre(-3, 0) : azar.Menor(4) == 0 ? azar.Entre(41, 110) : azar.Entre(1, 40);
    c.alineacion = azar.Entre(0, 3);
    c.color = azar.Pixel();
    auto coord = [&] { return azar.Menor(3) == 0 ? int32_t(azar.Siguiente()) : azar.Entre(-40 << 16, 40 << 16); };
    auto paso = [&] { return azar.Menor(4) == 0 ? azar.Entre(-8 << 16, 8 << 16) : azar.Entre(-3 << 16, 3 << 16); };
    c.u = coord(), c.v = coord(), c.du = paso(), c.dv = paso(), c.dudy = paso(), c.dvdy = paso();
    c.nivelFiltro = g.filtro ? azar.Entre(1, 4) : 0;
    if (g.cob != Cob::Nada) {
        c.z = azar.Entre(0, 65535);
        // One coverage byte per pixel (the image drawing's case) half of the time.
        c.dz = azar.Menor(2) == 0 ? 0x10000 : azar.Entre(0x2000, 0x30000);
    } else {
        c.z = azar.Entre(20000, 45000);
        c.dz = azar.Entre(-400, 400);
    }
    return c;
}

void CompruebaTablas(bool todas);

}  // namespace

TEST(TablasRelleno, CadaEntradaIgualAlBucleDeReferencia)
{
    // The textured fillers do not use the pixel kernels: every set but the one in use checks the
    // flat groups only.
    ConCadaNucleos([](const GENucleosPixel& k) { CompruebaTablas(&k == MejoresNucleosPixel()); });
}

namespace {

void CompruebaTablas(bool todas)
{
    AleatorioPrueba azar(0x5BA45);
    Textura t;
    for (auto& b : t.pagina) b = static_cast<uint8_t>(azar.Menor(256));
    for (auto& c : t.paleta) c = azar.Pixel();
    for (bool bandas : {false, true}) {
        const int grupos = bandas ? int(NUM_GRUPOS_BANDAS) : int(NUM_GRUPOS_LINEAL);
        for (int g = 0; g < grupos; ++g) {
            Grupo d;
            const bool existe = Describe(bandas, g, d);
            if (!todas && (!existe || d.textura)) continue;
            for (int modo = 1; modo <= 5; ++modo) {
                const PintorRelleno p =
                    bandas ? TablaRellenoBandas[g * 5 + modo - 1] : TablaRellenoLineal[g * 5 + modo - 1];
                if (!existe) {
                    // Groups 8 to 11 of the banded table are the 32-bit depth fillers, checked on
                    // their own (GERellenoProfundidadTest.cpp).
                    if (bandas && g >= GRUPO_BANDAS_ENTRADAS) continue;
                    EXPECT_EQ(p, nullptr) << (bandas ? "banded " : "linear ") << g;
                    continue;
                }
                ASSERT_NE(p, nullptr) << g << " " << modo;
                for (int k = 0; k < 150; ++k) {
                    t.w = 1 << azar.Entre(0, 8);
                    t.h = 1 << azar.Entre(0, 8);
                    const Caso c = CasoAleatorio(d, modo, azar);
                    const std::string fallo = Ejecuta(p, c, t, azar);
                    ASSERT_TRUE(fallo.empty()) << (bandas ? "banded " : "linear ") << "group " << g << " mode " << modo
                                               << " n " << c.n << " align " << c.alineacion << ": " << fallo;
                }
            }
        }
    }
}

}  // namespace

TEST(TablasRelleno, ModosTresYCuatroCompartenRutina)
{
    for (int g = 0; g < NUM_GRUPOS_LINEAL; ++g) EXPECT_EQ(TablaRellenoLineal[g * 5 + 2], TablaRellenoLineal[g * 5 + 3]);
    for (int g = 0; g < NUM_GRUPOS_BANDAS; ++g) EXPECT_EQ(TablaRellenoBandas[g * 5 + 2], TablaRellenoBandas[g * 5 + 3]);
    EXPECT_EQ(TablaRellenoLineal[6 * 5], TablaRellenoLineal[4 * 5]);
    EXPECT_EQ(TablaRellenoLineal[20 * 5 + 1], TablaRellenoLineal[16 * 5 + 1]);
    EXPECT_EQ(TablaRellenoBandas[7 * 5 + 4], TablaRellenoBandas[3 * 5 + 4]);
    EXPECT_EQ(SeleccionaRelleno(TablaRellenoLineal, GRUPO_PLANO, 6), nullptr);
    EXPECT_EQ(SeleccionaRelleno(TablaRellenoLineal, GRUPO_PLANO, 0), nullptr);
    EXPECT_EQ(RellenaSpanMascara(3), TablaRellenoLineal[9 * 5 + 2]);
}

// What a flat span without depth leaves in the state, mode by mode: its pointer past the span,
// its count 0, and every other field (those beside the span's pointer and count, written
// together) as it was.
TEST(TablasRelleno, PlanoDejaElEstadoTrasElSpan)
{
    for (uint32_t modo = 1; modo <= 5; ++modo) {
        uint16_t fila[64] = {};
        uint8_t ocho = 0;
        uint16_t prof = 0;
        GEEstadoRelleno e;
        e.destino = fila + 3;
        e.cuenta = 50;
        e.fin = fila;
        e.destino8 = &ocho;
        e.color = 0x12341234;
        e.profundidad = &prof;
        e.z = 77;
        SeleccionaRelleno(TablaRellenoLineal, GRUPO_PLANO, modo)(e);
        EXPECT_EQ(e.destino, fila + 53) << modo;
        EXPECT_EQ(e.cuenta, 0) << modo;
        EXPECT_EQ(e.destino8, &ocho) << modo;
        EXPECT_EQ(e.color, 0x12341234u) << modo;
        EXPECT_EQ(e.profundidad, &prof) << modo;
        EXPECT_EQ(e.z, 77) << modo;
        EXPECT_EQ(fila[2], 0) << modo;
        EXPECT_EQ(fila[53], 0) << modo;
    }
}

// The pixel rules at their limits, through the paired flat filler.
TEST(TablasRelleno, ReglasDePixel)
{
    struct {
        int modo;
        uint16_t d, s, esperado;
    } casos[] = {
        {3, 0xFFFF, 0x0000, 0x7BEF},  // 50% blend drops each channel's lowest bit
        {2, 0x1234, 0xFFFF, 0x0000},  // subtract of a brighter colour
        {5, 0xFFFF, 0xFFFF, 0xFFFF},  // add of two bright colours
        {5, 0x001F, 0x0001, 0x001F},  // blue saturates, green untouched
        {2, 0x8410, 0x0841, 0x7BCF},
    };
    for (const auto& c : casos) {
        alignas(4) uint16_t px[4] = {c.d, c.d, c.d, c.d};
        GEEstadoRelleno e;
        e.destino = px + 1;
        e.cuenta = 3;  // a leading pixel and one pair
        e.color = c.s | (uint32_t(c.s) << 16);
        SeleccionaRelleno(TablaRellenoLineal, GRUPO_PLANO, c.modo)(e);
        EXPECT_EQ(px[0], c.d);
        for (int i = 1; i < 4; ++i) EXPECT_EQ(px[i], c.esperado) << c.modo << " " << i;
    }
}

TEST(TablasRelleno, TexturasSeEnvuelven)
{
    Textura t;
    for (int i = 0; i < 256; ++i) t.paleta[i] = static_cast<uint16_t>(i * 3);
    for (size_t i = 0; i < t.pagina.size(); ++i) t.pagina[i] = static_cast<uint8_t>(i);
    GEEstadoRelleno e;
    alignas(4) uint16_t px[2] = {};

    // u = -1.0 on an 8-wide texture reads column 7, in both layouts.
    for (bool bandas : {false, true}) {
        e = {};
        e.texeles = t.pagina.data(), e.paleta = t.paleta;
        e.mascaraU = 8, e.mascaraV = 8;
        e.u = -65536, e.v = 0, e.destino = px, e.cuenta = 1;
        if (bandas)
            GERaster::PreparaTexturaBandas(e, 0);
        else
            GERaster::PreparaTextura(e, 0);
        (bandas ? TablaRellenoBandas[GRUPO_BANDAS_TEXTURA * 5] : TablaRellenoLineal[GRUPO_TEXTURA * 5])(e);
        EXPECT_EQ(px[0], bandas ? 7 * 8 * 3 : 7 * 3) << bandas;
    }
    // A banded texture 4 rows high wraps every 8 rows: row 5 is read from the band.
    e = {};
    e.texeles = t.pagina.data(), e.paleta = t.paleta;
    e.mascaraU = 8, e.mascaraV = 4;
    e.u = 0, e.v = 5 << 16, e.destino = px, e.cuenta = 1;
    GERaster::PreparaTexturaBandas(e, 0);
    TablaRellenoBandas[GRUPO_BANDAS_TEXTURA * 5](e);
    EXPECT_EQ(px[0], 5 * 3);
    // The linear set-up consumes width and height: a second call without storing them again
    // gives other masks.
    e.mascaraU = 8, e.mascaraV = 4;
    GERaster::PreparaTextura(e, 0);
    EXPECT_EQ(e.mascaraU, 7);
    EXPECT_EQ(uint32_t(e.mascaraV), 3u << 16);
    GERaster::PreparaTextura(e, 0);
    EXPECT_NE(e.mascaraU, 7);
}

TEST(TablasRelleno, FiltroDeUnSoloColor)
{
    Textura t;
    for (auto& c : t.paleta) c = 0x5AB3;
    GEEstadoRelleno e;
    alignas(4) uint16_t px[9] = {};
    e = {};
    e.texeles = t.pagina.data(), e.paleta = t.paleta;
    e.mascaraU = 64, e.mascaraV = 64;
    e.du = 0x12345, e.dv = -0x9876, e.dudy = 0x30000, e.dvdy = 0x7777;
    e.destino = px, e.cuenta = 9;
    GERaster::PreparaTextura(e, 1);
    EXPECT_EQ(e.filtroDu, e.du);
    SeleccionaRelleno(TablaRellenoLineal, GRUPO_TEXTURA_FILTRO, 1)(e);
    for (uint16_t p : px) EXPECT_EQ(p, 0x5AB3);
    EXPECT_EQ(e.color, 0x5AB3u);
}
