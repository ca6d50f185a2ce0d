#include "data/NodosTexto.h"

#include "data/BufferTexto.h"
#include "data/GestorFicherosDatos.h"
#include "data/LexicoDatos.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr size_t kPrimerBloque = 4096;
constexpr size_t kMayorBloque = 256 * 1024;

// The tags already read in one block. Few members are compared one by one; from 16 on, a hash
// table of their positions (open addressing, at most half full) keeps a long block from costing
// a scan per member.
class TagsVistos {
public:
    TagsVistos(const std::vector<ReservaNodosTexto::MiembroLeido>& pila, size_t base) : pila(pila), base(base) {}

    bool Contiene(const char* tag, uint32_t largo)
    {
        const size_t n = pila.size() - base;
        if (n < kLineal) {
            for (size_t i = base; i < pila.size(); ++i)
                if (Igual(pila[i], tag, largo)) return true;
            return false;
        }
        if (tabla.size() < 2 * (n + 1)) Rehace(n + 1);
        for (size_t h = Hash(tag, largo) & (tabla.size() - 1);; h = (h + 1) & (tabla.size() - 1)) {
            if (tabla[h] == 0) return false;
            if (Igual(pila[tabla[h] - 1], tag, largo)) return true;
        }
    }
    // After the member at the top of the list was added.
    void Anade()
    {
        if (!tabla.empty()) Inserta(pila.size() - 1);
    }

private:
    static constexpr size_t kLineal = 16;
    static bool Igual(const ReservaNodosTexto::MiembroLeido& m, const char* tag, uint32_t largo)
    {
        return m.largo == largo && (largo == 0 || (m.tag[0] == tag[0] && std::memcmp(m.tag, tag, largo) == 0));
    }
    static size_t Hash(const char* t, uint32_t largo)
    {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t i = 0; i < largo; ++i) h = (h ^ static_cast<unsigned char>(t[i])) * 1099511628211ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }
    void Inserta(size_t i)
    {
        size_t h = Hash(pila[i].tag, pila[i].largo) & (tabla.size() - 1);
        while (tabla[h] != 0) h = (h + 1) & (tabla.size() - 1);
        tabla[h] = static_cast<uint32_t>(i + 1);
    }
    void Rehace(size_t n)
    {
        size_t tam = 64;
        while (tam < 4 * n) tam *= 2;
        tabla.assign(tam, 0);
        for (size_t i = base; i < pila.size(); ++i) Inserta(i);
    }

    const std::vector<ReservaNodosTexto::MiembroLeido>& pila;
    size_t base;
    std::vector<uint32_t> tabla;  // position in the list + 1, 0 for empty
};

}  // namespace

// ---------------------------------------------------------------------------------------------

ReservaNodosTexto::ReservaNodosTexto() : tamSiguiente(kPrimerBloque) {}

void* ReservaNodosTexto::ReservaFueraDelBloque(size_t bytes)
{
    // A piece larger than a quarter of the next block gets memory of its own; otherwise a new
    // block (the rest of the last one is left), each twice the last up to a limit.
    if (bytes > tamSiguiente / 4) {
        bloques.push_back(std::make_unique_for_overwrite<uint8_t[]>(bytes));
        return bloques.back().get();
    }
    bloques.push_back(std::make_unique_for_overwrite<uint8_t[]>(tamSiguiente));
    libre = bloques.back().get();
    fin = libre + tamSiguiente;
    tamSiguiente = std::min(2 * tamSiguiente, kMayorBloque);
    void* p = libre;
    libre += bytes;
    return p;
}

const char* ReservaNodosTexto::CopiaTexto(const char* texto, size_t largo)
{
    auto* copia = static_cast<char*>(Reserva(largo + 1));
    // Tags and words are short: up to 16 characters by two overlapping moves inside the text
    // (nothing past its end is read), longer ones by the library.
    if (largo >= 8 && largo <= 16) {
        uint64_t a, b;
        std::memcpy(&a, texto, 8);
        std::memcpy(&b, texto + largo - 8, 8);
        std::memcpy(copia, &a, 8);
        std::memcpy(copia + largo - 8, &b, 8);
    } else if (largo >= 4 && largo < 8) {
        uint32_t a, b;
        std::memcpy(&a, texto, 4);
        std::memcpy(&b, texto + largo - 4, 4);
        std::memcpy(copia, &a, 4);
        std::memcpy(copia + largo - 4, &b, 4);
    } else if (largo < 4) {
        for (size_t i = 0; i < largo; ++i) copia[i] = texto[i];
    } else {
        std::memcpy(copia, texto, largo);
    }
    copia[largo] = '\0';
    return copia;
}

template <class T>
T* ReservaNodosTexto::Tabla(const T* origen, uint32_t cuenta)
{
    if (cuenta == 0) return nullptr;
    auto* t = static_cast<T*>(Reserva(sizeof(T) * cuenta));
    std::memcpy(t, origen, sizeof(T) * cuenta);
    return t;
}

NodoValor* ReservaNodosTexto::CreaValor(const char* texto, size_t largo)
{
    return new (Reserva(sizeof(NodoValor))) NodoValor(texto != nullptr ? CopiaTexto(texto, largo) : nullptr);
}

NodoBloque* ReservaNodosTexto::CreaBloque(const NodoBloque::Miembro* miembros, uint32_t cuenta)
{
    const NodoBloque::Miembro* t = Tabla(miembros, cuenta);
    return new (Reserva(sizeof(NodoBloque))) NodoBloque(t, cuenta);
}

NodoBloque* ReservaNodosTexto::CreaBloqueDeLeidos(size_t base, uint32_t cuenta)
{
    NodoBloque::Miembro* t = nullptr;
    if (cuenta > 0) {
        t = static_cast<NodoBloque::Miembro*>(Reserva(sizeof(NodoBloque::Miembro) * cuenta));
        for (uint32_t i = 0; i < cuenta; ++i) t[i] = {miembrosLeidos[base + i].tag, miembrosLeidos[base + i].nodo};
    }
    return new (Reserva(sizeof(NodoBloque))) NodoBloque(t, cuenta);
}

void ReservaNodosTexto::TerminaLectura()
{
    miembrosLeidos = {};
    elementosLeidos = {};
}

NodoLista* ReservaNodosTexto::CreaLista(NodoDatos* const* elementos, uint32_t cuenta)
{
    NodoDatos* const* t = Tabla(elementos, cuenta);
    return new (Reserva(sizeof(NodoLista))) NodoLista(t, cuenta);
}

NodoValor* ReservaNodosTexto::CreaNumero(float valor)
{
    char texto[48];
    const int n = std::snprintf(texto, sizeof texto, "%f", static_cast<double>(valor));
    return CreaValor(texto, static_cast<size_t>(n > 0 ? n : 0));
}

NodoValor* ReservaNodosTexto::CreaTexto(const char* texto)
{
    if (texto == nullptr) texto = "";
    return CreaValor(texto, std::strlen(texto));
}

NodoBloque::Miembro ReservaNodosTexto::CreaMiembro(const char* tag, NodoDatos* nodo)
{
    return {CopiaTexto(tag, std::strlen(tag)), nodo};
}

// ---------------------------------------------------------------------------------------------

NodoValor* NodoValor::LeeDe(LexicoDatos& lexico, ErrorDatos& error, ReservaNodosTexto& reserva)
{
    if (lexico.LeeToken() != TOKEN_VALOR) {
        error.Pon("No he encontrado un valor'", lexico);
        return reserva.CreaValor(nullptr, 0);
    }
    return reserva.CreaValor(lexico.GetInicioToken(), lexico.GetLargoToken());
}

float NodoValor::ValorFloat() const { return texto != nullptr ? std::strtof(texto, nullptr) : 0.0f; }

int32_t NodoValor::ValorInt() const
{
    if (texto == nullptr) return 0;
    const long long valor = std::strtoll(texto, nullptr, 10);
    return static_cast<int32_t>(valor < INT32_MIN ? INT32_MIN : valor > INT32_MAX ? INT32_MAX : valor);
}

void NodoValor::ValorCadena(char* buffer, int32_t longitud) const
{
    if (buffer == nullptr || longitud <= 0) return;
    const size_t largo = texto != nullptr ? LongitudTextoHasta(texto, static_cast<size_t>(longitud - 1)) : 0;
    if (largo > 0) std::memcpy(buffer, texto, largo);
    buffer[largo] = '\0';
}

void NodoValor::ValorNombre(char* nombre32) const { ValorCadena(nombre32, 32); }

void NodoValor::DuplicaValor(char** destino) const
{
    if (destino == nullptr) return;
    LiberaTextoDuplicado(*destino);
    *destino = texto == nullptr || texto[0] == '\0' ? g_CadenaVacia : DuplicaTexto(texto);
}

void NodoValor::Escribe(BufferTexto& salida) const
{
    salida.Anade(texto);
    salida.Anade(' ');
}

// ---------------------------------------------------------------------------------------------

NodoBloque* NodoBloque::LeeDe(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros, ReservaNodosTexto& reserva)
{
    if (lexico.LeeToken() != TOKEN_ABRE_BLOQUE) {
        error.Pon("No he encontrado '['", lexico);
        return reserva.CreaBloque(nullptr, 0);
    }
    // The members gather on the store's working list (the nested blocks' above them, taken off
    // again when those end) and move into the block's own table at its end.
    std::vector<ReservaNodosTexto::MiembroLeido>& leidos = reserva.miembrosLeidos;
    const size_t base = leidos.size();
    TagsVistos vistos(leidos, base);
    bool correcto = false;
    TipoToken token = lexico.LeeToken();
    while (token == TOKEN_TAG) {
        // The tag is kept before the value's tokens replace it.
        const auto largo = static_cast<uint32_t>(lexico.GetLargoToken());
        const char* tag = reserva.CopiaTexto(lexico.GetInicioToken(), largo);
        NodoDatos* valor = GestorFicherosDatos::LeeValor(lexico, error, macros);
        if (valor == nullptr || error.error) break;
        if (vistos.Contiene(tag, largo)) {
            error.Pon("Tag duplicado", lexico);
            break;
        }
        leidos.push_back({tag, largo, valor});
        vistos.Anade();
        token = lexico.LeeToken();
        if (token == TOKEN_ERROR) break;
    }
    if (!error.error) {
        if (token == TOKEN_CIERRA_BLOQUE)
            correcto = true;
        else
            error.Pon("Esperaba un tag o ']' y no le he encontrado", lexico);
    }
    NodoBloque* bloque = reserva.CreaBloqueDeLeidos(base, static_cast<uint32_t>(correcto ? leidos.size() - base : 0));
    leidos.resize(base);
    return bloque;
}

NodoDatos* NodoBloque::GetHijo(const char* tag) const
{
    if (tag == nullptr) return nullptr;
    for (const Miembro& miembro : GetMiembros())
        if (std::strcmp(miembro.tag, tag) == 0) return miembro.nodo;
    return nullptr;
}

void NodoBloque::Escribe(BufferTexto& salida) const
{
    salida.Anade("[ ");
    for (const Miembro& miembro : GetMiembros()) {
        salida.Anade('.');
        salida.Anade(miembro.tag);
        salida.Anade(' ');
        miembro.nodo->Escribe(salida);
    }
    salida.Anade("] ");
}

void NodoBloque::Vuelca(int32_t profundidad, bool) const
{
    for (const Miembro& miembro : GetMiembros()) miembro.nodo->Vuelca(profundidad + 1, false);
}

// ---------------------------------------------------------------------------------------------

NodoLista* NodoLista::LeeDe(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros, ReservaNodosTexto& reserva)
{
    if (lexico.LeeToken() != TOKEN_ABRE_LISTA) {
        error.Pon("No he encontrado '('", lexico);
        return reserva.CreaLista(nullptr, 0);
    }
    std::vector<NodoDatos*>& leidos = reserva.elementosLeidos;
    const size_t base = leidos.size();
    for (;;) {
        const TipoToken siguiente = lexico.MiraToken();
        if (siguiente == TOKEN_CIERRA_LISTA || siguiente == TOKEN_FIN || siguiente == TOKEN_ERROR || error.error) break;
        NodoDatos* valor = GestorFicherosDatos::LeeValor(lexico, error, macros);
        if (valor == nullptr || error.error) break;
        leidos.push_back(valor);
    }
    const TipoToken cierre = lexico.LeeToken();
    if (!error.error && cierre != TOKEN_CIERRA_LISTA) error.Pon("No he encontrado ')'", lexico);
    const auto cuenta = static_cast<uint32_t>(!error.error ? leidos.size() - base : 0);
    NodoLista* lista = reserva.CreaLista(leidos.data() + base, cuenta);
    leidos.resize(base);
    return lista;
}

NodoDatos* NodoLista::GetHijoIndice(int32_t indice) const
{
    if (indice < 0 || static_cast<uint32_t>(indice) >= numElementos) return nullptr;
    return elementos[indice];
}

void NodoLista::Escribe(BufferTexto& salida) const
{
    salida.Anade("( ");
    for (uint32_t i = 0; i < numElementos; ++i) elementos[i]->Escribe(salida);
    salida.Anade(") ");
}

void NodoLista::Vuelca(int32_t profundidad, bool) const
{
    for (uint32_t i = 0; i < numElementos; ++i) elementos[i]->Vuelca(profundidad + 1, true);
}
