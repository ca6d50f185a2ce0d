// The effects an animation asks of the creature that plays it (blood, bubbles, blowtorch,
// splashes, smoke, the flame-thrower jet, the bazooka blast), the burning body, the character
// marker and the icon over the head. Effects are particle systems owned by the animator; a
// holder part shows each one in a slot of the main object (or of the jet's own object), and the
// emitter sets keep their own objects.
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/Animador.h"

#include "EngineGrafico/Efectos/GEEfecto.h"
#include "EngineGrafico/Efectos/GEEfectoHumo.h"
#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Efectos/GEParticulasSprite.h"
#include "EngineGrafico/Efectos/GEPresetsParticulas.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/EfectosAnimador.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"

#include <cmath>
#include <new>

namespace {

constexpr double kRadianes = 6.283185307179586 / 4294967296.0;
constexpr float kCero[3] = {0.0f, 0.0f, 0.0f};

// The mission's flame images: one table for the jet, one for the burning body.
GEImagen* s_llamasChorro[5] = {};
GEImagen* s_llamasCuerpo[5] = {};
uint32_t s_numLlamasChorro = 0, s_numLlamasCuerpo = 0;

struct Direccion {
    float c, s;
};

Direccion DireccionDe(uint32_t a)
{
    const double r = double(a) * kRadianes;
    return {float(std::cos(r)), float(std::sin(r))};
}

Vector3D Suma(const Vector3D& p, const Vector3D& q) { return {p.x + q.x, p.y + q.y, p.z + q.z}; }
Vector3D Adelante(const Vector3D& p, Direccion d, float k) { return {p.x + k * d.c, p.y + k * d.s, p.z}; }
Vector3D Gira(const Vector3D& p, Direccion d) { return {p.x * d.c - p.y * d.s, p.x * d.s + p.y * d.c, p.z}; }

void PonPuntos(const Vector3D& p, float salida[3])
{
    salida[0] = p.x;
    salida[1] = p.y;
    salida[2] = p.z;
}

// The jet object's sorting polygon: the rectangle (-1, -10) to (largo, 10), height 10.
void PonRectanguloLlamarada(GEObjetoGrafico& o, float largo)
{
    GEReferenciaOrden& r = o.GetReferencia();
    if (r.GetTipo() != GEReferenciaOrden::TIPO_CONTORNO || r.GetNumVertices() != 4) {
        if (r.SetPlano(4, nullptr) != 0) return;
    }
    Punto2D* v = r.GetVertices();
    v[0] = {-1.0f, -10.0f};
    v[1] = {largo, -10.0f};
    v[2] = {largo, 10.0f};
    v[3] = {-1.0f, 10.0f};
    r.SetAltura(10.0f);
}

void ColocaObjeto(GEObjetoGrafico& o, const Vector3D& p, uint32_t a)
{
    PonPuntos(p, o.posicionDibujo);
    PonPuntos(p, o.posicionReferencia);
    o.angulo = int32_t(a);
}

GEParteParticulas* Holder(GEObjetoGrafico* o, uint32_t ranura)
{
    return o != nullptr ? dynamic_cast<GEParteParticulas*>(o->GetParte(ranura)) : nullptr;
}

// The edge of a polygon that a ray from outside enters it by: the nearest crossing.
const TramoPoligono* TramoDeEntrada(const PoligonoMapa& q, Punto2D desde, Punto2D dir)
{
    const TramoPoligono* mejor = nullptr;
    float tMejor = 0.0f;
    for (uint16_t i = 0; i < q.numTramos; ++i) {
        const float t = q.tramos[i].CruceRayoB(desde, dir);
        if (t == CRUCE_NINGUNO || t < 0.0f) continue;
        if (mejor == nullptr || t < tMejor) {
            mejor = &q.tramos[i];
            tMejor = t;
        }
    }
    return mejor;
}

}  // namespace

RecorteLlamarada CalculaRecorteLlamarada(GeometriaEscenario* g, const Vector3D& u, uint32_t angulo)
{
    RecorteLlamarada r;
    if (g == nullptr) return r;
    PoligonoMapa* bajo = g->GetPoligonoBajoPunto(u.x, u.y, u.z);
    if (bajo == nullptr) return r;
    const Direccion d = DireccionDe(angulo);
    const Vector3D lejos = Adelante(u, d, RecorteLlamarada::kAlcance);
    PoligonoMapa* alcanzado = nullptr;
    Vector3D punto;
    TramoPoligono* tramo = nullptr;
    if (g->IntersectaSegmento3d(u, lejos, bajo, &alcanzado, &punto, &tramo)) return r;
    r.obstaculo = true;
    const float dx = punto.x - u.x, dy = punto.y - u.y, dz = punto.z - u.z;
    r.largo = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The plane through three points of the obstacle.
    Vector3D p0, p1, p2;
    const float ex = 6.1f * d.c, ey = 6.1f * d.s;
    if (tramo != nullptr && tramo->origen != nullptr && tramo->destino != nullptr) {
        const Punto2D a = *tramo->origen, b = *tramo->destino;
        p0 = {b.x, b.y, 0.0f};
        p1 = {a.x, a.y, 0.0f};
        p2 = {b.x, b.y, 1.0f};
    } else if (alcanzado != nullptr) {
        const TramoPoligono* t = TramoDeEntrada(*alcanzado, {u.x, u.y}, {ex, ey});
        if (t == nullptr || t->origen == nullptr || t->destino == nullptr) return r;
        const Punto2D a = *t->origen, b = *t->destino;
        p0 = {a.x, a.y, t->zOrigen};
        p1 = {b.x, b.y, t->zDestino};
        p2 = {b.x + ex, b.y + ey, alcanzado->GetAlturaEn(b.x + ex, b.y + ey)};
    } else {
        return r;
    }
    if ((u.y - p0.y) * (p1.x - p0.x) - (u.x - p0.x) * (p1.y - p0.y) > 0.0f) p2.z = -p2.z;
    const Vector3D e1{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
    const Vector3D e2{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
    const Vector3D n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    const float largo = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Three points in a line make no plane.
    if (!(largo > 0.0f)) return r;
    r.conPlano = true;
    r.plano.a = n.x / largo;
    r.plano.b = n.y / largo;
    r.plano.c = n.z / largo;
    r.plano.d = -(n.x * p0.x + n.y * p0.y + n.z * p0.z) / largo;
    r.plano.flags = GEPlanoParticulas::REBOTA;
    r.plano.restitucion = 0.2f;
    return r;
}

// ---- Global resources ----

int32_t Animador::InicializaRepresentaciones()
{
    LiberaRepresentaciones();
    if (GELibreriaGrafica* lib = LibreriaEfectos()) {
        s_numLlamasChorro = GEParticulasSprite::BuscaImagenesLlama(*lib, s_llamasChorro);
        s_numLlamasCuerpo = GEParticulasSprite::BuscaImagenesLlama(*lib, s_llamasCuerpo);
    }
    return 0;
}

void Animador::LiberaRepresentaciones()
{
    for (int32_t i = 0; i < 5; ++i) s_llamasChorro[i] = s_llamasCuerpo[i] = nullptr;
    s_numLlamasChorro = s_numLlamasCuerpo = 0;
}

// ---- Helpers ----

bool Animador::PuntoNodo(int32_t nodo, const Vector3D* desplazamiento, Vector3D& punto)
{
    if (nodo < 0) return false;
    bool encontrado = false;
    Vector3D p = GetPosicionNodo(nodo, encontrado);
    if (!encontrado) return false;
    if (desplazamiento != nullptr) p = Suma(p, *desplazamiento);
    punto = Suma(Gira(p, DireccionDe(angulo)), posicion);
    return true;
}

bool Animador::PonEnRanura(GESistemaParticulas* efecto, uint32_t ranura)
{
    if (objetoPrincipal == nullptr || efecto == nullptr) return false;
    auto* holder = new (std::nothrow) GEParteParticulas;
    if (holder == nullptr) return false;
    holder->Crea(efecto);
    holder->Muestra();
    if (objetoPrincipal->SetParte(holder, ranura) != 0) {
        delete holder;
        return false;
    }
    return true;
}

void Animador::QuitaDeRanura(std::unique_ptr<GESistemaParticulas>& efecto, uint32_t ranura)
{
    if (efecto == nullptr) return;
    GEParteParticulas* holder = Holder(objetoPrincipal, ranura);
    if (holder != nullptr && holder->sistema == efecto.get()) objetoPrincipal->SetParte(nullptr, ranura);
    efecto.reset();
}

void Animador::QuitaLlamarada()
{
    if (objetoLlamarada != nullptr) {
        objetoLlamarada->SetParte(nullptr, 0);
        if (CapasVista* capas = GetCapas()) capas->BorraObjeto(objetoLlamarada);
    }
    objetoLlamarada = nullptr;
    parteLlamarada.reset();
    planoCorte.reset();
}

EmisorEfectos* Animador::NuevoEmisor(std::unique_ptr<EmisorEfectos>& emisor, int32_t e, const Vector3D& p, uint32_t a,
                                     int32_t n, float radio, float altura)
{
    emisor.reset(new (std::nothrow) EmisorEfectos);
    if (emisor == nullptr) return nullptr;
    if (emisor->Crea(e, p, a, n, radio, altura, false) != 0) {
        emisor.reset();
        return nullptr;
    }
    emisor->SetAnimador(this);
    return emisor.get();
}

int32_t Animador::MarcaOFrame(const char* nombre, int32_t siFalta) const
{
    const int32_t m = BuscaMarca(nombre);
    return m >= 0 ? m : siFalta;
}

void Animador::QuitaEfectosTransitorios()
{
    QuitaLlamarada();
    emisorBurbujasSuperficie.reset();
    emisorSoplete.reset();
    emisorChapoteo.reset();
    emisorRemo.reset();
    emisorOrilla.reset();
    emisorHumo.reset();
    QuitaDeRanura(parteSangre, kRanuraSangre);
}

void Animador::LiberaEfectos()
{
    QuitaEfectosTransitorios();
    QuitaDeRanura(parteBurbujas, kRanuraBurbujas);
    QuitaDeRanura(parteCuerpoEnLlamas, kRanuraLlamas);
    if (objetoPrincipal != nullptr) {
        if (parteMarcador != nullptr) objetoPrincipal->SetParte(nullptr, kRanuraMarcador);
        if (parteIcono != nullptr) objetoPrincipal->SetParte(nullptr, kRanuraIcono);
    }
    parteMarcador = parteIcono = nullptr;
}

// ---- Blood ----

int32_t Animador::CreaEfectoSangre(int32_t variante)
{
    if (!sangre || parteSangre != nullptr || representacion == nullptr) return 0;
    if (variante != 0 && variante != 1) return 0;
    Vector3D p;
    if (!PuntoNodo(representacion->nodoPecho, nullptr, p)) return 0;
    std::unique_ptr<GEParticulasGotas> g(new (std::nothrow) GEParticulasGotas);
    float o[3];
    PonPuntos(p, o);
    if (g == nullptr || g->Crea(variante == 0 ? 32u : 60u, o, kCero, variante) != 0) return 0;
    g->Enciende();
    if (!PonEnRanura(g.get(), kRanuraSangre)) return 0;
    mantenSangre = 0;
    g->flags |= GESistemaParticulas::UN_DISPARO;
    parteSangre = std::move(g);
    return 0;
}

void Animador::ActualizaSangre()
{
    if (parteSangre == nullptr) return;
    if (definicionActual != nullptr && definicionActual->tipoSangre == 1 && representacion != nullptr) {
        Vector3D p;
        if (PuntoNodo(representacion->nodoPecho, nullptr, p)) {
            float o[3];
            PonPuntos(p, o);
            parteSangre->SetOrigen(o);
        }
    }
    parteSangre->Actualiza();
    if (parteSangre->IsTerminado()) QuitaDeRanura(parteSangre, kRanuraSangre);
}

void Animador::ReiniciaEfectos()
{
    const DefAnimacion* def = definicionActual;
    if (def != nullptr && def->tipoSangre >= 0 && sangre) {
        if (!mantenSangre) QuitaDeRanura(parteSangre, kRanuraSangre);
        CreaEfectoSangre(def->tipoSangre);
        mantenSangre = 0;
    }
    if (def != nullptr && def->TieneFlag(DEF_HUMO_TABACO)) emisorHumo.reset();
    QuitaDeRanura(parteBurbujas, kRanuraBurbujas);
}

// ---- Bubbles ----

void Animador::ActualizaBurbujas()
{
    ServiciosAnimador& s = GetServiciosAnimador();
    const DefAnimacion* def = definicionActual;
    const int32_t cabeza = representacion != nullptr ? representacion->nodoCabeza : -1;
    if (def != nullptr && def->TieneFlag(DEF_BURBUJAS)) {
        Vector3D p;
        if (s.IsEfectosEscenario(escenario) && PuntoNodo(cabeza, nullptr, p)) {
            float o[3];
            PonPuntos(p, o);
            if (parteBurbujas == nullptr) {
                std::unique_ptr<GEParticulasBurbujas> b(new (std::nothrow) GEParticulasBurbujas);
                if (b != nullptr && b->Crea(30, o, kCero, 80, 0) == 0) {
                    if (const Escenario* e = s.GetEscenario(escenario)) {
                        const uint8_t* c = e->coloresBurbujas;
                        b->SetColores(c[0], c[1], c[2], c[3], c[4], c[5]);
                    }
                    b->Enciende();
                    if (PonEnRanura(b.get(), kRanuraBurbujas)) parteBurbujas = std::move(b);
                }
            }
            if (parteBurbujas != nullptr) {
                parteBurbujas->SetOrigen(o);
                parteBurbujas->Actualiza();
            }
        }
    } else if (parteBurbujas != nullptr) {
        // It stops emitting; what it emitted fades out.
        parteBurbujas->Apaga();
        parteBurbujas->Actualiza();
    }

    if (def != nullptr && def->TieneFlag(DEF_BURBUJAS_SUPERFICIE)) {
        const Escenario* propio = s.GetEscenario(escenario);
        const int32_t destino = propio != nullptr ? propio->destinoSalidaBuceo : -1;
        if (destino < 0 || s.GetEscenario(destino) == nullptr || !s.IsEfectosEscenario(destino)) return;
        EmisorEfectos* em = emisorBurbujasSuperficie.get();
        if (em == nullptr || cuentaBurbujas < 1) {
            Vector3D p;
            if (!PuntoNodo(cabeza, nullptr, p)) return;
            if (GeometriaEscenario* g = s.GetGeometria(destino)) {
                const PoligonoMapa* q = g->GetPoligonoSueloEnPunto(p.x, p.y);
                if (q != nullptr && (q->tipoTerreno == TERRENO_AGUA || q->tipoTerreno == TERRENO_ORILLA ||
                                     q->tipoTerreno == TERRENO_SUBMARINO))
                    p.z = q->GetAlturaEn(p.x, p.y);
            }
            if (em != nullptr) {
                pasoBurbujas = {(p.x - em->posicion.x) * 0.02f, (p.y - em->posicion.y) * 0.02f, 0.0f};
            } else {
                em = NuevoEmisor(emisorBurbujasSuperficie, destino, p, angulo, 1, 10.0f, 5.0f);
                if (em == nullptr) return;
                em->SetEmisor(0, EFECTO_BUBBLES_SUPERFICIE, p, {}, 0, -1);
                // A new set starts where it stands.
                pasoBurbujas = {};
            }
            cuentaBurbujas = 50;
        }
        em->posicion = Suma(em->posicion, pasoBurbujas);
        em->SetPosEmisor(0, em->posicion);
        --cuentaBurbujas;
        em->Actualiza();
    } else if (emisorBurbujasSuperficie != nullptr) {
        emisorBurbujasSuperficie->DesactivaTodos();
        emisorBurbujasSuperficie->Actualiza();
        if (emisorBurbujasSuperficie->IsTerminado()) emisorBurbujasSuperficie.reset();
    }
}

// ---- Blowtorch ----

void Animador::ActualizaSoplete()
{
    const DefAnimacion* def = definicionActual;
    if (def == nullptr || !def->TieneFlag(DEF_SOPLETE)) {
        emisorSoplete.reset();
        return;
    }
    Vector3D p;
    if (representacion == nullptr || !PuntoNodo(representacion->nodoPuntaSoplete, nullptr, p)) return;
    const Direccion d = DireccionDe(angulo);
    Vector3D f = Adelante(p, d, 3.5f);
    f.z += 6.0f;
    const Vector3D chispas = Adelante(f, d, 20.0f);
    if (emisorSoplete == nullptr) {
        EmisorEfectos* em = NuevoEmisor(emisorSoplete, escenario, f, angulo, 2, 12.0f, 10.0f);
        if (em == nullptr) return;
        const int32_t ultimo = GetNumFramesAnim(animacionActual) - 1;
        em->SetEmisor(0, EFECTO_LLAMA_SOPLETE, f, {4.0f * d.c, 4.0f * d.s, 0.0f}, MarcaOFrame("INI_LLAMA", 0),
                      MarcaOFrame("FIN_LLAMA", ultimo));
        em->SetEmisor(1, EFECTO_CHISPA_SMALL, chispas, {0.0f, 0.0f, 3.3f}, MarcaOFrame("INI_CHISPAS", 0),
                      MarcaOFrame("FIN_CHISPAS", ultimo));
    }
    EmisorEfectos& em = *emisorSoplete;
    em.posicion = f;
    em.angulo = angulo;
    em.SetPosEmisor(0, f);
    em.SetPosEmisor(1, chispas);
    em.Actualiza();
}

// ---- Splashes ----

void Animador::ActualizaChapoteos()
{
    const DefAnimacion* def = definicionActual;
    const Direccion d = DireccionDe(angulo);
    auto nodo = [&](const char* nombre) { return representacion != nullptr ? representacion->BuscaNodo(nombre) : -1; };
    // Emitter i at a node's world point moved by `mueve` (kept where it was when the node is missing).
    auto coloca = [&](EmisorEfectos& em, int32_t i, const char* nombre, const Vector3D& mueve) {
        Vector3D p;
        if (PuntoNodo(nodo(nombre), nullptr, p)) em.SetPosEmisor(i, Suma(p, mueve));
    };
    // A set whose flag is off: deleted once finished, paused and stepped until then.
    auto apaga = [](std::unique_ptr<EmisorEfectos>& em) {
        if (em == nullptr) return;
        if (em->IsTerminado()) {
            em.reset();
            return;
        }
        em->DesactivaTodos();
        em->Actualiza();
    };

    if (def != nullptr && def->TieneFlag(DEF_CHAPOTEO)) {
        if (emisorChapoteo != nullptr) {
            emisorChapoteo->ActivaTodos();
        } else if (EmisorEfectos* em = NuevoEmisor(emisorChapoteo, escenario, posicion, angulo, 6, 50.0f, 10.0f)) {
            static const char* const kMarcas[6] = {"CHAPOTEO_HANDL", "CHAPOTEO_HANDR",  "CHAPOTEO_FOOTL",
                                                   "CHAPOTEO_FOOTR", "CHAPOTEO_FOOTL2", "CHAPOTEO_FOOTR2"};
            for (int32_t i = 0; i < 6; ++i)
                em->SetEmisor(i, i < 2 ? EFECTO_CHAPOTEO_NORMAL : EFECTO_CHAPOTEO_SUAVE, posicion,
                              {0.0f, 0.0f, i < 2 ? 3.5f : 1.5f}, BuscaMarca(kMarcas[i]), -1);
        }
        if (EmisorEfectos* em = emisorChapoteo.get()) {
            em->posicion = posicion;
            em->angulo = angulo;
            const Vector3D atras{-5.0f * d.c, -5.0f * d.s, 0.0f};
            coloca(*em, 0, "Bip01 L Hand", {});
            coloca(*em, 1, "Bip01 R Hand", {});
            coloca(*em, 2, "Bip01 L Foot", atras);
            coloca(*em, 3, "Bip01 R Foot", atras);
            coloca(*em, 4, "Bip01 L Foot", atras);
            coloca(*em, 5, "Bip01 R Foot", atras);
            em->Actualiza();
        }
    } else {
        apaga(emisorChapoteo);
    }

    if (def != nullptr && def->TieneFlag(DEF_CHAPOTEO_ORILLA) && poligono != nullptr &&
        poligono->tipoTerreno == TERRENO_ORILLA) {
        if (emisorOrilla != nullptr) {
            emisorOrilla->ActivaTodos();
        } else if (EmisorEfectos* em = NuevoEmisor(emisorOrilla, escenario, posicion, angulo, 2, 10.0f, 10.0f)) {
            em->SetEmisor(0, EFECTO_CHAPOTEO_NORMAL, posicion, {0.0f, 0.0f, 3.5f}, BuscaMarca("PASOL"), -1);
            em->SetEmisor(1, EFECTO_CHAPOTEO_NORMAL, posicion, {0.0f, 0.0f, 3.5f}, BuscaMarca("PASOR"), -1);
        }
        if (EmisorEfectos* em = emisorOrilla.get()) {
            em->posicion = posicion;
            em->angulo = angulo;
            coloca(*em, 0, "Bip01 L Foot", {0.0f, 0.0f, 1.0f});
            coloca(*em, 1, "Bip01 R Foot", {0.0f, 0.0f, 1.0f});
            em->Actualiza();
        }
    } else {
        apaga(emisorOrilla);
    }

    if (def != nullptr && def->TieneFlag(DEF_CHAPOTEO_REMAR)) {
        bool encontrado = false;
        const Vector3D remo = GetPosicionNodo(nodo("remo"), encontrado);
        const Vector3D giradoRemo = Gira(remo, d);
        const Vector3D giradoDesfase = Gira({-20.0f, -20.0f, 0.0f}, d);
        const Vector3D punto{posicion.x + giradoRemo.x + giradoDesfase.x, posicion.y + giradoRemo.y + giradoDesfase.y,
                             posicion.z + giradoRemo.z - 15.0f};
        if (emisorRemo != nullptr) {
            emisorRemo->ActivaTodos();
        } else if (EmisorEfectos* em = NuevoEmisor(emisorRemo, escenario, punto, 0, 1, 4.0f, 5.0f)) {
            em->SetEmisor(0, EFECTO_CHAPOTEO_NORMAL, punto, {0.0f, 0.0f, 3.5f}, BuscaMarca("CHAPUZON_REMO"), -1);
        }
        if (EmisorEfectos* em = emisorRemo.get()) {
            em->posicion = punto;
            em->angulo = 0;
            em->SetPosEmisor(0, punto);
            em->Actualiza();
        }
    } else {
        apaga(emisorRemo);
    }
}

// ---- Smoke ----

void Animador::ActualizaHumo()
{
    const DefAnimacion* def = definicionActual;
    const int32_t marcas = def != nullptr ? def->GetNumMarcasTiempo() : 0;
    if (def != nullptr && def->TieneFlag(DEF_HUMO_TABACO) && marcas >= 1) {
        Vector3D p;
        if (representacion == nullptr || !PuntoNodo(representacion->nodoCabeza, nullptr, p)) return;
        const Direccion d = DireccionDe(angulo);
        p = Adelante(p, d, 5.0f);
        if (emisorHumo == nullptr) {
            EmisorEfectos* em = NuevoEmisor(emisorHumo, escenario, p, angulo, 2, 5.0f, 20.0f);
            if (em == nullptr) return;
            const Vector3D dir{0.5f * d.c, 0.5f * d.s, 0.5f};
            const int32_t i1 = BuscaMarca("INI_HUMO_1"), f1 = BuscaMarca("FIN_HUMO_1");
            if (i1 >= 0 && f1 >= 0) em->SetEmisor(0, EFECTO_HUMILLO, p, dir, i1, f1);
            if (marcas > 2) {
                const int32_t i2 = BuscaMarca("INI_HUMO_2"), f2 = BuscaMarca("FIN_HUMO_2");
                if (i2 >= 0 && f2 >= 0) em->SetEmisor(1, EFECTO_HUMILLO, p, dir, i2, f2);
            }
        }
        EmisorEfectos& em = *emisorHumo;
        em.posicion = p;
        em.angulo = angulo;
        em.SetPosEmisor(0, p);
        em.SetPosEmisor(1, p);
        em.Actualiza();
    } else if (emisorHumo != nullptr) {
        if (!emisorHumo->IsTerminado() && visible) {
            emisorHumo->DesactivaTodos();
            emisorHumo->Actualiza();
        } else {
            emisorHumo.reset();
        }
    }
}

// ---- Flame thrower, burning body, bazooka ----

void Animador::ActualizaLanzallamas()
{
    const DefAnimacion* def = definicionActual;
    if (def == nullptr || !def->TieneFlag(DEF_LANZALLAMAS)) {
        if (parteLlamarada != nullptr) parteLlamarada->Apaga();
        return;
    }
    if (parteLlamarada != nullptr) {
        // It starts again.
        if (GEParteParticulas* h = Holder(objetoLlamarada, 0)) h->Muestra();
        parteLlamarada->Enciende();
        return;
    }
    CreaLlamarada();
}

void Animador::CreaEfectoLanzallamas(int32_t)
{
    if (configurado && parteLlamarada == nullptr) CreaLlamarada();
}

void Animador::CreaLlamarada()
{
    if (s_numLlamasChorro == 0) return;
    CapasVista* capas = GetCapas();
    if (capas == nullptr) return;
    if (objetoLlamarada == nullptr) {
        GEObjetoGrafico* o = capas->CreaObjetoEnCapa(0);
        if (o == nullptr) return;
        if (o->SetNumPartes(1) != 0) {
            capas->BorraObjeto(o);
            return;
        }
        PonRectanguloLlamarada(*o, RecorteLlamarada::kLargoLibre);
        objetoLlamarada = o;
    }
    objetoLlamarada->SetParte(nullptr, 0);
    parteLlamarada.reset();
    std::unique_ptr<GEParticulasLanzallamas> j(new (std::nothrow) GEParticulasLanzallamas);
    // Two nozzles: the jet's origin and a second element ahead of it.
    if (j == nullptr || j->Crea(s_llamasChorro, s_numLlamasChorro, kCero, 2) != 0) return;
    float o[3];
    PonPuntos(posicion, o);
    j->SetOrigenEmisor(0, o);
    j->SetOrigenEmisor(1, o);
    j->Enciende();
    auto* holder = new (std::nothrow) GEParteParticulas;
    if (holder == nullptr) return;
    holder->Crea(j.get());
    holder->Muestra();
    if (objetoLlamarada->SetParte(holder, 0) != 0) {
        delete holder;
        return;
    }
    parteLlamarada = std::move(j);
    ColocaObjeto(*objetoLlamarada, posicion, angulo);
}

void Animador::ActualizaFuego()
{
    if (parteLlamarada != nullptr && objetoLlamarada != nullptr) {
        auto& jet = static_cast<GEParticulasLanzallamas&>(*parteLlamarada);
        const int32_t punta = representacion != nullptr ? representacion->nodoPuntaLanzallamas : -1;
        const Vector3D girada = GetPosicionNodoGirada(punta, nullptr);
        const Vector3D u = Suma(girada, hayPosReferenciaForzada ? posReferenciaForzada : posicion);
        ColocaObjeto(*objetoLlamarada, u, angulo);
        const Direccion d = DireccionDe(angulo);
        const float v[3] = {6.1f * d.c, 6.1f * d.s, 0.0f};
        float o[3];
        PonPuntos(u, o);
        jet.SetVelocidad(v);
        jet.SetOrigenEmisor(0, o);
        PonPuntos(Adelante(u, d, 4.1f), o);
        jet.SetOrigenEmisor(1, o);
        const RecorteLlamarada r = CalculaRecorteLlamarada(GetServiciosAnimador().GetGeometria(escenario), u, angulo);
        PonRectanguloLlamarada(*objetoLlamarada, r.largo);
        if (r.conPlano) {
            if (planoCorte == nullptr) planoCorte.reset(new (std::nothrow) GEPlanoParticulas);
            if (planoCorte != nullptr) {
                *planoCorte = r.plano;
                jet.SetPlano(true, planoCorte.get());
            }
        } else {
            jet.SetPlano(false, nullptr);
            planoCorte.reset();
        }
        jet.Actualiza();
        if (jet.IsTerminado()) QuitaLlamarada();
    }
    if (parteCuerpoEnLlamas != nullptr) {
        auto& cuerpo = static_cast<GEParticulasLanzallamas&>(*parteCuerpoEnLlamas);
        struct Elemento {
            const char* nodo;
            Vector3D desplazamiento;
        };
        static const Elemento kElementos[8] = {
            {"Bip01 R Calf", {0.0f, 0.0f, 4.0f}},
            {"Bip01 L Calf", {0.0f, 0.0f, 4.0f}},
            {"Bip01 Pelvis", {0.0f, 3.0f, 2.0f}},
            {"Bip01 Pelvis", {0.0f, -3.0f, 2.0f}},
            {"Bip01 L UpperArm", {}},
            {"Bip01 R UpperArm", {}},
            {"Bip01 R Forearm", {}},
            {"Bip01 L Forearm", {}},
        };
        for (uint32_t i = 0; i < 8; ++i) {
            const int32_t nodo = representacion != nullptr ? representacion->BuscaNodo(kElementos[i].nodo) : -1;
            Vector3D p;
            if (!PuntoNodo(nodo, &kElementos[i].desplazamiento, p)) continue;
            // Each flame stands a little above its element.
            p.z += 3.0f;
            float o[3];
            PonPuntos(p, o);
            cuerpo.SetOrigenEmisor(i, o);
        }
        cuerpo.Actualiza();
        if (cuerpo.IsTerminado()) QuitaDeRanura(parteCuerpoEnLlamas, kRanuraLlamas);
    }
}

void Animador::SetCuerpoEnLlamas(bool on)
{
    if (!on) {
        if (parteCuerpoEnLlamas != nullptr) parteCuerpoEnLlamas->Apaga();
        return;
    }
    if (parteCuerpoEnLlamas != nullptr) {
        if (GEParteParticulas* h = Holder(objetoPrincipal, kRanuraLlamas)) h->Muestra();
        parteCuerpoEnLlamas->Enciende();
        return;
    }
    if (s_numLlamasCuerpo == 0) return;
    std::unique_ptr<GEParticulasLanzallamas> c(new (std::nothrow) GEParticulasLanzallamas);
    if (c == nullptr || c->Crea(s_llamasCuerpo, s_numLlamasCuerpo, kCero, 8) != 0) return;
    float o[3];
    PonPuntos(posicion, o);
    for (uint32_t i = 0; i < 8; ++i) c->SetOrigenEmisor(i, o);
    c->Enciende();
    if (PonEnRanura(c.get(), kRanuraLlamas)) parteCuerpoEnLlamas = std::move(c);
}

void Animador::CreaEfectoBazooka()
{
    const DefAnimacion* def = definicionActual;
    if (def == nullptr || !def->TieneFlag(DEF_BAZOOKA) || representacion == nullptr) return;
    Vector3D p;
    if (!PuntoNodo(representacion->nodoPuntaBazooka, nullptr, p)) return;
    ServiciosAnimador& s = GetServiciosAnimador();
    GEEscenarioEfectos* vista = s.GetEscenarioEfectos(escenario);
    if (vista == nullptr) return;
    auto* e = new (std::nothrow) GEEfectoHumo;
    if (e == nullptr) return;
    float o[3];
    PonPuntos(p, o);
    if (e->Crea(vista, o, int32_t(angulo), 0) != 0 || s.AnadeEfecto(e) != 0) delete e;
}

// ---- Markers and icons ----

GEParteSprite* Animador::NuevoSprite(uint32_t ranura)
{
    if (objetoPrincipal == nullptr) return nullptr;
    auto* parte = new (std::nothrow) GEParteSprite;
    if (parte == nullptr) return nullptr;
    parte->Crea();
    if (objetoPrincipal->SetParte(parte, ranura) != 0) {
        delete parte;
        return nullptr;
    }
    return parte;
}

void Animador::SetMarcador(int32_t tipo)
{
    ServiciosAnimador& s = GetServiciosAnimador();
    if (!s.IsMarcadoresPermitidos() || tipo == 0) {
        if (parteMarcador != nullptr && objetoPrincipal != nullptr) objetoPrincipal->SetParte(nullptr, kRanuraMarcador);
        parteMarcador = nullptr;
        if (s.IsMarcadoresPermitidos()) tipoMarcador = 0;
        return;
    }
    tipoMarcador = tipo;
    if (parteMarcador == nullptr) parteMarcador = NuevoSprite(kRanuraMarcador);
    ActualizaMarcador();
}

void Animador::ActualizaMarcador()
{
    datosMision = GetServiciosAnimador().GetDatosMision();
    if (parteMarcador == nullptr || datosMision == nullptr) return;
    if (tipoMarcador == 1 || tipoMarcador == 2)
        parteMarcador->imagen = datosMision->GetImagenMarcador(tipoMarcador - 1);
}

void Animador::SetIcono(int32_t tipo)
{
    tipoIcono = tipo;
    if (tipo == 0) {
        if (parteIcono != nullptr && objetoPrincipal != nullptr) objetoPrincipal->SetParte(nullptr, kRanuraIcono);
        parteIcono = nullptr;
        return;
    }
    if (parteIcono == nullptr) parteIcono = NuevoSprite(kRanuraIcono);
    ActualizaIcono();
}

void Animador::SetIconoAccion(int32_t n)
{
    if (n < 1 || n > 20) return;
    DatosMisionAnimador* datos = GetServiciosAnimador().GetDatosMision();
    SetIcono(datos != nullptr ? datos->GetTipoIconoAccion(n) : n);
}

void Animador::ActualizaIcono()
{
    datosMision = GetServiciosAnimador().GetDatosMision();
    if (parteIcono == nullptr || datosMision == nullptr) return;
    bool encontrado = false;
    const Vector3D cabeza = GetPosicionNodo(representacion != nullptr ? representacion->nodoCabeza : -1, encontrado);
    // 15 above the head, in the main object's space: the head node as the model is drawn (its
    // scale applied), turned with the object. The sprite is drawn at the object's place plus
    // this offset.
    const float escala = modelo != nullptr ? modelo->GetEscala() : 1.0f;
    parteIcono->desplazamientoSprite[0] = cabeza.x * escala;
    parteIcono->desplazamientoSprite[1] = cabeza.y * escala;
    parteIcono->desplazamientoSprite[2] = cabeza.z * escala + 15.0f;
    int32_t frames = 0;
    parteIcono->imagen = datosMision->GetImagenIcono(tipoIcono, frames);
}
