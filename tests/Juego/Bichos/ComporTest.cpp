// The behaviour base as a class that overrides nothing gets it: its default operations, its
// binding, and the save of its base part.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Bichos/Compor.h"
#include "Juego/Mundo/MundoOrdenesFalso.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

class ComporVacio : public Compor {};

using Bytes = std::vector<uint8_t>;

Bytes Graba(Compor& c)
{
    FlujoEscrituraMemoria w(16, 16);
    EXPECT_EQ(c.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    return p ? Bytes(p, p + n) : Bytes();
}

int32_t Carga(Compor& c, const Bytes& b)
{
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
    return c.Serializa(CARGA, &r);
}

TEST(ComporBase, DefaultsOfAClassThatOverridesNothing)
{
    MundoOrdenesFalso mundo;
    ComporVacio c;
    EXPECT_FALSE(c.IsInicializado());
    EXPECT_EQ(c.Inicializa(nullptr), 0);
    EXPECT_TRUE(c.IsInicializado());
    EXPECT_EQ(c.GetDueno(), nullptr);
    EXPECT_EQ(c.SetDueno(mundo.GetBicho(0)), 0);
    EXPECT_EQ(c.SetDueno(mundo.GetBicho(1)), 1);
    EXPECT_EQ(c.GetDueno(), mundo.GetBicho(0));
    // Initialising again releases and clears the owner.
    EXPECT_EQ(c.InicializaDefecto(), 0);
    EXPECT_EQ(c.GetDueno(), nullptr);
    EXPECT_TRUE(c.IsInicializado());

    char texto[TAM_NOMBRE_ARMA];
    std::memset(texto, 'x', sizeof texto);
    EXPECT_FALSE(c.GetNombreArma(texto));
    EXPECT_STREQ(texto, "");
    std::memset(texto, 'x', sizeof texto);
    EXPECT_EQ(c.GetNombre(texto), texto);
    EXPECT_STREQ(texto, "");
    std::memset(texto, 'x', sizeof texto);
    EXPECT_FALSE(c.GetTextoEstado(texto, sizeof texto));
    EXPECT_EQ(texto[0], 'x');
    EXPECT_EQ(c.GetTextoInfo(), nullptr);
    EXPECT_EQ(c.Libera(), 1);
    EXPECT_EQ(c.Libera(), 0);
}

TEST(ComporBase, AnUninitialisedBaseSavesOneZeroByte)
{
    MundoOrdenesFalso mundo;
    ComporVacio c;
    EXPECT_EQ(Graba(c), Bytes{0});
    ComporVacio leido;
    ASSERT_EQ(leido.SetDueno(mundo.GetBicho(2)), 0);
    EXPECT_EQ(Carga(leido, Bytes{0}), 0);
    EXPECT_EQ(leido.GetDueno(), nullptr);
    EXPECT_FALSE(leido.IsInicializado());
}

TEST(ComporBase, TheOwnerTravelsByNameAndAnUnknownNameLoadsAsNone)
{
    MundoOrdenesFalso mundo;
    ComporVacio c;
    c.Inicializa(nullptr);
    c.SetDueno(mundo.GetBicho(1));  // "Boina"
    const Bytes b = Graba(c);
    EXPECT_EQ(b, (Bytes{1, 6, 0, 0, 0, 'B', 'o', 'i', 'n', 'a', 0}));
    ComporVacio leido;
    ASSERT_EQ(Carga(leido, b), 0);
    EXPECT_TRUE(leido.IsInicializado());
    EXPECT_EQ(leido.GetDueno(), mundo.GetBicho(1));

    Bytes otro = b;
    otro[5] = 'Z';  // "Zoina": no such bicho
    ComporVacio huerfano;
    EXPECT_EQ(Carga(huerfano, otro), 0);
    EXPECT_TRUE(huerfano.IsInicializado());
    EXPECT_EQ(huerfano.GetDueno(), nullptr);
}

TEST(ComporBase, ASaveCutShortFailsTheLoad)
{
    MundoOrdenesFalso mundo;
    ComporVacio c;
    c.Inicializa(nullptr);
    c.SetDueno(mundo.GetBicho(0));
    const Bytes b = Graba(c);
    for (size_t n = 0; n < b.size(); ++n) {
        ComporVacio leido;
        EXPECT_EQ(Carga(leido, Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n))), 1) << n;
    }
}

}  // namespace
