// The splash of a character entering water in the demo mission: the sound on its side's channel,
// the noise enemies hear, the twenty-image sequence the world steps and deletes, and what happens
// when any part of it cannot be made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineGrafico/Efectos/GEEfecto.h"
#include "EngineGrafico/Efectos/GEEfectoSecuencia.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/EfectoSalpicadura.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/SonidoFisicoCallado.h"
#include "comun/EscenaDemo.h"
#include "sound/GestorSndFis.h"

namespace {

// The positional sounds played: code, scenario, channel and volume.
class SonidosOidos : public SonidoFisicoCallado {
public:
    uint32_t ReproduceEnPosicion(GestorSndFis*, uint32_t c, const Vector3D&, int32_t e, float v, int32_t g,
                                 const char*) override
    {
        oidos.push_back(std::to_string(c) + " " + std::to_string(e) + " " + std::to_string(g) + " " +
                        std::to_string(int(v * 100)));
        return 1;
    }
    std::vector<std::string> oidos;
};

// An effect that counts its deletions (the world may delete one after the test's end).
int32_t s_borrados = 0;
class EfectoContado : public EfectoAnimado {
public:
    ~EfectoContado() override { ++s_borrados; }
    void Inicia() override {}
    void Actualiza() override {}
};

class SalpicaduraPeaton : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        Mundo& m = escena.GetMundo();
        comando = m.BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        ASSERT_NE(motor, nullptr);
        suelo = comando->GetPoligono();
        ASSERT_NE(suelo, nullptr);
        punto = comando->GetPosicion();
        if (!m.Gestores().GetGestorSndFis()) PonPropio(m.Gestores().GetGestorSndFis(), new GestorSndFis);
        caraAntes = GetCaraSonidoFisico();
        PonCaraSonidoFisico(&cara);
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        fxAntes = g_LibreriaFX;
        g_LibreriaFX = &fx;
        primera = fx.GetLibreria().BuscaIndiceImagen("JumpSplash01");
        ASSERT_GE(primera, 0);
    }
    void TearDown() override
    {
        g_LibreriaFX = fxAntes;
        PonCaraSonidoFisico(caraAntes);
    }
    CLista<Ruido*>& Ruidos() { return escena.GetMundo().Gestores().GetGestorRuidos()->pendientes; }
    int32_t CuentaRuidos()
    {
        int32_t n = 0;
        for (NodoAnillo* x = Ruidos().GetPrimero(); x != Ruidos().GetCabeza(); x = x->siguiente) ++n;
        return n;
    }
    CListaPropia<EfectoAnimado>& Efectos() { return escena.GetMundo().Efectos().GetEfectosAnimados(); }
    EfectoSalpicadura* UltimaSalpicadura()
    {
        if (Efectos().IsVacia()) return nullptr;
        return dynamic_cast<EfectoSalpicadura*>(CListaDe<EfectoAnimado*>::Valor(Efectos().GetUltimo()));
    }
    int32_t CuentaEfectos()
    {
        int32_t n = 0;
        for (NodoAnillo* x = Efectos().GetPrimero(); x != Efectos().GetCabeza(); x = x->siguiente) ++n;
        return n;
    }
    const GEImagen* ImagenMostrada(const EfectoSalpicadura& s)
    {
        const GEEfectoSimple* e = s.GetEfecto();
        GEParteSprite* parte = e != nullptr ? GEEfecto::Sprite(e->objeto) : nullptr;
        return parte != nullptr ? parte->imagen : nullptr;
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    MotorPeaton* motor = nullptr;
    PoligonoMapa* suelo = nullptr;
    Vector3D punto;
    SonidosOidos cara;
    CaraSonidoFisico* caraAntes = nullptr;
    GELibreriaFX fx;
    GELibreriaFX* fxAntes = nullptr;
    int32_t primera = -1;
};

TEST_F(SalpicaduraPeaton, TheSoundTakesTheSidesChannelAndOnlyEnemiesMakeNoNoise)
{
    const std::string zamb =
        std::to_string(CodigoCuatroLetras("ZAMB")) + " " + std::to_string(GetEscenarioDePoligono(suelo)) + " ";
    struct Caso {
        const char* nombre;
        int32_t bando;
        int32_t canal;
        bool ruido;
    } casos[] = {
        {"ally", BANDO_ALIADO, 1, true},
        {"enemy", BANDO_ALEMAN, 2, false},
        {"neutral", BANDO_NEUTRAL, 2, true},
    };
    for (const Caso& c : casos) {
        cara.oidos.clear();
        comando->SetBandoActual(c.bando);
        const int32_t ruidosAntes = CuentaRuidos(), efectosAntes = CuentaEfectos();
        EXPECT_TRUE(motor->SalpicaEnAgua(punto, suelo)) << c.nombre;
        EXPECT_EQ(cara.oidos, std::vector<std::string>{zamb + std::to_string(c.canal) + " 75"}) << c.nombre;
        ASSERT_EQ(CuentaRuidos(), ruidosAntes + (c.ruido ? 1 : 0)) << c.nombre;
        if (c.ruido) {
            const Ruido* r = CListaDe<Ruido*>::Valor(Ruidos().GetUltimo());
            EXPECT_EQ(r->codigo, CodigoCuatroLetras("CHP2")) << c.nombre;
        }
        ASSERT_EQ(CuentaEfectos(), efectosAntes + 1) << c.nombre;
        const EfectoSalpicadura* s = UltimaSalpicadura();
        ASSERT_NE(s, nullptr) << c.nombre;
        EXPECT_TRUE(s->IsEnMarcha());
        EXPECT_FALSE(s->IsTerminado());
        EXPECT_EQ(s->GetBicho(), comando);
        EXPECT_EQ(s->GetPoligono(), suelo);
        EXPECT_EQ(s->GetPosicion(), punto);
    }
}

TEST_F(SalpicaduraPeaton, TheSequenceShowsOneImageATickAndIsDeletedWithItsTwentiethStep)
{
    ASSERT_TRUE(motor->SalpicaEnAgua(punto, suelo));
    EfectoSalpicadura* s = UltimaSalpicadura();
    ASSERT_NE(s, nullptr);
    const GELibreriaGrafica& lib = fx.GetLibreria();
    EXPECT_EQ(ImagenMostrada(*s), lib.GetImagen(uint32_t(primera)));
    // The world's tick steps it: offsets 0 (again), 1 ... 18, and at the twentieth step it goes.
    for (int32_t paso = 1; paso < 20; ++paso) {
        const int32_t efectos = CuentaEfectos();
        escena.Tick();
        ASSERT_EQ(CuentaEfectos(), efectos) << "step " << paso;
        ASSERT_EQ(UltimaSalpicadura(), s);
        EXPECT_EQ(ImagenMostrada(*s), lib.GetImagen(uint32_t(primera + paso - 1))) << "step " << paso;
    }
    const int32_t efectos = CuentaEfectos();
    escena.Tick();
    EXPECT_EQ(CuentaEfectos(), efectos - 1);
    EXPECT_NE(UltimaSalpicadura(), s);
}

TEST_F(SalpicaduraPeaton, WithoutTheImagesTheSoundAndNoiseStayButNoSplashIsKept)
{
    g_LibreriaFX = nullptr;
    comando->SetBandoActual(BANDO_ALIADO);
    const int32_t ruidosAntes = CuentaRuidos(), efectosAntes = CuentaEfectos();
    EXPECT_FALSE(motor->SalpicaEnAgua(punto, suelo));
    EXPECT_EQ(cara.oidos.size(), 1u);
    EXPECT_EQ(CuentaRuidos(), ruidosAntes + 1);
    EXPECT_EQ(CuentaEfectos(), efectosAntes);
}

TEST_F(SalpicaduraPeaton, CreaRefusesWhatCannotBePlaced)
{
    GELibreriaGrafica* lib = &fx.GetLibreria();
    const int32_t n = int32_t(lib->GetNumImagenes());
    Bicho fuera;
    fuera.SetEscenario(999);
    struct Caso {
        const char* nombre;
        Bicho* bicho;
        const Vector3D* posicion;
        PoligonoMapa* poligono;
        GELibreriaGrafica* libreria;
        int32_t primera;
        int32_t resultado;
    } casos[] = {
        {"placed", comando, &punto, suelo, lib, primera, 0},
        {"no entity", nullptr, &punto, suelo, lib, primera, 1},
        {"no position", comando, nullptr, suelo, lib, primera, 1},
        {"no polygon", comando, &punto, nullptr, lib, primera, 1},
        {"no library", comando, &punto, suelo, nullptr, primera, 1},
        {"image missing", comando, &punto, suelo, lib, -1, 1},
        {"frames beyond the library", comando, &punto, suelo, lib, n - 5, 1},
        {"a scenario the world has not", &fuera, &punto, suelo, lib, primera, 1},
    };
    for (const Caso& c : casos) {
        EfectoSalpicadura s;
        EXPECT_EQ(s.Crea(c.bicho, c.posicion, c.poligono, c.libreria, 30.0f, c.primera, 20, 5, 1.0f), c.resultado)
            << c.nombre;
        EXPECT_TRUE(s.IsTerminado()) << c.nombre;
        EXPECT_EQ(s.GetEfecto() != nullptr && s.GetEfecto()->IsActivo(), c.resultado == 0) << c.nombre;
        // Released (or destroyed) the sequence leaves the scene.
        EXPECT_EQ(s.Libera(), c.bicho != nullptr && c.posicion != nullptr && c.poligono != nullptr) << c.nombre;
        EXPECT_EQ(s.GetEfecto(), nullptr) << c.nombre;
        EXPECT_FALSE(s.Libera()) << c.nombre;
    }
}

TEST_F(SalpicaduraPeaton, AnEffectTheWorldRefusesIsDeleted)
{
    s_borrados = 0;
    {
        // While the list is walked it takes nothing.
        CIteradorLista<EfectoAnimado*> it;
        it.Inicia(&Efectos(), true);
        EXPECT_FALSE(EntregaEfectoAnimadoMundo(new EfectoContado));
        EXPECT_EQ(s_borrados, 1);
    }
    EXPECT_TRUE(EntregaEfectoAnimadoMundo(new EfectoContado));
    EXPECT_EQ(s_borrados, 1);
    Mundo* mundo = g_Mundo;
    g_Mundo = nullptr;
    EXPECT_FALSE(EntregaEfectoAnimadoMundo(new EfectoContado));
    g_Mundo = mundo;
    EXPECT_EQ(s_borrados, 2);
}

}  // namespace
