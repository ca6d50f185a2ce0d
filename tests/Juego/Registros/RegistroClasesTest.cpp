// The class-registry mechanism over a small family of test classes that count their live objects:
// look-ups by exact name and by position, creation and naming of objects, the start-up fill, and
// rows whose class is not built yet.
#include <gtest/gtest.h>

#include "Juego/Registros/RegistroClases.h"

namespace {

struct Pieza {
    Pieza() { ++vivas; }
    virtual ~Pieza() { --vivas; }
    static inline int vivas = 0;
};
struct Tuerca : Pieza {};
struct Tornillo : Pieza {};
struct TornilloLargo : Tornillo {};
// A class whose creation runs out of memory.
struct SinMemoria : Pieza {
    static void* operator new(std::size_t, const std::nothrow_t&) noexcept { return nullptr; }
    static void operator delete(void* p) { ::operator delete(p); }
};

class Registro : public ::testing::Test {
protected:
    Registro() { Pieza::vivas = 0; }
    EntradaRegistro<Pieza> tabla[5] = {
        Entrada<Tuerca, Pieza>("Tuerca"),    Entrada<Tornillo, Pieza>("Tornillo"),
        EntradaPendiente<Pieza>("Arandela"), Entrada<SinMemoria, Pieza>("SinMemoria"),
        Entrada<Tuerca, Pieza>("Tuerca"),  // a repeated name is never reached
    };
    RegistroClases<Pieza> registro{tabla};
};

TEST_F(Registro, NamesMatchByteForByteAndTheFirstRowWins)
{
    EXPECT_EQ(registro.BuscaEntrada("Tuerca"), &tabla[0]);
    for (const char* nombre :
         std::initializer_list<const char*>{"tuerca", "TUERCA", "Tuerc", "Tuercas", " Tuerca", "", nullptr})
        EXPECT_EQ(registro.BuscaEntrada(nombre), nullptr) << (nombre ? nombre : "(null)");
    EXPECT_EQ(registro.CreaPorNombre("tornillo"), nullptr);
}

TEST_F(Registro, CreatingRecordsTheClassSoTheObjectCanBeNamed)
{
    Pieza* t = registro.CreaPorNombre("Tornillo");
    ASSERT_NE(t, nullptr);
    EXPECT_NE(dynamic_cast<Tornillo*>(t), nullptr);
    EXPECT_STREQ(registro.GetNombreDeObjeto(t), "Tornillo");
    // Objects of a class never created through the registry, or of a subclass, have no name.
    Tuerca tuerca;
    TornilloLargo largo;
    EXPECT_EQ(registro.GetNombreDeObjeto(&tuerca), nullptr);
    EXPECT_EQ(registro.GetNombreDeObjeto(&largo), nullptr);
    EXPECT_EQ(registro.GetNombreDeObjeto(nullptr), nullptr);
    delete t;
}

TEST_F(Registro, TheStartUpFillNamesObjectsMadeAnyWayAndLeavesNoneAlive)
{
    registro.LlenaCacheVtables();
    EXPECT_EQ(Pieza::vivas, 0);
    Tuerca tuerca;
    EXPECT_STREQ(registro.GetNombreDeObjeto(&tuerca), "Tuerca");
    EXPECT_EQ(tabla[3].identidad, nullptr);  // its creator failed: nothing recorded
    EXPECT_EQ(tabla[2].identidad, nullptr);
}

TEST_F(Registro, RowsOfUnbuiltClassesAndFailedAllocationsCreateNothing)
{
    EXPECT_NE(registro.BuscaEntrada("Arandela"), nullptr);  // the name is in the table
    EXPECT_EQ(registro.CreaPorNombre("Arandela"), nullptr);  // as an unknown name
    EXPECT_EQ(registro.CreaPorNombre("Clavo"), nullptr);
    EXPECT_EQ(registro.CreaPorNombre("SinMemoria"), nullptr);
    EXPECT_EQ(tabla[3].identidad, nullptr);
    EXPECT_EQ(Pieza::vivas, 0);
}

TEST_F(Registro, PositionsAreAnsweredUpToTheLastRow)
{
    EXPECT_EQ(registro.GetNumClases(), 5u);
    EXPECT_STREQ(registro.GetNombrePorIndice(0), "Tuerca");
    EXPECT_STREQ(registro.GetNombrePorIndice(4), "Tuerca");
    EXPECT_EQ(registro.GetNombrePorIndice(5), nullptr);
    EXPECT_EQ(registro.GetNombrePorIndice(static_cast<uint32_t>(-1)), nullptr);
}

TEST_F(Registro, TwoRegistriesWithOneNameEachNameOnlyTheirOwnObjects)
{
    EntradaRegistro<Pieza> otra[] = {Entrada<Tornillo, Pieza>("Tuerca")};
    RegistroClases<Pieza> segundo(otra);
    Pieza* mia = registro.CreaPorNombre("Tuerca");
    Pieza* suya = segundo.CreaPorNombre("Tuerca");
    EXPECT_STREQ(registro.GetNombreDeObjeto(mia), "Tuerca");
    EXPECT_STREQ(segundo.GetNombreDeObjeto(suya), "Tuerca");
    EXPECT_EQ(registro.GetNombreDeObjeto(suya), nullptr);
    EXPECT_EQ(segundo.GetNombreDeObjeto(mia), nullptr);
    delete mia;
    delete suya;
}

}  // namespace
