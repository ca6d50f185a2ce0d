#include "data/FicheroDatosBinario.h"

#include <cstring>
#include <functional>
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

class LectorBytes {
public:
    LectorBytes(const unsigned char* bytes, size_t tamano) : bytes(bytes), tamano(tamano) {}

    bool Palabra(uint32_t& valor)
    {
        if (tamano - posicion < 4) return false;
        const unsigned char* p = bytes + posicion;
        valor = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                static_cast<uint32_t>(p[3]) << 24;
        posicion += 4;
        return true;
    }
    // Whether `cuenta` records of `ancho` bytes are still there (checked before allocating).
    bool Quedan(uint64_t cuenta, uint64_t ancho) const { return cuenta * ancho <= tamano - posicion; }
    bool Bytes(std::vector<char>& destino, uint32_t cuenta)
    {
        if (!Quedan(cuenta, 1)) return false;
        destino.assign(bytes + posicion, bytes + posicion + cuenta);
        posicion += cuenta;
        return true;
    }

private:
    const unsigned char* bytes;
    size_t tamano;
    size_t posicion = 0;
};

template <class Registro, class Funcion>
bool LeeTabla(LectorBytes& lector, std::vector<Registro>& tabla, uint64_t ancho, Funcion leeUno)
{
    uint32_t cuenta = 0;
    if (!lector.Palabra(cuenta) || !lector.Quedan(cuenta, ancho)) return false;
    tabla.resize(cuenta);
    for (auto& registro : tabla)
        if (!leeUno(registro)) return false;
    return true;
}

bool IsTipoConocido(uint32_t tipo)
{
    return tipo == NODO_BINARIO_BLOQUE || tipo == NODO_BINARIO_LISTA || tipo == NODO_BINARIO_NUMERO ||
           tipo == NODO_BINARIO_CADENA || tipo == NODO_BINARIO_DIFICULTAD;
}

bool IsPoolTerminado(const std::vector<char>& pool) { return pool.empty() || pool.back() == '\0'; }

}  // namespace

FicheroDatosBinario::~FicheroDatosBinario() { Cierra(); }

void FicheroDatosBinario::Cierra()
{
    for (uint32_t i = 0; i < numNodos && celdas != nullptr; ++i) GetNodo(i)->~NodoBinario();
    celdas.reset();
    numNodos = 0;
    bloques.clear();
    miembros.clear();
    listas.clear();
    elementos.clear();
    nombres.clear();
    cadenas.clear();
    correcto = false;
}

int32_t FicheroDatosBinario::LeeBinario(const unsigned char* bytes, size_t tamano)
{
    Cierra();
    if (bytes == nullptr || tamano < 4 || std::memcmp(bytes, "BSMB", 4) != 0) return 1;
    LectorBytes lector(bytes + 4, tamano - 4);

    struct RegistroNodo {
        uint32_t tipo = 0, valor = 0;
    };
    std::vector<RegistroNodo> nodos;
    auto leeRango = [&lector](Rango& r) { return lector.Palabra(r.cuenta) && lector.Palabra(r.primero); };
    uint32_t tamanoNombres = 0, tamanoCadenas = 0;
    const bool leido =
        LeeTabla(lector, nodos, 8,
                 [&lector](RegistroNodo& n) { return lector.Palabra(n.tipo) && lector.Palabra(n.valor); }) &&
        LeeTabla(lector, bloques, 8, leeRango) &&
        LeeTabla(lector, miembros, 8,
                 [&lector](MiembroBinario& m) { return lector.Palabra(m.tag) && lector.Palabra(m.nodo); }) &&
        LeeTabla(lector, listas, 8, leeRango) &&
        LeeTabla(lector, elementos, 4, [&lector](uint32_t& e) { return lector.Palabra(e); }) &&
        lector.Palabra(tamanoNombres) && lector.Palabra(tamanoCadenas) && lector.Bytes(nombres, tamanoNombres) &&
        lector.Bytes(cadenas, tamanoCadenas);
    if (!leido || nodos.empty()) {
        Cierra();
        return 1;
    }

    // The nodes are made before the checks that follow them, which ask the tables about them.
    numNodos = static_cast<uint32_t>(nodos.size());
    celdas = std::make_unique<CeldaNodo[]>(numNodos);
    for (uint32_t i = 0; i < numNodos; ++i) {
        void* celda = &celdas[i];
        NodoBinario* nodo = nullptr;
        switch (nodos[i].tipo) {
        case NODO_BINARIO_BLOQUE: nodo = new (celda) NodoBinarioBloque(); break;
        case NODO_BINARIO_LISTA: nodo = new (celda) NodoBinarioLista(); break;
        case NODO_BINARIO_CADENA: nodo = new (celda) NodoBinarioCadena(); break;
        case NODO_BINARIO_DIFICULTAD: nodo = new (celda) NodoBinarioDificultad(); break;
        default: nodo = new (celda) NodoBinarioNumero(); break;
        }
        nodo->PonValor(static_cast<int32_t>(nodos[i].valor));
    }
    std::vector<uint32_t> tipos(nodos.size());
    bool tiposCorrectos = true;
    for (size_t i = 0; i < nodos.size(); ++i) {
        tipos[i] = nodos[i].tipo;
        tiposCorrectos = tiposCorrectos && IsTipoConocido(tipos[i]);
    }
    if (!tiposCorrectos || !Valida(tipos)) {
        Cierra();
        return 1;
    }
    correcto = true;
    return 0;
}

bool FicheroDatosBinario::Valida(const std::vector<uint32_t>& tipos) const
{
    if (!IsPoolTerminado(nombres) || !IsPoolTerminado(cadenas)) return false;
    for (const Rango& bloque : bloques)
        if (uint64_t{bloque.primero} + bloque.cuenta > miembros.size()) return false;
    for (const MiembroBinario& miembro : miembros)
        if (miembro.tag >= nombres.size() || miembro.nodo >= numNodos) return false;
    for (const Rango& lista : listas)
        if (uint64_t{lista.primero} + lista.cuenta > elementos.size()) return false;
    for (uint32_t elemento : elementos)
        if (elemento >= numNodos) return false;
    for (uint32_t i = 0; i < numNodos; ++i) {
        const uint32_t valor = GetNodo(i)->GetValor();
        switch (tipos[i]) {
        case NODO_BINARIO_BLOQUE:
            if (valor >= bloques.size()) return false;
            break;
        case NODO_BINARIO_LISTA:
            if (valor >= listas.size()) return false;
            break;
        case NODO_BINARIO_CADENA:
            if (valor >= cadenas.size()) return false;
            break;
        case NODO_BINARIO_DIFICULTAD:
            // It needs its three alternatives, and must not lead back to itself.
            for (uint32_t d = 0; d < 3; ++d) {
                uint32_t actual = i;
                for (int32_t paso = 0; tipos[actual] == NODO_BINARIO_DIFICULTAD; ++paso) {
                    const uint32_t lista = GetNodo(actual)->GetValor();
                    if (paso > CADENA_DIFICULTAD_MAXIMA || lista >= listas.size() || listas[lista].cuenta < 3)
                        return false;
                    actual = elementos[listas[lista].primero + d];
                }
            }
            break;
        default: break;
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
    return offset < nombres.size() ? nombres.data() + offset : "";
}

const char* FicheroDatosBinario::GetCadena(uint32_t offset) const
{
    return offset < cadenas.size() ? cadenas.data() + offset : "";
}
