// Bullet impacts: a short-lived world object left where a bullet lands. It shows one of three small
// bursting graphics and, on the tick after it is armed, hurts the first creature found standing at
// that spot, once, through the impact event that direct hits use. The world's impact list steps
// them, lets them hit, deletes them once finished and saves them (`OperacionesImpactoBalas`).
//
// There is one class per starting side of the shooter; they differ only in whom they may hurt and
// in the class number saved with them.
//
// Life: made unconfigured -> `Inicia` (configured, finished) -> accepted by the world -> `Arma`
// (running; hit test on the world's walk that finds the tick count at 1) -> finished after 7 ticks,
// 14 with its graphic -> deleted by the world.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class GEEfectoSimple;
class PoligonoMapa;

// The graphic of a bullet bursting, as an impact and a missed sniper bullet show it: the named image
// of the effects library and the six after it, two ticks each, at the point in the 3D view of the
// scene. The slot's graphic goes first; false, the slot empty, when the scene has no view or the
// library no such image.
bool CreaEfectoBala(std::unique_ptr<GEEfectoSimple>& efecto, const Vector3D& punto, int32_t escena, const char* imagen);

class ImpactoBase {
public:
    ImpactoBase() = default;
    virtual ~ImpactoBase() { configurado = 0; }
    ImpactoBase(const ImpactoBase&) = delete;
    ImpactoBase& operator=(const ImpactoBase&) = delete;

    // 0, or 1 when it cannot be made (see the classes).
    virtual int32_t Inicia(Bicho* nuevoTirador, const Vector3D* nuevaPosicion, PoligonoMapa* nuevoPoligono,
                           int32_t codigo, bool ventana, bool ajustaAlSuelo, bool muestraGrafico, bool conValorDado,
                           int32_t valorDado) = 0;
    // Unconfigures; the old configured byte.
    virtual uint8_t Termina();
    // Starts the impact; unarmed it never hurts.
    virtual void Arma(bool desarmado);
    virtual void Actualiza() { ++cuentaTicks; }
    virtual bool PuedeDanar(const Bicho* bicho) const = 0;
    virtual void ImpactaBicho(Bicho* bicho) = 0;
    virtual float GetRadio() const = 0;
    virtual float GetAltura() const = 0;
    // The class number saved with the impact: 0, 1, 2.
    virtual int32_t GetTipo() const = 0;
    // Field by field; on load every value is range-checked and a failing reference or value
    // leaves the impact unconfigured: 0, or 1.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    // Armed, at tick 1 since arming and without its hit: it tests the creatures this tick.
    bool IsGolpeando() const { return armado != 0 && cuentaTicks == 1 && golpeHecho == 0; }
    bool IsTerminado() const { return terminado != 0; }
    bool IsArmado() const { return armado != 0; }
    bool IsGolpeHecho() const { return golpeHecho != 0; }
    Bicho* GetTirador() const { return tirador; }
    const Vector3D& GetPosicion() const { return posicion; }
    PoligonoMapa* GetPoligono() const { return poligono; }
    int32_t GetCuentaTicks() const { return cuentaTicks; }
    int32_t GetEscena() const { return escena; }

protected:
    // Every field reset, then the given ones stored: 1 without shooter, position or polygon, or
    // through a window without the shooter's dummy.
    int32_t IniciaBase(Bicho* nuevoTirador, const Vector3D* nuevaPosicion, PoligonoMapa* nuevoPoligono, bool ventana,
                       bool conValorDado, int32_t valorDado);

    uint8_t configurado = 0;
    Bicho* tirador = nullptr;
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    uint8_t temporizador = 0;
    uint8_t terminado = 1;
    int32_t cuentaTicks = 0;
    uint8_t armado = 0;
    uint8_t golpeHecho = 0;
    int32_t escena = -1;
    uint8_t desdeVentana = 0;
    uint8_t conValor = 0;
    int32_t valor = 0;
};

// What the three bullet impacts share.
class ImpactoBala : public ImpactoBase {
public:
    // The ticks an impact lives once armed: without its graphic, and with it, as long as the
    // graphic plays (seven images, two ticks each). The count alone ends it, so that a game loaded
    // in a program that makes the graphic again, or none, ends it on the same tick. Its images in
    // the effects library.
    static constexpr int32_t TICKS_VIDA = 7;
    static constexpr int32_t TICKS_VIDA_GRAFICO = 14;
    static constexpr const char* const IMAGENES[3] = {"BalaExpl_1_1", "BalaExpl_2_1", "BalaExpl_3_1"};

    ImpactoBala();
    ~ImpactoBala() override;

    // The image is picked whether the graphic is shown or not, so that what one peer draws never
    // moves the numbers another peer draws with. Shown, the graphic needs the impact's scene and
    // the image: 1 without them.
    int32_t Inicia(Bicho* nuevoTirador, const Vector3D* nuevaPosicion, PoligonoMapa* nuevoPoligono, int32_t codigo,
                   bool ventana, bool ajustaAlSuelo, bool muestraGrafico, bool conValorDado,
                   int32_t valorDado) override;
    uint8_t Termina() override;
    void Arma(bool desarmado) override;
    void Actualiza() override;
    void ImpactaBicho(Bicho* bicho) override;
    float GetRadio() const override { return 10.0f; }
    float GetAltura() const override { return 15.0f; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetCodigo() const { return codigoImpacto; }
    int32_t GetTicksRestantes() const { return ticksRestantes; }
    bool IsConGrafico() const { return efecto != nullptr; }
    // The image the last start picked (0 to 2).
    int32_t GetImagen() const { return imagen; }

private:
    std::unique_ptr<GEEfectoSimple> efecto;
    int32_t codigoImpacto = 0;
    int32_t ticksRestantes = 0;
    int32_t imagen = 0;  // not saved: only the graphic uses it
};

// Left by shooters that started on the allied side: hurts the enemy and the neutral, never a
// creature that started allied.
class ImpactoBala1 : public ImpactoBala {
public:
    bool PuedeDanar(const Bicho* bicho) const override;
    int32_t GetTipo() const override { return 0; }
};

// By enemy shooters: hurts the allied and the neutral.
class ImpactoBala2 : public ImpactoBala {
public:
    bool PuedeDanar(const Bicho* bicho) const override;
    int32_t GetTipo() const override { return 1; }
};

// By neutral shooters: hurts the enemy.
class ImpactoBala3 : public ImpactoBala {
public:
    bool PuedeDanar(const Bicho* bicho) const override;
    int32_t GetTipo() const override { return 2; }
};

// A new unconfigured impact by class number (0 to 2), or by the shooter's starting side; null for
// any other value.
ImpactoBase* CreaImpactoPorTipo(int32_t tipo);
inline ImpactoBase* CreaImpactoPorBando(int32_t bando) { return CreaImpactoPorTipo(bando); }
