#include "utils/FuenteGE.h"

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"

int32_t FuenteGE::GetAnchoTexto(const char* texto) const { return fuente && texto ? fuente->GetAnchoTexto(texto) : 0; }

int32_t FuenteGE::GetAltoTexto(const char* texto) const { return fuente && texto ? fuente->GetAltoTexto(texto) : 0; }

GERect FuenteGE::GetRectTexto(int32_t x, int32_t y, const char* texto) const
{
    GERect r{x, y, 0, 0};
    if (fuente && texto) fuente->GetRectTexto(x, y, texto, r);
    return r;
}

int32_t FuenteGE::GetAltoLinea() const { return fuente ? static_cast<int32_t>(fuente->altoLinea) : 0; }

int32_t FuenteGE::GetDesplazamientoComun() const
{
    // A font whose glyphs disagree has no common offset; the text line then starts at y.
    if (!fuente || fuente->offsetVerticalComun == GEFuente::OFFSET_VARIABLE) return 0;
    return fuente->offsetVerticalComun;
}

int32_t FuenteGE::GetAnchoCaracter(int32_t caracter) const
{
    int32_t ancho = 0, alto = 0, offset = 0;
    if (!fuente || caracter < 0 || !fuente->MedidasGlifo(static_cast<uint32_t>(caracter), ancho, alto, offset))
        return 0;
    return ancho;
}

bool FuenteGE::IsDobleByte() const { return fuente && fuente->IsDobleByte(); }

void FuenteGE::PintaTexto(GELienzo& lienzo, int32_t x, int32_t y, const char* texto, uint16_t color,
                          uint32_t modo) const
{
    if (fuente && texto) lienzo.PintaTexto(fuente, x, y, color, texto, modo);
}
