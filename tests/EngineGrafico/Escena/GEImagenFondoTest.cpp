// Background pictures of camera views: every row blitter (modes 1, 3 and 4, plain and scaled)
// against a pixel-by-pixel reference over random rows of every run kind with water surfaces that
// leave gaps; the canvas drawing the same way; the checks of the rows.
#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "EngineGrafico/Escena/GESuperficieAgua.h"

#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "formatos/EscritorVistasCamara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

uint16_t Mezcla(uint16_t d, uint16_t c) { return uint16_t(((d >> 1) & 0x7BEF) + ((c >> 1) & 0x7BEF)); }

// The pixel operation of each mode, channel by channel.
uint16_t Opera(int modo, uint16_t d, uint16_t c)
{
    if (modo == 1) return c;
    if (modo == 4) return uint16_t(((d & 0xF7DE) + (c & 0xF7DE)) >> 1);
    const int r = ((d >> 11) + (c >> 11)) / 2, g = (((d >> 5) & 63) + ((c >> 5) & 63)) / 2;
    const int b = ((d & 31) + (c & 31)) / 2;
    return uint16_t(r << 11 | g << 5 | b);
}

// A surface that covers the picture columns [a, b) of every row with one colour.
class Superficie : public GESuperficieAgua {
public:
    Superficie(int32_t a, int32_t b, uint16_t color) : a(a), b(b), color(color) {}
    bool Cubre(int32_t c) const { return c >= a && c < b; }
    int32_t ColumnaSiguiente(int32_t, int32_t c) const override { return c < b ? std::max(a, c) : INT32_MAX; }
    void PintaTramo(bool mezcla, int32_t, int32_t columna, int32_t& cuenta, uint16_t*& d) override
    {
        for (; cuenta > 0 && Cubre(columna); ++columna, --cuenta, ++d) *d = mezcla ? Mezcla(*d, color) : color;
    }
    void PintaTramoEscalado(bool mezcla, int32_t, uint32_t paso, int32_t inicio, int32_t largo, int32_t& cuenta,
                            uint32_t& pos, uint16_t*& d) override
    {
        for (; cuenta > 0; --cuenta, pos += paso, ++d) {
            const int32_t c = int32_t(pos >> 16);
            if (!Cubre(c) || c < inicio || c >= inicio + largo) break;
            *d = mezcla ? Mezcla(*d, color) : color;
        }
    }
    int32_t a, b;
    uint16_t color;
};

// A picture of random rows and its decoded pixels (kind and index per column).
struct Fondo {
    int32_t ancho, alto;
    GEImagenFondo im;
    std::vector<uint8_t> tipos, indices;
    Superficie s1{5, 40, 0x1234}, s2{60, 90, 0xBEEF};  // columns 40 to 59 and from 90 on: no water
    GESuperficieAgua* agua[2] = {&s1, &s2};

    // Runs of 1 to `largoMax` pixels of random kinds.
    Fondo(int32_t w, int32_t h, uint64_t semilla, uint32_t largoMax = 12) : ancho(w), alto(h)
    {
        AleatorioPrueba a(semilla);
        tipos.resize(size_t(w) * size_t(h));
        indices.resize(size_t(w) * size_t(h));
        static constexpr uint8_t kTipos[4] = {1, 2, 129, 130};
        for (size_t i = 0; i < tipos.size();) {
            const uint8_t t = kTipos[a.Menor(4)];
            for (uint32_t n = a.Entre(1, largoMax); n > 0 && i < tipos.size(); --n, ++i) {
                tipos[i] = t;
                indices[i] = uint8_t(a.Menor(256));
            }
        }
        std::vector<std::vector<uint8_t>> filas;
        for (int32_t y = 0; y < h; ++y)
            filas.push_back(demo::CodificaFilaFondo(&indices[size_t(y) * w], &tipos[size_t(y) * w], uint32_t(w)));
        std::vector<uint8_t> paleta(768);
        for (auto& c : paleta) c = uint8_t(a.Menor(256));
        const std::vector<uint8_t> bytes = demo::ImagenFondoV0(uint32_t(w), paleta, filas);
        uint32_t n;
        std::memcpy(&n, bytes.data() + 12, 4);
        EXPECT_EQ(im.Crea(w, h, int32_t(n)), 0);
        std::memcpy(im.GetPaleta().GetRGB(), bytes.data() + 16, 768);
        std::memcpy(im.GetBloque(), bytes.data() + 784, bytes.size() - 784);
        EXPECT_EQ(im.Valida(), 0);
        EXPECT_EQ(im.SetAgua(2, agua), 0);
    }
    // The pixel a mode makes of column c of row y over d.
    uint16_t Esperado(int modo, const uint16_t* tabla, int32_t y, int32_t c, uint16_t d) const
    {
        const size_t i = size_t(y) * size_t(ancho) + size_t(c);
        const uint8_t t = tipos[i];
        if (t == 1 || t == 2) d = Opera(modo, d, tabla[indices[i]]);
        if (t == 2 || t == 130)
            for (const Superficie* s : {&s1, &s2})
                if (s->activa && s->Cubre(c)) return t == 2 ? Mezcla(d, s->color) : s->color;
        return d;
    }
};

std::vector<uint16_t> Tabla(AleatorioPrueba& a)
{
    std::vector<uint16_t> t(256);
    for (auto& c : t) c = a.Pixel();
    return t;
}

// Short runs, and runs longer than a vector of the wide kernels (several vectors and a part), from
// any column at both alignments, up to the row's last pixels, on short and long rows; with the
// water surfaces active and stopped; with each set of kernels.
TEST(ImagenFondo, CadaModoComoLaReferencia)
{
    const struct Caso {
        int32_t ancho, alto;
        uint32_t largoMax;
        uint64_t semilla;
        bool agua;
    } casos[] = {{120, 6, 12, 17, true},
                 {400, 4, 200, 31, true},
                 {120, 6, 12, 19, false},
                 {400, 4, 200, 37, false},
                 {2500, 2, 300, 41, false}};
    for (bool vectorial : {true, false}) {
        GEImagenFondo::UsaVectorial(vectorial);
        for (const Caso& caso : casos) {
            AleatorioPrueba a(3);
            Fondo f(caso.ancho, caso.alto, caso.semilla, caso.largoMax);
            f.s1.activa = f.s2.activa = caso.agua;
            const std::vector<uint16_t> tabla = Tabla(a);
            for (int modo : {1, 3, 4})
                for (int32_t y = 0; y < f.alto; ++y)
                    for (int vez = 0; vez < 12; ++vez) {
                        const int32_t x = a.Entre(0, f.ancho - 1), n = a.Entre(1, f.ancho + 20);
                        std::vector<uint16_t> d(size_t(f.ancho) + 40);
                        for (auto& p : d) p = a.Pixel();
                        std::vector<uint16_t> e = d;
                        const int32_t desde = a.Entre(0, 1);  // both alignments of the destination
                        f.im.GetBlitter(uint32_t(modo), false)(f.im, y, d.data() + desde, n, x, 0, tabla.data(),
                                                               nullptr, 32);
                        for (int32_t i = 0; i < n && x + i < f.ancho; ++i)
                            e[size_t(desde + i)] = f.Esperado(modo, tabla.data(), y, x + i, e[size_t(desde + i)]);
                        ASSERT_EQ(d, e) << "mode " << modo << " row " << y << " from " << x << " count " << n
                                        << (vectorial ? " wide" : " portable") << (caso.agua ? " water" : "");
                    }
        }
    }
    GEImagenFondo::UsaVectorial(true);
}

// The rows' water columns are kept from frame to frame in one place; a surface that answers its
// columns itself is asked again at the next frame's set-up, and a moved rectangle gathers them again.
TEST(ImagenFondo, LasColumnasDelAguaSiguenALasSuperficiesEntreFotogramas)
{
    AleatorioPrueba a(6);
    Fondo f(120, 6, 29);
    const std::vector<uint16_t> tabla = Tabla(a);
    const struct Paso {
        const char* nombre;
        int32_t a1, b1, a2, b2;
        float x;  // the rectangle prepared for the frame
    } pasos[] = {{"first frame", 5, 40, 60, 90, 0.0f},
                 {"the same frame again", 5, 40, 60, 90, 0.0f},
                 {"the surfaces' columns changed", 20, 70, 100, 110, 0.0f},
                 {"changed again, the rectangle moved", 0, 10, 30, 50, 3.0f},
                 {"the same, the rectangle back", 0, 10, 30, 50, 0.0f}};
    for (const Paso& p : pasos) {
        f.s1.a = p.a1, f.s1.b = p.b1, f.s2.a = p.a2, f.s2.b = p.b2;
        f.im.AvanzaAnimacion(false, 0);
        f.im.PreparaRect(p.x, 0.0f, 100.0f, 6.0f);
        for (int32_t y = 0; y < f.alto; ++y) {
            std::vector<uint16_t> d(size_t(f.ancho), 0x0841), e = d;
            f.im.GetBlitter(1, false)(f.im, y, d.data(), f.ancho, 0, 0, tabla.data(), nullptr, 32);
            for (int32_t c = 0; c < f.ancho; ++c) e[size_t(c)] = f.Esperado(1, tabla.data(), y, c, e[size_t(c)]);
            ASSERT_EQ(d, e) << p.nombre << ", row " << y;
        }
    }
}

TEST(ImagenFondo, CadaModoEscaladoComoLaReferencia)
{
    AleatorioPrueba a(4);
    Fondo f(150, 4, 23);
    const std::vector<uint16_t> tabla = Tabla(a);
    for (int modo : {1, 3, 4})
        for (uint32_t paso : {0x4000u, 0x8000u, 0x10000u, 0x1A000u, 0x30000u})
            for (int caso = 0; caso < 10; ++caso) {
                const int32_t y = a.Entre(0, f.alto - 1), n = a.Entre(1, 200);
                const uint32_t u = (uint32_t(a.Entre(0, f.ancho - 1)) << 16) + a.Menor(65536);
                std::vector<uint16_t> d(210);
                for (auto& p : d) p = a.Pixel();
                std::vector<uint16_t> e = d;
                f.im.GetBlitter(uint32_t(modo), true)(f.im, y, d.data(), n, int32_t(u), int32_t(paso), tabla.data(),
                                                      nullptr, 32);
                for (int32_t i = 0; i < n; ++i) {
                    const uint64_t c = (uint64_t(u) + uint64_t(i) * paso) >> 16;
                    if (c >= uint64_t(f.ancho)) break;
                    e[size_t(i)] = f.Esperado(modo, tabla.data(), y, int32_t(c), e[size_t(i)]);
                }
                ASSERT_EQ(d, e) << "mode " << modo << " step " << paso << " row " << y;
            }
}

TEST(ImagenFondo, ElLienzoDibujaComoLaReferencia)
{
    AleatorioPrueba a(5);
    Fondo f(40, 30, 99);
    prueba::LienzoPrueba lienzo(64, 48);
    lienzo.Llena(0x4208);
    const uint16_t* tabla = f.im.GetPaleta().ActualizaNivel(0);
    ASSERT_NE(tabla, nullptr);
    lienzo.lienzo.PintaImagen(-3, 5, &f.im, 0, nullptr, 1, 32);
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const int32_t c = x + 3, r = y - 5;
            const uint16_t e = c < f.ancho && r >= 0 && r < f.alto ? f.Esperado(1, tabla, r, c, 0x4208) : 0x4208;
            ASSERT_EQ(lienzo.Pixel(x, y), e) << x << " " << y;
        }
    // Scaled by 2: each picture pixel covers a 2 x 2 square.
    lienzo.Llena(0x4208);
    lienzo.lienzo.PintaImagenEscalada(0.0f, 0.0f, 2.0f, &f.im, 0, nullptr, 3, 32);
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const int32_t c = x / 2, r = y / 2;
            const uint16_t e = c < f.ancho && r < f.alto ? f.Esperado(3, tabla, r, c, 0x4208) : 0x4208;
            ASSERT_EQ(lienzo.Pixel(x, y), e) << x << " " << y;
        }
}

// A picture of one row with the given runs (kind, length; indices count up from 1).
void Pon(GEImagenFondo& im, int32_t ancho, const std::vector<std::pair<uint8_t, uint16_t>>& runs)
{
    std::vector<uint8_t> fila;
    uint8_t i = 1;
    for (const auto& [t, n] : runs) {
        fila.push_back(t);
        fila.push_back(uint8_t(n));
        fila.push_back(uint8_t(n >> 8));
        if (!(t & 0x80))
            for (int k = 0; k < n; ++k) fila.push_back(i++);
    }
    ASSERT_EQ(im.Crea(ancho, 1, int32_t(fila.size())), 0);
    std::memcpy(im.GetDatos(), fila.data(), fila.size());
}

TEST(ImagenFondo, CasosDeLasFilas)
{
    std::vector<uint16_t> tabla(256);
    for (int i = 0; i < 256; ++i) tabla[size_t(i)] = uint16_t(1000 + i);
    GEImagenFondo im;
    // A row of one transparent run leaves the destination as it was.
    Pon(im, 6, {{129, 6}});
    ASSERT_EQ(im.Valida(), 0);
    std::vector<uint16_t> d(6, 7);
    im.GetBlitter(1, false)(im, 0, d.data(), 6, 0, 0, tabla.data(), nullptr, 32);
    EXPECT_EQ(d, std::vector<uint16_t>(6, 7));
    // From column 10 when the first run is 8 long: 2 into the second run.
    Pon(im, 16, {{1, 8}, {1, 8}});
    ASSERT_EQ(im.Valida(), 0);
    d.assign(3, 0);
    im.GetBlitter(1, false)(im, 0, d.data(), 3, 10, 0, tabla.data(), nullptr, 32);
    EXPECT_EQ(d, (std::vector<uint16_t>{1011, 1012, 1013}));
    // Picture with water over it, and no surfaces: the picture alone.
    Pon(im, 4, {{2, 4}});
    ASSERT_EQ(im.Valida(), 0);
    d.assign(4, 0);
    im.GetBlitter(1, false)(im, 0, d.data(), 4, 0, 0, tabla.data(), nullptr, 32);
    EXPECT_EQ(d, (std::vector<uint16_t>{1001, 1002, 1003, 1004}));
    // Only modes 1, 3 and 4 have blitters.
    for (uint32_t modo = 0; modo < 16; ++modo)
        EXPECT_EQ(im.GetBlitter(modo, false) != nullptr, modo == 1 || modo == 3 || modo == 4) << modo;
    EXPECT_EQ(im.GetBlitter(0x101, true), im.GetBlitter(1, true));
}

TEST(ImagenFondo, FilasMalasSeRechazan)
{
    const struct Caso {
        const char* que;
        int32_t ancho;
        std::vector<uint8_t> datos;
        uint32_t offset;
    } casos[] = {
        {"runs short of the width", 5, {1, 4, 0, 1, 2, 3, 4}, 0},
        {"pixels past the data", 5, {1, 5, 0, 1, 2}, 0},
        {"an unknown kind", 2, {3, 2, 0, 1, 2}, 0},
        {"a head cut short", 2, {129, 1, 0, 129}, 0},
        {"a row offset past the data", 1, {129, 1, 0}, 3},
    };
    for (const Caso& c : casos) {
        GEImagenFondo im;
        ASSERT_EQ(im.Crea(c.ancho, 1, int32_t(c.datos.size())), 0);
        std::memcpy(im.GetBloque(), &c.offset, 4);
        std::memcpy(im.GetDatos(), c.datos.data(), c.datos.size());
        EXPECT_EQ(im.Valida(), 1) << c.que;
        EXPECT_EQ(im.GetAncho(), 0) << c.que;
        EXPECT_EQ(im.GetBlitter(1, false), nullptr) << c.que;
    }
    GEImagenFondo sinValidar;
    ASSERT_EQ(sinValidar.Crea(4, 1, 7), 0);
    EXPECT_EQ(sinValidar.GetBlitter(1, false), nullptr);
}

}  // namespace
