// A rotation as four floats x, y, z, w, and the 3 x 3 rotation matrices made from it. The
// arithmetic is single precision, in the order written, so that every build poses alike.
#pragma once

#include <cstdint>

struct GECuaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    static GECuaternion Identidad() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    void Inicializa(float nx, float ny, float nz, float nw) { x = nx, y = ny, z = nz, w = nw; }
    void Niega() { x = -x, y = -y, z = -z, w = -w; }
    float Norma2() const { return x * x + y * y + z * z + w * w; }
    float Producto(const GECuaternion& b) const { return x * b.x + y * b.y + z * b.z + w * b.w; }
    // The Hamilton product a (x) b.
    static GECuaternion Multiplica(const GECuaternion& a, const GECuaternion& b);
    // (-x, -y, -z, w), divided by the squared length when that is not 1.
    GECuaternion Inversa() const;
    GECuaternion Conjugado() const { return {-x, -y, -z, w}; }
    // Rows of the rotation matrix.
    void AMatriz(float m[3][3]) const;
    // Spherical interpolation from a (f = 0) to b (f = 1), the way key tracks use it: when the two
    // lie on opposite sides, a is turned over; close rotations are blended linearly. Not
    // normalised.
    static GECuaternion Slerp(GECuaternion a, const GECuaternion& b, float f);
    // Rotation by `angulo` radians about an axis given by its components.
    static GECuaternion RotacionEje(float ex, float ey, float ez, float angulo);
};

// Float to integer as the processor truncates: toward zero, with values that do not fit in 32
// bits (and not-a-number) giving the most negative integer. Keeps hostile values defined.
int32_t TruncaEntero(float v);
// The truncated value kept to its low 16 (8) bits, as stored in the key and corner fields.
inline int16_t TruncaI16(float v) { return static_cast<int16_t>(static_cast<uint16_t>(TruncaEntero(v))); }
inline uint8_t TruncaU8(float v) { return static_cast<uint8_t>(TruncaEntero(v)); }
