#include "data/Configuracion.h"

#include "data/ConfigFuentes.h"
#include "data/ConfiguracionCarpetaPrueba.h"
#include "data/EscritorDatos.h"
#include "data/GestorFicherosDatos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// An installation folder with the file system and the data-file manager pointing at it.
class ConfiguracionTest : public ::testing::Test {
protected:
    ConfiguracionTest()
    {
        gestor.Inicializa();
        anterior = g_GestorFicherosDatos;
        g_GestorFicherosDatos = &gestor;
    }
    ~ConfiguracionTest() override { g_GestorFicherosDatos = anterior; }

    static std::string Texto(const Configuracion& c)
    {
        EscritorDatos e;
        e.Inicia();
        c.EscribeEn(e);
        return e.GetTexto();
    }
    // Reads an options file with the given content.
    void LeeFichero(Configuracion& c, const std::string& contenido)
    {
        carpeta.Escribe("OUTPUT/BRDL2.CFG", contenido);
        ASSERT_EQ(c.Inicializa(), 0);
    }

    ConfiguracionCarpetaPrueba carpeta;
    GestorFicherosDatos gestor;
    GestorFicherosDatos* anterior = nullptr;
};

TEST_F(ConfiguracionTest, SinFicheroCreaLosDefectos)
{
    Configuracion c;
    ASSERT_FALSE(carpeta.Existe("OUTPUT"));
    ASSERT_EQ(c.Inicializa(), 0);
    EXPECT_TRUE(c.IsInicializada());
    EXPECT_FALSE(c.IsCambiada());
    ASSERT_TRUE(carpeta.Existe("OUTPUT/BRDL2.CFG"));
    EXPECT_EQ(carpeta.Lee("OUTPUT/BRDL2.CFG"), Texto(Configuracion()));
    EXPECT_EQ(c.nivel, 2);
    EXPECT_STREQ(c.limitarAItem, "-");
    EXPECT_EQ(c.numEntradasCache, 50);
    EXPECT_EQ(c.megaCache, 1250);
    EXPECT_EQ(c.zoomOutAtajoEscenarios, 2);
    EXPECT_FLOAT_EQ(c.volGeneral, 1.0f);
    // Written with its default true, so it reads back true.
    EXPECT_TRUE(c.rollingEnVentana);
}

TEST_F(ConfiguracionTest, IdaYVuelta)
{
    Configuracion a;
    a.efectosAtmosfericos = false;
    a.nivel = 1;
    a.quitaPintadoBichosAdaptativo = true;
    a.bichosDespiertos = a.aliadosControlados = a.resumenBichos = a.todoEnCargaPartida = a.limitarItemDebug = true;
    std::snprintf(a.limitarAItem, sizeof(a.limitarAItem), "%s", "SOLDADO 3");
    a.bichosAdicionales = {"PERRO", "GUARDIA DOS", ""};
    a.usarComprobacionCRC = a.comprobarVersionDatos = true;
    a.musicaJuego = false;
    a.sonidoDesactivado = true;
    a.volMusicaJuego = 0.25f;
    a.volEfectosJuego = 0.5f;
    a.volGeneral = 0.75f;
    a.volAllied = 0.125f;
    a.volBriefing = 0.0f;
    a.yuvDescomprimido = false;
    a.tooltip = a.mensajeMomentaneo = a.infoVueltaProgramaEnRolling = a.especial = true;
    a.pintarSonidos = a.circulosSeleccion = false;
    a.cargaDinamicaEscenarios3D = 3;
    a.gestionDinamicaVolsComp = a.cargaDinamicaMasksVol = a.noVioletas = a.margenesUnlock = true;
    a.eliminaMaterialesRedundantes = true;
    a.cache = a.compresionAnimaciones = a.permiteVistasAlemanes = a.iniciarEnFullScreen = false;
    a.zoomOutAtajoEscenarios = 7;
    a.tipoCPU = CLASE_CPU_SUPERIOR;
    a.rollingEnVentana = false;
    a.numEntradasCache = 200;
    a.megaCache = 0;
    a.modoVideo = 2;
    a.numRollingInicialEnDemo = 1;
    a.hayEscritorioFormatoLibre = true;
    a.escritorioFormatoLibre[0] = -10;
    a.escritorioFormatoLibre[3] = 1024;
    a.rollingDemo = {{"DEMO1.REC", true, false}, {"carpeta con blancos\\demo 2.rec", false, true}};
    a.SetMisionLinea("Mision Uno", 4);
    a.GrabaPosicionMision("mision_dos", DatosVisor{"ESCENARIO 2", 10.0f, -20.0f, 30.0f, 3, 0x40000000u, 1.5f});
    ASSERT_EQ(a.Graba(), 0);

    Configuracion b;
    ASSERT_EQ(b.Inicializa(), 0);
    EXPECT_EQ(Texto(b), Texto(a));
    EXPECT_STREQ(b.limitarAItem, "SOLDADO 3");
    ASSERT_EQ(b.bichosAdicionales.size(), 3u);
    EXPECT_EQ(b.bichosAdicionales[1], "GUARDIA DOS");
    EXPECT_EQ(b.bichosAdicionales[2], "");
    ASSERT_EQ(b.rollingDemo.size(), 2u);
    EXPECT_EQ(b.rollingDemo[1].fichero, "carpeta con blancos\\demo 2.rec");
    EXPECT_EQ(b.GetMisionLinea("MISION UNO"), 4);
    EXPECT_EQ(b.GetMisionEscenario("Mision Uno"), nullptr);
    EXPECT_STREQ(b.GetMisionEscenario("MISION_DOS"), "ESCENARIO 2");
    float posicion[3];
    b.GetMisionPosicion("mision_dos", posicion);
    EXPECT_FLOAT_EQ(posicion[1], -20.0f);
    EXPECT_EQ(b.GetMisionCamara("mision_dos"), 3);
    EXPECT_FLOAT_EQ(b.GetMisionAngulo("mision_dos"), 90.0f);
    EXPECT_FLOAT_EQ(b.GetMisionZoom("mision_dos"), 1.5f);
    EXPECT_EQ(b.tipoCPU, CLASE_CPU_SUPERIOR);
    EXPECT_TRUE(b.especial);
}

TEST_F(ConfiguracionTest, ClavesDesconocidasSeDescartan)
{
    Configuracion c;
    LeeFichero(c, "[ .NIVEL_SECRETO 5 .AVISA_LIMITE_MASCARAS_SOBREPASADO 1 .DRUSK [ .OTRA 1 .NIVEL 0 ] ]");
    EXPECT_TRUE(c.avisaLimiteMascarasSobrepasado);
    EXPECT_EQ(c.nivel, 0);
    ASSERT_EQ(c.Graba(), 0);
    const std::string escrito = carpeta.Lee("OUTPUT/BRDL2.CFG");
    EXPECT_EQ(escrito.find("NIVEL_SECRETO"), std::string::npos);
    EXPECT_EQ(escrito.find("OTRA"), std::string::npos);
    EXPECT_EQ(escrito.find("AVISA_LIMITE_MASCARAS_SOBREPASADO"), std::string::npos);
    EXPECT_NE(escrito.find(".NIVEL 0\r\n"), std::string::npos);
}

TEST_F(ConfiguracionTest, TipoCPUEnClasesDeProcesador)
{
    struct Caso {
        int32_t valorFichero;
        int32_t clase;
        int32_t escrito;
    };
    // Starting from class 2 (sixth generation), which unknown values keep.
    const Caso casos[] = {{0, CLASE_CPU_ANTIGUA, 0}, {1, CLASE_CPU_QUINTA, 1},   {2, CLASE_CPU_SEXTA, 2},
                          {3, CLASE_CPU_ANTIGUA, 0}, {4, CLASE_CPU_SUPERIOR, 4}, {5, CLASE_CPU_SEXTA, 2},
                          {-1, CLASE_CPU_SEXTA, 2}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valorFichero);
        Configuracion c;
        c.tipoCPU = CLASE_CPU_SEXTA;
        EXPECT_EQ(Configuracion::ClaseDeTipoCPU(caso.valorFichero, c.tipoCPU), caso.clase);
        carpeta.Escribe("OUTPUT/BRDL2.CFG", "[ .TIPOCPU " + std::to_string(caso.valorFichero) + " ]");
        ASSERT_EQ(c.Lee(), 0);
        EXPECT_EQ(c.tipoCPU, caso.clase);
        EXPECT_NE(Texto(c).find(".TIPOCPU " + std::to_string(caso.escrito) + "\r\n"), std::string::npos);
    }
}

TEST_F(ConfiguracionTest, LimitesYReglasDeLectura)
{
    Configuracion c;
    LeeFichero(c, "[ .MODOVIDEO 7 .NUMENTRADASCACHE 500 .MEGACACHE -3 "
                  ".INFORED [ .VOLCADO [ .VOLCADO 1 ] .DEBUG [ .PROBANDO_RED_EN_UN_SOLO_ORDENATA 1 ] ] "
                  ".ESCRITORIO_FORMATO_LIBRE ( 1 2 3 ) ]");
    EXPECT_EQ(c.modoVideo, 3);
    EXPECT_EQ(c.GetAnchoPantalla(), 1280);
    EXPECT_EQ(c.GetAltoPantalla(), 1024);
    EXPECT_EQ(c.numEntradasCache, 200);
    EXPECT_EQ(c.megaCache, 0);
    EXPECT_TRUE(c.usarComprobacionCRC);
    EXPECT_FALSE(c.volcado);
    EXPECT_FALSE(c.probandoRedEnUnSoloOrdenata);
    EXPECT_NE(Texto(c).find(".VOLCADO 0\r\n"), std::string::npos);
    EXPECT_FALSE(c.rollingEnVentana);  // absent reads false, whatever the default
    EXPECT_EQ(c.numRollingInicialEnDemo, 0);
    int32_t escritorio[4];
    EXPECT_FALSE(c.GetEscritorioFormatoLibre(escritorio));  // three values are not a rectangle
    EXPECT_EQ(Texto(c).find("ESCRITORIO_FORMATO_LIBRE"), std::string::npos);

    LeeFichero(c, "[ .MODOVIDEO -2 .NUMENTRADASCACHE -5 .ESCRITORIO_FORMATO_LIBRE ( 1 2 3 4 ) ]");
    EXPECT_EQ(c.modoVideo, 0);
    EXPECT_EQ(c.numEntradasCache, 0);
    ASSERT_TRUE(c.GetEscritorioFormatoLibre(escritorio));
    EXPECT_EQ(escritorio[3], 4);
}

TEST_F(ConfiguracionTest, FicheroMaloDaLosDefectos)
{
    for (const char* malo : {"[ .DRUSK [ .NIVEL 0", "[ .NIVEL 1 .NIVEL 0 ]", "\"sin cerrar", "", "]]]"}) {
        SCOPED_TRACE(malo);
        Configuracion c;
        LeeFichero(c, malo);
        EXPECT_EQ(c.nivel, 2);
        EXPECT_EQ(carpeta.Lee("OUTPUT/BRDL2.CFG"), Texto(Configuracion()));  // rewritten whole
    }
}

// A file there that could not be read is kept beside before the defaults replace it; an empty
// one holds nothing to keep.
TEST_F(ConfiguracionTest, UnFicheroIlegibleSeGuardaAlLadoAntesDeReescribirlo)
{
    int32_t n = 0;
    for (const char* malo : {"[ .DRUSK [ .NIVEL 0", "[ .NIVEL 1 .NIVEL 0 ]", "\"sin cerrar"}) {
        SCOPED_TRACE(malo);
        Configuracion c;
        testing::internal::CaptureStderr();
        LeeFichero(c, malo);
        const std::string aviso = testing::internal::GetCapturedStderr();
        const std::string copia = "OUTPUT/BRDL2.CFG.ILEGIBLE" + (n++ == 0 ? std::string() : std::to_string(n));
        ASSERT_TRUE(carpeta.Existe(copia.c_str()));
        EXPECT_EQ(carpeta.Lee(copia.c_str()), malo);
        EXPECT_NE(aviso.find("kept as OUTPUT\\BRDL2.CFG.ILEGIBLE"), std::string::npos) << aviso;
        EXPECT_EQ(carpeta.Lee("OUTPUT/BRDL2.CFG"), Texto(Configuracion()));
    }
    Configuracion vacio;
    LeeFichero(vacio, "");
    EXPECT_FALSE(carpeta.Existe("OUTPUT/BRDL2.CFG.ILEGIBLE4"));
}

TEST_F(ConfiguracionTest, FormasInesperadasNoRompenNada)
{
    // Every key in a shape other than its own: blocks for values, values for lists and blocks.
    Configuracion c;
    LeeFichero(c, "[ .DRUSK ( 1 2 ) .INFORED [ .VOLCADO ( [ ] ) .DEBUG 5 ] .SONIDOS [ .VOLGENERAL [ .X 1 ] ] "
                  ".MODOVIDEO ( 2 ) .ROLLINGDEMO ( 5 ( 1 ) [ .FILE [ ] ] ) .ULTIMAS_POS_POR_MISION [ .MIS X ] "
                  ".ESCRITORIO_FORMATO_LIBRE ( [ ] ( ) A 4 ) .TIPOCPU \"4\" ]");
    EXPECT_EQ(c.nivel, 2);
    EXPECT_FLOAT_EQ(c.volGeneral, 0.0f);  // a block read as a number is 0
    EXPECT_EQ(c.modoVideo, 0);
    EXPECT_EQ(c.rollingDemo.size(), 3u);
    EXPECT_EQ(c.rollingDemo[2].fichero, "");
    EXPECT_TRUE(c.posicionesMision.empty());
    int32_t escritorio[4];
    ASSERT_TRUE(c.GetEscritorioFormatoLibre(escritorio));
    EXPECT_EQ(escritorio[3], 4);
    EXPECT_EQ(c.tipoCPU, CLASE_CPU_SUPERIOR);
    EXPECT_EQ(c.Graba(), 0);
}

TEST_F(ConfiguracionTest, PosicionesDeMision)
{
    Configuracion c;
    LeeFichero(c,
               "[ .ULTIMAS_POS_POR_MISION ( "
               "[ .MIS M1 .ESC E1 .XYZ ( 1 2 3 ) ] "  // no camera: no position
               "[ .LINEA 7 ] "  // no name: dropped
               "[ .MIS m2 .LINEA 2 .ESC E2 .XYZ ( 1 2 ) .CAMARA 1 .ANGULO 45 .ZOOM 2.5 ] "
               "[ .MIS M2 .LINEA 9 ] ) ]");
    ASSERT_EQ(c.posicionesMision.size(), 3u);
    EXPECT_TRUE(c.HayMision("m1"));
    EXPECT_EQ(c.GetMisionEscenario("M1"), nullptr);
    EXPECT_EQ(c.GetMisionLinea("M2"), 2);  // the first match counts
    EXPECT_STREQ(c.GetMisionEscenario("M2"), "E2");
    float posicion[3] = {9, 9, 9};
    c.GetMisionPosicion("M2", posicion);  // a list of two is no vector
    EXPECT_EQ(posicion[0], 0.0f);
    EXPECT_FLOAT_EQ(c.GetMisionAngulo("M2"), 45.0f);
    EXPECT_EQ(c.GetMisionLinea("NADA"), 0);
    EXPECT_EQ(c.GetMisionCamara("NADA"), 0);

    c.SetMisionLinea("NUEVA", 3);
    EXPECT_TRUE(c.IsCambiada());
    EXPECT_EQ(c.GetMisionLinea("nueva"), 3);
    c.SetMisionLinea(std::string(40, 'X').c_str(), 1);
    EXPECT_TRUE(c.HayMision(std::string(31, 'X').c_str()));
    c.SetMisionLinea("", 1);
    EXPECT_EQ(c.posicionesMision.size(), 5u);
}

TEST_F(ConfiguracionTest, ModoVideoYCalidad)
{
    Configuracion c;
    c.Inicializa();
    c.SetModoVideo(9);
    EXPECT_EQ(c.modoVideo, 3);
    EXPECT_FALSE(c.IsCambiada());  // written at once
    EXPECT_NE(carpeta.Lee("OUTPUT/BRDL2.CFG").find(".MODOVIDEO 3\r\n"), std::string::npos);
    EXPECT_EQ(Configuracion::GetAnchoModo(1), 800);
    EXPECT_EQ(Configuracion::GetAltoModo(2), 768);
    EXPECT_EQ(Configuracion::GetAnchoModo(4), 640);
    EXPECT_EQ(Configuracion::GetAltoModo(-1), 480);
    int32_t resolucion[2];
    c.GetResolucion(resolucion);
    EXPECT_EQ(resolucion[0], 1280);

    c.SetNivelCalidad(1);
    EXPECT_EQ(c.nivel, 1);
    EXPECT_TRUE(c.caras3D);
    EXPECT_FALSE(c.efectosAtmosfericos || c.zoomGuai || c.frameadoAdaptativo);
    EXPECT_TRUE(c.IsCambiada());
    c.SetNivelCalidad(3);
    c.SetNivelCalidad(-1);
    EXPECT_EQ(c.nivel, 1);
    EXPECT_EQ(Configuracion::GetNivelCalidad(0), 0x5042414Au);  // "PBAJ"
    EXPECT_EQ(Configuracion::GetNivelCalidad(2), 0x50414C54u);  // "PALT"
    EXPECT_EQ(Configuracion::GetNivelCalidad(-1), 0u);
    EXPECT_EQ(Configuracion::GetNivelCalidad(3), 0u);
}

TEST_F(ConfiguracionTest, VolumenesRollingYAvisos)
{
    Configuracion c;
    c.volMusicaJuego = 0.1f;
    c.volEfectosJuego = 0.2f;
    c.volGeneral = 0.3f;
    c.volBriefing = 0.4f;
    c.volAllied = 0.5f;
    EXPECT_FLOAT_EQ(c.GetVolumen("vol_musica"), 0.1f);
    EXPECT_FLOAT_EQ(c.GetVolumen("VOL_EFECTOS"), 0.2f);
    EXPECT_FLOAT_EQ(c.GetVolumen("VOL_GENERAL"), 0.3f);
    EXPECT_FLOAT_EQ(c.GetVolumen("VOL_BRIEFING"), 0.4f);
    EXPECT_FLOAT_EQ(c.GetVolumen("OTRO"), 0.5f);
    EXPECT_FLOAT_EQ(c.GetVolumen(nullptr), 0.5f);

    EXPECT_EQ(c.GetRollingActual(), -1);
    c.rollingDemo = {{"A", false, false}, {"B", false, false}};
    c.numRollingInicialEnDemo = 1;
    EXPECT_EQ(c.GetRollingActual(), 1);
    c.numRollingInicialEnDemo = 2;
    EXPECT_EQ(c.GetRollingActual(), 0);
    c.numRollingInicialEnDemo = -1;
    EXPECT_EQ(c.GetRollingActual(), 0);

    static int avisos = 0;
    Configuracion::PonAvisoPintarSonidos([] { ++avisos; });
    c.SetPintarSonidos(false);
    c.SetPintarSonidos(true);
    EXPECT_EQ(avisos, 1);
    Configuracion::PonAvisoPintarSonidos(nullptr);

    c.Libera();
    c.Inicializa();
    c.SetZoomAtajoEscenarios(c.zoomOutAtajoEscenarios);
    EXPECT_FALSE(c.IsCambiada());
    c.SetZoomAtajoEscenarios(5);
    EXPECT_TRUE(c.IsCambiada());
}

TEST_F(ConfiguracionTest, LiberaGrabaSoloSiCambio)
{
    Configuracion c;
    c.Inicializa();
    std::filesystem::remove(carpeta.carpeta / "OUTPUT/BRDL2.CFG");
    c.Libera();
    EXPECT_FALSE(carpeta.Existe("OUTPUT/BRDL2.CFG"));
    c.Inicializa();
    c.SetNivelCalidad(0);
    c.Libera();
    EXPECT_FALSE(c.IsInicializada());
    EXPECT_NE(carpeta.Lee("OUTPUT/BRDL2.CFG").find(".NIVEL 0\r\n"), std::string::npos);
}

TEST_F(ConfiguracionTest, CarpetaQueNoSePuedeEscribir)
{
    carpeta.Escribe("OUTPUT", "un fichero donde deberia haber una carpeta");
    Configuracion c;
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.Inicializa(), 0);
    const std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_NE(aviso.find("BRDL2.CFG"), std::string::npos);
    EXPECT_TRUE(c.IsInicializada());
    EXPECT_EQ(c.nivel, 2);
    c.SetNivelCalidad(0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.Graba(), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(c.IsCambiada());  // still to be written
    EXPECT_EQ(c.nivel, 0);
    testing::internal::CaptureStderr();
    c.Libera();
    testing::internal::GetCapturedStderr();
}

TEST_F(ConfiguracionTest, ConfiguracionDeFuentes)
{
    ConfigFuentes f;
    EXPECT_EQ(f.Carga(), 0);
    EXPECT_TRUE(f.IsCargado());
    EXPECT_EQ(f.idiomaOriental, 0);
    carpeta.Escribe("DATA/FONTS/FONT.CFG",
                    "[ .IDIOMAORIENTAL 1 .ESPACIOIDEOGRAFICOHIGHT 12 .ESPACIOIDEOGRAFICOLOW 300 ]");
    EXPECT_EQ(f.Carga(), 0);
    EXPECT_EQ(f.idiomaOriental, 1);
    EXPECT_EQ(f.espacioIdeograficoHigh, 12);
    EXPECT_EQ(f.espacioIdeograficoLow, 300 & 0xFF);  // kept in a byte
    carpeta.Escribe("DATA/FONTS/FONT.CFG", "[ .IDIOMAORIENTAL 1 ");
    EXPECT_EQ(f.Carga(), 0);
    EXPECT_EQ(f.idiomaOriental, 0);
    f.Libera();
    EXPECT_FALSE(f.IsCargado());
}

}  // namespace
