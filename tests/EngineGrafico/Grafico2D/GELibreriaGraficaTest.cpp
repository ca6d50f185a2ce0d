// Graphic libraries: round trip from the demo data set's writer, look-ups by name, refused files,
// libraries inside other files, the effects palettes, and library sets.
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/GraficosPrueba.h"

#include <gtest/gtest.h>

namespace {

demo::ImagenGRL Imagen(const std::string& nombre, int32_t w, int32_t h, int32_t paleta, uint8_t semilla)
{
    demo::ImagenGRL im;
    im.nombre = nombre;
    im.paleta = paleta;
    im.ancho = w;
    im.alto = h;
    im.hotX = w / 2;
    im.hotY = -h;
    for (int32_t i = 0; i < w * h; ++i) {
        const uint8_t tipo = uint8_t((i * 7 + semilla) % 5 == 0 ? demo::PIXEL_TRANSPARENTE
                                     : (i + semilla) % 3 == 0   ? demo::PIXEL_TRANSLUCIDO
                                                                : demo::PIXEL_OPACO);
        im.tipos.push_back(tipo);
        im.indices.push_back(tipo == demo::PIXEL_TRANSPARENTE ? 0 : uint8_t(1 + (i * 13 + semilla) % 250));
    }
    return im;
}

demo::PaletaGRL Paleta(const std::string& nombre, int32_t colores, uint8_t base)
{
    demo::PaletaGRL p{nombre, {}};
    for (int32_t i = 0; i < 3 * colores; ++i) p.rgb.push_back(uint8_t(base + i));
    return p;
}

class GELibreriaGraficaTest : public prueba::ConFicheros {
protected:
    std::vector<uint8_t> Bytes(const std::vector<demo::ImagenGRL>& imagenes,
                               const std::vector<demo::PaletaGRL>& paletas)
    {
        std::vector<uint8_t> b;
        std::string error;
        EXPECT_TRUE(demo::ConstruyeGRL(imagenes, paletas, b, &error)) << error;
        return b;
    }
    int32_t Carga(GELibreriaGrafica& lib, const std::vector<uint8_t>& bytes)
    {
        Escribe("DATA\\L.GRL", bytes);
        return lib.Carga("DATA\\L.GRL");
    }
};

TEST_F(GELibreriaGraficaTest, IdaYVueltaDesdeElEscritorDelConjuntoDemo)
{
    const std::string largo(32, 'N');
    std::vector<demo::ImagenGRL> imagenes = {Imagen("Humo", 300, 3, 1, 1), Imagen(largo, 5, 4, 0, 2),
                                             Imagen("Suelta", 2, 2, 0, 3), Imagen("humo", 1, 1, 0, 4)};
    imagenes[2].sinPaleta = true;
    const std::vector<demo::PaletaGRL> paletas = {Paleta("Gris", 256, 0), Paleta("Fuego", 16, 7)};
    GELibreriaGrafica lib;
    ASSERT_EQ(Carga(lib, Bytes(imagenes, paletas)), 0);
    ASSERT_EQ(lib.GetNumImagenes(), 4u);
    ASSERT_EQ(lib.GetNumPaletas(), 2u);
    for (uint32_t i = 0; i < 3; ++i) {
        const demo::ImagenGRL& m = imagenes[i];
        const GEImagen* im = lib.GetImagen(i);
        ASSERT_NE(im, nullptr);
        EXPECT_EQ(im->GetAncho(), m.ancho);
        EXPECT_EQ(im->GetAlto(), m.alto);
        EXPECT_EQ(im->hotX, m.hotX);
        EXPECT_EQ(im->hotY, m.hotY);
        std::vector<uint8_t> fila(size_t(m.ancho));
        for (int32_t y = 0; y < m.alto; ++y) {
            im->LeeFila(fila.data(), y, 0, m.ancho);
            for (int32_t x = 0; x < m.ancho; ++x) {
                const size_t k = size_t(y) * m.ancho + x;
                EXPECT_EQ(fila[size_t(x)], m.indices[k]) << i << " " << x << "," << y;
                EXPECT_EQ(im->IsTransparente(x, y), m.tipos[k] == demo::PIXEL_TRANSPARENTE);
            }
        }
    }
    EXPECT_EQ(lib.GetImagen(0)->paleta, lib.GetPaleta(1));
    EXPECT_EQ(lib.GetImagen(1)->paleta, lib.GetPaleta(0));
    EXPECT_EQ(lib.GetImagen(2)->paleta, nullptr);  // bit 4: no palette even with a valid index
    EXPECT_EQ(lib.GetPaleta(1)->GetNumColores(), 16);
    EXPECT_EQ(lib.GetPaleta(1)->GetRGB()[5], 7 + 5);
    // Names: no regard to case, 32 characters, the first of two equal names wins.
    EXPECT_EQ(lib.BuscaImagen("HUMO"), lib.GetImagen(0));
    EXPECT_EQ(lib.BuscaIndiceImagen(largo.c_str()), 1);
    EXPECT_EQ(lib.BuscaIndiceImagen((largo + "XYZ").c_str()), 1);
    EXPECT_EQ(lib.BuscaIndiceImagen("Nada"), -1);
    EXPECT_EQ(lib.BuscaPaleta("fuego"), lib.GetPaleta(1));
    EXPECT_EQ(lib.BuscaIndicePaleta("Agua"), -1);
    lib.LiberaDescriptores();
    EXPECT_EQ(lib.BuscaImagen("Humo"), nullptr);
    EXPECT_NE(lib.GetImagen(0), nullptr);
}

TEST_F(GELibreriaGraficaTest, LibreriaVaciaYFicheroAusente)
{
    GELibreriaGrafica lib;
    ASSERT_EQ(Carga(lib, Bytes({}, {})), 0);
    EXPECT_EQ(lib.BuscaImagen("x"), nullptr);
    EXPECT_EQ(lib.BuscaIndicePaleta("x"), -1);
    EXPECT_EQ(lib.Carga("DATA\\NOESTA.GRL"), 1);
}

TEST_F(GELibreriaGraficaTest, FicherosMalformadosDejanLaLibreriaVacia)
{
    const std::vector<uint8_t> bueno = Bytes({Imagen("A", 9, 3, 0, 1), Imagen("B", 4, 2, 0, 5)}, {Paleta("P", 8, 1)});
    GELibreriaGrafica lib;
    for (size_t n = 0; n < bueno.size(); ++n) {
        EXPECT_EQ(Carga(lib, std::vector<uint8_t>(bueno.begin(), bueno.begin() + long(n))), 1) << n;
        EXPECT_EQ(lib.GetNumImagenes(), 0u);
        EXPECT_EQ(lib.BuscaImagen("A"), nullptr);
    }
    auto con = [&](size_t pos, uint32_t v) {
        std::vector<uint8_t> b = bueno;
        demo::PonU32En(b, pos, v);
        return Carga(lib, b);
    };
    const size_t img0 = 24, img1 = 24 + 64, pal0 = 24 + 128;
    EXPECT_EQ(con(8, 0x7FFFFFFF), 1);  // image count beyond the file
    EXPECT_EQ(con(12, 0xFFFFFFFF), 1);  // palette count beyond the file
    EXPECT_EQ(con(img0 + 44, 0), 1);  // a bitmap kind cannot be loaded
    EXPECT_EQ(con(img0 + 40, 1), 1);  // palette index not below the count
    EXPECT_EQ(con(img1 + 40, 0xFFFFFFFF), 1);
    EXPECT_EQ(con(img0 + 32, 0x7FFFFFF0), 1);  // data offset past the end
    EXPECT_EQ(con(img0 + 48, 10), 1);  // runs that do not add up to the width
    EXPECT_EQ(con(img0 + 52, 0x40000000), 1);
    EXPECT_EQ(con(pal0 + 40, 0), 1);  // a palette without colours
    EXPECT_EQ(con(pal0 + 40, 0x10000000), 1);
    const size_t datos = pal0 + 44;
    EXPECT_EQ(con(datos + 4, 0xFFFFFF00), 1);  // a row offset past the runs
    EXPECT_EQ(con(datos, 0xFFFFFFF0), 1);  // run data size
    EXPECT_EQ(con(img0 + 40, 0), 0);
    EXPECT_EQ(lib.GetNumImagenes(), 2u);
}

TEST_F(GELibreriaGraficaTest, LibreriaDentroDeOtroFichero)
{
    std::vector<uint8_t> b(37, 0xAB);
    const std::vector<uint8_t> grl = Bytes({Imagen("Dentro", 6, 2, 0, 1)}, {Paleta("P", 4, 9)});
    b.insert(b.end(), grl.begin(), grl.end());
    b.push_back(0xCD);
    Escribe("DATA\\CONTENEDOR.DAT", b);
    Fichero* f = g_SistemaFicheros->Abre("DATA\\CONTENEDOR.DAT", MODO_LECTURA);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Busca(37, BUSCA_INICIO), 0);
    GELibreriaGrafica lib;
    EXPECT_EQ(lib.CargaDeStream(f), 0);
    EXPECT_NE(lib.BuscaImagen("dentro"), nullptr);
    EXPECT_EQ(lib.GetPaleta(0)->GetRGB()[0], 9);
    EXPECT_TRUE(f->IsAbierto());
    g_SistemaFicheros->CierraFichero(f);
}

uint16_t Efecto(int32_t r, int32_t g, int32_t b) { return uint16_t(((r >> 3) << 11) | ((g >> 3) << 6) | (b >> 3)); }

TEST_F(GELibreriaGraficaTest, PaletasDeEfectos)
{
    std::vector<demo::PaletaGRL> paletas;
    for (const char* n : {"Gray32", "GrndDark72", "Reddish32", "Shock16", "Flare16", "LanzallamasPal", "Otra"}) {
        demo::PaletaGRL p{n, {}};
        for (int i = 0; i < 256; ++i) p.rgb.insert(p.rgb.end(), {200, 100, 50});
        paletas.push_back(p);
    }
    Escribe("DATA\\FX\\FX.GRL", Bytes({Imagen("Explosion", 4, 4, 3, 1)}, paletas));
    GELibreriaFX fx;
    ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
    EXPECT_TRUE(fx.IsCargada());
    GELibreriaGrafica& lib = fx.GetLibreria();
    GEPaleta* gris = lib.BuscaPaleta("Gray32");
    ASSERT_EQ(gris->GetNumNiveles(), 32);
    EXPECT_EQ(gris->conversor, nullptr);
    EXPECT_EQ(gris->GetNivel(31)[7], Efecto(100, 50, 25));  // half intensity
    EXPECT_EQ(gris->GetNivel(0)[7], Efecto(3, 1, 0));
    EXPECT_EQ(lib.BuscaPaleta("GrndDark72")->GetNumNiveles(), 16);
    EXPECT_EQ(lib.BuscaPaleta("GrndDark72")->GetNivel(15)[0], Efecto(100, 50, 25));
    EXPECT_EQ(lib.BuscaPaleta("Reddish32")->GetNivel(31)[0], Efecto(200, 100, 50));
    EXPECT_EQ(lib.BuscaPaleta("Flare16")->GetNivel(7)[0], Efecto(150, 50, 25));  // 1 - (1/2)^2 = 0.75 on red
    EXPECT_EQ(lib.BuscaPaleta("LanzallamasPal")->GetNivel(15)[0], Efecto(100, 50, 25));
    // Shock16 level 0: a ring over entries 0 .. 30, brightest at 29, the last at half.
    const uint16_t* onda = lib.BuscaPaleta("Shock16")->GetNivel(0);
    auto gris5 = [](int32_t v) { return uint16_t(((v >> 3) << 11) + ((v >> 3) << 6) + (v >> 3)); };
    EXPECT_EQ(onda[0], gris5(int32_t(0.3f / 31.0f * 255.0f)));
    EXPECT_EQ(onda[29], gris5(int32_t(0.3f * 30.0f / 31.0f * 255.0f)));
    EXPECT_EQ(onda[30], gris5(int32_t(0.15f * 255.0f)));
    EXPECT_EQ(onda[31], 0);
    EXPECT_EQ(lib.BuscaPaleta("Shock16")->GetNivel(15)[255], gris5(int32_t(0.3f / 16.0f * 0.5f * 255.0f)));
    // Every other palette: level 0 in RGB565.
    EXPECT_EQ(lib.BuscaPaleta("Otra")->GetNumNiveles(), 1);
    EXPECT_EQ(lib.BuscaPaleta("Otra")->GetNivel(0)[0], g_FormatoRGB565.Empaqueta(200, 100, 50));
    fx.Libera();
    EXPECT_FALSE(fx.IsCargada());
    EXPECT_EQ(fx.Carga("DATA\\FX\\NOESTA.GRL"), 1);
}

TEST_F(GELibreriaGraficaTest, ConjuntoCargaCadaFicheroUnaVezYBuscaEnOrden)
{
    Escribe("DATA\\INTERFAZ\\INVENTARIO.GRL", Bytes({Imagen("Bota", 3, 3, 0, 1)}, {Paleta("P", 4, 0)}));
    Escribe("DATA\\INTERFAZ\\CARAS.GRL",
            Bytes({Imagen("Cara", 2, 2, 0, 1), Imagen("bota", 5, 5, 0, 2)}, {Paleta("P", 4, 0)}));
    GEConjuntoLibrerias conjunto;
    EXPECT_EQ(conjunto.Inicializa(), 0);
    GELibreriaGrafica* inv = conjunto.AnadeLibreria("DATA\\INTERFAZ\\INVENTARIO.GRL");
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(conjunto.AnadeLibreria("data\\interfaz\\inventario.grl"), inv);
    ASSERT_NE(conjunto.AnadeLibreria("DATA\\INTERFAZ\\CARAS.GRL"), nullptr);
    EXPECT_EQ(conjunto.AnadeLibreria("DATA\\INTERFAZ\\NOESTA.GRL"), nullptr);
    EXPECT_EQ(conjunto.GetNumLibrerias(), 2u);
    EXPECT_EQ(conjunto.BuscaImagen("BOTA"), inv->GetImagen(0));
    EXPECT_NE(conjunto.BuscaImagen("cara"), nullptr);
    EXPECT_EQ(conjunto.BuscaImagen("Nada"), nullptr);
    conjunto.Libera();
    EXPECT_EQ(conjunto.GetNumLibrerias(), 0u);
    EXPECT_FALSE(conjunto.IsActivo());

    GEConjuntoLibrerias sinIniciar;
    sinIniciar.AnadeLibreria("DATA\\INTERFAZ\\CARAS.GRL");
    sinIniciar.LiberaTodas();  // not active: keeps its entries
    EXPECT_EQ(sinIniciar.GetNumLibrerias(), 1u);
    sinIniciar.Libera();
    EXPECT_EQ(sinIniciar.GetNumLibrerias(), 0u);
}

}  // namespace
