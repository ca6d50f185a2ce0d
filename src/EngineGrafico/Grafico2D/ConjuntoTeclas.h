// The set of held keys as bits over a fixed table of eighteen virtual-key codes; also used as a
// plain set of mouse-button bits.
#pragma once

#include <cstdint>

class ConjuntoTeclas {
public:
    static constexpr int32_t NUM_TECLAS = 18;

    int32_t Crea();
    void Libera() { creado = 0; }
    int32_t GetNumTeclas() const { return NUM_TECLAS; }
    // The virtual-key code of table entry i (0 to 17); 0 outside the table.
    int32_t GetTecla(int32_t i) const;
    // Sets or clears bit (entry + 1) for every table entry equal to the code.
    ConjuntoTeclas& SetTecla(int32_t teclaVirtual, uint8_t pulsada);
    bool IsPulsada(int32_t teclaVirtual) const;
    void Copia(const ConjuntoTeclas& otro) { bits = otro.bits; }
    void Vacia() { bits = 0; }

    bool IsCreado() const { return creado != 0; }
    uint32_t GetBits() const { return bits; }
    void SetBits(uint32_t b) { bits = b; }

private:
    uint8_t creado = 0;
    uint32_t bits = 0;
};
