// The sweep highlight of an interface picture: a bright band runs down the picture from top to
// bottom, then the highlight fades out. The window that shows the picture owns the effect,
// starts it and, every frame, advances it and draws it over its picture until it has ended.
//
// The effect works on 8-bit run-length sprites (`GEImagenRLE`, with their palette): each frame
// it builds a tinted 16-bit run-length copy of the picture (`GEImagenRLE16`) and draws it
// additively (drawing mode 5). Weights are in 32nds: a tinted pixel is
// (w x picture + (32 - w) x colour) / 32 per RGB565 channel.
//
// Sweep (state 0): row r gets the weight p - r when 0 <= p - r <= 32 (p being the band's row),
// else 32 (unchanged), and the colour `ColorDestello` scaled by (32 - w) / 32; translucent runs
// take that colour halved. The band moves 6 rows a frame; once it is 16 rows past the bottom the
// fade begins. Fade (state 1): every pixel is the picture times w / 32, w falling by 4 a frame
// from 32 to 0. Then the effect has ended (state 2): a picture 40 rows high is swept in 10
// frames and faded in 9.
#pragma once

#include <cstdint>
#include <memory>

class GEImagen;
class GEImagenRLE16;
class GELienzo;

// The band's colour (RGB565), white from the start.
extern uint16_t ColorDestello;

class DestelloImagen {
public:
    enum Estado : int32_t { BARRIDO = 0, FUNDIDO = 1, TERMINADO = 2 };
    static constexpr int32_t PESO_MAXIMO = 32;
    static constexpr int32_t PASO_BANDA = 6;
    // Rows past the bottom that the band goes before the fade.
    static constexpr int32_t MARGEN_BANDA = 16;
    static constexpr int32_t PASO_FUNDIDO = 4;
    // While the band is more than this many rows above the bottom, the picture itself is drawn
    // under the copy.
    static constexpr int32_t MARGEN_IMAGEN = 20;
    // `CreaCopiaTenida`'s weight for the band.
    static constexpr int32_t PESO_BANDA = -1;

    DestelloImagen();
    ~DestelloImagen();
    DestelloImagen(const DestelloImagen&) = delete;
    DestelloImagen& operator=(const DestelloImagen&) = delete;

    // Starts the sweep (deleting the copy of an earlier run when configured). 0.
    int32_t Inicializa();
    // The same without deleting anything. 0.
    int32_t Reinicia();
    // When configured: deletes the copy; unconfigured.
    void Libera();
    void LiberaCopia();

    // One frame of the effect on the picture: a new copy, the band or the fade one step on.
    // Nothing once ended. The state after the frame.
    int32_t Avanza(const GEImagen* imagen);
    // Draws at (x, y): while sweeping with the band above MARGEN_IMAGEN rows from the bottom, the
    // picture first (mode 1); then the copy, additively at full opacity. Nothing without a copy
    // or once ended. 0.
    int32_t Pinta(GELienzo& lienzo, const GEImagen* imagen, int32_t x, int32_t y) const;

    // A tinted copy of an 8-bit run-length sprite: with PESO_BANDA the band at row `filaBanda` in
    // `color`; with a weight 0..32 every row at that weight toward `color`. Null when the picture
    // is not a checked 8-bit run-length sprite with a palette, or memory runs out.
    static std::unique_ptr<GEImagenRLE16> CreaCopiaTenida(const GEImagen* imagen, int32_t filaBanda, uint16_t color,
                                                          int32_t peso);
    // One row of the copy: the runs of `fila` (8-bit indices into the 256 colours of `paleta`)
    // until they cover `ancho`, transparent runs as their length byte, the others as their length
    // byte and their tinted pixels (little-endian): translucent runs toward `mitad`, opaque runs
    // toward `color`. The bytes written, or 0 when they would pass `tamanoSalida`.
    static uint32_t TineFila(uint8_t* salida, const uint8_t* fila, const uint16_t* paleta, int32_t ancho,
                             uint16_t color, uint16_t mitad, uint32_t tamanoSalida, int32_t peso);

    bool IsConfigurado() const { return configurado != 0; }
    int32_t GetEstado() const { return estado; }
    int32_t GetBanda() const { return banda; }
    int32_t GetPesoFundido() const { return pesoFundido; }
    const GEImagenRLE16* GetCopia() const { return copia.get(); }

private:
    uint8_t configurado = 0;
    int32_t estado = BARRIDO;
    int32_t banda = 0;
    int32_t pesoFundido = PESO_MAXIMO;
    std::unique_ptr<GEImagenRLE16> copia;
};
