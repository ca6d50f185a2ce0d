// End to end in the demo mission: the commando walks from the meadow onto the road, then runs down
// the road, over the bridge's deck and east to the building's door, each leg a route asked of its
// path tool, whose route follower hands the legs that cross a polygon's edge to the passage walk.
// Its position every tick equals a stored reference; a second run ends with the same world
// checksum; and a run saved mid-run (the game to a saved-game file, the path tool beside it), then
// loaded by a fresh mission in a fresh scene, ends with the checksum of the uninterrupted run.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference (tests/Juego/Motores/Peaton/referencias).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Registros/Registros.h"
#include "base/ChecksumXOR.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/ImagenReferencia.h"
#include "comun/MundoDemoGuardado.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t TICKS_MAXIMOS = 700;
constexpr const char* kPartida = "OUTPUT\\PUENTE.SAV";

struct Tramo {
    Vector3D punto;
    float velocidad;
    uint8_t corre;
};
// Onto the road at a walk, then at a run over the bridge to the door.
const Tramo kTramos[] = {{{1530, 860, 0}, 3.0f, 0}, {{1835, 1790, 0}, 6.0f, 1}};

// The demo data seen from a folder of this run's own: the packs and data linked, an empty OUTPUT
// where the saved game goes.
fs::path Instalacion()
{
    const char* tmp = std::getenv("TMPDIR");
    fs::path raiz = fs::path(tmp != nullptr ? tmp : "/tmp") / ("puente_" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    fs::create_directories(raiz / "OUTPUT");
    for (const char* nombre : {"DATA", "DATA.PCK", "DATA2.PCK"})
        fs::create_symlink(fs::path(BRDL_DIR_DEMO) / nombre, raiz / nombre);
    return raiz;
}

std::string Carpeta(const fs::path& p) { return p.string() + "/"; }

// The run's folder, removed however the test ends.
struct Borrado {
    fs::path ruta;
    ~Borrado() { fs::remove_all(ruta); }
};

struct Corrida {
    std::string error;
    std::string posiciones;  // one line a tick, then how each leg ended
    uint32_t suma[2] = {0, 0};
    int32_t tickCorte = -1;  // the tick a run that saves saves after
};

// The checksum of the world's block of a saved game, with the count of saved games loaded left out
// (a run cut and loaded has counted one load more than one that went on).
void SumaMundo(Mundo& m, uint32_t suma[2])
{
    EstadisticasMision* e = m.Gestores().GetIntendencia()->GetEstadisticas();
    const int32_t cargas = e->GetNumCargas();
    e->SetNumCargas(0);
    const std::vector<uint8_t> bytes = GrabaMundo(m);
    e->SetNumCargas(cargas);
    ChecksumXOR(bytes.data(), bytes.size(), suma[0], suma[1], false);
}

// The path tool's block, with the world's references in place.
std::vector<uint8_t> GrabaTool(Mundo& m, PathTool& tool)
{
    GanchoGrabaMundo gancho(m);
    GanchoGrabaMundo::Instalado instalado(gancho);
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return tool.Serializa(d, f); });
}

class Recorrido {
public:
    explicit Recorrido(const fs::path& instalacion) : carpeta(Carpeta(instalacion)) {}
    ~Recorrido() { Suelta(); }

    // The demo mission loaded and the commando put on its feet with a path tool; with `partida`
    // the saved game loaded over it and the path tool read from `bloqueTool`.
    std::string Empieza(const char* partida, const std::vector<uint8_t>* bloqueTool)
    {
        escena = std::make_unique<escena_demo::EscenaDemo>();
        const std::string error = escena->Carga(carpeta, 2);
        if (!error.empty()) return error;
        InicializaRegistrosClases();
        if (partida != nullptr) {
            if (escena->GetMision().CargaPartida(partida) != 0) return "the saved game does not load";
            // As the game shows a loaded game before it goes on: its first frame is drawn.
            escena->Pinta(lienzo.lienzo);
        }
        comando = escena->GetMundo().BuscaBicho("Comando");
        motor = comando != nullptr ? dynamic_cast<MotorPeaton*>(comando->GetMotor()) : nullptr;
        if (motor == nullptr) return "no commando with a pedestrian motor";
        if (bloqueTool == nullptr) {
            // The loaded world leaves the motor without a posture: the commando is put on its feet.
            motor->IniciaCambioPostura(FST_ANDANDO);
            if (motor->GetActividad() != ACT_LIBRE) return "the commando does not stand";
            if (CreaPathTool(&tool) != 0 || tool->Inicializa() != 0 || tool->SetBicho(comando) != 0)
                return "no path tool";
            return "";
        }
        tool = new PathTool;
        GanchoGrabaMundo gancho(escena->GetMundo());
        GanchoGrabaMundo::Instalado instalado(gancho);
        if (CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return tool->Serializa(d, f); }, *bloqueTool) != 0)
            return "the path tool does not load";
        return "";
    }
    // Asks the route of leg `i`; false when it is refused.
    bool PideTramo(int32_t i)
    {
        const Tramo& t = kTramos[i];
        PoligonoMapa* suelo = comando->GetPoligono()->geometria->GetPoligonoEnPunto(t.punto.x, t.punto.y);
        return suelo != nullptr &&
               tool->PideRuta(suelo, t.punto, t.velocidad, 0, t.corre, FL_USA_TRANSFERS, 0.0f, 1) == 0;
    }
    // One tick: the path tool steps its route follower, then the mission ticks and is drawn; the
    // line of the tick.
    std::string Tick(int32_t tick)
    {
        tool->Actualiza();
        escena->Tick();
        escena->Pinta(lienzo.lienzo);
        const Vector3D& p = comando->GetPosicion();
        char linea[160];
        std::snprintf(linea, sizeof linea, "%d %.3f %.3f %.3f %u %d %d %d\n", tick, p.x, p.y, p.z, comando->GetAngulo(),
                      comando->GetPoligono() != nullptr ? comando->GetPoligono()->indice : -1, motor->GetEstadoPeaton(),
                      tool->GetEstado());
        return linea;
    }
    std::string Fin(int32_t i, int32_t ticks)
    {
        const Tramo& t = kTramos[i];
        const Vector3D& p = comando->GetPosicion();
        char linea[160];
        std::snprintf(linea, sizeof linea, "leg to %.0f %.0f: path tool %d after %d ticks, %.1f units off\n", t.punto.x,
                      t.punto.y, tool->GetEstado(), ticks, std::hypot(p.x - t.punto.x, p.y - t.punto.y));
        return linea;
    }
    void Suelta()
    {
        if (tool != nullptr) LiberaPathTool(&tool);
        tool = nullptr;
        escena.reset();
    }

    std::string carpeta;
    // Every tick is drawn, as the game draws it: a loaded game waits for its first drawing, and
    // the drawing moves the animators' frame count.
    escena_demo::Lienzo lienzo{640, 480};
    std::unique_ptr<escena_demo::EscenaDemo> escena;
    Bicho* comando = nullptr;
    MotorPeaton* motor = nullptr;
    PathTool* tool = nullptr;
};

// The run: each leg asked once the last one arrived. With `corte` >= 0 the game is saved after
// that tick, everything is released, and a fresh scene loads the saved game and goes on.
Corrida Corre(const fs::path& instalacion, int32_t corte)
{
    Corrida c;
    std::ostringstream s;
    auto recorrido = std::make_unique<Recorrido>(instalacion);
    c.error = recorrido->Empieza(nullptr, nullptr);
    if (!c.error.empty()) return c;
    int32_t tick = 0;
    int32_t tramo = 0;
    int32_t ticksTramo = 0;
    if (!recorrido->PideTramo(0)) {
        c.error = "the first leg's route is refused";
        return c;
    }
    while (tick < TICKS_MAXIMOS) {
        s << recorrido->Tick(tick);
        ++tick;
        ++ticksTramo;
        const int32_t estado = recorrido->tool->GetEstado();
        if (estado != PATHTOOL_EN_CURSO) {
            s << recorrido->Fin(tramo, ticksTramo);
            if (estado != PATHTOOL_LLEGADO || ++tramo == int32_t(std::size(kTramos))) break;
            ticksTramo = 0;
            if (!recorrido->PideTramo(tramo)) {
                c.error = "a leg's route is refused";
                return c;
            }
            // Well into the run: the tick a saving run saves after.
            c.tickCorte = tick + 40;
        }
        if (tick == corte) {
            if (recorrido->escena->GetMision().GrabaPartida(kPartida) != 0) {
                c.error = "the game is not saved";
                return c;
            }
            const std::vector<uint8_t> bloque = GrabaTool(recorrido->escena->GetMundo(), *recorrido->tool);
            const fs::path fichero = instalacion / "OUTPUT" / "PUENTE.TOOL";
            std::ofstream(fichero, std::ios::binary)
                .write(reinterpret_cast<const char*>(bloque.data()), std::streamsize(bloque.size()));
            recorrido.reset();
            // A fresh scene: the saved game and the path tool read back from their files.
            std::ifstream f(fichero, std::ios::binary);
            const std::vector<uint8_t> leido((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            recorrido = std::make_unique<Recorrido>(instalacion);
            c.error = recorrido->Empieza(kPartida, &leido);
            if (!c.error.empty()) return c;
        }
    }
    SumaMundo(recorrido->escena->GetMundo(), c.suma);
    c.posiciones = s.str();
    return c;
}

TEST(MundoPuente, TheCommandoWalksThenRunsOverTheBridgeToTheDoor)
{
    const fs::path instalacion = Instalacion();
    const Borrado borrado{instalacion};
    const Corrida a = Corre(instalacion, -1);
    ASSERT_EQ(a.error, "");
    // Both legs arrive, the second at the door.
    size_t desde = 0;
    int32_t llegados = 0;
    while ((desde = a.posiciones.find("leg to", desde)) != std::string::npos) {
        const std::string fin = a.posiciones.substr(desde, a.posiciones.find('\n', desde) - desde);
        EXPECT_NE(fin.find("path tool 2"), std::string::npos) << fin;
        ++llegados;
        ++desde;
    }
    EXPECT_EQ(llegados, 2) << a.posiciones;

    const Corrida b = Corre(instalacion, -1);
    ASSERT_EQ(b.error, "");
    EXPECT_EQ(b.posiciones, a.posiciones);
    EXPECT_EQ(b.suma[0], a.suma[0]);
    EXPECT_EQ(b.suma[1], a.suma[1]);

    ASSERT_GT(a.tickCorte, 0);
    const Corrida cortada = Corre(instalacion, a.tickCorte);
    ASSERT_EQ(cortada.error, "");
    EXPECT_EQ(cortada.posiciones, a.posiciones) << "saved after tick " << a.tickCorte;
    EXPECT_EQ(cortada.suma[0], a.suma[0]) << "saved after tick " << a.tickCorte;
    EXPECT_EQ(cortada.suma[1], a.suma[1]);

    EXPECT_TRUE(referencia::ComparaTexto(a.posiciones, "Juego/Motores/Peaton", "recorrido_puente.txt"));
}

// What stands beyond a crossing, in the loaded demo world: the commando by the edge between the
// grass (polygon 97) and the road (98), asked across it to a point 20 beyond; a guard standing on
// the way back from that point to the crossing stops the commando at half the free part of it.
// `FraccionLibre` sees only what shares the step's height band.
class CruceDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        InicializaRegistrosClases();
        comando = escena.GetMundo().BuscaBicho("Comando");
        guardia = escena.GetMundo().BuscaBicho("Guardia1");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(guardia, nullptr);
        motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        ASSERT_NE(motor, nullptr);
        motor->IniciaCambioPostura(FST_ANDANDO);
        GeometriaEscenario* g = comando->GetPoligono()->geometria;
        hierba = g->GetPoligonoPorIndice(97);
        camino = g->GetPoligonoPorIndice(98);
        tramo = hierba->BuscaTramoVecino(camino);
        ASSERT_NE(tramo, nullptr);
        const float l = std::hypot(tramo->dx, tramo->dy);
        medio = {tramo->origen->x + 0.5f * tramo->dx, tramo->origen->y + 0.5f * tramo->dy};
        normal = {-tramo->dy / l, tramo->dx / l};  // into the grass
    }
    Punto2D En(float k) const { return {medio.x + k * normal.x, medio.y + k * normal.y}; }
    void Coloca(Bicho* b, Punto2D p, PoligonoMapa* suelo, float sobre = 0.0f)
    {
        b->SetPosicion({p.x, p.y, suelo->GetAlturaEn(p.x, p.y) + sobre}, suelo, b->GetAngulo());
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    Bicho* guardia = nullptr;
    MotorPeaton* motor = nullptr;
    PoligonoMapa* hierba = nullptr;
    PoligonoMapa* camino = nullptr;
    TramoPoligono* tramo = nullptr;
    Punto2D medio, normal;
};

TEST_F(CruceDemo, AGuardBeyondTheCrossingStopsTheCommandoAtHalfTheFreePart)
{
    const Punto2D lejos = En(-20.0f);
    ASSERT_TRUE(camino->ContienePunto(lejos));
    const PosMundo punto{lejos.x, lejos.y, camino->GetAlturaEn(lejos.x, lejos.y), camino};
    struct Caso {
        const char* nombre;
        float guardia;  // where the guard stands along the normal (0: far away)
        float sobre;  // how high above the floor
        bool frena;
    } const casos[] = {
        {"no one beyond", 0.0f, 0.0f, false},
        {"a guard 5 beyond the edge", -5.0f, 0.0f, true},
        {"the same guard 200 up", -5.0f, 200.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Coloca(comando, En(1.0f), hierba);
        motor->PasaAReposo();
        if (c.guardia != 0.0f)
            Coloca(guardia, En(c.guardia), camino, c.sobre);
        else
            Coloca(guardia, En(300.0f), guardia->GetPoligono());
        motor->SigueCamino(&punto, tramo, 3.0f, nullptr, 0);
        ASSERT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(comando->GetPoligono(), camino);
        // The crossing point: the edge's middle moved 0.2 toward the road's centre.
        Punto2D cruce = medio;
        camino->AcercaAlCentro(cruce.x, cruce.y);
        const Vector3D& p = comando->GetPosicion();
        if (!c.frena) {
            EXPECT_NEAR(p.x, cruce.x, 1e-3f);
            EXPECT_NEAR(p.y, cruce.y, 1e-3f);
            continue;
        }
        const float radio = guardia->GetVolumenColision()->GetRadio();
        const float largo = std::hypot(cruce.x - lejos.x, cruce.y - lejos.y);
        const float libre = (15.0f - radio) / largo;  // the guard stands 15 from the far point
        EXPECT_NEAR(p.x, lejos.x + 0.5f * libre * (cruce.x - lejos.x), 0.05f);
        EXPECT_NEAR(p.y, lejos.y + 0.5f * libre * (cruce.y - lejos.y), 0.05f);
    }
}

}  // namespace
