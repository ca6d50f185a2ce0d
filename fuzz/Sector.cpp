// Fuzz target: sector files (the floor geometry of a scene), read from memory. A scene that loads
// is then used as the world uses it: covered polygons, wall marks and chains, floor lookups at
// every polygon's centre and at points of the grid, square searches, overlaps of neighbours and a
// wrap of the visit stamps, so that whatever the reader accepts is safe to use.
#include <cstddef>
#include <cstdint>

#include "Juego/Geometria/CargadorSectores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0) return 0;
    if (cargador.CargaSectorDeMemoria(datos, tamano, "FUZZ.SEC", 0) != 0) return 0;
    cargador.MarcaPoligonosCubiertos();
    std::unique_ptr<ListaGeometriasEscenario> lista = cargador.TomaLista();
    if (!lista || lista->GetNumGeometrias() != 1) __builtin_trap();
    GeometriaEscenario& escena = *lista->GetGeometria(0);
    escena.MarcaTramosPared(true, tamano % 2 == 0);
    escena.NumeraCadenasPared();

    CArrayDin<PoligonoMapa*> cerca;
    const uint32_t total = escena.GetNumPoligonosTotal();
    for (uint32_t i = 0; i < total && i < 256; ++i) {
        PoligonoMapa& p = escena.poligonos[i];
        escena.GetPoligonoBajoPunto(p.centro.x, p.centro.y, p.centro.z + 1.0f);
        escena.GetPoligonoEncima(p.centro.x, p.centro.y, p.centro.z - 1.0f);
        float x = p.centro.x + 1.0f, y = p.centro.y - 1.0f;
        p.AcercaAlCentro(x, y);
        cerca.Libera();
        escena.rejilla.BuscaPoligonosEnCuadrado(p.centro.x, p.centro.y, 70.0f, &p, cerca);
        for (uint16_t j = 0; p.tramos && j < p.numTramos; ++j)
            if (p.tramos[j].vecino) p.IsSolapado(p.tramos[j].vecino);
    }
    for (float y = escena.minY; y < escena.maxY && y < escena.minY + 4096.0f; y += 97.0f)
        for (float x = escena.minX; x < escena.maxX && x < escena.minX + 4096.0f; x += 89.0f)
            escena.GetPoligonoEnPunto(x, y);
    escena.marcaVisitaPoligonos = -1;
    IncrementaMarcaVisitaPoligonos(&escena);
    if (escena.marcaVisitaPoligonos != 1) __builtin_trap();
    return 0;
}
