// The mission's door and fence overrides: flags by name without regard to case, the first entry
// of a name answering, entries without a name never found, and a second reading replacing the
// first.
#include <gtest/gtest.h>

#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FicheroDatos.h"

namespace {

struct Leida {
    FicheroDatosTexto fichero;
    ListaPuertas lista;
    int32_t resultado = -1;
    explicit Leida(const char* texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto;
        resultado = lista.Lee(fichero.GetRaiz());
    }
};

TEST(ListaPuertas, FlagsByNameWithoutRegardToCase)
{
    Leida l("[ .PUERTAS ( [ .TOKEN PuertaNorte .FLAGS ( cerrada_con_llave BLOQUEADA OTRA ) ] "
            "[ .TOKEN Verja .FLAGS ( ELECTRIFICABLE electrificada EMPIEZA_ABIERTA ) ] "
            "[ .FLAGS ( CANDADA ) ] "
            "[ .TOKEN puertanorte .FLAGS ( INUTILIZADA ) ] [ .TOKEN Sola ] ) ]");
    EXPECT_EQ(l.resultado, 0);
    EXPECT_TRUE(l.lista.IsLeida());
    struct Caso {
        const char* nombre;
        int32_t flags;
    };
    const Caso casos[] = {
        {"PuertaNorte", PUERTA_CERRADA_CON_LLAVE | PUERTA_BLOQUEADA},  // 18: the first of two entries
        {"PUERTANORTE", 18},
        {"verja", PUERTA_ELECTRIFICABLE | PUERTA_ELECTRIFICADA | PUERTA_EMPIEZA_ABIERTA},
        {"Sola", 0},
        {"Nadie", 0},
        {"", 0},
    };
    for (const Caso& c : casos) {
        int32_t flags = -1;
        EXPECT_EQ(GetFlagPuertaPorNombre(&l.lista, &flags, c.nombre), c.flags) << c.nombre;
        EXPECT_EQ(flags, c.flags) << c.nombre;
    }
    EXPECT_EQ(l.lista.GetNumPuertas(), 5);
    EXPECT_FALSE(l.lista.GetPuerta(2).conNombre);
    EXPECT_EQ(GetFlagPuertaPorNombre(nullptr, nullptr, "Verja"), 0);
}

TEST(ListaPuertas, FencesWithoutDoorsAndASecondReading)
{
    Leida l("[ .VALLAS_ELECTRIFICADAS ( VallaEste vallaoeste ) ]");
    EXPECT_EQ(l.lista.GetNumPuertas(), 0);
    EXPECT_EQ(l.lista.GetNumVallas(), 2);
    EXPECT_TRUE(l.lista.IsVallaElectrificada("VALLAOESTE"));
    EXPECT_FALSE(l.lista.IsVallaElectrificada("Valla"));
    EXPECT_FALSE(l.lista.IsVallaElectrificada(nullptr));
    FicheroDatosTexto otro;
    ASSERT_EQ(otro.LeeTexto("[ .PUERTAS ( [ .TOKEN Cancela .FLAGS ( CANDADA ) ] ) ]", nullptr), 0);
    EXPECT_EQ(l.lista.Lee(otro.GetRaiz()), 0);
    EXPECT_EQ(l.lista.GetNumVallas(), 0);
    EXPECT_EQ(GetFlagPuertaPorNombre(&l.lista, nullptr, "cancela"), PUERTA_CANDADA);
    l.lista.Libera();
    EXPECT_EQ(l.lista.GetNumPuertas(), 0);
}

TEST(ListaPuertas, AnEntryWithoutItsNameIsReportedAndTheRestKept)
{
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .PUERTAS ( [ .FLAGS ( CANDADA ) ] [ .TOKEN Puerta ] ) "
                         ".VALLAS_ELECTRIFICADAS ( Valla ) ]",
                         nullptr),
              0);
    ListaPuertas lista;
    EXPECT_EQ(lista.LeePuertas(f.GetRaiz()->GetHijo("PUERTAS")), 1);
    EXPECT_EQ(lista.GetNumPuertas(), 2);
    EXPECT_EQ(lista.Lee(f.GetRaiz()), 0);
    EXPECT_TRUE(lista.IsVallaElectrificada("valla"));
    // A name longer than 255 characters is cut there.
    const std::string largo(300, 'A');
    FicheroDatosTexto g;
    ASSERT_EQ(g.LeeTexto(("[ .PUERTAS ( [ .TOKEN " + largo + " .FLAGS ( CANDADA ) ] ) ]").c_str(), nullptr), 0);
    EXPECT_EQ(lista.Lee(g.GetRaiz()), 0);
    EXPECT_EQ(lista.GetPuerta(0).nombre.size(), 255u);
    EXPECT_EQ(GetFlagPuertaPorNombre(&lista, nullptr, std::string(255, 'a').c_str()), PUERTA_CANDADA);
}

TEST(ListaPuertas, TheWorldsReaderKeepsTheListInTheWorld)
{
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .PUERTAS ( [ .TOKEN Puerta .FLAGS ( BLOQUEADA ) ] ) ]", nullptr), 0);
    Mundo mundo;
    EXPECT_EQ(GetLectorListaPuertas().Lee(mundo, f.GetRaiz()), 0);
    ASSERT_TRUE(mundo.Gestores().GetModificacionesDatos());
    EXPECT_EQ(GetFlagPuertaPorNombre(mundo.Gestores().GetModificacionesDatos().get(), nullptr, "PUERTA"),
              PUERTA_BLOQUEADA);
    // A mission without the section has an empty list, read.
    EXPECT_EQ(GetLectorListaPuertas().Lee(mundo, nullptr), 0);
    EXPECT_TRUE(mundo.Gestores().GetModificacionesDatos()->IsLeida());
    EXPECT_EQ(mundo.Gestores().GetModificacionesDatos()->GetNumPuertas(), 0);
}

}  // namespace
