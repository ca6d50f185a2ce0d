// The sweep highlight on small sprites built here: its frame count (10 + 9 for 40 rows), the
// weights and colours of the tinted copy row by row, the run layout of a row, the pictures it
// refuses, its life cycle, and two drawn frames against their reference pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Mundo/DestelloImagen.h"
#include "comun/ImagenReferencia.h"

namespace {

// Palette entry i given as the RGB565 value `colores[i]`, in RGB that the palette's converter
// turns back into exactly that value when the sweep asks for the 16-bit colours.
void PonColores(GEPaleta& paleta, const std::vector<uint16_t>& colores)
{
    for (size_t i = 0; i < colores.size(); ++i) {
        paleta.GetRGB()[3 * i] = uint8_t((colores[i] >> 11 & 31) << 3);
        paleta.GetRGB()[3 * i + 1] = uint8_t((colores[i] >> 5 & 63) << 2);
        paleta.GetRGB()[3 * i + 2] = uint8_t((colores[i] & 31) << 3);
    }
}

// An 8-bit run-length sprite whose rows all have the same runs (or the rows given), with a
// palette of its own.
struct Sprite {
    GEPaleta paleta;
    GEImagenRLE imagen;

    Sprite(int32_t ancho, int32_t alto, const std::vector<uint8_t>& runs, const std::vector<uint16_t>& colores)
    {
        paleta.Crea(256, 1);
        PonColores(paleta, colores);
        std::vector<std::vector<uint8_t>> filas(size_t(alto), runs);
        Crea(ancho, filas);
    }
    Sprite(int32_t ancho, const std::vector<std::vector<uint8_t>>& filas, const std::vector<uint16_t>& colores)
    {
        paleta.Crea(256, 1);
        PonColores(paleta, colores);
        Crea(ancho, filas);
    }
    void Crea(int32_t ancho, const std::vector<std::vector<uint8_t>>& filas)
    {
        size_t n = 0;
        for (const auto& f : filas) n += f.size();
        EXPECT_EQ(imagen.CreaRLEDirectorio(ancho, int32_t(filas.size()), int32_t(n)), 0);
        uint32_t desplazamiento = 0;
        for (size_t r = 0; r < filas.size(); ++r) {
            imagen.GetTablaFilas()[r] = desplazamiento;
            std::memcpy(imagen.GetDatos() + desplazamiento, filas[r].data(), filas[r].size());
            desplazamiento += uint32_t(filas[r].size());
        }
        imagen.paleta = &paleta;
        EXPECT_EQ(imagen.ValidaRLE(), 0);
    }
};

// The blend worked out channel by channel: (w x picture + (32 - w) x colour) / 32.
uint16_t Mezcla(uint16_t imagen, uint16_t color, int32_t w)
{
    auto canal = [&](int desplazamiento, int bits) {
        const int32_t mascara = (1 << bits) - 1;
        const int32_t a = imagen >> desplazamiento & mascara, c = color >> desplazamiento & mascara;
        return ((w * a + (32 - w) * c) / 32) << desplazamiento;
    };
    return uint16_t(canal(11, 5) | canal(5, 6) | canal(0, 5));
}

// A colour scaled by f / 32 channel by channel.
uint16_t Escala(uint16_t color, int32_t f) { return Mezcla(0, color, 32 - f); }

// The pixel of a 16-bit copy at column x of row r: the value of the run holding it, or -1 for a
// transparent pixel.
int32_t PixelCopia(const GEImagenRLE16& copia, int32_t r, int32_t x)
{
    const uint8_t* p = copia.Fila(r);
    for (uint32_t tipo = 0;; tipo = (tipo + 1) & 3) {
        const int32_t largo = *p++;
        if (x < largo) return tipo == 0 ? -1 : p[2 * x] | p[2 * x + 1] << 8;
        x -= largo;
        if (tipo != 0) p += 2 * largo;
    }
}

constexpr uint16_t kRojo = 0xF800, kVerde = 0x07E0, kGris = 0x8410, kAzul = 0x001F;
// Each row: one transparent pixel, one translucent (red), two opaque (green, grey), one
// translucent (blue).
const std::vector<uint8_t> kRuns = {1, 1, 1, 2, 2, 3, 1, 4};
const std::vector<uint16_t> kColores = {0, kRojo, kVerde, kGris, kAzul};

TEST(DestelloImagen, CuarentaFilasSeBarrenEnDiezFotogramasYSeFundenEnNueve)
{
    Sprite s(5, 40, kRuns, kColores);
    DestelloImagen d;
    EXPECT_EQ(d.Inicializa(), 0);
    std::vector<int32_t> bandas, pesos;
    int32_t fotogramas = 0;
    while (d.GetEstado() == DestelloImagen::BARRIDO) {
        bandas.push_back(d.GetBanda());
        d.Avanza(&s.imagen);
        ++fotogramas;
        ASSERT_LT(fotogramas, 100);
    }
    EXPECT_EQ(fotogramas, 10);
    EXPECT_EQ(bandas, (std::vector<int32_t>{0, 6, 12, 18, 24, 30, 36, 42, 48, 54}));
    fotogramas = 0;
    while (d.GetEstado() == DestelloImagen::FUNDIDO) {
        const int32_t w = d.GetPesoFundido();
        pesos.push_back(w);
        d.Avanza(&s.imagen);
        ++fotogramas;
        ASSERT_LT(fotogramas, 100);
        // Every pixel is the picture times w / 32, whatever the kind of its run.
        ASSERT_NE(d.GetCopia(), nullptr);
        EXPECT_EQ(PixelCopia(*d.GetCopia(), 7, 1), Escala(kRojo, w));
        EXPECT_EQ(PixelCopia(*d.GetCopia(), 7, 3), Escala(kGris, w));
    }
    EXPECT_EQ(fotogramas, 9);
    EXPECT_EQ(pesos, (std::vector<int32_t>{32, 28, 24, 20, 16, 12, 8, 4, 0}));
    EXPECT_EQ(d.GetEstado(), DestelloImagen::TERMINADO);
    // Once ended nothing moves.
    const GEImagenRLE16* ultima = d.GetCopia();
    EXPECT_EQ(d.Avanza(&s.imagen), DestelloImagen::TERMINADO);
    EXPECT_EQ(d.GetCopia(), ultima);
}

TEST(DestelloImagen, LaBandaTineSusFilasYDejaIgualLasDemas)
{
    Sprite s(5, 60, kRuns, kColores);
    for (const uint16_t color : {uint16_t(0xFFFF), uint16_t(0x7C1F)}) {
        const auto copia = DestelloImagen::CreaCopiaTenida(&s.imagen, 40, color, DestelloImagen::PESO_BANDA);
        ASSERT_NE(copia, nullptr);
        EXPECT_EQ(copia->GetAncho(), 5);
        EXPECT_EQ(copia->GetAlto(), 60);
        for (int32_t r = 0; r < 60; ++r) {
            SCOPED_TRACE(r);
            const int32_t d = 40 - r;
            const int32_t w = d >= 0 && d <= 32 ? d : 32;
            const uint16_t tinte = Escala(color, 32 - w);
            const uint16_t mitad = uint16_t((tinte >> 1) & 0x7BEF);
            EXPECT_EQ(PixelCopia(*copia, r, 0), -1);
            EXPECT_EQ(PixelCopia(*copia, r, 1), Mezcla(kRojo, mitad, w));
            EXPECT_EQ(PixelCopia(*copia, r, 2), Mezcla(kVerde, tinte, w));
            EXPECT_EQ(PixelCopia(*copia, r, 3), Mezcla(kGris, tinte, w));
            EXPECT_EQ(PixelCopia(*copia, r, 4), Mezcla(kAzul, mitad, w));
            // More than 32 rows above the band, and below it, the picture as it is.
            if (r < 8 || r > 40) {
                EXPECT_EQ(PixelCopia(*copia, r, 3), kGris);
            }
        }
        // The band's own row is the colour itself on opaque pixels.
        EXPECT_EQ(PixelCopia(*copia, 40, 2), color);
    }
}

TEST(DestelloImagen, UnaFilaSeRehaceRunARunHastaElAncho)
{
    const uint16_t paleta[256] = {0, kRojo, kVerde};
    struct Caso {
        std::vector<uint8_t> fila;
        int32_t ancho;
        std::vector<uint8_t> esperado;  // with colour and half colour black at weight 32
    };
    const Caso casos[] = {
        // Transparent runs keep only their length; the row stops once the width is covered,
        // whatever runs follow.
        {{0, 2, 1, 2, 0, 0, 9}, 2, {0, 2, 0x00, 0xF8, 0xE0, 0x07}},
        {{3}, 3, {3}},
        {{1, 0, 1, 2, 0, 1}, 2, {1, 0, 1, 0xE0, 0x07}},
    };
    for (const Caso& c : casos) {
        std::vector<uint8_t> salida(64, 0xCC);
        const uint32_t n = DestelloImagen::TineFila(salida.data(), c.fila.data(), paleta, c.ancho, 0, 0, 64, 32);
        ASSERT_EQ(n, c.esperado.size());
        EXPECT_EQ(std::vector<uint8_t>(salida.begin(), salida.begin() + n), c.esperado);
        // An output one byte too small takes nothing.
        EXPECT_EQ(DestelloImagen::TineFila(salida.data(), c.fila.data(), paleta, c.ancho, 0, 0, n - 1, 32), 0u);
    }
}

TEST(DestelloImagen, SoloTineSpritesDeOchoBitsComprobadosConPaleta)
{
    Sprite s(5, 4, kRuns, kColores);
    EXPECT_NE(DestelloImagen::CreaCopiaTenida(&s.imagen, 0, 0xFFFF, DestelloImagen::PESO_BANDA), nullptr);
    EXPECT_EQ(DestelloImagen::CreaCopiaTenida(nullptr, 0, 0xFFFF, 8), nullptr);
    GEImagenRLE16 de16;
    ASSERT_EQ(de16.CreaRLE(1, 1, 1), 0);
    de16.GetTablaFilas()[0] = 0;
    de16.GetDatos()[0] = 1;
    ASSERT_EQ(de16.ValidaRLE(), 0);
    EXPECT_EQ(DestelloImagen::CreaCopiaTenida(&de16, 0, 0xFFFF, 8), nullptr);
    GEImagenRLE sinComprobar;
    ASSERT_EQ(sinComprobar.CreaRLEDirectorio(1, 1, 1), 0);
    sinComprobar.GetDatos()[0] = 1;
    sinComprobar.paleta = &s.paleta;
    EXPECT_EQ(DestelloImagen::CreaCopiaTenida(&sinComprobar, 0, 0xFFFF, 8), nullptr);
    s.imagen.paleta = nullptr;
    EXPECT_EQ(DestelloImagen::CreaCopiaTenida(&s.imagen, 0, 0xFFFF, 8), nullptr);
    // A short palette: its missing colours read black.
    GEPaleta corta;
    corta.Crea(2, 1);
    PonColores(corta, {0, kRojo});
    s.imagen.paleta = &corta;
    const auto copia = DestelloImagen::CreaCopiaTenida(&s.imagen, 0, 0, 32);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(PixelCopia(*copia, 0, 1), kRojo);
    EXPECT_EQ(PixelCopia(*copia, 0, 3), 0);
    // With no copy the effect still runs its course, drawing nothing.
    DestelloImagen d;
    d.Inicializa();
    int32_t fotogramas = 0;
    while (d.Avanza(&sinComprobar) != DestelloImagen::TERMINADO) ++fotogramas;
    EXPECT_EQ(d.GetCopia(), nullptr);
    EXPECT_EQ(fotogramas, 3 + 8);
}

TEST(DestelloImagen, CicloDeVida)
{
    Sprite s(5, 10, kRuns, kColores);
    DestelloImagen d;
    EXPECT_FALSE(d.IsConfigurado());
    d.Inicializa();
    d.Avanza(&s.imagen);
    d.Avanza(&s.imagen);
    ASSERT_NE(d.GetCopia(), nullptr);
    // Reinicia starts again and keeps the copy; Inicializa deletes it.
    EXPECT_EQ(d.Reinicia(), 0);
    EXPECT_EQ(d.GetBanda(), 0);
    EXPECT_EQ(d.GetEstado(), DestelloImagen::BARRIDO);
    EXPECT_NE(d.GetCopia(), nullptr);
    EXPECT_EQ(d.Inicializa(), 0);
    EXPECT_EQ(d.GetCopia(), nullptr);
    d.Avanza(&s.imagen);
    d.LiberaCopia();
    EXPECT_EQ(d.GetCopia(), nullptr);
    EXPECT_TRUE(d.IsConfigurado());
    d.Avanza(&s.imagen);
    d.Libera();
    EXPECT_FALSE(d.IsConfigurado());
    EXPECT_EQ(d.GetCopia(), nullptr);
}

// A 32 x 40 badge: a transparent corner cut on each row, soft edges and an opaque body in bands
// of colour.
std::vector<std::vector<uint8_t>> FilasInsignia()
{
    std::vector<std::vector<uint8_t>> filas;
    for (int32_t r = 0; r < 40; ++r) {
        const uint8_t corte = uint8_t(r < 8 ? 8 - r : r > 31 ? r - 31 : 0);
        const uint8_t cuerpo = uint8_t(32 - 2 * corte - 2);
        const uint8_t color = uint8_t(2 + (r / 5) % 3);
        std::vector<uint8_t> f = {corte, 1, 1, cuerpo};
        f.insert(f.end(), cuerpo, color);
        f.insert(f.end(), {1, 1, corte});
        filas.push_back(f);
    }
    return filas;
}

TEST(DestelloImagen, FotogramasPintadosComoLasReferencias)
{
    Sprite s(32, FilasInsignia(), {0, 0x4208, 0x8200, 0x2010, 0x4010});
    s.imagen.hotX = 2;
    s.imagen.hotY = 1;
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(48, 56, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    auto pinta = [&](DestelloImagen& d) {
        superficie.Borra(24, 24, 40);
        d.Pinta(lienzo, &s.imagen, 10, 9);
        GEVistaSuperficie* v = nullptr;
        std::vector<uint16_t> pixeles(48 * 56);
        if (superficie.Bloquea(v) != 0) return pixeles;
        for (int32_t y = 0; y < 56; ++y) std::memcpy(&pixeles[size_t(y) * 48], v->pixeles + y * v->pitch, 96);
        superficie.Desbloquea(v);
        return pixeles;
    };
    DestelloImagen d;
    d.Inicializa();
    // The band's copy at row 12, the band now at 18: the picture goes under the copy.
    for (int32_t i = 0; i < 3; ++i) d.Avanza(&s.imagen);
    EXPECT_TRUE(referencia::Compara(pinta(d).data(), 48, 56, "Juego/Mundo", "destello_barrido.bmp"));
    // The copy at row 30, the band at 36: the copy alone.
    for (int32_t i = 0; i < 3; ++i) d.Avanza(&s.imagen);
    EXPECT_TRUE(referencia::Compara(pinta(d).data(), 48, 56, "Juego/Mundo", "destello_banda_baja.bmp"));
    while (d.GetEstado() == DestelloImagen::BARRIDO) d.Avanza(&s.imagen);
    // The fade's copy at weight 24.
    for (int32_t i = 0; i < 3; ++i) d.Avanza(&s.imagen);
    EXPECT_TRUE(referencia::Compara(pinta(d).data(), 48, 56, "Juego/Mundo", "destello_fundido.bmp"));
    // An ended effect draws nothing.
    while (d.GetEstado() != DestelloImagen::TERMINADO) d.Avanza(&s.imagen);
    const std::vector<uint16_t> vacio = pinta(d);
    for (uint16_t p : vacio) ASSERT_EQ(p, vacio[0]);
}

}  // namespace
