#include "Juego/Mapa/RejillaColision.h"

#include <cfloat>
#include <cmath>
#include <new>

#include "Juego/Geometria/CuerpoBicho.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

constexpr int32_t NODOS_POR_BLOQUE = 500;
constexpr int32_t CAPACIDAD_USADAS = 200;
constexpr int32_t PASO_USADAS = 4;
constexpr int32_t CAPACIDAD_ARRAY_CELDA = 8;
constexpr int32_t PASO_ARRAY_CELDA = 4;
// The largest grid made: beyond it the bounds cannot come from a real scene.
constexpr int64_t MAXIMO_CELDAS = int64_t{1} << 20;
// Coordinates farther than this from the grid's corner are clamped before they become integers.
constexpr float LIMITE_COORDENADA = 1073741824.0f;

// ((int)(maximo + 1 - minimo) >> 6) + 1, or -1 when the span is not a finite, representable number.
int32_t CuentaCeldas(float minimo, float maximo)
{
    const float extension = maximo + 1.0f - minimo;
    if (!(extension > -LIMITE_COORDENADA && extension < LIMITE_COORDENADA)) return -1;
    return (static_cast<int32_t>(extension) >> DESPLAZAMIENTO_CELDA_COLISION) + 1;
}

}  // namespace

RejillaColision::RejillaColision() : minimoX(FLT_MAX), minimoY(FLT_MAX), maximoX(-FLT_MAX), maximoY(-FLT_MAX) {}

RejillaColision* CreaRejillaColision(float minimoX, float minimoY, float maximoX, float maximoY)
{
    RejillaColision* rejilla = new (std::nothrow) RejillaColision;
    if (rejilla != nullptr && rejilla->Inicializa(minimoX, minimoY, maximoX, maximoY) != 0) {
        delete rejilla;
        return nullptr;
    }
    return rejilla;
}

void LiberaRejillaColision(RejillaColision* rejilla) { delete rejilla; }

// ---- Life ------------------------------------------------------------------------------------

int32_t RejillaColision::Inicializa(float nuevoMinimoX, float nuevoMinimoY, float nuevoMaximoX, float nuevoMaximoY,
                                    float)
{
    if (celdas) Libera();
    minimoX = nuevoMinimoX;
    minimoY = nuevoMinimoY;
    maximoX = nuevoMaximoX;
    maximoY = nuevoMaximoY;
    columnas = CuentaCeldas(minimoX, maximoX);
    filas = CuentaCeldas(minimoY, maximoY);
    numBichos = numObjetos = numSolidos = numSueltos = 0;
    aliadoPresente = 0;
    if (columnas < 0 || filas < 0) {
        columnas = filas = 0;
        return 1;
    }
    if (reservaNodos.Inicializa(sizeof(NodoCeldaColision<CuerpoBicho>), NODOS_POR_BLOQUE) != 0) return 1;
    if (columnas > 0 && filas > 0) {
        if (int64_t{columnas} * filas > MAXIMO_CELDAS) {
            columnas = filas = 0;
            return 1;
        }
        const size_t n = static_cast<size_t>(columnas) * static_cast<size_t>(filas);
        celdas.reset(new (std::nothrow) CeldaColision[n]);
        conBichos.reset(new (std::nothrow) uint8_t[n]());
        if (!celdas || !conBichos) {
            celdas.reset();
            conBichos.reset();
            columnas = filas = 0;
            return 1;
        }
    }
    usadas.reset(new (std::nothrow) CoordCelda[CAPACIDAD_USADAS]);
    if (!usadas) return 1;
    capacidadUsadas = CAPACIDAD_USADAS;
    numUsadas = 0;
    return 0;
}

void RejillaColision::Libera()
{
    celdas.reset();
    conBichos.reset();
    usadas.reset();
    numUsadas = capacidadUsadas = 0;
    entradas.Libera();
    reservaNodos.Libera();
}

void RejillaColision::Reinicia()
{
    Libera();
    columnas = filas = 0;
    numBichos = numObjetos = numSolidos = numSueltos = 0;
    aliadoPresente = 0;
    minimoX = minimoY = FLT_MAX;
    maximoX = maximoY = -FLT_MAX;
}

int32_t RejillaColision::Vacia()
{
    if (!celdas) return 1;
    for (int32_t i = 0; i < numUsadas; ++i) {
        CeldaColision* celda = GetCeldaEn(usadas[i].columna, usadas[i].fila);
        celda->aliado = 0;
        conBichos[IndiceConBichos(usadas[i].columna, usadas[i].fila)] = 0;
        celda->bichos.siguiente = &celda->bichos;
        celda->objetos.siguiente = &celda->objetos;
    }
    numUsadas = 0;
    reservaNodos.Reinicia();
    numBichos = numObjetos = 0;
    aliadoPresente = 0;
    return 0;
}

// ---- Cells -----------------------------------------------------------------------------------

int32_t RejillaColision::IndiceCelda(float coordenada, float minimo) const
{
    float d = coordenada - minimo;
    if (!(d >= -LIMITE_COORDENADA)) d = -LIMITE_COORDENADA;  // also a coordinate that is not a number
    if (d > LIMITE_COORDENADA) d = LIMITE_COORDENADA;
    // Truncation toward zero first, then the arithmetic shift.
    return static_cast<int32_t>(d) >> DESPLAZAMIENTO_CELDA_COLISION;
}

CoordCelda RejillaColision::GetCelda(float x, float y) const
{
    return {IndiceCelda(x, minimoX), IndiceCelda(y, minimoY)};
}

CoordCelda RejillaColision::GetCeldaAcotada(float x, float y) const
{
    if (!(x >= minimoX)) x = minimoX;
    if (x > maximoX) x = maximoX;
    if (!(y >= minimoY)) y = minimoY;
    if (y > maximoY) y = maximoY;
    return GetCelda(x, y);
}

CeldaColision* RejillaColision::GetCeldaEn(int32_t columna, int32_t fila)
{
    if (!celdas || !IsDentro({columna, fila})) return nullptr;
    return &celdas[static_cast<size_t>(fila) * static_cast<size_t>(columnas) + static_cast<size_t>(columna)];
}

const CeldaColision* RejillaColision::GetCeldaEn(int32_t columna, int32_t fila) const
{
    return const_cast<RejillaColision*>(this)->GetCeldaEn(columna, fila);
}

bool RejillaColision::AnotaCeldaUsada(CoordCelda c)
{
    if (numUsadas == capacidadUsadas) {
        std::unique_ptr<CoordCelda[]> mayor(new (std::nothrow) CoordCelda[capacidadUsadas + PASO_USADAS]);
        if (!mayor) return false;
        for (int32_t i = 0; i < numUsadas; ++i) mayor[i] = usadas[i];
        usadas = std::move(mayor);
        capacidadUsadas += PASO_USADAS;
    }
    usadas[numUsadas++] = c;
    return true;
}

// ---- Bichos and objects of a tick ----------------------------------------------------------------

int32_t RejillaColision::AnadeBicho(CuerpoBicho* bicho)
{
    if (bicho == nullptr || !usadas) return numBichos;
    const CoordCelda c = GetCelda(bicho->GetPosicion().x, bicho->GetPosicion().y);
    CeldaColision* celda = GetCeldaEn(c.columna, c.fila);
    if (celda == nullptr) return numBichos;
    // A cell that cannot be noted as used could not be emptied: nothing is entered into it.
    if (celda->IsVacia() && !AnotaCeldaUsada(c)) return numBichos;
    if (bicho->GetBandoActual() == BANDO_ALIADO) {
        celda->aliado = 1;
        aliadoPresente = 1;
    }
    void* memoria = reservaNodos.Reserva(sizeof(NodoCeldaColision<CuerpoBicho>));
    if (memoria == nullptr) return numBichos;
    auto* nodo = new (memoria) NodoCeldaColision<CuerpoBicho>;
    nodo->elemento = bicho;
    nodo->siguiente = celda->bichos.siguiente;
    celda->bichos.siguiente = nodo;
    conBichos[IndiceConBichos(c.columna, c.fila)] = 1;
    return ++numBichos;
}

int32_t RejillaColision::AnadeObjeto(Dummy* objeto, const Vector3D& posicion)
{
    if (objeto == nullptr || !usadas) return numObjetos;
    const CoordCelda c = GetCelda(posicion.x, posicion.y);
    CeldaColision* celda = GetCeldaEn(c.columna, c.fila);
    if (celda == nullptr) return numObjetos;
    if (celda->IsVacia() && !AnotaCeldaUsada(c)) return numObjetos;
    void* memoria = reservaNodos.Reserva(sizeof(NodoCeldaColision<Dummy>));
    if (memoria == nullptr) return numObjetos;
    auto* nodo = new (memoria) NodoCeldaColision<Dummy>;
    nodo->elemento = objeto;
    nodo->siguiente = celda->objetos.siguiente;
    celda->objetos.siguiente = nodo;
    return ++numObjetos;
}

// ---- Static solids and loose objects ---------------------------------------------------------------

bool RejillaColision::AnadeAArray(std::unique_ptr<CArrayDin<CuerpoBicho*>>& array, CuerpoBicho* bicho)
{
    if (!array) {
        array.reset(new (std::nothrow) CArrayDin<CuerpoBicho*>("RejillaColision"));
        if (!array || !array->Inicializa(CAPACIDAD_ARRAY_CELDA, PASO_ARRAY_CELDA)) {
            array.reset();
            return false;
        }
    }
    const int32_t i = array->Anade(1);
    if (i < 0) return false;
    (*array)[i] = bicho;
    return true;
}

int32_t RejillaColision::QuitaDeArray(CArrayDin<CuerpoBicho*>* array, CuerpoBicho* bicho)
{
    if (array == nullptr) return 0;
    int32_t quedan = 0;
    const int32_t n = array->GetCuenta();
    for (int32_t i = 0; i < n; ++i)
        if ((*array)[i] != bicho) (*array)[quedan++] = (*array)[i];
    array->Trunca(quedan);
    return n - quedan;
}

void RejillaColision::AnadeSolido(CuerpoBicho* bicho)
{
    if (bicho == nullptr || bicho->GetVolumenColision() == nullptr || !celdas) return;
    VolumenColision* volumen = bicho->GetVolumenColision();
    const float r = volumen->tipo == VOLUMEN_CILINDRO ? volumen->radio : volumen->GetRadio();
    const float x = bicho->GetPosicion().x, y = bicho->GetPosicion().y;
    Entrada entrada;
    entrada.bicho = bicho;
    entrada.desde = {IndiceCelda(x - r, minimoX), IndiceCelda(y - r, minimoY)};
    entrada.hasta = {IndiceCelda(x + r, minimoX), IndiceCelda(y + r, minimoY)};
    // Only the part of the range inside the grid is entered.
    if (entrada.desde.columna < 0) entrada.desde.columna = 0;
    if (entrada.desde.fila < 0) entrada.desde.fila = 0;
    if (entrada.hasta.columna >= columnas) entrada.hasta.columna = columnas - 1;
    if (entrada.hasta.fila >= filas) entrada.hasta.fila = filas - 1;
    if (entrada.desde.columna > entrada.hasta.columna || entrada.desde.fila > entrada.hasta.fila) return;
    const int32_t iEntrada = entradas.IsInicializado() || entradas.Inicializa(8, 8) ? entradas.Anade(1) : -1;
    if (iEntrada < 0) return;  // unrecorded, it could not be taken out again: not entered
    bool entrado = false;
    for (int32_t f = entrada.desde.fila; f <= entrada.hasta.fila; ++f)
        for (int32_t c = entrada.desde.columna; c <= entrada.hasta.columna; ++c)
            entrado = AnadeAArray(GetCeldaEn(c, f)->solidos, bicho) || entrado;
    entradas[iEntrada] = entrada;
    if (entrado) ++numSolidos;
}

void RejillaColision::AnadeSuelto(CuerpoBicho* bicho)
{
    if (bicho == nullptr || bicho->GetVolumenColision() == nullptr || !celdas) return;
    const CoordCelda c = GetCelda(bicho->GetPosicion().x, bicho->GetPosicion().y);
    CeldaColision* celda = GetCeldaEn(c.columna, c.fila);
    if (celda == nullptr) return;
    const int32_t iEntrada = entradas.IsInicializado() || entradas.Inicializa(8, 8) ? entradas.Anade(1) : -1;
    if (iEntrada < 0) return;
    Entrada& entrada = entradas[iEntrada];
    entrada.bicho = bicho;
    entrada.desde = entrada.hasta = c;
    entrada.suelto = 1;
    if (AnadeAArray(celda->sueltos, bicho)) ++numSueltos;
}

int32_t RejillaColision::QuitaEntradas(CuerpoBicho* bicho, bool suelto)
{
    int32_t quitados = 0, quedan = 0;
    const int32_t n = entradas.GetCuenta();
    for (int32_t i = 0; i < n; ++i) {
        const Entrada e = entradas[i];
        if (e.bicho != bicho || (e.suelto != 0) != suelto) {
            entradas[quedan++] = e;
            continue;
        }
        for (int32_t f = e.desde.fila; f <= e.hasta.fila; ++f) {
            for (int32_t c = e.desde.columna; c <= e.hasta.columna; ++c) {
                CeldaColision* celda = GetCeldaEn(c, f);
                if (celda != nullptr)
                    quitados += QuitaDeArray(suelto ? celda->sueltos.get() : celda->solidos.get(), bicho);
            }
        }
    }
    entradas.Trunca(quedan);
    return quitados;
}

void RejillaColision::QuitaSolido(CuerpoBicho* bicho)
{
    if (bicho == nullptr || !celdas) return;
    if (QuitaEntradas(bicho, false) > 0) --numSolidos;
}

void RejillaColision::QuitaSuelto(CuerpoBicho* bicho)
{
    if (bicho == nullptr || bicho->GetVolumenColision() == nullptr || !celdas) return;
    numSueltos -= QuitaEntradas(bicho, true);
}
