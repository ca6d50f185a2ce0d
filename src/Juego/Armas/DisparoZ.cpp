#include "Juego/Armas/DisparoZ.h"

#include <cmath>

#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Geometria2D.h"

namespace {

Punto2D P2(const Vector3D& v) { return {v.x, v.y}; }

float Distancia(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

PoligonoMapa* PoligonoBajo(const Vector3D& p, int32_t escena)
{
    GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escena);
    return g != nullptr ? g->GetPoligonoBajoPunto(p.x, p.y, p.z) : nullptr;
}

}  // namespace

int32_t DisparoZ::Inicia(Bicho* tirador)
{
    Limpia();
    const int32_t resultado = Disparo::Inicia(tirador);
    if (resultado == 0) {
        const int32_t bando = tirador != nullptr ? tirador->GetBandoActual() : BANDO_NEUTRAL;
        PonSonidos(bando == BANDO_ALIADO || bando == BANDO_ALEMAN ? EmpaquetaCodigo("DMEL") : 0);
    }
    return resultado;
}

void DisparoZ::Desconfigura()
{
    Limpia();
    configurado = 0;
}

void DisparoZ::Limpia()
{
    DisparoRegistrado::Limpia();
    rafagaActiva = puntoFijo = 0;
    apuntado = posicionTirador = {};
    acumulador = paso = intervalo = contador = disparosPorRafaga = disparados = 0;
}

void DisparoZ::DisparaAlAire()
{
    origen.Inicializa(dueno, false);
    objetivo.Ninguno();
    Suena();
    rafagaActiva = 1;
}

void DisparoZ::EmpiezaRafaga(bool ventana, const Vector3D& punto, bool fijo)
{
    Dummy* dummy = ventana && dueno != nullptr ? dueno->GetDummy() : nullptr;
    posicionTirador = dummy != nullptr ? dummy->posicion : dueno != nullptr ? dueno->GetPosicion() : origen.posicion;
    apuntado = punto;
    // The arc, each half truncated to a whole binary angle, in six equal steps.
    const double arco = std::fabs(std::atan2(double(ANCHO_BARRIDO), double(Distancia(posicionTirador, apuntado))));
    const int64_t inicio = int64_t(std::trunc(-arco / 2.0 * UNIDADES_POR_RADIAN));
    const int64_t fin = int64_t(std::trunc(arco / 2.0 * UNIDADES_POR_RADIAN));
    acumulador = int32_t(inicio);
    paso = int32_t(uint32_t(fin - inicio) / uint32_t(DISPAROS_POR_RAFAGA - 1));
    intervalo = 1;
    contador = 0;
    disparosPorRafaga = DISPAROS_POR_RAFAGA;
    disparados = 0;
    puntoFijo = fijo ? 1 : 0;
    rafagaActiva = 1;
}

void DisparoZ::DisparaAPosicionEn(const Vector3D& posicion, int32_t escena, bool ventana, bool conImpacto)
{
    origen.Inicializa(dueno, ventana);
    objetivo.DePosicion(posicion, escena, conImpacto);
    Suena();
    EmpiezaRafaga(ventana, posicion, false);
}

void DisparoZ::DisparaABichoEn(Bicho* b, const Vector3D* mira, bool ventana)
{
    if (b == nullptr) return;
    origen.Inicializa(dueno, ventana);
    objetivo.DeBicho(b);
    Suena();
    EmpiezaRafaga(ventana, mira != nullptr ? *mira : b->GetPosicion(), false);
}

void DisparoZ::DisparaADummyEn(Dummy* d, const Vector3D* mira, bool ventana)
{
    if (d == nullptr) return;
    origen.Inicializa(dueno, ventana);
    objetivo.DeDummy(d);
    Suena();
    EmpiezaRafaga(ventana, mira != nullptr ? *mira : d->posicion, true);
}

void DisparoZ::DisparaAPuntoEn(const PosicionRecordada& punto, bool ventana)
{
    origen.Inicializa(dueno, ventana);
    objetivo.DePuntoEnEscena(punto, dueno != nullptr ? dueno->GetEscenario() : -1, true);
    Suena();
}

Vector3D DisparoZ::PuntoBarrido(const Vector3D& tirador, const Vector3D& hacia, int32_t angulo)
{
    const float dx = hacia.x - tirador.x, dy = hacia.y - tirador.y;
    const float distancia = std::sqrt(dx * dx + dy * dy);
    const float direccion = std::atan2(dy, dx) + UnidadesARadianes(angulo);
    return {tirador.x + distancia * std::cos(direccion), tirador.y + distancia * std::sin(direccion), hacia.z};
}

bool DisparoZ::AjustaACilindro(const Vector3D& tirador, const Vector3D& barrido, const Vector3D& centro, float radio)
{
    // The distance along the perpendicular, 0 when it does not meet the segment.
    bool extremo = false;
    const float d = DistanciaPuntoSegmento(P2(tirador), P2(barrido), P2(centro), nullptr, &extremo);
    const float normal = extremo ? 0.0f : d;
    return normal < radio &&
           DistanciaCuadrada2D(P2(tirador), P2(centro)) <= DistanciaCuadrada2D(P2(tirador), P2(barrido));
}

bool DisparoZ::AjustaAPoligono(const Vector3D& tirador, const Vector3D& barrido, Bicho* bicho)
{
    VolumenColision* v = bicho != nullptr ? bicho->GetVolumenColision() : nullptr;
    if (v == nullptr || v->GetTipo() != VOLUMEN_POLIGONO) return false;
    const ArrayPuntos& contorno = v->GetContornoLocal();
    const int32_t n = int32_t(contorno.cuenta);
    const float a = UnidadesARadianes(int32_t(bicho->GetAngulo()));
    const float c = std::cos(a), s = std::sin(a);
    const Vector3D& centro = bicho->GetPosicion();
    auto mundo = [&](int32_t i) {
        const Punto2D& p = contorno.puntos[i];
        return Punto2D{centro.x + p.x * c - p.y * s, centro.y + p.x * s + p.y * c};
    };
    const Punto2D origen2 = P2(tirador);
    const Punto2D direccion = P2(barrido) - origen2;
    for (int32_t i = 0; i < n; ++i) {
        float t = 0.0f, u = 0.0f;
        if (IntersectaSegmentos(mundo(i), mundo((i + 1) % n), origen2, direccion, nullptr, &t, &u) && u >= 0.0f &&
            u < 1.0f)
            return true;
    }
    return false;
}

void DisparoZ::Actualiza()
{
    if (rafagaActiva == 0) return;
    if (disparados == disparosPorRafaga) {
        rafagaActiva = 0;
        return;
    }
    if (contador == intervalo) contador = 0;
    if (contador != 0) return;
    if (puntoFijo == 0) {
        Vector3D punto = PuntoBarrido(posicionTirador, apuntado, acumulador);
        Bicho* b = objetivo.tipo == OBJETIVO_DISPARO_BICHO ? objetivo.bicho : nullptr;
        VolumenColision* v = b != nullptr ? b->GetVolumenColision() : nullptr;
        if (v != nullptr && v->GetTipo() == VOLUMEN_CILINDRO) {
            if (AjustaACilindro(posicionTirador, punto, b->GetPosicion(), v->GetRadio())) punto = b->GetPosicion();
        } else if (v != nullptr && v->GetTipo() == VOLUMEN_POLIGONO) {
            if (AjustaAPoligono(posicionTirador, punto, b)) punto = b->GetPosicion();
        }
        const int32_t escena = b != nullptr ? b->GetEscenario() : objetivo.escena;
        objetivo.SetPunto({punto, PoligonoBajo(punto, escena)});
    }
    if (objetivo.poligono != nullptr && origen.poligono != nullptr && objetivo.tipo != OBJETIVO_DISPARO_NINGUNO) {
        const bool desarmado = objetivo.IsSinImpacto();
        const PosicionRecordada punto{objetivo.posicion, objetivo.poligono};
        GetServiciosDisparos().CreaImpacto(dueno, origen.desdeVentana != 0, CODIGO_IMPACTO, desarmado, punto, false, 0);
    }
    acumulador = int32_t(uint32_t(acumulador) + uint32_t(paso));
    ++disparados;
}

int32_t DisparoZ::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) Limpia();
    bool fallo = Disparo::Serializa(d, f) != 0;
    if (!fallo && configurado != 0) {
        fallo = origen.Serializa(d, f) != 0 || objetivo.Serializa(d, f) != 0;
        uint32_t* codigos[] = {&sonidos.disparo, &sonidos.tirador, &sonidos.fogueo, &sonidos.impacto};
        for (uint32_t* c : codigos) fallo = fallo || GrabaCargaValor(d, c, f) != 0;
        fallo = fallo || GrabaCargaValor(d, &rafagaActiva, f) != 0 || GrabaCargaValor(d, &puntoFijo, f) != 0;
        float* coordenadas[] = {&apuntado.x,        &apuntado.y,        &apuntado.z,
                                &posicionTirador.x, &posicionTirador.y, &posicionTirador.z};
        for (float* c : coordenadas) fallo = fallo || GrabaCargaValor(d, c, f) != 0;
        int32_t* enteros[] = {&acumulador, &paso, &intervalo, &contador, &disparosPorRafaga, &disparados};
        for (int32_t* e : enteros) fallo = fallo || GrabaCargaValor(d, e, f) != 0;
        // A loaded burst keeps to its own count of shots.
        fallo = fallo || (d == CARGA && (rafagaActiva > 1 || puntoFijo > 1 || intervalo < 0 || contador < 0 ||
                                         disparosPorRafaga < 0 || disparosPorRafaga > DISPAROS_POR_RAFAGA ||
                                         disparados < 0 || disparados > disparosPorRafaga));
    }
    if (d == CARGA && fallo) {
        Libera();
        configurado = 0;
    }
    return fallo ? 1 : 0;
}
