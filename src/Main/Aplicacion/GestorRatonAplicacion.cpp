#include "Main/Aplicacion/GestorRatonAplicacion.h"

#include <climits>

#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "Main/Input/CabeceraGrabacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/MapeadorInput.h"
#include "data/Configuracion.h"
#include "sound/GestorMusica.h"

namespace {

// A recording's two interface flags, as the application names them: the first (written as the
// scroll-at-margins flag) is the terminal's visibility, the second (the control-terminal flag,
// saved from the mission's viewers flag) is the viewers flag.
void CopiaCabecera(const CabeceraGrabacion* origen, CabeceraRolling& destino)
{
    if (origen == nullptr) return;
    destino.carpetaMision = origen->carpetaMision;
    destino.ficheroMision = origen->ficheroMision;
    destino.terminalVisible = origen->scrollEnMargenes;
    destino.visores = origen->terminal;
}

}  // namespace

int32_t GestorRatonAplicacion::GetModo() { return raton.GetModo(); }
bool GestorRatonAplicacion::IsReproduccionRapida() { return raton.IsReproduccionRapida(); }
int32_t& GestorRatonAplicacion::Contador25() { return raton.ContadorReproduccionRapida(); }
bool GestorRatonAplicacion::IsTrazaActiva() { return raton.IsTrazaActiva(); }
void GestorRatonAplicacion::EscribeTraza(const char* linea) { raton.EscribeTraza(linea); }
int32_t GestorRatonAplicacion::GetFramesSinEntrada() { return raton.GetFramesSinEntrada(); }

int32_t GestorRatonAplicacion::IniciaReproduccion(const char* fichero, const char* carpetaCapturas, bool traza,
                                                  bool lecturaDirecta, CabeceraRolling& cabecera)
{
    if (raton.IniciaReproduccion(fichero, carpetaCapturas, traza, lecturaDirecta) != 0) return 1;
    CopiaCabecera(raton.GetCabeceraReproduccion(), cabecera);
    return 0;
}

void GestorRatonAplicacion::TerminaReproduccion() { raton.TerminaReproduccion(); }

void GestorRatonAplicacion::IniciaGrabacion(const char* carpeta, const char* fichero, const char* ruta,
                                            int32_t scrollEnMargenes, uint8_t modoTerminal, bool traza)
{
    raton.IniciaGrabacion(carpeta, fichero, ruta, scrollEnMargenes, modoTerminal, traza);
}

void GestorRatonAplicacion::TerminaGrabacion() { raton.TerminaGrabacion(); }

void GestorRatonAplicacion::GuardaEstadoGrabacion(const char* copia, const char* estado, bool visores)
{
    raton.GuardaEstadoGrabacion(copia, estado, visores ? 1 : 0);
}

int32_t GestorRatonAplicacion::ReanudaGrabacion(const char* copia, const char* estado, CabeceraRolling& cabecera)
{
    if (raton.ReanudaGrabacion(copia, estado) != 0) return 1;
    CopiaCabecera(raton.GetCabeceraGrabacion(), cabecera);
    return 0;
}

// ---------------------------------------------------------------------------------------------

int32_t ServiciosEntradaAplicacion::GetTimerRollingDemo()
{
    ParametrosAplicacion* parametros = app.GetServicios().parametros;
    return parametros != nullptr ? parametros->GetEntero("TIMERLANZARROLLINGDEMO", INT32_MAX) : INT32_MAX;
}

// The end of a playback returns to the menus with the cursor shown; what the run asked to be done
// at its end waits for the last playback.
void ServiciosEntradaAplicacion::FinReproduccion(bool ultima)
{
    app.SetCursorVisible(true);
    app.CierraPartida();
    if (ultima && alTerminar) alTerminar();
}

// The running mission does not tell its turn counter to the application yet: without it the
// timed entries of a rolling list do not fire.
bool ServiciosEntradaAplicacion::GetVueltaMision(uint32_t& vuelta)
{
    vuelta = 0;
    return false;
}

// Played once through the music path at the options' music volume; one that cannot start is
// ignored.
void ServiciosEntradaAplicacion::ReproduceSonido(const char* nombre)
{
    ReproduceSonidoMusica(nombre, g_Configuracion != nullptr ? g_Configuracion->volMusicaJuego : 1.0f);
}

bool ServiciosEntradaAplicacion::IsInfoVueltaEnRolling()
{
    OpcionesAplicacion* opciones = app.GetServicios().opciones;
    return opciones != nullptr && opciones->IsInfoVueltaEnRolling();
}

// ---------------------------------------------------------------------------------------------

int32_t MapeadorInputAplicacion::Carga() { return mapeador.Inicializa(); }
void MapeadorInputAplicacion::Libera() { mapeador.Termina(); }
void MapeadorInputAplicacion::IniciaFotograma() { mapeador.IniciaFotograma(); }

// ---------------------------------------------------------------------------------------------

EnlaceEntrada::EnlaceEntrada(GestorAplicacion& app, GestorRaton& gestorRaton, MapeadorInput& mapeadorInput)
    : raton(gestorRaton), mapeado(mapeadorInput), servicios(app), mapeador(mapeadorInput)
{}

EnlaceEntrada::~EnlaceEntrada()
{
    ServiciosGlobales::Retira<ServiciosEntrada>(&servicios);
    ServiciosGlobales::Retira<MapeadorInput>(&mapeador);
    ServiciosGlobales::Retira<SuperposicionRolling>(&superposicion);
}

void EnlaceEntrada::Conecta(ServiciosAplicacion& destino)
{
    destino.raton = &raton;
    destino.mapeado = &mapeado;
    ServiciosGlobales::Publica<ServiciosEntrada>(&servicios);
    ServiciosGlobales::Publica<MapeadorInput>(&mapeador);
    ServiciosGlobales::Publica<SuperposicionRolling>(&superposicion);
}
