// The flamethrower (action 41): the character draws a carried flamethrower, burns with it and
// holsters it. While it burns, a flame entity follows the character's position and heading (at a
// window, the window dummy's, burning into the scene beyond) in the world's collision list, where
// its own behaviour (`ComporLlama`) sets fire to what it touches, and the fuel runs down a unit a
// tick (refilled instead while the mission makes the characters invulnerable).
//
// The flame entity is made once, at the first shot, from a data tree built in code (never from a
// text with the owner's name printed into it, so no name can change its structure), and reused.
// A stop order lets the flame burn at least 15 ticks; an order that replaces the action holsters
// first.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"

class ComporLanzallamas;
class NodoDatos;
class ReservaNodosTexto;

class AULanzallamas : public AccionUsuario {
public:
    static constexpr int32_t ID = 41;

    enum EstadoLanzallamas : int32_t {
        LLAMAS_INACTIVA = 0,
        LLAMAS_DESENFUNDANDO = 1,
        LLAMAS_LISTA = 2,
        LLAMAS_GIRANDO = 3,
        LLAMAS_ENFUNDANDO = 4,
        LLAMAS_PARANDO = 5,  // a stop asked while the flame is out
    };
    // The status-record bits: a flamethrower with fuel carried; active, drawing, holstering.
    static constexpr uint32_t PUEDE_LANZALLAMAS = 0x400000;
    static constexpr uint32_t BANDERA_ACTIVA = 0x20000;
    static constexpr uint32_t BANDERA_DESENFUNDANDO = 0x8000;
    static constexpr uint32_t BANDERA_ENFUNDANDO = 0x10000;
    // The shortest burn a stop order leaves.
    static constexpr int32_t TICKS_QUEMA_MINIMA = 15;
    // A flame's name: the owner's name, cut to this many characters, and "_L".
    static constexpr int32_t MAX_NOMBRE_DUENO_LLAMA = 29;

    ~AULanzallamas() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 162 to 165, 16, 17 and 18.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != LLAMAS_INACTIVA; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // The flame's name for an owner (32 bytes).
    static void NombreLlama(char* nombre, const char* dueno);
    // The flame's data tree in the store: its name, at the origin of the exterior scene, a
    // collision box `largo` ahead, `ancho` across and `alto` high, and its behaviour with its
    // owner's name.
    static const NodoDatos* NodoLlama(ReservaNodosTexto& reserva, const char* dueno, float ancho, float largo,
                                      float alto);

    int32_t GetEstado() const { return estado; }
    Bicho* GetLanzallamas() const { return lanzallamas; }
    Bicho* GetLlama() const { return llama; }
    bool IsDisparando() const { return disparando != 0; }
    bool IsEnfundarPendiente() const { return enfundarPendiente != 0; }
    bool IsDispararAlDesenfundar() const { return dispararAlDesenfundar != 0; }
    int32_t GetCuenta() const { return cuenta; }

private:
    enum PasoArma : int32_t { PASO_DESENFUNDAR = 0, PASO_DISPARAR = 1, PASO_PARAR = 2, PASO_ENFUNDAR = 3 };

    void ReiniciaCampos();
    ComporLanzallamas* Datos() const;
    void PonAnimacion(int32_t paso);
    void Desenfunda();
    void Dispara();
    void EmpiezaAQuemar();
    void CreaLlama();
    void ColocaLlama();
    void Quema();
    void DejaDeQuemar();
    void Enfunda();
    void Apunta(const PosMundo& punto);
    // The flame sound stopped and the stop sound played.
    void SonidoParada();
    void ApagaLlama();

    int32_t estado = LLAMAS_INACTIVA;
    Bicho* lanzallamas = nullptr;
    Bicho* llama = nullptr;
    uint8_t enfundarPendiente = 0;
    uint8_t dispararAlDesenfundar = 0;
    uint8_t disparando = 0;
    int32_t sonido = -1;
    int32_t cuenta = 0;
};
