// The shooter: choosing and drawing the weapon, the firing states over driven ticks of the timer,
// the line of fire and a target too near, ammunition, burst modes, names and the save form.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Mapa/VolumenColision.h"
#include "../Mundo/MundoGrabaCargaBichos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

struct Temporizador {
    int32_t fase = 0;
    int32_t enfriamiento = 0;
    int32_t modo = 2;
    int32_t iniciado = 0;
};
Temporizador* T(TemporizadorDisparo* t) { return reinterpret_cast<Temporizador*>(t); }

// Shot objects, the timer, the owner's animations and sight, recording every shot.
struct Servicios : ServiciosArmas, ServiciosDisparador {
    int32_t disparosVivos = 0;
    std::vector<std::string> tiros;
    Temporizador temporizador;
    bool ve = true;
    bool lineaLibre = true;
    bool postura = true;
    Bicho* visto2 = nullptr;  // what the second list of sight holds
    Dummy* puntoLinea = nullptr;  // the target reference the last line-of-fire test was given
    Bicho* bichoLinea = nullptr;
    bool enVentana = false;
    int32_t ventanas = 0;
    Vector3D velocidad;
    uint32_t umbral = 0x10000000;
    AnimacionesArma animaciones{1, 2, 3, -1, -1, -1};

    Disparo* CreaDisparo(const char*) override
    {
        ++disparosVivos;
        return reinterpret_cast<Disparo*>(new int32_t(0));
    }
    int32_t IniciaDisparo(Disparo*, Bicho*) override { return 0; }
    void DestruyeDisparo(Disparo* d) override
    {
        --disparosVivos;
        delete reinterpret_cast<int32_t*>(d);
    }
    // A shot object here is one word, saved as it is.
    int32_t SerializaDisparo(Disparo* d, int32_t direccion, FlujoGrabaCarga* f) override
    {
        return GrabaCargaValor(direccion, reinterpret_cast<int32_t*>(d), f);
    }

    AnimacionesArma GetAnimacionesArma(Bicho*) override { return animaciones; }
    bool TieneEstadoLogico(Bicho*) override { return true; }
    float GetAlturaEstado(Bicho*) override { return 33.0f; }
    bool IsEnVentana(Bicho*) override { return enVentana; }
    void RegistraVentana(Bicho*) override { ++ventanas; }
    void LiberaVentana(Bicho*) override { --ventanas; }
    TemporizadorDisparo* CreaTemporizador() override { return reinterpret_cast<TemporizadorDisparo*>(&temporizador); }
    void IniciaTemporizador(TemporizadorDisparo* t, int32_t) override
    {
        ++T(t)->iniciado;
        T(t)->fase = 1;
    }
    int32_t GetFase(TemporizadorDisparo* t) override { return T(t)->fase; }
    int32_t GetEnfriamiento(TemporizadorDisparo* t) override { return T(t)->enfriamiento; }
    int32_t GetModoRafaga(TemporizadorDisparo* t) override { return T(t)->modo; }
    void SetModoRafaga(TemporizadorDisparo* t, int32_t m) override { T(t)->modo = m; }
    int32_t SerializaTemporizador(TemporizadorDisparo* t, int32_t d, FlujoGrabaCarga* f) override
    {
        Temporizador* r = T(t);
        return GrabaCargaValor(d, &r->fase, f) || GrabaCargaValor(d, &r->enfriamiento, f) ||
               GrabaCargaValor(d, &r->modo, f);
    }
    void DisparaRecto(Disparo*) override { tiros.emplace_back("recto"); }
    void DisparaAPosicion(Disparo*, const Vector3D&, PoligonoMapa*, int32_t) override
    {
        tiros.emplace_back("posicion");
    }
    void DisparaABicho(Disparo*, Bicho*, int32_t) override { tiros.emplace_back("bicho"); }
    void DisparaAPuntoLibre(Disparo*, const Vector3D&, int32_t) override { tiros.emplace_back("libre"); }
    void DisparaAObjeto(Disparo*, Dummy*, int32_t) override { tiros.emplace_back("objeto"); }
    bool VeBichoLista1(Bicho*, Bicho*) override { return ve; }
    bool VeBichoLista2(Bicho*, Bicho* b) override { return b != nullptr && b == visto2; }
    bool AceptaVista(Bicho*, Bicho*) override { return true; }
    bool IsLineaLibreEntreBichos(Bicho*, const ReferenciaObjetivo& r) override
    {
        puntoLinea = r.GetDummy();
        bichoLinea = r.GetBicho();
        return lineaLibre;
    }
    bool TienePosturaPropia(Bicho*) override { return postura; }
    bool GetVelocidad(Bicho*, Vector3D& v) override
    {
        v = velocidad;
        return true;
    }
    uint32_t GetUmbralConoApuntado() override { return umbral; }
};

struct Objeto {
    Bicho bicho;
    int32_t palabras[4] = {};
    Objeto(int32_t tipo, int32_t municion)
    {
        palabras[1] = municion;
        bicho.SetTipoCompor(tipo, &palabras);
        bicho.PonEstado(PALABRA_ENTIDAD, 0x10);  // a weapon
    }
};

class DisparadorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonServiciosArmas(&s);
        PonServiciosDisparador(&s);
        dueno.SetBandoActual(BANDO_ALIADO);
        portados.Inicializa(&dueno);
        dueno.SetObjetosPortados(&portados);
        volumen.SetCilindro(40.0f, 5.0f);
        objetivo.SetVolumenColision(&volumen);
        objetivo.PonPosicion({300, 0, 0});
        ASSERT_EQ(d.Inicializa(nullptr), 1);
    }
    void TearDown() override
    {
        d.Libera();
        portados.Vacia();
        dueno.SueltaObjetosPortados();
        objetivo.SueltaVolumenColision();
        EXPECT_EQ(s.disparosVivos, 0);
        PonServiciosDisparador(nullptr);
        PonServiciosArmas(nullptr);
    }
    Bicho* Lleva(int32_t tipo, int32_t municion = 0)
    {
        objetos.push_back(std::make_unique<Objeto>(tipo, municion));
        portados.Anade(&objetos.back()->bicho);
        return &objetos.back()->bicho;
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) d.Actualiza();
    }

    std::vector<std::unique_ptr<Objeto>> objetos;
    Servicios s;
    Bicho dueno;
    Bicho objetivo;
    VolumenColision volumen;
    ObjetosPortados portados;
    Disparador d;
};

// The bytes a shooter saves.
std::vector<uint8_t> Guarda(Disparador& d)
{
    FlujoEscrituraMemoria w(64, 64);
    EXPECT_EQ(d.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* datos = w.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

// What loading those bytes into the shooter, bound to that owner, answers.
int32_t Carga(Disparador& d, const std::vector<uint8_t>& bytes, Bicho* dueno)
{
    FlujoLecturaMemoria r;
    r.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return d.Serializa(CARGA, &r, dueno);
}

// A rifle aimed at an entity 300 units away: the aim follows it while the timer waits, the shot
// goes in the recovery phase, and an idle timer puts the shooter at rest.
TEST_F(DisparadorTest, FiringStatesAdvanceOverDrivenTicks)
{
    Lleva(OBJ_RIFLE);
    ASSERT_EQ(d.SetDueno(&dueno, nullptr, 0), 0);
    EXPECT_EQ(d.tipoArmaEnMano, 9);
    ASSERT_TRUE(d.PreparaDisparoBicho(&objetivo));
    EXPECT_EQ(d.estado, DISPARADOR_DISPARANDO);
    EXPECT_EQ(s.temporizador.iniciado, 1);
    EXPECT_EQ(d.puntoMira.z, 20.0f);  // half the target's height
    objetivo.PonPosicion({objetivo.GetPosicion().x, 10, objetivo.GetPosicion().z});
    d.Actualiza();  // waiting: the aim follows
    EXPECT_EQ(d.puntoMira.y, 10.0f);
    EXPECT_EQ(d.estado, DISPARADOR_DISPARANDO);
    s.temporizador.fase = 2;
    objetivo.PonPosicion({objetivo.GetPosicion().x, 20, objetivo.GetPosicion().z});
    d.Actualiza();  // burst: only a target keeping its bearing is followed
    EXPECT_EQ(d.puntoMira.y, 10.0f);
    s.velocidad = {-1, 0, 0};  // straight at the shooter
    d.Actualiza();
    EXPECT_EQ(d.puntoMira.y, 20.0f);
    EXPECT_TRUE(s.tiros.empty());
    s.temporizador.fase = 3;
    d.Actualiza();
    EXPECT_EQ(s.tiros, std::vector<std::string>{"bicho"});
    EXPECT_EQ(d.tipoObjetivo, OBJETIVO_NINGUNO);
    EXPECT_EQ(d.apuntado.modo, 3);
    s.temporizador.fase = 0;
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_REPOSO);
}

TEST_F(DisparadorTest, ATargetTooNearStopsTheFireUnlessTheGrenadier)
{
    Lleva(OBJ_RIFLE);
    d.SetDueno(&dueno, nullptr, 0);
    objetivo.PonPosicion({90, 0, 0});
    ASSERT_TRUE(d.PreparaDisparoBicho(&objetivo));
    s.temporizador.fase = 0;
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_REPOSO);
    // With the timer running and no cooldown the shot goes at once.
    ASSERT_TRUE(d.PreparaDisparoBicho(&objetivo));
    d.Actualiza();
    EXPECT_EQ(s.tiros.size(), 1u);
    EXPECT_EQ(d.tipoObjetivo, OBJETIVO_NINGUNO);
    // The crowd's grenadier keeps firing at that distance.
    d.armaEnMano.arma->tipoArma = 21;
    d.tipoArmaEnMano = 21;
    ASSERT_TRUE(d.PreparaDisparoBicho(&objetivo));
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_DISPARANDO);
    EXPECT_EQ(s.tiros.size(), 1u);
}

TEST_F(DisparadorTest, LosingSightWhileTheTimerWaitsHoldsTheAim)
{
    Lleva(OBJ_PISTOLA);
    d.SetDueno(&dueno, nullptr, 0);
    ASSERT_TRUE(d.PreparaDisparoBicho(&objetivo));
    s.ve = false;
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_OBJETIVO_PERDIDO);
    EXPECT_EQ(d.apuntado.modo, 4);
    // A forced target counts as seen.
    ReferenciaObjetivo r;
    r.SetBicho(&objetivo);
    d.FuerzaObjetivo(&r);
    ASSERT_TRUE(d.PreparaDisparoBicho(&objetivo));
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_DISPARANDO);
    // Fired without a line of fire, the shot goes to the recorded point when it has a floor.
    d.FuerzaObjetivo(nullptr);
    s.temporizador.fase = 3;
    d.Actualiza();
    EXPECT_TRUE(s.tiros.empty());
}

// An object point is a target through the whole path: aimed at, followed, seen through the owner's
// second list, tested for a clear line through a reference to it, forced, and fired at.
TEST_F(DisparadorTest, AnObjectPointIsTargetedFollowedForcedAndFiredAt)
{
    Lleva(OBJ_PISTOLA);
    d.SetDueno(&dueno, nullptr, 0);
    Bicho duenoPunto;
    Dummy punto;
    punto.dueno = &duenoPunto;
    punto.posicion = {200, 50, 10};
    ReferenciaObjetivo r;
    r.SetPunto(&punto);
    ASSERT_TRUE(d.DisparaAObjetivo(r));
    EXPECT_EQ(d.tipoObjetivo, OBJETIVO_OBJETO);
    EXPECT_EQ(d.objetivo.GetDummy(), &punto);
    EXPECT_EQ(d.puntoMira.x, 200.0f);
    s.visto2 = &duenoPunto;
    punto.posicion.y = 60;
    d.Actualiza();  // seen: the aim follows while the timer waits
    EXPECT_EQ(d.estado, DISPARADOR_DISPARANDO);
    EXPECT_EQ(d.puntoMira.y, 60.0f);
    s.visto2 = nullptr;
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_OBJETIVO_PERDIDO);
    // The forced object counts as in the line of fire; a forced point does not force its owner.
    d.FuerzaObjetivo(&r);
    ASSERT_TRUE(d.DisparaAObjetivo(r));
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_DISPARANDO);
    ASSERT_TRUE(d.PreparaDisparoBicho(&duenoPunto));
    duenoPunto.PonPosicion({300, 0, 0});
    s.ve = false;
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_OBJETIVO_PERDIDO);
    // A slot with the line-of-fire flag asks about a line to the point itself.
    s.ve = true;
    d.FuerzaObjetivo(nullptr);
    d.armaEnMano.arma->lineaDeTiro = 1;
    ASSERT_TRUE(d.DisparaAObjetivo(r));
    s.temporizador.fase = 3;
    d.Actualiza();
    EXPECT_EQ(s.puntoLinea, &punto);
    EXPECT_EQ(s.tiros, std::vector<std::string>{"objeto"});
}

// The hold (mode 4) of a character with a posture of its own plays the draw animation standing on
// its last frame; drawing plays it from the start.
TEST_F(DisparadorTest, TheHoldStandsOnTheLastFrameOfTheDraw)
{
    // An animator without definitions: every animation lasts one frame.
    struct Graficos : Animador {
        void PideAnimacion(int32_t a, float frame, float velocidad) override
        {
            pedidas.push_back({float(a), frame, velocidad});
        }
        std::vector<std::vector<float>> pedidas;
    };
    auto* graficos = new Graficos;
    dueno.SetAnimador(graficos);
    VolumenColision cuerpo;
    cuerpo.SetCilindro(60.0f, 5.0f);
    dueno.SetVolumenColision(&cuerpo);
    Lleva(OBJ_PISTOLA);
    d.SetDueno(&dueno, nullptr, 0);
    d.apuntado.PonModo(1, nullptr);
    EXPECT_EQ(cuerpo.GetAltura(), 33.0f) << "the owner stands as tall as its logical state";
    dueno.SueltaVolumenColision();
    d.apuntado.PonModo(4, nullptr);
    const std::vector<std::vector<float>> esperadas = {{1, -1.0f, 1.0f}, {1, 1.0f, 0.0f}};
    EXPECT_EQ(graficos->pedidas, esperadas);
    dueno.SetAnimador(nullptr);
    EXPECT_EQ(d.apuntado.numFrames, 1);
}

TEST_F(DisparadorTest, DrawingAndHolstering)
{
    EXPECT_FALSE(d.Desenfunda());  // nothing in hand
    EXPECT_FALSE(d.Dispara());
    EXPECT_EQ(d.estado, DISPARADOR_NADA);
    Lleva(OBJ_PISTOLA);
    d.SetDueno(&dueno, nullptr, 0);
    s.enVentana = true;
    EXPECT_TRUE(d.DesenfundaSiEnfundado());
    EXPECT_FALSE(d.DesenfundaSiEnfundado());
    EXPECT_EQ(s.ventanas, 1);
    EXPECT_EQ(d.apuntado.modo, 1);
    EXPECT_EQ(d.estado, DISPARADOR_DESENFUNDANDO);
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_LISTO);
    EXPECT_EQ(d.apuntado.modo, 4);  // no frames to play: the hold starts
    EXPECT_TRUE(d.EnfundaSiDesenfundado());
    EXPECT_EQ(d.estado, DISPARADOR_ENFUNDANDO);
    EXPECT_EQ(s.ventanas, 0);
    d.Actualiza();
    EXPECT_EQ(d.estado, DISPARADOR_APUNTADO_TERMINADO);
    EXPECT_EQ(d.apuntado.modo, 0);
    EXPECT_TRUE(d.Dispara());
    EXPECT_EQ(d.tipoObjetivo, OBJETIVO_RECTO);
    d.Cancela();
    EXPECT_EQ(d.estado, DISPARADOR_REPOSO);
}

// The figure a soldier shows beyond a window carries his weapon: it plays the window state's
// weapon's draw animation as he draws there; away from a window, or without a figure, nothing is
// asked of it.
TEST_F(DisparadorTest, TheWindowFigurePlaysTheWeaponAnimationsOfTheWindowStates)
{
    struct AnimadorAnotado : Animador {
        std::vector<int32_t> pedidas;
        void PideAnimacion(int32_t animacion, float, float) override { pedidas.push_back(animacion); }
    };
    AnimadorAnotado animador;
    Dummy figura;
    figura.animador = &animador;
    s.animaciones = {1, 2, 3, 11, 12, 13};
    Lleva(OBJ_PISTOLA);
    d.SetDueno(&dueno, nullptr, 0);
    EXPECT_TRUE(d.Desenfunda());  // no figure yet
    d.Enfunda();
    dueno.SetDummy(&figura);
    s.enVentana = true;
    EXPECT_TRUE(d.Desenfunda());
    d.Enfunda();
    s.enVentana = false;
    EXPECT_TRUE(d.Desenfunda());  // away from the window the figure is not asked
    EXPECT_EQ(animador.pedidas, (std::vector<int32_t>{11}));
    dueno.SetDummy(nullptr);
    figura.animador = nullptr;
}

TEST_F(DisparadorTest, AnAlliedSniperSpendsItsAmmunition)
{
    Lleva(OBJ_RIFLE_FRANCO, 2);
    d.SetDueno(&dueno, nullptr, OBJ_PISTOLA);  // the own pistol is chosen: the rifle has no magazine
    EXPECT_EQ(d.tipoArmaEnMano, 6);
    ASSERT_TRUE(d.SeleccionaArma(5));
    EXPECT_FALSE(d.TieneArmaUtil(5));
    EXPECT_TRUE(d.PreparaDisparoBicho(&objetivo));
    EXPECT_TRUE(d.PreparaDisparoBicho(&objetivo));
    EXPECT_FALSE(d.PreparaDisparoBicho(&objetivo));  // the weapon's ammunition is spent
    EXPECT_EQ(objetos[0]->palabras[1], 0);
}

TEST_F(DisparadorTest, DroppingTheWeaponInHandLeavesNothingInHand)
{
    Bicho* fusil = Lleva(OBJ_RIFLE);
    d.SetDueno(&dueno, nullptr, 0);
    portados.QuitaSinRestaurar(fusil);
    d.RecibeEvento(152, fusil);
    EXPECT_EQ(d.hayArmaEnMano, 0);
    EXPECT_EQ(d.listaCambiada, 1);
    EXPECT_TRUE(d.armas.GetEntradas().empty());
    EXPECT_STREQ(d.GetNombreTipoArmaEnMano(), "NoSeleccionado");
    Lleva(OBJ_PISTOLA);
    d.RecibeEvento(150, &objetos.back()->bicho);
    d.ActualizaArmaEnMano();
    EXPECT_STREQ(d.GetNombreTipoArmaEnMano(), "ALIADOSCRIPT_PISTOLA");
}

TEST_F(DisparadorTest, AScriptedAllyWithItsWeaponInItsSquareKeepsItsHandOnADrop)
{
    // Grid graphic 2 keeps a rifle at (0, 0): with the rifle there a dropped weapon changes nothing
    // in hand; with it elsewhere the best weapon is taken into the empty hand.
    const struct {
        int32_t columna, fila;
        int32_t enMano;
    } casos[] = {{0, 0, 0}, {1, 1, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columna);
        Bicho aliado;
        ObjetosPortados suyos;
        suyos.Inicializa(&aliado);
        aliado.SetObjetosPortados(&suyos);
        aliado.SetBandoActual(BANDO_ALIADO);
        aliado.SetTipoCompor(28, nullptr);
        aliado.SetMochila(aliado.CreaMochila(3, 3, 2));
        ASSERT_NE(aliado.GetMochila(), nullptr);
        Disparador disparador;
        disparador.SetDueno(&aliado, nullptr, 0);
        EXPECT_EQ(disparador.hayArmaEnMano, 0);
        Objeto rifle(OBJ_RIFLE, 0), pistola(OBJ_PISTOLA, 0);
        rifle.bicho.SetDimCuadricula(new DimCuadricula{1, 1});
        ASSERT_EQ(aliado.CogeObjeto(&rifle.bicho, 0, c.columna, c.fila), 0);
        EXPECT_EQ(aliado.TieneArmaEnCelda(), c.enMano == 0);
        disparador.armas.Tick();
        disparador.RecibeEvento(152, &pistola.bicho);
        EXPECT_EQ(disparador.hayArmaEnMano, c.enMano);
        disparador.Libera();
        aliado.QuitaObjeto(&rifle.bicho);
        rifle.bicho.SetDimCuadricula(nullptr);
        suyos.Vacia();
        aliado.SueltaObjetosPortados();
        aliado.SetMochila(nullptr);
    }
}

TEST_F(DisparadorTest, BurstModesAndModelNames)
{
    d.SetDueno(&dueno, nullptr, 0);
    EXPECT_EQ(d.GetModoRafaga(), 2);
    d.PonModoRafaga3();
    for (int32_t esperado : {2, 1, 1}) {
        d.AvanzaModoRafaga();
        EXPECT_EQ(d.GetModoRafaga(), esperado);
    }
    struct Caso {
        int32_t tipo;
        const char* nombre;
    };
    const Caso casos[] = {{1, "subfusil"}, {17, "subfusil"}, {15, "pistola"}, {18, "fusil"}, {20, "bazooka"},
                          {19, "arpon"},   {13, ""},         {21, ""},        {0, ""}};
    for (const Caso& c : casos) {
        d.tipoArmaEnMano = c.tipo;
        char buffer[16] = "x";
        d.GetNombreModeloArma(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.nombre) << c.tipo;
    }
    d.tipoArmaEnMano = 0;
}

TEST_F(DisparadorTest, SaveFindsTheOwnWeaponAgain)
{
    d.SetDueno(&dueno, nullptr, OBJ_METRALLETA);
    ASSERT_EQ(d.armaEnMano.arma, &d.armas.armaPropia);
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(d.Serializa(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* datos = w.GetDatos(n);
    const std::vector<uint8_t> bytes(datos, datos + n);
    d.PonEstadoListo();
    d.armaEnMano = {};
    d.hayArmaEnMano = 0;
    FlujoLecturaMemoria r;
    r.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    ASSERT_EQ(d.Serializa(CARGA, &r), 0);
    EXPECT_EQ(d.armaEnMano.arma, &d.armas.armaPropia);
    EXPECT_EQ(d.tipoArmaEnMano, 1);
    for (size_t k = 0; k < bytes.size(); ++k) {
        FlujoLecturaMemoria corto;
        corto.SetDatos(bytes.data(), static_cast<uint32_t>(k));
        EXPECT_NE(d.Serializa(CARGA, &corto), 0) << k;
    }
}

}  // namespace

namespace {

// Saved with references by name: the owner, the target and the carried weapons are named.
class DisparadorGuardadoTest : public DisparadorTest {
protected:
    void SetUp() override
    {
        DisparadorTest::SetUp();
        dueno.SetNombre("Tirador");
        objetivo.SetNombre("Blanco");
        rifle = Lleva(OBJ_RIFLE);
        rifle->SetNombre("Rifle");
        gancho = std::make_unique<MundoGrabaCargaBichos>(std::vector<Bicho*>{&dueno, &objetivo, rifle}, nullptr);
    }
    void TearDown() override
    {
        gancho.reset();
        DisparadorTest::TearDown();
    }
    // Aiming at the target with the rifle drawn, the timer waiting: the middle of an aim.
    void Apunta()
    {
        ASSERT_EQ(d.SetDueno(&dueno, nullptr, OBJ_METRALLETA), 0);
        ASSERT_TRUE(d.SeleccionaArma(9));
        ASSERT_TRUE(d.Desenfunda());
        d.Actualiza();
        d.apuntado.registroArma[0] = 7;
        ASSERT_TRUE(d.PreparaDisparoBicho(&objetivo));
        d.Actualiza();
        s.temporizador.modo = 3;
        ASSERT_EQ(d.estado, DISPARADOR_DISPARANDO);
    }

    Bicho* rifle = nullptr;
    std::unique_ptr<MundoGrabaCargaBichos> gancho;
};

// A shooter loaded into a fresh one has its owner, its weapon, its own weapon, its timer, its
// drawn byte, its aim and its target: it fires when the timer says, at that target, and saves
// the same bytes again.
TEST_F(DisparadorGuardadoTest, AFreshShooterGoesOnFiringAtItsTargetAndSavesTheSameBytes)
{
    Apunta();
    const std::vector<uint8_t> bytes = Guarda(d);
    const Temporizador guardado = s.temporizador;
    const int32_t modo = d.apuntado.modo, frame = d.apuntado.frame;
    d.Libera();
    // A fresh world's timer knows nothing of the saved one.
    s.temporizador = {};
    Disparador e;
    ASSERT_EQ(e.Inicializa(nullptr), 1);
    ASSERT_EQ(Carga(e, bytes, &dueno), 0);
    EXPECT_EQ(e.dueno, &dueno);
    EXPECT_EQ(e.apuntado.dueno, &dueno);
    ASSERT_NE(e.armaEnMano.arma, nullptr);
    EXPECT_EQ(e.armaEnMano.arma->objeto, rifle);
    EXPECT_EQ(e.tipoArmaEnMano, 9);
    EXPECT_EQ(e.armas.armaPropia.tipoObjeto, OBJ_METRALLETA);
    EXPECT_EQ(e.estado, DISPARADOR_DISPARANDO);
    EXPECT_EQ(e.desenfundado, 1);
    EXPECT_EQ(e.tipoObjetivo, OBJETIVO_BICHO);
    EXPECT_EQ(e.objetivo.GetBicho(), &objetivo);
    EXPECT_EQ(e.apuntado.modo, modo);
    EXPECT_EQ(e.apuntado.frame, frame);
    EXPECT_EQ(e.apuntado.registroArma[0], 7);
    ASSERT_NE(e.temporizador, nullptr);
    EXPECT_EQ(s.temporizador.fase, guardado.fase);
    EXPECT_EQ(e.GetModoRafaga(), 3);
    EXPECT_EQ(Guarda(e), bytes);
    s.temporizador.fase = 3;
    e.Actualiza();
    EXPECT_EQ(s.tiros, std::vector<std::string>{"bicho"});
    e.Libera();
}

// The shot object of the weapon in hand travels with the shooter (a burst or a shell under way
// goes on after a load); a full block of an earlier save, which ends before it, loads with the
// slot's own fresh one; a kind outside the table or a cut object is refused.
TEST_F(DisparadorGuardadoTest, TheShotObjectInHandTravelsWithTheShooter)
{
    Apunta();
    *reinterpret_cast<int32_t*>(d.armaEnMano.arma->disparo) = 4242;
    const std::vector<uint8_t> bytes = Guarda(d);
    const int32_t vivos = s.disparosVivos;
    d.Libera();
    const int32_t sinTirador = s.disparosVivos;
    auto carga = [&](const std::vector<uint8_t>& b, int32_t esperado) {
        Disparador e;
        ASSERT_EQ(e.Inicializa(nullptr), 1);
        ASSERT_EQ(Carga(e, b, &dueno), 0);
        ASSERT_NE(e.armaEnMano.arma, nullptr);
        ASSERT_NE(e.armaEnMano.arma->disparo, nullptr);
        EXPECT_EQ(*reinterpret_cast<int32_t*>(e.armaEnMano.arma->disparo), esperado);
        EXPECT_EQ(s.disparosVivos, vivos) << "one shot object a slot: the loaded one kept, the fresh one gone";
        e.Libera();
    };
    carga(bytes, 4242);
    // Without the kind, the presence word and the object: the block of an earlier save.
    std::vector<uint8_t> antiguo(bytes.begin(), bytes.end() - 12);
    uint32_t tamano = 0;
    std::memcpy(&tamano, &antiguo[1], 4);
    tamano -= 12;
    std::memcpy(&antiguo[1], &tamano, 4);
    carga(antiguo, 0);
    // The weapon kind: one outside the table, and the machine gun's kind 17, which has no shot
    // object to read into.
    for (int32_t tipo : {22, -1, 17}) {
        std::vector<uint8_t> malo = bytes;
        std::memcpy(&malo[malo.size() - 12], &tipo, 4);
        Disparador e;
        ASSERT_EQ(e.Inicializa(nullptr), 1);
        EXPECT_NE(Carga(e, malo, &dueno), 0) << tipo;
        e.Libera();
    }
    EXPECT_EQ(s.disparosVivos, sinTirador);
}

// A block of the short form earlier saves wrote, the weapon-in-hand byte and its four
// references, loads: the weapon in hand found again, everything else as a shooter just bound,
// with a timer to fire with.
TEST_F(DisparadorGuardadoTest, AShortBlockOfAnEarlierSaveLoadsWithTheRestAtItsDefaults)
{
    FlujoEscrituraMemoria w(64, 64);
    uint8_t hay = 1;
    Bicho* refs[4] = {&dueno, rifle, nullptr, nullptr};
    ASSERT_EQ(GrabaCargaValor(GRABA, &hay, &w), 0);
    for (Bicho*& r : refs) ASSERT_EQ(GrabaCargaBicho(GRABA, &r, &w), 0);
    uint32_t n = 0;
    const uint8_t* datos = w.GetDatos(n);
    std::vector<uint8_t> bytes(datos, datos + n);
    bytes.push_back(0x5A);  // what follows the block in its owner's
    FlujoLecturaMemoria r;
    r.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    ASSERT_EQ(d.Serializa(CARGA, &r, &dueno), 0);
    EXPECT_EQ(r.GetRestantes(), 1u) << "the short form reads its own bytes only";
    EXPECT_EQ(d.dueno, &dueno);
    ASSERT_NE(d.armaEnMano.arma, nullptr);
    EXPECT_EQ(d.armaEnMano.arma->objeto, rifle);
    EXPECT_EQ(d.estado, DISPARADOR_NADA);
    EXPECT_EQ(d.desenfundado, 0);
    EXPECT_EQ(d.tipoObjetivo, OBJETIVO_NINGUNO);
    EXPECT_EQ(d.apuntado.modo, 0);
    ASSERT_NE(d.temporizador, nullptr);
    ASSERT_TRUE(d.PreparaDisparoBicho(&objetivo));
    s.temporizador.fase = 3;
    d.Actualiza();
    EXPECT_EQ(s.tiros, std::vector<std::string>{"bicho"});
    // Saved again, it is in the full form.
    EXPECT_EQ(Guarda(d)[0], 2);
}

// A block whose weapon items are loaded after it (as a bicho's carried items are, after its
// behaviour) finds its weapon in hand once they are there.
TEST_F(DisparadorGuardadoTest, TheWeaponInHandIsFoundOnceTheOwnersItemsAreLoaded)
{
    Apunta();
    const std::vector<uint8_t> bytes = Guarda(d);
    d.Libera();
    portados.Vacia();
    Disparador e;
    ASSERT_EQ(e.Inicializa(nullptr), 1);
    ASSERT_EQ(Carga(e, bytes, &dueno), 0);
    EXPECT_EQ(e.hayArmaEnMano, 0);
    EXPECT_EQ(Guarda(e), bytes) << "saved again as it was read";
    portados.Anade(rifle);
    e.ReanudaTrasCarga();
    ASSERT_NE(e.armaEnMano.arma, nullptr);
    EXPECT_EQ(e.armaEnMano.arma->objeto, rifle);
    EXPECT_EQ(e.tipoArmaEnMano, 9);
    e.Libera();
}

// A cut, a length that does not match the bytes, a form no save writes or a value the shooter
// cannot hold is refused, without reading past the block.
TEST_F(DisparadorGuardadoTest, ADamagedBlockIsRefused)
{
    Apunta();
    const std::vector<uint8_t> bytes = Guarda(d);
    ASSERT_EQ(bytes[0], 2);
    uint32_t tamano = 0;
    std::memcpy(&tamano, &bytes[1], 4);
    ASSERT_EQ(tamano + 5, bytes.size());
    auto conTamano = [&](uint32_t t, size_t extra) {
        std::vector<uint8_t> b = bytes;
        b.resize(b.size() + extra, 0);
        std::memcpy(&b[1], &t, 4);
        return b;
    };
    struct Caso {
        const char* que;
        std::vector<uint8_t> bytes;
    } casos[] = {
        {"a form 3",
         [&] {
             auto b = bytes;
             b[0] = 3;
             return b;
         }()},
        {"a length past the end", conTamano(tamano + 1, 0)},
        {"a length short of the fields", conTamano(tamano - 1, 0)},
        {"a byte the fields leave unread", conTamano(tamano + 1, 1)},
        {"a huge length", conTamano(0x7FFFFFFF, 0)},
        {"a weapon-in-hand byte of 2",
         [&] {
             auto b = bytes;
             b[5] = 2;
             return b;
         }()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Disparador e;
        EXPECT_NE(Carga(e, c.bytes, &dueno), 0);
        e.Libera();
    }
    for (size_t k = 0; k < bytes.size(); ++k) {
        Disparador e;
        EXPECT_NE(Carga(e, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(k)), &dueno), 0) << k;
        e.Libera();
    }
    d.Libera();
}

}  // namespace
