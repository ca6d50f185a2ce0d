#include "Main/Arranque/ServiciosGlobales.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <new>

#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "Main/Aplicacion/CarasJuegoPrograma.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Registros/Registros.h"
#include "Main/Aplicacion/AplicacionSesionPrograma.h"
#include "Main/Aplicacion/EntornoVisoresPrograma.h"
#include "Main/Aplicacion/MisionPrograma.h"
#include "Main/Aplicacion/SesionMisionPrograma.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/ArranqueCampana.h"
#include "Main/Arranque/ArranqueDatos.h"
#include "Main/Arranque/ArranqueEfectos.h"
#include "Main/Arranque/Avisos.h"
#include "Main/Arranque/AvisosArranque.h"
#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Arranque/CapturaPantalla.h"
#include "Main/Aplicacion/CursoresPrograma.h"
#include "Main/Aplicacion/FuentesPrograma.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Aplicacion/GestorRatonAplicacion.h"
#include "Main/Input/GestorRatonArranque.h"
#include "Main/Arranque/Instalacion.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Arranque/MensajeEstado.h"
#include "Main/Aplicacion/OpcionesConfiguracion.h"
#include "Main/Arranque/OpcionesLinea.h"
#include "Main/Arranque/PalabraOpcion.h"
#include "Main/Arranque/PruebaMision.h"
#include "Main/Pantallas/InventarioPrograma.h"
#include "Main/Pantallas/CarasPantallasJuego.h"
#include "Main/Pantallas/PantallaOtras.h"
#include "Main/Arranque/SonidoPrograma.h"
#include "Main/Aplicacion/ParametrosParGlobal.h"
#include "Main/Aplicacion/PinturaPrograma.h"
#include "Main/Aplicacion/ServiciosVentanasPrograma.h"
#include "Main/Aplicacion/VentanaAplicacionPrincipal.h"
#include "Main/Arranque/RedPrograma.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "base/InfoProcesador.h"
#include "base/ServiciosBase.h"
#include "data/FicheroVariables.h"
#include "data/ParGlobal.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "data/Dificultad.h"
#include "Juego/Mision/Dificultades.h"
#include "sound/ServiciosSonido.h"
#include "EngineGrafico/Grafico2D/GEReservaBloques.h"
#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mision/Perfiles.h"
#include "Main/Input/ColaEventos.h"
#include "Main/Input/DispositivoInput.h"
#include "Main/Input/GestorRatonServicios.h"
#include "Main/Input/GrabadorInput.h"
#include "Main/Input/Joystick.h"
#include "Main/Input/Puntero.h"
#include "Main/Input/ReproductorInput.h"
#include "data/ConfigFuentes.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"
#include "data/TablaTextos.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSonidosStatic.h"
#include "sound/GestorSonidosStream.h"

InfoProcesador* g_InfoProcesador = nullptr;

// Start-up and shutdown run in the order of the program's manager table. Each manager has its own
// small step below; managers that do not exist in the program yet join the table at their place.
//
// The start-up status is 0 while every step has succeeded. A failing step sets it; later managers
// are still created, so that shutdown finds and deletes whatever exists, but no further
// initialisation runs. The loop runs only when the status is still 0.

struct ServiciosGlobales::Arranque {
    int32_t estado = 0;
    // The services the application object reaches through the program.
    VentanaAplicacionPrincipal ventanaAplicacion;
    RelojSinPantalla relojSinPantalla;
    OpcionesConfiguracion opciones;
    ParametrosParGlobal parametros;
    PinturaPrograma pintura;
    FuentesPrograma fuentes;
    CursoresPrograma cursores;
    // The window toolkit's way to the application, for as long as the application lives.
    std::unique_ptr<ServiciosVentanasPrograma> serviciosVentanas;
    // The key mapping and the joining of input and application, for as long as the application lives.
    MapeadorInput mapeador;
    std::unique_ptr<EnlaceEntrada> enlace;
    // The player session's way to the application.
    std::unique_ptr<AplicacionSesionPrograma> aplicacionSesion;
    // The missions the application starts and loads, the session's way to the running mission,
    // and what the mission's viewers ask of the program.
    std::unique_ptr<FabricaMisionesPrograma> misiones;
    SesionMisionPrograma sesionMision;
    std::unique_ptr<EntornoGestorVisoresPrograma> entornoGestorVisores;
    std::unique_ptr<EntornoVisorPrograma> entornoVisor;
    bool plataformaIniciada = false;
    bool cerrojoExistia = false;
    bool segundaInstancia = false;
    OpcionesBucle bucle;
    // The main window lives from its creation to the end of the program's own shutdown.
    std::unique_ptr<VentanaPrincipal> ventana;
    // Pausing and resuming the sounds, and stopping the music, for the application.
    SonidoAplicacionPrograma sonido;
};

namespace {

using Arranque = ServiciosGlobales::Arranque;

// What the game's parts ask of the application; handed over for the whole life of the program.
AplicacionBichosPrograma s_aplicacionBichos;
AudioPrograma s_audio;

// Every file the file system opens is shown on the status line.
void AvisaFicheroAbierto(const char* nombre) { AvisoEstado("%s", nombre); }

// No sound starts while the application measures its frame rate on its first run.
bool MidiendoArranque() { return g_GestorAplicacion != nullptr && g_GestorAplicacion->IsPruebaActiva(); }

// The game's parts reach the application; taken back in the final releases.
void InstalaCarasJuego()
{
    PonServiciosAplicacionBicho(&s_aplicacionBichos);
    PonServiciosAudio(&s_audio);
    InstalaInventarioPrograma();
    PonLibroColeccionJuego(&GetLibroColeccionMision());
    PonVentanasInformacionJuego(&GetVentanasInformacionMision());
}

void RetiraCarasJuego()
{
    RetiraInventarioPrograma();
    PonLibroColeccionJuego(nullptr);
    PonVentanasInformacionJuego(nullptr);
    PonServiciosAudio(nullptr);
    PonServiciosAplicacionBicho(nullptr);
}

// The display switches to a window before a box is shown, so that it can be seen.
void PreparaAviso()
{
    if (g_GestorAplicacion != nullptr) g_GestorAplicacion->SetPantallaCompleta(false);
}

template <class T>
void Borra(T*& objeto)
{
    delete objeto;
    objeto = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------------

// The platform stands in for the operating system's services, so it starts before anything else.
// Headless when the command line says "-Headless" (or the environment does; the platform checks).
void IniciaPlataforma(Arranque& a, const char* lineaComandos)
{
    plataforma::OpcionesInicio opciones;
    {
        OpcionesLinea previas;
        previas.Lee(lineaComandos);
        opciones.headless = previas.Busca("Headless") != nullptr;
    }
    if (plataforma::Inicia(opciones) != 0) {
        a.estado = 1;
        return;
    }
    a.plataformaIniciada = true;
    a.bucle.headless = plataforma::IsHeadless();
}

// The single-instance lock, held until shutdown.
void TomaCerrojo(Arranque& a) { a.cerrojoExistia = plataforma::CreaCerrojoInstancia(kNombreCerrojoInstancia); }

// Counter frequency and memory pools; the result is not used.
void IniciaServicios() { IniciaServiciosBase(); }

// The processor record.
void CreaInfoProcesador()
{
    g_InfoProcesador = new (std::nothrow) InfoProcesador;
    if (g_InfoProcesador != nullptr) g_InfoProcesador->Identifica();
}

// The status text; the result is not used.
void CreaMensajeEstado()
{
    g_MensajeEstado = new (std::nothrow) MensajeEstado;
    if (g_MensajeEstado != nullptr) g_MensajeEstado->Inicializa();
}

// Installation folders, then the command line.
void CreaInstalacion()
{
    g_Instalacion = new (std::nothrow) Instalacion;
    if (g_Instalacion != nullptr) g_Instalacion->Lee();
}

void CreaOpcionesLinea(const char* lineaComandos)
{
    g_OpcionesLinea = new (std::nothrow) OpcionesLinea;
    if (g_OpcionesLinea != nullptr) g_OpcionesLinea->Lee(lineaComandos);
}

bool HayOpcion(const char* nombre) { return g_OpcionesLinea != nullptr && g_OpcionesLinea->Busca(nombre) != nullptr; }

// The developer console, unless the command line says "NOCONSOLE".
void AbreConsolaSiSePide()
{
    if (!HayOpcion("NOCONSOLE")) AbreConsola();
}

// A second instance brings the first one forward and goes straight to the final
// releases, unless the options' special mode lets any number of instances run.
bool RechazaSegundaInstancia(Arranque& a)
{
    if (!a.cerrojoExistia || IsModoEspecialConfiguracion()) return false;
    plataforma::ActivaOtraInstancia(kNombreCerrojoInstancia);
    AnunciaOtraInstancia();
    a.segundaInstancia = true;
    return true;
}

// The requested mode; the input managers (which exist even after a failure); then,
// only while nothing has failed, the window with the mouse manager as its input receiver.
void CreaVentanaPrincipal(Arranque& a, VentanaPrincipal& ventana, const char* lineaComandos, int mostrar)
{
    const ModoVideo modoPedido{640, 480, 16, false};
    CreaGestoresEntrada();
    if (a.estado != 0) return;
    if (ventana.Crea(lineaComandos, mostrar, modoPedido, g_GestorRaton) != 0) a.estado = 1;
}

// Only after the window: joystick, pointer and the input device of the kind the
// global parameters ask for.
void CreaDispositivos(Arranque& a)
{
    if (a.estado != 0) return;
    const bool consolas = g_ParGlobal != nullptr && g_ParGlobal->interfazConsolas != 0;
    if (CreaDispositivosEntrada(consolas) != 0) a.estado = 1;
}

// The effects library lives as long as the program.
void CargaLibreriaFX(const Arranque& a)
{
    static GELibreriaFX libreriaFX;
    g_LibreriaFX = &libreriaFX;
    if (a.estado == 0) CargaLibreriaEfectos(libreriaFX, g_OpcionesLinea);
}

// The application object, with the options, the global parameters, its own drawing, its
// fonts, its cursors, its sounds, its missions, and input and key mapping through the input
// joining. Headless, its frame pacing sleeps instead of spinning. The services of subsystems that
// are not part of the program yet (network game) stay absent. The window toolkit reaches the application from the
// moment it exists: the screens build their window trees while the application initialises.
void CreaGestorAplicacion(Arranque& a)
{
    g_GestorAplicacion = new (std::nothrow) GestorAplicacion;
    if (g_GestorAplicacion == nullptr) {
        a.estado = 1;
        return;
    }
    ServiciosAplicacion servicios;
    servicios.ventana = &a.ventanaAplicacion;
    servicios.opciones = &a.opciones;
    servicios.parametros = &a.parametros;
    servicios.pintura = &a.pintura;
    servicios.fuentes = &a.fuentes;
    servicios.cursores = &a.cursores;
    servicios.sonido = &a.sonido;
    a.misiones = std::make_unique<FabricaMisionesPrograma>(*g_GestorAplicacion);
    servicios.misiones = a.misiones.get();
    a.entornoGestorVisores = std::make_unique<EntornoGestorVisoresPrograma>(*g_GestorAplicacion, &a.mapeador);
    GestorVisores::Entorno = a.entornoGestorVisores.get();
    a.entornoVisor = std::make_unique<EntornoVisorPrograma>(*g_GestorAplicacion);
    InstalacionJuego::Instancia().SetEntornoVisor(a.entornoVisor.get());
    if (a.bucle.headless) servicios.reloj = &a.relojSinPantalla;
    if (g_GestorRaton != nullptr) {
        a.enlace = std::make_unique<EnlaceEntrada>(*g_GestorAplicacion, *g_GestorRaton, a.mapeador);
        a.enlace->Conecta(servicios);
    }
    g_GestorAplicacion->SetServicios(servicios);
    a.serviciosVentanas = std::make_unique<ServiciosVentanasPrograma>(*g_GestorAplicacion);
    g_ServiciosVentanas = a.serviciosVentanas.get();
    if (a.estado == 0 && g_GestorAplicacion->Inicializa() != 0) a.estado = 1;
}

// The player session, over the application object. The lobby start belongs to the
// network game, which is not part of the program yet: with no network game asked for it
// succeeds, so the status stays as it is.
void CreaSesionJugador(Arranque& a)
{
    g_SesionJugador = new (std::nothrow) SesionJugador;
    if (g_SesionJugador == nullptr) {
        a.estado = 1;
        return;
    }
    if (g_GestorAplicacion != nullptr) {
        a.aplicacionSesion = std::make_unique<AplicacionSesionPrograma>(*g_GestorAplicacion);
        g_SesionJugador->PonAplicacion(a.aplicacionSesion.get());
    }
    g_SesionJugador->PonSistemaFicheros(g_SistemaFicheros);
    g_SesionJugador->PonMision(&a.sesionMision);
    ConectaCampanaSesion(*g_SesionJugador);
    if (a.estado == 0 && g_SesionJugador->Inicializa() != 0) a.estado = 1;
}

// The interface tables: the cursor actions, and only once they are made the actions of the
// multiple selection (the item buttons come with the game's installation); a failure stops the
// start-up.
void CreaTablasInterfaz(Arranque& a)
{
    if (a.estado != 0) return;
    if (CreaAccionesCursor() != 0 || CreaAccionesAuxiliares() != 0) a.estado = 1;
}

// The network game's objects, and the command line's network start; a connection that cannot
// start leaves the program without network games, not without a start.
void CreaRed(const Arranque& a)
{
    if (a.estado != 0) return;
    const int32_t version = g_GestorAplicacion != nullptr ? g_GestorAplicacion->GetVersionDatos() : 0;
    if (CreaRedPrograma(version) != 0) plataforma::SalidaDepuracion("network: the connection cannot start\n");
    // The application's network face: the network game's requests and turns go through it.
    if (g_GestorAplicacion != nullptr) {
        ServiciosAplicacion servicios = g_GestorAplicacion->GetServicios();
        servicios.red = GetRedPrograma();
        g_GestorAplicacion->SetServicios(servicios);
    }
    if (g_OpcionesLinea == nullptr) return;
    GetRedPrograma()->IniciaLobby(*g_OpcionesLinea);
    int32_t actualizaciones = 0;
    if (const OpcionLinea* prueba = g_OpcionesLinea->Busca("PruebaRed"))
        actualizaciones = static_cast<int32_t>(std::strtol(prueba->valor.c_str(), nullptr, 10));
    GetRedPrograma()->IniciaPrueba(actualizaciones);
    // "PruebaRedJuego N": the run's game for N players, "PruebaRedVueltas T" turns long, with the
    // turn dump and the world check when "VolcadoRed" is there, the requests of "PruebaRedPide",
    // and from the network quick save with "PruebaRedCarga".
    if (const OpcionLinea* juego = g_OpcionesLinea->Busca("PruebaRedJuego")) {
        const OpcionLinea* vueltas = g_OpcionesLinea->Busca("PruebaRedVueltas");
        GetRedPrograma()->IniciaPruebaJuego(
            static_cast<int32_t>(std::strtol(juego->valor.c_str(), nullptr, 10)),
            vueltas != nullptr ? static_cast<int32_t>(std::strtol(vueltas->valor.c_str(), nullptr, 10)) : 0,
            g_OpcionesLinea->Busca("VolcadoRed") != nullptr,
            g_OpcionesLinea->Busca("PruebaRedPide") != nullptr ? g_OpcionesLinea->Busca("PruebaRedPide")->valor : "",
            g_OpcionesLinea->Busca("PruebaRedCarga") != nullptr);
    }
    // "VolcadoRed" alone: the turn dump of a game started from the lobby. "PruebaRedLobby N": a
    // recording played through the lobby holds while it waits for the other peers.
    if (g_OpcionesLinea->Busca("PruebaRedJuego") == nullptr && g_OpcionesLinea->Busca("VolcadoRed") != nullptr)
        GetRedPrograma()->SetVolcado(true);
    if (const OpcionLinea* lobby = g_OpcionesLinea->Busca("PruebaRedLobby"))
        GetRedPrograma()->SetPruebaLobby(static_cast<int32_t>(std::strtol(lobby->valor.c_str(), nullptr, 10)));
    // "PruebaRedMision I": the host of the developer run hosts the network mission of index I.
    if (const OpcionLinea* mision = g_OpcionesLinea->Busca("PruebaRedMision"))
        GetRedPrograma()->SetPruebaMision(static_cast<int32_t>(std::strtol(mision->valor.c_str(), nullptr, 10)));
    // "EstadisticasRed W": the turn loop's statistics over the mission screen of a network game;
    // bit 0 of W adds the cushion.
    if (const OpcionLinea* estadisticas = g_OpcionesLinea->Busca("EstadisticasRed"))
        GetRedPrograma()->GetPartida().SetTrazaEstadisticas(
            true, (std::strtol(estadisticas->valor.c_str(), nullptr, 10) & 1) != 0);
}

// Playback settings of a recording named on the command line.
constexpr size_t kMaximoRecorrido = 259;
constexpr uint8_t kModoTerminal = 0, kCursorOculto = 0, kSinTraza = 0;

// A headless run exists only to play its recording, so it ends when the playback ends; a run with
// a window goes back to the menus as usual.
void TerminaConReproduccion(Arranque& a)
{
    if (a.bucle.headless && a.enlace) a.enlace->GetServicios().SetAlTerminarReproduccion(PedirSalida);
}

// "Warp": profile 0 plays the named mission (its folder and file share the name), as a normal
// start. A mission that cannot be started is reported with its reason and ends the program, as
// does an option that names no mission. With "Rolling" beside it, the recording's input is played
// into that mission from its first tick; a recording that cannot be read or was made on another
// mission is reported the same way, and nothing starts.
void PideWarp(Arranque& a)
{
    constexpr size_t kMaximoMision = 255;
    VigilaWarp({});
    if (g_SesionJugador == nullptr || !HayOpcion("Warp")) return;
    std::string mision;
    if (!PalabraUnica(g_OpcionesLinea, "Warp", mision, kMaximoMision)) {
        AvisaWarpFallido(MotivoWarpSinMision());
        return;
    }
    std::string recorrido;
    const bool conRecorrido = PalabraUnica(g_OpcionesLinea, "Rolling", recorrido, kMaximoRecorrido);
    if (conRecorrido) {
        const std::string motivo = MotivoRecorridoWarp(recorrido, mision);
        if (!motivo.empty()) {
            AvisaWarpFallido(motivo);
            return;
        }
    }
    g_SesionJugador->SetPerfil(0);
    g_SesionJugador->SetMision(mision.c_str(), mision.c_str());
    g_SesionJugador->IniciaMision(false);
    if (conRecorrido) {
        if (g_GestorAplicacion == nullptr ||
            !g_GestorAplicacion->PideRollingEnMision(recorrido.c_str(), kCarpetaCapturas, kModoTerminal, kCursorOculto,
                                                     kSinTraza)) {
            AvisaWarpFallido("the mission \"" + mision + "\" named by -Warp plays a recording of its own, so \"" +
                             recorrido + "\" cannot be played into it");
            return;
        }
        TerminaConReproduccion(a);
    }
    VigilaWarp(mision);
}

// "Rolling" alone: plays one recording on the mission its header names. The name is read through
// the file system inside "OUTPUT" (not directly off the disk at a rooted path), so that the
// command line cannot reach any other file.
void PideRollingLinea(Arranque& a)
{
    std::string fichero;
    if (g_SesionJugador == nullptr || HayOpcion("Warp") ||
        !PalabraUnica(g_OpcionesLinea, "Rolling", fichero, kMaximoRecorrido))
        return;
    TerminaConReproduccion(a);
    constexpr uint8_t kSinLecturaDirecta = 0, kReproduccion = 1;
    g_SesionJugador->IniciaRolling(fichero.c_str(), kCarpetaCapturas, kModoTerminal, kCursorOculto, kSinTraza,
                                   kSinLecturaDirecta, kReproduccion);
}

// The command-line requests, whatever the status. The application's initialisation
// resets its draw and frame-limit flags, so these come after it.
void AplicaPeticionesLinea(Arranque& a)
{
    PreparaPruebaMision(g_OpcionesLinea);
    PideWarp(a);
    PideRollingLinea(a);
    OpcionesPrueba prueba;
    LeeOpcionesPrueba(g_OpcionesLinea, prueba);
    IniciaPruebaMision(prueba);
    if (GestorAplicacion* aplicacion = g_GestorAplicacion) {
        if (HayOpcion("NoDraw")) aplicacion->SetPintar(false);
        if (HayOpcion("NoLimitedFps")) aplicacion->GetRitmo().limiteFrecuencia = false;
        if (HayOpcion("PruebasSarn")) aplicacion->PideCambioPantallaSeis();
        if (HayOpcion("PruebasTurgo")) aplicacion->PideCambioPantallaTres();
    }
    a.bucle.pruebasPellam = HayOpcion("PruebasPellam");
}

// The start line: how the program runs, on which data and what it plays first.
void AnunciaInicioPrograma(const Arranque& a)
{
    DatosInicio datos;
    datos.headless = a.bucle.headless;
    if (g_Instalacion != nullptr) datos.carpetaDatos = plataforma::RutaLocal(g_Instalacion->GetDirIns());
    constexpr size_t kMaximo = 259;
    PalabraUnica(g_OpcionesLinea, "Warp", datos.mision, kMaximo);
    PalabraUnica(g_OpcionesLinea, "Rolling", datos.recorrido, kMaximo);
    PalabraUnica(g_OpcionesLinea, "PruebaCarga", datos.partida, kMaximo);
    AnunciaInicio(datos);
}

// ---------------------------------------------------------------------------------------------
// Shutdown
// ---------------------------------------------------------------------------------------------

// The player session goes first: it reaches the application object.
void BorraSesionJugador(Arranque& a)
{
    if (g_SesionJugador != nullptr) g_SesionJugador->Libera();
    Borra(g_SesionJugador);
    a.aplicacionSesion.reset();
}

// The application object: its release gives back the fonts, the cursor overlay and the block pool; the window
// toolkit loses its way to the application with it.
void BorraGestorAplicacion(Arranque& a)
{
    if (g_GestorAplicacion != nullptr) g_GestorAplicacion->Libera();
    Borra(g_GestorAplicacion);
    g_ServiciosVentanas = nullptr;
    a.serviciosVentanas.reset();
    if (GestorVisores::Entorno == a.entornoGestorVisores.get()) GestorVisores::Entorno = nullptr;
    a.entornoGestorVisores.reset();
    InstalacionJuego::Instancia().SetEntornoVisor(nullptr);
    a.entornoVisor.reset();
    a.misiones.reset();
}

// The input managers, once nothing joins them to the application any more (a
// playback closed here must not reach the deleted application).
void BorraGestoresEntrada(Arranque& a)
{
    a.enlace.reset();
    LiberaGestoresEntrada();
}

// The effects library is released; the object itself lasts to the program's exit.
void LiberaLibreriaFX()
{
    if (g_LibreriaFX != nullptr) g_LibreriaFX->Libera();
}

// The window, then the lock when it is ours.
void DestruyeVentanaYCerrojo(Arranque& a, VentanaPrincipal& ventana)
{
    ventana.Destruye();
    if (!a.cerrojoExistia) plataforma::LiberaCerrojoInstancia();
}

// The developer console, closed by a first instance that started well and by a second instance.
void CierraConsolaSiToca(const Arranque& a)
{
    if (a.estado == 0 || a.segundaInstancia) CierraConsola();
}

// The objects made first, with the data-file manager between the status text and the processor record.
void BorraObjetosDeArranque()
{
    if (g_OpcionesLinea != nullptr) g_OpcionesLinea->Libera();
    Borra(g_OpcionesLinea);
    if (g_Instalacion != nullptr) g_Instalacion->Libera();
    Borra(g_Instalacion);
    if (g_MensajeEstado != nullptr) g_MensajeEstado->Libera();
    Borra(g_MensajeEstado);
    TerminaGestorFicherosDatos();
    if (g_InfoProcesador != nullptr) g_InfoProcesador->Libera();
    Borra(g_InfoProcesador);
}

// The timers and memory pools, and the platform last.
void TerminaServicios(const Arranque& a)
{
    TerminaServiciosBase();
    if (a.plataformaIniciada) plataforma::Termina();
}

// The program's own shutdown: only the objects of a first instance that got that far.
void CierraPrograma(Arranque& a, VentanaPrincipal& ventana)
{
    LiberaAccionesCursor();
    LiberaAccionesAuxiliares();
    // The data layer's difficulty stops coming from the profiles as they go.
    PonFuncionDificultad(nullptr);
    if (g_GestorAplicacion != nullptr) {
        ServiciosAplicacion servicios = g_GestorAplicacion->GetServicios();
        servicios.red = nullptr;
        g_GestorAplicacion->SetServicios(servicios);
    }
    BorraRedPrograma();
    BorraPerfiles();
    BorraSesionJugador(a);
    BorraGestorAplicacion(a);
    // After the mission and its world: their shooters are freed through the developer's handler.
    TerminaPruebaMision();
    BorraGestoresEntrada(a);
    BorraPantallaCarga();
    GrabaConfiguracionCambiada();
    LiberaTablaTextos();
    PonFuncionMidiendoArranque(nullptr);
    LiberaSonido();
    LiberaDispositivosEntrada();
    LiberaLibreriaFX();
    LiberaParametrosGlobales();
    DestruyeVentanaYCerrojo(a, ventana);
}

// The final releases, also reached directly by a second instance.
void LiberacionesFinales(const Arranque& a)
{
    RetiraCarasJuego();
    InstalacionJuego::Instancia().Retira();
    LiberacionesFinalesDatos();
    SistemaFicheros::PonFuncionAviso(nullptr);
    CierraConsolaSiToca(a);
    BorraObjetosDeArranque();
    TerminaServicios(a);
}

}  // namespace

ServiciosGlobales::ServiciosGlobales() = default;

ServiciosGlobales::~ServiciosGlobales() { Destruye(); }

void ServiciosGlobales::MarcaPaso(const char* nombre)
{
    const int64_t ahora = plataforma::Contador();
    if (numPasos < MAX_PASOS) pasos[numPasos++] = {nombre, ahora - finPasoAnterior};
    finPasoAnterior = ahora;
}

int32_t ServiciosGlobales::Crea(const char* lineaComandos, int mostrar)
{
    Destruye();
    numPasos = 0;
    finPasoAnterior = plataforma::Contador();
    arranque = std::make_unique<Arranque>();
    Arranque& a = *arranque;
    if (lineaComandos == nullptr) lineaComandos = "";

    ReiniciaEstadoBucle();
    IniciaPlataforma(a, lineaComandos);
    TomaCerrojo(a);
    MarcaPaso("platform and instance lock");
    SetFuncionPreviaAviso(PreparaAviso);
    IniciaServicios();
    // The companion table of carried entities, before any manager exists.
    IniciaAnimacionesPortado();
    CreaInfoProcesador();
    CreaGestorFicherosDatos();
    InicializaRegistrosClases();
    MarcaPaso("base services and class registries");
    // The parts of the game built so far, behind the faces a mission's world reaches them by.
    if (InstalacionJuego::Instancia().Instala() != 0) a.estado = 1;
    InstalacionJuego::Instancia().SetOpcionLinea(&HayOpcion);
    InstalaCarasJuego();
    MarcaPaso("the game's parts installed");
    CreaMensajeEstado();
    CreaInstalacion();
    CreaOpcionesLinea(lineaComandos);
    ConduceRelojPrueba(g_OpcionesLinea);
    AbreConsolaSiSePide();
    SistemaFicheros::PonFuncionAviso(&AvisaFicheroAbierto);
    a.estado = CreaSistemaFicheros(a.estado, g_Instalacion);
    MarcaPaso("install folders and file system");
    a.estado = CargaDatosIniciales(a.estado, g_Instalacion);
    MarcaPaso("texts, variables and data files");
    a.estado = CreaConfiguracion(a.estado);
    MarcaPaso("options and fonts");

    if (RechazaSegundaInstancia(a)) {
        // The string table is released too, though its place in the shutdown is skipped: a second
        // instance should not end with the table still held.
        LiberaTablaTextos();
        LiberacionesFinales(a);
        return 1;
    }
    a.estado = CreaParametrosGlobales(a.estado);
    a.estado = CreaPantallaCarga(a.estado);
    MarcaPaso("global parameters and load screen");
    a.ventana = std::make_unique<VentanaPrincipal>();
    CreaVentanaPrincipal(a, *a.ventana, lineaComandos, mostrar);
    CreaDispositivos(a);
    MarcaPaso("main window and input devices");
    a.estado = CreaDispositivoSonido(a.estado);
    MarcaPaso("sound device");
    CargaLibreriaFX(a);
    MarcaPaso("effects library");
    a.estado = CreaGestoresSonido(a.estado);
    if (a.estado == 0) PonFuncionMidiendoArranque(&MidiendoArranque);
    MarcaPaso("sound managers");
    CreaGestorAplicacion(a);
    MarcaPaso("application and its screens");
    // The data layer's difficulty comes from the player profiles from here on.
    PonFuncionDificultad(&GetDificultadActual);
    a.estado = CreaPerfiles(a.estado);
    MarcaPaso("player profiles");
    CreaSesionJugador(a);
    CreaTablasInterfaz(a);
    CreaRed(a);
    LeeMisionesExtra(a.estado);
    AplicaPeticionesLinea(a);
    MarcaPaso("player session and command-line requests");
    if (a.estado == 0 && !IsSalidaPedida()) AnunciaInicioPrograma(a);
    cierrePendiente = true;
    return a.estado;
}

void ServiciosGlobales::Destruye()
{
    if (!cierrePendiente) return;
    cierrePendiente = false;
    Arranque& a = *arranque;
    CierraPrograma(a, *a.ventana);
    a.ventana.reset();
    LiberacionesFinales(a);
}

const OpcionesBucle& ServiciosGlobales::GetOpcionesBucle() const { return arranque->bucle; }

bool ServiciosGlobales::IsSegundaInstancia() const { return arranque != nullptr && arranque->segundaInstancia; }

// ---- The program's globals ---------------------------------------------------------------------

template <>
void ServiciosGlobales::Publica(GestorAplicacion* objeto)
{
    g_GestorAplicacion = objeto;
}

template <>
void ServiciosGlobales::Publica(MensajeEstado* objeto)
{
    g_MensajeEstado = objeto;
}

template <>
void ServiciosGlobales::Publica(GEReservaBloques* objeto)
{
    g_ReservaBloques = objeto;
}

template <>
void ServiciosGlobales::Publica(GestorFicherosDatos* objeto)
{
    g_GestorFicherosDatos = objeto;
}

template <>
void ServiciosGlobales::Publica(SistemaFicheros* objeto)
{
    g_SistemaFicheros = objeto;
}

template <>
void ServiciosGlobales::Publica(TablaTextos* objeto)
{
    g_TablaTextos = objeto;
}

template <>
void ServiciosGlobales::Publica(Configuracion* objeto)
{
    g_Configuracion = objeto;
}

template <>
void ServiciosGlobales::Publica(ConfigFuentes* objeto)
{
    g_ConfigFuentes = objeto;
}

template <>
void ServiciosGlobales::Publica(ParGlobal* objeto)
{
    g_ParGlobal = objeto;
}

template <>
void ServiciosGlobales::Publica(DispositivoSonido* objeto)
{
    g_DispositivoSonido = objeto;
}

template <>
void ServiciosGlobales::Publica(GestorDatosSonido* objeto)
{
    g_GestorDatosSonido = objeto;
}

template <>
void ServiciosGlobales::Publica(GestorSonidosStatic* objeto)
{
    g_GestorSonidosStatic = objeto;
}

template <>
void ServiciosGlobales::Publica(GestorSonidosStream* objeto)
{
    g_GestorSonidosStream = objeto;
}

template <>
void ServiciosGlobales::Publica(GestorMusica* objeto)
{
    g_GestorMusica = objeto;
}

template <>
void ServiciosGlobales::Publica(GestorRaton* objeto)
{
    g_GestorRaton = objeto;
}

template <>
void ServiciosGlobales::Publica(ColaEventos* objeto)
{
    g_ColaEventos = objeto;
}

template <>
void ServiciosGlobales::Publica(GrabadorInput* objeto)
{
    g_GrabadorInput = objeto;
}

template <>
void ServiciosGlobales::Publica(ReproductorInput* objeto)
{
    g_ReproductorInput = objeto;
}

template <>
void ServiciosGlobales::Publica(Joystick* objeto)
{
    g_Joystick = objeto;
}

template <>
void ServiciosGlobales::Publica(Puntero* objeto)
{
    g_Puntero = objeto;
}

template <>
void ServiciosGlobales::Publica(DispositivoInput* objeto)
{
    g_DispositivoInput = objeto;
}

template <>
void ServiciosGlobales::Publica(PantallaCarga* objeto)
{
    g_PantallaCarga = objeto;
}

template <>
void ServiciosGlobales::Publica(Perfiles* objeto)
{
    g_Perfiles = objeto;
}

template <>
void ServiciosGlobales::Publica(ServiciosEntrada* objeto)
{
    g_ServiciosEntrada = objeto;
}

template <>
void ServiciosGlobales::Publica(MapeadorInput* objeto)
{
    g_MapeadorInput = objeto;
}

template <>
void ServiciosGlobales::Publica(SuperposicionRolling* objeto)
{
    g_SuperposicionRolling = objeto;
}

template <>
void ServiciosGlobales::Publica(VentanaPrincipal* objeto)
{
    g_VentanaPrincipal = objeto;
}

template <>
void ServiciosGlobales::Retira(const ServiciosEntrada* objeto)
{
    if (g_ServiciosEntrada == objeto) g_ServiciosEntrada = nullptr;
}

template <>
void ServiciosGlobales::Retira(const MapeadorInput* objeto)
{
    if (g_MapeadorInput == objeto) g_MapeadorInput = nullptr;
}

template <>
void ServiciosGlobales::Retira(const SuperposicionRolling* objeto)
{
    if (g_SuperposicionRolling == objeto) g_SuperposicionRolling = nullptr;
}

template <>
void ServiciosGlobales::Retira(const VentanaPrincipal* objeto)
{
    if (g_VentanaPrincipal == objeto) g_VentanaPrincipal = nullptr;
}
