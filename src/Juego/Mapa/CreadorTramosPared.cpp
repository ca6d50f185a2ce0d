#include "Juego/Mapa/CreadorTramosPared.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Juego/Bichos/Bicho.h"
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
    Bicho* b = s.GetBicho();
    if (b == nullptr || indice < 0 || b->volumenColision == nullptr ||
        b->volumenColision->GetTipo() != VOLUMEN_POLIGONO)
        return;
    const Poligono2D& c = b->volumenColision->GetPoligonoMundo(b->posicion, static_cast<int32_t>(b->angulo));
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

void CreadorTramosPared::LimpiaMarcados()
{
    for (PoligonoMapa* p : marcados) {
        p->ocupantes.Libera();
        p->contornos.clear();
        p->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
        for (uint16_t i = 0; i < p->numTramos; ++i) p->tramos[i].tramosPared.reset();
    }
    marcados.clear();
}

void CreadorTramosPared::Libera()
{
    LimpiaMarcados();
    listasCortes.clear();
    numListasCortes = 0;
    indiceCortes.clear();
    ocupadosAhora.clear();
    pasada.clear();
    siguiente.clear();
    salidos.clear();
    cambiados.clear();
    procesados.clear();
    geometrias.clear();
    estados.clear();
    configurado = 0;
}

void CreadorTramosPared::AnadeBicho(Bicho* b)
{
    if (b == nullptr) return;
    b->posicionAnterior.x += 1.0f;
    salidos.erase(std::remove(salidos.begin(), salidos.end(), b), salidos.end());
    if (b->poligono != nullptr) RegistraGeometria(b->poligono->geometria);
}

void CreadorTramosPared::QuitaBicho(Bicho* b)
{
    if (b == nullptr) return;
    b->posicionAnterior.x += 1.0f;
    if (std::find(salidos.begin(), salidos.end(), b) == salidos.end()) salidos.push_back(b);
}

void CreadorTramosPared::RegistraGeometria(GeometriaEscenario* g)
{
    if (g != nullptr && std::find(geometrias.begin(), geometrias.end(), g) == geometrias.end()) geometrias.push_back(g);
}

void CreadorTramosPared::AvanzaMarcasPoligonos()
{
    for (GeometriaEscenario* g : geometrias) IncrementaMarcaVisitaPoligonos(g);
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

bool CreadorTramosPared::Toma(Bicho* b, std::vector<Bicho*>& lista)
{
    EstadoBicho& e = Estado(b);
    if (e.marca == numActualizacion) return false;
    e.marca = numActualizacion;
    lista.push_back(b);
    return true;
}

void CreadorTramosPared::RecogeAfectados(Bicho* b, std::vector<Bicho*>& lista)
{
    if (!Toma(b, lista)) return;
    if (b->volumenColision == nullptr || b->poligono == nullptr) return;
    RegistraGeometria(b->poligono->geometria);
    recogidos.clear();
    CArrayDin<PoligonoMapa*> bajo;
    RecogePoligonosBajoVolumen(*b->volumenColision, b->posicion, b->poligono, static_cast<int32_t>(b->angulo), bajo,
                               nullptr);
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
        for (Bicho* s : pasada) {
            for (PoligonoMapa* p : Estado(s).ocupados) {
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

void CreadorTramosPared::Actualiza(Bicho* const* esqu, int32_t numEsqu)
{
    if (!configurado) return;
    ++numActualizacion;
    procesados.clear();
    cambiados.clear();
    pasada.clear();
    for (int32_t i = 0; i < numEsqu; ++i) {
        Bicho* b = esqu[i];
        if (b == nullptr) continue;
        Estado(b).marcaEsqu = numActualizacion;
        if (b->HaCambiadoPosicion()) RecogeAfectados(b, pasada);
    }
    for (Bicho* b : salidos) RecogeAfectados(b, pasada);
    AvanzaMarcasPoligonos();
    cambiados = pasada;
    Propaga();

    for (Bicho* b : cambiados) Estado(b).ocupados.clear();
    size_t quedan = 0;
    for (PoligonoMapa* p : marcados) {
        if (!IsVisitado(p)) {
            marcados[quedan++] = p;
            continue;
        }
        p->ocupantes.Libera();
        p->contornos.clear();
        p->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
        for (uint16_t i = 0; i < p->numTramos; ++i) p->tramos[i].tramosPared.reset();
    }
    marcados.resize(quedan);
    if (cambiados.empty()) return;

    // The departed have been cleared; they are forgotten.
    for (Bicho* b : salidos) {
        if (Estado(b).marcaEsqu != numActualizacion) estados.erase(b);
    }
    salidos.clear();
    numListasCortes = 0;
    indiceCortes.clear();
    ocupadosAhora.clear();
    for (GeometriaEscenario* g : geometrias) IncrementaMarcaVisitaTramos(g);

    for (Bicho* b : cambiados) {
        auto it = estados.find(b);
        if (it == estados.end() || it->second.marcaEsqu != numActualizacion) continue;
        AvanzaMarcasPoligonos();
        referencia.SetBicho(b);
        if (b->volumenColision != nullptr && b->poligono != nullptr && b->poligono->geometria != nullptr) {
            if (b->volumenColision->GetTipo() == VOLUMEN_CILINDRO)
                ProcesaCilindro(b);
            else if (b->volumenColision->GetTipo() == VOLUMEN_POLIGONO)
                ProcesaPoligono(b);
        }
        b->posicionAnterior = b->posicion;
        b->anguloAnterior = b->angulo;
        procesados.push_back(b);
    }
    referencia.Vacia();

    for (int32_t i = 0; i < numListasCortes; ++i) ConstruyeTramos(listasCortes[static_cast<size_t>(i)]);
    for (PoligonoMapa* p : ocupadosAhora) {
        for (uint16_t i = 0; i < p->numTramos; ++i) {
            TramoPoligono& e = p->tramos[i];
            if (e.tramosPared) continue;
            e.tramosPared = std::make_unique<std::vector<TramoPared>>(1);
            TramoPared& s = e.tramosPared->front();
            s.inicio[0] = e.origen->x, s.inicio[1] = e.origen->y;
            s.fin[0] = e.destino->x, s.fin[1] = e.destino->y;
        }
        AsignaRegiones(p);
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
    const int32_t i = p->ocupantes.Anade(1);
    if (i >= 0) {
        p->ocupantes[i] = std::make_unique<ReferenciaSolido>();
        p->ocupantes[i]->Copia(referencia);
    }
    if (Bicho* b = referencia.GetBicho()) Estado(b).ocupados.push_back(p);
}

void CreadorTramosPared::AnadeCorteSimple(TramoPoligono* e, float t, bool libre, int32_t indice)
{
    int32_t idx = -1;
    if (IsTramoMarcado(e)) {
        auto it = indiceCortes.find(e);
        if (it != indiceCortes.end()) idx = it->second;
    }
    if (idx < 0) {
        idx = numListasCortes++;
        if (static_cast<size_t>(idx) >= listasCortes.size()) listasCortes.emplace_back();
        ListaCortes& nueva = listasCortes[static_cast<size_t>(idx)];
        nueva.tramo = e;
        nueva.cortes.clear();
        indiceCortes[e] = idx;
        const GeometriaEscenario* g = e->poligono != nullptr ? e->poligono->geometria : nullptr;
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
    if (!e->tramosPared) e->tramosPared = std::make_unique<std::vector<TramoPared>>();
    if (e->gemelo != nullptr && !e->gemelo->tramosPared) {
        e->gemelo->tramosPared = std::make_unique<std::vector<TramoPared>>();
        if (e->vecino != nullptr) cubiertos.push_back(e->vecino);
    }
}

void CreadorTramosPared::ProcesaCilindro(Bicho* b)
{
    const float r = b->volumenColision->GetRadio();
    const float r2 = r * r;
    const Punto2D c{b->posicion.x, b->posicion.y};
    std::vector<PoligonoMapa*> trabajo{b->poligono}, cubiertos;
    for (size_t w = 0; w < trabajo.size(); ++w) {
        PoligonoMapa* q = trabajo[w];
        if (IsVisitado(q)) continue;
        Visita(q);
        Ocupa(q);
        for (uint16_t i = 0; i < q->numTramos; ++i) {
            TramoPoligono* e = &q->tramos[i];
            const float ax = e->origen->x - c.x, ay = e->origen->y - c.y;
            const float bx = e->destino->x - c.x, by = e->destino->y - c.y;
            if (ax * ax + ay * ay <= r2 && bx * bx + by * by <= r2) {
                CubreTramo(e, cubiertos);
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
            if (s0 > 0.0f) AnadeCorte(e, s0, false, -1);
            if (s1 < 1.0f) AnadeCorte(e, s1, true, -1);
            if (trabajo.size() < MAX_TRABAJO_CILINDRO) trabajo.push_back(e->vecino);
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

void CreadorTramosPared::ProcesaPoligono(Bicho* b)
{
    const Poligono2D& contorno = b->volumenColision->GetPoligonoMundo(b->posicion, static_cast<int32_t>(b->angulo));
    const uint32_t n = contorno.cuenta;
    GeometriaEscenario* g = b->poligono->geometria;
    std::vector<PoligonoMapa*> cubiertos;
    if (n > 0) {
        const Punto2D centro{b->posicion.x, b->posicion.y};
        auto poligonoDe = [&](uint32_t i) {
            return g->GetPoligonoSegmento(centro, Punto2D{contorno.vertices[i].x, contorno.vertices[i].y}, b->poligono);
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
    if (!IsVisitado(b->poligono)) {
        Visita(b->poligono);
        Ocupa(b->poligono);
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
    std::stable_sort(cortes.begin(), cortes.end(), [](const CorteTramo& a, const CorteTramo& b) { return a.t < b.t; });
    auto nueva = std::make_unique<std::vector<TramoPared>>();
    CorteTramo virtualInicio;  // t 0, no solid, free after
    virtualInicio.libreDespues = 1;
    const CorteTramo* previo = &virtualInicio;
    size_t primero = 0;
    if (!cortes.empty() && cortes[0].libreDespues) {
        previo = &cortes[0];
        primero = 1;
    }
    auto anade = [&](const CorteTramo& a, const CorteTramo* z) {
        TramoPared s;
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
        nueva->push_back(s);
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
    // The polygon's sections in order: edge by edge, each edge's in order.
    std::vector<TramoPared*> tramos;
    for (uint16_t i = 0; i < p->numTramos; ++i) {
        if (!p->tramos[i].tramosPared) continue;
        for (TramoPared& s : *p->tramos[i].tramosPared) tramos.push_back(&s);
    }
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
    std::vector<TramoPared*> tramos;
    for (uint16_t i = 0; i < p->numTramos; ++i) {
        if (!p->tramos[i].tramosPared) continue;
        for (TramoPared& s : *p->tramos[i].tramosPared) tramos.push_back(&s);
    }
    p->contornos.clear();
    std::vector<int32_t> regiones;
    for (TramoPared* s : tramos) {
        if (std::find(regiones.begin(), regiones.end(), s->region) == regiones.end()) regiones.push_back(s->region);
    }
    const int32_t marca = p->geometria != nullptr ? p->geometria->marcaVisitaPoligonos : 0;
    for (int32_t region : regiones) {
        std::vector<TramoPared*> propios;
        for (TramoPared* s : tramos) {
            if (s->region == region) propios.push_back(s);
        }
        ContornoPoligono c;
        c.region = region;
        c.marcaVisita = marca;
        const size_t n = propios.size();
        for (size_t k = 1; k <= n; ++k) {
            const TramoPared* previo = propios[k - 1];
            const TramoPared* este = propios[k % n];
            if (este->inicio[0] != previo->fin[0] || este->inicio[1] != previo->fin[1])
                c.cuerdas.push_back({previo->fin[0], previo->fin[1], este->inicio[0], este->inicio[1]});
        }
        p->contornos.push_back(std::move(c));
    }
}
