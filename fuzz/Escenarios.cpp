// Fuzz target: scenario definitions and the saved state of a scenario. The first byte chooses:
// 'T' reads the rest as a tagged data text whose "ESCENARIOS" and "ESPECIAL_ESCENARIOS" sections
// are loaded into a scenario list over a small scene with water; 'S' loads the rest as the saved
// state of a 3D scenario of a fixed list, then saves it again. Views do nothing and always set up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Juego/Escenarios/ListaEscenarios.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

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

VistaEscenario* CreaVistaNula(void*) { return new VistaNula; }

void LeeTexto(const std::string& texto)
{
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return;
    ListaEscenarios lista;
    lista.SetServicios({&CreaVistaNula, nullptr, nullptr});
    const NodoDatos* raiz = fichero.GetRaiz();
    if (lista.Carga(raiz->GetHijo("ESCENARIOS"), nullptr, "DATA\\", 1, raiz->GetHijo("ESPECIAL_ESCENARIOS")) != 0)
        return;
    for (int32_t i = 0; i < lista.GetNumEscenarios(); ++i) {
        Escenario& e = *lista.GetEscenario(i);
        e.PostCarga();
        e.CargaVistaSiFalta();
        e.GetVistaCercana(45.0f);
        e.correspondencia.GetPosicionCentral(e.posGiro);
        FlujoEscrituraMemoria w(64, 64);
        e.GrabaCargaEstado(GRABA, &w);
    }
    lista.EmpiezaFotograma({{0, 0, 0}, {1, 1, 0x80000000u}});
    lista.PreparaFotograma();
    lista.TerminaFotograma(0);
}

void LeeEstado(const uint8_t* datos, size_t n)
{
    FicheroDatosTexto fichero;
    fichero.LeeTexto("[ .ESCENARIOS ( [ .NOMBRE A .TIPO 3D ] ) ]", nullptr);
    ListaEscenarios lista;
    lista.SetServicios({&CreaVistaNula, nullptr, nullptr});
    if (lista.Carga(fichero.GetRaiz()->GetHijo("ESCENARIOS"), nullptr, "", 0, nullptr) != 0) return;
    Escenario& e = *lista.GetEscenario(0);
    FlujoLecturaMemoria r;
    r.SetDatos(datos, uint32_t(n));
    if (e.GrabaCargaEstado(CARGA, &r) != 0) return;
    FlujoEscrituraMemoria w(64, 64);
    e.GrabaCargaEstado(GRABA, &w);
    e.CargaVista();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1 || n > (1u << 20)) return 0;
    if (datos[0] == 'T')
        LeeTexto(std::string(reinterpret_cast<const char*>(datos + 1), n - 1));
    else if (datos[0] == 'S')
        LeeEstado(datos + 1, n - 1);
    return 0;
}
