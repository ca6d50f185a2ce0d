#include "Juego/Interfaz/NombresElementos.h"

#include <strings.h>

namespace {

const char* const s_NombresElementos[NUM_NOMBRES_ELEMENTO] = {
    "",
    "PISTOLA",
    "METRALLETA",
    "RIFLECORTO",
    "CUCHILLO",
    "CUCHILLO_LANZABLE",
    "AGACHARSE",
    "LEVANTARSE_NORMAL",
    "LEVANTARSE_SIGILO",
    "AGACHARSE_LEVANTARSE",
    "AGACHARSEM",  // 10
    "LEVANTARSEM",
    "SALIR",
    "BOMBA",
    "BOMBA_ACT",
    "SENUELO",
    "SENUELOON",
    "SENUELOOFF",
    "ZODIAK",
    "RIFLE",
    "RIFLE_ASOMADO",  // 20
    "TECLADOON",
    "TECLADOOFF",
    "DISFRAZSOLDADO",
    "DISFRAZCABO",
    "DISFRAZOFICIAL",
    "DISFRAZCIVIL",
    "DISFRAZSOLDADOJAPO",
    "INSIGNIA",
    "PINTALABIOS",
    "ESPIAMIRAR",  // 30
    "ESPIAIRA",
    "SUMERGIR",
    "EMERGER",
    "EXAMINAR",
    "SELECCIONAR",
    "PEGARSE",
    "DESPEGARSE",
    "BOTELLA",
    "REPARAR",
    "GRANADA",  // 40
    "LANZARTABACO",
    "DETECTOR",
    "INT_EXT_VEHICULO",
    "BOTIQUIN",
    "TENAZAS",
    "SOPLETE",
    "LANZALLAMAS",
    "BAZOOKA",
    "PRISMATICOS",
    "SILBATO",  // 50
    "MINA",
    "MINACONTRACARRO",
    "PONER_TRAJE_BUZO",
    "QUITAR_TRAJE_BUZO",
    "PONER_VESTIDOMIRELDA",
    "PONER_VESTIDOMIRELDA_JAPO",
    "QUITAR_VESTIDOMIRELDA",
    "PONER_TRAJENIEVE",
    "QUITAR_TRAJENIEVE",
    "PONER_TRAJE_PRESO",  // 60
    "QUITAR_TRAJE_PRESO",
    "GANZUA",
    "JERINGUILLA",
    "ENTERRARSE",
    "GOLPEAR",
    "MOLOTOV",
    "PEGARSE_A_BICHO",
    "COMIDAPERRO",
    "COMIDAPECES",
    "ARPON",  // 70
    "ESCALA_ENROLLABLE",
    "CEPO",
    "PALA",
    "CABLETRAMPA",
    "ARMAS",
    "ACTUAR",
    "SOLTAR",
    "ACCION",
    "MOCHILA",
    "MOCHILA_CHUSMA",  // 80
    "BARRADCHA",
    "OJO",
    "CAMINO",
    "COLECCIONARIO",
    "FONDO_CAMINO",
    "FONDO_COLECCIONARIO",
    "CAMARA",
    "MAPA",
    "FONDO_OJO",
    "FONDO_CARAS",  // 90
    "FONDO_BARRA",
    "CUADERNO",
    "GESTORCARAS",
    "CARACOMANDO",
    "CARAARTIFICIERO",
    "CARAFRANCOTIRADOR",
    "CARACONDUCTOR",
    "CARALANCHERO",
    "CARAESPIA",
    "CARAMIRELDA",  // 100
    "CARARATERO",
    "CARATELK",
    "CARABRUNDO",
    "CARATARBEK",
    "LIBRETA",
    "INTERROGACION",
    "LIBERAR",
    "AP_DEPIE",
    "AP_TUMBADO",
    "AP_ARRODILLADO",  // 110
    "APVEN",
    "ATACAR",
    "NOATACAR",
    "SCROLLMOCHILA",
    "SCROLLVARIOS",
    "SCROLLCARAS",
    "FIJADORSCROLLMOCHILA",
    "FIJADORSCROLLVARIOS",
    "FIJADORSCROLLCARAS",
    "SCROLLCARASIZDA",  // 120
    "SCROLLCARASDCHA",
    "TRIBARRAS",
    "BARRA_VIDA",
    "CARASELECCIONADA",
    "CARAMULTIPLE",
    "CARASINDEFINIR",
    "MOCHILAARMAS",
    "MOCHILAACTUAR",
    "MOCHILASOLTAR",
    "MOCHILAACCION",  // 130
    "RECBATCH",
    "PLAYBATCH",
    "STOPBATCH",
    "PLAYBATCHGLOBAL",
    "STOPBATCHGLOBAL",
    "INTERROGAR",
    "MUNECO",
    "APVEN_ALIADO",
    "LATA_COMIDA",
    "APOSTAR_NOMAS",  // 140
    "LADRAR_DISTRAER",
    "NARCOTICOS",
    "COGER_ZODIAK",
    "ACTIVADOR_1",
    "ACTIVADOR_2",
    "ACTIVADOR_3",
    "ACTIVADOR_4",
    "ACTIVADOR_5",
    "ASOMAR_BUCEANDO",
    "DESASOMAR_BUCEANDO",  // 150
    "GOLPEAR_CON_BOTELLA",
    "RADIO_TELK",
    "RADIO_PARACAIDAS",
    "GARFIO",
    "BOMBA_HUMO",
    "TRAJE_NIEVE_ALIADO",
    "BOMBA_GAS",
    "SOLTAR_A_BRUNDO",
    "BOTELLA_NARCOTIZADA",
    "COMIDA_PERRO_NARCOTIZADA",  // 160
    "DESPEGAR",
    "ATERRIZAR",
    "FLAUTA",
    "CONTADOR",
    "ESCALA_DE_SABANAS",
};

const char* const s_NombresGrupos[NUM_NOMBRES_GRUPO] = {
    "",
    "GRUPO_CARAS",
    "GRUPO_BARRA",
    "GRUPO_MOCHILA",
    "GRUPO_PRINCIPAL",
    "GRUPO_GLOBAL",
    "GRUPO_ACTIVADORES",
    "GRUPO_ELEMS_ADICIONALES",
};

template <int32_t N>
int32_t BuscaNombre(const char* const (&nombres)[N], const char* nombre)
{
    if (nombre == nullptr) return 0;
    for (int32_t i = 0; i < N; ++i)
        if (strcasecmp(nombres[i], nombre) == 0) return i;
    return 0;
}

}  // namespace

int32_t GetIndiceElementoInterfaz(const char* nombre) { return BuscaNombre(s_NombresElementos, nombre); }

int32_t GetIndiceGrupoInterfaz(const char* nombre) { return BuscaNombre(s_NombresGrupos, nombre); }

const char* GetNombreElementoInterfaz(int32_t indice)
{
    if (indice < 1 || indice >= NUM_NOMBRES_ELEMENTO) return NOMBRE_ELEMENTO_DESCONOCIDO;
    return s_NombresElementos[indice];
}

const char* GetNombreGrupoInterfaz(int32_t indice)
{
    if (indice < 1 || indice >= NUM_NOMBRES_GRUPO) return "";
    return s_NombresGrupos[indice];
}
