// The decoy's remote: it switches one named decoy (Juego/Bichos/ComporSenuelo.h) on and off from
// afar. It finds the decoy by name once it is in the world.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetos.h"

constexpr int32_t TIPO_COMPOR_ACTIVADOR = 93;

class ComporActivador : public ComporConGrabacion {
public:
    static constexpr int32_t LARGO_NOMBRE = 32;
    // The owner's pick-up mask bit of a remote.
    static constexpr uint32_t MASCARA_RECOGIDA = 0x40000;

    ~ComporActivador() override { DestruyeBase(); }
    // The decoy's name: "TOKEN_SENUELO", "SENUELO" without it.
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // The decoy is looked up by its name once the remote is in the world.
    void PostActualiza() override;
    // Switching on (48) and off (49) go on to the decoy, without parameter.
    void RecibeEvento(int32_t codigo, void* parametro) override;

    // The kind data: the decoy, then its name.
    Bicho* senuelo = nullptr;
    char tokenSenuelo[LARGO_NOMBRE] = "SENUELO";

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_ACTIVADOR; }
    void* GetDatosTipo() override { return &senuelo; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof senuelo; }
};
