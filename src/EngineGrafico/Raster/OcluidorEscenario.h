// An occluder of a camera view: a fixed piece of the pre-rendered background with a sorting
// reference. The renderer compares it with the objects it draws to decide whether its graphic
// mask hides them, through the occluder's own record of each view (made on demand).
#pragma once

#include "EngineGrafico/Objetos3D/ContextoVista.h"
#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"
#include "EngineGrafico/Objetos3D/GEVistaObjeto.h"

#include <cstdint>

class GELienzo;

class OcluidorEscenario {
public:
    OcluidorEscenario() = default;
    ~OcluidorEscenario() { LiberaVistas(); }
    OcluidorEscenario(const OcluidorEscenario&) = delete;
    OcluidorEscenario& operator=(const OcluidorEscenario&) = delete;

    // A new record for the view (replacing the old one), the reference projected into it at the
    // occluder's position, angle 0, anywhere on the screen: the projection's answer (1 also when
    // the record cannot be had).
    int32_t CreaVista(const ContextoVista& contexto, int32_t vista);
    // The same, only when the view has no record yet.
    void CreaVistaSiFalta(int32_t vista, const ContextoVista& contexto);
    GEVistaObjeto* GetVista(int32_t vista) const { return IsVistaValida(vista) ? vistas[vista] : nullptr; }
    void LiberaVista(int32_t vista);
    void LiberaVistas();
    // Forgets the records without freeing them: for records whose ownership the caller already
    // took (through GetVista).
    void VaciaVistas();

    // Debug display of the sorting reference over the view, in greys masked by the colour mask.
    void PintaDebug(GELienzo& lienzo, const GEVistaObjeto* registro, const ContextoVista& contexto,
                    const OrigenVista& origen) const;

    float posicion[3] = {0.0f, 0.0f, 0.0f};
    GEReferenciaOrden referencia;
    uint16_t mascaraColor = 0xFFFF;

private:
    GEVistaObjeto* vistas[NUM_VISTAS_OBJETO] = {};
};
