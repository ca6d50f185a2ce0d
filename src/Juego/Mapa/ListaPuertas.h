// The mission's overrides of the initial state of doors, gates and fences, by the names of their
// bichos ("MODIF_DAT_POST_INIT"): which doors start padlocked, locked with a key, blocked, open or
// out of use, which fences can be electrified or are. The world owns one list, read once per
// mission; the door, gate and fence behaviours ask it for the flags stored under their bicho's
// name when they bind to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NodoDatos;

// The door flags, by their position in the flag-name table.
constexpr int32_t PUERTA_CANDADA = 1;
constexpr int32_t PUERTA_CERRADA_CON_LLAVE = 2;
constexpr int32_t PUERTA_ELECTRIFICABLE = 4;
constexpr int32_t PUERTA_ELECTRIFICADA = 8;
constexpr int32_t PUERTA_BLOQUEADA = 16;
constexpr int32_t PUERTA_EMPIEZA_ABIERTA = 32;
constexpr int32_t PUERTA_INUTILIZADA = 64;

// The longest name kept, in characters.
constexpr int32_t MAX_NOMBRE_LISTA_PUERTAS = 255;

struct EntradaPuerta {
    bool conNombre = false;  // false when its "TOKEN" was missing: it is never found
    std::string nombre;
    int32_t flags = 0;
};

class ListaPuertas {
public:
    // (Re)reads the list from the "MODIF_DAT_POST_INIT" node (null: an empty list). Returns 0.
    int32_t Lee(const NodoDatos* nodo);
    // Reads the "PUERTAS" node (null: no doors): 0, or 1 when an entry had no "TOKEN" (the
    // other entries are kept).
    int32_t LeePuertas(const NodoDatos* puertas);
    bool IsVallaElectrificada(const char* nombre) const;
    void Libera();

    bool IsLeida() const { return leida != 0; }
    int32_t GetNumPuertas() const { return static_cast<int32_t>(puertas.size()); }
    int32_t GetNumVallas() const { return static_cast<int32_t>(vallas.size()); }
    const EntradaPuerta& GetPuerta(int32_t i) const { return puertas[static_cast<size_t>(i)]; }
    // A name of "VALLAS_ELECTRIFICADAS", cut to `MAX_NOMBRE_LISTA_PUERTAS` characters.
    const std::string& GetValla(int32_t i) const { return vallas[static_cast<size_t>(i)]; }

private:
    uint8_t leida = 0;
    std::vector<EntradaPuerta> puertas;
    std::vector<std::string> vallas;

    friend int32_t GetFlagPuertaPorNombre(const ListaPuertas* lista, int32_t* flags, const char* nombre);
};

// The flags of the first door entry of that name (without regard to case), 0 when none (or no
// list); written to `flags` (when given) and returned.
int32_t GetFlagPuertaPorNombre(const ListaPuertas* lista, int32_t* flags, const char* nombre);

class LectorSeccionMundo;

// The world's reader of "MODIF_DAT_POST_INIT": makes the world's list and reads it. The game
// hands it over for that step (`PonLectorSeccionMundo(PASO_MODIF_DATOS, ...)`).
LectorSeccionMundo& GetLectorListaPuertas();
