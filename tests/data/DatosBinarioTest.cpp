#include "AyudaFicheros.h"

#include "data/Dificultad.h"
#include "data/FicheroDatosBinario.h"
#include "data/GestorFicherosDatos.h"
#include "formatos/EscritorArbolDatos.h"
#include "formatos/EscritorPack.h"

#include <cstring>
#include <functional>

using demo::ArbolDatos;

namespace {

// The tables of a binary file, to be corrupted one field at a time.
struct Crudo {
    struct Par {
        uint32_t a, b;
    };
    std::vector<Par> nodos, bloques, miembros, listas;
    std::vector<uint32_t> elementos;
    std::string nombres, cadenas;

    static uint32_t U32(const std::vector<uint8_t>& b, size_t& p)
    {
        const uint32_t v = b[p] | b[p + 1] << 8 | b[p + 2] << 16 | static_cast<uint32_t>(b[p + 3]) << 24;
        p += 4;
        return v;
    }
    explicit Crudo(const std::vector<uint8_t>& b)
    {
        size_t p = 4;
        for (auto* tabla : {&nodos, &bloques, &miembros, &listas}) {
            tabla->resize(U32(b, p));
            for (auto& par : *tabla) par = {U32(b, p), U32(b, p)};
        }
        elementos.resize(U32(b, p));
        for (auto& e : elementos) e = U32(b, p);
        const uint32_t p1 = U32(b, p), p2 = U32(b, p);
        nombres.assign(b.begin() + static_cast<long>(p), b.begin() + static_cast<long>(p + p1));
        cadenas.assign(b.begin() + static_cast<long>(p + p1), b.begin() + static_cast<long>(p + p1 + p2));
    }
    std::string Bytes() const
    {
        std::string b = "BSMB";
        auto pon = [&b](uint32_t v) {
            for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i));
        };
        for (const auto* tabla : {&nodos, &bloques, &miembros, &listas}) {
            pon(static_cast<uint32_t>(tabla->size()));
            for (const auto& par : *tabla) pon(par.a), pon(par.b);
        }
        pon(static_cast<uint32_t>(elementos.size()));
        for (uint32_t e : elementos) pon(e);
        pon(static_cast<uint32_t>(nombres.size()));
        pon(static_cast<uint32_t>(cadenas.size()));
        return b + nombres + cadenas;
    }
};

ArbolDatos Muestra()
{
    return ArbolDatos::Bloque({
        {"NOMBRE", ArbolDatos::Cad("Soldado raso")},
        {"VIDA", ArbolDatos::Num(100)},
        {"VELOCIDAD", ArbolDatos::Num(2.5f)},
        {"ARMA", ArbolDatos::Pal("FUSIL")},
        {"POS", ArbolDatos::Lista({ArbolDatos::Num(1), ArbolDatos::Num(-2.25f), ArbolDatos::Num(3)})},
        {"HIJOS", ArbolDatos::Lista(
                      {ArbolDatos::Bloque({{"A", ArbolDatos::Num(1)}}), ArbolDatos::Lista({}), ArbolDatos::Pal("x")})},
        {"VACIO", ArbolDatos::Bloque({})},
    });
}

class DatosBinarios : public ::testing::Test {
protected:
    void SetUp() override
    {
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
    }
    void TearDown() override
    {
        g_GestorFicherosDatos = nullptr;
        PonFuncionDificultad(nullptr);
    }
    FicheroDatos* Carga(const std::vector<uint8_t>& bytes)
    {
        return gestor.CargaDeBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size(), nullptr);
    }
    FicheroDatos* Carga(const std::string& bytes) { return gestor.CargaDeBytes(bytes.data(), bytes.size(), nullptr); }
    GestorFicherosDatos gestor;
};

// Walks both trees by the shape the writer was given and compares what the readers answer.
void ComparaArbol(const ArbolDatos& esperado, const NodoDatos* texto, const NodoDatos* binario, const std::string& ruta)
{
    ASSERT_NE(texto, nullptr) << ruta;
    ASSERT_NE(binario, nullptr) << ruta;
    switch (esperado.tipo) {
    case ArbolDatos::Tipo::Numero:
        EXPECT_EQ(texto->ValorFloat(), esperado.numero) << ruta;
        EXPECT_EQ(binario->ValorFloat(), esperado.numero) << ruta;
        EXPECT_EQ(texto->ValorInt(), binario->ValorInt()) << ruta;
        break;
    case ArbolDatos::Tipo::Palabra:
    case ArbolDatos::Tipo::Cadena:
        EXPECT_STREQ(texto->ValorTexto(), esperado.texto.c_str()) << ruta;
        EXPECT_STREQ(binario->ValorTexto(), esperado.texto.c_str()) << ruta;
        break;
    case ArbolDatos::Tipo::Bloque:
        EXPECT_EQ(texto->GetNumHijos(), 0);
        EXPECT_EQ(binario->GetNumHijos(), 0);
        for (const auto& [tag, hijo] : esperado.miembros)
            ComparaArbol(hijo, texto->GetHijo(tag.c_str()), binario->GetHijo(tag.c_str()), ruta + "." + tag);
        EXPECT_EQ(binario->GetHijo("NO_EXISTE"), nullptr);
        break;
    case ArbolDatos::Tipo::Lista:
        ASSERT_EQ(texto->GetNumHijos(), static_cast<int32_t>(esperado.elementos.size())) << ruta;
        ASSERT_EQ(binario->GetNumHijos(), static_cast<int32_t>(esperado.elementos.size())) << ruta;
        for (size_t i = 0; i < esperado.elementos.size(); ++i)
            ComparaArbol(esperado.elementos[i], texto->GetHijoIndice(static_cast<int32_t>(i)),
                         binario->GetHijoIndice(static_cast<int32_t>(i)), ruta + "(" + std::to_string(i) + ")");
        break;
    case ArbolDatos::Tipo::Dificultad: break;
    }
}

TEST_F(DatosBinarios, TextAndBinaryFormsOfOneFileReadTheSameTree)
{
    const ArbolDatos arbol = Muestra();
    std::string texto;
    ASSERT_TRUE(demo::EscribeDatosTexto(arbol, texto));
    FicheroDatos* deTexto = Carga(texto);
    FicheroDatos* deBinario = Carga(demo::EscribeDatosBinario(arbol));
    ASSERT_NE(deTexto, nullptr);
    ASSERT_NE(deBinario, nullptr);
    ComparaArbol(arbol, deTexto->GetRaiz(), deBinario->GetRaiz(), "raiz");
    // The accessors agree too.
    for (const NodoDatos* raiz : {deTexto->GetRaiz(), deBinario->GetRaiz()}) {
        char nombre[32];
        raiz->GetNombre("NOMBRE", nombre, "");
        EXPECT_STREQ(nombre, "Soldado raso");
        float pos[3];
        raiz->GetVector3("POS", pos, 0, 0, 0);
        EXPECT_EQ(pos[1], -2.25f);
        EXPECT_EQ(raiz->GetInt("VIDA", 0), 100);
    }
    gestor.LiberaFichero(deTexto);
    gestor.LiberaFichero(deBinario);
    EXPECT_EQ(gestor.GetNumFicheros(), 0u);
}

TEST_F(DatosBinarios, NumberAndStringNodesAnswerByTheirKind)
{
    const ArbolDatos arbol = ArbolDatos::Bloque({{"C1", ArbolDatos::Cad("1")},
                                                 {"N1", ArbolDatos::Num(1.0f)},
                                                 {"N25", ArbolDatos::Num(2.5f)},
                                                 {"M25", ArbolDatos::Num(-2.5f)},
                                                 {"L", ArbolDatos::Lista({ArbolDatos::Num(1)})},
                                                 {"C1", ArbolDatos::Cad("segundo")}});
    FicheroDatos* fichero = Carga(demo::EscribeDatosBinario(arbol));
    ASSERT_NE(fichero, nullptr);
    const NodoDatos& raiz = *fichero->GetRaiz();
    EXPECT_FALSE(raiz.GetBool("C1", true));
    EXPECT_EQ(raiz.GetInt("C1", 0), 1);
    EXPECT_STREQ(raiz.GetHijo("C1")->ValorTexto(), "1") << "two members of one tag: the first";
    EXPECT_TRUE(raiz.GetBool("N1", false));
    EXPECT_EQ(raiz.GetInt("N25", 0), 2);
    EXPECT_EQ(raiz.GetInt("M25", 0), -2);
    char texto[16];
    raiz.GetCadena("N25", texto, sizeof texto, "");
    EXPECT_STREQ(texto, "2.500000");
    EXPECT_STREQ(raiz.GetHijo("N25")->ValorTexto(), "");
    char nombre[32] = "igual";
    raiz.GetNombre("N25", nombre, "def");
    EXPECT_STREQ(nombre, "igual") << "a number leaves a name alone";
    EXPECT_EQ(raiz.GetHijoIndice(0), nullptr);
    EXPECT_EQ(raiz.GetNumHijos(), 0);
    EXPECT_EQ(raiz.GetHijo("L")->GetHijo("x"), nullptr);
    gestor.LiberaFichero(fichero);
}

TEST_F(DatosBinarios, ListIndexPastItsCountReadsTheNextList)
{
    const ArbolDatos arbol =
        ArbolDatos::Lista({ArbolDatos::Lista({ArbolDatos::Num(1)}), ArbolDatos::Lista({ArbolDatos::Num(7)})});
    FicheroDatos* fichero = Carga(demo::EscribeDatosBinario(arbol));
    ASSERT_NE(fichero, nullptr);
    const NodoDatos* primera = fichero->GetRaiz()->GetHijoIndice(0);
    EXPECT_EQ(primera->GetNumHijos(), 1);
    // The root list's elements come first, then those of each inner list.
    ASSERT_NE(primera->GetHijoIndice(1), nullptr);
    EXPECT_EQ(primera->GetHijoIndice(1)->ValorInt(), 7);
    EXPECT_EQ(fichero->GetRaiz()->GetHijoIndice(1)->GetHijoIndice(1), nullptr) << "nothing follows the last list";
    EXPECT_EQ(primera->GetHijoIndice(-1), nullptr);
    gestor.LiberaFichero(fichero);
}

TEST_F(DatosBinarios, DifficultyAlternativesFollowTheCurrentLevel)
{
    const ArbolDatos arbol = ArbolDatos::Bloque(
        {{"DANO", ArbolDatos::Dificultad(ArbolDatos::Num(5), ArbolDatos::Num(10), ArbolDatos::Num(20))},
         {"ARMA", ArbolDatos::Dificultad(ArbolDatos::Bloque({{"N", ArbolDatos::Pal("facil")}}),
                                         ArbolDatos::Bloque({{"N", ArbolDatos::Pal("normal")}}),
                                         ArbolDatos::Lista({ArbolDatos::Num(1), ArbolDatos::Num(2)}))}});
    FicheroDatos* fichero = Carga(demo::EscribeDatosBinario(arbol));
    ASSERT_NE(fichero, nullptr);
    const NodoDatos& raiz = *fichero->GetRaiz();
    static int32_t nivel;
    PonFuncionDificultad([] { return nivel; });
    const float esperados[] = {5, 10, 20};
    for (nivel = 0; nivel < 3; ++nivel) EXPECT_EQ(raiz.GetFloat("DANO", 0), esperados[nivel]) << nivel;
    nivel = 0;
    char texto[16];
    raiz.GetHijo("ARMA")->GetCadena("N", texto, sizeof texto, "");
    EXPECT_STREQ(texto, "facil");
    nivel = 2;
    EXPECT_EQ(raiz.GetHijo("ARMA")->GetNumHijos(), 2);
    EXPECT_EQ(raiz.GetHijo("ARMA")->GetHijoIndice(1)->ValorInt(), 2);
    gestor.LiberaFichero(fichero);
}

TEST_F(DatosBinarios, ASixthBinaryFileIsServedLikeTheFirstFive)
{
    std::vector<FicheroDatos*> ficheros;
    for (int i = 0; i < 8; ++i) {
        ficheros.push_back(
            Carga(demo::EscribeDatosBinario(ArbolDatos::Bloque({{"I", ArbolDatos::Num(static_cast<float>(i))}}))));
        ASSERT_NE(ficheros.back(), nullptr);
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ficheros[static_cast<size_t>(i)]->GetRaiz()->GetInt("I", -1), i) << i;
    for (FicheroDatos* fichero : ficheros) gestor.LiberaFichero(fichero);
    EXPECT_EQ(gestor.GetNumFicheros(), 0u);
    gestor.LiberaFichero(nullptr);
}

TEST_F(DatosBinarios, NodesOfAFileTheManagerDoesNotHoldAnswerEmpty)
{
    FicheroDatosBinario suelto;
    const std::vector<uint8_t> bytes = demo::EscribeDatosBinario(Muestra());
    ASSERT_EQ(suelto.LeeBinario(bytes.data(), bytes.size()), 0);
    EXPECT_EQ(suelto.GetRaiz()->GetHijo("VIDA"), nullptr);
    EXPECT_EQ(suelto.GetRaiz()->GetInt("VIDA", 3), 3);
    const NodoDatos* numero = suelto.GetNodo(2);
    ASSERT_NE(numero, nullptr);
    char texto[8] = "igual";
    numero->ValorCadena(texto, sizeof texto);
    EXPECT_STREQ(texto, "igual");
}

TEST_F(DatosBinarios, EveryTruncationIsRefused)
{
    const std::vector<uint8_t> bytes = demo::EscribeDatosBinario(Muestra());
    ASSERT_NE(Carga(bytes), nullptr);
    for (size_t largo = 4; largo < bytes.size(); ++largo) {
        FicheroDatosBinario fichero;
        EXPECT_NE(fichero.LeeBinario(bytes.data(), largo), 0) << largo;
    }
}

TEST_F(DatosBinarios, TablesPointingOutsideThemselvesAreRefused)
{
    const Crudo bueno(demo::EscribeDatosBinario(Muestra()));
    const ArbolDatos conDificultad =
        ArbolDatos::Bloque({{"D", ArbolDatos::Dificultad(ArbolDatos::Num(1), ArbolDatos::Num(2), ArbolDatos::Num(3))}});
    const Crudo dificil(demo::EscribeDatosBinario(conDificultad));
    const struct {
        const char* caso;
        const Crudo& base;
        std::function<void(Crudo&)> estropea;
    } casos[] = {
        {"no nodes", bueno, [](Crudo& c) { c.nodos.clear(); }},
        {"unknown kind", bueno, [](Crudo& c) { c.nodos[1].a = 'X'; }},
        {"block index past the blocks", bueno, [](Crudo& c) { c.nodos[0].b = 99; }},
        {"members past the member table", bueno, [](Crudo& c) { c.bloques[0].a = 99; }},
        {"member node past the nodes", bueno, [](Crudo& c) { c.miembros[0].b = 999; }},
        {"tag past the name pool", bueno, [](Crudo& c) { c.miembros[0].a = 9999; }},
        {"name pool without its last NUL", bueno, [](Crudo& c) { c.nombres.back() = 'Z'; }},
        {"string past the string pool", bueno, [](Crudo& c) { c.nodos[1].b = 9999; }},
        {"elements past the element table", bueno, [](Crudo& c) { c.listas[0].b = 0xFFFFFFFFu; }},
        {"element past the nodes", bueno, [](Crudo& c) { c.elementos[0] = 999; }},
        {"difficulty list too short", dificil, [](Crudo& c) { c.listas[0].a = 2; }},
        {"difficulty list leading back to itself", dificil, [](Crudo& c) { c.elementos[1] = 1; }},
        {"huge counts", bueno,
         [](Crudo& c) {
             c.miembros.resize(3);
             c.bloques.assign(1, {0xFFFFFFF0u, 5});
         }},
    };
    for (const auto& caso : casos) {
        Crudo roto = caso.base;
        caso.estropea(roto);
        EXPECT_EQ(Carga(roto.Bytes()), nullptr) << caso.caso;
    }
    EXPECT_NE(Carga(bueno.Bytes()), nullptr);
    EXPECT_NE(Carga(dificil.Bytes()), nullptr);
}

// ---------------------------------------------------------------------------------------------

class CargaPorNombre : public prueba::ConSistemaFicheros {
protected:
    void SetUp() override
    {
        ConSistemaFicheros::SetUp();
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
    }
    void TearDown() override
    {
        g_GestorFicherosDatos = nullptr;
        ConSistemaFicheros::TearDown();
    }
    GestorFicherosDatos gestor;
};

TEST_F(CargaPorNombre, TheFirstFourBytesChooseTheForm)
{
    std::string texto;
    ASSERT_TRUE(demo::EscribeDatosTexto(Muestra(), texto));
    prueba::EscribeBytes(carpeta / "DATA" / "TEXTO.DAT", texto);
    prueba::EscribeBytes(carpeta / "DATA" / "CORTO.DAT", std::string("7"));
    const std::vector<uint8_t> binario = demo::EscribeDatosBinario(Muestra());
    std::vector<uint8_t> pack;
    ASSERT_TRUE(demo::ConstruyePack({{"DATA\\BINARIO.DAT", binario}}, pack));
    prueba::EscribeBytes(carpeta / "DATA.PCK", pack);
    ASSERT_EQ(sistema.Monta((base + "DATA.PCK").c_str(), false), 0);

    for (const char* nombre : {"DATA\\TEXTO.DAT", "data\\binario.dat"}) {
        FicheroDatos* fichero = gestor.Carga(nombre, nullptr);
        ASSERT_NE(fichero, nullptr) << nombre;
        EXPECT_EQ(fichero->GetRaiz()->GetInt("VIDA", 0), 100) << nombre;
        gestor.LiberaFichero(fichero);
    }
    FicheroDatos* corto = gestor.Carga("DATA\\CORTO.DAT", nullptr);
    ASSERT_NE(corto, nullptr);
    EXPECT_EQ(corto->GetRaiz()->ValorInt(), 7);
    gestor.LiberaFichero(corto);
    EXPECT_EQ(gestor.Carga("DATA\\NO_ESTA.DAT", nullptr), nullptr);
    size_t tamano = 0;
    const auto entero = LeeFicheroEntero("DATA\\BINARIO.DAT", &tamano);
    ASSERT_NE(entero, nullptr);
    EXPECT_EQ(tamano, binario.size());
    EXPECT_EQ(entero[tamano], '\0');
}

}  // namespace
