// The explosion object on its own: the kind table, the growth of the sphere tick by tick, and its
// save block, which must round-trip and refuse what is truncated or names what does not exist; and
// the graphics table of a blast, what it shows on each floor.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../Mundo/MundoOrdenesFalso.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Mision/ConsultasBichoMision.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "comun/GrabaEnMemoria.h"

namespace {

TEST(TablaExplosiones, RowsHoldTheKindsRadiiGrowthLifeAndPower)
{
    const DatosExplosion esperadas[NUM_TIPOS_EXPLOSION] = {
        {0, 0, 20, 20, 10, 11, 0},  {1, 0, 20, 20, 10, 11, 1}, {2, 20, 20, 0, 10, 11, 1},
        {3, 0, 200, 50, 20, 11, 2}, {4, 0, 95, 60, 20, 6, 1},  {5, 0, 95, 60, 20, 6, 2},
        {6, 0, 95, 60, 20, 6, 2},   {7, 0, 95, 60, 20, 6, 1},  {8, 0, 0, 0, 0, 0, 0},
    };
    for (const DatosExplosion& e : esperadas) {
        const DatosExplosion& d = GetDatosExplosion(e.tipo);
        SCOPED_TRACE(e.tipo);
        EXPECT_EQ(d.tipo, e.tipo);
        EXPECT_EQ(d.radioInicial, e.radioInicial);
        EXPECT_EQ(d.radioMaximo, e.radioMaximo);
        EXPECT_EQ(d.semialtura, e.semialtura);
        EXPECT_EQ(d.crecimiento, e.crecimiento);
        EXPECT_EQ(d.duracion, e.duracion);
        EXPECT_EQ(d.potencia, e.potencia);
    }
    EXPECT_EQ(&GetDatosExplosion(-1), &GetDatosExplosion(8)) << "a kind out of range reads the all-zero row";
}

Explosion& IniciaDeTabla(Explosion& e, int32_t tipo, PoligonoMapa* poligono = nullptr, Bicho* autor = nullptr)
{
    const DatosExplosion& d = GetDatosExplosion(tipo);
    const float centro[3] = {1, 2, 3};
    EXPECT_EQ(
        e.Inicia(centro, poligono, d.radioInicial, d.radioMaximo, d.semialtura, d.crecimiento, d.duracion, tipo, autor),
        0);
    return e;
}

TEST(Explosion, AGrenadeGrowsToItsMaximumAndEndsOnItsSixthTick)
{
    Explosion e;
    EXPECT_FALSE(e.IsConfigurada());
    IniciaDeTabla(e, EXPLOSION_GRANADA);
    EXPECT_TRUE(e.IsConfigurada());
    std::vector<float> radios;
    while (!e.IsTerminada()) {
        e.Actualiza();
        radios.push_back(e.GetParte().radio);
    }
    EXPECT_EQ(radios, (std::vector<float>{20, 40, 60, 80, 95, 95}));
    e.Actualiza();
    EXPECT_EQ(e.GetTicks(), 6) << "past its duration nothing changes";
}

class ExplosionGuardada : public ::testing::Test {
protected:
    // A grenade of scene 1 by "Comando", two ticks old, that struck "Boina" and "Valla".
    void Llena(Explosion& e)
    {
        IniciaDeTabla(e, EXPLOSION_GRANADA, mundo.GetPoligono(1, 2), mundo.GetBicho(0));
        e.Actualiza();
        e.Actualiza();
        e.AnadeGolpeado(mundo.GetBicho(1));
        e.AnadeGolpeado(mundo.GetBicho(2));
    }
    static std::vector<uint8_t> Graba(Explosion& e)
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return e.Serializa(d, f); });
    }
    static int32_t Carga(Explosion& e, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
    {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return e.Serializa(d, f); }, bytes, todo);
    }

    MundoOrdenesFalso mundo;
};

TEST_F(ExplosionGuardada, ASavedExplosionLoadsBackWithItsHitList)
{
    Explosion e;
    Llena(e);
    const std::vector<uint8_t> bytes = Graba(e);
    Explosion leida;
    bool todo = false;
    ASSERT_EQ(Carga(leida, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(leida.IsConfigurada());
    EXPECT_EQ(leida.GetParte().radio, 40.0f);
    EXPECT_EQ(leida.GetParte().semialtura, 60.0f);
    EXPECT_EQ(leida.GetParte().z, 3.0f);
    EXPECT_EQ(leida.GetParte().poligono, mundo.GetPoligono(1, 2));
    EXPECT_EQ(leida.GetParte().autor, mundo.GetBicho(0));
    EXPECT_EQ(leida.GetParte().tipo, EXPLOSION_GRANADA);
    EXPECT_EQ(leida.GetRadioMaximo(), 95.0f);
    EXPECT_EQ(leida.GetDuracion(), 6);
    EXPECT_EQ(leida.GetTicks(), 2);
    // After the load the hit list still keeps a second strike away.
    EXPECT_TRUE(leida.IsGolpeado(mundo.GetBicho(1)));
    EXPECT_TRUE(leida.IsGolpeado(mundo.GetBicho(2)));
    EXPECT_FALSE(leida.IsGolpeado(mundo.GetBicho(3)));
    EXPECT_EQ(Graba(leida), bytes);

    Explosion vacia;
    const std::vector<uint8_t> uno = Graba(vacia);
    EXPECT_EQ(uno, std::vector<uint8_t>{0});
    EXPECT_EQ(Carga(leida, uno), 0);
    EXPECT_FALSE(leida.IsConfigurada());
    EXPECT_TRUE(leida.GetGolpeados().empty());
}

TEST_F(ExplosionGuardada, TruncatedOrUnresolvableBlocksAreRefused)
{
    Explosion e;
    Llena(e);
    const std::vector<uint8_t> bytes = Graba(e);
    for (size_t n = 1; n < bytes.size(); ++n) {
        Explosion leida;
        EXPECT_EQ(Carga(leida, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n << " bytes";
        EXPECT_FALSE(leida.IsConfigurada());
        EXPECT_TRUE(leida.GetGolpeados().empty());
    }
    // A struck bicho or an author that no longer exists, and a blast on no polygon.
    const struct {
        const char* caso;
        int bicho;
    } casos[] = {{"author", 0}, {"struck bicho", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string nombre = mundo.bichos[size_t(c.bicho)].nombre;
        mundo.bichos[size_t(c.bicho)].nombre = "Desaparecido";
        Explosion leida;
        EXPECT_EQ(Carga(leida, bytes), 1);
        EXPECT_FALSE(leida.IsConfigurada());
        mundo.bichos[size_t(c.bicho)].nombre = nombre;
    }
    Explosion sinSuelo;
    IniciaDeTabla(sinSuelo, 0);
    Explosion leida;
    EXPECT_EQ(Carga(leida, Graba(sinSuelo)), 1);
    // A count of struck bichos the bytes cannot hold, and a life already past its duration.
    std::vector<uint8_t> cuenta = bytes;
    // The count comes before the two names, each a count word and six bytes ("Boina", "Valla").
    const size_t posCuenta = bytes.size() - 2 * (4 + 6) - 4;
    ASSERT_EQ(cuenta[posCuenta], 2);
    cuenta[posCuenta + 3] = 0x7F;
    EXPECT_EQ(Carga(leida, cuenta), 1);
    Explosion sinFin;
    const float centro[3] = {0, 0, 0};
    sinFin.Inicia(centro, mundo.GetPoligono(0, 0), 0, 10, 10, 10, -1, 0, nullptr);
    EXPECT_EQ(Carga(leida, Graba(sinFin)), 1) << "it would never end";
    for (const int32_t tipo : {-1, NUM_TIPOS_EXPLOSION}) {
        Explosion fuera;
        fuera.Inicia(centro, mundo.GetPoligono(0, 0), 0, 10, 10, 10, 5, tipo, nullptr);
        EXPECT_EQ(Carga(leida, Graba(fuera)), 1) << "kind " << tipo;
        EXPECT_FALSE(leida.IsConfigurada());
    }
}

}  // namespace

namespace {

TEST(TablaEfectosExplosion, RowsHoldDebrisSmokeScorchAndFire)
{
    const DatosEfectoExplosion esperadas[NUM_TIPOS_EFECTO_EXPLOSION] = {
        {0, 0, 0, 0, 0}, {1, 4, 0, 1, 0},  {2, 5, 0, 1, 0}, {3, 8, 0, 0, 0}, {4, 8, 0, 0, 0},  {5, 8, 0, 1, 0},
        {6, 8, 0, 1, 0}, {7, 8, 30, 1, 0}, {8, 0, 8, 0, 0}, {9, 0, 4, 1, 1}, {10, 0, 0, 0, 0},
    };
    for (const DatosEfectoExplosion& e : esperadas) {
        const DatosEfectoExplosion& d = GetDatosEfectoExplosion(e.tipo);
        SCOPED_TRACE(e.tipo);
        EXPECT_EQ(d.tipo, e.tipo);
        EXPECT_EQ(d.restos, e.restos);
        EXPECT_EQ(d.bocanadas, e.bocanadas);
        EXPECT_EQ(d.quemadura, e.quemadura);
        EXPECT_EQ(d.fuegos, e.fuegos);
    }
    // The ring of kind 9: eleven fires at their offsets, each burning its own time.
    const FuegoExplosion fuegos[NUM_FUEGOS_EXPLOSION] = {
        {15, 19, 67, 35}, {6, 7, 101, 30},    {13, 0, 91, 70},   {0, -10, 114, 40}, {4, 6, 127, 60},   {2, 22, 94, 30},
        {-16, 9, 73, 55}, {-10, -20, 76, 45}, {1, -21, 113, 45}, {-5, -6, 99, 35},  {-12, 2, 118, 55},
    };
    for (int32_t i = 0; i < NUM_FUEGOS_EXPLOSION; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FUEGOS_EXPLOSION[i].dx, fuegos[i].dx);
        EXPECT_EQ(FUEGOS_EXPLOSION[i].dy, fuegos[i].dy);
        EXPECT_EQ(FUEGOS_EXPLOSION[i].duracion, fuegos[i].duracion);
        EXPECT_EQ(FUEGOS_EXPLOSION[i].parametro, fuegos[i].parametro);
    }
}

// A blast's pictures by graphics kind and floor: the pieces as "I<flash>/<debris>/<additive>@<raise>"
// for impacts and "S<name>/<radius>/<mode>@<raise>" for sequences, then scorch, puffs and fires.
std::string Describe(const PlanEfectoExplosion& plan)
{
    std::string texto;
    for (int32_t i = 0; i < plan.numPiezas; ++i) {
        const PiezaEfectoExplosion& p = plan.piezas[i];
        char pieza[64];
        if (p.impacto)
            std::snprintf(pieza, sizeof pieza, "I%s/%d/%u@%g ", p.nombre, p.restos, unsigned(p.aditivo), p.alzado);
        else
            std::snprintf(pieza, sizeof pieza, "S%s/%g/%u@%g ", p.nombre, p.radio, p.modo, p.alzado);
        texto += pieza;
    }
    return texto + (plan.quemadura ? "scorch " : "") + std::to_string(plan.bocanadas) + (plan.fuegos ? " fires" : "");
}

TEST(TablaEfectosExplosion, WhatABlastShowsDependsOnItsKindAndFloor)
{
    const struct {
        int32_t tipo;
        uint8_t terreno, terrenoGrafico;
        const char* esperado;
    } casos[] = {
        // A grenade on asphalt: eight pieces of debris and the two flashes, no scorch, no smoke.
        {3, TERRENO_TIERRA, TERRENOGRAFICO_ASFALTO, "IExplSol/8/0@0 IExplAdd/0/1@1 0"},
        // Kind 7 scorches and smokes; on water terrain the scorch is left out, the rest stays.
        {7, TERRENO_TIERRA, TERRENOGRAFICO_TIERRA, "IExplSol/8/0@0 IExplAdd/0/1@1 scorch 30"},
        {7, TERRENO_AGUA, TERRENOGRAFICO_TIERRA, "IExplSol/8/0@0 IExplAdd/0/1@1 30"},
        {7, TERRENO_SUBMARINO, TERRENOGRAFICO_GRAVILLA, "IExplSol/8/0@0 IExplAdd/0/1@1 30"},
        // Snow and ice: the added flash without debris and the snow burst.
        {5, TERRENO_NIEVE, TERRENOGRAFICO_NIEVE, "IExplAdd/0/1@0 Sexp_hl/50/1@0 scorch 0"},
        {3, TERRENO_TIERRA, TERRENOGRAFICO_HIELO, "IExplAdd/0/1@0 Sexp_hl/50/1@0 0"},
        // The shore: its burst a unit up and a splash; deep water: the splash alone.
        {2, TERRENO_ORILLA, TERRENOGRAFICO_ORILLA, "Sexp_pl/50/1@1 SJumpSplash/30/5@0 scorch 0"},
        {3, TERRENO_AGUA, TERRENOGRAFICO_AGUA_PROFUNDA, "SJumpSplash/30/5@0 0"},
        // Incendiary kind 9: no debris, smoke, scorch and the ring of fires.
        {9, TERRENO_TIERRA, TERRENOGRAFICO_HIERBA, "IExplSol/0/0@0 IExplAdd/0/1@1 scorch 4 fires"},
        {8, TERRENO_TIERRA, TERRENOGRAFICO_TIERRA, "IExplSol/0/0@0 IExplAdd/0/1@1 8"},
        // Kinds outside the table show nothing.
        {-1, TERRENO_TIERRA, TERRENOGRAFICO_TIERRA, "0"},
        {11, TERRENO_TIERRA, TERRENOGRAFICO_TIERRA, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(Describe(PlanificaEfectoExplosion(c.tipo, c.terreno, c.terrenoGrafico)), c.esperado);
    }
}

TEST(TablaEfectosExplosion, TheSecondSizeOfAKindIsItsMaximumRadius)
{
    ConsultasBichoMision consultas;
    const struct {
        int32_t tipo;
        float tamano;
    } casos[] = {{0, 20}, {3, 200}, {EXPLOSION_GRANADA, 95}, {8, 0}, {-1, -1}, {NUM_TIPOS_EXPLOSION, -1}};
    for (const auto& c : casos) EXPECT_EQ(consultas.GetTamanoExplosion(c.tipo), c.tamano) << c.tipo;
}

}  // namespace
