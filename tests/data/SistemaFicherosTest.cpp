#include "AyudaFicheros.h"

#include "base/ChecksumXOR.h"
#include "data/FicheroPCK.h"
#include "formatos/EscritorPack.h"
#include "platform/Plataforma.h"

#include <cstring>

using prueba::ConSistemaFicheros;
using prueba::EscribeBytes;
using prueba::Registro;

namespace {

std::vector<uint8_t> Bytes(const std::string& texto) { return {texto.begin(), texto.end()}; }

std::vector<uint8_t> Pack(const std::vector<demo::FicheroEnPack>& ficheros)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(demo::ConstruyePack(ficheros, bytes));
    return bytes;
}

class SistemaFicherosPrueba : public ConSistemaFicheros {
protected:
    int32_t MontaPack(const char* nombre, const std::vector<demo::FicheroEnPack>& ficheros, bool removible = false)
    {
        EscribeBytes(carpeta / nombre, Pack(ficheros));
        return sistema.Monta((base + nombre).c_str(), removible);
    }
    int32_t MontaBytes(const char* nombre, const std::string& bytes)
    {
        EscribeBytes(carpeta / nombre, bytes);
        return sistema.Monta((base + nombre).c_str(), false);
    }
};

TEST_F(SistemaFicherosPrueba, LooseFileWinsOverPackWhateverTheCase)
{
    ASSERT_EQ(MontaPack("DATA.PCK", {{"DATA\\STR\\GLOBAL.STR", Bytes("pack")}}), 0);
    EXPECT_EQ(Contenido("data\\str\\global.str"), "pack");
    // Stored in lower case on disk, asked in mixed case: the loose file is still found first.
    EscribeBytes(carpeta / "data" / "str" / "global.str", std::string("suelto"));
    for (const char* nombre : {"DATA\\STR\\GLOBAL.STR", "data\\str\\global.str", "Data\\Str\\Global.Str"})
        EXPECT_EQ(Contenido(nombre), "suelto") << nombre;
}

TEST_F(SistemaFicherosPrueba, PackMountedFirstWinsAndEachServesItsOwnNames)
{
    ASSERT_EQ(MontaPack("A.PCK", {{"DATA\\X.TXT", Bytes("primero")}}), 0);
    ASSERT_EQ(MontaPack("B.PCK", {{"DATA\\X.TXT", Bytes("segundo")}, {"DATA\\Y.TXT", Bytes("solo b")}}), 0);
    EXPECT_EQ(Contenido("DATA\\X.TXT"), "primero");
    EXPECT_EQ(Contenido("data\\y.txt"), "solo b");
    EXPECT_EQ(Contenido("DATA\\Z.TXT"), "<absent>");
    EXPECT_EQ(sistema.GetTamano("DATA\\Y.TXT"), 6);
    EXPECT_EQ(sistema.GetTamano("DATA\\Z.TXT"), -1);
}

TEST_F(SistemaFicherosPrueba, NamesInsideAPackAreCaseSensitiveUpperCase)
{
    // A pack that stores a lower-case name can never be found: look-ups are in upper case.
    const std::string bytes = Registro("DATA", 1, 0, 48) + Registro("abc.txt", 0, 1, 192) +
                              Registro("DEF.TXT", 0, 1, 193) + Registro("", 255, 0, 0) + "xy";
    ASSERT_EQ(MontaBytes("DATA.PCK", bytes), 0);
    EXPECT_EQ(Contenido("DATA\\abc.txt"), "<absent>");
    EXPECT_EQ(Contenido("DATA\\def.txt"), "y");
}

TEST_F(SistemaFicherosPrueba, DirectoryNameIsComparedAsAPrefix)
{
    ASSERT_EQ(MontaPack("DATA.PCK", {{"DATA\\AB\\F.TXT", Bytes("f")}}), 0);
    EXPECT_EQ(Contenido("DATA\\AB\\F.TXT"), "f");
    // AB is tried for ABC\F.TXT; the rest after one skipped character starts with a backslash.
    EXPECT_EQ(Contenido("DATA\\ABC\\F.TXT"), "<absent>");
    EXPECT_EQ(Contenido("DATAX\\AB\\F.TXT"), "<absent>");
}

TEST_F(SistemaFicherosPrueba, RemovablePackDisappearsAndReappears)
{
    ASSERT_EQ(MontaPack("DATA2.PCK", {{"DATA\\MISIONES\\M1.MIS", Bytes("mision")}}, true), 0);
    EXPECT_TRUE(sistema.IsSegundoPackPresente());
    EXPECT_EQ(Contenido("DATA\\MISIONES\\M1.MIS"), "mision");

    std::filesystem::rename(carpeta / "DATA2.PCK", carpeta / "fuera.pck");
    EXPECT_FALSE(sistema.IsSegundoPackPresente());
    EXPECT_EQ(Contenido("DATA\\MISIONES\\M1.MIS"), "<absent>");

    // Back in the disc folder: present again.
    std::filesystem::create_directories(carpeta / "CD");
    std::filesystem::rename(carpeta / "fuera.pck", carpeta / "CD" / "DATA2.PCK");
    EXPECT_TRUE(sistema.IsSegundoPackPresente());
    EXPECT_EQ(Contenido("DATA\\MISIONES\\M1.MIS"), "mision");

    // Without installation folders the removable pack is never used.
    sistema.PonFuenteCarpetas(nullptr);
    EXPECT_EQ(Contenido("DATA\\MISIONES\\M1.MIS"), "<absent>");
}

TEST_F(SistemaFicherosPrueba, ShortReadOnRemovablePackGivesNothingUntilThePackIsBack)
{
    ASSERT_EQ(MontaPack("DATA2.PCK", {{"DATA\\F.BIN", Bytes("0123456789")}}, true), 0);
    Fichero* fichero = sistema.Abre("DATA\\F.BIN", MODO_LECTURA);
    ASSERT_NE(fichero, nullptr);
    char buffer[64];
    // Asking past the pack's end is a short read on a removable pack.
    EXPECT_EQ(fichero->Lee(buffer, sizeof buffer), 10);
    std::filesystem::rename(carpeta / "DATA2.PCK", carpeta / "fuera.pck");
    fichero->Busca(0, BUSCA_INICIO);
    EXPECT_EQ(fichero->Lee(buffer, 4), 0);
    std::filesystem::rename(carpeta / "fuera.pck", carpeta / "DATA2.PCK");
    fichero->Busca(0, BUSCA_INICIO);
    EXPECT_EQ(fichero->Lee(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    sistema.CierraFichero(fichero);
}

TEST_F(SistemaFicherosPrueba, PackTooShortForItsRootRecordMountsAndFindsNothing)
{
    ASSERT_EQ(MontaBytes("DATA.PCK", "corto"), 0);
    EXPECT_EQ(sistema.GetNumPacks(), 1u);
    EXPECT_EQ(Contenido("DATA\\X"), "<absent>");
    EXPECT_EQ(sistema.Monta((base + "NOHAY.PCK").c_str(), false), 1);
}

TEST_F(SistemaFicherosPrueba, MalformedDirectoriesAreRefusedWithoutLooping)
{
    const std::string fin = Registro("", 255, 0, 0);
    const struct {
        const char* caso;
        std::string bytes;
    } casos[] = {
        {"listing without an end record", Registro("DATA", 1, 0, 48) + Registro("A.TXT", 0, 0, 0)},
        {"subdirectory pointing at itself", Registro("DATA", 1, 0, 48) + Registro("SUB", 1, 0, 48) + fin},
        {"subdirectory pointing at the root record",
         Registro("DATA", 1, 0, 48) + Registro("S1", 1, 0, 0) + Registro("S2", 1, 0, 0) + fin},
        {"name without its NUL", Registro("DATA", 1, 0, 48) + Registro(std::string(36, 'N'), 0, 0, 0) + fin},
        {"file past the end of the pack", Registro("DATA", 1, 0, 48) + Registro("A.TXT", 0, 10, 140) + fin},
        {"negative size", Registro("DATA", 1, 0, 48) + Registro("A.TXT", 0, 0xFFFFFFFFu, 0) + fin},
        {"root listing past the end", Registro("DATA", 1, 0, 4800)},
        {"root listing at a negative offset", Registro("DATA", 1, 0, 0x80000000u) + fin},
    };
    for (const auto& caso : casos) {
        EscribeBytes(carpeta / "MAL.PCK", caso.bytes);
        EXPECT_EQ(sistema.Monta((base + "MAL.PCK").c_str(), false), 1) << caso.caso;
    }
    EXPECT_EQ(sistema.GetNumPacks(), 0u);
}

TEST_F(SistemaFicherosPrueba, PackLaidOutInPreOrderReadsNestedFolders)
{
    ASSERT_EQ(MontaPack("DATA.PCK", {{"DATA\\A\\B\\C.TXT", Bytes("c")},
                                     {"DATA\\A\\D.TXT", Bytes("d")},
                                     {"DATA\\E.TXT", Bytes("e")},
                                     {"DATA\\F\\G.TXT", Bytes("g")}}),
              0);
    EXPECT_EQ(Contenido("DATA\\A\\B\\C.TXT"), "c");
    EXPECT_EQ(Contenido("DATA\\A\\D.TXT"), "d");
    EXPECT_EQ(Contenido("DATA\\E.TXT"), "e");
    EXPECT_EQ(Contenido("DATA\\F\\G.TXT"), "g");
}

TEST_F(SistemaFicherosPrueba, PackStreamPositionsAreClamped)
{
    ASSERT_EQ(MontaPack("DATA.PCK", {{"DATA\\F.TXT", Bytes("abcdef")}, {"DATA\\G.TXT", Bytes("XYZ")}}), 0);
    Fichero* fichero = sistema.Abre("DATA\\F.TXT", MODO_LECTURA);
    ASSERT_NE(fichero, nullptr);
    EXPECT_EQ(fichero->Tamano(), 6);
    char buffer[16] = {};
    // A read past the entry's end is trimmed to the entry.
    EXPECT_EQ(fichero->Lee(buffer, 16), 6);
    EXPECT_EQ(std::string(buffer, 6), "abcdef");
    EXPECT_TRUE(fichero->IsFin());
    EXPECT_EQ(fichero->Lee(buffer, 4), 0);
    EXPECT_EQ(fichero->Busca(-100, BUSCA_ACTUAL), 0);
    EXPECT_EQ(fichero->Posicion(), 0);
    fichero->Busca(100, BUSCA_INICIO);
    EXPECT_EQ(fichero->Posicion(), 6);
    fichero->Busca(-2, BUSCA_FINAL);
    EXPECT_EQ(fichero->Lee(buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "ef");
    EXPECT_EQ(fichero->Escribe("zz", 2), 0);
    EXPECT_EQ(fichero->GetManejador(), nullptr);
    sistema.CierraFichero(fichero);
    sistema.CierraFichero(nullptr);
}

TEST_F(SistemaFicherosPrueba, LinesEndAtLfCrLfOrLoneCrInBothStreams)
{
    const std::string texto = "A\rB\r\nC\nDEFGHIJ\n\nL";
    EscribeBytes(carpeta / "DATA" / "SUELTO.TXT", texto);
    ASSERT_EQ(MontaPack("DATA.PCK", {{"DATA\\PACK.TXT", Bytes(texto)}}), 0);
    for (const char* nombre : {"DATA\\SUELTO.TXT", "DATA\\PACK.TXT"}) {
        Fichero* fichero = sistema.Abre(nombre, MODO_LECTURA);
        ASSERT_NE(fichero, nullptr);
        std::vector<std::string> lineas;
        char linea[5];
        for (int i = 0; i < 8; ++i) {
            fichero->LeeLinea(linea, sizeof linea);
            lineas.push_back(linea);
        }
        // The long line comes in two pieces of at most four characters.
        const std::vector<std::string> esperadas = {"A", "B", "C", "DEFG", "HIJ", "", "L", ""};
        EXPECT_EQ(lineas, esperadas) << nombre;
        fichero->LeeLinea(linea, 1);
        EXPECT_STREQ(linea, "");
        sistema.CierraFichero(fichero);
    }
}

TEST_F(SistemaFicherosPrueba, DiskStreamsReadWriteAndAppend)
{
    Fichero* fichero = sistema.Abre("OUTPUT\\NUEVO.TXT", MODO_ESCRITURA);
    ASSERT_EQ(fichero, nullptr) << "no folder, no file";
    std::filesystem::create_directories(carpeta / "OUTPUT");
    fichero = sistema.Abre("output\\nuevo.txt", MODO_ESCRITURA);
    ASSERT_NE(fichero, nullptr);
    EXPECT_EQ(fichero->Escribe("abc", 0), 0);
    EXPECT_EQ(fichero->Escribe("abc", 3), 3);
    EXPECT_EQ(fichero->EscribeLinea("de"), 2);
    EXPECT_EQ(fichero->Tamano(), 7);
    sistema.CierraFichero(fichero);
    fichero = sistema.Abre("OUTPUT\\NUEVO.TXT", MODO_ANADIR);
    ASSERT_NE(fichero, nullptr);
    fichero->Escribe("!", 1);
    sistema.CierraFichero(fichero);
    EXPECT_EQ(Contenido("OUTPUT\\NUEVO.TXT"), "abcde\r\n!");
    EXPECT_TRUE(std::filesystem::exists(carpeta / "OUTPUT" / "NUEVO.TXT"));
    EXPECT_EQ(sistema.Abre("OUTPUT\\NUEVO.TXT", 7), nullptr);
    EXPECT_EQ(sistema.Abre("OUTPUT", MODO_LECTURA), nullptr) << "a folder is not a file";
    EXPECT_EQ(sistema.GetTamanoFicheroDisco((base + "OUTPUT/NUEVO.TXT").c_str()), 8);
}

TEST_F(SistemaFicherosPrueba, ChecksumFoldsExactlyTheBytesEachDiskReadDelivered)
{
    const std::string texto = "0123456789ABCDEFGHIJ";
    EscribeBytes(carpeta / "DATA" / "F.TXT", texto);
    Fichero* fichero = sistema.Abre("DATA\\F.TXT", MODO_LECTURA);
    ASSERT_NE(fichero, nullptr);
    sistema.checksumActivo = true;
    char buffer[64];
    EXPECT_EQ(fichero->Lee(buffer, 5), 5);
    EXPECT_EQ(fichero->Lee(buffer, 64), 15);  // more than remains: only the 15 delivered count
    EXPECT_EQ(fichero->Lee(buffer, 64), 0);
    EXPECT_TRUE(fichero->IsFin());
    sistema.CierraFichero(fichero);
    uint32_t primero = 0, segundo = 0;
    ChecksumXOR(texto.data(), 5, primero, segundo, false);
    ChecksumXOR(texto.data() + 5, 15, primero, segundo, true);
    EXPECT_EQ(sistema.checksumPrimero, primero);
    EXPECT_EQ(sistema.checksumSegundo, segundo);
    // Switched off, reads leave the words alone; Inicializa clears them.
    sistema.checksumActivo = false;
    EXPECT_EQ(Contenido("DATA\\F.TXT"), texto);
    EXPECT_EQ(sistema.checksumPrimero, primero);
    sistema.Inicializa(base.c_str());
    EXPECT_EQ(sistema.checksumPrimero, 0u);
    EXPECT_EQ(sistema.checksumSegundo, 0u);
}

TEST_F(SistemaFicherosPrueba, FullPathIsCutToTheBufferAndAlwaysTerminated)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    sistema.GetRutaCompleta("DATA\\X", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), (base + "DATA\\X").substr(0, 7));
    char grande[512];
    sistema.GetRutaCompleta("DATA\\X", grande, sizeof grande);
    EXPECT_EQ(std::string(grande), base + "DATA\\X");
}

TEST_F(SistemaFicherosPrueba, AttributesOfLooseFiles)
{
    EXPECT_EQ(sistema.GetAtributos("DATA\\NADA"), plataforma::ATR_NO_EXISTE);
    EscribeBytes(carpeta / "DATA" / "F.TXT", std::string("x"));
    std::filesystem::permissions(carpeta / "DATA" / "F.TXT", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(sistema.GetAtributos("data\\f.txt"), plataforma::ATR_SOLO_LECTURA);
    EXPECT_TRUE(sistema.QuitaSoloLectura("DATA\\F.TXT"));
    EXPECT_EQ(sistema.GetAtributos("DATA\\F.TXT"), plataforma::ATR_NORMAL);
}

TEST_F(SistemaFicherosPrueba, ExtractionWritesTheTreeAndSkipsUnsafeNames)
{
    const std::string fin = Registro("", 255, 0, 0);
    // DATA { OK.TXT, .. (file), SUB { IN.TXT } }, contents after the directory.
    std::string bytes = Registro("DATA", 1, 0, 48) + Registro("OK.TXT", 0, 2, 0) + Registro("..", 0, 2, 0) +
                        Registro("SUB", 1, 0, 192) + Registro("IN.TXT", 0, 2, 0) + fin + fin;
    const uint32_t datos = static_cast<uint32_t>(bytes.size());
    bytes.replace(48, 48, Registro("OK.TXT", 0, 2, datos));
    bytes.replace(96, 48, Registro("..", 0, 2, datos));
    bytes.replace(192, 48, Registro("IN.TXT", 0, 2, datos + 2));
    bytes += "okin";
    EscribeBytes(carpeta / "X.PCK", bytes);
    FicheroPCK pack(sistema);
    ASSERT_EQ(pack.Abre((base + "X.PCK").c_str(), false), 0);
    std::filesystem::create_directories(carpeta / "SALIDA");
    EXPECT_NE(pack.Extrae(base + "SALIDA"), 0) << "the unsafe entry is reported";
    std::ifstream ok(carpeta / "SALIDA" / "DATA" / "OK.TXT");
    std::string contenido;
    ok >> contenido;
    EXPECT_EQ(contenido, "ok");
    EXPECT_TRUE(std::filesystem::exists(carpeta / "SALIDA" / "DATA" / "SUB" / "IN.TXT"));
    EXPECT_FALSE(std::filesystem::exists(carpeta / "SALIDA" / ".." / "DATA"));
}

}  // namespace
