// The representations of the demo figure, the jeep, the walrus and the crocodile
// ("DATA\ANIMS\*.ANI") and a sprite sequence library with its graphic library. Two soldiers
// share the animations of the macro group "HUMANOS": the first file read defines them, the second
// gets the same definitions. The node, bone and material names are those of the demo models
// (DemoModelos.cpp, DemoVehiculos.cpp).
#include "EscritorDemo.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/TablaPosturas.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/ManejadorArmaUsuario.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The animations of every human figure: idle, walk and run played from the model's sequences,
// then those the pedestrian motor plays, each from the idle sequence. The walk's step sound is
// only heard by the player: the steps' noises, which soldiers hear, are made and ended by the
// movement manager (a logical sound of an animation makes a noise that nothing ends).
// The walk and the run play the same sequence, whose cycle of 21 frames swings each leg (10 long,
// hip to sole) 0.6 radians forward and back in 20 of them: two strides of 2 x 10 x sin 0.6, plus the
// still last frame, carry the body 23.7 model units a cycle. That is their advance per cycle, so
// that the feet stay where they tread at any speed (the model is drawn at its representation's
// scale, which the animator applies); the speed itself is the walker's own.
const char* const kGrupoHumanosInicio =
    "[ .NOMBRE_MACRO HUMANOS .SECUENCIAS_MACRO (\r\n"
    "  [ .SEC QUIETO_DE_PIE .USAR QUIETO .CICLICA 1 .FRAMES_REPRESENTATIVOS [ .FRAME_INICIAL 0 .FRAME_FINAL 10 ] ]\r\n"
    "  [ .SEC ANDAR .CICLICA 1 .POSRELGEN ( 0 1.5 0 ) .PASOAVANCEPORVALOR 23.7\r\n"
    "    .MARCAS_TIEMPO ( [ .NOMBRE PISA_IZQ .POS 5 ] [ .NOMBRE PISA_DER .POS 15 ] )\r\n"
    "    .SONIDOS ( [ .FLI AN10 .MARCA PISA_IZQ .LOGICO 0 .VOL 0.5 ] )\r\n"
    "    .MARCAS_TIEMPO_PASOS ( [ .POS 5 ] [ .POS 15 ] ) .VOLUMEN_MARCAS_TIEMPO_PASOS 0.8\r\n"
    "    .TRANSICIONES [ .TICKSATODAS 4 .TICKSDETODAS 4 .APARTICULARES ( [ .SEC QUIETO_DE_PIE .TICKS 6 ] ) ] ]\r\n"
    "  [ .SEC CORRER .USAR ANDAR .CICLICA 1 .POSRELGEN ( 0 3 0 ) .PASOAVANCEPORVALOR 23.7\r\n"
    "    .MARCAS_TIEMPO_PASOS_MODO_CORRIENDO 1\r\n"
    "    .MARCAS_TIEMPO_PASOS ( [ .POS 5 ] [ .POS 15 ] ) ]\r\n";

// The posture changes: every transition animation the posture table plays ("DE_PIE_A_EN_TIERRA",
// "EN_TIERRA_A_DE_PIE"...), each from the idle sequence, so that a change lasts its frames.
std::string TransicionesPostura()
{
    std::set<int32_t> animaciones;
    const TablaPosturas& tabla = GetTablaPosturas();
    for (int32_t desde = 0; desde <= FST_SUJETANDO_GANCHO; ++desde)
        for (int32_t hacia = 0; hacia <= FST_SUJETANDO_GANCHO; ++hacia) {
            const TransicionPostura& t = tabla.GetTransicion(desde, hacia);
            if (t.permitida && t.animacion >= 0) animaciones.insert(t.animacion);
        }
    std::string texto;
    for (const int32_t animacion : animaciones)
        texto += std::string("  [ .SEC ") + GetNombreAnimacion(animacion) + " .USAR QUIETO ]\r\n";
    return texto;
}

// The climbs onto a ledge and the hops down from one, and the head-first dive: the body reaches the
// far side (the water) at the mark "CAMBIO_POS_DESTINO", two thirds into the animation.
bool TieneMarcaLlegada(int32_t animacion)
{
    return animacion == ANIM_ENCARAMARSE || animacion == ANIM_ENCARAMARSE_EN_TIERRA || animacion == ANIM_SALTITO ||
           animacion == ANIM_SALTITO_EN_TIERRA || animacion == ANIM_DE_CABEZA;
}

// The landing of the springboard's head-first dive carries the body 40 forward and 45 down, from
// the quay's edge into the river's surface: the reach the flight off the board covers.
const char* Desplazamiento(int32_t animacion)
{
    return animacion == ANIM_TIRAR_CABEZA_T2 ? " .POSRELGEN ( 0 40 -45 )" : "";
}

std::string GrupoHumanos()
{
    std::string grupo = kGrupoHumanosInicio;
    for (const int32_t animacion : AnimacionesPeaton)
        grupo += std::string("  [ .SEC ") + GetNombreAnimacion(animacion) + " .USAR QUIETO" +
                 (TieneMarcaLlegada(animacion) ? " .MARCAS_TIEMPO ( [ .NOMBRE CAMBIO_POS_DESTINO .POS 7 ] )" : "") +
                 Desplazamiento(animacion) + " ]\r\n";
    grupo += TransicionesPostura();
    // The lean out of a window, on the character and on its dummy.
    grupo += "  [ .SEC MIRAR_POR_VENTANA .USAR QUIETO ]\r\n";
    // Picking up and dropping items: the item changes hands at the mark; the wire cutters, and a
    // soldier cutting a wire fence, cut at theirs.
    for (const char* sec : {"COGER", "COGER_EN_TIERRA", "SOLTAR", "SOLTAR_EN_TIERRA"})
        grupo += std::string("  [ .SEC ") + sec + " .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE MANO .POS 4 ] ) ]\r\n";
    for (const char* sec :
         {"USAR_CIZALLAS", "USAR_CIZALLAS_EN_TIERRA", "CORTAR_ALAMBRADA", "CORTAR_ALAMBRADA_EN_TIERRA"})
        grupo += std::string("  [ .SEC ") + sec +
                 " .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE CORTA_ALAMBRADA .POS 6 ] ) ]\r\n";
    // The sniper rifle drawn, fired and put back, standing, crouched and on a pole; the fire aimed
    // up and down, which an aimed shot blends in.
    for (const char* fusil :
         {"DESENFUNDAR_FUSIL", "DESENFUNDAR_FUSIL_EN_TIERRA", "DESENFUNDAR_FUSIL_EN_POSTE", "DISPARAR_FUSIL",
          "DISPARAR_FUSIL_EN_TIERRA", "DISPARAR_FUSIL_EN_POSTE", "ENFUNDAR_FUSIL", "ENFUNDAR_FUSIL_EN_TIERRA",
          "ENFUNDAR_FUSIL_EN_POSTE", "DISPARAR_FUSIL_ARRIBA", "DISPARAR_FUSIL_ABAJO"})
        grupo += std::string("  [ .SEC ") + fusil + " .USAR QUIETO ]\r\n";
    // The hand weapons' draws, holsters and shots in every posture the weapon handler plays them.
    for (int32_t i = 0; const char* arma = GetNombreAnimacionManejador(i); ++i)
        grupo += std::string("  [ .SEC ") + arma + " .USAR QUIETO ]\r\n";
    // Throwing: the object leaves the hand at the mark; crouched figures have only the general
    // throw. Defusing, and the mine detector taken out and put away.
    grupo += "  [ .SEC LANZA_GRANADA .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE SUELTA .POS 6 ] ) ]\r\n";
    grupo += "  [ .SEC LANZAR_OBJETO_EN_TIERRA .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE SUELTA .POS 6 ] ) ]\r\n";
    grupo += "  [ .SEC TIRAR_BOTE_HUMO .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE SUELTA .POS 4 ] ) ]\r\n";
    grupo += "  [ .SEC TIRAR_BOTE_HUMO_EN_TIERRA .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE SUELTA .POS 4 ] ) ]\r\n";
    grupo += "  [ .SEC DESACTIVAR_EXPLOSIVO .USAR QUIETO ]\r\n";
    grupo += "  [ .SEC DESACTIVAR_MINA_SUBMARINA .USAR QUIETO ]\r\n";
    grupo += "  [ .SEC SACAR_DETECTOR .USAR QUIETO ]\r\n";
    grupo += "  [ .SEC GUARDAR_DETECTOR .USAR QUIETO ]\r\n";
    // Digging a pit trap: the pit appears at the mark.
    grupo += "  [ .SEC EXCAVAR_TRAMPA_FOSO .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE CAVA .POS 6 ] ) ]\r\n";
    // The devices: a standing switch is thrown at its "GOLPE" mark, a crouched one when the pose
    // ends; a telephone is picked up, talked into and hung up.
    grupo += "  [ .SEC USAR_INTERRUPTOR .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE GOLPE .POS 4 ] ) ]\r\n";
    for (const char* aparato :
         {"USAR_INTERRUPTOR_EN_TIERRA", "DESCOLGAR_TELEFONO", "HABLAR_POR_TELEFONO", "COLGAR_TELEFONO"})
        grupo += std::string("  [ .SEC ") + aparato + " .USAR QUIETO ]\r\n";
    // The close actions: the strikes land at their "GOLPE" mark, the first of each; the blows from
    // the ground, the gag and the throw from the ground have no mark (they land when they end).
    for (const char* golpe :
         {"ROMPER_CUELLO", "ROMPER_CUELLO_EN_TIERRA", "ATONTAR", "ATONTAR_ENEMIGO_EN_TIERRA", "INYECTAR",
          "INYECTAR_EN_TIERRA", "INYECTAR_ENEMIGO_EN_TIERRA", "INYECTAR_EN_TIERRA_A_EN_TIERRA", "GOLPEAR_PARED",
          "GOLPEAR_PARED_DESDE_PARED", "CUCLILLAS_ACTIVIDAD", "LANZAR_OBJETO"})
        grupo += std::string("  [ .SEC ") + golpe + " .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE GOLPE .POS 4 ] ) ]\r\n";
    // The pipe sounds at its "SILBA" mark when blown standing; blown crouched it has no mark (it
    // sounds at once). The binoculars and the trumpet are taken out, used and put away.
    grupo += "  [ .SEC USAR_SILBATO .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE SILBA .POS 4 ] ) ]\r\n";
    for (const char* sec :
         {"USAR_SILBATO_EN_TIERRA", "SACAR_PRISMATICOS", "MIRAR_PRISMATICOS", "GUARDAR_PRISMATICOS",
          "SACAR_PRISMATICOS_EN_TIERRA", "MIRAR_PRISMATICOS_EN_TIERRA", "GUARDAR_PRISMATICOS_EN_TIERRA",
          "SACAR_TROMPETILLA", "TOCAR_TROMPETILLA", "GUARDAR_TROMPETILLA", "SACAR_TROMPETILLA_EN_TIERRA",
          "TOCAR_TROMPETILLA_EN_TIERRA", "GUARDAR_TROMPETILLA_EN_TIERRA"})
        grupo += std::string("  [ .SEC ") + sec + " .USAR QUIETO ]\r\n";
    for (const char* sinMarca : {"ATONTAR_EN_TIERRA", "ATONTAR_EN_TIERRA_A_EN_TIERRA", "AMORDAZAR",
                                 "GOLPEAR_PARED_EN_TIERRA", "DE_PIE_A_CUCLILLAS", "CUCLILLAS_A_DE_PIE"})
        grupo += std::string("  [ .SEC ") + sinMarca + " .USAR QUIETO ]\r\n";
    // Burying oneself: digging in, then lying under the sand until dug out; and a push.
    grupo += "  [ .SEC ENTERRARSE .USAR QUIETO ]\r\n";
    grupo += "  [ .SEC ENTERRADO .USAR QUIETO .CICLICA 1 ]\r\n";
    grupo += "  [ .SEC EMPUJAR .USAR QUIETO ]\r\n";
    // A soldier shouts the alarm at the mark of his shout, and looks about searching a spot.
    grupo += "  [ .SEC GRITAR_ALARMA .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE GRITA .POS 4 ] ) ]\r\n";
    grupo += "  [ .SEC BUSCAR .USAR QUIETO ]\r\n";
    // Picking a lock and knocking at a door: the effect comes when they end.
    for (const char* puerta : {"FORZAR", "GOLPEAR_PUERTA"})
        grupo += std::string("  [ .SEC ") + puerta + " .USAR QUIETO ]\r\n";
    return grupo + ") ]\r\n";
}

// The knife, the first soldier's own: the stabs strike at their "GOLPE" mark (the neck stab, which
// holds its victim, has none); the standing throw lets the knife go at its "SUELTA" mark, the
// crouched one has no mark (the knife leaves when it ends). The other soldier has neither, so his
// throw lets go at once.
std::string ArmaBlanca()
{
    std::string texto;
    for (const char* golpe :
         {"CUCHILLO_COSTADO", "CUCHILLO_EN_TIERRA", "CUCHILLO_ENEMIGO_EN_TIERRA", "CUCH_EN_TIERRA_A_EN_TIERRA"})
        texto += std::string(" [ .SEC ") + golpe + " .USAR SALUDO .MARCAS_TIEMPO ( [ .NOMBRE GOLPE .POS 12 ] ) ]";
    return texto + " [ .SEC CUCHILLO_CUELLO .USAR SALUDO ]"
                   " [ .SEC LANZAR_CUCHILLO .USAR SALUDO .MARCAS_TIEMPO ( [ .NOMBRE SUELTA .POS 8 ] ) ]"
                   " [ .SEC LANZAR_CUCHILLO_EN_TIERRA .USAR QUIETO ]";
}

// What only the enemy soldiers do: throw a grenade crouched, free a tied comrade, kick a decoy
// (it is struck at the kick's mark), hit with the rifle butt twice over and kick one lying (the
// melee hit lands at the "GOLPE" mark); and what is done to them: knocked down stunned or pushed
// (standing, kneeling "_ARROD" or lying "_TUMB"), lying stunned and waking, being tied, lying tied
// and being freed.
const char* const kSoldadoEnemigo =
    " [ .SEC LANZA_GRANADA_EN_TIERRA .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE SUELTA .POS 6 ] ) ]"
    " [ .SEC LIBERAR .USAR QUIETO ] [ .SEC PATADA .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE GOLPE .POS 4 ] ) ]"
    " [ .SEC GOLPEAR .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE GOLPE .POS 4 ] ) ]"
    " [ .SEC GOLPEAR_2 .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE GOLPE .POS 4 ] ) ]"
    " [ .SEC GOLPEAR_PATADA .USAR QUIETO .MARCAS_TIEMPO ( [ .NOMBRE GOLPE .POS 4 ] ) ]"
    " [ .SEC CAER_ATONTADO .USAR QUIETO ] [ .SEC CAER_ATONTADO_ARROD .USAR QUIETO ]"
    " [ .SEC CAER_ATONTADO_TUMB .USAR QUIETO ] [ .SEC SER_EMPUJADO .USAR QUIETO ]"
    " [ .SEC SER_EMPUJADO_ARROD .USAR QUIETO ] [ .SEC SER_EMPUJADO_TUMB .USAR QUIETO ]"
    " [ .SEC ESTAR_ATONTADO .USAR QUIETO .CICLICA 1 ] [ .SEC DESPERTAR_DE_ATONTADO .USAR QUIETO ]"
    " [ .SEC SER_ATADO .USAR QUIETO ] [ .SEC ESTAR_ATADO .USAR QUIETO .CICLICA 1 ]"
    " [ .SEC SER_LIBERADO .USAR QUIETO ]";

// The river patrol's station animations for scenic poses, in pairs (a station plays the first
// over and over, the second now and then): reading the paper, cleaning the rifle, playing cards.
// They end, so that the station chooses again after each.
const char* const kPuestosPatrulla =
    " [ .SEC PERIODICO_A_CICLICA .USAR QUIETO ] [ .SEC PERIODICO_B_CICLICA .USAR QUIETO ]"
    " [ .SEC LIMPIAR_ARMA_A_CICLICA .USAR QUIETO ] [ .SEC LIMPIAR_ARMA_B_CICLICA .USAR QUIETO ]"
    " [ .SEC CARTAS_CICLICA .USAR QUIETO ] [ .SEC CARTAS_INQUIETO .USAR QUIETO ]";

std::string Soldado(const char* aspecto, const char* propias)
{
    return std::string("[ .REPRESENTACIONES ( [\r\n"
                       "  .FIGRAF SOLDADO.ABI .FILTRO SOLDADO .BAJO_DETALLE 0 .GEOMETRIA Cuerpo\r\n"
                       "  .NODOCABEZA \"Bip01 Head\" .NODOPECHO \"Bip01 Spine1\"\r\n"
                       "  .JOINTFLAGS ( [ .JOINT \"Bip01 Head\" .FLAGS ( AUTOORIENTABLE ) ] )\r\n"
                       "  .ASPECTOS ( [ .NOMBRE ") +
           aspecto +
           " .GEOMETRIA Cuerpo .TRADUCCIONES ( ( SOLDADO SOLDADO ) ) ] )\r\n"
           "  .LISTADELISTASDESECUENCIAS (\r\n" +
           GrupoHumanos() + "  [ .SECUENCIAS ( " + propias +
           " ) ]\r\n"
           "  ) ] )\r\n"
           ".FACTOR_CORPULENCIA 5.0 ]\r\n";
}

const char* const kWillis =
    "[ .REPRESENTACIONES ( [\r\n"
    "  .FIGRAF WILLIS.ABI .FILTRO WILLIS .BAJO_DETALLE 0 .GEOMETRIA Willis .NODOSPORDEFECTO ( CARROCERIA RuedaBL "
    "RuedaBR RuedaFR RuedaFL )\r\n"
    "  .MAT_CADENA_IZ RUEDA .MAT_CADENA_DER RUEDA\r\n"
    "  .LISTADELISTASDESECUENCIAS ( [ .SECUENCIAS (\r\n"
    "    [ .SEC QUIETO .CICLICA 1 ]\r\n"
    "    [ .SEC ANDAR .USAR RODAR .CICLICA 1 .POSRELGEN_XYZ ( 3 0 0 ) ]\r\n"
    "    [ .SEC RETROCEDER .USAR RODAR .CICLICA 1 .POSRELGEN_XYZ ( -3 0 0 ) ]\r\n"
    "  ) ] ) ] ) ]\r\n";

// The patrol boat: its model posed by its controller ("PATRULLERA"), idle on the water.
const char* const kPatrullera = "[ .REPRESENTACIONES ( [\r\n"
                                "  .FIGRAF PATRULLERA.ABI .FILTRO PATRULLERA .BAJO_DETALLE 0 .GEOMETRIA Patrullera\r\n"
                                "  .LISTADELISTASDESECUENCIAS ( [ .SECUENCIAS (\r\n"
                                "    [ .SEC QUIETO .CICLICA 1 ]\r\n"
                                "  ) ] ) ] )\r\n"
                                ".FACTOR_CORPULENCIA 5.0 ]\r\n";

// The long animals of the river bank: the walrus and the crocodile, each its model posed by its
// bending controller ("MORSA", "COCODRILO") and drawn at the soldiers' scale, standing and walking
// from the model's still sequence.
std::string AnimalTorsionable(const char* figura, const char* filtro, const char* geometria)
{
    return std::string("[ .REPRESENTACIONES ( [\r\n  .FIGRAF ") + figura + " .FILTRO " + filtro +
           " .BAJO_DETALLE 0 .GEOMETRIA " + geometria +
           "\r\n"
           "  .LISTADELISTASDESECUENCIAS ( [ .SECUENCIAS (\r\n"
           "    [ .SEC QUIETO_DE_PIE .USAR QUIETO .CICLICA 1 ]\r\n"
           "    [ .SEC ANDAR .USAR QUIETO .CICLICA 1 .POSRELGEN ( 0 1 0 ) ]\r\n"
           "  ) ] ) ] )\r\n"
           ".FACTOR_CORPULENCIA 5.0 ]\r\n";
}

// A sprite library: a small fire of four frames, drawn additively.
const char* const kLlamas =
    "[ .LIBRERIA SECDEMO.GRL .VELAVANCE 0.5 .ADITIVO 1\r\n"
    "  .SECUENCIAS ( [ .NOMBRE Arde .FRAMES ( ( Llama0 ) ( Llama1 ) ( Llama2 ) ( Llama1 Chispa ) ) ]\r\n"
    "                [ .NOMBRE Apaga .LOOP 0 .FRAMES ( ( Llama2 ) ( Chispa ) ) ] ) ]\r\n";

demo::ImagenGRL Llama(const std::string& nombre, int32_t alto)
{
    demo::ImagenGRL im;
    im.nombre = nombre;
    im.ancho = 8;
    im.alto = alto;
    im.hotX = 4;
    im.hotY = alto;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const int32_t borde = (x < 4 ? 4 - x : x - 3) * alto / 8;
            im.indices.push_back(static_cast<uint8_t>(y >= borde ? 1 + y * 200 / alto : 0));
        }
    return im;
}

// A soldier's vices and pastimes on his greeting sequence: smoking in three stages, drinking a
// bottle and staggering drunk, each standing, kneeling ("_ARROD") and lying ("_TUMB"), and the chat.
std::string Vicios()
{
    std::string s;
    for (const char* base : {"FUMAR_PRINCIPIO", "FUMAR_MITAD", "FUMAR_FINAL", "BEBER_BOTELLA", "TAMBALEO_BORRACHO"})
        for (const char* variante : {"", "_ARROD", "_TUMB"})
            s += std::string(" [ .SEC ") + base + variante + " .USAR SALUDO ]";
    return s + " [ .SEC ECHAR_CHARLA .USAR SALUDO ]";
}

int EscribeAnimaciones(const fs::path& instalacion)
{
    const fs::path anims = instalacion / "DATA" / "ANIMS";
    const std::pair<const char*, std::string> kFicheros[] = {
        {"SOLDADO.ANI",
         Soldado("Fusilero", ("[ .SEC SENALAR .USAR SALUDO .EMPIEZA 0 .MARCAS_TIEMPO ( [ .NOMBRE SENALA .POS 4 ] ) ]"
                              " [ .SEC CURAR .USAR SALUDO ] [ .SEC CURARSE .USAR SALUDO ]" +
                              ArmaBlanca() + Vicios())
                                 .c_str())},
        {"ALEMET.ANI",
         Soldado("Metrallero", (std::string("[ .SEC SENALAR .USAR SALUDO .EMPIEZA fin ]") + kSoldadoEnemigo).c_str())},
        // The river patrol's corporal and riflemen: their set names give their uniforms and weapons.
        {"ALECABO.ANI",
         Soldado(
             "Metrallero",
             (std::string("[ .SEC SENALAR .USAR SALUDO .EMPIEZA fin ]") + kSoldadoEnemigo + kPuestosPatrulla).c_str())},
        {"ALEFUS.ANI", Soldado("Fusilero", (std::string("[ .SEC SENALAR .USAR SALUDO .EMPIEZA fin ]") +
                                            kSoldadoEnemigo + Vicios() + kPuestosPatrulla)
                                               .c_str())},
        {"WILLIS.ANI", kWillis},
        {"PATRULLERA.ANI", kPatrullera},
        {"MORSA.ANI", AnimalTorsionable("MORSA.ABI", "MORSA", "Morsa")},
        {"COCODRILO.ANI", AnimalTorsionable("COCODRILO.ABI", "COCODRILO", "Cocodrilo")},
        {"LLAMAS.SEC", kLlamas},
    };
    for (const auto& [nombre, texto] : kFicheros) {
        if (!demo::GuardaBytes(anims / nombre, texto)) {
            std::fprintf(stderr, "%s: cannot be written\n", nombre);
            return 1;
        }
    }
    demo::PaletaGRL paleta{"Fuego", {}};
    for (int32_t i = 0; i < 256; ++i) {
        paleta.rgb.push_back(static_cast<uint8_t>(i));
        paleta.rgb.push_back(static_cast<uint8_t>(i * 3 / 4));
        paleta.rgb.push_back(static_cast<uint8_t>(i / 4));
    }
    std::string error;
    if (!demo::EscribeGRL(anims / "GRL" / "SECDEMO.GRL",
                          {Llama("Llama0", 12), Llama("Llama1", 14), Llama("Llama2", 10), Llama("Chispa", 4)}, {paleta},
                          &error)) {
        std::fprintf(stderr, "SECDEMO.GRL: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroAnimaciones("SOLDADO.ANI, ALEMET.ANI, ALECABO.ANI, ALEFUS.ANI, WILLIS.ANI, "
                                                      "PATRULLERA.ANI, MORSA.ANI, COCODRILO.ANI, LLAMAS.SEC",
                                                      210, &EscribeAnimaciones);

}  // namespace
