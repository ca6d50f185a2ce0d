// Bullet impacts in a small world: whom each class may hurt, the one hit on the world's walk after
// arming, the spot and height a creature must stand at, the first creature in the world's order,
// the impact event they send, their life, their image picked alike whether shown or not, the shots'
// impacts refused without a graphic, and the saved form with the checks of a load; with a scene
// view, the life of an impact that shows its graphic and the burst of a missed sniper bullet.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/EfectosPrueba.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Armas/Disparo.h"
#include "Juego/Armas/ImpactoBala.h"
#include "Juego/Armas/ImpactosMundo.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Mapa/DescImpacto.h"
#include "MundoExplosionesPrueba.h"
#include "comun/JuegoInstalado.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "comun/GrabaEnMemoria.h"

namespace {

class ImpactoBalaTest : public PruebaExplosiones {
protected:
    void SetUp() override
    {
        PonEscena(0.0f);
        PonOperacionesImpacto(&operaciones);
        tirador = NuevoBicho(20.0f, 50.0f);
        tirador->SetNombre("TIRADOR");
        tirador->SetBandoDefinido(BANDO_ALEMAN);
        tirador->SetBandoActual(BANDO_ALEMAN);
    }
    void TearDown() override { PonOperacionesImpacto(nullptr); }

    // An impact of the shooter's starting side at a point of the floor, started without its graphic
    // and handed to the world, armed unless told otherwise.
    ImpactoBala* Impacto(const Vector3D& p, bool desarmado = false, int32_t codigo = 5)
    {
        ImpactoBase* i = CreaImpactoPorBando(tirador->GetBandoDefinido());
        EXPECT_NE(i, nullptr);
        if (i == nullptr) return nullptr;
        EXPECT_EQ(i->Inicia(tirador, &p, Suelo(p.x, p.y), codigo, false, false, false, false, 0), 0);
        EXPECT_TRUE(mundo->AnadeImpacto(i, operaciones.GetLiberador()));
        i->Arma(desarmado);
        return static_cast<ImpactoBala*>(i);
    }
    Bicho* Victima(float x, float y, int32_t actual, int32_t inicial)
    {
        Bicho* b = NuevoBicho(x, y);
        b->SetBandoDefinido(inicial);
        b->SetBandoActual(actual);
        return b;
    }
    // The creature out of the world's collision list, and no impact left.
    void Fuera(Bicho* b)
    {
        auto& choc = mundo->Listas().GetListaChoc().GetElementos();
        choc.QuitaNodo(choc.BuscaValor(b));
        mundo->Efectos().GetImpactos().VaciaBorrando();
    }
    int32_t Golpes(Bicho* b) { return int32_t(Compor(b).codigos.size()); }
    int32_t Vivos() { return mundo->Efectos().GetImpactos().GetCuenta(); }

    OperacionesImpactoBalas operaciones;
    Bicho* tirador = nullptr;
};

TEST_F(ImpactoBalaTest, TheShootersStartingSideDecidesWhomItHurts)
{
    struct Caso {
        int32_t tiradorInicial;
        int32_t victimaActual;
        int32_t victimaInicial;
        bool hiere;
    };
    const Caso casos[] = {
        // Allied shooters: the enemy and the neutral, never one who started allied.
        {BANDO_ALIADO, BANDO_ALEMAN, BANDO_ALEMAN, true},
        {BANDO_ALIADO, BANDO_NEUTRAL, BANDO_NEUTRAL, true},
        {BANDO_ALIADO, BANDO_ALEMAN, BANDO_ALIADO, false},
        {BANDO_ALIADO, BANDO_ALIADO, BANDO_ALIADO, false},
        // Enemy shooters: the allied and the neutral, whatever they started as.
        {BANDO_ALEMAN, BANDO_ALIADO, BANDO_ALIADO, true},
        {BANDO_ALEMAN, BANDO_NEUTRAL, BANDO_ALEMAN, true},
        {BANDO_ALEMAN, BANDO_ALEMAN, BANDO_ALIADO, false},
        // Neutral shooters: the enemy only.
        {BANDO_NEUTRAL, BANDO_ALEMAN, BANDO_ALEMAN, true},
        {BANDO_NEUTRAL, BANDO_ALIADO, BANDO_ALIADO, false},
        {BANDO_NEUTRAL, BANDO_NEUTRAL, BANDO_NEUTRAL, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tiradorInicial) + " at " + std::to_string(c.victimaActual) + "/" +
                     std::to_string(c.victimaInicial));
        // The current side of the shooter plays no part.
        tirador->SetBandoDefinido(c.tiradorInicial);
        tirador->SetBandoActual(BANDO_ALEMAN);
        Bicho* v = Victima(200.0f, 50.0f, c.victimaActual, c.victimaInicial);
        ImpactoBala* i = Impacto({200.0f, 50.0f, 0.0f});
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->GetTipo(), c.tiradorInicial);
        for (int t = 0; t < 3; ++t) mundo->ActualizaImpactos();
        EXPECT_EQ(Golpes(v), c.hiere ? 1 : 0);
        Fuera(v);
    }
    EXPECT_EQ(CreaImpactoPorBando(3), nullptr);
    EXPECT_EQ(CreaImpactoPorBando(-1), nullptr);
}

TEST_F(ImpactoBalaTest, OneHitOnTheWalkAfterArmingThenGoneAfterSevenTicks)
{
    Bicho* v = Victima(200.0f, 50.0f, BANDO_ALIADO, BANDO_ALIADO);
    ImpactoBala* i = Impacto({200.0f, 50.0f, 0.0f}, false, 5);
    ASSERT_NE(i, nullptr);
    // The walk in the tick it was armed finds its tick count at 0.
    mundo->ActualizaImpactos();
    EXPECT_EQ(Golpes(v), 0);
    mundo->ActualizaImpactos();
    ASSERT_EQ(Golpes(v), 1);
    EXPECT_EQ(Compor(v).descriptor.codigo, 5);
    EXPECT_EQ(Compor(v).descriptor.dano, GetPlantillaImpacto(5).dano);
    EXPECT_EQ(Compor(v).impacto.fuente, tirador);
    EXPECT_EQ(Compor(v).impacto.dummyFuente, nullptr);
    EXPECT_FLOAT_EQ(Compor(v).impacto.x, 20.0f);
    EXPECT_EQ(Compor(v).impacto.poligono, tirador->GetPoligono());
    // Seven ticks in all without a graphic; the world deletes it on the seventh.
    for (int t = 0; t < 4; ++t) mundo->ActualizaImpactos();
    EXPECT_EQ(Vivos(), 1);
    mundo->ActualizaImpactos();
    EXPECT_EQ(Vivos(), 0);
    EXPECT_EQ(Golpes(v), 1);
}

TEST_F(ImpactoBalaTest, UnarmedOrShieldedNobodyIsHurt)
{
    Bicho* v = Victima(200.0f, 50.0f, BANDO_ALIADO, BANDO_ALIADO);
    ASSERT_NE(Impacto({200.0f, 50.0f, 0.0f}, true), nullptr);
    for (int t = 0; t < 8; ++t) mundo->ActualizaImpactos();
    EXPECT_EQ(Golpes(v), 0);
    EXPECT_EQ(Vivos(), 0);
    // A creature that takes no bullets.
    v->PonEstado(PALABRA_ENTIDAD, ENTIDAD_NO_RECIBE_BALAS);
    ASSERT_NE(Impacto({200.0f, 50.0f, 0.0f}), nullptr);
    for (int t = 0; t < 3; ++t) mundo->ActualizaImpactos();
    EXPECT_EQ(Golpes(v), 0);
}

TEST_F(ImpactoBalaTest, TheSpotAndTheHeightACreatureMustStandAt)
{
    // The creatures' cylinders: radius 10, height 50; the impact reaches 10 further and 15 up.
    struct Caso {
        const char* nombre;
        Vector3D impacto;
        float alturaVictima;
        bool hiere;
    };
    const Caso casos[] = {
        {"on it", {200.0f, 50.0f, 0.0f}, 0.0f, true},
        {"within the widened radius", {219.0f, 50.0f, 0.0f}, 0.0f, true},
        {"beyond it", {221.0f, 50.0f, 0.0f}, 0.0f, false},
        {"15 below its feet", {200.0f, 50.0f, 0.0f}, 15.0f, true},
        {"20 below its feet", {200.0f, 50.0f, 0.0f}, 20.0f, false},
        {"at its head", {200.0f, 50.0f, 50.0f}, 0.0f, true},
        {"above its head", {200.0f, 50.0f, 51.0f}, 0.0f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bicho* v = Victima(200.0f, 50.0f, BANDO_ALIADO, BANDO_ALIADO);
        v->PonPosicion({200.0f, 50.0f, c.alturaVictima});
        ASSERT_NE(Impacto(c.impacto), nullptr);
        for (int t = 0; t < 3; ++t) mundo->ActualizaImpactos();
        EXPECT_EQ(Golpes(v), c.hiere ? 1 : 0);
        Fuera(v);
    }
}

TEST_F(ImpactoBalaTest, OfTwoAtOneSpotOnlyTheFirstInWorldOrder)
{
    Bicho* primero = Victima(200.0f, 50.0f, BANDO_ALIADO, BANDO_ALIADO);
    Bicho* segundo = Victima(205.0f, 50.0f, BANDO_ALIADO, BANDO_ALIADO);
    ASSERT_NE(Impacto({202.0f, 50.0f, 0.0f}), nullptr);
    for (int t = 0; t < 3; ++t) mundo->ActualizaImpactos();
    EXPECT_EQ(Golpes(primero), 1);
    EXPECT_EQ(Golpes(segundo), 0);
    // One it may not hurt does not take the hit from the next.
    primero->SetBandoActual(BANDO_ALEMAN);
    ASSERT_NE(Impacto({202.0f, 50.0f, 0.0f}), nullptr);
    for (int t = 0; t < 3; ++t) mundo->ActualizaImpactos();
    EXPECT_EQ(Golpes(primero), 1);
    EXPECT_EQ(Golpes(segundo), 1);
}

TEST_F(ImpactoBalaTest, ItsOwnValueAndAShotThroughAWindow)
{
    Dummy dummy;
    dummy.dueno = tirador;
    dummy.posicion = {30.0f, 60.0f, 0.0f};
    tirador->SetDummy(&dummy);
    Bicho* v = Victima(200.0f, 50.0f, BANDO_ALIADO, BANDO_ALIADO);
    ImpactoBala2 i;
    const Vector3D p{200.0f, 50.0f, 0.0f};
    ASSERT_EQ(i.Inicia(tirador, &p, Suelo(200.0f, 50.0f), 1, true, false, false, true, 51), 0);
    i.Arma(false);
    i.ImpactaBicho(v);
    ASSERT_EQ(Golpes(v), 1);
    EXPECT_EQ(Compor(v).descriptor.codigo, 1);
    EXPECT_EQ(Compor(v).descriptor.dano, 51);
    EXPECT_EQ(Compor(v).impacto.fuente, nullptr);
    EXPECT_EQ(Compor(v).impacto.dummyFuente, &dummy);
    // Its hit is made once.
    i.ImpactaBicho(v);
    EXPECT_EQ(Golpes(v), 1);
    tirador->SetDummy(nullptr);
    // Through a window without a dummy, or without shooter, spot or floor, nothing starts.
    EXPECT_EQ(i.Inicia(tirador, &p, Suelo(200.0f, 50.0f), 1, true, false, false, false, 0), 1);
    EXPECT_EQ(i.Inicia(nullptr, &p, Suelo(200.0f, 50.0f), 1, false, false, false, false, 0), 1);
    EXPECT_EQ(i.Inicia(tirador, nullptr, Suelo(200.0f, 50.0f), 1, false, false, false, false, 0), 1);
    EXPECT_EQ(i.Inicia(tirador, &p, nullptr, 1, false, false, false, false, 0), 1);
    EXPECT_FALSE(i.IsConfigurado());
}

TEST_F(ImpactoBalaTest, TheImageIsPickedAlikeWhetherShownOrNot)
{
    // No scene view here: a shown graphic cannot be made and the start fails, after its pick.
    const Vector3D p{200.0f, 50.0f, 0.0f};
    std::vector<int32_t> sinGrafico, conGrafico;
    for (bool muestra : {false, true}) {
        ReiniciaAleatorioEfectos();
        for (int n = 0; n < 6; ++n) {
            ImpactoBala1 i;
            EXPECT_EQ(i.Inicia(tirador, &p, Suelo(200.0f, 50.0f), 1, false, false, muestra, false, 0), muestra ? 1 : 0);
            (muestra ? conGrafico : sinGrafico).push_back(i.GetImagen());
        }
        (muestra ? conGrafico : sinGrafico).push_back(AleatorioEfectos());
    }
    EXPECT_EQ(sinGrafico, conGrafico);
    // A shot's impact, through the shots' face the game installs, shows its graphic: refused here,
    // and the world keeps nothing.
    prueba::JuegoInstalado juego;
    EXPECT_FALSE(GetServiciosDisparos().CreaImpacto(tirador, false, 5, false, {p, Suelo(200.0f, 50.0f)}, false, 0));
    EXPECT_EQ(Vivos(), 0);
}

TEST_F(ImpactoBalaTest, SnappedToTheFloor)
{
    const Vector3D alto{200.0f, 50.0f, 30.0f};
    ImpactoBala1 i;
    ASSERT_EQ(i.Inicia(tirador, &alto, Suelo(200.0f, 50.0f), 1, false, true, false, false, 0), 0);
    EXPECT_FLOAT_EQ(i.GetPosicion().z, 0.0f);
    ASSERT_EQ(i.Inicia(tirador, &alto, Suelo(200.0f, 50.0f), 1, false, false, false, false, 0), 0);
    EXPECT_FLOAT_EQ(i.GetPosicion().z, 30.0f);
}

std::vector<uint8_t> Graba(ImpactoBase& i)
{
    return GrabaEnMemoria([&](int32_t direccion, FlujoGrabaCarga* f) { return i.Serializa(direccion, f); });
}

int32_t Carga(ImpactoBase& i, const std::vector<uint8_t>& b)
{
    return CargaDeMemoria([&](int32_t direccion, FlujoGrabaCarga* f) { return i.Serializa(direccion, f); }, b);
}

TEST_F(ImpactoBalaTest, TheSavedFormReadsBackAndABrokenOneIsRefused)
{
    Bicho* v = Victima(200.0f, 50.0f, BANDO_ALIADO, BANDO_ALIADO);
    ImpactoBala* i = Impacto({200.0f, 50.0f, 0.0f}, false, 4);
    ASSERT_NE(i, nullptr);
    mundo->ActualizaImpactos();
    const std::vector<uint8_t> bytes = Graba(*i);
    // Configured, shooter, position, polygon, six bytes, four words, then code and ticks left.
    ImpactoBala2 cargado;
    // The shooter is saved by name; this world's lists hold none, so it reads back as none.
    ASSERT_EQ(Carga(cargado, bytes), 0);
    EXPECT_EQ(cargado.GetTirador(), nullptr);
    EXPECT_TRUE(cargado.IsGolpeando());
    EXPECT_EQ(cargado.GetCodigo(), 4);
    EXPECT_EQ(cargado.GetTicksRestantes(), ImpactoBala::TICKS_VIDA - 1);
    EXPECT_FALSE(cargado.IsConGrafico());
    cargado.ImpactaBicho(v);
    EXPECT_EQ(Compor(v).descriptor.codigo, 4);
    // Every short read fails.
    for (size_t n = 0; n < bytes.size(); ++n) {
        ImpactoBala2 corto;
        EXPECT_EQ(Carga(corto, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n;
        EXPECT_FALSE(corto.IsConfigurado()) << n;
    }
    // Values out of range: a flag byte, the code, the ticks left.
    const size_t codigo = bytes.size() - 8, restantes = bytes.size() - 4;
    struct Caso {
        const char* nombre;
        size_t posicion;
        uint8_t valor;
    };
    const Caso casos[] = {
        {"configured", 0, 2},
        {"code", codigo, uint8_t(NUM_PLANTILLAS_IMPACTO)},
        {"code negative", codigo + 3, 0x80},
        {"ticks left", restantes, uint8_t(ImpactoBala::TICKS_VIDA_GRAFICO + 1)},
        {"ticks left negative", restantes + 3, 0x80},
    };
    for (const Caso& c : casos) {
        std::vector<uint8_t> malo = bytes;
        malo[c.posicion] = c.valor;
        ImpactoBala2 x;
        EXPECT_EQ(Carga(x, malo), 1) << c.nombre;
        EXPECT_FALSE(x.IsConfigurado()) << c.nombre;
    }
    // An unconfigured impact saves its one byte.
    ImpactoBala3 vacio;
    EXPECT_EQ(Graba(vacio).size(), 1u);
}

}  // namespace

namespace {

// With the scene's 3D view and the demo's effects library: the bullet-burst graphics are made.
class ImpactoBalaConVistaTest : public ImpactoBalaTest {
protected:
    struct AnimadorConVista : ServiciosAnimador {
        GEEscenarioEfectos* vista = nullptr;
        GEEscenarioEfectos* GetEscenarioEfectos(int32_t i) override { return i == 0 ? vista : nullptr; }
    };
    void SetUp() override
    {
        ImpactoBalaTest::SetUp();
        sistema.Inicializa(BRDL_DIR_DEMO);
        anteriorSistema = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        anteriorFX = g_LibreriaFX;
        g_LibreriaFX = &fx;
        animador.vista = &vista;
        PonServiciosAnimador(&animador);
        // The one scene counts, so that the impacts and bullets know theirs.
        mundo->SetNumEscenariosMundo(1);
    }
    void TearDown() override
    {
        // The impacts' graphics go before the view they are in.
        mundo->Efectos().GetImpactos().VaciaBorrando();
        PonServiciosAnimador(nullptr);
        g_LibreriaFX = anteriorFX;
        g_SistemaFicheros = anteriorSistema;
        sistema.Libera();
        ImpactoBalaTest::TearDown();
    }

    SistemaFicheros sistema;
    SistemaFicheros* anteriorSistema = nullptr;
    GELibreriaFX fx;
    GELibreriaFX* anteriorFX = nullptr;
    prueba::EscenarioPrueba vista;
    AnimadorConVista animador;
};

// An impact that shows its graphic lives as long as the graphic plays, 14 ticks; one saved half
// way and loaded, which has no graphic, ends on the same tick.
TEST_F(ImpactoBalaConVistaTest, WithItsGraphicAnImpactLivesFourteenTicksAlsoOnceLoaded)
{
    const Vector3D p{200.0f, 50.0f, 0.0f};
    ImpactoBase* i = CreaImpactoPorBando(tirador->GetBandoDefinido());
    ASSERT_NE(i, nullptr);
    ASSERT_EQ(i->Inicia(tirador, &p, Suelo(200.0f, 50.0f), 5, false, false, true, false, 0), 0);
    ASSERT_TRUE(static_cast<ImpactoBala*>(i)->IsConGrafico());
    ASSERT_TRUE(mundo->AnadeImpacto(i, operaciones.GetLiberador()));
    i->Arma(false);
    for (int t = 0; t < 5; ++t) mundo->ActualizaImpactos();
    ImpactoBala2 cargado;
    std::vector<uint8_t> bytes = Graba(*i);
    // This world's scene has no floor a load can find: the impact is read back as one of no scene
    // (its scene word, before the window and value bytes, the value, the code and the ticks left).
    const int32_t sinEscena = -1;
    std::memcpy(&bytes[bytes.size() - 18], &sinEscena, 4);
    ASSERT_EQ(Carga(cargado, bytes), 0);
    EXPECT_FALSE(cargado.IsConGrafico());
    int32_t vivo = 5, vivoCargado = 5;
    while (Vivos() > 0 && vivo < 100) {
        mundo->ActualizaImpactos();
        ++vivo;
    }
    while (!cargado.IsTerminado() && vivoCargado < 100) {
        cargado.Actualiza();
        ++vivoCargado;
    }
    EXPECT_EQ(vivo, ImpactoBala::TICKS_VIDA_GRAFICO);
    EXPECT_EQ(vivoCargado, vivo);
}

// A sniper bullet that misses bursts where it went, for the 14 ticks its graphic plays.
TEST_F(ImpactoBalaConVistaTest, AMissedSniperBulletBurstsWhereItWent)
{
    Bicho* blanco = Victima(250.0f, 50.0f, BANDO_ALIADO, BANDO_ALIADO);
    std::unique_ptr<Disparo> d(CreaDisparoPorClase("DisparoRifleFranco"));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Inicia(tirador), 0);
    auto* rifle = static_cast<DisparoRifleFranco*>(d.get());
    const Vector3D dentro{250.0f, 55.0f, 0.0f}, fuera{250.0f, 70.0f, 0.0f};
    d->DisparaABicho(blanco, &dentro);
    EXPECT_FALSE(rifle->IsConGrafico()) << "a hit shows none";
    d->DisparaABicho(blanco, &fuera);
    ASSERT_TRUE(rifle->IsConGrafico());
    EXPECT_EQ(vista.Cuenta(0) + vista.Cuenta(1), 1u);
    int32_t ticks = 0;
    while (rifle->IsConGrafico() && ticks < 100) {
        d->Actualiza();
        ++ticks;
    }
    EXPECT_EQ(ticks, 14);
    EXPECT_EQ(vista.Cuenta(0) + vista.Cuenta(1), 0u);
    d->Desconfigura();
}

}  // namespace
