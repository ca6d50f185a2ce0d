#include "Juego/Geometria/RejillaPoligonos.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/Pruebas2D.h"

namespace {

constexpr int32_t CRECIMIENTO_POLIGONOS = 4;
constexpr int32_t CRECIMIENTO_LINEAS = 1;
// Corners of a ring copied without allocating.
constexpr int32_t ESQUINAS_LOCALES = 20;
// The floor lookup stops once it holds a surface this close to the point.
constexpr float TOLERANCIA_SUELO = 0.1f;

template <class T>
void LiberaCeldas(std::unique_ptr<CeldaRejilla<T>[]>& celdas, int64_t cuenta, bool propias)
{
    if (!celdas) return;
    if (propias)
        for (int64_t i = 0; i < cuenta; ++i) delete[] celdas[i].elementos;
    celdas.reset();
}

// Appends to a cell, growing its own array by `crecimiento`; false when the cell is full to
// what its 16-bit count can hold or the larger array cannot be had.
template <class T>
bool AnadeACelda(CeldaRejilla<T>& celda, T* elemento, int32_t crecimiento)
{
    if (!celda.IsValida()) return false;
    if (celda.cuenta == celda.capacidad) {
        const int32_t capacidad = celda.capacidad + crecimiento;
        if (capacidad >= CELDA_SIN_NADA) return false;
        T** nuevos = new (std::nothrow) T*[size_t(capacidad)];
        if (!nuevos) return false;
        for (uint16_t i = 0; i < celda.cuenta; ++i) nuevos[i] = celda.elementos[i];
        delete[] celda.elementos;
        celda.elementos = nuevos;
        celda.capacidad = uint16_t(capacidad);
    }
    celda.elementos[celda.cuenta++] = elemento;
    return true;
}

float Acota(float v, float minimo, float maximo)
{
    if (!(v >= minimo)) return minimo;
    return v > maximo ? maximo : v;
}

}  // namespace

bool RejillaPoligonos::CalculaTamano(float minX, float minY, float maxX, float maxY, int32_t& columnas, int32_t& filas)
{
    columnas = filas = 0;
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) return false;
    const int64_t c = int64_t(TruncaEntero(maxX + 1.0f - minX) >> DESPLAZAMIENTO) + 1;
    const int64_t f = int64_t(TruncaEntero(maxY + 1.0f - minY) >> DESPLAZAMIENTO) + 1;
    if (c <= 0 || f <= 0 || c * f > MAX_CELDAS) return false;
    columnas = int32_t(c);
    filas = int32_t(f);
    return true;
}

int32_t RejillaPoligonos::PreparaCapas(float x0, float y0, float x1, float y1)
{
    Libera();
    int32_t c = 0, f = 0;
    if (!CalculaTamano(x0, y0, x1, y1, c, f)) return 1;
    const size_t cuenta = size_t(c) * size_t(f);
    celdas.reset(new (std::nothrow) CeldaRejilla<PoligonoMapa>[cuenta]);
    celdasLineas.reset(new (std::nothrow) CeldaRejilla<LineaRoce>[cuenta]);
    if (!celdas || !celdasLineas) {
        Libera();
        return 1;
    }
    minX = x0, minY = y0, maxX = x1, maxY = y1;
    numColumnas = columnas = columnasLineas = c;
    numFilas = filas = filasLineas = f;
    celdasPropias = lineasPropias = 1;
    leida = lineasLeidas = 0;
    return 0;
}

int32_t RejillaPoligonos::Construye(float x0, float y0, float x1, float y1) { return PreparaCapas(x0, y0, x1, y1); }

int32_t RejillaPoligonos::PreparaDesdeFichero(float x0, float y0, float x1, float y1,
                                              std::unique_ptr<PoligonoMapa*[]> bloqueLeido)
{
    if (PreparaCapas(x0, y0, x1, y1) != 0) return 1;
    for (int64_t i = 0; i < int64_t(columnas) * filas; ++i) celdas[i].cuenta = CELDA_SIN_NADA;
    bloque = std::move(bloqueLeido);
    celdasPropias = bloque ? 0 : 1;
    leida = 1;
    lineasLeidas = 1;
    return 0;
}

CeldaRejilla<PoligonoMapa>* RejillaPoligonos::GetCeldaPoligonos(int32_t columna, int32_t fila)
{
    if (!celdas || columna < 0 || columna >= columnas || fila < 0 || fila >= filas) return nullptr;
    return &celdas[int64_t(fila) * columnas + columna];
}

void RejillaPoligonos::Libera()
{
    LiberaCeldas(celdas, int64_t(columnas) * filas, celdasPropias != 0);
    LiberaCeldas(celdasLineas, int64_t(columnasLineas) * filasLineas, lineasPropias != 0);
    bloque.reset();
    columnas = filas = columnasLineas = filasLineas = 0;
    numColumnas = numFilas = 0;
    leida = lineasLeidas = 0;
    celdasPropias = lineasPropias = 1;
}

void RejillaPoligonos::AnadePoligonos(PoligonoMapa* poligonos, uint32_t cuenta)
{
    for (uint32_t i = 0; poligonos && i < cuenta; ++i) AnadePoligono(&poligonos[i]);
}

bool RejillaPoligonos::RangoPoligono(const PoligonoMapa& poligono, int32_t& c0, int32_t& f0, int32_t& c1,
                                     int32_t& f1) const
{
    c0 = TruncaEntero(poligono.minX - minX) >> DESPLAZAMIENTO;
    f0 = TruncaEntero(poligono.minY - minY) >> DESPLAZAMIENTO;
    c1 = TruncaEntero(poligono.maxX + 1.0f - minX) >> DESPLAZAMIENTO;
    f1 = TruncaEntero(poligono.maxY + 1.0f - minY) >> DESPLAZAMIENTO;
    if (c1 < 0 || f1 < 0 || c0 >= columnas || f0 >= filas) return false;
    if (c0 < 0) c0 = 0;
    if (f0 < 0) f0 = 0;
    if (c1 > columnas - 1) c1 = columnas - 1;
    if (f1 > filas - 1) f1 = filas - 1;
    return c0 <= c1 && f0 <= f1;
}

int64_t RejillaPoligonos::GetCeldasAlcanzadas(const PoligonoMapa& poligono) const
{
    int32_t c0 = 0, f0 = 0, c1 = 0, f1 = 0;
    if (!celdas || !RangoPoligono(poligono, c0, f0, c1, f1)) return 0;
    return int64_t(c1 - c0 + 1) * int64_t(f1 - f0 + 1);
}

void RejillaPoligonos::AnadePoligono(PoligonoMapa* poligono)
{
    int32_t c0 = 0, f0 = 0, c1 = 0, f1 = 0;
    if (!poligono || !celdas || !celdasPropias || !RangoPoligono(*poligono, c0, f0, c1, f1)) return;

    Punto2D locales[ESQUINAS_LOCALES];
    std::vector<Punto2D> largas;
    Punto2D* esquinas = locales;
    if (poligono->numTramos > ESQUINAS_LOCALES) {
        largas.resize(poligono->numTramos);
        esquinas = largas.data();
    }
    const uint32_t n = poligono->tramos ? poligono->numTramos : 0;
    for (uint32_t i = 0; i < n; ++i) esquinas[i] = *poligono->tramos[i].origen;

    for (int32_t f = f0; f <= f1; ++f)
        for (int32_t c = c0; c <= c1; ++c) {
            const Punto2D bajo{minX + float(TAM_CELDA * c), minY + float(TAM_CELDA * f)};
            const Punto2D alto{minX + float(TAM_CELDA * (c + 1)), minY + float(TAM_CELDA * (f + 1))};
            if (IsCajaSolapaPoligono(bajo, alto, esquinas, n))
                AnadeACelda(celdas[int64_t(f) * columnas + c], poligono, CRECIMIENTO_POLIGONOS);
        }
}

void RejillaPoligonos::AnadeLinea(LineaRoce* linea, Punto2D a, Punto2D b)
{
    if (!linea || !celdasLineas || !lineasPropias) return;
    int32_t c0 = TruncaEntero(std::fmin(a.x, b.x) - minX) >> DESPLAZAMIENTO;
    int32_t f0 = TruncaEntero(std::fmin(a.y, b.y) - minY) >> DESPLAZAMIENTO;
    int32_t c1 = TruncaEntero(std::fmax(a.x, b.x) + 1.0f - minX) >> DESPLAZAMIENTO;
    int32_t f1 = TruncaEntero(std::fmax(a.y, b.y) + 1.0f - minY) >> DESPLAZAMIENTO;
    if (c1 < 0 || f1 < 0 || c0 >= columnasLineas || f0 >= filasLineas) return;
    if (c0 < 0) c0 = 0;
    if (f0 < 0) f0 = 0;
    if (c1 > columnasLineas - 1) c1 = columnasLineas - 1;
    if (f1 > filasLineas - 1) f1 = filasLineas - 1;
    for (int32_t f = f0; f <= f1; ++f)
        for (int32_t c = c0; c <= c1; ++c) {
            const Punto2D bajo{minX + float(TAM_CELDA * c), minY + float(TAM_CELDA * f)};
            const Punto2D alto{minX + float(TAM_CELDA * (c + 1)), minY + float(TAM_CELDA * (f + 1))};
            if (IsAristaTocaCaja(bajo, alto, a, b))
                AnadeACelda(celdasLineas[int64_t(f) * columnasLineas + c], linea, CRECIMIENTO_LINEAS);
        }
}

void RejillaPoligonos::GetCelda(float x, float y, int32_t& columna, int32_t& fila) const
{
    columna = TruncaEntero(x - minX) >> DESPLAZAMIENTO;
    fila = TruncaEntero(y - minY) >> DESPLAZAMIENTO;
}

void RejillaPoligonos::GetCeldaAcotada(float x, float y, int32_t& columna, int32_t& fila) const
{
    GetCelda(Acota(x, minX, maxX), Acota(y, minY, maxY), columna, fila);
}

PoligonoMapa** RejillaPoligonos::GetPoligonosCelda(int32_t columna, int32_t fila, int32_t& cuenta) const
{
    cuenta = 0;
    if (!celdas || columna < 0 || columna >= columnas || fila < 0 || fila >= filas) return nullptr;
    const CeldaRejilla<PoligonoMapa>& celda = celdas[int64_t(fila) * columnas + columna];
    if (!celda.IsValida()) return nullptr;
    cuenta = celda.cuenta;
    return celda.elementos;
}

LineaRoce** RejillaPoligonos::GetLineasCelda(int32_t columna, int32_t fila, int32_t& cuenta) const
{
    cuenta = 0;
    if (!celdasLineas || columna < 0 || columna >= columnasLineas || fila < 0 || fila >= filasLineas) return nullptr;
    const CeldaRejilla<LineaRoce>& celda = celdasLineas[int64_t(fila) * columnasLineas + columna];
    if (!celda.IsValida()) return nullptr;
    cuenta = celda.cuenta;
    return celda.elementos;
}

const CeldaRejilla<PoligonoMapa>* RejillaPoligonos::CeldaDePunto(float& x, float& y) const
{
    x = Acota(x, minX, maxX);
    y = Acota(y, minY, maxY);
    int32_t columna = 0, fila = 0;
    GetCelda(x, y, columna, fila);
    if (!celdas || columna < 0 || columna >= columnas || fila < 0 || fila >= filas) return nullptr;
    const CeldaRejilla<PoligonoMapa>* celda = &celdas[int64_t(fila) * columnas + columna];
    return celda->IsValida() ? celda : nullptr;
}

PoligonoMapa* RejillaPoligonos::GetPoligonoEnPuntoFiltro(float x, float y, FiltroPoligono filtro,
                                                         const void* datos) const
{
    const CeldaRejilla<PoligonoMapa>* celda = CeldaDePunto(x, y);
    for (uint16_t i = 0; celda && i < celda->cuenta; ++i) {
        PoligonoMapa* p = celda->elementos[i];
        if ((!filtro || filtro(p, datos)) && p->ContienePunto(x, y)) return p;
    }
    return nullptr;
}

PoligonoMapa* RejillaPoligonos::GetPoligonoEnPunto(float x, float y) const
{
    return GetPoligonoEnPuntoFiltro(x, y, nullptr, nullptr);
}

PoligonoMapa* RejillaPoligonos::GetPoligonoSueloEnPunto(float x, float y) const
{
    return GetPoligonoEnPuntoFiltro(
        x, y, [](const PoligonoMapa* p, const void*) { return !p->IsSuperior(); }, nullptr);
}

PoligonoMapa* RejillaPoligonos::GetPoligonoBajoPunto(float x, float y, float z) const
{
    const CeldaRejilla<PoligonoMapa>* celda = CeldaDePunto(x, y);
    float mejor = 1.0001e8f;
    PoligonoMapa* resultado = nullptr;
    for (uint16_t i = 0; celda && i < celda->cuenta && mejor > TOLERANCIA_SUELO; ++i) {
        PoligonoMapa* p = celda->elementos[i];
        if (!p->ContienePunto(x, y)) continue;
        const float d = z - p->GetAlturaEn(x, y);
        if (d > -TOLERANCIA_SUELO && d < mejor) {
            mejor = d;
            resultado = p;
        }
    }
    return resultado;
}

PoligonoMapa* RejillaPoligonos::GetPoligonoEncima(float x, float y, float z) const
{
    const CeldaRejilla<PoligonoMapa>* celda = CeldaDePunto(x, y);
    PoligonoMapa* resultado = nullptr;
    float menor = 0.0f;
    for (uint16_t i = 0; celda && i < celda->cuenta; ++i) {
        PoligonoMapa* p = celda->elementos[i];
        if (!p->ContienePunto(x, y)) continue;
        const float h = p->GetAlturaEn(x, y);
        if (h > z && (!resultado || h < menor)) {
            menor = h;
            resultado = p;
        }
    }
    return resultado;
}

void RejillaPoligonos::BuscaPoligonosEnCuadrado(float x, float y, float h, PoligonoMapa* poligono,
                                                CArrayDin<PoligonoMapa*>& lista) const
{
    if (!poligono || !poligono->geometria || !celdas) return;
    GeometriaEscenario* escena = poligono->geometria;
    IncrementaMarcaVisitaPoligonos(escena);
    const int32_t marca = escena->marcaVisitaPoligonos;
    if (!lista.IsInicializado()) lista.Inicializa(0, CRECIMIENTO_POLIGONOS);
    int32_t c0 = 0, f0 = 0, c1 = 0, f1 = 0;
    GetCeldaAcotada(x - h, y - h, c0, f0);
    GetCeldaAcotada(x + h, y + h, c1, f1);
    for (int32_t f = f0; f <= f1; ++f)
        for (int32_t c = c0; c <= c1; ++c) {
            int32_t cuenta = 0;
            PoligonoMapa** poligonos = GetPoligonosCelda(c, f, cuenta);
            for (int32_t i = 0; i < cuenta; ++i) {
                PoligonoMapa* p = poligonos[i];
                if (p->marcaVisita == marca) continue;
                const int32_t k = lista.Anade(1);
                if (k < 0) return;
                lista[k] = p;
                p->marcaVisita = marca;
            }
        }
}

void RejillaPoligonos::BuscaLineasEnCuadrado(float x, float y, float h, CArrayDin<LineaRoce*>& lista) const
{
    if (!celdasLineas) return;
    if (!lista.IsInicializado()) lista.Inicializa(0, CRECIMIENTO_POLIGONOS);
    int32_t c0 = 0, f0 = 0, c1 = 0, f1 = 0;
    GetCeldaAcotada(x - h, y - h, c0, f0);
    GetCeldaAcotada(x + h, y + h, c1, f1);
    for (int32_t f = f0; f <= f1; ++f)
        for (int32_t c = c0; c <= c1; ++c) {
            int32_t cuenta = 0;
            LineaRoce** lineas = GetLineasCelda(c, f, cuenta);
            for (int32_t i = 0; i < cuenta; ++i) {
                const int32_t k = lista.Anade(1);
                if (k < 0) return;
                lista[k] = lineas[i];
            }
        }
}

void RejillaPoligonos::OrdenaCeldas()
{
    if (!celdas) return;
    for (int64_t i = 0; i < int64_t(columnas) * filas; ++i) {
        CeldaRejilla<PoligonoMapa>& celda = celdas[i];
        if (celda.IsValida() && celda.cuenta > 1) OrdenaPoligonosPorAltura(celda.elementos, celda.cuenta);
    }
}

void OrdenaPoligonosPorAltura(PoligonoMapa** lista, int32_t cuenta)
{
    // The order of bubble passes that swap neighbours whose first centre is lower: stable, and a
    // height that is not a number never swaps, so it stays in place and nothing passes it. Each
    // run between such heights is therefore sorted on its own, without the passes' quadratic
    // cost on long cells.
    const auto MasAlto = [](const PoligonoMapa* a, const PoligonoMapa* b) { return a->centro.z > b->centro.z; };
    int32_t inicio = 0;
    for (int32_t i = 0; i <= cuenta; ++i)
        if (i == cuenta || std::isnan(lista[i]->centro.z)) {
            std::stable_sort(lista + inicio, lista + i, MasAlto);
            inicio = i + 1;
        }
}

void OrdenaSuperpuestosPrimero(PoligonoMapa** lista, int32_t cuenta)
{
    int32_t destino = 0;
    for (int32_t i = 0; i < cuenta; ++i)
        if (lista[i]->IsSuperior()) {
            PoligonoMapa* superior = lista[i];
            for (int32_t j = i; j > destino; --j) lista[j] = lista[j - 1];
            lista[destino++] = superior;
        }
}
