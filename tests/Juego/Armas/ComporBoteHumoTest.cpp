// The smoke canister's behaviour over small scenes: how long its smoke hides, rolling into a wall,
// off a ledge and onto water, the sight lines its smoke cuts, and its save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Armas/ComporBoteHumo.h"
#include "Juego/Armas/EfectoHumo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Percepcion/LineasVista.h"
#include "MundoExplosionesPrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"

namespace {

using Bytes = std::vector<uint8_t>;

class BoteHumo : public PruebaExplosiones {
protected:
    void SetUp() override
    {
        sistema.Inicializa(BRDL_DIR_DEMO);
        sistemaAntes = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        fxAntes = g_LibreriaFX;
        g_LibreriaFX = &fx;
        ASSERT_EQ(datos.LeeTexto("[ .DATOS_POR_NOMBRE ( ( FRAMES_DURACION_BOTE_HUMO INT 250 )"
                                 " ( DISTANCIA_MAXIMA_BOTEHUMO FLOAT 150 ) ) ]",
                                 nullptr),
                  0);
        parametros.LeeDe(*datos.GetRaiz());
        parametrosAntes = g_ParGlobal;
        g_ParGlobal = &parametros;
        PonServiciosAnimador(&vistas);
    }
    void TearDown() override
    {
        // The puffs' graphics are in this fixture's views, which go before the world.
        mundo->BorraObjetosEfecto();
        PonServiciosAnimador(nullptr);
        g_ParGlobal = parametrosAntes;
        g_LibreriaFX = fxAntes;
        g_SistemaFicheros = sistemaAntes;
        sistema.Libera();
        if (bote) {
            bote->SueltaCompor();
            mundo->Listas().GetBichosBorrados().QuitaNodo(mundo->Listas().GetBichosBorrados().BuscaValor(bote.get()));
        }
    }
    void Escena(demo::MallaSector& malla)
    {
        auto lista = prueba::CargaEscena(malla.Termina("BOTE", {}));
        ASSERT_TRUE(lista);
        PonPropio(mundo->Gestores().GetGeometrias(), lista.release());
    }
    PoligonoMapa* SueloEn(float x, float y, float z)
    {
        GeometriaEscenario* g = mundo->GetGeometriaEscenario(0);
        return g ? g->GetPoligonoBajoPunto(x, y, z) : nullptr;
    }
    // A canister of scene 0 thrown from (x, y, z) along +x.
    void Lanza(float x, float y, float z)
    {
        bote = std::make_unique<Bicho>();
        bote->SetEscenario(0);
        bote->PonPosicion({x, y, z});
        bote->SetPoligono(SueloEn(x, y, z + 1.0f));
        bote->SetMarcasMundo(MARCA_EN_MUNDO);
        ASSERT_EQ(compor.InicializaDefecto(), 0);
        bote->PonCompor(&compor);
        ASSERT_EQ(compor.SetDueno(bote.get()), 0);
        EXPECT_EQ(bote->GetVisible(), 0) << "the world object is what shows";
        ParametrosBoteHumo p{0, x, y, z, bote->GetPoligono()};
        compor.RecibeEvento(EVENTO_BOTE_HUMO, &p);
    }
    int32_t Bocanadas()
    {
        int32_t n = 0;
        CLista<ObjetoEfecto*>& l = mundo->Efectos().GetObjetosEfecto();
        for (NodoAnillo* x = l.GetPrimero(); x != l.GetCabeza(); x = x->siguiente)
            n += dynamic_cast<EfectoHumoBote*>(CLista<ObjetoEfecto*>::Valor(x)) != nullptr ? 1 : 0;
        return n;
    }
    bool Borrado() { return mundo->Listas().GetBichosBorrados().Contiene(bote.get()); }

    SistemaFicheros sistema;
    SistemaFicheros* sistemaAntes = nullptr;
    GELibreriaFX fx;
    GELibreriaFX* fxAntes = nullptr;
    FicheroDatosTexto datos;
    ParGlobal parametros;
    ParGlobal* parametrosAntes = nullptr;
    prueba::ServiciosPrueba vistas;
    ComporBoteHumo compor;
    std::unique_ptr<Bicho> bote;
};

TEST_F(BoteHumo, TheSmokeHidesForItsDurationAndTheCanisterGoesOnItsFirstIdleTickAfter)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 1000, 100, 0);
    Escena(malla);
    Lanza(20, 50, 0);
    EXPECT_EQ(compor.GetDuracion(), 250);
    EXPECT_FLOAT_EQ(compor.GetVelocidad(), 2.0f) << "150 over the 75 decay steps";
    auto& volumenesMundo = mundo->ObjetosEscena().GetVolumenesEspeciales();
    int32_t tickDespeje = -1, tickBorrado = -1;
    bool rodo = false, paro = false;
    for (int32_t t = 1; t <= 300; ++t) {
        compor.Actualiza();
        rodo |= compor.GetEstado() == ComporBoteHumo::RODANDO;
        paro |= rodo && compor.GetEstado() == ComporBoteHumo::REPOSO;
        if (tickDespeje < 0 && t > 3 && compor.GetVolumenes().empty()) tickDespeje = t;
        if (tickBorrado < 0 && Borrado()) tickBorrado = t;
        EXPECT_EQ(volumenesMundo.GetCuenta(), int32_t(compor.GetVolumenes().size())) << t;
    }
    EXPECT_TRUE(rodo);
    EXPECT_TRUE(paro) << "after 70 ticks of moving it goes idle";
    EXPECT_EQ(tickDespeje, 251);
    // Launched on tick 1, rolling from tick 2; the ticks count from tick 3.
    EXPECT_EQ(tickBorrado, 253);
    // 150 units at full speed; the decay stops it short of that.
    EXPECT_GT(compor.GetPosicion().x, 80.0f) << "it rolled";
    EXPECT_LT(compor.GetPosicion().x, 170.0f);
    EXPECT_GT(Bocanadas(), 0);
    EXPECT_EQ(bote->GetPosicion(), compor.GetPosicion()) << "the creature follows";
}

TEST_F(BoteHumo, AgainstAWallItSmokesInPlaceWithAPairOfPuffsEveryTwelveTicks)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 100, 0);
    prueba::Caja(malla, 100, 0, 110, 100, 100);
    Escena(malla);
    Lanza(99, 50, 0);
    compor.Actualiza();
    compor.Actualiza();
    compor.Actualiza();
    EXPECT_EQ(compor.GetEstado(), ComporBoteHumo::HUMEANDO);
    const Vector3D quieto = compor.GetPosicion();
    std::vector<int32_t> pares;
    int32_t antes = Bocanadas();
    for (int32_t t = 4; t <= 100; ++t) {
        compor.Actualiza();
        if (Bocanadas() > antes) pares.push_back(t);
        antes = Bocanadas();
    }
    EXPECT_EQ(compor.GetPosicion(), quieto);
    ASSERT_GE(pares.size(), 5u);
    for (size_t i = 1; i < pares.size(); ++i) EXPECT_NEAR(pares[i] - pares[i - 1], 12, 1) << i;
    EXPECT_LE(pares.back(), 73) << "no puffs once idle";
    EXPECT_EQ(antes, 2 * int32_t(pares.size()));
}

TEST_F(BoteHumo, OffALedgeItFallsLayingSmokeEveryTickAndLandsOnTheFloorBelow)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 100, 50);
    prueba::Caja(malla, 100, 0, 400, 100, 0);
    Escena(malla);
    Lanza(90, 50, 50);
    PoligonoMapa* abajo = SueloEn(200, 50, 1);
    bool cayo = false;
    for (int32_t t = 1; t <= 40; ++t) {
        const size_t antes = compor.GetVolumenes().size();
        const bool cayendo = compor.GetEstado() == ComporBoteHumo::CAYENDO;
        compor.Actualiza();
        if (cayendo) {
            cayo = true;
            EXPECT_GT(compor.GetVolumenes().size(), antes) << t;
        }
    }
    EXPECT_TRUE(cayo);
    EXPECT_EQ(compor.GetPoligono(), abajo);
    EXPECT_NEAR(compor.GetPosicion().z, 0.0f, 0.01f);
}

TEST_F(BoteHumo, OnWaterItCannotRollAndSmokesInPlace)
{
    for (const uint8_t terreno : {uint8_t(TERRENO_AGUA), uint8_t(TERRENO_ORILLA), uint8_t(TERRENO_SUBMARINO)}) {
        SCOPED_TRACE(int(terreno));
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 1000, 100, 0).terreno = terreno;
        Escena(malla);
        if (bote) bote->SueltaCompor();
        Lanza(20, 50, 0);
        for (int32_t t = 0; t < 5; ++t) compor.Actualiza();
        EXPECT_EQ(compor.GetEstado(), ComporBoteHumo::HUMEANDO);
        EXPECT_EQ(compor.GetPosicion().x, 20.0f);
    }
}

TEST_F(BoteHumo, ASightLineThroughTheSmokeIsCutUntilItClearsThoughThePuffsStillDraw)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 100, 0).flags &= ~POLIGONO_TRANSITABLE;  // it smokes where it lands
    Escena(malla);
    Lanza(50, 50, 0);
    PoligonoMapa* suelo = SueloEn(10, 50, 1);
    const Vector3D ojo{10, 50, 60}, blanco{90, 50, 60};
    EXPECT_TRUE(IsLineaLibre(ojo, suelo, blanco, nullptr, nullptr));
    for (int32_t t = 0; t < 5; ++t) compor.Actualiza();
    ASSERT_FALSE(compor.GetVolumenes().empty());
    EXPECT_FALSE(IsLineaLibre(ojo, suelo, blanco, nullptr, nullptr)) << "the smoke hides";
    EXPECT_TRUE(IsLineaLibre(Vector3D{10, 90, 60}, suelo, Vector3D{90, 90, 60}, nullptr, nullptr))
        << "beside it the line is free";
    while (!compor.GetVolumenes().empty()) compor.Actualiza();
    EXPECT_TRUE(IsLineaLibre(ojo, suelo, blanco, nullptr, nullptr)) << "cleared";
    EXPECT_GT(Bocanadas(), 0) << "the puffs are still there";
}

TEST_F(BoteHumo, ASavedRollingCanisterComesBackWithItsSmokeInTheWorld)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 1000, 100, 0);
    Escena(malla);
    Lanza(20, 50, 0);
    for (int32_t t = 0; t < 10; ++t) compor.Actualiza();
    ASSERT_EQ(compor.GetEstado(), ComporBoteHumo::RODANDO);
    // The owner is saved by its name in the world; this one is in none.
    compor.QuitaDuenoBase();
    const Bytes guardado = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor.Serializa(d, f); });
    const size_t volumenes = compor.GetVolumenes().size();
    ASSERT_GT(volumenes, 0u);

    ComporBoteHumo copia;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }, guardado), 0);
    EXPECT_EQ(copia.GetEstado(), ComporBoteHumo::RODANDO);
    EXPECT_EQ(copia.GetPosicion(), compor.GetPosicion());
    EXPECT_EQ(copia.GetVolumenes().size(), volumenes);
    EXPECT_EQ(mundo->ObjetosEscena().GetVolumenesEspeciales().GetCuenta(), int32_t(2 * volumenes))
        << "the loaded smoke is in the world's list beside the saved one's";
    // Saved again, it gives the same block (a volume's placed outline is fresh once loaded, so
    // the first save may differ in that cache).
    const Bytes otra = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); });
    EXPECT_EQ(otra.size(), guardado.size());
    ComporBoteHumo tercera;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return tercera.Serializa(d, f); }, otra), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return tercera.Serializa(d, f); }), otra);
    tercera.Libera();
    // Every cut of the block fails and leaves no volume in the world.
    compor.Libera();
    copia.Libera();
    for (size_t n = 0; n < guardado.size(); n += 5) {
        ComporBoteHumo x;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return x.Serializa(d, f); },
                                 Bytes(guardado.begin(), guardado.begin() + long(n))),
                  1)
            << n;
        EXPECT_EQ(mundo->ObjetosEscena().GetVolumenesEspeciales().GetCuenta(), 0) << n;
    }
}

}  // namespace
