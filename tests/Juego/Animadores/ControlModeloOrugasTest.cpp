#include "Juego/Animadores/ControlModeloOrugas.h"
#include "Juego/Registros/Registros.h"
#include "RepresentacionNodos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int32_t kCuarto = 0x40000000;

std::vector<std::string> Ruedas(const char* raiz, int n)
{
    std::vector<std::string> v;
    char nombre[32];
    for (int i = 1; i <= n; ++i) {
        std::snprintf(nombre, sizeof nombre, "%s%02d", raiz, i);
        v.push_back(nombre);
    }
    return v;
}

// A model with every node name any tracked kind looks up.
RepresentacionNodos ModeloCompleto()
{
    std::vector<std::string> n = {"carroceria",     "torreta",       "cannon_base",    "cannon_tubo",
                                  "trampilla_izd",  "trampilla_drh", "trampilla",      "trampilla_izq",
                                  "Dummy01",        "Dummy central", "tractora_izq01", "tractora_drh01",
                                  "tractora_izq02", "tractora_drh02"};
    for (const auto& r : Ruedas("rueda_izq", 6)) n.push_back(r);
    for (const auto& r : Ruedas("rueda_drh", 6)) n.push_back(r);
    return RepresentacionNodos(n);
}

std::unique_ptr<ControlModelo3d> Crea(const char* palabra, const InterfazRepresentacion* r)
{
    std::unique_ptr<ControlModelo3d> c(RegistroControladoresModelo::CreaPorNombre(palabra));
    EXPECT_NE(c, nullptr) << palabra;
    if (c) {
        EXPECT_EQ(c->Inicializa(r), 0);
    }
    return c;
}

const GEControlTanque& Motor(ControlModelo3d& c) { return *dynamic_cast<GEControlTanque*>(c.GetControlMotor()); }

struct CasoOruga {
    const char* palabra;
    int32_t ruedas;  // a side
    bool elevacion, torreta, retroceso;
    size_t bytesBloques;  // parameters and nodes after the inicializado byte
};

const CasoOruga kCasos[] = {
    {"PANZER3", 6, true, true, true, 112 + 92},    {"TIGER", 4, false, true, true, 88 + 72},
    {"TANKE97", 6, true, true, false, 108 + 88},   {"T18", 6, true, true, true, 112 + 88},
    {"ANFIBIO", 6, false, false, false, 100 + 80},
};

void EsperaMismoMotor(const GEControlTanque& a, const GEControlTanque& b)
{
    EXPECT_EQ(a.raizX, b.raizX);
    EXPECT_EQ(a.raizY, b.raizY);
    EXPECT_EQ(a.raizZ, b.raizZ);
    EXPECT_EQ(a.distanciaIzq, b.distanciaIzq);
    EXPECT_EQ(a.distanciaDer, b.distanciaDer);
    for (int i = 0; i < GEControlTanque::kNumRuedas; ++i) {
        EXPECT_EQ(a.alturaRueda[i], b.alturaRueda[i]) << i;
        EXPECT_EQ(a.ruedas[i], b.ruedas[i]) << i;
    }
    EXPECT_EQ(a.giroTorreta, b.giroTorreta);
    EXPECT_EQ(a.elevacionCanon, b.elevacionCanon);
    EXPECT_EQ(a.retrocesoCanon, b.retrocesoCanon);
    EXPECT_EQ(a.aperturaTrampilla, b.aperturaTrampilla);
    EXPECT_EQ(a.cabeceo, b.cabeceo);
    EXPECT_EQ(a.alabeo, b.alabeo);
    EXPECT_EQ(a.alturaCarroceria, b.alturaCarroceria);
    EXPECT_EQ(a.raiz, b.raiz);
    EXPECT_EQ(a.carroceria, b.carroceria);
    EXPECT_EQ(a.torreta, b.torreta);
    EXPECT_EQ(a.canonBase, b.canonBase);
    EXPECT_EQ(a.canonTubo, b.canonTubo);
    EXPECT_EQ(a.trampillaIzq, b.trampillaIzq);
    EXPECT_EQ(a.trampillaDer, b.trampillaDer);
    EXPECT_EQ(a.tractoraIzq1, b.tractoraIzq1);
    EXPECT_EQ(a.tractoraDer2, b.tractoraDer2);
}

}  // namespace

TEST(ControlModeloOrugas, EachKindKeepsOnlyItsOwnOperations)
{
    const RepresentacionNodos modelo = ModeloCompleto();
    for (const CasoOruga& k : kCasos) {
        SCOPED_TRACE(k.palabra);
        auto c = Crea(k.palabra, &modelo);
        ASSERT_NE(c, nullptr);
        const GEControlTanque& m = Motor(*c);
        c->SetElevacionCanon(0.3f);
        c->SetGiroTorreta(1.1f);
        c->SetRetrocesoCanon(0.2f);
        EXPECT_EQ(m.elevacionCanon, k.elevacion ? 0.3f : 0.0f);
        EXPECT_EQ(m.giroTorreta, k.torreta ? 1.1f : 0.0f);
        EXPECT_EQ(m.retrocesoCanon, k.retroceso ? 0.2f : 0.0f);
        c->SetAlturaRuedaIzq(k.ruedas - 1, 0.5f);
        c->SetAlturaRuedaIzq(k.ruedas, 0.9f);  // beyond the side's wheels: ignored
        EXPECT_EQ(m.alturaRueda[k.ruedas - 1], 0.5f);
        if (k.ruedas < 6) {
            EXPECT_EQ(m.alturaRueda[k.ruedas], 0.0f);
        }
        // Wheel nodes beyond the kind's count stay unbound.
        EXPECT_EQ(m.ruedas[5] >= 0, k.ruedas == 6);
        EXPECT_GE(m.ruedas[0], 0);
        EXPECT_GE(m.ruedas[6], 0);
    }
}

TEST(ControlModeloOrugas, NodesOfEachKindAreBoundByTheirNames)
{
    const RepresentacionNodos modelo = ModeloCompleto();
    auto tiger = Crea("TIGER", &modelo);
    const auto& t = dynamic_cast<GEControlTanqueB&>(*tiger->GetControlMotor());
    EXPECT_EQ(t.trampilla, modelo.BuscaNodo("trampilla"));
    EXPECT_EQ(t.trampillaIzq, -1);
    EXPECT_EQ(t.raiz, modelo.BuscaNodo("Dummy01"));
    EXPECT_EQ(t.ruedas[6], modelo.BuscaNodo("rueda_drh01"));

    auto tanke = Crea("TANKE97", &modelo);
    EXPECT_EQ(Motor(*tanke).canonBase, -1);
    EXPECT_EQ(Motor(*tanke).canonTubo, modelo.BuscaNodo("cannon_tubo"));

    auto anfibio = Crea("ANFIBIO", &modelo);
    const GEControlTanque& a = Motor(*anfibio);
    EXPECT_EQ(a.raiz, modelo.BuscaNodo("Dummy central"));
    EXPECT_EQ(a.trampillaIzq, modelo.BuscaNodo("trampilla_izq"));
    EXPECT_EQ(a.torreta, -1);
    EXPECT_EQ(a.tractoraDer2, modelo.BuscaNodo("tractora_drh02"));

    // Without "Dummy01" the dummy keeps -1, yet its values are stored and saved.
    const RepresentacionNodos sinDummy({"carroceria"});
    auto panzer = Crea("PANZER3", &sinDummy);
    auto* p = dynamic_cast<ControlModeloPanzer3*>(panzer.get());
    panzer->SetGiroDummy(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(Motor(*panzer).raiz, -1);
    ControlModelo3d* cargado = nullptr;
    ASSERT_EQ(CargaControl(GrabaControl(panzer.get()), cargado), 0);
    std::unique_ptr<ControlModelo3d> dueno(cargado);
    auto* q = dynamic_cast<ControlModeloPanzer3*>(cargado);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetGiroDummy()[2], 3.0f);
    EXPECT_EQ(p->GetNodos()[22], -1);
}

TEST(ControlModeloOrugas, TracksTurretAndWheelsSurviveSaveAndLoad)
{
    const RepresentacionNodos modelo = ModeloCompleto();
    for (const CasoOruga& k : kCasos) {
        SCOPED_TRACE(k.palabra);
        auto c = Crea(k.palabra, &modelo);
        ASSERT_NE(c, nullptr);
        c->SetInclinacion(kCuarto / 7, -kCuarto / 9);
        c->SetAltura(0.4f);
        c->SetAvanceOrugaIzq(12.5f);
        c->SetAvanceOrugaDer(-3.0f);
        c->SetElevacionCanon(0.25f);
        c->SetGiroTorreta(-0.75f);
        c->SetRetrocesoCanon(0.1f);
        c->SetAperturaEscotillas(1.0f);
        c->SetGiroDummy(0.5f, 0.6f, 0.7f);
        c->SetAlturaRuedaDer(k.ruedas - 1, 0.3f);
        c->SetAlturaRuedaIzq(0, -0.2f);
        c->SetMaterialOrugaIzq(4);
        c->SetMaterialOrugaDer(5);

        const std::vector<uint8_t> bytes = GrabaControl(c.get());
        EXPECT_EQ(bytes.size(), 4 + std::strlen(k.palabra) + 1 + k.bytesBloques);
        ControlModelo3d* cargado = nullptr;
        ASSERT_EQ(CargaControl(bytes, cargado), 0);
        std::unique_ptr<ControlModelo3d> dueno(cargado);
        const GEControlTanque& m = Motor(*cargado);
        EsperaMismoMotor(m, Motor(*c));
        // The right wheel comes back on its own wheel, apart from the left one of the same number.
        EXPECT_EQ(m.alturaRueda[6 + k.ruedas - 1], 0.3f);
        EXPECT_EQ(m.alturaRueda[k.ruedas - 1], k.ruedas == 1 ? -0.2f : 0.0f);
        // The materials are not saved: the model instance gives them again.
        EXPECT_EQ(m.materialOrugaIzq, -1);
        EXPECT_EQ(m.materialOrugaDer, -1);

        for (size_t n : {bytes.size() - 1, bytes.size() / 2}) {
            ControlModelo3d* roto = nullptr;
            EXPECT_EQ(CargaControl(bytes, roto, n), 1);
            EXPECT_EQ(roto, nullptr);
        }
    }
}

TEST(ControlModeloOrugas, TrackMaterialsReachTheEngineOnlyOnceItExists)
{
    ControlModeloPanzer3 panzer;
    panzer.SetMaterialOrugaIzq(7);
    ASSERT_EQ(panzer.Inicializa(nullptr), 0);
    EXPECT_EQ(panzer.GetMotor()->materialOrugaIzq, -1);
    panzer.SetMaterialOrugaDer(8);
    EXPECT_EQ(panzer.GetMotor()->materialOrugaDer, 8);

    // The model instance path hands over the representation's materials after initialising.
    RepresentacionNodos r({"carroceria"});
    r.materialIzq = 2;
    r.materialDer = 3;
    std::unique_ptr<ControlModelo3d> t(CreaControlModelo("T18", &r));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Motor(*t).materialOrugaIzq, 2);
    EXPECT_EQ(Motor(*t).materialOrugaDer, 3);
}
