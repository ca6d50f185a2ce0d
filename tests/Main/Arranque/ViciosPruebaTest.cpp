#include "Main/Arranque/ViciosPrueba.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Registros/Registros.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

TEST(ViciosPrueba, ReadsItsListAndRefusesABadName)
{
    std::vector<ObjetoViciosPrueba> o;
    std::string error;
    ASSERT_TRUE(LeeListaViciosPrueba(
        "Tabaco@COMANDO,Botella_2:NARCOTIZADA,Botella3:NARCOTIZADA@RATERO,Guardia1:MOCHILA", o, error))
        << error;
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0].nombre, "Tabaco");
    EXPECT_EQ(o[0].portador, "COMANDO");
    EXPECT_FALSE(o[0].narcotizada);
    EXPECT_EQ(o[1].nombre, "Botella_2");
    EXPECT_TRUE(o[1].narcotizada);
    EXPECT_TRUE(o[1].portador.empty());
    EXPECT_EQ(o[2].nombre, "Botella3");
    EXPECT_TRUE(o[2].narcotizada);
    EXPECT_EQ(o[2].portador, "RATERO");
    EXPECT_EQ(o[3].nombre, "Guardia1");
    EXPECT_TRUE(o[3].mochila);
    EXPECT_FALSE(o[3].narcotizada);

    std::string muchos = "A";
    for (int32_t i = 0; i < 64; ++i) muchos += ",A";
    for (const std::string& malo : {std::string(""), std::string(","), std::string("Tabaco,"), std::string("Tab aco"),
                                    std::string("Tabaco@"), std::string("Tabaco@CO MANDO"), std::string(":NARCOTIZADA"),
                                    std::string("Botella:MOCHILA@COMANDO"), std::string(32, 'x'), muchos}) {
        SCOPED_TRACE(malo);
        o.assign(1, {});
        EXPECT_FALSE(LeeListaViciosPrueba(malo, o, error));
        EXPECT_TRUE(o.empty());
        EXPECT_FALSE(error.empty());
    }
}

// The two behaviour rows make the stand-ins while they are installed, and nothing afterwards.
class ViciosPruebaFilas : public ::testing::Test {
protected:
    ViciosPruebaFilas() { InstalaViciosPrueba({{"Paquete", false, "", false}, {"Botella", false, "", false}}); }
    ~ViciosPruebaFilas() override
    {
        bichos.clear();
        RetiraViciosPrueba();
    }
    // A bicho of that name whose behaviour is made by the row.
    Bicho& Objeto(const char* nombre, const char* fila)
    {
        bichos.push_back(std::make_unique<Bicho>());
        Bicho& b = *bichos.back();
        b.SetNombre(nombre);
        Compor* c = RegistroCompor::CreaPorNombre(fila);
        EXPECT_NE(c, nullptr);
        if (c == nullptr) return b;
        EXPECT_EQ(c->Inicializa(nullptr), 0);
        b.PonCompor(c);
        EXPECT_EQ(c->SetDueno(&b), 0);
        return b;
    }
    std::vector<std::unique_ptr<Bicho>> bichos;
};

TEST_F(ViciosPruebaFilas, ACigarettePackOfTheListIsSeenClaimedAndLetGo)
{
    Bicho& b = Objeto("Paquete", "ComporTabaco");
    ASSERT_NE(dynamic_cast<TabacoPrueba*>(b.GetCompor()), nullptr);
    EXPECT_EQ(b.GetTipoCompor(), 19);
    EXPECT_TRUE(b.IsEstado(PALABRA_CRIATURA, 0x1000000));
    EXPECT_TRUE(b.IsEstado(PALABRA_INTERFAZ, 0x80));
    const auto* datos = static_cast<const int32_t*>(b.GetDatosTipo());
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos[1], 1) << "one unit";
    Bicho soldado;
    b.RecibeEvento(167, &soldado);
    EXPECT_EQ(datos[2], 1);
    EXPECT_TRUE(b.IsEstado(PALABRA_CRIATURA_2, 0x800)) << "no other soldier goes for it";
    b.RecibeEvento(168, &soldado);
    EXPECT_EQ(datos[2], 0);
    EXPECT_FALSE(b.IsEstado(PALABRA_CRIATURA_2, 0x800));
    // Unbound: nothing left of it on the bicho.
    b.GetCompor()->QuitaDueno();
    EXPECT_EQ(b.GetTipoCompor(), 0);
    EXPECT_FALSE(b.IsEstado(PALABRA_CRIATURA, 0x1000000));
}

TEST_F(ViciosPruebaFilas, ABottleIsDruggedAndOneNotOfTheListStaysUnnoticed)
{
    Bicho& botella = Objeto("Botella", "ComporBotella");
    EXPECT_EQ(botella.GetTipoCompor(), 17);
    EXPECT_TRUE(botella.IsEstado(PALABRA_CRIATURA_2, 0x40));
    botella.RecibeEvento(242, nullptr);
    EXPECT_EQ(botella.GetTipoCompor(), 112);
    Bicho& otra = Objeto("Otra", "ComporBotella");
    EXPECT_EQ(otra.GetTipoCompor(), 0);
    EXPECT_FALSE(otra.IsEstado(PALABRA_CRIATURA_2, 0x40));
    otra.RecibeEvento(242, nullptr);
    EXPECT_EQ(otra.GetTipoCompor(), 0) << "a stand-in not of the run answers nothing";
    // Once the mission runs, every one made is alive (a cigarette split off a pack).
    PonViciosPruebaEnCurso();
    EXPECT_EQ(Objeto("Suelto", "ComporTabaco").GetTipoCompor(), 19);
}

TEST_F(ViciosPruebaFilas, ASavedStandInLoadsBackAndABadCountIsRefused)
{
    Bicho& b = Objeto("Paquete", "ComporTabaco");
    FlujoEscrituraMemoria escritura(256, 256);
    ASSERT_EQ(b.GetCompor()->Serializa(1, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* d = escritura.GetDatos(n);
    std::vector<uint8_t> bytes(d, d + n);
    TabacoPrueba copia;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(copia.Serializa(0, &lectura), 0);
    EXPECT_EQ(copia.datos[1], 1);
    // Cut short, or with the claim word out of range: refused.
    TabacoPrueba corta;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size() - 1));
    EXPECT_NE(corta.Serializa(0, &lectura), 0);
    bytes[bytes.size() - 8] = 7;
    TabacoPrueba mala;
    lectura.SetDatos(bytes.data(), uint32_t(bytes.size()));
    EXPECT_NE(mala.Serializa(0, &lectura), 0);
}

TEST(ViciosPrueba, WithoutTheSwitchTheRowsStayEmpty)
{
    EXPECT_EQ(RegistroCompor::CreaPorNombre("ComporTabaco"), nullptr);
    EXPECT_EQ(RegistroCompor::CreaPorNombre("ComporBotella"), nullptr);
    InstalaViciosPrueba({});
    std::unique_ptr<Compor> c(RegistroCompor::CreaPorNombre("ComporBotella"));
    EXPECT_NE(dynamic_cast<BotellaPrueba*>(c.get()), nullptr);
    c.reset();
    RetiraViciosPrueba();
    EXPECT_EQ(RegistroCompor::CreaPorNombre("ComporBotella"), nullptr);
}

}  // namespace
