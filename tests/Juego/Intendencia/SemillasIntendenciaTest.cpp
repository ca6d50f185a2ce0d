// The saved-block seeds of the mission logic's fuzz target (fuzz/corpus/Intendencia/bloque*.bin):
// a mission logic with end-of-mission rules (an abort armed), demo mode and statistics saved after
// some ticks, which
// must load whole and save the same bytes again, and a cut and a damaged form, which must be
// refused; and one mission logic for each mission-type object that saves fields of its own. Each
// seed is the block after one odd byte (the target's choice of a saved block).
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

// One mission-type object of each kind that saves fields of its own, read, ticked and saved
// inside its mission logic: "logica_<code>.bin".
const struct {
    const char* codigo;
    const char* local;
} kTipos[] = {
    {"bu", "[ .MISION BU .DEPURACION [ .ACTIVAR_INVASION_CON_EVU2 1 ] ]"},
    {"cz", "[ .MISION CZ ]"},
    {"is", "[ .MISION IS .PILOTO_LANCHA PILOTO .ZONA_MANDAR_LANCHA Z ]"},
    {"sh", "[ .MISION SH ]"},
    {"ecl", "[ .MISION ECL .NUM_VUELTAS 2 .RUTA ( ( 0 0 0 ) ( 1 0 1 ) ( 2 0 2 ) ) ]"},
    {"versus", "[ .MISION VERSUS ]"},
    {"qz", "[ .MISION QZ .FLAG_CHUSMA_MUERTOS OBJETIVO_CUMPLIDO .FLAG_CHUSMA_EN_ZONA_SALVACION OBJETIVO_CUMPLIDO "
           ".FLAG_VIPS_EN_ZONA_SALVACION OBJETIVO_CUMPLIDO .FLAG_MISION_CUMPLIDA OBJETIVO_CUMPLIDO .ZONA_SALVACION Z "
           ".ZONA_NORTE Z .ZONA_HUIDA_NORTE Z .ZONA_HUIDA_SUR Z .ZONA_RESERVA_OLEADAS Z .ESC_NOHUYEN E "
           ".ESC_HUYEN_NORTE E .EVENTO_LANZAR_HUIDA_ALEMANES HUID .EVENTO_LANZAR_BRIEFING_INTERMEDIO BRIE "
           ".EVENTO_RADIO_TELK RTEL .EVENTO_RADIO_ALIADO RALI .GRUPO_HUIDA_NORTE NORTE .GRUPO_HUIDA_SUR SUR "
           ".TOKEN_TELK TELK .PORCENTAJE_CHUSMA_DEBE_SOBREVIVIR 50 .OLEADAS ( [ .GRUPO OLA1 "
           ".PORCENTAJE_MUERTOS_PARA_FINALIZAR 50 .EVENTO_PARA_INICIAR OLA1 .TANQUES ( [ .TOKEN TANQUE "
           ".EVENTO_ACTIVACION TANK .RETARDO_ACTIVACION 3 ] ) ] [ .GRUPO OLA2 .PORCENTAJE_MUERTOS_PARA_FINALIZAR 100 "
           ".EVENTO_PARA_INICIAR OLA2 .TIEMPO_FINALIZAR 9 ] ) .MAX_CANT_ALEMANES_VIVOS_FINAL_MISION 2 ]"},
};

TEST(SemillasIntendencia, CadaTipoDeLogicaCargaEntero)
{
    const char* destino = std::getenv("BRDL_SEMILLAS_INTENDENCIA");
    const bool escribe = destino && *destino;
    const std::filesystem::path carpeta =
        escribe ? std::filesystem::path(destino)
                : std::filesystem::path(BRDL_DIR_FUENTES_PRUEBAS "../fuzz/corpus/Intendencia");
    for (const auto& t : kTipos) {
        const std::string fichero = std::string("logica_") + t.codigo + ".bin";
        if (escribe) {
            IntendenciaLeida l(std::string("[ .FLAGS ( OBJETIVO_CUMPLIDO ) .LOCAL ") + t.local + " ]");
            ASSERT_EQ(l.resultado, 0) << t.codigo;
            for (int32_t k = 0; k < 3; ++k) l.intendencia.Actualiza();
            std::vector<uint8_t> semilla{0x21};
            const std::vector<uint8_t> b = Graba(l.intendencia);
            semilla.insert(semilla.end(), b.begin(), b.end());
            std::ofstream out(carpeta / fichero, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(semilla.data()), std::streamsize(semilla.size()));
            ASSERT_TRUE(out.good()) << fichero;
        }
        std::ifstream in(carpeta / fichero, std::ios::binary);
        ASSERT_TRUE(in.good()) << fichero << " missing; write the seeds again with BRDL_SEMILLAS_INTENDENCIA";
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(bytes.empty());
        bytes.erase(bytes.begin());
        Intendencia i;
        ASSERT_EQ(Carga(i, bytes, bytes.size()), 0) << fichero << " no longer loads; write it again";
        EXPECT_EQ(Graba(i), bytes) << fichero;
        ASSERT_NE(i.GetLogica(), nullptr);
        EXPECT_EQ(i.GetLogica()->GetTipo(), GetNumeroLogicaMision(t.codigo)) << fichero;
        EXPECT_TRUE(i.GetLogica()->IsConfigurada()) << fichero;
    }
}

}  // namespace
