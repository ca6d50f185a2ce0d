// A scenario view for fuzz targets: it sets up whatever it is asked to, draws nothing, and keeps
// the marks it is given (at most 4096, so an input cannot grow it without end).
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Escenarios/VistaEscenario.h"

namespace fuzz_vistas {

class VistaNula : public VistaEscenario {
public:
    int32_t Carga3D(int32_t, int32_t) override { return 0; }
    int32_t Carga(const char*, int32_t, const char*, const char*, const char*, GEGestorCargaBase*, bool) override
    {
        return 0;
    }
    void SetModoLuz(int32_t) override {}
    void SetFiltroColor(const GEFiltroColor*, bool) override {}
    void SetEstadoAnimFondo(int32_t, const char*, const float*) override {}
    void SetColorFondo(uint32_t) override {}
    void SetDeformableAgua(bool) override {}
    void SetClima(ClimaEscenario*) override {}
    void Avanza() override {}
    void GestionaVolumenes(uint32_t, bool, bool, bool) override {}
    void RecorreCapas() override {}
    void AvanzaCapas(int32_t) override {}
    void CargaAgua(bool) override {}
    int32_t GetNumVistas() const override { return 0; }
    bool GetVista(int32_t, uint32_t&, bool&) const override { return false; }
    bool IsFondo3D() const override { return true; }
    int32_t CargaFondo3D(const char*) override { return 0; }
    void LiberaFondo3D() override {}
    bool IsTablaBloquesCargada() const override { return false; }
    int32_t BuscaBloque(const char*) const override { return -1; }
    void SetMascarasBloques(uint64_t, uint64_t) override {}
    void InvalidaVistas() override {}
    int32_t GetNumMarcas() const override { return int32_t(marcas.size()); }
    MarcaFondo GetMarca(int32_t i) const override { return marcas[size_t(i)]; }
    void AnadeMarca(const MarcaFondo& m) override
    {
        if (marcas.size() < 4096) marcas.push_back(m);
    }
    int32_t BuscaElemento(const char*) const override { return -1; }
    void AnadeInteresado(int32_t) override {}
    void QuitaInteresado(int32_t) override {}
    void AnadeAdicional(VistaEscenario*, const VisibilidadAdicional*) override {}
    std::vector<MarcaFondo> marcas;
};

inline VistaEscenario* CreaVistaNula(void*) { return new VistaNula; }

}  // namespace fuzz_vistas
