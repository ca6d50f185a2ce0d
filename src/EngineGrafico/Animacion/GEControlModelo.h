// A pose controller: lets the game override or bend chosen nodes of an articulated model from a
// few live parameters (a turret angle, wheel spin, a soldier's aim). The mesh asks it node by node
// whether it takes the node, and lets it fill the node's pose; the mesh drawing asks it for
// texture offsets per material.
#pragma once

#include "EngineGrafico/Animacion/GECuaternion.h"

#include <cstdint>

class GEEsqueleto;
struct GENodoPose;
struct GENodoEsqueleto;

class GEControlModelo {
public:
    virtual ~GEControlModelo() = default;

    // Whether the controller poses this node now.
    virtual bool IsNodoControlado(uint32_t nodo) const = 0;
    // Fills the node's pose (its local rotation and translation hold the tracks' values). The base
    // is the completion step: world rotation, matrix and position from the local values and the
    // parent; for a root only while active (false when nothing was written).
    virtual bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                             const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro);
    virtual bool IsMaterialConDesplazamiento(int32_t slot) const = 0;
    virtual bool TieneDesplazamientos() const = 0;
    // Texture offset of a material's faces in texture units x 4096.
    virtual void GetDesplazamientoMaterial(int32_t slot, float& du, float& dv) const;
    virtual void SetActivo(uint8_t valor) { activo = valor; }
    // Binds the node slots to the model's nodes by the names its kind of model uses; a name the
    // model lacks leaves its slot at -1 (the slot then poses nothing). The number of names not
    // found: 0 when every one was. The base binds nothing.
    virtual int32_t EnlazaNodos(const GEEsqueleto&) { return 0; }

    uint8_t GetActivo() const { return activo; }

    // Shared pose arithmetic.
    static GECuaternion RotacionEje(float ex, float ey, float ez, float angulo)
    {
        return GECuaternion::RotacionEje(ex, ey, ez, angulo);
    }
    static GECuaternion Conjugado(const GECuaternion& q) { return q.Conjugado(); }
    // Local rotation that gives the node the model-space rotation q under its parent.
    static GECuaternion RotacionAbsoluta(const GECuaternion& q, const GENodoPose* padre);

protected:
    // Whether a node slot (-1: not bound) holds this node.
    static bool EsSlot(int32_t slot, uint32_t nodo) { return slot >= 0 && static_cast<uint32_t>(slot) == nodo; }
    // The index of the slot holding this node among a row of slots; -1 when none does.
    template <int32_t N>
    static int32_t SlotDeNodo(const int32_t (&slots)[N], uint32_t nodo)
    {
        for (int32_t i = 0; i < N; ++i) {
            if (EsSlot(slots[i], nodo)) return i;
        }
        return -1;
    }

    uint8_t activo = 1;
};
