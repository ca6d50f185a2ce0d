#include "Juego/Armas/EfectoHumo.h"

#include <array>
#include <cmath>
#include <cstring>
#include <new>

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEEfecto.h"
#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GEParticulasSprite.h"
#include "EngineGrafico/Efectos/GESistemaHumo.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The most puffs or flames one object may ask for: a save asking more is refused.
constexpr int32_t MAX_PARTICULAS_EFECTO = 4096;
constexpr int32_t TAM_NOMBRE_ESCENARIO = 32;

bool IsCuentaValida(int32_t n) { return n >= 0 && n <= MAX_PARTICULAS_EFECTO; }

Vector3D Suma(const Vector3D& a, const Vector3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3D Resta(const Vector3D& a, const Vector3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3D Por(const Vector3D& a, float k) { return {a.x * k, a.y * k, a.z * k}; }

void PonPuntos(const Vector3D& p, float destino[3])
{
    destino[0] = p.x;
    destino[1] = p.y;
    destino[2] = p.z;
}

GEImagen* ImagenEfectos(const char* nombre)
{
    GELibreriaGrafica* libreria = LibreriaEfectos();
    return libreria != nullptr ? libreria->BuscaImagen(nombre) : nullptr;
}

// Two draws for each particle of the first emitter: x from the second, y from the first,
// ((r mod 5) - 2) x escala. They come from a stream of the object's own, started from its id, so
// that the object a save keeps draws its drifts again alike when it is loaded (they are not saved).
void SorteaDerivas(GESistemaParticulas& sistema, std::vector<DerivaParticula>& derivas, float escala, int32_t id)
{
    GeneradorAleatorio aleatorio;
    aleatorio.Restaura(uint32_t(id));
    const GEEmisorParticulas* e = sistema.GetEmisor(0);
    derivas.assign(e != nullptr ? e->numParticulas : 0, DerivaParticula{});
    for (DerivaParticula& d : derivas) {
        const int32_t r1 = aleatorio.Siguiente();
        const int32_t r2 = aleatorio.Siguiente();
        d.x = float(r2 % 5 - 2) * escala;
        d.y = float(r1 % 5 - 2) * escala;
    }
}

// Every particle moves with the cloud's velocity plus its own drift, rising by 1.
void ArrastraParticulas(GESistemaParticulas& sistema, const std::vector<DerivaParticula>& derivas, const Vector3D& v)
{
    GEEmisorParticulas* e = sistema.GetEmisor(0);
    if (e == nullptr) return;
    for (uint32_t i = 0; i < e->numParticulas && i < derivas.size(); ++i) {
        e->particulas[i].velocidad[0] = v.x + derivas[i].x;
        e->particulas[i].velocidad[1] = v.y + derivas[i].y;
        e->particulas[i].velocidad[2] = 1.0f;
    }
}

// The puffs fed this tick: the whole part of the accumulator, the rest carried with the rate.
int32_t Alimenta(GESistemaParticulas& sistema, float& acumulador, float ritmo)
{
    const float entero = std::floor(acumulador);
    const int32_t n = entero > 0.0f && entero < float(MAX_PARTICULAS_EFECTO) ? int32_t(entero) : 0;
    acumulador = acumulador - entero + ritmo;
    if (n > 0 && sistema.IsEncendido())
        if (GEEmisorParticulas* e = sistema.GetEmisor(0)) e->Emite(uint32_t(n));
    return sistema.IsEncendido() ? n : 0;
}

}  // namespace

// ---- The sprite kinds' common part ----

EfectoParticulas::~EfectoParticulas() { QuitaParte(); }

void EfectoParticulas::Libera()
{
    QuitaParte();
    activo = 0;
}

int32_t EfectoParticulas::Arranca(bool valido)
{
    activo = 1;
    if (!valido || Monta() != 0) {
        activo = 0;
        return 1;
    }
    return 0;
}

std::unique_ptr<GESistemaHumo> EfectoParticulas::CreaHumo(int32_t bocanadas, int32_t dispersion, GEImagen* imagen,
                                                          uint16_t valor, bool oscuro) const
{
    std::unique_ptr<GESistemaHumo> humo(new (std::nothrow) GESistemaHumo);
    if (humo == nullptr || humo->Crea(uint32_t(bocanadas), dispersion, imagen, valor) != 0) return nullptr;
    humo->SetOrigen(std::array<float, 3>{posicion.x, posicion.y, posicion.z}.data());
    if (oscuro) humo->flags |= GESistemaHumo::OSCURO;
    return humo;
}

void EfectoParticulas::MuestraParaAlimentar()
{
    if (sistema == nullptr) return;
    sistema->flags = (sistema->flags | GESistemaParticulas::ENCENDIDO) & ~uint32_t(GESistemaParticulas::TERMINADO);
    if (auto* parte = dynamic_cast<GEParteParticulas*>(objeto->GetParte(0))) parte->Muestra();
}

bool EfectoParticulas::SerializaComun(int32_t guardando, FlujoGrabaCarga* flujo, int32_t* resultado)
{
    *resultado = 0;
    if (ObjetoEfecto::Serializa(guardando, flujo)) {
        *resultado = FallaCarga();
        return true;
    }
    if (!activo) return true;
    if (!guardando) QuitaParte();
    return false;
}

int32_t EfectoParticulas::MuestraEnVista(std::unique_ptr<GESistemaParticulas> nuevo, int32_t capa, float radio,
                                         float altura, bool humo)
{
    QuitaParte();
    CapasVista* capas = GetServiciosAnimador().GetCapas(escenario);
    GEObjetoGrafico* o = capas != nullptr ? capas->CreaObjetoEnCapa(capa) : nullptr;
    if (o == nullptr) return 1;
    auto* parte = new (std::nothrow) GEParteParticulas;
    if (parte == nullptr || o->SetNumPartes(1) != 0 || o->SetParte(parte, 0) != 0) {
        delete parte;
        capas->BorraObjeto(o);
        return 1;
    }
    parte->Crea(nuevo.get());
    o->flags |= GEObjetoGrafico::EFECTO;
    if (humo) o->flags &= ~uint32_t(GEObjetoGrafico::OCULTO);
    o->GetReferencia().SetPunto(radio, altura);
    objeto = o;
    sistema = std::move(nuevo);
    ColocaObjeto(posicion);
    return 0;
}

void EfectoParticulas::QuitaParte()
{
    if (objeto != nullptr) {
        objeto->SetParte(nullptr, 0);
        if (CapasVista* capas = GetServiciosAnimador().GetCapas(escenario)) capas->BorraObjeto(objeto);
    }
    objeto = nullptr;
    sistema.reset();
}

void EfectoParticulas::SigueOrigen()
{
    if (sistema == nullptr) return;
    float p[3];
    PonPuntos(posicion, p);
    sistema->SetOrigen(p);
}

void EfectoParticulas::ColocaObjeto(const Vector3D& p)
{
    if (objeto == nullptr) return;
    PonPuntos(p, objeto->posicionDibujo);
    PonPuntos(p, objeto->posicionReferencia);
}

void EfectoParticulas::MuestraParte(bool mostrar)
{
    if (sistema == nullptr) return;
    auto* parte = objeto != nullptr ? dynamic_cast<GEParteParticulas*>(objeto->GetParte(0)) : nullptr;
    if (mostrar) {
        sistema->Enciende();
        if (parte != nullptr) parte->Muestra();
    } else {
        sistema->Apaga();
    }
}

int32_t EfectoParticulas::GrabaCargaParticulas(int32_t guardando, FlujoGrabaCarga* flujo)
{
    GEEmisorParticulas* e = sistema != nullptr ? sistema->GetEmisor(0) : nullptr;
    if (e == nullptr) return guardando ? 0 : 1;
    for (uint32_t i = 0; i < e->numParticulas; ++i) {
        GEParticula& p = e->particulas[i];
        int32_t viva = p.IsViva() ? 1 : 0;
        if (GrabaCargaValor(guardando, &viva, flujo)) return 1;
        if (!guardando) {
            p.Inicia(&e->descripcion->particula);
            if (viva) p.estado |= GEParticula::VIVA;
        }
        if (!viva) continue;
        for (float& f : p.posicion)
            if (GrabaCargaValor(guardando, &f, flujo)) return 1;
        for (float& f : p.velocidad)
            if (GrabaCargaValor(guardando, &f, flujo)) return 1;
        if (GrabaCargaValor(guardando, &p.vida, flujo)) return 1;
    }
    return 0;
}

int32_t EfectoParticulas::FallaCarga()
{
    QuitaParte();
    activo = 0;
    return 1;
}

// ---- "HUMO" ----

int32_t EfectoHumo::Inicia(int32_t nuevoEscenario, const Vector3D& nuevaPosicion, int32_t nuevasBocanadas,
                           int32_t nuevaDispersion, int32_t nuevoOscuro, int32_t nuevaDuracion,
                           const Vector3D* nuevaVelocidad)
{
    QuitaParte();
    escenario = nuevoEscenario;
    posicion = nuevaPosicion;
    bocanadas = nuevasBocanadas;
    dispersion = nuevaDispersion;
    oscuro = nuevoOscuro;
    duracion = nuevaDuracion;
    parado = 0;
    conVelocidad = nuevaVelocidad != nullptr ? 1 : 0;
    velocidad = nuevaVelocidad != nullptr ? *nuevaVelocidad : Vector3D{};
    return Arranca(IsCuentaValida(bocanadas));
}

int32_t EfectoHumo::Monta()
{
    std::unique_ptr<GESistemaHumo> humo =
        CreaHumo(bocanadas, dispersion, ImagenEfectos("Smoke"), GESistemaHumo::VIDA_EFECTOS, oscuro != 0);
    if (humo == nullptr) return 1;
    // The puffs are saved with the world: they draw from the stream the world's save keeps.
    humo->SetAleatorio(&AleatorioEfectos);
    GESistemaHumo* h = humo.get();
    if (MuestraEnVista(std::move(humo), 0, 40.0f, 40.0f, true) != 0) return 1;
    numParticulas = int32_t(h->GetEmisor(0)->numParticulas);
    MuestraParte(!parado);
    SorteaDerivas(*h, derivas, 1.0f / 6.0f, id);
    return 0;
}

void EfectoHumo::Actualiza()
{
    if (sistema == nullptr) return;
    if (!parado) {
        if (duracion <= 0) {
            MuestraParte(false);
            parado = 1;
        } else {
            --duracion;
        }
    }
    if (conVelocidad) {
        posicion.z += 1.0f;
        SigueOrigen();
        ColocaObjeto(Vector3D{posicion.x + velocidad.x, posicion.y + velocidad.y, posicion.z + velocidad.z});
        ArrastraParticulas(*sistema, derivas, velocidad);
        velocidad = Por(velocidad, kFrenado);
    }
    sistema->Actualiza();
}

bool EfectoHumo::IsTerminado() { return sistema == nullptr || sistema->IsTerminado(); }

int32_t EfectoHumo::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (int32_t r = 0; SerializaComun(guardando, flujo, &r)) return r;
    if (GrabaCargaValor(guardando, &escenario, flujo) || GrabaCargaValor(guardando, &parado, flujo) ||
        GrabaCargaValor(guardando, &duracion, flujo) || GrabaCargaValor(guardando, &bocanadas, flujo) ||
        GrabaCargaValor(guardando, &numParticulas, flujo) || GrabaCargaValor(guardando, &dispersion, flujo) ||
        GrabaCargaValor(guardando, &oscuro, flujo) || GrabaCargaVector(guardando, &posicion, flujo) ||
        GrabaCargaValor(guardando, &conVelocidad, flujo) || GrabaCargaVector(guardando, &velocidad, flujo))
        return FallaCarga();
    if (!guardando) {
        const int32_t guardadas = numParticulas;
        if (!IsCuentaValida(bocanadas) || Monta() != 0 || guardadas != numParticulas) return FallaCarga();
    }
    return GrabaCargaParticulas(guardando, flujo) ? FallaCarga() : 0;
}

// ---- "HUMO_BOTE" ----

int32_t EfectoHumoBote::Inicia(int32_t nuevoEscenario, const Vector3D& nuevaPosicion, int32_t nuevasBocanadas,
                               int32_t nuevaDispersion, bool nuevoOscuro, int32_t nuevoDivisor, int32_t nuevaDuracion,
                               const Vector3D* nuevaVelocidad, bool nuevaCapaSuperior)
{
    QuitaParte();
    escenario = nuevoEscenario;
    posicion = nuevaPosicion;
    bocanadas = nuevasBocanadas;
    dispersion = nuevaDispersion;
    oscuro = nuevoOscuro ? 1 : 0;
    divisor = nuevoDivisor;
    duracion = nuevaDuracion;
    capaSuperior = nuevaCapaSuperior ? 1 : 0;
    conVelocidad = nuevaVelocidad != nullptr ? 1 : 0;
    velocidad = nuevaVelocidad != nullptr ? *nuevaVelocidad : Vector3D{};
    terminado = 0;
    acumulador = 0.0f;
    // A feed over no ticks would be no rate at all.
    if (Arranca(IsCuentaValida(bocanadas) && divisor > 0) != 0) return 1;
    ritmo = float(bocanadas) / float(divisor);
    return 0;
}

int32_t EfectoHumoBote::Monta()
{
    if (divisor <= 0 || divisor > 65535) return 1;
    GEImagen* imagen = ImagenEfectos(oscuro ? "SmokeSub" : "SmokeAdd");
    if (imagen == nullptr) return 1;
    std::unique_ptr<GESistemaHumo> humo = CreaHumo(bocanadas, dispersion, imagen, uint16_t(divisor), oscuro != 0);
    if (humo == nullptr) return 1;
    humo->SetAleatorio(&AleatorioEfectos);
    GESistemaHumo* h = humo.get();
    if (MuestraEnVista(std::move(humo), capaSuperior ? 1 : 0, 30.0f, 60.0f, true) != 0) return 1;
    numParticulas = int32_t(h->GetEmisor(0)->numParticulas);
    MuestraParaAlimentar();
    SorteaDerivas(*h, derivas, 0.1f, id);
    return 0;
}

void EfectoHumoBote::Actualiza()
{
    ultimaEmision = 0;
    if (terminado || sistema == nullptr) return;
    if (duracion > 0)
        --duracion;
    else
        sistema->Apaga();
    ultimaEmision = Alimenta(*sistema, acumulador, ritmo);
    if (conVelocidad) {
        posicion = Suma(posicion, velocidad);
        SigueOrigen();
        ColocaObjeto(Suma(posicion, velocidad));
        ArrastraParticulas(*sistema, derivas, velocidad);
        velocidad = Por(velocidad, kFrenado);
    }
    sistema->Actualiza();
    if (sistema->IsTerminado()) terminado = 1;
}

int32_t EfectoHumoBote::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (int32_t r = 0; SerializaComun(guardando, flujo, &r)) return r;
    if (GrabaCargaValor(guardando, &escenario, flujo) || GrabaCargaValor(guardando, &terminado, flujo) ||
        GrabaCargaValor(guardando, &divisor, flujo) || GrabaCargaValor(guardando, &duracion, flujo) ||
        GrabaCargaValor(guardando, &bocanadas, flujo) || GrabaCargaValor(guardando, &numParticulas, flujo) ||
        GrabaCargaValor(guardando, &dispersion, flujo) || GrabaCargaValor(guardando, &oscuro, flujo) ||
        GrabaCargaValor(guardando, &capaSuperior, flujo) || GrabaCargaVector(guardando, &posicion, flujo) ||
        GrabaCargaValor(guardando, &acumulador, flujo) || GrabaCargaValor(guardando, &ritmo, flujo) ||
        GrabaCargaValor(guardando, &conVelocidad, flujo) || GrabaCargaVector(guardando, &velocidad, flujo))
        return FallaCarga();
    if (terminado) return 0;
    if (!guardando) {
        const int32_t guardadas = numParticulas;
        if (!IsCuentaValida(bocanadas) || !std::isfinite(acumulador) || !std::isfinite(ritmo) || Monta() != 0 ||
            guardadas != numParticulas)
            return FallaCarga();
        if (duracion <= 0) sistema->Apaga();
    }
    return GrabaCargaParticulas(guardando, flujo) ? FallaCarga() : 0;
}

// ---- "HUMO_GAS" ----

int32_t EfectoHumoGas::Inicia(int32_t nuevoEscenario, const Vector3D& nuevaPosicion, int32_t nuevasBocanadas,
                              int32_t nuevoOscuro, int32_t nuevoDivisor, int32_t nuevaDuracion)
{
    QuitaParte();
    escenario = nuevoEscenario;
    posicion = nuevaPosicion;
    bocanadas = nuevasBocanadas;
    oscuro = nuevoOscuro;
    divisor = nuevoDivisor;
    duracion = nuevaDuracion;
    parado = 0;
    acumulador = 0.0f;
    if (Arranca(IsCuentaValida(bocanadas) && divisor > 0) != 0) return 1;
    ritmo = float(bocanadas) / float(divisor);
    return 0;
}

int32_t EfectoHumoGas::Monta()
{
    if (parado) return 0;
    if (divisor <= 0 || divisor > 65535) return 1;
    std::unique_ptr<GESistemaHumo> humo =
        CreaHumo(bocanadas, 0, ImagenEfectos("SmokeAdd"), uint16_t(divisor), oscuro != 0);
    if (humo == nullptr) return 1;
    // The cloud spreads wide and rises fast, slowing as it goes up.
    if (GEEmisorParticulas* e = humo->GetEmisor(0)) {
        GEDescEmisor& d = *e->descripcion;
        d.particula.amortiguacion[0] = 1.0f;
        d.particula.amortiguacion[1] = 1.0f;
        d.particula.amortiguacion[2] = 0.91f;
        d.dispersion[0] = 2.4f;
        d.dispersion[1] = 2.4f;
        d.dispersion[2] = 0.0f;
        d.velocidad[0] = 0.0f;
        d.velocidad[1] = 0.0f;
        d.velocidad[2] = 9.0f;
        d.porEmision = 13;
    }
    if (MuestraEnVista(std::move(humo), 0, 50.0f, 60.0f, true) != 0) return 1;
    MuestraParaAlimentar();
    return 0;
}

void EfectoHumoGas::Actualiza()
{
    if (sistema == nullptr) return;
    if (!parado) {
        if (duracion == 0) {
            sistema->Apaga();
            parado = 1;
        }
        --duracion;
    }
    Alimenta(*sistema, acumulador, ritmo);
    sistema->Actualiza();
}

bool EfectoHumoGas::IsTerminado() { return sistema == nullptr || sistema->IsTerminado(); }

int32_t EfectoHumoGas::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (int32_t r = 0; SerializaComun(guardando, flujo, &r)) return r;
    if (GrabaCargaValor(guardando, &escenario, flujo) || GrabaCargaValor(guardando, &parado, flujo) ||
        GrabaCargaValor(guardando, &divisor, flujo) || GrabaCargaValor(guardando, &duracion, flujo) ||
        GrabaCargaValor(guardando, &bocanadas, flujo) || GrabaCargaValor(guardando, &reservado, flujo) ||
        GrabaCargaValor(guardando, &oscuro, flujo) || GrabaCargaVector(guardando, &posicion, flujo) ||
        GrabaCargaValor(guardando, &acumulador, flujo) || GrabaCargaValor(guardando, &ritmo, flujo))
        return FallaCarga();
    if (!guardando &&
        (!IsCuentaValida(bocanadas) || !std::isfinite(acumulador) || !std::isfinite(ritmo) || Monta() != 0))
        return FallaCarga();
    return 0;
}

// ---- "FUEGO" ----

int32_t EfectoFuego::Inicia(int32_t nuevoEscenario, const Vector3D& nuevaPosicion, int32_t nuevaDuracion,
                            int32_t nuevasLlamas, int32_t nuevoParametro, const Vector3D& nuevaVelocidad)
{
    QuitaParte();
    escenario = nuevoEscenario;
    posicion = nuevaPosicion;
    duracion = nuevaDuracion;
    llamas = nuevasLlamas;
    parametro = nuevoParametro;
    velocidad = nuevaVelocidad;
    return Arranca(true);
}

int32_t EfectoFuego::Monta()
{
    if (!IsCuentaValida(llamas)) return 1;
    GEImagen* imagen = ImagenEfectos("Lanzallamas01");
    if (imagen == nullptr) return 1;
    std::unique_ptr<GEParticulasLlama> llama(new (std::nothrow) GEParticulasLlama);
    float p[3], v[3];
    PonPuntos(posicion, p);
    PonPuntos(velocidad, v);
    if (llama == nullptr || llama->Crea(&imagen, 1, p, v, llamas, uint32_t(parametro)) != 0) return 1;
    llama->Enciende();
    if (MuestraEnVista(std::move(llama), 0, 10.0f, 30.0f, false) != 0) return 1;
    objeto->angulo = 0;
    MuestraParte(true);
    return 0;
}

void EfectoFuego::Actualiza()
{
    if (sistema == nullptr) return;
    if (duracion != 0) --duracion;
    if (duracion == 0) sistema->Apaga();
    sistema->Actualiza();
}

bool EfectoFuego::IsTerminado() { return sistema == nullptr || sistema->IsTerminado(); }

int32_t EfectoFuego::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (int32_t r = 0; SerializaComun(guardando, flujo, &r)) return r;
    if (GrabaCargaValor(guardando, &escenario, flujo) || GrabaCargaValor(guardando, &llamas, flujo) ||
        GrabaCargaValor(guardando, &parametro, flujo) || GrabaCargaValor(guardando, &duracion, flujo) ||
        GrabaCargaVector(guardando, &velocidad, flujo) || GrabaCargaVector(guardando, &posicion, flujo))
        return FallaCarga();
    if (!guardando && Monta() != 0) return FallaCarga();
    return 0;
}

// ---- "DUCHA" ----

int32_t EfectoDucha::Lee(const NodoDatos* nodo)
{
    Libera();
    if (nodo == nullptr) return 1;
    char escena[TAM_NOMBRE_ESCENARIO] = {};
    int32_t sinEscena = 0;
    nodo->GetCadenaFlag("ESC", escena, sizeof escena, &sinEscena, "");
    const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    const int32_t indice = !sinEscena && escenarios != nullptr ? escenarios->BuscaIndice(escena) : -1;
    const NodoDatos* lista = nodo->GetHijo("POS");
    if (indice < 0 || lista == nullptr || lista->GetNumHijos() != 3) return 1;
    float xyz[3];
    for (int32_t i = 0; i < 3; ++i) {
        const NodoDatos* h = lista->GetHijoIndice(i);
        if (h == nullptr || h->ValorTexto() == nullptr) return 1;
        xyz[i] = h->ValorFloat();
    }
    return Inicia(indice, Vector3D{xyz[0], xyz[1], xyz[2]});
}

int32_t EfectoDucha::Inicia(int32_t nuevoEscenario, const Vector3D& nuevaPosicion)
{
    Libera();
    escenario = nuevoEscenario;
    posicion = nuevaPosicion;
    activo = 1;
    if (Monta() != 0) {
        activo = 0;
        return 1;
    }
    return 0;
}

int32_t EfectoDucha::Monta()
{
    const Vector3D base{posicion.x, posicion.y, posicion.z - kBajada};
    if (emisores.Crea(escenario, base, 0, 1, 20.0f, 50.0f, false) != 0) return 1;
    emisores.SetEmisor(0, EFECTO_CHAPOTEO_DUCHA, posicion, Vector3D{0.0f, 0.0f, 0.3f}, 0, -1);
    return 0;
}

void EfectoDucha::Libera()
{
    emisores.Libera();
    activo = 0;
}

void EfectoDucha::Actualiza()
{
    // The world's tick runs between drawn frames, when no scenario record is marked shown: the
    // scenarios the world found on screen at the start of this tick decide.
    if (activo && GetServiciosAnimador().IsEfectosEscenario(escenario)) emisores.Actualiza();
}

int32_t EfectoDucha::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (ObjetoEfecto::Serializa(guardando, flujo)) {
        Libera();
        return 1;
    }
    if (!activo) return 0;
    if (GrabaCargaValor(guardando, &escenario, flujo) || GrabaCargaVector(guardando, &posicion, flujo) ||
        (!guardando && Monta() != 0)) {
        Libera();
        return 1;
    }
    return 0;
}

// ---- "ARPON" ----

int32_t EfectoArpon::IniciaArpon(Bicho* nuevoTirador, const Vector3D& nuevoDestino)
{
    Libera();
    tirador = nuevoTirador;
    destino = nuevoDestino;
    activo = 1;
    if (tirador == nullptr) {
        Libera();
        return 1;
    }
    Vector3D desde = tirador->GetPosicion();
    if (Animador* a = tirador->GetAnimador()) desde = Suma(desde, a->GetPosicionNodoGirada("ARPON", nullptr));
    if (Monta(desde, tirador->GetAngulo()) != 0) {
        Libera();
        return 1;
    }
    return 0;
}

int32_t EfectoArpon::Monta(const Vector3D& desde, uint32_t nuevoAngulo)
{
    inicio = desde;
    angulo = nuevoAngulo;
    if (tirador == nullptr) return 1;
    if (emisores.Crea(tirador->GetEscenario(), inicio, angulo, kNumTramos, -1.0f, -1.0f, false) != 0) return 1;
    const Vector3D d = Resta(destino, inicio);
    const float largo = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The rope's footprint: a strip 6 units wide along its whole length, 50 high.
    if (GEReferenciaOrden* r = emisores.GetReferenciaOrden(); r != nullptr && r->SetPlano(4, nullptr) == 0) {
        Punto2D* v = r->GetVertices();
        v[0] = Punto2D{0.0f, -3.0f};
        v[1] = Punto2D{0.0f, 3.0f};
        v[2] = Punto2D{largo, 3.0f};
        v[3] = Punto2D{largo, -3.0f};
        r->SetAltura(50.0f);
    }
    avance = largo > 0.0f ? Por(d, kAvance / largo) : Vector3D{};
    paso = Por(avance, 1.0f / float(kNumTramos));
    frames = std::isfinite(largo) && largo < 1.0e7f ? int32_t(largo / kAvance) : 0;
    punto = inicio;
    for (int32_t i = 0; i < kNumTramos; ++i) {
        emisores.SetEmisor(i, EFECTO_BUBBLES_ARPON, punto, paso, 0, frames - 1);
        emisores.SetFlagEmisor(i, true);
        punto = Suma(punto, paso);
    }
    return 0;
}

void EfectoArpon::Libera()
{
    emisores.Libera();
    activo = 0;
}

void EfectoArpon::Actualiza()
{
    if (!activo) return;
    emisores.Actualiza();
    for (int32_t i = 0; i < kNumTramos; ++i) {
        emisores.SetPosEmisor(i, punto);
        punto = Suma(punto, paso);
    }
}

int32_t EfectoArpon::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (ObjetoEfecto::Serializa(guardando, flujo)) {
        Libera();
        return 1;
    }
    if (!activo) return 0;
    int32_t frame = emisores.GetFrame();
    if (GrabaCargaBicho(guardando, &tirador, flujo) || GrabaCargaVector(guardando, &destino, flujo) ||
        GrabaCargaVector(guardando, &punto, flujo) || GrabaCargaVector(guardando, &avance, flujo) ||
        GrabaCargaVector(guardando, &paso, flujo) || GrabaCargaVector(guardando, &inicio, flujo) ||
        GrabaCargaValor(guardando, &angulo, flujo) || GrabaCargaValor(guardando, &frame, flujo)) {
        Libera();
        return 1;
    }
    if (guardando) return 0;
    // The rope is built again from where it was shot, wherever the shooter is now, and goes on
    // where it had got to: its stretches lie behind the saved point, and its window counts on from
    // the saved frame.
    const Vector3D hasta = punto;
    if (frame < 0 || Monta(inicio, angulo) != 0) {
        Libera();
        return 1;
    }
    punto = hasta;
    for (int32_t i = 0; i < kNumTramos; ++i) emisores.SetPosEmisor(i, Resta(punto, Por(paso, float(kNumTramos - i))));
    emisores.SetFrame(frame);
    return 0;
}
