// The pose controllers of models that move as one rigid piece or have one or two moving parts:
// the patrol boat with its gun turret ("PATRULLERA"), the barge ("BARCAZA"), the motor boat
// ("LANCHA_MOTORA"), the inflatable boat ("ZODIAK"), the fighter aircraft ("AVION_CAZA"), the
// searchlight ("FOCO") and the lift with two doors ("ASCENSOR"). Boats and aircraft pitch, roll
// and rise with the water or the air; the searchlight tilts its lamp; the lift opens its doors.
#pragma once

#include "EngineGrafico/Animacion/GEControlAscensor.h"
#include "EngineGrafico/Animacion/GEControlFoco.h"
#include "EngineGrafico/Animacion/GEControlRaiz.h"
#include "EngineGrafico/Animacion/GEControlTorreta.h"
#include "Juego/Animadores/ControlModeloMotor.h"

class ControlModeloPatrullera : public ControlModeloMotor<GEControlTorreta> {
public:
    static constexpr uint32_t kInclinacion = 0x1, kAltura = 0x2, kTorreta = 0x4;

    void SetInclinacion(int32_t cabeceo, int32_t alabeo) override;
    void SetAltura(float valor) override;
    void SetGiroTorreta(float angulo) override;

protected:
    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(GEControlTorreta& motor) const override;
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(GEControlTorreta& motor) const override;

private:
    int32_t nodoFogonazo1 = -1, nodoFogonazo2 = -1, nodoTorreta = -1, nodoCasco = -1;
    int32_t inclinacion[2] = {0, 0};
    float altura = 0.0f;
    float giroTorreta = 0.0f;
};

// A hull of one root node that pitches, rolls and rises. The kinds differ in the node name and in
// whether the node index is saved before or after the parameters.
template <class Motor>
class ControlModeloRaizUnica : public ControlModeloMotor<Motor> {
public:
    static constexpr uint32_t kInclinacion = 0x1, kAltura = 0x2;

    ControlModeloRaizUnica(const char* nombre, bool nodoPrimero) : nombreNodo(nombre), nodoAntes(nodoPrimero) {}

    void SetInclinacion(int32_t cabeceo, int32_t alabeo) override;
    void SetAltura(float valor) override;

    int32_t GetNodoRaiz() const { return nodoRaiz; }

protected:
    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(Motor& motor) const override { motor.nodoRaiz = nodoRaiz; }
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(Motor& motor) const override;

private:
    const char* nombreNodo;
    bool nodoAntes;
    int32_t nodoRaiz = -1;
    int32_t inclinacion[2] = {0, 0};
    float altura = 0.0f;
};

class ControlModeloBarcaza : public ControlModeloRaizUnica<GEControlRaiz> {
public:
    ControlModeloBarcaza() : ControlModeloRaizUnica("Root", true) {}
};

class ControlModeloLanchaMotora : public ControlModeloRaizUnica<GEControlLancha> {
public:
    ControlModeloLanchaMotora() : ControlModeloRaizUnica("LANCHA", false) {}
};

class ControlModeloZodiak : public ControlModeloRaizUnica<GEControlRaizB> {
public:
    ControlModeloZodiak() : ControlModeloRaizUnica("RAIZ", true) {}
};

class ControlModeloAvionCaza : public ControlModeloRaizUnica<GEControlLanchaB> {
public:
    ControlModeloAvionCaza() : ControlModeloRaizUnica("LANCHA", false) {}
};

class ControlModeloFoco : public ControlModeloMotor<GEControlFoco> {
public:
    static constexpr uint32_t kInclinacion = 0x1;

    void SetInclinacionFoco(float angulo) override;

protected:
    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(GEControlFoco& motor) const override { motor.nodoFoco = nodoFoco; }
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(GEControlFoco& motor) const override;

private:
    float inclinacionFoco = 0.0f;
    int32_t nodoFoco = -1;
};

class ControlModeloAscensor : public ControlModeloMotor<GEControlAscensor> {
public:
    static constexpr uint32_t kPuertas = 0x1;

    void SetAperturaPuertas(float valor) override;

protected:
    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(GEControlAscensor& motor) const override;
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(GEControlAscensor& motor) const override;

private:
    int32_t nodoAscensor = -1, nodoPuertaIzq = -1, nodoPuertaDer = -1;
    float aperturaPuertas = 0.0f;
};
