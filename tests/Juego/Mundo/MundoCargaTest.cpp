// The world section loader: the demo mission's world at each difficulty, every failing step
// leaving an empty world, the sections taken from the base file, and the steps read through
// the faces of parts not built yet.
#include <algorithm>
#include <cstring>

#include "Juego/Motores/PathTool.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Mundo/PuntosHuida.h"
#include "Juego/Mundo/ZonasPerdidas.h"
#include "data/ParGlobal.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using namespace prueba_mundo;

std::vector<std::string> Nombres(Mundo& mundo)
{
    std::vector<std::string> nombres;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&mundo.Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
        nombres.push_back(it.Actual()->GetNombre());
    it.Termina();
    return nombres;
}

bool TieneZona(const PoligonoMapa* p, int32_t zona) { return p && (p->zonas[zona >> 5] >> (zona & 31) & 1u); }

using MundoDemo = EntornoMundo;

TEST_F(MundoDemo, LoadsAtEachDifficultyWithItsBichos)
{
    const struct {
        int32_t dificultad;
        std::vector<std::string> bichos;
    } casos[] = {
        {0,
         {"PistolaComando",
          "MetralletaComando",
          "RifleComando",
          "BazookaComando",
          "ArponComando",
          "TirachinasComando",
          "BombaHumoComando",
          "GranadasComando",
          "MolotovComando",
          "COMANDO",
          "PistolaEspia",
          "CargadorEspia",
          "BotiquinEspia",
          "BotiquinesEspia",
          "RifleFrancoEspia",
          "CargadorEspia2",
          "ESPIA",
          "Tenazas",
          "UniformeSoldado",
          "UniformeOficial",
          "TrajeFrio",
          "VestidoMirelda",
          "RATERO",
          "BRUNDO",
          "U_Guardia1",
          "Guardia1",
          "U_CentinelaPuente",
          "CentinelaPuente",
          "U_VigiaNieve",
          "VigiaNieve",
          "U_Observador",
          "Observador",
          "U_Invasor1",
          "Invasor1",
          "U_Invasor2",
          "Invasor2",
          "AlambradaHueco",
          "FaroGarita1",
          "FaroGarita2",
          "Caja",
          "CajaMunicion",
          "VallaMadera",
          "Barril",
          "Pistola",
          "Botiquin",
          "CajaGranadas",
          "MochilaSuelta",
          "Coleccionable",
          "Cuchillo1",
          "Cuchillo2",
          "Cuchillo3",
          "LataComida1",
          "LataComida2",
          "CargadoresPistola",
          "CargadoresPistola2",
          "CargadorRifle",
          "CargadorRifleCorto",
          "CargadorZeta",
          "CargadorArpon",
          "CargadorBazooka",
          "Soplete",
          "Prismaticos",
          "Pala",
          "AmpollaVeneno",
          "MaquinaEnigma",
          "DocsEnigma",
          "SantoYSena",
          "RodillosEnigma",
          "Trapo",
          "MapaInventario",
          "GranadaGranadero",
          "DocCodigos",
          "DocMapa",
          "DocReferencia",
          "Botiquin2",
          "ComidaPerro",
          "ComidaPerroNarcotizada",
          "Tabaco",
          "Molotov",
          "ComidaPeces",
          "Muneco",
          "Senuelo",
          "ActivadorSenuelo",
          "Granadas",
          "BombaGas",
          "BombaHumo",
          "BombaRemota1",
          "BombaRemota2",
          "Minas",
          "DetectorMinas",
          "Detonador",
          "BombaTiempo",
          "BidonCombustible",
          "Botella",
          "Botella2",
          "BotellaNarcotizada",
          "Narcoticos",
          "Jeringuilla",
          "Espejo",
          "Interruptor",
          "Telefono",
          "Radio",
          "CajaFuerte",
          "JeepAveriado",
          "Jeep",
          "Tanque",
          "Neumatica",
          "Vagoneta",
          "Maquinista",
          "Morsa",
          "Cocodrilo",
          "Nutria",
          "Tiburon",
          "Patrullera",
          "Reflector",
          "Pelota",
          "Locomotora",
          "Globo",
          "CajaEdificio1",
          "CajaEdificio2",
          "CajaEdificio3",
          "PuertaCandado",
          "PuertaCerrada",
          "Ganzua",
          "LlavePuerta",
          "EscalaEdificio",
          "VentanaMirador",
          "VentanaCanalon",
          "VentanaCable",
          "PosteCable",
          "VentanaAlta",
          "Arbusto",
          "PuertaOeste",
          "PuertaOesteDentro",
          "PortonCorredizo",
          "VallaElectrica",
          "Trampolin",
          "Poste",
          "GanchoSuelo",
          "EscalaPortatil",
          "EscalaCuerda",
          "PuertaGaraje",
          "Rampa",
          "U_Centinela",
          "Centinela",
          "Ascensor",
          "PuertaSector",
          "MinaRio",
          "PATRULLA_RIO_S",
          "U_PATRULLA_RIO_S",
          "PATRULLA_RIO_0_0",
          "U_PATRULLA_RIO_0_0",
          "PATRULLA_RIO_1_0",
          "U_PATRULLA_RIO_1_0"}},
        {1,
         {"PistolaComando",
          "MetralletaComando",
          "RifleComando",
          "BazookaComando",
          "ArponComando",
          "TirachinasComando",
          "BombaHumoComando",
          "GranadasComando",
          "MolotovComando",
          "COMANDO",
          "PistolaEspia",
          "CargadorEspia",
          "BotiquinEspia",
          "BotiquinesEspia",
          "RifleFrancoEspia",
          "CargadorEspia2",
          "ESPIA",
          "Tenazas",
          "UniformeSoldado",
          "UniformeOficial",
          "TrajeFrio",
          "VestidoMirelda",
          "RATERO",
          "BRUNDO",
          "U_Guardia1",
          "Guardia1",
          "U_Guardia2",
          "Guardia2",
          "U_CentinelaPuente",
          "CentinelaPuente",
          "U_VigiaNieve",
          "VigiaNieve",
          "U_Observador",
          "Observador",
          "U_Invasor1",
          "Invasor1",
          "U_Invasor2",
          "Invasor2",
          "AlambradaHueco",
          "FaroGarita1",
          "FaroGarita2",
          "Caja",
          "CajaMunicion",
          "VallaMadera",
          "Barril",
          "Pistola",
          "Botiquin",
          "CajaGranadas",
          "MochilaSuelta",
          "Coleccionable",
          "Cuchillo1",
          "Cuchillo2",
          "Cuchillo3",
          "LataComida1",
          "LataComida2",
          "CargadoresPistola",
          "CargadoresPistola2",
          "CargadorRifle",
          "CargadorRifleCorto",
          "CargadorZeta",
          "CargadorArpon",
          "CargadorBazooka",
          "Soplete",
          "Prismaticos",
          "Pala",
          "AmpollaVeneno",
          "MaquinaEnigma",
          "DocsEnigma",
          "SantoYSena",
          "RodillosEnigma",
          "Trapo",
          "MapaInventario",
          "GranadaGranadero",
          "DocCodigos",
          "DocMapa",
          "DocReferencia",
          "ComidaPerro",
          "ComidaPerroNarcotizada",
          "Tabaco",
          "Molotov",
          "ComidaPeces",
          "Muneco",
          "Senuelo",
          "ActivadorSenuelo",
          "Granadas",
          "BombaGas",
          "BombaHumo",
          "BombaRemota1",
          "BombaRemota2",
          "Minas",
          "DetectorMinas",
          "Detonador",
          "BombaTiempo",
          "BidonCombustible",
          "Botella",
          "Botella2",
          "BotellaNarcotizada",
          "Narcoticos",
          "Jeringuilla",
          "Espejo",
          "Interruptor",
          "Telefono",
          "Radio",
          "CajaFuerte",
          "JeepAveriado",
          "Jeep",
          "Tanque",
          "Neumatica",
          "Vagoneta",
          "Maquinista",
          "Morsa",
          "Cocodrilo",
          "Nutria",
          "Tiburon",
          "Patrullera",
          "Reflector",
          "Pelota",
          "Locomotora",
          "Globo",
          "CajaEdificio1",
          "CajaEdificio2",
          "CajaEdificio3",
          "PuertaCandado",
          "PuertaCerrada",
          "Ganzua",
          "LlavePuerta",
          "EscalaEdificio",
          "VentanaMirador",
          "VentanaCanalon",
          "VentanaCable",
          "PosteCable",
          "VentanaAlta",
          "Arbusto",
          "PuertaOeste",
          "PuertaOesteDentro",
          "PortonCorredizo",
          "VallaElectrica",
          "Trampolin",
          "Poste",
          "GanchoSuelo",
          "EscalaPortatil",
          "EscalaCuerda",
          "PuertaGaraje",
          "Rampa",
          "U_Centinela",
          "Centinela",
          "Ascensor",
          "PuertaSector",
          "MinaRio",
          "PATRULLA_RIO_S",
          "U_PATRULLA_RIO_S",
          "PATRULLA_RIO_0_0",
          "U_PATRULLA_RIO_0_0",
          "PATRULLA_RIO_1_0",
          "U_PATRULLA_RIO_1_0"}},
        {2,
         {"PistolaComando",
          "MetralletaComando",
          "RifleComando",
          "BazookaComando",
          "ArponComando",
          "TirachinasComando",
          "BombaHumoComando",
          "GranadasComando",
          "MolotovComando",
          "COMANDO",
          "PistolaEspia",
          "CargadorEspia",
          "BotiquinEspia",
          "BotiquinesEspia",
          "RifleFrancoEspia",
          "CargadorEspia2",
          "ESPIA",
          "Tenazas",
          "UniformeSoldado",
          "UniformeOficial",
          "TrajeFrio",
          "VestidoMirelda",
          "RATERO",
          "BRUNDO",
          "U_Guardia1",
          "Guardia1",
          "U_Guardia2",
          "Guardia2",
          "U_Guardia3",
          "Guardia3",
          "U_CentinelaPuente",
          "CentinelaPuente",
          "U_VigiaNieve",
          "VigiaNieve",
          "U_Observador",
          "Observador",
          "U_Invasor1",
          "Invasor1",
          "U_Invasor2",
          "Invasor2",
          "AlambradaHueco",
          "FaroGarita1",
          "FaroGarita2",
          "Perro",
          "Caja",
          "CajaMunicion",
          "VallaMadera",
          "Barril",
          "Pistola",
          "Botiquin",
          "CajaGranadas",
          "MochilaSuelta",
          "Coleccionable",
          "Cuchillo1",
          "Cuchillo2",
          "Cuchillo3",
          "LataComida1",
          "LataComida2",
          "CargadoresPistola",
          "CargadoresPistola2",
          "CargadorRifle",
          "CargadorRifleCorto",
          "CargadorZeta",
          "CargadorArpon",
          "CargadorBazooka",
          "Soplete",
          "Prismaticos",
          "Pala",
          "AmpollaVeneno",
          "MaquinaEnigma",
          "DocsEnigma",
          "SantoYSena",
          "RodillosEnigma",
          "Trapo",
          "MapaInventario",
          "GranadaGranadero",
          "DocCodigos",
          "DocMapa",
          "DocReferencia",
          "ComidaPerro",
          "ComidaPerroNarcotizada",
          "Tabaco",
          "Molotov",
          "ComidaPeces",
          "Muneco",
          "Senuelo",
          "ActivadorSenuelo",
          "Granadas",
          "BombaGas",
          "BombaHumo",
          "BombaRemota1",
          "BombaRemota2",
          "Minas",
          "DetectorMinas",
          "Detonador",
          "BombaTiempo",
          "BidonCombustible",
          "Botella",
          "Botella2",
          "BotellaNarcotizada",
          "Narcoticos",
          "Jeringuilla",
          "Espejo",
          "Interruptor",
          "Telefono",
          "Radio",
          "CajaFuerte",
          "JeepAveriado",
          "Jeep",
          "Tanque",
          "Neumatica",
          "Vagoneta",
          "Maquinista",
          "Morsa",
          "Cocodrilo",
          "Nutria",
          "Tiburon",
          "Patrullera",
          "Reflector",
          "Pelota",
          "Locomotora",
          "Globo",
          "CajaEdificio1",
          "CajaEdificio2",
          "CajaEdificio3",
          "PuertaCandado",
          "PuertaCerrada",
          "Ganzua",
          "LlavePuerta",
          "EscalaEdificio",
          "VentanaMirador",
          "VentanaCanalon",
          "VentanaCable",
          "PosteCable",
          "VentanaAlta",
          "U_Francotirador",
          "Francotirador",
          "U_FusileroPuente",
          "FusileroPuente",
          "U_Granadero",
          "Granadero",
          "Arbusto",
          "PuertaOeste",
          "PuertaOesteDentro",
          "PortonCorredizo",
          "VallaElectrica",
          "Trampolin",
          "Poste",
          "GanchoSuelo",
          "EscalaPortatil",
          "EscalaCuerda",
          "PuertaGaraje",
          "Rampa",
          "U_Centinela",
          "Centinela",
          "Ascensor",
          "PuertaSector",
          "MinaRio",
          "PATRULLA_RIO_S",
          "U_PATRULLA_RIO_S",
          "PATRULLA_RIO_0_0",
          "U_PATRULLA_RIO_0_0",
          "PATRULLA_RIO_1_0",
          "U_PATRULLA_RIO_1_0"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.dificultad);
        g_dificultad = caso.dificultad;
        mundo = std::make_unique<Mundo>();
        mundo->SetServiciosEscenarios({&prueba_escenarios::CreaVistaFalsa, nullptr, &vistas});
        InstalacionJuego::PublicaMundo(mundo.get());
        ASSERT_EQ(CargaDemo(), 0);
        EXPECT_EQ(mundo->IsCargado(), 1);
        EXPECT_EQ(Nombres(*mundo), caso.bichos);
        // Every bicho stands on the floor of its scene; the base file's Guardia1 was dropped.
        for (const std::string& n : caso.bichos) {
            const Bicho* b = mundo->BuscaBicho(n.c_str());
            ASSERT_NE(b, nullptr) << n;
            EXPECT_NE(b->GetPoligono(), nullptr) << n;
        }
        EXPECT_EQ(mundo->BuscaBicho("Centinela")->GetEscenario(), 2);
        EXPECT_FLOAT_EQ(mundo->BuscaBicho("Guardia1")->GetPosicion().x, 900.0f);
    }
}

TEST_F(MundoDemo, BuildsTheWorldOfTheDemoMission)
{
    g_dificultad = 1;
    ASSERT_EQ(CargaDemo(), 0);
    Mundo& m = *mundo;
    EXPECT_STREQ(m.GetNombreMision(), "DATA\\MISIONES\\DEMO\\");
    EXPECT_FLOAT_EQ(m.GetAlturaReferencia(), -10000.0f);
    // Scenarios: the mission's two, then the base file's interior and the underwater scenarios
    // of the pond and the river; the night one reads its night sector file.
    ASSERT_EQ(m.GetNumEscenariosMundo(), 5);
    EXPECT_EQ(m.GetNumEscenario("interior"), 2);
    EXPECT_STREQ(m.GetGeometriaEscenario(1)->fichero, "DATA\\MISIONES\\DEMO\\EXTERIOR_NOCHE.SEC");
    EXPECT_STREQ(m.GetGeometriaEscenario(0)->fichero, "DATA\\MISIONES\\DEMO\\EXTERIOR.SEC");
    EXPECT_EQ(vistas.cargas.size(), 5u);
    // Floating zones: the guard post under its outline, the whole night scene.
    GeometriaEscenario& exterior = *m.GetGeometriaEscenario(0);
    const int32_t garita = exterior.BuscaIndiceZona("GARITA");
    ASSERT_GE(garita, 12);
    EXPECT_TRUE(TieneZona(exterior.GetPoligonoEnPunto(930, 430), garita));
    EXPECT_FALSE(TieneZona(exterior.GetPoligonoEnPunto(1470, 900), garita));
    GeometriaEscenario& noche = *m.GetGeometriaEscenario(1);
    const int32_t zonaNoche = noche.BuscaIndiceZona("NOCHE");
    ASSERT_GE(zonaNoche, 0);
    for (uint32_t i = 0; i < noche.GetNumPoligonosTotal(); ++i)
        EXPECT_TRUE(TieneZona(noche.GetPoligonoPorIndice(int32_t(i)), zonaNoche)) << i;
    // Exit points from the base file, each on a floor polygon.
    ASSERT_EQ(m.GetNumPuntosSalida(), 2);
    EXPECT_NE(m.GetPuntosSalida()[0].poligono, nullptr);
    EXPECT_FLOAT_EQ(m.GetPuntosSalida()[1].x, 3050.0f);
    EXPECT_EQ(m.GetColorVistaEnemigoFocoMundo(), 0xF800u);
    EXPECT_EQ(m.GetColorVistaAliadoFocoMundo(), 0xF81Fu);
    EXPECT_EQ(m.GetColorVistaEnemigoCercaMundo(), 0x11C3u);
    EXPECT_EQ(m.GetTonoHuellas(), 2);
    EXPECT_EQ(m.GetPintarPiesEnOrilla(), 1);
    // Role lists.
    Bicho* comando = m.BuscaBicho("Comando");
    EXPECT_TRUE(m.Listas().GetListaSelp().GetElementos().Contiene(comando));
    EXPECT_FALSE(m.Listas().GetListaSele().GetElementos().Contiene(comando));
    EXPECT_TRUE(m.Listas().GetListaEsqu().GetElementos().Contiene(m.BuscaBicho("Caja")));
    // Entes: a plain one and the river patrol, made by class name.
    ASSERT_NE(m.BuscaEnte("Alarma"), nullptr);
    EXPECT_EQ(m.BuscaEnte("Alarma")->tipo, 3);
    EXPECT_NE(m.BuscaEnte("PATRULLA_RIO"), nullptr);
    // The bank names its unnamed positions; the escape names resolve to them.
    ASSERT_TRUE(m.Gestores().GetBancoPosiciones());
    ASSERT_NE(m.Gestores().GetBancoPosiciones()->BuscaPosicion("PUENTE_NORTE_ 1"), nullptr);
    ASSERT_NE(m.Gestores().GetBancoPosiciones()->BuscaPosicion("vado_sur_ 1"), nullptr);
    EXPECT_EQ(
        static_cast<PosicionPrueba*>(m.Gestores().GetBancoPosiciones()->BuscaPosicion("VADO_SUR"))->actualizaciones, 1);
    const Posicion* puente = m.Gestores().GetBancoPosiciones()->BuscaPosicion("PUENTE_NORTE");
    ASSERT_NE(puente->posicion.poligono, nullptr);
    EXPECT_FLOAT_EQ(puente->posicion.z, puente->posicion.poligono->GetAlturaEn(1530, 850));
    ASSERT_TRUE(m.Gestores().GetPuntosHuida());
    EXPECT_EQ(m.Gestores().GetPuntosHuida()->GetResueltos().GetCuenta(), 2);
    EXPECT_EQ(m.Gestores().GetPuntosHuida()->BuscaPosicion("vado_sur"),
              m.Gestores().GetBancoPosiciones()->BuscaPosicion("VADO_SUR"));
    ASSERT_TRUE(m.Gestores().GetPuntosHuidaDisimulo());
    EXPECT_EQ(m.Gestores().GetPuntosHuidaDisimulo()->GetPuntos().GetCuenta(), 2);
    // Lost-target zones, found from a polygon of the guard post.
    ASSERT_TRUE(m.Gestores().GetZonasPerdidas());
    int32_t zona = -1;
    EXPECT_TRUE(m.Gestores().GetZonasPerdidas()->GetZonaDePoligono(exterior.GetPoligonoEnPunto(930, 430), zona, m));
    EXPECT_EQ(zona, 0);
    EXPECT_EQ(m.Gestores().GetZonasPerdidas()->GetZona(0)->GetPunto(1).x, 960.0f);
    // The steps of parts not built yet were skipped and said so.
    const auto& omitidos = m.GetPasosOmitidos();
    auto omitido = [&omitidos](const char* paso) {
        return std::find_if(omitidos.begin(), omitidos.end(),
                            [paso](const char* o) { return std::strcmp(o, paso) == 0; }) != omitidos.end();
    };
    for (const char* paso : {"GESTOR_RUIDOS", "GENERADOR_TOKENS"}) EXPECT_TRUE(omitido(paso)) << paso;
    // The squad roster was filled from the world, its names found whatever their case.
    EXPECT_FALSE(omitido("PLANTILLA"));
    EXPECT_EQ(GetBichoPlantilla(ALIADO_COMANDO), comando);
    EXPECT_EQ(GetIdentidadBicho(comando), ALIADO_COMANDO);
    EXPECT_EQ(GetBichoPlantilla(ALIADO_ESPIA), m.BuscaBicho("ESPIA"));
    EXPECT_EQ(GetBichoPlantilla(ALIADO_FRANCOTIRADOR), nullptr);
    // Emptied with the world, so that it never names a deleted bicho.
    m.LiberaSiCargado();
    EXPECT_EQ(GetBichoPlantilla(ALIADO_COMANDO), nullptr);
}

// Each mission breaks one step: the load fails and leaves nothing behind (the sanitizer's leak
// check covers what a count cannot see).
TEST_F(MundoDemo, AFailingStepLeavesAnEmptyWorld)
{
    const std::string bicho =
        "[ .TOKEN B .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ] .ANIMADOR ( AnimadorHumano [ ] ) ] ";
    const struct {
        const char* nombre;
        std::string mision;
    } casos[] = {
        {"no scenarios", "[ .MUNDO [ .BICHOS ( " + bicho + ") ] ]"},
        {"missing sector file", "[ .MUNDO [ .ESCENARIOS ( [ .NOMBRE EXTERIOR .SECTORES NADA.SEC ] ) ] ]"},
        {"sector file out of the folder",
         "[ .MUNDO [ .ESCENARIOS ( [ .NOMBRE EXTERIOR .SECTORES \"..\\X.SEC\" ] ) ] ]"},
        {"scenario without sector file",
         "[ .MUNDO [ .ESCENARIOS ( [ .NOMBRE EXTERIOR .SECTORES EXTERIOR.SEC .FICHERO E.VIS ] [ .NOMBRE OTRO "
         ".FICHERO O.VIS ] ) ] ]"},
        {"crowd file out of the folder", MisionExterior(".PARAMETRICA_CHUSMA \\ETC\\X.DAT")},
        {"script groups file out of the folder", MisionExterior(".FILE_GRUPOS_SCRIPT C:X.DAT")},
        {"floating zone of an unknown scenario",
         MisionExterior(".ZONASFLOTANTES ( [ .NOMBRE Z .ESCENARIO LUNA .TODO_EL_ESCENARIO 1 ] )")},
        {"floating zone without outlines", MisionExterior(".ZONASFLOTANTES ( [ .NOMBRE Z .ESCENARIO EXTERIOR ] )")},
        {"exit point without coordinates", MisionExterior(".EXIT_POINTS ( [ .ESC EXTERIOR ] )")},
        {"exit point off the floor", MisionExterior(".EXIT_POINTS ( [ .ESC EXTERIOR .XYZ ( -500 -500 0 ) ] )")},
        {"bicho that does not read", MisionExterior(".BICHOS ( " + bicho + "[ .TOKEN SINPOS ] )")},
        {"ente without class", MisionExterior(".BICHOS ( " + bicho + ") .ENTES ( ( ) )")},
        {"ente that does not read", MisionExterior(".ENTES ( ( Ente [ .TIPO 1 ] ) )")},
        {"escape points without names", MisionExterior(".GESTOR_PUNTOS_HUIDA_DENTRO_DEL_MAPA [ ]")},
        {"position that does not read",
         MisionExterior(".BICHOS ( " + bicho + ") .BANCOPOSICIONES ( [ .NOMBRE A ] [ .FALLA 1 ] )")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(CargaTexto(caso.mision), 1);
        EsperaVacio();
    }
}

// Readers of parts not built yet: their failure fails the load (also for the cables and the
// ambient sounds), and the load goes on to its end otherwise.
TEST_F(MundoDemo, AFailingSectionReaderFailsTheLoad)
{
    for (PasoMundo paso :
         {PASO_CABLES, PASO_SONIDOS_AMBIENTE, PASO_GENERADOR_TOKENS, PASO_FUERA_DE_JUEGO, PASO_PLANTILLA}) {
        SCOPED_TRACE(GetDescripcionPaso(paso).nombre);
        LectorGrabador lector(1);
        PonLectorSeccionMundo(paso, &lector);
        EXPECT_EQ(CargaTexto(MisionExterior(".CABLES ( ) .INTENDENCIA [ ] .SONIDOSAMBIENTE ( )")), 1);
        EXPECT_EQ(lector.lecturas, 1);
        EsperaVacio();
        PonLectorSeccionMundo(paso, nullptr);
    }
    // The particles' and the crowd's own answers are not looked at.
    LectorGrabador particulas(1);
    PonLectorSeccionMundo(PASO_PARTICULAS, &particulas);
    EXPECT_EQ(CargaTexto(MisionExterior(".PARTICULAS [ ]")), 0);
    EXPECT_EQ(particulas.lecturas, 1);
}

TEST_F(MundoDemo, SectionsComeFromTheMissionOrTheBaseFile)
{
    LectorGrabador cables, fachadas, farolas;
    PonLectorSeccionMundo(PASO_CABLES, &cables);
    PonLectorSeccionMundo(PASO_FACHADAS, &fachadas);
    PonLectorSeccionMundo(PASO_FAROLAS, &farolas);
    const std::string mision = MisionExterior(".CABLES ( 1 ) .FACHADAS ( 1 ) .FAROLAS ( 1 )");
    // With a base file: cables and lamps from it when it has them; facades from it even when it
    // has none.
    ASSERT_EQ(CargaTexto(mision, "[ .MUNDO [ .CABLES ( 2 2 ) ] ]"), 0);
    ASSERT_NE(cables.recibida, nullptr);
    EXPECT_EQ(cables.recibida->GetNumHijos(), 2);
    EXPECT_EQ(fachadas.recibida, nullptr);
    ASSERT_NE(farolas.recibida, nullptr);
    EXPECT_EQ(farolas.recibida->GetNumHijos(), 1);
    EXPECT_EQ(cables.preparaciones, 1);
    EXPECT_EQ(fachadas.preparaciones, 1);
    // Without one, everything from the mission.
    datosBase.reset();
    mundo = std::make_unique<Mundo>();
    mundo->SetServiciosEscenarios({&prueba_escenarios::CreaVistaFalsa, nullptr, &vistas});
    InstalacionJuego::PublicaMundo(mundo.get());
    ASSERT_EQ(CargaTexto(mision), 0);
    ASSERT_NE(fachadas.recibida, nullptr);
    EXPECT_EQ(fachadas.recibida->GetNumHijos(), 1);
    EXPECT_EQ(cables.recibida->GetNumHijos(), 1);
}

TEST_F(MundoDemo, BaseBichosComeAfterTheMissionsAndDuplicatesAreDropped)
{
    auto b = [](const char* n, int x) {
        return std::string("[ .TOKEN ") + n + " .POS [ .ESC EXTERIOR .XYZ ( " + std::to_string(x) +
               " 900 0 ) ] .ANIMADOR ( AnimadorHumano [ ] ) ] ";
    };
    ASSERT_EQ(CargaTexto(MisionExterior(".BICHOS ( " + b("Uno", 1400) + b("Dos", 1410) + ")"),
                         "[ .MUNDO [ .BICHOS ( " + b("UNO", 1300) + b("Tres", 1420) + ") ] ]"),
              0);
    EXPECT_EQ(Nombres(*mundo), (std::vector<std::string>{"Uno", "Dos", "Tres"}));
    EXPECT_FLOAT_EQ(mundo->BuscaBicho("uno")->GetPosicion().x, 1400.0f);
}

TEST_F(MundoDemo, DifficultyFilterAndRoleListNames)
{
    auto b = [](const char* n, const char* extra) {
        return std::string("[ .TOKEN ") + n +
               " .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ] .ANIMADOR ( AnimadorHumano [ ] ) " + extra + " ] ";
    };
    g_dificultad = 0;
    ASSERT_EQ(CargaTexto(MisionExterior(".BICHOS ( " + b("Otro", ".SOLOENDIFICULTAD ( IMPOSIBLE )") +
                                        b("Normal", ".SOLOENDIFICULTAD ( NORMAL DIFICIL )") +
                                        b("Vacia", ".SOLOENDIFICULTAD ( ) .LISTAS ( sele SELP )") + ")")),
              0);
    // A name other than the three counts as easy; an empty list filters nothing.
    EXPECT_EQ(Nombres(*mundo), (std::vector<std::string>{"Otro", "Vacia"}));
    Bicho* vacia = mundo->BuscaBicho("Vacia");
    EXPECT_FALSE(mundo->Listas().GetListaSele().GetElementos().Contiene(vacia));
    EXPECT_TRUE(mundo->Listas().GetListaSelp().GetElementos().Contiene(vacia));
    g_dificultad = 1;
}

TEST_F(MundoDemo, NearAngleAndViewConeColours)
{
    prueba_escenarios::Datos parametros(
        "[ .DATOS_POR_NOMBRE ( ( OTRO INT 7 ) ( ANGULO_BICHOS_INTERESANTES_CERCANOS INT 90 ) ) ]");
    ParGlobal par;
    par.LeeDe(*parametros.Raiz());
    ParGlobal* anterior = g_ParGlobal;
    g_ParGlobal = &par;
    ASSERT_EQ(CargaTexto(MisionExterior(".COLORVISTAALIADOCERCA ( 255 255 255 ) .COLORVISTAALEMANLEJOS ( 8 4 8 ) "
                                        ".PINTAR_ALIAS_PIES_BICHOS_EN_ORILLA 0 .ENCOMBATE 1")),
              0);
    g_ParGlobal = anterior;
    EXPECT_EQ(mundo->GetAnguloBichosCercanos(), 1 << 29);
    EXPECT_EQ(mundo->GetColorVistaAliadoCercaMundo(), 0xFFFFu);
    EXPECT_EQ(mundo->GetColorVistaEnemigoLejosMundo(), 0x0821u);
    EXPECT_EQ(mundo->GetColorVistaAliadoLejosMundo(), 0x3943u);
    EXPECT_EQ(mundo->GetColorVistaEnemigoFocoMundo(), 0xF81Fu);
    EXPECT_EQ(mundo->GetPintarPiesEnOrilla(), 0);
    EXPECT_EQ(mundo->GetInfiltracion(), 1);
    EXPECT_EQ(mundo->GetEnCombate(), 1);
}

// Each load reads the near angle from the parameters it runs with, wherever the name sits in them.
TEST_F(MundoDemo, TheNearAngleIsReadFromEachLoadsParameters)
{
    const struct {
        const char* parametros;
        int32_t angulo;
    } casos[] = {
        {"[ .DATOS_POR_NOMBRE ( ( ANGULO_BICHOS_INTERESANTES_CERCANOS INT 180 ) ) ]", 1 << 30},
        {"[ .DATOS_POR_NOMBRE ( ( A INT 1 ) ( B INT 2 ) ( ANGULO_BICHOS_INTERESANTES_CERCANOS INT 90 ) ) ]", 1 << 29},
        {"[ .DATOS_POR_NOMBRE ( ( A INT 45 ) ( B INT 30 ) ( C INT 60 ) ) ]", 0},
    };
    ParGlobal* anterior = g_ParGlobal;
    for (const auto& c : casos) {
        prueba_escenarios::Datos parametros(c.parametros);
        ParGlobal par;
        par.LeeDe(*parametros.Raiz());
        g_ParGlobal = &par;
        const int32_t r = CargaTexto(MisionExterior(""));
        g_ParGlobal = anterior;
        ASSERT_EQ(r, 0) << c.parametros;
        EXPECT_EQ(mundo->GetAnguloBichosCercanos(), c.angulo) << c.parametros;
    }
}

TEST_F(MundoDemo, MissionFilesAreCheckedAndNamed)
{
    const struct {
        const char* carpeta;
        const char* fichero;
    } casos[] = {
        {"DATA\\MISIONES\\DEMO\\", "NOHAY.DAT"},
        {"DATA\\MISIONES\\DEMO\\", "..\\..\\PARGLOBAL.DAT"},
        {"\\DATA\\", "DEMO.MIS"},
        {"DATA\\MISIONES\\DEMO\\", "ESCENARIOS.DAT"},  // no "MUNDO"
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        EXPECT_EQ(CargaMundoMision(*mundo, caso.carpeta, caso.fichero), 1);
        EsperaVacio();
    }
}

}  // namespace
