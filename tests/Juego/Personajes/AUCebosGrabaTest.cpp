// The save blocks of the lure actions on a bare character: an idle action saves and loads back
// the same bytes; a state word out of the action's range, a petrol-bomb countdown out of its
// range, or a cut block, fails the load and leaves the action idle.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Juego/Personajes/AUComidaPerro.h"
#include "Juego/Personajes/AULanzarMolotov.h"
#include "Juego/Personajes/AULanzarTabaco.h"
#include "Juego/Personajes/AUPonerSenuelo.h"
#include "Juego/Personajes/AUUsarComidaPeces.h"
#include "Juego/Personajes/AUUsarMuneco.h"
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

class AUCebosGraba : public prueba::PersonajePrueba {};

TEST_F(AUCebosGraba, AnIdleActionRoundTripsAndABadStateFails)
{
    Prepara("COMANDO");
    MundoSoloBicho mundo(&bicho);
    PonMundoGrabaCarga(&mundo);
    auto guarda = [](AccionUsuario& a) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    };
    auto carga = [](AccionUsuario& a, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, b);
    };
    prueba::AccionAnotada base;
    ASSERT_EQ(base.Configura(nullptr), 0);
    ASSERT_EQ(base.Engancha(&bicho, compor), 0);
    const size_t inicio = guarda(base).size();

    struct Caso {
        const char* que;
        std::function<std::unique_ptr<AccionUsuario>()> crea;
        int32_t estadoMalo;
    } const casos[] = {
        {"dog food", [] { return std::make_unique<AUComidaPerro>(); }, 1},
        {"cigarettes", [] { return std::make_unique<AULanzarTabaco>(); }, 4},
        {"petrol bomb", [] { return std::make_unique<AULanzarMolotov>(); }, 3},
        {"fish food", [] { return std::make_unique<AUUsarComidaPeces>(); }, 2},
        {"doll", [] { return std::make_unique<AUUsarMuneco>(); }, 3},
        {"decoy", [] { return std::make_unique<AUPonerSenuelo>(); }, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::unique_ptr<AccionUsuario> accion = c.crea();
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(&bicho, compor), 0);
        const std::vector<uint8_t> bytes = guarda(*accion);
        ASSERT_GE(bytes.size(), inicio + 4);
        std::unique_ptr<AccionUsuario> cargada = c.crea();
        ASSERT_EQ(carga(*cargada, bytes), 0);
        EXPECT_FALSE(cargada->IsActiva());
        EXPECT_EQ(guarda(*cargada), bytes);

        for (const int32_t estado : {c.estadoMalo, -1}) {
            std::vector<uint8_t> mala = bytes;
            std::memcpy(&mala[inicio], &estado, sizeof estado);
            std::unique_ptr<AccionUsuario> rota = c.crea();
            EXPECT_EQ(carga(*rota, mala), 1) << estado;
            EXPECT_FALSE(rota->IsActiva());
        }
        const std::vector<uint8_t> corta(bytes.begin(), bytes.end() - 1);
        std::unique_ptr<AccionUsuario> cortada = c.crea();
        EXPECT_EQ(carga(*cortada, corta), 1);
        EXPECT_FALSE(cortada->IsActiva());
    }
    // A countdown that would never reach the throw is refused.
    AULanzarMolotov molotov;
    ASSERT_EQ(molotov.Configura(nullptr), 0);
    ASSERT_EQ(molotov.Engancha(&bicho, compor), 0);
    std::vector<uint8_t> bytes = guarda(molotov);
    for (const int32_t cuenta : {-1, AULanzarMolotov::TICKS_HASTA_LANZAR + 1}) {
        std::memcpy(&bytes[inicio + 4], &cuenta, sizeof cuenta);
        AULanzarMolotov rota;
        EXPECT_EQ(carga(rota, bytes), 1) << cuenta;
        EXPECT_FALSE(rota.IsActiva());
    }
    PonMundoGrabaCarga(nullptr);
}

}  // namespace
