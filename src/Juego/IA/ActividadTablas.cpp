#include "Juego/IA/ActividadTablas.h"

namespace {

constexpr int32_t NADA[] = {0};
constexpr int32_t I_38_35_36[] = {38, 35, 36, 0};
constexpr int32_t I_31[] = {31, 0};
constexpr int32_t I_31_30[] = {31, 30, 0};
constexpr int32_t I_12[] = {12, 0};
constexpr int32_t I_13[] = {13, 0};
constexpr int32_t I_14_3[] = {14, 3, 0};
constexpr int32_t I_13_14_3[] = {13, 14, 3, 0};
constexpr int32_t I_23_6_21_22[] = {23, 6, 21, 22, 0};
constexpr int32_t I_38[] = {38, 0};
constexpr int32_t I_45[] = {45, 0};
constexpr int32_t I_44[] = {44, 0};
constexpr int32_t I_26[] = {26, 0};
constexpr int32_t I_47[] = {47, 0};
constexpr int32_t I_4[] = {4, 0};

constexpr int32_t S = CONO_BARRE;
constexpr int32_t D = CONO_DETIENE;
constexpr int32_t G = CONO_IGUAL;

constexpr FilaFase FASES[NUM_FASES_ACTIVIDAD] = {
    {S, 0, NADA},  // 0
    {D, 8, NADA},  // 1
    {S, 30, NADA},  // 2
    {D, 39, I_38_35_36},  // 3
    {S, 30, NADA},  // 4
    {D, 8, NADA},  // 5
    {S, 30, NADA},  // 6
    {D, 30, NADA},  // 7
    {S, 30, NADA},  // 8
    {S, 30, NADA},  // 9
    {D, 31, NADA},  // 10
    {D, 31, NADA},  // 11
    {D, 31, NADA},  // 12
    {D, 31, NADA},  // 13
    {S, 31, NADA},  // 14
    {D, 8, NADA},  // 15
    {D, 8, NADA},  // 16
    {D, 8, NADA},  // 17
    {D, 8, NADA},  // 18
    {D, 8, NADA},  // 19
    {D, 0, NADA},  // 20
    {D, 0, NADA},  // 21
    {S, 31, I_31},  // 22
    {D, 31, I_31},  // 23
    {S, 0, I_31},  // 24
    {D, 0, I_31},  // 25
    {D, 0, I_31},  // 26
    {S, 31, I_31},  // 27
    {S, 31, I_31},  // 28
    {D, 31, I_31},  // 29
    {G, 31, I_31},  // 30
    {D, 31, I_31},  // 31
    {G, 31, I_31},  // 32
    {G, 31, I_31_30},  // 33
    {S, 31, I_31},  // 34
    {D, 31, I_12},  // 35
    {S, 31, I_12},  // 36
    {D, 27, I_13},  // 37
    {S, 27, I_13},  // 38
    {G, 27, I_13},  // 39
    {S, 27, I_13},  // 40
    {S, 27, I_13},  // 41
    {D, 27, I_14_3},  // 42
    {D, 27, I_14_3},  // 43
    {D, 27, I_14_3},  // 44
    {G, 27, I_14_3},  // 45
    {S, 27, I_14_3},  // 46
    {S, 27, I_13_14_3},  // 47
    {D, 27, I_13_14_3},  // 48
    {S, 27, I_13_14_3},  // 49
    {D, 41, I_23_6_21_22},  // 50
    {D, 41, I_23_6_21_22},  // 51
    {S, 41, I_23_6_21_22},  // 52
    {D, 41, I_23_6_21_22},  // 53
    {S, 0, NADA},  // 54
    {D, 0, NADA},  // 55
    {D, 0, NADA},  // 56
    {S, 39, NADA},  // 57
    {D, 39, NADA},  // 58
    {D, 39, NADA},  // 59
    {D, 39, NADA},  // 60
    {D, 34, NADA},  // 61
    {S, 34, NADA},  // 62
    {S, 34, NADA},  // 63
    {D, 34, NADA},  // 64
    {D, 48, NADA},  // 65
    {D, 48, NADA},  // 66
    {D, 43, NADA},  // 67
    {S, 43, NADA},  // 68
    {D, 43, NADA},  // 69
    {D, 43, NADA},  // 70
    {D, 43, NADA},  // 71
    {D, 38, I_38},  // 72
    {D, 38, I_38},  // 73
    {S, 38, I_45},  // 74
    {D, 38, I_45},  // 75
    {S, 44, I_44},  // 76
    {D, 44, I_44},  // 77
    {S, 26, I_26},  // 78
    {D, 26, I_26},  // 79
    {D, 26, I_26},  // 80
    {S, 26, NADA},  // 81
    {D, 26, NADA},  // 82
    {D, 26, NADA},  // 83
    {D, 0, NADA},  // 84
    {D, 0, NADA},  // 85
    {D, 0, NADA},  // 86
    {D, 48, NADA},  // 87
    {D, 47, I_47},  // 88
    {D, 47, I_47},  // 89
    {D, 47, I_47},  // 90
    {D, 47, I_47},  // 91
    {D, 0, NADA},  // 92
    {D, 4, I_4},  // 93
    {D, 4, I_4},  // 94
    {S, 31, NADA},  // 95
    {S, 31, NADA},  // 96
    {G, 31, NADA},  // 97
    {G, 31, NADA},  // 98
    {G, 31, NADA},  // 99
    {S, 31, NADA},  // 100
    {S, 31, NADA},  // 101
    {S, 31, NADA},  // 102
    {S, 31, NADA},  // 103
    {G, 31, NADA},  // 104
    {S, 0, NADA},  // 105
    {G, 0, NADA},  // 106
    {G, 0, NADA},  // 107
    {S, 0, NADA},  // 108
    {G, 0, NADA},  // 109
    {G, 11, NADA},  // 110
    {G, 0, NADA},  // 111
    {G, 0, NADA},  // 112
    {G, 0, NADA},  // 113
    {G, 0, NADA},  // 114
    {G, 45, NADA},  // 115
    {S, 41, NADA},  // 116
    {D, 41, NADA},  // 117
    {D, 41, NADA},  // 118
    {D, 41, NADA},  // 119
    {D, 41, NADA},  // 120
    {G, 41, NADA},  // 121
    {G, 41, NADA},  // 122
    {D, 45, NADA},  // 123
    {D, 45, NADA},  // 124
    {D, 45, NADA},  // 125
    {D, 45, NADA},  // 126
    {G, 8, NADA},  // 127
    {G, 18, NADA},  // 128
    {G, 18, NADA},  // 129
    {G, 18, NADA},  // 130
    {G, 40, NADA},  // 131
    {G, 8, NADA},  // 132
    {G, 8, NADA},  // 133
    {G, 8, NADA},  // 134
    {G, 8, NADA},  // 135
    {D, 9, NADA},  // 136
    {D, 9, NADA},  // 137
    {D, 9, NADA},  // 138
    {D, 9, NADA},  // 139
    {D, 8, NADA},  // 140
    {G, 37, NADA},  // 141
    {G, 0, NADA},  // 142
    {G, 37, NADA},  // 143
    {G, 37, NADA},  // 144
    {G, 0, NADA},  // 145
};

constexpr uint32_t MASCARAS_ESTADO[NUM_ESTADOS_SOLDADO] = {0,      0,      0x2206, 0x2206, 0x10,  0,      0,
                                                           0x2206, 0x2206, 0x216,  0x216,  0x216, 0x2206, 0x216,
                                                           0x2206, 0x2206, 0,      0x2206, 0x216};

constexpr uint32_t M_2206 = 0x2206;
constexpr uint32_t M_220E = 0x220E;
constexpr uint32_t MASCARAS_ACTIVIDAD[NUM_ACTIVIDADES + 1] = {
    0,  // 0
    M_2206, M_2206, M_2206, M_2206, M_2206, M_2206, M_2206, M_2206, M_2206, M_2206,  // 1-10
    M_2206, M_2206, M_2206, M_220E, M_220E, M_2206, M_2206, M_220E, M_220E, M_220E,  // 11-20
    M_220E, M_2206, M_2206, M_2206, M_2206, M_220E, M_220E, M_220E, M_220E, M_2206,  // 21-30
    M_2206, 0x206,  M_220E, M_2206, M_220E, M_220E, M_220E, M_220E, M_2206, M_2206,  // 31-40
    M_220E, M_220E,  // 41-42
};

constexpr uint32_t MASCARAS_ESTADO5[3] = {0x2000, 0x2000, 0x2206};

// Keeps a drawn weapon: 1, 2, 6, 7, 8, 12, 13, 22, 24, 25, 33, 39, 40 and 42. Carried out here:
// 1-25, 27-42.
constexpr FilaActividad ACTIVIDADES[NUM_ACTIVIDADES + 1] = {
    {0, 0},  // 0
    {1, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 1},  // 1-8
    {0, 1}, {0, 1}, {0, 1}, {1, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 1},  // 9-16
    {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}, {0, 1}, {1, 1},  // 17-24
    {1, 1}, {0, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1},  // 25-32
    {1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}, {1, 1},  // 33-40
    {0, 1}, {1, 1},  // 41-42
};

}  // namespace

const FilaFase* GetFilaFase(int32_t fase) { return fase >= 0 && fase < NUM_FASES_ACTIVIDAD ? &FASES[fase] : nullptr; }

uint32_t MascaraEstado(int32_t estado)
{
    return estado >= 0 && estado < NUM_ESTADOS_SOLDADO ? MASCARAS_ESTADO[estado] : 0;
}

uint32_t MascaraActividad(int32_t actividad)
{
    return actividad >= 0 && actividad <= NUM_ACTIVIDADES ? MASCARAS_ACTIVIDAD[actividad] : 0;
}

uint32_t MascaraComando(int32_t tipo)
{
    if (tipo < 0 || tipo >= NUM_TIPOS_COMANDO || tipo == 0 || tipo == 9) return 0;
    return tipo == 17 ? 0x2206 : 0x220E;
}

uint32_t MascaraEstado5(int32_t tipo) { return tipo >= 0 && tipo < 3 ? MASCARAS_ESTADO5[tipo] : 0; }

uint32_t MascaraEstado8(int32_t tipo) { return tipo >= 0 && tipo < 4 ? 0x220E : 0; }

const FilaActividad* GetFilaActividad(int32_t actividad)
{
    return actividad >= 1 && actividad <= NUM_ACTIVIDADES ? &ACTIVIDADES[actividad] : nullptr;
}
