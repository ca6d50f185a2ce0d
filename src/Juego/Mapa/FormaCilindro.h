// An upright cylinder on the position: the default selection zone of a bicho whose definition
// names no kind. Its centre point is the middle of its axis; on the screen it is the box around
// its base ellipse and its top.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

constexpr float RADIO_CILINDRO_DEFECTO = 10.0f;
constexpr float ALTURA_CILINDRO_DEFECTO = 50.0f;

// A screen box, half-open: izquierda <= x < derecha, arriba <= y < abajo.
struct CajaPantalla {
    int64_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
};

// The screen box of an upright cylinder of radius r and height h standing on the screen point b.
CajaPantalla CajaPantallaCilindro(const GETransformacion& vista, PuntoPantalla b, double r, double h);

class FormaCilindro : public FormaVolumen {
public:
    // "RADIO" (10), "ALTURA" (50), "POSFIJA".
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return FORMA_CILINDRO; }
    bool IsEnRectanguloRecortado(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                                 PuntoPantalla centro, const ArrayPuntosPequeno& ventana) override;
    bool IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                        PuntoPantalla centro) override;
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    void SetAngulo(int32_t nuevo) override { angulo = nuevo; }
    void GetContornoDetallado(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    int32_t GetNumPuntosMuestra() const override { return 6; }
    void GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista) override;
    float GetMargenOcultacion() const override { return 0.0f; }
    float GetAlturaCentro() const override { return alturaCilindro / 2.0f; }

    // Like the reader without a node: angle and common fields 0, the size given; 0.
    int32_t SetCilindro(float nuevoRadio, float nuevaAltura);
    // A new height; the bounding radius follows.
    void SetAltura(float nuevaAltura);
    // sqrt(r^2 + (h / 2)^2).
    float GetRadioEnvolvente() const;
    // The box on the screen around the base ellipse and the top.
    CajaPantalla GetRectanguloPantalla(const GETransformacion& vista);

    int32_t angulo = 0;  // stored; nothing reads it
    float radioCilindro = 0.0f;
    float alturaCilindro = 0.0f;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;
};
