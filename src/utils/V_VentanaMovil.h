// A plain window the player drags with the left mouse button, drawn as a white rectangle. Losing
// the mouse capture in the middle of a drag puts it back where the drag started.
#pragma once

#include "utils/V_Ventana.h"

class V_VentanaMovil : public V_Ventana {
public:
    static constexpr int32_t ESTADO_ARRASTRANDO = 14;

    ~V_VentanaMovil() override { V_VentanaMovil::Destruye(); }
    int32_t Crea(const char* nombre, const GERect* r);
    void Destruye() override;
    void Pinta(GELienzo& lienzo) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void PierdeCaptura() override;
    // 14 while dragging, 0 otherwise.
    virtual int32_t GetEstadoArrastre() const { return arrastrando ? ESTADO_ARRASTRANDO : 0; }

private:
    bool arrastrando = false;
    int32_t inicioX = 0, inicioY = 0;
    int32_t agarreX = 0, agarreY = 0;
};
