// The world's list of scenario definitions: it names every scenario of the mission, reads them in
// order, registers their streamed image files with the image loader, builds the colour filters of
// the mission's light mode, and around every drawn frame decides which views are shown, loads the
// 3D backgrounds that are needed and frees those not shown for a while.
#pragma once

#include <cstdint>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "EngineGrafico/Objetos3D/VistaCargaDinamica.h"

class Bicho;
class FlujoGrabaCarga;
class GEFiltroColor;
class GEGestorCargaBase;
class ListaGeometriasEscenario;
class NodoDatos;

// The three colour filters of the running mission, empty when no mission sets them.
extern GEFiltroColor FiltroMision;
extern GEFiltroColor FiltroOscuro;
extern GEFiltroColor FiltroMisionOscuro;

constexpr int32_t TAM_FICHERO_DINAMICO = 16;
constexpr int32_t VIDA_VISTAS_CORTA = 50;
constexpr int32_t VIDA_VISTAS_LARGA = 7500;
// Most scenarios a saved list may hold.
constexpr int32_t MAX_ESCENARIOS_GUARDADOS = 256;

// A viewer of the mission as the list sees it when it collects the shown scenarios.
struct VisorEscenario {
    int32_t escenario = -1;
    int32_t vistaCamara = 0;  // camera view of a 2D scenario
    uint32_t giro = 0;  // camera turn, binary angle
};

struct EscenarioMostrado {
    Escenario* escenario = nullptr;
    uint8_t soloAdicional = 0;
};

class ListaEscenarios {
public:
    ListaEscenarios();
    ~ListaEscenarios();
    ListaEscenarios(const ListaEscenarios&) = delete;
    ListaEscenarios& operator=(const ListaEscenarios&) = delete;

    void Inicializa();
    // Names and reads every scenario of the two sections (the second may be null); 0, or 1 with
    // the list released.
    int32_t Carga(const NodoDatos* primera, const NodoDatos* segunda, const char* carpeta, int32_t modoLuz,
                  const NodoDatos* especial);
    int32_t LeeNombres(const NodoDatos* seccion, int32_t& contador);
    int32_t LeeEscenario(const NodoDatos* seccion, int32_t& contador, const char* carpeta, const NodoDatos* especial);
    void CreaFiltros();
    // Whether the new loader started.
    bool CreaCargador(bool directo);
    void Libera();
    void Destruye();

    // Per tick and per drawn frame.
    void Actualiza();
    void EmpiezaFotograma(const std::vector<VisorEscenario>& visores);
    void PreparaFotograma();
    // `tick` is the world's tick count.
    void TerminaFotograma(int32_t tick);
    void GestionaVistas();

    void RegistraBichoFijo(Bicho* bicho);
    void ActivaVariante(int32_t fila, int32_t id);

    int32_t BuscaIndice(const char* nombre) const;
    Escenario* BuscaEscenario(const char* nombre) const;
    Escenario* GetEscenario(int32_t i) const;
    int32_t GetNumEscenarios() const { return numEscenarios; }

    int32_t GetEscenarioBuceo(int32_t fila) const;
    int32_t GetEscenarioSalidaBuceo(int32_t fila) const;
    int32_t GetNumZonasBuceo(int32_t fila) const;
    int32_t GetZonaBuceo(int32_t fila, int32_t j) const;
    int32_t GetDestinoZonaBuceo(int32_t fila, int32_t j) const;

    // The list and every record in a saved game (on load the list is released first); 0, or 1
    // with the list released.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    void RefrescaVidaVistas(int32_t direccion);
    int32_t GrabaCargaFicheros(int32_t direccion, FlujoGrabaCarga* flujo);
    void PostCarga(int32_t direccion);

    // The scene geometries of the scenarios (the world's when none was given).
    void SetGeometrias(ListaGeometriasEscenario* g) { geometrias = g; }
    ListaGeometriasEscenario* GetGeometrias() const;
    void SetServicios(const ServiciosEscenarios& s) { servicios = s; }
    const ServiciosEscenarios& GetServicios() const { return servicios; }
    // A new view, null when nothing makes views.
    std::unique_ptr<VistaEscenario> CreaVista() const;
    GEGestorCargaBase* GetCargador() const { return cargador.get(); }
    // Replaces the image loader (tests hand their own).
    void PonCargador(std::unique_ptr<GEGestorCargaBase> c);
    const char* GetFicheroDinamico(int32_t i) const;

    uint8_t cargado = 0;
    int32_t numEscenarios = 0;
    std::vector<std::unique_ptr<Escenario>> escenarios;
    std::vector<EscenarioMostrado> mostrados;
    int32_t numMostrados = 0;
    uint8_t refresco = 1;
    std::string carpeta;
    std::vector<std::array<char, TAM_FICHERO_DINAMICO>> ficherosDinamicos;
    struct BichoFijo {
        Bicho* bicho = nullptr;
        int32_t escenario = -1;
        int32_t escenarioPortador = -1;
    };
    std::vector<BichoFijo> bichosFijos;
    int32_t modoLuz = 0;
    int32_t vidaVistas = VIDA_VISTAS_CORTA;
    // The world's colorize colour, for light mode 3.
    uint8_t colorize[3] = {};

    // What the streamed loader tells when a patch replaces a block of scenario i's background
    // (the file registered under key i): every viewer of that scenario drops the block.
    class AvisoBloques : public AvisoCambioFondo {
    public:
        explicit AvisoBloques(ListaEscenarios& lista) : lista(lista) {}
        void RefrescaBloque(int32_t escenario, int32_t filaVista, int32_t nivel, int32_t columna,
                            int32_t fila) override;

    private:
        ListaEscenarios& lista;
    };
    AvisoCambioFondo& GetAvisoBloques() { return avisoBloques; }

private:
    int32_t GrabaCargaCampos(int32_t direccion, FlujoGrabaCarga* flujo);
    void TomaVidaVistas();
    void EnlazaAdicionales();
    void RegistraFichero(int32_t i);
    void FijaEscenario(int32_t nuevo, int32_t& guardado);

    std::unique_ptr<GEGestorCargaBase> cargador;
    ListaGeometriasEscenario* geometrias = nullptr;
    ServiciosEscenarios servicios;
    AvisoBloques avisoBloques{*this};
};
