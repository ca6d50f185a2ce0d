#include "Juego/Mapa/ParteChispaCable.h"

int32_t ParteChispaCable::CreaChispa(const Vector3D& punto, const Vector3D& vector)
{
    const float origen[3] = {punto.x, punto.y, punto.z};
    const float velocidad[3] = {vector.x, vector.y, vector.z};
    if (chispas.Crea(FUERZA_CHISPA, origen, velocidad) != 0) return 1;
    chispas.Enciende();
    return Crea(&chispas);
}

void ParteChispaCable::Avanza()
{
    if (!IsMostrada() && chispas.IsEncendido()) chispas.Apaga();
    chispas.Actualiza();
}
