// The world-level lists of a mission: the attention register's groups and ranking, the alarm zones'
// lifetime, keys and save record, the per-scenario hearing gate and interest masks, and the particle
// hoses' reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Script/ListaEmisoresParticulas.h"
#include "Juego/Script/MapasEscenario.h"
#include "Juego/Script/RegistroEstimulos.h"
#include "Juego/Script/ZonasAlarma.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace {

PeticionAtencion Peticion(int32_t tipo, int32_t tick, int32_t estimulo, Vector3D p = {})
{
    PeticionAtencion r;
    r.tipo = tipo;
    r.tick = tick;
    r.estimulo = estimulo;
    r.posicion = p;
    return r;
}

class RegistroPrueba : public ::testing::Test {
protected:
    Bicho* En(float x)
    {
        bichos.push_back(std::make_unique<Bicho>());
        bichos.back()->PonPosicion({x, 0, 0});
        return bichos.back().get();
    }
    std::vector<std::unique_ptr<Bicho>> bichos;
    RegistroEstimulos registro;
};

TEST_F(RegistroPrueba, OnlyTheNearestAttendWhenMoreSignUpThanTheGroupAllows)
{
    const struct Caso {
        const char* que;
        std::vector<float> distancias;
        int32_t maximo;
        std::vector<int32_t> elecciones;
    } casos[] = {
        {"five for three", {50, 10, 40, 20, 30}, 3, {2, 1, 2, 1, 1}},
        {"three for three", {50, 10, 40}, 3, {1, 1, 1}},
        {"a tie keeps the earlier one", {10, 10, 10}, 2, {1, 1, 2}},
        {"one for one of two", {5, 3}, 1, {2, 1}},
    };
    for (const Caso& c : casos) {
        registro.Inicializa();
        std::vector<int32_t> huecos;
        for (float d : c.distancias) {
            int32_t g = -1, h = -1;
            ASSERT_TRUE(registro.Anade(En(d), 0, Peticion(1, 7, 42), c.maximo, g, h));
            EXPECT_EQ(g, 0) << c.que;
            huecos.push_back(h);
        }
        PeticionAtencion copia;
        EXPECT_EQ(registro.GetEstado(0, huecos[0], copia), RegistroEstimulos::SIN_DECIDIR) << "not ranked yet";
        registro.Actualiza();
        std::vector<int32_t> elecciones;
        for (int32_t h : huecos) elecciones.push_back(registro.GetEstado(0, h, copia));
        EXPECT_EQ(elecciones, c.elecciones) << c.que;
        EXPECT_EQ(copia.estimulo, 42);
    }
}

TEST_F(RegistroPrueba, RequestsShareAGroupOnlyWithTheSameKindTickAndStimulus)
{
    const struct Caso {
        const char* que;
        PeticionAtencion primera, segunda;
        bool misma;
    } casos[] = {
        {"the same request", Peticion(1, 7, 42), Peticion(1, 7, 42), true},
        {"kind 1, another stimulus word", Peticion(1, 7, 42), Peticion(1, 7, 43), false},
        {"kind 2, another stimulus word", Peticion(2, 7, 42), Peticion(2, 7, 43), false},
        {"kind 3, another stimulus word", Peticion(3, 7, 42), Peticion(3, 7, 43), true},
        {"another tick", Peticion(1, 7, 42), Peticion(1, 8, 42), false},
        {"another kind", Peticion(1, 7, 42), Peticion(2, 7, 42), false},
    };
    for (const Caso& c : casos) {
        registro.Inicializa();
        int32_t g1, h1, g2, h2;
        ASSERT_TRUE(registro.Anade(En(0), 0, c.primera, 3, g1, h1));
        ASSERT_TRUE(registro.Anade(En(0), 0, c.segunda, 3, g2, h2));
        EXPECT_EQ(g1 == g2, c.misma) << c.que;
        EXPECT_EQ(registro.GetGrupos().size(), c.misma ? 1u : 2u) << c.que;
    }
}

TEST_F(RegistroPrueba, AGroupEmptiedIsClearedAndTakenByTheNextNewRequest)
{
    int32_t g1, h1, g2, h2, g3, h3;
    ASSERT_TRUE(registro.Anade(En(0), 0, Peticion(1, 1, 1), 3, g1, h1));
    ASSERT_TRUE(registro.Anade(En(0), 0, Peticion(1, 1, 2), 3, g2, h2));
    ASSERT_EQ(g2, 1);
    registro.Quita(g1, h1);
    registro.Quita(g1, h1);  // twice: nothing more
    EXPECT_EQ(registro.GetGrupos()[0].cuenta, 0);
    EXPECT_EQ(registro.GetGrupos()[0].maximo, 0);
    EXPECT_EQ(registro.GetGrupos()[0].peticion.estimulo, 0);
    ASSERT_TRUE(registro.Anade(En(0), 5, Peticion(1, 9, 9), 1, g3, h3));
    EXPECT_EQ(g3, 0) << "the cleared group is reused";
    EXPECT_EQ(registro.GetGrupos().size(), 2u);
    EXPECT_EQ(registro.GetGrupos()[0].maximo, 1);
    // Indices that name nothing are ignored.
    registro.Quita(-1, 0);
    registro.Quita(7, 0);
    registro.Quita(0, 99);
    PeticionAtencion p;
    EXPECT_EQ(registro.GetEstado(9, 0, p), RegistroEstimulos::SIN_DECIDIR);
}

TEST(ZonasAlarmaLista, AZoneLastsItsDurationAndIsFoundOnlyWithItsKey)
{
    ZonasAlarma zonas;
    EXPECT_FALSE(zonas.Anade({0, 0, 0}, 1, 100.0f)) << "not initialised";
    EXPECT_FALSE(zonas.Contiene({0, 0, 0}, 1));
    ASSERT_EQ(zonas.Inicializa(10), 0);
    EXPECT_EQ(zonas.Inicializa(20), 1);
    EXPECT_EQ(zonas.GetDuracion(), 10);
    ASSERT_TRUE(zonas.Anade({100, 0, 0}, 1, 50.0f));
    const struct Caso {
        const char* que;
        Vector3D p;
        int32_t clave;
        bool dentro;
    } casos[] = {
        {"the centre", {100, 0, 0}, 1, true},
        {"the centre, another key", {100, 0, 0}, 2, false},
        {"on the rim, 3D", {130, 0, 40}, 1, true},
        {"just outside", {130, 0, 40.1f}, 1, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(zonas.Contiene(c.p, c.clave), c.dentro) << c.que;
    for (int32_t tick = 1; tick <= 10; ++tick) {
        zonas.Actualiza();
        EXPECT_TRUE(zonas.Contiene({100, 0, 0}, 1)) << tick;
    }
    zonas.Actualiza();
    EXPECT_FALSE(zonas.Contiene({100, 0, 0}, 1)) << "gone on the eleventh";
    EXPECT_TRUE(zonas.GetZonas().empty());
}

TEST(ZonasAlarmaLista, TheZonesSaveFieldByFieldAndAShortOrOverCountedRecordIsRefused)
{
    ZonasAlarma zonas;
    zonas.Inicializa(750);
    zonas.Anade({1, 2, 3}, 4, 5.0f);
    zonas.Actualiza();
    zonas.Anade({6, 7, 8}, 0, 9.0f);
    const auto graba = [](ZonasAlarma& z) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return z.GrabaCarga(d, f); });
    };
    const std::vector<uint8_t> bytes = graba(zonas);
    // Flag, flag again, duration, count, two zones of 24 bytes.
    ASSERT_EQ(bytes.size(), 1u + 1u + 4u + 4u + 48u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 1);
    ZonasAlarma leidas;
    leidas.Inicializa(1);
    leidas.Anade({0, 0, 0}, 0, 1.0f);
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leidas.GrabaCarga(d, f); }, bytes), 0);
    EXPECT_EQ(leidas.GetDuracion(), 750);
    ASSERT_EQ(leidas.GetZonas().size(), 2u);
    EXPECT_EQ(leidas.GetZonas()[0].edad, 1);
    EXPECT_EQ(leidas.GetZonas()[1].clave, 0);
    EXPECT_EQ(graba(leidas), bytes);
    // Uninitialised: one byte.
    ZonasAlarma vacias;
    EXPECT_EQ(graba(vacias), std::vector<uint8_t>{0});
    for (size_t n = 1; n < bytes.size(); ++n) {
        ZonasAlarma z;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return z.GrabaCarga(d, f); },
                                 std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(n))),
                  1)
            << n;
        EXPECT_FALSE(z.IsInicializada()) << n;
    }
    std::vector<uint8_t> demasiadas = bytes;
    demasiadas[6] = 3;  // the count: three zones announced, two present
    ZonasAlarma z;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return z.GrabaCarga(d, f); }, demasiadas), 1);
    EXPECT_TRUE(z.GetZonas().empty());
}

TEST(MapasEscenarioLista, ARiderIsJudgedByItsVehiclesScenarioAndHearing)
{
    LluviaEscenarios lluvia;
    ASSERT_EQ(lluvia.Dimensiona(0), 1);
    ASSERT_EQ(lluvia.Dimensiona(3), 0);
    const MarcaRuidoEscenario ruidos[] = {{2, false}};
    lluvia.Actualiza(ruidos, 1);
    PoligonoMapa suelo;
    Bicho vehiculo, jinete;
    vehiculo.SetPoligono(&suelo);
    vehiculo.SetEscenario(2);
    jinete.SetEscenario(0);
    jinete.PonVehiculo(&vehiculo);
    Oido oido;
    oido.Inicializa(&vehiculo);
    vehiculo.SetOido(&oido);
    Bicho* sujeto = nullptr;
    EXPECT_FALSE(lluvia.Llueve(&jinete, &sujeto)) << "the vehicle's hearing is off";
    EXPECT_EQ(sujeto, &vehiculo);
    oido.Activa(true);
    EXPECT_TRUE(lluvia.Llueve(&jinete, &sujeto));
    vehiculo.SetEscenario(1);
    EXPECT_FALSE(lluvia.Llueve(&jinete, nullptr)) << "a quiet scenario";
    // On its own floor the rider is its own subject, without a hearing.
    jinete.SetPoligono(&suelo);
    jinete.SetEscenario(2);
    EXPECT_FALSE(lluvia.Llueve(&jinete, &sujeto));
    EXPECT_EQ(sujeto, &jinete);
    vehiculo.SetOido(nullptr);
}

TEST(MapasEscenarioLista, AScenarioMaskJoinsItsBichosAndTheVisibleDummiesStandingInIt)
{
    MascarasEscenario mascaras;
    ASSERT_EQ(mascaras.Dimensiona(3), 0);
    Bicho a, b;
    a.SetEscenario(0);
    a.SetEstado(PALABRA_CRIATURA, 0x1);
    a.SetEstado(PALABRA_CRIATURA_2, 0x100);
    b.SetEscenario(1);
    b.SetEstado(PALABRA_CRIATURA, 0x4);
    mascaras.Anade(&a, 2);  // no dummy: scenario 2 gets nothing
    mascaras.Anade(&b, -1);
    const uint32_t w0[2] = {0x1, 0}, w1[2] = {0, 0x100}, w4[2] = {0x4, 0};
    const struct Caso {
        int32_t escenario;
        const uint32_t* interes;
        bool hay;
    } casos[] = {{0, w0, true}, {0, w1, true}, {0, w4, false}, {1, w4, true}, {2, w0, false}, {7, w0, false}};
    for (const Caso& c : casos) EXPECT_EQ(mascaras.HayInteres(c.escenario, c.interes), c.hay) << c.escenario;
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return mascaras.GrabaCarga(d, f); });
    EXPECT_EQ(bytes.size(), 4u + 4u + 3u * 8u);
    MascarasEscenario leidas;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leidas.GrabaCarga(d, f); }, bytes), 0);
    ASSERT_EQ(leidas.GetNumEscenarios(), 3);
    EXPECT_EQ(leidas.GetMascara(0)[1], 0x100u);
    std::vector<uint8_t> corta(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leidas.GrabaCarga(d, f); }, corta), 1);
    EXPECT_EQ(leidas.GetNumEscenarios(), 0);
    mascaras.Limpia();
    EXPECT_FALSE(mascaras.HayInteres(0, w0));
}

TEST(MapasEscenarioLista, TheNoiseBytesSaveWithTheirCount)
{
    LluviaEscenarios lluvia;
    lluvia.Dimensiona(4);
    const MarcaRuidoEscenario ruidos[] = {{3, false}};
    lluvia.Actualiza(ruidos, 1);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return lluvia.GrabaCarga(d, f); });
    ASSERT_EQ(bytes.size(), 4u + 4u + 4u);
    LluviaEscenarios leida;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.GrabaCarga(d, f); }, bytes), 0);
    EXPECT_EQ(leida.GetByte(3), 1);
    std::vector<uint8_t> mas = bytes;
    mas[0] = 200;  // more bytes announced than present
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.GrabaCarga(d, f); }, mas), 1);
    EXPECT_EQ(leida.GetNumEscenarios(), 0);
}

TEST(ParticulasLista, AGroupOfAnUnknownScenarioStopsTheListAndLeavesItNotValid)
{
    const struct Caso {
        const char* que;
        const char* texto;
        int32_t emisores;
    } casos[] = {
        {"an unknown scenario stops the list",
         "( [ .ESC NINGUNO .POSVOL ( 0 0 0 ) .MANGUERAS ( [ .POS ( 0 0 0 ) ] ) ] [ .ESC OTRO ] )", 1},
    };
    for (const Caso& c : casos) {
        FicheroDatosTexto texto;
        ASSERT_EQ(texto.LeeTexto(c.texto, nullptr), 0) << c.que;
        ListaEmisoresParticulas lista;
        EXPECT_EQ(lista.Lee(texto.GetRaiz(), nullptr), 0) << c.que;
        EXPECT_FALSE(lista.IsValida()) << c.que;
        EXPECT_EQ(lista.GetNumEmisores(), c.emisores) << c.que;
        lista.Actualiza();  // not ticked
    }
    ListaEmisoresParticulas vacia;
    vacia.Lee(nullptr, nullptr);
    EXPECT_TRUE(vacia.IsValida());
    EXPECT_EQ(vacia.GetNumEmisores(), 0);
}

}  // namespace
