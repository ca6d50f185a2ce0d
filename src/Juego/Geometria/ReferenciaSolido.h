// A reference to a solid that stands on a floor polygon: a bicho, or a wall section built by the
// wall-section builder. At most one of the two is set; both null is the empty reference.
//
// The bicho and the wall section are classes of other parts of the game; the reference reads
// them through the faces in `g_ServiciosSolidos`, which those parts fill in. While a face is
// absent its accessors answer as for no solid (zero position, heading 0, no volume, no polygon,
// scenario -1), and no point lies in any volume.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
struct TramoPared;
class VolumenColision;

// What a solid reference needs of a bicho.
class CaraSolidoBicho {
public:
    virtual ~CaraSolidoBicho() = default;
    virtual Vector3D GetPosicion(const Bicho* bicho) = 0;
    // Heading as a binary angle.
    virtual int32_t GetAngulo(const Bicho* bicho) = 0;
    virtual VolumenColision* GetVolumen(const Bicho* bicho) = 0;
    // The floor polygon it stands on, or null.
    virtual PoligonoMapa* GetPoligono(const Bicho* bicho) = 0;
    // Its scenario index, -1 when in none.
    virtual int32_t GetEscenario(const Bicho* bicho) = 0;
};

// What a solid reference needs of a wall section.
class CaraSolidoTramoPared {
public:
    virtual ~CaraSolidoTramoPared() = default;
    virtual Vector3D GetPosicion(const TramoPared* tramo) = 0;
    virtual Vector3D GetSegundoPunto(const TramoPared* tramo) = 0;
    virtual int32_t GetAngulo(const TramoPared* tramo) = 0;
    virtual VolumenColision* GetVolumen(const TramoPared* tramo) = 0;
    virtual PoligonoMapa* GetPrimerPoligono(const TramoPared* tramo) = 0;
    virtual PoligonoMapa* GetSegundoPoligono(const TramoPared* tramo) = 0;
};

// Whether a 3D point lies inside a collision volume placed at a position and heading.
using FuncionPuntoEnVolumen = bool (*)(const Vector3D& punto, VolumenColision* volumen, const Vector3D& posicion,
                                       int32_t angulo);

// Where the segment from a to b first meets a collision volume placed at a position and
// heading, as a parameter along it (0 at a, 1 at b): the entry, or for a segment that starts
// inside, the smaller of entry and exit; 1e8 when it does not meet it.
using FuncionSegmentoEnVolumen = float (*)(const Vector3D& a, const Vector3D& b, VolumenColision* volumen,
                                           const Vector3D& posicion, int32_t angulo);

struct ServiciosSolidos {
    CaraSolidoBicho* bichos = nullptr;
    CaraSolidoTramoPared* tramosPared = nullptr;
    FuncionPuntoEnVolumen puntoEnVolumen = nullptr;
    // While absent, no segment meets any volume.
    FuncionSegmentoEnVolumen segmentoEnVolumen = nullptr;
};
extern ServiciosSolidos g_ServiciosSolidos;

class ReferenciaSolido {
public:
    ReferenciaSolido() = default;

    void Vacia() { bicho = nullptr, objeto = nullptr; }
    void SetBicho(Bicho* nuevo) { bicho = nuevo, objeto = nullptr; }
    void SetObjeto(TramoPared* tramo) { objeto = tramo, bicho = nullptr; }
    void Copia(const ReferenciaSolido& otra) { bicho = otra.bicho, objeto = otra.objeto; }
    bool IsValida() const { return bicho || objeto; }
    bool TieneBicho() const { return bicho != nullptr; }
    bool IsTramoPared() const { return objeto != nullptr; }
    Bicho* GetBicho() const { return bicho; }
    TramoPared* GetObjeto() const { return objeto; }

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
    Bicho* bicho = nullptr;
    TramoPared* objeto = nullptr;
};
