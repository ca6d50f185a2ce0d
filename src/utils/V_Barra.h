// The horizontal slider (`V_Barra`, with a value label under it) and the vertical scroll bar
// (`V_BarraB`): a thumb that moves along a track between a minimum and a maximum. Dragging the
// thumb, or a click beside it (a fifth of the range at least 1), changes the value and reports
// command 5 (7 for the vertical bar) to the parent; a right click reports 6 (8).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "utils/V_Ventana.h"

class FuenteVentana;
class GEImagen;

class V_BarraBase : public V_Ventana {
public:
    void SetRango(int32_t minimo, int32_t maximo, int32_t valor);
    // Clamps to the range; sends no command.
    void SetValor(int32_t nuevo);

    void EntraRaton() override { raton = true; }
    void SaleRaton() override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void PierdeCaptura() override { arrastrando = false; }
    bool Activa() override;
    bool Desactiva() override;

    int32_t GetValor() const { return valor; }
    int32_t GetMinimo() const { return minimo; }
    int32_t GetMaximo() const { return maximo; }
    const GERect& GetPulgar() const { return pulgar; }
    bool IsArrastrando() const { return arrastrando; }
    bool IsRaton() const { return raton; }
    bool IsHabilitada() const { return habilitada; }
    void SetHabilitada(bool valor) { habilitada = valor; }
    void SetImagenPulgar(GEImagen* imagen) { imagenPulgar = imagen; }
    int32_t GetInicioPista() const { return inicioPista; }
    int32_t GetLargoPista() const { return largoPista; }

protected:
    // vertical: the track runs along y; the two command codes of the bar.
    V_BarraBase(bool vertical, int32_t comandoValor, int32_t comandoDerecho)
        : vertical(vertical), comandoValor(comandoValor), comandoDerecho(comandoDerecho)
    {}

    // Stores the sizes along and across the track and starts afresh.
    int32_t CreaBarra(int32_t largo, int32_t ancho, int32_t margen, int32_t pulgarLargo, int32_t pulgarAncho);
    void CalculaPulgar();
    // Clicks, drags and the right button, with the commands they send.
    void ProcesaRatonPropio(const EventoInput& evento);
    void PintaPulgar(GELienzo& propio, const int32_t origen[2], uint32_t modo);
    void Avisa(int32_t comando);

    const bool vertical;
    const int32_t comandoValor, comandoDerecho;
    bool raton = false;
    int32_t largo = 0, ancho = 0;  // along and across the track
    int32_t margen = 0;
    int32_t pulgarLargo = 0, pulgarAncho = 0;
    int32_t inicioPista = 0, largoPista = 0;
    int32_t minimo = 0, maximo = 0, rango = 0, valor = 0;
    bool arrastrando = false;
    bool habilitada = true;
    GERect pulgar;
    GEImagen* imagenPulgar = nullptr;
    // Lives as long as the bar: the mouse handling holds a weak reference to it, so that it can
    // tell when a command made the parent delete the bar under it.
    std::shared_ptr<const bool> vida = std::make_shared<const bool>(true);
};

class V_Barra : public V_BarraBase {
public:
    static constexpr int32_t COMANDO_VALOR = 5, COMANDO_DERECHO = 6;

    V_Barra() : V_BarraBase(false, COMANDO_VALOR, COMANDO_DERECHO) {}
    int32_t Crea(int32_t largo, int32_t alto, int32_t margen, int32_t anchoPulgar, int32_t altoPulgar,
                 int32_t desplazamientoEtiqueta);
    void SetPosicion(int32_t x, int32_t y) { SetRect({x, y, largo, ancho}); }
    // One label per value, looked up in the string table.
    void SetTextos(const uint32_t* identificadores, int32_t cuenta, const FuenteVentana* fuente, uint16_t color);
    void Pinta(GELienzo& lienzo) override;

    // The label of the current value, or null.
    const char* GetEtiqueta() const;

private:
    int32_t desplazamientoEtiqueta = 0;
    std::vector<std::string> etiquetas;
    const FuenteVentana* fuenteEtiqueta = nullptr;
    uint16_t colorEtiqueta = 0;
};

class V_BarraB : public V_BarraBase {
public:
    static constexpr int32_t COMANDO_VALOR = 7, COMANDO_DERECHO = 8;

    V_BarraB() : V_BarraBase(true, COMANDO_VALOR, COMANDO_DERECHO) {}
    int32_t Crea(int32_t anchoBarra, int32_t largoBarra, int32_t margenBarra, int32_t anchoPulgar, int32_t largoPulgar);
    void SetPosicion(int32_t x, int32_t y) { SetRect({x, y, ancho, largo}); }
    void Pinta(GELienzo& lienzo) override;
};
