// How a patrolling soldier pursues a target: the watching cycle and the firing cycle state by
// state, the harassment counters each state holds, the shooter's settling in state 30, the answer
// to event 81, and the walk to a known target that ends by taking it prisoner.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "MundoPatrullaPrueba.h"
#include "comun/MovilidadTransitable.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/IA/Sentidos.h"

namespace {

const char* const kRutas =
    " .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO ORILLA .RUTAS ("
    "   [ .NOMBRE ORILLA .TIPO PINGPONG .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 100 100 0 ) .ESC EXTERIOR ] ) ) ] ) ] ]";

constexpr uint32_t CATEGORIA_APUNTANDO = 1u << 10;

// The watcher sees whom the test says.
struct VistaGuiada : ServiciosVigilador {
    Bicho* visto = nullptr;
    bool VeBichoLista1(Bicho*, Bicho* b) override { return b != nullptr && b == visto; }
};

// Counts the events a character receives.
class ComporContador : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { ++eventos[codigo]; }
    std::map<int32_t, int32_t> eventos;
};

class PersecucionPatrulleroTest : public prueba_patrulla::MundoPatrulla {
protected:
    PersecucionPatrulleroTest()
    {
        PonServiciosVigilador(&vista);
        acoso.Inicializa();
        objetivo.SetNombre("OBJETIVO");
        objetivo.SetEscenario(0);
        objetivo.SetPosicion({300.0f, 100.0f, 0.0f}, escenas.Suelo(0), 0);
        objetivo.SetContadoresAcoso(&acoso);
        objetivo.PonCompor(contador);
    }
    ~PersecucionPatrulleroTest() override
    {
        // The patrols go first: a prisoner is a member of one.
        patrullas.clear();
        objetivo.SetContadoresAcoso(nullptr);
        PonServiciosVigilador(nullptr);
    }
    // A sergeant and one soldier, started; the soldier pursues the target.
    ComporPatrullero* Soldado(uint32_t tipo)
    {
        EntePatrulla& p = Lee(".TOKEN P .XYZ ( 100 100 0 ) .NCOLUMNAS 1 .NSOLDADOSCOLUMNA 1" + std::string(kRutas));
        p.Actualiza();
        patrulla = &p;
        ComporPatrullero* s = p.GetComporPatrullero(1);
        ReferenciaObjetivo ref;
        ref.SetBicho(&objetivo);
        EXPECT_TRUE(s->ProcesaOrden(OrdenSoldado(tipo, ref)));
        return s;
    }
    // The watcher free (done with whatever it was following).
    static void Libera(ComporPatrullero* s) { s->GetConoVision()->estado = VIGILA_LIBRE; }
    std::string Contadores() const
    {
        return std::to_string(acoso.GetContador(0)) + std::to_string(acoso.GetContador(1)) +
               std::to_string(acoso.GetContador(2));
    }

    prueba::MovilidadTransitable movilidad;
    VistaGuiada vista;
    ContadoresAcoso acoso;
    Bicho objetivo;
    ComporContador* contador = new ComporContador;
    EntePatrulla* patrulla = nullptr;
};

TEST_F(PersecucionPatrulleroTest, TheWatchingCycleStepByStep)
{
    ComporPatrullero* s = Soldado(19);
    Bicho* b = patrulla->GetSoldado(1);
    EXPECT_EQ(s->GetEstado(), 23);
    EXPECT_EQ(Contadores(), "011");  // watching: the second and third counters
    // Seen: it aims, and stays aiming for as long as it sees the target.
    vista.visto = &objetivo;
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 24);
    EXPECT_TRUE(b->IsEstado(PALABRA_CRIATURA, CATEGORIA_APUNTANDO));
    EXPECT_EQ(Contadores(), "011");
    for (int32_t i = 0; i < 50; ++i) s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 24);
    EXPECT_FALSE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
    // Lost: it turns toward where the target should be by now, no longer aiming.
    vista.visto = nullptr;
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 25);
    EXPECT_FALSE(b->IsEstado(PALABRA_CRIATURA, CATEGORIA_APUNTANDO));
    EXPECT_EQ(Contadores(), "001");
    // Seen again during the turn: back to watching.
    vista.visto = &objetivo;
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 23);
    vista.visto = nullptr;
    Libera(s);
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 25);
    // Once the turn is over it runs to the last place, then searches; a free watcher ends it.
    for (int32_t i = 0; i < 200 && s->GetEstado() == 25; ++i) s->Actualiza();
    EXPECT_EQ(s->GetEstado(), 26);
    for (int32_t i = 0; i < 400 && s->GetEstado() == 26; ++i) s->Actualiza();
    EXPECT_EQ(s->GetEstado(), 27);
    EXPECT_EQ(Contadores(), "001");
    Libera(s);
    s->PasoEstado();
    EXPECT_TRUE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
    // The next order lets every counter go.
    s->ProcesaOrden(OrdenSoldado(ORDEN_PARAR));
    EXPECT_EQ(Contadores(), "000");
}

TEST_F(PersecucionPatrulleroTest, AnInvalidTargetEndsTheOrderWhereTheStateChecksIt)
{
    // The target out of action: the states that check it end the order; 23, 25, 30 and 31 wait
    // for the watcher or the movement.
    struct Caso {
        int32_t estado;
        bool termina;
    } casos[] = {{24, true}, {26, true}, {27, true},  {28, true},  {29, true},  {32, true},
                 {33, true}, {34, true}, {23, false}, {25, false}, {30, false}, {31, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estado);
        objetivo.QuitaEstado(PALABRA_ENTIDAD, 0x21);
        ComporPatrullero* s = Soldado(ORDEN_ATACAR);
        s->GetConoVision()->estado = VIGILA_GIRA_A_OBJETIVO;  // busy: not free
        s->disparador->estado = DISPARADOR_DISPARANDO;  // not settled
        s->estado = c.estado;
        objetivo.PonEstado(PALABRA_ENTIDAD, 0x21);
        s->PasoEstado();
        EXPECT_EQ((s->GetFlags() & PATRULLERO_ORDEN_TERMINADA) != 0, c.termina);
    }
    objetivo.QuitaEstado(PALABRA_ENTIDAD, 0x21);
}

TEST_F(PersecucionPatrulleroTest, TheFiringCycleFiresAgainEachTimeTheShooterSettles)
{
    ComporPatrullero* s = Soldado(ORDEN_ATACAR);
    EXPECT_EQ(s->GetEstado(), 28);
    EXPECT_EQ(Contadores(), "101");  // stalking: the first and third counters
    vista.visto = &objetivo;
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 29);
    int32_t disparos = 0;
    for (int32_t ronda = 0; ronda < 3; ++ronda) {
        s->PasoEstado();
        ASSERT_EQ(s->GetEstado(), 30);
        ++disparos;
        EXPECT_EQ(Contadores(), "101");
        // Firing: the state waits for the shooter.
        s->disparador->estado = DISPARADOR_DISPARANDO;
        for (int32_t i = 0; i < 5; ++i) s->PasoEstado();
        EXPECT_EQ(s->GetEstado(), 30);
        // Settled: aim again, and fire again while the target is seen.
        s->disparador->estado = DISPARADOR_REPOSO;
        s->PasoEstado();
        EXPECT_EQ(s->GetEstado(), 29);
    }
    EXPECT_EQ(disparos, 3);
    // Lost while aiming with a free watcher: turn toward the prediction, back to stalking when seen.
    vista.visto = nullptr;
    Libera(s);
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 31);
    EXPECT_EQ(Contadores(), "001");
    vista.visto = &objetivo;
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 28);
}

TEST_F(PersecucionPatrulleroTest, AWaitingPursuitWatchesWhenItsCountRunsOut)
{
    ComporPatrullero* s = Soldado(ORDEN_PERSECUCION);
    s->orden.SetValor(2);
    EXPECT_EQ(s->GetEstado(), 22);
    EXPECT_EQ(Contadores(), "011");
    s->PasoEstado();
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 22);
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 23);
    EXPECT_EQ(Contadores(), "011");
}

TEST_F(PersecucionPatrulleroTest, OrderTwentyHoldsNoCounterItCannotLetGo)
{
    // Kind 20 is no target order: the state it enters would release nothing, so it raises nothing.
    ComporPatrullero* s = Soldado(20);
    EXPECT_EQ(s->GetEstado(), 21);
    s->PasoEstado();
    EXPECT_EQ(s->GetEstado(), 21);
    s->ProcesaOrden(OrdenSoldado(ORDEN_PARAR));
    EXPECT_EQ(Contadores(), "000");
}

TEST_F(PersecucionPatrulleroTest, TheTargetQueryAnswersTheAttackerFirstThenTheAimedTarget)
{
    Bicho agresor;
    agresor.SetNombre("AGRESOR");
    agresor.SetPosicion({50.0f, 60.0f, 0.0f}, escenas.Suelo(0), 0);
    struct Caso {
        const char* que;
        int32_t estado;
        bool golpe;
        int32_t codigo;
        const Bicho* entidad;
    } casos[] = {
        {"aiming", 24, false, 1, &objetivo},
        {"aiming to fire", 29, false, 3, &objetivo},
        {"firing", 30, false, 3, &objetivo},
        {"stalking", 28, false, 0, &objetivo},
        {"a hit pending while firing names the attacker", 30, true, 5, &agresor},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ComporPatrullero* s = Soldado(ORDEN_ATACAR);
        s->estado = c.estado;
        s->agresor.SetBicho(&agresor);
        if (c.golpe) s->flags |= PATRULLERO_GOLPE_PENDIENTE;
        RespuestaPregunta r;
        r.codigo = 77;
        patrulla->GetSoldado(1)->RecibeEvento(81, &r);
        EXPECT_EQ(r.codigo, c.codigo);
        EXPECT_EQ(r.entidad, c.entidad);
        EXPECT_FLOAT_EQ(r.posicion.posicion.x, c.entidad->GetPosicion().x);
    }
    // A pending hit with no attacker known answers 0 and names nobody.
    ComporPatrullero* s = Soldado(ORDEN_ATACAR);
    s->flags |= PATRULLERO_GOLPE_PENDIENTE;
    RespuestaPregunta r;
    r.codigo = 77;
    r.entidad = &objetivo;
    patrulla->GetSoldado(1)->RecibeEvento(81, &r);
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.entidad, nullptr);
    // Without a target on a floor the record is left as it was.
    ComporPatrullero* quieto = Soldado(ORDEN_ATACAR);
    objetivo.SetPoligono(nullptr);
    r.codigo = 77;
    patrulla->GetSoldado(1)->RecibeEvento(81, &r);
    EXPECT_EQ(r.codigo, 77);
    (void)quieto;
}

TEST_F(PersecucionPatrulleroTest, AKnownTargetInReachIsTakenPrisonerAndOneOffTheFloorIsNot)
{
    // Within reach in a clear line: the patrol takes it behind the sergeant.
    ComporPatrullero* s = Soldado(ORDEN_ATACAR_CONOCIDO);
    EXPECT_EQ(s->GetEstado(), 34);
    EXPECT_EQ(Contadores(), "001");
    const Vector3D& aqui = patrulla->GetSoldado(1)->GetPosicion();
    objetivo.SetPosicion({aqui.x + 10.0f, aqui.y, 0.0f}, escenas.Suelo(0), 0);
    const int32_t miembros = patrulla->GetNumMiembros();
    s->PasoEstado();
    EXPECT_TRUE(s->GetFlags() & PATRULLERO_ORDEN_TERMINADA);
    EXPECT_EQ(patrulla->GetNumMiembros(), miembros + 1);
    EXPECT_EQ(patrulla->GetMiembro(1), &objetivo);
    EXPECT_EQ(contador->eventos[52], 1);
    // Off every floor of the soldier's scene it is never reported, however near; the order ends
    // with the movement.
    Bicho lejos;
    lejos.SetNombre("LEJOS");
    lejos.SetPosicion({105.0f, 100.0f, 0.0f}, nullptr, 0);
    ReferenciaObjetivo ref;
    ref.SetBicho(&lejos);
    EntePatrulla& p = Lee(".TOKEN Q .XYZ ( 100 100 0 ) .NCOLUMNAS 1 .NSOLDADOSCOLUMNA 1" + std::string(kRutas));
    p.Actualiza();
    ComporPatrullero* otro = p.GetComporPatrullero(1);
    otro->ProcesaOrden(OrdenSoldado(ORDEN_ATACAR_CONOCIDO, ref));
    const int32_t antes = p.GetNumMiembros();
    for (int32_t i = 0; i < 300 && !(otro->GetFlags() & (PATRULLERO_ORDEN_TERMINADA | PATRULLERO_ORDEN_FALLIDA)); ++i)
        otro->Actualiza();
    EXPECT_NE(otro->GetFlags() & (PATRULLERO_ORDEN_TERMINADA | PATRULLERO_ORDEN_FALLIDA), 0u);
    EXPECT_EQ(p.GetNumMiembros(), antes);
}

}  // namespace
