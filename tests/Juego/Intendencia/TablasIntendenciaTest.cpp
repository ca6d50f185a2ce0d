// The mission logic's small tables: flags, variables, interface switches and routes, read from
// data, looked up and saved.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Intendencia/FlagsIntendencia.h"
#include "Juego/Intendencia/ReglasMision.h"
#include "data/FicheroDatos.h"

namespace {

using namespace prueba_intendencia;

struct Nodo {
    explicit Nodo(const char* texto) { EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
    FicheroDatosTexto fichero;
};

TEST(FlagsIntendencia, TheLaterOfTwoFlagsOfOneNameAnswers)
{
    Nodo n("( UNO DOS UNO uno )");
    FlagsIntendencia f;
    ASSERT_EQ(f.Lee(n.Raiz()), 0);
    EXPECT_EQ(f.GetNumFlags(), 4);
    const struct {
        const char* nombre;
        int32_t indice;
    } casos[] = {{"UNO", 2}, {"uno", 3}, {"DOS", 1}, {"Dos", -1}, {"", -1}};
    for (const auto& c : casos) EXPECT_EQ(f.GetIndiceFlag(c.nombre), c.indice) << c.nombre;
    f.SetFlag("UNO", 5);
    EXPECT_EQ(f.GetValor(2), 5);
    EXPECT_EQ(f.GetValor(0), 0);
    f.SetFlag("NINGUNO", 1);  // nothing changes
    EXPECT_EQ(f.GetValor(-1), 0);
    EXPECT_EQ(f.GetValor(9), 0);
    FlagsIntendencia vacia;
    EXPECT_EQ(vacia.GetIndiceFlag("UNO"), -1);
}

TEST(VariablesMision, EachTypeReadsItsValueAndAnUnknownTypeNone)
{
    Nodo n(
        "( [ .VAR Entero .TIPO int .VALOR -3 ] [ .VAR REAL .TIPO FLOAT .VALOR 2.5 ] "
        "[ .VAR Texto .TIPO STR .VALOR hola ] [ .VAR SiNo .TIPO Bool .VALOR 1 ] [ .VAR Raro .TIPO FECHA .VALOR 7 ] )");
    VariablesMision v;
    ASSERT_EQ(v.Lee(n.Raiz()), 0);
    ASSERT_EQ(v.GetNumVariables(), 5);
    EXPECT_EQ(v.GetIndiceVariable("entero"), 0);
    EXPECT_EQ(v.GetIndiceVariable("TEXTO"), 2);
    EXPECT_EQ(v.GetIndiceVariable("otra"), -1);
    EXPECT_EQ(v.GetVariable(0)->entero, -3);
    EXPECT_FLOAT_EQ(v.GetVariable(1)->real, 2.5f);
    EXPECT_STREQ(v.GetVariable(2)->texto.get(), "hola");
    EXPECT_EQ(v.GetVariable(3)->booleano, 1);
    EXPECT_EQ(v.GetVariable(4)->tipo, VariablesMision::TIPO_DESCONOCIDO);
    EXPECT_EQ(v.GetVariable(4)->entero, 0);
    // An unknown type saves no value.
    const std::vector<uint8_t> bytes = Graba(v);
    VariablesMision copia;
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(Graba(copia), bytes);
    EXPECT_STREQ(copia.GetVariable(2)->texto.get(), "hola");
    FlujoEscrituraMemoria w(64, 64);
    EXPECT_EQ(VariablesMision::SerializaValor(1, *v.GetVariable(4), &w), 0);
    uint32_t n4 = 0;
    w.GetDatos(n4);
    EXPECT_EQ(n4, 0u);
}

TEST(VariablesMision, DamagedSavesAreRefused)
{
    Nodo n("( [ .VAR T .TIPO STR .VALOR abc ] )");
    VariablesMision v;
    v.Lee(n.Raiz());
    const std::vector<uint8_t> bytes = Graba(v);
    // loaded(1) count(4) presence(4); name: presence(4) length(4) "T\0"; type(4); the text:
    // presence(4) length(4) "abc\0".
    std::vector<uint8_t> tipo = bytes;
    tipo[19] = 9;  // a type no row can have
    std::vector<uint8_t> largo = bytes;
    largo[29] = 0xFF, largo[30] = 0x7F;  // the text's length past the data
    std::vector<uint8_t> cuenta = bytes;
    cuenta[1] = 0xFF, cuenta[2] = 0xFF;
    for (const auto* b : {&tipo, &largo, &cuenta}) {
        VariablesMision copia;
        EXPECT_EQ(Carga(copia, *b, b->size()), 1);
    }
    for (size_t k = 0; k < bytes.size(); ++k) {
        VariablesMision corta;
        EXPECT_EQ(Carga(corta, bytes, k), 1) << k;
    }
}

TEST(TablaInterruptores, NamesAreRegisteredWhateverTheirCase)
{
    TablaInterruptores t;
    t.Inicializa();
    const struct {
        const char* nombre;
        int32_t indice;
    } casos[] = {{"A", 0}, {"B", 1}, {"a", 0}, {"b", 1}, {"Cuenta", 2}};
    for (const auto& c : casos) EXPECT_EQ(t.Registra(c.nombre), c.indice) << c.nombre;
    EXPECT_EQ(t.GetNumBytes(), 3);
    EXPECT_EQ(t.Registra(nullptr), -1);
    t.Set(2, 1);
    t.Set(3, 1);  // outside: ignored
    EXPECT_EQ(t.Get(2), 1);
    EXPECT_EQ(t.Get(3), 0);
    EXPECT_EQ(t.Get(-1), 0);
    const std::vector<uint8_t> bytes = Graba(t);
    TablaInterruptores copia;
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(copia.Registra("CUENTA"), 2);
    EXPECT_EQ(copia.Get(2), 1);
    // A name whose index is not its place is refused.
    std::vector<uint8_t> mal = bytes;
    mal[mal.size() - 4] = 7;
    TablaInterruptores otra;
    EXPECT_EQ(Carga(otra, mal, mal.size()), 1);
}

TEST(BancoRutas, RoutesThatCannotBeReadAreDropped)
{
    // Routes without steps.
    Nodo n("[ .RUTAS ( [ .NOMBRE NORTE ] [ .NOMBRE SUR ] ) ]");
    BancoRutas b;
    ASSERT_EQ(b.LeeRutasMision(n.Raiz()), 0);
    EXPECT_EQ(b.GetDescartadas(), 2);
    EXPECT_EQ(b.GetNumRutas(), 0);
    EXPECT_EQ(b.BuscaRuta("NORTE"), nullptr);
    const std::vector<uint8_t> bytes = Graba(b);
    // The loaded byte, no route (a count of 0 and no routes' word), not following a given route,
    // no default route (an empty counted name).
    const std::vector<uint8_t> esperado{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(bytes, esperado);
    // A route announced but not there.
    BancoRutas copia;
    EXPECT_EQ(Carga(copia, std::vector<uint8_t>{1, 1, 0, 0, 0, 1, 0, 0, 0}, 9), 1);
}

}  // namespace
