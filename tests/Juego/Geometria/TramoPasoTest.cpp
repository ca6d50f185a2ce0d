// Crossing points of an edge, the ladder and hook tests at an edge, and the ladder marks.
#include <gtest/gtest.h>

#include "EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"

namespace {

using prueba::Caja;

// Three boxes in a row along x, 40 deep: the own side A from 0 to 40, B from 40 to `finB`, C from
// `finB` to 200; each at its height and with its flags.
struct Hilera {
    Hilera(float finB, float alturaB = 0.0f, uint32_t flagsC = POLIGONO_TRANSITABLE, uint8_t terrenoB = TERRENO_TIERRA)
    {
        demo::MallaSector malla;
        Caja(malla, 0, 0, 40, 40, 0.0f);
        Caja(malla, 40, 0, finB, 40, alturaB).terreno = terrenoB;
        Caja(malla, finB, 0, 200, 40, 0.0f, flagsC);
        lista = prueba::CargaEscena(malla.Termina("HILERA", {"Z"}));
        if (!lista) return;
        g = lista->GetGeometria(0);
        a = &prueba::Poligono(*g, 0);
        b = &prueba::Poligono(*g, 1);
        tramo = &prueba::Tramo(*a, 40, 0, 40, 40);
        gemelo = tramo->gemelo;
    }
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    PoligonoMapa* a = nullptr;
    PoligonoMapa* b = nullptr;
    TramoPoligono* tramo = nullptr;
    TramoPoligono* gemelo = nullptr;
};

TEST(TramoPasoPuntos, DistanciasPorClaseDeTramo)
{
    struct Caso {
        const char* nombre;
        float finB;
        bool bajada;
        bool porClase;  // GetPuntosPasoBajada instead of GetPuntosPaso
        float cercaX, lejosX;
    } casos[] = {
        {"ordinary crossing", 100, false, false, 28.0f, 58.2f},
        {"drop edge", 100, true, true, 35.0f, 59.7757f},
        {"ordinary edge by kind", 100, false, true, 28.0f, 50.0f},
        {"narrow neighbour: 0.2 inside its far side", 50, false, false, 28.0f, 49.8f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Hilera h(k.finB, 3.0f);
        ASSERT_TRUE(h.tramo && h.gemelo);
        h.tramo->flags = k.bajada ? (h.tramo->flags | TRAMO_BAJADA) : (h.tramo->flags & ~TRAMO_BAJADA);
        Vector3D cerca, trabajo, lejos;
        if (k.porClase)
            h.tramo->GetPuntosPasoBajada({40, 20}, &cerca, &trabajo, &lejos);
        else
            h.tramo->GetPuntosPaso({40, 20}, &cerca, &trabajo, &lejos);
        EXPECT_NEAR(cerca.x, k.cercaX, 1e-4f);
        EXPECT_FLOAT_EQ(cerca.y, 20.0f);
        EXPECT_FLOAT_EQ(cerca.z, 0.0f);
        EXPECT_NEAR(lejos.x, k.lejosX, 1e-4f);
        EXPECT_FLOAT_EQ(lejos.z, 3.0f);  // on the neighbour's plane
        EXPECT_EQ(trabajo, cerca);
    }
}

TEST(TramoPasoPuntos, PuntoCercanoFueraDeSuPoligonoSeRetrae)
{
    // The own side is only 8 wide: the near point 12 inside falls out and comes back 0.2 inside,
    // while the work point keeps where it fell.
    demo::MallaSector malla;
    Caja(malla, 32, 0, 40, 40, 0.0f);
    Caja(malla, 40, 0, 100, 40, 0.0f);
    auto lista = prueba::CargaEscena(malla.Termina("ESTRECHO", {"Z"}));
    ASSERT_TRUE(lista);
    TramoPoligono& t = prueba::Tramo(prueba::Poligono(*lista->GetGeometria(0), 0), 40, 0, 40, 40);
    Vector3D cerca, trabajo, lejos;
    t.GetPuntosPaso({40, 20}, &cerca, &trabajo, &lejos);
    EXPECT_NEAR(cerca.x, 32.2f, 1e-4f);
    EXPECT_NEAR(trabajo.x, 28.0f, 1e-4f);
}

TEST(TramoPasoPuntos, PasoAlAgua)
{
    // Land A (0..40), water B (40..100): the land point 25 inside, the water point 50 beyond it,
    // pulled back inside the water when the water is narrower.
    struct Caso {
        float finB;
        float aguaX;
    } casos[] = {{100, 65.0f}, {60, 59.6f}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.finB);
        Hilera h(k.finB, -2.0f, POLIGONO_TRANSITABLE, TERRENO_AGUA);
        ASSERT_TRUE(h.tramo);
        Vector3D tierra, tierra2, agua;
        h.tramo->GetPuntosPasoAgua({40, 20}, &tierra, &tierra2, &agua);
        EXPECT_NEAR(tierra.x, 15.0f, 1e-3f);
        EXPECT_EQ(tierra, tierra2);
        EXPECT_NEAR(agua.x, k.aguaX, 1e-3f);
        EXPECT_FLOAT_EQ(agua.z, -2.0f);
    }
    // Without every output nothing is written.
    Hilera h(100, -2.0f, POLIGONO_TRANSITABLE, TERRENO_AGUA);
    Vector3D tierra{1, 2, 3}, agua{1, 2, 3};
    h.tramo->GetPuntosPasoAgua({40, 20}, &tierra, nullptr, &agua);
    EXPECT_EQ(tierra, (Vector3D{1, 2, 3}));
}

TEST(TramoPasoEscalaGancho, CondicionesDeEscalaDesplegable)
{
    Hilera h(100);
    ASSERT_TRUE(h.tramo && h.gemelo);
    h.gemelo->flags &= ~(TRAMO_ESCALA_DESPLEGABLE | TRAMO_ESCALA);
    EXPECT_FALSE(h.tramo->IsPasoValido({40, 20}, false));  // the twin is no ladder edge
    h.gemelo->flags |= TRAMO_ESCALA_DESPLEGABLE;
    EXPECT_TRUE(h.tramo->IsPasoValido({40, 20}, false));
    // Floor 1.02 + 22.14 / L past the point 200 (here halfway, 30) into the twin's polygon: C.
    EXPECT_TRUE(h.tramo->IsPasoValido({40, 20}, true));
    h.gemelo->flags |= TRAMO_ESCALA;
    EXPECT_FALSE(h.tramo->IsPasoValido({40, 20}, false));  // already holds a ladder
    h.gemelo->flags &= ~TRAMO_ESCALA;
    for (uint32_t f : {POLIGONO_ALAMBRADA, POLIGONO_SOLO_CANIJOS}) {
        h.a->flags |= f;
        EXPECT_FALSE(h.tramo->IsPasoValido({40, 20}, false)) << f;
        h.a->flags &= ~f;
    }
    // Nothing walkable where the ladder would land.
    Hilera sinSuelo(100, 0.0f, 0);
    sinSuelo.gemelo->flags |= TRAMO_ESCALA_DESPLEGABLE;
    EXPECT_TRUE(sinSuelo.tramo->IsPasoValido({40, 20}, false));
    EXPECT_FALSE(sinSuelo.tramo->IsPasoValido({40, 20}, true));
}

TEST(TramoPasoEscalaGancho, GanchoYLimiteDeAltura)
{
    struct Caso {
        float alturaB;
        bool conAltura, sinAltura;
    } casos[] = {{314.0f, true, true}, {315.0f, false, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.alturaB);
        Hilera h(100, k.alturaB);
        ASSERT_TRUE(h.gemelo);
        h.gemelo->flags |= TRAMO_GANCHO_COLGABLE;
        EXPECT_EQ(h.tramo->IsPasoValidoAltura({40, 20}, false), k.conAltura);
        EXPECT_EQ(h.tramo->IsPasoValidoSinAltura({40, 20}, false), k.sinAltura);
        EXPECT_EQ(h.tramo->IsPasoValidoSinAltura({40, 20}, true), k.sinAltura);  // floor at R = Q + 1.02 (Q - P)
        h.gemelo->flags |= TRAMO_GANCHO_USADO;
        EXPECT_FALSE(h.tramo->IsPasoValidoSinAltura({40, 20}, false));
    }
}

TEST(TramoPasoEscalaGancho, MarcasDeEscalaEnAmbosTramos)
{
    Hilera h(100);
    ASSERT_TRUE(h.gemelo);
    TramoPoligono& otro = prueba::Tramo(*h.b, 100, 0, 100, 40);
    Bicho escala, segunda, puerta;
    DatosTramosAcceso datos, datos2;
    datos.tramos[0] = h.tramo;
    datos.tramos[1] = h.gemelo;
    datos2.tramos[0] = &otro;
    datos2.tramos[1] = h.gemelo;
    escala.SetTipoCompor(TIPO_ESCALA_PORTATIL, &datos);
    segunda.SetTipoCompor(TIPO_ESCALA_SABANA, &datos2);
    puerta.SetTipoCompor(20, &datos);  // not a ladder: its data is not read

    EXPECT_FALSE(h.tramo->ColocaEscala(nullptr));
    EXPECT_FALSE(h.tramo->ColocaEscala(&puerta));
    EXPECT_TRUE(h.tramo->ColocaEscala(&escala));
    for (TramoPoligono* t : {h.tramo, h.gemelo}) {
        EXPECT_TRUE(t->flags & TRAMO_ESCALA);
        EXPECT_EQ(t->escala, &escala);
    }
    h.tramo->flags |= TRAMO_ESCALA_DESPLEGABLE;
    EXPECT_TRUE(h.gemelo->TieneEscalaDesplegada());
    // A ladder whose partner edge already holds one: refused, nothing changed.
    EXPECT_FALSE(otro.ColocaEscala(&segunda));
    EXPECT_FALSE(otro.flags & TRAMO_ESCALA);
    EXPECT_EQ(otro.escala, nullptr);
    // Removing from either edge clears both.
    EXPECT_TRUE(h.gemelo->QuitaEscala());
    for (TramoPoligono* t : {h.tramo, h.gemelo}) {
        EXPECT_FALSE(t->flags & TRAMO_ESCALA);
        EXPECT_EQ(t->escala, nullptr);
    }
    EXPECT_FALSE(h.gemelo->TieneEscalaDesplegada());
    EXPECT_TRUE(otro.ColocaEscala(&segunda));
}

TEST(TramoPasoEscalaGancho, GanchoOcupadoDosVeces)
{
    Hilera h(100);
    Bicho gancho;
    DatosTramosAcceso datos;
    gancho.SetTipoCompor(TIPO_GANCHO, &datos);
    EXPECT_TRUE(h.tramo->OcupaGancho(&gancho));
    EXPECT_FALSE(h.tramo->OcupaGancho(&gancho));
    EXPECT_TRUE(h.tramo->LiberaGancho());
    EXPECT_FALSE(h.tramo->LiberaGancho());
}

TEST(TramoPasoPuntos, PuntoFrenteTramoYProyeccion)
{
    Hilera h(100);
    ASSERT_TRUE(h.tramo);
    // 10 along the inward normal lies inside A; 100 does not: halfway to A's far side.
    EXPECT_EQ(GetPuntoFrenteTramo(*h.tramo, {40, 20}, 10), (Punto2D{30, 20}));
    EXPECT_EQ(GetPuntoFrenteTramo(*h.tramo, {40, 20}, 100), (Punto2D{20, 20}));
    Punto2D p;
    EXPECT_FLOAT_EQ(ProyectaPuntoEnSegmento({5, 7}, {0, 0}, {10, 0}, p), 0.5f);
    EXPECT_EQ(p, (Punto2D{5, 0}));
    EXPECT_FLOAT_EQ(ProyectaPuntoEnSegmento({-5, 7}, {0, 0}, {10, 0}, p), 0.0f);
    EXPECT_EQ(p, (Punto2D{0, 0}));
    EXPECT_FLOAT_EQ(ProyectaPuntoEnSegmento({15, 7}, {0, 0}, {10, 0}, p), 1.0f);
    EXPECT_EQ(p, (Punto2D{10, 0}));
}

}  // namespace
