// The decoy and its remote in a small world with a noise manager: switching on and off, the noise
// each makes, a hit and a pick-up, the remote passing both switches on to the decoy it names, what
// both publish into their owners, and a saved decoy read back.
#include "Juego/Bichos/ComporSenuelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "../Mundo/RuidosPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Personajes/ComporActivador.h"

namespace {

const uint32_t kDeco = EmpaquetaCodigo("DECO");

class Senuelo : public prueba_ruidos::MundoRuidos {
protected:
    Senuelo()
    {
        decoy->SetNombre("Cebo");
        decoy->SetEscenario(1);
        decoy->SetPosicion({1050.0f, 50.0f, 0.0f}, Suelo(1), 0);
        compor = new ComporSenuelo;
        EXPECT_EQ(compor->Inicializa(nullptr), 0);
        EXPECT_EQ(decoy->SetCompor(compor), 0);
        // In the world, by name (the request stays queued: the test applies no tick).
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        EXPECT_TRUE(mundo.AnadeBicho(decoy));
    }
    ~Senuelo() override { mundo.Listas().GetBichos().EncolaQuita(decoy); }
    // The decoy noises not ended, pending or active.
    std::vector<Ruido*> Ruidos()
    {
        std::vector<Ruido*> v;
        for (CLista<Ruido*>* l : {&Gestor().pendientes, &Gestor().activos})
            for (Ruido* r : De(*l))
                if (r->codigo == kDeco && !r->terminado) v.push_back(r);
        return v;
    }
    // The kind data's two flags: destroyed, sounding.
    std::pair<int, int> Banderas() const
    {
        const auto* d = static_cast<const uint8_t*>(decoy->GetDatosTipo());
        return {d[0], d[1]};
    }

    Bicho bicho;
    Bicho* decoy = &bicho;
    ComporSenuelo* compor = nullptr;
};

TEST_F(Senuelo, ItSoundsOnceWhileOnAndIsSilentOffDestroyedOrPickedUp)
{
    EXPECT_EQ(decoy->GetTipoCompor(), TIPO_COMPOR_SENUELO);
    EXPECT_TRUE(decoy->IsEstado(PALABRA_INTERFAZ, ComporSenuelo::MASCARA_RECOGIDA));
    EXPECT_EQ(compor->estado, ComporSenuelo::APAGADO);
    struct Paso {
        int32_t evento;
        int32_t estado;
        int ruidos;
        std::pair<int, int> banderas;
    } const pasos[] = {
        // Switched on twice: one noise, from the decoy where it lies.
        {ComporSenuelo::EVENTO_ENCIENDE, ComporSenuelo::ENCENDIDO, 1, {0, 1}},
        {ComporSenuelo::EVENTO_ENCIENDE, ComporSenuelo::ENCENDIDO, 1, {0, 1}},
        // Off, and off again: nothing more.
        {ComporSenuelo::EVENTO_APAGA, ComporSenuelo::APAGADO, 0, {0, 0}},
        {ComporSenuelo::EVENTO_APAGA, ComporSenuelo::APAGADO, 0, {0, 0}},
        // Hit while sounding: silent and destroyed; the switches do nothing until it is picked up.
        {ComporSenuelo::EVENTO_ENCIENDE, ComporSenuelo::ENCENDIDO, 1, {0, 1}},
        {ComporSenuelo::EVENTO_IMPACTO, ComporSenuelo::ROTO, 0, {1, 0}},
        {ComporSenuelo::EVENTO_ENCIENDE, ComporSenuelo::ROTO, 0, {1, 0}},
        {ComporSenuelo::EVENTO_APAGA, ComporSenuelo::ROTO, 0, {1, 0}},
        {ComporSenuelo::EVENTO_IMPACTO, ComporSenuelo::ROTO, 0, {1, 0}},
        {ComporSenuelo::EVENTO_COGIDO, ComporSenuelo::APAGADO, 0, {0, 0}},
        // Picked up while sounding: silent.
        {ComporSenuelo::EVENTO_ENCIENDE, ComporSenuelo::ENCENDIDO, 1, {0, 1}},
        {ComporSenuelo::EVENTO_COGIDO, ComporSenuelo::APAGADO, 0, {0, 0}},
    };
    for (size_t i = 0; i < std::size(pasos); ++i) {
        const Paso& p = pasos[i];
        SCOPED_TRACE(testing::Message() << "step " << i << " event " << p.evento);
        decoy->RecibeEvento(p.evento, nullptr);
        Gestor().Actualiza();
        EXPECT_EQ(compor->estado, p.estado);
        EXPECT_EQ(Banderas(), p.banderas);
        const std::vector<Ruido*> r = Ruidos();
        ASSERT_EQ(int(r.size()), p.ruidos);
        if (p.ruidos == 1) {
            EXPECT_EQ(r[0], compor->ruido);
            EXPECT_EQ(r[0]->bicho, decoy);
            EXPECT_EQ(r[0]->posicion.x, 1050.0f);
            EXPECT_EQ(r[0]->poligono, Suelo(1));
        } else {
            EXPECT_EQ(compor->ruido, nullptr);
        }
    }
    // Unbound, the owner is no decoy any more.
    decoy->GetCompor()->QuitaDueno();
    EXPECT_EQ(decoy->GetTipoCompor(), 0);
    EXPECT_FALSE(decoy->IsEstado(PALABRA_INTERFAZ, ComporSenuelo::MASCARA_RECOGIDA));
}

TEST_F(Senuelo, TheRemoteSwitchesTheDecoyItNames)
{
    struct Caso {
        const char* token;  // null: the default name
        bool encuentra;
    } const casos[] = {{"CEBO", true}, {nullptr, false}, {"OTRO", false}};  // names match in any case
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.token != nullptr ? c.token : "default");
        FicheroDatosTexto datos;
        const std::string texto = c.token != nullptr ? std::string("[ .TOKEN_SENUELO ") + c.token + " ]" : "[ ]";
        ASSERT_EQ(datos.LeeTexto(texto.c_str(), nullptr), 0);
        Bicho remoto;
        auto* activador = new ComporActivador;
        ASSERT_EQ(activador->Inicializa(datos.GetRaiz()), 0);
        EXPECT_STREQ(activador->tokenSenuelo, c.token != nullptr ? c.token : "SENUELO");
        ASSERT_EQ(remoto.SetCompor(activador), 0);
        EXPECT_EQ(remoto.GetTipoCompor(), TIPO_COMPOR_ACTIVADOR);
        EXPECT_TRUE(remoto.IsEstado(PALABRA_INTERFAZ, ComporActivador::MASCARA_RECOGIDA));
        activador->PostActualiza();
        // The kind data's first word is the decoy.
        EXPECT_EQ(*static_cast<Bicho* const*>(remoto.GetDatosTipo()), c.encuentra ? decoy : nullptr);
        remoto.RecibeEvento(ComporSenuelo::EVENTO_ENCIENDE, nullptr);
        EXPECT_EQ(compor->estado, c.encuentra ? ComporSenuelo::ENCENDIDO : ComporSenuelo::APAGADO);
        EXPECT_EQ(Ruidos().size(), c.encuentra ? 1u : 0u);
        remoto.RecibeEvento(ComporSenuelo::EVENTO_APAGA, nullptr);
        EXPECT_EQ(compor->estado, ComporSenuelo::APAGADO);
        EXPECT_TRUE(Ruidos().empty());
    }
}

TEST_F(Senuelo, ASavedDecoyReadsBackAndABadStateFailsTheLoad)
{
    decoy->RecibeEvento(ComporSenuelo::EVENTO_ENCIENDE, nullptr);
    decoy->RecibeEvento(ComporSenuelo::EVENTO_IMPACTO, nullptr);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor->Serializa(d, f); });
    ComporSenuelo leido;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(leido.roto, 1);
    EXPECT_EQ(leido.emitiendo, 0);
    EXPECT_EQ(leido.estado, ComporSenuelo::ROTO);
    // A state out of range: the load fails and the decoy is released.
    for (int32_t valor : {-1, 3}) {
        SCOPED_TRACE(valor);
        ComporSenuelo c;
        c.InicializaDefecto();
        c.estado = valor;
        const std::vector<uint8_t> b = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
        ComporSenuelo otro;
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.Serializa(d, f); }, b), 0);
        EXPECT_FALSE(otro.IsInicializado());
    }
}

}  // namespace
