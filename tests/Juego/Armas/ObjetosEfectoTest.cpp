// Scenery effect objects: the registry of the twelve kinds, the world's list (ids, lookups, the
// per-tick pass that deletes finished objects, objects that cannot be kept), "CHUMINADAS", the
// smoke of explosions, their save block, and the smoke canister's life.
#include <memory>
#include <string>
#include <vector>

#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "MundoExplosionesPrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace {

// A kind of the tests: finishes after a number of ticks and counts its deletions.
class EfectoPrueba : public ObjetoEfecto {
public:
    EfectoPrueba(int& borrados, int vida) : borrados(borrados), vida(vida) {}
    ~EfectoPrueba() override { ++borrados; }
    void Actualiza() override { ++ticks; }
    bool IsTerminado() override { return ticks >= vida; }
    int& borrados;
    int vida;
    int ticks = 0;
};

TEST(RegistroEfectos, TwelveKindsByExactNameAndOnlyTheBuiltOnesAreMade)
{
    const char* nombres[NUM_TIPOS_EFECTO] = {"CHUMINADA",        "ANIM_2D",  "ANIM_SIMPLE", "HUMO",
                                             "HUMO_BOTE",        "HUMO_GAS", "ARPON",       "PEGABLE_Y_DESAPARECIBLE",
                                             "HUIDA_HIDROAVION", "FUEGO",    "DUCHA",       "AVIONETA_HIELO"};
    EXPECT_EQ(RegistroEfectos::GetNumero(), NUM_TIPOS_EFECTO);
    for (uint32_t i = 0; i < NUM_TIPOS_EFECTO; ++i) {
        EXPECT_STREQ(RegistroEfectos::GetNombre(i), nombres[i]);
        EXPECT_NE(RegistroEfectos::Busca(nombres[i]), nullptr);
        std::unique_ptr<ObjetoEfecto> o(CreaObjetoEfecto(nombres[i]));
        const bool construida = i != 8 && i != 11;  // all but the two escape aircraft
        EXPECT_EQ(o != nullptr, construida) << nombres[i];
    }
    EXPECT_EQ(RegistroEfectos::GetNombre(NUM_TIPOS_EFECTO), nullptr);
    EXPECT_EQ(CreaObjetoEfecto("chuminada"), nullptr) << "names are compared exactly";
    EXPECT_EQ(CreaObjetoEfecto(nullptr), nullptr);
    std::unique_ptr<ObjetoEfecto> base(CreaObjetoEfecto("CHUMINADA"));
    EXPECT_STREQ(RegistroEfectos::GetNombreDe(base.get()), "CHUMINADA");
    int borrados = 0;
    EfectoPrueba otro(borrados, 1);
    EXPECT_EQ(RegistroEfectos::GetNombreDe(&otro), nullptr) << "a class the registry never made";
}

using ObjetosEfectoMundo = PruebaExplosiones;

TEST_F(ObjetosEfectoMundo, ObjectsTakeTheWorldsIdsAndFinishedOnesAreDeletedInTheirTick)
{
    int borrados = 0;
    mundo->Efectos().SetSiguienteClaveEfecto(7);
    auto* corto = new EfectoPrueba(borrados, 1);
    auto* largo = new EfectoPrueba(borrados, 3);
    EXPECT_EQ(corto->GetId(), 7);
    EXPECT_EQ(largo->GetId(), 8);
    EXPECT_TRUE(mundo->AnadeObjetoEfecto(corto));
    EXPECT_TRUE(mundo->AnadeObjetoEfecto(largo));
    EXPECT_EQ(mundo->BuscaObjetoEfecto(8), largo);
    EXPECT_EQ(mundo->BuscaObjetoEfecto(9), nullptr);
    mundo->ActualizaObjetosEfecto();
    EXPECT_EQ(borrados, 1) << "finished on its first tick, deleted in that tick's pass";
    EXPECT_EQ(mundo->BuscaObjetoEfecto(7), nullptr);
    mundo->ActualizaObjetosEfecto();
    mundo->ActualizaObjetosEfecto();
    EXPECT_EQ(borrados, 2);
    EXPECT_TRUE(mundo->Efectos().GetObjetosEfecto().IsVacia());

    // An object that cannot be kept while the list is walked is deleted, not lost.
    CIteradorLista<ObjetoEfecto*> it;
    it.Inicia(&mundo->Efectos().GetObjetosEfecto(), true);
    EXPECT_FALSE(mundo->AnadeObjetoEfecto(new EfectoPrueba(borrados, 1)));
    EXPECT_EQ(borrados, 3);
    it.Termina();
}

TEST_F(ObjetosEfectoMundo, ChuminadasAreReadUntilTheFirstBadEntry)
{
    const struct {
        const char* caso;
        const char* texto;
        int32_t resultado;
        int32_t guardados;
    } casos[] = {
        {"two placeholders", "( ( CHUMINADA [ .X 1 ] ) ( CHUMINADA [ ] ) )", 0, 2},
        {"an empty list", "( )", 0, 0},
        {"a lower-case kind stops the reading", "( ( CHUMINADA [ ] ) ( chuminada [ ] ) ( CHUMINADA [ ] ) )", 1, 1},
        {"a kind whose class is not built", "( ( HUIDA_HIDROAVION [ ] ) )", 1, 0},
        {"a kind name past 60 characters is cut, and then unknown",
         "( ( CHUMINADA [ ] ) ( CHUMINADAXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX [ ] ) )", 1,
         1},
        {"a shower that cannot be placed", "( ( DUCHA [ .ESC X ] ) )", 1, 0},
        {"an entry without a kind", "( ( ) )", 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(c.texto, nullptr), 0);
        mundo->BorraObjetosEfecto();
        testing::internal::CaptureStderr();
        EXPECT_EQ(mundo->LeeChuminadas(f.GetRaiz()), c.resultado == 0);
        const std::string mensaje = testing::internal::GetCapturedStderr();
        EXPECT_EQ(mensaje.find("CHUMINADAS") != std::string::npos, c.resultado != 0) << mensaje;
        EXPECT_EQ(mundo->Efectos().GetObjetosEfecto().GetCuenta(), c.guardados);
        for (NodoAnillo* n = mundo->Efectos().GetObjetosEfecto().GetPrimero();
             n != mundo->Efectos().GetObjetosEfecto().GetCabeza(); n = n->siguiente)
            EXPECT_TRUE(CLista<ObjetoEfecto*>::Valor(n)->IsActivo());
    }
    EXPECT_TRUE(mundo->LeeChuminadas(nullptr));
}

TEST_F(ObjetosEfectoMundo, SmokeCannotBeMadeWithoutAViewOrItsPicture)
{
    const Vector3D velocidad{1, 0, 0};
    EXPECT_FALSE(mundo->CreaHumo(0, {1, 2, 3}, 10, 5, 0, 40, &velocidad));
    EXPECT_TRUE(mundo->Efectos().GetObjetosEfecto().IsVacia());
}

TEST_F(ObjetosEfectoMundo, SavedObjectsLoadBackByKindNameAndTruncatedBlocksAreRefused)
{
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("( ( CHUMINADA [ ] ) ( CHUMINADA [ ] ) )", nullptr), 0);
    ASSERT_TRUE(mundo->LeeChuminadas(f.GetRaiz()));
    CLista<ObjetoEfecto*>::Valor(mundo->Efectos().GetObjetosEfecto().GetUltimo())->Libera();  // an inactive one too
    auto graba = [](Mundo& m) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* fl) { return !m.GrabaCargaObjetosEfecto(d, fl); });
    };
    auto carga = [](Mundo& m, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* fl) { return !m.GrabaCargaObjetosEfecto(d, fl); }, b);
    };
    const std::vector<uint8_t> bytes = graba(*mundo);
    const int32_t primero = CLista<ObjetoEfecto*>::Valor(mundo->Efectos().GetObjetosEfecto().GetPrimero())->GetId();
    {
        Mundo otro;
        ASSERT_EQ(carga(otro, bytes), 0);
        ASSERT_EQ(otro.Efectos().GetObjetosEfecto().GetCuenta(), 2);
        ObjetoEfecto* a = CLista<ObjetoEfecto*>::Valor(otro.Efectos().GetObjetosEfecto().GetPrimero());
        EXPECT_TRUE(a->IsActivo());
        EXPECT_EQ(a->GetId(), primero);
        EXPECT_FALSE(CLista<ObjetoEfecto*>::Valor(otro.Efectos().GetObjetosEfecto().GetUltimo())->IsActivo());
        EXPECT_EQ(graba(otro), bytes);
    }
    for (size_t n = 0; n < bytes.size(); ++n) {
        Mundo corto;
        EXPECT_EQ(carga(corto, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n;
    }
    // An object of a class the registry cannot name saves with an empty name, which no load
    // can make again.
    int borrados = 0;
    mundo->BorraObjetosEfecto();
    mundo->AnadeObjetoEfecto(new EfectoPrueba(borrados, 5));
    Mundo otro;
    EXPECT_EQ(carga(otro, graba(*mundo)), 1);
    EXPECT_TRUE(otro.Efectos().GetObjetosEfecto().IsVacia());
}

// The ids are unique in the world after a load too: the next id goes past the saved objects'
// (which keep theirs), whatever the loading world had counted.
TEST_F(ObjetosEfectoMundo, ALoadedWorldGivesNewObjectsIdsPastTheSavedOnes)
{
    mundo->Efectos().SetSiguienteClaveEfecto(40);
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("( ( CHUMINADA [ ] ) ( CHUMINADA [ ] ) )", nullptr), 0);
    ASSERT_TRUE(mundo->LeeChuminadas(f.GetRaiz()));
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* fl) { return !mundo->GrabaCargaObjetosEfecto(d, fl); });
    Mundo otro;
    ASSERT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* fl) { return !otro.GrabaCargaObjetosEfecto(d, fl); }, bytes), 0);
    EXPECT_EQ(CLista<ObjetoEfecto*>::Valor(otro.Efectos().GetObjetosEfecto().GetUltimo())->GetId(), 41);
    EXPECT_EQ(otro.Efectos().GetSiguienteClaveEfecto(), 42);
}

// The smoke canister: a neutral bicho named by the token generator, placed where it was put down,
// drawn without highlight, which enters the world and EJEC and is told where it stands, once its
// behaviour starts; without a behaviour it stays outside the world.
TEST_F(ObjetosEfectoMundo, TheSmokeCanistersLife)
{
    PonEscena(0);
    auto* generador = new GeneradorTokens;
    generador->Inicializa();
    PonPropio(mundo->Gestores().GetGeneradorTokens(), generador);
    PoligonoMapa* suelo = Suelo(40, 30);
    const struct {
        const char* caso;
        bool hayCompor;
        int32_t inicio;
        bool enMundo;
        const char* nombre;
    } casos[] = {
        {"no behaviour class", false, 0, false, "BOTE_DE_HUMO00000"},
        {"the behaviour fails to start", true, 1, false, "BOTE_DE_HUMO00001"},
        {"the behaviour starts", true, 0, true, "BOTE_DE_HUMO00002"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        efectos.hayComporBote = c.hayCompor;
        efectos.inicioBote = c.inicio;
        efectos.registro.clear();
        Bicho* b = mundo->CreaBoteHumo({40, 30, 0}, suelo, 0x20000000u);
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->GetNombre(), c.nombre);
        EXPECT_EQ(b->GetBandoActual(), BANDO_NEUTRAL);
        EXPECT_EQ(b->GetEscenario(), 0);
        EXPECT_EQ(b->GetPosicion(), (Vector3D{40, 30, 0}));
        EXPECT_EQ(b->GetPoligono(), suelo);
        EXPECT_EQ(b->GetAngulo(), 0x20000000u);
        EXPECT_TRUE(b->IsEstado(PALABRA_DIBUJO, 0x4000));
        EXPECT_EQ((b->GetMarcasMundo() & MARCA_EN_MUNDO) != 0, c.enMundo);
        EXPECT_EQ(mundo->Listas().GetListaEjec().EstaraEnLista(b), c.enMundo);
        EXPECT_EQ(mundo->Listas().GetBichos().EstaraEnLista(b), c.enMundo);
        if (c.enMundo) {
            ASSERT_EQ(b->GetCompor(), efectos.comporBote);
            EXPECT_EQ(efectos.comporBote->codigos, std::vector<int32_t>{EVENTO_BOTE_HUMO});
            const ParametrosBoteHumo& p = efectos.comporBote->bote;
            EXPECT_EQ(p.angulo, 0x20000000u);
            EXPECT_EQ(p.x, 40.0f);
            EXPECT_EQ(p.y, 30.0f);
            EXPECT_EQ(p.poligono, suelo);
        } else {
            EXPECT_EQ(b->GetCompor(), nullptr);
            EXPECT_EQ(efectos.registro.size(), c.hayCompor ? 1u : 0u) << "a behaviour that failed is deleted";
            delete b;  // outside the world, the caller's
        }
    }
}

}  // namespace
