// The view of a scenario as the drawing side makes it: a scenario view (`GEEscenario3D`) behind
// the face the scenarios ask of their views. `CreaVistaEscenario` is the factory the scenario
// list takes (`ServiciosEscenarios::creaVista`); `datos` may carry the scenario view's services.
#pragma once

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "Juego/Escenarios/VistaEscenario.h"

#include <cstdint>
#include <deque>

// The drawing layers of a scenario view as the creatures' animators use them.
class CapasEscenario3D : public CapasVista {
public:
    explicit CapasEscenario3D(GEEscenario3D& e) : escenario(e) {}
    GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) override { return escenario.CreaObjetoEnCapa(capa); }
    void BorraObjeto(GEObjetoGrafico* objeto) override { escenario.BorraObjetoGrafico(objeto); }
    int32_t CambiaCapa(GEObjetoGrafico* objeto, int32_t capa) override { return escenario.CambiaCapa(objeto, capa); }
    // 1 unless the destination is the layers of another scenario view.
    int32_t TrasladaObjeto(CapasVista& destino, GEObjetoGrafico* objeto) override;

private:
    GEEscenario3D& escenario;
};

class VistaEscenarioGrafica : public VistaEscenario {
public:
    // Marks kept on a 3D background; a new one replaces the oldest beyond this.
    static constexpr int32_t MAX_MARCAS = 300;

    explicit VistaEscenarioGrafica(const ServiciosEscenario3D* servicios = nullptr);

    int32_t Carga3D(int32_t indice, int32_t parametro) override;
    int32_t Carga(const char* imagen, int32_t indice, const char* agua, const char* paletaNocheAgua,
                  const char* superBitmaps, GEGestorCargaBase* cargador, bool cargaMascaras) override;
    void SetModoLuz(int32_t modo) override { escenario.varianteLuz = modo; }
    void SetFiltroColor(const GEFiltroColor* filtro, bool enAgua) override { escenario.SetFiltroColor(filtro, enAgua); }
    void SetEstadoAnimFondo(int32_t vista, const char* malla, const float velocidad[2]) override;
    void SetColorFondo(uint32_t color565) override { escenario.colorFondo = uint16_t(color565); }
    void SetDeformableAgua(bool deformable) override { escenario.deformacionAgua = deformable ? 1 : 0; }
    // The weather player reaches the scenario view through the face that offers its kind and its step.
    void SetClima(ClimaEscenario* c) override
    {
        clima = c;
        escenario.SetClima(c != nullptr ? c->GetClimaVista() : nullptr);
    }
    void Avanza() override { escenario.Avanza(); }
    void GestionaVolumenes(uint32_t vistasMostradas, bool mascaras, bool volumenes, bool todos) override;
    // The layer walk and step belong to the scene renderer; nothing to do here yet.
    void RecorreCapas() override {}
    void AvanzaCapas(int32_t) override {}
    void PreparaFotograma(int32_t tick) override;
    void CargaAgua(bool afectaAgua) override { escenario.ActivaSustituta(afectaAgua); }

    int32_t GetNumVistas() const override;
    bool GetVista(int32_t i, uint32_t& angulo, bool& excluida) const override;

    bool IsFondo3D() const override { return escenario.GetTipo() == GEEscenario3D::TIPO_MODELO; }
    int32_t CargaFondo3D(const char* ruta) override { return escenario.CargaFondo3D(ruta); }
    void LiberaFondo3D() override { escenario.LiberaFondo3D(); }
    bool IsTablaBloquesCargada() const override { return escenario.IsFondo3DCargado(); }
    int32_t BuscaBloque(const char* nombre) const override;
    void SetMascarasBloques(uint64_t activos, uint64_t sinZBuffer) override;
    void InvalidaVistas() override { escenario.InvalidaVistas(); }
    int32_t GetNumMarcas() const override { return int32_t(marcas.size()); }
    MarcaFondo GetMarca(int32_t i) const override;
    void AnadeMarca(const MarcaFondo& marca) override;

    int32_t BuscaElemento(const char* nombre) const override;
    void AnadeInteresado(int32_t elemento) override;
    void QuitaInteresado(int32_t elemento) override;

    void AnadeAdicional(VistaEscenario* vista, const VisibilidadAdicional* visibilidad) override;

    CapasVista* GetCapas() override { return &capas; }
    GEEscenario3D* GetGrafico() override { return &escenario; }

    GEEscenario3D& GetEscenario3D() { return escenario; }
    ClimaEscenario* GetClima() const { return clima; }

private:
    GEEscenario3D escenario;
    CapasEscenario3D capas{escenario};
    ClimaEscenario* clima = nullptr;
    std::deque<MarcaFondo> marcas;
};

// The scenario list's factory: a new view, with the services `datos` points to (a
// `ServiciosEscenario3D`, or null for none).
VistaEscenario* CreaVistaEscenario(void* datos);
