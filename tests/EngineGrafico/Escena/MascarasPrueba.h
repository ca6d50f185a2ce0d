// Fixtures of the occlusion mask tests: coverage codes drawn in code (scenery-like shapes with
// soft edges, or noise), turned into plain masks with the demo's writer.
#pragma once

#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Escena/GEMascaraGrafica.h"
#include "EngineGrafico/Escena/GEMascaraGraficaDelta.h"
#include "formatos/EscritorVistasCamara.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace prueba {

// Codes of a mask: per row a few covered stretches that drift from row to row, with edges of
// code 1 at either end now and then; `ruido` scatters single codes over it.
inline std::vector<uint8_t> CodigosMascara(int32_t ancho, int32_t alto, uint64_t semilla, bool ruido = false)
{
    AleatorioPrueba a(semilla);
    std::vector<uint8_t> c(size_t(ancho) * size_t(alto), 0);
    const int32_t tramos = 1 + int32_t(a.Menor(4));
    std::vector<int32_t> inicio(static_cast<size_t>(tramos));
    std::vector<int32_t> largo(static_cast<size_t>(tramos));
    for (int32_t t = 0; t < tramos; ++t) {
        inicio[size_t(t)] = a.Entre(0, ancho - 1);
        largo[size_t(t)] = a.Entre(1, std::max(1, ancho / 3));
    }
    for (int32_t y = 0; y < alto; ++y) {
        uint8_t* f = c.data() + size_t(y) * size_t(ancho);
        for (int32_t t = 0; t < tramos; ++t) {
            inicio[size_t(t)] += a.Entre(-3, 3);
            largo[size_t(t)] = std::max(1, largo[size_t(t)] + a.Entre(-2, 2));
            const int32_t x0 = std::clamp(inicio[size_t(t)], 0, ancho - 1);
            const int32_t x1 = std::clamp(inicio[size_t(t)] + largo[size_t(t)], 0, ancho);
            for (int32_t x = x0; x < x1; ++x) f[x] = 2;
            if (x0 < x1 && a.Menor(2)) f[x0] = 1;
            if (x0 + 1 < x1 && a.Menor(2)) f[x1 - 1] = 1;
        }
        if (ruido)
            for (int32_t k = 0; k < ancho / 6; ++k) f[a.Menor(uint32_t(ancho))] = uint8_t(a.Menor(3));
    }
    return c;
}

// A sound plain mask of those codes at rect.
inline void MascaraPlanaDe(GEMascaraGrafica& m, const GERect& rect, const std::vector<uint8_t>& codigos)
{
    const std::vector<uint8_t> bloque = demo::MascaraPlana(codigos.data(), rect.ancho, rect.alto);
    ASSERT_EQ(m.Crea(rect, int32_t(bloque.size()) - 4 * rect.alto), 0);
    std::memcpy(m.GetTablaFilas(), bloque.data(), bloque.size());
    ASSERT_EQ(m.Valida(), 0);
}

// The bytes of a delta mask (table and groups), as a camera file stores them after the head.
inline std::vector<uint8_t> BytesDelta(const GERect& rect, const std::vector<uint8_t>& codigos)
{
    GEMascaraGrafica plana;
    MascaraPlanaDe(plana, rect, codigos);
    GEMascaraGraficaDelta delta;
    EXPECT_TRUE(delta.Convierte(&plana));
    return std::vector<uint8_t>(delta.GetTabla(), delta.GetTabla() + delta.GetTamTotal());
}

}  // namespace prueba
