// The item buttons of the single-character and multiple-selection panels: what a press and a
// release send, the group's crouch-or-stand rule, the buttons' saved form and what a damaged save
// does.
#include "Juego/Ordenes/BotonItem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Interfaz/TablasBotones.h"
#include "Juego/Ordenes/BotonItemMultiple.h"
#include "Juego/Ordenes/TablaItems.h"
#include "PanelesPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// The button tables as the start-up fills them.
void LlenaTablasItems()
{
    EXPECT_EQ(CreaTablaItemsIndividuales(), 0);
    EXPECT_EQ(CreaTablaItemsMultiples(), 0);
}

class BotonItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LlenaTablasItems();
        personaje.SetEstadoFisico(1);
        portados.Inicializa(&personaje);
        personaje.SetObjetosPortados(&portados);
    }
    void TearDown() override
    {
        portados.Vacia();
        personaje.SueltaObjetosPortados();
    }

    PanelGrabador panel;
    Bicho personaje;
    ObjetosPortados portados;
};

TEST_F(BotonItemTest, TheBoatDropNamesTheFirstCarriedBoatOrNothing)
{
    std::unique_ptr<BotonItem> boton = CreaItemPorNombre("IT_ZODIAK_S");
    ASSERT_TRUE(boton);
    EXPECT_EQ(boton->GetId(), 12);
    EXPECT_EQ(boton->GetTecla(), 18);
    EXPECT_EQ(boton->GetElemento(), 18);

    boton->Pulsa(&personaje);
    ASSERT_EQ(Tipos(panel), std::vector<int32_t>{V_SUELTA_BICHO_DESDE_JUEGO});
    const ParametrosSoltarObjeto* p = panel.enviadas[0].orden.Get<ParametrosSoltarObjeto>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->portador, &personaje);
    EXPECT_EQ(p->objeto, nullptr);
    EXPECT_EQ(panel.enviadas[0].valor, 0);
    EXPECT_FALSE(boton->IsActivo());  // an order button releases itself

    // A decoy and then two boats carried: the first boat is the one dropped.
    Bicho senuelo, bote1, bote2;
    senuelo.PonTipoCompor(5);
    bote1.PonTipoCompor(23);
    bote2.PonTipoCompor(23);
    portados.Anade(&senuelo);
    portados.Anade(&bote1);
    portados.Anade(&bote2);
    panel.enviadas.clear();
    boton->Pulsa(&personaje);
    ASSERT_EQ(panel.enviadas.size(), 1u);
    EXPECT_EQ(panel.enviadas[0].orden.Get<ParametrosSoltarObjeto>()->objeto, &bote1);
}

// The item-drop kinds of the ids.
TEST(TiposObjetoDeItem, EachIdStandsForItsKind)
{
    const std::pair<int32_t, int32_t> casos[] = {{9, 5},   {12, 23}, {49, 7}, {50, 6},
                                                 {51, 39}, {52, 40}, {4, 0},  {0, 0}};
    for (auto [id, tipo] : casos) EXPECT_EQ(GetTipoObjetoDeItem(id), tipo) << id;
}

TEST_F(BotonItemTest, PressAndReleaseOfEachKind)
{
    struct Caso {
        const char* nombre;
        std::vector<int32_t> alPulsar;
        bool activoTrasPulsar;
        int32_t indiceAccion;
        std::vector<int32_t> alSoltar;
    } casos[] = {
        {"IT_AGACHARSE_S", {V_AGACHATE}, false, 1, {}},
        {"IT_RIFLE_S", {V_DESENFUNDA_RIFLE}, true, 17, {V_ENFUNDA_ARMA}},
        {"it_pistola_s", {V_DESENFUNDA_PISTOLA}, true, 6, {V_ENFUNDA_ARMA}},
        {"IT_INTERROGAR_S", {}, true, 75, {V_DEJA_DE_IR}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<BotonItem> boton = CreaItemPorNombre(c.nombre);
        ASSERT_TRUE(boton);
        panel.enviadas.clear();
        boton->Pulsa(&personaje);
        EXPECT_EQ(Tipos(panel), c.alPulsar);
        EXPECT_EQ(boton->IsActivo(), c.activoTrasPulsar);
        EXPECT_EQ(boton->GetIndiceAccion(), c.indiceAccion);
        panel.enviadas.clear();
        boton->Suelta(&personaje);
        EXPECT_EQ(Tipos(panel), c.alSoltar);
        EXPECT_FALSE(boton->IsActivo());
        // Without a character nothing is sent.
        panel.enviadas.clear();
        boton->Pulsa(nullptr);
        boton->Suelta(nullptr);
        EXPECT_TRUE(panel.enviadas.empty());
    }
}

// Release orders are held back in the modes where the character cannot take them.
TEST_F(BotonItemTest, ReleaseOrdersWaitForAModeThatTakesThem)
{
    std::unique_ptr<BotonItem> rifle = CreaItemPorNombre("IT_RIFLE_S");
    std::unique_ptr<BotonItem> interrogar = CreaItemPorNombre("IT_INTERROGAR_S");
    ASSERT_TRUE(rifle && interrogar);
    const std::pair<int32_t, bool> casos[] = {{1, true},   {2, false},  {3, false},  {4, true},   {5, false},
                                              {10, false}, {11, true},  {13, true},  {14, false}, {16, true},
                                              {20, true},  {21, false}, {23, false}, {24, true},  {29, true},
                                              {30, false}, {34, false}, {35, true},  {38, true},  {39, false},
                                              {40, true},  {41, false}, {43, false}, {44, true},  {0, true}};
    for (auto [modo, envia] : casos) {
        personaje.SetEstadoFisico(modo);
        panel.enviadas.clear();
        rifle->Pulsa(&personaje);
        panel.enviadas.clear();
        rifle->Suelta(&personaje);
        interrogar->Suelta(&personaje);
        EXPECT_EQ(panel.enviadas.size(), envia ? 2u : 0u) << modo;
        EXPECT_FALSE(rifle->IsActivo());
    }
}

// ---- Multiple-selection buttons ----

class BotonItemMultipleTest : public ::testing::Test {
protected:
    BotonItemMultipleTest()
        : plantilla({{"COMANDO", &miembros[0]},
                     {"ESPIA", &miembros[1]},
                     {"RATERO", &miembros[2]},
                     {"FRANCOTIRADOR", &miembros[3]},
                     {"BRUNDO", &perro}})
    {
        LlenaTablasItems();
    }
    Bicho miembros[4];
    Bicho perro;
    Bicho chusma;  // selected, but no squad member
    PlantillaPrueba plantilla;
    PanelGrabador panel;
};

TEST_F(BotonItemMultipleTest, CrouchOrStandGivesTheGroupOnePosture)
{
    chusma.PonTipoCompor(TIPO_COMPOR_ALIADO_GUIONIZADO);
    struct Caso {
        int32_t agachados;  // how many of the four members crouch
        bool perroAgachado;  // the dog is never counted
        bool chusmaAgachada;  // the crowd member is counted, though it gets no order
        int32_t esperada;
    } casos[] = {
        {2, false, false, V_LEVANTATE}, {3, false, false, V_AGACHATE}, {0, true, false, V_AGACHATE},
        {4, false, true, V_LEVANTATE},  {4, false, false, V_AGACHATE}, {1, true, false, V_LEVANTATE},
        {2, false, true, V_AGACHATE},
    };
    for (const Caso& c : casos) {
        for (int i = 0; i < 4; ++i) {
            miembros[i].SetEstado(PALABRA_ENTIDAD, i < c.agachados ? 0x80u : 0u);
        }
        perro.SetEstado(PALABRA_ENTIDAD, c.perroAgachado ? 0x80u : 0u);
        chusma.SetEstado(PALABRA_ENTIDAD, c.chusmaAgachada ? 0x80u : 0u);
        panel.seleccion = {&miembros[0], &perro, &chusma, &miembros[1], &miembros[2], &miembros[3]};
        panel.enviadas.clear();
        std::unique_ptr<BotonItemMultiple> boton = CreaItemMultiplePorNombre("IT_AGACHARSE_LEVANTARSE_M", &panel);
        ASSERT_TRUE(boton);
        boton->Pulsa();
        EXPECT_FALSE(boton->IsActivo());
        // One record of its own to each squad member, the dog too; none to the crowd member.
        ASSERT_EQ(panel.enviadas.size(), 5u) << c.agachados;
        std::vector<Bicho*> destinos;
        for (const OrdenEnviada& e : panel.enviadas) {
            EXPECT_EQ(e.orden.tipo, c.esperada) << c.agachados;
            destinos.push_back(e.bicho);
        }
        EXPECT_EQ(destinos, (std::vector<Bicho*>{&miembros[0], &perro, &miembros[1], &miembros[2], &miembros[3]}));
    }
    EXPECT_EQ(GetOrdenPosturaGrupo(0, 0), V_AGACHATE);
}

TEST_F(BotonItemMultipleTest, WeaponButtonDrawsAndHolstersForAll)
{
    panel.seleccion = {&miembros[0], &miembros[1]};
    std::unique_ptr<BotonItemMultiple> boton = CreaItemMultiplePorNombre("IT_PISTOLA_M", &panel);
    ASSERT_TRUE(boton);
    EXPECT_EQ(boton->GetIndiceAccion(), 3);
    boton->Pulsa();
    EXPECT_TRUE(boton->IsActivo());
    boton->Suelta();
    EXPECT_FALSE(boton->IsActivo());
    ASSERT_EQ(Tipos(panel), (std::vector<int32_t>{V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA}));
    EXPECT_EQ(panel.enviadas[0].bicho, nullptr);  // one send for every selected character

    // Without a panel nothing goes out.
    panel.enviadas.clear();
    BotonItemMultipleArma suelto;
    ASSERT_EQ(suelto.Inicializa("IT_PISTOLA_M", 1, 1, 1, nullptr, V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA, 3), 0);
    suelto.Pulsa();
    suelto.Suelta();
    EXPECT_TRUE(panel.enviadas.empty());
}

// ---- Making and saving ----

TEST(TablaItems, NamesAndIdsMakeTheirButtons)
{
    LlenaTablasItems();
    EXPECT_EQ(CreaItemPorNombre("IT_NO_EXISTE_S"), nullptr);
    EXPECT_EQ(CreaItemPorNombre(nullptr), nullptr);
    EXPECT_EQ(CreaItemPorNombre("IT_PISTOLA_M"), nullptr);  // a name of the other set
    EXPECT_EQ(CreaItemIndividualPorClave(13), nullptr);
    EXPECT_EQ(CreaItemPorClave(0), nullptr);
    std::unique_ptr<BotonItem> porClave = CreaItemIndividualPorClave(14);
    ASSERT_TRUE(porClave);
    EXPECT_FALSE(porClave->IsInicializada());
    EXPECT_NE(dynamic_cast<BotonItemArma*>(porClave.get()), nullptr);
    EXPECT_EQ(porClave->GetElemento(), 19);

    // A zero id or key, or a name that does not fit, gives no initialised button.
    BotonItemOrden boton;
    EXPECT_NE(boton.Inicializa("IT_X_S", 0, 6, 6, V_AGACHATE), 0);
    EXPECT_NE(boton.Inicializa("IT_X_S", 4, 0, 6, V_AGACHATE), 0);
    EXPECT_NE(boton.Inicializa(std::string(LARGO_NOMBRE_ITEM, 'N').c_str(), 4, 6, 6, V_AGACHATE), 0);
    EXPECT_FALSE(boton.IsInicializada());
    EXPECT_EQ(boton.Inicializa(std::string(LARGO_NOMBRE_ITEM - 1, 'N').c_str(), 4, 6, 6, V_AGACHATE), 0);
}

std::vector<uint8_t> Graba(BotonItem& boton)
{
    FlujoEscrituraMemoria flujo(64, 64);
    EXPECT_EQ(boton.Serializa(GRABA, &flujo), 0);
    uint32_t largo = 0;
    const uint8_t* datos = flujo.GetDatos(largo);
    return std::vector<uint8_t>(datos, datos + largo);
}

std::vector<uint8_t> Graba(BotonItemMultiple& boton)
{
    FlujoEscrituraMemoria flujo(64, 64);
    EXPECT_EQ(boton.Serializa(GRABA, &flujo), 0);
    uint32_t largo = 0;
    const uint8_t* datos = flujo.GetDatos(largo);
    return std::vector<uint8_t>(datos, datos + largo);
}

TEST(BotonItemGuardado, AReloadedButtonIsRecreatedByIdWithItsFields)
{
    LlenaTablasItems();
    PanelGrabador panel;
    for (const char* nombre : {"IT_ZODIAK_S", "IT_INTERROGAR_S", "IT_RIFLE_S"}) {
        SCOPED_TRACE(nombre);
        std::unique_ptr<BotonItem> boton = CreaItemPorNombre(nombre);
        ASSERT_TRUE(boton);
        boton->Pulsa(nullptr);
        const std::vector<uint8_t> bytes = Graba(*boton);
        // The flag, the 111-byte head, the own fields.
        const size_t propios = std::string(nombre) == "IT_ZODIAK_S" ? 4 : std::string(nombre) == "IT_RIFLE_S" ? 12 : 8;
        ASSERT_EQ(bytes.size(), 1 + 111 + propios);
        EXPECT_EQ(bytes[102], 0);
        EXPECT_EQ(bytes[103], 0);

        std::unique_ptr<BotonItem> copia = CreaItemIndividualPorClave(boton->GetId());
        ASSERT_TRUE(copia);
        FlujoLecturaMemoria lector;
        lector.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
        ASSERT_EQ(copia->Serializa(CARGA, &lector), 0);
        EXPECT_TRUE(copia->IsInicializada());
        EXPECT_EQ(copia->IsActivo(), boton->IsActivo());
        EXPECT_STREQ(copia->GetNombre(), nombre);
        EXPECT_EQ(copia->GetTecla(), boton->GetTecla());
        EXPECT_EQ(copia->GetElemento(), boton->GetElemento());
        EXPECT_EQ(copia->GetIndiceAccion(), boton->GetIndiceAccion());
        EXPECT_EQ(Graba(*copia), bytes);
    }

    std::unique_ptr<BotonItemMultiple> multiple = CreaItemMultiplePorNombre("IT_PISTOLA_M", &panel);
    ASSERT_TRUE(multiple);
    multiple->Pulsa();
    const std::vector<uint8_t> bytes = Graba(*multiple);
    ASSERT_EQ(bytes.size(), 1u + 101 + 8 + 12);
    std::unique_ptr<BotonItemMultiple> copia = CreaItemPorClave(1);
    ASSERT_TRUE(copia);
    FlujoLecturaMemoria lector;
    lector.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    ASSERT_EQ(copia->Carga(&lector, &panel), 0);
    EXPECT_EQ(copia->GetPanel(), &panel);
    EXPECT_TRUE(copia->IsActivo());
    EXPECT_EQ(copia->GetIndiceAccion(), 3);
    EXPECT_EQ(Graba(*copia), bytes);

    // An uninitialised button saves its flag alone.
    BotonItemOrden vacio;
    EXPECT_EQ(Graba(vacio), std::vector<uint8_t>{0});
}

// A name saved without a terminator, and filler bytes that are not zero, load cleanly and are
// written back as zeros.
TEST(BotonItemGuardado, AnUnterminatedNameIsReadToItsEnd)
{
    LlenaTablasItems();
    std::unique_ptr<BotonItem> boton = CreaItemPorNombre("IT_AGACHARSE_S");
    ASSERT_TRUE(boton);
    std::vector<uint8_t> bytes = Graba(*boton);
    for (int i = 0; i < LARGO_NOMBRE_ITEM; ++i) bytes[size_t(2 + i)] = 'A';
    bytes[102] = 0x5a;
    bytes[103] = 0xa5;
    std::unique_ptr<BotonItem> copia = CreaItemIndividualPorClave(4);
    FlujoLecturaMemoria lector;
    lector.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    ASSERT_EQ(copia->Serializa(CARGA, &lector), 0);
    EXPECT_EQ(std::string(copia->GetNombre()), std::string(LARGO_NOMBRE_ITEM - 1, 'A'));
    const std::vector<uint8_t> otra = Graba(*copia);
    EXPECT_EQ(otra[101], 0);
    EXPECT_EQ(otra[102], 0);
    EXPECT_EQ(otra[103], 0);
}

// Out-of-range numbers and short saves fail the load and leave the button uninitialised.
TEST(BotonItemGuardado, DamagedSavesFailCleanly)
{
    LlenaTablasItems();
    std::unique_ptr<BotonItem> rifle = CreaItemPorNombre("IT_RIFLE_S");
    const std::vector<uint8_t> buenos = Graba(*rifle);
    auto ponEntero = [](std::vector<uint8_t>& v, size_t en, int32_t valor) {
        for (int i = 0; i < 4; ++i) v[en + size_t(i)] = static_cast<uint8_t>(uint32_t(valor) >> (8 * i));
    };
    struct Caso {
        const char* que;
        size_t en;  // where the value goes; SIZE_MAX cuts the save instead
        int32_t valor;
        bool byte;
    } casos[] = {
        {"flag 2", 0, 2, true},
        {"active 7", 1, 7, true},
        {"id 0", 104, 0, false},
        {"id 116", 104, 116, false},
        {"key 0", 108, 0, false},
        {"key 166", 108, 166, false},
        {"draw order 348", 112, 348, false},
        {"holster order -1", 116, -1, false},
        {"action 93", 120, 93, false},
        {"held down, draw order 348", 112, 348, false},
        {"cut in the head", SIZE_MAX, 50, false},
        {"cut in the fields", SIZE_MAX, 118, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> bytes = buenos;
        if (c.en == SIZE_MAX)
            bytes.resize(size_t(c.valor));
        else if (c.byte)
            bytes[c.en] = static_cast<uint8_t>(c.valor);
        else
            ponEntero(bytes, c.en, c.valor);
        if (c.en == 112 && c.valor == 348) bytes[1] = 1;  // a button saved while held down
        std::unique_ptr<BotonItem> copia = CreaItemIndividualPorClave(14);
        FlujoLecturaMemoria lector;
        lector.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
        EXPECT_NE(copia->Serializa(CARGA, &lector), 0);
        EXPECT_FALSE(copia->IsInicializada());
        EXPECT_FALSE(copia->IsActivo());
    }

    // The multiple family checks its group action index against its own table.
    PanelGrabador panel;
    std::unique_ptr<BotonItemMultiple> pistola = CreaItemMultiplePorNombre("IT_PISTOLA_M", &panel);
    std::vector<uint8_t> bytes = Graba(*pistola);
    ponEntero(bytes, 1 + 101 + 8 + 8, 9);
    bytes[1] = 1;  // saved while held down
    std::unique_ptr<BotonItemMultiple> copia = CreaItemPorClave(1);
    FlujoLecturaMemoria lector;
    lector.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    EXPECT_NE(copia->Carga(&lector, &panel), 0);
    EXPECT_FALSE(copia->IsInicializada());
    EXPECT_FALSE(copia->IsActivo());
    EXPECT_EQ(copia->GetPanel(), nullptr);
}

}  // namespace
