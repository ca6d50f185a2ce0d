// Segment walks over the floor mesh: each crossing into a polygon may be refused by the walk's
// rules (walkable floor, flags, a predicate, a mobility class, the step limits, solids).
#include <algorithm>
#include <cmath>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/CortesVolumen.h"
#include "base/RegistroCaras.h"

ServiciosMovilidad g_ServiciosMovilidad;

namespace {

// The class limits and the admission go together: they read the mobility table and the movers'
// requirement sets. The map-zone test of a row asks the running mission logic.
const AltaGrupoCara ALTAS_MOVILIDAD[] = {
    {"g_ServiciosMovilidad", "class limits and admission of a mover's floor", "navigation",
     [] { return g_ServiciosMovilidad.limitesClase != nullptr && g_ServiciosMovilidad.aptoMovilidad != nullptr; }},
};

}  // namespace

namespace {

constexpr float SIN_SOLIDO = 1e8f;
// A move whose end lies further than this off the floor it reaches is refused.
constexpr float DESNIVEL_FINAL_MAXIMO = 3.0f;

enum class FinCamino { Libre, Tramo, Solido, Alcanzado };

// What refuses a crossing, and what else a walk looks at.
struct ReglasCamino {
    bool exigeTransitable = false;
    bool vetaFueraMapa = false;
    uint32_t flagsExigidos = 0;
    uint32_t flagsProhibidos = 0;
    FiltroPoligono filtro = nullptr;
    const void* datos = nullptr;
    bool usaSalto = false;
    float subida = 0.0f, bajada = 0.0f;
    bool permiteBajadas = false;
    int32_t clase = -1;
    const FlagsMovimiento* filtroMovilidad = nullptr;
    int32_t zona = -1;
    int32_t filaMapa = -1;
    bool solidos = false;
    const ReferenciaSolido* ignorado = nullptr;
    const TramoPoligono* objetivo = nullptr;
};

bool IsEnZona(const PoligonoMapa* p, int32_t zona)
{
    return zona >= 0 && zona < MAX_ZONAS_POLIGONO && (p->zonas[zona >> 5] & (1u << (zona & 31))) != 0;
}

// The step rule: a climb over `subida`, or a descent over `bajada`, is refused.
bool RechazaSalto(const TramoPoligono* e, float subida, float bajada, bool permiteBajadas)
{
    if (!e) return false;
    if (e->flags & TRAMO_BAJADA) return !permiteBajadas && e->salto > bajada;
    return e->salto > subida;
}

bool Rechaza(const ReglasCamino& r, const PoligonoMapa* n, const TramoPoligono* e)
{
    if (r.exigeTransitable && !n->IsTransitable()) return true;
    if (r.vetaFueraMapa && (n->flags & POLIGONO_FUERA_MAPA)) return true;
    if ((n->flags & r.flagsExigidos) != r.flagsExigidos || (n->flags & r.flagsProhibidos)) return true;
    if (r.filtro && !r.filtro(n, r.datos)) return true;
    if (r.clase >= 0 &&
        !(g_ServiciosMovilidad.aptoMovilidad && g_ServiciosMovilidad.aptoMovilidad(r.clase, n, r.filtroMovilidad)))
        return true;
    if (r.zona >= 0 && !IsEnZona(n, r.zona)) return true;
    if (r.filaMapa >= 0 && !IsPoligonoEnZonaIntendencia(r.filaMapa, n)) return true;
    return r.usaSalto && RechazaSalto(e, r.subida, r.bajada, r.permiteBajadas);
}

// Runs a started walk under the rules. A solid hit leaves its parameter in `c`.
FinCamino Camina(const GeometriaEscenario& g, const ReglasCamino& r, RecorridoSegmento& rec, ReferenciaSolido* solido,
                 float& c, bool solidosEnInicio = true)
{
    c = SIN_SOLIDO;
    const auto pruebaSolidos = [&]() {
        if (!r.solidos || !(rec.poligonoActual->flags & POLIGONO_HAY_BICHOS_ESQUIVAR)) return false;
        c = g.CompruebaSolidosTramo(rec, solido, r.ignorado);
        return c < SIN_SOLIDO;
    };
    if (solidosEnInicio && pruebaSolidos()) return FinCamino::Solido;
    while (rec.Siguiente()) {
        const TramoPoligono* e = rec.tramoCruzado;
        if (r.objetivo && (e == r.objetivo || (e && e->gemelo == r.objetivo))) return FinCamino::Alcanzado;
        if (Rechaza(r, rec.poligonoActual, e)) {
            rec.terminado = 1;
            return FinCamino::Tramo;
        }
        if (pruebaSolidos()) return FinCamino::Solido;
    }
    return rec.terminado ? FinCamino::Tramo : FinCamino::Libre;
}

template <class T>
void Pon(T* salida, const T& valor)
{
    if (salida) *salida = valor;
}

// The outputs of a walk stopped at an edge or a border.
void SalidaTramo(const RecorridoSegmento& rec, PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo)
{
    Pon(punto, rec.GetPuntoFinRecorrido());
    Pon(salida, rec.poligonoAnterior ? rec.poligonoAnterior : rec.poligonoActual);
    Pon(tramo, rec.tramoCruzado);
}

// The point where a solid stops the move: back 0.2 from the hit along the move (only when the
// hit lies more than 1 unit out, unless `siempre`), on the floor of the solid's polygon.
Vector3D PuntoAntesSolido(const RecorridoSegmento& rec, float c, bool siempre)
{
    const float l = rec.GetLongitud2d();
    Vector3D p = rec.inicio;
    if (l > 0.0f && (siempre || c * l > 1.0f)) {
        p = rec.PuntoEn(c);
        p.x -= 0.2f * rec.delta.x / l;
        p.y -= 0.2f * rec.delta.y / l;
    }
    p.z = rec.poligonoActual->GetAlturaEn(p.x, p.y);
    return p;
}

struct OpcionesMovimiento {
    bool retrocedeSiempre = false;
    bool alturaSoloSuperior = false;
    Vector3D* segundoPunto = nullptr;
};

// The moves that end on the floor: the outputs of MueveHasta and its variants.
bool Mueve(const GeometriaEscenario& g, const ReglasCamino& r, const Vector3D& inicio, const Vector3D& fin,
           PoligonoMapa* poligono, PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo,
           ReferenciaSolido* solido, const OpcionesMovimiento& opciones, bool solidosEnInicio = true)
{
    RecorridoSegmento rec;
    if (rec.Empieza(inicio, fin, poligono) != 0) return false;
    ReferenciaSolido encontrado;
    float c = SIN_SOLIDO;
    switch (Camina(g, r, rec, &encontrado, c, solidosEnInicio)) {
    case FinCamino::Tramo:
        SalidaTramo(rec, salida, punto, tramo);
        if (opciones.segundoPunto) *opciones.segundoPunto = rec.GetPunto();
        return false;
    case FinCamino::Solido: {
        const Vector3D p = PuntoAntesSolido(rec, c, opciones.retrocedeSiempre);
        Pon(punto, p);
        Pon(salida, rec.poligonoActual);
        Pon(tramo, static_cast<TramoPoligono*>(nullptr));
        if (solido) solido->Copia(encontrado);
        if (opciones.segundoPunto) {
            const float l = rec.GetLongitud2d();
            *opciones.segundoPunto = l > 0.0f ? rec.PuntoEn(c - 1.0f / l) : rec.inicio;
        }
        return false;
    }
    default: break;
    }
    PoligonoMapa* final = rec.poligonoActual;
    const bool mide = !opciones.alturaSoloSuperior || final->IsSuperior();
    if (mide && std::fabs(final->GetAlturaEn(fin.x, fin.y) - fin.z) > DESNIVEL_FINAL_MAXIMO) {
        Pon(punto, inicio);
        Pon(salida, poligono);
        return false;
    }
    Pon(salida, final);
    Pon(tramo, static_cast<TramoPoligono*>(nullptr));
    return true;
}

// A move refused before it starts: it stays where it is.
bool NoSeMueve(const Vector3D& inicio, PoligonoMapa* poligono, PoligonoMapa** salida, Vector3D* punto)
{
    Pon(punto, inicio);
    Pon(salida, poligono);
    return false;
}

// The step rule of a mobility class; false when the class has no limits to give.
bool ReglasDeClase(int32_t clase, const FlagsMovimiento* filtro, ReglasCamino& r)
{
    if (!g_ServiciosMovilidad.limitesClase || !g_ServiciosMovilidad.limitesClase(clase, r.subida, r.bajada))
        return false;
    r.exigeTransitable = true;
    r.usaSalto = true;
    r.clase = clase;
    r.filtroMovilidad = filtro;
    r.solidos = true;
    return true;
}

// A walk stopped at an edge, border or refusal: the plain outputs of IsCaminoLibre.
bool CaminoSimple(const GeometriaEscenario& g, const ReglasCamino& r, const Vector3D& inicio, const Vector3D& fin,
                  PoligonoMapa* poligono, PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo)
{
    RecorridoSegmento rec;
    if (rec.Empieza(inicio, fin, poligono) != 0) return false;
    float c = SIN_SOLIDO;
    if (Camina(g, r, rec, nullptr, c) != FinCamino::Libre) {
        SalidaTramo(rec, salida, punto, tramo);
        return false;
    }
    Pon(salida, rec.poligonoActual);
    Pon(punto, fin);
    Pon(tramo, static_cast<TramoPoligono*>(nullptr));
    return true;
}

// Heights of the two floors at the walk's crossing, and the parameter of that crossing.
struct Escalon {
    float t, anterior, siguiente;
};
Escalon EscalonEnCruce(const RecorridoSegmento& rec)
{
    const Punto2D c = rec.GetPuntoCruce2d();
    return {rec.t, rec.poligonoAnterior->GetAlturaEn(c.x, c.y), rec.poligonoActual->GetAlturaEn(c.x, c.y)};
}

// The height rule: whether a segment rising dz in all runs under the higher floor of the step.
bool BloqueaAltura(const Escalon& e, float z0, float dz)
{
    if (e.t != 0.0f) return dz < (std::max(e.anterior, e.siguiente) - z0) / e.t;
    return e.siguiente > e.anterior;
}

// Where the segment meets a polygon's plane (clamped to the segment).
Vector3D IntersectaSegmentoPlano(const Vector3D& a, const Vector3D& b, const PoligonoMapa& p)
{
    const float pa = p.IsPlano() ? 0.0f : p.a, pb = p.IsPlano() ? 0.0f : p.b;
    const Vector3D d{b.x - a.x, b.y - a.y, b.z - a.z};
    const float den = d.z - pa * d.x - pb * d.y;
    if (den == 0.0f) return a;
    const float t = std::clamp((pa * a.x + pb * a.y + p.c - a.z) / den, 0.0f, 1.0f);
    return {a.x + t * d.x, a.y + t * d.y, a.z + t * d.z};
}

}  // namespace

float GeometriaEscenario::CompruebaSolido(const RecorridoSegmento& recorrido, const ReferenciaSolido& candidato) const
{
    const Vector3D fin = recorrido.PuntoEn(1.0f);
    return PrimerCorteSegmentoVolumen(recorrido.inicio, fin, candidato.GetVolumen(), candidato.GetPosicion(),
                                      candidato.GetAngulo());
}

float GeometriaEscenario::CompruebaSolidosTramo(const RecorridoSegmento& recorrido, ReferenciaSolido* solido,
                                                const ReferenciaSolido* ignorado) const
{
    const PoligonoMapa* p = recorrido.poligonoActual;
    if (!p) return SIN_SOLIDO;
    float tSalida =
        p->CruceRecta({recorrido.inicio.x, recorrido.inicio.y}, {recorrido.delta.x, recorrido.delta.y}, nullptr);
    if (tSalida >= 1.0f || tSalida < 0.0f) tSalida = 1.0f;
    float mejor = SIN_SOLIDO;
    for (int32_t i = 0; i < p->ocupantes.GetCuenta(); ++i) {
        const ReferenciaSolido* r = p->ocupantes[i].get();
        if (!r || !r->IsValida()) continue;
        if (ignorado && r->GetBicho() == ignorado->GetBicho() && r->GetObjeto() == ignorado->GetObjeto()) continue;
        const float g = CompruebaSolido(recorrido, *r);
        if (g >= recorrido.t && g <= tSalida && g < mejor) {
            mejor = g;
            if (solido) solido->Copia(*r);
        }
    }
    return mejor;
}

bool GeometriaEscenario::IsCaminoLibre(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                       float subida, float bajada, PoligonoMapa** salida, Vector3D* punto,
                                       TramoPoligono** tramo) const
{
    ReglasCamino r;
    r.exigeTransitable = r.usaSalto = true;
    r.subida = subida, r.bajada = bajada;
    return CaminoSimple(*this, r, inicio, fin, poligono, salida, punto, tramo);
}

bool GeometriaEscenario::IsCaminoLibreSinAltura(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                                uint32_t flagsExigidos, uint32_t flagsProhibidos, PoligonoMapa** salida,
                                                Vector3D* punto) const
{
    ReglasCamino r;
    r.flagsExigidos = flagsExigidos, r.flagsProhibidos = flagsProhibidos;
    return CaminoSimple(*this, r, inicio, fin, poligono, salida, punto, nullptr);
}

bool GeometriaEscenario::IsCaminoLibreFiltro(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                             float subida, float bajada, PoligonoMapa** salida, Vector3D* punto) const
{
    ReglasCamino r;
    r.exigeTransitable = r.usaSalto = r.vetaFueraMapa = true;
    r.subida = subida, r.bajada = bajada;
    return CaminoSimple(*this, r, inicio, fin, poligono, salida, punto, nullptr);
}

bool GeometriaEscenario::MueveHastaFiltro(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                          float subida, float bajada, FiltroPoligono filtro, const void* datos,
                                          PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo) const
{
    ReglasCamino r;
    r.usaSalto = true;
    r.subida = subida, r.bajada = bajada;
    r.filtro = filtro, r.datos = datos;
    return CaminoSimple(*this, r, inicio, fin, poligono, salida, punto, tramo);
}

bool GeometriaEscenario::MueveHasta(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida,
                                    float bajada, FiltroPoligono filtro, const void* datos, PoligonoMapa** salida,
                                    Vector3D* punto, TramoPoligono** tramo, const ReferenciaSolido* ignorado,
                                    ReferenciaSolido* solido) const
{
    ReglasCamino r;
    r.usaSalto = r.solidos = true;
    r.subida = subida, r.bajada = bajada;
    r.filtro = filtro, r.datos = datos;
    r.ignorado = ignorado;
    return Mueve(*this, r, inicio, fin, poligono, salida, punto, tramo, solido, {});
}

namespace {
bool IsPoligonoSecoTransitable(const PoligonoMapa* p, const void*)
{
    return p->IsTransitable() && p->tipoTerreno != TERRENO_AGUA && p->tipoTerreno != TERRENO_ORILLA &&
           p->tipoTerreno != TERRENO_SUBMARINO && !(p->flags & (POLIGONO_DEJAN_HUELLAS | POLIGONO_ALAMBRADA));
}
}  // namespace

bool GeometriaEscenario::MueveHastaSimple(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                          float subida, float bajada, PoligonoMapa** salida, Vector3D* punto,
                                          const ReferenciaSolido* ignorado) const
{
    return MueveHasta(inicio, fin, poligono, subida, bajada, IsPoligonoSecoTransitable, nullptr, salida, punto, nullptr,
                      ignorado, nullptr);
}

bool GeometriaEscenario::MueveHastaPuerta(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                          float subida, float bajada, FiltroPoligono filtro, const void* datos,
                                          PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo,
                                          const ReferenciaSolido* ignorado) const
{
    return MueveHasta(inicio, fin, poligono, subida, bajada, filtro, datos, salida, punto, tramo, ignorado, nullptr);
}

bool GeometriaEscenario::MueveHastaConVolumen(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                              int32_t clase, PoligonoMapa** salida, Vector3D* punto,
                                              const FlagsMovimiento* filtro, const ReferenciaSolido* ignorado) const
{
    ReglasCamino r;
    if (!poligono || !ReglasDeClase(clase, filtro, r)) return NoSeMueve(inicio, poligono, salida, punto);
    r.ignorado = ignorado;
    OpcionesMovimiento o;
    o.retrocedeSiempre = true;
    return Mueve(*this, r, inicio, fin, poligono, salida, punto, nullptr, nullptr, o);
}

bool GeometriaEscenario::MueveHastaConVolumenB(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                               int32_t clase, FiltroPoligono predicado, const void* datos,
                                               PoligonoMapa** salida, Vector3D* punto, Vector3D* segundoPunto,
                                               const FlagsMovimiento* filtro, TramoPoligono** tramo,
                                               const ReferenciaSolido* ignorado, uint32_t filtroExtra,
                                               bool permiteCaidas) const
{
    ReglasCamino r;
    if (!poligono || !ReglasDeClase(clase, filtro, r)) return NoSeMueve(inicio, poligono, salida, punto);
    r.filtro = predicado, r.datos = datos;
    // The extra word is the caller's: the admission of a polygon reads only the requirement set.
    static_cast<void>(filtroExtra);
    r.permiteBajadas = permiteCaidas;
    r.ignorado = ignorado;
    OpcionesMovimiento o;
    o.retrocedeSiempre = true;
    o.segundoPunto = segundoPunto;
    return Mueve(*this, r, inicio, fin, poligono, salida, punto, tramo, nullptr, o);
}

bool GeometriaEscenario::MueveHastaConVolumenZonas(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                                   int32_t clase, int32_t zona, PoligonoMapa** salida, Vector3D* punto,
                                                   const FlagsMovimiento* filtro,
                                                   const ReferenciaSolido* ignorado) const
{
    ReglasCamino r;
    if (!poligono || !ReglasDeClase(clase, filtro, r)) return NoSeMueve(inicio, poligono, salida, punto);
    r.zona = zona;
    r.ignorado = ignorado;
    OpcionesMovimiento o;
    o.retrocedeSiempre = true;
    return Mueve(*this, r, inicio, fin, poligono, salida, punto, nullptr, nullptr, o, IsEnZona(poligono, zona));
}

bool GeometriaEscenario::MueveHastaConVolumenMapa(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                                  int32_t fila, int32_t clase, PoligonoMapa** salida, Vector3D* punto,
                                                  const FlagsMovimiento* filtro, const ReferenciaSolido* ignorado) const
{
    ReglasCamino r;
    if (!poligono || fila < 0 || !ReglasDeClase(clase, filtro, r) || !IsPoligonoEnZonaIntendencia(fila, poligono))
        return NoSeMueve(inicio, poligono, salida, punto);
    r.filaMapa = fila;
    r.ignorado = ignorado;
    OpcionesMovimiento o;
    o.retrocedeSiempre = true;
    o.alturaSoloSuperior = true;
    return Mueve(*this, r, inicio, fin, poligono, salida, punto, nullptr, nullptr, o);
}

namespace {
// The walks towards a target edge, with or without the solids on the way.
bool HastaTramo(const GeometriaEscenario& g, const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                float subida, float bajada, const TramoPoligono* objetivo, bool* alcanzado, PoligonoMapa** salida,
                Vector3D* punto, bool solidos, const ReferenciaSolido* ignorado)
{
    Pon(alcanzado, false);
    ReglasCamino r;
    r.exigeTransitable = r.usaSalto = true;
    r.subida = subida, r.bajada = bajada;
    r.objetivo = objetivo;
    r.solidos = solidos;
    r.ignorado = ignorado;
    RecorridoSegmento rec;
    if (rec.Empieza(inicio, fin, poligono) != 0) return false;
    float c = SIN_SOLIDO;
    switch (Camina(g, r, rec, nullptr, c)) {
    case FinCamino::Alcanzado:
        Pon(alcanzado, true);
        Pon(salida, rec.poligonoActual);
        Pon(punto, rec.GetPuntoFinal(fin));
        return true;
    case FinCamino::Tramo: SalidaTramo(rec, salida, punto, nullptr); return false;
    case FinCamino::Solido:
        Pon(salida, rec.poligonoActual);
        Pon(punto, PuntoAntesSolido(rec, c, false));
        return false;
    default:
        Pon(salida, rec.poligonoActual);
        Pon(punto, fin);
        return true;
    }
}
}  // namespace

bool GeometriaEscenario::AlcanzaTramo(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, float subida,
                                      float bajada, const TramoPoligono* objetivo, bool* alcanzado,
                                      PoligonoMapa** salida, Vector3D* punto) const
{
    return HastaTramo(*this, inicio, fin, poligono, subida, bajada, objetivo, alcanzado, salida, punto, false, nullptr);
}

bool GeometriaEscenario::MueveHastaConSolidos(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                              float subida, float bajada, const TramoPoligono* objetivo,
                                              bool* alcanzado, PoligonoMapa** salida, Vector3D* punto,
                                              const ReferenciaSolido* ignorado) const
{
    return HastaTramo(*this, inicio, fin, poligono, subida, bajada, objetivo, alcanzado, salida, punto, true, ignorado);
}

bool GeometriaEscenario::IsCaminoMovilidad(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                           int32_t clase, PoligonoMapa** salida, Vector3D* punto) const
{
    ReglasCamino r;
    if (!poligono || !ReglasDeClase(clase, nullptr, r)) return NoSeMueve(inicio, poligono, salida, punto);
    r.solidos = false;
    return CaminoSimple(*this, r, inicio, fin, poligono, salida, punto, nullptr);
}

TramoPoligono* GeometriaEscenario::BuscaTramoNoTransitable(Punto2D inicio, Punto2D fin, PoligonoMapa* poligono,
                                                           float subida, float bajada, PoligonoMapa** salida) const
{
    Pon(salida, static_cast<PoligonoMapa*>(nullptr));
    RecorridoSegmento rec;
    if (rec.Empieza({inicio.x, inicio.y, 0.0f}, {fin.x, fin.y, 0.0f}, poligono) != 0) return nullptr;
    TramoPoligono* encontrado = nullptr;
    while (rec.Siguiente())
        if (!encontrado &&
            (!rec.poligonoActual->IsTransitable() || RechazaSalto(rec.tramoCruzado, subida, bajada, false)))
            encontrado = rec.tramoCruzado;
    if (!rec.terminado) Pon(salida, rec.poligonoActual);
    return encontrado;
}

bool GeometriaEscenario::BuscaTramoTransitable(Punto2D inicio, Punto2D fin, PoligonoMapa* poligono,
                                               TramoPoligono** tramo, float* t) const
{
    Pon(tramo, static_cast<TramoPoligono*>(nullptr));
    Pon(t, 1.0f);
    RecorridoSegmento rec;
    if (rec.Empieza({inicio.x, inicio.y, 0.0f}, {fin.x, fin.y, 0.0f}, poligono) != 0) return false;
    while (rec.Siguiente())
        if (rec.poligonoActual->IsTransitable()) {
            Pon(tramo, rec.tramoCruzado);
            Pon(t, rec.t);
            return true;
        }
    return false;
}

bool GeometriaEscenario::IsPasoBajoAltura(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                          float limite) const
{
    RecorridoSegmento rec;
    if (rec.Empieza(inicio, fin, poligono) != 0) return true;
    while (rec.Siguiente()) {
        const Vector3D p = rec.GetPuntoTrasCruce();
        const float hp = rec.poligonoAnterior->GetAlturaEn(p.x, p.y);
        const float hn = rec.poligonoActual->GetAlturaEn(p.x, p.y);
        if (hn > hp && p.z < hn && std::fabs(hn - inicio.z) > limite) return false;
    }
    return true;
}

namespace {
// The walks under the height rule; `transitable` also refuses floors nobody walks on.
bool CaminoAltura(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono, PoligonoMapa** salida,
                  Vector3D* punto, TramoPoligono** tramo, bool transitable)
{
    RecorridoSegmento rec;
    if (rec.Empieza(inicio, fin, poligono) != 0) return false;
    float dz = fin.z - inicio.z;
    if (std::fabs(dz) < 0.0001f) dz = 0.0f;
    bool bloqueado = false;
    while (rec.Siguiente())
        if ((transitable && !rec.poligonoActual->IsTransitable()) || BloqueaAltura(EscalonEnCruce(rec), inicio.z, dz)) {
            rec.terminado = 1;
            bloqueado = true;
            break;
        }
    bloqueado = bloqueado || rec.terminado;
    if (!bloqueado) {
        PoligonoMapa* final = rec.poligonoActual;
        Pon(salida, final);
        Pon(tramo, static_cast<TramoPoligono*>(nullptr));
        const bool extension = rec.delta.x != 0.0f || rec.delta.y != 0.0f || rec.delta.z != 0.0f;
        if (extension && final->GetAlturaEn(fin.x, fin.y) > fin.z) {
            Pon(punto, IntersectaSegmentoPlano(inicio, fin, *final));
            return false;
        }
        Pon(punto, fin);
        return true;
    }
    PoligonoMapa* anterior = rec.poligonoAnterior ? rec.poligonoAnterior : rec.poligonoActual;
    Pon(salida, anterior);
    Pon(tramo, rec.tramoCruzado);
    const Vector3D cruce = rec.GetPunto();
    if (transitable || cruce.z >= anterior->GetAlturaEn(cruce.x, cruce.y))
        Pon(punto, rec.GetPuntoAntesCruce());
    else
        Pon(punto, IntersectaSegmentoPlano(inicio, fin, *anterior));
    return false;
}
}  // namespace

bool GeometriaEscenario::IsCaminoLibreAltura(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                             PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo) const
{
    return CaminoAltura(inicio, fin, poligono, salida, punto, tramo, false);
}

bool GeometriaEscenario::IsCaminoLibreTransitable(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                                  PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo) const
{
    return CaminoAltura(inicio, fin, poligono, salida, punto, tramo, true);
}

bool GeometriaEscenario::BuscaPoligonoApoyo(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                            PoligonoMapa** salida, Vector3D* punto, bool* bloqueado) const
{
    Pon(bloqueado, false);
    RecorridoSegmento rec;
    if (rec.Empieza(inicio, fin, poligono) != 0) return false;
    const float dz = fin.z - inicio.z;
    float pendiente = -1e30f, alto = 0.0f;
    bool hayPendiente = false, cerrado = false;
    Punto2D cruce;
    PoligonoMapa* antes = nullptr;
    RecorridoSegmento alBloquear;
    while (rec.Siguiente()) {
        const Escalon e = EscalonEnCruce(rec);
        if (e.t == 0.0f) {
            if (e.siguiente > e.anterior && !cerrado) cerrado = true, alBloquear = rec;
            continue;
        }
        const float s = (std::max(e.anterior, e.siguiente) - inicio.z) / e.t;
        if (!hayPendiente || s > pendiente) {
            hayPendiente = true;
            pendiente = s, alto = std::max(e.anterior, e.siguiente);
            cruce = rec.GetPuntoCruce2d();
            antes = rec.poligonoAnterior;
        }
    }
    if (rec.terminado && !cerrado) cerrado = true, alBloquear = rec;
    Pon(bloqueado, cerrado);
    if (!hayPendiente || dz > pendiente) {
        if (!cerrado) {
            Pon(salida, rec.poligonoActual);
            Pon(punto, fin);
        } else {
            Pon(salida, alBloquear.poligonoAnterior ? alBloquear.poligonoAnterior : alBloquear.poligonoActual);
            Pon(punto, alBloquear.GetPuntoAntesCruce());
        }
        return true;
    }
    antes->AcercaAlCentro(cruce.x, cruce.y);
    Pon(salida, antes);
    Pon(punto, Vector3D{cruce.x, cruce.y, std::max(antes->GetAlturaEn(cruce.x, cruce.y), alto)});
    return false;
}

bool GeometriaEscenario::IsPoligonoAlcanzableRecto(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                                   const PoligonoMapa* objetivo, Vector3D* punto,
                                                   RecorridoSegmento* recorrido) const
{
    RecorridoSegmento rec;
    if (rec.Empieza(inicio, fin, poligono) != 0) return false;
    bool parado = false;
    while (rec.Avanza()) {
        const TramoPoligono* e = rec.tramoCruzado;
        if ((rec.poligonoActual->flags & POLIGONO_HASTA_TECHO) || (e->vecino && e->gemelo && e->gemelo->gemelo != e)) {
            parado = true;
            break;
        }
    }
    if (rec.poligonoCaida) Pon(punto, rec.puntoCaida);
    if (recorrido) *recorrido = rec;
    return !parado && !rec.terminado && rec.poligonoActual == objetivo;
}

bool GeometriaEscenario::GetPoligonoFinSegmento(const Vector3D& inicio, const Vector3D& fin, PoligonoMapa* poligono,
                                                PoligonoMapa** salida, Vector3D* punto, TramoPoligono** tramo) const
{
    return CaminoSimple(*this, ReglasCamino{}, inicio, fin, poligono, salida, punto, tramo);
}

bool GeometriaEscenario::GetPoligonoFinSegmentoFiltro(const Vector3D& inicio, const Vector3D& fin,
                                                      PoligonoMapa* poligono, FiltroPoligono filtro, const void* datos,
                                                      PoligonoMapa** salida, Vector3D* punto,
                                                      TramoPoligono** tramo) const
{
    RecorridoSegmento rec;
    if (rec.Empieza(inicio, fin, poligono) != 0) return false;
    while (rec.Avanza())
        if (filtro && !filtro(rec.poligonoActual, datos)) {
            rec.terminado = 1;
            Pon(salida, rec.poligonoAnterior);
            Pon(punto, rec.GetPunto());
            Pon(tramo, rec.tramoCruzado);
            return false;
        }
    Pon(salida, rec.poligonoActual);
    Pon(punto, rec.terminado ? rec.GetPunto() : fin);
    Pon(tramo, rec.terminado ? rec.tramoCruzado : nullptr);
    return !rec.terminado;
}
