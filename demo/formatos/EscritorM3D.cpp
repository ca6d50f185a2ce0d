#include "formatos/EscritorM3D.h"

#include "formatos/EscritorBytes.h"

#include <cmath>
#include <cstring>

namespace demo {
namespace {

void AnadeF32(std::vector<uint8_t>& b, float v)
{
    uint32_t u;
    std::memcpy(&u, &v, 4);
    AnadeU32(b, u);
}

}  // namespace

std::vector<uint8_t> EscribeM3D(const ModeloM3D& m, bool compacta)
{
    std::vector<uint8_t> b;
    AnadeNombre(b, compacta ? "1IBM" : "NIBM", 4);
    AnadeU32(b, uint32_t(m.vertices.size()));
    AnadeU32(b, uint32_t(m.caras.size()));
    for (const auto& v : m.vertices)
        for (float c : v) AnadeF32(b, c);
    for (const CaraM3D& c : m.caras) {
        const size_t n = c.vertices.size();
        if (compacta) {
            AnadeU8(b, uint32_t(n));
            AnadeU8(b, c.material);
        } else {
            AnadeU32(b, uint32_t(n));
            AnadeU32(b, c.material);
        }
        for (size_t k = n; k-- > 0;) {
            const std::array<float, 2> uv = k < c.uv.size() ? c.uv[k] : std::array<float, 2>{0, 0};
            if (compacta) {
                AnadeU16(b, c.vertices[k]);
                AnadeU16(b, uint32_t(int32_t(std::lround(uv[0] * 4096.0f))));
                AnadeU16(b, uint32_t(int32_t(std::lround(uv[1] * 4096.0f))));
            } else {
                AnadeU32(b, c.vertices[k]);
                AnadeF32(b, uv[0]);
                AnadeF32(b, uv[1]);
            }
        }
    }
    if (compacta) {
        AnadeU32(b, uint32_t(m.nodos.size()));
        for (const NodoM3D& n : m.nodos) {
            AnadeNombre(b, n.nombre, 32);
            for (float p : n.posicion) AnadeF32(b, p);
            AnadeU16(b, n.primeraCara);
            AnadeU16(b, n.finCara);
        }
    }
    AnadeU32(b, uint32_t(m.materiales.size()));
    for (const MaterialM3D& mat : m.materiales) {
        AnadeU32(b, uint32_t(mat.saltados.size()));
        for (uint32_t s : mat.saltados) AnadeU32(b, s);
        AnadeU32(b, mat.ancho);
        AnadeU32(b, mat.alto);
        std::vector<uint8_t> paleta = mat.paleta;
        paleta.resize(768, 0);
        b.insert(b.end(), paleta.begin(), paleta.end());
        std::vector<uint8_t> texels = mat.texels;
        texels.resize(size_t(mat.ancho) * mat.alto, 0);
        b.insert(b.end(), texels.begin(), texels.end());
    }
    return b;
}

}  // namespace demo
