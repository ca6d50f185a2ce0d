#include "formatos/EscritorMapeado.h"

#include "formatos/EscritorBytes.h"

namespace demo {

std::string TextoMapeado(int32_t minimo, int32_t centro, int32_t maximo, const std::vector<EnlaceTeclas>& enlaces)
{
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
                    const std::vector<EnlaceTeclas>& enlaces, std::string* error)
{
    return GuardaBytes(ruta, TextoMapeado(minimo, centro, maximo, enlaces), error);
}

}  // namespace demo
