// The demo data set as start-up sees it: both packs mount and the string table loads from them;
// every file of the data folder is in its pack, so the game finds it there once the loose copy is
// gone.
#include "AyudaFicheros.h"

#include "data/TablaTextos.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The whole content of a stream, or nothing when the name is not found.
std::optional<std::string> LeeEntero(SistemaFicheros& sistema, const std::string& nombre)
{
    Fichero* fichero = sistema.Abre(nombre.c_str(), MODO_LECTURA);
    if (fichero == nullptr) return std::nullopt;
    std::string texto;
    std::vector<char> trozo(1 << 16);
    for (int32_t n; (n = fichero->Lee(trozo.data(), int32_t(trozo.size()))) > 0;) texto.append(trozo.data(), size_t(n));
    sistema.CierraFichero(fichero);
    return texto;
}

TEST(DatosDemo, BothPacksMountAndTheStringTableHasItsTexts)
{
    const std::string base = BRDL_DIR_DEMO;
    SistemaFicheros sistema;
    sistema.Inicializa(base.c_str());
    prueba::CarpetasPrueba carpetas;
    carpetas.instalacion = carpetas.disco = base;
    sistema.PonFuenteCarpetas(&carpetas);
    ASSERT_EQ(sistema.Monta((base + "DATA.PCK").c_str(), false), 0);
    ASSERT_EQ(sistema.Monta((base + "DATA2.PCK").c_str(), true), 0);
    EXPECT_TRUE(sistema.IsSegundoPackPresente());
    g_SistemaFicheros = &sistema;
    TablaTextos tabla;
    const int32_t resultado = tabla.Carga(TablaTextos::RUTA_GLOBAL);
    g_SistemaFicheros = nullptr;
    ASSERT_EQ(resultado, 0);
    for (const char* identificador : {"ICD1", "ICD2", "ECON", "DEFA", "CONT"}) {
        int32_t falta = 1;
        const std::string texto = tabla.GetTextoNombre(identificador, &falta);
        EXPECT_EQ(falta, 0) << identificador;
        EXPECT_GT(texto.size(), 3u) << identificador;
    }
}

// A file system over an empty install folder finds only what one demo pack holds: every file under
// DATA/ must be in its pack (the mission, sound, music and video folders in the second one, the
// rest in the first) with the bytes of its loose copy. The backgrounds' folder stays loose: the
// loader's worker reads its block files straight from disk.
TEST(DatosDemo, EveryDataFileIsInItsPackWithTheSameBytes)
{
    const fs::path demo = BRDL_DIR_DEMO;
    const fs::path vacia = prueba::CarpetaDeLaPrueba();
    const std::string base = vacia.string() + "/";
    SistemaFicheros primero, segundo;
    primero.Inicializa(base.c_str());
    segundo.Inicializa(base.c_str());
    ASSERT_EQ(primero.Monta((demo / "DATA.PCK").c_str(), false), 0);
    ASSERT_EQ(segundo.Monta((demo / "DATA2.PCK").c_str(), false), 0);
    const std::vector<std::string> carpetasSegundo = {"MISIONES", "SONIDOS", "MUSICA", "VIDEOS"};

    int32_t comparados = 0;
    bool vistaExterior = false;
    for (const auto& entrada : fs::recursive_directory_iterator(demo / "DATA")) {
        if (!entrada.is_regular_file()) continue;
        const fs::path relativa = fs::relative(entrada.path(), demo / "DATA");
        const std::string carpeta = relativa.begin()->string();
        if (carpeta == "FONDOS") continue;
        std::string nombre = "DATA";
        for (const auto& parte : relativa) nombre += "\\" + parte.string();
        std::transform(nombre.begin(), nombre.end(), nombre.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        const bool enSegundo =
            std::next(relativa.begin()) != relativa.end() &&
            std::find(carpetasSegundo.begin(), carpetasSegundo.end(), carpeta) != carpetasSegundo.end();
        std::ifstream suelto(entrada.path(), std::ios::binary);
        const std::string esperado{std::istreambuf_iterator<char>(suelto), {}};
        const std::optional<std::string> empaquetado = LeeEntero(enSegundo ? segundo : primero, nombre);
        ASSERT_TRUE(empaquetado.has_value()) << nombre << " is not in " << (enSegundo ? "DATA2.PCK" : "DATA.PCK");
        EXPECT_TRUE(*empaquetado == esperado) << nombre << " differs from its loose copy";
        EXPECT_FALSE(LeeEntero(enSegundo ? primero : segundo, nombre).has_value()) << nombre << " is in both packs";
        vistaExterior = vistaExterior || nombre == "DATA\\MISIONES\\DEMO\\EXTERIOR.VIS";
        ++comparados;
    }
    EXPECT_TRUE(vistaExterior);
    EXPECT_GT(comparados, 50);
    fs::remove_all(vacia);
}

}  // namespace
