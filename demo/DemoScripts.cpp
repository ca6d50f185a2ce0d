// The demo mission's script groups, "DATA\MISIONES\DEMO\GRUPOS.DAT" (named by the world section's
// "FILE_GRUPOS_SCRIPT"): the door guard's rounds in front of the guard post, the spy's entrance
// (launched by his group when the mission starts: he crouches, creeps a few steps east towards the
// road, turns, waits and stands up, and is the player's again well before tick 100), and a watch
// over the bridge and the ford that counts its rounds with FOR, waits with WHILE_DO and DO ...
// WHILE, jumps to labels and keeps the posts it visits in a list;
// the window watcher's group, which on the mission event "VNTN" sends him to the building's east
// window ("VentanaCanalon"): he takes up his place there, watches through his binoculars for 60
// ticks and idles; the invaders' two groups, which on "INVD" send their soldiers, the second 40
// ticks after the first, along the invasion map from behind the houses south of the fence to the
// gap under the wire;
// the guards' group, which waits for the alarm ("ALRM"), raises its flags and calls the
// reinforcements ("REFZ") 100 ticks later;
// and the sniper's group (hard difficulty only), which at the start puts him in his special stance,
// the long weapon in hand, and keeps him waiting there.
// Beside it, "SCRIPTS_RECHAZADOS.DAT": one script for each error the script compiler must refuse,
// each with the words its message must carry.
#include <cstdio>
#include <filesystem>
#include <string>

#include "EscritorDemo.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"

namespace {

namespace fs = std::filesystem;

const char* const kGrupos = R"([
  .VARIABLES ( TDS_NUMERO Alarmas )
  .LISTA_GRUPOS (
    [ .NOMBRE GUARDIA_PUERTA
      .MIEMBROS ( Guardia1 )
      .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_INFINITO ) ]
      .VARIABLES ( TDS_NUMERO Turnos )
      .SCRIPTS (
        [ .NOMBRE RondaPuerta .SIMPLE FALSE
          .FLAGS_REACTIVIDAD ( REACTIVO_VER_ENEMIGOS REACTIVO_OIR_SONIDOS )
          .ORDENES ( ! // la ronda de la garita
                     ! : Inicio
                     ! IRAPOS ( 900 480 0 EXTERIOR )
                     ! SET_ANGULO 180
                     ! ESPERAR_TIEMPO 50
                     ! IRAPOS ( 960 520 0 EXTERIOR ) NORMAL ANDANDO
                     ! SET_ANGULO 90
                     ! ESPERAR_TIEMPO 50 *
                     ! ADDVAR $Turnos 1
                     ! GOTO inicio ) ]
        [ .NOMBRE PuertaQuieta
          .ORDENES ( ! SET_ESTADO_LOGICO NORMAL ! ESPERAR_INFINITO ) ]
      ) ]
    [ .NOMBRE ESPIAS
      .MIEMBROS ( ESPIA )
      .SCRIPT_DE_GRUPO [ .ORDENES ( ! LANZAR_SCRIPT EntradaEspia ! ESPERAR_INFINITO ) ]
      .SCRIPTS (
        [ .NOMBRE EntradaEspia
          .ORDENES ( ! SET_ESTADO_LOGICO AGACHADO
                     ! IRAPOS ( 1440 880 0 EXTERIOR ) AGACHADO ANDANDO
                     ! SET_ANGULO 90
                     ! ESPERAR_TIEMPO 20
                     ! SET_ESTADO_LOGICO NORMAL ) ]
      ) ]
    [ .NOMBRE VIGIAS
      .MIEMBROS ( Guardia2 Guardia3 Nadie )
      .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_INFINITO ) ]
      .SCRIPTS (
        [ .NOMBRE VigilaPuente .SIMPLE FALSE
          .PARAMETROS ( TDS_NUMERO Vueltas )
          .VARIABLES ( TDS_NUMERO i TDS_NUMERO j TDS_BOOL Visto TDS_POSPREDEF{} Puestos )
          .FLAGS_GRUPO_CUANDO_MIEMBRO_MUERE ( TODOS_MIEMBROS_MUERTOS )
          .ORDENES ( ! SETVAR $Puestos ( PUENTE_NORTE VADO_SUR )
                     ! SETVAR $Vueltas 3
                     ! FOR $i 1 TO $Vueltas
                     !   IRAPOSP ( $Puestos { $i } )
                     !   SETVAR $j 0
                     !   WHILE_DO ( $j < 2 )
                     !     ESPERAR_TIEMPO 10
                     !     ADDVAR $j 1
                     !   END_WHILE_DO
                     !   IF ( $i == 2 ) GOTO Vado NOELSE
                     !   ELSE
                     !     SET_ANGULO 0
                     !   ENDIF
                     !   IF $Visto
                     !     GOTO Fin
                     !   ENDIF
                     ! NEXT
                     ! DO
                     !   ESPERAR_TIEMPO 5
                     ! WHILE ( ! $Visto )
                     ! : VADO
                     ! IRAPOSP ( $Puestos {{ 9 }} ) ARRODILLADO
                     ! IF ( $i > 3 ) GOTO Fin ELSE Inicio
                     ! : Inicio
                     ! GLOGVAR $i vueltas
                     ! : FIN ) ]
      ) ]
    [ .NOMBRE OBSERVADORES
      .MIEMBROS ( Observador )
      .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_CONDICION ( EVENTO VNTN ) ! LANZAR_SCRIPT MiraPorVentana ! ESPERAR_INFINITO ) ]
      .SCRIPTS (
        [ .NOMBRE MiraPorVentana
          .ORDENES ( ! IRAPOS ( 1950 1700 0 EXTERIOR )
                     ! SET_EL_VENTANA_LATERAL VentanaCanalon
                     ! PONTE_EN_MODO_ESPECIAL MODO_VIGIA 60
                     ! PON_ANIM_COSTUMBRISTA 90 QUIETO 2 2 SALUDO 1 1 * *
                     ! ESPERAR_INFINITO ) ]
      ) ]
    [ .NOMBRE INVASOR_1
      .MIEMBROS ( Invasor1 )
      .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_CONDICION ( EVENTO INVD ) ! LANZAR_SCRIPT HaciaLaValla ! ESPERAR_INFINITO ) ]
      .SCRIPTS ( [ .NOMBRE HaciaLaValla .ORDENES ( ! SEGUIR_MAPA_INVASION CASAS_SUR * ) ] ) ]
    [ .NOMBRE INVASOR_2
      .MIEMBROS ( Invasor2 )
      .SCRIPT_DE_GRUPO [ .ORDENES ( ! ESPERAR_CONDICION ( EVENTO INVD ) ! ESPERAR_TIEMPO 40 ! LANZAR_SCRIPT TrasElPrimero
                                    ! ESPERAR_INFINITO ) ]
      .SCRIPTS ( [ .NOMBRE TrasElPrimero .ORDENES ( ! SEGUIR_MAPA_INVASION CASAS_SUR * ) ] ) ]
    [ .NOMBRE GUARDIAS
      .MIEMBROS ( Guardia2 Guardia3 )
      .FLAGS_CONFIGURABLES_EP ( EN_ALERTA REFUERZOS )
      .FLAGS_ESTADO_PUBLICO ( TODOS_MIEMBROS_MUERTOS )
      .SCRIPTS ( [ .NOMBRE Quietos .ORDENES ( ! ESPERAR_INFINITO ) ] )
      .SCRIPT_DE_GRUPO [
        .CONTADOR_DISPAROS_MATA 3
        .ORDENES ( ! // the guards wait for the alarm, then call the reinforcements
                   ! ON_GOTO Caidos ( FLAGS_GRUPO GUARDIAS ( TODOS_MIEMBROS_MUERTOS ) )
                   ! ESPERAR_CONDICION ( EVENTO ALRM )
                   ! GOSUB Alerta
                   ! ESPERAR_TIEMPO 100
                   ! LANZAR_EVENTO REFZ
                   ! ACTIVA_FLAGS REFUERZOS
                   ! ESPERAR_INFINITO
                   ! : Alerta
                   ! ACTIVA_FLAGS EN_ALERTA
                   ! SET_FORMATO_VISORES 0
                   ! RETURN
                   ! : Caidos
                   ! DESACTIVA_FLAGS ( EN_ALERTA REFUERZOS )
                   ! ELIMINA_ON_GOTOGOSUB Caidos
                   ! FIN ) ] ]
    [ .NOMBRE FRANCOTIRADORES
      .MIEMBROS ( Francotirador )
      .SCRIPT_DE_GRUPO [ .ORDENES ( ! LANZAR_SCRIPT Apostado ! ESPERAR_INFINITO ) ]
      .SCRIPTS (
        [ .NOMBRE Apostado
          .FLAGS_REACTIVIDAD ( REACTIVO_VER_ENEMIGOS )
          .ORDENES ( ! PONTE_EN_MODO_ESPECIAL MODO_FRANCOTIRADOR 0
                     ! ESPERAR_INFINITO ) ]
      ) ]
  )
])";

// Each refused script with the words its message must carry (the script and its line).
const char* const kRechazados = R"((
  [ .MENSAJE "unknown keyword" .LINEA 2
    .SCRIPT [ .NOMBRE R01 .ORDENES ( ! ESPERAR_INFINITO ! SALTA 3 ) ] ]
  [ .MENSAJE "an expression command in a simple script" .LINEA 1
    .SCRIPT [ .NOMBRE R02 .ORDENES ( ! SETVAR $x 1 ) ] ]
  [ .MENSAJE "no form of the command takes these operands" .LINEA 1
    .SCRIPT [ .NOMBRE R03 .SIMPLE FALSE .ORDENES ( ! IF ( TDS_ANGULO 90 ) ! ENDIF ) ] ]
  [ .MENSAJE "wrong operand count" .LINEA 1
    .SCRIPT [ .NOMBRE R04 .ORDENES ( ! GOTO A B ! : A ) ] ]
  [ .MENSAJE "an operand of the wrong kind" .LINEA 1
    .SCRIPT [ .NOMBRE R05 .ORDENES ( ! SET_INVISIBLE QUIZA ) ] ]
  [ .MENSAJE "an operand of the wrong kind" .LINEA 1
    .SCRIPT [ .NOMBRE R06 .SIMPLE FALSE .VARIABLES ( TDS_CADENA Texto ) .ORDENES ( ! SET_ANGULO $Texto ) ] ]
  [ .MENSAJE "IF takes GOTO or NOGOTO" .LINEA 1
    .SCRIPT [ .NOMBRE R07 .SIMPLE FALSE .VARIABLES ( TDS_BOOL b )
              .ORDENES ( ! IF $b goto A NOELSE A ! : A ) ] ]
  [ .MENSAJE "FOR takes TO" .LINEA 1
    .SCRIPT [ .NOMBRE R08 .SIMPLE FALSE .VARIABLES ( TDS_NUMERO i ) .ORDENES ( ! FOR $i 1 HASTA 3 ! NEXT ) ] ]
  [ .MENSAJE "IF blocks nested more than 10 deep" .LINEA 11
    .SCRIPT [ .NOMBRE R09 .SIMPLE FALSE .VARIABLES ( TDS_BOOL b )
              .ORDENES ( ! IF $b ! IF $b ! IF $b ! IF $b ! IF $b ! IF $b ! IF $b ! IF $b ! IF $b ! IF $b ! IF $b
                         ! ENDIF ! ENDIF ! ENDIF ! ENDIF ! ENDIF ! ENDIF ! ENDIF ! ENDIF ! ENDIF ! ENDIF ! ENDIF ) ] ]
  [ .MENSAJE "ELSE without IF" .LINEA 1
    .SCRIPT [ .NOMBRE R10 .ORDENES ( ! ELSE ) ] ]
  [ .MENSAJE "ENDIF without IF" .LINEA 1
    .SCRIPT [ .NOMBRE R11 .ORDENES ( ! ENDIF ) ] ]
  [ .MENSAJE "NEXT without FOR" .LINEA 1
    .SCRIPT [ .NOMBRE R12 .SIMPLE FALSE .ORDENES ( ! NEXT ) ] ]
  [ .MENSAJE "END_WHILE_DO without WHILE_DO" .LINEA 1
    .SCRIPT [ .NOMBRE R13 .ORDENES ( ! END_WHILE_DO ) ] ]
  [ .MENSAJE "WHILE without DO" .LINEA 1
    .SCRIPT [ .NOMBRE R14 .SIMPLE FALSE .VARIABLES ( TDS_BOOL b ) .ORDENES ( ! WHILE $b ) ] ]
  [ .MENSAJE "ELSE must follow its IF" .LINEA 3
    .SCRIPT [ .NOMBRE R15 .SIMPLE FALSE .VARIABLES ( TDS_BOOL b )
              .ORDENES ( ! IF $b GOTO A NOELSE ! ESPERAR_INFINITO ! ELSE ! ENDIF ! : A ) ] ]
  [ .MENSAJE "a structure left open: DO" .LINEA 1
    .SCRIPT [ .NOMBRE R16 .ORDENES ( ! DO ! ESPERAR_INFINITO ) ] ]
  [ .MENSAJE "a label line may not be named" .LINEA 1
    .SCRIPT [ .NOMBRE R17 .ORDENES ( ! : _ETIQUETA_NULA_ ) ] ]
  [ .MENSAJE "a label named twice" .LINEA 3
    .SCRIPT [ .NOMBRE R18 .ORDENES ( ! : Aqui ! ESPERAR_INFINITO ! : AQUI ) ] ]
  [ .MENSAJE "a label that is no line of this script: Inicio" .LINEA 1
    .SCRIPT [ .NOMBRE R19 .ORDENES ( ! GOTO Inicio ) ] ]
  [ .MENSAJE "no ORDENES" .LINEA 0
    .SCRIPT [ .NOMBRE R20 ] ]
  [ .MENSAJE "bad VARIABLES" .LINEA 0
    .SCRIPT [ .NOMBRE R21 .SIMPLE FALSE .VARIABLES ( TDS_NUMERO a TDS_CADENA ) .ORDENES ( ) ] ]
  [ .MENSAJE "bad PARAMETROS" .LINEA 0
    .SCRIPT [ .NOMBRE R22 .SIMPLE FALSE .PARAMETROS ( TDS_XX a ) .ORDENES ( ) ] ]
  [ .MENSAJE "bad FLAGS_GRUPO_CUANDO_MIEMBRO_MUERE" .LINEA 0
    .SCRIPT [ .NOMBRE R23 .FLAGS_GRUPO_CUANDO_MIEMBRO_MUERE ( NINGUNO ) .ORDENES ( ) ] ]
  [ .MENSAJE "a name longer than 31 characters" .LINEA 0
    .SCRIPT [ .NOMBRE UnNombreDeScriptDemasiadoLargoParaSuCampo .ORDENES ( ) ] ]
  [ .MENSAJE "FOR and NEXT need variables" .LINEA 1
    .SCRIPT [ .NOMBRE R25 .ORDENES ( ! FOR 1 1 TO 3 ! NEXT ) ] ]
  [ .MENSAJE "wrong operand count" .LINEA 1
    .SCRIPT [ .NOMBRE R26 .ORDENES ( ! // uno dos tres cuatro cinco seis ) ] ]
))";

int Escribe(const fs::path& ruta, const char* texto)
{
    FicheroDatosTexto leido;
    if (leido.LeeTexto(texto, nullptr) != 0) {
        std::fprintf(stderr, "DemoScripts: %s does not read back\n", ruta.filename().c_str());
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(ruta, std::string(texto), &error)) {
        std::fprintf(stderr, "DemoScripts: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int EscribeScripts(const fs::path& carpeta)
{
    const fs::path mision = carpeta / "DATA" / "MISIONES" / "DEMO";
    if (Escribe(mision / "GRUPOS.DAT", kGrupos) != 0) return 1;
    return Escribe(mision / "SCRIPTS_RECHAZADOS.DAT", kRechazados);
}

const demo::RegistroEscritorDemo registro("GRUPOS.DAT, SCRIPTS_RECHAZADOS.DAT", 121, &EscribeScripts);

}  // namespace
