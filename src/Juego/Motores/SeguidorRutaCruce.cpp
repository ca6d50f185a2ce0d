// The route follower's passage through an interior door and its height profile.
#include <cmath>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/SeguidorRuta.h"
#include "Juego/Navegacion/Camino.h"
#include "Juego/Navegacion/EntornoBuscador.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Geometria2D.h"
#include "Juego/Navegacion/Motor.h"

namespace {

constexpr int32_t EVENTO_USA_PUERTA = 142;
constexpr float FUERA_OCUPANTE = 0.1f;
constexpr float ALTURA_SOBRE_PERFIL = 0.3f;

Punto2D P2(const Vector3D& v) { return {v.x, v.y}; }

// Moves the point along the line from `desde` until it leaves the occupant standing on it, 0.1
// beyond; false when the polygon's edge comes first.
bool SacaDeOcupante(PoligonoMapa* p, const Vector3D& desde, Vector3D& punto)
{
    if (!p || !(p->flags & POLIGONO_HAY_BICHOS_ESQUIVAR) || !p->BuscaOcupanteEnPunto(punto)) return true;
    const float largo = Distancia2D(P2(desde), P2(punto));
    if (largo <= 0.0f) return false;
    const Punto2D d{(punto.x - desde.x) / largo, (punto.y - desde.y) / largo};
    TramoPoligono* borde = nullptr;
    const float limite = p->CruceRecta(P2(punto), d, &borde);
    if (!borde || limite <= 0.0f) return false;
    for (float s = FUERA_OCUPANTE; s < limite; s += FUERA_OCUPANTE) {
        const Vector3D q{punto.x + s * d.x, punto.y + s * d.y, p->GetAlturaEn(punto.x + s * d.x, punto.y + s * d.y)};
        if (p->BuscaOcupanteEnPunto(q)) continue;
        const float t = s + FUERA_OCUPANTE;
        if (t >= limite) return false;
        punto = {punto.x + t * d.x, punto.y + t * d.y, p->GetAlturaEn(punto.x + t * d.x, punto.y + t * d.y)};
        return true;
    }
    return false;
}

bool PuntoEnTramo(const TramoPoligono* t, const Vector3D& desde, const Vector3D& hacia, Vector3D& salida)
{
    Punto2D corte;
    float u = 0.0f, v = 0.0f;
    const Punto2D d{hacia.x - desde.x, hacia.y - desde.y};
    if (!t->origen || !t->destino || !IntersectaSegmentos(*t->origen, *t->destino, P2(desde), d, &corte, &u, &v))
        return false;
    salida = {corte.x, corte.y, t->poligono->GetAlturaEn(corte.x, corte.y)};
    return true;
}

}  // namespace

bool SeguidorRuta::EmpiezaCruce(EtapaCamino* p)
{
    Bicho* puerta = entorno && p->poligono ? entorno->GetBichoSobrePoligono(p->poligono) : nullptr;
    PuertaRuta datos;
    if (!puerta || !entorno->LeePuerta(puerta, datos)) return false;
    if (!opTeletransporte) {
        puerta->RecibeEvento(EVENTO_USA_PUERTA, bicho);
        if (!entorno->LeePuerta(puerta, datos) || datos.bloqueada) return false;
    }
    GetMotor()->SetOpcionRuta(0);
    cruzando = 1;
    faseCruce = 1;
    puertaCruce = puerta;
    return true;
}

bool SeguidorRuta::PreparaCruce()
{
    PuertaRuta datos;
    if (!puertaCruce || !entorno || !entorno->LeePuerta(puertaCruce, datos)) return false;
    const EtapaCamino* e = camino ? camino->GetEtapa(etapaActual) : nullptr;
    PoligonoMapa* suelo = bicho->GetPoligono();
    PoligonoMapa* hueco = e ? e->poligono : nullptr;
    if (!suelo || !hueco) return false;
    int32_t lado = datos.posiciones[0].poligono == suelo ? 0 : (datos.posiciones[1].poligono == suelo ? 1 : -1);
    if (lado < 0) {
        const Vector3D& b = bicho->GetPosicion();
        lado = DistanciaCuadrada2D(P2(b), P2(datos.posiciones[0].punto)) <=
                       DistanciaCuadrada2D(P2(b), P2(datos.posiciones[1].punto))
                   ? 0
                   : 1;
    }
    posicionEntrada = datos.posiciones[lado].punto;
    poligonoEntrada = datos.posiciones[lado].poligono;
    posicionSalida = datos.posiciones[1 - lado].punto;
    poligonoSalida = datos.posiciones[1 - lado].poligono;
    if (!poligonoEntrada || !poligonoSalida) return false;
    tramoEntrada = hueco->BuscaTramoVecino(poligonoEntrada);
    tramoSalida = hueco->BuscaTramoVecino(poligonoSalida);
    if (!tramoEntrada || !tramoSalida) return false;
    if (!PuntoEnTramo(tramoEntrada, posicionEntrada, posicionSalida, puntoTramoEntrada) ||
        !PuntoEnTramo(tramoSalida, posicionEntrada, posicionSalida, puntoTramoSalida))
        return false;
    if (!opTeletransporte) return true;
    poligonoEntrada->AcercaAlCentro(puntoTramoEntrada.x, puntoTramoEntrada.y);
    puntoTramoEntrada.z = poligonoEntrada->GetAlturaEn(puntoTramoEntrada.x, puntoTramoEntrada.y);
    poligonoSalida->AcercaAlCentro(puntoTramoSalida.x, puntoTramoSalida.y);
    puntoTramoSalida.z = poligonoSalida->GetAlturaEn(puntoTramoSalida.x, puntoTramoSalida.y);
    // An entry or exit point that cannot be placed outside an occupant fails the passage: the
    // bicho would otherwise be put inside a solid.
    return SacaDeOcupante(poligonoEntrada, posicionEntrada, puntoTramoEntrada) &&
           SacaDeOcupante(poligonoSalida, posicionSalida, puntoTramoSalida);
}

void SeguidorRuta::FallaCruce()
{
    cruzando = siguiendo = terminado = movimientoDirecto = 0;
    if (bicho) bicho->QuitaObjetoManipulado();
    estado = SEGUIDOR_FALLIDO;
}

void SeguidorRuta::PasoCruce()
{
    Motor* m = GetMotor();
    const int32_t a = m->GetEstadoMovimiento();
    switch (faseCruce) {
    case 1:
        if (!opTeletransporte && entorno && entorno->IsPrimerByteLibre(puertaCruce)) return;
        if (!PreparaCruce()) {
            FallaCruce();
            return;
        }
        faseCruce = 2;
        m->SetOpcionRuta(1);
        if (opTeletransporte)
            Ve(puntoTramoEntrada, poligonoEntrada);
        else
            VePorTramo(puntoTramoEntrada, poligonoEntrada, tramoEntrada, -1, puntoTramoSalida);
        estado = SEGUIDOR_EN_CURSO;
        return;
    case 2:
        if (a == MOV_BLOQUEADO && !opTeletransporte) {
            FallaCruce();
            return;
        }
        if (a != MOV_TERMINADO && !opTeletransporte) return;
        if (!opTeletransporte) {
            faseCruce = 3;
            VePorTramo(puntoTramoSalida, poligonoSalida, tramoSalida, -1, posicionSalida);
        } else {
            faseCruce = 4;
            bicho->Desplaza(puntoTramoSalida, bicho->GetAngulo(), bicho->GetEscenario(), poligonoSalida, 0);
            Ve(posicionSalida, poligonoSalida);
        }
        return;
    case 3:
        if (a == MOV_BLOQUEADO)
            FallaCruce();
        else if (a == MOV_TERMINADO) {
            faseCruce = 4;
            Ve(posicionSalida, poligonoSalida);
        }
        return;
    case 4:
        if (a == MOV_BLOQUEADO)
            FallaCruce();
        else if (a == MOV_TERMINADO) {
            m->SetOpcionRuta(0);
            faseCruce = 5;
            cruzando = 0;
            m->SetOpcionRuta(1);
        }
        return;
    default: FallaCruce(); return;
    }
}

// ---- Height profile ----

bool SeguidorRuta::ConstruyePerfil()
{
    const int32_t n = camino->GetNumEtapas();
    const int32_t cuenta = n + 2;
    if (capacidadPerfil < cuenta) {
        std::unique_ptr<float[]> nuevo(new (std::nothrow) float[2 * static_cast<size_t>(cuenta)]);
        if (!nuevo) return false;
        perfil = std::move(nuevo);
        capacidadPerfil = cuenta;
    }
    numPuntosPerfil = cuenta;
    float* q = perfil.get();
    q[0] = 0.0f;
    q[1] = camino->origen.z;
    // Distances run along the path, leg by leg.
    Vector3D anterior = camino->origen;
    for (int32_t i = 1; i <= n + 1; ++i) {
        const Vector3D punto = i <= n ? camino->GetEtapa(i)->punto : camino->destino;
        q[2 * i] = q[2 * (i - 1)] + Distancia2D(P2(anterior), P2(punto));
        q[2 * i + 1] = punto.z;
        anterior = punto;
    }
    return true;
}

void SeguidorRuta::CalculaHorizonte(int32_t desde)
{
    if (!perfil || desde < 0 || desde >= numPuntosPerfil - 1) return;
    const float* q = perfil.get();
    const float d0 = q[2 * desde], h0 = q[2 * desde + 1];
    double mejor = -1000.0;
    int32_t k = desde + 1;
    for (int32_t i = desde + 1; i < numPuntosPerfil; ++i) {
        const double binario = std::trunc(std::atan2(q[2 * i + 1] - h0, q[2 * i] - d0) * 683565256.5544953);
        // Compared in whole degrees: a later point within the same degree does not move the horizon.
        const double grados = std::trunc(binario * 360.0 / 4294967296.0);
        if (grados > mejor) {
            mejor = grados;
            k = i;
        }
    }
    alturaBase = h0;
    distanciaBase = d0;
    const float dd = q[2 * k] - d0;
    pendiente = dd == 0.0f ? 1000.0f : (q[2 * k + 1] - h0) / dd;
    indiceHorizonte = k;
}

float SeguidorRuta::AlturaPerfil(float alturaPropia) const
{
    if (!perfil || indicePerfil < 0 || indicePerfil >= numPuntosPerfil) return alturaPropia;
    const float h = (perfil[2 * indicePerfil] - distanciaBase) * pendiente + alturaBase;
    return h < alturaPropia ? alturaPropia + ALTURA_SOBRE_PERFIL : h;
}
