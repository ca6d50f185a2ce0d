// Impact descriptors: each code's template, the extra word and the copy that keeps the
// destination's own valid byte.
#include <gtest/gtest.h>

#include "Juego/Mapa/DescImpacto.h"

namespace {

TEST(DescImpacto, EveryCodeCopiesItsTemplate)
{
    struct Caso {
        int32_t clase;
        int32_t dano;
    };
    const Caso kEsperado[NUM_PLANTILLAS_IMPACTO] = {
        {2, -1}, {0, 34},  {2, -1}, {2, -1}, {3, -1},  {0, 100}, {0, 75}, {2, -1}, {2, -1},
        {2, -1}, {3, -1},  {0, 5},  {2, -1}, {2, -1},  {0, 75},  {0, 50}, {0, 15}, {2, -1},
        {0, 15}, {0, 200}, {0, 0},  {0, 34}, {0, 100}, {0, 200}, {0, 5},
    };
    for (int32_t codigo = 0; codigo < NUM_PLANTILLAS_IMPACTO; ++codigo) {
        DescImpacto d;
        EXPECT_FALSE(d.IsValido());
        d.SetValor(999);
        d.extra = 7;
        d.Inicializa(codigo);
        EXPECT_TRUE(d.IsValido());
        EXPECT_EQ(d.codigo, codigo);
        EXPECT_EQ(d.extra, 0) << codigo;
        EXPECT_EQ(d.clase, kEsperado[codigo].clase) << codigo;
        EXPECT_EQ(d.dano, kEsperado[codigo].dano) << codigo;
        // A damage the receiver decides is never a fixed class, and the reverse.
        EXPECT_EQ(d.dano == -1, d.clase != CLASE_IMPACTO_FIJO) << codigo;
    }
}

TEST(DescImpacto, ExtraWordValueAndCopy)
{
    DescImpacto origen;
    origen.InicializaCon(4, 77);
    EXPECT_EQ(origen.extra, 77);
    EXPECT_EQ(origen.clase, 3);
    origen.SetValor(12);
    EXPECT_EQ(origen.dano, 12);

    // The destination keeps its own valid byte: never initialised, it stays not valid.
    DescImpacto destino;
    origen.Copia(&destino);
    EXPECT_FALSE(destino.IsValido());
    EXPECT_EQ(destino.codigo, 4);
    EXPECT_EQ(destino.extra, 77);
    EXPECT_EQ(destino.clase, 3);
    EXPECT_EQ(destino.dano, 12);

    // A valid destination stays valid when an unset descriptor is copied onto it.
    DescImpacto vacio;
    destino.Inicializa(19);
    vacio.Copia(&destino);
    EXPECT_TRUE(destino.IsValido());
    EXPECT_EQ(destino.dano, 0);
}

TEST(DescImpacto, UnknownCodeLeavesItInvalid)
{
    for (int32_t codigo : {-1, NUM_PLANTILLAS_IMPACTO, 1000000}) {
        DescImpacto d;
        d.Inicializa(3);
        d.Inicializa(codigo);
        EXPECT_FALSE(d.IsValido()) << codigo;
    }
}

}  // namespace
