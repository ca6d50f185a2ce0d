// A reference to a solid that stands on a floor polygon: a bicho, or a scenery solid that the
// wall-section builder takes into account (such as the leaf of a sliding door). At most one of
// the two is set; both null is the empty reference.
//
// A bicho is held by its body (`CuerpoBicho`) and read directly. The scenery solids are made by
// the scenery behaviours, which are not built yet: the reference reads them through
// `g_ServiciosSolidos.solidosEscenario`, and while that face is empty it answers for one as for no
// solid (zero position, heading 0, no volume, no polygon, scenario -1).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class CuerpoBicho;
class PoligonoMapa;
class SolidoEscenario;
class VolumenColision;

// What a solid reference needs of a scenery solid.
class CaraSolidoEscenario {
public:
    virtual ~CaraSolidoEscenario() = default;
    virtual Vector3D GetPosicion(const SolidoEscenario* solido) = 0;
    virtual Vector3D GetSegundoPunto(const SolidoEscenario* solido) = 0;
    virtual int32_t GetAngulo(const SolidoEscenario* solido) = 0;
    virtual VolumenColision* GetVolumen(const SolidoEscenario* solido) = 0;
    virtual PoligonoMapa* GetPrimerPoligono(const SolidoEscenario* solido) = 0;
    virtual PoligonoMapa* GetSegundoPoligono(const SolidoEscenario* solido) = 0;
};

struct ServiciosSolidos {
    // Filled by the scenery behaviours that make such solids.
    CaraSolidoEscenario* solidosEscenario = nullptr;
};
extern ServiciosSolidos g_ServiciosSolidos;

class ReferenciaSolido {
public:
    ReferenciaSolido() = default;

    void Vacia() { bicho = nullptr, objeto = nullptr; }
    void SetBicho(CuerpoBicho* nuevo) { bicho = nuevo, objeto = nullptr; }
    void SetObjeto(SolidoEscenario* solido) { objeto = solido, bicho = nullptr; }
    void Copia(const ReferenciaSolido& otra) { bicho = otra.bicho, objeto = otra.objeto; }
    bool IsValida() const { return bicho || objeto; }
    bool TieneBicho() const { return bicho != nullptr; }
    // Whether it holds a scenery solid.
    bool IsTramoPared() const { return objeto != nullptr; }
    CuerpoBicho* GetBicho() const { return bicho; }
    SolidoEscenario* GetObjeto() const { return objeto; }

    Vector3D GetPosicion() const;
    // A wall section without a first polygon answers its second stored point.
    Vector3D GetPosicionAlternativa() const;
    int32_t GetAngulo() const;
    VolumenColision* GetVolumen() const;
    // A wall section answers its first polygon, else its second.
    PoligonoMapa* GetPoligono() const;
    // A wall section answers its first polygon only.
    PoligonoMapa* GetPoligonoB() const;
    // A bicho's scenario index; for a wall section the index of the scene geometry that owns its
    // first (else second) polygon in the world's list, -1 when that geometry is in no list.
    int32_t GetEscenario() const;

private:
    CuerpoBicho* bicho = nullptr;
    SolidoEscenario* objeto = nullptr;
};
