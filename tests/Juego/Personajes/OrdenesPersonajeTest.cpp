// How a player character turns orders into its running user action, on the demo world's commando:
// a behaviour of the test's own holds actions that write down what they are asked (start, end
// with a reason, take an order, a teleport), so that each case reads as the calls the orders
// caused and where the character and its pending order stand afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/InfoJugador.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "AndantePrueba.h"
#include "comun/EscenaDemoCompartida.h"

namespace {

std::vector<std::string>* g_registro = nullptr;

void Anota(const std::string& linea)
{
    if (g_registro != nullptr) g_registro->push_back(linea);
}

// What an action of a case is like.
struct Rasgos {
    int32_t id = 0;
    bool cancelable = true;
    bool cancelableCorriendo = false;
    bool ininterrumpible = false;
    bool tomaIrA = false;  // takes a go-to order itself while it runs
};

std::string Describe(const Orden* orden)
{
    if (orden == nullptr) return "null";
    std::string texto = std::to_string(orden->tipo);
    if (const ParametrosPunto* p = orden->Get<ParametrosPunto>()) {
        char punto[48];
        std::snprintf(punto, sizeof(punto), " (%g %g)", double(p->pos.x), double(p->pos.y));
        texto += punto;
    }
    return texto;
}

class AccionAnotada : public AccionUsuario {
public:
    explicit AccionAnotada(const Rasgos& r) : rasgos(r) {}
    bool ProcesaOrden(const Orden* orden) override
    {
        if (!rasgos.tomaIrA || orden == nullptr || orden->tipo != V_VETE_A_PUNTO) return false;
        Anota(Nombre() + " takes " + Describe(orden));
        return true;
    }
    void Comienza(const Orden* orden) override
    {
        Anota(Nombre() + " starts " + Describe(orden));
        activa = true;
    }
    void Finaliza(int32_t motivo) override
    {
        Anota(Nombre() + " ends " + std::to_string(motivo));
        activa = false;
    }
    bool IsActiva() override { return activa; }
    bool IsCancelable() override { return rasgos.cancelable; }
    bool IsCancelableCorriendo() override { return rasgos.cancelableCorriendo; }
    bool IsIninterrumpible() override { return rasgos.ininterrumpible; }
    void AlTeletransportar() override { Anota(Nombre() + " teleported"); }
    int32_t GetIdAccion() override { return rasgos.id; }

    // Ends on its own, as an action that finished its work.
    void Termina() { activa = false; }
    bool activa = false;

private:
    std::string Nombre() const { return "action " + std::to_string(rasgos.id); }
    Rasgos rasgos;
};

// A behaviour that orders reach directly, bound to the commando only as its owner.
class ComporPrueba : public prueba::ComporPrueba {
public:
    explicit ComporPrueba(Bicho* bicho) : prueba::ComporPrueba(bicho) {}
    AccionAnotada* Anade(const Rasgos& r)
    {
        auto* accion = new AccionAnotada(r);
        acciones.Anade(accion);
        return accion;
    }
};

Orden IrA(float x, float y, PoligonoMapa* poligono, int32_t correr = 0)
{
    Orden orden;
    orden.SetTipo(V_VETE_A_PUNTO);
    orden.correr = correr;
    orden.Get<ParametrosPunto>()->pos = {x, y, 0.0f, poligono};
    return orden;
}

class OrdenesPersonaje : public prueba::EscenaDemoCompartida {};

// The six rules of order handling, each from a running action of its kind: the walk takes a new
// target itself; a go-to order waits while an action that may not be cancelled runs, and starts
// with its own target when that action has ended; a run order ends such an action at once when
// it allows a run order (reason 3); of two waiting go-to orders only the second starts; a teleport
// moves the character past an action that survives it, ends a cancelable one (reason 2) and is
// refused by one that may not be cancelled; a mission event reaches the mission logic even from
// a captive.
TEST_F(OrdenesPersonaje, OrdersTakenWaitingOrDroppedByTheRunningAction)
{
    Bicho* comando = s_escena->GetMundo().BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    PoligonoMapa* suelo = comando->GetPoligono();
    ASSERT_NE(suelo, nullptr);
    const Vector3D inicio = comando->GetPosicion();
    GeometriaEscenario* geometria = suelo->geometria;
    PoligonoMapa* destinoTeleporte = geometria->GetPoligonoEnPunto(inicio.x + 20.0f, inicio.y);
    ASSERT_NE(destinoTeleporte, nullptr);
    Orden teleporte;
    teleporte.SetTipo(V_TELETRANSPORTATE_A_PUNTO);
    teleporte.Get<ParametrosPunto>()->pos = {inicio.x + 20.0f, inicio.y, inicio.z, destinoTeleporte};
    Intendencia* logica = GetIntendenciaEnCurso();
    ASSERT_NE(logica, nullptr);
    const int32_t pista = logica->GetInfo()->GetIndiceInfo("DMP1");
    ASSERT_GE(pista, 0);
    Orden evento;
    evento.SetTipo(V_LANZA_EVENTO);
    evento.Get<ParametrosEvento>()->valor = int32_t(EmpaquetaCodigo("VADO"));

    const Rasgos andar{1, true, false, false, true};
    const Rasgos cuchillo{2, false};
    const Rasgos postura{33, false, true, true};
    const Rasgos cancelable{2, true};
    const Rasgos ininterrumpible{33, true, true, true};
    struct Caso {
        const char* nombre;
        Rasgos enCurso;  // the action running when the orders arrive
        std::vector<Orden> ordenes;
        bool cautivo;  // the commando is a tied captive meanwhile
        bool terminaEnCurso;  // then the running action ends and the next tick's rule runs
        bool posturaLimpia;  // the posture-change flag was cleared
        std::vector<std::string> llamadas;
        int32_t actual;  // the id of the current action at the end, 0 none
        float desplazado;  // how far the commando was moved along x
    };
    const Caso casos[] = {
        {"a walk takes a new target",
         andar,
         {IrA(1500, 950, suelo)},
         false,
         false,
         false,
         {"action 1 takes 20 (1500 950)"},
         1,
         0},
        {"a go-to waits for the knife",
         cuchillo,
         {IrA(1500, 950, suelo)},
         false,
         true,
         false,
         {"action 1 starts 20 (1500 950)"},
         1,
         0},
        {"a run order ends the crouch at once",
         postura,
         {IrA(1500, 950, suelo, 1)},
         false,
         false,
         true,
         {"action 33 ends 3", "action 1 starts 20 (1500 950)"},
         1,
         0},
        {"of two waiting go-tos the second starts",
         cuchillo,
         {IrA(1500, 950, suelo), IrA(1480, 960, suelo)},
         false,
         true,
         false,
         {"action 1 starts 20 (1480 960)"},
         1,
         0},
        {"a teleport keeps an action that survives it",
         ininterrumpible,
         {teleporte},
         false,
         false,
         false,
         {"action 33 teleported"},
         33,
         20},
        {"a teleport ends a cancelable action",
         cancelable,
         {teleporte},
         false,
         false,
         false,
         {"action 2 ends 2"},
         0,
         20},
        {"a teleport is refused by the knife", cuchillo, {teleporte}, false, false, false, {}, 2, 0},
        {"a captive raises a mission event", cuchillo, {evento, IrA(1500, 950, suelo)}, true, false, false, {}, 2, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::string> registro;
        g_registro = &registro;
        {
            ComporPrueba compor(comando);
            if (c.enCurso.id != andar.id) compor.Anade(andar);
            AccionAnotada* enCurso = compor.Anade(c.enCurso);
            enCurso->activa = true;
            compor.accionActual = enCurso;
            compor.cambiandoPostura = 1;
            if (c.cautivo) comando->PonEstado(PALABRA_CAPTURA, CAPTURA_ATADO);
            const bool pistaAntes = logica->GetInfo()->GetItem(pista)->visible != 0;
            for (Orden orden : c.ordenes) compor.DespachaOrden(&orden);
            if (c.terminaEnCurso) {
                enCurso->Termina();
                compor.SiguienteAccion();
            }
            comando->QuitaEstado(PALABRA_CAPTURA, CAPTURA_ATADO);
            EXPECT_EQ(registro, c.llamadas);
            AccionUsuario* actual = compor.GetAccionActual();
            EXPECT_EQ(actual != nullptr ? actual->GetIdAccion() : 0, c.actual);
            EXPECT_EQ(compor.GetOrdenPendiente().tipo, V_NULO);
            EXPECT_EQ(compor.cambiandoPostura == 0, c.posturaLimpia);
            EXPECT_NEAR(comando->GetPosicion().x - inicio.x, c.desplazado, 0.01f);
            if (c.cautivo) {
                EXPECT_FALSE(pistaAntes);
                EXPECT_EQ(logica->GetInfo()->GetItem(pista)->visible, 1) << "the event reached the mission logic";
            }
        }
        g_registro = nullptr;
        if (comando->GetPosicion().x != inicio.x) comando->Desplaza(inicio, comando->GetAngulo(), 0, suelo, 1);
    }
}

}  // namespace
