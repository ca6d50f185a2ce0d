// The named positions, the escape points and the manoeuvre graphs' key lists in the world's save:
// each block on its own (round trip, cut and damaged records, a failed save changing nothing) and
// inside a small world without scenarios (saved, loaded into a fresh world, saved again), with the
// members the world section rebuilds present after a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/PuntosHuida.h"
#include "Juego/Mundo/ZonasPerdidas.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "comun/JuegoInstalado.h"

namespace {

PosicionNombrada* NuevaPosicion(const char* nombre, float x, const char* ocupante = "", const char* transfer = "")
{
    auto* p = new PosicionNombrada;
    p->SetNombre(nombre);
    p->valida = 1;
    p->posicion = {x, 2.0f, 3.0f, nullptr};
    p->angulo = 0x4000;
    p->estado = 3;
    std::snprintf(p->nombreOcupante, sizeof p->nombreOcupante, "%s", ocupante);
    std::snprintf(p->nombreTransfer, sizeof p->nombreTransfer, "%s", transfer);
    return p;
}

// A bank of three positions, read as a mission fills it.
void LlenaBanco(BancoPosiciones& banco)
{
    for (PosicionNombrada* p : {NuevaPosicion("GARITA", 1.0f, "Guardia"), NuevaPosicion("GARITA_ 1", 2.0f),
                                NuevaPosicion("PUENTE", 3.0f, "", "Ventana")})
        ASSERT_TRUE(banco.GetPosiciones().Anade(p));
}

// Every position comes back by name with its fields.
void CompruebaBanco(BancoPosiciones& banco)
{
    ASSERT_TRUE(banco.IsCargado());
    ASSERT_EQ(banco.GetPosiciones().GetCuenta(), 3);
    for (const char* nombre : {"GARITA", "GARITA_ 1", "PUENTE"}) {
        SCOPED_TRACE(nombre);
        auto* p = dynamic_cast<PosicionNombrada*>(banco.BuscaPosicion(nombre));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->angulo, 0x4000u);
        EXPECT_EQ(p->estado, 3);
        EXPECT_EQ(p->posicion.y, 2.0f);
        // The bichos are found by name once the world is back; there are none here.
        EXPECT_EQ(p->ocupante, nullptr);
        EXPECT_EQ(p->transfer, nullptr);
    }
    EXPECT_STREQ(static_cast<PosicionNombrada*>(banco.BuscaPosicion("GARITA"))->nombreOcupante, "Guardia");
    EXPECT_STREQ(static_cast<PosicionNombrada*>(banco.BuscaPosicion("PUENTE"))->nombreTransfer, "Ventana");
}

// The positions are made as in the game: by the installed game's maker of named positions.
class PosicionesGrabadas : public ::testing::Test {
protected:
    prueba::JuegoInstalado juego;
};

TEST_F(PosicionesGrabadas, ElBancoVuelveEnteroYUnoSinCargarEsUnByte)
{
    BancoPosiciones banco;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return banco.GrabaCarga(d, f); }),
              std::vector<uint8_t>{0});
    // The bank of a mission is marked loaded by its reader.
    ASSERT_EQ(banco.Lee(nullptr), 0);
    LlenaBanco(banco);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return banco.GrabaCarga(d, f); });
    BancoPosiciones otro;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    CompruebaBanco(otro);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f); }), bytes);

    // Cut anywhere, or with a count the bytes cannot hold or below zero: refused, the bank left
    // empty and not loaded, even when it held positions before.
    std::vector<std::vector<uint8_t>> malos;
    for (size_t n = 1; n < bytes.size(); ++n) malos.emplace_back(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
    for (int32_t cuenta : {4, 1000, -1, INT32_MIN}) {
        std::vector<uint8_t> b = bytes;
        std::memcpy(b.data() + 1, &cuenta, 4);
        malos.push_back(b);
    }
    for (const std::vector<uint8_t>& b : malos) {
        SCOPED_TRACE(b.size());
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f); }, bytes), 0);
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f); }, b), 1);
        EXPECT_FALSE(otro.IsCargado());
        EXPECT_EQ(otro.GetPosiciones().GetCuenta(), 0);
    }
}

TEST_F(PosicionesGrabadas, UnBancoSinFabricaDePosicionesNoSeCarga)
{
    BancoPosiciones banco;
    ASSERT_EQ(banco.Lee(nullptr), 0);
    LlenaBanco(banco);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return banco.GrabaCarga(d, f); });
    PonCreaPosicion(nullptr);
    BancoPosiciones otro;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f); }, bytes), 1);
    EXPECT_FALSE(otro.IsCargado());
}

TEST_F(PosicionesGrabadas, LosPuntosDeHuidaSeBuscanEnElBancoYLosQueFaltanSeQuedanFuera)
{
    BancoPosiciones banco;
    ASSERT_EQ(banco.Lee(nullptr), 0);
    LlenaBanco(banco);
    // A resolved position that the bank of the loading world does not have.
    PosicionNombrada ajena;
    ajena.SetNombre("FUERA");
    GestorPuntosHuida huida;
    huida.cargado = 1;
    for (Posicion* p : {banco.BuscaPosicion("PUENTE"), static_cast<Posicion*>(&ajena), banco.BuscaPosicion("GARITA")})
        ASSERT_TRUE(huida.GetResueltos().Anade(p));
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return huida.GrabaCarga(d, f, &banco); });

    struct Caso {
        const char* que;
        bool conBanco;
        std::vector<std::string> resueltos;
    };
    const Caso casos[] = {
        {"with the bank", true, {"PUENTE", "GARITA"}},
        {"without a bank", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        GestorPuntosHuida otro;
        bool todo = false;
        ASSERT_EQ(
            CargaDeMemoria(
                [&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f, c.conBanco ? &banco : nullptr); },
                bytes, &todo),
            0);
        EXPECT_TRUE(todo);
        EXPECT_EQ(otro.cargado, 1);
        ASSERT_EQ(otro.GetResueltos().GetCuenta(), int32_t(c.resueltos.size()));
        for (const std::string& n : c.resueltos)
            EXPECT_EQ(otro.BuscaPosicion(n.c_str()), banco.BuscaPosicion(n.c_str()));
        EXPECT_EQ(otro.BuscaPosicion("FUERA"), nullptr);
    }

    // An unloaded manager is its flag byte alone.
    GestorPuntosHuida vacio;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacio.GrabaCarga(d, f, &banco); }),
              std::vector<uint8_t>{0});

    // A cut or damaged record empties the resolved list and clears the flag.
    std::vector<std::vector<uint8_t>> malos;
    for (size_t n = 1; n < bytes.size(); ++n) malos.emplace_back(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
    for (int32_t cuenta : {-1, 100000}) {
        std::vector<uint8_t> b = bytes;
        std::memcpy(b.data() + 1, &cuenta, 4);
        malos.push_back(b);
    }
    for (const std::vector<uint8_t>& b : malos) {
        SCOPED_TRACE(b.size());
        GestorPuntosHuida otro;
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f, &banco); }, bytes),
                  0);
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCarga(d, f, &banco); }, b), 1);
        EXPECT_EQ(otro.cargado, 0);
        EXPECT_EQ(otro.GetResueltos().GetCuenta(), 0);
    }
}

// A save that fails half-way changes neither the bank nor the escape points.
TEST_F(PosicionesGrabadas, UnaGrabacionQueFallaNoLosToca)
{
    BancoPosiciones banco;
    ASSERT_EQ(banco.Lee(nullptr), 0);
    LlenaBanco(banco);
    GestorPuntosHuida huida;
    huida.cargado = 1;
    ASSERT_TRUE(huida.GetResueltos().Anade(banco.BuscaPosicion("PUENTE")));
    for (uint32_t limite : {0u, 1u, 5u, 20u, 150u}) {
        SCOPED_TRACE(limite);
        FlujoQueFalla f(limite), g(limite);
        EXPECT_EQ(banco.GrabaCarga(GRABA, &f), 1);
        CompruebaBanco(banco);
        if (limite < 9) {
            EXPECT_EQ(huida.GrabaCarga(GRABA, &g, &banco), 1);
            EXPECT_EQ(huida.cargado, 1);
            EXPECT_EQ(huida.GetResueltos().GetCuenta(), 1);
        }
    }
}

// Makes the world's bank of manoeuvre graphs, as the rails reader of a mission would: two
// graphs without nodes (or as many as asked).
class LectorRailesPrueba : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override
    {
        if (!seccion) return 0;
        auto* banco = new BancoGrafosManiobra;
        PonPropio(mundo.Gestores().GetGrafosManiobra(), banco);
        return banco->Inicializa() || banco->Reserva(numGrafos);
    }
    int32_t numGrafos = 2;
};

// A world without scenarios holding a bank of positions, escape points and two graphs with
// keys, its section naming the escape points for pretending, the lost zones and the rails.
class MundoConPosiciones : public PosicionesGrabadas {
protected:
    void SetUp() override
    {
        PosicionesGrabadas::SetUp();
        anterior = GetLectorSeccionMundo(PASO_RAILES);
        PonLectorSeccionMundo(PASO_RAILES, &railes);
        ASSERT_EQ(fichero.LeeTexto("[\n  .PUNTOS_HUIDA_DISIMULO ( [ .XYZ ( 1 2 3 ) ] [ .XYZ ( 4 5 6 ) ] )\n"
                                   "  .ZONAS_PERDIDAS_ALEMANES ( [ .ZONA NINGUNA .PUNTOS ( ( 1 1 0 ) ) ] )\n"
                                   "  .RAILES_NUEVOS ( UNO DOS )\n]\n",
                                   nullptr),
                  0);
        seccion = fichero.GetRaiz();
        for (const char* clave : {"PUNTOS_HUIDA_DISIMULO", "ZONAS_PERDIDAS_ALEMANES", "RAILES_NUEVOS"})
            ASSERT_NE(seccion->GetHijo(clave), nullptr) << clave;
        original.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&original);
        original.SetCargado(1);
    }
    void TearDown() override
    {
        for (Mundo* m : {&original, &cargado}) {
            InstalacionJuego::PublicaMundo(m);
            m->Libera();
        }
        InstalacionJuego::PublicaMundo(nullptr);
        PonLectorSeccionMundo(PASO_RAILES, anterior);
        PosicionesGrabadas::TearDown();
    }

    std::vector<uint8_t> Graba(Mundo& m)
    {
        InstalacionJuego::PublicaMundo(&m);
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaBloque(d, f); });
    }
    int32_t Carga(Mundo& m, const std::vector<uint8_t>& bytes)
    {
        InstalacionJuego::PublicaMundo(&m);
        m.SetEntidades(&EntidadesMundo::Instancia());
        FlujoLecturaMemoria l;
        l.SetDatos(bytes.data(), uint32_t(bytes.size()));
        return !m.LlamaConNodo(seccion, 0, &l);
    }

    LectorRailesPrueba railes;
    LectorSeccionMundo* anterior = nullptr;
    FicheroDatosTexto fichero;
    const NodoDatos* seccion = nullptr;
    Mundo original, cargado;
};

TEST_F(MundoConPosiciones, VuelvenEnteroYLoRehechoEstaTrasCargar)
{
    struct Caso {
        const char* que;
        bool banco, huida, claves;
    };
    const Caso casos[] = {
        {"nothing", false, false, false},
        {"bank only", true, false, false},
        {"bank and escape points", true, true, false},
        {"keys only", false, false, true},
        {"everything", true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        InstalacionJuego::PublicaMundo(&original);
        original.Gestores().GetBancoPosiciones().reset();
        original.Gestores().GetPuntosHuida().reset();
        original.Gestores().GetGrafosManiobra().reset();
        if (c.banco) {
            auto* banco = new BancoPosiciones;
            PonPropio(original.Gestores().GetBancoPosiciones(), banco);
            ASSERT_EQ(banco->Lee(nullptr), 0);
            LlenaBanco(*banco);
        }
        if (c.huida) {
            auto* huida = new GestorPuntosHuida;
            PonPropio(original.Gestores().GetPuntosHuida(), huida);
            huida->cargado = 1;
            ASSERT_TRUE(huida->GetResueltos().Anade(original.Gestores().GetBancoPosiciones()->BuscaPosicion("PUENTE")));
            ASSERT_TRUE(huida->GetResueltos().Anade(original.Gestores().GetBancoPosiciones()->BuscaPosicion("GARITA")));
        }
        // The graphs of the mission's rails, as its section made them.
        ASSERT_EQ(railes.Lee(original, seccion), 0);
        if (c.claves) {
            original.Gestores().GetGrafosManiobra()->GetGrafoPorIndice(0)->AnadeClave(7);
            original.Gestores().GetGrafosManiobra()->GetGrafoPorIndice(0)->AnadeClave(-3);
            original.Gestores().GetGrafosManiobra()->GetGrafoPorIndice(1)->AnadeClave(12);
        }
        const std::vector<uint8_t> bytes = Graba(original);

        ASSERT_EQ(Carga(cargado, bytes), 0);
        EXPECT_EQ(Graba(cargado), bytes);
        EXPECT_EQ(bool(cargado.Gestores().GetBancoPosiciones()), c.banco);
        if (c.banco) CompruebaBanco(*cargado.Gestores().GetBancoPosiciones().get());
        EXPECT_EQ(bool(cargado.Gestores().GetPuntosHuida()), c.huida);
        if (c.huida) {
            // The escape points are the loaded bank's own positions.
            ASSERT_EQ(cargado.Gestores().GetPuntosHuida()->GetResueltos().GetCuenta(), 2);
            EXPECT_EQ(cargado.Gestores().GetPuntosHuida()->BuscaPosicion("PUENTE"),
                      cargado.Gestores().GetBancoPosiciones()->BuscaPosicion("PUENTE"));
            EXPECT_EQ(cargado.Gestores().GetPuntosHuida()->BuscaPosicion("GARITA"),
                      cargado.Gestores().GetBancoPosiciones()->BuscaPosicion("GARITA"));
        }
        // The graphs are made again from the section; their keys come back from the save.
        ASSERT_TRUE(cargado.Gestores().GetGrafosManiobra());
        EXPECT_EQ(cargado.Gestores().GetGrafosManiobra()->GetGrafoPorIndice(0)->GetClaves(),
                  c.claves ? std::vector<int32_t>({7, -3}) : std::vector<int32_t>{});
        EXPECT_EQ(cargado.Gestores().GetGrafosManiobra()->GetGrafoPorIndice(1)->GetClaves(),
                  c.claves ? std::vector<int32_t>({12}) : std::vector<int32_t>{});
        // Rebuilt from the section, never stored.
        ASSERT_TRUE(cargado.Gestores().GetPuntosHuidaDisimulo());
        EXPECT_EQ(cargado.Gestores().GetPuntosHuidaDisimulo()->GetPuntos().GetCuenta(), 2);
        ASSERT_TRUE(cargado.Gestores().GetZonasPerdidas());
        EXPECT_EQ(cargado.Gestores().GetZonasPerdidas()->GetNumZonas(), 1);
        EXPECT_TRUE(cargado.Gestores().GetPasoAvistamientos());
        InstalacionJuego::PublicaMundo(&cargado);
        cargado.Libera();
    }
}

// A world whose section lacks the keys has none of the rebuilt members after a load.
TEST_F(MundoConPosiciones, SinLasClavesNoSeRehaceNada)
{
    FicheroDatosTexto vacio;
    ASSERT_EQ(vacio.LeeTexto("[\n  .ENCOMBATE 0\n]\n", nullptr), 0);
    const std::vector<uint8_t> bytes = Graba(original);
    seccion = vacio.GetRaiz();
    ASSERT_EQ(Carga(cargado, bytes), 0);
    EXPECT_FALSE(cargado.Gestores().GetPuntosHuidaDisimulo());
    EXPECT_FALSE(cargado.Gestores().GetZonasPerdidas());
    EXPECT_FALSE(cargado.Gestores().GetGrafosManiobra());
    EXPECT_FALSE(cargado.Gestores().GetBancoPosiciones());
}

// The save counts the graphs whose keys it holds: loaded with a mission whose rails make another
// number of graphs (none included), it is refused and the world stays empty.
TEST_F(MundoConPosiciones, OtroNumeroDeGrafosSeRechaza)
{
    ASSERT_EQ(railes.Lee(original, seccion), 0);
    original.Gestores().GetGrafosManiobra()->GetGrafoPorIndice(1)->AnadeClave(5);
    const std::vector<uint8_t> bytes = Graba(original);
    // The number of graphs comes before their key counts: 2, then none for the first graph, one
    // key (5) for the second.
    const uint8_t claves[] = {2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), std::begin(claves), std::end(claves)), bytes.end());
    for (int32_t grafos : {1, 3}) {
        SCOPED_TRACE(grafos);
        railes.numGrafos = grafos;
        EXPECT_EQ(Carga(cargado, bytes), 1);
        EXPECT_EQ(cargado.IsCargado(), 0);
        EXPECT_FALSE(cargado.Gestores().GetGrafosManiobra());
        InstalacionJuego::PublicaMundo(&cargado);
        cargado.Libera();
    }
    railes.numGrafos = 2;
    FicheroDatosTexto sinRailes;
    ASSERT_EQ(sinRailes.LeeTexto("[\n  .ENCOMBATE 0\n]\n", nullptr), 0);
    seccion = sinRailes.GetRaiz();
    EXPECT_EQ(Carga(cargado, bytes), 1);
    EXPECT_EQ(cargado.IsCargado(), 0);
}

TEST_F(MundoConPosiciones, CortadaOEstropeadaSeRechazaYElMundoQuedaVacio)
{
    auto* banco = new BancoPosiciones;
    PonPropio(original.Gestores().GetBancoPosiciones(), banco);
    ASSERT_EQ(banco->Lee(nullptr), 0);
    LlenaBanco(*banco);
    auto* huida = new GestorPuntosHuida;
    PonPropio(original.Gestores().GetPuntosHuida(), huida);
    huida->cargado = 1;
    ASSERT_TRUE(huida->GetResueltos().Anade(banco->BuscaPosicion("PUENTE")));
    ASSERT_EQ(railes.Lee(original, seccion), 0);
    original.Gestores().GetGrafosManiobra()->GetGrafoPorIndice(1)->AnadeClave(5);
    const std::vector<uint8_t> bytes = Graba(original);

    std::vector<std::vector<uint8_t>> malos;
    for (size_t n = 0; n < bytes.size(); ++n) malos.emplace_back(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
    // The bank's count, the escape count and the second graph's key count, each made too large.
    const std::string garita = "GARITA";
    auto it = std::search(bytes.begin(), bytes.end(), garita.begin(), garita.end());
    ASSERT_NE(it, bytes.end());
    for (size_t pos : {size_t(it - bytes.begin())}) {
        // The bank's loaded byte and count stand just before the first position's record (three
        // bytes before its name).
        std::vector<uint8_t> b = bytes;
        const int32_t grande = 0x10000000;
        std::memcpy(b.data() + pos - 3 - 4, &grande, 4);
        malos.push_back(b);
    }
    for (const std::vector<uint8_t>& b : malos) {
        SCOPED_TRACE(b.size());
        EXPECT_EQ(Carga(cargado, b), 1);
        EXPECT_EQ(cargado.IsCargado(), 0);
        EXPECT_FALSE(cargado.Gestores().GetBancoPosiciones());
        EXPECT_FALSE(cargado.Gestores().GetPuntosHuida());
        EXPECT_FALSE(cargado.Gestores().GetGrafosManiobra());
        EXPECT_FALSE(cargado.Gestores().GetPuntosHuidaDisimulo());
        InstalacionJuego::PublicaMundo(&cargado);
        cargado.Libera();
    }
}

// The fence crossings are not stored: loading the late block computes them again for every fence
// of every scenario, on both sides of the fence, and makes the sightings pass.
TEST(MundoGrabaVallas, LosPasosDeVallaSeCalculanDeNuevoAlCargar)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 50, 100, 0, POLIGONO_TRANSITABLE);
    prueba::Caja(malla, 50, 0, 100, 100, 0, POLIGONO_TRANSITABLE);
    std::unique_ptr<ListaGeometriasEscenario> escena = prueba::CargaEscena(malla.Termina("VALLA", {"Z"}));
    ASSERT_NE(escena, nullptr);
    GeometriaEscenario* g = escena->GetGeometria(0);
    auto en = [g](float x) { return g->GetPoligonoEnPunto(x, 50); };
    DatosValla datos;
    datos.posIni = {50, 0, 0};
    datos.posFin = {50, 100, 0};
    Bicho valla;
    valla.PonTipoCompor(TIPO_VALLA);
    valla.SetDatosTipo(&datos);
    valla.PonPosicion({49, 50, 0});
    valla.SetPoligono(en(49));

    Mundo mundo;
    mundo.SetEntidades(&EntidadesMundo::Instancia());
    InstalacionJuego::PublicaMundo(&mundo);
    auto* lista = new ListaEscenarios;
    PonPropio(mundo.Gestores().GetEscenarios(), lista);
    auto e = std::make_unique<Escenario>();
    e->lista = lista;
    e->vallas = {&valla};
    lista->escenarios.push_back(std::move(e));
    lista->numEscenarios = 1;

    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !mundo.GrabaCargaGestores(d, f); });
    EXPECT_EQ(en(25)->auxiliares.GetCuenta(), 0);
    EXPECT_FALSE(mundo.Gestores().GetPasoAvistamientos());
    bool todo = false;
    ASSERT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !mundo.GrabaCargaGestores(d, f); }, bytes, &todo),
        0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(en(25)->auxiliares.GetCuenta(), 1);
    EXPECT_EQ(en(75)->auxiliares.GetCuenta(), 1);
    EXPECT_TRUE(mundo.Gestores().GetPasoAvistamientos());
    // Saving computes nothing.
    GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !mundo.GrabaCargaGestores(d, f); });
    EXPECT_EQ(en(25)->auxiliares.GetCuenta(), 1);
    mundo.Libera();
    InstalacionJuego::PublicaMundo(nullptr);
}

}  // namespace
