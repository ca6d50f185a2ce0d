#include "Juego/Registros/RegistroMotor.h"
#include "Juego/Registros/Registros.h"

// The scripted actions, in table order, and the start-up pass over every registry. The scripted
// actions come with mission scripting; until then those rows are only names. The registries whose
// rows are built classes keep their tables beside those classes (RegistrosMapa.cpp,
// RegistrosAnimadores.cpp, RegistrosBichos.cpp, RegistrosScript.cpp, Motores/RegistroMotores.cpp,
// Percepcion/RegistroVistas.cpp, Percepcion/OidoOlfatoJuego.cpp).
namespace {

EntradaRegistro<AccionScript> s_accionesScript[] = {
    EntradaPendiente<AccionScript>("ASGoTo"),
    EntradaPendiente<AccionScript>("ASUsarEscala"),
    EntradaPendiente<AccionScript>("ASUsarTransfer"),
    EntradaPendiente<AccionScript>("ASCambiarPostura"),
    EntradaPendiente<AccionScript>("ASGuia"),
    EntradaPendiente<AccionScript>("ASUsarRadio"),
    EntradaPendiente<AccionScript>("ASAbrirPuertaInterior"),
    EntradaPendiente<AccionScript>("ASEntrarEnVehiculo"),
    EntradaPendiente<AccionScript>("ASActuarSobre"),
};

}  // namespace

RegistroClases<AccionScript>& RegistroAS::Registro()
{
    static RegistroClases<AccionScript> registro(s_accionesScript);
    return registro;
}

void InicializaRegistrosClases()
{
    // In this order: the animator actions and the animators after the user actions, the motors
    // after the model controllers. The motors' rows are named only until the motors are built.
    RegistroAU::LlenaCacheVtables();
    RegistroAnimador::LlenaCacheVtables();
    RegistroAccion::LlenaCacheVtables();
    RegistroAS::LlenaCacheVtables();
    RegistroTiposPared::LlenaCacheVtables();
    RegistroCompor::LlenaCacheVtables();
    RegistroEnte::LlenaCacheVtables();
    RegistroControladoresModelo::LlenaCacheVtables();
    RegistroMotor::LlenaCacheVtables();
    RegistroOido::LlenaCacheVtables();
    RegistroOlfato::LlenaCacheVtables();
    RegistroVista::LlenaCacheVtables();
    RegistroVolumenesColision::LlenaCacheVtables();
    RegistroFormasVolumen::LlenaCacheVtables();
    RegistroCond::LlenaCacheVtables();
    RegistroOper::LlenaCacheVtables();
}
