// The demo data set's tuning files: the global parameters "DATA\PARGLOBAL.DAT" (every fixed value,
// the logical-sound radii and every named value the program looks up), the font configuration
// "DATA\FONTS\FONT.CFG" and the typed variables "DATA\VAR.DAT". The tagged files are written with
// the game's own data writer; each file is then read back with the game's own loaders, so a value
// that does not survive the trip fails the build.
#include "DatosMontados.h"
#include "EscritorDemo.h"

#include "data/EscritorDatos.h"
#include "data/FicheroVariables.h"
#include "data/GestorFicherosDatos.h"
#include "data/ConfigFuentes.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// In the order of the table's own kinds of named value.
enum Tipo { INT, FLOAT, STR, BOOL };

struct DatoDemo {
    const char* nombre;
    Tipo tipo;
    const char* valor;
};

// One value per name the program looks up. Ticks run at 25 per second; distances are in world
// units, about a hundred to a man's height; the weights of the end-of-mission score are whole
// numbers (the score takes each weight's integer value) that add up to 100. The life multipliers
// by side and difficulty are whole numbers too: the health part reads them as integers, so a
// fraction below one would leave a character with no life to lose.
const DatoDemo kDatos[] = {
    {"ANGULO_BICHOS_INTERESANTES_CERCANOS", FLOAT, "60"},
    {"ANGULO_CONO_APUNTADO", FLOAT, "30"},  // a target coming at a shooter within it stays aimed at
    {"AVANCE_FOCO_IR_A_POR_TARGET_VISTO_POR_VISTA", FLOAT, "0.35"},
    {"AVANCE_FOCO_SIGUIENDO_TARGET", FLOAT, "0.25"},
    {"AVANCE_FOCO_VOLVIENDO_A_RUTA", FLOAT, "0.15"},
    {"DISTANCIAGOLPEJAIMITO", FLOAT, "90"},
    {"DISTANCIAMUERDODOBERMAN", FLOAT, "80"},
    {"DISTANCIA_CAIDA_CON_RUIDO", FLOAT, "150"},
    {"DISTANCIA_CAIDA_SUMERGIRSE", FLOAT, "200"},
    {"DISTANCIA_LANZAMIENTO_GRUPO", FLOAT, "600"},
    {"DISTANCIA_LANZAMIENTO_VENTANA", FLOAT, "400"},
    {"DISTANCIA_MAXIMA_BOTEHUMO", FLOAT, "500"},
    {"FRAMES_DURACION_BOTE_HUMO", INT, "250"},
    {"GRABACARGASENCILLO", BOOL, "0"},
    {"LONGITUD_SABANA", FLOAT, "120"},
    {"MAXAMPOLLAS", INT, "5"},
    {"MAXARPONESFUSIONABLES", INT, "1"},
    {"MAXBAZOOKASFUSIONABLES", INT, "1"},
    {"MAXBOMBASGASFUSIONABLES", INT, "3"},
    {"MAXBOMBASHUMOFUSIONABLES", INT, "3"},
    {"MAXBOTIQUINESFUSIONABLES", INT, "3"},
    {"MAXDISTANCIAORDENAR_2", FLOAT, "2250000"},
    {"MAXGRANADASFUSIONABLES", INT, "5"},
    {"MAXJERINGUILLAS", INT, "5"},
    {"MAXLATASCOMIDAFUSIONABLES", INT, "3"},
    {"MAXMETRALLETASFUSIONABLES", INT, "1"},
    {"MAXMINASCONTRACARROFUSIONABLES", INT, "2"},
    {"MAXMINASFUSIONABLES", INT, "3"},
    {"MAXMOLOTOVSFUSIONABLES", INT, "3"},
    {"MAXMUNICIONARPON", INT, "5"},
    {"MAXMUNICIONBAZOOKA", INT, "4"},
    {"MAXMUNICIONMETRALLETA", INT, "96"},
    {"MAXMUNICIONPISTOLA", INT, "24"},
    {"MAXMUNICIONRIFLE", INT, "20"},
    {"MAXMUNICIONRIFLEFRANCO", INT, "15"},
    {"MAXPISTOLASFUSIONABLES", INT, "1"},
    {"MAXRETALESUNIFORME", INT, "4"},
    {"MAXRIFLEFSRANCOFUSIONABLES", INT, "1"},
    {"MAXRIFLESFUSIONABLES", INT, "1"},
    {"MAXSABANASESCALA", INT, "4"},
    {"MAXTABACOSFUSIONABLES", INT, "5"},
    {"MAXUNIFORMES", INT, "1"},
    {"MINIMO_RADIO_CORRER", FLOAT, "0.7"},
    {"MINIMO_RADIO_MOVERSE", FLOAT, "0.2"},
    {"MINRETALESUNIFORME", INT, "2"},
    {"MULTIPLO_VIDA_ALEMANES_DIFICIL", INT, "2"},
    {"MULTIPLO_VIDA_ALEMANES_FACIL", INT, "1"},
    {"MULTIPLO_VIDA_ALEMANES_NORMAL", INT, "1"},
    {"MULTIPLO_VIDA_ALIADOS_DIFICIL", INT, "1"},
    {"MULTIPLO_VIDA_ALIADOS_FACIL", INT, "1"},
    {"MULTIPLO_VIDA_ALIADOS_NORMAL", INT, "1"},
    {"NUMBALASARPONALEMAN", INT, "3"},
    {"NUMBALASBAZOOKAALEMAN", INT, "2"},
    {"NUMBALASMETRALLETAALEMANA", INT, "32"},
    {"NUMBALASPISTOLAALEMANA", INT, "8"},
    {"NUMBALASRIFLEALEMAN", INT, "5"},
    {"NUMBALASRIFLEFRANCOALEMAN", INT, "5"},
    {"NUM_TICKS_DOBERMAN_COMIENDO", INT, "250"},
    {"NUM_TICKS_DOBERMAN_NARCOTIZADO", INT, "750"},
    {"PONDERACION_BAJAS_ENEMIGAS", INT, "15"},
    {"PONDERACION_BAJAS_ENEMIGAS_SIN_DISPARAR", INT, "15"},
    {"PONDERACION_DANO_RECIBIDO", INT, "15"},
    {"PONDERACION_ESCENARIOS_VISITADOS", INT, "10"},
    {"PONDERACION_MEDIA_ENEMIGOS_AMORDAZADOS", INT, "10"},
    {"PONDERACION_MEDIA_OBJETIVOS_SECUNDARIOS_CONSEGUIDOS", INT, "15"},
    {"PONDERACION_MEDIA_VECES_VISTO", INT, "10"},
    {"PONDERACION_TIEMPO_EMPLEADO", INT, "10"},
    {"PUERTA_FLI_ALARMA", STR, "ALAR"},
    {"PUERTA_TICKS_SONANDO_ALARMA", INT, "250"},
    {"QUE_NO_APAREZCAN_BICHOS_JAPONESES", BOOL, "1"},
    {"QUIERO_CADAVERES", BOOL, "1"},
    {"RADIO_DETECTOR_MINAS", FLOAT, "300"},
    {"RADIO_GRANADA_MODO_DIFICIL", FLOAT, "250"},
    {"RADIO_GRANADA_MODO_FACIL", FLOAT, "350"},
    {"RADIO_GRANADA_MODO_NORMAL", FLOAT, "300"},
    {"SILUETAS_CON_ALIAS", BOOL, "1"},
    {"TICKSENTREGOLPESJAIMITO", INT, "20"},
    {"TICKS_DESLUMBRADO", INT, "100"},
    {"TICKS_DURACION_PRIMERA_DOSIS_VENENO", INT, "250"},
    {"TICKS_DURACION_SEGUNDA_DOSIS_VENENO", INT, "500"},
    {"TICKS_DURACION_ZONA_ALARMA", INT, "750"},
    {"TICKS_ESPERA_VISTA_MODO_FACIL", INT, "50"},
    {"TICKS_EXPLOSION_GAS", INT, "200"},
    {"TICKS_EXPLOSION_MOLOTOV_ANIMACION", INT, "50"},
    {"TICKS_EXPLOSION_MOLOTOV_VOLUMEN", INT, "125"},
    {"TICKS_HASTA_BEBER_DE_LA_BOTELLA", INT, "75"},
    {"TICKS_HASTA_FUMARSE_PITILLO", INT, "75"},
    {"TICKS_LADRANDO", INT, "75"},
    {"TICKS_MIRANDO_DISTRAIDO", INT, "125"},
    {"TICKS_SALIENDO_VAPOR", INT, "100"},
    {"TICKS_TOCANDO_TARBEK", INT, "250"},
    {"TICKS_VENTANA_INTERESANTE_GRANADEROS", INT, "125"},
    {"TIEMPO_APUNTANDO_FIJO", INT, "50"},
    {"TIEMPO_ATONTADO", INT, "250"},
    {"TIEMPO_ATONTADO_FACIL", INT, "500"},
    {"TIEMPO_CADAVER", INT, "250"},
    {"TIEMPO_EMPUJADO", INT, "50"},
    {"TIEMPO_EN_TRAMPA_FOSO", INT, "500"},
    {"TIEMPO_ESPERA_GMOV_FALLADO_INV", INT, "25"},
    {"TIEMPO_FUMANDO_PITILLO", INT, "250"},
    {"TIEMPO_GOLPE_PARED", INT, "150"},
    {"TIEMPO_MUNECO_ACTIVO", INT, "500"},
    {"TIEMPO_PARA_LA_CALMA", INT, "1500"},
    {"TIEMPO_PECES_COMIENDO", INT, "30"},
    {"TIEMPO_SENUELO", INT, "250"},
    {"TIEMPO_TABACO", INT, "375"},
    {"TPAT_BOTELLA", INT, "100"},
    {"TPAT_CADAVER", INT, "250"},
    {"TPAT_GOLPE_PARED", INT, "100"},
    {"TPAT_SENUELO", INT, "150"},
    {"TPAT_TABACO", INT, "150"},
    {"TRECARGAARPONDIFICIL", INT, "75"},
    {"TRECARGAARPONFACIL", INT, "40"},
    {"TRECARGAARPONNORMAL", INT, "50"},
    {"TRECARGABAZOOKADIFICIL", INT, "100"},
    {"TRECARGABAZOOKAFACIL", INT, "60"},
    {"TRECARGABAZOOKANORMAL", INT, "75"},
    {"TRECARGAMETRALLETADIFICIL", INT, "50"},
    {"TRECARGAMETRALLETAFACIL", INT, "25"},
    {"TRECARGAMETRALLETANORMAL", INT, "35"},
    {"TRECARGAPISTOLADIFICIL", INT, "30"},
    {"TRECARGAPISTOLAFACIL", INT, "15"},
    {"TRECARGAPISTOLANORMAL", INT, "20"},
    {"TRECARGARIFLECORTODIFICIL", INT, "45"},
    {"TRECARGARIFLECORTOFACIL", INT, "25"},
    {"TRECARGARIFLECORTONORMAL", INT, "35"},
    {"TRECARGATIRACHINASDIFICIL", INT, "30"},
    {"TRECARGATIRACHINASFACIL", INT, "15"},
    {"TRECARGATIRACHINASNORMAL", INT, "20"},
    {"UN_SOLO_BICHO_INTERESANTE", BOOL, "0"},
    {"USAR_SOMBRAS_SIMPLIFICADAS", BOOL, "0"},
    {"VELOCIDAD_PATRULLERA_RAILES", FLOAT, "8"},
    // The data version the network sessions carry as their set-up check: peers of other data
    // are refused.
    {"VERSION_DATOS", INT, "1"},
};

// Radii of some noise kinds, overriding those the noise table has.
const struct {
    const char* codigo;
    int32_t radio;
} kRadios[] = {{"DISP", 700}, {"PIST", 600}, {"ALAR", 900}, {"EXPL", 800}, {"SAHI", 150}, {"PER2", 800}};

const char* const kTipos[] = {"INT", "FLOAT", "STR", "BOOL"};

int Guarda(const fs::path& ruta, const std::string& texto)
{
    std::string error;
    if (!demo::GuardaBytes(ruta, texto, &error)) {
        std::fprintf(stderr, "DemoParametros: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

std::string TextoParGlobal()
{
    EscritorDatos e;
    e.Inicia();
    e.EscribeLinea("# Global parameters of the demo data set");
    e.AbreBloqueAnonimo();
    e.AbreBloque("RED", 0);
    e.EscribeInt(2, "TICKS_COLCHON_RED_LOCAL");
    e.EscribeInt(6, "TICKS_COLCHON_RED_REMOTA");
    e.CierraBloque();
    e.AbreBloque("MOTOR_PEATON", 0);
    e.EscribeBool(1, "ESQUIVAR_PEATONES");
    e.CierraBloque();
    e.AbreBloque("COMPOR", 0);
    e.EscribeBool(0, "TEATRILLO");
    e.EscribeBool(1, "ALEMANES_ESCANEAN");
    e.EscribeBool(0, "ARMA_VIRTUAL");
    e.EscribeBool(0, "UNIFORME_VIRTUAL");
    e.EscribeBool(1, "ACUBIERTO");
    e.CierraBloque();
    e.AbreBloque("GESTOR_APLICACION", 0);
    e.EscribeInt(1500, "TIMERLANZARROLLINGDEMO");  // a minute of idle frames
    e.EscribeBool(0, "INTERFAZ_CONSOLAS");
    e.CierraBloque();
    e.AbreBloque("TICKS_ARMAMENTO", 0);
    e.EscribeInt(20, "PISTOLA_NUM_TICKS_RECARGANDO");
    e.EscribeInt(35, "RIFLE_NUM_TICKS_RECARGANDO");
    e.EscribeInt(5, "PISTOLA_NUM_TICKS_PREPARANDO_APUNTAR_T_CORTO");
    e.EscribeInt(10, "PISTOLA_NUM_TICKS_PREPARANDO_APUNTAR_T_MEDIO");
    e.EscribeInt(15, "PISTOLA_NUM_TICKS_PREPARANDO_APUNTAR_T_LARGO");
    e.EscribeInt(8, "RIFLE_NUM_TICKS_PREPARANDO_APUNTAR_T_CORTO");
    e.EscribeInt(15, "RIFLE_NUM_TICKS_PREPARANDO_APUNTAR_T_MEDIO");
    e.EscribeInt(25, "RIFLE_NUM_TICKS_PREPARANDO_APUNTAR_T_LARGO");
    e.CierraBloque();
    e.AbreBloque("VISORES", 0);
    e.EscribeBool(1, "SCROLLENMARGENES");
    e.CierraBloque();
    e.AbreBloque("SONIDOS_LOGICOS", 0);
    e.AbreBloque("INFO_RADIO", 1);
    for (const auto& r : kRadios) {
        e.AbreListaAnonima();
        e.EscribeCadena(r.codigo, nullptr);
        e.EscribeInt(r.radio, nullptr);
        e.CierraLista();
    }
    e.CierraLista();
    e.CierraBloque();
    e.AbreBloque("DATOS_POR_NOMBRE", 1);
    for (const DatoDemo& d : kDatos) {
        e.AbreListaAnonima();
        e.EscribeCadena(d.nombre, nullptr);
        e.EscribeCadena(kTipos[d.tipo], nullptr);
        e.EscribeTextoSeguro(d.valor, nullptr);
        e.CierraLista();
    }
    e.CierraLista();
    e.CierraBloque();
    return e.GetTexto();
}

std::string TextoFuentes()
{
    EscritorDatos e;
    e.Inicia();
    e.AbreBloqueAnonimo();
    e.EscribeBool(0, "IDIOMAORIENTAL");  // the demo's texts are Spanish
    e.EscribeInt(0, "ESPACIOIDEOGRAFICOHIGHT");
    e.EscribeInt(0, "ESPACIOIDEOGRAFICOLOW");
    e.CierraBloque();
    return e.GetTexto();
}

// Written in the hand-edited form; the table's own writer then rewrites it in its canonical form.
const char* const kVariables = "# Tuning variables of the demo data set\r\n"
                               "FLOAT VELOCIDAD_SCROLL 1.0 0.1 4.0\r\n"
                               "FLOAT ZOOM_INICIAL 1.0 0.5 2.0\r\n"
                               "INT FPS_OBJETIVO 25 10 60\r\n"
                               "INT MARGEN_SCROLL 8 0 64\r\n"
                               "BOOL MOSTRAR_FPS false\r\n"
                               "BOOL SONIDO_AL_SELECCIONAR true\r\n"
                               "CADENA MENSAJE_BIENVENIDA Bienvenido a Brandolar 2\r\n";

// Reads the written files back with the game's loaders.
int Comprueba(const fs::path& carpeta)
{
    int fallos = 0;
    ParGlobal parametros;
    parametros.Inicializa();
    for (const DatoDemo& d : kDatos) {
        const int32_t indice = parametros.BuscaDato(d.nombre);
        const ParGlobal::Dato* dato = parametros.GetDato(indice);
        if (!dato || dato->tipo != int32_t(d.tipo)) {
            std::fprintf(stderr, "DemoParametros: %s does not read back\n", d.nombre);
            ++fallos;
        }
    }
    // The score reads its weights as integers: each must read back as a positive one, all together 100.
    int32_t pesos = 0;
    for (const DatoDemo& d : kDatos) {
        if (std::string(d.nombre).rfind("PONDERACION_", 0) != 0) continue;
        const int32_t peso = parametros.GetDatoInt(parametros.BuscaDato(d.nombre), 0);
        if (peso <= 0) {
            std::fprintf(stderr, "DemoParametros: the score weight %s reads as %d\n", d.nombre, peso);
            ++fallos;
        }
        pesos += peso;
    }
    if (pesos != 100) {
        std::fprintf(stderr, "DemoParametros: the score weights add up to %d, not 100\n", pesos);
        ++fallos;
    }
    if (parametros.GetNumRadios() != int32_t(sizeof(kRadios) / sizeof(kRadios[0])) ||
        parametros.timerLanzarRollingDemo != 1500 || !parametros.scrollEnMargenes ||
        parametros.ticksColchonRedLocal != 2 || parametros.ticksColchonRedRemota != 6) {
        std::fprintf(stderr, "DemoParametros: the fixed values of PARGLOBAL.DAT do not read back\n");
        ++fallos;
    }
    ConfigFuentes fuentes;
    fuentes.Carga();
    FicheroVariables variables;
    variables.Carga("DATA\\VAR.DAT");
    if (variables.GetNumVariables() != 7 || variables.Graba() != 0) {
        std::fprintf(stderr, "DemoParametros: %s\\DATA\\VAR.DAT does not read back\n", carpeta.c_str());
        ++fallos;
    }
    return fallos == 0 ? 0 : 1;
}

int EscribeParametros(const fs::path& carpeta)
{
    if (Guarda(carpeta / "DATA" / "PARGLOBAL.DAT", TextoParGlobal()) != 0) return 1;
    if (Guarda(carpeta / "DATA" / "FONTS" / "FONT.CFG", TextoFuentes()) != 0) return 1;
    if (Guarda(carpeta / "DATA" / "VAR.DAT", kVariables) != 0) return 1;

    return demo::ConDatosMontados(carpeta, [&] { return Comprueba(carpeta); });
}

const demo::RegistroEscritorDemo registro("PARGLOBAL.DAT, FONT.CFG, VAR.DAT", 100, &EscribeParametros);

}  // namespace
