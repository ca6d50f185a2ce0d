// The bend of the long animals: reading the limits, the update toward the targets, the root's
// pitch toward a point, and the angles handed to the owner's model.
#include "Juego/Motores/Peaton/TorsionPeaton.h"

#include <cmath>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/NodoDatos.h"

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float UN_GRADO = 0.017453292f;
constexpr float RADIANES_POR_UNIDAD = PI / 2147483648.0f;  // a binary angle unit

// The key suffix of each bone, in the order the keys are read.
constexpr struct {
    const char* sufijo;
    int32_t hueso;
} s_clavesHuesos[NUM_HUESOS_TORSION] = {
    {"RAIZ", HUESO_RAIZ},   {"CUELLO", HUESO_CUELLO}, {"PECHO", HUESO_PECHO}, {"COLA1", HUESO_COLA1},
    {"COLA2", HUESO_COLA2}, {"COLA3", HUESO_COLA3},   {"COLA4", HUESO_COLA4},
};

float Signo(float valor) { return valor > 0.0f ? 1.0f : -1.0f; }

void LeeBloque(const NodoDatos* nodo, BloqueTorsion& bloque)
{
    for (const auto& c : s_clavesHuesos) {
        const std::string s = c.sufijo;
        bloque.aceleracion[c.hueso] = nodo->GetFloat(("ACEL_TORSION_" + s).c_str(), 0.0f) * PI / 180.0f;
        bloque.maxTorsion[c.hueso] = nodo->GetFloat(("MAX_TORSION_" + s).c_str(), 0.0f) * PI / 180.0f;
        bloque.maxVelAngular[c.hueso] = nodo->GetFloat(("MAX_VEL_ANG_TORSION_" + s).c_str(), 0.0f) * PI / 180.0f;
    }
}

}  // namespace

void ActualizaBloqueTorsion(BloqueTorsion& b, float giro)
{
    for (int32_t i = HUESO_PECHO; i < NUM_HUESOS_TORSION; ++i) {
        if (std::fabs(giro) > b.maxVelAngular[i]) {
            b.objetivo[i] = giro > 0.0f ? b.maxTorsion[i] : -b.maxTorsion[i];
        } else if (b.maxVelAngular[i] == 0.0f) {
            // No step at all against a bone that bends fully at any step: it stays straight.
            b.objetivo[i] = 0.0f;
        } else {
            b.objetivo[i] = giro * b.maxTorsion[i] / b.maxVelAngular[i];
        }
        if (i == HUESO_PECHO || i == HUESO_CUELLO) b.objetivo[i] = -b.objetivo[i];
    }
    for (int32_t i = 0; i < NUM_HUESOS_TORSION; ++i) {
        const float diferencia = b.objetivo[i] - b.actual[i];
        if (std::fabs(diferencia) > b.aceleracion[i]) {
            b.actual[i] += Signo(diferencia) * b.aceleracion[i];
        } else if (std::fabs(diferencia) > UN_GRADO) {
            b.actual[i] += Signo(diferencia) * UN_GRADO;
        } else {
            b.actual[i] = b.objetivo[i];
        }
    }
}

// ---- The motor's operations ------------------------------------------------------------------------

void MotorPeaton::LeeTorsionMorsa(const NodoDatos* nodo) { LeeBloque(nodo, torsiones[TORSION_MORSA - 1]); }

void MotorPeaton::LeeTorsionCocodrilo(const NodoDatos* nodo) { LeeBloque(nodo, torsiones[TORSION_COCODRILO - 1]); }

const BloqueTorsion* MotorPeaton::GetBloqueTorsion(int32_t tipo) const
{
    if (tipo != TORSION_MORSA && tipo != TORSION_COCODRILO) return nullptr;
    return &torsiones[tipo - 1];
}

void MotorPeaton::ActualizaTorsion()
{
    if (tipoTorsion != TORSION_MORSA && tipoTorsion != TORSION_COCODRILO) return;
    if (bicho == nullptr) return;
    const int32_t postura = bicho->GetEstadoFisico();
    if (postura != FST_ANDANDO && postura != FST_NADANDO && postura != FST_BUCEANDO) return;
    BloqueTorsion& b = torsiones[tipoTorsion - 1];
    ActualizaBloqueTorsion(b, static_cast<float>(static_cast<int32_t>(giroActual)) * RADIANES_POR_UNIDAD);
    bicho->SetModoModelo(b.actual[HUESO_RAIZ]);
    if (tipoTorsion == TORSION_MORSA) {
        bicho->SetTorsionMorsa(&b.actual[HUESO_PECHO]);
    } else {
        bicho->SetTorsionCocodrilo(&b.actual[HUESO_PECHO]);
    }
}

int32_t MotorPeaton::FijaTorsionRaiz(const Vector3D* punto)
{
    if (punto == nullptr || bicho == nullptr) return 0;
    if (tipoTorsion != TORSION_MORSA && tipoTorsion != TORSION_COCODRILO) return 0;
    const Vector3D& yo = bicho->GetPosicion();
    const float horizontal = std::hypot(punto->x - yo.x, punto->y - yo.y);
    // A point straight above or below pitches the root by a quarter turn, not by a division by 0.
    const float alto = punto->z - yo.z;
    torsiones[tipoTorsion - 1].objetivo[HUESO_RAIZ] = horizontal > 0.0f ? std::atan(alto / horizontal)
                                                      : alto == 0.0f    ? 0.0f
                                                      : alto > 0.0f     ? PI / 2.0f
                                                                        : -PI / 2.0f;
    return 0;
}
