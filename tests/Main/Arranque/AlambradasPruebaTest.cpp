#include "Main/Arranque/AlambradasPrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"

namespace {

TEST(AlambradasPrueba, ReadsFencesAndRefusesBadLinesWithTheirNumber)
{
    std::vector<AlambradaGuion> a;
    std::string error;
    ASSERT_TRUE(LeeGuionAlambradas("# the gap\n\nALAMBRADA Hueco 2050 1600.5 0  # cut from the west\r\n"
                                   "ALAMBRADA Vado -3 4 5 ESPERA 1 2 3 4 5 6\n",
                                   a, error))
        << error;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].nombre, "Hueco");
    EXPECT_FLOAT_EQ(a[0].corte.y, 1600.5f);
    EXPECT_TRUE(a[0].esperas.empty());
    ASSERT_EQ(a[1].esperas.size(), 2u);
    EXPECT_FLOAT_EQ(a[1].esperas[1].x, 4.0f);

    struct Malo {
        const char* texto;
        const char* error;
    } malos[] = {
        {"VALLA Hueco 1 2 3\n", "line 1: unknown entry"},
        {"\nALAMBRADA Hueco 1 2\n",
         "line 2: ALAMBRADA wants a name of at most 20 characters and the cutting place X Y Z"},
        {"ALAMBRADA UnNombreDemasiadoLargoYa 1 2 3\n",
         "line 1: ALAMBRADA wants a name of at most 20 characters and the cutting place X Y Z"},
        {"ALAMBRADA Hueco 1 nan 3\n",
         "line 1: ALAMBRADA wants a name of at most 20 characters and the cutting place X Y Z"},
        {"ALAMBRADA Hueco 1 2 9e9\n",
         "line 1: ALAMBRADA wants a name of at most 20 characters and the cutting place X Y Z"},
        {"ALAMBRADA Hueco 1 2 3 ESPERA\n",
         "line 1: after the cutting place comes ESPERA and 1 to 16 waiting points X Y Z"},
        {"ALAMBRADA Hueco 1 2 3 ESPERA 1 2\n",
         "line 1: after the cutting place comes ESPERA and 1 to 16 waiting points X Y Z"},
        {"ALAMBRADA Hueco 1 2 3 POSTE 1 2 3\n",
         "line 1: after the cutting place comes ESPERA and 1 to 16 waiting points X Y Z"},
        {"ALAMBRADA Hueco 1 2 3 ESPERA 1 x 3\n", "line 1: a waiting point is X Y Z"},
        {"ALAMBRADA Hueco 1 2 3\nALAMBRADA HUECO 4 5 6\n", "line 2: that fence is given twice"},
    };
    for (const Malo& m : malos) {
        SCOPED_TRACE(m.texto);
        std::vector<AlambradaGuion> intacto = a;
        EXPECT_FALSE(LeeGuionAlambradas(m.texto, intacto, error));
        EXPECT_EQ(error, m.error);
        EXPECT_EQ(intacto.size(), 2u);  // a refused file changes nothing
    }
}

// A test fence answers for its bicho by name: busy while a soldier comes (156 with 1, cleared with
// 0), cut once (46), each written with the tick; other bichos are no fences, and without a world
// it has no cutting place nor waiting point to offer.
TEST(AlambradasPrueba, AFenceKeepsItsFlagsFromTheSoldiersEvents)
{
    std::vector<AlambradaGuion> a;
    std::string error;
    ASSERT_TRUE(LeeGuionAlambradas("ALAMBRADA Hueco 1 2 3 ESPERA 4 5 6\n", a, error)) << error;
    int32_t tick = 7;
    std::vector<std::string> lineas;
    AlambradasPrueba prueba(
        a, [&] { return tick; }, [&](const std::string& l) { lineas.push_back(l); });
    Bicho valla, otro;
    valla.SetNombre("HUECO");
    otro.SetNombre("Otro");
    EXPECT_TRUE(prueba.IsParteLlena("scenery behaviours' logic"));
    EXPECT_FALSE(prueba.IsParteLlena("mission logic"));
    EXPECT_TRUE(prueba.IsAlambrada(&valla));
    EXPECT_FALSE(prueba.IsAlambrada(&otro));
    EXPECT_FALSE(prueba.IsAlambrada(nullptr));

    int32_t uno = 1, cero = 0;
    prueba.AvisaAlambrada(&valla, EVENTO_ALAMBRADA_OCUPADA, &uno);
    EXPECT_TRUE(prueba.IsOcupada(&valla));
    tick = 9;
    prueba.AvisaAlambrada(&valla, EVENTO_ALAMBRADA_CORTADA, nullptr);
    prueba.AvisaAlambrada(&valla, EVENTO_ALAMBRADA_CORTADA, nullptr);
    prueba.AvisaAlambrada(&valla, EVENTO_ALAMBRADA_OCUPADA, &cero);
    prueba.AvisaAlambrada(&otro, EVENTO_ALAMBRADA_OCUPADA, &uno);
    EXPECT_TRUE(prueba.IsCortada(&valla));
    EXPECT_FALSE(prueba.IsOcupada(&valla));
    EXPECT_FALSE(prueba.IsOcupada(&otro));
    EXPECT_EQ(lineas,
              (std::vector<std::string>{"Prueba: alambrada 7 Hueco ocupada 1", "Prueba: alambrada 9 Hueco cortada",
                                        "Prueba: alambrada 9 Hueco ocupada 0"}));

    PosicionObjetivo corte;
    EXPECT_FALSE(prueba.GetPosicionCorte(&valla, corte));
    EXPECT_EQ(prueba.BuscaUltimaEsperaLibre(&valla), nullptr);
}

}  // namespace
