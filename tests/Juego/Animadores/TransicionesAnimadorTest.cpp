// The constant tables of the human and animal animators: the size of every transition list (an
// animation name that does not resolve would end a list early), lookups by both keys with the
// first match winning, and the animations each request type stands for.
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Animadores/TransicionesAnimador.h"

#include <gtest/gtest.h>

namespace {

int32_t A(const char* nombre) { return GetIndiceAnimacion(nombre); }

struct CasoLista {
    int32_t destino, origen, entradas, fin;
};

TEST(TransicionesAnimador, EveryListHasAllItsEntriesAndItsEndKey)
{
    const CasoLista humanas[] = {
        {HUMANO_LIBRE, HUMANO_LIBRE, 12, -1},  {HUMANO_LIBRE, HUMANO_AVANCE, 33, 0},
        {HUMANO_LIBRE, HUMANO_QUIETO, 10, 0},  {HUMANO_GIRO, HUMANO_LIBRE, 4, -1},
        {HUMANO_GIRO, HUMANO_AVANCE, 19, 0},   {HUMANO_GIRO, HUMANO_QUIETO, 2, 0},
        {HUMANO_AVANCE, HUMANO_LIBRE, 8, -1},  {HUMANO_AVANCE, HUMANO_AVANCE, 50, 0},
        {HUMANO_AVANCE, HUMANO_QUIETO, 32, 0}, {HUMANO_QUIETO, HUMANO_LIBRE, 12, -1},
        {HUMANO_QUIETO, HUMANO_AVANCE, 41, 0}, {HUMANO_QUIETO, HUMANO_QUIETO, 5, 0},
    };
    int32_t conLista = 0;
    for (int32_t d = 0; d < 5; ++d)
        for (int32_t o = 0; o < 5; ++o) conLista += GetTransicionesHumano(d, o).numero > 0 ? 1 : 0;
    EXPECT_EQ(conLista, 12);
    for (int32_t d = 0; d < 5; ++d) EXPECT_EQ(GetTransicionesHumano(d, HUMANO_GIRO).numero, 0) << d;
    for (int32_t o = 0; o < 5; ++o) EXPECT_EQ(GetTransicionesHumano(HUMANO_HERIDO, o).numero, 0) << o;
    const CasoLista animales[] = {
        {ANIMAL_LIBRE, ANIMAL_LIBRE, 12, -1},
        {ANIMAL_AVANCE, ANIMAL_AVANCE, 41, 0},
        {ANIMAL_AVANCE, ANIMAL_QUIETO, 11, 0},
        {ANIMAL_QUIETO, ANIMAL_AVANCE, 7, 0},
    };
    auto revisa = [](const ListaTransiciones& l, const CasoLista& c) {
        ASSERT_EQ(l.numero, c.entradas + 1);
        EXPECT_EQ(l.fin, c.fin);
        EXPECT_EQ(l.entradas[c.entradas].origen, c.fin);
        for (int32_t i = 0; i < c.entradas; ++i) {
            EXPECT_NE(l.entradas[i].origen, c.fin) << i;
            EXPECT_NE(l.entradas[i].destino, -1) << i;
        }
    };
    for (const CasoLista& c : humanas) {
        SCOPED_TRACE(testing::Message() << "human " << c.destino << " <- " << c.origen);
        revisa(GetTransicionesHumano(c.destino, c.origen), c);
    }
    for (const CasoLista& c : animales) {
        SCOPED_TRACE(testing::Message() << "animal " << c.destino << " <- " << c.origen);
        revisa(GetTransicionesAnimal(c.destino, c.origen), c);
    }
    EXPECT_EQ(GetTransicionesHumano(5, 1).numero, 0);
    EXPECT_EQ(GetTransicionesAnimal(-1, 0).numero, 0);
}

struct CasoBusca {
    const char* nombre;
    bool animal;
    int32_t destino, estado, origen, clave;
    bool encontrada;
    int32_t frames;
    bool sincronizada;
};

TEST(TransicionesAnimador, LookupsTakeTheFirstEntryWithBothKeys)
{
    const CasoBusca casos[] = {
        {"libre<-libre", false, HUMANO_LIBRE, HUMANO_LIBRE, A("CONDUCE_WILLIS"), A("CONDUCE_WILLIS_MA"), true, 5, true},
        {"libre<-libre cut", false, HUMANO_LIBRE, HUMANO_LIBRE, A("CORRER_FRENADA"), A("SALTITO"), true, 0, true},
        {"libre<-libre missing", false, HUMANO_LIBRE, HUMANO_LIBRE, A("CONDUCE_WILLIS"), A("CONDUCE_KUBEL"), false, 0,
         false},
        {"libre<-avance first of a repeated pair", false, HUMANO_LIBRE, HUMANO_AVANCE, 22, A("CORRER_FRENADA"), true, 5,
         false},
        {"libre<-avance swim", false, HUMANO_LIBRE, HUMANO_AVANCE, 30, A("NADAR_A_QUIETO_NADAR"), true, 10, false},
        {"libre<-avance last", false, HUMANO_LIBRE, HUMANO_AVANCE, 30, A("ATONTAR_EN_TIERRA_A_EN_TIERRA"), true, 3,
         false},
        {"libre<-quieto", false, HUMANO_LIBRE, HUMANO_QUIETO, 12, A("COLARSE_VENTANA_T1"), true, 4, false},
        {"giro<-libre", false, HUMANO_GIRO, HUMANO_LIBRE, A("ENCARAMARSE"), 6, true, 0, false},
        {"giro<-avance", false, HUMANO_GIRO, HUMANO_AVANCE, 38, 11, true, 3, false},
        {"giro<-avance missing", false, HUMANO_GIRO, HUMANO_AVANCE, 22, 1, false, 0, false},
        {"giro<-quieto", false, HUMANO_GIRO, HUMANO_QUIETO, 15, 11, true, 3, false},
        {"giro<-giro has no list", false, HUMANO_GIRO, HUMANO_GIRO, 1, 1, false, 0, false},
        {"avance<-libre", false, HUMANO_AVANCE, HUMANO_LIBRE, A("EMPIEZA_SUBIR_PALO"), 39, true, 5, false},
        {"avance<-avance walk to run", false, HUMANO_AVANCE, HUMANO_AVANCE, 1, 22, true, 3, true},
        {"avance<-avance ladder", false, HUMANO_AVANCE, HUMANO_AVANCE, 31, 33, true, 3, false},
        {"avance<-avance long", false, HUMANO_AVANCE, HUMANO_AVANCE, 26, 22, true, 10, true},
        {"avance<-quieto", false, HUMANO_AVANCE, HUMANO_QUIETO, 1, 22, true, 5, false},
        {"avance<-quieto dive", false, HUMANO_AVANCE, HUMANO_QUIETO, 9, 44, true, 10, false},
        {"avance<-quieto rope", false, HUMANO_AVANCE, HUMANO_QUIETO, 32, 59, true, 5, false},
        {"quieto<-libre talk", false, HUMANO_QUIETO, HUMANO_LIBRE, A("HABLAR_4"), 1, true, 5, false},
        {"quieto<-libre cut", false, HUMANO_QUIETO, HUMANO_LIBRE, A("FACHADA_PEGAR_POR_VALLA"), 30, true, 0, false},
        {"quieto<-avance synchronised", false, HUMANO_QUIETO, HUMANO_AVANCE, 14, 1, true, 5, true},
        {"quieto<-avance rope", false, HUMANO_QUIETO, HUMANO_AVANCE, 60, 32, true, 4, false},
        {"quieto<-quieto", false, HUMANO_QUIETO, HUMANO_QUIETO, 8, 30, true, 6, false},
        {"an unknown playing animation", false, HUMANO_QUIETO, HUMANO_LIBRE, -1, 1, false, 0, false},
        {"animal libre<-libre", true, ANIMAL_LIBRE, ANIMAL_LIBRE, A("CONDUCE_KUBEL_MA"), A("CONDUCE_KUBEL"), true, 5,
         true},
        {"animal avance<-avance", true, ANIMAL_AVANCE, ANIMAL_AVANCE, 7, 4, true, 5, true},
        {"animal avance<-avance missing", true, ANIMAL_AVANCE, ANIMAL_AVANCE, 7, 2, false, 0, false},
        {"animal avance<-quieto", true, ANIMAL_AVANCE, ANIMAL_QUIETO, 2, 11, true, 3, false},
        {"animal quieto<-avance walk", true, ANIMAL_QUIETO, ANIMAL_AVANCE, 3, 1, true, 10, false},
        {"animal quieto<-avance run", true, ANIMAL_QUIETO, ANIMAL_AVANCE, 7, 1, true, 15, false},
        {"animal giro has no list", true, ANIMAL_GIRO, ANIMAL_AVANCE, 1, 1, false, 0, false},
    };
    for (const CasoBusca& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ListaTransiciones l =
            c.animal ? GetTransicionesAnimal(c.destino, c.estado) : GetTransicionesHumano(c.destino, c.estado);
        const ResultadoTransicion r = BuscaTransicion(l, c.origen, c.clave);
        EXPECT_EQ(r.encontrada, c.encontrada);
        EXPECT_EQ(r.mezclar, c.frames != 0);
        EXPECT_EQ(r.frames, c.frames);
        EXPECT_EQ(r.sincronizada, c.sincronizada);
    }
}

TEST(TransicionesAnimador, AListEndsAtItsEndKey)
{
    const EntradaTransicion entradas[] = {{3, 4, 5, false}, {0, 0, 0, false}, {7, 8, 2, true}};
    const ListaTransiciones l{entradas, 3, 0};
    EXPECT_TRUE(BuscaTransicion(l, 3, 4).encontrada);
    EXPECT_FALSE(BuscaTransicion(l, 7, 8).encontrada);
    EXPECT_FALSE(BuscaTransicion({}, 3, 4).encontrada);
}

TEST(TransicionesAnimador, MovementClassOfEachMoveType)
{
    const std::pair<int32_t, int32_t> casos[] = {
        {0, 0}, {8, 1},  {11, 1}, {1, 2},  {13, 2}, {46, 2}, {65, 2}, {14, 3}, {27, 3}, {53, 3}, {60, 3},
        {3, 5}, {25, 5}, {37, 5}, {44, 5}, {58, 5}, {28, 1}, {35, 1}, {45, 1}, {48, 1}, {66, 1}, {500, 1},
    };
    for (auto [tipo, clase] : casos) EXPECT_EQ(GetClaseAvanceHumano(tipo), clase) << tipo;
}

struct CasoAnimacion {
    int32_t tipo;
    const char* animacion;  // nullptr: none
};

TEST(TransicionesAnimador, AnimationOfEachStandType)
{
    const CasoAnimacion casos[] = {
        {1, "QUIETO_DE_PIE"},
        {7, "QUIETO_DE_PIE"},
        {2, "QUIETO_DE_PIE_CON_LINTERNA"},
        {4, "ANDAR_AMENAZANTE"},
        {15, "QUIETO_EN_BARRA"},
        {18, "VENTANA_LATERAL"},
        {24, "VENTANA_LATERAL"},
        {29, "MA_QUIETO"},
        {34, "LLEVAR_CAJA_QUIETO"},
        {32, "QUIETO_CON_CABLE_GARFIO"},
        {35, "QUIETO_PRESO"},
        {0, nullptr},
        {10, nullptr},
        {33, nullptr},
        {36, nullptr},
        {-3, nullptr},
    };
    for (const CasoAnimacion& c : casos)
        EXPECT_EQ(GetAnimacionQuietoHumano(c.tipo), c.animacion != nullptr ? A(c.animacion) : -1) << c.tipo;
    for (int32_t t = 1; t <= 35; ++t)
        if (t != 10 && t != 33) {
            EXPECT_NE(GetAnimacionQuietoHumano(t), -1) << t;
        }
}

TEST(TransicionesAnimador, AnimationOfEachMoveType)
{
    const CasoAnimacion casos[] = {
        {1, "ANDAR"},
        {5, "ANDAR_AMENAZANTE"},
        {8, "ANDAR_HACIA_IZQ"},
        {9, "ANDAR_HACIA_DER"},
        {24, "CORRER"},
        {25, "ANDAR_AMENAZANTE"},
        {26, "CORRER"},
        {29, "CORRER_AGUA"},
        {44, "BUCEAR"},
        {56, "BUCEAR"},
        {58, "NADAR_LENTO"},
        {60, "RETROCEDER_CON_CABLE_GARFIO"},
        {61, "LLEVAR_CAJA_ANDAR"},
        {65, "ANDAR_PRESO"},
        {28, nullptr},
        {45, nullptr},
        {48, nullptr},
        {0, nullptr},
        {66, nullptr},
    };
    for (const CasoAnimacion& c : casos)
        EXPECT_EQ(GetAnimacionAvanceHumano(c.tipo), c.animacion != nullptr ? A(c.animacion) : -1) << c.tipo;
    for (int32_t t = 1; t <= 65; ++t)
        if (t != 28 && t != 45 && t != 48) {
            EXPECT_NE(GetAnimacionAvanceHumano(t), -1) << t;
        }
    int32_t capa = 0;
    GetAnimacionAvanceHumano(26, &capa);
    EXPECT_EQ(capa, A("CORRER_GIRO_IZQ"));
    GetAnimacionAvanceHumano(27, &capa);
    EXPECT_EQ(capa, A("CORRER_GIRO_DRH"));
    GetAnimacionAvanceHumano(22, &capa);
    EXPECT_EQ(capa, -1);
}

TEST(TransicionesAnimador, TurnAnimationsAndNominalTurns)
{
    struct Caso {
        int32_t tipo;
        const char* derecha;
        const char* izquierda;
        int32_t grados;
    };
    const Caso casos[] = {
        {1, "QUIETO_GIRO_90_DRH", "QUIETO_GIRO_90_IZQ", 90},
        {4, "ARRASTRARSE_GIRO_180_DRH", "ARRASTRARSE_GIRO_180_IZQ", 180},
        {8, "COMZA_ANDAR_GIRO_180_DRH_DETEC", "COMZA_ANDAR_GIRO_180_IZQ_DETEC", 180},
        {9, "ANDAR_AMENAZANTE", "ANDAR_AMENAZANTE", 90},
        {11, "GIRAR_180_BARRA", "GIRAR_180_BARRA", 180},
        {19, "COMZA_ANDAR_GIRO_180_DRH_BIDON", "COMZA_ANDAR_GIRO_180_IZQ_BIDON", 180},
        {22, "COMZA_ANDARMARC_GIRO_90_DRH", "COMZA_ANDARMARC_GIRO_90_IZQ", 90},
        {23, "COMZA_ANDARMARC_GIRO_180_DRH", "COMZA_ANDARMARC_GIRO_180_IZQ", 180},
    };
    for (const Caso& c : casos) {
        int32_t d = 0, i = 0, g = 0;
        ASSERT_TRUE(GetGiroHumano(c.tipo, d, i, g)) << c.tipo;
        EXPECT_EQ(d, A(c.derecha)) << c.tipo;
        EXPECT_EQ(i, A(c.izquierda)) << c.tipo;
        EXPECT_EQ(g, c.grados) << c.tipo;
        EXPECT_NE(d, -1);
    }
    for (int32_t t = 1; t <= 23; ++t) {
        int32_t d = 0, i = 0, g = 0;
        EXPECT_EQ(GetGiroHumano(t, d, i, g), t != 20 && t != 21) << t;
        if (t != 20 && t != 21) {
            EXPECT_TRUE(d != -1 && i != -1) << t;
        }
    }
    int32_t d = 0, i = 0, g = 0;
    EXPECT_FALSE(GetGiroHumano(24, d, i, g));
    EXPECT_FALSE(GetGiroHumano(0, d, i, g));
}

TEST(TransicionesAnimador, AnimalAnimations)
{
    const std::tuple<int32_t, const char*, float> avances[] = {
        {1, "ANDAR", 80.0f},      {3, "ANDAR", 60.0f}, {4, "CORRER", 80.0f}, {6, "CORRER", 60.0f},
        {7, "RETROCEDER", 80.0f}, {8, "NADAR", 80.0f}, {10, "NADAR", 60.0f}, {11, "NADAR_HACIA_ATRAS", 80.0f},
    };
    for (auto [tipo, nombre, paso] : avances) {
        float p = 0.0f;
        EXPECT_EQ(GetAnimacionAvanceAnimal(tipo, &p), A(nombre)) << tipo;
        EXPECT_EQ(p, paso) << tipo;
    }
    EXPECT_EQ(GetAnimacionAvanceAnimal(12), -1);
    EXPECT_EQ(GetAnimacionAvanceAnimal(0), -1);
    EXPECT_EQ(GetAnimacionGiroAnimal(2), A("ANDAR"));
    EXPECT_EQ(GetAnimacionGiroAnimal(4), A("NADAR"));
    EXPECT_EQ(GetAnimacionGiroAnimal(5), -1);
    EXPECT_EQ(GetAnimacionQuietoAnimal(1), A("QUIETO_DE_PIE"));
    EXPECT_EQ(GetAnimacionQuietoAnimal(2), A("QUIETO_EN_AGUA_ELEFANTE"));
    EXPECT_EQ(GetAnimacionQuietoAnimal(3), -1);
}

}  // namespace
