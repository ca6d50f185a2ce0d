#include "DemoMenus.h"

#include <cstdio>
#include <string>
#include <system_error>

namespace demo {

PaletaGRL PaletaMenus(const char* nombre, const std::vector<std::array<uint8_t, 3>>& colores)
{
    PaletaGRL p{nombre, std::vector<uint8_t>(256 * 3, 0)};
    for (size_t k = 0; k < colores.size() && k < 256; ++k)
        for (size_t c = 0; c < 3; ++c) p.rgb[k * 3 + c] = colores[k][c];
    return p;
}

ImagenGRL PanelMenus(const char* nombre, ColoresPanel colores, int32_t izquierda, int32_t arriba, int32_t derecha,
                     int32_t abajo)
{
    ImagenGRL i = ImagenLisa(nombre, kAnchoMenus, kAltoMenus, colores.fondo);
    PintaRect(i, izquierda, arriba, kAnchoMenus - derecha, kAltoMenus - abajo, colores.marco);
    PintaRect(i, izquierda + 4, arriba + 4, kAnchoMenus - derecha - 4, kAltoMenus - abajo - 4, colores.panel);
    return i;
}

int EscribeLibreriasMenus(const std::filesystem::path& instalacion, const std::vector<LibreriaMenus>& librerias,
                          const PaletaGRL& paleta)
{
    for (const LibreriaMenus& l : librerias) {
        const std::filesystem::path ruta = instalacion / "DATA" / "MENUS" / l.nombre;
        std::error_code ec;
        std::filesystem::create_directories(ruta.parent_path(), ec);
        std::string error;
        if (!EscribeGRL(ruta, l.imagenes, {paleta}, &error)) {
            std::fprintf(stderr, "%s: %s\n", ruta.string().c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace demo
