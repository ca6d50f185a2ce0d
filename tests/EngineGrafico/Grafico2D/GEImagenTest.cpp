#include "EngineGrafico/Grafico2D/GEBufferImagen.h"
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEReservaBloques.h"

#include "EngineGrafico/Grafico2D/ImagenesPrueba.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A sprite of one row from its run bytes (8-bit indices or 16-bit pixels as byte pairs).
template <class Imagen>
int32_t HazFila(Imagen& im, int32_t ancho, std::initializer_list<uint8_t> runs, bool de16)
{
    const int32_t n = static_cast<int32_t>(runs.size());
    const int32_t r = de16 ? im.CreaRLE(ancho, 1, n) : im.CreaRLEDirectorio(ancho, 1, n);
    if (r != 0) return r;
    uint32_t cero = 0;
    std::memcpy(im.GetBloque(), &cero, 4);
    std::copy(runs.begin(), runs.end(), im.GetBloque() + 4);
    return im.ValidaRLE();
}

struct PoolPrueba : GEReservaBloques {
    std::vector<std::vector<uint8_t>> bloques;
    std::vector<void*> libres;
    int devueltos = 0;
    explicit PoolPrueba(int n) : bloques(n, std::vector<uint8_t>(TAM_BLOQUE))
    {
        for (auto& b : bloques) libres.push_back(b.data());
    }
    void* Toma() override
    {
        if (libres.empty()) return nullptr;
        void* b = libres.back();
        libres.pop_back();
        return b;
    }
    void Devuelve(void* b) override
    {
        ++devueltos;
        libres.push_back(b);
    }
};

}  // namespace

TEST(ImagenRLE, ValidacionRechazaRunsQueNoSumanElAnchoYOffsetsFuera)
{
    GEImagenRLE im;
    EXPECT_EQ(HazFila(im, 4, {0, 3, 1, 2, 3, 0, 0, 1}, false), 0);  // 0 + 3 + 0 + 0 + 1 = 4
    EXPECT_TRUE(im.IsValidada());
    EXPECT_EQ(HazFila(im, 5, {0, 3, 1, 2, 3, 0, 0, 1}, false), 1);  // 4 of 5
    EXPECT_EQ(im.GetAncho(), 0);  // refused images are released
    EXPECT_EQ(HazFila(im, 2, {0, 3, 1, 2, 3, 0, 0, 1}, false), 1);  // 3 passes 2
    EXPECT_EQ(HazFila(im, 4, {0, 3, 1, 2}, false), 1);  // the run's data is cut short
    EXPECT_EQ(HazFila(im, 4, {2, 2}, false), 1);  // no length byte for the rest

    // A row offset past the run data.
    ASSERT_EQ(im.CreaRLEDirectorio(2, 2, 3), 0);
    uint32_t tabla[2] = {0, 7};
    std::memcpy(im.GetBloque(), tabla, 8);
    const uint8_t runs[3] = {2, 0, 0};
    std::memcpy(im.GetDatos(), runs, 3);
    EXPECT_EQ(im.ValidaRLE(), 1);
    // A sprite that was not checked draws nothing.
    ASSERT_EQ(im.CreaRLEDirectorio(2, 1, 1), 0);
    im.GetDatos()[0] = 2;
    EXPECT_EQ(im.SeleccionaBlitter(1, false, false), nullptr);
    EXPECT_TRUE(im.IsTransparente(0, 0));
    EXPECT_EQ(im.ValidaRLE(), 0);
    EXPECT_NE(im.SeleccionaBlitter(1, false, false), nullptr);

    // 16-bit images may run past the width, never past the block.
    GEImagenRLE16 im16;
    EXPECT_EQ(HazFila(im16, 2, {0, 0, 3, 1, 0, 2, 0, 3, 0}, true), 0);
    EXPECT_EQ(HazFila(im16, 2, {0, 0, 3, 1, 0, 2, 0, 3}, true), 1);
    EXPECT_EQ(HazFila(im16, 4, {0, 0, 3, 1, 0, 2, 0, 3, 0}, true), 1);
}

TEST(ImagenRLE, TransparenciaYLecturaDeFilas)
{
    // Row: empty transparent run, translucent 3 (a b c), opaque 0, translucent 0, transparent 2,
    // translucent 0, opaque 1 (d).
    GEImagenRLE im;
    ASSERT_EQ(HazFila(im, 6, {0, 3, 10, 11, 12, 0, 0, 2, 0, 1, 13}, false), 0);
    EXPECT_FALSE(im.IsTransparente(0, 0));  // the first run is empty, the next is drawn
    EXPECT_TRUE(im.IsTransparente(3, 0));
    EXPECT_TRUE(im.IsTransparente(4, 0));
    EXPECT_FALSE(im.IsTransparente(5, 0));  // empty runs at a boundary pass to the next
    EXPECT_TRUE(im.IsTransparente(6, 0));
    EXPECT_TRUE(im.IsTransparente(-1, 0));
    EXPECT_TRUE(im.IsTransparente(0, 1));
    uint8_t fila[6];
    im.LeeFila(fila, 0, 1, 5);
    const uint8_t esperado[5] = {11, 12, 0, 0, 13};
    EXPECT_EQ(std::memcmp(fila, esperado, 5), 0);
    im.LeeFila(fila, 0, 4, 6);  // past the width: the rest stays 0
    EXPECT_EQ(fila[1], 13);
    EXPECT_EQ(fila[2], 0);

    GEImagenRLE16 im16;
    ASSERT_EQ(HazFila(im16, 3, {0, 0, 2, 0x01, 0x00, 0x02, 0x00, 1, 0x03, 0x00}, true), 0);
    EXPECT_FALSE(im16.IsTransparente(0, 0));
    EXPECT_FALSE(im16.IsTransparente(2, 0));
    EXPECT_TRUE(im16.IsTransparente(3, 0));
    EXPECT_TRUE(im16.IsTransparente(-1, 0));
}

TEST(ImagenRLE, TranslucidoAlPrincipioDeLaFila)
{
    uint16_t paleta[256] = {};
    paleta[1] = 0xFFFF;
    GEImagenRLE im;
    ASSERT_EQ(HazFila(im, 3, {0, 3, 1, 1, 1}, false), 0);
    uint16_t d[3] = {0, 0, 0};
    im.SeleccionaBlitter(1, false, false)(im, 0, d, 3, 0, 0, paleta, nullptr, 32);
    EXPECT_EQ(d[0], MediaColor565(0xFFFF, 0));  // blended in mode 1
    uint16_t e[3] = {0, 0, 0};
    im.SeleccionaBlitter(5, false, false)(im, 0, e, 3, 0, 0, paleta, nullptr, 32);
    EXPECT_EQ(e[0], 0xFFFF);  // drawn like opaque in mode 5
}

TEST(ImagenRLE, SeleccionDeBlitters)
{
    GEImagenRLE im;
    ASSERT_EQ(HazFila(im, 1, {0, 0, 1, 5}, false), 0);
    EXPECT_EQ(im.SeleccionaBlitter(0x101, false, false), TablaBlittersRLE[0]);
    for (uint32_t m = 2; m <= 6; ++m) EXPECT_EQ(im.SeleccionaBlitter(0x100 | m, false, false), nullptr);
    EXPECT_EQ(im.SeleccionaBlitter(0x101, true, false), nullptr);
    EXPECT_EQ(im.SeleccionaBlitter(0x101, false, true), nullptr);
    EXPECT_EQ(im.SeleccionaBlitter(6, true, true), TablaBlittersRLE[27]);
    EXPECT_EQ(im.SeleccionaBlitter(7, false, false), nullptr);
    EXPECT_EQ(im.SeleccionaBlitter(0, false, false), nullptr);

    GEImagenBitmap b;
    EXPECT_EQ(b.SeleccionaBlitter(1, false, false), nullptr);  // empty
    ASSERT_EQ(b.Crea(4, 4, 16), 0);
    EXPECT_EQ(b.SeleccionaBlitter(0x104, false, false), TablaBlitters16[4]);
    EXPECT_EQ(b.SeleccionaBlitter(3, true, true), TablaBlitters16[24]);
    ASSERT_EQ(b.Crea(4, 4, 8), 0);
    EXPECT_EQ(b.SeleccionaBlitter(5, true, false), TablaBlitters8[12]);
    ASSERT_EQ(b.Crea(4, 4, 32), 0);
    EXPECT_EQ(b.SeleccionaBlitter(1, false, false), nullptr);
    EXPECT_EQ(b.Crea(4, 4, 24), 1);
    EXPECT_EQ(b.GetAncho(), 0);

    GEImagenRLE16 r;
    ASSERT_EQ(HazFila(r, 1, {0, 0, 1, 5, 0}, true), 0);
    EXPECT_EQ(r.SeleccionaBlitter(4, false, false), r.SeleccionaBlitter(3, false, false));
    EXPECT_EQ(r.SeleccionaBlitter(0, false, false), nullptr);
    EXPECT_EQ(r.SeleccionaBlitter(7, false, false), nullptr);
    EXPECT_EQ(r.SeleccionaBlitter(15, false, false), nullptr);
    EXPECT_EQ(r.GetFlags(), 18u);
}

TEST(ImagenRLE16, OpacidadYMascaras)
{
    // Kind 1 (soft edge) pixel 0xF800, kind 2 pixel 0x07E0.
    GEImagenRLE16 im;
    ASSERT_EQ(HazFila(im, 2, {0, 1, 0x00, 0xF8, 1, 0xE0, 0x07}, true), 0);
    uint16_t d[2] = {0x001F, 0x001F};
    im.SeleccionaBlitter(6, false, false)(im, 0, d, 2, 0, 0, nullptr, nullptr, 32);
    EXPECT_EQ(d[0], PromedioColor565(0xF800, 0x001F));
    EXPECT_EQ(d[1], 0x07E0);
    uint16_t e[2] = {0x1234, 0x4321};
    im.SeleccionaBlitter(6, false, false)(im, 0, e, 2, 0, 0, nullptr, nullptr, 0);
    EXPECT_EQ(e[0], 0x1234);
    EXPECT_EQ(e[1], 0x4321);
    const uint8_t todo2[2] = {2, 2}, todo1[2] = {1, 1};
    uint16_t f[2] = {0, 0};
    im.SeleccionaBlitter(1, false, true)(im, 0, f, 2, 0, 0, nullptr, todo2, 32);
    EXPECT_EQ(f[0], 0);
    EXPECT_EQ(f[1], 0);
    im.SeleccionaBlitter(1, false, true)(im, 0, f, 2, 0, 0, nullptr, todo1, 32);
    EXPECT_EQ(f[0], MediaColor565(0xF800, 0));
    EXPECT_EQ(f[1], MediaColor565(0x07E0, 0));
}

TEST(Imagen, BloquesDelHeapYDeLaReserva)
{
    PoolPrueba pool(1);
    g_ReservaBloques = &pool;
    {
        GEImagenRLE16 a, b;
        EXPECT_EQ(a.CreaRLEReserva(10, 10, 3500), 1);  // table and data do not fit one block
        EXPECT_EQ(pool.GetEstadisticas().demasiadoGrandes, 1u);
        ASSERT_EQ(a.CreaRLEReserva(10, 10, 100), 0);
        EXPECT_TRUE(a.IsBloqueReserva());
        EXPECT_EQ(b.CreaRLEReserva(10, 10, 100), 1);  // the pool is empty
        EXPECT_EQ(pool.GetEstadisticas().sinBloque, 1u);
        a.Libera();
        EXPECT_EQ(pool.devueltos, 1);
        a.Libera();  // an empty image: nothing
        EXPECT_EQ(pool.devueltos, 1);
        ASSERT_EQ(b.CreaRLEReserva(10, 10, 100), 0);
        // Reuse keeps the block when it is larger than table plus data.
        EXPECT_EQ(b.ReutilizaRLE(5, 5, 50), 0);
        EXPECT_EQ(b.GetAncho(), 5);
        EXPECT_TRUE(b.IsBloqueReserva());
        EXPECT_EQ(b.ReutilizaRLE(50, 50, 3000), 1);
        EXPECT_EQ(b.GetAncho(), 0);
        EXPECT_EQ(pool.devueltos, 2);
        ASSERT_EQ(b.CreaRLEReserva(1, 1, 10), 0);
    }  // the destructor gives the block back too
    EXPECT_EQ(pool.devueltos, 3);
    g_ReservaBloques = nullptr;
    GEImagenRLE16 c;
    EXPECT_EQ(c.CreaRLEReserva(1, 1, 10), 1);  // no pool
    ASSERT_EQ(c.CreaRLE(4, 2, 10), 0);
    EXPECT_FALSE(c.IsBloqueReserva());
    EXPECT_EQ(c.hotX, 0);
    EXPECT_EQ(c.CreaRLE(-1, 2, 10), 1);
    EXPECT_EQ(c.CreaRLE(4, 2, -10), 1);
}

TEST(Imagen, FilaBaseDevuelveCeros)
{
    GEImagenBitmap b;
    ASSERT_EQ(b.Crea(3, 2, 16), 0);
    uint8_t fila[8];
    std::memset(fila, 0xAA, sizeof fila);
    b.LeeFila(fila, 0, 0, 3);
    EXPECT_EQ(fila[5], 0);
    EXPECT_EQ(fila[6], 0xAA);
    EXPECT_FALSE(b.IsTransparente(2, 1));
    EXPECT_TRUE(b.IsTransparente(3, 1));
    EXPECT_FALSE(b.Consulta(0, 0, 0));
}

TEST(BufferImagen, CargaPorElDecodificadorInstalado)
{
    GEBufferImagen b;
    g_DecodificadorBufferImagen = nullptr;
    EXPECT_EQ(b.Carga("DATA\\X.JPG", nullptr), 1);  // no picture reader yet
    g_DecodificadorBufferImagen = [](const char*, GEPaleta*, std::vector<uint8_t>& p, int32_t& w, int32_t& h) {
        w = 2, h = 2;
        p.assign(8, 0x11);
        return int32_t{0};
    };
    ASSERT_EQ(b.Carga("DATA\\X.JPG", nullptr), 0);
    EXPECT_TRUE(b.IsCargado());
    EXPECT_EQ(b.GetAncho(), 2);
    // A decoder that claims more pixels than it gave is refused.
    g_DecodificadorBufferImagen = [](const char*, GEPaleta*, std::vector<uint8_t>& p, int32_t& w, int32_t& h) {
        w = 4, h = 4;
        p.assign(8, 0);
        return int32_t{0};
    };
    EXPECT_EQ(b.Carga("DATA\\X.JPG", nullptr), 1);
    EXPECT_FALSE(b.IsCargado());
    g_DecodificadorBufferImagen = nullptr;
}
