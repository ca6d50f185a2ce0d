// The timeline's camera commands: they place a viewer of the running mission on a scenario, a point
// or a camera view, zoom it, move it smoothly to a point or a creature, turn it step by step, make
// it follow a creature, and lay the viewer windows out in a desk format. A viewer number outside the
// mission's viewers leaves the command without a viewer: its effects on the viewer do nothing.
#pragma once

#include <cfloat>
#include <cstdint>

#include "frontend/Briefing/ComandoBriefing.h"

class Bicho;
class VisorBriefing;

// The speed a smooth move or a follow takes from VELOCIDAD (letter case ignored). A follow knows
// only "RAPIDO" and "LENTO".
float VelocidadBriefing(const NodoDatos* parametros, bool seguimiento);

// Instant viewer commands: the viewer is found when the command starts, then `Aplica`.
class ComandoVisor : public ComandoBriefing {
public:
    void Inicia() override;
    virtual void Aplica() = 0;
    int32_t GetIndiceVisor() const { return indiceVisor; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;
    virtual int32_t LeeParametrosVisor(const NodoDatos* parametros) = 0;

    int32_t indiceVisor = 0;
    VisorBriefing* visor = nullptr;
};

// Background viewer commands: the viewer is found when the command starts, `Aplica` runs, and the
// command enters the background list.
class ComandoVisorFondo : public ComandoBriefingFondo {
public:
    ComandoVisorFondo(int32_t canal, int32_t visorPorDefecto)
        : ComandoBriefingFondo(canal), indiceVisor(visorPorDefecto)
    {}
    void Inicia() override;
    virtual void Aplica() = 0;
    int32_t GetIndiceVisor() const { return indiceVisor; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;
    virtual int32_t LeeParametrosVisor(const NodoDatos* parametros) = 0;

    int32_t indiceVisor;
    VisorBriefing* visor = nullptr;
};

class CBSetPos : public ComandoVisor {
public:
    void Aplica() override;

protected:
    int32_t LeeParametrosVisor(const NodoDatos* parametros) override;

private:
    float posicion[3] = {0.0f, 0.0f, 0.0f};
};

// Shows a scenario in the viewer; with GIRAR the view turns that many degrees a tick from ANGULO
// while the command holds the timeline.
class CBSetEscenario : public ComandoVisor {
public:
    // The height above a named creature the camera is placed at.
    static constexpr float ALTURA_BICHO = 17.0f;

    void Aplica() override;
    bool IsOcupado() override;
    float GetAnguloActual() const { return anguloActual; }

protected:
    int32_t LeeParametrosVisor(const NodoDatos* parametros) override;

private:
    int32_t escenario = -1;
    float posicion[3] = {0.0f, 0.0f, 0.0f};
    int32_t vista = -1;
    float inclinacion = FLT_MAX;
    float angulo = FLT_MAX;
    float zoom = 1.0f;
    Bicho* bicho = nullptr;
    int32_t girar = 0;
    float anguloActual = FLT_MAX;
};

class CBSetCamara : public ComandoVisor {
public:
    void Aplica() override;

protected:
    int32_t LeeParametrosVisor(const NodoDatos* parametros) override;

private:
    int32_t camara = 0;
};

class CBSetZoom : public ComandoVisor {
public:
    void Aplica() override;

protected:
    int32_t LeeParametrosVisor(const NodoDatos* parametros) override;

private:
    float zoom = 1.0f;
    bool progresivo = false;
    float zoomInicial = 1.0f;
};

// A smooth move to a creature (its position when the command starts) or a point; it ends when the
// viewer's camera motion has ended.
class CBIrA : public ComandoVisorFondo {
public:
    static constexpr float VELOCIDAD_MINIMA = 4.0f;

    using ComandoVisorFondo::ComandoVisorFondo;
    void Aplica() override;
    void Actualiza() override;
    float GetVelocidad() const { return velocidad; }

protected:
    int32_t LeeParametrosVisor(const NodoDatos* parametros) override;

private:
    float destino[3] = {0.0f, 0.0f, 0.0f};
    Bicho* bicho = nullptr;
    float velocidad = 40.0f;
};

// Turns the viewer INC_GIRO degrees a tick for TICKS ticks (for ever with TICKS of 0 or less),
// only where the scenario allows free turning.
class CBGiraCamara : public ComandoVisorFondo {
public:
    using ComandoVisorFondo::ComandoVisorFondo;
    void Aplica() override {}
    void Actualiza() override;

protected:
    int32_t LeeParametrosVisor(const NodoDatos* parametros) override;

private:
    int32_t paso = 0;
    int32_t ticks = 1;
    bool izquierda = false;
};

// Makes the viewer follow a creature; the command itself ends at its first update.
class CBSigueBicho : public ComandoVisorFondo {
public:
    using ComandoVisorFondo::ComandoVisorFondo;
    void Aplica() override;
    void Actualiza() override { SetTerminando(true); }
    float GetVelocidad() const { return velocidad; }

protected:
    int32_t LeeParametrosVisor(const NodoDatos* parametros) override;

private:
    Bicho* bicho = nullptr;
    float velocidad = 40.0f;
};

// Lays the viewer windows out in a desk format; the free format (10) takes its rectangle from
// RECTVENTANA, exactly four integers.
class CBFormatoEscritorio : public ComandoBriefing {
public:
    static constexpr int32_t FORMATO_LIBRE = 10;

    explicit CBFormatoEscritorio(int32_t formato) : formato(formato) {}
    void Inicia() override;
    int32_t GetFormato() const { return formato; }
    const int32_t* GetRect() const { return rect; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    int32_t formato;
    int32_t rect[4] = {0, 0, 0, 0};
};
