// The save blocks of the passage, lift, parachute and ladder actions on a bare character: an idle
// action saves and loads back the same bytes; a state word out of the action's range, or a cut
// block, fails the load and leaves the action idle.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Juego/Personajes/AUColarsePorTransfer.h"
#include "Juego/Personajes/AUSaltarParacaidas.h"
#include "Juego/Personajes/AUSoltarEscalaEnrollable.h"
#include "Juego/Personajes/AUUsarAscensor.h"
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

class AccionesPasoGraba : public prueba::PersonajePrueba {};

TEST_F(AccionesPasoGraba, AnIdleActionRoundTripsAndABadStateFails)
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
    // The base block alone: the action's own fields start after it, the state first.
    prueba::AccionAnotada base;
    ASSERT_EQ(base.Configura(nullptr), 0);
    ASSERT_EQ(base.Engancha(&bicho, compor), 0);
    const size_t inicio = guarda(base).size();

    struct Caso {
        const char* que;
        std::function<std::unique_ptr<AccionUsuario>()> crea;
        int32_t estadoMalo;
    } const casos[] = {
        {"passage", [] { return std::make_unique<AUColarsePorTransfer>(); }, 6},
        {"lift", [] { return std::make_unique<AUUsarAscensor>(); }, 6},
        {"parachute", [] { return std::make_unique<AUSaltarParacaidas>(); }, 2},
        {"ladder", [] { return std::make_unique<AUSoltarEscalaEnrollable>(); }, 6},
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
    // The ladder kind is one of the two.
    AUSoltarEscalaEnrollable escala;
    ASSERT_EQ(escala.Configura(nullptr), 0);
    ASSERT_EQ(escala.Engancha(&bicho, compor), 0);
    std::vector<uint8_t> bytes = guarda(escala);
    const int32_t otro = 71;
    std::memcpy(&bytes[bytes.size() - 4], &otro, sizeof otro);
    AUSoltarEscalaEnrollable rota;
    EXPECT_EQ(carga(rota, bytes), 1);
    EXPECT_EQ(rota.GetTipoEscalera(), AUSoltarEscalaEnrollable::TIPO_ESCALA_CUERDA);
    PonMundoGrabaCarga(nullptr);
}

}  // namespace
