// The approach definition of an object ("PUNTOMANEJO"): how a character reaches and handles it.
// Its type says which geometry the approach planner uses (the side of a solid, a seat of a boat,
// preset handling points, the two stops of a lift...); each type reads the keys it needs from the
// definition's node. A definition that cannot be read stays unconfigured.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Vectores.h"

class FlujoGrabaCarga;
class NodoDatos;

// The approach types, by the number the planner switches on; 0 unknown.
enum TipoAproximacion : int32_t {
    APROX_DESCONOCIDA = 0,
    APROX_SOLIDO_SIMPLE = 1,
    APROX_SOLIDO_SIMPLE_CON_ALTURA = 2,
    APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA = 3,
    APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO = 4,
    APROX_SOLIDO_SIMPLE_FLOTANTE_AGUA = 5,
    APROX_A_PELO = 6,
    APROX_APROXIMACION = 7,
    APROX_ZODIAC = 8,
    APROX_PRECONFIGURADO = 9,
    APROX_PRECONFIGURADO_HABITACULO = 10,
    APROX_ASCENSOR = 11,
    APROX_ESCONDITE = 12,
    APROX_ESCALA_DESENROLLABLE = 13,
    APROX_GANCHO = 14,
    APROX_VENTANA = 15,
    APROX_ESCALA_AUTOMATICA = 16,
};
constexpr int32_t NUM_TIPOS_APROXIMACION = 17;

// The longest "TIPO" text read.
constexpr int32_t MAX_NOMBRE_TIPO_APROXIMACION = 50;

// One handling point: a position in the object's own frame and the seat it leads to.
struct PuntoAproximacion {
    Vector3D posicion;
    int32_t asiento = 0;
};

class DatosAproximacion {
public:
    DatosAproximacion() = default;
    ~DatosAproximacion() = default;
    DatosAproximacion(const DatosAproximacion&) = delete;
    DatosAproximacion& operator=(const DatosAproximacion&) = delete;

    // Type 0, no points, angle 0, heights and distances 0.
    void Reinicia();
    void Libera();
    // Clears every field, then sets the type from its name; an unknown name leaves the
    // definition unconfigured and returns 1. A type that needs no keys becomes configured.
    int32_t SetTipo(const char* nombre);
    // Reads "TIPO" and the keys of that type; 1 (unconfigured) for an unknown type, a missing
    // required key, or a missing, empty or unreadable point list.
    int32_t Lee(const NodoDatos* nodo);
    // A configured definition of type 3.
    void PorDefecto();

    // The single-key and point-list readers (1 when the key is missing or cannot be read).
    int32_t LeeAlturaZ(const NodoDatos* nodo);
    int32_t LeeAngulo(const NodoDatos* nodo);
    int32_t LeeDistanciaRecalculo(const NodoDatos* nodo);
    int32_t LeeParadasAscensor(const NodoDatos* nodo);
    // "PUNTOS": each point's "POS"; with seats each its "ASIENTO" too (`asientoObligado`: a
    // point without one fails, else it reads 0).
    int32_t LeePuntos(const NodoDatos* nodo);
    int32_t LeePuntosConAsiento(const NodoDatos* nodo, bool asientoObligado);

    // Saves (non-zero) or loads (0) the record field by field: the configured byte, then, when
    // set, the type, the point count, a presence byte and the points, the angle, the height, the
    // re-plan distance and its square and the two stops. 0, or 1 when the stream fails or the
    // count is impossible.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // The type's number for a name, compared exactly; 0 for an unknown one.
    static int32_t GetTipoPorNombre(const char* nombre);
    static const char* GetNombreTipo(int32_t tipo);

    bool IsConfigurado() const { return configurado != 0; }
    int32_t GetTipo() const { return tipo; }
    int32_t GetNumPuntos() const { return numPuntos; }
    // The i-th handling point; null outside 0..count-1.
    const PuntoAproximacion* GetPunto(int32_t i) const;
    uint32_t GetAngulo() const { return angulo; }
    float GetAlturaZ() const { return alturaZ; }
    float GetDistanciaRecalculo() const { return distanciaRecalculo; }
    float GetDistanciaRecalculoCuad() const { return distanciaRecalculoCuad; }
    const Vector3D& GetPosAbajo() const { return posAbajo; }
    const Vector3D& GetPosArriba() const { return posArriba; }

private:
    int32_t LeeLista(const NodoDatos* nodo, bool conAsiento, bool asientoObligado);
    int32_t Falla();

    uint8_t configurado = 0;
    int32_t tipo = APROX_DESCONOCIDA;
    int32_t numPuntos = 0;
    std::unique_ptr<PuntoAproximacion[]> puntos;
    uint32_t angulo = 0;  // "ANGULO"
    float alturaZ = 0.0f;  // "ALTURA_Z"
    float distanciaRecalculo = 0.0f;  // "DISTANCIA_RECALCULO"
    float distanciaRecalculoCuad = 0.0f;
    Vector3D posAbajo;  // "POS_ABAJO"
    Vector3D posArriba;  // "POS_ARRIBA"
};
