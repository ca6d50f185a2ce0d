// What hit a bicho: an impact code and the damage it does. The sender fills one (usually a
// local) from the code's template and hands its address with the impact event; the receiving
// behaviour and its health part read it and turn the code into damage and a death kind. The
// event's parameter (`ImpactoBicho`) is declared here too, so that any part that hurts a bicho
// (a live cable among them) can send one.
#pragma once

#include <cstdint>

class Bicho;
class Dummy;
class PoligonoMapa;

// The event that hands a bicho an `ImpactoBicho`.
constexpr int32_t EVENTO_IMPACTO = 5;

// The impact codes are 0 to 24, one template each.
constexpr int32_t NUM_PLANTILLAS_IMPACTO = 25;

// Classes: the damage field is the damage, or the receiver decides it (damage -1).
constexpr int32_t CLASE_IMPACTO_FIJO = 0;
constexpr int32_t CLASE_IMPACTO_RECEPTOR = 2;
constexpr int32_t CLASE_IMPACTO_RECEPTOR_B = 3;

// The four words a template gives.
struct PlantillaImpacto {
    int32_t codigo;
    int32_t extra;
    int32_t clase;
    int32_t dano;
};

// The template of a code 0 to 24.
const PlantillaImpacto& GetPlantillaImpacto(int32_t codigo);

class DescImpacto {
public:
    // Not valid: the words wait for `Inicializa`.
    DescImpacto() = default;
    ~DescImpacto() = default;

    // Copies template `nuevoCodigo` and marks the descriptor valid. Callers pass 0 to 24.
    void Inicializa(int32_t nuevoCodigo);
    // As `Inicializa`, then the extra word.
    void InicializaCon(int32_t nuevoCodigo, int32_t nuevoExtra);
    void SetValor(int32_t nuevoDano) { dano = nuevoDano; }
    // Copies the four words into another descriptor, which keeps its own valid byte.
    void Copia(DescImpacto* destino) const;

    bool IsValido() const { return valido != 0; }

    // Zero until a template is copied in, so that no word is ever read uninitialised.
    int32_t codigo = 0;
    int32_t extra = 0;
    int32_t clase = 0;
    int32_t dano = 0;
    uint8_t valido = 0;
};

// The parameters of the impact event.
struct ImpactoBicho {
    Bicho* fuente = nullptr;  // may be none
    Dummy* dummyFuente = nullptr;  // stands for the source when there is no source bicho
    DescImpacto* descriptor = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    PoligonoMapa* poligono = nullptr;
    int32_t retardo = 0;  // ticks before the life is applied
};
