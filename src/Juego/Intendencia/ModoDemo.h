// The demo mode of a mission ("MODODEMO"): when the mission is won, instead of ending it raises a
// start event and keeps the mission running for a given time; when that time is over the end
// rules end it as won. The mission logic embeds it; the end rules start it and step it.
#pragma once

#include <cstdint>

class FlujoGrabaCarga;
class Intendencia;
class NodoDatos;

class ModoDemo {
public:
    // Resets every field and reads the section (null when absent); always 0.
    int32_t Lee(const NodoDatos* nodo);
    // Raises the start event through the mission logic (when there is one) and starts the
    // countdown.
    void Inicia(Intendencia* intendencia);
    // One tick of the countdown while running: at 0 it stops and the time is over.
    void Cuenta();
    void Desactiva() { configurado = 0; }

    bool IsConfigurado() const { return configurado != 0; }
    bool IsActivo() const { return activo != 0; }
    bool IsTiempoAcabado() const { return tiempoAcabado != 0; }
    bool IsHabilitado() const { return habilitado != 0; }
    int32_t GetTiempo() const { return tiempo; }
    int32_t GetCuenta() const { return cuenta; }
    uint32_t GetEventoInicio() const { return eventoInicio; }
    bool IsConEventoInicio() const { return hayEventoInicio != 0; }

    // Field by field. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

private:
    uint8_t configurado = 0;
    uint8_t activo = 0;
    uint8_t tiempoAcabado = 0;
    uint8_t habilitado = 0;  // "HAYMODODEMO"
    uint8_t hayEventoInicio = 0;
    int32_t tiempo = 0;  // "TIEMPODEMO", ticks
    int32_t cuenta = 0;
    uint32_t eventoInicio = 0;  // "EVENTOALINICIO"
};
