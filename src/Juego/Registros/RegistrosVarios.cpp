#include "Juego/Animadores/ControlModeloAnimales.h"
#include "Juego/Animadores/ControlModeloCascos.h"
#include "Juego/Animadores/ControlModeloOrugas.h"
#include "Juego/Animadores/ControlModeloRuedas.h"
#include "Juego/Animadores/ControlModeloSoldado.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Registros/RegistroMotor.h"
#include "Juego/Registros/Registros.h"

// The senses, the pose controllers of 3D models, the named entities and the scripted actions, in
// table order. The senses and patrols come with perception and the scripted actions with mission
// scripting; until then those rows are only names.
namespace {

EntradaRegistro<Vista> s_vistas[] = {EntradaPendiente<Vista>("VistaTriangular")};
EntradaRegistro<Olfato> s_olfatos[] = {EntradaPendiente<Olfato>("Olfato")};
EntradaRegistro<Oido> s_oidos[] = {EntradaPendiente<Oido>("Oido")};

EntradaRegistro<Motor> s_motores[] = {
    EntradaPendiente<Motor>("MotorPeaton"),      EntradaPendiente<Motor>("MotorOrugas"),
    EntradaPendiente<Motor>("MotorRuedas"),      EntradaPendiente<Motor>("MotorZodiac"),
    EntradaPendiente<Motor>("MotorObjeto"),      EntradaPendiente<Motor>("MotorRailes"),
    EntradaPendiente<Motor>("MotorPuntos"),      EntradaPendiente<Motor>("MotorMina"),
    EntradaPendiente<Motor>("MotorTiburon"),     EntradaPendiente<Motor>("MotorRebote"),
    EntradaPendiente<Motor>("MotorAnimal"),      EntradaPendiente<Motor>("MotorLanchaMotora"),
    EntradaPendiente<Motor>("MotorMaquinaTren"), EntradaPendiente<Motor>("MotorGlobo"),
};

EntradaRegistro<ControlModelo3d> s_controladores[] = {
    Entrada<ControlModeloSoldado, ControlModelo3d>("SOLDADO"),
    Entrada<ControlModeloWillis, ControlModelo3d>("WILLIS"),
    Entrada<ControlModeloL3000, ControlModelo3d>("L3000"),
    Entrada<ControlModeloCamionJapo, ControlModelo3d>("CAMION_JAPO"),
    Entrada<ControlModeloPanzer3, ControlModelo3d>("PANZER3"),
    Entrada<ControlModeloTiger, ControlModelo3d>("TIGER"),
    Entrada<ControlModeloTanke97, ControlModelo3d>("TANKE97"),
    Entrada<ControlModeloPatrullera, ControlModelo3d>("PATRULLERA"),
    Entrada<ControlModeloBarcaza, ControlModelo3d>("BARCAZA"),
    Entrada<ControlModeloT18, ControlModelo3d>("T18"),
    Entrada<ControlModeloTiburon, ControlModelo3d>("TIBURON"),
    Entrada<ControlModeloMorsa, ControlModelo3d>("MORSA"),
    Entrada<ControlModeloCocodrilo, ControlModelo3d>("COCODRILO"),
    Entrada<ControlModeloElefante, ControlModelo3d>("ELEFANTE"),
    Entrada<ControlModeloCaballo, ControlModelo3d>("CABALLO"),
    Entrada<ControlModeloSdk, ControlModelo3d>("SDK"),
    Entrada<ControlModeloFoco, ControlModelo3d>("FOCO"),
    Entrada<ControlModeloLanchaMotora, ControlModelo3d>("LANCHA_MOTORA"),
    Entrada<ControlModeloZodiak, ControlModelo3d>("ZODIAK"),
    Entrada<ControlModeloAnfibio, ControlModelo3d>("ANFIBIO"),
    Entrada<ControlModeloAscensor, ControlModelo3d>("ASCENSOR"),
    Entrada<ControlModeloAvionCaza, ControlModelo3d>("AVION_CAZA"),
};

EntradaRegistro<Ente> s_entes[] = {
    Entrada<Ente, Ente>("Ente"),
    EntradaPendiente<Ente>("EntePatrulla"),
};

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

RegistroClases<Vista>& RegistroVista::Registro()
{
    static RegistroClases<Vista> registro(s_vistas);
    return registro;
}

RegistroClases<Olfato>& RegistroOlfato::Registro()
{
    static RegistroClases<Olfato> registro(s_olfatos);
    return registro;
}

RegistroClases<Oido>& RegistroOido::Registro()
{
    static RegistroClases<Oido> registro(s_oidos);
    return registro;
}

RegistroClases<Motor>& RegistroMotor::Registro()
{
    static RegistroClases<Motor> registro(s_motores);
    return registro;
}

RegistroClases<ControlModelo3d>& RegistroControladoresModelo::Registro()
{
    static RegistroClases<ControlModelo3d> registro(s_controladores);
    return registro;
}

RegistroClases<Ente>& RegistroEnte::Registro()
{
    static RegistroClases<Ente> registro(s_entes);
    return registro;
}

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
