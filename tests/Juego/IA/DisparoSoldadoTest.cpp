// The soldier's firearm attack, firing from where he stands, the sniper's post and aimed fire,
// and the melee hit, with a stand-in weapon handler whose shots are only recorded and whose firing
// timer fires on the tick after the aim starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../Mundo/SonidoFisicoCallado.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ListaArmas.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Script/ZonasAlarma.h"
#include "../Mundo/MundoGrabaCargaBichos.h"
#include "BloqueSoldadoPrueba.h"
#include "MundoSoldadoPrueba.h"

namespace {

struct Temporizador {
    int32_t fase = 0;
    int32_t pasos = 0;
    int32_t modo = 2;
};
Temporizador* T(TemporizadorDisparo* t) { return reinterpret_cast<Temporizador*>(t); }

// The weapon handler's faces: shot objects, a timer that fires once on the next tick and rests
// after it, a free line of fire; every shot is recorded with its kind and the tick it left on.
struct ArmasGrabadas : ServiciosArmas, ServiciosDisparador {
    int32_t vivos = 0;
    int32_t tick = 0;
    std::vector<std::pair<int32_t, std::string>> tiros;
    Temporizador temporizador;

    Disparo* CreaDisparo(const char*) override
    {
        ++vivos;
        return reinterpret_cast<Disparo*>(new int32_t(0));
    }
    int32_t IniciaDisparo(Disparo*, Bicho*) override { return 0; }
    void DestruyeDisparo(Disparo* d) override
    {
        --vivos;
        delete reinterpret_cast<int32_t*>(d);
    }
    int32_t SerializaDisparo(Disparo*, int32_t, FlujoGrabaCarga*) override { return 0; }
    TemporizadorDisparo* CreaTemporizador() override { return reinterpret_cast<TemporizadorDisparo*>(&temporizador); }
    void IniciaTemporizador(TemporizadorDisparo* t, int32_t) override
    {
        T(t)->fase = 3;
        T(t)->pasos = 0;
    }
    void PasoTemporizador(TemporizadorDisparo* t) override
    {
        if (T(t)->fase == 3 && ++T(t)->pasos > 1) T(t)->fase = 0;
    }
    int32_t GetFase(TemporizadorDisparo* t) override { return T(t)->fase; }
    int32_t GetModoRafaga(TemporizadorDisparo* t) override { return T(t)->modo; }
    void SetModoRafaga(TemporizadorDisparo* t, int32_t m) override { T(t)->modo = m; }
    void DisparaAPosicion(Disparo*, const Vector3D&, PoligonoMapa*, int32_t) override
    {
        tiros.emplace_back(tick, "posicion");
    }
    void DisparaABicho(Disparo*, Bicho*, int32_t) override { tiros.emplace_back(tick, "bicho"); }
    void DisparaAPuntoLibre(Disparo*, const Vector3D&, int32_t) override { tiros.emplace_back(tick, "libre"); }
    bool VeBichoLista1(Bicho*, Bicho*) override { return true; }
    bool AceptaVista(Bicho*, Bicho*) override { return true; }
    bool IsLineaLibreEntreBichos(Bicho*, const ReferenciaObjetivo&) override { return true; }
};

// A weapon handler whose timers are each their own and travel in a save: a started one aims (phase
// 1) for 6 ticks, fires (phase 3) for one and rests.
struct ArmasConRelojes : ArmasGrabadas {
    struct Reloj {
        int32_t fase = 0;
        int32_t restantes = 0;
        int32_t modo = 2;
    };
    std::vector<std::unique_ptr<Reloj>> relojes;
    static Reloj* R(TemporizadorDisparo* t) { return reinterpret_cast<Reloj*>(t); }

    TemporizadorDisparo* CreaTemporizador() override
    {
        relojes.push_back(std::make_unique<Reloj>());
        return reinterpret_cast<TemporizadorDisparo*>(relojes.back().get());
    }
    void DestruyeTemporizador(TemporizadorDisparo* t) override
    {
        relojes.erase(std::remove_if(relojes.begin(), relojes.end(), [&](const auto& r) { return r.get() == R(t); }),
                      relojes.end());
    }
    void LimpiaTemporizador(TemporizadorDisparo* t) override { R(t)->fase = R(t)->restantes = 0; }
    void IniciaTemporizador(TemporizadorDisparo* t, int32_t) override
    {
        R(t)->fase = 1;
        R(t)->restantes = 6;
    }
    void PasoTemporizador(TemporizadorDisparo* t) override
    {
        Reloj* r = R(t);
        if (r->fase == 0 || --r->restantes > 0) return;
        r->fase = r->fase == 1 ? 3 : 0;
        r->restantes = 1;
    }
    int32_t GetFase(TemporizadorDisparo* t) override { return R(t)->fase; }
    int32_t GetModoRafaga(TemporizadorDisparo* t) override { return R(t)->modo; }
    void SetModoRafaga(TemporizadorDisparo* t, int32_t m) override { R(t)->modo = m; }
    int32_t SerializaTemporizador(TemporizadorDisparo* t, int32_t d, FlujoGrabaCarga* f) override
    {
        Reloj* r = R(t);
        return GrabaCargaValor(d, &r->fase, f) || GrabaCargaValor(d, &r->restantes, f) ||
               GrabaCargaValor(d, &r->modo, f);
    }
};

// The cone sees whom the test says.
struct VistaGuiada : ServiciosVigilador {
    Bicho* visto = nullptr;
    bool VeBichoLista1(Bicho*, Bicho* b) override { return b != nullptr && b == visto; }
};

struct Arma {
    Bicho bicho;
    int32_t palabras[4] = {};
    explicit Arma(int32_t tipo)
    {
        palabras[1] = 99;
        bicho.SetTipoCompor(tipo, &palabras);
        bicho.PonEstado(PALABRA_ENTIDAD, 0x10);
    }
};

constexpr const char* ARMADO = ".ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";
constexpr const char* QUIETO =
    ".QUEDARSE_EN_EL_SITIO 1 .ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]";

class DisparoSoldadoTest : public prueba_ia::MundoSoldado {
protected:
    DisparoSoldadoTest()
    {
        PonServiciosArmas(&armas);
        PonServiciosDisparador(&armas);
        PonServiciosVigilador(&vista);
        PonPropio(mundo.Gestores().GetGestorSndFis(), reinterpret_cast<GestorSndFis*>(&marcaSonido),
                  [](GestorSndFis*) {});
        PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
        mundo.Gestores().GetGestorRuidos()->Inicializa();
        PonPropio(mundo.Gestores().GetZonasAlarma(), new ZonasAlarma);
        mundo.Gestores().GetZonasAlarma()->Inicializa(750);
        PonCaraSonidoFisico(&sonidos);
        espia.SetNombre("Espia");
        espia.SetEscenario(0);
        espia.PonPosicion({400.0f, 200.0f, 0.0f});
        espia.SetPoligono(escenas.Suelo(0));
        vista.visto = &espia;
    }
    ~DisparoSoldadoTest() override
    {
        if (Compor* c = soldado.GetCompor()) c->QuitaDueno();
        soldado.GetObjetosPortados()->Vacia();
        PonCaraSonidoFisico(nullptr);
        mundo.Gestores().GetGestorRuidos().reset();
        mundo.Gestores().GetGestorSndFis().reset();
        PonServiciosVigilador(nullptr);
        PonServiciosDisparador(nullptr);
        PonServiciosArmas(nullptr);
    }
    // A soldier carrying a weapon of that item kind (none with 0), bound and past its first tick.
    ComporAlemanScript& Soldado(const std::string& claves = ARMADO, int32_t arma = OBJ_RIFLE)
    {
        if (arma != 0) {
            armasLlevadas.push_back(std::make_unique<Arma>(arma));
            soldado.GetObjetosPortados()->Anade(&armasLlevadas.back()->bicho);
        }
        return CreaSoldado(claves);
    }
    ReferenciaObjetivo Ref(Bicho* b) const
    {
        ReferenciaObjetivo r;
        r.SetBicho(b);
        return r;
    }
    void Ticks(ComporAlemanScript& s, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            ++armas.tick;
            s.Actualiza();
        }
    }
    size_t Voces(const char* codigo) const
    {
        return size_t(std::count(sonidos.sonados.begin(), sonidos.sonados.end(), codigo));
    }

    ArmasGrabadas armas;
    VistaGuiada vista;
    int marcaSonido = 0;
    prueba_ia::SonidosContados sonidos;
    Bicho espia;
    std::vector<std::unique_ptr<Arma>> armasLlevadas;
};

// ---- The chooser ------------------------------------------------------------------------------

TEST_F(DisparoSoldadoTest, TheAttackIsChosenByWeaponRoleAndAlert)
{
    struct Caso {
        const char* que;
        const char* claves;
        int32_t arma;
        float x;  // where the spy stands (the soldier at x 100)
        bool especial;
        int32_t actividad;
    } casos[] = {
        {"an alert rifleman chases", ARMADO, OBJ_RIFLE, 400, false, 1},
        {"a calm one fires from where he stands", QUIETO, OBJ_RIFLE, 400, false, 12},
        {"without a weapon, the melee hit", ".DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]", 0, 400, false, 37},
        {"a grenadier's grenades in hand are no firearm of his: the melee hit", ARMADO, OBJ_GRANADA_GRANADERO, 400,
         false, 37},
        {"a lookout within 400 attacks",
         ".SOY_VIGIA 1 .ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] "
         ".GESTOR_MOVIMIENTO [ ]",
         OBJ_RIFLE, 400, false, 1},
        {"a lookout beyond 400 spots for the gunner",
         ".SOY_VIGIA 1 .ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]", OBJ_RIFLE, 600,
         false, 24},
        {"a sniper with the long weapon aims",
         ".SOY_FRANCOTIRADOR 1 .ANIMACION AleFus.ani .DISPARADOR [ ] "
         ".VIGILADOR [ ] .GESTOR_MOVIMIENTO [ ]",
         OBJ_RIFLE, 400, true, 25},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        soldado.GetObjetosPortados()->Vacia();
        espia.PonPosicion({c.x, 200.0f, 0.0f});
        ComporAlemanScript& s = Soldado(c.claves, c.arma);
        s.francotiradorApuntando = c.especial ? 1 : 0;
        EXPECT_TRUE(s.AtacaObjetivo(Ref(&espia)));
        EXPECT_EQ(s.bloque.estado, SOLDADO_ACTIVIDAD);
        EXPECT_EQ(s.bloque.actividad, c.actividad);
        if (c.actividad == 24) EXPECT_EQ(s.args.act24.GetBicho(), &espia);
        if (c.actividad == 37) EXPECT_EQ(s.args.act37.GetBicho(), &espia);
        s.VuelveANormal();
    }
}

// With virtual weapons the soldier carries no weapon item: his own weapon, the one of his animation
// set, is a firearm of his all the same.
TEST_F(DisparoSoldadoTest, ASoldiersOwnVirtualWeaponIsAFirearm)
{
    parametros.armaVirtual = true;
    soldado.GetObjetosPortados()->Vacia();
    ComporAlemanScript& s = Soldado(QUIETO, 0);
    parametros.armaVirtual = false;
    ASSERT_TRUE(s.GetDisparador()->hayArmaEnMano);
    EXPECT_EQ(s.GetDisparador()->armaEnMano.arma, &s.GetDisparador()->armas.armaPropia);
    EXPECT_TRUE(s.AtacaObjetivo(Ref(&espia)));
    EXPECT_EQ(s.bloque.actividad, 12) << "a calm soldier fires from where he stands";
    s.VuelveANormal();
    // His own weapon's shot object goes while this test's weapon handler is there.
    s.GetDisparador()->Libera();
}

// ---- Activity 1 -------------------------------------------------------------------------------

TEST_F(DisparoSoldadoTest, ASoldierInCombatFiresAtOnceAndAnotherWarnsCountingTheIconDown)
{
    for (bool combate : {true, false}) {
        SCOPED_TRACE(combate ? "in combat" : "not in combat");
        soldado.GetObjetosPortados()->Vacia();
        sonidos.sonados.clear();
        armas.tiros.clear();
        ComporAlemanScript& s = Soldado();
        s.tiempoApuntandoFijo = 40;
        s.alertado = combate ? 1 : 0;
        s.IniciaAtacar(Ref(&espia));
        ASSERT_EQ(s.bloque.actividad, 1);
        if (combate) {
            EXPECT_EQ(s.bloque.faseActividad, 5);
            EXPECT_EQ(Voces("AL01"), 0u);
            Ticks(s, 4);
            ASSERT_FALSE(armas.tiros.empty());
            EXPECT_EQ(armas.tiros[0].second, "bicho");
            s.VuelveANormal();
            continue;
        }
        EXPECT_EQ(s.bloque.faseActividad, 7);
        EXPECT_EQ(Voces("AL01"), 1u);
        std::vector<int32_t> iconos;
        for (int32_t i = 0; i < 40 && s.bloque.faseActividad == 7; ++i) {
            s.GetSentidos()->cola.Vacia();
            Ticks(s, 1);
            if (s.bloque.faseActividad == 7 && s.iconoVisible) iconos.push_back(s.iconoMostrado);
        }
        ASSERT_FALSE(iconos.empty());
        EXPECT_EQ(iconos.front(), 19);
        EXPECT_TRUE(std::is_sorted(iconos.rbegin(), iconos.rend()));
        EXPECT_EQ(s.alertado, 1);  // the warning over, he is in combat and fires
        Ticks(s, 3);
        EXPECT_EQ(s.bloque.faseActividad, 5);
        EXPECT_TRUE(armas.tiros.empty() || armas.tiros[0].second == "bicho");
        s.VuelveANormal();
    }
}

// A soldier who watched the spy as a suspect until he recognised him is in combat from then on: his
// attack fires without a warning.
TEST_F(DisparoSoldadoTest, ASoldierWhoRecognisedASuspectIsInCombatAndFiresWithoutWarning)
{
    ComporAlemanScript& s = Soldado();
    s.IniciaVigilarSospechoso(Ref(&espia));
    ASSERT_EQ(s.bloque.actividad, 33);
    s.args.act33Palabras[0] = 1;  // the recognition delay runs out on the next tick
    Ticks(s, 1);
    EXPECT_EQ(s.alertado, 1);
    s.IniciaAtacar(Ref(&espia));
    ASSERT_EQ(s.bloque.actividad, 1);
    EXPECT_EQ(s.bloque.faseActividad, 5);
    EXPECT_EQ(Voces("AL01"), 0u);
    s.VuelveANormal();
}

// A target that went through a passage: out of an interior the soldier goes round to where the
// window lets out, keeping that point; through a door he walks to the door, unless it is blocked.
TEST_F(DisparoSoldadoTest, ATargetThroughAWindowIsFollowedToItsOutsideAndThroughADoorToTheDoor)
{
    ComporAlemanScript& s = Soldado();
    s.alertado = 1;
    Bicho ventana;
    DatosVentana datosVentana;
    datosVentana.salida = {350.0f, 260.0f, 0.0f, escenas.Suelo(0)};
    ventana.SetTipoCompor(TIPO_COMPOR_VENTANA, &datosVentana);
    s.IniciaAtacar(Ref(&espia));
    ASSERT_EQ(s.bloque.actividad, 1);
    s.SigueAPaso(&ventana);
    // Walking after it (2), or waiting where he is (8) when the walk cannot start, as here.
    EXPECT_TRUE(s.bloque.faseActividad == 2 || s.bloque.faseActividad == 8) << s.bloque.faseActividad;
    EXPECT_FLOAT_EQ(s.args.act1.GetPosicion().posicion.x, 350.0f);
    EXPECT_FLOAT_EQ(s.args.act1.GetPosicion().posicion.y, 260.0f);
    EXPECT_EQ(s.args.act1.GetBicho(), &espia) << "the same target, at the window's outside";

    struct Caso {
        uint8_t bloqueada;
        int32_t fase;
    } casos[] = {{0, 6}, {1, 6}};  // a blocked door leaves him as he was
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.bloqueada));
        Bicho puerta;
        DatosPuerta datosPuerta;
        datosPuerta.bloqueada = c.bloqueada;
        puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datosPuerta);
        s.SigueAPaso(&puerta);
        EXPECT_EQ(s.bloque.faseActividad, c.fase);
        if (!c.bloqueada) EXPECT_EQ(s.args.act1Bicho, &puerta);
    }
    s.VuelveANormal();
}

// ---- Activity 12 ------------------------------------------------------------------------------

TEST_F(DisparoSoldadoTest, FromAWindowHeKneelsAndALostTargetIsReportedOnceAfter70Ticks)
{
    ComporAlemanScript& s = Soldado(QUIETO);
    // Seen out of sight: 30 ticks looking, 40 more giving up, then one report and the routine.
    vista.visto = nullptr;
    s.IniciaDispararDesdeSitio(Ref(&espia));
    ASSERT_EQ(s.bloque.actividad, 12);
    EXPECT_EQ(s.bloque.faseActividad, 11);
    int32_t tick11 = 0, tick14 = 0;
    for (int32_t i = 1; i <= 80 && s.bloque.estado == SOLDADO_ACTIVIDAD; ++i) {
        s.GetSentidos()->cola.Vacia();
        Ticks(s, 1);
        if (s.bloque.estado != SOLDADO_ACTIVIDAD) break;
        if (s.bloque.faseActividad == 11) tick11 = i;
        if (s.bloque.faseActividad == 14) tick14 = i;
    }
    EXPECT_EQ(tick11, 29);
    EXPECT_EQ(tick14, 69);
    EXPECT_NE(s.bloque.estado, SOLDADO_ACTIVIDAD);

    // At a low window with the target in his scenario: he asks to kneel first.
    vista.visto = &espia;
    if (EstadoLogico* logico = soldado.GetEstadoLogico()) {
        logico->SetEstado(EL_VENTANA_ABAJO, nullptr);
        s.IniciaDispararDesdeSitio(Ref(&espia));
        EXPECT_EQ(s.bloque.faseActividad, 10);
        EXPECT_NE(s.args.act1Byte & 0x10, 0);
    }
}

// ---- Activity 25 ------------------------------------------------------------------------------

TEST_F(DisparoSoldadoTest, TheSniperFiresEvery125TicksAndDropsTheRifleForANearTarget)
{
    ComporAlemanScript& s = Soldado(".SOY_FRANCOTIRADOR 1 .ANIMACION AleFus.ani .DISPARADOR [ ] .VIGILADOR [ ] "
                                    ".GESTOR_MOVIMIENTO [ ]",
                                    OBJ_RIFLE_FRANCO);
    s.GetDisparador()->desenfundado = 1;
    s.francotiradorApuntando = 1;
    espia.PonPosicion({700.0f, 200.0f, 0.0f});
    s.IniciaApuntarYDisparar(Ref(&espia));
    ASSERT_EQ(s.bloque.actividad, 25);
    ASSERT_EQ(s.bloque.faseActividad, 17);
    for (int32_t i = 0; i < 380; ++i) {
        s.GetSentidos()->cola.Vacia();
        Ticks(s, 1);
    }
    ASSERT_EQ(armas.tiros.size(), 3u);
    // The first shot 125 ticks after the aim starts and the second 125 after it; then 125 after
    // the shooter rested (it rests on the tick after a shot, the count restarts on the next).
    EXPECT_EQ(armas.tiros[0].first, 125);
    EXPECT_EQ(armas.tiros[1].first - armas.tiros[0].first, 125);
    EXPECT_EQ(armas.tiros[2].first - armas.tiros[1].first, 125 + 2);
    EXPECT_EQ(armas.tiros[0].second, "bicho");
    // Within 200 units: the marker goes and he gives the long weapon back.
    espia.PonPosicion({250.0f, 200.0f, 0.0f});
    s.GetSentidos()->cola.Vacia();
    Ticks(s, 1);
    EXPECT_EQ(s.bloque.faseActividad, 19);
    EXPECT_EQ(s.marcaPunteria, nullptr);
}

TEST_F(DisparoSoldadoTest, TheSniperPostNeedsAlertAndTheLongWeapon)
{
    struct Caso {
        const char* que;
        const char* claves;
        int32_t arma;
        int32_t actividad;
    } casos[] = {
        {"not alert", QUIETO, OBJ_RIFLE_FRANCO, 0},
        {"no long weapon", ARMADO, OBJ_RIFLE, 0},
        {"alert with the long weapon walks to the post", ARMADO, OBJ_RIFLE_FRANCO, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        soldado.GetObjetosPortados()->Vacia();
        ComporAlemanScript& s = Soldado(c.claves, c.arma);
        s.IniciaApostarFrancotirador({{300, 200, 0}, escenas.Suelo(0)}, {});
        if (c.actividad == 0) {
            EXPECT_NE(s.bloque.estado, SOLDADO_ACTIVIDAD);
        } else {
            EXPECT_EQ(s.bloque.actividad, c.actividad);
            EXPECT_EQ(s.francotiradorApuntando, 1);
        }
        s.VuelveANormal();
    }
    // An unreachable post without a second position ends the activity at once.
    soldado.GetObjetosPortados()->Vacia();
    ComporAlemanScript& s = Soldado(ARMADO, OBJ_RIFLE_FRANCO);
    s.IniciaApostarFrancotirador({{300, 200, 0}, nullptr}, {});
    EXPECT_NE(s.bloque.estado, SOLDADO_ACTIVIDAD);
}

TEST_F(DisparoSoldadoTest, TheAimMarkerSwaysUnlessTheTargetIsAtTheReferencePoint)
{
    ComporAlemanScript& s = Soldado();
    s.args.act1.SetBicho(&espia);
    s.ReiniciaHistorialPunteria(espia.GetPosicion());
    s.ActualizaMarcaPunteria(1.0f, 0);
    const Vector3D lejos = s.posMarcaPunteria;
    EXPECT_NE(lejos.y, 200.0f);  // swayed sideways of the line of sight (along y)
    EXPECT_NEAR(lejos.x, 400.0f, 0.5f);  // the soldier stands a quarter unit off the line
    // The target at the soldier's own place: no sideways direction, no sway, no division by 0.
    espia.PonPosicion(soldado.GetPosicion());
    s.ReiniciaHistorialPunteria(espia.GetPosicion());
    s.ActualizaMarcaPunteria(1.0f, 0);
    EXPECT_FLOAT_EQ(s.posMarcaPunteria.x, soldado.GetPosicion().x);
    EXPECT_FLOAT_EQ(s.posMarcaPunteria.y, soldado.GetPosicion().y);
    // Error 0: the marker sits 20 above the target.
    s.ActualizaMarcaPunteria(0.0f, 0);
    EXPECT_FLOAT_EQ(s.posMarcaPunteria.z, soldado.GetPosicion().z + 20.0f);
}

// ---- Activity 37 ------------------------------------------------------------------------------

TEST_F(DisparoSoldadoTest, TheMeleeHit)
{
    ComporAlemanScript& s = Soldado(ARMADO, 0);
    s.tiempoApuntandoFijo = 30;
    s.alertado = 0;
    // Not in combat: state 127 counts the attack delay down two a tick.
    s.IniciaGolpear(Ref(&espia));
    ASSERT_EQ(s.bloque.actividad, 37);
    EXPECT_EQ(s.bloque.faseActividad, 127);
    uint32_t flags = 0;
    std::memcpy(&flags, s.args.act37Datos, sizeof flags);
    EXPECT_EQ(flags, 0x1u);
    // No stimulus: the flags say "no news" and he goes searching where the target was heading.
    s.GetSentidos()->cola.Vacia();
    s.ActualizaGolpear();
    std::memcpy(&flags, s.args.act37Datos, sizeof flags);
    EXPECT_EQ(flags & 0x1000010u, 0x1000010u);
    EXPECT_NE(s.bloque.faseActividad, 127);
    s.VuelveANormal();

    // The countdown of state 127 falls by two a tick while the target is seen where it was.
    s.alertado = 0;
    s.IniciaGolpear(Ref(&espia));
    int32_t cuentas[3] = {};
    std::memcpy(cuentas, s.args.act37Datos, sizeof cuentas);
    EXPECT_EQ(cuentas[2], 30);
    Estimulo e;
    e.tipo = 4;
    e.objetivo.SetBicho(&espia);
    s.GetSentidos()->cola.Vacia();
    ASSERT_TRUE(s.GetSentidos()->cola.AnadeAlFinal(e));
    s.ActualizaGolpear();
    std::memcpy(cuentas, s.args.act37Datos, sizeof cuentas);
    EXPECT_EQ(s.bloque.faseActividad, 127);
    EXPECT_EQ(cuentas[2], 28);
    s.VuelveANormal();

    // A target lying on the ground is kicked; a standing one is punched.
    for (int32_t estado : {11, 0}) {
        espia.SetEstadoFisico(estado);
        s.IniciaGolpear(Ref(&espia));
        s.CambiaEstadoGolpear(129, true);
        EXPECT_EQ(s.bloque.faseActividad, 129);
        if (estado == 11)
            EXPECT_EQ(s.animacionEspecial, GetIndiceAnimacion("GOLPEAR_PATADA"));
        else
            EXPECT_TRUE(s.animacionEspecial == GetIndiceAnimacion("GOLPEAR") ||
                        s.animacionEspecial == GetIndiceAnimacion("GOLPEAR_2"));
        s.VuelveANormal();
    }
    espia.SetEstadoFisico(0);
}

// ---- Saved and loaded -------------------------------------------------------------------------

// A soldier attacking, saved in the middle of an aim and loaded into a fresh behaviour (its shooter
// and timer made anew, its owner found by name), fires on the very ticks the uninterrupted one
// does, and saves the same block again.
TEST_F(DisparoSoldadoTest, ASoldierSavedMidAimFiresOnTheSameTicksAfterTheLoad)
{
    ArmasConRelojes relojes;
    PonServiciosArmas(&relojes);
    PonServiciosDisparador(&relojes);
    armasLlevadas.push_back(std::make_unique<Arma>(OBJ_RIFLE));
    Bicho* rifle = &armasLlevadas.back()->bicho;
    rifle->SetNombre("Rifle");
    MundoGrabaCargaBichos gancho({&soldado, &espia, rifle}, mundo.GetGeometriaEscenario(0));
    constexpr int32_t kTicks = 60;
    constexpr int32_t kGuardado = 17;
    const auto corre = [&](bool guardando) {
        soldado.GetObjetosPortados()->Vacia();
        soldado.GetObjetosPortados()->Anade(rifle);
        relojes.tiros.clear();
        relojes.tick = 0;
        ComporAlemanScript* s = &CreaSoldado(ARMADO);
        s->alertado = 1;
        s->IniciaAtacar(Ref(&espia));
        EXPECT_EQ(s->bloque.actividad, 1);
        for (int32_t i = 0; i < kTicks; ++i) {
            if (guardando && i == kGuardado) {
                const Disparador* d = s->GetDisparador();
                EXPECT_EQ(d->estado, DISPARADOR_DISPARANDO) << "saved while aiming";
                EXPECT_EQ(relojes.GetFase(d->temporizador), 1);
                const std::vector<uint8_t> bloque = prueba_ia::Bloque(*s);
                prueba_ia::Semilla("apuntando", bloque);
                auto* copia = new ComporAlemanScript;
                EXPECT_EQ(prueba_ia::Carga(*copia, bloque), 0);
                soldado.PonCompor(copia);  // the saved one and its timer go
                EXPECT_EQ(relojes.relojes.size(), 1u);
                copia->PublicaTipo();  // as after a whole world is read
                EXPECT_EQ(prueba_ia::Bloque(*copia), bloque) << "saved again, the same block";
                s = copia;
                EXPECT_EQ(s->GetDisparador()->dueno, &soldado);
                const ArmaEnMano* arma = s->GetDisparador()->armaEnMano.arma;
                EXPECT_TRUE(arma != nullptr && arma->objeto == rifle) << "the rifle in hand again";
            }
            s->GetSentidos()->cola.Vacia();
            ++relojes.tick;
            s->Actualiza();
        }
        s->VuelveANormal();
        return relojes.tiros;
    };
    const auto seguido = corre(false);
    const auto cargado = corre(true);
    const auto trasGuardar =
        std::count_if(seguido.begin(), seguido.end(), [](const auto& t) { return t.first > kGuardado; });
    EXPECT_GE(trasGuardar, 3) << "shots come after the save as well";
    EXPECT_EQ(cargado, seguido);
    soldado.GetCompor()->QuitaDueno();
    soldado.PonCompor(nullptr);
    PonServiciosDisparador(&armas);
    PonServiciosArmas(&armas);
}

// ---- Restored arguments -----------------------------------------------------------------------

TEST_F(DisparoSoldadoTest, RestoredArgumentsOutOfRangeAreRefused)
{
    ComporAlemanScript& s = Soldado();
    struct Caso {
        const char* que;
        void (*estropea)(ComporAlemanScript&);
        bool valido;
    } casos[] = {
        {"as made", [](ComporAlemanScript&) {}, true},
        {"a negative warning", [](ComporAlemanScript& c) { c.args.act1Palabras[0] = -1; }, false},
        {"a wait beyond 100", [](ComporAlemanScript& c) { c.args.act1Palabras[1] = 101; }, false},
        {"an aim count beyond 125", [](ComporAlemanScript& c) { c.args.act25Palabras[0] = 126; }, false},
        {"a sweep beyond 200", [](ComporAlemanScript& c) { c.args.act8Palabra = 201; }, false},
        {"an unknown flag", [](ComporAlemanScript& c) { c.args.act1Byte = 0x20; }, false},
        {"activity 37 in a phase of activity 1",
         [](ComporAlemanScript& c) {
             c.bloque.estado = SOLDADO_ACTIVIDAD;
             c.bloque.actividad = 37;
             c.bloque.faseActividad = 5;
         },
         false},
        {"activity 1 in its phase 7",
         [](ComporAlemanScript& c) {
             c.bloque.estado = SOLDADO_ACTIVIDAD;
             c.bloque.actividad = 1;
             c.bloque.faseActividad = 7;
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const auto bloque = s.bloque;
        c.estropea(s);
        EXPECT_EQ(s.IsArgumentosAtaqueValidos(), c.valido);
        s.bloque = bloque;
        s.args.act1Palabras[0] = s.args.act1Palabras[1] = 0;
        s.args.act25Palabras[0] = 0;
        s.args.act8Palabra = 0;
        s.args.act1Byte = 0;
    }
}

}  // namespace
