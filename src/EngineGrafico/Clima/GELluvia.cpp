#include "EngineGrafico/Clima/GELluvia.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "base/GeneradorAleatorio.h"

#include <new>

namespace {

constexpr int8_t CAIDA_CLASE[4] = {9, 11, 13, 15};
constexpr int8_t VELOCIDAD_COLUMNA[7] = {-5, -4, -3, 0, 3, 4, 5};
constexpr int8_t DESPLAZAMIENTO[7][8] = {
    {0, 0, -1, -1, -2, -2, -3, -3}, {0, 0, -1, -1, -1, -2, -2, -2}, {0, 0, 0, 0, -1, -1, -1, -1},
    {0, 0, 0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 1, 1, 1, 1},       {0, 0, 1, 1, 1, 2, 2, 2},
    {0, 0, 1, 1, 2, 2, 3, 3},
};
constexpr uint16_t COLORES[12][8] = {
    {0x638f, 0x638f, 0x6c75, 0x638f, 0x6c75, 0xae3c, 0xf7be, 0x6c75},
    {0x3a49, 0x3a49, 0x5bf3, 0x4a8b, 0x5bd2, 0x9599, 0xae3b, 0x5bd2},
    {0x638f, 0x638f, 0x6c75, 0x638f, 0x6c75, 0xae3c, 0xf7be, 0x6c75},
    {0x3a49, 0x3a49, 0x5bf3, 0x4a8b, 0x5bd1, 0x9599, 0xae3b, 0x5bd2},
    {0x638f, 0x638f, 0x6c73, 0x638f, 0x6c73, 0xae39, 0xe73c, 0x6c73},
    {0x3a49, 0x3a49, 0x5bf1, 0x4a8b, 0x5bd1, 0x9597, 0xae37, 0x5bd1},
    {0x638f, 0x638f, 0x6c73, 0x638f, 0x6c73, 0xae3a, 0xef5d, 0x6c73},
    {0x3a49, 0x3a49, 0x5bf1, 0x4a8b, 0x5bd1, 0x9597, 0xae39, 0x5bd1},
    {0x7bcf, 0x8430, 0x94b2, 0xad55, 0xbdf7, 0xef5d, 0xb5b6, 0xa514},
    {0x6b4d, 0x7bcf, 0x8430, 0x9cd3, 0xad75, 0xdefb, 0xa534, 0x9492},
    {0x5acb, 0x6b4d, 0x7bcf, 0x8c71, 0xa514, 0xce79, 0x94b2, 0x8410},
    {0x4228, 0x528a, 0x5aeb, 0x738e, 0x8430, 0xb5b6, 0x7bef, 0x6b4d},
};

// The weather record's values kept in their ranges: the intensity 0..1 (so no more drops than
// allocated are ever active) and the wind -1..1 (so the slant stays 0..96 and its column 0..6).
float Acota(float v, float minimo, float maximo)
{
    if (!(v == v)) return 0.0f;
    return v < minimo ? minimo : (v > maximo ? maximo : v);
}

}  // namespace

GELluvia::GELluvia() = default;
GELluvia::~GELluvia() { Libera(); }

int32_t GELluvia::Columna(int32_t inclinacion, uint32_t direccion)
{
    const int32_t c = inclinacion >> 4;
    return (direccion & 1) ? c : 6 - c;
}

int32_t GELluvia::DesplazamientoFila(int32_t columna, int32_t fila) { return DESPLAZAMIENTO[columna][fila]; }

uint32_t GELluvia::ColorFila(int32_t forma, int32_t fila) { return COLORES[forma][fila]; }

int32_t GELluvia::Crea(const GEDatosClima* clima, GEEntornoLluvia* nuevoEntorno, int32_t nuevoEscenario,
                       int32_t nuevaDensidad, int32_t, int32_t)
{
    Libera();
    vista.Reinicia();
    entorno = nullptr;
    intensidad = 0.0f;
    inclinacionObjetivo = 0;
    creditoSalpicadura = 0.2f;
    aleatorio = std::make_unique<GeneradorAleatorio>();
    aleatorio->Siembra("LLUVIA");
    entorno = nuevoEntorno;
    escenario = nuevoEscenario;
    datosClima = clima;
    densidad = nuevaDensidad;
    // Not yet marked created, so no drops: the first SetTamano with a real size makes them.
    Regenera();
    creado = true;
    return 0;
}

void GELluvia::Libera()
{
    if (!creado) return;
    std::vector<Gota>().swap(gotas);
    activas = 0;
    aleatorio.reset();
    creado = false;
}

void GELluvia::ActualizaActivas()
{
    activas = static_cast<uint32_t>(static_cast<float>(gotas.size()) * intensidad);
    if (activas > gotas.size()) activas = static_cast<uint32_t>(gotas.size());
}

void GELluvia::Regenera()
{
    std::vector<Gota>().swap(gotas);
    activas = 0;
    const uint32_t cuenta = clima::CuentaParticulas(creado, ancho, alto, densidad);
    if (cuenta == 0 || !aleatorio) return;
    try {
        gotas.resize(cuenta);
    } catch (const std::bad_alloc&) {
        std::vector<Gota>().swap(gotas);
        return;
    }
    ActualizaActivas();
    for (Gota& g : gotas) {
        g.forma = static_cast<uint8_t>(aleatorio->Siguiente() % 12);
        g.clase = static_cast<uint8_t>(aleatorio->Siguiente() & 3);
        g.inclinacion = 48;
        g.dx = 0;
        g.caida = CAIDA_CLASE[g.clase];
        g.x = static_cast<int16_t>(aleatorio->Siguiente() % (ancho + 1));
        g.y = static_cast<int16_t>(aleatorio->Siguiente() % (alto + 1));
    }
}

void GELluvia::SetTamano(int32_t nuevoAncho, int32_t nuevoAlto)
{
    const bool cambia = nuevoAncho != ancho || nuevoAlto != alto;
    ancho = nuevoAncho;
    alto = nuevoAlto;
    if (creado && cambia) Regenera();
}

void GELluvia::SetPosicionVista(float x, float y, float factor)
{
    if (creado) vista.SetPosicion(x, y, factor);
}

void GELluvia::Avanza(uint32_t direccion)
{
    if (!creado) return;
    const float viento = datosClima ? Acota(datosClima->viento, -1.0f, 1.0f) : 0.0f;
    intensidad = datosClima ? Acota(datosClima->intensidad, 0.0f, 1.0f) : 0.0f;
    inclinacionObjetivo = static_cast<int32_t>((viento + 1.0f) * 48.0f);
    ActualizaActivas();
    if (activas == 0) return;
    for (uint32_t i = 0; i < activas; ++i) {
        Gota& g = gotas[i];
        if (g.inclinacion < inclinacionObjetivo) {
            g.inclinacion =
                static_cast<int16_t>(g.inclinacion + 6 > inclinacionObjetivo ? inclinacionObjetivo : g.inclinacion + 6);
        } else if (g.inclinacion > inclinacionObjetivo) {
            g.inclinacion =
                static_cast<int16_t>(g.inclinacion - 6 < inclinacionObjetivo ? inclinacionObjetivo : g.inclinacion - 6);
        }
        g.dx = VELOCIDAD_COLUMNA[Columna(g.inclinacion, direccion)];
        g.x = static_cast<int16_t>(g.x + g.dx + aleatorio->Siguiente() % 6 - 3);
        g.y = static_cast<int16_t>(g.y + g.caida + aleatorio->Siguiente() % 5);
    }
    if (activas >= 6) Salpicaduras();
}

void GELluvia::Salpicaduras()
{
    creditoSalpicadura -= 0.8f * intensidad + 0.2f;
    while (creditoSalpicadura <= 0.0f) {
        creditoSalpicadura += 0.2f;
        Gota& g = gotas[static_cast<uint32_t>(aleatorio->Siguiente()) % activas];
        if (!entorno) continue;
        const float upp = entorno->GetUnidadesPorPixel();
        const float punto[2] = {static_cast<float>(g.x) * upp + entorno->GetOrigenVistaX(),
                                static_cast<float>(g.y) * upp + entorno->GetOrigenVistaY()};
        if (entorno->Salpica(escenario, punto, entorno->GetTransformacionVista())) g.y = 0;
    }
}

void GELluvia::Pinta(GELienzo& lienzo, uint32_t direccion)
{
    if (!creado || activas == 0 || ancho <= 0 || alto <= 0) return;
    const int32_t sx = clima::Trunca(vista.dx);
    const int32_t sy = clima::Trunca(vista.dy);
    for (uint32_t i = 0; i < activas; ++i) {
        Gota& g = gotas[i];
        g.x = static_cast<int16_t>(clima::Envuelve(static_cast<int16_t>(g.x - sx), ancho));
        g.y = static_cast<int16_t>(clima::Envuelve(static_cast<int16_t>(g.y - sy), alto));
        const int32_t columna = Columna(g.inclinacion, direccion);
        for (int32_t j = g.clase; j < 8; ++j) {
            lienzo.PintaPunto(g.x + DESPLAZAMIENTO[columna][j], g.y + j, COLORES[g.forma][j], MODO_MEZCLA);
        }
    }
}
