// The scene objects the world section reads or the tick makes: cables, facade descriptions,
// walls that can be hit, areas, the key set, special volumes in use, pending polygon flag changes,
// occupancy volumes and position marks, with the next identifiers handed out.
#pragma once

#include <cstdint>

#include "Juego/Mundo/CListaPropia.h"
#include "base/CLista.h"
#include "base/CListaSimple.h"

class Area;
class Cable;
struct CambioSectorPendiente;
class DescripcionFachada;
struct MarcaPosicion;
class ParedGolpeableDatos;
class VolumenEspecial;
class ZonaOcupacion;

class ObjetosEscenaMundo {
public:
    CListaPropia<Cable>& GetCables() { return cables; }
    const CListaPropia<Cable>& GetCables() const { return cables; }
    CListaPropia<DescripcionFachada>& GetDescripcionesFachada() { return descripcionesFachada; }
    const CListaPropia<DescripcionFachada>& GetDescripcionesFachada() const { return descripcionesFachada; }
    CListaPropia<ParedGolpeableDatos>& GetParedesGolpeables() { return paredesGolpeables; }
    const CListaPropia<ParedGolpeableDatos>& GetParedesGolpeables() const { return paredesGolpeables; }
    CListaPropia<Area>& GetAreas() { return areas; }
    const CListaPropia<Area>& GetAreas() const { return areas; }
    CLista<int32_t>& GetClaves() { return claves; }
    const CLista<int32_t>& GetClaves() const { return claves; }
    CLista<VolumenEspecial*>& GetVolumenesEspeciales() { return volumenesEspeciales; }
    const CLista<VolumenEspecial*>& GetVolumenesEspeciales() const { return volumenesEspeciales; }
    CListaPropia<CambioSectorPendiente, CListaSimple<CambioSectorPendiente*>>& GetCambiosSectorPendientes()
    {
        return cambiosSectorPendientes;
    }
    const CListaPropia<CambioSectorPendiente, CListaSimple<CambioSectorPendiente*>>& GetCambiosSectorPendientes() const
    {
        return cambiosSectorPendientes;
    }
    CListaPropia<ZonaOcupacion>& GetVolumenesOcupacion() { return volumenesOcupacion; }
    const CListaPropia<ZonaOcupacion>& GetVolumenesOcupacion() const { return volumenesOcupacion; }
    int32_t GetSiguienteIdZonaOcupacion() const { return siguienteIdZonaOcupacion; }
    void SetSiguienteIdZonaOcupacion(int32_t valor) { siguienteIdZonaOcupacion = valor; }
    CListaPropia<MarcaPosicion>& GetMarcasPosicion() { return marcasPosicion; }
    const CListaPropia<MarcaPosicion>& GetMarcasPosicion() const { return marcasPosicion; }
    int32_t GetSiguienteIdMarca() const { return siguienteIdMarca; }
    // The id of a new position mark: the next one, taken.
    int32_t TomaIdMarca() { return siguienteIdMarca++; }
    void SetSiguienteIdMarca(int32_t valor) { siguienteIdMarca = valor; }

private:
    CListaPropia<Cable> cables;
    CListaPropia<DescripcionFachada> descripcionesFachada;
    CListaPropia<ParedGolpeableDatos> paredesGolpeables;
    CListaPropia<Area> areas;
    CLista<int32_t> claves;
    CLista<VolumenEspecial*> volumenesEspeciales;
    CListaPropia<CambioSectorPendiente, CListaSimple<CambioSectorPendiente*>> cambiosSectorPendientes;
    CListaPropia<ZonaOcupacion> volumenesOcupacion;
    int32_t siguienteIdZonaOcupacion = 0;
    CListaPropia<MarcaPosicion> marcasPosicion;
    int32_t siguienteIdMarca = 0;
};
