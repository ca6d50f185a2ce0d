// The rope of a run-time cable: built between two ends over the scene's polygons, with its
// shadow, rebuilt when the ends move or the cable is switched on, and saved with the cable.
#include "Juego/Mapa/CableDinamico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "../../comun/ImagenReferencia.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"
#include "../Mundo/RuidosPrueba.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteClima.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/ParteChispaCable.h"

namespace {

using prueba_ruidos::MundoRuidos;
using prueba_ruidos::PoligonosDelMundo;

// Scene 0 is two 100 x 100 floors side by side: x 0..100 and 100..200, y 0..100, height 0.
class Cuerdas : public MundoRuidos {
protected:
    Cuerdas() : poligonos(mundo) {}
    prueba_ruidos::CapasRuido& Capas(int32_t escena = 0) { return vistas[static_cast<size_t>(escena)]->capas; }
    // A cable of mode 1 between the two ends in scene 0.
    void Tiende(CableDinamico& c, const Vector3D& a, const Vector3D& b)
    {
        ASSERT_EQ(c.Inicializa(7), 0);
        c.SetExtremos(a, b, 0);
        c.SetModo(1);
    }
    PoligonosDelMundo poligonos;
};

TEST_F(Cuerdas, ARopeFollowsThePolygonsBetweenItsEnds)
{
    struct Caso {
        const char* nombre;
        Vector3D a, b;
        uint32_t piezas;
    };
    const Caso casos[] = {
        {"inside one floor", {20, 50, 30}, {80, 50, 30}, 1},
        {"across the shared edge", {20, 50, 30}, {180, 50, 30}, 2},
        {"one unit across the edge keeps no crossing", {99.5f, 50, 30}, {100.5f, 50, 30}, 1},
        {"backwards across the edge", {180, 20, 10}, {20, 80, 40}, 2},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        CableDinamico c;
        Tiende(c, k.a, k.b);
        CuerdaCable* cuerda = c.GetCuerda();
        ASSERT_NE(cuerda, nullptr);
        EXPECT_EQ(cuerda->configurado, 1);
        EXPECT_EQ(cuerda->rojo, GRIS_CUERDA);
        EXPECT_EQ(cuerda->numPiezas, k.piezas);
        EXPECT_EQ(cuerda->GetPiezas().size(), k.piezas);
        // The shadow lies on the floor under the ends, as many pieces as the rope.
        EXPECT_EQ(cuerda->sombraValida, 1);
        EXPECT_EQ(cuerda->sombraA.z, 0.0f);
        EXPECT_EQ(cuerda->sombraB.z, 0.0f);
        EXPECT_EQ(cuerda->numPiezasSombra, k.piezas);
        EXPECT_EQ(Capas().Cuenta(), 2 * k.piezas);
        // The pieces chain from one end to the other, each placed at its lower end.
        float largo = 0.0f;
        for (const GEObjetoGrafico* o : cuerda->GetPiezas()) {
            EXPECT_EQ(o->capa, CAPA_PIEZAS_CUERDA);
            ASSERT_EQ(o->GetNumPartes(), 1u);
            auto* linea = dynamic_cast<const GEParteClima*>(o->GetParte(0));
            ASSERT_NE(linea, nullptr);
            EXPECT_FALSE(linea->IsEnCapaSuelo());
            const GEReferenciaOrden& ref = o->GetReferencia();
            ASSERT_EQ(ref.GetNumVertices(), 4u);
            largo += ref.GetVertices()[0].x;
            EXPECT_FLOAT_EQ(ref.GetVertices()[1].y, 3.0f);
            EXPECT_LE(o->posicionDibujo[2], std::max(k.a.z, k.b.z));
        }
        const float dx = k.b.x - k.a.x, dy = k.b.y - k.a.y;
        EXPECT_NEAR(largo, std::sqrt(dx * dx + dy * dy), 1e-3f);
        for (const GEObjetoGrafico* o : cuerda->GetPiezasSombra()) {
            EXPECT_EQ(o->capa, CAPA_SOMBRA_CUERDA);
            EXPECT_TRUE(dynamic_cast<const GEParteClima*>(o->GetParte(0))->IsEnCapaSuelo());
            EXPECT_EQ(o->posicionDibujo[2], 0.0f);
        }
        c.Libera();
        EXPECT_EQ(c.GetCuerda(), nullptr);
        EXPECT_EQ(Capas().Cuenta(), 0u) << "a released cable leaves no piece behind";
    }
}

// The rope and its shadow as drawn: a sloping rope across the shared edge (two pieces) in the
// rope's grey over a grey floor, its shadow darkening the floor under it; before and after its
// far end moves.
TEST_F(Cuerdas, TheDrawnRopeMatchesItsReferencePicture)
{
    Escenario& e = *mundo.Gestores().GetEscenarios()->escenarios[0];
    e.colorSombra[0] = e.colorSombra[1] = e.colorSombra[2] = 64;
    CableDinamico c;
    Tiende(c, {20, 20, 10}, {180, 80, 40});
    ASSERT_EQ(c.GetCuerda()->numPiezas, 2u);
    GETransformacion t = prueba::CamaraSimple();
    ContextoVista contexto{0, 0, &t};
    constexpr int32_t kAncho = 200, kAlto = 100;
    auto dibuja = [&]() {
        prueba::LienzoPrueba lienzo(kAncho, kAlto);
        lienzo.Llena(0x8410);
        const OrigenVista origen{0.0f, -95.0f, 1.0f};
        // The shadow's layer under the rope's.
        for (int32_t capa : {CAPA_SOMBRA_CUERDA, CAPA_PIEZAS_CUERDA}) {
            for (const auto& o : Capas().objetos) {
                if (o->capa != capa) continue;
                o->PreparaVista(0, contexto, EscalaVista{}, 1);
                o->PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0, false);
                o->PintaPartes(lienzo.lienzo, 0, contexto, origen, nullptr);
            }
        }
        std::vector<uint16_t> pixeles(size_t(kAncho) * kAlto);
        for (int32_t y = 0; y < kAlto; ++y)
            for (int32_t x = 0; x < kAncho; ++x) pixeles[size_t(y) * kAncho + size_t(x)] = lienzo.Pixel(x, y);
        return pixeles;
    };
    EXPECT_TRUE(referencia::Compara(dibuja().data(), kAncho, kAlto, "Juego/Mapa", "cuerda_tendida.bmp"));
    c.SetExtremos({20, 20, 10}, {60, 90, 30}, 0);
    ASSERT_EQ(c.GetCuerda()->numPiezas, 1u);
    EXPECT_TRUE(referencia::Compara(dibuja().data(), kAncho, kAlto, "Juego/Mapa", "cuerda_movida.bmp"));
}

TEST_F(Cuerdas, PiecesPointAlongTheRopeFromTheirLowerEnd)
{
    CableDinamico c;
    // Climbing toward -x: the piece starts at the lower end b and points back to a.
    Tiende(c, {80, 50, 40}, {20, 50, 10});
    const GEObjetoGrafico* o = c.GetCuerda()->GetPiezas().at(0);
    EXPECT_EQ(o->posicionDibujo[0], 20.0f);
    EXPECT_EQ(o->posicionDibujo[2], 10.0f);
    EXPECT_EQ(o->angulo, 0);
    // The sort outline reaches 3 above the higher end.
    float alto = 0.0f;
    ASSERT_TRUE(o->GetReferencia().AlturaEn(o->GetReferencia().GetVertices()[0], alto));
    EXPECT_FLOAT_EQ(alto, 33.0f);
    CableDinamico d;
    Tiende(d, {20, 20, 0}, {20, 80, 0});
    // A quarter turn, through the binary-angle factor 2^31 x 0.31830987732601135 (a shade under
    // 2^31 / pi, so a little short of 0x40000000).
    const auto cuarto = static_cast<int32_t>(std::atan2(1.0, 0.0) * 2147483648.0 * 0.31830987732601135);
    EXPECT_EQ(d.GetCuerda()->GetPiezas().at(0)->angulo, cuarto);
    EXPECT_NEAR(cuarto, 0x40000000, 64);
}

TEST_F(Cuerdas, TheRopeIsRebuiltWhenItsEndsMoveAndWhenSwitchedOn)
{
    CableDinamico c;
    Tiende(c, {20, 50, 30}, {80, 50, 30});
    ASSERT_EQ(c.GetCuerda()->numPiezas, 1u);
    c.SetExtremos({20, 50, 30}, {180, 50, 30}, 0);
    EXPECT_EQ(c.GetCuerda()->numPiezas, 2u);
    EXPECT_EQ(c.GetCuerda()->extremoB.x, 180.0f);
    EXPECT_EQ(Capas().Cuenta(), 4u) << "the old pieces are gone";

    // Switching on rebuilds once; the second time nothing changes.
    c.Activa(true);
    const CuerdaCable* primera = c.GetCuerda();
    ASSERT_NE(primera, nullptr);
    const std::vector<GEObjetoGrafico*> piezas = primera->GetPiezas();
    c.Activa(true);
    EXPECT_EQ(c.GetCuerda(), primera);
    EXPECT_EQ(c.GetCuerda()->GetPiezas(), piezas);
    EXPECT_EQ(Capas().Cuenta(), 4u);
    // Switching off deletes the rope; the same mode again makes a new one.
    c.Activa(false);
    EXPECT_EQ(c.GetCuerda(), nullptr);
    EXPECT_EQ(Capas().Cuenta(), 0u);
    c.SetModo(1);
    EXPECT_NE(c.GetCuerda(), nullptr);
    c.SetModo(0);
    EXPECT_EQ(c.GetCuerda(), nullptr);
    EXPECT_EQ(Capas().Cuenta(), 0u);
}

TEST_F(Cuerdas, NoViewNoPiecesAndNoShadow)
{
    mundo.Gestores().GetEscenarios()->escenarios[0]->vista.reset();
    vistas[0] = vistas[1];
    CableDinamico c;
    Tiende(c, {20, 50, 30}, {180, 50, 30});
    ASSERT_NE(c.GetCuerda(), nullptr);
    EXPECT_EQ(c.GetCuerda()->numPiezas, 0u);
    EXPECT_EQ(c.GetCuerda()->sombraValida, 0);
}

// The run-time cable's record round-trips, its rope made again from the loaded ends.
TEST_F(Cuerdas, TheRunTimeCablesSaveRoundTrips)
{
    CableDinamico c;
    Tiende(c, {20, 50, 30}, {180, 50, 30});
    c.Activa(true);
    auto graba = [&](CableDinamico& k) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return k.GrabaCarga(d, f); });
    };
    const std::vector<uint8_t> datos = graba(c);
    // 40 bytes, the owner's name (an empty one: its length and its NUL), the presence word, the
    // rope's byte and 72 bytes, and its two polygons (index and scene each).
    EXPECT_EQ(datos.size(), 40u + 5u + 4u + 1u + 72u + 2u * 8u);
    EXPECT_EQ(Capas().Cuenta(), 4u);

    CableDinamico q;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return q.GrabaCarga(d, f); }, datos, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(q.clave, 7u);
    EXPECT_EQ(q.activo, 1);
    EXPECT_EQ(q.modo, 1);
    EXPECT_EQ(q.extremoB.x, 180.0f);
    ASSERT_NE(q.GetCuerda(), nullptr);
    EXPECT_EQ(q.GetCuerda()->poligonoA, c.GetCuerda()->poligonoA);
    EXPECT_EQ(q.GetCuerda()->numPiezas, 2u) << "the pieces are made again from the traced path";
    EXPECT_EQ(q.GetCuerda()->numPiezasSombra, 2u);
    EXPECT_EQ(Capas().Cuenta(), 8u);
    EXPECT_EQ(graba(q), datos);

    // A cable without a rope saves a zero presence word and loads without one.
    CableDinamico sin;
    ASSERT_EQ(sin.Inicializa(3), 0);
    const std::vector<uint8_t> vacio = graba(sin);
    CableDinamico r;
    Tiende(r, {20, 50, 30}, {80, 50, 30});
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return r.GrabaCarga(d, f); }, vacio), 0);
    EXPECT_EQ(r.GetCuerda(), nullptr);
    EXPECT_EQ(r.clave, 3u);
}

TEST_F(Cuerdas, CutRecordsFailAndLeaveNoRope)
{
    CableDinamico c;
    Tiende(c, {20, 50, 30}, {180, 50, 30});
    const std::vector<uint8_t> datos =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.GrabaCarga(d, f); });
    const size_t antes = Capas().Cuenta();
    for (size_t n = 0; n < datos.size(); ++n) {
        const std::vector<uint8_t> corto(datos.begin(), datos.begin() + static_cast<std::ptrdiff_t>(n));
        CableDinamico q;
        EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return q.GrabaCarga(d, f); }, corto), 0) << n;
        EXPECT_EQ(q.GetCuerda(), nullptr) << n;
        EXPECT_EQ(Capas().Cuenta(), antes) << n;
    }
    // The rope's own block alone: cut anywhere, the rope is released.
    const std::vector<uint8_t> cuerda =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.GetCuerda()->Serializa(d, f); });
    for (size_t n = 1; n < cuerda.size(); ++n) {
        const std::vector<uint8_t> corto(cuerda.begin(), cuerda.begin() + static_cast<std::ptrdiff_t>(n));
        CuerdaCable q;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return q.Serializa(d, f); }, corto), 1) << n;
        EXPECT_EQ(q.configurado, 0) << n;
        EXPECT_EQ(q.GetPiezas().size(), 0u) << n;
    }
}

// ---- Posts and hanging characters on map cables ----

// A straight cable over scene 0 from (0, 50) to (200, 50), 100 above the floor; the motors'
// cables and the posts' fixed positions as the test sets them.
class CablesPostes : public Cuerdas, public ServiciosCable {
protected:
    CablesPostes()
    {
        PonServiciosCable(this);
        Tiende(cable, 0.0f, 200.0f);
        poste.SetEscenario(0);
        poste.SetPoligono(Suelo(0));
    }
    ~CablesPostes() override { PonServiciosCable(nullptr); }
    static void Tiende(Cable& c, float x0, float x1)
    {
        c.escenario = 0;
        c.numNodos = 2;
        c.nodos.resize(2);
        c.nodos[0].x = x0;
        c.nodos[1].x = x1;
        for (NodoCable& n : c.nodos) {
            n.y = 50.0f;
            n.altura = 100.0f;
        }
        c.nodos[0].longitud = std::fabs(x1 - x0);
        c.nodos[1].distancia = (x1 - x0) * (x1 - x0);
        c.longitudRecta = std::fabs(x1 - x0);
    }
    Cable* GetCableDe(Bicho* b) override
    {
        for (auto& [bicho, c] : colgados)
            if (bicho == b) return c;
        return nullptr;
    }
    bool GetPosicionFijaPoste(Bicho* b, Vector3D& p) override
    {
        if (b != fijo) return false;
        p = posicionFija;
        return true;
    }
    Cable cable;
    Bicho poste;
    Bicho* fijo = nullptr;
    Vector3D posicionFija;
    std::vector<std::pair<Bicho*, Cable*>> colgados;
};

TEST_F(CablesPostes, APostHangsItsCharacterWhereTheCableMeetsItsCircle)
{
    const float a = std::sqrt(324.0f - 100.0f);  // half the chord 10 units off the post
    struct Caso {
        const char* nombre;
        Vector3D poste, referencia;
        bool engancha;
        float x;
    };
    const Caso casos[] = {
        {"the crossing nearer the reference", {60, 60, 0}, {0, 50, 0}, true, 60 - a},
        {"the other side", {60, 60, 0}, {200, 50, 0}, true, 60 + a},
        {"equally near: the second crossing", {60, 60, 0}, {60, 0, 0}, true, 60 + a},
        {"the circle misses the cable", {60, 80, 0}, {0, 50, 0}, false, 0},
        {"a crossing beyond the last node is dropped", {205, 50, 0}, {0, 50, 0}, true, 187},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        poste.PonPosicion(c.poste);
        poste.SetPoligono(
            mundo.GetGeometriaEscenario(0)->GetPoligonoBajoPunto(std::min(c.poste.x, 199.0f), c.poste.y, 0));
        Vector3D p;
        PoligonoMapa* poligono = nullptr;
        ASSERT_EQ(cable.EnganchaBicho(&poste, p, poligono, c.referencia), c.engancha);
        if (!c.engancha) continue;
        EXPECT_NEAR(p.x, c.x, 1e-3f);
        EXPECT_NEAR(p.y, 50.0f, 1e-3f);
        EXPECT_FLOAT_EQ(p.z, 50.0f) << "50 below the cable";
        EXPECT_EQ(poligono, mundo.GetGeometriaEscenario(0)->GetPoligonoBajoPunto(p.x, p.y, 0));
    }
}

TEST_F(CablesPostes, AFixedPositionOrAFenceDecidesTheHangingPoint)
{
    poste.PonPosicion({60, 60, 0});
    fijo = &poste;
    posicionFija = {30, 40, 0};
    Vector3D p;
    PoligonoMapa* poligono = nullptr;
    ASSERT_TRUE(cable.EnganchaBicho(&poste, p, poligono, {0, 0, 0}));
    EXPECT_EQ(p.x, 30.0f);
    EXPECT_EQ(p.y, 40.0f);
    EXPECT_FLOAT_EQ(p.z, 50.0f);
    // A point reached over a wire fence, or over a floor that is not walkable, is refused.
    for (uint32_t quita : {0u, POLIGONO_TRANSITABLE}) {
        const uint32_t antes = Suelo(0)->flags;
        Suelo(0)->flags = (antes & ~quita) | (quita == 0 ? POLIGONO_ALAMBRADA : 0u);
        EXPECT_FALSE(cable.EnganchaBicho(&poste, p, poligono, {0, 0, 0})) << quita;
        Suelo(0)->flags = antes;
    }
}

TEST_F(CablesPostes, TwoHangingCharactersAreOrderedByTheirEnds)
{
    Cable otro;
    Tiende(otro, 300.0f, 500.0f);
    Bicho a, b, suelto;
    colgados = {{&a, &cable}, {&b, &otro}};
    struct Caso {
        float xa, xb;  // a's distance from its cable's first node; b's from its cable's last
        bool resultado;
    };
    const Caso casos[] = {{10, 20, true}, {20, 10, false}, {15, 15, false}};
    for (const Caso& c : casos) {
        a.PonPosicion({0.0f + c.xa, 50, 0});
        b.PonPosicion({500.0f - c.xb, 50, 0});
        EXPECT_EQ(Cable::OrdenaExtremos(&a, &b), c.resultado) << c.xa << " " << c.xb;
    }
    EXPECT_FALSE(Cable::OrdenaExtremos(&suelto, &b)) << "a character on no cable";
    EXPECT_FALSE(Cable::OrdenaExtremos(&a, &suelto));
}

// ---- Sparks on an electrified cable ----

class Chispas : public CablesPostes {
protected:
    Chispas()
    {
        std::strcpy(cable.token, "Chispas");
        cable.electrificable = 1;
        cable.configurado = 1;
        cable.EnlazaYCreaGraficos();
    }
    // Ticks until a new spark shows (at most the longest wait, 25 ticks); false when none does.
    bool EsperaChispa()
    {
        const int32_t antes = cable.GetChispasActivas();
        for (int i = 0; i < 26; ++i) {
            cable.Actualiza();
            if (cable.GetChispasActivas() > antes) return true;
        }
        return false;
    }
    // Where the spark's burst starts and where it throws its sparks.
    static Vector3D Origen(const ParteChispaCable* p)
    {
        const float* o = const_cast<GEParticulasChispas&>(p->GetChispas()).GetEmisor(0)->descripcion->origen;
        return {o[0], o[1], o[2]};
    }
    static Vector3D Direccion(const ParteChispaCable* p)
    {
        const float* v = const_cast<GEParticulasChispas&>(p->GetChispas()).GetEmisor(0)->descripcion->velocidad;
        return {v[0], v[1], v[2]};
    }
};

TEST_F(Chispas, EachFortySixUnitsOfCableHaveASparkSlot)
{
    // 200 units: four slots, hidden objects in layer 0 of the cable's view with the spark's
    // sort cylinder and an empty part slot.
    ASSERT_EQ(cable.GetNumChispas(), 4);
    ASSERT_EQ(Capas().Cuenta(), 4u);
    for (const ChispaCable& c : cable.GetChispas()) {
        ASSERT_NE(c.objeto, nullptr);
        EXPECT_TRUE(c.objeto->IsOculto());
        EXPECT_EQ(c.objeto->capa, 0);
        EXPECT_EQ(c.objeto->GetNumPartes(), 1u);
        EXPECT_EQ(c.objeto->GetReferencia().GetRadio(), RADIO_CHISPA);
        EXPECT_EQ(c.parte, nullptr);
    }
    // Making them again replaces them; releasing the cable takes them away.
    cable.EnlazaYCreaGraficos();
    EXPECT_EQ(Capas().Cuenta(), 4u);
    cable.Libera();
    EXPECT_EQ(Capas().Cuenta(), 0u);
}

TEST_F(Chispas, ASparkAppearsOnAnElectrifiedCableAndEnds)
{
    // Not electrified: no spark however long it waits.
    EXPECT_FALSE(EsperaChispa());
    cable.Electrifica();
    ASSERT_TRUE(EsperaChispa());
    const ChispaCable& c = cable.GetChispas()[0];
    const ParteChispaCable* parte = c.parte;
    ASSERT_NE(parte, nullptr);
    EXPECT_EQ(c.objeto->GetParte(0), parte);
    EXPECT_TRUE(parte->IsMostrada());
    EXPECT_FALSE(c.objeto->IsOculto());
    EXPECT_EQ(cable.GetSiguienteChispa(), 1);
    // A burst of the engine's sparks, somewhere between a tenth and nine tenths of the way, on
    // the cable.
    EXPECT_EQ(parte->GetChispas().GetNumEmisores(), 1u);
    EXPECT_TRUE(parte->GetChispas().IsEncendido());
    const Vector3D punto = Origen(parte);
    EXPECT_GE(punto.x, 20.0f);
    EXPECT_LE(punto.x, 180.0f);
    EXPECT_FLOAT_EQ(punto.z, 100.0f);
    EXPECT_EQ(c.objeto->posicionDibujo[0], punto.x);
    EXPECT_GE(Direccion(parte).x, -1.0f);
    EXPECT_LE(Direccion(parte).x, 0.0f);
    EXPECT_GE(c.vida, 3);
    EXPECT_LE(c.vida, 7);

    // Its life runs out: hidden, and kept while its thrown sparks still fly.
    const int32_t vida = c.vida;
    for (int32_t i = 0; i < vida; ++i) cable.Actualiza();
    EXPECT_EQ(c.vida, 0);
    EXPECT_EQ(c.oculta, 1);
    EXPECT_FALSE(parte->IsMostrada());
    EXPECT_GT(parte->GetChispas().CuentaVivas(), 0u) << "the cable steps the burst every tick";
    cable.Actualiza();
    EXPECT_EQ(c.parte, parte) << "still playing";
    EXPECT_FALSE(parte->GetChispas().IsEncendido()) << "hidden, it throws no more";
    // Once the last of them has died the slot is free again.
    const int32_t activas = cable.GetChispasActivas();
    for (int i = 0; i < 100 && c.parte == parte; ++i) cable.Actualiza();
    EXPECT_NE(c.parte, parte);
    EXPECT_NE(c.objeto->GetParte(0), parte);
    EXPECT_LE(cable.GetChispasActivas(), activas);
}

TEST_F(Chispas, SparksTakeTheSlotsInTurnAndNoneWithoutAPicture)
{
    // The slots that take the first five sparks, in order: the last wraps to the first.
    cable.Electrifica();
    std::vector<int32_t> ranuras;
    for (int i = 0; i < 200 && ranuras.size() < 5; ++i) {
        const int32_t siguiente = cable.GetSiguienteChispa();
        cable.Actualiza();
        if (cable.GetSiguienteChispa() != siguiente) {
            ranuras.push_back(siguiente);
            EXPECT_NE(cable.GetChispas()[static_cast<size_t>(siguiente)].parte, nullptr);
        }
    }
    EXPECT_EQ(ranuras, (std::vector<int32_t>{0, 1, 2, 3, 0}));

    // In a scenario without a view the slots have no object to show a spark: none shows.
    mundo.Gestores().GetEscenarios()->escenarios[0]->vista.reset();
    vistas[0] = vistas[1];
    Cable otro;
    Tiende(otro, 0.0f, 40.0f);
    std::strcpy(otro.token, "Otro");
    otro.electrificable = otro.configurado = 1;
    otro.EnlazaYCreaGraficos();
    otro.Electrifica();
    for (int i = 0; i < 60; ++i) otro.Actualiza();
    EXPECT_EQ(otro.GetNumChispas(), 1);
    EXPECT_EQ(otro.GetChispas()[0].objeto, nullptr);
    EXPECT_EQ(otro.GetChispasActivas(), 0);
    EXPECT_EQ(otro.GetChispas()[0].parte, nullptr);
}

}  // namespace
