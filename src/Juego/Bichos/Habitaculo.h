// The part of a bicho that carries other bichos ("HABITACULO"): trucks, jeeps, tanks, boats, guns,
// the light aircraft, lifts, chairs, tables, beds, the bamboo cage, the balloon, elephants and
// horses. It holds the carrier's kind, its seats, the passengers with the seat each occupies, the
// seat reservations, the driving animations and the default entry and exit places; it decides
// whether and where a bicho may board, computes where a passenger gets out, and keeps the
// carrier's access word, its visible-passenger flag and its side in step with its passengers.
//
// Life: constructed with the bicho -> `Lee` (0, or 1 and the bicho fails) -> boardings (`Sube`)
// and leavings (`Baja`, then the passenger manager's `VaciaPlaza`) -> `ActualizaTick` every tick of
// the owner -> `Inutiliza` when the carrier is destroyed -> deleted with the bicho. The
// passenger's own side is `PasajeroBicho`.
//
// The access word is the carrier's offer to would-be passengers: bit 0x80000000 to allies,
// 0x40000000 to Germans and the kind's class bit to a driver. It is kept here, beside the state
// that decides it, and read through `GetAcceso`.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/GeneradorAleatorio.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;
struct PlazaHabitaculo;

// The carrier kinds ("TIPO", names compared with letter case).
enum TipoHabitaculo : int32_t {
    HAB_DESCONOCIDO = -1,
    HAB_CAMION = 0,
    HAB_ZODIAC = 1,
    HAB_PATRULLERA = 2,
    HAB_BARCAZA = 3,
    HAB_TANQUE = 4,
    HAB_TANQUE_ANFIBIO = 5,
    HAB_WILLIS = 6,
    HAB_NIDO_AMETRALLADORAS = 7,
    HAB_CANION_ESTATICO = 8,
    HAB_LANCHA_MOTORA = 9,
    HAB_AVIONETA = 10,
    HAB_ASCENSOR = 11,
    HAB_SILLA = 12,
    HAB_SILLA_ALIADA = 13,
    HAB_MESA = 14,
    HAB_CAMA = 15,
    HAB_CARCELBAMBU = 16,
    HAB_GLOBO = 17,
    HAB_ELEFANTE = 18,
    HAB_CABALLO = 19,
};

struct FilaTipoHabitaculo {
    const char* nombre;
    int32_t tipo;
    uint32_t flags;  // added to the cabin's kind flags
    uint32_t bitClase;  // the bit a driver's vehicle-class mask must hold
};
// The row of the kind of that name; null for an unknown name.
const FilaTipoHabitaculo* BuscaTipoHabitaculo(const char* nombre);
// The row of a kind number; null outside 0..19.
const FilaTipoHabitaculo* GetFilaTipoHabitaculo(int32_t tipo);

// Kind flags: a driven carrier (seat 0 is the driver's); either of the side bits lets the carrier
// take its side from its passengers.
constexpr uint32_t HAB_FLAG_BANDO_1 = 0x1;
constexpr uint32_t HAB_FLAG_BANDO_2 = 0x2;
constexpr uint32_t HAB_FLAG_CONDUCIDO = 0x4;

// The carrier's offer in its access word.
constexpr uint32_t ACCESO_ALIADOS = 0x80000000u;
constexpr uint32_t ACCESO_ALEMANES = 0x40000000u;
// Bits of the carrier's second flag word the cabin sets.
constexpr uint32_t CRIATURA2_LLEVA_VISIBLE = 0x800;
constexpr uint32_t CRIATURA2_INUTILIZADO = 0x2000;

// Events the cabin sends its owner.
constexpr int32_t EVENTO_PASAJERO_SUBE = 32;
constexpr int32_t EVENTO_PASAJERO_BAJA = 35;
// Told to German passengers who must get off.
constexpr int32_t EVENTO_BAJAR_DEL_VEHICULO = 88;

// The physical-state numbers of "ESTADO_FISICO" ("FST_ANDANDO" 1 ... "FST_SUJETANDO_GANCHO" 43; 41
// unused); -1 for an unknown name. Names compared with letter case.
int32_t GetEstadoFisicoPorNombre(const char* nombre);
constexpr int32_t NUM_ESTADOS_PLAZA = 100;  // entries of a seat's entry and exit tables
constexpr int32_t LIMITE_ESTADOS_FISICOS = 44;  // only numbers below it are looked up

struct EntradaEstadoPlaza {
    uint8_t definida = 0;
    int32_t animacion = -1;
};

// One passenger of the cabin and the seat it occupies (the cabin's passenger record).
struct OcupacionPlaza {
    uint8_t sentado = 0;
    uint8_t entrando = 0;  // in the boarding transition
    int32_t plaza = -1;
    PlazaHabitaculo* asiento = nullptr;
    uint8_t plazaPedida = 0;  // it got the seat it had reserved, or had none
    Bicho* pasajero = nullptr;
    // Where it boarded, and where the carrier stood then.
    Vector3D posicionSubida;
    PoligonoMapa* poligonoSubida = nullptr;
    uint32_t anguloSubida = 0;
    Vector3D posicionPortador;
    PoligonoMapa* poligonoPortador = nullptr;
    uint32_t anguloPortador = 0;
};

// One seat of the cabin (a child of "DATOS"; its number is its position).
struct PlazaHabitaculo {
    EntradaEstadoPlaza entradas[NUM_ESTADOS_PLAZA];
    EntradaEstadoPlaza salidas[NUM_ESTADOS_PLAZA];
    int32_t animDentro = -1;  // "ANIM_DENTRO"
    int32_t animDentroAgua = -1;  // "ANIM_DENTRO_EN_AGUA"
    Vector3D posDentro;  // "XYZ_DENTRO"
    uint32_t anguloDentro = 0;  // "ANGULODENTRO"
    Vector3D zonaSelDesplazada;  // "ZONASELDESPLAZADA"
    uint8_t exterior = 0;  // "EXTERIOR" given
    Vector3D posFuera;  // its "XYZ_FUERA"
    uint32_t anguloFuera = 0;  // its "ANGULOFUERA"
    uint8_t pintar = 0;  // "PINT": the passenger stays drawn
    uint8_t conductor = 0;  // "COND": a driver's seat
    uint8_t ocupada = 0;
    uint8_t conConductor = 0;  // a driver sits here
    uint8_t enExterior = 0;  // the passenger sits on the outside (the passenger managers')
    int32_t numReservas = 0;
    OcupacionPlaza* ocupante = nullptr;
};

struct ReservaPlaza {
    Bicho* bicho = nullptr;
    int32_t plaza = -1;
    uint8_t valor = 0;  // handed on with the boarding event
};

// What the cabin sends its owner when a passenger boards (event 32).
struct DatosSubida {
    OcupacionPlaza* ocupacion = nullptr;
    int32_t valor = 0;
    int32_t valorReserva = 0;
};

// What the cabin sends its owner when a passenger leaves (event 35).
struct DatosBajadaHabitaculo {
    Bicho* pasajero = nullptr;
    int32_t plaza = -1;
    uint8_t sentado = 0;
    uint8_t conductor = 0;
    uint8_t conAnimacion = 0;
    uint8_t mantener = 0;  // the caller's keep flag
    Vector3D posicion;
    uint32_t angulo = 0;
    int32_t animacion = -1;
};

// The exit place of a passenger for a physical state.
struct SalidaHabitaculo {
    bool conAnimacion = false;
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    uint32_t angulo = 0;
    int32_t animacion = -1;
};

class Habitaculo {
public:
    Habitaculo() = default;
    ~Habitaculo() { Libera(); }
    Habitaculo(const Habitaculo&) = delete;
    Habitaculo& operator=(const Habitaculo&) = delete;

    // Reads the "HABITACULO" node for the owner: 0, or 1 without seats ("DATOS" missing or empty)
    // or with an unknown "TIPO" (reported with the owner's name).
    int32_t Lee(Bicho* dueno, const NodoDatos* nodo);
    // Every record and reservation deleted, every field back to its default.
    void Libera();

    // ---- Boarding and leaving ----
    bool PuedeSubir(const Bicho* bicho) const;
    bool AdmiteBicho(const Bicho* bicho) const;
    OcupacionPlaza* Sube(Bicho* bicho, int32_t valor);
    OcupacionPlaza* EligePlaza(Bicho* bicho, ReservaPlaza* reserva);
    OcupacionPlaza* CreaPasajero(Bicho* bicho, int32_t primera);
    // The record leaves the list (its seat stays occupied until the manager frees it); the leave
    // event goes to the owner. False without a record.
    bool Baja(Bicho* bicho, int32_t estado, bool mantener);
    bool QuitaPasajero(Bicho* bicho, bool vaciaPlaza);
    void LiberaPlaza(Bicho* bicho, int32_t plaza);
    void VaciaPlaza(Bicho* bicho, int32_t plaza);
    void ActualizaGraficoPasajero(OcupacionPlaza* ocupacion);
    // False for a state of 44 or more, or when a floor is asked for and none lies under the exit.
    bool GetPosicionSalida(const OcupacionPlaza* ocupacion, int32_t estado, SalidaHabitaculo& salida,
                           bool conPoligono) const;
    bool TieneSalidaEstado(const OcupacionPlaza* ocupacion, int32_t estado) const;

    // ---- Reservations ----
    int32_t Reserva(Bicho* bicho, int32_t plaza, uint8_t valor);
    void QuitaReserva(Bicho* bicho);
    ReservaPlaza* BuscaReserva(const Bicho* bicho);
    bool IsPlazaReservada(int32_t plaza) const;

    // ---- Upkeep ----
    void Actualiza();
    void ActualizaAcceso();
    void ActualizaTick();
    void AvisaPasajerosAlemanes(Bicho* bicho);
    void Inutiliza();
    // After a load: every seated record linked to its seat again. 1 when not configured.
    int32_t Reengancha();

    // ---- Queries ----
    OcupacionPlaza* GetConductor() const;
    bool IsConductorSentado() const;
    bool IsPlazaCeroOcupada() const;
    int32_t GetNumPasajeros() const { return pasajeros.GetCuenta(); }
    int32_t GetNumPlazasOcupadas() const;
    OcupacionPlaza* BuscaPasajero(const Bicho* bicho);
    // The i-th record of the passenger list (boarding order); null past the end.
    OcupacionPlaza* GetPasajeroIndice(int32_t indice);
    OcupacionPlaza* GetPasajeroCualquiera();
    OcupacionPlaza* GetPasajeroAlAzar();
    OcupacionPlaza* GetPasajeroMayor();
    int32_t CuentaPasajerosAliados();
    int32_t CuentaPasajerosAlemanes();
    int32_t CuentaAliadosLibres();
    int32_t CuentaPasajerosMarcados();
    int32_t GetBandoEfectivo();
    bool IsTipoConducible() const;
    bool IsConducido() const { return (flagsTipo & HAB_FLAG_CONDUCIDO) != 0; }

    // ---- The single walk over the passengers ----
    void IniciaRecorrido();
    OcupacionPlaza* GetPasajeroActual() const { return recorrido.Actual(); }
    bool IsFinRecorrido() const { return recorrido.IsFinal(); }
    void SiguientePasajero() { recorrido.Avanza(); }
    void TerminaRecorrido() { recorrido.Termina(); }
    void QuitaPasajeroActual();

    bool IsConfigurado() const { return configurado != 0; }
    Bicho* GetDueno() const { return dueno; }
    int32_t GetTipo() const { return tipo; }
    uint32_t GetFlagsTipo() const { return flagsTipo; }
    uint32_t GetBitClase() const;
    uint32_t GetNumPlazas() const { return numPlazas; }
    PlazaHabitaculo* GetPlaza(int32_t plaza) const;
    uint32_t GetAcceso() const { return acceso; }
    uint32_t GetAccesoGuardado() const { return accesoGuardado; }
    bool IsAccesoSuspendido() const { return accesoSuspendido != 0; }
    bool IsActivo() const { return activo != 0; }
    bool IsDesactivado() const { return desactivado != 0; }
    bool IsAbierto() const { return abierto != 0; }
    void SetAbierto(bool valor) { abierto = valor ? 1 : 0; }
    int32_t GetNumMovimientos() const { return numMovimientos; }
    int32_t GetAnimacionConducir(int32_t i) const { return i >= 0 && i < 4 ? animConducir[i] : -1; }
    CLista<OcupacionPlaza*>& GetPasajeros() { return pasajeros; }

    // The cabin's flags ("FLAGS").
    uint8_t montableConAlemanes = 0;  // MONTABLE_AUN_HABIENDO_ALEMANES
    uint8_t separableDelSuelo = 0;  // PUEDE_ESTAR_SEPARADO_DEL_SUELO
    uint8_t usaSalidaDefecto = 0;  // USA_SALIDA_DEFECTO
    uint8_t usaEntradaDefecto = 0;  // USA_ENTRADA_DEFECTO
    uint8_t usaSalidaPuntoManejo = 0;  // USA_SALIDA_PUNTOMANEJO
    uint8_t usaSalidaPuntoFueraHab = 0;  // USA_SALIDA_PUNTOFUERAHAB
    uint8_t obviaBandos = 0;  // OBVIA_BANDOS
    uint8_t siempreContiene = 1;  // cleared by NO_SIEMPRE_CONTIENE
    uint8_t enganchaAvance = 0;  // ENGANCHA_AVANCE
    Vector3D posDefectoEntrada;  // "POS_DEFECTO_ENTRADA"
    Vector3D posDefectoSalida;  // "POS_DEFECTO_SALIDA"
    uint32_t angDefectoEntrada = 0;  // "ANG_DEFECTO_ENTRADA"
    uint32_t angDefectoSalida = 0;  // "ANG_DEFECTO_SALIDA"
    uint8_t permiteAliados = 1;  // "PERMITE_ALIADOS"
    uint8_t permiteAlemanes = 1;  // "PERMITE_ALEMANES"

private:
    int32_t LeePlazas(const NodoDatos* datos);
    bool PuedeConducir(const Bicho* bicho) const;
    bool HayPlazaLibre(uint32_t desde) const;
    // The carrier flag by kind; `subida` right after a boarding.
    void ActualizaFlagPortador(bool subida);
    void PonFlagPortador(bool visible);
    void EngancharGrafico(Bicho* bicho);
    void SoltarGrafico(Bicho* bicho);
    OcupacionPlaza* PasajeroOcupado(int32_t k, bool saltaConductor);

    uint8_t configurado = 0;
    Bicho* dueno = nullptr;
    GeneradorAleatorio aleatorio;
    int32_t tipo = HAB_DESCONOCIDO;
    uint32_t flagsTipo = 0;
    uint8_t avisado = 0;
    uint32_t numPlazas = 0;
    PlazaHabitaculo* plazas = nullptr;
    CLista<OcupacionPlaza*> pasajeros;
    int32_t animConducir[4] = {-1, -1, -1, -1};
    int32_t bando = 2;
    uint8_t desactivado = 0;
    uint8_t activo = 0;
    CIteradorLista<OcupacionPlaza*> recorrido;
    CLista<ReservaPlaza*> reservas;
    uint8_t abierto = 1;
    int32_t numMovimientos = 0;
    uint8_t bitGlobo = 0;
    Vector3D ultimaPosicion;
    uint32_t ultimoAngulo = 0;
    uint32_t acceso = 0;
    uint32_t accesoGuardado = 0;
    uint8_t accesoSuspendido = 0;
};
