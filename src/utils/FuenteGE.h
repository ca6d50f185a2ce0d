// The program's bitmap fonts as the window toolkit takes them.
#pragma once

#include "utils/FuenteVentana.h"

class GEFuente;

class FuenteGE : public FuenteVentana {
public:
    explicit FuenteGE(GEFuente* fuente = nullptr) : fuente(fuente) {}
    void SetFuente(GEFuente* nueva) { fuente = nueva; }
    GEFuente* GetFuente() const { return fuente; }

    int32_t GetAnchoTexto(const char* texto) const override;
    int32_t GetAltoTexto(const char* texto) const override;
    GERect GetRectTexto(int32_t x, int32_t y, const char* texto) const override;
    int32_t GetAltoLinea() const override;
    int32_t GetDesplazamientoComun() const override;
    int32_t GetAnchoCaracter(int32_t caracter) const override;
    bool IsDobleByte() const override;
    void PintaTexto(GELienzo& lienzo, int32_t x, int32_t y, const char* texto, uint16_t color,
                    uint32_t modo) const override;

private:
    GEFuente* fuente;
};
