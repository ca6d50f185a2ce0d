#include "Juego/Interfaz/TablaCaras.h"

#include "Juego/Animadores/Secuencias3d.h"

namespace {

const char* const s_NombresExpresion[NUM_COLUMNAS_EXPRESIONES + 1] = {
    "BASE",   "QUIETO",   "INQUIETO", "HABLAR", "AFIRMACION", "ESFUERZO",
    "HERIDO", "NEGACION", "SIGILO",   "QUIETO", "INQUIETO",
};

// Row r, column c at [r][c - 1].
EntradaExpresion s_Tabla[NUM_FILAS_EXPRESIONES][NUM_COLUMNAS_EXPRESIONES];

const EntradaExpresion* Entrada(int32_t identidad, int32_t columna)
{
    if (identidad < 1 || identidad > 10 || columna < 1 || columna > NUM_COLUMNAS_EXPRESIONES) return nullptr;
    return &s_Tabla[identidad - 1][columna - 1];
}

}  // namespace

const char* GetNombreExpresion(int32_t columna)
{
    return columna >= 0 && columna <= NUM_COLUMNAS_EXPRESIONES ? s_NombresExpresion[columna] : nullptr;
}

void ConstruyeTablaExpresiones(const Secuencias3d* secuencias)
{
    if (secuencias == nullptr) return;
    for (int32_t fila = 0; fila < NUM_FILAS_EXPRESIONES; ++fila) {
        for (int32_t columna = 1; columna <= NUM_COLUMNAS_EXPRESIONES; ++columna) {
            int32_t clave = GetClaveColumna(columna);
            if (clave == -1) clave = fila < 10 ? fila + 1 : -1;
            EntradaExpresion& e = s_Tabla[fila][columna - 1];
            e.clave = clave;
            e.secuencia = secuencias->BuscaPorNombre(clave, s_NombresExpresion[columna]);
            e.numFrames = clave != -1 && e.secuencia != -1 ? secuencias->GetNumFrames(clave, e.secuencia) : -1;
        }
    }
}

int32_t GetSecuenciaExpresion(int32_t identidad, int32_t columna)
{
    const EntradaExpresion* e = Entrada(identidad, columna);
    return e ? e->secuencia : -1;
}

int32_t GetClaveExpresion(int32_t identidad, int32_t columna)
{
    const EntradaExpresion* e = Entrada(identidad, columna);
    return e ? e->clave : -1;
}

int32_t GetNumFramesExpresion(int32_t identidad, int32_t columna)
{
    const EntradaExpresion* e = Entrada(identidad, columna);
    return e ? e->numFrames : -1;
}

int32_t GetClaveColumna(int32_t columna) { return columna == 9 || columna == 10 ? CLAVE_EXPRESION_COMUN : -1; }

int32_t GetColumnaIdentidad(int32_t identidad) { return identidad >= 1 && identidad <= 10 ? identidad : -1; }
