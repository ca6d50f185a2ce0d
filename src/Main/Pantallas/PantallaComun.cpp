#include "Main/Pantallas/PantallaComun.h"

#include "Main/Aplicacion/GestorAplicacion.h"

PantallaComun::~PantallaComun() { inicializada = 0; }

int32_t PantallaComun::Inicializa()
{
    Libera();
    if (CreaPartes() != 0) {
        Libera();
        return 1;
    }
    inicializada = 1;
    return 0;
}

bool PantallaComun::AtiendeAltEnter(const EventoInput& evento)
{
    if (!pruebaAltEnter || !IsAltEnter(evento)) return false;
    app.AlternaPantallaCompleta();
    return true;
}

uint8_t PantallaComun::ProcesaEvento(const EventoInput& evento) { return AtiendeAltEnter(evento) ? 1 : 0; }

void PantallaComun::Entra() { app.CambiaResolucion(ResolucionDeTipo(tipo)); }
