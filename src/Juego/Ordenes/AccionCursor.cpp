#include "Juego/Ordenes/AccionCursor.h"

#include "Juego/Ordenes/Orden.h"
#include "data/GrabaCarga.h"

namespace {
PanelOrdenes* g_PanelOrdenes = nullptr;
}  // namespace

PanelOrdenes* GetPanelOrdenes() { return g_PanelOrdenes; }
void PonPanelOrdenes(PanelOrdenes* panel) { g_PanelOrdenes = panel; }

AccionCursor::~AccionCursor()
{
    if (inicializada) AccionCursor::Reinicia();
}

void AccionCursor::Reinicia() { inicializada = 0; }

bool AccionCursor::IsValidoSobreBicho(Bicho*, Bicho*) { return false; }

bool AccionCursor::IsValidoSobreObjeto(Area*, Bicho*) { return false; }

int32_t AccionCursor::GetCursor(const PuntoCursor&, Bicho*) { return 0; }

void AccionCursor::ProcesaRaton(const EventoRatonMundo&, Bicho*) {}

void AccionCursor::MueveRaton(const EventoRatonMundo&, Bicho*) {}

bool AccionCursor::IsValidoSobreAliados() { return false; }

bool AccionCursor::IsValidoEnChusma() { return false; }

bool AccionCursor::IsCancelablePorClicDerecho(Bicho*) { return true; }

void AccionCursor::Detiene() {}

int32_t AccionCursor::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &inicializada, flujo);
}

int32_t AccionCursor::Inicializa()
{
    inicializada = 1;
    return 0;
}

void AccionCursor::EnviaOrden(Orden& orden, int32_t valor)
{
    if (orden.tipo == V_NULO) return;
    if (PanelOrdenes* panel = GetPanelOrdenes()) panel->EnviaOrden(orden, valor);
}
