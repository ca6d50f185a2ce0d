// What the route search asks of the parts above it: the mobility rules of the map, the world's
// transfers, the bichos standing on polygons, and what doors, ladders and the searching bicho
// publish. The world implements it; the search reads nothing of theirs directly.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class FlagsMovimiento;
class PoligonoMapa;
class TramoPoligono;

// A point on a polygon.
struct PuntoRuta {
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
};

// What the search reads of a ladder: its length, its two ends (accesses 1 and 2), the optional
// accesses 3 and 4 (a null polygon when absent), the polygon edges on which it stands at access
// 1's and access 2's side, and whether it is in use.
struct EscalaRuta {
    float longitud = 0.0f;
    PuntoRuta accesos[4];
    TramoPoligono* tramosFinales[2] = {};
    bool ocupada = false;

    bool IsConAcceso3() const { return accesos[2].poligono != nullptr; }
    bool IsConAcceso4() const { return accesos[3].poligono != nullptr; }
};

// What the search reads of the passage object on a polygon (a door or a window into another
// scenario), and of the door standing on an interior door polygon.
struct PuertaRuta {
    bool ventana = false;  // a window: `salida` is the window's exit
    bool retenida = false;  // the hold flag
    bool bloqueada = false;  // the blocking word
    bool abierta = false;
    bool ocupada = false;  // the busy word
    bool retencion = false;  // held open or shut by someone
    bool soloTipo11 = false;  // only bichos of kind 11 may pass
    bool soloMarcados = false;  // only bichos with bit 0x400 of their flag word may pass
    bool restringida = false;  // the restriction byte of an interior door
    Vector3D posicion;  // the door's own position
    PuntoRuta salida;  // where one comes out on the far side
    PuntoRuta posiciones[2];  // the two sides of an interior door
};

// What the search reads of the bicho it searches for.
struct BichoRuta {
    int32_t tipo = 0;  // the kind number
    uint32_t flags = 0;
    bool montado = false;  // riding inside a vehicle
};

class EntornoBuscador {
public:
    virtual ~EntornoBuscador() = default;

    // Whether a mover of the class may stand on the polygon (`fueraMapa`: polygons outside the map
    // are allowed).
    virtual bool IsPoligonoApto(int32_t clase, const PoligonoMapa* poligono, const FlagsMovimiento* flags,
                                bool fueraMapa) = 0;
    // Whether a mover of the class may step from a location to the next across edge `tramo` of the
    // first one's polygon (`hayBicho`: a bicho stands on the second polygon).
    virtual bool IsTransicionApta(int32_t clase, int32_t tipoDesde, const PoligonoMapa* desde, int32_t tipoHasta,
                                  const PoligonoMapa* hasta, int32_t tramo, const FlagsMovimiento* flags, bool hayBicho,
                                  bool fueraMapa) = 0;
    // Between shallow water and deep water, either way.
    virtual bool IsTransicionAguaTierra(const PoligonoMapa* desde, const PoligonoMapa* hasta) = 0;

    // The transfer whose origin is the polygon: where it leads; false when there is none.
    virtual bool GetTransfer(const PoligonoMapa* poligono, PuntoRuta& destino) = 0;
    // The bicho standing on the polygon, or null.
    virtual Bicho* GetBichoSobrePoligono(const PoligonoMapa* poligono) = 0;
    // Whether the first byte of what the bicho publishes is clear (a shut interior door).
    virtual bool IsPrimerByteLibre(const Bicho* bicho) = 0;
    // The ladder-end markers listed in the polygon's zone entry, or null.
    virtual CLista<Bicho*>* GetMarcasEscala(PoligonoMapa* poligono) = 0;
    // A ladder-end marker: where it stands, the end it leads to (0: access 3, or 1 without it;
    // 1: access 4, or 2) and its ladder; false when the bicho is no marker.
    virtual bool LeeMarcaEscala(const Bicho* marca, Vector3D& posicion, uint8_t& lado, Bicho*& escala) = 0;
    virtual bool LeeEscala(const Bicho* escala, EscalaRuta& datos) = 0;
    // A door or window (behaviour kind 2 for a door); false for anything else.
    virtual bool LeePuerta(const Bicho* puerta, PuertaRuta& datos) = 0;
    virtual bool LeeBicho(const Bicho* bicho, BichoRuta& datos) = 0;
    // Whether the fence bicho is a special fence (crossed only with "FL_USA_VALLAS_ESPECIALES").
    virtual bool IsVallaEspecial(const Bicho* valla) = 0;
    // The ladder the bicho's motor says it is on, or null.
    virtual Bicho* GetEscalaActual(const Bicho* bicho) = 0;
};
