// The part of a bicho that can ride in another bicho's cabin ("USAHAB"): it boards the bicho into
// a carrier (out of the world's lists, its physical state remembered), remembers where it boarded,
// and gets it off again: through the seat's exit animation when there is one, else at the place
// the cabin's exit flags choose, and as a last resort at a free spot searched around the carrier.
//
// Life: outside (`Abordo` 0) -> `SubeA` -> boarding (state 33) -> `TerminaTransicion` -> seated
// (state 7, or 39 outside the cabin) -> `BajaEn` -> placed outside at once, or `bajaPendiente`
// while the exit animation plays -> `Baja` -> outside.
#pragma once

#include <cstdint>

#include "base/GeneradorAleatorio.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class Habitaculo;
class NodoDatos;
class PoligonoMapa;
struct OcupacionPlaza;

// Physical states a passenger passes through.
constexpr int32_t FST_PASAJERO_ENTRANDO = 33;
constexpr int32_t FST_PASAJERO_SALIENDO = 34;
constexpr int32_t FST_PASAJERO_DENTRO = 7;
constexpr int32_t FST_PASAJERO_FUERA = 39;

// The exit modes: {mode, physical state, mobility class}. Mode 4 swims off with a random heading.
struct ModoBajada {
    int32_t modo;
    int32_t estado;
    int32_t movilidad;
};
inline constexpr ModoBajada TABLA_MODOS_BAJADA[] = {
    {0, 11, 3}, {1, 1, 0}, {2, 5, 2}, {3, 6, 1}, {4, 5, 2},
};
constexpr int32_t NUM_MODOS_BAJADA = 5;
constexpr int32_t NUM_CLASES_MOVILIDAD_BAJADA = 13;

class PasajeroBicho {
public:
    PasajeroBicho() = default;
    virtual ~PasajeroBicho() = default;
    PasajeroBicho(const PasajeroBicho&) = delete;
    PasajeroBicho& operator=(const PasajeroBicho&) = delete;

    // Reset, bound to the bicho, configured: 0 (1 without a bicho).
    int32_t Inicializa(Bicho* bicho, const NodoDatos* nodo);
    void Reinicia();

    bool SubeA(Bicho* portador, int32_t valor);
    void SetSubidaPendiente(Bicho* portador)
    {
        if (portador != nullptr) this->portador = portador;
    }
    // Nothing for a mode outside 0..4; else gets off with the mode's state and mobility.
    bool BajaEnModo(int32_t modo, bool flag);
    bool BajaEnModoConAngulo(int32_t modo, uint32_t angulo, bool flag);
    // False for a state of 44 or more, a mobility of 13 or more, or when no way finds a place.
    bool BajaEn(int32_t estado, int32_t movilidad, bool flag);
    void TerminaTransicion(bool mantenerEstado);
    // The exit animation has ended: the bicho is placed where it stands.
    void Baja();
    // A free spot around the carrier for the mobility of the exit mode; false when none.
    bool BuscaSitioLibre(int32_t estado, int32_t movilidad, Vector3D& punto, PoligonoMapa*& poligono, uint32_t& angulo);
    // Boards a pending carrier (after a load or the mission's start).
    void AlEntrarEnMundo();
    // The save block (one routine, both directions): 0, or 1 and nothing half-loaded kept.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    Bicho* GetDueno() const { return dueno; }
    OcupacionPlaza* GetRegistro() const { return registro; }
    void SetRegistro(OcupacionPlaza* valor) { registro = valor; }
    bool IsConductor() const { return conduce != 0; }
    bool IsAbordo() const { return abordo != 0; }
    bool IsBajaPendiente() const { return bajaPendiente != 0; }
    int32_t GetEstadoPrevio() const { return estadoPrevio; }
    int32_t GetModoBajada() const { return modoBajada; }
    Bicho* GetPortadorPendiente() const { return portador; }
    void MarcaPendiente() { pendiente = 1; }

private:
    Habitaculo* CabinaPortador() const;
    void PonEstadoFisico(int32_t estado);
    // Whether the bicho may stand at the point on that floor, coming from the carrier's height.
    bool AceptaSitio(const Vector3D& punto, PoligonoMapa* poligono, int32_t estado, int32_t movilidad,
                     float alturaPortador) const;
    bool BajaConAnimacion(bool flag);
    bool BajaSinAnimacion(bool conDefectos, bool soloDefectos);
    bool PruebaSalida(int32_t estado, int32_t movilidad);
    bool Sal(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo, int32_t estado, int32_t movilidad);
    void ColocaFuera(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo, int32_t estado);

    uint8_t configurado = 0;
    uint8_t pendiente = 0;
    Bicho* dueno = nullptr;
    OcupacionPlaza* registro = nullptr;
    // Saved: from `listasQuitadas` to `abordo`.
    uint32_t listasQuitadas = 0;
    uint32_t listasExcluidas = 0;
    uint8_t conduce = 0;
    uint8_t bajaPendiente = 0;
    uint8_t listasRestauradas = 0;
    int32_t estadoPrevio = 1;
    int32_t estadoBajada = 1;
    int32_t movilidadBajada = 0;
    uint32_t anguloForzado = 0;
    uint8_t hayAnguloForzado = 0;
    int32_t modoBajada = 1;
    int32_t abordo = 0;
    int32_t valorSubida = 0;
    Bicho* portador = nullptr;
    GeneradorAleatorio aleatorio;
};
