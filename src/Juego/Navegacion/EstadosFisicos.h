// What a character's body is doing (`Bicho::estadoFisico`): written by the motors, read by the
// behaviours, the animators and the interface. Data files name the codes by the enumerators'
// names; code 41 has no keyword.
#pragma once

#include <cstdint>

enum EstadoFisico : int32_t {
    FST_ANDANDO = 1,
    FST_ESCALANDO = 2,
    FST_PASANDO_CABLE = 3,
    FST_VOLANDO = 4,
    FST_NADANDO = 5,
    FST_BUCEANDO = 6,
    FST_ENHABITACULO = 7,
    FST_CAYENDO = 8,
    FST_SALTANDO_VALLA = 9,
    FST_ENCARAMANDOSE = 10,
    FST_AGACHADO = 11,
    FST_ENCORVADO = 12,
    FST_PEGADO_PARED = 13,
    FST_COGIENDO_ESCALA = 14,
    FST_SOLTANDO_ESCALA = 15,
    FST_ARRODILLADO = 16,
    FST_TUMBADO = 17,
    FST_VENTANA_ABAJO = 18,
    FST_VENTANA_LATERAL = 19,
    FST_TREPANDO = 20,
    FST_SALTANDO_TRANSFER = 21,
    FST_PASANDO_CANALON = 22,
    FST_SALTANDO = 23,
    FST_ANDANDO_DE_LADO = 24,
    FST_PARAPETADO_LATERAL = 25,
    FST_PARAPETADO_ABAJO = 26,
    FST_LLEVANDO_ALGO = 27,
    FST_APOSTADO_ESQUINA = 28,
    FST_PARAPETADO_ALTO = 29,
    FST_ESCALANDO_MURO = 30,
    FST_COGIENDO_MURO = 31,
    FST_SOLTANDO_MURO = 32,
    FST_ENTRANDO_HABITACULO = 33,
    FST_SALIENDO_HABITACULO = 34,
    FST_PEGANDOSE_A_FACHADA = 35,
    FST_CAMBIANDO_DE_FACHADA = 36,
    FST_ENFACHADA = 37,
    FST_VIGILANDO_VENTANA = 38,
    FST_EN_EXTERIOR_HABITACULO = 39,
    FST_BUSCANDO_EN_VENTANA = 40,
    FST_EN_CUERDA_GARFIO = 41,  // on a grappling-hook rope; no keyword
    FST_EN_PARACAIDAS = 42,
    FST_SUJETANDO_GANCHO = 43,
};
