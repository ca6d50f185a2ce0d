#include "Juego/Mapa/CreadorTramosPared.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Juego/Geometria/CuerpoBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/Poligono2D.h"

namespace {

// The cylinder's work list holds this many polygons; polygons beyond it are not reached.
constexpr size_t MAX_TRABAJO_CILINDRO = 20;

// A new section is copied from this one: a copy is a few wide moves, where building it in place
// clears it with a slow string store.
const TramoPared kTramoVacio{};

Punto2D PuntoTramo(const TramoPoligono& e, float t) { return {e.origen->x + t * e.dx, e.origen->y + t * e.dy}; }

// The parameter along the edge of a point on its line.
float ParametroEnTramo(const TramoPoligono& e, Punto2D p)
{
    const float l2 = e.dx * e.dx + e.dy * e.dy;
    if (!(l2 > 0.0f)) return 0.0f;
    return ((p.x - e.origen->x) * e.dx + (p.y - e.origen->y) * e.dy) / l2;
}

void PonArista(const ReferenciaSolido& s, int32_t indice, float arista[4])
{
    CuerpoBicho* b = s.GetBicho();
    if (b == nullptr || indice < 0 || b->GetVolumenColision() == nullptr ||
        b->GetVolumenColision()->GetTipo() != VOLUMEN_POLIGONO)
        return;
    const Poligono2D& c =
        b->GetVolumenColision()->GetPoligonoMundo(b->GetPosicion(), static_cast<int32_t>(b->GetAngulo()));
    if (c.cuenta == 0 || static_cast<uint32_t>(indice) >= c.cuenta) return;
    const VerticePoligono2D& a = c.vertices[indice];
    const VerticePoligono2D& z = c.vertices[(indice + 1) % c.cuenta];
    arista[0] = a.x, arista[1] = a.y, arista[2] = z.x, arista[3] = z.y;
}

}  // namespace

int32_t CreadorTramosPared::Inicializa()
{
    if (configurado) LimpiaMarcados();
    marcados.clear();
    numActualizacion = 1;
    listasCortes.clear();
    listasCortes.reserve(200);
    numListasCortes = 0;
    configurado = 1;
    return 0;
}

void CreadorTramosPared::VaciaPoligono(PoligonoMapa* p)
{
    for (int32_t i = 0; i < p->ocupantes.GetCuenta(); ++i)
        if (p->ocupantes[i]) reservaReferencias.push_back(std::move(p->ocupantes[i]));
    p->ocupantes.Trunca(0);
    for (ContornoPoligono& c : p->contornos) reservaContornos.push_back(std::move(c));
    p->contornos.clear();
    p->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    for (uint16_t i = 0; i < p->numTramos; ++i)
        if (p->tramos[i].tramosPared) reservaListas.push_back(std::move(p->tramos[i].tramosPared));
}

std::unique_ptr<std::vector<TramoPared>> CreadorTramosPared::TomaLista()
{
    // Every list has room for a few sections, so that a list kept from an edge of one section
    // rarely has to grow on an edge that solids cut.
    constexpr size_t kSecciones = 4;
    if (reservaListas.empty()) {
        auto l = std::make_unique<std::vector<TramoPared>>();
        l->reserve(kSecciones);
        return l;
    }
    std::unique_ptr<std::vector<TramoPared>> l = std::move(reservaListas.back());
    reservaListas.pop_back();
    l->clear();
    if (l->capacity() < kSecciones) l->reserve(kSecciones);
    // The lists kept are scattered over the heap: the next ones are asked for ahead.
    const size_t n = reservaListas.size();
    if (n >= 4) __builtin_prefetch(reservaListas[n - 4].get());
    if (n >= 2) __builtin_prefetch(reservaListas[n - 2]->data(), 1);
    return l;
}

void CreadorTramosPared::LimpiaMarcados()
{
    for (PoligonoMapa* p : marcados) VaciaPoligono(p);
    marcados.clear();
}

void CreadorTramosPared::Libera()
{
    LimpiaMarcados();
    listasCortes.clear();
    numListasCortes = 0;
    ocupadosAhora.clear();
    registro.clear();
    pasada.clear();
    siguiente.clear();
    salidos.clear();
    cambiados.clear();
    procesados.clear();
    geometrias.clear();
    ranuras.clear();
    ranurasUsadas = 0;
    estados.clear();
    estadosLibres.clear();
    reservaReferencias.clear();
    reservaListas.clear();
    reservaContornos.clear();
    configurado = 0;
}

size_t CreadorTramosPared::GetMemoria() const
{
    auto bytes = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    size_t n = bytes(listasCortes) + bytes(marcados) + bytes(ocupadosAhora) + bytes(pasada) + bytes(siguiente) +
               bytes(salidos) + bytes(cambiados) + bytes(procesados) + bytes(geometrias) + bytes(otrosTramos) +
               bytes(ranuras) + bytes(estados) + bytes(estadosLibres) + bytes(reservaReferencias) +
               bytes(reservaListas) + bytes(reservaContornos) + bytes(trabajo) + bytes(cubiertos) +
               bytes(tramosPoligono) + bytes(propios) + bytes(regiones) + bytes(registro) +
               size_t(bajoVolumen.GetCapacidad()) * sizeof(PoligonoMapa*);
    for (const ListaCortes& l : listasCortes) n += bytes(l.cortes);
    for (const GeometriaConocida& g : geometrias) n += bytes(g.listaDeTramo);
    for (const EstadoBicho& e : estados) n += e.ocupados.GetMemoria();
    n += reservaReferencias.size() * sizeof(ReferenciaSolido);
    for (const auto& l : reservaListas) n += sizeof(*l) + bytes(*l);
    for (const ContornoPoligono& c : reservaContornos) n += bytes(c.cuerdas);
    return n;
}

void CreadorTramosPared::AnadeBicho(CuerpoBicho* b)
{
    if (b == nullptr) return;
    b->MarcaPosicionCambiada();
    salidos.erase(std::remove(salidos.begin(), salidos.end(), b), salidos.end());
    if (b->GetPoligono() != nullptr) RegistraGeometria(b->GetPoligono()->geometria);
}

void CreadorTramosPared::QuitaBicho(CuerpoBicho* b)
{
    if (b == nullptr) return;
    b->MarcaPosicionCambiada();
    if (std::find(salidos.begin(), salidos.end(), b) == salidos.end()) salidos.push_back(b);
}

void CreadorTramosPared::RegistraGeometria(GeometriaEscenario* g)
{
    if (g == nullptr) return;
    for (const GeometriaConocida& c : geometrias)
        if (c.geometria == g) return;
    geometrias.push_back({g, {}});
}

void CreadorTramosPared::AvanzaMarcasPoligonos()
{
    for (GeometriaConocida& c : geometrias) IncrementaMarcaVisitaPoligonos(c.geometria);
}

int32_t* CreadorTramosPared::Lugar(const TramoPoligono* e)
{
    GeometriaEscenario* g = e->poligono != nullptr ? e->poligono->geometria : nullptr;
    if (g == nullptr || g->tramos == nullptr || e < g->tramos || e >= g->tramos + g->numTramos) {
        // An edge of no scene, or kept outside its scene's edge array: looked up among this
        // update's others.
        for (auto& [tramo, lista] : otrosTramos)
            if (tramo == e) return &lista;
        otrosTramos.push_back({e, -1});
        return &otrosTramos.back().second;
    }
    RegistraGeometria(g);
    for (GeometriaConocida& c : geometrias) {
        if (c.geometria != g) continue;
        if (c.listaDeTramo.size() != g->numTramos) c.listaDeTramo.assign(g->numTramos, -1);
        return &c.listaDeTramo[size_t(e - g->tramos)];
    }
    return nullptr;
}

bool CreadorTramosPared::IsVisitado(const PoligonoMapa* p) const
{
    return p->geometria != nullptr && p->marcaVisita == p->geometria->marcaVisitaPoligonos;
}

void CreadorTramosPared::Visita(PoligonoMapa* p)
{
    if (p->geometria != nullptr) p->marcaVisita = p->geometria->marcaVisitaPoligonos;
}

bool CreadorTramosPared::IsTramoMarcado(const TramoPoligono* t) const
{
    const GeometriaEscenario* g = t->poligono != nullptr ? t->poligono->geometria : nullptr;
    return g != nullptr && t->marcaVisita == g->marcaVisitaTramos;
}

namespace {
CuerpoBicho* const kBorrada = reinterpret_cast<CuerpoBicho*>(uintptr_t(1));
}

size_t CreadorTramosPared::Ranura(const CuerpoBicho* b) const
{
    const size_t mascara = ranuras.size() - 1;
    size_t i = size_t((uint64_t(reinterpret_cast<uintptr_t>(b)) * 0x9E3779B97F4A7C15ull) >> 32) & mascara;
    size_t borrada = SIZE_MAX;
    for (;; i = (i + 1) & mascara) {
        const CuerpoBicho* c = ranuras[i].bicho;
        if (c == b) return i;
        if (c == nullptr) return borrada != SIZE_MAX ? borrada : i;
        if (c == kBorrada && borrada == SIZE_MAX) borrada = i;
    }
}

CreadorTramosPared::EstadoBicho* CreadorTramosPared::BuscaEstado(CuerpoBicho* b)
{
    if (ranuras.empty()) return nullptr;
    const RanuraEstado& r = ranuras[Ranura(b)];
    return r.bicho == b ? &estados[size_t(r.indice)] : nullptr;
}

CreadorTramosPared::EstadoBicho& CreadorTramosPared::Estado(CuerpoBicho* b)
{
    if (EstadoBicho* e = BuscaEstado(b)) return *e;
    // At most half the slots in use or cleared: the table doubles, keeping only the bichos.
    if (2 * (ranurasUsadas + 1) > ranuras.size()) {
        std::vector<RanuraEstado> viejas = std::move(ranuras);
        ranuras.assign(std::max<size_t>(64, viejas.size() * 2), RanuraEstado{});
        ranurasUsadas = 0;
        for (const RanuraEstado& r : viejas)
            if (r.bicho != nullptr && r.bicho != kBorrada) {
                ranuras[Ranura(r.bicho)] = r;
                ++ranurasUsadas;
            }
    }
    int32_t indice;
    if (!estadosLibres.empty()) {
        indice = estadosLibres.back();
        estadosLibres.pop_back();
    } else {
        indice = int32_t(estados.size());
        estados.emplace_back();
    }
    RanuraEstado& r = ranuras[Ranura(b)];
    if (r.bicho == nullptr) ++ranurasUsadas;
    r = {b, indice};
    return estados[size_t(indice)];
}

void CreadorTramosPared::BorraEstado(CuerpoBicho* b)
{
    if (ranuras.empty()) return;
    RanuraEstado& r = ranuras[Ranura(b)];
    if (r.bicho != b) return;
    EstadoBicho& e = estados[size_t(r.indice)];
    e.marcaEsqu = 0;
    e.marcaRegistro = 0;
    e.ocupados.Vacia();
    estadosLibres.push_back(r.indice);
    r = {kBorrada, -1};
}

bool CreadorTramosPared::Toma(CuerpoBicho* b, std::vector<CuerpoBicho*>& lista)
{
    // The bicho's wall-builder word holds the update that last took it.
    if (b->GetPalabraCreadorTramos() == numActualizacion) return false;
    b->SetPalabraCreadorTramos(numActualizacion);
    lista.push_back(b);
    return true;
}

void CreadorTramosPared::RecogeAfectados(CuerpoBicho* b, std::vector<CuerpoBicho*>& lista)
{
    // Taken already as a neighbour of one before it, it still has the solids where it now stands
    // taken: their polygons get its new sections.
    Toma(b, lista);
    if (b->GetVolumenColision() == nullptr || b->GetPoligono() == nullptr) return;
    RegistraGeometria(b->GetPoligono()->geometria);
    CArrayDin<PoligonoMapa*>& bajo = bajoVolumen;
    bajo.Trunca(0);
    if (b->GetVolumenColision()->GetTipo() == VOLUMEN_CILINDRO && b->GetPoligono()->geometria != nullptr) {
        // The polygons the cylinder will occupy, by the same walk that occupies them, without its
        // cuts (and every neighbour across a covered edge): the bichos on them are rebuilt too.
        AvanzaMarcasPoligonos();
        RecorreCilindro<false>(b);
    } else {
        RecogePoligonosBajoVolumen(*b->GetVolumenColision(), b->GetPosicion(), b->GetPoligono(),
                                   static_cast<int32_t>(b->GetAngulo()), bajo, nullptr);
    }
    for (int32_t i = 0; i < bajo.GetCuenta(); ++i) {
        PoligonoMapa* p = bajo[i];
        if (!(p->flags & POLIGONO_HAY_BICHOS_ESQUIVAR)) continue;
        for (int32_t k = 0; k < p->ocupantes.GetCuenta(); ++k) {
            const ReferenciaSolido* r = p->ocupantes[k].get();
            if (r != nullptr && r->GetBicho() != nullptr) Toma(r->GetBicho(), lista);
        }
    }
}

void CreadorTramosPared::Propaga()
{
    while (!pasada.empty()) {
        siguiente.clear();
        for (CuerpoBicho* s : pasada) {
            const PoligonosOcupados& ocupados = Estado(s).ocupados;
            for (uint32_t i = 0; i < ocupados.GetCuenta(); ++i) {
                PoligonoMapa* p = ocupados[i];
                if (IsVisitado(p)) continue;
                Visita(p);
                for (int32_t k = 0; k < p->ocupantes.GetCuenta(); ++k) {
                    const ReferenciaSolido* r = p->ocupantes[k].get();
                    if (r != nullptr && r->GetBicho() != nullptr) Toma(r->GetBicho(), siguiente);
                }
            }
        }
        cambiados.insert(cambiados.end(), siguiente.begin(), siguiente.end());
        pasada.swap(siguiente);
    }
}

void CreadorTramosPared::Actualiza(CuerpoBicho* const* esqu, int32_t numEsqu)
{
    if (!configurado) return;
    ++numActualizacion;
    registro.clear();
    procesados.clear();
    cambiados.clear();
    pasada.clear();
    for (int32_t i = 0; i < numEsqu; ++i) {
        CuerpoBicho* b = esqu[i];
        if (b == nullptr) continue;
        Estado(b).marcaEsqu = numActualizacion;
        if (b->HaCambiadoPosicion()) RecogeAfectados(b, pasada);
    }
    for (CuerpoBicho* b : salidos) RecogeAfectados(b, pasada);
    AvanzaMarcasPoligonos();
    cambiados = pasada;
    Propaga();

    for (CuerpoBicho* b : cambiados) Estado(b).ocupados.Vacia();
    size_t quedan = 0;
    for (PoligonoMapa* p : marcados) {
        if (!IsVisitado(p)) {
            marcados[quedan++] = p;
            continue;
        }
        VaciaPoligono(p);
    }
    marcados.resize(quedan);
    if (cambiados.empty()) return;

    // The departed have been cleared; they are forgotten.
    for (CuerpoBicho* b : salidos) {
        if (Estado(b).marcaEsqu != numActualizacion) BorraEstado(b);
    }
    salidos.clear();
    numListasCortes = 0;
    otrosTramos.clear();
    ocupadosAhora.clear();
    for (GeometriaConocida& c : geometrias) IncrementaMarcaVisitaTramos(c.geometria);

    for (CuerpoBicho* b : cambiados) {
        EstadoBicho* estado = BuscaEstado(b);
        if (estado == nullptr || estado->marcaEsqu != numActualizacion) continue;
        AvanzaMarcasPoligonos();
        referencia.SetBicho(b);
        estadoActual = estado;
        if (b->GetVolumenColision() != nullptr && b->GetPoligono() != nullptr &&
            b->GetPoligono()->geometria != nullptr) {
            if (b->GetVolumenColision()->GetTipo() == VOLUMEN_CILINDRO)
                ProcesaCilindro(b, *estado);
            else if (b->GetVolumenColision()->GetTipo() == VOLUMEN_POLIGONO)
                ProcesaPoligono(b);
        }
        b->SetPosicionAnterior(b->GetPosicion());
        b->SetAnguloAnterior(b->GetAngulo());
        procesados.push_back(b);
    }
    referencia.Vacia();
    estadoActual = nullptr;

    for (int32_t i = 0; i < numListasCortes; ++i) ConstruyeTramos(listasCortes[static_cast<size_t>(i)]);
    for (PoligonoMapa* p : ocupadosAhora) {
        // Edges no solid cut get one section from end to end; then the polygon's sections in
        // order, for its regions and contours.
        tramosPoligono.clear();
        bool conSolidos = false;
        for (uint16_t i = 0; i < p->numTramos; ++i) {
            TramoPoligono& e = p->tramos[i];
            if (!e.tramosPared) {
                e.tramosPared = TomaLista();
                TramoPared& s = e.tramosPared->emplace_back(kTramoVacio);
                s.inicio[0] = e.origen->x, s.inicio[1] = e.origen->y;
                s.fin[0] = e.destino->x, s.fin[1] = e.destino->y;
            }
            for (TramoPared& s : *e.tramosPared) {
                tramosPoligono.push_back(&s);
                conSolidos = conSolidos || s.solidoInicio.IsValida();
            }
        }
        // Regions follow the sections that start at an occupant: with none, every region stays.
        if (conSolidos) AsignaRegiones(p);
        ConstruyeContornos(p);
        marcados.push_back(p);
    }
}

void CreadorTramosPared::Ocupa(PoligonoMapa* p)
{
    if (!(p->flags & POLIGONO_HAY_BICHOS_ESQUIVAR)) {
        p->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
        p->contornos.clear();
        ocupadosAhora.push_back(p);
    }
    // Room for a few occupants at once, kept when the polygon is cleared.
    if (!p->ocupantes.IsInicializado()) p->ocupantes.Inicializa(4, 4);
    const int32_t i = p->ocupantes.Anade(1);
    if (i >= 0) {
        if (reservaReferencias.empty()) {
            p->ocupantes[i] = std::make_unique<ReferenciaSolido>();
        } else {
            p->ocupantes[i] = std::move(reservaReferencias.back());
            reservaReferencias.pop_back();
        }
        p->ocupantes[i]->Copia(referencia);
    }
    if (estadoActual != nullptr) estadoActual->ocupados.Anade(p);
}

void CreadorTramosPared::AnadeCorteSimple(TramoPoligono* e, float t, bool libre, int32_t indice)
{
    int32_t* lugar = Lugar(e);
    const GeometriaEscenario* g = e->poligono != nullptr ? e->poligono->geometria : nullptr;
    const bool enEscena = g != nullptr && g->tramos != nullptr && e >= g->tramos && e < g->tramos + g->numTramos;
    // A scene's slot holds a list of this update while the edge carries this update's stamp.
    int32_t idx = lugar == nullptr || (enEscena && !IsTramoMarcado(e)) ? -1 : *lugar;
    if (idx < 0) {
        idx = numListasCortes++;
        if (static_cast<size_t>(idx) >= listasCortes.size()) listasCortes.emplace_back().cortes.reserve(8);
        ListaCortes& nueva = listasCortes[static_cast<size_t>(idx)];
        nueva.tramo = e;
        nueva.cortes.clear();
        if (lugar != nullptr) *lugar = idx;
        if (g != nullptr) e->marcaVisita = g->marcaVisitaTramos;
    }
    CorteTramo c;
    c.t = t;
    c.libreDespues = libre ? 1 : 0;
    c.solido.Copia(referencia);
    c.indiceArista = indice;
    listasCortes[static_cast<size_t>(idx)].cortes.push_back(c);
}

void CreadorTramosPared::AnadeCorte(TramoPoligono* e, float t, bool libre, int32_t indice)
{
    AnadeCorteSimple(e, t, libre, indice);
    if (e->gemelo != nullptr) AnadeCorteSimple(e->gemelo, 1.0f - t, !libre, indice);
}

void CreadorTramosPared::CubreTramo(TramoPoligono* e, std::vector<PoligonoMapa*>& cubiertos)
{
    if (!e->tramosPared) e->tramosPared = TomaLista();
    if (e->gemelo != nullptr && !e->gemelo->tramosPared) {
        e->gemelo->tramosPared = TomaLista();
        if (e->vecino != nullptr) cubiertos.push_back(e->vecino);
    }
}

template <bool Corta>
void CreadorTramosPared::RecorreCilindro(CuerpoBicho* b)
{
    const float r = b->GetVolumenColision()->GetRadio();
    const float r2 = r * r;
    const Punto2D c{b->GetPosicion().x, b->GetPosicion().y};
    // Each polygon reached is occupied (and its edges cut), or only gathered in `bajoVolumen`.
    auto alcanza = [this](PoligonoMapa* q) {
        if constexpr (Corta) {
            Ocupa(q);
        } else {
            const int32_t i = bajoVolumen.Anade(1);
            if (i >= 0) bajoVolumen[i] = q;
        }
    };
    [[maybe_unused]] const size_t inicioRegistro = registro.size();
    trabajo.assign(1, b->GetPoligono());
    cubiertos.clear();
    for (size_t w = 0; w < trabajo.size(); ++w) {
        PoligonoMapa* q = trabajo[w];
        if (IsVisitado(q)) continue;
        Visita(q);
        alcanza(q);
        if constexpr (!Corta) registro.push_back({q, nullptr, false, 0.0f, 0.0f});
        for (uint16_t i = 0; i < q->numTramos; ++i) {
            TramoPoligono* e = &q->tramos[i];
            const float ax = e->origen->x - c.x, ay = e->origen->y - c.y;
            const float bx = e->destino->x - c.x, by = e->destino->y - c.y;
            if (ax * ax + ay * ay <= r2 && bx * bx + by * by <= r2) {
                // A covered edge: its neighbour is occupied. Gathering, every such neighbour is
                // taken (the walk that cuts takes it only if the twin edge has no sections yet).
                if constexpr (Corta) {
                    CubreTramo(e, cubiertos);
                } else {
                    registro.push_back({nullptr, e, false, 0.0f, 0.0f});
                    if (e->gemelo != nullptr && e->vecino != nullptr) cubiertos.push_back(e->vecino);
                }
                continue;
            }
            // The circle against the edge's line: entry s0 and exit s1 along it.
            const float aa = e->dx * e->dx + e->dy * e->dy;
            if (!(aa > 0.0f)) continue;
            const float bb = 2.0f * (ax * e->dx + ay * e->dy);
            const float cc = ax * ax + ay * ay - r2;
            const float disc = bb * bb - 4.0f * aa * cc;
            if (disc < 0.0f) continue;
            const float raiz = std::sqrt(disc);
            const float s0 = (-bb - raiz) / (2.0f * aa), s1 = (-bb + raiz) / (2.0f * aa);
            if (!(s1 >= 0.0f && s0 < 1.0f) || e->vecino == nullptr || IsVisitado(e->vecino)) continue;
            if constexpr (Corta) {
                if (s0 > 0.0f) AnadeCorte(e, s0, false, -1);
                if (s1 < 1.0f) AnadeCorte(e, s1, true, -1);
            } else {
                registro.push_back({nullptr, e, true, s0, s1});
            }
            if (trabajo.size() < MAX_TRABAJO_CILINDRO) trabajo.push_back(e->vecino);
        }
    }
    for (PoligonoMapa* n : cubiertos) {
        if (IsVisitado(n)) continue;
        Visita(n);
        alcanza(n);
    }
    if constexpr (!Corta) {
        if (EstadoBicho* estado = BuscaEstado(b)) {
            estado->marcaRegistro = numActualizacion;
            estado->registroInicio = static_cast<uint32_t>(inicioRegistro);
            estado->registroFin = static_cast<uint32_t>(registro.size());
        }
    }
}

void CreadorTramosPared::ProcesaCilindro(CuerpoBicho* b, const EstadoBicho& estado)
{
    if (estado.marcaRegistro != numActualizacion) {
        RecorreCilindro<true>(b);
        return;
    }
    // The walk's steps again: the polygons reached in order, their covered edges and cuts; then
    // the neighbours across covered edges, which depend on the sections made since.
    cubiertos.clear();
    for (uint32_t i = estado.registroInicio; i < estado.registroFin; ++i) {
        const PasoCilindro& paso = registro[i];
        if (paso.tramo == nullptr) {
            Visita(paso.poligono);
            Ocupa(paso.poligono);
        } else if (!paso.corta) {
            CubreTramo(paso.tramo, cubiertos);
        } else {
            if (paso.s0 > 0.0f) AnadeCorte(paso.tramo, paso.s0, false, -1);
            if (paso.s1 < 1.0f) AnadeCorte(paso.tramo, paso.s1, true, -1);
        }
    }
    for (PoligonoMapa* n : cubiertos) {
        if (IsVisitado(n)) continue;
        Visita(n);
        Ocupa(n);
    }
}

void CreadorTramosPared::VisitaPoligonoContorno(PoligonoMapa* p, const Poligono2D& contorno,
                                                std::vector<PoligonoMapa*>& cubiertos)
{
    if (IsVisitado(p)) return;
    Visita(p);
    for (uint16_t i = 0; i < p->numTramos; ++i) {
        TramoPoligono* e = &p->tramos[i];
        if (contorno.IsPuntoDentro(*e->origen) && contorno.IsPuntoDentro(*e->destino)) CubreTramo(e, cubiertos);
    }
    Ocupa(p);
}

void CreadorTramosPared::RecorreArista(PoligonoMapa* desde, const float u[2], const float v[2], bool libre,
                                       int32_t indice, const Poligono2D& contorno,
                                       std::vector<PoligonoMapa*>& cubiertos)
{
    VisitaPoligonoContorno(desde, contorno, cubiertos);
    RecorridoSegmento r;
    if (r.Empieza2d({u[0], u[1]}, {v[0], v[1]}, desde) != 0) return;
    while (r.Siguiente()) {
        if (r.tramoCruzado != nullptr)
            AnadeCorte(r.tramoCruzado, ParametroEnTramo(*r.tramoCruzado, r.GetPuntoCruce2d()), libre, indice);
        if (r.poligonoActual != nullptr) VisitaPoligonoContorno(r.poligonoActual, contorno, cubiertos);
    }
    if (r.terminado && r.tramoCruzado != nullptr)
        AnadeCorte(r.tramoCruzado, ParametroEnTramo(*r.tramoCruzado, r.GetPuntoCruce2d()), libre, indice);
}

void CreadorTramosPared::ProcesaPoligono(CuerpoBicho* b)
{
    const Poligono2D& contorno =
        b->GetVolumenColision()->GetPoligonoMundo(b->GetPosicion(), static_cast<int32_t>(b->GetAngulo()));
    const uint32_t n = contorno.cuenta;
    GeometriaEscenario* g = b->GetPoligono()->geometria;
    cubiertos.clear();
    if (n > 0) {
        const Punto2D centro{b->GetPosicion().x, b->GetPosicion().y};
        auto poligonoDe = [&](uint32_t i) {
            return g->GetPoligonoSegmento(centro, Punto2D{contorno.vertices[i].x, contorno.vertices[i].y},
                                          b->GetPoligono());
        };
        // Walking a clockwise outline the solid lies on the right: an edge crossed going out of
        // the polygon walked from is free beyond the crossing. An anticlockwise outline swaps it.
        double area = 0.0;
        for (uint32_t i = 0; i < n; ++i) {
            const VerticePoligono2D& a = contorno.vertices[i];
            const VerticePoligono2D& z = contorno.vertices[(i + 1) % n];
            area += static_cast<double>(a.x) * z.y - static_cast<double>(z.x) * a.y;
        }
        const bool horario = area <= 0.0;
        PoligonoMapa* c = poligonoDe(n - 1);
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t anterior = i == 0 ? n - 1 : i - 1;
            const float u[2] = {contorno.vertices[anterior].x, contorno.vertices[anterior].y};
            const float v[2] = {contorno.vertices[i].x, contorno.vertices[i].y};
            PoligonoMapa* d = poligonoDe(i);
            const int32_t indice = static_cast<int32_t>(anterior);
            if (c != nullptr)
                RecorreArista(c, u, v, horario, indice, contorno, cubiertos);
            else if (d != nullptr)
                RecorreArista(d, v, u, !horario, indice, contorno, cubiertos);
            c = d;
        }
    }
    if (!IsVisitado(b->GetPoligono())) {
        Visita(b->GetPoligono());
        Ocupa(b->GetPoligono());
    }
    for (PoligonoMapa* p : cubiertos) {
        if (IsVisitado(p)) continue;
        Visita(p);
        Ocupa(p);
    }
}

void CreadorTramosPared::ConstruyeTramos(ListaCortes& lista)
{
    TramoPoligono& e = *lista.tramo;
    std::vector<CorteTramo>& cortes = lista.cortes;
    // By t: an insertion sort, as an edge has a few cuts.
    for (size_t i = 1; i < cortes.size(); ++i) {
        const CorteTramo c = cortes[i];
        size_t j = i;
        for (; j > 0 && c.t < cortes[j - 1].t; --j) cortes[j] = cortes[j - 1];
        cortes[j] = c;
    }
    // The new list replaces the edge's own, whose memory it takes.
    std::unique_ptr<std::vector<TramoPared>> nueva = e.tramosPared ? std::move(e.tramosPared) : TomaLista();
    nueva->clear();
    CorteTramo virtualInicio;  // t 0, no solid, free after
    virtualInicio.libreDespues = 1;
    const CorteTramo* previo = &virtualInicio;
    size_t primero = 0;
    if (!cortes.empty() && cortes[0].libreDespues) {
        previo = &cortes[0];
        primero = 1;
    }
    auto anade = [&](const CorteTramo& a, const CorteTramo* z) {
        TramoPared& s = nueva->emplace_back(kTramoVacio);
        const Punto2D pa = PuntoTramo(e, a.t);
        s.inicio[0] = pa.x, s.inicio[1] = pa.y;
        s.solidoInicio.Copia(a.solido);
        s.indiceInicio = a.indiceArista;
        PonArista(a.solido, a.indiceArista, s.aristaInicio);
        if (z != nullptr) {
            const Punto2D pz = PuntoTramo(e, z->t);
            s.fin[0] = pz.x, s.fin[1] = pz.y;
            s.solidoFin.Copia(z->solido);
            s.indiceFin = z->indiceArista;
            PonArista(z->solido, z->indiceArista, s.aristaFin);
        } else {
            s.fin[0] = e.destino->x, s.fin[1] = e.destino->y;
        }
    };
    for (size_t i = primero; i < cortes.size(); ++i) {
        if (previo->libreDespues) anade(*previo, &cortes[i]);
        previo = &cortes[i];
    }
    if (previo->libreDespues) anade(*previo, nullptr);
    e.tramosPared = std::move(nueva);
    cortes.clear();
}

void CreadorTramosPared::AsignaRegiones(PoligonoMapa* p)
{
    // The polygon's sections in order (`tramosPoligono`): edge by edge, each edge's in order.
    const std::vector<TramoPared*>& tramos = tramosPoligono;
    const size_t n = tramos.size();
    if (n == 0) return;
    int32_t contador = 1;
    for (int32_t k = 0; k < p->ocupantes.GetCuenta(); ++k) {
        const ReferenciaSolido* o = p->ocupantes[k].get();
        if (o == nullptr) continue;
        auto empiezaEn = [&](const TramoPared* s) {
            return s->solidoInicio.GetBicho() == o->GetBicho() && s->solidoInicio.GetObjeto() == o->GetObjeto() &&
                   o->IsValida();
        };
        auto terminaEn = [&](const TramoPared* s) {
            return s->solidoFin.GetBicho() == o->GetBicho() && s->solidoFin.GetObjeto() == o->GetObjeto() &&
                   o->IsValida();
        };
        size_t primero = n;
        for (size_t i = 0; i < n; ++i) {
            if (empiezaEn(tramos[i])) {
                primero = i;
                break;
            }
        }
        if (primero == n) continue;
        size_t i = primero;
        do {
            const int32_t g = tramos[i]->region;
            // Follow the chain from this section to the first one that ends at the occupant.
            size_t j = i;
            for (size_t pasos = 0; pasos < n; ++pasos) {
                if (tramos[j]->region == g) tramos[j]->region = contador;
                if (terminaEn(tramos[j])) break;
                j = (j + 1) % n;
            }
            ++contador;
            // The next section that starts at the occupant.
            size_t siguienteInicio = (i + 1) % n;
            while (siguienteInicio != primero && !empiezaEn(tramos[siguienteInicio]))
                siguienteInicio = (siguienteInicio + 1) % n;
            i = siguienteInicio;
        } while (i != primero);
    }
}

void CreadorTramosPared::ConstruyeContornos(PoligonoMapa* p)
{
    const std::vector<TramoPared*>& tramos = tramosPoligono;
    for (ContornoPoligono& c : p->contornos) reservaContornos.push_back(std::move(c));
    p->contornos.clear();
    regiones.clear();
    for (TramoPared* s : tramos) {
        if (std::find(regiones.begin(), regiones.end(), s->region) == regiones.end()) regiones.push_back(s->region);
    }
    const int32_t marca = p->geometria != nullptr ? p->geometria->marcaVisitaPoligonos : 0;
    for (int32_t region : regiones) {
        // One region (the usual polygon) holds every section, in order: no copy of the list.
        const std::vector<TramoPared*>* lista = &tramos;
        if (regiones.size() > 1) {
            propios.clear();
            for (TramoPared* s : tramos) {
                if (s->region == region) propios.push_back(s);
            }
            lista = &propios;
        }
        ContornoPoligono c;
        if (!reservaContornos.empty()) {
            c = std::move(reservaContornos.back());
            reservaContornos.pop_back();
            c.cuerdas.clear();
        }
        // Room for a few chords and contours, kept when they are cleared.
        if (c.cuerdas.capacity() < 4) c.cuerdas.reserve(4);
        if (p->contornos.capacity() < 4) p->contornos.reserve(4);
        c.region = region;
        c.marcaVisita = marca;
        const size_t n = lista->size();
        for (size_t k = 1; k <= n; ++k) {
            const TramoPared* previo = (*lista)[k - 1];
            const TramoPared* este = (*lista)[k % n];
            if (este->inicio[0] != previo->fin[0] || este->inicio[1] != previo->fin[1])
                c.cuerdas.push_back({previo->fin[0], previo->fin[1], este->inicio[0], este->inicio[1]});
        }
        p->contornos.push_back(std::move(c));
    }
}
