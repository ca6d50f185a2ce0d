#include "Juego/Mapa/DescripcionFachada.h"

namespace {

// A target this little below the point where an element is taken still asks for it.
constexpr float HOLGURA_TOMA = 2.0f;

}  // namespace

int32_t DescripcionFachada::GetAccionFinal(Bicho* b, const float p[3], float fin[3], int32_t* accion, void** objeto,
                                           uint32_t /*opciones*/)
{
    if (accion != nullptr) *accion = 0;
    if (objeto != nullptr) *objeto = nullptr;
    if (p == nullptr) return 1;
    if (fin != nullptr) fin[0] = p[0], fin[1] = p[1], fin[2] = p[2];
    float cima[3] = {p[0], p[1], p[2]};
    const float plano[2] = {p[0], p[1]};
    ElementoFachada* e = BuscaElementoFrente(plano, cima);
    if (e == nullptr || mapa == nullptr) return 1;
    // Where the climber takes the element: in front of the top edge, as far down as the element
    // asks (the same point a climb straight up stops at), clear of the rectangles.
    float toma[3];
    mapa->APosicionMundoDelante(mapa->APosicionFachada(cima), toma);
    BajaPorElemento(b, e->arista, toma, nullptr, nullptr, false);
    float ajustada[3] = {toma[0], toma[1], toma[2]};
    mapa->AjustaAPosicionValida(toma, ajustada, nullptr, false);
    // Only a target up there, in the band between that point and the top, asks for the element;
    // one lower down on the facade is a plain move to it.
    if (p[2] < ajustada[2] - HOLGURA_TOMA) return 1;
    if (accion != nullptr) *accion = e->tipo;
    if (objeto != nullptr) *objeto = e->GetObjeto();
    if (fin != nullptr) fin[0] = ajustada[0], fin[1] = ajustada[1], fin[2] = ajustada[2];
    return 0;
}
