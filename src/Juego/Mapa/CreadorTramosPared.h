// The wall-section builder: keeps, for the route search and the contact queries, which solids
// stand on which floor polygons (each polygon's occupants and its flag POLIGONO_HAY_BICHOS_ESQUIVAR),
// the free stretches of the polygons' edges between those solids (`TramoPared`) and each occupied
// polygon's contours per region. The solids are the bichos of the world's "ESQU" list.
//
// The world tells it of every bicho that joins or leaves that list and calls `Actualiza` once a
// tick and once after a load. Only solids whose pose changed, and those that share a polygon with
// them, are processed again; polygons and edges are marked with their scenes' visit stamps.
//
// What it takes from a polygon it clears (occupant references, edge section lists, contours) it
// keeps for the next polygons it occupies, and its own work lists keep their room, so that a
// world whose solids keep moving allocates nothing tick after tick.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Geometria/TramoPared.h"
#include "Juego/Mapa/ServiciosMundo.h"
#include "base/CArrayDin.h"

class CuerpoBicho;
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
    void AnadeBicho(CuerpoBicho* b) override;
    void QuitaBicho(CuerpoBicho* b) override;
    // The per-tick rebuild over the bichos of the "ESQU" list, in list order.
    void Actualiza(CuerpoBicho* const* esqu, int32_t numEsqu);

    bool IsConfigurado() const { return configurado != 0; }
    int32_t GetNumActualizacion() const { return numActualizacion; }
    // The bichos processed in the last update that changed anything, in order.
    const std::vector<CuerpoBicho*>& GetProcesados() const { return procesados; }
    // Heap bytes the builder holds itself (its work lists, the states of its bichos and what it
    // keeps for reuse), not counting what it has left on the map.
    size_t GetMemoria() const;

private:
    // What it keeps of a bicho beside the bicho's own wall-builder word (the update that last
    // took it).
    // The polygons a bicho occupies: the first few beside its state, so that the walks over every
    // moved bicho's polygons read no heap block per bicho, the rest on the heap.
    class PoligonosOcupados {
    public:
        void Vacia()
        {
            cuenta = 0;
            resto.clear();
        }
        void Anade(PoligonoMapa* p)
        {
            if (cuenta < kEnLinea)
                primeros[cuenta] = p;
            else
                resto.push_back(p);
            ++cuenta;
        }
        uint32_t GetCuenta() const { return cuenta; }
        PoligonoMapa* operator[](uint32_t i) const { return i < kEnLinea ? primeros[i] : resto[i - kEnLinea]; }
        size_t GetMemoria() const { return resto.capacity() * sizeof(PoligonoMapa*); }

    private:
        static constexpr uint32_t kEnLinea = 6;
        uint32_t cuenta = 0;
        PoligonoMapa* primeros[kEnLinea] = {};
        std::vector<PoligonoMapa*> resto;
    };
    struct EstadoBicho {
        int32_t marcaEsqu = 0;  // the update that found it in the list
        PoligonosOcupados ocupados;
        // The steps its cylinder's walk took in this update's gathering (`registro`), valid when
        // `marcaRegistro` is this update.
        int32_t marcaRegistro = 0;
        uint32_t registroInicio = 0, registroFin = 0;
    };
    // One step of a cylinder's walk: a polygon reached (`tramo` null), an edge it covers (`corta`
    // false) or an edge it crosses with its entry s0 and exit s1 along it.
    struct PasoCilindro {
        PoligonoMapa* poligono = nullptr;
        TramoPoligono* tramo = nullptr;
        bool corta = false;
        float s0 = 0.0f, s1 = 0.0f;
    };
    struct ListaCortes {
        TramoPoligono* tramo = nullptr;
        std::vector<CorteTramo> cortes;
    };
    // A scene the builder has met, with the cut list of each of its edges (by the edge's place
    // in the scene's edge array; valid while the edge carries this update's edge stamp).
    struct GeometriaConocida {
        GeometriaEscenario* geometria = nullptr;
        std::vector<int32_t> listaDeTramo;
    };

    // A bicho's state, made when it has none; `BuscaEstado` answers null then.
    EstadoBicho& Estado(CuerpoBicho* b);
    EstadoBicho* BuscaEstado(CuerpoBicho* b);
    void BorraEstado(CuerpoBicho* b);
    // The slot of a bicho in the state table, or the empty slot where it would go.
    size_t Ranura(const CuerpoBicho* b) const;
    // Stamps and queues a bicho not taken yet in this update.
    bool Toma(CuerpoBicho* b, std::vector<CuerpoBicho*>& lista);
    void RecogeAfectados(CuerpoBicho* b, std::vector<CuerpoBicho*>& lista);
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
    // The walk of a cylinder's polygons: with `Corta` it occupies them and cuts their edges;
    // without, it gathers them in `bajoVolumen` and writes its steps to `registro`.
    template <bool Corta>
    void RecorreCilindro(CuerpoBicho* b);
    // The cylinder's polygons occupied and edges cut: by its steps written in this update's
    // gathering when it has them (the same steps, without the geometry again), else by its walk.
    void ProcesaCilindro(CuerpoBicho* b, const EstadoBicho& estado);
    void ProcesaPoligono(CuerpoBicho* b);
    void VisitaPoligonoContorno(PoligonoMapa* p, const class Poligono2D& contorno,
                                std::vector<PoligonoMapa*>& cubiertos);
    void RecorreArista(PoligonoMapa* desde, const float u[2], const float v[2], bool libre, int32_t indice,
                       const Poligono2D& contorno, std::vector<PoligonoMapa*>& cubiertos);
    void ConstruyeTramos(ListaCortes& lista);
    // The cut list of an edge in this update, -1 when it has none; `Lugar` the slot that holds it.
    int32_t* Lugar(const TramoPoligono* e);
    // Clears a polygon's occupants, contours and its edges' section lists, keeping their memory.
    void VaciaPoligono(PoligonoMapa* p);
    std::unique_ptr<std::vector<TramoPared>> TomaLista();
    void AsignaRegiones(PoligonoMapa* p);
    void ConstruyeContornos(PoligonoMapa* p);

    uint8_t configurado = 0;
    ReferenciaSolido referencia;  // the solid being processed
    EstadoBicho* estadoActual = nullptr;  // and its state
    int32_t numActualizacion = 1;
    std::vector<ListaCortes> listasCortes;
    int32_t numListasCortes = 0;  // lists in use this update (the rest are kept for reuse)
    std::vector<PoligonoMapa*> marcados;
    std::vector<PoligonoMapa*> ocupadosAhora;
    std::vector<CuerpoBicho*> pasada, siguiente;
    std::vector<CuerpoBicho*> salidos;
    std::vector<CuerpoBicho*> cambiados;
    std::vector<CuerpoBicho*> procesados;
    std::vector<GeometriaConocida> geometrias;
    std::vector<std::pair<const TramoPoligono*, int32_t>> otrosTramos;
    // The bichos' states: a table of slots {bicho, index into `estados`} by open addressing
    // (no walk over it, so its order never matters), a cleared slot keeping its place; the
    // states of erased bichos wait in `estadosLibres` for the next ones.
    struct RanuraEstado {
        CuerpoBicho* bicho = nullptr;  // null: empty; kBorrada: cleared
        int32_t indice = -1;
    };
    std::vector<RanuraEstado> ranuras;
    size_t ranurasUsadas = 0;  // in use or cleared
    std::vector<EstadoBicho> estados;
    std::vector<int32_t> estadosLibres;
    // Kept for reuse: taken from cleared polygons and edges, given to the next ones.
    std::vector<std::unique_ptr<ReferenciaSolido>> reservaReferencias;
    std::vector<std::unique_ptr<std::vector<TramoPared>>> reservaListas;
    std::vector<ContornoPoligono> reservaContornos;
    // Work lists of one update.
    CArrayDin<PoligonoMapa*> bajoVolumen;
    std::vector<PoligonoMapa*> trabajo, cubiertos;
    std::vector<PasoCilindro> registro;
    std::vector<TramoPared*> tramosPoligono, propios;
    std::vector<int32_t> regiones;
};
