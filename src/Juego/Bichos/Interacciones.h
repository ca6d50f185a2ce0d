// Whether a character may now use a weapon on something: a bicho, a point of an object or a
// position, with one of the interaction kinds below. The answer combines whether the target may be
// aimed at, whether the character's data allows the kind, and, when asked to validate, the action
// geometry test for the way the character stands: directly (stance 1), from the window it uses
// (stance 2) or through a window its data names (stance 3).
//
// The passage half answers whether the character may now look through, jump out of, squeeze
// through or aim through a window, look through a door or a ladder, open a door or a sector door,
// climb a facade, and whether a cabin holds a passenger allowed to drive it. These tests change
// nothing.
#pragma once

#include <cstdint>

#include "Juego/Bichos/DatosVentana.h"
#include "base/Vectores.h"

class Area;
class Bicho;
class Cable;
class DescripcionFachada;
class Habitaculo;
class PoligonoMapa;
struct GETransformacion;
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
    Bicho* pasoRef1 = nullptr;  // the two passage references
    Bicho* pasoRef2 = nullptr;
    Cable* cable = nullptr;  // the cable the character hangs on
    uint32_t terceraPalabra = 0;
    uint32_t palabraModo = 0;
    uint32_t habilidadesVentana = 0;
    uint32_t habilidadesPaso = 0;
    int32_t grupoFachada = -1;  // the facade group it works on; -1 none
};

// What a ladder publishes: its floor polygon and the window it may lead to.
struct DatosEscalaInteraccion {
    PoligonoMapa* poligono = nullptr;
    uint8_t conVentana = 0;
    Bicho* ventana = nullptr;
};

// What a post publishes: the window it may lead to.
struct DatosPosteInteraccion {
    uint8_t conVentana = 0;
    Bicho* ventana = nullptr;
};

// What a sector door publishes (behaviour kind 52).
struct DatosPuertaSector {
    uint8_t bloqueada = 0;  // "BLOQUEADA" and its sides
    uint8_t forzable = 0;  // "FORZABLE" and its sides
    uint8_t cerradaPorEvento = 0;  // set by event 144, cleared by event 145
    uint8_t candada = 0;  // "CANDADA", cleared by event 220
    int32_t modoAlEntrar = 0;
    uint8_t electrificada = 0;  // "ELECTRIFICADA"
    int32_t tipoPuerta = 0;  // "TIPO_PUERTA", as a door's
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
    // Whether this face answers the groups of that part of the game (the owner named with each
    // group); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }
    virtual bool GetDatosPersonaje(const Bicho*, DatosPersonajeInteraccion&) { return false; }
    // The bichos of the world's protected list; the count.
    virtual int32_t GetProtegidos(Bicho* const*& lista)
    {
        lista = nullptr;
        return 0;
    }
    // The published data of windows, ladders, posts and sector doors, and a ladder access's unit
    // count ("NUMUNIDADES"); none while their behaviours are not there.
    virtual const DatosVentana* GetDatosVentana(const Bicho* ventana) { return DatosDeVentana(ventana); }
    virtual const DatosEscalaInteraccion* GetDatosEscala(const Bicho*) { return nullptr; }
    virtual const DatosPosteInteraccion* GetDatosPoste(const Bicho*) { return nullptr; }
    virtual const DatosPuertaSector* GetDatosPuertaSector(const Bicho*) { return nullptr; }
    // The access points of a sector door's two sides (one passing faces their midpoint); false
    // while the door publishes none.
    virtual bool GetAccesosPuertaSector(const Bicho*, Vector3D&, Vector3D&) { return false; }
    // Whether a sector door stands open; false while the door publishes no leaf state.
    virtual bool GetAperturaPuertaSector(const Bicho*, bool& /*abierta*/) { return false; }
    virtual int32_t GetUnidadesAccesoEscala(const Bicho*) { return 0; }
    // The ladder and the post the character's motor holds; null for none.
    virtual Bicho* GetEscalaMotor(const Bicho*) { return nullptr; }
    virtual Bicho* GetPosteMotor(const Bicho*) { return nullptr; }
    // The i-th passenger of a cabin; null past the end.
    virtual Bicho* GetPasajero(Habitaculo*, int32_t) { return nullptr; }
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

// ---- Passage tests ----------------------------------------------------------------------

// The published data of a usable window: given, present in the world, of behaviour kind 1.
const DatosVentana* GetDatosVentanaUsable(const Bicho* ventana);

// Looking through a window, a door, a ladder or a ladder access.
bool PuedePasarVentana(Bicho* ventana, Bicho* personaje);
bool PuedeUsarPuerta(Bicho* puerta, Bicho* personaje);
bool PuedeUsarEscala(Bicho* escala, Bicho* personaje);
bool PuedeUsarAccesoEscala(Bicho* acceso, Bicho* personaje);
// Whether the character on the cable may stay at the window: one of the cable's end windows.
bool PuedeSeguirEnVentana(Bicho* ventana, const Cable* cable, Bicho* personaje);
bool PuedeUsarPuertaCerca(Bicho* puerta, Bicho* personaje);
bool PuedeUsarEscalaCerca(Bicho* escala, Bicho* personaje);
bool PuedeUsarAccesoEscalaCerca(Bicho* acceso, Bicho* personaje);

// Window actions.
bool PuedeUsarVentanaEnEscena(Bicho* ventana, Bicho* personaje);
bool PuedeUsarVentanaModo(Bicho* ventana, Bicho* personaje);
bool PuedeSaltarPorVentana(Bicho* ventana, Bicho* personaje);
bool GetSalidaVentanaPara(Bicho* ventana, Bicho* personaje);
bool PuedeUsarVentanaCerca(Bicho* ventana, Bicho* personaje);
bool PuedeUsarVentana(Bicho* ventana, Bicho* personaje, bool validar);
bool PuedeUsarVentanaVisible(Bicho* ventana, Bicho* personaje, bool validar);

// Doors.
// The entering-mode rule of a door: diving and swimming doors need the ability and free hands.
bool PersonajePuedeAbrirCerradura(Bicho* puerta, Bicho* personaje);
bool PuedeAbrirPuerta(Bicho* puerta, Bicho* personaje);
bool PuedeAbrirPuertaSector(Bicho* puerta, Bicho* personaje);

// Facades and walls.
bool PuedeUsarPasoDeTipo4(const Area* muro, Bicho* personaje);
bool PuedeUsarPasoDeTipo1(const Area* muro, Bicho* personaje);
bool GetPermisoPaso(const DescripcionFachada* descripcion, Bicho* personaje);

// Whether a passenger of the cabin counts as an ally and may drive it.
bool HayPersonajeConPermiso(Habitaculo* habitaculo);

// Whether a screen point lies within 3.5 of the cable's line as the view shows it.
bool PuntoCercaDeRecorrido(const float punto[2], const GETransformacion* vista, const Cable* cable);
