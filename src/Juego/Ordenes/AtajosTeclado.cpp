#include "Juego/Ordenes/AtajosTeclado.h"

// Commands of the key mapping, by the name it gives them: "QUICK_SAVE" 190, "QUICK_LOAD" 191,
// "IR_A_MENU" 192, "PAUSA" 193, "FULL_SCREEN" 194, "PINTAR_SONIDOS" 195, "VIDEO_640X480" to
// "VIDEO_1024X768" 196 to 198, "FORMATO_ESCRITORIO_1" to "_6" 199 to 204, "AYUDA" 205,
// "TECLEAR_CHAT" 206, "DESELECCIONAR_INTERFACES" 151, "SELECCIONAR_ALIADO_1" to "_9" 152 to 160,
// "SELECCIONAR_ALIADO_MULTIPLE_1" to "_9" 161 to 169, "CAMARA_LEFT" 9 and "CAMARA_RIGHT" 10. The
// digit commands take the character code of their digit key, "1" (49) to "9" (57).
const AtajoTeclado TablaAtajosTeclado[NUM_ATAJOS_TECLADO] = {
    {190, ATAJO_GRABA_RAPIDA, -1, -1, nullptr},
    {191, ATAJO_CARGA_RAPIDA, -1, -1, "Carga la partida grabada"},
    {192, ATAJO_MENU_JUEGO, -1, -1, "Ir a Menu"},
    {193, ATAJO_PAUSA, -1, -1, "Pausa"},
    {205, ATAJO_AYUDA, -1, -1, "Ayuda"},
    {194, ATAJO_PANTALLA_COMPLETA, -1, -1, "Full Screen"},
    {195, ATAJO_PINTAR_SONIDOS, 0, -1, "Pintar Sonidos"},
    {196, ATAJO_MODO_VIDEO, 0, -1, "Modo Video  640 X  480"},
    {197, ATAJO_MODO_VIDEO, 1, -1, "Modo Video  800 X  600"},
    {198, ATAJO_MODO_VIDEO, 2, -1, "Modo Video 1024 X  768"},
    {151, ATAJO_DESELECCIONA, -1, -1, "Deselecciona SubInterfaces"},
    {161, ATAJO_ANADE_A_SELECCION, 49, -1, "SubInterfac 1"},
    {162, ATAJO_ANADE_A_SELECCION, 50, -1, "SubInterfac 2"},
    {163, ATAJO_ANADE_A_SELECCION, 51, -1, "SubInterfac 3"},
    {164, ATAJO_ANADE_A_SELECCION, 52, -1, "SubInterfac 4"},
    {165, ATAJO_ANADE_A_SELECCION, 53, -1, "SubInterfac 5"},
    {166, ATAJO_ANADE_A_SELECCION, 54, -1, "SubInterfac 6"},
    {167, ATAJO_ANADE_A_SELECCION, 55, -1, "SubInterfac 7"},
    {168, ATAJO_ANADE_A_SELECCION, 56, -1, "SubInterfac 8"},
    {169, ATAJO_ANADE_A_SELECCION, 57, -1, "SubInterfac 9"},
    {152, ATAJO_SELECCIONA, 49, -1, "SubInterfac 1"},
    {153, ATAJO_SELECCIONA, 50, -1, "SubInterfac 2"},
    {154, ATAJO_SELECCIONA, 51, -1, "SubInterfac 3"},
    {155, ATAJO_SELECCIONA, 52, -1, "SubInterfac 4"},
    {156, ATAJO_SELECCIONA, 53, -1, "SubInterfac 5"},
    {157, ATAJO_SELECCIONA, 54, -1, "SubInterfac 6"},
    {158, ATAJO_SELECCIONA, 55, -1, "SubInterfac 7"},
    {159, ATAJO_SELECCIONA, 56, -1, "SubInterfac 8"},
    {160, ATAJO_SELECCIONA, 57, -1, "SubInterfac 9"},
    {199, ATAJO_FORMATO_ESCRITORIO, 0, -1, "Formato Escritorio UNO"},
    {200, ATAJO_FORMATO_ESCRITORIO, 1, 2, "Formato Escritorio DOS"},
    {201, ATAJO_FORMATO_ESCRITORIO, 3, 4, "Formato Escritorio TRES"},
    {202, ATAJO_FORMATO_ESCRITORIO, 6, 7, "Formato Escritorio CUATRO"},
    {203, ATAJO_FORMATO_ESCRITORIO, 8, -1, "Formato Escritorio CINCO"},
    {204, ATAJO_FORMATO_ESCRITORIO, 9, -1, "Formato Escritorio SEIS"},
    {10, ATAJO_VISTA_SIGUIENTE, -1, -1, "Camara Next"},
    {9, ATAJO_VISTA_ANTERIOR, -1, -1, "Camara Prev"},
    {206, ATAJO_CHAT, -1, -1, "Teclear chat"},
};

bool ProcesaAtajos(const int32_t* comandos, int32_t numComandos, EjecutorAtajos& ejecutor)
{
    bool alguno = false;
    for (const AtajoTeclado& atajo : TablaAtajosTeclado) {
        bool enLista = false;
        for (int32_t i = 0; i < numComandos && !enLista; ++i) enLista = comandos[i] == atajo.comando;
        if (enLista && ejecutor.Ejecuta(atajo)) alguno = true;
    }
    return alguno;
}

int32_t EligeFormatoEscritorio(const AtajoTeclado& atajo, int32_t actual)
{
    return atajo.parametro2 != -1 && actual == atajo.parametro1 ? atajo.parametro2 : atajo.parametro1;
}
