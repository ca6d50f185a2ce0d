// The postures a pedestrian character can take and how it goes from one to another. Sixteen
// posture indices stand for the physical states that are postures; for every pair the table says
// whether the change is allowed and which transition animation it plays, and for every posture
// the body dimensions and the activity the motor applies when it is taken. The table is built once,
// on first use, and never changes.
#pragma once

#include <cstdint>

enum IndicePostura : int32_t {
    PI_DE_PIE = 0,
    PI_NADAR = 1,
    PI_BUCEO = 2,
    PI_ARRODILLADO = 3,
    PI_EN_TIERRA = 4,
    PI_VENTANA_ABAJO = 5,
    PI_VENTANA_LATERAL = 6,
    PI_AGACHADO = 7,
    PI_MEDIA_ALTURA = 8,
    PI_PARAPETADO_ABAJO = 9,
    PI_PARAPETADO_ALTO = 10,
    PI_LLEVANDO = 11,
    PI_HABITACULO = 12,
    PI_EXTERIOR_HABITACULO = 13,
    PI_VIGILANDO_VENTANA = 14,
    PI_BV = 15,
    NUM_POSTURAS = 16,  // also the index of a physical state that is no posture
};

// One entry of the transition matrix.
struct TransicionPostura {
    uint8_t permitida = 0;
    int32_t animacion = -1;  // the transition animation's index; -1 none
};

// What taking a posture means for the body.
struct RegistroPostura {
    float alturaColision = 0.0f;  // 50.0 stands for the character's own height
    float alturaGrafica = 0.0f;  // for the graphic and the selection
    uint8_t seleccionCilindro = 0;  // the selection zone becomes a cylinder of these dimensions
    uint8_t aplicaAlInicio = 0;  // the dimensions apply when the transition starts, not when it ends
    uint8_t dummy = 0;  // shown by the character's graphic dummy (window postures)
    float radioColision = 0.0f;
    float desplazamientoColision = 0.0f;  // forward offset of the collision circle along the heading
    int32_t actividad = 0;
};

// The posture index of a physical state, NUM_POSTURAS when it has none.
int32_t GetIndicePostura(int32_t estadoFisico);

class TablaPosturas {
public:
    // The entry [from][to] of two physical states; {not allowed, -1} when either is no posture.
    const TransicionPostura& GetTransicion(int32_t desde, int32_t hacia) const;
    // The record of a physical state's posture; the all-zero record when it is none.
    const RegistroPostura& GetRegistro(int32_t estadoFisico) const;
    // Record 0 to 15 by posture index; any other index gives the all-zero record.
    const RegistroPostura& GetRegistroIndice(int32_t indice) const;

    void CreaTransicionesPostura();
    void CreaRegistrosPostura();

private:
    TransicionPostura transiciones[NUM_POSTURAS][NUM_POSTURAS];
    RegistroPostura registros[NUM_POSTURAS];
};

// The one table of the program, matrix and records filled on first use.
const TablaPosturas& GetTablaPosturas();
