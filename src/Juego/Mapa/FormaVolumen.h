// The selection zone of something drawn on the map: for one view, whether a screen point or a
// selection rectangle falls on the thing, and whether the thing is hidden behind scenery there.
// A bicho owns one ("ZONASELECCION"), as do the wall kinds and the scenery dummies. Shapes take
// no part in collisions (that is `VolumenColision`): they live in screen space, with a world
// position and height and the view's projection, one world unit being one screen pixel.
//
// The base class is itself the plain kind "Esfera": a circle of `radio` pixels around the centre
// point. The other kinds override what differs. A caller tests a zone in a fixed order
// (`CompruebaZonaEnPunto`, `CompruebaZonaEnRectangulo`): the integer radius test, the kind's
// precise test, then the hidden test.
//
// Life: made not initialised (by the shape registry or by code), initialised by `Lee` or a kind's
// setter, returned to not initialised by `Libera`. The owner moves it every tick (`SetPosicion`,
// `SetAngulo`, the scenario index).
#pragma once

#include <cstdint>
#include <memory>

#include "EngineGrafico/Objetos3D/GEParteSilueta.h"
#include "base/ArrayPuntos.h"
#include "base/Vectores.h"

class FlujoGrabaCarga;
class NodoDatos;
struct GETransformacion;

// Kind codes (`GetTipo`).
enum TipoFormaVolumen : int32_t {
    FORMA_ESFERA = 0,
    FORMA_PUERTAS = 0,  // door leaves answer the plain kind's code
    FORMA_POLY_SAPELO = 1,
    FORMA_BITMAP = 2,
    FORMA_POLY3D = 3,
    FORMA_LIN_EXTRU = 4,
    FORMA_MAMPARA = 5,
    FORMA_POLIEDRO = 6,
    FORMA_CILINDRO = 7,
    FORMA_PARED = 8,
    FORMA_VALLA = 9,
    FORMA_LINEA = 10,
    FORMA_ESCALA = 11,
    FORMA_GANCHO = 12,
    FORMA_CHARCO = 13,
    FORMA_FACHADA = 14,
};

// A screen point in pixels, y growing downwards.
struct PuntoPantalla {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PuntoPantalla&) const = default;
};

// A selection rectangle; (px, py) is inside when x <= px < x + ancho and y <= py < y + alto.
struct RectanguloSeleccion {
    int32_t x = 0;
    int32_t y = 0;
    int32_t ancho = 0;
    int32_t alto = 0;
    bool Contiene(int64_t px, int64_t py) const
    {
        return x <= px && px < int64_t{x} + ancho && y <= py && py < int64_t{y} + alto;
    }
};

// A point of the shape on the screen with the world height it stands for.
struct PuntoMuestra {
    float x = 0.0f;
    float y = 0.0f;
    float altura = 0.0f;
};

constexpr int32_t RADIO_ESFERA_DEFECTO = 20;
constexpr float MARGEN_OCULTACION_DEFECTO = 20.0f;

class FormaVolumen : public GEFormaContorno {
public:
    FormaVolumen() = default;
    ~FormaVolumen() override = default;
    FormaVolumen(const FormaVolumen&) = delete;
    FormaVolumen& operator=(const FormaVolumen&) = delete;

    // Releases what the kind holds and clears the initialised flag; answers its previous value.
    virtual uint8_t Libera();
    // Releases, zeroes the common fields and reads the kind's keys: for the base, "RADIO"
    // (integer, 20 by default). 0, or 1 when a required key is missing or the geometry is
    // degenerate (the shape then stays not initialised).
    virtual int32_t Lee(const NodoDatos* nodo);
    virtual int32_t GetTipo() const { return FORMA_ESFERA; }
    // Rectangle selection through a viewer that shows the owner's scenario inside a window
    // outline, rectangle selection, and the precise test of a screen point; the centre point is
    // `GetPuntoPantallaCentro`'s. The base answers true: the radius test decides alone.
    virtual bool IsEnRectanguloRecortado(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                                         PuntoPantalla centro, const ArrayPuntosPequeno& ventana);
    virtual bool IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                                PuntoPantalla centro);
    virtual bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro);
    // Whether the point lies on the upper end of a ladder's (a hook's) zone; false but for those.
    virtual bool IsPuntoEnCimaEscala(const GETransformacion&, PuntoPantalla) { return false; }
    virtual bool IsPuntoEnCimaGancho(const GETransformacion&, PuntoPantalla) { return false; }
    // Copies the position unless it is fixed; always stores the owner's height.
    virtual void SetPosicion(float x, float y, float z, float alturaDueno);
    virtual void Reservada() {}
    virtual void SetAngulo(int32_t) {}
    // The fine outline on the screen, and the outline; the base's is 20 points on its circle.
    virtual void GetContornoDetallado(const GETransformacion& vista, ArrayPuntosPequeno& contorno);
    virtual void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno);
    // One routine for both directions (1 saves, 0 loads); 0 on success.
    virtual int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo);
    virtual int32_t GetNumPuntosMuestra() const { return 4; }
    // Fills `GetNumPuntosMuestra` records.
    virtual void GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista);
    // The height margin the hidden test takes off at wall edges.
    virtual float GetMargenOcultacion() const { return MARGEN_OCULTACION_DEFECTO; }
    // The position raised by the centre height, and the position itself, projected to integers.
    virtual PuntoPantalla GetPuntoPantallaCentro(const GETransformacion& vista);
    virtual PuntoPantalla GetPuntoPantallaBase(const GETransformacion& vista);
    // The height of the centre above the position: half the owner's height.
    virtual float GetAlturaCentro() const { return alturaDueno / 2.0f; }
    // Makes a disc zone of radius R; only the disc kind (`Charco`) answers 0.
    virtual int32_t Reinicia(int32_t) { return 1; }

    // ---- The hidden test ---------------------------------------------------------------------
    // True when every sample point is hidden by the scene at its pixel; false when one is visible,
    // when the shape has none, or when its scenario has no scene.
    bool IsApoyada(const GETransformacion& vista);
    // The same for one sample point; true for an index past the points, false without points.
    bool IsPuntoMuestraOculto(uint32_t indice, const GETransformacion& vista);
    void GetCentroYRadio(const GETransformacion& vista, int32_t& radioSalida, PuntoPantalla& centro);
    // The sample points in a new array (null and 0 when the shape has none).
    std::unique_ptr<PuntoMuestra[]> CreaPuntosMuestra(int32_t& cuenta, const GETransformacion& vista);
    // The sample points in the caller's buffer when it is large enough, else in `propio`; answers
    // where they are (null and a count of 0 when the shape has none).
    PuntoMuestra* LlenaPuntosMuestra(PuntoMuestra* buffer, int32_t capacidad, std::unique_ptr<PuntoMuestra[]>& propio,
                                     int32_t& cuenta, const GETransformacion& vista);
    // Reads the optional "POSFIJA" (a fixed position "XYZ" and scenario "ESC"); 0.
    int32_t LeePosicionFija(const NodoDatos* nodo);

    bool IsInicializada() const { return inicializada != 0; }

    // The outline a highlight of the shape follows: `GetContorno` seen through the transform, and
    // the shape's position.
    void ListaContorno(const GETransformacion& vista, std::vector<PuntoContorno>& puntos) const override;
    void GetPosicion(float salida[3]) const override;

    // ---- Common fields --------------------------------------------------------------------------
    uint8_t inicializada = 0;
    int32_t radio = 0;  // bounding radius in pixels around the centre point
    int32_t escenario = 0;  // the scenario whose scene the hidden test looks at
    uint8_t fija = 0;  // the position came from "POSFIJA" and does not follow the owner
    float posicion[3] = {0.0f, 0.0f, 0.0f};
    float alturaDueno = 0.0f;

protected:
    // Zeroes the common fields (as every reader does after releasing).
    void ReiniciaComunes();
    // The common block, then the kind's own fields through `GrabaCargaPropia`.
    virtual int32_t GrabaCargaPropia(int32_t, FlujoGrabaCarga*) { return 0; }
    // Whether a sample point is hidden by the scene at its pixel.
    bool IsOculto(const PuntoMuestra& punto, const GETransformacion& vista);
};

// The test protocol of a zone under a screen point: the centre, the integer radius test (the edge
// counts), the kind's precise test and the hidden test.
bool CompruebaZonaEnPunto(FormaVolumen& forma, const GETransformacion& vista, PuntoPantalla punto);
// The same for a selection rectangle: the centre in the rectangle, the kind's rectangle test
// (clipped by the window outline when one is given) and the hidden test.
bool CompruebaZonaEnRectangulo(FormaVolumen& forma, const GETransformacion& vista,
                               const RectanguloSeleccion& rectangulo, const ArrayPuntosPequeno* ventana = nullptr);

// The sine and cosine of a view's tilt (a quarter turn looks straight down).
float SenoInclinacion(const GETransformacion& vista);
float CosenoInclinacion(const GETransformacion& vista);
// A whole number of degrees as a binary angle (truncated), in radians.
float RadianesDeGrados(int32_t grados);
// A screen coordinate rounded by the caller, kept within the 32-bit range (not a number gives 0).
int32_t EnteroPantalla(double valor);
