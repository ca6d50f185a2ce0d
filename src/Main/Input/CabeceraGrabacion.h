// The header of an input recording: the mission it plays, the display settings and developer
// switches at recording time, and the two interface flags. The same record keeps the
// application's own display settings while a playback has replaced them.
#pragma once

#include <cstdint>

#include "Main/Input/GestorRatonServicios.h"

class Fichero;
class LectorLineas;

struct CabeceraGrabacion {
    static constexpr int32_t LONGITUD_NOMBRE = 259;
    static constexpr int32_t ANCHO_MAXIMO = 16384;  // largest display side taken from a file

    char carpetaMision[LONGITUD_NOMBRE + 1] = {};
    char ficheroMision[LONGITUD_NOMBRE + 1] = {};
    OpcionesPantalla pantalla;
    bool scrollEnMargenes = false;
    bool terminal = false;

    // Stores the names and flags and takes the application's display settings.
    void Toma(const char* carpeta, const char* fichero, bool scroll, bool terminalControl);
    // Gives the display settings back to the application.
    void Aplica() const;
    // The five header lines; false when a line could not be written.
    bool Escribe(Fichero& fichero) const;
    // Reads the five lines; an empty (or missing) line leaves its fields as they were.
    void Lee(LectorLineas& lector);
};
