// The ladder family's shared pieces (EscalaPeaton.cpp: getting on and the operations;
// EscalaPeatonSalidas.cpp: climbing, leaving and the per-tick handlers).
//
// A wall is climbed like a ladder without a ladder entity (`escalaEnUso` null): its edge is
// `tramoEscala`, whose own polygon is the floor at the foot and whose neighbour the floor beyond
// the top. A wall never reads ladder data: what only a ladder has (exits, a fence, a window)
// makes no branch for it, and a change of direction on it is refused. The ladder's record and its
// three occupant counts come from the ladder services (SoportesPeaton.h); every way of leaving
// gives back the count the character was in, so the counts end as they began.
#pragma once

#include <cmath>
#include <cstdint>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "base/AngulosBinarios.h"

namespace escala_peaton {

constexpr uint32_t GRADO = 11930464u;  // one degree in binary units
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr float PASO_POR_DEFECTO = 2.0f;  // a step of -1 asks for it
constexpr float FRENTE_TRAMO = 12.0f;  // the grab point and the fence jump, in front of the edge
constexpr float BAJO_CIMA_VALLA = 67.82f;  // a ladder at a fence is climbed to this below its top
constexpr float BAJO_CIMA_VENTANA = 50.0f;  // a window or hatch ladder
constexpr float ENTRADA_ARRIBA_VALLA = 37.82f;  // getting on from the top, at a fence
constexpr float ENTRADA_ARRIBA = 54.1f;  // getting on from the top, any other ladder
constexpr float EXTRA_AUTOMATICA = 35.99f;  // an automatic ladder at a fence goes lower still
constexpr float FIN_SALTO_VALLA = -16.955f;  // the fence jump's end and apex
constexpr float CIMA_SALTO_VALLA = 35.99f;
constexpr float MARGEN_FIN = 2.0f;  // a climb ends this close to its target height
constexpr float TRAS_SALIDA = 22.0f;  // the display behind a top exit; the wall's exit beyond its edge
constexpr float SUELO_VENTANA = 3.0f;  // a floor this little below the inside of a window counts
constexpr float VELOCIDAD_ENTRADA = 8.0f;  // the animation speed while getting on or off

// Layer-3 codes while climbing, layer-4 codes while still.
constexpr int32_t SUBE_ESCALA = 31;
constexpr int32_t SUBE_MURO = 32;
constexpr int32_t BAJA_ESCALA = 33;
constexpr int32_t BAJA_MURO = 34;
constexpr int32_t SUBE_SABANA = 35;
constexpr int32_t BAJA_SABANA = 36;
constexpr int32_t ESCALA_SIN_ANIMACIONES = 37;
constexpr int32_t QUIETO_ESCALA = 11;
constexpr int32_t QUIETO_SABANA = 12;

constexpr int32_t TIPO_ESCALA_FIJA = 3;
constexpr int32_t TIPO_ESCALA_PORTATIL = 70;
constexpr int32_t TIPO_ESCALA_SABANA = 122;
constexpr int32_t TIPO_ACCESO_ESCALA = 54;

inline bool IsTipoEscala(int32_t tipo)
{
    return tipo == TIPO_ESCALA_FIJA || tipo == TIPO_ESCALA_PORTATIL || tipo == TIPO_ESCALA_SABANA;
}

// The heading that faces the edge from its own polygon: the angle of (dy, -dx).
inline uint32_t AnguloFrenteTramo(const TramoPoligono& t) { return static_cast<uint32_t>(AnguloDeVector(t.dy, -t.dx)); }

inline Punto2D Plano(const Vector3D& v) { return {v.x, v.y}; }

inline float AlturaSuelo(const PoligonoMapa* p, float x, float y, float porDefecto)
{
    return p != nullptr ? p->GetAlturaEn(x, y) : porDefecto;
}

// The floor beyond a wall's top: the edge's neighbour.
inline PoligonoMapa* PoligonoLejano(const TramoPoligono* t)
{
    if (t == nullptr) return nullptr;
    if (t->vecino != nullptr) return t->vecino;
    return t->gemelo != nullptr ? t->gemelo->poligono : nullptr;
}

}  // namespace escala_peaton

// The family's shared pieces, friends of the motor so that they read its fields by name.
struct EscalaPeaton {
    static ServiciosSoportePeaton& Soportes() { return GetServiciosSoportePeaton(); }

    // The ladder's record; null on a wall.
    static const DatosEscalaMotor* Datos(const MotorPeaton& m)
    {
        return m.escalaEnUso != nullptr ? Soportes().GetDatosEscala(m.escalaEnUso) : nullptr;
    }
    static void Anade(MotorPeaton& m, int32_t cuenta)
    {
        if (m.escalaEnUso != nullptr) Soportes().AnadeOcupante(m.escalaEnUso, false, cuenta);
    }
    static void Quita(MotorPeaton& m, int32_t cuenta)
    {
        if (m.escalaEnUso != nullptr) Soportes().QuitaOcupante(m.escalaEnUso, false, cuenta);
    }
    static int32_t CuentaMarcha(const MotorPeaton& m)
    {
        return m.subiendoGarfio ? OCUPANTES_SUBIENDO : OCUPANTES_BAJANDO;
    }
    static bool ConAnimacionesEscala(const MotorPeaton& m) { return (m.capacidades & CAP_ESCALA) != 0; }
    static bool ConAnimacionesMuro(const MotorPeaton& m) { return (m.capacidades & CAP_MURO) != 0; }
    static float AlturaDesplazamiento(MotorPeaton& m, int32_t animacion)
    {
        Vector3D d;
        if (m.bicho != nullptr) m.bicho->GetDesplazamientoAnimacion(animacion, d);
        return d.z;
    }
    static bool MismaEscena(const MotorPeaton& m)
    {
        return m.escalaEnUso == nullptr || m.escalaEnUso->GetEscenario() == m.bicho->GetEscenario();
    }
    // Half the countdown, 1 when it is 1.
    static void MarcaMitad(MotorPeaton& m) { m.marcaCuenta = m.cuentaAnimacion <= 1 ? 1 : m.cuentaAnimacion / 2; }

    static int32_t CodigoSubida(const MotorPeaton& m, const DatosEscalaMotor* d)
    {
        if (d == nullptr) return ConAnimacionesMuro(m) ? escala_peaton::SUBE_MURO : 0;
        if (!ConAnimacionesEscala(m)) return escala_peaton::ESCALA_SIN_ANIMACIONES;
        return d->sabana ? escala_peaton::SUBE_SABANA : escala_peaton::SUBE_ESCALA;
    }
    static int32_t CodigoBajada(const MotorPeaton& m, const DatosEscalaMotor* d)
    {
        if (d == nullptr) return ConAnimacionesMuro(m) ? escala_peaton::BAJA_MURO : 0;
        if (!ConAnimacionesEscala(m)) return escala_peaton::ESCALA_SIN_ANIMACIONES;
        return d->sabana ? escala_peaton::BAJA_SABANA : escala_peaton::BAJA_ESCALA;
    }
    static int32_t CodigoQuieto(const DatosEscalaMotor* d)
    {
        return d != nullptr && d->sabana ? escala_peaton::QUIETO_SABANA : escala_peaton::QUIETO_ESCALA;
    }

    // Climbing up when the character stands nearer the foot's floor than the top's.
    static uint8_t Direccion(const MotorPeaton& m, const DatosEscalaMotor* d)
    {
        const Vector3D& p = m.bicho->GetPosicion();
        float abajo = 0.0f, arriba = 0.0f;
        if (d != nullptr) {
            abajo = escala_peaton::AlturaSuelo(d->poligonoAbajo, d->puntoAbajo.x, d->puntoAbajo.y, d->puntoAbajo.z);
            arriba =
                escala_peaton::AlturaSuelo(d->poligonoArriba, d->puntoArriba.x, d->puntoArriba.y, d->puntoArriba.z);
        } else {
            abajo = escala_peaton::AlturaSuelo(m.tramoEscala->poligono, p.x, p.y, p.z);
            arriba = escala_peaton::AlturaSuelo(escala_peaton::PoligonoLejano(m.tramoEscala), p.x, p.y, p.z);
        }
        return std::fabs(p.z - abajo) < std::fabs(p.z - arriba) ? 1 : 0;
    }
    // The facing heading: the edge's, reversed getting on a ladder at a fence from the top.
    static uint32_t Frente(const MotorPeaton& m, const DatosEscalaMotor* d)
    {
        if (d != nullptr && d->colgadaDeVentana) return m.escalaEnUso->GetAngulo() + escala_peaton::MEDIA_VUELTA;
        uint32_t f = escala_peaton::AnguloFrenteTramo(*m.tramoEscala);
        if (d != nullptr && d->enValla && !m.subiendoGarfio) f += escala_peaton::MEDIA_VUELTA;
        return f;
    }

    static void CalculaPuntoAgarre(MotorPeaton& m, bool subiendo);
    // The jump onto the climb over a fence, timed by the event frame of `animacion` (the ladder's
    // own when none is given).
    static void PreparaSaltoValla(MotorPeaton& m, int32_t animacion = -1);
    static void EntraEscalaAbajo(MotorPeaton& m);
    static void EntraEscalaArriba(MotorPeaton& m);
    static void EntraEscalaArribaAcceso(MotorPeaton& m);
    static void EntraEscalaAbajoAcceso(MotorPeaton& m);
    static void EntraValla(MotorPeaton& m);
    static void EnEscala(MotorPeaton& m);
    static void QuedaQuieto(MotorPeaton& m, const DatosEscalaMotor* d);
    static void EnEscalaDesdeArriba(MotorPeaton& m);
    static void EnEscalaDesdeValla(MotorPeaton& m);
    static void PasoEscalada(MotorPeaton& m);
    static void SaleEscalaArriba(MotorPeaton& m);
    static void SaleEscalaArribaPunto(MotorPeaton& m, const DatosEscalaMotor& d);
    static void TerminaSalidaArribaPunto(MotorPeaton& m, const DatosEscalaMotor& d);
    static void CompletaSalidaArriba(MotorPeaton& m);
    static void SaleMuroArriba(MotorPeaton& m);
    static void SaleEscalaPorValla(MotorPeaton& m);
    static void ColocaArribaValla(MotorPeaton& m);
    static void CompletaSalidaValla(MotorPeaton& m);
    static void SaleEscalaAbajo(MotorPeaton& m);
    static void TerminaSalidaAbajoPunto(MotorPeaton& m, const DatosEscalaMotor& d);
    static void CompletaSalidaAbajo(MotorPeaton& m);
    static void NadaAlPie(MotorPeaton& m);
    static void TerminaEnSuelo(MotorPeaton& m, int32_t cuenta);
    static void Cae(MotorPeaton& m);
    static float Fondo(MotorPeaton& m, const DatosEscalaMotor* d);
    // The wounded fall's stages: asked even of a helpless character, their length the countdown.
    static void PidePrincipal(MotorPeaton& m, int32_t animacion)
    {
        m.peticion.PideUnaVez(animacion);
        m.animacionActual = animacion;
        m.cuentaAnimacion = m.bicho->GetFramesAnimacion(animacion);
    }
};
