// The zones where searching enemy soldiers look for a lost target ("ZONAS_PERDIDAS_ALEMANES"):
// each names a zone of a scenario's floor and lists points to look at; the table indexes them by
// scenario so that the zone of a polygon is found among its scenario's zones.
#pragma once

#include <cstdint>
#include <memory>

class Mundo;
class NodoDatos;
class PoligonoMapa;

struct PuntoZonaPerdida {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

class ZonaPerdida {
public:
    // Reads "ZONA", "ESC" and "PUNTOS": 0, or 1 when the points cannot be allocated.
    int32_t Lee(const NodoDatos* nodo, const Mundo& mundo, int32_t indice);
    // Point i; (0, 0, 0) outside the list.
    PuntoZonaPerdida GetPunto(int32_t i) const;

    int32_t zona = -1;  // index in its scene's zone table
    int32_t escenario = -1;
    int32_t indice = 0;  // position in the table's zone array
    std::unique_ptr<PuntoZonaPerdida[]> puntos;
    int32_t numPuntos = 0;
    uint8_t cargada = 0;
};

class ZonasPerdidas {
public:
    // Reads the zones (none for a null node) and indexes them by scenario: 0, or 1 when a zone
    // could not be read or memory ran out.
    int32_t Lee(const NodoDatos* nodo, const Mundo& mundo);
    // The entry index of the polygon's zone (the last of its scenario's zones whose bit the
    // polygon carries): true when found.
    bool GetZonaDePoligono(const PoligonoMapa* poligono, int32_t& indice, const Mundo& mundo) const;
    const ZonaPerdida* GetZona(int32_t i) const { return i >= 0 && i < numZonas ? &zonas[i] : nullptr; }
    int32_t GetNumZonas() const { return numZonas; }
    void Libera();

    uint8_t cargado = 0;

private:
    int32_t numEscenarios = 0;
    std::unique_ptr<std::unique_ptr<ZonaPerdida*[]>[]> porEscenario;
    std::unique_ptr<int32_t[]> cuentas;
    std::unique_ptr<ZonaPerdida[]> zonas;
    int32_t numZonas = 0;
};
