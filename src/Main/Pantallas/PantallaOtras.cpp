#include "Main/Pantallas/PantallaOtras.h"

#include "Main/Aplicacion/GestorAplicacion.h"
#include "platform/Plataforma.h"

namespace {
bool EsPulsacionDerecha(const EventoInput& evento) { return evento.tipo == EVT_DERECHO_PULSADO; }
bool EsEscape(const EventoInput& evento)
{
    return evento.tipo == EVT_TECLA_PULSADA && evento.param1 == plataforma::vk::ESCAPE;
}
}  // namespace

int32_t PantallaPausa::CreaPartes()
{
    tipoRetorno_ = PANTALLA_MISION;
    return 0;
}

uint8_t PantallaPausa::ProcesaEvento(const EventoInput& evento)
{
    if (evento.tipo != EVT_TECLA_PULSADA) return 0;
    app_.PideCambioPantalla(tipoRetorno_);
    return 1;
}

uint8_t PantallaAyuda::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (!EsEscapeSolo(evento)) return 0;
    app_.PideCambioPantallaJuego();
    return 1;
}

void PantallaObjetoEspecial::Libera()
{
    fichero_.reset();
    PantallaComun::Libera();
}

void PantallaObjetoEspecial::SetFichero(const char* fichero)
{
    fichero_.reset();
    if (fichero) fichero_ = fichero;
}

uint8_t PantallaObjetoEspecial::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (!EsPulsacionDerecha(evento) && !EsEscapeSolo(evento)) return 0;
    app_.PideCambioPantalla(TipoRetornoSuperpuesta(app_.GetTipoAnterior(), app_.IsPartidaRed()));
    return 1;
}

uint8_t PantallaColeccionario::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    if (!EsPulsacionDerecha(evento) && !EsEscape(evento)) return 0;
    app_.PideCambioPantalla(TipoRetornoSuperpuesta(app_.GetTipoAnterior(), app_.IsPartidaRed()));
    return 1;
}
