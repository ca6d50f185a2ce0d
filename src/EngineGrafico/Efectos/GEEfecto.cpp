#include "EngineGrafico/Efectos/GEEfecto.h"

#include "EngineGrafico/Efectos/GEEscenarioEfectos.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include <new>

GELibreriaGrafica* LibreriaEfectos()
{
    return g_LibreriaFX != nullptr && g_LibreriaFX->IsCargada() ? &g_LibreriaFX->GetLibreria() : nullptr;
}

GEParteSprite* GEEfecto::Sprite(GEObjetoGrafico* objeto, uint32_t i)
{
    return objeto != nullptr ? dynamic_cast<GEParteSprite*>(objeto->GetParte(i)) : nullptr;
}

GEParteSprite* GEEfecto::NuevoSprite(const GEImagen* imagen, int32_t nivel, uint32_t modo)
{
    GEParteSprite* parte = new (std::nothrow) GEParteSprite;
    if (parte == nullptr) return nullptr;
    parte->Crea();
    parte->imagen = imagen;
    parte->nivel = nivel;
    parte->modo = modo;
    return parte;
}

GEObjetoGrafico* GEEfecto::ObjetoEn(int32_t capa, const float posicion[3], float radio, uint32_t partes)
{
    if (escenario == nullptr) return nullptr;
    GEObjetoGrafico* objeto = escenario->CreaObjetoEnCapa(capa);
    if (objeto == nullptr) return nullptr;
    for (int k = 0; k < 3; ++k) objeto->posicionReferencia[k] = objeto->posicionDibujo[k] = posicion[k];
    objeto->GetReferencia().SetPunto(radio, radio);
    if (objeto->SetNumPartes(partes) != 0) {
        escenario->BorraObjeto(objeto);
        return nullptr;
    }
    return objeto;
}

int32_t GEEfecto::CreaObjeto(GEPuffEfecto& puff, const float posicion[3], float radio, uint32_t vidaPuff,
                             GEParteSprite* parte)
{
    GEObjetoGrafico* objeto = parte != nullptr ? ObjetoEn(0, posicion, radio, 1) : nullptr;
    if (objeto == nullptr) {
        delete parte;
        return 1;
    }
    objeto->SetParte(parte, 0);
    puff.objeto = objeto;
    puff.vida = vidaPuff;
    return 0;
}

void GEEfecto::QuitaObjeto(GEPuffEfecto& puff)
{
    if (puff.objeto != nullptr && escenario != nullptr) escenario->BorraObjeto(puff.objeto);
    puff.objeto = nullptr;
    puff.vida = 0;
}
