// An upright band standing across the owner's heading: a line on the ground of a right and a
// left width, pushed back from the position and raised by an offset, extruded a height up. The
// selection zone of doorways, windows and trip wires. With hide-reversed set it answers a point
// only when seen from its front.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

constexpr float MARGEN_OCULTACION_LIN_EXTRU = 35.0f;

class LinExtru : public FormaVolumen {
public:
    // "ALTURA" (required), "ANCHDER", "ANCHIZQ", "ANCHURA" (each side's width when both are 0),
    // "DESP_Z", "DESP_ATRAS", "OCULTAR_INVERTIDO". 1 without a height or without any width.
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return FORMA_LIN_EXTRU; }
    bool IsEnRectangulo(const GETransformacion& vista, const RectanguloSeleccion& rectangulo,
                        PuntoPantalla centro) override;
    bool ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla centro) override;
    void SetAngulo(int32_t nuevo) override { angulo = nuevo; }
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;
    void GetPuntosMuestra(PuntoMuestra* puntos, const GETransformacion& vista) override;
    float GetMargenOcultacion() const override { return MARGEN_OCULTACION_LIN_EXTRU; }
    float GetAlturaCentro() const override { return altura / 2.0f + desplazamientoZ; }

    // The band from code; 0.
    int32_t SetLinExtru(float nuevaAltura, float derecha, float izquierda, float despZ, float despAtras,
                        int32_t nuevoAngulo, bool ocultar);
    // Each side gets half of the total width; 0.
    int32_t SetLinExtruSimetrica(float nuevaAltura, float anchuraTotal, float despZ, float despAtras,
                                 int32_t nuevoAngulo, bool ocultar);
    // The right end at the bottom and top, the left end at the top and bottom, projected.
    void GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;

    uint8_t ocultarInvertido = 0;
    float anchoDerecho = 0.0f;
    float anchoIzquierdo = 0.0f;
    float altura = 0.0f;
    float desplazamientoZ = 0.0f;
    float desplazamientoAtras = 0.0f;
    int32_t angulo = 0;

protected:
    int32_t GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo) override;

private:
    void CalculaRadio();
    void CalculaEsquinas(float esquinas[4][3]) const;
};
