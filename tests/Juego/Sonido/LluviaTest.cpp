// Rain and thunder over the program's sound stack, driven tick by tick: the approaching storm,
// the rain fading in, thunder at the points of the intensity curve, looking away and back, an
// early start, snow, the weather switched off, a rain loop that could not start, and the saved
// block.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AudioMisionPrueba.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Sonido/Lluvia.h"
#include "comun/GrabaEnMemoria.h"

using namespace prueba_audio;

namespace {

struct Trueno {
    int32_t tick;
    uint32_t codigo;
    float volumen, pan;
    bool operator==(const Trueno& o) const
    {
        return tick == o.tick && codigo == o.codigo && std::fabs(volumen - o.volumen) < 1e-5f &&
               std::fabs(pan - o.pan) < 1e-5f;
    }
};

std::ostream& operator<<(std::ostream& os, const Trueno& t)
{
    return os << "{" << t.tick << ", " << TextoCodigoSonido(t.codigo) << ", " << t.volumen << ", " << t.pan << "}";
}

class LluviaTest : public AudioMision {
protected:
    void SetUp() override
    {
        AudioMision::SetUp();
        Monta({{"TRN1", 20}, {"TRN2", 20}, {"TRN3", 20}, {"LLV1", 1000}}, {});
        Mira(0);
        lluvia.Inicializa(0, false, Lluvia::TIPO_LLUVIA);
    }
    // Steps the weather to `hasta`, noting every thunder that starts.
    void Hasta(int32_t hasta)
    {
        while (lluvia.GetContador() < hasta) {
            const uint32_t antes = estaticos.GetSiguienteManejador();
            lluvia.Actualiza();
            uint32_t h = 0;
            const uint32_t codigo = CodigoIniciado(antes, &h);
            if (codigo == C("TRN1") || codigo == C("TRN2") || codigo == C("TRN3")) {
                const DescriptorSonido* d = Descriptor(h);
                truenos.push_back({lluvia.GetContador(), codigo, d->volumen, d->pan});
                Pasa(40);
            }
            Gestor().ActualizaTabla();
        }
    }
    // The volume the rain loop plays at.
    float VolumenLluvia()
    {
        const SonidoRegistrado* r = Gestor().BuscaRegistrado(lluvia.GetManejadorLluvia());
        const DescriptorSonido* d = r != nullptr ? Descriptor(uint32_t(r->claveStatic)) : nullptr;
        return d != nullptr ? d->volumen : -1.0f;
    }

    Lluvia lluvia;
    std::vector<Trueno> truenos;
};

}  // namespace

TEST_F(LluviaTest, TormentaDeCincoTruenosYLuegoLluvia)
{
    Hasta(5249);
    EXPECT_EQ(truenos, (std::vector<Trueno>{{1500, C("TRN1"), 0.6f, 1.0f},
                                            {2750, C("TRN2"), 0.7f, 0.8f},
                                            {3750, C("TRN3"), 0.8f, 0.6f},
                                            {4500, C("TRN1"), 0.9f, 0.4f},
                                            {5000, C("TRN2"), 1.0f, 0.2f}}));
    EXPECT_EQ(lluvia.GetManejadorLluvia(), -1);
    EXPECT_EQ(lluvia.GetIntensidad(), 0.0f);  // the curves wait for the rain
    EXPECT_TRUE(Gestor().IsPrecargado(C("LLV1")));
    // The rain starts at a quarter of its level and fades in over 150 ticks.
    Hasta(5250);
    ASSERT_NE(lluvia.GetManejadorLluvia(), -1);
    const float i0 = lluvia.GetIntensidad();
    EXPECT_NEAR(i0, 0.6f / 600.0f, 1e-6f);
    EXPECT_NEAR(VolumenLluvia(), 0.25f * (0.3f * i0 + 0.7f), 1e-5f);
    Hasta(5400);
    EXPECT_NEAR(VolumenLluvia(), 0.3f * lluvia.GetIntensidad() + 0.7f, 1e-5f);
    // The intensity reaches its point 1 (thunder 3) 600 ticks after the start.
    truenos.clear();
    Hasta(5900);
    ASSERT_EQ(truenos.size(), 1u);
    EXPECT_EQ(truenos[0].codigo, C("TRN3"));
    EXPECT_NEAR(truenos[0].volumen, 1.0f, 1e-5f);
    EXPECT_GE(truenos[0].tick, 5848);
    EXPECT_LE(truenos[0].tick, 5850);
    EXPECT_GT(truenos[0].pan, 0.0f);
    ASSERT_NE(lluvia.GetDatos(), nullptr);
    EXPECT_EQ(lluvia.GetDatos()->intensidad, lluvia.GetIntensidad());
}

TEST_F(LluviaTest, MirarOtroEscenarioParaLaLluvia)
{
    lluvia.SetPrimerTick(100);
    Hasta(400);
    EXPECT_TRUE(truenos.empty());  // an early start brings no approaching storm
    const int32_t h = lluvia.GetManejadorLluvia();
    ASSERT_NE(h, -1);
    Mira(1);
    Hasta(401);
    EXPECT_EQ(lluvia.GetManejadorLluvia(), -1);
    EXPECT_FALSE(estaticos.IsCodigoActivo(C("LLV1")));
    Mira(0);
    Hasta(402);
    ASSERT_NE(lluvia.GetManejadorLluvia(), -1);
    EXPECT_NEAR(VolumenLluvia(), 0.3f * lluvia.GetIntensidad() + 0.7f, 1e-5f);
    // Not on the file screen, unless the scenario runs its weather there.
    lluvia.Para();
    EXPECT_EQ(lluvia.GetIntensidad(), 0.0f);
    servicios.pantalla = 10;
    lluvia.Actualiza();
    EXPECT_NE(lluvia.GetManejadorLluvia(), -1);
    servicios.pantalla = 0;
    lluvia.Actualiza();
    EXPECT_EQ(lluvia.GetManejadorLluvia(), -1);
    const int32_t contador = lluvia.GetContador();
    lluvia.Actualiza();
    EXPECT_EQ(lluvia.GetContador(), contador);
    lluvia.Activa();
    lluvia.Actualiza();
    EXPECT_EQ(lluvia.GetContador(), contador + 1);
}

TEST_F(LluviaTest, NieveSinSonido)
{
    Lluvia nieve;
    nieve.Inicializa(0, false, Lluvia::TIPO_NIEVE);
    for (int i = 0; i < 900; ++i) nieve.Actualiza();
    EXPECT_EQ(estaticos.GetSiguienteManejador(), 1u);
    EXPECT_FALSE(Gestor().IsPrecargado(C("LLV1")));
    EXPECT_NEAR(nieve.GetIntensidad(), 0.5f * 0.4f + 0.5f * 0.6f, 2e-3f);
    EXPECT_NE(nieve.GetViento(), 0.0f);
    EXPECT_EQ(nieve.GetTipo(), Lluvia::TIPO_NIEVE);
}

// A rain loop that could not start leaves no handle behind, and is tried again at the next step.
TEST_F(LluviaTest, LluviaQueNoArrancaSeReintenta)
{
    ASSERT_NE(registro.BuscaEntrada(C("LLV1")), nullptr);
    // The loop's sound data cannot be had until its file exists.
    EntradaSonido* e = registro.BuscaEntrada(C("LLV1"));
    e->nombres = {"FALTA"};
    lluvia.SetPrimerTick(10);
    Hasta(20);
    EXPECT_EQ(lluvia.GetManejadorLluvia(), -1);
    e->nombres = {"LLV1"};
    e->numVariantes = 0;
    e->variantes.clear();
    Hasta(21);
    EXPECT_NE(lluvia.GetManejadorLluvia(), -1);
    EXPECT_TRUE(estaticos.IsCodigoActivo(C("LLV1")));
}

TEST_F(LluviaTest, BloqueGuardado)
{
    lluvia.SetPrimerTick(10);
    Hasta(700);
    const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return lluvia.GrabaCargaEstado(d, f); });
    EXPECT_EQ(bytes.size(), 1u + 20u + 2u + 32u);
    Lluvia cargada;
    bool todo = false;
    ASSERT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.GrabaCargaEstado(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargada.GetContador(), 700);
    EXPECT_EQ(cargada.GetTipo(), Lluvia::TIPO_LLUVIA);
    EXPECT_EQ(cargada.GetManejadorLluvia(), lluvia.GetManejadorLluvia());
    EXPECT_EQ(cargada.GetIntensidad(), lluvia.GetIntensidad());
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.GrabaCargaEstado(d, f); }), bytes);
    // Both go on alike.
    cargada.Actualiza();
    lluvia.Actualiza();
    EXPECT_EQ(cargada.GetIntensidad(), lluvia.GetIntensidad());
    for (size_t n = 0; n < bytes.size(); ++n) {
        Lluvia l;
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return l.GrabaCargaEstado(d, f); }, corto), 1)
            << n;
    }
    // A cursor outside its table is refused.
    auto malo = bytes;
    malo[1 + 20 + 2] = 40;
    Lluvia l;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return l.GrabaCargaEstado(d, f); }, malo), 1);
    EXPECT_EQ(l.GetDatos(), nullptr);
}

// The scenario view takes the player through its weather face: it learns the kind, reads the
// intensity and wind, and steps the player with its own tick.
TEST_F(LluviaTest, LaVistaDelEscenarioLaAvanza)
{
    VistaEscenarioGrafica vista;
    vista.SetClima(&lluvia);
    EXPECT_EQ(vista.GetEscenario3D().lluvia, 1);
    EXPECT_EQ(vista.GetEscenario3D().nieve, 0);
    vista.Avanza();
    vista.Avanza();
    EXPECT_EQ(lluvia.GetContador(), 2);
    vista.SetClima(nullptr);
    vista.Avanza();
    EXPECT_EQ(lluvia.GetContador(), 2);
    const std::unique_ptr<ClimaEscenario> creada(CreaLluvia(nullptr));
    ASSERT_NE(creada, nullptr);
    EXPECT_NE(creada->GetClimaVista(), nullptr);
}
