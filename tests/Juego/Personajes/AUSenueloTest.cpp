// Decoys on the demo commando (ExplosivosPrueba.h): switching a placed decoy on and off through
// the activator, what the status record shows near (under 600 units) and far, and putting a
// carried decoy down at an ordered point.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ExplosivosPrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUManejarSenuelo.h"
#include "Juego/Personajes/AUPonerSenuelo.h"

namespace {

class AUSenuelo : public prueba::ExplosivosDemo {
protected:
    void SetUp() override
    {
        prueba::ExplosivosDemo::SetUp();
        if (HasFatalFailure()) return;
        manejar = Accion<AUManejarSenuelo>();
        poner = Accion<AUPonerSenuelo>();
    }
    // A decoy with its two flags (destroyed, active), lying in the world unless carried.
    Bicho* Senuelo(bool destruido, bool activo, bool llevado)
    {
        Bicho* b = Objeto(AUManejarSenuelo::TIPO_SENUELO, (destruido ? 1 : 0) | (activo ? 0x100 : 0), llevado);
        auto* volumen = new Cilindro;
        volumen->SetCilindro(6.0f, 4.0f);
        b->SetVolumenColision(volumen);
        return b;
    }
    // The carried activator of that decoy.
    Bicho* Activador(Bicho* senuelo)
    {
        controlado = senuelo;
        Bicho* b = Objeto(AUManejarSenuelo::TIPO_ACTIVADOR, 0);
        b->SetTipoCompor(AUManejarSenuelo::TIPO_ACTIVADOR, &controlado);
        return b;
    }
    // The decoy placed in a scene at a distance along +x from the commando.
    void Situa(Bicho* senuelo, int32_t escena, float distancia)
    {
        const Vector3D& c = comando->GetPosicion();
        PoligonoMapa* suelo = escena == exterior ? Suelo(escena, c.x + distancia, c.y) : fondoEstanque;
        ASSERT_NE(suelo, nullptr);
        senuelo->SetEscenario(escena);
        senuelo->SetPosicion({c.x + distancia, escena == exterior ? c.y : 1300.0f, c.z}, suelo, 0);
    }
    // The record rebuilt by both actions, in the behaviour's order.
    // `previos`: the put-down bit already set by another action of the list.
    const ParametrosPersonaje& Publica(uint32_t previos = 0)
    {
        p.Inicializa();
        p.accionesPosibles1 = previos;
        poner->EntregaResultado(&p);
        manejar->EntregaResultado(&p);
        return p;
    }
    ParametrosPersonaje p;

    AUManejarSenuelo* manejar = nullptr;
    AUPonerSenuelo* poner = nullptr;
    Bicho* controlado = nullptr;  // the activator's first word
};

// Switching on or off: a decoy lying whole in the world answers; one that was hit, or that
// somebody carries, refuses. Without an activator the order is taken with no effect.
TEST_F(AUSenuelo, WorkingTheDecoyThroughTheActivator)
{
    struct Caso {
        const char* que;
        int32_t orden;
        bool destruido, llevado;
        int32_t evento;  // to the activator; 0 none
        int32_t resultado;
        int32_t voz;
    } const casos[] = {
        {"switched on", V_ACTIVA_SENUELO, false, false, AUManejarSenuelo::EVENTO_ACTIVA, RESULTADO_ACEPTADA,
         VOZ_EMPEZAR},
        {"switched off", V_DESACTIVA_SENUELO, false, false, AUManejarSenuelo::EVENTO_DESACTIVA, 0, VOZ_HECHO},
        {"hit", V_ACTIVA_SENUELO, true, false, 0, RESULTADO_RECHAZADA, VOZ_RECHAZO},
        {"carried", V_ACTIVA_SENUELO, false, true, 0, RESULTADO_RECHAZADA, VOZ_RECHAZO},
    };
    const Orden nada = OrdenDe(V_ACTIVA_SENUELO);
    voces.voces.clear();
    EXPECT_TRUE(manejar->ProcesaOrden(&nada));
    EXPECT_TRUE(voces.voces.empty()) << "no activator";
    prueba::ExplosivoAnotado* registro = nullptr;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho* senuelo = Senuelo(c.destruido, false, c.llevado);
        Bicho* activador = Activador(senuelo);
        registro = Anotado(activador);
        AUManejarSenuelo fresca;
        ASSERT_EQ(fresca.Configura(nullptr), 0);
        ASSERT_EQ(fresca.Engancha(comando, compor), 0);
        voces.voces.clear();
        const Orden o = OrdenDe(c.orden);
        EXPECT_TRUE(fresca.ProcesaOrden(&o));
        EXPECT_EQ(registro->Cuenta(AUManejarSenuelo::EVENTO_ACTIVA),
                  c.evento == AUManejarSenuelo::EVENTO_ACTIVA ? 1 : 0);
        EXPECT_EQ(registro->Cuenta(AUManejarSenuelo::EVENTO_DESACTIVA),
                  c.evento == AUManejarSenuelo::EVENTO_DESACTIVA ? 1 : 0);
        EXPECT_EQ(fresca.GetResultado(), c.resultado);
        EXPECT_EQ(voces.voces, std::vector<int32_t>{c.voz});
        EXPECT_FALSE(fresca.IsActiva());
        portados->QuitaSinRestaurar(activador);
        if (c.llevado) portados->QuitaSinRestaurar(senuelo);
    }
    const Orden otra = OrdenDe(V_PON_SENUELO);
    EXPECT_FALSE(manejar->ProcesaOrden(&otra));
}

// What the status record shows: the activator's bit while carried; a decoy lying in the world
// clears the put-down bit and shows beside the character while nearer than 600 units in its
// scene, in the window's outputs otherwise, as active or silent.
TEST_F(AUSenuelo, NearAndFarAt600Units)
{
    Bicho* senuelo = Senuelo(false, true, true);
    Publica();
    EXPECT_EQ(p.accionesPosibles2 & AUManejarSenuelo::ACCION_ACTIVADOR, 0u);
    EXPECT_NE(p.accionesPosibles1 & AUPonerSenuelo::ACCION_PONER_SENUELO, 0u) << "a decoy is carried";
    Activador(senuelo);
    Publica();
    EXPECT_NE(p.accionesPosibles2 & AUManejarSenuelo::ACCION_ACTIVADOR, 0u);
    EXPECT_EQ(p.banderasEstado & 0xCu, 0u) << "carried: neither near nor far";
    portados->QuitaSinRestaurar(senuelo);

    struct Caso {
        const char* que;
        bool otraEscena;
        float distancia;
        bool activo;
        uint32_t cerca, lejos;
    } const casos[] = {
        {"599 units, sounding", false, 599.0f, true, AUManejarSenuelo::ESTADO_SENUELO_ACTIVO_CERCA, 0},
        {"599 units, silent", false, 599.0f, false, AUManejarSenuelo::ESTADO_SENUELO_MUDO_CERCA, 0},
        {"601 units, sounding", false, 601.0f, true, 0, AUManejarSenuelo::SALIDA_SENUELO_ACTIVO_LEJOS},
        {"601 units, silent", false, 601.0f, false, 0, AUManejarSenuelo::SALIDA_SENUELO_MUDO_LEJOS},
        {"near but in another scene", true, 10.0f, true, 0, AUManejarSenuelo::SALIDA_SENUELO_ACTIVO_LEJOS},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        static_cast<uint8_t*>(senuelo->GetDatosTipo())[1] = c.activo ? 1 : 0;
        Situa(senuelo, c.otraEscena ? fondo : exterior, c.distancia);
        Publica(AUPonerSenuelo::ACCION_PONER_SENUELO);
        EXPECT_EQ(p.accionesPosibles1 & AUPonerSenuelo::ACCION_PONER_SENUELO, 0u) << "it lies in the world";
        EXPECT_EQ(p.banderasEstado & 0xCu, c.cerca);
        EXPECT_EQ(p.salidasVentana & 0x600u, c.lejos);
    }
}

// Putting the decoy down: the walk to a standing point beside the spot, "SOLTAR", the decoy at
// the spot at the animation's mark, voice 4. Interrupted during the animation it still goes
// down; a point without any valid floor is dropped with no result.
TEST_F(AUSenuelo, PuttingTheDecoyDown)
{
    for (bool interrumpe : {false, true}) {
        SCOPED_TRACE(interrumpe ? "interrupted" : "to the end");
        Bicho* senuelo = Senuelo(false, false, true);
        voces.voces.clear();
        const Orden o = OrdenPunto(V_PON_SENUELO, exterior, 1470.0f, 960.0f);
        ASSERT_TRUE(poner->ProcesaOrden(&o));
        ASSERT_EQ(poner->GetEstado(), AUPonerSenuelo::SENUELO_ANDANDO);
        EXPECT_EQ(poner->GetResultado(), RESULTADO_ACEPTADA);
        const PosMundo sitio = poner->GetPuntoSoltar();
        ASSERT_NE(sitio.poligono, nullptr);
        EXPECT_NEAR(sitio.x, 1470.0f, 1.0f);
        EXPECT_NEAR(sitio.y, 960.0f, 1.0f);
        TerminaMarcha(true);
        Tick(poner);
        ASSERT_EQ(poner->GetEstado(), AUPonerSenuelo::SENUELO_SOLTANDO);
        EXPECT_TRUE(Llevado(senuelo)) << "not before the mark";
        if (interrumpe) {
            poner->Finaliza(FIN_ORDEN);
        } else {
            for (int32_t i = 0; i < 60 && poner->IsActiva(); ++i) Tick(poner);
            EXPECT_EQ(voces.voces.back(), VOZ_HECHO);
        }
        EXPECT_FALSE(poner->IsActiva());
        EXPECT_FALSE(Llevado(senuelo));
        EXPECT_NEAR(senuelo->GetPosicion().x, sitio.x, 0.01f);
        EXPECT_NEAR(senuelo->GetPosicion().y, sitio.y, 0.01f);
        EXPECT_EQ(senuelo->GetEscenario(), exterior);
    }
    Senuelo(false, false, true);
    Publica();
    voces.voces.clear();
    const Orden fuera = OrdenDe(V_PON_SENUELO);
    ASSERT_TRUE(poner->ProcesaOrden(&fuera));
    EXPECT_FALSE(poner->IsActiva());
    EXPECT_FALSE(poner->IsResultadoPendiente()) << "dropped without a result";
    EXPECT_TRUE(voces.voces.empty());
}

}  // namespace
