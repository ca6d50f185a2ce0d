// Bitmap fonts read from files of their own under "DATA\FONTS\". The kind is chosen by the
// extension: ".FNM" one-colour fonts with a half-strength edge, ".FNC" colour fonts whose glyphs
// are run-length sprites over the font's palette, ".BFT" double-byte fonts whose one-bit glyphs
// are shared by every double-byte font and drawn at full or half size.
//
// A font measures texts and hands the canvas its glyphs; the drawing itself is the canvas's
// (`GELienzo::PintaTexto`). Texts are NUL-terminated bytes; a TAB and the three characters after
// it are a colour escape that measures nothing, and a line feed starts a new line.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Fichero;
class GELienzo;

// One glyph record of a single-byte font.
struct GlifoFuente {
    int32_t ancho = 0;  // also the advance
    int32_t alto = 0;
    int32_t offsetVertical = 0;  // the glyph's top lies this far above the text line's y
    uint8_t presente = 0;  // 0: an advance but nothing to draw
};

class GEFuente {
public:
    static constexpr uint8_t SIN_GLIFO = 255;
    static constexpr int32_t OFFSET_VARIABLE = -100000;
    // Glyph data blocks above this size are refused.
    static constexpr uint32_t TAM_DATOS_MAXIMO = 64u << 20;

    // What loading a font file answers: loaded; malformed; missing. A font that failed to load is
    // still usable: it draws nothing and measures its spacing alone.
    static constexpr int32_t CARGA_CORRECTA = 0, CARGA_MALFORMADA = 1, CARGA_SIN_FICHERO = 2;

    // The font of a file by its extension (".FNM", ".FNC", ".BFT", any case), loaded; null for
    // another extension or none. `resultado`, when given, receives the load's answer. The caller
    // owns the font.
    static std::unique_ptr<GEFuente> Crea(const char* nombre, int32_t* resultado = nullptr);

    GEFuente() = default;
    virtual ~GEFuente() = default;
    GEFuente(const GEFuente&) = delete;
    GEFuente& operator=(const GEFuente&) = delete;

    // Releases what the font holds; nothing when not loaded.
    virtual void Libera();
    virtual bool EsColor() const { return false; }
    // One row of one glyph into `cuenta` 16-bit pixels, from glyph column `columna` (one-colour kinds).
    virtual void PintaFilaGlifo(uint32_t, int32_t, uint16_t*, int32_t, int32_t, uint32_t, uint32_t) const {}
    // The glyph drawn through the canvas (colour kind).
    virtual void PintaGlifoColor(GELienzo&, uint32_t, int32_t, int32_t, uint32_t) {}
    // The double-byte glyph of a code (width, height, bytes per row, rows), or null.
    virtual const uint8_t* BuscaGlifoDoble(uint32_t) const { return nullptr; }

    // Loads the file through the pack file system. 0; 1 when the file is malformed, 2 when it
    // cannot be opened: the font is then still loaded, with no glyphs, so that every character
    // measures as the spacing alone and draws nothing.
    int32_t Carga(const char* nombre, bool dobleByte);
    // The same from a stream the caller opened and keeps (null: as a missing file).
    int32_t CargaDeStream(Fichero* fichero, bool dobleByte);

    int32_t GetAnchoTexto(const char* texto) const;
    int32_t GetAltoTexto(const char* texto) const;
    void GetRectTexto(int32_t x, int32_t y, const char* texto, GERect& rect) const;
    // True when the byte starts a two-byte character.
    virtual bool EsPrimerByteDoble(uint8_t byte) const;

    // The glyph index of a single-byte code, case folded as the font wants; SIN_GLIFO for none.
    uint8_t IndiceGlifo(uint32_t codigo) const;
    // Width and height of a code's glyph as drawn; false when it has none.
    bool MedidasGlifo(uint32_t codigo, int32_t& ancho, int32_t& alto, int32_t& offsetVertical) const;
    // A code ready for look-up: upper-cased (ASCII letters) when the font is not case-sensitive.
    uint32_t Pliega(uint32_t codigo) const;

    // Walks a text: escape (r, g, b as 0..255), line feed, or a character code (a lead byte and its
    // trail form one code in a double-byte font). Ends at the NUL, or inside a cut escape.
    template <class Escape, class Linea, class Caracter>
    void Recorre(const char* texto, Escape escape, Linea linea, Caracter caracter) const;

    bool IsCargada() const { return cargada; }
    bool IsDobleByte() const { return dobleByte; }
    const GlifoFuente* GetGlifo(uint8_t indice) const { return indice < glifos.size() ? &glifos[indice] : nullptr; }

    int32_t espaciado = 2;
    uint32_t altoLinea = 32;
    bool distingueMayusculas = false;
    int32_t offsetVerticalComun = 32;

protected:
    // Reads the font from the stream (null when the file is missing); the single-byte kinds share
    // this one. 0, or 1.
    virtual int32_t LeeDatos(Fichero* fichero);
    // The kind's own part of loading, after the records; 0, or 1 for a malformed file.
    virtual int32_t CargaGlifos(Fichero& fichero, uint32_t tamDatos) = 0;
    // Kind-specific release, run before the shared part (also after a failed load).
    virtual void LiberaGlifos() {}
    // Run once the font is marked loaded, whatever the result.
    virtual void AlCargar() {}
    void VaciaMapa();
    // The computed line height and the common vertical offset of a single-byte font.
    void CompletaMedidas();

    bool cargada = false;
    bool dobleByte = false;
    std::vector<GlifoFuente> glifos;
    std::string juego;  // the characters that have glyphs, in glyph order
    uint8_t mapa[256] = {};

private:
    int32_t CargaSimple(Fichero& fichero, uint32_t& tamDatos);
};

template <class Escape, class Linea, class Caracter>
void GEFuente::Recorre(const char* texto, Escape escape, Linea linea, Caracter caracter) const
{
    if (texto == nullptr) return;
    const auto* p = reinterpret_cast<const uint8_t*>(texto);
    while (*p != 0) {
        const uint8_t c = *p++;
        if (c == 9) {
            if (p[0] == 0 || p[1] == 0 || p[2] == 0) return;
            escape((int32_t(p[0]) - '0') * 255 / 9, (int32_t(p[1]) - '0') * 255 / 9, (int32_t(p[2]) - '0') * 255 / 9);
            p += 3;
        } else if (c == 10) {
            linea();
        } else if (EsPrimerByteDoble(c)) {
            if (*p == 0) return;
            caracter((uint32_t(c) << 8) | *p++);
        } else {
            caracter(uint32_t(c));
        }
    }
}
