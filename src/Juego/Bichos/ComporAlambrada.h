// Barbed wire: it marks its owner's floor polygon as barbed wire (characters cross it only through
// the map graph's barbed-wire passages) until it is cut with pliers or knocked down by a vehicle
// or an explosion, and it lists the places where soldiers wait while another one cuts it. Its
// record is published as kind 31.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Navegacion/EntornoMapaInvasion.h"

class PosicionNombrada;

// The bits a standing wire sets in its owner's first (the cutters' target class) and second
// object masks.
constexpr uint32_t MASCARA_A_CORTABLE = 0x4000;
constexpr uint32_t MASCARA_B_ALAMBRADA = 0x10000000;
// A waiting position's name, in characters with its end.
constexpr int32_t TAM_NOMBRE_ESPERA_ALAMBRADA = 32;
// The most waiting positions a wire keeps; a list or a save with more is refused.
constexpr int32_t MAX_ESPERAS_ALAMBRADA = 64;

struct NombreEsperaAlambrada {
    char texto[TAM_NOMBRE_ESPERA_ALAMBRADA] = {};
};

// The published record: the cutting place A and the far side B, each with its floor polygon, the
// waiting positions by name (in reverse order of the data) and resolved (in the data's order),
// whether a soldier is on his way to cut it and whether it is broken.
struct DatosAlambrada {
    Vector3D posA;  // "POSA"
    PoligonoMapa* poligonoA = nullptr;
    Vector3D posB;  // "POSB"
    PoligonoMapa* poligonoB = nullptr;
    std::vector<NombreEsperaAlambrada> nombres;  // "POSESPERA"
    std::vector<PosicionNombrada*> esperas;
    int32_t numEsperas = 0;
    uint8_t tocada = 0;  // event 156
    uint8_t rota = 0;
};

class ComporAlambrada : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_CHOQUE = 38;  // parameter: the bicho that touches it
    static constexpr int32_t EVENTO_CORTA = 46;
    static constexpr int32_t EVENTO_TOCADA = 156;  // parameter: see IsTocada

    ~ComporAlambrada() override { DestruyeBase(); }
    uint8_t Libera() override;
    // "ESC", "POSA" and "POSB" with the polygons containing them (1 when a point or its polygon is
    // missing), then "POSESPERA" whatever the result.
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Marks the owner's floor as barbed wire, publishes the record and the masks.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // Moves the selection zone to the owner and resolves the waiting positions by name.
    void PostActualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    // Broken once: the floor loses its barbed-wire mark, the graphic shows "ROTA".
    void Rompe();

    DatosAlambrada datos;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_ALAMBRADA; }
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }
};

// The wire's behaviour of a bicho publishing kind 31; null for any other bicho.
ComporAlambrada* GetComporAlambrada(const Bicho* bicho);
