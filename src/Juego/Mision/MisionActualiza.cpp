// The mission's frame: its update (the world's tick when it advances, then the parts that run
// every frame), its drawing and its input routing.
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Mision/EntornoInterfazMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Juego/Vistas/AtajosEscenarios.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/Configuracion.h"
#include "utils/GestorVentanas.h"

namespace {

// The frames during which a press after a double click is swallowed.
constexpr int32_t FRAMES_DOBLE_CLIC = 5;
// The application's briefing screen, over which the developer letters are not drawn.
constexpr int32_t PANTALLA_BRIEFING = 10;

}  // namespace

void Mision::Actualiza(bool avanzar)
{
    // A loaded game is drawn once before it goes on: the update that comes before that drawing has
    // no counterpart in the game that was saved (whose update of the saved tick ran before the
    // save). Only the windows take it, and the interface fills the panels and the face that
    // drawing shows without counting anything down; the world, the viewers' cameras and follows
    // and the other counters wait.
    if (EsperaPintado) {
        if (Ventanas) Ventanas->Actualiza();
        if (Interfaz) Interfaz->ActualizaVista();
        return;
    }
    if (ContadorDobleClic1 > 0) --ContadorDobleClic1;
    if (ContadorDobleClic2 > 0) --ContadorDobleClic2;
    // The pause is counted on every call, whether the world runs or not.
    const bool permitido = App().DescuentaPausa();
    const bool avanza = avanzar && permitido;
    if (atajos) atajos->AjustaTamano();
    if (avanza) {
        if (MundoPropio && MundoPropio->IsCargado()) MundoPropio->Actualiza();
        ++TicksMision;
        ActualizaCuentaAtras();
    }
    if (Ventanas) Ventanas->Actualiza();
    if (Interfaz) Interfaz->Actualiza();
    if (Visores) Visores->Actualiza();
    if (Musica) Musica->ActualizaPista();
    if (Datos) Datos->Actualiza();
    if (Briefing) Briefing->Actualiza();
}

void Mision::AlternaAtajos()
{
    if (!Cargada) return;
    if (!atajos) atajos = std::make_unique<AtajosEscenarios>();
    if (!atajos->IsPreparado() && atajos->Carga(Carpeta) != 0) return;
    atajos->Actualiza();
}

void Mision::GeneraAtajos()
{
    if (!Cargada) return;
    if (!atajos) atajos = std::make_unique<AtajosEscenarios>();
    atajos->Genera(Nombre);
}

void Mision::Pinta(GELienzo& lienzo)
{
    if (!PintaActiva) return;
    ++Pintadas;
    EsperaPintado = 0;
    // The animators' frame counter goes with the drawn frames: a graphic drawn in this frame is
    // stamped with the same count.
    if (auto* animadores = dynamic_cast<ServiciosAnimadorMundo*>(&GetServiciosAnimador()))
        animadores->AvanzaFrameMision();
    const bool mundo = MundoPropio && MundoPropio->IsCargado();
    if (mundo) MundoPropio->PreparaPintado();
    if (Ventanas) Ventanas->Pinta(lienzo);
    if (mundo) MundoPropio->TerminaPintado();
    PintaNotificaciones(lienzo);
    if (g_Configuracion && g_Configuracion->invulnerableInvisible && App().IsRatonEnVivo() &&
        App().GetTipoPantallaActual() != PANTALLA_BRIEFING) {
        int32_t ancho = 0, alto = 0;
        App().GetResolucion(ancho, alto);
        const uint32_t rojo = lienzo.GetColor(255, 0, 0);
        const struct {
            bool activo;
            int32_t x, dy;
            char letra;
        } letras[] = {{IsInvulnerable(), 20, 35, 'I'},
                      {IsInvulnerableProtas(), 30, 50, 'K'},
                      {App().GetInterruptor(3), 20, 50, 'V'},
                      {IsSinChequeoDistancia(), 20, 65, 'C'},
                      {IsACubierto(), 20, 80, 'A'}};
        for (const auto& l : letras)
            if (l.activo) lienzo.PintaCaracterDebug(l.x, alto - l.dy, uint8_t(l.letra), rojo);
    }
    if (MundoPropio && MundoPropio->Gestores().GetIntendencia())
        MundoPropio->Gestores().GetIntendencia()->Pinta(lienzo);
}

bool Mision::ProcesaMensaje(const EventoInput& mensaje)
{
    if (mensaje.tipo & EVT_GRUPO_RATON) {
        switch (mensaje.tipo) {
        case EVT_IZQUIERDO_DOBLE: ContadorDobleClic1 = FRAMES_DOBLE_CLIC; break;
        case EVT_DERECHO_DOBLE: ContadorDobleClic2 = FRAMES_DOBLE_CLIC; break;
        case EVT_RATON_MOVIDO: ContadorDobleClic1 = ContadorDobleClic2 = 0; break;
        default: break;
        }
        if (mensaje.tipo == EVT_IZQUIERDO_PULSADO && ContadorDobleClic1 != 0) return false;
        if (mensaje.tipo == EVT_DERECHO_PULSADO && ContadorDobleClic2 != 0) return false;
        if (Ventanas) Ventanas->ProcesaRaton(0, mensaje);
        return false;
    }
    if (mensaje.tipo & EVT_GRUPO_TECLADO) {
        bool consumido = Ventanas && Ventanas->ProcesaTecla(0, mensaje);
        if (!consumido) consumido = GetPartesMision().ProcesaTeclaDebug(mensaje);
        return consumido;
    }
    if (mensaje.tipo & EVT_GRUPO_DISPOSITIVO) {
        if (Ventanas) Ventanas->EnviaMensaje(0, mensaje);
        if (GetPartesMision().ProcesaComandoDebug(mensaje)) return true;
        if (App().IsInterfazConsolas() && Interfaz) Interfaz->ProcesaEventoConsola(mensaje);
    }
    return false;
}

bool Mision::ProcesaTecla(const EventoInput& mensaje)
{
    if (!(mensaje.tipo & EVT_GRUPO_COMANDO)) return false;
    if (Interfaz) Interfaz->ProcesaComando(mensaje);
    return ProcesaAtajosTeclado(mensaje);
}

void Mision::ReiniciaVisores()
{
    if (Visores) {
        Visores->OrdenaYSitua(0, true, GERect{});
        const RegistroCreacionVisor registro = CamaraInicial.ComoRegistroVisor();
        Visores->SetMundo(registro);
        Visores->ReiniciaVistas();
    }
    if (Musica) Musica->Para();
}

void Mision::PreparaVisores()
{
    if (!Visores) return;
    const RegistroCreacionVisor registro = CamaraInicial.ComoRegistroVisor();
    Visores->SetMundo(registro);
    Visores->AplicaDisposicion();
    Visores->ReiniciaVistas();
}
