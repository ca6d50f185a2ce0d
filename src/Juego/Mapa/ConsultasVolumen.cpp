#include "Juego/Mapa/ConsultasVolumen.h"

#include <cmath>
#include <vector>

#include "Juego/Mapa/MallaEscenarios.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Mapa/Movilidad.h"
#include "Juego/Geometria/Pruebas2D.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"

namespace {

// Work list of a flood: a fixed table on the stack, and the heap past it for a footprint that
// reaches more polygons.
class ListaTrabajo {
public:
    void Anade(PoligonoMapa* p)
    {
        if (cuenta < CAPACIDAD)
            tabla[cuenta] = p;
        else
            resto.push_back(p);
        ++cuenta;
    }
    int32_t GetCuenta() const { return cuenta; }
    PoligonoMapa* operator[](int32_t i) const { return i < CAPACIDAD ? tabla[i] : resto[i - CAPACIDAD]; }

private:
    static constexpr int32_t CAPACIDAD = 26;
    PoligonoMapa* tabla[CAPACIDAD] = {};
    std::vector<PoligonoMapa*> resto;
    int32_t cuenta = 0;
};

Punto2D Plano(const Vector3D& p) { return {p.x, p.y}; }

float Longitud(Punto2D v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Punto2D Vertice(const Poligono2D& p, uint32_t i) { return {p.vertices[i].x, p.vertices[i].y}; }

bool Bloquea(const TramoPoligono* tramo, float limite, bool abiertoPermitido)
{
    MallaMapa& malla = GetMallaMapa();
    if (malla.TieneGemelo(tramo) && malla.GetSalto(tramo) > limite) return true;
    return malla.GetVecino(tramo) == nullptr && !abiertoPermitido;
}

// Whether segments p0-p1 and q0-q1 cross strictly inside both.
bool SegmentosCruzan(Punto2D p0, Punto2D p1, Punto2D q0, Punto2D q1)
{
    const Punto2D d = p1 - p0, e = q1 - q0, w = q0 - p0;
    const float den = Cruz(d, e);
    if (den == 0.0f) return false;
    const float t = Cruz(w, e) / den, u = Cruz(w, d) / den;
    return t > 0.0f && t < 1.0f && u > 0.0f && u < 1.0f;
}

void Anade(CArrayDin<PoligonoMapa*>& array, PoligonoMapa* p)
{
    const int32_t i = array.Anade(1);
    if (i >= 0) array[i] = p;
}
void Anade(ListaTrabajo& lista, PoligonoMapa* p) { lista.Anade(p); }

// What a flood does with a neighbour it reaches.
enum class Vecino { Salta, Anade, Para };

// The flood every query here walks: from the polygons of `lista` at `primero` and after (the start
// already marked), each neighbour across an edge not marked yet is marked and handed to
// `visita(vecino, tramo)`, which adds it to the list (and so walks on from it), passes it over or
// stops the walk. `abierto(tramo)` sees each edge with no neighbour. False when stopped.
template <class Malla, class Lista, class Visita, class Abierto>
bool Inunda(Malla& malla, Lista& lista, int32_t primero, Visita&& visita, Abierto&& abierto)
{
    for (int32_t i = primero; i < lista.GetCuenta(); ++i) {
        const PoligonoMapa* p = lista[i];
        const int32_t n = malla.GetNumTramos(p);
        for (int32_t k = 0; k < n; ++k) {
            const TramoPoligono* tramo = malla.GetTramo(p, k);
            PoligonoMapa* vecino = malla.GetVecino(tramo);
            if (vecino == nullptr) {
                abierto(tramo);
                continue;
            }
            if (malla.IsPoligonoMarcado(vecino)) continue;
            malla.MarcaPoligono(vecino);
            switch (visita(vecino, tramo)) {
            case Vecino::Salta: break;
            case Vecino::Anade: Anade(lista, vecino); break;
            case Vecino::Para: return false;
            }
        }
    }
    return true;
}
template <class Malla, class Lista, class Visita>
bool Inunda(Malla& malla, Lista& lista, int32_t primero, Visita&& visita)
{
    return Inunda(malla, lista, primero, visita, [](const TramoPoligono*) {});
}

// Whether the cylinder's or the outline's footprint covers the polygon, with the blocking rule.
struct Huella {
    bool esCilindro = true;
    Punto2D centro;
    float radio = 0.0f;
    const Poligono2D* contorno = nullptr;

    bool Cubre(const PoligonoMapa* p, float limite, int32_t& paso, bool abierto) const
    {
        if (!esCilindro) return IsContornoSobrePoligonoPaso(p, *contorno, limite, paso, abierto);
        return TocaCirculoTramos(p, centro, radio, limite, paso, abierto) ||
               GetMallaMapa().ContienePunto(p, centro.x + radio, centro.y);
    }
    // Without the blocking rule.
    bool CubreSinPaso(const PoligonoMapa* p) const
    {
        return esCilindro ? IsCirculoSobrePoligono(p, centro, radio) : IsContornoSobrePoligono(p, *contorno);
    }
};

// The footprint of a cylinder or polygon volume; false for the other kinds.
bool HuellaDe(VolumenColision& volumen, const Vector3D& posicion, int32_t angulo, Huella& huella)
{
    huella.centro = Plano(posicion);
    if (volumen.tipo == VOLUMEN_CILINDRO) {
        huella.esCilindro = true;
        huella.radio = volumen.radio;
        return true;
    }
    if (volumen.tipo == VOLUMEN_POLIGONO) {
        huella.esCilindro = false;
        huella.contorno = &volumen.GetPoligonoMundo(posicion, angulo);
        return true;
    }
    return false;
}

struct FiltroFlags {
    uint32_t requeridos;
    uint32_t prohibidos;
};

bool CumpleFlags(const PoligonoMapa* p, const void* datos)
{
    const auto* f = static_cast<const FiltroFlags*>(datos);
    const uint32_t flags = GetMallaMapa().GetFlags(p);
    return (flags & f->requeridos) == f->requeridos && (flags & f->prohibidos) == 0;
}

// The unit vector of v, or (0, 0) for the zero vector.
Punto2D Unitario(Punto2D v)
{
    const float l = Longitud(v);
    return l > 0.0f ? Punto2D{v.x / l, v.y / l} : Punto2D{};
}

Punto2D Gira(Punto2D v, int32_t angulo)
{
    const float a = static_cast<float>(angulo) * RADIANES_POR_UNIDAD;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// ---- One polygon ------------------------------------------------------------------------------

namespace {

// `f(malla)` with the face in use: the face over the scenes by its own type, so that its record
// reads are inline, or any other face through its virtual calls.
template <class F>
decltype(auto) ConMalla(F&& f)
{
    MallaMapa& malla = GetMallaMapa();
    MallaEscenarios& escenas = GetMallaEscenarios();
    if (&malla == &escenas) return f(escenas);
    return f(malla);
}

// The mesh is asked for once by the callers that test several edges.
template <class Malla>
bool CirculoTocaTramo(Malla& malla, const TramoPoligono* tramo, Punto2D centro, float radio)
{
    const Punto2D o = malla.GetOrigen(tramo), e = malla.GetDestino(tramo) - o, w = o - centro;
    const float c = w.x * w.x + w.y * w.y - radio * radio;
    if (c <= 0.0f) return true;  // the start within the radius
    const float a = e.x * e.x + e.y * e.y;
    if (a == 0.0f) return false;
    const float b = w.x * e.x + w.y * e.y;
    const float discriminante = b * b - a * c;
    if (discriminante < 0.0f) return false;
    const float raiz = std::sqrt(discriminante);
    const float s0 = (-b - raiz) / a, s1 = (-b + raiz) / a;
    return s1 >= 0.0f && s0 < 1.0f;
}

}  // namespace

bool IsCirculoTocaTramo(const TramoPoligono* tramo, Punto2D centro, float radio)
{
    return CirculoTocaTramo(GetMallaMapa(), tramo, centro, radio);
}

float AreaDobleContorno(const Poligono2D& contorno)
{
    float suma = 0.0f;
    for (uint32_t i = 0; i < contorno.cuenta; ++i) {
        const Punto2D a = Vertice(contorno, i), b = Vertice(contorno, (i + 1) % contorno.cuenta);
        suma += a.x * b.y - b.x * a.y;
    }
    return suma;
}

namespace {

template <class Malla>
bool CirculoSobrePoligono(Malla& malla, const PoligonoMapa* poligono, Punto2D centro, float radio)
{
    const int32_t n = malla.GetNumTramos(poligono);
    for (int32_t i = 0; i < n; ++i)
        if (CirculoTocaTramo(malla, malla.GetTramo(poligono, i), centro, radio)) return true;
    return malla.ContienePunto(poligono, centro.x + radio, centro.y);
}

}  // namespace

bool IsCirculoSobrePoligono(const PoligonoMapa* poligono, Punto2D centro, float radio)
{
    if (poligono == nullptr) return false;
    return ConMalla([&](auto& malla) { return CirculoSobrePoligono(malla, poligono, centro, radio); });
}

bool TocaCirculoTramos(const PoligonoMapa* poligono, Punto2D centro, float radio, float limite, int32_t& paso,
                       bool abiertoPermitido)
{
    paso = 1;
    if (poligono == nullptr) return false;
    MallaMapa& malla = GetMallaMapa();
    const int32_t n = malla.GetNumTramos(poligono);
    bool toca = false;
    for (int32_t i = 0; i < n; ++i) {
        const TramoPoligono* tramo = malla.GetTramo(poligono, i);
        if (!IsCirculoTocaTramo(tramo, centro, radio)) continue;
        toca = true;
        if (Bloquea(tramo, limite, abiertoPermitido)) {
            paso = 0;
            break;
        }
    }
    return toca;
}

bool IsCirculoSobrePoligonoPaso(const PoligonoMapa* poligono, Punto2D centro, float radio, float limite, int32_t& paso,
                                bool abiertoPermitido)
{
    if (TocaCirculoTramos(poligono, centro, radio, limite, paso, abiertoPermitido)) return true;
    return poligono != nullptr && GetMallaMapa().ContienePunto(poligono, centro.x + radio, centro.y);
}

bool CruzaTramoContorno(const TramoPoligono* tramo, const Poligono2D& contorno)
{
    MallaMapa& malla = GetMallaMapa();
    const Punto2D a = malla.GetOrigen(tramo), b = malla.GetDestino(tramo);
    for (uint32_t i = 0; i < contorno.cuenta; ++i)
        if (SegmentosCruzan(a, b, Vertice(contorno, i), Vertice(contorno, (i + 1) % contorno.cuenta))) return true;
    return false;
}

bool TocaContornoTramos(const PoligonoMapa* poligono, const Poligono2D& contorno, float limite, int32_t& paso,
                        bool abiertoPermitido)
{
    paso = 1;
    if (poligono == nullptr) return false;
    MallaMapa& malla = GetMallaMapa();
    const int32_t n = malla.GetNumTramos(poligono);
    bool cruza = false;
    for (uint32_t k = 0; k < contorno.cuenta; ++k) {
        const Punto2D p0 = Vertice(contorno, k), p1 = Vertice(contorno, (k + 1) % contorno.cuenta);
        for (int32_t i = 0; i < n; ++i) {
            const TramoPoligono* tramo = malla.GetTramo(poligono, i);
            if (!SegmentosCruzan(p0, p1, malla.GetOrigen(tramo), malla.GetDestino(tramo))) continue;
            cruza = true;
            if (Bloquea(tramo, limite, abiertoPermitido)) {
                paso = 0;
                return true;
            }
        }
    }
    return cruza;
}

namespace {

// A vertex of the outline in the polygon, or a vertex of the polygon in the outline.
bool VerticeDentro(const PoligonoMapa* poligono, const Poligono2D& contorno)
{
    MallaMapa& malla = GetMallaMapa();
    for (uint32_t k = 0; k < contorno.cuenta; ++k)
        if (malla.ContienePunto(poligono, contorno.vertices[k].x, contorno.vertices[k].y)) return true;
    const int32_t n = malla.GetNumTramos(poligono);
    for (int32_t i = 0; i < n; ++i)
        if (contorno.IsPuntoDentro(malla.GetOrigen(malla.GetTramo(poligono, i)))) return true;
    return false;
}

}  // namespace

bool IsContornoSobrePoligonoPaso(const PoligonoMapa* poligono, const Poligono2D& contorno, float limite, int32_t& paso,
                                 bool abiertoPermitido)
{
    if (TocaContornoTramos(poligono, contorno, limite, paso, abiertoPermitido)) return true;
    return poligono != nullptr && paso == 1 && VerticeDentro(poligono, contorno);
}

bool IsContornoSobrePoligono(const PoligonoMapa* poligono, const Poligono2D& contorno)
{
    if (poligono == nullptr || contorno.cuenta == 0) return false;
    if (VerticeDentro(poligono, contorno)) return true;
    MallaMapa& malla = GetMallaMapa();
    const int32_t n = malla.GetNumTramos(poligono);
    for (int32_t i = 0; i < n; ++i)
        if (CruzaTramoContorno(malla.GetTramo(poligono, i), contorno)) return true;
    return false;
}

// ---- Floods -------------------------------------------------------------------------------------

namespace {

// The flood of a footprint from `inicio`, a polygon it already accepts: the start marked, its own
// edges tried against the footprint (a blocking edge clears `paso` and ends the flood), then
// `visita` for each neighbour reached. Whether the flood was not stopped.
template <class Visita>
bool InundaHuella(const Huella& huella, PoligonoMapa* inicio, float limite, bool abiertoPermitido, int32_t& paso,
                  Visita&& visita)
{
    MallaMapa& malla = GetMallaMapa();
    malla.AvanzaMarcaPoligonos(inicio);
    ListaTrabajo lista;
    lista.Anade(inicio);
    malla.MarcaPoligono(inicio);
    if (huella.esCilindro)
        TocaCirculoTramos(inicio, huella.centro, huella.radio, limite, paso, abiertoPermitido);
    else
        TocaContornoTramos(inicio, *huella.contorno, limite, paso, abiertoPermitido);
    return paso != 0 && Inunda(malla, lista, 0, visita);
}

}  // namespace

bool CompruebaPoligonosBajoVolumen(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                                   int32_t angulo, FiltroPoligonoMapa filtro, const void* datos, float limite,
                                   bool abiertoPermitido)
{
    if (inicio == nullptr || filtro == nullptr) return false;
    if (volumen.tipo == VOLUMEN_PUNTO) return filtro(inicio, datos);
    Huella huella;
    if (!HuellaDe(volumen, posicion, angulo, huella)) return false;
    if (!filtro(inicio, datos)) return false;
    int32_t paso = 1;
    return InundaHuella(huella, inicio, limite, abiertoPermitido, paso,
                        [&](PoligonoMapa* vecino, const TramoPoligono*) {
                            const bool cubre = huella.Cubre(vecino, limite, paso, abiertoPermitido);
                            if (!paso) return Vecino::Para;
                            if (!cubre) return Vecino::Salta;
                            return filtro(vecino, datos) ? Vecino::Anade : Vecino::Para;
                        });
}

bool CompruebaFlagsPoligonosBajoVolumen(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                                        int32_t angulo, uint32_t flagsRequeridos, uint32_t flagsProhibidos)
{
    const FiltroFlags flags{flagsRequeridos, flagsProhibidos};
    if (inicio == nullptr) return false;
    if (volumen.tipo == VOLUMEN_PUNTO) return CumpleFlags(inicio, &flags);
    Huella huella;
    if (!HuellaDe(volumen, posicion, angulo, huella) || !CumpleFlags(inicio, &flags)) return false;
    MallaMapa& malla = GetMallaMapa();
    int32_t paso = 1;
    return InundaHuella(huella, inicio, LIMITE_ESCALON_VOLUMEN, true, paso,
                        [&](PoligonoMapa* vecino, const TramoPoligono* tramo) {
                            if (!huella.CubreSinPaso(vecino)) return Vecino::Salta;
                            if (malla.TieneGemelo(tramo) && malla.GetSalto(tramo) > LIMITE_ESCALON_VOLUMEN)
                                return Vecino::Para;
                            return CumpleFlags(vecino, &flags) ? Vecino::Anade : Vecino::Para;
                        });
}

void RecogePoligonosBajoContorno(const Poligono2D& contorno, PoligonoMapa* inicio, CArrayDin<PoligonoMapa*>& poligonos,
                                 bool* tramoAbierto)
{
    if (inicio == nullptr) return;
    MallaMapa& malla = GetMallaMapa();
    const int32_t primero = poligonos.GetCuenta();
    Anade(poligonos, inicio);
    malla.AvanzaMarcaPoligonos(inicio);
    malla.MarcaPoligono(inicio);
    Inunda(
        malla, poligonos, primero,
        [&](PoligonoMapa* vecino, const TramoPoligono*) {
            return IsContornoSobrePoligono(vecino, contorno) ? Vecino::Anade : Vecino::Salta;
        },
        [&](const TramoPoligono* tramo) {
            if (tramoAbierto != nullptr && !*tramoAbierto && CruzaTramoContorno(tramo, contorno)) *tramoAbierto = true;
        });
}

void RecogePoligonosBajoVolumen(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                                int32_t angulo, CArrayDin<PoligonoMapa*>& poligonos, bool* tramoAbierto)
{
    if (inicio == nullptr) return;
    if (volumen.tipo == VOLUMEN_POLIGONO) {
        RecogePoligonosBajoContorno(volumen.GetPoligonoMundo(posicion, angulo), inicio, poligonos, nullptr);
        return;
    }
    if (volumen.tipo != VOLUMEN_CILINDRO) return;
    const Punto2D centro = Plano(posicion);
    const float radio = volumen.radio;
    const int32_t primero = poligonos.GetCuenta();
    Anade(poligonos, inicio);
    ConMalla([&](auto& malla) {
        malla.AvanzaMarcaPoligonos(inicio);
        malla.MarcaPoligono(inicio);
        Inunda(
            malla, poligonos, primero,
            [&](PoligonoMapa* vecino, const TramoPoligono*) {
                return CirculoSobrePoligono(malla, vecino, centro, radio) ? Vecino::Anade : Vecino::Salta;
            },
            [&](const TramoPoligono* tramo) {
                if (tramoAbierto != nullptr && !*tramoAbierto && CirculoTocaTramo(malla, tramo, centro, radio))
                    *tramoAbierto = true;
            });
    });
}

bool RecogePoligonosLibresBajoVolumen(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                                      int32_t angulo, CArrayDin<PoligonoMapa*>& poligonos)
{
    Huella huella;
    if (inicio == nullptr || !HuellaDe(volumen, posicion, angulo, huella)) return true;
    MallaMapa& malla = GetMallaMapa();
    const int32_t primero = poligonos.GetCuenta();
    malla.AvanzaMarcaPoligonos(inicio);
    malla.MarcaPoligono(inicio);
    int32_t paso = 1;
    if (huella.Cubre(inicio, LIMITE_ESCALON_VOLUMEN, paso, false) && paso) Anade(poligonos, inicio);
    if (paso && Inunda(malla, poligonos, primero, [&](PoligonoMapa* vecino, const TramoPoligono*) {
            const bool cubre = huella.Cubre(vecino, LIMITE_ESCALON_VOLUMEN, paso, false);
            if (!paso) return Vecino::Para;
            return cubre ? Vecino::Anade : Vecino::Salta;
        }))
        return true;
    poligonos.Trunca(primero);
    return false;
}

bool BuscaTramoLimiteCercano(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                             FiltroPoligonoMapa filtro, const void* datos, TramoPoligono** tramo, float limiteAltura)
{
    if (volumen.tipo != VOLUMEN_CILINDRO || inicio == nullptr || filtro == nullptr) return false;
    CArrayDin<PoligonoMapa*> poligonos("BuscaTramoLimiteCercano");
    RecogePoligonosBajoVolumen(volumen, posicion, inicio, 0, poligonos, nullptr);
    MallaMapa& malla = GetMallaMapa();
    const Punto2D centro = Plano(posicion);
    float mejor = 1e8f;
    TramoPoligono* elegido = nullptr;
    // Every polygon is collected once and every edge belongs to one polygon, so each edge is seen
    // once per query without stamping it: stamps would hide the edges from a second query in the
    // same tick and clash with the wall-section builder's own use of the edge stamp.
    for (int32_t i = 0; i < poligonos.GetCuenta(); ++i) {
        const PoligonoMapa* p = poligonos[i];
        const bool enP = filtro(p, datos);
        const int32_t n = malla.GetNumTramos(p);
        for (int32_t k = 0; k < n; ++k) {
            TramoPoligono* t = malla.GetTramo(p, k);
            const PoligonoMapa* vecino = malla.GetVecino(t);
            const bool enVecino = vecino != nullptr && filtro(vecino, datos);
            if (enP == enVecino && !(malla.GetSalto(t) >= limiteAltura)) continue;
            if (!IsCirculoTocaTramo(t, centro, volumen.radio)) continue;
            const bool mas_bajo = vecino != nullptr && malla.GetCentro(vecino).z < malla.GetCentro(p).z;
            if (enP == enVecino && !mas_bajo) continue;
            const Punto2D o = malla.GetOrigen(t), e = malla.GetDestino(t) - o, w = centro - o;
            const float proyeccion = w.x * e.x + w.y * e.y, l2 = e.x * e.x + e.y * e.y;
            float distancia;
            if (proyeccion < 0.0f)
                distancia = Longitud(w);
            else if (proyeccion > l2)
                distancia = Longitud(centro - malla.GetDestino(t));
            else
                distancia = std::fabs(Cruz(w, e)) / std::sqrt(l2);
            if (distancia < mejor) {
                mejor = distancia;
                elegido = t;
            }
        }
    }
    if (elegido == nullptr) return false;
    if (tramo != nullptr) *tramo = elegido;
    return true;
}

// ---- Push-out -------------------------------------------------------------------------------------

void GetVectorSalidaPoligono(Punto2D& salida, Punto2D punto, float radio, VolumenColision& volumen,
                             const ObjetivoVolumen& objetivo, float margen)
{
    salida = {};
    const Poligono2D& contorno = volumen.GetPoligonoMundo(objetivo.posicion, objetivo.angulo);
    if (!contorno.IsPuntoDentro(punto)) return;
    const uint32_t n = contorno.cuenta;
    // The inner side of an edge C -> B is its right for a counter-clockwise outline.
    const float signoDentro = AreaDobleContorno(contorno) < 0.0f ? 1.0f : -1.0f;
    float mejor = 1e8f;
    Punto2D pie, normal;
    bool hay = false;
    for (uint32_t k = 0; k < n; ++k) {
        const Punto2D b = Vertice(contorno, k == 0 ? n - 1 : k - 1), c = Vertice(contorno, k);
        const Punto2D arista = b - c, w = punto - c;
        const float l2 = arista.x * arista.x + arista.y * arista.y;
        if (l2 == 0.0f) continue;
        const float l = std::sqrt(l2);
        float t = signoDentro * Cruz(arista, w) / l;
        if (t < 0.0f) t = 0.0f;
        if (t < mejor) {
            mejor = t;
            const float u = (w.x * arista.x + w.y * arista.y) / l2;
            pie = {c.x + u * arista.x, c.y + u * arista.y};
            // Out of the outline: the side opposite to the inner one.
            normal = {-signoDentro * (-arista.y / l), -signoDentro * (arista.x / l)};
            hay = true;
        }
    }
    if (!hay) return;
    salida = {pie.x + (radio + margen) * normal.x - punto.x, pie.y + (radio + margen) * normal.y - punto.y};
}

namespace {

constexpr uint32_t PASO_GIRO_SALIDA = 23860929;  // 2 degrees
constexpr int32_t NUM_DIRECCIONES_SALIDA = 181;

// The first outline edge (closing edge first) that the ray from p along d crosses; false when none.
bool RayoContorno(const Poligono2D& contorno, Punto2D p, Punto2D d, Punto2D& cruce)
{
    const uint32_t n = contorno.cuenta;
    for (uint32_t k = 0; k < n; ++k) {
        const Punto2D s = Vertice(contorno, k == 0 ? n - 1 : k - 1), e = Vertice(contorno, k);
        const Punto2D arista = e - s, w = s - p;
        const float den = Cruz(d, arista);
        if (den == 0.0f) continue;
        const float t = Cruz(w, arista) / den, u = Cruz(w, d) / den;
        if (t >= 0.0f && u >= 0.0f && u < 1.0f) {
            cruce = {p.x + t * d.x, p.y + t * d.y};
            return true;
        }
    }
    return false;
}

}  // namespace

bool BuscaSalidaVolumen(Punto2D& salida, const PosMundo& movil, float radio, VolumenColision& volumen,
                        const ObjetivoVolumen& objetivo, float margen, int32_t clase, const FlagsMovimiento* filtro,
                        PoligonoMapa** poligonoSalida)
{
    if (poligonoSalida != nullptr) *poligonoSalida = nullptr;
    if (movil.poligono == nullptr) return false;
    MallaMapa& malla = GetMallaMapa();
    GeometriaEscenario* geometria = malla.GetGeometria(movil.poligono);
    const Vector3D desde{movil.x, movil.y, movil.z};
    const Punto2D p{movil.x, movil.y};
    Punto2D v;
    GetVectorSalidaPoligono(v, p, radio, volumen, objetivo, margen);
    PoligonoMapa* destino = malla.GetPoligonoDestino(geometria, desde, {p.x + v.x, p.y + v.y, movil.z}, movil.poligono);
    if (poligonoSalida != nullptr) *poligonoSalida = destino;
    if (IsPoligonoAptoMovilidad(clase, destino, filtro, false, false)) {
        salida = v;
        return true;
    }
    const Poligono2D& contorno = volumen.GetPoligonoMundo(objetivo.posicion, objetivo.angulo);
    for (int32_t k = 0; k < NUM_DIRECCIONES_SALIDA; ++k) {
        // Binary angles wrap: the turns are counted in unsigned arithmetic.
        const uint32_t vuelta = static_cast<uint32_t>(k / 2 + 1) * PASO_GIRO_SALIDA;
        const Punto2D d = Gira(v, static_cast<int32_t>(k % 2 == 0 ? vuelta : 0u - vuelta));
        Punto2D x;
        if (!RayoContorno(contorno, p, d, x)) continue;
        const Punto2D fuera = Unitario(x - p);
        const Vector3D x2{x.x + margen * fuera.x, x.y + margen * fuera.y, movil.z};
        PoligonoMapa* alcanzado = malla.GetPoligonoDestino(geometria, desde, x2, movil.poligono);
        if (alcanzado == nullptr || malla.BuscaOcupanteEnPunto(alcanzado, x2, nullptr)) continue;
        if (!IsPoligonoAptoMovilidad(clase, alcanzado, filtro, false, false)) continue;
        salida = {x2.x - p.x, x2.y - p.y};
        if (poligonoSalida != nullptr) *poligonoSalida = alcanzado;
        return true;
    }
    if (poligonoSalida != nullptr) *poligonoSalida = nullptr;
    return false;
}

bool ResuelveColisionPoligonoVolumen(Punto2D& salida, const PosMundo& movil, float radio, VolumenColision& volumen,
                                     const ObjetivoVolumen& objetivo, float margen, int32_t clase,
                                     const FlagsMovimiento* filtro, PoligonoMapa** poligonoSalida)
{
    if (volumen.tipo != VOLUMEN_POLIGONO) return false;
    return BuscaSalidaVolumen(salida, movil, radio, volumen, objetivo, margen, clase, filtro, poligonoSalida);
}

void GetVectorHaciaCilindro(Punto2D& salida, Punto2D punto, Punto2D centro, VolumenColision& cilindro)
{
    const Punto2D delta = centro - punto;
    const float d2 = delta.x * delta.x + delta.y * delta.y;
    const float r = cilindro.radio;
    // A squared distance against the squared radius: the point lies within the cylinder.
    if (d2 > 1e-6f && d2 <= r * r) {
        const float d = std::sqrt(d2);
        salida = {r * delta.x / d, r * delta.y / d};
    } else {
        salida = {};
    }
}

void GetVectorHaciaVolumen(Punto2D& salida, Punto2D punto, float radio, VolumenColision& volumen,
                           const ObjetivoVolumen& objetivo, float margen)
{
    if (volumen.tipo == VOLUMEN_CILINDRO)
        GetVectorHaciaCilindro(salida, punto, Plano(objetivo.posicion), volumen);
    else if (volumen.tipo == VOLUMEN_POLIGONO)
        GetVectorSalidaPoligono(salida, punto, radio, volumen, objetivo, margen);
}

int32_t GetVectorSalidaPoligonoMargen(Punto2D& salida, Punto2D punto, VolumenColision& volumen,
                                      const Vector3D& posicion, int32_t angulo, float margen)
{
    salida = {};
    const Poligono2D& contorno = volumen.GetPoligonoMundo(posicion, angulo);
    const uint32_t n = contorno.cuenta;
    if (!contorno.IsPuntoDentro(punto)) return static_cast<int32_t>(n);
    const float signoFuera = AreaDobleContorno(contorno) < 0.0f ? 1.0f : -1.0f;
    float mejor = -9999.0f;
    Punto2D pie = punto, normalFuera;
    for (uint32_t k = 0; k < n; ++k) {
        const Punto2D a = Vertice(contorno, k), b = Vertice(contorno, (k + 1) % n);
        const Punto2D arista = b - a, w = punto - a;
        const float l2 = arista.x * arista.x + arista.y * arista.y;
        if (l2 == 0.0f) continue;
        const float l = std::sqrt(l2);
        const float distancia = signoFuera * Cruz(arista, w) / l;
        if (distancia > mejor) {
            mejor = distancia;
            const float u = (w.x * arista.x + w.y * arista.y) / l2;
            pie = {a.x + u * arista.x, a.y + u * arista.y};
            normalFuera = {signoFuera * -arista.y / l, signoFuera * arista.x / l};
        }
    }
    // On the edge itself the way out is the edge's outward normal.
    Punto2D direccion = Unitario(pie - punto);
    if (direccion.x == 0.0f && direccion.y == 0.0f) direccion = normalFuera;
    const float longitud = std::fabs(mejor) + margen;
    salida = {direccion.x * longitud, direccion.y * longitud};
    return static_cast<int32_t>(n);
}
