// The animated face expressions of the squad's portraits: for every character identity (1 to 10)
// and every expression (columns 1 to 10), the 3D face sequence to play, taken from the running
// mission's face sequences when the interface loads. The backpack panels, the layout's face
// elements and the inventory windows read it.
//
// Columns: 0 "BASE" (never looked up), 1 "QUIETO", 2 "INQUIETO", 3 "HABLAR", 4 "AFIRMACION",
// 5 "ESFUERZO", 6 "HERIDO", 7 "NEGACION", 8 "SIGILO", 9 "QUIETO", 10 "INQUIETO". Columns 1 to 8
// are looked up under the row's own identity; columns 9 and 10 under key 11 in every row.
//
// Until the table is first built every entry reads -1.
#pragma once

#include <cstdint>

class Secuencias3d;

constexpr int32_t NUM_FILAS_EXPRESIONES = 11;
constexpr int32_t NUM_COLUMNAS_EXPRESIONES = 10;  // columns 1 to 10

// The key columns 9 and 10 are looked up under.
constexpr int32_t CLAVE_EXPRESION_COMUN = 11;

struct EntradaExpresion {
    // The sequence's index in the key's face model: -1 when the key is unknown or its model has
    // no such sequence, 0 when the key has no face model.
    int32_t secuencia = -1;
    int32_t clave = -1;  // the key it was looked up under, -1 none
    int32_t numFrames = -1;  // -1 when the key or the sequence is -1
};

// The name of columns 0 to 10; null for any other.
const char* GetNombreExpresion(int32_t columna);

// Fills rows 0 to 10 (row r is identity r + 1; row 10 is never read), columns 1 to 10, from the
// mission's face sequences. Without them nothing is done and the table keeps what it held.
void ConstruyeTablaExpresiones(const Secuencias3d* secuencias);

// The entry of an identity 1 to 10 and a column 1 to 10; -1 for any other identity or column.
int32_t GetSecuenciaExpresion(int32_t identidad, int32_t columna);
int32_t GetClaveExpresion(int32_t identidad, int32_t columna);
int32_t GetNumFramesExpresion(int32_t identidad, int32_t columna);

// The key a column is looked up under whatever the row: 11 for columns 9 and 10; -1 otherwise.
int32_t GetClaveColumna(int32_t columna);
// An identity 1 to 10 as itself; -1 for anything else (where an identity indexes a per-character
// table).
int32_t GetColumnaIdentidad(int32_t identidad);
