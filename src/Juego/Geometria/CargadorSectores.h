// The reader of sector files: one binary file per scene with its named zones, vertices, edges,
// polygons and, optionally, a ready-made polygon grid. It is prepared for n scenes, reads the
// files into n slots in scenario order, derives the twin links, steps and edge marks, and once
// the last slot is read hands the slots to a ListaGeometriasEscenario, which the world takes.
//
//   CargadorSectores cargador;
//   cargador.Prepara(n);
//   for (i = 0; i < n; ++i) cargador.CargaSector(nombreDelEscenario(i), i);
//   if (!cargador.GetLista()) fail;
//   cargador.MarcaPoligonosCubiertos();
//   mundo.geometrias.Pon(cargador.TomaLista().release());
//
// Every failure answers 1 and leaves nothing half-built: every slot and the list are freed and
// later calls fail until the reader is prepared again. Counts, indices and sizes are checked
// against the file before anything is allocated, and a file that ends early is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Juego/Geometria/ListaGeometriasEscenario.h"

class Fichero;
class LectorSector;

class CargadorSectores {
public:
    static constexpr int32_t VERSION = 1;
    // The first word of a file with a grid section.
    static constexpr int32_t CON_REJILLA = 1;
    // Tags of the grid section: every cell its own array, or all cells in one block.
    static constexpr uint32_t ETIQUETA_HASH = 0x48415348;
    static constexpr uint32_t ETIQUETA_HAS2 = 0x48415332;
    static constexpr int32_t BYTES_ZONA = 32;
    static constexpr int32_t BYTES_VERTICE = 8;
    static constexpr int32_t BYTES_TRAMO = 20;
    static constexpr int32_t BYTES_POLIGONO = 72;
    // The most corners a polygon of a sector file may have.
    static constexpr int32_t MAX_TRAMOS_POLIGONO = 20;

    CargadorSectores() = default;
    ~CargadorSectores() { Libera(); }
    CargadorSectores(const CargadorSectores&) = delete;
    CargadorSectores& operator=(const CargadorSectores&) = delete;

    // Frees any previous set and makes an empty list and n empty slots; 0, or 1 when n is not
    // positive or they cannot be allocated.
    int32_t Prepara(int32_t n);
    // Reads a sector file of the data (through the file system) into the slot; 0 or 1. A name
    // that climbs out of the data folder or does not fit the geometry's file name is refused as
    // a file that cannot be opened.
    int32_t CargaSector(const char* nombre, int32_t slot);
    // The same from an open stream, read from where it stands to its end (not closed here).
    int32_t CargaSector(Fichero* fichero, const char* nombre, int32_t slot);
    // The same from the bytes of a file.
    int32_t CargaSectorDeMemoria(const uint8_t* datos, size_t tamano, const char* nombre, int32_t slot);

    // The filled list once every slot has been read, else null.
    ListaGeometriasEscenario* GetLista() const { return entregada ? lista.get() : nullptr; }
    // Hands the filled list over (null when not filled); the reader no longer holds it.
    std::unique_ptr<ListaGeometriasEscenario> TomaLista();
    // After the hand-over: the upper polygons of every scene mark what they cover.
    void MarcaPoligonosCubiertos();

    // Frees what the reader still holds and makes it empty again.
    void Libera();
    // Frees the slots and the list.
    void LiberaEscenas();

    // Why the last failure happened (for diagnostics; the reader shows nothing).
    const std::string& GetError() const { return error; }
    int32_t GetNumCargadas() const { return cargadas; }

private:
    int32_t Falla(const char* motivo);
    int32_t LeeEscena(LectorSector& lector, GeometriaEscenario& geometria, bool conRejilla);
    int32_t LeeRejilla(LectorSector& lector, GeometriaEscenario& geometria);

    uint8_t preparado = 0;
    uint8_t entregada = 0;
    uint8_t rejillaFichero = 0;
    std::unique_ptr<ListaGeometriasEscenario> lista;
    std::unique_ptr<GeometriaEscenario[]> escenas;
    int32_t numEscenas = 0;
    int32_t cargadas = 0;
    std::string error;
};

// The links and marks derived from the edges once a file is read.
// Twins across every edge of the array, and each edge's step to its twin.
void EnlazaGemelos(PoligonoMapa* poligonos, uint32_t cuenta);
// The step from an edge to its twin and the climb and descent marks that follow from it.
void CalculaSalto(TramoPoligono& tramo);
// Edges from which a ladder can be let down (a drop of 60, or 40 onto water).
void MarcaTramosEscala(PoligonoMapa* poligonos, uint32_t cuenta);
// Edges from which a hook can be hung (a drop of more than 60 onto dry walkable ground).
void MarcaTramosGancho(PoligonoMapa* poligonos, uint32_t cuenta);
