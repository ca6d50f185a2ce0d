// A section written inline or in its own data file, and a key looked up in two trees.
#include "EngineGrafico/Escena/BuscaValorArboles.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BuscaValorArbolesTest : public prueba::ConFicheros {
protected:
    void SetUp() override
    {
        ConFicheros::SetUp();
        gestor.Inicializa();
        anteriorGestor = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
    }
    void TearDown() override
    {
        for (FicheroDatos* f : cargados) gestor.LiberaFichero(f);
        g_GestorFicherosDatos = anteriorGestor;
        gestor.Termina();
        ConFicheros::TearDown();
    }
    NodoDatos* Texto(const char* texto)
    {
        FicheroDatos* f = gestor.CargaDeTexto(texto, nullptr);
        EXPECT_NE(f, nullptr) << texto;
        if (f == nullptr) return nullptr;
        cargados.push_back(f);
        return f->GetRaiz();
    }
    void EscribeTexto(const std::string& nombre, const std::string& texto)
    {
        Escribe(nombre, std::vector<uint8_t>(texto.begin(), texto.end()));
    }
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anteriorGestor = nullptr;
    std::vector<FicheroDatos*> cargados;
};

TEST_F(BuscaValorArbolesTest, ElSegundoArbolMandaSobreElPrimero)
{
    NodoDatos* primero = Texto("[ .A 1 .B 2 ]");
    NodoDatos* segundo = Texto("[ .B 20 .C 30 ]");
    struct Caso {
        const NodoDatos* primero;
        const NodoDatos* segundo;
        const char* clave;
        int32_t esperado;  // -1: nothing found
    };
    const Caso casos[] = {
        {primero, segundo, "A", 1},  {primero, segundo, "B", 20}, {primero, segundo, "C", 30},
        {primero, segundo, "D", -1}, {primero, nullptr, "B", 2},  {nullptr, segundo, "A", -1},
        {nullptr, segundo, "C", 30}, {nullptr, nullptr, "A", -1},
    };
    for (const Caso& c : casos) {
        const NodoDatos* n = BuscaValorEnArboles(c.primero, c.segundo, c.clave);
        EXPECT_EQ(n == nullptr ? -1 : n->ValorInt(), c.esperado) << c.clave;
    }
}

TEST_F(BuscaValorArbolesTest, SeccionEnLineaOEnFichero)
{
    EscribeTexto("DATA\\MISIONES\\SECCION.MSB", "[ .VALOR 7 ]");
    struct Caso {
        const char* texto;
        bool respuesta;
        int32_t valor;  // VALOR of the section found; -1 when none
        bool conFichero;
    };
    const Caso casos[] = {
        // Both keys and a loadable file: the file's root wins.
        {"[ .SEC [ .VALOR 1 ] .FIC \"SECCION.MSB\" ]", true, 7, true},
        // The file alone.
        {"[ .FIC \"SECCION.MSB\" ]", true, 7, true},
        // The file key names a missing file: the inline section, false.
        {"[ .SEC [ .VALOR 1 ] .FIC \"FALTA.MSB\" ]", false, 1, false},
        // No file key: the inline section, false.
        {"[ .SEC [ .VALOR 1 ] ]", false, 1, false},
        {"[ .OTRA 3 ]", false, -1, false},
        // A name climbing out of the folder is not loaded.
        {"[ .SEC [ .VALOR 1 ] .FIC \"..\\SECCION.MSB\" ]", false, 1, false},
    };
    for (const Caso& c : casos) {
        NodoDatos* nodo = Texto(c.texto);
        NodoDatos* resultado = reinterpret_cast<NodoDatos*>(1);
        FicheroDatos* fichero = reinterpret_cast<FicheroDatos*>(1);
        EXPECT_EQ(BuscaValorEnDosClaves(nodo, "SEC", "FIC", "DATA\\MISIONES\\", resultado, fichero), c.respuesta)
            << c.texto;
        EXPECT_EQ(fichero != nullptr, c.conFichero) << c.texto;
        EXPECT_EQ(resultado == nullptr ? -1 : resultado->GetInt("VALOR", -1), c.valor) << c.texto;
        if (fichero != nullptr) {
            EXPECT_EQ(resultado, fichero->GetRaiz());
            cargados.push_back(fichero);
        }
    }
    NodoDatos* resultado = nullptr;
    FicheroDatos* fichero = nullptr;
    EXPECT_FALSE(BuscaValorEnDosClaves(nullptr, "SEC", "FIC", "DATA\\", resultado, fichero));
    EXPECT_EQ(resultado, nullptr);
    EXPECT_EQ(fichero, nullptr);
}

}  // namespace
