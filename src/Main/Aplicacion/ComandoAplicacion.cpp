#include "Main/Aplicacion/ComandoAplicacion.h"

#include "Main/Aplicacion/CambiosPantalla.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "data/SesionJugador.h"

void ComandoCambioPantalla::Ejecuta() { app.CambiaPantalla(tipo); }

void ComandoIniciaMision::Ejecuta() { app.IniciaMisionNormal(carpeta.Get(), fichero.Get(), false, soloBriefing != 0); }

void ComandoIniciaMisionRed::Ejecuta() { app.IniciaMision(carpeta.Get(), fichero.Get(), true, false, false); }

void ComandoGrabaRolling::Ejecuta()
{
    app.GrabaRolling(carpeta.Get(), fichero.Get(), ruta.Get(), modoTerminal, traza != 0);
}

void ComandoReproduceRolling::Ejecuta()
{
    app.ReproduceRolling(fichero.Get(), capturas.Get(), modoTerminal, cursorVisible != 0, traza != 0,
                         lecturaDirecta != 0, reproduccion);
}

void ComandoReproduceEnMision::Ejecuta()
{
    if (inicio)
        app.ReproduceRollingEnMision(*inicio, fichero.Get(), capturas.Get(), modoTerminal, cursorVisible != 0,
                                     traza != 0);
}

void ComandoPantallaBriefing::Ejecuta()
{
    CambiaPantallaFichero(app, app.IsPartidaRed(), fichero.Get(), tipoSiguiente, false);
}

void ComandoFinMision::Ejecuta() { CambiaPantallaFinMision(app, resultado, texto.Get()); }

ComandoFinMisionPuntuacion::ComandoFinMisionPuntuacion(GestorAplicacion& app, int32_t resultado, const char* texto,
                                                       const int32_t puntuacion[9])
    : ComandoDeAplicacion(app), resultado(resultado), texto(texto)
{
    if (puntuacion)
        for (int i = 0; i < 9; ++i) valores[i] = puntuacion[i];
}

void ComandoFinMisionPuntuacion::Ejecuta() { CambiaPantallaFinMisionPuntuacion(app, resultado, texto.Get(), valores); }

// A load or save while input is recorded becomes the rolling quick request, so that the
// recording can reproduce it; during playback the recording itself carries the load or save, and
// without an input-event manager nothing happens.
void ComandoCargaPartida::Ejecuta()
{
    if (app.GetServicios().raton == nullptr) return;
    switch (app.GetModoRaton()) {
    case RatonAplicacion::VIVO: app.CargaPartidaFichero(fichero.Get()); break;
    case RatonAplicacion::GRABACION: app.PideCargaRapidaRolling(); break;
    default: break;
    }
}

void ComandoCargaPartidaRed::Ejecuta()
{
    if (RedAplicacion* red = app.GetServicios().red) red->CargaPartidaRed();
}

void ComandoGrabaPartida::Ejecuta()
{
    if (app.GetServicios().raton == nullptr) return;
    switch (app.GetModoRaton()) {
    case RatonAplicacion::VIVO: {
        // The session describes a slot only once its game is saved.
        const bool grabada = app.GrabaPartidaFichero(fichero.Get());
        if (g_SesionJugador) g_SesionJugador->PartidaGrabada(fichero.Get(), grabada);
        break;
    }
    case RatonAplicacion::GRABACION: app.PideGrabacionRapidaRolling(); break;
    default: break;
    }
}

void ComandoGrabaPartidaRed::Ejecuta()
{
    if (RedAplicacion* red = app.GetServicios().red) red->PideGrabar();
}

void ComandoPausa::Ejecuta() { app.CambiaPantalla(PANTALLA_PAUSA); }

void ComandoInterludio::Ejecuta() { CambiaPantallaInterludio(app, fichero.Get(), par0, par1); }

void ComandoPruebaRendimiento::Ejecuta() { app.IniciaPruebaRendimiento(); }
