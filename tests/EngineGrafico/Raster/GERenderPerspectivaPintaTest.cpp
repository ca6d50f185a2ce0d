// Drawing the background from the block cache: one to one and enlarged, copied and blended, from
// decoded blocks and straight from the compressed cells, against the file decoded by hand.
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "EngineGrafico/Raster/GERenderPerspectivaComun.h"
#include "EngineGrafico/Escena/FondoPrueba.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "data/Configuracion.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kAncho = 200, kAlto = 150;

// The option "YUVDESCOMPRIMIDO" for the length of a test.
class OpcionYUV {
public:
    explicit OpcionYUV(bool descomprimido) : anterior(g_Configuracion)
    {
        opciones.yuvDescomprimido = descomprimido;
        g_Configuracion = &opciones;
    }
    ~OpcionYUV() { g_Configuracion = anterior; }

private:
    Configuracion opciones;
    Configuracion* anterior;
};

class PintaFondo : public ::testing::Test {
protected:
    void SetUp() override { Prepara(prueba::DescripcionFondo(kAncho, kAlto, {0})); }
    void Prepara(const demo::FicheroFCDE& d)
    {
        bytes = demo::EscribeFCDE(d);
        gestor = prueba::ProveedorPrueba{};
        ASSERT_TRUE(gestor.Registra(0, bytes, &noche));
        dia = prueba::DecodificaNivel(bytes, *gestor.registros[0].fichero, 0, 0, false);
        nocturno = prueba::DecodificaNivel(bytes, *gestor.registros[0].fichero, 0, 0, true);
        anchoRef = ((kAncho + 63) / 64) * 64;
    }
    // A cache for a viewer of the canvas's size at a scale, placed and fully loaded.
    void Carga(int32_t ancho, int32_t alto, float escala, float x, float y, bool servir = true)
    {
        ASSERT_TRUE(cache.Crea(&gestor, uint32_t(ancho), uint32_t(alto), 1));
        ASSERT_TRUE(cache.SetVista(0, 0, escala, false));
        ASSERT_TRUE(cache.Actualiza(x, y, false));
        if (servir) {
            gestor.Sirve(cache);
            ASSERT_TRUE(cache.IsCompleta());
        }
    }
    uint16_t Ref(int32_t x, int32_t y, bool deNoche = false) const
    {
        return (deNoche ? nocturno : dia)[size_t(y) * anchoRef + size_t(x)];
    }

    GEFiltroColor noche = prueba::FiltroNoche();
    std::vector<uint8_t> bytes;
    prueba::ProveedorPrueba gestor;
    GERenderPerspectiva cache;
    std::vector<uint16_t> dia, nocturno;
    uint32_t anchoRef = 0;
};

// One to one, the picture cut by the canvas on the left and top: every pixel is the decoded
// file's, with the blocks decoded once or each cell while drawing.
TEST_F(PintaFondo, UnoAUnoEsLaImagenDecodificadaPorAmbosCaminos)
{
    for (bool descomprimido : {true, false}) {
        OpcionYUV opcion(descomprimido);
        Carga(160, 120, 1.0f, 30, 20);
        prueba::LienzoPrueba lienzo(160, 120);
        lienzo.Llena(0x1234);
        ASSERT_TRUE(cache.Pinta(lienzo.lienzo, -30, -20, false));
        int32_t distintos = 0;
        for (int32_t y = 0; y < 120; ++y)
            for (int32_t x = 0; x < 160; ++x) distintos += lienzo.Pixel(x, y) != Ref(x + 30, y + 20);
        EXPECT_EQ(distintos, 0) << "descomprimido " << descomprimido;
    }
}

// The same picture enlarged (copy and blend) gives the same pixels from decoded blocks and from
// compressed ones, and at magnification 2 each source pixel covers 2 x 2 target pixels.
TEST_F(PintaFondo, AumentadoIgualPorAmbosCaminos)
{
    std::vector<uint16_t> resultados[2][2];
    for (bool descomprimido : {true, false})
        for (bool mezcla : {false, true}) {
            OpcionYUV opcion(descomprimido);
            Carga(300, 240, 2.0f, 0, 0);
            prueba::LienzoPrueba lienzo(300, 240);
            for (int32_t y = 0; y < 240; ++y)
                for (int32_t x = 0; x < 300; ++x) lienzo.Pixel(x, y) = uint16_t(x * 97 + y * 31);
            ASSERT_EQ(cache.GetAumento(), 2.0f);
            ASSERT_TRUE(mezcla ? cache.PintaMezcla(lienzo.lienzo, 0, 0, false)
                               : cache.Pinta(lienzo.lienzo, 0, 0, false));
            auto& r = resultados[descomprimido][mezcla];
            for (int32_t y = 0; y < 240; ++y)
                for (int32_t x = 0; x < 300; ++x) r.push_back(lienzo.Pixel(x, y));
        }
    EXPECT_EQ(resultados[1][0], resultados[0][0]);
    EXPECT_EQ(resultados[1][1], resultados[0][1]);
    int32_t distintos = 0;
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 300; ++x) {
            const uint16_t fuente = Ref(x / 2, y / 2);
            distintos += resultados[1][0][size_t(y) * 300 + size_t(x)] != fuente;
            distintos +=
                resultados[1][1][size_t(y) * 300 + size_t(x)] != PromedioColor565(uint16_t(x * 97 + y * 31), fuente);
        }
    EXPECT_EQ(distintos, 0);
}

TEST_F(PintaFondo, PorDebajoDeUnoNoSePintaYPorEncimaSeAumenta)
{
    struct Caso {
        float escala;
        bool pinta;
    } const kCasos[] = {{0.999f, false}, {1.0f, true}, {1.0001f, true}};
    for (const Caso& c : kCasos) {
        Carga(100, 100, c.escala, 0, 0);
        prueba::LienzoPrueba lienzo(100, 100);
        lienzo.Llena(0x1234);
        EXPECT_TRUE(cache.Pinta(lienzo.lienzo, 0, 0, false));
        EXPECT_EQ(cache.IsPintada(), c.pinta) << c.escala;
        EXPECT_EQ(lienzo.Cuenta(0x1234) == 100 * 100, !c.pinta) << c.escala;
    }
    GELienzo sinSuperficie;
    EXPECT_FALSE(cache.Pinta(sinSuperficie, 0, 0, false));
}

// Blocks requested but not loaded: black one to one, untouched enlarged from decoded blocks,
// black copied enlarged from compressed ones, untouched blended one to one, darkened to half
// blended enlarged.
TEST_F(PintaFondo, BloquesSinCargar)
{
    struct Caso {
        bool descomprimido;
        bool mezcla;
        float escala;
        uint16_t esperado;
    } const kCasos[] = {
        {true, false, 1.0f, 0x0000},  {true, false, 2.0f, 0xFFFF}, {false, false, 1.0f, 0x0000},
        {false, false, 2.0f, 0x0000}, {true, true, 1.0f, 0x0000},  {false, true, 1.0f, 0xFFFF},
        {false, true, 2.0f, 0x7BEF},
    };
    for (const Caso& c : kCasos) {
        OpcionYUV opcion(c.descomprimido);
        Carga(100, 80, c.escala, 0, 0, false);
        prueba::LienzoPrueba lienzo(100, 80);
        lienzo.Llena(0xFFFF);
        ASSERT_TRUE(c.mezcla ? cache.PintaMezcla(lienzo.lienzo, 0, 0, false) : cache.Pinta(lienzo.lienzo, 0, 0, false));
        EXPECT_EQ(lienzo.Cuenta(c.esperado), 100 * 80)
            << "descomprimido " << c.descomprimido << " mezcla " << c.mezcla << " escala " << c.escala;
    }
}

// Switching to night redraws every resident block in the night colours, not only new ones.
TEST_F(PintaFondo, ElCambioANocheAlcanzaATodosLosBloques)
{
    Carga(200, 150, 1.0f, 0, 0);
    prueba::LienzoPrueba lienzo(200, 150);
    for (bool deNoche : {false, true, false}) {
        ASSERT_TRUE(cache.Pinta(lienzo.lienzo, 0, 0, deNoche));
        int32_t distintos = 0;
        for (int32_t y = 0; y < 150; ++y)
            for (int32_t x = 0; x < 200; ++x) distintos += lienzo.Pixel(x, y) != Ref(x, y, deNoche);
        EXPECT_EQ(distintos, 0) << "noche " << deNoche;
    }
}

// An absent cell is black when its block is decoded whole and leaves the target as it was when
// cells are decoded while drawing; a block with no cell present is never drawn nor decoded.
TEST_F(PintaFondo, CeldasAusentes)
{
    demo::FicheroFCDE d = prueba::DescripcionFondo(kAncho, kAlto, {0});
    d.vistas[0][0].bloques[0][0] &= 0x7F;  // cell (0, 0) of block (0, 0)
    std::fill(d.vistas[0][0].bloques[1].begin(), d.vistas[0][0].bloques[1].begin() + 8, 0);  // block (1, 0)
    Prepara(d);
    for (bool descomprimido : {true, false}) {
        OpcionYUV opcion(descomprimido);
        Carga(200, 150, 1.0f, 0, 0);
        prueba::LienzoPrueba lienzo(200, 150);
        lienzo.Llena(0x1234);
        ASSERT_TRUE(cache.Pinta(lienzo.lienzo, 0, 0, false));
        for (int32_t y = 0; y < 150; ++y)
            for (int32_t x = 0; x < 200; ++x) {
                uint16_t esperado = Ref(x, y);
                if (x >= 64 && x < 128 && y < 64) esperado = 0x1234;
                if (x < 8 && y < 8) esperado = descomprimido ? 0x0000 : 0x1234;
                ASSERT_EQ(lienzo.Pixel(x, y), esperado) << x << "," << y << " descomprimido " << descomprimido;
            }
        const BloqueFondo* vacio = cache.GetBloque(1, 0);
        ASSERT_NE(vacio, nullptr);
        EXPECT_EQ(vacio->tieneCeldas, descomprimido ? 0 : 1);
        EXPECT_EQ(vacio->pixeles, nullptr);
    }
}

TEST(MezclaFondo, NegroConBlancoDa7BEFEnCualquierAlineacion)
{
    for (int32_t desplazamiento : {0, 1})
        for (int32_t n : {1, 2, 5, 8}) {
            uint16_t destino[12], origen[12];
            std::fill(destino, destino + 12, 0x0000);
            std::fill(origen, origen + 12, 0xFFFF);
            fondo::MezclaFila(destino + desplazamiento, origen + 1, n);
            for (int32_t i = 0; i < n; ++i) EXPECT_EQ(destino[desplazamiento + i], 0x7BEF);
            EXPECT_EQ(destino[desplazamiento + n], 0x0000);
        }
    EXPECT_EQ(PromedioColor565(0x0000, 0xFFFF), 0x7BEFu);
}

// The leaves reject a target that is missing and source areas outside the visible range.
TEST_F(PintaFondo, LasHojasRechazanDestinosYAreasFueraDeRango)
{
    Carga(100, 80, 1.0f, 0, 0);
    uint16_t destino[16 * 16] = {};
    EXPECT_FALSE(cache.CopiaBloques1a1(nullptr, 16, 0, 0, 16, 16, false));
    EXPECT_FALSE(cache.CopiaBloques1a1(destino, 0, 0, 0, 16, 16, false));
    EXPECT_FALSE(cache.CopiaComprimidos1a1(destino, 16, 5000, 0, 16, 16, false));
    EXPECT_FALSE(cache.CopiaBloquesAumentados(destino, 16, 0, 5000, 16, 16, false));
    EXPECT_FALSE(cache.CopiaComprimidosAumentados(destino, 16, -1e30f, 0, 16, 16, false));
    EXPECT_FALSE(cache.CopiaBloques1a1(destino, 16, -40, 0, 16, 16, false));  // wholly left of the picture
    EXPECT_TRUE(cache.CopiaBloques1a1(destino, 16, 4, 4, 16, 16, false));
    EXPECT_EQ(destino[0], Ref(4, 4));
    EXPECT_EQ(destino[15 * 16 + 15], Ref(19, 19));
}

}  // namespace
