// A representation whose model has the given node names (index = position), for the pose
// controller tests; every other query answers "none".
#pragma once

#include "Juego/Animadores/ControlModelo3d.h"
#include "Juego/Animadores/InterfazRepresentacion.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

#include <algorithm>
#include <cstdint>
#include <strings.h>
#include <string>
#include <vector>

class RepresentacionNodos : public InterfazRepresentacion {
public:
    explicit RepresentacionNodos(std::vector<std::string> nombres) : nodos(std::move(nombres)) {}

    const char* GetFicheroModelo() const override { return ""; }
    const char* GetPalabraControl() const override { return ""; }
    int32_t BuscaNodo(const char* nombre) const override
    {
        for (size_t i = 0; i < nodos.size(); ++i) {
            if (strcasecmp(nodos[i].c_str(), nombre) == 0) return int32_t(i);
        }
        return -1;
    }
    int32_t BuscaHueso(const char*) const override { return -1; }
    int32_t GetMaterialOrugaIzq() const override { return materialIzq; }
    int32_t GetMaterialOrugaDer() const override { return materialDer; }
    GEDatosAnimacion3d* GetDatosModelo() const override { return nullptr; }
    bool GetSecuenciasDefinicion(int32_t, SecuenciasDefinicion&) const override { return false; }

    std::vector<std::string> nodos;
    int32_t materialIzq = -1, materialDer = -1;
};

// A controller saved with its keyword.
inline std::vector<uint8_t> GrabaControl(ControlModelo3d* c)
{
    FlujoEscrituraMemoria f(256, 256);
    if (GrabaCargaControlModelo(GRABA, &f, c) != 0) return {};
    uint32_t n = 0;
    const uint8_t* d = f.GetDatos(n);
    return std::vector<uint8_t>(d, d + n);
}

// Loads a controller from the first n bytes; the new controller (null on failure) and the result.
inline int32_t CargaControl(const std::vector<uint8_t>& bytes, ControlModelo3d*& c, size_t n = SIZE_MAX)
{
    FlujoLecturaMemoria f;
    f.SetDatos(bytes.data(), uint32_t(std::min(n, bytes.size())));
    return GrabaCargaControlModelo(CARGA, &f, c);
}
