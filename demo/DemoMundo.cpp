// The world section of the demo mission: the mission file "DATA\MISIONES\DEMO\DEMO.MIS" holds
// the "MUNDO" section (DemoMision.cpp adds the rest of the mission's keys) and names its base file "BASE.DAT" ("BAS"), whose own "MUNDO" adds the interior
// scenario, a sentry on the building's ground floor (the interior's own coordinates), the exit points of the map and a pair of linked
// transfers, the building's four climbable facades (a window on the east one, the door and an
// exit on the top of the south one), and the sea mine on the river bed under the deep river, whose
// float shows on the water above. Beside the mission's explosive items lie a timed bomb and an
// explodable fuel drum. The building's three windows stand in the selectable list, so
// that the pointer finds them (their street-side copies leave it as they are made). The mission has a breakable garden wall beside the building, and a fuel store, the first house of the first row: a blast in its yard breaks its south wall (a breakable wall line), fires its explosion detector, which burns its roof on the background ("CASA_QUEMADA") and applies the destruction step "DEPO" that makes the yard unwalkable. File names are given from the mission folder "DATA\MISIONES\DEMO\". Some soldiers
// and items are there only at some difficulties ("SOLOENDIFICULTAD"): the easy mission has one
// guard and a second first-aid kit, the normal one two guards, the hard one three and the dog.
// The placed objects (crate, barrel, pistol, first-aid kits) show the graphic sets of
// "OBJETOSMUNDO.GRL"; the barrel, on the meadow west of the squad, is a hiding place for one
// character, and its definition carries a scenery dummy, a soldier figure that nothing places yet,
// and a clothes line hangs behind the crate; three more crates stand on the
// open ground in front of the building, south of its door, off the way to it, and a box that a
// character carries stands south-east of the second house of the second row. The soldiers and the dog
// name their motors (the first guard hears and smells), and a jeep by the road carries a wheeled vehicle's motor with its run-over
// warning zones and escape edges. Noises of the exterior resonate in
// the interior and the other way round.
// Two breakable street lamps ("FAROLAS") stand by the road of the night exterior, each drawn as the
// lamp model "FAROLA.ABI" (DemoFarolas.cpp) and with the arc it may not fall into. A group of two particle hoses ("PARTICULAS") sprays on the river of the day
// exterior. A shower ("CHUMINADAS", "DUCHA") sprays on the building's ground floor
// (the interior's own coordinates). The mission's exterior has three search points round the guard post, where a soldier
// who gets up after a blow or being tied searches.
// Its invasion map ("MAPA_INVASION") joins the guard post, the bridge, the building's door, the wire
// fence and the ford, with a door edge, a fence edge and an edge with a waiting position. The door
// edge ("ENTRADA") goes through the west door pair: from just outside "PuertaOeste" on the exterior
// to just past "PuertaOesteDentro" in the interior; walked back, it takes the twin.
// Its mission logic ("INTENDENCIA") closes the ford from the start and keeps the mission's flags,
// variables, map zones, objectives, clue and sequence, character lists, the siren of the guard post
// with its two lamps (the alarm lights "FaroGarita1" and "FaroGarita2" stand at its corners), the
// noise reaction of the guard post (a shot, an explosion or an alarm there raises "ALRM"), the
// rules (the squad in the building, zone "OBJETIVO", sets "OBJETIVO_CUMPLIDO"; the whole squad on the
// bridge, zone "PUENTE", raises "VADO", once; the squad at the
// guard post, zone "PUESTO_GUARDIA", raises "ALRM"; "ALRM" sets "ALARMA_DADA", sounds the siren
// and starts the event script "TMBL", which takes the main camera to the meadow south-east of the
// guard post, by the crate, and shakes it for 50 ticks), the end of the mission (the squad are the
// VIPs, the spy must reach the escape zone "HUIDA", the roads; "OBJETIVO_CUMPLIDO" is the success
// flag, "ALARMA_DADA" the abort flag with the mission's text "DMA1"), end rules, events and its
// route bank: a guard-post round that loops three times, a ping-pong walk by the ford and a walk
// to the bridge that stops.
// The soldiers patrol routes of their own ("PATRULLAJE" in their movement manager's node, with the
// logical posture "GEL" a walk needs): the door guard back and forth in front of his post with the
// dog, turning at the east end to the north-east and at the west end to the road, his sight narrowed
// to 60 degrees and 550 units and held to where he faces, keeping to his round when he watches or
// attacks ("QUEDARSE_EN_EL_SITIO"); the second guard, after a wait of 300 ticks, along the road and
// over the bridge to the building and along its north and east sides (the crates stand south of
// it), the third over the bridge and along the road to the ford,
// where it kneels and watches along its north bank (the ford is closed); the sentry's walk between
// the two ends of the ground floor is written but he stands still (he may not go back to a route).
// The bridge sentry holds his post, a named position facing the road, west ("POS_PREDEF_INICIAL"),
// and sees 450 units.
// Each soldier's behaviour names its animation set, which arms and dresses it (the door guard a
// rifleman, the second guard a grenadier, the third a Japanese rifleman, the sentry a machine
// gunner), its parts and the mission events of its route ("EVENTOS_RUTA").
// The commando stands in the logical posture "GEL" too: the walks the demo scene orders him to make
// go through his movement manager. With him on the meadow west of the bridge's north end stand the
// spy, the thief and the dog Brundo, whose owner is the commando: player characters like him, named
// as the roster names them (a character's identity is his token), out of the way of his walks.
// The commando's backpack holds the squad's weapons and a smoke bomb.
// The spy carries a pistol, its magazine, a first-aid kit and a stack of three; the thief his wire
// cutters, two uniforms, the cold suit and Mirelda's dress; each item has its backpack footprint
// and picture ("BICHOENCUAD", the footprints of HuellasObjetos.h), so that it lies on its carrier's
// backpack grid.
// A patrol ("ENTES"), "PATRULLA_RIO", walks the north bank of the river west of the bridge, within
// hearing of the guard post: a corporal and two riflemen in one column, made from the macro
// "PATRULLE", starting with its back to the meadow (facing east, it would see the squad there at
// once). Its route "ORILLA" walks west along the bank, waits, faces the river, walks on and
// links to "CORRO", where the three gather a little further west and stand in a scenic pose
// each (none facing the meadow east of them) until something moves them; the mission event "VADO" turns it to the ford, where the route
// stops and the squad closes up and stands.
// Both texts are read back with the game's own reader before they are kept.
#include "DemoFrancotirador.h"
#include "DemoEscalas.h"
#include "DemoEscondites.h"
#include "DemoPuertas.h"
#include "DemoGaraje.h"
#include "DemoPuertasCorredizas.h"
#include "DemoRampa.h"
#include "DemoVallas.h"
#include "DemoGranadero.h"
#include "DemoPuestos.h"
#include "EscritorDemo.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kMision = R"([
  .BAS BASE.DAT
  .MUNDO [
    .ENCOMBATE 0
    .ESCENARIOS (
      [
        .NOMBRE EXTERIOR
        .TIPO 2D
        .SECTORES EXTERIOR.SEC
        .FICHERO EXTERIOR.VIS
        .AGUA EXTERIOR.AGU
        .CAMARAS ( 0 90 180 270 )
        .INCLINACION 40
        .CAMARADEFECTO 0
        .XYZDEFECTO ( 1470 900 0 )
        .ZSUPERFICIE -45
        .ZONASBUCEO ( [ .ZONA ESTANQUE .DESTINO FONDO_ESTANQUE ] [ .ZONA RIO .DESTINO FONDO_RIO ] )
        .PAREDESSOLIDAS_FINALMUNDO 1
        .PAREDESSOLIDAS_GOLPEABLES 1
        .ESCENARIOS_RESONANTES ( INTERIOR )
        .PUNTOS_INTERESANTES ( [ .XYZ ( 840 460 0 ) .ESC EXTERIOR ] [ .XYZ ( 1030 460 0 ) .ESC EXTERIOR ] [ .XYZ ( 930 600 0 ) .ESC EXTERIOR ] )
        .MUSICA DEMO
      ]
      [
        .NOMBRE EXTERIOR_NOCHE
        .TIPO 2D
        .SECTORES EXTERIOR.SEC
        .SECTORES_NOCHE EXTERIOR_NOCHE.SEC
        .FICHERO EXTERIOR.VIS
        .FICHERO_NOCHE EXTERIOR_NOCHE.VIS
        .AGUA EXTERIOR.AGU
        .AGUA_NOCHE EXTERIOR_NOCHE.AGU
        .CAMARAS ( 0 90 180 270 )
        .CAMARADEFECTO 0
        .ZSUPERFICIE -45
      ]
    )
    .ESPECIAL_ESCENARIOS (
      [ .NOMBRE EXTERIOR .SUPERBITMAPS EXTERIOR.FDE ]
      [ .NOMBRE EXTERIOR_NOCHE .NOCTURNO 1 .SUPERBITMAPS EXTERIOR.FDE ]
    )
    .CABLES (
      [ .TOKEN Tendedero .ESC EXTERIOR .ELASTICIDAD 1
        .NODOS ( [ .POS ( 1240 540 0 ) .ALTURA 110 ] [ .POS ( 1370 540 0 ) .ALTURA 110 ] ) ]
      [ .TOKEN CanalonEdificio .ESC EXTERIOR
        .NODOS ( [ .POS ( 1926 1665 0 ) .ALTURA 170 ] [ .POS ( 1926 1755 0 ) .ALTURA 170 ] ) ]
      [ .TOKEN CableVentana .ESC EXTERIOR .ELASTICIDAD 1 .POSTE_INICIO PosteCable .VENTANAFINAL VentanaCable
        .CABLE_INICIO CableRio
        .NODOS ( [ .POS ( 1880 1480 0 ) .ALTURA 200 ] [ .POS ( 1880 1648 0 ) .ALTURA 150 ] ) ]
      [ .TOKEN CableRio .ESC EXTERIOR .POSTE_INICIO PosteCable .CABLE_INICIO CableVentana
        .NODOS ( [ .POS ( 1880 1480 0 ) .ALTURA 200 ] [ .POS ( 1880 780 0 ) .ALTURA 200 ] ) ]
    )
    .ZONASFLOTANTES (
      [ .NOMBRE GARITA .ESCENARIO EXTERIOR .LISTA_POLYS ( ( ( 880 380 ) ( 980 380 ) ( 980 540 ) ( 880 540 ) ) ) ]
      [ .NOMBRE NOCHE .ESCENARIO EXTERIOR_NOCHE .TODO_EL_ESCENARIO 1 ]
    )
    .COLORVISTAALEMANRANGOFOCO ( 255 0 0 )
    .PUNTOS_HUIDA_DISIMULO ( [ .ESC EXTERIOR .XYZ ( 1300 620 0 ) ] [ .ESC EXTERIOR .XYZ ( 2300 1500 0 ) ] )
    .GESTOR_PUNTOS_HUIDA_DENTRO_DEL_MAPA [ .POSICIONES ( PUENTE_NORTE VADO_SUR ) ]
    .RAILES_NUEVOS (
      [ .ESCENARIO EXTERIOR
        .NODOS ( [ .ID 1 .POS ( 2100 430 0 ) ] [ .ID 2 .POS ( 2500 430 0 ) ] [ .ID 3 .POS ( 2900 430 0 ) ] )
        .ARISTAS ( [ .TIPO NORMAL .ID 1 .NODO0 1 .NODO1 2 .R1 ( 400 0 ) .R4 ( 400 0 ) ]
                   [ .TIPO NORMAL .ID 2 .NODO0 2 .NODO1 3 .R1 ( 400 0 ) .R4 ( 400 0 ) ] ) ] )
    .BICHOS (
      [
        .TOKEN COMANDO
        .BANDO ALIADO
        .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
        .ANGULO 90
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM SOLDADO.ANI ] )
        .DUMMY [ .ANIMADOR ( AnimadorSimple [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM SOLDADO.ANI ] )
                 .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) ]
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .COMPORTAMIENTO ( ComporUsuario [ .ACCIONES ( ( AUGoTo [ ] ) ( AUCambiarPostura [ ] ) ( AUNadar [ ] )
                                                      ( AUBucear [ ] ) ( AUUsarTransfer [ ] ) ( AUUsarEscala [ ] )
                                                      ( AUMirarPorTransfer [ .ESCALA 1 .CANALON 1 .IMPULSO 1 ] )
                                                      ( AUSaltarPorTransfer [ .ESCALA 1 .CANALON 1 .IMPULSO 1 ] )
                                                      ( AUSaltarValla [ ] ) ( AUIrPegaoAPared [ ] ) ( AUEscalar [ ] )
                                                      ( AUEncaramarse [ ] ) ( AUTreparPared [ .CRAMPEA 1 ] )
                                                      ( AUUsarVehiculo [ ] ) ( AUUsarInteriorVehiculo [ ] )
                                                      ( AUUsarAsientoConductor [ ] ) ( AUUsarAsientoArtillero [ ] )
                                                      ( AUUsarEscotilla [ ] ) ( AUTreparCable [ ] )
                                                      ( AUColarsePorTransfer [ ] ) ( AUUsarGarfio [ ] )
                                                      ( AUSoltarEscalaEnrollable [ ] ) ( AUUsarAscensor [ ] )
                                                      ( AUSaltarParacaidas [ ] ) ( AULlevarMuerto [ ] )
                                                      ( AUTirarseDeCabeza [ ] )
                                                      ( AUDispararRifle [ ] ) ( AUApuntarPorTransfer [ ] )
                                                      ( AUApostarse [ ] )
                                                      ( AULanzarGranada [ ] ) ( AUManejarExplosivos [ ] )
                                                      ( AUDesactivarMinaMarina [ ] ) ( AUDesactivarDetonador [ ] )
                                                      ( AUDetectarExplosivos [ ] )
                                                      ( AUComidaPerro [ ] ) ( AULanzarTabaco [ ] ) ( AULanzarMolotov [ ] )
                                                      ( AUUsarComidaPeces [ ] ) ( AUUsarMuneco [ ] )
                                                      ( AUManejarSenuelo [ ] ) ( AUPonerSenuelo [ ] )
                                                      ( AUUsarBotiquin [ ] )
                                                      ( AUForzarCerradura [ ] ) ( AUAbrirPuertaConLlave [ ] )
                                                      ( AUAbrirPuertaInterior [ ] ) ( AUDerribarPuerta [ ] )
                                                      ( AUUsarInterruptor [ .INTERRUPTORES ( PALANCA ) ] )
                                                      ( AUUsarTelefono [ ] ) ( AUUsarRadio [ ] ) ( AUInteractuar [ ] )
                                                      ( AUActuarSobre [ .TOKENSACTUASOBRE ( Barril ) ] )
                                                      ( AURomperCuello [ ] ) ( AUAtontar [ ] )
                                                      ( AUUsarJeringuilla [ ] ) ( AUAmordazar [ ] )
                                                      ( AUNarcotizar [ ] ) ( AUUsarBotella [ ] )
                                                      ( AUDeslumbrar [ ] ) ( AUInterrogar [ .PREGUNTA PUEN ] )
                                                      ( AUCoger [ ] ) ( AUDispararArma [ ] )
                                                      ( AUDispararMetralleta [ ] ) ( AUDispararRifleCorto [ ] )
                                                      ( AUBazooka [ ] ) ( AUDispararArpon [ ] )
                                                      ( AUDispararTirachinas [ ] )
                                                      ( AULanzarCuchillo [ ] )
                                                      ( AUPonerCepo [ ] ) ( AUExcavarTrampaFoso [ ] )
                                                      ( AUTenderTrampaCable [ ] ) ( AUAsociarBombaATrampa [ ] )
                                                      ( AUSilbato [ ] ) ( AULlevarBrundo [ ] )
                                                      ( AUEnterrarse [ ] ) ( AUEmpujar [ ] )
                                                      ( AUTransportaObjeto [ ] ) ( AUEsconderse [ ] ) )
                                          .GESTOR_MOVIMIENTO [ ] .SALTA_VALLAS 1 .SALTA_ACANTILADOS 1 ] )
        .REMOLQUE [ ]
        .CONTENEDOR 1
        .MICUADRICULA [ .DIMCUADX 4 .DIMCUADY 6 .GFXCUAD CUADRIC ]
        .BICHOS (
          [
            .TOKEN PistolaComando
            .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporPistola [ ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CPISTOLA ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 900
          ]
          [
            .TOKEN MetralletaComando
            .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporMetralleta [ ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 3 .GFX CMETRALL ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 4200
          ]
          [
            .TOKEN RifleComando
            .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporRifle [ ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 4 .GFX CRIFLE ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 4000
          ]
          [
            .TOKEN BazookaComando
            .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporBazooka [ .NUMBALAS 2 ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 4 .GFX CBAZOKA ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 7000
          ]
          [
            .TOKEN ArponComando
            .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporArpon [ ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 3 .GFX CARPON ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 3000
          ]
          [
            .TOKEN TirachinasComando
            .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporTirachinas [ ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CTIRACHINAS ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 200
          ]
          [
            .TOKEN BombaHumoComando
            .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
            .COMPORTAMIENTO ( ComporBombaHumo [ .NUMUNIDADES 1 ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CBOMBAHUMO ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 500
          ]
          [
            .TOKEN GranadasComando
            .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
            .COMPORTAMIENTO ( ComporGranada [ .NUMUNIDADES 2 ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CGRANA ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 600
          ]
          [
            .TOKEN MolotovComando
            .POS [ .ESC EXTERIOR .XYZ ( 1470 900 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
            .COMPORTAMIENTO ( ComporMolotov [ .NUMUNIDADES 1 ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CMOLOTOV ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 700
          ]
        )
        .LISTAS ( CHOC OCLU VISI SELP EJEC FLAS )
        .VIDA 100
        .ALTURA_CAIDA_MAX 250
      ]
      [
        .TOKEN ESPIA
        .BANDO ALIADO
        .POS [ .ESC EXTERIOR .XYZ ( 1415 880 0 ) ]
        .ANGULO 90
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM SOLDADO.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .COMPORTAMIENTO ( ComporUsuario [ .ACCIONES ( ( AUGoTo [ ] ) ( AUCambiarPostura [ ] ) ( AUCoger [ ] )
                                                      ( AUSoltarBicho [ ] ) ( AUDetenido [ ] ) ( AULanzarCuchillo [ ] )
                                                      ( AUDistraerAleman [ ] ) ( AUGolpearPared [ ] )
                                                      ( AUPrismaticos [ ] ) ( AUEsconderse [ ] ) ( AUAtontar [ ] )
                                                      ( AUDispararRifle [ ] ) ( AUUsarTransfer [ ] ) )
                                          .GESTOR_MOVIMIENTO [ ] ] )
        .CONTENEDOR 1
        .MICUADRICULA [ .DIMCUADX 4 .DIMCUADY 6 .GFXCUAD CUADRIC ]
        .BICHOS (
          [
            .TOKEN PistolaEspia
            .POS [ .ESC EXTERIOR .XYZ ( 1415 880 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporPistola [ .ALEMANA 1 .NUMBALAS 8 ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CPISTOLA ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 900
          ]
          [
            .TOKEN CargadorEspia
            .POS [ .ESC EXTERIOR .XYZ ( 1415 880 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_PISTOLA ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCARGAP ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 150
          ]
          [
            .TOKEN BotiquinEspia
            .POS [ .ESC EXTERIOR .XYZ ( 1415 880 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
            .COMPORTAMIENTO ( ComporBotiquin [ .CANT_DE_DOSIS 1 ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CMALETIN ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 400
          ]
          [
            .TOKEN BotiquinesEspia
            .POS [ .ESC EXTERIOR .XYZ ( 1415 880 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
            .COMPORTAMIENTO ( ComporBotiquin [ .CANT_DE_DOSIS 3 ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CMALETIN ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 1200
          ]
          [
            .TOKEN RifleFrancoEspia
            .POS [ .ESC EXTERIOR .XYZ ( 1415 880 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporRifleFranco [ .NUMBALAS 5 ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 4 .GFX CRIFLEFA ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 4500
          ]
          [
            .TOKEN CargadorEspia2
            .POS [ .ESC EXTERIOR .XYZ ( 1415 880 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_PISTOLA ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCARGAP ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 150
          ]
        )
        .LISTAS ( CHOC OCLU VISI SELP EJEC FLAS )
        .VIDA 80
        .ALTURA_CAIDA_MAX 250
      ]
      [
        .TOKEN RATERO
        .BANDO ALIADO
        .POS [ .ESC EXTERIOR .XYZ ( 1400 925 0 ) ]
        .ANGULO 90
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM SOLDADO.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .COMPORTAMIENTO ( ComporUsuario [ .ACCIONES ( ( AUGoTo [ ] ) ( AUCambiarPostura [ ] ) ( AUUsarTenazas [ ] )
                                                      ( AUUsarSoplete [ ] ) ( AUPonerCepo [ ] )
                                                      ( AUExcavarTrampaFoso [ ] )
                                                      ( AUAbrirCajaFuerte [ ] ) ( AUReparar [ ] )
                                                      ( AUPonerseTraje [ ] ) ( AUExaminar [ ] )
                                                      ( AULiberarChusma [ ] ) ( AUUsarArmaEstatica [ ] )
                                                      ( AUPegarseABicho [ ] ) ( AUEsconderse [ ] )
                                                      ( AUEnterrarse [ ] ) ( AULanzarTabaco [ ] )
                                                      ( AUUsarBotella [ ] ) ( AUGolpearPared [ ] ) )
                                          .GESTOR_MOVIMIENTO [ ] ] )
        .CONTENEDOR 1
        .MICUADRICULA [ .DIMCUADX 4 .DIMCUADY 6 .GFXCUAD CUADRIC ]
        .BICHOS (
          [
            .TOKEN Tenazas
            .POS [ .ESC EXTERIOR .XYZ ( 1400 925 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
            .COMPORTAMIENTO ( ComporTenazas [ ] )
            .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 2 .GFX CTENAZAS ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 1200
          ]
          [
            .TOKEN UniformeSoldado
            .POS [ .ESC EXTERIOR .XYZ ( 1400 925 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 10 ] )
            .COMPORTAMIENTO ( ComporTraje [ .TIPOTRAJE UNIFORME .RANGO RANGO_SOLDADO .TIPOUNIFORME UNIFORME_FUSILERO .SEGASTA 0 ] )
            .BICHOENCUAD [ .DIMBICHOX 2 .DIMBICHOY 2 .GFX CUFUSI ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 300
          ]
          [
            .TOKEN UniformeOficial
            .POS [ .ESC EXTERIOR .XYZ ( 1400 925 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 10 ] )
            .COMPORTAMIENTO ( ComporTraje [ .TIPOTRAJE UNIFORME .RANGO RANGO_OFICIAL .TIPOUNIFORME UNIFORME_OFICIAL ] )
            .BICHOENCUAD [ .DIMBICHOX 2 .DIMBICHOY 2 .GFX CUOFIC ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 300
          ]
          [
            .TOKEN TrajeFrio
            .POS [ .ESC EXTERIOR .XYZ ( 1400 925 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 10 ] )
            .COMPORTAMIENTO ( ComporTraje [ .TIPOTRAJE TRAJENIEVEALIADO .SEGASTA 0 ] )
            .BICHOENCUAD [ .DIMBICHOX 2 .DIMBICHOY 2 .GFX CTRAJENIEVEALIADO ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 300
          ]
          [
            .TOKEN VestidoMirelda
            .POS [ .ESC EXTERIOR .XYZ ( 1400 925 0 ) ]
            .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 10 ] )
            .COMPORTAMIENTO ( ComporTraje [ .TIPOTRAJE VESTIDOMIRELDA .SEGASTA 0 ] )
            .BICHOENCUAD [ .DIMBICHOX 2 .DIMBICHOY 2 .GFX CVESTIDOMIRELDA ]
            .LISTAS ( VISI SELE )
            .PESOENGRAMOS 300
          ]
        )
        .LISTAS ( CHOC OCLU VISI SELP EJEC FLAS )
        .VIDA 80
        .ALTURA_CAIDA_MAX 250
      ]
      [
        .TOKEN BRUNDO
        .BANDO ALIADO
        .COLORPUNTOLIBRETA ANIMAL
        .POS [ .ESC EXTERIOR .XYZ ( 1430 850 0 ) ]
        .ANGULO 90
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 40 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 45 ] )
        .ANIMADOR ( AnimadorAnimal [ .VOL ( Cilindro [ .RADIO 8 .ALTURA 40 ] ) .ANIM SOLDADO.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .COMPORTAMIENTO ( ComporUsuario [ .ACCIONES ( ( AUGoTo [ ] ) ( AUCambiarPostura [ ] ) ( AUVolverDueno [ ] )
                                                      ( AULadrarDistraer [ ] ) ) .GESTOR_MOVIMIENTO [ ]
                                          .DUENO COMANDO ] )
        .LISTAS ( CHOC VISI SELP EJEC )
        .VIDA 30
        .ALTURA_CAIDA_MAX 250
      ]
      [
        .TOKEN Guardia1
        .BANDO ALEMAN
        .COLORPUNTOLIBRETA ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 900 480 0 ) ]
        .ANGULO 190
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEMET.ANI ] )
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .VISTA ( VistaTriangular [ .AMPLITUD 60 .VELGIROCABEZA 3 .RECORTAR_VISTA_DUMMY_VENTANA 1 ] )
        .OIDO ( Oido )
        .OLFATO ( Olfato )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .COMPORTAMIENTO ( ComporAlemanScript [ .SCRIPT PUERTA .ANIMACION AleFus.ani .DISPARADOR [ ] .MUERTE [ ]
                                               .VIGILADOR [ .LONG_NORMAL 550 .AMPL_NORMAL 60 .MAX_ANG_BARRIDO 0 ]
                                               .EVENTOS_RUTA ( PUER ) .TOOLTIP SOLD .PUEDE_VOLVER_A_RUTA 1 .QUEDARSE_EN_EL_SITIO 1
          .GESTOR_MOVIMIENTO [ .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO GARITA .RUTAS (
            [ .NOMBRE GARITA .TIPO LOOP .VEL 2
              .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 1000 480 0 ) .ESC EXTERIOR ] ) ( ENCARARSE [ .ANGULO 340 ] )
                         ( ESPERAR [ .TIEMPO 30 ] ) ( IR_A_PUNTO [ .XYZ ( 900 480 0 ) .ESC EXTERIOR ] )
                         ( ENCARARSE [ .ANGULO 190 ] ) ( ESPERAR [ .TIEMPO 30 ] ) ) ] ) ] ] ] ] )
        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )
        .VIDA 60
      ]
      [
        .TOKEN Guardia2
        .SOLOENDIFICULTAD ( NORMAL DIFICIL )
        .BANDO ALEMAN
        .COLORPUNTOLIBRETA ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 940 520 0 ) ]
        .ANGULO 200
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM SOLDADO.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .VISTA ( VistaTriangular [ .AMPLITUD 60 .VELGIROCABEZA 2 ] )
        .COMPORTAMIENTO ( ComporAlemanScript [ .SCRIPT RONDA .ANIMACION AleGra.ani .NUM_GRANADAS 2 .DISPARADOR [ ]
          .VIGILADOR [ ] .MUERTE [ ] .EVENTOS_RUTA ( RODE PUEN )
          .GESTOR_MOVIMIENTO [ .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO ACUDE .RUTAS (
            [ .NOMBRE ACUDE .TIPO STOPPED .VEL 3
              .ESCALAS ( ( ESPERAR [ .TIEMPO 300 ] ) ( IR_A_PUNTO [ .XYZ ( 1000 430 0 ) .ESC EXTERIOR ] )
                         ( IR_A_PUNTO [ .XYZ ( 1530 430 0 ) .ESC EXTERIOR ] )
                         ( IR_A_PUNTO [ .XYZ ( 1530 1540 0 ) .ESC EXTERIOR ] )
                         ( ENLAZAR_CON_RUTA [ .RUTA RODEO ] ) ) ]
            [ .NOMBRE RODEO .TIPO PINGPONG .VEL 3
              .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 1720 1620 0 ) .ESC EXTERIOR ] )
                         ( IR_A_PUNTO [ .MODO CORRIENDO .XYZ ( 1935 1620 0 ) .ESC EXTERIOR .VEL 5 ] )
                         ( IR_A_PUNTO [ .XYZ ( 1935 1790 0 ) .ESC EXTERIOR ] )
                         ( ENCARARSE [ .ANGULO 180 ] ) ( ESPERAR [ .TIEMPO 20 ] ) ) ] ) ] ] ] ] )
        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )
        .VIDA 60
      ]
      [
        .TOKEN Guardia3
        .SOLOENDIFICULTAD ( DIFICIL )
        .BANDO ALEMAN
        .COLORPUNTOLIBRETA ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 2300 1500 0 ) ]
        .ANGULO 90
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEMET.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .VISTA ( VistaTriangular [ .VELGIROCABEZA 2 ] )
        .COMPORTAMIENTO ( ComporAlemanScript [ .SCRIPT VALLA .ANIMACION japofus.ani .DISPARADOR [ ] .VIGILADOR [ ]
          .MUERTE [ ] .EVENTOS_RUTA ( VADO )
          .GESTOR_MOVIMIENTO [ .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO ACUDE .RUTAS (
            [ .NOMBRE ACUDE .TIPO LOOP .VEL 3 .BUCLE [ .ITERACIONES 1 .RUTA_AL_FINAL VADO ]
              .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 1530 1540 0 ) .ESC EXTERIOR ] )
                         ( IR_A_PUNTO [ .XYZ ( 1530 430 0 ) .ESC EXTERIOR ] )
                         ( IR_A_PUNTO [ .XYZ ( 760 430 0 ) .ESC EXTERIOR ] ) ) ]
            [ .NOMBRE VADO .TIPO PINGPONG .VEL 3
              .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 760 700 0 ) .ESC EXTERIOR ] )
                         ( IR_A_PUNTO [ .XYZ ( 625 1235 0 ) .ESC EXTERIOR ] )
                         ( ENCARARSE [ .ANGULO 90 ] )
                         ( ARRODILLARSE ) ( ESPERAR [ .TIEMPO 40 ] ) ( LEVANTARSE )
                         ( POSE_REPETIDA [ .ANIMACION SENALAR .REPETICIONES 2 ] )
                         ( IR_A_PUNTO [ .XYZ ( 690 1225 0 ) .ESC EXTERIOR ] )
                         ( ENCARARSE [ .ANGULO 90 ] ) ( ESPERAR [ .TIEMPO 30 ] ) ) ] ) ] ] ] ] )
        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )
        .VIDA 60
      ]
      [
        .TOKEN CentinelaPuente
        .BANDO ALEMAN
        .COLORPUNTOLIBRETA ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 1610 560 0 ) ]
        .ANGULO 180
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEMET.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .VISTA ( VistaTriangular [ .AMPLITUD 90 .VELGIROCABEZA 3 ] )
        .OIDO ( Oido )
        .COMPORTAMIENTO ( ComporAlemanScript [ .ANIMACION AleFus.ani .DISPARADOR [ ] .MUERTE [ ] .NO_ESCANEAR 1
          .VIGILADOR [ .LONG_NORMAL 450 .AMPL_NORMAL 90 ] .TOOLTIP SOLD .POS_PREDEF_INICIAL PUESTO_PUENTE
          .GESTOR_MOVIMIENTO [ ] ] )
        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )
        .VIDA 60
      ]
      # puestos: bichos
      [ .TOKEN FaroGarita1 .POS [ .ESC EXTERIOR .XYZ ( 885 385 0 ) ] .COMPORTAMIENTO ( ComporLuzAlarma [ ] ) ]
      [ .TOKEN FaroGarita2 .POS [ .ESC EXTERIOR .XYZ ( 975 535 0 ) ] .COMPORTAMIENTO ( ComporLuzAlarma [ ] ) ]
      [
        .TOKEN Perro
        .SOLOENDIFICULTAD ( DIFICIL )
        .BANDO ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 960 450 0 ) ]
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 40 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 45 ] )
        .ANIMADOR ( AnimadorAnimal [ .VOL ( Cilindro [ .RADIO 8 .ALTURA 40 ] ) .ANIM SOLDADO.ANI ] )
        .MOTOR ( MotorAnimal [ .VELMAX 8 .ACEL 1 .VELANGULARMAX 20 .ACELANGULAR 5 ] )
        .COMPORTAMIENTO ( ComporDoberman [ .DUENO Guardia1 ] )
        .LISTAS ( CHOC VISI SELE EJEC )
        .VIDA 30
      ]
      [
        .TOKEN Caja
        .POS [ .ESC EXTERIOR .XYZ ( 1300 600 0 ) ]
        .TIPOCOLISION CONSTRUCCION
        .VOLCOLISION ( Cilindro [ .RADIO 20 .ALTURA 40 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 22 .ALTURA 42 ] )
        .ANIMADOR ( Animador2d [ .ANI CAJA .VOL ( Cilindro [ .RADIO 20 .ALTURA 40 ] ) ] )
        .PUNTOMANEJO [ .TIPO SOLIDO_SIMPLE ]
        .LISTAS ( CHOC OCLU VISI ESQU )
      ]
      [
        .TOKEN CajaMunicion
        .POS [ .ESC EXTERIOR .XYZ ( 1950 720 0 ) ]
        .TIPOCOLISION CONSTRUCCION
        .VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 16 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 18 ] )
        .ANIMADOR ( Animador2d [ .ANI CAJA .VOL ( Cilindro [ .RADIO 8 .ALTURA 16 ] ) ] )
        .COMPORTAMIENTO ( ComporCaja [ .CERRADA 0 ] )
        .LISTAS ( CHOC VISI SELE )
        .PESOENGRAMOS 6000
      ]
      [
        .TOKEN VallaMadera
        .POS [ .ESC EXTERIOR .XYZ ( 2750 1570 0 ) ]
        .COMPORTAMIENTO ( ComporValla [ .POSINI ( 2700 1582 0 ) .POSFIN ( 2800 1582 0 ) .ESC EXTERIOR .ALTURA 30
                                        .HOLGURADERECHA 10 .HOLGURAIZQUIERDA 10 .HACIADERECHA 1 .HACIAIZQUIERDA 1 ] )
        .LISTAS ( SELE )
      ]
      [
        .TOKEN Barril
        .POS [ .ESC EXTERIOR .XYZ ( 1180 900 0 ) ]
        .TIPOCOLISION CONSTRUCCION
        .VOLCOLISION ( Cilindro [ .RADIO 10 .ALTURA 30 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 12 .ALTURA 32 ] )
        .ANIMADOR ( Animador2d [ .ANI BARRIL .VOL ( Cilindro [ .RADIO 10 .ALTURA 30 ] ) ] )
        .COMPORTAMIENTO ( ComporEscondite [ .CUANTOS_CABEN 1 ] )
        .DUMMY [ .ANIMADOR ( AnimadorSimple [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM SOLDADO.ANI ] )
                 .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) ]
        .LISTAS ( CHOC VISI SELE )
      ]
      [
        .TOKEN Pistola
        .POS [ .ESC EXTERIOR .XYZ ( 860 400 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
        .ANIMADOR ( Animador2d [ .ANI PISTOLA .VOL ( Cilindro [ .RADIO 6 .ALTURA 4 ] ) ] )
        .COMPORTAMIENTO ( ComporPistola [ .ALEMANA 1 .NUMBALAS 8 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 900
      ]
      [
        .TOKEN Botiquin
        .POS [ .ESC EXTERIOR .XYZ ( 850 420 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .ANIMADOR ( Animador2d [ .ANI BOTIQUIN .VOL ( Cilindro [ .RADIO 6 .ALTURA 5 ] ) ] )
        .COMPORTAMIENTO ( ComporBotiquin [ .CANT_DE_DOSIS 2 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 1500
      ]
      [
        .TOKEN CajaGranadas
        .POS [ .ESC EXTERIOR .XYZ ( 2200 1450 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 8 ] )
        .COMPORTAMIENTO ( ComporCajaGranadas [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 4000
      ]
      [
        .TOKEN MochilaSuelta
        .POS [ .ESC EXTERIOR .XYZ ( 2225 1450 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 8 ] )
        .COMPORTAMIENTO ( ComporMochila [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 2000
      ]
      [
        .TOKEN Coleccionable
        .POS [ .ESC EXTERIOR .XYZ ( 2250 1450 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporChichinabo [ .ID_CHICHINABO 3 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 100
      ]
      [
        .TOKEN Cuchillo1
        .POS [ .ESC EXTERIOR .XYZ ( 2280 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCuchillo [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCUCHI ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 300
      ]
      [
        .TOKEN Cuchillo2
        .POS [ .ESC EXTERIOR .XYZ ( 2280 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCuchillo [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCUCHI ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 300
      ]
      [
        .TOKEN Cuchillo3
        .POS [ .ESC EXTERIOR .XYZ ( 2280 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCuchillo [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCUCHI ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 300
      ]
      [
        .TOKEN LataComida1
        .POS [ .ESC EXTERIOR .XYZ ( 2305 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporLataComida [ .NUMUNIDADES 1 ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CLATACOMIDA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 350
      ]
      [
        .TOKEN LataComida2
        .POS [ .ESC EXTERIOR .XYZ ( 2305 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporLataComida [ .NUMUNIDADES 1 ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CLATACOMIDA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 350
      ]
      [
        .TOKEN CargadoresPistola
        .POS [ .ESC EXTERIOR .XYZ ( 2330 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_PISTOLA ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCARGAP ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 150
      ]
      [
        .TOKEN CargadoresPistola2
        .POS [ .ESC EXTERIOR .XYZ ( 2330 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_PISTOLA ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCARGAP ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 150
      ]
      [
        .TOKEN CargadorRifle
        .POS [ .ESC EXTERIOR .XYZ ( 2230 1475 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 5 .TIPO_CARGADOR CARGADOR_RIFLE ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCARGA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 150
      ]
      [
        .TOKEN CargadorRifleCorto
        .POS [ .ESC EXTERIOR .XYZ ( 2255 1475 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 5 .TIPO_CARGADOR CARGADOR_RIFLECORTO ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCARGARC ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 120
      ]
      [
        .TOKEN CargadorZeta
        .POS [ .ESC EXTERIOR .XYZ ( 2280 1475 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 32 .TIPO_CARGADOR CARGADOR_ZETA ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCARGAZ ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 400
      ]
      [
        .TOKEN CargadorArpon
        .POS [ .ESC EXTERIOR .XYZ ( 2305 1475 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 1 .TIPO_CARGADOR CARGADOR_ARPON ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CCARGAA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 300
      ]
      [
        .TOKEN CargadorBazooka
        .POS [ .ESC EXTERIOR .XYZ ( 2330 1475 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporCargador [ .NUMBALAS 1 .TIPO_CARGADOR CARGADOR_BAZOOKA ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 2 .GFX CCARGAB ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 2000
      ]
      [
        .TOKEN Soplete
        .POS [ .ESC EXTERIOR .XYZ ( 2205 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporSoplete [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CSOPLETE ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 900
      ]
      [
        .TOKEN Prismaticos
        .POS [ .ESC EXTERIOR .XYZ ( 2220 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporPrismaticos [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CPRISMAT ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 600
      ]
      [
        .TOKEN Pala
        .POS [ .ESC EXTERIOR .XYZ ( 2235 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporPala [ .NUMDEUSOS 2 ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 3 .GFX CPALA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 1800
      ]
      [
        .TOKEN AmpollaVeneno
        .POS [ .ESC EXTERIOR .XYZ ( 2250 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporAmpolla [ .NUMUNIDADES 1 ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CAMPOLLA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 20
      ]
      [
        .TOKEN MaquinaEnigma
        .POS [ .ESC EXTERIOR .XYZ ( 2265 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporEnigma [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CENIGMA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 3000
      ]
      [
        .TOKEN DocsEnigma
        .POS [ .ESC EXTERIOR .XYZ ( 2280 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporDocsEnigma [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CDOCSENIGMA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 50
      ]
      [
        .TOKEN SantoYSena
        .POS [ .ESC EXTERIOR .XYZ ( 2295 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporSantoYSena [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CSANTOYSENA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 20
      ]
      [
        .TOKEN RodillosEnigma
        .POS [ .ESC EXTERIOR .XYZ ( 2310 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporRodillosEnigma [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CRENIGMA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 200
      ]
      [
        .TOKEN Trapo
        .POS [ .ESC EXTERIOR .XYZ ( 2325 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporTrapo [ .NUMRETALES 10 .TIPO_TRAPOS RANGO_SOLDADO ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CTRAPO ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 100
      ]
      [
        .TOKEN MapaInventario
        .POS [ .ESC EXTERIOR .XYZ ( 2340 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporMapaInv [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CMAPAI ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 50
      ]
      [
        .TOKEN GranadaGranadero
        .POS [ .ESC EXTERIOR .XYZ ( 2355 1500 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporGranadaGranadero [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CGRANA ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 600
      ]
      [
        .TOKEN DocCodigos
        .POS [ .ESC EXTERIOR .XYZ ( 2355 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporDocsColditz [ .TIPODOC CODEBOOK ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CDOCSCOLDITZ ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 50
      ]
      [
        .TOKEN DocMapa
        .POS [ .ESC EXTERIOR .XYZ ( 2355 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporDocsColditz [ .TIPODOC DOCMAP ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CDOCSCOLDITZ ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 50
      ]
      [
        .TOKEN DocReferencia
        .POS [ .ESC EXTERIOR .XYZ ( 2355 1450 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporDocsColditz [ .TIPODOC DOCREF ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CDOCSCOLDITZ ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 50
      ]
      [
        .TOKEN Botiquin2
        .SOLOENDIFICULTAD ( FACIL )
        .POS [ .ESC EXTERIOR .XYZ ( 1480 860 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .ANIMADOR ( Animador2d [ .ANI BOTIQUIN .VOL ( Cilindro [ .RADIO 6 .ALTURA 5 ] ) ] )
        .COMPORTAMIENTO ( ComporBotiquin [ .CANT_DE_DOSIS 2 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 1500
      ]
      [
        .TOKEN ComidaPerro
        .POS [ .ESC EXTERIOR .XYZ ( 1300 760 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporComidaPerro [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 300
      ]
      [
        .TOKEN ComidaPerroNarcotizada
        .POS [ .ESC EXTERIOR .XYZ ( 1315 760 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporComidaPerro [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 300
      ]
      [
        .TOKEN Tabaco
        .POS [ .ESC EXTERIOR .XYZ ( 1330 760 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporTabaco [ .NUMCIGARROS 20 .NUMUNIDADES 5 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 50
      ]
      [
        .TOKEN Molotov
        .POS [ .ESC EXTERIOR .XYZ ( 1345 760 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporMolotov [ .NUMUNIDADES 1 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 700
      ]
      [
        .TOKEN ComidaPeces
        .POS [ .ESC EXTERIOR .XYZ ( 1300 780 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporComidaPeces [ .NUM_USOS 3 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 200
      ]
      [
        .TOKEN Muneco
        .POS [ .ESC EXTERIOR .XYZ ( 1315 780 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 8 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporMuneco [ .GESTOR_MOVIMIENTO [ ] ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 800
      ]
      [
        .TOKEN Senuelo
        .POS [ .ESC EXTERIOR .XYZ ( 1450 950 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 8 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporSenuelo [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 600
      ]
      [
        .TOKEN ActivadorSenuelo
        .POS [ .ESC EXTERIOR .XYZ ( 1465 950 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporActivador [ .TOKEN_SENUELO Senuelo ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 200
      ]
      [
        .TOKEN Granadas
        .POS [ .ESC EXTERIOR .XYZ ( 1300 740 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporGranada [ .NUMUNIDADES 3 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 600
      ]
      [
        .TOKEN BombaGas
        .POS [ .ESC EXTERIOR .XYZ ( 1315 740 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporBombaGas [ .NUMUNIDADES 1 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 500
      ]
      [
        .TOKEN BombaHumo
        .POS [ .ESC EXTERIOR .XYZ ( 1330 740 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporBombaHumo [ .NUMUNIDADES 1 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 500
      ]
      [
        .TOKEN BombaRemota1
        .POS [ .ESC EXTERIOR .XYZ ( 1345 740 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporBomba [ .RETARDO 0 .RADIOINI 0 .RADIOFIN 40 .ALTURA 40 .VELEXPANSION 10
          .DURACION 11 .NUM_BRAZOS 4 .NUM_TROZOS 6 ] )
        .LISTAS ( VISI SELE EJEC )
        .PESOENGRAMOS 1500
      ]
      [
        .TOKEN BombaRemota2
        .POS [ .ESC EXTERIOR .XYZ ( 1360 740 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporBomba [ .RETARDO 0 .RADIOINI 0 .RADIOFIN 40 .ALTURA 40 .VELEXPANSION 10
          .DURACION 11 .NUM_BRAZOS 4 .NUM_TROZOS 6 ] )
        .LISTAS ( VISI SELE EJEC )
        .PESOENGRAMOS 1500
      ]
      [
        .TOKEN Minas
        .POS [ .ESC EXTERIOR .XYZ ( 1375 740 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporMina [ .NUMUNIDADES 3 .RADIOINI 0 .RADIOFIN 40 .ALTURA 40 .VELEXPANSION 10
          .DURACION 11 .NUM_BRAZOS 4 .NUM_TROZOS 6 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 1500
      ]
      [
        .TOKEN DetectorMinas
        .POS [ .ESC EXTERIOR .XYZ ( 1390 740 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporDetector [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 2000
      ]
      [
        .TOKEN Detonador
        .POS [ .ESC EXTERIOR .XYZ ( 1405 740 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 10 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 10 ] )
        .COMPORTAMIENTO ( ComporDetonadorAlicates [ ] )
        .LISTAS ( VISI )
      ]
      [
        .TOKEN BombaTiempo
        .POS [ .ESC EXTERIOR .XYZ ( 1420 740 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporBomba [ .RETARDO 150 .TIPO_EFECTO NORMAL .RADIOINI 0 .RADIOFIN 60 .ALTURA 50
          .VELEXPANSION 10 .DURACION 11 .NUM_BRAZOS 5 .NUM_TROZOS 8 ] )
        .LISTAS ( VISI SELE EJEC )
        .PESOENGRAMOS 1500
      ]
      [
        .TOKEN BidonCombustible
        .POS [ .ESC EXTERIOR .XYZ ( 1435 760 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 20 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 9 .ALTURA 20 ] )
        .COMPORTAMIENTO ( ComporExplotable [ .INTENSIDAD_DETECCION EXPLOSION_MEDIANA .EVENTO BIDN .CACHE 0 ] )
        .LISTAS ( VISI CHOC )
      ]
      [
        .TOKEN Botella
        .POS [ .ESC EXTERIOR .XYZ ( 1360 760 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporBotella [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 600
      ]
      [
        .TOKEN Botella2
        .POS [ .ESC EXTERIOR .XYZ ( 1375 760 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporBotella [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 600
      ]
      [
        .TOKEN BotellaNarcotizada
        .POS [ .ESC EXTERIOR .XYZ ( 1390 760 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporBotella [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 600
      ]
      [
        .TOKEN Narcoticos
        .POS [ .ESC EXTERIOR .XYZ ( 1360 780 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporNarcoticos [ .NUM_PASTILLAS 3 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 50
      ]
      [
        .TOKEN Jeringuilla
        .POS [ .ESC EXTERIOR .XYZ ( 1375 780 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporJeringuilla [ .NUMDOSIS 3 ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 50
      ]
      [
        .TOKEN Espejo
        .POS [ .ESC EXTERIOR .XYZ ( 1390 780 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 5 ] )
        .COMPORTAMIENTO ( ComporEspejo [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 150
      ]
      [
        .TOKEN Interruptor
        .POS [ .ESC EXTERIOR .XYZ ( 1440 960 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 6 .ALTURA 40 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 42 ] )
        .COMPORTAMIENTO ( ComporInterruptor [ .ENCENDIDO 1 .TBICHOSACTIVABLES ( VallaElectrica ) ] )
        .LISTAS ( VISI SELE EJEC )
      ]
      [
        .TOKEN Telefono
        .POS [ .ESC EXTERIOR .XYZ ( 1400 980 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 6 .ALTURA 30 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 32 ] )
        .COMPORTAMIENTO ( ComporTelefono [ ] )
        .LISTAS ( VISI SELE )
      ]
      [
        .TOKEN Radio
        .POS [ .ESC EXTERIOR .XYZ ( 1360 980 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 20 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 22 ] )
        .COMPORTAMIENTO ( ComporRadio [ ] )
        .LISTAS ( VISI SELE )
      ]
      [
        .TOKEN CajaFuerte
        .POS [ .ESC EXTERIOR .XYZ ( 1320 960 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 40 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 42 ] )
        .COMPORTAMIENTO ( ComporCajaFuerte [ ] )
        .LISTAS ( VISI SELE )
      ]
      [
        .TOKEN JeepAveriado
        .POS [ .ESC EXTERIOR .XYZ ( 1240 860 0 ) ]
        .ANGULO 90
        .TIPOCOLISION VEHICULO
        .VOLCOLISION ( Cilindro [ .RADIO 40 .ALTURA 70 ] )
        .COMPORTAMIENTO ( ComporWillis [ .TIPO_EXACTO WILLIS .ESTROPEADO 1 .TIPO_RECEPCION_IMPACTO ENERGIA
          .VEL [ .NORMAL 4 .RAPIDA 8 .SUPER_RAPIDA 12 .GIRO 6 ]
          .GESTOR_ESTADOS [ .TIPO WILLIS .FLAGS ( SONIDO ) .FLI_LOGICO MOTO .FLI_ST_ARRANCAR WLAR
            .FLI_ST_RALENTI WLMO .FLI_ST_MOVIENDOSE WLMO .FLI_ST_MOVIENDOSERAPIDO WLMO .FLI_ST_MOVIENDOSESRAPIDO WLMO
            .FLI_ST_APAGANDO WLPD .FLI_ST_DERRAPE DWIL ] ] )
        .LISTAS ( VISI SELE )
        .VIDA 40
      ]
      [
        .TOKEN Jeep
        .POS [ .ESC EXTERIOR .XYZ ( 640 120 0 ) ]
        .ANGULO 270
        .TIPOCOLISION VEHICULO
        .VOLCOLISION ( Cilindro [ .RADIO 40 .ALTURA 70 ] )
        .MOTOR ( MotorRuedas [ .VELMAX 12 .ACEL 1 .VELANGULARMAX 10 .ACELANGULAR 2 .MANIOBRABILIDAD 1
          .ZONA_AVISO_ATROPELLO_DELANTE ( ( 40 -35 ) ( 160 -35 ) ( 160 35 ) ( 40 35 ) )
          .ZONA_AVISO_ATROPELLO_DETRAS ( ( -40 -35 ) ( -120 -35 ) ( -120 35 ) ( -40 35 ) )
          .ARISTAS_ESCAPE_DELANTE ( ( 0 1 ) ( 3 2 ) )
          .ARISTAS_ESCAPE_DETRAS ( ( 0 1 ) ( 3 2 ) ) ] )
        .LISTAS ( CHOC EJEC )
      ]
      [
        .TOKEN Tanque
        .POS [ .ESC EXTERIOR .XYZ ( 480 430 0 ) ]
        .ANGULO 90
        .TIPOCOLISION VEHICULO
        .VOLCOLISION ( Cilindro [ .RADIO 30 .ALTURA 60 ] )
        .MOTOR ( MotorOrugas [ .VELMAX 5 .VELANGULARMAX 3 .ACELANGULAR 0.5 .ANFIBIO 1 ] )
        .LISTAS ( CHOC EJEC )
      ]
      [
        .TOKEN Neumatica
        .POS [ .ESC EXTERIOR .XYZ ( 775 1351 -45 ) ]
        .TIPOCOLISION VEHICULO
        .VOLCOLISION ( Cilindro [ .RADIO 15 .ALTURA 15 ] )
        .MOTOR ( MotorZodiac [ .VELMAX 3 ] )
        .LISTAS ( CHOC EJEC )
      ]
      [
        .TOKEN Vagoneta
        .BANDO ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 2150 430 0 ) ]
        .ANGULO 0
        .TIPOCOLISION VEHICULO
        .VOLCOLISION ( Cilindro [ .RADIO 30 .ALTURA 60 ] )
        .MOTOR ( MotorRailes [ .VELANGULARMAX 5 ] )
        .LISTAS ( CHOC EJEC )
      ]
      [
        .TOKEN Maquinista
        .BANDO ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 2150 400 0 ) ]
        .COMPORTAMIENTO ( ComporConductorRailes [ .EVENTOS_RUTA ( VUEL )
          .RECPATRULLA_RAIL [ .RUTA_DEFECTO IDA
            .RUTAS (
              [ .NOMBRE IDA .ESCENARIO EXTERIOR .VEL_NORMAL 6
                .ESCALAS ( ( SIGUE_ARISTA [ .ID_ARISTA 1 .LAMBDA 0.75 ] ) ( ESPERA [ .TIEMPO 10 ] )
                           ( ENCARA_TORRETA [ .ANG_LOCAL 90 ] ) ( SIGUE_ARISTA [ .ID_ARISTA 2 .LAMBDA 0.5 ] )
                           ( ESPERA_EVENTO [ .FLI_EVENTO SIGU ] ) ( DISPARA [ .POS_MUNDO ( 2700 300 0 ) ] )
                           ( SIGUE_ARISTA [ .ID_ARISTA 1 .LAMBDA 0.25 ] ) ) ]
              [ .NOMBRE VUEL .ESCENARIO EXTERIOR .VEL_NORMAL 6
                .ESCALAS ( ( SIGUE_ARISTA [ .ID_ARISTA 1 .LAMBDA 0.1 ] ) ) ] ) ] ] )
        .LISTAS ( EJEC )
        .VIDA 60
      ]
      [
        .TOKEN Morsa
        .POS [ .ESC EXTERIOR .XYZ ( 2100 815 0 ) ]
        .ANGULO 0
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 16 .ALTURA 30 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 18 .ALTURA 32 ] )
        .ANIMADOR ( AnimadorAnimal [ .VOL ( Cilindro [ .RADIO 16 .ALTURA 30 ] ) .ANIM MORSA.ANI ] )
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 5 .VELANGULARMAX 10
          .ANIMALES_TORSIONABLES [ .TIPO MORSA
            .ACEL_TORSION_RAIZ 1 .MAX_TORSION_RAIZ 20 .MAX_VEL_ANG_TORSION_RAIZ 10
            .ACEL_TORSION_CUELLO 3 .MAX_TORSION_CUELLO 20 .MAX_VEL_ANG_TORSION_CUELLO 10
            .ACEL_TORSION_PECHO 2 .MAX_TORSION_PECHO 10 .MAX_VEL_ANG_TORSION_PECHO 10
            .ACEL_TORSION_COLA1 2 .MAX_TORSION_COLA1 10 .MAX_VEL_ANG_TORSION_COLA1 10
            .ACEL_TORSION_COLA2 3 .MAX_TORSION_COLA2 15 .MAX_VEL_ANG_TORSION_COLA2 10
            .ACEL_TORSION_COLA3 4 .MAX_TORSION_COLA3 20 .MAX_VEL_ANG_TORSION_COLA3 10
            .ACEL_TORSION_COLA4 5 .MAX_TORSION_COLA4 25 .MAX_VEL_ANG_TORSION_COLA4 10 ] ] )
        .LISTAS ( CHOC VISI )
        .VIDA 80
      ]
      [
        .TOKEN Cocodrilo
        .POS [ .ESC EXTERIOR .XYZ ( 2100 1005 0 ) ]
        .ANGULO 180
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 16 .ALTURA 15 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 18 .ALTURA 16 ] )
        .ANIMADOR ( AnimadorAnimal [ .VOL ( Cilindro [ .RADIO 16 .ALTURA 15 ] ) .ANIM COCODRILO.ANI ] )
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 5 .VELANGULARMAX 10
          .ANIMALES_TORSIONABLES [ .TIPO COCODRILO
            .ACEL_TORSION_CUELLO 2 .MAX_TORSION_CUELLO 15 .MAX_VEL_ANG_TORSION_CUELLO 10
            .ACEL_TORSION_PECHO 2 .MAX_TORSION_PECHO 8 .MAX_VEL_ANG_TORSION_PECHO 10
            .ACEL_TORSION_COLA1 2 .MAX_TORSION_COLA1 12 .MAX_VEL_ANG_TORSION_COLA1 10
            .ACEL_TORSION_COLA2 3 .MAX_TORSION_COLA2 18 .MAX_VEL_ANG_TORSION_COLA2 10
            .ACEL_TORSION_COLA3 4 .MAX_TORSION_COLA3 24 .MAX_VEL_ANG_TORSION_COLA3 10
            .ACEL_TORSION_COLA4 5 .MAX_TORSION_COLA4 30 .MAX_VEL_ANG_TORSION_COLA4 10 ] ] )
        .LISTAS ( CHOC VISI )
        .VIDA 120
      ]
      [
        .TOKEN Nutria
        .POS [ .ESC EXTERIOR .XYZ ( 320 1110 0 ) ]
        .ANGULO 90
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 6 .ALTURA 12 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 14 ] )
        .ANIMADOR ( AnimadorAnimal [ .VOL ( Cilindro [ .RADIO 6 .ALTURA 12 ] ) .ANIM SOLDADO.ANI ] )
        .MOTOR ( MotorAnimal [ .VELMAX 4 .MANIOBRABILIDAD 1 .ANFIBIO 1 ] )
        .LISTAS ( CHOC VISI EJEC )
        .VIDA 20
      ]
      [
        .TOKEN Tiburon
        .POS [ .ESC FONDO_RIO .XYZ ( 720 1370 -100 ) ]
        .ANGULO 0
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 14 .ALTURA 14 ] )
        .ANIMADOR ( AnimadorAnimal [ .VOL ( Cilindro [ .RADIO 14 .ALTURA 14 ] ) .ANIM SOLDADO.ANI ] )
        .MOTOR ( MotorTiburon [ .ACEL_TORSION_RAIZ 1 .MAX_TORSION_RAIZ 20 .MAX_VEL_ANG_TORSION_RAIZ 10
            .ACEL_TORSION_CABEZA 2 .MAX_TORSION_CABEZA 15 .MAX_VEL_ANG_TORSION_CABEZA 9
            .ACEL_TORSION_DORSAL 1 .MAX_TORSION_DORSAL 8 .MAX_VEL_ANG_TORSION_DORSAL 9
            .ACEL_TORSION_ANTECOLA 2 .MAX_TORSION_ANTECOLA 15 .MAX_VEL_ANG_TORSION_ANTECOLA 9
            .ACEL_TORSION_COLA 3 .MAX_TORSION_COLA 25 .MAX_VEL_ANG_TORSION_COLA 9 ] )
        .LISTAS ( CHOC EJEC )
        .VIDA 150
      ]
      [
        .TOKEN Patrullera
        .BANDO ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 1750 880 -45 ) ]
        .ANGULO 0
        .TIPOCOLISION VEHICULO
        .VOLCOLISION ( Cilindro [ .RADIO 20 .ALTURA 15 ] )
        .ANIMADOR ( AnimadorVehiculo [ .VOL ( Cilindro [ .RADIO 20 .ALTURA 15 ] ) .ANIM PATRULLERA.ANI ] )
        .MOTOR ( MotorLanchaMotora [ .VELMAX 3 .ACEL 0.5 .VELANGULARMAX 3 .ACELANGULAR 0.25 ] )
        .LISTAS ( CHOC EJEC )
      ]
      [
        .TOKEN Reflector
        .BANDO ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 2650 760 0 ) ]
        .ANGULO 0
        .MOTOR ( MotorObjeto [ .VELANGULARMAX 45 .ACELANGULAR 5 ] )
        .LISTAS ( EJEC )
      ]
      [
        .TOKEN Pelota
        .POS [ .ESC EXTERIOR .XYZ ( 1400 1650 0 ) ]
        .MOTOR ( MotorRebote [ ] )
        .LISTAS ( EJEC )
      ]
      [
        .TOKEN Locomotora
        .BANDO ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 2880 430 0 ) ]
        .ANGULO 180
        .TIPOCOLISION VEHICULO
        .VOLCOLISION ( Cilindro [ .RADIO 30 .ALTURA 60 ] )
        .MOTOR ( MotorMaquinaTren [ ] )
        .LISTAS ( CHOC EJEC )
      ]
      [
        .TOKEN Globo
        .POS [ .ESC EXTERIOR .XYZ ( 1950 1615 0 ) ]
        .MOTOR ( MotorGlobo [ .VELANGULARMAX 45 .ACELANGULAR 5 ] )
        .LISTAS ( EJEC )
      ]
      [
        .TOKEN CajaEdificio1
        .POS [ .ESC EXTERIOR .XYZ ( 1785 1860 0 ) ]
        .TIPOCOLISION CONSTRUCCION
        .VOLCOLISION ( Cilindro [ .RADIO 20 .ALTURA 40 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 22 .ALTURA 42 ] )
        .ANIMADOR ( Animador2d [ .ANI CAJA .VOL ( Cilindro [ .RADIO 20 .ALTURA 40 ] ) ] )
        .PUNTOMANEJO [ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA ]
        .LISTAS ( CHOC OCLU VISI ESQU )
      ]
      [
        .TOKEN CajaEdificio2
        .POS [ .ESC EXTERIOR .XYZ ( 1825 1875 0 ) ]
        .TIPOCOLISION CONSTRUCCION
        .VOLCOLISION ( Cilindro [ .RADIO 20 .ALTURA 40 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 22 .ALTURA 42 ] )
        .ANIMADOR ( Animador2d [ .ANI CAJA .VOL ( Cilindro [ .RADIO 20 .ALTURA 40 ] ) ] )
        .PUNTOMANEJO [ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA ]
        .LISTAS ( CHOC OCLU VISI ESQU )
      ]
      [
        .TOKEN CajaEdificio3
        .POS [ .ESC EXTERIOR .XYZ ( 1890 1865 0 ) ]
        .TIPOCOLISION CONSTRUCCION
        .VOLCOLISION ( Cilindro [ .RADIO 20 .ALTURA 40 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 22 .ALTURA 42 ] )
        .ANIMADOR ( Animador2d [ .ANI CAJA .VOL ( Cilindro [ .RADIO 20 .ALTURA 40 ] ) ] )
        .PUNTOMANEJO [ .TIPO SOLIDO_SIMPLE_ASEGURA_LLEGADA ]
        .LISTAS ( CHOC OCLU VISI ESQU )
      ]
      [
        .TOKEN PuertaCandado
        .POS [ .ESC EXTERIOR .XYZ ( 1725 1763 0 ) ]
        .ANGULO 0
        .ZONASELECCION ( Cilindro [ .RADIO 20 .ALTURA 80 ] )
        .COMPORTAMIENTO ( ComporPuerta [ .POS [ .ESC INTERIOR .XYZ ( 60 80 0 ) ] .ANGULO 0 .MODO_AL_ENTRAR ANDAR ] )
        .LISTAS ( VISI )
      ]
      [
        .TOKEN PuertaCerrada
        .POS [ .ESC EXTERIOR .XYZ ( 1725 1690 0 ) ]
        .ANGULO 0
        .ZONASELECCION ( Cilindro [ .RADIO 20 .ALTURA 80 ] )
        .COMPORTAMIENTO ( ComporPuerta [ .POS [ .ESC INTERIOR .XYZ ( 60 80 0 ) ] .ANGULO 0 .FORZABLE 1
                                         .ALARMAR_AL_FORZAR 1 .MODO_AL_ENTRAR ANDAR ] )
        .LISTAS ( VISI )
      ]
      [
        .TOKEN Ganzua
        .POS [ .ESC EXTERIOR .XYZ ( 1690 1730 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporGanzua [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 100
      ]
      [
        .TOKEN LlavePuerta
        .POS [ .ESC EXTERIOR .XYZ ( 1690 1790 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporLlave [ ] )
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 50
      ]
      [
        .TOKEN EscalaEdificio
        .POS [ .ESC EXTERIOR .XYZ ( 1849 1700 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 100 ] )
        .ANIMADOR ( Animador2d [ .GRAFICO ESCALA ] )
        .COMPORTAMIENTO ( ComporEscala [ .PUNTOBAJO ( 1835 1700 0 ) .PUNTOALTO ( 1870 1700 100 )
          .DESTINO_BAJADA [ .XYZ ( 1825 1700 0 ) .ESC EXTERIOR .ANGULO_BAJADA 180 ] ] )
      ]
      [
        .TOKEN VentanaMirador
        .POS [ .ESC EXTERIOR .XYZ ( 1908 1740 100 ) ]
        .ANGULO 180
        .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 60 ] )
        .PUNTOMANEJO [ .TIPO VENTANA ]
        .COMPORTAMIENTO ( ComporVentana [ .POS [ .XYZ ( 1935 1740 0 ) .ESC EXTERIOR ] .ANGULO 0 .CLONAR 1
          .SE_PUEDE_MIRAR_DESDE_CLON 1 .PUEDEN_COLARSE_DESDE_CLON 1
          .MIRA 1 .PASA 1 .COLARSE 1
          .MARCO_VENTANA [ .MARCO_P1 ( 1920 1725 130 ) .MARCO_P2 ( 1920 1755 170 ) .ALTURA_MARCO 40 ] ] )
        .LISTAS ( SELE )
      ]
      [
        .TOKEN VentanaCanalon
        .POS [ .ESC EXTERIOR .XYZ ( 1908 1690 100 ) ]
        .ANGULO 180
        .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 60 ] )
        .PUNTOMANEJO [ .TIPO VENTANA ]
        .COMPORTAMIENTO ( ComporVentana [ .POS [ .XYZ ( 1935 1690 0 ) .ESC EXTERIOR ] .ANGULO 0 .CLONAR 1
          .MIRA 1 .PASA 1 .SALTA 1 .XYZ_EMPIEZA_SALTO ( 1900 1690 100 ) .POS_CANALON ( 1926 1690 80 )
          .CANALON CanalonEdificio
          .MARCO_VENTANA [ .MARCO_P1 ( 1920 1675 130 ) .MARCO_P2 ( 1920 1705 170 ) .ALTURA_MARCO 40 ] ] )
        .LISTAS ( SELE )
      ]
      [
        .TOKEN VentanaCable
        .POS [ .ESC EXTERIOR .XYZ ( 1880 1664 100 ) ]
        .ANGULO 90
        .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 60 ] )
        .PUNTOMANEJO [ .TIPO VENTANA ]
        .COMPORTAMIENTO ( ComporVentana [ .POS [ .XYZ ( 1880 1680 100 ) .ESC EXTERIOR ] .ANGULO 90
          .MIRA 1 .PASA 1 .SALTA 1 .CABLE CableVentana
          .MARCO_VENTANA [ .MARCO_P1 ( 1865 1650 130 ) .MARCO_P2 ( 1895 1650 170 ) .ALTURA_MARCO 40 ] ] )
        .LISTAS ( SELE )
      ]
      [
        .TOKEN PosteCable
        .POS [ .ESC EXTERIOR .XYZ ( 1880 1480 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 200 ] )
        .COMPORTAMIENTO ( ComporPoste [ .ALTURA 200 .CABLE CableVentana .POSICION_POSTE_OCLUSOR ( 1880 1480 0 ) ] )
      ]
      [
        .TOKEN VentanaAlta
        .POS [ .ESC INTERIOR .XYZ ( 168 75 100 ) ]
        .ANGULO 180
        .ZONASELECCION ( Cilindro [ .RADIO 10 .ALTURA 60 ] )
        .PUNTOMANEJO [ .TIPO VENTANA ]
        .COMPORTAMIENTO ( ComporVentana [ .POS [ .XYZ ( 1935 1715 0 ) .ESC EXTERIOR ] .ANGULO 0 .CLONAR 1
          .MIRA 1
          .MARCO_VENTANA [ .MARCO_P1 ( 180 60 130 ) .MARCO_P2 ( 180 90 170 ) .ALTURA_MARCO 40 ] ] )
        .LISTAS ( SELE )
      ]
    )
    .FILE_GRUPOS_SCRIPT GRUPOS.DAT
    .SCRIPTS_EVENTOS_DESTRUCCION (
      [ .FLI TMBL
        .LISTA_EVENTOS ( [ .TIPO FIJAR_CAMARA .TICK 0 .DURACION 50 .ESCENARIO EXTERIOR .TEMBLEQUE 1
                           .POS_FIJAR_CAMARA ( 1300 640 0 ) ] ) ] )
    .ENTES (
      ( Ente [ .TOKEN Alarma .TIPO 3 ] )
      ( EntePatrulla [ .TOKEN PATRULLA_RIO .EMPIEZA PATRULLANDO .NSOLDADOSCOLUMNA 2 .NCOLUMNAS 1
          .XYZ ( 1200 1030 0 ) .ANGULO 180 .ESC EXTERIOR .ANIMSARGENTO alecabo.ani .ANIMSOLDADO AleFus.ani
          .EVENTOSRUTA ( VADO )
          .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO ORILLA .RUTAS (
            [ .NOMBRE ORILLA .TIPO LOOP .VEL 2
              .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 1120 1045 0 ) .ESC EXTERIOR ] )
                         ( ESPERAR [ .TIEMPO 25 ] )
                         ( ENCARARSE [ .ANGULO 90 ] )
                         ( IR_A_PUNTO [ .XYZ ( 1060 1052 0 ) .ESC EXTERIOR ] )
                         ( ENLAZAR_CON_RUTA [ .RUTA CORRO ] ) ) ]
            [ .NOMBRE CORRO .TIPO LOOP .VEL 2
              .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 1020 1058 0 ) .ESC EXTERIOR ] )
                         ( POSE_COSTUMBRISTA [ .XYZ ( 1005 1060 0 ) .ESC EXTERIOR .POSES (
                             [ .XYZ ( 985 1058 0 ) .ESC EXTERIOR .ANGULO 180 ]
                             [ .XYZ ( 1010 1075 0 ) .ESC EXTERIOR .ANGULO 90 ]
                             [ .XYZ ( 1012 1045 0 ) .ESC EXTERIOR .ANGULO 135 ] ) ] ) ) ]
            [ .NOMBRE VADO .TIPO STOPPED .VEL 2
              .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 760 1100 0 ) .ESC EXTERIOR ] ) ) ] ) ] ] ] )
    )
    .ZONAS_PERDIDAS_ALEMANES (
      [ .ZONA GARITA .ESC EXTERIOR .PUNTOS ( ( 900 450 0 ) ( 960 500 0 ) ) ]
      [ .ZONA CASAS .ESC EXTERIOR .PUNTOS ( ( 300 380 0 ) ) ]
    )
    .BANCOPOSICIONES (
      [ .NOMBRE PUENTE_NORTE .ANGULO 90 .POS [ .ESC EXTERIOR .XYZ ( 1530 850 0 ) ] ]
      [ .ANGULO 180 .POS [ .ESC EXTERIOR .XYZ ( 1450 880 0 ) ] ]
      [ .NOMBRE PUESTO_PUENTE .ANGULO 180 .POS [ .ESC EXTERIOR .XYZ ( 1610 560 0 ) ] ]
      [ .NOMBRE VADO_SUR .ANGULO 270 .POS [ .ESC EXTERIOR .XYZ ( 625 1450 0 ) ] ]
      [ .ANGULO 0 .POS [ .ESC EXTERIOR .XYZ ( 660 1460 0 ) ] ]
      [ .NOMBRE CELDA_1 .ANGULO 0 .POS [ .ESC EXTERIOR .XYZ ( 1770 1710 0 ) ] ]
      [ .NOMBRE CELDA_2 .ANGULO 0 .POS [ .ESC EXTERIOR .XYZ ( 1770 1750 0 ) ] ]
      [ .NOMBRE GUARDIA_SOTANO .ANGULO 180 .POS [ .ESC EXTERIOR .XYZ ( 1820 1735 0 ) ] ]
      # puestos: posiciones
    )
    .GESTOR_CARCELES [
      .CARCELES ( [ .NOMBRE SOTANO .POSICION_PATRULLA GUARDIA_SOTANO .POSICIONES_CARCEL ( CELDA_1 CELDA_2 ) ] ) ]
    .MAPA_INVASION [
      .NODOS (
        [ .TOKEN GARITA .POS ( 900 520 0 ) .ID 1 ]
        [ .TOKEN PUENTE_N .POS ( 1530 800 0 ) .ID 2 ]
        [ .TOKEN PUENTE_S .POS ( 1530 1450 0 ) .ID 3 ]
        [ .TOKEN PUERTA_FUERA .POS ( 1700 1727 0 ) .ID 4 ]
        [ .TOKEN PUERTA_DENTRO .ESC INTERIOR .POS ( 65 100 0 ) .ID 5 ]
        [ .TOKEN VALLA_N .POS ( 2410 1500 0 ) .ID 6 ]
        [ .TOKEN VALLA_S .POS ( 2410 1620 0 ) .ID 7 ]
        [ .TOKEN VADO_S .POS ( 640 1500 0 ) .ID 8 ]
        # puestos: nodos
      )
      .ARISTAS (
        [ .TOKEN CARRETERA .NODO_A 1 .NODO_B 2 .ID 1 ]
        [ .TOKEN PUENTE .NODO_A 2 .NODO_B 3 .ID 2 ]
        [ .TOKEN CASAS .NODO_A 3 .NODO_B 4 .ID 3 ]
        [ .TOKEN ENTRADA .NODO_A 4 .NODO_B 5 .ID 4 .TRANSFER PuertaOeste ]
        [ .TOKEN ORILLA .NODO_A 3 .NODO_B 6 .ID 5 ]
        [ .TOKEN ALAMBRADA .NODO_A 6 .NODO_B 7 .ID 6 .ALAMBRADA_IDA AlambradaVado ]
        [ .TOKEN VADO .NODO_A 1 .NODO_B 8 .ID 7 .POSICIONES ( VADO_SUR ) ]
        [ .TOKEN RIBERA .NODO_A 8 .NODO_B 3 .ID 8 ]
        # puestos: aristas
      )
    ]
    .MODIF_DAT_POST_INIT [ .PUERTAS ( [ .TOKEN PuertaCandado .FLAGS ( CANDADA ) ]
                                      [ .TOKEN PuertaCerrada .FLAGS ( CERRADA_CON_LLAVE ) ]
                                      [ .TOKEN PuertaSector .FLAGS ( CANDADA EMPIEZA_ABIERTA ) ] ) ]
    .PAREDES_GOLPEABLES (
      [ .NOMBRE TAPIA_EDIFICIO .ESCENARIO EXTERIOR .BASEIZ ( 1960 1700 0 ) .BASEDER ( 1960 1760 0 ) .ALTURA 80 ]
    )
    .HUELLAS [ .TONO_HUELLAS TONO_GRIS ]
    .DETECTORES_EXPLOSION (
      [ .TOKEN DepositoCombustible .POSMUNDO [ .XYZ ( 175 385 0 ) .ESC EXTERIOR ] .RADIO 40 .ALTURA 40
        .INTENSIDAD_DETECCION EXPLOSION_MEDIANA .DESTRUCCIONES_MAPA ( CASA_QUEMADA ) .FLI_DESTRUCCION_LOGICA DEPO ] )
    .DESTROZOS_LOGICOS ( [ .FLI DEPO .LISTA_SECTORES ( [ .XYZ ( 175 385 0 ) .ESC EXTERIOR ] ) ] )
    .LINEAS_PAREDES_ROMPIBLES (
      [ .POS_INI ( 120 370 0 ) .POS_END ( 230 370 0 ) .ESCENARIO EXTERIOR .ASPECTO ParedRota_LN .ALTURA 300 ] )
    .FAROLAS (
      [ .POSMUNDO [ .XYZ ( 1400 880 0 ) .ESC EXTERIOR_NOCHE ] .ALTURA 120 .RADIO 6 .ABI FAROLA.ABI .INIT_ANG 0 .OFFSET_ANG 90 ]
      [ .POSMUNDO [ .XYZ ( 1560 880 0 ) .ESC EXTERIOR_NOCHE ] .ALTURA 120 .RADIO 6 .ABI FAROLA.ABI .INIT_ANG 180 .OFFSET_ANG 45 ]
    )
    .PARTICULAS (
      [ .ESC EXTERIOR .POSVOL ( 1300 1155 -45 ) .ANGVOL 20
        .MANGUERAS (
          [ .POS ( 1280 1150 -45 ) .TIPO CHAPOTEO_ESTELA .VEL 2 ]
          [ .POS ( 1320 1160 -45 ) .TIPO CHAPOTEO_SUAVE .ANGREL 15 .VEL 1.5 ] ) ]
    )
    .CHUMINADAS ( ( DUCHA [ .ESC INTERIOR .POS ( 30 60 90 ) ] ) )
    .INFILTRACION 1
    .SONIDOSAMBIENTE (
      [ .ESC EXTERIOR .FLISONIDO RIOS .CONTINUO 1 .VOL 0.6
        .XYZ ( ( 0 1100 -45 ) ( 400 1229 -45 ) ( 850 1335 -45 ) ( 1300 1155 -45 ) ( 1500 1023 -45 )
               ( 1820 890 -45 ) ( 2400 959 -45 ) ( 3072 1304 -45 ) ) ]
      [ .ESC EXTERIOR .FLISONIDO PAJ1 .RETARDOS ( 120 200 160 ) .XYZ ( ( 1350 800 0 ) ) ]
      [ .ESC EXTERIOR_NOCHE .FLISONIDO GRI1 .OMNIPRESENTE 1 .RETARDOS ( 90 ) .VOL 0.5 ]
      [ .ESC INTERIOR .FLISONIDO INSE .CONTINUO 1 .OMNIPRESENTE 1 .VOL 0.3 ]
    )
    .AUTOTRANSFERS ( [ .ESC EXTERIOR .POS ( 1835 1765 0 ) .ESCDEST INTERIOR .POSDEST ( 95 110 0 ) .ANGDEST 270 ]
      [ .ESC EXTERIOR .POS ( 925 1197 5 ) .ESCDEST EXTERIOR .POSDEST ( 925 1420 0 ) .ANGDEST 90 ]
      [ .ESC EXTERIOR .POS ( 925 1345 5 ) .ESCDEST EXTERIOR .POSDEST ( 925 1150 0 ) .ANGDEST 270 ]
      [ .ESC EXTERIOR_NOCHE .POS ( 925 1197 5 ) .ESCDEST EXTERIOR_NOCHE .POSDEST ( 925 1420 0 ) .ANGDEST 90 ]
      [ .ESC EXTERIOR_NOCHE .POS ( 925 1345 5 ) .ESCDEST EXTERIOR_NOCHE .POSDEST ( 925 1150 0 ) .ANGDEST 270 ] )
    .INTENDENCIA [
      .FLAGS ( OBJETIVO_CUMPLIDO ALARMA_DADA )
      .VARIABLES (
        [ .VAR GUARDIAS .TIPO INT .VALOR 3 ]
        [ .VAR DISTANCIA_VADO .TIPO FLOAT .VALOR 150.5 ]
        [ .VAR CONTRASENA .TIPO STR .VALOR AGUILA ]
        [ .VAR PUENTE_VISTO .TIPO BOOL .VALOR 0 ]
      )
      .CAMBIOS_INICIALES_SECTORES ( ( ( 625 1329 0 EXTERIOR ) DESACTIVAR TRANSITABLE ) )
      .ZONAS (
        [ .NOMBRE VADO .LISTA_MAPZON ( [ .ESC EXTERIOR .ZON VADO ] ) ]
        [ .NOMBRE PUENTE .LISTA_MAPZON ( [ .ESC EXTERIOR .ZON PUENTE ] ) ]
        [ .NOMBRE OBJETIVO .LISTA_MAPZON ( [ .ESC EXTERIOR .ZON EDIFICIO ] ) ]
        [ .NOMBRE HUIDA .LISTA_MAPZON ( [ .ESC EXTERIOR .ZON CARRETERA ] ) ]
        [ .NOMBRE PUESTO_GUARDIA .LISTA_MAPZON ( [ .ESC EXTERIOR .ZON GARITA ] ) ]
      )
      .FINMISION [
        .BICHOSVIP ( [ .BICHO COMANDO ] [ .BICHO ESPIA .TIENEQUEHUIR 1 ] [ .BICHO RATERO ] [ .BICHO BRUNDO ] )
        .ZONA_HUIDA HUIDA
        .OBJETIVOS_ESPECIALES [ .FLAGS_ABORTADOS ( ALARMA_DADA DMA1 ) .FLAG_CONSEGUIDO OBJETIVO_CUMPLIDO ] ]
      .ALARMAS [ .LISTA_ALARMAS ( [ .NOMBRE ALRM .TIEMPO 500 .LUCES ( FaroGarita1 FaroGarita2 ) ] ) ]
      .REACTS ( [ .ESC EXTERIOR .ZONA GARITA .EVENTO ALRM .TIPO TODO_PELIGRO ] )
      .INFOJUG [
        .OBJETIVOS ( [ .NOMBRE DMO1 .VISINI 1 .EVCON PUEN ] [ .NOMBRE DMO2 .EVVIS VADO .EVCON FIN1 ] )
        .PISTAS ( [ .NOMBRE DMP1 ] )
        .SECUENCIAS (
          [ .NOMBRE VADO_A_LA_VISTA .EVENTO VADO .ACCIONES ( ( VISUALIZAR DMP1 ) ( VIS_ZONA VADO HUIDA ) ) ]
        )
      ]
      .LISTAS_BICHOS (
        [ .NOMBRE escuadra .BICHOS ( COMANDO ESPIA RATERO BRUNDO ) ]
        [ .NOMBRE guardias .BICHOS ( Guardia1 Guardia2 Guardia3 Centinela ) ]
        [ .NOMBRE todos_los_alemanes .ESPECIAL TODOS_LOS_ALEMANES ]
      )
      .REGLAS (
        [ .NOMBRE ALEMANES_CAIDOS .CUANDOEJECUTAR SOLOLAPRIMERAVEZ
          .CONDICIONES ( ( CondBichosMuertos [ .BICHOS todos_los_alemanes ] ) )
          .OPERACIONES ( ( OperCambiaFlagIntendencia [ .NOMBREFLAG OBJETIVO_CUMPLIDO ] )
                         ( OperLanzaEvento [ .EVENTO FIN1 ] ) ) ]
        [ .NOMBRE COMANDO_CAIDO .CUANDOEJECUTAR SOLOLAPRIMERAVEZ
          .CONDICIONES ( ( CondBichoMuerto [ .BICHO COMANDO ] ) )
          .OPERACIONES ( ( OperLanzaEvento [ .EVENTO PERD ] ) ) ]
        [ .NOMBRE OBJETIVO_ALCANZADO .CUANDOEJECUTAR SOLOLAPRIMERAVEZ
          .CONDICIONES ( ( CondBichosEnZona [ .BICHOS escuadra .ZONA OBJETIVO .NECESARIO_TODOS 0 .SOLO_VIVOS 1 ] ) )
          .OPERACIONES ( ( OperCambiaFlagIntendencia [ .NOMBREFLAG OBJETIVO_CUMPLIDO ] ) ) ]
        [ .NOMBRE ESCUADRA_EN_PUENTE .CUANDOEJECUTAR SOLOLAPRIMERAVEZ
          .CONDICIONES ( ( CondBichosEnZona [ .BICHOS escuadra .ZONA PUENTE .NECESARIO_TODOS 1 .SOLO_VIVOS 1 ] ) )
          .OPERACIONES ( ( OperLanzaEvento [ .EVENTO VADO ] ) ) ]
        [ .NOMBRE INTRUSO_EN_GARITA .CUANDOEJECUTAR SOLOLAPRIMERAVEZ
          .CONDICIONES ( ( CondBichosEnZona [ .BICHOS escuadra .ZONA PUESTO_GUARDIA .NECESARIO_TODOS 0 .SOLO_VIVOS 1 ] ) )
          .OPERACIONES ( ( OperLanzaEvento [ .EVENTO ALRM ] ) ) ]
        [ .NOMBRE ALARMA_OIDA .CUANDOEJECUTAR SOLOLAPRIMERAVEZ
          .CONDICIONES ( ( CondEvento [ .EVENTO ALRM ] ) )
          .OPERACIONES ( ( OperCambiaFlagIntendencia [ .NOMBREFLAG ALARMA_DADA ] )
                         ( OperActivaAlarma [ .ALARMA ALRM ] )
                         ( OperScriptDestrucciones [ .FLI TMBL ] ) ) ]
      )
      .LOCAL [ .MISION NINGUNA ]
      .BANCORUTAS [
        .RUTAS (
          [ .NOMBRE RONDA_GARITA .TIPO LOOP .VEL 2 .BUCLE [ .ITERACIONES 3 .RUTA_AL_FINAL VADO ]
            .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 900 450 0 ) .ESC EXTERIOR ] )
                       ( ESPERAR [ .TIEMPO 40 ] )
                       ( IR_A_PUNTO [ .MODO CORRIENDO .XYZ ( 960 500 0 ) .ESC EXTERIOR .VEL 3 ] )
                       ( ENCARARSE [ .ANGULO 90 ] ) ) ]
          [ .NOMBRE VADO .TIPO PINGPONG
            .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 640 1470 0 ) .ESC EXTERIOR ] )
                       ( AGACHARSE )
                       ( IR_A_PUNTO [ .MODO AGACHADO .XYZ ( 700 1500 0 ) .ESC EXTERIOR ] )
                       ( LEVANTARSE )
                       ( IR_A_PUNTO [ .XYZ ( 760 1530 0 ) .ESC EXTERIOR ] )
                       ( LANZAR_TRIGGER [ .TRIGGER VADO ] ) ) ]
          [ .NOMBRE PUEN .TIPO STOPPED
            .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 1450 880 0 ) .ESC EXTERIOR ] )
                       ( POSE_REPETIDA [ .ANIMACION QUIETO .REPETICIONES 2 ] )
                       ( ENLAZAR_CON_RUTA [ .RUTA RONDA_GARITA ] ) ) ]
        )
      ]
      .EVENTOS [ .ESPECIALES ( [ .EVENTO FIN1 .REPETIR 0 ] [ .EVENTO ALAR .TIEMPO_NO_REPETIR 100 ] ) ]
      .SCORE (
        [ .DIFICULTAD FACIL .DANO_RECIBIDO ( 150 0 ) .BAJAS ( 0 3 ) .VECES_VISTO ( 8 0 )
          .TIEMPO_EMPLEADO ( [ .HORAS 0 .MINUTOS 25 .SEGUNDOS 0 ] [ .HORAS 0 .MINUTOS 0 .SEGUNDOS 30 ] ) ]
        [ .DIFICULTAD NORMAL .DANO_RECIBIDO ( 100 0 ) .BAJAS ( 0 3 ) .VECES_VISTO ( 5 0 )
          .TIEMPO_EMPLEADO ( [ .HORAS 0 .MINUTOS 20 .SEGUNDOS 0 ] [ .HORAS 0 .MINUTOS 5 .SEGUNDOS 0 ] ) ]
        [ .DIFICULTAD DIFICIL .DANO_RECIBIDO ( 60 0 ) .BAJAS ( 0 3 ) .VECES_VISTO ( 3 0 )
          .TIEMPO_EMPLEADO ( [ .HORAS 0 .MINUTOS 15 .SEGUNDOS 0 ] [ .HORAS 0 .MINUTOS 4 .SEGUNDOS 0 ] ) ]
      )
      .EVENTO_CHEAT_FINAL FIN1
      .DAR_ALARMA_AL_VER_ALIADO 1
    ]
  ]
  .MUSICA [
    .MUSICAS ( ( DEMO.WAV DEMO ) ( INVASION.WAV INVASION ) )
    .MUSICA_POR_DEFECTO DEFECTO
  ]
]
)";

const char* const kBase = R"([
  .MUNDO [
    .ESCENARIOS (
      [
        .NOMBRE INTERIOR
        .TIPO 3D
        .SECTORES INTERIOR.SEC
        .FICHERO INTERIOR.M3D
        .POSGIRO ( 1835 1710 0 )
        .PUNTO_CAMARA ( 1835 1710 0 )
        .CORRESPONDENCIA [ .TIPO SINCRONA ]
        .ESCENARIOS_RESONANTES ( EXTERIOR )
      ]
      [
        .NOMBRE FONDO_ESTANQUE
        .TIPO 3D
        .SECTORES FONDO_ESTANQUE.SEC
        .FICHERO FONDO_ESTANQUE.M3D
        .POSGIRO ( 2450 1300 -95 )
        .ZSUPERFICIE -45
        .DESTINOSALIDABUCEO EXTERIOR
      ]
      [
        .NOMBRE FONDO_RIO
        .TIPO 3D
        .SECTORES FONDO_RIO.SEC
        .FICHERO FONDO_RIO.M3D
        .POSGIRO ( 775 1351 -95 )
        .ZSUPERFICIE -45
        .DESTINOSALIDABUCEO EXTERIOR
      ]
    )
    .BICHOS (
      [
        .TOKEN Centinela
        .BANDO ALEMAN
        .POS [ .ESC INTERIOR .XYZ ( 60 80 0 ) ]
        .ANGULO 0
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM SOLDADO.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .VISTA ( VistaTriangular [ .AMPLITUD 120 .VELGIROCABEZA 4 ] )
        .COMPORTAMIENTO ( ComporAlemanScript [ .SCRIPT GUARDIA .ANIMACION alemet.ani .DISPARADOR [ ] .VIGILADOR [ ]
          .MUERTE [ ] .QUEDARSE_EN_EL_SITIO 1 .PUEDE_VOLVER_A_RUTA 0
          .GESTOR_MOVIMIENTO [ .PATRULLAJE [ .RECPATRULLA [ .RUTAS (
            [ .NOMBRE GUARDIA .TIPO PINGPONG .VEL 2
              .ESCALAS ( ( IR_A_PUNTO [ .XYZ ( 95 100 0 ) .ESC INTERIOR ] )
                         ( ENCARARSE [ .ANGULO 270 ] ) ( ESPERAR [ .TIEMPO 50 ] )
                         ( IR_A_PUNTO [ .XYZ ( 45 100 0 ) .ESC INTERIOR ] )
                         ( ENCARARSE [ .ANGULO 0 ] ) ( ESPERAR [ .TIEMPO 50 ] ) ) ] ) ] ] ] ] )
        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )
        .VIDA 60
      ]
      [
        .TOKEN Guardia1
        .BANDO ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 2000 300 0 ) ]
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEMET.ANI ] )
      ]
      [
        .TOKEN Ascensor
        .POS [ .ESC INTERIOR .XYZ ( 160 40 0 ) ]
        .TIPOCOLISION CONSTRUCCION
        .VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 90 ] )
        .MOTOR ( MotorPuntos [ .VELMAX 4 .ACEL 0.5 .ESC INTERIOR
          .PUNTOS_INTERESCENARIO (
            [ .XYZ ( 160 40 0 ) .ESC INTERIOR .ES_DE_PASO 0 .XYZ_ACCESO ( 140 40 0 ) .ANGULO_ACCESO 0 ]
            [ .XYZ ( 160 40 100 ) .ESC INTERIOR .ES_DE_PASO 0 .XYZ_ACCESO ( 140 40 100 ) .ANGULO_ACCESO 0 ] ) ] )
        .PUNTOMANEJO [ .TIPO ASCENSOR .POS_ABAJO ( 0 0 0 ) .POS_ARRIBA ( 0 0 100 ) ]
        .LISTAS ( CHOC EJEC )
      ]
      [
        .TOKEN PuertaSector
        .POS [ .ESC INTERIOR .XYZ ( 113 90 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 20 .ALTURA 80 ] )
        .COMPORTAMIENTO ( ComporPuertaSector [ .ALTO 80 .GROSOR 4 .BASE_P0 ( 113 75 0 ) .BASE_P1 ( 113 105 0 )
                                               .ABIERTA 1 ] )
        .LISTAS ( VISI )
      ]
      [
        .TOKEN MinaRio
        .BANDO ALEMAN
        .POS [ .ESC FONDO_RIO .XYZ ( 820 1330 -120 ) ]
        .TIPOCOLISION CONSTRUCCION
        .VOLCOLISION ( Cilindro [ .RADIO 8 .ALTURA 10 ] )
        .MOTOR ( MotorMina [ ] )
        .COMPORTAMIENTO ( ComporMinaSubmarina [ ] )
        .LISTAS ( CHOC EJEC )
      ]
    )
    .EXIT_POINTS ( [ .ESC EXTERIOR .XYZ ( 20 600 0 ) ] [ .ESC EXTERIOR .XYZ ( 3050 1900 0 ) ] )
    .TRANSFERS_HERMANOS ( ( Guardia1 Centinela )
                          ( PuertaOeste PuertaOesteDentro ) )
    .FACHADAS (
      [ .ID 1 .ESC EXTERIOR .BASE [ .BASEIZQ ( 1750 1650 0 ) .BASEDER ( 1920 1650 0 ) ]
        .LADOIZQ [ .ALTURAREAL 300 .CONEXIONES ( [ .FACHADA 4 ] ) ]
        .LADODER [ .ALTURAREAL 300 .CONEXIONES ( [ .FACHADA 2 ] ) ] .FLAGS ( ESCALABLE CRAMPEABLE ) ]
      [ .ID 2 .ESC EXTERIOR .BASE [ .BASEIZQ ( 1920 1650 0 ) .BASEDER ( 1920 1770 0 ) ]
        .LADOIZQ [ .ALTURAREAL 300 .CONEXIONES ( [ .FACHADA 1 ] ) ]
        .LADODER [ .ALTURAREAL 300 .CONEXIONES ( [ .FACHADA 3 ] ) ] .FLAGS ( ESCALABLE CRAMPEABLE )
        .RECTANGULOS ( [ .SUPERIOR_IZQUIERDA ( 1920 1690 200 ) .INFERIOR_DERECHA ( 1920 1730 150 )
          .BICHOS_ASOCIADOS ( C_VentanaMirador C_VentanaCanalon ) ] ) ]
      [ .ID 3 .ESC EXTERIOR .BASE [ .BASEIZQ ( 1920 1770 0 ) .BASEDER ( 1750 1770 0 ) ]
        .LADOIZQ [ .ALTURAREAL 300 .CONEXIONES ( [ .FACHADA 2 ] ) ]
        .LADODER [ .ALTURAREAL 300 .CONEXIONES ( [ .FACHADA 4 ] ) ] .FLAGS ( ESCALABLE CRAMPEABLE )
        .PUNTOS_INTERMEDIOS ( ( 1762 1770 300 ) ( 1813 1770 300 ) )
        .ELEMENTOS_SOBRE_FACHADA ( [ .TIPO SALIDA .ARISTA 3 ] )
        .RECTANGULOS ( [ .BAJO 1 .SUPERIOR_IZQUIERDA ( 1850 1770 100 ) .INFERIOR_DERECHA ( 1820 1770 0 ) ] ) ]
      [ .ID 4 .ESC EXTERIOR .BASE [ .BASEIZQ ( 1750 1770 0 ) .BASEDER ( 1750 1650 0 ) ]
        .LADOIZQ [ .ALTURAREAL 300 .CONEXIONES ( [ .FACHADA 3 ] ) ]
        .LADODER [ .ALTURAREAL 300 .CONEXIONES ( [ .FACHADA 1 ] ) ] .FLAGS ( ESCALABLE CRAMPEABLE ) ]
    )
  ]
]
)";

constexpr int32_t kNumBichosMision = 103;
constexpr int32_t kNumBichosBase = 5;

// Writes one text after reading it back: its "MUNDO" must hold `bichos` entries in "BICHOS".
int EscribeTexto(const fs::path& ruta, const char* texto, int32_t bichos)
{
    FicheroDatosTexto leido;
    const NodoDatos* mundo = leido.LeeTexto(texto, nullptr) == 0 ? leido.GetRaiz()->GetHijo("MUNDO") : nullptr;
    const NodoDatos* lista = mundo != nullptr ? mundo->GetHijo("BICHOS") : nullptr;
    if (lista == nullptr || lista->GetNumHijos() != bichos) {
        std::fprintf(stderr, "DemoMundo: %s does not read back\n", ruta.filename().c_str());
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(ruta, std::string(texto), &error)) {
        std::fprintf(stderr, "DemoMundo: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int EscribeMundo(const fs::path& carpeta)
{
    const fs::path mision = carpeta / "DATA" / "MISIONES" / "DEMO";
    const std::string conPuestos =
        demo::ConGaraje(demo::ConEscalas(demo::ConVallas(demo::ConPuertasCorredizas(demo::ConPuertas(
            demo::ConEscondites(demo::ConGranadero(demo::ConFrancotirador(demo::ConPuestos(kMision)))))))));
    const std::string conRampa = demo::ConRampa(conPuestos);
    if (EscribeTexto(mision / "DEMO.MIS", conRampa.c_str(),
                     kNumBichosMision + demo::kNumBichosPuestos + demo::kNumBichosFrancotirador +
                         demo::kNumBichosGranadero + demo::kNumBichosEscondites + demo::kNumBichosPuertas +
                         demo::kNumBichosPuertasCorredizas + demo::kNumBichosVallas + demo::kNumBichosEscalas +
                         demo::kNumBichosGaraje + demo::kNumBichosRampa) != 0)
        return 1;
    return EscribeTexto(mision / "BASE.DAT", kBase, kNumBichosBase);
}

const demo::RegistroEscritorDemo registro("DEMO.MIS, BASE.DAT", 120, &EscribeMundo);

}  // namespace
