#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Registros/Registros.h"

#include "Juego/Bichos/AccionesPisadas.h"
#include "Juego/Bichos/ComporAlambrada.h"
#include "Juego/Bichos/ComporDecorado.h"
#include "Juego/Bichos/ComporEscondite.h"
#include "Juego/Bichos/ComporInterruptor.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ComporObjetosArmas.h"
#include "Juego/Bichos/ComporObjetosInventario.h"
#include "Juego/Bichos/ComporPista.h"
#include "Juego/Bichos/ComporPuerta.h"
#include "Juego/Bichos/ComporPuertaCorrediza.h"
#include "Juego/Bichos/ComporPuertaSector.h"
#include "Juego/Bichos/ComporRadios.h"
#include "Juego/Bichos/ComporRampa.h"
#include "Juego/Bichos/ComporSenuelo.h"
#include "Juego/Bichos/ComporTrampolin.h"
#include "Juego/Bichos/ComporVallaElectrificable.h"
#include "Juego/Bichos/ComporVentana.h"
#include "Juego/Bichos/ComporWillis.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/Ente.h"

// The behaviours and the named entities, in table order. A pending row fills in with the part of
// the game named beside it, which builds its class.
namespace {

EntradaRegistro<Compor> s_tabla[] = {
    EntradaPorCreador<Compor>("ComporConductorRailes", &CreaComporConductorRailes),  // vehicles
    EntradaPorCreador<Compor>("ComporUsuario", &CreaComporUsuario),  // player characters
    EntradaPendiente<Compor>("ComporCamion"),  // vehicles
    Entrada<ComporWillis, Compor>("ComporWillis"),  // vehicles
    EntradaPendiente<Compor>("ComporTanque"),  // vehicles
    EntradaPendiente<Compor>("ComporCanionEstatico"),  // vehicles
    EntradaPorCreador<Compor>("ComporPatrullero", &CreaComporPatrullero),  // patrols
    Entrada<ComporVentana, Compor>("ComporVentana"),  // scenery and items
    Entrada<ComporPuerta, Compor>("ComporPuerta"),  // scenery and items
    Entrada<ComporEscala, Compor>("ComporEscala"),  // scenery and items
    Entrada<ComporValla, Compor>("ComporValla"),  // scenery and items
    Entrada<ComporVallaElectrificable, Compor>("ComporVallaElectrificable"),  // scenery and items
    EntradaPorCreador<Compor>("ComporBomba", &CreaComporBomba),  // scenery and items
    Entrada<ComporSenuelo, Compor>("ComporSenuelo"),  // scenery and items
    Entrada<ComporCasa, Compor>("ComporCasa"),  // scenery and items
    EntradaPendiente<Compor>("ComporZodiac"),  // vehicles
    Entrada<ComporPisada, Compor>("ComporPisada"),  // scenery and items
    Entrada<ComporPistola, Compor>("ComporPistola"),  // scenery and items
    Entrada<ComporCuchillo, Compor>("ComporCuchillo"),  // scenery and items
    Entrada<ComporRifle, Compor>("ComporRifle"),  // scenery and items
    Entrada<ComporCargador, Compor>("ComporCargador"),  // scenery and items
    EntradaPendiente<Compor>("ComporBotella"),  // scenery and items
    EntradaPendiente<Compor>("ComporTabaco"),  // scenery and items
    EntradaPorCreador<Compor>("ComporAlemanScript", &CreaComporAlemanScript),  // enemy soldiers
    EntradaPendiente<Compor>("ComporAliadoScript"),  // animals and other characters
    Entrada<ComporCajaFuerte, Compor>("ComporCajaFuerte"),  // scenery and items
    Entrada<ComporTrampolin, Compor>("ComporTrampolin"),  // scenery and items
    EntradaPendiente<Compor>("ComporBrundo"),  // animals and other characters
    EntradaPendiente<Compor>("ComporInteriorVehiculo"),  // vehicles
    EntradaPendiente<Compor>("ComporAsientoConductor"),  // vehicles
    EntradaPendiente<Compor>("ComporAsientoArtillero"),  // vehicles
    EntradaPendiente<Compor>("ComporEscotilla"),  // vehicles
    Entrada<ComporBotiquin, Compor>("ComporBotiquin"),  // scenery and items
    EntradaPendiente<Compor>("ComporConductorAleman"),  // vehicles
    Entrada<ComporTenazas, Compor>("ComporTenazas"),  // scenery and items
    EntradaPendiente<Compor>("ComporAscensor"),  // vehicles
    Entrada<ComporAlambrada, Compor>("ComporAlambrada"),  // scenery and items
    Entrada<ComporSoplete, Compor>("ComporSoplete"),  // scenery and items
    Entrada<ComporLanzallamas, Compor>("ComporLanzallamas"),  // scenery and items
    EntradaPendiente<Compor>("ComporNino"),  // animals and other characters
    Entrada<ComporLlama, Compor>("ComporLlama"),  // scenery and items
    EntradaPorCreador<Compor>("ComporMina", &CreaComporMina),  // scenery and items
    EntradaPorCreador<Compor>("ComporGranada", &CreaComporGranada),  // scenery and items
    Entrada<ComporBazooka, Compor>("ComporBazooka"),  // scenery and items
    Entrada<ComporPrismaticos, Compor>("ComporPrismaticos"),  // scenery and items
    EntradaPendiente<Compor>("ComporCaja"),  // scenery and items
    Entrada<ComporCajaGranadas, Compor>("ComporCajaGranadas"),  // scenery and items
    EntradaPorCreador<Compor>("ComporDetector", &CreaComporDetector),  // scenery and items
    EntradaPendiente<Compor>("ComporSilbato"),  // scenery and items
    EntradaPorCreador<Compor>("ComporMinaSubmarina", &CreaComporMinaSubmarina),  // scenery and items
    Entrada<ComporGanzua, Compor>("ComporGanzua"),  // scenery and items
    Entrada<ComporJeringuilla, Compor>("ComporJeringuilla"),  // scenery and items
    EntradaPendiente<Compor>("ComporTiburon"),  // animals and other characters
    Entrada<ComporPista, Compor>("ComporPista"),  // entity parts
    Entrada<ComporEscondite, Compor>("ComporEscondite"),  // scenery and items
    Entrada<ComporPuertaSector, Compor>("ComporPuertaSector"),  // scenery and items
    Entrada<ComporPuertaCorrediza, Compor>("ComporPuertaCorrediza"),  // scenery and items
    Entrada<ComporPoste, Compor>("ComporPoste"),  // scenery and items
    Entrada<ComporAccesoEscala, Compor>("ComporAccesoEscala"),  // scenery and items
    EntradaPorCreador<Compor>("ComporMolotov", &CreaComporMolotov),  // scenery and items
    Entrada<ComporRifleFranco, Compor>("ComporRifleFranco"),  // scenery and items
    Entrada<ComporMetralleta, Compor>("ComporMetralleta"),  // scenery and items
    Entrada<ComporRadio, Compor>("ComporRadio"),  // scenery and items
    Entrada<ComporBombilla, Compor>("ComporBombilla"),  // scenery and items
    Entrada<ComporBombillaMovil, Compor>("ComporBombillaMovil"),  // scenery and items
    Entrada<ComporCache, Compor>("ComporCache"),  // scenery and items
    EntradaPendiente<Compor>("ComporCopilotoAleman"),  // vehicles
    EntradaPendiente<Compor>("ComporRebote"),  // scenery and items
    EntradaPendiente<Compor>("ComporDoberman"),  // animals and other characters
    EntradaPendiente<Compor>("ComporComidaPerro"),  // scenery and items
    EntradaPendiente<Compor>("ComporBancoPeces"),  // animals and other characters
    Entrada<ComporComidaPeces, Compor>("ComporComidaPeces"),  // scenery and items
    Entrada<ComporArpon, Compor>("ComporArpon"),  // scenery and items
    EntradaPorCreador<Compor>("ComporMinaContraCarro", &CreaComporMinaContraCarro),  // scenery and items
    EntradaPorCreador<Compor>("ComporExplotable", &CreaComporExplotable),  // scenery and items
    Entrada<ComporEsconditeFosa, Compor>("ComporEsconditeFosa"),  // scenery and items
    EntradaPorCreador<Compor>("ComporBarril", &CreaComporBarril),  // scenery and items
    EntradaPendiente<Compor>("ComporPatrullera"),  // vehicles
    EntradaPendiente<Compor>("ComporBarcaza"),  // vehicles
    Entrada<ComporInterruptor, Compor>("ComporInterruptor"),  // scenery and items
    Entrada<ComporVapor, Compor>("ComporVapor"),  // scenery and items
    EntradaPendiente<Compor>("ComporConductorPatrullera"),  // vehicles
    EntradaPendiente<Compor>("ComporMorsa"),  // animals and other characters
    EntradaPorCreador<Compor>("ComporCepo", &CreaComporCepo),  // scenery and items
    Entrada<ComporPala, Compor>("ComporPala"),  // scenery and items
    EntradaPorCreador<Compor>("ComporTrampaFoso", &CreaComporTrampaFoso),  // scenery and items
    EntradaPendiente<Compor>("ComporPinguino"),  // animals and other characters
    EntradaPorCreador<Compor>("ComporTrampaCable", &CreaComporTrampaCable),  // scenery and items
    Entrada<ComporRampa, Compor>("ComporRampa"),  // scenery and items
    EntradaPendiente<Compor>("ComporCajaDelOro"),  // scenery and items
    Entrada<ComporTraje, Compor>("ComporTraje"),  // entity parts
    EntradaPendiente<Compor>("ComporMochila"),  // scenery and items
    Entrada<ComporAmpolla, Compor>("ComporAmpolla"),  // scenery and items
    EntradaPendiente<Compor>("ComporElefante"),  // vehicles
    Entrada<ComporLlave, Compor>("ComporLlave"),  // scenery and items
    Entrada<ComporTirachinas, Compor>("ComporTirachinas"),  // scenery and items
    EntradaPendiente<Compor>("ComporCaballo"),  // vehicles
    EntradaPendiente<Compor>("ComporCocodrilo"),  // animals and other characters
    Entrada<ComporEnigma, Compor>("ComporEnigma"),  // scenery and items
    EntradaPendiente<Compor>("ComporMuneco"),  // scenery and items
    Entrada<ComporPuertaGaraje, Compor>("ComporPuertaGaraje"),  // scenery and items
    Entrada<ComporDocsEnigma, Compor>("ComporDocsEnigma"),  // scenery and items
    Entrada<ComporSantoYSena, Compor>("ComporSantoYSena"),  // scenery and items
    Entrada<ComporGranadaGranadero, Compor>("ComporGranadaGranadero"),  // scenery and items
    EntradaPorCreador<Compor>("ComporActivador", &CreaComporActivador),  // scenery and items
    Entrada<ComporLataComida, Compor>("ComporLataComida"),  // scenery and items
    Entrada<ComporArmario, Compor>("ComporArmario"),  // scenery and items
    EntradaPendiente<Compor>("ComporAsiento"),  // vehicles
    EntradaPendiente<Compor>("ComporCodigosRadio"),  // scenery and items
    Entrada<ComporMapaInv, Compor>("ComporMapaInv"),  // scenery and items
    EntradaPendiente<Compor>("ComporLanchaMotora"),  // vehicles
    Entrada<ComporLanzaEvento, Compor>("ComporLanzaEvento"),  // scenery and items
    Entrada<ComporTelefono, Compor>("ComporTelefono"),  // scenery and items
    Entrada<ComporNarcoticos, Compor>("ComporNarcoticos"),  // scenery and items
    EntradaPendiente<Compor>("ComporCajaDeBotellas"),  // scenery and items
    Entrada<ComporLuzAlarma, Compor>("ComporLuzAlarma"),  // scenery and items
    EntradaPendiente<Compor>("ComporMaquinaTren"),  // vehicles
    EntradaPendiente<Compor>("ComporVagonTren"),  // vehicles
    Entrada<ComporRadioSimple, Compor>("ComporRadioSimple"),  // scenery and items
    Entrada<ComporGancho, Compor>("ComporGancho"),  // scenery and items
    Entrada<ComporEspejo, Compor>("ComporEspejo"),  // scenery and items
    EntradaPendiente<Compor>("ComporAsientoEscondite"),  // vehicles
    EntradaPendiente<Compor>("ComporCarcelBambu"),  // scenery and items
    Entrada<ComporBombaHumo, Compor>("ComporBombaHumo"),  // scenery and items
    Entrada<ComporColumnaHumo, Compor>("ComporColumnaHumo"),  // scenery and items
    Entrada<ComporTrapo, Compor>("ComporTrapo"),  // scenery and items
    Entrada<ComporSpriteConRuta, Compor>("ComporSpriteConRuta"),  // scenery and items
    EntradaPorCreador<Compor>("ComporBombaGas", &CreaComporBombaGas),  // scenery and items
    EntradaPorCreador<Compor>("ComporExplosionGas", &CreaComporExplosionGas),  // scenery and items
    EntradaPorCreador<Compor>("ComporBoteHumo", &CreaComporBoteHumo),  // weapons and effects
    EntradaPendiente<Compor>("ComporMoribundo"),  // animals and other characters
    EntradaPendiente<Compor>("ComporGloboAerostatico"),  // scenery and items
    Entrada<ComporRodillosEnigma, Compor>("ComporRodillosEnigma"),  // scenery and items
    EntradaPendiente<Compor>("ComporPajaro"),  // animals and other characters
    EntradaPorCreador<Compor>("ComporBombaRetardo", &CreaComporBombaRetardo),  // scenery and items
    EntradaPendiente<Compor>("ComporJaulaBambuAcuatica"),  // scenery and items
    EntradaPendiente<Compor>("ComporMonoOro"),  // scenery and items
    EntradaPorCreador<Compor>("ComporExplosionMolotov", &CreaComporExplosionMolotov),  // scenery and items
    Entrada<ComporFogata, Compor>("ComporFogata"),  // scenery and items
    Entrada<ComporNotificadorImpacto, Compor>("ComporNotificadorImpacto"),  // scenery and items
    Entrada<ComporChichinabo, Compor>("ComporChichinabo"),  // scenery and items
    Entrada<ComporGenerico, Compor>("ComporGenerico"),  // scenery and items
    EntradaPendiente<Compor>("ComporDocsColditz"),  // scenery and items
    Entrada<ComporBoya, Compor>("ComporBoya"),  // scenery and items
    EntradaPorCreador<Compor>("ComporDetonadorAlicates", &CreaComporDetonadorAlicates),  // scenery and items
    EntradaPendiente<Compor>("ComporZeroMovil"),  // vehicles
    EntradaPendiente<Compor>("ComporTimonZeroSaboteable"),  // vehicles
};

// The actions saved by class name: the plain action and the two footprint actions.
EntradaRegistro<Accion> s_acciones[] = {
    Entrada<Accion, Accion>("Accion"),
    Entrada<Ac_DejarPisadasLogicas, Accion>("Ac_DejarPisadasLogicas"),
    Entrada<Ac_DejarPisadasGraficas, Accion>("Ac_DejarPisadasGraficas"),
};

EntradaRegistro<Ente> s_entes[] = {
    Entrada<Ente, Ente>("Ente"),
    EntradaPorCreador<Ente>("EntePatrulla", &CreaEntePatrulla),
};

}  // namespace

RegistroClases<Compor>& RegistroCompor::Registro()
{
    static RegistroClases<Compor> registro(s_tabla);
    return registro;
}

RegistroClases<Ente>& RegistroEnte::Registro()
{
    static RegistroClases<Ente> registro(s_entes);
    return registro;
}

RegistroClases<Accion>& RegistroAccion::Registro()
{
    static RegistroClases<Accion> registro(s_acciones);
    return registro;
}
