// Action geometry: every attack and physical interaction a character carries out against the
// world is one of 83 numbered actions. One constant table of `DescriptorAccion` records says, per
// action, which distances, lines and angles must hold and which impact, bullet mark, explosion,
// sounds and noise events the action produces. A test or an execution copies the action's record
// into a working copy, fills its run-time fields there (the geometry resolution) and runs its
// checks or its effects; the table never changes.
//
// The target is a bicho, a point of an object (`PuntoObjeto`) or a bare position in a scene; the
// actor acts from where it stands or from the window it uses. That gives six families, A to F.
// The rest of the program reaches the actions through the one-line entry points generated in
// EntradasAcciones.h.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

constexpr int32_t NUM_ACCIONES = 83;
constexpr int32_t NUM_TIPOS_ALCANCE = 17;
constexpr int32_t NUM_CLASES_ACCION = 9;
// The action class of the entry points that take no class argument.
constexpr int32_t CLASE_ACCION_SIN_ALCANCE = 8;

// Option bits of the callers.
constexpr int32_t OPCION_VALIDA_ANTES = 1;  // executions: run the checks first
constexpr int32_t OPCION_SIN_DISTANCIA = 2;  // skip the distance test

// The binary angle of a whole turn's half: 2^31 units are 180 degrees.
constexpr double UNIDADES_ANGULO_POR_GRADO = 2147483648.0 / 180.0;

enum FamiliaAccion : int32_t {
    FAMILIA_A = 0,  // a bicho, from the actor's position
    FAMILIA_B = 1,  // a bicho, from the actor's window
    FAMILIA_C = 2,  // a point of an object, from the actor's position
    FAMILIA_D = 3,  // a point of an object, from the actor's window
    FAMILIA_E = 4,  // a position, from the actor's position
    FAMILIA_F = 5,  // a position, from the actor's window
};

// A point that belongs to an object: its owner, its position and its floor polygon.
struct PuntoObjeto {
    Bicho* dueno = nullptr;
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
};

struct DescriptorAccion {
    // ---- Static fields (the table) ----
    int32_t numero = 0;
    int32_t tipoAlcance = 0;  // row of the reach table
    int32_t plantillaImpacto = 0;
    uint8_t sustituyeDano = 0;  // no row sets it
    int32_t valorDano = -1;
    uint8_t distanciaAlProbar = 0;
    uint8_t distanciaAlEjecutar = 0;
    uint8_t pruebaLinea = 0;
    uint8_t elevaObjetivo = 0;
    float alturaObjetivo = 0.0f;
    uint8_t pruebaVentanaObjetivo = 0;
    uint8_t distanciaConAltura = 0;
    int32_t tipoLinea = 0;  // 1 sight line, 2 floor path, 0 none
    float factorAltura = 0.0f;
    float aperturaVentana = 0.0f;  // degrees
    float distanciaMinima = 0.0f;
    const char* sonidoActor = nullptr;
    const char* ruidoActor = nullptr;
    // ---- Run-time: the actor's end ----
    Bicho* actor = nullptr;
    Vector3D puntoActor;
    Vector3D puntoVentana;
    PoligonoMapa* poligonoActor = nullptr;
    PoligonoMapa* poligonoVentana = nullptr;
    Bicho* ventana = nullptr;
    // ---- Static ----
    uint8_t suenaActor = 0;
    uint8_t ruidoEnActor = 0;
    const char* sonidoObjetivo = nullptr;
    const char* ruidoObjetivo = nullptr;
    // ---- Run-time: the target's end ----
    Bicho* objetivo = nullptr;
    Vector3D puntoObjetivo;
    Vector3D posicionPropiaObjetivo;
    PoligonoMapa* poligonoObjetivo = nullptr;
    PoligonoMapa* poligonoPropioObjetivo = nullptr;
    // ---- Static effects ----
    uint8_t suenaObjetivo = 0;
    uint8_t ruidoEnObjetivo = 0;
    uint8_t fallo = 0;
    uint8_t marcaBala = 0;
    uint8_t desdeVentana = 0;
    uint8_t puntoDeObjeto = 0;
    uint8_t opcionMarca = 0;
    uint8_t explosion = 0;
    uint8_t efectosExplosion = 0;
    int32_t tipoExplosion = 3;
    int32_t tamanoEfecto = 2;
    uint8_t siemprePosible = 0;
    int32_t escenaObjetivo = -1;  // run time, stored when always possible
    int32_t parametroSonido = 1;
    uint8_t ocupanteComoObjetivo = 0;
    uint8_t conDesplazamiento = 0;
    float desplazamiento = 0.0f;
    uint8_t pruebaSectorDisparo = 0;
    // ---- Run-time ----
    uint8_t siempre = 0;
    uint8_t probando = 0;
    int32_t opciones = 0;

    // Geometry resolution of each family; false when the actor of a window family uses no window.
    void ResuelveGeometria(Bicho* nuevoActor, Bicho* nuevoObjetivo);
    bool ResuelveGeometriaVentana(Bicho* nuevoActor, Bicho* nuevoObjetivo);
    void ResuelveGeometriaPuntoObjeto(Bicho* nuevoActor, const PuntoObjeto& punto);
    bool ResuelveGeometriaVentanaPuntoObjeto(Bicho* nuevoActor, const PuntoObjeto& punto);
    void ResuelveGeometriaPosicion(Bicho* nuevoActor, const Vector3D& posicion, int32_t escena);
    bool ResuelveGeometriaVentanaPosicion(Bicho* nuevoActor, const Vector3D& posicion, int32_t escena);

    bool CompruebaDistancia(int32_t clase, float escala) const;
    bool CompruebaDistanciaAlt(int32_t clase) const;
    bool CompruebaLinea() const;
    bool CompruebaVentanaYSector() const;
    // Whether the target point lies within 90 degrees of the heading of the actor's window.
    bool CompruebaEncaraVentana() const;
    void Ejecuta();
};

// The table's record of an action 0 to 82 (action 0 for any other number).
const DescriptorAccion& GetDescriptorAccion(int32_t accion);

// Reach in world units: kind 0..16, action class 0..8, difficulty 0..2 (out-of-range: 0).
float GetAlcanceTabla(int32_t tipo, int32_t clase, int32_t dificultad);
// The action class of an ally identity; 0 for identities outside the table.
int32_t GetParamAccionAliado(int32_t identidad);

// Absolute difference of two binary angles, wrapped in 32 bits (the most negative difference
// counts as 2^31 - 1).
uint32_t DiferenciaAngulo(uint32_t a, uint32_t b);
// The binary angle of the vector (dx, dy): atan2 times 2^31 / pi, truncated to 32 bits.
uint32_t AnguloBinarioDe(float dx, float dy);

// ---- The six families ----
bool PuedeRealizarAccionA(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones, float escala);
bool PuedeRealizarAccionB(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones, float escala);
bool PuedeRealizarAccionC(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                          float escala);
bool PuedeRealizarAccionD(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                          float escala);
bool PuedeRealizarAccionE(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t clase,
                          int32_t opciones, float escala);
bool PuedeRealizarAccionF(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t clase,
                          int32_t opciones, float escala);
void EjecutaAccionA(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones, float escala);
void EjecutaAccionB(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones, float escala);
void EjecutaAccionC(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                    float escala);
void EjecutaAccionD(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                    float escala);
void EjecutaAccionE(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t clase,
                    int32_t opciones, float escala);
void EjecutaAccionF(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t clase,
                    int32_t opciones, float escala);

// True when actor and target are both given; nothing else is tested.
bool PuedeRealizarAccion64(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones,
                           float escala);
bool PuedeRealizarAccion65(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                           float escala);
// True when actor and position are given and a floor polygon lies under the position.
bool PuedeRealizarAccionSobreSuelo(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena,
                                   int32_t clase, int32_t opciones, float escala);
// Execution without an actor: every check passes.
void EjecutaAccion82(int32_t accion, const Vector3D* posicion, int32_t escena, int32_t clase, int32_t opciones,
                     float escala);
inline void EjecutaAccion64(int32_t accion, Bicho* actor, Bicho* objetivo, int32_t clase, int32_t opciones,
                            float escala)
{
    EjecutaAccionA(accion, actor, objetivo, clase, opciones, escala);
}
inline void EjecutaAccion65(int32_t accion, Bicho* actor, const PuntoObjeto* punto, int32_t clase, int32_t opciones,
                            float escala)
{
    EjecutaAccionC(accion, actor, punto, clase, opciones, escala);
}
inline void EjecutaAccion59(int32_t accion, Bicho* actor, const Vector3D* posicion, int32_t escena, int32_t clase,
                            int32_t opciones, float escala)
{
    EjecutaAccionE(accion, actor, posicion, escena, clase, opciones, escala);
}

// The floor-path line test.
bool IsCaminoSueloLibre(const Vector3D* a, const Vector3D* b, PoligonoMapa* poligonoA, PoligonoMapa* poligonoB);

// Preloads the actions' sounds: 0, or 1 at the first failure (the mark stays clear). On success it
// sets the mark and caches the current difficulty for the reach lookups of kinds 8 to 14.
int32_t PrecargaSonidosAcciones();
// The preloaded mark, cleared by reading it.
bool TomaMarcaSonidosAcciones();
float GetAlcanceTipo8(int32_t clase);
float GetAlcanceTipo9(int32_t clase);
float GetAlcanceTipo10(int32_t clase);
float GetAlcanceTipo11(int32_t clase);
float GetAlcanceTipo12(int32_t clase);
float GetAlcanceTipo13(int32_t clase);
float GetAlcanceTipo14(int32_t clase);

// Constant codes of the shot classes and vehicles.
inline const char* GetCodigoPING() { return "PING"; }
inline const char* GetCodigoROSA() { return "ROSA"; }
inline const char* GetCodigoDRFL() { return "DRFL"; }
inline const char* GetCodigoDRFLAlt() { return "DRFL"; }
inline const char* GetCodigoDMEL() { return "DMEL"; }
inline const char* GetCodigoDMELAlt() { return "DMEL"; }
inline const char* GetCodigoPIST() { return "PIST"; }
inline const char* GetCodigoPIS2() { return "PIS2"; }
inline const char* GetCodigoRS2E() { return "RS2E"; }
inline int32_t GetAccionDisparoRifle() { return 51; }
