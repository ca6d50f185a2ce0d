// The nodes of a data file read from the binary form: one 32-bit value each, whose meaning
// depends on the kind (a block index, a list index, the bits of a float, an offset in the
// string pool, or the list of a difficulty alternative). A node does not know its file: it
// asks the data-file manager for the loaded file whose node table holds it, and answers as
// an empty node when there is none.
#pragma once

#include "data/NodoDatos.h"

#include <cstdint>

class FicheroDatos;

enum TipoNodoBinario : uint32_t {
    NODO_BINARIO_BLOQUE = 'T',
    NODO_BINARIO_LISTA = 'I',
    NODO_BINARIO_NUMERO = 'N',
    NODO_BINARIO_CADENA = 'C',
    NODO_BINARIO_DIFICULTAD = 'M',
};

class NodoBinario : public NodoDatos {
public:
    int32_t PonValor(int32_t nuevo) override
    {
        valor = static_cast<uint32_t>(nuevo);
        return 0;
    }
    int32_t Lee(LexicoDatos&, ErrorDatos&, TablaMacros*) override { return 0; }
    void Escribe(BufferTexto&) const override {}
    void Vuelca(int32_t, bool) const override {}
    uint32_t GetValor() const { return valor; }

protected:
    FicheroDatos* GetFichero() const;

    uint32_t valor = 0;
};

class NodoBinarioBloque : public NodoBinario {
public:
    NodoDatos* GetHijo(const char* tag) const override;
};

class NodoBinarioLista : public NodoBinario {
public:
    NodoDatos* GetHijoIndice(int32_t indice) const override;
    int32_t GetNumHijos() const override;
};

class NodoBinarioNumero : public NodoBinario {
public:
    float ValorFloat() const override;
    int32_t ValorInt() const override;
    bool ValorBool() const override;
    const char* ValorTexto() const override;
    void ValorCadena(char* buffer, int32_t longitud) const override;
    // A number has no name: the outputs are left as they were.
    void ValorNombre(char*) const override {}
    void DuplicaValor(char**) const override {}
};

class NodoBinarioCadena : public NodoBinario {
public:
    float ValorFloat() const override;
    int32_t ValorInt() const override;
    const char* ValorTexto() const override;
    void ValorCadena(char* buffer, int32_t longitud) const override;
    void ValorNombre(char* nombre32) const override;
    void DuplicaValor(char** destino) const override;
    bool ValorBool() const override { return false; }
};

// Every question goes to the alternative of the current difficulty.
class NodoBinarioDificultad : public NodoBinario {
public:
    NodoDatos* GetHijo(const char* tag) const override;
    NodoDatos* GetHijoIndice(int32_t indice) const override;
    int32_t GetNumHijos() const override;
    float ValorFloat() const override;
    int32_t ValorInt() const override;
    const char* ValorTexto() const override;
    void ValorCadena(char* buffer, int32_t longitud) const override;
    void ValorNombre(char* nombre32) const override;
    void DuplicaValor(char** destino) const override;
    bool ValorBool() const override;
    void Vuelca(int32_t profundidad, bool elementoLista) const override;

private:
    const NodoDatos* Alternativa() const;
};
