#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Registros/Registros.h"

#include "base/RegistroCaras.h"

namespace {

// One face of a later part: the one handed over, else its own answers; registered with its owner.
template <class Cara>
struct Instalada {
    Cara propia;
    Cara* puesta = nullptr;
    Cara& Get() { return puesta != nullptr ? *puesta : propia; }
};

Instalada<ServiciosMotorBicho> s_motor;
Instalada<ServiciosSentidosBicho> s_sentidos;
Instalada<ServiciosVehiculoBicho> s_vehiculo;
Instalada<ServiciosNavegacionBicho> s_navegacion;
Instalada<ServiciosPersonajeBicho> s_personaje;
Instalada<ServiciosMisionBicho> s_mision;
Instalada<ServiciosAplicacionBicho> s_aplicacion;
Instalada<ServiciosInterfazBicho> s_interfaz;
Instalada<ServiciosTrazasBicho> s_trazas;
FuncionDuenosPersonajes s_duenos = nullptr;

const AltaGrupoCara ALTAS[] = {
    {"ServiciosMotorBicho", "the motor of a bicho", "motors", [] { return s_motor.puesta != nullptr; }},
    {"ServiciosSentidosBicho", "the senses of a bicho", "perception", [] { return s_sentidos.puesta != nullptr; }},
    {"ServiciosVehiculoBicho", "the passenger part and cabin of a bicho", "vehicles",
     [] { return s_vehiculo.puesta != nullptr; }},
    {"ServiciosPersonajeBicho", "the suits and pages of a player behaviour", "player characters",
     [] { return s_personaje.puesta != nullptr; }},
    {"ServiciosMisionBicho", "the senses switch", "tools", [] { return s_mision.puesta != nullptr; }},
    {"ServiciosAplicacionBicho", "text screen, mouse state, menu screen and the mission screen's interruption",
     "the application", [] { return s_aplicacion.puesta != nullptr; }},
    {"ServiciosInterfazBicho", "the in-game manual", "interface", [] { return s_interfaz.puesta != nullptr; }},
    {"ServiciosTrazasBicho", "developer trace kinds", "tools", [] { return s_trazas.puesta != nullptr; }},
    {"PonDuenosPersonajes", "characters owned by players", "network", [] { return s_duenos != nullptr; }},
};

}  // namespace

ServiciosMotorBicho& GetServiciosMotorBicho() { return s_motor.Get(); }
void PonServiciosMotorBicho(ServiciosMotorBicho* s) { s_motor.puesta = s; }
ServiciosSentidosBicho& GetServiciosSentidosBicho() { return s_sentidos.Get(); }
void PonServiciosSentidosBicho(ServiciosSentidosBicho* s) { s_sentidos.puesta = s; }
ServiciosVehiculoBicho& GetServiciosVehiculoBicho() { return s_vehiculo.Get(); }
void PonServiciosVehiculoBicho(ServiciosVehiculoBicho* s) { s_vehiculo.puesta = s; }
ServiciosNavegacionBicho& GetServiciosNavegacionBicho() { return s_navegacion.Get(); }
void PonServiciosNavegacionBicho(ServiciosNavegacionBicho* s) { s_navegacion.puesta = s; }
ServiciosPersonajeBicho& GetServiciosPersonajeBicho() { return s_personaje.Get(); }
void PonServiciosPersonajeBicho(ServiciosPersonajeBicho* s) { s_personaje.puesta = s; }
ServiciosMisionBicho& GetServiciosMisionBicho() { return s_mision.Get(); }
void PonServiciosMisionBicho(ServiciosMisionBicho* s) { s_mision.puesta = s; }
ServiciosAplicacionBicho& GetServiciosAplicacionBicho() { return s_aplicacion.Get(); }
void PonServiciosAplicacionBicho(ServiciosAplicacionBicho* s) { s_aplicacion.puesta = s; }
ServiciosInterfazBicho& GetServiciosInterfazBicho() { return s_interfaz.Get(); }
void PonServiciosInterfazBicho(ServiciosInterfazBicho* s) { s_interfaz.puesta = s; }
ServiciosTrazasBicho& GetServiciosTrazasBicho() { return s_trazas.Get(); }
void PonServiciosTrazasBicho(ServiciosTrazasBicho* s) { s_trazas.puesta = s; }
void PonDuenosPersonajes(FuncionDuenosPersonajes funcion) { s_duenos = funcion; }
bool IsDuenosPersonajes() { return s_duenos != nullptr && s_duenos(); }

void ServiciosSentidosBicho::DestruyeOido(Oido* oido)
{
    const EntradaRegistro<Oido>* fila = oido != nullptr ? RegistroOido::BuscaEntrada("Oido") : nullptr;
    if (fila != nullptr && fila->destructor != nullptr) fila->destructor(oido);
}

void ServiciosSentidosBicho::DestruyeOlfato(Olfato* olfato)
{
    const EntradaRegistro<Olfato>* fila = olfato != nullptr ? RegistroOlfato::BuscaEntrada("Olfato") : nullptr;
    if (fila != nullptr && fila->destructor != nullptr) fila->destructor(olfato);
}
