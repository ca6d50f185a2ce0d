// The hand weapons (machine gun, short rifle, bazooka, harpoon gun, slingshot) on a character built
// in code with the recording weapon handler: orders reach the actions through the behaviour, and
// the handler's draws, holsters and shots take its own three ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../comun/ManejadorArmaFalso.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUBazooka.h"
#include "Juego/Personajes/AUDispararArpon.h"
#include "Juego/Personajes/AUDispararMetralleta.h"
#include "Juego/Personajes/AUDispararRifleCorto.h"
#include "Juego/Personajes/AUDispararTirachinas.h"
#include "Juego/Registros/RegistroClases.h"
#include "Juego/Personajes/AUAbrirCajaFuerte.h"
#include "Juego/Personajes/AULanzallamas.h"
#include "Juego/Personajes/AUReparar.h"
#include "Juego/Personajes/AUTirarseDeCabeza.h"
#include "PersonajePrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"

namespace {

using prueba::PersonajePrueba;

// The harpoon rope effects started, with their shooter and point.
struct ArponVisto {
    Bicho* tirador;
    Vector3D destino;
};
std::vector<ArponVisto> s_arpones;

class ArponPrueba : public ObjetoEfecto {
public:
    int32_t IniciaArpon(Bicho* tirador, const Vector3D& destino) override
    {
        s_arpones.push_back({tirador, destino});
        return 0;
    }
};

// An action the behaviour starts for a go-to order: it records that it started and stays active.
class SiguienteAccion : public AccionUsuario {
public:
    void Comienza(const Orden* orden) override
    {
        tipos.push_back(orden != nullptr ? orden->tipo : -1);
        activa = true;
    }
    void Finaliza(int32_t) override { activa = false; }
    bool IsActiva() override { return activa; }
    int32_t GetIdAccion() override { return 1; }
    bool activa = false;
    std::vector<int32_t> tipos;
};

// The handler also writes the bazooka rounds into the status record, as the real one does.
class ManejadorConCohetes : public ManejadorArmaFalso {
public:
    void RellenaEstado(ParametrosPersonaje& p) override { p.municionBazooka = cohetes; }
    int32_t cohetes = 1;
};

class AUArmaManoTest : public PersonajePrueba {
protected:
    void SetUp() override
    {
        Prepara("Tiburon");
        auto falso = std::make_unique<ManejadorConCohetes>();
        arma = falso.get();
        ASSERT_EQ(compor->PonManejadorArma(std::move(falso), nullptr), 0);
        arma->llamadas.clear();
        portados.Inicializa(&bicho);
        bicho.SetObjetosPortados(&portados);
        suelo.tipoTerreno = TERRENO_TIERRA;
        // Facing along +x.
        bicho.SetPosicion({0.0f, 0.0f, 0.0f}, &suelo, AnguloEntrePuntos(100.0f, 0.0f, 0.0f, 0.0f, 0.0f));
        objetivo.SetPosicion({100.0f, 0.0f, 0.0f}, &suelo, 0);
        siguiente = new SiguienteAccion;
        ASSERT_EQ(siguiente->Configura(nullptr), 0);
        ASSERT_EQ(siguiente->Engancha(&bicho, compor), 0);
        compor->acciones.Anade(siguiente);
    }
    void TearDown() override
    {
        Suelta();
        portados.Vacia();
        bicho.SueltaObjetosPortados();
        s_arpones.clear();
    }

    // The action of a weapon, bound and in the behaviour's list, its item carried.
    template <class A>
    A* Arma()
    {
        auto* a = new A;
        EXPECT_EQ(a->Configura(nullptr), 0);
        EXPECT_EQ(a->Engancha(&bicho, compor), 0);
        compor->acciones.Anade(a);
        Lleva(a->GetDatos().tipoObjeto);
        return a;
    }
    void Lleva(int32_t tipo)
    {
        item.SetTipoCompor(tipo, &palabras);
        portados.Anade(&item);
    }
    void Da(int32_t tipo)
    {
        Orden o;
        ASSERT_TRUE(o.SetTipo(tipo));
        compor->ProcesaOrden(&o);
    }
    void DaBicho(int32_t tipo, Bicho* b)
    {
        Orden o;
        ASSERT_TRUE(o.SetTipo(tipo));
        o.Get<ParametrosBicho>()->bicho = b;
        compor->ProcesaOrden(&o);
    }
    void DaPunto(int32_t tipo, float x, float y)
    {
        Orden o;
        ASSERT_TRUE(o.SetTipo(tipo));
        o.Get<ParametrosPunto>()->pos = PosMundo{x, y, 0.0f, &suelo};
        compor->ProcesaOrden(&o);
    }
    int32_t Cuenta(const std::string& llamada) const
    {
        return int32_t(std::count(arma->llamadas.begin(), arma->llamadas.end(), llamada));
    }
    bool Rechazada(AccionUsuario* a) const
    {
        return a->IsResultadoPendiente() && a->GetResultado() == RESULTADO_RECHAZADA;
    }

    ManejadorConCohetes* arma = nullptr;
    ObjetosPortados portados;
    Bicho item;
    int32_t palabras[4] = {};
    PoligonoMapa suelo;
    Bicho objetivo;
    SiguienteAccion* siguiente = nullptr;
};

// An idle character given a firing order selects the weapon, draws it, turns and fires, each when
// the step before it ends: the player clicks once.
TEST_F(AUArmaManoTest, UnaOrdenDeDisparoDesenfundaGiraYDispara)
{
    auto* metralleta = Arma<AUDispararMetralleta>();
    objetivo.SetPosicion({0.0f, 100.0f, 0.0f}, &suelo, 0);  // 90 degrees to the left
    DaBicho(V_DISPARA_METRALLETA_A_BICHO, &objetivo);
    EXPECT_EQ(compor->GetAccionActual(), metralleta);
    EXPECT_EQ(arma->llamadas, (std::vector<std::string>{"SeleccionaArma 4", "Desenfunda"}));
    EXPECT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_GIRANDO_BICHO);
    Ticks(5);
    // Still turning: no shot while the target is out of the 5 degrees.
    EXPECT_EQ(Cuenta("DisparaABicho Tiburon"), 0);
    EXPECT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_GIRANDO_BICHO);
    bicho.SetPosicion({0.0f, 0.0f, 0.0f}, &suelo, AnguloEntrePuntos(0.0f, 100.0f, 0.0f, 0.0f, 0.0f));  // turned
    Ticks(1);
    EXPECT_EQ(arma->llamadas.back(), "DisparaABicho " + std::string(objetivo.GetNombre()));
    EXPECT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_DISPARANDO_BICHO);
    Ticks(4);
    EXPECT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_LISTA);
    EXPECT_EQ(metralleta->GetObjetivo(), nullptr);
}

// Within 5 degrees the shot follows the order that drew the weapon, for every hand weapon.
TEST_F(AUArmaManoTest, DentroDeCincoGradosDisparaSinSegundaOrden)
{
    struct Caso {
        const char* nombre;
        int32_t orden;
        int32_t codigo;
    };
    const Caso casos[] = {
        {"metralleta", V_DISPARA_METRALLETA_A_POSICION, CODIGO_ARMA_METRALLETA},
        {"rifle corto", V_DISPARA_RIFLECORTO_A_POSICION, CODIGO_ARMA_RIFLE_CORTO},
        {"bazooka", V_DISPARA_BAZOOKA_A_POSICION, CODIGO_ARMA_BAZOOKA},
        {"arpon", V_DISPARA_ARPON_A_POSICION, CODIGO_ARMA_ARPON},
        {"tirachinas", V_DISPARA_TIRACHINAS_A_POSICION, CODIGO_ARMA_TIRACHINAS},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        AUArmaMano* a = nullptr;
        switch (c.codigo) {
        case CODIGO_ARMA_METRALLETA: a = Arma<AUDispararMetralleta>(); break;
        case CODIGO_ARMA_RIFLE_CORTO: a = Arma<AUDispararRifleCorto>(); break;
        case CODIGO_ARMA_BAZOOKA: a = Arma<AUBazooka>(); break;
        case CODIGO_ARMA_ARPON: a = Arma<AUDispararArpon>(); break;
        default: a = Arma<AUDispararTirachinas>(); break;
        }
        compor->GetParametros().municionBazooka = 1;
        DaPunto(c.orden, 200.0f, 5.0f);
        EXPECT_EQ(arma->llamadas.front(), "SeleccionaArma " + std::to_string(c.codigo));
        EXPECT_EQ(Cuenta("Desenfunda"), 1);
        Ticks(1);
        EXPECT_EQ(Cuenta("DisparaAPosicion 200.0 5.0 0.0"), 1);
        EXPECT_EQ(a->GetEstado(), AUArmaMano::ARMA_DISPARANDO_POSICION);
    }
}

// A holster asked during the draw is carried out when the draw ends; asked during a shot, when
// the shot ends.
TEST_F(AUArmaManoTest, ElEnfundadoPedidoAlDesenfundarSeGuarda)
{
    auto* rifle = Arma<AUDispararRifleCorto>();
    Da(V_DESENFUNDA_RIFLECORTO);
    EXPECT_EQ(rifle->GetEstado(), AUArmaMano::ARMA_DESENFUNDANDO);
    Da(V_ENFUNDA_RIFLECORTO);
    EXPECT_TRUE(rifle->IsEnfundarPendiente());
    EXPECT_EQ(Cuenta("PideEnfundar"), 0);
    Ticks(4);
    EXPECT_EQ(Cuenta("PideEnfundar"), 1);
    EXPECT_EQ(rifle->GetEstado(), AUArmaMano::ARMA_ENFUNDANDO);

    TearDown();
    SetUp();
    auto* metralleta = Arma<AUDispararMetralleta>();
    DaPunto(V_DISPARA_METRALLETA_A_POSICION, 100.0f, 0.0f);
    Ticks(1);
    ASSERT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_DISPARANDO_POSICION);
    Da(V_ENFUNDA_METRALLETA);
    EXPECT_EQ(Cuenta("PideEnfundar"), 0);
    Ticks(3);
    EXPECT_EQ(Cuenta("PideEnfundar"), 1);
    EXPECT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_ENFUNDANDO);
}

// An order that replaces the action first puts the weapon away: four ticks counting, then waiting
// for the handler's holster; only then does the new order start.
TEST_F(AUArmaManoTest, ElReemplazoEnfundaPrimero)
{
    auto* metralleta = Arma<AUDispararMetralleta>();
    Da(V_DESENFUNDA_METRALLETA);
    Ticks(4);
    ASSERT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_LISTA);
    DaPunto(V_VETE_A_PUNTO, 300.0f, 300.0f);
    EXPECT_EQ(compor->GetAccionActual(), metralleta);
    EXPECT_EQ(compor->GetOrdenPendiente().tipo, V_VETE_A_PUNTO);
    EXPECT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_ENFUNDANDO);
    std::vector<int32_t> estados;
    for (int32_t i = 0; i < 8 && metralleta->IsActiva(); ++i) {
        Ticks(1);
        estados.push_back(metralleta->GetEstado());
    }
    // The handler holsters at its next tick and takes its three.
    EXPECT_EQ(estados, (std::vector<int32_t>{10, 10, 10, 11, 0}));
    EXPECT_EQ(Cuenta("Enfunda(pedido)"), 1);
    EXPECT_EQ(Cuenta("QuitaArma"), 2);
    EXPECT_EQ(siguiente->tipos, std::vector<int32_t>{V_VETE_A_PUNTO});
    EXPECT_EQ(compor->GetAccionActual(), siguiente);
}

// At a window or a door the character fires the way the passage faces, without turning.
TEST_F(AUArmaManoTest, EnUnPasoDisparaSinGirar)
{
    auto* rifle = Arma<AUDispararRifleCorto>();
    Bicho ventana;
    int32_t datosVentana[4] = {};
    ventana.SetTipoCompor(1, &datosVentana);
    bicho.SetObjetoEnUso5(&ventana, false);
    ASSERT_EQ(bicho.GetObjetoEnUso(), &ventana);
    objetivo.SetPosicion({-100.0f, 0.0f, 0.0f}, &suelo, 0);  // behind the character
    arma->desenfundada = true;
    DaBicho(V_DISPARA_RIFLECORTO_A_BICHO, &objetivo);
    EXPECT_EQ(rifle->GetEstado(), AUArmaMano::ARMA_DISPARANDO_BICHO);
    EXPECT_EQ(arma->llamadas.back(), "DisparaABicho " + std::string(objetivo.GetNombre()));
    bicho.QuitaObjetoEnUso5();
}

// The untyped shots reach every hand weapon but the slingshot.
TEST_F(AUArmaManoTest, LosDisparosSinTipoNoLlegananLaTirachinas)
{
    struct Caso {
        const char* nombre;
        std::unique_ptr<AUArmaMano> accion;
        bool toma;
    };
    Caso casos[] = {
        {"metralleta", std::make_unique<AUDispararMetralleta>(), true},
        {"rifle corto", std::make_unique<AUDispararRifleCorto>(), true},
        {"bazooka", std::make_unique<AUBazooka>(), true},
        {"arpon", std::make_unique<AUDispararArpon>(), true},
        {"tirachinas", std::make_unique<AUDispararTirachinas>(), false},
    };
    for (Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_EQ(c.accion->Configura(nullptr), 0);
        ASSERT_EQ(c.accion->Engancha(&bicho, compor), 0);
        Orden raw;
        ASSERT_TRUE(raw.SetTipo(V_DISPARA_A_BICHO_RAW));
        EXPECT_EQ(c.accion->ProcesaOrden(&raw), c.toma);
        ASSERT_TRUE(raw.SetTipo(V_DISPARA_A_POSICION_RAW));
        EXPECT_EQ(c.accion->ProcesaOrden(&raw), c.toma);
        Orden propia;
        ASSERT_TRUE(propia.SetTipo(c.accion->GetDatos().ordenEnfundar));
        EXPECT_TRUE(c.accion->ProcesaOrden(&propia));
    }
}

// Without rounds the bazooka refuses to fire, and draws all the same.
TEST_F(AUArmaManoTest, UnBazookaSinCohetesRechazaElDisparo)
{
    auto* bazooka = Arma<AUBazooka>();
    arma->cohetes = 0;
    compor->GetParametros().municionBazooka = 0;
    DaPunto(V_DISPARA_BAZOOKA_A_POSICION, 100.0f, 0.0f);
    EXPECT_TRUE(Rechazada(bazooka));
    EXPECT_EQ(Cuenta("Desenfunda"), 0);
    EXPECT_FALSE(bazooka->IsActiva());
    Da(V_DESENFUNDA_BAZOOKA);
    EXPECT_EQ(Cuenta("Desenfunda"), 1);
    EXPECT_EQ(bazooka->GetEstado(), AUArmaMano::ARMA_DESENFUNDANDO);
}

// Under water every harpoon that leaves draws its rope from the shooter to the point; at the
// surface the harpoon gun keeps silent where the others would speak.
TEST_F(AUArmaManoTest, ElArponBajoElAguaLanzaSuCuerda)
{
    EntradaRegistro<ObjetoEfecto>* entrada = RegistroEfectos::Busca("ARPON");
    ASSERT_NE(entrada, nullptr);
    const EntradaRegistro<ObjetoEfecto> antes = *entrada;
    *entrada = Entrada<ArponPrueba, ObjetoEfecto>("ARPON");

    auto* arpon = Arma<AUDispararArpon>();
    suelo.tipoTerreno = TERRENO_SUBMARINO;
    bicho.SetEstadoFisico(FST_BUCEANDO);
    DaPunto(V_DISPARA_ARPON_A_POSICION, 120.0f, 0.0f);
    Ticks(1);
    EXPECT_EQ(arpon->GetEstado(), AUArmaMano::ARMA_DISPARANDO_POSICION);
    ASSERT_EQ(s_arpones.size(), 1u);
    EXPECT_EQ(s_arpones[0].tirador, &bicho);
    EXPECT_FLOAT_EQ(s_arpones[0].destino.x, 120.0f);
    // A refused shot draws no rope.
    Ticks(3);
    arma->respuestaDisparo = 1;
    DaPunto(V_DISPARA_ARPON_A_POSICION, 120.0f, 0.0f);
    EXPECT_EQ(s_arpones.size(), 1u);
    EXPECT_TRUE(Rechazada(arpon));

    *entrada = antes;

    struct Caso {
        const char* nombre;
        uint8_t terreno;
        bool voz;
    };
    const Caso casos[] = {{"tierra", TERRENO_TIERRA, true}, {"agua", TERRENO_AGUA, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        auto* a = Arma<AUDispararArpon>();
        suelo.tipoTerreno = c.terreno;
        arma->respuestaDisparo = 1;
        arma->desenfundada = true;
        DaPunto(V_DISPARA_ARPON_A_POSICION, 120.0f, 0.0f);
        EXPECT_EQ(a->GetEstado(), AUArmaMano::ARMA_LISTA);
        EXPECT_EQ(Rechazada(a), c.voz);
    }
}

// The weapon handed over (or a vehicle entered) while it is out: the action ends as a finished
// holster does, instead of staying current.
TEST_F(AUArmaManoTest, SinLasCondicionesDelArmaLaAccionTermina)
{
    struct Caso {
        const char* nombre;
        bool vehiculo;
    };
    for (const Caso& c : {Caso{"entregada", false}, Caso{"en un vehiculo", true}}) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        auto* metralleta = Arma<AUDispararMetralleta>();
        Da(V_DESENFUNDA_METRALLETA);
        Ticks(4);
        ASSERT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_LISTA);
        Bicho coche;
        if (c.vehiculo)
            bicho.PonVehiculo(&coche);
        else
            portados.Vacia();
        Ticks(1);
        EXPECT_FALSE(metralleta->IsActiva());
        EXPECT_EQ(compor->GetAccionActual(), nullptr);
        EXPECT_GE(Cuenta("QuitaArma"), 1);
        // A new order then starts at once.
        DaPunto(V_VETE_A_PUNTO, 300.0f, 300.0f);
        EXPECT_EQ(compor->GetAccionActual(), siguiente);
        bicho.PonVehiculo(nullptr);
    }
}

// Without a weapon handler every weapon order takes its refusal path.
TEST_F(AUArmaManoTest, SinManejadorNoHayArma)
{
    auto* metralleta = Arma<AUDispararMetralleta>();
    compor->manejadorArma.reset();
    DaPunto(V_DISPARA_METRALLETA_A_POSICION, 100.0f, 0.0f);
    EXPECT_TRUE(Rechazada(metralleta));
    Da(V_DESENFUNDA_METRALLETA);
    EXPECT_FALSE(metralleta->IsActiva());
}

// The save blocks of the weapon, flamethrower, safe, repair and springboard actions: an idle
// action and a holstering machine gun load back to the same bytes; a state word out of range, or
// a cut block, fails the load and leaves the action idle.
class MundoSoloBicho : public MundoGrabaCargaVacio {
public:
    explicit MundoSoloBicho(Bicho* b) : bicho(b) {}
    const char* NombreBicho(const Bicho* b) override { return b != nullptr ? b->GetNombre() : nullptr; }
    Bicho* BuscaBicho(const char* n) override { return std::strcmp(n, bicho->GetNombre()) == 0 ? bicho : nullptr; }
    Bicho* bicho;
};

TEST_F(AUArmaManoTest, LosBloquesGuardadosVuelvenIgualesYLosMalosFallan)
{
    MundoSoloBicho mundo(&bicho);
    PonMundoGrabaCarga(&mundo);
    auto guarda = [](AccionUsuario& a) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    };
    auto carga = [](AccionUsuario& a, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, b);
    };
    prueba::AccionAnotada base;
    ASSERT_EQ(base.Configura(nullptr), 0);
    ASSERT_EQ(base.Engancha(&bicho, compor), 0);
    const size_t inicio = guarda(base).size();

    struct Caso {
        const char* que;
        std::function<std::unique_ptr<AccionUsuario>()> crea;
        int32_t estadoMalo;
    } const casos[] = {
        {"metralleta", [] { return std::make_unique<AUDispararMetralleta>(); }, 12},
        {"tirachinas", [] { return std::make_unique<AUDispararTirachinas>(); }, 12},
        {"lanzallamas", [] { return std::make_unique<AULanzallamas>(); }, 6},
        {"caja fuerte", [] { return std::make_unique<AUAbrirCajaFuerte>(); }, 6},
        {"reparar", [] { return std::make_unique<AUReparar>(); }, 4},
        {"trampolin", [] { return std::make_unique<AUTirarseDeCabeza>(); }, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::unique_ptr<AccionUsuario> accion = c.crea();
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(&bicho, compor), 0);
        const std::vector<uint8_t> bytes = guarda(*accion);
        ASSERT_GE(bytes.size(), inicio + 4);
        std::unique_ptr<AccionUsuario> cargada = c.crea();
        ASSERT_EQ(carga(*cargada, bytes), 0);
        EXPECT_FALSE(cargada->IsActiva());
        EXPECT_EQ(guarda(*cargada), bytes);
        for (const int32_t estado : {c.estadoMalo, -1}) {
            std::vector<uint8_t> mala = bytes;
            std::memcpy(&mala[inicio], &estado, sizeof estado);
            std::unique_ptr<AccionUsuario> rota = c.crea();
            EXPECT_EQ(carga(*rota, mala), 1) << estado;
            EXPECT_FALSE(rota->IsActiva());
        }
        const std::vector<uint8_t> corta(bytes.begin(), bytes.end() - 1);
        std::unique_ptr<AccionUsuario> cortada = c.crea();
        EXPECT_EQ(carga(*cortada, corta), 1);
        EXPECT_FALSE(cortada->IsActiva());
    }

    // A machine gun holstering, with its count, comes back as it was.
    auto* metralleta = Arma<AUDispararMetralleta>();
    Da(V_DESENFUNDA_METRALLETA);
    Ticks(4);
    Da(V_ENFUNDA_METRALLETA);
    Ticks(2);
    ASSERT_EQ(metralleta->GetEstado(), AUArmaMano::ARMA_ENFUNDANDO);
    const std::vector<uint8_t> bytes = guarda(*metralleta);
    AUDispararMetralleta cargada;
    ASSERT_EQ(cargada.Configura(nullptr), 0);
    ASSERT_EQ(carga(cargada, bytes), 0);
    EXPECT_EQ(cargada.GetEstado(), AUArmaMano::ARMA_ENFUNDANDO);
    EXPECT_EQ(cargada.GetBicho(), &bicho);
    EXPECT_EQ(guarda(cargada), bytes);
    PonMundoGrabaCarga(nullptr);
}

}  // namespace
