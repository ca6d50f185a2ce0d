// The suits a player character wears: putting one on over another, the disguise a drawn weapon
// gives away and the blinking after it, the wear of a uniform, the keys of a stack of uniforms, and
// what the item operations ask of the player behaviour through its face.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ObjetoPrueba.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "PersonajePrueba.h"

namespace {

// A suit item: a bicho publishing suit data of its own.
struct Traje {
    Bicho bicho;
    DatosTraje datos;
    Traje(int32_t tipo, int32_t rango, int32_t desgaste = -1, int32_t unidades = 1)
    {
        datos.tipoTraje = tipo;
        datos.rango = rango;
        datos.desgaste = desgaste;
        datos.unidades = unidades;
        bicho.SetTipoCompor(OBJ_TRAJE, &datos);
    }
    ~Traje() { bicho.SetTipoCompor(0, nullptr); }
    Bicho* Ptr() { return &bicho; }
    Bicho* operator->() { return &bicho; }
};

// A game whose characters are owned by players, on demand.
class ConsultasDuenos : public ServiciosConsultasBicho {
public:
    bool IsDuenosPersonajes() override { return duenos; }
    bool duenos = true;
};

class Trajes : public prueba::PersonajePrueba {
protected:
    void TearDown() override
    {
        if (ObjetosPortados* p = bicho.SueltaObjetosPortados()) {
            p->Vacia();
            delete p;
        }
        PonServiciosConsultasBicho(nullptr);
        prueba::PersonajePrueba::TearDown();
    }
    void Lleva(Traje& t)
    {
        if (bicho.GetObjetosPortados() == nullptr) {
            auto* p = new ObjetosPortados;
            ASSERT_EQ(p->Inicializa(&bicho), 0);
            bicho.SetObjetosPortados(p);
        }
        bicho.GetObjetosPortados()->Anade(t.Ptr());
    }
    bool Disfrazado() const { return bicho.IsEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO); }

    ParametrosPrueba limites;
};

TEST_F(Trajes, AColdSuitOverAUniformTakesTheUniformOffFirst)
{
    Prepara("COMANDO");
    Traje uniforme(TRAJE_TIPO_UNIFORME, 1, 100);
    Traje frio(TRAJE_NIEVE_ALIADO, 0);
    compor->PonTraje(uniforme.Ptr());
    ASSERT_EQ(compor->trajePuesto, uniforme.Ptr());
    ASSERT_TRUE(Disfrazado());
    EXPECT_EQ(uniforme->GetMarcaSeleccion(), 1) << "a worn suit is marked in use";

    compor->PonTraje(frio.Ptr());
    EXPECT_EQ(compor->trajePuesto, nullptr) << "a cold suit is never the worn suit";
    EXPECT_EQ(compor->GetFlags() & (FL_DISFRAZADO | FL_TRAJE_FRIO_COMPLETO), FL_TRAJE_FRIO_COMPLETO);
    EXPECT_FALSE(Disfrazado());
    EXPECT_EQ(uniforme->GetMarcaSeleccion(), 0);
    // Taking "the" suit off leaves the cold suit on.
    EXPECT_EQ(compor->QuitaTraje(), nullptr);
    EXPECT_EQ(compor->GetFlags() & FL_TRAJE_FRIO_COMPLETO, FL_TRAJE_FRIO_COMPLETO);
    compor->QuitaTraje();
}

TEST_F(Trajes, EachSuitSetsItsOwnFlagsAndTakingItOffUndoesThem)
{
    struct Caso {
        const char* quien;
        int32_t tipo;
        uint32_t flags;
        bool disfrazado;
        bool reconocible;
        int32_t bando;
    } const casos[] = {
        {"COMANDO", TRAJE_BUZO, FL_DE_BUZO, false, true, 0},
        {"MIRELDA", TRAJE_VESTIDO_MIRELDA, FL_VESTIDOMIRELDA, false, false, 0},
        {"COMANDO", TRAJE_TIPO_UNIFORME, FL_DISFRAZADO, true, true, 0},
        // The spy in uniform joins the enemy's side and is no longer recognised.
        {"ESPIA", TRAJE_TIPO_UNIFORME, FL_DISFRAZADO, false, false, BANDO_ALEMAN},
        {"COMANDO", TRAJE_NIEVE, 0, true, true, 0},
    };
    for (const Caso& c : casos) {
        Prepara(c.quien);
        bicho.PonEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE);
        bicho.SetBando(0);
        Traje t(c.tipo, 1);
        compor->PonTraje(t.Ptr());
        EXPECT_EQ(compor->GetFlags(), c.flags) << c.quien << " " << c.tipo;
        EXPECT_EQ(Disfrazado(), c.disfrazado) << c.quien << " " << c.tipo;
        EXPECT_EQ(bicho.IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE), c.reconocible) << c.quien << " " << c.tipo;
        EXPECT_EQ(bicho.GetBandoActual(), c.bando) << c.quien << " " << c.tipo;
        EXPECT_EQ(compor->QuitaTraje(), t.Ptr());
        EXPECT_EQ(compor->GetFlags(), 0u) << c.quien << " " << c.tipo;
        EXPECT_FALSE(Disfrazado());
        EXPECT_TRUE(bicho.IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE)) << c.quien << " " << c.tipo;
        EXPECT_EQ(bicho.GetBandoActual(), 0);
        Suelta();
    }
}

TEST_F(Trajes, AUniformWearsOutTickByTickUnlessItNeverWears)
{
    limites.valores["MINRETALESUNIFORME"] = 10;
    struct Caso {
        const char* que;
        const char* quien;
        int32_t desgaste;
        int32_t unidades;
        bool invulnerable;
        bool examinadoConDuenos;
        int32_t desgasteTras5;
        int32_t unidadesTras5;
    } const casos[] = {
        {"a plain uniform loses one a tick, and a scrap below 10 x (units - 1)", "COMANDO", 23, 3, false, false, 18, 2},
        {"wear -1 never wears out", "COMANDO", -1, 1, false, false, -1, 1},
        {"the spy's uniform never wears out", "ESPIA", 23, 3, false, false, 23, 3},
        {"nothing wears while the characters cannot be hurt", "COMANDO", 23, 3, true, false, 23, 3},
        {"another player looking into the inventory stops the wear", "COMANDO", 23, 3, false, true, 23, 3},
    };
    for (const Caso& c : casos) {
        Prepara(c.quien);
        if (std::strcmp(c.quien, "ESPIA") == 0) bicho.PonEstado(PALABRA_MARCADO, MARCADO_ESPIA);
        prueba::PersonajesInvulnerables invulnerables;
        invulnerables.invulnerable = c.invulnerable;
        PonServiciosPersonajes(&invulnerables);
        ConsultasDuenos duenos;
        if (c.examinadoConDuenos) {
            PonServiciosConsultasBicho(&duenos);
            bicho.PonEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO);
        }
        Traje t(TRAJE_TIPO_UNIFORME, 1, c.desgaste, c.unidades);
        Lleva(t);
        compor->PonTraje(t.Ptr());
        for (int32_t i = 0; i < 5; ++i) compor->DesgastaUniforme();
        EXPECT_EQ(t.datos.desgaste, c.desgasteTras5) << c.que;
        EXPECT_EQ(t.datos.unidades, c.unidadesTras5) << c.que;
        EXPECT_EQ(compor->trajePuesto, t.Ptr()) << c.que;
        compor->QuitaTraje();
        PonServiciosConsultasBicho(nullptr);
        if (ObjetosPortados* p = bicho.SueltaObjetosPortados()) {
            p->Vacia();
            delete p;
        }
        Suelta();
    }
}

TEST_F(Trajes, AWornOutUniformComesOffAndLeavesTheCarriedItems)
{
    Prepara("COMANDO");
    Traje t(TRAJE_TIPO_UNIFORME, 1, 2);
    Lleva(t);
    compor->PonTraje(t.Ptr());
    compor->DesgastaUniforme();
    ASSERT_EQ(compor->trajePuesto, t.Ptr());
    compor->DesgastaUniforme();
    EXPECT_EQ(compor->trajePuesto, nullptr);
    EXPECT_FALSE(bicho.GetObjetosPortados()->TieneTipo(OBJ_TRAJE));
    EXPECT_EQ(compor->GetFlags() & FL_DISFRAZADO, 0u);
    compor->QuitaTraje();
}

TEST_F(Trajes, ADrawnWeaponSeenByTheEnemyGivesTheDisguiseAwayAndTheCharacterBlinks)
{
    Prepara("COMANDO");
    Traje t(TRAJE_TIPO_UNIFORME, 1);
    compor->PonTraje(t.Ptr());
    bicho.QuitaEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO);
    // Weapon away: the disguise holds and is renewed.
    compor->CompruebaDisfraz();
    EXPECT_TRUE(Disfrazado());
    // Weapon drawn, nobody looked last tick: still on.
    compor->parametros.banderasEstado |= PP_ESTADO_CORRIENDO_O_ARMA;
    compor->CompruebaDisfraz();
    EXPECT_EQ(compor->trajePuesto, t.Ptr());
    // Seen with it: off, and six blinks of four ticks follow.
    bicho.PonEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES);
    compor->CompruebaDisfraz();
    EXPECT_EQ(compor->trajePuesto, nullptr);
    EXPECT_EQ(compor->parpadeando, 1);
    EXPECT_EQ(compor->parpadeosRestantes, PARPADEOS_TRAJE);
    for (int32_t i = 0; i < PARPADEOS_TRAJE * TICKS_PARPADEO_TRAJE - 1; ++i) compor->Parpadea();
    EXPECT_EQ(compor->parpadeando, 1);
    EXPECT_EQ(compor->parpadeosRestantes, 1);
    compor->Parpadea();
    EXPECT_EQ(compor->parpadeando, 0);
    // A diving suit is no disguise at all.
    Traje buzo(TRAJE_BUZO, 0);
    compor->PonTraje(buzo.Ptr());
    compor->CompruebaDisfraz();
    EXPECT_EQ(compor->trajePuesto, buzo.Ptr());
    compor->QuitaTraje();
}

TEST_F(Trajes, TheSpyOutOfUniformByEvent89OnlyWhenHeWearsOne)
{
    struct Caso {
        const char* quien;
        int32_t tipo;
        bool quitado;
    } const casos[] = {
        {"ESPIA", TRAJE_TIPO_UNIFORME, true},
        {"ESPIA", TRAJE_BUZO, false},
        {"COMANDO", TRAJE_TIPO_UNIFORME, false},
    };
    for (const Caso& c : casos) {
        Prepara(c.quien);
        Traje t(c.tipo, 1);
        compor->PonTraje(t.Ptr());
        compor->ProcesaMensaje(89, nullptr);
        EXPECT_EQ(compor->trajePuesto == nullptr, c.quitado) << c.quien << " " << c.tipo;
        EXPECT_EQ(compor->parpadeando != 0, c.quitado) << c.quien << " " << c.tipo;
        compor->QuitaTraje();
        Suelta();
    }
}

TEST_F(Trajes, RotatingAStackShowsTheNextDifferentKey)
{
    struct Caso {
        const char* que;
        std::vector<int32_t> claves;
        bool cambia;
        std::vector<int32_t> tras;
    } const casos[] = {
        {"all the same key: nothing changes", {3, 3, 3}, false, {3, 3, 3}},
        {"a single key: nothing changes", {3}, false, {3}},
        {"the first different key comes first", {3, 3, 7, 3}, true, {7, 3, 3, 3}},
        {"ten keys", {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, true, {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"eleven keys, a full stack without its end marker",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
         true,
         {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Caso& c : casos) {
        Traje t(TRAJE_TIPO_UNIFORME, 1);
        for (size_t i = 0; i < c.claves.size(); ++i) t.datos.claves[i] = c.claves[i];
        EXPECT_EQ(ComporUsuario::RotaUniforme(t.Ptr()), c.cambia) << c.que;
        for (size_t i = 0; i < c.tras.size(); ++i) EXPECT_EQ(t.datos.claves[i], c.tras[i]) << c.que << " " << i;
        for (size_t i = c.tras.size(); i < NUM_CLAVES_TRAJE; ++i) EXPECT_EQ(t.datos.claves[i], UNIFORME_NINGUNO);
    }
    EXPECT_FALSE(ComporUsuario::RotaUniforme(nullptr));
}

TEST_F(Trajes, TheItemOperationsReachThePlayerBehaviourThroughItsFace)
{
    ServiciosPersonajeBichoJuego cara;
    Traje frio(TRAJE_NIEVE_ALIADO, 0);
    Bicho sinCompor;
    EXPECT_EQ(cara.PonTrajeUsuario(&sinCompor, frio.Ptr()), 1) << "no player behaviour to wear it";
    EXPECT_EQ(cara.GetFlagsTrajeUsuario(&sinCompor), 0u);
    Prepara("COMANDO");
    EXPECT_EQ(cara.PonTrajeUsuario(&bicho, frio.Ptr()), 0);
    EXPECT_EQ(cara.GetFlagsTrajeUsuario(&bicho), FL_TRAJE_FRIO_COMPLETO);
    EXPECT_STREQ(cara.GetPaginaTipo(OBJ_TRAJE), "UNIFORME_ALEMAN");
    EXPECT_STREQ(cara.GetPaginaTipo(79), "CAJAS");
    EXPECT_STREQ(cara.GetPaginaTipo(35), "LANZALLAMAS");
    EXPECT_STREQ(cara.GetPaginaTipo(4), "");
    compor->QuitaTraje();
}

}  // namespace
