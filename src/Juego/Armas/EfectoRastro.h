// A trail: the mark that a bicho passed a place, with the floor polygon there, a pair of values
// from the bicho's motor and a lifetime in ticks. It is named with a run-time token "RASTRO" plus
// a number. The trail list (Script/ListaRastros.h) starts, counts down and saves trails.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class PoligonoMapa;

class EfectoRastro {
public:
    // The prefix of a trail's token name.
    static constexpr const char* PREFIJO_NOMBRE = "RASTRO";
    // A lifetime that never runs out.
    static constexpr int32_t VIDA_ETERNA = -1;
    // The bytes of a trail's own fields in a save: active, name, lifetime, motor pair, position.
    static constexpr uint32_t BYTES_DATOS = 1 + 32 + 4 + 8 + 12;

    EfectoRastro() = default;
    virtual ~EfectoRastro() = default;
    EfectoRastro(const EfectoRastro&) = delete;
    EfectoRastro& operator=(const EfectoRastro&) = delete;

    // Released, then the values, a fresh token name and active: 0.
    int32_t Inicia(Bicho* origen, const Vector3D& posicion, PoligonoMapa* poligono, const int32_t parMotor[2],
                   int32_t vida);
    // Inactive.
    virtual void Libera() { activo = 0; }
    // A lifetime other than 0 and VIDA_ETERNA loses one tick; the lifetime after it.
    virtual int32_t Cuenta();
    // No source, no polygon, lifetime 0.
    void Limpia();
    // The fields in order (name up to its first zero, kept terminated), then the polygon and the
    // source as references. 0, or 1 when the stream fails or a loaded byte is not a flag.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsActivo() const { return activo != 0; }
    const char* GetNombre() const { return nombre; }
    int32_t GetVida() const { return vida; }
    const int32_t* GetParMotor() const { return parMotor; }
    const Vector3D& GetPosicion() const { return posicion; }
    PoligonoMapa* GetPoligono() const { return poligono; }
    Bicho* GetOrigen() const { return origen; }

private:
    uint8_t activo = 0;
    char nombre[32] = {};
    int32_t vida = 0;
    int32_t parMotor[2] = {0, 0};
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    Bicho* origen = nullptr;
};
