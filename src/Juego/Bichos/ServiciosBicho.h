// What a bicho asks of the parts it owns that belong to parts of the game built later, each through
// a narrow face of its own that the owning part fills in and hands over (`Pon...`): its motor
// (the motors), its senses (perception), its passenger part and cabin (vehicles), its approach data,
// logical state and weapon aimer (navigation), the suits of its player behaviour (player
// characters), the mission events it raises (mission logic), the text screen it asks for (the
// application), its developer trace kind (the tools) and the mission's senses and highlight
// switches (the mission) and the manual (the interface). A bicho holds each such part as an opaque
// pointer of the part's own class.
//
// Each face's own answers are those of a game without that part: nothing is created (a part made
// from a node fails as an allocation failure does), queries answer "none", steps on parts do
// nothing, since no part can exist to take them. The parts that are built (behaviours, actions,
// animators, placed objects, volumes, zones, carried items, dummies, harassment counters) a bicho
// reaches directly; the approach data, logical state and weapon aimer are the navigation face's own
// answers.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class AnimacionApuntado;
class Bicho;
class DatosAproximacion;
class EstadoLogico;
class Habitaculo;
class Motor;
class NodoDatos;
class Oido;
class Olfato;
class PasajeroBicho;
class PoligonoMapa;
struct Vista;

// The motor of a bicho (the motors).
class ServiciosMotorBicho {
public:
    virtual ~ServiciosMotorBicho() = default;
    // Through the motors' registry: null for an unknown class.
    virtual Motor* CreaMotor(const char*) { return nullptr; }
    virtual int32_t ConfiguraMotor(Motor*, const NodoDatos*, Bicho*) { return 1; }
    virtual void IniciaMotor(Motor*) {}
    virtual void InicioTickMotor(Motor*) {}
    virtual void TrasCargaMotor(Motor*) {}
    // Whether the bicho's floor is marked (the motor's own answer).
    virtual bool IsSueloMarcadoMotor(Motor*) { return false; }
    // The motor's overlap test: whether its bicho, at its position, floor polygon and heading,
    // meets the other bicho placed at the point and heading. Without motors nothing can be
    // tested, so every point counts as met.
    virtual bool ChocaMotorConBicho(Motor*, const Vector3D&, PoligonoMapa*, uint32_t, Bicho*, const Vector3D&, uint32_t)
    {
        return true;
    }
    virtual void DestruyeMotor(Motor*) {}
};
ServiciosMotorBicho& GetServiciosMotorBicho();
void PonServiciosMotorBicho(ServiciosMotorBicho* servicios);

// The vision, hearing and smell of a bicho (perception); they are made through the senses'
// class registries.
class ServiciosSentidosBicho {
public:
    virtual ~ServiciosSentidosBicho() = default;
    virtual int32_t ConfiguraVista(Vista*, const NodoDatos*, Bicho*) { return 1; }
    virtual void IniciaVista(Vista*) {}
    virtual void ActualizaVista(Vista*) {}
    virtual void DestruyeVista(Vista*) {}
    virtual void VinculaOido(Oido*, Bicho*) {}
    virtual void ActivaOido(Oido*, bool) {}
    virtual void ActualizaOido(Oido*) {}
    // A hearing or smell the registries made is deleted through its registry row even while no
    // face is installed, so that a bicho read then still frees its senses.
    virtual void DestruyeOido(Oido* oido);
    virtual void VinculaOlfato(Olfato*, Bicho*, float) {}
    virtual void ActivaOlfato(Olfato*, bool) {}
    virtual void ActualizaOlfato(Olfato*) {}
    virtual void DestruyeOlfato(Olfato* olfato);
};
ServiciosSentidosBicho& GetServiciosSentidosBicho();
void PonServiciosSentidosBicho(ServiciosSentidosBicho* servicios);

// The passenger part and the cabin of a bicho (vehicles).
class ServiciosVehiculoBicho {
public:
    virtual ~ServiciosVehiculoBicho() = default;
    virtual PasajeroBicho* CreaPasajero() { return nullptr; }
    virtual int32_t InicializaPasajero(PasajeroBicho*, Bicho*, const NodoDatos*) { return 1; }
    virtual void IniciaPasajero(PasajeroBicho*) {}
    virtual void ActualizaPasajero(PasajeroBicho*) {}
    virtual void TrasCargaPasajero(PasajeroBicho*) {}
    virtual void DestruyePasajero(PasajeroBicho*) {}
    // Null when the cabin cannot be made from the node.
    virtual Habitaculo* CreaHabitaculo(Bicho*, const NodoDatos*) { return nullptr; }
    virtual void IniciaHabitaculo(Habitaculo*) {}
    virtual void ActualizaHabitaculo(Habitaculo*) {}
    virtual void DestruyeHabitaculo(Habitaculo*) {}
    // The i-th occupant of a cabin; null past the end.
    virtual Bicho* GetOcupante(Habitaculo*, int32_t) { return nullptr; }
    // The cabin's enemy-side passengers are told that their vehicle ran someone over.
    virtual void AvisaPasajerosAlemanes(Habitaculo*) {}
};
ServiciosVehiculoBicho& GetServiciosVehiculoBicho();
void PonServiciosVehiculoBicho(ServiciosVehiculoBicho* servicios);

// The approach data, the logical state and the weapon aimer of a bicho (navigation). The face's
// own answers make, read and release them (NavegacionBicho.cpp).
class ServiciosNavegacionBicho {
public:
    virtual ~ServiciosNavegacionBicho() = default;
    // Null when the node cannot be read.
    virtual DatosAproximacion* LeeDatosAproximacion(const NodoDatos* nodo);
    virtual bool IsDatosAproximacionInicializados(const DatosAproximacion* datos);
    virtual void DestruyeDatosAproximacion(DatosAproximacion* datos);
    // Initialised, given the bicho and put in the state the node names (NORMAL without one); null
    // when the node names an unknown state.
    virtual EstadoLogico* CreaEstadoLogico(const NodoDatos* nodo, Bicho* bicho);
    virtual void DestruyeEstadoLogico(EstadoLogico* estado);
    virtual AnimacionApuntado* CreaApuntador();
    // Starts aiming at a point with an animation (`mantener`: hold the last frame); 1 refused.
    virtual int32_t IniciaApuntador(AnimacionApuntado* apuntador, Bicho* bicho, const Vector3D& punto,
                                    int32_t animacion, bool mantener);
    // One step; false once it has finished.
    virtual bool PasoApuntador(AnimacionApuntado* apuntador);
    // After a load: the last step's pose given to the animator again, no step counted.
    virtual void ReaplicaApuntador(AnimacionApuntado* apuntador);
    virtual void SetObjetivoApuntador(AnimacionApuntado* apuntador, const Vector3D& punto);
    // Stopped, then deleted.
    virtual void DestruyeApuntador(AnimacionApuntado* apuntador);
};
ServiciosNavegacionBicho& GetServiciosNavegacionBicho();
void PonServiciosNavegacionBicho(ServiciosNavegacionBicho* servicios);

// What the item operations ask of a bicho's player behaviour (player characters): its suit flags
// (0 without one), wearing a suit at once (0 worn, 1 when the bicho has no player behaviour), and
// the information page of a behaviour kind ("" none).
class ServiciosPersonajeBicho {
public:
    virtual ~ServiciosPersonajeBicho() = default;
    virtual uint32_t GetFlagsTrajeUsuario(Bicho*) { return 0; }
    virtual int32_t PonTrajeUsuario(Bicho*, Bicho*) { return 1; }
    virtual const char* GetPaginaTipo(int32_t) { return ""; }
};
ServiciosPersonajeBicho& GetServiciosPersonajeBicho();
void PonServiciosPersonajeBicho(ServiciosPersonajeBicho* servicios);

// The switch that turns the visions and smells of every bicho off. The running mission keeps no
// such switch; the developer tools fill it.
class ServiciosMisionBicho {
public:
    virtual ~ServiciosMisionBicho() = default;
    virtual bool IsSentidosApagados() { return false; }
};
ServiciosMisionBicho& GetServiciosMisionBicho();
void PonServiciosMisionBicho(ServiciosMisionBicho* servicios);

// What a bicho asks of the application: its text-and-picture screen showing a file, whether the
// mouse manager is busy (its state 1 or 2), and the change to the menu screen.
class ServiciosAplicacionBicho {
public:
    virtual ~ServiciosAplicacionBicho() = default;
    virtual void PideCambioPantallaTexto(const char*) {}
    virtual bool IsRatonOcupado() { return false; }
    virtual void PideMenu() {}
    // While the mission screen is interrupted by another screen (left, and not entered again),
    // every hearing empties its list.
    virtual bool IsPantallaMisionInterrumpida() { return false; }
};
ServiciosAplicacionBicho& GetServiciosAplicacionBicho();
void PonServiciosAplicacionBicho(ServiciosAplicacionBicho* servicios);

// The in-game manual window opened at a page (the interface).
class ServiciosInterfazBicho {
public:
    virtual ~ServiciosInterfazBicho() = default;
    virtual void AbreManual(const char*) {}
};
ServiciosInterfazBicho& GetServiciosInterfazBicho();
void PonServiciosInterfazBicho(ServiciosInterfazBicho* servicios);

// The developer trace kind of a name (the tools); 0 when none.
class ServiciosTrazasBicho {
public:
    virtual ~ServiciosTrazasBicho() = default;
    virtual int32_t GetTipoTraza(const char*) { return 0; }
};
ServiciosTrazasBicho& GetServiciosTrazasBicho();
void PonServiciosTrazasBicho(ServiciosTrazasBicho* servicios);

// Whether characters are owned by players (a multiplayer game with ownership: the network).
using FuncionDuenosPersonajes = bool (*)();
void PonDuenosPersonajes(FuncionDuenosPersonajes funcion);
bool IsDuenosPersonajes();
