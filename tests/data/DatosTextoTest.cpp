#include "AyudaFicheros.h"

#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/LexicoDatos.h"
#include "data/NodosTexto.h"
#include "data/TablaMacros.h"

#include <memory>
#include <string>

namespace {

struct Lectura {
    std::unique_ptr<FicheroDatosTexto> fichero = std::make_unique<FicheroDatosTexto>();
    int32_t resultado = 1;
    const NodoDatos* Raiz() const { return fichero->GetRaiz(); }
    std::string Mensaje() const { return fichero->GetError().mensaje; }
};

Lectura Lee(const std::string& texto, TablaMacros* macros = nullptr)
{
    Lectura lectura;
    lectura.resultado = lectura.fichero->LeeTexto(texto.c_str(), macros);
    return lectura;
}

std::string Texto(const NodoDatos* nodo)
{
    return nodo != nullptr && nodo->ValorTexto() != nullptr ? nodo->ValorTexto() : "<none>";
}

TEST(FormatoTexto, ErrorsStopTheParseWithTheirMessages)
{
    const struct {
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {"[ .A 1 .A 2 ]", "Tag duplicado\n"},
        {"[ .A 1 .B ]", "Buscaba [ ,( o Valor y no lo encontre\n"},
        {"[ .A 1 ", "Esperaba un tag o ']' y no le he encontrado\n"},
        {"[ .A 1 x ]", "Esperaba un tag o ']' y no le he encontrado\n"},
        {"[ .A 1 \"abierta\n ]", "Esperaba un tag o ']' y no le he encontrado\n"},
        {"[ .A \"abierta\n ]", "Encontre \\n,\\r, o el final y no encontre las comillas finales\n"},
        {"( 1 2", "No he encontrado ')'\n"},
        {"( 1 ]", "Buscaba [ ,( o Valor y no lo encontre\n"},
        {"( 1 \"abierta", "No he encontrado ')'\n"},
        {"", "Buscaba [ ,( o Valor y no lo encontre\n"},
        {")", "Buscaba [ ,( o Valor y no lo encontre\n"},
        {".TAG", "Buscaba [ ,( o Valor y no lo encontre\n"},
        {"ENDMACRO", "Buscaba [ ,( o Valor y no lo encontre\n"},
        {"MACRO ( ENDMACRO", "No he encontrado el nombre de fichero del la macro\n"},
        {"MACRO M a 1", "No he encontrado 'ENDMACRO'\n"},
        {"MACRO M ( ENDMACRO", "Buscaba un nombre de parametro y no lo encontre\n"},
        {"MACRO M a (1 2 ENDMACRO", "El parametro de la macro no tiene valor o se produjo un error al leerlo\n"},
        {"MACRO NOEXISTE ENDMACRO", "Error al cargar macro\n"},
    };
    for (const auto& caso : casos) {
        const Lectura lectura = Lee(caso.texto);
        EXPECT_EQ(lectura.resultado, 1) << caso.texto;
        EXPECT_EQ(lectura.Raiz(), nullptr) << caso.texto;
        EXPECT_EQ(lectura.Mensaje(), caso.mensaje) << caso.texto;
    }
}

TEST(FormatoTexto, ErrorRecordsLineColumnAndLineText)
{
    const Lectura lectura = Lee("[\n  .A 1\n  .A 2\n]");
    ASSERT_EQ(lectura.resultado, 1);
    const ErrorDatos& error = lectura.fichero->GetError();
    EXPECT_EQ(error.linea, 3);
    EXPECT_EQ(error.columna, 6);
    EXPECT_EQ(std::string(error.textoLinea), "  .A 2\n]");
}

TEST(FormatoTexto, BlocksListsWordsAndStrings)
{
    const Lectura lectura = Lee("( palabra ( a b ) [ .M 1 ] \"con blanco\" ) palabras que no se leen");
    ASSERT_EQ(lectura.resultado, 0) << lectura.Mensaje();
    const NodoDatos* raiz = lectura.Raiz();
    ASSERT_EQ(raiz->GetNumHijos(), 4);
    EXPECT_EQ(Texto(raiz->GetHijoIndice(0)), "palabra");
    EXPECT_EQ(raiz->GetHijoIndice(1)->GetNumHijos(), 2);
    EXPECT_EQ(raiz->GetHijoIndice(2)->GetInt("M", 0), 1);
    EXPECT_EQ(Texto(raiz->GetHijoIndice(3)), "con blanco");
    EXPECT_EQ(raiz->GetHijoIndice(4), nullptr);
    EXPECT_EQ(raiz->GetHijoIndice(-1), nullptr);
}

TEST(FormatoTexto, TagsDifferingInCaseAreTwoMembersAndAnEmptyTagIsAllowed)
{
    const Lectura lectura = Lee("[ .A 1 .a 2 . 3 ]");
    ASSERT_EQ(lectura.resultado, 0) << lectura.Mensaje();
    EXPECT_EQ(lectura.Raiz()->GetInt("A", 0), 1);
    EXPECT_EQ(lectura.Raiz()->GetInt("a", 0), 2);
    EXPECT_EQ(lectura.Raiz()->GetInt("", 0), 3);
    EXPECT_EQ(lectura.Raiz()->GetHijo(nullptr), nullptr);
}

TEST(FormatoTexto, LongWordsKeepTheirFirst255Characters)
{
    const std::string larga(300, 'w');
    const Lectura lectura = Lee("( " + larga + " )");
    ASSERT_EQ(lectura.resultado, 0) << lectura.Mensaje();
    ASSERT_EQ(lectura.Raiz()->GetNumHijos(), 1);
    EXPECT_EQ(Texto(lectura.Raiz()->GetHijoIndice(0)), std::string(255, 'w'));
}

TEST(FormatoTexto, CommentsAreSkippedOnlyWhereATokenStarts)
{
    const Lectura lectura =
        Lee("# cabecera\n[ .A uno/*dos*/ /* fuera /* anidado */ sigue fuera */ .B tres#comentario\n .C x ]");
    ASSERT_EQ(lectura.resultado, 0) << lectura.Mensaje();
    EXPECT_EQ(Texto(lectura.Raiz()->GetHijo("A")), "uno/*dos*/");
    EXPECT_EQ(Texto(lectura.Raiz()->GetHijo("B")), "tres");
    EXPECT_EQ(Texto(lectura.Raiz()->GetHijo("C")), "x");
}

TEST(FormatoTexto, NulByteEndsTheText)
{
    const std::string texto = std::string("( a b ") + '\0' + " c )";
    GestorFicherosDatos gestor;
    gestor.Inicializa();
    EXPECT_EQ(gestor.CargaDeBytes(texto.data(), texto.size(), nullptr), nullptr);
}

TEST(FormatoTexto, HostileNestingIsRefusedNotRecursedForever)
{
    const std::string profundo = std::string(100000, '(') + std::string(100000, ')');
    const Lectura lectura = Lee(profundo);
    EXPECT_EQ(lectura.resultado, 1);
    EXPECT_EQ(lectura.Mensaje(), "Demasiados niveles de anidamiento\n");
    const std::string razonable = std::string(50, '(') + std::string(50, ')');
    EXPECT_EQ(Lee(razonable).resultado, 0);
}

// ---------------------------------------------------------------------------------------------
// Macros

class Macros : public ::testing::Test {
protected:
    void SetUp() override { tabla.Inicializa(); }
    void TearDown() override { PonFuncionDificultad(nullptr); }
    void Define(const char* nombre, const char* texto)
    {
        auto macro = std::make_unique<Macro>();
        ASSERT_EQ(macro->CargaDeTexto(nombre, texto), 0);
        tabla.Anade(std::move(macro));
    }
    std::string Expande(const char* texto)
    {
        Lectura lectura = Lee(texto, &tabla);
        if (lectura.resultado != 0) return "<error> " + lectura.Mensaje();
        BufferTexto compacto;
        lectura.Raiz()->Escribe(compacto);
        return compacto.GetTexto();
    }
    TablaMacros tabla;
};

TEST_F(Macros, ParametersDefaultsAndUndeclaredNames)
{
    Define("PUNTO", "PARAM X\nPARAM Y 0\n---[ .X $X .Y $Y ]");
    EXPECT_EQ(Expande("MACRO punto x 3 ENDMACRO"), "[ .X 3 .Y 0 ] ");
    EXPECT_EQ(Expande("MACRO PUNTO X 1 Y 2 Z 9 ENDMACRO"), "[ .X 1 .Y 2 ] ");
    EXPECT_EQ(Expande("MACRO PUNTO Y 2 ENDMACRO"), "<error> Error expansion macro\n");
    Define("MALA", "PARAM X\n---[ .X $X .W $W ]");
    EXPECT_EQ(Expande("MACRO MALA X 1 W 2 ENDMACRO"), "<error> Error expansion macro\n");
}

TEST_F(Macros, ConditionalSectionsStayOnlyWhenTheArgumentIsGiven)
{
    Define("SECC", "P A\nP B 0\n---[ $$A .A $A $$ .B $B $$!A .SINA 1 $$ ]");
    EXPECT_EQ(Expande("MACRO SECC A 5 ENDMACRO"), "[ .A 5 .B 0 ] ");
    EXPECT_EQ(Expande("MACRO SECC ENDMACRO"), "[ .B 0 .SINA 1 ] ");
    Define("SINDECLARAR", "P A\n---[ $$Q .A 1 $$ ]");
    EXPECT_EQ(Expande("MACRO SINDECLARAR Q 1 ENDMACRO"), "<error> Error expansion macro\n");
}

TEST_F(Macros, ArgumentTextsComeStraightFromTheCharacters)
{
    Define("ARG", "P V\n---[ .V $V ]");
    EXPECT_EQ(Expande("MACRO ARG V ( 1 ( 2 ) [ .Q \"a\" ] ) ENDMACRO"), "[ .V ( 1 ( 2 ) [ .Q a ] ) ] ");
    // A comment between the name and the text is not skipped.
    Define("CITA", "P V\n---( \" $V \" )");
    EXPECT_EQ(Expande("MACRO CITA V #nota\n ENDMACRO"), "(  #nota  ) ");
    EXPECT_EQ(Expande("MACRO ARG V\n\t  palabra ENDMACRO"), "[ .V palabra ] ");
}

TEST_F(Macros, DifficultyListsAreWrittenNormalEasyHard)
{
    Define("DIF", "P N\n---[ .N $N ]");
    const struct {
        int32_t dificultad;
        const char* esperado;
    } casos[] = {{1, "[ .N 5 ] "}, {0, "[ .N 10 ] "}, {2, "[ .N 20 ] "}};
    for (const auto& caso : casos) {
        static int32_t actual;
        actual = caso.dificultad;
        PonFuncionDificultad([] { return actual; });
        EXPECT_EQ(Expande("MACRO DIF N<L@> ( 5 10 20 ) ENDMACRO"), caso.esperado) << caso.dificultad;
    }
    EXPECT_EQ(Expande("MACRO DIF N<L@> ( 5 10 ) ENDMACRO"),
              "<error> El parametro de la macro no tiene valor o se produjo un error al leerlo\n");
    EXPECT_EQ(Expande("MACRO DIF N<L@> palabra ENDMACRO"),
              "<error> El parametro de la macro no tiene valor o se produjo un error al leerlo\n");
}

TEST_F(Macros, HeaderLinesDeclareParametersAndDefaults)
{
    Define("CAB", "# comentario\n\tNOCUENTA 1\nP A uno dos\r\nP *B def\n---cuerpo");
    const Macro* macro = tabla.Busca("cab");
    ASSERT_NE(macro, nullptr);
    ASSERT_EQ(macro->GetParametros().size(), 2u);
    EXPECT_EQ(macro->GetParametros()[0].nombre, "A");
    EXPECT_EQ(macro->GetParametros()[0].porDefecto.value_or("<none>"), "uno dos");
    EXPECT_EQ(macro->GetParametros()[1].nombre, "B");
    EXPECT_EQ(macro->GetParametros()[1].porDefecto.value_or("<none>"), "def ");
    // A TAB after the first word: the name is empty and the TAB starts the default.
    Define("TAB", "P\tX\n---");
    ASSERT_EQ(tabla.Busca("TAB")->GetParametros().size(), 1u);
    EXPECT_EQ(tabla.Busca("TAB")->GetParametros()[0].nombre, "");
    EXPECT_EQ(tabla.Busca("TAB")->GetParametros()[0].porDefecto.value_or("<none>"), "\tX");
    EXPECT_NE(Macro().CargaDeTexto("SIN", "sin separador"), 0);
}

TEST_F(Macros, ErrorsInsideAnExpansionAreReportedAtTheCall)
{
    Define("ROTA", "---[ .A ");
    const Lectura lectura = Lee("[\n .B MACRO ROTA ENDMACRO ]", &tabla);
    ASSERT_EQ(lectura.resultado, 1);
    EXPECT_EQ(lectura.Mensaje(), "Error al parsear la macro ya expandida\n");
    EXPECT_EQ(lectura.fichero->GetError().linea, 2);
    EXPECT_EQ(lectura.fichero->GetError().columna, 9);  // just after MACRO
}

TEST_F(Macros, SelfCallingMacrosStop)
{
    Define("YO", "---( MACRO YO ENDMACRO )");
    EXPECT_EQ(Expande("MACRO YO ENDMACRO"), "<error> Error al parsear la macro ya expandida\n");
    // Two calls a level would double the work at every level: the budget ends it too.
    Define("DOBLE", "---( MACRO DOBLE ENDMACRO MACRO DOBLE ENDMACRO )");
    EXPECT_EQ(Expande("MACRO DOBLE ENDMACRO"), "<error> Error al parsear la macro ya expandida\n");
    // A difficulty argument that calls the macro again is bounded the same way.
    Define("DIFYO", "P N\n---( $N )");
    EXPECT_NE(Expande("MACRO DIFYO N<L@> ( MACRO DIFYO N<L@> ( a b c ) ENDMACRO b c ) ENDMACRO").rfind("<error>", 0),
              0u);
}

TEST_F(Macros, ExpansionsThatGrowWithoutEndAreRefused)
{
    Define("ANCHA", "P A\n---( $A$A$A$A$A$A$A$A$A$A$A$A$A$A$A$A )");
    std::string texto = "x";
    for (int i = 0; i < 6; ++i) texto = "MACRO ANCHA A [" + texto + "] ENDMACRO";
    // Each level is sixteen times the one inside it; the total stays bounded.
    EXPECT_EQ(Expande(texto.c_str()).rfind("<error>", 0), 0u);
}

class MacrosEnFicheros : public prueba::ConSistemaFicheros {};

TEST_F(MacrosEnFicheros, MacroFilesAreReadOnceFromTheirFolder)
{
    prueba::EscribeBytes(carpeta / "DATA" / "MACROS" / "VEC.MAC", std::string("PARAM X 0\r\n---\r\n( $X $X )"));
    TablaMacros tabla;
    tabla.Inicializa();
    Lectura lectura = Lee("( MACRO vec X 7 ENDMACRO MACRO VEC ENDMACRO )", &tabla);
    ASSERT_EQ(lectura.resultado, 0) << lectura.Mensaje();
    EXPECT_EQ(lectura.Raiz()->GetHijoIndice(0)->GetHijoIndice(1)->ValorInt(), 7);
    EXPECT_EQ(lectura.Raiz()->GetHijoIndice(1)->GetHijoIndice(0)->ValorInt(), 0);
    // Loaded once: gone from disk, still served from the table.
    std::filesystem::remove(carpeta / "DATA" / "MACROS" / "VEC.MAC");
    EXPECT_EQ(Lee("MACRO VEC ENDMACRO", &tabla).resultado, 0);
    EXPECT_EQ(Lee("MACRO VEC ENDMACRO").resultado, 1);
    // A macro name cannot leave the macro folder.
    prueba::EscribeBytes(carpeta / "DATA" / "FUERA.MAC", std::string("---1"));
    std::filesystem::create_directories(carpeta / "DATA" / "MACROS" / "X");
    EXPECT_EQ(Lee("MACRO X\\..\\..\\FUERA ENDMACRO").Mensaje(), "Error al cargar macro\n");
}

}  // namespace

namespace {

// A file that exists but is refused tells why, to the caller and on the log; a missing one only
// to the caller.
class ErroresDeCarga : public prueba::ConSistemaFicheros {
protected:
    // Loads the file, and answers the error record and what reached the log.
    std::pair<ErrorCargaDatos, std::string> Carga(const char* nombre)
    {
        GestorFicherosDatos gestor;
        gestor.Inicializa();
        ::testing::internal::CaptureStderr();
        FicheroDatos* fichero = gestor.Carga(nombre, nullptr);
        const std::string log = ::testing::internal::GetCapturedStderr();
        if (fichero != nullptr) gestor.LiberaFichero(fichero);
        return {gestor.GetUltimoError(), log};
    }
};

TEST_F(ErroresDeCarga, TheReasonOfARefusedFileReachesTheCallerAndTheLog)
{
    prueba::EscribeBytes(carpeta / "DATA" / "BIEN.TXT", std::string("[ .A 1 ]"));
    prueba::EscribeBytes(carpeta / "DATA" / "MAL.TXT", std::string("[ .A 1\n  .B ( 2 ]\n"));
    prueba::EscribeBytes(carpeta / "DATA" / "MAL.BIN", std::string("BSMB\x05\0\0\0", 8));
    struct Caso {
        const char* nombre;
        ErrorCargaDatos::Motivo motivo;
        int32_t linea;
        const char* log;  // what the log line contains; empty for no log line
    } casos[] = {
        {"DATA\\BIEN.TXT", ErrorCargaDatos::NINGUNO, 0, ""},
        {"DATA\\MAL.TXT", ErrorCargaDatos::TEXTO, 2, "data: DATA\\MAL.TXT:2:"},
        {"DATA\\MAL.BIN", ErrorCargaDatos::BINARIO, 0, "data: DATA\\MAL.BIN: malformed binary data file"},
        {"DATA\\NO_ESTA.TXT", ErrorCargaDatos::FALTA, 0, ""},
    };
    for (const Caso& caso : casos) {
        const auto [error, log] = Carga(caso.nombre);
        EXPECT_EQ(error.motivo, caso.motivo) << caso.nombre;
        EXPECT_EQ(error.linea, caso.linea) << caso.nombre;
        if (caso.motivo != ErrorCargaDatos::NINGUNO) {
            EXPECT_EQ(error.fichero, caso.nombre);
        }
        if (caso.log[0] == '\0') {
            EXPECT_TRUE(log.empty()) << log;
        } else {
            EXPECT_NE(log.find(caso.log), std::string::npos) << log;
        }
    }
    // The parser's own message and the column where it stopped, counted from 1.
    const auto [error, log] = Carga("DATA\\MAL.TXT");
    EXPECT_FALSE(error.mensaje.empty());
    EXPECT_EQ(error.mensaje.find('\n'), std::string::npos);
    EXPECT_GT(error.columna, 0);
    EXPECT_EQ(log, "data: " + error.Describe() + "\n");
}

}  // namespace
