// The game-facing half of a model's pose controller. One class per model kind (named by the
// keyword of the kind's representation) owns an engine controller of the GEControlModelo family,
// which the model renderer asks node by node; this half knows the model's nodes, takes typed
// parameters (angles as binary angles or radians, offsets and openings as floats), remembers
// every value it was given, writes the converted value into its engine controller, and saves
// and restores that state.
//
// The base answers every operation of the table by doing nothing (a turret angle on a soldier,
// a head turn on a tank); each class overrides the operations of its model. Controllers are
// made by keyword through `RegistroControladoresModelo` (or `CreaControlModelo` below) and are
// owned by their model instance.
#pragma once

#include "base/Vectores.h"

#include <cstdint>

class FlujoGrabaCarga;
class GEControlModelo;
class InterfazRepresentacion;
struct GEReferenciaControl;

// A binary angle (2^32 units a turn) in radians, sign kept: the integer times the single-precision
// pi over 2^31.
inline float RadianesDeBinario(int32_t angulo)
{
    constexpr float kFactor = 3.14159274f / 2147483648.0f;
    return float(angulo) * kFactor;
}

class ControlModelo3d {
public:
    ControlModelo3d() = default;
    ControlModelo3d(const ControlModelo3d&) = delete;
    ControlModelo3d& operator=(const ControlModelo3d&) = delete;
    virtual ~ControlModelo3d() { inicializado = false; }

    // Releases and marks the controller initialised; 0. A class resets its parameters, makes its
    // engine controller and binds its nodes around this.
    virtual int32_t Inicializa(const InterfazRepresentacion* representacion);
    virtual void Libera() { inicializado = false; }
    // The engine controller the model renderer borrows; null before `Inicializa`.
    virtual GEControlModelo* GetControlMotor() { return nullptr; }

    // Binary angles are int32_t; every other angle is in radians.
    virtual void SetInclinacion(int32_t, int32_t) {}
    virtual void SetAltura(float) {}
    virtual void SetMiradaBloqueada(bool) {}
    // `punto` may be null when `activo` is false.
    virtual void MiraPunto(bool, const Vector3D*) {}
    virtual void GiraCabeza(bool, int32_t) {}
    virtual void SetGiroCuerpo(float) {}
    virtual void SetGirosAuxiliares(float, float) {}
    virtual void SetInclinacionFoco(float) {}
    virtual void SetFlexion(float) {}
    virtual void SetFlexiones4(const float*) {}
    virtual void SetFlexiones6(const float*) {}
    virtual void SetFlexiones6B(const float*) {}
    virtual void SetFlexiones4B(const float*) {}
    virtual void SetFlexiones6C(const float*) {}
    virtual void SetFlexiones6D(const float*) {}
    virtual void SetInclinacionCuerpo(float, float) {}
    virtual void SetTorsion(float, float) {}
    virtual void SetDesplazamientoRaiz(const Vector3D*) {}
    virtual void SetGiroRaiz(int32_t) {}
    virtual void QuitaDesplazamientoRaiz() {}
    virtual void GanchoA(int32_t) {}
    virtual void GanchoB() {}
    virtual void SetPivote(const Vector3D*) {}
    virtual void SetGiroPivote(int32_t) {}
    virtual void QuitaPivote() {}
    virtual void SetGiroDireccion(int32_t) {}
    virtual void SetGiroDireccionTrasera(int32_t) {}
    virtual void SetGiroRuedas4(const int32_t*) {}
    virtual void SetGiroRuedas(int32_t) {}
    virtual void SetAlturaRuedas4(const bool*, const float*) {}
    virtual void SetAvanceOrugaIzq(float) {}
    virtual void SetAvanceOrugaDer(float) {}
    virtual void SetElevacionCanon(float) {}
    virtual void SetGiroTorreta(float) {}
    virtual void SetRetrocesoCanon(float) {}
    virtual void SetAperturaEscotillas(float) {}
    virtual void SetAperturaEscotillaTorreta(float) {}
    virtual void SetAperturaEscotillasTraseras(float) {}
    virtual void SetAlturaRuedaIzq(int32_t, float) {}
    virtual void SetAlturaRuedaDer(int32_t, float) {}
    virtual void SetAlturaRueda(int32_t, float) {}
    virtual void SetGiroDummy(float, float, float) {}
    virtual void SetMaterialOrugaIzq(int32_t) {}
    virtual void SetMaterialOrugaDer(int32_t) {}
    virtual void SetAperturaPuertas(float) {}
    virtual void SetPadre(const GEReferenciaControl*) {}
    virtual void QuitaPadre() {}
    virtual bool TienePadre() const { return false; }

    // Saves (direccion 1) or loads (0) the controller's state; the base only its `inicializado`
    // byte. 0, or 1 when the stream fails or a load cannot rebuild the engine controller.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsInicializado() const { return inicializado; }

protected:
    bool inicializado = false;
};

// The keyword "NINGUNO" (any letter case): a model without a pose controller.
bool IsSinControl(const char* palabra);

// Makes the controller of a keyword, as a model instance does: null for "NINGUNO", an unknown
// keyword (compared exactly) or a class not built yet. The new controller is initialised with the
// representation (null: no node is found) and, when that succeeds, given the representation's two
// track materials. The caller owns it.
ControlModelo3d* CreaControlModelo(const char* palabra, const InterfazRepresentacion* representacion);

// Saves or loads a controller with its keyword: a 32-bit length and the keyword's bytes (length
// 0 and nothing else for no controller), then the controller's own record. Loading replaces
// `control` (the old one is deleted): a keyword longer than 255 bytes, one the registry does not
// know or a record that fails leaves it null and answers 1; an empty keyword leaves it null
// and answers 0.
int32_t GrabaCargaControlModelo(int32_t direccion, FlujoGrabaCarga* flujo, ControlModelo3d*& control);
