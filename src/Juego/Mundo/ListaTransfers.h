// The mission's transfers: each joins a polygon of one scenario to a polygon, a position and a
// heading of another, so that a character who reaches the first can be carried to the second.
// Transfers marked automatic flag their origin polygon, so that pedestrians or vehicles that step
// on it are carried across without an order. Read once with the world, looked up by origin.
#pragma once

#include <cstdint>

#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "base/CLista.h"

class Mundo;
class NodoDatos;
class PoligonoMapa;

// Bits of `Transfer::automatico`; they set POLIGONO_AUTOTRANSFER_PEATONES and
// POLIGONO_AUTOTRANSFER_VEHICULOS on the origin polygon.
constexpr uint32_t AUTOTRANSFER_PEATONES = 1;
constexpr uint32_t AUTOTRANSFER_VEHICULOS = 2;

struct Transfer {
    PoligonoMapa* poligonoOrigen = nullptr;
    PoligonoMapa* poligonoDestino = nullptr;
    int32_t escenarioDestino = -1;
    float posicionDestino[3] = {};
    uint32_t anguloOrigen = 0;
    uint32_t anguloDestino = 0;
    uint32_t automatico = 0;
};

// Degrees as a binary angle (2^32 a turn), truncated and kept modulo 2^32; 0 for a value that is
// not a number.
uint32_t GradosAAnguloBinario(double grados);

class ListaTransfers {
public:
    ListaTransfers() = default;
    ~ListaTransfers() { Libera(); }
    ListaTransfers(const ListaTransfers&) = delete;
    ListaTransfers& operator=(const ListaTransfers&) = delete;

    // Reads every child of `nodo` as one transfer of `mundo`'s scenarios; an entry whose
    // scenarios or polygons are not found is dropped. Automatic origins are flagged through
    // `cambios` (none when null). Always 0; sets the loaded mark.
    int32_t Lee(const NodoDatos* nodo, Mundo& mundo, CaraCambiosSectores* cambios);
    // The first transfer read whose origin is `poligono`; null when none.
    Transfer* BuscaTransfer(const PoligonoMapa* poligono);
    void Libera();

    int32_t GetNumTransfers() const { return lista.GetCuenta(); }
    uint8_t cargada = 0;
    CLista<Transfer*> lista;

private:
    Transfer* LeeTransfer(const NodoDatos* entrada, Mundo& mundo);
};
