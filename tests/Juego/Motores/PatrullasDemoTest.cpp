// The demo soldiers walk their recorded patrols ("PATRULLAJE") in the running demo mission for
// 2,000 ticks, a frame drawn after each tick as the mission screen does: their positions every 50
// ticks equal a stored reference; the game saved at tick 1,000 and loaded into a fresh mission
// reaches, at tick 2,000, the checksum of the run that went on uninterrupted, and walks the second
// half as it did.
//
// The behaviour that owns a soldier's movement manager in the game is not built yet, so the test
// owns one manager per soldier, built from the "GESTOR_MOVIMIENTO" node of the soldier's behaviour
// in the mission data, bound to the soldier, started on its patrol and ticked before each mission
// tick. The checksum covers the world's block of the saved game and the managers' blocks.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference (tests/Juego/Motores/referencias).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaMundo.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Registros/Registros.h"
#include "base/ChecksumXOR.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/ImagenReferencia.h"
#include "comun/MundoDemoGuardado.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"

// PatrullasDemoPie.cpp.
bool PonDePieSoldado(Bicho* bicho);

namespace {

constexpr int32_t TICKS = 2000;
constexpr int32_t TICK_GRABADO = 1000;
constexpr int32_t CADA = 50;
constexpr const char* PARTIDA = "OUTPUT\\PATRULLAS.SAV";
const char* const kSoldados[] = {"Guardia2", "Guardia3", "Centinela"};

// The "GESTOR_MOVIMIENTO" node of a soldier's behaviour in the mission file or its base file.
class DefinicionesSoldados {
public:
    ~DefinicionesSoldados()
    {
        for (FicheroDatos* f : ficheros) g_GestorFicherosDatos->LiberaFichero(f);
    }
    const NodoDatos* Gestor(const char* nombre)
    {
        for (const char* fichero : {"DATA\\MISIONES\\DEMO\\DEMO.MIS", "DATA\\MISIONES\\DEMO\\BASE.DAT"}) {
            FicheroDatos* f = g_GestorFicherosDatos->Carga(fichero, nullptr);
            if (f == nullptr) continue;
            ficheros.push_back(f);
            const NodoDatos* mundo = f->GetRaiz()->GetHijo("MUNDO");
            const NodoDatos* bichos = mundo != nullptr ? mundo->GetHijo("BICHOS") : nullptr;
            for (int32_t i = 0; bichos != nullptr && i < bichos->GetNumHijos(); ++i) {
                const NodoDatos* b = bichos->GetHijoIndice(i);
                char token[64] = {};
                b->GetCadena("TOKEN", token, sizeof token, "");
                const NodoDatos* compor = b->GetHijo("COMPORTAMIENTO");
                if (std::string(token) != nombre || compor == nullptr || compor->GetNumHijos() < 2) continue;
                if (const NodoDatos* g = compor->GetHijoIndice(1)->GetHijo("GESTOR_MOVIMIENTO")) return g;
            }
        }
        return nullptr;
    }

private:
    std::vector<FicheroDatos*> ficheros;
};

// The world's save hook of the running world, while the managers' blocks are written or read.
class ConGancho {
public:
    explicit ConGancho(Mundo& m) : gancho(m), anterior(GetMundoGrabaCarga()) { PonMundoGrabaCarga(&gancho); }
    ~ConGancho() { PonMundoGrabaCarga(anterior); }

private:
    GanchoGrabaMundo gancho;
    MundoGrabaCarga* anterior;
};

struct Patrullero {
    Bicho* bicho = nullptr;
    std::unique_ptr<GestorMovimiento> gestor;
};

class PatrullasDemo : public ::testing::Test {
protected:
    void TearDown() override { Suelta(); }

    // Loads the demo mission; false (with a failure) when it does not.
    bool Carga(escena_demo::EscenaDemo& e)
    {
        const std::string error = e.Carga(BRDL_DIR_DEMO, 2);
        EXPECT_EQ(error, "");
        InicializaRegistrosClases();
        return error.empty();
    }
    // A manager for each soldier of the world, built from its definition, on its feet, patrolling.
    void Arranca(Mundo& m)
    {
        DefinicionesSoldados definiciones;
        for (const char* nombre : kSoldados) {
            Bicho* b = m.BuscaBicho(nombre);
            if (b == nullptr) continue;
            const NodoDatos* nodo = definiciones.Gestor(nombre);
            ASSERT_NE(nodo, nullptr) << nombre;
            ASSERT_TRUE(PonDePieSoldado(b)) << nombre;
            Patrullero p;
            p.bicho = b;
            p.gestor = std::make_unique<GestorMovimiento>();
            ASSERT_EQ(p.gestor->Inicializa(nodo), 0) << nombre;
            ASSERT_EQ(p.gestor->SetBicho(b), 0) << nombre;
            ASSERT_TRUE(p.gestor->IsConPatrulla()) << nombre;
            p.gestor->IniciaPatrulla();
            patrulleros.push_back(std::move(p));
        }
    }
    // The managers loaded from their blocks, bound to the soldiers of the world by name.
    void Recupera(Mundo& m, const std::vector<std::vector<uint8_t>>& bloques)
    {
        ConGancho gancho(m);
        for (const std::vector<uint8_t>& bytes : bloques) {
            Patrullero p;
            p.gestor = std::make_unique<GestorMovimiento>();
            bool todo = false;
            ASSERT_EQ(
                CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p.gestor->GrabaCarga(d, f); }, bytes, &todo),
                0);
            ASSERT_TRUE(todo);
            p.bicho = p.gestor->GetBicho();
            ASSERT_NE(p.bicho, nullptr);
            patrulleros.push_back(std::move(p));
        }
    }
    std::vector<std::vector<uint8_t>> Bloques(Mundo& m)
    {
        ConGancho gancho(m);
        std::vector<std::vector<uint8_t>> bloques;
        for (Patrullero& p : patrulleros)
            bloques.push_back(
                GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return p.gestor->GrabaCarga(d, f); }));
        return bloques;
    }
    // The checksum of the world's block and the managers' blocks.
    uint64_t Suma(Mundo& m)
    {
        std::vector<uint8_t> todo = GrabaMundo(m);
        for (const std::vector<uint8_t>& b : Bloques(m)) todo.insert(todo.end(), b.begin(), b.end());
        uint32_t x = 0, y = 0;
        ChecksumXOR(todo.data(), todo.size(), x, y, false);
        return (uint64_t(x) << 32) | y;
    }
    // One tick: the managers, then the mission, then a frame drawn.
    void Tick(escena_demo::EscenaDemo& e, int32_t tick)
    {
        for (Patrullero& p : patrulleros) p.gestor->Actualiza();
        e.Tick();
        e.Pinta(lienzo.lienzo);
        if (tick % CADA != 0) return;
        char linea[160];
        for (Patrullero& p : patrulleros) {
            const Vector3D& v = p.bicho->GetPosicion();
            const PatrullaGrabada* patrulla = p.gestor->GetPatrulla();
            std::snprintf(linea, sizeof linea,
                          "%d %s %.2f %.2f %.2f %u patrol %d at %d manager %d command %d step %d\n", tick,
                          p.bicho->GetNombre(), v.x, v.y, v.z, p.bicho->GetAngulo(),
                          patrulla ? patrulla->GetEstado() : -1, patrulla ? patrulla->GetCursor().indice : -1,
                          p.gestor->GetEstado(), p.gestor->GetComando(), p.gestor->GetIndicePaso());
            recorrido << linea;
        }
    }
    void Suelta()
    {
        for (Patrullero& p : patrulleros) p.gestor->LiberaDatos();
        patrulleros.clear();
    }

    std::vector<Patrullero> patrulleros;
    std::ostringstream recorrido;
    escena_demo::Lienzo lienzo{64, 48};
};

TEST_F(PatrullasDemo, ThePatrolsRunTwoThousandTicksAndASavedGameGoesOnTheSameWay)
{
    uint64_t sumaFinal = 0;
    std::vector<std::vector<uint8_t>> bloques;
    {
        escena_demo::EscenaDemo escena;
        ASSERT_TRUE(Carga(escena));
        Arranca(escena.GetMundo());
        ASSERT_GE(patrulleros.size(), 3u);
        for (int32_t tick = 1; tick <= TICKS; ++tick) {
            Tick(escena, tick);
            if (tick != TICK_GRABADO) continue;
            ASSERT_EQ(escena.GetMision().GrabaPartida(PARTIDA), 0);
            bloques = Bloques(escena.GetMundo());
        }
        sumaFinal = Suma(escena.GetMundo());
        Suelta();
    }
    const std::string completo = recorrido.str();

    // Every soldier patrols: each has moved from where the first line saw it.
    for (const char* nombre : kSoldados) {
        const size_t primera = completo.find(std::string(" ") + nombre + " ");
        const size_t ultima = completo.rfind(std::string(" ") + nombre + " ");
        if (primera == std::string::npos) continue;
        EXPECT_NE(completo.substr(primera, completo.find(" patrol", primera) - primera),
                  completo.substr(ultima, completo.find(" patrol", ultima) - ultima))
            << nombre << " never moved";
    }

    EXPECT_TRUE(referencia::ComparaTexto(completo, "Juego/Motores", "patrullas_demo.txt"));

    // A fresh mission loads the game saved at tick 1,000 and the managers' blocks, and goes on.
    recorrido.str("");
    escena_demo::EscenaDemo otra;
    ASSERT_TRUE(Carga(otra));
    ASSERT_EQ(otra.GetMision().CargaPartida(PARTIDA), 0);
    // A loaded game goes on once its first frame is drawn.
    otra.Pinta(lienzo.lienzo);
    Recupera(otra.GetMundo(), bloques);
    for (int32_t tick = TICK_GRABADO + 1; tick <= TICKS; ++tick) Tick(otra, tick);
    EXPECT_EQ(Suma(otra.GetMundo()), sumaFinal);
    const std::string segunda = recorrido.str();
    EXPECT_EQ(segunda, completo.substr(completo.size() - segunda.size()))
        << "the loaded game walks the second half as the uninterrupted run did";
    Suelta();
}

}  // namespace
