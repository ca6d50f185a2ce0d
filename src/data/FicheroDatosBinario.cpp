#include "data/FicheroDatosBinario.h"

#include <cstring>
#include <functional>
#include <memory>
#include <new>

namespace {

static_assert(sizeof(NodoBinarioBloque) == sizeof(NodoBinario) && sizeof(NodoBinarioLista) == sizeof(NodoBinario) &&
                  sizeof(NodoBinarioNumero) == sizeof(NodoBinario) &&
                  sizeof(NodoBinarioCadena) == sizeof(NodoBinario) &&
                  sizeof(NodoBinarioDificultad) == sizeof(NodoBinario),
              "every kind of binary node fits the cell of the node table");

// How many difficulty alternatives may lead to another before the file is refused: a chain
// that long is a loop.
constexpr int32_t CADENA_DIFICULTAD_MAXIMA = 8;

inline uint32_t Palabra(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Where each table of the file starts, found from the counts before anything is read or
// allocated: every table must lie whole inside the file.
struct Disposicion {
    const unsigned char *nodos = nullptr, *bloques = nullptr, *miembros = nullptr, *listas = nullptr,
                        *elementos = nullptr, *nombres = nullptr, *cadenas = nullptr;
    uint32_t numNodos = 0, numBloques = 0, numMiembros = 0, numListas = 0, numElementos = 0, tamNombres = 0,
             tamCadenas = 0;

    bool Lee(const unsigned char* bytes, size_t tamano)
    {
        size_t pos = 0;
        auto tabla = [&](const unsigned char*& inicio, uint32_t& cuenta, uint64_t ancho) {
            if (tamano - pos < 4) return false;
            cuenta = Palabra(bytes + pos);
            pos += 4;
            if (uint64_t{cuenta} * ancho > tamano - pos) return false;
            inicio = bytes + pos;
            pos += size_t(uint64_t{cuenta} * ancho);
            return true;
        };
        if (!tabla(nodos, numNodos, 8) || !tabla(bloques, numBloques, 8) || !tabla(miembros, numMiembros, 8) ||
            !tabla(listas, numListas, 8) || !tabla(elementos, numElementos, 4) || tamano - pos < 8)
            return false;
        tamNombres = Palabra(bytes + pos);
        tamCadenas = Palabra(bytes + pos + 4);
        pos += 8;
        if (tamNombres > tamano - pos) return false;
        nombres = bytes + pos;
        pos += tamNombres;
        if (tamCadenas > tamano - pos) return false;
        cadenas = bytes + pos;
        return true;
    }
};

// A table of records read field by field (`ancho` bytes each), every record checked as it is
// read; false when one fails its check.
template <class T, class Funcion>
bool LeeRegistros(std::unique_ptr<T[]>& destino, const unsigned char* p, uint32_t cuenta, size_t ancho, Funcion leeUno)
{
    destino = std::make_unique_for_overwrite<T[]>(cuenta);
    bool bien = true;
    for (uint32_t i = 0; i < cuenta; ++i) bien &= leeUno(destino[i], p + size_t(i) * ancho);
    return bien;
}

bool IsPoolTerminado(const char* pool, uint32_t tamano) { return tamano == 0 || pool[tamano - 1] == '\0'; }

}  // namespace

FicheroDatosBinario::~FicheroDatosBinario() { Cierra(); }

void FicheroDatosBinario::Cierra()
{
    // The nodes' storage goes without calling their destructors one by one: a binary node holds
    // one value and nothing to release, so its destructor does nothing.
    celdas.reset();
    numNodos = 0;
    bloques = {};
    miembros = {};
    listas = {};
    elementos = {};
    nombres = {};
    cadenas = {};
    correcto = false;
}

int32_t FicheroDatosBinario::LeeBinario(const unsigned char* bytes, size_t tamano)
{
    Cierra();
    if (bytes == nullptr || tamano < 4 || std::memcmp(bytes, "BSMB", 4) != 0) return 1;
    Disposicion f;
    if (!f.Lee(bytes + 4, tamano - 4) || f.numNodos == 0) return 1;

    // The tables the nodes point into first, each record checked against the sizes.
    const uint32_t n = f.numNodos;
    auto leeRango = [](uint32_t total) {
        return [total](Rango& r, const unsigned char* p) {
            r.cuenta = Palabra(p);
            r.primero = Palabra(p + 4);
            return uint64_t{r.primero} + r.cuenta <= total;
        };
    };
    bool bien = LeeRegistros(bloques.datos, f.bloques, f.numBloques, 8, leeRango(f.numMiembros));
    bien &=
        LeeRegistros(miembros.datos, f.miembros, f.numMiembros, 8, [&f, n](MiembroBinario& m, const unsigned char* p) {
            m.tag = Palabra(p);
            m.nodo = Palabra(p + 4);
            return m.tag < f.tamNombres && m.nodo < n;
        });
    bien &= LeeRegistros(listas.datos, f.listas, f.numListas, 8, leeRango(f.numElementos));
    bien &= LeeRegistros(elementos.datos, f.elementos, f.numElementos, 4, [n](uint32_t& e, const unsigned char* p) {
        e = Palabra(p);
        return e < n;
    });
    bloques.cuenta = f.numBloques;
    miembros.cuenta = f.numMiembros;
    listas.cuenta = f.numListas;
    elementos.cuenta = f.numElementos;
    nombres.datos = std::make_unique_for_overwrite<char[]>(f.tamNombres);
    cadenas.datos = std::make_unique_for_overwrite<char[]>(f.tamCadenas);
    if (f.tamNombres > 0) std::memcpy(nombres.datos.get(), f.nombres, f.tamNombres);
    if (f.tamCadenas > 0) std::memcpy(cadenas.datos.get(), f.cadenas, f.tamCadenas);
    nombres.cuenta = f.tamNombres;
    cadenas.cuenta = f.tamCadenas;
    if (!bien || !IsPoolTerminado(nombres.datos.get(), f.tamNombres) ||
        !IsPoolTerminado(cadenas.datos.get(), f.tamCadenas)) {
        Cierra();
        return 1;
    }

    // The nodes, each value checked against the table it points into; the difficulty nodes,
    // which look at other nodes' kinds, once all are made.
    celdas = std::make_unique_for_overwrite<CeldaNodo[]>(n);
    bool hayDificultad = false, correctos = true;
    uint32_t hechos = 0;
    while (correctos && hechos < n) {
        const unsigned char* r = f.nodos + size_t(hechos) * 8;
        const uint32_t valor = Palabra(r + 4);
        void* celda = &celdas[hechos];
        NodoBinario* nodo = nullptr;
        switch (Palabra(r)) {
        case NODO_BINARIO_BLOQUE:
            nodo = new (celda) NodoBinarioBloque();
            correctos = valor < bloques.cuenta;
            break;
        case NODO_BINARIO_LISTA:
            nodo = new (celda) NodoBinarioLista();
            correctos = valor < listas.cuenta;
            break;
        case NODO_BINARIO_CADENA:
            nodo = new (celda) NodoBinarioCadena();
            correctos = valor < cadenas.cuenta;
            break;
        case NODO_BINARIO_DIFICULTAD:
            nodo = new (celda) NodoBinarioDificultad();
            hayDificultad = true;
            break;
        case NODO_BINARIO_NUMERO: nodo = new (celda) NodoBinarioNumero(); break;
        default: correctos = false; break;
        }
        if (nodo == nullptr) break;
        nodo->PonValor(static_cast<int32_t>(valor));
        ++hechos;
    }
    numNodos = hechos;
    for (uint32_t i = 0; correctos && hayDificultad && i < n; ++i)
        if (Palabra(f.nodos + size_t(i) * 8) == NODO_BINARIO_DIFICULTAD) correctos = ValidaDificultad(i, f.nodos);
    if (!correctos) {
        Cierra();
        return 1;
    }
    correcto = true;
    return 0;
}

bool FicheroDatosBinario::ValidaDificultad(uint32_t i, const unsigned char* nodos) const
{
    // It needs its three alternatives, and must not lead back to itself.
    for (uint32_t d = 0; d < 3; ++d) {
        uint32_t actual = i;
        for (int32_t paso = 0; Palabra(nodos + size_t(actual) * 8) == NODO_BINARIO_DIFICULTAD; ++paso) {
            const uint32_t lista = GetNodo(actual)->GetValor();
            if (paso > CADENA_DIFICULTAD_MAXIMA || lista >= listas.cuenta || listas[lista].cuenta < 3) return false;
            actual = elementos[listas[lista].primero + d];
        }
    }
    return true;
}

NodoBinario* FicheroDatosBinario::GetNodo(uint32_t indice) const
{
    if (celdas == nullptr || indice >= numNodos) return nullptr;
    return std::launder(reinterpret_cast<NodoBinario*>(&celdas[indice]));
}

bool FicheroDatosBinario::ContieneNodo(const NodoDatos* nodo) const
{
    if (celdas == nullptr || nodo == nullptr) return false;
    const void* p = nodo;
    const void* inicio = &celdas[0];
    const void* fin = &celdas[numNodos];
    return !std::less<const void*>()(p, inicio) && std::less<const void*>()(p, fin);
}

uint32_t FicheroDatosBinario::GetNumElementosLista(uint32_t lista) const
{
    return lista < listas.size() ? listas[lista].cuenta : 0;
}

NodoDatos* FicheroDatosBinario::GetElementoLista(uint32_t lista, uint32_t j) const
{
    if (lista >= listas.size()) return nullptr;
    const uint64_t indice = uint64_t{listas[lista].primero} + j;
    if (indice >= elementos.size()) return nullptr;
    return GetNodo(elementos[indice]);
}

uint32_t FicheroDatosBinario::GetNumMiembros(uint32_t bloque) const
{
    return bloque < bloques.size() ? bloques[bloque].cuenta : 0;
}

const MiembroBinario* FicheroDatosBinario::GetMiembro(uint32_t bloque, uint32_t j) const
{
    if (bloque >= bloques.size()) return nullptr;
    const uint64_t indice = uint64_t{bloques[bloque].primero} + j;
    return indice < miembros.size() ? &miembros[indice] : nullptr;
}

NodoDatos* FicheroDatosBinario::BuscaMiembro(uint32_t bloque, const char* tag) const
{
    if (tag == nullptr || bloque >= bloques.size() || bloques[bloque].primero >= miembros.size()) return nullptr;
    const Rango& rango = bloques[bloque];
    for (uint32_t j = 0; j < rango.cuenta; ++j) {
        const MiembroBinario& miembro = miembros[rango.primero + j];
        if (std::strcmp(GetNombre(miembro.tag), tag) == 0) return GetNodo(miembro.nodo);
    }
    return nullptr;
}

const char* FicheroDatosBinario::GetNombre(uint32_t offset) const
{
    return offset < nombres.size() ? nombres.datos.get() + offset : "";
}

const char* FicheroDatosBinario::GetCadena(uint32_t offset) const
{
    return offset < cadenas.size() ? cadenas.datos.get() + offset : "";
}
