// The columns of each row of a picture that its water surfaces draw: per row, the sorted and
// merged stretches of columns that at least one active surface would fill. The row blitters use
// it to pass over the water pixels no surface takes in one step, without asking every surface
// where it starts next.
//
// A row's list is built the first time a row blitter needs it and kept until the surfaces change:
// another set of surfaces, a surface switched on or off, a surface given other colours or losing
// or gaining its texture (a surface without them draws nothing), or the picture's set-up of
// another rectangle (the picture's frames in one place keep them). Rebuilding a row reuses the
// memory of its last list, so a picture drawn frame after frame allocates nothing once its rows
// have been seen.
#pragma once

#include "EngineGrafico/Escena/GESuperficieAgua.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class GETramosAgua {
public:
    using Tramo = GESuperficieAgua::TramoColumnas;

    // Forgets every row.
    void Invalida();
    // Keeps the rows when the surfaces are the ones of the last call, with the same active flags
    // and colour tables; else forgets them. `ancho` and `alto` are the picture's.
    void Comprueba(uint32_t numSuperficies, GESuperficieAgua* const* superficies, int32_t ancho, int32_t alto);
    // The stretches of a row inside the picture, sorted and apart from one another.
    const std::vector<Tramo>& Fila(int32_t fila);
    // Heap bytes held (the benchmarks report it).
    size_t GetMemoria() const;

    // A walk along one row from left to right: the first column from `columna` on that some
    // surface draws, INT32_MAX when none. Columns asked must not go down.
    class Cursor {
    public:
        Cursor() = default;
        explicit Cursor(const std::vector<Tramo>& tramos) : i(tramos.data()), fin(tramos.data() + tramos.size()) {}
        int32_t Siguiente(int32_t columna)
        {
            while (i != fin && i->ultima < columna) ++i;
            if (i == fin) return INT32_MAX;
            return i->primera > columna ? i->primera : columna;
        }

    private:
        const Tramo* i = nullptr;
        const Tramo* fin = nullptr;
    };

private:
    struct Firma {
        const GESuperficieAgua* superficie;
        const uint16_t* tabla;
        bool activa;
        bool textura;
        bool operator==(const Firma&) const = default;
    };

    std::vector<Firma> firma;
    std::vector<std::vector<Tramo>> filas;
    std::vector<uint32_t> sellos;  // per row, the generation its list was built in
    uint32_t numSuperficies = 0;
    GESuperficieAgua* const* superficies = nullptr;
    int32_t ancho = 0;
    uint32_t generacion = 1;
};
