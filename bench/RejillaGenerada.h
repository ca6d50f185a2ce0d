// A generated floor scene for the navigation benchmarks: a grid of square walkable cells, about a
// quarter of them walls, placed by a fixed seed, loaded through the scene loader from sector bytes
// written in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Juego/Geometria/CargadorSectores.h"
#include "formatos/EscritorSectores.h"

namespace banco {

struct RejillaGenerada {
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;  // null when the scene did not load
    std::vector<bool> libre;  // per cell, row by row: walkable
    int columnas = 0;
    float lado = 0.0f;

    // The centre of a cell on the floor.
    Vector3D Centro(int i) const
    {
        return Vector3D{(float(i % columnas) + 0.5f) * lado, (float(i / columnas) + 0.5f) * lado, 0.0f};
    }
};

// `azar` draws the walls and goes on to draw whatever the benchmark places on the grid.
inline RejillaGenerada GeneraRejilla(int columnas, int filas, float lado, std::mt19937& azar)
{
    std::uniform_int_distribution<int> cuarto(0, 3);
    demo::MallaSector malla;
    RejillaGenerada r;
    r.columnas = columnas;
    r.lado = lado;
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c) {
            const float x = float(c) * lado, y = float(f) * lado;
            demo::PoligonoSector& p = malla.Anade({{x, y}, {x + lado, y}, {x + lado, y + lado}, {x, y + lado}});
            demo::PonPlano(p, 0.0f);
            const bool muro = cuarto(azar) == 0;
            if (!muro) p.flags |= POLIGONO_TRANSITABLE;
            r.libre.push_back(!muro);
        }
    const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina("BANCO", {"ZONA"}));
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "BANCO.SEC", 0) != 0)
        return r;
    r.lista = cargador.TomaLista();
    r.g = r.lista->GetGeometria(0);
    return r;
}

}  // namespace banco
