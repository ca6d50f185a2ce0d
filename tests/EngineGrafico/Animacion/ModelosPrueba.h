// Fixtures of the 3D model tests: models written by the demo writer and loaded from memory,
// and a switch for the raw key reduction.
#pragma once

#include "formatos/EscritorLDMB.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "data/Configuracion.h"
#include "data/FlujoFicheroMemoria.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace prueba {

inline int32_t CargaBytes(GEDatosAnimacion3d& datos, const std::vector<uint8_t>& bytes, bool normales = false)
{
    FlujoFicheroMemoria flujo(bytes);
    return datos.CargaDeFichero(&flujo, normales);
}

inline int32_t Carga(GEDatosAnimacion3d& datos, const demo::ModeloLDMB& modelo, uint32_t version, bool normales = false)
{
    return CargaBytes(datos, demo::EscribeLDMB(modelo, version), normales);
}

// Sets the raw key reduction for the life of the object.
class CompresionAnimaciones {
public:
    explicit CompresionAnimaciones(bool activa) : anterior(g_Configuracion)
    {
        config.compresionAnimaciones = activa;
        g_Configuracion = &config;
    }
    ~CompresionAnimaciones() { g_Configuracion = anterior; }

private:
    Configuracion config;
    Configuracion* anterior;
};

inline constexpr uint32_t kVersiones[] = {1010, 1020, 1030, 1040, 1050, 1060};

// A rotation about one axis in stored units.
inline std::array<int16_t, 4> Giro(int eje, float radianes)
{
    std::array<int16_t, 4> q{0, 0, 0, 0};
    q[eje] = static_cast<int16_t>(std::trunc(std::sin(radianes / 2.0f) * 32767.0f));
    q[3] = static_cast<int16_t>(std::trunc(std::cos(radianes / 2.0f) * 32767.0f));
    return q;
}

// One root node at the origin, one piece with the given vertices (one triangle over the first
// three) moved by it, no material, no animation.
inline demo::ModeloLDMB ModeloSimple(const std::vector<std::array<float, 3>>& vertices)
{
    demo::ModeloLDMB m;
    demo::PiezaLDMB pieza;
    pieza.nombre = "Pieza";
    pieza.vertices = vertices;
    pieza.poligonos.push_back({0, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}});
    pieza.rangos.push_back({0, static_cast<uint32_t>(vertices.size())});
    m.piezas.push_back(pieza);
    demo::NodoLDMB raiz;
    raiz.nombre = "Raiz";
    m.nodos.push_back(raiz);
    return m;
}

}  // namespace prueba
