// The grappling hook in the demo world: thrown against the plateau's edge, hooked and unhooked
// without animations, its rope marking the two edges meanwhile; over a strip nobody stands on;
// hung from a window high above the ground; refused while someone is on it; cancelled.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mision/ServiciosPersonajesMision.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/Peaton/SoportesPeatonJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"

namespace {

// A bicho's behaviour that only counts the ends of operations it is told of.
class ComporOperador : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override
    {
        if (codigo == ComporGancho::EVENTO_FIN_OPERACION) ++finales;
    }
    int32_t finales = 0;
};

class GanchoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Bicho* edificio = escena.GetMundo().BuscaBicho("EscalaEdificio");
        ASSERT_NE(edificio, nullptr);
        exterior = edificio->GetEscenario();
        operador = new Bicho;
        ASSERT_EQ(operador->Crea("OperadorGancho", "NEUTRAL", nullptr, nullptr), 0);
        auto* c = new ComporOperador;
        ASSERT_EQ(c->InicializaDefecto(), 0);
        ASSERT_EQ(operador->SetCompor(c), 0);
        aviso = c;
        ASSERT_TRUE(escena.GetMundo().AnadeBicho(operador));
        gancho = Nuevo("GanchoPrueba", {2400.0f, 200.0f, 0.0f});
        ASSERT_NE(gancho, nullptr);
        borde = BordeMeseta(2360.0f);
        ASSERT_NE(borde, nullptr);
    }

    // A hook of the test's own lying on the ground, made ready there as the mission's bichos are.
    ComporGancho* Nuevo(const char* nombre, const Vector3D& donde)
    {
        auto* b = new Bicho;
        if (b->Crea(nombre, "NEUTRAL", nullptr, nullptr) != 0) {
            delete b;
            return nullptr;
        }
        b->SetPosicionEnEscena(exterior, donde, GetPoligonoBajoPuntoMundo(exterior, donde));
        auto* c = new ComporGancho;
        if (c->Inicializa(nullptr) != 0 || b->SetCompor(c) != 0) {
            delete b;
            return nullptr;
        }
        b->PreparaEnMundo();
        if (!escena.GetMundo().AnadeBicho(b)) return nullptr;
        return c;
    }

    // The plateau's east (x 2360) or west (x 2260) edge, on the rock top 80 up, whose twin lies on
    // the ground.
    TramoPoligono* BordeMeseta(float x)
    {
        PoligonoMapa* meseta = GetPoligonoBajoPuntoMundo(exterior, {2310.0f, 200.0f, 200.0f});
        if (meseta == nullptr) return nullptr;
        for (uint16_t i = 0; i < meseta->numTramos; ++i) {
            TramoPoligono& t = meseta->tramos[i];
            if (t.origen->x == x && t.destino->x == x && t.gemelo != nullptr) return &t;
        }
        return nullptr;
    }

    bool IsMarcado(const TramoPoligono* t) const { return (t->flags & TRAMO_GANCHO_USADO) != 0; }

    // Runs the hook's tick until it is idle again; the ticks it took.
    static int32_t HastaReposo(ComporGancho& c)
    {
        int32_t t = 0;
        while (c.estado != ComporGancho::REPOSO && t < 500) {
            c.Actualiza();
            ++t;
        }
        return t;
    }

    escena_demo::EscenaDemo escena;
    int32_t exterior = 0;
    Bicho* operador = nullptr;
    ComporOperador* aviso = nullptr;
    ComporGancho* gancho = nullptr;
    TramoPoligono* borde = nullptr;
};

// Thrown against the plateau's edge and hooked, a hook whose owner has no animations hangs at its
// first tick: the rope climbs the 80 units between the two floors, marks both edges, may be
// climbed and tells the character; unhooked, it clears the marks and lies coiled on the plateau
// in front of the edge. Unhooking is refused while someone is on the rope.
TEST_F(GanchoDemo, WithoutAnimationsTheRopeHangsAndComesDownAtOnce)
{
    Bicho* b = gancho->GetDueno();
    PuntoTramoAcceso lanzado{borde, 2360.0f, 200.0f, 80.0f};
    b->RecibeEvento(ComporGancho::EVENTO_LANZA, &lanzado);
    const RegistroColgado& c = gancho->colgado;
    ASSERT_EQ(c.tramoArriba, borde);
    EXPECT_EQ(c.tramoAbajo, borde->gemelo);
    EXPECT_FLOAT_EQ(c.altura, 80.0f);
    EXPECT_FALSE(c.franjaSuperior);
    EXPECT_NEAR(c.puntoArriba.x, 2350.0f, 1e-3f);
    EXPECT_NEAR(c.puntoAbajo.x, 2372.0f, 1e-3f);
    EXPECT_NEAR(b->GetPosicion().x, 2360.01f, 1e-3f);

    b->RecibeEvento(ComporGancho::EVENTO_ENGANCHA, operador);
    ASSERT_EQ(gancho->estado, ComporGancho::ENGANCHANDO);
    EXPECT_FALSE(gancho->tieneAnimacion);
    EXPECT_EQ(HastaReposo(*gancho), 1);
    EXPECT_TRUE(c.desplegado);
    EXPECT_TRUE(c.usable);
    EXPECT_EQ(aviso->finales, 1);
    EXPECT_EQ(gancho->operador, nullptr);
    EXPECT_TRUE(IsMarcado(borde));
    EXPECT_TRUE(IsMarcado(borde->gemelo));
    EXPECT_TRUE(b->IsEstado(PALABRA_COMPOR_2, ComporGancho::MASCARA_B_CUERDA));
    ASSERT_NE(GetDatosGancho(b), nullptr);
    EXPECT_TRUE(GetDatosGancho(b)->colocado);
    // Hooked again while hanging: nothing.
    b->RecibeEvento(ComporGancho::EVENTO_ENGANCHA, operador);
    EXPECT_EQ(gancho->estado, ComporGancho::REPOSO);

    gancho->EntraUso(1);
    b->RecibeEvento(ComporGancho::EVENTO_DESCUELGA, operador);
    EXPECT_EQ(gancho->estado, ComporGancho::REPOSO) << "someone is on the rope";
    EXPECT_TRUE(IsMarcado(borde));
    gancho->SaleUso(1);
    gancho->SaleUso(1);
    EXPECT_EQ(c.usos[1], 0) << "never below 0";

    b->RecibeEvento(ComporGancho::EVENTO_DESCUELGA, operador);
    ASSERT_EQ(gancho->estado, ComporGancho::DESCOLGANDO);
    EXPECT_FALSE(c.usable);
    EXPECT_FALSE(IsMarcado(borde));
    EXPECT_FALSE(IsMarcado(borde->gemelo));
    EXPECT_FALSE(b->IsEstado(PALABRA_COMPOR_2, ComporGancho::MASCARA_B_CUERDA));
    EXPECT_EQ(HastaReposo(*gancho), 1);
    EXPECT_FALSE(c.desplegado);
    EXPECT_EQ(aviso->finales, 2);
    EXPECT_EQ(b->GetPoligono(), borde->poligono);
    EXPECT_LT(b->GetPosicion().x, 2360.0f);
    EXPECT_FLOAT_EQ(b->GetPosicion().z, 80.0f);
}

// Thrown over a strip nobody stands on (the plateau's top flagged so for the test), the rope's top
// lies 24.83 higher and its climbers step beyond the strip; it is coiled beyond it when taken
// down.
TEST_F(GanchoDemo, OverAStripTheRopeIsHigherAndItsClimbersStepBeyondIt)
{
    PoligonoMapa* meseta = borde->poligono;
    const uint32_t antes = meseta->flags;
    meseta->flags |= POLIGONO_SECTOR_VALLA;
    PuntoTramoAcceso lanzado{borde, 2360.0f, 200.0f, 80.0f};
    gancho->GetDueno()->RecibeEvento(ComporGancho::EVENTO_LANZA, &lanzado);
    meseta->flags = antes;
    const RegistroColgado& c = gancho->colgado;
    ASSERT_EQ(c.tramoArriba, borde);
    EXPECT_TRUE(c.franjaSuperior);
    EXPECT_NEAR(c.altura, 80.0f + 24.83f, 1e-3f);
    EXPECT_NEAR(c.puntoArriba.x, 2360.0f - 0.2f - 22.14f, 1e-2f);
    ASSERT_NE(c.poligonoReposo, nullptr);
    EXPECT_NE(c.poligonoReposo, meseta);
}

// Hung from a window 400 above flat ground at height 0, the rope reaches its 314 units, not 450,
// and its lower standing point lies at 136; unrolled from the window it hangs, the window knows
// it, and cancelling an unrolling puts the hook back at the window. Anything but a window whose
// record names its linked bicho is refused.
TEST_F(GanchoDemo, FromAWindowHighUpTheRopeReachesItsFullLength)
{
    PoligonoMapa* suelo = GetPoligonoBajoPuntoMundo(exterior, {2400.0f, 260.0f, 0.0f});
    ASSERT_NE(suelo, nullptr);
    ASSERT_FLOAT_EQ(suelo->GetAlturaEn(2400.0f, 260.0f), 0.0f);
    Bicho ventana, interior;
    ventana.SetPosicionEnEscena(exterior, {2400.0f, 250.0f, 400.0f}, suelo);
    ventana.SetAngulo(0x40000000u);
    interior.SetPosicionEnEscena(exterior, {2400.0f, 240.0f, 380.0f}, suelo);
    interior.SetAngulo(0xC0000000u);
    DatosVentana datos;
    datos.salida = {2400.0f, 260.0f, 400.0f, suelo};
    datos.puntoSuelo = {2400.0f, 260.0f, 0.0f, suelo};
    datos.puntoGancho = {2400.0f, 255.0f, 0.0f, suelo};
    ventana.SetTipoCompor(TIPO_COMPOR_VENTANA, &datos);
    Bicho* b = gancho->GetDueno();
    const RegistroColgado& c = gancho->colgado;

    b->RecibeEvento(ComporGancho::EVENTO_CUELGA, &ventana);
    EXPECT_FALSE(c.sujeto) << "the window's record names no linked bicho";
    datos.enlazada = &interior;
    b->RecibeEvento(ComporGancho::EVENTO_CUELGA, operador);
    EXPECT_FALSE(c.sujeto) << "not a window";
    b->RecibeEvento(ComporGancho::EVENTO_CUELGA, &ventana);
    ASSERT_TRUE(c.sujeto);
    EXPECT_EQ(c.portador, &ventana);
    EXPECT_FLOAT_EQ(c.altura, 314.0f);
    EXPECT_FLOAT_EQ(c.puntoAbajo.z, 136.0f);
    EXPECT_FLOAT_EQ(b->GetPosicion().y, 255.0f);
    EXPECT_EQ(b->GetAngulo(), 0x40000000u);
    EXPECT_FLOAT_EQ(c.posReposo.y, 240.0f);
    EXPECT_EQ(c.anguloReposo, 0xC0000000u);

    b->RecibeEvento(ComporGancho::EVENTO_DESENROLLA, operador);
    ASSERT_EQ(gancho->estado, ComporGancho::DESENROLLANDO);
    b->RecibeEvento(ComporGancho::EVENTO_CANCELA, nullptr);
    EXPECT_EQ(gancho->estado, ComporGancho::REPOSO);
    EXPECT_EQ(aviso->finales, 1);
    EXPECT_FALSE(c.sujeto);
    EXPECT_FALSE(c.desplegado);
    EXPECT_FLOAT_EQ(b->GetPosicion().y, 250.0f);
    b->RecibeEvento(ComporGancho::EVENTO_CANCELA, nullptr);
    EXPECT_EQ(aviso->finales, 1) << "nothing runs";

    b->RecibeEvento(ComporGancho::EVENTO_CUELGA, &ventana);
    b->RecibeEvento(ComporGancho::EVENTO_DESENROLLA, operador);
    HastaReposo(*gancho);
    EXPECT_TRUE(c.desplegado);
    EXPECT_EQ(datos.cuerda, b);
    EXPECT_FALSE(IsMarcado(borde)) << "a window's rope marks no edge";
    b->RecibeEvento(ComporGancho::EVENTO_DESCUELGA, operador);
    HastaReposo(*gancho);
    EXPECT_EQ(datos.cuerda, nullptr);
    EXPECT_FLOAT_EQ(b->GetPosicion().y, 240.0f) << "coiled inside, at the window's linked bicho";
    ventana.SetTipoCompor(0, nullptr);
}

// After a saved game the hook publishes itself again: a rope hanging over a wall marks its edges
// again unless it was being unhooked.
TEST_F(GanchoDemo, PublishingAgainMarksAHangingRopeUnlessItIsComingDown)
{
    Bicho* b = gancho->GetDueno();
    PuntoTramoAcceso lanzado{borde, 2360.0f, 200.0f, 80.0f};
    b->RecibeEvento(ComporGancho::EVENTO_LANZA, &lanzado);
    b->RecibeEvento(ComporGancho::EVENTO_ENGANCHA, operador);
    HastaReposo(*gancho);
    ASSERT_TRUE(IsMarcado(borde));
    struct Caso {
        const char* que;
        int32_t estado;
        uint8_t sujeto;
        bool marcado;
    };
    const Caso casos[] = {
        {"hanging", ComporGancho::REPOSO, 0, true},
        {"being unhooked", ComporGancho::DESCOLGANDO, 0, false},
        {"hung from a window", ComporGancho::REPOSO, 1, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        escena.GetMundo().LiberaGanchos(b);
        ASSERT_FALSE(IsMarcado(borde));
        gancho->estado = caso.estado;
        gancho->colgado.sujeto = caso.sujeto;
        gancho->PublicaTipo();
        EXPECT_EQ(IsMarcado(borde), caso.marcado);
        EXPECT_EQ(IsMarcado(borde->gemelo), caso.marcado);
    }
    gancho->estado = ComporGancho::REPOSO;
    gancho->colgado.sujeto = 0;
}

// What the hook action, the pick-up and the climbing motor read of the hook in the running game:
// the rope's two ends and flags, how it may be taken (deployed, busy while someone is on it, free
// once coiled), the hand-over that unhooks it for the character, and the climbers' counts the motor
// keeps. A portable ladder's linked end is the window it hangs from, else the ladder itself.
TEST_F(GanchoDemo, TheCharactersAndTheMotorReadTheHooksRecord)
{
    ServiciosPersonajesMision personajes;
    SoportesPeatonJuego soportes;
    Bicho* b = gancho->GetDueno();
    EXPECT_EQ(personajes.GetEstadoCogida(b), ESTADO_COGIDA_SUELTO);
    EXPECT_EQ(personajes.PideEntregaObjeto(b, operador, nullptr), 1) << "nothing to hand over";
    PuntoTramoAcceso lanzado{borde, 2360.0f, 200.0f, 80.0f};
    b->RecibeEvento(ComporGancho::EVENTO_LANZA, &lanzado);
    b->RecibeEvento(ComporGancho::EVENTO_ENGANCHA, operador);
    EXPECT_EQ(personajes.GetEstadoCogida(b), ESTADO_COGIDA_OCUPADO) << "being hooked";
    HastaReposo(*gancho);
    EXPECT_EQ(personajes.GetEstadoCogida(b), ESTADO_COGIDA_DESPLEGADO);

    DatosGanchoAccion accion;
    ASSERT_TRUE(personajes.GetDatosGanchoAccion(b, accion));
    EXPECT_TRUE(accion.desplegado);
    EXPECT_FALSE(accion.descolgado);
    EXPECT_TRUE(accion.cuerda);
    EXPECT_FLOAT_EQ(accion.extremo1.z, 80.0f);
    EXPECT_EQ(accion.extremo1.poligono, borde->poligono);
    EXPECT_FLOAT_EQ(accion.extremo2.z, 0.0f);
    EXPECT_FALSE(personajes.GetDatosGanchoAccion(operador, accion));
    const DatosGanchoMotor* motor = soportes.GetDatosGancho(b);
    ASSERT_NE(motor, nullptr);
    EXPECT_FLOAT_EQ(motor->longitud, 80.0f);
    EXPECT_EQ(motor->tramo, borde);
    EXPECT_EQ(motor->tramoGemelo, borde->gemelo);
    EXPECT_TRUE(motor->fijado);
    EXPECT_FALSE(motor->deVentana);
    EXPECT_EQ(soportes.GetDatosGancho(operador), nullptr);

    soportes.AnadeOcupante(b, true, 2);
    EXPECT_EQ(gancho->colgado.usos[2], 1);
    EXPECT_EQ(personajes.GetEstadoCogida(b), ESTADO_COGIDA_OCUPADO);
    EXPECT_EQ(personajes.PideEntregaObjeto(b, operador, nullptr), 1);
    soportes.QuitaOcupante(b, true, 2);
    EXPECT_EQ(personajes.PideEntregaObjeto(b, operador, nullptr), 0);
    EXPECT_EQ(gancho->estado, ComporGancho::DESCOLGANDO);
    HastaReposo(*gancho);
    EXPECT_EQ(aviso->finales, 2);
    EXPECT_EQ(personajes.GetEstadoCogida(b), ESTADO_COGIDA_SUELTO);

    ServiciosColocacionJuego colocacion;
    EXPECT_EQ(colocacion.GetExtremoEnlazadoEscala(b), nullptr) << "no ladder";
    Bicho* edificio = escena.GetMundo().BuscaBicho("EscalaEdificio");
    EXPECT_EQ(colocacion.GetExtremoEnlazadoEscala(edificio), nullptr) << "a fixed ladder has none";
}

// The world hangs the hook on a wall named as the pointer names it, by the edge of the floor at
// the wall's foot (the edge whose twin a hook may hang from): on the plateau's west side, the
// place below stands 12 out on the ground, the place above 10 in on the rock, and thrown from
// below the hook is told the wall's top edge, that edge's twin, and hooks there. The top edge
// itself names no wall to throw at.
TEST_F(GanchoDemo, TheWorldThrowsTheHookAtTheWallTheFootEdgeNames)
{
    TramoPoligono* arribaOeste = BordeMeseta(2260.0f);
    ASSERT_NE(arribaOeste, nullptr);
    TramoPoligono* pie = arribaOeste->gemelo;
    const PosMundo punto{2250.0f, 200.0f, 0.0f, pie->poligono};
    EXPECT_TRUE(pie->IsPasoValidoAltura({2250.0f, 200.0f}, true)) << "the pointer's wall for the hook";
    EXPECT_FALSE(arribaOeste->IsPasoValidoAltura({2270.0f, 200.0f}, true));
    Mundo& mundo = escena.GetMundo();
    PosMundo abajo, arriba;
    ASSERT_EQ(mundo.GetPuntosGarfioEnPared(pie, punto, abajo), 0);
    EXPECT_NEAR(abajo.x, 2248.0f, 1e-3f);
    EXPECT_NEAR(abajo.y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(abajo.z, 0.0f);
    EXPECT_EQ(abajo.poligono, pie->poligono);
    ASSERT_EQ(mundo.GetPuntoGarfioSobrePared(pie, punto, arriba), 0);
    EXPECT_NEAR(arriba.x, 2270.0f, 1e-3f);
    EXPECT_FLOAT_EQ(arriba.z, 80.0f);
    EXPECT_EQ(arriba.poligono, arribaOeste->poligono);
    EXPECT_NE(mundo.GetPuntosGarfioEnPared(arribaOeste, {2270.0f, 200.0f, 80.0f, arribaOeste->poligono}, abajo), 0);

    Bicho* b = gancho->GetDueno();
    operador->SetPosicionEnEscena(exterior, {2248.0f, 200.0f, 0.0f}, pie->poligono);
    EXPECT_NE(mundo.LanzaGarfioAPared(arribaOeste, operador, b), 0) << "not a wall's foot";
    EXPECT_EQ(gancho->colgado.tramoArriba, nullptr);
    EXPECT_EQ(gancho->estado, ComporGancho::REPOSO);
    ASSERT_EQ(mundo.LanzaGarfioAPared(pie, operador, b), 0);
    const RegistroColgado& c = gancho->colgado;
    EXPECT_EQ(c.tramoArriba, arribaOeste);
    EXPECT_EQ(c.tramoAbajo, pie);
    EXPECT_FLOAT_EQ(c.altura, 80.0f);
    ASSERT_EQ(gancho->estado, ComporGancho::ENGANCHANDO);
    HastaReposo(*gancho);
    EXPECT_TRUE(c.desplegado);
    EXPECT_EQ(aviso->finales, 1);
    EXPECT_TRUE(IsMarcado(arribaOeste));
    EXPECT_TRUE(IsMarcado(pie));
}

}  // namespace
