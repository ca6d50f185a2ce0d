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

void AjustaTexto(std::string& destino, const char* texto, const GEFuente& fuente, int32_t ancho)
{
    destino.clear();
    if (texto == nullptr) texto = "";
    std::string linea;
    const char* p = texto;
    while (*p != '\0') {
        const char* fin = std::strchr(p, ' ');
        fin = fin != nullptr ? fin + 1 : p + std::strlen(p);
        const std::string palabra(p, size_t(fin - p));
        p = fin;
        if (fuente.GetAnchoTexto((linea + palabra).c_str()) <= ancho) {
            linea += palabra;
            continue;
        }
        if (linea.empty()) {
            // A word wider than the width on its own: no wrapping at all.
            destino = texto;
            return;
        }
        destino += linea;
        destino += '\n';
        linea = palabra;
    }
    destino += linea;
    destino += '\n';
}

void PintaTextoCentrado(GELienzo& lienzo, GEFuente* fuente, int32_t x, int32_t y, int32_t ancho, const char* texto)
{
    if (fuente == nullptr || !fuente->IsCargada() || texto == nullptr) return;
    std::string ajustado;
    AjustaTexto(ajustado, texto, *fuente, ancho);
    const uint32_t negro = lienzo.GetColor(0, 0, 0);
    size_t inicio = 0;
    for (int32_t n = 0; inicio < ajustado.size(); ++n) {
        size_t fin = ajustado.find('\n', inicio);
        if (fin == std::string::npos) fin = ajustado.size();
        const std::string linea = ajustado.substr(inicio, fin - inicio);
        const uint32_t mitad = static_cast<uint32_t>(fuente->GetAnchoTexto(linea.c_str())) / 2;
        lienzo.PintaTexto(fuente, x - static_cast<int32_t>(mitad), y + n * static_cast<int32_t>(fuente->altoLinea),
                          negro, linea.c_str(), 1);
        inicio = fin + 1;
    }
}
