// The rail routes of a computer-driven vehicle's patrol ("RECPATRULLA_RAIL"): named lists of steps
// such as driving along an edge of the manoeuvre graph to a parameter, waiting, turning the
// turret, firing at a point, raising a mission event or waiting for one. A bank holds the routes of
// one follower (`SeguidorRail`), the default route and where the follower stands.
//
//   "RECPATRULLA_RAIL" [ .NO_MARCHA_ATRAS 0 .RUTA_DEFECTO Ronda
//       .RUTAS ( [ .NOMBRE Ronda .ESCENARIO EXTERIOR .VEL_NORMAL 4 .LOOP 1
//                  .ESCALAS ( ( SIGUE_ARISTA [ .ID_ARISTA 7 .LAMBDA 0.5 .VEL VEL_RAPIDA ] )
//                             ( ESPERA [ .TIEMPO 30 ] ) ( ESPERA_EVENTO [ .FLI_EVENTO ABRE ] ) ) ] ) ]
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FlujoGrabaCarga;
class NodoDatos;
struct AristaManiobras;

enum TipoPasoRail : int32_t {
    PASO_RAIL_INVALIDO = 0,
    PASO_RAIL_SIGUE_ARISTA = 1,
    PASO_RAIL_ESPERA = 2,
    PASO_RAIL_ENCARA_TORRETA = 3,
    PASO_RAIL_DISPARA = 4,
    PASO_RAIL_LANZA_EVENTO = 5,
    PASO_RAIL_ESPERA_EVENTO = 6,
};

// How a turret step gives its angle.
enum ModoAnguloRail : int32_t {
    ANGULO_RAIL_LOCAL = 1,
    ANGULO_RAIL_MUNDO = 2,
    ANGULO_RAIL_HACIA_POSICION = 3,
};

struct PasoRutaRail {
    int32_t tipo = PASO_RAIL_INVALIDO;
    AristaManiobras* arista = nullptr;
    float lambda = 1.0f;
    int32_t tipoVelocidad = 1;  // 1 normal, 2 fast, 3 turbo
    uint8_t giraTorreta = 0;  // an edge step with a turret sub-step
    uint32_t angulo = 0;
    float posicion[3] = {};  // "POS_MUNDO"
    int32_t tiempo = 0;  // ticks
    int32_t modoAngulo = 0;
    uint32_t evento = 0;  // four-character code
    uint8_t nuevo = 0;
    int32_t escenario = 0;
};

constexpr uint32_t RUTA_RAIL_LOOP = 0x1;
constexpr int32_t LARGO_NOMBRE_RUTA_RAIL = 32;  // with the terminator

struct RutaRail {
    uint8_t valida = 0;
    char nombre[LARGO_NOMBRE_RUTA_RAIL] = {};
    int32_t escenario = 0;
    int32_t reservado = 0;
    float velocidades[3] = {1.0f, 2.0f, 3.0f};  // normal, fast, turbo
    int32_t tipoVelocidadDefecto = 1;
    std::vector<PasoRutaRail> pasos;
    uint32_t flags = 0;

    int32_t GetNumPasos() const { return static_cast<int32_t>(pasos.size()); }
    bool IsLoop() const { return (flags & RUTA_RAIL_LOOP) != 0; }
    // The speed of a type (1 to 3), else the default type's.
    float GetVelocidad(int32_t tipo) const;
};

// The four-character code of an event name: its first four characters, the first in the most
// significant byte; 0 for an empty name.
uint32_t CodigoEventoRail(const char* nombre);

class BancoRutasRail {
public:
    // Reads the "RECPATRULLA_RAIL" node: 1 when "RUTAS" is missing or empty, else 0; current
    // route = default route, step index -1.
    int32_t Lee(const NodoDatos* nodo);
    void Libera();
    // Step index -1, current route = default.
    void Reinicia();
    // The last valid route of that name (case ignored); null when none.
    RutaRail* BuscaRuta(const char* nombre);
    // Current route := the route of that name, step index 0: 0; 1 when none, nothing changes.
    int32_t SetRuta(const char* nombre);
    PasoRutaRail* GetPasoActual();
    // Whether the step index is at or past the current route's end (or there is no route).
    bool IsTerminada() const;
    // To the next valid step: past the end it wraps to 0 with "LOOP", else it stays at the end. A
    // looping route that has no valid step ends after one full pass.
    void Avanza();
    // The current and the default route, each as a presence word and, when present, a length
    // (the name's length + 1, at most 32) and the name with its terminator. On load a name that
    // matches no route gives none; a length out of range or beyond the bytes present fails (1).
    int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo);
    // The whole bank as a driver saves it, one routine both ways: the configured flag, the
    // no-reversing flag, the route count, the routes' presence word and each route (its fields in
    // order, each step with its edge as a presence word and identifier, found again in the step's
    // scenario's manoeuvre graph), then the route names of `GrabaCarga` and the step index. A load
    // that fails (a count beyond the bytes present, a step kind out of range, an edge not found, a
    // step index outside the current route) leaves the bank empty (1).
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    bool IsSinMarchaAtras() const { return sinMarchaAtras != 0; }
    int32_t GetNumRutas() const { return static_cast<int32_t>(rutas.size()); }
    RutaRail* GetRuta(int32_t i) { return i >= 0 && i < GetNumRutas() ? &rutas[std::size_t(i)] : nullptr; }
    RutaRail* GetRutaActual() const { return rutaActual; }
    RutaRail* GetRutaDefecto() const { return rutaDefecto; }
    int32_t GetIndicePaso() const { return indicePaso; }

private:
    int32_t GrabaCargaRuta(int32_t guardando, RutaRail** ruta, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;
    uint8_t sinMarchaAtras = 0;  // "NO_MARCHA_ATRAS"
    std::vector<RutaRail> rutas;
    RutaRail* rutaDefecto = nullptr;
    int32_t indicePaso = -1;
    RutaRail* rutaActual = nullptr;
};
