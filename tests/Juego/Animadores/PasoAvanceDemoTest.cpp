// The demo soldiers' walk and run carry their own advance per cycle, so that the feet keep to the
// ground: a walker goes exactly as far as he went before they had one (his speed is his own), and
// each tick his walk moves on by the frames of the distance he made, one cycle per advance at the
// model's scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "comun/EscenaDemo.h"

namespace {

using escena_demo::EscenaDemo;

constexpr int32_t kTicks = 60;

// The turn between two headings, in degrees.
float Grados(uint32_t a, uint32_t b)
{
    const uint32_t d = a - b;
    return float(d < 0x80000000u ? d : 0u - d) * (180.0f / 2147483648.0f);
}

struct Muestra {
    Vector3D posicion;
    uint32_t angulo = 0;
    int32_t animacion = -1;
    float frame = 0.0f;
};

struct Recorrido {
    std::vector<Muestra> muestras;  // before the first tick, then after each
    float escala = 0.0f;
    int32_t numFrames = 0;
};

// A walker of the demo scene over its first ticks: the commando sent running along the scene's
// route, or a guard on his round. With `sinPaso`, the walk and the run are played as if their
// definitions gave no advance of their own (restored after).
Recorrido Recorre(const char* quien, bool corre, bool sinPaso)
{
    Recorrido r;
    EscenaDemo escena;
    EXPECT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    if (!escena.IsCargada()) return r;
    Bicho* b = escena.GetMundo().BuscaBicho(quien);
    Animador* animador = b != nullptr ? b->GetAnimador() : nullptr;
    EXPECT_NE(animador, nullptr);
    if (animador == nullptr || animador->GetModelo() == nullptr) return r;
    const DefAnimacion* def = animador->GetDefinicion(corre ? ANIM_CORRER : ANIM_ANDAR);
    EXPECT_NE(def, nullptr);
    if (def == nullptr) return r;
    r.escala = animador->GetModelo()->GetEscala();
    r.numFrames = def->numFrames;
    // The definitions are shared by every soldier of the data set's macro group.
    std::vector<std::pair<DefAnimacion*, float>> guardados;
    if (sinPaso)
        for (const int32_t a : {ANIM_ANDAR, ANIM_CORRER})
            if (auto* d = const_cast<DefAnimacion*>(animador->GetDefinicion(a))) {
                guardados.emplace_back(d, d->pasoAvancePorValor);
                d->pasoAvancePorValor = -1.0f;
            }
    if (corre) {
        escena_demo::Destino destino;
        destino.corre = true;
        EXPECT_TRUE(escena.Recorre(quien, destino));
    }
    auto muestra = [&] {
        r.muestras.push_back(
            {b->GetPosicion(), b->GetAngulo(), animador->GetAnimacionActual(), animador->GetFrameActual()});
    };
    muestra();
    for (int32_t tick = 0; tick < kTicks; ++tick) {
        escena.Tick();
        muestra();
    }
    for (const auto& [d, valor] : guardados) d->pasoAvancePorValor = valor;
    return r;
}

TEST(PasoAvanceDemo, LaMarchaAvanzaSusFramesPorLaDistanciaSinCambiarLaVelocidad)
{
    const struct {
        const char* caso;
        const char* bicho;
        bool corre;
        int32_t animacion;
        float porGrado;  // what a degree of turn counts as distance
    } casos[] = {{"a guard walking his round", "Guardia1", false, ANIM_ANDAR, 0.1388889f},
                 {"the commando running", "Comando", true, ANIM_CORRER, 0.30555555f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Recorrido con = Recorre(c.bicho, c.corre, false);
        const Recorrido sin = Recorre(c.bicho, c.corre, true);
        ASSERT_EQ(con.muestras.size(), size_t(kTicks + 1));
        ASSERT_EQ(sin.muestras.size(), size_t(kTicks + 1));
        ASSERT_GT(con.escala, 0.0f);
        // The data gives the advance of the leg swing's cycle, for walking and running alike.
        {
            EscenaDemo escena;
            ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
            const Animador* animador = escena.GetMundo().BuscaBicho(c.bicho)->GetAnimador();
            ASSERT_NE(animador->GetDefinicion(c.animacion), nullptr);
            EXPECT_FLOAT_EQ(animador->GetDefinicion(c.animacion)->pasoAvancePorValor, 23.7f);
        }
        // The same way, tick by tick, as without an advance of the animation's own.
        float recorrido = 0.0f;
        for (size_t i = 1; i < con.muestras.size(); ++i) {
            EXPECT_EQ(con.muestras[i].posicion, sin.muestras[i].posicion) << "tick " << i;
            const Vector3D& a = con.muestras[i - 1].posicion;
            const Vector3D& p = con.muestras[i].posicion;
            recorrido += std::hypot(p.x - a.x, p.y - a.y);
        }
        EXPECT_GT(recorrido, 60.0f) << "he went his way";
        // Each tick on the flat the cycle turns by the distance made (a turn counting as some
        // distance) over the advance at the model's scale, modulo the cycle.
        int32_t medidos = 0, distintos = 0;
        for (size_t i = 1; i < con.muestras.size(); ++i) {
            const Muestra& m0 = con.muestras[i - 1];
            const Muestra& m1 = con.muestras[i];
            // From the tick after the one that starts the animation (which moves no frame on).
            if (i < 2 || con.muestras[i - 2].animacion != c.animacion || m0.animacion != c.animacion ||
                m1.animacion != c.animacion)
                continue;
            if (std::fabs(m1.posicion.z - m0.posicion.z) > 0.01f) continue;
            const float d = std::hypot(m1.posicion.x - m0.posicion.x, m1.posicion.y - m0.posicion.y) +
                            Grados(m0.angulo, m1.angulo) * c.porGrado;
            const float n = float(con.numFrames);
            const float esperado = std::fmod(n * d / (23.7f * con.escala), n);
            const float hecho = std::fmod(m1.frame - m0.frame + n, n);
            EXPECT_NEAR(hecho, esperado, 1e-3f) << "tick " << i;
            ++medidos;
            distintos += std::fabs(m1.frame - sin.muestras[i].frame) > 1e-3f;
        }
        EXPECT_GE(medidos, 10);
        EXPECT_GT(distintos, 0) << "the animation's own advance is what moves the frame on";
    }
}

}  // namespace
