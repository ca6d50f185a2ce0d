// Fuzz target: a "SAVT" save block read from a file and loaded through the field routines the
// way a world reads its block: counts and names for the name tables first, then texts, marks,
// keys and point arrays. No world is installed, so references resolve to null; the point is that
// a damaged block fails cleanly and never writes past a field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/ArrayPuntos.h"
#include "base/EnlaceLista.h"
#include "data/FlujoFicheroMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/TablaNombres.h"

namespace {

int32_t CargaCabeceraMundo(FlujoGrabaCarga* f)
{
    int32_t numBichos = 0, numEntes = 0;
    if (GrabaCargaValor(CARGA, &numBichos, f) || GrabaCargaValor(CARGA, &numEntes, f)) return 1;
    // Every name takes at least its 4-byte count: a count the payload cannot hold is damage.
    if (numBichos < 0 || numEntes < 0 || uint64_t(numBichos) + uint64_t(numEntes) > f->GetRestantes() / 4) return 1;
    TablaNombresBichos bichos;
    TablaNombresEntes entes;
    if (bichos.Inicializa(numBichos) || entes.Inicializa(numEntes)) return 1;
    char nombre[32], clase[256];
    for (int32_t i = 0; i < numBichos; ++i)
        if (GrabaCargaNombre(CARGA, nombre, f)) return 1;
    for (int32_t i = 0; i < numEntes; ++i)
        if (GrabaCargaNombre(CARGA, nombre, f) || GrabaCargaCadena(CARGA, clase, sizeof clase, f)) return 1;
    return 0;
}

int32_t CargaCampos(FlujoGrabaCarga* f)
{
    int32_t entero = 0;
    float real = 0;
    bool flag = false;
    Vector3D v;
    char cadena[16];
    char nombre[32];
    char* dinamica = nullptr;
    uint8_t bytes[13];
    Bicho* bicho = nullptr;
    Cable* cable = nullptr;
    Ente* ente = nullptr;
    ParedGolpeableDatos* pared = nullptr;
    PoligonoMapa* poligono = nullptr;
    TramoPoligono* tramo = nullptr;
    NodoGrafoRailes* nodo = nullptr;
    AristaGrafoRailes* arista = nullptr;
    DescripcionFachada* fachada = nullptr;
    PathTool* herramienta = nullptr;
    PoligonoConDatosExtra conDatos;
    ArrayPuntos pares;
    EnlaceLista referencia;
    const int32_t r =
        GrabaCargaValor(CARGA, &entero, f) || GrabaCargaValor(CARGA, &real, f) || GrabaCargaValor(CARGA, &flag, f) ||
        GrabaCargaVector(CARGA, &v, f) || GrabaCargaCadena(CARGA, cadena, sizeof cadena, f) ||
        GrabaCargaNombre(CARGA, nombre, f) || GrabaCargaCadenaDinamica(CARGA, &dinamica, f) ||
        GrabaCargaBytes(f, CARGA, bytes, sizeof bytes) || GrabaCargaBicho(CARGA, &bicho, f) ||
        GrabaCargaPunteroCable(CARGA, &cable, f) || GrabaCargaPunteroEnte(CARGA, &ente, f) ||
        GrabaCargaPunteroParedGolpeable(CARGA, &pared, f) || GrabaCargaPoligono(CARGA, &poligono, f) ||
        GrabaCargaTramo(CARGA, &tramo, f) || GrabaCargaNodoGrafo(CARGA, &nodo, f) ||
        GrabaCargaElementoGrafo(CARGA, &arista, f) || GrabaCargaPunteroDescripcionFachada(CARGA, &fachada, f) ||
        GrabaCargaPunteroPathTool(CARGA, &herramienta, f) || GrabaCargaPoligonoConDatosExtra(CARGA, &conDatos, f) ||
        GrabaCargaParesEnteros(CARGA, &pares, f) || GrabaCargaReferenciaBicho(CARGA, &referencia, f) ||
        GrabaCargaPunteroEnteDeBicho(CARGA, &ente, f);
    if (nombre[0] != '\0' && std::memchr(nombre, 0, sizeof nombre) == nullptr)
        __builtin_trap();  // a loaded name always ends inside its field
    LiberaCadenaDinamica(dinamica);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FlujoFicheroMemoria fichero(std::vector<uint8_t>(datos, datos + tamano));
    FlujoLecturaMemoria flujo;
    if (flujo.CargaBloque(&fichero) != 0) return 0;
    if (CargaCabeceraMundo(&flujo) == 0) CargaCampos(&flujo);
    return 0;
}
