#include "Juego/Mapa/GeneradorTokens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Juego/Mundo/Mundo.h"
#include "comun/GrabaEnMemoria.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::string Nombre(GeneradorTokens& g, const char* prefijo)
{
    char nombre[TAM_NOMBRE_TOKEN];
    std::memset(nombre, 'x', sizeof nombre);
    EXPECT_EQ(g.GeneraNombre(nombre, prefijo), 0) << prefijo;
    return nombre;
}

Bytes Graba(GeneradorTokens& g)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.Graba(d, f); });
}

int32_t Carga(GeneradorTokens& g, const Bytes& bytes)
{
    bool todo = false;
    const int32_t r = CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.Graba(d, f); }, bytes, &todo);
    if (r == 0) {
        EXPECT_TRUE(todo) << "a block that loads is read whole";
    }
    return r;
}

// A writer that stores only its first `capacidad` bytes.
class EscrituraCorta : public FlujoGrabaCarga {
public:
    explicit EscrituraCorta(uint32_t c) : capacidad(c) {}
    uint32_t Lee(void*, uint32_t) override { return 0; }
    uint32_t Escribe(const void*, uint32_t n) override
    {
        const uint32_t cabe = n <= capacidad ? n : capacidad;
        capacidad -= cabe;
        return cabe;
    }

private:
    uint32_t capacidad;
};

TEST(GeneradorTokens, EachPrefixCountsOnItsOwnFromZero)
{
    GeneradorTokens g;
    ASSERT_EQ(g.Inicializa(), 0);
    EXPECT_EQ(Nombre(g, "MUROESCALABLE"), "MUROESCALABLE00000");
    EXPECT_EQ(Nombre(g, "BOTE_DE_HUMO"), "BOTE_DE_HUMO00000");
    EXPECT_EQ(Nombre(g, "MUROESCALABLE"), "MUROESCALABLE00001");
    EXPECT_EQ(Nombre(g, "BOTE_DE_HUMO"), "BOTE_DE_HUMO00001");
    EXPECT_EQ(Nombre(g, "BOTE_DE_HUMO"), "BOTE_DE_HUMO00002");
    EXPECT_EQ(g.GetNumContadores(), 2);

    char nombre[TAM_NOMBRE_TOKEN] = "viejo";
    EXPECT_EQ(g.GeneraNombre(nombre, ""), 1);
    EXPECT_STREQ(nombre, "");
    EXPECT_EQ(g.GeneraNombre(nombre, nullptr), 1);
    // Starting again forgets every counter.
    ASSERT_EQ(g.Inicializa(), 0);
    EXPECT_EQ(Nombre(g, "MUROESCALABLE"), "MUROESCALABLE00000");
}

TEST(GeneradorTokens, APrefixFirstAskedWhileTheListIsWalkedStillCounts)
{
    GeneradorTokens g;
    g.Inicializa();
    EXPECT_EQ(Nombre(g, "farol"), "farol00000");
    {
        CIteradorLista<ContadorToken*> it;
        it.Inicia(&g.GetContadores(), true);
        EXPECT_EQ(Nombre(g, "BOTE_DE_HUMO"), "BOTE_DE_HUMO00000");
        EXPECT_EQ(Nombre(g, "BOTE_DE_HUMO"), "BOTE_DE_HUMO00001");
        EXPECT_EQ(Nombre(g, "farol"), "farol00001");
        EXPECT_EQ(g.GetNumContadores(), 2);
        // Saved while still walked, the new counter is in the block.
        GeneradorTokens copia;
        ASSERT_EQ(Carga(copia, Graba(g)), 0);
        EXPECT_EQ(Nombre(copia, "BOTE_DE_HUMO"), "BOTE_DE_HUMO00002");
    }
    EXPECT_EQ(Nombre(g, "BOTE_DE_HUMO"), "BOTE_DE_HUMO00002");
    EXPECT_EQ(g.GetNumContadores(), 2);
    // Once the walk is over the counter has joined the list.
    int32_t enLista = 0;
    for (NodoAnillo* n = g.GetContadores().GetPrimero(); n != g.GetContadores().GetCabeza(); n = n->siguiente)
        ++enLista;
    EXPECT_EQ(enLista, 2);
}

TEST(GeneradorTokens, LongPrefixesNeverGiveTheSameNameTwice)
{
    GeneradorTokens g;
    g.Inicializa();
    const std::string largo31(31, 'P');
    const std::string largo27 = std::string(26, 'P') + "Q";
    std::set<std::string> vistos;
    for (int i = 0; i < 50; ++i) {
        for (const std::string& p : {largo31, largo27, std::string(26, 'P')}) {
            const std::string n = Nombre(g, p.c_str());
            EXPECT_LE(n.size(), 31u);
            EXPECT_TRUE(vistos.insert(n).second) << n;
        }
    }
    EXPECT_EQ(Nombre(g, std::string(40, 'Z').c_str()), std::string(26, 'Z') + "00000");

    // A counter past the five digits of a 26-character prefix is refused, not cut.
    ContadorToken* c = CLista<ContadorToken*>::Valor(g.GetContadores().GetPrimero());
    c->contador = 99999;
    EXPECT_EQ(Nombre(g, largo31.c_str()), std::string(26, 'P') + "99999");
    char nombre[TAM_NOMBRE_TOKEN];
    testing::internal::CaptureStderr();
    EXPECT_EQ(g.GeneraNombre(nombre, largo31.c_str()), 1);
    const std::string mensaje = testing::internal::GetCapturedStderr();
    EXPECT_NE(mensaje.find(std::string(26, 'P')), std::string::npos) << "the refusal names the prefix: " << mensaje;
    EXPECT_STREQ(nombre, "");
    // Short prefixes just grow.
    EXPECT_EQ(Nombre(g, "A"), "A00000");
}

TEST(GeneradorTokens, ASavedGeneratorGoesOnWhereItStopped)
{
    GeneradorTokens g;
    g.Inicializa();
    Nombre(g, "13NIUQITOB13");
    Nombre(g, "13NIUQITOB13");
    Nombre(g, "Fachada");
    const Bytes bytes = Graba(g);

    GeneradorTokens leido;
    ASSERT_EQ(Carga(leido, bytes), 0);
    EXPECT_TRUE(leido.IsIniciado());
    EXPECT_EQ(Graba(leido), bytes);
    EXPECT_EQ(Nombre(leido, "13NIUQITOB13"), "13NIUQITOB1300002");
    EXPECT_EQ(Nombre(leido, "Fachada"), "Fachada00001");
    // The order of the records survives.
    EXPECT_STREQ(CLista<ContadorToken*>::Valor(leido.GetContadores().GetPrimero())->prefijo, "13NIUQITOB13");

    GeneradorTokens parado;
    EXPECT_EQ(Graba(parado), Bytes{0});
    ASSERT_EQ(Carga(leido, Bytes{0}), 0);
    EXPECT_FALSE(leido.IsIniciado());
    EXPECT_EQ(leido.GetNumContadores(), 0);
}

TEST(GeneradorTokens, AFailedSaveKeepsTheLiveGenerator)
{
    GeneradorTokens g;
    g.Inicializa();
    Nombre(g, "BOTE_DE_HUMO");
    Nombre(g, "farol");
    const uint32_t total = static_cast<uint32_t>(Graba(g).size());
    for (uint32_t cabe = 0; cabe < total; ++cabe) {
        EscrituraCorta corta(cabe);
        EXPECT_EQ(g.Graba(GRABA, &corta), 1) << cabe;
        EXPECT_TRUE(g.IsIniciado()) << cabe;
        EXPECT_EQ(g.GetNumContadores(), 2) << cabe;
    }
    EXPECT_EQ(Nombre(g, "BOTE_DE_HUMO"), "BOTE_DE_HUMO00001");
}

TEST(GeneradorTokens, BadBlocksAreRefusedAndLeaveItEmptyAndStopped)
{
    GeneradorTokens g;
    g.Inicializa();
    Nombre(g, "BOTE_DE_HUMO");
    Nombre(g, "farol");
    const Bytes bytes = Graba(g);
    for (size_t corte = 1; corte < bytes.size(); ++corte) {
        GeneradorTokens roto;
        roto.Inicializa();
        Nombre(roto, "viejo");
        EXPECT_EQ(Carga(roto, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(corte))), 1) << corte;
        EXPECT_FALSE(roto.IsIniciado()) << corte;
        EXPECT_EQ(roto.GetNumContadores(), 0) << corte;
    }
    // A count far beyond the bytes present is refused before anything is made; so is a
    // negative counter.
    Bytes enorme = {1, 0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_EQ(Carga(g, enorme), 1);
    Bytes negativo = bytes;
    negativo[negativo.size() - 1] = 0xFF;
    EXPECT_EQ(Carga(g, negativo), 1);
    EXPECT_EQ(g.GetNumContadores(), 0);
}

TEST(GeneradorTokens, TheWorldStepMakesTheMissionsGenerator)
{
    EXPECT_EQ(GetGeneradorTokensMundo(), nullptr);
    char nombre[TAM_NOMBRE_TOKEN] = "x";
    EXPECT_EQ(GeneraNombreMundo(nombre, "farol"), 1);
    EXPECT_STREQ(nombre, "");
    Mundo mundo;
    InstalacionJuego::PublicaMundo(&mundo);
    LectorGeneradorTokens lector;
    ASSERT_EQ(lector.Lee(mundo, nullptr), 0);
    ASSERT_NE(GetGeneradorTokensMundo(), nullptr);
    EXPECT_TRUE(GetGeneradorTokensMundo()->IsIniciado());
    EXPECT_EQ(GeneraNombreMundo(nombre, "farol"), 0);
    EXPECT_STREQ(nombre, "farol00000");
    InstalacionJuego::PublicaMundo(nullptr);
}

}  // namespace
