// The world's chunk of a saved game over the demo mission: saved, loaded into a fresh world and
// saved again, byte for byte; both worlds ticking on in step; a save that fails half-way leaving
// the running world and the previous save file as they were; damaged saves refused cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Armas/EfectoRastro.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mundo/PuntosHuida.h"
#include "Juego/Mundo/ZonasPerdidas.h"
#include "Juego/Mundo/MarcaPosicion.h"
#include "Juego/Percepcion/ListaAvistamientos.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "Juego/Script/ListaEmisoresParticulas.h"
#include "Juego/Script/ListaRastros.h"
#include "Juego/Script/MapasEscenario.h"
#include "Juego/Script/RegistroEstimulos.h"
#include "Juego/Script/ZonasAlarma.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/RutasVehiculosMision.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mapa/ServiciosMundo.h"
#include "Juego/Registros/Registros.h"
#include "base/ChecksumXOR.h"
#include "comun/EscenaDemo.h"
#include "comun/MundoDemoGuardado.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

namespace {

using escena_demo::EscenaDemo;

constexpr int32_t kTicksAntes = 40;

// What a fresh world asks of the viewers: there are none of its own. Given another world's
// services, it is shown by that world's viewers, on the same scenarios.
class SinVisores : public ServiciosMundo {
public:
    bool HayVisores() override { return false; }
    Bicho* GetBichoPuntoRaton() override { return nullptr; }
    void QuitaBichoPuntoRaton() override {}
    void ReiniciaCamaraBajoRaton() override {}
    void GetVisoresMostrados(std::vector<const VisorVista*>& visores) override
    {
        if (prestados) prestados->GetVisoresMostrados(visores);
    }

    ServiciosMundo* prestados = nullptr;
};

// The demo world loaded and ticked, the mission's world section at hand, and a second, fresh
// world prepared as the game prepares one before it reads a saved game into it.
class MundoGrabaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        // As at the program's start: every registered class can be named for a save.
        InicializaRegistrosClases();
        for (int32_t i = 0; i < kTicksAntes; ++i) escena.Tick();
        ASSERT_TRUE(mision.Lee());
        seccion = mision.Get();
    }
    void TearDown() override
    {
        if (fresco) {
            InstalacionJuego::PublicaMundo(fresco.get());
            fresco->Libera();
            fresco.reset();
        }
        InstalacionJuego::PublicaMundo(&escena.GetMundo());
        mision.Libera();
    }

    Mundo& Fresco()
    {
        fresco = std::make_unique<Mundo>();
        // The pools made anew, as a saved game's load makes them before its world.
        EXPECT_EQ(CreaPoolsNavegacionMision(), 0);
        EXPECT_EQ(InstalacionJuego::Instancia().PreparaMundo(*fresco), 0);
        fresco->SetServicios(&visor);
        fresco->SetEntidades(&EntidadesMundo::Instancia());
        return *fresco;
    }

    // Loads the bytes into the fresh world (the running world again the current one afterwards).
    int32_t CargaEnFresco(const std::vector<uint8_t>& bytes)
    {
        Mundo& m = Fresco();
        InstalacionJuego::PublicaMundo(&m);
        FlujoLecturaMemoria f;
        f.SetDatos(bytes.data(), uint32_t(bytes.size()));
        const int32_t r = !m.LlamaConNodo(seccion, 0, &f);
        InstalacionJuego::PublicaMundo(&escena.GetMundo());
        return r;
    }

    EscenaDemo escena;
    SinVisores visor;
    SeccionMundoDemo mision;
    const NodoDatos* seccion = nullptr;
    std::unique_ptr<Mundo> fresco;
};

// The commando's trails (one active, one still new) go into the world's save and come back in a
// loaded world, named and bound to the loaded commando, and saving that world gives the same bytes.
TEST_F(MundoGrabaDemo, LosRastrosVuelvenConLaPartida)
{
    Mundo& original = escena.GetMundo();
    ListaRastros* rastros = original.Gestores().GetRastros().get();
    ASSERT_NE(rastros, nullptr);
    Bicho* comando = original.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    ASSERT_TRUE(rastros->AnadeDeBicho(comando, 40));
    escena.Tick();
    ASSERT_TRUE(rastros->AnadeDeBicho(comando, EfectoRastro::VIDA_ETERNA));
    ASSERT_EQ(rastros->GetNumActivos(), 1);
    const std::string nombre = rastros->GetActivo(0)->GetNombre();
    const std::vector<uint8_t> bytes = GrabaMundo(original);
    ASSERT_EQ(CargaEnFresco(bytes), 0);
    ListaRastros* leidos = fresco->Gestores().GetRastros().get();
    ASSERT_NE(leidos, nullptr);
    EXPECT_TRUE(leidos->IsActiva());
    ASSERT_EQ(leidos->GetNumActivos(), 1);
    ASSERT_EQ(leidos->GetNumNuevos(), 1);
    EXPECT_EQ(leidos->GetActivo(0)->GetNombre(), nombre);
    EXPECT_EQ(leidos->GetActivo(0)->GetVida(), 39);
    EXPECT_EQ(leidos->GetActivo(0)->GetOrigen(), fresco->BuscaBicho("Comando"));
    EXPECT_NE(leidos->GetActivo(0)->GetOrigen(), nullptr);
    EXPECT_EQ(leidos->GetNuevo(0)->GetVida(), EfectoRastro::VIDA_ETERNA);
    EXPECT_EQ(GrabaMundo(*fresco), bytes);
}

// The squad roster a load fills names the loaded world's squad: the roster's names are capitals,
// the demo's bichos are not, and the load's lookup ignores case as the running world's does (a
// roster left empty loses, among others, the squad's running footsteps).
TEST_F(MundoGrabaDemo, LaPlantillaCargadaNombraALaEscuadraCargada)
{
    // The commando named as the demo names its sniper, "Francotirador"; saving fills the roster
    // from the running world.
    Bicho* comando = escena.GetMundo().BuscaBicho("COMANDO");
    ASSERT_NE(comando, nullptr);
    comando->SetNombre("Comando");
    const std::vector<uint8_t> bytes = GrabaMundo(escena.GetMundo());
    std::vector<std::string> nombres;  // per identity, the name of the roster's bicho ("" for none)
    for (int32_t i = 0; i < NUM_IDENTIDADES_ALIADO; ++i) {
        const Bicho* b = GetBichoPlantilla(i);
        nombres.push_back(b != nullptr ? b->GetNombre() : "");
    }
    ASSERT_EQ(nombres[ALIADO_COMANDO], "Comando");
    ASSERT_EQ(CargaEnFresco(bytes), 0);
    for (int32_t i = 0; i < NUM_IDENTIDADES_ALIADO; ++i) {
        SCOPED_TRACE(i);
        if (nombres[size_t(i)].empty()) {
            EXPECT_EQ(GetBichoPlantilla(i), nullptr);
            continue;
        }
        Bicho* cargado = fresco->BuscaBicho(nombres[size_t(i)].c_str());
        ASSERT_NE(cargado, nullptr);
        EXPECT_EQ(GetBichoPlantilla(i), cargado);
        EXPECT_EQ(GetIdentidadBicho(cargado), i);
    }
}

TEST_F(MundoGrabaDemo, LaDemoGrabadaYCargadaGrabaLoMismoYSigueAlMismoPaso)
{
    Mundo& original = escena.GetMundo();
    // The first save of a world read from its mission already equals the second: saving changes
    // nothing (the carried items published their kind when their owner was bound).
    const std::vector<uint8_t> primera = GrabaMundo(original);
    ASSERT_GT(primera.size(), 100u);
    EXPECT_EQ(GrabaMundo(original), primera);
    // The names come first, in the order of the master set.
    ASSERT_EQ(std::memcmp(primera.data() + 1, "MUND", 4), 0);
    const std::string_view comando = "COMANDO";
    EXPECT_NE(std::search(primera.begin(), primera.end(), comando.begin(), comando.end()), primera.end());

    // The running world ticks on first and its checksums are taken: preparing a fresh world
    // empties the shared animation libraries, as a mission change does, so the two cannot run
    // side by side.
    auto suma = [](const std::vector<uint8_t>& b) {
        uint32_t x = 0, y = 0;
        ChecksumXOR(b.data(), b.size(), x, y, false);
        return (uint64_t(x) << 32) | y;
    };
    constexpr int32_t kTramos = 6, kTicksTramo = 50;
    // The loaded world ticks on its own under a clock that counts as the mission's does from the
    // save: after each world tick (the path tools of the player characters step once a mission tick).
    struct Reloj : GERelojMision {
        uint32_t ticks = 0;
        uint32_t GetTicks() const override { return ticks; }
    } reloj;
    reloj.ticks = TickMision();
    std::vector<uint64_t> sumas;
    for (int32_t tramo = 0; tramo < kTramos; ++tramo) {
        for (int32_t i = 0; i < kTicksTramo; ++i) escena.Tick();
        sumas.push_back(suma(GrabaMundo(original)));
    }
    const int32_t escenariosOriginal = original.Gestores().GetEscenarios()->GetNumEscenarios();

    // The loaded world goes on under the running mission's viewers, as a loaded game goes on
    // under the viewers it saved: the enemies' sightings are gathered on the scenarios on screen.
    visor.prestados = original.GetServicios();
    ASSERT_EQ(CargaEnFresco(primera), 0);
    Mundo& cargado = *fresco;
    InstalacionJuego::PublicaMundo(&cargado);
    EXPECT_EQ(cargado.IsCargado(), 1);
    ASSERT_NE(cargado.Gestores().GetEscenarios().get(), nullptr);
    EXPECT_EQ(cargado.Gestores().GetEscenarios()->GetNumEscenarios(), escenariosOriginal);
    EXPECT_EQ(GrabaMundo(cargado), primera);
    const GERelojMision* relojMision = GetRelojMision();
    InstalacionJuego::PublicaRelojMision(&reloj);
    for (int32_t tramo = 0; tramo < kTramos; ++tramo) {
        SCOPED_TRACE(tramo);
        for (int32_t i = 0; i < kTicksTramo; ++i) {
            cargado.Actualiza();
            ++reloj.ticks;
        }
        EXPECT_EQ(suma(GrabaMundo(cargado)), sumas[size_t(tramo)]);
    }
    InstalacionJuego::PublicaRelojMision(relojMision);
    InstalacionJuego::PublicaMundo(&original);
}

// A saved game loaded where no mission was read (a fresh program) takes the noise kinds' radii
// from the global parameters, as reading the mission's noise section does: without them the
// noises made after the load would take the table's own radii.
TEST_F(MundoGrabaDemo, LaPartidaCargadaTomaLosRadiosDeRuidoDeLosParametros)
{
    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto("[ .SONIDOS_LOGICOS [ .INFO_RADIO ( ( DISP 700 ) ( PIST 650 ) ) ] ]", nullptr), 0);
    ParGlobal parametros;
    parametros.LeeDe(*texto.GetRaiz());
    const std::vector<uint8_t> bytes = GrabaMundo(escena.GetMundo());
    const uint32_t disparo = CodigoCuatro("DISP"), pistola = CodigoCuatro("PIST");
    const float radioDisparo = GestorRuidos::GetRadio(disparo), radioPistola = GestorRuidos::GetRadio(pistola);
    ParGlobal* anteriores = g_ParGlobal;
    g_ParGlobal = &parametros;
    GestorRuidos::SetRadio(disparo, 600.0f);
    GestorRuidos::SetRadio(pistola, 600.0f);
    EXPECT_EQ(CargaEnFresco(bytes), 0);
    EXPECT_EQ(GestorRuidos::GetRadio(disparo), 700.0f);
    EXPECT_EQ(GestorRuidos::GetRadio(pistola), 650.0f);
    g_ParGlobal = anteriores;
    GestorRuidos::SetRadio(disparo, radioDisparo);
    GestorRuidos::SetRadio(pistola, radioPistola);
}

// The alarm zones, the sightings and both per-scenario maps come back from a saved game; the
// particle hoses are read again from the map, and the attention register and the scent sources
// start empty.
TEST_F(MundoGrabaDemo, LasListasDelMundoVuelvenConLaPartida)
{
    Mundo& original = escena.GetMundo();
    GestoresMundo& g = original.Gestores();
    ASSERT_TRUE(g.GetZonasAlarma() && g.GetAvistamientos() && g.GetRegistroEstimulos() && g.GetOlores());
    ASSERT_TRUE(g.GetZonasAlarma()->Anade({100, 200, 0}, 0, 300.0f));
    Bicho* guardia = original.BuscaBicho("Guardia1");
    Bicho* comando = original.BuscaBicho("Comando");
    ASSERT_TRUE(guardia && comando);
    ASSERT_TRUE(g.GetAvistamientos()->Informa(guardia, comando, false));
    g.GetAvistamientos()->Actualiza();
    int32_t grupo, hueco;
    ASSERT_TRUE(g.GetRegistroEstimulos()->Anade(guardia, 1, PeticionAtencion{}, 1, grupo, hueco));
    ASSERT_NE(g.GetOlores()->Anade({0, 0, 0}, nullptr, guardia), nullptr);
    const int32_t exterior = g.GetEscenarios()->BuscaIndice("EXTERIOR");
    const MarcaRuidoEscenario ruido[] = {{exterior, false}};
    g.GetLluviaEscenarios()->Actualiza(ruido, 1);
    const std::vector<uint8_t> bytes = GrabaMundo(original);

    ASSERT_EQ(CargaEnFresco(bytes), 0);
    GestoresMundo& c = fresco->Gestores();
    ASSERT_TRUE(c.GetZonasAlarma());
    EXPECT_EQ(c.GetZonasAlarma()->GetDuracion(), g.GetZonasAlarma()->GetDuracion());
    ASSERT_EQ(c.GetZonasAlarma()->GetZonas().size(), 1u);
    EXPECT_EQ(c.GetZonasAlarma()->GetZonas()[0].radio, 300.0f);
    ASSERT_TRUE(c.GetAvistamientos());
    ASSERT_EQ(c.GetAvistamientos()->GetAvistamientos().size(), 1u);
    EXPECT_TRUE(c.GetAvistamientos()->Ve(fresco->BuscaBicho("Guardia1"), fresco->BuscaBicho("Comando")));
    ASSERT_TRUE(c.GetLluviaEscenarios());
    EXPECT_EQ(c.GetLluviaEscenarios()->GetByte(exterior), LluviaEscenarios::RUIDO);
    ASSERT_TRUE(c.GetMascarasEscenario());
    EXPECT_EQ(c.GetMascarasEscenario()->GetNumEscenarios(), g.GetMascarasEscenario()->GetNumEscenarios());
    ASSERT_TRUE(c.GetRegistroEstimulos());
    EXPECT_TRUE(c.GetRegistroEstimulos()->GetGrupos().empty());
    ASSERT_TRUE(c.GetOlores());
    EXPECT_EQ(c.GetOlores()->GetFuentes().GetCuenta(), 0);
    ASSERT_TRUE(c.GetParticulas());
    EXPECT_EQ(c.GetParticulas()->GetNumEmisores(), g.GetParticulas()->GetNumEmisores());
    InstalacionJuego::PublicaMundo(fresco.get());
    EXPECT_EQ(GrabaMundo(*fresco), bytes);
    InstalacionJuego::PublicaMundo(&original);
}

// A bicho made while the mission runs under the name of one already in the world takes a name of
// its own, so the world's save names every bicho once and loads again.
TEST_F(MundoGrabaDemo, UnBichoNuevoConUnNombreUsadoSeRenombraYLaPartidaCarga)
{
    Mundo& original = escena.GetMundo();
    Bicho* primero = CLista<Bicho*>::Valor(original.Listas().GetBichos().GetElementos().GetPrimero());
    ASSERT_NE(primero, nullptr);
    const std::string usado = primero->GetNombre();
    for (int32_t vez = 0; vez < 2; ++vez) {
        auto* nuevo = new Bicho;
        ASSERT_EQ(nuevo->Crea(usado.c_str(), "NEUTRAL", nullptr, nullptr), 0);
        nuevo->PreparaEnMundo();
        ASSERT_TRUE(original.AnadeBicho(nuevo));
        EXPECT_STRNE(nuevo->GetNombre(), usado.c_str());
        EXPECT_EQ(original.BuscaBicho(usado.c_str()), primero);
        EXPECT_EQ(original.BuscaBicho(nuevo->GetNombre()), nuevo);
    }
    escena.Tick();
    const std::vector<uint8_t> bytes = GrabaMundo(original);
    ASSERT_EQ(CargaEnFresco(bytes), 0);
    InstalacionJuego::PublicaMundo(fresco.get());
    EXPECT_EQ(GrabaMundo(*fresco), bytes);
    InstalacionJuego::PublicaMundo(&original);
}

// After a saved game the facades only find their neighbours again: the connection geometry and
// turns are the saved ones, and the mission's completion step (which works the reciprocal
// connections out) does not run again.
TEST_F(MundoGrabaDemo, LasFachadasCargadasSoloReenlazanSusVecinas)
{
    Mundo& original = escena.GetMundo();
    const std::vector<uint8_t> bytes = GrabaMundo(original);
    ASSERT_EQ(CargaEnFresco(bytes), 0);
    InstalacionJuego::PublicaMundo(fresco.get());
    int32_t conexiones = 0;
    for (NodoAnillo* n = fresco->ObjetosEscena().GetDescripcionesFachada().GetPrimero();
         n != fresco->ObjetosEscena().GetDescripcionesFachada().GetCabeza(); n = n->siguiente) {
        const DescripcionFachada* d = CLista<DescripcionFachada*>::Valor(n);
        for (const auto* lado : {&d->izquierdas, &d->derechas})
            for (const ConexionFachada& c : *lado) {
                ++conexiones;
                EXPECT_NE(c.vecina, nullptr);
                EXPECT_EQ(c.vecina, fresco->BuscaDescripcionFachada(c.idVecina));
                EXPECT_EQ(c.reciproca, nullptr);
            }
    }
    EXPECT_EQ(conexiones, 8);
    EXPECT_EQ(GrabaMundo(*fresco), bytes);
    InstalacionJuego::PublicaMundo(&original);
}

// The demo's named positions and escape points come back from the save; the points for
// pretending to flee, the lost zones and the sightings pass are made again on load.
TEST_F(MundoGrabaDemo, PosicionesYPuntosDeHuidaVuelvenYLoRehechoEsta)
{
    Mundo& original = escena.GetMundo();
    ASSERT_TRUE(original.Gestores().GetBancoPosiciones());
    ASSERT_TRUE(original.Gestores().GetPuntosHuida());
    const int32_t posiciones = original.Gestores().GetBancoPosiciones()->GetPosiciones().GetCuenta();
    const int32_t huidas = original.Gestores().GetPuntosHuida()->GetResueltos().GetCuenta();
    ASSERT_GT(posiciones, 0);
    ASSERT_GT(huidas, 0);
    // A bicho holding a position: the bicho names the position and the position its occupant.
    Bicho* comando = original.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    ASSERT_TRUE(comando->TomaReservaPaso(
        dynamic_cast<PosicionNombrada*>(original.Gestores().GetBancoPosiciones()->BuscaPosicion("PUENTE_NORTE"))));
    const std::vector<uint8_t> bytes = GrabaMundo(original);

    ASSERT_EQ(CargaEnFresco(bytes), 0);
    Mundo& cargado = *fresco;
    ASSERT_TRUE(cargado.Gestores().GetBancoPosiciones());
    EXPECT_TRUE(cargado.Gestores().GetBancoPosiciones()->IsCargado());
    ASSERT_EQ(cargado.Gestores().GetBancoPosiciones()->GetPosiciones().GetCuenta(), posiciones);
    CIteradorLista<Posicion*> it;
    for (it.Inicia(&original.Gestores().GetBancoPosiciones()->GetPosiciones(), true); !it.IsFinal(); it.Avanza()) {
        const Posicion* p = it.Actual();
        SCOPED_TRACE(p->nombre);
        const Posicion* q = cargado.Gestores().GetBancoPosiciones()->BuscaPosicion(p->nombre);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->posicion.x, p->posicion.x);
        EXPECT_EQ(q->posicion.y, p->posicion.y);
        // The floor polygon is the loaded world's own, at the same index.
        ASSERT_EQ(q->posicion.poligono != nullptr, p->posicion.poligono != nullptr);
        if (p->posicion.poligono) {
            EXPECT_EQ(q->posicion.poligono->indice, p->posicion.poligono->indice);
        }
    }
    it.Termina();
    // Both references are found again in the loaded world.
    Bicho* comandoCargado = cargado.BuscaBicho("Comando");
    ASSERT_NE(comandoCargado, nullptr);
    auto* puente =
        dynamic_cast<PosicionNombrada*>(cargado.Gestores().GetBancoPosiciones()->BuscaPosicion("PUENTE_NORTE"));
    ASSERT_NE(puente, nullptr);
    EXPECT_EQ(comandoCargado->GetReservaPaso(), puente);
    EXPECT_EQ(puente->ocupante, comandoCargado);
    ASSERT_TRUE(cargado.Gestores().GetPuntosHuida());
    ASSERT_EQ(cargado.Gestores().GetPuntosHuida()->GetResueltos().GetCuenta(), huidas);
    for (it.Inicia(&cargado.Gestores().GetPuntosHuida()->GetResueltos(), true); !it.IsFinal(); it.Avanza())
        EXPECT_EQ(it.Actual(), cargado.Gestores().GetBancoPosiciones()->BuscaPosicion(it.Actual()->nombre));
    it.Termina();

    struct Rehecho {
        const char* que;
        bool original, cargado;
    };
    const Rehecho rehechos[] = {
        {"PUNTOS_HUIDA_DISIMULO", bool(original.Gestores().GetPuntosHuidaDisimulo()),
         bool(cargado.Gestores().GetPuntosHuidaDisimulo())},
        {"ZONAS_PERDIDAS_ALEMANES", bool(original.Gestores().GetZonasPerdidas()),
         bool(cargado.Gestores().GetZonasPerdidas())},
    };
    for (const Rehecho& r : rehechos) {
        SCOPED_TRACE(r.que);
        EXPECT_TRUE(r.original);
        EXPECT_TRUE(r.cargado);
    }
    EXPECT_EQ(cargado.Gestores().GetPuntosHuidaDisimulo()->GetPuntos().GetCuenta(),
              original.Gestores().GetPuntosHuidaDisimulo()->GetPuntos().GetCuenta());
    EXPECT_EQ(cargado.Gestores().GetZonasPerdidas()->GetNumZonas(),
              original.Gestores().GetZonasPerdidas()->GetNumZonas());
    EXPECT_TRUE(cargado.Gestores().GetPasoAvistamientos());
}

TEST_F(MundoGrabaDemo, UnaGrabacionQueFallaNoTocaElMundoNiLaPartidaAnterior)
{
    Mundo& m = escena.GetMundo();
    const std::vector<uint8_t> antes = GrabaMundo(m);
    const std::filesystem::path carpeta = std::filesystem::path(BRDL_DIR_DEMO) / "OUTPUT";
    std::filesystem::create_directories(carpeta);
    SistemaFicheros& sistema = *g_SistemaFicheros;
    ASSERT_TRUE(GrabaMundoEnFichero(m, sistema, "OUTPUT\\MUNDO_G51.SAV"));
    std::vector<uint8_t> fichero;
    {
        std::ifstream in(carpeta / "MUNDO_G51.SAV", std::ios::binary);
        fichero.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(fichero.empty());
    // Failures at the start, inside the names, inside the bichos and at the very end.
    for (uint32_t limite :
         {0u, 9u, uint32_t(antes.size() / 3), uint32_t(antes.size() / 2), uint32_t(antes.size() - 1)}) {
        SCOPED_TRACE(limite);
        FlujoQueFalla f(limite);
        EXPECT_FALSE(GrabaMundoEnFichero(m, sistema, "OUTPUT\\MUNDO_G51.SAV", f));
        EXPECT_EQ(m.IsCargado(), 1);
        EXPECT_EQ(GrabaMundo(m), antes);
        std::ifstream in(carpeta / "MUNDO_G51.SAV", std::ios::binary);
        std::vector<uint8_t> ahora(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(ahora, fichero);
    }
    std::filesystem::remove(carpeta / "MUNDO_G51.SAV");
}

TEST_F(MundoGrabaDemo, PartidasCortadasOEstropeadasSeRechazanYDejanElMundoVacio)
{
    const std::vector<uint8_t> buena = GrabaMundo(escena.GetMundo());
    struct Caso {
        const char* que;
        std::vector<uint8_t> bytes;
    };
    std::vector<Caso> casos;
    for (size_t largo :
         {size_t(0), size_t(1), size_t(5), size_t(20), buena.size() / 4, buena.size() / 2, buena.size() - 1})
        casos.push_back({"cut", std::vector<uint8_t>(buena.begin(), buena.begin() + std::ptrdiff_t(largo))});
    auto cambia = [&](const char* que, size_t pos, uint8_t valor) {
        std::vector<uint8_t> b = buena;
        b[pos] = valor;
        casos.push_back({que, b});
    };
    cambia("no world", 0, 0);
    cambia("opening marker", 1, 'X');
    cambia("bicho count", 5, 0xFF);
    cambia("ente count", 12, 0x7F);
    // Every block marker is checked: the first "MISA", "LIST" and "BICH" changed.
    for (const char* marca : {"MISA", "LIST", "BICH"}) {
        auto it = std::search(buena.begin(), buena.end(), marca, marca + 4);
        ASSERT_NE(it, buena.end()) << marca;
        cambia(marca, size_t(it - buena.begin()) + 3, '?');
    }
    // References are found by name: a names block that names two bichos alike, or a bicho whose
    // own block renames it after its references were resolved, would leave them ambiguous.
    // (The mission logic's block, before the bichos', names Guardia2 in a character list: the
    // bicho's own block is looked for after the first bicho marker.)
    auto renombra = [&](const char* que, const char* desde) {
        const char* nombre = "Guardia2";
        auto it = buena.begin();
        if (desde != nullptr) {
            // The bicho's own block: the name soon after one of the markers (other blocks before it
            // may name the bicho too, as the source of something a soldier heard).
            for (auto m = std::search(buena.begin(), buena.end(), desde, desde + 4); m != buena.end();
                 m = std::search(m + 1, buena.end(), desde, desde + 4)) {
                auto fin = buena.end() - m > 64 ? m + 64 : buena.end();
                if (std::search(m, fin, nombre, nombre + 8) != fin) {
                    it = m;
                    break;
                }
            }
        }
        it = std::search(it, buena.end(), nombre, nombre + 8);
        ASSERT_NE(it, buena.end()) << que;
        cambia(que, size_t(it - buena.begin()) + 7, '1');
    };
    renombra("a repeated name", nullptr);
    renombra("a bicho renamed by its own block", "BICH");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(CargaEnFresco(c.bytes), 1);
        EXPECT_EQ(fresco->IsCargado(), 0);
        EXPECT_EQ(fresco->Listas().GetBichos().GetElementos().GetCuenta(), 0);
        EXPECT_EQ(fresco->Listas().GetEntes().GetCuenta(), 0);
        EXPECT_EQ(fresco->CargaPartida().GetTablaNombresBichos(), nullptr);
        InstalacionJuego::PublicaMundo(fresco.get());
        fresco->Libera();
        fresco.reset();
        InstalacionJuego::PublicaMundo(&escena.GetMundo());
    }
}

// A world that was never loaded saves one byte, and a load without the world section is refused.
TEST(MundoGraba, SinMundoUnByteYSinSeccionNoSeCarga)
{
    Mundo m;
    FlujoEscrituraMemoria f(16, 16);
    EXPECT_TRUE(m.GrabaCargaBloque(GRABA, &f));
    uint32_t n = 0;
    const uint8_t* d = f.GetDatos(n);
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(d[0], 0);
    FlujoLecturaMemoria l;
    l.SetDatos(d, n);
    EXPECT_FALSE(m.GrabaCargaBloque(CARGA, &l));
}

}  // namespace

// A world without scenarios: its own fields, the name generator, the grenade queue and the
// position marks come back whole, and the loaded world saves the same bytes again.
TEST(MundoGraba, UnMundoSinEscenariosVuelveEntero)
{
    FicheroDatosTexto fichero;
    ASSERT_EQ(fichero.LeeTexto("T[\n  .MUNDO [\n    .ENCOMBATE 0\n  ]\n]\n", nullptr), 0);
    // A section without any of the keys the world rebuilds from.
    const NodoDatos* seccion = fichero.GetRaiz();
    ASSERT_NE(seccion, nullptr);

    Mundo m;
    m.SetEntidades(&EntidadesMundo::Instancia());
    InstalacionJuego::PublicaMundo(&m);
    m.SetCargado(1);
    m.Alumbrado().SetModoLuz(3);
    const uint8_t tinte[3] = {10, 20, 30};
    std::memcpy(m.Alumbrado().GetColorize(), tinte, 3);
    m.SetColorVistaAliadoFoco(0xF81F);
    m.SetAnguloBichosCercanos(12345);
    std::snprintf(m.GetNombreMision(), TAM_NOMBRE_MISION, "%s", "DATA\\MISIONES\\DEMO\\");
    m.GetTiposBichoMarcados()[7] = 1;
    m.SetEnCombate(1);
    auto* tokens = new GeneradorTokens;
    tokens->Inicializa();
    char nombre[32];
    ASSERT_EQ(tokens->GeneraNombre(nombre, "HUMO"), 0);
    ASSERT_EQ(tokens->GeneraNombre(nombre, "HUMO"), 0);
    PonPropio(m.Gestores().GetGeneradorTokens(), tokens);
    auto* cola = new ColaGranadas;
    cola->Inicializa();
    PonPropio(m.Gestores().GetAvisosZona(), cola);
    for (int32_t i = 0; i < 3; ++i) {
        auto* marca = new MarcaPosicion{100 + i, i, 1.0f * i, 2.0f, 3.0f, nullptr, i * 7, -i};
        ASSERT_TRUE(m.ObjetosEscena().GetMarcasPosicion().AnadePropio(marca));
    }
    m.ObjetosEscena().SetSiguienteIdMarca(103);

    const std::vector<uint8_t> una = GrabaMundo(m);
    Mundo otro;
    otro.SetEntidades(&EntidadesMundo::Instancia());
    InstalacionJuego::PublicaMundo(&otro);
    FlujoLecturaMemoria l;
    l.SetDatos(una.data(), uint32_t(una.size()));
    ASSERT_TRUE(otro.LlamaConNodo(seccion, 0, &l));
    EXPECT_EQ(l.GetRestantes(), 0u);
    EXPECT_EQ(otro.CargaPartida().GetNodoEnCurso(), nullptr);
    EXPECT_EQ(otro.IsCargado(), 1);
    EXPECT_EQ(otro.Alumbrado().GetModoLuz(), 3);
    EXPECT_EQ(std::memcmp(otro.Alumbrado().GetColorize(), tinte, 3), 0);
    EXPECT_EQ(otro.GetColorVistaAliadoFocoMundo(), 0xF81Fu);
    EXPECT_EQ(otro.GetAnguloBichosCercanos(), 12345);
    EXPECT_STREQ(otro.GetNombreMision(), "DATA\\MISIONES\\DEMO\\");
    EXPECT_EQ(otro.GetTiposBichoMarcados()[7], 1);
    EXPECT_EQ(otro.GetEnCombate(), 1);
    EXPECT_TRUE(otro.Gestores().GetAvisosZona());
    ASSERT_EQ(otro.ObjetosEscena().GetMarcasPosicion().GetCuenta(), 3);
    EXPECT_EQ(otro.ObjetosEscena().GetSiguienteIdMarca(), 103);
    EXPECT_EQ(GrabaMundo(otro), una);
    // The name generator goes on from where it was.
    ASSERT_TRUE(otro.Gestores().GetGeneradorTokens());
    char siguiente[32];
    ASSERT_EQ(otro.Gestores().GetGeneradorTokens()->GeneraNombre(siguiente, "HUMO"), 0);
    ASSERT_EQ(tokens->GeneraNombre(nombre, "HUMO"), 0);
    EXPECT_STREQ(siguiente, nombre);

    // Every block marker is compared on load: each one changed is refused.
    for (const char* marca : {"MUND", "MISA", "LIST", "PRCH", "VCHC"}) {
        SCOPED_TRACE(marca);
        std::vector<uint8_t> mala = una;
        auto it = std::search(mala.begin(), mala.end(), marca, marca + 4);
        ASSERT_NE(it, mala.end());
        it[2] = '#';
        Mundo tercero;
        tercero.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&tercero);
        FlujoLecturaMemoria r;
        r.SetDatos(mala.data(), uint32_t(mala.size()));
        EXPECT_FALSE(tercero.LlamaConNodo(seccion, 0, &r));
        EXPECT_EQ(tercero.IsCargado(), 0);
        EXPECT_FALSE(tercero.Gestores().GetGeneradorTokens());
    }
    otro.Libera();
    InstalacionJuego::PublicaMundo(&m);
    m.Libera();
    InstalacionJuego::PublicaMundo(nullptr);
}
