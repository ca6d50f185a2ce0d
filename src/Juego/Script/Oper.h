// The base of the operations of a mission rule. A rule holds lists of operations, each created
// by class name through `RegistroOper`; the mission logic saves each as its class name followed
// by its `Serializa`. How a class reads its node and what it does when executed belong to the
// rules themselves; this base fixes the configured flag, the default operations and the shape of
// every class's save.
#pragma once

#include <cstdint>

class FlujoGrabaCarga;
class NodoDatos;

class Oper {
public:
    Oper() = default;
    Oper(const Oper&) = delete;
    Oper& operator=(const Oper&) = delete;
    // Clears the configured flag.
    virtual ~Oper();

    // Clears the configured flag (a class holding texts frees them first); answers its old value.
    virtual uint8_t Libera();
    // The class's reader; the base only sets the configured flag: 0.
    virtual int32_t Lee(const NodoDatos* nodo);
    // Carries the operation out; the base does nothing.
    virtual void Ejecuta() {}
    // When the rules start (first tick of the mission logic) and when the mission logic ends.
    virtual void Inicia() {}
    virtual void Termina() {}
    // Saves (1) or loads (0): the configured flag, again, then the class's own block. A load first
    // clears the class's fields. 0, or 1 on failure (a class unconfigures itself then).
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }

protected:
    // The class's fields back to their empty values (references null, names empty, numbers 0
    // or -1), before a load.
    virtual void LimpiaCampos() {}
    // The class's own block; 0 or 1.
    virtual int32_t SerializaPropios(int32_t, FlujoGrabaCarga*) { return 0; }

    uint8_t configurado = 0;

private:
    int32_t SerializaTodo(int32_t direccion, FlujoGrabaCarga* flujo);
};
