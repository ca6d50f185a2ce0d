// Scene effects: how long sequences and simple effects last and which frame they show, the gun
// smoke's ring and jet, explosions with and without debris, refused libraries, and an explosion
// drawn over the demo background.
#include "EfectosPrueba.h"
#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEEfectoHumo.h"
#include "EngineGrafico/Efectos/GEEfectoImpacto.h"
#include "EngineGrafico/Efectos/GEEfectoSecuencia.h"
#include "EngineGrafico/Efectos/GEOndas.h"
#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Efectos/GEParticulasSprite.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Escena/FondoPrueba.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "comun/ImagenReferencia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using EfectosEscena = prueba::ConLibreriaFX;

const float kOrigen[3] = {100.0f, -200.0f, 0.0f};

TEST_F(EfectosEscena, UnaSecuenciaDeCincoFramesDuraDiezTicks)
{
    GEEfectoSecuencia s;
    ASSERT_EQ(s.Crea(&escenario, kOrigen, "Fogonazo", 10.0f, 5), 0);
    EXPECT_EQ(s.numFrames, 5u);
    EXPECT_EQ(s.vida, 10u);
    const int32_t primero = Lib().BuscaIndiceImagen("Fogonazo01");
    // Frame shown after each tick: 0 for one tick, 1 to 4 for two each, nothing on the last.
    const int32_t esperado[] = {0, 1, 1, 2, 2, 3, 3, 4, 4};
    for (int32_t frame : esperado) {
        EXPECT_GT(s.Avanza(), 0);
        ASSERT_NE(GEEfecto::Sprite(s.objeto), nullptr);
        EXPECT_EQ(GEEfecto::Sprite(s.objeto)->imagen, Lib().GetImagen(uint32_t(primero + frame)));
    }
    EXPECT_EQ(s.Avanza(), 0);
    EXPECT_TRUE(escenario.objetos.empty());
    EXPECT_EQ(s.Crea(&escenario, kOrigen, "NoExiste", 10.0f, 5), 1);
}

TEST_F(EfectosEscena, UnEfectoSimpleAVelocidadMediaMuestraCadaFrameDosTicks)
{
    GEEfectoSimple e;
    const uint32_t primero = uint32_t(Lib().BuscaIndiceImagen("Explosion01"));
    ASSERT_EQ(e.Crea(&escenario, kOrigen, 5.0f, &Lib(), primero, 4, 5, 0.5f), 0);
    EXPECT_EQ(GEEfecto::Sprite(e.objeto)->imagen, Lib().GetImagen(primero));
    const uint32_t esperado[] = {0, 0, 1, 1, 2, 2, 3};
    for (uint32_t k : esperado) {
        e.Avanza();
        ASSERT_TRUE(e.IsActivo());
        EXPECT_EQ(GEEfecto::Sprite(e.objeto)->imagen, Lib().GetImagen(primero + k));
    }
    e.Avanza();
    EXPECT_FALSE(e.IsActivo());
    EXPECT_TRUE(escenario.objetos.empty());
    // Frames beyond the library are refused.
    EXPECT_EQ(e.Crea(&escenario, kOrigen, 5.0f, &Lib(), Lib().GetNumImagenes() - 2, 4, 5, 0.5f), 1);
    EXPECT_TRUE(escenario.objetos.empty());
}

TEST_F(EfectosEscena, ElHumoDeUnDisparoHaciaXLanzaElChorroPorXYElAnilloEnElPlanoYZ)
{
    GEEfectoHumo h;
    ASSERT_EQ(h.Crea(&escenario, kOrigen, 0, 0), 0);
    EXPECT_EQ(escenario.Cuenta(0), 32u);
    EXPECT_EQ(h.puffs[0].objeto->flags & GEObjetoGrafico::EFECTO, uint32_t(GEObjetoGrafico::EFECTO));
    for (int32_t i = 1; i <= 15; ++i) {
        const float* v = h.puffs[i].velocidad;
        EXPECT_NEAR(v[1] * v[1] + v[2] * v[2], 9.0f, 1e-3f) << i;
        EXPECT_GE(v[0], 0.0f);
        EXPECT_LT(v[0], 3.0f);
    }
    for (int32_t i = 16; i < 32; ++i) {
        const float* v = h.puffs[i].velocidad;
        EXPECT_GT(v[0], 0.2f) << i;
        EXPECT_LE(std::fabs(v[1]), 0.5f);
        EXPECT_LE(std::fabs(v[2]), 0.5f);
    }
    int32_t vida = 40;
    while (vida > 0) {
        const int32_t antes = vida;
        vida = h.Avanza();
        EXPECT_EQ(vida, antes - 1);
    }
    EXPECT_TRUE(escenario.objetos.empty());
}

TEST_F(EfectosEscena, UnaExplosionSinFamiliasDeRestosMuestraSueloFogonazoYSecuencia)
{
    GEEfectoImpacto e;
    ASSERT_EQ(e.Crea(&escenario, kOrigen, 4, "SinRestos", "Explosion", 5, 0), 0);
    EXPECT_EQ(e.numFamilias, 0u);
    ASSERT_NE(e.objeto, nullptr);
    EXPECT_EQ(escenario.Cuenta(1), 1u);  // on layer 1 without conSuelo
    EXPECT_EQ(e.objeto->GetNumPartes(), 3u);
    e.Avanza();
    EXPECT_EQ(GEEfecto::Sprite(e.objeto, 1)->imagen, Lib().BuscaImagen("Explosion01"));
    EXPECT_EQ(GEEfecto::Sprite(e.objeto, 2)->nivel, 31);
    e.Avanza();
    EXPECT_EQ(GEEfecto::Sprite(e.objeto, 1)->imagen, Lib().BuscaImagen("Explosion02"));
    EXPECT_EQ(GEEfecto::Sprite(e.objeto, 2)->nivel, 29);
    EXPECT_EQ(escenario.objetos.size(), 1u);  // no debris, no puffs
    int32_t ticks = 2;
    while (e.Avanza() > 0) ++ticks;
    EXPECT_EQ(ticks + 1, 62);
    EXPECT_TRUE(escenario.objetos.empty());

    GEEfectoImpacto conRestos;
    ASSERT_EQ(conRestos.Crea(&escenario, kOrigen, 3, "Restos", "Explosion", 5, 1), 0);
    EXPECT_EQ(conRestos.numFamilias, 2u);
    EXPECT_EQ(conRestos.pasoFamilia, 2);
    for (int i = 0; i < 3; ++i) conRestos.Avanza();
    // A puff per group and tick: the newest shows the group's debris image (even groups the family's
    // last, odd ones its first), the older ones fading smoke.
    EXPECT_EQ(escenario.Cuenta(0), 1u + 3u * 3u);
    EXPECT_EQ(GEEfecto::Sprite(conRestos.grupos[0 * 32 + 2].objeto)->imagen, Lib().BuscaImagen("Restos_1_2"));
    EXPECT_EQ(GEEfecto::Sprite(conRestos.grupos[1 * 32 + 2].objeto)->imagen, Lib().BuscaImagen("Restos_2_1"));
    EXPECT_EQ(GEEfecto::Sprite(conRestos.grupos[2 * 32 + 2].objeto)->imagen, Lib().BuscaImagen("Restos_1_2"));
    EXPECT_EQ(GEEfecto::Sprite(conRestos.grupos[1 * 32 + 1].objeto)->modo, 2u);  // odd groups subtract
    EXPECT_EQ(GEEfecto::Sprite(conRestos.grupos[0 * 32 + 0].objeto)->imagen,
              Lib().GetImagen(uint32_t(Lib().BuscaIndiceImagen("Smoke") + 5)));
}

TEST_F(EfectosEscena, LasImagenesQueFaltanOLasSecuenciasFueraDeLaLibreriaFallanLimpiamente)
{
    GEEfectoImpacto e;
    EXPECT_EQ(e.Crea(&escenario, kOrigen, 2, "Restos", "Explosion", 6, 0), 1);  // no "Explosion06"
    EXPECT_EQ(e.Crea(&escenario, kOrigen, 2, "Restos", "NoHay", 5, 0), 1);
    EXPECT_TRUE(escenario.objetos.empty());
    GELibreriaFX* fxAnterior = g_LibreriaFX;
    g_LibreriaFX = nullptr;
    GEEfectoHumo h;
    EXPECT_EQ(h.Crea(&escenario, kOrigen, 0, 0), 1);
    g_LibreriaFX = fxAnterior;
    escenario.sinObjetos = true;
    EXPECT_EQ(h.Crea(&escenario, kOrigen, 0, 0), 0);  // the puffs that cannot be made are skipped
    EXPECT_EQ(h.Avanza(), 39);
}

// The demo background under a 256 x 192 view whose top-left corner is at picture (1400, 900).
constexpr int32_t kAncho = 256, kAlto = 192, kFondoX = 1400, kFondoY = 900;

void PintaFondoDemo(prueba::LienzoPrueba& lienzo)
{
    const std::filesystem::path ruta = std::filesystem::path(BRDL_DIR_DEMO) / "DATA" / "FONDOS" / "DEMO.FCD";
    std::ifstream f(ruta, std::ios::binary);
    prueba::ProveedorPrueba gestor;
    ASSERT_TRUE(gestor.Registra(0, std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {})));
    GERenderPerspectiva cache;
    ASSERT_TRUE(cache.Crea(&gestor, kAncho, kAlto, 1));
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(kFondoX, kFondoY, false));
    gestor.Sirve(cache);
    ASSERT_TRUE(cache.IsCompleta());
    ASSERT_TRUE(cache.Pinta(lienzo.lienzo, -kFondoX, -kFondoY, false));
}

TEST_F(EfectosEscena, UnaExplosionSobreElFondoDeLaDemo)
{
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    PintaFondoDemo(lienzo);
    ReiniciaAleatorioEfectos();
    // The simple camera: screen (x, y) = (world x, -world y / 2 - z).
    const float centro[3] = {128.0f, -300.0f, 0.0f};
    GEEfectoImpacto e;
    ASSERT_EQ(e.Crea(&escenario, centro, 6, "Restos", "Explosion", 5, 1), 0);
    for (int i = 0; i < 4; ++i) e.Avanza();
    const GETransformacion t = prueba::CamaraSimple();
    const ContextoVista contexto{0, 0, &t};
    EscalaVista escala;
    escala.refresco = 1;
    const OrigenVista origen;
    for (auto& entrada : escenario.objetos) {
        entrada.objeto->PreparaVista(0, contexto, escala, 0);
        entrada.objeto->PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0, false);
        entrada.objeto->PintaPartes(lienzo.lienzo, 0, contexto, origen, nullptr);
    }
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "EngineGrafico/Efectos", "explosion.bmp"));
}

TEST_F(EfectosEscena, LasLlamasDibujanSusSpritesSumandoYSinPasarDeLosNivelesDeSuPaleta)
{
    GEImagen* imagenes[5];
    ASSERT_EQ(GEParticulasSprite::BuscaImagenesLlama(Lib(), imagenes), 5u);
    ASSERT_EQ(imagenes[0]->paleta->GetNumNiveles(), 16);  // "LanzallamasPal"
    ReiniciaAleatorioEfectos();
    const float pos[3] = {32, -64, 0}, v[3] = {0, 0, 0.01f};
    GEParticulasLlama llama;
    ASSERT_EQ(llama.Crea(imagenes, 5, pos, v, 1, 30), 0);
    llama.Enciende();
    for (int i = 0; i < 15; ++i) llama.Actualiza();  // mid-life particles reach the top level
    GEParteParticulas parte;
    parte.Crea(&llama);
    const GETransformacion t = prueba::CamaraSimple();
    const ContextoVista contexto{0, 0, &t};
    EscalaVista escala;
    parte.CalculaVista(0, contexto, pos, 0, escala, 0);
    EXPECT_GT(parte.rectVista[0].ancho, 0);
    prueba::LienzoPrueba l(64, 64);
    l.Llena(0x0841);
    parte.Pinta(l.lienzo, 0, contexto, OrigenVista{}, nullptr);
    int32_t claros = 0;
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const uint16_t p = l.Pixel(x, y);
            EXPECT_GE(p & 0xF800, 0x0800u);  // added, never darker
            claros += p != 0x0841;
        }
    EXPECT_GT(claros, 20);
}

TEST_F(EfectosEscena, LasOndasDeLaDemoSeCargan)
{
    GEConjuntoLibrerias librerias;
    librerias.Inicializa();
    GEOndas ondas;
    ASSERT_EQ(ondas.Crea(librerias), 0);
    EXPECT_EQ(ondas.GetAncho(), 32u);
    EXPECT_EQ(ondas.GetAlto(), 24u);
    ondas.PreparaTablas();
    // The centre of every frame is undisplaced.
    for (int32_t k = 0; k < GEOndas::NUM_FRAMES; ++k) {
        const uint16_t centro = ondas.GetEntradaFrame(k, 32 * 24 - 1);
        EXPECT_TRUE(centro == 0 || centro == 32 * 24 - 1) << k;
    }
}

TEST(ParteSpriteDireccion, IndiceDeLaListaSegunElAnguloDeVista)
{
    constexpr int64_t kGrado = 4294967296 / 360;
    struct Caso {
        int64_t desfase, vista, objeto;
        uint32_t cuenta, esperado;
    } casos[] = {
        {0, 0, 0, 4, 0},
        {0, 89 * kGrado, 0, 4, 0},
        {0, 91 * kGrado, 0, 4, 1},
        {0, 181 * kGrado, 0, 4, 2},
        {0, 0, 90 * kGrado, 4, 3},  // -90 degrees: 270
        {46 * kGrado, 0, 0, 8, 1},
        {0, 0, 0, 0, 0},  // an empty list never divides by zero
        {0, 359 * kGrado, 0, 1, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(GEParteSprite::IndiceDireccion(int32_t(uint32_t(c.desfase)), int32_t(uint32_t(c.vista)),
                                                 int32_t(uint32_t(c.objeto)), c.cuenta),
                  c.esperado)
            << c.vista / kGrado << " " << c.cuenta;
}

}  // namespace
