// The animation cache of the mesh parts: hits by key, what enters each kind's key, quantised
// angles, poses never cached, the victim when the cache is full, ageing over driven ticks, the
// per-view kind's direct entries.
#include "EngineGrafico/Objetos3D/GEAnimCache.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A binary angle of whole degrees.
int32_t Grados(double g) { return int32_t(int64_t(g * 4294967296.0 / 360.0)); }

const GEPista* const kTablaA[1] = {nullptr};
const GEPista* const kTablaOtra[1] = {nullptr};
const GEPista* const kTablaB[1] = {nullptr};

// The arguments of a lookup, with a pose and a camera of their own.
struct Clave {
    GEParametrosMalla pose;
    ContextoVista contexto;
    GEConsultaAnimCache c;
    int modelo = 0;

    Clave()
    {
        pose.tablaA = {1, kTablaA};
        pose.tiempoA = 7.5f;
        pose.pieza = 0;
        pose.piezaSombra = 1;
        // Angles in the middle of their degree, so that a degree more is another key.
        contexto.rotacion = Grados(30.5);
        contexto.inclinacion = Grados(45.5);
        c.angulo = Grados(90.5);
        c.contexto = &contexto;
        c.pose = &pose;
        c.modelo = reinterpret_cast<const GEMalla*>(&modelo);
    }
    // A copy points at its own pose and camera, and at the same model.
    Clave(const Clave& o) : pose(o.pose), contexto(o.contexto), c(o.c), modelo(o.modelo)
    {
        c.contexto = &contexto;
        c.pose = &pose;
    }
};

// What a mesh part does with an entry it renders: a picture, and the rendered byte.
void Renderiza(GEEntradaAnimCache* e)
{
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->imagen.CreaRLE(1, 1, 3), 0);
    e->imagen.GetDatos()[0] = 1;
    e->pintada = 1;
}

std::unique_ptr<GEAnimCache> Cache(int32_t tipo, int32_t capacidad = 8, int32_t desplazamiento = 0)
{
    auto c = std::make_unique<GEAnimCache>();
    EXPECT_EQ(c->Crea(tipo, capacidad, desplazamiento), 0);
    return c;
}

int32_t Indice(int32_t tipo, int32_t vista) { return tipo == GEAnimCache::POR_VISTA ? -1 - vista : vista; }

TEST(AnimCache, UnaEntradaPintadaSeEncuentraDeNuevo)
{
    for (int32_t tipo : {GEAnimCache::COMPARTIDA, GEAnimCache::COMPARTIDA_B, GEAnimCache::POR_VISTA}) {
        auto cache = Cache(tipo);
        Clave k;
        GEEntradaAnimCache* a = cache->Busca(k.c, 10, false, Indice(tipo, 0));
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->pintada);
        EXPECT_EQ(a->imagen.GetAncho(), 0);
        EXPECT_EQ(a->ultimoUso, 10u);
        // Not rendered yet: the same key is not a hit (a shared cache hands out another entry).
        GEEntradaAnimCache* b = cache->Busca(k.c, 11, false, Indice(tipo, 0));
        if (tipo != GEAnimCache::POR_VISTA) {
            EXPECT_NE(b, a) << tipo;
        }
        Renderiza(b);
        GEEntradaAnimCache* c = cache->Busca(k.c, 12, false, Indice(tipo, 0));
        EXPECT_EQ(c, b) << tipo;
        EXPECT_TRUE(c->pintada);
        EXPECT_GT(c->imagen.GetAncho(), 0);
        EXPECT_EQ(c->ultimoUso, 12u);
    }
}

// Each kind's key: which changes of the lookup lose the rendered picture.
TEST(AnimCache, LaClaveDeCadaTipo)
{
    struct Caso {
        const char* nombre;
        std::function<void(Clave&)> cambia;
        bool fallo[3];  // shared, shared second kind, per view
    };
    const Caso casos[] = {
        {"lit", [](Clave& k) { k.c.iluminado = true; }, {true, true, true}},
        {"scene changed", [](Clave& k) { k.c.cambioEscena = true; }, {true, true, true}},
        {"view rotation", [](Clave& k) { k.contexto.rotacion = Grados(31.5); }, {true, true, true}},
        {"view tilt", [](Clave& k) { k.contexto.inclinacion = Grados(46.5); }, {true, true, true}},
        {"object angle", [](Clave& k) { k.c.angulo = Grados(91.5); }, {true, true, true}},
        {"frame", [](Clave& k) { k.pose.tiempoA = 8.0f; }, {true, true, true}},
        {"same frame", [](Clave& k) { k.pose.tiempoA = 7.9f; }, {false, false, false}},
        {"piece", [](Clave& k) { k.pose.pieza = 2; }, {true, true, false}},
        {"animation table",
         [](Clave& k) {
             k.pose.tablaA = {1, kTablaOtra};
         },
         {true, true, false}},
        {"shadow angle", [](Clave& k) { k.pose.anguloSombra = Grados(10); }, {true, false, false}},
        {"shadow piece", [](Clave& k) { k.pose.piezaSombra = -1; }, {false, true, false}},
        {"model", [](Clave& k) { k.c.modelo = nullptr; }, {false, true, false}},
        {"position and level", [](Clave& k) { k.c.nivel = 0; }, {false, false, false}},
    };
    for (int32_t tipo : {GEAnimCache::COMPARTIDA, GEAnimCache::COMPARTIDA_B, GEAnimCache::POR_VISTA}) {
        for (const Caso& caso : casos) {
            auto cache = Cache(tipo);
            Clave k;
            GEEntradaAnimCache* pintada = cache->Busca(k.c, 1, false, Indice(tipo, 0));
            Renderiza(pintada);
            Clave otra = k;
            caso.cambia(otra);
            GEEntradaAnimCache* e = cache->Busca(otra.c, 2, false, Indice(tipo, 0));
            ASSERT_NE(e, nullptr);
            const bool fallo = !(e == pintada && e->pintada);
            EXPECT_EQ(fallo, caso.fallo[tipo]) << caso.nombre << ", kind " << tipo;
        }
    }
}

// Angles enter the key in whole degrees shifted right by the cache's shift: 40 and 43 degrees
// share a picture at shift 2, 44 does not.
TEST(AnimCache, ElDesplazamientoAgrupaAngulosCercanos)
{
    EXPECT_EQ(GradosClave(Grados(40.5), 2), 10);
    EXPECT_EQ(GradosClave(Grados(43.5), 2), 10);
    EXPECT_EQ(GradosClave(Grados(44.5), 2), 11);
    EXPECT_EQ(GradosClave(Grados(-0.5), 0), -1);
    EXPECT_EQ(FrameClave(7.9f, 2), 1);
    auto cache = Cache(GEAnimCache::COMPARTIDA, 8, 2);
    Clave k;
    k.c.angulo = Grados(40.5);
    GEEntradaAnimCache* e = cache->Busca(k.c, 1, false, 0);
    Renderiza(e);
    k.c.angulo = Grados(43.5);
    EXPECT_EQ(cache->Busca(k.c, 2, false, 0), e);
    k.c.angulo = Grados(44.5);
    EXPECT_NE(cache->Busca(k.c, 3, false, 0), e);
}

// A pose that blends two animations never hits a shared cache; the second shared kind never
// keeps a pose with a clip shape or a depth by height either. The per-view kind keys neither.
TEST(AnimCache, PosesQueNoSeGuardan)
{
    struct Caso {
        const char* nombre;
        std::function<void(Clave&)> cambia;
        bool guarda[3];
    };
    const Caso casos[] = {
        {"blend",
         [](Clave& k) {
             k.pose.tablaB = {1, kTablaB};
         },
         {false, false, true}},
        {"clip box", [](Clave& k) { k.pose.tieneCaja = 1; }, {true, false, true}},
        {"clip sphere", [](Clave& k) { k.pose.tieneEsfera = 1; }, {true, false, true}},
        {"depth by height", [](Clave& k) { k.pose.usaNivel = 1; }, {true, false, true}},
    };
    for (int32_t tipo : {GEAnimCache::COMPARTIDA, GEAnimCache::COMPARTIDA_B, GEAnimCache::POR_VISTA}) {
        for (const Caso& caso : casos) {
            auto cache = Cache(tipo);
            Clave k;
            caso.cambia(k);
            GEEntradaAnimCache* e = cache->Busca(k.c, 1, false, Indice(tipo, 0));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->hash != 0, caso.guarda[tipo]) << caso.nombre << ", kind " << tipo;
            Renderiza(e);
            const bool acierta = cache->Busca(k.c, 2, false, Indice(tipo, 0)) == e;
            EXPECT_EQ(acierta, caso.guarda[tipo]) << caso.nombre << ", kind " << tipo;
        }
    }
}

// A full cache reuses an entry of the highest view index, the least recently used among them;
// a free entry met later in the walk (which starts at the entry last handed out) takes over.
TEST(AnimCache, LaVictimaEsDeLaVistaMasAltaYLaMasAntigua)
{
    // Entries made one per tick (ticks run forwards), the last one made is where the walk starts.
    struct Caso {
        const char* nombre;
        std::vector<int32_t> vistas;  // the view of the entry made at tick i + 1
        int32_t libre;  // an entry released before the lookup, or -1
        int32_t victima;  // index of the entry reused
    };
    const Caso casos[] = {
        {"highest view", {0, 3, 1}, -1, 1},
        {"oldest of the highest", {2, 2, 2}, -1, 0},
        {"oldest of the highest, mixed", {1, 2, 0, 2}, -1, 1},
        {"all view 0", {0, 0, 0}, -1, 0},
        {"a free one", {2, 0, 1, 1}, 2, 2},
        {"not freed", {2, 0, 1, 1}, -1, 0},
    };
    for (const Caso& caso : casos) {
        const int32_t n = int32_t(caso.vistas.size());
        auto cache = Cache(GEAnimCache::COMPARTIDA, n);
        std::vector<GEEntradaAnimCache*> e;
        for (int32_t i = 0; i < n; ++i) {
            Clave k;
            k.c.angulo = Grados(10 * i);
            e.push_back(cache->Busca(k.c, uint32_t(i + 1), false, caso.vistas[size_t(i)]));
            Renderiza(e.back());
        }
        ASSERT_EQ(cache->GetNumEntradas(), n);
        if (caso.libre >= 0) e[size_t(caso.libre)]->Libera();
        Clave nueva;
        nueva.c.angulo = Grados(300);
        GEEntradaAnimCache* v = cache->Busca(nueva.c, 10, false, 0);
        EXPECT_EQ(v, e[size_t(caso.victima)])
            << caso.nombre << " got " << (std::find(e.begin(), e.end(), v) - e.begin());
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->pintada);
        EXPECT_EQ(v->imagen.GetAncho(), 0) << "the victim's picture is given back";
        EXPECT_EQ(v->prioridad, 0);
        EXPECT_EQ(cache->GetNumEntradas(), n);
    }
}

// An entry unused for more than 71 ticks gives its picture back at the next lookup; one used 71
// ticks ago keeps it; nothing ages in the first ticks of a mission.
TEST(AnimCache, LasEntradasEnvejecenTras71Ticks)
{
    struct Caso {
        uint32_t uso, consulta;
        bool conserva;
    };
    for (const Caso c : {Caso{100, 171, true}, Caso{100, 172, false}, Caso{0, 60, true}, Caso{5, 400, false}}) {
        auto cache = Cache(GEAnimCache::COMPARTIDA);
        Clave k;
        GEEntradaAnimCache* e = cache->Busca(k.c, c.uso, false, 0);
        Renderiza(e);
        Clave otra;
        otra.c.angulo = Grados(200);
        cache->Busca(otra.c, c.consulta, false, 1);
        EXPECT_EQ(e->imagen.GetAncho() > 0, c.conserva) << c.uso << " -> " << c.consulta;
        EXPECT_EQ(!e->IsLibre(), c.conserva);
        // A hit refreshes the last use, so the picture lives on.
        if (c.conserva) {
            EXPECT_EQ(cache->Busca(k.c, c.consulta + 50, false, 0), e);
            cache->Busca(otra.c, c.consulta + 120, false, 1);
            EXPECT_TRUE(e->pintada);
        }
    }
}

// A per-view cache keeps entry v + 2 for view v, grown on demand, whatever the capacity; the
// views never take each other's entries.
TEST(AnimCache, LaCachePorVistaUsaUnaEntradaPorVista)
{
    auto cache = Cache(GEAnimCache::POR_VISTA, 1);
    Clave k;
    GEEntradaAnimCache* seis = cache->Busca(k.c, 1, false, -1 - 6);
    EXPECT_EQ(cache->GetNumEntradas(), 9);
    EXPECT_EQ(seis, cache->GetEntrada(8));
    Renderiza(seis);
    Clave otra;
    otra.c.angulo = Grados(123);
    GEEntradaAnimCache* cero = cache->Busca(otra.c, 2, false, -1);
    EXPECT_EQ(cero, cache->GetEntrada(2));
    EXPECT_TRUE(seis->pintada);
    EXPECT_EQ(cache->Busca(k.c, 3, false, -1 - 6), seis);
    EXPECT_EQ(cache->Busca(k.c, 3, false, -1 - 8), nullptr) << "no ninth view";
}

// The entry last handed out gives its picture back first when the lookup asks for it (the part
// did not keep a small picture); a cache not made, or of capacity 0, answers nothing.
TEST(AnimCache, LiberarElCursorYCachesSinEntradas)
{
    auto cache = Cache(GEAnimCache::COMPARTIDA);
    Clave k;
    GEEntradaAnimCache* e = cache->Busca(k.c, 1, false, 0);
    Renderiza(e);
    e->pintada = 0;
    Clave otra;
    otra.c.angulo = Grados(77);
    cache->Busca(otra.c, 2, true, 0);
    EXPECT_TRUE(e->IsLibre());
    EXPECT_EQ(e->imagen.GetAncho(), 0);

    GEAnimCache sinCrear;
    EXPECT_EQ(sinCrear.Busca(k.c, 1, false, 0), nullptr);
    auto vacia = Cache(GEAnimCache::COMPARTIDA, 0);
    EXPECT_EQ(vacia->Busca(k.c, 1, false, 0), nullptr);
    GEAnimCache mala;
    EXPECT_EQ(mala.Crea(7, 8, 0), 1);
    EXPECT_EQ(mala.Busca(k.c, 1, false, 0), nullptr);
}

// An entry takes another's key (of its own kind only): it then matches what the other matched,
// not rendered, with the other's level.
TEST(AnimCache, CopiarLaClave)
{
    auto cache = Cache(GEAnimCache::COMPARTIDA, 4);
    Clave k, otra;
    otra.c.angulo = Grados(200.5);
    otra.c.nivel = 2;
    GEEntradaAnimCache* a = cache->Busca(k.c, 1, false, 0);
    GEEntradaAnimCache* b = cache->Busca(otra.c, 2, false, 1);
    Renderiza(b);
    ASSERT_TRUE(a->CopiaClave(*b));
    EXPECT_TRUE(a->Iguales(*b));
    EXPECT_EQ(a->hash, b->hash);
    EXPECT_EQ(a->nivel, 2);
    EXPECT_FALSE(a->pintada);
    auto porVista = Cache(GEAnimCache::POR_VISTA);
    GEEntradaAnimCache* v = porVista->Busca(k.c, 1, false, -1);
    EXPECT_FALSE(v->CopiaClave(*b));
    EXPECT_FALSE(v->Iguales(*b));
}

}  // namespace
