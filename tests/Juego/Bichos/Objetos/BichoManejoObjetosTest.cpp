// Taking, dropping and handing over items, and the per-bicho queries, on real bichos with real
// carried items and backpacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "MundoObjetosFalso.h"
#include "ObjetoPrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

// What the item operations ask of the player behaviour and of the application, recorded.
class ServiciosObjetosPrueba : public ServiciosPersonajeBicho, public ServiciosAplicacionBicho {
public:
    ServiciosObjetosPrueba()
    {
        PonServiciosPersonajeBicho(this);
        PonServiciosAplicacionBicho(this);
    }
    ~ServiciosObjetosPrueba() override
    {
        PonServiciosAplicacionBicho(nullptr);
        PonServiciosPersonajeBicho(nullptr);
    }
    uint32_t GetFlagsTrajeUsuario(Bicho*) override { return flagsTraje; }
    int32_t PonTrajeUsuario(Bicho* b, Bicho* traje) override
    {
        if (!conUsuario) return 1;
        puestos.push_back({b, traje});
        return 0;
    }
    void PideCambioPantallaTexto(const char* ruta) override { rutas.push_back(ruta); }

    uint32_t flagsTraje = 0;
    bool conUsuario = true;
    std::vector<std::pair<Bicho*, Bicho*>> puestos;
    std::vector<std::string> rutas;
};

// The carried items of a bicho, made for it; and their release with its backpack.
ObjetosPortados* CreaPortados(Bicho* b)
{
    auto* portados = new ObjetosPortados;
    EXPECT_EQ(portados->Inicializa(b), 0);
    return portados;
}
void LiberaObjetos(Bicho& b)
{
    if (b.GetObjetosPortados() != nullptr) {
        b.GetObjetosPortados()->Libera();
        delete b.GetObjetosPortados();
    }
    b.SueltaObjetosPortados();
    // The backpack is the bicho's own: it goes with its contents let go.
    b.SetMochila(nullptr);
}

// A behaviour that keeps the weight it was told about.
class ComporPeso : public Compor {
public:
    void AlAnadirObjeto(int32_t gramos) override { peso += gramos; }
    void AlQuitarObjeto(int32_t gramos) override { peso -= gramos; }
    int32_t peso = 0;
};

// An item with a footprint and an event log.
struct Objeto : ObjetoPrueba {
    explicit Objeto(int32_t tipo, int32_t ancho = 1, int32_t alto = 1, int32_t gramos = 0) : ObjetoPrueba(tipo)
    {
        bicho.SetDimCuadricula(new DimCuadricula{ancho, alto});
        bicho.SetPesoEnGramos(gramos);
    }
};

// A carrier with its carried items and a backpack.
struct Portador {
    explicit Portador(const char* nombre, int32_t columnas = 4, int32_t filas = 4)
    {
        bicho.SetNombre(nombre);
        bicho.SetBandoDefinido(BANDO_ALIADO);
        bicho.SetBandoActual(BANDO_ALIADO);
        bicho.SetObjetosPortados(CreaPortados(&bicho));
        if (columnas > 0) bicho.SetMochila(bicho.CreaMochila(columnas, filas, 0));
    }
    ~Portador()
    {
        LiberaObjetos(bicho);
        if (bicho.GetCompor() == &peso) bicho.SueltaCompor();
    }
    Bicho bicho;
    ComporPeso peso;
};

class BichoManejoObjetos : public ::testing::Test {
protected:
    BichoManejoObjetos()
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&mundo);
    }
    ~BichoManejoObjetos() override { InstalacionJuego::PublicaMundo(nullptr); }
    ServiciosObjetosPrueba servicios;
    Mundo mundo;
};

TEST_F(BichoManejoObjetos, TakingPlacesInTheBackpackAndTellsTheBehaviour)
{
    Portador p("COMANDO");
    p.bicho.PonCompor(&p.peso);
    Objeto botiquin(OBJ_BOTIQUIN, 2, 1, 300), cuchillo(OBJ_CUCHILLO, 1, 1, 50), sinCelda(OBJ_GRANADA, 1, 1, 10);
    EXPECT_TRUE(p.bicho.CabeObjeto(botiquin.Ptr()));
    ASSERT_EQ(p.bicho.CogeObjeto(botiquin.Ptr(), 0, -1, 0), 0);
    ASSERT_EQ(p.bicho.CogeObjeto(cuchillo.Ptr(), 0, 3, 2), 0);
    // An item whose creature bit 0x4 is set is carried without a cell.
    sinCelda->PonEstado(PALABRA_CRIATURA, 0x4);
    ASSERT_EQ(p.bicho.CogeObjeto(sinCelda.Ptr(), 0, -1, 0), 0);
    EXPECT_EQ(p.bicho.GetNumObjetos(), 3);
    EXPECT_EQ(p.peso.peso, 360);
    EXPECT_EQ(p.bicho.GetMochila()->GetCeldaEn(0, 0)->objeto, botiquin.Ptr());
    EXPECT_EQ(p.bicho.GetMochila()->GetCeldaEn(3, 2)->objeto, cuchillo.Ptr());
    EXPECT_EQ(p.bicho.GetMochila()->BuscaCelda(sinCelda.Ptr()), nullptr);
    EXPECT_EQ(botiquin->GetPortador(), &p.bicho);
    EXPECT_EQ(p.bicho.BuscaObjetoDeTipo(OBJ_CUCHILLO), cuchillo.Ptr());
    EXPECT_TRUE(p.bicho.TieneObjetoDeTipo(OBJ_GRANADA));
    EXPECT_EQ(p.bicho.CuentaObjetosDeTipo(OBJ_BOTIQUIN), 1);

    // The set-aside mark, asked from the item.
    botiquin->MarcaEntradaEnPortador(true);
    EXPECT_TRUE(botiquin->GetMarcaEntradaEnPortador());
    EXPECT_EQ(p.bicho.CuentaObjetosDeTipo(OBJ_BOTIQUIN), 0);
    botiquin->MarcaEntradaEnPortador(false);

    // Removing without placing: no carrier, no cell, still hidden, weight given back.
    p.bicho.QuitaObjeto(cuchillo.Ptr());
    EXPECT_EQ(cuchillo->GetPortador(), nullptr);
    EXPECT_EQ(cuchillo->GetVisible(), 0);
    EXPECT_EQ(p.bicho.GetMochila()->GetCeldaEn(3, 2), nullptr);
    EXPECT_EQ(p.peso.peso, 310);

    // A full backpack takes nothing more; without a backpack nothing fits.
    Objeto grande(OBJ_BOTELLA, 5, 5);
    EXPECT_FALSE(p.bicho.CabeObjeto(grande.Ptr()));
    Portador sinMochila("CONDUCTOR", 0);
    EXPECT_FALSE(sinMochila.bicho.CabeObjeto(cuchillo.Ptr()));
    Bicho nada;
    EXPECT_EQ(nada.GetNumObjetos(), 0);
    EXPECT_EQ(nada.BuscaObjetoDeTipo(OBJ_BOTIQUIN), nullptr);
}

TEST_F(BichoManejoObjetos, DroppingRestoresExactlyTheSavedListsNextToTheCarrier)
{
    Portador p("COMANDO");
    p.bicho.SetEscenario(2);
    p.bicho.PonPosicion({10, 20, 0});
    Bicho* botiquin = new Bicho;  // the world deletes it
    ASSERT_TRUE(mundo.AnadeBicho(botiquin));
    const uint16_t listas = LISTA_SELE | LISTA_VISI | LISTA_EJEC | LISTA_FLAS;
    mundo.AnadeBichoListas(botiquin, listas);
    mundo.AplicaOperacionesListas();

    p.bicho.CogeObjeto(botiquin, 0, -1, 0);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(botiquin->GetBitsListas(), 0);
    // No spot found (the carrier stands on no floor): the item lands where its carrier stands.
    p.bicho.DejaObjetoEnSuelo(botiquin);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(botiquin->GetBitsListas(), listas);
    EXPECT_EQ(botiquin->GetPortador(), nullptr);
    EXPECT_EQ(botiquin->GetVisible(), 1);
    EXPECT_EQ(botiquin->GetEscenario(), 2);
    EXPECT_EQ(botiquin->GetPosicion().x, 10.0f);
    EXPECT_EQ(p.bicho.GetMochila()->BuscaCelda(botiquin), nullptr);

    // `SueltaYOculta` drops it the same way, then hides it.
    p.bicho.PonPosicion({30, 40, 0});
    p.bicho.CogeObjeto(botiquin, 0, -1, 0);
    p.bicho.SueltaYOculta(botiquin);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(botiquin->GetPosicion().x, 30.0f);
    EXPECT_EQ(botiquin->GetVisible(), 0);
    EXPECT_EQ(botiquin->GetDibujado(), 0);
    EXPECT_EQ(botiquin->GetBitsListas(), listas);

    // Putting down at a given place.
    p.bicho.CogeObjeto(botiquin, 0, -1, 0);
    p.bicho.SacaObjetoDeGrupo(botiquin, 1, 2, 3, nullptr, 5);
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(botiquin->GetEscenario(), 5);
    EXPECT_EQ(botiquin->GetPosicion().z, 3.0f);
    EXPECT_EQ(botiquin->GetVisible(), 1);
}

// A soldier a patrol makes is handed his uniform and weapon before he has carried anything: he
// carries them all the same, and they leave the world instead of lying at his feet.
TEST_F(BichoManejoObjetos, ABichoThatHasCarriedNothingYetStillTakesTheItemOutOfTheWorld)
{
    Bicho soldado;
    soldado.SetNombre("SOLDADO");
    ASSERT_EQ(soldado.GetObjetosPortados(), nullptr);
    Bicho* arma = new Bicho;  // the world deletes it
    ASSERT_TRUE(mundo.AnadeBicho(arma));
    mundo.AnadeBichoListas(arma, LISTA_SELE | LISTA_VISI | LISTA_EJEC);
    mundo.AplicaOperacionesListas();

    EXPECT_EQ(soldado.CogeObjeto(arma, 0, -1, -1), 0);
    mundo.AplicaOperacionesListas();
    ASSERT_NE(soldado.GetObjetosPortados(), nullptr);
    EXPECT_EQ(soldado.GetNumObjetos(), 1);
    EXPECT_EQ(arma->GetPortador(), &soldado);
    EXPECT_EQ(arma->GetBitsListas(), 0);
    EXPECT_EQ(arma->GetVisible(), 0);
    soldado.DejaObjetoEnSuelo(arma);
    LiberaObjetos(soldado);
}

TEST_F(BichoManejoObjetos, HandingOverMovesTheEntryTheCellAndTheWeight)
{
    Portador a("COMANDO"), b("ESPIA", 2, 1);
    a.bicho.PonCompor(&a.peso);
    b.bicho.PonCompor(&b.peso);
    Objeto grande(OBJ_BOTELLA, 2, 2, 500), pequeno(OBJ_BOTIQUIN, 1, 1, 200);
    a.bicho.CogeObjeto(grande.Ptr(), 0, -1, 0);
    a.bicho.CogeObjeto(pequeno.Ptr(), 0, -1, 0);
    // The first item does not fit in the receiver's 2 x 1 grid: nothing moves, whatever follows.
    EXPECT_EQ(a.bicho.PasaObjetosA(&b.bicho), 0);
    EXPECT_EQ(a.bicho.GetNumObjetos(), 2);
    EXPECT_EQ(b.bicho.GetNumObjetos(), 0);
    EXPECT_FALSE(a.bicho.PasaObjetoA(grande.Ptr(), &b.bicho));

    EXPECT_TRUE(a.bicho.PasaObjetoA(pequeno.Ptr(), &b.bicho));
    EXPECT_EQ(pequeno->GetPortador(), &b.bicho);
    EXPECT_EQ(b.bicho.GetMochila()->GetCeldaEn(0, 0)->objeto, pequeno.Ptr());
    EXPECT_EQ(a.bicho.GetMochila()->BuscaCelda(pequeno.Ptr()), nullptr);
    EXPECT_EQ(a.peso.peso, 500);
    EXPECT_EQ(b.peso.peso, 200);
    // Everything back to a: it fits there.
    EXPECT_EQ(b.bicho.PasaObjetosA(&a.bicho), 1);
    EXPECT_EQ(a.bicho.GetNumObjetos(), 2);
    Portador vacio("RATERO");
    EXPECT_EQ(vacio.bicho.PasaObjetosA(&a.bicho), -1);
    EXPECT_EQ(a.bicho.PasaObjetoACelda(pequeno.Ptr(), nullptr, 0, 0, 0), 1);
}

// The events an item hears, with the receiver handed over with event 44.
class ComporEventos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back(codigo);
        if (codigo == 44) receptor = static_cast<Bicho*>(parametro);
    }
    std::vector<int32_t> eventos;
    Bicho* receptor = nullptr;
};

TEST_F(BichoManejoObjetos, TheItemHearsEachStepAndAStackMergeCountsAsFitting)
{
    Portador a("COMANDO"), b("ESPIA");
    Objeto botiquin(OBJ_BOTIQUIN);
    ComporEventos eventos;
    ASSERT_EQ(botiquin->SetCompor(&eventos), 0);
    a.bicho.CogeObjeto(botiquin.Ptr(), 0, -1, 0);
    a.bicho.PasaObjetoA(botiquin.Ptr(), &b.bicho);
    b.bicho.DejaObjetoEnSuelo(botiquin.Ptr());
    b.bicho.CogeObjeto(botiquin.Ptr(), 0, -1, 0);
    b.bicho.QuitaObjeto(botiquin.Ptr());
    EXPECT_EQ(eventos.eventos, (std::vector<int32_t>{43, 44, 45, 42, 43, 42}));
    EXPECT_EQ(eventos.receptor, &b.bicho);
    botiquin->SueltaCompor();

    // A full backpack still takes an item that merges into a carried stack within its limit.
    ParametrosPrueba parametros;
    parametros.valores["MAXBOTIQUINESFUSIONABLES"] = 3;
    Portador lleno("COMANDO", 1, 1);
    Objeto pila(OBJ_BOTIQUIN), otro(OBJ_BOTIQUIN), tercero(OBJ_BOTIQUIN);
    pila.datos[0] = 2;
    otro.datos[0] = 1;
    tercero.datos[0] = 2;
    lleno.bicho.CogeObjeto(pila.Ptr(), 0, -1, 0);
    EXPECT_TRUE(lleno.bicho.CabeObjeto(otro.Ptr()));
    EXPECT_FALSE(lleno.bicho.CabeObjeto(tercero.Ptr()));  // 2 + 2 is over the limit, and no cell is free
}

TEST_F(BichoManejoObjetos, ContentsReadInsideACarrierAreCarried)
{
    Portador p("CAJA");
    Objeto conCelda(OBJ_GRANADA), sinCelda(OBJ_CUCHILLO);
    sinCelda->SetDimCuadricula(nullptr);
    EXPECT_EQ(ColocaObjetoEnPortador(&p.bicho, conCelda.Ptr()), 0);
    EXPECT_EQ(ColocaObjetoEnPortador(&p.bicho, sinCelda.Ptr()), 0);
    EXPECT_EQ(p.bicho.GetNumObjetos(), 2);
    EXPECT_NE(p.bicho.GetMochila()->BuscaCelda(conCelda.Ptr()), nullptr);
    EXPECT_EQ(p.bicho.GetMochila()->BuscaCelda(sinCelda.Ptr()), nullptr);
    EXPECT_EQ(sinCelda->GetPortador(), &p.bicho);
    // A carrier that carries nothing, or one with a cabin, does not take it here.
    Bicho vacio;
    Objeto otro(OBJ_GRANADA);
    EXPECT_EQ(ColocaObjetoEnPortador(&vacio, otro.Ptr()), 1);
    static int32_t cabina;
    p.bicho.SetHabitaculo(reinterpret_cast<Habitaculo*>(&cabina));
    EXPECT_EQ(ColocaObjetoEnPortador(&p.bicho, otro.Ptr()), 1);
    p.bicho.SetHabitaculo(nullptr);
    EXPECT_EQ(ColocaObjetoEnPortador(nullptr, otro.Ptr()), 1);
    EXPECT_EQ(otro->GetPortador(), nullptr);
}

TEST_F(BichoManejoObjetos, TheFacesWalkTheCarriedItemsAndReadAWeaponsAmmunition)
{
    Portador p("COMANDO");
    Objeto pistola(OBJ_PISTOLA), botiquin(OBJ_BOTIQUIN);
    Arma(pistola, 1, 12);
    p.bicho.CogeObjeto(pistola.Ptr(), 0, -1, 0);
    p.bicho.CogeObjeto(botiquin.Ptr(), 0, -1, 0);
    botiquin->MarcaEntradaEnPortador(true);  // set aside still counts
    ServiciosConsultasBicho consultas;
    EXPECT_EQ(consultas.GetObjetoPortado(&p.bicho, 0), pistola.Ptr());
    EXPECT_EQ(consultas.GetObjetoPortado(&p.bicho, 1), botiquin.Ptr());
    EXPECT_EQ(consultas.GetObjetoPortado(&p.bicho, 2), nullptr);
    EXPECT_EQ(consultas.GetObjetoPortado(&p.bicho, -1), nullptr);
    EXPECT_EQ(consultas.GetObjetoPortado(nullptr, 0), nullptr);
    ASSERT_NE(consultas.GetMunicion(pistola.Ptr()), nullptr);
    EXPECT_EQ(*consultas.GetMunicion(pistola.Ptr()), 12);
    EXPECT_EQ(consultas.GetMunicion(botiquin.Ptr()), nullptr);
    // The sniper's shot spends a cartridge of the rifle he carries.
    Objeto rifle(OBJ_RIFLE_FRANCO);
    Arma(rifle, 1, 5);
    p.bicho.CogeObjeto(rifle.Ptr(), 0, -1, 0);
    GastaBalaRifleFranco(&p.bicho);
    EXPECT_EQ(rifle.datos[1], 4);
}

// The roster for the suit rule: the commando (identity 1) and the dog (identity 9).
Bicho* g_rosterComando = nullptr;
Bicho* g_rosterPerro = nullptr;
Bicho* BuscaRoster(const char* nombre, int32_t)
{
    if (std::string(nombre) == "COMANDO") return g_rosterComando;
    if (std::string(nombre) == "BRUNDO") return g_rosterPerro;
    return nullptr;
}

TEST_F(BichoManejoObjetos, AnAlliedSnowSuitIsPutOnAtOnceByASquadMemberWearingNone)
{
    Portador dador("ESPIA"), comando("COMANDO"), perro("BRUNDO");
    g_rosterComando = &comando.bicho;
    g_rosterPerro = &perro.bicho;
    RellenaPlantilla(&BuscaRoster);

    struct Caso {
        const char* nombre;
        Bicho* receptor;
        uint32_t flags;
        bool conUsuario;
        bool puesto;
    } casos[] = {
        {"commando wearing nothing", &comando.bicho, 0, true, true},
        {"commando already in a suit", &comando.bicho, 0x40, true, false},
        {"commando without a player behaviour", &comando.bicho, 0, false, false},
        {"the dog", &perro.bicho, 0, true, false},
    };
    for (const Caso& c : casos) {
        servicios.flagsTraje = c.flags;
        servicios.conUsuario = c.conUsuario;
        servicios.puestos.clear();
        Bicho* traje = new Bicho;  // the world deletes it
        DatosTraje datos;
        datos.tipoTraje = TRAJE_NIEVE_ALIADO;
        traje->SetTipoCompor(OBJ_TRAJE, &datos);
        ASSERT_TRUE(mundo.AnadeBicho(traje));
        mundo.AplicaOperacionesListas();
        dador.bicho.CogeObjeto(traje, 0, -1, 0);
        ASSERT_TRUE(dador.bicho.PasaObjetoA(traje, c.receptor)) << c.nombre;
        EXPECT_EQ(servicios.puestos.size(), c.puesto ? 1u : 0u) << c.nombre;
        EXPECT_EQ(c.receptor->GetNumObjetos(), c.puesto ? 0 : 1) << c.nombre;
        if (!c.puesto) c.receptor->QuitaObjeto(traje);
        traje->SetTipoCompor(0, nullptr);
        mundo.BorraBicho(traje);
        mundo.AplicaOperacionesListas();
    }
    VaciaPlantilla();
}

TEST_F(BichoManejoObjetos, DefaultBackpackAndTheScriptedAllysWeaponSquare)
{
    Bicho comando;
    comando.SetNombre("COMANDO");
    comando.SetBandoDefinido(BANDO_ALIADO);
    comando.CreaMochilaPorDefecto();
    ASSERT_NE(comando.GetMochila(), nullptr);
    ASSERT_NE(comando.GetObjetosPortados(), nullptr);
    EXPECT_EQ(comando.GetMochila()->GetColumnas(), 4);
    EXPECT_EQ(comando.GetMochila()->GetFilas(), 6);
    Mochila* antes = comando.GetMochila();
    comando.CreaMochilaPorDefecto();
    EXPECT_EQ(comando.GetMochila(), antes);
    Bicho aleman;
    aleman.SetNombre("COMANDO");
    aleman.SetBandoDefinido(BANDO_ALEMAN);
    aleman.CreaMochilaPorDefecto();
    EXPECT_EQ(aleman.GetMochila(), nullptr);

    // The weapon square: grid graphic 2 wants a rifle at (0, 0).
    Portador aliado("CHUSMA", 0);
    aliado.bicho.SetMochila(aliado.bicho.CreaMochila(3, 3, 2));
    Objeto rifle(OBJ_RIFLE), pistola(OBJ_PISTOLA);
    EXPECT_FALSE(aliado.bicho.TieneArmaEnCelda());  // not a scripted ally
    aliado.bicho.SetTipoCompor(28, nullptr);
    EXPECT_FALSE(aliado.bicho.TieneArmaEnCelda());
    aliado.bicho.CogeObjeto(pistola.Ptr(), 0, 0, 0);
    EXPECT_FALSE(aliado.bicho.TieneArmaEnCelda());
    aliado.bicho.QuitaObjeto(pistola.Ptr());
    aliado.bicho.CogeObjeto(rifle.Ptr(), 0, 0, 0);
    EXPECT_TRUE(aliado.bicho.TieneArmaEnCelda());
    LiberaObjetos(comando);
}

TEST(BichoConsultasObjetos, SpeedsWithoutAnAllyRowFollowTheKind)
{
    struct Caso {
        int32_t tipo;
        float andar, nadar, nadarRapido, extra;
    } casos[] = {{8, 3, 3, 3, 2},   {30, 3, 3, 3, 2},   {75, 2.5f, 2.5f, 2.5f, -1},
                 {86, 15, 5, 9, 5}, {124, 6, 6, 6, -1}, {11, -1, -1, -1, -1}};
    for (const Caso& c : casos) {
        Bicho b;
        b.SetTipoCompor(c.tipo, nullptr);
        EXPECT_EQ(b.GetVelocidadAndar(), c.andar) << c.tipo;
        EXPECT_EQ(b.GetVelocidadCorrer(), c.andar) << c.tipo;
        EXPECT_EQ(b.GetVelocidadAgachado(), c.andar) << c.tipo;
        EXPECT_EQ(b.GetVelocidadBucear(), c.andar) << c.tipo;
        EXPECT_EQ(b.GetVelocidadBucearRapido(), c.andar) << c.tipo;
        EXPECT_EQ(b.GetVelocidadNadar(), c.nadar) << c.tipo;
        EXPECT_EQ(b.GetVelocidadNadarRapido(), c.nadarRapido) << c.tipo;
        EXPECT_EQ(b.GetVelocidadExtra(), c.extra) << c.tipo;
    }
}

TEST(BichoConsultasObjetos, AllyFactorLifeAndTheNotebookDot)
{
    struct Caso {
        int32_t bando;
        uint32_t criatura;
        int32_t tipo;
        float factor;
    } casos[] = {{BANDO_ALIADO, 0, 11, 2}, {BANDO_ALEMAN, 0x100, 0, 2}, {BANDO_NEUTRAL, 0x200, 0, 2},
                 {BANDO_ALEMAN, 0, 8, 2},  {BANDO_ALEMAN, 0, 30, 2},    {BANDO_NEUTRAL, 0, 86, 4},
                 {BANDO_ALEMAN, 0, 11, -1}};
    for (const Caso& c : casos) {
        Bicho b;
        b.SetBandoActual(c.bando);
        b.PonEstado(PALABRA_CRIATURA, c.criatura);
        b.SetTipoCompor(c.tipo, nullptr);
        EXPECT_EQ(b.GetFactorAliado(), c.factor) << c.bando << " " << c.tipo;
        if (c.factor < 0) {
            EXPECT_EQ(b.GetOtroValorAliado(), -1.0f);
        }
    }
    Bicho herido;
    herido.SetVidaMaxima(80);
    herido.SetVida(20);
    EXPECT_EQ(herido.GetPorcentajeVida(), 25.0f);
    herido.SetVidaMaxima(0);
    EXPECT_EQ(herido.GetPorcentajeVida(), 0.0f);

    PoligonoMapa suelo, fuera;
    fuera.flags = POLIGONO_FUERA_MAPA;
    Bicho b, coche, portador;
    EXPECT_FALSE(b.EnLibreta());  // no floor
    b.SetPoligono(&suelo);
    EXPECT_TRUE(b.EnLibreta());
    b.SetEnLibreta(0);
    EXPECT_FALSE(b.EnLibreta());
    b.SetEnLibreta(1);
    b.PonPortador(&portador);
    EXPECT_FALSE(b.EnLibreta());
    b.PonPortador(nullptr);
    b.PonVehiculo(&coche);
    EXPECT_FALSE(b.EnLibreta());  // the vehicle's floor counts
    coche.SetPoligono(&suelo);
    EXPECT_FALSE(b.EnLibreta());
    coche.SetTipoCompor(101, nullptr);
    EXPECT_TRUE(b.EnLibreta());
    coche.SetPoligono(&fuera);
    EXPECT_FALSE(b.EnLibreta());
    b.PonVehiculo(nullptr);

    b.SetColorLibreta(3);
    EXPECT_EQ(b.GetColorPuntoLibreta(), 3);
    b.SetBitsListas(LISTA_FLAS | LISTA_SELP);
    EXPECT_EQ(b.GetColorPuntoLibreta(), 7);
    b.SetTipoCompor(2, nullptr);
    EXPECT_EQ(b.GetColorPuntoLibreta(), 3);
    b.SetTipoCompor(0, nullptr);
    b.SetBitsListas(LISTA_FLAS);
    EXPECT_EQ(b.GetColorPuntoLibreta(), 3);
    b.SetBitsListas(0);

    b.SetDimCuadricula(new DimCuadricula);
    b.SetGraficoCuadricula(9);
    EXPECT_EQ(b.GetDimCuadricula()->grafico, 9);
    b.SetDimCuadricula(nullptr);
}

TEST_F(BichoManejoObjetos, TheSpecialObjectPathIsRefusedWhenTooLongAndKeptInsideTheDataFolder)
{
    // The folder takes 23 of the path's 199 characters: a longer name is refused, never cut into
    // another one.
    const std::string justo(199 - 23, 'F');
    struct Caso {
        std::string nombre;
        std::string ruta;  // "" when nothing is shown
    } casos[] = {
        {"CARTA.JPG", "DATA\\OBJETOSESPECIALES\\CARTA.JPG"},
        {justo, "DATA\\OBJETOSESPECIALES\\" + justo},
        {justo + "F", ""},
        {std::string(300, 'F'), ""},
        {"..\\..\\SECRETO.JPG", ""},
        {"", ""},
    };
    for (const Caso& c : casos) {
        servicios.rutas.clear();
        Bicho b;
        char* nombre = new char[c.nombre.size() + 1];
        std::memcpy(nombre, c.nombre.c_str(), c.nombre.size() + 1);
        b.SetNombreObjetoEspecial(nombre);
        b.CargaObjetoEspecial();
        if (c.ruta.empty()) {
            EXPECT_TRUE(servicios.rutas.empty()) << c.nombre;
        } else {
            ASSERT_EQ(servicios.rutas.size(), 1u) << c.nombre;
            EXPECT_EQ(servicios.rutas[0], c.ruta);
            EXPECT_EQ(servicios.rutas[0].size() <= 199u, true);
        }
    }
}

TEST(BichoObjetoCompatible, FindsALimitedWeaponOfTheSameKindSetAsideOrNot)
{
    Bicho portador;
    ObjetosPortados portados;
    portados.Inicializa(&portador);
    portador.SetObjetosPortados(&portados);
    ObjetoPrueba pistola(OBJ_PISTOLA), infinita(OBJ_PISTOLA), rifle(OBJ_RIFLE), nueva(OBJ_PISTOLA);
    Arma(pistola, 1, 5);
    Arma(infinita, 1, MUNICION_INFINITA);
    Arma(rifle, 1, 5);
    Arma(nueva, 1, 3);
    portados.Anade(infinita.Ptr());
    portados.Anade(rifle.Ptr());
    EXPECT_EQ(BuscaObjetoPortadoCompatible(&portador, nueva.Ptr()), nullptr);
    portados.Anade(pistola.Ptr());
    portados.MarcaEntrada(pistola.Ptr(), true);
    EXPECT_EQ(BuscaObjetoPortadoCompatible(&portador, nueva.Ptr()), pistola.Ptr());
    EXPECT_EQ(BuscaObjetoPortadoCompatible(&portador, pistola.Ptr()), nullptr);  // never itself
    Arma(nueva, 1, MUNICION_INFINITA);
    EXPECT_EQ(BuscaObjetoPortadoCompatible(&portador, nueva.Ptr()), nullptr);
    Bicho sinNada;
    EXPECT_EQ(BuscaObjetoPortadoCompatible(&sinNada, pistola.Ptr()), nullptr);
    portador.SueltaObjetosPortados();
    portados.Vacia();
}

using Bytes = std::vector<uint8_t>;

Bytes GrabaBicho(Bicho& b)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return b.Graba(d, f); });
}

int32_t CargaBicho(Bicho& b, const Bytes& bytes)
{
    return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return b.Graba(d, f); }, bytes);
}

TEST(BichoInventarioGrabado, AFullInventorySavesAndLoadsBack)
{
    MundoObjetosFalso nombres;
    Bytes bytes;
    Objeto pistola(OBJ_PISTOLA, 2, 1), botiquin(OBJ_BOTIQUIN), granada(OBJ_GRANADA);
    {
        Bicho comando;
        ASSERT_EQ(comando.Crea("COMANDO", "ALIADO", nullptr, nullptr), 0);
        comando.CreaMochilaPorDefecto();
        ASSERT_NE(comando.GetMochila(), nullptr);
        nombres.Nombra(&comando, "COMANDO");
        nombres.Nombra(pistola.Ptr(), "Pistola1");
        nombres.Nombra(botiquin.Ptr(), "Botiquin1");
        nombres.Nombra(granada.Ptr(), "Granada1");
        granada->SetBitsListas(LISTA_SELE | LISTA_VISI);
        comando.CogeObjeto(pistola.Ptr(), 0, -1, 0);
        comando.CogeObjeto(botiquin.Ptr(), 0, 3, 5);
        comando.CogeObjeto(granada.Ptr(), 0, -1, 0);
        comando.MueveEnMochila(botiquin.Ptr(), 2, 4, 1);
        bytes = GrabaBicho(comando);
        comando.QuitaObjeto(pistola.Ptr());
        comando.QuitaObjeto(botiquin.Ptr());
        comando.QuitaObjeto(granada.Ptr());
        nombres.Nombra(&comando, "");
    }
    Bicho leido;
    nombres.Nombra(&leido, "COMANDO");
    ASSERT_EQ(CargaBicho(leido, bytes), 0);
    ASSERT_NE(leido.GetObjetosPortados(), nullptr);
    ASSERT_NE(leido.GetMochila(), nullptr);
    EXPECT_EQ(leido.GetObjetosPortados()->GetPortador(), &leido);
    EXPECT_EQ(leido.GetNumObjetos(), 3);
    EXPECT_EQ(leido.GetObjetosPortados()->GetPrimero(), pistola.Ptr());
    EXPECT_EQ(leido.GetObjetosPortados()->BuscaEntrada(granada.Ptr())->listas, LISTA_SELE | LISTA_VISI);
    EXPECT_EQ(leido.GetMochila()->GetColumnas(), 4);
    EXPECT_EQ(leido.GetMochila()->GetFilas(), 6);
    EXPECT_EQ(leido.GetMochila()->GetCeldaEn(0, 0)->objeto, pistola.Ptr());
    const CeldaMochila* celda = leido.GetMochila()->BuscaCelda(botiquin.Ptr());
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->columna, 2);
    EXPECT_EQ(celda->fila, 4);
    EXPECT_EQ(celda->girado, 1);
    EXPECT_EQ(GrabaBicho(leido), bytes);

    // Every shortened record is refused and leaves no parts.
    for (size_t corte = 1; corte < bytes.size(); corte += 7) {
        Bicho roto;
        EXPECT_EQ(CargaBicho(roto, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(corte))), 1);
        EXPECT_EQ(roto.GetObjetosPortados(), nullptr) << corte;
        EXPECT_EQ(roto.GetMochila(), nullptr) << corte;
    }
}

}  // namespace
