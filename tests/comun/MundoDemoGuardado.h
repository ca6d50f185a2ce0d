// What the tests of a saved world share: the world's save in memory, and the demo mission's world
// section ("MUNDO"), which a saved world is loaded against as the game loads one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"

// The bytes of the world's save; a save that fails is a test failure.
inline std::vector<uint8_t> GrabaMundo(Mundo& m)
{
    return GrabaEnMemoria([&](int32_t direccion, FlujoGrabaCarga* f) { return !m.GrabaCargaBloque(direccion, f); });
}

// The FNV-1a checksum of the world's save, which the demo runs' references end on. It is taken with
// the mission statistics' count of saved games loaded at 0, as the program's developer checksum
// is: a loaded game has counted one load more than the game it was saved from, and nothing else of
// it may differ.
inline uint32_t SumaMundo(Mundo& m)
{
    Intendencia* intendencia = m.Gestores().GetIntendencia().get();
    EstadisticasMision* estadisticas = intendencia != nullptr ? intendencia->GetEstadisticas() : nullptr;
    const int32_t cargas = estadisticas != nullptr ? estadisticas->GetNumCargas() : 0;
    if (estadisticas != nullptr) estadisticas->SetNumCargas(0);
    uint32_t suma = 2166136261u;
    for (const uint8_t byte : GrabaMundo(m)) suma = (suma ^ byte) * 16777619u;
    if (estadisticas != nullptr) estadisticas->SetNumCargas(cargas);
    return suma;
}

// The references' closing line: "world XXXXXXXX".
inline std::string LineaSumaMundo(Mundo& m)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "world %08X\n", SumaMundo(m));
    return texto;
}

// The demo mission file held open while the test needs its world section; read once the demo data
// is loaded (the data files' manager is then in place), freed by `Libera` or at the end.
class SeccionMundoDemo {
public:
    SeccionMundoDemo() = default;
    SeccionMundoDemo(const SeccionMundoDemo&) = delete;
    SeccionMundoDemo& operator=(const SeccionMundoDemo&) = delete;
    ~SeccionMundoDemo() { Libera(); }

    // Whether the mission file and its world section were found.
    bool Lee()
    {
        mision = g_GestorFicherosDatos->Carga("DATA\\MISIONES\\DEMO\\DEMO.MIS", nullptr);
        seccion = mision != nullptr ? mision->GetRaiz()->GetHijo("MUNDO") : nullptr;
        return seccion != nullptr;
    }
    void Libera()
    {
        if (mision != nullptr) g_GestorFicherosDatos->LiberaFichero(mision);
        mision = nullptr;
        seccion = nullptr;
    }
    const NodoDatos* Get() const { return seccion; }

private:
    FicheroDatos* mision = nullptr;
    const NodoDatos* seccion = nullptr;
};
