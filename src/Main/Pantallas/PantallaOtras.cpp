#include "Main/Pantallas/PantallaOtras.h"

#include "Main/Aplicacion/GestorAplicacion.h"
#include "platform/Plataforma.h"

namespace {
bool IsPulsacionDerecha(const EventoInput& evento) { return evento.tipo == EVT_DERECHO_PULSADO; }
bool IsEscape(const EventoInput& evento)
{
    return evento.tipo == EVT_TECLA_PULSADA && evento.param1 == plataforma::vk::ESCAPE;
}
}  // namespace

int32_t PantallaPausa::CreaPartes()
{
    tipoRetorno = PANTALLA_MISION;
    return 0;
}

uint8_t PantallaPausa::ProcesaEvento(const EventoInput& evento)
{
    if (evento.tipo != EVT_TECLA_PULSADA) return 0;
    app.PideCambioPantalla(tipoRetorno);
    return 1;
}

uint8_t PantallaAyuda::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (!IsEscapeSolo(evento)) return 0;
    app.PideCambioPantallaJuego();
    return 1;
}

void PantallaObjetoEspecial::Libera()
{
    fichero.reset();
    PantallaComun::Libera();
}

void PantallaObjetoEspecial::SetFichero(const char* nombre)
{
    fichero.reset();
    if (nombre) fichero = nombre;
}

uint8_t PantallaObjetoEspecial::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (!IsPulsacionDerecha(evento) && !IsEscapeSolo(evento)) return 0;
    app.PideCambioPantalla(TipoRetornoSuperpuesta(app.GetTipoAnterior(), app.IsPartidaRed()));
    return 1;
}

uint8_t PantallaColeccionario::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (!IsPulsacionDerecha(evento) && !IsEscape(evento)) return 0;
    app.PideCambioPantalla(TipoRetornoSuperpuesta(app.GetTipoAnterior(), app.IsPartidaRed()));
    return 1;
}
