#include "Main/Pantallas/PantallaMision.h"

#include "EngineGrafico/Grafico2D/ConjuntoTeclas.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/RedPrograma.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Input/Puntero.h"
#include "data/Configuracion.h"
#include "sound/GestorSndFis.h"
#include "utils/GestorVentanas.h"

namespace {

// The command that opens the network session's chat input.
constexpr int32_t kComandoTeclearChat = 206;

}  // namespace

GestorSndFis* SonidoMundo()
{
    return g_Mundo && g_Mundo->Gestores().GetGestorSndFis() ? g_Mundo->Gestores().GetGestorSndFis().get() : nullptr;
}

void PantallaMision::PasaEstadoTeclas(bool conTeclas)
{
    if (g_GestorRaton == nullptr || g_MapeadorInput == nullptr) return;
    if (conTeclas && g_GestorRaton->GetTeclas().IsCreado()) g_MapeadorInput->SetTeclas(g_GestorRaton->GetTeclas());
    if (g_GestorRaton->GetBotones().IsCreado()) g_MapeadorInput->SetBotones(g_GestorRaton->GetBotones());
}

void PantallaMision::ModoPuntero(Mision& mision)
{
    Puntero* puntero = g_Puntero;
    if (!puntero) return;
    if (mision.IsCapturaPuntero()) {
        if (puntero->IsActivo() && puntero->IsConfinado() != mision.IsConfinaPuntero()) puntero->Desactiva();
        if (!puntero->IsActivo()) {
            puntero->Activa(app.GetCursor().GetRatonX(), app.GetCursor().GetRatonY());
            if (mision.IsConfinaPuntero()) {
                const int32_t* r = mision.GetRectPuntero();
                puntero->SetRectangulo(r[0], r[1], r[2], r[3]);
                EventoInput movido;
                movido.tipo = EVT_RATON_MOVIDO;
                puntero->GetPosicion(movido.param1, movido.param2);
                app.ProcesaEvento(movido);
            } else {
                int32_t x = 0, y = 0;
                mision.GetCentroPuntero(x, y);
                puntero->SetPosicionReferencia(x, y);
            }
        }
        if (!mision.IsConfinaPuntero()) {
            int32_t dx = 0, dy = 0, dz = 0;
            puntero->GetDesplazamiento(dx, dy, dz);
            mision.SetPosPuntero(dx, dy);
        }
    } else if (puntero->IsActivo()) {
        if (mision.IsConfinaPuntero()) {
            EventoInput movido;
            movido.tipo = EVT_RATON_MOVIDO;
            puntero->GetPosicionGuardada(movido.param1, movido.param2);
            app.ProcesaEvento(movido);
        }
        puntero->Desactiva();
    }
}

void PantallaMision::Actualiza()
{
    if (g_Mision == nullptr) return;
    // The keys typed into the network chat do not drive commands.
    PasaEstadoTeclas(!IsChatAbiertoRed());
    g_Mision->Actualiza(true);
    // The mission may have been deleted by its own update (a failed load of a saved game).
    if (g_Mision) ModoPuntero(*g_Mision);
}

void PantallaMision::Pinta(GELienzo& lienzo)
{
    if (g_Mision) g_Mision->Pinta(lienzo);
    PintaEstadoRed(lienzo);
}

// A key bound to a command reaches the mission twice when its message handler does not take it:
// as the raw message, then as the command; a left double click bound to a command reaches it
// only as the command.
uint8_t PantallaMision::ProcesaEvento(const EventoInput& evento)
{
    // With a network session open, its chat input takes the keys first, and the chat command
    // opens it.
    if (ProcesaTeclaChatRed(evento)) return 1;
    EventoInput comando;
    const bool mapeado = g_MapeadorInput && g_MapeadorInput->TraduceEvento(evento, comando);
    if (mapeado && g_MapeadorInput->ListaContiene(comando, kComandoTeclearChat)) AbreChatRed();
    const bool ofreceCrudo = !(mapeado && (evento.tipo & EVT_GRUPO_RATON) && evento.tipo == EVT_IZQUIERDO_DOBLE);
    if (g_Mision == nullptr) return 0;
    bool atendido = false;
    if (ofreceCrudo) atendido = g_Mision->ProcesaMensaje(evento);
    // The mission may be gone after its message (an ending asked for at once).
    if (g_Mision == nullptr) return atendido ? 1 : 0;
    const bool respuesta = mapeado && !atendido ? g_Mision->ProcesaTecla(comando) : g_Mision->ProcesaTecla(evento);
    return respuesta ? 1 : 0;
}

void PantallaMision::SaleRaton()
{
    if (g_Mision && g_Mision->GetVentanas()) g_Mision->GetVentanas()->SalRaton();
}

void PantallaMision::PierdeCaptura()
{
    if (g_Mision && g_Mision->GetVentanas()) g_Mision->GetVentanas()->CancelaCaptura();
}

void PantallaMision::EntraMision(bool conMusica)
{
    PantallaComun::Entra();
    interrumpida = 0;
    Mision* mision = g_Mision;
    if (!mision) return;
    if (prepararVisores) {
        mision->PreparaVisores();
        prepararVisores = 0;
    }
    // A list a briefing suspended leaves that state before the music switch is applied, so that
    // it plays again on the mission screen.
    if (ListaMusicas* musica = mision->GetMusica()) musica->Reanuda();
    if (conMusica)
        if (ListaMusicas* musica = mision->GetMusica()) {
            if (g_Configuracion && !g_Configuracion->musicaJuego)
                musica->Para();
            else
                musica->Activa();
        }
    if (sonidosPausados) {
        if (GestorSndFis* sonido = SonidoMundo(); sonido && sonido->IsPausado()) sonido->ReanudaTodo();
        sonidosPausados = 0;
    }
    if (mision->IsCapturaPuntero()) app.SetCursorVisible(false);
}

void PantallaMision::SaleMision(bool liberaCaptura)
{
    Mision* mision = g_Mision;
    if (!mision) return;
    interrumpida = 1;
    if (g_Puntero && g_Puntero->IsActivo()) g_Puntero->Desactiva();
    if (g_MapeadorInput) g_MapeadorInput->SetTeclas(ConjuntoTeclas{});
    if (GestorSndFis* sonido = SonidoMundo()) sonido->PausaTodo();
    sonidosPausados = 1;
    if (mision->IsCapturaPuntero()) app.SetCursorVisible(true);
    if (liberaCaptura && mision->GetVentanas()) {
        GestorVentanas* ventanas = mision->GetVentanas();
        ventanas->LiberaRaton(ventanas->GetCaptura());
    }
}

void PantallaMision::Entra() { EntraMision(true); }
void PantallaMision::Sale() { SaleMision(true); }

int32_t PantallaMision::GetCursor() { return g_Mision ? g_Mision->GetCursor() : 0; }

int32_t PantallaMision::CreaPartes()
{
    sonidosPausados = 0;
    prepararVisores = 0;
    interrumpida = 0;
    return 0;
}

void PantallaMision::PreparaMision()
{
    sonidosPausados = 0;
    prepararVisores = 1;
}

// The network game's turn advances the mission (and may leave the game).
void PantallaMisionRed::Actualiza()
{
    if (g_Mision == nullptr) return;
    PasaEstadoTeclas(!IsChatAbiertoRed());
    if (RedAplicacion* red = app.GetServicios().red) red->FinVuelta();
    if (g_Mision) ModoPuntero(*g_Mision);
}

void PantallaMisionRed::Entra() { EntraMision(false); }
void PantallaMisionRed::Sale() { SaleMision(false); }
