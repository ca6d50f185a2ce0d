// Noise events: the table, emission with its resonant copies and the mission logic, the ageing of
// the three lists, ending, references, markers and the save block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EngineGrafico/Efectos/GEPartesPlanas.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "RuidosPrueba.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_ruidos;

uint32_t Cod(const char* c)
{
    char t[5] = {};
    std::memcpy(t, c, 4);
    return CodigoCuatro(t);
}

// ---- The table ------------------------------------------------------------------------------------

TEST(TablaRuidos, RowsFoundByCodeFirstMatchWins)
{
    struct Caso {
        const char* codigo;
        int32_t tipo;
        float radio;
        int32_t duracion;
        uint8_t marca;
    };
    const Caso casos[] = {
        {"REAC", 0, 1e8f, -1, 0}, {"DECO", 6, 250, -1, 1},  {"ALAR", 5, 800, 1, 0},  {"TANK", 2, 1600, 1, 0},
        {"SAHI", 4, 150, 1, 1},   {"EXPL", 8, 600, 1, 0},   {"PER2", 13, 800, 1, 0}, {"PCHU", 15, 600, -1, 0},
        {"PUAL", 5, 800, -1, 0},  {"PAPE", 16, 125, -1, 1}, {"AR10", 4, 75, -1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const FilaRuido* f = GestorRuidos::BuscaFila(Cod(c.codigo));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->tipo, c.tipo);
        EXPECT_EQ(f->radio, c.radio);
        EXPECT_EQ(f->duracion, c.duracion);
        EXPECT_EQ(f->conMarca, c.marca);
    }
    // The first letter is the most significant byte: "ALAR" read the other way round is no code.
    EXPECT_EQ(GestorRuidos::BuscaFila(0x52414C41u), nullptr);
    EXPECT_EQ(GestorRuidos::BuscaFila(Cod("ZZZZ")), nullptr);
    EXPECT_EQ(GestorRuidos::GetRadio(Cod("ZZZZ")), -1.0f);
    EXPECT_EQ(GestorRuidos::SetRadio(Cod("ZZZZ"), 5.0f), 1);
    EXPECT_EQ(TablaRuidos[NUM_FILAS_RUIDO - 1].codigo, Cod("PAPE"));
}

// ---- Emission ---------------------------------------------------------------------------------------

// An alarm in a scenario with two resonant scenarios: the emitted noise and one copy for each,
// heard anywhere there, at the centre of its first polygon; the noise reactions hear all three.
TEST_F(MundoRuidos, AnAlarmInAScenarioWithTwoResonantScenariosMakesThreeRecords)
{
    int bicho = 0;
    Bicho* fuente = reinterpret_cast<Bicho*>(&bicho);
    ASSERT_TRUE(Gestor().Emite(Cod("ALAR"), {20, 30, 0}, Suelo(0), fuente));
    const std::vector<Ruido*> p = De(Gestor().pendientes);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(intendencia.oidos.GetNumero(), p.size());
    EXPECT_EQ(p[0]->radioCuadrado, 640000.0f);
    EXPECT_EQ(p[0]->poligono, Suelo(0));
    for (int32_t i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const Ruido& copia = *p[size_t(i)];
        EXPECT_TRUE(copia.IsAlcanceTotal());
        EXPECT_EQ(copia.radio, 800.0f);
        EXPECT_EQ(copia.poligono, Suelo(i));
        EXPECT_EQ(copia.GetEscenario(), i);
        EXPECT_EQ(copia.posicion.x, 1000.0f * i + 50);
        EXPECT_EQ(copia.posicion.y, 50.0f);
        EXPECT_EQ(copia.codigo, Cod("ALAR"));
        EXPECT_EQ(copia.tipo, 5);
        EXPECT_EQ(copia.duracion, 1);
        EXPECT_EQ(copia.bicho, fuente);
        EXPECT_EQ(copia.id, i);
    }
    EXPECT_FALSE(p[0]->IsAlcanceTotal());
}

// Which kinds resonate and who is told: kinds 1, 2, 3 and 5 are copied; every noise is told to the
// mission logic, whose noise reactions hear kinds 1, 2, 3, 5 and 8 only; a noise outside every
// scene has no resonance, and no reaction of a scene hears it.
TEST_F(MundoRuidos, OnlyShotsFireAndAlarmsResonate)
{
    struct Caso {
        const char* codigo;
        int32_t escena;  // -1: no polygon
        size_t registros;
        size_t oidos;
    };
    const Caso casos[] = {
        {"DISP", 0, 3, 3}, {"TANK", 0, 3, 3}, {"FOGU", 0, 3, 3}, {"PUAL", 0, 3, 3},  {"SAHI", 0, 1, 0},
        {"EXPL", 0, 1, 1}, {"PER2", 0, 1, 0}, {"ALAR", 1, 1, 1}, {"ALAR", -1, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " in " + std::to_string(c.escena));
        intendencia.oidos.Vacia();
        ASSERT_TRUE(Gestor().Emite(Cod(c.codigo), {1, 1, 0}, c.escena < 0 ? nullptr : Suelo(c.escena), nullptr));
        EXPECT_EQ(size_t(Gestor().pendientes.GetCuenta()), c.registros);
        EXPECT_EQ(intendencia.oidos.GetNumero(), c.oidos);
        Gestor().Vacia();
    }
    // The explicit-kind forms resonate by their kind as well; the create-only forms tell nobody.
    intendencia.oidos.Vacia();
    EXPECT_TRUE(Gestor().EmiteConTipo(2, 300, {1, 1, 0}, Suelo(0), nullptr, 4));
    EXPECT_EQ(Gestor().pendientes.GetCuenta(), 3);
    Ruido* creado = Gestor().CreaConTipo(2, 300, {1, 1, 0}, Suelo(0), nullptr);
    ASSERT_NE(creado, nullptr);
    EXPECT_EQ(creado->duracion, -1);
    EXPECT_EQ(creado->codigo, 0u);
    EXPECT_EQ(creado->radioCuadrado, 90000.0f);
    EXPECT_EQ(Gestor().pendientes.GetCuenta(), 4);
    EXPECT_EQ(intendencia.oidos.GetNumero(), 3u);
    // Without a mission logic nobody is told, and the noise is still made.
    mundo.Gestores().GetIntendencia().reset();
    intendencia.oidos.Vacia();
    EXPECT_TRUE(Gestor().Emite(Cod("ALAR"), {1, 1, 0}, Suelo(0), nullptr));
    EXPECT_TRUE(intendencia.oidos.IsVacia());
}

TEST_F(MundoRuidos, CodesAbsentOrNotLastingMakeNothing)
{
    EXPECT_EQ(Gestor().Crea(Cod("ZZZZ"), {}, Suelo(0)), nullptr);
    EXPECT_FALSE(Gestor().Emite(Cod("ZZZZ"), {}, Suelo(0), nullptr));
    // A source keeps only noises that last until ended.
    EXPECT_EQ(Gestor().EmiteConFuente(Cod("ALAR"), {}, Suelo(0), nullptr), nullptr);
    EXPECT_EQ(Gestor().CreaConFuente(Cod("ZZZZ"), {}, Suelo(0)), nullptr);
    EXPECT_TRUE(Gestor().pendientes.IsVacia());
    EXPECT_TRUE(intendencia.oidos.IsVacia());
    int ente = 0;
    Ruido* rata = Gestor().EmiteConFuenteEnte(Cod("RATA"), {5, 5, 0}, Suelo(0), reinterpret_cast<Ente*>(&ente));
    ASSERT_NE(rata, nullptr);
    EXPECT_EQ(rata->duracion, -1);
    EXPECT_EQ(rata->bicho, nullptr);
    EXPECT_EQ(rata->ente, reinterpret_cast<Ente*>(&ente));
    EXPECT_TRUE(intendencia.oidos.IsVacia());  // a kept noise is not told
    EXPECT_EQ(Gestor().pendientes.GetCuenta(), 1);
}

TEST_F(MundoRuidos, ARadiusChangedInTheTableHoldsForLaterNoisesOnly)
{
    ASSERT_TRUE(Gestor().Emite(Cod("ALAR"), {}, Suelo(1), nullptr));
    ASSERT_EQ(GestorRuidos::SetRadio(Cod("ALAR"), 1200.0f), 0);
    ASSERT_TRUE(Gestor().Emite(Cod("ALAR"), {}, Suelo(1), nullptr));
    EXPECT_EQ(GestorRuidos::GetRadio(Cod("ALAR")), 1200.0f);
    GestorRuidos::SetRadio(Cod("ALAR"), 800.0f);
    const std::vector<Ruido*> p = De(Gestor().pendientes);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0]->radio, 800.0f);
    EXPECT_EQ(p[0]->radioCuadrado, 640000.0f);
    EXPECT_EQ(p[1]->radio, 1200.0f);
    EXPECT_EQ(p[1]->radioCuadrado, 1440000.0f);
}

// ---- Ageing ---------------------------------------------------------------------------------------

// Where a noise is after each update: 'P' pending, 'A' active, 'T' finished, '-' freed.
char Donde(MundoRuidos& m, Ruido* r, bool& libre)
{
    if (libre) return '-';
    if (m.Gestor().pendientes.Contiene(r)) return 'P';
    if (m.Gestor().activos.Contiene(r)) return 'A';
    if (m.Gestor().terminados.Contiene(r)) return 'T';
    libre = true;
    return '-';
}

TEST_F(MundoRuidos, NoisesAgeThroughTheThreeLists)
{
    struct Caso {
        const char* nombre;
        const char* codigo;
        int terminaTras;  // the update after which Termina is called; -1 never, -2 before the first
        const char* camino;  // where the noise is after updates 0 (emitted), 1, 2, ...
    };
    const Caso casos[] = {
        // Duration 1: active for exactly one update interval, then ten finished updates.
        {"one tick", "DISP", -1, "PATTTTTTTTTTT-"},
        // Lasting: active until ended, then faded out; its age is already above 10, so it goes at
        // the first update after it reached the finished list.
        {"lasting", "RATA", 14, "PAAAAAAAAAAAAAAT-"},
        // Ended while still pending: straight to the finished list, never active.
        {"ended pending", "RATA", -2, "PTTTTTTTTTTTT-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Gestor().Vacia();
        Gestor().Emite(Cod(c.codigo), {}, Suelo(1), nullptr);
        ASSERT_EQ(Gestor().pendientes.GetCuenta(), 1);
        Ruido* r = De(Gestor().pendientes)[0];
        if (c.terminaTras == -2) {
            EXPECT_TRUE(Gestor().Termina(r));
        }
        std::string camino;
        bool libre = false;
        camino += Donde(*this, r, libre);
        for (int i = 1; camino.back() != '-' && i < 40; ++i) {
            Gestor().Actualiza();
            camino += Donde(*this, r, libre);
            if (i == c.terminaTras) {
                EXPECT_TRUE(Gestor().Termina(r));
            }
        }
        EXPECT_EQ(camino, c.camino);
    }
}

TEST_F(MundoRuidos, ADurationOneNoiseCountsDownOnceAndAges)
{
    Gestor().Emite(Cod("DISP"), {}, Suelo(1), nullptr);
    Ruido* r = De(Gestor().pendientes)[0];
    Gestor().Actualiza();
    EXPECT_EQ(r->edad, 1);
    EXPECT_EQ(r->duracion, 0);
    EXPECT_EQ(Gestor().GetIndice(r), 0);
    EXPECT_EQ(Gestor().GetRuidoPorIndice(0), r);
    Gestor().Actualiza();
    EXPECT_EQ(r->edad, 1);  // moved to the finished list without ageing
    // A finished noise is found neither by reference index nor by Termina.
    EXPECT_EQ(Gestor().GetIndice(r), -1);
    EXPECT_EQ(Gestor().GetRuidoPorIndice(0), nullptr);
    EXPECT_EQ(Gestor().GetRuidoPorIndice(-1), nullptr);
    EXPECT_FALSE(Gestor().Termina(r));
    EXPECT_FALSE(Gestor().Termina(nullptr));
    Gestor().Actualiza();
    EXPECT_EQ(r->edad, 2);
}

TEST_F(MundoRuidos, ReleaseGivesEveryRecordBack)
{
    for (const char* c : {"ALAR", "RATA", "DISP"}) Gestor().Emite(Cod(c), {}, Suelo(0), nullptr);
    Gestor().Actualiza();
    Gestor().Termina(De(Gestor().activos)[0]);
    Gestor().Actualiza();
    Gestor().Emite(Cod("SAHI"), {}, Suelo(0), nullptr);
    EXPECT_GT(g_PoolEventosRuido.GetEnUso(), enUsoAntes);
    Gestor().Libera();
    EXPECT_EQ(Gestor().inicializado, 0);
    EXPECT_TRUE(Gestor().activos.IsVacia() && Gestor().pendientes.IsVacia() && Gestor().terminados.IsVacia());
    EXPECT_EQ(g_PoolEventosRuido.GetEnUso(), enUsoAntes);
}

// A reference to a noise is saved as its place among the active noises; one to a noise that is
// no longer active is saved as -1 and loads as null; a place past the list is refused.
TEST_F(MundoRuidos, AReferenceToANoiseIsItsPlaceAmongTheActiveOnes)
{
    PoligonosDelMundo referencias(mundo);
    Gestor().Emite(Cod("DISP"), {}, Suelo(1), nullptr);
    Gestor().Emite(Cod("RATA"), {}, Suelo(1), nullptr);
    Gestor().Actualiza();
    Ruido* rata = De(Gestor().activos)[1];
    auto referencia = [](Ruido*& r) {
        return [&r](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaIndiceRuido(d, &r, f); };
    };
    std::vector<uint8_t> bytes = GrabaEnMemoria(referencia(rata));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 0, 0, 0}));
    Ruido* leido = nullptr;
    ASSERT_EQ(CargaDeMemoria(referencia(leido), bytes), 0);
    EXPECT_EQ(leido, rata);
    Gestor().Actualiza();  // "DISP" finishes: "RATA" is now first
    EXPECT_EQ(GrabaEnMemoria(referencia(rata)), (std::vector<uint8_t>{0, 0, 0, 0}));
    Gestor().Termina(rata);
    Gestor().Actualiza();
    bytes = GrabaEnMemoria(referencia(rata));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    ASSERT_EQ(CargaDeMemoria(referencia(leido), bytes), 0);
    EXPECT_EQ(leido, nullptr);
    // A place past the active list fails the load.
    EXPECT_EQ(CargaDeMemoria(referencia(leido), std::vector<uint8_t>{5, 0, 0, 0}), 1);
    EXPECT_EQ(leido, nullptr);
}

// ---- Markers ----------------------------------------------------------------------------------------

TEST_F(MundoRuidos, MarkersShowWhileTheOptionsAskForThem)
{
    opciones.pintarSonidos = true;
    Gestor().Emite(Cod("SAHI"), {10, 20, 0}, Suelo(0), nullptr);  // marker flag 1
    Gestor().Emite(Cod("ALAR"), {10, 20, 0}, Suelo(1), nullptr);  // marker flag 0
    EXPECT_EQ(Marcas(), 0u);
    Gestor().Actualiza();
    ASSERT_EQ(vistas[0]->capas.Cuenta(), 1u);
    EXPECT_EQ(Marcas(), 1u);
    Ruido* r = De(Gestor().activos)[0];
    GEObjetoGrafico* o = vistas[0]->capas.objetos[0].get();
    EXPECT_EQ(r->marca, o);
    EXPECT_EQ(o->capa, 1);
    EXPECT_FALSE(o->IsOculto());
    ASSERT_EQ(o->GetNumPartes(), 1u);
    EXPECT_EQ(o->GetParte(0), r->parteMarca);
    EXPECT_EQ(r->escenarioMarca, 0);
    EXPECT_EQ(r->edad, 1);  // made at 0, then one step
    EXPECT_EQ(o->posicionReferencia[0], 10.0f);
    EXPECT_EQ(o->posicionDibujo[1], 20.0f);
    EXPECT_EQ(r->parteMarca->fase, 1);
    // Markers turned off: hidden, still there; on again: shown.
    Gestor().Actualiza();  // to the finished list
    opciones.pintarSonidos = false;
    Gestor().Actualiza();
    EXPECT_TRUE(o->IsOculto());
    opciones.pintarSonidos = true;
    Gestor().Actualiza();
    EXPECT_FALSE(o->IsOculto());
    // Freed with its record, marker and all.
    for (int i = 0; i < 12; ++i) Gestor().Actualiza();
    EXPECT_TRUE(Gestor().terminados.IsVacia());
    EXPECT_EQ(Marcas(), 0u);
}

TEST_F(MundoRuidos, NoMarkerOnTheFileScreenNorWithMarkersOff)
{
    for (bool pintar : {false, true}) {
        SCOPED_TRACE(pintar);
        opciones.pintarSonidos = pintar;
        aplicacion.pantalla = pintar ? 10 : 2;
        Gestor().Emite(Cod("SAHI"), {}, Suelo(0), nullptr);
        for (int i = 0; i < 4; ++i) Gestor().Actualiza();
        EXPECT_EQ(Marcas(), 0u);
    }
    // Turned on, a lasting noise shows its marker from the next update, its age starting again.
    opciones.pintarSonidos = true;
    aplicacion.pantalla = 2;
    Gestor().Vacia();
    Gestor().Emite(Cod("RATA"), {}, Suelo(2), nullptr);
    opciones.pintarSonidos = false;
    for (int i = 0; i < 5; ++i) Gestor().Actualiza();
    Ruido* r = De(Gestor().activos)[0];
    EXPECT_EQ(r->edad, 5);
    opciones.pintarSonidos = true;
    Gestor().Actualiza();
    EXPECT_EQ(vistas[2]->capas.Cuenta(), 1u);
    EXPECT_EQ(r->edad, 1);
}

// ---- The save block ---------------------------------------------------------------------------------

std::vector<uint8_t> Graba(GestorRuidos& g)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCargaBloque(d, f); });
}

// Noises in all three lists, one of them with a marker.
void Puebla(MundoRuidos& m)
{
    m.Gestor().Emite(Cod("SAHI"), {1, 2, 3}, m.Suelo(0), nullptr);
    m.Gestor().Emite(Cod("RATA"), {4, 5, 6}, m.Suelo(1), nullptr);
    m.Gestor().Actualiza();
    m.Gestor().Actualiza();  // "SAHI" finished
    m.Gestor().Emite(Cod("ALAR"), {7, 8, 9}, m.Suelo(0), nullptr);  // pending, with its two copies
}

TEST_F(MundoRuidos, TheSaveBlockRoundTrips)
{
    PoligonosDelMundo referencias(mundo);
    Puebla(*this);
    const std::vector<uint8_t> bytes = Graba(Gestor());
    GestorRuidos otro;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCargaBloque(d, f); }, bytes, &todo),
              0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(otro.inicializado, 1);
    EXPECT_EQ(otro.activos.GetCuenta(), 1);
    EXPECT_EQ(otro.pendientes.GetCuenta(), 3);
    EXPECT_EQ(otro.terminados.GetCuenta(), 1);
    EXPECT_EQ(otro.siguienteId, Gestor().siguienteId);
    const Ruido& a = *De(otro.activos)[0];
    EXPECT_EQ(a.codigo, Cod("RATA"));
    EXPECT_EQ(a.posicion.y, 5.0f);
    EXPECT_EQ(a.duracion, -1);
    EXPECT_EQ(a.edad, 2);
    EXPECT_EQ(a.poligono, Suelo(1));
    EXPECT_EQ(De(otro.pendientes)[1]->radioCuadrado, RADIO_CUADRADO_TOTAL);
    EXPECT_EQ(Graba(otro), bytes);
    // An uninitialised manager saves one byte.
    GestorRuidos vacio;
    EXPECT_EQ(Graba(vacio), std::vector<uint8_t>{0});
}

TEST_F(MundoRuidos, ATruncatedOrDamagedSaveBlockIsRefusedAndLeavesNothing)
{
    Puebla(*this);
    const std::vector<uint8_t> bytes = Graba(Gestor());
    const int32_t enUso = g_PoolEventosRuido.GetEnUso();
    for (size_t n = 1; n < bytes.size(); ++n) {
        GestorRuidos otro;
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCargaBloque(d, f); }, corto), 1)
            << n;
        EXPECT_EQ(otro.inicializado, 0);
        EXPECT_TRUE(otro.activos.IsVacia() && otro.pendientes.IsVacia() && otro.terminados.IsVacia());
        EXPECT_EQ(g_PoolEventosRuido.GetEnUso(), enUso);
    }
    // A negative count.
    std::vector<uint8_t> negativo = {1, 0xFF, 0xFF, 0xFF, 0xFF};
    GestorRuidos otro;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCargaBloque(d, f); }, negativo), 1);
    EXPECT_EQ(otro.inicializado, 0);
}

// A finished noise read back while markers are shown gets one marker, not two (the record's own
// load and the finishing step after it both make one), at the age it was saved with (the age
// decides when a finished noise is freed: a loaded game must free it when the saved one would):
// nothing is left in the scenes once the noises are gone.
TEST_F(MundoRuidos, AFinishedNoiseLoadedWithMarkersShownGetsOneMarker)
{
    PoligonosDelMundo referencias(mundo);
    Puebla(*this);
    ASSERT_EQ(Gestor().terminados.GetCuenta(), 1);
    De(Gestor().terminados)[0]->edad = 4;
    const std::vector<uint8_t> bytes = Graba(Gestor());
    Gestor().Vacia();
    opciones.pintarSonidos = true;
    GestorRuidos& g = Gestor();
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCargaBloque(d, f); }, bytes), 0);
    ASSERT_EQ(g.terminados.GetCuenta(), 1);
    ASSERT_EQ(g.activos.GetCuenta(), 1);
    Ruido* terminado = De(g.terminados)[0];
    Ruido* activo = De(g.activos)[0];
    ASSERT_NE(terminado->marca, nullptr);
    ASSERT_NE(activo->marca, nullptr);
    EXPECT_EQ(terminado->edad, 4);  // the marker was made anew, the noise kept its age
    EXPECT_EQ(vistas[0]->capas.Cuenta(), 1u);  // "SAHI"
    EXPECT_EQ(vistas[1]->capas.Cuenta(), 1u);  // "RATA"
    EXPECT_TRUE(g.Termina(activo));
    for (int i = 0; i < 14; ++i) g.Actualiza();
    EXPECT_TRUE(g.terminados.IsVacia() && g.activos.IsVacia());
    EXPECT_EQ(Marcas(), 0u);
}

}  // namespace
