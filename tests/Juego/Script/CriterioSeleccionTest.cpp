// The default selection criterion of script groups and the choice of the criterion a
// "LANZAR_SCRIPT" order launches with.
#include "Juego/Script/CriterioSeleccion.h"

#include <gtest/gtest.h>

namespace {

TEST(CriterioSeleccionTest, ElDefectoPasaACualquieraConElPrimerGrupo)
{
    // Script groups that earlier tests built set the kind: the test starts from the unset one.
    CriterioSeleccionDefecto.Tipo = CriterioSeleccion::TIPO_SIN_FIJAR;
    EXPECT_EQ(CriterioSeleccionDefecto.Tipo, -1);
    EXPECT_EQ(CriterioSeleccionDefecto.Flags, 4);
    EXPECT_EQ(CriterioSeleccionDefecto.Cantidad, 1);
    EXPECT_EQ(CriterioSeleccionDefecto.Resuelve(), 0);
    AjustaCriterioDefectoAlCrearGrupo();
    EXPECT_EQ(CriterioSeleccionDefecto.Tipo, 0);
    AjustaCriterioDefectoAlCrearGrupo();
    EXPECT_EQ(CriterioSeleccionDefecto.Tipo, 0);
    // A kind set by hand is left alone by later groups.
    CriterioSeleccionDefecto.Tipo = 3;
    AjustaCriterioDefectoAlCrearGrupo();
    EXPECT_EQ(CriterioSeleccionDefecto.Tipo, 3);
    CriterioSeleccionDefecto.Tipo = 0;
    // A fresh criterion has the constructor's values; the base resolve changes nothing.
    CriterioSeleccion c;
    EXPECT_EQ(c.Tipo, -1);
    EXPECT_EQ(c.Flags, 4);
    EXPECT_EQ(c.Cantidad, 1);
    EXPECT_EQ(c.Resuelve(), 0);
    EXPECT_EQ(c.Tipo, -1);
}

TEST(CriterioSeleccionTest, CriterioDeLanzarYDeRelanzar)
{
    CriterioSeleccion deOrden, deScript;
    CriterioSeleccion* const defecto = &CriterioSeleccionDefecto;
    EXPECT_EQ(CriterioLanzarScript(&deOrden, &deScript), &deOrden);
    EXPECT_EQ(CriterioLanzarScript(nullptr, &deScript), &deScript);
    EXPECT_EQ(CriterioLanzarScript(nullptr, nullptr), defecto);
    struct Caso {
        const char* que;
        bool conOrden, conScript, lanzado, opcion;
        CriterioSeleccion* esperado;
    };
    const Caso casos[] = {
        {"second launch with the script's", true, true, false, true, &deScript},
        {"second launch with the default", true, false, false, true, defecto},
        {"someone was launched", true, true, true, true, nullptr},
        {"option off", true, true, false, false, nullptr},
        {"the order had no criterion", false, true, false, true, nullptr},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CriterioRelanzarScript(c.conOrden ? &deOrden : nullptr, c.conScript ? &deScript : nullptr, c.lanzado,
                                         c.opcion),
                  c.esperado)
            << c.que;
}

}  // namespace
