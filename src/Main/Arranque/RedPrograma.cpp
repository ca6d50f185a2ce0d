#include "Main/Arranque/RedPrograma.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "data/Configuracion.h"
#include "data/ParGlobal.h"
#include "Main/Arranque/Avisos.h"
#include "Main/Arranque/OpcionesLinea.h"
#include "Main/Arranque/PeticionesBucle.h"
#include "Main/Input/ReproductorInput.h"
#include "Main/Pantallas/PantallaFinMision.h"
#include "frontend/Menus/V_MenuPantallaLista.h"
#include "utils/EventoInput.h"
#include "platform/Plataforma.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/Mundo.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"

namespace {

std::unique_ptr<RedPrograma> s_red;

bool IsLobbyEsperandoRed() { return s_red != nullptr && s_red->IsLobbyEsperando(); }

bool IsPropiedadRed()
{
    return s_red != nullptr && s_red->GetDuenos().IsPartidaRed() && s_red->GetDuenos().IsPropiedad();
}

// The text of the id in a fatal box; the program ends there.
[[noreturn]] void ErrorFatalRed(const char* id)
{
    const char* texto = g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre(id) : nullptr;
    ErrorFatal(texto != nullptr ? texto : id);
}

// How often the option came, and its first word cut to the limit.
int32_t Opcion(const OpcionesLinea& opciones, const char* nombre, std::string& palabra, bool& leida)
{
    const int32_t veces = opciones.Cuenta(nombre);
    if (veces == 0) return 0;
    char buffer[PartidaRed::kMaxNombre + 1] = {};
    int32_t cuenta = 0;
    if (opciones.GetOpcion(nombre, cuenta, {{buffer, sizeof buffer}}) != 0) leida = false;
    palabra = buffer;
    return veces;
}

}  // namespace

RedPrograma::RedPrograma() : partida(conexion, &misiones, &ErrorFatalRed) { partida.SetJuego(&juego); }

RedPrograma::~RedPrograma() { Libera(); }

int32_t RedPrograma::Crea(int32_t versionDatos)
{
    misiones.Carga();
    if (partida.CargaLibreria() != 0) plataforma::SalidaDepuracion("network: no graphic library DATA\\RED\\Red.grl\n");
    duenos.Inicializa();
    duenos.SetConexion(&conexion);
    partida.SetComprobaciones(versionDatos);
    PonDuenosPersonajesSeleccion(this);
    PonJugadoresPeticionInventario(this);
    PonDuenosPersonajes(&IsPropiedadRed);
    PonRedFrontal(this);
    return conexion.Crea() == 0 ? 0 : 1;
}

void RedPrograma::Libera()
{
    if (pruebaLobby > 0) PonRetencionReproduccion(nullptr);
    PonRedFrontal(nullptr);
    PonDuenosPersonajes(nullptr);
    PonJugadoresPeticionInventario(nullptr);
    PonDuenosPersonajesSeleccion(nullptr);
    partida.CierraVolcado();
    conexion.Cierra();
    misiones.Libera();
}

int32_t RedPrograma::IniciaLobby(const OpcionesLinea& opciones)
{
    OpcionesLobbyRed o;
    std::string nada;
    o.playername = Opcion(opciones, "playername", o.nombre, o.leidas);
    o.ip = Opcion(opciones, "ip", o.direccion, o.leidas);
    o.host = Opcion(opciones, "host", nada, o.leidas);
    return partida.IniciaLobby(o);
}

void RedPrograma::IniciaPrueba(int32_t actualizaciones)
{
    if (partida.IsDesdeLineaComandos() && actualizaciones > 0) pruebaRestante = actualizaciones;
}

void RedPrograma::IniciaPruebaJuego(int32_t jugadores, int32_t vueltas, bool volcado, const std::string& pedidos,
                                    bool cargaInicial)
{
    pruebaJugadores = jugadores;
    pruebaVueltas = vueltas;
    pruebaVolcado = volcado;
    pruebaCarga = cargaInicial;
    size_t inicio = 0;
    while (inicio < pedidos.size()) {
        size_t fin = pedidos.find(',', inicio);
        if (fin == std::string::npos) fin = pedidos.size();
        const std::string pieza = pedidos.substr(inicio, fin - inicio);
        inicio = fin + 1;
        const size_t a = pieza.find(':');
        if (a == std::string::npos) continue;
        PedidoPrueba p;
        p.vuelta = static_cast<int32_t>(std::strtol(pieza.c_str(), nullptr, 10));
        p.que = pieza.substr(a + 1);
        const size_t b = p.que.find(':');
        if (b != std::string::npos) {
            p.bicho = p.que.substr(b + 1);
            p.que = p.que.substr(0, b);
        }
        pruebaPedidos.push_back(p);
    }
}

// A request of the run, raised once this peer has run its turn.
void RedPrograma::PidePrueba(const std::string& que, const std::string& bicho)
{
    if (que == "PAUSA") {
        partida.PidePausa();
        pruebaPausaPropia = true;
    }
    if (que == "GRABA") partida.PideGrabar();
    if (que == "CARGA") partida.CargaPartidaRed();
    if (que == "RESTART") partida.PideRestart();
    if (que == "SALIR") partida.PideAbandonar();
    if (que == "SALIRBRIEFING") partida.PideSalirDeBriefing();
    Bicho* b = que == "DESVIA" && g_Mundo != nullptr ? g_Mundo->BuscaBicho(bicho.c_str()) : nullptr;
    if (b != nullptr) {
        Vector3D p = b->GetPosicion();
        p.x += 1.0f;
        b->SetPosicion(p, b->GetPoligono(), b->GetAngulo());
    }
    std::printf("Red: pide %s%s%s en la vuelta %d\n", que.c_str(), bicho.empty() ? "" : " ", bicho.c_str(),
                pruebaTotal);
    std::fflush(stdout);
}

// The end-of-mission screen of the developer run: false while it is not the current screen. The
// windows are passed on as Enter would until the score window was filled; it may pass on at once
// (a network mission has no campaign page to show), so its values are read once it was filled.
bool RedPrograma::PasaFinMisionPrueba()
{
    if (g_GestorAplicacion == nullptr || g_GestorAplicacion->GetTipoActual() != PANTALLA_FIN_MISION) return false;
    auto* fin = dynamic_cast<PantallaFinMision*>(g_GestorAplicacion->GetPantallaActual());
    V_MenuPantallaLista* ventana = fin != nullptr ? fin->GetVentanaActual() : nullptr;
    if (ventana == nullptr) return false;
    if (!pruebaFin) {
        pruebaFin = true;
        std::printf("Red: fin mision %d en la vuelta %d\n", fin->GetResultado(), pruebaTotal);
        std::fflush(stdout);
    }
    V_VentanaPuntuacion* puntuacion = fin->GetVentanaPuntuacion();
    // A press every 10 updates, as a player's would come.
    if (ventana != puntuacion && ++pruebaPasos % 10 == 0) {
        EventoInput enter;
        enter.tipo = EVT_TECLA_PULSADA;
        enter.param1 = V_VentanaMenu::TECLA_ENTER;
        ventana->ProcesaTecla(PantallaFinMision::CONTEXTO, enter);
    }
    if (puntuacion == nullptr || puntuacion->GetTextoTiempo()[0] == '\0') return true;
    std::string notas;
    for (int32_t i = 0; i < V_VentanaPuntuacion::NUM_NOTAS; ++i)
        notas += " " + std::to_string(puntuacion->GetNotas()[i]);
    std::printf("Red: puntuacion %s%s\n", puntuacion->GetTextoTiempo(), notas.c_str());
    std::fflush(stdout);
    pruebaPuntuacion = true;
    return true;
}

// After the score every peer keeps the session, taking its messages, until another left or 2,000
// updates passed, so that a peer still a few turns short of the end can play them.
void RedPrograma::SalePruebaTrasPuntuacion()
{
    const GestorMensajesRed* gestor = conexion.GetGestor();
    if (gestor != nullptr && !gestor->IsPerdido() && gestor->GetNumJugadores() > 1 && ++pruebaEspera < 2000) {
        // The host goes on confirming the others' last orders.
        partida.RecibeMensajes();
        return;
    }
    pruebaRestante = -1;
    partida.CierraVolcado();
    partida.Cierra();
    PedirSalida();
}

// The game of the developer run: the turn loop takes the session's messages from its start.
void RedPrograma::ActualizaPruebaJuego()
{
    if (pruebaPuntuacion) {
        SalePruebaTrasPuntuacion();
        return;
    }
    const int32_t ejecutadas = partida.GetVueltasEjecutadas();
    if (ejecutadas < pruebaUltima) pruebaUltima = 0;
    pruebaTotal += ejecutadas - pruebaUltima;
    pruebaUltima = ejecutadas;
    for (PedidoPrueba& p : pruebaPedidos)
        if (!p.hecho && pruebaTotal >= p.vuelta && partida.IsJuegoIniciado()) {
            p.hecho = true;
            PidePrueba(p.que, p.bicho);
        }
    // A pause is told with the turn it stopped at, and ended by this peer 50 updates later when
    // it asked for it.
    const bool pausada = partida.GetEstadoJuego() == PartidaRed::JUEGO_PAUSADO;
    if (pausada && pruebaPausa < 0) {
        std::printf("Red: pausa en la vuelta %d\n", pruebaTotal);
        std::fflush(stdout);
        pruebaPausa = 0;
    }
    if (pausada && pruebaPausaPropia && ++pruebaPausa == 50) {
        partida.PidePausa();
        pruebaPausaPropia = false;
    }
    if (!pausada) pruebaPausa = -1;
    if (juego.IsBriefingRed() != pruebaBriefing) {
        pruebaBriefing = !pruebaBriefing;
        std::printf("Red: briefing %s en la vuelta %d\n", pruebaBriefing ? "empieza" : "termina", pruebaTotal);
        std::fflush(stdout);
    }
    if (partida.IsConexionPerdida() && !pruebaColo) {
        pruebaColo = true;
        std::printf("Red: COLO\n");
        std::fflush(stdout);
    }
    if (PasaFinMisionPrueba()) return;
    if (pruebaTotal < pruebaVueltas && partida.IsJuegoIniciado()) return;
    uint32_t a = 0, b = 0;
    partida.GetCRC(a, b);
    std::printf("Red: fin vuelta %d mundo %08X %08X%s\n", pruebaTotal, a, b,
                partida.IsDesincronizado() ? " desincronizado" : "");
    std::fflush(stdout);
    pruebaRestante = -1;
    partida.CierraVolcado();
    partida.Cierra();
    PedirSalida();
}

void RedPrograma::ActualizaPrueba()
{
    if (misionPedida) EmpiezaMisionPedida();
    if (pruebaRestante < 0) return;
    if (pruebaEmpezada) {
        ActualizaPruebaJuego();
        return;
    }
    ++pruebaVuelta;
    GestorMensajesRed* gestor = conexion.GetGestor();
    if (gestor == nullptr) {
        // A client asks again now and then until the session answers.
        if (!partida.IsAnfitrionLineaComandos() && pruebaVuelta % 10 == 1) conexion.BuscaSesiones();
        conexion.Recibe();
        if (partida.IsAnfitrionLineaComandos())
            partida.PonTituloMision(pruebaMision, partida.GetNombreLineaComandos().c_str());
        else if (conexion.GetNumSesiones() > 0)
            partida.PonTituloMision(0, partida.GetNombreLineaComandos().c_str());
    } else {
        conexion.Recibe();
        if (gestor->IsJugadoresCambiados() || partida.GetNumJugadores() == 0) partida.ActualizaJugadores();
        while (auto m = gestor->SacaMensaje()) {
            if (m->GetTipo() == EMPEZAR_PARTIDA && pruebaJugadores > 0) {
                EmpiezaPruebaJuego();
                return;
            }
            partida.ProcesaMensaje(*m);
        }
        std::string tabla;
        bool completa = partida.GetNumJugadores() > 0;
        for (int32_t i = 0; i < partida.GetNumJugadores(); ++i) {
            const JugadorPartidaRed* j = partida.GetJugador(i);
            completa = completa && j->color >= 0;
            tabla += " " + std::to_string(j->id) + " " + j->nombre + " " + std::to_string(j->color);
        }
        if (completa && tabla != pruebaTabla) {
            pruebaTabla = tabla;
            std::printf("Red: jugadores%s\n", tabla.c_str());
            std::fflush(stdout);
        }
        if (completa && pruebaJugadores > 0 && partida.GetNumJugadores() == pruebaJugadores &&
            partida.IsAnfitrionLineaComandos() && !pruebaEmpezada)
            partida.EmpiezaPartida(0);
        if (gestor->IsPerdido() && !pruebaPerdida) {
            pruebaPerdida = true;
            std::printf("Red: sesion perdida\n");
            std::fflush(stdout);
        }
    }
    if (--pruebaRestante > 0) return;
    pruebaRestante = -1;
    std::printf("Red: fin\n");
    std::fflush(stdout);
    partida.Cierra();
    conexion.Cierra();
    PedirSalida();
}

bool RedPrograma::EmpiezaMisionRed(const std::string& carpeta, const std::string& fichero)
{
    if (g_GestorAplicacion == nullptr || conexion.GetGestor() == nullptr) return false;
    duenos.SetPartidaRed(true);
    if (!g_GestorAplicacion->IniciaMision(carpeta.c_str(), fichero.c_str(), true, false, false)) {
        duenos.Limpia();
        return false;
    }
    IniciaVueltas(carpeta, fichero);
    return true;
}

void RedPrograma::PideMisionRed(bool cargaRapida)
{
    misionPedida = true;
    cargaPedida = cargaRapida;
}

void RedPrograma::EmpiezaMisionPedida()
{
    misionPedida = false;
    const MisionRed* mision = misiones.GetMision(partida.GetMisionRed());
    AbreVolcado();
    const bool empezada = mision != nullptr && (cargaPedida ? EmpiezaCargaRed(mision->carpeta, mision->mision)
                                                            : EmpiezaMisionRed(mision->carpeta, mision->mision));
    if (empezada) return;
    std::fprintf(stderr, "network: the session's mission did not start here; leaving the game\n");
    partida.Cierra();
    SaleJuegoRed();
}

bool RedPrograma::EmpiezaCargaRed(const std::string& carpeta, const std::string& fichero)
{
    if (g_GestorAplicacion == nullptr || conexion.GetGestor() == nullptr) return false;
    duenos.SetPartidaRed(true);
    char nombre[SistemaFicheros::LONGITUD_RUTA + 1] = {};
    if (g_SesionJugador != nullptr) g_SesionJugador->GetNombreCargaRapidaRed(nombre, sizeof nombre);
    if (!g_GestorAplicacion->CargaPartidaFichero(nombre) || g_GestorAplicacion->GetMision() == nullptr) {
        duenos.Limpia();
        return false;
    }
    IniciaVueltas(carpeta, fichero);
    return true;
}

void RedPrograma::IniciaVueltas(const std::string& carpeta, const std::string& fichero)
{
    juego.SetMision(carpeta, fichero);
    if (g_SesionJugador != nullptr) {
        char nombre[SistemaFicheros::LONGITUD_RUTA + 1] = {};
        g_SesionJugador->GetNombreCargaRapidaRed(nombre, sizeof nombre);
        partida.SetNombreCargaRapida(nombre);
    }
    if (g_ParGlobal != nullptr)
        partida.SetColchon(conexion.IsRemoto() ? g_ParGlobal->ticksColchonRedRemota
                                               : g_ParGlobal->ticksColchonRedLocal);
    if (g_Configuracion != nullptr) {
        partida.SetOpcionesCRC(g_Configuracion->usarComprobacionCRC || pruebaVolcado,
                               g_Configuracion->comprobarVersionDatos || pruebaVolcado);
        partida.SetModoEspecial(g_Configuracion->especial);
    }
    partida.IniciaJuegoRed();
}

void RedPrograma::FinVuelta()
{
    if (partida.IsJuegoIniciado()) partida.FinVuelta();
}

void RedPrograma::SaleJuegoRed()
{
    duenos.Limpia();
    if (g_GestorAplicacion != nullptr && g_GestorAplicacion->GetMision() != nullptr)
        g_GestorAplicacion->CierraPartida();
}

void RedPrograma::AbreVolcado()
{
    if (!pruebaVolcado || g_SistemaFicheros == nullptr) return;
    char ruta[SistemaFicheros::LONGITUD_RUTA + 1] = {};
    if (g_SistemaFicheros->GetAtributos("OUTPUT") == plataforma::ATR_NO_EXISTE) {
        g_SistemaFicheros->GetRutaCompleta("OUTPUT\\", ruta, sizeof ruta);
        plataforma::CreaCarpeta(ruta);
    }
    g_SistemaFicheros->GetRutaCompleta(conexion.IsAnfitrion() ? "OUTPUT\\INFDBR_S.TXT" : "OUTPUT\\INFDBR.TXT", ruta,
                                       sizeof ruta);
    std::string disco = ruta;
    std::replace(disco.begin(), disco.end(), '\\', '/');
    partida.SetVolcadoVueltas(disco);
}

void RedPrograma::SetPruebaLobby(int32_t jugadores)
{
    pruebaLobby = jugadores;
    PonRetencionReproduccion(jugadores > 0 ? &IsLobbyEsperandoRed : nullptr);
}

bool RedPrograma::IsLobbyEsperando()
{
    const GestorMensajesRed* gestor = conexion.GetGestor();
    if (pruebaLobby <= 0 || gestor == nullptr || gestor->IsPerdido()) return false;
    if (partida.IsJuegoIniciado()) {
        const int32_t estado = partida.GetEstadoJuego();
        // A load or a restart holds the playback until the host lets the game go on: its wait
        // needs no input, and takes as many frames as the peers take to load.
        if (estado == PartidaRed::ESPERANDO_REANUDAR_DESPUES_DE_PARTIDA_CARGADA ||
            estado == PartidaRed::ESPERANDO_REANUDAR_DESPUES_DE_RESTART_MISION)
            return !partida.IsConexionPerdida();
        if (estado != PartidaRed::JUEGO_NORMAL || partida.IsMisionTerminada() || partida.IsConexionPerdida())
            return false;
        const int32_t ejecutadas = partida.GetVueltasEjecutadas();
        if (ejecutadas == pruebaLobbyVueltas) return true;
        pruebaLobbyVueltas = ejecutadas;
        return false;
    }
    if (misionPedida) return false;
    if (partida.GetNumJugadores() < pruebaLobby) return true;
    bool propio = false, falta = false;
    for (int32_t i = 0; i < partida.GetNumJugadores(); ++i) {
        const JugadorPartidaRed* j = partida.GetJugador(i);
        if (j->personajes == 0) falta = true;
        if (j->id == conexion.GetIdLocal() && j->personajes > 0) propio = true;
    }
    return propio && falta;
}

// Every peer, on the host's start: the session's network mission, with the dump when asked.
void RedPrograma::EmpiezaPruebaJuego()
{
    pruebaEmpezada = true;
    const MisionRed* mision = misiones.GetMision(partida.GetMisionRed());
    AbreVolcado();
    const bool empezada = mision != nullptr && (pruebaCarga ? EmpiezaCargaRed(mision->carpeta, mision->mision)
                                                            : EmpiezaMisionRed(mision->carpeta, mision->mision));
    std::printf("Red: empieza %s\n", empezada ? mision->mision.c_str() : "nada");
    std::fflush(stdout);
    if (!empezada) pruebaVueltas = 0;
}

bool RedPrograma::IsSesionAbierta() { return conexion.GetGestor() != nullptr; }

void RedPrograma::PintaEstado(GELienzo& lienzo)
{
    if (!IsSesionAbierta()) return;
    fuenteChat.SetFuente(FuenteChat);
    fuenteAvisos.SetFuente(Fuente8);
    partida.SetFuentes(FuenteChat != nullptr ? &fuenteChat : nullptr, Fuente8 != nullptr ? &fuenteAvisos : nullptr);
    partida.PintaEstado(lienzo);
    // The statistics overlay, on the mission screen of a running game.
    if (!partida.IsTrazaEstadisticas() || !partida.IsJuegoIniciado() || g_GestorAplicacion == nullptr ||
        g_GestorAplicacion->GetTipoActual() != PANTALLA_MISION_RED)
        return;
    int32_t resolucion[2] = {lienzo.ancho, lienzo.alto};
    if (g_Configuracion != nullptr) g_Configuracion->GetResolucion(resolucion);
    partida.PintaEstadisticas(lienzo, partida.IsTrazaColchon(), resolucion[1]);
}

bool RedPrograma::ProcesaTeclaChat(const EventoInput& evento)
{
    return IsSesionAbierta() && partida.ProcesaTeclaChat(evento);
}

void RedPrograma::AbreChat()
{
    if (IsSesionAbierta()) partida.AbreChat();
}

int32_t RedPrograma::GetJugadorDeComando(const char* nombre) const { return duenos.GetJugadorDeComando(nombre); }
int32_t RedPrograma::GetJugadorLocal() const { return duenos.GetJugadorLocal(); }
bool RedPrograma::IsControlLocalPermitido() const { return duenos.IsControlLocalPermitido(); }

void RedPrograma::SetJugadorDeComando(const char* nombre, int32_t jugador)
{
    duenos.SetJugadorDeComando(nombre, jugador);
}

int32_t RedPrograma::GetLadoLocal() const { return duenos.GetLadoLocal(); }
bool RedPrograma::IsTodosPersonajes() const { return duenos.IsVersus2(); }

const char* RedPrograma::GetNombreJugador(int32_t jugador)
{
    const JugadorPartidaRed* j = jugador >= 0 ? partida.BuscaJugador(static_cast<uint32_t>(jugador)) : nullptr;
    return j != nullptr ? j->nombre.c_str() : nullptr;
}

void RedPrograma::SetVentanaLobby(PantallaFrontal& frontal)
{
    frontal.MuestraVentana(partida.IsAnfitrionLineaComandos() ? PantallaFrontal::VENTANA_MISIONES_RED
                                                              : PantallaFrontal::VENTANA_ESPERA_SESION);
}

RedPrograma* GetRedPrograma() { return s_red.get(); }

RedVentanas GetRedVentanas() { return s_red ? s_red->GetVentanas() : RedVentanas{}; }

int32_t CreaRedPrograma(int32_t versionDatos)
{
    s_red = std::make_unique<RedPrograma>();
    return s_red->Crea(versionDatos);
}

void BorraRedPrograma() { s_red.reset(); }

void ActualizaPruebaRed()
{
    if (s_red != nullptr) s_red->ActualizaPrueba();
}

void PintaEstadoRed(GELienzo& lienzo)
{
    if (s_red != nullptr) s_red->PintaEstado(lienzo);
}

bool ProcesaTeclaChatRed(const EventoInput& evento) { return s_red != nullptr && s_red->ProcesaTeclaChat(evento); }

void AbreChatRed()
{
    if (s_red != nullptr) s_red->AbreChat();
}

bool IsChatAbiertoRed() { return s_red != nullptr && s_red->IsSesionAbierta() && s_red->IsChatAbierto(); }
