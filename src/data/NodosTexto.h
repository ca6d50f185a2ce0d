// The nodes of a data file read from the tagged text form: a value (a word or a string), a
// block of members by tag, and a list of elements. Every node of a parse, and the texts and
// tables it points to, lives in that parse's store (`ReservaNodosTexto`) and goes with it; a node
// owns nothing itself, so the store releases them all at once without visiting them.
#pragma once

#include "data/NodoDatos.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class ReservaNodosTexto;

class NodoValor : public NodoDatos {
public:
    explicit NodoValor(const char* texto) : texto(texto) {}

    void Vacia() override { texto = nullptr; }
    float ValorFloat() const override;
    int32_t ValorInt() const override;
    const char* ValorTexto() const override { return texto; }
    void ValorCadena(char* buffer, int32_t longitud) const override;
    void ValorNombre(char* nombre32) const override;
    void DuplicaValor(char** destino) const override;
    bool ValorBool() const override { return ValorInt() != 0; }
    void Escribe(BufferTexto& salida) const override;
    void Vuelca(int32_t, bool) const override {}

    // The parser: a word or a string at the lexer's position.
    static NodoValor* LeeDe(LexicoDatos& lexico, ErrorDatos& error, ReservaNodosTexto& reserva);

private:
    const char* texto;
};

class NodoBloque : public NodoDatos {
public:
    struct Miembro {
        const char* tag;
        NodoDatos* nodo;
    };
    NodoBloque(const Miembro* miembros, uint32_t cuenta) : miembros(miembros), numMiembros(cuenta) {}

    void Vacia() override { numMiembros = 0; }
    // The member with exactly that tag (case-sensitive); null for a null tag.
    NodoDatos* GetHijo(const char* tag) const override;
    void Escribe(BufferTexto& salida) const override;
    void Vuelca(int32_t profundidad, bool elementoLista) const override;

    // In reading order.
    std::span<const Miembro> GetMiembros() const { return {miembros, numMiembros}; }

    // The parser: "[", tags each with a value, "]". A tag met twice is an error.
    static NodoBloque* LeeDe(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros, ReservaNodosTexto& reserva);

private:
    const Miembro* miembros;
    uint32_t numMiembros;
};

class NodoLista : public NodoDatos {
public:
    NodoLista(NodoDatos* const* elementos, uint32_t cuenta) : elementos(elementos), numElementos(cuenta) {}

    void Vacia() override { numElementos = 0; }
    NodoDatos* GetHijoIndice(int32_t indice) const override;
    int32_t GetNumHijos() const override { return static_cast<int32_t>(numElementos); }
    void Escribe(BufferTexto& salida) const override;
    void Vuelca(int32_t profundidad, bool elementoLista) const override;

    // The parser: "(", values, ")".
    static NodoLista* LeeDe(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros, ReservaNodosTexto& reserva);

private:
    NodoDatos* const* elementos;
    uint32_t numElementos;
};

// The store of one parse: nodes, texts and tables carved one after another out of large blocks,
// all released with the store. It also keeps the parser's working lists, reused from one block
// or list to the next.
class ReservaNodosTexto {
public:
    ReservaNodosTexto();
    ReservaNodosTexto(const ReservaNodosTexto&) = delete;
    ReservaNodosTexto& operator=(const ReservaNodosTexto&) = delete;

    // A copy of `largo` characters with a NUL after them.
    const char* CopiaTexto(const char* texto, size_t largo);
    NodoValor* CreaValor(const char* texto, size_t largo);
    // The tables are copied; member tags must be texts of this store (CopiaTexto).
    NodoBloque* CreaBloque(const NodoBloque::Miembro* miembros, uint32_t cuenta);
    NodoLista* CreaLista(NodoDatos* const* elementos, uint32_t cuenta);
    // For data built in code: a value holding a number as the data files write it ("%f"), a value
    // holding a text (empty for null), and a block member whose tag is copied into the store.
    NodoValor* CreaNumero(float valor);
    NodoValor* CreaTexto(const char* texto);
    NodoBloque::Miembro CreaMiembro(const char* tag, NodoDatos* nodo);

    // The parser's working lists: members and elements read and not yet in their node.
    struct MiembroLeido {
        const char* tag;
        uint32_t largo;
        NodoDatos* nodo;
    };
    std::vector<MiembroLeido> miembrosLeidos;
    std::vector<NodoDatos*> elementosLeidos;
    // A block of the members read from position `base` of the working list on.
    NodoBloque* CreaBloqueDeLeidos(size_t base, uint32_t cuenta);
    // Frees the working lists once the parse is over.
    void TerminaLectura();

private:
    // Pieces of whole multiples of 8 bytes, so that all stay aligned.
    void* Reserva(size_t bytes)
    {
        bytes = (bytes + 7) & ~size_t{7};
        if (bytes <= static_cast<size_t>(fin - libre)) {
            void* p = libre;
            libre += bytes;
            return p;
        }
        return ReservaFueraDelBloque(bytes);
    }
    void* ReservaFueraDelBloque(size_t bytes);
    template <class T>
    T* Tabla(const T* origen, uint32_t cuenta);

    // Blocks of growing size, not cleared (every piece is written before it is read): a small
    // file takes little, a large one few blocks. Tables too large for a block get their own.
    std::vector<std::unique_ptr<uint8_t[]>> bloques;
    size_t tamSiguiente;
    uint8_t* libre = nullptr;
    uint8_t* fin = nullptr;
};
