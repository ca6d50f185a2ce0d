// The saved-block seeds of the mission logic's fuzz target (fuzz/corpus/Intendencia/bloque*.bin):
// the block of the mission logic read from the seed section "seccion.txt" (its first byte odd), a
// cut form and a damaged one. The whole seed must load and save the same bytes again; the other
// two must be refused. With BRDL_SEMILLAS_INTENDENCIA naming a folder, the seeds are written there
// first (the folder fuzz/corpus/Intendencia of the checkout rewrites the committed seeds).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Registros/Registros.h"

namespace {

using namespace prueba_intendencia;

std::vector<uint8_t> LeeFichero(const std::filesystem::path& ruta)
{
    std::ifstream in(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Escribe(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(ruta, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(SemillasIntendencia, TheBlockSeedsLoadOrAreRefused)
{
    InicializaRegistrosClases();
    const std::filesystem::path corpus(BRDL_DIR_FUENTES_PRUEBAS "../fuzz/corpus/Intendencia");
    if (const char* destino = std::getenv("BRDL_SEMILLAS_INTENDENCIA")) {
        const std::vector<uint8_t> seccion = LeeFichero(corpus / "seccion.txt");
        ASSERT_FALSE(seccion.empty());
        IntendenciaLeida l(std::string(seccion.begin() + 1, seccion.end()));
        ASSERT_EQ(l.resultado, 0);
        std::vector<uint8_t> bloque = {'!'};
        const std::vector<uint8_t> bytes = Graba(l.intendencia);
        bloque.insert(bloque.end(), bytes.begin(), bytes.end());
        Escribe(std::filesystem::path(destino) / "bloque.bin", bloque);
        Escribe(std::filesystem::path(destino) / "bloque_cortado.bin",
                std::vector<uint8_t>(bloque.begin(), bloque.begin() + std::ptrdiff_t(bloque.size() / 2)));
        std::vector<uint8_t> estropeado = bloque;
        for (size_t i = 75; i < estropeado.size(); i += 97) estropeado[i] = 0xFF;
        Escribe(std::filesystem::path(destino) / "bloque_estropeado.bin", estropeado);
    }
    const struct {
        const char* fichero;
        bool carga;
    } semillas[] = {{"bloque.bin", true}, {"bloque_cortado.bin", false}, {"bloque_estropeado.bin", false}};
    for (const auto& s : semillas) {
        SCOPED_TRACE(s.fichero);
        const std::vector<uint8_t> bytes = LeeFichero(corpus / s.fichero);
        ASSERT_GT(bytes.size(), 1u) << "missing; write the seeds again with BRDL_SEMILLAS_INTENDENCIA";
        const std::vector<uint8_t> bloque(bytes.begin() + 1, bytes.end());
        Intendencia i;
        const int32_t r = Carga(i, bloque, bloque.size());
        if (!s.carga) {
            EXPECT_NE(r, 0);
            continue;
        }
        ASSERT_EQ(r, 0) << "the seed no longer loads: write the seeds again with BRDL_SEMILLAS_INTENDENCIA";
        EXPECT_EQ(Graba(i), bloque);
    }
}

}  // namespace
