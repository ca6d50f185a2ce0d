#pragma once
// The field routines of saving and loading. A class's serialise operation calls one routine per
// field, with the direction first (1 saves, 0 loads), the address of the field and the stream;
// each answers 0 on success and non-zero on failure, and callers stop at the first failure.
//
// Every value is stored field by field, little-endian, without tags, padding or alignment.
// References between world objects are stored as names, keys or indices (never addresses) and
// looked up again on load through the world's hook (GrabaCargaMundo.h). A load fails cleanly
// (non-zero, nothing written past a field) when the payload ends early, a text is longer than
// its buffer, or a presence mark or count is impossible.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "base/Vectores.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCargaMundo.h"

class ArrayPuntos;
class EnlaceLista;

constexpr int32_t GRABA = 1;
constexpr int32_t CARGA = 0;

// The bytes of a fixed-size field (a byte array, a record of bytes), as they are.
int32_t GrabaCargaBytes(FlujoGrabaCarga* flujo, int32_t direccion, void* direccionCampo, uint32_t cuenta);

// An owned text that is present: its 32-bit length counting the closing zero, then its bytes and
// the zero. Reading refuses a length of 0 or above `largoMaximo` (zero included), one beyond the
// bytes left, and a text that does not end exactly at its first zero; `texto` is left as it was.
int32_t GrabaCargaTextoConLargo(int32_t direccion, std::unique_ptr<char[]>& texto, uint32_t largoMaximo,
                                FlujoGrabaCarga* flujo);

namespace detalle_graba_carga {
template <std::size_t N>
struct Natural;
template <>
struct Natural<1> {
    using T = uint8_t;
};
template <>
struct Natural<2> {
    using T = uint16_t;
};
template <>
struct Natural<4> {
    using T = uint32_t;
};
template <>
struct Natural<8> {
    using T = uint64_t;
};
// Length of a text, looking at no more than `maximo` characters.
inline std::size_t LongitudAcotada(const char* texto, std::size_t maximo)
{
    std::size_t n = 0;
    while (n < maximo && texto[n] != '\0') ++n;
    return n;
}
}  // namespace detalle_graba_carga

// One integer or float of fixed width, little-endian (floats as IEEE single or double).
template <typename T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) int32_t
    GrabaCargaValor(int32_t direccion, T* valor, FlujoGrabaCarga* flujo)
{
    using U = typename detalle_graba_carga::Natural<sizeof(T)>::T;
    uint8_t b[sizeof(T)];
    if (direccion) {
        const U u = std::bit_cast<U>(*valor);
        for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
        return flujo->Escribe(b, sizeof(T)) == sizeof(T) ? 0 : 1;
    }
    if (flujo->Lee(b, sizeof(T)) != sizeof(T)) return 1;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    *valor = std::bit_cast<T>(u);
    return 0;
}

// A flag as one byte, 0 or 1; any non-zero byte loads as true.
int32_t GrabaCargaValor(int32_t direccion, bool* valor, FlujoGrabaCarga* flujo);
// Three floats.
int32_t GrabaCargaVector(int32_t direccion, Vector3D* v, FlujoGrabaCarga* flujo);

// ---- Texts ----------------------------------------------------------------------------------

// A 32-bit count L (the text's length plus its NUL), then the L bytes; a null buffer saves
// L = 0, which loads as the empty text. `capacidad` is the size of the buffer: a text longer
// than it saves cut, and a count above it fails the load without touching the buffer.
int32_t GrabaCargaCadena(int32_t direccion, char* buffer, uint32_t capacidad, FlujoGrabaCarga* flujo);
// A 32-byte name field: saved cut to 31 characters; after a load it always ends with a NUL.
int32_t GrabaCargaNombre(int32_t direccion, char* nombre32, FlujoGrabaCarga* flujo);
// A heap text (new[]) or the shared empty text: saved cut to 31 characters; on load the old
// heap text is freed and the field points at a new copy, or at the shared empty text.
int32_t GrabaCargaCadenaDinamica(int32_t direccion, char** texto, FlujoGrabaCarga* flujo);
// The shared empty text of dynamic texts; never freed.
char* CadenaVaciaCompartida();
// Frees a dynamic text unless it is the shared empty text, and points it at the shared one.
void LiberaCadenaDinamica(char*& texto);

// ---- References by name (an empty name is a null pointer; a name not found loads as null) ----

int32_t GrabaCargaPunteroBicho(int32_t direccion, Bicho** campo, FlujoGrabaCarga* flujo);
int32_t GrabaCargaPunteroEntePorNombre(int32_t direccion, Ente** campo, FlujoGrabaCarga* flujo);
int32_t GrabaCargaPunteroArea(int32_t direccion, Area** campo, FlujoGrabaCarga* flujo);
int32_t GrabaCargaPunteroPosicion(int32_t direccion, PosicionNombrada** campo, FlujoGrabaCarga* flujo);
int32_t GrabaCargaPunteroLuz(int32_t direccion, Luz** campo, FlujoGrabaCarga* flujo);
int32_t GrabaCargaPunteroRuta(int32_t direccion, Ruta** campo, FlujoGrabaCarga* flujo);
// The forwarders most callers use.
inline int32_t GrabaCargaBicho(int32_t d, Bicho** c, FlujoGrabaCarga* f) { return GrabaCargaPunteroBicho(d, c, f); }
inline int32_t GrabaCargaEnte(int32_t d, Ente** c, FlujoGrabaCarga* f)
{
    return GrabaCargaPunteroEntePorNombre(d, c, f);
}
inline int32_t GrabaCargaArea(int32_t d, Area** c, FlujoGrabaCarga* f) { return GrabaCargaPunteroArea(d, c, f); }
inline int32_t GrabaCargaObjetoPorNombre(int32_t d, PosicionNombrada** c, FlujoGrabaCarga* f)
{
    return GrabaCargaPunteroPosicion(d, c, f);
}
inline int32_t GrabaCargaLuz(int32_t d, Luz** c, FlujoGrabaCarga* f) { return GrabaCargaPunteroLuz(d, c, f); }
inline int32_t GrabaCargaRuta(int32_t d, Ruta** c, FlujoGrabaCarga* f) { return GrabaCargaPunteroRuta(d, c, f); }

// ---- References as a presence byte (1 present, 0 none) and, when present, a name ------------

int32_t GrabaCargaPunteroCable(int32_t direccion, Cable** campo, FlujoGrabaCarga* flujo);
// Saves the name of the ente's bicho; loads the world's ente of that bicho.
int32_t GrabaCargaPunteroEnte(int32_t direccion, Ente** campo, FlujoGrabaCarga* flujo);
// The same form for a dummy: the name of its bicho; loads the dummy of the bicho of that name.
int32_t GrabaCargaPunteroDummy(int32_t direccion, Dummy** campo, FlujoGrabaCarga* flujo);
int32_t GrabaCargaPunteroScriptEvento(int32_t direccion, ScriptEvento** campo, FlujoGrabaCarga* flujo);
// A mark of 0 leaves the field as it was.
int32_t GrabaCargaPunteroParedGolpeable(int32_t direccion, ParedGolpeableDatos** campo, FlujoGrabaCarga* flujo);

// A 32-bit presence word (non-zero when there is a bicho) and, when present, the bicho's list
// name as a text; on load the bicho of that name in the world's lists, or null.
int32_t GrabaCargaPunteroBichoLista(int32_t direccion, Bicho** campo, FlujoGrabaCarga* flujo);

// ---- References as a signed 32-bit key or index (-1 for none) --------------------------------

int32_t GrabaCargaPunteroObjetoEfecto(int32_t direccion, ObjetoEfecto** campo, FlujoGrabaCarga* flujo);
// A negative index loads as null.
int32_t GrabaCargaIndiceRuido(int32_t direccion, Ruido** campo, FlujoGrabaCarga* flujo);
// -1 leaves the field as it was; a key not found fails (1).
int32_t GrabaCargaPunteroDescripcionFachada(int32_t direccion, DescripcionFachada** campo, FlujoGrabaCarga* flujo);
// The indexed object reference: a facade description by its own index in the world's list.
inline int32_t GrabaCargaPunteroIndice(int32_t d, DescripcionFachada** c, FlujoGrabaCarga* f)
{
    return GrabaCargaPunteroDescripcionFachada(d, c, f);
}
// -1 leaves the field as it was; an index not found fails (1).
int32_t GrabaCargaPunteroPathTool(int32_t direccion, PathTool** campo, FlujoGrabaCarga* flujo);
// -1 leaves the field as it was.
int32_t GrabaCargaPunteroCableDinamico(int32_t direccion, CableDinamico** campo, FlujoGrabaCarga* flujo);

// ---- Geometry and graphs -----------------------------------------------------------------

// The polygon's index within its scene geometry, then the scene's index (both -1 for none).
int32_t GrabaCargaPunteroPoligono(int32_t direccion, PoligonoMapa** campo, FlujoGrabaCarga* flujo);
inline int32_t GrabaCargaPoligono(int32_t d, PoligonoMapa** c, FlujoGrabaCarga* f)
{
    return GrabaCargaPunteroPoligono(d, c, f);
}
// An edge: its owner polygon, then its index among the owner's edges (-1 for none).
int32_t GrabaCargaRefTramo(int32_t direccion, TramoPoligono** campo, FlujoGrabaCarga* flujo);
inline int32_t GrabaCargaTramo(int32_t d, TramoPoligono** c, FlujoGrabaCarga* f) { return GrabaCargaRefTramo(d, c, f); }
// A world position: x, y, z, then its polygon.
int32_t GrabaCargaPosMundo(int32_t direccion, Vector3D* posicion, PoligonoMapa** poligono, FlujoGrabaCarga* flujo);
// A graph node: its key, then its graph's index in the bank (both -1 for none).
int32_t GrabaCargaPunteroNodoGrafo(int32_t direccion, NodoGrafoRailes** campo, FlujoGrabaCarga* flujo);
inline int32_t GrabaCargaNodoGrafo(int32_t d, NodoGrafoRailes** c, FlujoGrabaCarga* f)
{
    return GrabaCargaPunteroNodoGrafo(d, c, f);
}
// A graph edge: its key, then its graph's key (both -1 for none). On load the field is left as
// it was unless the graph is found.
int32_t GrabaCargaPunteroElementoGrafo(int32_t direccion, AristaGrafoRailes** campo, FlujoGrabaCarga* flujo);
inline int32_t GrabaCargaElementoGrafo(int32_t d, AristaGrafoRailes** c, FlujoGrabaCarga* f)
{
    return GrabaCargaPunteroElementoGrafo(d, c, f);
}

// A polygon with the values that travel with it; the parts are saved in the order declared.
struct PoligonoConDatos {
    int32_t valor = 0;
    PoligonoMapa* poligono = nullptr;
    int32_t dato1 = 0;
    int32_t dato2 = 0;
    uint8_t marca = 0;
    int32_t dato3 = 0;
    Vector3D punto;
};
struct PoligonoConDatosExtra : PoligonoConDatos {
    TramoPoligono* tramo = nullptr;
    int32_t datoExtra = 0;
    Vector3D puntoExtra;
};
int32_t GrabaCargaPoligonoConDatos(int32_t direccion, PoligonoConDatos* registro, FlujoGrabaCarga* flujo);
int32_t GrabaCargaPoligonoConDatosExtra(int32_t direccion, PoligonoConDatosExtra* registro, FlujoGrabaCarga* flujo);

// A point array: the count, then each point as two 32-bit values. Saving needs a non-empty
// array and loading an empty one (else 1); a load fails when the count runs past the payload.
int32_t GrabaCargaParesEnteros(int32_t direccion, ArrayPuntos* array, FlujoGrabaCarga* flujo);

// ---- Tracked references ------------------------------------------------------------------

// The target bicho by name. On load the reference leaves its old target, and is linked into the
// found bicho's references, or stays empty.
int32_t GrabaCargaReferenciaBicho(int32_t direccion, EnlaceLista* enlace, FlujoGrabaCarga* flujo);
// A tracked reference record by its target's name.
inline int32_t GrabaCargaRefBicho(int32_t d, EnlaceLista* e, FlujoGrabaCarga* f)
{
    return GrabaCargaReferenciaBicho(d, e, f);
}
// The target ente as `GrabaCargaPunteroEnte` saves it, linked the same way.
int32_t GrabaCargaReferenciaEnte(int32_t direccion, EnlaceLista* enlace, FlujoGrabaCarga* flujo);
// The name of the ente's bicho; on load, the entity attached to the bicho of that name.
int32_t GrabaCargaPunteroEnteDeBicho(int32_t direccion, Ente** campo, FlujoGrabaCarga* flujo);
