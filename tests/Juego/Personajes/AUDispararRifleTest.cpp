// The sniper rifle on the demo commando, standing on the grass west of the road facing east with a
// rifle of ten rounds: a creature straight ahead is shot at once, one off to the side after a
// turn; an idle character draws and fires on one order; a shot refuses the next order until its
// animation ends; with the scope in a window the shots are the window's (they reach what a
// shot from the spot cannot); order 21 holsters, or ends a holster; a grip running out on a pole
// lets go; the collision height while aiming and its restore; the save, field by field; and an
// action whose rifle is taken away ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AguaPrueba.h"
#include "AndantePrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUApuntarPorTransfer.h"
#include "Juego/Personajes/AUDispararRifle.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/LineaVistaEscenario.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
// The row the commando and his targets stand on: open grass on both sides of the road, north of the
// river (a row further south runs into the river east of the road, under the bridge's deck).
constexpr float FILA = 700.0f;
constexpr int32_t ID_VISTA = 9;
constexpr int32_t EVENTO_IMPACTO = 5;
constexpr uint32_t APUNTABLE = 0x2u;  // a creature a shot may aim at

// The target's behaviour: the events it receives.
class ComporBlanco : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    int32_t Impactos() const
    {
        int32_t n = 0;
        for (int32_t e : eventos) n += e == EVENTO_IMPACTO ? 1 : 0;
        return n;
    }
    std::vector<int32_t> eventos;
};

// The commando's motor on a pole: what the rifle asks of it, and the state it answers.
class MotorPoste : public Motor {
public:
    void PreparaDisparoEnPalo() override { llamadas.push_back("Prepara"); }
    void TerminaDisparoEnPalo() override { llamadas.push_back("Termina"); }
    void AbandonaSoporte() override { llamadas.push_back("Suelta"); }
    void GiraHacia(uint32_t) override { llamadas.push_back("Gira"); }
    int32_t GetEstadoMovimiento() override { return estadoMotor; }
    std::vector<std::string> llamadas;
    int32_t estadoMotor = MOV_PARADO;
};

// The squad's data with the test's window record.
class InteraccionConVentana : public InteraccionPersonajes {
public:
    const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
    const Bicho* ventana = nullptr;
    DatosVentana datos;
};

// The view requests the scope makes and withdraws.
class VistasMira : public ServiciosPersonajes {
public:
    int32_t PideVistaObjeto(Bicho*, int32_t tipo, Bicho* objeto) override
    {
        pedidas.push_back({tipo, objeto});
        return ID_VISTA;
    }
    void QuitaPeticionVista(int32_t id) override { quitadas.push_back(id); }
    std::vector<std::pair<int32_t, Bicho*>> pedidas;
    std::vector<int32_t> quitadas;
};

class AUDispararRifleDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        linea = std::make_unique<prueba::LineaVistaEscenario>();
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        exterior = comando->GetEscenario();
        Pon(1470.0f, FILA, 0);
        andante = std::make_unique<prueba::Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        andante->compor.reproductor = std::make_unique<ReproductorAnimacion>();
        andante->compor.reproductor->Inicializa();
        andante->compor.reproductor->SetDueno(comando);
        // A character speaks its replies only through its health manager.
        andante->compor.gestorMuerte = std::make_unique<GestorMuerte>();
        andante->compor.gestorMuerte->dueno = comando;
        ASSERT_NE(comando->GetVolumenColision(), nullptr);
        alturaInicial = comando->GetVolumenColision()->altura;

        fusil.PonTipoCompor(OBJ_RIFLE_FRANCO);
        fusil.SetDatosTipo(&datosFusil);
        fusil.SetNombre("FusilPrueba");
        ASSERT_EQ(comando->GetObjetosPortados()->Anade(&fusil), 0);

        rifle = new AUDispararRifle;
        ASSERT_EQ(rifle->Configura(nullptr), 0);
        ASSERT_EQ(rifle->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(rifle);

        blanco.SetNombre("Blanco");
        blanco.PonCompor(registro = new ComporBlanco);
        blanco.PonEstado(PALABRA_COMPOR_1, APUNTABLE);
        blanco.QuitaEstado(PALABRA_ENTIDAD, 0x21u);  // in play, alive
        PonBlanco(1570.0f, FILA);

        vocesAntes = &GetServiciosMuerte();
        PonServiciosMuerte(&voces);
        personajesAntes = &GetServiciosPersonajes();
        PonServiciosPersonajes(&vistas);
        interaccionAntes = &GetServiciosInteraccion();
        PonServiciosInteraccion(&interaccion);
        Publica();
    }
    void TearDown() override
    {
        if (comando != nullptr) {
            comando->SetMotor(propio != nullptr ? propio : comando->GetMotor());
            comando->GetObjetosPortados()->QuitaSinRestaurar(&fusil);
            comando->PonVehiculo(nullptr);
            if (comando->GetVolumenColision() != nullptr) comando->GetVolumenColision()->altura = alturaInicial;
        }
        andante.reset();
        PonServiciosInteraccion(interaccionAntes);
        PonServiciosPersonajes(personajesAntes);
        PonServiciosMuerte(vocesAntes);
    }

    PoligonoMapa* Suelo(float x, float y)
    {
        GeometriaEscenario* g = escena.GetMundo().Gestores().GetGeometrias()->GetGeometria(exterior);
        return g != nullptr ? g->GetPoligonoEnPunto(x, y) : nullptr;
    }
    void Pon(float x, float y, uint32_t angulo)
    {
        PoligonoMapa* p = Suelo(x, y);
        ASSERT_NE(p, nullptr);
        comando->SetPosicion({x, y, p->GetAlturaEn(x, y)}, p, angulo);
        comando->SetEstadoFisico(FST_ANDANDO);
    }
    void PonBlanco(float x, float y)
    {
        PoligonoMapa* p = Suelo(x, y);
        ASSERT_NE(p, nullptr);
        blanco.SetPosicionEnEscena(exterior, {x, y, p->GetAlturaEn(x, y)}, p);
    }
    // The blanco `distancia` ahead of the commando, `grados` to his left.
    void BlancoEnAngulo(float distancia, double grados)
    {
        const double r = grados * M_PI / 180.0;
        const Vector3D& c = comando->GetPosicion();
        PonBlanco(c.x + distancia * float(std::cos(r)), c.y + distancia * float(std::sin(r)));
    }
    // The status record the interaction tests read: the rifle's rounds and capability.
    void Publica()
    {
        ParametrosPersonaje* p = comando->GetParametrosPersonaje();
        ASSERT_NE(p, nullptr);
        p->accionesPosibles1 = 0;
        p->municionFusil = 0;
        p->ventanaMira = nullptr;
        rifle->EntregaResultado(p);
    }
    // One tick of the mission, then of the test's behaviour (its manager and the rifle).
    void Tick()
    {
        escena.Tick();
        Publica();
        andante->compor.gestorMovimiento->Actualiza();
        if (rifle->IsActiva()) rifle->Paso();
    }
    void Ordena(Orden orden) { rifle->ProcesaOrden(&orden); }
    Orden OrdenBicho(int32_t tipo, Bicho* b)
    {
        Orden orden;
        orden.SetTipo(tipo);
        orden.Get<ParametrosBicho>()->bicho = b;
        return orden;
    }
    Orden OrdenPunto(int32_t tipo, float x, float y)
    {
        Orden orden;
        orden.SetTipo(tipo);
        PoligonoMapa* p = Suelo(x, y);
        orden.Get<ParametrosPunto>()->pos = {x, y, p != nullptr ? p->GetAlturaEn(x, y) : 0.0f, p};
        return orden;
    }
    // The rifle drawn and ready (state 7).
    void Desenfunda()
    {
        Ordena(prueba::OrdenDe(V_DESENFUNDA_RIFLE));
        ASSERT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_DESENFUNDANDO);
        andante->compor.reproductor->Para();
        Tick();
        ASSERT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_LISTO);
    }
    // A window 40 units ahead facing the commando, whose other side stands by it in his scene.
    void PonVentana()
    {
        const Vector3D& c = comando->GetPosicion();
        for (Bicho* b : {&ventana, &otroLado}) {
            b->PonTipoCompor(TIPO_COMPOR_VENTANA);
            b->SetDatosTipo(&interaccion.datos);
        }
        ventana.SetNombre("VentanaRifle");
        ventana.SetPosicionEnEscena(exterior, {c.x + 40.0f, c.y, c.z}, comando->GetPoligono());
        ventana.SetAngulo(MEDIA_VUELTA);
        otroLado.SetPosicionEnEscena(exterior, {c.x + 45.0f, c.y, c.z}, comando->GetPoligono());
        interaccion.ventana = &ventana;
        interaccion.datos.banderas = BANDERA_VENTANA_MIRA;
        interaccion.datos.enlazada = &otroLado;
    }
    int32_t Animacion() const { return andante->compor.reproductor->animacion; }
    int32_t Rondas() const { return datosFusil[1]; }

    escena_demo::EscenaDemo escena;
    std::unique_ptr<prueba::LineaVistaEscenario> linea;  // installed once the game's parts are
    Bicho* comando = nullptr;
    int32_t exterior = 0;
    std::unique_ptr<prueba::Andante> andante;
    AUDispararRifle* rifle = nullptr;  // owned by the test's behaviour
    Bicho fusil;
    int32_t datosFusil[4] = {0, 10, 0, 0};
    float alturaInicial = 0.0f;
    Bicho blanco;
    ComporBlanco* registro = nullptr;  // owned by the blanco
    Bicho ventana;
    Bicho otroLado;
    Motor* propio = nullptr;
    MotorPoste poste;
    prueba::VocesOidas voces;
    ServiciosMuerte* vocesAntes = nullptr;
    VistasMira vistas;
    ServiciosPersonajes* personajesAntes = nullptr;
    InteraccionConVentana interaccion;
    ServiciosInteraccion* interaccionAntes = nullptr;
};

// A shot needs a free line of sight: a creature in the river east of the bridge, seen from the grass
// west of the road, lies below the bridge's deck; the order is refused, no round is spent and
// nothing is hit. The same creature on the open grass further north is shot.
TEST_F(AUDispararRifleDemo, AHiddenCreatureIsNotShot)
{
    const struct {
        float y;
        bool acierta;
    } casos[] = {{900.0f, false}, {FILA, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.y);
        Pon(1470.0f, c.y, 0);
        PonBlanco(1570.0f, c.y);
        Desenfunda();
        registro->eventos.clear();
        const int32_t consultas = linea->consultas;
        Ordena(OrdenBicho(V_DISPARA_RIFLE_A_BICHO, &blanco));
        EXPECT_GT(linea->consultas, consultas);
        EXPECT_EQ(rifle->GetEstado(), c.acierta ? AUDispararRifle::RIFLE_DISPARANDO : AUDispararRifle::RIFLE_LISTO);
        EXPECT_EQ(Rondas(), c.acierta ? 9 : 10);
        EXPECT_EQ(registro->Impactos(), c.acierta ? 1 : 0);
        rifle->Finaliza(FIN_ORDEN);
    }
}

// Within 2 degrees of the heading the creature is shot at once, without a turn; 2 degrees or more
// off, the commando turns first and fires when the turn has ended.
TEST_F(AUDispararRifleDemo, WithinTwoDegreesFiresWithoutTurning)
{
    const struct {
        double grados;
        bool enSeguida;
    } casos[] = {{0.0, true}, {1.5, true}, {-1.9, true}, {3.0, false}, {-25.0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grados);
        Pon(1470.0f, FILA, 0);
        Desenfunda();
        BlancoEnAngulo(100.0f, c.grados);
        registro->eventos.clear();
        // The walking manager is given no turn: its state stays what the last case left.
        const int32_t movimiento = andante->compor.GetEstadoMovimiento();
        ASSERT_NE(movimiento, GM_EN_CURSO);
        Ordena(OrdenBicho(V_DISPARA_RIFLE_A_BICHO, &blanco));
        if (c.enSeguida) {
            EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_DISPARANDO);
            EXPECT_EQ(registro->Impactos(), 1);
            EXPECT_EQ(andante->compor.GetEstadoMovimiento(), movimiento);
            EXPECT_EQ(comando->GetAngulo(), 0u);
        } else {
            EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_GIRANDO_A_BICHO);
            EXPECT_EQ(registro->Impactos(), 0);
            for (int32_t i = 0; i < 100 && rifle->GetEstado() == AUDispararRifle::RIFLE_GIRANDO_A_BICHO; ++i) Tick();
            EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_DISPARANDO);
            EXPECT_EQ(registro->Impactos(), 1);
            EXPECT_NE(comando->GetAngulo(), 0u);
        }
        rifle->Finaliza(FIN_ORDEN);
    }
}

// A firing order to an idle character draws and fires at once: the fire animation of the posture
// replaces the draw, one round is spent, and the action stays current.
TEST_F(AUDispararRifleDemo, AnIdleFireOrderDrawsAndFires)
{
    const struct {
        int32_t fisico;
        int32_t animacion;
    } casos[] = {{FST_ANDANDO, ANIM_DISPARAR_FUSIL}, {FST_AGACHADO, ANIM_DISPARAR_FUSIL_EN_TIERRA}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fisico);
        registro->eventos.clear();
        const int32_t antes = Rondas();
        comando->SetEstadoFisico(c.fisico);
        ASSERT_FALSE(rifle->IsActiva());
        Ordena(OrdenBicho(V_DISPARA_RIFLE_A_BICHO, &blanco));
        EXPECT_TRUE(rifle->IsActiva());
        EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_DISPARANDO);
        EXPECT_EQ(Animacion(), c.animacion);
        EXPECT_EQ(registro->Impactos(), 1);
        EXPECT_EQ(Rondas(), antes - 1);
        EXPECT_EQ(comando->GetEstadoByte1(), 1);  // in action
        rifle->Finaliza(FIN_ORDEN);
        EXPECT_FALSE(rifle->IsActiva());
    }
}

// While the fire animation plays, a firing order is refused (result 5, voice 3) and nothing is
// shot; once it has ended the next order fires again. A rifle with no rounds left cannot fire.
TEST_F(AUDispararRifleDemo, AFireOrderDuringAShotIsRefused)
{
    Ordena(OrdenBicho(V_DISPARA_RIFLE_A_BICHO, &blanco));
    ASSERT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_DISPARANDO);
    voces.voces.clear();
    Ordena(OrdenBicho(V_DISPARA_RIFLE_A_BICHO, &blanco));
    EXPECT_EQ(rifle->GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_EQ(voces.voces, std::vector<int32_t>{VOZ_RECHAZO});
    EXPECT_EQ(registro->Impactos(), 1);
    andante->compor.reproductor->Para();
    andante->compor.reproductor->estado = REPRODUCTOR_TERMINADO;
    Tick();
    ASSERT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_LISTO);
    Ordena(OrdenBicho(V_DISPARA_RIFLE_A_BICHO, &blanco));
    EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_DISPARANDO);
    EXPECT_EQ(registro->Impactos(), 2);

    datosFusil[1] = 0;
    andante->compor.reproductor->estado = REPRODUCTOR_TERMINADO;
    Tick();
    Ordena(OrdenBicho(V_DISPARA_RIFLE_A_BICHO, &blanco));
    EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_LISTO);
    EXPECT_EQ(registro->Impactos(), 2);
}

// With the scope in a window (a view request of kind 4 for it, reported as the window looked
// through) the shots are the window's own, which reach beyond a shot from the spot: a creature
// or a position 1300 units away is hit through the window and out of reach without it. Taking
// the scope out withdraws the view request.
TEST_F(AUDispararRifleDemo, WindowFiringUsesTheWindowShots)
{
    for (const bool porVentana : {false, true}) {
        for (const bool aPosicion : {false, true}) {
            SCOPED_TRACE(std::string(porVentana ? "window " : "spot ") + (aPosicion ? "position" : "creature"));
            Pon(1470.0f, FILA, 0);
            PonVentana();
            vistas = VistasMira{};
            Desenfunda();
            if (porVentana) {
                Ordena(OrdenBicho(V_METE_MIRA_EN_VENTANA, &ventana));
                ASSERT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_EN_VENTANA);
                ASSERT_EQ(vistas.pedidas.size(), 1u);
                EXPECT_EQ(vistas.pedidas[0].first, AUDispararRifle::PETICION_VISTA_MIRA);
                EXPECT_EQ(vistas.pedidas[0].second, &ventana);
                Publica();
                EXPECT_EQ(comando->GetParametrosPersonaje()->ventanaMira, &ventana);
            }
            const int32_t antes = Rondas();
            registro->eventos.clear();
            const float x = 1470.0f + 1300.0f;
            if (aPosicion) {
                Ordena(OrdenPunto(V_DISPARA_RIFLE_A_POSICION, x, FILA));
            } else {
                PonBlanco(x, FILA);
                Ordena(OrdenBicho(V_DISPARA_RIFLE_A_BICHO, &blanco));
            }
            EXPECT_EQ(Rondas(), porVentana ? antes - 1 : antes);
            EXPECT_EQ(rifle->GetEstado(),
                      porVentana ? AUDispararRifle::RIFLE_DISPARANDO : AUDispararRifle::RIFLE_LISTO);
            if (!aPosicion) EXPECT_EQ(registro->Impactos(), porVentana ? 1 : 0);
            if (porVentana) {
                andante->compor.reproductor->estado = REPRODUCTOR_TERMINADO;
                Tick();
                EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_EN_VENTANA);
                Ordena(prueba::OrdenDe(V_SACA_MIRA_DE_VENTANA));
                EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_LISTO);
                EXPECT_EQ(vistas.quitadas, std::vector<int32_t>{ID_VISTA});
                EXPECT_FALSE(rifle->IsEnVentana());
            }
            rifle->Finaliza(FIN_ORDEN);
        }
    }
}

// Order 21 holsters (the holster animation of the posture, state 8) and, during the holster,
// ends the action at once; a holster that runs out ends it with the done voice.
TEST_F(AUDispararRifleDemo, Order21HolstersOrEndsTheHolster)
{
    Desenfunda();
    Ordena(prueba::OrdenDe(V_DEJA_DE_IR));
    EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_ENFUNDANDO);
    EXPECT_EQ(Animacion(), ANIM_ENFUNDAR_FUSIL);
    Ordena(prueba::OrdenDe(V_DEJA_DE_IR));
    EXPECT_FALSE(rifle->IsActiva());

    Desenfunda();
    Ordena(prueba::OrdenDe(V_ENFUNDA_ARMA));
    ASSERT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_ENFUNDANDO);
    voces.voces.clear();
    andante->compor.reproductor->estado = REPRODUCTOR_TERMINADO;
    Tick();
    EXPECT_FALSE(rifle->IsActiva());
    EXPECT_EQ(voces.voces, std::vector<int32_t>{VOZ_HECHO});
}

// On a pole the draw puts the motor into its aiming pose with the pole animation and turns go
// through the motor; when the grip runs out (event 177) while drawing, ready, firing or
// holstering the character lets go, and the action ends once the motor has stopped. In a state
// without the rifle up the event is taken and nothing happens.
TEST_F(AUDispararRifleDemo, Message177OnAPoleLetsGo)
{
    propio = comando->GetMotor();
    poste.SetBicho(comando);
    comando->SetMotor(&poste);
    const struct {
        const char* nombre;
        int32_t orden;
        bool suelta;
    } casos[] = {{"drawing", V_DESENFUNDA_RIFLE, true},
                 {"firing", V_DISPARA_RIFLE_A_BICHO, true},
                 {"holstering", V_ENFUNDA_ARMA, true},
                 {"ready", 0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        poste.llamadas.clear();
        comando->SetEstadoFisico(FST_TREPANDO);
        Ordena(prueba::OrdenDe(V_DESENFUNDA_RIFLE));
        EXPECT_EQ(poste.llamadas, std::vector<std::string>{"Prepara"});
        EXPECT_EQ(Animacion(), ANIM_DESENFUNDAR_FUSIL_EN_POSTE);
        if (c.orden != V_DESENFUNDA_RIFLE) {
            andante->compor.reproductor->estado = REPRODUCTOR_TERMINADO;
            rifle->Paso();
            ASSERT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_LISTO);
        }
        if (c.orden == V_DISPARA_RIFLE_A_BICHO) Ordena(OrdenBicho(c.orden, &blanco));
        if (c.orden == V_ENFUNDA_ARMA) Ordena(prueba::OrdenDe(c.orden));
        EXPECT_TRUE(rifle->ProcesaMensaje(AUDispararRifle::EVENTO_SIN_AGARRE, nullptr));
        EXPECT_EQ(poste.llamadas.back(), "Suelta");
        EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_SOLTANDO_POSTE);
        poste.estadoMotor = MOV_EN_CURSO;
        rifle->Paso();
        EXPECT_TRUE(rifle->IsActiva());
        poste.estadoMotor = MOV_TERMINADO;
        rifle->Paso();
        EXPECT_FALSE(rifle->IsActiva());
    }
    // Not drawn: taken, nothing done.
    poste.llamadas.clear();
    EXPECT_TRUE(rifle->ProcesaMensaje(AUDispararRifle::EVENTO_SIN_AGARRE, nullptr));
    EXPECT_TRUE(poste.llamadas.empty());
    EXPECT_FALSE(rifle->IsActiva());
    // A turn on the pole is the motor's.
    Ordena(prueba::OrdenDe(V_DESENFUNDA_RIFLE));
    andante->compor.reproductor->estado = REPRODUCTOR_TERMINADO;
    rifle->Paso();
    BlancoEnAngulo(100.0f, 40.0);
    poste.llamadas.clear();
    const int32_t movimiento = andante->compor.GetEstadoMovimiento();
    ASSERT_NE(movimiento, GM_EN_CURSO);
    Ordena(OrdenBicho(V_DISPARA_RIFLE_A_BICHO, &blanco));
    EXPECT_EQ(poste.llamadas, std::vector<std::string>{"Gira"});
    EXPECT_EQ(andante->compor.GetEstadoMovimiento(), movimiento);
    EXPECT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_GIRANDO_A_BICHO);
}

// A standing draw raises the collision height to 23 until the action ends, which restores the
// height taken at binding (10 for a crouched character); a crouched draw leaves it. Ending into
// the watch post keeps the height and the rifle up.
TEST_F(AUDispararRifleDemo, CollisionHeightWhileAiming)
{
    VolumenColision* volumen = comando->GetVolumenColision();
    const float guardada = rifle->GetAlturaGuardada();
    EXPECT_EQ(guardada, alturaInicial);
    const struct {
        const char* nombre;
        int32_t logico;
        int32_t fisicoAlFinal;
        float aunando;
        float alFinal;
    } casos[] = {{"standing", EL_NORMAL, FST_ANDANDO, AUDispararRifle::ALTURA_APUNTANDO, guardada},
                 {"crouched at the end", EL_NORMAL, FST_AGACHADO, AUDispararRifle::ALTURA_APUNTANDO,
                  AUDispararRifle::ALTURA_AGACHADO},
                 {"crouched", EL_AGACHADO, FST_AGACHADO, guardada, AUDispararRifle::ALTURA_AGACHADO}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        volumen->altura = guardada;
        if (comando->GetEstadoLogico() != nullptr) comando->GetEstadoLogico()->SetEstado(c.logico, nullptr);
        Desenfunda();
        EXPECT_EQ(volumen->altura, c.aunando);
        comando->SetEstadoFisico(c.fisicoAlFinal);
        rifle->Finaliza(FIN_ORDEN);
        EXPECT_EQ(volumen->altura, c.alFinal);
        comando->SetEstadoFisico(FST_ANDANDO);
    }
    if (comando->GetEstadoLogico() != nullptr) comando->GetEstadoLogico()->SetEstado(EL_NORMAL, nullptr);
    volumen->altura = guardada;
    Desenfunda();
    andante->compor.ultimaAccion = ID_ACCION_APOSTARSE;
    rifle->Finaliza(FIN_ORDEN);
    EXPECT_EQ(volumen->altura, AUDispararRifle::ALTURA_APUNTANDO);
    EXPECT_FALSE(rifle->IsActiva());
}

// The rifle given away, a vehicle entered or another posture taken: the next tick ends the action
// as a holster would, rather than leaving it current with nothing to hold.
TEST_F(AUDispararRifleDemo, AnActionWhoseRifleCannotBeHeldEnds)
{
    Bicho jeep;
    const struct {
        const char* nombre;
        std::function<void()> cambia;
    } casos[] = {
        {"handed over", [&] { comando->GetObjetosPortados()->QuitaSinRestaurar(&fusil); }},
        {"in a vehicle", [&] { comando->PonVehiculo(&jeep); }},
        {"swimming", [&] { comando->SetEstadoFisico(FST_NADANDO); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (comando->GetObjetosPortados()->BuscaEntrada(&fusil) == nullptr)
            ASSERT_EQ(comando->GetObjetosPortados()->Anade(&fusil), 0);
        Desenfunda();
        ASSERT_EQ(comando->GetVolumenColision()->altura, AUDispararRifle::ALTURA_APUNTANDO);
        c.cambia();
        Tick();
        EXPECT_FALSE(rifle->IsActiva());
        EXPECT_EQ(comando->GetVolumenColision()->altura, rifle->GetAlturaGuardada());
        comando->PonVehiculo(nullptr);
        comando->SetEstadoFisico(FST_ANDANDO);
    }
}

// A load gives back what was saved (and saves the same bytes again); a state out of range fails
// the load and leaves the action unbound.
TEST_F(AUDispararRifleDemo, TheSaveFieldByField)
{
    // References save by name through the running world's save hook.
    GanchoGrabaMundo gancho(escena.GetMundo());
    const GanchoGrabaMundo::Instalado instalado(gancho);
    Desenfunda();
    Ordena(OrdenPunto(V_DISPARA_RIFLE_A_POSICION, 1570.0f, FILA));
    ASSERT_EQ(rifle->GetEstado(), AUDispararRifle::RIFLE_DISPARANDO);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rifle->Serializa(d, f); });
    AUDispararRifle cargada;
    ASSERT_EQ(cargada.Configura(nullptr), 0);
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargada.GetBicho(), comando);
    EXPECT_EQ(cargada.GetEstado(), AUDispararRifle::RIFLE_DISPARANDO);
    EXPECT_EQ(cargada.GetAlturaGuardada(), rifle->GetAlturaGuardada());
    EXPECT_EQ(cargada.GetPeticionVista(), -1);
    EXPECT_EQ(cargada.GetPosicion(), rifle->GetPosicion());
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }), bytes);

    // A state out of range in the block after the base fields fails the load and unbinds.
    AUDispararRifle vacia;
    ASSERT_EQ(vacia.Configura(nullptr), 0);
    ASSERT_EQ(vacia.Engancha(comando, &andante->compor), 0);
    const std::vector<uint8_t> conBase =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacia.AccionUsuario::Serializa(d, f); });
    std::vector<uint8_t> mala = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacia.Serializa(d, f); });
    ASSERT_GT(mala.size(), conBase.size() + 18);
    for (const int32_t valor : {99, -1}) {
        std::memcpy(&mala[conBase.size()], &valor, 4);
        AUDispararRifle rota;
        ASSERT_EQ(rota.Configura(nullptr), 0);
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rota.Serializa(d, f); }, mala), 1);
        EXPECT_FALSE(rota.IsConfigurada());
        EXPECT_EQ(rota.GetBicho(), nullptr);
    }
}

// ---- Aiming a rifle from a passage ----------------------------------------------------------------

class AUApuntarPorTransferDemo : public AUDispararRifleDemo {
protected:
    void SetUp() override
    {
        AUDispararRifleDemo::SetUp();
        if (HasFatalFailure()) return;
        apuntar = new AUApuntarPorTransfer;
        ASSERT_EQ(apuntar->Configura(nullptr), 0);
        ASSERT_EQ(apuntar->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(apuntar);
    }
    // The rifle drawn through the behaviour, so that the action is its current one.
    void Apunta()
    {
        andante->Ordena(prueba::OrdenDe(V_APUNTA_RIFLE_POR_VENTANA));
        ASSERT_EQ(andante->compor.GetAccionActual(), apuntar);
        ASSERT_EQ(apuntar->GetEstado(), AUApuntarPorTransfer::APUNTAR_DESENFUNDANDO);
        andante->compor.reproductor->estado = REPRODUCTOR_TERMINADO;
        andante->Tick();
        ASSERT_EQ(apuntar->GetEstado(), AUApuntarPorTransfer::APUNTAR_LISTO);
    }

    AUApuntarPorTransfer* apuntar = nullptr;  // owned by the test's behaviour
};

// A shot spends a round of a limited rifle; a rifle of 32,000 rounds is unlimited and keeps them.
TEST_F(AUApuntarPorTransferDemo, ThirtyTwoThousandRoundsStay)
{
    for (const int32_t rondas : {10, 32000}) {
        SCOPED_TRACE(rondas);
        datosFusil[1] = rondas;
        Apunta();
        andante->Ordena(OrdenBicho(V_DISPVENTANA_A_BICHO, &blanco));
        EXPECT_EQ(apuntar->GetEstado(), AUApuntarPorTransfer::APUNTAR_DISPARANDO);
        EXPECT_EQ(Animacion(), ANIM_DISPARAR_FUSIL);
        EXPECT_EQ(Rondas(), rondas == 32000 ? 32000 : rondas - 1);
        // A second order while the shot runs is refused.
        voces.voces.clear();
        andante->Ordena(OrdenBicho(V_DISPVENTANA_A_BICHO, &blanco));
        EXPECT_EQ(apuntar->GetResultado(), RESULTADO_RECHAZADA);
        apuntar->Finaliza(FIN_MUERTE);
        EXPECT_FALSE(apuntar->IsActiva());
    }
}

// A walk ordered while the rifle is up first holsters it: the action stays current in its holster
// state, the walk waits, and starts once the holster animation has ended.
TEST_F(AUApuntarPorTransferDemo, HolsterBeforeReplacement)
{
    Apunta();
    andante->Ordena(prueba::OrdenIrA(comando, 1470.0f, FILA + 60.0f));
    EXPECT_EQ(andante->compor.GetAccionActual(), apuntar);
    EXPECT_EQ(apuntar->GetEstado(), AUApuntarPorTransfer::APUNTAR_ENFUNDANDO);
    EXPECT_EQ(Animacion(), ANIM_ENFUNDAR_FUSIL);
    EXPECT_FALSE(andante->irA->IsActiva());
    andante->compor.reproductor->estado = REPRODUCTOR_TERMINADO;
    andante->Tick();
    EXPECT_FALSE(apuntar->IsActiva());
    EXPECT_EQ(andante->compor.GetAccionActual(), andante->irA);
    EXPECT_TRUE(andante->irA->IsActiva());
}

// With the scope in a window (an inset view of kind 4 for it), order 127 only takes the scope out
// and withdraws the view; a second order 127 holsters. Order 125 is not this action's to take.
TEST_F(AUApuntarPorTransferDemo, Order127Twice)
{
    PonVentana();
    Apunta();
    andante->Ordena(OrdenBicho(V_METE_MIRA_EN_VENTANA, &ventana));
    ASSERT_EQ(apuntar->GetEstado(), AUApuntarPorTransfer::APUNTAR_EN_VENTANA);
    ASSERT_EQ(vistas.pedidas.size(), 1u);
    EXPECT_EQ(vistas.pedidas[0].first, AUDispararRifle::PETICION_VISTA_MIRA);
    EXPECT_EQ(vistas.pedidas[0].second, &ventana);
    andante->Ordena(prueba::OrdenDe(V_DEJA_DE_APUNTAR_POR_TRANSFER));
    EXPECT_EQ(apuntar->GetEstado(), AUApuntarPorTransfer::APUNTAR_LISTO);
    EXPECT_EQ(vistas.quitadas, std::vector<int32_t>{ID_VISTA});
    EXPECT_FALSE(apuntar->IsApuntaEnVentana());
    andante->Ordena(prueba::OrdenDe(V_DEJA_DE_APUNTAR_POR_TRANSFER));
    EXPECT_EQ(apuntar->GetEstado(), AUApuntarPorTransfer::APUNTAR_ENFUNDANDO);
    Orden orden = prueba::OrdenDe(V_APUNTA_POR_TRANSFER);
    EXPECT_FALSE(apuntar->ProcesaOrden(&orden));
}

}  // namespace
