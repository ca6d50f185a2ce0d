// Field routines for references saved as names, presence marks and keys.
#include <cstring>

#include "Juego/Comun/GrabaCargaReferencias.h"

namespace {

constexpr uint32_t kTamNombre = 32;
using MG = MundoGrabaCarga;

void CopiaNombre(char* destino32, const char* nombre)
{
    if (nombre != nullptr) std::memcpy(destino32, nombre, detalle_graba_carga::LongitudAcotada(nombre, kTamNombre - 1));
}

// A reference saved as a name (GrabaCargaNombre's rule); empty for none.
template <typename T>
int32_t PorNombre(int32_t direccion, T** campo, FlujoGrabaCarga* flujo, const char* (MG::*nombre)(const T*),
                  T* (MG::*busca)(const char*))
{
    MG* mundo = GetMundoGrabaCarga();
    char n[kTamNombre] = {};
    if (direccion) {
        if (*campo != nullptr && mundo != nullptr) CopiaNombre(n, (mundo->*nombre)(*campo));
        return GrabaCargaNombre(GRABA, n, flujo);
    }
    if (GrabaCargaNombre(CARGA, n, flujo)) return 1;
    *campo = n[0] != '\0' && mundo != nullptr ? (mundo->*busca)(n) : nullptr;
    return 0;
}

// A presence byte, then the name when present. Answers 0 with `presente` false for a zero
// mark, 1 for a damaged mark or name.
int32_t MarcaYNombre(int32_t direccion, bool& presente, char* n, FlujoGrabaCarga* flujo)
{
    uint8_t marca = presente ? 1 : 0;
    if (GrabaCargaValor(direccion, &marca, flujo) || marca > 1) return 1;
    presente = marca == 1;
    if (!presente) return 0;
    return GrabaCargaCadena(direccion, n, kTamNombre, flujo);
}

template <typename T>
int32_t ConMarca(int32_t direccion, T** campo, FlujoGrabaCarga* flujo, const char* (MG::*nombre)(const T*),
                 T* (MG::*busca)(const char*), bool ceroDejaElCampo)
{
    MG* mundo = GetMundoGrabaCarga();
    char n[kTamNombre] = {};
    bool presente = *campo != nullptr;
    if (direccion && presente && mundo != nullptr) CopiaNombre(n, (mundo->*nombre)(*campo));
    if (MarcaYNombre(direccion, presente, n, flujo)) return 1;
    if (direccion) return 0;
    if (!presente) {
        if (!ceroDejaElCampo) *campo = nullptr;
        return 0;
    }
    *campo = n[0] != '\0' && mundo != nullptr ? (mundo->*busca)(n) : nullptr;
    return 0;
}

}  // namespace

int32_t GrabaCargaPunteroBicho(int32_t d, Bicho** c, FlujoGrabaCarga* f)
{
    return PorNombre(d, c, f, &MG::NombreBicho, &MG::BuscaBicho);
}
int32_t GrabaCargaPunteroEntePorNombre(int32_t d, Ente** c, FlujoGrabaCarga* f)
{
    return PorNombre(d, c, f, &MG::NombreEnte, &MG::BuscaEnte);
}
int32_t GrabaCargaPunteroArea(int32_t d, Area** c, FlujoGrabaCarga* f)
{
    return PorNombre(d, c, f, &MG::NombreArea, &MG::BuscaArea);
}
int32_t GrabaCargaPunteroPosicion(int32_t d, PosicionNombrada** c, FlujoGrabaCarga* f)
{
    return PorNombre(d, c, f, &MG::NombrePosicion, &MG::BuscaPosicion);
}
int32_t GrabaCargaPunteroLuz(int32_t d, Luz** c, FlujoGrabaCarga* f)
{
    return PorNombre(d, c, f, &MG::NombreLuz, &MG::BuscaLuz);
}
int32_t GrabaCargaPunteroRuta(int32_t d, Ruta** c, FlujoGrabaCarga* f)
{
    return PorNombre(d, c, f, &MG::NombreRuta, &MG::BuscaRuta);
}

int32_t GrabaCargaPunteroCable(int32_t d, Cable** c, FlujoGrabaCarga* f)
{
    return ConMarca(d, c, f, &MG::NombreCable, &MG::BuscaCable, false);
}
int32_t GrabaCargaPunteroScriptEvento(int32_t d, ScriptEvento** c, FlujoGrabaCarga* f)
{
    return ConMarca(d, c, f, &MG::NombreScriptEvento, &MG::BuscaScriptEvento, false);
}
int32_t GrabaCargaPunteroParedGolpeable(int32_t d, ParedGolpeableDatos** c, FlujoGrabaCarga* f)
{
    return ConMarca(d, c, f, &MG::NombreParedGolpeable, &MG::BuscaParedGolpeable, true);
}

int32_t GrabaCargaPunteroBichoLista(int32_t direccion, Bicho** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    char n[kTamNombre] = {};
    int32_t presente = *campo != nullptr ? 1 : 0;
    if (direccion && presente && mundo != nullptr) CopiaNombre(n, mundo->NombreListaBicho(*campo));
    if (GrabaCargaValor(direccion, &presente, flujo)) return 1;
    if (presente == 0) {
        if (!direccion) *campo = nullptr;
        return 0;
    }
    if (GrabaCargaCadena(direccion, n, kTamNombre, flujo)) return 1;
    if (!direccion) *campo = n[0] != '\0' && mundo != nullptr ? mundo->BuscaBichoLista(n) : nullptr;
    return 0;
}

namespace {

// A presence byte, then the name of the object's bicho; on load the object of the bicho found
// by that name, or null.
template <typename T>
int32_t PorNombreDeSuBicho(int32_t direccion, T** campo, FlujoGrabaCarga* flujo, Bicho* (MG::*bichoDe)(const T*),
                           T* (MG::*deBicho)(const Bicho*))
{
    MG* mundo = GetMundoGrabaCarga();
    char n[kTamNombre] = {};
    bool presente = *campo != nullptr;
    if (direccion && presente && mundo != nullptr) {
        Bicho* b = (mundo->*bichoDe)(*campo);
        CopiaNombre(n, b != nullptr ? mundo->NombreBicho(b) : nullptr);
    }
    if (MarcaYNombre(direccion, presente, n, flujo)) return 1;
    if (direccion) return 0;
    *campo = nullptr;
    if (presente && n[0] != '\0' && mundo != nullptr)
        if (Bicho* b = mundo->BuscaBicho(n)) *campo = (mundo->*deBicho)(b);
    return 0;
}

}  // namespace

int32_t GrabaCargaPunteroEnte(int32_t direccion, Ente** campo, FlujoGrabaCarga* flujo)
{
    return PorNombreDeSuBicho(direccion, campo, flujo, &MG::BichoDeEnte, &MG::GetEnteDeBicho);
}

int32_t GrabaCargaPunteroDummy(int32_t direccion, Dummy** campo, FlujoGrabaCarga* flujo)
{
    return PorNombreDeSuBicho(direccion, campo, flujo, &MG::BichoDeDummy, &MG::GetDummyDeBicho);
}

namespace {

// A signed 32-bit key or index; -1 stands for none.
int32_t Clave(int32_t direccion, int32_t& clave, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, &clave, flujo);
}

}  // namespace

int32_t GrabaCargaPunteroObjetoEfecto(int32_t direccion, ObjetoEfecto** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    int32_t clave = *campo != nullptr && mundo != nullptr ? mundo->ClaveObjetoEfecto(*campo) : -1;
    if (Clave(direccion, clave, flujo)) return 1;
    if (!direccion) *campo = clave != -1 && mundo != nullptr ? mundo->BuscaObjetoEfecto(clave) : nullptr;
    return 0;
}

int32_t GrabaCargaIndiceRuido(int32_t direccion, Ruido** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    int32_t indice = *campo != nullptr && mundo != nullptr ? mundo->GetIndiceRuido(*campo) : -1;
    if (Clave(direccion, indice, flujo)) return 1;
    if (direccion) return 0;
    *campo = indice >= 0 && mundo != nullptr ? mundo->GetRuidoPorIndice(indice) : nullptr;
    // An index past the active list names no noise the save could have held.
    return indice >= 0 && *campo == nullptr ? 1 : 0;
}

int32_t GrabaCargaPunteroDescripcionFachada(int32_t direccion, DescripcionFachada** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    int32_t clave = *campo != nullptr && mundo != nullptr ? mundo->ClaveDescripcionFachada(*campo) : -1;
    if (Clave(direccion, clave, flujo)) return 1;
    if (direccion || clave == -1) return 0;
    DescripcionFachada* d = mundo != nullptr ? mundo->BuscaDescripcionFachada(clave) : nullptr;
    if (d == nullptr) return 1;
    *campo = d;
    return 0;
}

int32_t GrabaCargaPunteroPathTool(int32_t direccion, PathTool** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    int32_t indice = *campo != nullptr && mundo != nullptr ? mundo->GetIndicePathTool(*campo) : -1;
    if (Clave(direccion, indice, flujo)) return 1;
    if (direccion || indice == -1) return 0;
    PathTool* p = mundo != nullptr ? mundo->GetPathTool(indice) : nullptr;
    if (p == nullptr) return 1;
    *campo = p;
    return 0;
}

int32_t GrabaCargaPunteroCableDinamico(int32_t direccion, CableDinamico** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    int32_t clave = *campo != nullptr && mundo != nullptr ? mundo->ClaveCableDinamico(*campo) : -1;
    if (Clave(direccion, clave, flujo)) return 1;
    if (!direccion && clave != -1) *campo = mundo != nullptr ? mundo->BuscaCableDinamico(clave) : nullptr;
    return 0;
}
