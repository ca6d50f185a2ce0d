// The scenery effects' particles: 20 effects (10 smoke clouds of 8 puffs from the effects
// library's "Smoke" and 10 fires of 5 flames), each stepped, projected and drawn once per
// iteration onto a 1024 x 768 RGB565 frame, beside memcpy of the whole frame. Items are frames.
#include "ObjetivosBench.h"

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GEParticulasSprite.h"
#include "EngineGrafico/Efectos/GESistemaHumo.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/SistemaFicheros.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kAncho = 1024, kAlto = 768;
constexpr int32_t kNumEfectos = 20;

// Screen x = world x, screen y = -world y / 2 - z.
GETransformacion Camara()
{
    GETransformacion t;
    t.m0 = 1.0f;
    t.m5 = -0.5f;
    t.m7 = -0.5f;
    t.m8 = -1.0f;
    return t;
}

struct Escena {
    SistemaFicheros sistemaFicheros;
    GELibreriaFX fx;
    GESuperficieMemoria superficie;
    GELienzo lienzo;
    std::vector<std::unique_ptr<GESistemaParticulas>> sistemas;
    std::vector<std::unique_ptr<GEParteParticulas>> partes;
    GETransformacion camara = Camara();
    ContextoVista contexto{0, 0, &camara};
    EscalaVista escala;
    OrigenVista origen;
    bool listo = false;

    Escena()
    {
        sistemaFicheros.Inicializa(BRDL_DIR_DEMO);
        g_SistemaFicheros = &sistemaFicheros;
        if (fx.Carga(GELibreriaFX::FICHERO_DEFECTO) != 0) {
            std::fprintf(stderr, "the demo effects library is missing\n");
            return;
        }
        g_LibreriaFX = &fx;
        superficie.CreaOffscreen(kAncho, kAlto, 16, 0xF800, 0x07E0, 0x001F);
        lienzo.InicializaSuperficie(&superficie);
        ReiniciaAleatorioEfectos();
        GEImagen* llama = fx.GetLibreria().BuscaImagen("Lanzallamas01");
        for (int32_t i = 0; i < kNumEfectos; ++i) {
            const float punto[3] = {float(60 + 90 * (i % 10)), -float(500 + 300 * (i / 10)), 0.0f};
            const float arriba[3] = {0.0f, 0.0f, 1.0f};
            std::unique_ptr<GESistemaParticulas> s;
            if (i % 2 == 0) {
                auto humo = std::make_unique<GESistemaHumo>();
                if (humo->Crea(8, 0, nullptr, GESistemaHumo::VIDA_EFECTOS) != 0) return;
                humo->SetOrigen(punto);
                s = std::move(humo);
            } else {
                auto fuego = std::make_unique<GEParticulasLlama>();
                if (llama == nullptr || fuego->Crea(&llama, 1, punto, arriba, 5, 2) != 0) return;
                s = std::move(fuego);
            }
            s->Enciende();
            auto parte = std::make_unique<GEParteParticulas>();
            parte->Crea(s.get());
            parte->Muestra();
            sistemas.push_back(std::move(s));
            partes.push_back(std::move(parte));
        }
        for (int i = 0; i < 200; ++i) Frame();  // steady state
        listo = true;
    }
    void Frame()
    {
        for (size_t i = 0; i < sistemas.size(); ++i) {
            sistemas[i]->Actualiza();
            partes[i]->CalculaVista(0, contexto, camara.origen, 0, escala, 0);
            partes[i]->Pinta(lienzo, 0, contexto, origen, nullptr);
        }
    }
};

Escena& E()
{
    static Escena e;
    return e;
}

void HumoYFuego20(benchmark::State& estado)
{
    Escena& e = E();
    if (!e.listo) {
        estado.SkipWithError("no effects library");
        return;
    }
    for (auto _ : estado) {
        e.Frame();
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(estado.iterations());
}

void MemcpyFrame(benchmark::State& estado)
{
    std::vector<uint16_t> origen(size_t(kAncho) * kAlto, 0x1234), destino(origen.size());
    for (auto _ : estado) {
        std::memcpy(destino.data(), origen.data(), origen.size() * 2);
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(estado.iterations());
}

}  // namespace

BENCHMARK(MemcpyFrame);
BENCHMARK(HumoYFuego20);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"20 smoke and fire effects drawn / memcpy of the 1024 x 768 frame", "HumoYFuego20", "MemcpyFrame", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
