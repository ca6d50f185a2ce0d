// The pose controller of the soldier skeleton ("SOLDADO"): turns the head toward what the
// character watches, turns or leans the whole body, twists the spine, offsets and turns the root
// bone while the character rides a vehicle turning about a pivot, and ties the pose to a carrier.
// Its engine controller addresses bones by fixed numbers, so it binds no nodes by name.
//
// The root bone is driven in one mode at a time, recorded by the exclusive bits kGiroCuerpo,
// kInclinacion and kTorsion (the last call wins); the root offset is independent of them.
#pragma once

#include "Juego/Animadores/ControlModelo3d.h"

#include <cstdint>
#include <memory>

class GEControlSoldado;

class ControlModeloSoldado : public ControlModelo3d {
public:
    // Bits of `banderas`: the parameters given since the engine controller was made.
    static constexpr uint32_t kMirada = 0x1, kCabeza = 0x2, kGiroCuerpo = 0x4, kInclinacion = 0x8, kTorsion = 0x10,
                              kAuxiliares = 0x20, kDesplazamiento = 0x40;
    // Bytes of the saved state after the `inicializado` byte.
    static constexpr uint32_t kTamanoEstado = 72;

    ControlModeloSoldado();
    ~ControlModeloSoldado() override;

    int32_t Inicializa(const InterfazRepresentacion* representacion) override;
    void Libera() override;
    GEControlModelo* GetControlMotor() override;

    void SetMiradaBloqueada(bool bloqueada) override;
    void MiraPunto(bool activo, const Vector3D* punto) override;
    void GiraCabeza(bool activo, int32_t angulo) override;
    void SetGiroCuerpo(float angulo) override;
    void SetGirosAuxiliares(float a, float b) override;
    void SetInclinacionCuerpo(float a, float b) override;
    void SetTorsion(float a, float b) override;
    void SetDesplazamientoRaiz(const Vector3D* punto) override;
    void SetGiroRaiz(int32_t angulo) override;
    void QuitaDesplazamientoRaiz() override;
    void SetPadre(const GEReferenciaControl* padre) override;
    void QuitaPadre() override;
    bool TienePadre() const override;

    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    GEControlSoldado* GetControlSoldado() { return controlMotor.get(); }
    uint32_t GetBanderas() const { return banderas; }
    bool IsMiradaBloqueada() const { return miradaBloqueada != 0; }
    bool IsHuesoMiradaActivo() const { return huesoMiradaActivo != 0; }
    const Vector3D& GetPuntoMirada() const { return puntoMirada; }
    int32_t GetAnguloCabeza() const { return anguloCabeza; }
    float GetGiroCuerpo() const { return giroCuerpo; }
    const float* GetInclinacionCuerpo() const { return inclinacionCuerpo; }
    const float* GetGirosAuxiliares() const { return girosAuxiliares; }
    const float* GetTorsion() const { return torsion; }
    const Vector3D& GetDesplazamientoRaiz() const { return desplazamientoRaiz; }
    int32_t GetGiroRaiz() const { return giroRaiz; }

private:
    void ReiniciaParametros();
    void ActivaHuesoMirada();
    void DesactivaHuesoMirada();
    // What each setter writes into the engine controller, shared with the rebuild after a load.
    void AplicaGiroCuerpo(float angulo);
    void AplicaInclinacion(float a, float b);
    void AplicaTorsion(float a, float b);
    void AplicaAuxiliares(float a, float b);
    void AplicaDesplazamiento();
    // A fresh engine controller with every stored parameter whose bit is set written into it.
    void Reconstruye();
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo);

    std::unique_ptr<GEControlSoldado> controlMotor;
    uint32_t banderas = 0;
    uint8_t miradaBloqueada = 0;
    Vector3D puntoMirada;
    int32_t anguloCabeza = 0;
    float giroCuerpo = 0.0f;
    float inclinacionCuerpo[2] = {0.0f, 0.0f};  // about Y, about X
    float girosAuxiliares[2] = {0.0f, 0.0f};
    uint8_t huesoMiradaActivo = 0;
    Vector3D desplazamientoRaiz;
    int32_t giroRaiz = 0;
    float torsion[2] = {0.0f, 0.0f};  // the spine twist: bone 1's angle, bone 3's
};
