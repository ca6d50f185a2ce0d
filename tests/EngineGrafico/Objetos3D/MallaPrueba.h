// Fixtures of the mesh drawing tests: the shared render target made for the test, the demo figure
// and vehicle loaded from memory, a camera of a tactics view, and the reading of a 16-bit
// run-length picture back into pixels by run kind.
#pragma once

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/ModelosPrueba.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    void SetUp() override { ASSERT_EQ(GEDestinoMalla::CreaGlobales(), 0); }
    void TearDown() override
    {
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

// A model posed, projected and drawn into the shared target, then converted.
struct RenderMalla {
    GEPoseMalla pose;
    GEProyeccionMalla proyeccion, sombra;
    GEDestinoMalla destino;
    GEImagenRLE16 imagen;
    int32_t nivelDetalle = 0;  // the adaptive detail level the model is drawn at

    // 0 when a picture came out.
    int32_t Dibuja(GEMalla& malla, const GEParametrosMalla& params, const GETransformacion& t, bool profundidad,
                   bool calidad = false, GEControlModelo* control = nullptr)
    {
        if (malla.CalculaPose(&params, pose, control, params.pieza, nullptr) != 0) return 1;
        float minimo[3] = {0, 0, 0}, maximo[3] = {0, 0, 0};
        bool alguno = false;
        auto anade = [&](const GEProyeccionMalla& p) {
            for (int i = 0; i < 3; ++i) {
                minimo[i] = alguno ? std::min(minimo[i], p.minimo[i]) : p.minimo[i];
                maximo[i] = alguno ? std::max(maximo[i], p.maximo[i]) : p.maximo[i];
            }
            alguno = true;
        };
        const bool conPieza = params.pieza >= 0 && malla.Proyecta(&pose, proyeccion, params.pieza, t, nullptr) == 0;
        const bool conSombra =
            params.piezaSombra >= 0 && malla.ProyectaSombra(params, &pose, sombra, params.piezaSombra, t, nullptr) == 0;
        if (conPieza) anade(proyeccion);
        if (conSombra) anade(sombra);
        if (!alguno || GEMalla::AjustaDestino(minimo, maximo, destino, profundidad) != 0) return 1;
        if (conPieza) malla.CuantizaProfundidad(minimo, maximo, pose, proyeccion, params.pieza);
        malla.Pinta(0, &params, &proyeccion, &sombra, destino, conPieza ? params.pieza : -1,
                    conSombra ? params.piezaSombra : -1, calidad, control, nivelDetalle);

        const int32_t r = destino.CopiaAImagen(&imagen, params.umbralBase);
        destino.Reinicia();
        return r == 1 ? 0 : 1;
    }
};

// The sprite drawn with its hot spot at (x, y) of a grey picture, soft pixels blended.
inline std::vector<uint16_t> Fotografia(const GEImagen& sprite, int32_t ancho, int32_t alto, int32_t x, int32_t y)
{
    prueba::LienzoPrueba l(ancho, alto);
    l.Llena(0x8410);
    l.lienzo.PintaImagen(x, y, &sprite, 0, nullptr, 1, 32);
    std::vector<uint16_t> pixeles;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) pixeles.push_back(l.Pixel(x, y));
    return pixeles;
}

}  // namespace prueba
