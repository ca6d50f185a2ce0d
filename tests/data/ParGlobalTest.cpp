#include "data/ParGlobal.h"

#include "data/ConfiguracionCarpetaPrueba.h"
#include "data/GestorFicherosDatos.h"

#include <gtest/gtest.h>

namespace {

class ParGlobalTest : public ::testing::Test {
protected:
    ParGlobalTest()
    {
        gestor.Inicializa();
        anterior = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
    }
    ~ParGlobalTest() override { g_GestorFicherosDatos = anterior; }

    ConfiguracionCarpetaPrueba carpeta;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anterior = nullptr;
};

const char* const kParGlobal = R"([
  .RED [ .TICKS_COLCHON_RED_LOCAL 3 .TICKS_COLCHON_RED_REMOTA 6 ]
  .MOTOR_PEATON [ .ESQUIVAR_PEATONES 1 ]
  .COMPOR [ .TEATRILLO 1 .ALEMANES_ESCANEAN 1 .ARMA_VIRTUAL 0 .UNIFORME_VIRTUAL 1 .ACUBIERTO 1 ]
  .GESTOR_APLICACION [ .TIMERLANZARROLLINGDEMO 900 .INTERFAZ_CONSOLAS 1 ]
  .TICKS_ARMAMENTO [
    .PISTOLA_NUM_TICKS_RECARGANDO 20 .RIFLE_NUM_TICKS_RECARGANDO 30
    .PISTOLA_NUM_TICKS_PREPARANDO_APUNTAR_T_CORTO 1 .PISTOLA_NUM_TICKS_PREPARANDO_APUNTAR_T_MEDIO 2
    .PISTOLA_NUM_TICKS_PREPARANDO_APUNTAR_T_LARGO 3 .RIFLE_NUM_TICKS_PREPARANDO_APUNTAR_T_CORTO 4
    .RIFLE_NUM_TICKS_PREPARANDO_APUNTAR_T_MEDIO 5 .RIFLE_NUM_TICKS_PREPARANDO_APUNTAR_T_LARGO 6 ]
  .VISORES [ .SCROLLENMARGENES 1 ]
  .SONIDOS_LOGICOS [ .INFO_RADIO ( ( PASO 300 ) ( GRI 800 ) ( DISPA 900 ) ( SOLO ) [ .A 1 ] ( TIRO 1500.7 ) ) ]
  .DATOS_POR_NOMBRE (
    ( MAXMUNICIONPISTOLA INT 24 )
    ( TIEMPO_CADAVER float 12.5 )
    ( NOMBRE_SECRETO Str "dos palabras" )
    ( QUIERO_CADAVERES BOOL 1 )
    ( RARO XYZ 5 )
    ( SIN_VALOR INT )
    ( maxmunicionpistola INT 99 )
  )
])";

TEST_F(ParGlobalTest, LeeLosValoresFijos)
{
    carpeta.Escribe("DATA/PARGLOBAL.DAT", kParGlobal);
    ParGlobal p;
    ASSERT_EQ(p.Inicializa(), 0);
    EXPECT_TRUE(p.IsCargado());
    EXPECT_EQ(p.ticksColchonRedLocal, 3);
    EXPECT_EQ(p.ticksColchonRedRemota, 6);
    EXPECT_TRUE(p.esquivarPeatones);
    EXPECT_TRUE(p.teatrillo && p.alemanesEscanean && p.uniformeVirtual && p.aCubierto);
    EXPECT_FALSE(p.armaVirtual);
    EXPECT_EQ(p.timerLanzarRollingDemo, 900);
    EXPECT_EQ(p.interfazConsolas, 1);
    EXPECT_EQ(p.pistolaTicksRecargando, 20);
    EXPECT_EQ(p.rifleTicksRecargando, 30);
    EXPECT_EQ(p.pistolaTicksApuntarCorto, 1);
    EXPECT_EQ(p.pistolaTicksApuntarMedio, 2);
    EXPECT_EQ(p.pistolaTicksApuntarLargo, 3);
    EXPECT_EQ(p.rifleTicksApuntarCorto, 4);
    EXPECT_EQ(p.rifleTicksApuntarMedio, 5);
    EXPECT_EQ(p.rifleTicksApuntarLargo, 6);
    EXPECT_TRUE(p.scrollEnMargenes);
}

TEST_F(ParGlobalTest, TablaDeRadios)
{
    carpeta.Escribe("DATA/PARGLOBAL.DAT", kParGlobal);
    ParGlobal p;
    p.Inicializa();
    ASSERT_EQ(p.GetNumRadios(), 6);
    EXPECT_EQ(p.GetRadio(0).codigo, 0x5041534Fu);  // "PASO"
    EXPECT_EQ(p.GetRadio(0).radio, 300);
    EXPECT_EQ(p.GetRadio(1).codigo, 0x5F5F5F5Fu);  // three characters: "____"
    EXPECT_EQ(p.GetRadio(2).codigo, 0x5F5F5F5Fu);  // five characters
    EXPECT_EQ(p.GetRadio(3).codigo, 0u);  // one value: stays empty
    EXPECT_EQ(p.GetRadio(4).radio, 0);  // a block
    EXPECT_EQ(p.GetRadio(5).radio, 1500);
}

TEST_F(ParGlobalTest, DatosPorNombre)
{
    carpeta.Escribe("DATA/PARGLOBAL.DAT", kParGlobal);
    ParGlobal p;
    p.Inicializa();
    ASSERT_EQ(p.GetNumDatos(), 7);
    const int32_t municion = p.BuscaDato("MaxMunicionPistola");
    EXPECT_EQ(municion, 0);  // the first of two with the same name
    EXPECT_EQ(p.GetDatoInt(municion), 24);
    const int32_t cadaver = p.BuscaDato("TIEMPO_CADAVER");
    EXPECT_EQ(p.GetDato(cadaver)->tipo, ParGlobal::DATO_FLOAT);
    EXPECT_FLOAT_EQ(p.GetDatoFloat(cadaver), 12.5f);
    EXPECT_EQ(p.GetDatoInt(cadaver), 12);
    EXPECT_STREQ(p.GetDatoStr(p.BuscaDato("NOMBRE_SECRETO")), "dos palabras");
    EXPECT_TRUE(p.GetDatoBool(p.BuscaDato("QUIERO_CADAVERES")));
    // An unknown type keeps the name and answers defaults.
    const int32_t raro = p.BuscaDato("RARO");
    ASSERT_GE(raro, 0);
    EXPECT_EQ(p.GetDato(raro)->tipo, ParGlobal::DATO_NINGUNO);
    EXPECT_EQ(p.GetDatoInt(raro, -5), -5);
    // Two values: an entry without a name, never found.
    EXPECT_EQ(p.BuscaDato("SIN_VALOR"), -1);
    EXPECT_FALSE(p.GetDato(5)->tieneNombre);
    // Absent names, and the index that names nothing.
    EXPECT_EQ(p.BuscaDato("GRABACARGASENCILLO"), -1);
    EXPECT_EQ(p.BuscaDato(nullptr), -1);
    EXPECT_EQ(p.GetDato(-1), nullptr);
    EXPECT_EQ(p.GetDato(7), nullptr);
    EXPECT_EQ(p.GetDatoInt(-1), 0);
    EXPECT_EQ(p.GetDatoStr(-1), nullptr);
    EXPECT_EQ(p.GetDatoStr(municion), nullptr);  // a number is no text
    EXPECT_EQ(p.GetDatoInt(p.BuscaDato("NOMBRE_SECRETO"), 7), 7);
}

TEST_F(ParGlobalTest, SinFicheroOMaloTodoACero)
{
    for (const char* contenido : {static_cast<const char*>(nullptr), "[ .RED [ .TICKS_COLCHON_RED_LOCAL 3 ", "( 1 2",
                                  "[ .DATOS_POR_NOMBRE [ .X 1 ] .SONIDOS_LOGICOS ( 1 ) .RED 5 ]"}) {
        SCOPED_TRACE(contenido ? contenido : "(sin fichero)");
        if (contenido) carpeta.Escribe("DATA/PARGLOBAL.DAT", contenido);
        ParGlobal p;
        p.ticksColchonRedLocal = 77;
        EXPECT_EQ(p.Inicializa(), 0);
        EXPECT_TRUE(p.IsCargado());
        EXPECT_EQ(p.ticksColchonRedLocal, 0);
        EXPECT_EQ(p.GetNumDatos(), 0);
        EXPECT_EQ(p.GetNumRadios(), 0);
        EXPECT_EQ(p.BuscaDato("GRABACARGASENCILLO"), -1);
    }
}

TEST_F(ParGlobalTest, FormasInesperadas)
{
    carpeta.Escribe("DATA/PARGLOBAL.DAT", "[ .RED ( 1 2 ) .COMPOR [ .TEATRILLO [ .X 1 ] ] "
                                          ".SONIDOS_LOGICOS [ .INFO_RADIO [ .A ( PASO 1 ) ] ] "
                                          ".DATOS_POR_NOMBRE ( [ .A 1 .B 2 .C 3 ] ( [ ] INT 5 ) ( N ( ) 5 ) X ) ]");
    ParGlobal p;
    EXPECT_EQ(p.Inicializa(), 0);
    EXPECT_EQ(p.ticksColchonRedLocal, 0);
    EXPECT_FALSE(p.teatrillo);
    EXPECT_EQ(p.GetNumRadios(), 0);  // a block has no children by index
    ASSERT_EQ(p.GetNumDatos(), 4);
    EXPECT_FALSE(p.GetDato(0)->tieneNombre);
    EXPECT_EQ(p.GetDato(1)->nombre, "");  // a block's text is empty
    EXPECT_EQ(p.GetDatoInt(1), 5);
    EXPECT_EQ(p.GetDato(2)->tipo, ParGlobal::DATO_NINGUNO);
    EXPECT_FALSE(p.GetDato(3)->tieneNombre);
}

TEST_F(ParGlobalTest, ReinicializarVaciaLasTablas)
{
    carpeta.Escribe("DATA/PARGLOBAL.DAT", kParGlobal);
    ParGlobal p;
    p.Inicializa();
    carpeta.Escribe("DATA/PARGLOBAL.DAT", "[ .DATOS_POR_NOMBRE ( ( A INT 1 ) ) ]");
    p.Inicializa();
    EXPECT_EQ(p.GetNumDatos(), 1);
    EXPECT_EQ(p.GetNumRadios(), 0);
    EXPECT_FALSE(p.scrollEnMargenes);
    p.Libera();
    EXPECT_FALSE(p.IsCargado());
    EXPECT_EQ(p.BuscaDato("A"), -1);
}

}  // namespace
