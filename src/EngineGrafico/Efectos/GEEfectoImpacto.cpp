#include "EngineGrafico/Efectos/GEEfectoImpacto.h"

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEEscenarioEfectos.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

// 0..101 to 50..100 or -100..-50.
int32_t Rapidez(int32_t n) { return n > 50 ? n - 151 : n + 50; }

}  // namespace

void GEEfectoImpacto::Libera()
{
    for (uint32_t i = 0; grupos && i < numGrupos * PUFFS_GRUPO; ++i) QuitaObjeto(grupos[i]);
    grupos.reset();
    trayectorias.reset();
    numGrupos = 0;
    if (objeto != nullptr && escenario != nullptr) escenario->BorraObjeto(objeto);
    objeto = nullptr;
    GEEfecto::Libera();
}

void GEEfectoImpacto::BuscaFamilias(const GELibreriaGrafica& lib, const char* restos)
{
    numFamilias = 0;
    primeraFamilia = -1;
    pasoFamilia = 1;
    for (int32_t k = 1; k <= 19 && restos != nullptr; ++k) {
        char n[64];
        std::snprintf(n, sizeof n, "%s_%d_1", restos, k);
        const int32_t indice = lib.BuscaIndiceImagen(n);
        if (indice < 0) {
            if (numFamilias > 0) break;
            continue;
        }
        if (numFamilias == 0) primeraFamilia = indice;
        if (numFamilias == 1) pasoFamilia = indice - primeraFamilia;
        ++numFamilias;
    }
    // Debris images are read by index from the first family: the last one must lie in the library.
    const int64_t ultima = int64_t(primeraFamilia) + int64_t(pasoFamilia) * numFamilias - 1;
    if (numFamilias > 0 && (pasoFamilia < 1 || ultima >= int64_t(lib.GetNumImagenes()))) {
        numFamilias = 0;
        primeraFamilia = -1;
        pasoFamilia = 1;
    }
}

int32_t GEEfectoImpacto::Crea(GEEscenarioEfectos* escena, const float pos[3], uint32_t numG, const char* restos,
                              const char* nombreSecuencia, uint32_t framesSecuencia, uint8_t suelo)
{
    Libera();
    GELibreriaGrafica* lib = LibreriaEfectos();
    if (lib == nullptr || nombreSecuencia == nullptr || framesSecuencia == 0 || framesSecuencia > 99) return 1;
    char primero[64], ultimo[64];
    std::snprintf(primero, sizeof primero, "%s%02d", nombreSecuencia, 1);
    std::snprintf(ultimo, sizeof ultimo, "%s%02u", nombreSecuencia, framesSecuencia);
    const int32_t iPrimero = lib->BuscaIndiceImagen(primero);
    const int32_t iHumo = lib->BuscaIndiceImagen("Smoke");
    if (iPrimero < 0 || lib->BuscaIndiceImagen(ultimo) < 0 || iHumo < 0 || lib->BuscaImagen("Smoke10") == nullptr ||
        lib->BuscaImagen("GrndEllip160") == nullptr || lib->BuscaImagen("GrndFlash160") == nullptr)
        return 1;
    // Frames and puffs are read by index: the sequence and the seven puffs must lie in the library.
    if (uint64_t(iPrimero) + framesSecuencia > lib->GetNumImagenes() || uint64_t(iHumo) + 7 > lib->GetNumImagenes())
        return 1;
    secuencia = uint32_t(iPrimero);
    humo = uint32_t(iHumo);
    numFramesSecuencia = framesSecuencia;
    conSuelo = suelo;
    escenario = escena;
    for (int k = 0; k < 3; ++k) posicion[k] = pos[k];
    if (numG > 0) {
        grupos.reset(new (std::nothrow) GEPuffEfecto[size_t(numG) * PUFFS_GRUPO]);
        trayectorias.reset(new (std::nothrow) Trayectoria[numG]);
        if (!grupos || !trayectorias) {
            Libera();
            return 1;
        }
        numGrupos = numG;
        vida = VIDA;
        for (uint32_t g = 0; g < numG; ++g) {
            Trayectoria& t = trayectorias[g];
            for (int k = 0; k < 3; ++k) t.posicion[k] = pos[k];
            const float angulo = float(AleatorioDecorado() % 101) * 0.06283186f;
            const float rapidez = float(Rapidez(AleatorioDecorado() % 102)) * 0.08f;
            t.velocidad[0] = std::cos(angulo) * rapidez;
            t.velocidad[1] = std::sin(angulo) * rapidez;
            t.velocidad[2] = float(Rapidez(AleatorioDecorado() % 102)) * 0.05f + 17.0f;
        }
    }
    objeto = ObjetoEn(conSuelo == 0 ? 1 : 0, pos, 50.0f, 3);
    if (objeto != nullptr) {
        objeto->SetParte(NuevoSprite(lib->BuscaImagen("GrndEllip160"), 0, 5), 0);
        objeto->SetParte(NuevoSprite(lib->GetImagen(secuencia), 0, conSuelo ? 5 : 1), 1);
        objeto->SetParte(NuevoSprite(lib->BuscaImagen("GrndFlash160"), 0, 5), 2);
        objeto->flags |= GEObjetoGrafico::EFECTO;
    }
    BuscaFamilias(*lib, restos);
    return 0;
}

void GEEfectoImpacto::AvanzaSuelo(const GELibreriaGrafica& lib, uint32_t edad)
{
    if (objeto == nullptr) return;
    if (edad >= numFramesSecuencia) {
        escenario->BorraObjeto(objeto);
        objeto = nullptr;
        return;
    }
    if (GEParteSprite* p = Sprite(objeto, 0)) p->nivel = int32_t(std::min(edad, 15u));
    if (GEParteSprite* p = Sprite(objeto, 1))
        p->imagen = lib.GetImagen(secuencia + std::min(edad, numFramesSecuencia - 1));
    if (GEParteSprite* p = Sprite(objeto, 2)) p->nivel = 31 - int32_t(std::min(2 * edad, 31u));
}

void GEEfectoImpacto::AvanzaGrupo(const GELibreriaGrafica& lib, uint32_t g, uint32_t edad)
{
    GEPuffEfecto* puffs = &grupos[size_t(g) * PUFFS_GRUPO];
    const uint32_t c = std::min<uint32_t>(edad, PUFFS_GRUPO);
    const bool impar = (g & 1) != 0;
    for (uint32_t j = 0; j < c; ++j) {
        GEPuffEfecto& p = puffs[j];
        if (p.vida == 0) {
            QuitaObjeto(p);
            continue;
        }
        if (GEParteSprite* parte = Sprite(p.objeto)) {
            parte->nivel = std::min<int32_t>(31, int32_t(p.vida * 21 / 30 + 10));
            parte->imagen = lib.GetImagen(humo + std::min<uint32_t>(p.vida * 6 / 30, 6));
            parte->modo = impar ? 2 : 5;
        }
        if (p.objeto != nullptr) {
            p.objeto->posicionDibujo[2] += 2.0f;
            for (int k = 0; k < 3; ++k) p.objeto->posicionReferencia[k] = p.objeto->posicionDibujo[k];
        }
        --p.vida;
    }
    Trayectoria& t = trayectorias[g];
    if (c < PUFFS_GRUPO && numFamilias > 0) {
        const int64_t indice =
            int64_t(primeraFamilia) + int64_t(pasoFamilia) * (g % numFamilias) + (impar ? 0 : pasoFamilia - 1);
        GEPuffEfecto& nuevo = puffs[c];
        if (CreaObjeto(nuevo, t.posicion, 15.0f, 30, NuevoSprite(lib.GetImagen(uint32_t(indice)), 0, 1)) == 0) {
            nuevo.objeto->flags |= GEObjetoGrafico::EFECTO;
            nuevo.velocidad[0] = nuevo.velocidad[1] = nuevo.velocidad[2] = 0.0f;
        }
    }
    for (int k = 0; k < 3; ++k) t.posicion[k] += t.velocidad[k];
    t.velocidad[2] -= 1.0f;
}

int32_t GEEfectoImpacto::Avanza()
{
    if (vida == 1) {
        Libera();
        return 0;
    }
    GELibreriaGrafica* lib = LibreriaEfectos();
    if (escenario != nullptr && lib != nullptr) {
        const uint32_t edad = VIDA - std::min(vida, VIDA);
        AvanzaSuelo(*lib, edad);
        for (uint32_t g = 0; g < numGrupos; ++g) AvanzaGrupo(*lib, g, edad);
    }
    if (vida != 0) --vida;
    return int32_t(vida);
}
