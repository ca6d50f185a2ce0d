// A wall of the world's wall list: something of the map the player can point at and that the
// characters' actions use (climbable walls, fences, facades, breakable walls, stretched cables).
// It owns one selection zone through which it is picked on the screen; the kinds configure it.
// Every wall is made by class name (`RegistroTiposPared`) and saved as that name followed by its
// save block.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class FlujoGrabaCarga;
class PoligonoMapa;

constexpr int32_t TAM_NOMBRE_AREA = 32;

// Kind flags (`Area::flags`).
constexpr int32_t AREA_VALLA = 0x100;
constexpr int32_t AREA_ENCARAMABLE = 0x200;
constexpr int32_t AREA_FACHADA = 0x40000;
constexpr int32_t AREA_GOLPEABLE = 0x100000;

// Kind numbers (`Area::numTipo`).
enum TipoArea : int32_t {
    TIPO_AREA = 0,  // also "Muro"
    TIPO_AREA_MURO_ESCALABLE = 1,
    TIPO_AREA_MURO_ENCARAMABLE = 2,
    TIPO_AREA_VALLA = 3,
    TIPO_AREA_FACHADA = 4,
    TIPO_AREA_PARED_GOLPEABLE = 5,
    TIPO_AREA_LINEA = 6,
};

class Area {
public:
    Area() = default;
    virtual ~Area();
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

    // Whether the screen point picks the wall: the zone's point protocol; false without a zone.
    virtual bool ContienePuntoPantalla(const GETransformacion& vista, PuntoPantalla punto);
    // The world point under the cursor: the zone's position, no polygon; false without a zone.
    virtual bool GetPuntoBajoPantalla(PuntoPantalla punto, const GETransformacion& vista, Vector3D* salida,
                                      PoligonoMapa** poligono);
    // The type text shown for the wall; none for the plain kind.
    virtual const char* GetTextoTipo() const { return nullptr; }
    // The save block (1 saves, 0 loads); 0 on success.
    virtual int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo);

    // Deletes the zone when configured, then no zone, the scenario given, configured; 0.
    int32_t Reinicia(int32_t nuevoEscenario);
    // When configured deletes the zone and clears configured; answers the previous flag.
    uint8_t LiberaForma();
    // Deletes the zone without touching configured.
    void BorraForma();
    // Forgets the zone and the scenario without deleting (before a load).
    void Vacia();
    // The zone's screen centre and radius, and its screen outline; nothing without a zone.
    void GetCentroYRadio(const GETransformacion& vista, PuntoPantalla& centro, int32_t& radioSalida) const;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) const;

    FormaVolumen* forma = nullptr;  // owned while configured
    char nombre[TAM_NOMBRE_AREA] = {};
    int32_t flags = 0;
    int32_t palabra = 0;  // kept and saved for the kinds
    int32_t escenario = 0;
    int32_t numTipo = TIPO_AREA;
    uint8_t configurada = 0;
};
