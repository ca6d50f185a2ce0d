// The binoculars on the demo commando: he turns to a soldier or a window (or takes them out at once
// when already facing it), watches it through a view request of the target's kind, follows a soldier
// from the window it stood at to wherever it goes, puts them away after eight steps without a free
// line of sight (also on the first use), and ends at once on order 172 before watching began.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUPrismaticos.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "base/AngulosBinarios.h"

namespace {

// The view requests posted ({kind, target}) and removed (ids).
class VistasAnotadas : public ServiciosPersonajes {
public:
    int32_t PideVistaObjeto(Bicho*, int32_t tipo, Bicho* objeto) override
    {
        pedidas.emplace_back(tipo, objeto);
        return int32_t(pedidas.size()) + 10;
    }
    void QuitaPeticionVista(int32_t id) override { quitadas.push_back(id); }
    std::vector<std::pair<int32_t, Bicho*>> pedidas;
    std::vector<int32_t> quitadas;
};

class AUPrismaticosDemo : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        serviciosAntes = &GetServiciosPersonajes();
        PonServiciosPersonajes(&vistas);
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        Encara(0);
        accion = dynamic_cast<AUPrismaticos*>(compor->BuscaAccion(AUPrismaticos::ID));
        if (accion == nullptr) {
            propia.Configura(nullptr);
            propia.Engancha(comando, compor);
            accion = &propia;
        }
        volumen.SetCilindro(90.0f, 12.0f);
        blanco.SetVolumenColision(&volumen);
        blanco.SetTipoCompor(TPB_SOLDADO, &datos);
        PonBlanco(1570.0f, 900.0f, 0.0f);
    }
    void TearDown() override
    {
        blanco.SetDummy(nullptr);
        blanco.SueltaVolumenColision();
        PonServiciosPersonajes(serviciosAntes);
        prueba::AguaDemo::TearDown();
    }
    void Encara(uint32_t angulo) { comando->SetPosicion(comando->GetPosicion(), comando->GetPoligono(), angulo); }
    void PonBlanco(float x, float y, float z)
    {
        PoligonoMapa* p = Suelo(exterior, x, y);
        blanco.SetEscenario(exterior);
        blanco.SetPosicion({x, y, (p != nullptr ? p->GetAlturaEn(x, y) : 0.0f) + z}, p, 0);
    }
    bool LineaLibre()
    {
        Vector3D ojo = comando->GetPosicion();
        ojo.z += 90.0f;
        Vector3D mirado = blanco.GetPosicion();
        mirado.z += 90.0f;
        return comando->GetPoligono()->geometria->IsLineaVisionLibre(ojo, mirado);
    }
    // The soldier somewhere the commando cannot see; false when the demo has no such place.
    bool EscondeBlanco()
    {
        const float sitios[][3] = {{1470.0f, 900.0f, -400.0f}, {2100.0f, 1650.0f, 0.0f}, {-3000.0f, -3000.0f, 0.0f}};
        for (const auto& s : sitios) {
            const Vector3D antes = blanco.GetPosicion();
            PoligonoMapa* suelo = blanco.GetPoligono();
            blanco.SetPosicion({s[0], s[1], antes.z + s[2]}, suelo, 0);
            if (!LineaLibre()) return true;
            blanco.SetPosicion(antes, suelo, 0);
        }
        return false;
    }
    void Mira()
    {
        Orden orden = OrdenBicho(V_MIRA_CON_PRISMATICOS, &blanco);
        EXPECT_TRUE(accion->ProcesaOrden(&orden));
    }
    // Steps until the binoculars are out (at most 40 ticks).
    void HastaMirar()
    {
        if (accion->GetEstado() == AUPrismaticos::PRISMATICOS_GIRANDO) {
            TerminaMarcha(true);
            accion->Paso();
        }
        for (int32_t i = 0; i < 40 && accion->GetEstado() == AUPrismaticos::PRISMATICOS_SACANDO; ++i) {
            escena.Tick();
            accion->Paso();
        }
        ASSERT_EQ(accion->GetEstado(), AUPrismaticos::PRISMATICOS_MIRANDO);
    }

    VistasAnotadas vistas;
    ServiciosPersonajes* serviciosAntes = nullptr;
    AUPrismaticos* accion = nullptr;
    AUPrismaticos propia;
    Bicho blanco;
    int32_t datos[8] = {};
    VolumenColision volumen;
    Dummy dummy;
};

// Facing the soldier he takes them out at once; otherwise he turns first, and a failed turn ends
// the action without a request. Order 172 before the binoculars are out ends at once, without the
// put-away animation; order 171 while watching is ignored.
TEST_F(AUPrismaticosDemo, TurnTakeOutAndOrdersBeforeWatching)
{
    struct Caso {
        const char* que;
        uint32_t angulo;
        int32_t estadoInicial;
        bool turnoFalla;
        bool guardaAntes;
    } const casos[] = {
        {"facing: out at once", 0, AUPrismaticos::PRISMATICOS_SACANDO, false, false},
        {"facing away: turn, then out", 0x80000000u, AUPrismaticos::PRISMATICOS_GIRANDO, false, false},
        {"the turn fails", 0x80000000u, AUPrismaticos::PRISMATICOS_GIRANDO, true, false},
        {"172 while turning", 0x80000000u, AUPrismaticos::PRISMATICOS_GIRANDO, false, true},
        {"172 while taking out", 0, AUPrismaticos::PRISMATICOS_SACANDO, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        vistas.pedidas.clear();
        Encara(c.angulo);
        Mira();
        ASSERT_EQ(accion->GetEstado(), c.estadoInicial);
        EXPECT_EQ(accion->GetObjetivo(), &blanco);
        EXPECT_EQ(comando->GetEstadoByte1(), 1);
        if (c.guardaAntes) {
            Orden guarda = OrdenDe(V_GUARDA_PRISMATICOS);
            EXPECT_TRUE(accion->ProcesaOrden(&guarda));
            EXPECT_FALSE(accion->IsActiva());
            EXPECT_TRUE(vistas.pedidas.empty());
            EXPECT_EQ(comando->GetEstadoByte1(), 0);
            continue;
        }
        if (c.estadoInicial == AUPrismaticos::PRISMATICOS_GIRANDO) {
            TerminaMarcha(!c.turnoFalla);
            accion->Paso();
            if (c.turnoFalla) {
                EXPECT_FALSE(accion->IsActiva());
                EXPECT_TRUE(vistas.pedidas.empty());
                continue;
            }
            ASSERT_EQ(accion->GetEstado(), AUPrismaticos::PRISMATICOS_SACANDO);
        }
        HastaMirar();
        ASSERT_EQ(vistas.pedidas.size(), 1u);
        EXPECT_EQ(vistas.pedidas[0], std::make_pair(AUPrismaticos::PETICION_SOLDADO, &blanco));
        // Another target while watching changes nothing.
        Bicho otro;
        Orden orden = OrdenBicho(V_MIRA_CON_PRISMATICOS, &otro);
        EXPECT_TRUE(accion->ProcesaOrden(&orden));
        EXPECT_EQ(accion->GetObjetivo(), &blanco);
        accion->Finaliza(FIN_PROPIO);
        EXPECT_EQ(vistas.quitadas.back(), 11);
        EXPECT_EQ(comando->GetEstadoByte1(), 0);
    }
}

// A window is watched through request kind 1 and published as the watched window while the request
// stands; order 172 while watching removes the request and puts the binoculars away.
TEST_F(AUPrismaticosDemo, AWindowIsPublishedWhileWatched)
{
    blanco.SetTipoCompor(TPB_VENTANA, &datos);
    Mira();
    HastaMirar();
    ASSERT_EQ(vistas.pedidas.size(), 1u);
    EXPECT_EQ(vistas.pedidas[0].first, AUPrismaticos::PETICION_VENTANA);
    ParametrosPersonaje p;
    EXPECT_EQ(accion->EntregaResultado(&p), 0);
    EXPECT_EQ(p.objetivoVentana, &blanco);
    EXPECT_FALSE(p.IsCapacidad(AUPrismaticos::CAPACIDAD_PRISMATICOS));

    Orden guarda = OrdenDe(V_GUARDA_PRISMATICOS);
    EXPECT_TRUE(accion->ProcesaOrden(&guarda));
    EXPECT_EQ(accion->GetEstado(), AUPrismaticos::PRISMATICOS_GUARDANDO);
    EXPECT_EQ(vistas.quitadas, std::vector<int32_t>{11});
    ParametrosPersonaje despues;
    accion->EntregaResultado(&despues);
    EXPECT_EQ(despues.objetivoVentana, nullptr);
    for (int32_t i = 0; i < 40 && accion->IsActiva(); ++i) {
        escena.Tick();
        accion->Paso();
    }
    EXPECT_FALSE(accion->IsActiva());
}

// A soldier at a window of the commando's scene is watched through request kind 7 at the window's
// dummy; once the soldier leaves that window the commando looks at the soldier himself.
TEST_F(AUPrismaticosDemo, ASoldierLeavingAWindowIsFollowed)
{
    Bicho ventana;
    int32_t datosVentana[8] = {};
    ventana.SetTipoCompor(TPB_VENTANA, &datosVentana);
    blanco.SetObjetoPaso(PASO_VENTANA, &ventana);
    dummy.inicializado = 1;
    dummy.sector = Suelo(exterior, 1560.0f, 880.0f);
    ASSERT_NE(dummy.sector, nullptr);
    dummy.posicion = {1560.0f, 880.0f, dummy.sector->GetAlturaEn(1560.0f, 880.0f)};
    blanco.SetDummy(&dummy);
    Mira();
    HastaMirar();
    ASSERT_EQ(vistas.pedidas.size(), 1u);
    EXPECT_EQ(vistas.pedidas[0].first, AUPrismaticos::PETICION_SOLDADO_EN_VENTANA);
    EXPECT_FLOAT_EQ(accion->PuntoMirado().x, 1560.0f);
    EXPECT_FLOAT_EQ(accion->PuntoMirado().y, 880.0f);
    blanco.SetObjetoPaso(PASO_VENTANA, nullptr);
    EXPECT_FLOAT_EQ(accion->PuntoMirado().x, 1570.0f);
    EXPECT_FLOAT_EQ(accion->PuntoMirado().y, 900.0f);
    accion->Finaliza(FIN_PROPIO);
}

// With the sight blocked from the first step of watching, the binoculars stay out for eight steps
// and are put away on the eighth, the request removed; a free look in between gives them their
// full time again.
TEST_F(AUPrismaticosDemo, TheFirstBlockedLookKeepsTheBinocularsOut)
{
    ASSERT_TRUE(LineaLibre());
    Mira();
    ASSERT_TRUE(EscondeBlanco()) << "no place of the demo hides the soldier";
    HastaMirar();
    for (int32_t paso = 1; paso < AUPrismaticos::VISTA_MAXIMA; ++paso) {
        accion->Paso();
        ASSERT_EQ(accion->GetEstado(), AUPrismaticos::PRISMATICOS_MIRANDO) << paso;
    }
    PonBlanco(1570.0f, 900.0f, 0.0f);
    accion->Paso();
    EXPECT_EQ(accion->GetVistaRestante(), AUPrismaticos::VISTA_MAXIMA);
    ASSERT_TRUE(EscondeBlanco());
    for (int32_t paso = 1; paso < AUPrismaticos::VISTA_MAXIMA; ++paso) accion->Paso();
    EXPECT_EQ(accion->GetEstado(), AUPrismaticos::PRISMATICOS_MIRANDO);
    EXPECT_TRUE(vistas.quitadas.empty());
    accion->Paso();
    EXPECT_EQ(accion->GetEstado(), AUPrismaticos::PRISMATICOS_GUARDANDO);
    EXPECT_EQ(vistas.quitadas, std::vector<int32_t>{11});
    EXPECT_FALSE(accion->IsPeticionActiva());
    accion->Finaliza(FIN_PROPIO);
}

}  // namespace
