// What the writer produces reads back through the parser into the same tree.
#include "data/EscritorDatos.h"

#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodosTexto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes a text-form tree with the writer: values in their safe form, blocks and lists nested.
void Escribe(EscritorDatos& e, const NodoDatos& nodo, const char* tag)
{
    if (const auto* bloque = dynamic_cast<const NodoBloque*>(&nodo)) {
        if (tag)
            e.AbreBloque(tag, 0);
        else
            e.AbreBloqueAnonimo();
        for (const auto& miembro : bloque->GetMiembros()) Escribe(e, *miembro.nodo, miembro.tag);
        e.CierraBloque();
    } else if (const auto* lista = dynamic_cast<const NodoLista*>(&nodo)) {
        if (tag)
            e.AbreBloque(tag, 1);
        else
            e.AbreListaAnonima();
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) Escribe(e, *lista->GetHijoIndice(i), nullptr);
        e.CierraLista();
    } else {
        const char* texto = nodo.ValorTexto();
        EXPECT_TRUE(e.EscribeTextoSeguro(texto ? texto : "", tag));
    }
}

// The two trees hold the same blocks, tags, lists and texts, in the same order.
void ExpectIguales(const NodoDatos& a, const NodoDatos& b, const std::string& camino)
{
    SCOPED_TRACE(camino);
    const auto* bloqueA = dynamic_cast<const NodoBloque*>(&a);
    const auto* bloqueB = dynamic_cast<const NodoBloque*>(&b);
    const auto* listaA = dynamic_cast<const NodoLista*>(&a);
    const auto* listaB = dynamic_cast<const NodoLista*>(&b);
    ASSERT_EQ(bloqueA != nullptr, bloqueB != nullptr);
    ASSERT_EQ(listaA != nullptr, listaB != nullptr);
    if (bloqueA) {
        const auto ma = bloqueA->GetMiembros();
        const auto mb = bloqueB->GetMiembros();
        ASSERT_EQ(ma.size(), mb.size());
        for (size_t i = 0; i < ma.size(); ++i) {
            EXPECT_STREQ(ma[i].tag, mb[i].tag);
            ExpectIguales(*ma[i].nodo, *mb[i].nodo, camino + "." + ma[i].tag);
        }
    } else if (listaA) {
        ASSERT_EQ(listaA->GetNumHijos(), listaB->GetNumHijos());
        for (int32_t i = 0; i < listaA->GetNumHijos(); ++i)
            ExpectIguales(*listaA->GetHijoIndice(i), *listaB->GetHijoIndice(i), camino + "/" + std::to_string(i));
    } else {
        const char* ta = a.ValorTexto();
        const char* tb = b.ValorTexto();
        EXPECT_EQ(std::string(ta ? ta : ""), std::string(tb ? tb : ""));
    }
}

// A small deterministic generator, so every run builds the same trees (in a store of its own).
struct Generador {
    uint32_t estado;
    ReservaNodosTexto reserva;
    uint32_t Siguiente()
    {
        estado = estado * 1664525u + 1013904223u;
        return estado >> 8;
    }
    std::string Texto()
    {
        static const char* const muestras[] = {"5",     "-3.25",  "PALABRA",         "dos palabras", "",
                                               "MACRO", ".punto", "con#almohadilla", "(parentesis)", "[corchete]",
                                               "a/*b",  "/*c",    "\xE1\xE9\xED",    "ENDMACRO",     "tab\tdentro"};
        return muestras[Siguiente() % (sizeof(muestras) / sizeof(muestras[0]))];
    }
    NodoBloque* Bloque(int profundidad, const char* prefijo, uint32_t n)
    {
        std::vector<NodoBloque::Miembro> miembros;
        for (uint32_t i = 0; i < n; ++i) {
            const std::string tag = prefijo + std::to_string(i);
            miembros.push_back({reserva.CopiaTexto(tag.data(), tag.size()), Nodo(profundidad + 1)});
        }
        return reserva.CreaBloque(miembros.data(), n);
    }
    NodoDatos* Nodo(int profundidad)
    {
        const uint32_t tipo = profundidad >= 4 ? 2 : Siguiente() % 3;
        if (tipo == 0) return Bloque(profundidad, "T", Siguiente() % 4);
        if (tipo == 1) {
            std::vector<NodoDatos*> elementos;
            const uint32_t n = Siguiente() % 4;
            for (uint32_t i = 0; i < n; ++i) elementos.push_back(Nodo(profundidad + 1));
            return reserva.CreaLista(elementos.data(), n);
        }
        const std::string t = Texto();
        return reserva.CreaValor(t.data(), t.size());
    }
};

TEST(EscritorDatosRelee, ArbolesVariadosSeLeenIguales)
{
    GestorFicherosDatos gestor;
    gestor.Inicializa();
    for (uint32_t semilla = 1; semilla <= 200; ++semilla) {
        SCOPED_TRACE(semilla);
        Generador generador{semilla, {}};
        // The root is a block, as every file the program writes.
        const NodoBloque& raiz = *generador.Bloque(0, "M", 3);
        EscritorDatos e;
        e.Inicia();
        Escribe(e, raiz, nullptr);
        FicheroDatos* leido = gestor.CargaDeTexto(e.GetTexto(), nullptr);
        ASSERT_NE(leido, nullptr) << e.GetTexto();
        ExpectIguales(raiz, *leido->GetRaiz(), "raiz");
        gestor.LiberaFichero(leido);
    }
}

TEST(EscritorDatosRelee, NumerosYLineasDeTexto)
{
    EscritorDatos e;
    e.Inicia();
    e.EscribeLinea("# cabecera que el lector salta");
    e.AbreBloqueAnonimo();
    e.EscribeInt(-2147483647 - 1, "MIN");
    e.EscribeFloat(0.1f, "F");
    e.EscribeBool(257, "B");
    e.AbreBloque("VACIO", 0);
    e.CierraBloque();
    e.AbreBloque("L", 1);
    e.AbreBloqueAnonimo();
    e.EscribeCadenaEntreComillas("x y", "S");
    e.CierraBloque();
    e.CierraLista();
    e.CierraBloque();
    GestorFicherosDatos gestor;
    gestor.Inicializa();
    FicheroDatos* leido = gestor.CargaDeTexto(e.GetTexto(), nullptr);
    ASSERT_NE(leido, nullptr);
    const NodoDatos& raiz = *leido->GetRaiz();
    EXPECT_EQ(raiz.GetInt("MIN", 0), -2147483647 - 1);
    EXPECT_FLOAT_EQ(raiz.GetFloat("F", 0), 0.1f);
    EXPECT_EQ(raiz.GetInt("B", 0), 1);
    ASSERT_NE(raiz.GetHijo("VACIO"), nullptr);
    char texto[16];
    raiz.GetHijo("L")->GetHijoIndice(0)->GetCadena("S", texto, sizeof(texto), "");
    EXPECT_STREQ(texto, "x y");
    gestor.LiberaFichero(leido);
}

}  // namespace
