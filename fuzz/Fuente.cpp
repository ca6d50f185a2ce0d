// Fuzz target: a bitmap font. The first byte chooses the kind (FNM, FNC or BFT), the rest is the
// file; what loads is measured and drawn onto a small surface.
#include "EngineGrafico/Grafico2D/GEFuenteBFT.h"
#include "EngineGrafico/Grafico2D/GEFuenteFNC.h"
#include "EngineGrafico/Grafico2D/GEFuenteFNM.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/FlujoFicheroMemoria.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1) return 0;
    std::unique_ptr<GEFuente> fuente;
    switch (datos[0] % 3) {
    case 0: fuente = std::make_unique<GEFuenteFNM>(); break;
    case 1: fuente = std::make_unique<GEFuenteFNC>(); break;
    default: fuente = std::make_unique<GEFuenteBFT>(); break;
    }
    FlujoFicheroMemoria flujo(std::vector<uint8_t>(datos + 1, datos + tamano));
    fuente->CargaDeStream(&flujo, datos[0] % 3 == 2);
    static const char* const kTextos[] = {"Brandolar 2\n\tabc\t900xyz", "\x82\xA0\x81\x40 A\n\x82", "\x01\xFF\x80\t9"};
    GESuperficieMemoria superficie;
    superficie.CreaOffscreen(48, 24, 16, 0xF800, 0x07E0, 0x001F);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    for (const char* texto : kTextos) {
        GERect r;
        fuente->GetRectTexto(3, 5, texto, r);
        fuente->GetAltoTexto(texto);
        for (uint32_t modo : {1u, 3u, 5u, 0x11u}) lienzo.PintaTexto(fuente.get(), -4, 12, 0xFFFF, texto, modo);
    }
    fuente->altoLinea = 16;  // half size for double-byte fonts
    lienzo.PintaTexto(fuente.get(), 0, 8, 0xFFFF, kTextos[1], 1);
    return 0;
}
