// List values: literals of one element type and of mixed types, element assignment at and past
// the end, element reads wrapping or clamped (negative positions among them), copies, printing.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Script/ListasValoresScript.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace {

struct ListaLeida {
    ListaLeida(int32_t codigo, const char* texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto;
        EXPECT_EQ(lista.SetTipo(codigo), 0);
        resultado = lista.Lee(fichero.GetRaiz(), ContextoScript{}, PalabrasBool{});
    }
    std::string Texto() const
    {
        char buffer[128];
        lista.ATexto(buffer, sizeof buffer);
        return buffer;
    }
    FicheroDatosTexto fichero;
    ListaValoresScript lista;
    int32_t resultado = -1;
};

std::string Texto(const ValorScript* v)
{
    if (v == nullptr) return "(null)";
    char buffer[64];
    v->ATexto(buffer, sizeof buffer);
    return buffer;
}

TEST(ListasValoresScript, LiteralsAsATable)
{
    const struct {
        const char* caso;
        int32_t codigo;
        const char* texto;
        int32_t resultado;
        const char* impreso;
    } kCasos[] = {
        {"three numbers", TDS_LISTA_NUMERO, "( 1 2 3 )", 0, "1 2 3 "},
        {"a list stops at the element that does not read", TDS_LISTA_BOOL, "( TRUE QUIZA FALSE )", 1, "TRUE "},
        {"mixed types written with their type", TDS_LISTA_MULTITIPO, "( ( TDS_NUMERO 1 ) ( TDS_CADENA a ) )", 0,
         "1 a "},
        {"a mixed element without its type", TDS_LISTA_MULTITIPO, "( ( TDS_NUMERO 1 ) 2 )", 1, "1 "},
        {"a mixed element of a list type", TDS_LISTA_MULTITIPO, "( ( TDS_NUMERO{} ( 1 ) ) )", 1, ""},
        {"an empty list", TDS_LISTA_CADENA, "( )", 0, ""},
    };
    for (const auto& c : kCasos) {
        ListaLeida l(c.codigo, c.texto);
        EXPECT_EQ(l.resultado, c.resultado) << c.caso;
        EXPECT_EQ(l.Texto(), c.impreso) << c.caso;
    }
    ListaLeida mixta(TDS_LISTA_MULTITIPO, "( ( TDS_NUMERO 1 ) ( TDS_CADENA a ) )");
    EXPECT_EQ(mixta.lista.GetElemento(0, false)->GetTipo(), TDS_NUMERO);
    EXPECT_EQ(mixta.lista.GetElemento(1, false)->GetTipo(), TDS_CADENA);
}

TEST(ListasValoresScript, ElementTypesAndTypeCodes)
{
    EXPECT_EQ(ListaValoresScript::GetTipoElemento(TDS_LISTA_POSPREDEF), TDS_POSPREDEF);
    EXPECT_EQ(ListaValoresScript::GetTipoElemento(TDS_LISTA_FLAGSREACT), TDS_FLAGSREACT);
    EXPECT_EQ(ListaValoresScript::GetTipoElemento(TDS_LISTA_MULTITIPO), TDS_INDEFINIDO);
    EXPECT_EQ(ListaValoresScript::GetTipoElemento(TDS_NUMERO), TDS_INDEFINIDO);
    ListaValoresScript l;
    EXPECT_EQ(l.SetTipo(TDS_NUMERO), 1);
    EXPECT_EQ(l.GetTipo(), TDS_INDEFINIDO);
}

TEST(ListasValoresScript, ElementReadsWrapOrStopAtTheLast)
{
    ListaLeida l(TDS_LISTA_NUMERO, "( 10 20 30 )");
    const struct {
        int32_t posicion;
        bool circular;
        const char* valor;
    } kCasos[] = {
        {0, false, "10"}, {2, false, "30"}, {4, false, "30"}, {-1, false, "30"},
        {4, true, "20"},  {3, true, "10"},  {-1, true, "10"},  // 0xFFFFFFFF modulo 3
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(Texto(l.lista.GetElemento(c.posicion, c.circular)), c.valor) << c.posicion << " " << c.circular;
    ListaValoresScript vacia;
    vacia.SetTipo(TDS_LISTA_NUMERO);
    EXPECT_EQ(vacia.GetElemento(0, true), nullptr);
    EXPECT_EQ(vacia.GetElemento(5, false), nullptr);
}

TEST(ListasValoresScript, ElementAssignmentAtThePositionsAround3)
{
    ListaLeida nuevo(TDS_LISTA_NUMERO, "( 99 )");
    const ValorScript& valor = *nuevo.lista.GetElemento(0, false);
    const struct {
        int32_t posicion;
        const char* resultado;
    } kCasos[] = {
        {1, "1 99 3 "},
        {3, "1 2 3 99 "},
        {5, "1 2 3 "},
        {-1, "1 2 3 "},
    };
    for (const auto& c : kCasos) {
        ListaLeida l(TDS_LISTA_NUMERO, "( 1 2 3 )");
        l.lista.AsignaElemento(valor, c.posicion);
        EXPECT_EQ(l.Texto(), c.resultado) << c.posicion;
    }
}

TEST(ListasValoresScript, AssignmentCopiesEveryElement)
{
    ListaLeida origen(TDS_LISTA_NUMERO, "( 1 2 )");
    ListaLeida destino(TDS_LISTA_NUMERO, "( 7 )");
    destino.lista.Asigna(origen.lista);
    EXPECT_EQ(destino.Texto(), "1 2 ");
    // The copies are the destination's own.
    ListaLeida nueve(TDS_LISTA_NUMERO, "( 9 )");
    destino.lista.AsignaElemento(*nueve.lista.GetElemento(0, false), 0);
    EXPECT_EQ(origen.Texto(), "1 2 ");
    EXPECT_EQ(destino.Texto(), "9 2 ");
    // Through the handles, as SETVAR copies a list variable.
    ValorScript a, b;
    a.SetTipo(TDS_LISTA_NUMERO);
    b.SetTipo(TDS_LISTA_NUMERO);
    a.GetLista()->Asigna(origen.lista);
    b.Asigna(a);
    EXPECT_EQ(b.GetLista()->GetCuenta(), 2);
}

}  // namespace
