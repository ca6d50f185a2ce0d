// The facade route search and the straightening of its routes, over facades read from data: a
// row of facades side by side and a chain with a facade that may not be entered.
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/BuscaCaminoGrafo.h"
#include "Juego/Motores/EnderezaRutaFachada.h"
#include "Juego/Navegacion/RutaFachada.h"
#include "data/FicheroDatos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

struct MundoFachadas : ServiciosFachada {
    std::vector<DescripcionFachada*> fachadas;
    int32_t GetNumEscenario(const char* n) override { return std::string(n) == "CALLE" ? 0 : -1; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t id) override
    {
        for (DescripcionFachada* d : fachadas)
            if (d->id == id) return d;
        return nullptr;
    }
};

class CaminoFachadas : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetServiciosFachada(&mundo);
        ASSERT_EQ(BuscaCaminoGrafo::Inicializa(16), 0);
    }
    void TearDown() override
    {
        BuscaCaminoGrafo::Libera();
        LiberaBufferFachadas();
        SetServiciosFachada(nullptr);
    }

    // Facades 100 wide and 200 high along the x axis, facade i from x = 100 i, each joined to the
    // next at its right side.
    void Fila(int32_t numero)
    {
        for (int32_t i = 0; i < numero; ++i) {
            const std::string izq = i > 0 ? ".CONEXIONES ( [ .FACHADA " + std::to_string(i - 1) + " ] )" : "";
            const std::string der = i + 1 < numero ? ".CONEXIONES ( [ .FACHADA " + std::to_string(i + 1) + " ] )" : "";
            const std::string texto = "[ .ID " + std::to_string(i) + " .ESC CALLE .BASE [ .BASEIZQ ( " +
                                      std::to_string(100 * i) + " 0 0 ) .BASEDER ( " + std::to_string(100 * i + 100) +
                                      " 0 0 ) ] .LADOIZQ [ .ALTURAREAL 200 " + izq + " ] .LADODER [ .ALTURAREAL 200 " +
                                      der + " ] ]";
            FicheroDatosTexto fichero;
            ASSERT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
            auto d = std::make_unique<DescripcionFachada>();
            ASSERT_EQ(d->Lee(fichero.GetRaiz()), 0) << texto;
            mundo.fachadas.push_back(d.get());
            propias.push_back(std::move(d));
        }
        for (DescripcionFachada* d : mundo.fachadas) d->EnlazaConexiones();
        for (DescripcionFachada* d : mundo.fachadas) d->PreparaTrasCarga();
    }
    DescripcionFachada* F(int32_t i) { return mundo.fachadas[size_t(i)]; }

    MundoFachadas mundo;
    std::vector<std::unique_ptr<DescripcionFachada>> propias;
};

std::vector<int32_t> Ids(const RutaFachada& ruta)
{
    std::vector<int32_t> ids;
    for (const PasoFachada& p : ruta.pasos) ids.push_back(p.fachada->id);
    return ids;
}

}  // namespace

TEST_F(CaminoFachadas, ChainsOfFacades)
{
    Fila(4);
    const float p[3] = {50, 0, 50}, q[3] = {350, 0, 150};
    struct Caso {
        int32_t desde, hasta;
        uint32_t quitaLeida;  // the facade whose flag 0x10000 is cleared, or -1
        int32_t resultado;
        std::vector<int32_t> pasos;
    };
    const Caso casos[] = {
        {0, 0, ~0u, 0, {}},  // found at once, no steps
        {0, 3, ~0u, 0, {1, 2, 3}}, {3, 1, ~0u, 0, {2, 1}}, {0, 3, 2, 1, {}},  // facade 2 may not be entered
        {0, 3, 3, 1, {}},  // nor may the target
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(::testing::Message() << k.desde << "->" << k.hasta);
        for (DescripcionFachada* d : mundo.fachadas) d->flags |= FACHADA_LEIDA;
        if (k.quitaLeida != ~0u) F(int32_t(k.quitaLeida))->flags &= ~FACHADA_LEIDA;
        RutaFachada ruta;
        ruta.Reinicia();
        ASSERT_EQ(BuscaCaminoGrafo::Busca(p, F(k.desde), q, F(k.hasta), &ruta), k.resultado);
        EXPECT_EQ(ruta.escenario, 0);
        if (k.resultado != 0) continue;
        EXPECT_EQ(ruta.fachadaInicio, F(k.desde));
        EXPECT_EQ(Ids(ruta), k.pasos);
    }
    RutaFachada ruta;
    EXPECT_EQ(BuscaCaminoGrafo::Busca(p, nullptr, q, F(1), &ruta), 1);
    EXPECT_EQ(BuscaCaminoGrafo::Busca(p, F(0), q, F(1), nullptr), 1);
}

TEST_F(CaminoFachadas, ASmallPoolFailsRatherThanAnswerPartOfAChain)
{
    Fila(4);
    const float p[3] = {50, 0, 50}, q[3] = {350, 0, 150};
    RutaFachada ruta;
    ASSERT_EQ(BuscaCaminoGrafo::Inicializa(2), 0);
    EXPECT_EQ(BuscaCaminoGrafo::Busca(p, F(0), q, F(3), &ruta), 1);
    EXPECT_TRUE(ruta.pasos.empty());
    BuscaCaminoGrafo::Libera();
    EXPECT_EQ(BuscaCaminoGrafo::Busca(p, F(0), q, F(1), &ruta), 1);  // not set up
    EXPECT_EQ(BuscaCaminoGrafo::Inicializa(BuscaCaminoGrafo::kMaxNodos + 1), 1);
    EXPECT_FALSE(BuscaCaminoGrafo::IsInicializado());
}

TEST_F(CaminoFachadas, AStraightenedRouteCrossesEachJunctionOnTheStraightLine)
{
    Fila(3);
    EXPECT_EQ(GetCapacidadBufferFachadas(), 10);
    // From (50, 50) on facade 0 to (250, 150) on facade 2, one plane: the line crosses x = 100 at
    // height 75 and x = 200 at 125.
    const float p[3] = {50, 0, 50}, q[3] = {250, 0, 150};
    RutaFachada ruta;
    ruta.Reinicia();
    ASSERT_EQ(BuscaCaminoGrafo::Busca(p, F(0), q, F(2), &ruta), 0);
    ASSERT_EQ(EnderezaRutaFachada(&ruta), 0);
    ASSERT_EQ(ruta.GetNumPasos(), 2);
    const float alturas[2] = {75, 125}, juntas[2] = {100, 200};
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const PasoFachada& paso = ruta.pasos[size_t(i)];
        EXPECT_EQ(paso.lado, 1);
        EXPECT_NEAR(paso.cruce[2], alturas[i], 0.01f);
        EXPECT_NEAR(paso.puntoNueva[2], alturas[i], 0.01f);
        EXPECT_NEAR(paso.cruce[0], juntas[i] - 12, 0.01f);  // on the facade left
        EXPECT_NEAR(paso.puntoNueva[0], juntas[i] + 12, 0.01f);  // on the facade entered
        // Both 12 in front of the row, where climbers hang.
        EXPECT_NEAR(paso.cruce[1], -12.0f, 0.01f);
        EXPECT_NEAR(paso.puntoNueva[1], -12.0f, 0.01f);
    }

    // With no steps there is nothing to straighten; a route without a start is refused.
    RutaFachada sola;
    sola.Reinicia();
    ASSERT_EQ(BuscaCaminoGrafo::Busca(p, F(0), p, F(0), &sola), 0);
    EXPECT_EQ(EnderezaRutaFachada(&sola), 0);
    EXPECT_EQ(sola.GetNumPasos(), 0);
    EXPECT_FLOAT_EQ(sola.fin[2], 50.0f);
    EXPECT_EQ(EnderezaRutaFachada(nullptr), 1);
    RutaFachada vacia;
    EXPECT_EQ(EnderezaRutaFachada(&vacia), 1);

    // A longer route grows the buffer.
    propias.clear();
    mundo.fachadas.clear();
    Fila(13);
    RutaFachada larga;
    larga.Reinicia();
    const float lejos[3] = {1250, 0, 150};
    ASSERT_EQ(BuscaCaminoGrafo::Busca(p, F(0), lejos, F(12), &larga), 0);
    ASSERT_EQ(EnderezaRutaFachada(&larga), 0);
    EXPECT_EQ(GetCapacidadBufferFachadas(), 12);
    EXPECT_EQ(BuscaUnionFachadas(F(0), F(2)), nullptr);
}
