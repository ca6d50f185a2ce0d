#include "Juego/Armas/ServiciosEfectosMundo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Percepcion/LineasVista.h"

namespace {
ServiciosEfectosMundo g_sinPartes;
ServiciosEfectosMundo* g_servicios = nullptr;
}  // namespace

Vector3D ServiciosEfectosMundo::GetPosVisualBicho(const Bicho* bicho) { return ::GetPosVisualBicho(bicho, 0.0f); }

ServiciosEfectosMundo& GetServiciosEfectosMundo() { return g_servicios ? *g_servicios : g_sinPartes; }

void PonServiciosEfectosMundo(ServiciosEfectosMundo* servicios) { g_servicios = servicios; }
