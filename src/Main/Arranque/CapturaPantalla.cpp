#include "Main/Arranque/CapturaPantalla.h"

#include <cstdio>
#include <vector>

#include "EngineGrafico/Grafico2D/EscribeBMP.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "data/Fichero.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

namespace {

// Six digits in the name: beyond that there is no free number left.
constexpr int32_t kUltimaCaptura = 999999;

bool IsRutaConRaiz(const char* ruta)
{
    return ruta[0] == '/' || ruta[0] == '\\' || (ruta[0] != '\0' && ruta[1] == ':');
}

// The screenshot folder may be missing in a fresh installation; it is made, one level at a time.
void AseguraCarpetaCapturas()
{
    char ruta[SistemaFicheros::LONGITUD_RUTA + 1];
    for (const char* carpeta : {"OUTPUT\\", kCarpetaCapturas}) {
        g_SistemaFicheros->GetRutaCompleta(carpeta, ruta, sizeof ruta);
        plataforma::CreaCarpeta(ruta);
    }
}

}  // namespace

int32_t EscribeCaptura(const GEVistaSuperficie& vista, std::string* nombreEscrito)
{
    if (g_SistemaFicheros == nullptr || vista.pixeles == nullptr) return 0;
    AseguraCarpetaCapturas();
    char nombre[SistemaFicheros::LONGITUD_RUTA + 1];
    int32_t n = 1;
    for (;; ++n) {
        if (n > kUltimaCaptura) return 0;
        std::snprintf(nombre, sizeof nombre, "%sCP%06d.BMP", kCarpetaCapturas, n);
        if (g_SistemaFicheros->GetAtributos(nombre) == plataforma::ATR_NO_EXISTE) break;
    }
    if (EscribeBMP(nombre, vista.pixeles, nullptr, vista.ancho, vista.alto, vista.bytesPixel * 8, vista.pitch) != 1)
        return 0;
    if (nombreEscrito != nullptr) *nombreEscrito = nombre;
    return 1;
}

std::string RutaFotogramaGrabado(const char* prefijo, int32_t numero, int32_t fotograma)
{
    char nombre[SistemaFicheros::LONGITUD_RUTA + 32];
    std::snprintf(nombre, sizeof nombre, "%sRD%02d%04d.BMP", prefijo != nullptr ? prefijo : "", numero, fotograma);
    if (g_SistemaFicheros == nullptr || IsRutaConRaiz(nombre)) return nombre;
    char ruta[SistemaFicheros::LONGITUD_RUTA + 1];
    g_SistemaFicheros->GetRutaCompleta(nombre, ruta, sizeof ruta);
    return ruta;
}

int32_t EscribeFotogramaGrabado(const GEVistaSuperficie& vista, const char* prefijo, int32_t numero, int32_t fotograma)
{
    std::vector<uint8_t> bytes;
    if (g_SistemaFicheros == nullptr ||
        !ConstruyeBMP(bytes, vista.pixeles, nullptr, vista.ancho, vista.alto, vista.bytesPixel * 8, vista.pitch))
        return 0;
    const std::string ruta = RutaFotogramaGrabado(prefijo, numero, fotograma);
    plataforma::QuitaSoloLectura(ruta);
    Fichero* f = g_SistemaFicheros->AbreDirecto(ruta.c_str(), MODO_ESCRITURA);
    if (f == nullptr) return 0;
    const int32_t tamano = static_cast<int32_t>(bytes.size());
    const bool bien = f->Escribe(bytes.data(), tamano) == tamano;
    g_SistemaFicheros->CierraFichero(f);
    return bien ? 1 : 0;
}
