// Parsing speed of data files beside the read bandwidth of the same bytes: the tagged text form,
// the binary form of the same tree, a copy of the bytes in memory (the memory-bandwidth limit)
// and a read of the whole file through the file system (what every load pays first).
#include "../tests/comun/CarpetaUnica.h"
#include "ObjetivosBench.h"

#include "data/FicheroDatos.h"
#include "data/FicheroDatosBinario.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodosTexto.h"
#include "data/SistemaFicheros.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A data file shaped like an entity definition, repeated: blocks, lists, numbers, words, strings.
std::string GeneraTexto(int entidades)
{
    std::string texto = "[\r\n";
    for (int i = 0; i < entidades; ++i) {
        texto += "  .ENTIDAD_" + std::to_string(i) + " [\r\n";
        texto += "    .NOMBRE \"Soldado numero " + std::to_string(i) + "\"\r\n";
        texto += "    .CLASE INFANTERIA # comentario de linea\r\n";
        texto += "    .VIDA " + std::to_string(100 + i % 50) + "\r\n";
        texto += "    .VELOCIDAD 2.75\r\n";
        texto += "    .POSICION ( " + std::to_string(i) + ".5 -12.25 3 )\r\n";
        texto += "    .ARMAS ( [ .TIPO FUSIL .BALAS 30 ] [ .TIPO GRANADA .BALAS 2 ] )\r\n";
        texto += "    .VERTICES ( ( 0 0 ) ( 1 0 ) ( 1 1 ) ( 0 1 ) )\r\n";
        texto += "  ]\r\n";
    }
    return texto + "]\r\n";
}

// The binary form of a parsed text tree: words that read whole as numbers become number nodes.
class CodificadorBinario {
public:
    std::vector<uint8_t> Codifica(const NodoDatos& raiz)
    {
        Anade(raiz);
        std::vector<uint8_t> b = {'B', 'S', 'M', 'B'};
        Pares(b, nodos);
        Pares(b, bloques);
        Pares(b, miembros);
        Pares(b, listas);
        Pon(b, static_cast<uint32_t>(elementos.size()));
        for (uint32_t e : elementos) Pon(b, e);
        Pon(b, static_cast<uint32_t>(nombres.size()));
        Pon(b, static_cast<uint32_t>(cadenas.size()));
        b.insert(b.end(), nombres.begin(), nombres.end());
        b.insert(b.end(), cadenas.begin(), cadenas.end());
        return b;
    }

private:
    struct Par {
        uint32_t a, b;
    };
    static void Pon(std::vector<uint8_t>& b, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    static void Pares(std::vector<uint8_t>& b, const std::vector<Par>& t)
    {
        Pon(b, static_cast<uint32_t>(t.size()));
        for (const Par& p : t) Pon(b, p.a), Pon(b, p.b);
    }
    uint32_t Anade(const NodoDatos& nodo)
    {
        const auto indice = static_cast<uint32_t>(nodos.size());
        nodos.push_back({});
        Par registro{};
        if (const auto* bloque = dynamic_cast<const NodoBloque*>(&nodo)) {
            registro = {'T', static_cast<uint32_t>(bloques.size())};
            const auto primero = static_cast<uint32_t>(miembros.size());
            bloques.push_back({static_cast<uint32_t>(bloque->GetMiembros().size()), primero});
            miembros.resize(miembros.size() + bloque->GetMiembros().size());
            for (size_t i = 0; i < bloque->GetMiembros().size(); ++i) {
                const auto tag = static_cast<uint32_t>(nombres.size());
                nombres += std::string(bloque->GetMiembros()[i].tag) + '\0';
                // The child first: adding it may move the member table.
                const uint32_t hijo = Anade(*bloque->GetMiembros()[i].nodo);
                miembros[primero + i] = {tag, hijo};
            }
        } else if (nodo.GetNumHijos() > 0 || dynamic_cast<const NodoLista*>(&nodo) != nullptr) {
            registro = {'I', static_cast<uint32_t>(listas.size())};
            const auto primero = static_cast<uint32_t>(elementos.size());
            listas.push_back({static_cast<uint32_t>(nodo.GetNumHijos()), primero});
            elementos.resize(elementos.size() + static_cast<size_t>(nodo.GetNumHijos()));
            for (int32_t i = 0; i < nodo.GetNumHijos(); ++i) {
                const uint32_t hijo = Anade(*nodo.GetHijoIndice(i));
                elementos[primero + static_cast<size_t>(i)] = hijo;
            }
        } else {
            const char* texto = nodo.ValorTexto() != nullptr ? nodo.ValorTexto() : "";
            char* fin = nullptr;
            const float numero = std::strtof(texto, &fin);
            if (texto[0] != '\0' && *fin == '\0') {
                uint32_t bits = 0;
                std::memcpy(&bits, &numero, sizeof bits);
                registro = {'N', bits};
            } else {
                registro = {'C', static_cast<uint32_t>(cadenas.size())};
                cadenas += std::string(texto) + '\0';
            }
        }
        nodos[indice] = registro;
        return indice;
    }

    std::vector<Par> nodos, bloques, miembros, listas;
    std::vector<uint32_t> elementos;
    std::string nombres, cadenas;
};

struct Muestra {
    std::string texto = GeneraTexto(2000);
    std::vector<uint8_t> binario;
    Muestra()
    {
        FicheroDatosTexto fichero;
        if (fichero.LeeTexto(texto.c_str(), nullptr) == 0) binario = CodificadorBinario().Codifica(*fichero.GetRaiz());
    }
};

const Muestra& LaMuestra()
{
    static const Muestra muestra;
    return muestra;
}

void BM_ParseoTexto(benchmark::State& estado)
{
    const std::string& texto = LaMuestra().texto;
    for (auto _ : estado) {
        FicheroDatosTexto fichero;
        benchmark::DoNotOptimize(fichero.LeeTexto(texto.c_str(), nullptr));
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_ParseoTexto);

void BM_LecturaBinario(benchmark::State& estado)
{
    const std::vector<uint8_t>& binario = LaMuestra().binario;
    for (auto _ : estado) {
        FicheroDatosBinario fichero;
        benchmark::DoNotOptimize(fichero.LeeBinario(binario.data(), binario.size()));
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(binario.size()));
}
BENCHMARK(BM_LecturaBinario);

// The reference: copying the text's bytes in memory.
void BM_CopiaMemoria(benchmark::State& estado)
{
    const std::string& texto = LaMuestra().texto;
    std::vector<char> destino(texto.size());
    for (auto _ : estado) {
        std::memcpy(destino.data(), texto.data(), texto.size());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_CopiaMemoria);

// Reading the same bytes whole through the file system, from a loose file (page cache).
void BM_LeeFicheroEntero(benchmark::State& estado)
{
    const std::string& texto = LaMuestra().texto;
    const std::filesystem::path carpeta = CreaCarpetaUnica("brdl_bench_datos_");
    std::filesystem::create_directories(carpeta / "DATA");
    std::ofstream(carpeta / "DATA" / "MUESTRA.DAT", std::ios::binary) << texto;
    SistemaFicheros sistema;
    sistema.Inicializa((carpeta.string() + "/").c_str());
    g_SistemaFicheros = &sistema;
    for (auto _ : estado) benchmark::DoNotOptimize(LeeFicheroEntero("DATA\\MUESTRA.DAT"));
    g_SistemaFicheros = nullptr;
    std::filesystem::remove_all(carpeta);
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_LeeFicheroEntero);

}  // namespace

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"tagged text parse", "BM_ParseoTexto", "", 400e6},
    {"binary data parse", "BM_LecturaBinario", "", 4e9},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
