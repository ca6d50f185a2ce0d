// The static sound manager's status table for the sound overlay.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "sound/DatosSonido.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorSonidosStatic.h"

namespace {
constexpr int32_t kAltoLinea = 16;
constexpr int32_t kAnchoLetra = 8;
}  // namespace

int32_t GestorSonidosStatic::PintaEstado(GELienzo& lienzo, int32_t y, bool delRegistro, int32_t columna)
{
    filaEstado = y;
    if (delRegistro) {
        if (registro != nullptr) return registro->PintaEstado(lienzo, y);
        return y;
    }
    return PintaCanales(lienzo, y, columna);
}

// One row per channel under a header: the channel, how much of the sound was played (with a bar
// from red to green), pause, volume, pan, frequency, loop, code, file, group and debug text, and
// the buffer's status words at the right edge.
int32_t GestorSonidosStatic::PintaCanales(GELienzo& lienzo, int32_t y, int32_t columna)
{
    if (!inicializado) {
        lienzo.PintaTextoDebugF(5, 40, lienzo.GetColor(255, 0, 0), 0, "%s", "GESTOR SONIDOS STATIC NO INICIALIZADO");
        return 56;
    }
    const int32_t k = kAnchoLetra * columna;
    const uint32_t cian = lienzo.GetColor(0, 255, 255), rojo = lienzo.GetColor(255, 0, 0),
                   verde = lienzo.GetColor(0, 255, 0);
    lienzo.PintaTextoDebugF(k + 5, y, cian, 0, "%s",
                            "CN HECHO PAU VOL PAN   FREQ LO FLI  NOMBREFILE    TIPO             ID DEBUG          ");
    lienzo.PintaTextoDebugF(k + 5, y + kAltoLinea, cian, 0, "%s",
                            "-- ----- --- --- ---- ----- -- ---- ---------- --------- ----------------------------");
    int32_t fila = y + 2 * kAltoLinea;
    for (const CanalStatic& canal : canales) {
        const int32_t g = GetGrupoCanal(canal.indice);
        const char* tipo = g >= 0 ? grupos[g].nombre : "";
        if (!canal.enUso) {
            lienzo.PintaTextoDebugF(k + 5, fila, verde, 0, "%2d %s", static_cast<int>(canal.indice), "-----");
            lienzo.PintaTextoDebugF(k + 77, fila, verde, 0, "--- --- ---- ----- -- ---- ---------- %-9.9s %s", tipo,
                                    "------------------------");
            fila += kAltoLinea;
            continue;
        }
        const DescriptorSonido& d = canal.descriptor;
        const uint32_t largo = d.datos != nullptr ? d.datos->longitud : 0;
        const double hecho =
            largo > 0 ? double(dispositivo->GetPosicionBuffer(canal.buffer)) * 100.0 / double(largo) : 0.0;
        char textoHecho[16];
        std::snprintf(textoHecho, sizeof textoHecho, "%4.1f%%", hecho);
        lienzo.PintaTextoDebugF(k + 5, fila, rojo, 0, "%2d %s", static_cast<int>(canal.indice), textoHecho);
        if (hecho > 0.01) {
            const int32_t r = std::clamp(static_cast<int32_t>(255.0 - 2.55 * hecho), 0, 255);
            const int32_t v = std::clamp(static_cast<int32_t>(2.55 * hecho), 0, 255);
            lienzo.RellenaRect(GERect{k + 29, fila + 14, static_cast<int32_t>(hecho * 0.48), 2},
                               lienzo.GetColor(r, v, 0), 1);
        }
        char vol[16], pan[16], freq[16];
        std::snprintf(vol, sizeof vol, "%2.1f", static_cast<double>(d.volumen));
        std::snprintf(pan, sizeof pan, "%4.1f", static_cast<double>(d.pan));
        std::snprintf(freq, sizeof freq, "%5.3f", static_cast<double>(d.frecuencia));
        const uint32_t codigo = d.datos != nullptr ? d.datos->codigo : 0;
        const char* fichero = registro != nullptr ? registro->GetNombreArchivo(codigo) : nullptr;
        char nombre[16], grupo[16];
        std::snprintf(nombre, sizeof nombre, "%-10.10s", fichero != nullptr ? fichero : "");
        std::snprintf(grupo, sizeof grupo, "%-9.9s", tipo);
        lienzo.PintaTextoDebugF(k + 77, fila, rojo, 0, "%s %s %s %s %s %s %s %s %.24s", d.pausado ? "PAU" : "---", vol,
                                pan, freq, d.bucle ? "SI" : "NO", TextoCodigoSonido(codigo).c_str(), nombre, grupo,
                                d.depuracion.c_str());
        char estado[128];
        dispositivo->GetTextoEstadoBuffer(estado, sizeof estado, canal.buffer);
        const int32_t ancho = kAnchoLetra * static_cast<int32_t>(std::strlen(estado));
        lienzo.PintaTextoDebugF(lienzo.ancho + k - ancho - 27, fila, rojo, 0, "%s", estado);
        fila += kAltoLinea;
    }
    lienzo.PintaTextoDebugF(k + 5, fila, cian, 0, "Push: %d  Tot.Son.Espera: %d", static_cast<int>(pausas.size()),
                            static_cast<int>(numEsperando));
    return fila + kAltoLinea;
}
