// Map zones: named areas of the mission that may span several scenarios, each entry naming a
// scenario and one of the named zones of its scene. The mission logic reads them and asks whether
// a creature or a polygon lies in one; it also shows some of them to the player with a kind.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Bicho;
class FlujoGrabaCarga;
class ListaEscenarios;
class ListaGeometriasEscenario;
class NodoDatos;
class PoligonoMapa;
struct ZonaNombrada;

struct ZonaMapa {
    // Looks the zone records up again from the saved scenario and zone indexes.
    void PostCarga(const ListaGeometriasEscenario* geometrias);
    void Libera();

    char nombre[32] = {};
    int32_t numEntradas = 0;
    std::vector<int32_t> zonasEscena;
    std::vector<int32_t> escenarios;
    std::vector<ZonaNombrada*> registros;
    std::vector<void*> objetos;
};

class ListaZonasMapa {
public:
    // The lookups of scenario names and of scene geometries.
    ListaZonasMapa(const ListaEscenarios* nombres, const ListaGeometriasEscenario* escenas)
        : escenarios(nombres), geometrias(escenas)
    {}

    int32_t Carga(const NodoDatos* nodo);
    int32_t LeeZona(const NodoDatos& hijo, int32_t n);
    void Libera();
    int32_t BuscaIndice(const char* nombre) const;
    const ZonaMapa* GetZona(int32_t n) const;
    int32_t GetNumEntradas(int32_t n) const;
    int32_t GetEscenarioEntrada(int32_t n, int32_t j) const;
    int32_t GetZonaEntrada(int32_t n, int32_t j) const;
    bool IsBichoEnZona(const Bicho* bicho, int32_t n) const;
    bool IsPoligonoEnZona(const PoligonoMapa* poligono, int32_t n) const;
    bool HayAliadosEnZona(int32_t n) const;
    bool HayAlemanesEnZona(int32_t n) const;
    int32_t BuscaZonaEnesima(const PoligonoMapa* poligono, int32_t k) const;
    void AnadeObjeto(int32_t n, void* objeto);
    void QuitaObjeto(int32_t n, void* objeto);
    const std::vector<void*>* GetObjetos(int32_t n) const;
    int32_t GetNumZonas() const { return numZonas; }
    // The saved block of zone n (without the object references, which the mission logic saves
    // through its own entity references); 0 or 1.
    int32_t GrabaCargaZona(int32_t direccion, int32_t n, FlujoGrabaCarga* flujo);

    uint8_t cargado = 0;
    int32_t numZonas = 0;
    std::vector<ZonaMapa> zonas;

private:
    bool HayBandoEnZona(int32_t n, int32_t bit) const;
    const ListaEscenarios* escenarios;
    const ListaGeometriasEscenario* geometrias;
    ZonaMapa desconocida;
};

class ListaZonasVisibles {
public:
    enum : int32_t { HUIDA = 0 };

    void Inicializa();
    void Anade(int32_t zona, int32_t tipo);
    void Quita(int32_t zona);
    bool IsPoligonoEnTipo(const ListaZonasMapa& zonas, const PoligonoMapa* poligono, int32_t tipo) const;
    // The kind of a name, -1 (and the error mark set) when none.
    static int32_t BuscaTipo(const char* nombre, int32_t* marcaError);

    uint8_t preparada = 0;
    struct Par {
        int32_t zona;
        int32_t tipo;
    };
    std::vector<Par> pares;
};
