#include "Main/Aplicacion/ComandoAplicacion.h"

#include "Main/Aplicacion/GestorAplicacion.h"

void ComandoCambioPantalla::Ejecuta() { app_.CambiaPantalla(tipo_); }

void ComandoIniciaMision::Ejecuta()
{
    app_.IniciaMisionNormal(carpeta_.Get(), fichero_.Get(), false, soloBriefing_ != 0);
}

void ComandoIniciaMisionRed::Ejecuta() { app_.IniciaMision(carpeta_.Get(), fichero_.Get(), true, false, false); }

void ComandoGrabaRolling::Ejecuta()
{
    app_.GrabaRolling(carpeta_.Get(), fichero_.Get(), ruta_.Get(), modoTerminal_, traza_ != 0);
}

void ComandoReproduceRolling::Ejecuta()
{
    app_.ReproduceRolling(fichero_.Get(), capturas_.Get(), modoTerminal_, cursorVisible_ != 0, traza_ != 0,
                          lecturaDirecta_ != 0, reproduccion_);
}

void ComandoPantallaBriefing::Ejecuta() { app_.CambiaPantallaFichero(fichero_.Get(), tipoSiguiente_, false); }

void ComandoFinMision::Ejecuta() { app_.CambiaPantallaFinMision(resultado_, texto_.Get()); }

ComandoFinMisionPuntuacion::ComandoFinMisionPuntuacion(GestorAplicacion& app, int32_t resultado, const char* texto,
                                                       const int32_t valores[9])
    : ComandoDeAplicacion(app), resultado_(resultado), texto_(texto)
{
    if (valores)
        for (int i = 0; i < 9; ++i) valores_[i] = valores[i];
}

void ComandoFinMisionPuntuacion::Ejecuta()
{
    app_.CambiaPantallaFinMisionPuntuacion(resultado_, texto_.Get(), valores_);
}

// A load or save while input is recorded becomes the rolling quick request, so that the
// recording can reproduce it; during playback the recording itself carries the load or save.
void ComandoCargaPartida::Ejecuta()
{
    switch (app_.GetModoRaton()) {
    case RatonAplicacion::VIVO: app_.CargaPartidaFichero(fichero_.Get()); break;
    case RatonAplicacion::GRABACION: app_.PideCargaRapidaRolling(); break;
    default: break;
    }
}

void ComandoCargaPartidaRed::Ejecuta()
{
    if (RedAplicacion* red = app_.GetServicios().red) red->CargaPartidaRed();
}

void ComandoGrabaPartida::Ejecuta()
{
    switch (app_.GetModoRaton()) {
    case RatonAplicacion::VIVO: app_.GrabaPartidaFichero(fichero_.Get()); break;
    case RatonAplicacion::GRABACION: app_.PideGrabacionRapidaRolling(); break;
    default: break;
    }
}

void ComandoGrabaPartidaRed::Ejecuta()
{
    if (RedAplicacion* red = app_.GetServicios().red) red->PideGrabar();
}

void ComandoPausa::Ejecuta() { app_.CambiaPantalla(PANTALLA_PAUSA); }

void ComandoInterludio::Ejecuta() { app_.CambiaPantallaInterludio(fichero_.Get(), par0_, par1_); }

void ComandoPruebaRendimiento::Ejecuta() { app_.IniciaPruebaRendimiento(); }
