#include "Juego/Animadores/RegistroDefAnimacion.h"

#include "Juego/Animadores/LecturaAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "data/NodoDatos.h"

#include <new>

RegistroDefAnimacion* g_RegistroDefAnimacion = nullptr;

void RegistroDefAnimacion::Vacia()
{
    if (!activo) return;
    grupos.clear();
    sinCompartir.clear();
    activo = false;
}

void RegistroDefAnimacion::Reinicia()
{
    grupos.clear();
    sinCompartir.clear();
    activo = true;
}

size_t RegistroDefAnimacion::GetNumDefiniciones() const
{
    size_t n = sinCompartir.size();
    for (const std::unique_ptr<GrupoMacro>& g : grupos) n += g->definiciones.size();
    return n;
}

const DefAnimacion* RegistroDefAnimacion::ObtenDefinicion(const Representacion* representacion, const NodoDatos* bloque,
                                                          const char* grupo, bool silencioso, std::string* error)
{
    if (bloque == nullptr) return nullptr;
    char sec[32];
    LeeTextoAcotado(bloque, "SEC", sec, sizeof sec);
    const int32_t animacion = GetIndiceAnimacion(sec);
    if (animacion < 0) return nullptr;
    if (grupo == nullptr || grupo[0] == '\0') {
        std::unique_ptr<DefAnimacion> def = DefAnimacion::Lee(animacion, bloque, silencioso, representacion, error);
        if (def == nullptr) return nullptr;
        sinCompartir.push_back(std::move(def));
        return sinCompartir.back().get();
    }
    GrupoMacro* encontrado = nullptr;
    for (const std::unique_ptr<GrupoMacro>& g : grupos) {
        if (IgualesSinCaso(g->nombre.c_str(), grupo)) {
            encontrado = g.get();
            break;
        }
    }
    if (encontrado != nullptr) {
        for (const auto& [indice, def] : encontrado->definiciones)
            if (indice == animacion) return def.get();
    }
    std::unique_ptr<DefAnimacion> def = DefAnimacion::Lee(animacion, bloque, silencioso, representacion, error);
    if (def == nullptr) return nullptr;
    if (encontrado == nullptr) {
        grupos.push_back(std::make_unique<GrupoMacro>());
        encontrado = grupos.back().get();
        encontrado->nombre = grupo;
    }
    encontrado->definiciones.emplace_back(animacion, std::move(def));
    return encontrado->definiciones.back().second.get();
}
