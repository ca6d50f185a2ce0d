// The order dispatcher: the one place through which every order for a character passes. In a
// single-player game it delivers the order at once to the character as a message of kind 4. In a
// network game it delivers nothing itself: it encodes the order into a small byte buffer and
// queues it; at the end of the turn the network game takes the queued orders into one message for
// every player, and every machine, the sender's included, decodes each order of that message and
// delivers it (`AplicaOrdenRecibida`), so that all machines run the same orders in the same turn
// and in the same order.
//
// An encoded order, little-endian and without padding: the target's name (zero-terminated, at
// most 31 characters), the type as 16 bits, the run byte (every type sends it), the player as 32
// bits, then the parameters in the form of the type's parameter kind. References travel by name
// (bichos, the dummy's bicho, cables), by index (facades), as a polygon number and scene index
// (-1 and -4947 for none) or as an edge's place among its polygon's edges; see
// CodificacionOrden.cpp.
//
// Decoding reads what peers sent, so it trusts nothing: a type outside 0-347, a name longer than
// 31 characters or an order cut short refuses the order (and the rest of its message, whose
// orders can no longer be found); a polygon or an edge out of range, or a name that finds
// nothing, leaves its parameter null; the cell bytes of a backpack order are read and dropped,
// never written over a cell. A decoded order is delivered only when its player may command the
// character, and an order that raises a mission event is never taken from the network.
//
// The running mission owns one dispatcher: it makes it with each mission or saved game, calls
// `Inicializa`, and deletes it when the mission closes. Queued orders are not saved.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Ordenes/Orden.h"

class Bicho;
class BufferBytes;
class Mundo;

class DespachadorOrdenes {
public:
    // The first capacity of the buffer of one encoded order; it grows for longer orders.
    static constexpr int32_t CAPACIDAD_MENSAJE = 102;
    // How a position without polygon travels.
    static constexpr int32_t POLIGONO_NULO = -1, ESCENA_NULA = -4947;
    // The shortest encoded order: an empty name, the type, the run byte and the player.
    static constexpr uint32_t TAM_MINIMO_ORDEN = 1 + 2 + 1 + 4;
    // The message kind that carries an order to a character.
    static constexpr int32_t MENSAJE_ORDEN = 4;
    // The longest description of the "ORDEN: " trace line, terminator included.
    static constexpr int32_t TAM_DESCRIPCION = 1000;

    DespachadorOrdenes();
    ~DespachadorOrdenes();
    DespachadorOrdenes(const DespachadorOrdenes&) = delete;
    DespachadorOrdenes& operator=(const DespachadorOrdenes&) = delete;

    // Checks the order-type table and takes whether a network game runs (`enRed`, fixed for the
    // dispatcher's life); 0 when the table is consistent, 1 otherwise (the dispatcher works on
    // regardless, uninitialised).
    int32_t Inicializa(bool red = false);
    void Libera() { inicializado = false; }
    bool IsInicializado() const { return inicializado; }
    bool IsEnRed() const { return enRed; }

    // Posts one order for one character. In a network game: the size of the queued encoded order
    // (0 when it cannot be encoded). Otherwise the order is traced while input is recorded or
    // played back and delivered at once; 0.
    int32_t EnviaOrden(Bicho* bicho, const Orden& orden);

    // A new buffer holding the encoded order, its write position at the end; null for a type
    // outside 0-347 or when memory runs out.
    std::unique_ptr<BufferBytes> CodificaOrden(const Bicho* bicho, const Orden& orden) const;
    // Reads one encoded order from the buffer's read position and moves past it. False, with the
    // outputs empty, when the order is malformed (see above); else the target (null when its name
    // finds nothing) and a new order record.
    bool DecodificaOrden(BufferBytes& buffer, Bicho*& bicho, std::unique_ptr<Orden>& orden) const;
    // Decodes the next order of a received message and delivers it to its character as an order
    // message (when the character exists and the order's player may command it). False when the
    // order is malformed: nothing is delivered and the rest of the message must be dropped.
    bool AplicaOrdenRecibida(BufferBytes& buffer);
    // The orders of one received message, as its header counts them: a count that the bytes left
    // cannot hold refuses the whole message (-1, nothing delivered); otherwise each order in turn
    // until the first malformed one. The number of orders read whole.
    int32_t AplicaOrdenesRecibidas(BufferBytes& buffer, int32_t cuenta);

    // Appends every queued order, in posting order, at the message's write position, empties the
    // queue and sets the pending byte count to 0. The network game sizes the message from
    // `GetBytesPendientes` and writes `GetNumPendientes` into its header before.
    void VuelcaOrdenes(BufferBytes& mensaje);
    int32_t GetNumPendientes() const { return int32_t(pendientes.size()); }
    int32_t GetBytesPendientes() const { return bytesPendientes; }

    // The description of an order written into the trace: the target, the type's name, the run
    // flag and the player; at most `TAM_DESCRIPCION - 1` characters.
    static void DescribeOrden(const Bicho* bicho, const Orden& orden, char (&texto)[TAM_DESCRIPCION]);

private:
    bool PuedeMandar(const Orden& orden, Bicho* bicho) const;

    bool inicializado = false;
    bool enRed = false;
    int32_t capacidadMensaje = CAPACIDAD_MENSAJE;
    int32_t bytesPendientes = 0;
    std::vector<std::unique_ptr<BufferBytes>> pendientes;
};

// The encoding and decoding of one order against a world (null: no world, every reference travels
// as none and resolves to none); the dispatcher uses the running world.
bool CodificaOrdenEn(BufferBytes& buffer, const Bicho* bicho, const Orden& orden, Mundo* mundo);
bool DecodificaOrdenDe(BufferBytes& buffer, Bicho*& bicho, Orden& orden, Mundo* mundo);
