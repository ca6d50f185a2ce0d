// Fixtures of the scenario tests: a view that records what it is told, an image loader that
// records registrations and substitutions, and mission texts read into data nodes.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/GEGestorCargaBase.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

namespace prueba_escenarios {

// What every fake view reports; shared so that a test sees the views the list made.
struct RegistroVistas {
    std::vector<std::string> cargas;  // "2D:<image>|<water>|<palette>|<super>" or "3D:<index>"
    int32_t resultadoCarga = 0;
    int32_t resultadoFondo = 0;
    std::vector<std::string> bloques;  // the background's block table
    bool tablaCargada = true;
    std::vector<uint32_t> angulosVistas;  // binary angles of the 2D camera views
    std::vector<bool> vistasExcluidas;
    std::vector<std::string> elementos;  // view-data elements
};

class VistaFalsa : public VistaEscenario {
public:
    explicit VistaFalsa(RegistroVistas& r) : r(r) {}
    int32_t Carga3D(int32_t indice, int32_t) override
    {
        r.cargas.push_back("3D:" + std::to_string(indice));
        return r.resultadoCarga;
    }
    int32_t Carga(const char* imagen, int32_t, const char* agua, const char* paleta, const char* super,
                  GEGestorCargaBase*, bool) override
    {
        r.cargas.push_back(std::string("2D:") + imagen + "|" + agua + "|" + paleta + "|" + super);
        return r.resultadoCarga;
    }
    void SetModoLuz(int32_t m) override { modoLuz = m; }
    void SetFiltroColor(const GEFiltroColor* f, bool a) override
    {
        filtro = f;
        filtroAgua = a;
    }
    void SetEstadoAnimFondo(int32_t v, const char* m, const float vel[2]) override
    {
        animaciones.push_back(std::to_string(v) + ":" + m + ":" + std::to_string(int(vel[0])) + "," +
                              std::to_string(int(vel[1])));
    }
    void SetColorFondo(uint32_t c) override { colorFondo = c; }
    void SetDeformableAgua(bool d) override { deformable = d; }
    void SetClima(ClimaEscenario*) override {}
    void Avanza() override { ++ticks; }
    void GestionaVolumenes(uint32_t, bool, bool, bool) override {}
    void RecorreCapas() override {}
    void AvanzaCapas(int32_t) override {}
    void CargaAgua(bool afecta) override { cargasAgua.push_back(afecta); }
    int32_t GetNumVistas() const override { return int32_t(r.angulosVistas.size()); }
    bool GetVista(int32_t i, uint32_t& angulo, bool& excluida) const override
    {
        angulo = r.angulosVistas[size_t(i)];
        excluida = size_t(i) < r.vistasExcluidas.size() && r.vistasExcluidas[size_t(i)];
        return true;
    }
    bool IsFondo3D() const override { return true; }
    int32_t CargaFondo3D(const char* ruta) override
    {
        rutaFondo = ruta;
        if (r.resultadoFondo == 0) ++fondosCargados;
        return r.resultadoFondo;
    }
    void LiberaFondo3D() override { ++fondosLiberados; }
    bool IsTablaBloquesCargada() const override { return r.tablaCargada; }
    int32_t BuscaBloque(const char* n) const override
    {
        for (size_t i = 0; i < r.bloques.size(); ++i)
            if (r.bloques[i] == n) return int32_t(i);
        return -1;
    }
    void SetMascarasBloques(uint64_t a, uint64_t z) override
    {
        activos = a;
        sinZ = z;
    }
    void InvalidaVistas() override { ++invalidaciones; }
    int32_t GetNumMarcas() const override { return int32_t(marcas.size()); }
    MarcaFondo GetMarca(int32_t i) const override { return marcas[size_t(i)]; }
    void AnadeMarca(const MarcaFondo& m) override { marcas.push_back(m); }
    int32_t BuscaElemento(const char* n) const override
    {
        for (size_t i = 0; i < r.elementos.size(); ++i)
            if (r.elementos[i] == n) return int32_t(i);
        return -1;
    }
    void AnadeInteresado(int32_t e) override { ++interesados[e]; }
    void QuitaInteresado(int32_t e) override { --interesados[e]; }
    void AnadeAdicional(VistaEscenario* v, const VisibilidadAdicional*) override { adicionales.push_back(v); }

    RegistroVistas& r;
    int32_t modoLuz = -1;
    const GEFiltroColor* filtro = nullptr;
    bool filtroAgua = false;
    std::vector<std::string> animaciones;
    uint32_t colorFondo = 0;
    bool deformable = false;
    int32_t ticks = 0;
    std::vector<bool> cargasAgua;
    std::string rutaFondo;
    int32_t fondosCargados = 0, fondosLiberados = 0;
    uint64_t activos = 0, sinZ = 0;
    int32_t invalidaciones = 0;
    std::vector<MarcaFondo> marcas;
    std::map<int32_t, int32_t> interesados;
    std::vector<VistaEscenario*> adicionales;
};

inline VistaEscenario* CreaVistaFalsa(void* datos) { return new VistaFalsa(*static_cast<RegistroVistas*>(datos)); }

inline VistaFalsa* VistaDe(const Escenario& e) { return static_cast<VistaFalsa*>(e.vista.get()); }

class CargadorFalso : public GEGestorCargaNulo {
public:
    CargadorFalso() { iniciado = true; }
    bool RegistraFichero(int32_t clave, const char* ruta, const GEFiltroColor* f) override
    {
        registros.push_back(std::to_string(clave) + ":" + ruta + (f != nullptr ? ":filtro" : ""));
        return true;
    }
    void ActivaSustitucion(int32_t clave, int32_t id) override
    {
        sustituciones.push_back(std::to_string(clave) + ":" + std::to_string(id));
    }
    std::vector<std::string> registros;
    std::vector<std::string> sustituciones;
};

// A mission text read into nodes; `Raiz()` is its root record.
class Datos {
public:
    explicit Datos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
    const NodoDatos* Hijo(const char* tag) const { return Raiz() != nullptr ? Raiz()->GetHijo(tag) : nullptr; }

private:
    FicheroDatosTexto fichero;
};

// A list with fake views and a fake loader, loaded from a text with an "ESCENARIOS" section (and
// optionally "ESPECIAL_ESCENARIOS").
struct ListaPrueba {
    ListaPrueba()
    {
        lista.SetServicios({&CreaVistaFalsa, nullptr, &vistas});
        auto c = std::make_unique<CargadorFalso>();
        cargador = c.get();
        lista.PonCargador(std::move(c));
    }
    int32_t Carga(const std::string& texto, int32_t modoLuz = 0, const char* segunda = nullptr)
    {
        datos = std::make_unique<Datos>(texto);
        const NodoDatos* sec2 = segunda != nullptr ? datos->Hijo(segunda) : nullptr;
        return lista.Carga(datos->Hijo("ESCENARIOS"), sec2, "MISIONES\\DEMO\\", modoLuz,
                           datos->Hijo("ESPECIAL_ESCENARIOS"));
    }
    RegistroVistas vistas;
    ListaEscenarios lista;
    CargadorFalso* cargador = nullptr;
    std::unique_ptr<Datos> datos;
};

}  // namespace prueba_escenarios
