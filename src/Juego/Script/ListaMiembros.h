// A script group's members: records in the order they joined, plus the index by position that
// every index-based query reads (rebuilt after each change), and the queries that groups, rules and
// the mission logic ask of them.
//
// While a walk over the members runs (`RecorridoMiembros`), an addition is kept aside and made when
// the last walk ends, so that no member is lost and no walk sees the list change under it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Script/MiembroScript.h"

class Bicho;
class CriterioSeleccion;
class DefScript;
class EntidadReferenciable;
class Ente;
class FlujoGrabaCarga;
class NodoDatos;
struct EstadoMiembroScript;

// A member record of a list: the reference, the member's script state (fetched with event 93;
// null until then) and the script it last ran by group name and index (none: index -1).
struct RegistroMiembro : MiembroScript {
    EstadoMiembroScript* estado = nullptr;
    char grupoScript[TAM_NOMBRE_SCRIPT] = {};
    int32_t indiceScript = -1;
    const DefScript* script = nullptr;
    // Asks the member's entity for its script state again.
    void ReconectaEstado();
    bool IsDisponible() const;
    bool IsActivo() const;
};

// What a selection criterion chose: the records in the order chosen. Most are records of the list
// itself; a selected creature that is no member of the list (the occupant of a predefined position
// under an inverted test) gets a record of its own, kept here.
struct SeleccionMiembros {
    std::vector<RegistroMiembro*> elegidos;
    std::vector<std::unique_ptr<RegistroMiembro>> propios;
    bool Contiene(const RegistroMiembro* r) const;
    void Vacia();
};

class ListaMiembros {
public:
    ListaMiembros() = default;
    ListaMiembros(const ListaMiembros&) = delete;
    ListaMiembros& operator=(const ListaMiembros&) = delete;

    // Empties the list, then appends an unresolved record for each item of the node that names a
    // bicho of the world; other names are skipped. Always 0.
    int32_t Lee(const NodoDatos* nodo);
    // Empty and valid.
    void Vacia();
    void Libera();

    void AnadeNombre(const char* nombre);
    // 0 when the new record resolved; the record stays either way.
    int32_t AnadeResuelto(const char* nombre);
    void AnadeBicho(Bicho* b);
    void AnadeEnte(Ente* e);
    // A copy of the record's reference, its state fetched again.
    void Anade(const MiembroScript& registro);
    // The first record holding the bicho (else the ente) of that name in the world goes.
    void Quita(const char* nombre);
    void QuitaBicho(const Bicho* b);
    void QuitaEnte(const Ente* e);

    void ReconstruyeIndice();
    void ReconectaEstados();

    bool ContieneBicho(const Bicho* b) const { return BuscaBicho(b) >= 0; }
    bool Contiene(const MiembroScript& registro) const;
    int32_t BuscaBicho(const Bicho* b) const;
    int32_t Busca(const EntidadReferenciable* e) const;

    RegistroMiembro* PrimeroDisponible() const { return NesimoDisponible(1); }
    // n from 1.
    RegistroMiembro* NesimoDisponible(int32_t n) const;
    bool IsDisponible(int32_t i) const;
    bool IsActivo(int32_t i) const;
    RegistroMiembro* BuscaPorEvento(const void* argumento) const;
    // The first active member whose running script has that name (case ignored).
    RegistroMiembro* BuscaActivoConScript(const char* nombre) const;
    // Among the members not dead; a later one wins only when strictly nearer.
    RegistroMiembro* MasCercanoAPos(const PosMundo& punto) const;
    // Among the members of the point's scenario that take scripts and run none; `operativo` also
    // asks that they be operative.
    RegistroMiembro* MasCercanoDisponibleEnEscenario(const PosMundo& punto, bool operativo = false) const;

    bool IsTodosMuertos() const { return CuentaVivos() == 0; }
    int32_t CuentaVivos() const;
    int32_t CuentaVivosSinFlagEspecial() const;
    bool TodosEnZonaMapa(int32_t zona) const;
    bool TodosVivosEnZonaMapa(int32_t zona) const;
    // Every living member stands in that scenario on a floor that carries zone `zona`.
    bool TodosVivosEnZonaEscenario(int32_t zona, int32_t escenario) const;
    // Member indices by squared distance to the point, nearest first; ties keep list order.
    std::vector<int32_t> OrdenPorDistancia(const PosMundo& punto) const;
    // The criterion's test bits on member i: it has a script state and, with the bits, is alive,
    // runs no script, has its state available. A bicho or record that is no member is not eligible.
    bool IsElegible(int32_t i, const CriterioSeleccion& criterio) const;
    bool IsBichoElegible(const Bicho* b, const CriterioSeleccion& criterio) const;
    bool IsMiembroElegible(const RegistroMiembro& r, const CriterioSeleccion& criterio) const;
    // Applies the criterion (`solicitante`: the member asking, for "MAS_CERCANO_A_MI"; may be
    // null): the chosen records are appended to `resultado`. True when any was chosen.
    bool Selecciona(const CriterioSeleccion& criterio, SeleccionMiembros& resultado,
                    const MiembroScript* solicitante) const;

    // Every member's resolution; the first failure.
    int32_t Resuelve();

    // Each member in index order: its name and kind, then its script as group name and index.
    // A load takes the count from the caller, refuses one the bytes left cannot hold, rebuilds the
    // records unresolved and with no state; the caller resolves and reconnects them.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo, int32_t cuentaCargada = 0);

    int32_t GetCuenta() const { return static_cast<int32_t>(indice.size()); }
    RegistroMiembro* Get(int32_t i) const;
    bool IsValido() const { return valido; }
    // The additions kept aside while a walk runs.
    int32_t GetPendientes() const { return static_cast<int32_t>(pendientes.size()); }

    // Walks over the members: additions wait until the last one ends.
    void IniciaRecorrido() { ++recorridos; }
    void TerminaRecorrido();

private:
    void Inserta(std::unique_ptr<RegistroMiembro> r);
    void QuitaEntidad(const EntidadReferenciable* e);

    bool valido = false;
    int32_t recorridos = 0;
    std::vector<std::unique_ptr<RegistroMiembro>> lista;
    std::vector<RegistroMiembro*> indice;
    std::vector<std::unique_ptr<RegistroMiembro>> pendientes;
};

// A walk over a member list for as long as it lives.
class RecorridoMiembros {
public:
    explicit RecorridoMiembros(ListaMiembros& l) : lista(l) { lista.IniciaRecorrido(); }
    ~RecorridoMiembros() { lista.TerminaRecorrido(); }
    RecorridoMiembros(const RecorridoMiembros&) = delete;
    RecorridoMiembros& operator=(const RecorridoMiembros&) = delete;

private:
    ListaMiembros& lista;
};
