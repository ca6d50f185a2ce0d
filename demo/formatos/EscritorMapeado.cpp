#include "formatos/EscritorMapeado.h"

#include <fstream>

namespace demo {

std::string TextoMapeado(int32_t minimo, int32_t centro, int32_t maximo, const std::vector<EnlaceTeclas>& enlaces) {
    std::string texto = "[\n  .RANGOS_JOYSTICK ( " + std::to_string(minimo) + " " + std::to_string(centro) + " " +
                        std::to_string(maximo) + " )\n  .MAPEADO_JVKEYS \n  (\n";
    for (const EnlaceTeclas& enlace : enlaces) {
        texto += "    ( " + enlace.comando + " ( ";
        for (const std::string& tecla : enlace.teclas) texto += tecla + " ";
        texto += ") )\n";
    }
    texto += "\n  )\n]";
    return texto;
}

bool EscribeMapeado(const std::filesystem::path& ruta, int32_t minimo, int32_t centro, int32_t maximo,
                    const std::vector<EnlaceTeclas>& enlaces, std::string* error) {
    std::error_code e;
    std::filesystem::create_directories(ruta.parent_path(), e);
    std::ofstream salida(ruta, std::ios::binary);
    salida << TextoMapeado(minimo, centro, maximo, enlaces);
    if (!salida) {
        if (error != nullptr) *error = "cannot write " + ruta.string();
        return false;
    }
    return true;
}

}  // namespace demo
