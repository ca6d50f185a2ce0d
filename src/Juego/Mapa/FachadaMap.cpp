#include "Juego/Mapa/FachadaMap.h"

#include <algorithm>
#include <cmath>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"

namespace {

constexpr float DELANTE = 12.0f;
constexpr float SONDEO = 20000.0f;
constexpr float EMPUJE_SONDEO = 0.1f;
constexpr float APARTA = 0.1f;
constexpr float SOBRE_BASE = 21.32f;
constexpr float AGACHADO = 26.58f;
constexpr float BAJO_ABIERTO = -5.0f;
constexpr int32_t MAX_DESVIOS = 100;
constexpr float LIMITE_CIMA = 100.0f;

// Crossing of the segments a-b and c-d: both parameters within 0 .. 1.
bool Cruce(PuntoFachada a, PuntoFachada b, PuntoFachada c, PuntoFachada d, float& s, float& t)
{
    const float rx = b.u - a.u, ry = b.v - a.v, qx = d.u - c.u, qy = d.v - c.v;
    const float det = rx * qy - ry * qx;
    if (det == 0.0f || !std::isfinite(det)) return false;
    const float wx = c.u - a.u, wy = c.v - a.v;
    s = (wx * qy - wy * qx) / det;
    t = (wx * ry - wy * rx) / det;
    return s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f;
}

bool EnRango(float x, float a, float b) { return (a <= x && x <= b) || (b <= x && x <= a); }

float Interpola(PuntoFachada a, PuntoFachada b, float u)
{
    if (b.u == a.u) return a.v;
    return a.v + (u - a.u) * (b.v - a.v) / (b.u - a.u);
}

}  // namespace

void FachadaMap::Reinicia()
{
    configurado = 0;
    descripcion = nullptr;
    minU = minV = 3.4028235e38f;
    maxU = maxV = -3.4028235e38f;
    pendienteBase = 0.0f;
    construido = 0;
    siguienteId = 0;
    contorno.clear();
    intervalos.clear();
    rectangulos.clear();
    listaRectangulos.clear();
    listaIntervalos.clear();
}

void FachadaMap::LiberaDatos()
{
    contorno.clear();
    intervalos.clear();
    rectangulos.clear();
    listaRectangulos.clear();
    listaIntervalos.clear();
}

void FachadaMap::Libera()
{
    LiberaDatos();
    Reinicia();
}

int32_t FachadaMap::Inicializa(DescripcionFachada* nueva)
{
    Libera();
    if (nueva == nullptr) return 1;
    descripcion = nueva;
    for (const PuntoDescripcion& p : nueva->puntos) {
        const PuntoFachada f = APosicionFachada(p.v);
        contorno.push_back(f);
        minU = std::min(minU, f.u), maxU = std::max(maxU, f.u);
        minV = std::min(minV, f.v), maxV = std::max(maxV, f.v);
    }
    if (contorno.size() >= 2 && contorno[1].u != contorno[0].u)
        pendienteBase = (contorno[1].v - contorno[0].v) / (contorno[1].u - contorno[0].u);
    configurado = 1;
    return 0;
}

PuntoFachada FachadaMap::APosicionFachada(const float m[3]) const
{
    PuntoFachada r;
    if (descripcion == nullptr || descripcion->puntos.size() < 2) return r;
    const float* l = descripcion->puntos[0].v;
    const float* d = descripcion->puntos[1].v;
    const float dx = d[0] - l[0], dy = d[1] - l[1];
    const float l2 = dx * dx + dy * dy;
    float t = l2 > 0.0f ? ((m[0] - l[0]) * dx + (m[1] - l[1]) * dy) / l2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    r.u = t * std::sqrt(l2);
    r.v = m[2] - l[2];
    return r;
}

void FachadaMap::APosicionMundo(PuntoFachada p, float s[3]) const
{
    if (descripcion == nullptr || descripcion->puntos.size() < 2) return;
    const float* l = descripcion->puntos[0].v;
    float d[2];
    descripcion->GetDireccionBase2d(d);
    s[0] = l[0] + p.u * d[0];
    s[1] = l[1] + p.u * d[1];
    s[2] = l[2] + p.v;
}

void FachadaMap::APosicionMundoDelante(PuntoFachada p, float s[3]) const
{
    if (descripcion == nullptr || descripcion->puntos.size() < 2) return;
    APosicionMundo(p, s);
    float d[2];
    descripcion->GetDireccionBase2d(d);
    s[0] += DELANTE * d[1];
    s[1] += DELANTE * -d[0];
}

int32_t FachadaMap::CreaRectanguloTipo(int32_t tipo, const float a[3], const float b[3])
{
    const int32_t id = siguienteId++;
    if (a == nullptr || b == nullptr || listaRectangulos.size() >= static_cast<size_t>(MAX_RECTANGULOS_FACHADA))
        return -1;
    RectanguloFachada r;
    r.id = id;
    r.tipo = tipo;
    const PuntoFachada pa = APosicionFachada(a), pb = APosicionFachada(b);
    r.izquierda = pa.u, r.arriba = pa.v, r.derecha = pb.u, r.abajo = pb.v;
    if (tipo != RECTANGULO_NORMAL) {
        bool solapa = r.izquierda >= r.derecha;
        for (const IntervaloBase& i : listaIntervalos) {
            if ((i.inicio <= r.izquierda && r.izquierda <= i.fin) || (i.inicio <= r.derecha && r.derecha <= i.fin))
                solapa = true;
        }
        if (solapa) return -1;
        listaIntervalos.push_back({r.izquierda, r.derecha});
    }
    listaRectangulos.push_back(std::move(r));
    return id;
}

int32_t FachadaMap::CreaRectangulo(const float a[3], const float b[3])
{
    return CreaRectanguloTipo(RECTANGULO_NORMAL, a, b);
}

int32_t FachadaMap::CreaRectanguloBajo(const float a[3], const float b[3])
{
    return CreaRectanguloTipo(RECTANGULO_BAJO, a, b);
}

int32_t FachadaMap::CreaRectanguloPuerta(const float a[3], const float b[3])
{
    return CreaRectanguloTipo(RECTANGULO_PUERTA, a, b);
}

bool FachadaMap::AnadeBichoARectangulo(int32_t id, Bicho* bicho)
{
    if (construido || bicho == nullptr) return false;
    for (RectanguloFachada& r : listaRectangulos) {
        if (r.id != id) continue;
        if (r.bichos.size() >= static_cast<size_t>(MAX_BICHOS_RECTANGULO)) return false;
        r.bichos.push_back(bicho);
        return true;
    }
    return false;
}

bool FachadaMap::AnadeBichosARectangulo(int32_t id, const std::vector<Bicho*>& lista)
{
    if (construido) return false;
    for (RectanguloFachada& r : listaRectangulos) {
        if (r.id != id) continue;
        for (Bicho* b : lista) {
            if (b == nullptr || r.bichos.size() >= static_cast<size_t>(MAX_BICHOS_RECTANGULO)) {
                r.bichos.clear();
                return false;
            }
            r.bichos.push_back(b);
        }
        return true;
    }
    return false;
}

int32_t FachadaMap::ConstruyeRectangulos()
{
    if (construido) return 0;
    intervalos = listaIntervalos;
    rectangulos = std::move(listaRectangulos);
    listaRectangulos.clear();
    listaIntervalos.clear();
    construido = 1;
    return 0;
}

void FachadaMap::AvisaVentanas()
{
    for (const RectanguloFachada& r : rectangulos) {
        for (Bicho* b : r.bichos) GetServiciosFachada().AvisaVentana(b, descripcion);
    }
}

bool FachadaMap::IsEnPoligono(PuntoFachada p) const
{
    if (contorno.empty()) return false;
    std::vector<Punto2D> puntos(contorno.size());
    for (size_t i = 0; i < contorno.size(); ++i) puntos[i] = {contorno[i].u, contorno[i].v};
    return IsPuntoEnPoligono(puntos.data(), static_cast<uint32_t>(puntos.size()), Punto2D{p.u, p.v});
}

const RectanguloFachada* FachadaMap::BuscaRectanguloCruzado(PuntoFachada desde, PuntoFachada hasta, PuntoFachada* golpe,
                                                            float empuje) const
{
    for (const RectanguloFachada& r : rectangulos) {
        if (r.Contiene(desde) || r.Contiene(hasta)) return nullptr;
    }
    const RectanguloFachada* mejor = nullptr;
    float mejorS = 0.0f;
    PuntoFachada a{}, b{};
    for (const RectanguloFachada& r : rectangulos) {
        const float bajo = r.IsAbierto() ? BAJO_ABIERTO : r.abajo;
        const PuntoFachada c[4] = {
            {r.izquierda, r.arriba}, {r.izquierda, bajo}, {r.derecha, bajo}, {r.derecha, r.arriba}};
        for (int k = 0; k < 4; ++k) {
            float s = 0.0f, t = 0.0f;
            if (!Cruce(desde, hasta, c[k], c[(k + 1) % 4], s, t)) continue;
            if (mejor == nullptr || s < mejorS) {
                mejor = &r, mejorS = s, a = c[k], b = c[(k + 1) % 4];
            }
        }
    }
    if (mejor != nullptr && golpe != nullptr) {
        const float ex = b.u - a.u, ey = b.v - a.v, l = std::sqrt(ex * ex + ey * ey);
        golpe->u = desde.u + mejorS * (hasta.u - desde.u);
        golpe->v = desde.v + mejorS * (hasta.v - desde.v);
        if (l > 0.0f) {
            golpe->u += empuje * ey / l;
            golpe->v += empuje * -ex / l;
        }
    }
    return mejor;
}

bool FachadaMap::Desvio(const RectanguloFachada& r, PuntoFachada desde, PuntoFachada hasta, PuntoFachada& salida) const
{
    const float lx = hasta.u - desde.u, ly = hasta.v - desde.v;
    const float l2 = lx * lx + ly * ly;
    struct Medida {
        PuntoFachada c, pie;
        float d2;
        bool izquierda;
    };
    auto mide = [&](PuntoFachada c) {
        Medida m{c, desde, 0.0f, false};
        const float t = l2 > 0.0f ? ((c.u - desde.u) * lx + (c.v - desde.v) * ly) / l2 : 0.0f;
        m.pie = {desde.u + t * lx, desde.v + t * ly};
        const float dx = c.u - m.pie.u, dy = c.v - m.pie.v;
        m.d2 = dx * dx + dy * dy;
        m.izquierda = (c.v - desde.v) * lx - (c.u - desde.u) * ly >= 0.0f;
        return m;
    };
    auto punto = [](const Medida& m) {
        const float dx = m.c.u - m.pie.u, dy = m.c.v - m.pie.v, l = std::sqrt(dx * dx + dy * dy);
        if (!(l > 0.0f)) return m.c;
        const float k = (std::sqrt(m.d2) + 1.0f) / l;
        return PuntoFachada{m.pie.u + dx * k, m.pie.v + dy * k};
    };
    if (r.IsAbierto() || r.abajo < 0.0f) {
        const bool ladoBajo = mide({r.derecha, -1.0f}).izquierda;
        const Medida* elegida = nullptr;
        Medida candidatas[2] = {mide({r.izquierda, r.arriba}), mide({r.derecha, r.arriba})};
        for (const Medida& m : candidatas) {
            if (m.izquierda == ladoBajo) continue;
            if (elegida == nullptr || m.d2 > elegida->d2) elegida = &m;
        }
        if (elegida == nullptr) return false;
        salida = punto(*elegida);
        return true;
    }
    const Medida esquinas[4] = {mide({r.izquierda, r.arriba}), mide({r.izquierda, r.abajo}), mide({r.derecha, r.abajo}),
                                mide({r.derecha, r.arriba})};
    const Medida *izq = nullptr, *der = nullptr;
    for (const Medida& m : esquinas) {
        const Medida*& lado = m.izquierda ? izq : der;
        if (lado == nullptr || m.d2 > lado->d2) lado = &m;
    }
    if (izq == nullptr)
        salida = punto(*der);
    else if (der == nullptr)
        salida = punto(*izq);
    else
        salida = punto(izq->d2 < der->d2 ? *izq : *der);
    return true;
}

int32_t FachadaMap::MueveEvitandoRectangulos(PuntoFachada desde, PuntoFachada hasta, PuntoFachada* salida) const
{
    if (salida == nullptr) return 1;
    *salida = hasta;
    const RectanguloFachada* r = BuscaRectanguloCruzado(desde, hasta, nullptr, 0.0f);
    PuntoFachada desvio{0.0f, 0.0f};
    int32_t desvios = 0;
    while (r != nullptr) {
        if (++desvios > MAX_DESVIOS) {
            *salida = hasta;
            return 1;
        }
        if (!Desvio(*r, desde, hasta, desvio)) {
            // No top corner lies across the line from below: the climber stays where it is
            // rather than being sent to a point of no meaning.
            *salida = desde;
            return 1;
        }
        *salida = desvio;
        r = BuscaRectanguloCruzado(desde, desvio, nullptr, 0.0f);
    }
    return 0;
}

int32_t FachadaMap::AlturaContorno(PuntoFachada p, bool arriba, PuntoFachada* salida, int32_t* arista) const
{
    if (salida == nullptr) return 1;
    const size_t n = contorno.size();
    if (n < 4) return 1;
    const size_t primera = arriba ? 2 : 0, ultima = arriba ? n - 2 : 0;
    for (size_t i = primera; i <= ultima; ++i) {
        const PuntoFachada a = contorno[i], b = contorno[(i + 1) % n];
        if (!EnRango(p.u, a.u, b.u)) continue;
        salida->u = p.u;
        salida->v = Interpola(a, b, p.u);
        if (arriba && arista != nullptr) *arista = static_cast<int32_t>(i) - 2;
        if (!arriba) salida->v += SOBRE_BASE;
        return 0;
    }
    return 1;
}

int32_t FachadaMap::SondeoVertical(PuntoFachada p, bool arriba, PuntoFachada* golpe, int32_t* arista,
                                   bool* alcanzado) const
{
    if (golpe == nullptr || (arriba && arista == nullptr) || (arriba && alcanzado != nullptr)) return 1;
    if (arriba) *arista = -1;
    if (alcanzado != nullptr) *alcanzado = false;
    const PuntoFachada fin{p.u, arriba ? p.v + SONDEO : p.v - SONDEO};
    PuntoFachada h;
    if (BuscaRectanguloCruzado(p, fin, &h, EMPUJE_SONDEO) != nullptr) {
        *golpe = h;
        return 0;
    }
    const int32_t r = AlturaContorno(p, arriba, golpe, arista);
    if (alcanzado != nullptr) *alcanzado = true;
    return r;
}

int32_t FachadaMap::SondeoHorizontal(PuntoFachada p, bool derecha, PuntoFachada* golpe, bool* alcanzado,
                                     bool* lado) const
{
    if (alcanzado != nullptr) *alcanzado = false;
    const PuntoFachada fin{derecha ? p.u + SONDEO : p.u - SONDEO, p.v};
    PuntoFachada h;
    if (BuscaRectanguloCruzado(p, fin, &h, EMPUJE_SONDEO) != nullptr) {
        if (golpe != nullptr) *golpe = h;
        return 0;
    }
    if (alcanzado != nullptr) *alcanzado = true;
    const size_t n = contorno.size();
    for (size_t i = 1; i < n; ++i) {
        float s = 0.0f, t = 0.0f;
        if (!Cruce(p, fin, contorno[i], contorno[(i + 1) % n], s, t)) continue;
        if (golpe != nullptr) *golpe = {p.u + s * (fin.u - p.u), p.v};
        if (lado != nullptr) *lado = i == 1 || i == n - 1;
        break;
    }
    return 0;
}

bool FachadaMap::ApartaDeIntervalos(PuntoFachada& p) const
{
    if (p.u < 0.0f) return false;
    for (const IntervaloBase& i : intervalos) {
        if (!(i.inicio - APARTA <= p.u && p.u <= i.fin + APARTA)) continue;
        const float a = i.inicio - APARTA, b = i.fin + APARTA;
        p.u = (p.u - a < b - p.u) ? a : b;
        return true;
    }
    return false;
}

void FachadaMap::AjustaAPosicionValida(const float p[3], float w[3], int32_t* arista, bool agachado) const
{
    if (arista != nullptr) *arista = -1;
    if (!configurado || p == nullptr || w == nullptr || contorno.size() < 4) return;
    PuntoFachada f = APosicionFachada(p);
    if (agachado) f.v -= AGACHADO;
    bool movido = false;
    const size_t n = contorno.size();
    if (IsEnPoligono(f)) {
        for (const RectanguloFachada& r : rectangulos) {
            if (!r.Cubre(f)) continue;
            const float dl = f.u - r.izquierda, dr = r.derecha - f.u, dt = r.arriba - f.v, db = f.v - r.abajo;
            if (r.IsAbierto()) {
                if (dl < dr)
                    f = dt < dl ? PuntoFachada{f.u - APARTA, r.arriba + APARTA}
                                : PuntoFachada{r.izquierda - APARTA, f.v + APARTA};
                else
                    f = dt < dr ? PuntoFachada{f.u + APARTA, r.arriba + APARTA}
                                : PuntoFachada{r.derecha + APARTA, f.v + APARTA};
            } else {
                const float dh = dl >= dr ? dr : dl;  // the nearer side
                const float lado = dl >= dr ? r.derecha + APARTA : r.izquierda - APARTA;
                const float paso = dl >= dr ? APARTA : -APARTA;
                if (dt >= db)
                    f = dh <= db ? PuntoFachada{lado, f.v - APARTA} : PuntoFachada{f.u + paso, r.abajo - APARTA};
                else
                    f = dh <= dt ? PuntoFachada{lado, f.v + APARTA} : PuntoFachada{f.u + paso, r.arriba + APARTA};
            }
            movido = true;
            break;
        }
    } else {
        movido = true;
        if (f.u < contorno[0].u) {
            f = {0.0f, std::clamp(f.v, 0.0f, std::max(0.0f, contorno[n - 1].v))};
        } else if (f.u > contorno[1].u) {
            f = {contorno[1].u, std::clamp(f.v, 0.0f, std::max(0.0f, contorno[2].v))};
        } else if (f.v < contorno[0].v + (f.u - contorno[0].u) * pendienteBase) {
            f.v = contorno[0].v + (f.u - contorno[0].u) * pendienteBase;
        } else {
            for (size_t i = 2; i + 1 < n; ++i) {
                if (!EnRango(f.u, contorno[i].u, contorno[i + 1].u)) continue;
                f.v = Interpola(contorno[i], contorno[i + 1], f.u);
                if (arista != nullptr) *arista = static_cast<int32_t>(i) - 2;
                break;
            }
        }
    }
    if (!movido && !agachado) {
        for (int i = 0; i < 3; ++i) w[i] = p[i];
        return;
    }
    APosicionMundoDelante(f, w);
}

bool FachadaMap::IsPuntoEnContorno(const float p[3]) const { return p != nullptr && IsEnPoligono(APosicionFachada(p)); }

bool FachadaMap::IsPuntoLibre(const float p[3]) const
{
    if (!configurado || p == nullptr) return false;
    const PuntoFachada f = APosicionFachada(p);
    if (!IsEnPoligono(f)) return false;
    for (const RectanguloFachada& r : rectangulos) {
        if (r.Cubre(f)) return false;
    }
    return true;
}

bool FachadaMap::IsPuntoSobreCima(const float p[3]) const
{
    const size_t n = contorno.size();
    if (p == nullptr || n < 4) return false;
    const PuntoFachada f = APosicionFachada(p);
    const PuntoFachada a = contorno[0], b = contorno[1];
    if (!((b.u - a.u) * (f.v - a.v) - (b.v - a.v) * (f.u - a.u) > 0.0f) || IsEnPoligono(f)) return false;
    for (size_t i = 2; i + 1 < n; ++i) {
        if (!(contorno[i].u >= f.u && f.u >= contorno[i + 1].u)) continue;
        return std::fabs(f.v - Interpola(contorno[i], contorno[i + 1], f.u)) < LIMITE_CIMA;
    }
    return false;
}

void FachadaMap::GetExtension(float& ancho, float& alto) const
{
    ancho = alto = 0.0f;
    if (contorno.empty()) return;
    float u0 = contorno[0].u, u1 = u0, v0 = contorno[0].v, v1 = v0;
    for (const PuntoFachada& p : contorno) {
        u0 = std::min(u0, p.u), u1 = std::max(u1, p.u), v0 = std::min(v0, p.v), v1 = std::max(v1, p.v);
    }
    ancho = std::fabs(u1 - u0);
    alto = std::fabs(v1 - v0);
}

int32_t FachadaMap::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    DescripcionFachada* duena = descripcion;
    if (!guardando) Libera();
    auto falla = [&]() {
        if (!guardando) {
            Libera();
            descripcion = duena;
        }
        return 1;
    };
    if (GrabaCargaValor(guardando, &configurado, flujo)) return falla();
    if (!configurado) return 0;
    uint32_t numPuntos = static_cast<uint32_t>(contorno.size());
    if (GrabaCargaValor(guardando, &minU, flujo) || GrabaCargaValor(guardando, &minV, flujo) ||
        GrabaCargaValor(guardando, &maxU, flujo) || GrabaCargaValor(guardando, &maxV, flujo) ||
        GrabaCargaValor(guardando, &pendienteBase, flujo) || GrabaCargaValor(guardando, &numPuntos, flujo))
        return falla();
    int32_t hay = contorno.empty() ? 0 : 1;
    if (GrabaCargaValor(guardando, &hay, flujo)) return falla();
    if (!guardando) {
        if (numPuntos > MAX_PUNTOS_FACHADA || (hay != 0) != (numPuntos != 0)) return falla();
        contorno.resize(numPuntos);
    }
    for (PuntoFachada& p : contorno) {
        if (GrabaCargaValor(guardando, &p.u, flujo) || GrabaCargaValor(guardando, &p.v, flujo)) return falla();
    }
    int32_t num = static_cast<int32_t>(intervalos.size());
    hay = intervalos.empty() ? 0 : 1;
    if (GrabaCargaValor(guardando, &num, flujo) || GrabaCargaValor(guardando, &hay, flujo)) return falla();
    if (!guardando) {
        if (num < 0 || num > MAX_RECTANGULOS_FACHADA || (hay != 0) != (num != 0)) return falla();
        intervalos.resize(static_cast<size_t>(num));
    }
    for (IntervaloBase& i : intervalos) {
        if (GrabaCargaValor(guardando, &i.inicio, flujo) || GrabaCargaValor(guardando, &i.fin, flujo)) return falla();
    }
    num = static_cast<int32_t>(rectangulos.size());
    hay = rectangulos.empty() ? 0 : 1;
    if (GrabaCargaValor(guardando, &num, flujo) || GrabaCargaValor(guardando, &hay, flujo)) return falla();
    if (!guardando) {
        if (num < 0 || num > MAX_RECTANGULOS_FACHADA || (hay != 0) != (num != 0)) return falla();
        rectangulos.resize(static_cast<size_t>(num));
    }
    for (RectanguloFachada& r : rectangulos) {
        int32_t numBichos = static_cast<int32_t>(r.bichos.size());
        if (GrabaCargaValor(guardando, &r.id, flujo) || GrabaCargaValor(guardando, &r.tipo, flujo) ||
            GrabaCargaValor(guardando, &r.izquierda, flujo) || GrabaCargaValor(guardando, &r.arriba, flujo) ||
            GrabaCargaValor(guardando, &r.derecha, flujo) || GrabaCargaValor(guardando, &r.abajo, flujo) ||
            GrabaCargaValor(guardando, &numBichos, flujo))
            return falla();
        if (!guardando) {
            if (numBichos < 0 || numBichos > MAX_BICHOS_RECTANGULO) return falla();
            r.bichos.assign(static_cast<size_t>(numBichos), nullptr);
        }
        for (Bicho*& b : r.bichos) {
            if (GrabaCargaBicho(guardando, &b, flujo)) return falla();
        }
        if (!guardando) r.bichos.erase(std::remove(r.bichos.begin(), r.bichos.end(), nullptr), r.bichos.end());
    }
    if (GrabaCargaValor(guardando, &construido, flujo) || GrabaCargaValor(guardando, &siguienteId, flujo))
        return falla();
    if (!guardando) {
        descripcion = duena;
        configurado = 1;
    }
    return 0;
}
