#include "Juego/Mapa/DescImpacto.h"

#include <cassert>

namespace {

constexpr PlantillaImpacto PLANTILLAS[NUM_PLANTILLAS_IMPACTO] = {
    {0, 0, 2, -1},  {1, 0, 0, 34},   {2, 0, 2, -1},   {3, 0, 2, -1},  {4, 0, 3, -1},  {5, 0, 0, 100},  {6, 0, 0, 75},
    {7, 0, 2, -1},  {8, 0, 2, -1},   {9, 0, 2, -1},   {10, 0, 3, -1}, {11, 0, 0, 5},  {12, 0, 2, -1},  {13, 0, 2, -1},
    {14, 0, 0, 75}, {15, 0, 0, 50},  {16, 0, 0, 15},  {17, 0, 2, -1}, {18, 0, 0, 15}, {19, 0, 0, 200}, {20, 0, 0, 0},
    {21, 0, 0, 34}, {22, 0, 0, 100}, {23, 0, 0, 200}, {24, 0, 0, 5},
};

}  // namespace

const PlantillaImpacto& GetPlantillaImpacto(int32_t codigo)
{
    assert(codigo >= 0 && codigo < NUM_PLANTILLAS_IMPACTO);
    return PLANTILLAS[codigo];
}

void DescImpacto::Inicializa(int32_t nuevoCodigo)
{
    // Codes can come from data (weapon and explosion definitions): an unknown one leaves the
    // descriptor invalid rather than reading past the templates.
    if (nuevoCodigo < 0 || nuevoCodigo >= NUM_PLANTILLAS_IMPACTO) {
        valido = 0;
        return;
    }
    const PlantillaImpacto& p = GetPlantillaImpacto(nuevoCodigo);
    codigo = p.codigo;
    extra = p.extra;
    clase = p.clase;
    dano = p.dano;
    valido = 1;
}

void DescImpacto::InicializaCon(int32_t nuevoCodigo, int32_t nuevoExtra)
{
    Inicializa(nuevoCodigo);
    extra = nuevoExtra;
}

void DescImpacto::Copia(DescImpacto* destino) const
{
    destino->codigo = codigo;
    destino->extra = extra;
    destino->clase = clase;
    destino->dano = dano;
}
