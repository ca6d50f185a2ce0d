#include "Main/Aplicacion/AplicacionSesionPrograma.h"

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"

void AplicacionSesionPrograma::PideIniciarMision(const char* carpeta, const char* fichero, bool soloBriefing)
{
    app.PideIniciarMision(carpeta, fichero, soloBriefing);
}

void AplicacionSesionPrograma::PideComandoDosTextos(const char* carpeta, const char* fichero)
{
    app.PideComandoDosTextos(carpeta, fichero);
}

void AplicacionSesionPrograma::PideComandoTresTextos(const char* carpeta, const char* fichero, const char* ruta,
                                                     int32_t modoTerminal, int32_t traza)
{
    app.PideComandoTresTextos(carpeta, fichero, ruta, modoTerminal, traza);
}

void AplicacionSesionPrograma::PideRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal,
                                           uint8_t cursorVisible, uint8_t traza, uint8_t lecturaDirecta,
                                           uint8_t reproduccion)
{
    app.PideRolling(fichero, carpetaCapturas, modoTerminal, cursorVisible, traza, lecturaDirecta, reproduccion);
}

void AplicacionSesionPrograma::PideCargarPartida(const char* fichero) { app.PideCargarPartida(fichero); }
void AplicacionSesionPrograma::PideGrabarPartida(const char* fichero) { app.PideGrabarPartida(fichero); }
void AplicacionSesionPrograma::PideCargaRed()
{
    if (RedAplicacion* red = app.GetServicios().red) red->CargaPartidaRed();
}

void AplicacionSesionPrograma::SetCursorVisible(bool visible) { app.SetCursorVisible(visible); }
