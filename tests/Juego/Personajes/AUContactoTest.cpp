// Sticking to a creature, pushing an entity and carrying an object, on the demo commando with a
// motor of the test's own (AguaPrueba.h). The other party is a bicho of the test whose behaviour
// records the events it is sent; walks and turns are ended by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUEmpujar.h"
#include "Juego/Personajes/AUPegarseABicho.h"
#include "Juego/Personajes/AUTransportaObjeto.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"

namespace {

class Anotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

// The theft window: whether it may open, and who it was opened for.
class InventarioPrueba : public ServiciosPersonajes {
public:
    bool PuedeAbrirInventario(Bicho*) override { return puede; }
    void AbreInventarioRobo(Bicho* l, Bicho* v) override
    {
        ladron = l;
        victima = v;
    }
    bool puede = true;
    Bicho* ladron = nullptr;
    Bicho* victima = nullptr;
};

class NombresPrueba : public MundoGrabaCargaVacio {
public:
    NombresPrueba(Bicho* a, Bicho* b) : comando(a), otro(b) {}
    const char* NombreBicho(const Bicho* b) override { return b == comando ? "Comando" : b == otro ? "Otro" : nullptr; }
    Bicho* BuscaBicho(const char* n) override
    {
        if (std::strcmp(n, "Comando") == 0) return comando;
        return std::strcmp(n, "Otro") == 0 ? otro : nullptr;
    }
    Bicho* comando;
    Bicho* otro;
};

class AUContacto : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        if (comando->GetOcupantes() == nullptr) {
            auto* r = new OcupantesRemolque;
            r->Inicializa(comando);
            comando->SetOcupantes(r);
        }
        remolque = comando->GetOcupantes();
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        const Vector3D& c = comando->GetPosicion();
        otro.SetEscenario(comando->GetEscenario());
        otro.SetPosicion({c.x, c.y + 40.0f, c.z}, comando->GetPoligono(), 0);
        otro.PonCompor(anotado = new Anotado);
        for (AccionUsuario* a : {static_cast<AccionUsuario*>(&pegarse), static_cast<AccionUsuario*>(&empujar),
                                 static_cast<AccionUsuario*>(&transporte)}) {
            ASSERT_EQ(a->Configura(nullptr), 0);
            ASSERT_EQ(a->Engancha(comando, compor), 0);
        }
        PonServiciosPersonajes(&inventario);
    }
    void TearDown() override
    {
        PonServiciosPersonajes(nullptr);
        if (remolque != nullptr && remolque->Contiene(&otro)) remolque->Quita(&otro);
        pegarse.Aborta();
        empujar.Aborta();
        transporte.Aborta();
        prueba::AguaDemo::TearDown();
    }
    void Pegate()
    {
        Orden o = OrdenBicho(V_PEGATE_A_BICHO, &otro);
        pegarse.Comienza(&o);
        ASSERT_EQ(pegarse.GetEstado(), AUPegarseABicho::PEGARSE_ANDANDO);
        TerminaMarcha(true);
        pegarse.Paso();
        ASSERT_EQ(pegarse.GetEstado(), AUPegarseABicho::PEGARSE_SIGUIENDO);
    }
    bool Pegado() const
    {
        return comando->IsEstado(AUPegarseABicho::PALABRA_PEGADO, AUPegarseABicho::CRIATURA2_PEGADO);
    }
    void Empujable(bool si)
    {
        if (si)
            otro.PonEstado(AUEmpujar::PALABRA_EMPUJABLE, AUEmpujar::EMPUJABLE);
        else
            otro.QuitaEstado(AUEmpujar::PALABRA_EMPUJABLE, AUEmpujar::EMPUJABLE);
    }

public:
    Bicho otro;
    Anotado* anotado = nullptr;  // owned by the other bicho
    OcupantesRemolque* remolque = nullptr;
    InventarioPrueba inventario;
    AUPegarseABicho pegarse;
    AUEmpujar empujar;
    AUTransportaObjeto transporte;
};

TEST_F(AUContacto, StickingEndsOnceTheCreatureIsDisabledOrRobbedOrTheTheftIsOver)
{
    struct Caso {
        const char* que;
        bool seguir;  // already stuck on, or still walking
        std::function<void(AUContacto&)> cambia;
        std::vector<int32_t> eventos;
    } const casos[] = {
        {"dead while walking", false, [](AUContacto& t) { t.otro.PonEstado(PALABRA_ENTIDAD, 0x1); }, {}},
        {"destroyed while following",
         true,
         [](AUContacto& t) { t.otro.PonEstado(PALABRA_ENTIDAD, 0x20); },
         {AUPegarseABicho::EVENTO_PEGADO, AUPegarseABicho::EVENTO_DESPEGADO}},
        {"robbed by another",
         true,
         [](AUContacto& t) { t.otro.PonEstado(PALABRA_ENTIDAD, AUPegarseABicho::ESTADO_ROBO); },
         {AUPegarseABicho::EVENTO_PEGADO, AUPegarseABicho::EVENTO_DESPEGADO}},
        {"message 172",
         true,
         [](AUContacto& t) {
             EXPECT_TRUE(t.pegarse.ProcesaMensaje(AUPegarseABicho::MENSAJE_ROBADO, nullptr));
             EXPECT_TRUE(t.pegarse.IsActiva());
         },
         {AUPegarseABicho::EVENTO_PEGADO, AUPegarseABicho::EVENTO_DESPEGADO}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        anotado->eventos.clear();
        otro.SetEstado(PALABRA_ENTIDAD, 0);
        if (c.seguir) {
            Pegate();
            EXPECT_TRUE(Pegado());
            ParametrosPersonaje p;
            pegarse.EntregaResultado(&p);
            EXPECT_EQ(p.bichoPegado, &otro);
        } else {
            Orden o = OrdenBicho(V_PEGATE_A_BICHO, &otro);
            pegarse.Comienza(&o);
        }
        c.cambia(*this);
        pegarse.Paso();
        EXPECT_FALSE(pegarse.IsActiva());
        EXPECT_FALSE(pegarse.IsRobado());
        EXPECT_FALSE(Pegado());
        EXPECT_EQ(anotado->eventos, c.eventos);
    }
}

TEST_F(AUContacto, StealingMarksBothPartiesUntilTheCharacterStopsExamining)
{
    inventario.puede = false;
    Pegate();
    Orden roba = OrdenDe(V_ROBA);
    EXPECT_TRUE(pegarse.ProcesaOrden(&roba));
    EXPECT_EQ(pegarse.GetEstado(), AUPegarseABicho::PEGARSE_SIGUIENDO);
    EXPECT_EQ(pegarse.GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_FALSE(otro.IsEstado(PALABRA_ENTIDAD, AUPegarseABicho::ESTADO_ROBO));

    inventario.puede = true;
    EXPECT_TRUE(pegarse.ProcesaOrden(&roba));
    ASSERT_EQ(pegarse.GetEstado(), AUPegarseABicho::PEGARSE_ROBANDO);
    EXPECT_EQ(inventario.ladron, comando);
    EXPECT_EQ(inventario.victima, &otro);
    EXPECT_TRUE(comando->IsEstado(PALABRA_ENTIDAD, AUPegarseABicho::ESTADO_ROBO));
    EXPECT_TRUE(otro.IsEstado(PALABRA_ENTIDAD, AUPegarseABicho::ESTADO_ROBO));
    // The victim's own theft mark does not end a theft in progress.
    pegarse.Paso();
    EXPECT_EQ(pegarse.GetEstado(), AUPegarseABicho::PEGARSE_ROBANDO);

    Orden deja = OrdenDe(V_DEJA_DE_EXAMINAR);
    EXPECT_TRUE(pegarse.ProcesaOrden(&deja));
    EXPECT_FALSE(pegarse.IsActiva());
    EXPECT_FALSE(comando->IsEstado(PALABRA_ENTIDAD, AUPegarseABicho::ESTADO_ROBO));
    EXPECT_FALSE(otro.IsEstado(PALABRA_ENTIDAD, AUPegarseABicho::ESTADO_ROBO));
    EXPECT_FALSE(Pegado());
    EXPECT_EQ(anotado->eventos,
              (std::vector<int32_t>{AUPegarseABicho::EVENTO_PEGADO, AUPegarseABicho::EVENTO_DESPEGADO}));
}

TEST_F(AUContacto, APushNeedsItsTargetPushableUntilThePushStarts)
{
    struct Caso {
        const char* que;
        int32_t pasosAntes;  // ticks with the target still pushable
        std::vector<int32_t> eventos;
    } const casos[] = {
        {"never pushable", -1, {}},
        {"stops while walking", 0, {AUEmpujar::EVENTO_ANUNCIO, AUEmpujar::EVENTO_FIN}},
        {"stops while turning", 1, {AUEmpujar::EVENTO_ANUNCIO, AUEmpujar::EVENTO_FIN}},
        {"stays pushable", 3, {AUEmpujar::EVENTO_ANUNCIO, AUEmpujar::EVENTO_EMPUJE, AUEmpujar::EVENTO_FIN}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        anotado->eventos.clear();
        Empujable(c.pasosAntes >= 0);
        Orden o = OrdenBicho(V_EMPUJA, &otro);
        EXPECT_TRUE(empujar.ProcesaOrden(&o));
        if (c.pasosAntes < 0) {
            EXPECT_FALSE(empujar.IsActiva());
            EXPECT_EQ(empujar.GetResultado(), RESULTADO_RECHAZADA);
        }
        for (int32_t i = 0; i < c.pasosAntes && empujar.IsActiva(); ++i) {
            TerminaMarcha(true);
            empujar.Paso();
            if (empujar.GetEstado() == AUEmpujar::EMPUJAR_EMPUJANDO) EXPECT_FALSE(empujar.IsCancelable());
        }
        Empujable(false);
        TerminaMarcha(true);
        empujar.Paso();
        // A push under way is played to its end.
        for (int32_t i = 0; i < 200 && empujar.GetEstado() == AUEmpujar::EMPUJAR_EMPUJANDO; ++i) {
            escena.Tick();
            empujar.Paso();
        }
        EXPECT_FALSE(empujar.IsActiva());
        EXPECT_EQ(anotado->eventos, c.eventos);
    }
}

TEST_F(AUContacto, ACarrierKeepsTheObjectThroughATeleportButANewOrderPutsItDown)
{
    struct Caso {
        const char* que;
        Orden orden;
        bool sigue;
    } const casos[] = {
        {"teleport", OrdenPunto(V_TELETRANSPORTATE_A_PUNTO, exterior, 1500.0f, 950.0f), true},
        {"another action's order", OrdenDe(V_AGACHATE), false},
    };
    // The commando's own action, the one his orders start (the behaviour owns its actions).
    auto* accion = dynamic_cast<AUTransportaObjeto*>(compor->BuscaAccion(AUTransportaObjeto::ID));
    if (accion == nullptr) {
        accion = new AUTransportaObjeto;
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(comando, compor), 0);
        compor->GetAcciones().Anade(accion);
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        anotado->eventos.clear();
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        Ordena(OrdenBicho(V_TRANSPORTA_OBJETO, &otro));
        ASSERT_EQ(compor->GetAccionActual(), accion);
        ASSERT_EQ(accion->GetEstado(), AUTransportaObjeto::TRANSPORTE_A_OBJETO);
        TerminaMarcha(true);
        accion->Paso();
        ASSERT_EQ(accion->GetEstado(), AUTransportaObjeto::TRANSPORTE_CARGANDO);
        ASSERT_TRUE(remolque->Contiene(&otro));
        EXPECT_TRUE(accion->IsCancelable());

        Ordena(c.orden);
        EXPECT_EQ(accion->IsActiva(), c.sigue);
        EXPECT_EQ(remolque->Contiene(&otro), c.sigue);
        if (c.sigue) {
            EXPECT_EQ(accion->GetEstado(), AUTransportaObjeto::TRANSPORTE_CARGANDO);
            EXPECT_EQ(otro.GetContenedor(), comando);
            EXPECT_EQ(anotado->eventos, std::vector<int32_t>{AUTransportaObjeto::EVENTO_COGIDO});
            accion->Finaliza(FIN_PROPIO);
        } else {
            EXPECT_EQ(otro.GetContenedor(), nullptr);
            EXPECT_EQ(anotado->eventos,
                      (std::vector<int32_t>{AUTransportaObjeto::EVENTO_COGIDO, AUTransportaObjeto::EVENTO_SOLTADO}));
        }
        EXPECT_FALSE(remolque->Contiene(&otro));
    }
}

TEST_F(AUContacto, SavedBlocksReadBackRangeCheckedAndShortBlocksAreRefused)
{
    NombresPrueba nombres(comando, &otro);
    PonMundoGrabaCarga(&nombres);
    auto guarda = [](AccionUsuario& a) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    };
    auto carga = [](AccionUsuario& a, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, b);
    };
    AccionUsuario base;
    ASSERT_EQ(base.Configura(nullptr), 0);
    ASSERT_EQ(base.Engancha(comando, compor), 0);
    const size_t inicio = guarda(base).size();

    Pegate();
    Empujable(true);
    Orden empuja = OrdenBicho(V_EMPUJA, &otro);
    empujar.Comienza(&empuja);
    ASSERT_TRUE(empujar.IsActiva());
    Orden coge = OrdenBicho(V_TRANSPORTA_OBJETO, &otro);
    transporte.Comienza(&coge);
    ASSERT_TRUE(transporte.IsActiva());

    struct Caso {
        const char* que;
        AccionUsuario* accion;
        std::function<std::unique_ptr<AccionUsuario>()> crea;
        int32_t estadoMalo;
    } const casos[] = {
        {"sticking", &pegarse, [] { return std::make_unique<AUPegarseABicho>(); }, 5},
        {"pushing", &empujar, [] { return std::make_unique<AUEmpujar>(); }, 4},
        {"carrying", &transporte, [] { return std::make_unique<AUTransportaObjeto>(); }, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::vector<uint8_t> bytes = guarda(*c.accion);
        ASSERT_GE(bytes.size(), inicio + 4);
        std::unique_ptr<AccionUsuario> leida = c.crea();
        ASSERT_EQ(carga(*leida, bytes), 0);
        EXPECT_TRUE(leida->IsActiva());
        EXPECT_EQ(guarda(*leida), bytes);
        for (const int32_t malo : {c.estadoMalo, -1}) {
            std::vector<uint8_t> mala = bytes;
            std::memcpy(&mala[inicio], &malo, 4);
            std::unique_ptr<AccionUsuario> rota = c.crea();
            EXPECT_EQ(carga(*rota, mala), 1) << malo;
            EXPECT_FALSE(rota->IsActiva());
        }
        const std::vector<uint8_t> corta(bytes.begin(), bytes.end() - 1);
        std::unique_ptr<AccionUsuario> cortada = c.crea();
        EXPECT_EQ(carga(*cortada, corta), 1);
        EXPECT_FALSE(cortada->IsActiva());
    }
    empujar.Finaliza(FIN_PROPIO);
    PonMundoGrabaCarga(nullptr);
}

}  // namespace
