#include "EngineGrafico/Efectos/GEEfectoSecuencia.h"

#include "EngineGrafico/Efectos/GEEscenarioEfectos.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include <cstdio>

void GEEfectoSecuencia::Libera()
{
    if (objeto != nullptr && escenario != nullptr) escenario->BorraObjeto(objeto);
    objeto = nullptr;
    GEEfecto::Libera();
}

int32_t GEEfectoSecuencia::Crea(GEEscenarioEfectos* escena, const float pos[3], const char* nombre, float radio,
                                uint32_t modo)
{
    Libera();
    GELibreriaGrafica* lib = LibreriaEfectos();
    if (lib == nullptr || nombre == nullptr) return 1;
    numFrames = 0;
    for (int32_t i = 1; i <= 29; ++i) {
        char n[64];
        std::snprintf(n, sizeof n, "%s%02d", nombre, i);
        const int32_t indice = lib->BuscaIndiceImagen(n);
        if (indice < 0) break;
        if (i == 1) primerFrame = uint32_t(indice);
        ++numFrames;
    }
    // The frames are read by index from the first: all of them must lie in the library.
    if (numFrames == 0 || uint64_t(primerFrame) + numFrames > lib->GetNumImagenes()) return 1;
    escenario = escena;
    vida = 2 * numFrames;
    for (int k = 0; k < 3; ++k) posicion[k] = pos[k];
    objeto = ObjetoEn(0, pos, radio, 1);
    if (objeto != nullptr) objeto->SetParte(NuevoSprite(nullptr, 0, modo), 0);
    return 0;
}

int32_t GEEfectoSecuencia::Avanza()
{
    if (vida == 1) {
        Libera();
        return 0;
    }
    if (vida == 0) return 0;
    GELibreriaGrafica* lib = LibreriaEfectos();
    GEParteSprite* parte = Sprite(objeto);
    if (parte != nullptr && lib != nullptr) {
        parte->imagen = lib->GetImagen(primerFrame + numFrames - vida / 2);
    } else if (objeto != nullptr && escenario != nullptr) {
        escenario->BorraObjeto(objeto);
        objeto = nullptr;
    }
    --vida;
    return int32_t(vida);
}

void GEEfectoSimple::Quita()
{
    if (objeto != nullptr && escenario != nullptr) escenario->BorraObjeto(objeto);
    objeto = nullptr;
    escenario = nullptr;
}

int32_t GEEfectoSimple::Crea(GEEscenarioEfectos* escena, const float pos[3], float radio, GELibreriaGrafica* lib,
                             uint32_t primero, uint32_t cuenta, uint32_t modo, float velocidadFrames)
{
    Quita();
    if (escena == nullptr || lib == nullptr || cuenta == 0 || uint64_t(primero) + cuenta > lib->GetNumImagenes())
        return 1;
    GEParteSprite* parte = GEEfecto::NuevoSprite(lib->GetImagen(primero), 0, modo);
    GEObjetoGrafico* nuevo = parte != nullptr ? escena->CreaObjetoEnCapa(0) : nullptr;
    if (nuevo == nullptr || nuevo->SetNumPartes(1) != 0) {
        delete parte;
        if (nuevo != nullptr) escena->BorraObjeto(nuevo);
        return 1;
    }
    for (int k = 0; k < 3; ++k) nuevo->posicionReferencia[k] = nuevo->posicionDibujo[k] = pos[k];
    nuevo->GetReferencia().SetPunto(radio, radio);
    nuevo->SetParte(parte, 0);
    escenario = escena;
    objeto = nuevo;
    libreria = lib;
    velocidad = velocidadFrames;
    primerFrame = primero;
    numFrames = cuenta;
    restante = float(cuenta);
    return 0;
}

void GEEfectoSimple::Avanza()
{
    if (objeto == nullptr) return;
    restante -= velocidad;
    if (restante <= 0.0f) {
        Quita();
        return;
    }
    int64_t k = int64_t(numFrames) - static_cast<int64_t>(restante) - 1;
    if (k < 0) k = 0;
    if (k > int64_t(numFrames) - 1) k = int64_t(numFrames) - 1;
    if (GEParteSprite* parte = GEEfecto::Sprite(objeto)) parte->imagen = libreria->GetImagen(primerFrame + uint32_t(k));
}
