// The posture table: which physical states are postures, the allowed changes with their
// animations, and the body record of each posture.
#include <gtest/gtest.h>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"
#include "Juego/Motores/Peaton/TablaPosturas.h"
#include "Juego/Navegacion/EstadosFisicos.h"

namespace {

TEST(TablaPosturas, TransitionsBetweenPhysicalStates)
{
    struct Caso {
        int32_t desde;
        int32_t hacia;
        bool permitida;
        int32_t animacion;
    };
    const Caso casos[] = {
        // Crouching plays the lying-down animation, the same as lying down.
        {FST_ANDANDO, FST_AGACHADO, true, ANIM_DE_PIE_A_EN_TIERRA},
        {FST_ANDANDO, FST_TUMBADO, true, ANIM_DE_PIE_A_EN_TIERRA},
        {FST_AGACHADO, FST_ANDANDO, true, ANIM_EN_TIERRA_A_DE_PIE},
        {FST_AGACHADO, FST_TUMBADO, true, -1},
        {FST_ANDANDO, FST_ANDANDO, true, -1},
        {FST_ANDANDO, FST_NADANDO, true, -1},
        {FST_ANDANDO, FST_BUCEANDO, false, -1},
        {FST_NADANDO, FST_ANDANDO, true, ANIM_NADAR_A_DE_PIE},
        {FST_NADANDO, FST_LLEVANDO_ALGO, false, -1},
        {FST_TUMBADO, FST_ARRODILLADO, true, ANIM_EN_TIERRA_A_ARROD},
        {FST_ARRODILLADO, FST_PARAPETADO_ALTO, true, ANIM_ARROD_A_APO_ALT},
        {FST_ENCORVADO, FST_VENTANA_LATERAL, true, ANIM_MA_A_VL},
        {FST_PARAPETADO_ABAJO, FST_AGACHADO, true, ANIM_PA_A_EN_TIERRA},
        {FST_PARAPETADO_ABAJO, FST_TUMBADO, true, -1},
        {FST_PARAPETADO_ALTO, FST_AGACHADO, true, ANIM_APO_ALT_A_EN_TIERRA},
        {FST_VENTANA_ABAJO, FST_VENTANA_LATERAL, true, ANIM_DE_PIE_A_VL},
        {FST_ANDANDO, FST_PARAPETADO_ALTO, true, ANIM_DE_PIE_A_APO_ALT},
        // Diving goes only to the surface or stays.
        {FST_BUCEANDO, FST_NADANDO, true, -1},
        {FST_BUCEANDO, FST_BUCEANDO, true, -1},
        {FST_BUCEANDO, FST_ANDANDO, false, -1},
        {FST_BUCEANDO, FST_AGACHADO, false, -1},
        // Into a cabin or onto its outside never; out of the outside nothing.
        {FST_ANDANDO, FST_ENHABITACULO, false, -1},
        {FST_ENHABITACULO, FST_ENTRANDO_HABITACULO, false, -1},
        {FST_ANDANDO, FST_EN_EXTERIOR_HABITACULO, false, -1},
        {FST_EN_EXTERIOR_HABITACULO, FST_ANDANDO, false, -1},
        {FST_EN_EXTERIOR_HABITACULO, FST_EN_EXTERIOR_HABITACULO, false, -1},
        // Carrying to swimming is refused, the cabin to swimming allowed.
        {FST_LLEVANDO_ALGO, FST_NADANDO, false, -1},
        {FST_LLEVANDO_ALGO, FST_ANDANDO, true, -1},
        {FST_ENHABITACULO, FST_NADANDO, true, -1},
        {FST_SALIENDO_HABITACULO, FST_BUCEANDO, true, -1},
        {FST_VIGILANDO_VENTANA, FST_NADANDO, true, -1},
        {FST_VIGILANDO_VENTANA, FST_BUCEANDO, false, -1},
        // The side of a window and lateral cover share a row and a column.
        {FST_PARAPETADO_LATERAL, FST_ANDANDO, true, ANIM_VL_A_DE_PIE},
        {FST_ANDANDO, FST_PARAPETADO_LATERAL, true, ANIM_DE_PIE_A_VL},
        {FST_PARAPETADO_LATERAL, FST_VENTANA_LATERAL, true, -1},
        // States that are no posture.
        {FST_CAYENDO, FST_ANDANDO, false, -1},
        {FST_ANDANDO, FST_BUSCANDO_EN_VENTANA, false, -1},
        {FST_BUSCANDO_EN_VENTANA, FST_BUSCANDO_EN_VENTANA, false, -1},
        {0, FST_ANDANDO, false, -1},
        {FST_ANDANDO, -5, false, -1},
        {FST_ANDANDO, 1000, false, -1},
    };
    const TablaPosturas& tabla = GetTablaPosturas();
    for (const Caso& c : casos) {
        const TransicionPostura& t = tabla.GetTransicion(c.desde, c.hacia);
        EXPECT_EQ(t.permitida != 0, c.permitida) << c.desde << " -> " << c.hacia;
        EXPECT_EQ(t.animacion, c.animacion) << c.desde << " -> " << c.hacia;
    }
}

TEST(TablaPosturas, NothingLeavesTheOutsideOfACabin)
{
    const TablaPosturas& tabla = GetTablaPosturas();
    int32_t permitidasDesdeDePie = 0;
    for (int32_t hacia = 0; hacia <= FST_SUJETANDO_GANCHO; ++hacia) {
        EXPECT_FALSE(tabla.GetTransicion(FST_EN_EXTERIOR_HABITACULO, hacia).permitida) << hacia;
        if (tabla.GetTransicion(FST_ANDANDO, hacia).permitida) ++permitidasDesdeDePie;
    }
    // Standing reaches 12 postures that have a physical state, the side of a window under two names.
    EXPECT_EQ(permitidasDesdeDePie, 13);
}

TEST(TablaPosturas, PostureRecords)
{
    struct Caso {
        int32_t estadoFisico;
        float altura;
        uint8_t cilindro;
        uint8_t alInicio;
        uint8_t dummy;
        float radio;
        float desplazamiento;
        int32_t actividad;
    };
    const Caso casos[] = {
        {FST_ANDANDO, 50, 0, 0, 0, 12, 0, ACT_LIBRE},
        {FST_NADANDO, 10, 1, 0, 0, 17, -5, ACT_LIBRE},
        {FST_BUCEANDO, 10, 0, 0, 0, 12, 0, ACT_BUCEO},
        {FST_ARRODILLADO, 25, 0, 0, 0, 12, 0, ACT_POSTURA_ESTATICA},
        {FST_TUMBADO, 10, 1, 1, 0, 18, -6, ACT_POSTURA_ESTATICA},
        {FST_AGACHADO, 10, 1, 1, 0, 18, -6, ACT_LIBRE},
        {FST_VENTANA_ABAJO, 25, 0, 0, 1, 12, 0, ACT_POSTURA_ESTATICA},
        {FST_VENTANA_LATERAL, 50, 0, 0, 1, 12, 0, ACT_POSTURA_ESTATICA},
        {FST_PARAPETADO_LATERAL, 50, 0, 0, 1, 12, 0, ACT_POSTURA_ESTATICA},
        {FST_ENCORVADO, 40, 0, 0, 0, 12, 0, ACT_LIBRE},
        {FST_PARAPETADO_ABAJO, 25, 0, 0, 0, 12, 0, ACT_POSTURA_ESTATICA},
        {FST_PARAPETADO_ALTO, 40, 0, 0, 0, 12, 0, ACT_POSTURA_ESTATICA},
        {FST_LLEVANDO_ALGO, 50, 0, 0, 0, 12, 0, ACT_LIBRE},
        {FST_ENTRANDO_HABITACULO, 0, 0, 0, 0, 12, 0, ACT_HABITACULO},
        {FST_EN_EXTERIOR_HABITACULO, 50, 0, 0, 0, 12, 0, ACT_MONTADO},
        {FST_VIGILANDO_VENTANA, 50, 0, 0, 1, 12, 0, ACT_POSTURA_ESTATICA},
        // No posture: the all-zero record.
        {FST_BUSCANDO_EN_VENTANA, 0, 0, 0, 0, 0, 0, 0},
        {FST_CAYENDO, 0, 0, 0, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0, 0, 0, 0},
    };
    const TablaPosturas& tabla = GetTablaPosturas();
    for (const Caso& c : casos) {
        const RegistroPostura& r = tabla.GetRegistro(c.estadoFisico);
        EXPECT_EQ(r.alturaColision, c.altura) << c.estadoFisico;
        EXPECT_EQ(r.alturaGrafica, c.altura) << c.estadoFisico;
        EXPECT_EQ(r.seleccionCilindro, c.cilindro) << c.estadoFisico;
        EXPECT_EQ(r.aplicaAlInicio, c.alInicio) << c.estadoFisico;
        EXPECT_EQ(r.dummy, c.dummy) << c.estadoFisico;
        EXPECT_EQ(r.radioColision, c.radio) << c.estadoFisico;
        EXPECT_EQ(r.desplazamientoColision, c.desplazamiento) << c.estadoFisico;
        EXPECT_EQ(r.actividad, c.actividad) << c.estadoFisico;
    }
    EXPECT_EQ(&tabla.GetRegistroIndice(NUM_POSTURAS), &tabla.GetRegistro(FST_CAYENDO));
    EXPECT_EQ(tabla.GetRegistroIndice(PI_BV).dummy, 1);
    EXPECT_EQ(tabla.GetRegistroIndice(-1).radioColision, 0.0f);
    EXPECT_EQ(&tabla.GetRegistroIndice(PI_VENTANA_LATERAL), &tabla.GetRegistro(FST_PARAPETADO_LATERAL));
}

}  // namespace
