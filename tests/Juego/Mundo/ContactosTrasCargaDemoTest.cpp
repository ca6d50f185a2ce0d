// Walkers saved mid-walk in the running demo mission and loaded into a fresh one go on bit for bit
// as they did: the spy walks three go-to orders on the meadow north of the river, out of every
// soldier's sight (the guard post's guard and the bridge sentry, who would shoot him, see the
// meadow farther north and west), while the river patrol walks its route in two rows, the game is
// saved while they walk (the squad's rear soldier close behind the one ahead of him, then the spy
// on his way) and loaded, the loaded world's
// contact grids hold the walkers as the saved world's did, and every later tick the walkers stand
// where they stood in the uninterrupted run, to the last bit, and the world's checksum is the same.
//
// The walkers' contact grids are not saved: a loaded world refills them as the last tick's contact
// pass left them, so that a walker's first step after the load finds the same neighbours. (Without
// it the rear soldier's overlapping walker of the tick after the save is not found, and that
// tick's world differs.)
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/MundoDemoGuardado.h"

namespace {

constexpr int32_t TICKS = 240;
const char* const kCaminantes[] = {"ESPIA", "PATRULLA_RIO_S", "PATRULLA_RIO_0_0", "PATRULLA_RIO_1_0"};

// The spy's go-to orders: south, west behind the river patrol and back east, out of sight.
struct OrdenEspia {
    int32_t tick;
    float x, y;
};
constexpr OrdenEspia kOrdenes[] = {{80, 1380.0f, 970.0f}, {140, 1300.0f, 980.0f}, {210, 1420.0f, 960.0f}};

// The saves: the squad walking in two rows, and the spy walking his second order; the world's
// checksum is compared every tick after each.
struct Grabado {
    int32_t tick;
    const char* partida;
};
constexpr Grabado kGrabados[] = {{130, "OUTPUT\\CONTACTOS_130.SAV"}, {160, "OUTPUT\\CONTACTOS_160.SAV"}};

class ContactosTrasCarga : public ::testing::Test {
protected:
    bool Carga(escena_demo::EscenaDemo& e)
    {
        const std::string error = e.Carga(BRDL_DIR_DEMO, 2);
        EXPECT_EQ(error, "");
        InicializaRegistrosClases();
        return error.empty();
    }
    // One tick as the mission screen runs it (the orders due first, then a frame drawn): the
    // walkers' places, exact, and the world's checksum.
    std::string Tick(escena_demo::EscenaDemo& e, int32_t tick)
    {
        for (const OrdenEspia& o : kOrdenes)
            if (o.tick == tick) EXPECT_TRUE(e.Recorre("ESPIA", {o.x, o.y})) << "tick " << tick;
        e.Tick();
        e.Pinta(lienzo.lienzo);
        std::string linea = std::to_string(tick);
        char texto[160];
        for (const char* nombre : kCaminantes) {
            const Bicho* b = e.GetMundo().BuscaBicho(nombre);
            if (b == nullptr) {
                ADD_FAILURE() << nombre << " is missing at tick " << tick;
                continue;
            }
            const Vector3D& p = b->GetPosicion();
            std::snprintf(texto, sizeof texto, " %s %a %a %a %u", nombre, double(p.x), double(p.y), double(p.z),
                          b->GetAngulo());
            linea += texto;
        }
        std::snprintf(texto, sizeof texto, " world %08" PRIX32 "\n", SumaMundo(e.GetMundo()));
        return linea + texto;
    }

    // The walkers each scene's contact grid holds, cell by cell in the order a walker's scan
    // visits them.
    static std::string Rejillas(Mundo& m)
    {
        std::string texto;
        for (int32_t i = 0; i < m.GetNumEscenariosGeometria(); ++i) {
            GeometriaEscenario* g = m.GetGeometriaEscenario(i);
            RejillaColision* r = g != nullptr ? g->rejillaColision.get() : nullptr;
            if (r == nullptr || !r->HayCeldas()) continue;
            for (int32_t c = 0; c < r->GetNumColumnas(); ++c)
                for (int32_t f = 0; f < r->GetNumFilas(); ++f) {
                    CeldaColision* celda = r->GetCeldaEn(c, f);
                    if (celda == nullptr) continue;
                    for (auto* n = celda->bichos.siguiente; n != &celda->bichos; n = n->siguiente)
                        if (n->elemento != nullptr)
                            texto += std::to_string(i) + " " + std::to_string(c) + " " + std::to_string(f) + " " +
                                     static_cast<Bicho*>(n->elemento)->GetNombre() + "\n";
                }
        }
        return texto;
    }

    escena_demo::Lienzo lienzo{640, 480};
};

TEST_F(ContactosTrasCarga, WalkersSavedMidWalkGoOnBitForBitWithTheSameWorld)
{
    std::vector<std::string> seguido(TICKS + 1);
    std::vector<std::string> rejillas;
    {
        escena_demo::EscenaDemo escena;
        ASSERT_TRUE(Carga(escena));
        for (int32_t tick = 1; tick <= TICKS; ++tick) {
            seguido[tick] = Tick(escena, tick);
            for (const Grabado& g : kGrabados)
                if (g.tick == tick) {
                    ASSERT_EQ(escena.GetMision().GrabaPartida(g.partida), 0) << g.partida;
                    rejillas.push_back(Rejillas(escena.GetMundo()));
                }
        }
    }
    // The spy walks at the second save and walks his last order.
    const auto sitio = [&](int32_t tick) { return seguido[tick].substr(0, seguido[tick].find(" PATRULLA_RIO_S")); };
    const auto sinTick = [&](int32_t tick) { return sitio(tick).substr(sitio(tick).find(' ')); };
    EXPECT_NE(sinTick(160), sinTick(161)) << "the spy does not walk at the second save";
    EXPECT_NE(sinTick(215), sinTick(TICKS)) << "the spy does not walk his last order";

    for (size_t i = 0; i < std::size(kGrabados); ++i) {
        const Grabado& g = kGrabados[i];
        SCOPED_TRACE(g.partida);
        escena_demo::EscenaDemo otra;
        ASSERT_TRUE(Carga(otra));
        ASSERT_EQ(otra.GetMision().CargaPartida(g.partida), 0);
        // The loaded world's grids hold the walkers where the saved world's did, in the same order.
        EXPECT_NE(rejillas[i].find("PATRULLA_RIO_1_0"), std::string::npos) << rejillas[i];
        EXPECT_EQ(Rejillas(otra.GetMundo()), rejillas[i]);
        // A loaded game goes on once its first frame is drawn; the mission screen's update before
        // that drawing runs only the windows and the interface.
        otra.Tick();
        otra.Pinta(lienzo.lienzo);
        for (int32_t tick = g.tick + 1; tick <= TICKS; ++tick) {
            const std::string linea = Tick(otra, tick);
            const auto sinMundo = [](const std::string& l) { return l.substr(0, l.find(" world")); };
            ASSERT_EQ(sinMundo(linea), sinMundo(seguido[tick]))
                << "the loaded walkers part from the uninterrupted ones at tick " << tick;
            ASSERT_EQ(linea, seguido[tick]) << "the loaded world parts from the uninterrupted one at tick " << tick;
        }
    }
}

}  // namespace
