#include "Main/Pantallas/PantallaBriefing.h"

#include <new>

#include "EngineGrafico/Grafico2D/ConjuntoTeclas.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Pantallas/PantallaMision.h"
#include "data/Configuracion.h"
#include "frontend/Briefing/EntornoBriefingMision.h"
#include "frontend/Briefing/EntornoOrdenesMision.h"
#include "frontend/Briefing/Interludio.h"
#include "frontend/Briefing/OrdenesBriefing.h"
#include "frontend/Briefing/ReproductorBriefing.h"
#include "platform/Plataforma.h"
#include "sound/GestorSndFis.h"

namespace {

V_Visor* VisorPrincipal()
{
    GestorVisores* visores = g_Mision ? g_Mision->GetVisores() : nullptr;
    return visores ? visores->GetVisor(0) : nullptr;
}

void VaciaTeclas()
{
    if (g_MapeadorInput) g_MapeadorInput->SetTeclas(ConjuntoTeclas{});
}

}  // namespace

PantallaBriefing::PantallaBriefing(GestorAplicacion& app) : PantallaBriefing(app, PANTALLA_BRIEFING) {}

PantallaBriefing::PantallaBriefing(GestorAplicacion& app, int32_t tipo)
    : PantallaComun(app, tipo, true), entorno(std::make_unique<EntornoBriefingMision>())
{}

PantallaBriefing::~PantallaBriefing() = default;

void PantallaBriefing::Libera()
{
    reproductor.reset();
    PantallaComun::Libera();
}

std::unique_ptr<ReproductorBriefing> PantallaBriefing::CreaReproductor()
{
    return std::unique_ptr<ReproductorBriefing>(new (std::nothrow) ReproductorBriefing(entorno.get()));
}

// A player that cannot be had leaves the screen as a briefing that never loads: it ends at once.
int32_t PantallaBriefing::CreaPartes()
{
    soloBriefing = false;
    tipoSiguiente = PANTALLA_MENU_PRINCIPAL;
    pausado = 0;
    zoomGuardado = -1.0f;
    vistaGuardada = 0;
    VentanaAplicacion* ventana = app.GetServicios().ventana;
    static_cast<EntornoBriefingMision*>(entorno.get())->SetPantalla(ventana ? ventana->GetDispositivo() : nullptr);
    reproductor = CreaReproductor();
    if (!reproductor)
        plataforma::SalidaDepuracion("Briefing: no timeline player could be made; briefings end at once\n");
    return 0;
}

bool PantallaBriefing::IsCargado() const { return reproductor && reproductor->IsCargado(); }

int32_t PantallaBriefing::Carga(const char* fichero)
{
    if (!reproductor) return 1;
    return reproductor->Carga(fichero);
}

bool PantallaBriefing::IsMisionEnCurso() { return g_Mision != nullptr && g_Mision->GetTicksMision() > 3; }

void PantallaBriefing::LanzaEventoFinal()
{
    if (!reproductor || !reproductor->HayEventoFinal()) return;
    if (Mundo* mundo = g_Mision ? g_Mision->GetMundo() : nullptr)
        if (Intendencia* intendencia = mundo->Gestores().GetIntendencia().get())
            intendencia->LanzaEvento(reproductor->GetEventoFinal());
}

void PantallaBriefing::Termina(bool conEvento)
{
    if (conEvento) LanzaEventoFinal();
    app.PideCambioPantalla(tipoSiguiente);
}

// The mission's music is silent under a briefing: its list is suspended, and the mission screen
// resumes it when it comes back. Its viewers answer no viewer under the mouse meanwhile.
void PantallaBriefing::Entra()
{
    PantallaComun::Entra();
    app.SetCursorVisible(false);
    pausado = 0;
    Mision* mision = g_Mision;
    if (mision == nullptr) return;
    VaciaTeclas();
    mision->SetTerminalVisible(false);
    mision->SetBriefingEnPantalla(1);
    if (ListaMusicas* musica = mision->GetMusica()) musica->Suspende();
    mision->SetPunteroPendiente(0);
    vistaGuardada = 0;
    if (V_Visor* visor = VisorPrincipal()) {
        RegistroVistaVisor vista;
        visor->GetVista(vista);
        escenarioGuardado = vista.escenario;
        camaraGuardada = vista.vista;
        inclinacionGuardada = vista.inclinacion;
        giroGuardado = vista.giro;
        zoomGuardado = vista.zoom;
        puntoGuardado[0] = vista.x, puntoGuardado[1] = vista.y, puntoGuardado[2] = 0.0f;
        vistaGuardada = 1;
    }
    if (GestorSndFis* sonido = SonidoMundo(); GetTipo() == PANTALLA_BRIEFING && sonido && sonido->IsPausado())
        sonido->ReanudaTodo();
}

void PantallaBriefing::Sale()
{
    if (reproductor) reproductor->Vacia();
    if (Mision* mision = g_Mision) {
        VaciaTeclas();
        mision->SetTerminalVisible(true);
        mision->SetBriefingEnPantalla(0);
        mision->SetPunteroPendiente(1);
        if (GestorVisores* visores = mision->GetVisores()) visores->OrdenaYSitua(0, true, GERect{});
        V_Visor* visor = VisorPrincipal();
        if (visor && vistaGuardada) {
            RegistroVistaVisor vista;
            vista.escenario = escenarioGuardado;
            vista.vista = camaraGuardada;
            vista.inclinacion = inclinacionGuardada;
            vista.giro = giroGuardado;
            vista.zoom = zoomGuardado;
            vista.x = puntoGuardado[0], vista.y = puntoGuardado[1];
            visor->SetVistaRegistro(vista);
        }
    }
    vistaGuardada = 0;
    app.SetCursorVisible(true);
}

void PantallaBriefing::Actualiza()
{
    if (pausado) return;
    if (reproductor && reproductor->IsCargado()) {
        if (g_GestorRaton) g_GestorRaton->SetFramesSinEntrada(0);
        if (!reproductor->Ejecuta()) {
            // While the world waits, the viewers still move their cameras: the timeline's glides,
            // turns and follows go on.
            if (reproductor->IsJuegoActivo() && g_Mision)
                g_Mision->Actualiza(true);
            else if (GestorVisores* visores = g_Mision ? g_Mision->GetVisores() : nullptr)
                visores->Actualiza();
            return;
        }
    }
    Termina(true);
}

void PantallaBriefing::Pinta(GELienzo& lienzo)
{
    if (!reproductor || !reproductor->IsCargado()) return;
    if (reproductor->IsJuegoPintado()) {
        if (g_Mision) g_Mision->Pinta(lienzo);
    } else {
        const uint32_t negro = 0;
        lienzo.RellenaRect(GERect{0, 0, ANCHO_DISENO, ALTO_BANDA}, negro, 1);
        lienzo.RellenaRect(GERect{0, ALTO_DISENO - ALTO_BANDA, ANCHO_DISENO, ALTO_BANDA}, negro, 1);
    }
    reproductor->Pinta(lienzo);
}

// Without an escape label, Escape and the right button end the briefing only once the mission is
// under way; with one they jump to it and the briefing goes on. The developer skip (Shift+Escape
// with the options' "ESPECIAL") ends it at any time, without its end event.
uint8_t PantallaBriefing::ProcesaEvento(const EventoInput& evento)
{
    if (AtiendeAltEnter(evento)) return 1;
    const bool conEtiqueta = reproductor && reproductor->GetSaltoEscape() != -1;
    if (evento.tipo == EVT_TECLA_PULSADA) {
        if (evento.param1 == plataforma::vk::PAUSE) {
            pausado = pausado ? 0 : 1;
            if (reproductor) reproductor->Pausa(pausado != 0);
            return 1;
        }
        if (evento.param1 != plataforma::vk::ESCAPE) return 0;
        const bool especial = g_Configuracion && g_Configuracion->especial && evento.modificadores == MOD_SHIFT;
        bool fin = false, porSalto = false;
        if (!conEtiqueta && IsMisionEnCurso()) {
            fin = !reproductor || reproductor->Escapa();
            porSalto = true;
        } else {
            if (conEtiqueta) reproductor->Escapa();
            fin = especial;
        }
        if (!fin) return 1;
        if (!porSalto && g_Mision) g_Mision->SetBriefingSaltado(1);
        Termina(porSalto);
        return 1;
    }
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        if (conEtiqueta)
            reproductor->Escapa();
        else if (IsMisionEnCurso() && (!reproductor || reproductor->Escapa()))
            Termina(true);
        return 1;
    }
    return 0;
}

void PantallaBriefing::RecibeMensaje(const char* nombre)
{
    if (reproductor) reproductor->EnviaMensajeTexto(nombre);
}

void PantallaBriefing::RecibeEvento(int32_t codigo)
{
    if (reproductor) reproductor->EnviaEvento(uint32_t(codigo));
}

RedAplicacion* PantallaBriefingRed::RedActiva() const
{
    RedAplicacion* red = app.GetServicios().red;
    return red != nullptr && red->IsPartidaRed() ? red : nullptr;
}

// In a network game the timeline's waits on voices and videos are told to the session.
void PantallaBriefingRed::Entra()
{
    PantallaBriefing::Entra();
    RedAplicacion* red = RedActiva();
    if (ReproductorBriefing* r = GetReproductor()) r->SetRed(red != nullptr ? this : nullptr);
    if (red != nullptr) red->QuitaRetencionBriefing();
}

void PantallaBriefingRed::Sale()
{
    PantallaBriefing::Sale();
    if (ReproductorBriefing* r = GetReproductor()) r->SetRed(nullptr);
    if (RedAplicacion* red = RedActiva()) red->QuitaRetencionBriefing();
}

void PantallaBriefingRed::PideFinWave()
{
    if (RedAplicacion* red = RedActiva()) red->PideFinWave();
}

void PantallaBriefingRed::Actualiza()
{
    RedAplicacion* red = RedActiva();
    if (red == nullptr) {
        PantallaBriefing::Actualiza();
        return;
    }
    if (IsCargado() && g_GestorRaton) g_GestorRaton->SetFramesSinEntrada(0);
    red->FinVuelta();
}

void PantallaBriefingRed::Pinta(GELienzo& lienzo)
{
    RedAplicacion* red = RedActiva();
    if (red == nullptr) {
        PantallaBriefing::Pinta(lienzo);
        return;
    }
    if (!IsCargado()) return;
    ReproductorBriefing* r = GetReproductor();
    if (r->IsJuegoPintado() && g_Mision) g_Mision->Pinta(lienzo);
    r->Pinta(lienzo);
    red->PintaEstado(lienzo);
}

uint8_t PantallaBriefingRed::ProcesaEvento(const EventoInput& evento)
{
    RedAplicacion* red = RedActiva();
    if (red == nullptr) return PantallaBriefing::ProcesaEvento(evento);
    const bool escape = evento.tipo == EVT_TECLA_PULSADA && evento.param1 == plataforma::vk::ESCAPE;
    if (escape) red->CuentaEscape();
    if (AtiendeAltEnter(evento)) return 1;
    if (!escape && evento.tipo != EVT_DERECHO_PULSADO) return 0;
    red->PideSalirDeBriefing();
    return 1;
}

bool PantallaBriefingRed::AvanzaBriefing()
{
    if (IsCargado() && !GetReproductor()->Ejecuta()) return false;
    Termina(true);
    return true;
}

bool PantallaBriefingRed::IsMundoActivo() const { return !IsCargado() || GetReproductor()->IsJuegoActivo(); }

void PantallaBriefingRed::MarcaSaltado()
{
    if (ReproductorBriefing* r = GetReproductor()) r->SetLiberacionRed(true);
}

PantallaTutorial::PantallaTutorial(GestorAplicacion& app)
    : PantallaMision(app, PANTALLA_TUTORIAL), entornoBriefing(std::make_unique<EntornoBriefingMision>()),
      entornoOrdenes(std::make_unique<EntornoOrdenesMision>())
{}

PantallaTutorial::~PantallaTutorial() = default;

void PantallaTutorial::Libera()
{
    reproductor.reset();
    ordenes.reset();
    PantallaMision::Libera();
}

// Players that cannot be had leave the screen as a tutorial that never loads.
int32_t PantallaTutorial::CreaPartes()
{
    control = 0;
    ordenes.reset(new (std::nothrow) OrdenesBriefing(entornoOrdenes.get()));
    reproductor.reset(new (std::nothrow) ReproductorBriefing(entornoBriefing.get()));
    if (!ordenes || !reproductor)
        plataforma::SalidaDepuracion("Tutorial: no order or timeline player could be made; tutorials do not load\n");
    return PantallaMision::CreaPartes();
}

bool PantallaTutorial::IsCargado() const
{
    return ordenes && ordenes->IsCargado() && reproductor && reproductor->IsCargado();
}

int32_t PantallaTutorial::Carga(const char* fichero)
{
    if (!ordenes || !reproductor) return 1;
    reproductor->Vacia();
    entornoOrdenes->SetFuente(Fuente14);
    if (ordenes->Carga(fichero) != 0) return 1;
    if (reproductor->Carga(ordenes->GetBriefing()) != 0) {
        ordenes->Vacia();
        return 1;
    }
    return 0;
}

void PantallaTutorial::AplicaControl(bool conControl)
{
    if (conControl != (control != 0))
        plataforma::SalidaDepuracion(conControl ? "Tutorial: the player has the control\n"
                                                : "Tutorial: the player's control is taken back\n");
    control = conControl ? 1 : 0;
    app.SetCursorVisible(conControl);
    if (g_Mision) g_Mision->SetTerminalVisible(conControl);
    if (!conControl) VaciaTeclas();
}

// The tutorial starts with the control taken, as a briefing does; its music stays the mission's.
void PantallaTutorial::Entra()
{
    PantallaMision::Entra();
    AplicaControl(false);
}

void PantallaTutorial::Sale()
{
    if (ordenes) ordenes->Termina();
    if (reproductor) reproductor->Vacia();
    if (g_Mision) g_Mision->SetTerminalVisible(true);
    control = 0;
    app.SetCursorVisible(true);
    PantallaMision::Sale();
}

void PantallaTutorial::Actualiza()
{
    if (!IsCargado() || ordenes->IsTerminado()) {
        app.PideCambioPantalla(PANTALLA_MISION);
        return;
    }
    if (control) {
        PantallaMision::Actualiza();
        ordenes->Actualiza();
        reproductor->ActualizaFondo();
    } else {
        if (g_GestorRaton) g_GestorRaton->SetFramesSinEntrada(0);
        ordenes->Actualiza();
        reproductor->Ejecuta();
        if (reproductor->IsJuegoActivo() && g_Mision)
            g_Mision->Actualiza(true);
        else if (GestorVisores* visores = g_Mision ? g_Mision->GetVisores() : nullptr)
            visores->Actualiza();
    }
    if (ordenes->IsControlJugador() != (control != 0)) AplicaControl(ordenes->IsControlJugador());
    if (ordenes->IsTerminado()) app.PideCambioPantalla(PANTALLA_MISION);
}

void PantallaTutorial::Pinta(GELienzo& lienzo)
{
    if (!IsCargado()) return;
    if (control) {
        PantallaMision::Pinta(lienzo);
    } else {
        if (reproductor->IsJuegoPintado() && g_Mision) g_Mision->Pinta(lienzo);
        reproductor->Pinta(lienzo);
    }
    ordenes->Pinta(lienzo);
    if (Fuente14) lienzo.PintaTexto(Fuente14, 0, 0, lienzo.GetColor(255, 255, 255), kEtiqueta, 1);
}

// With the control, input goes to the mission; without it, only Alt+Enter is answered.
uint8_t PantallaTutorial::ProcesaEvento(const EventoInput& evento)
{
    if (control) return PantallaMision::ProcesaEvento(evento);
    return AtiendeAltEnter(evento) ? 1 : 0;
}

void PantallaTutorial::RecibeMensaje(const char* nombre)
{
    if (reproductor) reproductor->EnviaMensajeTexto(nombre);
}

void PantallaTutorial::RecibeEvento(int32_t codigo)
{
    if (ordenes) ordenes->RecibeEvento(uint32_t(codigo));
    if (reproductor) reproductor->EnviaEvento(uint32_t(codigo));
}

PantallaInterludio::PantallaInterludio(GestorAplicacion& app) : PantallaComun(app, PANTALLA_INTERLUDIO, true) {}

PantallaInterludio::~PantallaInterludio() = default;

int32_t PantallaInterludio::CreaPartes()
{
    cargado = false;
    tipoSiguiente = PANTALLA_MISION;
    interludio.reset(new (std::nothrow) Interludio);
    if (!interludio) plataforma::SalidaDepuracion("Interlude: no interlude player could be made\n");
    return 0;
}

void PantallaInterludio::Libera()
{
    interludio.reset();
    cargado = false;
    PantallaComun::Libera();
}

int32_t PantallaInterludio::Carga(const char* fichero, int32_t par0, int32_t par1)
{
    cargado = interludio && interludio->Carga(fichero, par0, par1, false) == 0;
    return cargado ? 0 : 1;
}

void PantallaInterludio::Actualiza()
{
    if (!cargado) return;
    if (g_Mision) g_Mision->Actualiza(true);
    if (interludio->Actualiza()) app.PideCambioPantalla(tipoSiguiente);
}

void PantallaInterludio::Pinta(GELienzo& lienzo)
{
    if (!cargado) return;
    if (g_Mision) g_Mision->Pinta(lienzo);
    interludio->Pinta(lienzo);
}

void PantallaInterludio::Sale()
{
    if (interludio) interludio->Libera();
    cargado = false;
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
