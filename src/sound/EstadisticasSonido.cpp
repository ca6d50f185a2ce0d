#include "sound/EstadisticasSonido.h"

#include <algorithm>
#include <cstdio>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "platform/Plataforma.h"
#include "sound/GestorDatosSonido.h"

namespace {

constexpr int32_t kAltoLinea = 16;
constexpr int32_t kXPrimeraCelda = 104;
constexpr int32_t kAnchoCelda = 56;
constexpr int32_t kAnchoBarra = 48;

// One column: the total (or not), plus or minus the sum of some steps (bit n-1 for step n).
struct Celda {
    bool total;
    bool resta;
    uint32_t pasos;
    float umbral;
    int32_t desplazamiento;  // 8-pixel characters, so that the cell stands under its header word
};

constexpr uint32_t P(int n) { return 1u << (n - 1); }
constexpr uint32_t kPasos1a3y5a8 = P(1) | P(2) | P(3) | P(5) | P(6) | P(7) | P(8);

struct Modo {
    const char* cabecera;
    const char* guiones;
    Celda celdas[7];
    int32_t numCeldas;
};

const Modo kModos[3] = {
    {" FLI VUELTAP TTotal TSetVol TSetFreq TSetPan TOtros TSounDev",
     "---- ------- ------ ------- -------- ------- ------ --------",
     {{true, false, 0, 1.0f, 0},
      {false, false, P(12), 0.1f, 1},
      {false, false, P(14), 0.1f, 1},
      {false, false, P(13), 0.1f, 0},
      {false, false, P(9) | P(10) | P(11) | P(15), 0.1f, 2},
      {false, false, kPasos1a3y5a8, 1.0f, 2}},
     6},
    {" FLI VUELTAP TTotal TCrDSB TCrNotif TCopyPCM TSPlay TOtros TGestor",
     "---- ------- ------ ------ -------- -------- ------ ------ -------",
     {{true, false, 0, 1.0f, 0},
      {false, false, P(2), 0.1f, 0},
      {false, false, P(6) | P(7) | P(8), 0.1f, 2},
      {false, false, P(3), 0.1f, 2},
      {false, false, P(4), 0.1f, 0},
      {false, false, P(1) | P(5), 0.1f, 0},
      {true, true, kPasos1a3y5a8, 1.0f, 1}},
     7},
    {" FLI VUELTAP TTotal TQuery TCrEvent TSetNotPos TOtros TGestor",
     "---- ------- ------ ------ -------- ---------- ------ -------",
     {{true, false, 0, 1.0f, 0},
      {false, false, P(6), 0.1f, 0},
      {false, false, P(7), 0.1f, 2},
      {false, false, P(8), 0.1f, 4},
      {false, false, P(1) | P(2) | P(3) | P(5), 0.1f, 0},
      {true, true, kPasos1a3y5a8, 1.0f, 1}},
     6},
};

float Valor(const Celda& c, const MuestraTiempos& m)
{
    float suma = 0.0f;
    for (int32_t i = 0; i < MuestraTiempos::NUM_PASOS; ++i)
        if (c.pasos & (1u << i)) suma += m.pasos[size_t(i)];
    if (!c.total) return suma;
    return c.resta ? m.total - suma : m.total;
}

}  // namespace

EstadisticasSonido::EstadisticasSonido()
{
    ticksPorMs = static_cast<float>(static_cast<double>(plataforma::FrecuenciaContador()) * 0.001);
    inicializado = true;
}

void EstadisticasSonido::AnotaMuestra()
{
    MuestraTiempos& m = GetMuestraActual();
    m.total = 0.0f;
    for (float paso : m.pasos) m.total += paso;
    m.valida = 1;
    InsertaTardon(m);
    if (numHistorial < CAPACIDAD_HISTORIAL)
        ++numHistorial;
    else
        inicio = (inicio + 1) % CAPACIDAD_HISTORIAL;
}

// After every entry whose total is not smaller; an equal of the last one does not enter a full list.
void EstadisticasSonido::InsertaTardon(const MuestraTiempos& muestra)
{
    uint32_t p = numTardones;
    while (p > 0 && tardones[p - 1].muestra.total < muestra.total) --p;
    if (p >= CAPACIDAD_TARDONES) return;
    const uint32_t ultimo = std::min(numTardones, CAPACIDAD_TARDONES - 1);
    for (uint32_t i = ultimo; i > p; --i) tardones[i] = tardones[i - 1];
    tardones[p].cabecera = -1;
    tardones[p].muestra = muestra;
    numTardones = std::min(numTardones + 1, CAPACIDAD_TARDONES);
}

uint32_t EstadisticasSonido::Limita(int64_t fila, uint32_t cuenta)
{
    const int64_t maximo = cuenta > FILAS ? int64_t(cuenta - FILAS) : 0;
    return static_cast<uint32_t>(std::clamp<int64_t>(fila, 0, maximo));
}

void EstadisticasSonido::SetScrollHistorial(int32_t fila)
{
    scrollHistorial = Limita(fila, numHistorial);
    seguir = 0;
}

void EstadisticasSonido::MueveHistorial(int32_t filas)
{
    scrollHistorial = Limita(int64_t(scrollHistorial) + filas, numHistorial);
    seguir = 0;
}

void EstadisticasSonido::SetScrollTardones(int32_t fila) { scrollTardones = Limita(fila, numTardones); }

void EstadisticasSonido::MueveTardones(int32_t filas)
{
    scrollTardones = Limita(int64_t(scrollTardones) + filas, numTardones);
}

void EstadisticasSonido::PintaFila(GELienzo& lienzo, int32_t y, const MuestraTiempos& m)
{
    if (!m.valida) return;
    lienzo.PintaTextoDebugF(0, y, lienzo.GetColor(255, 255, 255), 0, "%s %7d", TextoCodigoSonido(m.codigo).c_str(),
                            static_cast<int>(m.vuelta));
    const Modo& elegido = kModos[modo];
    for (int32_t k = 0; k < elegido.numCeldas; ++k) {
        const Celda& c = elegido.celdas[k];
        const int32_t x = kXPrimeraCelda + kAnchoCelda * k + 8 * c.desplazamiento;
        const float v = Valor(c, m);
        if (v >= c.umbral) {
            lienzo.PintaTextoDebugF(x, y, lienzo.GetColor(255, 0, 0), 0, "%6.2f", static_cast<double>(v));
            continue;
        }
        const float r = v / c.umbral;
        uint32_t color = lienzo.GetColor(255, 0, 0);
        if (r < 0.3f)
            color = lienzo.GetColor(0, 255, 0);
        else if (r < 0.6f)
            color = lienzo.GetColor(255, 255, 0);
        else if (r < 0.8f)
            color = lienzo.GetColor(255, 128, 64);
        if (barras) {
            const int32_t ancho = static_cast<int32_t>(std::max(r, 0.0f) * kAnchoBarra);
            lienzo.RellenaRect(GERect{x + kAnchoBarra - ancho, y + 2, ancho, 12}, color, 1);
        } else {
            lienzo.PintaTextoDebugF(x, y, color, 0, "%6.2f", static_cast<double>(v));
        }
    }
}

void EstadisticasSonido::Pinta(GELienzo& lienzo)
{
    if (seguir) scrollHistorial = numHistorial > filasHistorial ? numHistorial - filasHistorial : 0;
    const uint32_t cian = lienzo.GetColor(0, 255, 255);
    const Modo& elegido = kModos[modo];
    lienzo.PintaTextoDebugF(0, 28, cian, 0, "%s", elegido.cabecera);
    lienzo.PintaTextoDebugF(0, 44, cian, 0, "%s", elegido.guiones);
    lienzo.PintaTextoDebugF(0, 60, cian, 0, "%s", " ...........los mas tardones.................");
    int32_t y = 76;
    for (uint32_t i = 0; i < filasTardones; ++i, y += kAltoLinea) {
        const uint32_t fila = scrollTardones + i;
        if (fila < numTardones) PintaFila(lienzo, y, tardones[fila].muestra);
    }
    lienzo.PintaTextoDebugF(0, y, cian, 0, "%s", " ..................historial.................");
    y += kAltoLinea;
    for (uint32_t i = 0; i < filasHistorial; ++i, y += kAltoLinea) {
        const uint32_t fila = scrollHistorial + i;
        if (fila < numHistorial) PintaFila(lienzo, y, GetHistorial(fila));
    }
}
