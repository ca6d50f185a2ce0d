// Pose controllers of hulls, the searchlight, the tracked variants and the animals: which nodes
// each takes and the rotation it gives them (replacing or bending the animation's).
#include "EngineGrafico/Animacion/GEControlAnimalCola.h"
#include "EngineGrafico/Animacion/GEControlFoco.h"
#include "EngineGrafico/Animacion/GEControlRaiz.h"
#include "EngineGrafico/Animacion/GEControlTanqueVariantes.h"
#include "EngineGrafico/Animacion/GEControlTorreta.h"
#include "EngineGrafico/Animacion/GEEsqueleto.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

GECuaternion Q(float ex, float ey, float ez, float a) { return GECuaternion::RotacionEje(ex, ey, ez, a); }
GECuaternion M(const GECuaternion& a, const GECuaternion& b) { return GECuaternion::Multiplica(a, b); }

void EsperaCuaternion(const GECuaternion& a, const GECuaternion& b, const char* que)
{
    const float s = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z < 0.0f ? -1.0f : 1.0f;
    EXPECT_NEAR(a.x, s * b.x, 1e-5f) << que;
    EXPECT_NEAR(a.y, s * b.y, 1e-5f) << que;
    EXPECT_NEAR(a.z, s * b.z, 1e-5f) << que;
    EXPECT_NEAR(a.w, s * b.w, 1e-5f) << que;
}

struct Caso {
    const char* nombre;
    std::function<std::unique_ptr<GEControlModelo>()> crea;  // parameters set
    uint32_t nodo;
    GECuaternion esperada;  // given the animation's rotation A below
    float alturaZ;
};

const GECuaternion A = Q(1, 0, 0, 0.3f);

}  // namespace

TEST(GEControlCascosTest, NodosYRotaciones)
{
    const float pi = static_cast<float>(M_PI);
    const Caso casos[] = {
        {"barcaza",
         [] {
             auto c = std::make_unique<GEControlRaiz>();
             c->cabeceo = 0.1f;
             c->alabeo = 0.2f;
             c->altura = 3;
             return c;
         },
         0, M(Q(0, 1, 0, 0.1f), Q(1, 0, 0, 0.2f)), 3.0f},
        {"zodiak",
         [] {
             auto c = std::make_unique<GEControlRaizB>();
             c->altura = -1;
             return c;
         },
         0, GECuaternion::Identidad(), -1.0f},
        {"patrullera casco",
         [] {
             auto c = std::make_unique<GEControlTorreta>();
             c->alabeo = 0.2f;
             return c;
         },
         0, Q(1, 0, 0, 0.2f), 0.0f},
        {"patrullera torreta",
         [] {
             auto c = std::make_unique<GEControlTorreta>();
             c->giroTorreta = 0.6f;
             return c;
         },
         1, Q(0, 0, 1, -0.6f), 0.0f},
        {"foco",
         [] {
             auto c = std::make_unique<GEControlFoco>();
             c->inclinacion = 0.4f;
             return c;
         },
         0, Q(0, 1, 0, 0.4f), 0.0f},
        {"morsa centro",
         [] {
             auto c = std::make_unique<GEControlAnimalCola>();
             c->angulos[0] = 0.5f;
             return c;
         },
         0, M(A, Q(0, 1, 0, 0.5f)), 0.0f},
        {"cocodrilo cola",
         [] {
             auto c = std::make_unique<GEControlAnimalBip>();
             c->angulos[4] = -0.5f;
             return c;
         },
         4, M(A, Q(0, 0, 1, -0.5f)), 0.0f},
        {"tiburon cuerpo",
         [] {
             auto c = std::make_unique<GEControlTiburon>();
             c->cabeceo = 0.2f;
             return c;
         },
         0, M(A, Q(0, 1, 0, 0.2f)), 0.0f},
        {"tiburon cola",
         [] {
             auto c = std::make_unique<GEControlTiburon>();
             c->giro[3] = 0.3f;
             c->cabeceos[3] = 0.1f;
             return c;
         },
         4, M(A, M(Q(0, 0, 1, 0.3f), Q(0, 1, 0, 0.1f))), 0.0f},
        {"tiger trampilla",
         [] {
             auto c = std::make_unique<GEControlTanqueB>();
             c->trampilla = 5;
             c->aperturaTrampilla = 0.5f;
             return c;
         },
         5, Q(1, 0, 0, pi * 0.5f), 0.0f},
        {"tanke97 tubo",
         [] {
             auto c = std::make_unique<GEControlTanqueTubo>();
             c->canonTubo = 4;
             c->elevacionCanon = 0.2f;
             c->retrocesoCanon = 9;
             return c;
         },
         4, Q(0, 1, 0, 0.2f), 0.0f},
    };
    GENodoEsqueleto registro;
    for (const Caso& c : casos) {
        auto control = c.crea();
        EXPECT_TRUE(control->IsNodoControlado(c.nodo)) << c.nombre;
        EXPECT_FALSE(control->IsNodoControlado(30)) << c.nombre;
        EXPECT_FALSE(control->TieneDesplazamientos() && std::string(c.nombre).find("tanke") == std::string::npos &&
                     std::string(c.nombre).find("tiger") == std::string::npos)
            << c.nombre;
        GENodoPose pose;
        pose.rotacionLocal = A;
        control->CalculaNodo(c.nodo, pose, nullptr, nullptr, registro);
        EsperaCuaternion(pose.rotacionLocal, c.esperada, c.nombre);
        EXPECT_FLOAT_EQ(pose.traslacionLocal[2], c.alturaZ) << c.nombre;
        EXPECT_FLOAT_EQ(pose.traslacionLocal[0], 0.0f) << c.nombre;  // the barrel of "TANKE97" has no recoil
    }
}

TEST(GEControlCascosTest, EnReposoNoControlanNadaYLosAnimalesSinNodosNunca)
{
    const std::unique_ptr<GEControlModelo> controles[] = {
        std::make_unique<GEControlRaiz>(),       std::make_unique<GEControlLancha>(),
        std::make_unique<GEControlLanchaB>(),    std::make_unique<GEControlTorreta>(),
        std::make_unique<GEControlFoco>(),       std::make_unique<GEControlAnimalCola>(),
        std::make_unique<GEControlTiburon>(),    std::make_unique<GEControlTanqueB>(),
        std::make_unique<GEControlTanqueTubo>(), std::make_unique<GEControlOruga>(),
        std::make_unique<GEControlElefante>(),   std::make_unique<GEControlCaballo>(),
    };
    for (const auto& c : controles) {
        for (uint32_t nodo = 0; nodo < 12; ++nodo) EXPECT_FALSE(c->IsNodoControlado(nodo));
    }
    GEControlElefante elefante;
    GENodoPose pose;
    pose.rotacionLocal = A;
    GENodoEsqueleto registro;
    EXPECT_FALSE(elefante.CalculaNodo(0, pose, nullptr, nullptr, registro));
    EsperaCuaternion(pose.rotacionLocal, A, "elefante");
}

TEST(GEControlCascosTest, ElT18DibujaSusOrugasSinDesplazamiento)
{
    GEControlTanqueC t18;
    t18.materialOrugaIzq = 0;
    t18.distanciaIzq = 12.0f;
    EXPECT_FALSE(t18.TieneDesplazamientos());
    GEControlTanqueB tiger;
    EXPECT_TRUE(tiger.TieneDesplazamientos());
    GEControlOruga anfibio;
    EXPECT_TRUE(anfibio.TieneDesplazamientos());
}
