// The base of the operations of a mission rule. A rule holds lists of operations (those that run
// when it holds, and those that run on every tick on which it does not), each created by class
// name through `RegistroOper` and read from the node that follows the name; the mission logic
// saves each as its class name followed by its `GrabaCarga`. The base fixes the read flag, the
// default operations and the shape of every class's save.
#pragma once

#include <cstdint>

class FlujoGrabaCarga;
class NodoDatos;

class Oper {
public:
    Oper() = default;
    Oper(const Oper&) = delete;
    Oper& operator=(const Oper&) = delete;
    // Clears the read flag.
    virtual ~Oper();

    // Clears the read flag (a class holding texts frees them first); answers its old value.
    virtual uint8_t Libera();
    // The class's reader; the base only sets the read flag: 0.
    virtual int32_t Lee(const NodoDatos* nodo);
    // Carries the operation out; the base does nothing.
    virtual void Ejecuta() {}
    // The mission logic's first tick, and the end of the load of a saved game: names are
    // resolved to objects.
    virtual void Vincula() {}
    virtual void Revincula() {}
    // Saves (1) or loads (0): the read flag, again, then the class's own block. A load first
    // clears the class's fields. 0, or 1 on failure (the operation is then left unread).
    virtual int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsInicializado() const { return inicializado != 0; }

    uint8_t inicializado = 0;

protected:
    // The class's fields back to their empty values (references null, names empty, numbers 0
    // or -1), before a load.
    virtual void LimpiaCampos() {}
    // The class's own block; 0 or 1.
    virtual int32_t GrabaCargaPropios(int32_t, FlujoGrabaCarga*) { return 0; }

private:
    int32_t GrabaCargaTodo(int32_t direccion, FlujoGrabaCarga* flujo);
};
