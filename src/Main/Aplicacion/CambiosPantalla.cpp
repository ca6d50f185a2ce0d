#include "Main/Aplicacion/CambiosPantalla.h"

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Pantallas/PantallaBriefing.h"
#include "Main/Pantallas/PantallaFinMision.h"

void CambiaPantallaFinMision(GestorAplicacion& app, int32_t resultado, const char* texto)
{
    app.CambiaPantalla(PANTALLA_FIN_MISION);
    if (auto* fin = dynamic_cast<PantallaFinMision*>(app.GetPantalla(PANTALLA_FIN_MISION)))
        fin->Muestra(resultado, texto);
}

void CambiaPantallaFinMisionPuntuacion(GestorAplicacion& app, int32_t resultado, const char* texto,
                                       const int32_t valores[9])
{
    if (RatonAplicacion* raton = app.GetServicios().raton; raton && raton->GetModo() == RatonAplicacion::GRABACION)
        raton->TerminaGrabacion();
    app.CambiaPantalla(PANTALLA_FIN_MISION);
    if (auto* fin = dynamic_cast<PantallaFinMision*>(app.GetPantalla(PANTALLA_FIN_MISION)))
        fin->MuestraConPuntuacion(resultado, texto, valores);
}

void CambiaPantallaFichero(GestorAplicacion& app, bool red, const char* fichero, int32_t tipoSiguiente, bool briefing)
{
    const int32_t tipo = red ? PANTALLA_BRIEFING_RED : PANTALLA_BRIEFING;
    if (auto* pantalla = dynamic_cast<PantallaBriefing*>(app.GetPantalla(tipo))) {
        pantalla->Carga(fichero);
        pantalla->SetTipoSiguiente(tipoSiguiente);
        pantalla->SetSoloBriefing(tipo == PANTALLA_BRIEFING && briefing);
    }
    app.CambiaPantalla(tipo);
}

// A tutorial whose order script does not load is not entered: it would have nothing to play.
bool CambiaPantallaTutorial(GestorAplicacion& app, const char* fichero)
{
    auto* tutorial = dynamic_cast<PantallaTutorial*>(app.GetPantalla(PANTALLA_TUTORIAL));
    if (!tutorial || tutorial->Carga(fichero) != 0) return false;
    app.CambiaPantalla(PANTALLA_TUTORIAL);
    return true;
}

bool CambiaPantallaInterludio(GestorAplicacion& app, const char* fichero, int32_t par0, int32_t par1)
{
    auto* interludio = dynamic_cast<PantallaInterludio*>(app.GetPantalla(PANTALLA_INTERLUDIO));
    if (!interludio || interludio->Carga(fichero, par0, par1) != 0) return false;
    app.CambiaPantalla(PANTALLA_INTERLUDIO);
    return true;
}
