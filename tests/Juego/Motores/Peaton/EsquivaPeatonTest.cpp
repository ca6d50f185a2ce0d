// Going round creatures and solids: the global switch, which creatures are in the way, the
// nearest of two on a leg, the creature on the target, the walker slowed behind another, the
// walk round a creature on the leg and the way round a crate standing on the floor.
#include "AndarPeatonTest.h"

#include <algorithm>
#include <vector>

#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"

namespace {

class EsquivaPeaton : public prueba::BancoAndar {
protected:
    void SetUp() override
    {
        prueba::BancoAndar::SetUp();
        ASSERT_NE(escena->rejillaColision.get(), nullptr);
        ASSERT_TRUE(escena->rejillaColision->HayCeldas());
    }
    void TearDown() override
    {
        if (escena != nullptr && escena->rejillaColision) escena->rejillaColision->Vacia();
        prueba::BancoAndar::TearDown();
    }
    // A creature without a motor standing in the contact grid.
    Bicho& Caja(Vector3D posicion)
    {
        bichos.push_back(std::make_unique<Bicho>());
        Bicho& b = *bichos.back();
        b.SetCargado(1);
        auto* v = new VolumenColision;
        v->SetCilindro(40.0f, 12.0f);
        b.SetVolumenColision(v);
        b.PonPosicion(posicion);
        b.SetPoligono(suelo);
        escena->rejillaColision->AnadeBicho(&b);
        return b;
    }
    Bicho& Otro(Vector3D posicion, uint32_t rumbo = 0)
    {
        Bicho& b = Soldado(posicion, rumbo);
        escena->rejillaColision->AnadeBicho(&b);
        return b;
    }
};

TEST_F(EsquivaPeaton, WithTheSwitchOffOnlyTheSolidsAreGoneRound)
{
    Bicho& yo = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(yo);
    Otro({50, 0, 0});
    Caja({100, 0, 0});
    const PosMundo punto = Punto(200, 0);
    ASSERT_TRUE(m.IrAPosicion(&punto, 3, 0));
    EXPECT_EQ(m.GetNumPuntos(), 1);
    EXPECT_EQ(m.GetBichoRodeado(), nullptr);
    EXPECT_EQ(m.GetBichoEnDestino(), nullptr);
    EXPECT_FALSE(m.RodeaBichos(suelo, yo.GetPosicion()));
    EXPECT_TRUE(m.RefrescaRodeo(suelo, yo.GetPosicion()));
    m.BuscaBichoEnDestino(suelo);
    EXPECT_EQ(m.GetBichoEnDestino(), nullptr);
    // The switch on, but the walk asked not to go round creatures (option 0x8).
    parametros.esquivarPeatones = true;
    ASSERT_TRUE(m.IrAPosicion(&punto, 3, 0x8));
    EXPECT_FALSE(m.IsPideApartarse());
    EXPECT_EQ(m.GetNumPuntos(), 1);
    EXPECT_FALSE(m.RodeaBichos(suelo, yo.GetPosicion()));
}

// Which creatures stand in the way of a walker at the origin going east.
TEST_F(EsquivaPeaton, WhoIsAnObstacle)
{
    struct Caso {
        const char* que;
        float altura;  // of the other
        bool conMotor;
        bool otroAnda;
        float rumboOtro;  // degrees, where the other walks
        Vector3D sitio;
        bool yoCorro;
        bool obstaculo;
    };
    const Caso casos[] = {
        {"a crate on the leg", 0, false, false, 0, {60, 0, 0}, false, true},
        {"a crate far below", -60, false, false, 0, {60, 0, 0}, false, false},
        {"a crate just within the band", -49, false, false, 0, {60, 0, 0}, false, true},
        {"a soldier standing still", 0, true, false, 0, {60, 0, 0}, false, true},
        {"a soldier walking, me walking", 0, true, true, 0, {60, 0, 0}, false, false},
        {"me running, it walking away ahead", 0, true, true, 10, {30, 40, 0}, true, false},
        {"me running, it walking across", 0, true, true, 90, {30, 40, 0}, true, true},
        {"me running, it walking away right ahead", 0, true, true, 0, {60, 0, 0}, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& yo = Soldado({0, 0, 0}, 0);
        MotorPeaton& m = MotorDe(yo);
        const PosMundo lejos = Punto(1000, 0);
        ASSERT_TRUE(m.IrAPosicion(&lejos, c.yoCorro ? 6.0f : 3.0f, c.yoCorro ? 0x1 : 0));
        Vector3D sitio = c.sitio;
        sitio.z = c.altura;
        Bicho* otro = nullptr;
        if (c.conMotor) {
            otro = &Soldado(sitio, prueba::GradosBinarios(c.rumboOtro));
            if (c.otroAnda) {
                const double r = c.rumboOtro * 3.14159265358979 / 180.0;
                const PosMundo suyo = Punto(sitio.x + static_cast<float>(500 * std::cos(r)),
                                            sitio.y + static_cast<float>(500 * std::sin(r)));
                ASSERT_TRUE(MotorDe(*otro).IrAPosicion(&suyo, 3, 0));
            }
        } else {
            otro = &Caja(sitio);
        }
        EXPECT_EQ(m.IsObstaculo(otro), c.obstaculo);
    }
    Bicho& yo = Soldado({0, 0, 0}, 0);
    EXPECT_FALSE(MotorDe(yo).IsObstaculo(nullptr));
    EXPECT_FALSE(MotorDe(yo).IsObstaculo(&yo));
}

// A walker whose circle overlaps the character's is kept as the one blocking it until the next
// scan, which forgets it first: a creature gone since is never read.
TEST_F(EsquivaPeaton, TheOverlappingWalkerIsForgottenByTheNextScan)
{
    parametros.esquivarPeatones = true;
    Bicho& yo = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(yo);
    Bicho& otro = Soldado({10, 0, 0}, 0);
    const PosMundo suyo = Punto(500, 0);
    ASSERT_TRUE(MotorDe(otro).IrAPosicion(&suyo, 3, 0));
    const PosMundo punto = Punto(-300, 0);
    ASSERT_TRUE(m.IrAPosicion(&punto, 3, 0));
    EXPECT_FALSE(m.IsObstaculo(&otro)) << "walking, it is no obstacle";
    EXPECT_EQ(m.GetBloqueadorCercano(), &otro);
    m.BuscaBichoEnDestino(suelo);
    EXPECT_EQ(m.GetBloqueadorCercano(), nullptr);
}

// Of two creatures on the leg the one met second replaces the first only when its entry parameter
// is below the first one's by more than a sixteenth of the walker's radius.
TEST_F(EsquivaPeaton, TheNearerOfTwoByASixteenthOfTheRadius)
{
    Bicho& yo = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(yo);
    const float radio = m.GetAlturaPostura();
    ASSERT_GT(radio, 0.0f);
    const float ancho = 12.0f + radio + 1.0f;
    const Punto2D tramo{1000, 0};
    struct Caso {
        const char* que;
        float adelanto;  // how much earlier the second one's entry comes, in leg parameter
        bool reemplaza;
    };
    ASSERT_LT(radio / 16.0f, 0.85f);
    for (const Caso c : {Caso{"earlier by more", radio / 16.0f + 0.01f, true},
                         Caso{"earlier by less", radio / 16.0f - 0.01f, false}, Caso{"later", -0.05f, false}}) {
        SCOPED_TRACE(c.que);
        Bicho& primero = Caja({900, 0, 0});
        Bicho& segundo = Caja({900 - c.adelanto * 1000, 0, 0});
        float mejor = 1e8f;
        Punto2D centro;
        float r = 0;
        m.CortaTramo(&primero, {0, 0, 0}, tramo, mejor, centro, r);
        EXPECT_NEAR(mejor, (900 - ancho) / 1000.0f, 1e-5f);
        EXPECT_FLOAT_EQ(r, ancho);
        m.CortaTramo(&segundo, {0, 0, 0}, tramo, mejor, centro, r);
        EXPECT_EQ(centro.x == segundo.GetPosicion().x, c.reemplaza);
    }
}

// A static object within the walker's radius plus 12 of the target stands on it and is asked
// to make way when it is a walker.
TEST_F(EsquivaPeaton, TheCreatureOnTheTarget)
{
    parametros.esquivarPeatones = true;
    struct Caso {
        const char* que;
        float separacion;  // beyond the walker's radius plus 12
        bool conMotor;
        bool encontrado;
    };
    for (const Caso c : {Caso{"a crate just within", -0.5f, false, true}, Caso{"a crate just out", 0.5f, false, false},
                         Caso{"a soldier standing on it", -0.5f, true, true}}) {
        SCOPED_TRACE(c.que);
        Bicho& yo = Soldado({0, 0, 0}, 0);
        MotorPeaton& m = MotorDe(yo);
        const float radio = m.GetAlturaPostura();
        const Vector3D sitio{300 + radio + 12 + c.separacion, 0, 0};
        Bicho& otro = c.conMotor ? Otro(sitio) : Caja(sitio);
        const PosMundo punto = Punto(300, 0);
        ASSERT_TRUE(m.IrAPosicion(&punto, 3, 0));
        EXPECT_EQ(m.GetBichoEnDestino() == &otro, c.encontrado);
        if (c.conMotor) EXPECT_TRUE(MotorDe(otro).IsApartarsePedido());
        escena->rejillaColision->Vacia();
    }
}

// Behind a walker of nearly the same speed going the same way the step shrinks by 8 percent.
TEST_F(EsquivaPeaton, BehindAWalkerTheStepShrinks)
{
    struct Caso {
        const char* que;
        float velocidadOtro;
        Vector3D sitio;
        float rumboOtro;
        bool frena;
    };
    const Caso casos[] = {
        {"same speed ahead", 5.5f, {20, 0, 0}, 0, true}, {"1.5 faster ahead", 7.0f, {20, 0, 0}, 0, true},
        {"2 faster ahead", 7.5f, {20, 0, 0}, 0, false},  {"ahead going across", 5.5f, {20, 0, 0}, 90, false},
        {"beside", 5.5f, {0, 20, 0}, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& yo = Soldado({0, 0, 0}, 0);
        MotorPeaton& m = MotorDe(yo);
        Bicho& otro = Soldado(c.sitio, prueba::GradosBinarios(c.rumboOtro));
        const double r = c.rumboOtro * 3.14159265358979 / 180.0;
        const PosMundo suyo =
            Punto(c.sitio.x + static_cast<float>(500 * std::cos(r)), c.sitio.y + static_cast<float>(500 * std::sin(r)));
        ASSERT_TRUE(MotorDe(otro).IrAPosicion(&suyo, c.velocidadOtro, 0x1));
        const PosMundo punto = Punto(500, 0);
        ASSERT_TRUE(m.IrAPosicion(&punto, 5.5f, 0x1));
        m.AnadeContactoActivo(&otro);
        m.SetPosReferencia({500, 0, 0});
        m.PasoAndar(true);
        EXPECT_NEAR(m.GetDesplazamiento()->dx, c.frena ? 5.5f * 0.92f : 5.5f, 1e-4f);
    }
}

// A soldier standing on the leg: the walker puts a detour point beside it, asks it to make way,
// goes round it without touching it, and reaches the target without going back to its start
// turn, though its heading bends at the detour.
TEST_F(EsquivaPeaton, AWalkGoesRoundACreatureOnTheLeg)
{
    parametros.esquivarPeatones = true;
    Bicho& yo = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(yo);
    Bicho& otro = Otro({100, 5, 0});
    const PosMundo punto = Punto(300, 0);
    ASSERT_TRUE(m.IrAPosicion(&punto, 4, 0));
    ASSERT_EQ(m.GetNumPuntos(), 2);
    EXPECT_EQ(m.GetBichoRodeado(), &otro);
    EXPECT_TRUE(MotorDe(otro).IsApartarsePedido());
    const float holgura = m.GetAlturaPostura() + MotorDe(otro).GetAlturaPostura();
    float cercania = 1e9f;
    uint32_t giroMaximo = 0;
    uint32_t rumboAnterior = yo.GetAngulo();
    int32_t ticks = 0;
    bool volvioAlArranque = false;
    uint32_t desvioAlCambiar = 0;  // the target's bearing off the heading when the detour is dropped
    while (m.GetEstadoMotor() == MOV_EN_CURSO && ticks < 200) {
        escena->rejillaColision->Vacia();
        escena->rejillaColision->AnadeBicho(&otro);
        const bool haciaRodeo = m.GetNumPuntos() == 2;
        m.InicioTick();
        if (haciaRodeo && m.GetNumPuntos() == 1) {
            const Vector3D& p = yo.GetPosicion();
            desvioAlCambiar = DiferenciaAngulos(static_cast<uint32_t>(AnguloDeVector(300 - p.x, -p.y)), yo.GetAngulo());
            EXPECT_EQ(m.GetEstadoPeaton(), EP_ANDANDO_A_PUNTO);
        }
        volvioAlArranque |= ticks > 0 && m.GetEstadoPeaton() == EP_GIRANDO_HACIA_PUNTO;
        cercania = std::min(cercania, Distancia(yo.GetPosicion(), otro.GetPosicion()));
        giroMaximo = std::max(giroMaximo, DiferenciaAngulos(yo.GetAngulo(), rumboAnterior));
        rumboAnterior = yo.GetAngulo();
        ++ticks;
    }
    EXPECT_EQ(m.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_LT(Distancia(yo.GetPosicion(), {300, 0, 0}), 2.0f);
    EXPECT_GE(cercania, holgura);
    EXPECT_FALSE(volvioAlArranque);
    EXPECT_GT(giroMaximo, prueba::GradosBinarios(5));
    // The new leg bends more than the start state's 15 degrees, less than the walk's 60.
    EXPECT_GT(desvioAlCambiar, prueba::GradosBinarios(15));
    EXPECT_LT(desvioAlCambiar, prueba::GradosBinarios(60));
}

// A crate standing on the floor polygon: the walk round occupants aims at a corner beside it
// first, switch or no switch; with nothing in the way it aims straight at the target.
TEST_F(EsquivaPeaton, TheWayRoundACrateOnTheFloor)
{
    struct Caso {
        const char* que;
        float y;  // of the crate
        int32_t puntos;
    };
    for (const Caso c : {Caso{"on the leg", 0, 2}, Caso{"beside the leg", 60, 1}}) {
        SCOPED_TRACE(c.que);
        suelo->ocupantes.Libera();
        Bicho& yo = Soldado({0, 0, 0}, 0);
        MotorPeaton& m = MotorDe(yo);
        suelo->ocupantes.Inicializa(4, 4);
        // The walker stands among the floor's occupants too: its own body is not in its way.
        const int32_t propio = suelo->ocupantes.Anade(1);
        suelo->ocupantes[propio] = std::make_unique<ReferenciaSolido>();
        suelo->ocupantes[propio]->SetBicho(&yo);
        bichos.push_back(std::make_unique<Bicho>());
        Bicho& caja = *bichos.back();
        auto* v = new VolumenColision;
        const Punto2D esquinas[] = {{-15, 15}, {15, 15}, {15, -15}, {-15, -15}};  // clockwise
        v->SetPoligono(40.0f, 4, esquinas);
        caja.SetVolumenColision(v);
        caja.PonPosicion({100, c.y, 0});
        caja.SetPoligono(suelo);
        suelo->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
        const int32_t i = suelo->ocupantes.Anade(1);
        suelo->ocupantes[i] = std::make_unique<ReferenciaSolido>();
        suelo->ocupantes[i]->SetBicho(&caja);
        const PosMundo punto = Punto(300, 0);
        ASSERT_TRUE(m.IrAPosicionEntreOcupantes(&punto, 3, 0));
        EXPECT_EQ(m.GetNumPuntosEsquiva(), c.puntos);
        EXPECT_EQ(m.GetSolidoRodeado().IsValida(), c.puntos == 2);
        if (c.puntos == 2) {
            // The corner walked to lies beside the crate, off the straight leg.
            EXPECT_GT(std::fabs(m.GetPosReferencia().y), 15.0f);
            EXPECT_LT(std::fabs(m.GetPosReferencia().x - 100.0f), 30.0f);
            int32_t ticks = 0;
            float cercania = 1e9f;
            while (m.GetEstadoMotor() == MOV_EN_CURSO && ticks < 300) {
                m.InicioTick();
                const Vector3D& p = yo.GetPosicion();
                cercania = std::min(cercania, std::max(std::fabs(p.x - 100.0f), std::fabs(p.y)));
                ++ticks;
            }
            EXPECT_EQ(m.GetEstadoMotor(), MOV_TERMINADO);
            EXPECT_GT(cercania, 15.0f) << "never inside the crate";
        } else {
            EXPECT_FLOAT_EQ(m.GetPosReferencia().x, 300.0f);
        }
        suelo->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    }
}

// Past the crate's corner the way leads onto a floor the walker may not take: the refused step is
// retried once at 0.8 times the speed from the start state, then the walk is given up there.
TEST_F(EsquivaPeaton, ARefusedStepIsRetriedOnceAtFourFifthsOfTheSpeed)
{
    suelo->ocupantes.Libera();
    Bicho& yo = Soldado({1800, 0, 0}, 0);
    MotorPeaton& m = MotorDe(yo);
    m.SetReglaSuelo(REGLA_DE_PIE);
    bichos.push_back(std::make_unique<Bicho>());
    Bicho& caja = *bichos.back();
    auto* v = new VolumenColision;
    const Punto2D esquinas[] = {{-15, 15}, {15, 15}, {15, -15}, {-15, -15}};
    v->SetPoligono(40.0f, 4, esquinas);
    caja.SetVolumenColision(v);
    caja.PonPosicion({1900, 0, 0});
    caja.SetPoligono(suelo);
    suelo->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    suelo->ocupantes.Inicializa(4, 4);
    const int32_t i = suelo->ocupantes.Anade(1);
    suelo->ocupantes[i] = std::make_unique<ReferenciaSolido>();
    suelo->ocupantes[i]->SetBicho(&caja);
    pendiente->flags |= POLIGONO_SOLOAGACHADO;
    const PosMundo punto = Punto(2100, 0, 50);
    ASSERT_TRUE(m.IrAPosicionEntreOcupantes(&punto, 3, 0));
    ASSERT_EQ(m.GetNumPuntosEsquiva(), 2);
    std::vector<float> velocidades;  // the speeds of the move, once each as they change
    for (int32_t tick = 0; tick < 200 && m.GetEstadoMotor() == MOV_EN_CURSO; ++tick) {
        m.InicioTick();
        if (m.GetEstadoMotor() == MOV_EN_CURSO && (velocidades.empty() || velocidades.back() != m.GetVelocidad()))
            velocidades.push_back(m.GetVelocidad());
    }
    EXPECT_EQ(velocidades, (std::vector<float>{3.0f, 3.0f * 0.8f})) << "retried once only";
    EXPECT_EQ(m.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_LT(yo.GetPosicion().x, 2000.0f);
    pendiente->flags &= ~POLIGONO_SOLOAGACHADO;
    suelo->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
}

}  // namespace
