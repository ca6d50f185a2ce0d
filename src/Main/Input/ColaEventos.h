// The input event queue: events arrive in the incoming array during a frame and are dispatched,
// in arrival order, once per frame. Events appended while a frame is being dispatched wait for
// the next frame's dispatch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Main/Input/CodigosGrabacion.h"

class GrabadorInput;

class ColaEventos {
public:
    static constexpr size_t CAPACIDAD_INICIAL = 50;

    ColaEventos();

    // Appends the event as an input event (kind 0). Dropped, but reported as done, while there is
    // no application or its input is not enabled.
    bool Anade(const EventoInput& evento);
    // Appends a capture-lost (1) or mouse-left (2) record; same conditions.
    bool AnadeClase(int32_t clase);
    // Dispatches the frame's events to the application; the recorder (or null) writes each.
    void Procesa(GrabadorInput* grabador);

    size_t GetNumPendientes() const { return entrantes.size(); }
    const EventoInput& GetPendiente(size_t i) const { return entrantes[i]; }
    bool IsValida() const { return valida; }

private:
    bool Admite() const;

    std::vector<EventoInput> entrantes;
    std::vector<EventoInput> despacho;
    bool valida = false;
};

extern ColaEventos* g_ColaEventos;
