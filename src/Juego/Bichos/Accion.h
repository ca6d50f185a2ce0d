// The base of a bicho's registered actions: small per-tick parts made by class name from the
// bicho's "ACCIONES" list (the action registry) and saved by class name with the bicho. The base
// holds the owner and whether the action is initialised; its steps do nothing, so that a bare
// "Accion" is a placeholder that is read, kept and saved.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;

class Accion {
public:
    Accion() = default;
    virtual ~Accion() = default;
    Accion(const Accion&) = delete;
    Accion& operator=(const Accion&) = delete;

    // Releases, forgets the owner and marks the action initialised; the node is not read here.
    // 0.
    virtual int32_t Inicializa(const NodoDatos* nodo);
    // Clears the initialised mark.
    virtual void Libera();
    // Takes the starting state from the owner when the bicho enters the world; nothing here.
    virtual void Reinicia() {}
    // One tick of the owner; nothing here.
    virtual void Actualiza() {}
    // 1 (nothing changed) when an owner is already set, else stores it and answers 0.
    virtual int32_t SetDueno(Bicho* bicho);
    virtual void QuitaDueno() { dueno = nullptr; }
    // The initialised byte and, when set, the owner by name. On load the action is reset first;
    // a failure clears the initialised mark and answers 1.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    Bicho* GetDueno() const { return dueno; }
    bool IsInicializada() const { return inicializada != 0; }

protected:
    Bicho* dueno = nullptr;
    uint8_t inicializada = 0;
};
