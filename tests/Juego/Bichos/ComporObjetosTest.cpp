#include "Juego/Bichos/ComporObjetos.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Registros/Registros.h"

namespace {

std::vector<uint8_t> Graba(Compor& c)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
}

// What the references take when they point at nothing.
size_t BytesBichoNulo()
{
    Bicho* nadie = nullptr;
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaBicho(d, &nadie, f); }).size();
}
size_t BytesPoligonoNulo()
{
    PoligonoMapa* ninguno = nullptr;
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaPunteroPoligono(d, &ninguno, f); })
        .size();
}
size_t BytesRuidoNulo()
{
    Ruido* ninguno = nullptr;
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaIndiceRuido(d, &ninguno, f); }).size();
}

struct CasoTamano {
    const char* clase;
    std::function<size_t()> propios;  // the own items' bytes with every reference empty
};

TEST(ComporObjetos, SaveSizesOfEachClass)
{
    const CasoTamano casos[] = {
        {"ComporBotiquin", [] { return size_t{4}; }},
        {"ComporLanzallamas", [] { return size_t{20}; }},
        {"ComporLlama", [] { return BytesBichoNulo(); }},
        {"ComporBazooka", [] { return size_t{9}; }},
        {"ComporSenuelo", [] { return 10 + BytesRuidoNulo(); }},
        {"ComporPisada", [] { return BytesBichoNulo() + 13; }},
        {"ComporAccesoEscala", [] { return 20 + BytesPoligonoNulo() + BytesBichoNulo(); }},
        {"ComporLuzAlarma", [] { return size_t{8}; }},
        {"ComporColumnaHumo", [] { return size_t{40}; }},
        {"ComporFogata", [] { return size_t{20}; }},
    };
    for (const CasoTamano& c : casos) {
        SCOPED_TRACE(c.clase);
        std::unique_ptr<Compor> sin(RegistroCompor::CreaPorNombre(c.clase));
        ASSERT_NE(sin, nullptr);
        EXPECT_FALSE(sin->IsInicializado());
        // Uninitialised: the flag byte alone, and it loads back uninitialised.
        const std::vector<uint8_t> vacio = Graba(*sin);
        EXPECT_EQ(vacio.size(), 1u);
        std::unique_ptr<Compor> otro(RegistroCompor::CreaPorNombre(c.clase));
        bool todo = false;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro->Serializa(d, f); }, vacio, &todo),
                  0);
        EXPECT_TRUE(todo);
        EXPECT_FALSE(otro->IsInicializado());

        // Initialised: the flag, the owner's name, the own items.
        std::unique_ptr<Compor> con(RegistroCompor::CreaPorNombre(c.clase));
        con->InicializaDefecto();
        const std::vector<uint8_t> lleno = Graba(*con);
        EXPECT_EQ(lleno.size(), 1 + BytesBichoNulo() + c.propios());
        std::unique_ptr<Compor> leido(RegistroCompor::CreaPorNombre(c.clase));
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido->Serializa(d, f); }, lleno, &todo),
                  0);
        EXPECT_TRUE(todo);
        EXPECT_TRUE(leido->IsInicializado());
        // Any cut-short save fails and leaves the behaviour released.
        for (size_t corto = 1; corto < lleno.size(); ++corto) {
            std::vector<uint8_t> parte(lleno.begin(), lleno.begin() + static_cast<std::ptrdiff_t>(corto));
            std::unique_ptr<Compor> c2(RegistroCompor::CreaPorNombre(c.clase));
            EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c2->Serializa(d, f); }, parte), 0)
                << corto;
            EXPECT_FALSE(c2->IsInicializado()) << corto;
        }
    }
}

TEST(ComporObjetos, ValuesRoundTripLittleEndian)
{
    ComporLanzallamas l;
    l.InicializaDefecto();
    l.combustible = 70;
    l.capacidad = 100;
    l.anchoLlama = 60.0f;
    l.largoLlama = 150.0f;
    l.altoLlama = 60.5f;
    const std::vector<uint8_t> bytes = Graba(l);
    const size_t base = 1 + BytesBichoNulo();
    ASSERT_EQ(bytes.size(), base + 20);
    EXPECT_EQ(bytes[base], 70);
    EXPECT_EQ(bytes[base + 4], 100);
    ComporLanzallamas leido;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(leido.combustible, 70);
    EXPECT_EQ(leido.capacidad, 100);
    EXPECT_FLOAT_EQ(leido.largoLlama, 150.0f);
    EXPECT_FLOAT_EQ(leido.altoLlama, 60.5f);

    ComporColumnaHumo h;
    h.InicializaDefecto();
    h.duracion = 40;
    h.tamano = 6;
    h.posicion = {1, 2, 3};
    ComporColumnaHumo h2;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return h2.Serializa(d, f); }, Graba(h)), 0);
    EXPECT_EQ(h2.duracion, 40);
    EXPECT_EQ(h2.tamano, 6);
    EXPECT_FLOAT_EQ(h2.posicion.z, 3.0f);
}

TEST(ComporObjetos, KitPublishesItsKindWhenSavedAndLoaded)
{
    Bicho dueno;
    ComporBotiquin kit;
    kit.InicializaDefecto();
    kit.SetDueno(&dueno);
    kit.dosis = 3;
    const std::vector<uint8_t> bytes = Graba(kit);
    EXPECT_EQ(dueno.tipoCompor, TIPO_COMPOR_BOTIQUIN);
    EXPECT_EQ(dueno.datosTipo, &kit.dosis);
    // The other kinds publish on load only.
    Bicho otro;
    ComporBazooka b;
    b.InicializaDefecto();
    b.SetDueno(&otro);
    Graba(b);
    EXPECT_EQ(otro.tipoCompor, 0);
    b.PublicaTipo();
    EXPECT_EQ(otro.tipoCompor, TIPO_COMPOR_BAZOOKA);
    EXPECT_EQ(otro.datosTipo, &b.unidades);
}

}  // namespace
