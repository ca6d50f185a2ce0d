// The wall-section builder: keeps, for the route search and the contact queries, which solids
// stand on which floor polygons (each polygon's occupants and its flag POLIGONO_HAY_BICHOS_ESQUIVAR),
// the free stretches of the polygons' edges between those solids (`TramoPared`) and each occupied
// polygon's contours per region. The solids are the bichos of the world's "ESQU" list.
//
// The world tells it of every bicho that joins or leaves that list and calls `Actualiza` once a
// tick and once after a load. Only solids whose pose changed, and those that share a polygon with
// them, are processed again; polygons and edges are marked with their scenes' visit stamps.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mundo/ServiciosMundo.h"

class Bicho;
class GeometriaEscenario;
class PoligonoMapa;
class TramoPoligono;

// One place where a solid's boundary crosses an edge.
struct CorteTramo {
    float t = 0.0f;  // along the edge, 0 at its start vertex
    uint8_t libreDespues = 0;  // the edge is free beyond t
    ReferenciaSolido solido;
    int32_t indiceArista = -1;  // the solid's outline edge, -1 for a cylinder
};

class CreadorTramosPared : public AvisosListaEsqu {
public:
    CreadorTramosPared() = default;
    ~CreadorTramosPared() override { Libera(); }
    CreadorTramosPared(const CreadorTramosPared&) = delete;
    CreadorTramosPared& operator=(const CreadorTramosPared&) = delete;

    // Clears what earlier updates left on the map, restarts the update count; 0.
    int32_t Inicializa();
    // Clears the marked polygons' occupants and frees everything.
    void Libera();
    // The bicho joined (left) the "ESQU" list: its stored pose is nudged so that it counts as
    // moved, and it leaves (joins) the departed list.
    void AnadeBicho(Bicho* b) override;
    void QuitaBicho(Bicho* b) override;
    // The per-tick rebuild over the bichos of the "ESQU" list, in list order.
    void Actualiza(Bicho* const* esqu, int32_t numEsqu);

    bool IsConfigurado() const { return configurado != 0; }
    int32_t GetNumActualizacion() const { return numActualizacion; }
    // The bichos processed in the last update that changed anything, in order.
    const std::vector<Bicho*>& GetProcesados() const { return procesados; }

private:
    struct EstadoBicho {
        int32_t marca = 0;  // the update that last took it
        int32_t marcaEsqu = 0;  // the update that found it in the list
        std::vector<PoligonoMapa*> ocupados;
    };
    struct ListaCortes {
        TramoPoligono* tramo = nullptr;
        std::vector<CorteTramo> cortes;
    };

    EstadoBicho& Estado(Bicho* b) { return estados[b]; }
    // Stamps and queues a bicho not taken yet in this update.
    bool Toma(Bicho* b, std::vector<Bicho*>& lista);
    void RecogeAfectados(Bicho* b, std::vector<Bicho*>& lista);
    void Propaga();
    void LimpiaMarcados();
    void RegistraGeometria(GeometriaEscenario* g);
    void AvanzaMarcasPoligonos();
    bool IsVisitado(const PoligonoMapa* p) const;
    void Visita(PoligonoMapa* p);
    bool IsTramoMarcado(const TramoPoligono* t) const;

    void Ocupa(PoligonoMapa* p);
    void AnadeCorte(TramoPoligono* e, float t, bool libre, int32_t indice);
    void AnadeCorteSimple(TramoPoligono* e, float t, bool libre, int32_t indice);
    void CubreTramo(TramoPoligono* e, std::vector<PoligonoMapa*>& cubiertos);
    void ProcesaCilindro(Bicho* b);
    void ProcesaPoligono(Bicho* b);
    void VisitaPoligonoContorno(PoligonoMapa* p, const class Poligono2D& contorno,
                                std::vector<PoligonoMapa*>& cubiertos);
    void RecorreArista(PoligonoMapa* desde, const float u[2], const float v[2], bool libre, int32_t indice,
                       const Poligono2D& contorno, std::vector<PoligonoMapa*>& cubiertos);
    void ConstruyeTramos(ListaCortes& lista);
    void AsignaRegiones(PoligonoMapa* p);
    void ConstruyeContornos(PoligonoMapa* p);

    uint8_t configurado = 0;
    ReferenciaSolido referencia;  // the solid being processed
    int32_t numActualizacion = 1;
    std::vector<ListaCortes> listasCortes;
    int32_t numListasCortes = 0;  // lists in use this update (the rest are kept for reuse)
    std::unordered_map<const TramoPoligono*, int32_t> indiceCortes;
    std::vector<PoligonoMapa*> marcados;
    std::vector<PoligonoMapa*> ocupadosAhora;
    std::vector<Bicho*> pasada, siguiente;
    std::vector<Bicho*> salidos;
    std::vector<Bicho*> cambiados;
    std::vector<Bicho*> procesados;
    std::vector<GeometriaEscenario*> geometrias;
    std::unordered_map<Bicho*, EstadoBicho> estados;
    std::vector<PoligonoMapa*> recogidos;
};
