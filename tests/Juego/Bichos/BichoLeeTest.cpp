// The definition reader: which keys exist, their defaults, the order in which the parts are made,
// and which absences are errors. A read that fails leaves no part alive and nothing in the
// world's lists.
#include <gtest/gtest.h>

#include <functional>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/ObjetosPrueba.h"
#include "Juego/Bichos/PartesFalsas.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mundo/Mundo.h"

namespace {

using namespace prueba_bichos;
using Lista = std::vector<std::string>;

class LecturaBicho : public ::testing::Test {
protected:
    int32_t Lee(Bicho& b, const std::string& texto)
    {
        DatosLeidos datos(texto);
        return b.Lee(datos.Raiz());
    }
    bool EnLista(ListaDiferida<Bicho*>& lista, Bicho* b)
    {
        mundo.AplicaOperacionesListas();
        return lista.GetElementos().Contiene(b);
    }

    ServiciosGrabadores partes;
    MundoDosEscenas escenas;
    Mundo& mundo = escenas.mundo;
};

TEST_F(LecturaBicho, AMinimalDefinitionTakesEveryDefault)
{
    Bicho b;
    ASSERT_EQ(Lee(b, Definicion(".ANIMADOR ( Animador2d [ .X 1 ] )")), 0);
    EXPECT_TRUE(b.IsCargado());
    EXPECT_STREQ(b.GetNombre(), "Bicho1");
    EXPECT_EQ(b.GetEscenario(), 0);
    EXPECT_EQ(b.GetBandoDefinido(), BANDO_NEUTRAL);
    EXPECT_EQ(b.GetBandoActual(), BANDO_NEUTRAL);
    EXPECT_EQ(b.GetTipoColision(), COLISION_POR_DEFECTO);
    EXPECT_EQ(b.GetRadioExtraManejo(), 5.0f);
    EXPECT_EQ(b.GetVisible(), 1);
    EXPECT_EQ(b.GetPintable(), 1);
    EXPECT_EQ(b.GetAngulo(), 0u);
    EXPECT_EQ(b.GetVida(), 0);
    EXPECT_EQ(b.GetPalabraFinal(), -1);
    EXPECT_NE(b.GetObjetoMundo(), nullptr);
    EXPECT_NE(b.GetApoyo(), nullptr);
    EXPECT_NE(b.GetContadoresAcoso(), nullptr);
    EXPECT_EQ(b.GetCompor(), nullptr);
    // Put on its floor at the floor's height.
    EXPECT_EQ(b.GetPoligono(), escenas.Suelo());
    EXPECT_EQ(b.GetPosicion(), (Vector3D{1, 2, 2}));
    EXPECT_TRUE(b.IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
}

TEST_F(LecturaBicho, PartsAreMadeInTheirOrder)
{
    Bicho b;
    const size_t inicio = Registro().size();
    ASSERT_EQ(Lee(b, Definicion(kTodasLasPartes + std::string(" .GEL [ .X 1 ] .BICHOS ( ) "))), 0);
    size_t marca = inicio;
    EXPECT_EQ(DesdeMarca(marca),
              (Lista{"vista.Crea", "vista.Configura", "motor.Crea", "motor.Configura", "pasajero.Crea",
                     "pasajero.Inicializa", "oido.Crea", "oido.Vincula", "oido.Activa", "olfato.Crea", "olfato.Vincula",
                     "olfato.Activa", "estadoLogico.Crea", "habitaculo.Crea", "compor.Inicializa", "compor.SetDueno"}));
    EXPECT_EQ(partes.alcanceOlfato, 50.0f);
    // The parts built so far are the real ones.
    ASSERT_NE(b.GetVolumenColision(), nullptr);
    ASSERT_NE(b.GetAnimador(), nullptr);
    EXPECT_EQ(b.GetAnimador()->GetDueno(), &b);
    ASSERT_NE(b.GetContadoresAcoso(), nullptr);
    EXPECT_EQ(b.GetContadoresAcoso()->GetDueno(), &b);
    EXPECT_EQ(b.GetAcciones().GetCuenta(), 2);
    ASSERT_NE(dynamic_cast<FormaCilindro*>(b.GetZonaSeleccion()), nullptr);
    EXPECT_EQ(static_cast<FormaCilindro*>(b.GetZonaSeleccion())->radioCilindro, 12.0f);
    EXPECT_NE(b.GetOcupantes(), nullptr);
    EXPECT_NE(b.GetObjetosPortados(), nullptr);
    EXPECT_EQ(b.GetCompor()->GetDueno(), &b);
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaEnemigos(), &b));
}

// One definition, its answer, and what must hold afterwards.
struct CasoLectura {
    const char* nombre;
    std::string texto;
    int32_t resultado;
    std::function<void(const Bicho&)> comprueba;
};

const std::vector<CasoLectura>& CasosLectura()
{
    static const std::vector<CasoLectura> casos = {
        // ---- Name and place ----
        {"no TOKEN", "[ .POS [ .ESC EXTERIOR .XYZ ( 1 2 3 ) ] .BANDO ALEMAN .OIDO ( Oido ) ]", 1,
         [](const Bicho& b) {
             EXPECT_STREQ(b.GetNombre(), "DESCONOCIDO");
             EXPECT_EQ(b.GetOido(), nullptr);  // read, then released with the rest
             EXPECT_EQ(b.GetBandoActual(), BANDO_ALEMAN);
         }},
        {"no POS", "[ .TOKEN A ]", 1, nullptr},
        {"no ESC", "[ .TOKEN A .POS [ .XYZ ( 1 2 3 ) ] ]", 1, nullptr},
        {"no XYZ", "[ .TOKEN A .POS [ .ESC EXTERIOR ] ]", 1,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetPosicion(), (Vector3D{0, 0, 0}));
         }},
        {"an unknown scene", "[ .TOKEN A .POS [ .ESC LUNA .XYZ ( 1 2 3 ) ] ]", 0,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetEscenario(), -1);
             EXPECT_EQ(b.GetPoligono(), nullptr);
             EXPECT_EQ(b.GetPosicion(), (Vector3D{1, 2, 3}));
         }},
        {"no floor under or above", "[ .TOKEN A .POS [ .ESC SOTANO .XYZ ( 1 2 3 ) ] .FLOTANDO 1 ]", 0,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetPoligono(), g_Mundo->GetGeometriaEscenario(1)->GetPoligono(0));
             EXPECT_EQ(b.GetPosicion(), (Vector3D{100, 200, -3}));
             EXPECT_TRUE(b.IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
         }},
        {"FLOTANDO keeps the height", Definicion(".FLOTANDO 1"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetPosicion().z, 3.0f); }},
        {"ANGULO in degrees", Definicion(".ANGULO 90 .RADIOEXTRAMANEJO 12.5 .BICHO_ES_FANTASMA 1"), 0,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetAngulo(), 0x40000000u);
             EXPECT_EQ(b.GetRadioExtraManejo(), 12.5f);
             EXPECT_EQ(b.GetFantasma(), 1);
         }},
        // ---- Collision class and side ----
        {"an unknown collision class", Definicion(".TIPOCOLISION PIEDRA"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetTipoColision(), COLISION_OTRO); }},
        {"ATRAVESABLE", Definicion(".TIPOCOLISION ATRAVESABLE"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetTipoColision(), COLISION_ATRAVESABLE); }},
        {"collision classes are case-sensitive", Definicion(".TIPOCOLISION peaton"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetTipoColision(), COLISION_OTRO); }},
        {"BANDO ALEMAN", Definicion(".BANDO ALEMAN"), 0,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetBandoDefinido(), BANDO_ALEMAN);
             EXPECT_EQ(b.GetBandoActual(), BANDO_ALEMAN);
         }},
        {"a side in lower case is no side and no error", Definicion(".BANDO aleman"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetBandoActual(), BANDO_NEUTRAL); }},
        {"drivable kinds", Definicion(".PUEDE_CONDUCIR ( MONTA caballo Bicicleta )"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetEstado(PALABRA_CONDUCIBLES), 0x80010000u); }},
        // ---- Parts by class name ----
        {"a selection zone without class is the default cylinder", Definicion(".ZONASELECCION ( )"), 0,
         [](const Bicho& b) {
             const auto* cilindro = dynamic_cast<const FormaCilindro*>(b.GetZonaSeleccion());
             ASSERT_NE(cilindro, nullptr);
             EXPECT_EQ(cilindro->radioCilindro, 10.0f);
             EXPECT_EQ(cilindro->alturaCilindro, 50.0f);
         }},
        {"an unknown zone class fails", Definicion(".ZONASELECCION ( DesconocidoZona [ .X 1 ] )"), 1,
         [](const Bicho& b) { EXPECT_EQ(b.GetZonaSeleccion(), nullptr); }},
        {"a zone without configuration", Definicion(".ZONASELECCION ( Cilindro )"), 1, nullptr},
        {"a zone whose reader fails", Definicion(".ZONASELECCION ( Poly3d [ .ALTURA 5 ] )"), 1, nullptr},
        {"a collision volume without class", Definicion(".VOLCOLISION ( )"), 1, nullptr},
        {"an unknown collision volume fails", Definicion(".VOLCOLISION ( DesconocidoVol [ .X 1 ] )"), 1,
         [](const Bicho& b) { EXPECT_EQ(b.GetVolumenColision(), nullptr); }},
        {"a collision volume without configuration", Definicion(".VOLCOLISION ( Cilindro )"), 1, nullptr},
        {"a collision volume whose reader fails", Definicion(".VOLCOLISION ( Cilindro [ .RADIO 10 ] )"), 1, nullptr},
        {"a vision whose configuration fails", Definicion(".VISTA ( VistaTriangular [ .FALLA 1 ] )"), 1, nullptr},
        {"an unknown motor fails", Definicion(".MOTOR ( DesconocidoMotor [ .X 1 ] )"), 1,
         [](const Bicho& b) { EXPECT_EQ(b.GetMotor(), nullptr); }},
        {"a behaviour whose class is not built yet", Definicion(".COMPORTAMIENTO ( ComporTanque [ .X 1 ] )"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetCompor(), nullptr); }},
        {"motor classes are case-sensitive", Definicion(".MOTOR ( motorpeaton [ .X 1 ] )"), 1, nullptr},
        {"a motor without class", Definicion(".MOTOR ( )"), 1, nullptr},
        {"an unknown behaviour fails", Definicion(".COMPORTAMIENTO ( DesconocidoCompor [ .X 1 ] )"), 1,
         [](const Bicho& b) { EXPECT_EQ(b.GetCompor(), nullptr); }},
        {"a behaviour whose class is not built yet", Definicion(".COMPORTAMIENTO ( ComporTanque [ .X 1 ] )"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetCompor(), nullptr); }},
        {"a behaviour without configuration", Definicion(".COMPORTAMIENTO ( ComporUsuario )"), 1, nullptr},
        {"a behaviour without class", Definicion(".COMPORTAMIENTO ( )"), 1, nullptr},
        {"a behaviour whose configuration fails", Definicion(".COMPORTAMIENTO ( ComporUsuario [ .FALLA 1 ] )"), 1,
         nullptr},
        {"a behaviour that refuses its owner", Definicion(".COMPORTAMIENTO ( ComporCamion [ .X 1 ] )"), 1, nullptr},
        {"an unknown animator fails", Definicion(".ANIMADOR ( DesconocidoAnimador [ .X 1 ] )"), 1, nullptr},
        {"a placed world object whose graphic set cannot be had still reads", Definicion(".ANIMADOR ( Animador2d )"), 0,
         [](const Bicho& b) { EXPECT_NE(b.GetObjetoMundo(), nullptr); }},
        {"an unknown action fails",
         Definicion(".ACCIONES ( ( Ac_DejarPisadasLogicas [ .X 1 ] ) ( DesconocidoAccion [ .X 1 ] ) )"), 1,
         [](const Bicho& b) { EXPECT_EQ(const_cast<Bicho&>(b).GetAcciones().GetCuenta(), 0); }},
        {"an unknown hearing fails", Definicion(".OIDO ( Sordo )"), 1,
         [](const Bicho& b) { EXPECT_EQ(b.GetOido(), nullptr); }},
        {"an unknown smell fails", Definicion(".OLFATO ( Nariz )"), 1,
         [](const Bicho& b) { EXPECT_EQ(b.GetOlfato(), nullptr); }},
        {"a hearing without class fails", Definicion(".OIDO ( )"), 1, nullptr},
        {"an unknown vision fails", Definicion(".VISTA ( VistaRedonda [ .X 1 ] )"), 1, nullptr},
        {"an action without configuration", Definicion(".ACCIONES ( ( Ac_DejarPisadasLogicas ) )"), 1, nullptr},
        {"an action without class", Definicion(".ACCIONES ( ( ) )"), 1, nullptr},
        {"approach data that cannot be read", Definicion(".PUNTOMANEJO [ .FALLA 1 ]"), 1, nullptr},
        {"a passenger part that fails", Definicion(".USAHAB [ .FALLA 1 ]"), 1, nullptr},
        {"a cabin that fails", Definicion(".HABITACULO [ .FALLA 1 ]"), 1, nullptr},
        {"contained bichos that fail", Definicion(".BICHOS ( [ .TOKEN Hijo ] )"), 1, nullptr},
        {"a logical state that fails", Definicion(".GEL [ .FALLA 1 ]"), 1, nullptr},
        {"a dummy that cannot be made", Definicion(".DUMMY [ .ANIMADOR ( Desconocido [ ] ) ]"), 1, nullptr},
        // ---- Items, backpack and occupants ----
        {"no backpack for a bicho without one", Definicion(".CONTENEDOR 1 .SINMOCHILA 1"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetObjetosPortados(), nullptr); }},
        {"a grid of its own",
         Definicion(".MICUADRICULA [ .DIMCUADX 4 .DIMCUADY 5 .GFXCUAD cuadperr ] .BANDO ALIADO", "COMANDO"), 0,
         [](const Bicho& b) {
             EXPECT_NE(b.GetObjetosPortados(), nullptr);
             ASSERT_NE(b.GetMochila(), nullptr);
             EXPECT_EQ(b.GetMochila()->GetColumnas(), 4);
             EXPECT_EQ(b.GetMochila()->GetFilas(), 5);
             EXPECT_EQ(b.GetMochila()->GetGrafico(), 1);
         }},
        {"a grid from the weapon's animation set",
         Definicion(".CREA_CUADRICULA_A_PARTIR_DEL_ARMA 1 .ANIM_CREAR_CUADRICULA gurka.ani"), 0,
         [](const Bicho& b) {
             ASSERT_NE(b.GetMochila(), nullptr);
             EXPECT_EQ(b.GetMochila()->GetColumnas(), 4);
             EXPECT_EQ(b.GetMochila()->GetFilas(), 6);
             EXPECT_EQ(b.GetMochila()->GetGrafico(), 2);
         }},
        {"an ally gets the backpack of its identity", Definicion(".BANDO ALIADO", "BRUNDO"), 0,
         [](const Bicho& b) {
             ASSERT_NE(b.GetMochila(), nullptr);
             EXPECT_EQ(b.GetMochila()->GetColumnas(), 4);
             EXPECT_EQ(b.GetMochila()->GetFilas(), 3);
             EXPECT_EQ(b.GetMochila()->GetGrafico(), 1);
         }},
        {"an ally without backpack", Definicion(".BANDO ALIADO .SINMOCHILA 1", "COMANDO"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetMochila(), nullptr); }},
        {"an item's size and graphic", Definicion(".BICHOENCUAD [ .DIMBICHOX 2 .DIMBICHOY 3 .GFX cpistola ]"), 0,
         [](const Bicho& b) {
             ASSERT_NE(b.GetDimCuadricula(), nullptr);
             EXPECT_EQ(b.GetDimCuadricula()->ancho, 2);
             EXPECT_EQ(b.GetDimCuadricula()->alto, 3);
             EXPECT_EQ(b.GetDimCuadricula()->grafico, 4);
             EXPECT_EQ(b.GetNombreInventarioPropio(), 0);
         }},
        {"an item graphic from its library only", Definicion(".BICHOENCUAD [ .LIBRERIA CRIFLE ]"), 0,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetDimCuadricula()->grafico, 7);
             EXPECT_EQ(b.GetNombreInventarioPropio(), 1);
         }},
        {"an item graphic that names nothing", Definicion(".BICHOENCUAD [ .GFX NADA ]"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetDimCuadricula()->grafico, 112); }},
        // ---- The rest ----
        {"VIDA", Definicion(".VIDA 40"), 0,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetVida(), 40);
             EXPECT_EQ(b.GetVidaMaxima(), 40);
         }},
        {"VIDA 0", Definicion(".VIDA 0"), 0, [](const Bicho& b) { EXPECT_EQ(b.GetVidaMaxima(), 0); }},
        {"a safe fall height", Definicion(".ALTURA_CAIDA_MAX 250"), 0,
         [](const Bicho& b) { EXPECT_FLOAT_EQ(b.GetAlturaCaidaMax(), 250.0f); }},
        {"no safe fall height", Definicion(".VIDA 40"), 0,
         [](const Bicho& b) { EXPECT_FLOAT_EQ(b.GetAlturaCaidaMax(), -1.0f); }},
        {"HTIP of a non-ally", Definicion(".HTIP ABCD .BANDO ALEMAN"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetCodigoAyuda(), 0x41424344u); }},
        {"HTIP of an ally with an identity", Definicion(".HTIP ABCD .BANDO ALIADO .SINMOCHILA 1", "COMANDO"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetCodigoAyuda(), 0x43434F4Du); }},
        {"a short HTIP", Definicion(".HTIP AB"), 0, [](const Bicho& b) { EXPECT_EQ(b.GetCodigoAyuda(), 0x41420000u); }},
        {"notebook colour", Definicion(".COLORPUNTOLIBRETA dependebando"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetColorLibreta(), 8); }},
        {"an unknown notebook colour", Definicion(".COLORPUNTOLIBRETA VERDE"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetColorLibreta(), 0); }},
        {"trace type", Definicion(".TIPOTRAZA ALEMAN"), 0, [](const Bicho& b) { EXPECT_EQ(b.GetTipoTraza(), 3); }},
        {"flags of the definition",
         Definicion(".VELOCIDADES_PREFIJADAS 1 .NO_RECIBE_IMPACTOS_DE_BALA 1 .NUNCA_FLASHEABLE 1 "
                    ".TRANSFERIBLEAALEMAN 1 .PESOENGRAMOS 900"),
         0,
         [](const Bicho& b) {
             EXPECT_TRUE(b.IsEstado(PALABRA_ENTIDAD, ENTIDAD_VELOCIDADES_PREFIJADAS));
             EXPECT_TRUE(b.IsEstado(PALABRA_ENTIDAD, ENTIDAD_NO_RECIBE_BALAS));
             EXPECT_TRUE(b.IsEstado(PALABRA_DIBUJO, DIBUJO_NUNCA_FLASHEABLE));
             EXPECT_EQ(b.GetTransferibleAAleman(), 1);
             EXPECT_EQ(b.GetTransferibleAChusma(), 0);
             EXPECT_EQ(b.GetPesoEnGramos(), 900);
         }},
        {"a flash colour of three values", Definicion(".COLOR_FLASHEABLE ( 250 20 8 )"), 0,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetColorDado(), 1);
             EXPECT_EQ(b.GetColorFlash()[0], 250);
             EXPECT_EQ(b.GetColorFlash()[2], 8);
         }},
        {"a flash colour of two values is ignored", Definicion(".COLOR_FLASHEABLE ( 250 20 )"), 0,
         [](const Bicho& b) { EXPECT_EQ(b.GetColorDado(), 0); }},
        {"a bitmap silhouette that cannot be made", Definicion(".SILUETA_VIRTUAL_BITMAP_DUMMY [ .ANI NINGUNO ]"), 0,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetModoSilueta(), 0);
             EXPECT_EQ(b.GetSilueta(), nullptr);
         }},
        {"the zone silhouette wins",
         Definicion(".SILUETA_VIRTUAL_BITMAP_DUMMY [ .X 1 ] .SILUETA_VIRTUAL_ZONA_SELECCION 1"), 0,
         [](const Bicho& b) {
             EXPECT_EQ(b.GetModoSilueta(), 2);
             EXPECT_EQ(b.GetSilueta(), nullptr);
         }},
        {"a special object's name", Definicion(".JPG PlanoDelPuente"), 0,
         [](const Bicho& b) { EXPECT_STREQ(b.GetNombreObjetoEspecial(), "PlanoDelPuente"); }},
    };
    return casos;
}

TEST_F(LecturaBicho, FailureAndDefaultRules)
{
    for (const CasoLectura& caso : CasosLectura()) {
        SCOPED_TRACE(caso.nombre);
        {
            Bicho b;
            EXPECT_EQ(Lee(b, caso.texto), caso.resultado);
            EXPECT_EQ(b.IsCargado(), caso.resultado == 0);
            if (caso.resultado != 0) {
                EXPECT_TRUE(partes.vivas.empty()) << partes.vivas.size() << " parts left";
                EXPECT_EQ(ComporGrabador::vivos, 0);
            }
            if (caso.comprueba) caso.comprueba(b);
        }
        EXPECT_TRUE(partes.vivas.empty());
        mundo.AplicaOperacionesListas();
        EXPECT_TRUE(mundo.Listas().GetListaAliados().GetElementos().IsVacia());
        EXPECT_TRUE(mundo.Listas().GetListaEnemigos().GetElementos().IsVacia());
    }
}

// A class its registry does not know fails the read and is named; a class the registry names but
// whose part of the game is not built yet is skipped, named too, and the bicho reads.
TEST_F(LecturaBicho, UnknownClassesFailClassesNotBuiltYetAreSkipped)
{
    const struct {
        const char* claves;
        int32_t resultado;
        const char* mensaje;
    } kCasos[] = {
        {".MOTOR ( MotorInventado [ .X 1 ] )", 1, "MOTOR names the unknown class \"MotorInventado\""},
        {".COMPORTAMIENTO ( ComporInventado [ .X 1 ] )", 1,
         "COMPORTAMIENTO names the unknown class \"ComporInventado\""},
        {".COMPORTAMIENTO ( ComporTanque [ .X 1 ] )", 0, "COMPORTAMIENTO class \"ComporTanque\" is not built yet"},
        {".VOLCOLISION ( Cubo [ .X 1 ] )", 1, "VOLCOLISION names the unknown class \"Cubo\""},
        {".ZONASELECCION ( Cubo [ .X 1 ] )", 1, "ZONASELECCION names the unknown class \"Cubo\""},
        {".ANIMADOR ( AnimadorInventado [ .X 1 ] )", 1, "ANIMADOR names the unknown class \"AnimadorInventado\""},
        {".ACCIONES ( ( Ac_Inventada [ .X 1 ] ) )", 1, "ACCIONES names the unknown class \"Ac_Inventada\""},
        {".VISTA ( VistaRedonda [ .X 1 ] )", 1, "VISTA names the unknown class \"VistaRedonda\""},
        {".OIDO ( Sordo )", 1, "OIDO names the unknown class \"Sordo\""},
        {".OLFATO ( Nariz )", 1, "OLFATO names the unknown class \"Nariz\""},
        {".MOTOR ( )", 1, "MOTOR has no class"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.claves);
        Bicho b;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Lee(b, Definicion(c.claves, "Rana")), c.resultado);
        const std::string salida = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(salida.find(std::string("bicho Rana: ") + c.mensaje), std::string::npos) << salida;
        EXPECT_EQ(b.IsCargado(), c.resultado == 0);
        EXPECT_EQ(b.GetMotor(), nullptr);
        EXPECT_EQ(b.GetCompor(), nullptr);
    }
    EXPECT_TRUE(partes.vivas.empty());
}

TEST_F(LecturaBicho, APositionSourceGivesTheSceneAndPlace)
{
    Bicho portador;
    portador.SetEscenario(0);
    portador.PonPosicion({40, 50, 60});
    Bicho b;
    DatosLeidos datos("[ .TOKEN Pistola .FLOTANDO 1 ]");
    ASSERT_EQ(b.Lee(datos.Raiz(), &portador), 0);
    EXPECT_EQ(b.GetPosicion(), (Vector3D{40, 50, 60}));
    EXPECT_TRUE(b.IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
}

TEST_F(LecturaBicho, ReadingAgainReleasesTheFirstParts)
{
    Bicho b;
    ASSERT_EQ(Lee(b, Definicion(kTodasLasPartes)), 0);
    ASSERT_EQ(Lee(b, Definicion(".ANIMADOR ( Animador2d [ .X 1 ] )")), 0);
    EXPECT_EQ(b.GetMotor(), nullptr);
    EXPECT_EQ(ComporGrabador::vivos, 0);
    EXPECT_TRUE(partes.vivas.empty());
    EXPECT_NE(b.GetContadoresAcoso(), nullptr) << "the second read's counters";
    EXPECT_NE(b.GetObjetoMundo(), nullptr);
}

TEST_F(LecturaBicho, WithoutThePartsBuiltLaterABichoReadsWithTheRest)
{
    // The game as it stands: no motor, and the shark behaviour's class not built yet.
    FilaSustituta<Motor> motorPendiente{RegistroMotor::BuscaEntrada("MotorPeaton"), EntradaPendiente<Motor>("")};
    PonServiciosMotorBicho(nullptr);
    Bicho b;
    EXPECT_EQ(Lee(b, Definicion(".COMPORTAMIENTO ( ComporTiburon [ .X 1 ] ) .MOTOR ( MotorPeaton [ ] ) "
                                ".ANIMADOR ( AnimadorHumano [ .X 1 ] )")),
              0);
    EXPECT_EQ(b.GetCompor(), nullptr);
    EXPECT_EQ(b.GetMotor(), nullptr);
    EXPECT_NE(b.GetAnimador(), nullptr);
    PonServiciosMotorBicho(&partes);
}

// With the graphic sets at hand: a silhouette read from its node.
class LecturaConGraficos : public prueba_graficos::ConObjetos {
protected:
    ServiciosGrabadores partes;
    MundoDosEscenas escenas;
};

TEST_F(LecturaConGraficos, ABitmapSilhouetteStandsWhereTheBichoStands)
{
    Bicho b;
    DatosLeidos datos(Definicion(".ANGULO 90 .SILUETA_VIRTUAL_BITMAP_DUMMY [ .ANI SOLDADO .VOL ( Cilindro [ .RADIO 4 "
                                 ".ALTURA 9 ] ) ]"));
    ASSERT_EQ(b.Lee(datos.Raiz()), 0);
    EXPECT_EQ(b.GetModoSilueta(), 1);
    ASSERT_NE(b.GetSilueta(), nullptr);
    EXPECT_NE(b.GetSilueta()->GetGrafico(), nullptr);
    EXPECT_EQ(b.GetSilueta()->visible, 1);
    EXPECT_EQ(b.GetSilueta()->posicion, b.GetPosicion());
    EXPECT_EQ(b.GetSilueta()->angulo, 0x40000000);
}

}  // namespace
