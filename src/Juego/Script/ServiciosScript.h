// What the script conditions and operations ask of the running mission to find the things they
// name: characters by name, script groups by name. The mission's world and its script groups
// hand this face over (`PonServiciosScript`); while none is given nothing is found, and the
// conditions and operations keep no reference.
#pragma once

#include <cstdint>

class Bicho;

class ServiciosScript {
public:
    virtual ~ServiciosScript() = default;
    // The bicho of that name (case ignored), or null.
    virtual Bicho* BuscaBicho(const char* nombre) = 0;
    // The index of the script group of that name, or -1.
    virtual int32_t BuscaGrupoScript(const char* nombre) = 0;
};

// The face in use, or null.
ServiciosScript* GetServiciosScript();
void PonServiciosScript(ServiciosScript* servicios);
// Through the face: null / -1 while there is none.
Bicho* BuscaBichoScript(const char* nombre);
int32_t BuscaGrupoScriptPorNombre(const char* nombre);
