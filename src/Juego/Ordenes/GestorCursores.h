// The mouse cursors: the pointer of every screen is one of 202 numbered cursors, each a short
// looping animation of named images of one graphic library ("DATA\INTERFAZ\CURSORES.GRL", or
// "DATA\INTERFAZ\CURSORESCONSOLA.GRL" when the global parameter "INTERFAZ_CONSOLAS" is on). The
// cursor actions and the screens only choose a number; `GestorCursores` turns it into the image
// of the current frame. The two lens cursors (28 and 29) have no frames: the lens and their
// outline are drawn at the press point instead, and the world cursor marker hides while one of
// them is current.
//
// Each cursor keeps its place in its animation while it is not shown, until it is restarted. A
// cursor out of range, or a frame whose image is missing from the library, shows cursor 75.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class GEImagen;
class GELibreriaGrafica;

constexpr int32_t NUM_CURSORES = 202;
// The cursor shown instead of a missing image, an unknown number or a violet cursor.
constexpr int32_t CURSOR_SUSTITUTO = 75;

// The constant definition of one cursor.
struct DatosCursor {
    int32_t duracion;  // updates each frame stays
    uint8_t violeta;  // replaced by cursor 75 while "NOVIOLETAS" is on
    const char* const* nombres;  // the frames' image names
    int32_t numNombres;
    int32_t modoLente;  // 0; 1 or 2 for the lens cursors (lens mode 0 or 1)
    const char* nombreContorno;  // the outline drawn at the press point, or null
    uint8_t sinMarcaSuelo;  // the world cursor marker hides while it is current
};

extern const DatosCursor TablaCursores[NUM_CURSORES];

// One frame: its updates, its image name (null ends a cursor's list) and the image found.
struct FotogramaCursor {
    int32_t duracion = 1;
    const char* nombre = nullptr;
    const GEImagen* imagen = nullptr;
};

// A cursor with its animation state.
struct DefCursor {
    int32_t numero = 0;
    std::vector<FotogramaCursor> fotogramas;  // ended by {1, null, null}
    uint8_t violeta = 0;
    int32_t actual = 0;  // the current frame
    int32_t contador = 0;  // updates spent in it
    int32_t modoLente = 0;
    const char* nombreContorno = nullptr;
    const GEImagen* contorno = nullptr;
    uint8_t sinMarcaSuelo = 0;
};

class GestorCursores {
public:
    static constexpr const char* LIBRERIA = "DATA\\INTERFAZ\\CURSORES.GRL";
    static constexpr const char* LIBRERIA_CONSOLA = "DATA\\INTERFAZ\\CURSORESCONSOLA.GRL";

    // The 202 definitions, each at its first frame.
    GestorCursores();
    ~GestorCursores();
    GestorCursores(const GestorCursores&) = delete;
    GestorCursores& operator=(const GestorCursores&) = delete;

    // Loads the one library and finds every frame's image and every outline by name; 0, or 1
    // when the library does not load (it is then deleted).
    int32_t Carga();
    void Libera();
    bool IsCargado() const { return cargado; }

    // The image of the cursor's current frame; null for a frame with neither name nor image (the
    // lens cursors); cursor 75's current image for a number outside 0-201 or a named frame whose
    // image is missing (null when 75 has none either).
    const GEImagen* GetCursor(int32_t numero) const;
    // The outline image of a cursor; null for all but the lens cursors and outside 0-201.
    const GEImagen* GetContorno(int32_t numero) const;
    int32_t GetModoLente(int32_t numero) const;
    bool IsSinMarcaSuelo(int32_t numero) const;
    // The first frame becomes current (0-201; nothing for other numbers).
    void ReiniciaAnimacion(int32_t numero);
    // One update of the cursor's animation; whether the current frame changed.
    bool AvanzaAnimacion(int32_t numero);

    // The definition of a cursor 0-201, null otherwise.
    const DefCursor* GetDefinicion(int32_t numero) const;

private:
    // The number shown for a cursor 0-201: 75 for a violet one while the option "NOVIOLETAS" of
    // the options file is on.
    int32_t Sustituto(int32_t numero) const;

    std::array<DefCursor, NUM_CURSORES> definiciones;
    std::unique_ptr<GELibreriaGrafica> libreria;
    bool cargado = false;
};
