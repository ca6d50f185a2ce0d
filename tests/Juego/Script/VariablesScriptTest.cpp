// Variable blocks: declarations (odd and unknown ones), the chain index through a parent block,
// hiding, copies from a template, element access, and the saved form.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using Bytes = std::vector<uint8_t>;

int32_t Declara(VariablesScript& bloque, const char* texto, VariablesScript* padre = nullptr)
{
    bloque.Inicializa(padre);
    return bloque.AnadeDeclaracionesTexto(texto);
}

void PonNumero(ValorScript* v, int32_t n) { static_cast<DatoNumero*>(v->GetEscalar())->valor = n; }
int32_t Numero(const ValorScript* v) { return static_cast<const DatoNumero*>(v->GetEscalar())->valor; }

TEST(VariablesScript, DeclarationListsAsATable)
{
    const struct {
        const char* caso;
        const char* texto;
        int32_t resultado;
        int32_t cuenta;
    } kCasos[] = {
        {"pairs of type and name", "( TDS_NUMERO a TDS_CADENA b TDS_BICHO{} c )", 0, 3},
        {"an odd count adds nothing", "( TDS_NUMERO a TDS_CADENA )", 1, 0},
        {"an unknown type keeps the pairs before it", "( TDS_NUMERO a TDS_XX b TDS_CADENA c )", 1, 1},
        {"TDS_INDEFINIDO gives no value", "( TDS_INDEFINIDO a )", 1, 0},
        {"a name of 32 characters is refused", "( TDS_NUMERO a TDS_NUMERO ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 )", 1, 1},
        {"an empty list", "( )", 0, 0},
    };
    for (const auto& c : kCasos) {
        VariablesScript bloque;
        EXPECT_EQ(Declara(bloque, c.texto), c.resultado) << c.caso;
        EXPECT_EQ(bloque.GetCuenta(), c.cuenta) << c.caso;
    }
}

TEST(VariablesScript, ReadingTheVariablesChild)
{
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .VARIABLES ( TDS_NUMERO n ) ]", nullptr), 0);
    VariablesScript bloque;
    EXPECT_EQ(bloque.Lee(f.GetRaiz(), false, nullptr, true), 0);
    EXPECT_EQ(bloque.GetCuenta(), 1);
    FicheroDatosTexto sin;
    ASSERT_EQ(sin.LeeTexto("[ .OTRA 1 ]", nullptr), 0);
    EXPECT_EQ(bloque.Lee(sin.GetRaiz(), false, nullptr, true), 1);
    EXPECT_EQ(bloque.Lee(sin.GetRaiz(), false, nullptr, false), 0);
    EXPECT_TRUE(bloque.IsValido());
    EXPECT_EQ(bloque.GetCuenta(), 0);
}

TEST(VariablesScript, TheChainIndexRunsThroughTheParentAndOwnNamesHideTheParents)
{
    VariablesScript grupo, script;
    ASSERT_EQ(Declara(grupo, "( TDS_NUMERO total TDS_NUMERO X )"), 0);
    ASSERT_EQ(Declara(script, "( TDS_CADENA x TDS_NUMERO i TDS_NUMERO j )", &grupo), 0);
    const struct {
        const char* nombre;
        int32_t indice;
        int32_t tipo;
    } kCasos[] = {
        {"X", 0, TDS_CADENA},  // the script's own hides the group's
        {"TOTAL", 3, TDS_NUMERO},  // the parent's first after three own
        {"j", 2, TDS_NUMERO},
        {"nada", -1, TDS_INDEFINIDO},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(script.BuscaIndice(c.nombre), c.indice) << c.nombre;
        EXPECT_EQ(script.GetTipoPorNombre(c.nombre), c.tipo) << c.nombre;
    }
    // The group's hidden X is still reached by its index.
    EXPECT_EQ(script.GetTipo(4), TDS_NUMERO);
    EXPECT_EQ(script.GetVariable(5), nullptr);
    EXPECT_EQ(script.GetVariable(-1), nullptr);
    PonNumero(grupo.GetValor(0), 7);
    EXPECT_EQ(Numero(script.GetValor(3)), 7);
    script.SumaEntero(3, 1);
    EXPECT_EQ(Numero(grupo.GetValor(0)), 8);
    // Operations outside the chain do nothing.
    script.SumaEntero(9, 1);
    script.Asigna(9, *grupo.GetValor(0));
}

TEST(VariablesScript, ACopyTakesNamesTypesAndParentButNotValues)
{
    VariablesScript grupo, plantilla, copia;
    ASSERT_EQ(Declara(grupo, "( TDS_NUMERO g )"), 0);
    ASSERT_EQ(Declara(plantilla, "( TDS_NUMERO n TDS_NUMERO{} lista )", &grupo), 0);
    PonNumero(plantilla.GetValor(0), 7);
    ASSERT_EQ(copia.Copia(plantilla), 0);
    EXPECT_EQ(copia.GetCuenta(), 2);
    EXPECT_EQ(Numero(copia.GetValor(0)), 0);
    EXPECT_EQ(copia.GetTipo(1), TDS_LISTA_NUMERO);
    EXPECT_EQ(copia.GetPadre(), &grupo);
    EXPECT_EQ(copia.BuscaIndice("g"), 2);
}

TEST(VariablesScript, ListElementsThroughTheBlock)
{
    VariablesScript bloque;
    ASSERT_EQ(Declara(bloque, "( TDS_NUMERO{} lista TDS_NUMERO n )"), 0);
    ValorScript cinco;
    cinco.SetTipo(TDS_NUMERO);
    PonNumero(&cinco, 5);
    bloque.AsignaElemento(0, cinco, 0);
    bloque.AsignaElemento(0, cinco, 3);  // past the end: nothing
    bloque.AsignaElemento(1, cinco, 0);  // not a list: nothing
    EXPECT_EQ(bloque.GetValor(0)->GetLista()->GetCuenta(), 1);
    EXPECT_EQ(Numero(bloque.GetElemento(0, 7, false)), 5);
    EXPECT_EQ(bloque.GetElemento(1, 0, false), nullptr);
}

TEST(VariablesScript, TheSavedFormLoadsIntoACopyOfTheTemplate)
{
    VariablesScript padre, plantilla, bloque;
    ASSERT_EQ(Declara(padre, "( TDS_NUMERO p )"), 0);
    ASSERT_EQ(Declara(plantilla, "( TDS_NUMERO n TDS_NUMERO{} lista TDS_CADENA t )", &padre), 0);
    ASSERT_EQ(bloque.Copia(plantilla), 0);
    PonNumero(bloque.GetValor(0), -4);
    ValorScript dos;
    dos.SetTipo(TDS_NUMERO);
    PonNumero(&dos, 2);
    bloque.AsignaElemento(1, dos, 0);
    bloque.AsignaElemento(1, dos, 1);
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(bloque.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    const Bytes b(p, p + n);

    VariablesScript cargado;
    ASSERT_EQ(cargado.Copia(plantilla), 0);
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
    ASSERT_EQ(cargado.Serializa(CARGA, &r), 0);
    EXPECT_EQ(cargado.GetPadre(), nullptr);
    EXPECT_EQ(Numero(cargado.GetValor(0)), -4);
    EXPECT_EQ(cargado.GetValor(1)->GetLista()->GetCuenta(), 2);

    // A save whose values do not match the template's types does not load.
    VariablesScript otraPlantilla, otro;
    ASSERT_EQ(Declara(otraPlantilla, "( TDS_CADENA n TDS_NUMERO{} lista TDS_CADENA t )"), 0);
    ASSERT_EQ(otro.Copia(otraPlantilla), 0);
    FlujoLecturaMemoria r2;
    r2.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
    EXPECT_EQ(otro.Serializa(CARGA, &r2), 1);
    EXPECT_EQ(otro.GetTipo(0), TDS_CADENA);
    // Cut short.
    for (size_t corte = 0; corte < b.size(); corte += 3) {
        VariablesScript corto;
        ASSERT_EQ(corto.Copia(plantilla), 0);
        FlujoLecturaMemoria rc;
        rc.SetDatos(b.data(), static_cast<uint32_t>(corte));
        EXPECT_EQ(corto.Serializa(CARGA, &rc), 1) << corte;
    }
}

}  // namespace
