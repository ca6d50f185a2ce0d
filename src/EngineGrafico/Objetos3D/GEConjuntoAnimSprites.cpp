#include "EngineGrafico/Objetos3D/GEConjuntoAnimSprites.h"

#include <new>

int32_t GEConjuntoAnimSprites::Crea(uint32_t n)
{
    Libera();
    try {
        registros.resize(n);
        grupos.resize(n);
    } catch (const std::bad_alloc&) {
        Libera();
        return 1;
    }
    return 0;
}

void GEConjuntoAnimSprites::Libera()
{
    std::vector<std::vector<GEListaImagenes>>().swap(grupos);
    std::vector<GERegistroAnimacion>().swap(registros);
}

void GEAnimacionSprites::SetConjunto(GEConjuntoAnimSprites* conjuntoNuevo)
{
    Desvincula();
    conjunto = conjuntoNuevo;
    if (conjunto != nullptr) cursor.Inicializa(conjunto->GetCabecera(), 0, 0.0f, true);
}

void GEAnimacionSprites::Desvincula()
{
    conjunto = nullptr;
    cursor.directorio = GECabeceraAnimaciones();
    cursor.animacion = nullptr;
}
