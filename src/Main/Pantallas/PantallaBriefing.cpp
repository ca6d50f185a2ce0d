#include "Main/Pantallas/PantallaBriefing.h"

#include "Juego/Mision/Mision.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "platform/Plataforma.h"

int32_t PantallaBriefing::CreaPartes()
{
    cargado = false;
    soloBriefing = false;
    tipoSiguiente = PANTALLA_MENU_PRINCIPAL;
    return 0;
}

// No timeline player exists yet, so no timeline loads.
int32_t PantallaBriefing::Carga(const char* fichero)
{
    (void)fichero;
    cargado = false;
    return 1;
}

// The mission's music is silent under a briefing: its list is suspended, and the mission screen
// resumes it when it comes back. Its viewers answer no viewer under the mouse meanwhile.
void PantallaBriefing::Entra()
{
    PantallaComun::Entra();
    if (g_Mision == nullptr) return;
    if (ListaMusicas* musica = g_Mision->GetMusica()) musica->Suspende();
    g_Mision->SetPunteroPendiente(0);
}

void PantallaBriefing::Sale()
{
    cargado = false;
    if (g_Mision != nullptr) g_Mision->SetPunteroPendiente(1);
}

void PantallaBriefing::Actualiza()
{
    if (!cargado) app.PideCambioPantalla(tipoSiguiente);
}

// No order-script player exists yet.
int32_t PantallaTutorial::Carga(const char* fichero)
{
    (void)fichero;
    return 1;
}

int32_t PantallaInterludio::CreaPartes()
{
    cargado = false;
    tipoSiguiente = PANTALLA_MISION;
    return 0;
}

// No interlude player exists yet.
int32_t PantallaInterludio::Carga(const char* fichero, int32_t par0, int32_t par1)
{
    (void)fichero;
    (void)par0;
    (void)par1;
    cargado = false;
    return 1;
}

uint8_t PantallaInterludio::ProcesaEvento(const EventoInput& evento)
{
    if (evento.modificadores == MOD_ALT) {
        if (evento.tipo != EVT_TECLA_PULSADA) return 0;
        if (AtiendeAltEnter(evento)) return 1;
    }
    if (evento.tipo == EVT_TECLA_PULSADA && evento.param1 == plataforma::vk::ESCAPE) {
        app.PideCambioPantalla(tipoSiguiente);
        return 1;
    }
    return 0;
}
