#pragma once
// The field routines of references between the game's objects: each is stored as a name, a key or
// an index (never an address) and looked up again on load through the world's hook
// (GrabaCargaMundo.h). The rules of every field routine hold (GrabaCarga.h): 0 on success, and a
// load that fails leaves nothing written past its field.
#include <cstdint>

#include "Juego/Comun/GrabaCargaMundo.h"
#include "base/Vectores.h"
#include "data/GrabaCarga.h"

class EnlaceLista;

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
// A negative index loads as null; one that names no active noise fails (1).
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
