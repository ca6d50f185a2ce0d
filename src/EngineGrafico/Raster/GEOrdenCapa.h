// The drawing order of a layer. The background is a picture without depth, so every frame the
// objects of a layer are put in order from their sorting references as projected into the view:
// they are gathered into groups of mutually overlapping objects, each group is ordered by the
// pairwise comparison (a topological sort that breaks cycles at the least-constrained object, or
// a scoring pass for groups larger than 24), and the groups are joined into one list.
//
// Use, per layer and view: Vacia the pool, then for every object that is not hidden and that
// ProyectaEnVista finds on screen take a node (Toma) and InsertaNodoDibujo it, then
// OrdenaGruposDibujo and draw the list; OrdenaCapa does all of it.
#pragma once

#include "EngineGrafico/Objetos3D/ContextoVista.h"

#include <cstdint>
#include <memory>
#include <vector>

class GEObjetoGrafico;

struct NodoDibujo {
    GEObjetoGrafico* objeto = nullptr;
    int32_t puntuacion = 0;
    int32_t indice = 0;  // in its group, 0..23
    uint32_t antes = 0;  // bit i: the node of index i must be drawn before this one
    int32_t pendientes = 0;  // constraints still open
    NodoDibujo* siguiente = nullptr;  // in its group
    NodoDibujo* cola = nullptr;  // on a group's first node: its last node
    NodoDibujo* siguienteGrupo = nullptr;  // on a group's first node
};

// Groups up to this size are ordered by their constraints, larger ones by scores.
constexpr int32_t MAX_GRUPO_TOPOLOGICO = 24;

// Whether two objects overlap in a view: not both effect objects, their screen rectangles overlap
// and, unless both references are points, so do their screen outlines.
bool IsObjetosSolapados(const GEObjetoGrafico& a, const GEObjetoGrafico& b, int32_t vista);

// Adds the node of an object to the groups: into the first group holding an object it overlaps
// (at its front), merging every later group it also overlaps; else as a new group at the front.
void InsertaNodoDibujo(NodoDibujo* nodo, NodoDibujo*& grupos, int32_t vista);
// Orders every group and joins them; `grupos` becomes the head of the draw list.
void OrdenaGruposDibujo(NodoDibujo*& grupos, int32_t vista);
// Orders one group (its first node is replaced); the group keeps its next-group link.
void OrdenaGrupoDibujo(NodoDibujo*& grupo, int32_t vista);
void OrdenaGrupoDibujoLargo(NodoDibujo*& grupo, int32_t vista);

// The nodes of one layer sort, reused from frame to frame. It holds 1000 nodes at first and grows
// by blocks of as many when a layer has more objects; a node it cannot have is counted.
class ReservaNodosDibujo {
public:
    static constexpr uint32_t TAM_BLOQUE = 1000;

    // Takes every node back.
    void Vacia();
    // A fresh node for the object (no score, no links, its own tail); null when no memory.
    NodoDibujo* Toma(GEObjetoGrafico* objeto);
    uint32_t GetUsados() const { return usados; }
    uint32_t GetCapacidad() const { return uint32_t(bloques.size()) * TAM_BLOQUE; }
    // Objects left out of the current sort for want of memory.
    uint32_t GetDescartados() const { return descartados; }

private:
    std::vector<std::unique_ptr<NodoDibujo[]>> bloques;
    uint32_t usados = 0;
    uint32_t descartados = 0;
};

// The whole sort of a layer in one view: the draw list of the objects that are not hidden and
// are on screen in `rectVista`, first to last.
NodoDibujo* OrdenaCapa(ReservaNodosDibujo& reserva, GEObjetoGrafico* const* objetos, uint32_t n, int32_t vista,
                       const ContextoVista& contexto, const GERect* rectVista);
