// The nine credits pages "DATA\CREDITOS\0.jpg" to "8.jpg", drawn by code: a field whose colour
// turns from page to page, a lighter band across the middle and the page's number in large blocks,
// so that a frame tells which page it shows.
#include "DemoGraficos.h"
#include "EscritorDemo.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t kAncho = 640, kAlto = 480, kPaginas = 9;
// The digits 0 to 9 on a grid of 3 x 5 blocks, a row per byte (bit 2 the left block).
constexpr uint8_t kDigitos[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                     {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                     {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
constexpr int32_t kBloque = 40;

int EscribeCreditos(const fs::path& instalacion)
{
    const fs::path carpeta = instalacion / "DATA" / "CREDITOS";
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    for (int32_t p = 0; p < kPaginas; ++p) {
        std::vector<uint8_t> rgb;
        rgb.reserve(size_t(kAncho) * kAlto * 3);
        const int32_t x0 = (kAncho - 3 * kBloque) / 2, y0 = (kAlto - 5 * kBloque) / 2;
        for (int32_t y = 0; y < kAlto; ++y)
            for (int32_t x = 0; x < kAncho; ++x) {
                uint8_t r = uint8_t(30 + p * 20), g = uint8_t(40 + (8 - p) * 15), b = uint8_t(90 + y / 8);
                if (y > 200 && y < 280) r = uint8_t(r + 60), g = uint8_t(g + 60), b = uint8_t(b + 40);
                const int32_t bx = (x - x0) / kBloque, by = (y - y0) / kBloque;
                if (x >= x0 && y >= y0 && bx < 3 && by < 5 && (kDigitos[p][by] >> (2 - bx) & 1) != 0) r = g = b = 240;
                rgb.insert(rgb.end(), {r, g, b});
            }
        const fs::path ruta = carpeta / (std::to_string(p) + ".jpg");
        if (!demo::GuardaJPEG(ruta, kAncho, kAlto, rgb)) {
            std::fprintf(stderr, "%s: the picture could not be written\n", ruta.string().c_str());
            return 1;
        }
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroCreditos("DATA\\CREDITOS\\ pages", 133, &EscribeCreditos);

}  // namespace
