// The part of a mount or carrier (the balloon, the lift, the elephant, the horse, seats and
// hiding seats) that keeps its passengers in step with it: it plays the entry and exit animations
// of passengers who take or leave a seat, and every tick puts the seated passengers where the
// owner is. The seats and their occupants belong to the owner's cabin; three options of the
// owner's "GESTOR_PASAJEROS" node say how passengers are placed.
//
// Life: constructed -> `Inicializa` (the owning behaviour's configuration) -> `SetDueno` when the
// behaviour is bound -> seating and get-off notices and `Actualiza` every tick -> `Libera`.
// Passengers in mid-boarding are saved with the manager, so a loaded game finishes them.
//
// The manager reaches the cabin, its seats and the passenger part of a bicho through
// `ServiciosPasajeros`; the game's face reads them (`ServiciosPasajerosCabina`), and the riding
// actions ask the same face.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class Habitaculo;
class Motor;
class NodoDatos;
class PasajeroBicho;
class PoligonoMapa;
struct OcupacionPlaza;  // the cabin's occupancy record of one seat
struct PlazaHabitaculo;  // the cabin's entry of one seat

class ServiciosPasajeros {
public:
    virtual ~ServiciosPasajeros() = default;
    // Whether this face answers the operations of that part of the game (the owner named with each
    // group of operations); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }

    // ---- The occupancy record of a seat ----
    virtual bool IsEntrando(const OcupacionPlaza*) { return false; }
    virtual void SetEntrando(OcupacionPlaza*, bool) {}
    virtual int32_t GetNumeroPlaza(const OcupacionPlaza*) { return -1; }
    virtual PlazaHabitaculo* GetPlaza(const OcupacionPlaza*) { return nullptr; }
    virtual Bicho* GetPasajero(const OcupacionPlaza*) { return nullptr; }

    // ---- The cabin ----
    // The occupancy record of a seat by number; null when none.
    virtual OcupacionPlaza* GetOcupacion(Habitaculo*, int32_t) { return nullptr; }
    // The occupancy records of the cabin's passenger list, in order (null past the end).
    virtual OcupacionPlaza* GetOcupacionPasajero(Habitaculo*, int32_t) { return nullptr; }
    virtual void ActualizaGraficoPasajero(Habitaculo*, Bicho*) {}
    // Where the passenger's place in the cabin lies; false when the bicho rides in no place of it.
    virtual bool GetPosicionPasajero(Habitaculo*, const Bicho*, Vector3D&, PoligonoMapa*&) { return false; }
    // The passenger has got off: its seat is emptied (`VaciaPlaza`), or, for an entry cancelled
    // half-way, freed (`LiberaPlaza`).
    virtual void VaciaPlaza(Habitaculo*, Bicho*, int32_t) {}
    virtual void LiberaPlaza(Habitaculo*, Bicho*, int32_t) {}

    // ---- A seat's entry ----
    // The entry animation of the row for that entry kind; false when the row has none.
    virtual bool GetAnimacionEntrada(const PlazaHabitaculo*, int32_t, int32_t&) { return false; }
    virtual int32_t GetAnimacionSentado(const PlazaHabitaculo*) { return -1; }
    // The horizontal offset and the angle offset a separately placed passenger takes.
    virtual Punto2D GetDesplazamiento(const PlazaHabitaculo*) { return {}; }
    virtual uint32_t GetAnguloPlaza(const PlazaHabitaculo*) { return 0; }
    // Where a lying passenger's selection zone stands, from the passenger.
    virtual Vector3D GetVectorTumbado(const PlazaHabitaculo*) { return {}; }
    virtual bool MuestraPasajero(const PlazaHabitaculo*) { return false; }

    // ---- The passenger part and the motor of a bicho ----
    virtual void TerminaTransicion(PasajeroBicho*, int32_t) {}
    virtual void Baja(PasajeroBicho*) {}
    // The heading offset the motor of a seated passenger reports.
    virtual uint32_t GetAnguloExtra(Motor*) { return 0; }

    // ---- Riding: the passenger part of a character and the cabin of its carrier (vehicles) ----
    // The passenger's seat has the carrier's controls; a seat change is under way.
    virtual bool IsConductor(const PasajeroBicho*) { return false; }
    virtual bool IsCambiandoAsiento(const PasajeroBicho*) { return false; }
    // Boards the carrier and takes a seat: false when refused.
    virtual bool SubeA(PasajeroBicho*, Bicho* /*vehiculo*/, int32_t /*flag*/) { return false; }
    // Moves the passenger to a position of its carrier (slot 0 crouched, 1 standing, 2 and 4
    // swimming, 3 diving; flag 1 getting off): false when refused.
    virtual bool CambiaAsiento(PasajeroBicho*, int32_t /*plaza*/, int32_t /*flag*/) { return false; }
    // The same, facing the heading given (a binary angle).
    virtual bool CambiaAsientoConAngulo(PasajeroBicho*, int32_t /*plaza*/, uint32_t /*angulo*/, int32_t /*flag*/)
    {
        return false;
    }
    // The cabin's type ("TIPO"; -1 unknown) and whether its class word holds the drivable bit.
    virtual int32_t GetTipoHabitaculo(const Habitaculo*) { return -1; }
    virtual bool IsConducible(const Habitaculo*) { return false; }
};
void PonServiciosPasajeros(ServiciosPasajeros* servicios);
ServiciosPasajeros& GetServiciosPasajeros();
// Whether a face is installed and answers that part of the game.
bool IsServiciosPasajerosLlenos(const char* dueno);

// A passenger has been put in a seat of the owner's cabin.
struct AvisoAsiento {
    OcupacionPlaza* ocupacion = nullptr;
    int32_t tipoEntrada = 0;
    uint8_t animado = 0;
};

// A passenger has left a seat of the owner's cabin.
struct AvisoBajada {
    Bicho* pasajero = nullptr;
    uint8_t entrando = 0;  // its entry had not finished
    uint8_t conPlaza = 0;
    int32_t plaza = -1;
    uint8_t conSalida = 0;  // it leaves to the exit place below
    uint8_t animado = 0;
    int32_t animacionSalida = -1;
    Vector3D salida;
    uint32_t angulo = 0;
};

struct PasajeroEntrando {
    Bicho* vehiculo = nullptr;  // the owner when the entry started
    Bicho* pasajero = nullptr;
    int32_t plaza = -1;
    int32_t transcurridos = 0;
    int32_t restantes = 0;
    int32_t filaEntrada = 0;  // the row of the seat's entry animations used
};

struct PasajeroSaliendo {
    Bicho* pasajero = nullptr;
    int32_t plaza = -1;
    Vector3D destino;
    uint32_t angulo = 0;
    int32_t transcurridos = 0;
    int32_t restantes = 0;
};

// The child of a mount's definition that configures its manager.
constexpr const char* NODO_GESTOR_PASAJEROS = "GESTOR_PASAJEROS";

class GestorPasajeros {
public:
    GestorPasajeros() = default;
    // Every record is deleted, configured or not.
    ~GestorPasajeros()
    {
        entrando.VaciaLiberando();
        saliendo.VaciaLiberando();
    }
    GestorPasajeros(const GestorPasajeros&) = delete;
    GestorPasajeros& operator=(const GestorPasajeros&) = delete;

    // Releases what a previous configuration held; 1 without a node, else reads the three
    // options and answers 0.
    int32_t Inicializa(const NodoDatos* nodo);
    // 0 and the owner set for a loaded bicho with a cabin; else 1 and nothing changes.
    int32_t SetDueno(Bicho* bicho);
    void QuitaDueno() { dueno = nullptr; }
    // When configured, deletes every record and clears configured; both lists end empty.
    void Libera();
    // Takes the passenger of the notice into its seat, with its entry animation or at once:
    // 1 for no notice, a passenger already entering or a seat without its entry (nothing done),
    // and when an animated seating finds no animation (the passenger is seated at once); else 0.
    int32_t AsientaPasajero(const AvisoAsiento* aviso, int32_t opcion);
    // A passenger left a seat: an entering one has its entry cancelled (0, or 1 when none was
    // pending); any other gets off (1).
    int32_t ProcesaBajada(const AvisoBajada* aviso);
    void Actualiza();
    bool IsSinPendientes() { return entrando.IsVacia() && saliendo.IsVacia(); }
    // The save block; 0, or 1 after releasing both lists and clearing configured.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    CLista<PasajeroEntrando*>& GetEntrando() { return entrando; }
    CLista<PasajeroSaliendo*>& GetSaliendo() { return saliendo; }

    uint8_t configurado = 0;
    Bicho* dueno = nullptr;
    uint8_t posDiferenciada = 0;  // "POS_PASAJEROS_DIFERENCIADA"
    uint8_t tumbados = 0;  // "PASAJEROS_TUMBADOS"
    uint8_t ordenadosPorArriba = 0;  // "PASAJEROS_ORDENADOS_POR_ARRIBA"
    uint8_t actualizado = 0;  // set by every `Actualiza`

private:
    void Sienta(Bicho* pasajero, PlazaHabitaculo* plaza, int32_t opcion);
    void TomaPosicionDueno(Bicho* pasajero);
    void ElevaPasajero(Bicho* pasajero);
    void BajaPasajero(Bicho* pasajero, int32_t plaza, bool quitaForzada);
    // The polygon under the point, searched from the owner's position; null when the owner has
    // no floor or none is found.
    PoligonoMapa* PoligonoEn(const Vector3D& punto) const;
    int32_t CancelaEntrada(const AvisoBajada& aviso);
    int32_t Desmonta(const AvisoBajada& aviso);
    void ColocaPasajeros();
    int32_t SerializaEntrando(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t SerializaSaliendo(int32_t direccion, FlujoGrabaCarga* flujo);

    CLista<PasajeroEntrando*> entrando;
    CLista<PasajeroSaliendo*> saliendo;
};
