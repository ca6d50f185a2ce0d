#include "Juego/Bichos/Plantilla.h"

#include <cassert>
#include <cstring>

#include "Juego/Bichos/Bicho.h"

namespace {

struct EntradaPlantilla {
    const char* nombre;
    Bicho* bicho;
};

EntradaPlantilla s_plantilla[NUM_IDENTIDADES_ALIADO] = {
    {nullptr, nullptr},       {"COMANDO", nullptr}, {"FRANCOTIRADOR", nullptr}, {"CONDUCTOR", nullptr},
    {"ARTIFICIERO", nullptr}, {"ESPIA", nullptr},   {"LANCHERO", nullptr},      {"MIRELDA", nullptr},
    {"RATERO", nullptr},      {"BRUNDO", nullptr},  {"TARBEK", nullptr},        {"CHUSMA", nullptr},
};

// The entries the world fills; 11 stands for a behaviour kind, not a bicho.
constexpr int32_t PRIMERA_CON_BICHO = 1;
constexpr int32_t ULTIMA_CON_BICHO = 10;

}  // namespace

const char* GetNombrePlantilla(int32_t identidad)
{
    if (identidad < 1 || identidad >= NUM_IDENTIDADES_ALIADO) return nullptr;
    return s_plantilla[identidad].nombre;
}

void VaciaPlantilla()
{
    for (int32_t i = PRIMERA_CON_BICHO; i <= ULTIMA_CON_BICHO; ++i) s_plantilla[i].bicho = nullptr;
}

void RellenaPlantilla(BuscadorBichosPlantilla buscador)
{
    VaciaPlantilla();
    if (buscador == nullptr) return;
    for (int32_t i = PRIMERA_CON_BICHO; i <= ULTIMA_CON_BICHO; ++i)
        s_plantilla[i].bicho = buscador(s_plantilla[i].nombre, 0);
}

Bicho* GetBichoPlantilla(int32_t identidad)
{
    if (identidad < 1 || identidad >= NUM_IDENTIDADES_ALIADO) return nullptr;
    return s_plantilla[identidad].bicho;
}

int32_t GetIdentidadPorNombre(const char* nombre)
{
    if (nombre == nullptr) return ALIADO_NINGUNO;
    for (int32_t i = NUM_IDENTIDADES_ALIADO - 1; i >= 1; --i)
        if (std::strcmp(s_plantilla[i].nombre, nombre) == 0) return i;
    return ALIADO_NINGUNO;
}

bool IsEnPlantilla(const Bicho* bicho)
{
    if (bicho == nullptr) return false;
    for (int32_t i = ALIADO_COMANDO; i <= ALIADO_TARBEK; ++i)
        if (s_plantilla[i].bicho == bicho) return true;
    return false;
}

int32_t GetIdentidadBicho(const Bicho* bicho)
{
    assert(bicho != nullptr);
    if (bicho->GetTipoCompor() == TIPO_COMPOR_ALIADO_GUIONIZADO) return ALIADO_CHUSMA;
    for (int32_t i = NUM_IDENTIDADES_ALIADO - 1; i >= 1; --i)
        if (s_plantilla[i].bicho == bicho) return i;
    return ALIADO_NINGUNO;
}
