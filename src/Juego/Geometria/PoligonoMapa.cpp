// The operations on one floor polygon: heights, the inside test, convex pieces, the current and
// the flat height. Overlap and the covered-polygon search are in PoligonoMapaSolape.cpp.
#include "Juego/Geometria/PoligonoMapa.h"

#include <cmath>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/CortesVolumen.h"
#include "Juego/Comun/ConjuntoBits.h"
#include "base/Poligono2D.h"

namespace {

constexpr float GRADOS_PASO_CORRIENTE = 5.625f;
constexpr float PI_SIMPLE = 3.1415927410125732f;

// Quadrant of an offset: bit 0 set when dx is negative, bit 1 when dy is negative.
int Cuadrante(float dx, float dy) { return (dx < 0.0f ? 1 : 0) | (dy < 0.0f ? 2 : 0); }

}  // namespace

float TramoPoligono::GetLongitud() const { return std::sqrt(dx * dx + dy * dy); }

PoligonoMapa::PoligonoMapa() : ocupantes("PoligonoMapa::ocupantes"), auxiliares("PoligonoMapa::auxiliares") {}

PoligonoMapa::~PoligonoMapa() = default;

int32_t PoligonoMapa::Inicializa(uint16_t tramosAnillo, GeometriaEscenario* duena, int32_t numero)
{
    numTramos = tramosAnillo;
    geometria = duena;
    indice = numero;
    puerta = nullptr;
    tramos = nullptr;
    piezas.reset();
    numPiezas = 0;
    ocupantes.Libera();
    auxiliares.Libera();
    LimpiaCuatroPalabras(zonas);
    marcaVisita = 0;
    marcaVisita2 = 0;
    corriente = 0;
    reservado = 0;
    reservado2 = 0;
    ocupacionSuelo = 0;
    return 1;
}

void PoligonoMapa::Libera()
{
    if (tramos)
        for (uint16_t i = 0; i < numTramos; ++i) tramos[i].listaAuxiliar.reset();
    piezas.reset();
    numPiezas = 0;
    ocupantes.Libera();
    contornos.clear();
}

void PoligonoMapa::Destruye()
{
    auxiliares.Libera();
    Libera();
}

void PoligonoMapa::GetRangoAltura(float& minimo, float& maximo) const
{
    minimo = ALTURA_NINGUNA;
    maximo = ALTURA_MINIMA_NINGUNA;
    for (uint16_t i = 0; tramos && i < numTramos; ++i) {
        minimo = std::fmin(minimo, tramos[i].zOrigen);
        maximo = std::fmax(maximo, tramos[i].zOrigen);
    }
}

bool PoligonoMapa::ContienePunto(float x, float y) const
{
    if (x < minX || x > maxX || y < minY || y > maxY) return false;
    if (numTramos == 0 || !tramos) return false;

    // The ring's corners seen from the point: the point is inside when the boundary passes
    // through all four quadrants around it. A step between diagonally opposite quadrants passes
    // through one of the other two, which the sign of the cross product tells apart.
    static const int CUADRANTE_HORARIO[4] = {2, 0, 3, 1};
    static const int CUADRANTE_ANTIHORARIO[4] = {1, 3, 0, 2};
    float c = tramos[0].origen->x - x;
    float d = tramos[0].origen->y - y;
    int e = Cuadrante(c, d);
    unsigned mascara = 1u << e;
    for (uint16_t i = 0; i < numTramos && mascara != 15u; ++i) {
        const float f = tramos[i].destino->x - x;
        const float g = tramos[i].destino->y - y;
        if (f == 0.0f && g == 0.0f) return true;  // on a corner
        const int h = Cuadrante(f, g);
        mascara |= 1u << h;
        if (mascara == 15u) break;
        if ((h ^ e) == 3) mascara |= 1u << (d * f > c * g ? CUADRANTE_HORARIO[e] : CUADRANTE_ANTIHORARIO[e]);
        e = h;
        c = f;
        d = g;
    }
    return mascara == 15u;
}

int32_t PoligonoMapa::GetPiezaEnPunto(float x, float y) const
{
    if (!piezas) return -1;
    for (int32_t k = 0; k < numPiezas; ++k) {
        const PiezaConvexa& pieza = piezas[k];
        bool dentro = true;
        for (int32_t i = 0; dentro && pieza.semiplanos && i < pieza.numSemiplanos; ++i) {
            const SemiplanoPieza& s = pieza.semiplanos[i];
            dentro = (s.x1 - s.x0) * (y - s.y0) - (s.y1 - s.y0) * (x - s.x0) > 0.0f;
        }
        if (dentro) return pieza.id;
    }
    return -1;
}

void PoligonoMapa::MarcaPieza(int32_t id)
{
    if (!geometria || !piezas) return;
    for (int32_t k = 0; k < numPiezas; ++k)
        if (piezas[k].id == id) {
            piezas[k].marcaVisita = geometria->marcaVisitaPoligonos;
            return;
        }
}

bool PoligonoMapa::IsPiezaMarcada(int32_t id) const
{
    if (!geometria || !piezas) return false;
    for (int32_t k = 0; k < numPiezas; ++k)
        if (piezas[k].id == id) return piezas[k].marcaVisita == geometria->marcaVisitaPoligonos;
    return false;
}

void PoligonoMapa::AcercaAlCentro(float& x, float& y) const
{
    const float dx = centro.x - x;
    const float dy = centro.y - y;
    const float s = dx * dx + dy * dy;
    if (!(s > 0.0f)) return;  // already at the centre
    const float distancia = std::sqrt(s);
    const float paso = s >= 0.2f ? 0.2f : s * 0.5f;
    x += dx / distancia * paso;
    y += dy / distancia * paso;
}

ReferenciaSolido* PoligonoMapa::BuscaOcupanteEnPunto(const Vector3D& punto)
{
    if (!(flags & POLIGONO_HAY_BICHOS_ESQUIVAR)) return nullptr;
    const int32_t escenario = GetEscenarioDePoligono(this);
    for (int32_t i = 0; i < ocupantes.GetCuenta(); ++i) {
        ReferenciaSolido* solido = ocupantes[i].get();
        if (!solido || solido->GetEscenario() != escenario) continue;
        VolumenColision* volumen = solido->GetVolumen();
        if (volumen && IsPuntoEnVolumen(punto, *volumen, solido->GetPosicion(), solido->GetAngulo())) return solido;
    }
    return nullptr;
}

TramoPoligono* PoligonoMapa::BuscaTramoVecino(const PoligonoMapa* otro) const
{
    if (!otro || !tramos) return nullptr;
    for (uint16_t i = 0; i < numTramos; ++i)
        if (tramos[i].vecino == otro) return &tramos[i];
    return nullptr;
}

TramoPoligono* PoligonoMapa::GetTramoContiguo(const TramoPoligono* tramo, const Punto2D* vertice) const
{
    if (!tramo || !tramos || numTramos == 0 || tramo < tramos || tramo >= tramos + numTramos) return nullptr;
    const int32_t i = int32_t(tramo - tramos);
    if (vertice == tramo->destino) return &tramos[(i + 1) % numTramos];
    return &tramos[(i + numTramos - 1) % numTramos];
}

Punto2D PoligonoMapa::GetCorriente() const
{
    const float angulo = float(corriente & 63) * GRADOS_PASO_CORRIENTE * (PI_SIMPLE / 180.0f);
    const float fuerza = float(corriente >> 6);
    return {std::cos(angulo) * fuerza, std::sin(angulo) * fuerza};
}

void PoligonoMapa::SetCorriente(int32_t fuerza, int32_t angulo)
{
    const double grados = double(angulo) * (360.0 / 4294967296.0);
    const int32_t paso = int32_t(std::trunc(grados / double(GRADOS_PASO_CORRIENTE)));
    corriente = uint8_t((paso & 63) | ((fuerza & 3) << 6));
}

void PoligonoMapa::SetAlturaPlana(float altura)
{
    a = 0.0f;
    b = 0.0f;
    c = altura;
    for (uint16_t i = 0; tramos && i < numTramos; ++i) {
        TramoPoligono& tramo = tramos[i];
        tramo.zOrigen = altura;
        tramo.zDestino = altura;
        if (TramoPoligono* gemelo = tramo.gemelo) {
            tramo.salto = std::fmax(std::fabs(altura - gemelo->zOrigen), std::fabs(altura - gemelo->zDestino));
            gemelo->salto = tramo.salto;
        } else {
            tramo.salto = SALTO_SIN_GEMELO;
        }
    }
}

void PoligonoMapa::BorraMarcas()
{
    marcaVisita = 0;
    for (int32_t k = 0; piezas && k < numPiezas; ++k) piezas[k].marcaVisita = 0;
    for (int32_t k = 0; k < auxiliares.GetCuenta(); ++k) auxiliares[k].marca = 0;
    for (uint16_t i = 0; tramos && i < numTramos; ++i) tramos[i].marcaVisita = 0;
}

void PoligonoMapa::MarcaZonaSiSolapa(int32_t zona, const Poligono2D& forma)
{
    if (zona < 0 || zona >= 128 || !tramos || numTramos == 0) return;
    Poligono2D contorno;
    if (contorno.Redimensiona(numTramos) != 0) return;
    for (uint16_t i = 0; i < numTramos; ++i) {
        contorno.vertices[i].x = tramos[i].origen->x;
        contorno.vertices[i].y = tramos[i].origen->y;
    }
    contorno.CalculaAristas();
    if (IsPoligonosSolapados(contorno, forma)) SetBitActivo(zonas, uint32_t(zona));
}

Punto2D ProyectaPuntoEnTramo(Punto2D punto, const TramoPoligono& tramo)
{
    const Punto2D inicio = *tramo.origen;
    const float numerador = (punto.x - inicio.x) * tramo.dx + (punto.y - inicio.y) * tramo.dy;
    const float denominador = tramo.dx * tramo.dx + tramo.dy * tramo.dy;
    if (denominador == 0.0f || numerador == 0.0f) return inicio;
    const float t = numerador / denominador;
    if (t <= 0.0f) return inicio;
    if (t >= 1.0f) return *tramo.destino;
    return {inicio.x + t * tramo.dx, inicio.y + t * tramo.dy};
}

bool IsPoligonoEnZonaSombraAlternativa(const PoligonoMapa* poligono, const int32_t* zonas, int32_t numZonas)
{
    if (!poligono || !zonas) return false;
    for (int32_t i = 0; i < numZonas; ++i)
        if (zonas[i] >= 0 && zonas[i] < 128 && IsBitActivo(poligono->zonas, uint32_t(zonas[i]))) return true;
    return false;
}
