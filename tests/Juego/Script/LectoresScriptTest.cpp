// The script language's shared readers: group conditions and flags, reactivity flags, positions
// in the demo world's scenarios, named positions of its bank, logical states and names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mapa/LectoresPosicionMundo.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Script/LectoresScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "base/CompararTextos.h"
#include "data/FicheroDatos.h"

namespace {

using namespace prueba_mision;

// The groups of a mission as the conditions see them: "RONDA" (index 2) with two configurable
// flags, "ALERTA" bit 12 and "HUIDA" bit 13, and a public state word a test sets.
class GruposPrueba : public ServiciosScript {
public:
    GruposPrueba() { PonServiciosScript(this); }
    ~GruposPrueba() override { PonServiciosScript(nullptr); }
    int32_t BuscaGrupoScript(const char* nombre) override { return std::string(nombre) == "RONDA" ? 2 : -1; }
    uint32_t GetEstadoPublicoGrupo(int32_t grupo) override { return grupo == 2 ? estado : 0; }
    uint32_t GetFlagConfigurableGrupo(int32_t grupo, const char* nombre) override
    {
        if (grupo != 2) return 0;
        if (IgualesSinMayusculas(nombre, "ALERTA")) return 1u << 12;
        if (IgualesSinMayusculas(nombre, "HUIDA")) return 1u << 13;
        return 0;
    }
    uint32_t estado = 0;
};

class Texto {
public:
    explicit Texto(const char* texto) { EXPECT_EQ(f.LeeTexto(texto, nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return f.GetRaiz(); }
    const NodoDatos* Hijo(const char* tag) const { return f.GetRaiz()->GetHijo(tag); }

private:
    FicheroDatosTexto f;
};

TEST(CondicionGrupo, EventsAndGroupFlagsAreReadOrRefused)
{
    GruposPrueba grupos;
    struct Caso {
        const char* texto;
        int32_t resultado;
        int32_t tipo;  // -1: no condition
        uint32_t valor;  // the event code or the flag mask
    } casos[] = {
        {"[ .CONDICION ( EVENTO ABCD ) ]", 0, CondicionGrupo::EVENTO, 0x41424344},
        {"[ .CONDICION ( evento AB ) ]", 0, CondicionGrupo::EVENTO, 0x41420000},
        {"[ .CONDICION ( EVENTO ) ]", 1, -1, 0},
        {"[ .CONDICION ( FLAGS_GRUPO RONDA ( ALERTA TODOS_MIEMBROS_MUERTOS ) ) ]", 0, CondicionGrupo::FLAGS_GRUPO,
         (1u << 12) | 1u},
        {"[ .CONDICION ( FLAGS_GRUPO RONDA ( ALERTA NADA HUIDA ) ) ]", 1, CondicionGrupo::FLAGS_GRUPO,
         (1u << 12) | (1u << 13)},  // the unknown name fails, the others still count
        {"[ .CONDICION ( FLAGS_GRUPO OTRO ( ALERTA ) ) ]", 1, -1, 0},
        {"[ .CONDICION ( FLAGS_GRUPO RONDA ) ]", 1, -1, 0},
        {"[ .CONDICION ( ESPERA 3 ) ]", 0, -1, 0},
        {"[ .CONDICION ( ) ]", 0, -1, 0},
        {"[ .OTRA 1 ]", 0, -1, 0},
    };
    for (const Caso& c : casos) {
        Texto t(c.texto);
        std::unique_ptr<CondicionGrupo> cond;
        EXPECT_EQ(LeeCondicionGrupo(t.Raiz(), false, cond, "prueba"), c.resultado) << c.texto;
        if (c.tipo < 0) {
            EXPECT_EQ(cond, nullptr) << c.texto;
            continue;
        }
        ASSERT_NE(cond, nullptr) << c.texto;
        ASSERT_EQ(cond->GetTipo(), c.tipo) << c.texto;
        if (c.tipo == CondicionGrupo::EVENTO)
            EXPECT_EQ(static_cast<CondicionEvento&>(*cond).evento, c.valor) << c.texto;
        else
            EXPECT_EQ(static_cast<CondicionFlagsGrupo&>(*cond).mascara, c.valor) << c.texto;
    }
}

TEST(CondicionGrupo, FlagsOfTheGroupHoldOnlyWhenEveryBitIsUp)
{
    GruposPrueba grupos;
    Texto t("( FLAGS_GRUPO RONDA ( ALERTA TODOS_MIEMBROS_MUERTOS ) )");
    std::unique_ptr<CondicionGrupo> cond;
    ASSERT_EQ(LeeCondicionGrupo(t.Raiz(), true, cond, "prueba"), 0);
    for (uint32_t estado : {0u, 1u, 1u << 12}) {
        grupos.estado = estado;
        EXPECT_FALSE(cond->IsCumplida()) << estado;
    }
    grupos.estado = (1u << 12) | 1u | (1u << 20);
    EXPECT_TRUE(cond->IsCumplida());

    Texto e("( EVENTO ABCD )");
    ASSERT_EQ(LeeCondicionGrupo(e.Raiz(), true, cond, "prueba"), 0);
    EXPECT_FALSE(cond->IsCumplida()) << "an event waits until the group marks it";
    static_cast<CondicionEvento&>(*cond).disparado = true;
    EXPECT_TRUE(cond->IsCumplida());
    EXPECT_STREQ(GetNombreFlagGrupo(1), "TODOS_MIEMBROS_MUERTOS");
    EXPECT_STREQ(GetNombreFlagGrupo(4096), "DESCONOCIDO");
}

TEST(NombresScript, NamesAreCutAndChildrenCompared)
{
    Texto t("[ .L ( uno DOS ) .N ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ]");
    char nombre[32];
    LeeNombre32(t.Hijo("N"), nombre);
    EXPECT_STREQ(nombre, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
    LeeNombre32(nullptr, nombre);
    EXPECT_STREQ(nombre, "");
    EXPECT_TRUE(TieneHijoTexto(t.Hijo("L"), 0, "UNO"));
    EXPECT_TRUE(TieneHijoTexto(t.Hijo("L"), 1, "dos"));
    EXPECT_FALSE(TieneHijoTexto(t.Hijo("L"), 2, "dos"));
    EXPECT_FALSE(TieneHijoTexto(nullptr, 0, "dos"));
}

// ---- Against the demo world: its scenarios EXTERIOR and INTERIOR and its bank of positions ----

class LectoresDemo : public EntornoMision {
protected:
    void SetUp() override
    {
        EntornoMision::SetUp();
        ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    }
};

TEST_F(LectoresDemo, ScriptPositionsNeedAScenarioAndAFloor)
{
    struct Caso {
        const char* texto;
        bool obligatoria;
        int32_t resultado;
        bool conSuelo;
    } casos[] = {
        {"( 1000 430 0 EXTERIOR )", true, 0, true},
        {"( 1000 430 0 exterior )", true, 0, true},  // scenario names ignore case
        {"( 1000 430 0 NINGUNO )", false, 1, false},
        {"( -5000 -5000 0 EXTERIOR )", false, 1, false},  // no floor there
        {"( 1000 430 0 )", false, 0, false},
        {"( 1000 430 0 )", true, 1, false},
    };
    for (const Caso& c : casos) {
        Texto t((std::string("[ .POS ") + c.texto + " ]").c_str());
        PosMundo p;
        EXPECT_EQ(LeePosicionEscenario(t.Raiz(), false, p, c.obligatoria), c.resultado) << c.texto;
        EXPECT_EQ(p.poligono != nullptr, c.conSuelo) << c.texto;
    }
    PosMundo p{1, 2, 3, nullptr};
    EXPECT_EQ(LeePosicionEscenario(nullptr, true, p, false), 0);
    EXPECT_EQ(p, PosMundo{});
    EXPECT_EQ(LeePosicionEscenario(nullptr, true, p, true), 1);
}

TEST_F(LectoresDemo, WorldPositionsReadTheirScenarioAndThreeNumbers)
{
    struct Caso {
        const char* texto;
        int32_t resultado;
        bool cambia, conSuelo;
    } casos[] = {
        {"[ .POS [ .ESC EXTERIOR .XYZ ( 1000 430 0 ) ] ]", 0, true, true},
        {"[ .POS [ .ESC EXTERIOR .XYZ ( 1000 430 ) ] ]", 1, false, false},  // two numbers: unchanged
        {"[ .POS [ .XYZ ( 1000 430 0 ) ] ]", 1, false, false},
        {"[ .POS [ .ESC NINGUNO .XYZ ( 1000 430 0 ) ] ]", 1, false, false},
        {"[ .POS [ .ESC EXTERIOR .XYZ ( -5000 -5000 0 ) ] ]", 1, true, false},  // over a hole: filled
    };
    for (const Caso& c : casos) {
        Texto t(c.texto);
        PosMundo p{7, 7, 7, nullptr};
        EXPECT_EQ(LeePosicionMundo(t.Raiz(), p, false, true), c.resultado) << c.texto;
        EXPECT_EQ(p.x != 7.0f, c.cambia) << c.texto;
        EXPECT_EQ(p.poligono != nullptr, c.conSuelo) << c.texto;
    }
    PosMundo p{7, 7, 7, nullptr};
    EXPECT_EQ(LeePosicionMundo(nullptr, p, false, false), 0);
    EXPECT_EQ(p, PosMundo{});
    Texto lista("[ .XYZ ( 1000 430 0 ) .DOS ( 1 2 ) ]");
    EXPECT_EQ(LeePosicionEnEscenario(lista.Hijo("XYZ"), p, 0, true), 0);
    EXPECT_NE(p.poligono, nullptr);
    EXPECT_EQ(LeePosicionEnEscenario(lista.Hijo("DOS"), p, 0, false), 1);
    EXPECT_EQ(LeePosicionEnEscenario(nullptr, p, 0, true), 1);
}

TEST_F(LectoresDemo, PredefinedPositionsComeFromTheBank)
{
    struct Caso {
        const char* texto;
        int32_t resultado;
        size_t cuenta;
    } casos[] = {
        {"[ .POSICIONES PUENTE_NORTE ]", 0, 1},
        {"[ .POSICIONES ( PUENTE_NORTE vado_sur ) ]", 0, 2},
        {"[ .POSICIONES ( PUENTE_NORTE NINGUNA ) ]", 1, 0},
        {"[ .OTRA 1 ]", 1, 0},
    };
    for (const Caso& c : casos) {
        Texto t(c.texto);
        std::vector<Posicion*> v;
        EXPECT_EQ(LeePosicionesPredef(t.Raiz(), false, v), c.resultado) << c.texto;
        EXPECT_EQ(v.size(), c.cuenta) << c.texto;
    }
}

TEST(EstadoLogicoScript, NamesGiveTheirIndexAndUnknownOnesNameTheScriptAndLine)
{
    Texto t("[ .A NORMAL .B TUMBADO .C SENTADO ]");
    int32_t e = 99;
    EXPECT_EQ(LeeEstadoLogicoScript(t.Hijo("A"), e, "Ronda", "Guardias", 3), 0);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(LeeEstadoLogicoScript(t.Hijo("B"), e, "Ronda", "Guardias", 3), 0);
    EXPECT_EQ(e, 2);
    EXPECT_EQ(LeeEstadoLogicoScript(t.Hijo("C"), e, "Ronda", "Guardias", 3), 1);
    EXPECT_EQ(e, -1);
    EXPECT_NE(std::string(GetUltimoDiagnosticoScript()).find("Script: Ronda, GrupoScript: Guardias, Linea: 3"),
              std::string::npos);
}

}  // namespace
