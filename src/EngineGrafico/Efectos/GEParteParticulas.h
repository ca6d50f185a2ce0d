// The part through which a graphic object shows a particle system. The part only draws the
// system: its owner steps it, and deletes it after the part has forgotten it.
#pragma once

#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

class GESistemaParticulas;

class GEParteParticulas : public GEParteGrafica {
public:
    GEParteParticulas() = default;
    ~GEParteParticulas() override { GEParteParticulas::Libera(); }

    // Shows the system (not owned). 0.
    int32_t Crea(GESistemaParticulas* sistema);
    // Forgets the system without deleting it.
    void Libera() override;
    // The system's rectangle in the view becomes both of the part's rectangles (width 0 when the
    // part is hidden).
    void CalculaVista(int32_t vista, const ContextoVista& contexto, const float posicion[3], int32_t angulo,
                      const EscalaVista& escala, int32_t frame) override;
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista& contexto, const OrigenVista& origen,
               GEMascaraOclusion* mascara) override;

    GESistemaParticulas* sistema = nullptr;
};
