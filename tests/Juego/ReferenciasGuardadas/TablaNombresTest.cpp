// The name tables a world builds while it loads: entries by name, the last of a name winning,
// names cut to 31 characters, a lookup blind to case, full and unbuilt tables refusing, entes created by class.
#include <gtest/gtest.h>

#include "Juego/Comun/TablaNombres.h"
#include "Juego/ReferenciasGuardadas/GrabaCargaMundoFalso.h"

class TablasNombres : public ::testing::Test {
protected:
    MundoFalso mundo;
    InstalaMundoFalso instala{mundo};
};

TEST_F(TablasNombres, AnadeYBusca)
{
    TablaNombresBichos t;
    EXPECT_EQ(t.Anade("Nadie"), nullptr) << "not built";
    ASSERT_EQ(t.Inicializa(3), 0);
    Bicho* a = t.Anade("Cabo");
    EXPECT_EQ(t.Busca(""), nullptr) << "the entries not yet filled have no object";
    Bicho* b = t.Anade("Cabo");
    Bicho* c = t.Anade("UnNombreDeMasDeTreintaYUnCaracteresDeLargo");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(t.Busca("Cabo"), b) << "the last entry of that name";
    EXPECT_EQ(t.Busca("cabo"), nullptr) << "names compare exactly";
    // The world's lookup while it loads: an exact name first, else the first entry but for case.
    const struct {
        const char* nombre;
        Bicho* esperado;
    } sinMayusculas[] = {{"Cabo", b},   {"CABO", a},           {"cabo", a},
                         {"", nullptr}, {"Sargento", nullptr}, {"unnombredemasdetreintayuncaract", c}};
    for (const auto& caso : sinMayusculas) EXPECT_EQ(t.BuscaSinMayusculas(caso.nombre), caso.esperado) << caso.nombre;
    EXPECT_EQ(t.BuscaSinMayusculas(nullptr), nullptr);
    EXPECT_EQ(t.Busca("UnNombreDeMasDeTreintaYUnCaract"), c);
    EXPECT_EQ(t.Busca("UnNombreDeMasDeTreintaYUnCaracteresDeLargo"), nullptr) << "stored names are cut";
    EXPECT_EQ(t.Anade("Cuarto"), nullptr) << "a full table refuses";
    EXPECT_EQ(t.GetCuenta(), 3);
    EXPECT_EQ(t.GetEntrada(3), nullptr);
    EXPECT_EQ(t.GetEntrada(-1), nullptr);
    EXPECT_EQ(t.GetEntrada(0)->objeto, a);
    t.Libera();
    EXPECT_FALSE(t.IsConstruida());
    EXPECT_EQ(t.Busca("Cabo"), nullptr);
    EXPECT_EQ(t.BuscaSinMayusculas("cabo"), nullptr);
    EXPECT_EQ(t.Inicializa(-1), 1);
    EXPECT_EQ(t.Inicializa(TablaNombresBichos::kCapacidadMaxima + 1), 1);
}

TEST_F(TablasNombres, EntesPorClase)
{
    TablaNombresEntes t;
    ASSERT_EQ(t.Inicializa(2), 0);
    Ente* e = t.Anade("Guardia", "EnteBase");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(t.Anade("Raro", "ClaseDesconocida"), nullptr);
    EXPECT_EQ(t.Busca("Guardia"), e);
    Ente* sinNombre = t.Anade(nullptr, "EnteBase");
    ASSERT_NE(sinNombre, nullptr);
    EXPECT_EQ(t.Busca(""), sinNombre) << "a null name records the empty name";
}
