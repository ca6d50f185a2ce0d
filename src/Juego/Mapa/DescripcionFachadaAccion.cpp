#include "Juego/Mapa/DescripcionFachada.h"

int32_t DescripcionFachada::GetAccionFinal(const Bicho* /*b*/, const float p[3], float fin[3], int32_t* accion,
                                           void** objeto, uint32_t /*opciones*/)
{
    if (accion != nullptr) *accion = 0;
    if (objeto != nullptr) *objeto = nullptr;
    if (p == nullptr) return 1;
    if (fin != nullptr) fin[0] = p[0], fin[1] = p[1], fin[2] = p[2];
    float cima[3] = {p[0], p[1], p[2]};
    const float plano[2] = {p[0], p[1]};
    const ElementoFachada* e = BuscaElementoFrente(plano, cima);
    if (e == nullptr) return 1;
    if (accion != nullptr) *accion = e->tipo;
    if (objeto != nullptr) *objeto = e->GetObjeto();
    if (fin != nullptr) fin[0] = cima[0], fin[1] = cima[1], fin[2] = cima[2];
    return 0;
}
