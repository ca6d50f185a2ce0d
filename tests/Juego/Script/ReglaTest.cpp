// Rules: reading, the AND/OR decision, once-only and every-time modes, else-operations, the
// checking schedule of the conditions, events, notifications and the saved form.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Script/ElementosPrueba.h"
#include "Juego/Script/Regla.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/NodoDatos.h"

namespace {

using namespace prueba_regla;

// A rule read from its text.
struct ReglaLeida {
    explicit ReglaLeida(const std::string& texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        resultado = regla.Lee(fichero.GetRaiz());
    }
    FicheroDatosTexto fichero;
    Regla regla;
    int32_t resultado = -1;
};

const char* const OPS = ".OPERACIONES ( ( OperPrueba [ .ID 1 ] ) ) "
                        ".OPERACIONES_CUANDO_NO_SE_CUMPLE ( ( OperPrueba [ .ID 2 ] ) )";

TEST(Regla, TheDecisionScheduleAndModesAsATable)
{
    const struct {
        const char* caso;
        std::string regla;
        bool eventoCadaTick;
        // Runs of the operations (id 1) and of the else-operations (id 2) after each tick.
        std::vector<int32_t> operaciones, operacionesNo;
        bool activaAlFinal;
        int32_t eventosRecibidos;
    } kCasos[] = {
        {"AND with one of two met runs its else-operations until both are met",
         "[ .CONDICIONES ( ( CondPrueba [ .RESULTADOS ( 1 ) ] ) ( CondPrueba [ .RESULTADOS ( 0 0 1 ) ] ) ) " +
             std::string(OPS) + " ]",
         false,
         {0, 0, 1},
         {1, 2, 2},
         true,
         0},
        {"OR every time runs on every tick its condition holds",
         "[ .TIPOANDOR OR .CONDICIONES ( ( CondPrueba [ .RESULTADOS ( 1 ) ] ) ) " + std::string(OPS) + " ]",
         false,
         {1, 2, 3},
         {0, 0, 0},
         true,
         0},
        {"OR once only runs once, then neither list runs",
         "[ .TIPOANDOR OR .CUANDOEJECUTAR SOLOLAPRIMERAVEZ .CONDICIONES ( ( CondPrueba [ .RESULTADOS ( 0 1 1 0 ) ] ) "
         ") " +
             std::string(OPS) + " ]",
         false,
         {0, 1, 1, 1},
         {1, 1, 1, 1},
         false,
         0},
        {"a second condition that fails to read leaves the rule inactive",
         "[ .CONDICIONES ( ( CondPrueba [ .RESULTADOS ( 1 ) ] ) ( CondFalla [ ] ) ) " + std::string(OPS) + " ]",
         false,
         {0, 0},
         {0, 0},
         false,
         0},
        {"\"or\" in lower case leaves the rule AND",
         "[ .TIPOANDOR or .CONDICIONES ( ( CondPrueba [ .RESULTADOS ( 1 ) ] ) ( CondPrueba [ .RESULTADOS ( 0 ) ] ) ) " +
             std::string(OPS) + " ]",
         false,
         {0, 0},
         {1, 2},
         true,
         0},
        {"\"solohastaprimertrue\" in lower case checks on every tick",
         "[ .CONDICIONES ( ( CondPrueba [ .CUANDOCOMPROBAR solohastaprimertrue .RESULTADOS ( 1 0 ) ] ) ) " +
             std::string(OPS) + " ]",
         false,
         {1, 1},
         {0, 1},
         true,
         0},
        {"TICKSPARATRUE 3: true, false, true, true is met at the fourth check",
         "[ .CONDICIONES ( ( CondPrueba [ .TICKSPARATRUE 3 .RESULTADOS ( 1 0 1 1 ) ] ) ) " + std::string(OPS) + " ]",
         false,
         {0, 0, 0, 1},
         {1, 2, 3, 3},
         true,
         0},
        {"NEGADA with TICKSPARATRUE 2 is met at the second false test",
         "[ .CONDICIONES ( ( CondPrueba [ .NEGADA 1 .TICKSPARATRUE 2 .RESULTADOS ( 1 0 1 0 ) ] ) ) " +
             std::string(OPS) + " ]",
         false,
         {0, 0, 0, 1},
         {1, 2, 3, 3},
         true,
         0},
        {"SOLOHASTAPRIMERTRUE latches and hears no more events",
         "[ .CONDICIONES ( ( CondPrueba [ .CUANDOCOMPROBAR SOLOHASTAPRIMERTRUE .EVENTOS 1 .RESULTADOS ( 0 1 0 0 ) ] ) "
         ") " +
             std::string(OPS) + " ]",
         true,
         {0, 1, 2, 3},
         {1, 1, 1, 1},
         true,
         2},
        {"once-only AND met on the first tick runs on that tick",
         "[ .CUANDOEJECUTAR SOLOLAPRIMERAVEZ .CONDICIONES ( ( CondPrueba [ .RESULTADOS ( 1 ) ] ) ( CondPrueba [ "
         ".RESULTADOS ( 1 ) ] ) ) " +
             std::string(OPS) + " ]",
         false,
         {1, 1},
         {0, 0},
         false,
         0},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        RegistrosPrueba registros;
        ReglaLeida r(c.regla);
        r.regla.Inicia();
        for (size_t t = 0; t < c.operaciones.size(); ++t) {
            if (c.eventoCadaTick) r.regla.RecibeEvento(0x41424344, 0);
            r.regla.Actualiza();
            EXPECT_EQ(g_ejecuciones[1], c.operaciones[t]) << "tick " << t + 1;
            EXPECT_EQ(g_ejecuciones[2], c.operacionesNo[t]) << "tick " << t + 1;
        }
        EXPECT_EQ(r.regla.IsActiva(), c.activaAlFinal);
        EXPECT_EQ(r.regla.GetVecesEjecutada(), uint32_t(c.operaciones.back()));
        ASSERT_FALSE(g_condiciones.empty());
        if (c.eventoCadaTick) {
            EXPECT_EQ(g_condiciones[0]->recibidos.size(), size_t(c.eventosRecibidos));
        }
    }
}

TEST(Regla, AFailedReadingStopsAtTheFailingConditionAndReadsNoOperation)
{
    RegistrosPrueba registros;
    ReglaLeida r("[ .NOMBRE MALA .CONDICIONES ( ( CondPrueba [ ] ) ( CondFalla [ ] ) ( CondPrueba [ ] ) ) " +
                 std::string(OPS) + " ]");
    EXPECT_EQ(r.resultado, 1);
    EXPECT_TRUE(r.regla.cargada);
    EXPECT_FALSE(r.regla.IsActiva());
    EXPECT_STREQ(r.regla.GetNombre(), "MALA");
    // The first condition was read; none after the failure was made.
    ASSERT_EQ(g_condiciones.size(), 1u);
    EXPECT_TRUE(g_condiciones[0]->leida);
    EXPECT_EQ(r.regla.GetCondiciones().size(), 2u);
    // The operations are made but not read; the else-operations are not made at all.
    ASSERT_EQ(g_operaciones.size(), 1u);
    EXPECT_FALSE(g_operaciones[0]->leida);
    EXPECT_TRUE(r.regla.GetOperacionesNo().empty());
    // An inactive rule is neither started nor told anything.
    r.regla.Inicia();
    r.regla.NotificaMuerte(nullptr);
    r.regla.Termina();
    EXPECT_TRUE(g_avisos.empty());
}

TEST(Regla, RulesThatCannotBeWholeAreInactive)
{
    const struct {
        const char* caso;
        std::string regla;
    } kCasos[] = {
        {"no conditions", "[ " + std::string(OPS) + " ]"},
        {"empty conditions", "[ .CONDICIONES ( ) " + std::string(OPS) + " ]"},
        {"no operations", "[ .CONDICIONES ( ( CondPrueba [ ] ) ) ]"},
        {"an unknown condition class", "[ .CONDICIONES ( ( CondQueNoExiste [ ] ) ) " + std::string(OPS) + " ]"},
        {"an unknown operation class", "[ .CONDICIONES ( ( CondPrueba [ ] ) ) .OPERACIONES ( ( OperNada [ ] ) ) ]"},
        {"an operation that fails to read",
         "[ .CONDICIONES ( ( CondPrueba [ ] ) ) .OPERACIONES ( ( OperPrueba [ .FALLA 1 ] ) ) ]"},
        {"an else-operation that fails to read",
         "[ .CONDICIONES ( ( CondPrueba [ ] ) ) .OPERACIONES ( ( OperPrueba [ ] ) ) "
         ".OPERACIONES_CUANDO_NO_SE_CUMPLE ( ( OperPrueba [ .FALLA 1 ] ) ) ]"},
    };
    for (const auto& c : kCasos) {
        RegistrosPrueba registros;
        ReglaLeida r(c.regla);
        EXPECT_EQ(r.resultado, 1) << c.caso;
        EXPECT_TRUE(r.regla.cargada) << c.caso;
        EXPECT_FALSE(r.regla.IsActiva()) << c.caso;
        EXPECT_STREQ(r.regla.GetNombre(), "<SIN NOMBRE>") << c.caso;
    }
}

TEST(Regla, NotificationsReachTheConditionsAndStartingSkipsTheElseOperations)
{
    RegistrosPrueba registros;
    ReglaLeida r("[ .CONDICIONES ( ( CondPrueba [ ] ) ) " + std::string(OPS) + " ]");
    ASSERT_TRUE(r.regla.IsActiva());
    r.regla.Inicia();
    r.regla.NotificaMuerte(nullptr);
    r.regla.NotificaObjetoMetido(nullptr, nullptr);
    r.regla.NotificaObjetoSacado(nullptr, nullptr);
    r.regla.Termina();
    EXPECT_EQ(g_avisos, (std::vector<std::string>{"vincula", "vincula oper", "muerte", "metido", "sacado", "revincula",
                                                  "revincula oper"}));
}

std::vector<uint8_t> Graba(Regla& regla)
{
    FlujoEscrituraMemoria w(256, 256);
    EXPECT_EQ(regla.GrabaCarga(1, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    return std::vector<uint8_t>(p, p + n);
}

int32_t Carga(Regla& regla, const std::vector<uint8_t>& b, size_t n)
{
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), uint32_t(n));
    return regla.GrabaCarga(0, &r);
}

TEST(Regla, ASavedRuleGoesOnAsTheOriginal)
{
    RegistrosPrueba registros;
    ReglaLeida r(
        "[ .NOMBRE GUARDADA .CONDICIONES ( ( CondPrueba [ .TICKSPARATRUE 3 .EVENTOS 1 .RESULTADOS ( 1 ) ] ) ) " +
        std::string(OPS) + " ]");
    r.regla.Actualiza();
    r.regla.Actualiza();
    const std::vector<uint8_t> b = Graba(r.regla);
    // The rule's fields (1 + 1 + 1 + 6 x 4 + 32), then three arrays.
    EXPECT_GT(b.size(), 59u);
    Regla copia;
    ASSERT_EQ(Carga(copia, b, b.size()), 0);
    EXPECT_EQ(Graba(copia), b);
    EXPECT_STREQ(copia.GetNombre(), "GUARDADA");
    ASSERT_EQ(copia.GetCondiciones().size(), 1u);
    EXPECT_EQ(copia.GetCondiciones()[0]->contador, 2);
    EXPECT_TRUE(copia.GetCondiciones()[0]->QuiereEventos());
    EXPECT_EQ(copia.GetOperaciones().size(), 1u);
    EXPECT_EQ(copia.GetOperacionesNo().size(), 1u);
    // Every cut of the save fails and leaves the rule empty.
    for (size_t n = 0; n < b.size(); ++n) {
        Regla corta;
        EXPECT_EQ(Carga(corta, b, n), 1) << n;
        EXPECT_FALSE(corta.cargada) << n;
        EXPECT_TRUE(corta.GetCondiciones().empty()) << n;
    }
}

TEST(Regla, ADamagedSaveIsRefused)
{
    RegistrosPrueba registros;
    ReglaLeida r("[ .CONDICIONES ( ( CondPrueba [ ] ) ) " + std::string(OPS) + " ]");
    std::vector<uint8_t> b = Graba(r.regla);
    // The condition count (after three bytes and the AND/OR word) made far larger than the
    // bytes left.
    std::vector<uint8_t> grande = b;
    grande[7] = 0xFF;
    grande[8] = 0xFF;
    Regla a;
    EXPECT_EQ(Carga(a, grande, grande.size()), 1);
    // A class name the registry cannot make.
    std::vector<uint8_t> otra = b;
    const size_t clase = 59 + 4 + 4;  // the fields, the presence word and the name's length
    ASSERT_EQ(otra[clase], 'C');
    otra[clase] = 'X';
    Regla c;
    EXPECT_EQ(Carga(c, otra, otra.size()), 1);
    EXPECT_TRUE(c.GetCondiciones().empty());
}

}  // namespace
