// The query functions and the selection criteria against the demo mission's world: scenarios,
// scene zones, predefined positions, the invasion map, the guards' places; the game installs the
// function table itself.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Script/CriterioSeleccion.h"
#include "Juego/Script/LectoresScript.h"
#include "Juego/Script/OperandosScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/TablaFunciones.h"
#include "Juego/Script/ValoresScript.h"
#include "data/FicheroDatos.h"

namespace {

using namespace prueba_mision;

class FuncionesDemo : public EntornoMision {
protected:
    std::string Evalua(const char* texto, int32_t tipo)
    {
        FicheroDatosTexto f;
        EXPECT_EQ(f.LeeTexto(texto, nullptr), 0) << texto;
        ExpresionScript e;
        if (e.Lee(f.GetRaiz(), tipo, nullptr, ContextoScript{"demo", "grupo", 1}, {}) != 0) return "(no compila)";
        e.Resuelve();
        const ValorScript* v = e.Evalua(nullptr);
        if (v == nullptr) return "(null)";
        char buffer[96];
        v->ATexto(buffer, sizeof buffer);
        return buffer;
    }
};

TEST_F(FuncionesDemo, TheWorldsAnswersToTheQueries)
{
    EXPECT_EQ(GetFuncionesScript(), &GetTablaFunciones()) << "the game installs the table";
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    const std::string exterior = Evalua("( %GetNumEscenario ( exterior ) )", TDS_NUMERO);
    ASSERT_NE(exterior, "-1");
    const std::string puente = "(1530.0 850.0   0.0 " + exterior + ")";
    const std::string guardia = "(900.0 480.0   0.0 " + exterior + ")";
    const struct {
        const char* texto;
        int32_t tipo;
        std::string valor;
    } kCasos[] = {
        {"( %GetNombreEscenario ( ( %GetNumEscenario ( EXTERIOR ) ) ) )", TDS_CADENA, "EXTERIOR"},
        {"( %GetNumEscenario ( NINGUNO ) )", TDS_NUMERO, "-1"},
        {"( %GetNombreEscenario ( 99 ) )", TDS_CADENA, ""},
        {"( ( %GetNumZona ( vado ( %GetNumEscenario ( EXTERIOR ) ) ) ) >= 0 )", TDS_BOOL, "TRUE"},
        {"( %GetNumZona ( NINGUNA ( %GetNumEscenario ( EXTERIOR ) ) ) )", TDS_NUMERO, "-1"},
        {"( %GetNumZona ( VADO 99 ) )", TDS_NUMERO, "-1"},
        {"( %GetPosDisparo ( PUENTE_NORTE ) )", TDS_POSXYZESC, puente},
        {"( %GetNumEscenarioPos ( ( 1530 850 0 EXTERIOR ) ) )", TDS_NUMERO, exterior},
        {"( %GetAnguloEntrePos ( ( %GetPosDisparo ( PUENTE_NORTE ) ) ( %GetPosDisparo ( VADO_SUR ) ) ) )", TDS_ANGULO,
         "146"},
        {"( %GetOcupantePosPredef ( PUENTE_NORTE ) )", TDS_MIEMBRO, ""},
        {"( %GetTokenNodoInvasionMasCercano ( ( 1530 850 0 EXTERIOR ) ) )", TDS_CADENA, "PUENTE_N"},
        {"( %GetTokenNodoInvasionMasCercano ( ( %GetPosMiembro ( Guardia1 ) ) ) )", TDS_CADENA, "GARITA"},
        {"( %GetPosBicho ( Guardia1 ) )", TDS_POSXYZESC, guardia},
        {"( %GetPosMiembro ( Guardia1 ) )", TDS_POSXYZESC, guardia},
        {"( %GetPosMiembro ( Nadie ) )", TDS_POSXYZESC, "(  0.0   0.0   0.0 -1<SECTOR NULL>)"},
        {"( %GetNPosMasCercanaAMiembro ( Guardia1 ( ( 1530 850 0 EXTERIOR ) ( 910 470 0 EXTERIOR ) "
         "( 625 1450 0 EXTERIOR ) ) ) )",
         TDS_NUMERO, "1"},
        {"( %IsBichoEnZonaInt ( Guardia1 NINGUNA ) )", TDS_BOOL, "FALSE"},
        {"( %IsBichoEnZona ( Guardia1 0 99 ) )", TDS_BOOL, "FALSE"},
        {"( %GetDificultad ( 0 ) )", TDS_NUMERO, "1"},
    };
    for (const auto& c : kCasos) EXPECT_EQ(Evalua(c.texto, c.tipo), c.valor) << c.texto;
}

TEST_F(FuncionesDemo, ZoneQuestionsOfAGuardMovedToTheFord)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    Bicho* guardia = BuscaBichoScript("Guardia1");
    ASSERT_NE(guardia, nullptr);
    // The ford's sandbar in the middle of the river.
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("( 625 1329 0 EXTERIOR )", nullptr), 0);
    PosMundo p;
    ASSERT_EQ(LeePosicionEscenario(f.GetRaiz(), true, p, true), 0);
    const char* const kPreguntas[] = {
        "( %IsBichoEnZona ( Guardia1 ( %GetNumZona ( VADO ( %GetNumEscenario ( EXTERIOR ) ) ) ) "
        "( %GetNumEscenario ( EXTERIOR ) ) ) )",
        "( %IsMiembroEnZona ( Guardia1 ( %GetNumZona ( VADO ( %GetNumEscenario ( EXTERIOR ) ) ) ) "
        "( %GetNumEscenario ( EXTERIOR ) ) ) )",
        "( %IsBichoEnZonaInt ( Guardia1 VADO ) )",
        "( %EstaMiembroEnZonaIntSz ( Guardia1 VADO ) )",
    };
    // At the guard post, then on the ford.
    for (const char* texto : kPreguntas) EXPECT_EQ(Evalua(texto, TDS_BOOL), "FALSE") << texto;
    guardia->PonPosicion(Vector3D{p.x, p.y, p.z});
    guardia->SetPoligono(p.poligono);
    for (const char* texto : kPreguntas) EXPECT_EQ(Evalua(texto, TDS_BOOL), "TRUE") << texto;
    // The zone of another scenario, and a zone the floor does not carry.
    EXPECT_EQ(Evalua("( %IsMiembroEnZona ( Guardia1 ( %GetNumZona ( VADO ( %GetNumEscenario ( EXTERIOR ) ) ) ) 99 ) )",
                     TDS_BOOL),
              "FALSE");
    EXPECT_EQ(Evalua("( %IsBichoEnZona ( Guardia1 ( %GetNumZona ( PUENTE ( %GetNumEscenario ( EXTERIOR ) ) ) ) "
                     "( %GetNumEscenario ( EXTERIOR ) ) ) )",
                     TDS_BOOL),
              "FALSE");
    EXPECT_EQ(Evalua("( %GetAngMiembro ( ESPIA ) )", TDS_ANGULO), "90");
}

TEST_F(FuncionesDemo, CriteriaThatNameAPointOrPredefinedPositionsReadAgainstTheWorld)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    const struct {
        const char* texto;
        int32_t resultado;
        size_t posiciones;
    } kCasos[] = {
        {"( BICHO_MAS_CERCANO_A_POS ( 900 480 0 EXTERIOR ) CANT 2 )", 0, 0},
        {"( BICHO_MAS_CERCANO_A_POS ( 900 480 0 NINGUNO ) )", 1, 0},
        {"( OCUPA_POSPREDEF PUENTE_NORTE )", 0, 1},
        {"( OCUPA_POSPREDEF ( PUENTE_NORTE vado_sur ) FLAGS ( INVERTIR ) )", 0, 2},
        {"( OCUPA_POSPREDEF ( PUENTE_NORTE NINGUNA ) )", 1, 0},
    };
    for (const auto& c : kCasos) {
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(c.texto, nullptr), 0);
        std::unique_ptr<CriterioSeleccion> criterio;
        EXPECT_EQ(CriterioSeleccion::Lee(f.GetRaiz(), true, criterio, "demo", "grupo"), c.resultado) << c.texto;
        ASSERT_NE(criterio, nullptr) << c.texto;
        if (auto* p = dynamic_cast<CriterioPosPredef*>(criterio.get()))
            EXPECT_EQ(p->posiciones.size(), c.posiciones) << c.texto;
        if (auto* p = dynamic_cast<CriterioCercanoAPos*>(criterio.get()); p != nullptr && c.resultado == 0) {
            EXPECT_EQ(p->posicion.x, 900.0f);
            EXPECT_NE(p->posicion.poligono, nullptr);
            EXPECT_EQ(p->Cantidad, 2);
        }
    }
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("( BICHO Guardia1 )", nullptr), 0);
    std::unique_ptr<CriterioSeleccion> bicho;
    ASSERT_EQ(CriterioSeleccion::Lee(f.GetRaiz(), true, bicho, "demo", "grupo"), 0);
    EXPECT_EQ(bicho->Resuelve(), 0);
    EXPECT_NE(static_cast<CriterioBicho&>(*bicho).bicho, nullptr);
}

}  // namespace
