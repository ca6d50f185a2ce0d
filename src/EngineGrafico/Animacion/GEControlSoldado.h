// The soldier's pose controller: eight joints on fixed skeleton nodes (0, 1, 3, 5, 7, 11, 14,
// 17) whose angles the rig writes every tick (the aim of the spine and head, the turn of the
// hips). Each joint keeps its angles within limits; a leading angle narrows the other two the
// further it goes. A joint can also follow a reference (an origin and a target point).
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

#include <cstdint>

struct GEArticulacion {
    // flags
    static constexpr uint32_t kUsaX = 0x01, kUsaY = 0x02, kUsaZ = 0x04;
    static constexpr uint32_t kSuma = 0x08;  // added to the animation's rotation
    static constexpr uint32_t kReferencia = 0x10;  // follows the attached reference
    static constexpr uint32_t kGuiaX = 0x40, kGuiaY = 0x80, kGuiaZ = 0x100;

    float angulo[3] = {0, 0, 0};  // x, y, z, radians
    float maximo[3] = {0, 0, 0};
    float minimo[3] = {0, 0, 0};
    uint32_t libres[3] = {0, 0, 0};
    // The joint's offset: with `conPivote` set, the point (x and y) about which a joint that
    // follows the reference is turned by its z angle. z is kept but not used by the drawing.
    float pivote[3] = {0, 0, 0};
    uint32_t flags = 0;
    uint8_t neutra = 0;  // straight, whatever its angles
    uint8_t conPivote = 0;  // the offset is active
};

// The rig's reference: an origin point of the model and the target point it is to reach.
struct GEReferenciaControl {
    float origen[3] = {0, 0, 0};
    float destino[3] = {0, 0, 0};
};

class GEControlSoldado : public GEControlModelo {
public:
    static constexpr int32_t kNumArticulaciones = 8;
    static constexpr uint32_t kNodosConArticulacion = 20;

    GEControlSoldado();

    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    // The starting limits of the eight joints.
    void InicializaLimites();
    static void LimitaAngulos(GEArticulacion& articulacion);
    // The joint of a node; -1 for none.
    static int32_t ArticulacionDeNodo(uint32_t nodo);

    // The joint of a bone number (the bone map); null for a bone without one.
    GEArticulacion* ArticulacionDeHueso(int32_t hueso)
    {
        const int32_t j = hueso >= 0 ? ArticulacionDeNodo(uint32_t(hueso)) : -1;
        return j >= 0 ? &articulaciones[j] : nullptr;
    }
    // Sets or clears bone b's bit of `mascara` (bones 0 to 31).
    void MarcaHueso(int32_t hueso, bool marcado)
    {
        if (hueso < 0 || hueso >= 32) return;
        if (marcado)
            mascara |= 1u << hueso;
        else
            mascara &= ~(1u << hueso);
    }
    int32_t GetHuesoRaiz() const { return articulacionesRig[kRigRaiz]; }
    int32_t GetHuesoMirada() const { return articulacionesRig[kRigMirada]; }
    int32_t GetHuesoApuntado() const { return articulacionesRig[kRigApuntado]; }

    // The pose of a carrier the skeleton is tied to; null when none.
    void SetPadre(const GEReferenciaControl* padre) { referencia = padre; }
    const GEReferenciaControl* GetPadre() const { return referencia; }

    static constexpr int32_t kRigRaiz = 0, kRigMirada = 1, kRigApuntado = 2;

    uint32_t mascara = 0;  // bit n: node n is controlled
    GEArticulacion articulaciones[kNumArticulaciones];
    // Bone numbers of the root, the look and the aim bones.
    int32_t articulacionesRig[3] = {0, 5, 11};
    uint32_t reservado[2] = {0, 0};
    const GEReferenciaControl* referencia = nullptr;

private:
    void CalculaReferencia(GEArticulacion& a, GENodoPose& pose, const GENodoEsqueleto& registro);
};
