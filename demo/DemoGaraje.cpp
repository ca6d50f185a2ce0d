// The demo mission's garage door: "PuertaGaraje" in the grass of the exterior's east meadow
// (2900, 1050), far from every walk of the squad and the soldiers. A roll-up door
// ("ComporPuertaGaraje") 40 units wide along y 1050, from (2880, 1050) to (2920, 1050), 60 high,
// drawn as one slatted sprite "PERSIANA" of the graphic library "DATA\ANIMS\GRL\GARAJE.GRL" in
// view slots 0 and 1 (the exterior's default camera view is 1). It starts down ("EMPIEZA_BAJADA") at row offset 10 and rolls one row a tick up to
// 50; it counts as open past row 20, half way. It has no transfer sectors, so that its roll changes
// no floor, and it is in the running list, which it needs to roll, and in no other. Only the
// mission's events raise (227) and lower (226) it. The world section (DemoMundo.cpp) puts it at
// the end of its "BICHOS"; the library is read back with the game's reader, so that a library
// that does not load fails the build.
#include "DemoGaraje.h"

#include "DemoFrancotirador.h"
#include "EscritorDemo.h"

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorGRL.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const kBichosGaraje = R"(      [
        .TOKEN PuertaGaraje
        .POS [ .ESC EXTERIOR .XYZ ( 2900 1050 0 ) ]
        .COMPORTAMIENTO ( ComporPuertaGaraje [ .GRL GARAJE.GRL .BITMAP0 PERSIANA .VISTABITMAP0 0
                                               .BITMAP1 PERSIANA .VISTABITMAP1 1
                                               .DESP_MIN_Y 10 .DESP_MAX_Y 50 .EMPIEZA_BAJADA 1
                                               .VOL_POSINI ( 2880 1050 0 ) .VOL_POSEND ( 2920 1050 0 )
                                               .VOL_ALTURA 60 .VOL_GROSOR 4 ] )
        .LISTAS ( EJEC )
      ]
)";

// Palette indices of the door: its slats and the dark gaps between them.
enum : uint8_t { VACIO = 0, LAMA = 1, JUNTA = 2 };

constexpr int32_t kAncho = 40, kAlto = 60;

demo::ImagenGRL Persiana()
{
    demo::ImagenGRL im;
    im.nombre = "PERSIANA";
    im.ancho = kAncho;
    im.alto = kAlto;
    im.hotX = kAncho / 2;
    im.hotY = kAlto - 1;
    // A slat every five rows, a gap below each; the side rails show on every row.
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x)
            im.indices.push_back(x == 0 || x == kAncho - 1 || y % 5 == 4 ? JUNTA : LAMA);
    return im;
}

demo::PaletaGRL Paleta()
{
    demo::PaletaGRL p{"GARAJE", std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0}, {170, 170, 160}, {70, 70, 65}};
    for (size_t i = 0; i < sizeof colores / sizeof colores[0]; ++i)
        for (int c = 0; c < 3; ++c) p.rgb[3 * i + size_t(c)] = colores[i][c];
    return p;
}

int EscribeGaraje(const std::filesystem::path& instalacion)
{
    std::string error;
    if (!demo::EscribeGRL(instalacion / "DATA" / "ANIMS" / "GRL" / "GARAJE.GRL", {Persiana()}, {Paleta()}, &error)) {
        std::fprintf(stderr, "GARAJE.GRL: %s\n", error.c_str());
        return 1;
    }
    // Read back as the game reads it.
    SistemaFicheros sistema;
    sistema.Inicializa((instalacion.string() + "/").c_str());
    SistemaFicheros* anterior = g_SistemaFicheros;
    g_SistemaFicheros = &sistema;
    int fallo = 0;
    {
        GELibreriaGrafica libreria;
        if (libreria.Carga("DATA\\ANIMS\\GRL\\GARAJE.GRL") != 0 || libreria.BuscaImagen("PERSIANA") == nullptr) {
            std::fprintf(stderr, "GARAJE.GRL does not load or lacks PERSIANA\n");
            fallo = 1;
        }
    }
    g_SistemaFicheros = anterior;
    sistema.Libera();
    return fallo;
}

const demo::RegistroEscritorDemo kRegistroGaraje("GARAJE.GRL", 221, &EscribeGaraje);

}  // namespace

namespace demo {

std::string ConGaraje(const std::string& mision) { return ConBichosAlFinal(mision, kBichosGaraje); }

}  // namespace demo
