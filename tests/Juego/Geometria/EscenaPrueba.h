// Small scenes for the geometry tests, described by code, written as sector files by the demo's
// writer and read with the game's reader.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Geometria/CargadorSectores.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorSectores.h"

namespace prueba {

// Reads a described scene; null (with a test failure naming the reason) when it does not load.
inline std::unique_ptr<ListaGeometriasEscenario> CargaEscena(const demo::SectorDescrito& sector)
{
    const std::vector<uint8_t> bytes = demo::EscribeSector(sector);
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "PRUEBA.SEC", 0) != 0) {
        ADD_FAILURE() << "the scene does not load: " << cargador.GetError();
        return nullptr;
    }
    cargador.MarcaPoligonosCubiertos();
    return cargador.TomaLista();
}

// An axis-aligned box from (x0, y0) to (x1, y1), counter-clockwise, flat at a height.
inline demo::PoligonoSector& Caja(demo::MallaSector& malla, float x0, float y0, float x1, float y1, float altura,
                                  uint32_t flags = POLIGONO_TRANSITABLE, bool superior = false)
{
    demo::PoligonoSector& p = malla.Anade({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, superior);
    demo::PonPlano(p, altura);
    p.flags |= flags;
    return p;
}

// The polygon of the scene numbered i (main ones first).
inline PoligonoMapa& Poligono(GeometriaEscenario& escena, int32_t i) { return *escena.GetPoligonoPorIndice(i); }

// The edge of polygon p that runs from (x0, y0) to (x1, y1); fails the test when there is none.
inline TramoPoligono& Tramo(PoligonoMapa& p, float x0, float y0, float x1, float y1)
{
    for (uint16_t i = 0; i < p.numTramos; ++i) {
        TramoPoligono& t = p.tramos[i];
        if (t.origen->x == x0 && t.origen->y == y0 && t.destino->x == x1 && t.destino->y == y1) return t;
    }
    ADD_FAILURE() << "no edge (" << x0 << ", " << y0 << ") -> (" << x1 << ", " << y1 << ") in polygon " << p.indice;
    return p.tramos[0];
}

}  // namespace prueba

namespace prueba {

// A polygon on its own (no scene): its ring over its own corners, its box and centre set.
struct PoligonoSuelto {
    explicit PoligonoSuelto(const std::vector<Punto2D>& esquinas, float altura = 0.0f)
        : vertices(esquinas), tramos(esquinas.size())
    {
        p.Inicializa(uint16_t(esquinas.size()), nullptr, 0);
        p.c = altura;
        p.flags = POLIGONO_PLANO | POLIGONO_TRANSITABLE;
        p.tramos = tramos.data();
        p.minX = p.minY = 1e8f;
        p.maxX = p.maxY = -1e8f;
        for (size_t i = 0; i < esquinas.size(); ++i) {
            TramoPoligono& t = tramos[i];
            t.origen = &vertices[i];
            t.destino = &vertices[(i + 1) % esquinas.size()];
            t.dx = t.destino->x - t.origen->x;
            t.dy = t.destino->y - t.origen->y;
            t.zOrigen = t.zDestino = altura;
            t.poligono = &p;
            p.minX = std::min(p.minX, esquinas[i].x), p.maxX = std::max(p.maxX, esquinas[i].x);
            p.minY = std::min(p.minY, esquinas[i].y), p.maxY = std::max(p.maxY, esquinas[i].y);
            p.centro.x += esquinas[i].x / float(esquinas.size());
            p.centro.y += esquinas[i].y / float(esquinas.size());
        }
        p.centro.z = altura;
    }
    PoligonoSuelto(const PoligonoSuelto&) = delete;

    std::vector<Punto2D> vertices;
    std::vector<TramoPoligono> tramos;
    PoligonoMapa p;
};

}  // namespace prueba

namespace prueba {

// Checks that a scene read from a file holds what its description says: names, vertices, each
// polygon's record and ring, and each edge's vertex, neighbour and file flags. The bits the reader
// derives (descent, climb, ladder and hook marks, the climbable bit shared between twins) and the
// edges that an upper polygon took over are allowed for.
inline void ComparaConDescripcion(const GeometriaEscenario& g, const demo::SectorDescrito& s)
{
    constexpr uint32_t kDerivados = TRAMO_BAJADA | TRAMO_ENCARAMABLE | TRAMO_ESCALA_DESPLEGABLE | TRAMO_GANCHO_COLGABLE;
    EXPECT_EQ(std::string(g.nombre), s.nombre.substr(0, 32));
    ASSERT_EQ(g.numZonas, s.zonas.size());
    for (size_t i = 0; i < s.zonas.size(); ++i) EXPECT_EQ(std::string(g.zonas[i].nombre), s.zonas[i].substr(0, 32));
    ASSERT_EQ(g.numVertices, s.vertices.size());
    for (size_t i = 0; i < s.vertices.size(); ++i) {
        EXPECT_EQ(g.vertices[i].x, s.vertices[i][0]);
        EXPECT_EQ(g.vertices[i].y, s.vertices[i][1]);
    }
    ASSERT_EQ(g.GetNumPoligonosTotal(), s.poligonos.size());
    ASSERT_EQ(g.numPoligonosSuperiores, uint32_t(s.numSuperiores));
    for (size_t i = 0; i < s.poligonos.size(); ++i) {
        const demo::PoligonoSector& d = s.poligonos[i];
        const PoligonoMapa& p = g.poligonos[i];
        SCOPED_TRACE("polygon " + std::to_string(i));
        ASSERT_EQ(p.numTramos, d.vertices.size());
        EXPECT_EQ(p.indice, int32_t(i));
        EXPECT_EQ(p.geometria, &g);
        if (d.vertices.empty()) continue;
        EXPECT_EQ(p.flags & ~POLIGONO_CUBIERTO, d.flags & ~POLIGONO_CUBIERTO);
        EXPECT_EQ(p.tipoTerreno, d.terreno);
        EXPECT_EQ(p.terrenoGrafico, d.grafico);
        EXPECT_EQ(p.a, d.a);
        EXPECT_EQ(p.b, d.b);
        EXPECT_NEAR(p.c, d.c, 0.05f);
        for (int w = 0; w < 4; ++w) EXPECT_EQ(p.zonas[w], d.zonas[w]);
        for (size_t j = 0; j < d.vertices.size(); ++j) {
            const TramoPoligono& t = p.tramos[j];
            EXPECT_EQ(t.origen, &g.vertices[d.vertices[j]]);
            EXPECT_EQ(t.destino, &g.vertices[d.vertices[(j + 1) % d.vertices.size()]]);
            EXPECT_EQ(t.poligono, &p);
            const uint32_t fichero = j < d.flagsTramos.size() ? d.flagsTramos[j] : 0;
            EXPECT_EQ(t.flags & ~(kDerivados | TRAMO_ESCALABLE), fichero & ~TRAMO_ESCALABLE);
            if (fichero & TRAMO_ESCALABLE) {
                EXPECT_TRUE(t.flags & TRAMO_ESCALABLE);
            }
            const int32_t vecino = j < d.vecinos.size() ? d.vecinos[j] : -1;
            const PoligonoMapa* esperado = vecino >= 0 ? &g.poligonos[vecino] : nullptr;
            const bool tomado =
                t.vecino && t.vecino->IsSuperior() && !p.IsSuperior() && t.gemelo && t.gemelo->poligono == t.vecino;
            if (!tomado) {
                EXPECT_EQ(t.vecino, esperado) << "edge " << j;
            }
        }
    }
}

// Whether two grids list the same polygons in the same order in every cell (a cell that holds
// nothing and an empty one alike).
inline void ComparaRejillas(const RejillaPoligonos& a, const RejillaPoligonos& b)
{
    ASSERT_EQ(a.columnas, b.columnas);
    ASSERT_EQ(a.filas, b.filas);
    for (int32_t f = 0; f < a.filas; ++f)
        for (int32_t c = 0; c < a.columnas; ++c) {
            int32_t na = 0, nb = 0;
            PoligonoMapa** pa = a.GetPoligonosCelda(c, f, na);
            PoligonoMapa** pb = b.GetPoligonosCelda(c, f, nb);
            ASSERT_EQ(na, nb) << "cell " << c << ", " << f;
            for (int32_t i = 0; i < na; ++i) EXPECT_EQ(pa[i]->indice, pb[i]->indice) << "cell " << c << ", " << f;
        }
}

}  // namespace prueba

namespace prueba {

// The sector with the grid section the game computes from its polygons (sorted as a read grid).
inline demo::SectorDescrito ConRejilla(demo::SectorDescrito sector, demo::RejillaSector tipo)
{
    sector.rejilla = demo::RejillaSector::Ninguna;
    auto lista = CargaEscena(sector);
    if (!lista) return sector;
    RejillaPoligonos& rejilla = lista->GetGeometria(0)->rejilla;
    rejilla.OrdenaCeldas();
    sector.rejilla = tipo;
    sector.columnas = rejilla.columnas;
    sector.filas = rejilla.filas;
    sector.celdas.clear();
    for (int32_t f = 0; f < sector.filas; ++f)
        for (int32_t c = 0; c < sector.columnas; ++c) {
            int32_t n = 0;
            PoligonoMapa** poligonos = rejilla.GetPoligonosCelda(c, f, n);
            std::vector<int32_t> celda;
            for (int32_t i = 0; i < n; ++i) celda.push_back(poligonos[i]->indice);
            sector.celdas.push_back(celda);
        }
    return sector;
}

// Where each part of a sector file written from the description begins.
struct PartesFichero {
    explicit PartesFichero(const demo::SectorDescrito& s)
    {
        cuentas = 12 + 32 * s.zonas.size() + 32;
        size_t tramosTotal = 0;
        for (const auto& p : s.poligonos) tramosTotal += p.vertices.size();
        vertices = cuentas + 16;
        tramos = vertices + 8 * s.vertices.size();
        size_t posicion = tramos + 20 * tramosTotal;
        for (const auto& p : s.poligonos) {
            poligonos.push_back(posicion);
            posicion += 72 + 4 * p.vertices.size();
        }
        rejilla = posicion;
    }
    size_t cuentas, vertices, tramos, rejilla;
    std::vector<size_t> poligonos;
};

inline void PonEntero(std::vector<uint8_t>& bytes, size_t posicion, int32_t valor)
{
    for (int i = 0; i < 4; ++i) bytes[posicion + size_t(i)] = uint8_t(uint32_t(valor) >> (8 * i));
}

// Loads bytes into a reader prepared for one scene; the result of the load.
inline int32_t Carga(const std::vector<uint8_t>& bytes, CargadorSectores& cargador)
{
    if (cargador.Prepara(1) != 0) return -1;
    return cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "PRUEBA.SEC", 0);
}

}  // namespace prueba

namespace prueba {

// The demo's scenes as the game reads them: a file system over the demo's packs alone (its base
// folder holds no DATA folder), the program's for the length of the test and the one before put
// back after it, and the named sectors loaded in order into one list.
class SectoresDemoMontados {
public:
    SectoresDemoMontados() = default;
    SectoresDemoMontados(const SectoresDemoMontados&) = delete;
    SectoresDemoMontados& operator=(const SectoresDemoMontados&) = delete;
    ~SectoresDemoMontados()
    {
        if (publicado) g_SistemaFicheros = anterior;
    }

    // The empty text when every sector loaded, else what failed.
    std::string Carga(std::initializer_list<const char*> nombres)
    {
        const std::string base = BRDL_DIR_DEMO;
        if (sistema.Inicializa((base + "OUTPUT/").c_str()) != 0) return "the demo folder";
        if (sistema.Monta((base + "DATA2.PCK").c_str(), false) != 0) return "the demo pack";
        anterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        publicado = true;
        CargadorSectores cargador;
        if (cargador.Prepara(int32_t(nombres.size())) != 0) return "the sector loader";
        for (const char* nombre : nombres)
            if (cargador.CargaSector(nombre, cargador.GetNumCargadas()) != 0)
                return std::string(nombre) + ": " + cargador.GetError();
        cargador.MarcaPoligonosCubiertos();
        lista = cargador.TomaLista();
        return lista ? "" : "no list";
    }

    std::unique_ptr<ListaGeometriasEscenario> lista;

private:
    SistemaFicheros sistema;
    SistemaFicheros* anterior = nullptr;
    bool publicado = false;
};

}  // namespace prueba
