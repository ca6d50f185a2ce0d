// Snow and rain overlays: particle counts, regeneration on resize, scroll shifts, drift and wrap
// at the view's edges, the wind's slant, splash attempts and the drawn flakes and streaks.
#include "EngineGrafico/Clima/GELluvia.h"
#include "EngineGrafico/Clima/GENieve.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/GraficosPrueba.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<GENieve::Copo> Copos(const GENieve& n)
{
    std::vector<GENieve::Copo> v;
    for (uint32_t i = 0; i < n.GetNumCopos(); ++i) v.push_back(n.GetCopo(i));
    return v;
}

std::vector<GELluvia::Gota> Gotas(const GELluvia& l)
{
    std::vector<GELluvia::Gota> v;
    for (uint32_t i = 0; i < l.GetNumGotas(); ++i) v.push_back(l.GetGota(i));
    return v;
}

class EntornoPrueba : public GEEntornoLluvia {
public:
    float GetOrigenVistaX() const override { return 100.0f; }
    float GetOrigenVistaY() const override { return 200.0f; }
    float GetUnidadesPorPixel() const override { return 2.0f; }
    const GETransformacion& GetTransformacionVista() const override { return transformacion; }
    bool Salpica(int32_t escenario, const float punto[2], const GETransformacion& vista) override
    {
        ++intentos;
        ultimoEscenario = escenario;
        puntos.push_back({punto[0], punto[1]});
        EXPECT_EQ(&vista, &transformacion);
        return respuesta;
    }
    GETransformacion transformacion;
    bool respuesta = false;
    int32_t intentos = 0;
    int32_t ultimoEscenario = -1;
    std::vector<std::pair<float, float>> puntos;
};

}  // namespace

TEST(GENieveTest, TablasDeOndaYCopos)
{
    GENieve nieve;
    nieve.SetTamano(320, 200);  // not created: only stored
    EXPECT_EQ(nieve.GetNumCopos(), 0u);
    GEDatosClima clima;
    ASSERT_EQ(nieve.Crea(&clima, 192, 640, 480), 0);
    EXPECT_EQ(nieve.GetNumCopos(), 0u);  // the size of Crea is not applied
    EXPECT_EQ(nieve.GetOndaA(0), 3);  // 12.17 sin(0.29)
    EXPECT_EQ(nieve.GetOndaB(0), 15);  // 16.15 sin(1.95)
    EXPECT_EQ(nieve.GetOndaA(16), 11);  // a quarter period on: 12.17 sin(pi/2 + 0.29)
    EXPECT_EQ(nieve.GetOndaA(64), nieve.GetOndaA(0));  // four periods per table

    nieve.SetTamano(640, 480);
    ASSERT_EQ(nieve.GetNumCopos(), 1600u);
    const auto antes = Copos(nieve);
    bool hayPequeno = false, hayGrande = false;
    for (const auto& c : antes) {
        EXPECT_TRUE(c.x >= 0 && c.x <= 640 && c.y >= 0 && c.y <= 480);
        EXPECT_LT(c.fase, 256);
        hayPequeno |= c.pequeno == 1;
        hayGrande |= c.pequeno == 0;
    }
    EXPECT_TRUE(hayPequeno && hayGrande);

    nieve.SetTamano(640, 480);  // the same size keeps the flakes
    const auto iguales = Copos(nieve);
    for (size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(iguales[i].x, antes[i].x);

    nieve.SetTamano(320, 240);  // a new size makes new ones
    EXPECT_EQ(nieve.GetNumCopos(), 400u);
    nieve.SetTamano(640, 480);
    ASSERT_EQ(nieve.GetNumCopos(), 1600u);
    int32_t distintos = 0;
    for (size_t i = 0; i < antes.size(); ++i) distintos += Copos(nieve)[i].x != antes[i].x;
    EXPECT_GT(distintos, 0);

    nieve.Libera();
    EXPECT_FALSE(nieve.IsCreado());
    EXPECT_EQ(nieve.GetNumCopos(), 0u);
}

TEST(GENieveTest, DensidadOTamanoCeroNoDaCopos)
{
    GEDatosClima clima;
    for (auto [densidad, ancho, alto] : {std::tuple{0, 640, 480}, {192, 0, 480}, {192, 640, 0}, {192, -640, 480}}) {
        GENieve nieve;
        nieve.Crea(&clima, densidad, 0, 0);
        nieve.SetTamano(ancho, alto);
        EXPECT_EQ(nieve.GetNumCopos(), 0u) << densidad << " " << ancho << "x" << alto;
        prueba::LienzoPrueba lienzo(8, 8);
        nieve.Avanza(0);
        nieve.Pinta(lienzo.lienzo, 0);
    }
}

TEST(GENieveTest, DesplazamientoTruncadoYEnvuelto)
{
    struct Caso {
        float dx, dy;
        int32_t sx, sy;
    };
    for (const Caso& caso : {Caso{10.6f, 0.0f, 10, 0}, Caso{-10.6f, 0.0f, -10, 0}, Caso{0.0f, 3.9f, 0, 3},
                             Caso{-200.0f, 150.0f, -200, 150}}) {
        GEDatosClima clima;
        GENieve nieve;
        nieve.Crea(&clima, 4, 0, 0);
        nieve.SetTamano(64, 48);
        nieve.SetPosicionVista(0.0f, 0.0f, 1.0f);
        nieve.SetPosicionVista(caso.dx / 2.0f, caso.dy / 2.0f, 2.0f);
        EXPECT_FLOAT_EQ(nieve.GetDesplazamientoX(), caso.dx);
        const auto antes = Copos(nieve);
        prueba::LienzoPrueba lienzo(64, 48);
        nieve.Pinta(lienzo.lienzo, 0);
        for (size_t i = 0; i < antes.size(); ++i) {
            const auto& c = nieve.GetCopo(static_cast<uint32_t>(i));
            EXPECT_EQ(c.x, clima::Envuelve(antes[i].x - caso.sx, 64));
            EXPECT_EQ(c.y, clima::Envuelve(antes[i].y - caso.sy, 48));
        }
    }
    // The same position gives no shift, even with another factor.
    GEDatosClima clima;
    GENieve nieve;
    nieve.Crea(&clima, 192, 0, 0);
    nieve.SetPosicionVista(5.0f, 6.0f, 1.0f);
    nieve.SetPosicionVista(5.0f, 6.0f, 3.0f);
    EXPECT_EQ(nieve.GetDesplazamientoX(), 0.0f);
    EXPECT_EQ(nieve.GetDesplazamientoY(), 0.0f);
}

TEST(GENieveTest, DerivaSegunDireccionYEnvuelveEnLosBordes)
{
    for (uint32_t d : {0u, 1u, 2u, 3u}) {
        GEDatosClima clima;
        GENieve nieve;
        nieve.Crea(&clima, 1, 0, 0);
        nieve.SetTamano(16, 12);  // positions drawn up to the width itself, so some wrap at once
        prueba::LienzoPrueba lienzo(16, 12);
        nieve.Pinta(lienzo.lienzo, d);
        const auto antes = Copos(nieve);
        nieve.Avanza(d);
        nieve.Pinta(lienzo.lienzo, d);
        const int32_t paso = d < 2 ? -1 : 1;
        int32_t cruzan = 0;
        for (size_t i = 0; i < antes.size(); ++i) {
            const auto& c = nieve.GetCopo(static_cast<uint32_t>(i));
            EXPECT_EQ(c.x, clima::Envuelve(antes[i].x + paso, 16)) << d;
            const int32_t caida = clima::Envuelve(c.y - antes[i].y, 12);
            EXPECT_TRUE(caida == 1 || caida == 2);
            EXPECT_EQ(c.fase, (antes[i].fase + 1) & 0xff);
            cruzan += (paso > 0 && antes[i].x == 15) || (paso < 0 && antes[i].x == 0);
        }
        EXPECT_GT(cruzan, 0) << d;
    }
}

TEST(GENieveTest, PintaCoposPequenoYGrande)
{
    GEDatosClima clima;
    GENieve nieve;
    nieve.Crea(&clima, 64 * 64, 0, 0);
    nieve.SetTamano(64, 64);
    ASSERT_EQ(nieve.GetNumCopos(), 1u);
    // Step the single flake until it has been one of each kind is impossible: the kind is fixed,
    // so check the drawn pattern for whichever kind it is, at several phases.
    for (int32_t tick = 0; tick < 40; ++tick) {
        prueba::LienzoPrueba lienzo(64, 64);
        nieve.Pinta(lienzo.lienzo, 0);
        const auto c = nieve.GetCopo(0);
        if (c.pequeno) {
            const int32_t px = clima::Envuelve(c.x + nieve.GetOndaA(c.fase), 64);
            EXPECT_EQ(lienzo.Pixel(px, c.y), GENieve::COLOR_PEQUENO);
            EXPECT_EQ(lienzo.Cuenta(0), 64 * 64 - 1);
        } else {
            int32_t px = c.x + nieve.GetOndaA(c.fase) + nieve.GetOndaB(3 * c.fase / 5);
            px = px < 0 ? px + 64 : (px >= 64 ? px - 64 : px);
            const int32_t py = c.y + 1 >= 64 ? c.y + 1 - 64 : c.y + 1;
            EXPECT_EQ(lienzo.Pixel(px, py), GENieve::COLOR_CENTRO);
            if (px > 0) {
                EXPECT_EQ(lienzo.Pixel(px - 1, py), GENieve::COLOR_BORDE);
            }
            if (py + 1 < 64) {
                EXPECT_EQ(lienzo.Pixel(px, py + 1), GENieve::COLOR_BORDE);
            }
        }
        nieve.Avanza(2);
    }
}

TEST(GELluviaTest, GotasActivasEIntensidad)
{
    GEDatosClima clima;
    GELluvia lluvia;
    lluvia.Crea(&clima, nullptr, 3, 256, 0, 0);
    EXPECT_EQ(lluvia.GetNumGotas(), 0u);
    EXPECT_FLOAT_EQ(lluvia.GetCreditoSalpicadura(), 0.2f);
    lluvia.SetTamano(640, 480);
    ASSERT_EQ(lluvia.GetNumGotas(), 1200u);
    for (const auto& g : Gotas(lluvia)) {
        EXPECT_LT(g.forma, 12);
        EXPECT_LT(g.clase, 4);
        EXPECT_EQ(g.inclinacion, 48);
        EXPECT_EQ(g.caida, 9 + 2 * g.clase);
    }
    struct Caso {
        float intensidad;
        uint32_t activas;
    };
    // An intensity beyond 1 never activates more drops than there are; a negative one none.
    for (const Caso& caso : {Caso{0.5f, 600u}, Caso{1.0f, 1200u}, Caso{0.0f, 0u}, Caso{3.0f, 1200u}, Caso{-1.0f, 0u}}) {
        clima.intensidad = caso.intensidad;
        lluvia.Avanza(1);
        EXPECT_EQ(lluvia.GetNumActivas(), caso.activas) << caso.intensidad;
    }
}

TEST(GELluviaTest, VientoInclinaLasGotas)
{
    struct Caso {
        float viento;
        int32_t objetivo;
    };
    // A wind outside -1..1 is held at its end, so the slant column stays 0..6.
    for (const Caso& caso : {Caso{-1.0f, 0}, Caso{1.0f, 96}, Caso{0.0f, 48}, Caso{5.0f, 96}, Caso{-7.0f, 0}}) {
        for (uint32_t d : {0u, 1u}) {
            GEDatosClima clima{1.0f, caso.viento};
            GELluvia lluvia;
            lluvia.Crea(&clima, nullptr, 0, 64 * 64 / 4, 0, 0);
            lluvia.SetTamano(64, 64);
            for (int32_t tick = 0; tick < 8; ++tick) {
                lluvia.Avanza(d);
                const int32_t esperada = caso.objetivo > 48 ? std::min(48 + 6 * (tick + 1), caso.objetivo)
                                                            : std::max(48 - 6 * (tick + 1), caso.objetivo);
                EXPECT_EQ(lluvia.GetGota(0).inclinacion, esperada);
            }
            EXPECT_EQ(lluvia.GetInclinacionObjetivo(), caso.objetivo);
            const int32_t columna = d & 1 ? caso.objetivo >> 4 : 6 - (caso.objetivo >> 4);
            const int8_t velocidades[7] = {-5, -4, -3, 0, 3, 4, 5};
            for (const auto& g : Gotas(lluvia)) EXPECT_EQ(g.dx, velocidades[columna]);
        }
    }
}

TEST(GELluviaTest, IntentosDeSalpicadura)
{
    struct Caso {
        int32_t densidad;  // over a 60 x 40 view
        float intensidad;
        int32_t intentosPorDiezTicks;
    };
    for (const Caso& caso : {Caso{240, 0.5f, 0}, Caso{24, 1.0f, 50}, Caso{24, 0.07f, 12}}) {
        // 10 drops at half intensity: 5 active, never a splash. 100 drops at full intensity: the
        // credit falls by 1.0 and each attempt returns 0.2. 100 at 0.07: 7 active, credit falls 0.256.
        GEDatosClima clima{caso.intensidad, 0.0f};
        EntornoPrueba entorno;
        GELluvia lluvia;
        lluvia.Crea(&clima, &entorno, 7, caso.densidad, 0, 0);
        lluvia.SetTamano(60, 40);
        for (int32_t tick = 0; tick < 10; ++tick) lluvia.Avanza(1);
        EXPECT_NEAR(entorno.intentos, caso.intentosPorDiezTicks, 1) << caso.densidad << " " << caso.intensidad;
        if (entorno.intentos > 0) {
            EXPECT_EQ(entorno.ultimoEscenario, 7);
        }
        for (const auto& p : entorno.puntos) {
            // Screen points through 2 units per pixel from the origin (100, 200).
            EXPECT_EQ(static_cast<int32_t>(p.first) % 2, 0);
            EXPECT_EQ(static_cast<int32_t>(p.second) % 2, 0);
        }
    }
    // A found position restarts the drop at the top; a missing one lets it fall on.
    GEDatosClima clima{1.0f, 0.0f};
    EntornoPrueba entorno;
    entorno.respuesta = true;
    GELluvia lluvia;
    lluvia.Crea(&clima, &entorno, 0, 24, 0, 0);
    lluvia.SetTamano(60, 40);
    lluvia.Avanza(1);
    int32_t arriba = 0;
    for (const auto& g : Gotas(lluvia)) arriba += g.y == 0;
    EXPECT_GE(arriba, 1);
    // Without the world to ask, the attempts are made and nothing splashes.
    GELluvia sinEntorno;
    sinEntorno.Crea(&clima, nullptr, 0, 24, 0, 0);
    sinEntorno.SetTamano(60, 40);
    sinEntorno.Avanza(1);
    EXPECT_EQ(sinEntorno.GetNumActivas(), 100u);
}

TEST(GELluviaTest, PintaTrazosYEnvuelveEnLosBordes)
{
    for (uint32_t d : {0u, 1u}) {
        GEDatosClima clima{1.0f, 1.0f};
        GELluvia lluvia;
        lluvia.Crea(&clima, nullptr, 0, 40 * 30 / 3, 0, 0);
        lluvia.SetTamano(40, 30);
        lluvia.SetPosicionVista(0.0f, 0.0f, 1.0f);
        for (int32_t tick = 0; tick < 5; ++tick) lluvia.Avanza(d);
        lluvia.SetPosicionVista(-12.7f, 31.2f, 1.0f);
        const auto antes = Gotas(lluvia);
        prueba::LienzoPrueba lienzo(40, 30);
        lluvia.Pinta(lienzo.lienzo, d);
        for (size_t i = 0; i < antes.size(); ++i) {
            const auto& g = lluvia.GetGota(static_cast<uint32_t>(i));
            EXPECT_EQ(g.x, clima::Envuelve(antes[i].x + 12, 40));
            EXPECT_EQ(g.y, clima::Envuelve(antes[i].y - 31, 30));
        }
        // One drop alone: its streak rows from its length class down, each pixel painted.
        GELluvia una;
        una.Crea(&clima, nullptr, 0, 40 * 30, 0, 0);
        una.SetTamano(40, 30);
        una.Avanza(d);
        ASSERT_EQ(una.GetNumActivas(), 1u);
        prueba::LienzoPrueba lienzoUna(40, 30);
        una.Pinta(lienzoUna.lienzo, d);
        const auto g = una.GetGota(0);
        const int32_t columna = GELluvia::Columna(g.inclinacion, d);
        int32_t dentro = 0;
        for (int32_t j = g.clase; j < 8; ++j) {
            const int32_t x = g.x + GELluvia::DesplazamientoFila(columna, j), y = g.y + j;
            if (x < 0 || x >= 40 || y >= 30) continue;
            ++dentro;
            EXPECT_NE(lienzoUna.Pixel(x, y), 0) << j;
        }
        EXPECT_EQ(lienzoUna.Cuenta(0), 40 * 30 - dentro);
    }
    EXPECT_EQ(GELluvia::Columna(96, 1), 6);
    EXPECT_EQ(GELluvia::Columna(96, 0), 0);
    EXPECT_EQ(GELluvia::Columna(40, 2), 4);
}
