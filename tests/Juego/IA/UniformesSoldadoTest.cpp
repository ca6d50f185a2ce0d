// What an animation set says about a character (weapon, side, uniform, flags, rank, label), the
// uniform item names, the weapon table by character class and the weapon items made from it.
#include "Juego/IA/UniformesSoldado.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Bichos/TablasAliados.h"
#include "MundoSoldadoPrueba.h"

namespace {

TEST(UniformesSoldado, AnimationSetsGiveTheirAttributes)
{
    struct Caso {
        const char* nombre;
        bool encontrado;
        int32_t arma, bando, uniforme;
        uint8_t nieve, japones, ss;
        int32_t rango;
        const char* item;  // the uniform item name; null for none
    } casos[] = {
        {"AleGra.ani", true, 2, 1, 24, 0, 0, 0, 1, "UNIFORME_GRANADERO"},
        {"Oficinista.ani", true, 0, 1, 36, 0, 0, 0, 1, "UNIFORME_OFICINISTA"},
        {"AleIceZ.ani", true, 1, 1, 25, 1, 0, 0, 1, "UNIFORME_METRALLERO_NIEVE"},
        {"OficialSS.ani", true, 2, 1, 23, 0, 0, 1, 3, "UNIFORME_OFICIAL_SS"},
        {"japofus.ani", true, 7, 1, 9, 0, 1, 0, 1, "UNIFORME_JAPO_RASO"},
        // Names are compared without regard to case.
        {"ALEGRA.ANI", true, 2, 1, 24, 0, 0, 0, 1, "UNIFORME_GRANADERO"},
        // A name that stands twice in the enemy table gives its first row.
        {"AlePistDelgado.ani", true, 2, 1, 0, 0, 0, 0, 1, "UNIFORME_METRALLERO"},
        // "Torturador.ani" meets the earlier row "torturador.ani".
        {"Torturador.ani", true, 2, 1, 3, 0, 0, 0, 2, "UNIFORME_CABO"},
        // The allied table after the enemy one: uniform 37 has no item.
        {"Telk.ani", true, 6, 0, 37, 0, 0, 0, 0, nullptr},
        {"AliBazokero.ani", true, 10, 0, 0, 0, 0, 0, 1, "UNIFORME_METRALLERO"},
        // Only in the first table, which the uniform look-up does not read.
        {"Sacerdote.ani", false, 0, 2, 0, 0, 0, 0, 0, nullptr},
        {"Nadie.ani", false, 0, 2, 0, 0, 0, 0, 0, nullptr},
        {"", false, 0, 2, 0, 0, 0, 0, 0, nullptr},
        {"../DATA/AleGra.ani", false, 0, 2, 0, 0, 0, 0, 0, nullptr},
    };
    for (const Caso& c : casos) {
        AtributosAnimacion a;
        a.arma = 99;  // the look-up starts from the empty record
        EXPECT_EQ(BuscaUniforme(c.nombre, a), c.encontrado) << c.nombre;
        EXPECT_EQ(a.arma, c.arma) << c.nombre;
        EXPECT_EQ(a.bando, c.bando) << c.nombre;
        EXPECT_EQ(a.uniforme, c.uniforme) << c.nombre;
        EXPECT_EQ(a.nieve, c.nieve) << c.nombre;
        EXPECT_EQ(a.japones, c.japones) << c.nombre;
        EXPECT_EQ(a.ss, c.ss) << c.nombre;
        EXPECT_EQ(a.rango, c.rango) << c.nombre;
        EXPECT_EQ(GetArmaDeAnimacion(c.nombre), c.arma) << c.nombre;
        char item[32] = "sin tocar";
        EXPECT_EQ(GetNombreUniforme(item, sizeof item, c.nombre), c.item != nullptr) << c.nombre;
        if (c.item != nullptr) EXPECT_STREQ(item, c.item) << c.nombre;
    }
    AtributosAnimacion nulo;
    EXPECT_FALSE(BuscaUniforme(nullptr, nulo));
}

TEST(UniformesSoldado, TheLabelComesFromTheFirstTableThatHasTheSet)
{
    struct Caso {
        const char* nombre;
        const char* texto;  // null for none
    } casos[] = {
        {"Telk.ani", "TELK"},  // first table, and the third as well
        {"Torturador.ani", "RSOL"},  // first table's row, not the enemy table's "RCAB"
        {"AleGra.ani", "RSOL"},  // enemy table only
        {"AliFus1.ani", "CCHU"},  // allied table only
        {"Sacerdote.ani", "MISI"},  // first table only
        {"Nadie.ani", nullptr},
    };
    for (const Caso& c : casos) {
        uint32_t esperado = 0;
        for (int i = 0; c.texto != nullptr && i < 4; ++i) esperado = esperado << 8 | uint8_t(c.texto[i]);
        EXPECT_EQ(GetCodigoAnimacion(c.nombre), esperado) << c.nombre;
    }
    AtributosAnimacion telk;
    ASSERT_TRUE(CopiaAtributosAnimacion(TABLA_ALIADOS, "telk.ani", telk));
    EXPECT_EQ(telk.texto, CodigoCuatro("TELK"));
    EXPECT_FALSE(CopiaAtributosAnimacion(TABLA_SOLDADOS, "Telk.ani", telk));
    EXPECT_FALSE(CopiaAtributosAnimacion(3, "Telk.ani", telk));
}

TEST(UniformesSoldado, UniformItemNamesAreTheSuitTablesButKind34)
{
    for (int32_t tipo = -1; tipo <= 38; ++tipo) {
        const char* nombre = GetNombreUniformeDeTipo(tipo);
        if (tipo < 0 || tipo == 34 || tipo >= 37) {
            EXPECT_EQ(nombre, nullptr) << tipo;
        } else {
            ASSERT_NE(nombre, nullptr) << tipo;
            EXPECT_STREQ(nombre, TablaUniformes::GetNombre(tipo)) << tipo;
        }
    }
    EXPECT_STREQ(GetNombreUniformeDeTipo(22), "UNIFORME_SOLDADO_SS");
    EXPECT_STREQ(GetNombreUniformeDeTipo(35), "UNIFORME_ALMIRANTE");
    // The buffer's length bounds the copy, which stays terminated.
    char corto[9];
    ASSERT_TRUE(GetNombreUniforme(corto, sizeof corto, "AleGra.ani"));
    EXPECT_STREQ(corto, "UNIFORME");
}

TEST(UniformesSoldado, AttributeComparisonAndTheBazookaSet)
{
    AtributosAnimacion a, b;
    ASSERT_TRUE(BuscaUniforme("AleFusGordo2.ani", a));
    ASSERT_TRUE(BuscaUniforme("AleFus.ani", b));
    EXPECT_TRUE(IgualesAtributos(a, b));
    b.rango = 3;
    b.texto = 0;
    EXPECT_TRUE(IgualesAtributos(a, b)) << "rank and label are not compared";
    b.ss = 1;
    EXPECT_FALSE(IgualesAtributos(a, b));

    AtributosAnimacion bazooka;
    bazooka.arma = 10;
    bazooka.bando = 0;
    EXPECT_STREQ(BuscaAnimacionBazooka(bazooka), "AliBazokero.ani");
    bazooka.bando = 1;
    EXPECT_EQ(BuscaAnimacionBazooka(bazooka), nullptr) << "no enemy set carries a bazooka";
    bazooka.arma = 7;
    bazooka.bando = 0;
    EXPECT_EQ(BuscaAnimacionBazooka(bazooka), nullptr);
}

TEST(UniformesSoldado, CharacterClassesAndTheWeaponTable)
{
    struct Caso {
        int32_t bando;
        int32_t tipoCompor;
        uint8_t japones, variante;
        int32_t clase;
        int32_t tipoArma;
        int32_t tipoObjeto;  // 0: no row
        const char* macro;
    } casos[] = {
        {1, 0, 0, 0, 9, 7, 12, "RIFLEALEMAN"},  // a German rifleman
        {1, 0, 1, 0, 17, 7, 12, "RIFLEJAPO"},  // a Japanese one
        {1, 0, 0, 0, 9, 2, 11, "PISTOLAALEMANA"},
        {1, 0, 1, 0, 17, 8, 13, "RIFLEFRANCOJA"},
        {1, 28, 0, 0, 10, 6, 11, "PISTOLAALEMANA"},  // a scripted ally on the enemy side
        {0, 0, 0, 0, 5, 5, 12, "RIFLE"},
        {0, 28, 0, 1, 38, 16, 12, "RIFLE"},
        {1, 28, 1, 1, 50, 21, 92, "GRANADAGRANADERO"},
        {0, 0, 0, 0, 5, 7, 0, nullptr},  // the allies' rifle is kind 5
        {2, 0, 0, 0, CLASE_PERSONAJE_OTRO_BANDO, 7, 0, nullptr},  // side 2: no weapon
    };
    for (const Caso& c : casos) {
        ObjetoPrueba b(c.tipoCompor);
        b->SetBandoActual(c.bando);
        EXPECT_EQ(GetClasePersonaje(b.Ptr(), c.japones, c.variante), c.clase) << c.clase;
        const FilaArmaPersonaje* fila = BuscaArma(c.clase, c.tipoArma);
        int32_t tipoObjeto = -5;
        const bool falta = GetTipoObjetoArma(b.Ptr(), c.tipoArma, tipoObjeto, c.japones, c.variante);
        if (c.macro == nullptr) {
            EXPECT_EQ(fila, nullptr) << c.clase << " " << c.tipoArma;
            EXPECT_TRUE(falta);
            EXPECT_EQ(tipoObjeto, -5);
            continue;
        }
        ASSERT_NE(fila, nullptr) << c.clase << " " << c.tipoArma;
        EXPECT_EQ(fila->tipoObjeto, c.tipoObjeto);
        EXPECT_STREQ(fila->macro, c.macro);
        EXPECT_FALSE(falta);
        EXPECT_EQ(tipoObjeto, c.tipoObjeto);
        EXPECT_EQ(GetTipoArmaDeObjeto(b.Ptr(), c.tipoObjeto, c.japones, c.variante), c.tipoArma);
    }
    EXPECT_EQ(GetClasePersonaje(nullptr, 0, 0), CLASE_PERSONAJE_NULO);
    EXPECT_EQ(GetTipoArmaDeObjeto(nullptr, 12, 0, 0), 0);

    ObjetoPrueba aleman, aliado(28), neutral;
    aleman->SetBandoActual(1);
    aliado->SetBandoActual(0);
    neutral->SetBandoActual(2);
    // By the set's weapon for the bicho's side, always the German class on side 1.
    EXPECT_EQ(GetTipoObjetoArmaDeAnimacion(aleman.Ptr(), "japofus.ani"), 12);
    EXPECT_EQ(GetTipoObjetoArmaDeAnimacion(aleman.Ptr(), "AleGra.ani"), 11);
    // A scripted ally's class (6) has the allies' rifle of weapon kind 9; the plain class 5 has not.
    EXPECT_EQ(GetTipoObjetoArmaDeAnimacion(aliado.Ptr(), "AliFus1.ani"), 12);
    aliado->PonTipoCompor(0);
    EXPECT_EQ(GetTipoObjetoArmaDeAnimacion(aliado.Ptr(), "AliFus1.ani"), 0);
    EXPECT_EQ(GetTipoObjetoArmaDeAnimacion(neutral.Ptr(), "AleFus.ani"), 0);
    EXPECT_EQ(GetTipoObjetoArmaDeAnimacion(aleman.Ptr(), "Nadie.ani"), 0);
    EXPECT_EQ(GetTipoObjetoArmaDeAnimacion(nullptr, "AleFus.ani"), 0);
}

TEST(UniformesSoldado, TheSoldiersAnimationsResolveByName)
{
    for (int32_t i = 0; i < NUM_ANIMACIONES_SOLDADO; ++i) {
        const char* nombre = GetNombreAnimacionSoldado(i);
        ASSERT_NE(nombre, nullptr) << i;
        EXPECT_EQ(GetAnimacionSoldado(i), GetIndiceAnimacion(nombre)) << nombre;
    }
    EXPECT_EQ(GetAnimacionSoldado(ANIM_SOLDADO_MUERTO_QUIETO), GetIndiceAnimacion("MUERTO_QUIETO"));
    EXPECT_GE(GetAnimacionSoldado(ANIM_SOLDADO_MUERTO_QUIETO), 0);
    EXPECT_EQ(GetAnimacionSoldado(NUM_ANIMACIONES_SOLDADO), -1);
    EXPECT_EQ(GetNombreAnimacionSoldado(-1), nullptr);
}

// Every weapon macro of the weapon table and every uniform item the soldiers can be given is in
// the demo data set and reads as a macro.
TEST(UniformesSoldado, TheDemoDataHasEveryMacroTheTablesName)
{
    std::set<std::string> macros;
    for (int32_t clase : {5, 9, 17, 6, 10, 18, 38, 42, 50}) {
        for (int32_t tipoArma = 0; tipoArma <= 30; ++tipoArma) {
            if (const FilaArmaPersonaje* f = BuscaArma(clase, tipoArma)) macros.insert(f->macro);
        }
    }
    EXPECT_EQ(macros.size(), 14u);
    for (int32_t tipo = 0; tipo < UNIFORME_SOLDADO_NINGUNO; ++tipo) {
        if (const char* n = GetNombreUniformeDeTipo(tipo)) macros.insert(n);
    }
    for (const std::string& m : macros) {
        std::ifstream f(std::string(BRDL_DIR_DEMO) + "DATA/MACROS/" + m + ".MAC", std::ios::binary);
        std::stringstream texto;
        texto << f.rdbuf();
        ASSERT_FALSE(texto.str().empty()) << m;
        Macro macro;
        EXPECT_EQ(macro.CargaDeTexto(m.c_str(), texto.str().c_str()), 0) << m;
    }
}

using ArmasSoldado = prueba_ia::MundoSoldado;

TEST_F(ArmasSoldado, WeaponItemsAreMadeFromTheRowsMacroAndCarried)
{
    struct Caso {
        int32_t bando;
        uint8_t japones;
        int32_t tipoArma;
        bool hecho;
        int32_t tipoObjeto;
    } casos[] = {
        {1, 0, 7, true, 12},  // "RIFLEALEMAN"
        {1, 1, 7, true, 12},  // "RIFLEJAPO"
        {1, 0, 99, false, 0},  // no row
        {2, 0, 7, false, 0},  // side 2
    };
    int32_t hechos = 0;
    for (const Caso& c : casos) {
        soldado.SetBandoActual(c.bando);
        Bicho* arma = nullptr;
        EXPECT_EQ(CreaArmaInventario(&soldado, c.tipoArma, c.japones, &arma, 0), !c.hecho) << c.tipoArma;
        if (!c.hecho) {
            EXPECT_EQ(arma, nullptr);
            continue;
        }
        ASSERT_NE(arma, nullptr);
        EXPECT_EQ(arma->GetTipoCompor(), c.tipoObjeto);
        EXPECT_EQ(arma->GetPortador(), &soldado);
        // "A_" and the soldier's name with the generator's counter; at the soldier's place.
        EXPECT_EQ(std::string(arma->GetNombre()), "A_Guardia10000" + std::to_string(hechos++));
        EXPECT_FLOAT_EQ(arma->GetPosicion().x, 100.5f);
        EXPECT_FLOAT_EQ(arma->GetPosicion().y, 200.25f);
    }
    EXPECT_EQ(soldado.CuentaObjetosDeTipo(12), 2);
    EXPECT_TRUE(CreaArmaInventario(nullptr, 7, 0, nullptr, 0));

    // By the animation set: its weapon kind and Japanese flag.
    soldado.SetBandoActual(1);
    bool conArma = false;
    EXPECT_FALSE(CreaArmaDeAnimacion(&soldado, "AleIceZ.ani", conArma));
    EXPECT_TRUE(conArma);
    EXPECT_TRUE(soldado.TieneObjetoDeTipo(56));
    EXPECT_TRUE(CreaArmaDeAnimacion(&soldado, "Oficinista.ani", conArma)) << "a set without a weapon makes none";
    EXPECT_FALSE(conArma);
    EXPECT_TRUE(CreaArmaDeAnimacion(&soldado, "Nadie.ani", conArma));
    EXPECT_FALSE(conArma);
}

TEST_F(ArmasSoldado, ANameTooLongForTheItemTokenIsRefusedNotCut)
{
    // The generator adds five digits; "A_" and 26 characters and those make 33.
    soldado.SetNombre("UnSoldadoDeNombreMuyLargo1");
    EXPECT_TRUE(CreaArmaInventario(&soldado, 7, 0, nullptr, 0));
    EXPECT_FALSE(soldado.TieneObjetoDeTipo(12));
    soldado.SetNombre("Soldado_De_21_Letras");  // 20 + 5 + 2 = 27
    EXPECT_FALSE(CreaArmaInventario(&soldado, 7, 0, nullptr, 0));
    EXPECT_TRUE(soldado.TieneObjetoDeTipo(12));
}

}  // namespace
