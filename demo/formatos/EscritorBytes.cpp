#include "EscritorBytes.h"

#include <fstream>

namespace demo {

bool GuardaBytes(const std::filesystem::path& ruta, std::string_view bytes, std::string* error)
{
    std::error_code codigo;
    std::filesystem::create_directories(ruta.parent_path(), codigo);
    std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
    salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!salida) {
        if (error != nullptr) *error = "cannot write " + ruta.string();
        return false;
    }
    return true;
}

bool GuardaBytes(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes, std::string* error)
{
    return GuardaBytes(ruta, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace demo
