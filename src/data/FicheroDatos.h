// One loaded data file: its root node, in the tagged text form or the binary form. The binary
// form answers the look-ups by which its nodes find their members; the text form answers them
// with nothing.
#pragma once

#include "data/NodoDatos.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class NodoBinario;
class ReservaNodosTexto;
class TablaMacros;
struct ErrorDatos;

// A member record of the binary form: where its tag starts in the name pool, and its node.
struct MiembroBinario {
    uint32_t tag = 0;
    uint32_t nodo = 0;
};

class FicheroDatos {
public:
    FicheroDatos() = default;
    FicheroDatos(const FicheroDatos&) = delete;
    FicheroDatos& operator=(const FicheroDatos&) = delete;
    virtual ~FicheroDatos() = default;

    virtual void Cierra() { correcto = false; }
    virtual NodoBinario* GetNodo(uint32_t) const { return nullptr; }
    virtual bool ContieneNodo(const NodoDatos*) const { return false; }
    virtual uint32_t GetNumElementosLista(uint32_t) const { return 0; }
    virtual NodoDatos* GetElementoLista(uint32_t, uint32_t) const { return nullptr; }
    virtual uint32_t GetNumMiembros(uint32_t) const { return 0; }
    virtual const MiembroBinario* GetMiembro(uint32_t, uint32_t) const { return nullptr; }
    virtual NodoDatos* BuscaMiembro(uint32_t, const char*) const { return nullptr; }
    virtual const char* GetNombre(uint32_t) const { return nullptr; }
    virtual const char* GetCadena(uint32_t) const { return nullptr; }

    virtual NodoDatos* GetRaiz() const = 0;
    bool IsCorrecto() const { return correcto; }

protected:
    bool correcto = false;
};

class FicheroDatosTexto : public FicheroDatos {
public:
    FicheroDatosTexto();
    ~FicheroDatosTexto() override;

    // Parses a NUL-terminated text; 0 on success, 1 on failure (the error record says why).
    // Without a macro table a private one serves this parse.
    int32_t LeeTexto(const char* texto, TablaMacros* macros);
    void Cierra() override;
    NodoDatos* GetRaiz() const override { return raiz; }
    // The error that stopped the last parse.
    const ErrorDatos& GetError() const;

private:
    std::unique_ptr<ReservaNodosTexto> reserva;  // holds every node of the tree
    NodoDatos* raiz = nullptr;
    std::unique_ptr<ErrorDatos> error;
};
