// The application object's screens: the registry of the nineteen screens, made at start-up by the
// screen factory, and the changes of the current screen, plain or carrying data for the new one.
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Pantallas/FabricaPantallas.h"
#include "Main/Pantallas/PantallaBriefing.h"
#include "Main/Pantallas/PantallaFinMision.h"

void GestorAplicacion::SetFabricaPantallas(FabricaPantallas nueva) { fabrica = std::move(nueva); }

std::unique_ptr<Pantalla> GestorAplicacion::CreaPantalla(int32_t tipo)
{
    return fabrica ? fabrica(tipo, *this) : CreaPantallaJuego(tipo, *this);
}

Pantalla* GestorAplicacion::GetPantalla(int32_t tipo) const
{
    if (tipo < 1 || tipo > NUM_TIPOS_PANTALLA) return nullptr;
    return pantallas[tipo].get();
}

Pantalla* GestorAplicacion::GetPantallaActual() const { return GetPantalla(tipoActual); }

bool GestorAplicacion::IsPantallaFichero() const
{
    return tipoActual == PANTALLA_BRIEFING || tipoActual == PANTALLA_BRIEFING_RED;
}

// There is no test that the kind differs: changing to the current kind leaves and enters it again.
// `Entra` already sees the previous kind, which is how the overlay screens find their way back.
void GestorAplicacion::CambiaPantalla(int32_t tipo)
{
    if (servicios.ventana) servicios.ventana->ReiniciaRaton();
    if (Pantalla* anterior = GetPantallaActual()) anterior->Sale();
    tipoAnterior = tipoActual;
    tipoActual = tipo;
    if (Pantalla* nueva = GetPantallaActual()) nueva->Entra();
}

void GestorAplicacion::SeleccionaEnPantalla(const char* nombre)
{
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->RecibeMensaje(nombre);
}

void GestorAplicacion::ConsultaPantalla(int32_t codigo)
{
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->RecibeEvento(codigo);
}

void GestorAplicacion::CambiaPantallaFinMision(int32_t resultado, const char* texto)
{
    CambiaPantalla(PANTALLA_FIN_MISION);
    if (auto* fin = dynamic_cast<PantallaFinMision*>(GetPantalla(PANTALLA_FIN_MISION))) fin->Muestra(resultado, texto);
}

void GestorAplicacion::CambiaPantallaFinMisionPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9])
{
    if (RatonAplicacion* raton = servicios.raton) {
        if (raton->GetModo() == RatonAplicacion::REPRODUCCION)
            raton->TerminaReproduccion();
        else if (raton->GetModo() == RatonAplicacion::GRABACION)
            raton->TerminaGrabacion();
    }
    CambiaPantalla(PANTALLA_FIN_MISION);
    if (auto* fin = dynamic_cast<PantallaFinMision*>(GetPantalla(PANTALLA_FIN_MISION)))
        fin->MuestraConPuntuacion(resultado, texto, valores);
}

void GestorAplicacion::CambiaPantallaFichero(const char* fichero, int32_t tipoSiguiente, bool briefing)
{
    EntraEnPantallaFichero(IsPartidaRed(), fichero, tipoSiguiente, briefing);
}

void GestorAplicacion::EntraEnPantallaFichero(bool red, const char* fichero, int32_t tipoSiguiente, bool briefing)
{
    const int32_t tipo = red ? PANTALLA_BRIEFING_RED : PANTALLA_BRIEFING;
    if (auto* pantalla = dynamic_cast<PantallaBriefing*>(GetPantalla(tipo))) {
        pantalla->Carga(fichero);
        pantalla->SetTipoSiguiente(tipoSiguiente);
        pantalla->SetSoloBriefing(tipo == PANTALLA_BRIEFING && briefing);
    }
    CambiaPantalla(tipo);
}

// A tutorial whose order script does not load is not entered: it would have nothing to play.
bool GestorAplicacion::CambiaPantallaTutorial(const char* fichero)
{
    auto* tutorial = dynamic_cast<PantallaTutorial*>(GetPantalla(PANTALLA_TUTORIAL));
    if (!tutorial || tutorial->Carga(fichero) != 0) return false;
    CambiaPantalla(PANTALLA_TUTORIAL);
    return true;
}

bool GestorAplicacion::CambiaPantallaInterludio(const char* fichero, int32_t par0, int32_t par1)
{
    auto* interludio = dynamic_cast<PantallaInterludio*>(GetPantalla(PANTALLA_INTERLUDIO));
    if (!interludio || interludio->Carga(fichero, par0, par1) != 0) return false;
    CambiaPantalla(PANTALLA_INTERLUDIO);
    return true;
}
