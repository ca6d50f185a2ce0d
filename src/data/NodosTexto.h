// The nodes of a data file read from the tagged text form: a value (a word or a string), a
// block of members by tag, and a list of elements.
#pragma once

#include "data/NodoDatos.h"

#include <memory>
#include <string>
#include <vector>

class NodoValor : public NodoDatos {
public:
    ~NodoValor() override;

    int32_t Lee(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros) override;
    void Vacia() override;
    float ValorFloat() const override;
    int32_t ValorInt() const override;
    const char* ValorTexto() const override { return texto; }
    void ValorCadena(char* buffer, int32_t longitud) const override;
    void ValorNombre(char* nombre32) const override;
    void DuplicaValor(char** destino) const override;
    bool ValorBool() const override { return ValorInt() != 0; }
    void Escribe(BufferTexto& salida) const override;
    void Vuelca(int32_t, bool) const override {}

    void PonTexto(const char* nuevo);

private:
    char* texto = nullptr;
};

class NodoBloque : public NodoDatos {
public:
    struct Miembro {
        std::string tag;
        std::unique_ptr<NodoDatos> nodo;
    };

    int32_t Lee(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros) override;
    void Vacia() override { miembros.clear(); }
    // The member with exactly that tag (case-sensitive); null for a null tag.
    NodoDatos* GetHijo(const char* tag) const override;
    void Escribe(BufferTexto& salida) const override;
    void Vuelca(int32_t profundidad, bool elementoLista) const override;

    const std::vector<Miembro>& GetMiembros() const { return miembros; }
    // Appends a member; false when the tag is already there.
    bool Anade(const char* tag, std::unique_ptr<NodoDatos> nodo);

private:
    std::vector<Miembro> miembros;  // in reading order
};

class NodoLista : public NodoDatos {
public:
    int32_t Lee(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros) override;
    void Vacia() override { elementos.clear(); }
    NodoDatos* GetHijoIndice(int32_t indice) const override;
    int32_t GetNumHijos() const override { return static_cast<int32_t>(elementos.size()); }
    void Escribe(BufferTexto& salida) const override;
    void Vuelca(int32_t profundidad, bool elementoLista) const override;

    void Anade(std::unique_ptr<NodoDatos> nodo) { elementos.push_back(std::move(nodo)); }

private:
    std::vector<std::unique_ptr<NodoDatos>> elementos;
};
