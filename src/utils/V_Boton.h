// The image button: a picture that reports a left click (or its shortcut, or Ejecuta) to its
// parent as command 1 and a right click as command 2. A button that is not always visible shows
// nothing until the mouse is over it; one that is, shows a brighter shade under the mouse.
#pragma once

#include "utils/V_Ventana.h"

#include <memory>

class GEImagen;
class GEPaleta;

class V_Boton : public V_Ventana {
public:
    static constexpr int32_t COMANDO_IZQUIERDO = 1, COMANDO_DERECHO = 2;

    V_Boton();
    ~V_Boton() override;

    int32_t Crea(bool siempreVisible, bool golpeRectangular);
    // Stores the image; the button draws it through a copy of its palette with two shade levels
    // of its own, the second 1.4 times brighter. The picture's palette, which other pictures may
    // share, is left as it is.
    void SetImagen(GEImagen* nueva);
    void SetPosicion(int32_t x, int32_t y);
    void SetPosicionCentrada(int32_t x, int32_t y);

    void Pinta(GELienzo& lienzo) override;
    void EntraRaton() override { raton = true; }
    void SaleRaton() override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    bool ContienePunto(int32_t px, int32_t py) override;
    void PulsaTecla(int32_t) override;
    void Ejecuta() override;
    bool Activa() override;
    bool Desactiva() override;

    bool IsRaton() const { return raton; }
    GEImagen* GetImagen() const { return imagen; }
    // Drawn in a 50% blend.
    void SetAtenuado(bool valor) { atenuado = valor; }
    bool IsAtenuado() const { return atenuado; }

private:
    void Avisa(int32_t comando);
    void Tamano(int32_t& ancho, int32_t& alto) const;

    bool raton = false;
    bool siempreVisible = false;
    bool golpeRectangular = false;
    GEImagen* imagen = nullptr;
    // The shades, computed here and never converted again: the display's converter would turn a
    // two-level palette's level 0 black.
    std::unique_ptr<GEPaleta> tonos;
    bool atenuado = false;
};
