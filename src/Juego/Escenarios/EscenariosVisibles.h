// Which scenarios a viewer can show: its own and those its scenario lets through ("ADICIONALES").
// The world marks them every tick for each viewer on screen.
#pragma once

#include <cstdint>
#include <span>

class ListaEscenarios;
class VisorVista;

// Sets to 1 the entry of `bytes` (one per scenario of `lista`) of the viewer's own scenario and of
// each scenario its definition links to, when the link has no angle arc or the viewer's turn
// lies inside the link's arc, both ends included: the scenarios the frame draws. Other entries are left as they were; scenario numbers outside the
// list or the table are ignored. 0, or 1 without a viewer (nothing marked).
int32_t MarcaEscenariosVisibles(const VisorVista* visor, const ListaEscenarios& lista, std::span<uint8_t> bytes);
