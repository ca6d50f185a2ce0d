// The sound and noise vocabulary of every behaviour: free functions that reach the world's noise
// manager (`GestorRuidos`) and physical sound manager (`GestorSndFis`) through the running world
// and pass their arguments on, often with a fixed scenario (-1) or channel group (0). Three of them
// make a noise event and play the sound of the same code together.
//
// The physical sound manager is reached through `CaraSonidoFisico`, the face its part hands over
// with `PonCaraSonidoFisico`. Without a world, a manager or that face, nothing is played or made:
// plays answer 0, noise makers false or null, radii -1.0.
// Declared beside the behaviours that use them; the world defines them (Mundo/SonidosMundo.cpp).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class GestorSndFis;
class PoligonoMapa;
class Ruido;

// The operations of the world's physical sound manager the forwarders use. Static sound keys and
// handles of registered (looped, kept) sounds are 0 when nothing started.
class CaraSonidoFisico {
public:
    virtual ~CaraSonidoFisico() = default;
    virtual uint32_t Reproduce(GestorSndFis* gestor, uint32_t codigo, int32_t escenario, float volumen, float pan,
                               int32_t grupo) = 0;
    virtual uint32_t ReproduceEnPosicion(GestorSndFis* gestor, uint32_t codigo, const Vector3D& posicion,
                                         int32_t escenario, float volumen, int32_t grupo, const char* nombre) = 0;
    virtual int32_t ReproduceRegistrado(GestorSndFis* gestor, uint32_t codigo, int32_t escenario, float volumen,
                                        float pan, int32_t grupo) = 0;
    virtual int32_t ReproduceEnPunto(GestorSndFis* gestor, uint32_t codigo, const Vector3D& posicion, int32_t escenario,
                                     float volumen, int32_t grupo) = 0;
    virtual int32_t ReproduceEnPuntos(GestorSndFis* gestor, uint32_t codigo, const Vector3D* posiciones, int32_t cuenta,
                                      int32_t escenario, float volumen, int32_t grupo) = 0;
    virtual void Para(GestorSndFis* gestor, int32_t manejador) = 0;
    virtual void SetVolumen(GestorSndFis* gestor, int32_t manejador, float volumen) = 0;
    virtual void SetFrecuencia(GestorSndFis* gestor, int32_t manejador, float factor) = 0;
    virtual void SetPosicion(GestorSndFis* gestor, int32_t manejador, const Vector3D& posicion, int32_t escenario,
                             float volumen) = 0;
    virtual void SetEscenarioVolumenPan(GestorSndFis* gestor, int32_t manejador, int32_t escenario, float volumen,
                                        float pan) = 0;
    // Whether the registered sound's static sound still plays (`IsSonidoRegistradoActivo`).
    virtual bool IsRegistradoActivo(GestorSndFis* gestor, int32_t manejador) = 0;
    // Stops a static sound directly (`ParaSonidoStatic`).
    virtual void ParaSonidoStatic(uint32_t clave) = 0;
    // 0, or 1 when the code cannot be preloaded.
    virtual int32_t PrecargaSonido(GestorSndFis* gestor, uint32_t codigo) = 0;
};

void PonCaraSonidoFisico(CaraSonidoFisico* cara);
CaraSonidoFisico* GetCaraSonidoFisico();

// ---- Noise events ----
bool EmiteRuido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho);
Ruido* EmiteRuidoBicho(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho);
// False for a null noise.
bool TerminaRuido(Ruido* ruido);
float GetRadioRuido(uint32_t codigo);
// A noise that follows its source: its position and polygon become these.
void MueveRuido(Ruido* ruido, const Vector3D& posicion, PoligonoMapa* poligono);
bool EmiteRuidoConTipo(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho,
                       int32_t duracion);
Ruido* CreaRuidoConTipo(int32_t tipo, float radio, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho);

// ---- Physical sounds ----
uint32_t ReproduceSonidoNombrado(uint32_t codigo, const Vector3D& posicion, int32_t escenario, const char* nombre,
                                 float volumen);
uint32_t ReproduceSonido(uint32_t codigo, const Vector3D& posicion, int32_t escenario, int32_t grupo,
                         const char* nombre, float volumen);
int32_t ReproduceSonidoPosicional(uint32_t codigo, const Vector3D& posicion, int32_t escenario, float volumen);
int32_t ReproduceEnPuntosGrupo(uint32_t codigo, const Vector3D* posiciones, int32_t cuenta, int32_t escenario,
                               int32_t grupo, float volumen);
int32_t ReproduceSonidoDetalle(uint32_t codigo, int32_t escenario, int32_t grupo, float volumen, float pan);
int32_t ReproduceRegistradoEscenario(uint32_t codigo, int32_t escenario, float volumen, float pan);
int32_t ReproduceRegistradoSimple(uint32_t codigo, float volumen, float pan);
uint32_t ReproduceSonidoEscenario(uint32_t codigo, int32_t escenario, int32_t grupo, float volumen, float pan);
uint32_t ReproduceSonidoEnObjeto(uint32_t codigo, int32_t grupo, float volumen, float pan);
uint32_t ReproduceSonidoEnObjetoB(uint32_t codigo, int32_t escenario, float volumen, float pan);
uint32_t ReproduceSonidoSimple(uint32_t codigo, float volumen, float pan);
void ParaSonido(int32_t manejador);
// The handle of the kept (looped) sound of that code playing at that one point of the scenario, 0
// when none: a behaviour loaded with its world takes back the loop the world's save restored.
int32_t BuscaSonidoRegistradoEnPunto(uint32_t codigo, const Vector3D& posicion, int32_t escenario);
void ActualizaSonido(int32_t manejador, const Vector3D& posicion, int32_t escenario, float volumen);
void SetParametroSonido(int32_t manejador, float volumen);
void SetParametroSonidoB(int32_t manejador, float factor);
bool IsSonidoMundoActivo(int32_t manejador);
void ParaSonidoEstatico(uint32_t clave);
int32_t PrecargaSonido(uint32_t codigo);
// Whether the physical sound table has a row of the code (false without a manager).
bool IsCodigoSonidoFisico(uint32_t codigo);
// Whether the running world has the physical sound manager and its face (what plays and preloads).
bool HaySonidoFisico();
// Forms with the fixed values of their names: no scenario, one point with a group, several points
// in group 0, and the scenario, volume and pan of a registered sound.
uint32_t ReproduceSonidoSinEscenario(uint32_t codigo, int32_t grupo, float volumen, float pan);
int32_t ReproduceRegistradoSinEscenario(uint32_t codigo, int32_t grupo, float volumen, float pan);
int32_t ReproduceEnPuntoGrupo(uint32_t codigo, const Vector3D& posicion, int32_t escenario, int32_t grupo,
                              float volumen);
int32_t ReproduceEnPuntosSimple(uint32_t codigo, const Vector3D* posiciones, int32_t cuenta, int32_t escenario,
                                float volumen);
void SetEscenarioVolumenPanSonido(int32_t manejador, int32_t escenario, float volumen, float pan);
void SetEscenarioVolumenPanSonidoB(int32_t manejador, int32_t escenario, float volumen, float pan);

// ---- What a character says and makes heard ----
// A shout or phrase of a character (a soldier's voice): the named sound at its place, as
// `ReproduceSonidoNombrado`; the listener, when one is set, is told the character and the code
// whether or not a sound manager plays it.
uint32_t ReproduceVoz(const Bicho* bicho, uint32_t codigo, const Vector3D& posicion, int32_t escenario,
                      const char* nombre, float volumen);
// What a developer run listens to: each voice said (`ReproduceVoz`) and each noise a character
// made through `EmiteRuido` or `EmiteRuidoBicho` (only a noise that was made), with its code.
// Null (the running game's) tells nothing.
enum class SonidoBicho : int32_t { VOZ, RUIDO };
using OyenteSonidosBicho = void (*)(const Bicho* bicho, SonidoBicho tipo, uint32_t codigo);
void PonOyenteSonidosBicho(OyenteSonidosBicho oyente);

// ---- A noise and its sound together ----
// The noise; only when it was made, the sound of the same code once at its place (scenario of
// the polygon, group 0, named after the bicho). Whether the noise was made.
bool EmiteRuidoYSonido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho, float volumen);
// A lasting noise kept by its source, with its looped sound at its place: the noise and the
// sound's handle go to the outputs (each may be null). Whether a sound started; false without a
// noise.
bool EmiteRuidoBichoYSonido(uint32_t codigo, Ruido** ruido, int32_t* manejador, const Vector3D& posicion,
                            PoligonoMapa* poligono, Bicho* bicho, float volumen);
// Ends the noise and, only when it was still active or pending, stops the sound. Whether it ended.
bool TerminaRuidoYSonido(Ruido* ruido, int32_t manejador);
