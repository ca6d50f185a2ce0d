#include "Main/PantallaMenu.h"

int32_t PantallaMenuPrincipal::CreaPartes() {
    abreEscritorio_ = abreOpciones_ = abreMisiones_ = 0;
    abreLogos_ = 1;  // the first visit starts with the logo videos
    musica_ = 1;
    apertura_ = MENU;
    return 0;
}

// The opening flags are set while another screen is current and consumed here.
void PantallaMenuPrincipal::Entra() {
    PantallaComun::Entra();
    if (abreLogos_) apertura_ = LOGOS;
    else if (abreEscritorio_) apertura_ = ESCRITORIO_TUTORIAL;
    else if (abreOpciones_) apertura_ = OPCIONES_JUEGO;
    else if (abreMisiones_) apertura_ = MISIONES;
    else apertura_ = MENU;
    abreLogos_ = abreEscritorio_ = abreOpciones_ = abreMisiones_ = 0;
}
