// The game's class registries: their sizes and the positions other code relies on, the classes
// built so far, the names whose classes later parts of the game build, and parts saved by name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Juego/Bichos/Ente.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/GrabaCargaParte.h"
#include "Juego/Registros/RegistroMotor.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Script/Condiciones.h"
#include "Juego/Script/Operaciones.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

// One row per registry: its count, and its names as `GetNombrePorIndice` gives them.
struct Tabla {
    const char* nombre;
    uint32_t (*numero)();
    const char* (*porIndice)(uint32_t);
    bool (*construida)(const char*);
    uint32_t esperado;
};

template <class R>
bool Construida(const char* nombre)
{
    auto* entrada = R::BuscaEntrada(nombre);
    return entrada != nullptr && entrada->creador != nullptr;
}

#define TABLA(R, n)                                                                                                    \
    {                                                                                                                  \
#R, &R::GetNumClases, &R::GetNombrePorIndice, &Construida < R>, n                                              \
    }
const Tabla kTablas[] = {
    TABLA(RegistroOper, 12),
    TABLA(RegistroCond, 15),
    TABLA(RegistroFormasVolumen, 16),
    TABLA(RegistroVolumenesColision, 3),
    TABLA(RegistroVista, 1),
    TABLA(RegistroOlfato, 1),
    TABLA(RegistroOido, 1),
    TABLA(RegistroControladoresModelo, 22),
    TABLA(RegistroEnte, 2),
    TABLA(RegistroCompor, 147),
    TABLA(RegistroTiposPared, 8),
    TABLA(RegistroAS, 9),
    TABLA(RegistroAU, 96),
    TABLA(RegistroAccion, 3),
    TABLA(RegistroMotor, 14),
};
#undef TABLA

std::vector<std::string> Nombres(const Tabla& t)
{
    std::vector<std::string> nombres;
    for (uint32_t i = 0; i < t.numero(); ++i) nombres.emplace_back(t.porIndice(i));
    return nombres;
}

TEST(TablasRegistros, EachTableHasItsRowsEachNameOnceAndNothingPastTheEnd)
{
    for (const Tabla& t : kTablas) {
        SCOPED_TRACE(t.nombre);
        EXPECT_EQ(t.numero(), t.esperado);
        const std::vector<std::string> nombres = Nombres(t);
        EXPECT_EQ(std::set<std::string>(nombres.begin(), nombres.end()).size(), nombres.size());
        EXPECT_EQ(t.porIndice(t.numero()), nullptr);
        EXPECT_EQ(t.porIndice(static_cast<uint32_t>(-1)), nullptr);
    }
}

TEST(TablasRegistros, PositionsOtherCodeReliesOn)
{
    const struct {
        const char* (*porIndice)(uint32_t);
        uint32_t indice;
        const char* nombre;
    } kCasos[] = {
        {&RegistroCompor::GetNombrePorIndice, 0, "ComporConductorRailes"},
        {&RegistroCompor::GetNombrePorIndice, 27, "ComporBrundo"},
        {&RegistroCompor::GetNombrePorIndice, 146, "ComporTimonZeroSaboteable"},
        {&RegistroAU::GetNombrePorIndice, 29, "AUCambiarPostura"},
        {&RegistroAU::GetNombrePorIndice, 78, "AUUsarMuneco"},
        {&RegistroAU::GetNombrePorIndice, 91, "AULlevarBrundo"},
        {&RegistroFormasVolumen::GetNombrePorIndice, 0, "Esfera"},
        {&RegistroFormasVolumen::GetNombrePorIndice, 5, "Cilindro"},
        {&RegistroVolumenesColision::GetNombrePorIndice, 0, "Cilindro"},
        {&RegistroTiposPared::GetNombrePorIndice, 7, "ParedGolpeable"},
        {&RegistroOper::GetNombrePorIndice, 11, "OperTeletransporta"},
        {&RegistroCond::GetNombrePorIndice, 14, "CondLineaVisibilidad"},
        {&RegistroEnte::GetNombrePorIndice, 1, "EntePatrulla"},
        {&RegistroControladoresModelo::GetNombrePorIndice, 21, "AVION_CAZA"},
        {&RegistroAS::GetNombrePorIndice, 8, "ASActuarSobre"},
        {&RegistroVista::GetNombrePorIndice, 0, "VistaTriangular"},
        {&RegistroMotor::GetNombrePorIndice, 0, "MotorPeaton"},
        {&RegistroMotor::GetNombrePorIndice, 13, "MotorGlobo"},
    };
    for (const auto& c : kCasos) EXPECT_STREQ(c.porIndice(c.indice), c.nombre) << c.indice;
}

// The names whose classes later parts of the game build: creating any of them fails as an
// unknown name does. A part of the game that builds one of these classes fills its row and takes
// the name off this list.
TEST(TablasRegistros, NamesStillUnbuilt)
{
    const std::set<std::string> kConstruidas = {
        "Ente",
        "EntePatrulla",
        "ComporPatrullero",
        "VistaTriangular",
        "Oido",
        "Olfato",
        // Behaviours.
        "ComporTraje",
        "OperCambiaFlagIntendencia",
        "OperMataBicho",
        "OperLanzaEvento",
        "OperActivaAlarma",
        "OperInfoJug",
        "OperScriptDestrucciones",
        "OperNotificaBriefing",
        "OperInsEnInventario",
        "OperSustituyeBicho",
        "OperLanzaSonido",
        "OperHazNoPintablesBichosEnZona",
        "OperTeletransporta",
        "CondBichoMuerto",
        "CondBichosMuertos",
        "CondFlagIntendencia",
        "CondZonaConSoldados",
        "CondBichoEnZona",
        "CondBichosEnZona",
        "CondEvento",
        "CondListaEventos",
        "CondInfoJug",
        "CondBichosEnBichos",
        "CondTipoBichoEnBichos",
        "CondMisionNoAbortada",
        "CondBichosVivosGS",
        "CondBichoVacio",
        "CondLineaVisibilidad",
        // Selection-zone shapes and collision volumes ("Cilindro" names one of each).
        "Esfera",
        "Cilindro",
        "Poly3d",
        "PolySapelo",
        "Bitmap",
        "Poliedro",
        "Charco",
        "Area",
        "LinExtru",
        "Mampara",
        "Puertas",
        "Escala",
        "Gancho",
        "Pared",
        "Valla",
        "Linea",
        "Muro",
        "Fachada",
        "MuroEncaramable",
        "MuroEscalable",
        "Punto",
        "Poligono",
        "ParedGolpeable",
        // Pose controllers.
        "SOLDADO",
        "WILLIS",
        "L3000",
        "CAMION_JAPO",
        "SDK",
        "PANZER3",
        "TIGER",
        "TANKE97",
        "T18",
        "ANFIBIO",
        "PATRULLERA",
        "BARCAZA",
        "LANCHA_MOTORA",
        "ZODIAK",
        "AVION_CAZA",
        "FOCO",
        "ASCENSOR",
        "TIBURON",
        "MORSA",
        "COCODRILO",
        "ELEFANTE",
        "CABALLO",
        // Behaviours.
        "ComporPista",
        "ComporConductorRailes",
        "ComporWillis",
        "ComporSenuelo",
        "ComporEscondite",
        "ComporEsconditeFosa",
        "ComporActivador",
        "ComporPisada",
        "ComporBotiquin",
        "ComporLanzallamas",
        "ComporLlama",
        "ComporGranada",
        "ComporMolotov",
        "ComporBombaGas",
        "ComporExplosionMolotov",
        "ComporExplosionGas",
        "ComporBazooka",
        "ComporAccesoEscala",
        "ComporLuzAlarma",
        "ComporColumnaHumo",
        "ComporBoteHumo",
        "ComporFogata",
        "ComporVentana",
        "ComporEscala",
        "ComporValla",
        "ComporPoste",
        "ComporVallaElectrificable",
        "ComporAlambrada",
        "ComporRampa",
        "ComporTrampolin",
        "ComporBombilla",
        "ComporBombillaMovil",
        "ComporInterruptor",
        "ComporPuertaGaraje",
        "ComporPuerta",
        "ComporPuertaSector",
        "ComporPuertaCorrediza",
        "ComporGancho",
        "ComporSpriteConRuta",
        // Radios and telephones.
        "ComporRadio",
        "ComporRadioSimple",
        "ComporTelefono",
        // Small scenery.
        "ComporCasa",
        "ComporCajaFuerte",
        "ComporArmario",
        "ComporBoya",
        "ComporLanzaEvento",
        "ComporNotificadorImpacto",
        "ComporGenerico",
        "ComporCache",
        "ComporVapor",
        "ComporUsuario",
        "ComporAlemanScript",
        // Explosives, traps and devices.
        "ComporMina",
        "ComporMinaContraCarro",
        "ComporDetector",
        "ComporBomba",
        "ComporBombaRetardo",
        "ComporBarril",
        "ComporTrampaFoso",
        "ComporCepo",
        "ComporTrampaCable",
        "ComporMinaSubmarina",
        "ComporDetonadorAlicates",
        "ComporExplotable",
        // Carried items.
        "ComporPistola",
        "ComporCuchillo",
        "ComporRifle",
        "ComporCargador",
        "ComporTenazas",
        "ComporSoplete",
        "ComporPrismaticos",
        "ComporCajaGranadas",
        "ComporGanzua",
        "ComporJeringuilla",
        "ComporRifleFranco",
        "ComporMetralleta",
        "ComporComidaPeces",
        "ComporArpon",
        "ComporPala",
        "ComporAmpolla",
        "ComporLlave",
        "ComporTirachinas",
        "ComporEnigma",
        "ComporDocsEnigma",
        "ComporSantoYSena",
        "ComporGranadaGranadero",
        "ComporLataComida",
        "ComporMapaInv",
        "ComporNarcoticos",
        "ComporEspejo",
        "ComporBombaHumo",
        "ComporTrapo",
        "ComporRodillosEnigma",
        "ComporChichinabo",
        // User actions.
        "AUGoTo",
        "AUCambiarPostura",
        "AUUsarEscala",
        "AUUsarGarfio",
        "AUNadar",
        "AUBucear",
        "AUUsarTransfer",
        "AUMirarPorTransfer",
        "AUSaltarPorTransfer",
        "AUSaltarValla",
        "AUIrPegaoAPared",
        "AUEscalar",
        "AUEncaramarse",
        "AUTreparPared",
        "AUTreparCable",
        "AUEsconderse",
        "AUEnterrarse",
        "AUUsarVehiculo",
        "AUColarsePorTransfer",
        "AUUsarAscensor",
        "AUSaltarParacaidas",
        "AUSoltarEscalaEnrollable",
        "AUUsarInteriorVehiculo",
        "AUUsarAsientoConductor",
        "AUUsarAsientoArtillero",
        "AUUsarEscotilla",
        "AULlevarMuerto",
        "AUPegarseABicho",
        "AUEmpujar",
        "AUTransportaObjeto",
        "AUAcuchillar",
        "AUDispararArma",
        "AULanzarCuchillo",
        "AUCoger",
        "AUSoltarBicho",
        "AUDetenido",
        "AUUsarTenazas",
        "AUUsarSoplete",
        "AUDispararRifle",
        "AUApuntarPorTransfer",
        "AUApostarse",
        "AUDispararMetralleta",
        "AUDispararRifleCorto",
        "AUBazooka",
        "AUDispararArpon",
        "AUDispararTirachinas",
        "AULanzallamas",
        "AUAbrirCajaFuerte",
        "AUReparar",
        "AUTirarseDeCabeza",
        "AULanzarGranada",
        "AUComidaPerro",
        "AULanzarTabaco",
        "AULanzarMolotov",
        "AUUsarComidaPeces",
        "AUUsarMuneco",
        "AUManejarSenuelo",
        "AUPonerSenuelo",
        "AUManejarExplosivos",
        "AUDesactivarMinaMarina",
        "AUDesactivarDetonador",
        "AUDetectarExplosivos",
        "AUUsarBotiquin",
        "AUDistraerAleman",
        "AURomperCuello",
        "AUAtontar",
        "AUUsarJeringuilla",
        "AUAmordazar",
        "AUNarcotizar",
        "AUUsarBotella",
        "AUDeslumbrar",
        "AUInterrogar",
        "AUGolpearPared",
        "AUAbrirPuertaConLlave",
        "AUAbrirPuertaInterior",
        "AUActuarSobre",
        "AUAsociarBombaATrampa",
        "AUDerribarPuerta",
        "AUExaminar",
        "AUExcavarTrampaFoso",
        "AUForzarCerradura",
        "AUInteractuar",
        "AULadrarDistraer",
        "AULiberarChusma",
        "AULlevarBrundo",
        "AUPonerCepo",
        "AUPonerseTraje",
        "AUPrismaticos",
        "AUSilbato",
        "AUTenderTrampaCable",
        "AUTocarFlauta",
        "AUUsarArmaEstatica",
        "AUUsarInterruptor",
        "AUUsarRadio",
        "AUUsarTelefono",
        "AUVolverDueno",
        // Actions.
        "Accion",
        "Ac_DejarPisadasLogicas",
        "Ac_DejarPisadasGraficas",
        // Motors.
        "MotorPeaton",
        "MotorPuntos",
        "MotorRailes",
        "MotorOrugas",
        "MotorRuedas",
        "MotorZodiac",
        "MotorObjeto",
        "MotorLanchaMotora",
        "MotorAnimal",
        "MotorTiburon",
        "MotorMina",
        "MotorRebote",
        "MotorMaquinaTren",
        "MotorGlobo",
    };
    // Unbuilt: every row of these registries.
    const std::set<std::string> kRegistrosPendientes = {
        "RegistroOlfato", "RegistroOido", "RegistroCompor", "RegistroAS", "RegistroAU", "RegistroMotor",
    };
    size_t pendientes = 0;
    for (const Tabla& t : kTablas) {
        for (const std::string& nombre : Nombres(t)) {
            const bool esperadaConstruida =
                kConstruidas.count(nombre) != 0 || kConstruidas.count(std::string(t.nombre) + ":" + nombre) != 0;
            EXPECT_EQ(t.construida(nombre.c_str()), esperadaConstruida) << t.nombre << " " << nombre;
            if (!esperadaConstruida) {
                ++pendientes;
                EXPECT_TRUE(kRegistrosPendientes.count(t.nombre)) << nombre;
            }
        }
    }
    // 50 behaviours (the track, the suit, the player behaviour, the enemy soldier, the patrolling soldier, the
    // rail driver, the jeep, the smoke canister, twenty-six scenery and item behaviours, the sector and sliding
    // doors, the barbed wire, the electrifiable fence, the ramp and the springboard, the radios and the telephone,
    // nine small scenery behaviours, thirty carried items, twelve explosives, traps and devices, and the three
    // thrown weapons with their fire and gas cloud are built), and 9 scripted actions; every sense, every user
    // action, every motor, every wall kind and both entities are built.
    EXPECT_EQ(pendientes, 50u + 9u);
    EXPECT_EQ(RegistroCompor::CreaPorNombre("ComporTiburon"), nullptr);
}

TEST(TablasRegistros, BuiltClassesAreMadeAndNamedByTheirRegistry)
{
    for (uint32_t i = 0; i < RegistroOper::GetNumClases(); ++i) {
        const char* nombre = RegistroOper::GetNombrePorIndice(i);
        Oper* o = RegistroOper::CreaPorNombre(nombre);
        ASSERT_NE(o, nullptr) << nombre;
        EXPECT_FALSE(o->IsInicializado());
        EXPECT_STREQ(RegistroOper::GetNombreDeObjeto(o), nombre);
        delete o;
    }
    for (uint32_t i = 0; i < RegistroCond::GetNumClases(); ++i) {
        const char* nombre = RegistroCond::GetNombrePorIndice(i);
        Cond* c = RegistroCond::CreaPorNombre(nombre);
        ASSERT_NE(c, nullptr) << nombre;
        EXPECT_STREQ(RegistroCond::GetNombreDeObjeto(c), nombre);
        delete c;
    }
    Ente* e = RegistroEnte::CreaPorNombre("Ente");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(RegistroEnte::GetNombreDeObjeto(e), "Ente");
    delete e;
    for (const char* nombre : {"Esfera", "Poly3d", "PolySapelo", "Bitmap", "Poliedro", "Cilindro", "Charco"}) {
        FormaVolumen* f = RegistroFormasVolumen::CreaPorNombre(nombre);
        ASSERT_NE(f, nullptr) << nombre;
        EXPECT_FALSE(f->IsInicializada());
        EXPECT_STREQ(RegistroFormasVolumen::GetNombreDeObjeto(f), nombre);
        delete f;
    }
    for (const char* nombre : {"Cilindro", "Punto", "Poligono"}) {
        VolumenColision* v = RegistroVolumenesColision::CreaPorNombre(nombre);
        ASSERT_NE(v, nullptr) << nombre;
        EXPECT_FALSE(v->IsConfigurado());
        EXPECT_EQ(v->GetTipo(), VOLUMEN_NINGUNO);
        EXPECT_STREQ(RegistroVolumenesColision::GetNombreDeObjeto(v), nombre);
        delete v;
    }
}

TEST(TablasRegistros, AfterStartUpAnObjectBuiltDirectlyIsNamed)
{
    InicializaRegistrosClases();
    CondEvento evento;
    OperMataBicho mata;
    EXPECT_STREQ(RegistroCond::GetNombreDeObjeto(&evento), "CondEvento");
    EXPECT_STREQ(RegistroOper::GetNombreDeObjeto(&mata), "OperMataBicho");
    EXPECT_EQ(RegistroOper::GetNombreDeObjeto(reinterpret_cast<Oper*>(0)), nullptr);
}

// ---- Parts saved by class name ----

int32_t SerializaCond(Cond* c, int32_t direccion, FlujoGrabaCarga* flujo) { return c->GrabaCarga(direccion, flujo); }

class CondSinRegistrar : public Cond {};

std::vector<uint8_t> GrabaParte(Cond* parte)
{
    FlujoEscrituraMemoria w(64, 64);
    EXPECT_EQ(GrabaCargaPartePorNombre(RegistroCond::Registro(), GRABA, parte, &w, SerializaCond), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    return p ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>();
}

int32_t CargaParte(const std::vector<uint8_t>& b, Cond*& parte)
{
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
    return GrabaCargaPartePorNombre(RegistroCond::Registro(), CARGA, parte, &r, SerializaCond);
}

TEST(PartesPorNombre, APartComesBackAsItsClassWithItsFields)
{
    InicializaRegistrosClases();
    CondZonaConSoldados zona;
    zona.inicializado = 1;
    zona.zona = 6;
    zona.bando = 1;
    Cond* parte = &zona;
    const std::vector<uint8_t> b = GrabaParte(parte);
    // "CondZonaConSoldados" with its length, then 1 + 13 + 5 bytes.
    EXPECT_EQ(b.size(), 4u + 20u + 1u + 13u + 5u);
    Cond* leida = nullptr;
    ASSERT_EQ(CargaParte(b, leida), 0);
    auto* copia = dynamic_cast<CondZonaConSoldados*>(leida);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->zona, 6);
    EXPECT_EQ(copia->bando, 1);
    delete leida;
}

TEST(PartesPorNombre, NoPartAndAnUnregisteredClassSaveAsTheEmptyNameAndLoadAsNoPart)
{
    CondSinRegistrar ajena;
    ajena.inicializado = 1;
    for (Cond* parte : {static_cast<Cond*>(nullptr), static_cast<Cond*>(&ajena)}) {
        const std::vector<uint8_t> b = GrabaParte(parte);
        EXPECT_EQ(b, (std::vector<uint8_t>{1, 0, 0, 0, 0}));
        Cond* leida = nullptr;
        EXPECT_EQ(CargaParte(b, leida), 0);
        EXPECT_EQ(leida, nullptr);
    }
}

TEST(PartesPorNombre, ANameNoRowCanMakeFailsTheLoad)
{
    const std::vector<uint8_t> b = {10, 0, 0, 0, 'C', 'o', 'n', 'd', 'F', 'a', 'l', 's', 'a', 0};
    Cond* leida = nullptr;
    EXPECT_EQ(CargaParte(b, leida), 1);
    EXPECT_EQ(leida, nullptr);
}

}  // namespace
