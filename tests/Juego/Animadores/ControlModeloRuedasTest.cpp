#include "Juego/Animadores/ControlModeloRuedas.h"
#include "Juego/Registros/Registros.h"
#include "RepresentacionNodos.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int32_t kCuarto = 0x40000000;
constexpr float kPi = 3.14159274f;

template <class C>
std::unique_ptr<C> Crea(const char* palabra, const RepresentacionNodos& r)
{
    ControlModelo3d* c = RegistroControladoresModelo::CreaPorNombre(palabra);
    EXPECT_NE(c, nullptr) << palabra;
    auto* tipado = dynamic_cast<C*>(c);
    EXPECT_NE(tipado, nullptr) << palabra;
    std::unique_ptr<C> control(tipado);
    EXPECT_EQ(control->Inicializa(&r), 0);
    return control;
}

// Saves a controller and loads it back as a new one of the same class.
template <class C>
std::unique_ptr<C> Recarga(C& c, size_t bytesEsperados)
{
    const std::vector<uint8_t> bytes = GrabaControl(&c);
    EXPECT_EQ(bytes.size(), bytesEsperados);
    ControlModelo3d* cargado = nullptr;
    EXPECT_EQ(CargaControl(bytes, cargado), 0);
    return std::unique_ptr<C>(dynamic_cast<C*>(cargado));
}

const RepresentacionNodos kJeep({"CARROCERIA", "RuedaFL", "RuedaFR", "RuedaBL", "RuedaBR"});

void EsperaMismoJeep(const GEControlWillis& a, const GEControlWillis& b)
{
    EXPECT_EQ(a.direccion, b.direccion);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a.ruedas[i].giroRueda, b.ruedas[i].giroRueda) << i;
        EXPECT_EQ(a.ruedas[i].alturaRueda, b.ruedas[i].alturaRueda) << i;
        EXPECT_EQ(a.nodoRueda[i], b.nodoRueda[i]) << i;
    }
    EXPECT_EQ(a.conPivote, b.conPivote);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.pivote[i], b.pivote[i]);
    EXPECT_EQ(a.anguloPivote, b.anguloPivote);
    EXPECT_EQ(a.cabeceo, b.cabeceo);
    EXPECT_EQ(a.alabeo, b.alabeo);
    EXPECT_EQ(a.alturaCarroceria, b.alturaCarroceria);
    EXPECT_EQ(a.nodoCarroceria, b.nodoCarroceria);
}

}  // namespace

TEST(ControlModeloRuedas, NodesAreBoundByNameInTheEngineWheelOrder)
{
    auto jeep = Crea<ControlModeloWillis>("WILLIS", kJeep);
    const GEControlWillis& m = *jeep->GetMotor();
    EXPECT_EQ(m.nodoCarroceria, 0);
    // Engine order: rear left, rear right, front right, front left.
    EXPECT_EQ(m.nodoRueda[0], 3);
    EXPECT_EQ(m.nodoRueda[1], 4);
    EXPECT_EQ(m.nodoRueda[2], 2);
    EXPECT_EQ(m.nodoRueda[3], 1);

    // The lorry without its rear right wheel keeps -1 there; the others still roll and steer.
    const RepresentacionNodos lorry(
        {"lp_mercedes_l3000", "RUEDA_DELANTERA_IZDA", "RUEDA_DELANTERA_DCHA", "RUEDA_TRASERA_IZDA"});
    auto camion = Crea<ControlModeloL3000>("L3000", lorry);
    const GEControlCamion& c = *camion->GetMotor();
    EXPECT_EQ(camion->GetNodos()[4], -1);
    EXPECT_EQ(c.nodoRueda[1], -1);
    EXPECT_EQ(c.nodoRueda[0], 3);
    camion->SetGiroRuedas(kCuarto);
    camion->SetGiroDireccion(-kCuarto);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(c.ruedas[i].giroRueda, kPi / 2) << i;
    EXPECT_FLOAT_EQ(c.direccion, -kPi / 2);

    // Without a representation every node is missing.
    ControlModeloWillis sinModelo;
    ASSERT_EQ(sinModelo.Inicializa(nullptr), 0);
    EXPECT_EQ(sinModelo.GetMotor()->nodoCarroceria, -1);
}

TEST(ControlModeloRuedas, FourWheelSettersReachTheirOwnWheels)
{
    auto jeep = Crea<ControlModeloWillis>("WILLIS", kJeep);
    const GEControlWillis& m = *jeep->GetMotor();
    const bool puestas[4] = {true, false, false, true};
    const float alturas[4] = {1.0f, 2.0f, 3.0f, 4.0f};
    jeep->SetAlturaRuedas4(puestas, alturas);
    EXPECT_EQ(m.ruedas[2].alturaRueda, 1.0f);  // front right
    EXPECT_EQ(m.ruedas[0].alturaRueda, 4.0f);  // rear left
    EXPECT_EQ(m.ruedas[1].alturaRueda, 0.0f);
    EXPECT_EQ(m.ruedas[3].alturaRueda, 0.0f);
    EXPECT_EQ(jeep->GetBanderas(), 0x20u | 0x100u);
    EXPECT_EQ(jeep->GetAlturaRuedas()[1], 0.0f);
    EXPECT_EQ(jeep->GetAlturaRuedas()[2], 0.0f);

    const int32_t giros[4] = {kCuarto, -kCuarto, int32_t(0x80000000u), 0};
    jeep->SetGiroRuedas4(giros);
    EXPECT_FLOAT_EQ(m.ruedas[2].giroRueda, kPi / 2);
    EXPECT_FLOAT_EQ(m.ruedas[3].giroRueda, -kPi / 2);
    EXPECT_FLOAT_EQ(m.ruedas[1].giroRueda, -kPi);
    EXPECT_EQ(m.ruedas[0].giroRueda, 0.0f);
}

TEST(ControlModeloRuedas, JeepStateSurvivesSaveAndLoad)
{
    auto jeep = Crea<ControlModeloWillis>("WILLIS", kJeep);
    const Vector3D punto{1.5f, -2.0f, 0.25f};
    jeep->SetInclinacion(0x1000000, -0x2000000);
    jeep->SetAltura(0.75f);
    jeep->SetPivote(&punto);
    jeep->SetGiroPivote(kCuarto / 3);
    jeep->SetGiroDireccion(0x3000000);
    jeep->SetGiroRuedas(0x123456);
    const int32_t giros[4] = {1, 2, 3, 4};
    jeep->SetGiroRuedas4(giros);
    const bool todas[4] = {true, true, true, true};
    const float alturas[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    jeep->SetAlturaRuedas4(todas, alturas);

    // Keyword, the inicializado byte, 72 bytes of parameters and 20 of nodes.
    auto cargado = Recarga(*jeep, 4 + 6 + 1 + 72 + 20);
    ASSERT_NE(cargado, nullptr);
    EXPECT_EQ(cargado->GetBanderas(), jeep->GetBanderas());
    EsperaMismoJeep(*cargado->GetMotor(), *jeep->GetMotor());
    // Both roll bits set: the individual angles win.
    EXPECT_EQ(cargado->GetMotor()->ruedas[2].giroRueda, RadianesDeBinario(1));
}

TEST(ControlModeloRuedas, PivotIsRestoredOnlyWhileEnabled)
{
    const Vector3D punto{3.0f, 4.0f, 0.0f};
    auto jeep = Crea<ControlModeloWillis>("WILLIS", kJeep);
    jeep->SetPivote(&punto);
    jeep->SetGiroPivote(kCuarto);
    jeep->QuitaPivote();
    EXPECT_EQ(jeep->GetMotor()->conPivote, 0);
    auto cargado = Recarga(*jeep, 103);
    ASSERT_NE(cargado, nullptr);
    EXPECT_EQ(cargado->GetMotor()->conPivote, 0);
    EXPECT_EQ(cargado->GetMotor()->anguloPivote, 0.0f);

    // A pivot angle before any pivot reaches the engine controller but is not restored.
    auto otro = Crea<ControlModeloWillis>("WILLIS", kJeep);
    otro->SetGiroPivote(kCuarto);
    EXPECT_FLOAT_EQ(otro->GetMotor()->anguloPivote, kPi / 2);
    EXPECT_EQ(otro->GetMotor()->conPivote, 0);
    EXPECT_EQ(otro->GetBanderas(), 0u);
    auto recargado = Recarga(*otro, 103);
    ASSERT_NE(recargado, nullptr);
    EXPECT_EQ(recargado->GetMotor()->anguloPivote, 0.0f);

    // No point: nothing happens.
    otro->SetPivote(nullptr);
    EXPECT_EQ(otro->GetBanderas(), 0u);
}

TEST(ControlModeloRuedas, SixWheelLorrySavesAndRestoresEachWheel)
{
    const RepresentacionNodos r({"CAMION JAP R1", "CAMION JAP R2", "CAMION JAP R3", "CAMION JAP R4", "CAMION JAP R5",
                                 "CAMION JAP R6", "CAMION JAP"});
    auto camion = Crea<ControlModeloCamionJapo>("CAMION_JAPO", r);
    const GEControlCamionJapones& m = *camion->GetMotor();
    EXPECT_EQ(m.nodoCarroceria, 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.nodoRueda[i], i);

    const Vector3D punto{-1.0f, 2.0f, 0.0f};
    camion->SetInclinacion(kCuarto / 8, kCuarto / 16);
    camion->SetAltura(0.5f);
    camion->SetPivote(&punto);
    camion->SetGiroPivote(kCuarto / 2);
    camion->SetGiroDireccion(kCuarto / 4);
    camion->SetGiroRuedas(kCuarto);
    camion->SetAlturaRueda(1, 0.2f);
    camion->SetAlturaRueda(5, -0.3f);
    camion->SetAlturaRueda(6, 9.0f);  // no seventh wheel: ignored
    camion->SetAlturaRueda(-1, 9.0f);
    EXPECT_EQ(m.alturaRueda[1], 0.2f);
    EXPECT_EQ(m.alturaRueda[5], -0.3f);
    EXPECT_EQ(camion->GetBanderas(), 0x1u | 0x2u | 0x4u | 0x8u | 0x20u);

    auto cargado = Recarga(*camion, 4 + 11 + 1 + 4 + 24 + 72);
    ASSERT_NE(cargado, nullptr);
    const GEControlCamionJapones& c = *cargado->GetMotor();
    EXPECT_EQ(c.giro, m.giro);
    EXPECT_EQ(c.direccion, m.direccion);
    EXPECT_EQ(c.conPivote, 1);
    EXPECT_EQ(c.anguloPivote, m.anguloPivote);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.pivote[i], m.pivote[i]);
    EXPECT_EQ(c.cabeceo, m.cabeceo);
    EXPECT_EQ(c.alabeo, m.alabeo);
    EXPECT_EQ(c.alturaCarroceria, 0.5f);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c.alturaRueda[i], m.alturaRueda[i]) << i;
        EXPECT_EQ(c.nodoRueda[i], i);
    }
    EXPECT_EQ(c.nodoCarroceria, 6);
}

TEST(ControlModeloRuedas, ArmouredCarTurretHatchesAndWheelsSurviveSaveAndLoad)
{
    const RepresentacionNodos r({"SDK", "torreta", "rueda_izq01", "rueda_izq02", "rueda_izq03", "rueda_izq04",
                                 "rueda_dch01", "rueda_dch02", "rueda_dch03", "rueda_dch04", "escotilla_torreta",
                                 "escotilla_trasera_izq", "escotilla_trasera_dch"});
    auto sdk = Crea<ControlModeloSdk>("SDK", r);
    const GEControlBlindado& m = *sdk->GetMotor();
    EXPECT_EQ(m.carroceria, 0);
    EXPECT_EQ(m.torreta, 1);
    EXPECT_EQ(m.escotillaTorreta, 10);
    EXPECT_EQ(m.escotillaTraseraIzq, 11);
    EXPECT_EQ(m.escotillaTraseraDer, 12);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.nodoRueda[i], 2 + i) << i;

    sdk->SetInclinacion(kCuarto / 10, -kCuarto / 20);
    sdk->SetAltura(0.125f);
    sdk->SetGiroDireccion(kCuarto / 5);
    sdk->SetGiroDireccionTrasera(-kCuarto / 5);
    sdk->SetGiroRuedas(kCuarto / 3);
    sdk->SetGiroTorreta(1.25f);
    sdk->SetAperturaEscotillaTorreta(0.5f);
    sdk->SetAperturaEscotillasTraseras(0.75f);
    sdk->SetAlturaRuedaIzq(3, 0.3f);
    sdk->SetAlturaRuedaDer(0, -0.1f);
    sdk->SetAlturaRuedaDer(4, 7.0f);  // four wheels a side: ignored
    EXPECT_EQ(m.ruedas[3].alturaRueda, 0.3f);
    EXPECT_EQ(m.ruedas[4].alturaRueda, -0.1f);
    EXPECT_FLOAT_EQ(m.Direccion(0), kPi / 10);
    EXPECT_FLOAT_EQ(m.Direccion(2), -kPi / 10);
    EXPECT_EQ(m.giroTorreta, 1.25f);

    auto cargado = Recarga(*sdk, 4 + 3 + 1 + 136);
    ASSERT_NE(cargado, nullptr);
    const GEControlBlindado& c = *cargado->GetMotor();
    EXPECT_EQ(cargado->GetBanderas(), sdk->GetBanderas());
    EXPECT_EQ(c.direccionDelante, m.direccionDelante);
    EXPECT_EQ(c.direccionDetras, m.direccionDetras);
    EXPECT_EQ(c.giroTorreta, 1.25f);
    EXPECT_EQ(c.aperturaEscotillaTorreta, 0.5f);
    EXPECT_EQ(c.aperturaEscotillasTraseras, 0.75f);
    EXPECT_EQ(c.cabeceo, m.cabeceo);
    EXPECT_EQ(c.alabeo, m.alabeo);
    EXPECT_EQ(c.alturaCarroceria, 0.125f);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(c.ruedas[i].giroRueda, m.ruedas[i].giroRueda) << i;
        EXPECT_EQ(c.ruedas[i].alturaRueda, m.ruedas[i].alturaRueda) << i;
        EXPECT_EQ(c.nodoRueda[i], m.nodoRueda[i]) << i;
    }
    EXPECT_EQ(c.torreta, 1);
    EXPECT_EQ(c.escotillaTraseraDer, 12);
}

TEST(ControlModeloRuedas, TruncatedOrUninitialisedRecordsLoadSafely)
{
    const RepresentacionNodos sdkNodos({"SDK"});
    auto sdk = Crea<ControlModeloSdk>("SDK", sdkNodos);
    auto jeep = Crea<ControlModeloWillis>("WILLIS", kJeep);
    auto japo = Crea<ControlModeloCamionJapo>("CAMION_JAPO", kJeep);
    for (ControlModelo3d* c : std::initializer_list<ControlModelo3d*>{sdk.get(), jeep.get(), japo.get()}) {
        const std::vector<uint8_t> bytes = GrabaControl(c);
        ASSERT_FALSE(bytes.empty());
        for (size_t n : {bytes.size() - 1, bytes.size() - 30, size_t(12)}) {
            ControlModelo3d* cargado = nullptr;
            EXPECT_EQ(CargaControl(bytes, cargado, n), 1) << n;
            EXPECT_EQ(cargado, nullptr);
        }
    }
    // Not initialised: one byte, and the loaded controller has no engine controller.
    ControlModeloWillis vacio;
    FlujoEscrituraMemoria f(8, 8);
    ASSERT_EQ(vacio.Serializa(GRABA, &f), 0);
    uint32_t n = 0;
    const uint8_t* d = f.GetDatos(n);
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(d[0], 0);
    FlujoLecturaMemoria l;
    l.SetDatos(d, n);
    EXPECT_EQ(jeep->Serializa(CARGA, &l), 0);
    EXPECT_FALSE(jeep->IsInicializado());
    EXPECT_EQ(jeep->GetControlMotor(), nullptr);
}
