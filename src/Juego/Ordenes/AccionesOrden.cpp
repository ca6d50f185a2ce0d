// The order-to-action table and the names of the user actions: which user action the
// player-character behaviour starts for an order of each type (0 when the behaviour handles the
// order itself), and the action names by number, which are also the class names of the
// user-action registry.
#include "Juego/Ordenes/AccionesOrden.h"

#include "base/CompararTextos.h"

namespace {

// Index = order type.
constexpr int32_t kAccionDeOrden[NUM_TIPOS_ORDEN] = {
    0,  3,  3,  42, 3,  3,  3,  42,  3,  3,  // 0-9
    42, 3,  3,  42, 42, 42, 0,  0,   0,  2,  // 10-19
    1,  1,  1,  33, 33, 33, 0,  4,   4,  4,  // 20-29
    4,  4,  4,  4,  4,  4,  4,  34,  35, 36,  // 30-39
    36, 37, 35, 5,  6,  6,  11, 8,   8,  9,  // 40-49
    10, 10, 10, 0,  0,  0,  0,  0,   0,  0,  // 50-59
    0,  0,  0,  13, 13, 13, 13, 13,  13, 13,  // 60-69
    14, 14, 14, 14, 15, 15, 15, 15,  16, 16,  // 70-79
    16, 16, 16, 17, 18, 18, 18, 18,  18, 18,  // 80-89
    18, 20, 21, 21, 21, 22, 22, 22,  23, 23,  // 90-99
    23, 23, 24, 24, 25, 61, 61, 61,  61, 61,  // 100-109
    61, 61, 61, 61, 61, 61, 26, 26,  27, 27,  // 110-119
    27, 28, 28, 28, 28, 29, 29, 29,  29, 29,  // 120-129
    0,  30, 30, 30, 31, 32, 0,  0,   0,  83,  // 130-139
    0,  83, 83, 83, 83, 83, 0,  0,   0,  83,  // 140-149
    83, 83, 83, 83, 83, 0,  38, 0,   39, 40,  // 150-159
    0,  0,  41, 41, 41, 41, 43, 43,  43, 43,  // 160-169
    43, 45, 45, 44, 46, 47, 47, 47,  48, 48,  // 170-179
    48, 48, 48, 48, 48, 48, 48, 48,  49, 49,  // 180-189
    99, 50, 51, 52, 53, 53, 53, 54,  0,  55,  // 190-199
    55, 55, 55, 55, 55, 55, 55, 55,  55, 55,  // 200-209
    55, 55, 55, 56, 57, 57, 57, 57,  58, 26,  // 210-219
    26, 60, 62, 62, 62, 63, 64, 64,  65, 66,  // 220-229
    66, 66, 66, 66, 67, 68, 69, 70,  70, 70,  // 230-239
    70, 70, 71, 71, 71, 71, 72, 73,  73, 73,  // 240-249
    73, 73, 74, 75, 76, 76, 76, 77,  78, 78,  // 250-259
    78, 78, 78, 78, 78, 78, 78, 78,  78, 78,  // 260-269
    78, 78, 78, 79, 80, 16, 16, 81,  81, 81,  // 270-279
    81, 81, 82, 40, 83, 83, 0,  0,   84, 85,  // 280-289
    28, 28, 28, 28, 28, 61, 13, 86,  87, 87,  // 290-299
    88, 88, 89, 89, 55, 18, 18, 30,  30, 30,  // 300-309
    30, 30, 30, 90, 91, 91, 91, 92,  94, 93,  // 310-319
    93, 93, 93, 93, 93, 93, 93, 93,  93, 93,  // 320-329
    93, 26, 26, 78, 96, 96, 26, 26,  4,  4,  // 330-339
    97, 98, 6,  22, 0,  0,  0,  100,  // 340-347
};

// Index = action number; the empty name of 0 is the behaviour itself.
constexpr const char* kNombresAccion[NUM_ACCIONES_USUARIO] = {
    "",
    "AUGoTo",
    "AUAcuchillar",
    "AUDispararArma",
    "AUUsarVehiculo",
    "AUUsarTransfer",
    "AUCoger",
    "AUManejarBomba",
    "AUManejarSenuelo",
    "AUPonerSenuelo",
    "AUEscalar",
    "AUSoltarBicho",
    "AUDetenido",
    "AUUsarEscala",
    "AULlevarMuerto",
    "AUNadar",
    "AUDistraerAleman",
    "AUSaltarValla",
    "AUBucear",
    "AUAgachaLevanta",
    "AUEncaramarse",
    "AUUsarArmaEstatica",
    "AUExaminar",
    "AUIrPegaoAPared",
    "AUEmborrachar",
    "AUReparar",
    "AULanzarGranada",
    "AUDetectarExplosivos",
    "AUMirarPorTransfer",
    "AUApuntarPorTransfer",
    "AUSaltarPorTransfer",
    "AUAbrirCajaFuerte",
    "AUTirarseDeCabeza",
    "AUCambiarPostura",
    "AUUsarInteriorVehiculo",
    "AUUsarAsientoConductor",
    "AUUsarAsientoArtillero",
    "AUUsarEscotilla",
    "AUUsarBotiquin",
    "AUUsarTenazas",
    "AUUsarSoplete",
    "AULanzallamas",
    "AUDispararRifle",
    "AUBazooka",
    "AUColarsePorTransfer",
    "AUPrismaticos",
    "AUSilbato",
    "AUUsarAscensor",
    "AUManejarExplosivos",
    "AUForzarCerradura",
    "AURomperCuello",
    "AUUsarJeringuilla",
    "AUDesactivarMinaMarina",
    "AUEsconderse",
    "AUEnterrarse",
    "AUTreparPared",
    "AUAtontar",
    "AUGolpearPared",
    "AUAbrirPuertaInterior",
    "AULanzarMolotov",
    "AUUsarRadio",
    "AUTreparCable",
    "AUPegarseABicho",
    "AUEmpujar",
    "AUComidaPerro",
    "AUUsarComidaPeces",
    "AUDispararArpon",
    "AULanzarTabaco",
    "AUTransportaObjeto",
    "AUUsarInterruptor",
    "AUDispararMetralleta",
    "AUSoltarEscalaEnrollable",
    "AUAmordazar",
    "AUDispararRifleCorto",
    "AUPonerCepo",
    "AUExcavarTrampaFoso",
    "AUTenderTrampaCable",
    "AUAsociarBombaATrampa",
    "AUPonerseTraje",
    "AULiberarChusma",
    "AUInterrogar",
    "AUDispararTirachinas",
    "AUUsarMuneco",
    "AUApostarse",
    "AUDerribarPuerta",
    "AULadrarDistraer",
    "AUInteractuar",
    "AUNarcotizar",
    "AUUsarBotella",
    "AUUsarTelefono",
    "AUSaltarParacaidas",
    "AULanzarCuchillo",
    "AUDeslumbrar",
    "AUUsarGarfio",
    "AUVolverDueno",
    "AUUsarBombaHumo",
    "AULlevarBrundo",
    "AUTocarFlauta",
    "AUActuarSobre",
    "AUAbrirPuertaConLlave",
    "AUDesactivarDetonador",
};

}  // namespace
int32_t GetAccionDeOrden(int32_t tipo) { return tipo >= 0 && tipo < NUM_TIPOS_ORDEN ? kAccionDeOrden[tipo] : 0; }

const char* GetNombreAccion(int32_t accion)
{
    return accion >= 0 && accion < NUM_ACCIONES_USUARIO ? kNombresAccion[accion] : nullptr;
}

int32_t GetAccionPorNombre(const char* nombre)
{
    if (!nombre) return 0;
    for (int32_t i = 0; i < NUM_ACCIONES_USUARIO; ++i)
        if (IgualesSinMayusculas(kNombresAccion[i], nombre)) return i;
    return 0;
}
