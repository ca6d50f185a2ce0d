// The base of the conditions of a mission rule. A rule holds a list of conditions, each created
// by class name through `RegistroCond`; the mission logic saves each as its class name followed
// by its `Serializa`. How a class reads its node and evaluates belongs to the rules themselves;
// this base holds the state every condition shares and fixes the shape of every class's save.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;

class Cond {
public:
    Cond() = default;
    Cond(const Cond&) = delete;
    Cond& operator=(const Cond&) = delete;
    // Clears the configured flag.
    virtual ~Cond();

    // A character died or was put out of action.
    virtual void AlMorirBicho(Bicho*) {}
    // An item left, or entered, a container.
    virtual void AlSacarBicho(Bicho*, Bicho*) {}
    virtual void AlMeterBicho(Bicho*, Bicho*) {}
    // When the rules start and when the mission logic ends.
    virtual void Inicia() {}
    virtual void Termina() {}
    // Saves (1) or loads (0): the configured flag, the 13-byte common state, then the class's own
    // block. A load first clears the class's fields and the common state. 0 or 1.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // The class's own keys; the base reads nothing: 0.
    virtual int32_t LeeParametros(const NodoDatos*) { return 0; }
    // Sets the last result; the base leaves it as it was.
    virtual void Evalua() {}
    virtual void RecibeEvento(int32_t, void*) {}
    // Whether events are delivered to the condition.
    virtual bool EscuchaEventos() { return false; }

    // Ticks needed back to 1; every other common field cleared.
    void ReiniciaEstado();
    bool IsConfigurado() const { return configurado != 0; }

    uint8_t configurado = 0;
    // "CUANDOCOMPROBAR" "SOLOHASTAPRIMERTRUE": once it holds it is no longer evaluated.
    uint8_t soloHastaPrimerTrue = 0;
    uint8_t negada = 0;  // "NEGADA"
    uint8_t cumple = 0;  // the current truth, read by the rule
    int32_t ticksParaTrue = 1;  // "TICKSPARATRUE"
    int32_t ticksTrue = 0;
    uint8_t ultimoResultado = 0;  // what the class's own evaluation found last

protected:
    virtual void LimpiaCampos() {}
    virtual int32_t SerializaPropios(int32_t, FlujoGrabaCarga*) { return 0; }

private:
    int32_t SerializaTodo(int32_t direccion, FlujoGrabaCarga* flujo);
};
