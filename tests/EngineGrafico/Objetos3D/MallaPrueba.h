// Fixtures of the mesh drawing tests: the shared render target made for the test, the demo figure
// and vehicle loaded from memory, a camera of a tactics view, and the reading of a 16-bit
// run-length picture back into pixels by run kind.
#pragma once

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/ModelosPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace prueba {

// One pixel of a run-length picture: its run kind (0 transparent, 1 soft edge, 2 opaque; the
// second soft kind reads as 1) and its colour.
struct PixelRuns {
    uint8_t tipo = 0;
    uint16_t color = 0;
    bool operator==(const PixelRuns&) const = default;
};

// The pixels of a run-length picture, row by row (empty when the runs do not cover a row).
inline std::vector<PixelRuns> LeeRuns(const GEImagen& im)
{
    const int32_t w = im.GetAncho(), h = im.GetAlto();
    if (w <= 0 || h <= 0 || im.GetTipo() != GEImagen::TIPO_RLE) return {};
    const bool de16 = (im.GetFlags() & GEImagen::FLAG_16BITS) != 0;
    std::vector<PixelRuns> salida(size_t(w) * size_t(h));
    const uint8_t* d = im.GetDatos();
    const size_t n = size_t(im.GetTamDatos());
    for (int32_t y = 0; y < h; ++y) {
        size_t p = im.GetTablaFilas()[y];
        int32_t x = 0;
        uint32_t tipo = 0;
        while (x < w) {
            if (p >= n) return {};
            const int32_t largo = d[p++];
            for (int32_t i = 0; i < largo; ++i) {
                PixelRuns px;
                px.tipo = uint8_t(tipo == 3 ? 1 : tipo);
                if (tipo != 0) {
                    if (p + (de16 ? 2 : 1) > n) return {};
                    px.color = de16 ? uint16_t(d[p] | d[p + 1] << 8) : d[p];
                    p += de16 ? 2 : 1;
                }
                if (x + i < w) salida[size_t(y) * w + size_t(x + i)] = px;
            }
            x += largo;
            tipo = (tipo + 1) & 3;
        }
    }
    return salida;
}

// The run counts of one row, as written.
inline std::vector<int32_t> CuentasFila(const GEImagen& im, int32_t fila, bool de16 = true)
{
    std::vector<int32_t> cuentas;
    const uint8_t* d = im.GetDatos();
    size_t p = im.GetTablaFilas()[fila];
    const size_t fin = fila + 1 < im.GetAlto() ? im.GetTablaFilas()[fila + 1] : size_t(im.GetTamDatos());
    uint32_t tipo = 0;
    while (p < fin) {
        const int32_t largo = d[p++];
        cuentas.push_back(largo);
        if (tipo != 0) p += size_t(largo) * (de16 ? 2 : 1);
        tipo = (tipo + 1) & 3;
    }
    return cuentas;
}

// The shared render target's buffers for the life of the test.
class ConDestinoMalla : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GEDestinoMalla::CreaGlobales(), 0);
        estadoAnterior = g_EstadoMalla;
        g_EstadoMalla = EstadoDibujoMalla();
    }
    void TearDown() override
    {
        g_EstadoMalla = estadoAnterior;
        VerRecortes = 0;
        GEDestinoMalla::LiberaGlobales();
    }
    // Pixel (x, y) of a target of width w, in the shared buffers.
    static uint16_t& Color(const GEDestinoMalla& d, int32_t x, int32_t y)
    {
        return GEDestinoMalla::GetColores()[size_t(y) * d.ancho + size_t(x)];
    }
    static uint32_t& Entrada(const GEDestinoMalla& d, int32_t x, int32_t y)
    {
        return GEDestinoMalla::GetEntradas()[size_t(y) * d.ancho + size_t(x)];
    }
    EstadoDibujoMalla estadoAnterior;
};

// A demo model loaded from memory with a player on one of its animations.
struct ModeloCargado {
    GEDatosAnimacion3d datos;
    GEAnimacion3d jugador;
    GEMalla* malla = nullptr;
    int32_t error = 0;

    ModeloCargado(const demo::ModeloLDMB& modelo, uint32_t version, const char* animacion, float tiempo)
    {
        CompresionAnimaciones sinReduccion(false);
        error = Carga(datos, modelo, version);
        if (error != 0) return;
        malla = jugador.SetDatos(&datos);
        if (malla == nullptr || jugador.SetAnimacionPorNombre(animacion, tiempo, true) != 0) error = -1;
    }
};

// The camera of the tests: turned 160 degrees (the demo figure's squares face it), looking down
// 30 degrees.
constexpr int32_t kRotacionPrueba = 0x72000000;
constexpr int32_t kInclinacionPrueba = 0x15555555;

inline GETransformacion VistaPrueba(float x = 0.0f, float y = 0.0f, float z = 0.0f)
{
    GETransformacion t;
    const float origen[3] = {x, y, z};
    t.Inicializa(kRotacionPrueba, kInclinacionPrueba, origen);
    return t;
}

}  // namespace prueba
