// The facade family's shared pieces (FachadaPeaton.cpp: getting on and moving;
// FachadaPeatonSalidas.cpp: exits, jumps and falls).
//
// A character on a facade is listed among the facade's associated bichos, has the facade as its
// navigation object (what the passage tests read while it is FST_ENFACHADA) and keeps it in
// `fachada`; every way off the facade that takes it to the floor undoes the three together.
// Moves on the facade are straight steps of 0.81 a tick kept inside the climbable zone by the
// facade's own geometry.
#pragma once

#include <cmath>
#include <cstdint>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "base/AngulosBinarios.h"

namespace fachada_peaton {

constexpr uint32_t GRADO = 11930464u;  // a turn is done within one degree (strictly)
constexpr uint32_t CUARTO = 0x40000000u;
constexpr uint32_t OCTAVO = 0x20000000u;
constexpr float VELOCIDAD_ENTRADA = 8.0f;  // animation speed while getting on or off
constexpr float VELOCIDAD_EN_FACHADA = 12.0f;  // and while on the facade
constexpr float SUBIDA_PEGARSE = 21.32f;  // getting on from the ground ends this high
constexpr float BAJADA_ARRIBA = 54.0f;  // getting on from the top starts this far below the edge
constexpr float DELANTE = 12.0f;  // a climber hangs this far in front of the facade
constexpr float ALTURA_VALLA = 24.42f;  // a fence's top above the climber who takes it
constexpr float CIMA_SALTO_VALLA = 35.99f;  // apex of the jump from a fence onto the facade
constexpr float PASO = 0.81f;  // climbing speed
constexpr float LLEGADA2 = 4.0f;  // arrived within 2 units
constexpr float AJUSTE2 = 2.0f;  // a step ending this close (squared) lands on its target
constexpr float BUSQUEDA = 15.0f;  // floors are looked up from this far above a point
constexpr float PIVOTE_CAMBIO = 16.970562f;  // 12 times the square root of 2

// Layer codes: climbing up, down, right, left (layer 3) and still on a facade (layer 4).
constexpr int32_t CODIGO_ARRIBA = 49;
constexpr int32_t CODIGO_ABAJO = 50;
constexpr int32_t CODIGO_DERECHA = 51;
constexpr int32_t CODIGO_IZQUIERDA = 52;
constexpr int32_t CODIGO_QUIETO = 30;

inline Vector3D Vec(const float p[3]) { return {p[0], p[1], p[2]}; }

inline float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The heading of a climber facing the facade: the base's direction plus 90 degrees.
inline uint32_t AnguloEscalada(const DescripcionFachada& f)
{
    float d[3];
    f.GetDimensiones(d);
    return static_cast<uint32_t>(AnguloDeVector(d[0], d[1])) + CUARTO;
}

// The heading away from the facade: the base's direction minus 90 degrees.
inline uint32_t AnguloFuera(const DescripcionFachada& f) { return AnguloEscalada(f) + 2 * CUARTO; }

inline Vector3D DireccionBase(const DescripcionFachada& f)
{
    float d[3];
    f.GetDimensiones(d);
    const float l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return l > 0.0f ? Vector3D{d[0] / l, d[1] / l, d[2] / l} : Vector3D{};
}

}  // namespace fachada_peaton

// The family's shared pieces, friends of the motor so that they read its fields by name.
struct FachadaPeaton {
    // The operations' common start: nothing while immobilised (true), else the pending stop goes.
    static bool Inmovilizado(MotorPeaton& m)
    {
        if (m.inmovilizado) return true;
        m.finPendiente = 0;
        return false;
    }
    static GeometriaEscenario* Geometria(const MotorPeaton& m)
    {
        PoligonoMapa* p = m.bicho != nullptr ? m.bicho->GetPoligono() : nullptr;
        return p != nullptr ? p->geometria : nullptr;
    }
    // The floor under the point, looked up from 15 above it.
    static PoligonoMapa* PoligonoBajo(const MotorPeaton& m, const Vector3D& p, GeometriaEscenario* g = nullptr)
    {
        if (g == nullptr) g = Geometria(m);
        return g != nullptr ? g->GetPoligonoBajoPunto(p.x, p.y, p.z + fachada_peaton::BUSQUEDA) : nullptr;
    }
    static void SetObjetivosHechos(MotorPeaton& m)
    {
        m.objetivoVerticalHecho = m.objetivoLateralHecho = 0;
        m.alcanzables[0] = m.alcanzables[1] = 0;
    }
    // The character on the facade aimed at: listed on it, its navigation object, `dirFachada`.
    static void Registra(MotorPeaton& m, DescripcionFachada* f);
    // Off the facade: no longer listed, no navigation object, `fachada` cleared.
    static void Desregistra(MotorPeaton& m);
    // The facade animation speed kept and the climbing speed set.
    static void VelocidadEnFachada(MotorPeaton& m);
    // Still on the facade, arrived (QuedaEnFachada).
    static void QuedaEnFachada(MotorPeaton& m);
    static void Entra(MotorPeaton& m, DescripcionFachada* f, int32_t estadoGiro);
    static void Girando(MotorPeaton& m, void (*entrada)(MotorPeaton&));
    static void EntradaSuelo(MotorPeaton& m);
    static void EntradaSueloSinAnimacion(MotorPeaton& m);
    static void EntradaArriba(MotorPeaton& m);
    static void EntradaValla(MotorPeaton& m);
    static void TerminaPegado(MotorPeaton& m, bool sube);
    static void TerminaPegadoArriba(MotorPeaton& m);
    static void TerminaSaltoValla(MotorPeaton& m);
    // The record of a window's outer part (a window of behaviour kind 1 naming one); null otherwise.
    static const DatosVentana* ParteExterior(const Bicho* ventana);
    // The record of a window of behaviour kind 1; null otherwise.
    static const DatosVentana* Ventana(const Bicho* ventana);
    // Moving.
    static int32_t CodigoHacia(const MotorPeaton& m, const Vector3D& p);
    static void PasoHaciaPunto(MotorPeaton& m, const Vector3D& t);
    static void PasoManual(MotorPeaton& m);
    static bool Cerca(const MotorPeaton& m, const Vector3D& t);
    static bool Pasado(const MotorPeaton& m, const Vector3D& t);
    static bool PreparaMovimiento(MotorPeaton& m, const Vector3D* punto, bool conSiguiente);
    static bool MueveSobre(MotorPeaton& m, const Vector3D& desde);
    static void Parado(MotorPeaton& m);
    static void HaciaReferencia(MotorPeaton& m, bool conCambio);
    static bool IsCargada(const DescripcionFachada* f) { return f != nullptr && (f->flags & FACHADA_LEIDA) != 0; }
    static void BuscaSalidaArriba(MotorPeaton& m);
    // 0 down, 1 up, 2 sideways; true when the character is already at or above the top exit.
    static bool BuscaObjetivosManual(MotorPeaton& m, int32_t sentido);
    static void CalculaObjetivoManual(MotorPeaton& m);
    static void CambiaDeFachada(MotorPeaton& m);
    static void PasaANueva(MotorPeaton& m, PoligonoMapa* p, bool directo);
    static PoligonoMapa* PoligonoNueva(MotorPeaton& m, GeometriaEscenario* g);
    static void Cancela(MotorPeaton& m);
    // Exits.
    static void TomaElementoArriba(MotorPeaton& m);
    // Onto the gutter cable of the top edge (state 164), kept as the top element.
    static void TomaCanalon(MotorPeaton& m, Cable* canalon);
    static void SaleArriba(MotorPeaton& m);
    static void SubeAValla(MotorPeaton& m);
    // A rise of `altura` off the facade: with an animation (not -1) it climbs evenly until the
    // animation's event frame; without one the climber is put at the intermediate point at once.
    static void SubeHastaIntermedio(MotorPeaton& m, int32_t animacion, float altura);
    static void ColocaDelante(MotorPeaton& m, float distancia);
    static void TerminaSalidaArriba(MotorPeaton& m);
    static void TerminaSubidaAValla(MotorPeaton& m);
    // The end of the exits over the top and over a fence: on the floor, off the facade.
    static void AlSuelo(MotorPeaton& m);
    static void PasoCaidaVertical(MotorPeaton& m);
    static void SaltaDeFachada(MotorPeaton& m);
    static bool CalculaCaidaDesdeFachada(MotorPeaton& m, float w, Punto2D& paso, Vector3D& punto,
                                         PoligonoMapa*& poligono);
    static bool IsSueloSalto(const PoligonoMapa* p);
};
