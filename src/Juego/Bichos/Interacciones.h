// Whether a character may now use a weapon on something: a bicho, a point of an object or a
// position, with one of the interaction kinds below. The answer combines whether the target may be
// aimed at, whether the character's data allows the kind, and, when asked to validate, the action
// geometry test for the way the character stands: directly (stance 1), from the window it uses
// (stance 2) or through a window its data names (stance 3).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
struct PuntoObjeto;

// Interaction kinds.
enum TipoInteraccion : int32_t {
    INTERACCION_PISTOLA = 1,
    INTERACCION_FRANCOTIRADOR = 2,
    INTERACCION_FUSIL = 3,
    INTERACCION_METRALLETA = 4,
    INTERACCION_ARPON = 5,
    INTERACCION_BAZOOKA = 7,
    INTERACCION_GEOMETRIA_PISTOLA = 8,
};

// The weapon words of a character's data, by weapon.
enum ArmaPersonaje : int32_t {
    ARMA_PISTOLA = 0,
    ARMA_FRANCOTIRADOR = 1,
    ARMA_FUSIL = 2,
    ARMA_METRALLETA = 3,
    ARMA_ARPON = 4,
    ARMA_BAZOOKA = 5,
    NUM_ARMAS_PERSONAJE = 6,
};

// The fields of a character's data that these tests read.
struct DatosPersonajeInteraccion {
    Bicho* ventanaA = nullptr;
    Bicho* ventanaB = nullptr;
    uint32_t palabraEstado = 0;
    uint32_t segundaPalabra = 0;
    int32_t armas[NUM_ARMAS_PERSONAJE] = {};
};

// A position with its floor polygon.
struct PosicionInteraccion {
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
};

// What the tests need from elsewhere: the character data the player behaviour lends its bicho and
// the world's list of protected bichos. While none is installed no character has data, so every
// test answers false and every stance is 0.
class ServiciosInteraccion {
public:
    virtual ~ServiciosInteraccion() = default;
    virtual bool GetDatosPersonaje(const Bicho*, DatosPersonajeInteraccion&) { return false; }
    // The bichos of the world's protected list; the count.
    virtual int32_t GetProtegidos(Bicho* const*& lista)
    {
        lista = nullptr;
        return 0;
    }
};
void PonServiciosInteraccion(ServiciosInteraccion* servicios);
ServiciosInteraccion& GetServiciosInteraccion();

// One row of the kind table: the actions by target and stance (-1: the stance does not allow the
// kind), the weapon word that allows it (-1: none) and the character bit it needs besides.
struct FilaInteraccion {
    int32_t tipo;
    int32_t arma;
    uint32_t bitEstado;  // in the state word
    uint32_t bitSegunda;  // in the second word
    int32_t bicho[3];
    int32_t punto[3];
    int32_t posicion[3];
};
// The row of a kind, or null for kinds 0, 6 and any above 8.
const FilaInteraccion* GetFilaInteraccion(int32_t tipo);

bool PuedeInteractuarConBicho(Bicho* objeto, Bicho* personaje, int32_t tipo, bool validar);
bool PuedeInteractuarConObjetivo(const PuntoObjeto* punto, Bicho* personaje, int32_t tipo, bool validar);
bool PuedeInteractuarConPunto(const PosicionInteraccion* posicion, Bicho* personaje, int32_t tipo, bool validar);
bool PuedeInteractuarConPuntoXYZ(const Vector3D& punto, PoligonoMapa* poligono, Bicho* personaje, int32_t tipo,
                                 bool validar);

int32_t GetPosturaInteraccionBicho(Bicho* objeto, Bicho* personaje);
int32_t GetPosturaInteraccionPunto(const PuntoObjeto* punto, Bicho* personaje);
int32_t GetPosturaInteraccionPosicion(const PosicionInteraccion* posicion, Bicho* personaje);

// The geometry of a weapon for stances 1 and 2 only.
bool CompruebaGeometriaPistola(Bicho* objeto, Bicho* personaje);
bool CompruebaGeometriaRifle(Bicho* objeto, Bicho* personaje);
bool CompruebaGeometriaArpon(Bicho* objeto, Bicho* personaje);
bool CompruebaGeometriaPistolaPunto(const PuntoObjeto* punto, Bicho* personaje);
bool CompruebaGeometriaRiflePunto(const PuntoObjeto* punto, Bicho* personaje);
bool CompruebaGeometriaArponPunto(const PuntoObjeto* punto, Bicho* personaje);
bool CompruebaGeometriaPistolaPosicion(const PosicionInteraccion* posicion, Bicho* personaje);
bool CompruebaGeometriaArponPosicion(const PosicionInteraccion* posicion, Bicho* personaje);
