#include "Main/Aplicacion/MisionPrograma.h"

#include <algorithm>

#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/DispositivoInput.h"
#include "Main/Input/MapeadorInput.h"
#include "data/SesionJugador.h"

// ---- The application's answers ------------------------------------------------------------------

void AplicacionMisionPrograma::PideFin(int32_t resultado, const char* texto) { app.PideComandoTexto(resultado, texto); }

void AplicacionMisionPrograma::PideFinPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9])
{
    app.PideComandoGeneral(resultado, texto, valores);
}

bool AplicacionMisionPrograma::IsPantallaFichero() { return app.IsPantallaFichero(); }

// After the briefing the game goes back to its mission screen.
void AplicacionMisionPrograma::PidePantallaConFichero(const char* fichero, int32_t modo)
{
    app.PidePantallaConFichero(fichero, modo == 2 ? PANTALLA_MISION_RED : PANTALLA_MISION);
}

bool AplicacionMisionPrograma::IsPartidaRed() { return app.IsPartidaRed(); }

bool AplicacionMisionPrograma::IsListoRed() { return app.IsListoRed(); }

GEFuente* AplicacionMisionPrograma::GetFuenteInterfaz(int32_t cual)
{
    switch (cual) {
    case 0: return Fuente8;
    case 1: return Fuente6;
    case 2: return Fuente19Color;
    default: return nullptr;
    }
}
void AplicacionMisionPrograma::ConsultaPantalla(uint32_t codigo) { app.ConsultaPantalla(int32_t(codigo)); }
void AplicacionMisionPrograma::SeleccionaEnPantalla(const char* texto) { app.SeleccionaEnPantalla(texto); }

void AplicacionMisionPrograma::PideInterludio(const char* fichero, int32_t x, int32_t y)
{
    app.PideComandoTextoPuntero(fichero, x, y);
}
bool AplicacionMisionPrograma::DescuentaPausa() { return app.DescuentaPausa(); }
int32_t AplicacionMisionPrograma::GetTipoPantallaActual() { return app.GetTipoActual(); }
bool AplicacionMisionPrograma::IsInterfazConsolas() { return app.IsInterfazConsolas(); }
void AplicacionMisionPrograma::SetCursorVisible(bool visible) { app.SetCursorVisible(visible); }
bool AplicacionMisionPrograma::GetEstadoPad(uint8_t* botones, int32_t n, int32_t& x, int32_t& y)
{
    x = y = 0;
    EstadoJoystick estado;
    if (app.GetEstadoJoystick(&estado) == nullptr) return false;
    for (int32_t i = 0; i < n && i < EstadoJoystick::NUM_TECLAS; ++i) botones[i] = estado.teclas[i];
    x = estado.analogicoX;
    y = estado.analogicoY;
    return true;
}
const GEImagen* AplicacionMisionPrograma::GetImagenCursor(int32_t cursor)
{
    CursoresAplicacion* cursores = app.GetServicios().cursores;
    return cursores != nullptr ? cursores->GetImagen(cursor) : nullptr;
}

bool AplicacionMisionPrograma::IsRatonEnVivo()
{
    return app.GetServicios().raton && app.GetModoRaton() != RatonAplicacion::REPRODUCCION;
}

bool AplicacionMisionPrograma::IsGrabandoOReproduciendo()
{
    return app.GetServicios().raton && app.GetModoRaton() != RatonAplicacion::VIVO;
}

void AplicacionMisionPrograma::EscribeTraza(const char* linea)
{
    if (RatonAplicacion* raton = app.GetServicios().raton) raton->EscribeTraza(linea);
}

void AplicacionMisionPrograma::GetResolucion(int32_t& ancho, int32_t& alto)
{
    ancho = 640;
    alto = 480;
    if (OpcionesAplicacion* opciones = app.GetServicios().opciones) opciones->GetModoPantalla(ancho, alto);
}

bool AplicacionMisionPrograma::GetInterruptor(int32_t numero) { return app.GetInterruptores().Get(numero); }
void AplicacionMisionPrograma::SetInterruptor(int32_t numero, bool activo)
{
    app.GetInterruptores().Set(numero, activo);
}
uint8_t AplicacionMisionPrograma::GetInvulnerabilidadSecuencia()
{
    return app.GetInterruptores().invulnerabilidadSecuencia;
}
void AplicacionMisionPrograma::SetInvulnerabilidadSecuencia(uint8_t valor)
{
    app.GetInterruptores().invulnerabilidadSecuencia = valor;
}
// The developer tools, with their hidden mode, are not part of the program yet.
bool AplicacionMisionPrograma::IsModoDesarrolloOculto() { return false; }

std::vector<int32_t> AplicacionMisionPrograma::GetComandosEvento(int32_t indice)
{
    const MapeadorInput::ListaComandos* lista = g_MapeadorInput ? g_MapeadorInput->GetListaComandos(indice) : nullptr;
    if (!lista) return {};
    const int32_t n = std::clamp((*lista)[0], 0, MapeadorInput::MAX_COMANDOS_LISTA);
    return std::vector<int32_t>(lista->begin() + 1, lista->begin() + 1 + n);
}

int32_t AplicacionMisionPrograma::BuscaComando(const char* nombre) { return BuscaIndiceNombre(nombre); }

bool AplicacionMisionPrograma::IsComandoActivo(int32_t comando)
{
    return g_MapeadorInput != nullptr && comando >= 0 && comando < NUM_COMANDOS_JUEGO &&
           g_MapeadorInput->IsComandoActivo(comando);
}

bool AplicacionMisionPrograma::IsTeclaPulsada(int32_t tecla)
{
    return g_MapeadorInput != nullptr && g_MapeadorInput->IsTeclaPulsada(tecla);
}

void AplicacionMisionPrograma::GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas)
{
    if (texto != nullptr && longitud > 0) texto[0] = '\0';
    if (g_MapeadorInput != nullptr && comando >= 0 && comando < NUM_COMANDOS_JUEGO)
        g_MapeadorInput->GetTextoComando(comando, texto, longitud, comillas);
}

bool AplicacionMisionPrograma::IsReproduciendo()
{
    return app.GetServicios().raton && app.GetModoRaton() == RatonAplicacion::REPRODUCCION;
}

// The in-game menu (screen 4, or 5 in a network game), the pause (screen 13, or the network
// game's pause request) and the help's window screen (15, or 16): each request replaces any one
// pending.
void AplicacionMisionPrograma::PideMenuJuego() { app.PideCambioPantallaCinco(); }
void AplicacionMisionPrograma::PidePausa() { app.PidePantallaPausa(); }
void AplicacionMisionPrograma::PideAyuda() { app.PideCambioPantallaMenu(); }
void AplicacionMisionPrograma::PideCambioPantalla(int32_t tipo) { app.PideCambioPantalla(tipo); }
void AplicacionMisionPrograma::AlternaPantallaCompleta() { app.AlternaPantallaCompleta(); }

void AplicacionMisionPrograma::CambiaTamanoVentana(int32_t ancho, int32_t alto)
{
    if (VentanaAplicacion* ventana = app.GetServicios().ventana) ventana->CambiaTamanoVentana(ancho, alto);
}

// ---- The mission held by the application --------------------------------------------------------

MisionPrograma::MisionPrograma(AplicacionMision* aplicacion) : mision(std::make_unique<Mision>())
{
    mision->SetAplicacion(aplicacion);
    InstalacionJuego::PublicaMision(mision.get());
}

MisionPrograma::~MisionPrograma()
{
    mision->Descarga();
    InstalacionJuego::RetiraMision(mision.get());
}

float MisionPrograma::GetTicksPorSegundo() { return float(mision->GetTicksPorSegundo()); }

bool MisionPrograma::IsVisorNormal() { return mision->GetVisores() && mision->GetVisores()->GetVisor(0); }

const char* MisionPrograma::GetFicheroBriefing()
{
    return mision->GetBriefing() ? mision->GetBriefing()->GetPreview() : nullptr;
}

const char* MisionPrograma::GetTextoBriefing() { return mision->GetTextoBriefing(); }
const char* MisionPrograma::GetFicheroTutorial() { return mision->GetTutorial(); }

std::vector<Notificacion> MisionPrograma::GetNotificaciones(int32_t lista)
{
    if (lista != 0) return segundaLista;
    std::vector<Notificacion> notificaciones;
    for (const NotificacionMision& n : mision->GetNotificaciones()) notificaciones.push_back({n.tipo, 0});
    return notificaciones;
}

void MisionPrograma::AnadeNotificacion(int32_t lista, const Notificacion& notificacion)
{
    if (lista == 0)
        mision->AnadeNotificacion(notificacion.tipo, nullptr);
    else
        segundaLista.push_back(notificacion);
}

bool MisionPrograma::GrabaPartida(const char* fichero) { return mision->GrabaPartida(fichero) == 0; }
void MisionPrograma::SetTerminalVisible(bool visible) { mision->SetTerminalVisible(visible); }
bool MisionPrograma::IsTerminalVisible() { return mision->IsTerminalVisible(); }
void MisionPrograma::SetTerminalModo(uint8_t modo) { mision->SetTerminalModo(modo); }

// The frame of the active viewer: bit 0x2 of its drawing options.
void MisionPrograma::SetMarcoVisorActivo(bool visible)
{
    V_Visor* visor = mision->GetVisores() ? mision->GetVisores()->GetVisorActivo() : nullptr;
    if (visor && ((visor->GetOpcionesRender().opciones & 0x2) != 0) != visible) visor->ConmutaOpcionRender(0x2);
}

bool MisionPrograma::GetFlagVisores() { return mision->GetFlagVisores() != 0; }
void MisionPrograma::SetFlagVisores(bool visores) { mision->SetFlagVisores(visores ? 1 : 0); }
void MisionPrograma::CambiaModoVideo(int32_t ancho, int32_t alto) { mision->CambiaModoVideo(ancho, alto); }

// ---- The factory ----------------------------------------------------------------------------------

// The mission is made only when it loads: a failed load leaves no mission and no world behind.
std::unique_ptr<MisionAplicacion> FabricaMisionesPrograma::Carga(const char* carpeta, const char* fichero)
{
    auto mision = std::make_unique<MisionPrograma>(&aplicacionMision);
    if (mision->GetMision().Carga(carpeta, fichero) != 0) return nullptr;
    return mision;
}

std::unique_ptr<MisionAplicacion> FabricaMisionesPrograma::CargaPartida(const char* fichero)
{
    auto mision = std::make_unique<MisionPrograma>(&aplicacionMision);
    if (mision->GetMision().CargaPartida(fichero) != 0) return nullptr;
    return mision;
}

std::string FabricaMisionesPrograma::BuscaRolling(const char* carpeta, const char* fichero)
{
    const ListaMisiones* lista = app.GetCampana().GetListaMisiones();
    const char* rolling = lista ? lista->GetRolling(carpeta, fichero) : nullptr;
    return rolling ? rolling : "";
}

void FabricaMisionesPrograma::SetMisionSesion(const char* carpeta, const char* fichero)
{
    if (g_SesionJugador) g_SesionJugador->SetMision(carpeta, fichero);
}
