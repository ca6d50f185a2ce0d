// Approach definitions: each type reads its own keys, a missing required key or an empty point
// list leaves the definition unconfigured, a type named alone is configured only when it needs no
// keys, and the save record round-trips and refuses what it cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Juego/Navegacion/DatosAproximacion.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

struct CasoLectura {
    const char* nombre;
    const char* texto;
    int32_t resultado;
    int32_t tipo;
    int32_t puntos;
};

class DatosAproximacionTest : public ::testing::Test {
protected:
    int32_t Lee(DatosAproximacion& d, const std::string& texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        return d.Lee(fichero.GetRaiz());
    }
    std::vector<uint8_t> Graba(DatosAproximacion& d)
    {
        FlujoEscrituraMemoria w(64, 64);
        EXPECT_EQ(d.GrabaCarga(GRABA, &w), 0);
        uint32_t n = 0;
        const uint8_t* p = w.GetDatos(n);
        return std::vector<uint8_t>(p, p + n);
    }
    int32_t Carga(DatosAproximacion& d, const std::vector<uint8_t>& bytes, size_t n)
    {
        FlujoLecturaMemoria r;
        r.SetDatos(bytes.data(), uint32_t(n));
        return d.GrabaCarga(CARGA, &r);
    }
    FicheroDatosTexto fichero;
};

TEST_F(DatosAproximacionTest, EachTypeReadsItsKeys)
{
    const CasoLectura casos[] = {
        {"plain solid", "[ .TIPO SOLIDO_SIMPLE ]", 0, APROX_SOLIDO_SIMPLE, 0},
        {"no type reads as unknown", "[ .ALTURA_Z 3 ]", 1, APROX_DESCONOCIDA, 0},
        {"unknown type", "[ .TIPO CAJA ]", 1, APROX_DESCONOCIDA, 0},
        {"type names are exact", "[ .TIPO solido_simple ]", 1, APROX_DESCONOCIDA, 0},
        {"height required", "[ .TIPO SOLIDO_SIMPLE_CON_ALTURA ]", 1, APROX_SOLIDO_SIMPLE_CON_ALTURA, 0},
        {"height given", "[ .TIPO SOLIDO_SIMPLE_CON_ALTURA .ALTURA_Z 12.5 ]", 0, APROX_SOLIDO_SIMPLE_CON_ALTURA, 0},
        {"angle required", "[ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO ]", 1,
         APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO, 0},
        {"boat points with seats", "[ .TIPO ZODIAC .PUNTOS ( [ .POS ( 1 2 3 ) .ASIENTO 2 ] [ .POS ( 4 5 6 ) ] ) ]", 0,
         APROX_ZODIAC, 2},
        {"boat without points", "[ .TIPO ZODIAC ]", 1, APROX_ZODIAC, 0},
        {"empty point list", "[ .TIPO PRECONFIGURADO .PUNTOS ( ) ]", 1, APROX_PRECONFIGURADO, 0},
        {"a point without its position", "[ .TIPO PRECONFIGURADO .PUNTOS ( [ .ASIENTO 1 ] ) ]", 1, APROX_PRECONFIGURADO,
         0},
        {"cabin points need seats", "[ .TIPO PRECONFIGURADO_HABITACULO .PUNTOS ( [ .POS ( 1 2 3 ) ] ) ]", 1,
         APROX_PRECONFIGURADO_HABITACULO, 0},
        {"cabin points", "[ .TIPO PRECONFIGURADO_HABITACULO .PUNTOS ( [ .POS ( 1 2 3 ) .ASIENTO 4 ] ) ]", 0,
         APROX_PRECONFIGURADO_HABITACULO, 1},
        {"lift without its upper stop", "[ .TIPO ASCENSOR .POS_ABAJO ( 0 0 0 ) ]", 1, APROX_ASCENSOR, 0},
        {"lift with a short stop", "[ .TIPO ASCENSOR .POS_ABAJO ( 0 0 0 ) .POS_ARRIBA ( 0 0 ) ]", 1, APROX_ASCENSOR, 0},
        {"lift", "[ .TIPO ASCENSOR .POS_ABAJO ( 0 0 0 ) .POS_ARRIBA ( 0 0 90 ) ]", 0, APROX_ASCENSOR, 0},
        {"hiding place without distance", "[ .TIPO ESCONDITE ]", 0, APROX_ESCONDITE, 0},
        {"window", "[ .TIPO VENTANA ]", 0, APROX_VENTANA, 0},
        {"a type longer than 50 characters",
         "[ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO_Y_MUCHO_MAS_TEXTO_AL_FINAL ]", 1, APROX_DESCONOCIDA, 0},
    };
    for (const CasoLectura& c : casos) {
        DatosAproximacion d;
        EXPECT_EQ(Lee(d, c.texto), c.resultado) << c.nombre;
        EXPECT_EQ(d.IsConfigurado(), c.resultado == 0) << c.nombre;
        if (c.resultado == 0 || c.tipo != APROX_DESCONOCIDA) EXPECT_EQ(d.GetTipo(), c.tipo) << c.nombre;
        EXPECT_EQ(d.GetNumPuntos(), c.puntos) << c.nombre;
    }
}

TEST_F(DatosAproximacionTest, KeepsTheValuesItRead)
{
    DatosAproximacion d;
    ASSERT_EQ(Lee(d, "[ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO .ANGULO 90 ]"), 0);
    EXPECT_EQ(d.GetAngulo(), 1073741824u);
    ASSERT_EQ(Lee(d, "[ .TIPO ESCONDITE .DISTANCIA_RECALCULO 30 ]"), 0);
    EXPECT_FLOAT_EQ(d.GetDistanciaRecalculo(), 30.0f);
    EXPECT_FLOAT_EQ(d.GetDistanciaRecalculoCuad(), 900.0f);
    EXPECT_EQ(d.GetAngulo(), 0u) << "a new reading starts from a cleared definition";
    ASSERT_EQ(Lee(d, "[ .TIPO ZODIAC .PUNTOS ( [ .POS ( 1 2 3 ) .ASIENTO 2 ] [ .POS ( 4 5 6 ) ] ) ]"), 0);
    ASSERT_NE(d.GetPunto(1), nullptr);
    EXPECT_EQ(d.GetPunto(0)->posicion, (Vector3D{1, 2, 3}));
    EXPECT_EQ(d.GetPunto(0)->asiento, 2);
    EXPECT_EQ(d.GetPunto(1)->asiento, 0);
    EXPECT_EQ(d.GetPunto(2), nullptr);
    EXPECT_EQ(d.GetPunto(-1), nullptr);
    ASSERT_EQ(Lee(d, "[ .TIPO ASCENSOR .POS_ABAJO ( 1 2 0 ) .POS_ARRIBA ( 1 2 90 ) ]"), 0);
    EXPECT_EQ(d.GetPosAbajo(), (Vector3D{1, 2, 0}));
    EXPECT_EQ(d.GetPosArriba(), (Vector3D{1, 2, 90}));
    EXPECT_EQ(d.GetNumPuntos(), 0);
}

TEST_F(DatosAproximacionTest, ATypeNamedAloneAndTheDefault)
{
    const struct {
        const char* nombre;
        int32_t resultado;
        bool configurado;
    } casos[] = {
        {"ESCALA_DESENROLLABLE", 0, true},
        {"SOLIDO_SIMPLE", 0, true},
        {"ZODIAC", 0, false},  // its points cannot come from a name
        {"ASCENSOR", 0, false},
        {"SOLIDO_SIMPLE_CON_ALTURA", 0, false},
        {"DESCONOCIDO", 1, false},
        {"", 1, false},
    };
    for (const auto& c : casos) {
        DatosAproximacion d;
        d.PorDefecto();
        EXPECT_EQ(d.SetTipo(c.nombre), c.resultado) << c.nombre;
        EXPECT_EQ(d.IsConfigurado(), c.configurado) << c.nombre;
    }
    DatosAproximacion d;
    d.PorDefecto();
    EXPECT_TRUE(d.IsConfigurado());
    EXPECT_EQ(d.GetTipo(), APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA);
    EXPECT_STREQ(DatosAproximacion::GetNombreTipo(APROX_GANCHO), "GANCHO");
    EXPECT_STREQ(DatosAproximacion::GetNombreTipo(17), "DESCONOCIDO");
}

TEST_F(DatosAproximacionTest, SaveRoundTripsAndRefusesWhatItCannotHold)
{
    DatosAproximacion d;
    ASSERT_EQ(Lee(d, "[ .TIPO ZODIAC .PUNTOS ( [ .POS ( 1 2 3 ) .ASIENTO 2 ] [ .POS ( 4 5 6 ) .ASIENTO 1 ] ) ]"), 0);
    const std::vector<uint8_t> bytes = Graba(d);
    // Configured byte, type, count, presence, two points of 16 bytes, 40 bytes of values.
    ASSERT_EQ(bytes.size(), 1u + 4 + 4 + 1 + 32 + 40);
    DatosAproximacion c;
    ASSERT_EQ(Carga(c, bytes, bytes.size()), 0);
    EXPECT_TRUE(c.IsConfigurado());
    EXPECT_EQ(c.GetTipo(), APROX_ZODIAC);
    ASSERT_EQ(c.GetNumPuntos(), 2);
    EXPECT_EQ(c.GetPunto(1)->posicion, (Vector3D{4, 5, 6}));
    EXPECT_EQ(c.GetPunto(1)->asiento, 1);
    EXPECT_EQ(Graba(c), bytes);
    for (size_t n = 1; n < bytes.size(); ++n) {
        DatosAproximacion corto;
        EXPECT_NE(Carga(corto, bytes, n), 0) << n;
        EXPECT_FALSE(corto.IsConfigurado()) << n;
    }
    // A count past the bytes present, a negative one, a presence that disagrees, a type past 16.
    // Bytes 1-4 hold the type, 5-8 the count, 9 the presence of the points.
    const struct {
        const char* nombre;
        std::vector<std::pair<size_t, uint8_t>> cambios;
    } danos[] = {
        {"count past the bytes", {{8, 0x7f}}}, {"negative count", {{8, 0xff}}},
        {"presence without points", {{5, 0}}}, {"points without presence", {{9, 0}}},
        {"type past the table", {{1, 40}}},
    };
    for (const auto& dano : danos) {
        std::vector<uint8_t> malos = bytes;
        for (const auto& [posicion, valor] : dano.cambios) malos[posicion] = valor;
        DatosAproximacion c2;
        EXPECT_NE(Carga(c2, malos, malos.size()), 0) << dano.nombre;
        EXPECT_EQ(c2.GetNumPuntos(), 0) << dano.nombre;
        EXPECT_FALSE(c2.IsConfigurado()) << dano.nombre;
    }
    // An unconfigured definition is one byte.
    DatosAproximacion vacia;
    EXPECT_EQ(Graba(vacia).size(), 1u);
    DatosAproximacion ascensor;
    ASSERT_EQ(Lee(ascensor, "[ .TIPO ASCENSOR .POS_ABAJO ( 1 2 0 ) .POS_ARRIBA ( 1 2 90 ) ]"), 0);
    const std::vector<uint8_t> b2 = Graba(ascensor);
    DatosAproximacion c3;
    ASSERT_EQ(Carga(c3, b2, b2.size()), 0);
    EXPECT_EQ(c3.GetPosArriba(), (Vector3D{1, 2, 90}));
    EXPECT_EQ(c3.GetNumPuntos(), 0);
}

}  // namespace
