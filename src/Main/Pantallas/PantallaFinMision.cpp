#include "Main/Pantallas/PantallaFinMision.h"

#include <cstdio>
#include <new>

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/LibreriaIntendencia.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "frontend/Menus/V_MenuColeccionario.h"
#include "platform/Plataforma.h"

namespace {

constexpr uint32_t MODO_SOLIDO = 1;
constexpr int32_t OPACIDAD_TOTAL = 32;

}  // namespace

// In a network game the failure window keeps the session's turns going through the application's
// network face.
PantallaFinMision::PantallaFinMision(GestorAplicacion& app) : PantallaVentanas(app, PANTALLA_FIN_MISION, true, CONTEXTO)
{
    finVueltaRed = [&app] {
        if (RedAplicacion* red = app.GetServicios().red) red->FinVuelta();
    };
}

PantallaFinMision::~PantallaFinMision() { Libera(); }

// A window or the manager that cannot be made stops the start-up with a message.
int32_t PantallaFinMision::CreaPartes()
{
    actual = nullptr;
    resultado = 0;
    texto.reset();
    imagenFondo = nullptr;
    modoFondo = SIN_FONDO;
    libreriaFondo.reset();
    int32_t error = gestor.Crea();
    ventanaMensaje.reset(new (std::nothrow) V_VentanaMensajeFin);
    ventanaFracaso.reset(new (std::nothrow) V_VentanaFracaso);
    ventanaCompleta.reset(new (std::nothrow) V_VentanaMisionCompleta);
    ventanaPuntuacion.reset(new (std::nothrow) V_VentanaPuntuacion);
    ventanaColeccion.reset(new (std::nothrow) V_MenuColeccionario);
    V_MenuPantallaLista* ventanas[] = {ventanaMensaje.get(), ventanaFracaso.get(), ventanaCompleta.get(),
                                       ventanaPuntuacion.get(), ventanaColeccion.get()};
    for (V_MenuPantallaLista* v : ventanas) error = error != 0 || !v || v->Enlaza(this) != 0 ? 1 : 0;
    if (error != 0)
        plataforma::SalidaDepuracion("End-of-mission screen: its windows or its window manager could not be made\n");
    return error;
}

void PantallaFinMision::CierraVentanaActual()
{
    if (actual) actual->Retira();
    actual = nullptr;
    gestor.SetVentanaRaiz(nullptr);
}

void PantallaFinMision::Libera()
{
    if (inicializada) {
        modoFondo = SIN_FONDO;
        imagenFondo = nullptr;
        CierraVentanaActual();
        ventanaMensaje.reset();
        ventanaCompleta.reset();
        ventanaFracaso.reset();
        ventanaPuntuacion.reset();
        ventanaColeccion.reset();
        gestor.Libera();
        texto.reset();
        libreriaFondo.reset();
    }
    PantallaComun::Libera();
    inicializada = 0;
}

// ---- Per frame ----------------------------------------------------------------------------------

void PantallaFinMision::Actualiza()
{
    gestor.Actualiza();
    if (IsDuenosPersonajes() && actual && actual->MantieneTurnoRed() && finVueltaRed) finVueltaRed();
}

// Black borders around the 640 x 480 design area on a larger display, the background picture in
// it (grey without one), the window tree on top.
void PantallaFinMision::Pinta(GELienzo& lienzo)
{
    int32_t ancho = 0, alto = 0;
    GetModoVideo(ancho, alto);
    const GERect todo{0, 0, ancho, alto};
    OrigenDiseno o;
    if (ancho != ANCHO_DISENO || alto != ALTO_DISENO) {
        lienzo.RellenaRect(todo, lienzo.GetColor(0, 0, 0), MODO_SOLIDO);
        o = CalculaOrigenDiseno(ancho, alto);
    }
    if (modoFondo == CON_FONDO && imagenFondo)
        lienzo.PintaImagen(o.x, o.y, imagenFondo, 0, nullptr, MODO_SOLIDO, OPACIDAD_TOTAL);
    else
        lienzo.RellenaRect(todo, lienzo.GetColor(64, 64, 64), MODO_SOLIDO);
    gestor.Pinta(lienzo);
}

// The result and the text stay for the next visit's windows.
void PantallaFinMision::Sale()
{
    libreriaFondo.reset();
    modoFondo = SIN_FONDO;
    imagenFondo = nullptr;
    CierraVentanaActual();
}

// ---- Showing ------------------------------------------------------------------------------------

void PantallaFinMision::MuestraVentana(V_MenuPantallaLista* ventana)
{
    modoFondo = SIN_FONDO;
    imagenFondo = nullptr;
    if (actual) actual->Retira();
    actual = ventana;
    if (!ventana) {
        gestor.SetVentanaRaiz(nullptr);
        return;
    }
    ventana->CentraVentanaEnPantalla();
    // Opening may already have moved on to another window (a page without content passes on).
    if (actual == ventana) gestor.SetVentanaRaiz(ventana);
}

void PantallaFinMision::Muestra(int32_t nuevo, const char* nuevoTexto)
{
    resultado = nuevo;
    texto.reset();
    if (nuevoTexto) texto = nuevoTexto;
    switch (resultado) {
    case 1: MuestraVentana(ventanaMensaje.get()); break;
    case 2: MuestraVentana(ventanaFracaso.get()); break;
    case 3: MuestraVentana(ventanaCompleta.get()); break;
    default: MuestraVentana(nullptr); break;
    }
    RedAplicacion* red = app.GetServicios().red;
    if (resultado == 2 && IsPartidaRed() && red) red->MisionFracasada();
}

void PantallaFinMision::MuestraConPuntuacion(int32_t nuevo, const char* nuevoTexto, const int32_t valores[9])
{
    Muestra(nuevo, nuevoTexto);
    if (g_SesionJugador) g_SesionJugador->GrabaEstadisticas(valores);
}

void PantallaFinMision::MuestraColeccion() { MuestraVentana(ventanaColeccion.get()); }

int32_t PantallaFinMision::MuestraPuntuacion(int32_t codigo, EstadisticasMision* estadisticas)
{
    if (codigo != SIGUIENTE_PUNTUACION) return codigo;
    if (!estadisticas) return 0;
    ventanaPuntuacion->Rellena(estadisticas);
    MuestraVentana(ventanaPuntuacion.get());
    return codigo;
}

void PantallaFinMision::SetFondoInterfaz(const char* nombre)
{
    modoFondo = CON_FONDO;
    LibreriaIntendencia* libreria = app.GetCampana().GetLibreriaIntendencia();
    imagenFondo = libreria ? libreria->BuscaImagen(nombre) : nullptr;
}

void PantallaFinMision::CargaFondo(const char* fichero, const char* nombre)
{
    modoFondo = CON_FONDO;
    libreriaFondo.reset();
    imagenFondo = nullptr;
    libreriaFondo = std::make_unique<GELibreriaGrafica>();
    if (libreriaFondo->Carga(fichero) != 0) return;
    libreriaFondo->CalculaPaletas(g_FormatoRGB565);
    imagenFondo = libreriaFondo->BuscaImagen(nombre);
}

// ---- What the windows ask -----------------------------------------------------------------------

void PantallaFinMision::GetModoVideo(int32_t& ancho, int32_t& alto) const
{
    ancho = ANCHO_DISENO;
    alto = ALTO_DISENO;
    if (VentanaAplicacion* ventana = app.GetServicios().ventana) ventana->GetModoVideo(ancho, alto);
}

void PantallaFinMision::ReiniciaRaton()
{
    if (VentanaAplicacion* ventana = app.GetServicios().ventana) ventana->ReiniciaRaton();
}

GEFuente* PantallaFinMision::GetFuente(int32_t cual) const
{
    switch (cual) {
    case FUENTE_12_COLOR: return Fuente12Color;
    case FUENTE_19_COLOR: return Fuente19Color;
    default: return Fuente14;
    }
}

EstadisticasMision* PantallaFinMision::GetEstadisticasMision() const
{
    Intendencia* intendencia = GetIntendenciaEnCurso();
    return intendencia && intendencia->IsCargada() ? intendencia->GetEstadisticas() : nullptr;
}

bool PantallaFinMision::IsPartidaRed() const { return app.IsPartidaRed(); }

// A network game's retry is the session's restart request, carried out on every peer at once.
void PantallaFinMision::PideReiniciarMision()
{
    RedAplicacion* red = app.GetServicios().red;
    if (IsPartidaRed() && red) {
        red->PideRestart();
        return;
    }
    if (!g_SesionJugador || !g_SesionJugador->GetFicheroMision()) return;
    const char* carpeta = g_SesionJugador->GetCarpetaMision();
    app.PideIniciarMision(carpeta ? carpeta : "", g_SesionJugador->GetFicheroMision(), false);
}

void PantallaFinMision::PideCambioPantallaJuego() { app.PideCambioPantallaJuego(); }

// The front end opens at the missions window, where the player left for the mission.
void PantallaFinMision::PideMenuPrincipal()
{
    if (Pantalla* menu = app.GetPantalla(PANTALLA_MENU_PRINCIPAL)) menu->AbreMisiones();
    app.PideCambioPantallaTres();
}

bool PantallaFinMision::IniciaSiguienteMision()
{
    if (!g_SesionJugador || !g_SesionJugador->HayMisionSiguiente()) return false;
    if (!g_SistemaFicheros || !g_SistemaFicheros->IsSegundoPackPresente()) return false;
    return g_SesionJugador->IniciaMisionSiguiente();
}
