// Operations on single floor polygons: the inside test, pieces, moving toward the centre, the
// current, flat heights, projections, flag names, overlap and occupants.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Geometria/EscenaPrueba.h"
#include "base/AngulosBinarios.h"

namespace {

using prueba::PoligonoSuelto;

TEST(PoligonoMapa, ContienePuntoReglasDelBorde)
{
    const PoligonoSuelto cuadrado({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // An L: the notch at the top right lies outside.
    const PoligonoSuelto ele({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    struct Caso {
        const PoligonoSuelto* poligono;
        Punto2D punto;
        bool dentro;
    };
    const Caso casos[] = {
        {&cuadrado, {5, 5}, true},   {&cuadrado, {0, 0}, true},  // a corner
        {&cuadrado, {10, 10}, true}, {&cuadrado, {5, 0}, false},  // the side at the lowest y
        {&cuadrado, {5, 10}, true},  {&cuadrado, {0, 5}, false},  // the side at the lowest x
        {&cuadrado, {10, 5}, true},  {&cuadrado, {10.5f, 5}, false}, {&cuadrado, {5, -0.01f}, false},
        {&ele, {2, 8}, true},        {&ele, {8, 2}, true},           {&ele, {7, 7}, false},  // in the notch
        {&ele, {4, 4}, true},  // the inner corner
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.poligono->p.ContienePunto(c.punto), c.dentro) << c.punto.x << ", " << c.punto.y;

    PoligonoMapa vacio;
    vacio.maxX = vacio.maxY = 10;
    EXPECT_FALSE(vacio.ContienePunto(5, 5)) << "a polygon without edges contains nothing";
}

TEST(PoligonoMapa, PiezasConvexas)
{
    PoligonoSuelto s({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    PoligonoMapa& p = s.p;
    EXPECT_EQ(p.GetPiezaEnPunto(5, 5), -1) << "no pieces";

    // Two halves of the rectangle, then a piece without half-planes that takes everything else.
    p.numPiezas = 3;
    p.piezas.reset(new PiezaConvexa[3]);
    const SemiplanoPieza izquierda[] = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}};
    const SemiplanoPieza derecha[] = {{10, 0, 20, 0}, {20, 0, 20, 10}, {20, 10, 10, 10}, {10, 10, 10, 0}};
    for (int i = 0; i < 2; ++i) {
        p.piezas[i].id = 7 + i;
        p.piezas[i].numSemiplanos = 4;
        p.piezas[i].semiplanos.reset(new SemiplanoPieza[4]);
        for (int k = 0; k < 4; ++k) p.piezas[i].semiplanos[k] = (i == 0 ? izquierda : derecha)[k];
    }
    p.piezas[2].id = 42;
    EXPECT_EQ(p.GetPiezaEnPunto(5, 5), 7);
    EXPECT_EQ(p.GetPiezaEnPunto(15, 5), 8);
    EXPECT_EQ(p.GetPiezaEnPunto(10, 5), 42) << "on the line between the halves: in neither";
    EXPECT_EQ(p.GetPiezaEnPunto(-5, 5), 42);

    // Marks follow the scene's polygon stamp.
    GeometriaEscenario escena;
    p.geometria = &escena;
    EXPECT_FALSE(p.IsPiezaMarcada(8));
    p.MarcaPieza(8);
    EXPECT_TRUE(p.IsPiezaMarcada(8));
    EXPECT_FALSE(p.IsPiezaMarcada(7));
    EXPECT_FALSE(p.IsPiezaMarcada(99)) << "no piece has that id";
    IncrementaMarcaVisitaPoligonos(&escena);
    EXPECT_FALSE(p.IsPiezaMarcada(8)) << "a new pass";
}

TEST(PoligonoMapa, AcercaAlCentro)
{
    const PoligonoSuelto s({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Caso {
        Punto2D desde;
        float paso;
    };
    for (const Caso& c : {Caso{{5.3f, 5}, 0.045f}, Caso{{5, 0}, 0.2f}, Caso{{5, 5}, 0.0f}, Caso{{5.5f, 5.5f}, 0.2f}}) {
        float x = c.desde.x, y = c.desde.y;
        s.p.AcercaAlCentro(x, y);
        EXPECT_NEAR(std::hypot(x - c.desde.x, y - c.desde.y), c.paso, 1e-5f);
        EXPECT_LE(std::hypot(x - 5, y - 5), std::hypot(c.desde.x - 5, c.desde.y - 5)) << "toward the centre";
    }
}

TEST(PoligonoMapa, Corriente)
{
    PoligonoMapa p;
    struct Caso {
        int32_t fuerza;
        uint32_t angulo;
        uint8_t byte;
    };
    for (const Caso& c : {Caso{2, ANGULO_90, 144}, Caso{1, ANGULO_270, 64 + 48}, Caso{3, 0, 192}, Caso{0, ANGULO_45, 8},
                          Caso{1, 0x0E000000, 64 + 3}}) {
        p.SetCorriente(c.fuerza, int32_t(c.angulo));
        EXPECT_EQ(p.corriente, c.byte) << c.fuerza << " " << c.angulo;
    }
    p.corriente = 0x45;  // direction 5 (28.125 degrees), strength 1
    const Punto2D v = p.GetCorriente();
    EXPECT_NEAR(v.x, std::cos(28.125 * 3.14159265358979 / 180), 1e-5);
    EXPECT_NEAR(v.y, std::sin(28.125 * 3.14159265358979 / 180), 1e-5);
    p.corriente = 0;
    EXPECT_EQ(p.GetCorriente(), (Punto2D{0, 0}));
}

TEST(PoligonoMapa, AlturasYPlano)
{
    PoligonoSuelto s({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    PoligonoMapa& p = s.p;
    p.a = 1.0f, p.b = 2.0f, p.c = 5.0f;
    EXPECT_EQ(p.GetAlturaEn(3, 4), 5.0f) << "flat: c whatever a and b hold";
    p.flags &= ~POLIGONO_PLANO;
    EXPECT_EQ(p.GetAlturaEn(3, 4), 16.0f);

    for (int i = 0; i < 4; ++i) s.tramos[size_t(i)].zOrigen = float(i * 3 - 2);
    float minimo = 0, maximo = 0;
    p.GetRangoAltura(minimo, maximo);
    EXPECT_EQ(minimo, -2.0f);
    EXPECT_EQ(maximo, 7.0f);
    PoligonoMapa vacio;
    vacio.GetRangoAltura(minimo, maximo);
    EXPECT_EQ(minimo, 1e8f);
    EXPECT_EQ(maximo, -10000.0f);
}

TEST(PoligonoMapa, AlturaPlanaPonLosSaltosDeLosGemelos)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 10, 10, 0);
    prueba::Caja(malla, 10, 0, 20, 10, 10);
    auto lista = prueba::CargaEscena(malla.Termina("PLANA", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa& a = prueba::Poligono(g, 0);
    TramoPoligono& comun = prueba::Tramo(a, 10, 0, 10, 10);
    ASSERT_NE(comun.gemelo, nullptr);
    EXPECT_EQ(comun.salto, 10.0f);

    a.SetAlturaPlana(30.0f);
    EXPECT_EQ(a.GetAlturaEn(5, 5), 30.0f);
    EXPECT_EQ(a.a, 0.0f);
    EXPECT_EQ(comun.zOrigen, 30.0f);
    EXPECT_EQ(comun.zDestino, 30.0f);
    EXPECT_EQ(comun.salto, 20.0f);
    EXPECT_EQ(comun.gemelo->salto, 20.0f);
    EXPECT_EQ(prueba::Tramo(a, 0, 0, 10, 0).salto, 1e8f) << "a border edge";
}

TEST(PoligonoMapa, ProyeccionSobreUnTramo)
{
    const PoligonoSuelto s({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const TramoPoligono& base = s.tramos[0];
    struct Caso {
        Punto2D punto, esperado;
    };
    for (const Caso& c : {Caso{{5, 3}, {5, 0}}, Caso{{-2, 1}, {0, 0}}, Caso{{12, -1}, {10, 0}}, Caso{{0, 7}, {0, 0}},
                          Caso{{10, 4}, {10, 0}}})
        EXPECT_EQ(ProyectaPuntoEnTramo(c.punto, base), c.esperado) << c.punto.x << ", " << c.punto.y;
    const PoligonoSuelto degenerado({{3, 3}, {3, 3}, {4, 4}});
    EXPECT_EQ(ProyectaPuntoEnTramo({9, 9}, degenerado.tramos[0]), (Punto2D{3, 3}));
}

TEST(PoligonoMapa, NombresDeFlags)
{
    struct Caso {
        const char* nombre;
        uint32_t valor;
        int32_t error;
    };
    for (const Caso& c : {Caso{"TRANSITABLE", 1, 0}, Caso{"transitable", 1, 0}, Caso{"OcluSorExplos", 64, 0},
                          Caso{"NOVISTAS", 16, 0}, Caso{"SOLOAGACHADO", 32, 0}, Caso{"OCLUSOR", 2, 0},
                          Caso{"ESCALERA", 0, 1}, Caso{"TRANSITABLES", 0, 1}, Caso{"", 0, 1}}) {
        int32_t error = -1;
        EXPECT_EQ(GetFlagPoligonoPorNombre(c.nombre, &error), c.valor) << c.nombre;
        EXPECT_EQ(error, c.error) << c.nombre;
    }
    EXPECT_EQ(GetFlagPoligonoPorNombre(nullptr), 0u);
}

TEST(PoligonoMapa, Solapamiento)
{
    const PoligonoSuelto a({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Caso {
        const char* que;
        std::vector<Punto2D> b;
        bool solapa;
        bool comun;
    };
    const Caso casos[] = {
        {"apart", {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, false, false},
        {"inside", {{2, 2}, {4, 2}, {4, 4}}, true, false},
        {"around", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, true, false},
        {"crossing with no corner inside", {{-5, 4}, {15, 4}, {15, 6}, {-5, 6}}, true, false},
        // A shared corner makes contained corners not count, unless the other's ring starts there.
        {"sharing a side, starting away from it", {{20, 0}, {20, 10}, {10, 10}, {10, 0}}, false, true},
        {"sharing a corner, starting on it", {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, true, true},
        {"sharing a corner, starting away from it", {{20, 10}, {20, 20}, {10, 20}, {10, 10}}, false, true},
        {"sharing a corner and reaching inside", {{20, 20}, {10, 10}, {5, 5}, {20, 5}}, false, true},
    };
    for (const Caso& c : casos) {
        const PoligonoSuelto b(c.b);
        EXPECT_EQ(a.p.IsSolapado(&b.p), c.solapa) << c.que;
        EXPECT_EQ(a.p.TieneVerticeComun(&b.p), c.comun) << c.que;
    }
    EXPECT_FALSE(a.p.IsSolapado(nullptr));
}

TEST(PoligonoMapa, VecinosYTramosContiguos)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 10, 10, 0);
    prueba::Caja(malla, 10, 0, 20, 10, 0);
    prueba::Caja(malla, 30, 0, 40, 10, 0);
    auto lista = prueba::CargaEscena(malla.Termina("VECINOS", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PoligonoMapa &a = prueba::Poligono(g, 0), &b = prueba::Poligono(g, 1), &c = prueba::Poligono(g, 2);
    EXPECT_EQ(a.BuscaTramoVecino(&b), &prueba::Tramo(a, 10, 0, 10, 10));
    EXPECT_TRUE(a.IsVecino(&b));
    EXPECT_FALSE(a.IsVecino(&c));
    EXPECT_EQ(a.BuscaTramoVecino(nullptr), nullptr);

    TramoPoligono& derecho = prueba::Tramo(a, 10, 0, 10, 10);
    EXPECT_EQ(a.GetTramoContiguo(&derecho, derecho.destino), &prueba::Tramo(a, 10, 10, 0, 10));
    EXPECT_EQ(a.GetTramoContiguo(&derecho, derecho.origen), &prueba::Tramo(a, 0, 0, 10, 0));
    TramoPoligono& primero = a.tramos[0];
    EXPECT_EQ(a.GetTramoContiguo(&primero, primero.origen), &a.tramos[a.numTramos - 1]) << "cyclic";
    EXPECT_EQ(a.GetTramoContiguo(&b.tramos[0], b.tramos[0].origen), nullptr) << "not an edge of this ring";
}

TEST(PoligonoMapa, ZonasDeSombraAlternativas)
{
    PoligonoMapa p;
    p.zonas[1] = 1u << 5;  // zone 37
    const int32_t ninguna[] = {3, 36};
    const int32_t una[] = {3, 37};
    const int32_t fuera[] = {-1, 500};
    EXPECT_FALSE(IsPoligonoEnZonaSombraAlternativa(&p, ninguna, 2));
    EXPECT_TRUE(IsPoligonoEnZonaSombraAlternativa(&p, una, 2));
    EXPECT_FALSE(IsPoligonoEnZonaSombraAlternativa(&p, fuera, 2));
    EXPECT_FALSE(IsPoligonoEnZonaSombraAlternativa(nullptr, una, 2));
}

}  // namespace
