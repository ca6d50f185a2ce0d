#include "Juego/Sonido/CarpetasVoz.h"

#include "base/CompararTextos.h"

namespace {

struct CarpetaVoz {
    const char* tipo;
    const char* carpeta;
};

constexpr CarpetaVoz kCarpetas[] = {
    {"RATERO", "ESA\\LADRON\\"},     {"COMANDO", "ESA\\COMANDO\\"},         {"ESPIA", "ESA\\ESPIA\\"},
    {"MIRELDA", "ESA\\MIRELDA\\"},   {"FRANCOTIRADOR", "ESA\\FRANCO\\"},    {"ARTIFICIERO", "ESA\\ARTIFICIERO\\"},
    {"LANCHERO", "ESA\\LANCHERO\\"}, {"CONDUCTOR", "ESA\\CONDUCTOR\\"},     {"GHURKA", "ESA\\GHURKA\\"},
    {"LAMA", "ESA\\LAMA\\"},         {"NAUFRAGO", "ESA\\NAUFRAGO\\"},       {"PILOTO", "ESA\\PILOTO\\"},
    {"HOLVE", "ESA\\HOLVE\\"},       {"TRIPULACION", "ESA\\TRIPULACION\\"},
};

}  // namespace

const char* GetCarpetaVozPersonaje(const char* tipo)
{
    if (tipo == nullptr) return "";
    for (const CarpetaVoz& c : kCarpetas)
        if (IgualesSinMayusculas(c.tipo, tipo)) return c.carpeta;
    return "";
}
