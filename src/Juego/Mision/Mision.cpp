// The mission object's life cycle, its small services (notifications, countdown, pointer
// capture, developer switches, endings) and the pass-through operations to its parts. The load
// is in MisionCarga.cpp, the frame in MisionActualiza.cpp, the saved games in MisionGraba.cpp.
#include "Juego/Mision/Mision.h"

#include <cstring>

#include "EngineGrafico/Efectos/GEOndas.h"
#include "EngineGrafico/Efectos/GEPartesPlanas.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Interfaz/Coleccionario.h"
#include "Juego/Interfaz/VentanasJuego.h"
#include "Juego/Mision/LibroMision.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Interfaz/PeticionInventario.h"
#include "Juego/Mision/EntornoInterfazMision.h"
#include "Juego/Vistas/AtajosEscenarios.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Mision/MisionServiciosMundo.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "Juego/Mision/VistaPrincipalJuego.h"
#include "data/TablaMacros.h"
#include "data/TablaTextos.h"
#include "sound/GestorSndFis.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Ventana.h"

Mision* g_Mision = nullptr;
TablaTextos* g_TablaTextosMision = nullptr;

ConsultasMision* GetConsultasMision() { return g_Mision; }

const ConsultasVisor* Mision::GetVisorPrincipal() const
{
    const V_Visor* visor = Visores != nullptr ? Visores->GetVisor(0) : nullptr;
    return visor != nullptr && visor->GetRender3D() != nullptr ? visor : nullptr;
}

int32_t Mision::GetEscenarioActivo() const { return Visores != nullptr ? Visores->GetEscenarioActivo() : -1; }

MisionIntendencia* GetMisionIntendencia() { return g_Mision; }

void Mision::ConsultaPantalla(uint32_t codigo) { App().ConsultaPantalla(codigo); }

void Mision::AvisaEventoMision(uint32_t codigo)
{
    if (RegistroBriefing* briefing = GetBriefing()) briefing->Evento(codigo);
    if (Interfaz) Interfaz->ProcesaEventoMision(codigo);
}

std::optional<int32_t> Mision::GetPiezasColeccionario() const
{
    Coleccionario* coleccion = GetColeccionario();
    if (coleccion == nullptr || !coleccion->IsConPaginas()) return std::nullopt;
    return coleccion->GetNumPiezas();
}

void Mision::MuestraInterludio(const EventoInterludio& interludio)
{
    if (GestorVisores* visores = GetVisores()) {
        visores->OrdenaYSitua(0, true, GERect{});
        if (V_Visor* principal = visores->GetVisor(0))
            principal->SetEscenario(interludio.escenario, interludio.posCamara, interludio.camara,
                                    interludio.inclinacion, interludio.anguloCamara, interludio.zoom, nullptr, false);
    }
    App().PideInterludio(interludio.fichero, interludio.posVentana[0], interludio.posVentana[1]);
}

void Mision::ReiniciaCamaraEscenario(int32_t escenario)
{
    V_Visor* visor = Visores != nullptr ? Visores->GetVisorBajoRaton() : nullptr;
    if (visor != nullptr && visor->GetNumEscenario() == escenario) visor->ReiniciaCamara();
}

void Mision::DetieneVisoresSobre(const Bicho* bicho)
{
    for (int32_t i = 0; Visores != nullptr && bicho != nullptr && i < GestorVisores::NUM_VISORES; ++i) {
        V_Visor* visor = Visores->GetVisor(i);
        const CaraMovimientoVisor* movimiento = visor != nullptr ? visor->GetMovimiento() : nullptr;
        if (visor != nullptr && visor->IsActivada() && movimiento != nullptr && movimiento->IsSeguimiento() &&
            movimiento->GetBicho() == bicho)
            visor->DetieneMovimiento();
    }
}

namespace {

PartesMision g_partesVacias;
PartesMision* g_partes = nullptr;
AplicacionMision g_aplicacionVacia;

}  // namespace

void PonPartesMision(PartesMision* partes) { g_partes = partes; }
PartesMision& GetPartesMision() { return g_partes ? *g_partes : g_partesVacias; }

RegistroCreacionVisor RegistroCamara::ComoRegistroVisor() const
{
    RegistroCreacionVisor r;
    r.escenario = escenario;
    r.punto[0] = x;
    r.punto[1] = y;
    r.punto[2] = z;
    r.vista = camara;
    r.inclinacion = inclinacion;
    r.giro = angulo;
    return r;
}

Mision::Mision() : ServiciosMundo(std::make_unique<ServiciosMundoMision>(*this)) { Reinicia(); }

Mision::~Mision()
{
    if (Cargada) Libera();
    Notificaciones.clear();
    InstalacionJuego::RetiraRelojMision(this);
}

void Mision::SetAplicacion(AplicacionMision* a)
{
    Aplicacion = a;
    if (Briefing) Briefing->SetAplicacion(a);
}

AplicacionMision& Mision::App() const { return Aplicacion ? *Aplicacion : g_aplicacionVacia; }

void Mision::Descarga()
{
    if (Cargada) Libera();
}

void Mision::Omite(const char* parte)
{
    for (const char* p : PartesOmitidas)
        if (std::strcmp(p, parte) == 0) return;
    PartesOmitidas.push_back(parte);
}

void Mision::Reinicia()
{
    App().SetInvulnerabilidadSecuencia(0);
    Secuencias.reset();
    atajos.reset();
    if (ColaPeticionesVista::Entorno == entornoPeticiones.get()) ColaPeticionesVista::Entorno = nullptr;
    entornoPeticiones.reset();
    CierraPeticionInventario();
    CierraPeticionInventario2();
    Interfaz.reset();
    entornoInterfaz.reset();
    DesconectaVistaPrincipal();
    Visores.reset();
    LibreriasInterfaz.reset();
    LibreriasCaras.reset();
    Datos.reset();
    Briefing.reset();
    Tutorial.reset();
    Ventanas.reset();
    EstadoCargado.reset();
    Ondas.reset();
    LiberaDespachador();
    Musica.reset();
    // A fresh macro set for what is read next; it stays while the mission runs, since the items
    // made while it runs are read with it.
    Macros = std::make_unique<TablaMacros>();
    Macros->Inicializa();
    libroColeccion.reset();
    libro.reset();
    entornoLibro.reset();
    ImagenContornoLupa = ImagenParapeto = nullptr;
    Carpeta[0] = Nombre[0] = FicheroTextos[0] = ManualLibreta[0] = BmpLibreta[0] = '\0';
    MundoX = OffsetXMapa = OffsetYMapa = 0;
    LibretaP0[0] = LibretaP0[1] = LibretaP1[0] = LibretaP1[1] = 0;
    VistaLibre = 1;
    PunteroPendiente = 1;
    PintaActiva = 1;
    TicksMision = Pintadas = ContadorDobleClic1 = ContadorDobleClic2 = 0;
    TrazaTipo3 = BriefingEnPantalla = briefingSaltado = 0;
    CapturaPuntero = ConfinaPuntero = 0;
    std::memset(RectPuntero, 0, sizeof RectPuntero);
    PosPuntero[0] = PosPuntero[1] = CentroPuntero[0] = CentroPuntero[1] = 0;
    PeticionesMision = 0;
    TicksPorSegundo = 25;
    CamaraInicial = RegistroCamara{};
    CamaraPorDefecto = RegistroCamara{};
    EscenarioPedido = -1;
    CuentaAtras = CuentaAtrasMision{};
    EsperaPintado = 0;
    Cargada = 0;
}

void Mision::Libera()
{
    PartesMision& partes = GetPartesMision();
    partes.TerminaTrazas();
    libro.reset();
    entornoLibro.reset();
    Musica.reset();
    atajos.reset();
    if (ColaPeticionesVista::Entorno == entornoPeticiones.get()) ColaPeticionesVista::Entorno = nullptr;
    entornoPeticiones.reset();
    CierraPeticionInventario();
    CierraPeticionInventario2();
    Interfaz.reset();
    entornoInterfaz.reset();
    DesconectaVistaPrincipal();
    if (Visores) Visores->Destruye();
    Visores.reset();
    LiberaDespachador();
    LibreriasInterfaz.reset();
    LibreriasCaras.reset();
    InstalacionJuego::RetiraTextosMision(TextosMision.get());
    TextosMision.reset();
    Secuencias.reset();
    Datos.reset();
    libroColeccion.reset();
    for (size_t i = Notificaciones.size(); i-- > 0;) partes.QuitaTraza(int32_t(i));
    Notificaciones.clear();
    TrazaTipo3 = 0;
    Ventanas.reset();
    if (MundoPropio) {
        MundoPropio->Libera();
        InstalacionJuego::RetiraMundo(MundoPropio.get());
        MundoPropio.reset();
        // The mission's representations and model buffers go after the world.
        InstalacionJuego::Instancia().TerminaMision();
    }
    if (PoolsNavegacion) partes.LiberaPoolsNavegacion();
    PoolsNavegacion = false;
    TomaMarcaSonidosAcciones();
    EstadoCargado.reset();
    Briefing.reset();
    Tutorial.reset();
    InstalacionJuego::RetiraOndasMision(Ondas.get());
    Ondas.reset();
    LibreriasDinamicas.Libera();
    ImagenContornoLupa = ImagenParapeto = nullptr;
    InstalacionJuego::RetiraRelojMision(this);
    Cargada = 0;
}

// ---- Endings ----------------------------------------------------------------------------------

void Mision::TerminaConAviso(const char* texto) { App().PideFin(1, texto); }
void Mision::TerminaFracasada(const char* texto) { App().PideFin(2, texto); }
void Mision::TerminaConPuntuacion(const char* texto, const int32_t valores[9])
{
    App().PideFinPuntuacion(3, texto, valores);
}

// ---- Developer switches -------------------------------------------------------------------------

bool Mision::IsInvulnerable() const { return App().GetInterruptor(1) || App().GetInvulnerabilidadSecuencia() != 0; }
bool Mision::IsInvulnerableProtas() const { return App().GetInterruptor(2); }
bool Mision::IsACubierto() const { return App().GetInterruptor(4); }
bool Mision::IsSinChequeoDistancia() const { return App().GetInterruptor(5); }

// ---- Notifications ------------------------------------------------------------------------------

void Mision::AnadeNotificacion(int32_t tipo, std::unique_ptr<ParametroNotificacion> parametro)
{
    Notificaciones.push_back({tipo, std::move(parametro)});
    GetPartesMision().RegistraTraza();
    if (tipo == 3) TrazaTipo3 = 1;
}

bool Mision::HayNotificacion(int32_t tipo) const
{
    for (const NotificacionMision& n : Notificaciones)
        if (n.tipo == tipo) return true;
    return false;
}

void Mision::QuitaNotificacion(int32_t tipo)
{
    for (size_t i = Notificaciones.size(); i-- > 0;) {
        if (Notificaciones[i].tipo != tipo) continue;
        Notificaciones.erase(Notificaciones.begin() + long(i));
        GetPartesMision().QuitaTraza(int32_t(i));
    }
    if (tipo == 3) TrazaTipo3 = 0;
}

void Mision::AlternaNotificacion(int32_t tipo)
{
    if (HayNotificacion(tipo))
        QuitaNotificacion(tipo);
    else
        AnadeNotificacion(tipo, nullptr);
}

void Mision::AlternaOpcionNotificacion(int32_t bit)
{
    if (Notificaciones.empty() || bit < 0 || bit > 31 || !GetPartesMision().HayTrazas()) return;
    GetPartesMision().AlternaOpcionTraza(Notificaciones.front().tipo, bit);
}

void Mision::PintaNotificaciones(GELienzo& lienzo)
{
    PartesMision& partes = GetPartesMision();
    for (const NotificacionMision& n : Notificaciones) partes.PintaTraza(lienzo, n.tipo, n.parametro.get());
    if (!Notificaciones.empty() && partes.HayTrazas()) partes.PintaLeyenda(lienzo, Notificaciones.front().tipo);
}

// ---- Countdown ----------------------------------------------------------------------------------

void Mision::SetCuentaAtras(int32_t minutos, int32_t segundos, int32_t decimas, uint32_t evento)
{
    CuentaAtras.minutos = minutos;
    CuentaAtras.segundos = segundos;
    CuentaAtras.decimas = decimas;
    CuentaAtras.evento = evento;
    CuentaAtras.activa = 1;
}

bool Mision::GetCuentaAtras(int32_t& minutos, int32_t& segundos, int32_t& decimas) const
{
    if (!CuentaAtras.activa) return false;
    minutos = CuentaAtras.minutos;
    segundos = CuentaAtras.segundos;
    decimas = CuentaAtras.decimas;
    return true;
}

void Mision::ActualizaCuentaAtras()
{
    CuentaAtrasMision& c = CuentaAtras;
    if (!c.activa) return;
    if (c.fase != 2) {
        ++c.fase;
        return;
    }
    c.fase = 0;
    if (c.decimas != 0) {
        --c.decimas;
        return;
    }
    c.decimas = 9;
    if (c.segundos != 0) {
        --c.segundos;
        return;
    }
    c.segundos = 59;
    if (c.minutos != 0) {
        --c.minutos;
        return;
    }
    c.activa = 0;
    if (c.evento != 0 && MundoPropio && MundoPropio->Gestores().GetIntendencia())
        MundoPropio->Gestores().GetIntendencia()->LanzaEvento(c.evento);
}

// ---- Pointer capture ----------------------------------------------------------------------------

void Mision::ActivaCapturaPuntero()
{
    CapturaPuntero = 1;
    PosPuntero[0] = PosPuntero[1] = CentroPuntero[0] = CentroPuntero[1] = 0;
    ConfinaPuntero = 0;
}

void Mision::ConfinaPunteroEn(const int32_t rect[4])
{
    ConfinaPuntero = 1;
    for (int32_t i = 0; i < 4; ++i) RectPuntero[i] = rect[i];
}

void Mision::GetPosPuntero(int32_t& x, int32_t& y) const
{
    x = PosPuntero[0];
    y = PosPuntero[1];
}

void Mision::SetPosPuntero(int32_t x, int32_t y)
{
    PosPuntero[0] = x;
    PosPuntero[1] = y;
}

void Mision::GetCentroPuntero(int32_t& x, int32_t& y) const
{
    x = CentroPuntero[0];
    y = CentroPuntero[1];
}

void Mision::SetCentroPuntero(int32_t x, int32_t y)
{
    CentroPuntero[0] = x;
    CentroPuntero[1] = y;
}

// ---- Pass-through -------------------------------------------------------------------------------

V_Ventana* Mision::GetVentanaActiva() const { return Ventanas ? Ventanas->GetFoco() : nullptr; }

void Mision::CambiaModoVideo(int32_t ancho, int32_t alto)
{
    if (Ventanas && Ventanas->GetRaiz()) {
        const GERect rect{0, 0, ancho, alto};
        Ventanas->GetRaiz()->SetRect(rect);
    }
    if (Visores) Visores->AjustaDisposicion();
    if (Interfaz) Interfaz->CambiaResolucion(ancho, alto);
}

void Mision::AvisaPuntoRaton(const PuntoCursor& punto)
{
    if (Interfaz) Interfaz->GuardaEstadoRaton(punto);
}

void Mision::SetVolumenMusica(float valor)
{
    if (Musica) Musica->SetVolumen(valor);
}

void Mision::SetVolumenAmbiente(float valor)
{
    if (MundoPropio && MundoPropio->Gestores().GetGestorSndFis())
        MundoPropio->Gestores().GetGestorSndFis()->SetVolumenMaestro(valor);
}

void Mision::SetTerminalVisible(bool visible)
{
    if (Interfaz) Interfaz->SetTerminalVisible(visible ? 1 : 0);
}

bool Mision::IsTerminalVisible() const { return Interfaz && Interfaz->IsTerminalVisible(); }

void Mision::SetTerminalModo(int32_t modo)
{
    if (Interfaz) Interfaz->SetTerminalModo(static_cast<uint8_t>(modo));
}

uint8_t Mision::GetFlagVisores() const { return Visores ? Visores->DesplazamientoBorde : 0; }

void Mision::SetFlagVisores(uint8_t valor)
{
    if (Visores) Visores->DesplazamientoBorde = valor;
}

const char* Mision::GetTextoBriefing() const { return Briefing ? Briefing->GetInicial() : nullptr; }

int32_t Mision::GetCursor() const
{
    if (!Ventanas) return 0;
    // The focused window's cursor, or the captured control's while the mouse is captured.
    V_Ventana* ventana = Ventanas->GetCaptura() ? Ventanas->GetCaptura() : Ventanas->GetFoco();
    return ventana ? ventana->GetCursor() : 0;
}

void Mision::CreaAyudanteRed()
{
    if (Ondas || !LibreriasInterfaz) return;
    auto ondas = std::make_unique<GEOndas>();
    if (ondas->Crea(*LibreriasInterfaz) != 0) return;
    ondas->PreparaTablas();
    Ondas = std::move(ondas);
    InstalacionJuego::PublicaOndasMision(Ondas.get());
}
