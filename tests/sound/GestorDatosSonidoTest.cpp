// The sound registry: the sound list's entries, codes and names (skipped, cut, refused), lazy
// loading, variants never repeated twice in a row, missing files as empty variants, unloading,
// and the read checksum left untouched by sound files.
#include <gtest/gtest.h>

#include <set>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "sound/GestorDatosSonido.h"
#include "SonidoPrueba.h"

namespace {

uint32_t C(const char* codigo) { return GestorDatosSonido::Codigo(codigo); }

class GestorDatosSonidoTest : public prueba::EntornoSonido {
protected:
    // Sounds of 10 to 40 frames, each long as 10 x its number, so a load tells which it was.
    void Sonidos(std::initializer_list<std::pair<const char*, uint32_t>> lista)
    {
        for (const auto& [nombre, muestras] : lista) Sonido(nombre, prueba::Wav(muestras));
    }
    GestorDatosSonido registro;
};

}  // namespace

TEST_F(GestorDatosSonidoTest, LeeLasEntradasDeLaLista)
{
    Lista("Titulo sin asterisco\r\n"
          "*  AB1Z a b.wav c.x.y\r\n"
          "*AB-Z malo\r\n"
          "* DOBL primero\r\n"
          "* DOBL segundo tercero\r\n"
          "* TABS con\tTab y\nsalto\r\n"
          "*VACI\r\n"
          "* CORT abc");
    ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS", "DATA\\SONIDOS\\"), 0);
    EXPECT_EQ(registro.GetCarpetaSonidos(), "DATA\\SONIDOS\\");
    EXPECT_EQ(registro.GetNumCargados(), 0);  // registering reads no audio
    const struct {
        const char* codigo;
        std::vector<std::string> nombres;
    } esperadas[] = {
        {"AB1Z", {"a", "b", "c"}},
        {"DOBL", {"primero"}},  // the first entry of a code wins
        {"TABS", {"con\tTab", "y\nsalto"}},  // tabs and line feeds are not separators
        {"VACI", {}},
        {"CORT", {"abc"}},  // the text may end without a line end
    };
    for (const auto& e : esperadas) {
        const EntradaSonido* entrada = registro.BuscaEntrada(C(e.codigo));
        ASSERT_NE(entrada, nullptr) << e.codigo;
        EXPECT_EQ(entrada->nombres, e.nombres) << e.codigo;
        EXPECT_EQ(entrada->ultimaVariante, -1);
    }
    // The hyphen skips the entry; the scan resumes after its four characters, so "malo" is no code.
    EXPECT_EQ(registro.BuscaEntrada(C("AB-Z")), nullptr);
    EXPECT_EQ(registro.BuscaEntrada(C("malo")), nullptr);
    EXPECT_EQ(registro.GetNumRegistrados(), 3 + 1 + 2 + 2 + 0 + 1);
    EXPECT_STREQ(registro.GetNombreArchivo(C("AB1Z")), "a");
    EXPECT_EQ(registro.GetNombreArchivo(C("NADA")), nullptr);
}

// Names longer than 35 characters, or that would leave the sound folder, are refused with a
// message: their variant stays empty, as a missing file's would. The list's text ends at its
// first NUL.
TEST_F(GestorDatosSonidoTest, RechazaNombresLargosOQueSalenDeLaCarpeta)
{
    Sonidos({{"BUENO.WAV", 10}});
    std::string lista = "* LARG " + std::string(36, 'x') + " bueno " + std::string(35, 'y') + "\r\n";
    lista += "* RAIZ \\WINDOWS\\WIN bueno C:COSA /etc/x\r\n";
    lista += std::string("* CERO bueno\r\n") + '\0' + "* TRAS bueno\r\n";
    Lista(lista);
    ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
    const EntradaSonido* largo = registro.BuscaEntrada(C("LARG"));
    ASSERT_NE(largo, nullptr);
    EXPECT_EQ(largo->nombres, (std::vector<std::string>{"", "bueno", std::string(35, 'y')}));
    const EntradaSonido* raiz = registro.BuscaEntrada(C("RAIZ"));
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->nombres, (std::vector<std::string>{"", "bueno", "", ""}));
    EXPECT_NE(registro.BuscaEntrada(C("CERO")), nullptr);
    EXPECT_EQ(registro.BuscaEntrada(C("TRAS")), nullptr);
    // Only the good file loads, into the first slot.
    registro.Precarga(C("RAIZ"));
    EXPECT_EQ(registro.GetNumCargados(), 1);
    EXPECT_EQ(registro.BuscaEntrada(C("RAIZ"))->variantes[0]->longitud, 20u);
}

TEST_F(GestorDatosSonidoTest, SinListaOConCarpetaLargaFalla)
{
    EXPECT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 1);
    EXPECT_FALSE(registro.IsInicializado());
    Lista("* UNO a\r\n");
    EXPECT_EQ(registro.Inicializa(std::string(259, 'D').c_str(), "DATA\\SONIDOS\\"), 1);
    EXPECT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
    EXPECT_TRUE(registro.IsInicializado());
}

// Two variants alternate; with three, a draw equal to the last one moves to the next (the last
// slot to slot 0), so no variant comes twice in a row and all of them come.
TEST_F(GestorDatosSonidoTest, LasVariantesNoSeRepitenSeguidas)
{
    Sonidos({{"A.WAV", 10}, {"B.WAV", 20}, {"C.WAV", 30}});
    Lista("* DOSS a b\r\n* TRES a b c\r\n* UNAA c\r\n");
    ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
    for (const char* codigo : {"DOSS", "TRES"}) {
        std::set<uint32_t> vistas;
        uint32_t anterior = 0;
        for (int i = 0; i < 200; ++i) {
            const DatosSonido* d = registro.GetDatos(C(codigo));
            ASSERT_NE(d, nullptr);
            EXPECT_NE(d->longitud, anterior);
            anterior = d->longitud;
            vistas.insert(d->longitud);
        }
        EXPECT_EQ(vistas.size(), std::string(codigo) == "DOSS" ? 2u : 3u);
    }
    const DatosSonido* una = registro.GetDatos(C("UNAA"));
    ASSERT_NE(una, nullptr);
    EXPECT_EQ(registro.GetDatos(C("UNAA")), una);
    EXPECT_EQ(una->codigo, C("UNAA"));
    EXPECT_EQ(registro.GetDatos(C("NADA")), nullptr);
}

// A missing file leaves the last slot empty: a draw of it gives nothing, and the draws alternate.
// Unloading keeps the registrations, and the next use loads again.
TEST_F(GestorDatosSonidoTest, CargaPerezosaVariantesVaciasYDescarga)
{
    Sonidos({{"A.WAV", 10}});
    Lista("* MEDI noesta a\r\n");
    ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
    int nulos = 0, llenos = 0;
    for (int i = 0; i < 20; ++i) (registro.GetDatos(C("MEDI")) ? llenos : nulos)++;
    EXPECT_EQ(nulos, 10);
    EXPECT_EQ(llenos, 10);
    const EntradaSonido* e = registro.BuscaEntrada(C("MEDI"));
    EXPECT_EQ(e->numVariantes, 2);
    EXPECT_NE(e->variantes[0], nullptr);
    EXPECT_EQ(e->variantes[1], nullptr);
    EXPECT_EQ(registro.GetNumCargados(), 1);
    registro.DescargaTodo();
    EXPECT_EQ(registro.GetNumCargados(), 0);
    EXPECT_EQ(e->numVariantes, 0);
    EXPECT_EQ(e->nombres.size(), 2u);
    registro.Precarga(C("MEDI"));
    EXPECT_EQ(registro.GetNumCargados(), 1);
}

// Sound files never count in the network game's read checksum, and the switch is left as it was.
TEST_F(GestorDatosSonidoTest, LosSonidosNoCuentanEnLaSumaDeControl)
{
    Sonidos({{"A.WAV", 100}});
    Lista("* UNOO a\r\n");
    ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
    sistema.checksumActivo = true;
    sistema.checksumPrimero = sistema.checksumSegundo = 0;
    ASSERT_NE(registro.GetDatos(C("UNOO")), nullptr);
    EXPECT_TRUE(sistema.checksumActivo);
    EXPECT_EQ(sistema.checksumPrimero, 0u);
    EXPECT_EQ(sistema.checksumSegundo, 0u);
}

TEST_F(GestorDatosSonidoTest, TablaDeEstado)
{
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    EXPECT_EQ(registro.PintaEstado(lienzo, 100), 76);
    Sonidos({{"A.WAV", 10}});
    Lista("* UNOO a\r\n* DOSS a\r\n* TRES a\r\n* CUAT a\r\n* MALO noesta\r\n");
    ASSERT_EQ(registro.Inicializa("DATA\\SONIDOS\\", "DATA\\SONIDOS\\"), 0);
    registro.Precarga(C("UNOO"));
    registro.Precarga(C("MALO"));
    EXPECT_EQ(registro.PintaEstado(lienzo, 100), 100 + 2 * 16 + 32);  // five entries: two rows
}
