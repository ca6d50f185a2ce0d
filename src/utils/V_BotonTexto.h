// The text button and the check box: a text drawn centred in the window, in a brighter colour
// under the mouse. A left click while enabled (or the shortcut, or Ejecuta) reports command 1 to
// the parent, a right click command 2. The shortcut is the letter after the first "&" of the text.
// The check box draws a square before the text and flips its mark on every click.
#pragma once

#include "utils/V_Ventana.h"

class FuenteVentana;

class V_BotonTexto : public V_Ventana {
public:
    static constexpr int32_t COMANDO_IZQUIERDO = 1, COMANDO_DERECHO = 2;

    virtual int32_t Crea(const FuenteVentana* fuente, uint16_t colorNormal, uint16_t colorRaton, const char* texto,
                         int32_t atajo, const GERect* r);
    // Width of the text, plus the room of the check box's square.
    virtual int32_t GetAncho();
    void SetPosicionCentrada(int32_t x, int32_t y);

    void Pinta(GELienzo& lienzo) override;
    void EntraRaton() override { raton = true; }
    void SaleRaton() override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void PulsaTecla(int32_t) override;
    void Ejecuta() override;
    bool Activa() override;
    bool Desactiva() override;

    bool IsRaton() const { return raton; }
    bool IsHabilitado() const { return habilitado; }
    void SetHabilitado(bool valor) { habilitado = valor; }

protected:
    // Draws the window and its text; `propio` receives the button's own canvas and `rectTexto`
    // the text's rectangle measured at (0, 0).
    void PintaTextoBoton(GELienzo& lienzo, GELienzo& propio, GERect& rectTexto);
    void Avisa(int32_t comando);

    bool raton = false;
    const FuenteVentana* fuente = nullptr;
    uint16_t colorNormal = 0, colorRaton = 0;
    int32_t anchoExtra = 0;
    bool habilitado = true;
};

class V_BotonMarca : public V_BotonTexto {
public:
    static constexpr int32_t ANCHO_MARCA = 25;

    using V_BotonTexto::Crea;

    int32_t Crea(const FuenteVentana* fuente, uint16_t colorNormal, uint16_t colorRaton, const char* texto,
                 bool marcado, int32_t atajo, const GERect* r);
    void Pinta(GELienzo& lienzo) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    bool IsMarcado() const { return marcado; }
    void SetMarcado(bool valor) { marcado = valor; }

private:
    bool marcado = false;
};
