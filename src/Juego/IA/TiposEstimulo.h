// The 52 stimulus kinds of a soldier's senses: each kind's fixed priority (higher wins), the
// subject class its stimuli are about, and four flags: alert (an accepted candidate raises the
// soldier's alert), reservation (the kind goes through the world's attention register first),
// group (kinds of the same non-zero group count as the same stimulus) and drop (a queue front of
// the kind gives way to any different candidate). Also the comparisons the queue is kept with.
#pragma once

#include <cstdint>

#include "Juego/IA/Estimulo.h"

constexpr int32_t NUM_TIPOS_ESTIMULO = 52;

// Subject classes.
enum ClaseEstimulo : int32_t {
    CLASE_NINGUNA = 0,
    CLASE_ENTIDAD = 1,
    CLASE_PUNTO = 2,
    CLASE_POSICION = 3,
    CLASE_DOS_POSICIONES = 4,
    CLASE_RUIDO = 5,
    CLASE_RECUERDO = 6,
    CLASE_OTRO = 7,
};

// The kinds named by the senses' code.
constexpr int32_t ESTIMULO_ENEMIGO = 4;
constexpr int32_t ESTIMULO_GRUPO_LEJANO = 3;
constexpr int32_t ESTIMULO_GRANADERO = 5;
constexpr int32_t ESTIMULO_PUNTO = 6;
constexpr int32_t ESTIMULO_AVISO = 7;
constexpr int32_t ESTIMULO_ALARMA_VISTA = 8;
constexpr int32_t ESTIMULO_ENEMIGO_RETRASADO = 10;
constexpr int32_t ESTIMULO_PUNTO_RETRASADO = 11;
constexpr int32_t ESTIMULO_INCIDENTE_RUIDO = 25;
constexpr int32_t ESTIMULO_INCIDENTE_2 = 34;
constexpr int32_t ESTIMULO_RECUERDO = 39;
constexpr int32_t ESTIMULO_SUELTA_OBJETO = 38;
constexpr int32_t ESTIMULO_DUDOSO = 37;

// The float that stands for "out of reach": another scenario, or no position.
constexpr float DISTANCIA_INFINITA = 3.4028235e38f;

struct FilaTipoEstimulo {
    int32_t prioridad;
    int32_t clase;
    uint8_t alerta;
    uint8_t reserva;
    int32_t grupo;
    uint8_t descarta;
};

// The row of a kind; kinds outside 0..51 read as kind 0.
const FilaTipoEstimulo& GetTipoEstimulo(int32_t tipo);
inline int32_t PrioridadEstimulo(int32_t tipo) { return GetTipoEstimulo(tipo).prioridad; }

// Same stimulus: equal kinds; else kinds of the same non-zero group; else a kind 5 against a kind
// 13 at the same position on the same polygon.
bool MismoEstimulo(const Estimulo& a, const Estimulo& b);
// Same subject: equal kinds and, by a's class, the same entity, point, position(s), noise code and
// source, remembered words or other subject.
bool MismoSujeto(const Estimulo& a, const Estimulo& b);
// 1 when a goes before b in the queue (equal kinds, or b of lower priority), else 2.
int32_t OrdenEstimulos(const Estimulo& a, const Estimulo& b);
