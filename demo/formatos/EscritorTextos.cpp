#include "formatos/EscritorTextos.h"

#include "formatos/EscritorBytes.h"

namespace demo {

bool ConstruyeTablaTextos(const std::vector<TextoTabla>& textos, std::string& contenido, std::string* error)
{
    contenido.clear();
    for (const auto& entrada : textos) {
        bool valida = entrada.identificador.size() == 4 && entrada.texto.size() <= 255 &&
                      entrada.texto.find_first_of("#\r\n", 0) == std::string::npos &&
                      (entrada.texto.empty() || entrada.texto.back() != ' ');
        for (char c : entrada.identificador) valida = valida && c > ' ' && c < 127;
        if (!valida) {
            if (error != nullptr) *error = "text " + entrada.identificador + " cannot be written as it is";
            return false;
        }
        contenido += entrada.identificador + " " + entrada.texto + "\r\n";
    }
    return true;
}

bool EscribeTablaTextos(const std::filesystem::path& ruta, const std::vector<TextoTabla>& textos, std::string* error)
{
    std::string contenido;
    return ConstruyeTablaTextos(textos, contenido, error) && GuardaBytes(ruta, contenido, error);
}

}  // namespace demo
