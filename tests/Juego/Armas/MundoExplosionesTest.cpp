// The world's explosions: creation (the grenade's radius and life by difficulty, the lists that
// take a new explosion, the one that cannot be kept), the per-tick pass (growth, deletion, chains)
// and the hit tests on the bichos of CHOC and their dummies (volume, low and high line, author,
// ghosts, one event per explosion and a motor contact every tick).
#include <cstdint>
#include <string>

#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "EngineGrafico/Efectos/GEEfecto.h"
#include "MundoExplosionesPrueba.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace {

int32_t g_dificultad = 1;

using MundoExplosiones = PruebaExplosiones;

// The low line starts 0.5 above the centre, the high one 25 above; the target is 0.5 above the
// bicho. A step of 10 stops the low line only; a wall of 100 stops both.
TEST_F(MundoExplosiones, TheLowAndHighLinesDecideWhetherABichoBehindAStripIsHit)
{
    const struct {
        const char* caso;
        float franja;
        bool golpeado;
    } casos[] = {
        {"flat floor: the low line is free", 0.0f, true},
        {"a low step stops the low line, the high line passes over it", 10.0f, true},
        {"a wall stops both lines", 100.0f, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mundo->PonValoresIniciales();
        PonEscena(c.franja);
        Bicho* b = NuevoBicho(150, 50);
        ASSERT_NE(b->GetPoligono(), nullptr);
        ASSERT_NE(mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 3, nullptr), nullptr);
        Ticks(11);
        EXPECT_EQ(Compor(b).codigos.size(), c.golpeado ? 1u : 0u);
        EXPECT_EQ(MotorDe(b).contactos, c.golpeado ? 6 : 0) << "ticks 5 to 10 reach it, the 11th deletes the blast";
        EXPECT_TRUE(mundo->Efectos().GetExplosiones().IsVacia());
        mundo->Listas().GetListaChoc().GetElementos().Vacia();
    }
}

TEST_F(MundoExplosiones, EachBichoIsStruckOnceButItsMotorGetsAContactEveryTick)
{
    PonEscena(0);
    Bicho* cerca = NuevoBicho(60, 50);
    Bicho* autor = NuevoBicho(50, 60);
    Bicho* fantasma = NuevoBicho(60, 40);
    fantasma->SetFantasma(1);
    Bicho* sinVolumen = NuevoBicho(40, 50);
    sinVolumen->SueltaVolumenColision();
    Bicho* otraEscena = NuevoBicho(50, 40);
    otraEscena->SetEscenario(1);
    Bicho* lejos = NuevoBicho(290, 50);
    MotorDe(cerca).estado = 1;  // a busy motor is not warned, but still gets contacts
    MotorDe(autor).estado = 0;

    Explosion* e = mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), EXPLOSION_GRANADA, autor);
    ASSERT_NE(e, nullptr);
    Ticks(3);
    EXPECT_EQ(Compor(cerca).codigos, std::vector<int32_t>{EVENTO_EXPLOSION});
    EXPECT_EQ(MotorDe(cerca).contactos, 3);
    EXPECT_EQ(MotorDe(cerca).avisos, 0);
    EXPECT_EQ(efectos.radios, (std::vector<float>{20, 40, 60}));
    EXPECT_EQ(efectos.marcas, (std::vector<int32_t>{MARCA_CONTACTO_BICHO, 0, 0}));
    for (Bicho* b : {autor, fantasma, sinVolumen, otraEscena, lejos}) {
        EXPECT_TRUE(Compor(b).codigos.empty());
        EXPECT_EQ(MotorDe(b).contactos, 0);
    }
    EXPECT_EQ(e->GetGolpeados(), std::vector<Bicho*>{cerca});

    // An idle motor is warned on every tick the blast reaches it.
    MotorDe(cerca).estado = 0;
    Ticks(1);
    EXPECT_EQ(MotorDe(cerca).avisos, 1);
    EXPECT_EQ(Compor(cerca).codigos.size(), 1u);
}

// A bicho the world deletes while an explosion lives leaves its hit list and its author field.
TEST_F(MundoExplosiones, ADeletedBichoLeavesTheExplosionsThatKnewIt)
{
    PonEscena(0);
    Bicho* golpeado = NuevoBicho(60, 50);
    auto* autor = new Bicho;  // owned by the world once taken in
    ASSERT_TRUE(mundo->AnadeBicho(autor));
    mundo->AplicaOperacionesListas();
    Explosion* e = mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 3, autor);
    Explosion* nueva = nullptr;
    Compor(golpeado).alRecibir = [&](int32_t) { nueva = mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 0, autor); };
    Ticks(1);
    ASSERT_EQ(e->GetGolpeados(), std::vector<Bicho*>{golpeado});
    ASSERT_NE(nueva, nullptr);
    ASSERT_TRUE(mundo->BorraBicho(autor));
    mundo->ProcesaBichosBorrados();
    mundo->AplicaOperacionesListas();
    EXPECT_EQ(e->GetParte().autor, nullptr);
    EXPECT_EQ(nueva->GetParte().autor, nullptr);
    e->AnadeGolpeado(autor);  // as if struck before its deletion: the next deletion clears it
    e->OlvidaBicho(autor);
    EXPECT_EQ(e->GetGolpeados(), std::vector<Bicho*>{golpeado});
}

TEST_F(MundoExplosiones, TheEventCarriesTheAuthorTheImpactAndTheCentre)
{
    PonEscena(0);
    Bicho* b = NuevoBicho(60, 50);
    Bicho* autor = NuevoBicho(250, 50, 10, false);
    struct Captura : ComporEspia {
        void RecibeEvento(int32_t codigo, void* p) override
        {
            ComporEspia::RecibeEvento(codigo, p);
            bloque = *static_cast<ParametrosExplosion*>(p);
            impacto = *bloque.impacto;
            // A struck soldier reads it as the impact on a bicho.
            const auto* comoImpacto = static_cast<const ImpactoBicho*>(p);
            fuente = comoImpacto->fuente;
            dummyFuente = comoImpacto->dummyFuente;
            descriptor = comoImpacto->descriptor;
        }
        ParametrosExplosion bloque;
        DescImpacto impacto;
        Bicho* fuente = nullptr;
        Dummy* dummyFuente = reinterpret_cast<Dummy*>(uintptr_t{1});
        DescImpacto* descriptor = nullptr;
    } captura;
    b->SueltaCompor();  // the fixture's, which keeps it
    b->PonCompor(&captura);
    PoligonoMapa* suelo = Suelo(50, 50);
    mundo->CreaExplosion({50, 50, 0}, suelo, 5, autor);
    Ticks(1);
    ASSERT_EQ(captura.codigos, std::vector<int32_t>{EVENTO_EXPLOSION});
    EXPECT_EQ(captura.bloque.autor, autor);
    EXPECT_EQ(captura.fuente, autor);
    EXPECT_EQ(captura.dummyFuente, nullptr) << "read as an impact, the blast has no dummy source";
    EXPECT_EQ(captura.descriptor, captura.bloque.impacto);
    EXPECT_EQ(captura.bloque.x, 50.0f);
    EXPECT_EQ(captura.bloque.y, 50.0f);
    EXPECT_EQ(captura.bloque.poligono, suelo);
    EXPECT_EQ(captura.impacto.codigo, GetPlantillaImpacto(8).codigo);
    EXPECT_EQ(captura.impacto.extra, 5) << "the explosion kind";
    b->SueltaCompor();
}

TEST_F(MundoExplosiones, AShownDummyIsHitForItsBichoWithADummyContact)
{
    PonEscena(0);
    Bicho* b = NuevoBicho(250, 50);
    b->SetEscenario(1);  // only its dummy stands in the blast's scene
    Dummy dummy;
    dummy.flags = DUMMY_MOSTRADO;
    dummy.posicion = {75, 50, 0};
    dummy.sector = Suelo(75, 50);
    b->SetDummy(&dummy);
    mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 3, nullptr);
    Ticks(1);
    EXPECT_TRUE(Compor(b).codigos.empty()) << "radius 20 does not reach 25 units away";
    Ticks(2);
    EXPECT_EQ(Compor(b).codigos, std::vector<int32_t>{EVENTO_EXPLOSION});
    EXPECT_EQ(MotorDe(b).contactosDummy, 2);
    EXPECT_EQ(MotorDe(b).contactos, 0);
    EXPECT_EQ(efectos.marcas, (std::vector<int32_t>{MARCA_CONTACTO_DUMMY, MARCA_CONTACTO_DUMMY}));
    // A hidden dummy is not hit.
    dummy.flags = 0;
    Ticks(1);
    EXPECT_EQ(MotorDe(b).contactosDummy, 2);
    b->SetDummy(nullptr);
}

TEST_F(MundoExplosiones, AnExplosionMadeDuringThePassActsFromTheNextTick)
{
    PonEscena(0);
    Bicho* b = NuevoBicho(60, 50);
    Explosion* cadena = nullptr;
    Compor(b).alRecibir = [&](int32_t) { cadena = mundo->CreaExplosion({200, 50, 0}, Suelo(200, 50), 0, b); };
    mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 3, nullptr);
    Ticks(1);
    ASSERT_NE(cadena, nullptr);
    EXPECT_EQ(mundo->Efectos().GetExplosiones().GetCuenta(), 2);
    EXPECT_TRUE(mundo->Efectos().GetExplosionesNuevas().IsVacia());
    EXPECT_EQ(cadena->GetTicks(), 0);
    EXPECT_EQ(CLista<Explosion*>::Valor(mundo->Efectos().GetExplosiones().GetUltimo()), cadena);
    Ticks(1);
    EXPECT_EQ(cadena->GetTicks(), 1);
}

TEST_F(MundoExplosiones, AnExplosionNeitherListCanTakeIsNotKept)
{
    PonEscena(0);
    CIteradorLista<Explosion*> a, n;
    a.Inicia(&mundo->Efectos().GetExplosiones(), true);
    Explosion* nueva = mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 0, nullptr);
    EXPECT_NE(nueva, nullptr);
    EXPECT_EQ(mundo->Efectos().GetExplosionesNuevas().GetCuenta(), 1) << "while the list is walked, the new one waits";
    n.Inicia(&mundo->Efectos().GetExplosionesNuevas(), true);
    // Both lists walked: the explosion is freed, not leaked (the leak checker of the test build
    // sees one left behind), and nothing is answered.
    EXPECT_EQ(mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 0, nullptr), nullptr);
    EXPECT_EQ(mundo->Efectos().GetExplosionesNuevas().GetCuenta(), 1);
    EXPECT_EQ(mundo->Efectos().GetExplosiones().GetCuenta(), 0);
    a.Termina();
    n.Termina();
}

TEST_F(MundoExplosiones, KindsWithoutLifeOrGrowthBehaveAsTheirRows)
{
    PonEscena(0);
    Bicho* b = NuevoBicho(60, 50);
    // Kind 8 is all zeros: deleted on its first tick, touching nothing.
    mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 8, nullptr);
    Ticks(1);
    EXPECT_TRUE(mundo->Efectos().GetExplosiones().IsVacia());
    EXPECT_TRUE(Compor(b).codigos.empty());
    // Kind 2 starts and stays at radius 20 for its 10 applied ticks.
    mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 2, nullptr);
    Ticks(11);
    EXPECT_EQ(efectos.radios, std::vector<float>(10, 20.0f));
    EXPECT_TRUE(mundo->Efectos().GetExplosiones().IsVacia());
}

// A grenade's maximum radius comes from the parameter of the difficulty; on easy and normal its
// life is the table's 6 ticks scaled by that radius over the hard one, truncated.
TEST_F(MundoExplosiones, GrenadeRadiusAndLifeByDifficulty)
{
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .DATOS_POR_NOMBRE ( ( RADIO_GRANADA_MODO_FACIL FLOAT 50 ) "
                         "( RADIO_GRANADA_MODO_NORMAL FLOAT 80 ) ( RADIO_GRANADA_MODO_DIFICIL FLOAT 100 ) ) ]",
                         nullptr),
              0);
    ParGlobal parametros;
    parametros.LeeDe(*f.GetRaiz());
    ParGlobal* anterior = g_ParGlobal;
    g_ParGlobal = &parametros;
    PonFuncionDificultad([] { return g_dificultad; });
    PonEscena(0);
    const struct {
        const char* caso;
        int32_t tipo, dificultad;
        float radio;
        int32_t duracion;
    } casos[] = {
        {"easy: half the hard radius lives half as long", EXPLOSION_GRANADA, 0, 50.0f, 3},
        {"normal: 6 x 80 / 100 = 4.8, truncated", EXPLOSION_GRANADA, 1, 80.0f, 4},
        {"hard: the hard radius with the table's life", EXPLOSION_GRANADA, 2, 100.0f, 6},
        {"another difficulty keeps the table's row", EXPLOSION_GRANADA, 3, 95.0f, 6},
        {"other kinds keep their rows", 5, 0, 95.0f, 6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        g_dificultad = c.dificultad;
        Explosion* e = mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), c.tipo, nullptr);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetRadioMaximo(), c.radio);
        EXPECT_EQ(e->GetDuracion(), c.duracion);
        EXPECT_EQ(e->GetCrecimiento(), 20.0f) << "the growth per tick does not change";
    }
    // Without the parameters every difficulty reads the table.
    g_ParGlobal = nullptr;
    g_dificultad = 0;
    Explosion* e = mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), EXPLOSION_GRANADA, nullptr);
    EXPECT_EQ(e->GetRadioMaximo(), 95.0f);
    EXPECT_EQ(e->GetDuracion(), 6);
    PonFuncionDificultad(nullptr);
    g_ParGlobal = anterior;
}

TEST_F(MundoExplosiones, DetectorsAndLampsCannotBeReadWithoutTheirParts)
{
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .VACIO ( ) .UNO ( [ .ESC EXTERIOR ] ) ]", nullptr), 0);
    const NodoDatos* raiz = f.GetRaiz();
    PonServiciosEfectosMundo(nullptr);
    EXPECT_TRUE(mundo->LeeDetectoresExplosion(nullptr));
    EXPECT_TRUE(mundo->LeeFarolas(raiz->GetHijo("VACIO")));
    EXPECT_FALSE(mundo->LeeDetectoresExplosion(raiz->GetHijo("UNO")));
    EXPECT_FALSE(mundo->LeeFarolas(raiz->GetHijo("UNO")));
    EXPECT_TRUE(mundo->Efectos().GetDetectoresExplosion().IsVacia());
    EXPECT_TRUE(mundo->Alumbrado().GetFarolas().IsVacia());
    PonServiciosEfectosMundo(&efectos);
}

// A graphic effect is always taken (0): one that cannot be kept while the list is walked is
// deleted rather than lost. Impacts and animated effects refused while walked stay the caller's.
TEST_F(MundoExplosiones, EffectListsTakeWhatTheyCanAndNothingIsLost)
{
    struct EfectoContado : GEEfecto {
        explicit EfectoContado(int& b) : borrados(b) {}
        ~EfectoContado() override { ++borrados; }
        int& borrados;
    };
    int borrados = 0;
    mundo->AnadeEfectoGrafico(new EfectoContado(borrados));
    EXPECT_EQ(mundo->Efectos().GetEfectosGraficos().GetCuenta(), 1);
    {
        CIteradorLista<GEEfecto*> it;
        it.Inicia(&mundo->Efectos().GetEfectosGraficos(), true);
        mundo->AnadeEfectoGrafico(new EfectoContado(borrados));
        EXPECT_EQ(borrados, 1);
        EXPECT_EQ(mundo->Efectos().GetEfectosGraficos().GetCuenta(), 1);
    }
    mundo->LiberaContenido();
    EXPECT_EQ(borrados, 2);

    int impacto = 0, animado = 0, liberados = 0;
    static int* contador = nullptr;
    contador = &liberados;
    auto liberaImpacto = [](ImpactoBase*) { ++*contador; };
    auto liberaAnimado = [](EfectoAnimado*) { ++*contador; };
    ImpactoBase* i = reinterpret_cast<ImpactoBase*>(&impacto);
    EfectoAnimado* a = reinterpret_cast<EfectoAnimado*>(&animado);
    {
        CIteradorLista<ImpactoBase*> it;
        it.Inicia(&mundo->Efectos().GetImpactos(), true);
        EXPECT_FALSE(mundo->AnadeImpacto(i, liberaImpacto));
    }
    EXPECT_TRUE(mundo->AnadeImpacto(i, liberaImpacto));
    EXPECT_TRUE(mundo->AnadeEfectoAnimado(a, liberaAnimado));
    EXPECT_FALSE(mundo->AnadeEfectoAnimado(nullptr, liberaAnimado));
    mundo->LiberaContenido();
    EXPECT_EQ(liberados, 2) << "each released once, through the function it was given with";
}

// Street lamps in the blast's scene that are standing and reached with a free line get an impact
// of type 8 with the explosion's kind and class 2, the heading from the centre and the growth.
TEST_F(MundoExplosiones, LampsAndDetectorsAreReadAndReachedByTheBlast)
{
    PonEscena(100);
    Cilindro poste;
    poste.SetCilindro(40.0f, 5.0f);
    FarolaEspia enPie{false, 0, {50, 80, 0}, &poste, 0, {}};
    FarolaEspia caida{true, 0, {60, 50, 0}, &poste, 0, {}};
    FarolaEspia otraEscena{false, 1, {40, 50, 0}, &poste, 0, {}};
    FarolaEspia trasElMuro{false, 0, {130, 50, 0}, &poste, 0, {}};
    FarolaEspia mala{false, 0, {}, &poste, 1, {}};
    FarolaEspia nuncaLeida;
    for (FarolaEspia* f : {&enPie, &caida, &otraEscena, &trasElMuro, &mala, &nuncaLeida})
        efectos.farolasPorHacer.push_back(f);
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("( [ ] [ ] [ ] [ ] [ ] [ ] )", nullptr), 0);
    EXPECT_TRUE(mundo->LeeFarolas(f.GetRaiz())) << "the fifth is refused alone; the sixth is still read";
    EXPECT_EQ(mundo->Alumbrado().GetFarolas().GetCuenta(), 5);
    EXPECT_EQ(efectos.registro, std::vector<std::string>{"farola destruida 1"});
    DetectorEspia detector;
    efectos.detectoresPorHacer.push_back(&detector);
    FicheroDatosTexto g;
    ASSERT_EQ(g.LeeTexto("( [ ] )", nullptr), 0);
    EXPECT_TRUE(mundo->LeeDetectoresExplosion(g.GetRaiz()));

    mundo->CreaExplosion({50, 50, 0}, Suelo(50, 50), 3, nullptr);
    Ticks(4);
    EXPECT_EQ(enPie.impactos, std::vector<std::string>(3, "8 3 2 40000000 20.0"))
        << "reached from the second tick (radius 40 against 30 units)";
    // The lamp behind the wall is within the radius of the fourth tick, but no line reaches it.
    for (FarolaEspia* l : {&caida, &otraEscena, &trasElMuro}) EXPECT_TRUE(l->impactos.empty());
    EXPECT_EQ(detector.comprobaciones, 4);
    efectos.registro.clear();
    mundo->LiberaContenido();
    EXPECT_EQ(efectos.registro.size(), 6u) << "five lamps and one detector released with the world";
}

}  // namespace
