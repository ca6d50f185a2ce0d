// The character whose vision cone the interface chose to show, as the world's tick asks for it:
// the vision-cone target kept in the world's `gestorMarcadores`. The interface hands its face over;
// while none is handed over, or the world has no target, no character is chosen.
#pragma once

class Bicho;
class GestorMarcadores;

class SeleccionConoVista {
public:
    virtual ~SeleccionConoVista() = default;
    // The chosen character, or null for none.
    virtual Bicho* GetBicho(GestorMarcadores* objetivo) = 0;
};

void PonSeleccionConoVista(SeleccionConoVista* seleccion);
SeleccionConoVista* GetSeleccionConoVista();
