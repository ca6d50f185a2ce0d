// The one-line text editor of the interface: list items edited in place, name and chat entries.
// It is not a window: its owner feeds it key and character events and has it draw itself once per
// frame. The text is limited by a number of characters and by a width in pixels measured with the
// font; the first editing key after the text was set replaces the whole text. For ideographic
// languages (a double-byte font and the input-method flag) only typing, Enter and Esc act.
//
// Beyond the keys of the table, Control+C copies the whole text to the clipboard and Control+V
// types the clipboard's first line, character by character, under the same limits.
#pragma once

#include <cstdint>
#include <vector>

#include "utils/EventoInput.h"

class FuenteVentana;
class GELienzo;

class LineaEdicion {
public:
    static constexpr uint32_t SIN_LIMITE = 0xFFFFFFFFu;  // maximum width given as -1
    static constexpr int32_t RESULTADO_NADA = 0, RESULTADO_ENTER = 1, RESULTADO_ESC = 2;

    void Inicializa(const FuenteVentana* fuente, int32_t x, int32_t y, uint32_t longitudMax, uint32_t anchoMax,
                    const char* texto, uint16_t color, bool modoIME);
    void Libera();
    // Replaces the text (cut to the maximum length); the next editing key replaces it again.
    void SetTexto(const char* texto);

    void Pinta(GELienzo& lienzo);
    void PintaEn(const FuenteVentana* nuevaFuente, GELienzo& lienzo, int32_t nx, int32_t ny);

    // 1 for Enter, 2 for Esc, 0 otherwise; `tratado` (when given) tells whether the line acted on it.
    int32_t ProcesaTecla(const EventoInput& evento, bool* tratado);

    bool IsInicializada() const { return inicializada; }
    const char* GetTexto() const { return inicializada ? texto.data() : ""; }
    uint32_t GetCursor() const { return cursor; }
    bool IsInsertar() const { return insertar; }
    bool IsReemplazoPendiente() const { return reemplazoPendiente; }
    bool IsCursorVisible() const { return cursorVisible; }
    uint32_t GetLongitudMax() const { return longitudMax; }

private:
    bool IsDobleByte() const;
    uint32_t Longitud() const;
    void HazReemplazo();
    void QuitaEn(uint32_t posicion);
    bool Acepta(int32_t caracter) const;
    // A typed character: acceptance, pending replacement, limits, storing.
    void Escribe(int32_t caracter);
    int32_t ProcesaTeclaPulsada(int32_t tecla, int32_t modificadores);
    void Pega();

    bool inicializada = false;
    std::vector<char> texto;  // longitudMax + 1 bytes, always terminated
    std::vector<char> medida;  // measuring space
    bool reemplazoPendiente = false;
    bool insertar = false;
    uint32_t longitudMax = 0;
    uint32_t anchoMax = SIN_LIMITE;
    uint32_t cursor = 0;
    int32_t contadorParpadeo = 0;
    bool cursorVisible = false;
    const FuenteVentana* fuente = nullptr;
    int32_t x = 0, y = 0;
    uint16_t color = 0;
    bool modoIME = false;
};
