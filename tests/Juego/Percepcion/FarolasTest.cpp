// Street lamps: where a lamp falls, what breaks it and how loud, the demo mission's lamps on the
// night exterior (read, drawn as their model, marked on their floor, broken by a blast, saved and loaded), a lamp that
// cannot be read refused alone, and the pool of light a standing lamp casts by night (asked by the
// world with its other lights and emptied of what it lit by the lights' step every tick; a broken
// lamp, or one loaded broken, lights nothing).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Armas/EfectosEspia.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mundo/LectoresRuidosLuces.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/Farolas.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/SemillaFuzz.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

uint32_t Grados(double g) { return uint32_t(int64_t(g * 4294967296.0 / 360.0)); }

TEST(Farolas, ALampFallsWhereItIsHitUnlessThatLiesInItsForbiddenArc)
{
    const struct Caso {
        const char* que;
        double inicial, desfase, golpe, caida;
    } casos[] = {
        {"0 to 90: hit from 45 falls at 45", 0, 90, 45, 45},
        {"0 to 90: hit from 200 falls at the nearer bound, 90", 0, 90, 200, 90},
        {"0 to 90: hit from 300 falls at the nearer bound, 0", 0, 90, 300, 0},
        {"0 to 90: hit from 225, a tie, falls at the final bound", 0, 90, 225, 90},
        {"0 to 90: hit from 90 exactly falls at 90", 0, 90, 90, 90},
        {"0 to 90: hit from 0 exactly falls at 0", 0, 90, 0, 0},
        {"180 to 225: hit from 200 falls at 200", 180, 45, 200, 200},
        {"180 to 225: hit from 10 falls at 225", 180, 45, 10, 225},
        {"180 to 225: hit from 170 falls at 180", 180, 45, 170, 180},
        {"no arc: any blow", 30, 0, 123, 123},
    };
    for (const Caso& c : casos) {
        const uint32_t inicial = Grados(c.inicial), final = Grados(c.inicial + c.desfase);
        EXPECT_EQ(AnguloCaidaFarola(Grados(c.golpe), inicial, final), Grados(c.caida)) << c.que;
    }
}

TEST(Farolas, OnlyBlastsBreakALampAndTheGlassIsAsLoudAsTheBlow)
{
    const struct Caso {
        const char* que;
        int32_t tipo;
        float fuerza;
        bool rota;
        const char* sonido;
    } casos[] = {
        {"kind 8 at 10 is halved", 8, 10.0f, true, "sonido SCHZ -1  0.50"},
        {"kind 8 at 30", 8, 30.0f, true, "sonido SCHZ -1  1.00"},
        {"kind 9 at 10", 9, 10.0f, true, "sonido SCHZ -1  1.00"},
        {"kind 9 at 5", 9, 5.0f, true, "sonido SCHZ -1  0.50"},
        {"kind 7 does not count", 7, 50.0f, false, nullptr},
        {"kind 1 does not count", 1, 50.0f, false, nullptr},
    };
    for (const Caso& c : casos) {
        EfectosEspia efectos;
        Farola farola;
        DescImpacto impacto;
        impacto.Inicializa(c.tipo);
        farola.RecibeImpacto(impacto, Grados(45), c.fuerza);
        EXPECT_EQ(farola.IsRota(), c.rota) << c.que;
        const std::vector<std::string> esperado =
            c.sonido ? std::vector<std::string>{c.sonido} : std::vector<std::string>{};
        EXPECT_EQ(efectos.registro, esperado) << c.que;
        if (!c.rota) continue;
        efectos.registro.clear();
        farola.RecibeImpacto(impacto, Grados(90), 100.0f);
        EXPECT_TRUE(efectos.registro.empty()) << c.que << ": a broken lamp ignores a second blow";
        EXPECT_EQ(farola.GetAnguloCaida(), Grados(45)) << c.que;
    }
}

class FarolasDemo : public prueba::EscenaDemoCompartida {
protected:
    Mundo& M() { return s_escena->GetMundo(); }
    std::vector<Farola*> Farolas()
    {
        std::vector<Farola*> v;
        CListaPropia<Farola>& lista = M().Alumbrado().GetFarolas();
        for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
            v.push_back(CLista<Farola*>::Valor(n));
        return v;
    }
};

TEST_F(FarolasDemo, TheNightExteriorsLampsStandOnFloorsNoLongerWalkable)
{
    const std::vector<Farola*> farolas = Farolas();
    ASSERT_EQ(farolas.size(), 2u);
    const int32_t noche = M().Gestores().GetEscenarios()->BuscaIndice("EXTERIOR_NOCHE");
    const struct Caso {
        Vector3D posicion;
        double inicial, final;
    } casos[] = {{{1400, 880, 0}, 0, 90}, {{1560, 880, 0}, 180, 225}};
    for (size_t i = 0; i < farolas.size(); ++i) {
        const Farola& f = *farolas[i];
        EXPECT_TRUE(f.IsInicializada());
        EXPECT_FALSE(f.IsRota());
        EXPECT_EQ(f.GetEscenario(), noche);
        EXPECT_EQ(f.GetPosicion(), casos[i].posicion);
        EXPECT_EQ(f.GetAnguloInicial(), Grados(casos[i].inicial));
        EXPECT_EQ(f.GetAnguloFinal(), Grados(casos[i].final));
        ASSERT_NE(f.GetPoligonoSuelo(), nullptr) << i;
        EXPECT_TRUE(f.GetPoligonoSuelo()->flags & POLIGONO_FAROLA) << i;
        EXPECT_FALSE(f.GetPoligonoSuelo()->flags & POLIGONO_TRANSITABLE) << i;
        EXPECT_EQ(const_cast<Farola&>(f).GetVolumen()->GetRadio(), 6.0f);
    }
}

// Each lamp stands in the night exterior's view as the model its "ABI" names, where its light is.
TEST_F(FarolasDemo, EachNightLampIsDrawnAsItsModelAtItsFoot)
{
    const std::vector<Farola*> farolas = Farolas();
    ASSERT_EQ(farolas.size(), 2u);
    const int32_t noche = M().Gestores().GetEscenarios()->BuscaIndice("EXTERIOR_NOCHE");
    for (Farola* f : farolas) {
        const InstanciaGrafica& grafico = f->GetGrafico();
        ASSERT_TRUE(grafico.IsCreado()) << "the lamp at " << f->GetPosicion().x << ", " << f->GetPosicion().y;
        EXPECT_STREQ(grafico.GetNombre(), "FAROLA.ABI");
        EXPECT_EQ(grafico.GetEscenario(), noche);
        EXPECT_EQ(grafico.GetPosicion(), f->GetPosicion());
        EXPECT_EQ(grafico.GetVisibleEnVistas(), 1);
    }
}

TEST_F(FarolasDemo, ALampSavesAndLoadsFieldByFieldAndAShortBlockFails)
{
    Farola* f = Farolas().at(0);
    FlujoEscrituraMemoria escritura(512, 512);
    ASSERT_EQ(f->GrabaCarga(GRABA, &escritura), 0);
    uint32_t largo = 0;
    const uint8_t* datos = escritura.GetDatos(largo);
    const std::vector<uint8_t> bloque(datos, datos + largo);
    EscribeSemillaFuzz("BRDL_SEMILLAS_LUCES_FAROLAS", "farola_demo", 1, bloque);
    Farola leida;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), largo);
    ASSERT_EQ(leida.GrabaCarga(CARGA, &lectura), 0);
    EXPECT_EQ(leida.GetPosicion(), f->GetPosicion());
    EXPECT_EQ(leida.GetEscenario(), f->GetEscenario());
    // The floor polygon goes by its indices only inside a world's save; alone it is stored as none.
    EXPECT_EQ(leida.GetPoligonoSuelo(), nullptr);
    EXPECT_EQ(leida.GetAnguloFinal(), f->GetAnguloFinal());
    EXPECT_EQ(leida.GetVolumen()->GetRadio(), 6.0f);
    FlujoEscrituraMemoria otra(512, 512);
    ASSERT_EQ(leida.GrabaCarga(GRABA, &otra), 0);
    uint32_t largoOtra = 0;
    const uint8_t* datosOtra = otra.GetDatos(largoOtra);
    EXPECT_EQ(std::vector<uint8_t>(datosOtra, datosOtra + largoOtra), bloque);
    for (uint32_t corto = 0; corto < largo; ++corto) {
        Farola parcial;
        FlujoLecturaMemoria l;
        l.SetDatos(bloque.data(), corto);
        EXPECT_NE(parcial.GrabaCarga(CARGA, &l), 0) << corto << " bytes";
    }
}

TEST_F(FarolasDemo, ALampThatCannotBeReadIsRefusedAloneAndABlastBreaksTheOthers)
{
    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto("( [ .POSMUNDO [ .XYZ ( 1400 700 0 ) .ESC EXTERIOR_NOCHE ] .ALTURA 100 .RADIO 5 ] "
                             "[ .POSMUNDO [ .XYZ ( 1400 700 0 ) .ESC NINGUNO ] ] "
                             "[ .POSMUNDO [ .XYZ ( 1500 700 0 ) .ESC EXTERIOR_NOCHE ] .INIT_ANG 0 .OFFSET_ANG 90 ] )",
                             nullptr),
              0);
    ASSERT_TRUE(M().LeeFarolas(texto.GetRaiz()));
    std::vector<Farola*> farolas = Farolas();
    ASSERT_EQ(farolas.size(), 4u) << "the lamp of an unknown scenario is refused; the one after it stands";
    Farola* nueva = farolas.back();
    EXPECT_EQ(nueva->GetPosicion(), (Vector3D{1500, 700, 0}));
    DescImpacto impacto;
    impacto.Inicializa(IMPACTO_ROMPE_FAROLA_MITAD);
    GetServiciosEfectosMundo().RecibeImpactoFarola(nueva, impacto, Grados(200), 4.0f);
    EXPECT_TRUE(GetServiciosEfectosMundo().IsFarolaCaida(nueva));
    EXPECT_EQ(nueva->GetAnguloCaida(), Grados(90)) << "200 degrees lies in its forbidden arc";
    // The two lamps read here go again, so that the suite's world keeps the demo's two.
    CListaPropia<Farola>& lista = M().Alumbrado().GetFarolas();
    for (int i = 0; i < 2; ++i) lista.BorraNodo(lista.GetCabeza()->anterior);
    EXPECT_EQ(Farolas().size(), 2u);
}

// The night exterior as a night scenario of a night world, for one test: the demo's world is the
// day mission's, whose night exterior is out of play and lit like a day one.
class NocheEnMundo {
public:
    NocheEnMundo(Mundo& mundo, int32_t escenario)
        : mundo(mundo), esc(mundo.Gestores().GetEscenarios()->GetEscenario(escenario)),
          modoMundo(mundo.Alumbrado().GetModoLuz()), modoEscenario(esc->modoLuz)
    {
        mundo.Alumbrado().SetModoLuz(Escenario::LUZ_NOCHE);
        esc->modoLuz = Escenario::LUZ_NOCHE;
    }
    ~NocheEnMundo()
    {
        mundo.Alumbrado().SetModoLuz(modoMundo);
        esc->modoLuz = modoEscenario;
    }
    NocheEnMundo(const NocheEnMundo&) = delete;
    NocheEnMundo& operator=(const NocheEnMundo&) = delete;

private:
    Mundo& mundo;
    Escenario* esc;
    int32_t modoMundo, modoEscenario;
};

TEST_F(FarolasDemo, AStandingLampLightsThePoolRoundItsFootByNightAndABrokenOneNothing)
{
    const int32_t noche = M().Gestores().GetEscenarios()->BuscaIndice("EXTERIOR_NOCHE");
    ASSERT_GE(noche, 0);
    Farola* primera = Farolas().at(0);
    ASSERT_NE(GetServiciosEfectosMundo().GetLuzFarola(primera), nullptr);
    const Luz& luz = primera->GetLuz();
    EXPECT_TRUE(luz.IsEncendida());
    EXPECT_EQ(luz.GetEscenario(), noche);
    EXPECT_EQ(luz.GetPosicion(), (Vector3D{1400, 880, 120})) << "at the top of its 120-unit post";
    EXPECT_EQ(luz.GetPuntoMira(), (Vector3D{1400, 880, 0}));

    NocheEnMundo enNoche(M(), noche);
    const struct Caso {
        const char* que;
        Vector3D punto;
        bool iluminado;
    } casos[] = {
        {"at its foot", {1400, 880, 0}, true},
        {"90 units east", {1490, 880, 0}, true},
        {"95 units north-west", {1333, 813, 10}, true},
        {"110 units west, outside the pool", {1290, 880, 0}, false},
        {"110 units south, outside the pool", {1400, 990, 0}, false},
        {"above the lamp", {1400, 880, 130}, false},
        {"at the second lamp's foot", {1560, 880, 0}, true},
    };
    for (const Caso& c : casos) {
        Luz* cual = nullptr;
        EXPECT_EQ(M().IsPuntoIluminado(c.punto, noche, &cual), c.iluminado) << c.que;
        Iluminacion como;
        M().GetIluminacion(c.punto, noche, como);
        EXPECT_EQ(como.iluminado != 0, c.iluminado) << c.que;
        if (c.iluminado) EXPECT_EQ(como.luz, cual) << c.que << ": the lamp that lights it is named";
    }
    Luz* cual = nullptr;
    ASSERT_TRUE(M().IsPuntoIluminado({1400, 880, 0}, noche, &cual));
    EXPECT_EQ(cual, &primera->GetLuz());
    Iluminacion borde;
    M().GetIluminacion({1400, 1010, 0}, noche, borde);
    EXPECT_EQ(borde.iluminado, 0);
    EXPECT_EQ(borde.luz, &primera->GetLuz()) << "in the rim: not lit, but its shadow comes from the lamp";

    // A lamp read here stands by the road, lights its foot, and once broken lights nothing.
    FicheroDatosTexto texto;
    ASSERT_EQ(
        texto.LeeTexto("( [ .POSMUNDO [ .XYZ ( 1400 700 0 ) .ESC EXTERIOR_NOCHE ] .ALTURA 100 .RADIO 5 ] )", nullptr),
        0);
    ASSERT_TRUE(M().LeeFarolas(texto.GetRaiz()));
    Farola* nueva = Farolas().back();
    ASSERT_NE(nueva, primera);
    EXPECT_TRUE(M().IsPuntoIluminado({1420, 700, 0}, noche));
    FlujoEscrituraMemoria enPie(512, 512);
    ASSERT_EQ(nueva->GrabaCarga(GRABA, &enPie), 0);
    DescImpacto impacto;
    impacto.Inicializa(IMPACTO_ROMPE_FAROLA);
    GetServiciosEfectosMundo().RecibeImpactoFarola(nueva, impacto, Grados(45), 20.0f);
    ASSERT_TRUE(nueva->IsRota());
    EXPECT_FALSE(nueva->GetLuz().IsEncendida());
    EXPECT_FALSE(M().IsPuntoIluminado({1420, 700, 0}, noche)) << "a broken lamp lights nothing";
    Iluminacion rota;
    M().GetIluminacion({1420, 700, 0}, noche, rota);
    EXPECT_EQ(rota.iluminado, 0);
    EXPECT_EQ(rota.luz, nullptr);
    FlujoEscrituraMemoria caida(512, 512);
    ASSERT_EQ(nueva->GrabaCarga(GRABA, &caida), 0);
    // Loaded, a standing lamp lights again from its place and a broken one stays dark.
    for (FlujoEscrituraMemoria* bloque : {&enPie, &caida}) {
        uint32_t largo = 0;
        const uint8_t* datos = bloque->GetDatos(largo);
        Farola leida;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(datos, largo);
        ASSERT_EQ(leida.GrabaCarga(CARGA, &lectura), 0);
        const bool enPieLeida = bloque == &enPie;
        EXPECT_EQ(leida.IsRota(), !enPieLeida);
        EXPECT_EQ(leida.GetLuz().IsEncendida(), enPieLeida);
        EXPECT_EQ(leida.GetLuz().GetPosicion(), (Vector3D{1400, 700, 100}));
        EXPECT_EQ(leida.GetLuz().IsPuntoIluminado({1420, 700, 0}), enPieLeida);
    }
    CListaPropia<Farola>& lista = M().Alumbrado().GetFarolas();
    lista.BorraNodo(lista.GetCabeza()->anterior);
    EXPECT_EQ(Farolas().size(), 2u);
}

TEST_F(FarolasDemo, TheLightsStepForgetsWhatTheLampsLitInTheLastTick)
{
    Farola* primera = Farolas().at(0);
    Bicho* comando = M().BuscaBicho("COMANDO");
    ASSERT_NE(comando, nullptr);
    ASSERT_TRUE(primera->GetLuz().AnadeIluminado(comando));
    EXPECT_TRUE(primera->GetLuz().IsBichoIluminado(comando));
    ActorTickLuces luces;
    luces.Actualiza(M());
    EXPECT_FALSE(primera->GetLuz().IsBichoIluminado(comando)) << "the lamp's list is emptied every tick, or it grows";
}

}  // namespace
