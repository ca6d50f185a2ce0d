// The decoy: put down on the ground and switched on, it keeps making the noise "DECO" (with its
// sound) until it is switched off, picked up or destroyed; enemies that hear it come to look. Its
// remote (Juego/Personajes/ComporActivador.h) switches it from afar.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetos.h"

class Ruido;

class ComporSenuelo : public ComporConGrabacion {
public:
    enum Estado : int32_t { ENCENDIDO = 0, APAGADO = 1, ROTO = 2 };
    static constexpr int32_t EVENTO_IMPACTO = 5;
    static constexpr int32_t EVENTO_COGIDO = 43;
    static constexpr int32_t EVENTO_ENCIENDE = 48;
    static constexpr int32_t EVENTO_APAGA = 49;
    // The owner's pick-up mask bit of a decoy.
    static constexpr uint32_t MASCARA_RECOGIDA = 0x2;
    static constexpr float VOLUMEN = 0.75f;

    ~ComporSenuelo() override { DestruyeBase(); }
    // Off and whole; the decoy's sound preloaded.
    int32_t Inicializa(const NodoDatos* nodo) override;
    // Publishes the record below as kind data and marks the owner as a decoy to pick up.
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    // 48 on, 49 off, 43 picked up (off and whole), 5 impact (destroyed until picked up).
    void RecibeEvento(int32_t codigo, void* parametro) override;

    // The kind data, in this order: destroyed, sounding, the state, the sound and the noise.
    uint8_t roto = 0;
    uint8_t emitiendo = 0;
    int32_t estado = APAGADO;
    int32_t sonido = 0;
    Ruido* ruido = nullptr;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_SENUELO; }
    void* GetDatosTipo() override { return &roto; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof roto; }
    // A decoy placed by a mission is a decoy from the start, not only after a saved game is read.
    bool PublicaAlEnlazar() const override { return true; }

private:
    void Enciende();
    // Ends the noise and its sound, when there is one.
    void Calla();
};
