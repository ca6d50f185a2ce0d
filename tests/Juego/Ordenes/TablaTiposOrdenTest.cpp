// The order-type table: one record per type at its own index, the parameter kinds in the numbers
// each kind is given, and the two variants; an order record takes the block of its type's kind.
#include <gtest/gtest.h>

#include <cstring>

#include "Juego/Ordenes/Orden.h"

namespace {

TEST(TablaTiposOrden, CadaRegistroEstaEnSuIndice)
{
    for (int32_t t = 0; t < NUM_TIPOS_ORDEN; ++t) {
        EXPECT_EQ(TablaTiposOrden[t].id, t);
        EXPECT_EQ(TablaTiposOrden[t].enviaCorrer, 1) << t;
        EXPECT_EQ(std::strncmp(TablaTiposOrden[t].nombre, "V_", 2), 0) << t;
        EXPECT_EQ(GetTipoOrden(t), &TablaTiposOrden[t]);
    }
    EXPECT_STREQ(TablaTiposOrden[V_NULO].nombre, "V_NULO");
    EXPECT_STREQ(TablaTiposOrden[V_VETE_A_PUNTO].nombre, "V_VETE_A_PUNTO");
    EXPECT_STREQ(TablaTiposOrden[347].nombre, "V_DESACTIVA_DETONADOR");
    for (int32_t t : {-1, NUM_TIPOS_ORDEN}) {
        EXPECT_EQ(GetTipoOrden(t), nullptr);
        EXPECT_EQ(GetTipoParametrosOrden(t), -1);
    }
}

TEST(TablaTiposOrden, TiposPorClaseDeParametros)
{
    const int esperados[NUM_TIPOS_PARAMETROS] = {123, 55, 120, 10, 3, 1, 2, 2, 10, 2, 1, 1,
                                                 2,   4,  3,   1,  2, 1, 1, 2, 1,  0, 1};
    int cuenta[NUM_TIPOS_PARAMETROS] = {};
    for (const TipoOrden& t : TablaTiposOrden) {
        ASSERT_GE(t.tipoParametros, 0);
        ASSERT_LT(t.tipoParametros, NUM_TIPOS_PARAMETROS);
        ++cuenta[t.tipoParametros];
    }
    for (int k = 0; k < NUM_TIPOS_PARAMETROS; ++k) EXPECT_EQ(cuenta[k], esperados[k]) << "kind " << k;
    EXPECT_EQ(GetTipoParametrosOrden(V_SALTA_VALLA), PARAM_VALLA);
    EXPECT_EQ(GetTipoParametrosOrden(V_LANZA_EVENTO), PARAM_EVENTO);
    EXPECT_EQ(GetTipoParametrosOrden(V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE), PARAM_TRAMPA);
}

TEST(TablaTiposOrden, SoloDosTiposTienenVariante)
{
    for (const TipoOrden& t : TablaTiposOrden) {
        if (t.id == V_SAL_DE_FACHADA)
            EXPECT_EQ(t.variante, VARIANTE_POSICION_SIN_POLIGONO);
        else if (t.id == V_ABRE_INVENTARIO)
            EXPECT_EQ(t.variante, VARIANTE_BICHO_OPCIONAL);
        else
            EXPECT_EQ(t.variante, 0) << t.nombre;
    }
}

TEST(Orden, ElTipoTraeElBloqueVacioDeSuClase)
{
    Orden orden;
    EXPECT_EQ(orden.tipo, V_NULO);
    EXPECT_EQ(orden.GetTipoParametros(), PARAM_NINGUNO);
    ASSERT_TRUE(orden.SetTipo(V_SALTA_VALLA));
    const ParametrosValla* valla = orden.Get<ParametrosValla>();
    ASSERT_NE(valla, nullptr);
    EXPECT_TRUE(*valla == ParametrosValla{});
    EXPECT_EQ(orden.Get<ParametrosPunto>(), nullptr);

    orden.Get<ParametrosValla>()->datoA = 5;
    ASSERT_TRUE(orden.SetTipo(V_VETE_A_PUNTO));
    EXPECT_TRUE(*orden.Get<ParametrosPunto>() == ParametrosPunto{}) << "every field starts at zero";
    EXPECT_FALSE(orden.SetTipo(NUM_TIPOS_ORDEN));
    EXPECT_EQ(orden.tipo, V_VETE_A_PUNTO) << "a refused type changes nothing";
    for (int32_t t = 0; t < NUM_TIPOS_ORDEN; ++t) {
        ASSERT_TRUE(orden.SetTipo(t));
        EXPECT_EQ(orden.GetTipoParametros(), TablaTiposOrden[t].tipoParametros);
    }
}

}  // namespace
