// The per-view records of objects: their setters and the comparisons that decide which of two
// overlapping objects is drawn first.
#include "EngineGrafico/Objetos3D/GEVistaObjeto.h"

#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(VistaObjeto, SetContornoNormalizaYReutiliza)
{
    GEVistaObjeto r;
    const float p[3] = {1, 2, 3};
    const float horizontal[4] = {0, 0, 2, -8};
    ASSERT_EQ(r.SetContorno(p, 4, horizontal), 0);
    EXPECT_EQ(r.flags, 2);
    EXPECT_EQ(r.plano[2], 1.0f);
    EXPECT_EQ(r.plano[3], -4.0f);
    LineaArista* lineas = r.GetAristas();
    ASSERT_NE(lineas, nullptr);
    lineas[0].a = 5.0f;
    // The same count keeps the lines; another count makes new, zeroed ones.
    const float inclinado[4] = {1, 0, 2, -8};
    ASSERT_EQ(r.SetContorno(p, 4, inclinado), 0);
    EXPECT_EQ(r.flags, 0x12);
    EXPECT_EQ(r.GetAristas(), lineas);
    ASSERT_EQ(r.SetContorno(p, 5, inclinado), 0);
    EXPECT_EQ(r.GetAristas()[0].a, 0.0f);
    EXPECT_EQ(r.numVertices, 5u);
    // A point frees the lines and makes the plane horizontal through its top.
    ASSERT_EQ(r.SetPunto(p, 2.0f, 4.0f), 0);
    EXPECT_EQ(r.GetAristas(), nullptr);
    EXPECT_EQ(r.flags, 0x21);
    EXPECT_EQ(r.plano[0], 0.0f);
    EXPECT_EQ(r.plano[2], 1.0f);
    EXPECT_EQ(r.plano[3], -7.0f);
    // Libera answers 1 for a point without a screen outline, else 0.
    EXPECT_EQ(r.Libera(), 1);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.Libera(), 0);
    r.SetOrdenForzado(-1);
    EXPECT_EQ(r.flags, 0x200);
    r.SetOrdenForzado(1);
    EXPECT_EQ(r.flags, 0x100);
}

// Records of the simple camera (view space = world ground).
struct Registros {
    GETransformacion t = prueba::CamaraSimple();
    ContextoVista c{0, 0, &t};
    std::vector<std::unique_ptr<GEVistaObjeto>> guardados;

    const GEVistaObjeto& Punto(float x, float y, float z, float r, float h, int32_t orden = 0)
    {
        GEReferenciaOrden ref;
        ref.SetPunto(r, h);
        ref.SetOrden(orden);
        return Proyecta(ref, x, y, z);
    }
    // Box footprint of half sizes (mx, my) under a plane at height h (or the plane given).
    const GEVistaObjeto& Caja(float x, float y, float z, float mx, float my, float h, const float* plano = nullptr)
    {
        auto o = prueba::ObjetoCaja(x, y, z, mx, my, h, plano);
        return Proyecta(o->GetReferencia(), x, y, z);
    }
    const GEVistaObjeto& Ninguno()
    {
        guardados.push_back(std::make_unique<GEVistaObjeto>());
        return *guardados.back();
    }
    const GEVistaObjeto& Proyecta(const GEReferenciaOrden& ref, float x, float y, float z)
    {
        guardados.push_back(std::make_unique<GEVistaObjeto>());
        const float p[3] = {x, y, z};
        EXPECT_EQ(ref.Proyecta(*guardados.back(), p, 0, c, nullptr, nullptr), 0);
        return *guardados.back();
    }
};

TEST(VistaObjetoCompara, Casos)
{
    Registros g;
    const float rampa[4] = {-0.5f, 0.0f, 1.0f, -2.0f};  // z = 2 + (x - x0) / 2 over its box
    struct Caso {
        std::string nombre;
        const GEVistaObjeto& r;
        const GEVistaObjeto& q;
        int32_t esperado;
    };
    const Caso casos[] = {
        {"sin tipo", g.Ninguno(), g.Punto(0, 0, 0, 1, 2), 0},
        {"sin tipo detras", g.Punto(0, 0, 0, 1, 2), g.Ninguno(), 0},
        // Points: the farther one (larger y) first; equal y: the first argument first.
        {"punto lejano", g.Punto(0, 5, 0, 1, 2), g.Punto(0, 0, 0, 1, 2), -1},
        {"punto cercano", g.Punto(0, 0, 0, 1, 2), g.Punto(0, 5, 0, 1, 2), 1},
        {"puntos misma y", g.Punto(3, 2, 0, 1, 2), g.Punto(0, 2, 0, 1, 2), -1},
        // Heights: a cylinder whose top is below the other's base goes first, whatever the y.
        {"debajo", g.Punto(0, 0, 0, 1, 2), g.Punto(0, 5, 3, 1, 2), -1},
        {"encima", g.Punto(0, 5, 3, 1, 2), g.Punto(0, 0, 0, 1, 2), 1},
        // Forced order decides between points closer than their radii summed.
        {"delante forzado", g.Punto(0, 1, 0, 2, 2, 1), g.Punto(0, 0, 0, 2, 2), 1},
        {"detras forzado", g.Punto(0, 0, 0, 2, 2, -1), g.Punto(0, 1, 0, 2, 2), -1},
        {"el otro delante", g.Punto(0, 0, 0, 2, 2), g.Punto(0, 1, 0, 2, 2, 1), -1},
        {"el otro detras", g.Punto(0, 1, 0, 2, 2), g.Punto(0, 0, 0, 2, 2, -1), 1},
        {"forzado lejos", g.Punto(0, 0, 0, 1, 2, 1), g.Punto(0, 5, 0, 1, 2), 1},
        {"forzado lejos 2", g.Punto(0, 5, 0, 1, 2, 1), g.Punto(0, 0, 0, 1, 2), -1},
        // A point beside a box: by the extreme point on its side.
        {"punto a la izquierda lejos", g.Punto(-5, 3, 0, 1, 2), g.Caja(0, 0, 0, 2, 2, 3), -1},
        {"punto a la izquierda cerca", g.Punto(-5, -3, 0, 1, 2), g.Caja(0, 0, 0, 2, 2, 3), 1},
        {"punto a la derecha cerca", g.Punto(5, -3, 0, 1, 2), g.Caja(0, 0, 0, 2, 2, 3), 1},
        // Between the extremes: the first footprint edge it lies outside of.
        {"punto delante de la caja", g.Punto(0, -4, 0, 1, 2), g.Caja(0, 0, 0, 2, 2, 3), 1},
        {"punto detras de la caja", g.Punto(0, 4, 0, 1, 2), g.Caja(0, 0, 0, 2, 2, 3), -1},
        {"caja detras del punto", g.Caja(0, 0, 0, 2, 2, 3), g.Punto(0, -4, 0, 1, 2), -1},
        // Inside the footprint no edge has it outside: nothing decides.
        {"punto dentro de la caja", g.Punto(0, 0, 0, 1, 2), g.Caja(0, 0, 0, 2, 2, 3), 0},
        // Boxes side by side and one spanning the other.
        {"caja izquierda lejana", g.Caja(-5, 3, 0, 2, 2, 3), g.Caja(5, 0, 0, 2, 2, 3), -1},
        {"caja izquierda cercana", g.Caja(-5, -3, 0, 2, 2, 3), g.Caja(5, 0, 0, 2, 2, 3), 1},
        {"caja derecha cercana", g.Caja(5, -3, 0, 2, 2, 3), g.Caja(-5, 0, 0, 2, 2, 3), 1},
        {"caja ancha delante", g.Caja(0, -5, 0, 6, 1, 3), g.Caja(0, 0, 0, 2, 2, 3), 1},
        {"caja ancha detras", g.Caja(0, 5, 0, 6, 1, 3), g.Caja(0, 0, 0, 2, 2, 3), -1},
        {"cajas solapadas delante", g.Caja(2, -5, 0, 2, 2, 3), g.Caja(0, 0, 0, 2, 2, 3), 1},
        {"cajas solapadas detras", g.Caja(2, 5, 0, 2, 2, 3), g.Caja(0, 0, 0, 2, 2, 3), -1},
        // A ramp goes before what stands above its plane, and before what stands above its top.
        {"punto sobre la rampa", g.Caja(0, 0, 0, 4, 4, 0, rampa), g.Punto(0, 0, 3, 1, 2), -1},
        {"rampa bajo el punto", g.Caja(0, 0, 0, 4, 4, 0, rampa), g.Punto(0, 0, 10, 1, 2), -1},
        {"caja sobre la rampa", g.Caja(0, 0, 0, 4, 4, 0, rampa), g.Caja(0, 0, 3.5f, 1, 1, 1), -1},
        {"sobre la rampa al reves", g.Punto(0, 0, 3, 1, 2), g.Caja(0, 0, 0, 4, 4, 0, rampa), 1},
        {"punto bajo la rampa", g.Punto(0, 5, 0, 1, 1), g.Caja(0, 0, 0, 4, 4, 0, rampa), -1},
    };
    for (const Caso& c : casos) EXPECT_EQ(GEVistaObjeto::Compara(c.r, c.q), c.esperado) << c.nombre;
}

TEST(VistaObjetoCompara, ConUnPunto)
{
    Registros g;
    const float rampa[4] = {-0.5f, 0.0f, 1.0f, -2.0f};
    struct Caso {
        std::string nombre;
        const GEVistaObjeto& r;
        float p[3];
        int32_t esperado;
    };
    const Caso casos[] = {
        {"sin tipo", g.Ninguno(), {0, 0, 0}, 0},
        {"sobre el cilindro", g.Punto(0, 0, 0, 1, 2), {0, -5, 3}, -1},
        {"bajo su base", g.Punto(0, 0, 1, 1, 2), {0, 5, 0}, 1},
        {"delante", g.Punto(0, 0, 0, 1, 2), {0, -1, 0}, -1},
        {"detras", g.Punto(0, 0, 0, 1, 2), {0, 1, 0}, 1},
        {"sobre la rampa", g.Caja(0, 0, 0, 4, 4, 0, rampa), {-3, 0, 1}, -1},
        {"bajo la rampa detras", g.Caja(0, 0, 0, 4, 4, 0, rampa), {3, 2, 1}, 1},
    };
    for (const Caso& c : casos) EXPECT_EQ(GEVistaObjeto::ComparaPunto(c.r, c.p), c.esperado) << c.nombre;
}

}  // namespace
