#include "Juego/Mapa/LectoresPosicionMundo.h"

#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "data/NodoDatos.h"

namespace {

// A list node of exactly three values, read as floats.
bool LeeTresNumeros(const NodoDatos* lista, float xyz[3])
{
    if (lista == nullptr || lista->GetNumHijos() != 3) return false;
    for (int32_t i = 0; i < 3; ++i) {
        const NodoDatos* h = lista->GetHijoIndice(i);
        if (h == nullptr || h->ValorTexto() == nullptr) return false;
        xyz[i] = h->ValorFloat();
    }
    return true;
}

}  // namespace

PoligonoMapa* GetPoligonoBajoPuntoEscenario(int32_t escenario, float x, float y, float z)
{
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escenario);
    return g != nullptr ? g->GetPoligonoBajoPunto(x, y, z) : nullptr;
}

int32_t LeePosicionMundo(const NodoDatos* nodo, PosMundo& posicion, bool directo, bool obligatoria)
{
    if (nodo != nullptr && !directo) nodo = nodo->GetHijo("POS");
    if (nodo == nullptr) {
        posicion = PosMundo{};
        return obligatoria ? 1 : 0;
    }
    char escena[32];
    int32_t sinEscena = 0;
    nodo->GetCadenaFlag("ESC", escena, sizeof escena, &sinEscena, " ");
    float xyz[3];
    if (sinEscena || !LeeTresNumeros(nodo->GetHijo("XYZ"), xyz)) return 1;
    const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    const int32_t indice = escenarios != nullptr ? escenarios->BuscaIndice(escena) : -1;
    if (indice < 0) return 1;
    posicion = PosMundo{xyz[0], xyz[1], xyz[2], GetPoligonoBajoPuntoEscenario(indice, xyz[0], xyz[1], xyz[2])};
    return posicion.poligono != nullptr ? 0 : 1;
}

int32_t LeePosicionEnEscenario(const NodoDatos* nodo, PosMundo& posicion, int32_t escenario, bool obligatoria)
{
    if (nodo == nullptr) {
        posicion = PosMundo{};
        return obligatoria ? 1 : 0;
    }
    float xyz[3];
    if (!LeeTresNumeros(nodo, xyz)) return 1;
    posicion = PosMundo{xyz[0], xyz[1], xyz[2], GetPoligonoBajoPuntoEscenario(escenario, xyz[0], xyz[1], xyz[2])};
    return posicion.poligono != nullptr ? 0 : 1;
}
