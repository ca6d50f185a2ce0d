// Activity 12: a soldier who is not alert turns to his target, fires bursts from where he stands
// (kneeling first at a low window) and, once the target is lost, looks for it a while and reports
// the loss to the mission.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Motores/GestorMovimiento.h"

namespace {

constexpr int32_t DS_MIRA = 10;
constexpr int32_t DS_PERDIDO = 11;
constexpr int32_t DS_DISPARA = 12;
constexpr int32_t DS_SAL_VENTANA = 13;
constexpr int32_t DS_RINDE = 14;

// Activity 12's flags in the byte it shares with activity 1 (never both at once).
constexpr uint8_t F_ENFUNDANDO = 0x4;
constexpr uint8_t F_DESENFUNDANDO = 0x8;
constexpr uint8_t F_POSTURA_PENDIENTE = 0x10;

constexpr int32_t ICONO_AVISTADO = 21;
constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t TICKS_ICONO_AVISTADO = 15;
constexpr int32_t TICKS_PERDIDO = 30;
constexpr int32_t TICKS_RINDE = 40;
constexpr int32_t GRADOS_ENCARADO = 5;
constexpr uint32_t SOLICITUD_MIRAR = 2;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t FUERA_DE_COMBATE = 0x21;

bool Vivo(const Bicho* b) { return b != nullptr && !b->IsEstado(PALABRA_ENTIDAD, FUERA_DE_COMBATE); }
int32_t EstadoMovimiento(const GestorMovimiento* g) { return g != nullptr ? g->GetEstado() : GM_FALLIDO; }
PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

}  // namespace

// ---- Activity 12 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaDispararDesdeSitio(const ReferenciaObjetivo& objetivo)
{
    TerminaEstado(1);
    if (Bicho* b = objetivo.GetBicho()) b->AnadeAcosador3(1);
    AvisaFocoAsociado(objetivo);
    const bool yaAtacaba = bloque.estado == SOLDADO_ACTIVIDAD && (bloque.actividad == 1 || bloque.actividad == 12);
    EmpiezaActividad(12, 0);
    args.act12.Asigna(objetivo);
    args.act12Palabra = 0;
    args.act1Byte = 0;
    if (sentidos) sentidos->PonFlagsAlerta(ALERTA_ACTIVIDAD);
    if (!yaAtacaba) PonIcono(ICONO_AVISTADO, TICKS_ICONO_AVISTADO);
    if (dueno == nullptr) return;
    if (dueno->GetVentanaEnUso() != nullptr && IsEnMiEscenario(args.act12.GetPosicion())) {
        dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
        PonFase(DS_SAL_VENTANA);
        SalDeVentanaParaDisparar(args.act1Byte, F_ENFUNDANDO);
    } else {
        DecideDesdeSitio();
    }
    if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 12) {
        dueno->SetMotorEvitaBichos(0);
        dueno->ActivaFlasheo();
    }
}

void ComporAlemanScript::SalDeVentanaParaDisparar(uint8_t& flagsActividad, uint8_t bitEnfundando)
{
    if (disparador && disparador->desenfundado == 1) {
        flagsActividad |= bitEnfundando;
        disparador->Enfunda();
    } else if (disparador && disparador->estado == DISPARADOR_DESENFUNDANDO) {
        flagsActividad |= bitEnfundando;
    } else {
        flagsActividad &= uint8_t(~bitEnfundando);
        if (gestorMovimiento) gestorMovimiento->CambiaEstadoLogico(EL_NORMAL, nullptr);
    }
}

void ComporAlemanScript::DecideDesdeSitio()
{
    if (gestorMovimiento) gestorMovimiento->Cancela();
    args.act1Byte &= uint8_t(~F_POSTURA_PENDIENTE);
    const PosicionObjetivo& pos = args.act12.GetPosicion();
    if (PosturaDueno() == EL_VENTANA_ABAJO && IsEnMiEscenario(pos)) {
        PonFase(DS_MIRA);
        if (gestorMovimiento) gestorMovimiento->CambiaEstadoLogico(EL_ARRODILLADO, nullptr);
        args.act1Byte |= F_POSTURA_PENDIENTE;
        return;
    }
    if (dueno != nullptr && AnguloAObjetivo(dueno, args.act12, GRADOS_ENCARADO)) {
        if (VeObjetivo(args.act12)) {
            args.act12.ActualizaPosiciones();
            if (Vivo(args.act12.GetBicho()) || args.act12.GetBicho() == nullptr) {
                EntraDispararDesdeSitio();
                return;
            }
        }
        EntraPerdidoDesdeSitio();
        return;
    }
    if (IsEnMiEscenario(pos)) {
        PonFase(DS_MIRA);
        if (conoVision) conoVision->MiraAObjetivo(args.act12, SOLICITUD_MIRAR);
    } else {
        EntraPerdidoDesdeSitio();
    }
}

int32_t ComporAlemanScript::EscenarioPropioOVentana() const
{
    if (dueno == nullptr) return -1;
    if (dueno->GetVentanaEnUso() != nullptr) {
        PosMundo otroLado;
        if (dueno->GetPosVentanaEnUso(otroLado)) return GetEscenarioDePoligono(otroLado.poligono);
    }
    return GetEscenarioDePoligono(dueno->GetPoligono());
}

void ComporAlemanScript::EntraPerdidoDesdeSitio()
{
    if (gestorMovimiento) gestorMovimiento->Cancela();
    const PosicionObjetivo& pos = args.act12.GetPosicion();
    if (EscenarioPropioOVentana() != GetEscenarioDePoligono(pos.poligono)) {
        VuelveARutina();
        return;
    }
    PonFase(DS_PERDIDO);
    args.act12Palabra = TICKS_PERDIDO;
    if (IsEnMiEscenario(pos)) {
        if (conoVision) conoVision->MiraAObjetivo(args.act12, SOLICITUD_MIRAR);
    } else {
        AbandonaActividad();
        return;
    }
    PonIcono(ICONO_BUSCANDO, TICKS_PERDIDO);
}

void ComporAlemanScript::EntraDispararDesdeSitio()
{
    PonFase(DS_DISPARA);
    if (dueno == nullptr) return;
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (IsEnMiEscenario(args.act12.GetPosicion()) && conoVision) conoVision->MiraAObjetivo(args.act12, SOLICITUD_MIRAR);
    if (Bicho* b = args.act12.GetBicho()) b->AnadeAcosador1(1);
    if (disparador && disparador->desenfundado == 1) {
        args.act1Byte &= uint8_t(~F_DESENFUNDANDO);
        DisparaAlObjetivo(args.act12);
    } else {
        if (disparador && disparador->estado != DISPARADOR_DESENFUNDANDO) SacaArma();
        args.act1Byte |= F_DESENFUNDANDO;
    }
    if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 12)
        dueno->PonEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
}

void ComporAlemanScript::ActualizaDispararDesdeSitio()
{
    const int32_t fase = bloque.faseActividad;
    const bool ocupado = IsDisparadorOcupado();
    Bicho* objetivo = args.act12.GetBicho();
    if (sentidos && !sentidos->cola.IsVacia()) {
        Estimulo e;
        sentidos->cola.CopiaFrente(e);
        Bicho* suyo = e.objetivo.GetBicho();
        switch (e.tipo) {
        case 1:
            if (suyo != nullptr && suyo == objetivo) {
                QuitaIcono();
                VuelveARutina();
                return;
            }
            break;
        case 4:
            if (suyo != nullptr && suyo == objetivo) {
                if (fase == DS_MIRA || fase == DS_DISPARA) {
                    args.act12.ActualizaPosiciones();
                    AvisaFocoAsociado(args.act12);
                }
            } else if (!ocupado && suyo != nullptr) {
                AtacaObjetivo(e.objetivo);
                return;
            }
            break;
        case 25:
            if (!ocupado && Vivo(objetivo) && suyo == objetivo) {
                args.act12.Asigna(e.objetivo);
                if (fase == DS_PERDIDO || fase == DS_RINDE) {
                    DecideDesdeSitio();
                    return;
                }
            }
            break;
        default:
            if (!ocupado && ReaccionaAEstimulo(false)) return;
            break;
        }
    }
    if (bloque.estado != SOLDADO_ACTIVIDAD || bloque.actividad != 12) return;

    switch (bloque.faseActividad) {
    case DS_MIRA:
        if (args.act1Byte & F_POSTURA_PENDIENTE) {
            if (EstadoMovimiento(gestorMovimiento.get()) != GM_CONSEGUIDO) return;
            args.act1Byte &= uint8_t(~F_POSTURA_PENDIENTE);
            if (IsEnMiEscenario(args.act12.GetPosicion())) {
                if (conoVision) conoVision->MiraAObjetivo(args.act12, SOLICITUD_MIRAR);
            } else {
                VuelveARutina();
            }
            return;
        }
        if (conoVision && conoVision->GetTipoEstado() == 0) return;
        if (VeObjetivo(args.act12) && (objetivo == nullptr || Vivo(objetivo)))
            EntraDispararDesdeSitio();
        else
            EntraPerdidoDesdeSitio();
        return;
    case DS_PERDIDO:
        if (--args.act12Palabra <= 0) {
            QuitaIcono();
            PonFase(DS_RINDE);
            args.act12Palabra = TICKS_RINDE;
        }
        return;
    case DS_DISPARA:
        if (args.act1Byte & F_DESENFUNDANDO) {
            if (!disparador || disparador->estado != DISPARADOR_LISTO) return;
            args.act1Byte &= uint8_t(~F_DESENFUNDANDO);
            if (VeObjetivo(args.act12))
                DisparaAlObjetivo(args.act12);
            else
                DecideDesdeSitio();
            return;
        }
        if (disparador && disparador->estado != DISPARADOR_REPOSO && disparador->estado != DISPARADOR_OBJETIVO_PERDIDO)
            return;
        if (!PuedeDisparar()) return;
        if (objetivo != nullptr && !Vivo(objetivo)) {
            VuelveARutina();
            return;
        }
        if (disparador) disparador->PonModoRafaga3();
        DecideDesdeSitio();
        return;
    case DS_SAL_VENTANA:
        if (args.act1Byte & F_ENFUNDANDO) {
            if (!disparador || disparador->estado != DISPARADOR_APUNTADO_TERMINADO) return;
            if (gestorMovimiento) gestorMovimiento->CambiaEstadoLogico(EL_NORMAL, nullptr);
            args.act1Byte &= uint8_t(~F_ENFUNDANDO);
            return;
        }
        if (EstadoMovimiento(gestorMovimiento.get()) == GM_CONSEGUIDO) DecideDesdeSitio();
        return;
    case DS_RINDE:
        if (--args.act12Palabra <= 0) {
            if (!args.act12.IsVacia()) {
                if (Intendencia* intendencia = GetIntendenciaEnCurso()) {
                    const PosMundo pos = AMundo(args.act12.GetPosicion());
                    intendencia->NotificaEvento(objetivo, &pos);
                }
            }
            VuelveARutina();
        }
        return;
    default: return;
    }
}

void ComporAlemanScript::TerminaDispararDesdeSitio()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (bloque.faseActividad == DS_PERDIDO) QuitaIcono();
    if (bloque.faseActividad == DS_DISPARA)
        if (Bicho* b = args.act12.GetBicho()) b->QuitaAcosador1(1);
}
