// The application object's screens: the registry of the nineteen screens, made at start-up by the
// screen factory, and the change of the current screen.
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Pantallas/FabricaPantallas.h"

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
    if (servicios->ventana) servicios->ventana->ReiniciaRaton();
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
