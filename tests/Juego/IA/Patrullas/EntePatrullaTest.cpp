// The patrol entity: its definition and squad, its start, its calm-down timer, its route events,
// its members' order status, its stimulus dispatch and its saved block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "MundoPatrullaPrueba.h"
#include "comun/MovilidadTransitable.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Percepcion/Vista.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

using prueba_patrulla::g_dificultadPatrulla;

const char* const kRutas =
    " .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO ORILLA .RUTAS ("
    "   [ .NOMBRE ORILLA .TIPO PINGPONG .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 100 100 0 ) .ESC EXTERIOR ] ) ) ]"
    "   [ .NOMBRE VADO .TIPO PINGPONG .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 300 100 0 ) .ESC EXTERIOR ] ) ) ] ) ] ]";

// The state of a squad on the first step of its default route (going to a point).
constexpr int32_t kEnRuta = 42;

class EntePatrullaTest : public prueba_patrulla::MundoPatrulla {
protected:
    // Class moves on the test floor, for the soldiers' slots made standable.
    prueba::MovilidadTransitable movilidad;
    GanchoGrabaMundo gancho{mundo};
    GanchoGrabaMundo::Instalado instalado{gancho};

    // A patrol of one sergeant and one soldier at (100, 100) with the routes above.
    EntePatrulla& Escuadra(const std::string& otras = "")
    {
        return Lee(".TOKEN P .XYZ ( 100 100 0 ) .NSOLDADOSCOLUMNA 1 .NCOLUMNAS 1 .EVENTOSRUTA ( VADO NADA )" +
                   std::string(kRutas) + " " + otras);
    }
};

// ---- Definition and squad ----

TEST_F(EntePatrullaTest, StartWordsGiveTheFirstState)
{
    struct Caso {
        const char* claves;
        int32_t tipoArranque;
        int32_t estado;
    };
    // A patrolling squad starts with the first step of its default route: going to a point.
    const Caso casos[] = {
        {"", ARRANQUE_PATRULLANDO, kEnRuta},
        {".EMPIEZA PATRULLANDO", ARRANQUE_PATRULLANDO, kEnRuta},
        {".EMPIEZA EN_CASA", ARRANQUE_EN_CASA, PATRULLA_EN_CASA},
        {".EMPIEZA FANTASMA", ARRANQUE_FANTASMA, PATRULLA_FANTASMA},
        {".EMPIEZA patrullando", ARRANQUE_FANTASMA, PATRULLA_FANTASMA},
    };
    for (const Caso& c : casos) {
        EntePatrulla& p = Escuadra(c.claves);
        EXPECT_EQ(p.GetTipoArranque(), c.tipoArranque) << c.claves;
        EXPECT_EQ(p.GetEstado(), PATRULLA_INICIO) << c.claves;
        p.Actualiza();
        EXPECT_EQ(p.GetEstado(), c.estado) << c.claves;
        EXPECT_EQ(p.GetModo(), uint32_t(MODO_RUTA)) << c.claves;
    }
    // Without a route bank the squad starts as a ghost, whatever it was told.
    int32_t r = -1;
    EntePatrulla& sinRutas = Lee(".TOKEN Q .XYZ ( 100 100 0 ) .EMPIEZA EN_CASA", &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(sinRutas.GetTipoArranque(), ARRANQUE_FANTASMA);
    sinRutas.Actualiza();
    EXPECT_EQ(sinRutas.GetEstado(), PATRULLA_FANTASMA);
}

TEST_F(EntePatrullaTest, WithoutATokenTheReadingFailsAndNobodyIsMade)
{
    const int32_t bichosAntes = mundo.Listas().GetBichos().GetElementos().GetCuenta();
    int32_t r = 0;
    EntePatrulla& p = Lee(".XYZ ( 100 100 0 )" + std::string(kRutas), &r);
    EXPECT_NE(r, 0);
    EXPECT_STREQ(p.GetNombre(), "DESCONOCIDO");
    EXPECT_EQ(p.GetTipoArranque(), ARRANQUE_FALLIDO);
    EXPECT_EQ(p.GetNumSoldados(), 0);
    EXPECT_EQ(mundo.Listas().GetBichos().GetElementos().GetCuenta(), bichosAntes);
}

TEST_F(EntePatrullaTest, ATooLongNameIsRefusedNotCut)
{
    // "P" * 30 + "_S" is 32 characters: the sergeant's name would not fit.
    int32_t r = 0;
    EntePatrulla& p = Lee(".TOKEN " + std::string(30, 'P') + " .XYZ ( 100 100 0 )" + kRutas, &r);
    EXPECT_NE(r, 0);
    EXPECT_EQ(p.GetTipoArranque(), ARRANQUE_FALLIDO);
    EXPECT_EQ(p.GetNumSoldados(), 0);
    // A name that would end the macro's word is refused too.
    EntePatrulla& q = Lee(".TOKEN \"A]B\" .XYZ ( 100 100 0 )" + std::string(kRutas), &r);
    EXPECT_NE(r, 0);
    EXPECT_EQ(q.GetNumSoldados(), 0);
}

TEST_F(EntePatrullaTest, ASergeantOffTheFloorMakesTheSquadAGhost)
{
    EntePatrulla& p = Escuadra(".EMPIEZA EN_CASA");
    ASSERT_EQ(p.GetNumSoldados(), 2);
    p.GetSargento()->SetPoligono(nullptr);
    p.Actualiza();
    EXPECT_EQ(p.GetEstado(), PATRULLA_FANTASMA);
    // Every soldier got the ghost order.
    for (int32_t i = 0; i < p.GetNumSoldados(); ++i)
        EXPECT_EQ(p.GetComporPatrullero(i)->GetOrden().GetTipo(), uint32_t(ORDEN_FANTASMA)) << i;
}

TEST_F(EntePatrullaTest, TwoRowsOfThreeColumnsMakeSevenMembers)
{
    EntePatrulla& p =
        Lee(".TOKEN P .XYZ ( 100 200 0 ) .ANGULO 0 .NSOLDADOSCOLUMNA 2 .NCOLUMNAS 3" + std::string(kRutas));
    ASSERT_EQ(p.GetNumSoldados(), 7);
    EXPECT_EQ(p.capacidad, 13);
    const char* nombres[] = {"P_S", "P_0_0", "P_0_1", "P_0_2", "P_1_0", "P_1_1", "P_1_2"};
    for (int32_t i = 0; i < 7; ++i) {
        ASSERT_NE(p.GetSoldado(i), nullptr) << i;
        EXPECT_STREQ(p.GetSoldado(i)->GetNombre(), nombres[i]);
        EXPECT_NE(p.GetComporPatrullero(i), nullptr) << i;
        EXPECT_EQ(p.GetSoldado(i)->GetTipoCompor(), TIPO_COMPOR_PATRULLERO);
        EXPECT_EQ(mundo.BuscaBicho(nombres[i]), p.GetSoldado(i));
    }
    EXPECT_EQ(p.GetSargento(), p.GetSoldado(0));
    // Heading 0 faces along +x: "behind" is -x, the sideways offset runs along +y.
    const Vector3D& s = p.GetSargento()->GetPosicion();
    const Vector3D& u = p.GetSoldado(6)->GetPosicion();
    EXPECT_NEAR(u.x - s.x, -90.0f, 0.01f);
    EXPECT_NEAR(u.y - s.y, -32.0f, 0.01f);
    const Vector3D& primero = p.GetSoldado(1)->GetPosicion();
    EXPECT_NEAR(primero.x - s.x, -45.0f, 0.01f);
    EXPECT_NEAR(primero.y - s.y, 32.0f, 0.01f);
    // The sergeant and the soldiers know who they are.
    EXPECT_EQ(p.GetSargento()->GetCodigoAyuda(), 0x4A455041u);  // "JEPA"
    EXPECT_EQ(p.GetSoldado(3)->GetCodigoAyuda(), 0x50415455u);  // "PATU"
    EXPECT_EQ(p.IndiceDe(p.GetSoldado(4)), 4);
    EXPECT_EQ(p.CuentaPatrulleros(), 7);
    EXPECT_EQ(p.CuentaNoPatrulleros(), 0);
}

TEST_F(EntePatrullaTest, EachSoldierIsMadeOnTheFloorOfHisOwnSlot)
{
    // The sergeant stands 30 units inside the floor's west edge, facing east: every slot behind
    // him (45 and 90 units) lies past the edge.
    EntePatrulla& p =
        Lee(".TOKEN P .XYZ ( -4970 0 0 ) .ANGULO 0 .NSOLDADOSCOLUMNA 2 .NCOLUMNAS 2" + std::string(kRutas));
    ASSERT_EQ(p.GetNumSoldados(), 5);
    const Vector3D s = p.GetSargento()->GetPosicion();
    ASSERT_NE(p.GetSargento()->GetPoligono(), nullptr);
    for (int32_t i = 1; i < 5; ++i) {
        SCOPED_TRACE(p.GetSoldado(i)->GetNombre());
        const Bicho* b = p.GetSoldado(i);
        const Vector3D& u = b->GetPosicion();
        // On a floor polygon of his own point, and not where the sergeant stands.
        ASSERT_NE(b->GetPoligono(), nullptr);
        EXPECT_TRUE(b->GetPoligono()->ContienePunto(u.x, u.y));
        EXPECT_GT(std::hypot(u.x - s.x, u.y - s.y), 25.0f);
        // Stopped one unit inside the edge, on the line from the sergeant to the slot.
        EXPECT_GT(u.x, -5000.0f);
        EXPECT_LT(u.x, -4990.0f);
    }
    // The sideways offsets survive: +16 for the first column, -16 for the second.
    EXPECT_NEAR(p.GetSoldado(1)->GetPosicion().y - s.y, 16.0f * 30.0f / 45.0f, 1.0f);
    EXPECT_NEAR(p.GetSoldado(2)->GetPosicion().y - s.y, -16.0f * 30.0f / 45.0f, 1.0f);
}

TEST_F(EntePatrullaTest, MembersBeyondTheCapacityMakeTheArraysGrow)
{
    EntePatrulla& p = Escuadra();
    ASSERT_EQ(p.capacidad, 3);
    std::vector<std::unique_ptr<Bicho>> otros;
    for (int32_t i = 0; i < 6; ++i) {
        otros.push_back(std::make_unique<Bicho>());
        ASSERT_TRUE(p.AnadeMiembro(otros.back().get(), false));
    }
    EXPECT_EQ(p.GetNumSoldados(), 8);
    EXPECT_GE(p.capacidad + 1, 8);
    ASSERT_TRUE(p.InsertaMiembro(otros[0].get(), 1));
    EXPECT_EQ(p.GetSoldado(1), otros[0].get());
    EXPECT_EQ(p.GetNumSoldados(), 9);
    EXPECT_EQ(p.CuentaNoPatrulleros(), 7);
    EXPECT_EQ(p.GetMiembroNoPatrullero(0), nullptr);
    EXPECT_EQ(p.GetMiembroNoPatrullero(1), otros[0].get());
    while (p.numMiembros > 0) p.miembros[size_t(--p.numMiembros)] = nullptr;
}

// ---- Calm time and seeing delay ----

TEST_F(EntePatrullaTest, DifficultySetsTheCalmTimeAndTheSeeingDelay)
{
    struct Caso {
        int32_t dificultad;
        int32_t calma;
        int32_t retraso;
    };
    const Caso casos[] = {{0, 300, 50}, {1, 600, 25}, {2, -1, 12}};
    for (const Caso& c : casos) {
        g_dificultadPatrulla = c.dificultad;
        EntePatrulla& p = Escuadra();
        EXPECT_EQ(p.tiempoCalma, c.calma) << c.dificultad;
        EXPECT_EQ(p.retardoVistaFacil, c.retraso) << c.dificultad;
        // Alert, then calm again after the calm time (never on hard).
        p.Actualiza();
        p.SetAlerta(true);
        EXPECT_TRUE(p.IsAlerta());
        for (Bicho* b : {p.GetSoldado(0), p.GetSoldado(1)}) EXPECT_TRUE(b->IsEstado(PALABRA_ZONA, 0x4));
        for (int32_t t = 0; t < 700; ++t) p.Actualiza();
        EXPECT_EQ(p.IsAlerta(), c.calma < 0) << c.dificultad;
        EXPECT_EQ(p.GetSoldado(1)->IsEstado(PALABRA_ZONA, 0x4), c.calma < 0) << c.dificultad;
    }
}

TEST_F(EntePatrullaTest, TheCalmCountdownRunsOutOneTickAfterTheCalmTime)
{
    EntePatrulla& p = Escuadra();
    p.Actualiza();
    p.SetAlerta(true);
    for (int32_t t = 0; t < 299; ++t) p.Actualiza();
    EXPECT_TRUE(p.IsAlerta());
    EXPECT_EQ(p.cuentaCalma, 1);
    p.Actualiza();
    EXPECT_FALSE(p.IsAlerta());
    EXPECT_EQ(p.cuentaCalma, 0);
}

// ---- Route events ----

TEST_F(EntePatrullaTest, RouteEventsMoveTheCursorOnlyForKnownBoundEvents)
{
    EntePatrulla& p = Escuadra();
    p.Actualiza();
    ASSERT_NE(p.cursor.ruta, nullptr);
    Ruta* orilla = p.cursor.ruta;
    struct Caso {
        const char* evento;
        const char* ruta;  // the cursor's route afterwards
    };
    const Caso casos[] = {
        {"ALRM", "ORILLA"},  // not among the patrol's route events
        {"VADO", "VADO"},  // bound to the route of that name, which has steps
        {"NADA", "ORILLA"},  // among them, but no route is bound to it
    };
    for (const Caso& c : casos) {
        p.cursor.Pon(orilla);
        p.modo |= MODO_PARADA_TOTAL;
        const uint32_t codigo = (uint32_t(uint8_t(c.evento[0])) << 24) | (uint32_t(uint8_t(c.evento[1])) << 16) |
                                (uint32_t(uint8_t(c.evento[2])) << 8) | uint32_t(uint8_t(c.evento[3]));
        p.ProcesaEventoRuta(codigo);
        ASSERT_NE(p.cursor.ruta, nullptr) << c.evento;
        EXPECT_STREQ(p.cursor.ruta->GetNombre(), c.ruta) << c.evento;
        EXPECT_EQ((p.modo & MODO_PARADA_TOTAL) == 0, std::strcmp(c.evento, "VADO") == 0) << c.evento;
    }
}

// ---- Order status ----

// A member that is not a patrol soldier, answering event 56 with its own byte.
class ComporMiembro : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_CONSULTA_TERMINADO) *static_cast<uint8_t*>(parametro) = terminado;
        eventos.push_back(codigo);
    }
    uint8_t terminado = 0;
    std::vector<int32_t> eventos;
};

TEST_F(EntePatrullaTest, OrdersAreOverWhenEveryMemberSaysSo)
{
    struct Caso {
        uint32_t flagsSargento;
        uint32_t flagsSoldado;
        int32_t miembroExtra;  // -1 none, else its answer to event 56
        bool terminadas;
        uint8_t intacta;
    };
    const Caso casos[] = {
        {0x2, 0x2, -1, true, 1}, {0x2, 0x0, -1, false, 1}, {0x2, 0x4, -1, true, 0},
        {0x2, 0x2, 0, false, 1}, {0x2, 0x2, 1, true, 1},
    };
    for (const Caso& c : casos) {
        EntePatrulla& p = Escuadra();
        p.GetComporPatrullero(0)->flags = c.flagsSargento;
        p.GetComporPatrullero(1)->flags = c.flagsSoldado;
        Bicho extra;
        auto* compor = new ComporMiembro;
        extra.PonCompor(compor);
        if (c.miembroExtra >= 0) {
            compor->terminado = uint8_t(c.miembroExtra);
            p.AnadeMiembro(&extra, true);
        }
        EXPECT_EQ(p.IsOrdenesTerminadas(), c.terminadas);
        EXPECT_EQ(p.escuadraIntacta, c.intacta);
        EXPECT_TRUE(p.IsOrdenTerminada(0));
        EXPECT_FALSE(p.IsNoPatrulleroTerminado(0));
        if (c.miembroExtra >= 0) {
            EXPECT_EQ(p.IsNoPatrulleroTerminado(2), c.miembroExtra == 1);
            EXPECT_FALSE(p.IsOrdenTerminada(2));
            // Orders reach it as events: kind 8 as event 58, kind 16 as event 55.
            compor->eventos.clear();
            p.EnviaOrdenNoPatrullero(2, OrdenSoldado(ORDEN_PARAR));
            p.EnviaOrdenNoPatrullero(2, OrdenSoldado(ORDEN_IR_Y_ENCARAR, PosMundo{}, 0, 1e8f, 0, 0));
            p.EnviaOrdenNoPatrullero(2, OrdenSoldado::ConUltimoValor(ORDEN_A_CARCEL, 3));
            EXPECT_EQ(compor->eventos, (std::vector<int32_t>{55, 58, 54}));
            EXPECT_FALSE(p.EnviaOrdenPatrullero(2, OrdenSoldado(ORDEN_PARAR)));
            p.miembros[2] = nullptr;
            p.numMiembros = 2;
        }
    }
    // An empty squad is over.
    EntePatrulla vacia;
    EXPECT_TRUE(vacia.IsOrdenesTerminadas());
}

TEST_F(EntePatrullaTest, WatchingAndConeColourSkipMembersWithoutThem)
{
    EntePatrulla& p = Escuadra();
    Bicho extra;
    extra.PonCompor(new ComporMiembro);
    ASSERT_TRUE(p.InsertaMiembro(&extra, 0));
    // The member in front of the soldiers is no patrol soldier and has no vision: both skip it.
    p.SetParamsCono(1, 2, 3);
    uint8_t r, g, b;
    p.GetSoldado(1)->GetVista()->GetColorCono(r, g, b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
    Bicho otro;
    EXPECT_FALSE(p.IsAlguienViendo(&otro));
    p.miembros[0] = p.miembros[1];
    p.miembros[1] = p.miembros[2];
    p.miembros[2] = nullptr;
    p.numMiembros = 2;
}

// ---- Stimulus dispatch ----

EstimuloPatrulla Estimulo(int32_t tipo)
{
    EstimuloPatrulla e;
    e.tipo = tipo;
    e.valido = 1;
    e.posicion = {float(tipo), 0.0f, 0.0f, nullptr};
    return e;
}

TEST_F(EntePatrullaTest, TheMostUrgentAlarmIsTakenAndTheThresholdStoredAs29)
{
    EntePatrulla& p = Escuadra();
    p.Actualiza();
    ASSERT_EQ(p.GetEstado(), kEnRuta);
    p.GetCola().Actualiza();
    ASSERT_TRUE(p.GetCola().Anade(Estimulo(9)));
    ASSERT_TRUE(p.GetCola().Anade(Estimulo(6)));
    p.GetCola().Actualiza();
    EXPECT_TRUE(p.ProcesaEstimulos());
    EXPECT_EQ(p.GetEstimuloActual().tipo, 6);
    EXPECT_EQ(p.GetCola().GetUmbral(), 29u);
    EXPECT_EQ(p.GetEstado(), PATRULLA_PERSECUCION_ARRESTO);
    EXPECT_EQ(p.contadorEstado, 100);
    // Withheld from now on: kinds 24 and above; kinds up to 23 still pass.
    EXPECT_TRUE(p.GetCola().IsBloqueado(24));
    EXPECT_FALSE(p.GetCola().IsBloqueado(23));
    p.GetCola().CierraTick();
    // A patrol that does not arrest cannot capture: the next tick pursues (state 5, alert).
    p.Actualiza();
    EXPECT_EQ(p.GetEstado(), PATRULLA_PERSECUCION);
    EXPECT_TRUE(p.IsEstadoAlerta());
    p.Actualiza();
    EXPECT_TRUE(p.IsAlerta());
}

TEST_F(EntePatrullaTest, AQueueHoldingOnlyTheSentinelKeepsTheCurrentStimulus)
{
    EntePatrulla& p = Escuadra();
    p.Actualiza();
    p.estimuloActual = Estimulo(41);
    p.GetCola().Actualiza();
    EXPECT_FALSE(p.ProcesaEstimulos());
    EXPECT_EQ(p.GetEstimuloActual().tipo, 41);
    EXPECT_EQ(p.GetEstado(), kEnRuta);
}

TEST_F(EntePatrullaTest, KindsWithoutAReactionPassTheirStimulusOver)
{
    // The kinds the patrol always ignores, and a script stimulus with no script launched, are
    // passed over. The squad stays on its route.
    const int32_t kinds[] = {0, 1, 2, 5, 15, 16, 18, 19, 20, 23, 24, 34, 35, 53};
    for (int32_t k : kinds) {
        EntePatrulla& p = Escuadra();
        p.Actualiza();
        p.GetCola().Actualiza();
        p.estimuloActual.Limpia();
        EstimuloPatrulla e = Estimulo(k);
        p.GetCola().Anade(e);
        p.GetCola().Actualiza();
        p.ProcesaEstimulos();
        EXPECT_EQ(p.GetEstado(), kEnRuta) << k;
        EXPECT_EQ(p.GetCola().GetUmbral(), 0u) << k;
    }
}

TEST_F(EntePatrullaTest, StimuliThatStartAReactionHereEnterTheirState)
{
    // Kind 3 takes a squad on its route back to patrolling in formation.
    struct Caso {
        int32_t tipo;
        int32_t estado;
        uint32_t umbral;
        bool cambia = true;
    };
    const Caso casos[] = {{3, 8, 0},    {17, 4, 29},  {25, 16, 28}, {27, 26, 25}, {50, 26, 2},
                          {32, 20, 20}, {33, 16, 20}, {41, 14, 11}, {36, 32, 0},  {51, 10, 0}};
    for (const Caso& c : casos) {
        EntePatrulla& p = Escuadra();
        p.Actualiza();
        p.GetCola().Actualiza();
        p.GetCola().Anade(Estimulo(c.tipo));
        p.GetCola().Actualiza();
        EXPECT_EQ(p.ProcesaEstimulos(), c.cambia) << c.tipo;
        EXPECT_EQ(p.GetEstado(), c.estado) << c.tipo;
        EXPECT_EQ(p.GetCola().GetUmbral(), c.umbral) << c.tipo;
    }
}

TEST_F(EntePatrullaTest, StatesCarryTheirValues)
{
    EntePatrulla& p = Escuadra();
    struct Caso {
        int32_t estado;
        uint32_t mascara;
        bool alerta;
    };
    const Caso casos[] = {{0, 0, false},  {4, 6, false}, {5, 6, true},  {10, 14, false}, {54, 0, true},
                          {63, 8, false}, {81, 6, true}, {87, 6, true}, {80, 14, false}};
    for (const Caso& c : casos) {
        p.CambiaEstado(c.estado);
        const ModoMarcha m = p.GetModoMarchaEstado();
        EXPECT_EQ(m.mascaraAccion, c.mascara) << c.estado;
        EXPECT_EQ(m.flagsQuitar, 16u) << c.estado;
        EXPECT_EQ(m.flagsPoner, 0u) << c.estado;
        EXPECT_EQ(p.IsEstadoAlerta(), c.alerta) << c.estado;
    }
    p.CambiaEstado(3);
    EXPECT_TRUE(p.IsEstadoError());
}

// ---- Save ----

std::vector<uint8_t> Graba(Ente& p)
{
    FlujoEscrituraMemoria escritura(1024, 1024);
    EXPECT_EQ(p.Graba(1, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

int32_t Carga(EntePatrulla& p, const std::vector<uint8_t>& b, uint64_t* restantes = nullptr)
{
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(b.data(), uint32_t(b.size()));
    const int32_t r = p.Graba(0, &lectura);
    if (restantes != nullptr) *restantes = lectura.GetRestantes();
    return r;
}

TEST_F(EntePatrullaTest, SavedAndLoadedThePatrolSavesTheSameBytes)
{
    EntePatrulla& p = Escuadra();
    p.Actualiza();
    p.SetAlerta(true);
    const std::vector<uint8_t> bytes = Graba(p);
    EntePatrulla leida;
    uint64_t restantes = 1;
    ASSERT_EQ(Carga(leida, bytes, &restantes), 0);
    EXPECT_EQ(restantes, 0u);
    EXPECT_EQ(leida.GetNumSoldados(), 2);
    EXPECT_EQ(leida.GetSargento(), p.GetSargento());
    EXPECT_EQ(leida.GetEstado(), kEnRuta);
    EXPECT_EQ(leida.numEventosRuta, 2);
    EXPECT_EQ(Graba(leida), bytes);
    // The soldiers belong to the patrol read back.
    EXPECT_EQ(leida.GetComporPatrullero(1)->GetPatrulla(), &leida);
    for (int32_t i = 0; i < leida.numMiembros; ++i) leida.miembros[size_t(i)] = nullptr;
}

TEST_F(EntePatrullaTest, APatrolWithoutRouteEventsSavesAZeroPresence)
{
    EntePatrulla& p = Lee(".TOKEN P .XYZ ( 100 100 0 )" + std::string(kRutas));
    EXPECT_EQ(p.eventosRuta, nullptr);
    const std::vector<uint8_t> bytes = Graba(p);
    EntePatrulla leida;
    ASSERT_EQ(Carga(leida, bytes), 0);
    EXPECT_EQ(leida.eventosRuta, nullptr);
    EXPECT_EQ(leida.numEventosRuta, 0);
    for (int32_t i = 0; i < leida.numMiembros; ++i) leida.miembros[size_t(i)] = nullptr;
}

TEST_F(EntePatrullaTest, BadSavesFailTheLoadAndLeaveNothing)
{
    EntePatrulla& p = Escuadra();
    const std::vector<uint8_t> bytes = Graba(p);
    // Offsets: the entity part, then the tag, then the state word.
    const size_t inicioBloque = [&] {
        Ente base;
        base.SetNombre("P");
        base.inicializado = 1;
        return Graba(base).size() + 4;
    }();
    struct Caso {
        const char* que;
        size_t desplazamiento;
        uint32_t valor;
    };
    const Caso casos[] = {
        {"a state outside 0..87", inicioBloque, 88},
        {"a negative state", inicioBloque, 0xFFFFFFFFu},
        {"a capacity no stream can hold", inicioBloque + 140, 4000},
        {"more members than the capacity", inicioBloque + 136, 9},
        {"a route event count the bytes left cannot hold", inicioBloque + 120, 100000},
        {"a broken opening tag", inicioBloque - 4, 0x41414141u},
        {"a broken closing tag", bytes.size() - 4, 0x41414141u},
    };
    for (const Caso& c : casos) {
        std::vector<uint8_t> malos = bytes;
        ASSERT_LE(c.desplazamiento + 4, malos.size()) << c.que;
        std::memcpy(&malos[c.desplazamiento], &c.valor, 4);
        EntePatrulla leida;
        EXPECT_NE(Carga(leida, malos), 0) << c.que;
        EXPECT_FALSE(leida.IsInicializado()) << c.que;
        EXPECT_EQ(leida.miembros, nullptr) << c.que;
    }
    // Cut anywhere, the load fails.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + long(n));
        EntePatrulla leida;
        EXPECT_NE(Carga(leida, corto), 0) << n;
    }
}

}  // namespace
