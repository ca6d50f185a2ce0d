// The traps and the devices on their own, without a world: who a pit and a spring trap catch, the
// pit's blinking reveal, the trip wire's trip with its tied bomb, the sea mine's sides and its
// defuser, the detonator and the explodable object, and their saves.
#include "Juego/Armas/ComporTrampas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "../../comun/MundoGrabaCargaVacio.h"
#include "../../comun/SemillaFuzz.h"
#include "Juego/Armas/ComporDispositivos.h"
#include "Juego/Armas/ComporExplosivos.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Personajes/AUDesactivarDetonador.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"

namespace {

// The row of a class in the behaviour-save fuzz target's table, whose seeds the saves below are.
int32_t FilaFuzz(const std::string& clase)
{
    const char* const kFilas[] = {
        "ComporMina",         "ComporMinaContraCarro", "ComporDetector",          "ComporBomba",
        "ComporBombaRetardo", "ComporBarril",          "ComporTrampaFoso",        "ComporCepo",
        "ComporTrampaCable",  "ComporMinaSubmarina",   "ComporDetonadorAlicates", "ComporExplotable"};
    for (int32_t i = 0; i < 12; ++i)
        if (clase == kFilas[i]) return 51 + i;
    return -1;
}

struct Definicion {
    FicheroDatosTexto fichero;
    explicit Definicion(const std::string& t) { EXPECT_EQ(fichero.LeeTexto(t.c_str(), nullptr), 0) << t; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

template <class C>
C* Crea(const char* clase, const std::string& definicion, Bicho& dueno, int32_t enlace = 0)
{
    auto* c = dynamic_cast<C*>(RegistroCompor::CreaPorNombre(clase));
    EXPECT_NE(c, nullptr) << clase;
    if (c == nullptr) return nullptr;
    Definicion d(definicion);
    EXPECT_EQ(c->Inicializa(d.Raiz()), 0) << definicion;
    dueno.PonCompor(c);
    EXPECT_EQ(c->SetDueno(&dueno), enlace) << clase;
    return c;
}

// What a bicho heard: event codes and, for an impact, its template code.
struct Oyente : Compor {
    std::vector<int32_t> eventos;
    int32_t codigoImpacto = -1;
    void RecibeEvento(int32_t codigo, void* p) override
    {
        eventos.push_back(codigo);
        if (codigo == EVENTO_IMPACTO && p != nullptr) codigoImpacto = static_cast<ImpactoBicho*>(p)->descriptor->codigo;
    }
};

struct Soldado {
    Bicho bicho;
    Oyente* oyente = new Oyente;
    explicit Soldado(int32_t tipo, int32_t bando = BANDO_ALEMAN)
    {
        bicho.PonCompor(oyente);
        bicho.PonTipoCompor(tipo);
        bicho.SetBandoDefinido(bando);
        bicho.SetBandoActual(bando);
    }
};

// Only enemy soldiers (scripted, kind 30, or of a patrol, kind 8) fall into a pit or spring a trap;
// any other kind walks over it and leaves it armed.
TEST(ComporTrampas, OnlyEnemySoldiersFallInOrSpringTheTrap)
{
    for (const int32_t tipo : {30, 8, 0, 11, 23, 39}) {
        SCOPED_TRACE(tipo);
        const bool cae = tipo == 30 || tipo == 8;
        Bicho pozo, cepo;
        auto* foso = Crea<ComporTrampaFoso>("ComporTrampaFoso", "[ ]", pozo);
        auto* trampa = Crea<ComporCepo>("ComporCepo", "[ ]", cepo);
        ASSERT_TRUE(foso && trampa);
        EXPECT_EQ(pozo.GetTipoCompor(), 73);
        EXPECT_EQ(cepo.GetTipoCompor(), 71);
        cepo.RecibeEvento(EVENTO_CEPO_ARMADO, nullptr);
        cepo.RecibeEvento(EVENTO_CEPO_ARMADO, nullptr);
        EXPECT_EQ(trampa->armado, 1) << "set twice: still set once";
        Soldado s(tipo);
        pozo.RecibeEvento(ComporTrampaFoso::EVENTO_PISADA, &s.bicho);
        cepo.RecibeEvento(ComporCepo::EVENTO_PISADA, &s.bicho);
        EXPECT_EQ(foso->registro.armada, cae ? 0 : 1);
        EXPECT_EQ(foso->registro.activada, cae ? 1 : 0);
        EXPECT_EQ(trampa->armado, cae ? 0 : 1);
        if (cae) {
            EXPECT_EQ(s.oyente->eventos, (std::vector<int32_t>{ComporTrampaFoso::EVENTO_CAIDO, EVENTO_IMPACTO}));
            EXPECT_EQ(s.oyente->codigoImpacto, ComporCepo::PLANTILLA_IMPACTO);
        } else {
            EXPECT_TRUE(s.oyente->eventos.empty());
        }
    }
}

// A revealed pit blinks half-covered and bare for 25 ticks, then hides; one made harmless stays
// bare and is never revealed again.
TEST(ComporTrampas, APitRevealedBlinksFor25TicksAndAHarmlessOneStaysBare)
{
    Bicho pozo;
    auto* foso = Crea<ComporTrampaFoso>("ComporTrampaFoso", "[ ]", pozo);
    ASSERT_NE(foso, nullptr);
    pozo.RecibeEvento(ComporTrampaFoso::EVENTO_DESCUBRE, nullptr);
    std::vector<int32_t> pasos;
    int32_t ticks = 0;
    while (foso->registro.descubierta && ticks < 100) {
        pasos.push_back(foso->parpadeo);
        foso->Actualiza();
        ++ticks;
    }
    EXPECT_EQ(ticks, 26);
    EXPECT_EQ(std::vector<int32_t>(pasos.begin(), pasos.begin() + 5), (std::vector<int32_t>{0, 1, 2, 3, 0}));
    EXPECT_EQ(foso->registro.cuenta, -1);
    EXPECT_EQ(foso->registro.armada, 1);

    pozo.RecibeEvento(ComporTrampaFoso::EVENTO_ANULA, nullptr);
    EXPECT_EQ(foso->registro.anulada, 1);
    EXPECT_EQ(foso->registro.usada, 1);
    EXPECT_EQ(foso->registro.cuenta, -1);
    const RegistroFoso antes = foso->registro;
    pozo.RecibeEvento(ComporTrampaFoso::EVENTO_DESCUBRE, nullptr);
    for (int32_t t = 0; t < 30; ++t) foso->Actualiza();
    EXPECT_EQ(foso->registro.cuenta, antes.cuenta);
    EXPECT_EQ(foso->registro.descubierta, antes.descubierta);
}

struct CasoCable {
    const char* que;
    int32_t bando;  // of the one crossing
    bool laBombaCruza;
    bool dispara;
};

// A laid wire with a timed bomb tied: an enemy crossing it releases the bomb (which goes off and is
// no longer named by the wire) and the wire comes down the next tick; an ally crossing it does
// nothing; the bomb itself crossing it is not set off.
TEST(ComporTrampas, TheTripWireReleasesItsTiedBomb)
{
    const CasoCable casos[] = {
        {"an enemy crosses", BANDO_ALEMAN, false, true},
        {"an ally crosses", BANDO_ALIADO, false, false},
        {"the bomb crosses", BANDO_NEUTRAL, true, false},
    };
    for (const CasoCable& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho cable, bomba;
        auto* trampa = Crea<ComporTrampaCable>("ComporTrampaCable", "[ ]", cable);
        auto* explosivo = Crea<ComporBomba>(
            "ComporBomba",
            "[ .RADIOINI 10 .RADIOFIN 40 .ALTURA 30 .VELEXPANSION 2 .DURACION 12 .NUM_BRAZOS 4 .NUM_TROZOS 6 "
            ".RETARDO 0 ]",
            bomba);
        ASSERT_TRUE(trampa && explosivo);
        EXPECT_EQ(cable.GetTipoCompor(), 77);
        TramoCableTrampa tramo{0, 0, 0, nullptr, 100, 0, 0, nullptr};
        cable.RecibeEvento(EVENTO_TRAMPA_TENDIENDO, &tramo);
        EXPECT_EQ(trampa->datos.tendida, 1);
        cable.RecibeEvento(EVENTO_TRAMPA_EXPLOSIVO, &bomba);
        ASSERT_EQ(trampa->datos.explosivo, &bomba);
        EXPECT_EQ(explosivo->registro.trampa, &cable);

        Soldado s(30, c.bando);
        Bicho* cruza = c.laBombaCruza ? &bomba : &s.bicho;
        if (c.laBombaCruza) bomba.SetBandoActual(BANDO_NEUTRAL);
        static_cast<OyenteCable*>(trampa)->RecibeEvento(EVENTO_CABLE_CRUZADO, cruza);
        EXPECT_EQ(explosivo->IsArmada(), c.dispara);
        EXPECT_EQ(trampa->quitar, c.dispara || c.laBombaCruza ? 1 : 0);
        if (c.dispara) {
            EXPECT_EQ(trampa->datos.explosivo, nullptr);
            EXPECT_EQ(explosivo->registro.trampa, nullptr);
            explosivo->Actualiza();
            EXPECT_NE(explosivo->registro.estado & RegistroBomba::EXPLOTADA, 0u);
        }
        trampa->Actualiza();
        EXPECT_EQ(trampa->quitar, 0);
        bomba.PonCompor(nullptr);
    }
}

// A wire destroyed by a blast lets its bomb go, and no longer names it: nothing later reaches a
// bomb that has gone. Only explosives are tied.
TEST(ComporTrampas, ABlastDestroysTheWireAndItLetsItsBombGo)
{
    Bicho cable, bomba, piedra;
    auto* trampa = Crea<ComporTrampaCable>("ComporTrampaCable", "[ ]", cable);
    auto* explosivo = Crea<ComporMina>(
        "ComporMina",
        "[ .RADIOINI 10 .RADIOFIN 40 .ALTURA 30 .VELEXPANSION 2 .DURACION 12 .NUM_BRAZOS 4 .NUM_TROZOS 6 ]", bomba);
    ASSERT_TRUE(trampa && explosivo);
    cable.RecibeEvento(EVENTO_TRAMPA_EXPLOSIVO, &piedra);
    EXPECT_EQ(trampa->datos.explosivo, nullptr);
    cable.RecibeEvento(EVENTO_TRAMPA_EXPLOSIVO, &bomba);
    ASSERT_EQ(trampa->datos.explosivo, &bomba);
    DescImpacto d;
    d.InicializaCon(8, 4);
    ImpactoBicho impacto;
    impacto.descriptor = &d;
    cable.RecibeEvento(EVENTO_IMPACTO, &impacto);
    EXPECT_EQ(trampa->datos.explosivo, nullptr);
    EXPECT_EQ(explosivo->registro.remota, 1);
    explosivo->Actualiza();
    EXPECT_NE(explosivo->registro.estado & RegistroMina::EXPLOTADA, 0u);
    bomba.PonCompor(nullptr);
}

// The sea mine: an enemy touching it leaves it alone, anyone else blows it up on the next tick,
// but not its defuser (a second diver does not replace him); defused, no blast follows.
TEST(ComporTrampas, TheSeaMinesSidesItsDefuserAndNoBlastAfterDefusing)
{
    struct Caso {
        const char* que;
        int32_t bando;
        bool defusor;
        bool desactivada;
        bool explota;
    } casos[] = {
        {"an enemy", BANDO_ALEMAN, false, false, false},      {"an ally", BANDO_ALIADO, false, false, true},
        {"a neutral", BANDO_NEUTRAL, false, false, true},     {"its defuser", BANDO_ALIADO, true, false, false},
        {"after defusing", BANDO_ALIADO, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho mina, otroBuzo;
        // Without a world there is no surface scenario: the binding is refused, the mine still works.
        auto* submarina = Crea<ComporMinaSubmarina>("ComporMinaSubmarina", "[ .EVENTO_AL_DESACTIVAR DESM ]", mina, 1);
        ASSERT_NE(submarina, nullptr);
        EXPECT_EQ(mina.GetTipoCompor(), 45);
        EXPECT_EQ(submarina->eventoAlDesactivar, EmpaquetaCodigo("DESM"));
        Soldado s(0, c.bando);
        if (c.defusor) {
            mina.RecibeEvento(ComporMinaSubmarina::EVENTO_DESACTIVANDO, &s.bicho);
            mina.RecibeEvento(ComporMinaSubmarina::EVENTO_DESACTIVANDO, &otroBuzo);
            EXPECT_EQ(submarina->desactivador, &s.bicho);
        }
        if (c.desactivada) mina.RecibeEvento(ComporMinaSubmarina::EVENTO_DESACTIVA, nullptr);
        mina.RecibeEvento(ComporMinaSubmarina::EVENTO_TOCADA, &s.bicho);
        DescImpacto d;
        d.InicializaCon(c.desactivada ? 8 : 0, 0);
        ImpactoBicho impacto;
        impacto.descriptor = &d;
        mina.RecibeEvento(ComporMinaSubmarina::EVENTO_IMPACTO_MINA, &impacto);
        submarina->Actualiza();
        EXPECT_EQ(submarina->registro.explotada, c.explota ? 1 : 0);
        EXPECT_EQ(submarina->registro.desactivada, c.desactivada ? 1 : 0);
    }
}

// The detonator is made safe once; "EXPLOSION_MAYOR" ignores a grenade's medium blast and takes a
// major one, once; bullets never set an explodable off.
TEST(ComporTrampas, TheDetonatorOnceAndWhatSetsAnExplodableOff)
{
    Bicho detonador;
    auto* alicates =
        Crea<ComporDetonadorAlicates>("ComporDetonadorAlicates", "[ .EVENTO_AL_DESACTIVARSE CORT ]", detonador);
    ASSERT_NE(alicates, nullptr);
    EXPECT_NE(detonador.GetEstado(PALABRA_COMPOR_1) & ComporDetonadorAlicates::MASCARA_DETONADOR, 0u);
    EXPECT_TRUE(AUDesactivarDetonador::IsArmado(&detonador)) << "the cutting order sees what the detonator sets";
    detonador.RecibeEvento(ComporDetonadorAlicates::EVENTO_ALICATES, nullptr);
    EXPECT_EQ(alicates->activo, 0);
    EXPECT_EQ(detonador.GetEstado(PALABRA_COMPOR_1) & ComporDetonadorAlicates::MASCARA_DETONADOR, 0u);
    EXPECT_FALSE(AUDesactivarDetonador::IsArmado(&detonador));

    struct Caso {
        const char* intensidad;
        int32_t codigo, tipo;
        bool explota;
    } casos[] = {
        {"EXPLOSION_MAYOR", 8, 4, false},
        {"EXPLOSION_MAYOR", 8, 3, true},
        {"EXPLOSION_MEDIANA", 8, 4, true},
        {"EXPLOSION_MEDIANA", 8, 0, false},
        {"EXPLOSION_MENOR", 8, 0, true},
        {"EXPLOSION_MENOR", 4, 0, false},
        {"OTRA", 8, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.intensidad << " " << c.codigo << " " << c.tipo);
        Bicho bidon;
        auto* e = Crea<ComporExplotable>(
            "ComporExplotable", std::string("[ .INTENSIDAD_DETECCION ") + c.intensidad + " .EVENTO BIDN .CACHE 1 ]",
            bidon);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(bidon.GetTipoCompor(), 64);
        DescImpacto d;
        d.InicializaCon(c.codigo, c.tipo);
        ImpactoBicho impacto;
        impacto.descriptor = &d;
        bidon.RecibeEvento(ComporExplotable::EVENTO_IMPACTO_EXPLOSION, &impacto);
        EXPECT_EQ(e->explotado, c.explota ? 1 : 0);
        e->Actualiza();
    }
}

class MundoDeUnDueno : public MundoGrabaCargaVacio {
public:
    MundoDeUnDueno() { PonMundoGrabaCarga(this); }
    ~MundoDeUnDueno() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b == &dueno ? "DUENO" : b == &otro ? "OTRO" : nullptr; }
    Bicho* BuscaBicho(const char* n) override
    {
        return std::string(n) == "DUENO" ? &dueno : std::string(n) == "OTRO" ? &otro : nullptr;
    }
    Bicho dueno, otro;
};

// Every trap and device saved and loaded comes back with its record; a save cut short fails the
// load and leaves the behaviour released; a wire naming as its explosive a bicho that is none
// fails the load.
TEST(ComporTrampas, SavesComeBackAndAWireNamingNoExplosiveFailsTheLoad)
{
    struct Caso {
        const char* clase;
        const char* definicion;
        int32_t enlace;
        const char* semilla;
    } casos[] = {
        {"ComporTrampaFoso", "[ ]", 0, "foso"},
        {"ComporCepo", "[ ]", 0, "cepo"},
        {"ComporTrampaCable", "[ ]", 0, "trampa_cable"},
        {"ComporMinaSubmarina", "[ .EVENTO_AL_DESACTIVAR DESM ]", 1, "mina_submarina"},
        {"ComporDetonadorAlicates", "[ .EVENTO_AL_DESACTIVARSE CORT ]", 0, "detonador"},
        {"ComporExplotable", "[ .INTENSIDAD_DETECCION EXPLOSION_MAYOR .ANIEXPLOSION BIDON_ROTO ]", 0, "explotable"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        MundoDeUnDueno mundo;
        auto* original = Crea<Compor>(c.clase, c.definicion, mundo.dueno, c.enlace);
        ASSERT_NE(original, nullptr);
        mundo.dueno.RecibeEvento(ComporTrampaFoso::EVENTO_DESCUBRE, nullptr);
        mundo.dueno.RecibeEvento(EVENTO_CEPO_ARMADO, nullptr);
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return original->Serializa(d, f); });
        EscribeSemillaFuzz("BRDL_SEMILLAS_COMPORES", (std::string("trampa_") + c.semilla).c_str(), FilaFuzz(c.clase),
                           bytes);
        const int32_t tipo = mundo.dueno.GetTipoCompor();
        std::unique_ptr<Compor> leido(RegistroCompor::CreaPorNombre(c.clase));
        bool todo = false;
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido->Serializa(d, f); }, bytes, &todo),
                  0);
        EXPECT_TRUE(todo);
        EXPECT_EQ(mundo.dueno.GetTipoCompor(), tipo);
        if (auto* f = dynamic_cast<ComporTrampaFoso*>(leido.get())) EXPECT_EQ(f->registro.descubierta, 1);
        if (auto* f = dynamic_cast<ComporCepo*>(leido.get())) EXPECT_EQ(f->armado, 1);
        for (size_t corto = 1; corto < bytes.size(); ++corto) {
            std::unique_ptr<Compor> c2(RegistroCompor::CreaPorNombre(c.clase));
            const std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + std::ptrdiff_t(corto));
            EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c2->Serializa(d, f); }, parte), 0)
                << corto;
            EXPECT_FALSE(c2->IsInicializado());
        }
        leido.reset();
        mundo.dueno.PonCompor(nullptr);
    }

    // The wire names the other bicho as its explosive; that bicho turns out to be a soldier.
    MundoDeUnDueno mundo;
    Bicho bomba;
    auto* trampa = Crea<ComporTrampaCable>("ComporTrampaCable", "[ ]", mundo.dueno);
    ASSERT_NE(trampa, nullptr);
    mundo.otro.PonTipoCompor(TIPO_COMPOR_MINA);
    mundo.dueno.RecibeEvento(EVENTO_TRAMPA_EXPLOSIVO, &mundo.otro);
    ASSERT_EQ(trampa->datos.explosivo, &mundo.otro);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return trampa->Serializa(d, f); });
    for (const int32_t tipo : {TIPO_COMPOR_MINA, 30}) {
        mundo.otro.PonTipoCompor(tipo);
        ComporTrampaCable leido;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, bytes) != 0,
                  tipo == 30);
        EXPECT_EQ(leido.IsInicializado(), tipo != 30);
    }
    mundo.dueno.PonCompor(nullptr);
}

}  // namespace
