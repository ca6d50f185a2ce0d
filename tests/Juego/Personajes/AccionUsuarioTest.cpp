// The user-action base: a killing impact ends the action before the damage is applied, a result
// is handed to the status record once, the hit state lasts until the behaviour's impact state is
// over, and the save of the base fields (unconfigured, configured, a character the world cannot
// find).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Mapa/DescImpacto.h"
#include "PersonajePrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"

namespace {

using prueba::PersonajePrueba;

// An action that keeps the base's impact handling and records its ends, with the behaviour's
// hit-this-tick flag at the moment of each end.
class AccionBase : public AccionUsuario {
public:
    void Finaliza(int32_t motivo) override
    {
        finales.push_back(motivo);
        golpeadoAlFinalizar.push_back(compor != nullptr ? compor->golpeadoEsteTick : -1);
    }
    std::vector<int32_t> finales;
    std::vector<int32_t> golpeadoAlFinalizar;
};

class AccionUsuarioTest : public PersonajePrueba {};

// One bicho the world names.
class MundoUnBicho : public MundoGrabaCargaVacio {
public:
    explicit MundoUnBicho(Bicho* b) : bicho(b) {}
    const char* NombreBicho(const Bicho* b) override { return b != nullptr ? b->GetNombre() : nullptr; }
    Bicho* BuscaBicho(const char* n) override { return std::strcmp(n, bicho->GetNombre()) == 0 ? bicho : nullptr; }
    Bicho* bicho;
};

}  // namespace

TEST_F(AccionUsuarioTest, AKillingImpactEndsTheActionBeforeTheDamage)
{
    struct Caso {
        int32_t clase;  // 0 takes `dano` off the life, 2 kills
        std::vector<int32_t> finales;
    };
    for (const Caso& c : {Caso{0, {}}, Caso{2, {FIN_MUERTE}}}) {
        Prepara("COMANDO");
        compor->gestorMuerte = std::make_unique<GestorMuerte>();
        compor->gestorMuerte->dueno = &bicho;
        compor->gestorMuerte->vidaPendiente = 10;
        auto* accion = new AccionBase;
        compor->acciones.Anade(accion);
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(&bicho, compor), 0);

        DescImpacto descriptor;
        descriptor.Inicializa(0);
        descriptor.clase = c.clase;
        descriptor.dano = 4;
        ImpactoBicho impacto;
        impacto.descriptor = &descriptor;
        EXPECT_TRUE(accion->ProcesaMensaje(5, &impacto));
        EXPECT_EQ(accion->finales, c.finales) << c.clase;
        // The behaviour applied the impact only after the action was told to end.
        for (int32_t golpeado : accion->golpeadoAlFinalizar) EXPECT_EQ(golpeado, 0);
        EXPECT_EQ(compor->golpeadoEsteTick, 1);
        EXPECT_TRUE(accion->IsGolpeada());
        EXPECT_NE(compor->parametros.salidasVentana & PP_SALIDAS_GOLPEADO, 0u);

        // Other events, and an impact without its record, are not the base's.
        EXPECT_FALSE(accion->ProcesaMensaje(6, &impacto));
        EXPECT_FALSE(accion->ProcesaMensaje(5, nullptr));

        // The hit state lasts until the behaviour's impact state reads over.
        compor->estadoImpacto = IMPACTO_GOLPEADO;
        accion->Paso();
        EXPECT_TRUE(accion->IsGolpeada());
        compor->estadoImpacto = IMPACTO_TERMINADO;
        accion->Paso();
        EXPECT_FALSE(accion->IsGolpeada());
        EXPECT_EQ(compor->parametros.salidasVentana & PP_SALIDAS_GOLPEADO, 0u);
        Suelta();
    }
}

TEST_F(AccionUsuarioTest, AResultIsHandedToTheStatusRecordOnce)
{
    Prepara("COMANDO");
    AccionBase accion;
    ASSERT_EQ(accion.Configura(nullptr), 0);
    ASSERT_EQ(accion.Engancha(&bicho, compor), 0);
    ParametrosPersonaje registro;
    EXPECT_EQ(accion.EntregaResultado(&registro), 0);

    struct Caso {
        bool acepta;
        int32_t resultado;
    };
    for (const Caso& c : {Caso{true, RESULTADO_ACEPTADA}, Caso{false, RESULTADO_RECHAZADA}}) {
        if (c.acepta)
            accion.AceptaOrden(&bicho, VOZ_MOVER);
        else
            accion.RechazaOrden(&bicho, VOZ_RECHAZO);
        // Without a record nothing is handed, and the result waits.
        EXPECT_EQ(accion.EntregaResultado(nullptr), 0);
        EXPECT_EQ(accion.EntregaResultado(&registro), c.resultado);
        EXPECT_EQ(registro.resultado, c.resultado);
        registro.resultado = 7;
        EXPECT_EQ(accion.EntregaResultado(&registro), 0);
        EXPECT_EQ(registro.resultado, 7);
    }
    // Binding needs both the character and its behaviour.
    EXPECT_EQ(accion.Engancha(nullptr, compor), 1);
    EXPECT_EQ(accion.Engancha(&bicho, nullptr), 1);
}

TEST_F(AccionUsuarioTest, TheBaseFieldsSaveAndLoad)
{
    Prepara("COMANDO");
    MundoUnBicho mundo(&bicho);
    PonMundoGrabaCarga(&mundo);

    // Unconfigured: one byte, and it loads back unconfigured and unbound.
    AccionBase sinConfigurar;
    std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return sinConfigurar.Serializa(d, f); });
    EXPECT_EQ(bytes, std::vector<uint8_t>{0});
    AccionBase cargada;
    ASSERT_EQ(cargada.Configura(nullptr), 0);
    ASSERT_EQ(cargada.Engancha(&bicho, compor), 0);
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes), 0);
    EXPECT_FALSE(cargada.IsConfigurada());
    EXPECT_EQ(cargada.GetBicho(), nullptr);
    EXPECT_EQ(cargada.GetCompor(), nullptr);

    // Configured, bound, with a pending refusal: the character comes back by name and the
    // behaviour is bound again.
    AccionBase accion;
    ASSERT_EQ(accion.Configura(nullptr), 0);
    ASSERT_EQ(accion.Engancha(&bicho, compor), 0);
    accion.RechazaOrden(nullptr, VOZ_RECHAZO);
    bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return accion.Serializa(d, f); });
    AccionBase otra;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otra.SerializaYReengancha(d, f, compor); },
                             bytes, &todo),
              0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(otra.IsConfigurada());
    EXPECT_EQ(otra.GetBicho(), &bicho);
    EXPECT_EQ(otra.GetCompor(), compor);
    EXPECT_EQ(otra.GetResultado(), RESULTADO_RECHAZADA);
    EXPECT_TRUE(otra.IsResultadoPendiente());

    // A character the world cannot find fails the load and leaves the action unconfigured.
    bicho.SetNombre("OTRO");
    AccionBase perdida;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return perdida.SerializaYReengancha(d, f, compor); },
                             bytes),
              1);
    EXPECT_FALSE(perdida.IsConfigurada());
    EXPECT_EQ(perdida.GetBicho(), nullptr);
    EXPECT_EQ(perdida.GetCompor(), nullptr);

    // A save cut short fails.
    bicho.SetNombre("COMANDO");
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        AccionBase rota;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rota.Serializa(d, f); }, corto), 1) << n;
        EXPECT_FALSE(rota.IsConfigurada());
    }
    PonMundoGrabaCarga(nullptr);
}
