// The scene variants of a scenario shown from camera views: named entries that, per camera view,
// take view elements out of the view or put them in, and switch occluder mask pieces off or on.
// The holder reads them from the scenario's data file ("FDES"), keeps the set of active entries
// and re-applies them to a view whenever the view is loaded or the set changes.
//
// Sections (offsets from the file's header, little-endian): entries, each a 32-byte name and per
// view four lists (elements out, elements in, pieces off, pieces on), a list being a u32 count and
// that many u32 ids; the initial active list (count, entry indices); per view the pieces switched
// off by default (count, ids). A piece id is, in the file, the index of one of the view's mask
// entries; once the view is loaded its ids become group << 16 | position (`TraduceVista`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Fichero;
class VistasEscenario;

class GEDatosVistas {
public:
    enum : int32_t {
        LEIDO = 0,
        SIN_FLUJO = 2,
        SIN_ESCENARIO = 3,
        CABECERA_CORTA = 4,
        MAGIA_ERRONEA = 5,
        CABECERA_INVALIDA = 6,
        BUSQUEDA_FALLIDA = 7,
        NOMBRE_CORTO = 8,
        LISTA_ELEMENTOS_CORTA = 9,
        LISTA_PIEZAS_CORTA = 10,
        ACTIVAS_CORTA = 11,
        APAGADAS_CORTA = 12,
    };
    // A piece id that names no piece of its view.
    static constexpr uint32_t PIEZA_INVALIDA = 0xFFFFFFFF;

    struct Lista {
        std::vector<uint32_t> ids;
    };
    struct RegistroVista {
        Lista listas[4];  // elements out, elements in, pieces off, pieces on
    };
    struct Entrada {
        uint8_t flag = 0;
        char nombre[33] = {};
        std::vector<RegistroVista> vistas;
    };

    GEDatosVistas() = default;
    ~GEDatosVistas() { Libera(); }
    GEDatosVistas(const GEDatosVistas&) = delete;
    GEDatosVistas& operator=(const GEDatosVistas&) = delete;

    void Inicializa() { Libera(); }
    // Reads the sections from a stream at the file's start, for a scenario: 0 and the owner set,
    // or a code of the enumeration and no owner. Counts are checked against the bytes of the file
    // before anything is allocated.
    int32_t Lee(Fichero* flujo, VistasEscenario* escenario);
    void Libera();

    // The first entry whose name equals the given one over 32 characters ignoring case; -1.
    int32_t BuscaPorNombre(const char* nombre) const;
    // Makes the entry active (true at once when it is) and applies it to every loaded view.
    bool ActivaEntrada(int32_t entrada);
    // Takes it out of the active set (false when it was not there) and applies every view again.
    bool DesactivaEntrada(int32_t entrada);
    // All pieces of the view on, its default-off pieces off, the elements the variants put in
    // taken out, then every active entry applied in list order.
    bool AplicaVista(int32_t vista);
    // One entry on one view (true when the entry has no record for the view).
    bool AplicaEntrada(int32_t entrada, int32_t vista);
    // Rewrites the piece ids of one view (in every entry's lists 2 and 3 and in its default-off
    // list) through the view's index array (entry k becomes indices[k]) and marks the view
    // loaded; done once per view.
    void TraduceVista(int32_t vista, const std::vector<int32_t>& indices);

    VistasEscenario* GetEscenario() const { return escenario; }
    int32_t GetNumEntradas() const { return int32_t(entradas.size()); }
    int32_t GetNumVistas() const { return int32_t(apagadas.size()); }
    const Entrada* GetEntrada(int32_t i) const
    {
        return i >= 0 && i < GetNumEntradas() ? &entradas[size_t(i)] : nullptr;
    }
    const std::vector<uint32_t>& GetActivas() const { return activas; }
    const std::vector<uint32_t>* GetApagadas(int32_t vista) const
    {
        return vista >= 0 && vista < GetNumVistas() ? &apagadas[size_t(vista)] : nullptr;
    }
    bool IsVistaCargada(int32_t vista) const
    {
        return vista >= 0 && vista < int32_t(vistaCargada.size()) && vistaCargada[size_t(vista)] != 0;
    }

private:
    bool LeeLista(Fichero& f, int64_t tamano, std::vector<uint32_t>& ids);
    // Switches a piece (group << 16 | position) of a view.
    bool CambiaPieza(int32_t vista, uint32_t pieza, bool encendida);
    bool VistaLista(int32_t vista) const;

    VistasEscenario* escenario = nullptr;
    std::vector<Entrada> entradas;
    std::vector<std::vector<uint32_t>> apagadas;
    std::vector<uint8_t> vistaCargada;
    std::vector<uint32_t> activas;
};
