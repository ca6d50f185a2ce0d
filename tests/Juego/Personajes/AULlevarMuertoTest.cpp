// Carrying bodies on the demo commando: he walks to a body and takes it up (standing up first when
// crouched; under water without the pick-up event), a repeated order restarts the walk only with
// the other run flag, a body is thrown out of a window he faces or after turning to it, a window
// that lets no body out takes it down at its foot, burying needs soft ground, and a hit drops the
// body before the damage.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AULlevarMuerto.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "base/AngulosBinarios.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

// The body's behaviour: the events it receives, each with whether its carrier had been hit then.
class ComporCuerpo : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override
    {
        eventos.push_back(codigo);
        golpeadoEnEvento.push_back(portador != nullptr ? portador->golpeadoEsteTick : 0);
    }
    std::vector<int32_t> eventos;
    std::vector<int32_t> golpeadoEnEvento;
    ComporUsuario* portador = nullptr;
};

// The body's motor: the window it is thrown out of, and the state it answers with.
class MotorCuerpo : public Motor {
public:
    void SaltaAObjeto(Bicho* ventana) override { lanzadoPor = ventana; }
    int32_t GetEstadoMovimiento() override { return estadoMotor; }
    Bicho* lanzadoPor = nullptr;
    int32_t estadoMotor = MOV_EN_CURSO;
};

class AULlevarMuertoDemo : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        if (comando->GetOcupantes() == nullptr) {
            auto* remolque = new OcupantesRemolque;
            remolque->Inicializa(comando);
            comando->SetOcupantes(remolque);
        }
        remolque = comando->GetOcupantes();
        eventos = new ComporCuerpo;
        eventos->portador = compor;
        cuerpo.PonCompor(eventos);
        cuerpo.SetMotor(&motorCuerpo);
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        PonCuerpo(1500.0f, 900.0f);
        Configura(false);
    }
    void TearDown() override
    {
        if (remolque != nullptr && remolque->Contiene(&cuerpo)) remolque->Quita(&cuerpo);
        cuerpo.SetMotor(nullptr);
        prueba::AguaDemo::TearDown();
    }
    void Configura(bool arrastrar)
    {
        accion = std::make_unique<AULlevarMuerto>();
        FicheroDatosTexto datos;
        ASSERT_EQ(datos.LeeTexto(arrastrar ? "[ .ARRASTRAR 1 ]" : "[ ]", nullptr), 0);
        ASSERT_EQ(accion->Configura(datos.GetRaiz()), 0);
        ASSERT_EQ(accion->Engancha(comando, compor), 0);
    }
    void PonCuerpo(float x, float y)
    {
        PoligonoMapa* p = Suelo(exterior, x, y);
        cuerpo.SetEscenario(exterior);
        cuerpo.SetPosicion({x, y, p->GetAlturaEn(x, y)}, p, 0);
    }
    // The commando walks to the body and, arrived, takes it up.
    void Coge()
    {
        Orden orden = OrdenBicho(V_COGE_CADAVER, &cuerpo);
        ASSERT_TRUE(accion->ProcesaOrden(&orden));
        ASSERT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_A_CUERPO);
        TerminaMarcha(true);
        accion->Paso();
        ASSERT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_CARGANDO);
        eventos->eventos.clear();
        eventos->golpeadoEnEvento.clear();
        motor.llamadas.clear();
    }
    // A window 30 units to the commando's east; `suelta`: it lets bodies out.
    void PonVentana(bool suelta)
    {
        datosVentana = DatosVentana{};
        datosVentana.esVentana = 1;
        datosVentana.banderas = suelta ? BANDERA_VENTANA_IMPULSO : 0;
        ventana.SetTipoCompor(TIPO_COMPOR_VENTANA, &datosVentana);
        const Vector3D& c = comando->GetPosicion();
        ventana.SetEscenario(exterior);
        ventana.SetPosicion({c.x + 30.0f, c.y, c.z}, comando->GetPoligono(), 0);
    }
    void Encara(uint32_t angulo) { comando->SetPosicion(comando->GetPosicion(), comando->GetPoligono(), angulo); }

    std::unique_ptr<AULlevarMuerto> accion;
    OcupantesRemolque* remolque = nullptr;
    Bicho cuerpo;
    ComporCuerpo* eventos = nullptr;
    MotorCuerpo motorCuerpo;
    Bicho ventana;
    DatosVentana datosVentana;
};

// Arrived at the body he takes it into his towed list with the carrying kind of his situation:
// on his shoulders, dragged ("ARRASTRAR"), or under water (kind 5, and the body is told nothing).
// Crouched, he first stands up, and takes the body once that is done.
TEST_F(AULlevarMuertoDemo, TakingUpABodyByPostureAndWater)
{
    struct Caso {
        const char* nombre;
        int32_t fisico;
        bool arrastrar;
        int32_t carga;
        std::vector<int32_t> eventos;
        bool seLevanta;
    } casos[] = {
        {"standing", FST_ANDANDO, false, AULlevarMuerto::CARGA_A_HOMBROS, {AULlevarMuerto::EVENTO_COGIDO}, false},
        {"dragging", FST_ANDANDO, true, AULlevarMuerto::CARGA_ARRASTRANDO, {AULlevarMuerto::EVENTO_ARRASTRADO}, false},
        {"diving", FST_BUCEANDO, false, AULlevarMuerto::CARGA_BUCEANDO, {}, false},
        {"crouched", FST_AGACHADO, false, AULlevarMuerto::CARGA_A_HOMBROS, {AULlevarMuerto::EVENTO_COGIDO}, true},
    };
    for (const Caso& c : casos) {
        Configura(c.arrastrar);
        motor.llamadas.clear();
        eventos->eventos.clear();
        comando->SetEstadoFisico(c.fisico);
        comando->PonEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
        Orden orden = OrdenBicho(V_COGE_CADAVER, &cuerpo);
        ASSERT_TRUE(accion->ProcesaOrden(&orden)) << c.nombre;
        ASSERT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_A_CUERPO) << c.nombre;
        TerminaMarcha(true);
        accion->Paso();
        if (c.seLevanta) {
            EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_LEVANTANDOSE) << c.nombre;
            EXPECT_FALSE(remolque->Contiene(&cuerpo)) << c.nombre << ": not before he stands";
            EXPECT_FALSE(comando->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO)) << c.nombre;
            comando->SetEstadoFisico(FST_ANDANDO);
            TerminaMarcha(true);
            accion->Paso();
        }
        EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_CARGANDO) << c.nombre;
        EXPECT_TRUE(remolque->Contiene(&cuerpo)) << c.nombre;
        EXPECT_EQ(cuerpo.GetContenedor(), comando) << c.nombre;
        EXPECT_TRUE(motor.Hizo("LlevaCuerpo " + std::to_string(c.carga))) << c.nombre;
        EXPECT_EQ(eventos->eventos, c.eventos) << c.nombre;
        ParametrosPersonaje registro;
        accion->EntregaResultado(&registro);
        EXPECT_EQ(registro.cuerpoLlevado, &cuerpo) << c.nombre;
        EXPECT_EQ(registro.resultado, AULlevarMuerto::RESULTADO_LLEVANDO) << c.nombre;
        EXPECT_NE(registro.banderasEstado & AULlevarMuerto::LLEVA_CUERPO, 0u) << c.nombre;
        EXPECT_EQ(registro.mascaraCoger & AULlevarMuerto::PUEDE_COGER_CUERPO, 0u) << c.nombre;
        // A new order that replaces the action puts the body down beside him.
        accion->Finaliza(FIN_ORDEN);
        EXPECT_FALSE(remolque->Contiene(&cuerpo)) << c.nombre;
        EXPECT_EQ(cuerpo.GetContenedor(), nullptr) << c.nombre;
        EXPECT_TRUE(motor.Hizo("Levantate")) << c.nombre;
        ParametrosPersonaje libre;
        accion->EntregaResultado(&libre);
        EXPECT_NE(libre.mascaraCoger & AULlevarMuerto::PUEDE_COGER_CUERPO, 0u) << c.nombre;
        EXPECT_EQ(libre.cuerpoLlevado, nullptr) << c.nombre;
    }
}

// The same body ordered again with the same run flag leaves the walk alone; with the other flag
// the walk starts again. A body someone else carries is given up on the next tick.
TEST_F(AULlevarMuertoDemo, TheSameBodyOrderedTwice)
{
    Orden andando = OrdenBicho(V_COGE_CADAVER, &cuerpo);
    ASSERT_TRUE(accion->ProcesaOrden(&andando));
    ASSERT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_A_CUERPO);
    // The walk is marked as ended: only a restart clears the mark.
    TerminaMarcha(false);
    ASSERT_TRUE(accion->ProcesaOrden(&andando));
    EXPECT_EQ(compor->GetEstadoMovimiento(), GM_FALLIDO) << "the same order does nothing";
    Orden corriendo = andando;
    corriendo.correr = 1;
    ASSERT_TRUE(accion->ProcesaOrden(&corriendo));
    EXPECT_NE(compor->GetEstadoMovimiento(), GM_FALLIDO) << "the other run flag walks again";
    EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_A_CUERPO);

    Bicho otro;
    cuerpo.PonContenedor(&otro);
    accion->Paso();
    EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_QUIETO);
    cuerpo.PonContenedor(nullptr);
}

// Out of a window that lets bodies out: facing it within 5 degrees the body goes at once; else he
// turns to it first. A window that lets no body out gets the body put down at its own place, and
// one whose thrown body the motor refuses keeps it carried.
TEST_F(AULlevarMuertoDemo, ThrowingOutOfAWindow)
{
    struct Caso {
        const char* nombre;
        bool suelta;
        uint32_t angulo;  // his heading; the window lies due east
        int32_t estadoMotorCuerpo;
        bool gira;
        bool lanzado;
        bool enSuPie;  // the body put down at the window's place
    } casos[] = {
        {"faced", true, ANGULO_10 / 4, MOV_EN_CURSO, false, true, false},
        {"not faced", true, ANGULO_10, MOV_EN_CURSO, true, true, false},
        {"forbidden", false, 0, MOV_EN_CURSO, false, false, true},
        {"refused by the body", true, 0, MOV_BLOQUEADO, false, true, false},
    };
    for (const Caso& c : casos) {
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        PonCuerpo(1500.0f, 900.0f);
        Configura(false);
        Coge();
        PonVentana(c.suelta);
        motorCuerpo.lanzadoPor = nullptr;
        motorCuerpo.estadoMotor = c.estadoMotorCuerpo;
        Orden orden = OrdenBicho(V_TIRA_MUERTO, &ventana);
        ASSERT_TRUE(accion->ProcesaOrden(&orden)) << c.nombre;
        ASSERT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_A_OBJETIVO) << c.nombre;
        EXPECT_EQ(accion->GetAnguloLanzamiento(), ANGULO_180) << c.nombre << ": facing into the window";
        Encara(c.angulo);
        TerminaMarcha(true);
        accion->Paso();
        if (c.gira) {
            EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_ENCARANDO_OBJETIVO) << c.nombre;
            EXPECT_EQ(motorCuerpo.lanzadoPor, nullptr) << c.nombre;
            TerminaMarcha(true);
            accion->Paso();
        }
        EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_QUIETO) << c.nombre;
        EXPECT_EQ(motorCuerpo.lanzadoPor, c.lanzado ? &ventana : nullptr) << c.nombre;
        EXPECT_TRUE(cuerpo.GetVisible() != 0) << c.nombre;
        if (c.enSuPie) {
            EXPECT_EQ(cuerpo.GetPosicion().x, ventana.GetPosicion().x) << c.nombre;
            EXPECT_EQ(cuerpo.GetPosicion().y, ventana.GetPosicion().y) << c.nombre;
        }
        if (c.estadoMotorCuerpo != MOV_BLOQUEADO) {
            EXPECT_FALSE(remolque->Contiene(&cuerpo)) << c.nombre;
            EXPECT_EQ(eventos->eventos, std::vector<int32_t>{AULlevarMuerto::EVENTO_SOLTADO}) << c.nombre;
        }
        if (remolque->Contiene(&cuerpo)) remolque->Quita(&cuerpo);
    }
}

// Burying needs ground flagged soft: elsewhere he stays where he is, still carrying. On soft
// ground he walks there and the body goes into it, hidden, told it was put down and disposed of.
TEST_F(AULlevarMuertoDemo, BuryingNeedsSoftGround)
{
    Coge();
    PoligonoMapa* suelo = Suelo(exterior, 1530.0f, 900.0f);
    ASSERT_NE(suelo, nullptr);
    const uint32_t flagsAntes = suelo->flags;
    suelo->flags &= ~POLIGONO_ENTERRABLE;
    Orden orden = OrdenPunto(V_ENTIERRA_MUERTO, exterior, 1530.0f, 900.0f);
    ASSERT_TRUE(accion->ProcesaOrden(&orden));
    EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_CARGANDO);
    EXPECT_TRUE(remolque->Contiene(&cuerpo));

    suelo->flags |= POLIGONO_ENTERRABLE;
    ASSERT_TRUE(accion->ProcesaOrden(&orden));
    EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_A_ENTIERRO);
    TerminaMarcha(true);
    accion->Paso();
    suelo->flags = flagsAntes;
    EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_QUIETO);
    EXPECT_FALSE(remolque->Contiene(&cuerpo));
    EXPECT_FALSE(cuerpo.GetVisible() != 0);
    EXPECT_EQ(cuerpo.GetPosicion().x, 1530.0f);
    EXPECT_EQ(eventos->eventos,
              (std::vector<int32_t>{AULlevarMuerto::EVENTO_SOLTADO, AULlevarMuerto::EVENTO_ELIMINADO}));
}

// A hit while carrying: the body falls beside him before the behaviour takes the damage; a second
// hit before the hit state clears is taken without effect.
TEST_F(AULlevarMuertoDemo, AHitDropsTheBodyFirst)
{
    Coge();
    compor->golpeadoEsteTick = 0;
    DescImpacto descriptor;
    descriptor.Inicializa(0);
    descriptor.dano = 1;
    ImpactoBicho impacto;
    impacto.descriptor = &descriptor;
    ASSERT_TRUE(accion->ProcesaMensaje(5, &impacto));
    EXPECT_FALSE(remolque->Contiene(&cuerpo));
    EXPECT_EQ(eventos->eventos, std::vector<int32_t>{AULlevarMuerto::EVENTO_SOLTADO});
    EXPECT_EQ(eventos->golpeadoEnEvento, std::vector<int32_t>{0}) << "the body fell before the hit";
    EXPECT_EQ(compor->golpeadoEsteTick, 1);
    EXPECT_TRUE(accion->IsGolpeada());

    compor->golpeadoEsteTick = 0;
    EXPECT_TRUE(accion->ProcesaMensaje(5, &impacto));
    EXPECT_EQ(compor->golpeadoEsteTick, 0);
}

// Into the water: only a water point of his own scene, from dry ground, is a throw; he walks to
// the shore, and there the body is put down in the water and disappears.
TEST_F(AULlevarMuertoDemo, ThrowingIntoTheWater)
{
    Coge();
    Orden seco = OrdenPunto(V_TIRA_MUERTO_A_POS, exterior, 1530.0f, 900.0f);
    ASSERT_TRUE(accion->ProcesaOrden(&seco));
    EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_QUIETO) << "not water: the action ends";
    EXPECT_EQ(comando->GetPosicion().x, 1470.0f);
}

// The shore he throws from is the bank at the water's edge on the line from the water to him, as
// far as he stands and whatever floors lie between: the first ground past the water he may stand
// on, a few units onto it, with the heading towards the water point.
TEST_F(AULlevarMuertoDemo, TheShorePointIsTheBankAtTheWatersEdge)
{
    PoligonoMapa* rio = Suelo(exterior, 1460.0f, 1060.0f);
    ASSERT_NE(rio, nullptr);
    ASSERT_EQ(rio->tipoTerreno, TERRENO_AGUA);
    const Vector3D agua{1460.0f, 1060.0f, rio->GetAlturaEn(1460.0f, 1060.0f)};
    for (const float y : {900.0f, 700.0f, 480.0f}) {
        SCOPED_TRACE(y);
        Pon(exterior, 1470.0f, y, FST_ANDANDO);
        Vector3D orilla;
        PoligonoMapa* poligono = nullptr;
        uint32_t angulo = 0;
        ASSERT_TRUE(AULlevarMuerto::BuscaPuntoOrilla(comando, agua, rio, &orilla, &poligono, &angulo));
        ASSERT_NE(poligono, nullptr);
        EXPECT_NE(poligono->flags & POLIGONO_ENTERRABLE, 0u) << "on the sand of the bank";
        EXPECT_EQ(Suelo(exterior, orilla.x, orilla.y), poligono);
        // A few units onto the bank, clear of the edge: a little further towards the water is water.
        const float dx = agua.x - orilla.x, dy = agua.y - orilla.y, d = std::hypot(dx, dy);
        EXPECT_NE(Suelo(exterior, orilla.x + dx / d, orilla.y + dy / d)->tipoTerreno, TERRENO_AGUA);
        PoligonoMapa* delante = Suelo(exterior, orilla.x + 6.5f * dx / d, orilla.y + 6.5f * dy / d);
        ASSERT_NE(delante, nullptr);
        EXPECT_EQ(delante->tipoTerreno, TERRENO_AGUA);
        EXPECT_EQ(angulo, uint32_t(AnguloDeVector(dx, dy)));
    }
}

// A walk to a throw or a burial that fails leaves him where he stopped, still carrying the body:
// it is not put down out of his reach.
TEST_F(AULlevarMuertoDemo, AFailedWalkKeepsTheBody)
{
    PoligonoMapa* arena = Suelo(exterior, 1460.0f, 990.0f);
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->flags & POLIGONO_ENTERRABLE, 0u);
    const struct {
        int32_t orden;
        float x, y;
        int32_t estado;
    } casos[] = {
        {V_TIRA_MUERTO_A_POS, 1460.0f, 1060.0f, AULlevarMuerto::LLEVAR_A_PUNTO_LANZAMIENTO},
        {V_ENTIERRA_MUERTO, 1460.0f, 990.0f, AULlevarMuerto::LLEVAR_A_ENTIERRO},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        Coge();
        const Vector3D antes = cuerpo.GetPosicion();
        Orden orden = OrdenPunto(c.orden, exterior, c.x, c.y);
        ASSERT_TRUE(accion->ProcesaOrden(&orden));
        ASSERT_EQ(accion->GetEstado(), c.estado);
        TerminaMarcha(false);
        accion->Paso();
        EXPECT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_CARGANDO);
        EXPECT_TRUE(remolque->Contiene(&cuerpo));
        EXPECT_FALSE(accion->IsDesaparece());
        EXPECT_EQ(cuerpo.GetPosicion(), antes);
        EXPECT_NE(cuerpo.GetVisible(), 0);
        EXPECT_TRUE(eventos->eventos.empty());
        // Put down where he stands, to start the next case afresh.
        accion->Finaliza(FIN_PROPIO);
        ASSERT_FALSE(remolque->Contiene(&cuerpo));
        PonCuerpo(1500.0f, 900.0f);
    }
}

// The action's fields survive a save and a load; a save cut short fails and leaves it idle.
TEST_F(AULlevarMuertoDemo, TheStateSurvivesASave)
{
    Bicho* guardia = escena.GetMundo().BuscaBicho("Guardia1");
    ASSERT_NE(guardia, nullptr);
    Orden orden = OrdenBicho(V_COGE_CADAVER, guardia);
    orden.correr = 1;
    ASSERT_TRUE(accion->ProcesaOrden(&orden));
    ASSERT_EQ(accion->GetEstado(), AULlevarMuerto::LLEVAR_A_CUERPO);
    GanchoGrabaMundo gancho(escena.GetMundo());
    GanchoGrabaMundo::Instalado puesto(gancho);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return accion->Serializa(d, f); });
    AULlevarMuerto cargada;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargada.GetEstado(), AULlevarMuerto::LLEVAR_A_CUERPO);
    EXPECT_EQ(cargada.GetCuerpo(), guardia);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }), bytes);
    const std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 3);
    AULlevarMuerto rota;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rota.Serializa(d, f); }, corto), 1);
    EXPECT_EQ(rota.GetEstado(), AULlevarMuerto::LLEVAR_QUIETO);
    EXPECT_EQ(rota.GetCuerpo(), nullptr);
}

}  // namespace
