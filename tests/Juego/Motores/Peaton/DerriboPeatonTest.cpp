// Knocked-down, dying and drowning bodies under the pedestrian motor, and the pushes of the world:
// the decaying slide of a knock-down, drowning at its end, the pusher that never stops its own
// push, the drift off the water; the pushes of contacts and of heavier entities, run-overs,
// forcing a door and a wound.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/CarasMotor.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"

namespace {

// A land room (0..200) beside a water room (200..600), both 100 deep; a character standing at x.
class DerriboPeatonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, 100, 0).terreno = TERRENO_TIERRA;
        prueba::Caja(malla, 200, 0, 600, 100, 0).terreno = TERRENO_AGUA;
        lista = prueba::CargaEscena(malla.Termina("RIO", {}));
        ASSERT_TRUE(lista);
        tierra = &prueba::Poligono(*lista->GetGeometria(0), 0);
        agua = &prueba::Poligono(*lista->GetGeometria(0), 1);
        ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
    }
    void TearDown() override
    {
        for (PoligonoMapa* p : {tierra, agua}) {
            if (p == nullptr) continue;
            p->ocupantes.Libera();
            p->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
        }
    }
    static void Cuerpo(Bicho& b, PoligonoMapa* p, float x, float radio = 12.0f)
    {
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, radio);
        b.SetVolumenColision(v);
        b.SetPoligono(p);
        b.PonPosicion({x, 50.0f, 0.0f});
        b.SetAngulo(0);
        b.SetEstadoFisico(FST_ANDANDO);
        b.SetCargado(1);
    }
    void Coloca(float x)
    {
        Cuerpo(yo, x < 200.0f ? tierra : agua, x);
        yo.SetTipoColision(4);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        motor.Recoloca();
        if (x < 200.0f) EXPECT_FALSE(motor.IniciaCambioPostura(FST_ANDANDO));
    }
    // Registers a creature as an occupant of the polygon, so that steps test against it.
    static void Ocupa(PoligonoMapa* p, Bicho* b)
    {
        p->ocupantes.Libera();
        p->ocupantes.Inicializa(4, 4);
        p->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
        const int32_t i = p->ocupantes.Anade(1);
        p->ocupantes[i] = std::make_unique<ReferenciaSolido>();
        p->ocupantes[i]->SetBicho(b);
    }
    // A knocked-down body sliding on the floor: push `v`, `n` of `total` ticks left.
    void Desliza(Punto2D v, int32_t n, int32_t total)
    {
        motor.PonMuertoDesplazado();
        motor.SetVectorEmpuje(v);
        motor.SetTicksTotalesDerribo(total);
        motor.SetCuentaAnimacion(n);
    }
    void HastaReposar(int32_t maximo = 200)
    {
        for (int32_t i = 0; i < maximo && (motor.GetFlags() & PEATON_CON_PASO); ++i) motor.InicioTick();
    }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    PoligonoMapa* tierra = nullptr;
    PoligonoMapa* agua = nullptr;
    FicheroDatosTexto fichero;
    Bicho yo;
    MotorPeaton motor;
};

// ---- Knock-downs, dying, drowning ----------------------------------------------------------------

TEST_F(DerriboPeatonTest, AKnockDownSlideMovesByTheCubicDecayOfItsPush)
{
    for (const int32_t n : {1, 2, 5, 12}) {
        SCOPED_TRACE(n);
        SetUp();
        Coloca(20.0f);
        const Punto2D v{3.0f, 1.0f};
        Desliza(v, n, n);
        // Tick k moves (k/N)^3 of the push, from N down to 0; the last moves nothing.
        float esperado = 0.0f;
        for (int32_t k = n; k >= 0; --k) {
            const float x0 = yo.GetPosicion().x;
            ASSERT_EQ(motor.GetEstadoPeaton(), EP_MUERTO_DESPLAZADO);
            motor.InicioTick();
            const float f = std::pow(static_cast<float>(k) / static_cast<float>(n), 3.0f);
            EXPECT_NEAR(yo.GetPosicion().x - x0, f * v.x, 1e-4f) << "tick with " << k << " left";
            esperado += f;
        }
        EXPECT_NEAR(yo.GetPosicion().x, 20.0f + esperado * v.x, 1e-3f);
        EXPECT_NEAR(yo.GetPosicion().y, 50.0f + esperado * v.y, 1e-3f);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERTO) << "it lies dead once its count is out";
        EXPECT_FLOAT_EQ(motor.GetVectorEmpuje().x, 0.0f);
        EXPECT_FALSE(motor.IsPuedeEsperar());
    }
}

TEST_F(DerriboPeatonTest, ABodyOnWaterInItsLastTwentyTicksDrowns)
{
    struct Caso {
        const char* que;
        float x;
        int32_t cuenta;
        bool arrastre;
        int32_t estado;  // after one tick
    };
    const Caso casos[] = {
        {"thrown, on water, 19 left", 300.0f, 19, false, EP_MUERTO_AGUA},
        {"thrown, on water, 20 left", 300.0f, 20, false, EP_MUERTO_DESPLAZADO},
        {"thrown, on land, 19 left", 100.0f, 19, false, EP_MUERTO_DESPLAZADO},
        {"thrown, on land, none left", 100.0f, 0, false, EP_MUERTO},
        {"dragged, on water, 19 left: only its end counts", 300.0f, 19, true, EP_MUERE_EMPUJADO},
        {"dragged, on water, none left", 300.0f, 0, true, EP_MUERTO_AGUA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SetUp();
        Coloca(c.x);
        if (c.arrastre) {
            motor.PonMuereEmpujado();
            motor.SetVectorEmpuje(Punto2D{});
            motor.SetTicksTotalesDerribo(40);
            motor.SetCuentaAnimacion(c.cuenta);
        } else {
            Desliza(Punto2D{}, c.cuenta, 40);
        }
        motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estado);
        if (c.estado == EP_MUERTO_AGUA) {
            EXPECT_FLOAT_EQ(motor.GetEscalaAgua(), 1.0f) << "floating";
            EXPECT_TRUE(motor.GetFlags() & PEATON_CAIDO);
            EXPECT_TRUE(motor.IsInmovilizado());
        }
    }
}

TEST_F(DerriboPeatonTest, ThePusherNeverStopsItsOwnPushButAnotherCreatureDoes)
{
    for (const bool esEmpujador : {true, false}) {
        SCOPED_TRACE(esEmpujador ? "the pusher in the way" : "another creature in the way");
        SetUp();
        Coloca(100.0f);
        Bicho delante;
        Cuerpo(delante, tierra, 112.0f);
        delante.SetTipoColision(2);
        Ocupa(tierra, &delante);
        if (esEmpujador) motor.SetEmpujador(&delante);
        Desliza(Punto2D{8.0f, 0.0f}, 4, 4);
        motor.InicioTick();
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, esEmpujador ? 108.0f : 100.0f);
        TearDown();
    }
}

TEST_F(DerriboPeatonTest, AKnockDownFlightFollowsItsPusherThenFalls)
{
    Coloca(100.0f);
    Bicho empujador;
    Cuerpo(empujador, tierra, 60.0f);
    MotorPeaton suyo;
    ASSERT_EQ(suyo.Configura(fichero.GetRaiz(), &empujador), 0);
    empujador.SetMotor(&suyo);
    motor.SetEmpujador(&empujador);
    motor.PonMuereExplosion();
    motor.SetCuentaAnimacion(3);
    // No push this tick: one slide of (2/3)^3 of the pusher's velocity (none), then the fall.
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERTO_DESPLAZADO);
    EXPECT_EQ(motor.GetTicksTotalesDerribo(), 3);
    EXPECT_EQ(motor.GetCuentaAnimacion(), 2);
    empujador.SetMotor(nullptr);
}

TEST_F(DerriboPeatonTest, ADrowningBodyCarriedOffTheWaterIsDeadWhereItIs)
{
    Coloca(205.0f);
    agua->SetCorriente(3, static_cast<int32_t>(ANGULO_180));  // toward -x, onto the land
    motor.EmpiezaAhogarse();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_MUERTO_AGUA);
    float antes = yo.GetPosicion().x;
    for (int32_t i = 0; i < 10 && motor.GetEstadoPeaton() == EP_MUERTO_AGUA; ++i) {
        antes = yo.GetPosicion().x;
        motor.InicioTick();
    }
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERTO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPoligono(), agua) << "never put on the land";
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, antes) << "the last drift was not made";
    EXPECT_GE(yo.GetPosicion().x, 200.0f);
}

TEST_F(DerriboPeatonTest, ADrowningBodyDriftsWithTheCurrentAndOnTheShoreIsDeadAtOnce)
{
    Coloca(300.0f);
    agua->SetCorriente(2, 0);  // toward +x
    motor.EmpiezaAhogarse();
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERTO_AGUA);
    EXPECT_NEAR(yo.GetPosicion().x, 302.0f, 1e-3f);
    agua->tipoTerreno = TERRENO_ORILLA;
    motor.InicioTick();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERTO);
    EXPECT_NEAR(yo.GetPosicion().x, 302.0f, 1e-3f);
    agua->tipoTerreno = TERRENO_AGUA;
}

TEST_F(DerriboPeatonTest, ADyingBodyDropsToTheFloorAndLiesDead)
{
    Coloca(100.0f);
    yo.PonPosicion({100.0f, 50.0f, 30.0f});
    motor.AsientaCuerpo();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_CADAVER_CAYENDO);
    HastaReposar();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERTO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
}

// ---- Pushes ------------------------------------------------------------------------------------

ContactoMotor Contacto(float x, float y, float hondo, uint8_t tipo = 0)
{
    ContactoMotor c;
    c.palabra1 = std::bit_cast<int32_t>(hondo);
    c.punto = {x, y, 0.0f};
    c.tipo = tipo;
    return c;
}

TEST_F(DerriboPeatonTest, ContactPushesAreAveragedAndAHitKillsThrown)
{
    Coloca(100.0f);
    // 20 away, the 12 radius and 9.9 deep: 2 units out along each.
    for (const ContactoMotor& c : {Contacto(80.0f, 50.0f, 9.9f), Contacto(100.0f, 30.0f, 9.9f)})
        motor.AnadeContacto(&c);
    EXPECT_TRUE(motor.CalculaEmpujes());
    EXPECT_EQ(motor.GetNumEmpujes(), 2u);
    EXPECT_NEAR(motor.GetEmpuje().x, 1.0f, 1e-5f);
    EXPECT_NEAR(motor.GetEmpuje().y, 1.0f, 1e-5f);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERE_EXPLOSION) << "no pusher: thrown";
    // Facing the last contact, plus an eighteenth of the (empty) name angle.
    EXPECT_EQ(yo.GetAngulo(), static_cast<uint32_t>(AnguloDeVector(0.0f, -20.0f)));
}

TEST_F(DerriboPeatonTest, AnImmobilisedCharacterIsPushedButNeverKilled)
{
    Coloca(100.0f);
    motor.SetInmovilizado(true);
    const ContactoMotor c = Contacto(80.0f, 50.0f, 9.9f);
    motor.AnadeContacto(&c);
    EXPECT_TRUE(motor.CalculaEmpujes());
    EXPECT_NEAR(motor.GetEmpuje().x, 2.0f, 1e-5f);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
}

TEST_F(DerriboPeatonTest, ABodyPutDownSettlesThroughTheGameFace)
{
    Coloca(100.0f);
    yo.PonPosicion({100.0f, 50.0f, 12.0f});
    yo.SetMotor(&motor);
    ServiciosMuerteJuego muerte;
    muerte.AsientaCuerpo(&yo);
    HastaReposar();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERTO);
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
    yo.SetMotor(nullptr);
}

TEST_F(DerriboPeatonTest, ACharacterOnAContactPointIsPushedAlongItsNameAngle)
{
    Coloca(100.0f);
    yo.SetNombre("Ab");  // 2 x 65 x 13 = 1690 degrees, 250 of a turn
    const uint32_t t = motor.AnguloNombre();
    EXPECT_NEAR(static_cast<double>(t) / 4294967296.0 * 360.0, 250.0, 1e-4);
    const ContactoMotor c = Contacto(100.0f, 50.0f, 3.0f);
    motor.AnadeContacto(&c);
    motor.CalculaEmpujes();
    const float r = UnidadesARadianes(static_cast<int32_t>(t));
    EXPECT_NEAR(motor.GetEmpuje().x, 3.1f * std::cos(r), 1e-4f);
    EXPECT_NEAR(motor.GetEmpuje().y, 3.1f * std::sin(r), 1e-4f);
    EXPECT_EQ(yo.GetAngulo(), ANGULO_180 + t + static_cast<uint32_t>(static_cast<int32_t>(t) / 18));
}

TEST_F(DerriboPeatonTest, ContactsCountButDoNotPushADummyOrABodyDyingInPlace)
{
    Coloca(100.0f);
    const ContactoMotor dummy = Contacto(80.0f, 50.0f, 9.9f, 1);
    motor.AnadeContacto(&dummy);
    motor.AnadeContactoB(&dummy);
    motor.CalculaEmpujes();
    EXPECT_EQ(motor.GetNumEmpujes(), 2u) << "every record counts";
    EXPECT_NEAR(motor.GetEmpuje().x, 1.0f, 1e-5f) << "the dummy's record adds nothing";
    SetUp();
    Coloca(100.0f);
    motor.PonMuereSitio();
    motor.AnadeContacto(&dummy);
    EXPECT_FALSE(motor.CalculaEmpujes());
    EXPECT_EQ(motor.GetNumEmpujes(), 0u);
}

// A vehicle's motor going at a set speed.
class MotorVehiculoPrueba : public Motor {
public:
    float GetVelocidad() override { return rapidez; }
    void AtropellaSiempre() { atropellaSiempre = 1; }
    float rapidez = 0.0f;
};

TEST_F(DerriboPeatonTest, ASlowVehicleRunsOverOnlyAfterARunOverOrWhenItAlwaysDoes)
{
    struct Caso {
        const char* que;
        float rapidez;
        bool siempre;
        bool yaAtropello;
        bool fuerte;
    };
    const Caso casos[] = {
        {"slow", 1.0f, false, false, false},
        {"slow, ran it over before", 1.0f, false, true, true},
        {"slow, always runs over", 1.0f, true, false, false},
        {"1.7, always runs over", 1.7f, true, false, true},
        {"1.5, always runs over", 1.5f, true, false, false},
        {"fast and deep inside", 5.0f, false, false, true},
        {"at 4 exactly", 4.0f, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SetUp();
        Coloca(100.0f);
        Bicho vehiculo;
        Cuerpo(vehiculo, tierra, 104.0f, 30.0f);
        vehiculo.SetTipoColision(1);
        MotorVehiculoPrueba suyo;
        suyo.rapidez = c.rapidez;
        if (c.siempre) suyo.AtropellaSiempre();
        vehiculo.SetMotor(&suyo);
        if (c.yaAtropello) motor.SetUltimoAtropellador(&vehiculo);
        motor.AnadeContactoPasivo(&vehiculo);
        motor.CalculaEmpujes();
        EXPECT_EQ(motor.GetUltimoAtropellador() == &vehiculo, c.fuerte);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.fuerte ? EP_MUERE_EXPLOSION : EP_NORMAL);
        vehiculo.SetMotor(nullptr);
    }
}

TEST_F(DerriboPeatonTest, AHitUnderAPusherKillsInPlaceAndALighterEntityPushesNothing)
{
    Coloca(100.0f);
    Bicho vehiculo;
    Cuerpo(vehiculo, tierra, 104.0f, 30.0f);
    vehiculo.SetTipoColision(1);
    MotorVehiculoPrueba suyo;
    suyo.rapidez = 6.0f;
    vehiculo.SetMotor(&suyo);
    // The world names the pusher; the motor takes it.
    yo.SetEmpujador(&vehiculo);
    motor.SincronizaDatoBicho();
    EXPECT_EQ(motor.GetEmpujador(), &vehiculo);
    motor.AnadeContactoPasivo(&vehiculo);
    motor.CalculaEmpujes();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MUERE_SITIO);
    EXPECT_EQ(motor.GetAnimacionMuerte(), ANIM_EXPLOSION_0);
    EXPECT_TRUE(motor.IsInmovilizado());
    EXPECT_FALSE(motor.IsMovimientoLibre());
    vehiculo.SetMotor(nullptr);
    // Of a heavier collision class than the character, the same entity pushes nothing.
    SetUp();
    Coloca(100.0f);
    vehiculo.SetTipoColision(6);
    vehiculo.SetMotor(&suyo);
    motor.AnadeContactoPasivo(&vehiculo);
    EXPECT_FALSE(motor.CalculaEmpujes());
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    vehiculo.SetMotor(nullptr);
}

// ---- Doors and wounds ----------------------------------------------------------------------------

TEST_F(DerriboPeatonTest, ForcingADoorTwicePlaysItsAnimationOnce)
{
    Coloca(100.0f);
    EXPECT_FALSE(motor.DerribaPuerta());
    EXPECT_TRUE(motor.IsConObjetoManipulado());
    EXPECT_EQ(motor.GetPeticion().GetUnaVez(), ANIM_DERRIBAR_PUERTA_T1);
    motor.GetPeticion().Limpia();
    EXPECT_TRUE(motor.DerribaPuerta());
    EXPECT_EQ(motor.GetPeticion().GetUnaVez(), -1) << "asked for once only";
}

int32_t s_dificultad = 1;
int32_t Dificultad() { return s_dificultad; }

TEST_F(DerriboPeatonTest, AWoundOnEasyAbortsTheMovementAndElsewhereFallsFromTheSupport)
{
    struct Caso {
        int32_t dificultad;
        bool aborta;
    };
    for (const Caso c : {Caso{0, true}, Caso{1, false}, Caso{2, false}}) {
        SCOPED_TRACE(c.dificultad);
        SetUp();
        Coloca(100.0f);
        s_dificultad = c.dificultad;
        PonFuncionDificultad(&Dificultad);
        ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
        const int32_t r = motor.AbortaPorError(0);
        PonFuncionDificultad(nullptr);
        EXPECT_EQ(motor.GetEstadoMotor() == MOV_BLOQUEADO, c.aborta);
        EXPECT_EQ(motor.IsCaidoDeApoyo(), !c.aborta);
        EXPECT_EQ(motor.GetEstadoPeaton() != EP_ANDANDO_A_PUNTO, c.aborta);
        if (!c.aborta) EXPECT_EQ(r, c.dificultad);
        if (c.aborta) EXPECT_EQ(r, static_cast<int32_t>(motor.GetFlags()));
    }
}

}  // namespace
