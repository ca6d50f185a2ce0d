// The small windows the examine window is built from: the backpack grid of one carrier
// (`V_VentanaCuadricula`), the four mode buttons (`V_BotonModoExaminar`) and the portrait buttons
// of the characters that may be chosen as exchange partner (`V_BotonCaraExaminar`). None of them
// decides anything about items: they draw, turn mouse points into grid cells and pass every click
// to the examine window.
//
// Grid geometry: a cell is 50 x 50 pixels; cell (c, r) has its top-left pixel at
// (15 + 50 c, 18 + 50 r) from the window's corner, and a point belongs to the cell
// ((x - 15) / 50, (y - 18) / 50) with the division truncating towards zero, so the 15-pixel left
// and 18-pixel top margins belong to column 0 and row 0. As every window of the tree, a grid's
// rectangle is in the canvas's coordinates (what the examine window calls parent coordinates).
//
// Pictures are looked up by name in the inventory's libraries; a missing one is not drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Bichos/Objetos/Mochila.h"
#include "utils/V_Ventana.h"

class Bicho;
class CaraAnimada;
class ColaAnimacionesGrafico;
class GEConjuntoLibrerias;
class GEFuente;
class GEImagen;
class VentanaExaminar;

namespace rejilla {
constexpr int32_t CELDA = 50;
constexpr int32_t MARGEN_X = 15;
constexpr int32_t MARGEN_Y = 18;
// The window drawing modes: solid and the 50% blend.
constexpr uint32_t MODO_SOLIDO = 1;
constexpr uint32_t MODO_MEZCLA = 3;

// A point of the window (relative to its corner) to its cell; the cell's top-left pixel.
inline void PuntoACelda(int32_t x, int32_t y, int32_t& columna, int32_t& fila)
{
    columna = (x - MARGEN_X) / CELDA;
    fila = (y - MARGEN_Y) / CELDA;
}
inline int32_t CeldaAPixelX(int32_t columna) { return MARGEN_X + CELDA * columna; }
inline int32_t CeldaAPixelY(int32_t fila) { return MARGEN_Y + CELDA * fila; }
// Truncates a pixel offset to a multiple of the cell.
inline int32_t Trunca(int32_t pixel) { return pixel / CELDA * CELDA; }
}  // namespace rejilla

// What the examine window decides about dropping the carried item where it stands.
enum class DecisionSoltar : int32_t { FUERA = 0, FUSION = 1, MOVER = 2, RECHAZADO = 3 };

// The footprint of an item in cells (1 x 1 without a footprint record).
void GetHuellaObjeto(const Bicho* objeto, int32_t& columnas, int32_t& filas);
// Whether the record is still one of the backpack's: an order carried out while the window holds
// a record (an item handed over, merged away or split) may have deleted it, so a held record is
// checked against its backpack before it is read.
bool IsRegistroDe(Mochila* mochila, const CeldaMochila* celda);

// Whether one item drugs the other: one of kind 98, the other of kind 17, 59, or 99 with its
// first data byte clear. (Whether the holder can use an item is its take-away test,
// `Bicho::IsSustraible`; whether two items merge wherever one is dropped is
// `PuedenFusionarseEnInventario`.)
bool PuedeNarcotizar(const Bicho* a, const Bicho* b);

class V_VentanaCuadricula : public V_Ventana {
public:
    V_VentanaCuadricula(GEConjuntoLibrerias* librerias, GEFuente* fuenteNombre, GEFuente* fuenteEstado);
    ~V_VentanaCuadricula() override;

    // Creates the window at (x, y) over the backpack, sized by the grid picture when there is one.
    // 0, or non-zero when the base window could not be made.
    int32_t Crea(int32_t id, Mochila* mochila, VentanaExaminar* dueno, int32_t x, int32_t y);
    void Destruye() override;
    void Pinta(GELienzo& lienzo) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    // The help text of the item under the point, or the string-table text "VINV" for an empty cell.
    const char* GetTextoAyuda(int32_t x, int32_t y) override;

    void IniciaArrastre(CeldaMochila* celda, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void TerminaArrastre();
    // The dragged item's position (canvas coordinates) follows the point minus the grab offset.
    void MueveArrastre(int32_t x, int32_t y);
    // Shows an item from elsewhere over this grid at the point; null clears it.
    void SetCandidato(const CeldaMochila* celda, int32_t x, int32_t y);
    void SetSeleccion(CeldaMochila* celda, int32_t x, int32_t y);
    void QuitaSeleccion();
    void ColocaEnCelda(int32_t columna, int32_t fila);
    void SetPendiente(Bicho* objeto) { pendiente = objeto; }

    // The cell under a canvas point; false when it lies outside this grid's size.
    bool CeldaEnPunto(int32_t x, int32_t y, int32_t& columna, int32_t& fila) const;
    // The canvas point of a cell record's top-left pixel.
    void PuntoDeCelda(const CeldaMochila& celda, int32_t punto[2]) const;
    // The grid area in canvas coordinates.
    GERect GetRectRejilla() const;
    // The colour of the drop highlight for a decision; black for outside.
    static void ColorResalte(DecisionSoltar decision, uint8_t rgb[3]);
    // Whether the highlight of an item of that footprint at that canvas point would be drawn:
    // both its anchor and the centre of its last cell lie in the grid area.
    bool IsResalteVisible(int32_t x, int32_t y, int32_t columnas, int32_t filas) const;
    // A document's marks (its first kind-data byte: 0x4 "CDOCMAP", 0x2 "CDOCREF", 0x1 "CCODEBOOK").
    static void PintaMarcasDocumento(GELienzo& lienzo, const GEConjuntoLibrerias* librerias, const Bicho* objeto,
                                     int32_t x, int32_t y);

    Bicho* GetPortador() const { return mochila ? mochila->GetDueno() : nullptr; }
    Mochila* GetMochila() const { return mochila; }
    CeldaMochila* GetArrastrada() const { return arrastrada; }
    const CeldaMochila& GetCandidato() const { return candidato; }
    CeldaMochila* GetSeleccion() const { return seleccion; }
    Bicho* GetPendiente() const { return pendiente; }
    int32_t GetArrastreX() const { return arrastreX; }
    int32_t GetArrastreY() const { return arrastreY; }
    const GEImagen* GetImagenRejilla() const { return imagenRejilla; }
    const GEImagen* GetImagenArma() const { return imagenArma; }

private:
    void PintaResalte(GELienzo& lienzo);
    GEImagen* Busca(const char* nombre) const;

    GEConjuntoLibrerias* librerias = nullptr;
    GEFuente* fuenteNombre = nullptr;
    GEFuente* fuenteEstado = nullptr;
    Mochila* mochila = nullptr;
    VentanaExaminar* dueno = nullptr;
    GEImagen* imagenRejilla = nullptr;
    GEImagen* imagenArma = nullptr;
    CeldaMochila* arrastrada = nullptr;
    int32_t arrastreX = 0, arrastreY = 0, agarreX = 0, agarreY = 0;
    CeldaMochila candidato;
    int32_t candidatoX = 0, candidatoY = 0;
    CeldaMochila* seleccion = nullptr;
    int32_t seleccionX = 0, seleccionY = 0;
    Bicho* pendiente = nullptr;
};

class V_BotonModoExaminar : public V_Ventana {
public:
    enum : int32_t { INTERCAMBIAR = 1, EXAMINAR = 2, SALIR = 3, USAR = 4 };
    static constexpr int32_t ID = 310;

    explicit V_BotonModoExaminar(GEConjuntoLibrerias* librerias) : librerias(librerias) {}
    // Looks the three pictures up (any may be missing) and takes the largest size. 0.
    int32_t Crea(int32_t id, const char* normal, const char* pulsada, const char* iluminada, VentanaExaminar* dueno,
                 int32_t tipo, const char* nombre, int32_t x, int32_t y);
    void Pinta(GELienzo& lienzo) override;
    void EntraRaton() override { encima = 1; }
    void SaleRaton() override { encima = 0; }
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void PierdeCaptura() override { pulsado = 0; }
    // "BIIN", "BIEX", "BISA" or "BIUS" of the string table.
    const char* GetTextoAyuda(int32_t x, int32_t y) override;

    int32_t GetTipo() const { return tipo; }
    bool IsActivo() const { return activo != 0; }
    void SetActivo(bool valor) { activo = valor ? 1 : 0; }
    bool IsPulsado() const { return pulsado != 0; }

private:
    GEConjuntoLibrerias* librerias = nullptr;
    GEImagen* imagenes[3] = {};
    VentanaExaminar* dueno = nullptr;
    int32_t tipo = 0;
    uint8_t pulsado = 0, activo = 0, encima = 0;
};

class V_BotonCaraExaminar : public V_Ventana {
public:
    static constexpr int32_t ANCHO = 70, ALTO = 100;
    explicit V_BotonCaraExaminar(GEConjuntoLibrerias* librerias);
    ~V_BotonCaraExaminar() override;
    // The portrait of the character at (x, y), its face named by the character's own name and its
    // dead picture given, at the difficulty played. 0, or the base's error.
    int32_t Crea(int32_t id, VentanaExaminar* dueno, Bicho* personaje, int32_t x, int32_t y, const char* muerto,
                 int32_t dificultad);
    void Destruye() override;
    void Pinta(GELienzo& lienzo) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void PierdeCaptura() override;
    void SetIluminada(bool valor);

    Bicho* GetBicho() const { return bicho; }
    CaraAnimada* GetCara() const { return cara.get(); }
    bool IsIluminada() const { return iluminada; }
    bool IsConCola() const { return cola != nullptr; }

private:
    GEConjuntoLibrerias* librerias = nullptr;
    Bicho* bicho = nullptr;
    VentanaExaminar* dueno = nullptr;
    std::unique_ptr<CaraAnimada> cara;
    std::unique_ptr<ColaAnimacionesGrafico> cola;
    uint8_t pulsado = 0;
    bool iluminada = false;
};
