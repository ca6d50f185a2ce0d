// The plumb line under a hanging character (on a cable, at a window's gutter, on a pole): a ground
// marker on the floor straight below it and a thin dashed line joining the marker to the
// character, its dashes flowing down toward the marker. The pedestrian motor owns one while its
// character hangs and moves it every tick.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Vectores.h"

class GEImagenRLE16;
class GEObjetoGrafico;
class GEParteSprite;
class ObjetoMundo;

// The line image: 4 pixels wide, 400 rows, each row one of four patterns of the run data.
constexpr int32_t ANCHO_LINEA_PLOMADA = 4;
constexpr int32_t FILAS_LINEA_PLOMADA = 400;
constexpr int32_t DATOS_LINEA_PLOMADA = 64;
// Offsets of the four row patterns in the run data.
constexpr uint32_t FILA_PLOMADA_HUECO = 0;  // all transparent
constexpr uint32_t FILA_PLOMADA_EXTREMO = 1;  // a cap: the two middle pixels
constexpr uint32_t FILA_PLOMADA_CENTRO = 10;  // three pixels
constexpr uint32_t FILA_PLOMADA_COLA = 18;  // the two right pixels

class LineaPlomada {
public:
    LineaPlomada();
    ~LineaPlomada();
    LineaPlomada(const LineaPlomada&) = delete;
    LineaPlomada& operator=(const LineaPlomada&) = delete;

    // Whatever it held released, the floor point, the scenario and the character's height above
    // the point kept, the parts made and the dashes drawn. 0.
    int32_t Configura(const Vector3D& punto, int32_t nuevoEscenario, float nuevaAltura);
    // The per-tick updates, in this order: the point, the height, the dashes one step down.
    void SetPosicion(const Vector3D& punto);
    void SetAltura(float nuevaAltura);
    void Avanza();
    // The parts removed from the scenario's view and deleted; nothing unless configured.
    void Libera();

    // The visible rows of a height: the height seen in the view's 40-degree projection.
    static int32_t FilasVisibles(float altura);
    // The pattern of row `fila` of a line of `visibles` rows whose first dash phase is `fase`.
    static uint32_t PatronFila(int32_t fila, int32_t visibles, int32_t fase);
    // The line image with its four patterns, checked for drawing; null when it cannot be had.
    static std::unique_ptr<GEImagenRLE16> CreaImagen();
    // Its rows for a height and a phase, the hot spot on the floor point.
    static void DibujaFilas(GEImagenRLE16& destino, float altura, int32_t fase);

    bool IsConfigurada() const { return configurada != 0; }
    const Vector3D& GetPosicion() const { return posicion; }
    int32_t GetEscenario() const { return escenario; }
    int32_t GetFase() const { return fase; }
    float GetAltura() const { return altura; }
    const GEImagenRLE16* GetImagen() const { return imagen.get(); }
    const GEObjetoGrafico* GetObjeto() const { return objeto; }
    const ObjetoMundo* GetMarca() const { return marca.get(); }

private:
    // The image, the graphic object and the marker, each when it can be had.
    void Crea();
    // The row table of the image for the height and the phase.
    void DibujaTrazos();

    uint8_t configurada = 0;
    Vector3D posicion;
    int32_t escenario = -1;
    int32_t fase = 0;
    float altura = 0.0f;
    std::unique_ptr<ObjetoMundo> marca;
    std::unique_ptr<GEImagenRLE16> imagen;
    GEObjetoGrafico* objeto = nullptr;  // held by the scenario's view
};
