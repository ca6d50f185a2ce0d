// The visible area of a vision over small scenes described by code: what is gathered, the shadows
// of steps, the bands by day and night, and the pieces that are too thin to keep.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Percepcion/AreaVisible.h"
#include "Juego/Percepcion/VistaTriangular.h"

namespace {

using prueba::Caja;

// A watcher standing at (x, y) of a scene, looking along +x with a vision of the given range.
class Vigia {
public:
    Vigia(GeometriaEscenario& escena, float x, float y, float rango, bool noche = false, bool ignora = false)
    {
        suelo = escena.GetPoligonoBajoPunto(x, y, 1e6f);
        bicho.SetNombre("Vigia");
        bicho.PonPosicion({x, y, suelo ? suelo->GetAlturaEn(x, y) : 0.0f});
        bicho.SetPoligono(suelo);
        bicho.SetEscenario(0);
        bicho.SetEstadoFisico(FST_ANDANDO);
        bicho.SetVista(&vista);
        EXPECT_EQ(vista.Lee(nullptr, &bicho), 0);
        vista.nocturna = noche;
        vista.SetIgnoraPostura(ignora);
        vista.SetRango(rango);
        EXPECT_EQ(area.Inicia(&vista), 0);
    }
    ~Vigia()
    {
        area.Detiene();
        bicho.SetVista(nullptr);
    }
    std::set<const PoligonoMapa*> Fuentes() const
    {
        std::set<const PoligonoMapa*> s;
        for (const PoligonoVisible& p : area.GetPiezas()) s.insert(p.fuente);
        return s;
    }
    std::set<int32_t> Bandas() const
    {
        std::set<int32_t> s;
        for (const PoligonoVisible& p : area.GetPiezas()) s.insert(p.banda);
        return s;
    }

    PoligonoMapa* suelo = nullptr;
    Bicho bicho;
    VistaTriangular vista;
    AreaVisible area;
};

std::unique_ptr<ListaGeometriasEscenario> Escena(std::initializer_list<std::pair<float, uint32_t>> cajas)
{
    demo::MallaSector malla;
    float x = 0.0f;
    for (const auto& [altura, flags] : cajas) {
        Caja(malla, x, 0, x + 200, 200, altura, flags);
        x += 200.0f;
    }
    return prueba::CargaEscena(malla.Termina("A", {}));
}

TEST(AreaVisiblePrueba, WhatTheEyeGathers)
{
    // An eye on an occluder sees nothing.
    {
        auto lista = Escena({{0, POLIGONO_TRANSITABLE | POLIGONO_OCLUSOR}, {0, POLIGONO_TRANSITABLE}});
        ASSERT_TRUE(lista);
        Vigia v(*lista->GetGeometria(0), 100, 100, 500);
        EXPECT_TRUE(v.area.Calcula());
        EXPECT_EQ(v.area.GetNumPiezas(), 0);
    }
    // A floor flagged "NOVISTAS" is never drawn, though in plain view; the floors around are.
    {
        auto lista = Escena(
            {{0, POLIGONO_TRANSITABLE}, {0, POLIGONO_TRANSITABLE | POLIGONO_NOVISTAS}, {0, POLIGONO_TRANSITABLE}});
        ASSERT_TRUE(lista);
        GeometriaEscenario& g = *lista->GetGeometria(0);
        Vigia v(g, 100, 100, 500);
        EXPECT_TRUE(v.area.Calcula());
        const std::set<const PoligonoMapa*> fuentes = v.Fuentes();
        EXPECT_TRUE(fuentes.count(&prueba::Poligono(g, 0)));
        EXPECT_FALSE(fuentes.count(&prueba::Poligono(g, 1)));
        EXPECT_TRUE(fuentes.count(&prueba::Poligono(g, 2)));
        // Every piece lies inside the view triangle and within the long reach.
        for (const PoligonoVisible& p : v.area.GetPiezas())
            for (int32_t i = 0; i < p.numVertices; ++i) {
                EXPECT_GE(p.vertices[i][0], 100.0f - 0.01f);
                EXPECT_LE(std::hypot(p.vertices[i][0] - 100.0f, p.vertices[i][1] - 100.0f), 500.0f * 1.01f);
            }
    }
}

TEST(AreaVisiblePrueba, AStepOfThirtyCastsAShadowAndOneOfTwentyDoesNot)
{
    struct Caso {
        float escalon;
        int32_t sombras;
    };
    for (const Caso& caso : std::vector<Caso>{{30, 1}, {20, 0}, {-30, 1}}) {
        SCOPED_TRACE(caso.escalon);
        auto lista = Escena({{0, POLIGONO_TRANSITABLE}, {caso.escalon, POLIGONO_TRANSITABLE}});
        ASSERT_TRUE(lista);
        Vigia v(*lista->GetGeometria(0), 100, 100, 350);
        EXPECT_TRUE(v.area.Calcula());
        if (caso.sombras > 0)
            EXPECT_GE(v.area.GetNumSombrasEscalon(), caso.sombras);
        else
            EXPECT_EQ(v.area.GetNumSombrasEscalon(), 0);
    }
}

TEST(AreaVisiblePrueba, BandsByDayAndByNight)
{
    struct Caso {
        bool noche, ignora;
        std::set<int32_t> bandas;
    };
    const std::vector<Caso> casos = {
        {false, false, {BANDA_CONO_CERCA, BANDA_CONO_MEDIA}},
        {false, true, {BANDA_CONO_CERCA}},
        {true, false, {BANDA_CONO_CERCA, BANDA_CONO_MEDIA, BANDA_CONO_LEJOS}},
        {true, true, {BANDA_CONO_CERCA, BANDA_CONO_LEJOS}},
    };
    auto lista = Escena({{0, POLIGONO_TRANSITABLE}, {0, POLIGONO_TRANSITABLE}, {0, POLIGONO_TRANSITABLE}});
    ASSERT_TRUE(lista);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << "night " << caso.noche << " ignoring posture " << caso.ignora);
        Vigia v(*lista->GetGeometria(0), 20, 100, 500, caso.noche, caso.ignora);
        EXPECT_TRUE(v.area.Calcula());
        EXPECT_EQ(v.Bandas(), caso.bandas);
    }
}

TEST(AreaVisiblePrueba, RecomputesOnlyOnAChangeOrWhenAsked)
{
    auto lista = Escena({{0, POLIGONO_TRANSITABLE}, {0, POLIGONO_TRANSITABLE}});
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    Vigia v(g, 100, 100, 300);
    ASSERT_TRUE(v.area.Calcula());
    const int32_t marca = g.marcaVisitaPoligonos;
    EXPECT_TRUE(v.area.Calcula());
    EXPECT_EQ(g.marcaVisitaPoligonos, marca) << "standing still computes nothing";
    v.vista.SetGiroCabeza(1);
    EXPECT_TRUE(v.area.Calcula());
    EXPECT_NE(g.marcaVisitaPoligonos, marca) << "the smallest turn of the head recomputes";
    const int32_t otra = g.marcaVisitaPoligonos;
    v.vista.configurada = 1;
    EXPECT_TRUE(v.area.Calcula());
    EXPECT_NE(g.marcaVisitaPoligonos, otra);
    EXPECT_EQ(v.vista.configurada, 0);
    // Off, nothing may be drawn.
    v.vista.flagsVista &= ~VISTA_ACTIVA;
    EXPECT_FALSE(v.area.Calcula());
}

TEST(AreaVisiblePrueba, ThinPiecesAreNotKept)
{
    auto pieza = [](std::initializer_list<std::pair<float, float>> vertices) {
        PoligonoVisible p;
        for (const auto& [x, y] : vertices) {
            p.vertices[p.numVertices][0] = x;
            p.vertices[p.numVertices][1] = y;
            p.vertices[p.numVertices][2] = 0;
            ++p.numVertices;
        }
        return p;
    };
    struct Caso {
        PoligonoVisible p;
        bool guardada;
    };
    const std::vector<Caso> casos = {
        {pieza({{0, 0}, {10, 0}, {10, 10}}), true},           {pieza({{0, 0}, {1.4f, 0}, {1.4f, 1.4f}}), false},
        {pieza({{0, 0}, {100, 0}, {100, 1}, {0, 1}}), false},  // a sliver: only two long sides
        {pieza({{0, 0}, {100, 0}, {100, 2}, {0, 2}}), true},  {pieza({{0, 0}, {10, 0}}), false},
    };
    for (const Caso& caso : casos) EXPECT_EQ(AreaVisible::IsPiezaSuficiente(caso.p), caso.guardada);
    // Clipping keeps the side asked for, with heights along the sides.
    PoligonoVisible cuadrado = pieza({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    cuadrado.vertices[1][2] = cuadrado.vertices[2][2] = 10;
    BordeVista borde;
    borde.Pon({5, 0}, {5, 10});  // beyond: x < 5
    PoligonoVisible dentro, fuera;
    AreaVisible::Recorta(cuadrado, borde, false, dentro);
    AreaVisible::Recorta(cuadrado, borde, true, fuera);
    ASSERT_EQ(dentro.numVertices, 4);
    ASSERT_EQ(fuera.numVertices, 4);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_GE(dentro.vertices[i][0], 5.0f);
        EXPECT_LE(fuera.vertices[i][0], 5.0f);
        if (dentro.vertices[i][0] == 5.0f) EXPECT_FLOAT_EQ(dentro.vertices[i][2], 5.0f);
    }
}

}  // namespace
