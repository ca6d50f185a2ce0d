#include "Juego/Motores/EnderezaRutaFachada.h"

#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/FachadaMap.h"
#include "Juego/Navegacion/RutaFachada.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

// One unfolded junction: its two ends in the common plane.
struct TramoDesplegado {
    float a[2];
    float b[2];
};

struct BufferFachadas {
    std::vector<TramoDesplegado> tramos;
    int32_t capacidad = 0;
    int32_t usados = 0;
    float inicio[2] = {};
    float fin[2] = {};
};

BufferFachadas s_buffer;

constexpr float kSeparacion = 12.0f;

bool Crece(int32_t n)
{
    if (n <= s_buffer.capacidad) return true;
    try {
        s_buffer.tramos.resize(size_t(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    s_buffer.capacidad = n;
    return true;
}

// The point where the line from `c` towards `e` passes the junction a-b: the crossing when the
// line crosses the junction; else, for a crossing ahead, the end it lies beyond (b past b, a
// otherwise); for one behind, the end whose height lies between the two points' heights (a before
// b), else b when it lies below both and a otherwise.
void EligePunto(const float c[2], const float e[2], const float a[2], const float b[2], float salida[2])
{
    const float dx = e[0] - c[0], dy = e[1] - c[1];
    const float sx = b[0] - a[0], sy = b[1] - a[1];
    const float den = dx * sy - dy * sx;
    if (den != 0.0f) {
        const float s = ((a[0] - c[0]) * sy - (a[1] - c[1]) * sx) / den;  // along the line
        const float k = ((a[0] - c[0]) * dy - (a[1] - c[1]) * dx) / den;  // along the junction
        if (k >= 0.0f && k <= 1.0f) {
            salida[0] = a[0] + k * sx, salida[1] = a[1] + k * sy;
            return;
        }
        if (s >= 0.0f) {
            const float* extremo = k > 1.0f ? b : a;
            salida[0] = extremo[0], salida[1] = extremo[1];
            return;
        }
    }
    const float bajo = std::fmin(c[1], e[1]), alto = std::fmax(c[1], e[1]);
    const float* extremo = nullptr;
    if (a[1] >= bajo && a[1] <= alto)
        extremo = a;
    else if (b[1] >= bajo && b[1] <= alto)
        extremo = b;
    else
        extremo = b[1] < bajo ? b : a;
    salida[0] = extremo[0], salida[1] = extremo[1];
}

}  // namespace

int32_t CreaBufferFachadas()
{
    LiberaBufferFachadas();
    return Crece(10) ? 0 : 1;
}

void LiberaBufferFachadas() { s_buffer = BufferFachadas(); }

int32_t GetCapacidadBufferFachadas() { return s_buffer.capacidad; }

ConexionFachada* BuscaUnionFachadas(DescripcionFachada* desde, DescripcionFachada* hacia, uint8_t* lado)
{
    if (desde == nullptr || hacia == nullptr) return nullptr;
    for (ConexionFachada& c : desde->derechas) {
        if (c.vecina != hacia) continue;
        if (lado != nullptr) *lado = 1;
        return &c;
    }
    for (ConexionFachada& c : desde->izquierdas) {
        if (c.vecina != hacia) continue;
        if (lado != nullptr) *lado = 0;
        return &c;
    }
    return nullptr;
}

int32_t CreaPasoFachada(const DescripcionFachada* desde, const DescripcionFachada* hacia, const float cruce[2],
                        const float desplazamiento[2], uint8_t lado, float puntoCruce[3], float puntoNueva[3])
{
    if (desde == nullptr || hacia == nullptr || desde->mapa == nullptr || hacia->mapa == nullptr) return 1;
    // A right junction is this facade's right edge and the next one's left edge; a left one the
    // other way round.
    const float haciaDentro = lado != 0 ? -kSeparacion : kSeparacion;
    // Climbers hang in front of a facade: both points are where they hang, as every other point
    // a climber is sent to.
    desde->mapa->APosicionMundoDelante(PuntoFachada{cruce[0] + haciaDentro, cruce[1]}, puntoCruce);
    hacia->mapa->APosicionMundoDelante(
        PuntoFachada{cruce[0] - desplazamiento[0] - haciaDentro, cruce[1] - desplazamiento[1]}, puntoNueva);
    return 0;
}

int32_t EnderezaRutaFachada(RutaFachada* ruta)
{
    if (ruta == nullptr || ruta->fachadaInicio == nullptr || ruta->fachadaInicio->mapa == nullptr) return 1;
    const int32_t n = ruta->GetNumPasos();
    if (!Crece(n)) return 1;
    s_buffer.usados = n;

    // Unfold: each junction in the plane of the start facade, through the running offset.
    std::vector<float> offsets;  // the offset before each step, x and y
    try {
        offsets.resize(size_t(2 * n + 2));
    } catch (const std::bad_alloc&) {
        return 1;
    }
    DescripcionFachada* actual = ruta->fachadaInicio;
    float o[2] = {0.0f, 0.0f};
    for (int32_t i = 0; i < n; ++i) {
        PasoFachada& paso = ruta->pasos[size_t(i)];
        ConexionFachada* c = BuscaUnionFachadas(actual, paso.fachada, &paso.lado);
        if (c == nullptr || paso.fachada->mapa == nullptr) return 1;
        TramoDesplegado& t = s_buffer.tramos[size_t(i)];
        t.a[0] = c->abajoFachada[0] + o[0], t.a[1] = c->abajoFachada[1] + o[1];
        t.b[0] = c->arribaFachada[0] + o[0], t.b[1] = c->arribaFachada[1] + o[1];
        offsets[size_t(2 * i)] = o[0], offsets[size_t(2 * i + 1)] = o[1];
        o[0] += c->desplazamiento[0], o[1] += c->desplazamiento[1];
        actual = paso.fachada;
    }
    const PuntoFachada pi = ruta->fachadaInicio->mapa->APosicionFachada(ruta->inicio);
    const PuntoFachada pf = actual->mapa->APosicionFachada(ruta->fin);
    s_buffer.inicio[0] = pi.u, s_buffer.inicio[1] = pi.v;
    s_buffer.fin[0] = pf.u + o[0], s_buffer.fin[1] = pf.v + o[1];

    // Straighten, junction by junction, from the start point towards the end point.
    float punto[2] = {s_buffer.inicio[0], s_buffer.inicio[1]};
    actual = ruta->fachadaInicio;
    for (int32_t i = 0; i < n; ++i) {
        PasoFachada& paso = ruta->pasos[size_t(i)];
        const TramoDesplegado& t = s_buffer.tramos[size_t(i)];
        float elegido[2];
        EligePunto(punto, s_buffer.fin, t.a, t.b, elegido);
        const float antes[2] = {offsets[size_t(2 * i)], offsets[size_t(2 * i + 1)]};
        const ConexionFachada* c = BuscaUnionFachadas(actual, paso.fachada);
        const float local[2] = {elegido[0] - antes[0], elegido[1] - antes[1]};
        if (CreaPasoFachada(actual, paso.fachada, local, c->desplazamiento, paso.lado, paso.cruce, paso.puntoNueva) !=
            0)
            return 1;
        punto[0] = elegido[0], punto[1] = elegido[1];
        actual = paso.fachada;
    }
    return 0;
}
