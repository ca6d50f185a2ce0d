// The sector files of the demo map (the floor geometry of its scenes), in
// "DATA\MISIONES\DEMO\": the exterior by day with a shared-block grid ("HAS2"), the same
// exterior by night with a grid of separate cells ("HASH"), and the interior of the building
// without a grid (the game computes it). The grids are those the game computes from the
// polygons, sorted as a read grid is. Each file is read back with the game's own reader before
// it is kept.
#include "EscritorDemo.h"

#include <cstdio>

#include "Juego/Geometria/CargadorSectores.h"
#include "formatos/EscritorBytes.h"
#include "formatos/GeometriaDemo.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes as the game does; the scene, or null with the reason.
std::unique_ptr<ListaGeometriasEscenario> Lee(const std::vector<uint8_t>& bytes, const char* nombre)
{
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), nombre, 0) != 0) {
        std::fprintf(stderr, "%s does not load back: %s\n", nombre, cargador.GetError().c_str());
        return nullptr;
    }
    cargador.MarcaPoligonosCubiertos();
    return cargador.TomaLista();
}

// The sector with the grid the game computes from its polygons.
bool AnadeRejilla(demo::SectorDescrito& sector, demo::RejillaSector tipo, const char* nombre)
{
    sector.rejilla = demo::RejillaSector::Ninguna;
    const auto lista = Lee(demo::EscribeSector(sector), nombre);
    if (!lista) return false;
    GeometriaEscenario& escena = *lista->GetGeometria(0);
    escena.rejilla.OrdenaCeldas();
    sector.rejilla = tipo;
    sector.columnas = escena.rejilla.columnas;
    sector.filas = escena.rejilla.filas;
    sector.celdas.clear();
    for (int32_t f = 0; f < sector.filas; ++f)
        for (int32_t c = 0; c < sector.columnas; ++c) {
            int32_t cuenta = 0;
            PoligonoMapa** poligonos = escena.rejilla.GetPoligonosCelda(c, f, cuenta);
            std::vector<int32_t> celda;
            for (int32_t i = 0; i < cuenta; ++i) celda.push_back(poligonos[i]->indice);
            sector.celdas.push_back(std::move(celda));
        }
    return true;
}

int EscribeSectores(const fs::path& instalacion)
{
    struct Fichero {
        const char* nombre;
        demo::SectorDescrito (*describe)();
        demo::RejillaSector rejilla;
    };
    const Fichero kFicheros[] = {
        {"EXTERIOR.SEC", &demo::SectorDemoExterior, demo::RejillaSector::Has2},
        {"EXTERIOR_NOCHE.SEC", &demo::SectorDemoExterior, demo::RejillaSector::Hash},
        {"INTERIOR.SEC", &demo::SectorDemoInterior, demo::RejillaSector::Ninguna},
    };
    for (const Fichero& f : kFicheros) {
        demo::SectorDescrito sector = f.describe();
        if (f.rejilla != demo::RejillaSector::Ninguna && !AnadeRejilla(sector, f.rejilla, f.nombre)) return 1;
        const std::vector<uint8_t> bytes = demo::EscribeSector(sector);
        if (!Lee(bytes, f.nombre) || !demo::GuardaBytes(instalacion / "DATA" / "MISIONES" / "DEMO" / f.nombre, bytes))
            return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroSectores("EXTERIOR.SEC, EXTERIOR_NOCHE.SEC, INTERIOR.SEC", 300,
                                                   &EscribeSectores);

}  // namespace
