// Reading scenario entries: the keys and their defaults, the special entry, night files, the
// failures that leave a scenario without its view, and the data-folder rule for file names.
#include "Juego/Escenarios/EscenariosPrueba.h"

namespace {

using namespace prueba_escenarios;

TEST(LecturaEscenario, AMinimalEntryTakesEveryDefault)
{
    ListaPrueba p;
    ASSERT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE EXTERIOR .TIPO 2D .FICHERO EXT.IMG ] ) ]"), 0);
    const Escenario& e = *p.lista.GetEscenario(0);
    EXPECT_EQ(e.tipo, Escenario::TIPO_2D);
    EXPECT_FLOAT_EQ(e.zoomBase, 1.0f);
    EXPECT_FLOAT_EQ(e.alturasVisionDummys[0], 5000.0f);
    EXPECT_FLOAT_EQ(e.alturasVisionDummys[3], 8000.0f);
    EXPECT_FLOAT_EQ(e.GetFactorVision(3), 1.75f);
    EXPECT_EQ(e.filtroEnAgua, 1);
    EXPECT_EQ(e.primerTickLluvia, -1);
    EXPECT_EQ(e.padre, -1);
    EXPECT_EQ(e.camaraDefecto, 1);
    EXPECT_EQ(e.limiteCasa, 1);
    EXPECT_FLOAT_EQ(e.anguloSombra, 160.0f);
    EXPECT_FLOAT_EQ(e.elongSombra, 0.5f);
    const uint8_t burbujas[6] = {0, 128, 128, 0, 0, 0};
    EXPECT_TRUE(std::equal(burbujas, burbujas + 6, e.coloresBurbujas));
    EXPECT_EQ(e.destinoBuceo, -1);
    EXPECT_EQ(e.posGiro.x, FLT_MAX);
    EXPECT_FALSE(e.TienePosGiro());
    EXPECT_EQ(e.correspondencia.tipo, Correspondencia::NINGUNA);
    EXPECT_EQ(e.controladorLimites, nullptr);  // 2D
    EXPECT_EQ(e.bloquesActivos, ~uint64_t(0));
    EXPECT_EQ(e.fondoCargado, 1);
    EXPECT_EQ(e.puedeDescargar, 0);
    // No scene geometry: the surface is constant at height 0.
    EXPECT_EQ(e.modoSuperficie, Escenario::SUPERFICIE_CONSTANTE);
    ASSERT_EQ(p.vistas.cargas.size(), 1u);
    EXPECT_EQ(p.vistas.cargas[0], "2D:MISIONES\\DEMO\\EXT.IMG|||");
}

TEST(LecturaEscenario, ColoursAndSpecialEntries)
{
    ListaPrueba p;
    ASSERT_EQ(p.Carga(R"([
      .ESCENARIOS ( [ .NOMBRE EXTERIOR .TIPO 2D .COLOR_FONDO ( 255 128 8 ) .ELONGSOMBRA 3
                      .COLORVISTAALEMANCERCA ( 1 2 3 ) .COLORSOMBRA ( 300 20 30 ) ]
                    [ .NOMBRE Interior .TIPO 2D ] )
      .ESPECIAL_ESCENARIOS ( [ .NOMBRE exterior .ELONGSOMBRA 9 ]
                             [ .NOMBRE EXTERIOR .ELONGSOMBRA 2 .COLORVISTAALIADOLEJOS ( 8 4 16 ) ] )
    ])"),
              0);
    const Escenario& e = *p.lista.GetEscenario(0);
    EXPECT_EQ(e.colorFondo, (0xF8u << 8) | (0x80u << 3) | 1u);
    EXPECT_EQ(VistaDe(e)->colorFondo, e.colorFondo);
    // The special entry matches the exact name only; its keys replace the entry's.
    EXPECT_FLOAT_EQ(e.elongSombra, 2.0f);
    EXPECT_EQ(e.coloresAliadoDados[1], 1);
    EXPECT_EQ(e.coloresAliado[1], ColorRGB565(8, 4, 16));
    EXPECT_EQ(e.coloresEnemigoDados[0], 0);
    EXPECT_EQ(e.colorSombra[0], uint8_t(300 & 0xFF));
    // Without a special entry of its name, the scenario's own entry answers.
    EXPECT_FLOAT_EQ(p.lista.GetEscenario(1)->elongSombra, 0.5f);
}

TEST(LecturaEscenario, NightFilesAndLightModes)
{
    const char* texto = R"([ .ESCENARIOS ( [ .NOMBRE EXT .TIPO 2D .NOCTURNO 1 .FICHERO DIA.IMG .FICHERO_NOCHE NOCHE.IMG
        .AGUA DIA.AGU .AGUA_NOCHE NOCHE.AGU .PALETA_NOCHE_AGUA NOCHE.PAL .SUPERBITMAPS SB.BMP ]
        [ .NOMBRE SEPIA .TIPO 2D .VIRADO_SEPIA 1 .FICHERO S.IMG .AGUA S.AGU .FICHERO_NOCHE N.IMG ] ) ])";
    struct Caso {
        int32_t modoMundo;
        int32_t luzNoche, luzSepia;
    };
    for (const Caso c : {Caso{0, 0, 0}, Caso{1, 1, 0}, Caso{2, 0, 2}}) {
        ListaPrueba p;
        ASSERT_EQ(p.Carga(texto, c.modoMundo), 0);
        const Escenario& noche = *p.lista.GetEscenario(0);
        const Escenario& sepia = *p.lista.GetEscenario(1);
        // The night files are chosen even when the world is not at night.
        EXPECT_EQ(noche.ficheroImagen, "NOCHE.IMG");
        EXPECT_EQ(noche.ficheroAgua, "MISIONES\\DEMO\\NOCHE.AGU");
        EXPECT_EQ(noche.paletaNocheAgua, "NOCHE.PAL");
        EXPECT_EQ(noche.superBitmaps, "MISIONES\\DEMO\\SB.BMP");
        EXPECT_EQ(sepia.ficheroImagen, "S.IMG");
        EXPECT_EQ(sepia.paletaNocheAgua, "");
        EXPECT_EQ(noche.modoLuz, c.luzNoche) << c.modoMundo;
        EXPECT_EQ(sepia.modoLuz, c.luzSepia) << c.modoMundo;
        // A scenario with a light mode gets the mission filter, on its water too.
        EXPECT_EQ(VistaDe(noche)->filtro != nullptr, c.luzNoche != 0);
        EXPECT_EQ(VistaDe(noche)->filtroAgua, c.luzNoche != 0);
    }
}

// An error in one entry cuts that entry's read short and leaves the rest of its record at the
// defaults; the list loads, with the scenarios after it read whole.
TEST(LecturaEscenario, AReadErrorCutsOnlyThatEntryShort)
{
    struct Caso {
        const char* entrada;
        const char* motivo;
        bool conVista;
        bool sombraLeida;  // whether ".ANGULOSOMBRA 90" is still reached
    };
    const Caso casos[] = {
        {"[ .NOMBRE A ]", "no TIPO", false, false},
        {"[ .NOMBRE A .TIPO 4D ]", "unknown TIPO", false, false},
        {"[ .NOMBRE A .TIPO 2D .ZONAS_SOMBRA_ALTERNATIVA ( NINGUNA OTRA ) ]", "shadow zone naming no zone", true,
         false},
        {"[ .NOMBRE A .TIPO 2D .SPEEDAGUA ( [ .VISTA 1 ] ) ]", "water speed without a mesh", true, false},
        {"[ .NOMBRE A .TIPO 2D .SPEEDAGUA ( [ .MALLA M ] ) ]", "water speed without a view", true, false},
        {"[ .NOMBRE A .TIPO 2D .CONTORNOS ( [ .POLY ( ( 0 0 ) ) ] ) ]", "contour without a view", true, false},
        {"[ .NOMBRE A .TIPO 3D .CONTROLADOR_LIMITES_3D [ .CAJA_LIMITE_3D ( ( 0 0 0 ) ( 1 1 1 ) ) ] ]",
         "limits without a pivot", true, true},
        {"[ .NOMBRE A .TIPO 2D .FICHERO \"..\\\\..\\\\FUERA.IMG\" ]", "image outside the data folder", false, false},
        {"[ .NOMBRE A .TIPO 2D .AGUA \"\\\\ABS.AGU\" ]", "absolute water file", false, false},
        {"[ .NOMBRE A .TIPO 2D .SUPERBITMAPS C:SB.BMP ]", "super bitmaps on a drive", false, false},
    };
    for (const Caso& c : casos) {
        std::string entrada = c.entrada;
        entrada.insert(entrada.size() - 1, ".ANGULOSOMBRA 90 ");
        ListaPrueba p;
        ASSERT_EQ(p.Carga("[ .ESCENARIOS ( " + entrada + " [ .NOMBRE B .TIPO 2D .ANGULOSOMBRA 45 ] ) ]"), 0)
            << c.motivo;
        EXPECT_EQ(p.lista.cargado, 1) << c.motivo;
        ASSERT_EQ(p.lista.GetNumEscenarios(), 2) << c.motivo;
        const Escenario& a = *p.lista.GetEscenario(0);
        EXPECT_EQ(a.vista != nullptr, c.conVista) << c.motivo;
        EXPECT_FLOAT_EQ(a.anguloSombra, c.sombraLeida ? 90.0f : 160.0f) << c.motivo;
        // No file outside the data folder was handed to a view.
        for (const std::string& carga : p.vistas.cargas) EXPECT_EQ(carga.find(".."), std::string::npos) << carga;
        const Escenario& b = *p.lista.GetEscenario(1);
        EXPECT_NE(b.vista, nullptr) << c.motivo;
        EXPECT_FLOAT_EQ(b.anguloSombra, 45.0f) << c.motivo;
    }
    // Two alternative shadow zones of which the first names no zone: the count is 2 and both
    // indexes stay -1.
    ListaPrueba sombras;
    ASSERT_EQ(sombras.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D .ZONAS_SOMBRA_ALTERNATIVA ( X Y ) ] ) ]"), 0);
    const Escenario& a = *sombras.lista.GetEscenario(0);
    EXPECT_EQ(a.numZonasSombraAlternativa, 2);
    EXPECT_EQ(a.zonasSombraAlternativa[0], -1);
    EXPECT_EQ(a.zonasSombraAlternativa[1], -1);
    // The view's set-up failing, or nothing to make views with, leaves the scenario without a view.
    ListaPrueba falla;
    falla.vistas.resultadoCarga = 3;
    ASSERT_EQ(falla.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D ] ) ]"), 0);
    EXPECT_EQ(falla.lista.GetEscenario(0)->vista, nullptr);
    ListaPrueba sinVistas;
    sinVistas.lista.SetServicios({});
    ASSERT_EQ(sinVistas.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D ] ) ]"), 0);
    EXPECT_EQ(sinVistas.lista.GetEscenario(0)->vista, nullptr);
}

TEST(LecturaEscenario, ARecordNeverReadHasNoSurface)
{
    Escenario e;
    EXPECT_FLOAT_EQ(e.GetZSuperficie(nullptr, {}), 1e8f);
    EXPECT_EQ(e.GetVistaCercana(0.0f), -1);
    e.modoSuperficie = Escenario::SUPERFICIE_SOBRE_SECTOR;
    e.zSuperficie = 10.0f;
    EXPECT_FLOAT_EQ(e.GetZSuperficie(nullptr, {}), 1e8f);
}

TEST(LecturaEscenario, CamerasContoursLimitsAndLookups)
{
    ListaPrueba p;
    ASSERT_EQ(p.Carga(R"([ .ESCENARIOS (
      [ .NOMBRE ESCENA .TIPO 2d .INCLINACION 30 .CAMARAS ( 0 90 ) .CAMARASINC ( )
        .CONTORNOS ( [ .VISTA 1 .POLY ( ( 0 0 ) ( 1 0 ) ( 1 1 ) ) ] [ .VISTA 1 .POLY ( ( 5 5 ) ) ] )
        .LIMITE3D ninguno .ZSUPERFICIE 12 .DESTINOBUCEO otra .ESCENARIO_PADRE_VISUALIZABLE OTRA
        .SPEEDAGUA ( [ .MALLA RIO .VISTA 2 .SPEED ( 3 4 ) ] )
        .LINEAS_DE_ROCE ( [ .POS0 ( 0 0 0 ) .POS1 ( 10 0 0 ) .GIRO_PERMITIDO clock ]
                          [ .POS0 ( 0 0 0 ) .POS1 ( 0 10 0 ) .GIRO_PERMITIDO ANTICLOCK ] ) ]
      [ .NOMBRE OTRA .TIPO 2D .CAMARASINC ( ( 45 20 ) ) .LIMITE3D raro ] ) ])"),
              0);
    const Escenario& e = *p.lista.GetEscenario(0);
    ASSERT_EQ(e.camaras.size(), 2u);  // an empty CAMARASINC keeps CAMARAS
    EXPECT_FLOAT_EQ(e.camaras[1].angulo, 90.0f);
    EXPECT_FLOAT_EQ(e.camaras[1].inclinacion, 30.0f);
    const Escenario& otra = *p.lista.GetEscenario(1);
    ASSERT_EQ(otra.camaras.size(), 1u);
    EXPECT_FLOAT_EQ(otra.camaras[0].inclinacion, 20.0f);
    ASSERT_NE(e.GetContorno(1), nullptr);
    EXPECT_EQ(e.GetContorno(1)->puntos.size(), 1u);  // the later entry
    EXPECT_EQ(e.GetContorno(0), nullptr);
    EXPECT_EQ(e.limiteCasa, 0);
    EXPECT_EQ(otra.limiteCasa, 1);
    EXPECT_FLOAT_EQ(e.GetZSuperficie(nullptr, {}), 12.0f);
    EXPECT_EQ(e.destinoBuceo, 1);
    EXPECT_EQ(e.padre, 1);
    ASSERT_EQ(e.lineasRoce.size(), 2u);
    EXPECT_EQ(e.lineasRoce[0]->giroPermitido, LineaRoce::GIRO_AMBOS);  // "clock" is not "CLOCK"
    EXPECT_EQ(e.lineasRoce[1]->giroPermitido, LineaRoce::GIRO_ANTIHORARIO);
    EXPECT_FLOAT_EQ(e.lineasRoce[0]->normal.y, 10.0f);
    ASSERT_EQ(VistaDe(e)->animaciones.size(), 1u);
    EXPECT_EQ(VistaDe(e)->animaciones[0], "2:RIO:3,4");
    EXPECT_EQ(p.lista.BuscaIndice("escena"), 0);
    EXPECT_EQ(p.lista.BuscaEscenario("nada"), nullptr);
    EXPECT_EQ(p.lista.GetEscenario(2), nullptr);
    EXPECT_EQ(p.lista.GetEscenario(-1), nullptr);
}

TEST(LecturaEscenario, NearestCameraView)
{
    ListaPrueba p;
    p.vistas.angulosVistas = {0x00000000u, 0x40000000u, 0xC0000000u, 0x40000000u};
    p.vistas.vistasExcluidas = {true, false, false, false};
    ASSERT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D ] [ .NOMBRE B .TIPO 3D ] ) ]"), 0);
    const Escenario& e = *p.lista.GetEscenario(0);
    EXPECT_EQ(e.GetVistaCercana(80.0f), 1);  // two views at 90: the first
    EXPECT_EQ(e.GetVistaCercana(10.0f), 1);  // view 0 is excluded; 90 is nearer than 270
    EXPECT_EQ(e.GetVistaCercana(-100.0f), 2);
    EXPECT_EQ(p.lista.GetEscenario(1)->GetVistaCercana(90.0f), -1);  // 3D
}

// "PUNTO_CAMARA": a fixed world point, three finite numbers; anything else is refused with the
// reason and leaves the scenario without a camera point, the rest of its entry read.
TEST(LecturaEscenario, ACameraPointIsAFixedPointOfThreeNumbers)
{
    ListaPrueba p;
    ASSERT_EQ(
        p.Carga("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D ] [ .NOMBRE B .TIPO 3D .PUNTO_CAMARA ( 1835 1710.5 -2 ) ] ) ]"),
        0);
    EXPECT_FALSE(p.lista.GetEscenario(0)->puntoCamara.IsDefinido());
    const PuntoCamara& punto = p.lista.GetEscenario(1)->puntoCamara;
    ASSERT_TRUE(punto.IsDefinido());
    EXPECT_EQ(punto.tipo, PuntoCamara::FIJO);
    const Vector3D v = punto.GetPosicion(nullptr);
    EXPECT_FLOAT_EQ(v.x, 1835.0f);
    EXPECT_FLOAT_EQ(v.y, 1710.5f);
    EXPECT_FLOAT_EQ(v.z, -2.0f);
    EXPECT_FLOAT_EQ(punto.GetPosicionPropia().y, 1710.5f);

    struct Caso {
        const char* valor;
        const char* motivo;
    };
    const Caso casos[] = {
        {"( 1 2 )", "three numbers"},       {"( 1 2 3 4 )", "three numbers"},
        {"1835", "three numbers"},          {"[ .X 1 .Y 2 .Z 3 ]", "three numbers"},
        {"( 1 DOS 3 )", "finite number"},   {"( 1 2 3x )", "finite number"},
        {"( 1 ( 2 ) 3 )", "finite number"}, {"( 1 2 [ .Z 3 ] )", "finite number"},
        {"( 1 1e999 3 )", "finite number"}, {"( nan 2 3 )", "finite number"},
    };
    for (const Caso& c : casos) {
        ListaPrueba mala;
        ASSERT_EQ(mala.Carga(std::string("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 2D .PUNTO_CAMARA ") + c.valor +
                             " .ANGULOSOMBRA 90 ] ) ]"),
                  0)
            << c.valor;
        const Escenario& e = *mala.lista.GetEscenario(0);
        EXPECT_FALSE(e.puntoCamara.IsDefinido()) << c.valor;
        EXPECT_FLOAT_EQ(e.anguloSombra, 90.0f) << c.valor;
        // The reason the loader gives.
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto((std::string("[ .P ") + c.valor + " ]").c_str(), nullptr), 0) << c.valor;
        PuntoCamara leido;
        leido.tipo = PuntoCamara::FIJO;
        const char* motivo = leido.Lee(*f.GetRaiz()->GetHijo("P"));
        ASSERT_NE(motivo, nullptr) << c.valor;
        EXPECT_NE(std::string(motivo).find(c.motivo), std::string::npos) << c.valor << ": " << motivo;
        EXPECT_FALSE(leido.IsDefinido()) << c.valor;
    }
}

}  // namespace
