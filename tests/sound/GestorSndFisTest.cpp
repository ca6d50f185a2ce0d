// The physical sound manager over the program's sound stack on the silent output: the code
// table, the start throttle, listener fall-off and pan, the nearest point of a polyline, one-shot
// and looped sounds in a scenario no viewer shows, loops refused while their list is walked,
// named streams, and the save block (round trip, restart after a load, every truncation refused,
// the throttle's time and the static keys kept apart from the program's run).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/PilaSonido.h"
#include "sound/GestorSndFis.h"

namespace {

uint32_t C(const char* codigo) { return GestorDatosSonido::Codigo(codigo); }

// A listener whose projection maps world (x, y) to screen (x, y) on a 640 x 480 viewer.
void PonOyente(GestorSndFis& g, int32_t indice, int32_t escenario, float zoom = 1.0f)
{
    const int32_t rect[4] = {0, 0, 640, 480};
    GETransformacion t;
    t.m0 = 1.0f;
    t.m1 = t.m2 = 0.0f;
    t.m6 = 0.0f;
    t.m7 = 1.0f;
    t.m8 = 0.0f;
    g.SetOyente(indice, true, rect, t, zoom, escenario);
}

bool VisoresListos(void*) { return true; }

class GestorSndFisTest : public prueba::PilaSonido {
protected:
    void SetUp() override
    {
        prueba::PilaSonido::SetUp();
        Monta({{"PIST", 500}, {"TO01", 100}, {"LLV1", 1000}, {"RIOS", 1000}, {"AL01", 200}},
              {{"PISTA.WAV", 2000}, {"OTRA.WAV", 2000}});
        ASSERT_EQ(gestor.Inicializa("DATA\\SONIDOS\\"), 0);
        EntornoSndFis e;
        e.visoresListos = VisoresListos;
        gestor.SetEntorno(e);
    }
    void TearDown() override
    {
        gestor.Libera();
        prueba::PilaSonido::TearDown();
    }
    // The state of a static sound on its channel or waiting (a loop too quiet to be heard waits
    // for a channel); null when neither.
    const DescriptorSonido* Canal(uint32_t clave) const
    {
        const int32_t c = estaticos.BuscaCanalManejador(clave);
        return c >= 0 ? &estaticos.GetCanal(uint32_t(c)).descriptor : estaticos.BuscaEsperando(clave);
    }
    GestorSndFis gestor;
};

}  // namespace

TEST(TablaSonidosFisicosTest, FilasDeLaTabla)
{
    GestorSndFis g;
    const struct {
        const char* codigo;
        int32_t fila;
        uint8_t repetible;
        int32_t intervalo;
    } casos[] = {
        {"PIST", 0, 1, 250}, {"DMEL", 5, 1, 350},     {"DTNK", 14, 1, 0},    {"PER2", 128, 1, 250},
        {"ARR1", 64, 1, 0},  {"MUE1", 239, 1, 0},     {"VMUE", 220, 1, 600}, {"AL01", 268, 1, 10000},
        {"AL04", 271, 0, 0}, {"JP15", 297, 1, 10000}, {"FASE", 221, 0, 0},   {"LLV1", 260, 1, 0},
        {"TRN3", 263, 1, 0}, {"MPJ3", 344, 0, 0},     {"TO01", 301, 0, 0},   {"RIOS", 136, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ASSERT_EQ(g.BuscaCodigo(C(c.codigo)), c.fila);
        EXPECT_EQ(g.GetFila(c.fila).repetible, c.repetible);
        EXPECT_EQ(g.GetFila(c.fila).intervalo, c.intervalo);
        EXPECT_EQ(g.GetFila(c.fila).iniciado, 0);
    }
    EXPECT_EQ(g.BuscaCodigo(C("XXXX")), -1);
    EXPECT_EQ(g.BuscaCodigo(0), -1);
    // The second rows of the six repeated codes are never the ones found.
    for (const char* repetido : {"ARR1", "ARR2", "ARR3", "ARR4", "MUE1", "MUE2"}) {
        int32_t veces = 0;
        for (int32_t i = 0; i < GestorSndFis::NUM_FILAS; ++i) veces += g.GetFila(i).codigo == C(repetido) ? 1 : 0;
        EXPECT_EQ(veces, 2) << repetido;
    }
    // How many rows of each kind the table holds.
    int32_t porIntervalo[4] = {}, noRepetibles = 0;
    const int32_t intervalos[4] = {250, 350, 600, 10000};
    for (int32_t i = 0; i < GestorSndFis::NUM_FILAS; ++i) {
        const FilaSonidoFisico& f = g.GetFila(i);
        noRepetibles += f.repetible ? 0 : 1;
        for (int k = 0; k < 4; ++k) porIntervalo[k] += f.intervalo == intervalos[k] ? 1 : 0;
        if (!f.repetible) {
            EXPECT_EQ(f.intervalo, 0);
        }
    }
    EXPECT_EQ(porIntervalo[0], 18);
    EXPECT_EQ(porIntervalo[1], 6);
    EXPECT_EQ(porIntervalo[2], 1);
    EXPECT_EQ(porIntervalo[3], 20);
    EXPECT_EQ(noRepetibles, 57);
}

TEST(OyenteTest, CaidaYPan)
{
    const struct {
        float zoom, dx, dy, volumen, pan;
    } casos[] = {
        {1.0f, 0.0f, 0.0f, 1.0f, 0.0f},    {1.0f, 400.0f, 0.0f, 0.5f, 0.5f},  {1.0f, 800.0f, 0.0f, 0.0f, 1.0f},
        {1.0f, 801.0f, 0.0f, 0.0f, 0.0f},  {1.0f, 0.0f, -400.0f, 0.5f, 0.0f}, {1.0f, -400.0f, 0.0f, 0.5f, -0.5f},
        {2.0f, 400.0f, 0.0f, 0.35f, 1.0f}, {2.0f, 700.0f, 0.0f, 0.0f, 1.75f}, {0.5f, 400.0f, 0.0f, 0.25f, 0.25f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " at " << c.dx << ", " << c.dy);
        Oyente o;
        o.activo = 1;
        o.rect[0] = 100;
        o.rect[1] = 50;
        o.rect[2] = 640;
        o.rect[3] = 480;
        o.zoom = c.zoom;
        o.factorVolumen = std::min(c.zoom, 1.0f);
        const float p[2] = {420.0f + c.dx, 290.0f + c.dy};
        float v = -1.0f, pan = -1.0f;
        GestorSndFis::AplicaOyente(&o, p, 1.0f, v, pan);
        EXPECT_NEAR(v, c.volumen, 1e-5f);
        EXPECT_NEAR(pan, c.pan, 1e-5f);
    }
    float v = -1.0f, pan = -1.0f;
    const float p[2] = {0.0f, 0.0f};
    GestorSndFis::AplicaOyente(nullptr, p, 1.0f, v, pan);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(pan, 0.0f);
}

bool ContenidaEnCero(void*, int32_t escenario, int32_t contenedor) { return escenario == 5 && contenedor == 0; }

TEST(OyenteTest, OyenteDeUnEscenario)
{
    GestorSndFis g;
    PonOyente(g, 0, 0, 2.0f);
    PonOyente(g, 1, 2, 0.5f);
    EXPECT_EQ(g.GetOyente(0), &g.GetOyenteIndice(0));
    EXPECT_EQ(g.GetOyente(2), &g.GetOyenteIndice(1));
    EXPECT_FLOAT_EQ(g.GetOyenteIndice(0).factorVolumen, 1.0f);
    EXPECT_FLOAT_EQ(g.GetOyenteIndice(1).factorVolumen, 0.5f);
    EXPECT_EQ(g.GetOyente(1), nullptr);
    // A scene contained in the scene a listener shows is heard through that listener.
    EXPECT_EQ(g.GetOyente(5), nullptr);
    EntornoSndFis e;
    e.escenaContenida = ContenidaEnCero;
    g.SetEntorno(e);
    EXPECT_EQ(g.GetOyente(5), &g.GetOyenteIndice(0));
    // An inactive listener hears nothing.
    const int32_t rect[4] = {};
    g.SetOyente(0, false, rect, GETransformacion(), 1.0f, 0);
    EXPECT_EQ(g.GetOyente(0), nullptr);
    EXPECT_EQ(g.GetOyente(5), nullptr);
}

TEST(PoliLineaTest, PuntoMasCercanoAlCentro)
{
    using P = std::vector<std::array<float, 2>>;
    const struct {
        const char* caso;
        P puntos;
        float esperado[2];
    } casos[] = {
        {"inside the segment: the perpendicular foot", {{0, 0}, {100, 0}}, {50, 0}},
        {"past the end: the nearer end", {{-100, 10}, {-40, 10}}, {-40, 10}},
        {"before the start: the start", {{60, -30}, {200, -30}}, {60, -30}},
        {"a segment of no length", {{7, 7}, {7, 7}}, {7, 7}},
        {"one point", {{3, 4}}, {3, 4}},
        {"the nearer of two segments", {{-100, 80}, {100, 80}, {100, 20}, {-100, 20}}, {50, 20}},
        {"two segments at the same distance: the first", {{-30, 30}, {30, 30}, {30, -30}}, {0, 30}},
    };
    const float centro[2] = {50.0f, 0.0f};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        float p[2] = {-1.0f, -1.0f};
        // The centre is (50, 0) except in the case of equal distances, where it is (0, 0).
        const float origen[2] = {0.0f, 0.0f};
        GestorSndFis::PuntoMasCercano(c.puntos, std::strstr(c.caso, "same") ? origen : centro, p);
        EXPECT_NEAR(p[0], c.esperado[0], 1e-4f);
        EXPECT_NEAR(p[1], c.esperado[1], 1e-4f);
    }
}

TEST_F(GestorSndFisTest, AceleradorDeArranques)
{
    // "PIST" (interval 250): a second start within 250 ms of the first is refused while the
    // first still plays; at 260 ms it starts.
    EXPECT_NE(gestor.Reproduce(C("PIST"), -1, 1.0f, 0.0f, 0), 0u);
    Pasa(100);
    EXPECT_EQ(gestor.Reproduce(C("PIST"), -1, 1.0f, 0.0f, 0), 0u);
    Pasa(160);
    EXPECT_NE(gestor.Reproduce(C("PIST"), -1, 1.0f, 0.0f, 0), 0u);
    // "TO01" (not repeatable) never overlaps itself; once it ended, the next update frees it.
    EXPECT_NE(gestor.Reproduce(C("TO01"), -1, 1.0f, 0.0f, 0), 0u);
    EXPECT_EQ(gestor.Reproduce(C("TO01"), -1, 1.0f, 0.0f, 0), 0u);
    Pasa(200);
    EXPECT_EQ(gestor.Reproduce(C("TO01"), -1, 1.0f, 0.0f, 0), 0u);
    gestor.ActualizaTabla();
    EXPECT_EQ(gestor.GetFila(gestor.BuscaCodigo(C("TO01"))).iniciado, 0);
    EXPECT_NE(gestor.Reproduce(C("TO01"), -1, 1.0f, 0.0f, 0), 0u);
    // A code not in the table, and a sound below 0.1, never play; the quiet one leaves its row
    // free.
    EXPECT_EQ(gestor.Reproduce(C("ZZZZ"), -1, 1.0f, 0.0f, 0), 0u);
    EXPECT_EQ(gestor.Reproduce(C("AL01"), -1, 0.09f, 0.0f, 0), 0u);
    EXPECT_EQ(gestor.GetFila(gestor.BuscaCodigo(C("AL01"))).iniciado, 0);
    gestor.SetVolumenMaestro(0.5f);
    EXPECT_EQ(gestor.Reproduce(C("AL01"), -1, 0.19f, 0.0f, 0), 0u);
    EXPECT_NE(gestor.Reproduce(C("AL01"), -1, 0.21f, 0.0f, 0), 0u);
}

TEST_F(GestorSndFisTest, ParaDejaArrancarOtraVez)
{
    const int32_t h = gestor.ReproduceRegistrado(C("PIST"), -1, 1.0f, 0.0f, 3);
    ASSERT_NE(h, 0);
    EXPECT_TRUE(gestor.IsSonidoRegistradoActivo(h));
    EXPECT_EQ(gestor.ReproduceRegistrado(C("PIST"), -1, 1.0f, 0.0f, 3), 0);
    gestor.Para(h);
    EXPECT_FALSE(gestor.IsSonidoRegistradoActivo(h));
    EXPECT_EQ(gestor.BuscaRegistrado(h), nullptr);
    const int32_t otro = gestor.ReproduceRegistrado(C("PIST"), -1, 1.0f, 0.0f, 3);
    EXPECT_NE(otro, 0);
    EXPECT_NE(otro, h);
    // Handle 0 and unknown handles are ignored.
    gestor.Para(0);
    gestor.Para(12345);
    gestor.SetVolumen(0, 0.5f);
    EXPECT_TRUE(gestor.IsSonidoRegistradoActivo(otro));
}

TEST_F(GestorSndFisTest, EscenarioQueNadieMuestra)
{
    const float pos[3] = {400.0f, 240.0f, 0.0f};
    // No viewer shows scenario 1: the one-shot is not played, the loop starts silent.
    EXPECT_EQ(gestor.ReproduceEnPosicion(C("AL01"), pos, 1, 1.0f, 0, "DOG"), 0u);
    const int32_t h = gestor.ReproduceEnPunto(C("RIOS"), pos, 1, 1.0f, 3);
    ASSERT_NE(h, 0);
    const SonidoRegistrado* r = gestor.BuscaRegistrado(h);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(Canal(uint32_t(r->claveStatic)), nullptr);
    EXPECT_EQ(Canal(uint32_t(r->claveStatic))->volumen, 0.0f);
    // A viewer turns to scenario 1: the next update makes the loop heard, 80 pixels right of the
    // centre.
    PonOyente(gestor, 0, 1);
    gestor.ActualizaTabla();
    const DescriptorSonido* d = Canal(uint32_t(r->claveStatic));
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->volumen, 1.0f - 80.0f * 0.00125f, 1e-5f);
    EXPECT_NEAR(d->pan, 80.0f * 0.00125f, 1e-5f);
    EXPECT_NE(gestor.ReproduceEnPosicion(C("AL01"), pos, 1, 1.0f, 0, "DOG"), 0u);
    // Without the viewer manager set up no one-shot is placed at all.
    gestor.SetEntorno(EntornoSndFis());
    Pasa(300);
    gestor.ActualizaTabla();
    EXPECT_EQ(gestor.ReproduceEnPosicion(C("AL01"), pos, 1, 1.0f, 0, "DOG"), 0u);
}

TEST_F(GestorSndFisTest, BuclePorLosPuntosSigueALaCamara)
{
    PonOyente(gestor, 0, 0);
    // A river along y = 100 from x = 0 to x = 600, then down to y = 400: the centre (320, 240)
    // hears it from (320, 100) first.
    const float rio[3][3] = {{0, 100, 0}, {600, 100, 0}, {600, 400, 0}};
    const int32_t h = gestor.ReproduceEnPuntos(C("RIOS"), rio, 3, 0, 1.0f, 3);
    ASSERT_NE(h, 0);
    const SonidoRegistrado* r = gestor.BuscaRegistrado(h);
    EXPECT_EQ(r->numPosiciones, 3);
    EXPECT_FLOAT_EQ(r->ultimoPunto[0], 320.0f);
    EXPECT_FLOAT_EQ(r->ultimoPunto[1], 100.0f);
    EXPECT_NEAR(Canal(uint32_t(r->claveStatic))->volumen, 1.0f - 140.0f * 0.00125f, 1e-5f);
    // The viewer moves 300 pixels right: the nearest point is now on the second segment.
    const int32_t rect[4] = {300, 0, 640, 480};
    g_GestorSonidosStatic->Actualiza();
    gestor.SetOyente(0, true, rect, gestor.GetOyenteIndice(0).transformacion, 1.0f, 0);
    gestor.ActualizaTabla();
    EXPECT_FLOAT_EQ(r->ultimoPunto[0], 600.0f);
    EXPECT_FLOAT_EQ(r->ultimoPunto[1], 240.0f);
    EXPECT_NEAR(Canal(uint32_t(r->claveStatic))->pan, -20.0f * 0.00125f, 1e-5f);
}

// A loop that could not be kept would play on with no way to stop it: while the kept sounds are
// walked a new loop is refused and nothing starts.
TEST_F(GestorSndFisTest, BucleNoGuardadoSeRechaza)
{
    ASSERT_NE(gestor.ReproduceRegistrado(C("RIOS"), -1, 1.0f, 0.0f, 3), 0);
    int32_t dentro = -1;
    gestor.RecorreRegistrados(
        [&](SonidoRegistrado&) { dentro = gestor.ReproduceRegistrado(C("LLV1"), -1, 1.0f, 0.0f, 3); });
    EXPECT_EQ(dentro, 0);
    EXPECT_FALSE(estaticos.IsCodigoActivo(C("LLV1")));
    EXPECT_EQ(gestor.GetRegistrados().size(), 1u);
    EXPECT_EQ(gestor.GetFila(gestor.BuscaCodigo(C("LLV1"))).iniciado, 0);
    // Stopping a sound during the walk takes it out once the walk ends.
    gestor.RecorreRegistrados([&](SonidoRegistrado& r) { gestor.Para(r.manejador); });
    EXPECT_TRUE(gestor.GetRegistrados().empty());
    EXPECT_NE(gestor.ReproduceRegistrado(C("LLV1"), -1, 1.0f, 0.0f, 3), 0);
}

TEST_F(GestorSndFisTest, SonidosNombrados)
{
    const int32_t a = gestor.CreaSonido("PISTA.WAV", 0.5f);
    const int32_t b = gestor.CreaSonido("OTRA.WAV", 0.5f);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(gestor.CreaSonido("FALTA.WAV", 0.5f), 0);
    EXPECT_EQ(gestor.CreaSonido("..\\FUERA.WAV", 0.5f), 0);
    EXPECT_EQ(gestor.GetNombrados().size(), 2u);
    EXPECT_TRUE(gestor.IsSonidoNombradoActivo(a));
    // One paused by itself stays paused across a pause of everything.
    gestor.PausaNombrado(a);
    EXPECT_EQ(gestor.BuscaNombrado(a)->pausado, 1);
    gestor.PausaTodo();
    EXPECT_TRUE(gestor.IsPausado());
    gestor.ReanudaTodo();
    EXPECT_FALSE(gestor.IsPausado());
    EXPECT_TRUE(gestorStreams.IsPausado(uint32_t(gestor.BuscaNombrado(a)->manejadorStream)));
    EXPECT_FALSE(gestorStreams.IsPausado(uint32_t(gestor.BuscaNombrado(b)->manejadorStream)));
    gestor.ReanudaNombrado(a);
    EXPECT_FALSE(gestorStreams.IsPausado(uint32_t(gestor.BuscaNombrado(a)->manejadorStream)));
    gestor.PararSonido(a);
    EXPECT_EQ(gestor.BuscaNombrado(a), nullptr);
    EXPECT_FALSE(gestor.IsSonidoNombradoActivo(a));
    EXPECT_TRUE(gestor.IsSonidoNombradoActivo(b));
}

TEST_F(GestorSndFisTest, PrecargaUnaVez)
{
    EXPECT_EQ(gestor.PrecargaSonido(C("LLV1")), 0);
    EXPECT_EQ(gestor.PrecargaSonido(C("LLV1")), 0);
    EXPECT_EQ(gestor.PrecargaSonido(C("ZZZZ")), 0);
    EXPECT_EQ(gestor.PrecargaSonido(0), 0);
    EXPECT_TRUE(gestor.IsPrecargado(C("LLV1")));
    EXPECT_EQ(gestor.GetPrecargas().size(), 1u);
    EXPECT_EQ(registro.GetNumCargados(), 1);
    gestor.ParaTodo();
    EXPECT_TRUE(gestor.GetPrecargas().empty());
    EXPECT_TRUE(gestor.IsPrecargado(C("LLV1")));
}

namespace {

// A manager holding one of everything the save block keeps.
void Llena(GestorSndFis& g)
{
    PonOyente(g, 0, 0, 1.5f);
    g.SetVolumenMaestro(0.8f);
    g.PrecargaSonido(C("LLV1"));
    const float rio[3][3] = {{0, 100, 1}, {600, 100, 2}, {600, 400, 3}};
    g.ReproduceEnPuntos(C("RIOS"), rio, 3, 0, 0.9f, 3);
    g.ReproduceRegistrado(C("LLV1"), -1, 0.7f, 0.25f, 3);
    g.CreaSonido("PISTA.WAV", 0.6f);
    const int32_t pausado = g.CreaSonido("OTRA.WAV", 0.4f);
    g.PausaNombrado(pausado);
    g.Reproduce(C("PIST"), -1, 1.0f, 0.0f, 0);
}

}  // namespace

TEST_F(GestorSndFisTest, BloqueGuardadoIdaYVuelta)
{
    Llena(gestor);
    Pasa(100);
    gestor.ActualizaTabla();
    const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.GrabaCargaBloque(d, f); });
    GestorSndFis cargado;
    bool todo = false;
    ASSERT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCargaBloque(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(cargado.IsInicializado());
    EXPECT_FLOAT_EQ(cargado.GetVolumenMaestro(), 0.8f);
    EXPECT_FLOAT_EQ(cargado.GetOyenteIndice(0).zoom, 1.5f);
    EXPECT_EQ(cargado.GetContadorManejadores(), gestor.GetContadorManejadores());
    ASSERT_EQ(cargado.GetRegistrados().size(), 2u);
    EXPECT_EQ(cargado.GetRegistrados()[0]->posiciones, gestor.GetRegistrados()[0]->posiciones);
    EXPECT_EQ(cargado.GetRegistrados()[1]->volumenBase, 0.7f);
    ASSERT_EQ(cargado.GetNombrados().size(), 2u);
    EXPECT_EQ(cargado.GetNombrados()[1]->nombre, "OTRA.WAV");
    EXPECT_EQ(cargado.GetNombrados()[1]->pausado, 1);
    EXPECT_TRUE(cargado.IsPrecargado(C("LLV1")));
    EXPECT_EQ(cargado.GetFila(cargado.BuscaCodigo(C("PIST"))).iniciado, 1);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCargaBloque(d, f); }), bytes);

    // After the load every kept sound starts again where it was; the paused stream stays paused.
    gestor.ParaTodo();
    EXPECT_FALSE(estaticos.IsCodigoActivo(C("RIOS")));
    cargado.ReanudaLista();
    EXPECT_TRUE(estaticos.IsCodigoActivo(C("RIOS")));
    EXPECT_TRUE(estaticos.IsCodigoActivo(C("LLV1")));
    EXPECT_TRUE(cargado.IsSonidoRegistradoActivo(cargado.GetRegistrados()[0]->manejador));
    EXPECT_TRUE(cargado.IsSonidoNombradoActivo(cargado.GetNombrados()[0]->numero));
    EXPECT_TRUE(gestorStreams.IsPausado(uint32_t(cargado.GetNombrados()[1]->manejadorStream)));
    cargado.Libera();

    // An uninitialised manager saves one byte and loads back uninitialised.
    GestorSndFis vacio;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacio.GrabaCargaBloque(d, f); }).size(), 1u);
}

TEST_F(GestorSndFisTest, ElArranqueGuardadoNoDependeDelReloj)
{
    // The same game played from two moments of the program's clock: "AL01" (interval 10000 ms)
    // and "PIST" (250 ms) start, 100 ms go by, the game is saved. Both saves are the same bytes.
    auto partida = [&](uint32_t antes) {
        Pasa(antes);
        GestorSndFis g;
        EXPECT_EQ(g.Inicializa("DATA\\SONIDOS\\"), 0);
        EXPECT_NE(g.Reproduce(C("AL01"), -1, 1.0f, 0.0f, 0), 0u);
        EXPECT_NE(g.Reproduce(C("PIST"), -1, 1.0f, 0.0f, 0), 0u);
        Pasa(100);
        g.ActualizaTabla();
        EXPECT_EQ(g.GetFila(g.BuscaCodigo(C("AL01"))).iniciado, 1);
        auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCargaBloque(d, f); });
        g.Libera();
        return bytes;
    };
    const auto primera = partida(1000);
    const auto segunda = partida(7000);
    EXPECT_EQ(primera, segunda);

    // Loaded long after (as a new program would), the throttle goes on from the saved game's
    // time: "AL01" started 100 ms before the save, so it may start again 9,900 ms after the load
    // and not before; "PIST" 150 ms after.
    Pasa(20000);
    GestorSndFis cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCargaBloque(d, f); }, primera),
              0);
    EXPECT_EQ(cargado.Reproduce(C("AL01"), -1, 1.0f, 0.0f, 0), 0u);
    EXPECT_EQ(cargado.Reproduce(C("PIST"), -1, 1.0f, 0.0f, 0), 0u);
    Pasa(160);
    EXPECT_NE(cargado.Reproduce(C("PIST"), -1, 1.0f, 0.0f, 0), 0u);
    Pasa(9700);
    EXPECT_EQ(cargado.Reproduce(C("AL01"), -1, 1.0f, 0.0f, 0), 0u);
    Pasa(60);
    EXPECT_NE(cargado.Reproduce(C("AL01"), -1, 1.0f, 0.0f, 0), 0u);
    cargado.Libera();

    // Without a static manager nothing plays, and the code's row stays free.
    GestorSonidosStatic* anterior = g_GestorSonidosStatic;
    g_GestorSonidosStatic = nullptr;
    EXPECT_EQ(gestor.Reproduce(C("AL01"), -1, 1.0f, 0.0f, 0), 0u);
    const float punto[3] = {320.0f, 240.0f, 0.0f};
    PonOyente(gestor, 0, 2);
    EXPECT_EQ(gestor.ReproduceEnPosicion(C("AL01"), punto, 2, 1.0f, 0, nullptr), 0u);
    g_GestorSonidosStatic = anterior;
    EXPECT_EQ(gestor.GetFila(gestor.BuscaCodigo(C("AL01"))).iniciado, 0);
    EXPECT_NE(gestor.Reproduce(C("AL01"), -1, 1.0f, 0.0f, 0), 0u);
}

// A one-shot sound playing when the game is saved is not kept, yet its row stays started while it
// plays: loaded, the sound goes on silent from where its age puts it, and the row is cleared at
// the update at which the game that went on clears it. The ages are those of the last update,
// however long after it the game is saved.
TEST_F(GestorSndFisTest, UnSonidoSueltoQueSonabaAlGrabarTerminaComoEnLaPartidaQueSiguio)
{
    const uint32_t toque = C("TO01");  // 100 ms, not repeatable
    ASSERT_NE(gestor.Reproduce(toque, -1, 1.0f, 0.0f, 0), 0u);
    Pasa(40);
    gestor.ActualizaTabla();
    const auto graba = [](GestorSndFis& g) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCargaBloque(d, f); });
    };
    const auto grabada = graba(gestor);
    Pasa(20);
    EXPECT_EQ(graba(gestor), grabada);
    // The game that went on: still started 80 ms after the start, free at 120 ms.
    std::vector<std::vector<uint8_t>> siguientes;
    for (int32_t i = 0; i < 2; ++i) {
        Pasa(i == 0 ? 20 : 40);
        gestor.ActualizaTabla();
        siguientes.push_back(graba(gestor));
    }
    EXPECT_EQ(gestor.GetFila(gestor.BuscaCodigo(toque)).iniciado, 0);
    estaticos.ParaTodo();

    Pasa(1000);
    GestorSndFis cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCargaBloque(d, f); }, grabada),
              0);
    cargado.ReanudaLista();
    ASSERT_TRUE(estaticos.IsCodigoActivo(toque));
    for (uint32_t c = 0; c < estaticos.GetNumCanales(); ++c)
        if (estaticos.IsCanalConCodigo(c, toque)) EXPECT_EQ(estaticos.GetCanal(c).descriptor.volumen, 0.0f);
    for (size_t i = 0; i < siguientes.size(); ++i) {
        SCOPED_TRACE(i);
        Pasa(40);
        cargado.ActualizaTabla();
        EXPECT_EQ(graba(cargado), siguientes[i]);
    }
    EXPECT_FALSE(estaticos.IsCodigoActivo(toque));
    cargado.Libera();
}

// The static keys are this run's: two runs of the same game that got different keys for the same
// loop save the same bytes. Loaded and not started again, a kept loop counts as active by its
// handle, and stopping it touches no other sound.
TEST_F(GestorSndFisTest, LasClavesStaticNoSeGuardan)
{
    auto partida = [&](int32_t sueltos) {
        GestorSndFis g;
        EXPECT_EQ(g.Inicializa("DATA\\SONIDOS\\"), 0);
        for (int32_t i = 0; i < sueltos; ++i) estaticos.Reproduce(C("TO01"), 0, 0, 0.0f, 1.0f, nullptr, 1.0f, 0);
        EXPECT_NE(g.ReproduceRegistrado(C("LLV1"), -1, 0.7f, 0.0f, 0), 0);
        auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCargaBloque(d, f); });
        g.Libera();
        estaticos.ParaTodo();
        return bytes;
    };
    const auto primera = partida(0);
    EXPECT_EQ(partida(3), primera);

    // Another sound plays when the game is loaded.
    const uint32_t otra =
        estaticos.Reproduce(C("RIOS"), 0, GestorSonidosStatic::FLAG_BUCLE, 0.0f, 1.0f, nullptr, 1.0f, 0);
    ASSERT_NE(otra, 0u);
    GestorSndFis cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCargaBloque(d, f); }, primera),
              0);
    ASSERT_EQ(cargado.GetRegistrados().size(), 1u);
    const int32_t bucle = cargado.GetRegistrados()[0]->manejador;
    EXPECT_EQ(cargado.GetRegistrados()[0]->claveStatic, 0);
    EXPECT_TRUE(cargado.IsSonidoRegistradoActivo(bucle));
    EXPECT_FALSE(cargado.IsSonidoRegistradoActivo(bucle + 1));
    cargado.ReanudaLista();
    EXPECT_TRUE(cargado.IsSonidoRegistradoActivo(bucle));
    EXPECT_TRUE(estaticos.IsCodigoActivo(C("LLV1")));
    cargado.Para(bucle);
    EXPECT_FALSE(cargado.IsSonidoRegistradoActivo(bucle));
    EXPECT_FALSE(estaticos.IsCodigoActivo(C("LLV1")));
    EXPECT_TRUE(estaticos.IsActivo(otra));
    // Stopped before it started again, it starts no more.
    GestorSndFis antes;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return antes.GrabaCargaBloque(d, f); }, primera), 0);
    antes.Para(antes.GetRegistrados()[0]->manejador);
    EXPECT_TRUE(estaticos.IsActivo(otra));
    antes.ReanudaLista();
    EXPECT_FALSE(estaticos.IsCodigoActivo(C("LLV1")));
}

// A loop played at half its rate stands between two frames after an odd number of output frames:
// the save keeps that fraction, and the loop started again from it goes on with the one that went
// on.
TEST_F(GestorSndFisTest, UnBucleGuardadoSigueDondeIbaAunEntreDosMuestras)
{
    const int32_t bucle = gestor.ReproduceRegistrado(C("LLV1"), -1, 0.7f, 0.0f, 0);
    ASSERT_NE(bucle, 0);
    gestor.SetFrecuencia(bucle, 0.5f);
    Pasa(20);
    gestor.ActualizaTabla();
    const SonidoRegistrado& original = *gestor.BuscaRegistrado(bucle);
    EXPECT_EQ(original.fraccionReproduccion, 0x80000000u);
    const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.GrabaCargaBloque(d, f); });
    GestorSndFis cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCargaBloque(d, f); }, bytes), 0);
    cargado.ReanudaLista();
    cargado.SetFrecuencia(bucle, 0.5f);
    Pasa(20);
    gestor.ActualizaTabla();
    cargado.ActualizaTabla();
    const SonidoRegistrado& leido = *cargado.BuscaRegistrado(bucle);
    EXPECT_EQ(leido.posicionReproduccion, original.posicionReproduccion);
    EXPECT_EQ(leido.fraccionReproduccion, original.fraccionReproduccion);
    EXPECT_EQ(original.fraccionReproduccion, 0u);
    cargado.Libera();
}

// A loop too quiet to be heard waits for a channel, and saves its position as 0. Loaded from a
// saved game it starts again on a channel at volume 0; its first update makes it wait again, and
// that update must save what the game that went on saves.
TEST_F(GestorSndFisTest, UnBucleCalladoCargadoGuardaLoMismoQueElQueSiguio)
{
    const int32_t bucle = gestor.ReproduceRegistrado(C("LLV1"), -1, 0.02f, 0.0f, 0);
    ASSERT_NE(bucle, 0);
    Pasa(20);
    gestor.ActualizaTabla();
    EXPECT_EQ(gestor.BuscaRegistrado(bucle)->posicionReproduccion, 0);
    const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.GrabaCargaBloque(d, f); });
    GestorSndFis cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCargaBloque(d, f); }, bytes), 0);
    cargado.ReanudaLista();
    for (int32_t tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        Pasa(20);
        gestor.ActualizaTabla();
        cargado.ActualizaTabla();
        EXPECT_EQ(cargado.BuscaRegistrado(bucle)->posicionReproduccion, 0);
        EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCargaBloque(d, f); }),
                  GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.GrabaCargaBloque(d, f); }));
    }
    cargado.Libera();
}

TEST_F(GestorSndFisTest, BloqueTruncadoOCorruptoSeRechaza)
{
    Llena(gestor);
    const auto bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.GrabaCargaBloque(d, f); });
    // Every cut in the manager's own fields, the preloads, the kept sounds and the named ones;
    // one in seven inside the 345 rows of the code table, which are all alike.
    const size_t inicioTabla = 330, finTabla = bytes.size() - 120;
    for (size_t n = 1; n<bytes.size(); n += n> inicioTabla && n < finTabla ? 7 : 1) {
        GestorSndFis g;
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCargaBloque(d, f); }, corto), 1)
            << n << " bytes";
        EXPECT_FALSE(g.IsInicializado());
        EXPECT_TRUE(g.GetRegistrados().empty());
        EXPECT_TRUE(g.GetNombrados().empty());
    }
    // A code table of another size, and a huge count of registered sounds, are refused.
    const size_t inicioGest = 1 + 4 + 2 * 77 + 8;
    auto otra = bytes;
    uint32_t marca = 0;
    std::memcpy(&marca, &otra[inicioGest], 4);
    EXPECT_EQ(marca, C("GEST"));
    const size_t cuentaRegistrados = inicioGest + 4 + 4 + 4;
    const int32_t enorme = 0x7FFFFFFF;
    std::memcpy(&otra[cuentaRegistrados], &enorme, 4);
    GestorSndFis g;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCargaBloque(d, f); }, otra), 1);
    EXPECT_FALSE(g.IsInicializado());
}

TEST_F(GestorSndFisTest, PintaLasFuentesYElEstado)
{
    std::vector<uint16_t> pixeles(320 * 240, 0);
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.Asigna(pixeles.data(), 320, 240, 640, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    PonOyente(gestor, 0, 0);
    const float puntos[2][3] = {{40, 60, 0}, {200, 60, 0}};
    ASSERT_NE(gestor.ReproduceEnPuntos(C("RIOS"), puntos, 2, 0, 1.0f, 3), 0);
    gestor.ReproduceRegistrado(C("LLV1"), -1, 1.0f, 0.0f, 3);  // not positional: not drawn
    GETransformacion t;
    t.m7 = 1.0f;
    gestor.PintaPosiciones(lienzo, t, 1.0f);
    const uint16_t color = uint16_t(lienzo.GetColor(192, 192, 255));
    // The line between the two positions, halfway.
    EXPECT_EQ(pixeles[60 * 320 + 120], color);
    size_t marcados = 0;
    for (uint16_t p : pixeles) marcados += p == color ? 1 : 0;
    EXPECT_GT(marcados, 160u);
    // The status tables: the static manager's, and the streamed one's.
    EXPECT_EQ(gestor.PintaEstado(lienzo, 5, false), estaticos.PintaEstado(lienzo, 5, false, 0));
    EXPECT_EQ(gestor.PintaEstado(lienzo, 5, true), musica.PintaEstado(lienzo, 5));
}
