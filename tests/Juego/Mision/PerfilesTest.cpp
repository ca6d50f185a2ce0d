// The profiles file: the first start, damaged and foreign files, ids that are never given again,
// the file replaced whole or not at all, and the profiles as the player session and the world use
// them.
#include <gtest/gtest.h>

#include <string>

#include "CampanaPrueba.h"
#include "Juego/Mision/PantallaCarga.h"
#include "Juego/Mision/Perfiles.h"
#include "Juego/Mision/PerfilesSesion.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mapa/ServiciosMundo.h"
#include "data/FlujoFicheroMemoria.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using namespace prueba_campana;

class PerfilesFichero : public EntornoCampana {
protected:
    std::vector<uint8_t> Fichero() { return LeeBytes(RutaPerfiles()); }
    void Escribe(const std::vector<uint8_t>& bytes) { EscribeBytes(RutaPerfiles(), bytes); }
    static std::vector<uint8_t> Cabecera(int32_t siguiente, int32_t dificultad, int32_t cuenta)
    {
        std::vector<uint8_t> b = {'0', 'R', 'E', 'P'};
        Pon(b, siguiente);
        Pon(b, dificultad);
        Pon(b, cuenta);
        return b;
    }
    // A profile record alone, as the file holds it.
    static std::vector<uint8_t> Registro(const char* nombre, int32_t id)
    {
        ProgresoCampana p;
        p.Inicializa(nombre, id);
        FlujoFicheroMemoria flujo;
        p.Graba(&flujo, false);
        return flujo.GetDatos();
    }
};

TEST_F(PerfilesFichero, AFirstStartWritesTheHeaderAndTheDefaultProfile)
{
    ASSERT_EQ(perfiles.Inicializa(), 0);
    ASSERT_EQ(perfiles.GetNumPerfiles(), 1);
    EXPECT_STREQ(perfiles.GetPerfil(0)->GetNombre(), "Jugador");
    EXPECT_EQ(perfiles.GetPerfil(0)->GetId(), 0);
    EXPECT_EQ(perfiles.GetSiguienteId(), 1);
    EXPECT_EQ(perfiles.GetDificultad(), 0);
    std::vector<uint8_t> esperado = Cabecera(1, 0, 1);
    const std::vector<uint8_t> registro = Registro("Jugador", 0);
    esperado.insert(esperado.end(), registro.begin(), registro.end());
    EXPECT_EQ(Fichero(), esperado);
}

TEST_F(PerfilesFichero, ReadingAnswersForMissingForeignShortAndEmptyFiles)
{
    const struct {
        const char* caso;
        std::vector<uint8_t> bytes;
        int32_t resultado;
    } casos[] = {
        {"missing", {}, Perfiles::SIN_FICHERO},
        {"foreign", {'B', 'S', 'M', 'B', 0, 0, 0, 0}, Perfiles::SIN_FICHERO},
        {"two bytes", {'0', 'R'}, Perfiles::DANADO},
        {"short header", {'0', 'R', 'E', 'P', 1, 0, 0, 0}, Perfiles::DANADO},
        {"no profiles", Cabecera(5, 2, 0), Perfiles::VACIO},
        {"more profiles than bytes", Cabecera(5, 2, 0x7FFFFFFF), Perfiles::DANADO},
    };
    for (const auto& c : casos) {
        if (c.bytes.empty())
            fs::remove(RutaPerfiles());
        else
            Escribe(c.bytes);
        perfiles.Libera();
        EXPECT_EQ(perfiles.Lee(), c.resultado) << c.caso;
        EXPECT_EQ(perfiles.GetNumPerfiles(), 0) << c.caso;
    }
}

TEST_F(PerfilesFichero, AFileWithNoProfilesGetsTheDefaultWithTheHeadersNextId)
{
    Escribe(Cabecera(5, 2, 0));
    ASSERT_EQ(perfiles.Inicializa(), 0);
    ASSERT_EQ(perfiles.GetNumPerfiles(), 1);
    EXPECT_EQ(perfiles.GetPerfil(0)->GetId(), 5);
    EXPECT_EQ(perfiles.GetSiguienteId(), 6);
    EXPECT_EQ(perfiles.GetDificultad(), 2);
}

TEST_F(PerfilesFichero, ADamagedThirdRecordKeepsTheFirstTwoAndAddsTheDefault)
{
    ASSERT_EQ(perfiles.Inicializa(), 0);
    perfiles.Crea("Segundo");
    perfiles.Crea("Tercero");
    std::vector<uint8_t> bytes = Fichero();
    bytes.resize(bytes.size() - 20);
    Escribe(bytes);
    ASSERT_EQ(perfiles.Inicializa(), 0);
    ASSERT_EQ(perfiles.GetNumPerfiles(), 3);
    EXPECT_STREQ(perfiles.GetPerfil(1)->GetNombre(), "Segundo");
    EXPECT_STREQ(perfiles.GetPerfil(2)->GetNombre(), "Jugador");
    EXPECT_EQ(perfiles.GetPerfil(2)->GetId(), 3);
    perfiles.Libera();
    EXPECT_EQ(perfiles.Lee(), Perfiles::LEIDO) << "the rewritten file holds three records";
    EXPECT_EQ(perfiles.GetNumPerfiles(), 3);
}

TEST_F(PerfilesFichero, ACountAboveTheRecordsKeepsTheWholeOnesAndTheFileBeside)
{
    // The count is unsigned: 0xFFFFFFFF is as much "more than there are" as 0x7FFFFFFF.
    for (const int32_t cuenta : {int32_t(0x7FFFFFFF), int32_t(-1), int32_t(3)}) {
        fs::remove_all(carpeta / "OUTPUT");
        fs::create_directories(carpeta / "OUTPUT");
        std::vector<uint8_t> bytes = Cabecera(9, 1, cuenta);
        for (const std::vector<uint8_t>& r : {Registro("Uno", 1), Registro("Dos", 2)})
            bytes.insert(bytes.end(), r.begin(), r.end());
        Escribe(bytes);
        testing::internal::CaptureStderr();
        ASSERT_EQ(perfiles.Inicializa(), 0);
        const std::string aviso = testing::internal::GetCapturedStderr();
        ASSERT_EQ(perfiles.GetNumPerfiles(), 3) << cuenta;
        EXPECT_STREQ(perfiles.GetPerfil(0)->GetNombre(), "Uno");
        EXPECT_STREQ(perfiles.GetPerfil(1)->GetNombre(), "Dos");
        EXPECT_EQ(perfiles.GetPerfil(2)->GetId(), 9) << "the default profile takes the header's next id";
        EXPECT_EQ(perfiles.GetDificultad(), 1);
        EXPECT_NE(aviso.find("counts " + std::to_string(uint32_t(cuenta)) + " profiles and holds 2"), std::string::npos)
            << aviso;
        EXPECT_NE(aviso.find("kept as OUTPUT\\PERFILES.DAT.ILEGIBLE"), std::string::npos) << aviso;
        EXPECT_EQ(LeeBytes(carpeta / "OUTPUT" / "PERFILES.DAT.ILEGIBLE"), bytes) << "the file as it was";
        perfiles.Libera();
        EXPECT_EQ(perfiles.Lee(), Perfiles::LEIDO) << "the rewritten file holds the three";
        EXPECT_EQ(perfiles.GetNumPerfiles(), 3);
    }
}

TEST_F(PerfilesFichero, AFileNotReadWholeIsKeptBesideBeforeItIsReplaced)
{
    const struct {
        const char* caso;
        std::vector<uint8_t> bytes;
    } casos[] = {
        {"foreign", {'B', 'S', 'M', 'B', 0, 0, 0, 0}},
        {"short header", {'0', 'R', 'E', 'P', 1, 0, 0, 0}},
        {"cut record",
         [] {
             std::vector<uint8_t> b = Cabecera(2, 0, 1);
             const std::vector<uint8_t> r = Registro("Uno", 1);
             b.insert(b.end(), r.begin(), r.end() - 3);
             return b;
         }()},
    };
    for (const auto& c : casos) {
        fs::remove_all(carpeta / "OUTPUT");
        fs::create_directories(carpeta / "OUTPUT");
        Escribe(c.bytes);
        // A copy of an earlier start is never written over: the next free name is taken.
        EscribeBytes(carpeta / "OUTPUT" / "PERFILES.DAT.ILEGIBLE", {'X'});
        testing::internal::CaptureStderr();
        ASSERT_EQ(perfiles.Inicializa(), 0);
        const std::string aviso = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LeeBytes(carpeta / "OUTPUT" / "PERFILES.DAT.ILEGIBLE2"), c.bytes) << c.caso;
        EXPECT_EQ(LeeBytes(carpeta / "OUTPUT" / "PERFILES.DAT.ILEGIBLE"), std::vector<uint8_t>{'X'}) << c.caso;
        EXPECT_NE(aviso.find("kept as OUTPUT\\PERFILES.DAT.ILEGIBLE2"), std::string::npos) << c.caso << aviso;
        perfiles.Libera();
        EXPECT_EQ(perfiles.Lee(), Perfiles::LEIDO) << c.caso;
    }

    // A file that cannot be kept beside is not written over, and later changes leave it too.
    fs::remove_all(carpeta / "OUTPUT");
    fs::create_directories(carpeta / "OUTPUT");
    const std::vector<uint8_t> danado = {'0', 'R'};
    Escribe(danado);
    for (const char* ocupado : {"PERFILES.DAT.ILEGIBLE", "PERFILES.DAT.ILEGIBLE2"})
        fs::create_directory(carpeta / "OUTPUT" / ocupado);
    for (int n = 3; n <= 99; ++n)
        fs::create_directory(carpeta / "OUTPUT" / ("PERFILES.DAT.ILEGIBLE" + std::to_string(n)));
    testing::internal::CaptureStderr();
    ASSERT_EQ(perfiles.Inicializa(), 0);
    perfiles.Crea("Nuevo");
    const std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_EQ(perfiles.GetNumPerfiles(), 2);
    EXPECT_EQ(Fichero(), danado);
    EXPECT_NE(aviso.find("not written over"), std::string::npos) << aviso;
}

TEST_F(PerfilesFichero, AProfileWithARowOutsideTheTablesIsLeftOutAndTheOthersLoad)
{
    ASSERT_EQ(LeeLista(lista, kListaTres), 0);
    std::vector<uint8_t> bytes = Cabecera(9, 0, 3);
    for (const std::vector<uint8_t>& r : {Registro("Uno", 1), Registro("Dos", 2), Registro("Tres", 3)})
        bytes.insert(bytes.end(), r.begin(), r.end());
    // The second profile's first result names the folder row 40.
    const size_t segundo = 16 + Registro("Uno", 1).size();
    const size_t carpeta = segundo + 4 + 4 + 3 + 4 + 12 + 4 + 4;
    ASSERT_EQ(Entero(bytes, carpeta - 4), 0);
    bytes[carpeta] = 40;
    Escribe(bytes);
    testing::internal::CaptureStderr();
    ASSERT_EQ(perfiles.Inicializa(), 0);
    const std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_NE(aviso.find("OUTPUT\\PERFILES.DAT: profile 2, result 0: the row 40 is in no code table"),
              std::string::npos)
        << aviso;
    ASSERT_EQ(perfiles.GetNumPerfiles(), 3);
    EXPECT_EQ(perfiles.GetPerfil(0)->GetId(), 1);
    EXPECT_EQ(perfiles.GetPerfil(1)->GetId(), 3);
    EXPECT_EQ(perfiles.GetPerfil(2)->GetId(), 9) << "the default profile";
}

TEST_F(PerfilesFichero, IdsAreNeverGivenAgain)
{
    ASSERT_EQ(perfiles.Inicializa(), 0);
    EXPECT_EQ(perfiles.Crea("A"), 1);
    EXPECT_EQ(perfiles.Crea("B"), 2);
    perfiles.Borra(2);
    EXPECT_EQ(perfiles.Crea("C"), 3) << "the deleted profile's saves keep id 2";
    for (int32_t id : {0, 1, 3}) perfiles.Borra(id);
    EXPECT_EQ(perfiles.GetNumPerfiles(), 0);
    EXPECT_EQ(perfiles.GetSiguienteId(), 4);
    perfiles.Libera();
    EXPECT_EQ(perfiles.Lee(), Perfiles::VACIO);
    EXPECT_EQ(perfiles.GetSiguienteId(), 4);

    // A header whose next id is not above every id of the file is raised past them.
    std::vector<uint8_t> bytes = Cabecera(1, 0, 1);
    const std::vector<uint8_t> r = Registro("Siete", 7);
    bytes.insert(bytes.end(), r.begin(), r.end());
    Escribe(bytes);
    perfiles.Libera();
    EXPECT_EQ(perfiles.Lee(), Perfiles::LEIDO);
    EXPECT_EQ(perfiles.GetSiguienteId(), 8);
}

TEST_F(PerfilesFichero, AFileThatCannotBeReplacedKeepsTheOldOneAndIsReported)
{
    ASSERT_EQ(perfiles.Inicializa(), 0);
    const std::vector<uint8_t> antes = Fichero();
    // The new file cannot be made beside the old one: a folder has its name.
    fs::create_directory(carpeta / "OUTPUT" / "PERFILES.DAT.NUEVO");
    testing::internal::CaptureStderr();
    perfiles.CambiaNombre(0, "Otro nombre");
    const std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(perfiles.Graba());
    EXPECT_EQ(Fichero(), antes);
    EXPECT_NE(aviso.find("could not be written; the previous file is kept"), std::string::npos) << aviso;
    fs::remove(carpeta / "OUTPUT" / "PERFILES.DAT.NUEVO");
    EXPECT_TRUE(perfiles.Graba());
    perfiles.Libera();
    ASSERT_EQ(perfiles.Lee(), Perfiles::LEIDO);
    EXPECT_STREQ(perfiles.GetPerfil(0)->GetNombre(), "Otro nombre");
}

TEST_F(PerfilesFichero, ChangesAreWrittenAtOnceAndOnlyWhenTheyChangeSomething)
{
    ASSERT_EQ(LeeLista(lista, kListaABCD), 0);
    ASSERT_EQ(perfiles.Inicializa(), 0);
    const int32_t id = perfiles.Crea("Segundo");
    EXPECT_EQ(perfiles.BuscaIdPorNombre("SEGUNDO"), id);
    EXPECT_EQ(perfiles.BuscaIdPorNombre("nadie"), -1);
    EXPECT_EQ(perfiles.GetPerfil(2), nullptr);
    EXPECT_EQ(perfiles.GetMaximoId(), id);

    const auto reescrito = [&](auto cambio) {
        fs::remove(RutaPerfiles());
        cambio();
        return fs::exists(RutaPerfiles());
    };
    EXPECT_FALSE(reescrito([&] { perfiles.SetDificultadPerfil(id, 0); })) << "the same level";
    EXPECT_FALSE(reescrito([&] { perfiles.SetDificultadPerfil(id, 3); }));
    EXPECT_FALSE(reescrito([&] { perfiles.SetDificultadPerfil(99, 2); }));
    EXPECT_TRUE(reescrito([&] { perfiles.SetDificultadPerfil(id, 2); }));
    EXPECT_TRUE(reescrito([&] { perfiles.ActivaMision(id, "CC", "C"); }));
    EXPECT_FALSE(reescrito([&] { perfiles.ActivaMision(id, "CC", "C"); })) << "already playable";
    EXPECT_FALSE(reescrito([&] { perfiles.ActivaMision(id, "ZZ", "Z"); })) << "not in the list";
    // These write the file whether the profile exists or not.
    EXPECT_TRUE(reescrito([&] { perfiles.CambiaNombre(99, "X"); }));
    EXPECT_TRUE(reescrito([&] { perfiles.RegistraResultado(99, "CA", "A", nullptr, nullptr, nullptr); }));
    int32_t resultado = 0;
    EXPECT_TRUE(reescrito([&] { resultado = perfiles.SetTextosRanura(99, 0, "d", "f", "h"); }));
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(perfiles.SetTextosRanura(id, 9, "d", "f", "h"), 0);
    EXPECT_EQ(perfiles.SetTextosRanura(id, 10, "d", "f", "h"), 1);
}

TEST_F(PerfilesFichero, AResultOfAMissionWithoutARowIsLeftOutOfTheFile)
{
    ASSERT_EQ(perfiles.Inicializa(), 0);
    const int32_t estadisticas[9] = {};
    testing::internal::CaptureStderr();
    perfiles.RegistraResultado(0, "FUERA", "FUERA", estadisticas, nullptr, nullptr);
    const std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_NE(aviso.find("the result of mission FUERA (folder FUERA) has no row"), std::string::npos) << aviso;
    EXPECT_NE(perfiles.GetPerfil(0)->BuscaMision("FUERA", "FUERA"), nullptr);
    perfiles.Libera();
    EXPECT_EQ(perfiles.Lee(), Perfiles::LEIDO) << "the file still reads";
    EXPECT_EQ(perfiles.GetPerfil(0)->BuscaMision("FUERA", "FUERA"), nullptr);
}

// ---- The session and the world -------------------------------------------------------------------

TEST_F(PerfilesFichero, ThePlayerSessionReachesTheProfilesTheListAndTheLoadScreen)
{
    ASSERT_EQ(LeeLista(lista, kListaABCD), 0);
    ASSERT_EQ(perfiles.Inicializa(), 0);
    PerfilesSesion campana;
    sesion.PonCampana(&campana);
    sesion.SetPerfil(0);
    EXPECT_EQ(sesion.GetProgreso(), perfiles.GetPerfil(0));
    sesion.SetMision("CC", "C");
    sesion.IniciaMision(false);
    EXPECT_EQ(perfiles.GetPerfil(0)->BuscaMision("C", "CC")->estado[0], 1);
    EXPECT_EQ(sesion.GrabaDatosMision(3, "Partida", "01/02/03", "04:05:06"), 0);
    EXPECT_EQ(perfiles.GetPerfil(0)->GetRanura(3)->hora, "04:05:06");
    // From A the dependent B waits for a completed mission: the next one is C.
    sesion.SetMision("CA", "A");
    char carpetaSiguiente[260], ficheroSiguiente[260];
    ASSERT_TRUE(sesion.GetMisionSiguiente(carpetaSiguiente, 260, ficheroSiguiente, 260));
    EXPECT_STREQ(ficheroSiguiente, "C");
    EXPECT_STREQ(carpetaSiguiente, "CC");

    PantallaCarga pantalla;
    pantalla.Inicializa();
    PantallaCarga* anterior = g_PantallaCarga;
    g_PantallaCarga = &pantalla;
    campana.EmpiezaPantallaCarga(2);
    EXPECT_EQ(pantalla.GetTipo(), GRABA_PARTIDA);
    campana.TerminaPantallaCarga();
    EXPECT_EQ(pantalla.GetTipo(), CARGA_NINGUNA);
    g_PantallaCarga = anterior;
}

// The world's services with the profiles written in the default way.
class ServiciosSinPerfilesPropios : public ServiciosMundo {
public:
    bool HayVisores() override { return false; }
    Bicho* GetBichoPuntoRaton() override { return nullptr; }
    void QuitaBichoPuntoRaton() override {}
    void ReiniciaCamaraBajoRaton() override {}
};

TEST_F(PerfilesFichero, AKindTheWorldMarksForTheFirstTimeIsWrittenToTheActiveProfile)
{
    ASSERT_EQ(perfiles.Inicializa(), 0);
    const int32_t otro = perfiles.Crea("Otro");
    sesion.SetPerfil(otro);
    ServiciosSinPerfilesPropios servicios;
    Mundo mundo;
    Mundo* anterior = g_Mundo;
    InstalacionJuego::PublicaMundo(&mundo);
    mundo.SetServicios(&servicios);
    fs::remove(RutaPerfiles());
    mundo.MarcaTipoBicho(12);
    InstalacionJuego::PublicaMundo(anterior);
    ASSERT_TRUE(fs::exists(RutaPerfiles()));
    perfiles.Libera();
    ASSERT_EQ(perfiles.Lee(), Perfiles::LEIDO);
    EXPECT_TRUE(perfiles.BuscaProgreso(otro)->IsMarcado(12));
    EXPECT_EQ(perfiles.BuscaProgreso(0)->GetNumMarcas(), 0);
}

}  // namespace
