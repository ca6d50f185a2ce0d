// Script values: type names, literals of every scalar type and their printing, truth,
// comparisons, the boolean operators, assignment between types, and the saved form with its
// damaged loads. Also the operator table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/OperadoresScript.h"
#include "Juego/Script/ValoresScript.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A value of a code read from a literal text, with the result of the read.
struct Leido {
    Leido(int32_t codigo, const char* texto, PalabrasBool palabras = {})
    {
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto;
        EXPECT_EQ(valor.SetTipo(codigo), 0);
        resultado = valor.GetEscalar()->Lee(fichero.GetRaiz(), ContextoScript{"prueba", "grupo", 1}, palabras);
    }
    std::string Texto() const
    {
        char buffer[128];
        valor.ATexto(buffer, sizeof buffer);
        return buffer;
    }
    FicheroDatosTexto fichero;
    ValorScript valor;
    int32_t resultado = -1;
};

std::unique_ptr<ValorScript> Numero(int32_t n)
{
    auto v = std::make_unique<ValorScript>();
    v->SetTipo(TDS_NUMERO);
    static_cast<DatoNumero*>(v->GetEscalar())->valor = n;
    return v;
}

std::unique_ptr<ValorScript> Angulo(int32_t grados)
{
    auto v = std::make_unique<ValorScript>();
    v->SetTipo(TDS_ANGULO);
    static_cast<DatoAngulo*>(v->GetEscalar())->valor =
        static_cast<uint32_t>(static_cast<int64_t>(grados) * 4294967296LL / 360);
    return v;
}

Bytes Graba(ValorScript& valor)
{
    FlujoEscrituraMemoria w(64, 64);
    EXPECT_EQ(valor.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    return p ? Bytes(p, p + n) : Bytes();
}

int32_t Carga(ValorScript& valor, const Bytes& b, size_t longitud)
{
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), static_cast<uint32_t>(longitud));
    return valor.Serializa(CARGA, &r);
}

void PonEntero(Bytes& b, size_t en, int32_t n) { std::memcpy(b.data() + en, &n, 4); }

TEST(ValoresScript, TypeNamesAreFoundIgnoringCaseAndUnknownCodesHaveAName)
{
    const struct {
        const char* nombre;
        int32_t codigo;
    } kCasos[] = {
        {"TDS_NUMERO", TDS_NUMERO},
        {"tds_bicho{}", TDS_LISTA_BICHO},
        {"TDS_MULTITIPO{}", TDS_LISTA_MULTITIPO},
        {"TDS_FLAGSREACT", TDS_FLAGSREACT},
        {"TDS_INDEFINIDO", TDS_INDEFINIDO},
        {"TDS_XX", TDS_INDEFINIDO},
        {"TDS_NUMERO{", TDS_INDEFINIDO},
    };
    for (const auto& c : kCasos) EXPECT_EQ(GetCodigoTipo(c.nombre), c.codigo) << c.nombre;
    EXPECT_STREQ(GetNombreTipo(TDS_LISTA_CADENA), "TDS_CADENA{}");
    EXPECT_STREQ(GetNombreTipo(-1), "TDS_INDEFINIDO");
    EXPECT_STREQ(GetNombreTipo(21), "DESCONOCIDO");
    EXPECT_STREQ(GetNombreTipo(-2), "DESCONOCIDO");
}

TEST(ValoresScript, LiteralsReadAndPrintAsATable)
{
    const PalabrasBool mantener{"MANTENER_ANT", nullptr};
    const PalabrasBool andando{"CORRIENDO", "ANDANDO"};
    const struct {
        const char* caso;
        int32_t codigo;
        const char* texto;
        PalabrasBool palabras;
        int32_t resultado;
        const char* impreso;
    } kCasos[] = {
        {"a wrapped text read as a number", TDS_NUMERO, "( TDS_CADENA 5 )", {}, 0, "5"},
        {"a negative number", TDS_NUMERO, "-3", {}, 0, "-3"},
        {"a number from a group that is no wrapper", TDS_NUMERO, "( 1 2 3 )", {}, 1, "0"},
        {"90 degrees", TDS_ANGULO, "90", {}, 0, "90"},
        {"270 degrees print as -90", TDS_ANGULO, "270", {}, 0, "-90"},
        {"a label", TDS_ETIQUETA, "Bucle", {}, 0, "Bucle"},
        {"a text of 31 characters",
         TDS_CADENA,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234",
         {},
         0,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
        {"a text of 32 characters is refused, not cut", TDS_CADENA, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", {}, 1, ""},
        {"true in any case", TDS_BOOL, "true", {}, 0, "TRUE"},
        {"a word that is no boolean", TDS_BOOL, "QUIZA", {}, 1, "FALSE"},
        {"an operand's own true word", TDS_BOOL, "MANTENER_ANT", mantener, 0, "TRUE"},
        {"TRUE where the true word is another", TDS_BOOL, "TRUE", mantener, 1, "FALSE"},
        {"the default false word beside an own true word", TDS_BOOL, "false", mantener, 0, "FALSE"},
        {"an own false word", TDS_BOOL, "ANDANDO", andando, 0, "FALSE"},
        {"a logical state", TDS_ESTADOLOGICO, "ARRODILLADO", {}, 0, "ARRODILLADO"},
        {"an unknown logical state", TDS_ESTADOLOGICO, "SENTADO", {}, 1, "EL_INVALIDO"},
        {"reactivity flags in any case",
         TDS_FLAGSREACT,
         "( salir_del_sitio REACTIVO_VER_ENEMIGOS )",
         {},
         0,
         "REACTIVO_VER_ENEMIGOS SALIR_DEL_SITIO "},
        {"an unknown reactivity flag", TDS_FLAGSREACT, "( SALIR_DEL_SITIO VOLAR )", {}, 1, "NINGUN FLAG\n"},
        {"a creature is not looked up while read", TDS_BICHO, "NADIE_ASI", {}, 0, "NADIE_ASI"},
        {"no creature", TDS_BICHO, "-", {}, 0, "-"},
        {"a member is not looked up while read", TDS_MIEMBRO, "Guardia", {}, 0, "Guardia"},
        {"a position needs four items", TDS_POSXYZESC, "( 1 2 3 )", {}, 1, "(  0.0   0.0   0.0 -1<SECTOR NULL>)"},
        {"a position in a scenario that does not exist",
         TDS_POSXYZESC,
         "( 1 2 3 NINGUNO )",
         {},
         1,
         "(  0.0   0.0   0.0 -1<SECTOR NULL>)"},
        {"a predefined position that does not exist", TDS_POSPREDEF, "PUESTO_9", {}, 1, "NULL"},
    };
    for (const auto& c : kCasos) {
        Leido l(c.codigo, c.texto, c.palabras);
        EXPECT_EQ(l.resultado, c.resultado) << c.caso;
        EXPECT_EQ(l.Texto(), c.impreso) << c.caso;
    }
}

TEST(ValoresScript, InitialValuesPrintAndHaveNoTruth)
{
    const struct {
        int32_t codigo;
        const char* impreso;
    } kCasos[] = {
        {TDS_ETIQUETA, ""},
        {TDS_CADENA, ""},
        {TDS_NUMERO, "0"},
        {TDS_ANGULO, "0"},
        {TDS_POSXYZESC, "(  0.0   0.0   0.0 -1<SECTOR NULL>)"},
        {TDS_POSPREDEF, "NULL"},
        {TDS_ESTADOLOGICO, "EL_INVALIDO"},
        {TDS_BOOL, "FALSE"},
        {TDS_BICHO, ""},
        {TDS_MIEMBRO, ""},
        {TDS_FLAGSREACT, "NINGUN FLAG\n"},
    };
    for (const auto& c : kCasos) {
        ValorScript v;
        ASSERT_EQ(v.SetTipo(c.codigo), 0) << c.codigo;
        char buffer[64];
        const int32_t largo = v.ATexto(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.impreso) << c.codigo;
        // An empty position prints "NULL" but reports nothing written.
        EXPECT_EQ(largo, c.codigo == TDS_POSPREDEF ? 0 : static_cast<int32_t>(std::strlen(c.impreso))) << c.codigo;
        EXPECT_FALSE(v.IsVerdadero()) << c.codigo;
    }
}

TEST(ValoresScript, TruthOfNumbersAnglesStatesAndFlags)
{
    EXPECT_FALSE(Numero(-3)->IsVerdadero());
    EXPECT_FALSE(Numero(0)->IsVerdadero());
    EXPECT_TRUE(Numero(1)->IsVerdadero());
    EXPECT_TRUE(Angulo(-90)->IsVerdadero());
    EXPECT_TRUE(Leido(TDS_ESTADOLOGICO, "NORMAL").valor.IsVerdadero());
    EXPECT_TRUE(Leido(TDS_FLAGSREACT, "( ATENDER_CADAVERES )").valor.IsVerdadero());
    // Texts and labels are never true.
    EXPECT_FALSE(Leido(TDS_CADENA, "SI").valor.IsVerdadero());
}

TEST(ValoresScript, ComparisonsAsATable)
{
    const struct {
        const char* caso;
        std::unique_ptr<ValorScript> a, b;
        bool igual, menor;
    } kCasos[] = {
        {"a number equals an angle of as many whole degrees", Numero(90), Angulo(90), true, false},
        {"an angle equals a number of its whole degrees", Angulo(90), Numero(90), true, false},
        {"a number below an angle in degrees", Numero(89), Angulo(90), false, true},
        {"270 degrees is -90 against a number", Angulo(270), Numero(0), false, true},
        {"angles compare their binary values unsigned", Angulo(90), Angulo(270), false, true},
        {"numbers", Numero(-5), Numero(3), false, true},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(c.a->IsIgual(*c.b), c.igual) << c.caso;
        EXPECT_EQ(c.a->IsMenor(*c.b), c.menor) << c.caso;
    }
    EXPECT_TRUE(Leido(TDS_CADENA, "Puerta").valor.IsIgual(Leido(TDS_CADENA, "PUERTA").valor));
    EXPECT_FALSE(Leido(TDS_CADENA, "5").valor.IsIgual(*Numero(5)));
    // A label compares its target: -1 until the compiler finds it.
    EXPECT_TRUE(Leido(TDS_ETIQUETA, "X").valor.IsIgual(*Numero(-1)));
    EXPECT_TRUE(Leido(TDS_ETIQUETA, "X").valor.IsMenor(*Numero(0)));
    EXPECT_FALSE(Leido(TDS_ETIQUETA, "X").valor.IsMenor(Leido(TDS_ETIQUETA, "Y").valor));
}

TEST(ValoresScript, BooleanOperatorsAsATable)
{
    const auto dos = Numero(2);
    const auto tres = Numero(3);
    const struct {
        int32_t operador;
        const ValorScript* izquierda;
        const ValorScript* derecha;
        bool resultado;
    } kCasos[] = {
        {OP_Y, dos.get(), tres.get(), true},
        {OP_Y, dos.get(), nullptr, false},
        {OP_O, nullptr, tres.get(), true},
        {OP_NO, dos.get(), nullptr, false},
        {OP_CIERTO, dos.get(), nullptr, true},
        {OP_IGUAL, dos.get(), dos.get(), true},
        {OP_MENOR, dos.get(), tres.get(), true},
        {OP_MAYOR, dos.get(), tres.get(), false},
        {OP_MAYOR, tres.get(), dos.get(), true},
        {OP_DISTINTO, dos.get(), tres.get(), true},
        {OP_MAYOR_IGUAL, dos.get(), dos.get(), true},
        {OP_MAYOR_IGUAL, dos.get(), tres.get(), false},
        {OP_MENOR_IGUAL, dos.get(), tres.get(), true},
        {OP_MENOR_IGUAL, tres.get(), dos.get(), false},
        {OP_IGUAL, nullptr, nullptr, false},
    };
    for (const auto& c : kCasos) {
        ValorScript r;
        r.SetTipo(TDS_BOOL);
        static_cast<DatoBool*>(r.GetEscalar())->valor = !c.resultado;
        r.Opera(c.izquierda, c.operador, c.derecha);
        EXPECT_EQ(r.IsVerdadero(), c.resultado) << c.operador;
    }
}

TEST(ValoresScript, AssignmentAndSumsKeepToTheirTypes)
{
    auto n = Numero(4);
    n->Asigna(*Angulo(90));
    EXPECT_EQ(static_cast<DatoNumero*>(n->GetEscalar())->valor, 4);
    n->Suma(*Numero(3));
    n->SumaEntero(1);
    EXPECT_EQ(static_cast<DatoNumero*>(n->GetEscalar())->valor, 8);
    // No addition is defined for texts: nothing changes.
    Leido t(TDS_CADENA, "A");
    t.valor.Suma(Leido(TDS_CADENA, "B").valor);
    EXPECT_EQ(t.Texto(), "A");
}

TEST(ValoresScript, ACreatureNameIsLookedUpOnlyWhenResolved)
{
    Leido nadie(TDS_BICHO, "-");
    EXPECT_EQ(nadie.valor.Resuelve(), 0);
    EXPECT_FALSE(nadie.valor.IsVerdadero());
    Leido desconocido(TDS_BICHO, "NADIE_ASI");
    EXPECT_EQ(desconocido.resultado, 0);
    EXPECT_EQ(desconocido.valor.Resuelve(), 1);
    // Two values without a creature are equal; one with a name and no creature still is.
    EXPECT_TRUE(nadie.valor.IsIgual(desconocido.valor));
    // A member resolves to a creature or an entity; neither exists here.
    Leido miembro(TDS_MIEMBRO, "NADIE_ASI");
    EXPECT_EQ(miembro.valor.Resuelve(), 1);
    EXPECT_FALSE(miembro.valor.IsVerdadero());
    EXPECT_TRUE(miembro.valor.IsIgual(Leido(TDS_MIEMBRO, "NADIE_ASI").valor));
    EXPECT_FALSE(miembro.valor.IsIgual(Leido(TDS_MIEMBRO, "nadie_asi").valor));
    EXPECT_FALSE(miembro.valor.IsIgual(desconocido.valor));
}

TEST(ValoresScript, SetTipoSwitchesBetweenScalarAndListAndRefusesNoType)
{
    ValorScript v;
    EXPECT_EQ(v.SetTipo(TDS_INDEFINIDO), 1);
    EXPECT_EQ(v.SetTipo(TDS_CUALQUIERA), 1);
    EXPECT_EQ(v.GetTipo(), TDS_INDEFINIDO);
    ASSERT_EQ(v.SetTipo(TDS_NUMERO), 0);
    static_cast<DatoNumero*>(v.GetEscalar())->valor = 7;
    // The same code again resets the value; a code above the list codes changes nothing.
    ASSERT_EQ(v.SetTipo(TDS_NUMERO), 0);
    EXPECT_EQ(static_cast<DatoNumero*>(v.GetEscalar())->valor, 0);
    EXPECT_EQ(v.SetTipo(25), 0);
    EXPECT_EQ(v.GetTipo(), TDS_NUMERO);
    ASSERT_EQ(v.SetTipoPorNombre("TDS_CADENA{}"), 0);
    EXPECT_EQ(v.GetTipo(), TDS_LISTA_CADENA);
    EXPECT_EQ(v.GetEscalar(), nullptr);
    ASSERT_EQ(v.SetTipo(TDS_BOOL), 0);
    EXPECT_EQ(v.GetLista(), nullptr);
}

TEST(ValoresScript, EveryTypeSavesItsPayloadAndLoadsBack)
{
    const struct {
        int32_t codigo;
        const char* texto;
        size_t payload;
    } kCasos[] = {
        {TDS_ETIQUETA, "Fin", 36},  {TDS_CADENA, "hola", 32},         {TDS_NUMERO, "-3", 4},
        {TDS_ANGULO, "270", 4},     {TDS_ESTADOLOGICO, "TUMBADO", 4}, {TDS_BOOL, "TRUE", 1},
        {TDS_BICHO, "GUARDIA", 32}, {TDS_MIEMBRO, "GUARDIA", 36},     {TDS_FLAGSREACT, "( SALIR_DEL_SITIO )", 4},
    };
    for (const auto& c : kCasos) {
        Leido l(c.codigo, c.texto);
        ASSERT_EQ(l.resultado, 0) << c.texto;
        const Bytes b = Graba(l.valor);
        // Presence word, code, payload, the list's presence word.
        EXPECT_EQ(b.size(), 4 + 4 + c.payload + 4) << c.texto;
        ValorScript cargado;
        ASSERT_EQ(Carga(cargado, b, b.size()), 0) << c.texto;
        EXPECT_EQ(cargado.GetTipo(), c.codigo);
        char buffer[64];
        cargado.ATexto(buffer, sizeof buffer);
        EXPECT_EQ(buffer, l.Texto()) << c.texto;
        EXPECT_EQ(Graba(cargado), b) << c.texto;
        // Every shorter load fails.
        for (size_t corte = 0; corte < b.size(); ++corte) {
            ValorScript corto;
            EXPECT_EQ(Carga(corto, b, corte), 1) << c.texto << " cut at " << corte;
        }
    }
}

TEST(ValoresScript, DamagedSavesFailAsATable)
{
    Leido n(TDS_NUMERO, "5");
    Bytes escalarDeLista = Graba(n.valor);
    PonEntero(escalarDeLista, 4, TDS_LISTA_NUMERO);
    Bytes sinTipo = Graba(n.valor);
    PonEntero(sinTipo, 4, 11 + 20);

    ValorScript lista;
    lista.SetTipo(TDS_LISTA_NUMERO);
    Leido elementos(TDS_NUMERO, "1");
    lista.GetLista()->AsignaElemento(elementos.valor, 0);
    const Bytes buena = Graba(lista);
    // scalar presence 0, list presence, code, count, element presence...
    Bytes cuentaEnorme = buena;
    PonEntero(cuentaEnorme, 12, 0x10000000);
    Bytes cuentaNegativa = buena;
    PonEntero(cuentaNegativa, 12, -1);
    Bytes codigoEscalar = buena;
    PonEntero(codigoEscalar, 8, TDS_NUMERO);
    // An element that claims to hold a list of its own.
    Bytes listaEnElemento = buena;
    PonEntero(listaEnElemento, buena.size() - 4, 1);

    const struct {
        const char* caso;
        const Bytes& datos;
    } kCasos[] = {
        {"a list code where a scalar is saved", escalarDeLista},
        {"an unknown scalar code", sinTipo},
        {"a list count past the bytes left", cuentaEnorme},
        {"a negative list count", cuentaNegativa},
        {"a scalar code for a list", codigoEscalar},
        {"a list inside a list element", listaEnElemento},
    };
    for (const auto& c : kCasos) {
        ValorScript v;
        EXPECT_EQ(Carga(v, c.datos, c.datos.size()), 1) << c.caso;
    }
    ValorScript v;
    ASSERT_EQ(Carga(v, buena, buena.size()), 0);
    EXPECT_EQ(v.GetLista()->GetCuenta(), 1);
}

TEST(OperadoresScript, WordsIdsAndOperandCounts)
{
    OperadoresScript::Ordena();
    EXPECT_EQ(OperadoresScript::GetId("AND"), -1);
    EXPECT_EQ(OperadoresScript::GetId("&&"), OP_Y);
    EXPECT_EQ(OperadoresScript::GetId("<="), OP_MENOR_IGUAL);
    for (int32_t id = 0; id < NUM_OPERADORES_SCRIPT; ++id) EXPECT_EQ(OperadoresScript::GetOperador(id)->id, id);

    FicheroDatosTexto palabra, grupo;
    ASSERT_EQ(palabra.LeeTexto("!", nullptr), 0);
    ASSERT_EQ(grupo.LeeTexto("( ! )", nullptr), 0);
    int32_t id = -5;
    EXPECT_EQ(OperadoresScript::Lee(palabra.GetRaiz(), id, 2), 1);
    EXPECT_EQ(id, OP_NO);
    EXPECT_EQ(OperadoresScript::Lee(palabra.GetRaiz(), id, 1), 0);
    EXPECT_TRUE(OperadoresScript::IsOperador(palabra.GetRaiz()));
    EXPECT_FALSE(OperadoresScript::IsOperador(grupo.GetRaiz()));
}

}  // namespace
