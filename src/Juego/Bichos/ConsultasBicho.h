// Stateless queries over bichos and world positions: whether two things share a scene, how far
// apart they are, whether a point lies within an angle of a bicho's heading, whether a squad
// member is near, and small tests on kinds and states. Every query answers a neutral value
// (false, null, 1e8 for "not comparable", -1) when an argument it needs is missing.
//
// Squared distances are 3D. A bearing is the binary angle (2^32 for a turn) of the vector from
// one point to another. Two polygons share a scene when they belong to the same scene geometry.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "base/CLista.h"
#include "data/Dificultad.h"

class Bicho;
class Dummy;
class Escenario;
class FlagsMovimiento;
class Motor;
class PoligonoMapa;
class SubInterfazMultiple;

// The in-game interface's control of one character (its panel), as the bichos' queries hand it
// round: the interface's panels are such controls.
class ControlPersonaje {
public:
    virtual ~ControlPersonaje() = default;
};

// The squared distance that stands for "not comparable".
constexpr float DISTANCIA_NO_COMPARABLE = 1e8f;

// What the queries need of parts of the game around the bichos built later: the squad roster
// (identities 0 to 11), the mission's switches and character ownership in a multiplayer game, the
// protected list and creature array, what scene records hold beyond the world's own, the interface
// and the main view, the items and the character data. Those parts fill it in; until then the
// squad is the roster's, no switch is on, the lists are empty and every lookup answers none. The
// scene records themselves (the world's scenarios, with their alias, state and mapping) are
// read from the running world.
class ServiciosConsultasBicho {
public:
    virtual ~ServiciosConsultasBicho() = default;
    // Whether this face answers the groups of that part of the game (the owner named with each
    // group); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }
    // The roster's bicho of an identity (1 to 11), or null; and a bicho's identity (0 none). The
    // squad roster answers both unless a part of the game hands over its own.
    virtual Bicho* GetMiembroComando(int32_t identidad);
    virtual int32_t GetIdentidad(const Bicho* bicho);
    // Character ownership: whether it is on, the side of this player and whether all characters
    // count as near.
    virtual bool IsDuenosPersonajes() { return false; }
    virtual int32_t GetBandoDuenos() { return 0; }
    virtual bool IsTodosPersonajes() { return false; }
    // The world's protected list, one bicho at a time (null past the end).
    virtual Bicho* GetProtegido(int32_t) { return nullptr; }
    // The world's creature array, one bicho at a time (null past the end).
    virtual Bicho* GetCriatura(int32_t) { return nullptr; }

    // ---- What the scene records hold beyond the world's own (the scenery behaviours and the
    // mission logic) ----
    // The flag byte of a scene's record (bit 0x1: off), and its second and third lists.
    virtual uint8_t GetFlagsEscena(int32_t) { return 0; }
    virtual CLista<Bicho*>* GetListaSecundaria(int32_t) { return nullptr; }
    virtual CLista<Bicho*>* GetListaTerciaria(int32_t) { return nullptr; }

    // ---- The interface and the main view ----
    // The interface's current character control and its other list's control of a bicho.
    virtual ControlPersonaje* GetControlActual() { return nullptr; }
    virtual ControlPersonaje* GetControlDeLista(const Bicho*) { return nullptr; }
    virtual Bicho* GetBichoDeControl(const ControlPersonaje*) { return nullptr; }
    // The multiple-selection panel when both current panels are it; whether it holds a bicho,
    // its active character and the setting of it.
    virtual SubInterfazMultiple* GetPanelMultiple() { return nullptr; }
    virtual bool ContieneBicho(SubInterfazMultiple*, const Bicho*) { return false; }
    virtual Bicho* GetBichoActivo(SubInterfazMultiple*) { return nullptr; }
    virtual void SetBichoActivo(SubInterfazMultiple*, Bicho*, int32_t) {}
    // The character of the other current panel.
    virtual Bicho* GetBichoPanel() { return nullptr; }
    // The scene the main view (the running mission's first viewer) shows (-1 none), its screen
    // mapping (origin and scale) and its two camera angles; by default the mission's own.
    virtual int32_t GetEscenaVisor();
    virtual bool GetEscalaPantalla(Vector3D& origen, float& escala);
    virtual uint32_t GetAnguloGiroVisor();
    virtual uint32_t GetAnguloInclinacionVisor();
    // The interface's view window.
    virtual bool GetVentanaVisor(int32_t&, int32_t&, int32_t&, int32_t&) { return false; }

    // ---- Floor, motors and items ----
    // The motor turns toward the heading (`Motor::GiraHacia`); nothing without a motor.
    virtual void GiraMotorHacia(Motor* motor, uint32_t rumbo);
    // The i-th item a bicho carries (answered from its carried items), and the i-th a container
    // holds (null past the end).
    virtual Bicho* GetObjetoPortado(const Bicho* bicho, int32_t indice);
    virtual Bicho* GetObjetoContenido(const Bicho*, int32_t) { return nullptr; }
    // The selected byte of a carried item's entry; false when the carrier does not hold it.
    virtual bool SetObjetoSeleccionado(Bicho*, Bicho*, bool) { return false; }
    // The ammunition count of a weapon item (word 1 of an ammunition weapon's kind data), null
    // without one.
    virtual int32_t* GetMunicion(Bicho* arma);
    // The second size of an explosion kind (its maximum radius); -1 when unknown.
    virtual float GetTamanoExplosion(int32_t) { return -1.0f; }
    // The passage key of a window or door (Part of the passages); -1 none.
    virtual int32_t GetClavePasoDe(const Bicho*) { return -1; }
    // A window's linked counterpart and the second bicho its data names.
    virtual Bicho* GetVentanaEnlazada(const Bicho*) { return nullptr; }
    virtual Bicho* GetVentanaPropia(const Bicho*) { return nullptr; }
    // The entries of an owner's entry array (a 16-bit count) and each entry's object.
    virtual int32_t GetNumEntradas(const Bicho*) { return 0; }
    virtual Bicho* GetObjetoDeEntrada(const Bicho*, int32_t) { return nullptr; }
    // The pairing data of kinds 98 and 99: the first word and the flag byte of their kind data.
    virtual bool GetDatosPareja(const Bicho*, int32_t&, uint8_t&) { return false; }

    // ---- Character data (the player behaviour's record) ----
    virtual bool GetPalabrasPersonaje(const Bicho*, uint32_t&, uint32_t&) { return false; }
    virtual bool GetContadoresPersonaje(const Bicho*, float&, float&) { return false; }
    virtual Bicho* GetAcompanante(const Bicho*) { return nullptr; }
    // The current difficulty is the easy one.
    virtual bool IsDificultadFacil() { return GetDificultadFuente() == 0; }
    // The speeds of a bicho: walking, running, crouched, swimming, fast swimming, diving, fast
    // diving.
    virtual bool GetVelocidades(const Bicho*, float (&)[7]) { return false; }
};
ServiciosConsultasBicho& GetServiciosConsultasBicho();
void PonServiciosConsultasBicho(ServiciosConsultasBicho* servicios);

// ---- Scenes (the polygon's scene index, `GetIndiceEscenarioPoligono`, is declared with the
// running world's readers) ----
// Both present and in the same scene.
bool MismaEscena(const PoligonoMapa* a, const PoligonoMapa* b);
// The floor of the vehicle the bicho rides, else its own.
PoligonoMapa* GetSueloEfectivo(const Bicho* bicho);

bool MismoEscenario(const PosicionObjetivo& posicion, const PoligonoMapa* poligono);
bool MismoEscenarioPos(const PosicionObjetivo& a, const PosicionObjetivo& b);
bool BichoEnEscenarioDePos(const Bicho* bicho, const PosicionObjetivo& posicion);
bool MismoEscenarioBichos(const Bicho* a, const Bicho* b);
bool MismoEscenarioPuntoBicho(const RegistroPuntoObjetivo& punto, const Bicho* bicho);
bool MismoEscenarioPuntoPos(const RegistroPuntoObjetivo& punto, const PosicionObjetivo& posicion);
// Same scene and at most 5 apart.
bool MismaPosicion(const PosicionObjetivo& a, const PosicionObjetivo& b);

// ---- Distances (squared; 1e8 when not comparable) ----
float DistanciaCuadPosiciones(const PosicionObjetivo& a, const PosicionObjetivo& b);
float DistanciaCuadBichoPos(const Bicho* bicho, const PosicionObjetivo& posicion);
// Between the vehicles they ride (or themselves) in one scene; across scenes through a dummy
// that stands in the other's scene.
float DistanciaCuadBichos(const Bicho* a, const Bicho* b);
// As `DistanciaCuadBichos`, 1e8 from r^2 + 5000 on, r the radius in b's kind data.
float DistanciaCuadDentroDeRadio(const Bicho* a, const Bicho* b);
// Whether a lies strictly within 90 degrees of b's heading.
bool BichoDelanteDe(const Bicho* a, const Bicho* b);
// The bearing from (x2, y2) to (x1, y1).
uint32_t AnguloEntrePuntos(float x1, float y1, float z1, float x2, float y2);

// ---- Angles ----
// |a - b| as a signed 32-bit difference; the most negative difference counts as 2^31 - 1.
uint32_t DistanciaAngular(uint32_t a, uint32_t b);
// Whether the point lies strictly within `grados` of the bicho's heading (from its dummy's
// window when it leans out of one).
bool EnAnguloDeBicho(const Bicho* bicho, const Vector3D& punto, int32_t grados);
bool AnguloABicho(const Bicho* bicho, const Bicho* otro, int32_t grados);
bool AnguloAObjetivo(const Bicho* bicho, const ReferenciaObjetivo& objetivo, int32_t grados);
bool AnguloAPuntoObjeto(const Bicho* bicho, const RegistroPuntoObjetivo& punto, int32_t grados);
// As above with a limit in binary-angle units; through a window the window angle counts twice.
bool PuntoEnAnguloDeBicho(const Bicho* bicho, const Vector3D& punto, uint32_t limite);
bool PuntoEnAnguloDeDueno(const RegistroPuntoObjetivo& punto, const Vector3D& destino, uint32_t limite);
bool PuntoEnAnguloBicho(const Bicho* bicho, const Vector3D& punto, uint32_t limite);
bool PuntoEnAnguloDummy(const Dummy* dummy, const Vector3D& punto, int32_t grados);
bool PuntoEnAnguloDummyDoble(const Dummy* dummy, const Vector3D& punto, uint32_t limite);

// ---- Squad proximity (the spy girl, the dog, the pilot and the crowd do not count) ----
bool EsComandoContable(const Bicho* bicho);
bool EsMiembroComando(const Bicho* bicho);
bool HayComandoCercaDist(const Bicho* bicho, float distanciaCuad);
bool HayComandoCerca(const Bicho* bicho);
bool HayComandoCercaDe(const Bicho* bicho, float distanciaCuad, const Bicho* excluido);
bool HayComandoEnEscena(int32_t escena);

// ---- The protected list ----
bool HayProtegidoCercaPos(const PosicionObjetivo& posicion, float distancia, bool saltaTipo46, bool saltaMarcados);
// The same with the boundary included: a child of the protected list at the distance counts.
bool HayNinoCercaDePunto(const PosicionObjetivo& posicion, float distancia, bool saltaTipo46, bool saltaMarcados);
bool HayProtegidoCerca(const Bicho* bicho, float distancia, bool saltaTipo46, bool saltaMarcados);
// Whether an explosive with an impact of this code may go off: codes 1, 4 to 8 and 13, with no
// protected bicho within its radius + 100.
bool DetonaExplosivo(const Bicho* explosivo, int32_t codigoImpacto);

// ---- Kinds and states ----
bool MinaActivada(const Bicho* bicho);
bool MinaSubmarinaIntacta(const Bicho* bicho);
// The frame of an over-head icon in the icon strip and the icon's own number; -1 out of range.
int32_t GetFotogramaIconoCabeza(int32_t icono);
int32_t GetIdIconoCabeza(int32_t icono);
// Selection sort of `cuenta` records of `tam` bytes by the unsigned byte at `desplazamiento`.
void OrdenaPorByte(void* registros, int32_t tam, int32_t cuenta, int32_t desplazamiento, bool descendente);

// ---- Scene records and lists ----
Escenario* GetEscenarioGrafico(int32_t escena);
// The record of the scene's alias when it names one (none when the alias is out of range).
Escenario* GetEscenarioGraficoAlias(int32_t escena);
// As the alias form, only when not marked off / only when shown / only when marked off.
Escenario* GetEscenarioGraficoActivo(int32_t escena);
Escenario* GetEscenarioGraficoVisible(int32_t escena);
Escenario* GetEscenarioGraficoApagado(int32_t escena);
int32_t GetEscenarioAlias(int32_t escena);
int32_t GetEscenarioDeSuelo(const PoligonoMapa* poligono);
CLista<Bicho*>* GetListaBichosEscena(int32_t escena);
CLista<Bicho*>* GetListaBichosEscenaDeBicho(const Bicho* bicho);
CLista<Bicho*>* GetListaSecundariaEscena(int32_t escena);
CLista<Bicho*>* GetListaSecundariaEscenaDeBicho(const Bicho* bicho);
CLista<Bicho*>* GetListaTercieraEscena(int32_t escena);
CLista<Bicho*>* GetListaTercieraEscenaDeBicho(const Bicho* bicho);
// The squared distance after mapping each position into the scene it is shown in.
float DistanciaCuadPosicionesAlias(const PosicionObjetivo& a, const PosicionObjetivo& b);

// ---- Views and interface ----
ControlPersonaje* GetControlInterfazActualDe(const Bicho* bicho);
ControlPersonaje* GetControlInterfazDeBicho(const Bicho* bicho);
bool EsBichoEnFoco(Bicho* bicho);
bool PosEnEscenaVisor(const PosicionObjetivo& posicion);
bool BichoEnEscenaVisor(const Bicho* bicho);
bool PuntoEnRectanguloVisor(const Vector3D& punto);
uint32_t GetAnguloCamaraVisor();
uint32_t GetBichoSeguidoVisor();

// ---- Points at a distance, floor reach and rays ----
// The point at the distance along the angle a + b (pulled back one unit when the way is not
// free), with the polygon the walk found.
PosicionObjetivo PuntoEnDireccion(const PosicionObjetivo& posicion, uint32_t anguloA, float distancia,
                                  uint32_t anguloB);
// The point at the distance from b, going from a to b, set on the floor found there.
PosicionObjetivo PuntoADistanciaHacia(const PosicionObjetivo& a, const PosicionObjetivo& b, float distancia);
bool PuntoLibreJuntoA(const PosicionObjetivo& posicion, const Bicho* bicho, PosicionObjetivo& salida);
bool PuntoLibreJuntoAFlags(const PosicionObjetivo& posicion, const Bicho* bicho, int32_t flag1, int32_t flag2,
                           PosicionObjetivo& salida);
// An edge: its two ends and the polygon on its inner side.
struct RegistroTramo {
    Vector3D inicio;
    Vector3D fin;
    PoligonoMapa* poligono = nullptr;
};
// Projects the point on the edge, steps off it by the distance along its left normal with a walk
// of the mobility class; whether a polygon was reached. The `flags` of these walks are the mover's
// requirement set of polygon flags (null: the class's own).
bool ProyectaSobreTramo(const Vector3D& punto, const RegistroTramo& tramo, float distancia,
                        const FlagsMovimiento* flags, Vector3D& puntoSalida, PoligonoMapa*& poligonoSalida,
                        int32_t clase);
bool PruebaRayoDesdePos(const PosicionObjetivo& posicion, uint32_t angulo, const Bicho* bicho);
bool LineaBloqueadaHastaPunto(const Bicho* bicho, const Vector3D& punto, const FlagsMovimiento* flags);
bool LineaBloqueadaEntreBichos(const Bicho* bicho, const Bicho* otro, const FlagsMovimiento* flags);
bool BichoAlAlcanceYVisible(const Bicho* bicho, const Bicho* otro, const FlagsMovimiento* flags, float distanciaCuad);
bool PosAlAlcanceYVisible(const Bicho* bicho, const PosicionObjetivo& posicion, const FlagsMovimiento* flags,
                          float distanciaCuad);
bool BichosEnContacto(const Bicho* bicho, const Bicho* otro, const FlagsMovimiento* flags);

// ---- Items, kinds and character state ----
bool HayComandoUsandoPaso(int32_t clave);
bool CercaDeAcompanante(const Bicho* bicho);
bool EsCajaConArmas(const Bicho* bicho);
bool EsExplosivoGrande(const Bicho* bicho);
float GetRadioExplosivo(const Bicho* bicho);
void GastaBalaRifleFranco(Bicho* bicho);
Bicho* SeleccionaObjetoDeTipo(Bicho* bicho, int32_t tipo, bool activo);
void MarcaObjetoPortado(Bicho* portador, Bicho* objeto, bool activo);
int32_t GetClavePaso(const Bicho* bicho);
uint32_t GetAnguloVentanaEnlazada(const Bicho* ventana);
uint32_t GetAnguloVentanaPropia(const Bicho* ventana);
Bicho* BuscaObjetoPorClave(const Bicho* bicho, int32_t claveA, int32_t claveB);
int32_t BuscaEntradaDeObjeto(const Bicho* dueno, const Bicho* objeto);
bool SonPareja(const Bicho* bicho, const Bicho* otro);
bool PersonajeLibre(const Bicho* bicho);
bool IsPersonajeMarcado(const Bicho* bicho);
bool IsPersonajeMarcado2(const Bicho* bicho);
float GetVelocidadSegunEstado(const Bicho* bicho, bool corriendo);
int32_t GetEstadoSaludPersonaje(const Bicho* bicho);
