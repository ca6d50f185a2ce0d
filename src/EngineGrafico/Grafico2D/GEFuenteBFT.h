// Double-byte fonts (".BFT"): one-bit glyphs addressed by a two-byte code (lead byte, trail byte).
// The glyphs live in one table shared by every double-byte font: the first font loaded fills it,
// later ones only count themselves in, and the last one released frees it. A line height below 32
// draws every glyph at half size.
//
// A glyph at its offset in the glyph data: width (the advance), height, bytes per row, then
// height rows of one-bit pixels, most significant bit first, 0 for ink and 1 for background.
#pragma once

#include "EngineGrafico/Grafico2D/GEFuente.h"

class GEFuenteBFT : public GEFuente {
public:
    ~GEFuenteBFT() override { Libera(); }

    bool EsPrimerByteDoble(uint8_t byte) const override;
    // Ink pixels become the colour; background pixels leave the destination. At half size each
    // pixel stands for a 2 x 2 block of glyph pixels and is ink when any of them is.
    void PintaFilaGlifo(uint32_t codigo, int32_t fila, uint16_t* destino, int32_t cuenta, int32_t columna,
                        uint32_t color, uint32_t modo) const override;
    // The glyph of a code, checked to lie whole inside the glyph data; null when none.
    const uint8_t* BuscaGlifoDoble(uint32_t codigo) const override;

    // How many double-byte fonts count themselves users of the shared table.
    static int32_t GetNumUsuarios();
    static bool IsTablaCargada();

protected:
    int32_t LeeDatos(Fichero* fichero) override;
    int32_t CargaGlifos(Fichero& fichero, uint32_t tamDatos) override;
    void LiberaGlifos() override;
    void AlCargar() override;

private:
    bool cuentaComoUsuario = false;
};
