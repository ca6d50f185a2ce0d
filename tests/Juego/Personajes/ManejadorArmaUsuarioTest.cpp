// The game's weapon handler on a character built in code, in a small world where every floor is
// scene 0 and every line is free: the weapon choice against the carried items, the draw and the
// holster, shots through the action geometry with their ammunition, the burst, the status record,
// the reload times by difficulty and the save.
#include "Juego/Personajes/ManejadorArmaUsuario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ServiciosAcciones.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "PersonajePrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace {

using prueba::PersonajePrueba;

// Every polygon is scene 0 and every line of fire is free.
class MundoDisparos : public ServiciosAcciones, public ServiciosVigilador {
public:
    MundoDisparos()
    {
        PonServiciosAcciones(this);
        PonServiciosVigilador(this);
    }
    ~MundoDisparos() override
    {
        PonServiciosAcciones(nullptr);
        PonServiciosVigilador(nullptr);
    }
    int32_t GetIndiceEscenario(PoligonoMapa* p) override { return p != nullptr ? 0 : -1; }
    PoligonoMapa* GetPoligonoBajoPunto(int32_t, const Vector3D&) override { return suelo; }
    bool IsLineaLibre(const Vector3D&, PoligonoMapa*, const Vector3D&, Bicho*, Bicho*) override { return true; }
    PoligonoMapa* suelo = nullptr;
};

// The events a bicho receives, with their parameters.
class ComporEventos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        codigos.push_back(codigo);
        parametros.push_back(parametro);
    }
    int32_t Cuenta(int32_t codigo) const
    {
        return static_cast<int32_t>(std::count(codigos.begin(), codigos.end(), codigo));
    }
    std::vector<int32_t> codigos;
    std::vector<void*> parametros;
};

constexpr int32_t EVENTO_TIRACHINAS = 223;
constexpr int32_t EVENTO_IMPACTO_BICHO = 5;

// The reload times of the test's parameters: pistol 3, 4 and 5 ticks by difficulty; the rest
// of the keys are there with other values, except the slingshot's hard one.
const char* const kParametros = R"([
  .DATOS_POR_NOMBRE (
    ( TRECARGAPISTOLAFACIL INT 3 ) ( TRECARGAPISTOLANORMAL INT 4 ) ( TRECARGAPISTOLADIFICIL INT 5 )
    ( TRECARGAARPONFACIL INT 6 ) ( TRECARGAARPONNORMAL INT 7 ) ( TRECARGAARPONDIFICIL INT 8 )
    ( TRECARGAMETRALLETAFACIL INT 9 ) ( TRECARGAMETRALLETANORMAL INT 10 ) ( TRECARGAMETRALLETADIFICIL INT 11 )
    ( TRECARGARIFLECORTOFACIL INT 12 ) ( TRECARGARIFLECORTONORMAL INT 13 ) ( TRECARGARIFLECORTODIFICIL INT 14 )
    ( TRECARGABAZOOKAFACIL INT 15 ) ( TRECARGABAZOOKANORMAL INT 16 ) ( TRECARGABAZOOKADIFICIL INT 17 )
    ( TRECARGATIRACHINASFACIL INT 18 ) ( TRECARGATIRACHINASNORMAL INT 19 )
  )
])";

int32_t s_dificultad = 1;

class ManejadorArmaUsuarioTest : public PersonajePrueba {
protected:
    void SetUp() override
    {
        if (!leidos) {
            ASSERT_EQ(fichero.LeeTexto(kParametros, nullptr), 0);
            parametros.LeeDe(*fichero.GetRaiz());
            leidos = true;
        }
        anteriores = g_ParGlobal;
        g_ParGlobal = &parametros;
        Prepara("Tiburon");
        mundo.suelo = &suelo;
        suelo.tipoTerreno = TERRENO_TIERRA;
        portados.Inicializa(&bicho);
        bicho.SetObjetosPortados(&portados);
        // At the origin facing +x, the target 100 ahead.
        bicho.SetPosicion({0.0f, 0.0f, 0.0f}, &suelo, 0);
        objetivo.SetPosicion({100.0f, 0.0f, 0.0f}, &suelo, 0);
        objetivo.SetNombre("Objetivo");
        objetivo.PonCompor(&eventos);
        Arma();
    }
    void TearDown() override
    {
        objetivo.SueltaCompor();
        portados.Vacia();
        bicho.SueltaObjetosPortados();
        Suelta();
        PonMundoGrabaCarga(nullptr);
        g_ParGlobal = anteriores;
        items.clear();
        eventos.codigos.clear();
        eventos.parametros.clear();
    }
    // A fresh handler in the behaviour, configured at the difficulty given.
    void Arma(int32_t dificultad = 1)
    {
        s_dificultad = dificultad;
        PonFuncionDificultad([] { return s_dificultad; });
        auto nuevo = std::make_unique<ManejadorArmaUsuario>();
        arma = nuevo.get();
        ASSERT_EQ(compor->PonManejadorArma(std::move(nuevo), nullptr), 0);
    }
    // A carried weapon item of the kind with that ammunition.
    struct Item {
        Bicho bicho;
        int32_t palabras[4] = {};
    };
    Item& Lleva(int32_t tipo, int32_t municion)
    {
        Item& i = items.emplace_back();
        i.palabras[1] = municion;
        i.bicho.SetTipoCompor(tipo, static_cast<void*>(i.palabras), sizeof i.palabras);
        portados.Anade(&i.bicho);
        return i;
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) arma->Actualiza();
    }
    // A table's cases, each on a fresh character and handler.
    struct Caso {
        const char* nombre;
        std::function<void()> prueba;
    };
    void Recorre(const std::vector<Caso>& casos)
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            TearDown();
            SetUp();
            c.prueba();
        }
    }

    FicheroDatosTexto fichero;
    bool leidos = false;
    ParGlobal parametros;
    ParGlobal* anteriores = nullptr;
    MundoDisparos mundo;
    PoligonoMapa suelo;
    ObjetosPortados portados;
    std::deque<Item> items;
    Bicho objetivo;
    ComporEventos eventos;
    ManejadorArmaUsuario* arma = nullptr;  // owned by the behaviour
};

TEST_F(ManejadorArmaUsuarioTest, ChoosingFiringAndSpending)
{
    Recorre({
        {"an empty harpoon is refused and the request falls back to the weapon in hand",
         [&] {
             Lleva(OBJ_PISTOLA, 5);
             Lleva(OBJ_ARPON, 0);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_PISTOLA), 0);
             EXPECT_EQ(arma->SeleccionaArma(CODIGO_ARMA_ARPON), 1);
             EXPECT_EQ(arma->GetArmaEnMano(), CODIGO_ARMA_PISTOLA);
             EXPECT_EQ(arma->GetArmaPedida(), CODIGO_ARMA_PISTOLA);
             // Codes 2 and 6 are no weapons of the handler.
             EXPECT_EQ(arma->SeleccionaArma(2), 1);
             EXPECT_EQ(arma->SeleccionaArma(6), 1);
             EXPECT_EQ(arma->GetArmaEnMano(), CODIGO_ARMA_PISTOLA);
         }},
        {"0 is refused while holstering, accepted with a weapon in hand and no holster",
         [&] {
             Lleva(OBJ_PISTOLA, 5);
             EXPECT_EQ(arma->SeleccionaArma(CODIGO_ARMA_NINGUNA), 1) << "nothing in hand";
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_PISTOLA), 0);
             arma->PideEnfundar();
             Ticks(1);
             ASSERT_EQ(arma->GetOperacion(), OPERACION_ARMA_ENFUNDANDO);
             ASSERT_EQ(arma->GetFase(), FASE_ARMA_EN_CURSO);
             EXPECT_EQ(arma->SeleccionaArma(CODIGO_ARMA_NINGUNA), 1);
             EXPECT_EQ(arma->GetArmaEnMano(), CODIGO_ARMA_PISTOLA);
             Ticks(1);  // the character has no holster animation: it ends at once
             EXPECT_EQ(arma->GetFase(), FASE_ARMA_TERMINADA);
             EXPECT_EQ(arma->GetArmaEnMano(), CODIGO_ARMA_NINGUNA);
             EXPECT_EQ(compor->armaEnfundada, 1);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_PISTOLA), 0);
             EXPECT_EQ(arma->SeleccionaArma(CODIGO_ARMA_NINGUNA), 0);
             EXPECT_EQ(arma->GetArmaPedida(), CODIGO_ARMA_NINGUNA);
         }},
        {"a second shot is refused while the first runs and accepted once the reload is over",
         [&] {
             Item& pistola = Lleva(OBJ_PISTOLA, 5);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_PISTOLA), 0);
             ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
             EXPECT_EQ(arma->GetOperacion(), OPERACION_ARMA_DISPARO_BICHO);
             EXPECT_EQ(arma->GetFase(), FASE_ARMA_EN_CURSO);
             EXPECT_TRUE(arma->IsDesenfundada());
             EXPECT_EQ(pistola.palabras[1], 4);
             EXPECT_EQ(eventos.Cuenta(EVENTO_IMPACTO_BICHO), 1) << "the action hit the target";
             EXPECT_EQ(arma->DisparaABicho(&objetivo), 1);
             Ticks(3);
             EXPECT_EQ(arma->GetFase(), FASE_ARMA_EN_CURSO) << "4 ticks of reload at normal";
             Ticks(1);
             EXPECT_EQ(arma->GetFase(), FASE_ARMA_TERMINADA);
             EXPECT_EQ(arma->DisparaABicho(&objetivo), 0);
             EXPECT_EQ(pistola.palabras[1], 3);
         }},
        {"the slingshot sends 223 to the target and spends nothing; at a point it only runs",
         [&] {
             Item& tirachinas = Lleva(OBJ_TIRACHINAS, 1);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_TIRACHINAS), 0);
             ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
             ASSERT_EQ(eventos.codigos, std::vector<int32_t>{EVENTO_TIRACHINAS});
             EXPECT_EQ(eventos.parametros[0], &bicho);
             EXPECT_EQ(tirachinas.palabras[1], 1);
             Ticks(19);
             ASSERT_EQ(arma->GetFase(), FASE_ARMA_TERMINADA);
             ASSERT_EQ(arma->DisparaAPosicion(100.0f, 0.0f, 0.0f, 0), 0);
             EXPECT_EQ(arma->GetOperacion(), OPERACION_ARMA_DISPARO_POSICION);
             EXPECT_EQ(arma->GetFase(), FASE_ARMA_EN_CURSO);
             EXPECT_EQ(eventos.codigos.size(), 1u);
         }},
        {"a burst spends one a tick, at most 8, then leaves no operation",
         [&] {
             Item& metralleta = Lleva(OBJ_METRALLETA, 20);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_METRALLETA), 0);
             ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
             EXPECT_EQ(metralleta.palabras[1], 20) << "nothing spent when it starts";
             for (int32_t t = 1; t <= 8; ++t) {
                 Ticks(1);
                 EXPECT_EQ(metralleta.palabras[1], 20 - t) << t;
             }
             EXPECT_FALSE(arma->IsRafagaActiva());
             EXPECT_EQ(arma->GetOperacion(), OPERACION_ARMA_NINGUNA);
             EXPECT_EQ(arma->GetFase(), FASE_ARMA_QUIETA);
             Ticks(5);
             EXPECT_EQ(metralleta.palabras[1], 12);
         }},
        {"a burst with 3 rounds spends 3 and still sweeps 8 ticks",
         [&] {
             Item& metralleta = Lleva(OBJ_METRALLETA, 3);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_METRALLETA), 0);
             ASSERT_EQ(arma->DisparaAPosicion(100.0f, 0.0f, 0.0f, 0), 0);
             Ticks(7);
             EXPECT_EQ(metralleta.palabras[1], 0);
             EXPECT_TRUE(arma->IsRafagaActiva());
             Ticks(1);
             EXPECT_FALSE(arma->IsRafagaActiva());
         }},
        {"an item at 32000 is unlimited and is used before a limited one",
         [&] {
             Item& limitada = Lleva(OBJ_PISTOLA, 5);
             Item& infinita = Lleva(OBJ_PISTOLA, MUNICION_INFINITA);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_PISTOLA), 0);
             ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
             EXPECT_EQ(limitada.palabras[1], 5);
             EXPECT_EQ(infinita.palabras[1], MUNICION_INFINITA);
             EXPECT_EQ(eventos.Cuenta(EVENTO_IMPACTO_BICHO), 1);
         }},
        {"with the invulnerability switch on nothing is spent",
         [&] {
             prueba::PersonajesInvulnerables invulnerables;
             PonServiciosPersonajes(&invulnerables);
             Item& pistola = Lleva(OBJ_PISTOLA, 5);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_PISTOLA), 0);
             ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
             EXPECT_EQ(pistola.palabras[1], 5);
             EXPECT_EQ(eventos.Cuenta(EVENTO_IMPACTO_BICHO), 1);
             PonServiciosPersonajes(nullptr);
         }},
        {"a shot without ammunition does nothing but still runs its reload",
         [&] {
             Item& pistola = Lleva(OBJ_PISTOLA, 1);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_PISTOLA), 0);
             ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
             Ticks(4);
             ASSERT_EQ(pistola.palabras[1], 0);
             ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
             EXPECT_EQ(eventos.Cuenta(EVENTO_IMPACTO_BICHO), 1);
             EXPECT_EQ(arma->GetFase(), FASE_ARMA_EN_CURSO);
         }},
        {"no weapon in hand fires at nothing",
         [&] {
             EXPECT_FALSE(arma->PuedeDispararABicho(&objetivo));
             EXPECT_EQ(arma->DisparaABicho(&objetivo), 1);
             EXPECT_EQ(arma->GetOperacion(), OPERACION_ARMA_NINGUNA);
         }},
        {"a target out of reach is refused",
         [&] {
             Lleva(OBJ_PISTOLA, 5);
             ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_PISTOLA), 0);
             objetivo.SetPosicion({5000.0f, 0.0f, 0.0f}, &suelo, 0);
             EXPECT_EQ(arma->DisparaABicho(&objetivo), 1);
             EXPECT_EQ(arma->GetOperacion(), OPERACION_ARMA_NINGUNA);
         }},
    });
}

// The run's trace reads what each shot sent: the action carried out and its target, the
// slingshot's event, each shot of a burst; a refused or empty shot sends nothing.
TEST_F(ManejadorArmaUsuarioTest, TheSendsNameWhatEachShotSent)
{
    const auto Envios = [&] {
        std::string texto;
        for (const EnvioArma& e : arma->GetEnvios())
            texto += (e.accion >= 0 ? "accion " + std::to_string(e.accion) : "evento " + std::to_string(e.evento)) +
                     ">" + (e.destino.empty() ? "-" : e.destino) + " ";
        return texto;
    };
    const struct {
        const char* nombre;
        int32_t tipo, codigo, municion;
        bool aPunto;
        int32_t ticks;
        const char* envios;
    } casos[] = {
        {"a pistol shot at a bicho", OBJ_PISTOLA, CODIGO_ARMA_PISTOLA, 5, false, 0, "accion 2>Objetivo "},
        {"a pistol shot at a point", OBJ_PISTOLA, CODIGO_ARMA_PISTOLA, 5, true, 0, "accion 32>- "},
        {"the slingshot tells the target", OBJ_TIRACHINAS, CODIGO_ARMA_TIRACHINAS, 1, false, 0, "evento 223>Objetivo "},
        {"a burst sends nothing when it starts", OBJ_METRALLETA, CODIGO_ARMA_METRALLETA, 20, false, 0, ""},
        {"then one action a tick", OBJ_METRALLETA, CODIGO_ARMA_METRALLETA, 20, false, 2, "accion 34>- accion 34>- "},
        {"and only while it has rounds", OBJ_METRALLETA, CODIGO_ARMA_METRALLETA, 1, true, 3, "accion 34>- "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Lleva(c.tipo, c.municion);
        ASSERT_EQ(arma->SeleccionaArma(c.codigo), 0);
        ASSERT_EQ(c.aPunto ? arma->DisparaAPosicion(100.0f, 0.0f, 0.0f, 0) : arma->DisparaABicho(&objetivo), 0);
        Ticks(c.ticks);
        EXPECT_EQ(Envios(), c.envios);
        arma->OlvidaEnvios();
        EXPECT_TRUE(arma->GetEnvios().empty());
    }
    // The pistol's last round spent, the next shot runs and sends nothing.
    TearDown();
    SetUp();
    Lleva(OBJ_PISTOLA, 1);
    ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_PISTOLA), 0);
    ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
    Ticks(4);
    arma->OlvidaEnvios();
    ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
    EXPECT_EQ(Envios(), "");
}

TEST_F(ManejadorArmaUsuarioTest, TheStatusRecordSumsTheCarriedAmmunition)
{
    Lleva(OBJ_PISTOLA, 20);
    Lleva(OBJ_PISTOLA, 15);
    Lleva(OBJ_METRALLETA, 25000);
    Lleva(OBJ_METRALLETA, 15000);
    Lleva(OBJ_RIFLE, 7);
    ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_METRALLETA), 0);
    ParametrosPersonaje p;
    arma->RellenaEstado(p);
    EXPECT_EQ(p.municionPistola, 35);
    EXPECT_EQ(p.municionMetralleta, MUNICION_INFINITA) << "40000 shows as 32000";
    EXPECT_EQ(p.municionRifleCorto, 7);
    EXPECT_EQ(p.municionArpon, 0);
    EXPECT_EQ(p.banderasEstado, 1u << 26) << "the machine gun's bit";
    EXPECT_EQ(p.tipoArma, CODIGO_ARMA_METRALLETA);
    arma->Desenfunda();
    ParametrosPersonaje dibujando;
    arma->RellenaEstado(dibujando);
    EXPECT_EQ(dibujando.banderasEstado, (1u << 26) | (1u << 15)) << "drawing";
}

TEST_F(ManejadorArmaUsuarioTest, TheReloadTimesFollowTheDifficulty)
{
    struct Caso {
        int32_t dificultad;
        int32_t pistola, tirachinas;
    };
    // The hard slingshot key is missing: it reads 0. A difficulty outside 0 to 2 reads nothing.
    const Caso casos[] = {{0, 3, 18}, {1, 4, 19}, {2, 5, 0}, {3, 0, 0}, {-1, 0, 0}};
    // The missing key is named once on the diagnostic output for the parameters installed, however
    // often it is read.
    const auto avisos = [](const std::string& salida) {
        int32_t n = 0;
        for (size_t i = salida.find("TRECARGATIRACHINASDIFICIL"); i != std::string::npos;
             i = salida.find("TRECARGATIRACHINASDIFICIL", i + 1))
            ++n;
        return n;
    };
    ::testing::internal::CaptureStderr();
    for (const Caso& c : casos) {
        Arma(c.dificultad);
        EXPECT_EQ(arma->GetTiempoRecarga(CODIGO_ARMA_PISTOLA), c.pistola) << c.dificultad;
        EXPECT_EQ(arma->GetTiempoRecarga(CODIGO_ARMA_TIRACHINAS), c.tirachinas) << c.dificultad;
        EXPECT_EQ(arma->GetTiempoRecarga(2), 0);
    }
    EXPECT_EQ(avisos(::testing::internal::GetCapturedStderr()), 1);
    ::testing::internal::CaptureStderr();
    Arma(2);
    EXPECT_EQ(arma->GetTiempoRecarga(CODIGO_ARMA_TIRACHINAS), 0);
    EXPECT_EQ(avisos(::testing::internal::GetCapturedStderr()), 0) << "named a second time";
    Arma(1);
    EXPECT_EQ(arma->GetTiempoRecarga(CODIGO_ARMA_ARPON), 7);
    EXPECT_EQ(arma->GetTiempoRecarga(CODIGO_ARMA_METRALLETA), 10);
    EXPECT_EQ(arma->GetTiempoRecarga(CODIGO_ARMA_RIFLE_CORTO), 13);
    EXPECT_EQ(arma->GetTiempoRecarga(CODIGO_ARMA_BAZOOKA), 16);
    char clave[32];
    ASSERT_TRUE(GetClaveRecarga(RECARGA_PISTOLA, 2, clave, sizeof clave));
    EXPECT_STREQ(clave, "TRECARGAPISTOLADIFICIL");
    EXPECT_FALSE(GetClaveRecarga(NUM_RECARGAS, 0, clave, sizeof clave));
    EXPECT_STREQ(clave, "");
}

TEST_F(ManejadorArmaUsuarioTest, TheAnimationFitsThePosture)
{
    struct Caso {
        const char* nombre;
        int32_t tipo, codigo;
        int32_t terreno, fisico;
        const char* animacion;  // null: none
    };
    const Caso casos[] = {
        {"standing pistol", OBJ_PISTOLA, CODIGO_ARMA_PISTOLA, TERRENO_TIERRA, FST_ANDANDO, "DESENFUNDAR_PISTOLA"},
        {"crouched pistol", OBJ_PISTOLA, CODIGO_ARMA_PISTOLA, TERRENO_TIERRA, FST_AGACHADO,
         "DESENFUNDAR_PISTOLA_EN_TIERRA"},
        {"harpoon under water", OBJ_ARPON, CODIGO_ARMA_ARPON, TERRENO_SUBMARINO, FST_ANDANDO,
         "BUCEANDO_DESENFUNDAR_ARPON"},
        {"pistol under water", OBJ_PISTOLA, CODIGO_ARMA_PISTOLA, TERRENO_SUBMARINO, FST_ANDANDO, nullptr},
        {"crouched slingshot", OBJ_TIRACHINAS, CODIGO_ARMA_TIRACHINAS, TERRENO_TIERRA, FST_AGACHADO, nullptr},
        {"standing machine gun", OBJ_METRALLETA, CODIGO_ARMA_METRALLETA, TERRENO_TIERRA, FST_ANDANDO, "DESENFUNDAR_Z"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        Lleva(c.tipo, 3);
        suelo.tipoTerreno = c.terreno;
        bicho.SetEstadoFisico(c.fisico);
        ASSERT_EQ(arma->SeleccionaArma(c.codigo), 0);
        EXPECT_EQ(arma->Desenfunda(), 0);
        EXPECT_EQ(arma->GetAnimacion(), c.animacion != nullptr ? GetIndiceAnimacion(c.animacion) : -1);
        EXPECT_EQ(arma->GetOperacion(), OPERACION_ARMA_DESENFUNDANDO);
        Ticks(1);
        EXPECT_EQ(arma->GetFase(), FASE_ARMA_TERMINADA) << "without the animation the draw ends at once";
        EXPECT_TRUE(arma->IsDesenfundada());
    }
}

// The step between the burst's shots: 3 degrees, or the angle that puts the shots 10 or 15 units
// apart; where d² is below 10 or 15 the square root has no value and 3 degrees stay.
TEST(PasoRafaga, ByDistance)
{
    const auto grados = [](uint32_t paso) { return static_cast<double>(paso) * 360.0 / 4294967296.0; };
    struct Caso {
        float distancia;
        double grados;
    };
    const Caso casos[] = {
        {0.0f, 3.0},
        {2.0f, 3.0},
        {3.0f, 3.0},
        {3.5f, std::atan2(10.0, std::sqrt(3.5 * 3.5 - 10.0)) * 180.0 / M_PI},
        {100.0f, std::atan2(10.0, std::sqrt(10000.0 - 10.0)) * 180.0 / M_PI},
        {250.0f, 3.0},  // 26 units apart: between 20 and 30
        {400.0f, std::atan2(15.0, std::sqrt(160000.0 - 15.0)) * 180.0 / M_PI},
    };
    for (const Caso& c : casos) {
        const uint32_t paso = ManejadorArmaUsuario::CalculaPasoRafaga(c.distancia);
        EXPECT_NEAR(grados(paso), c.grados, 1e-5) << c.distancia;
    }
    EXPECT_EQ(ManejadorArmaUsuario::CalculaPasoRafaga(1.0f), PASO_RAFAGA_BASE);
}

class MundoDeDos : public MundoGrabaCargaVacio {
public:
    MundoDeDos(Bicho* a, Bicho* b) : bichos{a, b} {}
    const char* NombreBicho(const Bicho* b) override { return b != nullptr ? b->GetNombre() : nullptr; }
    Bicho* BuscaBicho(const char* n) override
    {
        for (Bicho* b : bichos)
            if (std::strcmp(n, b->GetNombre()) == 0) return b;
        return nullptr;
    }
    Bicho* bichos[2];
};

// A handler saved in mid-burst loads back into the same burst; a short or out-of-range block
// fails and leaves the handler released.
TEST_F(ManejadorArmaUsuarioTest, TheSaveKeepsABurstAndRefusesBadBlocks)
{
    MundoDeDos nombres(&bicho, &objetivo);
    PonMundoGrabaCarga(&nombres);
    Lleva(OBJ_METRALLETA, 20);
    ASSERT_EQ(arma->SeleccionaArma(CODIGO_ARMA_METRALLETA), 0);
    ASSERT_EQ(arma->DisparaABicho(&objetivo), 0);
    Ticks(3);
    const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return arma->Serializa(d, f); });
    ManejadorArmaUsuario cargado;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargado.ReenganchaTrasCarga(0, compor), 0);
    EXPECT_TRUE(cargado.IsConfigurado());
    EXPECT_EQ(cargado.GetDueno(), &bicho);
    EXPECT_EQ(cargado.GetArmaEnMano(), CODIGO_ARMA_METRALLETA);
    EXPECT_EQ(cargado.GetOperacion(), arma->GetOperacion());
    EXPECT_EQ(cargado.GetFase(), arma->GetFase());
    EXPECT_TRUE(cargado.IsRafagaActiva());
    EXPECT_EQ(cargado.GetDisparosRafaga(), 5);
    EXPECT_EQ(cargado.GetAnguloRafaga(), arma->GetAnguloRafaga());
    EXPECT_EQ(cargado.GetPasoRafaga(), arma->GetPasoRafaga());
    EXPECT_FLOAT_EQ(cargado.GetDistanciaRafaga(), arma->GetDistanciaRafaga());
    EXPECT_EQ(cargado.GetTiempoRecarga(CODIGO_ARMA_PISTOLA), 4);
    // Both go on alike: the loaded one spends the same rounds from the same items.
    const auto otra = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); });
    EXPECT_EQ(otra, bytes);

    // Every cut of the block fails the load and leaves the handler released.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        ManejadorArmaUsuario corto;
        const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corto.Serializa(d, f); }, parte), 1) << n;
        EXPECT_FALSE(corto.IsConfigurado()) << n;
    }
    // Out-of-range fields: operation (offset 0), phase (4), weapon in hand (8).
    for (const auto& [desplazamiento, valor] : {std::pair{0, 6}, {4, 4}, {8, 2}, {8, -1}, {12, 9}}) {
        std::vector<uint8_t> malo = bytes;
        for (int32_t i = 0; i < 4; ++i)
            malo[static_cast<size_t>(desplazamiento + i)] =
                static_cast<uint8_t>(static_cast<uint32_t>(valor) >> (8 * i));
        ManejadorArmaUsuario roto;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return roto.Serializa(d, f); }, malo), 1)
            << desplazamiento << " " << valor;
        EXPECT_FALSE(roto.IsConfigurado());
        EXPECT_EQ(roto.GetDueno(), nullptr);
    }
}

}  // namespace
