// The demo seeds of the saved-world fuzz target (fuzz/corpus/MundoGuardado/demo_*.bin): the demo
// world saved right after its mission was read, after some ticks, with the thief hidden in the
// barrel a little later, with the commando in the middle of his sub-machine gun's burst, with a
// bullet impact armed beside him, with a scenery effect of every built kind and a smoke canister
// rolling, with a grenade's blast at the fuel store (its wall breached, its detector fired and
// not yet gone, its destruction step applied), with logical destruction steps of every list
// kind, one applied and one still waiting, with the map's mine armed and a timed bomb counting
// down, with a grenade in flight, a Molotov fire burning and a gas cloud, with a door of each kind
// open, swinging and locked, and with the barbed wire busy and the electric fence switched off and
// cut, which must load
// whole into a fresh world and save the
// same bytes again, and a
// cut and a damaged form, which must be refused leaving the world empty. The demo world carries an item of every class. A seed that no longer loads leaves the target fuzzing only the refusals.
//
// With BRDL_SEMILLAS_MUNDO_GUARDADO naming a folder, the seeds are written there from the running
// demo world (the folder fuzz/corpus/MundoGuardado of the checkout rewrites the committed seeds)
// and then checked; without it, the committed seeds are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Armas/ComporBoteHumo.h"
#include "Juego/Armas/ComporExplosionMolotov.h"
#include "Juego/Armas/ComporGranada.h"
#include "Juego/Armas/EfectoAnim2D.h"
#include "Juego/Armas/EfectoHumo.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Armas/LineasParedesRompibles.h"
#include "Juego/Armas/ImpactoBala.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Bichos/DatosEscondite.h"
#include "Juego/Bichos/DatosLanzamiento.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/RutasVehiculosMision.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mundo/GestorDestrozosLogicos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadorArmaUsuario.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/MundoDemoGuardado.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

namespace {

using escena_demo::EscenaDemo;

constexpr int32_t kTicks = 120;

enum class Forma {
    Recien,
    TrasTicks,
    Escondido,
    Rafaga,
    Impacto,
    Efectos,
    Destrozos,
    DestrozosLogicos,
    Lanzados,
    Cortada,
    Estropeada,
    Explosivos,
    Puertas,
    Vallas
};

struct Semilla {
    const char* fichero;
    Forma forma;
    bool carga;
};

const Semilla kSemillas[] = {
    {"demo_recien_cargada.bin", Forma::Recien, true},  {"demo_tras_ticks.bin", Forma::TrasTicks, true},
    {"demo_escondido.bin", Forma::Escondido, true},    {"demo_rafaga.bin", Forma::Rafaga, true},
    {"demo_impacto_armado.bin", Forma::Impacto, true}, {"demo_efectos.bin", Forma::Efectos, true},
    {"demo_destrozos.bin", Forma::Destrozos, true},    {"demo_destrozos_logicos.bin", Forma::DestrozosLogicos, true},
    {"demo_cortada.bin", Forma::Cortada, false},       {"demo_estropeada.bin", Forma::Estropeada, false},
    {"demo_explosivos.bin", Forma::Explosivos, true},  {"demo_lanzados.bin", Forma::Lanzados, true},
    {"demo_puertas.bin", Forma::Puertas, true},        {"demo_vallas.bin", Forma::Vallas, true},
};

class SemillasMundoGuardado : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        // The effects' pictures and the canister's parameters, which a load needs as well.
        ASSERT_EQ(fx.Carga(GELibreriaFX::FICHERO_DEFECTO), 0);
        g_LibreriaFX = &fx;
        ASSERT_EQ(parametros.Inicializa(), 0);
        g_ParGlobal = &parametros;
        InicializaRegistrosClases();
        ASSERT_TRUE(mision.Lee());
        seccion = mision.Get();
    }
    void TearDown() override
    {
        g_LibreriaFX = fxAntes;
        g_ParGlobal = parametrosAntes;
        InstalacionJuego::PublicaMundo(&escena.GetMundo());
        mision.Libera();
    }

    // The seeds of every form, from the running demo world. Saved before any fresh world is
    // prepared: preparing one takes the shared animation libraries from the running world.
    std::vector<std::vector<uint8_t>> Escribe()
    {
        Mundo& m = escena.GetMundo();
        const std::vector<uint8_t> recien = GrabaMundo(m);
        for (int32_t i = 0; i < kTicks; ++i) escena.Tick();
        const std::vector<uint8_t> tras = GrabaMundo(m);
        // The thief hidden in the barrel, the barrel still counting him as entering.
        Bicho* barril = m.BuscaBicho("Barril");
        Bicho* ratero = m.BuscaBicho("RATERO");
        EXPECT_TRUE(barril != nullptr && ratero != nullptr);
        if (barril != nullptr && ratero != nullptr) barril->RecibeEvento(EVENTO_ESCONDE, ratero);
        EXPECT_TRUE(ratero != nullptr && ratero->GetEscondite() == barril);
        for (int32_t i = 0; i < 10; ++i) escena.Tick();
        const std::vector<uint8_t> escondido = GrabaMundo(m);
        // The commando's burst at a point on the grass 100 to the east, three of its shots gone.
        Bicho* comando = m.BuscaBicho("COMANDO");
        auto* compor = comando != nullptr ? dynamic_cast<ComporUsuario*>(comando->GetCompor()) : nullptr;
        auto* arma = compor != nullptr ? dynamic_cast<ManejadorArmaUsuario*>(compor->GetManejadorArma()) : nullptr;
        EXPECT_NE(arma, nullptr);
        if (arma != nullptr) {
            const Vector3D& p = comando->GetPosicion();
            EXPECT_EQ(arma->SeleccionaArma(CODIGO_ARMA_METRALLETA), 0);
            EXPECT_EQ(arma->DisparaAPosicion(p.x + 100.0f, p.y, p.z, comando->GetEscenario()), 0);
        }
        for (int32_t i = 0; i < 3; ++i) escena.Tick();
        EXPECT_TRUE(arma != nullptr && arma->IsRafagaActiva());
        const std::vector<uint8_t> rafaga = GrabaMundo(m);
        // A bullet impact of the commando's side armed 40 to his west, on the walk that hits.
        if (comando != nullptr) {
            ImpactoBase* impacto = CreaImpactoPorBando(comando->GetBandoDefinido());
            const Vector3D& c = comando->GetPosicion();
            const Vector3D p{c.x - 40.0f, c.y, c.z};
            EXPECT_TRUE(impacto != nullptr &&
                        impacto->Inicia(comando, &p, comando->GetPoligono(), 5, false, true, false, false, 0) == 0 &&
                        m.AnadeImpacto(impacto, GetOperacionesImpacto()->GetLiberador()));
            if (impacto != nullptr) impacto->Arma(false);
            m.ActualizaImpactos();
            EXPECT_TRUE(impacto != nullptr && impacto->IsGolpeando());
        }
        const std::vector<uint8_t> impacto = GrabaMundo(m);
        const std::vector<uint8_t> efectos = ConEfectos(m, comando);
        const std::vector<uint8_t> destrozos = ConDestrozos(m);
        const std::vector<uint8_t> destrozosLogicos = ConDestrozosLogicos(m, comando);
        // The mine laid in the map armed, and the timed bomb armed and counting down.
        Bicho* bomba = m.BuscaBicho("BombaTiempo");
        EXPECT_NE(bomba, nullptr);
        if (bomba != nullptr) bomba->RecibeEvento(124, nullptr);
        for (int32_t i = 0; i < 20; ++i) escena.Tick();
        const std::vector<uint8_t> explosivos = GrabaMundo(m);
        const std::vector<uint8_t> lanzados = ConLanzados(m, comando);
        const std::vector<uint8_t> puertas = ConPuertas(m);
        // The barbed wire busy (a soldier on his way to cut it) and the electric fence switched
        // off and cut.
        Bicho* alambrada = m.BuscaBicho("AlambradaHueco");
        Bicho* electrica = m.BuscaBicho("VallaElectrica");
        EXPECT_TRUE(alambrada != nullptr && electrica != nullptr);
        int32_t viene = 1;
        if (alambrada != nullptr) alambrada->RecibeEvento(156, &viene);
        if (electrica != nullptr) {
            electrica->RecibeEvento(226, nullptr);
            electrica->RecibeEvento(46, nullptr);
        }
        escena.Tick();
        const std::vector<uint8_t> vallas = GrabaMundo(m);
        std::vector<std::vector<uint8_t>> bytes;
        for (const Semilla& s : kSemillas) {
            std::vector<uint8_t> b = s.forma == Forma::Recien             ? recien
                                     : s.forma == Forma::Escondido        ? escondido
                                     : s.forma == Forma::Rafaga           ? rafaga
                                     : s.forma == Forma::Impacto          ? impacto
                                     : s.forma == Forma::Efectos          ? efectos
                                     : s.forma == Forma::Destrozos        ? destrozos
                                     : s.forma == Forma::DestrozosLogicos ? destrozosLogicos
                                     : s.forma == Forma::Explosivos       ? explosivos
                                     : s.forma == Forma::Lanzados         ? lanzados
                                     : s.forma == Forma::Puertas          ? puertas
                                     : s.forma == Forma::Vallas           ? vallas
                                                                          : tras;
            if (s.forma == Forma::Cortada) b.resize(b.size() / 2);
            if (s.forma == Forma::Estropeada) {
                // The world's closing marker: refused only once every block was read.
                const char marca[] = "MUND";
                auto it = std::find_end(b.begin(), b.end(), marca, marca + 4);
                EXPECT_NE(it, b.end());
                if (it != b.end()) it[3] = '?';
            }
            bytes.push_back(std::move(b));
        }
        return bytes;
    }

    // The world with a door of each kind open, swinging and locked: the padlocked hinged door
    // locked, the key-locked one forced and swinging, the sector door closing and the sliding gate
    // shutting, a few ticks on, and the gate's shutting then turned back.
    std::vector<uint8_t> ConPuertas(Mundo& m)
    {
        for (const auto& [nombre, evento] :
             {std::pair{"PuertaCerrada", 131}, std::pair{"PuertaSector", 143}, std::pair{"PortonCorredizo", 226}}) {
            Bicho* b = m.BuscaBicho(nombre);
            EXPECT_NE(b, nullptr) << nombre;
            if (b != nullptr) b->RecibeEvento(evento, nullptr);
        }
        for (int32_t i = 0; i < 4; ++i) escena.Tick();
        if (Bicho* b = m.BuscaBicho("PortonCorredizo")) b->RecibeEvento(227, nullptr);
        escena.Tick();
        return GrabaMundo(m);
    }

    // The world with one scenery effect of every kind built and a smoke canister rolling, a few
    // ticks on (the rope right after its start: a load draws it again from the shooter).
    std::vector<uint8_t> ConEfectos(Mundo& m, Bicho* comando)
    {
        if (comando == nullptr) return {};
        const int32_t e = comando->GetEscenario();
        const Vector3D p = comando->GetPosicion();
        const Vector3D arriba{0, 0, 1};
        EXPECT_TRUE(m.CreaHumo(e, {p.x + 40, p.y, p.z}, 8, 0, 0, 60, &arriba));
        auto anade = [&](const char* tipo, auto&& inicia) {
            ObjetoEfecto* o = CreaObjetoEfecto(tipo);
            EXPECT_NE(o, nullptr) << tipo;
            if (o == nullptr) return;
            if (inicia(o) != 0) {
                ADD_FAILURE() << tipo << " does not start";
                delete o;
                return;
            }
            m.AnadeObjetoEfecto(o);
        };
        anade("CHUMINADA", [](ObjetoEfecto* o) { return o->Inicializa(); });
        anade("HUMO_BOTE", [&](ObjetoEfecto* o) {
            return static_cast<EfectoHumoBote*>(o)->Inicia(e, {p.x, p.y + 40, p.z}, 5, 0, true, 4, 50, &arriba, true);
        });
        anade("HUMO_GAS", [&](ObjetoEfecto* o) {
            return static_cast<EfectoHumoGas*>(o)->Inicia(e, {p.x - 40, p.y, p.z}, 6, 0, 3, 40);
        });
        anade("FUEGO", [&](ObjetoEfecto* o) {
            return static_cast<EfectoFuego*>(o)->Inicia(e, {p.x, p.y - 40, p.z}, 60, 5, 2, arriba);
        });
        anade("DUCHA", [&](ObjetoEfecto* o) { return static_cast<EfectoDucha*>(o)->Inicia(e, {p.x, p.y, p.z + 90}); });
        anade("ANIM_2D", [&](ObjetoEfecto* o) {
            return static_cast<EfectoAnim2D*>(o)->Inicia(e, {p.x + 20, p.y + 20, p.z}, 0, 5, 5, 0, "BOMBAHUMO.AN2", 1);
        });
        Bicho* bote = m.CreaBoteHumo(p, comando->GetPoligono(), 0);
        EXPECT_TRUE(bote != nullptr && (bote->GetMarcasMundo() & MARCA_EN_MUNDO) != 0);
        for (int32_t i = 0; i < 6; ++i) escena.Tick();
        EXPECT_TRUE(bote != nullptr && bote->GetCompor() != nullptr &&
                    static_cast<ComporBoteHumo*>(bote->GetCompor())->GetEstado() == ComporBoteHumo::RODANDO);
        anade("ARPON", [&](ObjetoEfecto* o) { return o->IniciaArpon(comando, {p.x + 100, p.y, p.z}); });
        return GrabaMundo(m);
    }

    // A grenade's blast at the fuel store, three explosion passes on: its south wall breached, its
    // detector fired (the world's detector step, which deletes it, has not run) and its logical
    // step applied, the blast still growing.
    std::vector<uint8_t> ConDestrozos(Mundo& m)
    {
        const int32_t e = m.GetNumEscenario("EXTERIOR");
        GeometriaEscenario* g = m.GetGeometriaEscenario(e);
        PoligonoMapa* suelo = g != nullptr ? g->GetPoligonoBajoPunto(175.0f, 395.0f, 1.0f) : nullptr;
        EXPECT_NE(suelo, nullptr);
        EXPECT_NE(m.CreaExplosion({175.0f, 395.0f, 0.0f}, suelo, EXPLOSION_GRANADA, nullptr), nullptr);
        for (int32_t i = 0; i < 3; ++i) m.ActualizaExplosiones();
        const LineasParedesRompibles* paredes = m.Gestores().GetLineasParedesRompibles().get();
        EXPECT_TRUE(paredes != nullptr && paredes->GetBoquetes().size() == 1u);
        EXPECT_EQ(m.Efectos().GetDetectoresExplosion().GetCuenta(), 1);
        EXPECT_TRUE(m.Gestores().GetDestrozosLogicos() &&
                    m.Gestores().GetDestrozosLogicos()->GetDestrozos().GetCuenta() == 0);
        return GrabaMundo(m);
    }

    // The world with a table of two logical destruction steps, each with a scenario, a floor, a
    // facade and a door: the step of another scenario than the commando's applied right before
    // (its floor made unwalkable, its doors opened, its ladders queued for deletion, its bichos
    // struck), the commando's waiting. Saved at once: the harpoon's rope of the effects, drawn
    // again from the shooter by a load, saves the same bytes only right after its start.
    std::vector<uint8_t> ConDestrozosLogicos(Mundo& m, Bicho* comando)
    {
        if (comando == nullptr) return {};
        auto* tabla = new GestorDestrozosLogicos;
        PonPropio(m.Gestores().GetDestrozosLogicos(), tabla);
        tabla->Lee(nullptr, m);
        CListaPropia<DescripcionFachada>& fachadas = m.ObjetosEscena().GetDescripcionesFachada();
        EXPECT_GE(fachadas.GetCuenta(), 2);
        // The demo's doors, whose behaviour may not be built: a step keeps them by name all the same.
        Bicho* puertas[] = {m.BuscaBicho("PuertaCerrada"), m.BuscaBicho("PuertaCandado")};
        std::vector<PoligonoMapa*> suelos;
        for (NodoAnillo* n = m.Listas().GetBichos().GetElementos().GetPrimero();
             n != m.Listas().GetBichos().GetElementos().GetCabeza(); n = n->siguiente) {
            Bicho* b = CLista<Bicho*>::Valor(n);
            if (b->GetPoligono() && b != comando && b->GetEscenario() != comando->GetEscenario())
                suelos.push_back(b->GetPoligono());
        }
        EXPECT_TRUE(puertas[0] && puertas[1]);
        EXPECT_FALSE(suelos.empty());
        if (fachadas.GetCuenta() < 2 || !puertas[0] || !puertas[1] || suelos.empty()) return {};
        const int32_t codigos[] = {0x52554931, 0x52554932};  // "RUI1", "RUI2"
        const int32_t escenarios[] = {comando->GetEscenario(), m.GetEscenarioDePoligono(suelos[0])};
        PoligonoMapa* pisos[] = {comando->GetPoligono(), suelos[0]};
        NodoAnillo* fachada = fachadas.GetPrimero();
        for (int32_t i = 0; i < 2; ++i, fachada = fachada->siguiente) {
            auto* paso = new DestrozoLogico;
            paso->codigo = uint32_t(codigos[i]);
            paso->conEscenarios = true;
            paso->escenarios = {escenarios[i], -1};
            paso->sectores = {pisos[i]};
            paso->fachadas = {CLista<DescripcionFachada*>::Valor(fachada)};
            paso->puertas = {puertas[i]};
            EXPECT_TRUE(tabla->GetDestrozos().Anade(paso));
        }
        m.AplicaDestrozoLogico(codigos[1]);
        EXPECT_EQ(tabla->GetDestrozos().GetCuenta(), 1);
        EXPECT_FALSE(pisos[1]->flags & POLIGONO_TRANSITABLE);
        return GrabaMundo(m);
    }

    // A grenade thrown by the commando 300 units east and still in flight, a Molotov fire burning 60
    // units north of him and a gas cloud, still harmless, 60 units south.
    std::vector<uint8_t> ConLanzados(Mundo& m, Bicho* comando)
    {
        if (comando == nullptr) return {};
        Bicho* granada = CreaGranadaMacro(1);
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        GeometriaEscenario* g = m.GetGeometriaEscenario(comando->GetEscenario());
        DatosLanzamiento datos{comando, nullptr, {p.x + 300.0f, p.y, p.z, nullptr}};
        datos.destino.poligono =
            g != nullptr ? g->GetPoligonoBajoPunto(datos.destino.x, datos.destino.y, 1.0f) : nullptr;
        EXPECT_TRUE(granada != nullptr && datos.destino.poligono != nullptr);
        if (granada != nullptr) granada->RecibeEvento(ComporLanzado::EVENTO_LANZADO, &datos);
        EXPECT_NE(CreaExplosionMolotov({p.x, p.y - 60.0f, p.z}, comando->GetEscenario()), nullptr);
        EXPECT_NE(CreaExplosionGas({p.x, p.y + 60.0f, p.z}, comando->GetEscenario()), nullptr);
        for (int32_t i = 0; i < 3; ++i) escena.Tick();
        auto* vuela = granada != nullptr ? dynamic_cast<ComporLanzado*>(granada->GetCompor()) : nullptr;
        EXPECT_TRUE(vuela != nullptr && vuela->GetLanzador() == comando && vuela->GetTicksVuelo() > 0);
        return GrabaMundo(m);
    }

    // Loads the bytes into a fresh world prepared as the game prepares one for a saved game; 0 or 1,
    // and the fresh world's own save after a load.
    int32_t CargaEnFresco(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& otraVez)
    {
        Mundo m;
        // The pools made anew, as a saved game's load makes them before its world.
        EXPECT_EQ(CreaPoolsNavegacionMision(), 0);
        EXPECT_EQ(InstalacionJuego::Instancia().PreparaMundo(m), 0);
        InstalacionJuego::PublicaMundo(&m);
        FlujoLecturaMemoria f;
        f.SetDatos(bytes.data(), uint32_t(bytes.size()));
        const int32_t r = !m.LlamaConNodo(seccion, 0, &f);
        if (r == 0) {
            EXPECT_EQ(f.GetRestantes(), 0u);
            EXPECT_TRUE(m.Gestores().GetEscenarios());
            otraVez = GrabaMundo(m);
        } else {
            EXPECT_EQ(m.IsCargado(), 0);
            EXPECT_EQ(m.Listas().GetBichos().GetElementos().GetCuenta(), 0);
            EXPECT_EQ(m.Listas().GetEntes().GetCuenta(), 0);
            EXPECT_FALSE(m.Gestores().GetEscenarios());
        }
        m.Libera();
        InstalacionJuego::PublicaMundo(&escena.GetMundo());
        return r;
    }

    // The effects' pictures and the canister's parameters, as the game has them from its start.
    GELibreriaFX fx;
    GELibreriaFX* fxAntes = g_LibreriaFX;
    ParGlobal parametros;
    ParGlobal* parametrosAntes = g_ParGlobal;
    EscenaDemo escena;
    SeccionMundoDemo mision;
    const NodoDatos* seccion = nullptr;
};

TEST_F(SemillasMundoGuardado, LasDeLaDemoCarganEnterasYLasDanadasSeRechazan)
{
    const char* destino = std::getenv("BRDL_SEMILLAS_MUNDO_GUARDADO");
    const bool escribe = destino && *destino;
    const std::filesystem::path carpeta =
        escribe ? std::filesystem::path(destino)
                : std::filesystem::path(BRDL_DIR_FUENTES_PRUEBAS "../fuzz/corpus/MundoGuardado");
    if (escribe) {
        const std::vector<std::vector<uint8_t>> bytes = Escribe();
        std::filesystem::create_directories(carpeta);
        for (size_t i = 0; i < bytes.size(); ++i) {
            std::ofstream out(carpeta / kSemillas[i].fichero, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes[i].data()), std::streamsize(bytes[i].size()));
            ASSERT_TRUE(out.good()) << (carpeta / kSemillas[i].fichero);
        }
    }
    for (const Semilla& s : kSemillas) {
        SCOPED_TRACE(s.fichero);
        std::ifstream in(carpeta / s.fichero, std::ios::binary);
        ASSERT_TRUE(in.good()) << "missing; write the seeds again with BRDL_SEMILLAS_MUNDO_GUARDADO";
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_GT(bytes.size(), 100u);
        std::vector<uint8_t> otraVez;
        const int32_t r = CargaEnFresco(bytes, otraVez);
        if (s.carga) {
            EXPECT_EQ(r, 0) << "the seed no longer loads: write the seeds again with BRDL_SEMILLAS_MUNDO_GUARDADO";
            EXPECT_EQ(otraVez, bytes);
        } else {
            EXPECT_EQ(r, 1);
        }
    }
}

}  // namespace
