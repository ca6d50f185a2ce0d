// The mission's orders: its dispatcher, the main view it makes with the viewers, the cursor its
// interface shows, and the global key commands.
#include <memory>
#include <vector>

#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/EntornoPanelMochilaMision.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Ordenes/AtajosTeclado.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Mision/VistaPrincipalJuego.h"
#include "data/Configuracion.h"
#include "data/SesionJugador.h"

// ---- The dispatcher ----

namespace {
// The interface panels' and order queues' route to the world: the mission's dispatcher, while the
// mission has one. The local player is 0 until games with owners per player are part of the game.
class EnvioOrdenesMision : public EnvioOrdenesPaneles {
public:
    int32_t EnviaOrden(Bicho* bicho, const Orden& orden) override
    {
        return mision ? mision->EnviaOrden(bicho, orden) : -1;
    }
    Mision* mision = nullptr;
};
EnvioOrdenesMision s_envioPaneles;
// The backpack panels' side of the mission, installed with the route.
std::unique_ptr<EntornoPanelMochilaMision> s_entornoMochilas;
std::unique_ptr<EntornoPanelesSeleccionMision> s_entornoPaneles;
Mision* s_misionMochilas = nullptr;
}  // namespace

void Mision::CreaDespachador()
{
    LiberaDespachador();
    Despachador = std::make_unique<DespachadorOrdenes>();
    // An inconsistent order-type table leaves it uninitialised; it works on all the same.
    Despachador->Inicializa(App().IsPartidaRed());
    s_envioPaneles.mision = this;
    PonEnvioOrdenesPaneles(&s_envioPaneles);
    s_entornoMochilas = std::make_unique<EntornoPanelMochilaMision>(*this);
    s_misionMochilas = this;
    PonEntornoPanelMochila(s_entornoMochilas.get());
    s_entornoPaneles = std::make_unique<EntornoPanelesSeleccionMision>(*this);
    PonEntornoPanelesSeleccion(s_entornoPaneles.get());
}

void Mision::LiberaDespachador()
{
    if (s_envioPaneles.mision == this) {
        PonEnvioOrdenesPaneles(nullptr);
        s_envioPaneles.mision = nullptr;
    }
    if (s_misionMochilas == this) {
        PonEntornoPanelMochila(nullptr);
        s_entornoMochilas.reset();
        PonEntornoPanelesSeleccion(nullptr);
        s_entornoPaneles.reset();
        s_misionMochilas = nullptr;
    }
    if (Despachador && Despachador->IsInicializado()) Despachador->Libera();
    Despachador.reset();
}

int32_t Mision::EnviaOrden(Bicho* bicho, const Orden& orden)
{
    return Despachador ? Despachador->EnviaOrden(bicho, orden) : 0;
}

// ---- The main view and the cursor ----

void Mision::ConectaVistaPrincipal()
{
    DesconectaVistaPrincipal();
    if (Visores) {
        VistaPrincipal = std::make_unique<VistaPrincipalJuego>(*Visores);
        InstalacionJuego::PublicaVistaPrincipal(VistaPrincipal.get());
    }
}

void Mision::DesconectaVistaPrincipal()
{
    if (VistaPrincipal) InstalacionJuego::RetiraVistaPrincipal(VistaPrincipal.get());
    VistaPrincipal.reset();
}

int32_t Mision::GetCursorAccion() const
{
    SupraInterfaz* interfaz = GetInterfazMision();
    return interfaz != nullptr ? interfaz->GetCursor() : 0;
}

// ---- The global key commands ----

namespace {

class EjecutorMision : public EjecutorAtajos {
public:
    explicit EjecutorMision(Mision& m) : mision(m) {}
    bool Ejecuta(const AtajoTeclado& atajo) override { return mision.EjecutaAtajo(atajo); }

private:
    Mision& mision;
};

}  // namespace

bool Mision::ProcesaAtajosTeclado(const EventoInput& mensaje)
{
    const std::vector<int32_t> comandos = App().GetComandosEvento(mensaje.param1);
    EjecutorMision ejecutor(*this);
    return ProcesaAtajos(comandos.data(), int32_t(comandos.size()), ejecutor);
}

// The selection by digit and its clearing belong to the in-game interface, the chat line to the
// network game, the manual's help page to the interface's manual window: until those parts are in
// the game their commands do not run (the help still asks for its screen).
bool Mision::EjecutaAtajo(const AtajoTeclado& atajo)
{
    switch (atajo.manejador) {
    case ATAJO_GRABA_RAPIDA:
        if (g_SesionJugador) g_SesionJugador->GrabaRapida();
        return true;
    case ATAJO_CARGA_RAPIDA:
        if (g_SesionJugador) {
            if (App().IsPartidaRed())
                g_SesionJugador->CargaRapidaRed();
            else
                g_SesionJugador->CargaRapida();
        }
        return true;
    case ATAJO_MENU_JUEGO: App().PideMenuJuego(); return true;
    case ATAJO_PAUSA: App().PidePausa(); return true;
    case ATAJO_AYUDA:
        // The book opens at its index.
        if (libro) libro->IrAPagina(VentanasJuego::MENU);
        App().PideAyuda();
        return true;
    case ATAJO_PANTALLA_COMPLETA:
        if (!App().IsReproduciendo()) App().AlternaPantallaCompleta();
        return true;
    case ATAJO_PINTAR_SONIDOS:
        if (g_Configuracion) {
            if (g_Configuracion->pintarSonidos) {
                g_Configuracion->SetPintarSonidos(false);
            } else {
                g_Configuracion->SetPintarSonidos(true);
                CreaAyudanteRed();
            }
        }
        return true;
    case ATAJO_MODO_VIDEO:
        if (g_Configuracion) {
            g_Configuracion->SetModoVideo(atajo.parametro1);
            App().CambiaTamanoVentana(g_Configuracion->GetAnchoPantalla(), g_Configuracion->GetAltoPantalla());
        }
        return true;
    case ATAJO_FORMATO_ESCRITORIO:
        if (Visores) Visores->OrdenaYSitua(EligeFormatoEscritorio(atajo, Visores->GetDisposicion()), true, GERect{});
        return true;
    case ATAJO_VISTA_SIGUIENTE:
        if (Visores) Visores->VistaSiguienteSiPermitido();
        return true;
    case ATAJO_VISTA_ANTERIOR:
        if (Visores) Visores->VistaAnteriorSiPermitido();
        return true;
    case ATAJO_DESELECCIONA:
        if (!Interfaz || !Interfaz->IsCargada()) return false;
        Interfaz->DeseleccionaTodo();
        return true;
    case ATAJO_ANADE_A_SELECCION:
    case ATAJO_SELECCIONA:
        if (!Interfaz || !Interfaz->IsCargada()) return false;
        Interfaz->SeleccionaPorTecla(atajo.parametro1, atajo.manejador == ATAJO_ANADE_A_SELECCION);
        return true;
    case ATAJO_CHAT: return false;
    }
    return false;
}
