// The two tables of cursor actions, made once at start-up and kept for the whole run: the 93
// actions of the single-character panels (`GetAccionCursor`) and the 9 actions of the
// multiple-selection panel (`GetAccionAuxiliar`). Each index holds one object of its own class,
// made and initialised with the parameters of its row; entries 0, 23, 31, 32 and 33 of the first
// table and 0 of the second stay empty.
//
// A row names its class even while the class is not built yet: such a row makes nothing and its
// entry stays empty, as the empty entries do, until the part that builds the class fills the row
// in with the class's maker (`FilaAccion`). An initialisation that fails deletes every object made
// so far, empties the table and fails its creation (start-up then stops).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class AccionCursor;
class AccionCursorMultiple;

constexpr int32_t NUM_ACCIONES_CURSOR = 93;
constexpr int32_t NUM_ACCIONES_AUXILIARES = 9;
constexpr int32_t MAX_PARAMETROS_ACCION = 7;

// One row: the class, its maker (null while the class is not built) and the initialisation's
// parameters.
template <class Base>
struct FilaAccion {
    const char* clase = nullptr;  // null for an entry that stays empty
    // Makes the object and runs its initialisation with the parameters: the object in any case
    // (null only when memory runs out), and the initialisation's answer (0 success) in `resultado`.
    Base* (*crea)(const int32_t* parametros, int32_t& resultado) = nullptr;
    void (*destruye)(Base* objeto) = nullptr;
    int32_t numParametros = 0;
    int32_t parametros[MAX_PARAMETROS_ACCION] = {};
};

// A table of N actions made from N rows.
template <class Base, int32_t N>
class TablaAcciones {
public:
    TablaAcciones() = default;
    ~TablaAcciones() { Libera(); }
    TablaAcciones(const TablaAcciones&) = delete;
    TablaAcciones& operator=(const TablaAcciones&) = delete;

    // Empties every entry, then makes the rows' objects in index order; 0, or 1 after the first
    // initialisation that fails (every object made so far deleted, every entry empty).
    int32_t Crea(const FilaAccion<Base> (&filas)[N])
    {
        Libera();
        for (int32_t i = 0; i < N; ++i) {
            const FilaAccion<Base>& fila = filas[i];
            if (!fila.crea) continue;
            int32_t resultado = 1;
            Base* objeto = fila.crea(fila.parametros, resultado);
            if (objeto && resultado == 0) {
                entradas[std::size_t(i)] = objeto;
                continue;
            }
            if (objeto) fila.destruye(objeto);
            Vacia(filas);
            return 1;
        }
        creada = true;
        destructores = &filas;
        return 0;
    }
    // When the table was made: deletes every object and empties every entry.
    void Libera()
    {
        if (!creada) return;
        Vacia(*destructores);
        creada = false;
    }
    // The action at the index; null outside 0 to N - 1 and for an empty entry.
    Base* Get(int32_t indice) const { return indice >= 0 && indice < N ? entradas[std::size_t(indice)] : nullptr; }
    bool IsCreada() const { return creada; }

private:
    void Vacia(const FilaAccion<Base> (&filas)[N])
    {
        for (int32_t i = 0; i < N; ++i) {
            if (entradas[std::size_t(i)] && filas[i].destruye) filas[i].destruye(entradas[std::size_t(i)]);
            entradas[std::size_t(i)] = nullptr;
        }
    }

    std::array<Base*, std::size_t(N)> entradas = {};
    bool creada = false;
    const FilaAccion<Base> (*destructores)[N] = nullptr;
};

// The rows of the two tables, in index order.
extern const FilaAccion<AccionCursor> FilasAccionesCursor[NUM_ACCIONES_CURSOR];
extern const FilaAccion<AccionCursorMultiple> FilasAccionesAuxiliares[NUM_ACCIONES_AUXILIARES];

// Builds the table of cursor actions; 0 on success. Start-up calls it once.
int32_t CreaAccionesCursor();
// When the table was built, deletes every object and empties every entry.
void LiberaAccionesCursor();
// The action of the entry for 0 to 92; null otherwise and for an empty entry.
AccionCursor* GetAccionCursor(int32_t indice);

// The same for the multiple-selection table (0 to 8); start-up makes it right after the first.
int32_t CreaAccionesAuxiliares();
void LiberaAccionesAuxiliares();
AccionCursorMultiple* GetAccionAuxiliar(int32_t indice);
