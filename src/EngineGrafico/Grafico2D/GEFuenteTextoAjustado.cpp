#include "EngineGrafico/Grafico2D/GEFuenteTextoAjustado.h"

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"

#include <algorithm>
#include <cstring>
#include <string>

int32_t CortaLinea(const GEFuente& fuente, const char* texto, int32_t ancho)
{
    if (texto == nullptr) return 0;
    const int32_t largo = static_cast<int32_t>(std::strlen(texto));
    int32_t recordado = -1;
    int32_t p = 0;
    while (true) {
        while (p < largo && texto[p] != ' ') ++p;
        if (fuente.GetAnchoTexto(std::string(texto, size_t(p)).c_str()) >= ancho) break;
        recordado = p;
        if (p >= largo) return largo;
        ++p;
    }
    return recordado >= 0 ? recordado : p;
}

void PintaTextoCentradoAjustado(GELienzo& lienzo, GEFuente* fuente, int32_t x, int32_t y, int32_t ancho,
                                const char* texto)
{
    if (fuente == nullptr || !fuente->IsCargada() || texto == nullptr) return;
    const int32_t paso = fuente->GetAltoTexto(texto);
    const uint32_t negro = lienzo.GetColor(0, 0, 0);
    std::string resto = texto;
    for (int32_t linea = 0; !resto.empty(); ++linea) {
        const int32_t n = CortaLinea(*fuente, resto.c_str(), ancho);
        if (n <= 0) {
            // A leading blank makes an empty word: skip it rather than loop.
            resto.erase(0, 1);
            --linea;
            continue;
        }
        const std::string trozo = resto.substr(0, size_t(n));
        lienzo.PintaTexto(fuente, x - fuente->GetAnchoTexto(trozo.c_str()) / 2, y + linea * paso, negro, trozo.c_str(),
                          1);
        resto.erase(0, std::min(resto.size(), size_t(n) + 1));
    }
}
