// The explosion object on its own: the kind table, the growth of the sphere tick by tick, and its
// save block, which must round-trip and refuse what is truncated or names what does not exist.
#include <gtest/gtest.h>

#include <vector>

#include "../Mundo/MundoOrdenesFalso.h"
#include "Juego/Armas/Explosion.h"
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
