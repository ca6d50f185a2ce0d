// Where a part of the game reaches a part built later, or one in a library above its own, it does
// so through a narrow face that the other part fills: a class of virtual operations installed by
// pointer, or a hook function. Each group of such operations registers itself here, in the file
// that declares or installs it, with the part of the game that fills it and a test of whether
// anything fills it now; so that what the running game still reaches through an empty face can be
// listed from the faces themselves.
//
//   namespace {
//   bool Lleno() { return s_servicios != nullptr; }
//   const AltaGrupoCara alta{"ServiciosMotorBicho", "motor of a bicho", "the motors", &Lleno};
//   }
#pragma once

#include <vector>

struct GrupoCara {
    const char* cara;  // the face: its class or hook
    const char* grupo;  // what its operations do
    const char* dueno;  // the part of the game that fills it
    bool (*lleno)();  // whether something fills it now
};

class RegistroCaras {
public:
    // Every group registered, in the order of registration (which follows the link order).
    static const std::vector<GrupoCara>& GetGrupos();
    // The groups nothing fills now, ordered by face and group.
    static std::vector<GrupoCara> GetVacios();
    static void Registra(const GrupoCara& grupo);
};

// Registers a group when the program starts: a static object in the face's own source file.
struct AltaGrupoCara {
    AltaGrupoCara(const char* cara, const char* grupo, const char* dueno, bool (*lleno)())
    {
        RegistroCaras::Registra({cara, grupo, dueno, lleno});
    }
};
