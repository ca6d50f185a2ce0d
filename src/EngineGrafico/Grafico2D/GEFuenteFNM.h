// One-colour fonts (".FNM"): each glyph is width x height bytes, 0 transparent, 1 edge (drawn at
// half strength), 2 body.
#pragma once

#include "EngineGrafico/Grafico2D/GEFuente.h"

class GEFuenteFNM : public GEFuente {
public:
    ~GEFuenteFNM() override { Libera(); }

    // By the drawing mode exactly as passed: 1 solid with a blended edge, 3 the 50% blend with
    // no edge, 5 additive (edge at half colour), anything else subtractive from the destination.
    void PintaFilaGlifo(uint32_t codigo, int32_t fila, uint16_t* destino, int32_t cuenta, int32_t columna,
                        uint32_t color, uint32_t modo) const override;

protected:
    int32_t CargaGlifos(Fichero& fichero, uint32_t tamDatos) override;
    void LiberaGlifos() override;

private:
    std::vector<uint8_t> datos;
    std::vector<uint32_t> offsets;
};
