// The seeds of the campaign's fuzz targets: profiles files (fuzz/corpus/Perfiles) written by the
// profiles themselves over the targets' own mission list, whole, cut and with a refused row; and
// mission lists (fuzz/corpus/ListaMisiones): the demo data set's two list files and a list in the
// binary form. Each seed must read as this test expects, or the target would fuzz something else.
//
// With BRDL_SEMILLAS_CAMPANA naming a folder (the checkout's fuzz/corpus rewrites the committed
// seeds), the written seeds go there before they are checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CampanaPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorArbolDatos.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using namespace prueba_campana;

// The mission list of the profiles target.
const char* const kListaObjetivo = R"((
  [ .MIS TU01 ] [ .MIS TU02 ] [ .MIS DEMO ] [ .MIS DEMO_NOCHE .DIR DEMO .DEPENDE_DE DEMO ] [ .MIS SB ]
))";

struct SemillaPerfiles {
    const char* fichero;
    int32_t resultado;
    int32_t perfiles;
};

const SemillaPerfiles kSemillasPerfiles[] = {
    {"primer_arranque.bin", Perfiles::LEIDO, 1},  {"varios_perfiles.bin", Perfiles::LEIDO, 3},
    {"tercero_cortado.bin", Perfiles::DANADO, 2}, {"fila_fuera.bin", Perfiles::DANADO, 2},
    {"sin_perfiles.bin", Perfiles::VACIO, 0},
};

struct SemillaLista {
    const char* fichero;
    int32_t misiones;
};

const SemillaLista kSemillasLista[] = {
    {"demo_misiones.txt", 2},
    {"demo_extra.txt", 1},
    {"codigos_binaria.bin", 4},
};

fs::path CarpetaCorpus()
{
    if (const char* dir = std::getenv("BRDL_SEMILLAS_CAMPANA"); dir != nullptr && *dir != 0) return dir;
    return fs::path(BRDL_DIR_FUENTES_PRUEBAS) / ".." / "fuzz" / "corpus";
}

class SemillasCampana : public EntornoCampana {
protected:
    bool Escribe() const { return std::getenv("BRDL_SEMILLAS_CAMPANA") != nullptr; }

    void EscribePerfiles()
    {
        ASSERT_EQ(LeeLista(lista, kListaObjetivo), 0);
        const fs::path carpetaSemillas = CarpetaCorpus() / "Perfiles";
        fs::create_directories(carpetaSemillas);
        ASSERT_EQ(perfiles.Inicializa(), 0);
        fs::copy_file(RutaPerfiles(), carpetaSemillas / "primer_arranque.bin", fs::copy_options::overwrite_existing);

        // Three profiles with results, save slots, network texts and kind marks.
        const int32_t segundo = perfiles.Crea("Segundo");
        const int32_t tercero = perfiles.Crea("Tercero");
        const int32_t estadisticas[9] = {120, 3, 2, 1, 0, 5, 6, 7, 8};
        perfiles.SetDificultad(1);
        perfiles.RegistraResultado(segundo, "TU01", "TU01", estadisticas, "TU02", "TU02");
        perfiles.RegistraResultado(segundo, "DEMO", "DEMO", estadisticas, "DEMO", "DEMO_NOCHE");
        perfiles.SetTextosRanura(segundo, 2, "Junto al puente", "05/06/24", "18:30:00");
        perfiles.BuscaProgreso(tercero)->SetTextoRedA("SESION");
        Mundo mundo;
        Mundo* anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        mundo.PonTipoBichoMarcado(5);
        mundo.PonTipoBichoMarcado(100);
        sesion.SetPerfil(tercero);
        perfiles.SetDificultadPerfil(tercero, 2);
        InstalacionJuego::PublicaMundo(anterior);
        std::vector<uint8_t> bytes = LeeBytes(RutaPerfiles());
        EscribeBytes(carpetaSemillas / "varios_perfiles.bin", bytes);

        std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - 9);
        EscribeBytes(carpetaSemillas / "tercero_cortado.bin", cortado);

        // The second profile's first result names a folder row past the tables.
        std::vector<uint8_t> fuera = bytes;
        const size_t primero = 16 + 4 + 4 + std::string("Jugador").size() + 4 + 12;
        const size_t r = size_t(Entero(bytes, primero));
        const size_t segundoRegistro = primero + 4 + r * 188 + 4 + 5 + 5 + 4 + 10 * 12;
        ASSERT_EQ(Entero(bytes, segundoRegistro), segundo);
        fuera[segundoRegistro + 4 + 4 + 7 + 4 + 12 + 4 + 4] = 99;
        EscribeBytes(carpetaSemillas / "fila_fuera.bin", fuera);

        std::vector<uint8_t> vacio = {'0', 'R', 'E', 'P'};
        for (int32_t v : {4, 0, 0}) Pon(vacio, v);
        EscribeBytes(carpetaSemillas / "sin_perfiles.bin", vacio);
    }

    void EscribeListas()
    {
        const fs::path carpetaSemillas = CarpetaCorpus() / "ListaMisiones";
        fs::create_directories(carpetaSemillas);
        const fs::path demo = fs::path(BRDL_DIR_DEMO) / "DATA" / "MISIONES";
        fs::copy_file(demo / "MISIONES.DAT", carpetaSemillas / "demo_misiones.txt",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(demo / "EXTRA.DAT", carpetaSemillas / "demo_extra.txt", fs::copy_options::overwrite_existing);
        using demo::ArbolDatos;
        const auto entrada = [](const char* mis, const char* depende, const char* clave, const char* tipo) {
            std::vector<demo::MiembroDatos> m = {{"MIS", ArbolDatos::Pal(mis)},
                                                 {"CLAVE_NORMAL", ArbolDatos::Pal(clave)},
                                                 {"TIPO_MISION", ArbolDatos::Pal(tipo)},
                                                 {"ALIADOS", ArbolDatos::Lista({ArbolDatos::Pal("COMANDO")})}};
            if (depende != nullptr) m.push_back({"DEPENDE_DE", ArbolDatos::Pal(depende)});
            return ArbolDatos::Bloque(std::move(m));
        };
        const ArbolDatos raiz = ArbolDatos::Lista(
            {entrada("A", nullptr, "CLAVA", "PRINCIPAL"), entrada("B", "A", "CLAVB", "CHICHINABO"),
             entrada("C", nullptr, "CLAVC", "TUTORIAL"), entrada("D", nullptr, "CLAVD", "PRINCIPAL")});
        EscribeBytes(carpetaSemillas / "codigos_binaria.bin", demo::EscribeDatosBinario(raiz));
    }
};

TEST_F(SemillasCampana, TheProfilesSeedsReadAsExpected)
{
    if (Escribe()) {
        EscribePerfiles();
        perfiles.Libera();
        lista.Descarga();
    }
    ASSERT_EQ(LeeLista(lista, kListaObjetivo), 0);
    for (const SemillaPerfiles& s : kSemillasPerfiles) {
        const std::vector<uint8_t> bytes = LeeBytes(CarpetaCorpus() / "Perfiles" / s.fichero);
        ASSERT_FALSE(bytes.empty()) << s.fichero;
        Perfiles leidos;
        FlujoFicheroMemoria flujo(bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(leidos.LeeDe(&flujo, s.fichero), s.resultado) << s.fichero;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(leidos.GetNumPerfiles(), s.perfiles) << s.fichero;
    }
}

TEST_F(SemillasCampana, TheMissionListSeedsReadAsExpected)
{
    if (Escribe()) EscribeListas();
    for (const SemillaLista& s : kSemillasLista) {
        const std::vector<uint8_t> bytes = LeeBytes(CarpetaCorpus() / "ListaMisiones" / s.fichero);
        FicheroDatos* fichero = gestor.CargaDeBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size(), nullptr);
        ASSERT_NE(fichero, nullptr) << s.fichero;
        ListaMisiones leida;
        EXPECT_EQ(leida.LeeRaiz(fichero->GetRaiz(), s.fichero), 0) << s.fichero;
        gestor.LiberaFichero(fichero);
        EXPECT_EQ(leida.GetNumMisiones(), s.misiones) << s.fichero;
    }
}

}  // namespace
