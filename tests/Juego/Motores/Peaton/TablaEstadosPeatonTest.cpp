// The pedestrian motor's state table against the two written tables it was taken from, one in
// each vocabulary (the movement-mode names and the activity names), row by row; the queries that
// read the rows; and the list of states whose handler's family is not built yet.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Juego/Motores/Peaton/EstadosPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/OperacionesPeaton.h"

namespace {

// A row as the movement-mode table writes it: mode (19 keeps), flags, next state, handler.
struct FilaModo {
    int32_t estado;
    const char* nombre;
    int32_t modo;
    uint32_t flags;
    int32_t siguiente;
    bool manejador;
};

const FilaModo kTablaModos[] = {
    {0, "REPOSO", 19, 0x020, 143, false},
    {1, "MUERTO", 14, 0x122, 143, false},
    {2, "MURIENDO", 14, 0x102, 143, true},
    {3, "FACHADA_CAERSE_HERIDO", 14, 0x102, 143, true},
    {4, "DERRIBO_CAIDA", 14, 0x102, 143, true},
    {5, "DERRIBO_VUELO", 14, 0x102, 143, true},
    {6, "DERRIBO_ESPERA", 14, 0x102, 143, true},
    {7, "DERRIBO_ARRASTRE", 14, 0x102, 143, true},
    {8, "AHOGANDOSE", 14, 0x102, 143, true},
    {9, "ESCALA_CAERSE_HERIDO_T1", 14, 0x102, 143, true},
    {10, "ESCALA_CAERSE_HERIDO_T2", 14, 0x102, 143, true},
    {11, "ESCALA_CAERSE_HERIDO_T3", 14, 0x122, 143, true},
    {12, "POSTE_CAERSE_HERIDO_T1", 14, 0x102, 143, true},
    {13, "POSTE_CAERSE_HERIDO_T2", 14, 0x102, 143, true},
    {14, "POSTE_CAERSE_HERIDO_T3", 14, 0x122, 143, true},
    {15, "POSTE_B_CAERSE_HERIDO_T1", 14, 0x102, 143, true},
    {16, "POSTE_B_CAERSE_HERIDO_T2", 14, 0x102, 143, true},
    {17, "POSTE_B_CAERSE_HERIDO_T3", 14, 0x122, 143, true},
    {18, "CABLE_CAERSE_HERIDO_T1", 14, 0x102, 143, true},
    {19, "CABLE_CAERSE_HERIDO_T2", 14, 0x102, 143, true},
    {20, "CABLE_CAERSE_HERIDO_T3", 14, 0x122, 143, true},
    {21, "SALTO_A_OBJETO_LARGO", 14, 0x102, 143, true},
    {22, "SALTO_A_OBJETO", 14, 0x102, 143, true},
    {23, "ENCARANDO_OBJETO", 0, 0x004, 143, true},
    {24, "JUNTO_A_OBJETO", 2, 0x022, 143, false},
    {25, "DENTRO_DE_OBJETO", 2, 0x022, 143, false},
    {26, "SALIENDO_DE_OBJETO", 13, 0x002, 143, true},
    {27, "ENTRANDO_EN_OBJETO", 13, 0x002, 143, true},
    {28, "DESPLAZAMIENTO_GUIADO", 1, 0x000, 143, true},
    {29, "SUMERGIENDOSE", 10, 0x00A, 143, true},
    {30, "BUCEANDO_PARAR", 10, 0x00A, 143, true},
    {31, "BUCEANDO_A_PUNTO", 10, 0x00A, 143, true},
    {32, "BUCEANDO_A_PUNTO_B", 10, 0x00A, 143, true},
    {33, "BUCEANDO", 10, 0x00A, 143, true},
    {34, "EMERGIENDO", 10, 0x00A, 143, true},
    {35, "ARRANQUE_A", 0, 0x004, 143, true},
    {36, "ARRANQUE_B", 0, 0x004, 143, true},
    {37, "MARCHA_A", 0, 0x010, 143, true},
    {38, "MARCHA_B", 0, 0x010, 143, true},
    {39, "FRENADA_CARRERA", 0, 0x002, 143, true},
    {40, "FRENADA_LLEGADA", 0, 0x002, 143, true},
    {41, "FIN_FRENADA", 0, 0x002, 143, true},
    {42, "ARRANQUE_C", 0, 0x004, 143, true},
    {43, "ARRANQUE_D", 0, 0x004, 143, true},
    {44, "MARCHA_C", 0, 0x010, 143, true},
    {45, "MARCHA_D", 0, 0x010, 143, true},
    {46, "GIRO_EN_SITIO", 19, 0x004, 143, true},
    {47, "ORIENTANDOSE_A", 16, 0x004, 143, true},
    {48, "ORIENTANDOSE_B", 16, 0x004, 143, true},
    {49, "APROXIMACION_ESCALA_POR_VALLA", 0, 0x004, 143, true},
    {50, "ESCALA_TREPANDO", 3, 0x008, 143, true},
    {51, "ESCALA_TREPANDO_B", 3, 0x008, 143, true},
    {52, "ESCALA_QUIETO", 3, 0x028, 143, false},
    {53, "ESCALA_SAL_POR_ARRIBA", 3, 0x142, 143, true},
    {54, "ESCALA_SAL_POR_ARRIBA_B", 3, 0x142, 143, true},
    {55, "ESCALA_SAL_POR_VALLA", 3, 0x142, 143, true},
    {56, "ESCALA_INC_DESDE_ARRIBA", 3, 0x10A, 143, true},
    {57, "ESCALA_INC_POR_VALLA", 3, 0x10A, 143, true},
    {58, "ESCALA_INC_DESDE_ARRIBA_B", 3, 0x10A, 143, true},
    {59, "ESCALA_INC_DESDE_ABAJO", 3, 0x002, 143, true},
    {60, "ESCALA_INC_DESDE_ABAJO_B", 3, 0x002, 143, true},
    {61, "ESCALA_SAL_POR_ABAJO", 3, 0x002, 143, true},
    {62, "ESCALA_SAL_POR_ABAJO_B", 3, 0x002, 143, true},
    {63, "APROXIMACION_ESCALA_DESDE_ABAJO", 0, 0x004, 143, true},
    {64, "ESCALA_COLARSE_VENTANA_T1", 3, 0x00C, 143, true},
    {65, "ESCALA_COLARSE_VENTANA_T2", 3, 0x00C, 143, true},
    {66, "APROXIMACION_GARFIO", 0, 0x004, 143, true},
    {67, "GARFIO_INC_DESDE_ABAJO", 4, 0x002, 143, true},
    {68, "GARFIO_INC_DESDE_ARRIBA", 4, 0x10A, 143, true},
    {69, "GARFIO_INC_POR_VALLA", 4, 0x10A, 143, true},
    {70, "GARFIO_TREPANDO", 4, 0x008, 143, true},
    {71, "GARFIO_TREPANDO_B", 4, 0x008, 143, true},
    {72, "GARFIO_QUIETO", 4, 0x028, 143, false},
    {73, "VENTANA_A_GARFIO_T1", 13, 0x002, 143, true},
    {74, "VENTANA_A_GARFIO_T2", 13, 0x00A, 143, true},
    {75, "GARFIO_COLARSE_VENTANA_T1", 4, 0x00C, 143, true},
    {76, "GARFIO_COLARSE_VENTANA_T2", 4, 0x00C, 143, true},
    {77, "GARFIO_SAL_POR_VALLA", 4, 0x14A, 143, true},
    {78, "GARFIO_SAL_POR_ARRIBA", 4, 0x142, 143, true},
    {79, "GARFIO_SAL_POR_ABAJO", 4, 0x002, 143, true},
    {80, "APROXIMACION_PALO", 0, 0x004, 143, true},
    {81, "PALO_EMPIEZA_SUBIR", 9, 0x002, 143, true},
    {82, "PALO_EMPIEZA_SUBIR_B", 9, 0x002, 143, true},
    {83, "PALO_TERMINA_BAJAR", 0, 0x042, 143, true},
    {84, "PALO_TREPANDO", 9, 0x008, 143, true},
    {85, "PALO_QUIETO", 9, 0x028, 143, false},
    {86, "PALO_QUIETO_B", 9, 0x028, 143, true},
    {87, "ENCARAMARSE", 0, 0x104, 143, true},
    {88, "ENCARAMARSE_FIN", 0, 0x142, 143, true},
    {89, "APROXIMACION_BARANDA", 0, 0x004, 143, true},
    {90, "SALTO_BARANDA", 13, 0x10A, 143, true},
    {91, "SALTO_MURO_POR_VALLA", 0, 0x10A, 143, true},
    {92, "APROXIMACION_PALO_B", 0, 0x004, 143, true},
    {93, "PALO_A_BARRA", 8, 0x008, 143, true},
    {94, "BARRA_DESDE_PALO", 5, 0x00A, 143, true},
    {95, "APROXIMACION_BARRA", 0, 0x004, 143, true},
    {96, "COLGANDOSE_BARRA", 8, 0x00A, 143, true},
    {97, "BARRA_AVANZANDO_A", 5, 0x008, 143, true},
    {98, "BARRA_AVANZANDO_B", 5, 0x008, 143, true},
    {99, "BARRA_AVANZANDO_A_FIN", 5, 0x009, 101, true},
    {100, "BARRA_AVANZANDO_B_FIN", 5, 0x009, 101, true},
    {101, "BARRA_QUIETO", 5, 0x028, 143, false},
    {102, "BARRA_QUIETO_B", 5, 0x008, 143, false},
    {103, "BARRA_SOLTANDOSE", 5, 0x008, 143, true},
    {104, "CAYENDO_DE_BARRA", 13, 0x10A, 143, true},
    {105, "PALO_DESDE_BARRA", 9, 0x00A, 143, true},
    {106, "MODO_6_A", 6, 0x00A, 143, true},
    {107, "MODO_6_B", 6, 0x008, 143, true},
    {108, "MODO_6_QUIETO", 6, 0x028, 143, false},
    {109, "MODO_6_SALTANDO", 6, 0x10B, 143, true},
    {110, "SALTO_VENTANA_T1", 13, 0x102, 143, true},
    {111, "SALTO_VENTANA_T2", 13, 0x10A, 143, true},
    {112, "SALTO_VENTANA_T2_B", 13, 0x10A, 143, true},
    {113, "SALIR_POR_VENTANA", 13, 0x102, 143, true},
    {114, "VENTANA_B", 13, 0x10A, 143, true},
    {115, "PASAR_A_CABLE", 13, 0x10A, 143, true},
    {116, "COLARSE_VENTANA_T1", 13, 0x10A, 143, true},
    {117, "COLARSE_VENTANA_T2", 13, 0x10A, 143, true},
    {118, "SALIR_VENTANA_A_ESCALA_T1", 13, 0x102, 143, true},
    {119, "SALIR_VENTANA_A_ESCALA_T2", 13, 0x10A, 143, true},
    {120, "SALTO_VENTANA_T1_B", 13, 0x102, 143, true},
    {121, "SALTA_VENTANA_IMPULSO", 13, 0x10A, 143, true},
    {122, "VENTANA_D", 13, 0x10A, 143, true},
    {123, "APROXIMACION_ZAMBULLIDA", 0, 0x000, 143, true},
    {124, "ZAMBULLIDA_DE_CABEZA", 0, 0x142, 143, true},
    {125, "APROXIMACION_ZAMBULLIDA_B", 0, 0x000, 143, true},
    {126, "ZAMBULLIDA_DE_CABEZA_B", 0, 0x142, 143, true},
    {127, "ZAMBULLIDA", 0, 0x142, 143, true},
    {128, "SALTAR_PRECIPICIO", 13, 0x10A, 143, true},
    {129, "APROXIMACION_PRECIPICIO", 0, 0x000, 143, true},
    {130, "APROXIMACION_MODO_7", 0, 0x000, 143, true},
    {131, "MODO_7_QUIETO", 7, 0x020, 143, false},
    {132, "MODO_7_ACTIVO", 7, 0x000, 143, true},
    {133, "CAYENDO", 13, 0x10B, 143, true},
    {134, "CAYENDO_B", 13, 0x10B, 143, true},
    {135, "CAYENDO_C", 13, 0x10B, 143, true},
    {136, "CAYENDO_D", 13, 0x10B, 143, true},
    {137, "ATERRIZANDO", 13, 0x102, 143, true},
    {138, "FACHADA_SALTANDO", 13, 0x10B, 143, true},
    {139, "CAMBIANDO_POSTURA", 11, 0x102, 143, true},
    {140, "ESPERANDO_PASO", 0, 0x020, 143, true},
    {141, "PARANDO", 19, 0x020, 143, true},
    {142, "PAUSADO", 19, 0x020, 143, false},
    {143, "FIN_ESTADO", 19, 0x020, 143, false},
    {144, "ENCARANDO_OBSTACULO", 0, 0x004, 143, true},
    {145, "OBSTACULO_A", 13, 0x002, 143, true},
    {146, "OBSTACULO_B", 13, 0x002, 143, true},
    {147, "OBSTACULO_C", 13, 0x002, 143, true},
    {148, "DERRIBANDO_PUERTA", 0, 0x002, 143, true},
    {149, "FACHADA_QUIETO", 15, 0x028, 143, false},
    {150, "FACHADA_MOVIENDOSE_A", 15, 0x00C, 143, true},
    {151, "FACHADA_MOVIENDOSE_B", 15, 0x00C, 143, true},
    {152, "FACHADA_CAMBIO_FACHADA", 15, 0x00C, 143, true},
    {153, "FACHADA_PEGANDOSE", 15, 0x18C, 143, true},
    {154, "FACHADA_PEGANDOSE_B", 15, 0x18C, 143, true},
    {155, "FACHADA_PEGANDOSE_POR_ARRIBA", 15, 0x18C, 143, true},
    {156, "APROXIMACION_FACHADA", 0, 0x004, 143, true},
    {157, "APROXIMACION_FACHADA_B", 0, 0x004, 143, true},
    {158, "APROXIMACION_FACHADA_C", 0, 0x004, 143, true},
    {159, "APROXIMACION_FACHADA_POR_ARRIBA", 0, 0x004, 143, true},
    {160, "FACHADA_COLARSE_VENTANA_T1", 15, 0x10C, 143, true},
    {161, "FACHADA_COLARSE_VENTANA_T2", 15, 0x10C, 143, true},
    {162, "FACHADA_ENCARAMARSE_A_VALLA", 0, 0x14C, 143, true},
    {163, "FACHADA_SALIR_POR_ARRIBA", 0, 0x14C, 143, true},
    {164, "FACHADA_SAL_A_PALO", 13, 0x00C, 143, true},
    {165, "PASAR_VENTANA_A_FACHADA_T1", 15, 0x102, 143, true},
    {166, "PASAR_VENTANA_A_FACHADA_T2", 15, 0x10A, 143, true},
    {167, "FACHADA_PEGANDOSE_POR_VALLA", 15, 0x18A, 143, true},
    {168, "APROXIMACION_FACHADA_POR_VALLA", 0, 0x004, 143, true},
    {169, "FACHADA_MOVIENDOSE_C", 15, 0x00C, 143, true},
    {170, "FACHADA_SALTO_PREPARA", 15, 0x00C, 143, true},
    {171, "FACHADA_QUIETO_B", 15, 0x028, 143, true},
    {172, "MARCHA_DIRECCION", 0, 0x004, 143, true},
    {173, "FACHADA_SAL_DE_PIE", 15, 0x00C, 143, true},
    {174, "BARRA_DIRECCION", 5, 0x008, 101, true},
    {175, "BARRA_DIRECCION_FIN", 5, 0x008, 101, true},
    {176, "FRENADA_DIRECCION", 0, 0x002, 143, true},
    {177, "CAIDA_PARACAIDAS", 13, 0x10A, 143, true},
    {178, "MODO_18_A", 0, 0x100, 143, true},
    {179, "MODO_18_B", 0, 0x100, 143, true},
    {180, "CAER_TROPEZADO_CABLE", 0, 0x102, 143, true},
    {181, "BORDE_AGUA", 0, 0x020, 143, true},
};

// A row as the activity table writes it: activity, flags, abort state, handler.
struct FilaActividad {
    int32_t estado;
    const char* nombre;
    int32_t actividad;
    uint32_t flags;
    int32_t abortar;
    bool manejador;
};

const FilaActividad kTablaActividades[] = {
    {0, "EP_NORMAL", ACT_SIN_CAMBIO, 0x020, 143, false},
    {1, "EP_MUERTO", ACT_CAIDO, 0x122, 143, false},
    {2, "EP_CADAVER_CAYENDO", ACT_CAIDO, 0x102, 143, true},
    {3, "EP_CAE_HERIDO_FACHADA", ACT_CAIDO, 0x102, 143, true},
    {4, "EP_MUERTO_DESPLAZADO", ACT_CAIDO, 0x102, 143, true},
    {5, "EP_MUERE_EXPLOSION", ACT_CAIDO, 0x102, 143, true},
    {6, "EP_MUERE_SITIO", ACT_CAIDO, 0x102, 143, true},
    {7, "EP_MUERE_EMPUJADO", ACT_CAIDO, 0x102, 143, true},
    {8, "EP_MUERTO_AGUA", ACT_CAIDO, 0x102, 143, true},
    {9, "EP_CAE_HERIDO_ESCALA_T1", ACT_CAIDO, 0x102, 143, true},
    {10, "EP_CAE_HERIDO_ESCALA_T2", ACT_CAIDO, 0x102, 143, true},
    {11, "EP_CAE_HERIDO_ESCALA_T3", ACT_CAIDO, 0x122, 143, true},
    {12, "EP_CAE_HERIDO_POSTE_T1", ACT_CAIDO, 0x102, 143, true},
    {13, "EP_CAE_HERIDO_POSTE_T2", ACT_CAIDO, 0x102, 143, true},
    {14, "EP_CAE_HERIDO_POSTE_T3", ACT_CAIDO, 0x122, 143, true},
    {15, "EP_CAE_HERIDO_BARANDA_T1", ACT_CAIDO, 0x102, 143, true},
    {16, "EP_CAE_HERIDO_BARANDA_T2", ACT_CAIDO, 0x102, 143, true},
    {17, "EP_CAE_HERIDO_BARANDA_T3", ACT_CAIDO, 0x122, 143, true},
    {18, "EP_CAE_HERIDO_CABLE_T1", ACT_CAIDO, 0x102, 143, true},
    {19, "EP_CAE_HERIDO_CABLE_T2", ACT_CAIDO, 0x102, 143, true},
    {20, "EP_CAE_HERIDO_CABLE_T3", ACT_CAIDO, 0x122, 143, true},
    {21, "EP_CUERPO_LANZADO_VENTANA", ACT_CAIDO, 0x102, 143, true},
    {22, "EP_CUERPO_CAYENDO_VENTANA", ACT_CAIDO, 0x102, 143, true},
    {23, "EP_APOSTANDOSE", ACT_LIBRE, 0x004, 143, true},
    {24, "EP_APOSTADO", ACT_APOSTADO, 0x022, 143, false},
    {25, "EP_APOSTADO_FUERA", ACT_APOSTADO, 0x022, 143, false},
    {26, "EP_APOSTADO_VOLVIENDO", ACT_AIRE, 0x002, 143, true},
    {27, "EP_APOSTADO_SALIENDO", ACT_AIRE, 0x002, 143, true},
    {28, "EP_ANDANDO_DE_LADO", ACT_DE_LADO, 0x000, 143, true},
    {29, "EP_BUCEO_PARANDO", ACT_BUCEO, 0x00A, 143, true},
    {30, "EP_BUCEANDO", ACT_BUCEO, 0x00A, 143, true},
    {31, "EP_BUCEANDO_A_PUNTO", ACT_BUCEO, 0x00A, 143, true},
    {32, "EP_BUCEANDO_POR_PASO", ACT_BUCEO, 0x00A, 143, true},
    {33, "EP_BUCEO_INICIO", ACT_BUCEO, 0x00A, 143, true},
    {34, "EP_EMERGIENDO", ACT_BUCEO, 0x00A, 143, true},
    {35, "EP_GIRANDO_HACIA_PUNTO", ACT_LIBRE, 0x004, 143, true},
    {36, "EP_GIRANDO_HACIA_PASO", ACT_LIBRE, 0x004, 143, true},
    {37, "EP_ANDANDO_A_PUNTO", ACT_LIBRE, 0x010, 143, true},
    {38, "EP_ANDANDO_POR_PASO", ACT_LIBRE, 0x010, 143, true},
    {39, "EP_FRENANDO", ACT_LIBRE, 0x002, 143, true},
    {40, "EP_FRENANDO_LLEGADA", ACT_LIBRE, 0x002, 143, true},
    {41, "EP_FRENADO", ACT_LIBRE, 0x002, 143, true},
    {42, "EP_GIRANDO_HACIA_PUNTO_ESQUIVANDO", ACT_LIBRE, 0x004, 143, true},
    {43, "EP_GIRANDO_HACIA_PASO_ESQUIVANDO", ACT_LIBRE, 0x004, 143, true},
    {44, "EP_ANDANDO_ESQUIVANDO", ACT_LIBRE, 0x010, 143, true},
    {45, "EP_ANDANDO_POR_PASO_ESQUIVANDO", ACT_LIBRE, 0x010, 143, true},
    {46, "EP_GIRANDO", ACT_SIN_CAMBIO, 0x004, 143, true},
    {47, "EP_MONTADO_GIRANDO_A_PUNTO", ACT_MONTADO, 0x004, 143, true},
    {48, "EP_MONTADO_GIRANDO_A_ANGULO", ACT_MONTADO, 0x004, 143, true},
    {49, "EP_ESCALA_GIRANDO", ACT_LIBRE, 0x004, 143, true},
    {50, "EP_ESCALA_MOVIENDO", ACT_ESCALA, 0x008, 143, true},
    {51, "EP_ESCALA_PARANDO", ACT_ESCALA, 0x008, 143, true},
    {52, "EP_ESCALA_QUIETO", ACT_ESCALA, 0x028, 143, false},
    {53, "EP_ESCALA_SALE_ARRIBA", ACT_ESCALA, 0x142, 143, true},
    {54, "EP_ESCALA_SALE_ARRIBA_2", ACT_ESCALA, 0x142, 143, true},
    {55, "EP_ESCALA_SALE_VALLA", ACT_ESCALA, 0x142, 143, true},
    {56, "EP_ESCALA_ENTRA_ARRIBA", ACT_ESCALA, 0x10A, 143, true},
    {57, "EP_ESCALA_ENTRA_VALLA", ACT_ESCALA, 0x10A, 143, true},
    {58, "EP_ESCALA_ENTRA_ARRIBA_ACCESO", ACT_ESCALA, 0x10A, 143, true},
    {59, "EP_ESCALA_ENTRA_ABAJO", ACT_ESCALA, 0x002, 143, true},
    {60, "EP_ESCALA_ENTRA_ABAJO_ACCESO", ACT_ESCALA, 0x002, 143, true},
    {61, "EP_ESCALA_SALE_ABAJO", ACT_ESCALA, 0x002, 143, true},
    {62, "EP_ESCALA_SALE_ABAJO_2", ACT_ESCALA, 0x002, 143, true},
    {63, "EP_ESCALA_ACCESO_GIRANDO", ACT_LIBRE, 0x004, 143, true},
    {64, "EP_ESCALA_A_VENTANA_T1", ACT_ESCALA, 0x00C, 143, true},
    {65, "EP_ESCALA_A_VENTANA_T2", ACT_ESCALA, 0x00C, 143, true},
    {66, "EP_GARFIO_APROXIMA", ACT_LIBRE, 0x004, 143, true},
    {67, "EP_GARFIO_ENTRA_ABAJO", ACT_GARFIO, 0x002, 143, true},
    {68, "EP_GARFIO_ENTRA_ARRIBA", ACT_GARFIO, 0x10A, 143, true},
    {69, "EP_GARFIO_ENTRA_VALLA", ACT_GARFIO, 0x10A, 143, true},
    {70, "EP_GARFIO_MOVIENDO", ACT_GARFIO, 0x008, 143, true},
    {71, "EP_GARFIO_PARANDO", ACT_GARFIO, 0x008, 143, true},
    {72, "EP_GARFIO_QUIETO", ACT_GARFIO, 0x028, 143, false},
    {73, "EP_VENTANA_A_GARFIO_T1", ACT_AIRE, 0x002, 143, true},
    {74, "EP_VENTANA_A_GARFIO_T2", ACT_AIRE, 0x00A, 143, true},
    {75, "EP_GARFIO_A_VENTANA_T1", ACT_GARFIO, 0x00C, 143, true},
    {76, "EP_GARFIO_A_VENTANA_T2", ACT_GARFIO, 0x00C, 143, true},
    {77, "EP_GARFIO_SALE_VALLA", ACT_GARFIO, 0x14A, 143, true},
    {78, "EP_GARFIO_SALE_ARRIBA", ACT_GARFIO, 0x142, 143, true},
    {79, "EP_GARFIO_SALE_ABAJO", ACT_GARFIO, 0x002, 143, true},
    {80, "EP_PALO_GIRANDO", ACT_LIBRE, 0x004, 143, true},
    {81, "EP_PALO_EMPEZANDO", ACT_PALO, 0x002, 143, true},
    {82, "EP_POSTE_CABLE_EMPEZANDO", ACT_PALO, 0x002, 143, true},
    {83, "EP_PALO_SALE_ABAJO", ACT_LIBRE, 0x042, 143, true},
    {84, "EP_PALO_MOVIENDO", ACT_PALO, 0x008, 143, true},
    {85, "EP_PALO_QUIETO", ACT_PALO, 0x028, 143, false},
    {86, "EP_PALO_QUIETO_2", ACT_PALO, 0x028, 143, true},
    {87, "EP_ENCARAMARSE_GIRANDO", ACT_LIBRE, 0x104, 143, true},
    {88, "EP_ENCARAMANDOSE", ACT_LIBRE, 0x142, 143, true},
    {89, "EP_SALTO_BARANDA_GIRANDO", ACT_LIBRE, 0x004, 143, true},
    {90, "EP_SALTANDO_BARANDA", ACT_AIRE, 0x10A, 143, true},
    {91, "EP_SALTANDO_TRAMPOLIN", ACT_LIBRE, 0x10A, 143, true},
    {92, "EP_POSTE_CABLE_GIRANDO", ACT_LIBRE, 0x004, 143, true},
    {93, "EP_POSTE_CABLE_SUBIENDO", ACT_ENGANCHANDO, 0x008, 143, true},
    {94, "EP_PALO_A_BARRA", ACT_BARRA, 0x00A, 143, true},
    {95, "EP_BARRA_GIRANDO_HACIA", ACT_LIBRE, 0x004, 143, true},
    {96, "EP_BARRA_COLGANDOSE", ACT_ENGANCHANDO, 0x00A, 143, true},
    {97, "EP_BARRA_HACIA_EXTREMO", ACT_BARRA, 0x008, 143, true},
    {98, "EP_BARRA_HACIA_PUNTO", ACT_BARRA, 0x008, 143, true},
    {99, "EP_BARRA_GIRANDO", ACT_BARRA, 0x009, 101, true},
    {100, "EP_BARRA_GIRANDO_2", ACT_BARRA, 0x009, 101, true},
    {101, "EP_BARRA_QUIETO", ACT_BARRA, 0x028, 143, false},
    {102, "EP_BARRA_QUIETO_2", ACT_BARRA, 0x008, 143, false},
    {103, "EP_BARRA_SOLTANDOSE", ACT_BARRA, 0x008, 143, true},
    {104, "EP_CAYENDO_DE_BARRA", ACT_AIRE, 0x10A, 143, true},
    {105, "EP_BARRA_SALE_A_PALO", ACT_PALO, 0x00A, 143, true},
    {106, "EP_CANALON_ENGANCHANDO", ACT_CANALON, 0x00A, 143, true},
    {107, "EP_CANALON_107", ACT_CANALON, 0x008, 143, true},
    {108, "EP_CANALON_QUIETO", ACT_CANALON, 0x028, 143, false},
    {109, "EP_CANALON_A_VENTANA", ACT_CANALON, 0x10B, 143, true},
    {110, "EP_VENTANA_SALTO_T1", ACT_AIRE, 0x102, 143, true},
    {111, "EP_VENTANA_SALTO_T2", ACT_AIRE, 0x10A, 143, true},
    {112, "EP_VENTANA_SALTO_T2_B", ACT_AIRE, 0x10A, 143, true},
    {113, "EP_VENTANA_CRUZANDO_T1", ACT_AIRE, 0x102, 143, true},
    {114, "EP_VENTANA_CRUZANDO_T2", ACT_AIRE, 0x10A, 143, true},
    {115, "EP_VENTANA_CRUZADO", ACT_AIRE, 0x10A, 143, true},
    {116, "EP_VENTANA_COLANDOSE_T1", ACT_AIRE, 0x10A, 143, true},
    {117, "EP_VENTANA_COLANDOSE_T2", ACT_AIRE, 0x10A, 143, true},
    {118, "EP_VENTANA_A_ESCALA_T1", ACT_AIRE, 0x102, 143, true},
    {119, "EP_VENTANA_A_ESCALA_T2", ACT_AIRE, 0x10A, 143, true},
    {120, "EP_VENTANA_SALTO_LARGO_T1", ACT_AIRE, 0x102, 143, true},
    {121, "EP_VENTANA_SALTO_IMPULSO", ACT_AIRE, 0x10A, 143, true},
    {122, "EP_CAYENDO_122", ACT_AIRE, 0x10A, 143, true},
    {123, "EP_AGUA_ZAMBULLIDA_APROXIMA", ACT_LIBRE, 0x000, 143, true},
    {124, "EP_AGUA_ZAMBULLIDA", ACT_LIBRE, 0x142, 143, true},
    {125, "EP_AGUA_ZAMBULLIDA_APROXIMA_2", ACT_LIBRE, 0x000, 143, true},
    {126, "EP_AGUA_ZAMBULLIDA_2", ACT_LIBRE, 0x142, 143, true},
    {127, "EP_AGUA_ZAMBULLIDA_3", ACT_LIBRE, 0x142, 143, true},
    {128, "EP_SALTANDO_PRECIPICIO", ACT_AIRE, 0x10A, 143, true},
    {129, "EP_ENCARANDO_TRAMO", ACT_LIBRE, 0x000, 143, true},
    {130, "EP_PARED_GIRANDO", ACT_LIBRE, 0x000, 143, true},
    {131, "EP_PEGADO_PARED", ACT_PARED, 0x020, 143, false},
    {132, "EP_PARED_MOVIENDO", ACT_PARED, 0x000, 143, true},
    {133, "EP_CAYENDO", ACT_AIRE, 0x10B, 143, true},
    {134, "EP_CAYENDO_HACIA_PUNTO", ACT_AIRE, 0x10B, 143, true},
    {135, "EP_CAYENDO_DE_CABEZA", ACT_AIRE, 0x10B, 143, true},
    {136, "EP_CAYENDO_DE_PALO", ACT_AIRE, 0x10B, 143, true},
    {137, "EP_ATERRIZANDO", ACT_AIRE, 0x102, 143, true},
    {138, "EP_CAYENDO_DE_FACHADA", ACT_AIRE, 0x10B, 143, true},
    {139, "EP_CAMBIANDO_POSTURA", ACT_CAMBIO_POSTURA, 0x102, 143, true},
    {140, "EP_PREPARADO", ACT_LIBRE, 0x020, 143, true},
    {141, "EP_FINALIZANDO", ACT_SIN_CAMBIO, 0x020, 143, true},
    {142, "EP_PAUSADO", ACT_SIN_CAMBIO, 0x020, 143, false},
    {143, "EP_INTERRUMPIDO", ACT_SIN_CAMBIO, 0x020, 143, false},
    {144, "EP_PUERTA_GIRANDO", ACT_LIBRE, 0x004, 143, true},
    {145, "EP_PUERTA_ENTRANDO", ACT_AIRE, 0x002, 143, true},
    {146, "EP_PUERTA_CRUZANDO", ACT_AIRE, 0x002, 143, true},
    {147, "EP_PUERTA_SECTOR", ACT_AIRE, 0x002, 143, true},
    {148, "EP_DERRIBANDO_PUERTA", ACT_LIBRE, 0x002, 143, true},
    {149, "EP_FACHADA_QUIETO", ACT_FACHADA, 0x028, 143, false},
    {150, "EP_FACHADA_HACIA_PUNTO", ACT_FACHADA, 0x00C, 143, true},
    {151, "EP_FACHADA_HACIA_PUNTO_CAMBIO", ACT_FACHADA, 0x00C, 143, true},
    {152, "EP_FACHADA_CAMBIANDO", ACT_FACHADA, 0x00C, 143, true},
    {153, "EP_FACHADA_PEGANDOSE", ACT_FACHADA, 0x18C, 143, true},
    {154, "EP_FACHADA_PEGANDOSE_SIN_ANIMACION", ACT_FACHADA, 0x18C, 143, true},
    {155, "EP_FACHADA_PEGANDOSE_ARRIBA", ACT_FACHADA, 0x18C, 143, true},
    {156, "EP_FACHADA_GIRANDO", ACT_LIBRE, 0x004, 143, true},
    {157, "EP_FACHADA_GIRANDO_2", ACT_LIBRE, 0x004, 143, true},
    {158, "EP_FACHADA_158", ACT_LIBRE, 0x004, 143, true},
    {159, "EP_FACHADA_GIRANDO_ARRIBA", ACT_LIBRE, 0x004, 143, true},
    {160, "EP_FACHADA_A_VENTANA_T1", ACT_FACHADA, 0x10C, 143, true},
    {161, "EP_FACHADA_A_VENTANA_T2", ACT_FACHADA, 0x10C, 143, true},
    {162, "EP_FACHADA_A_VALLA", ACT_LIBRE, 0x14C, 143, true},
    {163, "EP_FACHADA_SALE_ARRIBA", ACT_LIBRE, 0x14C, 143, true},
    {164, "EP_FACHADA_A_CABLE", ACT_AIRE, 0x00C, 143, true},
    {165, "EP_VENTANA_A_FACHADA_T1", ACT_FACHADA, 0x102, 143, true},
    {166, "EP_VENTANA_A_FACHADA_T2", ACT_FACHADA, 0x10A, 143, true},
    {167, "EP_FACHADA_PEGANDOSE_VALLA", ACT_FACHADA, 0x18A, 143, true},
    {168, "EP_FACHADA_GIRANDO_VALLA", ACT_LIBRE, 0x004, 143, true},
    {169, "EP_FACHADA_SUBIENDO", ACT_FACHADA, 0x00C, 143, true},
    {170, "EP_FACHADA_BAJANDO", ACT_FACHADA, 0x00C, 143, true},
    {171, "EP_FACHADA_PARANDO", ACT_FACHADA, 0x028, 143, true},
    {172, "EP_PAD_ANDANDO", ACT_LIBRE, 0x004, 143, true},
    {173, "EP_FACHADA_MANUAL", ACT_FACHADA, 0x00C, 143, true},
    {174, "EP_PAD_BARRA", ACT_BARRA, 0x008, 101, true},
    {175, "EP_PAD_BARRA_GIRANDO", ACT_BARRA, 0x008, 101, true},
    {176, "EP_PAD_PARANDO", ACT_LIBRE, 0x002, 143, true},
    {177, "EP_PARACAIDAS", ACT_AIRE, 0x10A, 143, true},
    {178, "EP_GANCHO_VOLVIENDO", ACT_LIBRE, 0x100, 143, true},
    {179, "EP_GANCHO_SALIENDO", ACT_LIBRE, 0x100, 143, true},
    {180, "EP_TROPEZADO_CABLE", ACT_LIBRE, 0x102, 143, true},
    {181, "EP_ESPERA_CONFIGURADO", ACT_LIBRE, 0x020, 143, true},
};

TEST(TablaEstadosPeaton, MatchesTheMovementModeTableRowByRow)
{
    ASSERT_EQ(std::size(kTablaModos), size_t(NUM_ESTADOS_PEATON));
    for (const FilaModo& f : kTablaModos) {
        const RegistroEstado* r = GetRegistroEstado(f.estado);
        ASSERT_NE(r, nullptr) << f.nombre;
        EXPECT_EQ(r->actividad, f.modo) << f.nombre;
        EXPECT_EQ(r->flags, f.flags) << f.nombre;
        EXPECT_EQ(r->estadoAbortar, f.siguiente) << f.nombre;
        EXPECT_EQ(r->tieneManejador, f.manejador) << f.nombre;
        EXPECT_EQ(r->manejador != nullptr, f.manejador) << f.nombre;
    }
}

TEST(TablaEstadosPeaton, MatchesTheActivityTableRowByRow)
{
    ASSERT_EQ(std::size(kTablaActividades), size_t(NUM_ESTADOS_PEATON));
    for (const FilaActividad& f : kTablaActividades) {
        const RegistroEstado* r = GetRegistroEstado(f.estado);
        ASSERT_NE(r, nullptr) << f.nombre;
        EXPECT_STREQ(GetNombreEstadoPeaton(f.estado), f.nombre);
        EXPECT_EQ(r->actividad, f.actividad) << f.nombre;
        EXPECT_EQ(r->flags, f.flags) << f.nombre;
        EXPECT_EQ(r->estadoAbortar, f.abortar) << f.nombre;
        EXPECT_EQ(r->tieneManejador, f.manejador) << f.nombre;
    }
}

TEST(TablaEstadosPeaton, EndsWithTheClosingRowAndKnowsNoOtherState)
{
    const RegistroEstado& cierre = TablaEstadosPeaton[NUM_ESTADOS_PEATON];
    EXPECT_EQ(cierre.actividad, ACT_SIN_CAMBIO);
    EXPECT_EQ(cierre.estadoAbortar, 182);
    EXPECT_EQ(cierre.flags, 0u);
    EXPECT_FALSE(cierre.tieneManejador);
    for (const int32_t fuera : {-1, 182, 1000}) {
        EXPECT_EQ(GetRegistroEstado(fuera), nullptr) << fuera;
        EXPECT_EQ(GetNombreEstadoPeaton(fuera), nullptr) << fuera;
    }
}

// Each family owns the handlers of its rows; a row without handler has none.
TEST(TablaEstadosPeaton, EveryHandlerHasAFamilyAndOnlyHandlersHaveOne)
{
    for (int32_t e = 0; e < NUM_ESTADOS_PEATON; ++e) {
        const RegistroEstado& r = TablaEstadosPeaton[e];
        EXPECT_EQ(r.familia != FAM_NINGUNA, r.tieneManejador) << GetNombreEstadoPeaton(e);
        EXPECT_NE(r.familia, FAM_BASE) << GetNombreEstadoPeaton(e);
        EXPECT_NE(r.familia, FAM_NUCLEO) << GetNombreEstadoPeaton(e);
    }
}

// The states whose handler does nothing yet because its family is not built. The list shrinks
// as the families land.
TEST(TablaEstadosPeaton, HandlersOfFamiliesNotBuiltYet)
{
    std::vector<int32_t> sinConstruir;
    for (int32_t e = 0; e < NUM_ESTADOS_PEATON; ++e)
        if (TablaEstadosPeaton[e].tieneManejador && !IsFamiliaConstruida(TablaEstadosPeaton[e].familia))
            sinConstruir.push_back(e);
    std::vector<int32_t> esperados;
    for (int32_t e = 0; e < NUM_ESTADOS_PEATON; ++e)
        if (!std::set<int32_t>{0,   1,   23,  24,  25,  26,  27,  28,  34,  35,  36,  37,  38,  39,  40,
                               41,  42,  43,  44,  45,  46,  47,  48,  52,  72,  85,  101, 102, 108, 130,
                               131, 132, 139, 141, 142, 143, 144, 145, 146, 147, 148, 149, 172, 176, 181}
                 .count(e))
            esperados.push_back(e);
    // Diving under water and the dives from the shore.
    std::erase_if(esperados, [](int32_t e) { return (e >= 29 && e <= 33) || (e >= 123 && e <= 127); });
    EXPECT_EQ(sinConstruir, esperados);
}

// The operation list: the interface's slots in order, the destructor first, then the four the
// pedestrian motor adds; the base keeps 30 of them.
TEST(OperacionesPeaton, FollowTheInterfaceSlotBySlot)
{
    ASSERT_EQ(NUM_OPERACIONES_PEATON, int32_t(NUM_OPERACIONES_MOTOR) + 4);
    EXPECT_STREQ(TablaOperacionesPeaton[0].nombre, "~MotorPeaton");
    for (uint32_t i = 1; i < NUM_OPERACIONES_MOTOR; ++i)
        EXPECT_STREQ(TablaOperacionesPeaton[i].nombre, NOMBRES_OPERACIONES_MOTOR[i]) << i;
    const char* const anadidas[] = {"GetIndicadorPuerta", "IsAndandoSigiloso", "ColisionaEnPosicion",
                                    "IsPoligonoBloqueante"};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_STREQ(TablaOperacionesPeaton[NUM_OPERACIONES_MOTOR + uint32_t(i)].nombre, anadidas[i]);
    std::set<std::string> base;
    for (const OperacionPeaton& o : TablaOperacionesPeaton)
        if (o.familia == FAM_BASE) base.insert(o.nombre);
    EXPECT_EQ(base, (std::set<std::string>{"SetBicho",
                                           "DesplazaEnHabitaculo",
                                           "GetEstadoMovimiento",
                                           "IrA",
                                           "IrAConVelocidad",
                                           "IrAPunto",
                                           "MueveA",
                                           "SituaEnArista",
                                           "SituaEnGrafo",
                                           "IrAParametroArista",
                                           "CambiaDeArista",
                                           "Reservado77",
                                           "IrAPuntoDeRuta",
                                           "SetVelocidadAngularGrados",
                                           "ConduceSimple",
                                           "Sigue",
                                           "GetVelocidadVector",
                                           "GetPosicionRuta",
                                           "GetNumPuntosRuta",
                                           "Reservado171",
                                           "Reservado175",
                                           "Reservado200",
                                           "ReaplicaGraficos",
                                           "RespondeAColision",
                                           "AplicaImpacto",
                                           "ChocaCon",
                                           "AplicaDesplazamiento",
                                           "ControlAccion2",
                                           "IsCaminoLibre",
                                           "CompruebaVolumenEnDestino"}));
}

// The operations that keep the base's answer until their family is built; the list shrinks as
// the families land.
TEST(OperacionesPeaton, OperationsOfFamiliesNotBuiltYet)
{
    int32_t sinConstruir = 0;
    std::set<std::string> construidas;
    for (const OperacionPeaton& o : TablaOperacionesPeaton) {
        if (!IsFamiliaConstruida(o.familia)) {
            ++sinConstruir;
        } else if (o.familia != FAM_BASE) {
            construidas.insert(o.nombre);
        }
    }
    EXPECT_EQ(construidas, (std::set<std::string>{"~MotorPeaton",
                                                  "Configura",
                                                  "IrAPosicion",
                                                  "IrAPosicionEntreOcupantes",
                                                  "IrAPosicionEscenario",
                                                  "SituaEnPosicion",
                                                  "UsaAutoTransfer",
                                                  "SigueCamino",
                                                  "SigueCaminoEntreOcupantes",
                                                  "AjustaDireccion",
                                                  "Libera",
                                                  "SetVelocidad",
                                                  "SetBloqueo",
                                                  "IsBloqueado",
                                                  "SetOpcionRuta",
                                                  "SetBichoSeguido",
                                                  "SetVelocidadAngular",
                                                  "GiraHacia",
                                                  "ParaSinAnimacion",
                                                  "IsPuedeSerInterrumpido",
                                                  "IsPegandoseAFachada",
                                                  "GetModuloVelocidad",
                                                  "GetVectorVelocidad",
                                                  "GetVelocidad",
                                                  "GetVelocidadMax",
                                                  "GetAceleracion",
                                                  "GetAnguloDestino",
                                                  "GetVelocidadAngularActual",
                                                  "GetVelocidadAngular",
                                                  "GetBichoSeguido",
                                                  "GetEscalaActual",
                                                  "GetCuerdaActual",
                                                  "IsOrientado",
                                                  "GetAnimacionActual",
                                                  "IsSinSuelo",
                                                  "GetOpcionRuta",
                                                  "IsCorriendoEnTierra",
                                                  "IsCorriendoEnAgua",
                                                  "IsEmergido",
                                                  "IsMoviendose",
                                                  "IsAnimacionLibre",
                                                  "IsInterrumpible",
                                                  "GetCableActual",
                                                  "AnulaAnguloExtra",
                                                  "IsNoEnElAire",
                                                  "Recoloca",
                                                  "ActualizaDestinoRuta",
                                                  "GetDesplazamiento",
                                                  "PruebaDesplazamiento",
                                                  "ControlAccion",
                                                  "GetIndicadorPuerta",
                                                  "ColisionaVolumenes",
                                                  "ColisionaConBichos",
                                                  "ColisionaConBicho",
                                                  "IsDestinoValido",
                                                  "ColisionaEnPosicion",
                                                  "IsPoligonoBloqueante",
                                                  "SetPosturaPorIndice",
                                                  "AplicaPosturaActual",
                                                  "PonPosturaNormal",
                                                  "SituaEnTierra",
                                                  "PonPostura11",
                                                  "SituaEnTierra2",
                                                  "PonPosturaConParametro",
                                                  "CambiaPostura",
                                                  "FijaPostura",
                                                  "PuedeEstarNormal",
                                                  "PuedeEstarEnPostura11",
                                                  "PuedeAdoptarModo",
                                                  "PuedeAdoptarModoEn",
                                                  "Para",
                                                  "Frena",
                                                  "Pausa",
                                                  "Reanuda",
                                                  "TerminaControlManual",
                                                  "Detiene",
                                                  "Inmoviliza",
                                                  "Muere",
                                                  "Desinmoviliza",
                                                  "Reservado144",
                                                  "IsMuerteEnSitio",
                                                  "IsPausado",
                                                  "SetTipoMarcha",
                                                  "EmpujaDesde",
                                                  "GetNombreAnimacionActual",
                                                  "IsBuceando",
                                                  "IsEnEstadoEspecial",
                                                  "Empuja",
                                                  "IsSobrePoligonoEspecial",
                                                  "ReiniciaEmpujes",
                                                  "ControlLateralIzquierda",
                                                  "ControlLateralDerecha",
                                                  "IsAndandoSigiloso",
                                                  "Serializa",
                                                  "InicioTick",
                                                  "CompruebaBordeAgua",
                                                  "AbandonaSoporte",
                                                  "GiraHaciaConVelocidad",
                                                  "OrientaEnHabitaculo",
                                                  "GiraEnHabitaculo",
                                                  "IsOrientandoseEnHabitaculo",
                                                  "GetAnguloExtra",
                                                  "AplicaPoligonoEspecial",
                                                  "EncaraObjeto",
                                                  "IrAPosicion3D",
                                                  "SigueCamino3D",
                                                  "Conduce",
                                                  "ReiniciaVelocidad",
                                                  "ControlAdelante",
                                                  "ControlAtras",
                                                  "ControlGiraIzquierda",
                                                  "ControlGiraDerecha",
                                                  "PonEnSuelo",
                                                  "Ahogarse",
                                                  "EmergeDirecto",
                                                  "EmergeEnSitio",
                                                  "Emerge",
                                                  "VerificaPostura",
                                                  "Sumerge",
                                                  "PuedeEmerger",
                                                  "PuedeSumergirse",
                                                  "MueveEnDireccion"}));
    EXPECT_EQ(sinConstruir, 80);
}

}  // namespace
