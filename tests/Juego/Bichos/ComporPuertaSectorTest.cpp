// The sector door: what it reads from its node, its swing and the requests that do not fit its
// state, forcing, its saved block, then on the demo mission's padlocked sector door in the
// building's partition: open by the mission's table, shut without it though its node says
// "ABIERTA", shutting its doorway only, shocking while live, and its saved block in the world.
#include "Juego/Bichos/ComporPuertaSector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mundo/Mundo.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

constexpr uint32_t PASO = 0x05555555;  // 7.5 degrees

struct Leida {
    FicheroDatosTexto fichero;
    ComporPuertaSector compor;
    int32_t resultado = 1;
    explicit Leida(const std::string& texto)
    {
        if (fichero.LeeTexto(texto.c_str(), nullptr) == 0) resultado = compor.Inicializa(fichero.GetRaiz());
    }
};

TEST(ComporPuertaSector, ReadsItsKeysWithTheirDefaults)
{
    using Campo = std::function<int32_t(const ComporPuertaSector&)>;
    const Campo bloqueada = [](const ComporPuertaSector& c) { return int32_t(c.GetHoja().bloqueada); };
    const Campo forzable = [](const ComporPuertaSector& c) { return int32_t(c.GetHoja().forzable); };
    const Campo tipo = [](const ComporPuertaSector& c) { return c.GetHoja().tipoPuerta; };
    const Campo abierta = [](const ComporPuertaSector& c) { return int32_t(c.IsEmpiezaAbierta()); };
    const Campo doble = [](const ComporPuertaSector& c) { return int32_t(c.IsDoble()); };
    struct Caso {
        const char* nombre;
        const char* texto;
        Campo campo;
        int32_t esperado;
    };
    const Caso casos[] = {
        {"not blocked", "[ .X 0 ]", bloqueada, 0},
        {"blocked", "[ .BLOQUEADA 1 ]", bloqueada, 1},
        {"a right side blocks whatever its value", "[ .BLOQUEADA_DERECHA 0 ]", bloqueada, 1},
        {"a left side blocks whatever its value", "[ .BLOQUEADA_IZQUIERDA 0 ]", bloqueada, 1},
        {"not forceable", "[ .X 0 ]", forzable, 0},
        {"a left side is forceable whatever its value", "[ .FORZABLE_IZQUIERDA 0 ]", forzable, 1},
        {"a right side is forceable", "[ .FORZABLE_DERECHA 1 ]", forzable, 1},
        {"no kind is a door", "[ .X 0 ]", tipo, 0},
        {"an unknown kind is a door", "[ .TIPO_PUERTA VENTANUCO ]", tipo, 0},
        {"a hole", "[ .TIPO_PUERTA AGUJERO ]", tipo, 3},
        {"a ladder door", "[ .TIPO_PUERTA PUERTA_ESCALA ]", tipo, 7},
        {"shut by default", "[ .X 0 ]", abierta, 0},
        {"open asked", "[ .ABIERTA 1 ]", abierta, 1},
        {"one leaf", "[ .X 0 ]", doble, 0},
        {"two leaves", "[ .DOBLE 1 ]", doble, 1},
    };
    for (const Caso& c : casos) {
        Leida l(c.texto);
        ASSERT_EQ(l.resultado, 0) << c.nombre;
        EXPECT_EQ(c.campo(l.compor), c.esperado) << c.nombre;
        EXPECT_EQ(l.compor.GetEstado(), ComporPuertaSector::CERRADA) << c.nombre;
        EXPECT_EQ(l.compor.GetHoja().estado, ComporPuertaSector::CERRADA) << c.nombre;
        EXPECT_EQ(l.compor.GetTicksGiro(), ComporPuertaSector::TICKS_GIRO) << c.nombre;
    }
}

// Requests and ticks on a door without owner: where the first leaf stands (in 7.5-degree steps
// from shut) and the state at the end.
TEST(ComporPuertaSector, SwingsReversesAndIgnoresRequestsThatDoNotFit)
{
    enum Paso { ABRE, CIERRA, FUERZA, TICK };
    struct Caso {
        const char* nombre;
        std::vector<std::pair<Paso, int32_t>> pasos;
        int32_t estado;
        int32_t pasosHoja;
    };
    const Caso casos[] = {
        {"a full opening", {{ABRE, 1}, {TICK, 11}}, ComporPuertaSector::ABRIENDO, 11},
        {"opened after 12 ticks", {{ABRE, 1}, {TICK, 12}}, ComporPuertaSector::ABIERTA, 12},
        {"open, then shut again", {{ABRE, 1}, {TICK, 12}, {CIERRA, 1}, {TICK, 12}}, ComporPuertaSector::CERRADA, 0},
        // A close request mid-swing turns back from where the leaves stand.
        {"reversed after 4 ticks", {{ABRE, 1}, {TICK, 4}, {CIERRA, 1}, {TICK, 3}}, ComporPuertaSector::CERRANDO, 1},
        {"reversed and shut", {{ABRE, 1}, {TICK, 4}, {CIERRA, 1}, {TICK, 4}}, ComporPuertaSector::CERRADA, 0},
        // Requests that do not fit the state leave the leaves at their stops.
        {"open an open door", {{ABRE, 1}, {TICK, 12}, {ABRE, 1}, {TICK, 12}}, ComporPuertaSector::ABIERTA, 12},
        {"open an opening door", {{ABRE, 1}, {TICK, 6}, {ABRE, 1}, {TICK, 6}}, ComporPuertaSector::ABIERTA, 12},
        {"close a shut door", {{CIERRA, 1}, {TICK, 12}}, ComporPuertaSector::CERRADA, 0},
        // Forcing leaves it ajar and shut; later swings take 10 ticks.
        {"forced", {{FUERZA, 1}, {TICK, 2}}, ComporPuertaSector::CERRADA, 2},
        {"forced, then opened in 10 ticks",
         {{FUERZA, 1}, {TICK, 2}, {ABRE, 1}, {TICK, 10}},
         ComporPuertaSector::ABIERTA,
         12},
    };
    for (const Caso& c : casos) {
        Leida l("[ .X 0 ]");
        ASSERT_EQ(l.resultado, 0);
        ComporPuertaSector& p = l.compor;
        for (const auto& [paso, n] : c.pasos) {
            for (int32_t i = 0; i < n; ++i) {
                switch (paso) {
                case ABRE: p.RecibeEvento(ComporPuertaSector::EVENTO_ABRE, nullptr); break;
                case CIERRA: p.RecibeEvento(ComporPuertaSector::EVENTO_CIERRA, nullptr); break;
                case FUERZA: p.RecibeEvento(ComporPuertaSector::EVENTO_FORZADA, nullptr); break;
                case TICK: p.Actualiza(); break;
                }
            }
        }
        EXPECT_EQ(p.GetEstado(), c.estado) << c.nombre;
        EXPECT_EQ(p.GetAnguloHoja(0) - p.GetAnguloCerrada(0), static_cast<uint32_t>(c.pasosHoja) * PASO) << c.nombre;
        EXPECT_EQ(p.GetHoja().anguloApertura, static_cast<uint32_t>(c.pasosHoja) * PASO) << c.nombre;
        EXPECT_EQ(p.GetAnguloCerrada(1) - p.GetAnguloHoja(1), static_cast<uint32_t>(c.pasosHoja) * PASO) << c.nombre;
        EXPECT_EQ(p.GetHoja().abierta, c.estado == ComporPuertaSector::ABIERTA ? 1 : 0) << c.nombre;
    }
}

TEST(ComporPuertaSector, ForcingClearsTheLocksAndShortensTheSwing)
{
    Leida l("[ .BLOQUEADA 1 .FORZABLE 1 ]");
    ASSERT_EQ(l.resultado, 0);
    l.compor.RecibeEvento(ComporPuertaSector::EVENTO_FORZADA, nullptr);
    EXPECT_EQ(l.compor.GetEstado(), ComporPuertaSector::FORZADA);
    EXPECT_EQ(l.compor.GetHoja().bloqueada, 0);
    EXPECT_EQ(l.compor.GetHoja().forzable, 0);
    EXPECT_EQ(l.compor.GetTicksGiro(), ComporPuertaSector::TICKS_GIRO - ComporPuertaSector::TICKS_MENOS_FORZADA);
}

// Shut, mid-opening, mid-closing and being forced: each saved block loads to the same bytes, and
// every shorter block fails and leaves the door released.
TEST(ComporPuertaSector, SavedInEveryStateLoadsToTheSameBytes)
{
    const auto graba = [](ComporPuertaSector& p) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p.Serializa(d, f); });
    };
    struct Caso {
        const char* nombre;
        int32_t evento;
        int32_t ticks;
        int32_t estado;
    };
    const Caso casos[] = {
        {"shut", 0, 0, ComporPuertaSector::CERRADA},
        {"opening", ComporPuertaSector::EVENTO_ABRE, 5, ComporPuertaSector::ABRIENDO},
        {"closing", ComporPuertaSector::EVENTO_CIERRA, 3, ComporPuertaSector::CERRANDO},
        {"forced", ComporPuertaSector::EVENTO_FORZADA, 1, ComporPuertaSector::FORZADA},
    };
    Leida l("[ .BLOQUEADA_DERECHA 1 .DOBLE 1 .TIPO_PUERTA AGUJERO ]");
    ASSERT_EQ(l.resultado, 0);
    ComporPuertaSector& p = l.compor;
    for (const Caso& c : casos) {
        if (c.evento != 0) p.RecibeEvento(c.evento, nullptr);
        for (int32_t i = 0; i < c.ticks; ++i) p.Actualiza();
        ASSERT_EQ(p.GetEstado(), c.estado) << c.nombre;
        const std::vector<uint8_t> bytes = graba(p);
        ComporPuertaSector cargada;
        bool todo = false;
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes, &todo),
                  0)
            << c.nombre;
        EXPECT_TRUE(todo) << c.nombre;
        EXPECT_EQ(cargada.GetEstado(), c.estado) << c.nombre;
        EXPECT_EQ(cargada.GetContador(), p.GetContador()) << c.nombre;
        EXPECT_EQ(cargada.GetAnguloHoja(1), p.GetAnguloHoja(1)) << c.nombre;
        EXPECT_EQ(graba(cargada), bytes) << c.nombre;
        for (size_t n : {size_t(0), size_t(5), bytes.size() / 2, bytes.size() - 1}) {
            ComporPuertaSector corta;
            const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, parte), 0)
                << c.nombre << " " << n;
            EXPECT_FALSE(corta.IsInicializado()) << c.nombre << " " << n;
        }
    }
}

// The demo mission's sector door on the interior's ground floor, padlocked by the mission's door
// table, and the commando to ask it.
class PuertaSectorDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        puerta = m.BuscaBicho("PuertaSector");
        comando = m.BuscaBicho("Comando");
        ASSERT_NE(puerta, nullptr);
        ASSERT_NE(comando, nullptr);
        compor = dynamic_cast<ComporPuertaSector*>(puerta->GetCompor());
        ASSERT_NE(compor, nullptr);
    }
    // The mission's door table gives the door these flags, and the door enters the world again.
    void ConFlags(const char* flags)
    {
        const std::string texto = std::string("( [ .TOKEN PuertaSector .FLAGS ( ") + flags + " ) ] )";
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(texto.c_str(), nullptr), 0);
        ListaPuertas* lista = escena.GetMundo().Gestores().GetModificacionesDatos().get();
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->LeePuertas(f.GetRaiz()), 0);
        compor->PostActualiza();
    }
    // The running list takes the door in at the end of a tick: one tick more than it needs.
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) escena.Tick();
    }

    escena_demo::EscenaDemo escena;
    Bicho* puerta = nullptr;
    Bicho* comando = nullptr;
    ComporPuertaSector* compor = nullptr;
};

TEST_F(PuertaSectorDemo, StandsOpenByTheTableAndShutWithoutIt)
{
    // The mission's table opens it: the walks between the rooms pass the doorway.
    EXPECT_EQ(puerta->GetTipoCompor(), TIPO_COMPOR_PUERTA_SECTOR);
    EXPECT_EQ(compor->GetEstado(), ComporPuertaSector::ABIERTA);
    EXPECT_EQ(compor->GetHoja().candada, 1);
    EXPECT_EQ(compor->GetHoja().abierta, 1);
    EXPECT_EQ(compor->GetHoja().anguloApertura, ANGULO_90);
    const PoligonoMapa* sector = puerta->GetPoligono();
    ASSERT_NE(sector, nullptr);
    EXPECT_NE(sector->flags & POLIGONO_PUERTA_INTERIOR, 0u);
    EXPECT_NE(sector->flags & POLIGONO_TRANSITABLE, 0u);
    EXPECT_FLOAT_EQ(sector->GetAlturaEn(puerta->GetPosicion().x, puerta->GetPosicion().y), compor->GetAlturaAbierta());
    EXPECT_FLOAT_EQ(compor->GetAlturaAbierta(), 0.0f);

    // Its node says "ABIERTA"; without the table's flag it enters the world shut. It stands in
    // the partition's doorway: shut, the doorway is a wall up to the upper floor and the rooms on
    // either side stay as they were.
    ConFlags("CANDADA");
    EXPECT_EQ(compor->GetEstado(), ComporPuertaSector::CERRADA);
    EXPECT_EQ(compor->GetHoja().abierta, 0);
    EXPECT_FLOAT_EQ(sector->GetAlturaEn(puerta->GetPosicion().x, puerta->GetPosicion().y), compor->GetAlturaCerrada());
    EXPECT_FLOAT_EQ(compor->GetAlturaCerrada(), 100.0f);
    EXPECT_EQ(sector->flags & POLIGONO_TRANSITABLE, 0u);
    for (const PosicionObjetivo& lado : {compor->GetHoja().accesoDelante, compor->GetHoja().accesoDetras}) {
        ASSERT_NE(lado.poligono, nullptr);
        EXPECT_NE(lado.poligono, sector);
        EXPECT_NE(lado.poligono->flags & POLIGONO_TRANSITABLE, 0u);
        EXPECT_FLOAT_EQ(lado.posicion.z, 0.0f);
    }
}

TEST_F(PuertaSectorDemo, ALiveDoorShocksTwiceWithoutNewSparks)
{
    ConFlags("ELECTRIFICABLE ELECTRIFICADA");
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_ABRE, comando);
    EXPECT_EQ(compor->GetEstado(), ComporPuertaSector::CERRADA);
    EXPECT_EQ(compor->GetDescargas(), 1);
    ASSERT_EQ(compor->GetChispas().size(), size_t(ComporPuertaSector::NUM_CHISPAS));
    EXPECT_EQ(compor->GetChispas().back().ticks, ComporPuertaSector::NUM_CHISPAS - 1);
    Ticks(2);
    const int32_t quedan = compor->GetChispas().back().ticks;
    EXPECT_LT(quedan, ComporPuertaSector::NUM_CHISPAS - 1);
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_CIERRA, comando);
    EXPECT_EQ(compor->GetDescargas(), 2);
    // The sparks already flying go on; none start again.
    ASSERT_EQ(compor->GetChispas().size(), size_t(ComporPuertaSector::NUM_CHISPAS));
    EXPECT_EQ(compor->GetChispas().back().ticks, quedan);
    // Without a character no one is shocked; the live door swings.
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_CIERRA, nullptr);
    EXPECT_EQ(compor->GetDescargas(), 2);

    // Power off: the request opens the door.
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_SIN_CORRIENTE, nullptr);
    EXPECT_EQ(compor->GetHoja().electrificada, 0);
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_ABRE, comando);
    EXPECT_EQ(compor->GetDescargas(), 2);
    EXPECT_EQ(compor->GetEstado(), ComporPuertaSector::ABRIENDO);
    Ticks(ComporPuertaSector::TICKS_GIRO);
    EXPECT_EQ(compor->GetEstado(), ComporPuertaSector::ABIERTA);
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_CON_CORRIENTE, nullptr);
    EXPECT_EQ(compor->GetHoja().electrificada, 1);
    // The sparks die out and the door leaves the running list.
    Ticks(ComporPuertaSector::NUM_CHISPAS + 1);
    EXPECT_TRUE(compor->GetChispas().empty());
    EXPECT_EQ(puerta->GetBitsListas() & LISTA_EJEC, 0);
}

TEST_F(PuertaSectorDemo, HeldOpenDoorCloses)
{
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_ABRE, comando);
    Ticks(ComporPuertaSector::TICKS_GIRO + 1);
    ASSERT_EQ(compor->GetEstado(), ComporPuertaSector::ABIERTA);
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_RETENIDA, nullptr);
    EXPECT_EQ(compor->GetHoja().retenida, 1);
    EXPECT_EQ(compor->GetEstado(), ComporPuertaSector::CERRANDO);
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_SOLTADA, nullptr);
    EXPECT_EQ(compor->GetHoja().retenida, 0);
    puerta->RecibeEvento(ComporPuertaSector::EVENTO_CANDADO_CORTADO, nullptr);
    EXPECT_EQ(compor->GetHoja().candada, 0);
}

// The same in the world, with its owner, sector and access points.
TEST_F(PuertaSectorDemo, SavedInTheWorldInEveryStateLoadsToTheSameBytes)
{
    const auto graba = [](ComporPuertaSector& p) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p.Serializa(d, f); });
    };
    struct Caso {
        const char* nombre;
        int32_t evento;
        int32_t ticks;
        int32_t estado;
    };
    const Caso casos[] = {
        {"shut", 0, 0, ComporPuertaSector::CERRADA},
        {"opening", ComporPuertaSector::EVENTO_ABRE, 5, ComporPuertaSector::ABRIENDO},
        {"closing", ComporPuertaSector::EVENTO_CIERRA, 3, ComporPuertaSector::CERRANDO},
        {"forced", ComporPuertaSector::EVENTO_FORZADA, 0, ComporPuertaSector::FORZADA},
    };
    ConFlags("CANDADA");
    for (const Caso& c : casos) {
        if (c.evento != 0) puerta->RecibeEvento(c.evento, comando);
        Ticks(c.ticks);
        ASSERT_EQ(compor->GetEstado(), c.estado) << c.nombre;
        const std::vector<uint8_t> bytes = graba(*compor);
        {
            ComporPuertaSector cargada;
            bool todo = false;
            ASSERT_EQ(
                CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes, &todo), 0)
                << c.nombre;
            EXPECT_TRUE(todo) << c.nombre;
            EXPECT_EQ(cargada.GetEstado(), c.estado) << c.nombre;
            EXPECT_EQ(cargada.GetContador(), compor->GetContador()) << c.nombre;
            EXPECT_EQ(graba(cargada), bytes) << c.nombre;
            cargada.QuitaDuenoBase();
        }
        for (size_t n : {size_t(0), size_t(5), bytes.size() / 2, bytes.size() - 1}) {
            ComporPuertaSector corta;
            const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, parte), 0)
                << c.nombre << " " << n;
            EXPECT_FALSE(corta.IsInicializado()) << c.nombre << " " << n;
        }
        // The loaded copy took the owner's kind data: the door gives it its own again.
        compor->PublicaTipo();
    }
}

}  // namespace
