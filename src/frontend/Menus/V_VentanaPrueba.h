// The developer test screen's window, which exercises the window toolkit: three text buttons and
// a small window the player drags; a line at the top left corner names the last button pressed,
// or the window itself before any press.
#pragma once

#include <cstdint>

#include "utils/FuenteGE.h"
#include "utils/V_Ventana.h"

class GEFuente;
class V_BotonTexto;
class V_VentanaMovil;

class V_VentanaPrueba : public V_Ventana {
public:
    static constexpr int32_t NUM_BOTONES = 3;

    // The buttons' font, set before `Crea` (none draws no text).
    void SetFuente(GEFuente* fuente) { fuenteBotones.SetFuente(fuente); }
    // The window under that name over the rectangle, and its children. 0, or non-zero when the
    // window or a child could not be made.
    virtual int32_t Crea(const char* nombre, const GERect& r);

    void Pinta(GELienzo& lienzo) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;

    // The last button pressed ("BOTON 1" ...), null before any press.
    const char* GetMensaje() const { return mensaje; }
    V_BotonTexto* GetBoton(int32_t i) const { return i >= 0 && i < NUM_BOTONES ? botones[i] : nullptr; }
    V_VentanaMovil* GetMovil() const { return movil; }

private:
    FuenteGE fuenteBotones;
    V_BotonTexto* botones[NUM_BOTONES] = {};  // children: the window owns them
    V_VentanaMovil* movil = nullptr;
    const char* mensaje = nullptr;
};
