// The shooter's weapons: slots made from the carried weapon items by side, the magazines that
// feed them, the best usable weapon by priority and ammunition, rescans once per tick, and the
// save forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListaArmas.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/TablaTextos.h"

namespace {

// Shot objects as small records: their class, whether bound, and one saved word.
struct DisparoFalso {
    std::string clase;
    Bicho* dueno = nullptr;
    int32_t dato = 0;
};
DisparoFalso* F(Disparo* d) { return reinterpret_cast<DisparoFalso*>(d); }

struct DisparosFalsos : ServiciosArmas {
    int32_t vivos = 0;
    bool rechaza = false;
    Disparo* CreaDisparo(const char* clase) override
    {
        ++vivos;
        return reinterpret_cast<Disparo*>(new DisparoFalso{clase});
    }
    int32_t IniciaDisparo(Disparo* d, Bicho* b) override
    {
        F(d)->dueno = b;
        return rechaza ? 1 : 0;
    }
    void DestruyeDisparo(Disparo* d) override
    {
        --vivos;
        delete F(d);
    }
    int32_t SerializaDisparo(Disparo* d, int32_t direccion, FlujoGrabaCarga* flujo) override
    {
        return GrabaCargaValor(direccion, &F(d)->dato, flujo);
    }
};

// An item of a kind with its kind-data words.
struct Objeto {
    Bicho bicho;
    int32_t palabras[4] = {};
    explicit Objeto(int32_t tipo, int32_t balas = 0, int32_t tipoCargador = 0)
    {
        palabras[0] = balas;
        palabras[2] = tipoCargador;
        bicho.SetTipoCompor(tipo, &palabras);
    }
};

class ListaArmasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonServiciosArmas(&disparos);
        dueno.SetBandoActual(BANDO_ALIADO);
        portados.Inicializa(&dueno);
        dueno.SetObjetosPortados(&portados);
    }
    void TearDown() override
    {
        lista.Libera();
        portados.Vacia();
        dueno.SueltaObjetosPortados();
        EXPECT_EQ(disparos.vivos, 0);
        PonServiciosArmas(nullptr);
    }
    // A new item, kept until the test ends.
    Bicho* Nuevo(int32_t tipo, int32_t balas = 0, int32_t tipoCargador = 0)
    {
        objetos.push_back(std::make_unique<Objeto>(tipo, balas, tipoCargador));
        return &objetos.back()->bicho;
    }
    Bicho* Lleva(int32_t tipo, int32_t balas = 0, int32_t tipoCargador = 0)
    {
        Bicho* b = Nuevo(tipo, balas, tipoCargador);
        portados.Anade(b);
        return b;
    }
    int32_t Mejor()
    {
        EntradaArma e;
        return lista.EligeMejor(e) ? e.arma->tipoArma : -1;
    }

    std::vector<std::unique_ptr<Objeto>> objetos;
    DisparosFalsos disparos;
    Bicho dueno;
    ObjetosPortados portados;
    ListaArmas lista;
};

TEST(TiposArma, ByItemKindAndSide)
{
    struct Caso {
        int32_t objeto, aliado, aleman;
    };
    const Caso casos[] = {{11, 6, 2}, {12, 9, 7},   {13, 5, 8},   {36, 10, 0},
                          {56, 1, 1}, {61, 12, 11}, {92, 14, 13}, {14, 0, 0}};
    for (const Caso& c : casos) {
        EXPECT_EQ(GetTipoArmaPorBando(c.objeto, BANDO_ALIADO), c.aliado) << c.objeto;
        EXPECT_EQ(GetTipoArmaPorBando(c.objeto, BANDO_ALEMAN), c.aleman) << c.objeto;
        EXPECT_EQ(GetTipoArmaPorBando(c.objeto, BANDO_NEUTRAL), 0) << c.objeto;
    }
    EXPECT_EQ(GetPrioridadArma(5), 40u);
    EXPECT_EQ(GetPrioridadArma(11), 5u);
    EXPECT_EQ(GetPrioridadArma(21), 0u);
    EXPECT_TRUE(IsArmaConLineaDeTiro(13));
    EXPECT_FALSE(IsArmaConLineaDeTiro(7));
    EXPECT_EQ(GetClaseDisparo(17), nullptr);
    EXPECT_STREQ(GetClaseDisparo(18), "DisparoRifleFranco");
    EXPECT_EQ(GetClaseDisparo(22), nullptr);
    EXPECT_EQ(GetPrioridadArma(-1), 0u);
}

// The kinds by name, their values and their texts.
TEST(TiposArma, NamesValuesAndTexts)
{
    EXPECT_EQ(GetNumTiposArma(), 22);
    const struct {
        const char* nombre;
        int32_t tipo;
    } nombres[] = {{"ALEMAN_Z", 1},
                   {"aleman_z", 1},
                   {"Chusma_Granada_Granadero", 21},
                   {"ALIADO_BAZOOKA", 10},
                   {"", 0},
                   {"ALEMAN", 0},
                   {"ALEMAN_Z ", 0},
                   {"NoSeleccionado", 0}};
    for (const auto& n : nombres) EXPECT_EQ(GetTipoArmaPorNombre(n.nombre), n.tipo) << n.nombre;
    EXPECT_EQ(GetTipoArmaPorNombre(nullptr), 0);
    EXPECT_STREQ(GetNombreTipoArma(0), "");
    EXPECT_EQ(GetNombreTipoArma(22), nullptr);
    EXPECT_EQ(GetNombreTipoArma(-1), nullptr);
    for (int32_t tipo = 1; tipo < 22; ++tipo) EXPECT_EQ(GetTipoArmaPorNombre(GetNombreTipoArma(tipo)), tipo);

    const std::pair<int32_t, int32_t> valores[] = {{0, -1},  {1, -1},  {2, 15},  {5, 20}, {15, 5},
                                                   {17, -1}, {21, 20}, {22, -1}, {-3, -1}};
    for (const auto& [tipo, valor] : valores) EXPECT_EQ(GetValorTipoArma(tipo), valor) << tipo;

    TablaTextos tabla;
    const char textos[] = "APIS Pistola\nA2PI Dos pistolas\nARMZ Metralleta\n";
    tabla.CargaDeMemoria(textos, sizeof textos - 1);
    TablaTextos* anterior = g_TablaTextos;
    g_TablaTextos = &tabla;
    for (int32_t tipo : {2, 4, 6, 15}) EXPECT_STREQ(GetTextoTipoArma(tipo), "Pistola") << tipo;
    EXPECT_STREQ(GetTextoTipoArma(3), "Dos pistolas");
    EXPECT_STREQ(GetTextoTipoArma(17), "Metralleta");
    EXPECT_STREQ(GetTextoTipoArma(22), "");
    g_TablaTextos = anterior;
}

// An ally with a rifle and a sniper rifle: the sniper rifle only with a loaded magazine of its
// type, and it falls back to the rifle once the magazine is spent.
TEST_F(ListaArmasTest, BestWeaponByPriorityAndAmmunition)
{
    Lleva(OBJ_RIFLE);
    Lleva(OBJ_RIFLE_FRANCO);
    Lleva(OBJ_CARGADOR, 5, 7);  // feeds a bazooka, not this rifle
    ASSERT_EQ(lista.SetDueno(&dueno), 0);
    ASSERT_EQ(lista.GetEntradas().size(), 2u);
    EXPECT_EQ(Mejor(), 9);
    Bicho* cargador = Lleva(OBJ_CARGADOR, 2, 2);
    lista.Tick();
    lista.Actualiza(false);
    EXPECT_EQ(Mejor(), 5);
    EntradaArma e;
    ASSERT_TRUE(lista.EligeMejor(e));
    EXPECT_TRUE(lista.ContieneEntrada(e));
    ASSERT_NE(e.municion, nullptr);
    EXPECT_EQ(e.municion->cargador, cargador);
    e.municion->Gasta();
    EXPECT_EQ(Mejor(), 5);
    e.municion->Gasta();  // the last cartridge: the magazine leaves its stack and hides
    EXPECT_EQ(portados.BuscaEntrada(cargador), nullptr);
    EXPECT_EQ(cargador->GetPortador(), nullptr);
    EXPECT_EQ(cargador->GetVisible(), 0);
    EXPECT_EQ(Mejor(), 9);
    // A German owner's sniper rifle needs no magazine.
    dueno.SetBandoActual(BANDO_ALEMAN);
    lista.SetDueno(&dueno);
    EXPECT_EQ(Mejor(), 8);
}

TEST_F(ListaArmasTest, ASniperRifleAloneWithoutAmmunitionGivesNothing)
{
    Lleva(OBJ_RIFLE_FRANCO);
    lista.SetDueno(&dueno);
    EntradaArma e;
    e.arma = reinterpret_cast<ArmaEnMano*>(1);
    EXPECT_FALSE(lista.EligeMejor(e));
    EXPECT_EQ(e.arma, nullptr);
    // The first entry starts as the best: a pistol after it is worth more than an empty rifle.
    Lleva(OBJ_PISTOLA);
    lista.Tick();
    lista.Actualiza(false);
    EXPECT_EQ(Mejor(), 6);
}

TEST_F(ListaArmasTest, EqualPrioritiesKeepTheCarriedOrder)
{
    Bicho* metralleta = Lleva(OBJ_METRALLETA);
    Bicho* bazooka = Lleva(OBJ_BAZOOKA);  // both 30
    lista.SetDueno(&dueno);
    EntradaArma e;
    ASSERT_TRUE(lista.EligeMejor(e));
    EXPECT_EQ(e.arma->objeto, metralleta);
    EXPECT_TRUE(lista.BuscaTipo(10, e));
    EXPECT_EQ(e.arma->objeto, bazooka);
    EXPECT_FALSE(lista.BuscaTipo(2, e));
}

TEST_F(ListaArmasTest, DroppedWeaponsLeaveAtTheNextScanOncePerTick)
{
    Bicho* fusil = Lleva(OBJ_RIFLE);
    Bicho* pistola = Lleva(OBJ_PISTOLA);
    lista.SetDueno(&dueno);
    EXPECT_EQ(disparos.vivos, 2);
    portados.QuitaSinRestaurar(fusil);
    lista.Actualiza(false);  // same tick: no rescan
    EXPECT_EQ(lista.GetEntradas().size(), 2u);
    lista.Tick();
    lista.Actualiza(false);
    ASSERT_EQ(lista.GetEntradas().size(), 1u);
    EXPECT_EQ(lista.GetEntradas()[0].arma->objeto, pistola);
    EXPECT_EQ(disparos.vivos, 1);
    EXPECT_EQ(Mejor(), 6);
}

TEST_F(ListaArmasTest, SlotsWithoutAShotObject)
{
    ArmaEnMano a;
    dueno.SetBandoActual(BANDO_ALEMAN);
    Bicho* bazooka = Nuevo(OBJ_BAZOOKA);
    EXPECT_EQ(a.ConfiguraConObjeto(bazooka, &dueno), 1);
    EXPECT_EQ(a.tipoArma, 0);
    EXPECT_EQ(a.disparo, nullptr);
    // A German bazooka is not a weapon of the list; a shot that refuses its owner is dropped.
    portados.Anade(bazooka);
    lista.SetDueno(&dueno);
    EXPECT_TRUE(lista.GetEntradas().empty());
    disparos.rechaza = true;
    EXPECT_EQ(a.ConfiguraConTipo(OBJ_PISTOLA, &dueno), 1);
    EXPECT_EQ(disparos.vivos, 0);
    disparos.rechaza = false;
    // The behaviour's own weapon comes last, without an item.
    Lleva(OBJ_PISTOLA);
    lista.AnadeArmaPropia(OBJ_METRALLETA, &dueno);
    ASSERT_EQ(lista.GetEntradas().size(), 2u);
    EXPECT_EQ(lista.GetEntradas()[1].arma, &lista.armaPropia);
    EXPECT_EQ(Mejor(), 1);
}

std::vector<uint8_t> Bytes(FlujoEscrituraMemoria& w)
{
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    return std::vector<uint8_t>(d, d + n);
}

// Every kind's shot reloads as its own class, and the stream stays in step.
TEST_F(ListaArmasTest, SlotsSaveTheirShotAsTheirOwnKind)
{
    for (int32_t tipo = 1; tipo < NUM_TIPOS_ARMA; ++tipo) {
        SCOPED_TRACE(tipo);
        ArmaEnMano a;
        a.tipoArma = tipo;
        a.SetTipoArma(tipo, &dueno);
        if (a.disparo != nullptr) F(a.disparo)->dato = 1000 + tipo;
        FlujoEscrituraMemoria w(16, 16);
        ASSERT_EQ(a.Serializa(GRABA, &w), 0);
        int32_t marca = 77;
        GrabaCargaValor(GRABA, &marca, &w);
        const std::vector<uint8_t> datos = Bytes(w);
        ArmaEnMano b;
        b.tipoArma = tipo;
        FlujoLecturaMemoria r;
        r.SetDatos(datos.data(), static_cast<uint32_t>(datos.size()));
        ASSERT_EQ(b.Serializa(CARGA, &r), 0);
        int32_t leida = 0;
        ASSERT_EQ(GrabaCargaValor(CARGA, &leida, &r), 0);
        EXPECT_EQ(leida, 77);
        if (GetClaseDisparo(tipo) == nullptr) {
            EXPECT_EQ(b.disparo, nullptr);
        } else {
            ASSERT_NE(b.disparo, nullptr);
            EXPECT_EQ(F(b.disparo)->clase, GetClaseDisparo(tipo));
            EXPECT_EQ(F(b.disparo)->dato, 1000 + tipo);
        }
    }
    // A saved shot for a kind without one is refused.
    const uint8_t presente[] = {1, 0, 0, 0, 5, 0, 0, 0};
    ArmaEnMano c;
    c.tipoArma = 17;
    FlujoLecturaMemoria r;
    r.SetDatos(presente, sizeof presente);
    EXPECT_NE(c.Serializa(CARGA, &r), 0);
}

TEST_F(ListaArmasTest, TheListsEntriesReloadAgainstItsSlots)
{
    Lleva(OBJ_RIFLE);
    lista.AnadeArmaPropia(OBJ_PISTOLA, &dueno);
    lista.SetDueno(&dueno);
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(lista.Serializa(GRABA, &w), 0);
    const std::vector<uint8_t> datos = Bytes(w);
    // Without a world the names read as none: only the own weapon's entry can be paired.
    FlujoLecturaMemoria r;
    r.SetDatos(datos.data(), static_cast<uint32_t>(datos.size()));
    ASSERT_EQ(lista.Serializa(CARGA, &r), 0);
    for (const EntradaArma& e : lista.GetEntradas()) EXPECT_EQ(e.arma, &lista.armaPropia);
    for (size_t n = 0; n < datos.size(); ++n) {
        FlujoLecturaMemoria corto;
        corto.SetDatos(datos.data(), static_cast<uint32_t>(n));
        EXPECT_NE(lista.Serializa(CARGA, &corto), 0) << n;
    }
    const uint8_t negativa[] = {0xFF, 0xFF, 0xFF, 0xFF};
    r.SetDatos(negativa, sizeof negativa);
    EXPECT_NE(lista.Serializa(CARGA, &r), 0);
}

}  // namespace
