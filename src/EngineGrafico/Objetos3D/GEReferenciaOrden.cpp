#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Objetos3D/GEVistaObjeto.h"

#include <cmath>
#include <new>

namespace {

int32_t Satura(int64_t v) { return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : int32_t(v); }

int32_t AEntero(float f)
{
    if (!(f > -2147483648.0f)) return INT32_MIN;
    if (!(f < 2147483648.0f)) return INT32_MAX;
    return int32_t(f);
}

// Cosine and sine of a binary angle, the turn measured with the single-precision pi.
void CosSeno(int32_t angulo, float& c, float& s)
{
    const double radianes = double(angulo) * double(3.14159265f) / 2147483648.0;
    c = float(std::cos(radianes));
    s = float(std::sin(radianes));
}

// The view-space point of a world point: the ground turned by the view's rotation.
void AVista(const GETransformacion& t, float x, float y, float& vx, float& vy)
{
    vx = x * t.m0 + y * t.m1;
    vy = y * t.m0 - x * t.m1;
}

// A rectangle placed at the pixel of a world point.
GERect RectForzado(const GETransformacion& t, const float p[3], const GERect& f)
{
    int32_t e[2];
    t.ProyectaEntero(e, p);
    return {Satura(int64_t(e[0]) + f.x), Satura(int64_t(e[1]) + f.y), f.ancho, f.alto};
}

GERect RectDeBordes(float izq, float arr, float der, float aba)
{
    GERect r;
    r.x = SueloPantalla(izq);
    r.y = SueloPantalla(arr);
    r.ancho = Satura(int64_t(TechoPantalla(der)) - r.x);
    r.alto = Satura(int64_t(TechoPantalla(aba)) - r.y);
    return r;
}

// Whether a projected rectangle is worth a record: not of width 0, and inside the view when one
// is given.
bool EnPantalla(const GERect& r, const GERect* vista)
{
    return r.ancho != 0 && (!vista || IsRectsSolapados(r, *vista));
}

// Screen point of a projected point for debug drawing.
int32_t APantalla(float v, float origen, float zoom) { return AEntero((v - origen) * zoom); }

}  // namespace

int32_t SueloPantalla(float v) { return AEntero(std::floor(v)); }
int32_t TechoPantalla(float v) { return AEntero(std::ceil(v)); }

void GEReferenciaOrden::LiberaVertices()
{
    vertices.reset();
    numVertices = 0;
}

int32_t GEReferenciaOrden::SetPunto(float r, float h)
{
    if (GetTipo() == TIPO_CONTORNO) LiberaVertices();
    flags = TIPO_PUNTO;
    radio = r;
    altura = h;
    return 0;
}

int32_t GEReferenciaOrden::SetPlano(uint32_t n, const float ecuacion[4])
{
    if (GetTipo() != TIPO_CONTORNO || numVertices != n) {
        LiberaVertices();
        flags = TIPO_NINGUNO;
        if (n != 0) {
            vertices.reset(new (std::nothrow) Punto2D[n]{});
            if (!vertices) return 1;
        }
        numVertices = n;
    }
    flags = TIPO_CONTORNO;
    if (ecuacion != nullptr) SetEcuacion(ecuacion[0], ecuacion[1], ecuacion[2], ecuacion[3]);
    return 0;
}

int32_t GEReferenciaOrden::SetAltura(float h)
{
    flags &= ~PLANO_GENERAL;
    if (GetTipo() == TIPO_CONTORNO) {
        plano[0] = 0.0f;
        plano[1] = 0.0f;
        plano[2] = 1.0f;
        plano[3] = -h;
        return 0;
    }
    altura = h;
    return int32_t(GetTipo());
}

void GEReferenciaOrden::SetEcuacion(float a, float b, float c, float d)
{
    plano[0] = a;
    plano[1] = b;
    plano[2] = c;
    plano[3] = d;
    if (a != 0.0f || b != 0.0f) {
        flags |= PLANO_GENERAL;
        return;
    }
    flags &= ~PLANO_GENERAL;
    // Without c the plane gives no height: it is kept as given (and never projected) rather
    // than divided by zero.
    if (c != 0.0f) {
        plano[2] = 1.0f;
        plano[3] = d / c;
    }
}

void GEReferenciaOrden::SetOrden(int32_t orden)
{
    flags &= ~(DELANTE | DETRAS);
    if (orden == 1)
        flags |= DELANTE;
    else if (orden == -1)
        flags |= DETRAS;
}

uint32_t GEReferenciaOrden::Libera()
{
    const uint32_t tipo = GetTipo();
    if (tipo == TIPO_CONTORNO) LiberaVertices();
    flags = 0;
    return tipo == TIPO_CONTORNO ? 0 : tipo;
}

bool GEReferenciaOrden::AlturaEn(const Punto2D& v, float& h) const
{
    if (!(flags & PLANO_GENERAL)) {
        h = -plano[3];
        return true;
    }
    if (plano[2] == 0.0f) return false;
    h = -((plano[1] * v.y + plano[0] * v.x + plano[3]) / plano[2]);
    return true;
}

int32_t GEReferenciaOrden::Proyecta(GEVistaObjeto& registro, const float posicion[3], int32_t angulo,
                                    const ContextoVista& contexto, const GERect* rectVista, const GERect* forzado) const
{
    if (contexto.transformacion == nullptr) return 1;
    switch (GetTipo()) {
    case TIPO_PUNTO: return ProyectaPunto(registro, posicion, contexto, rectVista, forzado);
    case TIPO_CONTORNO: return ProyectaContorno(registro, posicion, angulo, contexto, rectVista, forzado);
    default: return 1;
    }
}

int32_t GEReferenciaOrden::ProyectaPunto(GEVistaObjeto& r, const float p[3], const ContextoVista& c,
                                         const GERect* rectVista, const GERect* forzado) const
{
    const GETransformacion& t = *c.transformacion;
    float izq, arr, der, aba;
    GERect rect;
    if (forzado == nullptr) {
        float s[2];
        t.Proyecta(s, p);
        izq = s[0] - radio;
        der = s[0] + radio;
        arr = s[1] + radio * t.m5 + altura * t.m8;
        aba = s[1] - radio * t.m5;
        rect = RectDeBordes(izq, arr, der, aba);
    } else {
        rect = RectForzado(t, p, *forzado);
        izq = float(rect.x);
        arr = float(rect.y);
        der = float(int64_t(rect.x) + rect.ancho);
        aba = float(int64_t(rect.y) + rect.alto);
    }
    if (!EnPantalla(rect, rectVista)) return 1;
    float punto[3] = {0.0f, 0.0f, p[2]};
    AVista(t, p[0], p[1], punto[0], punto[1]);
    r.SetPunto(punto, radio, altura);
    r.SetOrdenForzado(flags & DELANTE ? 1 : flags & DETRAS ? -1 : 0);
    r.rect = rect;
    if (r.contorno.Redimensiona(4) != 0) return 1;
    const float esquinas[4][2] = {{izq, arr}, {izq, aba}, {der, aba}, {der, arr}};
    for (int i = 0; i < 4; ++i) {
        r.contorno.vertices[i].x = esquinas[i][0];
        r.contorno.vertices[i].y = esquinas[i][1];
    }
    r.contorno.CalculaAristas();
    return 0;
}

int32_t GEReferenciaOrden::ProyectaContorno(GEVistaObjeto& r, const float p[3], int32_t angulo, const ContextoVista& c,
                                            const GERect* rectVista, const GERect* forzado) const
{
    const uint32_t n = numVertices;
    if (plano[3] > MAX_TERMINO_PLANO || n == 0 || !vertices) return 1;
    // A plane without c gives no heights over the footprint.
    const bool general = (flags & PLANO_GENERAL) != 0;
    if (general && plano[2] == 0.0f) return 1;
    const GETransformacion& t = *c.transformacion;
    float cA, sA, cD, sD;
    CosSeno(angulo, cA, sA);
    CosSeno(int32_t(uint32_t(angulo) - uint32_t(c.rotacion)), cD, sD);
    float vx, vy;
    AVista(t, p[0], p[1], vx, vy);
    const float a = plano[0], b = plano[1], cc = plano[2], d = plano[3];
    float planoVista[4] = {0.0f, 0.0f, 1.0f, d - p[2]};
    if (general) {
        planoVista[0] = cD * a - sD * b;
        planoVista[1] = cD * b + sD * a;
        planoVista[2] = cc;
        planoVista[3] = -(cc * (p[2] - d / cc) + planoVista[1] * vy + planoVista[0] * vx);
    }

    // Ground and top screen points of every vertex, and the extremes.
    std::unique_ptr<float[]> pantalla(new (std::nothrow) float[size_t(n) * 3]);
    if (!pantalla) return 1;
    float* gx = pantalla.get();
    float* gy = gx + n;
    float* ty = gy + n;
    uint32_t izq = 0, der = 0, arriba = 0, abajo = 0;
    float alturaMaxima = -100000.0f;
    for (uint32_t j = 0; j < n; ++j) {
        const Punto2D& v = vertices[j];
        const float w[3] = {cA * v.x - sA * v.y + p[0], sA * v.x + cA * v.y + p[1], p[2]};
        float g[2];
        t.Proyecta(g, w);
        float h = 0.0f;
        AlturaEn(v, h);
        gx[j] = g[0];
        gy[j] = g[1];
        ty[j] = g[1] + h * t.m8;
        if (h > alturaMaxima) alturaMaxima = h;
        if (gx[j] < gx[izq]) izq = j;
        if (gx[j] > gx[der]) der = j;
        if (ty[j] < ty[arriba]) arriba = j;
        if (gy[j] > gy[abajo]) abajo = j;
    }
    const GERect rect = forzado ? RectForzado(t, p, *forzado) : RectDeBordes(gx[izq], ty[arriba], gx[der], gy[abajo]);
    if (!EnPantalla(rect, rectVista)) return 1;

    const float punto[3] = {vx, vy, p[2]};
    if (r.SetContorno(punto, n, planoVista) != 0) return 1;
    r.flags |= GEVistaObjeto::LADO;
    r.rect = rect;
    r.alturaMaxima = general ? p[2] + alturaMaxima : p[2] - d;

    // Screen outline: along the ground from the leftmost vertex to the rightmost, then along the
    // top from the rightmost back to the leftmost.
    if (r.contorno.Redimensiona(n + 2) != 0) return 1;
    uint32_t k = 0;
    for (uint32_t j = izq;; j = (j + 1) % n) {
        r.contorno.vertices[k].x = gx[j];
        r.contorno.vertices[k++].y = gy[j];
        if (j == der) break;
    }
    for (uint32_t j = der; k < n + 2; j = (j + 1) % n) {
        r.contorno.vertices[k].x = gx[j];
        r.contorno.vertices[k++].y = ty[j];
    }
    r.contorno.CalculaAristas();

    // Footprint in view space: extreme points and the line of each edge.
    float* fx = gx;  // the screen points are no longer needed
    float* fy = gy;
    for (uint32_t j = 0; j < n; ++j) {
        const Punto2D& v = vertices[j];
        fx[j] = cD * v.x - sD * v.y + vx;
        fy[j] = sD * v.x + cD * v.y + vy;
    }
    uint32_t izqVista = 0, derVista = 0;
    for (uint32_t j = 1; j < n; ++j) {
        if (fx[j] < fx[izqVista]) izqVista = j;
        if (fx[j] > fx[derVista]) derVista = j;
    }
    r.izquierdo[0] = fx[izqVista];
    r.izquierdo[1] = fy[izqVista];
    r.derecho[0] = fx[derVista];
    r.derecho[1] = fy[derVista];
    LineaArista* aristas = r.GetAristas();
    for (uint32_t j = 0; j < n; ++j) {
        const uint32_t k = (j + 1) % n;
        LineaArista& l = aristas[j];
        l.a = fy[k] - fy[j];
        l.b = fx[j] - fx[k];
        l.c = -(l.a * fx[j] + l.b * fy[j]);
    }
    return 0;
}

void GEReferenciaOrden::PintaDebug(GELienzo& lienzo, const float p[3], int32_t angulo, const GEVistaObjeto* registro,
                                   const ContextoVista& contexto, const OrigenVista& o, uint32_t colorOscuro,
                                   uint32_t colorClaro) const
{
    if (contexto.transformacion == nullptr) return;
    const GETransformacion& t = *contexto.transformacion;
    const float s = o.zoom;
    if (GetTipo() == TIPO_PUNTO) {
        float q[2];
        t.Proyecta(q, p);
        lienzo.PintaCilindroUnColor(APantalla(q[0], o.x, s), APantalla(q[1], o.y, s), AEntero(radio * s),
                                    AEntero(-(s * radio * t.m5)), AEntero(-(s * altura * t.m8)), colorClaro, 1);
        return;
    }
    if (GetTipo() != TIPO_CONTORNO || !vertices) return;
    float cA, sA;
    CosSeno(angulo, cA, sA);
    const LineaArista* aristas =
        registro && registro->GetTipo() == GEVistaObjeto::TIPO_CONTORNO && registro->numVertices == numVertices
            ? registro->GetAristas()
            : nullptr;
    for (uint32_t j = 0; j < numVertices; ++j) {
        const uint32_t k = (j + 1) % numVertices;
        int32_t base[2][2], cima[2][2];
        bool conCima = true;
        for (int e = 0; e < 2; ++e) {
            const Punto2D& v = vertices[e == 0 ? j : k];
            float w[3] = {cA * v.x - sA * v.y + p[0], sA * v.x + cA * v.y + p[1], p[2]};
            float q[2];
            t.Proyecta(q, w);
            base[e][0] = APantalla(q[0], o.x, s);
            base[e][1] = APantalla(q[1], o.y, s);
            float h = 0.0f;
            conCima = conCima && AlturaEn(v, h);
            w[2] = p[2] + h;
            t.Proyecta(q, w);
            cima[e][0] = APantalla(q[0], o.x, s);
            cima[e][1] = APantalla(q[1], o.y, s);
        }
        const uint32_t color = aristas && aristas[j].b >= 0.0f ? colorOscuro : colorClaro;
        lienzo.PintaLinea(base[0][0], base[0][1], base[1][0], base[1][1], color, 1);
        if (!conCima) continue;
        lienzo.PintaLinea(cima[0][0], cima[0][1], cima[1][0], cima[1][1], color, 1);
        for (int e = 0; e < 2; ++e)
            lienzo.PintaLineaV(cima[e][0], cima[e][1], Satura(int64_t(base[e][1]) - cima[e][1]), color, 1);
    }
}
