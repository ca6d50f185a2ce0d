// The path tool over small grid scenes with the real route search and Camino builder, walking a
// bicho whose motor follows a script: requests and their refusals, the tick guard, the query of
// several targets, the notifications, the pool and the save record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Mundo/RegistrosMundo.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EscenaBusqueda.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t CAPACIDADES = 0x77F;

// A motor that takes every go-to order and then shows the state the test sets.
class MotorGuion : public Motor {
public:
    int32_t ordenes = 0;
    int32_t ordenes3D = 0;
    int32_t tras = MOV_EN_CURSO;
    void PonEstado(int32_t valor) { estado = valor; }
    void Orden() { ++ordenes, estado = tras; }
    bool IrAPosicion(const PosMundo*, float, uint32_t) override { return Orden(), true; }
    void SigueCamino(const PosMundo*, TramoPoligono*, float, const Vector3D*, uint32_t) override { Orden(); }
    void IrAPosicion3D(const PosMundo*, float, uint32_t) override { Orden(), ++ordenes3D; }
    void SigueCamino3D(const PosMundo*, TramoPoligono*, float, uint32_t) override { Orden(), ++ordenes3D; }
    void Para() override {}
    void SetOpcionRuta(int32_t) override {}
    int32_t Serializa(int32_t, FlujoGrabaCarga*) override { return 0; }
};

class Reloj : public GERelojMision {
public:
    uint32_t GetTicks() const override { return tick; }
    uint32_t tick = 1;
};

class PathToolPrueba : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_EQ(buscador.Inicializa(256), 0);
        entorno.bicho.tipo = 1;
        PonBuscadorPathTools(&buscador);
        PonRelojMision(&reloj);
        ASSERT_EQ(CreaPoolPathTools(CAPACIDAD_POOL_PATHTOOLS), 0);
        // A 4 x 3 grid whose cells (1, 0) and (2, 0) are walls: from row 0's ends the route
        // goes round through row 1.
        lista = prueba::EscenaRejilla(4, 3, [](int32_t c, int32_t r, demo::PoligonoSector& p) {
            if (r == 0 && (c == 1 || c == 2)) p.flags &= ~POLIGONO_TRANSITABLE;
        });
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
        ASSERT_EQ(motor.SetBicho(&bicho), 0);
        bicho.SetMotor(&motor);
        bicho.SetNombre("ANDARIN");
        Coloca({5, 5, 0});
        ASSERT_EQ(CreaPathTool(&tool), 0);
        ASSERT_EQ(tool->Inicializa(), 0);
        ASSERT_EQ(tool->SetBicho(&bicho), 0);
    }
    void TearDown() override
    {
        LiberaPathTool(&tool);
        for (PathTool*& t : otras) LiberaPathTool(&t);
        bicho.SetMotor(nullptr);
        LiberaPoolPathTools();
        PonRelojMision(nullptr);
        PonBuscadorPathTools(nullptr);
    }
    PoligonoMapa* En(float x, float y) { return g->GetPoligonoEnPunto(x, y); }
    void Coloca(Vector3D p)
    {
        bicho.PonPosicion(p);
        bicho.SetPoligono(En(p.x, p.y));
    }
    uint32_t Pide(Vector3D p, uint32_t fl = CAPACIDADES)
    {
        return tool->PideRuta(En(p.x, p.y), p, 3.0f, TMOV_ALIADO, 0, fl, 0.0f, 1);
    }

    prueba::EntornoBusquedaPrueba entorno;
    Buscador buscador{&entorno};
    Reloj reloj;
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    Bicho bicho;
    MotorGuion motor;
    PathTool* tool = nullptr;
    std::vector<PathTool*> otras;
};

TEST_F(PathToolPrueba, RequestsAndTheirOutcomes)
{
    struct Caso {
        const char* nombre;
        PoligonoMapa* poligono;
        Vector3D destino;
        uint32_t fl;
        uint32_t resultado;
        int32_t estado;
    };
    const Caso casos[] = {
        {"the bicho's own point", En(5, 5), {5, 5, 0}, CAPACIDADES, 0, PATHTOOL_LLEGADO},
        {"target outside its polygon", En(5, 5), {35, 5, 0}, CAPACIDADES, 1, PATHTOOL_NINGUNO},
        {"50 above the floor is searched", En(35, 25), {35, 25, 50}, CAPACIDADES, 0, PATHTOOL_EN_CURSO},
        {"51 above the floor fails", En(35, 25), {35, 25, 51}, CAPACIDADES, 1, PATHTOOL_FALLIDO},
        {"51 above the floor in 3D mode", En(35, 25), {35, 25, 51}, CAPACIDADES | FL_USA_MODO_3D, 0, PATHTOOL_EN_CURSO},
        {"a wall cell", En(15, 5), {15, 5, 0}, CAPACIDADES, 1, PATHTOOL_FALLIDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_EQ(tool->Inicializa(), 0);
        ASSERT_EQ(tool->SetBicho(&bicho), 0);
        motor.PonEstado(MOV_PARADO);
        EXPECT_EQ(tool->PideRuta(c.poligono, c.destino, 3.0f, TMOV_ALIADO, 0, c.fl, 0.0f, 1), c.resultado);
        EXPECT_EQ(tool->GetEstado(), c.estado);
        EXPECT_EQ(tool->IsCaminando(), c.estado == PATHTOOL_EN_CURSO);
    }
}

TEST_F(PathToolPrueba, WalkingRouteTicksOncePerMissionTickAndReportsItsLength)
{
    ASSERT_EQ(Pide({35, 5, 0}), 0u);
    ASSERT_EQ(tool->GetEstado(), PATHTOOL_EN_CURSO);
    ASSERT_GT(tool->GetCamino()->GetNumEtapas(), 0);
    // Round the walls: longer than the straight 30 units.
    EXPECT_GT(tool->GetLongitud(), 30.0f);
    reloj.tick = 5;
    motor.PonEstado(MOV_TERMINADO);
    const int32_t antes = motor.ordenes;
    tool->Actualiza();
    tool->Actualiza();
    EXPECT_EQ(tool->GetNumActualizaciones(), 1);
    EXPECT_EQ(motor.ordenes, antes + 1);
    // Arrived: no length.
    motor.tras = MOV_TERMINADO;
    for (uint32_t t = 6; t < 20 && tool->GetEstado() == PATHTOOL_EN_CURSO; ++t) {
        reloj.tick = t;
        motor.PonEstado(MOV_TERMINADO);
        tool->Actualiza();
    }
    EXPECT_EQ(tool->GetEstado(), PATHTOOL_LLEGADO);
    EXPECT_EQ(tool->GetLongitud(), -1.0f);
}

TEST_F(PathToolPrueba, AWalkerClassFollowsWhatTheBodyIsDoing)
{
    // A diver asking as a walker is searched as a diver, which the dry grid does not carry; the
    // kind its behaviour publishes does not count: a walker is searched as a walker, on the floor.
    struct Caso {
        const char* nombre;
        int32_t estadoFisico;
        int32_t tipoCompor;
        uint32_t resultado;
    };
    const Caso casos[] = {
        {"under water", FST_BUCEANDO, 0, 1},
        {"on foot, behaviour kind 6", FST_ANDANDO, 6, 0},
        {"on foot, behaviour kind 5", FST_ANDANDO, 5, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        tool->Cancela();
        motor.ordenes = motor.ordenes3D = 0;
        motor.PonEstado(MOV_PARADO);
        bicho.SetEstadoFisico(c.estadoFisico);
        bicho.PonTipoCompor(c.tipoCompor);
        EXPECT_EQ(tool->PideRuta(En(35, 5), {35, 5, 0}, 3.0f, TMOV_ALEMAN, 0, CAPACIDADES, 0.0f, 1), c.resultado);
        EXPECT_EQ(motor.ordenes > 0, c.resultado == 0);
        EXPECT_EQ(motor.ordenes3D, 0);
    }
}

TEST_F(PathToolPrueba, NotificationsDropOnlyRoutesWhoseComingLegsUseThePolygon)
{
    ASSERT_EQ(Pide({35, 5, 0}), 0u);
    const Camino* c = tool->GetCamino();
    ASSERT_GE(c->GetNumEtapas(), 2);
    PoligonoMapa* primero = c->GetEtapa(0)->poligono;
    // Walk past the first legs.
    motor.PonEstado(MOV_TERMINADO);
    reloj.tick = 2;
    tool->Actualiza();
    motor.PonEstado(MOV_TERMINADO);
    reloj.tick = 3;
    tool->Actualiza();
    ASSERT_EQ(tool->GetEstado(), PATHTOOL_EN_CURSO);
    ASSERT_EQ(tool->BuscaPoligonoEnCamino(primero), ENCAMINO_PASADA);
    NotificaPathTools(primero);
    EXPECT_EQ(tool->GetSeguidor()->GetEstado(), SEGUIDOR_EN_CURSO);
    // A flag change without bit 0 changes nothing either.
    PoligonoMapa* ultimo = c->GetEtapa(c->GetNumEtapas())->poligono;
    NotificaPathToolsB(ultimo, 2);
    EXPECT_EQ(tool->GetSeguidor()->GetEstado(), SEGUIDOR_EN_CURSO);
    NotificaPathToolsB(ultimo, 1);
    EXPECT_EQ(tool->GetSeguidor()->GetEstado(), SEGUIDOR_RUTA_QUITADA);
    EXPECT_EQ(tool->GetCamino()->GetNumEtapas(), 0);
    reloj.tick = 4;
    EXPECT_EQ(tool->Actualiza(), PATHTOOL_RUTA_QUITADA);
}

TEST_F(PathToolPrueba, QueryPicksTheNearestCandidateCountingUnreachableOnes)
{
    ASSERT_EQ(tool->EmpiezaConsulta(TMOV_ALIADO, 3.0f, 0, CAPACIDADES, 0.0f, 1), 0);
    const Vector3D puntos[] = {{35, 25, 0}, {15, 5, 0}, {5, 25, 0}};
    for (const Vector3D& p : puntos) {
        Vector3D q = p;
        EXPECT_EQ(tool->AnadePuntoConsulta(En(p.x, p.y), &q), 0);
    }
    EXPECT_EQ(tool->GetNumCandidatos(), 3);
    int32_t indice = -1;
    Camino* mejor = tool->CalculaConsulta(0, &indice);
    ASSERT_NE(mejor, nullptr);
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(tool->CalculaConsulta(1, &indice), nullptr);
    tool->TerminaConsulta();
    EXPECT_EQ(tool->GetNumCandidatos(), 0);
    EXPECT_FALSE(tool->IsConsultaAbierta());
    Vector3D q{5, 25, 0};
    EXPECT_EQ(tool->AnadePuntoConsulta(En(5, 25), &q), 1);
}

TEST_F(PathToolPrueba, PoolIsFullAtItsCapacityAndFillsFreedSlotsFromTheEnd)
{
    // The fixture's tool is slot 0.
    for (int32_t i = 1; i < CAPACIDAD_POOL_PATHTOOLS; ++i) {
        PathTool* t = nullptr;
        ASSERT_EQ(CreaPathTool(&t), 0);
        otras.push_back(t);
    }
    PathTool* demas = nullptr;
    EXPECT_EQ(CreaPathTool(&demas), 1);
    EXPECT_EQ(CreaPathTool(nullptr), 1);
    EXPECT_EQ(GetNumPathTools(), CAPACIDAD_POOL_PATHTOOLS);
    PathTool* ultimo = otras.back();
    PathTool*& tercero = otras[2];
    ASSERT_EQ(tercero->GetIndicePool(), 3);
    LiberaPathTool(&tercero);
    EXPECT_EQ(tercero, nullptr);
    EXPECT_EQ(GetPathTool(3), ultimo);
    EXPECT_EQ(ultimo->GetIndicePool(), 3);
    EXPECT_EQ(GetNumPathTools(), CAPACIDAD_POOL_PATHTOOLS - 1);
    otras.pop_back();
    otras[2] = ultimo;
    ASSERT_EQ(CreaPathTool(&demas), 0);
    otras.push_back(demas);
    EXPECT_EQ(demas->GetIndicePool(), CAPACIDAD_POOL_PATHTOOLS - 1);
}

std::vector<uint8_t> Graba(PathTool& t)
{
    FlujoEscrituraMemoria f(256, 256);
    EXPECT_EQ(t.Serializa(GRABA, &f), 0);
    uint32_t n = 0;
    const uint8_t* datos = f.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

int32_t Carga(PathTool& t, const std::vector<uint8_t>& datos)
{
    FlujoLecturaMemoria f;
    f.SetDatos(datos.data(), static_cast<uint32_t>(datos.size()));
    return t.Serializa(CARGA, &f);
}

TEST_F(PathToolPrueba, SaveLoadsBackAndRefusesWhatCannotBe)
{
    ASSERT_EQ(Pide({35, 5, 0}), 0u);
    ASSERT_EQ(tool->EmpiezaConsulta(TMOV_ALIADO, 3.0f, 0, CAPACIDADES, 0.0f, 1), 0);
    Vector3D q{15, 5, 0};
    ASSERT_EQ(tool->AnadePuntoConsulta(En(15, 5), &q), 0);
    q = {5, 25, 0};
    ASSERT_EQ(tool->AnadePuntoConsulta(En(5, 25), &q), 0);
    const std::vector<uint8_t> datos = Graba(*tool);
    ASSERT_EQ(std::memcmp(datos.data() + 1, "PATH", 4), 0);
    ASSERT_EQ(std::memcmp(datos.data() + datos.size() - 4, "PATH", 4), 0);

    // Loaded into a tool outside the pool: back into its saved slot, saving the same bytes.
    auto fuera = std::make_unique<PathTool>();
    LiberaPathTool(&tool);
    ASSERT_EQ(Carga(*fuera, datos), 0);
    EXPECT_EQ(GetPathTool(0), fuera.get());
    EXPECT_EQ(fuera->GetNumCandidatos(), 2);
    EXPECT_EQ(Graba(*fuera), datos);

    struct Caso {
        const char* nombre;
        std::vector<uint8_t> bytes;
    };
    std::vector<Caso> casos;
    auto cambia = [&](const char* nombre, size_t desde, std::vector<uint8_t> nuevos) {
        std::vector<uint8_t> b = datos;
        std::copy(nuevos.begin(), nuevos.end(), b.begin() + static_cast<std::ptrdiff_t>(desde));
        casos.push_back({nombre, b});
    };
    cambia("first tag", 1, {'P', 'A', 'T', 'X'});
    cambia("last tag", datos.size() - 4, {'H', 'T', 'A', 'P'});
    casos.push_back({"cut short", std::vector<uint8_t>(datos.begin(), datos.end() - 5)});
    // The pool slot word follows the query origin: configured, tag, 4 words, 2 bytes, word, 3
    // bytes, word, 3 floats, then origin (3 floats, two words), mode word, 2 bytes.
    const size_t slot = 1 + 4 + 4 + 4 + 1 + 1 + 4 + 1 + 1 + 1 + 4 + 12 + 12 + 8 + 4 + 1 + 1;
    cambia("slot out of range", slot, {0xC2, 0x01, 0, 0});
    cambia("negative slot", slot, {0xFF, 0xFF, 0xFF, 0xFF});
    // The candidate count sits before the two candidates' records.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PathTool t;
        EXPECT_EQ(Carga(t, c.bytes), 1);
        EXPECT_FALSE(t.IsConfigurado());
        EXPECT_EQ(t.GetNumCandidatos(), 0);
    }
    // The slot is taken by the tool loaded first.
    PathTool otra;
    EXPECT_EQ(Carga(otra, datos), 1);
    EXPECT_EQ(GetPathTool(0), fuera.get());
    LiberaPathTool(&tool);
    PathTool* sale = fuera.release();
    LiberaPathTool(&sale);
}

TEST_F(PathToolPrueba, CandidateCountBeyondTheBytesPresentIsRefused)
{
    tool->TerminaConsulta();
    std::vector<uint8_t> datos = Graba(*tool);
    // The count is the word just before the closing tag when the list is empty.
    const size_t cuenta = datos.size() - 8;
    ASSERT_EQ(datos[cuenta], 0);
    for (uint32_t n : {1u, 1000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(n);
        std::vector<uint8_t> b = datos;
        std::memcpy(b.data() + cuenta, &n, 4);
        PathTool t;
        EXPECT_EQ(Carga(t, b), 1);
        EXPECT_FALSE(t.IsConfigurado());
    }
}

TEST_F(PathToolPrueba, DoorOrLadderLeavingItsRegistryDropsRoutesThroughIt)
{
    Bicho puerta, escala, otro;
    PoligonoMapa* p = En(35, 25);
    ASSERT_GT(p->numTramos, 0);
    p->puerta = &puerta;
    p->tramos[0].escala = &escala;
    struct Caso {
        const char* nombre;
        int32_t tipo;
        Bicho* quitado;
        bool quitada;
    };
    const Caso casos[] = {
        {"door of a passage leg", LOCALIZACION_PUERTA_ESCENARIO, &puerta, true},
        {"ladder of a ladder leg", LOCALIZACION_ESCALA_TRAMO, &escala, true},
        {"door of a floor leg", LOCALIZACION_SUELO, &puerta, false},
        {"ladder of a passage leg", LOCALIZACION_PUERTA_ESCENARIO, &escala, false},
        {"another bicho", LOCALIZACION_ESCALA_TRAMO, &otro, false},
    };
    PonAvisoPlanificadoresBichoQuitado(&NotificaPathToolsBichoQuitado);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_EQ(Pide({35, 5, 0}), 0u);
        Camino* camino = tool->GetCamino();
        EtapaCamino* e = camino->GetEtapa(camino->GetNumEtapas());
        e->tipo = c.tipo;
        e->poligono = p;
        e->indicePaso = 0;
        AvisaPlanificadoresBichoQuitado(c.quitado);
        EXPECT_EQ(tool->GetSeguidor()->GetEstado(), c.quitada ? SEGUIDOR_RUTA_QUITADA : SEGUIDOR_EN_CURSO);
    }
    PonAvisoPlanificadoresBichoQuitado(nullptr);
    p->puerta = nullptr;
    p->tramos[0].escala = nullptr;
}

// The door test the search is asked for: a character on foot is stopped by an open door and goes
// through a held one; one riding inside a vehicle the other way round.
TEST_F(PathToolPrueba, ARiderAsksForTheHeldDoorTestAndAWalkerForTheOpenOne)
{
    // Columns 1 and 2 are walls in every row: the way to the goal cell (3, 0) is the door in (0, 0).
    for (float x : {15.0f, 25.0f})
        for (float y : {5.0f, 15.0f, 25.0f}) En(x, y)->flags &= ~POLIGONO_TRANSITABLE;
    Bicho puerta, vehiculo;
    En(5, 5)->puerta = &puerta;
    PuertaRuta datos;
    datos.posicion = {8, 5, 0};
    datos.salida = {{35, 5, 0}, En(35, 5)};
    struct Caso {
        const char* nombre;
        bool abierta, retenida, montado;
        uint32_t resultado;
    };
    const Caso casos[] = {
        {"open, on foot", true, false, false, 1},
        {"open, riding", true, false, true, 0},
        {"held, on foot", false, true, false, 0},
        {"held, riding", false, true, true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PuertaRuta esta = datos;
        esta.abierta = c.abierta;
        esta.retencion = c.retenida;
        entorno.puertas[&puerta] = esta;
        entorno.bicho.montado = c.montado;
        bicho.PonVehiculo(c.montado ? &vehiculo : nullptr);
        buscador.ReiniciaContadores();
        ASSERT_EQ(tool->Inicializa(), 0);
        ASSERT_EQ(tool->SetBicho(&bicho), 0);
        EXPECT_EQ(Pide({35, 5, 0}), c.resultado);
    }
    bicho.PonVehiculo(nullptr);
    En(5, 5)->puerta = nullptr;
}

TEST_F(PathToolPrueba, AccessChoiceTakesTheNearerStraightReachableOne)
{
    struct Caso {
        const char* nombre;
        Vector3D a, b;
        int32_t eleccion;
    };
    const Caso casos[] = {
        {"nearer one reachable", {5, 25, 0}, {5, 15, 0}, 1},
        {"nearer one a wall", {5, 25, 0}, {15, 5, 0}, 0},
        // Neither in a straight line: the choice is left as the caller set it.
        {"neither straight", {35, 5, 0}, {15, 5, 0}, -7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const PuntoRuta par[2] = {{c.a, En(c.a.x, c.a.y)}, {c.b, En(c.b.x, c.b.y)}};
        int32_t eleccion = -7;
        const int32_t r = tool->EligeAcceso(TMOV_ALIADO, CAPACIDADES, par, &eleccion);
        EXPECT_EQ(eleccion, c.eleccion);
        if (c.eleccion >= 0) EXPECT_EQ(r, 0);
    }
}

TEST_F(PathToolPrueba, TransfersOnlyIfNeededAreTriedAfterAWalkingRouteFails)
{
    // From cell (0, 1); cell (0, 0) is an automatic transfer to the goal's cell (3, 0).
    Coloca({5, 15, 0});
    PoligonoMapa* transfer = En(5, 5);
    transfer->flags |= POLIGONO_AUTOTRANSFER_PEATONES;
    entorno.transfers[transfer] = {{35, 5, 0}, En(35, 5)};
    const auto usaTransfer = [&] {
        const Camino* c = tool->GetCamino();
        for (int32_t i = 0; i <= c->GetNumEtapas(); ++i)
            if (c->GetEtapa(i)->tipo == LOCALIZACION_TRANSFER) return true;
        return false;
    };
    constexpr uint32_t SOLO_SI_NECESARIO = CAPACIDADES | FL_USA_TRANSFERS_O_AUTOTRANSFERS_SOLO_SI_NECESARIO;
    constexpr uint32_t SIN_AUTO = CAPACIDADES | FL_NO_USA_AUTOTRANSFERS;
    struct Caso {
        const char* nombre;
        bool cerrado;  // the walk round the walls is shut too
        uint32_t fl;
        uint32_t resultado;
        bool transfer;
    };
    const Caso casos[] = {
        {"walk open: walked", false, SOLO_SI_NECESARIO, 0, false},
        {"walk shut: transferred", true, SOLO_SI_NECESARIO, 0, true},
        {"walk shut, no automatic transfers", true, SIN_AUTO, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (float x : {15.0f, 25.0f})
            for (float y : {15.0f, 25.0f}) {
                if (c.cerrado)
                    En(x, y)->flags &= ~POLIGONO_TRANSITABLE;
                else
                    En(x, y)->flags |= POLIGONO_TRANSITABLE;
            }
        buscador.ReiniciaContadores();
        EXPECT_EQ(Pide({35, 5, 0}, c.fl), c.resultado);
        if (c.resultado == 0) EXPECT_EQ(usaTransfer(), c.transfer);
    }
}

TEST_F(PathToolPrueba, BichoInsideAnotherSolidIsPushedOutOfAPolygonVolumeOnly)
{
    struct Caso {
        const char* nombre;
        bool poligonal;
        uint32_t resultado;
    };
    for (const Caso& c : {Caso{"polygon volume", true, 0}, Caso{"cylinder", false, 1}}) {
        SCOPED_TRACE(c.nombre);
        Coloca({5, 5, 0});
        Bicho caja;
        caja.PonPosicion({5, 5, 0});
        caja.SetPoligono(En(5, 5));
        caja.SetEscenario(GetEscenarioDePoligono(En(5, 5)));
        auto* volumen = new VolumenColision;
        const Punto2D contorno[] = {{-2, 2}, {2, 2}, {2, -2}, {-2, -2}};
        ASSERT_EQ(c.poligonal ? volumen->SetPoligono(10, 4, contorno) : volumen->SetCilindro(10, 2), 0);
        caja.SetVolumenColision(volumen);
        PoligonoMapa* p = En(5, 5);
        p->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
        ASSERT_GE(p->ocupantes.Anade(1), 0);
        p->ocupantes[0] = std::make_unique<ReferenciaSolido>();
        p->ocupantes[0]->SetBicho(&caja);
        ASSERT_NE(p->BuscaOcupanteEnPunto({5, 5, 0}), nullptr);
        // Without a motor the bicho is placed directly (a motor asks the world to place it).
        bicho.SetMotor(nullptr);
        EXPECT_EQ(Pide({5, 25, 0}), c.resultado);
        bicho.SetMotor(&motor);
        const Vector3D donde = bicho.GetPosicion();
        if (c.resultado == 0)
            EXPECT_GE(std::max(std::fabs(donde.x - 5), std::fabs(donde.y - 5)), 2.0f);
        else
            EXPECT_EQ(donde, (Vector3D{5, 5, 0}));
        p->ocupantes[0].reset();
        p->ocupantes.Trunca(0);
        p->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    }
}

}  // namespace
