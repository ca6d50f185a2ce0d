#include "Juego/Bichos/Objetos/TablaUniformes.h"

#include <cstring>

namespace {

constexpr EntradaUniforme UNIFORMES[NUM_UNIFORMES + 1] = {
    {0, "UNIFORME_METRALLERO"},
    {1, "UNIFORME_FUSILERO"},
    {2, "UNIFORME_FRANCOTIRADOR"},
    {3, "UNIFORME_CABO"},
    {4, "UNIFORME_OFICIAL"},
    {5, "UNIFORME_METRALLERO_JAPO"},
    {6, "UNIFORME_FUSILERO_JAPO"},
    {7, "UNIFORME_CABO_JAPO"},
    {8, "UNIFORME_OFICIAL_JAPO"},
    {9, "UNIFORME_JAPO_RASO"},
    {10, "UNIFORME_JAPO_INFANTE"},
    {11, "UNIFORME_JAPO_MARINERO"},
    {19, "UNIFORME_JAPO_ALMIRANTE"},
    {20, "UNIFORME_JAPO_CASCO"},
    {21, "UNIFORME_JAPO_FRANCO"},
    {16, "UNIFORME_CARCELERO_JAPO"},
    {12, "UNIFORME_JAPO_MECANICO"},
    {13, "UNIFORME_PILOTO_JAPO"},
    {14, "UNIFORME_VIGIA_JAPO"},
    {17, "UNIFORME_JAPO_IGNIFUGO"},
    {18, "UNIFORME_JAPO_CURRITO"},
    {15, "UNIFORME_CANIONERO_JAPO"},
    {22, "UNIFORME_SOLDADO_SS"},
    {23, "UNIFORME_OFICIAL_SS"},
    {24, "UNIFORME_GRANADERO"},
    {25, "UNIFORME_METRALLERO_NIEVE"},
    {26, "UNIFORME_FUSILERO_NIEVE"},
    {27, "UNIFORME_FRANCOTIRADOR_NIEVE"},
    {28, "UNIFORME_CABO_NIEVE"},
    {29, "UNIFORME_OFICIAL_NIEVE"},
    {30, "UNIFORME_MECANICO"},
    {31, "UNIFORME_CORONEL"},
    {32, "UNIFORME_SANITARIO"},
    {33, "UNIFORME_MARINERO"},
    {34, "UNIFORME_SS"},
    {35, "UNIFORME_ALMIRANTE"},
    {36, "UNIFORME_OFICINISTA"},
    {UNIFORME_NINGUNO, ""},
};

}  // namespace

int32_t TablaUniformes::GetClave(const char* nombre)
{
    if (nombre == nullptr) return UNIFORME_NINGUNO;
    for (int32_t i = 0; i < NUM_UNIFORMES; ++i) {
        if (std::strcmp(UNIFORMES[i].nombre, nombre) == 0) return UNIFORMES[i].clave;
    }
    return UNIFORME_NINGUNO;
}

const char* TablaUniformes::GetNombre(int32_t clave)
{
    for (int32_t i = 0; i < NUM_UNIFORMES; ++i) {
        if (UNIFORMES[i].clave == clave) return UNIFORMES[i].nombre;
    }
    return nullptr;
}

const EntradaUniforme* TablaUniformes::GetEntradas() { return UNIFORMES; }
