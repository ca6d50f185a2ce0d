// The movement manager's command programs: the table of 53 steps (each with its name and its cancel,
// brake, pause and resume handlers) and the 24 programs, each a fixed list of step indices. The
// tables are constant: running, braking, pausing or cancelling a command allocates nothing.
#pragma once

#include <cstdint>

#include "Juego/Motores/GestorMovimiento.h"

// The steps, by their index in the table.
enum IndicePasoMovimiento : uint8_t {
    PM_NULA = 0,
    PM_LANZA_SEC_LIBRE = 1,
    PM_QUITA_SEC_LIBRE = 2,
    PM_LANZA_SEC_TR = 3,
    PM_NOTIFICA_TR = 4,
    PM_PASA_PRIMER_TR = 5,
    PM_PASA_SIGUIENTE_TR = 6,
    PM_ATRAVIESA_TR = 7,
    PM_USARE_TR = 8,
    PM_NO_USARE_TR = 9,
    PM_ENFUNDA_ARMA = 10,
    PM_CAMBIA_POSTURA = 11,
    PM_CAMBIA_POSTURA_POS = 12,
    PM_CAMBIA_POSTURA_TR = 13,
    PM_CAMBIA_POS_A_SACO = 14,
    PM_SAL_DE_VENTANA = 15,
    PM_SAL_DE_FST_CHUNGO = 16,
    PM_VE_A_DESC_POS = 17,
    PM_VE_A_ANDAR = 18,
    PM_VE_A_NADAR = 19,
    PM_ZAMBULLETE = 20,
    PM_SAL_DEL_AGUA = 21,
    PM_TELEPORT = 22,
    PM_VE_A_PUNTO_MANEJO = 23,
    PM_GIRA = 24,
    PM_GIRA_HACIA_POS = 25,
    PM_GIRA_EN_HABITACULO = 26,
    PM_SIGUE_BICHO = 27,
    PM_RESERVA_POSICION = 28,
    PM_OCUPA_POSICION = 29,
    PM_LIBERA_POSICION = 30,
    PM_LIBERA_POSICION_CF = 31,
    PM_SUMERGE = 32,
    PM_EMERGE = 33,
    PM_FRENA = 34,
    PM_FRENA_PUNTO_MANEJO = 35,
    PM_ESPERA_SEC_TR = 36,
    PM_ESPERA_LLEGA_A_TR = 37,
    PM_ESPERA_ATRAVIESA_TR = 38,
    PM_ESPERA_SEC_LIBRE = 39,
    PM_ESPERA_TIEMPO = 40,
    PM_CUMPLE = 41,
    PM_ESPERA_MOTOR = 42,
    PM_ESPERA_FST_CHUNGO = 43,
    PM_ESPERA_POSTURA = 44,
    PM_ESPERA_POSTURA_SF = 45,
    PM_ESPERA_DISPARADOR = 46,
    PM_PEGATE_A_CULO = 47,
    PM_ESPERA_PATH_TOOL = 48,
    PM_ESPERA_PATH_TOOL_PARA_SI_VES_DESTINO = 49,
    PM_ESPERA_PUNTO_MANEJO = 50,
    PM_ESPERA_FRENADA_PT = 51,
    PM_ESPERA_FRENADA_PM = 52,
};

// The commands, by their program number.
enum ComandoMovimiento : int32_t {
    CM_NINGUNO = 0,
    CM_CANCELADO = 1,
    CM_IR_A_POSICION = 2,
    CM_IR_A_POSICION_IA = 3,
    CM_SALIR_DEL_AGUA = 4,
    CM_ENTRAR_EN_AGUA = 5,
    CM_APROXIMA = 6,
    CM_CRUZA_OBJETOS = 7,
    CM_IR_A_PUNTO_MANEJO = 8,
    CM_CRUZA_PUNTO_MANEJO = 9,
    CM_USA_PUNTO_MANEJO = 10,
    CM_RESTAURA_ESTADO = 11,
    CM_GIRA = 12,
    CM_GIRA_BARRIDO = 13,
    CM_GIRA_BARRIDO_RAPIDO = 14,
    CM_CAMBIA_ESTADO_LOGICO = 15,
    CM_FIJA_ESTADO_LOGICO = 16,
    CM_IR_Y_ENCARAR = 17,
    CM_FRENA_RUTA = 18,
    CM_FRENA_APROXIMACION = 19,
    CM_ESPERA = 20,
    CM_SIGUE = 21,
    CM_BUCEA = 22,
    CM_SUBE_A_SUPERFICIE = 23,
};

using FuncionPasoMovimiento = int32_t (*)(GestorMovimiento& g);
using ManejadorPasoMovimiento = void (*)(GestorMovimiento& g);

struct EntradaPasoMovimiento {
    const char* nombre;
    FuncionPasoMovimiento paso;
    ManejadorPasoMovimiento cancela;  // null: does nothing
    ManejadorPasoMovimiento frena;
    ManejadorPasoMovimiento pausa;
    ManejadorPasoMovimiento reanuda;
};

struct ProgramaMovimiento {
    const uint8_t* pasos;
    int32_t numPasos;
};

// What the manager's steps and handlers reach of it.
struct PasosMovimiento {
    static const EntradaPasoMovimiento TABLA[NUM_PASOS_MOVIMIENTO];
    static const ProgramaMovimiento PROGRAMAS[NUM_COMANDOS_MOVIMIENTO];

    // The step at an index of a program; `PM_NULA` past its end or for an unknown command, so that a
    // damaged state ends the command rather than reading outside the program.
    static uint8_t GetPaso(int32_t comando, int32_t indice);
    // Where a step first stands in a program; -1 when it is not there.
    static int32_t BuscaPaso(int32_t comando, uint8_t paso);

    // Puts the manager on the first step of a program without running it.
    static void CambiaComando(GestorMovimiento& g, int32_t comando);
    static void RestauraPostura(GestorMovimiento& g);
    static void ConfirmaPostura(GestorMovimiento& g);
    static void QuitaSecuencia(GestorMovimiento& g);
    // A target angle as turned near a carrier or a posture object (at most 35 degrees either way
    // of its half-turned heading); unchanged without one.
    static uint32_t LimitaAngulo(uint32_t angulo, const Bicho* referencia);
    // The binary angle from one point to another.
    static uint32_t Rumbo(float x0, float y0, float x1, float y1);
    // A route to the target position as the walk steps ask for it: 0 accepted.
    static uint32_t PideRuta(GestorMovimiento& g);
    static int32_t EstadoMotor(GestorMovimiento& g);

    // Fields of the manager that the steps read and write.
    static uint32_t& Estado(GestorMovimiento& g) { return g.palabraEstado; }
    static int32_t& Comando(GestorMovimiento& g) { return g.comando; }
    static int32_t& CuentaAtras(GestorMovimiento& g) { return g.cuentaAtras; }
    static int32_t& AnimacionSecuencia(GestorMovimiento& g) { return g.animacionSecuencia; }
    static PosMundo& PosicionObjetivo(GestorMovimiento& g) { return g.posicionObjetivo; }
    static uint32_t& AnguloObjetivo(GestorMovimiento& g) { return g.anguloObjetivo; }
    static CLista<Bicho*>& Lista(GestorMovimiento& g) { return g.objetosACruzar; }
    static EnlaceLista& Objetivo(GestorMovimiento& g) { return g.objetivo; }
    static Bicho*& ObjetoPostura(GestorMovimiento& g) { return g.objetoPostura; }
    static PosicionNombrada* PuntoManejo(GestorMovimiento& g) { return g.puntoManejo; }
    static int32_t Clase(GestorMovimiento& g) { return g.clase; }
    static uint32_t FlagsRuta(GestorMovimiento& g) { return g.flagsRuta; }
    static int32_t VelocidadGiro(GestorMovimiento& g) { return g.velocidadGiro; }
    static float& Velocidad(GestorMovimiento& g) { return g.velocidad; }
    static int32_t Postura(GestorMovimiento& g) { return g.postura; }
    static uint8_t& Corre(GestorMovimiento& g) { return g.corre; }
    static uint8_t OpcionSigue(GestorMovimiento& g) { return g.opcionSigue; }
    static int32_t ModoAproximacion(GestorMovimiento& g) { return g.modoAproximacion; }
    static float Margen(GestorMovimiento& g) { return g.margenLlegada; }
    static void Suelta(GestorMovimiento& g) { g.Suelta(); }
    static void VaciaLista(GestorMovimiento& g) { g.VaciaObjetosACruzar(); }
};
