// The vision-cone display's block of the world's save: the created flag and the watched character
// by name, a fresh area started on that character's vision on load, and records cut short.
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Percepcion/ConoVistaPrueba.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_cono;

class GrabaCono : public EntornoCono {
protected:
    std::vector<uint8_t> Graba(DibujoConoVista& d)
    {
        return GrabaEnMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return d.GrabaCarga(dir, f); });
    }
    int32_t Carga(DibujoConoVista& d, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
    {
        return CargaDeMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return d.GrabaCarga(dir, f); }, bytes, todo);
    }
    DibujoConoVista& Observando(Bicho* b)
    {
        Dibujo().SetBichoObservado(b);
        return Dibujo();
    }
};

TEST_F(GrabaCono, TheWatchedCharacterComesBackByNameWithAFreshArea)
{
    Bicho* a = NuevoBicho("Vigia", BANDO_ALEMAN, 0);
    Bicho* otro = NuevoBicho("Otro", BANDO_ALEMAN, 0);
    MundoGrabaCargaBichos gancho({otro, a}, nullptr);
    const std::vector<uint8_t> bytes = Graba(Observando(a));

    DibujoConoVista cargado(*mundo);
    bool todo = false;
    ASSERT_EQ(Carga(cargado, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(cargado.IsCreado());
    EXPECT_EQ(cargado.GetBichoObservado(), a);
    ASSERT_NE(cargado.GetArea(), nullptr);
    EXPECT_NE(cargado.GetArea(), Dibujo().GetArea());
    EXPECT_TRUE(cargado.GetArea()->IsActiva());
    EXPECT_EQ(Graba(cargado), bytes);
    // Started on the watched character's vision: the next tick draws its area.
    EXPECT_EQ(DibujadosTodos(), 0);
    cargado.Actualiza();
    EXPECT_GT(DibujadosTodos(), 0);
}

TEST_F(GrabaCono, WhatTheSaveCannotNameLoadsAsNothing)
{
    Bicho* a = NuevoBicho("Vigia", BANDO_ALEMAN, 0);
    std::vector<uint8_t> conBicho, sinBicho, sinArea;
    {
        MundoGrabaCargaBichos gancho({a}, nullptr);
        conBicho = Graba(Observando(a));
        sinBicho = Graba(Observando(nullptr));
        Dibujo().Libera();
        sinArea = Graba(Dibujo());
    }
    // The flag cleared, and no name.
    std::vector<uint8_t> esperado = sinBicho;
    esperado[0] = 0;
    EXPECT_EQ(sinArea, esperado);
    EXPECT_GT(conBicho.size(), sinBicho.size());

    const struct Caso {
        const char* nombre;
        const std::vector<uint8_t>* bytes;
        bool creado;
    } casos[] = {
        {"a character the loaded world lacks", &conBicho, true},
        {"no character", &sinBicho, true},
        {"no area", &sinArea, false},
    };
    MundoGrabaCargaBichos vacio({}, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DibujoConoVista cargado(*mundo);
        bool todo = false;
        ASSERT_EQ(Carga(cargado, *c.bytes, &todo), 0);
        EXPECT_TRUE(todo);
        EXPECT_EQ(cargado.IsCreado(), c.creado);
        EXPECT_EQ(cargado.GetArea() != nullptr, c.creado);
        EXPECT_EQ(cargado.GetBichoObservado(), nullptr);
        if (cargado.GetArea()) EXPECT_FALSE(cargado.GetArea()->IsActiva());  // nothing started
    }
}

TEST_F(GrabaCono, ALoadedWatchWhoseCharacterLostItsVisionEndsAtTheFirstTick)
{
    Bicho* a = NuevoBicho("Vigia", BANDO_ALEMAN, 0);
    MundoGrabaCargaBichos gancho({a}, nullptr);
    const std::vector<uint8_t> bytes = Graba(Observando(a));
    DibujoConoVista cargado(*mundo);
    ASSERT_EQ(Carga(cargado, bytes), 0);
    EXPECT_EQ(cargado.GetBichoObservado(), a);
    // Its first tick ends the watch: there is no active vision to show, and the vision will
    // start afresh.
    colocacion.activas.erase(a);
    a->GetVista()->configurada = 0;
    cargado.Actualiza();
    EXPECT_EQ(cargado.GetBichoObservado(), nullptr);
    EXPECT_FALSE(cargado.GetArea()->IsActiva());
    EXPECT_EQ(a->GetVista()->configurada, 1);
}

TEST_F(GrabaCono, ARecordCutShortIsRefusedAndLeavesNoArea)
{
    Bicho* a = NuevoBicho("Vigia", BANDO_ALEMAN, 0);
    MundoGrabaCargaBichos gancho({a}, nullptr);
    const std::vector<uint8_t> bytes = Graba(Observando(a));
    ASSERT_GT(bytes.size(), 2u);
    for (size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        DibujoConoVista cargado(*mundo);
        ASSERT_EQ(cargado.Crea(), 0);
        EXPECT_EQ(Carga(cargado, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1);
        EXPECT_FALSE(cargado.IsCreado());
        EXPECT_EQ(cargado.GetArea(), nullptr);
        EXPECT_EQ(cargado.GetBichoObservado(), nullptr);  // the area it had before the load is gone
    }
}

TEST_F(GrabaCono, TheWorldsBlockSaysWhetherTheWorldHasADisplay)
{
    Bicho* a = NuevoBicho("Vigia", BANDO_ALEMAN, 0);
    MundoGrabaCargaBichos gancho({a}, nullptr);
    Observando(a);
    auto grabaMundo = [](Mundo& m) {
        return GrabaEnMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return !m.GrabaCargaConoVista(dir, f); });
    };
    auto cargaMundo = [](Mundo& m, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return !m.GrabaCargaConoVista(dir, f); }, b);
    };
    const std::vector<uint8_t> conDibujo = grabaMundo(*mundo);
    const std::vector<uint8_t> propio = Graba(Dibujo());
    ASSERT_EQ(conDibujo.size(), 4 + propio.size());
    EXPECT_EQ(std::vector<uint8_t>(conDibujo.begin(), conDibujo.begin() + 4), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(conDibujo.begin() + 4, conDibujo.end()), propio);

    // A world without a display gets one; one whose save had none loses its own.
    Mundo otro;
    const std::vector<uint8_t> sinDibujo = grabaMundo(otro);
    EXPECT_EQ(sinDibujo, (std::vector<uint8_t>{0, 0, 0, 0}));
    ASSERT_EQ(cargaMundo(otro, conDibujo), 0);
    ASSERT_TRUE(otro.Gestores().GetVistaEnemigo());
    EXPECT_EQ(otro.Gestores().GetVistaEnemigo()->GetBichoObservado(), a);
    EXPECT_EQ(grabaMundo(otro), conDibujo);
    ASSERT_EQ(cargaMundo(otro, sinDibujo), 0);
    EXPECT_FALSE(otro.Gestores().GetVistaEnemigo());
    // A presence word cut short, or a block cut after it, fails.
    for (size_t n : {size_t(0), size_t(3), size_t(4), conDibujo.size() - 1})
        EXPECT_EQ(cargaMundo(otro, std::vector<uint8_t>(conDibujo.begin(), conDibujo.begin() + long(n))), 1) << n;
}

}  // namespace
