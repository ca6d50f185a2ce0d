// The game's answers of the faces through which the other parts reach a bicho's cabin and
// passenger part (`Habitaculo`, `PasajeroBicho`): making, updating and releasing them with the
// bicho, the occupants and kind of a vehicle hit, and the seats and riders the passenger managers
// and the riding actions ask for. The mission installs them (InstalacionJuego); the faces' own
// answers, without them, know no cabin.
#pragma once

#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/ServiciosBicho.h"

class ServiciosVehiculoBichoCabina : public ServiciosVehiculoBicho {
public:
    PasajeroBicho* CreaPasajero() override;
    int32_t InicializaPasajero(PasajeroBicho* pasajero, Bicho* bicho, const NodoDatos* nodo) override;
    // A bicho put in the world boards the carrier it was read inside.
    void IniciaPasajero(PasajeroBicho* pasajero) override;
    void ActualizaPasajero(PasajeroBicho* pasajero) override;
    // A passenger deleted aboard leaves its seat first.
    void DestruyePasajero(PasajeroBicho* pasajero) override;
    // Null, with the entity named on the error output for an unknown kind, when the node does not
    // read.
    Habitaculo* CreaHabitaculo(Bicho* bicho, const NodoDatos* nodo) override;
    void ActualizaHabitaculo(Habitaculo* habitaculo) override;
    // The passengers of a deleted cabin ride in nothing from then on.
    void DestruyeHabitaculo(Habitaculo* habitaculo) override;
    Bicho* GetOcupante(Habitaculo* habitaculo, int32_t indice) override;
    void AvisaPasajerosAlemanes(Habitaculo* habitaculo) override;
};

class ServiciosHabitaculoCabina : public ServiciosHabitaculo {
public:
    int32_t GetNumPasajeros(Habitaculo* cabina) override;
    Bicho* GetOcupante(Habitaculo* cabina, int32_t indice) override;
    Bicho* GetConductor(Habitaculo* cabina) override;
    Bicho* GetPasajeroAlAzar(Habitaculo* cabina) override;
    void Actualiza(Habitaculo* cabina) override;
    int32_t GetTipo(Habitaculo* cabina) override;
};

// The seats and riders; the heading offset of a seated passenger's motor is the motors'.
class ServiciosPasajerosCabina : public ServiciosPasajeros {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool IsEntrando(const OcupacionPlaza* ocupacion) override;
    void SetEntrando(OcupacionPlaza* ocupacion, bool entrando) override;
    int32_t GetNumeroPlaza(const OcupacionPlaza* ocupacion) override;
    PlazaHabitaculo* GetPlaza(const OcupacionPlaza* ocupacion) override;
    Bicho* GetPasajero(const OcupacionPlaza* ocupacion) override;
    OcupacionPlaza* GetOcupacion(Habitaculo* cabina, int32_t plaza) override;
    OcupacionPlaza* GetOcupacionPasajero(Habitaculo* cabina, int32_t indice) override;
    void ActualizaGraficoPasajero(Habitaculo* cabina, Bicho* pasajero) override;
    // The seat's inside place ("XYZ_DENTRO") carried with the carrier, on the carrier's floor.
    bool GetPosicionPasajero(Habitaculo* cabina, const Bicho* pasajero, Vector3D& posicion,
                             PoligonoMapa*& poligono) override;
    void VaciaPlaza(Habitaculo* cabina, Bicho* pasajero, int32_t plaza) override;
    void LiberaPlaza(Habitaculo* cabina, Bicho* pasajero, int32_t plaza) override;
    // The seat's entry for that physical state.
    bool GetAnimacionEntrada(const PlazaHabitaculo* plaza, int32_t tipo, int32_t& animacion) override;
    int32_t GetAnimacionSentado(const PlazaHabitaculo* plaza) override;
    Punto2D GetDesplazamiento(const PlazaHabitaculo* plaza) override;
    uint32_t GetAnguloPlaza(const PlazaHabitaculo* plaza) override;
    Vector3D GetVectorTumbado(const PlazaHabitaculo* plaza) override;
    bool MuestraPasajero(const PlazaHabitaculo* plaza) override;
    void TerminaTransicion(PasajeroBicho* pasajero, int32_t mantenerEstado) override;
    void Baja(PasajeroBicho* pasajero) override;
    bool IsConductor(const PasajeroBicho* pasajero) override;
    // A leave through the seat's exit animation is under way.
    bool IsCambiandoAsiento(const PasajeroBicho* pasajero) override;
    bool SubeA(PasajeroBicho* pasajero, Bicho* vehiculo, int32_t flag) override;
    // A seat change is a leave in that exit mode.
    bool CambiaAsiento(PasajeroBicho* pasajero, int32_t plaza, int32_t flag) override;
    bool CambiaAsientoConAngulo(PasajeroBicho* pasajero, int32_t plaza, uint32_t angulo, int32_t flag) override;
    int32_t GetTipoHabitaculo(const Habitaculo* cabina) override;
    bool IsConducible(const Habitaculo* cabina) override;
};

// A bicho read inside a carrier's cabin boards it when it enters the world: 0, or 1 when it has
// no passenger part (the entry then fails).
int32_t ColocaEnCabina(Bicho* portador, Bicho* bicho);
