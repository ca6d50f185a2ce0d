#include "Juego/Registros/Registros.h"

#include "Juego/Personajes/AUAcuchillar.h"
#include "Juego/Personajes/AUApostarse.h"
#include "Juego/Personajes/AUApuntarPorTransfer.h"
#include "Juego/Personajes/AUAbrirCajaFuerte.h"
#include "Juego/Personajes/AUBazooka.h"
#include "Juego/Personajes/AUAmordazar.h"
#include "Juego/Personajes/AUAtontar.h"
#include "Juego/Personajes/AUBucear.h"
#include "Juego/Personajes/AUCambiarPostura.h"
#include "Juego/Personajes/AUCoger.h"
#include "Juego/Personajes/AUDesactivarDetonador.h"
#include "Juego/Personajes/AUDesactivarMinaMarina.h"
#include "Juego/Personajes/AUDetectarExplosivos.h"
#include "Juego/Personajes/AUColarsePorTransfer.h"
#include "Juego/Personajes/AUDispararArma.h"
#include "Juego/Personajes/AUDetenido.h"
#include "Juego/Personajes/AUDispararRifle.h"
#include "Juego/Personajes/AUDispararArpon.h"
#include "Juego/Personajes/AUDispararMetralleta.h"
#include "Juego/Personajes/AUDispararRifleCorto.h"
#include "Juego/Personajes/AUDispararTirachinas.h"
#include "Juego/Personajes/AUDistraerAleman.h"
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
#include "Juego/Personajes/AULanzarCuchillo.h"
#include "Juego/Personajes/AULanzallamas.h"
#include "Juego/Personajes/AULadrarDistraer.h"
#include "Juego/Personajes/AULanzarGranada.h"
#include "Juego/Personajes/AULlevarBrundo.h"
#include "Juego/Personajes/AULlevarMuerto.h"
#include "Juego/Personajes/AUManejarExplosivos.h"
#include "Juego/Personajes/AUMirarPorTransfer.h"
#include "Juego/Personajes/AUNadar.h"
#include "Juego/Personajes/AUNarcotizar.h"
#include "Juego/Personajes/AUPegarseABicho.h"
#include "Juego/Personajes/AUPrismaticos.h"
#include "Juego/Personajes/AUReparar.h"
#include "Juego/Personajes/AURomperCuello.h"
#include "Juego/Personajes/AUSaltarParacaidas.h"
#include "Juego/Personajes/AUSaltarPorTransfer.h"
#include "Juego/Personajes/AUSaltarValla.h"
#include "Juego/Personajes/AUSilbato.h"
#include "Juego/Personajes/AUSoltarBicho.h"
#include "Juego/Personajes/AUSoltarEscalaEnrollable.h"
#include "Juego/Personajes/AUTirarseDeCabeza.h"
#include "Juego/Personajes/AUTocarFlauta.h"
#include "Juego/Personajes/AUTransportaObjeto.h"
#include "Juego/Personajes/AUTreparCable.h"
#include "Juego/Personajes/AUTreparPared.h"
#include "Juego/Personajes/AUUsarAscensor.h"
#include "Juego/Personajes/AUUsarAsientos.h"
#include "Juego/Personajes/AUUsarBotiquin.h"
#include "Juego/Personajes/AUUsarEscala.h"
#include "Juego/Personajes/AUUsarGarfio.h"
#include "Juego/Personajes/AUUsarSoplete.h"
#include "Juego/Personajes/AUUsarTenazas.h"
#include "Juego/Personajes/AUUsarBotella.h"
#include "Juego/Personajes/AUUsarEscala.h"
#include "Juego/Personajes/AUUsarGarfio.h"
#include "Juego/Personajes/AUUsarJeringuilla.h"
#include "Juego/Personajes/AUUsarTransfer.h"
#include "Juego/Personajes/AUUsarVehiculo.h"
#include "Juego/Personajes/AUVolverDueno.h"
#include "Juego/Personajes/AccionUsuario.h"

// The user actions of the player's characters, in table order (the position is not the action's
// identifier). Every class is a user action built with the player characters.
namespace {

EntradaRegistro<AccionUsuario> s_tabla[] = {
    Entrada<AUAcuchillar, AccionUsuario>("AUAcuchillar"),
    Entrada<AUGoTo, AccionUsuario>("AUGoTo"),
    Entrada<AUDispararArma, AccionUsuario>("AUDispararArma"),
    Entrada<AUUsarVehiculo, AccionUsuario>("AUUsarVehiculo"),
    Entrada<AUUsarTransfer, AccionUsuario>("AUUsarTransfer"),
    Entrada<AUCoger, AccionUsuario>("AUCoger"),
    EntradaPendiente<AccionUsuario>("AUManejarSenuelo"),
    EntradaPendiente<AccionUsuario>("AUPonerSenuelo"),
    Entrada<AUEscalar, AccionUsuario>("AUEscalar"),
    Entrada<AUSoltarBicho, AccionUsuario>("AUSoltarBicho"),
    Entrada<AUDetenido, AccionUsuario>("AUDetenido"),
    Entrada<AUUsarEscala, AccionUsuario>("AUUsarEscala"),
    Entrada<AULlevarMuerto, AccionUsuario>("AULlevarMuerto"),
    Entrada<AUNadar, AccionUsuario>("AUNadar"),
    Entrada<AUDistraerAleman, AccionUsuario>("AUDistraerAleman"),
    Entrada<AUSaltarValla, AccionUsuario>("AUSaltarValla"),
    Entrada<AUBucear, AccionUsuario>("AUBucear"),
    Entrada<AUEncaramarse, AccionUsuario>("AUEncaramarse"),
    EntradaPendiente<AccionUsuario>("AUUsarArmaEstatica"),
    EntradaPendiente<AccionUsuario>("AUExaminar"),
    Entrada<AUIrPegaoAPared, AccionUsuario>("AUIrPegaoAPared"),
    Entrada<AUReparar, AccionUsuario>("AUReparar"),
    Entrada<AULanzarGranada, AccionUsuario>("AULanzarGranada"),
    Entrada<AUDetectarExplosivos, AccionUsuario>("AUDetectarExplosivos"),
    Entrada<AUMirarPorTransfer, AccionUsuario>("AUMirarPorTransfer"),
    Entrada<AUApuntarPorTransfer, AccionUsuario>("AUApuntarPorTransfer"),
    Entrada<AUSaltarPorTransfer, AccionUsuario>("AUSaltarPorTransfer"),
    Entrada<AUAbrirCajaFuerte, AccionUsuario>("AUAbrirCajaFuerte"),
    Entrada<AUTirarseDeCabeza, AccionUsuario>("AUTirarseDeCabeza"),
    Entrada<AUCambiarPostura, AccionUsuario>("AUCambiarPostura"),
    Entrada<AUUsarInteriorVehiculo, AccionUsuario>("AUUsarInteriorVehiculo"),
    Entrada<AUUsarAsientoConductor, AccionUsuario>("AUUsarAsientoConductor"),
    Entrada<AUUsarAsientoArtillero, AccionUsuario>("AUUsarAsientoArtillero"),
    Entrada<AUUsarEscotilla, AccionUsuario>("AUUsarEscotilla"),
    Entrada<AUUsarBotiquin, AccionUsuario>("AUUsarBotiquin"),
    Entrada<AUUsarTenazas, AccionUsuario>("AUUsarTenazas"),
    Entrada<AUUsarSoplete, AccionUsuario>("AUUsarSoplete"),
    Entrada<AULanzallamas, AccionUsuario>("AULanzallamas"),
    Entrada<AUDispararRifle, AccionUsuario>("AUDispararRifle"),
    Entrada<AUBazooka, AccionUsuario>("AUBazooka"),
    Entrada<AUColarsePorTransfer, AccionUsuario>("AUColarsePorTransfer"),
    Entrada<AUPrismaticos, AccionUsuario>("AUPrismaticos"),
    Entrada<AUSilbato, AccionUsuario>("AUSilbato"),
    Entrada<AUUsarAscensor, AccionUsuario>("AUUsarAscensor"),
    Entrada<AUManejarExplosivos, AccionUsuario>("AUManejarExplosivos"),
    EntradaPendiente<AccionUsuario>("AUForzarCerradura"),
    Entrada<AURomperCuello, AccionUsuario>("AURomperCuello"),
    Entrada<AUUsarJeringuilla, AccionUsuario>("AUUsarJeringuilla"),
    Entrada<AUDesactivarMinaMarina, AccionUsuario>("AUDesactivarMinaMarina"),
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
    Entrada<AUDispararArpon, AccionUsuario>("AUDispararArpon"),
    EntradaPendiente<AccionUsuario>("AULanzarTabaco"),
    Entrada<AUTransportaObjeto, AccionUsuario>("AUTransportaObjeto"),
    EntradaPendiente<AccionUsuario>("AUUsarInterruptor"),
    Entrada<AUDispararMetralleta, AccionUsuario>("AUDispararMetralleta"),
    Entrada<AUSoltarEscalaEnrollable, AccionUsuario>("AUSoltarEscalaEnrollable"),
    Entrada<AUAmordazar, AccionUsuario>("AUAmordazar"),
    Entrada<AUDispararRifleCorto, AccionUsuario>("AUDispararRifleCorto"),
    EntradaPendiente<AccionUsuario>("AUPonerCepo"),
    EntradaPendiente<AccionUsuario>("AUExcavarTrampaFoso"),
    EntradaPendiente<AccionUsuario>("AUTenderTrampaCable"),
    EntradaPendiente<AccionUsuario>("AUAsociarBombaATrampa"),
    EntradaPendiente<AccionUsuario>("AUPonerseTraje"),
    EntradaPendiente<AccionUsuario>("AULiberarChusma"),
    Entrada<AUInterrogar, AccionUsuario>("AUInterrogar"),
    Entrada<AUDispararTirachinas, AccionUsuario>("AUDispararTirachinas"),
    EntradaPendiente<AccionUsuario>("AUUsarMuneco"),
    Entrada<AUApostarse, AccionUsuario>("AUApostarse"),
    EntradaPendiente<AccionUsuario>("AUDerribarPuerta"),
    Entrada<AULadrarDistraer, AccionUsuario>("AULadrarDistraer"),
    EntradaPendiente<AccionUsuario>("AUInteractuar"),
    Entrada<AUNarcotizar, AccionUsuario>("AUNarcotizar"),
    Entrada<AUUsarBotella, AccionUsuario>("AUUsarBotella"),
    EntradaPendiente<AccionUsuario>("AUUsarTelefono"),
    Entrada<AUSaltarParacaidas, AccionUsuario>("AUSaltarParacaidas"),
    Entrada<AULanzarCuchillo, AccionUsuario>("AULanzarCuchillo"),
    Entrada<AUDeslumbrar, AccionUsuario>("AUDeslumbrar"),
    Entrada<AUUsarGarfio, AccionUsuario>("AUUsarGarfio"),
    Entrada<AUVolverDueno, AccionUsuario>("AUVolverDueno"),
    Entrada<AULlevarBrundo, AccionUsuario>("AULlevarBrundo"),
    Entrada<AUTocarFlauta, AccionUsuario>("AUTocarFlauta"),
    EntradaPendiente<AccionUsuario>("AUActuarSobre"),
    EntradaPendiente<AccionUsuario>("AUAbrirPuertaConLlave"),
    Entrada<AUDesactivarDetonador, AccionUsuario>("AUDesactivarDetonador"),
};

}  // namespace

RegistroClases<AccionUsuario>& RegistroAU::Registro()
{
    static RegistroClases<AccionUsuario> registro(s_tabla);
    return registro;
}
