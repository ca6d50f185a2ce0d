// The world's static solids and its scenes' contact grids.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mundo/Mundo.h"

namespace {

// The contact grid of the bicho's scenario; null when there is none.
RejillaColision* RejillaContacto(const Mundo& mundo, const Bicho& bicho)
{
    if (!mundo.Gestores().GetGeometrias()) return nullptr;
    GeometriaEscenario* geometria = mundo.Gestores().GetGeometrias()->GetGeometria(bicho.GetEscenario());
    return geometria ? geometria->rejillaColision.get() : nullptr;
}

}  // namespace

void Mundo::AnadeSolidoEstatico(Bicho* bicho)
{
    if (ApuntaSolidoEstatico(bicho)) AnadeSolidoRejilla(bicho);
}

bool Mundo::ApuntaSolidoEstatico(Bicho* bicho)
{
    return bicho && !listas.GetSolidosEstaticos().Contiene(bicho) && listas.GetSolidosEstaticos().Anade(bicho);
}

void Mundo::AnadeSolidoRejilla(Bicho* bicho)
{
    if (!bicho) return;
    if (RejillaColision* rejilla = RejillaContacto(*this, *bicho)) rejilla->AnadeSolido(bicho);
}

void Mundo::QuitaSolidoEstatico(Bicho* bicho)
{
    if (!bicho) return;
    NodoAnillo* nodo = listas.GetSolidosEstaticos().BuscaValor(bicho);
    if (!nodo) return;
    listas.GetSolidosEstaticos().QuitaNodo(nodo);
    // The grid takes it out of the cells it was entered into, even from another scenario's grid
    // index it has moved to since: every scene is asked.
    if (!gestores.GetGeometrias()) return;
    for (int32_t i = 0; i < gestores.GetGeometrias()->GetNumGeometrias(); ++i) {
        GeometriaEscenario* g = gestores.GetGeometrias()->GetGeometria(i);
        if (g && g->rejillaColision) g->rejillaColision->QuitaSolido(bicho);
    }
}
