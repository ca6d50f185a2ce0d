#include "Main/Pantallas/Pantalla.h"

#include "platform/Plataforma.h"

Pantalla::~Pantalla() { inicializada = 0; }

void Pantalla::Libera() { inicializada = 0; }

OrigenDiseno CalculaOrigenDiseno(int32_t anchoPantalla, int32_t altoPantalla)
{
    OrigenDiseno origen;
    if (anchoPantalla == ANCHO_DISENO && altoPantalla == ALTO_DISENO) return origen;
    // Unsigned halves, as the display reports its size unsigned; a display smaller than the
    // design area gives a negative origin, which the canvas clips.
    origen.x = static_cast<int32_t>(static_cast<uint32_t>(anchoPantalla) / 2u) - ANCHO_DISENO / 2;
    origen.y = static_cast<int32_t>(static_cast<uint32_t>(altoPantalla) / 2u) - ALTO_DISENO / 2;
    return origen;
}

ResolucionEntrada ResolucionDeTipo(int32_t tipo)
{
    switch (tipo) {
    // Screens that show the world use the options' video mode.
    case PANTALLA_MISION:
    case PANTALLA_MISION_RED:
    case PANTALLA_INVENTARIO:
    case PANTALLA_INVENTARIO_RED:
    case PANTALLA_TUTORIAL: return ResolucionEntrada::Opciones;
    // Screens that show only a 640 x 480 layout.
    case PANTALLA_MENU_PRINCIPAL:
    case PANTALLA_MENU_JUEGO:
    case PANTALLA_MENU_JUEGO_RED:
    case PANTALLA_FIN_MISION:
    case PANTALLA_BRIEFING:
    case PANTALLA_BRIEFING_RED:
    case PANTALLA_AYUDA:
    case PANTALLA_OBJETO_ESPECIAL:
    case PANTALLA_COLECCIONARIO: return ResolucionEntrada::Diseno;
    default: return ResolucionEntrada::SinCambio;
    }
}

bool IsAltEnter(const EventoInput& evento)
{
    return evento.tipo == EVT_TECLA_PULSADA && evento.param1 == plataforma::vk::RETURN &&
           evento.modificadores == MOD_ALT;
}

bool IsEscapeSolo(const EventoInput& evento)
{
    return evento.tipo == EVT_TECLA_PULSADA && evento.param1 == plataforma::vk::ESCAPE && evento.modificadores == 0;
}

int32_t TipoRetornoSuperpuesta(int32_t tipoAnterior, bool partidaRed)
{
    if (tipoAnterior == PANTALLA_INVENTARIO || tipoAnterior == PANTALLA_INVENTARIO_RED)
        return partidaRed ? PANTALLA_INVENTARIO_RED : PANTALLA_INVENTARIO;
    return partidaRed ? PANTALLA_MISION_RED : PANTALLA_MISION;
}
