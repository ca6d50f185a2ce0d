// The save blocks of the trap actions on a bare character: an idle action saves and loads back
// the same bytes (the pit counter with them); a state word out of the action's range, or a cut
// block, fails the load and leaves the action idle.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Juego/Personajes/AUAsociarBombaATrampa.h"
#include "Juego/Personajes/AUExcavarTrampaFoso.h"
#include "Juego/Personajes/AUPonerCepo.h"
#include "Juego/Personajes/AUTenderTrampaCable.h"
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

class TrampasGraba : public prueba::PersonajePrueba {};

TEST_F(TrampasGraba, AnIdleActionRoundTripsAndABadStateOrACutBlockFails)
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
        {"foot trap", [] { return std::make_unique<AUPonerCepo>(); }, 3},
        {"pit", [] { return std::make_unique<AUExcavarTrampaFoso>(); }, 5},
        {"trip wire", [] { return std::make_unique<AUTenderTrampaCable>(); }, 5},
        {"loading", [] { return std::make_unique<AUAsociarBombaATrampa>(); }, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::unique_ptr<AccionUsuario> accion = c.crea();
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(&bicho, compor), 0);
        if (auto* foso = dynamic_cast<AUExcavarTrampaFoso*>(accion.get())) foso->SetNumFosos(12);
        const std::vector<uint8_t> bytes = guarda(*accion);
        ASSERT_GE(bytes.size(), inicio + 4);
        std::unique_ptr<AccionUsuario> cargada = c.crea();
        ASSERT_EQ(cargada->Configura(nullptr), 0);
        ASSERT_EQ(cargada->Engancha(&bicho, compor), 0);
        if (auto* foso = dynamic_cast<AUExcavarTrampaFoso*>(cargada.get())) foso->SetNumFosos(0);
        ASSERT_EQ(carga(*cargada, bytes), 0);
        EXPECT_FALSE(cargada->IsActiva());
        EXPECT_EQ(guarda(*cargada), bytes);
        if (auto* foso = dynamic_cast<AUExcavarTrampaFoso*>(cargada.get())) EXPECT_EQ(foso->GetNumFosos(), 12);

        for (const int32_t estado : {c.estadoMalo, -1}) {
            std::vector<uint8_t> mala = bytes;
            std::memcpy(&mala[inicio], &estado, sizeof estado);
            std::unique_ptr<AccionUsuario> rota = c.crea();
            ASSERT_EQ(rota->Configura(nullptr), 0);
            ASSERT_EQ(rota->Engancha(&bicho, compor), 0);
            EXPECT_EQ(carga(*rota, mala), 1) << estado;
            EXPECT_FALSE(rota->IsActiva());
        }
        const std::vector<uint8_t> corta(bytes.begin(), bytes.end() - 1);
        std::unique_ptr<AccionUsuario> cortada = c.crea();
        ASSERT_EQ(cortada->Configura(nullptr), 0);
        ASSERT_EQ(cortada->Engancha(&bicho, compor), 0);
        EXPECT_EQ(carga(*cortada, corta), 1);
        EXPECT_FALSE(cortada->IsActiva());
    }
    PonMundoGrabaCarga(nullptr);
}

}  // namespace
