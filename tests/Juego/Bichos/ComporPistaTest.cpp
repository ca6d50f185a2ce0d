// The track behaviour: reading its line and points, the crossings it remembers for 75 ticks, what
// it publishes to its owner, and its save record.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporPista.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// A line along x from (100, 0) to (0, 0): its angle is 0, so a character heading 0 faces it.
constexpr const char* PISTA = "[ .PUNTO_INICIAL ( 100 0 0 ) .PUNTO_FINAL ( 0 0 0 ) "
                              ".PUNTOS_DELANTE ( ( 1 2 3 ) ( 4 5 6 ) ) ]";

class ComporPistaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(fichero.LeeTexto(PISTA, nullptr), 0);
        ASSERT_EQ(pista.Inicializa(fichero.GetRaiz()), 0);
        ASSERT_EQ(pista.SetDueno(&dueno), 0);
        aliado.SetBandoActual(BANDO_ALIADO);
    }
    FicheroDatosTexto fichero;
    ComporPista pista;
    Bicho dueno;
    Bicho aliado;
};

TEST_F(ComporPistaTest, ReadsAndPublishes)
{
    EXPECT_EQ(pista.GetNumPuntos(0), 2);
    EXPECT_EQ(pista.GetNumPuntos(1), 0);
    EXPECT_EQ(pista.GetNumPuntos(2), 0);
    ASSERT_NE(pista.GetPunto(0, 1), nullptr);
    EXPECT_EQ(pista.GetPunto(0, 1)->posicion.z, 6.0f);
    EXPECT_EQ(pista.GetPunto(0, 2), nullptr);
    EXPECT_EQ(pista.GetPunto(1, 0), nullptr);
    EXPECT_EQ(dueno.GetTipoCompor(), TIPO_COMPOR_PISTA);
    const auto* b = static_cast<const BloquePista*>(dueno.GetDatosTipo());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->inicioX, 100.0f);
    EXPECT_EQ(b->numDelante, 2);
    EXPECT_TRUE(dueno.IsEstado(PALABRA_COMPOR_1, 0x40000));
    EXPECT_EQ(dueno.GetEnLibreta(), 0);
    pista.QuitaDueno();
    EXPECT_EQ(dueno.GetTipoCompor(), 0);
    EXPECT_FALSE(dueno.IsEstado(PALABRA_COMPOR_1, 0x40000));
}

TEST_F(ComporPistaTest, CrossingsOfAlliesLastSeventyFiveTicks)
{
    Bicho aleman;
    aleman.SetBandoActual(BANDO_ALEMAN);
    pista.RecibeEvento(EVENTO_CRUCE_PISTA, &aleman);
    EXPECT_TRUE(pista.cruces.empty());

    aliado.SetAngulo(0);  // facing the line: front side, which has points
    pista.RecibeEvento(EVENTO_CRUCE_PISTA, &aliado);
    ASSERT_NE(pista.BuscaCruce(&aliado), nullptr);
    EXPECT_EQ(pista.BuscaCruce(&aliado)->lado, 0);
    for (int i = 0; i < 40; ++i) pista.Actualiza();
    pista.RecibeEvento(EVENTO_CRUCE_PISTA, &aliado);  // again: one record, ticks restart
    EXPECT_EQ(pista.cruces.size(), 1u);
    EXPECT_EQ(pista.BuscaCruce(&aliado)->ticks, 0);
    for (int i = 0; i < 74; ++i) pista.Actualiza();
    EXPECT_NE(pista.BuscaCruce(&aliado), nullptr);
    pista.Actualiza();
    EXPECT_EQ(pista.BuscaCruce(&aliado), nullptr);

    // With its back to the line there are no points behind: nobody is recorded.
    aliado.SetAngulo(0x80000000u);
    pista.RecibeEvento(EVENTO_CRUCE_PISTA, &aliado);
    EXPECT_EQ(pista.BuscaCruce(&aliado), nullptr);
}

TEST_F(ComporPistaTest, SaveRecordRoundTripsAndRefusesBadData)
{
    pista.RecibeEvento(EVENTO_CRUCE_PISTA, &aliado);
    FlujoEscrituraMemoria w(16, 16);
    ASSERT_EQ(pista.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    ASSERT_NE(p, nullptr);
    std::vector<uint8_t> bytes(p, p + n);

    ComporPista cargada;
    FlujoLecturaMemoria r;
    r.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(cargada.Serializa(CARGA, &r), 0);
    EXPECT_EQ(cargada.GetNumPuntos(0), 2);
    EXPECT_EQ(cargada.GetPunto(0, 0)->posicion.y, 2.0f);
    EXPECT_EQ(cargada.cruces.size(), 1u);  // the character's name finds nobody without a world
    EXPECT_EQ(cargada.bloque.finX, 0.0f);

    for (size_t corto = 1; corto < bytes.size(); corto += 5) {
        ComporPista c;
        FlujoLecturaMemoria rc;
        rc.SetDatos(bytes.data(), uint32_t(corto));
        EXPECT_NE(c.Serializa(CARGA, &rc), 0) << corto;
        EXPECT_TRUE(c.delante.empty());
    }
    // A front count far past the payload is refused before it allocates.
    pista.bloque.numDelante = 0x7FFFFFFF;
    FlujoEscrituraMemoria w2(16, 16);
    ASSERT_EQ(pista.Serializa(GRABA, &w2), 0);
    p = w2.GetDatos(n);
    ComporPista c;
    FlujoLecturaMemoria r2;
    r2.SetDatos(p, n);
    EXPECT_NE(c.Serializa(CARGA, &r2), 0);
    EXPECT_TRUE(c.delante.empty());
    EXPECT_FALSE(c.IsInicializado());
}

TEST(ComporPistaRegistro, CreatedByName)
{
    Compor* c = RegistroCompor::CreaPorNombre("ComporPista");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<ComporPista*>(c), nullptr);
    delete c;
}

}  // namespace
