// The passage action on the demo commando: a door that is open, held, blocked or without data is
// not used unless a developer switch is on; a water passage places him on its far side when it has
// water for him; a passage to be crossed crouched makes him crouch, cross, stand up and reply; the
// camera follows once, when his scene becomes the far side; and the state survives a save.
#include <gtest/gtest.h>

#include "AguaPrueba.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Motores/Peaton/ConstantesPeaton.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUUsarTransfer.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "comun/GrabaEnMemoria.h"

namespace {

class Invulnerables : public ServiciosPersonajes {
public:
    bool IsInvulnerableProtas() override { return invulnerable; }
    bool invulnerable = false;
};

class AUUsarTransferDemo : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        usar = dynamic_cast<AUUsarTransfer*>(compor->BuscaAccion(AUUsarTransfer::ID));
        ASSERT_NE(usar, nullptr) << "the commando's data give him the passage action";
        personajesAntes = &GetServiciosPersonajes();
        PonServiciosPersonajes(&invulnerables);
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
    }
    void TearDown() override
    {
        PonServiciosPersonajes(personajesAntes);
        prueba::AguaDemo::TearDown();
    }
    int32_t Interior()
    {
        Mundo& m = escena.GetMundo();
        for (int32_t i = 0; i < m.GetNumEscenarios(); ++i)
            if (std::string(m.GetNombreEscenario(i)) == "INTERIOR") return i;
        return -1;
    }

    AUUsarTransfer* usar = nullptr;
    Invulnerables invulnerables;
    ServiciosPersonajes* personajesAntes = nullptr;
};

TEST_F(AUUsarTransferDemo, AnUnusableDoorIsUsedOnlyUnderTheDeveloperSwitch)
{
    struct Caso {
        const char* nombre;
        bool datos;
        uint8_t bloqueada;
        uint8_t inutilizada;
    } casos[] = {
        {"blocked", true, 1, 0},
        {"open or held", true, 0, 1},
        {"no passage data", false, 0, 0},
    };
    for (bool invulnerable : {false, true})
        for (const Caso& c : casos) {
            invulnerables.invulnerable = invulnerable;
            PreparaPaso(AUUsarTransfer::PASO_ANDANDO, exterior, 1470.0f, 950.0f);
            datosPaso.bloqueada = c.bloqueada;
            datosPaso.inutilizada = c.inutilizada;
            if (!c.datos) paso.SetTipoCompor(0, nullptr);
            Ordena(OrdenBicho(V_USA_TRANSFER, &paso));
            // Without passage data the walk to it is refused at once all the same.
            const bool usada = invulnerable && c.datos;
            EXPECT_EQ(usar->IsActiva(), usada) << c.nombre << (invulnerable ? ", invulnerable" : "");
            EXPECT_EQ(usar->GetTransfer(), usada ? &paso : nullptr) << c.nombre;
            usar->Finaliza(FIN_PROPIO);
        }
}

// On arrival a water passage places him on its far side, diving (into the water) or in his posture
// (to the swimming surface), when the far side has water for him; otherwise he stays.
TEST_F(AUUsarTransferDemo, AWaterPassagePlacesHimOnItsFarSide)
{
    struct Caso {
        const char* nombre;
        int32_t modo;
        bool agua;
        int32_t colocado;  // -1: not placed
    } casos[] = {
        {"into the water", AUUsarTransfer::PASO_BUCEANDO, true, COLOCA_BUCEANDO},
        {"into the water, none there", AUUsarTransfer::PASO_BUCEANDO, false, -1},
        {"to the surface", AUUsarTransfer::PASO_NADANDO, true, 5},
        {"to the surface, none there", AUUsarTransfer::PASO_NADANDO, false, -1},
    };
    for (const Caso& c : casos) {
        motor.llamadas.clear();
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        PreparaPaso(c.modo, fondo, 2450.0f, 1300.0f);
        motor.agua = c.agua ? fondoEstanque : nullptr;
        motor.nado = c.agua ? fondoEstanque : nullptr;
        Ordena(OrdenBicho(V_USA_TRANSFER, &paso));
        ASSERT_EQ(usar->GetEstado(), AUUsarTransfer::TRANSFER_ANDANDO) << c.nombre;
        TerminaMarcha(true);
        usar->Paso();
        EXPECT_FALSE(usar->IsActiva()) << c.nombre;
        EXPECT_EQ(motor.Hizo("IrAPosicionEscenario " + std::to_string(c.colocado)), c.colocado >= 0) << c.nombre;
        if (c.colocado >= 0) EXPECT_EQ(motor.colocadoEn, fondoEstanque) << c.nombre;
    }
}

// Standing at a passage that must be crossed crouched he crouches, crosses, stands up and gives the
// done reply.
TEST_F(AUUsarTransferDemo, ACrouchedPassageIsCrossedCrouchedThenHeStandsUp)
{
    PreparaPaso(AUUsarTransfer::PASO_AGACHADO, Interior(), 95.0f, 110.0f);
    datosPaso.soloAgachado = 1;
    Ordena(OrdenBicho(V_USA_TRANSFER, &paso));
    ASSERT_EQ(usar->GetEstado(), AUUsarTransfer::TRANSFER_ANDANDO);
    TerminaMarcha(true);
    usar->Paso();
    ASSERT_EQ(usar->GetEstado(), AUUsarTransfer::TRANSFER_AGACHANDOSE);
    EXPECT_TRUE(usar->IsAgachadoParaPaso());
    EXPECT_TRUE(comando->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO));
    comando->SetEstadoFisico(FST_AGACHADO);
    motor.estadoMotor = MOV_TERMINADO;  // carried across at once
    TerminaMarcha(true);
    usar->Paso();
    ASSERT_EQ(usar->GetEstado(), AUUsarTransfer::TRANSFER_LEVANTANDOSE);
    EXPECT_TRUE(usar->IsPasado());
    EXPECT_FALSE(comando->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO));
    voces.voces.clear();
    TerminaMarcha(true);
    usar->Paso();
    EXPECT_FALSE(usar->IsActiva());
    EXPECT_EQ(voces.voces, std::vector<int32_t>{VOZ_HECHO});
}

// The walk carries him through: the passage counts as used when his scene becomes the far side,
// and its arrival then ends the action.
TEST_F(AUUsarTransferDemo, TheCameraFollowsOnceWhenHisSceneChanges)
{
    const int32_t interior = Interior();
    ASSERT_GE(interior, 0);
    PreparaPaso(AUUsarTransfer::PASO_ANDANDO, interior, 95.0f, 110.0f);
    Ordena(OrdenBicho(V_USA_TRANSFER, &paso));
    ASSERT_EQ(usar->GetEstado(), AUUsarTransfer::TRANSFER_ANDANDO);
    usar->Paso();
    EXPECT_FALSE(usar->IsPasado()) << "still outside";
    Pon(interior, 95.0f, 110.0f, FST_ANDANDO);
    usar->Paso();
    EXPECT_TRUE(usar->IsPasado());
    EXPECT_EQ(usar->GetEstado(), AUUsarTransfer::TRANSFER_ANDANDO);
    TerminaMarcha(true);
    usar->Paso();
    EXPECT_FALSE(usar->IsActiva());
}

TEST_F(AUUsarTransferDemo, StoppingWindsTheWalkDownAndTheRecordKnowsPassages)
{
    PreparaPaso(AUUsarTransfer::PASO_ANDANDO, exterior, 1470.0f, 950.0f);
    Ordena(OrdenBicho(V_USA_TRANSFER, &paso));
    ASSERT_EQ(usar->GetEstado(), AUUsarTransfer::TRANSFER_ANDANDO);
    Orden para = OrdenDe(V_DEJA_DE_IR);
    EXPECT_TRUE(usar->ProcesaOrden(&para));
    EXPECT_EQ(usar->GetEstado(), AUUsarTransfer::TRANSFER_PARANDO);
    TerminaMarcha(true);
    usar->Paso();
    EXPECT_FALSE(usar->IsActiva());
    ParametrosPersonaje registro;
    usar->EntregaResultado(&registro);
    EXPECT_NE(registro.accionesPosibles3 & AUUsarTransfer::PUEDE_USAR_PASOS, 0u);
}

TEST_F(AUUsarTransferDemo, TheStateSurvivesASave)
{
    PreparaPaso(AUUsarTransfer::PASO_AGACHADO, Interior(), 95.0f, 110.0f);
    datosPaso.soloAgachado = 1;
    Ordena(OrdenBicho(V_USA_TRANSFER, &paso));
    TerminaMarcha(true);
    usar->Paso();
    ASSERT_EQ(usar->GetEstado(), AUUsarTransfer::TRANSFER_AGACHANDOSE);
    GanchoGrabaMundo gancho(escena.GetMundo());
    GanchoGrabaMundo::Instalado puesto(gancho);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return usar->Serializa(d, f); });
    AUUsarTransfer cargada;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(cargada.GetEstado(), AUUsarTransfer::TRANSFER_AGACHANDOSE);
    EXPECT_TRUE(cargada.IsAgachadoParaPaso());
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }), bytes);
    AUUsarTransfer corta;
    const std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, corto), 1);
    EXPECT_EQ(corta.GetEstado(), AUUsarTransfer::TRANSFER_QUIETO);
}

}  // namespace
