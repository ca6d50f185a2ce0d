// Runs a fuzz target over every file of its seed corpus, as a regression test for builds
// without libFuzzer: each file must go through without a crash or a sanitizer report.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano);
// The start-up that picks the target by the program's name: called once before the first file, as
// libFuzzer does.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> ficheros;
    for (const auto& entrada : std::filesystem::directory_iterator(argv[1]))
        if (entrada.is_regular_file()) ficheros.push_back(entrada.path());
    std::sort(ficheros.begin(), ficheros.end());
    for (const auto& ruta : ficheros) {
        std::ifstream entrada(ruta, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(entrada), {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu passed, 0 failed\n", ficheros.size());
    return ficheros.empty() ? 1 : 0;
}
