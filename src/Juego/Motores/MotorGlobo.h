// The balloon's motor: a turning object that floats. Its only movement of its own is the ramped
// turn on the spot of the object motor; other code places it. It differs from a turning object in
// what stops it: any body whose motor takes part in collisions and whose volume holds the balloon's
// place, whatever its rank; in the floors it accepts; in a turn asked within one degree being done
// at once; and it counts as over a special floor only while it floats low over it.
#pragma once

#include <cstdint>

#include "Juego/Motores/MotorObjeto.h"

// How far above a special floor a balloon still counts as standing over it.
constexpr float GLOBO_ALTURA_SOBRE_ESPECIAL = 200.0f;

class MotorGlobo : public MotorObjeto {
public:
    MotorGlobo();
    ~MotorGlobo() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    // The world's colliding bodies, but the balloon itself and those without a motor or with a
    // motor that takes no part in collisions: whether one of them holds the step's place.
    bool RespondeAColision(Desplazamiento* paso) override;
    bool IsSobrePoligonoEspecial() override;
    bool IsDestinoValido(Desplazamiento* paso) override;
};
