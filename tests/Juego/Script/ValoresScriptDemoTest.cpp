// Script values that name things of the demo world: positions on its scenarios' floors, named
// positions of its bank (true while occupied), and creatures and members found by name.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Script/ListasValoresScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Script/ValoresScript.h"
#include "data/FicheroDatos.h"

namespace {

using namespace prueba_mision;

class ValoresDemo : public EntornoMision {
protected:
    void SetUp() override
    {
        InicializaRegistrosClases();
        EntornoMision::SetUp();
        ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    }
    void TearDown() override
    {
        InstalacionJuego::RetiraMision(&mision);
        EntornoMision::TearDown();
    }
    // Reads the text as a value of the code: 0 or 1.
    int32_t Lee(ValorScript& valor, int32_t codigo, const char* texto)
    {
        FicheroDatosTexto f;
        EXPECT_EQ(f.LeeTexto(texto, nullptr), 0) << texto;
        EXPECT_EQ(valor.SetTipo(codigo), 0);
        if (valor.GetLista() != nullptr) return valor.GetLista()->Lee(f.GetRaiz(), {}, {});
        return valor.GetEscalar()->Lee(f.GetRaiz(), {}, {});
    }
    static std::string Texto(const ValorScript& v)
    {
        char buffer[128];
        v.ATexto(buffer, sizeof buffer);
        return buffer;
    }
};

TEST_F(ValoresDemo, PositionsOnAFloorPrintTheirScenario)
{
    const struct {
        const char* texto;
        int32_t resultado;
        const char* impreso;
    } kCasos[] = {
        {"( 1000 430 0 EXTERIOR )", 0, "(1000.0 430.0   0.0 0)"},
        {"( 1000 430 0 exterior extra )", 0, "(1000.0 430.0   0.0 0)"},
        {"( -5000 -5000 0 EXTERIOR )", 1, "(  0.0   0.0   0.0 -1<SECTOR NULL>)"},
        {"( 1000 430 0 NINGUNO )", 1, "(  0.0   0.0   0.0 -1<SECTOR NULL>)"},
    };
    for (const auto& c : kCasos) {
        ValorScript v;
        EXPECT_EQ(Lee(v, TDS_POSXYZESC, c.texto), c.resultado) << c.texto;
        EXPECT_EQ(Texto(v), c.impreso) << c.texto;
    }
    ValorScript a, b, otra;
    ASSERT_EQ(Lee(a, TDS_POSXYZESC, "( 1000 430 0 EXTERIOR )"), 0);
    ASSERT_EQ(Lee(b, TDS_POSXYZESC, "( 1000 430 0 EXTERIOR )"), 0);
    ASSERT_EQ(Lee(otra, TDS_POSXYZESC, "( 1001 430 0 EXTERIOR )"), 0);
    EXPECT_TRUE(a.IsIgual(b));
    EXPECT_FALSE(a.IsIgual(otra));
    // A position is never true, even on a floor.
    EXPECT_FALSE(a.IsVerdadero());
}

TEST_F(ValoresDemo, ANamedPositionIsTrueWhileOccupied)
{
    ValorScript puente, vado, copia;
    ASSERT_EQ(Lee(puente, TDS_POSPREDEF, "puente_norte"), 0);
    ASSERT_EQ(Lee(vado, TDS_POSPREDEF, "VADO_SUR"), 0);
    EXPECT_EQ(Texto(puente), "PUENTE_NORTE");
    EXPECT_FALSE(puente.IsVerdadero());
    EXPECT_FALSE(puente.IsIgual(vado));
    copia.SetTipo(TDS_POSPREDEF);
    copia.Asigna(puente);
    EXPECT_TRUE(copia.IsIgual(puente));
    auto* posicion = static_cast<DatoPosPredef*>(puente.GetEscalar())->posicion;
    ASSERT_NE(posicion, nullptr);
    Bicho* espia = BuscaBichoScript("ESPIA");
    ASSERT_NE(espia, nullptr);
    posicion->SetOcupante(espia);
    EXPECT_TRUE(puente.IsVerdadero());
    posicion->SetOcupante(nullptr);
    // A list of positions reads each name from the bank.
    ValorScript lista;
    EXPECT_EQ(Lee(lista, TDS_LISTA_POSPREDEF, "( PUENTE_NORTE vado_sur )"), 0);
    EXPECT_EQ(Texto(lista), "PUENTE_NORTE VADO_SUR ");
    EXPECT_EQ(Lee(lista, TDS_LISTA_POSPREDEF, "( PUENTE_NORTE NINGUNA )"), 1);
}

TEST_F(ValoresDemo, CreaturesAndMembersResolveByNameAndCompareBothWays)
{
    ValorScript bicho, miembro, otroMiembro;
    ASSERT_EQ(Lee(bicho, TDS_BICHO, "ESPIA"), 0);
    ASSERT_EQ(Lee(miembro, TDS_MIEMBRO, "ESPIA"), 0);
    ASSERT_EQ(Lee(otroMiembro, TDS_MIEMBRO, "RATERO"), 0);
    EXPECT_FALSE(bicho.IsIgual(miembro));  // nothing resolved yet
    ASSERT_EQ(bicho.Resuelve(), 0);
    ASSERT_EQ(miembro.Resuelve(), 0);
    ASSERT_EQ(otroMiembro.Resuelve(), 0);
    EXPECT_TRUE(bicho.IsVerdadero());
    EXPECT_TRUE(miembro.IsVerdadero());
    EXPECT_TRUE(bicho.IsIgual(miembro));
    EXPECT_TRUE(miembro.IsIgual(bicho));
    EXPECT_FALSE(otroMiembro.IsIgual(bicho));
    EXPECT_FALSE(miembro.IsIgual(otroMiembro));
    // A copy of a member holds the same reference.
    ValorScript copia;
    copia.SetTipo(TDS_MIEMBRO);
    copia.Asigna(miembro);
    EXPECT_TRUE(copia.IsIgual(miembro));
    EXPECT_EQ(Texto(copia), "ESPIA");
}

}  // namespace
