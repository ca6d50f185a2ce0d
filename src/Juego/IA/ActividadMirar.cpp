// Checking a point that caught the soldier's attention, then back to his routine: looking towards
// it (17), investigating it (22, and 23 in a second form), walking there and looking around (38),
// and shrugging (42). Also the tick of whatever activity runs.
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"

namespace {

constexpr int32_t FASE_MIRANDO = 65;
constexpr int32_t FASE_QUIETO = 66;
constexpr int32_t FASE_22_CORRE = 78;
constexpr int32_t FASE_22_BUSCA = 79;
constexpr int32_t FASE_22_VIGILA = 80;
constexpr int32_t FASE_23_CORRE = 81;
constexpr int32_t FASE_23_BUSCA = 82;
constexpr int32_t FASE_23_VIGILA = 83;
constexpr int32_t FASE_38_ANDA = 134;
constexpr int32_t FASE_38_BUSCA = 135;
constexpr int32_t FASE_ENCOGE = 145;

constexpr int32_t TICKS_MIRAR = 125;
constexpr int32_t TICKS_VIGILAR = 150;
constexpr int32_t TICKS_OLVIDA_PASEO = 1000;
constexpr int32_t ESTIMULO_PASEO = 51;
constexpr uint32_t SOLICITUD_MIRAR = 73;
constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;

PosMundo Destino(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

bool Terminado(int32_t estado) { return estado == GM_CONSEGUIDO || estado == GM_FALLIDO; }

int32_t AnimacionEncoger(int32_t postura)
{
    static const int32_t normal = GetIndiceAnimacion("ENCOGER_HOMBROS");
    static const int32_t arrodillado = GetIndiceAnimacion("ENCOGER_HOMBROS_ARROD");
    static const int32_t tumbado = GetIndiceAnimacion("ENCOGER_HOMBROS_TUMB");
    switch (postura) {
    case EL_NORMAL: return normal;
    case EL_ARRODILLADO: return arrodillado;
    case EL_TUMBADO:
    case EL_AGACHADO: return tumbado;
    default: return -1;
    }
}

// Winding down a phase of activity 22 or 23.
void Recoge(ComporAlemanScript& s)
{
    if (Bicho* d = s.GetDueno()) d->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    s.QuitaIcono();
}

}  // namespace

// ---- The tick of the running activity ----------------------------------------------------------

void ComporAlemanScript::PasoActividad()
{
    switch (bloque.actividad) {
    case 5: ActualizaMirarCadaver(); break;
    case 6: ActualizaDescubrirCadaver(); break;
    case 41: ActualizaRevisarCompanero(); break;
    case 2: ActualizaAtaque(); break;
    case 3: ActualizaDistraccion(); break;
    case 7: ActualizaIrAVer(); break;
    case 13: ActualizaEnfrentarIntruso(); break;
    case 14: ActualizaRodearObjeto(); break;
    case 15: ActualizaBuscarPunto(); break;
    case 17: ActualizaMirarPunto(); break;
    case 22: ActualizaInvestigar(); break;
    case 23: ActualizaInvestigarB(); break;
    case 38: ActualizaIrYMirar(); break;
    case 39: ActualizaCorrerAlarma(); break;
    case 40: ActualizaGritaAlarma(); break;
    case 42: ActualizaEncogeHombros(); break;
    case 1: ActualizaAtacar(); break;
    case 12: ActualizaDispararDesdeSitio(); break;
    case 8: ActualizaApostarFrancotirador(); break;
    case 25: ActualizaApuntarYDisparar(); break;
    case 37: ActualizaGolpear(); break;
    case 19: ActualizaAvisoDeCompanero(); break;
    case 20: ActualizaCharlaIniciada(); break;
    case 21: ActualizaCharlaRespondida(); break;
    case 24: ActualizaAvisarArtillero(); break;
    case 27: ActualizaFumar(); break;
    case 28: ActualizaServirArma(); break;
    case 29: ActualizaIrAArma(); break;
    case 30: ActualizaDispararArma(); break;
    case 32: ActualizaDormir(); break;
    case 33: ActualizaVigilarSospechoso(); break;
    case 34: ActualizaVeneno(); break;
    case 36: ActualizaBeberBotella(); break;
    case 4: ActualizaLiberar(); break;
    case 9: ActualizaGranadaVentana(); break;
    case 10: ActualizaGranada(); break;
    case 11: ActualizaLanzarGranada(); break;
    case 16: ActualizaInvestigarGolpe(); break;
    case 18: ActualizaInvestigarSenuelo(); break;
    case 31: ActualizaRegistrar(); break;
    case 35: ActualizaTelefono(); break;
    // No other activity is ever entered (a save holding one is refused).
    default: break;
    }
}

// ---- Activity 17 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaMirarPunto(const PosicionObjetivo& punto)
{
    // This start never waits for the holster.
    TerminaEstado(0);
    EmpiezaActividad(17, FASE_MIRANDO);
    args.act17 = punto;
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(FASE_MIRANDO);
    if (IsEnMiEscenario(punto)) {
        if (conoVision) conoVision->MiraAPosicion(punto, SOLICITUD_MIRAR);
    } else {
        if (gestorMovimiento) gestorMovimiento->Cancela();
        PonFase(FASE_QUIETO);
        args.act17Palabra = TICKS_MIRAR;
    }
}

void ComporAlemanScript::ActualizaMirarPunto()
{
    if (sentidos && !sentidos->cola.IsVacia()) {
        Estimulo e;
        sentidos->cola.CopiaFrente(e);
        if ((e.tipo == 27 || e.tipo == 48) && e.posicion.poligono != nullptr &&
            !MismaPosicion(e.posicion, args.act17)) {
            const PosicionObjetivo punto = e.posicion;
            IniciaMirarPunto(punto);
            return;
        }
    }
    const int32_t dispara = disparador ? disparador->estado : DISPARADOR_NADA;
    if (dispara != DISPARADOR_DISPARANDO && dispara != DISPARADOR_ENFUNDANDO && dispara != DISPARADOR_DESENFUNDANDO &&
        ReaccionaAEstimulo(false))
        return;
    if (bloque.faseActividad == FASE_MIRANDO) {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t == 1 || t == 2) {
            if (gestorMovimiento) gestorMovimiento->Cancela();
            PonFase(FASE_QUIETO);
            args.act17Palabra = TICKS_MIRAR;
        }
    } else if (bloque.faseActividad == FASE_QUIETO) {
        if (--args.act17Palabra <= 0) VuelveARutina();
    }
}

// ---- Activity 22 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaInvestigar(const PosicionObjetivo& punto)
{
    args.act22 = punto;
    if (TerminaEstado(1) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 22;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(22, FASE_22_CORRE);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (IsAlerta()) {
        Recoge(*this);
        PonFase(FASE_22_CORRE);
        PonIcono(ICONO_VA_A_ACTUAR, 25);
        if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        if (gestorMovimiento) gestorMovimiento->IrAPosicionIA(Destino(punto), 5.5f, 1, 0, 1, 7, 75);
        return;
    }
    Recoge(*this);
    PonFase(FASE_22_VIGILA);
    if (!IsEnMiEscenario(punto)) {
        AbandonaActividad();
        return;
    }
    if (conoVision) conoVision->MiraAPosicion(punto, SOLICITUD_MIRAR);
    args.act22Palabra = TICKS_VIGILAR;
    PonIcono(ICONO_BUSCANDO, -1);
}

void ComporAlemanScript::ActualizaInvestigar()
{
    if (ReaccionaAEstimulo(false)) return;
    switch (bloque.faseActividad) {
    case FASE_22_CORRE:
        if (gestorMovimiento && !Terminado(gestorMovimiento->GetEstado())) return;
        Recoge(*this);
        PonFase(FASE_22_BUSCA);
        if (conoVision) conoVision->PonEstadoFijo();
        PonIcono(ICONO_BUSCANDO, -1);
        return;
    case FASE_22_BUSCA: {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t == 1 || t == 2) {
            QuitaIcono();
            VuelveARutina();
        }
        return;
    }
    case FASE_22_VIGILA:
        if (args.act22Palabra <= 0) {
            VuelveARutina();
            return;
        }
        --args.act22Palabra;
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaInvestigar() { Recoge(*this); }

// ---- Activity 23 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaInvestigarB(const PosicionObjetivo& punto)
{
    if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 23) return;
    args.act23 = punto;
    const bool conVentana = dueno != nullptr && dueno->GetVentanaEnUso() != nullptr;
    const bool enMiEscenario = IsEnMiEscenario(punto);
    if (TerminaEstado(enMiEscenario && conVentana ? 0 : 1) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 23;
        AplazaHastaEnfundar(1);
        return;
    }
    if (gestorMovimiento) gestorMovimiento->Cancela();
    EmpiezaActividad(23, FASE_23_CORRE);
    if (IsAlerta()) {
        Recoge(*this);
        PonFase(FASE_23_CORRE);
        PonIcono(ICONO_VA_A_ACTUAR, 25);
        if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        if (gestorMovimiento) gestorMovimiento->IrAPosicionIA(Destino(punto), 5.5f, 1, 0, 1, 7, 75);
        return;
    }
    if (!enMiEscenario) {
        AbandonaActividad();
        return;
    }
    Recoge(*this);
    PonFase(FASE_23_VIGILA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (conoVision) conoVision->MiraAPosicion(punto, SOLICITUD_MIRAR);
    args.act23Palabra = TICKS_VIGILAR;
    PonIcono(ICONO_BUSCANDO, -1);
}

void ComporAlemanScript::ActualizaInvestigarB()
{
    if (ReaccionaAEstimulo(true)) return;
    switch (bloque.faseActividad) {
    case FASE_23_CORRE: {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO) {
            Recoge(*this);
            if (gestorMovimiento) gestorMovimiento->Cancela();
            PonFase(FASE_23_BUSCA);
            if (conoVision) conoVision->PonEstadoFijo();
            PonIcono(ICONO_BUSCANDO, -1);
        } else if (e == GM_FALLIDO) {
            if (!IsEnMiEscenario(args.act23)) {
                AbandonaActividad();
                return;
            }
            Recoge(*this);
            PonFase(FASE_23_VIGILA);
            if (gestorMovimiento) gestorMovimiento->Cancela();
            if (conoVision) conoVision->MiraAPosicion(args.act23, SOLICITUD_MIRAR);
            args.act23Palabra = TICKS_VIGILAR;
            PonIcono(ICONO_BUSCANDO, -1);
        }
        return;
    }
    case FASE_23_BUSCA: {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t == 1 || t == 2) {
            QuitaIcono();
            VuelveARutina();
        }
        return;
    }
    case FASE_23_VIGILA:
        if (args.act23Palabra <= 0) {
            VuelveARutina();
            return;
        }
        --args.act23Palabra;
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaInvestigarB() { Recoge(*this); }

// ---- Activity 38 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaIrYMirar(const PosicionObjetivo& punto)
{
    args.act38 = punto;
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 38;
        AplazaHastaEnfundar(1);
        return;
    }
    if (sentidos) sentidos->FijaBloqueo(ESTIMULO_PASEO, TICKS_OLVIDA_PASEO);
    EmpiezaActividad(38, FASE_38_ANDA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(FASE_38_ANDA);
    if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    if (gestorMovimiento) gestorMovimiento->IrAPosicion(Destino(punto), 3.0f, 0, 0, 1, 7, 75);
}

void ComporAlemanScript::ActualizaIrYMirar()
{
    if (ReaccionaAEstimulo(false)) return;
    if (bloque.faseActividad == FASE_38_ANDA) {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO) {
            PonFase(FASE_38_BUSCA);
            if (conoVision) conoVision->PonEstadoFijo();
            PonIcono(ICONO_VA_A_ACTUAR, 15);
        } else if (e == GM_FALLIDO) {
            if (sentidos) sentidos->FijaBloqueo(ESTIMULO_PASEO, TICKS_OLVIDA_PASEO);
            VuelveARutina();
        }
    } else {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t == 1 || t == 2) {
            QuitaIcono();
            VuelveARutina();
        }
    }
}

// ---- Activity 42 ------------------------------------------------------------------------------

void ComporAlemanScript::EncogeHombros()
{
    if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 42) return;
    if (TerminaEstado(1) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 42;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(42, FASE_ENCOGE);
    PonFase(FASE_ENCOGE);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    const EstadoLogico* logico = dueno != nullptr ? dueno->GetEstadoLogico() : nullptr;
    const int32_t animacion = AnimacionEncoger(logico != nullptr ? logico->GetEstado() : EL_NORMAL);
    if (animacion >= 0) PideAnimacion(animacion);
}

void ComporAlemanScript::ActualizaEncogeHombros()
{
    if (ReaccionaAEstimulo(true)) return;
    if (animacionEspecial != -1 && reproductor && reproductor->GetEstado() == REPRODUCTOR_EN_CURSO) return;
    VuelveARutina();
}
