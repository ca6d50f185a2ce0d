#include "Juego/Registros/Registros.h"

#include "Juego/Personajes/AUAmordazar.h"
#include "Juego/Personajes/AUAtontar.h"
#include "Juego/Personajes/AUBucear.h"
#include "Juego/Personajes/AUCambiarPostura.h"
#include "Juego/Personajes/AUColarsePorTransfer.h"
#include "Juego/Personajes/AUDeslumbrar.h"
#include "Juego/Personajes/AUEmpujar.h"
#include "Juego/Personajes/AUEncaramarse.h"
#include "Juego/Personajes/AUEnterrarse.h"
#include "Juego/Personajes/AUEscalar.h"
#include "Juego/Personajes/AUEsconderse.h"
#include "Juego/Personajes/AUGoTo.h"
#include "Juego/Personajes/AUGolpearPared.h"
#include "Juego/Personajes/AUInterrogar.h"
#include "Juego/Personajes/AUIrPegaoAPared.h"
#include "Juego/Personajes/AULlevarMuerto.h"
#include "Juego/Personajes/AUMirarPorTransfer.h"
#include "Juego/Personajes/AUNadar.h"
#include "Juego/Personajes/AUNarcotizar.h"
#include "Juego/Personajes/AUPegarseABicho.h"
#include "Juego/Personajes/AURomperCuello.h"
#include "Juego/Personajes/AUSaltarParacaidas.h"
#include "Juego/Personajes/AUSaltarPorTransfer.h"
#include "Juego/Personajes/AUSaltarValla.h"
#include "Juego/Personajes/AUSoltarEscalaEnrollable.h"
#include "Juego/Personajes/AUTransportaObjeto.h"
#include "Juego/Personajes/AUTreparCable.h"
#include "Juego/Personajes/AUTreparPared.h"
#include "Juego/Personajes/AUUsarAscensor.h"
#include "Juego/Personajes/AUUsarAsientos.h"
#include "Juego/Personajes/AUUsarBotella.h"
#include "Juego/Personajes/AUUsarEscala.h"
#include "Juego/Personajes/AUUsarGarfio.h"
#include "Juego/Personajes/AUUsarJeringuilla.h"
#include "Juego/Personajes/AUUsarTransfer.h"
#include "Juego/Personajes/AUUsarVehiculo.h"
#include "Juego/Personajes/AccionUsuario.h"

// The user actions of the player's characters, in table order (the position is not the action's
// identifier). Every class is a user action built with the player characters.
namespace {

EntradaRegistro<AccionUsuario> s_tabla[] = {
    EntradaPendiente<AccionUsuario>("AUAcuchillar"),
    Entrada<AUGoTo, AccionUsuario>("AUGoTo"),
    EntradaPendiente<AccionUsuario>("AUDispararArma"),
    Entrada<AUUsarVehiculo, AccionUsuario>("AUUsarVehiculo"),
    Entrada<AUUsarTransfer, AccionUsuario>("AUUsarTransfer"),
    EntradaPendiente<AccionUsuario>("AUCoger"),
    EntradaPendiente<AccionUsuario>("AUManejarSenuelo"),
    EntradaPendiente<AccionUsuario>("AUPonerSenuelo"),
    Entrada<AUEscalar, AccionUsuario>("AUEscalar"),
    EntradaPendiente<AccionUsuario>("AUSoltarBicho"),
    EntradaPendiente<AccionUsuario>("AUDetenido"),
    Entrada<AUUsarEscala, AccionUsuario>("AUUsarEscala"),
    Entrada<AULlevarMuerto, AccionUsuario>("AULlevarMuerto"),
    Entrada<AUNadar, AccionUsuario>("AUNadar"),
    EntradaPendiente<AccionUsuario>("AUDistraerAleman"),
    Entrada<AUSaltarValla, AccionUsuario>("AUSaltarValla"),
    Entrada<AUBucear, AccionUsuario>("AUBucear"),
    Entrada<AUEncaramarse, AccionUsuario>("AUEncaramarse"),
    EntradaPendiente<AccionUsuario>("AUUsarArmaEstatica"),
    EntradaPendiente<AccionUsuario>("AUExaminar"),
    Entrada<AUIrPegaoAPared, AccionUsuario>("AUIrPegaoAPared"),
    EntradaPendiente<AccionUsuario>("AUReparar"),
    EntradaPendiente<AccionUsuario>("AULanzarGranada"),
    EntradaPendiente<AccionUsuario>("AUDetectarExplosivos"),
    Entrada<AUMirarPorTransfer, AccionUsuario>("AUMirarPorTransfer"),
    EntradaPendiente<AccionUsuario>("AUApuntarPorTransfer"),
    Entrada<AUSaltarPorTransfer, AccionUsuario>("AUSaltarPorTransfer"),
    EntradaPendiente<AccionUsuario>("AUAbrirCajaFuerte"),
    EntradaPendiente<AccionUsuario>("AUTirarseDeCabeza"),
    Entrada<AUCambiarPostura, AccionUsuario>("AUCambiarPostura"),
    Entrada<AUUsarInteriorVehiculo, AccionUsuario>("AUUsarInteriorVehiculo"),
    Entrada<AUUsarAsientoConductor, AccionUsuario>("AUUsarAsientoConductor"),
    Entrada<AUUsarAsientoArtillero, AccionUsuario>("AUUsarAsientoArtillero"),
    Entrada<AUUsarEscotilla, AccionUsuario>("AUUsarEscotilla"),
    EntradaPendiente<AccionUsuario>("AUUsarBotiquin"),
    EntradaPendiente<AccionUsuario>("AUUsarTenazas"),
    EntradaPendiente<AccionUsuario>("AUUsarSoplete"),
    EntradaPendiente<AccionUsuario>("AULanzallamas"),
    EntradaPendiente<AccionUsuario>("AUDispararRifle"),
    EntradaPendiente<AccionUsuario>("AUBazooka"),
    Entrada<AUColarsePorTransfer, AccionUsuario>("AUColarsePorTransfer"),
    EntradaPendiente<AccionUsuario>("AUPrismaticos"),
    EntradaPendiente<AccionUsuario>("AUSilbato"),
    Entrada<AUUsarAscensor, AccionUsuario>("AUUsarAscensor"),
    EntradaPendiente<AccionUsuario>("AUManejarExplosivos"),
    EntradaPendiente<AccionUsuario>("AUForzarCerradura"),
    Entrada<AURomperCuello, AccionUsuario>("AURomperCuello"),
    Entrada<AUUsarJeringuilla, AccionUsuario>("AUUsarJeringuilla"),
    EntradaPendiente<AccionUsuario>("AUDesactivarMinaMarina"),
    Entrada<AUEsconderse, AccionUsuario>("AUEsconderse"),
    Entrada<AUEnterrarse, AccionUsuario>("AUEnterrarse"),
    Entrada<AUTreparPared, AccionUsuario>("AUTreparPared"),
    Entrada<AUAtontar, AccionUsuario>("AUAtontar"),
    Entrada<AUGolpearPared, AccionUsuario>("AUGolpearPared"),
    EntradaPendiente<AccionUsuario>("AUAbrirPuertaInterior"),
    EntradaPendiente<AccionUsuario>("AULanzarMolotov"),
    EntradaPendiente<AccionUsuario>("AUUsarRadio"),
    Entrada<AUTreparCable, AccionUsuario>("AUTreparCable"),
    Entrada<AUPegarseABicho, AccionUsuario>("AUPegarseABicho"),
    Entrada<AUEmpujar, AccionUsuario>("AUEmpujar"),
    EntradaPendiente<AccionUsuario>("AUComidaPerro"),
    EntradaPendiente<AccionUsuario>("AUUsarComidaPeces"),
    EntradaPendiente<AccionUsuario>("AUDispararArpon"),
    EntradaPendiente<AccionUsuario>("AULanzarTabaco"),
    Entrada<AUTransportaObjeto, AccionUsuario>("AUTransportaObjeto"),
    EntradaPendiente<AccionUsuario>("AUUsarInterruptor"),
    EntradaPendiente<AccionUsuario>("AUDispararMetralleta"),
    Entrada<AUSoltarEscalaEnrollable, AccionUsuario>("AUSoltarEscalaEnrollable"),
    Entrada<AUAmordazar, AccionUsuario>("AUAmordazar"),
    EntradaPendiente<AccionUsuario>("AUDispararRifleCorto"),
    EntradaPendiente<AccionUsuario>("AUPonerCepo"),
    EntradaPendiente<AccionUsuario>("AUExcavarTrampaFoso"),
    EntradaPendiente<AccionUsuario>("AUTenderTrampaCable"),
    EntradaPendiente<AccionUsuario>("AUAsociarBombaATrampa"),
    EntradaPendiente<AccionUsuario>("AUPonerseTraje"),
    EntradaPendiente<AccionUsuario>("AULiberarChusma"),
    Entrada<AUInterrogar, AccionUsuario>("AUInterrogar"),
    EntradaPendiente<AccionUsuario>("AUDispararTirachinas"),
    EntradaPendiente<AccionUsuario>("AUUsarMuneco"),
    EntradaPendiente<AccionUsuario>("AUApostarse"),
    EntradaPendiente<AccionUsuario>("AUDerribarPuerta"),
    EntradaPendiente<AccionUsuario>("AULadrarDistraer"),
    EntradaPendiente<AccionUsuario>("AUInteractuar"),
    Entrada<AUNarcotizar, AccionUsuario>("AUNarcotizar"),
    Entrada<AUUsarBotella, AccionUsuario>("AUUsarBotella"),
    EntradaPendiente<AccionUsuario>("AUUsarTelefono"),
    Entrada<AUSaltarParacaidas, AccionUsuario>("AUSaltarParacaidas"),
    EntradaPendiente<AccionUsuario>("AULanzarCuchillo"),
    Entrada<AUDeslumbrar, AccionUsuario>("AUDeslumbrar"),
    Entrada<AUUsarGarfio, AccionUsuario>("AUUsarGarfio"),
    EntradaPendiente<AccionUsuario>("AUVolverDueno"),
    EntradaPendiente<AccionUsuario>("AULlevarBrundo"),
    EntradaPendiente<AccionUsuario>("AUTocarFlauta"),
    EntradaPendiente<AccionUsuario>("AUActuarSobre"),
    EntradaPendiente<AccionUsuario>("AUAbrirPuertaConLlave"),
    EntradaPendiente<AccionUsuario>("AUDesactivarDetonador"),
};

}  // namespace

RegistroClases<AccionUsuario>& RegistroAU::Registro()
{
    static RegistroClases<AccionUsuario> registro(s_tabla);
    return registro;
}
