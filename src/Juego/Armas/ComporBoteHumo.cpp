#include "Juego/Armas/ComporBoteHumo.h"

#include <cmath>
#include <new>

#include "Juego/Armas/EfectoHumo.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"

namespace {

// The direction's length below which it stops, its decay per tick, and the walk's step limits.
constexpr float LARGO_PARADA = 0.15f;
constexpr float FRENADO = 0.975f;
constexpr float SUBIDA_MAXIMA = 20.0f, BAJADA_MAXIMA = 200.0f;
// How far above the canister a floor under the next point is looked for.
constexpr float ALTURA_BUSQUEDA_SUELO = 25.0f;
// The smallest height change that counts as a new height.
constexpr float CAMBIO_ALTURA = 0.05f;
// The puffs of a pair: the light ones below, the dark ones two units lower and drawn above.
constexpr float BAJADA_BOCANADA_OSCURA = 2.0f;
constexpr int32_t RESTA_DURACION_CLARA = 50, RESTA_DURACION_OSCURA = 55;
constexpr const char* CLASE_VOLUMEN = "Poligono";

float Largo(const Vector3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float DistanciaHorizontal(const Vector3D& a, const Vector3D& b) { return std::hypot(b.x - a.x, b.y - a.y); }

GeometriaEscenario* Geometria(const Bicho* dueno)
{
    return dueno != nullptr ? GetGeometriaEscenarioMundoEnCurso(dueno->GetEscenario()) : nullptr;
}

}  // namespace

Compor* CreaComporBoteHumo() { return new (std::nothrow) ComporBoteHumo; }

bool ComporBoteHumo::IsSueloRodable(const PoligonoMapa* p, const void*)
{
    return p != nullptr && (p->flags & POLIGONO_TRANSITABLE) != 0 && (p->flags & POLIGONO_FUERA_MAPA) == 0 &&
           p->tipoTerreno != TERRENO_AGUA && p->tipoTerreno != TERRENO_ORILLA && p->tipoTerreno != TERRENO_SUBMARINO;
}

ComporBoteHumo::~ComporBoteHumo()
{
    QuitaVolumenes();
    DestruyeBase();
}

uint8_t ComporBoteHumo::Libera()
{
    QuitaVolumenes();
    return Compor::Libera();
}

void ComporBoteHumo::Reinicia()
{
    QuitaVolumenes();
    objeto.Destruye();
    estado = REPOSO;
    ticks = ticksDespeje = duracion = 0;
    direccion = posicion = posicionLanzamiento = Vector3D{};
    pasosFrenado = 0;
    velocidad = distanciaBocanada = 0.0f;
    velocidadCaida = kVelocidadCaida;
    lanzamiento = 0;
    anguloLanzamiento = 0;
    poligonoLanzamiento = poligono = nullptr;
}

int32_t ComporBoteHumo::Inicializa(const NodoDatos* nodo)
{
    Reinicia();
    Compor::Inicializa(nodo);
    estado = REPOSO;
    return 0;
}

int32_t ComporBoteHumo::InicializaDefecto()
{
    Reinicia();
    Compor::InicializaDefecto();
    estado = REPOSO;
    if (g_ParGlobal == nullptr) return 1;
    // Looked up at each start (one a throw): the parameters may have been read again since.
    const int32_t indiceDuracion = g_ParGlobal->BuscaDato("FRAMES_DURACION_BOTE_HUMO");
    const int32_t indiceDistancia = g_ParGlobal->BuscaDato("DISTANCIA_MAXIMA_BOTEHUMO");
    if (g_ParGlobal->GetDato(indiceDuracion) == nullptr || g_ParGlobal->GetDato(indiceDistancia) == nullptr) return 1;
    duracion = g_ParGlobal->GetDatoInt(indiceDuracion, 0);
    // The ticks the direction takes to decay below its stopping length.
    pasosFrenado = int32_t(std::fabs(std::log(LARGO_PARADA) / std::log(FRENADO) + 1.0));
    velocidad = g_ParGlobal->GetDatoFloat(indiceDistancia, 0.0f) / float(pasosFrenado);
    return 0;
}

void ComporBoteHumo::RecibeEvento(int32_t codigo, void* parametro)
{
    if (codigo != EVENTO_BOTE_HUMO || parametro == nullptr) return;
    const auto* p = static_cast<const ParametrosBoteHumo*>(parametro);
    lanzamiento |= 1;
    anguloLanzamiento = p->angulo;
    posicionLanzamiento = Vector3D{p->x, p->y, p->z};
    poligonoLanzamiento = p->poligono;
    posicion = posicionLanzamiento;
    poligono = poligonoLanzamiento;
}

int32_t ComporBoteHumo::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    PublicaTipo();
    if (dueno != nullptr) dueno->SetVisible(0);
    return 0;
}

void ComporBoteHumo::PublicaTipo()
{
    if (dueno != nullptr) dueno->SetTipoCompor(kTipo, nullptr);
}

void ComporBoteHumo::EntraEstado(int32_t nuevo)
{
    estado = nuevo;
    if (nuevo == LANZADO) {
        if (dueno != nullptr) dueno->SetVisible(1);
        ticks = 0;
        ticksDespeje = 0;
        const double a = double(anguloLanzamiento) * (2.0 * 3.14159265358979323846 / 4294967296.0);
        direccion = Vector3D{float(std::cos(a)), float(std::sin(a)), 0.0f};
        posicion = posicionLanzamiento;
        poligono = poligonoLanzamiento;
    } else if (nuevo == RODANDO) {
        PonVolumen();
    }
}

void ComporBoteHumo::Frena()
{
    if (Largo(direccion) > LARGO_PARADA)
        direccion = Vector3D{direccion.x * FRENADO, direccion.y * FRENADO, direccion.z * FRENADO};
    else
        direccion = Vector3D{};
}

float ComporBoteHumo::Rueda()
{
    const Vector3D inicio = posicion;
    const float avance = velocidad * Largo(direccion);
    Vector3D destino{posicion.x + velocidad * direccion.x, posicion.y + velocidad * direccion.y,
                     posicion.z + velocidad * direccion.z};
    Frena();
    GeometriaEscenario* g = Geometria(dueno);
    if (g == nullptr) {
        EntraEstado(HUMEANDO);
        return 0.0f;
    }
    if (PoligonoMapa* suelo = g->GetPoligonoBajoPunto(destino.x, destino.y, posicion.z + ALTURA_BUSQUEDA_SUELO))
        destino.z = suelo->GetAlturaEn(destino.x, destino.y);
    PoligonoMapa* alcanzado = nullptr;
    Vector3D punto = posicion;
    const bool libre = IsSueloRodable(poligono, nullptr) &&
                       g->MueveHastaFiltro(posicion, destino, poligono, SUBIDA_MAXIMA, BAJADA_MAXIMA, &IsSueloRodable,
                                           nullptr, &alcanzado, &punto, nullptr) &&
                       alcanzado != nullptr;
    if (!libre) {
        EntraEstado(HUMEANDO);
        return 0.0f;
    }
    if (alcanzado->GetAlturaEn(punto.x, punto.y) < posicion.z - CAMBIO_ALTURA) {
        // Off a ledge: it goes on at its height and falls.
        posicion = Vector3D{punto.x, punto.y, posicion.z};
        poligono = alcanzado;
        PonVolumen();
        estado = CAYENDO;
    } else {
        const float altura = alcanzado->GetAlturaEn(punto.x, punto.y);
        if (std::fabs(altura - destino.z) >= CAMBIO_ALTURA)
            posicion = Vector3D{punto.x, punto.y, altura};
        else
            posicion = destino;
        poligono = alcanzado;
        EstiraVolumen(avance);
    }
    return DistanciaHorizontal(inicio, posicion);
}

float ComporBoteHumo::Cae()
{
    const Vector3D inicio = posicion;
    const Vector3D destino{posicion.x + velocidad * direccion.x, posicion.y + velocidad * direccion.y,
                           posicion.z - velocidadCaida};
    velocidadCaida += kVelocidadCaida;
    Frena();
    GeometriaEscenario* g = Geometria(dueno);
    if (g == nullptr) {
        velocidadCaida = kVelocidadCaida;
        estado = REPOSO;
        return 0.0f;
    }
    PoligonoMapa* tocado = nullptr;
    Vector3D punto = destino;
    TramoPoligono* tramo = nullptr;
    const Vector3D desde{posicion.x, posicion.y, posicion.z + 2.0f};
    if (g->IntersectaSegmento3d(desde, destino, poligono, &tocado, &punto, &tramo)) {
        if (PoligonoMapa* suelo = g->GetPoligonoBajoPunto(destino.x, destino.y, destino.z)) {
            posicion = destino;
            poligono = suelo;
        } else {
            velocidadCaida = kVelocidadCaida;
            EntraEstado(RODANDO);
        }
    } else if (tramo != nullptr) {
        // A wall: it slides down it.
        posicion = punto;
        if (tocado != nullptr) poligono = tocado;
        direccion.x = direccion.y = 0.0f;
    } else if (tocado != nullptr) {
        posicion = punto;
        poligono = tocado;
        velocidadCaida = kVelocidadCaida;
        PonVolumen();
        EntraEstado(RODANDO);
    } else {
        velocidadCaida = kVelocidadCaida;
        estado = REPOSO;
    }
    PonVolumen();
    return DistanciaHorizontal(inicio, posicion);
}

void ComporBoteHumo::Actualiza()
{
    if (!inicializado || dueno == nullptr) return;
    const Vector3D inicio = posicion;
    int32_t bocanadas = 0;
    float recorrido = 0.0f;
    const int32_t estadoInicial = estado;
    switch (estado) {
    case REPOSO:
        if (lanzamiento & 1) {
            EntraEstado(LANZADO);
        } else if (++ticks > duracion) {
            dueno->SetVisible(0);
            BorraBichoMundo(dueno);
        }
        break;
    case LANZADO:
        EntraEstado(RODANDO);
        bocanadas = 7;
        recorrido = DistanciaHorizontal(inicio, posicion);
        break;
    case RODANDO:
    case CAYENDO: {
        float movido = 0.0f;
        if (++ticks > kTicksMovimiento) {
            lanzamiento &= ~1;
            estado = REPOSO;
        } else {
            movido = estado == RODANDO ? Rueda() : Cae();
        }
        bocanadas = 7;
        recorrido = movido + distanciaBocanada;
        break;
    }
    case HUMEANDO:
        if (++ticks > kTicksMovimiento) {
            lanzamiento &= ~1;
            estado = REPOSO;
        }
        bocanadas = 6;
        recorrido = distanciaBocanada + kDistanciaBocanadas / 12.0f;
        break;
    default: break;
    }
    if (estadoInicial != REPOSO) {
        distanciaBocanada = recorrido;
        SueltaBocanadas(inicio, bocanadas);
    }

    dueno->PonPosicion(posicion);
    dueno->SetPoligono(poligono);
    dueno->PonEstado(PALABRA_DIBUJO, kPintadoSinResaltado);
    if (++ticksDespeje > duracion) {
        // The smoke clears: the puffs still drawn no longer hide anyone.
        ticksDespeje = 0;
        QuitaVolumenes();
    }
    if (estado != REPOSO) {
        objeto.SetPosicion(dueno->GetPosicion(), -1);
        objeto.SetAngulo(int32_t(dueno->GetAngulo()));
        objeto.Actualiza(0.0f);
    }
}

void ComporBoteHumo::SueltaBocanadas(const Vector3D& inicio, int32_t bocanadas)
{
    const float largo = Largo(direccion);
    const Vector3D u =
        largo > 0.0f ? Vector3D{direccion.x / largo, direccion.y / largo, direccion.z / largo} : Vector3D{};
    const Vector3D deriva{0.0f, 0.0f, 1.0f};
    const int32_t divisor = 2 * duracion / 5;
    while (distanciaBocanada > kDistanciaBocanadas && bocanadas != 0) {
        const Vector3D q = largo > 0.0f
                               ? Vector3D{inicio.x + distanciaBocanada * u.x, inicio.y + distanciaBocanada * u.y,
                                          inicio.z + distanciaBocanada * u.z}
                               : inicio;
        distanciaBocanada -= kDistanciaBocanadas;
        struct Bocanada {
            Vector3D punto;
            int32_t cuenta;
            bool oscuro;
            int32_t duracion;
            bool arriba;
        };
        const Bocanada par[2] = {{q, bocanadas - 2, false, duracion - RESTA_DURACION_CLARA, false},
                                 {Vector3D{q.x, q.y, q.z - BAJADA_BOCANADA_OSCURA}, bocanadas + 1, true,
                                  duracion - RESTA_DURACION_OSCURA, true}};
        for (const Bocanada& b : par) {
            ObjetoEfecto* o = CreaObjetoEfecto("HUMO_BOTE");
            auto* humo = dynamic_cast<EfectoHumoBote*>(o);
            if (humo != nullptr && humo->Inicia(dueno->GetEscenario(), b.punto, b.cuenta, 0, b.oscuro, divisor,
                                                b.duracion, &deriva, b.arriba) == 0)
                AnadeObjetoEfectoMundo(humo);
            else
                delete o;
        }
    }
}

void ComporBoteHumo::PonVolumen()
{
    auto v = std::make_unique<VolumenEspecial>();
    v->posicion = Vector3D{posicion.x, posicion.y,
                           poligono != nullptr ? poligono->GetAlturaEn(posicion.x, posicion.y) : posicion.z};
    v->poligonos[0] = poligono;
    v->angulo = int32_t(anguloLanzamiento);
    v->flags = VOLUMEN_ESPECIAL_BLOQUEA_VISTA;
    v->volumen.reset(RegistroVolumenesColision::CreaPorNombre(CLASE_VOLUMEN));
    const Punto2D esquinas[4] = {{-kLadoVolumen, -kLadoVolumen},
                                 {kLadoVolumen, -kLadoVolumen},
                                 {kLadoVolumen, kLadoVolumen},
                                 {-kLadoVolumen, kLadoVolumen}};
    if (v->volumen == nullptr || v->volumen->SetPoligono(kAlturaVolumen, 4, esquinas) != 0) return;
    // Placed at once, so that its saved outline is the one a load rebuilds.
    v->volumen->GetPoligonoMundo(v->posicion, v->angulo);
    AnadeVolumenEspecialMundo(v.get());
    volumenes.push_back(std::move(v));
}

void ComporBoteHumo::EstiraVolumen(float largo)
{
    if (volumenes.empty() || volumenes.back()->volumen == nullptr) return;
    VolumenColision& v = *volumenes.back()->volumen;
    const ArrayPuntos& contorno = v.GetContornoLocal();
    if (contorno.cuenta < 3) return;
    for (uint32_t i = 1; i <= 2; ++i) {
        Punto2D p = contorno.puntos[i];
        p.x += largo;
        v.SetVertice(i, p);
    }
    v.GetPoligonoMundo(volumenes.back()->posicion, volumenes.back()->angulo);
}

void ComporBoteHumo::QuitaVolumenes()
{
    for (std::unique_ptr<VolumenEspecial>& v : volumenes) QuitaVolumenEspecialMundo(v.get());
    volumenes.clear();
}

int32_t ComporBoteHumo::Serializa(int32_t sentido, FlujoGrabaCarga* flujo)
{
    if (!sentido) {
        Reinicia();
        velocidadCaida = kVelocidadCaida;
    }
    auto falla = [this]() {
        QuitaVolumenes();
        Libera();
        return 1;
    };
    if (!sentido) QuitaDuenoBase();
    if (Compor::Serializa(sentido, flujo)) return falla();
    if (!inicializado) return 0;
    if (objeto.Graba(sentido, flujo) || GrabaCargaValor(sentido, &estado, flujo) ||
        GrabaCargaValor(sentido, &ticks, flujo) || GrabaCargaValor(sentido, &ticksDespeje, flujo) ||
        GrabaCargaValor(sentido, &duracion, flujo) || GrabaCargaVector(sentido, &direccion, flujo) ||
        GrabaCargaVector(sentido, &posicion, flujo) || GrabaCargaValor(sentido, &pasosFrenado, flujo) ||
        GrabaCargaValor(sentido, &velocidad, flujo) || GrabaCargaValor(sentido, &distanciaBocanada, flujo) ||
        GrabaCargaValor(sentido, &velocidadCaida, flujo) || GrabaCargaValor(sentido, &lanzamiento, flujo) ||
        GrabaCargaValor(sentido, &anguloLanzamiento, flujo) || GrabaCargaVector(sentido, &posicionLanzamiento, flujo) ||
        GrabaCargaPoligono(sentido, &poligonoLanzamiento, flujo) || GrabaCargaPoligono(sentido, &poligono, flujo))
        return falla();
    if (!sentido && (estado < REPOSO || estado > HUMEANDO || !std::isfinite(velocidad) ||
                     !std::isfinite(distanciaBocanada) || !std::isfinite(velocidadCaida)))
        return falla();
    int32_t cuenta = int32_t(volumenes.size());
    if (GrabaCargaValor(sentido, &cuenta, flujo)) return falla();
    if (sentido) {
        for (std::unique_ptr<VolumenEspecial>& v : volumenes)
            if (v->GrabaCarga(sentido, flujo)) return 1;
        return 0;
    }
    // Each volume takes some bytes: a count past what is left is refused before anything is made.
    if (cuenta < 0 || uint64_t(cuenta) > flujo->GetRestantes() / 16) return falla();
    for (int32_t i = 0; i < cuenta; ++i) {
        auto v = std::make_unique<VolumenEspecial>();
        // Its own load puts it back in the world's list.
        const int32_t r = v->GrabaCarga(sentido, flujo);
        volumenes.push_back(std::move(v));
        if (r != 0) return falla();
    }
    return 0;
}
