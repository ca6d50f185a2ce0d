// The 202 cursors: the image names of each one's frames in the cursor library, the updates each
// frame stays, whether it is one of the violet cursors that the option "NOVIOLETAS" replaces, and
// for the two lens cursors the outline drawn at the press point.
#include "Juego/Ordenes/GestorCursores.h"

namespace {

const char* const k0[] = {"Flecha"};
const char* const k1[] = {"Flecha"};
const char* const k2[] = {"Enganche"};
const char* const k3[] = {"Pistola"};
const char* const k4[] = {"NPistola"};
const char* const k5[] = {"Cuchillo1"};
const char* const k6[] = {"Cuchillo1", "Cuchillo2", "Cuchillo3", "Cuchillo4", "Cuchillo5"};
const char* const k7[] = {"NLCuchi"};
const char* const k8[] = {"LCuchi"};
const char* const k9[] = {"LCuchiA0", "LCuchiA1", "LCuchiA2", "LCuchiA3", "LCuchiA4", "LCuchiA5"};
const char* const k10[] = {"Interr1", "Interr2",  "Interr3",  "Interr4",  "Interr5",  "Interr6",  "Interr7", "Interr8",
                           "Interr9", "Interr10", "Interr11", "Interr12", "Interr13", "Interr14", "Interr15"};
const char* const k11[] = {"Debug"};
const char* const k12[] = {"Usar1", "Usar2", "Usar3", "Usar4", "Usar5"};
const char* const k13[] = {"Conduc1", "Conduc2", "Conduc3", "Conduc4", "Conduc5", "Conduc6", "Conduc7"};
const char* const k14[] = {"Select1", "Select2",  "Select3",  "Select4",  "Select5",  "Select6",  "Select7", "Select8",
                           "Select9", "Select10", "Select11", "Select12", "Select13", "Select14", "Select15"};
const char* const k15[] = {"Coger0"};
const char* const k16[] = {"Coger1", "Coger2", "Coger3", "Coger4", "Coger5",
                           "Coger6", "Coger7", "Coger8", "Coger9", "Coger0"};
const char* const k17[] = {"NCabeEnInv"};
const char* const k18[] = {"CogerDes"};
const char* const k19[] = {"Camara"};
const char* const k20[] = {"Camara1",  "Camara2",  "Camara3",  "Camara4",  "Camara5",  "Camara6",
                           "Camara7",  "Camara8",  "Camara9",  "Camara10", "Camara11", "Camara12",
                           "Camara13", "Camara14", "Camara15", "Camara16", "Camara17"};
const char* const k21[] = {"Vista2"};
const char* const k22[] = {"Vista0", "Vista1", "Vista2", "Vista3", "Vista2", "Vista1"};
const char* const k23[] = {"PtoMira"};
const char* const k24[] = {"nPtoMira"};
const char* const k25[] = {"Killer"};
const char* const k26[] = {"Escalar0", "Escalar1", "Escalar2", "Escalar3", "Escalar4"};
const char* const k27[] = {"Nadar0", "Nadar1", "Nadar2", "Nadar3", "Nadar4", "Nadar5", "Nadar6", "Nadar7", "Nadar8"};
const char* const k30[] = {"Briefing"};
const char* const k31[] = {"Distrae7"};
const char* const k32[] = {"Distrae0", "Distrae1", "Distrae2", "Distrae3",
                           "Distrae4", "Distrae5", "Distrae6", "Distrae7"};
const char* const k33[] = {"DistN0", "DistN1", "DistN2", "DistN3", "DistN4", "DistN5", "DistN6", "DistN7"};
const char* const k34[] = {"NDistN"};
const char* const k35[] = {"SaltarV0", "SaltarV1", "SaltarV2", "SaltarV3", "SaltarV4",
                           "SaltarV5", "SaltarV6", "SaltarV7", "SaltarV8", "SaltarV9"};
const char* const k36[] = {"Exam1", "Exam2", "Exam3", "Exam4", "Exam5", "Exam6"};
const char* const k37[] = {"NExam"};
const char* const k38[] = {"ECaja"};
const char* const k39[] = {"EMuerto"};
const char* const k40[] = {"EAgujero"};
const char* const k41[] = {"Interc0", "Interc1", "Interc2", "Interc3", "Interc4", "Interc5", "Interc6", "Interc7"};
const char* const k42[] = {"UsarInv"};
const char* const k43[] = {"NUsarInv"};
const char* const k44[] = {"NDBote"};
const char* const k45[] = {"DBote"};
const char* const k46[] = {"NDBoteN"};
const char* const k47[] = {"DBoteN"};
const char* const k48[] = {"NReparar"};
const char* const k49[] = {"Reparar0", "Reparar1", "Reparar2", "Reparar3", "Reparar4"};
const char* const k50[] = {"Cable0", "Cable1", "Cable2", "Cable3", "Cable4"};
const char* const k51[] = {"Poste0", "Poste1", "Poste2", "Poste3", "Poste4"};
const char* const k52[] = {"Granada"};
const char* const k53[] = {"NGranada"};
const char* const k54[] = {"LanzaGr0", "LanzaGr1", "LanzaGr2", "LanzaGr3", "LanzaGr4"};
const char* const k55[] = {"Detector1", "Detector2", "Detector3", "Detector4"};
const char* const k56[] = {"Asomar1", "Asomar2", "Asomar3"};
const char* const k57[] = {"NAsomar1", "NAsomar2", "NAsomar3"};
const char* const k58[] = {"NApVen"};
const char* const k59[] = {"ApVen"};
const char* const k60[] = {"Puerta1", "Puerta2", "Puerta3", "Puerta4", "Puerta5",
                           "Puerta6", "Puerta5", "Puerta4", "Puerta3", "Puerta2"};
const char* const k61[] = {"PuertaC"};
const char* const k62[] = {"Agujero0", "Agujero1", "Agujero2", "Agujero3", "Agujero4", "Agujero5"};
const char* const k63[] = {"NAgujero0", "NAgujero1", "NAgujero2", "NAgujero3", "NAgujero4", "NAgujero5"};
const char* const k64[] = {"Paso0", "Paso1", "Paso2", "Paso3", "Paso4", "Paso5"};
const char* const k65[] = {"CondVA0", "CondVA1", "CondVA2", "CondVA3", "CondVA3", "CondVA3", "CondVA2", "CondVA1",
                           "CondVA0", "CondVA4", "CondVA5", "CondVA6", "CondVA6", "CondVA6", "CondVA5", "CondVA4"};
const char* const k66[] = {"VehicT1", "VehicT2", "VehicT3", "VehicT4", "VehicT5", "VehicT6",
                           "VehicT7", "VehicT7", "VehicT7", "VehicT7", "VehicT6", "VehicT5",
                           "VehicT4", "VehicT3", "VehicT2", "VehicT1", "VehicT0"};
const char* const k67[] = {"VehicuA0", "VehicuA1", "VehicuA2", "VehicuA3", "VehicuA4", "VehicuA5", "VehicuA6",
                           "VehicuA6", "VehicuA5", "VehicuA4", "VehicuA3", "VehicuA2", "VehicuA1", "VehicuA0"};
const char* const k68[] = {"NVehicuA"};
const char* const k69[] = {"Vehicai0", "Vehicai1", "Vehicai2", "Vehicai3", "Vehicai4", "Vehicai5", "Vehicai6",
                           "Vehicai6", "Vehicai5", "Vehicai4", "Vehicai3", "Vehicai2", "Vehicai1", "Vehicai0"};
const char* const k70[] = {"NVehicai"};
const char* const k71[] = {"UEscala0", "UEscala1", "UEscala2", "UEscala3", "UEscala4"};
const char* const k72[] = {"ApVen"};
const char* const k73[] = {"NApVen"};
const char* const k74[] = {"SaltVen1", "SaltVen2", "SaltVen3", "SaltVen4", "SaltVen5"};
const char* const k75[] = {"Sensi1", "Sensi2", "Sensi3", "Sensi4", "Sensi5", "Sensi6"};
const char* const k76[] = {"Curar0", "Curar1", "Curar2", "Curar3", "Curar4", "Curar5", "Curar6"};
const char* const k77[] = {"NCurar"};
const char* const k78[] = {"Cizalla0", "Cizalla1", "Cizalla2", "Cizalla3", "Cizalla2", "Cizalla1"};
const char* const k79[] = {"NCizalla"};
const char* const k80[] = {"ConTena0", "ConTena1", "ConTena2", "ConTena3", "ConTena2", "ConTena1"};
const char* const k81[] = {"Soplete0", "Soplete1", "Soplete2", "Soplete3"};
const char* const k82[] = {"SopleteN"};
const char* const k83[] = {"ConSop0", "ConSop1", "ConSop2", "ConSop3", "ConSop4"};
const char* const k84[] = {"Sigueme1"};
const char* const k85[] = {"Sigueme2"};
const char* const k86[] = {"Quedate1"};
const char* const k87[] = {"Quedate2"};
const char* const k88[] = {"Bazoka"};
const char* const k89[] = {"NBazoka"};
const char* const k90[] = {"Prismat1"};
const char* const k91[] = {"Prismat2"};
const char* const k92[] = {"Tirarse0", "Tirarse1", "Tirarse2", "Tirarse3", "Tirarse4"};
const char* const k93[] = {"Bomba"};
const char* const k94[] = {"NBomba"};
const char* const k95[] = {"BombaT"};
const char* const k96[] = {"NBombaT"};
const char* const k97[] = {"Mina"};
const char* const k98[] = {"NMina"};
const char* const k99[] = {"MinaContraCarro"};
const char* const k100[] = {"NMinaContraCarro"};
const char* const k101[] = {"Ganzua"};
const char* const k102[] = {"NGanzua"};
const char* const k103[] = {"Llave1", "Llave2", "Llave3", "Llave4", "Llave5",
                            "Llave6", "Llave5", "Llave4", "Llave3", "Llave2"};
const char* const k104[] = {"ConLlav1", "ConLlav2", "ConLlav3", "ConLlav4", "ConLlav5",
                            "ConLlav6", "ConLlav5", "ConLlav4", "ConLlav3", "ConLlav2"};
const char* const k105[] = {"NLlave"};
const char* const k106[] = {"RomperCuello"};
const char* const k107[] = {"NRomperCuello"};
const char* const k108[] = {"JerinEsp0", "JerinEsp1", "JerinEsp2", "JerinEsp3", "JerinEsp4", "JerinEsp5", "JerinEsp6"};
const char* const k109[] = {"NJerinEsp"};
const char* const k110[] = {"Arriba"};
const char* const k111[] = {"Abajo"};
const char* const k112[] = {"Desact0", "Desact1", "Desact2", "Desact3", "Desact4"};
const char* const k113[] = {"Esconde0", "Esconde1", "Esconde2", "Esconde3", "Esconde4", "Esconde5"};
const char* const k114[] = {"NEsconde0", "NEsconde1", "NEsconde2", "NEsconde3", "NEsconde4", "NEsconde5"};
const char* const k115[] = {"SalEsc0", "SalEsc1", "SalEsc2", "SalEsc3", "SalEsc4"};
const char* const k116[] = {"Enterrarse"};
const char* const k117[] = {"NEnterrarse"};
const char* const k118[] = {"Atontar"};
const char* const k119[] = {"NAtontar"};
const char* const k120[] = {"GolpearPared"};
const char* const k121[] = {"NGolpearPared"};
const char* const k122[] = {"AbrirPuertaInterior"};
const char* const k123[] = {"NAbrirPuertaInterior"};
const char* const k124[] = {"CerrarPuertaInterior"};
const char* const k125[] = {"NCerrarPuertaInterior"};
const char* const k126[] = {"Molotov"};
const char* const k127[] = {"NMolotov"};
const char* const k128[] = {"TMolotov", "TMolotov1", "TMolotov2", "TMolotov3", "TMolotov4"};
const char* const k129[] = {"PegarseABicho0", "PegarseABicho1", "PegarseABicho2", "PegarseABicho3"};
const char* const k130[] = {"NPegarseABicho"};
const char* const k131[] = {"Empujar"};
const char* const k132[] = {"NEmpujar"};
const char* const k133[] = {"ComidaPerro"};
const char* const k134[] = {"NComidaPerro"};
const char* const k135[] = {"CPerroNar"};
const char* const k136[] = {"NCPerroNar"};
const char* const k137[] = {"ComidaPeces"};
const char* const k138[] = {"NComidaPeces"};
const char* const k139[] = {"Arpon"};
const char* const k140[] = {"NArpon"};
const char* const k141[] = {"LanzarTabaco"};
const char* const k142[] = {"NLanzarTabaco"};
const char* const k143[] = {"Metralleta"};
const char* const k144[] = {"NMetralleta"};
const char* const k145[] = {"EscalaEnrollable"};
const char* const k146[] = {"NEscalaEnrollable"};
const char* const k147[] = {"Amordazar"};
const char* const k148[] = {"NAmordazar"};
const char* const k149[] = {"RifleCorto"};
const char* const k150[] = {"NRifleCorto"};
const char* const k151[] = {"Cepo"};
const char* const k152[] = {"NCepo"};
const char* const k153[] = {"Foso0", "Foso1", "Foso2", "Foso3", "Foso4", "Foso3", "Foso2", "Foso1"};
const char* const k154[] = {"NFoso0", "NFoso1", "NFoso2", "NFoso3", "NFoso4", "NFoso3", "NFoso2", "NFoso1"};
const char* const k155[] = {"SalirFachada1", "SalirFachada2", "SalirFachada3", "SalirFachada4", "SalirFachada5"};
const char* const k156[] = {"Autotransfer"};
const char* const k157[] = {"CableT1"};
const char* const k158[] = {"CableT21", "CableT22", "CableT23", "CableT24", "CableT25",
                            "CableT26", "CableT27", "CableT28", "CableT29", "CableT210"};
const char* const k159[] = {"NCableT"};
const char* const k160[] = {"BombaTrampa", "BombaTrampa1", "BombaTrampa2", "BombaTrampa1"};
const char* const k161[] = {"EspiaMirar"};
const char* const k162[] = {"EspiaVeAPunto"};
const char* const k163[] = {"NEspiaVeAPunto"};
const char* const k164[] = {"PtoMGen"};
const char* const k165[] = {"NPtoMGen"};
const char* const k166[] = {"Interrogar"};
const char* const k167[] = {"NInterrogar"};
const char* const k168[] = {"Tirachinas"};
const char* const k169[] = {"NTirachinas"};
const char* const k170[] = {"Muneco"};
const char* const k171[] = {"NMuneco"};
const char* const k172[] = {"Senuelo"};
const char* const k173[] = {"NSenuelo"};
const char* const k174[] = {"Robar0", "Robar1", "Robar2", "Robar3", "Robar4", "Robar5", "Robar6"};
const char* const k175[] = {"Escape"};
const char* const k176[] = {"Inter1", "Inter2", "Inter3", "Inter4", "Inter3", "Inter2", "Inter1"};
const char* const k177[] = {"Narcotizar"};
const char* const k178[] = {"NNarcotizar"};
const char* const k179[] = {"Zodiak0", "Zodiak1", "Zodiak2", "Zodiak3", "Zodiak4",
                            "Zodiak5", "Zodiak6", "Zodiak7", "Zodiak8", "Zodiak9"};
const char* const k180[] = {"NZodiak0", "NZodiak1", "NZodiak2", "NZodiak3", "NZodiak4",
                            "NZodiak5", "NZodiak6", "NZodiak7", "NZodiak8", "NZodiak9"};
const char* const k181[] = {"GolpearConBotella"};
const char* const k182[] = {"NGolpearConBotella"};
const char* const k183[] = {"PuntoParacaidas"};
const char* const k184[] = {"NPuntoParacaidas"};
const char* const k185[] = {"Espejo"};
const char* const k186[] = {"NEspejo"};
const char* const k187[] = {"Garfio10", "Garfio11", "Garfio12", "Garfio13", "Garfio14"};
const char* const k188[] = {"NGarfio10", "NGarfio11", "NGarfio12", "NGarfio13", "NGarfio14"};
const char* const k189[] = {"EGarfio"};
const char* const k190[] = {"Garfio21", "Garfio22", "Garfio23", "Garfio24", "Garfio25",
                            "Garfio26", "Garfio27", "Garfio28", "Garfio29"};
const char* const k191[] = {"NFlecha"};
const char* const k192[] = {"VolverConDueno"};
const char* const k193[] = {"BombaHumo"};
const char* const k194[] = {"NBombaHumo"};
const char* const k195[] = {"HumoVen", "HumoVen1", "HumoVen2", "HumoVen3", "HumoVen4"};
const char* const k196[] = {"BombaGas"};
const char* const k197[] = {"NBombaGas"};
const char* const k198[] = {"GasTransfer", "GasTransfer1", "GasTransfer2", "GasTransfer3"};
const char* const k199[] = {"EscSab0", "EscSab1", "EscSab2", "EscSab3", "EscSab4",
                            "EscSab5", "EscSab6", "EscSab7", "EscSab8"};
const char* const k200[] = {"NEscSab0", "NEscSab1", "NEscSab2", "NEscSab3", "NEscSab4",
                            "NEscSab5", "NEscSab6", "NEscSab7", "NEscSab8"};
const char* const k201[] = {"Paraca"};

}  // namespace

const DatosCursor TablaCursores[NUM_CURSORES] = {
    {3, 0, k0, 1, 0, nullptr, 0},  // 0
    {1, 0, k1, 1, 0, nullptr, 0},  // 1
    {3, 0, k2, 1, 0, nullptr, 0},  // 2
    {1, 0, k3, 1, 0, nullptr, 0},  // 3
    {1, 0, k4, 1, 0, nullptr, 0},  // 4
    {1, 0, k5, 1, 0, nullptr, 0},  // 5
    {2, 0, k6, 5, 0, nullptr, 0},  // 6
    {1, 0, k7, 1, 0, nullptr, 0},  // 7
    {1, 0, k8, 1, 0, nullptr, 0},  // 8
    {3, 0, k9, 6, 0, nullptr, 0},  // 9
    {2, 0, k10, 15, 0, nullptr, 0},  // 10
    {1, 1, k11, 1, 0, nullptr, 0},  // 11
    {2, 0, k12, 5, 0, nullptr, 0},  // 12
    {2, 0, k13, 7, 0, nullptr, 0},  // 13
    {1, 0, k14, 15, 0, nullptr, 0},  // 14
    {1, 0, k15, 1, 0, nullptr, 0},  // 15
    {1, 0, k16, 10, 0, nullptr, 0},  // 16
    {1, 0, k17, 1, 0, nullptr, 0},  // 17
    {1, 0, k18, 1, 0, nullptr, 0},  // 18
    {1, 0, k19, 1, 0, nullptr, 0},  // 19
    {1, 0, k20, 17, 0, nullptr, 0},  // 20
    {1, 0, k21, 1, 0, nullptr, 0},  // 21
    {3, 0, k22, 6, 0, nullptr, 0},  // 22
    {1, 0, k23, 1, 0, nullptr, 0},  // 23
    {1, 0, k24, 1, 0, nullptr, 0},  // 24
    {1, 1, k25, 1, 0, nullptr, 0},  // 25
    {3, 0, k26, 5, 0, nullptr, 0},  // 26
    {3, 0, k27, 9, 0, nullptr, 0},  // 27
    {1, 0, nullptr, 0, 1, "CONTORNOLUPA", 1},  // 28
    {1, 0, nullptr, 0, 2, "CONTORNOLUPA", 1},  // 29
    {1, 1, k30, 1, 0, nullptr, 0},  // 30
    {1, 0, k31, 1, 0, nullptr, 0},  // 31
    {2, 0, k32, 8, 0, nullptr, 0},  // 32
    {2, 0, k33, 8, 0, nullptr, 0},  // 33
    {1, 0, k34, 1, 0, nullptr, 0},  // 34
    {1, 0, k35, 10, 0, nullptr, 0},  // 35
    {2, 0, k36, 6, 0, nullptr, 0},  // 36
    {1, 0, k37, 1, 0, nullptr, 0},  // 37
    {1, 0, k38, 1, 0, nullptr, 0},  // 38
    {1, 0, k39, 1, 0, nullptr, 0},  // 39
    {1, 0, k40, 1, 0, nullptr, 0},  // 40
    {2, 0, k41, 8, 0, nullptr, 0},  // 41
    {2, 0, k42, 1, 0, nullptr, 0},  // 42
    {2, 0, k43, 1, 0, nullptr, 0},  // 43
    {1, 0, k44, 1, 0, nullptr, 0},  // 44
    {1, 0, k45, 1, 0, nullptr, 0},  // 45
    {1, 0, k46, 1, 0, nullptr, 0},  // 46
    {1, 0, k47, 1, 0, nullptr, 0},  // 47
    {1, 0, k48, 1, 0, nullptr, 0},  // 48
    {2, 0, k49, 5, 0, nullptr, 0},  // 49
    {3, 0, k50, 5, 0, nullptr, 0},  // 50
    {3, 0, k51, 5, 0, nullptr, 0},  // 51
    {1, 0, k52, 1, 0, nullptr, 0},  // 52
    {1, 0, k53, 1, 0, nullptr, 0},  // 53
    {2, 0, k54, 5, 0, nullptr, 0},  // 54
    {2, 0, k55, 4, 0, nullptr, 0},  // 55
    {3, 0, k56, 3, 0, nullptr, 0},  // 56
    {3, 0, k57, 3, 0, nullptr, 0},  // 57
    {1, 0, k58, 1, 0, nullptr, 0},  // 58
    {1, 0, k59, 1, 0, nullptr, 0},  // 59
    {2, 0, k60, 10, 0, nullptr, 0},  // 60
    {1, 0, k61, 1, 0, nullptr, 0},  // 61
    {3, 0, k62, 6, 0, nullptr, 0},  // 62
    {3, 0, k63, 6, 0, nullptr, 0},  // 63
    {3, 0, k64, 6, 0, nullptr, 0},  // 64
    {2, 0, k65, 16, 0, nullptr, 0},  // 65
    {1, 0, k66, 17, 0, nullptr, 0},  // 66
    {1, 0, k67, 14, 0, nullptr, 0},  // 67
    {1, 0, k68, 1, 0, nullptr, 0},  // 68
    {1, 0, k69, 14, 0, nullptr, 0},  // 69
    {1, 0, k70, 1, 0, nullptr, 0},  // 70
    {3, 0, k71, 5, 0, nullptr, 0},  // 71
    {1, 0, k72, 1, 0, nullptr, 0},  // 72
    {1, 0, k73, 1, 0, nullptr, 0},  // 73
    {3, 0, k74, 5, 0, nullptr, 0},  // 74
    {2, 1, k75, 6, 0, nullptr, 0},  // 75
    {2, 0, k76, 7, 0, nullptr, 0},  // 76
    {1, 0, k77, 1, 0, nullptr, 0},  // 77
    {3, 0, k78, 6, 0, nullptr, 0},  // 78
    {1, 0, k79, 1, 0, nullptr, 0},  // 79
    {3, 0, k80, 6, 0, nullptr, 0},  // 80
    {1, 0, k81, 4, 0, nullptr, 0},  // 81
    {1, 0, k82, 1, 0, nullptr, 0},  // 82
    {1, 0, k83, 5, 0, nullptr, 0},  // 83
    {1, 0, k84, 1, 0, nullptr, 0},  // 84
    {1, 0, k85, 1, 0, nullptr, 0},  // 85
    {1, 0, k86, 1, 0, nullptr, 0},  // 86
    {1, 0, k87, 1, 0, nullptr, 0},  // 87
    {1, 0, k88, 1, 0, nullptr, 0},  // 88
    {1, 1, k89, 1, 0, nullptr, 0},  // 89
    {1, 0, k90, 1, 0, nullptr, 0},  // 90
    {1, 0, k91, 1, 0, nullptr, 0},  // 91
    {3, 0, k92, 5, 0, nullptr, 0},  // 92
    {1, 0, k93, 1, 0, nullptr, 0},  // 93
    {1, 0, k94, 1, 0, nullptr, 0},  // 94
    {1, 0, k95, 1, 0, nullptr, 0},  // 95
    {1, 0, k96, 1, 0, nullptr, 0},  // 96
    {1, 0, k97, 1, 0, nullptr, 0},  // 97
    {1, 0, k98, 1, 0, nullptr, 0},  // 98
    {1, 0, k99, 1, 0, nullptr, 0},  // 99
    {1, 0, k100, 1, 0, nullptr, 0},  // 100
    {1, 0, k101, 1, 0, nullptr, 0},  // 101
    {1, 0, k102, 1, 0, nullptr, 0},  // 102
    {2, 0, k103, 10, 0, nullptr, 0},  // 103
    {2, 0, k104, 10, 0, nullptr, 0},  // 104
    {1, 1, k105, 1, 0, nullptr, 0},  // 105
    {1, 1, k106, 1, 0, nullptr, 0},  // 106
    {1, 1, k107, 1, 0, nullptr, 0},  // 107
    {2, 0, k108, 7, 0, nullptr, 0},  // 108
    {1, 0, k109, 1, 0, nullptr, 0},  // 109
    {1, 0, k110, 1, 0, nullptr, 0},  // 110
    {1, 0, k111, 1, 0, nullptr, 0},  // 111
    {2, 0, k112, 5, 0, nullptr, 0},  // 112
    {2, 0, k113, 6, 0, nullptr, 0},  // 113
    {2, 0, k114, 6, 0, nullptr, 0},  // 114
    {3, 0, k115, 5, 0, nullptr, 0},  // 115
    {1, 0, k116, 1, 0, nullptr, 0},  // 116
    {1, 0, k117, 1, 0, nullptr, 0},  // 117
    {1, 0, k118, 1, 0, nullptr, 0},  // 118
    {1, 0, k119, 1, 0, nullptr, 0},  // 119
    {1, 0, k120, 1, 0, nullptr, 0},  // 120
    {1, 0, k121, 1, 0, nullptr, 0},  // 121
    {1, 0, k122, 1, 0, nullptr, 0},  // 122
    {1, 0, k123, 1, 0, nullptr, 0},  // 123
    {1, 0, k124, 1, 0, nullptr, 0},  // 124
    {1, 0, k125, 1, 0, nullptr, 0},  // 125
    {1, 0, k126, 1, 0, nullptr, 0},  // 126
    {1, 0, k127, 1, 0, nullptr, 0},  // 127
    {2, 0, k128, 5, 0, nullptr, 0},  // 128
    {3, 0, k129, 4, 0, nullptr, 0},  // 129
    {1, 0, k130, 1, 0, nullptr, 0},  // 130
    {1, 0, k131, 1, 0, nullptr, 0},  // 131
    {1, 0, k132, 1, 0, nullptr, 0},  // 132
    {1, 0, k133, 1, 0, nullptr, 0},  // 133
    {1, 0, k134, 1, 0, nullptr, 0},  // 134
    {1, 0, k135, 1, 0, nullptr, 0},  // 135
    {1, 0, k136, 1, 0, nullptr, 0},  // 136
    {1, 0, k137, 1, 0, nullptr, 0},  // 137
    {1, 0, k138, 1, 0, nullptr, 0},  // 138
    {1, 0, k139, 1, 0, nullptr, 0},  // 139
    {1, 0, k140, 1, 0, nullptr, 0},  // 140
    {1, 0, k141, 1, 0, nullptr, 0},  // 141
    {1, 0, k142, 1, 0, nullptr, 0},  // 142
    {1, 0, k143, 1, 0, nullptr, 0},  // 143
    {1, 0, k144, 1, 0, nullptr, 0},  // 144
    {1, 0, k145, 1, 0, nullptr, 0},  // 145
    {1, 0, k146, 1, 0, nullptr, 0},  // 146
    {1, 0, k147, 1, 0, nullptr, 0},  // 147
    {1, 1, k148, 1, 0, nullptr, 0},  // 148
    {1, 0, k149, 1, 0, nullptr, 0},  // 149
    {1, 0, k150, 1, 0, nullptr, 0},  // 150
    {1, 0, k151, 1, 0, nullptr, 0},  // 151
    {1, 0, k152, 1, 0, nullptr, 0},  // 152
    {2, 0, k153, 8, 0, nullptr, 0},  // 153
    {2, 0, k154, 8, 0, nullptr, 0},  // 154
    {3, 0, k155, 5, 0, nullptr, 0},  // 155
    {1, 0, k156, 1, 0, nullptr, 0},  // 156
    {1, 0, k157, 1, 0, nullptr, 0},  // 157
    {2, 0, k158, 10, 0, nullptr, 0},  // 158
    {1, 0, k159, 1, 0, nullptr, 0},  // 159
    {3, 0, k160, 4, 0, nullptr, 0},  // 160
    {1, 0, k161, 1, 0, nullptr, 0},  // 161
    {1, 0, k162, 1, 0, nullptr, 0},  // 162
    {1, 0, k163, 1, 0, nullptr, 0},  // 163
    {1, 0, k164, 1, 0, nullptr, 0},  // 164
    {1, 0, k165, 1, 0, nullptr, 0},  // 165
    {1, 1, k166, 1, 0, nullptr, 0},  // 166
    {1, 1, k167, 1, 0, nullptr, 0},  // 167
    {1, 1, k168, 1, 0, nullptr, 0},  // 168
    {1, 1, k169, 1, 0, nullptr, 0},  // 169
    {1, 0, k170, 1, 0, nullptr, 0},  // 170
    {1, 0, k171, 1, 0, nullptr, 0},  // 171
    {1, 0, k172, 1, 0, nullptr, 0},  // 172
    {1, 0, k173, 1, 0, nullptr, 0},  // 173
    {2, 0, k174, 7, 0, nullptr, 0},  // 174
    {1, 1, k175, 1, 0, nullptr, 0},  // 175
    {2, 0, k176, 7, 0, nullptr, 0},  // 176
    {1, 0, k177, 1, 0, nullptr, 0},  // 177
    {1, 0, k178, 1, 0, nullptr, 0},  // 178
    {2, 0, k179, 10, 0, nullptr, 0},  // 179
    {2, 0, k180, 10, 0, nullptr, 0},  // 180
    {1, 0, k181, 1, 0, nullptr, 0},  // 181
    {1, 0, k182, 1, 0, nullptr, 0},  // 182
    {1, 1, k183, 1, 0, nullptr, 0},  // 183
    {1, 1, k184, 1, 0, nullptr, 0},  // 184
    {1, 1, k185, 1, 0, nullptr, 0},  // 185
    {1, 1, k186, 1, 0, nullptr, 0},  // 186
    {2, 0, k187, 5, 0, nullptr, 0},  // 187
    {2, 0, k188, 5, 0, nullptr, 0},  // 188
    {1, 0, k189, 1, 0, nullptr, 0},  // 189
    {2, 0, k190, 9, 0, nullptr, 0},  // 190
    {1, 0, k191, 1, 0, nullptr, 0},  // 191
    {1, 0, k192, 1, 0, nullptr, 0},  // 192
    {1, 0, k193, 1, 0, nullptr, 0},  // 193
    {1, 0, k194, 1, 0, nullptr, 0},  // 194
    {2, 0, k195, 5, 0, nullptr, 0},  // 195
    {1, 0, k196, 1, 0, nullptr, 0},  // 196
    {1, 0, k197, 1, 0, nullptr, 0},  // 197
    {2, 0, k198, 4, 0, nullptr, 0},  // 198
    {2, 0, k199, 9, 0, nullptr, 0},  // 199
    {2, 0, k200, 9, 0, nullptr, 0},  // 200
    {1, 0, k201, 1, 0, nullptr, 0},  // 201
};
