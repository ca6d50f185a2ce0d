// A dummy's requests to its animator, or to its world object for the player operations; without
// either each answers its neutral value.
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"

int32_t Dummy::PonAnimacion(int32_t a)
{
    if (animador == nullptr) return 0;
    if (a != 0)
        animador->PideAnimacion(a, -1.0f, 1.0f);
    else
        animador->QuitaAnimacion();
    return 0;
}

int32_t Dummy::PonAnimacionBasica(int32_t a, bool b, int32_t c)
{
    if (animador == nullptr) return 0;
    // The hit reaction with c, or its withdrawal.
    (void)a;
    if (b)
        animador->PideHerido(c);
    else
        animador->QuitaHerido();
    return 0;
}

int32_t Dummy::PonAnimacionPorNombre(const char* nombre)
{
    if (animador != nullptr) animador->QuitaModeloArma(nombre);
    return 0;
}

int32_t Dummy::PonAnimacionPorNombreB(const char* nombre)
{
    if (animador != nullptr) animador->PonModeloArma(nombre);
    return 0;
}

int32_t Dummy::PonAnimacionAvance(float a, float b)
{
    if (animador != nullptr) animador->PideAnimacion(int32_t(a), b, 1.0f);
    return 0;
}

int32_t Dummy::QuitaAnimacionAvance(int32_t a)
{
    if (animador == nullptr) return a;
    animador->QuitaAnimacion();
    return 0;
}

void Dummy::PonGiro(int32_t a, int32_t b)
{
    if (animador != nullptr) animador->PideGiro(a, uint32_t(b));
}

void Dummy::SetGiroCabeza(uint32_t giro, int32_t flag)
{
    if (animador != nullptr) animador->GiraCabeza(flag != 0, static_cast<int32_t>(giro));
}

int32_t Dummy::PonCapaAnimacion1(int32_t a)
{
    if (animador != nullptr) animador->PideAvance(a);
    return 0;
}

int32_t Dummy::PonCapaAnimacion2(int32_t a)
{
    if (animador != nullptr) animador->PideQuieto(a);
    return 0;
}

int32_t Dummy::CreaReproductor()
{
    if (animador != nullptr) {
        animador->CreaReproductorAnim();
        return animador->GetReproductor() != nullptr ? 1 : 0;
    }
    if (objetoMundo != nullptr) return objetoMundo->CreaReproductor() ? 1 : 0;
    return 0;
}

int32_t Dummy::IsReproductorActivo()
{
    if (animador != nullptr) {
        animador->CreaReproductorAnim();
        const ReproductorGrafico* r = animador->GetReproductor();
        return r != nullptr && r->GetModo() != ReproductorGrafico::MODO_PARADO ? 1 : 0;
    }
    if (objetoMundo != nullptr) return objetoMundo->IsReproductorActivo() ? 1 : 0;
    return 0;
}

int32_t Dummy::ReproduceAnim(int32_t a)
{
    if (animador != nullptr) {
        animador->ReproduceAnim(a, 0);
        return 0;
    }
    if (objetoMundo != nullptr) return objetoMundo->ReproduceAnim(a, 0);
    return 0;
}

void Dummy::SetParamsReproductor(int32_t a, int32_t b, int32_t c)
{
    if (animador != nullptr)
        animador->SetColorReproductor(uint8_t(a), uint8_t(b), uint8_t(c));
    else if (objetoMundo != nullptr)
        objetoMundo->SetParamsReproductor(a, b, c);
}

void Dummy::SetPosicionForzada(const Vector3D& punto)
{
    if (animador != nullptr) animador->SetPosicionForzada(punto);
}

void Dummy::QuitaPosicionForzada()
{
    if (animador != nullptr) animador->QuitaPosicionForzada();
}

void Dummy::SetValorGrafico(int32_t v)
{
    if (animador != nullptr) animador->SetValorGrafico(v);
}

int32_t Dummy::GetNumFramesAnim(int32_t a) { return animador != nullptr ? animador->GetNumFramesAnim(a) : -1; }

int32_t Dummy::ActivaEstadoGrafico()
{
    // The animator's own flashing: the animator asks the options whether flashing is allowed; the
    // options file holds no colour for it.
    if (animador != nullptr) animador->ActivaFlasheo(0);
    return 0;
}

int32_t Dummy::QuitaEstadoGrafico()
{
    if (animador != nullptr) animador->DesactivaFlasheo();
    return 0;
}

void Dummy::CargaRepresentacion(const char* nombre)
{
    if (animador != nullptr) animador->CargaRepresentacion(nombre);
}
