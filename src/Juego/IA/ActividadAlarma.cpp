// Raising the alarm: running to raise it (activity 39: face the alarm point, shout with the zone
// and the noise, wait, run there and watch) and shouting it on the spot (activity 40: face the
// target and shout, again at every pass of the animation's mark, for 100 ticks at least).
#include <cstdlib>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PasosMovimiento.h"

namespace {

constexpr int32_t FASE_GRITANDO = 136;
constexpr int32_t FASE_ESPERANDO = 137;
constexpr int32_t FASE_CORRIENDO = 138;
constexpr int32_t FASE_VIGILANDO = 139;
constexpr int32_t FASE_GRITO_EN_SITIO = 140;
constexpr int32_t TICKS_ESPERA_ALARMA = 250;
constexpr int32_t TICKS_GRITO_MINIMO = 100;
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr int32_t TICKS_ICONO_ALARMA = 15;
constexpr int32_t TICKS_OLVIDA_ALARMA = 3000;
constexpr int32_t ESTIMULO_ALARMA = 9;
constexpr uint32_t RUIDO_ALARMA = 0x414C4152;  // "ALAR"
// 5 degrees as a binary angle.
constexpr uint32_t TOLERANCIA_ENCARADO = 59652323u;
constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;

int32_t AnimacionGritar()
{
    static const int32_t indice = GetIndiceAnimacion("GRITAR_ALARMA");
    return indice;
}

bool EnCurso(int32_t estado) { return estado == GM_EN_CURSO; }

}  // namespace

// ---- Activity 39 ------------------------------------------------------------------------------

// Leaving a phase of activity 39.
static void SalFaseAlarma(ComporAlemanScript& s)
{
    if (Bicho* d = s.GetDueno()) d->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    switch (s.bloque.faseActividad) {
    case FASE_GRITANDO: s.CancelaAnimacion(); break;
    case FASE_CORRIENDO:
        if (GestorMovimiento* g = s.GetGestorMovimiento()) g->Cancela();
        break;
    case FASE_VIGILANDO:
        if (ConoVision* c = s.GetConoVision()) c->Reposo();
        break;
    default: break;
    }
    s.CancelaAnimacion();
}

void ComporAlemanScript::IniciaCorrerAlarma(const PosicionObjetivo& punto)
{
    if (punto.poligono == nullptr) {
        VuelveARutina();
        return;
    }
    args.act39 = punto;
    if (TerminaEstado(1) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 39;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(39, FASE_GRITANDO);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonIcono(ICONO_VA_A_ACTUAR, TICKS_ICONO_ALARMA);
    SalFaseAlarma(*this);
    PonFase(FASE_GRITANDO);
    if (gestorMovimiento) gestorMovimiento->EncararPunto(punto.posicion.x, punto.posicion.y, 1);
    PideAnimacion(AnimacionGritar());
    if (!dueno->TieneAnimacion(AnimacionGritar())) DaLaAlarma(false);
}

void ComporAlemanScript::ActualizaCorrerAlarma()
{
    if (ReaccionaAEstimulo(true)) return;
    const int32_t estadoMov = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_INACTIVO;
    switch (bloque.faseActividad) {
    case FASE_GRITANDO: {
        const bool tiene = dueno->TieneAnimacion(AnimacionGritar());
        if (tiene && reproductor && reproductor->IsEnMarca(AnimacionGritar(), nullptr)) DaLaAlarma(false);
        const bool sonando = tiene && reproductor && reproductor->GetEstado() == REPRODUCTOR_EN_CURSO;
        if (sonando || EnCurso(estadoMov)) return;
        SalFaseAlarma(*this);
        PonFase(FASE_ESPERANDO);
        args.act39Palabra = TICKS_ESPERA_ALARMA;
        return;
    }
    case FASE_ESPERANDO:
        if (--args.act39Palabra > 0) return;
        SalFaseAlarma(*this);
        PonFase(FASE_CORRIENDO);
        if (IsAlerta()) {
            dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
            const PosMundo destino{args.act39.posicion.x, args.act39.posicion.y, args.act39.posicion.z,
                                   args.act39.poligono};
            if (gestorMovimiento) gestorMovimiento->IrAPosicionIA(destino, 5.5f, 1, 0, 1, 7, 75);
        } else {
            if (sentidos) sentidos->FijaBloqueo(ESTIMULO_ALARMA, TICKS_OLVIDA_ALARMA);
            EncogeHombros();
        }
        return;
    case FASE_CORRIENDO:
        if (EnCurso(estadoMov)) return;
        SalFaseAlarma(*this);
        PonFase(FASE_VIGILANDO);
        if (conoVision) conoVision->PonEstadoFijo();
        return;
    case FASE_VIGILANDO:
        if (!conoVision || conoVision->GetTipoEstado() != 0) VuelveARutina();
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaCorrerAlarma() { SalFaseAlarma(*this); }

// ---- Activity 40 ------------------------------------------------------------------------------

// The shout of activity 40: the noise, then the voice.
static void Grito(ComporAlemanScript& s)
{
    Bicho* d = s.GetDueno();
    EmiteRuido(RUIDO_ALARMA, d->GetPosicion(), d->GetPoligono(), d);
    s.Grita(ComporAlemanScript::VOZ_ALARMA);
}

void ComporAlemanScript::GritaAlarma(const ReferenciaObjetivo& objetivo)
{
    args.act40.Asigna(objetivo);
    if (TerminaEstado(1) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 40;
        AplazaHastaEnfundar(1);
        return;
    }
    args.act40Palabra = TICKS_GRITO_MINIMO;
    EmpiezaActividad(40, FASE_GRITO_EN_SITIO);
    PonFase(FASE_GRITO_EN_SITIO);
    const PosicionObjetivo& p = args.act40.GetPosicion();
    if (gestorMovimiento) {
        gestorMovimiento->Cancela();
        gestorMovimiento->EncararPunto(p.posicion.x, p.posicion.y, 1);
    }
    PideAnimacion(AnimacionGritar());
    if (!dueno->TieneAnimacion(AnimacionGritar())) Grito(*this);
}

void ComporAlemanScript::ActualizaGritaAlarma()
{
    if (ReaccionaAEstimulo(true)) return;
    if (args.act40Palabra > 0) --args.act40Palabra;
    const bool tiene = dueno->TieneAnimacion(AnimacionGritar());
    if (tiene && reproductor && reproductor->IsEnMarca(AnimacionGritar(), nullptr)) Grito(*this);
    const PosicionObjetivo& p = args.act40.GetPosicion();
    const Vector3D& yo = dueno->GetPosicion();
    const uint32_t rumbo = PasosMovimiento::Rumbo(yo.x, yo.y, p.posicion.x, p.posicion.y);
    const int32_t desvio = static_cast<int32_t>(rumbo - dueno->GetAngulo());
    if (gestorMovimiento && uint32_t(std::abs(int64_t{desvio})) > TOLERANCIA_ENCARADO) {
        gestorMovimiento->Cancela();
        gestorMovimiento->EncararPunto(p.posicion.x, p.posicion.y, 1);
    }
    const bool sonando = tiene && reproductor && reproductor->GetEstado() == REPRODUCTOR_EN_CURSO;
    const bool girando = gestorMovimiento && EnCurso(gestorMovimiento->GetEstado());
    if (sonando || girando || args.act40Palabra > 0) return;
    VuelveARutina();
}
