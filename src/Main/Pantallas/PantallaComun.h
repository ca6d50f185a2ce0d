// What the concrete screens share: the owner application, the screen's kind, the display mode
// taken on entering, and the Alt+Enter full-screen toggle of the screens that test for it.
#pragma once

#include "Main/Pantallas/Pantalla.h"

class GestorAplicacion;

class PantallaComun : public Pantalla {
public:
    ~PantallaComun() override;
    // Releases first, so that it can run again; 0 on success.
    int32_t Inicializa();
    void Actualiza() override {}
    void Pinta(GELienzo& lienzo) override { (void)lienzo; }
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void Entra() override;

    int32_t GetTipo() const { return tipo; }

protected:
    PantallaComun(GestorAplicacion& aplicacion, int32_t tipo, bool pruebaAltEnter)
        : app(aplicacion), tipo(tipo), pruebaAltEnter(pruebaAltEnter)
    {}
    // Alt+Enter for the screens that test it; true when the event was that key.
    bool AtiendeAltEnter(const EventoInput& evento);
    // The parts a concrete screen creates in `Inicializa`; 0 on success.
    virtual int32_t CreaPartes() { return 0; }

    GestorAplicacion& app;

private:
    int32_t tipo;
    bool pruebaAltEnter;
};
