// The save blocks of the explosive actions on a bare character: an idle action saves and loads
// back the same bytes; a state word out of the action's range, or a cut block, fails the load and
// leaves the action idle.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Juego/Personajes/AUDesactivarDetonador.h"
#include "Juego/Personajes/AUDesactivarMinaMarina.h"
#include "Juego/Personajes/AUDetectarExplosivos.h"
#include "Juego/Personajes/AULanzarGranada.h"
#include "Juego/Personajes/AUManejarExplosivos.h"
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

class ExplosivosGraba : public prueba::PersonajePrueba {};

TEST_F(ExplosivosGraba, AnIdleActionRoundTripsABadStateOrACutBlockFails)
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
        {"throwing", [] { return std::make_unique<AULanzarGranada>(); }, 8},
        {"explosives", [] { return std::make_unique<AUManejarExplosivos>(); }, 9},
        {"sea mine", [] { return std::make_unique<AUDesactivarMinaMarina>(); }, 4},
        {"detonator", [] { return std::make_unique<AUDesactivarDetonador>(); }, 5},
        {"detector", [] { return std::make_unique<AUDetectarExplosivos>(); }, 7},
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
            EXPECT_FALSE(rota->IsConfigurada()) << "a failed load leaves nothing half read";
        }
        for (size_t n = inicio; n < bytes.size(); ++n) {
            const std::vector<uint8_t> corta(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
            std::unique_ptr<AccionUsuario> cortada = c.crea();
            EXPECT_EQ(carga(*cortada, corta), 1) << n;
            EXPECT_FALSE(cortada->IsActiva()) << n;
            EXPECT_FALSE(cortada->IsConfigurada()) << n;
        }
    }
    PonMundoGrabaCarga(nullptr);
}

}  // namespace
