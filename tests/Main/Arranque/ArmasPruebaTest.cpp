#include "Main/Arranque/ArmasPrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

TEST(ArmasPrueba, ReadsAScriptAndRefusesBadLinesWithTheirNumber)
{
    GuionArmas g;
    std::string error;
    ASSERT_TRUE(LeeGuionArmas("# a sniper's timer\n\nTEMPORIZADOR 1:20 3:1  # aim, fire\r\nENFRIAMIENTO 4\n"
                              "DISPARO NO\nRAFAGA 3\n",
                              g, error))
        << error;
    ASSERT_EQ(g.fases.size(), 2u);
    EXPECT_EQ(g.fases[0].fase, 1);
    EXPECT_EQ(g.fases[0].ticks, 20);
    EXPECT_EQ(g.fases[1].fase, 3);
    EXPECT_EQ(g.enfriamiento, 4);
    EXPECT_FALSE(g.conDisparo);
    EXPECT_EQ(g.rafaga, 3);
    // An empty script: a started timer fires on its next tick, shots are made.
    GuionArmas vacio;
    ASSERT_TRUE(LeeGuionArmas("", vacio, error));
    ASSERT_EQ(vacio.fases.size(), 1u);
    EXPECT_EQ(vacio.fases[0].fase, 3);
    EXPECT_TRUE(vacio.conDisparo);

    struct Malo {
        const char* texto;
        const char* error;
    } malos[] = {
        {"TEMPORIZADOR\n", "line 1: TEMPORIZADOR wants 1 to 64 F:T"},
        {"\nTEMPORIZADOR 4:1\n", "line 2: a phase is F:T, F 0 to 3 and T 1 to 100000"},
        {"TEMPORIZADOR 1:0\n", "line 1: a phase is F:T, F 0 to 3 and T 1 to 100000"},
        {"TEMPORIZADOR 1:-5\n", "line 1: a phase is F:T, F 0 to 3 and T 1 to 100000"},
        {"TEMPORIZADOR 1:99999999999\n", "line 1: a phase is F:T, F 0 to 3 and T 1 to 100000"},
        {"TEMPORIZADOR 13\n", "line 1: a phase is F:T, F 0 to 3 and T 1 to 100000"},
        {"ENFRIAMIENTO\n", "line 1: ENFRIAMIENTO wants a number 0 to 100000"},
        {"ENFRIAMIENTO 1 2\n", "line 1: ENFRIAMIENTO wants a number 0 to 100000"},
        {"DISPARO QUIZA\n", "line 1: DISPARO wants SI or NO"},
        {"RAFAGA 0\n", "line 1: RAFAGA wants 1, 2 or 3"},
        {"# fine\nDISPARA 3\n", "line 2: unknown entry"},
    };
    for (const Malo& m : malos) {
        SCOPED_TRACE(m.texto);
        GuionArmas intacto = g;
        EXPECT_FALSE(LeeGuionArmas(m.texto, intacto, error));
        EXPECT_EQ(error, m.error);
        EXPECT_EQ(intacto.enfriamiento, 4);  // a refused script changes nothing
    }
}

class ArmasPruebaManejo : public ::testing::Test {
protected:
    ArmasPruebaManejo()
    {
        tirador.SetNombre("TIRADOR");
        blanco.SetNombre("BLANCO");
    }
    ArmasPrueba Manejador(const std::string& texto)
    {
        GuionArmas g;
        std::string error;
        EXPECT_TRUE(LeeGuionArmas(texto, g, error)) << error;
        return ArmasPrueba(
            g, [this] { return tick; }, [this](const std::string& l) { lineas.push_back(l); });
    }
    int32_t tick = 0;
    std::vector<std::string> lineas;
    Bicho tirador;
    Bicho blanco;
};

TEST_F(ArmasPruebaManejo, ATimerGoesThroughItsScriptedPhasesAndEveryCallIsWrittenDown)
{
    ArmasPrueba a = Manejador("TEMPORIZADOR 1:2 3:1\nENFRIAMIENTO 1\n");
    TemporizadorDisparo* t = a.CreaTemporizador();
    a.VinculaTemporizador(t, &tirador);
    EXPECT_EQ(a.GetModoRafaga(t), 2);
    // Idle, however long it is stepped, until it is started.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a.GetFase(t), 0);
        a.PasoTemporizador(t);
    }
    tick = 10;
    a.IniciaTemporizador(t, 8);
    std::vector<int32_t> fases;
    for (int32_t i = 0; i < 5; ++i) {
        fases.push_back(a.GetFase(t));
        ++tick;
        a.PasoTemporizador(t);
    }
    EXPECT_EQ(fases, (std::vector<int32_t>{1, 1, 3, 0, 0}));
    EXPECT_EQ(a.GetEnfriamiento(t), 1);
    a.SetModoRafaga(t, 1);
    a.SetModoRafaga(t, 1);  // no change: not written
    Disparo* d = a.CreaDisparo("DisparoFusil");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(a.IniciaDisparo(d, &tirador), 0);
    a.DisparaABicho(d, &blanco, -1);
    a.DisparaAPosicion(d, {1.0f, 2.5f, 0.0f}, nullptr, 2);
    a.LiberaDisparo(d);
    a.DestruyeDisparo(d);
    // A forgotten shot object is no longer answered for.
    a.DisparaRecto(d);
    EXPECT_EQ(a.IniciaDisparo(d, &tirador), 1);
    a.DestruyeTemporizador(t);
    EXPECT_EQ(a.GetFase(t), 0);
    const std::vector<std::string> esperadas = {
        "Prueba: armas 10 IniciaTemporizador TIRADOR 8",
        "Prueba: armas 10 fase TIRADOR 1",
        "Prueba: armas 12 fase TIRADOR 3",
        "Prueba: armas 13 fase TIRADOR 0",
        "Prueba: armas 15 SetModoRafaga TIRADOR 1",
        "Prueba: armas 15 CreaDisparo - DisparoFusil",
        "Prueba: armas 15 IniciaDisparo TIRADOR DisparoFusil",
        "Prueba: armas 15 DisparaABicho TIRADOR BLANCO escena -1",
        "Prueba: armas 15 DisparaAPosicion TIRADOR 1.00 2.50 0.00 escena 2",
        "Prueba: armas 15 LiberaDisparo TIRADOR DisparoFusil",
    };
    EXPECT_EQ(lineas, esperadas);
}

// A timer saved in the middle of its script goes on in a fresh handler from where it was; a record
// cut short or with a step the script cannot reach is refused and changes nothing.
TEST_F(ArmasPruebaManejo, ASavedTimerGoesOnWhereItWasAndADamagedRecordIsRefused)
{
    const char* guion = "TEMPORIZADOR 1:3 3:1\nRAFAGA 3\n";
    ArmasPrueba a = Manejador(guion);
    TemporizadorDisparo* t = a.CreaTemporizador();
    a.VinculaTemporizador(t, &tirador);
    a.IniciaTemporizador(t, 8);
    a.SetModoRafaga(t, 1);
    a.PasoTemporizador(t);
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(a.SerializaTemporizador(t, 1, &w), 0);
    uint32_t n = 0;
    const uint8_t* datos = w.GetDatos(n);
    std::vector<uint8_t> bytes(datos, datos + n);
    ArmasPrueba b = Manejador(guion);
    TemporizadorDisparo* u = b.CreaTemporizador();
    FlujoLecturaMemoria r;
    r.SetDatos(bytes.data(), n);
    ASSERT_EQ(b.SerializaTemporizador(u, 0, &r), 0);
    EXPECT_EQ(b.GetModoRafaga(u), 1);
    std::vector<int32_t> fases;
    for (int32_t i = 0; i < 4; ++i) {
        fases.push_back(b.GetFase(u));
        b.PasoTemporizador(u);
    }
    EXPECT_EQ(fases, (std::vector<int32_t>{1, 1, 3, 0}));
    // The step (the third word) past the script's end, then a record one byte short.
    std::vector<uint8_t> paso = bytes;
    paso[8] = 9;
    for (const auto& danado : {paso, std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)}) {
        TemporizadorDisparo* v = b.CreaTemporizador();
        FlujoLecturaMemoria rd;
        rd.SetDatos(danado.data(), uint32_t(danado.size()));
        EXPECT_NE(b.SerializaTemporizador(v, 0, &rd), 0);
        EXPECT_EQ(b.GetFase(v), 0);
        EXPECT_EQ(b.GetModoRafaga(v), 3);
    }
    EXPECT_NE(b.SerializaTemporizador(nullptr, 1, &w), 0);
}

TEST_F(ArmasPruebaManejo, WithoutShotObjectsTheSlotsGetNone)
{
    ArmasPrueba a = Manejador("DISPARO NO\n");
    EXPECT_EQ(a.CreaDisparo("DisparoFusil"), nullptr);
    EXPECT_EQ(a.IniciaDisparo(nullptr, &tirador), 1);
    EXPECT_EQ(lineas, (std::vector<std::string>{"Prueba: armas 0 CreaDisparo - DisparoFusil"}));
}

}  // namespace
