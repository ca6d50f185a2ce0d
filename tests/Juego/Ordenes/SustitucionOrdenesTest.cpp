// Which queued order a new one replaces, as a table of cases, and which orders stop the motor.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Juego/Mundo/MundoOrdenesFalso.h"
#include "Juego/Ordenes/SustitucionOrdenes.h"

namespace {

class SustitucionOrdenes : public ::testing::Test {
protected:
    Orden Punto(int32_t tipo, float x, int escena)
    {
        Orden o;
        o.SetTipo(tipo);
        o.Get<ParametrosPunto>()->pos = {x, 0.0f, 0.0f, mundo.GetPoligono(escena, 0)};
        return o;
    }
    Orden AlBicho(int32_t tipo, int bicho)
    {
        Orden o;
        o.SetTipo(tipo);
        o.Get<ParametrosBicho>()->bicho = mundo.GetBicho(bicho);
        return o;
    }
    Orden Sola(int32_t tipo)
    {
        Orden o;
        o.SetTipo(tipo);
        return o;
    }
    Orden Pared(int32_t tipo, int tramo, float x)
    {
        Orden o;
        o.SetTipo(tipo);
        *o.Get<ParametrosPared>() = {mundo.GetTramo_(0, 0, tramo), {x, 0.0f, 0.0f, mundo.GetPoligono(0, 1)}};
        return o;
    }
    Orden Muro(float x, int poligono)
    {
        Orden o;
        o.SetTipo(V_ESCALA_MURO);
        *o.Get<ParametrosDosPuntos>() = {{x, 1.0f, 0.0f, mundo.GetPoligono(0, poligono)},
                                         {x, 2.0f, 0.0f, mundo.GetPoligono(0, poligono)}};
        return o;
    }
    Orden Trampa(float x, int escena)
    {
        Orden o;
        o.SetTipo(V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE);
        *o.Get<ParametrosTrampa>() = {
            mundo.GetBicho(0), mundo.GetBicho(1), {x, 0.0f, 0.0f, mundo.GetPoligono(escena, 2)}};
        return o;
    }

    MundoOrdenesFalso mundo;
};

TEST_F(SustitucionOrdenes, CasosDeSustitucion)
{
    struct Caso {
        const char* nombre;
        Orden ultima;
        Orden nueva;
        bool sustituye;
    };
    const Caso casos[] = {
        {"ir_a_menos_de_5_en_la_misma_escena", Punto(V_VETE_A_PUNTO, 0, 0), Punto(V_VETE_A_PUNTO, 4.9f, 0), true},
        {"ir_a_5_justos", Punto(V_VETE_A_PUNTO, 0, 0), Punto(V_VETE_A_PUNTO, 5, 0), true},
        {"ir_a_6", Punto(V_VETE_A_PUNTO, 0, 0), Punto(V_VETE_A_PUNTO, 6, 0), false},
        {"ir_a_otra_escena", Punto(V_VETE_A_PUNTO, 0, 0), Punto(V_VETE_A_PUNTO, 0, 1), false},
        {"ir_sin_poligono", Punto(V_VETE_A_PUNTO, 0, 0),
         [] {
             Orden o;
             o.SetTipo(V_VETE_A_PUNTO);
             return o;
         }(),
         false},
        {"disparar_al_mismo_punto_tras_ir", Punto(V_VETE_A_PUNTO, 0, 0), Punto(V_DISPARA_PISTOLA_A_POSICION, 0, 0),
         false},
        {"ir_tras_disparar_al_mismo_punto", Punto(V_DISPARA_PISTOLA_A_POSICION, 0, 0), Punto(V_VETE_A_PUNTO, 0, 0),
         false},
        {"agacharse_tras_agacharse", Sola(V_AGACHATE), Sola(V_AGACHATE), true},
        {"agacharse_tras_ir", Punto(V_VETE_A_PUNTO, 0, 0), Sola(V_AGACHATE), false},
        {"acuchillar_al_mismo", AlBicho(V_ACUCHILLA, 1), AlBicho(V_ACUCHILLA, 1), true},
        {"acuchillar_a_otro", AlBicho(V_ACUCHILLA, 1), AlBicho(V_ACUCHILLA, 2), false},
        {"acuchillar_tras_coger_al_mismo", AlBicho(V_COGE_BICHO, 1), AlBicho(V_ACUCHILLA, 1), false},
        {"coger_tras_acuchillar_al_mismo", AlBicho(V_ACUCHILLA, 1), AlBicho(V_COGE_BICHO, 1), false},
        {"ladrar_tras_ladrar", Sola(V_LADRA_DISTRAE), Sola(V_LADRA_DISTRAE), true},
        {"disparar_al_mismo_bicho", AlBicho(V_DISPARA_PISTOLA_A_BICHO, 1), AlBicho(V_DISPARA_PISTOLA_A_BICHO, 1),
         false},
        {"nulo_tras_nulo", Sola(V_NULO), Sola(V_NULO), false},
        {"pared_misma_y_cerca", Pared(V_PEGATE_A_PARED, 1, 0), Pared(V_PEGATE_A_PARED, 1, 3), true},
        {"pared_otra_arista", Pared(V_PEGATE_A_PARED, 1, 0), Pared(V_PEGATE_A_PARED, 2, 0), false},
        {"pared_misma_y_lejos", Pared(V_GOLPEA_PARED, 1, 0), Pared(V_GOLPEA_PARED, 1, 10), false},
        {"muro_identico", Muro(1, 1), Muro(1, 1), true},
        {"muro_a_un_paso", Muro(1, 1), Muro(1.5f, 1), false},
        {"muro_otro_poligono", Muro(1, 1), Muro(1, 2), false},
        // A trap order is compared by the place of the trap, not through its bichos.
        {"trampa_mismo_sitio", Trampa(0, 1), Trampa(3, 1), true},
        {"trampa_otra_escena", Trampa(0, 1), Trampa(0, 0), false},
        // A cable order that carries no position never replaces.
        {"anular_cable", Sola(V_ANULA_TENDER_TRAMPA_CABLE), Sola(V_ANULA_TENDER_TRAMPA_CABLE), false},
    };
    for (const Caso& c : casos) EXPECT_EQ(IsOrdenSustituible(c.ultima, c.nueva), c.sustituye) << c.nombre;
}

TEST_F(SustitucionOrdenes, UnTipoFueraDeLaTablaNuncaSustituye)
{
    for (int32_t tipo : {-1, NUM_TIPOS_ORDEN}) {
        Orden a, b;
        a.tipo = b.tipo = tipo;
        EXPECT_FALSE(IsOrdenSustituible(a, b)) << tipo;
    }
}

TEST(TablaSustitucionOrdenes, CuantosTiposPorPredicado)
{
    std::map<PredicadoSustitucion, int> cuenta;
    for (PredicadoSustitucion p : TablaSustitucionOrdenes) ++cuenta[p];
    EXPECT_EQ(cuenta[&SustituyeSiempre], 49);
    EXPECT_EQ(cuenta[&SustituyeMismoObjetivo], 21);
    EXPECT_EQ(cuenta[&SustituyeMismaPosicion], 14);
    EXPECT_EQ(cuenta[&SustituyeMismoObjetivoYPosicion], 7);
    EXPECT_EQ(cuenta[&SustituyeMismosDatos], 1);
    EXPECT_EQ(cuenta[&SustituyeNunca], 256);
    for (int32_t t = 0; t < NUM_TIPOS_ORDEN; ++t) {
        if (TablaSustitucionOrdenes[t] == &SustituyeMismoObjetivoYPosicion) {
            EXPECT_EQ(TablaTiposOrden[t].tipoParametros, PARAM_PARED) << TablaTiposOrden[t].nombre;
        }
    }
}

TEST(IsOrdenDetieneMotor, TiposQueParanElMotor)
{
    int32_t cuantos = 0;
    for (int32_t t = 0; t < NUM_TIPOS_ORDEN; ++t) {
        int32_t salida = -1;
        EXPECT_EQ(IsOrdenDetieneMotor(&salida, t), &salida);
        ASSERT_TRUE(salida == 0 || salida == 1);
        cuantos += salida;
    }
    EXPECT_EQ(cuantos, 317);
    struct Caso {
        int32_t tipo;
        int32_t detiene;
    };
    const Caso casos[] = {{V_NULO, 0},
                          {V_DESENFUNDA_PISTOLA, 1},
                          {V_VETE_A_PUNTO, 1},
                          {V_DEJA_DE_IR, 0},
                          {46, 0},
                          {47, 1},
                          {53, 0},
                          {62, 0},
                          {63, 1},
                          {99, 0},
                          {157, 0},
                          {216, 0},
                          {217, 0},
                          {218, 1},
                          {286, 0},
                          {299, 0},
                          {312, 1},
                          {313, 0},
                          {317, 0},
                          {318, 1},
                          {341, 1},
                          {342, 0},
                          {347, 0},
                          {-1, 0},
                          {348, 0}};
    for (const Caso& c : casos) {
        int32_t salida = -1;
        IsOrdenDetieneMotor(&salida, c.tipo);
        EXPECT_EQ(salida, c.detiene) << c.tipo;
    }
}

TEST_F(SustitucionOrdenes, MismaPosicionPideLosDosPoligonosYLaMismaEscena)
{
    const PosMundo a{0, 0, 0, mundo.GetPoligono(0, 0)};
    EXPECT_TRUE(MismaPosicion(a, {3, 4, 0, mundo.GetPoligono(0, 2)})) << "another polygon of the same scene";
    EXPECT_FALSE(MismaPosicion(a, {3, 4, 0.1f, mundo.GetPoligono(0, 2)}));
    EXPECT_FALSE(MismaPosicion(a, {0, 0, 0, mundo.GetPoligono(1, 0)}));
    EXPECT_FALSE(MismaPosicion(a, {0, 0, 0, nullptr}));
    EXPECT_FALSE(MismaPosicion({0, 0, 0, nullptr}, {0, 0, 0, nullptr}));
    g_InterfazGeometriaEscenario = nullptr;
    EXPECT_FALSE(MismaPosicion(a, a)) << "without scene geometry no scene can be told";
}

}  // namespace
