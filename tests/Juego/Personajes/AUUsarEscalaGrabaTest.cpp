// The ladder action's save block on a bare character: an idle action saves and loads back the
// same bytes with its scene and view request at -1; a flag byte out of 0-1 fails the load.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Personajes/AUUsarEscala.h"
#include "PersonajePrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"

namespace {

class MundoSoloBicho : public MundoGrabaCargaVacio {
public:
    explicit MundoSoloBicho(Bicho* b) : bicho(b) {}
    const char* NombreBicho(const Bicho* b) override { return b != nullptr ? b->GetNombre() : nullptr; }
    Bicho* BuscaBicho(const char* n) override { return std::strcmp(n, bicho->GetNombre()) == 0 ? bicho : nullptr; }
    Bicho* bicho;
};

class AUUsarEscalaGraba : public prueba::PersonajePrueba {};

TEST_F(AUUsarEscalaGraba, AnIdleActionSavesAndLoadsAndABadFlagFails)
{
    Prepara("COMANDO");
    MundoSoloBicho mundo(&bicho);
    PonMundoGrabaCarga(&mundo);
    AUUsarEscala accion;
    ASSERT_EQ(accion.Configura(nullptr), 0);
    ASSERT_EQ(accion.Engancha(&bicho, compor), 0);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return accion.Serializa(d, f); });
    AUUsarEscala cargada;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(cargada.GetEstado(), AUUsarEscala::ESCALA_INACTIVA);
    EXPECT_EQ(cargada.GetEscenario(), -1);
    EXPECT_EQ(cargada.GetPeticionVista(), -1);
    EXPECT_EQ(cargada.GetEscala(), nullptr);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }), bytes);

    // The 20-byte tail: scene, view request, the three flags, a reserved byte, the two angles.
    for (const size_t desdeElFinal : {12u, 11u, 10u}) {
        SCOPED_TRACE(desdeElFinal);
        std::vector<uint8_t> mala = bytes;
        mala[mala.size() - desdeElFinal] = 2;
        AUUsarEscala rota;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rota.Serializa(d, f); }, mala), 1);
        EXPECT_EQ(rota.GetEstado(), AUUsarEscala::ESCALA_INACTIVA);
    }
    // Cut short, the load fails.
    const std::vector<uint8_t> corta(bytes.begin(), bytes.end() - 3);
    AUUsarEscala cortada;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cortada.Serializa(d, f); }, corta), 1);
    PonMundoGrabaCarga(nullptr);
}

}  // namespace
