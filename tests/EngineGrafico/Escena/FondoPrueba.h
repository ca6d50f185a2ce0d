// Fixtures of the background block tests: small block files made by the demo's writer, a loader
// that serves a block cache at once on the calling thread, and the reference decoding of a level.
#pragma once

#include "formatos/EscritorFCDE.h"
#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Objetos3D/TablasColorFondo.h"
#include "EngineGrafico/Raster/GEProveedorBloques.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "data/FlujoFicheroMemoria.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace prueba {

// A picture with detail everywhere: gradients, stripes and a disc, different for each seed.
inline demo::ImagenRGB ImagenFondo(uint32_t ancho, uint32_t alto, uint32_t semilla = 0)
{
    demo::ImagenRGB im{ancho, alto, std::vector<uint8_t>(size_t(ancho) * alto * 3)};
    for (uint32_t y = 0; y < alto; ++y)
        for (uint32_t x = 0; x < ancho; ++x) {
            uint8_t* p = &im.rgb[(size_t(y) * ancho + x) * 3];
            const uint32_t dx = x - ancho / 2, dy = y - alto / 2;
            const bool disco = dx * dx + dy * dy < (ancho / 4) * (ancho / 4);
            p[0] = uint8_t(x * 3 + semilla * 40);
            p[1] = uint8_t(disco ? 220 : y * 2 + ((x / 5) % 2) * 40);
            p[2] = uint8_t((x + y) / 2 + semilla * 17);
        }
    return im;
}

// A block file of one picture: `vistas` camera views (view v drawn with seed v), one entry per
// level code given, the picture scaled down to each level.
inline demo::FicheroFCDE DescripcionFondo(uint32_t ancho, uint32_t alto, const std::vector<uint32_t>& niveles,
                                          uint32_t vistas = 1, uint32_t version = 0x20000)
{
    demo::FicheroFCDE f;
    f.version = version;
    f.yuv = demo::TablaYUVDemo();
    const demo::CodificadorCeldas cod(f.yuv);
    f.vistas.resize(vistas);
    for (uint32_t v = 0; v < vistas; ++v)
        for (uint32_t n : niveles) {
            const float s = demo::EscalaNivelFCDE(n) > 0 ? demo::EscalaNivelFCDE(n) : 1.0f;
            f.vistas[v].push_back(
                demo::EntradaDeImagen(ImagenFondo(uint32_t(float(ancho) * s), uint32_t(float(alto) * s), v), n, cod));
        }
    return f;
}

inline std::vector<uint8_t> BytesFondo(uint32_t ancho, uint32_t alto, const std::vector<uint32_t>& niveles,
                                       uint32_t vistas = 1)
{
    return demo::EscribeFCDE(DescripcionFondo(ancho, alto, niveles, vistas));
}

// A night filter that darkens and tints blue.
inline GEFiltroColor FiltroNoche()
{
    GEFiltroColor f;
    f.CreaTinte(0, 0, 160, GEFiltroColor::TINTE_OSCURO);
    return f;
}

// A loader that keeps one or more block files in memory and, when asked, serves a cache's
// request lists on the calling thread: every listed block is copied into its slot and marked
// loaded (or stale, for the positions named in `fallos`).
class ProveedorPrueba : public GEProveedorBloques {
public:
    bool iniciado = true;
    bool dinamico = true;
    struct Registro {
        int32_t clave = 0;
        std::vector<uint8_t> bytes;
        std::unique_ptr<FicheroCargaDinamica> fichero;
    };
    std::vector<Registro> registros;
    std::vector<std::pair<int32_t, int32_t>> fallos;
    int32_t cancelaciones = 0;

    bool Registra(int32_t clave, std::vector<uint8_t> bytes, const GEFiltroColor* filtro = nullptr)
    {
        Registro r{clave, std::move(bytes), std::make_unique<FicheroCargaDinamica>()};
        FlujoFicheroMemoria flujo(r.bytes);
        if (r.fichero->Lee(flujo, filtro) != 0) return false;
        registros.push_back(std::move(r));
        return true;
    }
    // Gives every image its blocks in memory, as the in-memory loader keeps them.
    void HazResidente()
    {
        dinamico = false;
        for (Registro& r : registros) {
            VistaCargaDinamica& d = r.fichero->directorio;
            for (uint32_t v = 0; v < d.GetNumVistas(); ++v)
                for (uint32_t e = 0; e < d.GetNumNiveles(); ++e) {
                    NivelVista* n = d.GetNivel(v, e);
                    const uint32_t cuenta = uint32_t((r.bytes.size() - n->inicioBloques) / BloqueFondo::TAMANO_DATOS);
                    n->imagen->CreaBloquesResidentes(cuenta);
                    for (uint32_t b = 0; b < cuenta; ++b) {
                        BloqueFondo& bloque = n->imagen->GetBloquesResidentes()[b];
                        bloque.datos = r.bytes.data() + n->inicioBloques + size_t(b) * BloqueFondo::TAMANO_DATOS;
                        bloque.tieneCeldas = 1;
                    }
                }
        }
    }

    bool IsIniciado() const override { return iniciado; }
    bool IsDinamico() const override { return dinamico; }
    VistaCargaDinamica* GetDirectorio(int32_t clave) override
    {
        Registro* r = Busca(clave);
        return r ? &r->fichero->directorio : nullptr;
    }
    TablasColorFondo* GetTablaColor(int32_t clave) override
    {
        Registro* r = Busca(clave);
        return r ? &r->fichero->tablas : nullptr;
    }
    bool CancelaConsumidor(GERenderPerspectiva* cache) override
    {
        ++cancelaciones;
        return cache != nullptr && iniciado;
    }

    // Serves the three lists in order; the number of blocks served.
    int32_t Sirve(GERenderPerspectiva& cache)
    {
        int32_t servidos = 0;
        for (int32_t l = GERenderPerspectiva::LISTA_VISIBLES; l <= GERenderPerspectiva::LISTA_RESTO; ++l) {
            for (uint32_t hueco : cache.GetLista(l)) {
                EstadoHueco& e = cache.GetEstadoHueco(hueco);
                const ValorHueco v = e.Get();
                BloqueFondo* b = cache.PreparaHueco(v.columna, v.fila);
                uint32_t offset = 0;
                Registro* r = Busca(v.clave);
                const bool falla = std::find(fallos.begin(), fallos.end(),
                                             std::make_pair(int32_t(v.columna), int32_t(v.fila))) != fallos.end();
                if (b == nullptr || r == nullptr || !cache.GetOffsetBloque(v.columna, v.fila, offset) || falla) {
                    e.SetEstado(EstadoHueco::OBSOLETO);
                    continue;
                }
                std::memcpy(b->datos, r->bytes.data() + offset, BloqueFondo::TAMANO_DATOS);
                e.SetEstado(EstadoHueco::CARGADO);
                ++servidos;
            }
            cache.GetLista(l).clear();
        }
        return servidos;
    }

private:
    Registro* Busca(int32_t clave)
    {
        for (Registro& r : registros)
            if (r.clave == clave) return &r;
        return nullptr;
    }
};

// A level image decoded straight from the file: absent cells and missing blocks black. Pixels
// of the whole block grid (bloquesX x 64 by bloquesY x 64).
inline std::vector<uint16_t> DecodificaNivel(const std::vector<uint8_t>& bytes, FicheroCargaDinamica& fichero,
                                             int32_t vista, int32_t entrada, bool noche = false)
{
    NivelVista* n = fichero.directorio.GetNivel(vista, entrada);
    const ImagenCargaDinamica& im = *n->imagen;
    const uint32_t ancho = im.GetBloquesX() * 64;
    std::vector<uint16_t> pixeles(size_t(ancho) * im.GetBloquesY() * 64, 0);
    const uint16_t* tabla = fichero.tablas.GetTabla(noche);
    for (uint32_t by = 0; by < im.GetBloquesY(); ++by)
        for (uint32_t bx = 0; bx < im.GetBloquesX(); ++bx) {
            const uint16_t numero = im.GetBloque(bx, by);
            if (numero == ImagenCargaDinamica::SIN_BLOQUE) continue;
            const uint8_t* bloque = bytes.data() + n->inicioBloques + size_t(numero) * BloqueFondo::TAMANO_DATOS;
            for (uint32_t cy = 0; cy < 8; ++cy)
                for (uint32_t cx = 0; cx < 8; ++cx)
                    if (bloque[cy] & (0x80 >> cx))
                        DecodificaCelda(tabla, &pixeles[size_t(by * 64 + cy * 8) * ancho + bx * 64 + cx * 8],
                                        int32_t(ancho * 2), bloque + 8 + (cy * 8 + cx) * 56);
        }
    return pixeles;
}

}  // namespace prueba
