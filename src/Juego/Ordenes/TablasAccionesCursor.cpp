// The rows of the two tables of cursor actions: each index's class and the parameters its
// initialisation is run with. The classes are built with the cursor actions of each family;
// until then their rows make nothing.
#include "Juego/Ordenes/TablasAccionesCursor.h"

#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/AccionCursorAcuchilla.h"
#include "Juego/Ordenes/AccionCursorAgua.h"
#include "Juego/Ordenes/AccionCursorApuntaPorTransfer.h"
#include "Juego/Ordenes/AccionCursorArmaEstaticaDispara.h"
#include "Juego/Ordenes/AccionCursorCamina.h"
#include "Juego/Ordenes/AccionCursorCautivo.h"
#include "Juego/Ordenes/AccionCursorCogeBicho.h"
#include "Juego/Ordenes/AccionCursorConduceAPunto.h"
#include "Juego/Ordenes/AccionCursorContextual.h"
#include "Juego/Ordenes/AccionCursorCuraDistrae.h"
#include "Juego/Ordenes/AccionCursorDesactivaExplosivo.h"
#include "Juego/Ordenes/AccionCursorDispVentana.h"
#include "Juego/Ordenes/AccionCursorDisparaArpon.h"
#include "Juego/Ordenes/AccionCursorDisparaBazooka.h"
#include "Juego/Ordenes/AccionCursorDisparaLanzallamas.h"
#include "Juego/Ordenes/AccionCursorDisparaMetralleta.h"
#include "Juego/Ordenes/AccionCursorDisparaPistola.h"
#include "Juego/Ordenes/AccionCursorDisparaPistolaABicho.h"
#include "Juego/Ordenes/AccionCursorDisparaRifle.h"
#include "Juego/Ordenes/AccionCursorDisparaRifleCorto.h"
#include "Juego/Ordenes/AccionCursorDisparaTirachinas.h"
#include "Juego/Ordenes/AccionCursorEntierrate.h"
#include "Juego/Ordenes/AccionCursorEscalas.h"
#include "Juego/Ordenes/AccionCursorHerramientas.h"
#include "Juego/Ordenes/AccionCursorLanzaBombaGas.h"
#include "Juego/Ordenes/AccionCursorLanzaCuchillo.h"
#include "Juego/Ordenes/AccionCursorLanzaGranada.h"
#include "Juego/Ordenes/AccionCursorLanzaMolotov.h"
#include "Juego/Ordenes/AccionCursorLanzarComidaPerro.h"
#include "Juego/Ordenes/AccionCursorLanzarComidaPerroNarcotizada.h"
#include "Juego/Ordenes/AccionCursorLanzarTabaco.h"
#include "Juego/Ordenes/AccionCursorMultipleConduce.h"
#include "Juego/Ordenes/AccionCursorMultipleConduceVehiculo.h"
#include "Juego/Ordenes/AccionCursorMultipleContextual.h"
#include "Juego/Ordenes/AccionCursorMultipleDispara.h"
#include "Juego/Ordenes/AccionCursorMultipleSubeBaja.h"
#include "Juego/Ordenes/AccionCursorMultipleVeteAPunto.h"
#include "Juego/Ordenes/AccionCursorPared.h"
#include "Juego/Ordenes/AccionCursorPonBotellaEnPosicion.h"
#include "Juego/Ordenes/AccionCursorPonBotellaNarcotizadaEnPosicion.h"
#include "Juego/Ordenes/AccionCursorPonExplosivo.h"
#include "Juego/Ordenes/AccionCursorSenueloMuneco.h"
#include "Juego/Ordenes/AccionCursorSobreBicho.h"
#include "Juego/Ordenes/AccionCursorSubeBaja.h"
#include "Juego/Ordenes/AccionCursorTrampas.h"
#include "Juego/Ordenes/AccionCursorTiraMuerto.h"
#include "Juego/Ordenes/AccionCursorUsaBombaHumo.h"
#include "Juego/Ordenes/AccionCursorUsaObjeto.h"
#include "Juego/Ordenes/AccionCursorVehiculoDispara.h"
#include "Juego/Ordenes/AccionCursorVentanaCable.h"
#include "Juego/Ordenes/AccionCursorVeteAPunto.h"
#include "Juego/Ordenes/AccionCursorVigilancia.h"
#include "Juego/Ordenes/AccionCursorVistaPaso.h"
#include "Juego/Ordenes/AccionCursorVuelveConDueno.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"

const FilaAccion<AccionCursor> FilasAccionesCursor[NUM_ACCIONES_CURSOR] = {
    {},  // 0
    {"AccionCursorVeteAPunto", CreaAccionCursor<AccionCursorVeteAPunto>, DestruyeAccionCursor},  // 1
    {"AccionCursorVuelveConDueno", CreaAccionCursor<AccionCursorVuelveConDueno>, DestruyeAccionCursor},  // 2
    {"AccionCursorContextual",
     CreaAccionCursor<AccionCursorContextual>,
     DestruyeAccionCursor,
     6,
     {1, 1, 0, 20, 21, 0}},  // 3
    {"AccionCursorBucea", CreaAccionCursor<AccionCursorBucea>, DestruyeAccionCursor},  // 4
    {"AccionCursorCogeEscala", CreaAccionCursor<AccionCursorCogeEscala>, DestruyeAccionCursor},  // 5
    {"AccionCursorDisparaPistola",
     CreaAccionCursor<AccionCursorDisparaPistola>,
     DestruyeAccionCursor,
     5,
     {165, 164, 2, 8, 1}},  // 6
    {"AccionCursorDisparaMetralleta", CreaAccionCursor<AccionCursorDisparaMetralleta>, DestruyeAccionCursor},  // 7
    {"AccionCursorDisparaRifleCorto", CreaAccionCursor<AccionCursorDisparaRifleCorto>, DestruyeAccionCursor},  // 8
    {"AccionCursorDisparaTirachinas", CreaAccionCursor<AccionCursorDisparaTirachinas>, DestruyeAccionCursor},  // 9
    {"AccionCursorAcuchilla",
     CreaAccionCursor<AccionCursorAcuchilla>,
     DestruyeAccionCursor,
     7,
     {5, 6, 4, 20, 19, 21, 0}},  // 10
    {"AccionCursorVistaPaso", CreaAccionCursor<AccionCursorVistaPaso>, DestruyeAccionCursor},  // 11
    {"AccionCursorConduceAPunto",
     CreaAccionCursor<AccionCursorConduceAPunto>,
     DestruyeAccionCursor,
     5,
     {13, 28, 29, 0, 0}},  // 12
    {"AccionCursorSubeBaja", CreaAccionCursor<AccionCursorSubeBaja>, DestruyeAccionCursor},  // 13
    {"AccionCursorVehiculoDispara", CreaAccionCursor<AccionCursorVehiculoDispara>, DestruyeAccionCursor},  // 14
    {"AccionCursorCogeBicho",
     CreaAccionCursor<AccionCursorCogeBicho>,
     DestruyeAccionCursor,
     4,
     {15, 16, 20, 44}},  // 15
    {"AccionCursorNadar", CreaAccionCursor<AccionCursorNadar>, DestruyeAccionCursor},  // 16
    {"AccionCursorDisparaRifle", CreaAccionCursor<AccionCursorDisparaRifle>, DestruyeAccionCursor},  // 17
    {"AccionCursorDistraeSegunRango", CreaAccionCursor<AccionCursorDistraeSegunRango>, DestruyeAccionCursor},  // 18
    {"AccionCursorDistraeABicho", CreaAccionCursor<AccionCursorDistraeABicho>, DestruyeAccionCursor},  // 19
    {"AccionCursorBuceaAPunto", CreaAccionCursor<AccionCursorBuceaAPunto>, DestruyeAccionCursor},  // 20
    {"AccionCursorArmaEstaticaDispara", CreaAccionCursor<AccionCursorArmaEstaticaDispara>, DestruyeAccionCursor},  // 21
    {"AccionCursorExaminaBicho", CreaAccionCursor<AccionCursorExaminaBicho>, DestruyeAccionCursor},  // 22
    {},  // 23
    {"AccionCursorReparaVehiculo",
     CreaAccionCursor<AccionCursorReparaVehiculo>,
     DestruyeAccionCursor,
     5,
     {48, 49, 20, 104, 21}},  // 24
    {"AccionCursorLanzaGranada", CreaAccionCursor<AccionCursorLanzaGranada>, DestruyeAccionCursor},  // 25
    {"AccionCursorDesactivaExplosivo", CreaAccionCursor<AccionCursorDesactivaExplosivo>, DestruyeAccionCursor},  // 26
    {"AccionCursorAsomateATransfer", CreaAccionCursor<AccionCursorAsomateATransfer>, DestruyeAccionCursor},  // 27
    {"AccionCursorApuntaPorTransfer",
     CreaAccionCursor<AccionCursorApuntaPorTransfer>,
     DestruyeAccionCursor,
     5,
     {58, 59, 20, 125, 127}},  // 28
    {"AccionCursorDispVentana", CreaAccionCursor<AccionCursorDispVentana>, DestruyeAccionCursor},  // 29
    {"AccionCursorEnCable", CreaAccionCursor<AccionCursorEnCable>, DestruyeAccionCursor},  // 30
    {},  // 31
    {},  // 32
    {},  // 33
    {"AccionCursorCamina", CreaAccionCursor<AccionCursorCamina>, DestruyeAccionCursor},  // 34
    {"AccionCursorUsaObjeto", CreaAccionCursor<AccionCursorUsaObjeto>, DestruyeAccionCursor},  // 35
    {"AccionCursorDisparaPistolaABicho",
     CreaAccionCursor<AccionCursorDisparaPistolaABicho>,
     DestruyeAccionCursor,
     3,
     {3, 4, 2}},  // 36
    {"AccionCursorVigilaZona", CreaAccionCursor<AccionCursorVigilaZona>, DestruyeAccionCursor},  // 37
    {"AccionCursorApostado", CreaAccionCursor<AccionCursorApostado>, DestruyeAccionCursor},  // 38
    {"AccionCursorVigilaEnVentana",
     CreaAccionCursor<AccionCursorVigilaEnVentana>,
     DestruyeAccionCursor,
     4,
     {73, 72, 149, 150}},  // 39
    {"AccionCursorCuraABicho", CreaAccionCursor<AccionCursorCuraABicho>, DestruyeAccionCursor},  // 40
    {"AccionCursorCortaAlambrada", CreaAccionCursor<AccionCursorCortaAlambrada>, DestruyeAccionCursor},  // 41
    {"AccionCursorAbreConSoplete", CreaAccionCursor<AccionCursorAbreConSoplete>, DestruyeAccionCursor},  // 42
    {"AccionCursorMandaQueTeSiga", CreaAccionCursor<AccionCursorMandaQueTeSiga>, DestruyeAccionCursor},  // 43
    {"AccionCursorMandaQueEspere", CreaAccionCursor<AccionCursorMandaQueEspere>, DestruyeAccionCursor},  // 44
    {"AccionCursorDisparaLanzallamas", CreaAccionCursor<AccionCursorDisparaLanzallamas>, DestruyeAccionCursor},  // 45
    {"AccionCursorDisparaBazooka", CreaAccionCursor<AccionCursorDisparaBazooka>, DestruyeAccionCursor},  // 46
    {"AccionCursorMiraConPrismaticos", CreaAccionCursor<AccionCursorMiraConPrismaticos>, DestruyeAccionCursor},  // 47
    {"AccionCursorPonExplosivo", CreaAccionCursor<AccionCursorPonExplosivo>, DestruyeAccionCursor, 1, {1}},  // 48
    {"AccionCursorPonExplosivo", CreaAccionCursor<AccionCursorPonExplosivo>, DestruyeAccionCursor, 1, {2}},  // 49
    {"AccionCursorPonExplosivo", CreaAccionCursor<AccionCursorPonExplosivo>, DestruyeAccionCursor, 1, {3}},  // 50
    {"AccionCursorPonExplosivo", CreaAccionCursor<AccionCursorPonExplosivo>, DestruyeAccionCursor, 1, {4}},  // 51
    {"AccionCursorFuerzaCerradura", CreaAccionCursorCerradura<0>, DestruyeAccionCursor},  // 52
    {"AccionCursorFuerzaCerradura", CreaAccionCursorCerradura<1>, DestruyeAccionCursor},  // 53
    {"AccionCursorRompeCuello", CreaAccionCursor<AccionCursorRompeCuello>, DestruyeAccionCursor},  // 54
    {"AccionCursorUsaJeringuilla", CreaAccionCursor<AccionCursorUsaJeringuilla>, DestruyeAccionCursor},  // 55
    {"AccionCursorEntierrate", CreaAccionCursor<AccionCursorEntierrate>, DestruyeAccionCursor},  // 56
    {"AccionCursorGolpea", CreaAccionCursor<AccionCursorGolpea>, DestruyeAccionCursor},  // 57
    {"AccionCursorLanzaMolotov", CreaAccionCursor<AccionCursorLanzaMolotov>, DestruyeAccionCursor},  // 58
    {"AccionCursorSalDeVentana", CreaAccionCursor<AccionCursorSalDeVentana>, DestruyeAccionCursor},  // 59
    {"AccionCursorSubePorPared", CreaAccionCursor<AccionCursorSubePorPared>, DestruyeAccionCursor},  // 60
    {"AccionCursorMuevetePorPared", CreaAccionCursor<AccionCursorMuevetePorPared>, DestruyeAccionCursor},  // 61
    {"AccionCursorPegateABicho", CreaAccionCursor<AccionCursorPegateABicho>, DestruyeAccionCursor},  // 62
    {"AccionCursorLanzarComidaPerro", CreaAccionCursor<AccionCursorLanzarComidaPerro>, DestruyeAccionCursor},  // 63
    {"AccionCursorUsarComidaPeces", CreaAccionCursor<AccionCursorUsarComidaPeces>, DestruyeAccionCursor},  // 64
    {"AccionCursorDisparaArpon", CreaAccionCursor<AccionCursorDisparaArpon>, DestruyeAccionCursor},  // 65
    {"AccionCursorLanzarTabaco", CreaAccionCursor<AccionCursorLanzarTabaco>, DestruyeAccionCursor},  // 66
    {"AccionCursorVesSobrePared", CreaAccionCursor<AccionCursorVesSobrePared>, DestruyeAccionCursor},  // 67
    {"AccionCursorDejaEscala", CreaAccionCursor<AccionCursorDejaEscala>, DestruyeAccionCursor},  // 68
    {"AccionCursorAmordaza", CreaAccionCursor<AccionCursorAmordaza>, DestruyeAccionCursor},  // 69
    {"AccionCursorPonCepo", CreaAccionCursor<AccionCursorPonCepo>, DestruyeAccionCursor},  // 70
    {"AccionCursorExcavaTrampaFoso", CreaAccionCursor<AccionCursorExcavaTrampaFoso>, DestruyeAccionCursor},  // 71
    {"AccionCursorTiendeTrampaCable", CreaAccionCursor<AccionCursorTiendeTrampaCable>, DestruyeAccionCursor},  // 72
    {"AccionCursorOrdenaMirar", CreaAccionCursor<AccionCursorOrdenaMirar>, DestruyeAccionCursor},  // 73
    {"AccionCursorOrdenaIrAPunto", CreaAccionCursor<AccionCursorOrdenaIrAPunto>, DestruyeAccionCursor},  // 74
    {"AccionCursorInterrogaABicho", CreaAccionCursor<AccionCursorInterrogaABicho>, DestruyeAccionCursor},  // 75
    {"AccionCursorUsaMuneco", CreaAccionCursor<AccionCursorUsaMuneco>, DestruyeAccionCursor},  // 76
    {"AccionCursorPonSenuelo", CreaAccionCursor<AccionCursorPonSenuelo>, DestruyeAccionCursor},  // 77
    {"AccionCursorNarcotizaABicho", CreaAccionCursor<AccionCursorNarcotizaABicho>, DestruyeAccionCursor},  // 78
    {"AccionCursorPonBotellaEnPosicion", CreaAccionCursor<AccionCursorPonBotellaEnPosicion>,
     DestruyeAccionCursor},  // 79
    {"AccionCursorCogeZodiac", CreaAccionCursor<AccionCursorCogeZodiac>, DestruyeAccionCursor},  // 80
    {"AccionCursorNadaAPunto", CreaAccionCursor<AccionCursorNadaAPunto>, DestruyeAccionCursor},  // 81
    {"AccionCursorAtonta", CreaAccionCursor<AccionCursorAtonta>, DestruyeAccionCursor},  // 82
    {"AccionCursorLanzaCuchillo", CreaAccionCursor<AccionCursorLanzaCuchillo>, DestruyeAccionCursor},  // 83
    {"AccionCursorVeAPuntoEnParacaidas", CreaAccionCursor<AccionCursorVeAPuntoEnParacaidas>,
     DestruyeAccionCursor},  // 84
    {"AccionCursorDeslumbraBicho", CreaAccionCursor<AccionCursorDeslumbraBicho>, DestruyeAccionCursor},  // 85
    {"AccionCursorPonGarfio", CreaAccionCursor<AccionCursorPonGarfio>, DestruyeAccionCursor},  // 86
    {"AccionCursorUsaBombaHumo", CreaAccionCursor<AccionCursorUsaBombaHumo>, DestruyeAccionCursor},  // 87
    {"AccionCursorLanzaBombaGas", CreaAccionCursor<AccionCursorLanzaBombaGas>, DestruyeAccionCursor},  // 88
    {"AccionCursorTiraMuerto", CreaAccionCursor<AccionCursorTiraMuerto>, DestruyeAccionCursor},  // 89
    {"AccionCursorPonBotellaNarcotizadaEnPosicion", CreaAccionCursor<AccionCursorPonBotellaNarcotizadaEnPosicion>,
     DestruyeAccionCursor},  // 90
    {"AccionCursorLanzarComidaPerroNarcotizada", CreaAccionCursor<AccionCursorLanzarComidaPerroNarcotizada>,
     DestruyeAccionCursor},  // 91
    {"AccionCursorDejaEscalaSabana", CreaAccionCursor<AccionCursorDejaEscalaSabana>, DestruyeAccionCursor},  // 92
};

const FilaAccion<AccionCursorMultiple> FilasAccionesAuxiliares[NUM_ACCIONES_AUXILIARES] = {
    {},  // 0
    {"AccionCursorMultipleVeteAPunto", CreaAccionCursorMultiple<AccionCursorMultipleVeteAPunto>,
     DestruyeAccionCursorMultiple},  // 1
    {"AccionCursorMultipleContextual",
     CreaAccionCursorMultiple<AccionCursorMultipleContextual>,
     DestruyeAccionCursorMultiple,
     6,
     {1, 1, 0, 20, 21, 1}},  // 2
    {"AccionCursorMultipleDispara", CreaAccionCursorMultiple<AccionCursorMultipleDispara>,
     DestruyeAccionCursorMultiple},  // 3
    {"AccionCursorMultipleConduce",
     CreaAccionCursorMultiple<AccionCursorMultipleConduce>,
     DestruyeAccionCursorMultiple,
     5,
     {13, 28, 29, 1, 0}},  // 4
    {"AccionCursorMultipleSubeBaja", CreaAccionCursorMultiple<AccionCursorMultipleSubeBaja>,
     DestruyeAccionCursorMultiple},  // 5
    {"AccionCursorMultipleConduceVehiculo", CreaAccionCursorMultiple<AccionCursorMultipleConduceVehiculo>,
     DestruyeAccionCursorMultiple},  // 6
    {"AccionCursorMultipleArtillero", CreaAccionCursorMultiple<AccionCursorMultipleArtillero>,
     DestruyeAccionCursorMultiple},  // 7
    {"AccionCursorMultipleVigila", CreaAccionCursorMultiple<AccionCursorMultipleVigila>,
     DestruyeAccionCursorMultiple},  // 8
};

namespace {
TablaAcciones<AccionCursor, NUM_ACCIONES_CURSOR> g_AccionesCursor;
TablaAcciones<AccionCursorMultiple, NUM_ACCIONES_AUXILIARES> g_AccionesAuxiliares;
}  // namespace

int32_t CreaAccionesCursor() { return g_AccionesCursor.Crea(FilasAccionesCursor); }

void LiberaAccionesCursor() { g_AccionesCursor.Libera(); }

AccionCursor* GetAccionCursor(int32_t indice) { return g_AccionesCursor.Get(indice); }

int32_t CreaAccionesAuxiliares() { return g_AccionesAuxiliares.Crea(FilasAccionesAuxiliares); }

void LiberaAccionesAuxiliares() { g_AccionesAuxiliares.Libera(); }

AccionCursorMultiple* GetAccionAuxiliar(int32_t indice) { return g_AccionesAuxiliares.Get(indice); }
