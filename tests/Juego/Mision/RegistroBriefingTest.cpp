// The briefing record: what it reads from the mission file, the choice between opening an
// event's briefing now, leaving it pending or (when one is already pending) leaving it for a
// later firing, and its saved block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "data/TablaTextos.h"

namespace {

// The application's file screen: it opens on the frame after it was asked for.
class AplicacionBriefing : public AplicacionMision {
public:
    bool IsPantallaFichero() override { return mostrando; }
    void PidePantallaConFichero(const char* fichero, int32_t modo) override
    {
        pedidos.push_back(std::string(fichero) + ":" + std::to_string(modo));
    }
    bool IsPartidaRed() override { return red; }
    bool mostrando = false, red = false;
    std::vector<std::string> pedidos;
};

uint32_t Codigo(const char* c) { return TablaTextos::Identificador(c); }

class Briefing : public ::testing::Test {
protected:
    void Lee(const char* texto)
    {
        ASSERT_EQ(fichero.LeeTexto(texto, nullptr), 0);
        registro.Reinicia();
        registro.Lee(fichero.GetRaiz()->GetHijo("BRIEFING"));
    }
    AplicacionBriefing app;
    RegistroBriefing registro{&app};
    FicheroDatosTexto fichero;
};

constexpr const char* kTresEventos = "[ .BRIEFING [ .INICIAL INTRO .PREVIEW AVANCE .EVENTOS ( "
                                     "[ .EV EVA1 .BRI FA ] [ .EV EVB2 .BRI FB ] [ .EV EVC3 .BRI FC ] "
                                     "[ .EV LARGO .BRI FD ] [ .EV EVD4 ] ) ] ]";

TEST_F(Briefing, ReadsTheInitialPreviewAndEventEntries)
{
    Lee(kTresEventos);
    EXPECT_TRUE(registro.IsLeido());
    EXPECT_STREQ(registro.GetInicial(), "INTRO");
    EXPECT_STREQ(registro.GetPreview(), "AVANCE");
    ASSERT_EQ(registro.GetEntradas().size(), 5u);
    EXPECT_EQ(registro.GetEntradas()[0].codigo, Codigo("EVA1"));
    EXPECT_EQ(registro.GetEntradas()[3].codigo, 0u);  // not four characters: never matches
    EXPECT_FALSE(registro.GetEntradas()[3].fichero.has_value());
    EXPECT_FALSE(registro.GetEntradas()[4].fichero.has_value());
    Lee("[ .OTRO 1 ]");
    EXPECT_EQ(registro.GetInicial(), nullptr);
    EXPECT_TRUE(registro.GetEntradas().empty());
}

TEST_F(Briefing, AnOverLongTextIsRefusedNotCut)
{
    ASSERT_EQ(fichero.LeeTexto("[ .A CINCO .B CUAT .C \"\" ]", nullptr), 0);
    const NodoDatos* raiz = fichero.GetRaiz();
    EXPECT_FALSE(LeeTextoMision(raiz, "A", 4).has_value());
    EXPECT_EQ(LeeTextoMision(raiz, "B", 4), std::optional<std::string>("CUAT"));
    EXPECT_FALSE(LeeTextoMision(raiz, "C", 4).has_value());  // empty: none
    EXPECT_FALSE(LeeTextoMision(raiz, "D", 4).has_value());
    EXPECT_FALSE(LeeTextoMision(nullptr, "A", 4).has_value());
}

TEST_F(Briefing, TwoEventsInAFrameOpenOneNowAndOneLaterAndAThirdWaitsForAnotherFiring)
{
    Lee(kTresEventos);
    registro.Evento(Codigo("EVA1"));
    registro.Evento(Codigo("EVB2"));
    registro.Evento(Codigo("EVC3"));
    EXPECT_EQ(app.pedidos, std::vector<std::string>{"FA:1"});
    EXPECT_STREQ(registro.GetPendiente(), "FB");
    EXPECT_TRUE(registro.GetEntradas()[0].mostrado);
    EXPECT_TRUE(registro.GetEntradas()[1].mostrado);
    EXPECT_FALSE(registro.GetEntradas()[2].mostrado);  // dropped, so not counted as shown
    registro.Actualiza();  // the screen was asked for this frame: the pending one waits
    app.mostrando = true;
    registro.Actualiza();
    EXPECT_EQ(app.pedidos.size(), 1u);
    app.mostrando = false;
    registro.Actualiza();
    EXPECT_EQ(app.pedidos, (std::vector<std::string>{"FA:1", "FB:1"}));
    EXPECT_EQ(registro.GetPendiente(), nullptr);
    registro.Actualiza();
    registro.Evento(Codigo("EVC3"));
    EXPECT_EQ(app.pedidos.back(), "FC:1");
}

TEST_F(Briefing, AnEventShowsItsBriefingOnceAndANetworkGameAsksMode2)
{
    Lee(kTresEventos);
    app.red = true;
    registro.Evento(Codigo("EVA1"));
    registro.Actualiza();
    registro.Evento(Codigo("EVA1"));
    EXPECT_EQ(app.pedidos, std::vector<std::string>{"FA:2"});
    // An entry without a file is marked shown all the same; unknown codes change nothing.
    registro.Evento(Codigo("EVD4"));
    registro.Evento(Codigo("NADA"));
    EXPECT_TRUE(registro.GetEntradas()[4].mostrado);
    EXPECT_EQ(app.pedidos.size(), 1u);
}

TEST_F(Briefing, TheBlockSavesAndLoadsBackTheSame)
{
    Lee(kTresEventos);
    registro.Evento(Codigo("EVA1"));
    registro.Evento(Codigo("EVB2"));
    const auto graba = [&](RegistroBriefing& r) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return r.GrabaCarga(d, f); });
    };
    const std::vector<uint8_t> bytes = graba(registro);
    RegistroBriefing leido;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.GrabaCarga(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(graba(leido), bytes);
    EXPECT_STREQ(leido.GetPendiente(), "FB");
    EXPECT_TRUE(leido.GetEntradas()[1].mostrado);
    EXPECT_FALSE(leido.GetEntradas()[2].mostrado);
    // Cut anywhere, the block is refused.
    for (size_t n : {size_t(1), size_t(10), bytes.size() / 2, bytes.size() - 1}) {
        RegistroBriefing corto;
        const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + long(n));
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corto.GrabaCarga(d, f); }, parte), 0) << n;
    }
}

TEST_F(Briefing, ACountLargerThanTheBytesIsRefused)
{
    Lee("[ .BRIEFING [ .EVENTOS ( [ .EV EVA1 .BRI FA ] ) ] ]");
    std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return registro.GrabaCarga(d, f); });
    // configured, read, two absent texts (4 + 4), then the count.
    bytes[10] = 0xFF;
    bytes[11] = 0xFF;
    bytes[12] = 0xFF;
    bytes[13] = 0x0F;
    RegistroBriefing leido;
    EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.GrabaCarga(d, f); }, bytes), 0);
}

}  // namespace
