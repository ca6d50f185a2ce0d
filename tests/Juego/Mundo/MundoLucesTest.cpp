// The world's ambient light mode and its lights: reading the mode, the lit-point and lighting
// queries by mode and scenario, and making, finding and removing lights.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "Juego/Escenarios/EscenariosPrueba.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Mundo/Mundo.h"

namespace {

// A light whose footprint is a disc: it holds points within `radio` of its centre and reaches
// points within `radio` + 40.
struct LuzFalsa {
    std::string nombre;
    bool inicializada = true;
    int32_t escenario = 0;
    Vector3D centro;
    float radio = 50.0f;
    int graficosQuitados = 0;
    int listasVaciadas = 0;
    int destruida = 0;
    int actualizaciones = 0;
    bool ultimaSombraSinLuz = false;
};
Luz* L(LuzFalsa* l) { return reinterpret_cast<Luz*>(l); }
LuzFalsa* F(const Luz* l) { return reinterpret_cast<LuzFalsa*>(const_cast<Luz*>(l)); }

float Distancia(const LuzFalsa& l, const Vector3D& p) { return std::hypot(p.x - l.centro.x, p.y - l.centro.y); }

class LucesFalsas : public CaraLuces {
public:
    LucesFalsas() { PonCaraLuces(this); }
    ~LucesFalsas() override { PonCaraLuces(nullptr); }
    Luz* Crea(const char* nombre, bool) override
    {
        if (falla) return nullptr;
        LuzFalsa l;
        l.nombre = nombre ? nombre : "";
        l.inicializada = nombre && *nombre;
        luces.push_back(l);
        return L(&luces.back());
    }
    void Destruye(Luz* l) override { ++F(l)->destruida; }
    bool IsInicializada(const Luz* l) override { return F(l)->inicializada; }
    int32_t GetEscenario(const Luz* l) override { return F(l)->escenario; }
    const char* GetNombre(const Luz* l) override { return F(l)->nombre.c_str(); }
    void QuitaGrafico(Luz* l) override { ++F(l)->graficosQuitados; }
    void VaciaListas(Luz* l) override { ++F(l)->listasVaciadas; }
    void Actualiza(Luz* l) override { ++F(l)->actualizaciones; }
    bool ContienePunto(Luz* l, const Vector3D& p) override { return Distancia(*F(l), p) <= F(l)->radio; }
    bool AlcanzaPunto(Luz* l, const Vector3D& p) override { return Distancia(*F(l), p) <= F(l)->radio + 40; }
    void CalculaSombra(Luz* l, const Vector3D&, uint32_t& angulo, float& elongacion, bool noIluminado) override
    {
        angulo = 0x40000000u + uint32_t(F(l) - &luces[0]);
        elongacion = noIluminado ? 1.5f : 0.25f;
        F(l)->ultimaSombraSinLuz = noIluminado;
    }
    void SetPosicion(Luz*, int32_t, const Vector3D&, const Vector3D&, float) override {}
    void SetDireccion(Luz*, const Vector3D&) override {}
    void Enciende(Luz*, bool) override {}
    bool IsEncendida(const Luz*) override { return false; }
    bool GetMira(const Luz*, Vector3D&) override { return false; }
    bool IluminaObjetivo(Luz*, const ReferenciaObjetivo&) override { return false; }
    bool IsEscuadraOculta() const override { return false; }
    std::deque<LuzFalsa> luces;
    bool falla = false;
};

// Two scenarios: 0 by day, 1 by night (shadow angle 120, elongation 0.75).
struct Luces : ::testing::Test {
    Luces()
    {
        auto* lista = new ListaEscenarios;
        PonPropio(mundo.Gestores().GetEscenarios(), lista);
        for (int32_t i = 0; i < 2; ++i) {
            auto e = std::make_unique<Escenario>();
            e->indice = i;
            e->lista = lista;
            lista->escenarios.push_back(std::move(e));
        }
        lista->numEscenarios = 2;
        lista->escenarios[1]->modoLuz = Escenario::LUZ_NOCHE;
        lista->escenarios[1]->anguloSombra = 120.0f;
        lista->escenarios[1]->elongSombra = 0.75f;
    }
    // A light of scenario 1 centred at x on the x axis.
    Luz* Lampara(const char* nombre, float x, float radio = 50.0f, int32_t escenario = 1)
    {
        Luz* l = mundo.CreaLuz(nombre, false);
        EXPECT_NE(l, nullptr);
        F(l)->centro = {x, 0, 0};
        F(l)->radio = radio;
        F(l)->escenario = escenario;
        return l;
    }

    LucesFalsas cara;
    Mundo mundo;
};

TEST(LuzAmbiente, TheModeComesFromTheSectionTheLaterKeyWinning)
{
    struct Caso {
        const char* texto;
        int32_t modo;
        uint8_t tinte[3];
    };
    const Caso casos[] = {
        {"[ ]", 0, {0, 0, 0}},
        {"[ .NOCTURNA 1 ]", 1, {0, 0, 0}},
        {"[ .NOCTURNA 0 ]", 0, {0, 0, 0}},
        {"[ .VIRADO_SEPIA 1 ]", 2, {0, 0, 0}},
        {"[ .NOCTURNA 1 .VIRADO_SEPIA 1 ]", 2, {0, 0, 0}},
        {"[ .NOCTURNA 1 .VIRADO_SEPIA 0 ]", 1, {0, 0, 0}},
        {"[ .COLORIZE ( 10 20 30 ) ]", 3, {10, 20, 30}},
        {"[ .NOCTURNA 1 .COLORIZE ( 200 100 50 ) ]", 3, {200, 100, 50}},
        // Any other number of values changes nothing.
        {"[ .NOCTURNA 1 .COLORIZE ( 10 20 ) ]", 1, {0, 0, 0}},
        {"[ .VIRADO_SEPIA 1 .COLORIZE ( 10 20 30 40 ) ]", 2, {0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        prueba_escenarios::Datos d(std::string("[ .L ") + c.texto + " ]");
        Mundo mundo;
        mundo.Alumbrado().SetModoLuz(7);
        mundo.LeeLuzAmbiente(d.Hijo("L"));
        EXPECT_EQ(mundo.Alumbrado().GetModoLuz(), c.modo);
        EXPECT_EQ(mundo.IsModoNocturno(), c.modo == 1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(mundo.Alumbrado().GetColorize()[i], c.tinte[i]);
    }
}

// Whether a point is lit, by the world's mode, the scenario's light and the lights of the scenario.
TEST_F(Luces, LitPointsByModeScenarioAndLight)
{
    Luz* cerca = Lampara("Farol", 0);
    Lampara("Otro", 0, 500, 0);  // a light of the day scenario never lights the night one
    struct Caso {
        int32_t modo;
        int32_t escenario;
        float x;
        bool iluminado;
    };
    const Caso casos[] = {
        {0, 0, 0, true},   {0, 1, 300, true},  // normal light: everywhere
        {2, 0, 0, false},  {2, 1, 0, false},  // sepia: nowhere
        {3, 0, 0, false},  {3, 1, 10, false},  // tint: nowhere
        {1, 0, 300, true},  // night, in a day scenario: lit
        {1, 1, 10, true},  {1, 1, 49, true},  // night scenario: inside the light
        {1, 1, 70, false}, {1, 1, 300, false},  // outside it
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("mode " + std::to_string(c.modo) + " scenario " + std::to_string(c.escenario) + " x " +
                     std::to_string(c.x));
        mundo.Alumbrado().SetModoLuz(c.modo);
        Luz* luz = nullptr;
        EXPECT_EQ(mundo.IsPuntoIluminado({c.x, 0, 0}, c.escenario, &luz), c.iluminado);
        EXPECT_EQ(luz, c.modo == 1 && c.escenario == 1 && c.iluminado ? cerca : nullptr);
    }
    // The lights are tried in list order: the first that holds the point is given back.
    mundo.Alumbrado().SetModoLuz(1);
    Luz* segunda = Lampara("Segunda", 20);
    Luz* luz = nullptr;
    EXPECT_TRUE(mundo.IsPuntoIluminado({60, 0, 0}, 1, &luz));
    EXPECT_EQ(luz, segunda);
    EXPECT_TRUE(mundo.IsPuntoIluminado({30, 0, 0}, 1, &luz));
    EXPECT_EQ(luz, cerca);
    EXPECT_TRUE(mundo.IsPuntoIluminado({30, 0, 0}, 1));
}

TEST_F(Luces, HowACreatureIsLitAndItsShadow)
{
    Luz* primera = Lampara("Primera", 0);
    Luz* segunda = Lampara("Segunda", 100);
    Iluminacion il;
    // A day scenario: the scenario's own shadow as stored; lit unless sepia or tint.
    for (int32_t modo : {0, 1, 2, 3}) {
        mundo.Alumbrado().SetModoLuz(modo);
        mundo.GetIluminacion({0, 0, 0}, 0, il);
        EXPECT_EQ(il.iluminado, modo == 2 || modo == 3 ? 0 : 1);
        EXPECT_EQ(il.luz, nullptr);
        EXPECT_EQ(il.anguloSombra, std::bit_cast<uint32_t>(160.0f));
        EXPECT_EQ(il.elongacionSombra, 0.5f);
    }
    mundo.Alumbrado().SetModoLuz(1);
    // Inside the first light.
    mundo.GetIluminacion({10, 0, 0}, 1, il);
    EXPECT_EQ(il.iluminado, 1);
    EXPECT_EQ(il.luz, primera);
    EXPECT_EQ(il.anguloSombra, 0x40000000u);
    EXPECT_EQ(il.elongacionSombra, 0.25f);
    // Reached by the first (its rim) and held by the second: lit by the second.
    mundo.GetIluminacion({70, 0, 0}, 1, il);
    EXPECT_EQ(il.iluminado, 1);
    EXPECT_EQ(il.luz, segunda);
    EXPECT_EQ(il.anguloSombra, 0x40000001u);
    // Only reached by the second (its rim): not lit, shadow from the second, marked as unlit.
    mundo.GetIluminacion({180, 0, 0}, 1, il);
    EXPECT_EQ(il.iluminado, 0);
    EXPECT_EQ(il.luz, segunda);
    EXPECT_TRUE(F(segunda)->ultimaSombraSinLuz);
    EXPECT_EQ(il.elongacionSombra, 1.5f);
    // Reached by none: the night scenario's own shadow, unlit.
    mundo.GetIluminacion({900, 0, 0}, 1, il);
    EXPECT_EQ(il.iluminado, 0);
    EXPECT_EQ(il.luz, nullptr);
    EXPECT_EQ(il.anguloSombra, std::bit_cast<uint32_t>(120.0f));
    EXPECT_EQ(il.elongacionSombra, 0.75f);
}

TEST_F(Luces, LightsAreFoundWhateverTheCaseAndReleasedOnce)
{
    Luz* farol = Lampara("Farol", 0);
    Luz* foco = Lampara("FocoNorte", 0);
    Luz* sinNombre = mundo.CreaLuz(nullptr, false);
    ASSERT_NE(sinNombre, nullptr);
    EXPECT_EQ(mundo.Alumbrado().GetLuces().GetCuenta(), 3);
    EXPECT_EQ(mundo.BuscaLuz("farol"), farol);
    EXPECT_EQ(mundo.BuscaLuz("FOCONORTE"), foco);
    EXPECT_EQ(mundo.BuscaLuz("Foco"), nullptr);
    EXPECT_EQ(mundo.BuscaLuz(nullptr), nullptr);
    // Removed: out of the list, its graphic taken out (it was initialised), lists emptied, freed.
    mundo.QuitaLuz(farol);
    EXPECT_EQ(mundo.Alumbrado().GetLuces().GetCuenta(), 2);
    EXPECT_EQ(F(farol)->graficosQuitados, 1);
    EXPECT_EQ(F(farol)->listasVaciadas, 1);
    EXPECT_EQ(F(farol)->destruida, 1);
    EXPECT_EQ(mundo.BuscaLuz("Farol"), nullptr);
    mundo.QuitaLuz(nullptr);
    // The world's teardown releases the rest the same way; a light never initialised has no graphic.
    mundo.Libera();
    EXPECT_TRUE(mundo.Alumbrado().GetLuces().IsVacia());
    EXPECT_EQ(F(foco)->destruida, 1);
    EXPECT_EQ(F(foco)->graficosQuitados, 1);
    EXPECT_EQ(F(sinNombre)->destruida, 1);
    EXPECT_EQ(F(sinNombre)->graficosQuitados, 0);
    EXPECT_EQ(F(sinNombre)->listasVaciadas, 1);
    EXPECT_EQ(F(farol)->destruida, 1);
}

TEST_F(Luces, WithoutTheLightsPartNoLightIsMade)
{
    cara.falla = true;
    EXPECT_EQ(mundo.CreaLuz("Farol", true), nullptr);
    EXPECT_TRUE(mundo.Alumbrado().GetLuces().IsVacia());
    PonCaraLuces(nullptr);
    EXPECT_EQ(mundo.CreaLuz("Farol", true), nullptr);
    mundo.Alumbrado().SetModoLuz(1);
    EXPECT_FALSE(mundo.IsPuntoIluminado({0, 0, 0}, 1));
    EXPECT_TRUE(mundo.IsPuntoIluminado({0, 0, 0}, 0));
    PonCaraLuces(&cara);
}

// A light made while the list is walked is not listed, and stays the caller's.
TEST_F(Luces, ALightMadeWhileTheListIsWalkedIsNotListed)
{
    Lampara("Farol", 0);
    CIteradorLista<Luz*> it;
    it.Inicia(&mundo.Alumbrado().GetLuces(), true);
    Luz* tarde = mundo.CreaLuz("Tarde", false);
    it.Termina();
    ASSERT_NE(tarde, nullptr);
    EXPECT_EQ(mundo.Alumbrado().GetLuces().GetCuenta(), 1);
    EXPECT_EQ(mundo.BuscaLuz("Tarde"), nullptr);
    mundo.QuitaLuz(tarde);
    EXPECT_EQ(F(tarde)->destruida, 1);
}

}  // namespace
