// The pistol action on the demo world's commando, with the recording weapon handler: the draw that
// comes before a shot, the turn to the target, the holster asked for during a draw, the holster
// that another order waits for, the refusals, and the posting action that keeps the pistol out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../../comun/ManejadorArmaFalso.h"
#include "AndantePrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/AccionesOrden.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUDispararArma.h"
#include "comun/EscenaDemo.h"
#include "PersonajePrueba.h"

namespace {

using prueba::Andante;
using prueba::OrdenDe;

constexpr uint32_t CINCO_GRADOS = uint32_t(5.0 * 4294967296.0 / 360.0);

class AUDispararArmaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        andante = std::make_unique<Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        auto manejador = std::make_unique<ManejadorArmaFalso>();
        arma = manejador.get();
        ASSERT_EQ(andante->compor.PonManejadorArma(std::move(manejador), nullptr), 0);
        accion = new AUDispararArma;
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(accion);
        // The commando's own pistol set aside: the test's stands for it.
        if (Bicho* propia = comando->BuscaObjetoDeTipo(OBJ_PISTOLA)) comando->QuitaObjeto(propia);
        pistola.SetNombre("PistolaPrueba");
        pistola.PonTipoCompor(OBJ_PISTOLA);
        pistola.SetDimCuadricula(new DimCuadricula{1, 1});
        ASSERT_EQ(comando->CogeObjeto(&pistola, 1, -1, 0), 0);
    }
    void TearDown() override
    {
        if (comando != nullptr && comando->BuscaObjetoDeTipo(OBJ_PISTOLA) == &pistola) comando->QuitaObjeto(&pistola);
        andante.reset();
    }

    // The behaviour's tick as it runs with a weapon: the handler, then the movement and the action.
    void Tick()
    {
        arma->Actualiza();
        andante->Tick();
    }
    int32_t TickHasta(int32_t estado, int32_t maximo)
    {
        int32_t n = 0;
        while (accion->GetEstado() != estado && n < maximo) {
            Tick();
            ++n;
        }
        return n;
    }
    // A point on the commando's floor 100 units behind it.
    Orden OrdenDetras(int32_t tipo)
    {
        const Vector3D p = comando->GetPosicion();
        const Vector3D delante = PuntoDelante(100.0f);
        const float x = 2.0f * p.x - delante.x, y = 2.0f * p.y - delante.y;
        PoligonoMapa* suelo = comando->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        EXPECT_NE(suelo, nullptr);
        Orden orden = OrdenDe(tipo);
        orden.Get<ParametrosPunto>()->pos = {x, y, suelo != nullptr ? suelo->GetAlturaEn(x, y) : 0.0f, suelo};
        return orden;
    }
    // The point `distancia` ahead along the commando's heading: found by testing, so the test does
    // not assume the heading convention.
    Vector3D PuntoDelante(float distancia)
    {
        const Vector3D p = comando->GetPosicion();
        for (const Vector3D d : {Vector3D{1, 0, 0}, Vector3D{-1, 0, 0}, Vector3D{0, 1, 0}, Vector3D{0, -1, 0}}) {
            const Vector3D q{p.x + d.x * distancia, p.y + d.y * distancia, p.z};
            if (PuntoEnAnguloDeBicho(comando, q, CINCO_GRADOS)) return q;
        }
        return p;
    }
    bool Llamado(const std::string& prefijo) const
    {
        return std::any_of(arma->llamadas.begin(), arma->llamadas.end(),
                           [&](const std::string& l) { return l.rfind(prefijo, 0) == 0; });
    }
    void Ordena(Orden orden) { andante->Ordena(orden); }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::unique_ptr<Andante> andante;
    ManejadorArmaFalso* arma = nullptr;
    AUDispararArma* accion = nullptr;
    Bicho pistola;
};

TEST_F(AUDispararArmaDemo, SinPistolaDesenfundadaDesenfundaGiraYDispara)
{
    comando->SetPosicion(comando->GetPosicion(), comando->GetPoligono(), 0);
    const Orden orden = OrdenDetras(V_DISPARA_PISTOLA_A_POSICION);
    const ParametrosPunto destino = *orden.Get<ParametrosPunto>();
    Ordena(orden);
    EXPECT_EQ(andante->compor.GetAccionActual(), accion);
    EXPECT_EQ(accion->GetEstado(), AUDispararArma::ARMA_GIRANDO_POSICION);
    EXPECT_EQ(arma->armaEnMano, CODIGO_ARMA_PISTOLA);
    EXPECT_TRUE(Llamado("Desenfunda"));
    EXPECT_FALSE(Llamado("DisparaAPosicion"));

    // It fires only once it faces the point.
    ASSERT_LT(TickHasta(AUDispararArma::ARMA_DISPARANDO_POSICION, 120), 120);
    const Vector3D punto{destino.pos.x, destino.pos.y, destino.pos.z};
    EXPECT_TRUE(PuntoEnAnguloDeBicho(comando, punto, CINCO_GRADOS));
    EXPECT_TRUE(Llamado("DisparaAPosicion"));
    // The shot's end leaves the pistol ready in hand; the action stays current.
    ASSERT_LT(TickHasta(AUDispararArma::ARMA_LISTA, 10), 10);
    EXPECT_TRUE(accion->IsActiva());
    EXPECT_EQ(andante->compor.GetAccionActual(), accion);
}

TEST_F(AUDispararArmaDemo, UnaOrdenDeEnfundarDuranteElDesenfundeEnfundaAlAcabarlo)
{
    Ordena(OrdenDe(V_DESENFUNDA_PISTOLA));
    EXPECT_EQ(accion->GetEstado(), AUDispararArma::ARMA_DESENFUNDANDO);
    EXPECT_EQ(accion->GetResultado(), RESULTADO_ACEPTADA);
    Ordena(OrdenDe(V_ENFUNDA_ARMA));
    EXPECT_TRUE(accion->IsEnfundadoPendiente());
    EXPECT_FALSE(Llamado("PideEnfundar"));
    // The draw ends, then the holster is asked for at once.
    ASSERT_LT(TickHasta(AUDispararArma::ARMA_ESPERA_ENFUNDAR, 10), 10);
    EXPECT_TRUE(Llamado("PideEnfundar"));
    const int32_t ticks = TickHasta(AUDispararArma::ARMA_QUIETA, 20);
    EXPECT_LT(ticks, 20);
    EXPECT_FALSE(arma->IsDesenfundada());
    EXPECT_EQ(andante->compor.GetAccionActual(), nullptr);
}

TEST_F(AUDispararArmaDemo, OtraOrdenEnfundaPrimeroYEmpiezaDespues)
{
    Ordena(OrdenDe(V_DESENFUNDA_PISTOLA));
    ASSERT_LT(TickHasta(AUDispararArma::ARMA_LISTA, 10), 10);
    ASSERT_TRUE(arma->IsDesenfundada());

    const Vector3D p = comando->GetPosicion();
    Ordena(prueba::OrdenIrA(comando, p.x + 60.0f, p.y));
    // The walk waits: the pistol goes away first.
    EXPECT_EQ(andante->compor.GetAccionActual(), accion);
    EXPECT_EQ(accion->GetEstado(), AUDispararArma::ARMA_ESPERA_ENFUNDAR);
    EXPECT_EQ(andante->compor.GetOrdenPendiente().tipo, V_VETE_A_PUNTO);
    // Three ticks of wait while the handler's holster animation (six ticks here) runs; the action
    // ends when that animation has.
    arma->ticksOperacion = 6;
    for (int32_t i = 0; i < AUDispararArma::TICKS_ESPERA_ENFUNDAR; ++i) {
        EXPECT_EQ(accion->GetEstado(), AUDispararArma::ARMA_ESPERA_ENFUNDAR) << i;
        Tick();
    }
    EXPECT_EQ(accion->GetEstado(), AUDispararArma::ARMA_ENFUNDANDO);
    EXPECT_EQ(arma->operacion, OPERACION_ARMA_ENFUNDANDO);
    int32_t ticks = AUDispararArma::TICKS_ESPERA_ENFUNDAR;
    while (andante->compor.GetAccionActual() == accion && ticks < 20) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, arma->ticksOperacion + 1);
    EXPECT_FALSE(arma->IsDesenfundada());
    EXPECT_EQ(andante->compor.GetAccionActual(), andante->irA);
    EXPECT_EQ(andante->compor.GetOrdenPendiente().tipo, V_NULO);
}

TEST_F(AUDispararArmaDemo, SinPistolaLasOrdenesDeDisparoSeRechazan)
{
    comando->QuitaObjeto(&pistola);
    Bicho* guardia = escena.GetMundo().BuscaBicho("Guardia1");
    ASSERT_NE(guardia, nullptr);
    struct Caso {
        const char* nombre;
        Orden orden;
    };
    Orden aBicho = OrdenDe(V_DISPARA_PISTOLA_A_BICHO);
    aBicho.Get<ParametrosBicho>()->bicho = guardia;
    const Caso casos[] = {
        {"a bicho", aBicho},
        {"a posicion", OrdenDetras(V_DISPARA_PISTOLA_A_POSICION)},
    };
    for (const Caso& c : casos) {
        Orden orden = c.orden;
        arma->llamadas.clear();
        EXPECT_TRUE(accion->ProcesaOrden(&orden)) << c.nombre;
        EXPECT_EQ(accion->GetResultado(), RESULTADO_RECHAZADA) << c.nombre;
        EXPECT_FALSE(accion->IsActiva()) << c.nombre;
        EXPECT_FALSE(Llamado("Dispara")) << c.nombre;
        EXPECT_FALSE(Llamado("Desenfunda")) << c.nombre;
    }
}

TEST_F(AUDispararArmaDemo, LaAccionDeApostarseDejaLaPistolaFuera)
{
    Ordena(OrdenDe(V_DESENFUNDA_PISTOLA));
    ASSERT_LT(TickHasta(AUDispararArma::ARMA_LISTA, 10), 10);
    // The posting action (83) is not built: a recording stand-in of that id takes its order.
    auto* apostarse = new prueba::AccionAnotada(ID_ACCION_APOSTARSE);
    andante->compor.acciones.Anade(apostarse);
    Orden orden = OrdenDe(V_SET_AP_DEPIE);
    ASSERT_EQ(GetAccionDeOrden(orden.tipo), ID_ACCION_APOSTARSE);
    andante->compor.ProcesaOrden(&orden);
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_FALSE(Llamado("PideEnfundar"));
    EXPECT_TRUE(arma->IsDesenfundada());
    EXPECT_EQ(andante->compor.GetAccionActual(), nullptr);
}

TEST_F(AUDispararArmaDemo, SinManejadorTodoSeRechaza)
{
    andante->compor.manejadorArma.reset();
    Orden orden = OrdenDe(V_DESENFUNDA_PISTOLA);
    EXPECT_TRUE(accion->ProcesaOrden(&orden));
    EXPECT_EQ(accion->GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_FALSE(accion->IsActiva());
}

TEST_F(AUDispararArmaDemo, ElRegistroDeEstadoPublicaLaPistolaYLasFases)
{
    ParametrosPersonaje p;
    accion->EntregaResultado(&p);
    EXPECT_EQ(p.accionesPosibles1 & AUDispararArma::BIT_PISTOLA, AUDispararArma::BIT_PISTOLA);
    EXPECT_EQ(p.banderasEstado, 0u);
    Ordena(OrdenDe(V_DESENFUNDA_PISTOLA));
    ParametrosPersonaje q;
    accion->EntregaResultado(&q);
    EXPECT_EQ(q.banderasEstado, AUDispararArma::BANDERA_ACTIVA | AUDispararArma::BANDERA_DESENFUNDANDO);
    comando->QuitaObjeto(&pistola);
    ParametrosPersonaje r;
    accion->EntregaResultado(&r);
    EXPECT_EQ(r.accionesPosibles1 & AUDispararArma::BIT_PISTOLA, 0u);
}

}  // namespace
