// One entry of the mission's bank of named positions: a named place in a scenario with a facing
// angle, a logical posture to take there, an optional target zone and an optional transfer object
// (a window or door bicho opened while someone uses the place). One bicho at a time occupies or
// reserves a position.
#pragma once

#include <cstdint>

#include "Juego/Mapa/BancoPosiciones.h"

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;
struct ZonaNombrada;

// Reads the child "ESTADO_LOGICO" of a node into a logical state index: 0 and the index unchanged
// when absent; 1 (index -1) for an unknown name. Handed over by the part that owns the logical
// states; while none is given a node that names a state cannot be read (1).
using LeeEstadoLogicoFn = int32_t (*)(const NodoDatos* nodo, int32_t& indice, const char* contexto);
void PonLeeEstadoLogico(LeeEstadoLogicoFn funcion);

// The window behaviour's opening, closing and open test of a window bicho (behaviour kind 1),
// handed over by the part that builds windows; while none is given windows are not touched.
struct OperacionesVentana {
    void (*abre)(Bicho*) = nullptr;
    void (*cierra)(Bicho*) = nullptr;
    bool (*isAbierta)(Bicho*) = nullptr;
};
void PonOperacionesVentana(const OperacionesVentana& operaciones);
const OperacionesVentana& GetOperacionesVentana();

class PosicionNombrada : public Posicion {
public:
    // 0, or the error of the failing part ("POS", "ESTADO_LOGICO"); the position stays invalid.
    int32_t Lee(const NodoDatos* nodo) override;
    void ResuelveReferencias() override { Enlaza(); }
    void ActualizaPosicion() override { TomaPosicionDeTransfer(); }

    int32_t Reinicia();
    // 0, or 1 for a name longer than 31 characters (nothing changes).
    int32_t SetNombre(const char* texto);
    const PosMundo& GetPosicion() const { return posicion; }

    void Ocupa(Bicho* bicho);
    void Reserva(Bicho* bicho);
    void DejaReserva();
    void ReservaYCierra();
    void Libera(Bicho* bicho);
    void LiberaSiempre();
    void SetOcupante(Bicho* bicho);
    void AbreTransfer();
    void CierraTransfer();
    // After a load: the occupant and the transfer object by their names; 0, or 1 when a name was
    // not found.
    int32_t Enlaza();
    // A window post takes its transfer bicho's place.
    void TomaPosicionDeTransfer();
    int32_t PostCarga(int32_t direccion);
    // Saves (non-zero) or loads (0) the position's record, field by field; 0, or 1 when the
    // stream fails.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Fields after the base's name flag, name and position, in their saved order.
    uint8_t valida = 0;
    uint8_t mantieneTransfer = 0;
    char nombreOcupante[TAM_NOMBRE_POSICION] = {};
    char nombreZona[TAM_NOMBRE_POSICION] = {};
    int32_t estado = 0;
    int32_t escenarioZona = -1;
    uint32_t angulo = 0;
    Bicho* transfer = nullptr;
    char nombreTransfer[TAM_NOMBRE_POSICION] = {};
    Bicho* ocupante = nullptr;
    ZonaNombrada* zona = nullptr;

private:
    void BuscaZona();
};

// Makes an empty named position, for the bank (`PonCreaPosicion`).
Posicion* CreaPosicionNombrada();
// The scene of the position's polygon; -1 without one.
int32_t GetNumEscenarioDePosicion(const PosicionNombrada* posicion);
bool IsParapetoAbajo(const char* texto);
