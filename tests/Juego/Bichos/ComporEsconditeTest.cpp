// The hiding places in a small world: a barrel-like place on a floor with, to its east, three bands
// whose walkability each test chooses, so that the free-spot search around it can be steered.
// Hiding against the capacity and the small-only rule, the place's activity in the world's lists,
// an impact, the three ways out, the two kinds' differences, the queries and the saved block.
#include "Juego/Bichos/ComporEscondite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "../../comun/MundoGrabaCargaVacio.h"
#include "../Geometria/EscenaPrueba.h"
#include "Juego/Armas/ImpactoBala.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/ServiciosContextual.h"
#include "base/AngulosBinarios.h"
#include "data/FicheroDatos.h"

namespace {

constexpr uint16_t kListas = LISTA_SELE | LISTA_VISI | LISTA_CHOC | LISTA_EJEC;

// A hidden character that notes the impacts it receives.
class ComporImpactos : public Compor {
public:
    std::vector<int32_t> danos;
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == EVENTO_IMPACTO_ESCONDIDO)
            danos.push_back(static_cast<ImpactoBicho*>(parametro)->descriptor->dano);
    }
};

struct Persona {
    Bicho bicho;
    ComporImpactos compor;
    Persona() { bicho.PonCompor(&compor); }
    ~Persona() { bicho.SueltaCompor(); }
    Persona(const Persona&) = delete;
    Persona& operator=(const Persona&) = delete;
};

// The walkable parts of the floor: the ground the place stands on (x below 60, at 0) and, east of
// it and lower down, the bands y < 47.5, 47.5 to 55 and y > 55 (at -1, -2 and -3).
struct Suelo {
    bool oeste, bajo, medio, alto;
};

class Nombres : public MundoGrabaCargaVacio {
public:
    std::vector<std::pair<std::string, Bicho*>> bichos;
    const char* NombreBicho(const Bicho* b) override
    {
        for (auto& [n, x] : bichos)
            if (x == b) return n.c_str();
        return nullptr;
    }
    Bicho* BuscaBicho(const char* n) override
    {
        for (auto& [nombre, x] : bichos)
            if (nombre == n) return x;
        return nullptr;
    }
};

// The base part of a bound behaviour alone: where a class's own saved fields start.
struct BaseSola : Compor {
    explicit BaseSola(Bicho* b)
    {
        inicializado = 1;
        dueno = b;
    }
    ~BaseSola() override { DestruyeBase(); }
};

class Escondites : public ::testing::Test {
protected:
    Escondites()
    {
        InstalacionJuego::PublicaMundo(&mundo);
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        PonSuelo({true, true, true, true});
        volumen.SetCilindro(30.0f, 15.0f);
        lugar.SetVolumenColision(&volumen);
        nombres.bichos = {
            {"Lugar", &lugar}, {"Uno", &gente[0].bicho}, {"Dos", &gente[1].bicho}, {"Tres", &gente[2].bicho}};
        for (Persona& p : gente) {
            p.bicho.SetMarcasMundo(MARCA_EN_MUNDO);
            p.bicho.SetBitsListas(kListas);
            p.bicho.SetEscenario(0);
        }
        PonMundoGrabaCarga(&nombres);
    }
    ~Escondites() override
    {
        PonMundoGrabaCarga(nullptr);
        lugar.SueltaVolumenColision();
        delete lugar.SueltaCompor();
        mundo.SetEntidades(nullptr);
        InstalacionJuego::PublicaMundo(antes);
    }
    void PonSuelo(Suelo s)
    {
        auto flags = [](bool andable) { return andable ? POLIGONO_TRANSITABLE : 0u; };
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 60, 200, 0.0f, flags(s.oeste));
        prueba::Caja(malla, 60, 0, 200, 47.5f, -1.0f, flags(s.bajo));
        prueba::Caja(malla, 60, 47.5f, 200, 55, -2.0f, flags(s.medio));
        prueba::Caja(malla, 60, 55, 200, 200, -3.0f, flags(s.alto));
        auto lista = prueba::CargaEscena(malla.Termina("ESCONDITE", {"Z"}));
        ASSERT_TRUE(lista);
        geometria = lista->GetGeometria(0);
        PonPropio(mundo.Gestores().GetGeometrias(), lista.release());
        lugar.SetEscenario(0);
        lugar.SetPosicion({50, 50, 0}, &prueba::Poligono(*geometria, 0), 0);
        for (Persona& p : gente) p.bicho.SetPosicion({30, 120, 0}, &prueba::Poligono(*geometria, 0), ANGULO_90);
    }
    // A fresh place of that kind with those keys, bound to the owner in the world.
    template <class T = ComporEscondite>
    T* Crea(const std::string& claves = "")
    {
        delete lugar.SueltaCompor();
        lugar.SetTipoCompor(0, nullptr);
        for (PalabraEstadoBicho p : {PALABRA_COMPOR_1, PALABRA_COMPOR_2, PALABRA_COMPOR_8}) lugar.QuitaEstado(p, ~0u);
        lugar.SetMarcasMundo(MARCA_EN_MUNDO);
        lugar.SetBitsListas(LISTA_CHOC);
        FicheroDatosTexto fichero;
        EXPECT_EQ(fichero.LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0);
        auto* c = new T;
        EXPECT_EQ(c->Inicializa(fichero.GetRaiz()), 0);
        EXPECT_EQ(lugar.SetCompor(c), 0);
        return c;
    }
    void Esconde(Bicho& b) { lugar.RecibeEvento(EVENTO_ESCONDE, &b); }
    void Saca(int32_t evento, Bicho& b, uint32_t angulo = 0, PosMundo posicion = {})
    {
        PeticionEscondite p;
        p.bicho = &b;
        p.angulo = angulo;
        p.posicion = posicion;
        lugar.RecibeEvento(evento, &p);
    }
    bool IsEscondido(const Bicho& b) const { return b.GetEscondite() == &lugar; }
    uint16_t ListasLugar() const { return lugar.GetBitsListas() & (LISTA_VISI | LISTA_EJEC); }

    Mundo mundo;
    Mundo* antes = g_Mundo;
    GeometriaEscenario* geometria = nullptr;
    VolumenColision volumen;
    Nombres nombres;
    Bicho lugar;
    Persona gente[3];
};

TEST_F(Escondites, HidingCountsAgainstTheCapacityAndARefusalChangesNothing)
{
    struct Caso {
        const char* claves;
        int32_t caben;
    };
    for (const Caso& c : {Caso{"", 1}, Caso{".CUANTOS_CABEN 2", 2}}) {
        SCOPED_TRACE(c.claves);
        ComporEscondite* e = Crea(c.claves);
        for (int32_t i = 0; i < c.caben; ++i) Esconde(gente[i].bicho);
        EXPECT_EQ(e->GetDatos().ocupantes, c.caben);
        Bicho& otro = gente[c.caben].bicho;
        Esconde(otro);
        EXPECT_EQ(e->GetDatos().ocupantes, c.caben);
        EXPECT_EQ(e->GetEntrantes().size(), static_cast<size_t>(c.caben));
        EXPECT_FALSE(IsEscondido(otro));
        EXPECT_EQ(otro.GetBitsListas(), kListas);
        EXPECT_EQ(otro.GetVisible(), 1);
        // The same character twice is refused too.
        Esconde(gente[0].bicho);
        EXPECT_EQ(e->GetDatos().ocupantes, c.caben);
        for (Persona& p : gente)
            Saca(EVENTO_SACA_EN_POSICION, p.bicho, 0, {30, 120, 0, &prueba::Poligono(*geometria, 0)});
        EXPECT_EQ(e->GetDatos().ocupantes, 0);
    }
    // Small characters only: the others are refused.
    ComporEscondite* e = Crea(".SOLO_CANIJOS 1");
    Esconde(gente[0].bicho);
    EXPECT_EQ(e->GetDatos().ocupantes, 0);
    EXPECT_FALSE(IsEscondido(gente[0].bicho));
    gente[0].bicho.PonEstado(PALABRA_ENTIDAD, ComporLugarEscondite::ESTADO_CANIJO);
    Esconde(gente[0].bicho);
    EXPECT_EQ(e->GetDatos().ocupantes, 1);
    EXPECT_TRUE(IsEscondido(gente[0].bicho));
    EXPECT_EQ(gente[0].bicho.GetBitsListas(), LISTA_EJEC);
}

TEST_F(Escondites, BindingPublishesTheRecordAndTheMasksAndUnbindingUndoesIt)
{
    struct Caso {
        bool fosa;
        int32_t tipo;
        uint32_t mascaraB;
        bool tipoTrasQuitar;  // the pit leaves its kind and mask bits
    };
    for (const Caso& c : {Caso{false, 51, 0x80000, false}, Caso{true, 65, 0x2080000, true}}) {
        SCOPED_TRACE(c.tipo);
        ComporLugarEscondite* e = c.fosa
                                      ? static_cast<ComporLugarEscondite*>(Crea<ComporEsconditeFosa>(".CUADRICULA 1"))
                                      : Crea<ComporEscondite>(".CUADRICULA 1");
        EXPECT_EQ(lugar.GetTipoCompor(), c.tipo);
        EXPECT_EQ(lugar.GetDatosTipo(), &e->GetDatos());
        EXPECT_EQ(GetDatosEscondite(&lugar), &e->GetDatos());
        EXPECT_EQ(lugar.GetEstado(PALABRA_COMPOR_2), c.mascaraB);
        EXPECT_EQ(lugar.GetEstado(PALABRA_COMPOR_8), 0x1u);
        EXPECT_EQ(lugar.GetEstado(PALABRA_COMPOR_1), 0x10u);
        EXPECT_EQ(e->GetEscondidos().dueno, &lugar);
        EXPECT_EQ(e->GetDatos().capacidad, 1);
        e->QuitaDueno();
        EXPECT_EQ(lugar.GetEstado(PALABRA_COMPOR_8), 0u);
        EXPECT_EQ(lugar.GetTipoCompor() == c.tipo, c.tipoTrasQuitar);
        EXPECT_EQ(lugar.GetEstado(PALABRA_COMPOR_2) == c.mascaraB, c.tipoTrasQuitar);
    }
}

// The place joins VISI and EJEC when a character hides and stays there while characters are
// entering (30 ticks), an enemy watches it or, for the hiding place proper, while a living
// character is inside; the pit ignores who is inside.
TEST_F(Escondites, ThePlaceStaysActiveWhileEnteringOrWatched)
{
    struct Caso {
        const char* que;
        bool fosa;
        bool muerto;
        bool vigilado;
        int32_t ticksActivo;  // -1: still active after 100 ticks
    };
    const Caso casos[] = {
        {"hiding place, living inside", false, false, false, 31},
        {"hiding place, dead inside", false, true, false, 1},
        {"hiding place, dead inside, watched", false, true, true, 1},
        {"hiding place, living inside, watched", false, false, true, -1},
        {"pit, living inside", true, false, false, 31},
        {"pit, dead inside", true, true, false, 31},
        {"pit, watched", true, true, true, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ComporLugarEscondite* e =
            c.fosa ? static_cast<ComporLugarEscondite*>(Crea<ComporEsconditeFosa>()) : Crea<ComporEscondite>();
        ContadoresAcoso acoso;
        acoso.Inicializa();
        if (c.vigilado) acoso.SumaC();
        lugar.SetContadoresAcoso(&acoso);
        Bicho& b = gente[0].bicho;
        b.QuitaEstado(PALABRA_ENTIDAD, ~0u);
        Esconde(b);
        if (c.muerto) b.PonEstado(PALABRA_ENTIDAD, ComporLugarEscondite::ESTADO_MUERTO);
        EXPECT_TRUE(e->IsActivo());
        EXPECT_EQ(ListasLugar(), LISTA_VISI | LISTA_EJEC);
        int32_t activo = -1;
        for (int32_t t = 1; t <= 100 && activo < 0; ++t) {
            e->Actualiza();
            if (!e->IsActivo()) activo = t;
        }
        EXPECT_EQ(activo, c.ticksActivo);
        EXPECT_EQ(ListasLugar() != 0, c.ticksActivo < 0);
        lugar.SetContadoresAcoso(nullptr);
        b.QuitaEstado(PALABRA_ENTIDAD, ~0u);
        Saca(EVENTO_SACA_EN_POSICION, b, 0, {30, 120, 0, &prueba::Poligono(*geometria, 0)});
        EXPECT_FALSE(IsEscondido(b));
    }
}

TEST_F(Escondites, AnImpactIsSharedAmongTheLivingHidden)
{
    Crea(".CUANTOS_CABEN 3");
    for (Persona& p : gente) Esconde(p.bicho);
    gente[2].bicho.PonEstado(PALABRA_ENTIDAD, ComporLugarEscondite::ESTADO_MUERTO);
    DescImpacto d;
    d.Inicializa(1);
    d.clase = 2;
    ImpactoBicho impacto;
    impacto.descriptor = &d;
    lugar.RecibeEvento(EVENTO_IMPACTO_ESCONDIDO, &impacto);
    EXPECT_EQ(gente[0].compor.danos, std::vector<int32_t>{100});
    EXPECT_EQ(gente[1].compor.danos, std::vector<int32_t>{100});
    EXPECT_TRUE(gente[2].compor.danos.empty());
}

// Out at a free spot: the directions from the requested angle are tried every 10 degrees,
// +10 and +20 before -10, then alternately; with no floor all round the character stays inside.
TEST_F(Escondites, AFreeSpotIsSearchedAlternatelyAndAFullTurnWithoutFloorKeepsTheCharacterIn)
{
    struct Caso {
        Suelo suelo;
        int32_t grados;  // the direction found, in tens of degrees; 99: none
        float z;
    };
    const Caso casos[] = {
        {{false, false, true, false}, 0, -2.0f},  // straight ahead
        {{false, false, false, true}, 2, -3.0f},  // +10 is still ahead, +20 beyond
        {{false, true, false, false}, -1, -1.0f},  // -10 after +20
        {{false, true, false, true}, 2, -3.0f},  // +20 before -10
        {{true, false, false, false}, 5, 0.0f},  // +30, -20, +40, -30 find nothing; +50 the ground
        {{false, false, false, false}, 99, 0.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grados);
        PonSuelo(c.suelo);
        ComporEscondite* e = Crea();
        Bicho& b = gente[0].bicho;
        Esconde(b);
        ASSERT_TRUE(IsEscondido(b));
        Saca(EVENTO_SACA_CON_ANGULO, b, 0);
        if (c.grados == 99) {
            EXPECT_TRUE(IsEscondido(b));
            EXPECT_EQ(e->GetDatos().ocupantes, 1);
            EXPECT_EQ(b.GetBitsListas(), LISTA_EJEC);
            Saca(EVENTO_SACA_EN_POSICION, b, 0, {30, 120, 0, &prueba::Poligono(*geometria, 0)});
            continue;
        }
        ASSERT_FALSE(IsEscondido(b));
        const uint32_t angulo = static_cast<uint32_t>(c.grados) * ANGULO_10;
        EXPECT_EQ(b.GetAngulo(), angulo);
        const float r = UnidadesARadianes(static_cast<int32_t>(angulo));
        EXPECT_NEAR(b.GetPosicion().x, 50.0f + 15.1f * std::cos(r), 0.01f);
        EXPECT_NEAR(b.GetPosicion().y, 50.0f + 15.1f * std::sin(r), 0.01f);
        EXPECT_EQ(b.GetPosicion().z, c.z);
        EXPECT_EQ(b.GetBitsListas(), kListas);
        EXPECT_EQ(e->GetDatos().ocupantes, 0);
        EXPECT_TRUE(e->GetEntrantes().empty());
    }
}

// Out at a given place, or toward a point: without a viewer to find the exit the character comes
// out where it stands, turned half round. The hiding place leaves the lists with its last
// occupant; the pit waits for its tick.
TEST_F(Escondites, OutAtAPlaceOrWhereItStandsAndTheListsOfEachKind)
{
    struct Caso {
        bool fosa;
        int32_t evento;
        uint16_t listasTrasSalir;
    };
    PoligonoMapa* este = &prueba::Poligono(*geometria, 3);
    for (const Caso& c : {Caso{false, EVENTO_SACA_EN_POSICION, 0}, Caso{false, EVENTO_SACA_HACIA_PUNTO, 0},
                          Caso{true, EVENTO_SACA_EN_POSICION, LISTA_VISI | LISTA_EJEC},
                          Caso{true, EVENTO_SACA_HACIA_PUNTO, LISTA_VISI | LISTA_EJEC}}) {
        SCOPED_TRACE(c.evento + (c.fosa ? 1000 : 0));
        ComporLugarEscondite* e =
            c.fosa ? static_cast<ComporLugarEscondite*>(Crea<ComporEsconditeFosa>()) : Crea<ComporEscondite>();
        Bicho& b = gente[0].bicho;
        Esconde(b);
        Saca(c.evento, b, 1234, {100, 150, 3, este});
        ASSERT_FALSE(IsEscondido(b));
        if (c.evento == EVENTO_SACA_EN_POSICION) {
            EXPECT_EQ(b.GetPosicion().x, 100.0f);
            EXPECT_EQ(b.GetPoligono(), este);
            EXPECT_EQ(b.GetAngulo(), 1234u);
        } else {
            EXPECT_EQ(b.GetPosicion().x, 30.0f);
            EXPECT_EQ(b.GetAngulo(), ANGULO_90 + ANGULO_180);
            b.SetAngulo(ANGULO_90);
        }
        EXPECT_EQ(e->GetDatos().ocupantes, 0);
        EXPECT_EQ(ListasLugar(), c.listasTrasSalir);
        EXPECT_EQ(e->IsActivo(), c.listasTrasSalir != 0);
        b.SetPosicion({30, 120, 0}, &prueba::Poligono(*geometria, 0), ANGULO_90);
    }
    // Bringing out one that is not inside changes nothing.
    ComporEscondite* e = Crea();
    Esconde(gente[0].bicho);
    Saca(EVENTO_SACA_EN_POSICION, gente[1].bicho, 0, {100, 150, 3, este});
    EXPECT_EQ(e->GetDatos().ocupantes, 1);
    EXPECT_EQ(gente[1].bicho.GetPosicion().x, 30.0f);
}

// The cursor reads the room left in a place from the place's own record.
TEST_F(Escondites, TheCursorReadsThePlacesOwnRecord)
{
    DatosObjetoCursor d;
    EXPECT_FALSE(GetDatosObjetoCursor(&lugar, d));
    Crea(".CUANTOS_CABEN 2 .SOLO_CANIJOS 1");
    gente[0].bicho.PonEstado(PALABRA_ENTIDAD, ComporLugarEscondite::ESTADO_CANIJO);
    Esconde(gente[0].bicho);
    ASSERT_TRUE(GetDatosObjetoCursor(&lugar, d));
    EXPECT_EQ(d.capacidad, 2);
    EXPECT_EQ(d.ocupantes, 1);
    EXPECT_EQ(d.soloCanijos, 1);
}

TEST_F(Escondites, OccupiedByAnotherMeansALivingOtherOfThatKind)
{
    EXPECT_FALSE(ComporEscondite::IsEsconditeOcupadoPorOtro(&lugar, &gente[0].bicho));
    Crea(".CUANTOS_CABEN 2");
    Bicho& uno = gente[0].bicho;
    Bicho& dos = gente[1].bicho;
    Esconde(uno);
    EXPECT_FALSE(ComporEscondite::IsEsconditeOcupadoPorOtro(&lugar, &uno));
    EXPECT_TRUE(ComporEscondite::IsEsconditeOcupadoPorOtro(&lugar, &dos));
    EXPECT_FALSE(ComporEsconditeFosa::IsFosaOcupadaPorOtro(&lugar, &dos));
    for (uint32_t fuera : {ComporLugarEscondite::ESTADO_MUERTO, ComporLugarEscondite::ESTADO_FUERA_DE_COMBATE}) {
        uno.PonEstado(PALABRA_ENTIDAD, fuera);
        EXPECT_FALSE(ComporEscondite::IsEsconditeOcupadoPorOtro(&lugar, &dos)) << fuera;
        uno.QuitaEstado(PALABRA_ENTIDAD, fuera);
    }
    Crea<ComporEsconditeFosa>();
    Esconde(uno);
    EXPECT_TRUE(ComporEsconditeFosa::IsFosaOcupadaPorOtro(&lugar, &dos));
    EXPECT_FALSE(ComporEscondite::IsEsconditeOcupadoPorOtro(&lugar, &dos));
}

TEST_F(Escondites, AnotherSideHiddenMeansALivingHiddenOfAnotherCurrentSide)
{
    EXPECT_FALSE(ComporEscondite::TieneEscondidoDeOtroBando(&lugar, BANDO_ALEMAN));
    EXPECT_FALSE(ComporEscondite::TieneEscondidoDeOtroBando(nullptr, BANDO_ALEMAN));
    Bicho& uno = gente[0].bicho;
    struct Caso {
        const char* nombre;
        bool fosa;
        int32_t bandoEscondido;
        uint32_t estado;
        int32_t bandoPreguntado;
        bool otro;
    };
    const Caso casos[] = {
        {"same side", false, BANDO_ALIADO, 0, BANDO_ALIADO, false},
        {"another side", false, BANDO_ALIADO, 0, BANDO_ALEMAN, true},
        {"another side, dead", false, BANDO_ALIADO, ComporLugarEscondite::ESTADO_MUERTO, BANDO_ALEMAN, false},
        {"another side, out of action", false, BANDO_NEUTRAL, ComporLugarEscondite::ESTADO_FUERA_DE_COMBATE,
         BANDO_ALEMAN, false},
        {"a pit, same side", true, BANDO_ALEMAN, 0, BANDO_ALEMAN, false},
        {"a pit, another side", true, BANDO_NEUTRAL, 0, BANDO_ALEMAN, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.fosa)
            Crea<ComporEsconditeFosa>();
        else
            Crea();
        uno.SetBandoActual(c.bandoEscondido);
        uno.QuitaEstado(PALABRA_ENTIDAD, ~0u);
        uno.PonEstado(PALABRA_ENTIDAD, c.estado);
        Esconde(uno);
        ASSERT_TRUE(IsEscondido(uno));
        EXPECT_EQ(ComporEscondite::TieneEscondidoDeOtroBando(&lugar, c.bandoPreguntado), c.otro && !c.fosa);
        EXPECT_EQ(ComporEsconditeFosa::TieneEscondidoDeOtroBando(&lugar, c.bandoPreguntado), c.otro && c.fosa);
    }
    uno.QuitaEstado(PALABRA_ENTIDAD, ~0u);
}

// A bullet impact on a hiding place: made only for what hides in it on another side than the
// shooter's, and then shared among the living hidden.
TEST_F(Escondites, ABulletImpactHitsAPlaceOnlyForAHiddenOfAnotherSide)
{
    Bicho tirador;
    tirador.SetBandoDefinido(BANDO_ALIADO);
    tirador.SetBandoActual(BANDO_ALIADO);
    tirador.SetPosicion({30, 120, 0}, &prueba::Poligono(*geometria, 0), 0);
    Bicho& uno = gente[0].bicho;
    Bicho& dos = gente[1].bicho;
    Crea(".CUANTOS_CABEN 2");
    uno.SetBandoActual(BANDO_ALIADO);
    Esconde(uno);
    const Vector3D p{50, 50, 0};
    auto dispara = [&] {
        ImpactoBala1 impacto;
        ASSERT_EQ(impacto.Inicia(&tirador, &p, &prueba::Poligono(*geometria, 0), 5, false, false, false, false, 0), 0);
        impacto.Arma(false);
        impacto.ImpactaBicho(&lugar);
    };
    dispara();
    EXPECT_TRUE(gente[0].compor.danos.empty());
    dos.SetBandoActual(BANDO_ALEMAN);
    Esconde(dos);
    dispara();
    EXPECT_EQ(gente[0].compor.danos.size(), 1u);
    EXPECT_EQ(gente[1].compor.danos.size(), 1u);
}

TEST_F(Escondites, TheSavedBlockReadsBackAndABrokenOneIsRefused)
{
    ComporEscondite* e = Crea(".CUANTOS_CABEN 3 .AGACHARSE 1");
    Esconde(gente[0].bicho);
    for (int32_t t = 0; t < 35; ++t) e->Actualiza();
    Esconde(gente[1].bicho);
    e->Actualiza();
    auto guarda = [](Compor& c) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
    };
    auto carga = [](Compor& c, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); }, b);
    };
    const std::vector<uint8_t> bytes = guarda(*e);
    ComporEscondite leido;
    lugar.SetTipoCompor(0, nullptr);
    ASSERT_EQ(carga(leido, bytes), 0);
    EXPECT_EQ(guarda(leido), bytes);
    EXPECT_EQ(leido.GetDueno(), &lugar);
    EXPECT_EQ(lugar.GetTipoCompor(), TIPO_COMPOR_ESCONDITE);
    EXPECT_EQ(lugar.GetDatosTipo(), &leido.GetDatos());
    EXPECT_EQ(leido.GetDatos().capacidad, 3);
    EXPECT_EQ(leido.GetDatos().ocupantes, 2);
    EXPECT_EQ(leido.GetDatos().agacharse, 1);
    ASSERT_EQ(leido.GetEntrantes().size(), 1u);
    EXPECT_EQ(leido.GetEntrantes()[0].bicho, &gente[1].bicho);
    EXPECT_EQ(leido.GetEntrantes()[0].ticks, 29);
    EXPECT_TRUE(leido.IsActivo());
    ASSERT_NE(leido.GetEscondidos().BuscaEntrada(&gente[0].bicho), nullptr);
    EXPECT_EQ(leido.GetEscondidos().BuscaEntrada(&gente[0].bicho)->listas, kListas);
    // The loaded place lets its characters out as the saved one would.
    leido.RecibeEvento(EVENTO_SACA_CON_ANGULO, nullptr);
    PeticionEscondite p;
    p.bicho = &gente[0].bicho;
    leido.RecibeEvento(EVENTO_SACA_CON_ANGULO, &p);
    EXPECT_FALSE(IsEscondido(gente[0].bicho));
    EXPECT_EQ(leido.GetDatos().ocupantes, 1);

    // Cut anywhere, a reference the world does not know, a count beyond the bytes, ticks out of
    // range, an occupant count that disagrees with the hidden list: refused, released and empty.
    std::vector<std::vector<uint8_t>> malos;
    for (size_t n : {bytes.size() - 1, bytes.size() / 2, size_t{1}})
        malos.emplace_back(bytes.begin(), bytes.begin() + n);
    nombres.bichos.pop_back();
    nombres.bichos.emplace_back("Otro", &gente[2].bicho);
    auto cambia = [&](const char* de, const char* a) {
        std::vector<uint8_t> b = bytes;
        auto it = std::search(b.begin(), b.end(), de, de + std::strlen(de));
        EXPECT_NE(it, b.end()) << de;
        if (it != b.end()) std::memcpy(&*it, a, std::strlen(a));
        return b;
    };
    malos.push_back(cambia("Dos", "Tre"));  // an entering character the world does not hold
    malos.push_back(cambia("Uno", "Tre"));  // a hidden one
    // The record starts after the base part: capacity, occupants, three bytes, the entering count.
    BaseSola base(&lugar);
    const size_t registro = guarda(base).size();
    auto pon = [&](size_t en, int32_t valor) {
        std::vector<uint8_t> b = bytes;
        std::memcpy(&b[registro + en], &valor, sizeof valor);
        return b;
    };
    malos.push_back(pon(4, 5));  // occupants that are not the hidden characters
    malos.push_back(pon(11, 1000000));  // entering characters beyond the bytes left
    malos.push_back(pon(11, -1));
    for (const std::vector<uint8_t>& malo : malos) {
        ComporEscondite roto;
        EXPECT_EQ(carga(roto, malo), 1) << malo.size();
        EXPECT_FALSE(roto.IsInicializado());
        EXPECT_TRUE(roto.GetEntrantes().empty());
        EXPECT_EQ(roto.GetEscondidos().GetLista().GetCuenta(), 0);
    }
}

}  // namespace
