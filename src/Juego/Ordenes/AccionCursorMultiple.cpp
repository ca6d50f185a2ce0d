#include "Juego/Ordenes/AccionCursorMultiple.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/FormacionGrupo.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/PanelMultipleOrdenes.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "data/GrabaCarga.h"

// ---- Base ----

AccionCursorMultiple::~AccionCursorMultiple()
{
    if (inicializada) AccionCursorMultiple::Reinicia();
}

void AccionCursorMultiple::Reinicia() { inicializada = 0; }

bool AccionCursorMultiple::IsValidoSobreBicho(Bicho*, const SeleccionBichos&) { return false; }

bool AccionCursorMultiple::IsValidoSobreObjeto(Area*, const SeleccionBichos&) { return false; }

int32_t AccionCursorMultiple::GetCursor(const PuntoCursor&, const SeleccionBichos&) { return 0; }

void AccionCursorMultiple::MueveRaton(const EventoRatonMundo&, const SeleccionBichos&) {}

void AccionCursorMultiple::ProcesaRaton(const EventoRatonMundo&, const SeleccionBichos&) {}

bool AccionCursorMultiple::IsValidoSobreAliados() { return false; }

bool AccionCursorMultiple::IsCancelable() { return true; }

int32_t AccionCursorMultiple::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &inicializada, flujo);
}

int32_t AccionCursorMultiple::Inicializa()
{
    inicializada = 1;
    return 0;
}

void AccionCursorMultiple::EnviaABicho(Orden& orden, Bicho* bicho)
{
    if (orden.tipo == V_NULO || !bicho) return;
    if (PanelMultipleOrdenes* panel = GetPanelMultipleOrdenes()) panel->EnviaOrdenABicho(orden, bicho);
}

void AccionCursorMultiple::EnviaATodos(Orden& orden)
{
    if (orden.tipo == V_NULO) return;
    if (PanelMultipleOrdenes* panel = GetPanelMultipleOrdenes()) panel->EnviaOrden(orden, 0);
}

Bicho* GetDuenoPerro(const Bicho* perro) { return GetDuenoPersonaje(perro); }

bool IsDestinatarioGrupo(const Bicho* bicho, const SeleccionBichos& seleccion)
{
    if (!bicho || !EsMiembroComando(bicho)) return false;
    if (GetIdentidadBicho(bicho) != ALIADO_BRUNDO) return true;
    const Bicho* dueno = GetDuenoPerro(bicho);
    if (!dueno) return false;
    for (const Bicho* b : seleccion)
        if (b == dueno) return true;
    return false;
}

bool EnviaGrupoAPunto(const EventoRatonMundo& evento, const SeleccionBichos& seleccion, int32_t ordenIr,
                      TipoOrdenFormacion tipoPara)
{
    std::vector<DestinoFormacion> destinos;
    if (!CalculaFormacion(seleccion, GetPosMundo(evento.punto), destinos)) return false;
    for (const DestinoFormacion& d : destinos) {
        // Each character gets a record of its own.
        Orden orden;
        if (!IsClic(evento, orden)) return true;
        const int32_t tipo = tipoPara(d.bicho, d.pos, ordenIr, seleccion);
        if (tipo == V_NULO || !orden.SetTipo(tipo)) continue;
        if (ParametrosPunto* p = orden.Get<ParametrosPunto>()) p->pos = d.pos;
        AccionCursorMultiple::EnviaABicho(orden, d.bicho);
    }
    return true;
}
