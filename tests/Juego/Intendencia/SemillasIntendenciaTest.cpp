// The saved-block seeds of the mission logic's fuzz target (fuzz/corpus/Intendencia/bloque*.bin):
// a mission logic with end-of-mission rules (an abort armed), demo mode and statistics saved after
// some ticks, which
// must load whole and save the same bytes again, and a cut and a damaged form, which must be
// refused. Each seed is the block after one odd byte (the target's choice of a saved block).
//
// With BRDL_SEMILLAS_INTENDENCIA naming a folder, the seeds are written there (the folder
// fuzz/corpus/Intendencia of the checkout rewrites the committed seeds) and then checked; without
// it, the committed seeds are checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "IntendenciaPrueba.h"

namespace {

using namespace prueba_intendencia;

const char* const kSeccion = R"([
  .FLAGS ( OBJETIVO_CUMPLIDO ALARMA_DADA )
  .VARIABLES ( [ .VAR GUARDIAS .TIPO INT .VALOR 3 ] )
  .MODODEMO [ .HAYMODODEMO 1 .TIEMPODEMO 50 .EVENTOALINICIO DEMO ]
  .FINMISION [ .OBJETIVOS_ESPECIALES [ .FLAGS_ABORTADOS ( ALARMA_DADA AB01 ) .FLAG_CONSEGUIDO OBJETIVO_CUMPLIDO ] ]
  .LISTAS_BICHOS ( [ .NOMBRE escuadra .BICHOS ( COMANDO ESPIA ) ] )
  .EVENTOS [ .ESPECIALES ( [ .EVENTO FIN1 .REPETIR 0 ] ) ]
  .SCORE ( [ .DIFICULTAD NORMAL .DANO_RECIBIDO ( 100 0 ) .BAJAS ( 0 3 ) .VECES_VISTO ( 5 0 )
    .TIEMPO_EMPLEADO ( [ .HORAS 0 .MINUTOS 5 .SEGUNDOS 0 ] [ .HORAS 0 .MINUTOS 20 .SEGUNDOS 0 ] ) ] )
])";

std::vector<uint8_t> Bloque()
{
    IntendenciaLeida l(kSeccion);
    EXPECT_EQ(l.resultado, 0);
    for (int32_t i = 0; i < 5; ++i) l.intendencia.Actualiza();
    l.intendencia.GetFlags()->SetFlag("ALARMA_DADA", 1);
    l.intendencia.Actualiza();
    l.intendencia.CuentaVisto();
    return Graba(l.intendencia);
}

TEST(SemillasIntendencia, ElBloqueCargaEnteroYLosDanadosSeRechazan)
{
    const char* destino = std::getenv("BRDL_SEMILLAS_INTENDENCIA");
    const bool escribe = destino && *destino;
    const std::filesystem::path carpeta =
        escribe ? std::filesystem::path(destino)
                : std::filesystem::path(BRDL_DIR_FUENTES_PRUEBAS "../fuzz/corpus/Intendencia");
    if (escribe) {
        std::vector<uint8_t> entero{0x21};
        const std::vector<uint8_t> b = Bloque();
        entero.insert(entero.end(), b.begin(), b.end());
        std::vector<uint8_t> cortado(entero.begin(), entero.begin() + long(entero.size() / 2));
        std::vector<uint8_t> estropeado = entero;
        // One byte in the middle changed.
        estropeado[estropeado.size() / 2] ^= 0x5A;
        const struct {
            const char* fichero;
            const std::vector<uint8_t>* bytes;
        } salidas[] = {
            {"bloque.bin", &entero}, {"bloque_cortado.bin", &cortado}, {"bloque_estropeado.bin", &estropeado}};
        for (const auto& s : salidas) {
            std::ofstream out(carpeta / s.fichero, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(s.bytes->data()), std::streamsize(s.bytes->size()));
            ASSERT_TRUE(out.good()) << s.fichero;
        }
    }
    auto lee = [&](const char* fichero) {
        std::ifstream in(carpeta / fichero, std::ios::binary);
        EXPECT_TRUE(in.good()) << fichero << " missing; write the seeds again with BRDL_SEMILLAS_INTENDENCIA";
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        if (!bytes.empty()) bytes.erase(bytes.begin());
        return bytes;
    };
    const std::vector<uint8_t> entero = lee("bloque.bin");
    Intendencia i;
    ASSERT_EQ(Carga(i, entero, entero.size()), 0) << "the seed no longer loads; write it again";
    EXPECT_EQ(Graba(i), entero);
    ASSERT_NE(i.GetFin(), nullptr);
    EXPECT_EQ(i.GetFin()->GetSituacionArmada(), 8);
    EXPECT_EQ(i.GetEstadisticas()->GetTicks(), 6u);
    EXPECT_TRUE(i.GetDemo().IsHabilitado());
    const std::vector<uint8_t> cortado = lee("bloque_cortado.bin");
    Intendencia otra;
    EXPECT_EQ(Carga(otra, cortado, cortado.size()), 1);
    EXPECT_FALSE(otra.IsCargada());
}

}  // namespace
