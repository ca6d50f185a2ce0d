// The button tables as the start-up fills them: every row makes its button on its element, the
// rows the panels name make the right kind of button with the right orders, keys find their rows,
// and a full table refuses rows.
#include "Juego/Interfaz/TablasBotones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Ordenes/TablaItems.h"

namespace {

class TablasBotonesTest : public ::testing::Test {
protected:
    void SetUp() override { Llena(); }
    // Tests that change the tables leave them as the start-up fills them.
    void TearDown() override { Llena(); }
    static void Llena()
    {
        ASSERT_EQ(CreaTablaItemsIndividuales(), 0);
        ASSERT_EQ(CreaTablaItemsMultiples(), 0);
    }
};

TEST_F(TablasBotonesTest, EachTableHasItsRowsAndFillingAgainAddsNone)
{
    struct Caso {
        const char* conjunto;
        TablaItems& tabla;
        size_t ordenes, cursores, ordenCursor;
    } casos[] = {
        {"single", GetTablaItemsIndividuales(), 54, 45, 9},
        {"multiple", GetTablaItemsMultiples(), 13, 0, 1},
    };
    for (int vez = 0; vez < 2; ++vez) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.conjunto);
            EXPECT_EQ(c.tabla.GetFilas(ITEM_ORDEN).size(), c.ordenes);
            EXPECT_EQ(c.tabla.GetFilas(ITEM_ACCION).size(), c.cursores);
            EXPECT_EQ(c.tabla.GetFilas(ITEM_ARMA).size(), c.ordenCursor);
        }
        Llena();
    }
    EXPECT_EQ(GetTablaItemsIndividuales().GetCapacidad(), 116);
    EXPECT_EQ(GetTablaItemsMultiples().GetCapacidad(), 15);
}

// Names and keys are unique within a set, every row names an element of the name table, and every
// row makes its initialised button by name and its bare button by key.
TEST_F(TablasBotonesTest, EveryRowMakesItsButton)
{
    for (bool individual : {true, false}) {
        const TablaItems& tabla = individual ? GetTablaItemsIndividuales() : GetTablaItemsMultiples();
        const char* sufijo = individual ? "_S" : "_M";
        std::set<std::string> nombres;
        std::set<int32_t> claves;
        for (TipoItem tipo : {ITEM_ORDEN, ITEM_ACCION, ITEM_ARMA}) {
            for (const FilaItem& f : tabla.GetFilas(tipo)) {
                SCOPED_TRACE(f.nombre);
                EXPECT_TRUE(nombres.insert(f.nombre).second);
                EXPECT_TRUE(claves.insert(f.clave).second);
                EXPECT_TRUE(std::string(f.nombre).ends_with(sufijo));
                EXPECT_TRUE(IsIdItemValido(f.clave));
                EXPECT_TRUE(IsElementoItemValido(f.elemento));
                if (individual) {
                    std::unique_ptr<BotonItem> b = CreaItemPorNombre(f.nombre);
                    ASSERT_TRUE(b);
                    EXPECT_TRUE(b->IsInicializada());
                    EXPECT_EQ(b->GetId(), f.clave);
                    EXPECT_EQ(b->GetTecla(), f.elemento);
                    EXPECT_EQ(b->GetElemento(), f.elemento);
                    std::unique_ptr<BotonItem> porClave = CreaItemIndividualPorClave(f.clave);
                    ASSERT_TRUE(porClave);
                    EXPECT_FALSE(porClave->IsInicializada());
                    const BotonItem &hecho = *b, &desnudo = *porClave;
                    EXPECT_EQ(typeid(desnudo), typeid(hecho));
                    EXPECT_EQ(porClave->GetElemento(), f.elemento);
                } else {
                    std::unique_ptr<BotonItemMultiple> b = CreaItemMultiplePorNombre(f.nombre, nullptr);
                    ASSERT_TRUE(b);
                    EXPECT_TRUE(b->IsInicializada());
                    EXPECT_EQ(b->GetId(), f.clave);
                    EXPECT_EQ(b->GetElemento(), f.elemento);
                    std::unique_ptr<BotonItemMultiple> porClave = CreaItemPorClave(f.clave);
                    ASSERT_TRUE(porClave);
                    const BotonItemMultiple &hecho = *b, &desnudo = *porClave;
                    EXPECT_EQ(typeid(desnudo), typeid(hecho));
                }
            }
        }
    }
}

TEST_F(TablasBotonesTest, SingleCharacterButtons)
{
    struct Caso {
        const char* nombre;
        int32_t clave;
        const char* elemento;
        TipoItem tipo;
        int32_t ordenPulsar, ordenSoltar, accion;
    } casos[] = {
        {"IT_PISTOLA_S", 1, "PISTOLA", ITEM_ARMA, V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA, 6},
        {"it_pistola_s", 1, "PISTOLA", ITEM_ARMA, V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA, 6},
        {"IT_SUMERGIR_S", 31, "SUMERGIR", ITEM_ARMA, V_SUMERGETE, 0, 20},
        {"IT_RIFLECORTO_S", 83, "RIFLECORTO", ITEM_ARMA, V_DESENFUNDA_RIFLECORTO, V_ENFUNDA_RIFLECORTO, 8},
        {"IT_PRISMATICOS_S", 47, "PRISMATICOS", ITEM_ACCION, 0, V_GUARDA_PRISMATICOS, 47},
        {"IT_SELECALICHUSMA_S", 61, "SELECCIONAR", ITEM_ACCION, 0, 0, 23},
        {"IT_ESCALA_DE_SABANAS_S", 114, "ESCALA_DE_SABANAS", ITEM_ACCION, 0, 0, 92},
        {"IT_AP_TUMBADO_S", 63, "AP_TUMBADO", ITEM_ORDEN, V_SET_AP_TUMBADO, 0, 1},
        {"IT_DISFRAZSOLDADO_S", 18, "DISFRAZSOLDADO", ITEM_ORDEN, V_USA_DISFRAZ_SOLDADO, 0, 1},
        {"IT_DISFRAZSOLDADONIEVE_S", 22, "DISFRAZSOLDADO", ITEM_ORDEN, V_USA_DISFRAZ_SOLDADONIEVE, 0, 1},
        {"IT_SALIR_S", 8, "SALIR", ITEM_ORDEN, V_SAL_DE_VEHICULO, 0, 1},
        {"IT_DISFRAZSOLDADOJAPONES_S", 115, "DISFRAZSOLDADOJAPO", ITEM_ORDEN, V_USA_DISFRAZ_SOLDADO_JAPONES, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<BotonItem> b = CreaItemPorNombre(c.nombre);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->GetId(), c.clave);
        EXPECT_EQ(b->GetElemento(), GetIndiceElementoInterfaz(c.elemento));
        EXPECT_EQ(b->GetIndiceAccion(), c.accion);
        switch (c.tipo) {
        case ITEM_ARMA: {
            auto* arma = dynamic_cast<BotonItemArma*>(b.get());
            ASSERT_TRUE(arma);
            EXPECT_EQ(arma->GetOrdenSacar(), c.ordenPulsar);
            EXPECT_EQ(arma->GetOrdenGuardar(), c.ordenSoltar);
            break;
        }
        case ITEM_ACCION: {
            auto* accion = dynamic_cast<BotonItemAccion*>(b.get());
            ASSERT_TRUE(accion);
            EXPECT_EQ(accion->GetOrdenSoltar(), c.ordenSoltar);
            break;
        }
        case ITEM_ORDEN: {
            auto* orden = dynamic_cast<BotonItemOrden*>(b.get());
            ASSERT_TRUE(orden);
            EXPECT_EQ(orden->GetOrden(), c.ordenPulsar);
            break;
        }
        }
    }
    // Buttons that share an element: the snow disguise shows where the plain one does.
    EXPECT_EQ(CreaItemPorNombre("IT_DISFRAZSOLDADONIEVE_S")->GetElemento(),
              CreaItemPorNombre("IT_DISFRAZSOLDADO_S")->GetElemento());
}

TEST_F(TablasBotonesTest, MultipleSelectionButtons)
{
    std::unique_ptr<BotonItemMultiple> pistola = CreaItemMultiplePorNombre("IT_PISTOLA_M", nullptr);
    auto* arma = dynamic_cast<BotonItemMultipleArma*>(pistola.get());
    ASSERT_TRUE(arma);
    EXPECT_EQ(arma->GetId(), 1);
    EXPECT_EQ(arma->GetElemento(), 1);
    EXPECT_EQ(arma->GetOrdenSacar(), V_DESENFUNDA_PISTOLA);
    EXPECT_EQ(arma->GetOrdenGuardar(), V_ENFUNDA_ARMA);
    EXPECT_EQ(arma->GetIndiceAccion(), 3);  // of the group cursor actions

    const std::pair<const char*, const char*> casos[] = {
        {"IT_AGACHARSE_M", "AGACHARSEM"}, {"IT_LEVANTARSE_M", "LEVANTARSEM"}, {"IT_SALIR_M", "SALIR"},
        {"IT_EMERGER_M", "EMERGER"},      {"IT_AP_TUMBADO_M", "AP_TUMBADO"},
    };
    for (const auto& [nombre, elemento] : casos) {
        std::unique_ptr<BotonItemMultiple> b = CreaItemMultiplePorNombre(nombre, nullptr);
        ASSERT_TRUE(b) << nombre;
        EXPECT_NE(dynamic_cast<BotonItemMultipleOrden*>(b.get()), nullptr) << nombre;
        EXPECT_EQ(b->GetElemento(), GetIndiceElementoInterfaz(elemento)) << nombre;
    }
    // Shared across the sets: the multiple set's exit shows where the single set's does.
    EXPECT_EQ(CreaItemMultiplePorNombre("IT_SALIR_M", nullptr)->GetElemento(),
              CreaItemPorNombre("IT_SALIR_S")->GetElemento());
    // Each set answers only its own names.
    EXPECT_EQ(CreaItemMultiplePorNombre("IT_PISTOLA_S", nullptr), nullptr);
    EXPECT_EQ(CreaItemPorNombre("IT_PISTOLA_M"), nullptr);
    EXPECT_EQ(CreaItemMultiplePorNombre("", nullptr), nullptr);
}

TEST_F(TablasBotonesTest, KeysFindTheirRows)
{
    int32_t mayor = 0;
    for (TipoItem tipo : {ITEM_ORDEN, ITEM_ACCION, ITEM_ARMA})
        for (const FilaItem& f : GetTablaItemsIndividuales().GetFilas(tipo)) mayor = std::max(mayor, f.clave);
    EXPECT_EQ(mayor, 115);

    std::unique_ptr<BotonItem> japones = CreaItemIndividualPorClave(115);
    ASSERT_TRUE(japones);
    EXPECT_NE(dynamic_cast<BotonItemOrden*>(japones.get()), nullptr);
    EXPECT_EQ(japones->GetElemento(), GetIndiceElementoInterfaz("DISFRAZSOLDADOJAPO"));

    for (int32_t clave : {13, 0, 116, -1, 19, 23}) EXPECT_EQ(CreaItemIndividualPorClave(clave), nullptr) << clave;
    for (int32_t clave : {0, 15, 16}) EXPECT_EQ(CreaItemPorClave(clave), nullptr) << clave;
    ASSERT_TRUE(CreaItemPorClave(14));
    EXPECT_EQ(CreaItemPorClave(14)->GetElemento(), GetIndiceElementoInterfaz("EMERGER"));
}

// The search runs order-and-cursor, cursor, then order buttons; the first row found ends it, even
// when its button cannot be initialised.
TEST_F(TablasBotonesTest, TheFirstRowFoundEndsTheSearch)
{
    TablaItems& tabla = GetTablaItemsIndividuales();
    tabla.Vacia();
    ASSERT_EQ(tabla.AnadeItemOrden("IT_DOBLE_S", 5, 6, V_AGACHATE), 0);
    ASSERT_EQ(tabla.AnadeItemCursor("IT_DOBLE_S", 6, 7, 22, 0), 0);
    ASSERT_EQ(tabla.AnadeItemOrden("IT_ROTO_S", 7, 8, V_LEVANTATE), 0);
    ASSERT_EQ(tabla.AnadeItemOrdenCursor("IT_ROTO_S", 8, 0, V_DESENFUNDA_PISTOLA, 0, 6), 0);

    std::unique_ptr<BotonItem> doble = CreaItemPorNombre("it_doble_s");
    ASSERT_TRUE(doble);
    EXPECT_NE(dynamic_cast<BotonItemAccion*>(doble.get()), nullptr);
    EXPECT_EQ(doble->GetId(), 6);

    EXPECT_EQ(CreaItemPorNombre("IT_ROTO_S"), nullptr);  // element 0: its order row is not tried
    std::unique_ptr<BotonItem> roto = CreaItemIndividualPorClave(8);  // made bare, for a save to fill
    ASSERT_TRUE(roto);
    EXPECT_NE(dynamic_cast<BotonItemArma*>(roto.get()), nullptr);
}

TEST_F(TablasBotonesTest, AFullTableRefusesRows)
{
    TablaItems tabla(MAX_FILAS_ITEMS_MULTIPLES);
    for (int32_t i = 0; i < MAX_FILAS_ITEMS_MULTIPLES; ++i)
        ASSERT_EQ(tabla.AnadeItemOrden("IT_LLENO_M", i + 1, 6, V_AGACHATE), 0);
    EXPECT_EQ(tabla.AnadeItemOrden("IT_DE_MAS_M", 99, 6, V_AGACHATE), 1);
    EXPECT_EQ(tabla.GetFilas(ITEM_ORDEN).size(), size_t(MAX_FILAS_ITEMS_MULTIPLES));
    EXPECT_EQ(tabla.BuscaPorNombre("IT_DE_MAS_M"), nullptr);
    // The capacity is per table: the other two still take rows.
    EXPECT_EQ(tabla.AnadeItemCursor("IT_C_M", 100, 6, 1, 0), 0);
    EXPECT_EQ(tabla.AnadeItemOrdenCursor("IT_OC_M", 101, 6, V_DESENFUNDA_PISTOLA, V_ENFUNDA_ARMA, 3), 0);

    // The single set's order table, filled at start-up with 54 rows, takes 62 more and no further.
    TablaItems& individuales = GetTablaItemsIndividuales();
    for (int32_t i = 0; i < MAX_FILAS_ITEMS_INDIVIDUALES - 54; ++i)
        ASSERT_EQ(individuales.AnadeItemOrden("IT_RELLENO_S", 200 + i, 6, V_AGACHATE), 0);
    EXPECT_EQ(individuales.AnadeItemOrden("IT_DE_MAS_S", 999, 6, V_AGACHATE), 1);
    EXPECT_EQ(CreaItemIndividualPorClave(999), nullptr);
}

}  // namespace
