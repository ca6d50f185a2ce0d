#include "Juego/Navegacion/ConstruyeCamino.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Navegacion/EntornoBuscador.h"
#include "Juego/Navegacion/Geometria2D.h"
#include "Juego/Navegacion/ResultadoRuta.h"

namespace {

constexpr float EMPUJE_EXTREMO = 0.01f;
constexpr float CERCANIA_SUBTRAMO = 0.25f;
constexpr float CERCANIA_APICE = 0.1f;  // squared
constexpr int32_t MAX_POLIGONOS_INUNDACION = 1000;
constexpr int32_t CLASE_PUERTA_RETRASADA = 6;
constexpr float RETROCESO_PUERTA = 3.0f;

Punto2D P2(const Vector3D& v) { return {v.x, v.y}; }

bool IsApto(EntornoBuscador* entorno, int32_t clase, const PoligonoMapa* p)
{
    if (!p) return false;
    if (entorno) return entorno->IsPoligonoApto(clase, p, nullptr, false);
    return p->IsTransitable();
}

float AlturaEnTramo(const TramoPoligono* t, Punto2D p, uint32_t opciones)
{
    float z = t->poligono ? t->poligono->GetAlturaEn(p.x, p.y) : 0.0f;
    if ((opciones & CAMINO_OPCION_ALTURA) && t->vecino) z = std::max(z, t->vecino->GetAlturaEn(p.x, p.y));
    return z;
}

// Whether some edge within `radio` of the point, among the polygons reached from `inicio`
// through edges within that distance, leads onto ground the class may not stand on.
bool IsCercaDeBloqueo(Punto2D punto, float radio, PoligonoMapa* inicio, int32_t clase, EntornoBuscador* entorno)
{
    if (!inicio || radio <= 0.0f) return false;
    std::vector<const PoligonoMapa*> vistos{inicio};
    for (size_t k = 0; k < vistos.size(); ++k) {
        const PoligonoMapa* p = vistos[k];
        for (uint16_t i = 0; i < p->numTramos; ++i) {
            const TramoPoligono& t = p->tramos[i];
            if (!t.origen || !t.destino) continue;
            if (DistanciaPuntoSegmento(*t.origen, *t.destino, punto) >= radio) continue;
            if (!IsApto(entorno, clase, t.vecino)) return true;
            if (std::find(vistos.begin(), vistos.end(), t.vecino) != vistos.end()) continue;
            if (static_cast<int32_t>(vistos.size()) >= MAX_POLIGONOS_INUNDACION) return false;
            vistos.push_back(t.vecino);
        }
    }
    return false;
}

// The point moved along a-b: `margen` from the end it is near when that end counts (never past
// the middle), else 0.01 inwards from an end within 0.01.
Punto2D Despeja(Punto2D a, Punto2D b, Punto2D punto, float margen, bool bloqueaA, bool bloqueaB)
{
    const float largo = Distancia2D(a, b);
    if (largo <= 0.0f) return punto;
    const Punto2D u{(b.x - a.x) / largo, (b.y - a.y) / largo};
    float s = (punto.x - a.x) * u.x + (punto.y - a.y) * u.y;
    const float medio = 0.5f * largo;
    if (bloqueaA && s < margen)
        s = std::min(margen, medio);
    else if (bloqueaB && largo - s < margen)
        s = std::max(largo - margen, medio);
    else if (s < EMPUJE_EXTREMO)
        s += EMPUJE_EXTREMO;
    else if (largo - s < EMPUJE_EXTREMO)
        s -= EMPUJE_EXTREMO;
    else
        return punto;
    return {a.x + s * u.x, a.y + s * u.y};
}

int32_t BuscaSubtramo(const TramoPoligono* t, Punto2D punto)
{
    const Punto2D d{-t->dy, t->dx};  // the edge's normal
    for (size_t i = 0; i < t->subtramos.size(); ++i) {
        const SubtramoPieza& s = t->subtramos[i];
        Punto2D corte;
        float u = 0.0f, v = 0.0f;
        if (IntersectaSegmentos(s.inicio, s.fin, punto, d, &corte, &u, &v)) return static_cast<int32_t>(i);
        if (Distancia2D(s.inicio, punto) <= CERCANIA_SUBTRAMO || Distancia2D(s.fin, punto) <= CERCANIA_SUBTRAMO)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool IsExtremoOcupado(PoligonoMapa* p, Punto2D extremo)
{
    if (!p || !(p->flags & POLIGONO_HAY_BICHOS_ESQUIVAR)) return false;
    return p->BuscaOcupanteEnPunto({extremo.x, extremo.y, p->GetAlturaEn(extremo.x, extremo.y)}) != nullptr;
}

}  // namespace

Punto2D AjustaPuntoEnTramo(const TramoPoligono* tramo, int32_t subtramo, Punto2D punto, float margen, int32_t clase,
                           EntornoBuscador* entorno)
{
    if (!tramo || !tramo->origen || !tramo->destino) return punto;
    PoligonoMapa* propio = tramo->poligono;
    if (!tramo->subtramos.empty()) {
        const int32_t i = subtramo >= 0 && subtramo < static_cast<int32_t>(tramo->subtramos.size())
                              ? subtramo
                              : BuscaSubtramo(tramo, punto);
        if (i >= 0) {
            const SubtramoPieza& s = tramo->subtramos[i];
            const bool cercaA = Distancia2D(s.inicio, punto) < margen;
            const bool cercaB = Distancia2D(s.fin, punto) < margen;
            const bool bloqueaA =
                cercaA && (IsExtremoOcupado(propio, s.inicio) || IsExtremoOcupado(tramo->vecino, s.inicio) ||
                           IsCercaDeBloqueo(s.inicio, margen, propio, clase, entorno));
            const bool bloqueaB =
                cercaB && (IsExtremoOcupado(propio, s.fin) || IsExtremoOcupado(tramo->vecino, s.fin) ||
                           IsCercaDeBloqueo(s.fin, margen, propio, clase, entorno));
            return Despeja(s.inicio, s.fin, punto, margen, bloqueaA, bloqueaB);
        }
    }
    const bool bloqueo = IsCercaDeBloqueo(punto, margen, propio, clase, entorno);
    return Despeja(*tramo->origen, *tramo->destino, punto, margen, bloqueo, bloqueo);
}

namespace {

struct Contexto {
    Camino* camino = nullptr;
    const ResultadoRuta* resultado = nullptr;
    float margen = 0.0f;
    int32_t clase = 0;
    uint32_t opciones = 0;
    EntornoBuscador* entorno = nullptr;
};

// A waypoint on the leg's edge, moved clear of its ends and given its floor's height.
void ColocaEnTramo(const Contexto& c, EtapaCamino& e, Punto2D punto)
{
    const Punto2D p = AjustaPuntoEnTramo(e.tramo, e.subtramo, punto, c.margen, c.clase, c.entorno);
    e.punto = {p.x, p.y, AlturaEnTramo(e.tramo, p, c.opciones)};
}

// The route's ends and what it copies of the result.
void PonExtremos(const Contexto& c)
{
    const ResultadoRuta& r = *c.resultado;
    Camino& cam = *c.camino;
    cam.origen = {r.inicioDirecto[0], r.inicioDirecto[1], r.inicioDirecto[2]};
    cam.destino = {r.finDirecto[0], r.finDirecto[1], r.finDirecto[2]};
    cam.poligonoDestino = r.poligonoDestino;
    cam.usuarioEscala = r.otro;
}

// ---- Straight mode ----

int32_t SubtramoALaIzquierda(const TramoPoligono* t, Punto2D desde, Punto2D direccion)
{
    if (!t->poligono || !(t->poligono->flags & POLIGONO_HAY_BICHOS_ESQUIVAR)) return -1;
    for (size_t i = 0; i < t->subtramos.size(); ++i) {
        const SubtramoPieza& s = t->subtramos[i];
        if (Cruz(direccion, s.inicio - desde) > 0.0f || Cruz(direccion, s.fin - desde) > 0.0f)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ConstruyeRecto(const Contexto& c)
{
    const ResultadoRuta& r = *c.resultado;
    const Vector3D a{r.inicioDirecto[0], r.inicioDirecto[1], r.inicioDirecto[2]};
    const Vector3D b{r.finDirecto[0], r.finDirecto[1], r.finDirecto[2]};
    int32_t cruces = 0;
    {
        RecorridoSegmento rec;
        if (rec.Empieza(a, b, r.poligonoInicio) == 0)
            while (rec.Siguiente()) ++cruces;
    }
    Camino& cam = *c.camino;
    if (cam.CreaEtapas(cruces + 1) != 0) return 1;
    PonExtremos(c);
    cam.recto = 1;
    cam.etapa0.Vacia();
    cam.etapa0.poligono = r.poligonoInicio;
    RecorridoSegmento rec;
    if (rec.Empieza(a, b, r.poligonoInicio) != 0) return 0;
    const Punto2D direccion{b.x - a.x, b.y - a.y};
    for (int32_t i = 1; i <= cruces && rec.Siguiente(); ++i) {
        EtapaCamino& e = *cam.GetEtapa(i);
        e.poligono = rec.poligonoActual;
        e.tramo = rec.tramoCruzado;
        e.subtramo = e.tramo ? SubtramoALaIzquierda(e.tramo, P2(a), direccion) : -1;
        if (e.subtramo >= 0) cam.conSubtramos = 1;
        const Punto2D cruce = rec.GetPuntoCruce2d();
        if (e.tramo)
            ColocaEnTramo(c, e, cruce);
        else
            e.punto = {cruce.x, cruce.y, e.poligono ? e.poligono->GetAlturaEn(cruce.x, cruce.y) : a.z};
    }
    return 0;
}

// ---- Transition points ----

struct PuntoTransicion {
    bool valido = false;
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
};

PuntoTransicion De(const PuntoRuta& p)
{
    PuntoTransicion t;
    t.valido = p.poligono != nullptr;
    t.punto = p.punto;
    t.poligono = p.poligono;
    return t;
}

// An interior door's side on the walking leg's polygon; for class 6 pulled back 3 units from
// where the line towards the other side leaves the polygon, when that point is free and inside.
PuntoTransicion LadoPuerta(const Contexto& c, const PuertaRuta& puerta, const PoligonoMapa* andando)
{
    const int32_t lado =
        puerta.posiciones[0].poligono == andando ? 0 : (puerta.posiciones[1].poligono == andando ? 1 : -1);
    if (lado < 0) return {};
    PuntoTransicion t = De(puerta.posiciones[lado]);
    if (c.clase != CLASE_PUERTA_RETRASADA || !t.poligono) return t;
    const Punto2D desde = P2(t.punto);
    const Punto2D hacia = P2(puerta.posiciones[1 - lado].punto);
    const float largo = Distancia2D(desde, hacia);
    if (largo <= 0.0f) return t;
    const Punto2D d{(hacia.x - desde.x) / largo, (hacia.y - desde.y) / largo};
    TramoPoligono* tramo = nullptr;
    const float s = t.poligono->CruceRectaB(desde, d, &tramo);
    if (!tramo || s < 0.0f) return t;
    const Punto2D p{desde.x + (s - RETROCESO_PUERTA) * d.x, desde.y + (s - RETROCESO_PUERTA) * d.y};
    if (!t.poligono->ContienePunto(p)) return t;
    const Vector3D v{p.x, p.y, t.poligono->GetAlturaEn(p.x, p.y)};
    if ((t.poligono->flags & POLIGONO_HAY_BICHOS_ESQUIVAR) && t.poligono->BuscaOcupanteEnPunto(v)) return t;
    t.punto = v;
    return t;
}

bool LeeEscalaDeTramo(const Contexto& c, const EtapaCamino& e, EscalaRuta& escala)
{
    if (!c.entorno || !e.poligono || e.indicePaso < 0 || e.indicePaso >= e.poligono->numTramos) return false;
    const Bicho* b = e.poligono->tramos[e.indicePaso].escala;
    return b && c.entorno->LeeEscala(b, escala);
}

bool LeeMarca(const Contexto& c, const EtapaCamino& e, Vector3D& posicion, uint8_t& lado, EscalaRuta& escala)
{
    if (!c.entorno || !e.poligono) return false;
    CLista<Bicho*>* marcas = c.entorno->GetMarcasEscala(e.poligono);
    if (!marcas || e.indicePaso < 0) return false;
    int32_t k = 0;
    Bicho* marca = nullptr;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(marcas, true); !it.IsFinal(); it.Avanza(), ++k)
        if (k == e.indicePaso) {
            marca = it.Actual();
            break;
        }
    Bicho* bichoEscala = nullptr;
    return marca && c.entorno->LeeMarcaEscala(marca, posicion, lado, bichoEscala) && bichoEscala &&
           c.entorno->LeeEscala(bichoEscala, escala);
}

// Where a transition leg is entered, coming from the walking leg's polygon.
PuntoTransicion Entrada(const Contexto& c, const EtapaCamino& t, const PoligonoMapa* andando)
{
    switch (t.tipo) {
    case LOCALIZACION_ESCALA_TRAMO: {
        EscalaRuta e;
        if (!LeeEscalaDeTramo(c, t, e)) return {};
        if (!e.IsConAcceso3() && !e.IsConAcceso4()) return De(e.accesos[andando == e.accesos[0].poligono ? 0 : 1]);
        return De(e.accesos[e.IsConAcceso3() ? 1 : 0]);
    }
    case LOCALIZACION_ESCALA_MARCA: {
        Vector3D posicion;
        uint8_t lado = 0;
        EscalaRuta e;
        if (!LeeMarca(c, t, posicion, lado, e)) return {};
        return {true, posicion, t.poligono};
    }
    case LOCALIZACION_PUERTA_ESCENARIO: {
        PuertaRuta p;
        if (!c.entorno || !t.poligono || !t.poligono->puerta || !c.entorno->LeePuerta(t.poligono->puerta, p)) return {};
        return {true, p.posicion, t.poligono};
    }
    case LOCALIZACION_PUERTA_CERRADA: {
        PuertaRuta p;
        Bicho* puerta = c.entorno && t.poligono ? c.entorno->GetBichoSobrePoligono(t.poligono) : nullptr;
        if (!puerta || !c.entorno->LeePuerta(puerta, p)) return {};
        return LadoPuerta(c, p, andando);
    }
    case LOCALIZACION_VALLA: {
        if (!t.poligono || t.indicePaso < 0 || t.indicePaso >= t.poligono->auxiliares.GetCuenta()) return {};
        return {true, t.poligono->auxiliares[t.indicePaso].inicio, t.poligono};
    }
    default: return {};
    }
}

// Where a transition leg comes out, going on to the walking leg after it.
PuntoTransicion Salida(const Contexto& c, const EtapaCamino& t, const PoligonoMapa* siguiente)
{
    switch (t.tipo) {
    case LOCALIZACION_ESCALA_TRAMO: {
        EscalaRuta e;
        if (!LeeEscalaDeTramo(c, t, e)) return {};
        if (!e.IsConAcceso3() && !e.IsConAcceso4()) return De(e.accesos[siguiente == e.accesos[0].poligono ? 0 : 1]);
        return De(e.accesos[e.IsConAcceso3() ? 2 : 3]);
    }
    case LOCALIZACION_ESCALA_MARCA: {
        Vector3D posicion;
        uint8_t lado = 0;
        EscalaRuta e;
        if (!LeeMarca(c, t, posicion, lado, e)) return {};
        if (lado == 0) return De(e.accesos[e.IsConAcceso3() ? 2 : 0]);
        return De(e.accesos[e.IsConAcceso4() ? 3 : 1]);
    }
    case LOCALIZACION_PUERTA_ESCENARIO: {
        PuertaRuta p;
        if (!c.entorno || !t.poligono || !t.poligono->puerta || !c.entorno->LeePuerta(t.poligono->puerta, p)) return {};
        return De(p.salida);
    }
    case LOCALIZACION_PUERTA_CERRADA: {
        PuertaRuta p;
        Bicho* puerta = c.entorno && t.poligono ? c.entorno->GetBichoSobrePoligono(t.poligono) : nullptr;
        if (!puerta || !c.entorno->LeePuerta(puerta, p)) return {};
        return LadoPuerta(c, p, siguiente);
    }
    case LOCALIZACION_VALLA: {
        if (!t.poligono || t.indicePaso < 0 || t.indicePaso >= t.poligono->auxiliares.GetCuenta()) return {};
        const PasoValla& v = t.poligono->auxiliares[t.indicePaso];
        return {true, v.llegada, v.poligonoLlegada};
    }
    default: return {};
    }
}

// ---- The funnel ----

struct Portal {
    Punto2D izquierda, derecha;
};

// Pulls the path from `inicio` to `fin` tight through the portals and writes, for each portal,
// where the path crosses it.
void Embudo(Punto2D inicio, Punto2D fin, const std::vector<Portal>& portales, std::vector<Punto2D>& cruces)
{
    const int32_t n = static_cast<int32_t>(portales.size());
    cruces.assign(n, {});
    // The path's corners, each with the portal it stands on (-1 the start, n the end).
    std::vector<std::pair<Punto2D, int32_t>> vertices{{inicio, -1}};
    auto portal = [&](int32_t i) { return i < n ? portales[i] : Portal{fin, fin}; };
    Punto2D apice = inicio;
    int32_t iApice = -1;
    Punto2D izq = apice, der = apice;
    int32_t iIzq = -1, iDer = -1;
    for (int32_t i = 0; i <= n; ++i) {
        const Portal p = portal(i);
        const bool apiceEnDer = DistanciaCuadrada2D(apice, der) < CERCANIA_APICE;
        const bool apiceEnIzq = DistanciaCuadrada2D(apice, izq) < CERCANIA_APICE;
        // The right side narrows when the new point is not to the right of it.
        if (apiceEnDer || Cruz(der - apice, p.derecha - apice) >= 0.0f) {
            if (apiceEnDer || apiceEnIzq || Cruz(izq - apice, p.derecha - apice) < 0.0f) {
                der = p.derecha;
                iDer = i;
            } else {
                vertices.push_back({izq, iIzq});
                apice = der = izq;
                iApice = iDer = iIzq;
                i = iApice;
                continue;
            }
        }
        const bool apiceEnIzq2 = DistanciaCuadrada2D(apice, izq) < CERCANIA_APICE;
        const bool apiceEnDer2 = DistanciaCuadrada2D(apice, der) < CERCANIA_APICE;
        if (apiceEnIzq2 || Cruz(izq - apice, p.izquierda - apice) <= 0.0f) {
            if (apiceEnIzq2 || apiceEnDer2 || Cruz(der - apice, p.izquierda - apice) > 0.0f) {
                izq = p.izquierda;
                iIzq = i;
            } else {
                vertices.push_back({der, iDer});
                apice = izq = der;
                iApice = iIzq = iDer;
                i = iApice;
                continue;
            }
        }
    }
    vertices.push_back({fin, n});
    for (size_t v = 0; v + 1 < vertices.size(); ++v) {
        const Punto2D a = vertices[v].first, b = vertices[v + 1].first;
        for (int32_t i = std::max(0, vertices[v].second + 1); i < std::min(n, vertices[v + 1].second + 1); ++i) {
            if (i == vertices[v + 1].second) {
                cruces[i] = b;
                continue;
            }
            Punto2D corte;
            float t = 0.0f, s = 0.0f;
            if (IntersectaSegmentoRecta(portales[i].derecha, portales[i].izquierda, a, b, &corte, &t, &s)) {
                t = std::clamp(t, 0.0f, 1.0f);
                const Portal& q = portales[i];
                cruces[i] = {q.derecha.x + t * (q.izquierda.x - q.derecha.x),
                             q.derecha.y + t * (q.izquierda.y - q.derecha.y)};
            } else {
                cruces[i] = {0.5f * (portales[i].derecha.x + portales[i].izquierda.x),
                             0.5f * (portales[i].derecha.y + portales[i].izquierda.y)};
            }
        }
    }
}

Portal PortalDe(const EtapaCamino& e)
{
    if (e.subtramo >= 0 && e.subtramo < static_cast<int32_t>(e.tramo->subtramos.size())) {
        const SubtramoPieza& s = e.tramo->subtramos[e.subtramo];
        return {s.fin, s.inicio};
    }
    // The polygon lies on the edge's left: leaving it, the edge's end is on the walker's left.
    return {*e.tramo->destino, *e.tramo->origen};
}

// Places the waypoints of legs `desde`+1 .. `hasta` of a run from `inicio` to `fin`.
void ColocaTramo(const Contexto& c, int32_t desde, int32_t hasta, Punto2D inicio, Punto2D fin)
{
    Camino& cam = *c.camino;
    std::vector<Portal> portales;
    std::vector<int32_t> etapas;
    for (int32_t k = desde + 1; k <= hasta; ++k) {
        EtapaCamino& e = *cam.GetEtapa(k);
        if (!e.tramo || !e.tramo->origen || !e.tramo->destino) continue;
        portales.push_back(PortalDe(e));
        etapas.push_back(k);
    }
    std::vector<Punto2D> cruces;
    Embudo(inicio, fin, portales, cruces);
    for (size_t i = 0; i < etapas.size(); ++i) ColocaEnTramo(c, *cam.GetEtapa(etapas[i]), cruces[i]);
    // A leg entered without crossing an edge (after a ledge or a cliff) keeps the point before it.
    for (int32_t k = desde + 1; k <= hasta; ++k) {
        EtapaCamino& e = *cam.GetEtapa(k);
        if (!e.tramo || !e.tramo->origen) e.punto = k == 0 ? cam.origen : cam.GetEtapa(k - 1)->punto;
    }
}

bool IsAndando(int32_t tipo)
{
    return tipo == LOCALIZACION_SUELO || tipo == LOCALIZACION_TRANSFER || tipo == LOCALIZACION_ENCARAMA ||
           tipo == LOCALIZACION_ACANTILADO;
}
bool IsContinuacion(int32_t tipo)
{
    return tipo == LOCALIZACION_SUELO || tipo == LOCALIZACION_ENCARAMA || tipo == LOCALIZACION_ACANTILADO;
}

// The edge by which leg k is entered from leg k-1, when both lie in one run.
void PonTramoEntrada(Camino& cam, int32_t k)
{
    EtapaCamino& e = *cam.GetEtapa(k);
    const EtapaCamino& previa = *cam.GetEtapa(k - 1);
    e.tramo = nullptr;
    e.subtramo = -1;
    const PoligonoMapa* p = previa.poligono;
    if (!p || previa.indiceTramoSalida < 0 || previa.indiceTramoSalida >= p->numTramos) return;
    e.tramo = &p->tramos[previa.indiceTramoSalida];
    const int32_t s = previa.indiceSubtramoSalida;
    if (s >= 0 && s < static_cast<int32_t>(e.tramo->subtramos.size())) {
        e.subtramo = s;
        cam.conSubtramos = 1;
    }
}

int32_t ConstruyePorEtapas(const Contexto& c)
{
    const ResultadoRuta& r = *c.resultado;
    Camino& cam = *c.camino;
    const int32_t cuenta = r.GetNumPasos();
    const LocalizacionMapa* pasos = r.GetPasos();
    if (cuenta > 0 && !pasos) return 1;
    if (cam.CreaEtapas(cuenta) != 0) return 1;
    PonExtremos(c);
    cam.recto = 0;
    const int32_t n = cam.GetNumEtapas();
    cam.etapa0.Vacia();
    for (int32_t i = 0; i <= n && i < cuenta; ++i) {
        EtapaCamino& e = *cam.GetEtapa(i);
        e.Vacia();
        static_cast<LocalizacionMapa&>(e) = pasos[i];
    }
    // The point the next run starts from: the origin, then each transition's exit.
    Punto2D desdeUltimo = P2(cam.origen);
    int32_t e = 0;
    while (e < n) {
        const EtapaCamino& actual = *cam.GetEtapa(e);
        if (IsAndando(actual.tipo)) {
            int32_t fin = e;
            while (fin < n && IsContinuacion(cam.GetEtapa(fin + 1)->tipo)) ++fin;
            Punto2D inicio = desdeUltimo;
            if (actual.tipo == LOCALIZACION_TRANSFER && e > 0 && c.entorno) {
                PuntoRuta destino;
                if (c.entorno->GetTransfer(cam.GetEtapa(e - 1)->poligono, destino)) inicio = P2(destino.punto);
            }
            for (int32_t k = e + 1; k <= fin; ++k) PonTramoEntrada(cam, k);
            // Where the run ends: the entry of what follows, a transfer polygon's centre, or the
            // route's end.
            Vector3D final = cam.destino;
            bool conFinal = true;
            if (fin < n) {
                EtapaCamino& sig = *cam.GetEtapa(fin + 1);
                const EtapaCamino& ultima = *cam.GetEtapa(fin);
                if (sig.tipo == LOCALIZACION_TRANSFER) {
                    final = ultima.poligono ? ultima.poligono->centro : cam.destino;
                } else {
                    const PuntoTransicion t = Entrada(c, sig, ultima.poligono);
                    conFinal = t.valido;
                    final = t.punto;
                }
            }
            const Punto2D destinoRun =
                conFinal ? P2(final)
                         : (fin > e && cam.GetEtapa(fin)->tramo ? P2(cam.GetEtapa(fin)->poligono->centro) : inicio);
            ColocaTramo(c, e, fin, inicio, destinoRun);
            if (fin < n && conFinal) {
                EtapaCamino& sig = *cam.GetEtapa(fin + 1);
                sig.punto = final;
            }
            e = fin + 1;
            continue;
        }
        // A transition: it gives the leg after it its exit point (that leg crosses no edge).
        EtapaCamino& sig = *cam.GetEtapa(e + 1);
        const PuntoTransicion t = Salida(c, actual, sig.poligono);
        if (t.valido) {
            sig.punto = t.punto;
            desdeUltimo = P2(t.punto);
        }
        sig.tramo = nullptr;
        sig.subtramo = -1;
        ++e;
    }
    return 0;
}

// ---- Posture planning ----

bool IsTerreno(const PoligonoMapa* p, uint8_t tipo) { return p && p->tipoTerreno == tipo; }
bool IsAguaHonda(const PoligonoMapa* p) { return p && IsTerrenoAgua(p->tipoTerreno); }

bool FiltroOrilla(const PoligonoMapa* p, const void*)
{
    return p->IsTransitable() && p->tipoTerreno != TERRENO_AGUA && !(p->flags & POLIGONO_ALAMBRADA);
}

// The point `r` from `desde` towards `hacia` (the midpoint when they are closer), cut short
// where a walk over dry walkable floor from `desde` stops.
Vector3D PuntoHacia(Vector3D desde, PoligonoMapa* poligono, const Vector3D& hacia, float r)
{
    const float dx = hacia.x - desde.x, dy = hacia.y - desde.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    Vector3D p;
    if (d <= r) {
        p = {desde.x + 0.5f * dx, desde.y + 0.5f * dy, 0.5f * (desde.z + hacia.z)};
    } else {
        const float k = r / d;
        p = {desde.x + k * dx, desde.y + k * dy, desde.z + k * (hacia.z - desde.z)};
    }
    if (poligono && poligono->geometria) {
        PoligonoMapa* salida = nullptr;
        Vector3D parada = p;
        if (!poligono->geometria->MueveHastaFiltro(desde, p, poligono, 1e8f, 1e8f, FiltroOrilla, nullptr, &salida,
                                                   &parada, nullptr))
            p = parada;
    }
    return p;
}

void MarcaPostura(EtapaCamino& e, int32_t tipo, const Vector3D& punto)
{
    e.cambiaPostura = 1;
    e.tipoPostura = tipo;
    e.puntoPostura = punto;
}

void PlanificaPosturas(const Contexto& c, const BichoCamino& b)
{
    Camino& cam = *c.camino;
    const int32_t n = cam.GetNumEtapas();
    int32_t modo = 0;
    if (b.poligono)
        modo = (b.estadoFisico == 5 && (IsAguaHonda(b.poligono) || IsTerreno(b.poligono, TERRENO_ORILLA))) ? 2 : 1;
    const float r = b.radio;
    for (int32_t i = 0; i < n; ++i) {
        EtapaCamino& p = *cam.GetEtapa(i);
        EtapaCamino& q = *cam.GetEtapa(i + 1);
        if (p.tipo != LOCALIZACION_SUELO || q.tipo != LOCALIZACION_SUELO) continue;
        if (modo == 2 && p.poligono == b.poligono && IsTerreno(p.poligono, TERRENO_ORILLA) &&
            (IsTerreno(q.poligono, TERRENO_ORILLA) || !IsAguaHonda(q.poligono))) {
            MarcaPostura(p, POSTURA_NORMAL, PuntoHacia(b.posicion, b.poligono, q.punto, r));
            modo = 1;
        }
        if (IsTerreno(p.poligono, TERRENO_ORILLA) && IsAguaHonda(q.poligono)) {
            MarcaPostura(p, POSTURA_SALTO_CABEZA, q.punto);
            modo = 2;
        }
        if (modo == 2 && IsAguaHonda(p.poligono) && IsTerreno(q.poligono, TERRENO_ORILLA)) {
            const Vector3D siguiente = i + 2 <= n ? cam.GetEtapa(i + 2)->punto : cam.destino;
            Vector3D desde = q.punto;
            PoligonoMapa* tierra = q.tramo && q.tramo->vecino ? q.tramo->vecino : q.poligono;
            if (tierra) tierra->AcercaAlCentro(desde.x, desde.y);
            MarcaPostura(q, POSTURA_NORMAL, PuntoHacia(desde, tierra, siguiente, r));
            modo = 1;
        }
        const bool agachadoP = p.poligono && (p.poligono->flags & POLIGONO_SOLOAGACHADO);
        const bool agachadoQ = q.poligono && (q.poligono->flags & POLIGONO_SOLOAGACHADO);
        if (!agachadoP && agachadoQ) {
            const Vector3D atras = i == 0 ? cam.origen : p.punto;
            const float dx = atras.x - q.punto.x, dy = atras.y - q.punto.y, dz = atras.z - q.punto.z;
            const float h = std::sqrt(dx * dx + dy * dy);
            Vector3D punto;
            if (h <= r) {
                punto = {q.punto.x + 0.5f * dx, q.punto.y + 0.5f * dy, q.punto.z + 0.5f * dz};
            } else {
                const float k = r / std::sqrt(dx * dx + dy * dy + dz * dz);
                punto = {q.punto.x + k * dx, q.punto.y + k * dy, q.punto.z + k * dz};
            }
            MarcaPostura(p, POSTURA_AGACHADO, punto);
            modo = 1;
        }
    }
}

}  // namespace

int32_t ConstruyeCamino(const BichoCamino* bicho, Camino* camino, const ResultadoRuta* resultado, float margen,
                        int32_t clase, uint32_t opciones, EntornoBuscador* entorno)
{
    if (!bicho || !camino || !resultado) return 1;
    Contexto c{camino, resultado, margen, clase, opciones, entorno};
    const bool recto = resultado->directa != 0;
    const int32_t fallo = recto ? ConstruyeRecto(c) : ConstruyePorEtapas(c);
    if (fallo != 0) {
        camino->Libera();
        return 1;
    }
    camino->configurado = 1;
    PlanificaPosturas(c, *bicho);
    return 0;
}
