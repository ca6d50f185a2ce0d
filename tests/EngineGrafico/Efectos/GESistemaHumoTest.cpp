// The smoke preset: its figures, the side wind of every tick, the shade over a particle's life,
// the rectangle of its image-sized particles and the light or dark drawing.
#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GESistemaHumo.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"
#include "EfectosPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class HumoConLibreria : public prueba::ConLibreriaFX {};

TEST_F(HumoConLibreria, CreaTomaSmokeDeLaLibreriaYRellenaSuEmisor)
{
    GESistemaHumo humo;
    ASSERT_EQ(humo.Crea(20, 3, nullptr, GESistemaHumo::VIDA_EFECTOS), 0);
    EXPECT_EQ(humo.GetImagen(), Lib().BuscaImagen("Smoke"));
    ASSERT_EQ(humo.GetNumEmisores(), 1u);
    const GEDescEmisor& d = humo.GetDescripcion();
    EXPECT_EQ(humo.GetEmisor(0)->descripcion, &d);
    EXPECT_EQ(d.numParticulas, 20u);
    EXPECT_EQ(d.porEmision, 1u);
    EXPECT_EQ(d.periodo, 3);
    EXPECT_EQ(d.radio, 15);
    EXPECT_EQ(d.velocidad[2], 1.0f);
    EXPECT_EQ(d.particula.colorFinal[2], 16);
    EXPECT_EQ(d.particula.flags, GEDescParticula::COLOR_LINEAL);
    EXPECT_EQ(d.particula.vida, 150);

    // Every tick draws a new side wind of -1/3..1/3 in steps of 1/6; the rise stays 1.
    humo.Enciende();
    bool distintos = false;
    float anterior = 99.0f;
    for (int32_t tick = 0; tick < 20; ++tick) {
        humo.Actualiza();
        for (int k = 0; k < 2; ++k) {
            const float v = d.velocidad[k] * 6.0f;
            EXPECT_NEAR(v, std::round(v), 1e-4f);
            EXPECT_LE(std::fabs(v), 2.0001f);
        }
        distintos |= anterior != 99.0f && anterior != d.velocidad[0];
        anterior = d.velocidad[0];
        EXPECT_EQ(d.velocidad[2], 1.0f);
    }
    EXPECT_TRUE(distintos);
    EXPECT_GT(humo.CuentaVivas(), 0u);
    humo.Libera();
    EXPECT_EQ(humo.GetImagen(), nullptr);
}

TEST(HumoSinLibreria, SinImagenNiLibreriaDevuelveUno)
{
    GELibreriaFX* anterior = g_LibreriaFX;
    g_LibreriaFX = nullptr;
    GESistemaHumo humo;
    EXPECT_EQ(humo.Crea(10, 1, nullptr, 150), 1);
    EXPECT_EQ(humo.GetNumEmisores(), 0u);
    g_LibreriaFX = anterior;
}

TEST(HumoSinLibreria, ElTonoSubeYBajaConLaVida)
{
    struct Caso {
        uint32_t total, queda;
        int32_t nivel;
    } casos[] = {{150, 150, 0}, {150, 75, 32}, {150, 0, 0}, {10, 5, 32}, {10, 8, 18}, {0, 0, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(GESistemaHumo::NivelHumo(c.total, c.queda), c.nivel) << c.total << " " << c.queda;
}

// A smoke system with two live particles at the given world points.
void DosParticulas(GESistemaHumo& humo, const float a[3], const float b[3])
{
    humo.Enciende();
    humo.Actualiza();
    humo.Actualiza();
    GEEmisorParticulas& e = *humo.GetEmisor(0);
    ASSERT_EQ(e.CuentaVivas(), 2u);
    for (int k = 0; k < 3; ++k) {
        e.particulas[0].posicion[k] = a[k];
        e.particulas[1].posicion[k] = b[k];
    }
}

TEST_F(HumoConLibreria, ElRectanguloCubreLaImagenDeCadaParticula)
{
    const GEImagen* im = Lib().BuscaImagen("Smoke");
    ASSERT_NE(im, nullptr);
    const GETransformacion t = prueba::CamaraSimple();
    struct Caso {
        float b[3];
        int32_t masAlto;
    };
    const float a[3] = {4.0f, -20.0f, 0.0f};
    float s[2];
    t.Proyecta(s, a);
    for (const Caso& c : {Caso{{9.0f, -20.0f, 0.0f}, 0}, Caso{{4.0f, -40.0f, 0.0f}, 0}}) {
        float sb[2];
        t.Proyecta(sb, c.b);
        GESistemaHumo humo;
        ASSERT_EQ(humo.Crea(2, -1, nullptr, 150), 0);
        DosParticulas(humo, a, c.b);
        GERect r{1, 2, 3, 4};
        const int32_t alto = humo.GetRect(0, t, r);
        const int32_t diferencia = static_cast<int32_t>(std::fabs(sb[1] - s[1]));
        EXPECT_EQ(alto, im->GetAlto() + diferencia);
        EXPECT_EQ(r.alto, alto);
        EXPECT_EQ(r.y, static_cast<int32_t>(std::floor(std::min(s[1], sb[1]))) - im->hotY);
    }
    // No live particle leaves the rectangle as it was.
    GESistemaHumo vacio;
    ASSERT_EQ(vacio.Crea(2, -1, nullptr, 150), 0);
    GERect r{1, 2, 3, 4};
    EXPECT_EQ(vacio.GetRect(0, t, r), 4);
    EXPECT_EQ(r.x, 1);
}

TEST_F(HumoConLibreria, ElHumoClaroSumaYElOscuroResta)
{
    const GETransformacion t = prueba::CamaraSimple();
    for (const bool oscuro : {false, true}) {
        GESistemaHumo humo;
        ASSERT_EQ(humo.Crea(2, -1, nullptr, 10), 0);
        const float a[3] = {20.0f, -40.0f, 0.0f}, b[3] = {20.0f, -40.0f, 0.0f};
        DosParticulas(humo, a, b);
        humo.GetEmisor(0)->particulas[0].vida = 8;  // shade 18 of the image's 32 levels
        humo.GetEmisor(0)->particulas[1].vida = 10;  // just born: shade 0
        if (oscuro) {
            humo.flags |= GESistemaHumo::OSCURO;
        }
        GERect r;
        humo.GetRect(0, t, r);
        prueba::LienzoPrueba lienzo(48, 48);
        lienzo.Llena(0x8410);
        humo.Pinta(lienzo.lienzo, 0, OrigenVista{}, r, nullptr);
        int32_t claros = 0, oscuros = 0;
        for (int32_t y = 0; y < 48; ++y) {
            for (int32_t x = 0; x < 48; ++x) {
                const uint16_t p = lienzo.Pixel(x, y);
                claros += p != 0x8410 && (p >> 11) >= (0x8410 >> 11) && ((p >> 5) & 63) >= ((0x8410 >> 5) & 63);
                oscuros += p != 0x8410 && (p >> 11) <= (0x8410 >> 11) && ((p >> 5) & 63) <= ((0x8410 >> 5) & 63);
            }
        }
        if (oscuro) {
            EXPECT_GT(oscuros, 0);
            EXPECT_EQ(claros, 0);
        } else {
            EXPECT_GT(claros, 0);
            EXPECT_EQ(oscuros, 0);
        }
    }
}

}  // namespace
