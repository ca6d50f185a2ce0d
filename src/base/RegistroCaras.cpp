#include "base/RegistroCaras.h"

#include <algorithm>
#include <cstring>

namespace {

// Made on first use, so that registrations from any file's static objects find it ready.
std::vector<GrupoCara>& Grupos()
{
    static std::vector<GrupoCara> grupos;
    return grupos;
}

}  // namespace

const std::vector<GrupoCara>& RegistroCaras::GetGrupos() { return Grupos(); }

void RegistroCaras::Registra(const GrupoCara& grupo) { Grupos().push_back(grupo); }

std::vector<GrupoCara> RegistroCaras::GetVacios()
{
    std::vector<GrupoCara> vacios;
    for (const GrupoCara& g : Grupos())
        if (!g.lleno || !g.lleno()) vacios.push_back(g);
    std::sort(vacios.begin(), vacios.end(), [](const GrupoCara& a, const GrupoCara& b) {
        const int c = std::strcmp(a.cara, b.cara);
        return c != 0 ? c < 0 : std::strcmp(a.grupo, b.grupo) < 0;
    });
    return vacios;
}
