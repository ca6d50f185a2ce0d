#include "Juego/Ordenes/PanelMultipleOrdenes.h"

namespace {
PanelMultipleOrdenes* g_PanelMultipleOrdenes = nullptr;
}  // namespace

PanelMultipleOrdenes* GetPanelMultipleOrdenes() { return g_PanelMultipleOrdenes; }

void PonPanelMultipleOrdenes(PanelMultipleOrdenes* panel) { g_PanelMultipleOrdenes = panel; }
