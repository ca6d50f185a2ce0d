// The query functions of the script language: their rows as scripts name them, the angle between
// two points, calls compiled and evaluated in operands (lists, strings, predefined positions, the
// answers without a world), and the questions about script groups through the mission's face.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "Juego/Script/ListaMiembros.h"
#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/OperandosScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/TablaFunciones.h"
#include "Juego/Script/ValoresScript.h"
#include "Juego/Script/VariablesScript.h"
#include "base/CompararTextos.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"

namespace {

// The table installed for the test, the previous face given back after it.
class ConTabla {
public:
    ConTabla() : anterior(GetFuncionesScript()) { PonFuncionesScript(&GetTablaFunciones()); }
    ~ConTabla() { PonFuncionesScript(anterior); }

private:
    FuncionesScript* anterior;
};

std::string Texto(const ValorScript* v)
{
    if (v == nullptr) return "(null)";
    char buffer[96];
    v->ATexto(buffer, sizeof buffer);
    return buffer;
}

// An expression read from text against a variable block, evaluated on demand.
struct Llamada {
    Llamada(const char* texto, int32_t tipo, VariablesScript* v) : variables(v)
    {
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto;
        lectura = expresion.Lee(fichero.GetRaiz(), tipo, variables, ContextoScript{"prueba", "grupo", 1}, {});
    }
    std::string Valor() { return Texto(expresion.Evalua(variables)); }
    FicheroDatosTexto fichero;
    ExpresionScript expresion;
    VariablesScript* variables;
    int32_t lectura = -1;
};

TEST(TablaFunciones, EveryRowAsScriptsNameIt)
{
    TablaFunciones tabla;
    const struct {
        const char* nombre;
        int32_t resultado, operandos, opcionales;
    } kFilas[NUM_FUNCIONES_SCRIPT] = {
        {"GetPosDisparo", TDS_POSXYZESC, 1, 0},
        {"GetNumPosPredefLibreUOcupada", TDS_NUMERO, 3, 2},
        {"GetOcupantePosPredef", TDS_MIEMBRO, 1, 0},
        {"GetNumGrupo", TDS_NUMERO, 1, 0},
        {"GetNumScript", TDS_NUMERO, 2, 0},
        {"GetGrupoDeMiembro", TDS_NUMERO, 1, 0},
        {"GetAnguloEntrePos", TDS_ANGULO, 2, 0},
        {"GetAnguloEntreMiembros", TDS_ANGULO, 2, 0},
        {"GetPosBicho", TDS_POSXYZESC, 1, 0},
        {"GetPosMiembro", TDS_POSXYZESC, 1, 0},
        {"GetMiembroMasCercanoAMiembro", TDS_MIEMBRO, 2, 0},
        {"GetNPosMasCercanaAMiembro", TDS_NUMERO, 2, 0},
        {"GetNumEscenario", TDS_NUMERO, 1, 0},
        {"GetNombreEscenario", TDS_CADENA, 1, 0},
        {"GetNumEscenarioPos", TDS_NUMERO, 1, 0},
        {"GetNumZona", TDS_NUMERO, 2, 0},
        {"IsMiembroEnZona", TDS_BOOL, 3, 0},
        {"IsBichoEnZona", TDS_BOOL, 3, 0},
        {"IsBichoEnZonaInt", TDS_BOOL, 2, 0},
        {"EstaDisponibleParaScript", TDS_BOOL, 2, 0},
        {"GetAngPosPredefMiembro", TDS_ANGULO, 1, 0},
        {"GetAngMiembro", TDS_ANGULO, 1, 0},
        {"GetCantElementosLista", TDS_NUMERO, 1, 0},  // a count, not the member angle's kinds
        {"GetIndiceCadena", TDS_NUMERO, 2, 0},
        {"EstaMiembroEnZonaIntSz", TDS_BOOL, 2, 0},
        {"GetLongLista", TDS_NUMERO, 1, 0},
        {"GetPosPredefMiembro", TDS_POSPREDEF, 1, 0},
        {"GetTokenNodoInvasionMasCercano", TDS_CADENA, 1, 0},
        {"GetDificultad", TDS_NUMERO, 1, 0},
    };
    for (int32_t id = 0; id < NUM_FUNCIONES_SCRIPT; ++id) {
        const auto& f = kFilas[id];
        std::string minusculas = f.nombre;
        for (char& c : minusculas) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        EXPECT_EQ(tabla.Busca(f.nombre), id) << f.nombre;
        EXPECT_EQ(tabla.Busca(minusculas.c_str()), id) << "case ignored: " << minusculas;
        EXPECT_STREQ(TablaFunciones::GetNombreFuncion(id), f.nombre);
        EXPECT_EQ(tabla.GetTipoResultado(id), f.resultado) << f.nombre;
        ASSERT_NE(tabla.GetAridad(id), nullptr);
        EXPECT_EQ(tabla.GetAridad(id)->numOperandos, f.operandos) << f.nombre;
        EXPECT_EQ(tabla.GetAridad(id)->numOpcionales, f.opcionales) << f.nombre;
    }
    EXPECT_EQ(tabla.Busca("GetNada"), -1);
    EXPECT_EQ(tabla.Busca(nullptr), -1);
    EXPECT_EQ(tabla.GetAridad(NUM_FUNCIONES_SCRIPT), nullptr);
    EXPECT_EQ(tabla.GetTipoResultado(NUM_FUNCIONES_SCRIPT), TDS_INDEFINIDO);
    EXPECT_EQ(tabla.GetTipoResultado(-1), TDS_INDEFINIDO);
    EXPECT_STREQ(TablaFunciones::GetNombreFuncion(-1), "INDEFINIDO");
    EXPECT_STREQ(TablaFunciones::GetNombreFuncion(NUM_FUNCIONES_SCRIPT), "DESCONOCIDO");
    EXPECT_STREQ(TablaFunciones::GetNombreFuncion(-7), "DESCONOCIDO");
}

TEST(TablaFunciones, AngleBetweenPointsIsABinaryAngleFromTheFirstToTheSecond)
{
    // A quarter turn is 2^30 and a half turn 2^31, short by the float pi's rounding (a few dozen
    // units); the third quadrant is negative, so it wraps to the upper half of the circle.
    const struct {
        float x0, y0, x1, y1;
        uint32_t esperado;
    } kCasos[] = {
        {0, 0, 1, 0, 0u},        {0, 0, 0, 1, 1u << 30}, {0, 0, -1, 0, 1u << 31},
        {0, 0, 0, -1, 3u << 30}, {5, 5, 6, 6, 1u << 29}, {10, 0, 0, 0, 1u << 31},
    };
    for (const auto& c : kCasos) {
        const uint32_t a = AnguloEntrePuntos(c.x0, c.y0, c.x1, c.y1);
        const int64_t diferencia = static_cast<int64_t>(static_cast<int32_t>(a - c.esperado));
        EXPECT_LE(std::abs(diferencia), 64) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1 << ": " << a;
    }
    // Truncation towards zero: the half turn stays below 2^31, never wraps to -2^31.
    EXPECT_LT(AnguloEntrePuntos(0, 0, -1, 0), 1u << 31);
}

// Variables of the calls: three numbers, an empty list, three names, five predefined positions
// (occupied, free, occupied, free, occupied), an empty position list, one position, a point.
class FuncionesSinMundo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(variables.AnadeDeclaracionesTexto("( TDS_NUMERO{} nums TDS_NUMERO{} vacia TDS_CADENA{} textos "
                                                    "TDS_POSPREDEF{} puestos TDS_POSPREDEF{} ninguno "
                                                    "TDS_POSPREDEF uno TDS_POSXYZESC punto TDS_NUMERO n )"),
                  0);
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto("( 10 20 30 )", nullptr), 0);
        ASSERT_EQ(variables.GetValor(0)->GetLista()->Lee(f.GetRaiz(), {}, {}), 0);
        FicheroDatosTexto g;
        ASSERT_EQ(g.LeeTexto("( alfa BETA gamma )", nullptr), 0);
        ASSERT_EQ(variables.GetValor(2)->GetLista()->Lee(g.GetRaiz(), {}, {}), 0);
        for (int32_t i = 0; i < 5; ++i) {
            std::snprintf(posiciones[i].nombre, sizeof posiciones[i].nombre, "P%d", i);
            if (i % 2 == 0) posiciones[i].ocupante = &ocupante;
            ValorScript v;
            v.SetTipo(TDS_POSPREDEF);
            static_cast<DatoPosPredef*>(v.GetEscalar())->posicion = &posiciones[i];
            variables.GetValor(3)->GetLista()->AsignaElemento(v, i);
        }
        posiciones[1].posicion = PosMundo{1.0f, 2.0f, 3.0f, nullptr};
        posiciones[1].angulo = 1u << 30;
        static_cast<DatoPosPredef*>(variables.GetValor(5)->GetEscalar())->posicion = &posiciones[1];
        static_cast<DatoPosicion*>(variables.GetValor(6)->GetEscalar())->posicion = PosMundo{5.0f, 6.0f, 0.0f, nullptr};
    }
    std::string Evalua(const char* texto, int32_t tipo)
    {
        Llamada l(texto, tipo, &variables);
        if (l.lectura != 0) return "(no compila)";
        return l.Valor();
    }
    ConTabla tabla;
    VariablesScript variables;
    PosicionNombrada posiciones[5];
    Bicho ocupante;
};

TEST_F(FuncionesSinMundo, CallsCompileAgainstTheRowAndGiveTheirValue)
{
    PonFuncionDificultad([] { return 2; });
    const struct {
        const char* texto;
        int32_t tipo;
        const char* valor;
    } kCasos[] = {
        // Lists: a single value counts 1; the element count whatever the element type.
        {"( %GetLongLista ( ( TDS_NUMERO 5 ) ) )", TDS_NUMERO, "1"},
        {"( %GetLongLista ( $nums ) )", TDS_NUMERO, "3"},
        {"( %GetLongLista ( $vacia ) )", TDS_NUMERO, "0"},
        {"( %GetCantElementosLista ( $textos ) )", TDS_NUMERO, "3"},
        {"( %GetCantElementosLista ( $puestos ) )", TDS_NUMERO, "5"},
        {"( %GetIndiceCadena ( beta $textos ) )", TDS_NUMERO, "1"},
        {"( %GetIndiceCadena ( delta $textos ) )", TDS_NUMERO, "-1"},
        // Predefined positions: the firing point, the occupant, the angle of the row.
        {"( %GetPosDisparo ( $uno ) )", TDS_POSXYZESC, "(  1.0   2.0   3.0 -1<SECTOR NULL>)"},
        {"( %GetOcupantePosPredef ( $uno ) )", TDS_MIEMBRO, ""},
        {"( %GetNumPosPredefLibreUOcupada ( $puestos ) )", TDS_NUMERO, "1"},
        {"( %GetNumPosPredefLibreUOcupada ( $ninguno ) )", TDS_NUMERO, "-1"},
        {"( %GetNumPosPredefLibreUOcupada ( $ninguno OCUPADA 3 ) )", TDS_NUMERO, "-1"},
        // Without a world or script groups: the values for "none".
        {"( %GetNumGrupo ( GUARDIAS ) )", TDS_NUMERO, "-1"},
        {"( %GetNumScript ( 0 Ronda ) )", TDS_NUMERO, "-1"},
        {"( %GetNumEscenario ( EXTERIOR ) )", TDS_NUMERO, "-1"},
        {"( %GetNombreEscenario ( 0 ) )", TDS_CADENA, ""},
        {"( %GetNumZona ( VADO 0 ) )", TDS_NUMERO, "-1"},
        {"( %GetNumEscenarioPos ( $punto ) )", TDS_NUMERO, "-1"},
        {"( %GetTokenNodoInvasionMasCercano ( $punto ) )", TDS_CADENA, "NULL"},
        {"( %GetPosBicho ( - ) )", TDS_POSXYZESC, "(  0.0   0.0   0.0 -1<SECTOR NULL>)"},
        {"( %GetDificultad ( 0 ) )", TDS_NUMERO, "2"},
        {"( %getdificultad ( 7 ) )", TDS_NUMERO, "2"},
        // The arguments and the result must match the row.
        {"( %GetLongLista ( ) )", TDS_NUMERO, "(no compila)"},
        {"( %GetNumGrupo ( A B ) )", TDS_NUMERO, "(no compila)"},
        {"( %GetNumGrupo ( A ) )", TDS_BOOL, "(no compila)"},
        {"( %GetCantElementosLista ( $nums ) )", TDS_ANGULO, "(no compila)"},
        {"( %GetIndiceCadena ( beta $nums ) )", TDS_NUMERO, "(no compila)"},
        {"( %GetNada ( 1 ) )", TDS_NUMERO, "(no compila)"},
        // Two calls in one expression keep their own results.
        {"( ( %GetLongLista ( $nums ) ) == ( %GetLongLista ( ( TDS_NUMERO 5 ) ) ) )", TDS_BOOL, "FALSE"},
        {"( ( %GetLongLista ( $nums ) ) == ( %GetCantElementosLista ( $textos ) ) )", TDS_BOOL, "TRUE"},
    };
    for (const auto& c : kCasos) EXPECT_EQ(Evalua(c.texto, c.tipo), c.valor) << c.texto;
    PonFuncionDificultad(nullptr);
}

TEST_F(FuncionesSinMundo, FreeOrOccupiedPositionSearchStartsAtTheStartModuloTheCountAndWraps)
{
    // P0, P2 and P4 are occupied, P1 and P3 free.
    const struct {
        const char* argumentos;
        int32_t indice;
    } kCasos[] = {
        {"$puestos LIBRE 7", 3},  // starts at 7 mod 5 = 2: P3 is the first free one
        {"$puestos OCUPADA 7", 2}, {"$puestos LIBRE 4", 1},  // from P4 to the end, then from P0: P1
        {"$puestos OCUPADA 1", 2}, {"$puestos libre 0", 1},
        {"$puestos OCUPADA 5", 0}, {"$puestos LIBRE -1", 1},  // the start taken as unsigned: 2^32 - 1 mod 5 = 0
    };
    for (const auto& c : kCasos) {
        const std::string texto = std::string("( %GetNumPosPredefLibreUOcupada ( ") + c.argumentos + " ) )";
        EXPECT_EQ(Evalua(texto.c_str(), TDS_NUMERO), std::to_string(c.indice)) << texto;
    }
    // None matches: the start itself.
    for (PosicionNombrada& p : posiciones) p.ocupante = &ocupante;
    EXPECT_EQ(Evalua("( %GetNumPosPredefLibreUOcupada ( $puestos LIBRE 8 ) )", TDS_NUMERO), "3");
}

// ---- Script groups and members ----

// A bicho that hands its script state out with event 93.
class BichoScript : public Bicho {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_ESTADO_MIEMBRO) {
            *static_cast<EstadoMiembroScript**>(parametro) = &estado;
            return;
        }
        Bicho::RecibeEvento(codigo, parametro);
    }
    EstadoMiembroScript estado;
};

// Two groups: "GUARDIAS" (A, B, C) with the scripts "Ronda" and "Quieto", and "VIGIAS" (D).
class GruposPrueba : public ServiciosScript {
public:
    int32_t BuscaGrupoScript(const char* nombre) override
    {
        for (int32_t i = 0; i < 2; ++i)
            if (IgualesSinMayusculas(nombres[i], nombre)) return i;
        return -1;
    }
    int32_t GetNumGruposScript() override { return 2; }
    ListaMiembros* GetMiembrosGrupoScript(int32_t g) override { return g >= 0 && g < 2 ? &listas[g] : nullptr; }
    int32_t BuscaScriptGrupo(int32_t g, const char* nombre) override
    {
        if (g != 0) return -1;
        if (IgualesSinMayusculas(nombre, "Ronda")) return 0;
        return IgualesSinMayusculas(nombre, "Quieto") ? 1 : -1;
    }
    const char* nombres[2] = {"GUARDIAS", "VIGIAS"};
    ListaMiembros listas[2];
};

class FuncionesDeGrupos : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        PonServiciosScript(&grupos);
        a = Nuevo("A", {10, 0, 0});
        b = Nuevo("B", {0, 10, 0});
        c = Nuevo("C", {-30, 0, 0});
        d = Nuevo("D", {100, 100, 0});
        Nuevo("Fuera", {1, 1, 0});
        for (int32_t g = 0; g < 2; ++g) grupos.listas[g].Vacia();
        for (BichoScript* x : {a, b, c}) grupos.listas[0].AnadeBicho(x);
        grupos.listas[1].AnadeBicho(d);
        ASSERT_EQ(variables.AnadeDeclaracionesTexto("( TDS_MIEMBRO a TDS_MIEMBRO b TDS_MIEMBRO d TDS_MIEMBRO fuera )"),
                  0);
        const char* nombres[] = {"A", "B", "D", "Fuera"};
        for (int32_t i = 0; i < 4; ++i) {
            auto* m = static_cast<DatoMiembro*>(variables.GetValor(i)->GetEscalar());
            m->miembro.SetNombre(nombres[i]);
            ASSERT_EQ(m->miembro.Resuelve(), 0) << nombres[i];
        }
    }
    void TearDown() override
    {
        PonServiciosScript(nullptr);
        for (auto& l : grupos.listas) l.Libera();
        mundo.Libera();
        InstalacionJuego::PublicaMundo(anterior);
    }
    BichoScript* Nuevo(const char* nombre, Vector3D p)
    {
        auto* x = new BichoScript;
        EXPECT_EQ(x->Crea(nombre, "ALEMAN", "", nullptr), 0);
        x->PonPosicion(p);
        EXPECT_TRUE(mundo.AnadeBicho(x));
        mundo.AplicaOperacionesListas();
        x->estado.disponible = true;
        return x;
    }
    std::string Evalua(const char* texto, int32_t tipo)
    {
        Llamada l(texto, tipo, &variables);
        if (l.lectura != 0) return "(no compila)";
        return l.Valor();
    }
    ConTabla tabla;
    GruposPrueba grupos;
    Mundo mundo;
    Mundo* anterior = nullptr;
    VariablesScript variables;
    BichoScript *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(FuncionesDeGrupos, GroupsScriptsAndMembersAsTheMissionsGroupsAnswer)
{
    a->PonEstado(PALABRA_ENTIDAD, MiembroScript::MUERTO_O_ABATIDO);  // the dead are nobody's nearest
    const struct {
        const char* texto;
        int32_t tipo;
        const char* valor;
    } kCasos[] = {
        {"( %GetNumGrupo ( vigias ) )", TDS_NUMERO, "1"},
        {"( %GetNumGrupo ( NADIE ) )", TDS_NUMERO, "-1"},
        {"( %GetNumScript ( 0 QUIETO ) )", TDS_NUMERO, "1"},
        {"( %GetNumScript ( 0 Otro ) )", TDS_NUMERO, "-1"},
        {"( %GetNumScript ( 5 Ronda ) )", TDS_NUMERO, "-1"},
        {"( %GetGrupoDeMiembro ( $b ) )", TDS_NUMERO, "0"},
        {"( %GetGrupoDeMiembro ( $d ) )", TDS_NUMERO, "1"},
        {"( %GetGrupoDeMiembro ( $fuera ) )", TDS_NUMERO, "-1"},
        {"( %GetMiembroMasCercanoAMiembro ( 0 $fuera ) )", TDS_MIEMBRO, "B"},
        {"( %GetMiembroMasCercanoAMiembro ( 1 $fuera ) )", TDS_MIEMBRO, "D"},
        {"( %GetMiembroMasCercanoAMiembro ( 7 $fuera ) )", TDS_MIEMBRO, ""},
        {"( %EstaDisponibleParaScript ( $b 0 ) )", TDS_BOOL, "TRUE"},
        {"( %EstaDisponibleParaScript ( $b 1 ) )", TDS_BOOL, "FALSE"},
        {"( %EstaDisponibleParaScript ( $a 0 ) )", TDS_BOOL, "FALSE"},  // dead: not operative
        {"( %EstaDisponibleParaScript ( $d 9 ) )", TDS_BOOL, "FALSE"},
        {"( %GetPosMiembro ( $d ) )", TDS_POSXYZESC, "(100.0 100.0   0.0 -1<SECTOR NULL>)"},
        {"( %GetAnguloEntreMiembros ( $d $b ) )", TDS_ANGULO, "-138"},
        {"( %GetAngPosPredefMiembro ( $b ) )", TDS_ANGULO, "0"},
        {"( %GetPosPredefMiembro ( $b ) )", TDS_POSPREDEF, "NULL"},
    };
    for (const auto& caso : kCasos) EXPECT_EQ(Evalua(caso.texto, caso.tipo), caso.valor) << caso.texto;

    // A member that holds a reserved position: its angle and the position itself.
    PosicionNombrada puesto;
    std::strcpy(puesto.nombre, "GARITA");
    puesto.angulo = 1u << 30;
    b->FuerzaReservaPaso(&puesto);
    EXPECT_EQ(Evalua("( %GetAngPosPredefMiembro ( $b ) )", TDS_ANGULO), "90");
    EXPECT_EQ(Evalua("( %GetPosPredefMiembro ( $b ) )", TDS_POSPREDEF), "GARITA");
    EXPECT_EQ(Evalua("( %GetOcupantePosPredef ( ( %GetPosPredefMiembro ( $b ) ) ) )", TDS_MIEMBRO), "B");
    b->FuerzaReservaPaso(nullptr);

    // A member whose behaviour stopped taking scripts is not available to them.
    b->estado.disponible = false;
    EXPECT_EQ(Evalua("( %EstaDisponibleParaScript ( $b 0 ) )", TDS_BOOL), "FALSE");
}

}  // namespace
