// The two lures: a knock on a wall (16: look toward it; an alert soldier walks there, waits and
// looks round; a calm one shrugs) and a decoy (18: look at it; an alert soldier walks up to it,
// waits, steps onto it and searches it, from the third decoy on also kicks it, and ignores decoys
// after that third one).
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"

namespace {

constexpr int32_t FASE_16_MIRA = 61;
constexpr int32_t FASE_16_VA = 62;
constexpr int32_t FASE_16_ESPERA = 63;
constexpr int32_t FASE_16_VUELVE = 64;
constexpr int32_t FASE_18_MIRA = 67;
constexpr int32_t FASE_18_VA = 68;
constexpr int32_t FASE_18_ESPERA = 69;
constexpr int32_t FASE_18_BUSCA = 70;
constexpr int32_t FASE_18_PATADA = 71;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t SOLICITUD_MIRAR = 73;

constexpr int32_t ICONO_INTRIGADO = 21;
constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr int32_t TICKS_MIRAR_GOLPE = 5;
constexpr int32_t TICKS_ICONO_SENUELO = 15;
constexpr int32_t GRADOS_ENCARADO = 5;
constexpr float DISTANCIA_AL_SENUELO = 20.0f;
constexpr float ALCANCE_PATADA_2 = 10.0f * 10.0f;
// From this many decoys on, the soldier kicks them, and then ignores them.
constexpr int32_t SENUELOS_PARA_PATADA = 2;
constexpr int32_t ESTIMULO_SENUELO = 43;
constexpr int32_t TICKS_OLVIDA_SENUELO = 3000;
constexpr int32_t MARCA_SENUELO_VISTO = 25;
constexpr int32_t EVENTO_PATADA = 5;

PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

bool ConoMiro(const ConoVision* cono)
{
    const int32_t t = cono != nullptr ? cono->GetTipoEstado() : 1;
    return t == 1 || t == 2;
}

int32_t AnimacionBuscar()
{
    static const int32_t indice = GetIndiceAnimacion("BUSCAR");
    return indice;
}

int32_t AnimacionPatada()
{
    static const int32_t indice = GetIndiceAnimacion("PATADA");
    return indice;
}

}  // namespace

// ---- Activity 16: a knock -----------------------------------------------------------------------

void ComporAlemanScript::IniciaInvestigarGolpe(const Registro40& registro)
{
    args.act16 = registro;
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 16;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(16, 0);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    CambiaEstadoGolpe(FASE_16_MIRA);
}

void ComporAlemanScript::CambiaEstadoGolpe(int32_t estado)
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (bloque.faseActividad == FASE_16_MIRA || bloque.faseActividad == FASE_16_ESPERA) QuitaIcono();
    const PosicionObjetivo& punto = args.act16.pos;
    switch (estado) {
    case FASE_16_MIRA:
        if (gestorMovimiento) gestorMovimiento->Cancela();
        PonFase(FASE_16_MIRA);
        PonIcono(ICONO_INTRIGADO, -1);
        args.act16Palabra = TICKS_MIRAR_GOLPE;
        args.act16Bytes[0] = 0;
        args.act16Bytes[1] = 0;
        if (PosturaDueno() == EL_VENTANA_ABAJO) {
            if (gestorMovimiento) gestorMovimiento->CambiaEstadoLogico(EL_ARRODILLADO, nullptr);
            args.act16Bytes[1] = 1;
        } else if (IsEnMiEscenario(punto)) {
            if (conoVision) conoVision->MiraAPosicion(punto, SOLICITUD_MIRAR);
        } else {
            AbandonaActividad();
        }
        return;
    case FASE_16_VA:
        PonFase(FASE_16_VA);
        args.act16Pos = punto;
        if (gestorMovimiento) gestorMovimiento->IrAPosicionIA(AMundo(punto), 3.0f, 0, 0, 1, 7, 75);
        return;
    case FASE_16_ESPERA:
        PonFase(FASE_16_ESPERA);
        if (conoVision) conoVision->Detiene();
        args.act16Palabra = tiempoGolpePared;
        PonIcono(ICONO_BUSCANDO, -1);
        return;
    default:
        PonFase(FASE_16_VUELVE);
        if (conoVision) conoVision->PonEstadoFijo();
        return;
    }
}

void ComporAlemanScript::ActualizaInvestigarGolpe()
{
    if (ReaccionaAEstimulo(false)) return;
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    switch (bloque.faseActividad) {
    case FASE_16_MIRA:
        if (args.act16Bytes[1]) {
            if (movimiento != GM_CONSEGUIDO) return;
            args.act16Bytes[1] = 0;
            if (!IsEnMiEscenario(args.act16.pos)) {
                VuelveARutina();
                return;
            }
            if (conoVision) conoVision->MiraAPosicion(args.act16.pos, SOLICITUD_MIRAR);
            return;
        }
        if (!args.act16Bytes[0]) {
            if (ConoMiro(conoVision.get())) args.act16Bytes[0] = 1;
            return;
        }
        if (--args.act16Palabra >= 1) return;
        if (IsAlerta())
            CambiaEstadoGolpe(FASE_16_VA);
        else
            IniciaActividad(42);
        return;
    case FASE_16_VA:
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) CambiaEstadoGolpe(FASE_16_ESPERA);
        return;
    case FASE_16_ESPERA:
        if (args.act16Palabra < 1) {
            CambiaEstadoGolpe(FASE_16_VUELVE);
            return;
        }
        --args.act16Palabra;
        return;
    case FASE_16_VUELVE:
        if (ConoMiro(conoVision.get())) VuelveARutina();
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaInvestigarGolpe()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (bloque.faseActividad == FASE_16_MIRA || bloque.faseActividad == FASE_16_ESPERA) QuitaIcono();
}

// ---- Activity 18: a decoy -----------------------------------------------------------------------

void ComporAlemanScript::IniciaInvestigarSenuelo(const Registro40& registro)
{
    args.act18 = registro;
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 18;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(18, 0);
    Empareja(args.act18.bicho, -1);
    if (args.act18Palabra2 == 0) VozGranada("AL04", "JP04");
    ++args.act18Palabra2;
    if (args.act18Palabra2 > SENUELOS_PARA_PATADA) args.ignoraSenuelos = 1;
    PonIcono(ICONO_VA_A_ACTUAR, TICKS_ICONO_SENUELO);
    args.act18Palabra1 = 0;
    CambiaEstadoSenuelo(FASE_18_MIRA);
}

void ComporAlemanScript::DejaEstadoSenuelo(int32_t estado)
{
    if (dueno == nullptr) return;
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (estado == FASE_18_ESPERA) dueno->DesactivaFlasheo();
    if (estado == FASE_18_PATADA) dueno->SetMotorEvitaBichos(1);
}

PosicionObjetivo ComporAlemanScript::PosicionSenuelo() const
{
    const Bicho* senuelo = args.act18.bicho;
    if (senuelo == nullptr) return args.act18.pos;
    return {senuelo->GetPosicion(), senuelo->GetPoligono()};
}

void ComporAlemanScript::CambiaEstadoSenuelo(int32_t estado)
{
    DejaEstadoSenuelo(bloque.faseActividad);
    switch (estado) {
    case FASE_18_MIRA:
        if (gestorMovimiento) gestorMovimiento->Cancela();
        PonFase(FASE_18_MIRA);
        args.act18Byte = AnguloABicho(dueno, args.act18.bicho, GRADOS_ENCARADO) ? 1 : 0;
        if (args.act18Byte) return;
        if (IsEnMiEscenario(PosicionSenuelo())) {
            if (conoVision) conoVision->MiraAPosicion(PosicionSenuelo(), SOLICITUD_MIRAR);
        } else {
            AbandonaActividad();
        }
        return;
    case FASE_18_VA: {
        PonFase(FASE_18_VA);
        const PosicionObjetivo aqui{dueno->GetPosicion(), dueno->GetPoligono()};
        const PosicionObjetivo destino = PuntoADistanciaHacia(aqui, PosicionSenuelo(), DISTANCIA_AL_SENUELO);
        if (gestorMovimiento) gestorMovimiento->IrAPosicion(AMundo(destino), 3.0f, 0, 0, 1, 7, 75);
        return;
    }
    case FASE_18_ESPERA:
        PonFase(FASE_18_ESPERA);
        args.act18Palabra1 = tiempoSenuelo;
        dueno->ActivaFlasheo();
        return;
    case FASE_18_BUSCA:
        PonFase(FASE_18_BUSCA);
        args.act18Byte2 = 0;
        if (gestorMovimiento) gestorMovimiento->IrAPosicion(AMundo(PosicionSenuelo()), 3.0f, 0, 0, 1, 7, 75);
        return;
    default:
        PonFase(FASE_18_PATADA);
        dueno->SetMotorEvitaBichos(0);
        PonIcono(ICONO_INTRIGADO, -1);
        PideAnimacion(AnimacionPatada());
        return;
    }
}

void ComporAlemanScript::ActualizaInvestigarSenuelo()
{
    if (ReaccionaAEstimulo(false)) return;
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    const int32_t reproduce = reproductor ? reproductor->GetEstado() : REPRODUCTOR_TERMINADO;
    Bicho* senuelo = args.act18.bicho;
    switch (bloque.faseActividad) {
    case FASE_18_MIRA:
        if (!args.act18Byte) {
            if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) args.act18Byte = 1;
        } else if (args.act18Palabra1 < 1) {
            if (IsAlerta()) {
                CambiaEstadoSenuelo(FASE_18_VA);
            } else {
                Empareja(senuelo, MARCA_SENUELO_VISTO);
                if (sentidos) sentidos->FijaBloqueo(ESTIMULO_SENUELO, TICKS_OLVIDA_SENUELO);
                IniciaActividad(42);
            }
            return;
        }
        --args.act18Palabra1;
        return;
    case FASE_18_VA:
        if (movimiento == GM_CONSEGUIDO)
            CambiaEstadoSenuelo(FASE_18_ESPERA);
        else if (movimiento == GM_FALLIDO)
            VuelveARutina();
        return;
    case FASE_18_ESPERA:
        if (args.act18Palabra1 <= 0) {
            CambiaEstadoSenuelo(FASE_18_BUSCA);
            return;
        }
        --args.act18Palabra1;
        return;
    case FASE_18_BUSCA:
        if (!args.act18Byte2) {
            if (movimiento == GM_CONSEGUIDO) {
                args.act18Byte2 = 1;
                PideAnimacion(AnimacionBuscar());
                PonIcono(ICONO_BUSCANDO, -1);
            } else if (movimiento == GM_FALLIDO) {
                VuelveARutina();
            }
            return;
        }
        if (reproduce == REPRODUCTOR_EN_CURSO) return;
        CancelaAnimacion();
        QuitaIcono();
        if (args.act18Palabra2 > SENUELOS_PARA_PATADA && senuelo != nullptr &&
            DistanciaCuadBichos(dueno, senuelo) <= ALCANCE_PATADA_2) {
            CambiaEstadoSenuelo(FASE_18_PATADA);
            return;
        }
        VuelveARutina();
        return;
    case FASE_18_PATADA: {
        const bool conPatada = dueno->TieneAnimacion(AnimacionPatada());
        if (reproduce == REPRODUCTOR_EN_CURSO) {
            if (conPatada && reproductor->IsEnMarca(AnimacionPatada(), nullptr) && senuelo != nullptr)
                senuelo->RecibeEvento(EVENTO_PATADA, nullptr);
            return;
        }
        if (!conPatada && senuelo != nullptr) senuelo->RecibeEvento(EVENTO_PATADA, nullptr);
        CancelaAnimacion();
        QuitaIcono();
        VuelveARutina();
        return;
    }
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaInvestigarSenuelo() { DejaEstadoSenuelo(bloque.faseActividad); }
