// The animator's forwarders to the pose controller of its model: each request reaches the
// controller's operation of the same name, and nothing happens without a model or controller.
#include "Juego/Animadores/Animador.h"

#include "Juego/Animadores/ControlModelo3d.h"
#include "Juego/Animadores/ModeloBicho.h"

ControlModelo3d* Animador::Control() const { return modelo != nullptr ? modelo->GetControlModelo() : nullptr; }

void Animador::SetInclinacion(int32_t a0, int32_t a1)
{
    if (ControlModelo3d* c = Control()) c->SetInclinacion(a0, a1);
}

void Animador::SetAltura(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetAltura(a0);
}

void Animador::SetMiradaBloqueada(bool a0)
{
    if (ControlModelo3d* c = Control()) c->SetMiradaBloqueada(a0);
}

void Animador::MiraPunto(bool a0, const Vector3D* a1)
{
    if (ControlModelo3d* c = Control()) c->MiraPunto(a0, a1);
}

void Animador::GiraCabeza(bool a0, int32_t a1)
{
    if (ControlModelo3d* c = Control()) c->GiraCabeza(a0, a1);
}

void Animador::SetGiroCuerpo(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetGiroCuerpo(a0);
}

void Animador::SetGirosAuxiliares(float a0, float a1)
{
    if (ControlModelo3d* c = Control()) c->SetGirosAuxiliares(a0, a1);
}

void Animador::SetInclinacionFoco(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetInclinacionFoco(a0);
}

void Animador::SetFlexion(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetFlexion(a0);
}

void Animador::SetFlexiones4(const float* a0)
{
    if (ControlModelo3d* c = Control()) c->SetFlexiones4(a0);
}

void Animador::SetFlexiones6(const float* a0)
{
    if (ControlModelo3d* c = Control()) c->SetFlexiones6(a0);
}

void Animador::SetFlexiones6B(const float* a0)
{
    if (ControlModelo3d* c = Control()) c->SetFlexiones6B(a0);
}

void Animador::SetFlexiones4B(const float* a0)
{
    if (ControlModelo3d* c = Control()) c->SetFlexiones4B(a0);
}

void Animador::SetFlexiones6C(const float* a0)
{
    if (ControlModelo3d* c = Control()) c->SetFlexiones6C(a0);
}

void Animador::SetFlexiones6D(const float* a0)
{
    if (ControlModelo3d* c = Control()) c->SetFlexiones6D(a0);
}

void Animador::SetInclinacionCuerpo(float a0, float a1)
{
    if (ControlModelo3d* c = Control()) c->SetInclinacionCuerpo(a0, a1);
}

void Animador::SetTorsion(float a0, float a1)
{
    if (ControlModelo3d* c = Control()) c->SetTorsion(a0, a1);
}

void Animador::SetDesplazamientoRaiz(const Vector3D* a0)
{
    if (ControlModelo3d* c = Control()) c->SetDesplazamientoRaiz(a0);
}

void Animador::SetGiroRaiz(int32_t a0)
{
    if (ControlModelo3d* c = Control()) c->SetGiroRaiz(a0);
}

void Animador::QuitaDesplazamientoRaiz()
{
    if (ControlModelo3d* c = Control()) c->QuitaDesplazamientoRaiz();
}

void Animador::GanchoA(int32_t a0)
{
    if (ControlModelo3d* c = Control()) c->GanchoA(a0);
}

void Animador::GanchoB()
{
    if (ControlModelo3d* c = Control()) c->GanchoB();
}

void Animador::SetPivote(const Vector3D* a0)
{
    if (ControlModelo3d* c = Control()) c->SetPivote(a0);
}

void Animador::SetGiroPivote(int32_t a0)
{
    if (ControlModelo3d* c = Control()) c->SetGiroPivote(a0);
}

void Animador::QuitaPivote()
{
    if (ControlModelo3d* c = Control()) c->QuitaPivote();
}

void Animador::SetGiroDireccion(int32_t a0)
{
    if (ControlModelo3d* c = Control()) c->SetGiroDireccion(a0);
}

void Animador::SetGiroDireccionTrasera(int32_t a0)
{
    if (ControlModelo3d* c = Control()) c->SetGiroDireccionTrasera(a0);
}

void Animador::SetGiroRuedas4(const int32_t* a0)
{
    if (ControlModelo3d* c = Control()) c->SetGiroRuedas4(a0);
}

void Animador::SetGiroRuedas(int32_t a0)
{
    if (ControlModelo3d* c = Control()) c->SetGiroRuedas(a0);
}

void Animador::SetAlturaRuedas4(const bool* a0, const float* a1)
{
    if (ControlModelo3d* c = Control()) c->SetAlturaRuedas4(a0, a1);
}

void Animador::SetAvanceOrugaIzq(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetAvanceOrugaIzq(a0);
}

void Animador::SetAvanceOrugaDer(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetAvanceOrugaDer(a0);
}

void Animador::SetElevacionCanon(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetElevacionCanon(a0);
}

void Animador::SetGiroTorreta(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetGiroTorreta(a0);
}

void Animador::SetRetrocesoCanon(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetRetrocesoCanon(a0);
}

void Animador::SetAperturaEscotillas(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetAperturaEscotillas(a0);
}

void Animador::SetAperturaEscotillaTorreta(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetAperturaEscotillaTorreta(a0);
}

void Animador::SetAperturaEscotillasTraseras(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetAperturaEscotillasTraseras(a0);
}

void Animador::SetAlturaRuedaIzq(int32_t a0, float a1)
{
    if (ControlModelo3d* c = Control()) c->SetAlturaRuedaIzq(a0, a1);
}

void Animador::SetAlturaRuedaDer(int32_t a0, float a1)
{
    if (ControlModelo3d* c = Control()) c->SetAlturaRuedaDer(a0, a1);
}

void Animador::SetAlturaRueda(int32_t a0, float a1)
{
    if (ControlModelo3d* c = Control()) c->SetAlturaRueda(a0, a1);
}

void Animador::SetGiroDummy(float a0, float a1, float a2)
{
    if (ControlModelo3d* c = Control()) c->SetGiroDummy(a0, a1, a2);
}

void Animador::SetAperturaPuertas(float a0)
{
    if (ControlModelo3d* c = Control()) c->SetAperturaPuertas(a0);
}
