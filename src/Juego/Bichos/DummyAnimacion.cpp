// A dummy's requests to its animator, or to its world object for the player operations; without
// either each answers its neutral value.
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/ServiciosDummy.h"

namespace {
// The numbered basic animation requests.
constexpr int32_t PETICION_ANIMACION_ALTERNATIVA = 5;
constexpr int32_t PETICION_ANIMACION_BASICA = 6;
}  // namespace

int32_t Dummy::PonAnimacion(int32_t a)
{
    if (animador == nullptr) return 0;
    ServiciosDummy& s = GetServiciosDummy();
    return a != 0 ? s.PonAnimacion(animador, a) : s.QuitaAnimacion(animador);
}

int32_t Dummy::PonAnimacionBasica(int32_t a, bool b, int32_t c)
{
    if (animador == nullptr) return 0;
    return b ? GetServiciosDummy().PeticionAnimacion(animador, PETICION_ANIMACION_ALTERNATIVA, c)
             : GetServiciosDummy().PeticionAnimacion(animador, PETICION_ANIMACION_BASICA, a);
}

int32_t Dummy::PonAnimacionPorNombre(const char* nombre)
{
    return animador != nullptr ? GetServiciosDummy().PonAnimacionPorNombre(animador, nombre) : 0;
}

int32_t Dummy::PonAnimacionPorNombreB(const char* nombre)
{
    return animador != nullptr ? GetServiciosDummy().PonAnimacionPorNombreB(animador, nombre) : 0;
}

int32_t Dummy::PonAnimacionAvance(float a, float b)
{
    return animador != nullptr ? GetServiciosDummy().PonAnimacionAvance(animador, a, b, 1.0f) : 0;
}

int32_t Dummy::QuitaAnimacionAvance(int32_t a)
{
    return animador != nullptr ? GetServiciosDummy().QuitaAnimacionAvance(animador, a) : a;
}

void Dummy::PonGiro(int32_t a, int32_t b)
{
    if (animador != nullptr) GetServiciosDummy().PonGiro(animador, a, b);
}

int32_t Dummy::PonCapaAnimacion1(int32_t a)
{
    return animador != nullptr ? GetServiciosDummy().PonCapaAnimacion(animador, 1, a, a) : 0;
}

int32_t Dummy::PonCapaAnimacion2(int32_t a)
{
    return animador != nullptr ? GetServiciosDummy().PonCapaAnimacion(animador, 2, a, a) : 0;
}

int32_t Dummy::CreaReproductor()
{
    if (animador != nullptr) return GetServiciosDummy().CreaReproductor(animador);
    if (objetoMundo != nullptr) return objetoMundo->CreaReproductor() ? 1 : 0;
    return 0;
}

int32_t Dummy::IsReproductorActivo()
{
    if (animador != nullptr) return GetServiciosDummy().IsReproductorActivo(animador);
    if (objetoMundo != nullptr) return objetoMundo->IsReproductorActivo() ? 1 : 0;
    return 0;
}

int32_t Dummy::ReproduceAnim(int32_t a)
{
    if (animador != nullptr) return GetServiciosDummy().ReproduceAnim(animador, a, 0);
    if (objetoMundo != nullptr) return objetoMundo->ReproduceAnim(a, 0);
    return 0;
}

void Dummy::SetParamsReproductor(int32_t a, int32_t b, int32_t c)
{
    if (animador != nullptr)
        GetServiciosDummy().SetParamsReproductor(animador, a, b, c);
    else if (objetoMundo != nullptr)
        objetoMundo->SetParamsReproductor(a, b, c);
}

void Dummy::SetPosicionForzada(const Vector3D& punto)
{
    if (animador != nullptr) GetServiciosDummy().SetPosicionForzada(animador, punto);
}

void Dummy::QuitaPosicionForzada()
{
    if (animador != nullptr) GetServiciosDummy().QuitaPosicionForzada(animador);
}

void Dummy::SetValorGrafico(int32_t v)
{
    if (animador != nullptr) GetServiciosDummy().SetValorGrafico(animador, v);
}

int32_t Dummy::GetNumFramesAnim(int32_t a)
{
    return animador != nullptr ? GetServiciosDummy().GetNumFramesAnim(animador, a) : -1;
}

int32_t Dummy::ActivaEstadoGrafico()
{
    return animador != nullptr ? GetServiciosDummy().ActivaEstadoGrafico(animador) : 0;
}

int32_t Dummy::QuitaEstadoGrafico()
{
    return animador != nullptr ? GetServiciosDummy().QuitaEstadoGrafico(animador) : 0;
}

void Dummy::CargaRepresentacion(const char* nombre)
{
    if (animador != nullptr) GetServiciosDummy().CargaRepresentacion(animador, nombre);
}
