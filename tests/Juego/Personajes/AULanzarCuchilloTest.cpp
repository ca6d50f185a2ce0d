// The knife throw on the demo world's commando: at a point (the knife lands exactly there, no
// impact), at a bicho or a dummy (the owner always takes the impact, whatever the distance, and the
// knife lands at it, or at its place in a cabin), the animation by posture, the refused second
// throw, and the knife bit of the status record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AndantePrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/AccionesOrden.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AULanzarCuchillo.h"
#include "comun/EscenaDemo.h"

namespace {

using prueba::Andante;
using prueba::OrdenDe;

// A target's behaviour that keeps the impacts it takes (their impact code).
class ComporBlanco : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* datos) override
    {
        if (codigo != EVENTO_IMPACTO || datos == nullptr) return;
        const ImpactoBicho* i = static_cast<const ImpactoBicho*>(datos);
        impactos.push_back(i->descriptor != nullptr ? i->descriptor->codigo : -1);
        fuentes.push_back(i->fuente);
    }
    std::vector<int32_t> impactos;
    std::vector<Bicho*> fuentes;
};

// The cabin's side: the passenger place of the test's target.
class CabinaPrueba : public ServiciosPasajeros {
public:
    bool GetPosicionPasajero(Habitaculo*, const Bicho* b, Vector3D& p, PoligonoMapa*& s) override
    {
        if (b != pasajero) return false;
        p = plaza;
        s = suelo;
        return true;
    }
    const Bicho* pasajero = nullptr;
    Vector3D plaza{};
    PoligonoMapa* suelo = nullptr;
};

class AULanzarCuchilloDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        andante = std::make_unique<Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        accion = new AULanzarCuchillo;
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(accion);
        for (Bicho& c : cuchillos) {
            c.SetNombre("CuchilloPrueba");
            c.PonTipoCompor(OBJ_CUCHILLO);
            c.SetDimCuadricula(new DimCuadricula{1, 1});
        }
        suelo = comando->GetPoligono();
        blanco.SetNombre("Blanco");
        compBlanco = new ComporBlanco;
        blanco.PonCompor(compBlanco);
    }
    void TearDown() override
    {
        for (Bicho& c : cuchillos)
            if (c.GetPortador() == comando) comando->QuitaObjeto(&c);
        andante.reset();
    }
    void Lleva(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) ASSERT_EQ(comando->CogeObjeto(&cuchillos[i], 1, -1, 0), 0);
    }
    // A point on the commando's floor, `dx` east of it.
    PosMundo Punto(float dx)
    {
        const Vector3D p = comando->GetPosicion();
        PoligonoMapa* s = suelo->geometria->GetPoligonoEnPunto(p.x + dx, p.y);
        EXPECT_NE(s, nullptr);
        return {p.x + dx, p.y, s != nullptr ? s->GetAlturaEn(p.x + dx, p.y) : 0.0f, s};
    }
    int32_t TickHastaFin(int32_t maximo) { return andante->TickHastaFin(maximo); }
    Orden OrdenBicho(Bicho* b)
    {
        Orden orden = OrdenDe(V_LANZA_CUCHILLO_A_BICHO);
        orden.Get<ParametrosBicho>()->bicho = b;
        return orden;
    }
    Orden OrdenPunto(const PosMundo& p)
    {
        Orden orden = OrdenDe(V_LANZA_CUCHILLO_A_POS);
        orden.Get<ParametrosPunto>()->pos = p;
        return orden;
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::unique_ptr<Andante> andante;
    AULanzarCuchillo* accion = nullptr;
    Bicho cuchillos[2];
    PoligonoMapa* suelo = nullptr;
    Bicho blanco;
    ComporBlanco* compBlanco = nullptr;
};

TEST_F(AULanzarCuchilloDemo, ElCursorEnUnPuntoLlegaALaAccionYElCuchilloCaeJustoAhi)
{
    Lleva(1);
    ParametrosPersonaje antes;
    accion->EntregaResultado(&antes);
    EXPECT_EQ(antes.numCuchillos, 1);
    EXPECT_NE(antes.accionesPosibles1 & AULanzarCuchillo::BIT_CUCHILLO, 0u);

    // Order 316 maps to the throw.
    ASSERT_EQ(GetAccionDeOrden(V_LANZA_CUCHILLO_A_POS), AULanzarCuchillo::ID);
    const PosMundo destino = Punto(150.0f);
    andante->Ordena(OrdenPunto(destino));
    EXPECT_EQ(andante->compor.GetAccionActual(), accion);
    EXPECT_EQ(accion->GetResultado(), RESULTADO_ACEPTADA);
    // The demo model has no throw animation: the knife leaves at the first step.
    andante->Tick();
    EXPECT_EQ(cuchillos[0].GetPortador(), nullptr);
    EXPECT_EQ(cuchillos[0].GetPosicion().x, destino.x);
    EXPECT_EQ(cuchillos[0].GetPosicion().y, destino.y);
    EXPECT_EQ(cuchillos[0].GetPosicion().z, destino.z);
    EXPECT_EQ(cuchillos[0].GetPoligono(), destino.poligono);
    EXPECT_LT(TickHastaFin(100), 100);
    EXPECT_FALSE(accion->IsActiva());

    // The last knife gone: no count and no knife bit from the next record on.
    ParametrosPersonaje despues;
    accion->EntregaResultado(&despues);
    EXPECT_EQ(despues.numCuchillos, 0);
    EXPECT_EQ(despues.accionesPosibles1 & AULanzarCuchillo::BIT_CUCHILLO, 0u);
}

TEST_F(AULanzarCuchilloDemo, BichosYDummiesRecibenSiempreElImpacto)
{
    struct Caso {
        const char* nombre;
        bool dummy;
        float distancia;
    };
    const Caso casos[] = {{"bicho cerca", false, 60.0f}, {"bicho lejos", false, 2000.0f}, {"dummy", true, 80.0f}};
    Dummy dummy;
    dummy.dueno = &blanco;
    for (const Caso& c : casos) {
        compBlanco->impactos.clear();
        Lleva(1);
        const PosMundo p = Punto(c.distancia > 300.0f ? 300.0f : c.distancia);
        // The target need not be reachable: far off its polygon is the commando's own.
        blanco.SetPosicion({p.x + (c.distancia > 300.0f ? c.distancia : 0.0f), p.y, p.z}, p.poligono, 0);
        Orden orden = c.dummy ? OrdenDe(V_LANZA_CUCHILLO_A_DUMMY) : OrdenBicho(&blanco);
        if (c.dummy) orden.Get<ParametrosDummy>()->dummy = &dummy;
        andante->Ordena(orden);
        ASSERT_TRUE(accion->IsActiva()) << c.nombre;
        andante->Tick();
        EXPECT_EQ(compBlanco->impactos, std::vector<int32_t>{2}) << c.nombre;
        EXPECT_EQ(compBlanco->fuentes, std::vector<Bicho*>{comando}) << c.nombre;
        compBlanco->fuentes.clear();
        EXPECT_EQ(cuchillos[0].GetPortador(), nullptr) << c.nombre;
        EXPECT_LT(TickHastaFin(100), 100) << c.nombre;
        if (c.distancia <= 300.0f) {
            // It lands at the target, on the floor's height there.
            EXPECT_FLOAT_EQ(cuchillos[0].GetPosicion().x, blanco.GetPosicion().x) << c.nombre;
            EXPECT_FLOAT_EQ(cuchillos[0].GetPosicion().z, p.poligono->GetAlturaEn(p.x, p.y)) << c.nombre;
        }
    }
}

TEST_F(AULanzarCuchilloDemo, UnBlancoEnUnaCabinaRecibeElCuchilloEnSuPlaza)
{
    Lleva(1);
    Bicho vehiculo;
    vehiculo.SetHabitaculo(reinterpret_cast<Habitaculo*>(&vehiculo));
    const PosMundo p = Punto(60.0f);
    const PosMundo plaza = Punto(90.0f);
    blanco.SetPosicion({p.x, p.y, p.z}, p.poligono, 0);
    blanco.PonVehiculo(&vehiculo);
    CabinaPrueba cabina;
    cabina.pasajero = &blanco;
    cabina.plaza = {plaza.x, plaza.y, plaza.z};
    cabina.suelo = plaza.poligono;
    PonServiciosPasajeros(&cabina);
    andante->Ordena(OrdenBicho(&blanco));
    andante->Tick();
    PonServiciosPasajeros(nullptr);
    blanco.PonVehiculo(nullptr);
    vehiculo.SetHabitaculo(nullptr);
    EXPECT_EQ(compBlanco->impactos, std::vector<int32_t>{2});
    EXPECT_FLOAT_EQ(cuchillos[0].GetPosicion().x, plaza.x);
    EXPECT_FLOAT_EQ(cuchillos[0].GetPosicion().y, plaza.y);
}

TEST_F(AULanzarCuchilloDemo, UnLanzamientoRechazadoNoSueltaOtroCuchillo)
{
    Lleva(2);
    const PosMundo destino = Punto(120.0f);
    andante->Ordena(OrdenPunto(destino));
    andante->Tick();
    ASSERT_EQ(accion->GetEstado(), AULanzarCuchillo::LANZAMIENTO_LANZADO);
    ASSERT_EQ(comando->CuentaObjetosDeTipo(OBJ_CUCHILLO), 1);
    // A second order while the first throw winds down is refused and changes nothing.
    Orden otra = OrdenPunto(Punto(40.0f));
    EXPECT_TRUE(accion->ProcesaOrden(&otra));
    EXPECT_EQ(accion->GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_EQ(accion->GetEstado(), AULanzarCuchillo::LANZAMIENTO_LANZADO);
    TickHastaFin(100);
    EXPECT_EQ(comando->CuentaObjetosDeTipo(OBJ_CUCHILLO), 1);

    // Without knives an order is refused and the action stays idle.
    for (Bicho& c : cuchillos)
        if (c.GetPortador() == comando) comando->QuitaObjeto(&c);
    EXPECT_TRUE(accion->ProcesaOrden(&otra));
    EXPECT_EQ(accion->GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_FALSE(accion->IsActiva());
}

TEST_F(AULanzarCuchilloDemo, LaAnimacionSigueLaPosturaDelMomento)
{
    comando->SetEstadoFisico(FST_AGACHADO);
    EXPECT_EQ(accion->GetAnimacion(), GetIndiceAnimacion("LANZAR_CUCHILLO_EN_TIERRA"));
    comando->SetEstadoFisico(FST_ANDANDO);
    EXPECT_EQ(accion->GetAnimacion(), GetIndiceAnimacion("LANZAR_CUCHILLO"));
    EXPECT_NE(GetIndiceAnimacion("LANZAR_CUCHILLO"), GetIndiceAnimacion("LANZAR_CUCHILLO_EN_TIERRA"));
}

TEST_F(AULanzarCuchilloDemo, UnaOrdenQueLaSustituyeLanzaElCuchilloEnMano)
{
    Lleva(1);
    andante->Ordena(OrdenPunto(Punto(100.0f)));
    ASSERT_EQ(accion->GetEstado(), AULanzarCuchillo::LANZAMIENTO_EN_MANO);
    const Vector3D p = comando->GetPosicion();
    andante->Ordena(prueba::OrdenIrA(comando, p.x, p.y + 50.0f));
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_EQ(cuchillos[0].GetPortador(), nullptr);
}

}  // namespace
