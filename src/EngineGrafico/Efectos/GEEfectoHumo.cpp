#include "EngineGrafico/Efectos/GEEfectoHumo.h"

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include <algorithm>
#include <cmath>

void GEEfectoHumo::Libera()
{
    for (GEPuffEfecto& p : puffs) QuitaObjeto(p);
    GEEfecto::Libera();
}

int32_t GEEfectoHumo::Crea(GEEscenarioEfectos* escena, const float pos[3], int32_t r, int32_t e)
{
    Libera();
    GELibreriaGrafica* lib = LibreriaEfectos();
    const GEImagen* humo = lib != nullptr ? lib->BuscaImagen("Smoke") : nullptr;
    if (humo == nullptr) return 1;
    escenario = escena;
    vida = 40;
    for (int k = 0; k < 3; ++k) posicion[k] = pos[k];
    rumbo = r;
    elevacion = e;
    const double a = double(r) * 6.283185307179586 / 4294967296.0, b = double(e) * 6.283185307179586 / 4294967296.0;
    const float F[3] = {float(std::cos(a) * std::cos(b)), float(std::sin(a) * std::cos(b)), float(std::sin(b))};
    const float S[3] = {float(-std::sin(a)), float(std::cos(a)), 0.0f};
    const float U[3] = {float(-std::cos(a) * std::sin(b)), float(-std::sin(a) * std::sin(b)), float(std::cos(b))};
    for (int32_t i = 0; i < NUM_PUFFS; ++i) {
        GEPuffEfecto& p = puffs[i];
        if (i == 0) {
            const GEImagen* rayos = lib->BuscaImagen("RadRays95");
            if (rayos == nullptr || CreaObjeto(p, pos, 20.0f, 10, NuevoSprite(rayos, 31, 261)) != 0) continue;
            p.objeto->flags |= GEObjetoGrafico::EFECTO;
            continue;
        }
        const uint32_t vidaPuff = 30 + uint32_t(AleatorioDecorado() % 10);
        if (CreaObjeto(p, pos, 10.0f, vidaPuff, NuevoSprite(humo, 31, 5)) != 0) continue;
        float s, f, u;
        if (i <= 15) {
            p.vida -= 5;
            const float t = float(AleatorioDecorado() % 100) * 0.01f + float(i) * 0.3926991f - 0.5f;
            s = 3.0f * std::cos(t);
            f = 3.0f * float(AleatorioDecorado() % 100) * 0.01f;
            u = 3.0f * std::sin(t);
        } else {
            const int32_t r1 = AleatorioDecorado(), r2 = AleatorioDecorado(), r3 = AleatorioDecorado();
            u = float(r1 % 100 - 50) * 0.01f;
            s = float(r2 % 100 - 50) * 0.01f;
            f = (1.0f - float(r3 % 100) * 0.01f) * 25.0f;
        }
        for (int k = 0; k < 3; ++k) p.velocidad[k] = u * U[k] + s * S[k] + f * F[k];
    }
    return 0;
}

int32_t GEEfectoHumo::Avanza()
{
    if (escenario == nullptr) return int32_t(vida);
    if (vida == 1) {
        for (GEPuffEfecto& p : puffs) QuitaObjeto(p);
    } else {
        for (int32_t i = 0; i < NUM_PUFFS; ++i) {
            GEPuffEfecto& p = puffs[i];
            if (p.vida == 0) {
                QuitaObjeto(p);
                continue;
            }
            const float frena = i <= 15 ? 0.95f : 0.9f;
            for (int k = 0; k < 3; ++k) {
                p.velocidad[k] *= frena;
                const float nueva = p.objeto->posicionDibujo[k] + p.velocidad[k];
                p.objeto->posicionDibujo[k] = p.objeto->posicionReferencia[k] = nueva;
            }
            if (GEParteSprite* parte = Sprite(p.objeto))
                parte->nivel = std::min<int32_t>(31, int32_t(p.vida) * 31 / (i == 0 ? 10 : 30));
            --p.vida;
        }
    }
    if (vida != 0) --vida;
    return int32_t(vida);
}
