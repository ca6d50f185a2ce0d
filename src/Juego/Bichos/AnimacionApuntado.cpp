#include "Juego/Bichos/AnimacionApuntado.h"

#include <algorithm>
#include <cmath>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/VolumenColision.h"
#include "data/GrabaCarga.h"

namespace {

constexpr float FRACCION_ALTURA_APUNTADO = 0.82f;
constexpr float DISTANCIA_MINIMA = 0.1f;

// The three aimed families: the animations that start one, its fire animation and its variants.
struct FamiliaApuntado {
    int32_t desenfundar;
    int32_t disparar;
    int32_t arriba;
    int32_t abajo;
    float escala;
};

constexpr FamiliaApuntado FAMILIAS[] = {
    {ANIM_DESENFUNDAR_FUSIL, ANIM_DISPARAR_FUSIL, ANIM_DISPARAR_FUSIL_ARRIBA, ANIM_DISPARAR_FUSIL_ABAJO, 1.5f},
    {ANIM_DESENFUNDAR_PISTOLA, ANIM_DISPARAR_PISTOLA, ANIM_DISPARAR_PISTOLA_ARRIBA, ANIM_DISPARAR_PISTOLA_ABAJO,
     18.0f / 17.0f},
    {ANIM_DESENFUNDAR_Z, ANIM_DISPARAR_Z, ANIM_DISPARAR_Z_ARRIBA, ANIM_DISPARAR_Z_ABAJO, 1.2f},
};

const FamiliaApuntado* FamiliaDe(int32_t animacion)
{
    for (const FamiliaApuntado& f : FAMILIAS)
        if (animacion == f.desenfundar || animacion == f.disparar) return &f;
    return nullptr;
}

bool IsAnimacionGuardable(int32_t a) { return a >= -1 && a < NUM_ANIMACIONES; }

}  // namespace

int32_t AnimacionApuntado::Inicia(Bicho* bicho, float x, float y, float z, int32_t animacion, uint8_t mantenerDado)
{
    activo = 0;
    objetivo = {};
    llamadas = 0;
    dueno = bicho;
    objetivo = {x, y, z};
    activo = 1;
    animacionBase = animacion;
    mantener = mantenerDado;
    if (dueno == nullptr || !dueno->TieneAnimacion(animacion)) return 1;
    const FamiliaApuntado* f = FamiliaDe(animacion);
    if (f == nullptr) return 1;
    animacionBase = f->disparar;
    varianteArriba = f->arriba;
    varianteAbajo = f->abajo;
    return dueno->TieneAnimacion(varianteArriba) && dueno->TieneAnimacion(varianteAbajo) ? 0 : 1;
}

void AnimacionApuntado::Vacia()
{
    dueno = nullptr;
    objetivo = {};
    llamadas = 0;
}

float AnimacionApuntado::AlturaApuntado() const
{
    if (dueno == nullptr) return 0.0f;
    const VolumenColision* v = dueno->GetVolumenColision();
    return dueno->GetPosicion().z + (v != nullptr ? v->GetAltura() : 0.0f) * FRACCION_ALTURA_APUNTADO;
}

float AnimacionApuntado::CalculaInclinacion() const
{
    if (dueno == nullptr) return 0.0f;
    const Vector3D& p = dueno->GetPosicion();
    const double dz = std::fabs(double(objetivo.z) - double(AlturaApuntado()));
    const double dx = double(objetivo.x) - double(p.x);
    const double dy = double(objetivo.y) - double(p.y);
    const double d = std::sqrt(dx * dx + dy * dy) + DISTANCIA_MINIMA;
    const double grados = std::atan2(dz / d, 1.0) * (180.0 / 3.14159265358979323846);
    const float ratio = float(grados / 90.0);
    for (const FamiliaApuntado& f : FAMILIAS)
        if (animacionBase == f.disparar) return std::min(ratio * f.escala, 1.0f);
    return ratio;
}

bool AnimacionApuntado::Actualiza()
{
    if (dueno == nullptr) return false;
    const float ratio = CalculaInclinacion();
    if (llamadas == 0) ratioInicial = ratio;
    const int32_t variante = objetivo.z >= AlturaApuntado() ? varianteArriba : varianteAbajo;
    const int32_t frames = dueno->GetFramesAnimacion(animacionBase);
    const float frame = mantener ? float(frames) : float(llamadas);
    if (Animador* a = dueno->GetAnimador()) a->LanzaAnimacionDoble(animacionBase, variante, ratio, frame, 1);
    ++llamadas;
    return mantener != 0 || llamadas < frames;
}

void AnimacionApuntado::ReaplicaPose()
{
    if (dueno == nullptr || activo == 0 || llamadas == 0) return;
    Animador* a = dueno->GetAnimador();
    if (a == nullptr) return;
    const int32_t variante = objetivo.z >= AlturaApuntado() ? varianteArriba : varianteAbajo;
    const float frame = mantener ? float(dueno->GetFramesAnimacion(animacionBase)) : float(llamadas - 1);
    // The pose is the loaded one, not a start the next update must wait for: a game saved again at
    // once keeps the animator's pending start as it was read.
    const bool pendiente = a->IsAnimacionRecienPuesta();
    a->LanzaAnimacionDoble(animacionBase, variante, CalculaInclinacion(), frame, 1);
    a->SetAnimacionRecienPuesta(pendiente);
}

int32_t AnimacionApuntado::GrabaCarga(int32_t d, FlujoGrabaCarga* f, Bicho* poseedor)
{
    if (f == nullptr) return 1;
    if (!d) Vacia();
    if (GrabaCargaValor(d, &activo, f)) return 1;
    if (!activo) return 0;
    Bicho* duenoGrabado = dueno;
    Vector3D o = objetivo;
    uint8_t m = mantener;
    int32_t base = animacionBase, arriba = varianteArriba, abajo = varianteAbajo, cuenta = llamadas;
    float ratio = ratioInicial;
    if (GrabaCargaBicho(d, &duenoGrabado, f) || GrabaCargaVector(d, &o, f) || GrabaCargaValor(d, &m, f) ||
        GrabaCargaValor(d, &base, f) || GrabaCargaValor(d, &arriba, f) || GrabaCargaValor(d, &abajo, f) ||
        GrabaCargaValor(d, &ratio, f) || GrabaCargaValor(d, &cuenta, f))
        return 1;
    if (d) return 0;
    if (!IsAnimacionGuardable(base) || !IsAnimacionGuardable(arriba) || !IsAnimacionGuardable(abajo) || cuenta < 0)
        return 1;
    Bicho* nuevo = poseedor != nullptr ? poseedor : duenoGrabado;
    if (nuevo == nullptr) {
        activo = 0;
        SinDueno();
        return 0;
    }
    dueno = nuevo;
    objetivo = o;
    mantener = m;
    animacionBase = base;
    varianteArriba = arriba;
    varianteAbajo = abajo;
    ratioInicial = ratio;
    llamadas = cuenta;
    return 0;
}
