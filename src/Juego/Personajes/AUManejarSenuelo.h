// Switching a placed decoy on (order 47) or off (order 48) from afar with the decoy activator
// (action 8): the activator, an item whose kind data starts with the decoy it controls, receives
// event 48 or 49. A decoy that was hit, that somebody carries or that has no behaviour data
// refuses. The action does its work while taking the order and never stays running; every tick
// it publishes whether the character can work a decoy and whether that decoy, near or far,
// sounds.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUManejarSenuelo : public AccionUsuario {
public:
    static constexpr int32_t ID = 8;
    static constexpr int32_t TIPO_SENUELO = 5;
    static constexpr int32_t TIPO_ACTIVADOR = 93;
    static constexpr int32_t EVENTO_ACTIVA = 48;
    static constexpr int32_t EVENTO_DESACTIVA = 49;
    // Nearer than this (squared: 600 units) the character sees its decoy's state beside it.
    static constexpr float DISTANCIA_CERCA_2 = 360000.0f;
    static constexpr uint32_t ACCION_ACTIVADOR = 0x80000;  // accionesPosibles2
    static constexpr uint32_t ACCION_PONER_SENUELO = 0x10;  // accionesPosibles1
    static constexpr uint32_t ESTADO_SENUELO_ACTIVO_CERCA = 0x4;  // banderasEstado
    static constexpr uint32_t ESTADO_SENUELO_MUDO_CERCA = 0x8;
    static constexpr uint32_t SALIDA_SENUELO_ACTIVO_LEJOS = 0x200;  // salidasVentana
    static constexpr uint32_t SALIDA_SENUELO_MUDO_LEJOS = 0x400;

    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return false; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;

    // The decoy the activator controls; null without activator or decoy.
    static Bicho* GetSenueloDe(Bicho* activador);
};
