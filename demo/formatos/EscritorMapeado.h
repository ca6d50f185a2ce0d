// The key-mapping file "MAPEADOINPUT.MSB" in the form the key-redefinition menu writes it: the
// joystick ranges, then one binding per line, a command name and the key names that complete it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct EnlaceTeclas {
    std::string comando;
    std::vector<std::string> teclas;  // "KEY_CONTROL", "MOU_BLEFT", "JOY_POV_0_UP" ...
};

std::string TextoMapeado(int32_t minimo, int32_t centro, int32_t maximo, const std::vector<EnlaceTeclas>& enlaces);
bool EscribeMapeado(const std::filesystem::path& ruta, int32_t minimo, int32_t centro, int32_t maximo,
                    const std::vector<EnlaceTeclas>& enlaces, std::string* error);

}  // namespace demo
