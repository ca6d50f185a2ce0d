// The application's fonts as the program loads them: bitmap font files through the pack file
// system, the language's kind from the font configuration.
#pragma once

#include "Main/Aplicacion/ServiciosAplicacion.h"

class FuentesPrograma : public FuentesAplicacion {
public:
    // The font configuration's IDIOMAORIENTAL; false without a configuration.
    bool IsIdiomaOriental() override;
    // The font of the file (its kind by the extension); null when it is not a font file. A file
    // that is missing or malformed still gives a font, one that draws nothing. The small form of a
    // double-byte font draws its glyphs at half size: line height and common offset 16.
    GEFuente* Carga(const char* fichero, bool pequena) override;
    void Libera(GEFuente* fuente) override;
};
