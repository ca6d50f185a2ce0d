// The climbing queries of a facade description: positions, moves, probes and corners.
#include <cmath>

#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

constexpr float DELANTE = 12.0f;
constexpr float BAJA_SALIDA = 44.29f;
constexpr float BAJA_VALLA_ENCARAMA = 24.42f;
constexpr float BAJA_VALLA = 66.44f;
constexpr uint32_t ANGULO_45 = 0x20000000u;
constexpr uint32_t ANGULO_180 = 0x80000000u;
constexpr uint32_t ANGULO_30 = 357913941u;

void Copia(const float a[3], float b[3])
{
    for (int i = 0; i < 3; ++i) b[i] = a[i];
}

// The vector scaled to length 12 (in 3D).
void Escala12(float v[3])
{
    const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (!(l > 0.0f)) return;
    for (int i = 0; i < 3; ++i) v[i] *= DELANTE / l;
}

}  // namespace

int32_t DescripcionFachada::AjustaPunto(const float p[3], float w[3], bool delante) const
{
    if (p == nullptr || w == nullptr || mapa == nullptr) return 1;
    PuntoFachada f = mapa->APosicionFachada(p);
    if (mapa->ApartaDeIntervalos(f)) {
        if (delante)
            mapa->APosicionMundoDelante(f, w);
        else
            mapa->APosicionMundo(f, w);
    } else if (delante) {
        mapa->APosicionMundoDelante(f, w);
    } else {
        Copia(p, w);
    }
    return 0;
}

int32_t DescripcionFachada::MueveSobreFachada(const float p[3], const float objetivo[3], float w[3]) const
{
    if (p == nullptr || objetivo == nullptr || w == nullptr || mapa == nullptr) return 1;
    PuntoFachada fin;
    const int32_t r = mapa->MueveEvitandoRectangulos(mapa->APosicionFachada(p), mapa->APosicionFachada(objetivo), &fin);
    mapa->APosicionMundoDelante(fin, w);
    return r;
}

int32_t DescripcionFachada::PuntoDelante(const float p[3], float w[3]) const
{
    if (p == nullptr || w == nullptr) return 1;
    w[0] = p[0] + DELANTE * normalFrente[0];
    w[1] = p[1] + DELANTE * normalFrente[1];
    w[2] = p[2];
    return 0;
}

bool DescripcionFachada::BajaPorElemento(Bicho* b, int32_t arista, float w[3], int32_t* tipo, void** objeto,
                                         bool desdeValla)
{
    int32_t t = 0;
    void* o = nullptr;
    if (arista == -1 || arista >= GetNumPuntos() - 3 || !BuscaElementoDeArista(arista, &t, &o)) return false;
    if (tipo != nullptr) *tipo = t;
    if (objeto != nullptr) *objeto = o;
    ServiciosFachada& s = GetServiciosFachada();
    if (t == ELEMENTO_CANALON) {
        w[2] -= b != nullptr && GetVolumenColisionBicho(b) != nullptr ? GetVolumenColisionBicho(b)->GetAltura() : 0.0f;
    } else if (t == ELEMENTO_SALIDA) {
        w[2] -= BAJA_SALIDA;
    } else if (t == ELEMENTO_VALLA) {
        const bool encarama =
            s.TieneAnimacion(b, "FACHADA_ENCARAMARSE_A_VALLA") || !s.TieneAnimacion(b, "SAL_MURO_POR_VALLA");
        const Bicho* valla = static_cast<const Bicho*>(o);
        if (!encarama)
            w[2] -= BAJA_VALLA;
        else if (desdeValla && valla != nullptr)
            w[2] = GetPosicionBicho(valla).z - BAJA_VALLA_ENCARAMA;
        else
            w[2] -= BAJA_VALLA_ENCARAMA;
    }
    return true;
}

void DescripcionFachada::PosicionValidaBicho(Bicho* b, const float p[3], float w[3], int32_t* tipo, void** objeto,
                                             bool agachado)
{
    if (!valida || mapa == nullptr || p == nullptr || w == nullptr) return;
    if (tipo != nullptr) *tipo = 0;
    if (objeto != nullptr) *objeto = nullptr;
    int32_t arista = -1;
    mapa->AjustaAPosicionValida(p, w, &arista, agachado);
    if (arista == -1) return;
    int32_t t = 0;
    void* o = nullptr;
    if (!BajaPorElemento(b, arista, w, &t, &o, true)) return;
    if (tipo != nullptr) *tipo = t;
    if (objeto != nullptr) *objeto = o;
    float otra[3];
    Copia(w, otra);
    mapa->AjustaAPosicionValida(otra, w, nullptr, agachado);
}

int32_t DescripcionFachada::SondeoVerticalBicho(Bicho* b, const float p[3], bool arriba, float w[3], int32_t* tipo,
                                                void** objeto, bool* alcanzado, bool* agachado)
{
    if (p == nullptr || w == nullptr || mapa == nullptr || (arriba && (tipo == nullptr || objeto == nullptr))) return 1;
    if (agachado != nullptr) *agachado = false;
    if (arriba) *tipo = 0, *objeto = nullptr;
    const PuntoFachada f = mapa->APosicionFachada(p);
    PuntoFachada h = f;
    int32_t arista = -1;
    const int32_t r = arriba ? mapa->SondeoVertical(f, true, &h, &arista, nullptr)
                             : mapa->SondeoVertical(f, false, &h, nullptr, alcanzado);
    if (arriba && alcanzado != nullptr) *alcanzado = arista != -1;
    mapa->APosicionMundoDelante(h, w);
    if (!arriba) return r;
    BajaPorElemento(b, arista, w, tipo, objeto, false);
    if (agachado != nullptr) *agachado = p[2] >= w[2];
    return r;
}

int32_t DescripcionFachada::GiraEsquina(Bicho*, const float p[3], bool derecha, float w1[3], float w2[3],
                                        DescripcionFachada** vecina, bool* puedeGirar, bool* detras)
{
    if (p == nullptr || w1 == nullptr || w2 == nullptr || vecina == nullptr || puedeGirar == nullptr ||
        detras == nullptr || mapa == nullptr || puntos.size() < 4)
        return 1;
    *vecina = nullptr;
    *puedeGirar = false;
    *detras = false;
    PuntoFachada h = mapa->APosicionFachada(p);
    bool alcanzado = false, lado = false;
    mapa->SondeoHorizontal(h, derecha, &h, &alcanzado, &lado);
    mapa->APosicionMundoDelante(h, w1);
    if (!alcanzado || !lado) return 0;
    float c[3];
    mapa->APosicionMundo(h, c);
    DescripcionFachada* n = nullptr;
    for (const ConexionFachada& k : derecha ? derechas : izquierdas) {
        const bool dentro = (k.abajo[2] <= c[2] && c[2] <= k.arriba[2]) || (k.arriba[2] <= c[2] && c[2] <= k.abajo[2]);
        if (dentro && k.vecina != nullptr) {
            n = k.vecina;
            break;
        }
    }
    if (n == nullptr) return 0;
    const ConexionFachada* r = nullptr;
    for (auto* lista : {&derechas, &izquierdas}) {
        for (const ConexionFachada& k : *lista) {
            if (r == nullptr && k.vecina != nullptr && k.vecina->id == n->id) r = &k;
        }
    }
    if (r == nullptr) return 0;
    *vecina = n;
    const uint32_t angulo = static_cast<uint32_t>(r->anguloEsquina);
    *puedeGirar = (r->giraFuera && angulo > ANGULO_45) || (!r->giraFuera && ANGULO_180 - angulo > ANGULO_30);
    if (!*puedeGirar) return 0;
    const float* l = puntos[0].v;
    const float* d = puntos[1].v;
    float g[3] = {derecha ? l[0] - d[0] : d[0] - l[0], derecha ? l[1] - d[1] : d[1] - l[1],
                  derecha ? l[2] - d[2] : d[2] - l[2]};
    Escala12(g);
    w1[0] = c[0] + DELANTE * normalFrente[0] + g[0];
    w1[1] = c[1] + DELANTE * normalFrente[1] + g[1];
    w1[2] = c[2] + g[2];
    const float* nl = n->puntos[0].v;
    const float* nd = n->puntos[1].v;
    float g2[3] = {derecha ? nd[0] - nl[0] : nl[0] - nd[0], derecha ? nd[1] - nl[1] : nl[1] - nd[1],
                   derecha ? nd[2] - nl[2] : nl[2] - nd[2]};
    Escala12(g2);
    w2[0] = c[0] + DELANTE * n->normalFrente[0] + g2[0];
    w2[1] = c[1] + DELANTE * n->normalFrente[1] + g2[1];
    w2[2] = c[2] + g2[2];
    const float s[2] = {derecha ? d[0] - l[0] : l[0] - d[0], derecha ? d[1] - l[1] : l[1] - d[1]};
    *detras = (w1[0] - p[0]) * s[0] + (w1[1] - p[1]) * s[1] < 0.0f;
    return 0;
}

ElementoFachada* DescripcionFachada::BuscaElementoFrente(const float p[2], float salida[3])
{
    const size_t n = puntos.size();
    if (p == nullptr || n < 4) return nullptr;
    for (size_t i = 2; i + 1 < n; ++i) {
        const float* a = puntos[i].v;
        const float* b = puntos[i + 1].v;
        // The line p + s N against the edge a-b in x and y.
        const float ex = b[0] - a[0], ey = b[1] - a[1];
        const float det = normalFrente[0] * ey - normalFrente[1] * ex;
        if (det == 0.0f) continue;
        const float wx = a[0] - p[0], wy = a[1] - p[1];
        const float t = (wx * normalFrente[1] - wy * normalFrente[0]) / det;
        if (t < 0.0f || t > 1.0f) continue;
        float punto[3] = {a[0] + t * ex, a[1] + t * ey, a[2] + t * (b[2] - a[2])};
        ElementoFachada* e = BuscaElementoPorArista(static_cast<int32_t>(i) - 2);
        if (e == nullptr) {
            float mejor = 0.0f;
            for (ElementoFachada& otro : elementos) {
                const size_t k = static_cast<size_t>(otro.arista) + 2;
                if (otro.GetObjeto() == nullptr || otro.arista < 0 || k + 1 >= n) continue;
                for (const float* extremo : {puntos[k].v, puntos[k + 1].v}) {
                    const float dx = extremo[0] - punto[0], dy = extremo[1] - punto[1], dz = extremo[2] - punto[2];
                    const float d2 = dx * dx + dy * dy + dz * dz;
                    if (e == nullptr || d2 < mejor) {
                        e = &otro, mejor = d2;
                        Copia(extremo, salida != nullptr ? salida : punto);
                    }
                }
            }
            if (e != nullptr) return e;
        }
        if (salida != nullptr) Copia(punto, salida);
        return e;
    }
    return nullptr;
}

int32_t DescripcionFachada::PuntoCimaSobreBicho(const Bicho* b, float w[3]) const
{
    if (b == nullptr || w == nullptr || mapa == nullptr) return 1;
    const float p[3] = {GetPosicionBicho(b).x, GetPosicionBicho(b).y, GetPosicionBicho(b).z};
    PuntoFachada h;
    if (mapa->AlturaContorno(mapa->APosicionFachada(p), true, &h, nullptr) != 0) return 1;
    mapa->APosicionMundoDelante(h, w);
    return 0;
}

bool DescripcionFachada::IsBaseLibreBajoBicho(const Bicho* b) const
{
    if (b == nullptr || mapa == nullptr || GetServiciosFachada().GetFachadaBicho(b) != this) return false;
    const float p[3] = {GetPosicionBicho(b).x, GetPosicionBicho(b).y, GetPosicionBicho(b).z};
    PuntoFachada h;
    bool alcanzado = false;
    mapa->SondeoVertical(mapa->APosicionFachada(p), false, &h, nullptr, &alcanzado);
    return alcanzado;
}

bool DescripcionFachada::BuscaPuntoArriba(const float p[3], float salida[3]) const
{
    if (p == nullptr || salida == nullptr) return false;
    bool hallado = false;
    float mejor = 0.0f;
    for (size_t i = 2; i + 1 < puntos.size(); ++i) {
        const float* a = puntos[i].v;
        const float* b = puntos[i + 1].v;
        const float ex = b[0] - a[0], ey = b[1] - a[1];
        const float l2 = ex * ex + ey * ey;
        if (!(l2 > 0.0f)) continue;
        const float t = ((p[0] - a[0]) * ex + (p[1] - a[1]) * ey) / l2;
        if (t < 0.0f || t > 1.0f) continue;
        const float q[3] = {a[0] + t * ex, a[1] + t * ey, a[2] + t * (b[2] - a[2])};
        const float dx = q[0] - p[0], dy = q[1] - p[1];
        const float d2 = dx * dx + dy * dy;
        if (hallado && !(d2 < mejor)) continue;
        hallado = true;
        mejor = d2;
        Copia(q, salida);
    }
    return hallado;
}

int32_t DescripcionFachada::BuscaSalidaVertical(Bicho* b, const float p[3], bool arriba, float w[3], int32_t* tipo,
                                                void** objeto, bool* sueloAbajo, bool* alcanzado)
{
    int32_t t = 0;
    void* o = nullptr;
    bool suelo = false, encima = false;
    const int32_t r = SondeoVerticalBicho(b, p, arriba, w, &t, &o, &suelo, &encima);
    if (tipo != nullptr) *tipo = arriba ? t : 0;
    if (objeto != nullptr) *objeto = arriba ? o : nullptr;
    if (sueloAbajo != nullptr) *sueloAbajo = !arriba && suelo;
    if (alcanzado != nullptr) *alcanzado = arriba && encima;
    return r;
}

int32_t DescripcionFachada::BuscaSalidaLateral(Bicho* b, const float p[3], bool derecha, float w1[3], float w2[3],
                                               DescripcionFachada** vecina, bool* animado)
{
    DescripcionFachada* n = nullptr;
    bool puede = false, detras = false;
    const int32_t r = GiraEsquina(b, p, derecha, w1, w2, &n, &puede, &detras);
    // Only a corner that may be turned leads onto the neighbour; the turn is always played.
    if (vecina != nullptr) *vecina = r == 0 && puede ? n : nullptr;
    if (animado != nullptr) *animado = r == 0 && puede;
    return r;
}
