#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ComporObjetosArmas.h"

#include <gtest/gtest.h>

#include "Juego/Mapa/Cable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "data/FlujoEscrituraMemoria.h"
#include "../../comun/MundoGrabaCargaVacio.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Registros/Registros.h"

namespace {

std::vector<uint8_t> Graba(Compor& c)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
}

// What the references take when they point at nothing.
size_t BytesBichoNulo()
{
    Bicho* nadie = nullptr;
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaBicho(d, &nadie, f); }).size();
}
size_t BytesLuzNula()
{
    Luz* ninguna = nullptr;
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaLuz(d, &ninguna, f); }).size();
}
size_t BytesPoligonoNulo()
{
    PoligonoMapa* ninguno = nullptr;
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaPunteroPoligono(d, &ninguno, f); })
        .size();
}
size_t BytesRuidoNulo()
{
    Ruido* ninguno = nullptr;
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaIndiceRuido(d, &ninguno, f); }).size();
}

size_t BytesTramoNulo()
{
    TramoPoligono* ninguno = nullptr;
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaRefTramo(d, &ninguno, f); }).size();
}
size_t BytesObjetivoVacio()
{
    ReferenciaObjetivo r;
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaTareaPatrulla(&r, d, f); }).size();
}

// A name field holding the name.
size_t BytesNombre(const char* nombre)
{
    char campo[32] = {};
    std::strncpy(campo, nombre, sizeof campo - 1);
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaNombre(d, campo, f); }).size();
}

struct CasoTamano {
    const char* clase;
    std::function<size_t()> propios;  // the own items' bytes with every reference empty
};

TEST(ComporObjetos, SaveSizesOfEachClass)
{
    const CasoTamano casos[] = {
        {"ComporBotiquin", [] { return size_t{4}; }},
        {"ComporLanzallamas", [] { return size_t{20}; }},
        {"ComporLlama", [] { return BytesBichoNulo(); }},
        {"ComporBazooka", [] { return size_t{9}; }},
        {"ComporSenuelo", [] { return 10 + BytesRuidoNulo(); }},
        {"ComporActivador", [] { return BytesBichoNulo() + BytesNombre("SENUELO"); }},
        {"ComporPisada", [] { return BytesBichoNulo() + 13; }},
        {"ComporAccesoEscala", [] { return 20 + BytesPoligonoNulo() + BytesBichoNulo(); }},
        {"ComporLuzAlarma", [] { return size_t{8}; }},
        {"ComporColumnaHumo", [] { return size_t{40}; }},
        {"ComporFogata", [] { return size_t{20}; }},
        {"ComporEscala",
         [] {
             const size_t P = BytesPoligonoNulo(), T = BytesTramoNulo(), B = BytesBichoNulo();
             return 28 + (68 + 2 * P + 2 * T + P + 16 + P + 16 + P + 16 + 12 + P + 24 + 1 + 2 * B + 12) + 4 + B + 12;
         }},
        {"ComporValla", [] { return 47 + BytesPoligonoNulo() + 4 + 84; }},
        {"ComporPoste", [] { return size_t{36 + 4 + 1 + 12}; }},  // record, heading, cable mark, standing point
        {"ComporBombilla", [] { return 100 + BytesLuzNula(); }},
        // The fields to the acceleration, light, target, route position and node count, the node
        // presence, the chain count and presence, the braking marks, the route's words and rates,
        // the two curves' and the glow's presence.
        {"ComporBombillaMovil",
         [] { return 48 + BytesLuzNula() + BytesObjetivoVacio() + 36 + 4 + 4 + 4 + 18 + 12 + 12 + 8 + 4; }},
        // The motion state, each sprite field by field, the library name to the open flag, the count.
        {"ComporPuertaGaraje", [] { return size_t{4 + 2 * (1 + 32 + 7 * 4) + 89 + 4}; }},
        {"ComporGancho",
         [] {
             const size_t P = BytesPoligonoNulo(), T = BytesTramoNulo(), B = BytesBichoNulo();
             return 24 + (28 + 2 * P + 2 * T + 12 + P + 9 + B + 12) + 4 + B + 32;
         }},
        {"ComporSpriteConRuta", [] { return size_t{8 + 32 + 4 + 44 + 4 + 4 + 32 + 4}; }},
        // The thrown weapons: thrower, target point and polygon, flight ticks, the wire (not the Molotov's),
        // units; the fire's and the gas cloud's two counts.
        {"ComporGranada", [] { return 2 * BytesBichoNulo() + 12 + BytesPoligonoNulo() + 4 + 4; }},
        {"ComporMolotov", [] { return BytesBichoNulo() + 12 + BytesPoligonoNulo() + 4 + 4; }},
        {"ComporBombaGas", [] { return 2 * BytesBichoNulo() + 12 + BytesPoligonoNulo() + 4 + 4; }},
        {"ComporExplosionMolotov", [] { return size_t{8}; }},
        {"ComporExplosionGas", [] { return size_t{8}; }},
    };
    for (const CasoTamano& c : casos) {
        SCOPED_TRACE(c.clase);
        std::unique_ptr<Compor> sin(RegistroCompor::CreaPorNombre(c.clase));
        ASSERT_NE(sin, nullptr);
        EXPECT_FALSE(sin->IsInicializado());
        // Uninitialised: the flag byte alone, and it loads back uninitialised.
        const std::vector<uint8_t> vacio = Graba(*sin);
        EXPECT_EQ(vacio.size(), 1u);
        std::unique_ptr<Compor> otro(RegistroCompor::CreaPorNombre(c.clase));
        bool todo = false;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro->Serializa(d, f); }, vacio, &todo),
                  0);
        EXPECT_TRUE(todo);
        EXPECT_FALSE(otro->IsInicializado());

        // Initialised: the flag, the owner's name, the own items.
        std::unique_ptr<Compor> con(RegistroCompor::CreaPorNombre(c.clase));
        con->InicializaDefecto();
        const std::vector<uint8_t> lleno = Graba(*con);
        EXPECT_EQ(lleno.size(), 1 + BytesBichoNulo() + c.propios());
        std::unique_ptr<Compor> leido(RegistroCompor::CreaPorNombre(c.clase));
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido->Serializa(d, f); }, lleno, &todo),
                  0);
        EXPECT_TRUE(todo);
        EXPECT_TRUE(leido->IsInicializado());
        // Any cut-short save fails and leaves the behaviour released.
        for (size_t corto = 1; corto < lleno.size(); ++corto) {
            std::vector<uint8_t> parte(lleno.begin(), lleno.begin() + static_cast<std::ptrdiff_t>(corto));
            std::unique_ptr<Compor> c2(RegistroCompor::CreaPorNombre(c.clase));
            EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c2->Serializa(d, f); }, parte), 0)
                << corto;
            EXPECT_FALSE(c2->IsInicializado()) << corto;
        }
    }
}

TEST(ComporObjetos, ValuesRoundTripLittleEndian)
{
    ComporLanzallamas l;
    l.InicializaDefecto();
    l.combustible = 70;
    l.capacidad = 100;
    l.anchoLlama = 60.0f;
    l.largoLlama = 150.0f;
    l.altoLlama = 60.5f;
    const std::vector<uint8_t> bytes = Graba(l);
    const size_t base = 1 + BytesBichoNulo();
    ASSERT_EQ(bytes.size(), base + 20);
    EXPECT_EQ(bytes[base], 70);
    EXPECT_EQ(bytes[base + 4], 100);
    ComporLanzallamas leido;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(leido.combustible, 70);
    EXPECT_EQ(leido.capacidad, 100);
    EXPECT_FLOAT_EQ(leido.largoLlama, 150.0f);
    EXPECT_FLOAT_EQ(leido.altoLlama, 60.5f);

    ComporColumnaHumo h;
    h.InicializaDefecto();
    h.duracion = 40;
    h.tamano = 6;
    h.posicion = {1, 2, 3};
    ComporColumnaHumo h2;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return h2.Serializa(d, f); }, Graba(h)), 0);
    EXPECT_EQ(h2.duracion, 40);
    EXPECT_EQ(h2.tamano, 6);
    EXPECT_FLOAT_EQ(h2.posicion.z, 3.0f);
}

TEST(ComporObjetos, KitPublishesItsKindWhenSavedAndLoaded)
{
    Bicho dueno;
    ComporBotiquin kit;
    kit.InicializaDefecto();
    kit.SetDueno(&dueno);
    kit.cuenta = 3;
    const std::vector<uint8_t> bytes = Graba(kit);
    EXPECT_EQ(dueno.GetTipoCompor(), TIPO_COMPOR_BOTIQUIN);
    EXPECT_EQ(dueno.GetDatosTipo(), &kit.cuenta);
    // The bazooka publishes on binding too, and again when asked after a load.
    Bicho otro;
    ComporBazooka b;
    b.InicializaDefecto();
    b.SetDueno(&otro);
    EXPECT_EQ(otro.GetTipoCompor(), TIPO_COMPOR_BAZOOKA);
    otro.SetTipoCompor(0, nullptr);
    b.PublicaTipo();
    EXPECT_EQ(otro.GetTipoCompor(), TIPO_COMPOR_BAZOOKA);
    EXPECT_EQ(otro.GetDatosTipo(), &b.registro);
}

// A world that knows one bicho (by its name and by its list name) and one facade description.
class MundoConocido : public MundoGrabaCargaVacio {
public:
    MundoConocido() { PonMundoGrabaCarga(this); }
    ~MundoConocido() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b == &uno ? "UNO" : b == &dos ? "DOS" : nullptr; }
    Bicho* BuscaBicho(const char* n) override
    {
        const std::string s = n;
        return s == "UNO" ? &uno : s == "DOS" ? &dos : nullptr;
    }
    const char* NombreListaBicho(const Bicho* b) override { return b == &uno ? "LISTA_UNO" : nullptr; }
    Bicho* BuscaBichoLista(const char* n) override { return std::string(n) == "LISTA_UNO" ? &uno : nullptr; }
    int32_t ClaveDescripcionFachada(const DescripcionFachada* d) override { return d == &fachada ? 7 : -1; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t clave) override
    {
        return clave == 7 && conFachada ? &fachada : nullptr;
    }
    const char* NombreCable(const Cable* c) override { return c == &cable ? "CABLE_UNO" : nullptr; }
    Cable* BuscaCable(const char* n) override { return std::string(n) == "CABLE_UNO" ? &cable : nullptr; }
    Bicho uno, dos;
    DescripcionFachada fachada;
    Cable cable;
    bool conFachada = true;
};

template <class T>
int32_t Carga(T& c, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
{
    return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); }, bytes, todo);
}

bool Contiene(const std::vector<uint8_t>& bytes, const std::string& texto)
{
    return std::search(bytes.begin(), bytes.end(), texto.begin(), texto.end()) != bytes.end();
}

TEST(ComporObjetos, FenceRoundTripAndMissingIndexedObject)
{
    MundoConocido mundo;
    Bicho dueno;
    ComporValla v;
    v.InicializaDefecto();
    v.datos.posIni = {1, 2, 3};
    v.datos.posFin = {4, 5, 6};
    v.datos.escenario = 2;
    v.datos.altura = 90.5f;
    v.datos.holguraDerecha = 10.0f;
    v.datos.haciaDerecha = 0;
    v.datos.holguraIzquierda = 12.0f;
    v.datos.derribada = 1;
    v.datos.especial = 1;
    std::strcpy(v.datos.nombreAbi, "SALTO_VALLA");
    v.fachada = &mundo.fachada;
    v.enMarcha = 33;
    const std::vector<uint8_t> bytes = Graba(v);
    ComporValla leida;
    leida.SetDueno(&dueno);
    bool todo = false;
    ASSERT_EQ(Carga(leida, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_FLOAT_EQ(leida.datos.posFin.y, 5.0f);
    EXPECT_EQ(leida.datos.escenario, 2);
    EXPECT_FLOAT_EQ(leida.datos.altura, 90.5f);
    EXPECT_EQ(leida.datos.haciaDerecha, 0);
    EXPECT_EQ(leida.datos.haciaIzquierda, 1);
    EXPECT_EQ(leida.datos.derribada, 1);
    EXPECT_STREQ(leida.datos.nombreAbi, "SALTO_VALLA");
    EXPECT_EQ(leida.fachada, &mundo.fachada);
    EXPECT_EQ(leida.enMarcha, 33);
    // A fence publishes its record as kind 4 on load.
    Bicho publicado;
    ComporValla conDueno;
    ASSERT_EQ(conDueno.SetDueno(&publicado), 0);
    ASSERT_EQ(Carga(conDueno, bytes), 0);
    EXPECT_EQ(conDueno.GetDueno(), nullptr);  // the owner comes back by name only
    conDueno.SetDueno(&publicado);
    conDueno.PublicaTipo();
    EXPECT_EQ(publicado.GetTipoCompor(), TIPO_VALLA);
    EXPECT_EQ(publicado.GetDatosTipo(), &conDueno.datos);
    // The indexed object is gone: the load fails and the fence is released.
    mundo.conFachada = false;
    ComporValla sinFachada;
    EXPECT_EQ(Carga(sinFachada, bytes), 1);
    EXPECT_FALSE(sinFachada.IsInicializado());
    EXPECT_EQ(sinFachada.fachada, nullptr);
}

// A hook is saved field by field: a rope hung from a window with a character climbing it, and one
// being hooked by a character, come back whole. A load whose state, counts, flags, countdowns or
// height lie outside their range, or that is cut short, is refused and leaves the hook released.
TEST(ComporObjetos, HookRoundTripFieldByFieldWithRangeChecks)
{
    MundoConocido mundo;
    ComporGancho g;
    ASSERT_EQ(g.InicializaDefecto(), 0);
    g.puntoAlto = {1, 2, 3};
    RegistroColgado& c = g.colgado;
    c.altura = 314.0f;
    c.puntoArriba = {10, 20, 400};
    c.puntoAbajo = {10, 30, 136};
    c.posReposo = {11, 19, 380};
    c.anguloReposo = 0xC0000000u;
    c.desplegado = c.sujeto = c.usable = 1;
    c.portador = &mundo.dos;
    c.usos[1] = 1;
    const std::vector<uint8_t> colgado = Graba(g);
    g.estado = ComporGancho::ENGANCHANDO;
    g.operador = &mundo.uno;
    g.ticksRestantes = 7;
    g.framesVisibles = 5;
    g.ticksJugados = 2;
    g.tieneAnimacion = 1;
    g.posAnim = {10, 20, 34};
    const std::vector<uint8_t> enganchando = Graba(g);

    ComporGancho leido;
    bool todo = false;
    ASSERT_EQ(Carga(leido, colgado, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_FLOAT_EQ(leido.puntoAlto.z, 3.0f);
    EXPECT_FLOAT_EQ(leido.colgado.altura, 314.0f);
    EXPECT_FLOAT_EQ(leido.colgado.puntoAbajo.z, 136.0f);
    EXPECT_FLOAT_EQ(leido.colgado.posReposo.y, 19.0f);
    EXPECT_EQ(leido.colgado.anguloReposo, 0xC0000000u);
    EXPECT_EQ(leido.colgado.portador, &mundo.dos);
    EXPECT_EQ(leido.colgado.usos[1], 1);
    EXPECT_TRUE(leido.IsOcupado());
    EXPECT_EQ(leido.estado, ComporGancho::REPOSO);
    ASSERT_EQ(Carga(leido, enganchando, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(leido.estado, ComporGancho::ENGANCHANDO);
    EXPECT_EQ(leido.operador, &mundo.uno);
    EXPECT_EQ(leido.ticksRestantes, 7);
    EXPECT_EQ(leido.framesVisibles, 5u);
    EXPECT_EQ(leido.ticksJugados, 2);
    EXPECT_EQ(leido.tieneAnimacion, 1);
    EXPECT_FLOAT_EQ(leido.posAnim.z, 34.0f);

    struct Malo {
        const char* que;
        void (*cambia)(ComporGancho&);
    };
    const Malo malos[] = {
        {"an unknown state", [](ComporGancho& h) { h.estado = 4; }},
        {"a count below 0", [](ComporGancho& h) { h.colgado.usos[0] = -1; }},
        {"a flag that is no flag", [](ComporGancho& h) { h.colgado.sujeto = 2; }},
        {"the reserved byte set", [](ComporGancho& h) { h.colgado.reservado = 1; }},
        {"a countdown below 0", [](ComporGancho& h) { h.ticksRestantes = -1; }},
        {"a rope longer than it is", [](ComporGancho& h) { h.colgado.altura = 450.0f; }},
    };
    for (const Malo& m : malos) {
        SCOPED_TRACE(m.que);
        ComporGancho malo;
        ASSERT_EQ(Carga(malo, enganchando), 0);
        m.cambia(malo);
        ComporGancho destino;
        EXPECT_EQ(Carga(destino, Graba(malo)), 1);
        EXPECT_FALSE(destino.IsInicializado());
        EXPECT_EQ(destino.operador, nullptr);
    }
    for (size_t corte : {size_t{1}, size_t{20}, enganchando.size() / 2}) {
        SCOPED_TRACE(corte);
        std::vector<uint8_t> corto(enganchando.begin(), enganchando.end() - std::ptrdiff_t(corte));
        ComporGancho destino;
        EXPECT_EQ(Carga(destino, corto), 1);
        EXPECT_FALSE(destino.IsInicializado());
    }
}

TEST(ComporObjetos, PoleKeepsItsCableByName)
{
    MundoConocido mundo;
    ComporPoste p;
    p.InicializaDefecto();
    p.altura = 300.0f;
    p.conPosicionAlternativa = 1;
    p.posicionAlternativa = {7, 8, 9};
    p.angulo = 0x40000000u;
    p.cable = &mundo.cable;
    p.posicionBicho = {1, 1, 150};
    const std::vector<uint8_t> bytes = Graba(p);
    EXPECT_TRUE(Contiene(bytes, "CABLE_UNO"));
    ComporPoste leido;
    ASSERT_EQ(Carga(leido, bytes), 0);
    EXPECT_EQ(leido.cable, &mundo.cable);
    EXPECT_EQ(leido.angulo, 0x40000000u);
    EXPECT_FLOAT_EQ(leido.altura, 300.0f);
    EXPECT_FLOAT_EQ(leido.posicionAlternativa.z, 9.0f);
    EXPECT_FLOAT_EQ(leido.posicionBicho.z, 150.0f);
    Bicho dueno;
    leido.SetDueno(&dueno);
    EXPECT_EQ(dueno.GetTipoCompor(), TIPO_COMPOR_POSTE);
    EXPECT_TRUE(dueno.IsEstado(PALABRA_COMPOR_2, MASCARA_B_POSTE));
    leido.QuitaDueno();
    EXPECT_EQ(dueno.GetTipoCompor(), 0);
    EXPECT_FALSE(dueno.IsEstado(PALABRA_COMPOR_2, MASCARA_B_POSTE));
}

TEST(GrabaCargaPunteroBichoLista, PresenceWordThenListName)
{
    MundoConocido mundo;
    struct Caso {
        Bicho* bicho;
        size_t bytes;
        Bicho* leido;
    };
    // An empty pointer: the word alone; a bicho without a list name saves an empty name and
    // loads as none.
    const Caso casos[] = {
        {nullptr, 4, nullptr}, {&mundo.uno, 4 + 4 + 10, &mundo.uno}, {&mundo.dos, 4 + 4 + 1, nullptr}};
    for (const Caso& c : casos) {
        Bicho* campo = c.bicho;
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaPunteroBichoLista(d, &campo, f); });
        EXPECT_EQ(bytes.size(), c.bytes);
        Bicho* leido = &mundo.dos;
        bool todo = false;
        EXPECT_EQ(
            CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaPunteroBichoLista(d, &leido, f); },
                           bytes, &todo),
            0);
        EXPECT_TRUE(todo);
        EXPECT_EQ(leido, c.leido);
    }
    // A present word with its name cut off fails.
    const std::vector<uint8_t> corto = {1, 0, 0, 0, 5, 0, 0};
    Bicho* leido = nullptr;
    EXPECT_NE(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaPunteroBichoLista(d, &leido, f); }, corto),
        0);
}

TEST(ComporObjetos, LampsKeepTheirReferences)
{
    MundoConocido mundo;
    ComporBombilla b;
    b.InicializaDefecto();
    b.parpadeante = 1;
    b.indiceParpadeo = 7;
    b.radioLuz = 32.0f;
    std::strcpy(b.destrozoAsociado, "CRISTALES");
    b.objetivo = {5, 6, 7};
    b.anguloGiro = 0x12345678;
    ComporBombilla leida;
    ASSERT_EQ(Carga(leida, Graba(b)), 0);
    EXPECT_EQ(leida.parpadeante, 1);
    EXPECT_EQ(leida.indiceParpadeo, 7);
    EXPECT_EQ(leida.encendida, 1);
    EXPECT_FLOAT_EQ(leida.radioLuz, 32.0f);
    EXPECT_STREQ(leida.destrozoAsociado, "CRISTALES");
    EXPECT_FLOAT_EQ(leida.objetivo.z, 7.0f);
    EXPECT_EQ(leida.anguloGiro, 0x12345678u);
    // A blink index outside the table is no lamp's save.
    b.indiceParpadeo = 8;
    ComporBombilla mala;
    EXPECT_NE(Carga(mala, Graba(b)), 0);
    EXPECT_FALSE(mala.IsInicializado());

    // The searchlight: its nodes, its chain, its marks and its curve, field by field; the chain
    // finds its nodes again by id.
    ComporBombillaMovil m;
    m.InicializaDefecto();
    m.objetivo.SetBicho(&mundo.uno);
    m.estado = ComporBombillaMovil::SIGUIENDO;
    m.espera = 12;
    m.nodos = {{{1, 2, 3}, 10}, {{4, 5, 6}, 20}};
    AristaBombillaMovil a;
    a.id = 77;
    a.idNodos[0] = 20;
    a.idNodos[1] = 10;
    a.r1[1] = 2.5f;
    a.r4[0] = -1.0f;
    m.cadena = {a};
    m.tramo = 0;
    m.parametro = 0.25f;
    m.marcas[1] = {77, 0.75f, 1};
    m.ticksFrenada = 9;
    m.avanceVolviendo = 0.15f;
    m.curvaActual = std::make_unique<CurvaCubica>();
    m.curvaActual->Inicializa(1.0f);
    const float p0[2] = {0, 0}, p1[2] = {30, 40}, t0[2] = {1, 0}, t1[2] = {0, 1};
    m.curvaActual->Ajusta(p0, p1, t0, t1);
    const std::vector<uint8_t> bytes = Graba(m);
    const size_t curva =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.curvaActual->GrabaCarga(d, f); }).size();
    const size_t objetivo = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) {
                                return GrabaCargaTareaPatrulla(&m.objetivo, d, f);
                            }).size();
    EXPECT_EQ(bytes.size(), 1 + BytesBichoNulo() + 48 + BytesLuzNula() + objetivo + 36 + 4 + 2 * 16 + 4 + 4 + 28 + 18 +
                                12 + 12 + 4 + curva + 4 + 4);
    ComporBombillaMovil leida2;
    bool todo = false;
    ASSERT_EQ(Carga(leida2, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(leida2.objetivo.GetBicho(), &mundo.uno);
    EXPECT_EQ(leida2.estado, ComporBombillaMovil::SIGUIENDO);
    EXPECT_EQ(leida2.espera, 12);
    ASSERT_EQ(leida2.nodos.size(), 2u);
    EXPECT_FLOAT_EQ(leida2.nodos[1].posicion.z, 6.0f);
    ASSERT_EQ(leida2.cadena.size(), 1u);
    EXPECT_EQ(leida2.cadena[0].id, 77);
    EXPECT_EQ(leida2.cadena[0].nodos[0], &leida2.nodos[1]);
    EXPECT_EQ(leida2.cadena[0].nodos[1], &leida2.nodos[0]);
    EXPECT_FLOAT_EQ(leida2.cadena[0].r1[1], 2.5f);
    EXPECT_FLOAT_EQ(leida2.cadena[0].r4[0], -1.0f);
    EXPECT_EQ(leida2.marcas[1].arista, 77);
    EXPECT_EQ(leida2.marcas[1].pasada, 1);
    EXPECT_EQ(leida2.ticksFrenada, 9);
    EXPECT_FLOAT_EQ(leida2.avanceVolviendo, 0.15f);
    ASSERT_NE(leida2.curvaActual, nullptr);
    EXPECT_EQ(leida2.curvaSiguiente, nullptr);
    float q[2] = {};
    leida2.curvaActual->Evalua(1.0f, q, nullptr);
    EXPECT_FLOAT_EQ(q[1], 40.0f);

    // Route indices, nodes and states out of range are no searchlight's save.
    struct CasoMalo {
        const char* nombre;
        std::function<void(ComporBombillaMovil&)> estropea;
    };
    const CasoMalo malos[] = {
        {"segment past the chain", [](ComporBombillaMovil& x) { x.tramo = 1; }},
        {"next segment past the chain", [](ComporBombillaMovil& x) { x.haySiguiente = 1, x.tramoSiguiente = 3; }},
        {"parameter beyond the segment", [](ComporBombillaMovil& x) { x.parametro = 1.5f; }},
        {"a chain node that is not there", [](ComporBombillaMovil& x) { x.cadena[0].idNodos[1] = 99; }},
        {"unknown state", [](ComporBombillaMovil& x) { x.estado = 6; }},
        {"wait beyond its 50 ticks", [](ComporBombillaMovil& x) { x.espera = 51; }},
        {"a chain without its curve", [](ComporBombillaMovil& x) { x.curvaActual.reset(); }},
    };
    for (const CasoMalo& c : malos) {
        ComporBombillaMovil x;
        ASSERT_EQ(Carga(x, bytes), 0);
        c.estropea(x);
        ComporBombillaMovil y;
        EXPECT_EQ(Carga(y, Graba(x)), 1) << c.nombre;
        EXPECT_FALSE(y.IsInicializado()) << c.nombre;
    }
}

TEST(ComporObjetos, ListsComeBackInOrder)
{
    MundoConocido mundo;
    // A garage door without automatic-passage polygons saves the count 0 and loads none.
    ComporPuertaGaraje g;
    g.InicializaDefecto();
    g.movimiento = ComporPuertaGaraje::BAJANDO;
    g.sprites[1].presente = 1;
    g.sprites[1].vista = 3;
    g.sprites[1].aliasPendiente = -0x18000;
    std::snprintf(g.libreria, sizeof g.libreria, "GARAJE");
    g.desplazamiento = 17;
    g.abierta = 1;
    const std::vector<uint8_t> bg = Graba(g);
    ComporPuertaGaraje g2;
    g2.poligonosPaso.push_back(nullptr);  // whatever it held goes on load
    ASSERT_EQ(Carga(g2, bg), 0);
    EXPECT_TRUE(g2.poligonosPaso.empty());
    EXPECT_EQ(g2.movimiento, ComporPuertaGaraje::BAJANDO);
    EXPECT_EQ(g2.sprites[1].vista, 3);
    EXPECT_EQ(g2.sprites[1].aliasPendiente, -0x18000);
    EXPECT_STREQ(g2.libreria, "GARAJE");
    EXPECT_EQ(g2.desplazamiento, 17);
    EXPECT_EQ(g2.abierta, 1);
    EXPECT_EQ(Graba(g2), bg);
    // A motion state, a shown sprite's view slot or a name out of its field fails the load.
    for (const auto& estropea : std::vector<std::function<void(ComporPuertaGaraje&)>>{
             [](ComporPuertaGaraje& p) { p.movimiento = 4; },
             [](ComporPuertaGaraje& p) { p.sprites[1].vista = ComporPuertaGaraje::NUM_VISTAS; },
             [](ComporPuertaGaraje& p) { p.sprites[1].vista = -1; },
             [](ComporPuertaGaraje& p) { std::memset(p.sprites[0].nombre, 'A', sizeof p.sprites[0].nombre); },
             [](ComporPuertaGaraje& p) { std::memset(p.libreria, 'B', sizeof p.libreria); },
         }) {
        ComporPuertaGaraje mala;
        mala.InicializaDefecto();
        mala.sprites[1] = g.sprites[1];
        estropea(mala);
        ComporPuertaGaraje g3;
        EXPECT_NE(Carga(g3, Graba(mala)), 0);
        EXPECT_FALSE(g3.IsInicializado());
    }
    // Its polygons, one by one (none of them a scene polygon here).
    g.poligonosPaso = {nullptr, nullptr, nullptr};
    ASSERT_EQ(Carga(g2, Graba(g)), 0);
    EXPECT_EQ(g2.poligonosPaso.size(), 3u);

    // The sprite: its characters in order, its points, and no world object.
    ComporSpriteConRuta s;
    s.InicializaDefecto();
    s.conRuta = 1;
    s.evento = 0x41424344u;
    s.bichos = {&mundo.dos, &mundo.uno};
    s.puntos = {{1, 2}, {3, 4}, {-5, 6}};
    s.altura = 8.0f;
    const std::vector<uint8_t> bs = Graba(s);
    ComporSpriteConRuta s2;
    bool todo = false;
    ASSERT_EQ(Carga(s2, bs, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(s2.bichos, (std::vector<Bicho*>{&mundo.dos, &mundo.uno}));
    ASSERT_EQ(s2.puntos.size(), 3u);
    EXPECT_EQ(s2.puntos[2].x, -5);
    EXPECT_EQ(s2.evento, 0x41424344u);
    EXPECT_FLOAT_EQ(s2.altura, 8.0f);
    EXPECT_EQ(s2.objeto, nullptr);
    // The presence word of the world object is the record's last word, and zero.
    ASSERT_GE(bs.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(bs.end() - 4, bs.end()), (std::vector<uint8_t>{0, 0, 0, 0}));
    // An unconfigured world object comes back as one.
    s.objeto = std::make_unique<ObjetoMundo>();
    ASSERT_EQ(Carga(s2, Graba(s)), 0);
    ASSERT_NE(s2.objeto, nullptr);
    EXPECT_FALSE(s2.objeto->IsInicializado());
}

TEST(ComporObjetos, ImpossibleCountsFailBeforeAllocating)
{
    // A sprite claiming two thousand million characters, a moving lamp more nodes than allowed,
    // a garage door more polygons than bytes left.
    ComporSpriteConRuta s;
    s.InicializaDefecto();
    s.bichos = {nullptr};
    std::vector<uint8_t> b = Graba(s);
    const size_t cuenta = 1 + BytesBichoNulo() + 8 + 32;
    b[cuenta + 3] = 0x7F;
    ComporSpriteConRuta s2;
    EXPECT_EQ(Carga(s2, b), 1);
    EXPECT_FALSE(s2.IsInicializado());
    EXPECT_TRUE(s2.bichos.empty());

    ComporPuertaGaraje g;
    g.InicializaDefecto();
    std::vector<uint8_t> bg = Graba(g);
    bg[bg.size() - 4] = 0xFF;  // 255 polygons, no bytes
    ComporPuertaGaraje g2;
    EXPECT_EQ(Carga(g2, bg), 1);

    ComporBombillaMovil m;
    m.InicializaDefecto();
    m.nodos.resize(1000);  // the node block is there, the chain is not
    std::vector<uint8_t> cortado = Graba(m);
    // Claim 1000 chain entries, then cut the record right after the chain's presence word.
    const size_t cuentaCadena = 1 + BytesBichoNulo() + 48 + BytesLuzNula() + BytesObjetivoVacio() + 36 + 4 + 16000;
    ASSERT_GT(cortado.size(), cuentaCadena + 8);
    cortado[cuentaCadena] = 0xE8;
    cortado[cuentaCadena + 1] = 0x03;
    cortado[cuentaCadena + 4] = 1;
    cortado.resize(cuentaCadena + 8 + 100);
    ComporBombillaMovil m2;
    EXPECT_EQ(Carga(m2, cortado), 1);
    EXPECT_TRUE(m2.cadena.empty());
    // More nodes than a route may hold.
    cortado = Graba(m);
    const size_t cuentaNodos = cuentaCadena - 16000 - 4 - 4;
    cortado[cuentaNodos + 2] = 0x01;
    EXPECT_EQ(Carga(m2, cortado), 1);
}

}  // namespace
