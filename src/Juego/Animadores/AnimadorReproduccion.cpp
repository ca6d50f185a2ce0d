// Playing animations on the model: making one current, cuts and cross-fades, the per-tick
// advance with its model changes, sounds and footsteps, the queries, aspects, weapon models,
// clipping, node positions and the highlight player.
#include "Juego/Animadores/Animador.h"

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Animadores/ReproductorGrafico.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kRadianesPorUnidad = 6.283185307179586 / 4294967296.0;

bool Adelante(int32_t modo) { return (modo & 1) != 0; }

}  // namespace

float Animador::FrameAjustado(const DefAnimacion* def, float frameInicial) const
{
    if (def != nullptr && def->frameInicial > 0.0f) return std::max(frameInicial, 0.0f) + def->frameInicial;
    return frameInicial;
}

void Animador::AplicaMascaras(const DefAnimacion* def)
{
    if (modelo == nullptr || def == nullptr) return;
    const ConjuntoNodos base = representacion != nullptr ? representacion->nodosPorDefecto : ConjuntoNodos::Todos();
    modelo->SetMascaraPartes(base.bajo, base.alto);
    const uint32_t enciende[2] = {def->enciende.bajo, def->enciende.alto};
    const uint32_t apaga[2] = {def->apaga.bajo, def->apaga.alto};
    modelo->AnadeMascaraPartes(enciende);
    modelo->QuitaMascaraPartes(apaga);
    modelo->AplicaOcultas();
    modelo->AplicaForzadas();
}

void Animador::SetAnimacionActual(int32_t animacion)
{
    const DefAnimacion* anterior = definicionActual;
    animacionActual = animacion;
    definicionActual = GetDefinicion(animacion);
    const DefAnimacion* def = definicionActual;
    if (def == nullptr) return;
    numFrames = float(def->numFrames);
    if (!capaPreferenteFija) AplicaOrdenDefinicion();
    if (!aspectoFijo) PonAspecto(0, false);
    if (!geometriaAspecto && modelo != nullptr) modelo->SetGeometria(representacion->geometriaDefecto, def->geometria);
    ReiniciaEfectos();
    CreaEfectoBazooka();
    ActualizaLanzallamas();
    if (modelo != nullptr) {
        std::vector<int32_t> pares;
        for (const CambioTextura& c : def->cambiosTextura) {
            pares.push_back(c.origen);
            pares.push_back(c.reemplazo);
        }
        modelo->SetTablaGeometria(representacion->GetNumMateriales(), int32_t(def->cambiosTextura.size()),
                                  pares.data());
    }
    SetSombraSeparada();
    AplicaMascaras(def);
    if (modelo != nullptr) modelo->SetSombraVisible(!def->TieneFlag(DEF_APAGA_SOMBRA));
    if (def->TieneFlag(DEF_ALIAS_TOTAL))
        SetAliasModelo(8000);
    else if (anterior != nullptr && anterior->TieneFlag(DEF_ALIAS_TOTAL))
        SetAliasModelo(0);
}

int32_t Animador::LanzaAnimacion(int32_t animacion, bool transicionDada, bool mezclar, int32_t framesMezcla,
                                 bool sincronizada, float frameInicial, int32_t modo)
{
    const DefAnimacion* def = GetDefinicion(animacion);
    if (def == nullptr) return 1;
    const Transiciones* nuevas = def->transiciones.get();
    if (nuevas == nullptr || !nuevas->deNinguno) {
        const Transiciones* actuales = definicionActual != nullptr ? definicionActual->transiciones.get() : nullptr;
        const TransicionParticular* particular = nullptr;
        if (actuales != nullptr)
            for (const TransicionParticular& p : actuales->particulares)
                if (particular == nullptr && p.animacion == animacion) particular = &p;
        if (particular != nullptr) {
            framesMezcla = particular->ticks;
            mezclar = particular->ticks != 0;
            sincronizada = particular->sincronizada;
        } else if (!transicionDada) {
            int32_t ticks = -1;
            if (nuevas != nullptr && nuevas->ticksDeTodas != -1)
                ticks = nuevas->ticksDeTodas;
            else if (actuales != nullptr && actuales->ticksATodas != -1)
                ticks = actuales->ticksATodas;
            if (ticks != -1) {
                framesMezcla = ticks;
                mezclar = ticks != 0;
                sincronizada = false;
            }
        }
        if (mezclar) return LanzaAnimacionMezclada(animacion, framesMezcla, sincronizada, frameInicial, modo);
    }
    return PonAnimacionEnFrame(animacion, frameInicial, modo);
}

int32_t Animador::LanzaAnimacionMezclada(int32_t animacion, int32_t frames, bool sincronizada, float frameInicial,
                                         int32_t modo)
{
    const DefAnimacion* def = GetDefinicion(animacion);
    if (def == nullptr) return 1;
    int32_t r = 0;
    if (modelo != nullptr) {
        GEAnimacion3d* j = modelo->GetAnimacion3d();
        r = j != nullptr ? j->ArrancaTramo(def->secuencia3d, frames, sincronizada ? 2 : 0,
                                           FrameAjustado(def, frameInicial), Adelante(modo))
                         : 1;
    }
    animacionRecienPuesta = animacionCambiada = 1;
    SetAnimacionActual(animacion);
    return r;
}

int32_t Animador::PonAnimacionEnFrame(int32_t animacion, float frameInicial, int32_t modo)
{
    const DefAnimacion* def = GetDefinicion(animacion);
    if (def == nullptr) return 1;
    int32_t r = 0;
    if (modelo != nullptr) {
        GEAnimacion3d* j = modelo->GetAnimacion3d();
        r = j != nullptr ? j->SetAnimacion(def->secuencia3d, FrameAjustado(def, frameInicial), Adelante(modo)) : 1;
    }
    animacionRecienPuesta = animacionCambiada = 1;
    SetAnimacionActual(animacion);
    return r;
}

int32_t Animador::LanzaAnimacionDoble(int32_t base, int32_t capa, float peso, float frameInicial, int32_t modo)
{
    const DefAnimacion* a = GetDefinicion(base);
    const DefAnimacion* b = GetDefinicion(capa);
    if (a == nullptr || b == nullptr) return 1;
    int32_t r = 0;
    if (modelo != nullptr) {
        GEAnimacion3d* j = modelo->GetAnimacion3d();
        r = j != nullptr ? j->SetAnimacionesMezcla(a->secuencia3d, b->secuencia3d, peso, FrameAjustado(a, frameInicial),
                                                   Adelante(modo))
                         : 1;
    }
    if (r != 1) SetAnimacionActual(base);
    animacionRecienPuesta = animacionCambiada = 1;
    return r;
}

int32_t Animador::PonAnimacion3d(int32_t anim3d, float frameInicial, int32_t modo)
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    return j != nullptr ? j->SetAnimacion(anim3d, frameInicial, Adelante(modo)) : 1;
}

int32_t Animador::ArrancaTramo3d(int32_t anim3d, int32_t frames, bool sincronizada, float frameInicial, int32_t modo)
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    return j != nullptr ? j->ArrancaTramo(anim3d, frames, sincronizada ? 2 : 0, frameInicial, Adelante(modo)) : 1;
}

float Animador::GetFrameActual() const
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    return j != nullptr ? j->GetCursorA().tiempo : 0.0f;
}

void Animador::PasoJugador(float paso)
{
    GEAnimacion3d* j = modelo->GetAnimacion3d();
    if (j == nullptr || !j->IsVinculado()) return;
    const GECursorAnimacion& a = j->GetCursorA();
    const float t = a.IsAdelante() ? a.tiempo + paso : a.tiempo - paso;
    const GECursorAnimacion& b = j->GetCursorB();
    if (j->GetModo() & GEAnimacion3d::kFundido) {
        if (j->IsAvanzaB()) j->SetTiempoB(b.IsAdelante() ? b.tiempo + paso : b.tiempo - paso);
        const int32_t pasos = j->GetPasosFundido() + 1;
        j->SetPasosFundido(pasos);
        if (pasos >= j->GetDuracionFundido())
            j->TerminaFundido();
        else
            j->SetPeso(float(pasos) / float(j->GetDuracionFundido()));
    } else if (j->GetModo() & GEAnimacion3d::kMezcla) {
        j->SetTiempoB(b.IsAdelante() ? b.tiempo + paso : b.tiempo - paso);
    }
    j->Avanza(t);
}

void Animador::AvanzaFrames(float paso)
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    if (j == nullptr) return;
    const float f0 = j->GetCursorA().tiempo;
    Animador* carga = AnimadorDe(portador);
    if (carga != nullptr && definicionActual != nullptr &&
        definicionActual->TieneFlag(DEF_AVANZAR_CON_ANIMACION_ENGANCHE)) {
        const float fraccion = carga->numFrames != 1.0f ? carga->GetFrameActual() / (carga->numFrames - 1.0f) : 0.0f;
        j->SetTiempoNormalizado(fraccion);
    } else {
        PasoJugador(paso);
    }
    const float f1 = j->GetCursorA().tiempo;
    AplicaPortick(f0, f1);
    if (definicionActual != nullptr && j->GetCursorA().GetIndice() != definicionActual->secuencia3d) {
        const GERegistroAnimacion* r = j->GetCursorA().GetAnimacion();
        char nombre[sizeof r->nombre + 1] = {};
        if (r != nullptr) std::copy(std::begin(r->nombre), std::end(r->nombre), nombre);
        const int32_t i = r != nullptr ? GetIndiceAnimacion(nombre) : -1;
        if (GetDefinicion(i) != nullptr) {
            SetAnimacionActual(i);
            animacionCambiada = 1;
        }
    }
    DisparaMarcas(f0, f1);
}

void Animador::AplicaPortick(float f0, float f1)
{
    if (definicionActual == nullptr || modelo == nullptr) return;
    const int32_t a = int32_t(f0), b = int32_t(f1);
    for (const CambioPorTick& c : definicionActual->cambiosPorTick) {
        if (!(a < c.tick && c.tick <= b)) continue;
        const uint32_t on[2] = {c.enciende.bajo, c.enciende.alto}, off[2] = {c.apaga.bajo, c.apaga.alto};
        modelo->AnadeMascaraPartes(on);
        modelo->QuitaMascaraPartes(off);
        modelo->AplicaOcultas();
        modelo->AplicaForzadas();
    }
}

void Animador::DisparaEventosHasta(float frame)
{
    if (frame == -1.0f || definicionActual == nullptr || modelo == nullptr) return;
    const int32_t hasta = int32_t(frame);
    for (int32_t f = 0; f < hasta; ++f)
        for (const CambioPorTick& c : definicionActual->cambiosPorTick) {
            if (c.tick != f) continue;
            const uint32_t on[2] = {c.enciende.bajo, c.enciende.alto}, off[2] = {c.apaga.bajo, c.apaga.alto};
            modelo->AnadeMascaraPartes(on);
            modelo->QuitaMascaraPartes(off);
            modelo->AplicaOcultas();
            modelo->AplicaForzadas();
        }
}

void Animador::DisparaMarcas(float f0, float f1)
{
    if (poligono == nullptr || definicionActual == nullptr) return;
    const float total = float(GetNumFramesAnim(animacionActual));
    auto cruzada = [&](float m) { return f0 <= f1 ? (f0 <= m && m < f1) : ((f0 <= m && m <= total) || m < f1); };
    ServiciosAnimador& s = GetServiciosAnimador();
    for (const SonidoAnimacion& son : definicionActual->sonidos) {
        if (!cruzada(float(son.frame))) continue;
        if (son.logico) {
            if (dueno != nullptr) s.EmiteRuido(son.codigo, posicion, poligono, dueno, son.volumen);
        } else {
            s.TocaSonido(son.codigo, posicion, s.GetEscenarioPoligono(poligono), son.volumen);
        }
    }
    for (const MarcaPaso& paso : definicionActual->marcasPasos)
        if (cruzada(float(paso.frame))) s.TocaPaso(paso.corriendo, posicion, poligono, paso.volumen);
}

void Animador::FijaFrameManual()
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    if (j != nullptr && definicionActual != nullptr) j->SetTiempoNormalizado(fraccionManual);
}

int32_t Animador::SetFrameModelo(float t)
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    if (j == nullptr) return 0;
    j->Avanza(t);
    return 1;
}

void Animador::SetPesoMezcla(float peso)
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    if (j != nullptr) j->SetPeso(peso);
}

void Animador::SetAliasModelo(uint32_t valor)
{
    if (modelo != nullptr) modelo->SetValorAlias(valor);
}

void Animador::SetAnimacionPorSecuencia(int32_t animacion)
{
    const DefAnimacion* def = GetDefinicion(animacion);
    if (def == nullptr || modelo == nullptr) return;
    const uint32_t base[2] = {representacion->nodosPorDefecto.bajo, representacion->nodosPorDefecto.alto};
    modelo->IniciaPoseSecundaria(representacion->GetDatos(), def, definicionActual, base,
                                 definicionActual != nullptr ? definicionActual->secuencia3d : -1);
}

// ---- Queries ----

int32_t Animador::GetNumFramesAnim(int32_t animacion) const
{
    const DefAnimacion* def = GetDefinicion(animacion);
    if (def == nullptr) return 1;
    if (def->frameInicial < 0.0f) return std::max(1, def->numFrames);
    return std::max(1, int32_t(float(def->numFrames) - def->frameInicial + 1.0f));
}

void Animador::GetDesplazamientoAnim(int32_t animacion, Vector3D& v) const
{
    const DefAnimacion* def = GetDefinicion(animacion);
    v = def != nullptr ? Vector3D{float(def->anguloPosRelGen), def->distanciaPosRelGen, def->alturaPosRelGen}
                       : Vector3D{};
}

bool Animador::TieneDesplazamiento(int32_t animacion) const
{
    const DefAnimacion* def = GetDefinicion(animacion);
    return def != nullptr && (def->distanciaPosRelGen != 0.0f || def->alturaPosRelGen != 0.0f);
}

void Animador::GetDatoAnim(uint32_t& v, int32_t animacion) const
{
    const DefAnimacion* def = GetDefinicion(animacion);
    v = def != nullptr ? def->anguloGeneral : 0;
}

float Animador::GetPasoAvance() const
{
    return definicionActual != nullptr ? definicionActual->pasoAvancePorValor : 0.0f;
}

bool Animador::TieneMarcasTiempo(int32_t animacion) const
{
    const DefAnimacion* def = GetDefinicion(animacion);
    return def != nullptr && !def->marcasTiempo.empty();
}

bool Animador::IsPonFinalTrasHerido(int32_t animacion) const
{
    const DefAnimacion* def = GetDefinicion(animacion);
    return def != nullptr && def->ponFinalTrasHerido;
}

int32_t Animador::BuscaMarca(int32_t animacion, const char* nombre) const
{
    const DefAnimacion* def = GetDefinicion(animacion);
    return def != nullptr ? Representacion::GetFrameMarcaDef(def, nombre) : -1;
}

bool Animador::IsEnFrame(int32_t animacion, int32_t frame) const
{
    if (animacion != animacionActual) return false;
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    if (j == nullptr) return frame == 0;
    return int32_t(j->GetCursorA().tiempo) == frame;
}

bool Animador::IsEnMarcaUnica(int32_t animacion) const
{
    const DefAnimacion* def = GetDefinicion(animacion);
    if (animacion != animacionActual || def == nullptr || def->marcasTiempo.size() != 1) return false;
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    return j != nullptr && j->GetCursorA().tiempo == float(def->marcasTiempo[0].frame);
}

bool Animador::IsAnimacionTerminada() const
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    if (j == nullptr) return false;
    const GECursorAnimacion& a = j->GetCursorA();
    if (a.GetAnimacion() == nullptr) return true;
    if (a.IsAdelante()) return int32_t(a.tiempo) == int32_t(a.GetNumFrames()) - 1;
    return int32_t(a.tiempo) == 0;
}

bool Animador::IsMezclando() const
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    return j != nullptr && (j->GetModo() & GEAnimacion3d::kMezcla) != 0;
}

bool Animador::TieneAspecto(int32_t aspecto) const
{
    return representacion != nullptr && representacion->TieneAspecto(aspecto);
}

// ---- Aspects, geometry, weapons, clipping ----

namespace {

int32_t GeometriaDefinicion(const Representacion* r, const DefAnimacion* def)
{
    if (def != nullptr && def->geometria != -1) return def->geometria;
    return r != nullptr ? r->geometriaDefecto : -1;
}

}  // namespace

void Animador::PonAspecto(int32_t aspecto, bool fijo)
{
    if (representacion == nullptr || modelo == nullptr) return;
    if (aspecto == 0) {
        aspecto = definicionActual != nullptr ? definicionActual->aspecto : 0;
        fijo = false;
    }
    if (aspecto != aspectoActual) ActualizaPartesCadena();
    const AspectosRepresentacion* tabla = representacion->GetAspectos();
    const bool valido = aspecto > 0 && aspecto < NUM_ASPECTOS && tabla != nullptr;
    if (valido && tabla->geometria[aspecto] != -1) {
        if (!geometriaAspecto) {
            geometriaForzada = tabla->geometria[aspecto];
            modelo->CambiaGeometria(geometriaForzada);
            geometriaAspecto = 1;
        }
        aspectoActual = aspecto;
        aspectoFijo = fijo ? 1 : 0;
        return;
    }
    aspectoActual = 0;
    aspectoFijo = 0;
    if (geometriaAspecto) {
        geometriaAspecto = 0;
        modelo->CambiaGeometria(GeometriaDefinicion(representacion, definicionActual));
    }
}

void Animador::PonArmaEnMano(int32_t aspecto)
{
    geometriaAspecto = 0;
    PonAspecto(aspecto, true);
    if (!geometriaAspecto && modelo != nullptr && representacion != nullptr)
        modelo->SetGeometria(representacion->geometriaDefecto,
                             definicionActual != nullptr ? definicionActual->geometria : -1);
}

void Animador::QuitaArmaEnMano()
{
    PonAspecto(0, false);
    if (!geometriaAspecto && modelo != nullptr && representacion != nullptr)
        modelo->SetGeometria(representacion->geometriaDefecto,
                             definicionActual != nullptr ? definicionActual->geometria : -1);
}

bool Animador::ForzarGeometria(int32_t g)
{
    if (g == -1 || geometriaAspecto) return false;
    geometriaForzada = g;
    if (modelo != nullptr) modelo->CambiaGeometria(g);
    geometriaAspecto = 1;
    return true;
}

bool Animador::ForzarGeometriaPorNombre(const char* nombre) { return ForzarGeometria(GetIndiceGeometria(nombre)); }

void Animador::QuitaGeometriaForzada()
{
    if (!geometriaAspecto) return;
    geometriaAspecto = 0;
    if (modelo != nullptr) modelo->CambiaGeometria(GeometriaDefinicion(representacion, definicionActual));
}

int32_t Animador::GetIndiceGeometria(const char* nombre) const
{
    return nombre != nullptr && representacion != nullptr ? representacion->BuscaHueso(nombre) : -1;
}

void Animador::QuitaModeloArma(const char* nombre)
{
    if (modelo != nullptr && representacion != nullptr) {
        const int32_t nodo = nombre != nullptr ? representacion->BuscaNodo(nombre) : -1;
        if (nodo != -1) modelo->OcultaParte(nodo);
        AplicaMascaras(definicionActual);
        if (nodo != -1) modelo->NoFuerzaParte(nodo);
        AplicaMascaras(definicionActual);
    }
    ActualizaPartesCadena();
}

void Animador::PonModeloArma(const char* nombre)
{
    if (modelo != nullptr && representacion != nullptr) {
        const int32_t nodo = nombre != nullptr ? representacion->BuscaNodo(nombre) : -1;
        if (nodo != -1) modelo->NoOcultaParte(nodo);
        AplicaMascaras(definicionActual);
        if (nodo != -1) modelo->FuerzaParte(nodo);
        AplicaMascaras(definicionActual);
    }
    ActualizaPartesCadena();
}

void Animador::SetCuadroRecorte(float x0, float y0, float z0, float x1, float y1, float z1, float alto)
{
    if (modelo == nullptr) return;
    const float cuad[12] = {x0, y0, z0, x1, y1, z1, x1, y1, z1 + alto, x0, y0, z0 + alto};
    modelo->SetCuadCorte(cuad);
}

void Animador::QuitaCuadroRecorte()
{
    if (modelo != nullptr) modelo->QuitaCuadCorte();
}

void Animador::SetPlanoRecorte(float a, float b, float c, float d)
{
    if (modelo == nullptr) return;
    const float valores[3] = {a, b, c};
    modelo->SetValoresC(valores, int32_t(d));
}

// ---- Node positions ----

int32_t Animador::CalculaPosicionesNodos(int32_t n, const int32_t* nodos, Vector3D* salida, int32_t anim3d, float frame,
                                         bool ciclica)
{
    GEAnimacion3d* j = modelo != nullptr ? modelo->GetAnimacion3d() : nullptr;
    uint32_t mascara[2] = {0, 0};
    for (int32_t i = 0; i < n; ++i)
        if (nodos[i] >= 0 && nodos[i] < 64) mascara[nodos[i] / 32] |= 1u << (nodos[i] % 32);
    GEPoseMalla pose;
    const bool hay =
        j != nullptr && j->CalculaPoseAnimacion(anim3d, frame, ciclica ? 1u : 0u, mascara, pose, nullptr, 0.0f);
    int32_t r = hay ? 0 : 1;
    for (int32_t i = 0; i < n; ++i) {
        salida[i] = {};
        if (nodos[i] < 0 || !hay) {
            r = 1;
            continue;
        }
        if (size_t(nodos[i]) >= pose.nodos.size()) {
            r = 1;
            continue;
        }
        const float* p = pose.nodos[size_t(nodos[i])].posicionMundo;
        salida[i] = {p[0], p[1], p[2]};
    }
    return r;
}

int32_t Animador::GetPosicionesNodos(int32_t n, const char* const* nombres, Vector3D* salida, int32_t anim3d,
                                     float frame, bool ciclica)
{
    std::vector<int32_t> nodos(size_t(std::max(n, 0)), -1);
    for (int32_t i = 0; i < n; ++i)
        nodos[size_t(i)] =
            representacion != nullptr && nombres[i] != nullptr ? representacion->BuscaNodo(nombres[i]) : -1;
    return CalculaPosicionesNodos(n, nodos.data(), salida, anim3d, frame, ciclica);
}

Vector3D Animador::GetPosicionNodo(int32_t nodo, bool& encontrado)
{
    encontrado = false;
    if (definicionActual == nullptr || definicionActual->secuencia3d < 0) return {};
    Vector3D v;
    encontrado = CalculaPosicionesNodos(1, &nodo, &v, definicionActual->secuencia3d, GetFrameActual(),
                                        definicionActual->TieneFlag(DEF_CICLICA)) == 0;
    return encontrado ? v : Vector3D{};
}

Vector3D Animador::GetPosicionNodoPorNombre(const char* nombre, bool& encontrado)
{
    const int32_t nodo = representacion != nullptr && nombre != nullptr ? representacion->BuscaNodo(nombre) : -1;
    return GetPosicionNodo(nodo, encontrado);
}

Vector3D Animador::GetPosicionNodoGirada(int32_t nodo, const Vector3D* d)
{
    bool encontrado = false;
    Vector3D p = GetPosicionNodo(nodo, encontrado);
    if (d != nullptr) p = {p.x + d->x, p.y + d->y, p.z + d->z};
    const double a = double(angulo) * kRadianesPorUnidad;
    const double c = std::cos(a), s = std::sin(a);
    return {float(p.x * c - p.y * s), float(p.x * s + p.y * c), p.z};
}

Vector3D Animador::GetPosicionNodoGirada(const char* nombre, const Vector3D* d)
{
    const int32_t nodo = representacion != nullptr && nombre != nullptr ? representacion->BuscaNodo(nombre) : -1;
    return GetPosicionNodoGirada(nodo, d);
}

// ---- Highlight player ----

void Animador::CreaReproductorAnim()
{
    if (reproductor == nullptr) {
        reproductor = std::make_unique<ReproductorGrafico>();
        reproductor->Inicializa();
    }
    reproductor->SetObjeto(objetoPrincipal, kRanuraModelo, kRanuraResalte);
}

bool Animador::ActualizaReproductor()
{
    if (configurado && objetoPrincipal != nullptr) CreaReproductorAnim();
    return reproductor != nullptr && reproductor->Actualiza();
}

void Animador::ParaReproductor()
{
    if (reproductor != nullptr) reproductor->Reproduce(-1, 0);
}

void Animador::ReproduceAnim(int32_t modo, uint8_t valor)
{
    if (reproductor != nullptr) reproductor->Reproduce(modo, valor);
}

void Animador::SetColorReproductor(uint8_t r, uint8_t g, uint8_t b)
{
    if (reproductor != nullptr) reproductor->SetColor(r, g, b);
}
