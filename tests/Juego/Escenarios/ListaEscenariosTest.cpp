// The scenario list: numbering over two sections, registration of streamed files, the colour
// filters of each light mode, keeping 3D backgrounds alive, and YUV substitutions.
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/EscenariosPrueba.h"
#include "data/Configuracion.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using namespace prueba_escenarios;

TEST(ListaEscenarios, TwoSectionsNumberTheScenariosInOrder)
{
    ListaPrueba p;
    ASSERT_EQ(p.Carga(R"([ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D ] [ .TIPO 2D ] [ .NOMBRE C .TIPO 2D ] )
                           .MAS ( [ .NOMBRE D .TIPO 3D ] [ .NOMBRE E .TIPO 2D ] ) ])",
                      0, "MAS"),
              0);
    ASSERT_EQ(p.lista.GetNumEscenarios(), 5);
    const char* nombres[5] = {"A", "Desconocido", "C", "D", "E"};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(p.lista.GetEscenario(i)->nombre, nombres[i]);
        EXPECT_EQ(p.lista.GetEscenario(i)->indice, i);
    }
    EXPECT_EQ(p.vistas.cargas[3], "3D:3");
    ListaPrueba vacia;
    EXPECT_EQ(vacia.Carga("[ .ESCENARIOS ( ) ]"), 1);
}

TEST(ListaEscenarios, StreamedFilesAreRegistered)
{
    const char* texto = R"([ .ESCENARIOS (
        [ .NOMBRE A .TIPO 2D .NOCTURNO 1 .CARGADINAMICA DIA.FCD .CARGADINAMICA_NOCHE NOCHE.FCD ]
        [ .NOMBRE B .TIPO 2D .NOCTURNO 1 .CARGADINAMICA SOLO_DIA.FCD ]
        [ .NOMBRE C .TIPO 2D .CARGADINAMICA UN_NOMBRE_MUY_LARGO.FCD ]
        [ .NOMBRE D .TIPO 2D ] ) ])";
    ListaPrueba noche;
    ASSERT_EQ(noche.Carga(texto, Escenario::LUZ_NOCHE), 0);
    // A name longer than the stored 15 characters is refused (a saved game would register it cut,
    // another file): that entry registers nothing.
    const std::vector<std::string> esperado = {"0:MISIONES\\DEMO\\NOCHE.FCD:filtro",
                                               "1:MISIONES\\DEMO\\SOLO_DIA.FCD:filtro"};
    EXPECT_EQ(noche.cargador->registros, esperado);
    EXPECT_STREQ(noche.lista.GetFicheroDinamico(1), "SOLO_DIA.FCD");
    EXPECT_STREQ(noche.lista.GetFicheroDinamico(2), "");
    EXPECT_STREQ(noche.lista.GetFicheroDinamico(3), "");
    ListaPrueba dia;
    ASSERT_EQ(dia.Carga(texto, 0), 0);
    EXPECT_EQ(dia.cargador->registros[0], "0:MISIONES\\DEMO\\DIA.FCD");
}

// A dynamic-load file whose name leaves the data folder fails its own entry only, as a missing file
// would, with a message that names the scenario and the file: the list loads and the other entries
// register.
TEST(ListaEscenarios, AnUnsafeDynamicFileFailsOnlyItsEntry)
{
    const char* texto = R"([ .ESCENARIOS (
        [ .NOMBRE A .TIPO 2D .CARGADINAMICA "../FUERA.FCD" ]
        [ .NOMBRE B .TIPO 2D .CARGADINAMICA B.FCD ]
        [ .NOMBRE C .TIPO 2D .CARGADINAMICA "C:RAIZ.FCD" ] ) ])";
    ListaPrueba p;
    testing::internal::CaptureStderr();
    ASSERT_EQ(p.Carga(texto), 0);
    const std::string salida = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.cargador->registros, std::vector<std::string>{"1:MISIONES\\DEMO\\B.FCD"});
    EXPECT_STREQ(p.lista.GetFicheroDinamico(0), "");
    EXPECT_STREQ(p.lista.GetFicheroDinamico(2), "");
    EXPECT_NE(salida.find("Scenario \"A\""), std::string::npos) << salida;
    EXPECT_NE(salida.find("FUERA.FCD"), std::string::npos) << salida;
    EXPECT_NE(salida.find("Scenario \"C\""), std::string::npos) << salida;
}

TEST(ListaEscenarios, WithoutStreamingEveryRegistrationSucceeds)
{
    ListaEscenarios l;
    EXPECT_TRUE(l.CreaCargador(true));
    ASSERT_NE(l.GetCargador(), nullptr);
    EXPECT_FALSE(l.GetCargador()->IsDinamico());
    EXPECT_TRUE(l.GetCargador()->RegistraFichero(0, "NADA.FCD", nullptr));
}

TEST(ListaEscenarios, FiltersOfEachLightMode)
{
    ListaEscenarios l;
    l.modoLuz = Escenario::LUZ_NOCHE;
    l.CreaFiltros();
    ASSERT_TRUE(FiltroMision.IsCreado());
    ASSERT_EQ(FiltroMision.curvas.size(), 4u);
    EXPECT_EQ(FiltroMision.curvas[2].mascara, uint32_t(CurvaFiltro::CANAL_AZUL));
    EXPECT_EQ(FiltroMision.curvas[2].puntos[1].y, 100);
    // The dark variant passes the last curve's y values through the darkening curve:
    // 182 lies between (128, 62) and (192, 96), at 62 + 54 x 34 / 64 = 90.6.
    EXPECT_EQ(FiltroMisionOscuro.curvas[3].puntos[4].y, 90);
    EXPECT_EQ(FiltroMisionOscuro.curvas[3].puntos[1].y, 11);  // 24 gives 11.25
    EXPECT_EQ(FiltroMisionOscuro.curvas[0].puntos[4].y, 146);
    int32_t r = 128, g = 128, b = 128;
    FiltroMision.Aplica(r, g, b, 1.0f);
    EXPECT_LT(r, b);  // night is blue

    l.modoLuz = Escenario::LUZ_SEPIA;
    l.CreaFiltros();
    EXPECT_EQ(FiltroMision.GetTipo(), GEFiltroColor::GRIS_Y_CURVAS);
    EXPECT_EQ(FiltroMision.curvas[0].numPuntos, 6);
    EXPECT_EQ(FiltroMision.curvas[0].puntos[1].x, 17);

    l.modoLuz = Escenario::LUZ_COLORIZE;
    l.colorize[0] = 200;
    l.CreaFiltros();
    EXPECT_EQ(FiltroMision.GetTipo(), GEFiltroColor::TINTE);

    l.modoLuz = Escenario::LUZ_NORMAL;
    l.CreaFiltros();
    EXPECT_FALSE(FiltroMision.IsCreado());
    ASSERT_TRUE(FiltroMisionOscuro.IsCreado());
    EXPECT_EQ(FiltroMisionOscuro.curvas[0].puntos[4].y, 144);
    FiltroMision.Libera();
    FiltroOscuro.Libera();
    FiltroMisionOscuro.Libera();
}

TEST(ListaEscenarios, AThreeDBackgroundNotShownIsFreedAfterItsKeepAlive)
{
    ListaPrueba p;
    ASSERT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 3D .FICHERO F.3D ] [ .NOMBRE B .TIPO 2D ] ) ]"), 0);
    Escenario& e = *p.lista.GetEscenario(0);
    EXPECT_EQ(e.fondoCargado, 0);
    EXPECT_EQ(e.puedeDescargar, 1);
    const std::vector<VisorEscenario> mira = {{0, 0, 0}};
    p.lista.EmpiezaFotograma(mira);
    p.lista.PreparaFotograma();
    p.lista.TerminaFotograma(0);
    EXPECT_EQ(e.fondoCargado, 1);
    EXPECT_EQ(VistaDe(e)->rutaFondo, "MISIONES\\DEMO\\F.3D");
    EXPECT_EQ(e.cuentaVida, VIDA_VISTAS_CORTA);
    const std::vector<VisorEscenario> otro = {{1, 2, 0}};
    for (int32_t f = 1; f <= VIDA_VISTAS_CORTA; ++f) {
        p.lista.EmpiezaFotograma(otro);
        p.lista.PreparaFotograma();
        p.lista.TerminaFotograma(f);
        EXPECT_EQ(e.fondoCargado, f < VIDA_VISTAS_CORTA ? 1 : 0) << f;
    }
    EXPECT_EQ(VistaDe(e)->fondosLiberados, 1);
    EXPECT_EQ(p.lista.GetEscenario(1)->vistasMostradas & 4u, 4u);
    // Shown again, it loads at once.
    p.lista.EmpiezaFotograma(mira);
    p.lista.PreparaFotograma();
    EXPECT_EQ(e.fondoCargado, 1);
    EXPECT_EQ(VistaDe(e)->fondosCargados, 2);
}

TEST(ListaEscenarios, AdditionalScenariosAreShownWithinTheirAngles)
{
    ListaPrueba p;
    ASSERT_EQ(p.Carga(R"([ .ESCENARIOS (
        [ .NOMBRE A .TIPO 2D .ADICIONALES ( [ .ESCENARIO b .ANGULOS_VISIBLE ( 270 90 ) ] [ .ESCENARIO C ] ) ]
        [ .NOMBRE B .TIPO 2D ] [ .NOMBRE C .TIPO 2D ] ) ])"),
              0);
    EXPECT_EQ(VistaDe(*p.lista.GetEscenario(0))->adicionales.size(), 2u);
    p.lista.EmpiezaFotograma({{0, 0, 0x20000000u}});  // 45 degrees: inside the range wrapping through 0
    EXPECT_EQ(p.lista.numMostrados, 3);
    EXPECT_EQ(p.lista.mostrados[1].soloAdicional, 1);
    p.lista.TerminaFotograma(0);
    p.lista.EmpiezaFotograma({{0, 0, 0x80000000u}});  // 180: outside
    EXPECT_EQ(p.lista.numMostrados, 2);
    EXPECT_EQ(p.lista.mostrados[1].escenario, p.lista.GetEscenario(2));
    p.lista.TerminaFotograma(0);
}

TEST(ListaEscenarios, SubstitutionsReloadTheWaterAndAreRecordedUpToEight)
{
    ListaPrueba p;
    ASSERT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D .IDS_CAMBIOS_YUV_NO_AFECTAN_AGUA ( 7 ) "
                      ".SPEEDAGUA ( [ .MALLA M .VISTA 0 ] ) ] ) ]"),
              0);
    Escenario& e = *p.lista.GetEscenario(0);
    p.lista.ActivaVariante(0, 7);
    p.lista.ActivaVariante(0, 3);
    EXPECT_EQ(VistaDe(e)->cargasAgua, (std::vector<bool>{false, true}));
    EXPECT_EQ(VistaDe(e)->animaciones.size(), 3u);  // read, then once per substitution
    EXPECT_EQ(p.cargador->sustituciones, (std::vector<std::string>{"0:7", "0:3"}));
    for (int32_t id = 10; id < 20; ++id) p.lista.ActivaVariante(0, id);
    EXPECT_EQ(e.numSustituciones, MAX_SUSTITUCIONES_ESCENARIO);
    EXPECT_EQ(e.sustituciones[7], 15);
    // A row outside the list only tells the loader.
    p.lista.ActivaVariante(9, 1);
    EXPECT_EQ(p.cargador->sustituciones.back(), "9:1");
}

TEST(ListaEscenarios, DiveDataByRow)
{
    ListaPrueba p;
    ASSERT_EQ(
        p.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D .DESTINOSALIDABUCEO B .ZONASBUCEO ( [ .ZONA Z .DESTINO b ] ) ] "
                "[ .NOMBRE B .TIPO 2D ] ) ]"),
        0);
    EXPECT_EQ(p.lista.GetEscenarioSalidaBuceo(0), 1);
    EXPECT_EQ(p.lista.GetEscenarioBuceo(0), -1);
    EXPECT_EQ(p.lista.GetEscenarioBuceo(5), -1);
    EXPECT_EQ(p.lista.GetNumZonasBuceo(0), 1);
    EXPECT_EQ(p.lista.GetNumZonasBuceo(-1), 0);
    EXPECT_EQ(p.lista.GetZonaBuceo(0, 0), -1);  // no scene geometry holds the zone
    EXPECT_EQ(p.lista.GetZonaBuceo(0, 3), 0);
    EXPECT_EQ(p.lista.GetZonaBuceo(7, 0), -1);
    EXPECT_EQ(p.lista.GetDestinoZonaBuceo(0, 0), 1);
    EXPECT_EQ(p.lista.GetDestinoZonaBuceo(0, 1), 0);
}

}  // namespace

namespace {

using namespace prueba_escenarios;

TEST(ListaEscenarios, SavedFileNamesRoundTripAndRegisterAgain)
{
    ListaPrueba p;
    ASSERT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D .CARGADINAMICA A.FCD ] [ .NOMBRE B .TIPO 2D ] ) ]"), 0);
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(p.lista.GrabaCargaFicheros(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    EXPECT_EQ(n, 4u + 2u * TAM_FICHERO_DINAMICO);
    const std::vector<uint8_t> bytes(d, d + n);
    // Loading makes a new loader (a direct one without the streaming option) and registers the
    // names again; the scenarios themselves come from the rest of the saved world.
    FlujoLecturaMemoria r;
    r.SetDatos(bytes.data(), n);
    ASSERT_EQ(p.lista.GrabaCargaFicheros(CARGA, &r), 0);
    EXPECT_STREQ(p.lista.GetFicheroDinamico(0), "A.FCD");
    EXPECT_FALSE(p.lista.GetCargador()->IsDinamico());
    for (uint32_t corte = 1; corte < n; ++corte) {
        r.SetDatos(bytes.data(), corte);
        EXPECT_EQ(p.lista.GrabaCargaFicheros(CARGA, &r), 1) << corte;
    }
}

TEST(ListaEscenarios, PinnedCharactersKeepTheirBackgroundsLoaded)
{
    Configuracion opciones;
    opciones.bichosFijaEscenarios3DEnMem = true;
    Configuracion* previa = g_Configuracion;
    g_Configuracion = &opciones;
    {
        ListaPrueba p;
        ASSERT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 3D ] [ .NOMBRE B .TIPO 3D ] ) ]"), 0);
        Bicho comando;
        comando.SetEscenario(0);
        p.lista.RegistraBichoFijo(&comando);
        p.lista.RegistraBichoFijo(&comando);
        EXPECT_EQ(p.lista.bichosFijos.size(), 1u);
        Escenario& a = *p.lista.GetEscenario(0);
        Escenario& b = *p.lista.GetEscenario(1);
        p.lista.EmpiezaFotograma({});
        p.lista.PreparaFotograma();
        EXPECT_EQ(a.fondoCargado, 1);
        EXPECT_EQ(a.usuarios, 1);
        EXPECT_EQ(a.puedeDescargar, 0);
        for (int32_t f = 0; f < 2 * VIDA_VISTAS_CORTA; ++f) p.lista.GestionaVistas();
        EXPECT_EQ(a.fondoCargado, 1);  // pinned: never freed
        comando.SetEscenario(1);
        p.lista.GestionaVistas();
        EXPECT_EQ(b.fondoCargado, 1);
        EXPECT_EQ(a.usuarios, 0);
        EXPECT_EQ(a.puedeDescargar, 1);
        EXPECT_EQ(a.cuentaVida, VIDA_VISTAS_CORTA);  // counted down from the next frame on
        comando.SetEscenario(-1);  // pins nothing
        p.lista.GestionaVistas();
        EXPECT_EQ(b.usuarios, 0);
    }
    g_Configuracion = previa;
}

}  // namespace
