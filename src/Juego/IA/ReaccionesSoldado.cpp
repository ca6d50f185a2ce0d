// The states a soldier is put into by what happens to him rather than by his own decisions: hit,
// fallen and fading, stunned, knocked down, tied, fleeing, stepping aside, holstering, in a pit
// trap, dazzled and drunk. Each has an entry, a step per tick and an exit; all of them end in the
// return to normal, or, after a stun, a knock-down or a tie, in a look round and a search (or a
// flight, when his uniform was taken).
#include <cstring>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/ObjetosSoldado.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/UniformesSoldado.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/Motor.h"
#include "data/Dificultad.h"

namespace {

// The owner's words the reactions write.
constexpr PalabraEstadoBicho PALABRA_FLAGS_DUENO = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_ENTIDAD_DUENO = PALABRA_ENTIDAD;
constexpr PalabraEstadoBicho PALABRA_CUERPO = PALABRA_CRIATURA;
// The activity mask: the first object mask, what the player's orders may do to the soldier.
constexpr PalabraEstadoBicho PALABRA_MASCARA = PALABRA_COMPOR_1;
constexpr uint32_t DUENO_ABATIDO = 0x2;  // down (knocked down)
constexpr uint32_t DUENO_OCUPADO = 0x80000;  // lying, tied or otherwise out of action for a while
constexpr uint32_t DUENO_ATADO = 0x8000000;
constexpr uint32_t DUENO_HUYENDO = 0x800000;
constexpr uint32_t DUENO_CARGADO = 0x4000;
constexpr uint32_t DUENO_AGRESOR = 0x400;
constexpr uint32_t CUERPO_MUERTO = 0x100000;  // what the senses of others take for a body
constexpr uint32_t ENTIDAD_EN_TRAMPA = 0x1;
// The soldier's own flags used only here.
constexpr uint32_t SOLDADO_GOLPE_EN_ESCALA = 0x800;
constexpr uint32_t SOLDADO_SIN_AGRESOR = 0x418f00;
// The icons over the head.
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr int32_t ICONO_ATONTADO = 24;
constexpr int32_t ICONO_DORMIDO = 25;
// How long a knocked-down soldier lies when nobody frees him.
constexpr int32_t TICKS_DERRIBADO = 200;
constexpr int32_t TICKS_MIRA_ALREDEDOR = 100;
constexpr float VELOCIDAD_HUIDA = 5.5f;
// The world lists a fading body or a soldier in a pit leaves.
constexpr uint16_t LISTAS_VISIBLES = 0x40;

int32_t Animacion(int32_t cual) { return GetAnimacionSoldado(cual); }

// Length in ticks of one of the soldier's animations on his player (0 when he has none).
int32_t Largo(ReproductorAnimacion* r, int32_t animacion)
{
    if (r == nullptr || animacion < 0) return 0;
    const int32_t n = r->GetNumFrames(animacion);
    return n > 0 ? n : 0;
}

// On a ladder, taking it or letting it go.
bool EnEscala(const Bicho* b)
{
    const int32_t e = b != nullptr ? b->GetEstadoFisico() : 0;
    return e == 2 || e == 14 || e == 15;
}

int32_t PosturaLogica(const Bicho* b)
{
    const EstadoLogico* logico = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return logico != nullptr ? logico->GetEstado() : 0;
}

}  // namespace

// ---- Common pieces ----------------------------------------------------------------------------

void ComporAlemanScript::PonEstadoVisible(int32_t valor)
{
    if (dueno != nullptr) dueno->SetEstadoByte1(uint8_t(valor));
}

void ComporAlemanScript::SalDeEstado(int32_t modo)
{
    if (sentidos) sentidos->TerminaEstimulo();
    switch (bloque.estado) {
    case SOLDADO_COMANDO:
        // The script is left where it stands: its runner notes where the soldier was, so that
        // the return to normal takes him back there.
        if (!(modo & 0x1) && IsScriptEnCurso() && !scriptSuspendido) {
            scriptSuspendido = 1;
            ejecutorScript->ReiniciaPrograma();
        }
        break;
    case SOLDADO_ATONTADO:
        if (modo & 0x2) break;
        args.atontadoRecuperando = 0;
        if (conoVision) conoVision->ActivaSentidoVista();
        if (dueno != nullptr) dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_OCUPADO);
        if (Motor* m = dueno != nullptr ? dueno->GetMotor() : nullptr) m->PonPosturaNormal();
        flags &= ~(SOLDADO_DORMIDO | SOLDADO_RESERVADO | SOLDADO_ATONTADO_FLAG);
        break;
    case SOLDADO_DERRIBADO:
        if (conoVision) conoVision->ActivaSentidoVista();
        if (Motor* m = dueno != nullptr ? dueno->GetMotor() : nullptr) m->PonPosturaNormal();
        if (dueno != nullptr) dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_ABATIDO | DUENO_OCUPADO);
        flags &= ~(SOLDADO_DORMIDO | SOLDADO_RESERVADO | SOLDADO_ATONTADO_FLAG);
        break;
    case SOLDADO_AMORDAZADO:
        if (modo & 0x2) break;
        CancelaAnimacion();
        if (conoVision) conoVision->ActivaSentidoVista();
        if (dueno != nullptr) dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_ATADO);
        if (Motor* m = dueno != nullptr ? dueno->GetMotor() : nullptr) m->PonPosturaNormal();
        flags &= ~SOLDADO_ATADO;
        break;
    case SOLDADO_EN_TRAMPA:
    case SOLDADO_ESPERA_17:
        if (conoVision) conoVision->ActivaSentidoVista();
        break;
    case SOLDADO_ESPERA_18:
        if (conoVision) conoVision->ActivaSentidoVista();
        CancelaAnimacion();
        break;
    default: break;
    }
}

// Movement, aim and vision stopped, as every reaction that holds the soldier still starts.
static void ParaTodo(GestorMovimiento* g, Disparador* d, ConoVision* c)
{
    if (g != nullptr) g->Cancela();
    if (d != nullptr) d->Cancela();
    if (c != nullptr) {
        c->Detiene();
        c->Reposo();
    }
}

void ComporAlemanScript::PasoReaccion()
{
    switch (bloque.estado) {
    case SOLDADO_CAIDO: PasoCaido(); break;
    case SOLDADO_ATONTADO: PasoAtontado(); break;
    case SOLDADO_DERRIBADO: PasoDerribado(); break;
    case SOLDADO_AMORDAZADO: PasoAmordazado(); break;
    case SOLDADO_ENFUNDANDO: PasoEnfundando(); break;
    case SOLDADO_EN_TRAMPA: PasoTrampa(); break;
    default: break;
    }
}

// ---- Hit, fall and fade -----------------------------------------------------------------------

void ComporAlemanScript::RecibeGolpe(const ImpactoBicho& impacto)
{
    if (dueno == nullptr) return;
    if (EnEscala(dueno)) flags |= SOLDADO_GOLPE_EN_ESCALA;
    if (conoVision) conoVision->Congela();
    flags |= SOLDADO_MURIENDO;
    alertado = 1;
    ticksAlerta = tiempoParaLaCalma;
    if (sentidos) sentidos->PonFlagsAlerta(0x1);
    dueno->PonEstado(PALABRA_ZONA, 0x4);
    if (flags & SOLDADO_SIN_AGRESOR) {
        args.agresor.enlace.Desenlaza();
        args.agresor.pos = {};
        args.agresorAlt.enlaceDummy.Desenlaza();
        args.agresorAlt.punto = args.agresorAlt.dueno = {};
    } else {
        args.agresor.enlace.Enlaza(impacto.fuente);
        if (impacto.fuente != nullptr)
            args.agresor.pos = {impacto.fuente->GetPosicion(), impacto.fuente->GetPoligono()};
        EnlazaDummy(args.agresorAlt.enlaceDummy, impacto.dummyFuente);
        dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_AGRESOR);
    }
    if (GetDificultadDatos() == 2 && impacto.fuente != nullptr &&
        impacto.fuente->IsEstado(PALABRA_FLAGS_DUENO, 0x80000)) {
        PonModoVista(4);
        vistaReforzada = 1;
        ticksVistaReforzada = 500;
    }
    if (!gestorMuerte) return;
    int32_t vida = 0, tipo = 0;
    gestorMuerte->CalculaDano(impacto, vida, tipo);
    // The life he is left with.
    const bool aguanta = vida > 0;
    if (aguanta) {
        if (disparador) disparador->PonEstadoEnReposo();
    } else {
        if (disparador) disparador->Cancela();
        if (gestorMovimiento) gestorMovimiento->Cancela();
        SueltaGranadaAlCaer();
    }
    if (impacto.descriptor != nullptr) {
        if (args.sinGritoHerido) {
            if (impacto.descriptor->clase == 13) flags &= ~SOLDADO_MURIENDO;
        } else if (impacto.descriptor->clase == 13) {
            gritoHeridoDado = 1;
            Grita(VOZ_HERIDO);
        }
    }
    gestorMuerte->AplicaDano(impacto, vida, tipo);
}

void ComporAlemanScript::PasoGolpe()
{
    if (!gestorMuerte || gestorMuerte->aviso == AVISO_TERMINADO || gestorMuerte->PonHerido() == AVISO_TERMINADO) {
        flags &= ~SOLDADO_MURIENDO;
        if (gestorMuerte && gestorMuerte->GetEstadoSalud() == 2) {
            Cae();
            return;
        }
        if (conoVision) conoVision->Descongela();
        flags &= ~SOLDADO_GOLPE_EN_ESCALA;
        if (sentidos && BichoDeEnlace(args.agresor.enlace) != nullptr) {
            ReferenciaObjetivo ref;
            ref.SetBicho(BichoDeEnlace(args.agresor.enlace));
            sentidos->RecibeObjetivo(ref);
        }
    }
}

void ComporAlemanScript::Cae()
{
    if (dueno == nullptr) return;
    TerminaEstado(1);
    bloque.estado = SOLDADO_CAIDO;
    flags |= SOLDADO_OCUPADO;
    PonEstadoVisible(0);
    if (conoVision) conoVision->Reposo();
    dueno->PonEstado(PALABRA_CUERPO, CUERPO_MUERTO);
    args.posCaida = {dueno->GetPosicion(), dueno->GetPoligono()};
    dueno->QuitaEstado(PALABRA_MASCARA, 0xffffffffu);
    dueno->PonEstado(PALABRA_MASCARA, 0x10);
    dueno->ActivaFlasheo();
}

void ComporAlemanScript::PasoCaido()
{
    if (dueno == nullptr) return;
    if (args.pegadoA) {
        dueno->PonEstado(PALABRA_ENTIDAD_DUENO, DUENO_CARGADO);
        if (args.bichoPegado != nullptr)
            dueno->SetPosicion(dueno->GetPosicion(), dueno->GetPoligono(), args.bichoPegado->GetAngulo());
        return;
    }
    if (ticksDesvanecerRestantes == -1) return;
    if (ticksDesvanecerRestantes == 0) {
        dueno->SetVisible(0);
        dueno->SetBitsListas(uint16_t(dueno->GetBitsListas() & ~LISTAS_VISIBLES));
        ticksDesvanecerRestantes = -1;
        return;
    }
    --ticksDesvanecerRestantes;
}

// ---- Stun -------------------------------------------------------------------------------------

namespace {
int32_t TiempoAtontadoPorDificultad(int32_t normal, int32_t facil)
{
    return GetDificultadDatos() == 0 ? facil : normal;
}
}  // namespace

void ComporAlemanScript::Atonta(int32_t duracion)
{
    if (dueno == nullptr) return;
    Motor* motor = dueno->GetMotor();
    auto vuelveATumbarse = [&] {
        if (motor != nullptr) motor->FijaPostura(FST_TUMBADO, nullptr);
        CancelaAnimacion();
        PideAnimacion(Animacion(ANIM_SOLDADO_ESTAR_ATONTADO));
        args.ticksAtontado = TiempoAtontadoPorDificultad(tiempoAtontado, tiempoAtontadoFacil);
    };
    if (bloque.estado == SOLDADO_ATONTADO && args.faseAtontado <= 4) {
        vuelveATumbarse();
        return;
    }
    if (disparador) {
        const int32_t d = disparador->estado;
        if (d == DISPARADOR_DISPARANDO || d == DISPARADOR_ENFUNDANDO || d == DISPARADOR_DESENFUNDANDO)
            disparador->Cancela();
    }
    const bool yaAtontado = (flags & SOLDADO_ATONTADO_FLAG) != 0;
    SalDeEstado(0);
    TerminaEstado(17);
    PonEstadoVisible(4);
    bloque.estado = SOLDADO_ATONTADO;
    if (yaAtontado) {
        vuelveATumbarse();
        return;
    }
    PonMascara(MascaraEstado(SOLDADO_ATONTADO));
    if (disparador) disparador->Cancela();
    if (conoVision) conoVision->Reposo();
    if (sentidos) sentidos->activo = 0;
    if (dueno->GetVentanaEnUso() != nullptr && gestorMovimiento) gestorMovimiento->FijaEstadoLogico(1, nullptr);
    dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_OCUPADO);
    dueno->SetMotorEvitaBichos(0);
    if (sentidos) sentidos->cola.Vacia();
    args.ticksAtontado = 0;
    flags |= SOLDADO_OCUPADO | SOLDADO_ATONTADO_FLAG;
    args.duracionAtontado = duracion;
    tipoArmaAntesDeAtontar = disparador ? disparador->tipoArmaEnMano : 0;
    switch (PosturaLogica(dueno)) {
    case 1:
    case 3:
    case 6: args.faseAtontado = 1; break;
    case 2:
    case 5: args.faseAtontado = 2; break;
    default: args.faseAtontado = 0; break;
    }
}

void ComporAlemanScript::Despierta()
{
    if (args.atontadoRecuperando) return;
    PonEstadoVisible(2);
    args.atontadoRecuperando = 1;
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_OCUPADO);
    QuitaIcono();
    if (args.faseAtontado == 4) args.ticksAtontado = 0;
    flags &= ~(SOLDADO_DORMIDO | SOLDADO_RESERVADO | SOLDADO_ATONTADO_FLAG);
}

void ComporAlemanScript::PasoAtontado()
{
    if (args.ticksAtontado > 0) {
        --args.ticksAtontado;
        return;
    }
    Motor* motor = dueno != nullptr ? dueno->GetMotor() : nullptr;
    switch (args.faseAtontado) {
    case 0:
    case 1:
    case 2: {
        static const int32_t caidas[3] = {ANIM_SOLDADO_CAER_ATONTADO, ANIM_SOLDADO_CAER_ATONTADO_ARROD,
                                          ANIM_SOLDADO_CAER_ATONTADO_TUMB};
        const int32_t a = Animacion(caidas[args.faseAtontado]);
        PideAnimacion(a);
        args.ticksAtontado = Largo(reproductor.get(), a);
        args.faseAtontado = 3;
        break;
    }
    case 3: {
        CancelaAnimacion();
        if (motor != nullptr) motor->FijaPostura(FST_TUMBADO, nullptr);
        const int32_t estar = Animacion(ANIM_SOLDADO_ESTAR_ATONTADO);
        if (!(flags & SOLDADO_CARGADO)) PideAnimacion(estar);
        if (dueno != nullptr) dueno->ActivaFlasheo();
        const int32_t base = args.duracionAtontado != 0
                                 ? args.duracionAtontado
                                 : TiempoAtontadoPorDificultad(tiempoAtontado, tiempoAtontadoFacil);
        args.ticksAtontado = Largo(reproductor.get(), estar) + base + Aleatorio() % 26;
        if (flags & SOLDADO_DORMIDO)
            PonIcono(ICONO_DORMIDO, -1);
        else
            PonIcono(ICONO_ATONTADO, args.ticksAtontado);
        if (args.atontadoRecuperando) args.ticksAtontado = 1;
        args.faseAtontado = 4;
        break;
    }
    case 4: {
        // Drugged: asleep until someone frees him.
        if (flags & SOLDADO_DORMIDO) return;
        CancelaAnimacion();
        if (dueno != nullptr) dueno->DesactivaFlasheo();
        QuitaMascara(MascaraEstado(SOLDADO_ATONTADO));
        PonMascara(MascaraEstado(SOLDADO_ACTIVIDAD));
        if (gestorMovimiento) gestorMovimiento->FijaEstadoLogico(0, nullptr);
        if (motor != nullptr) motor->PonPosturaNormal();
        const int32_t despertar = Animacion(ANIM_SOLDADO_DESPERTAR_DE_ATONTADO);
        PideAnimacion(despertar);
        args.ticksAtontado = Largo(reproductor.get(), despertar);
        args.faseAtontado = 5;
        if (dueno != nullptr) dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_OCUPADO);
        if (!(flags & SOLDADO_ATADO)) Grita(VOZ_DESPIERTA);
        if (disparador && disparador->TieneArmaUtil(tipoArmaAntesDeAtontar))
            disparador->SeleccionaArma(tipoArmaAntesDeAtontar);
        flags &= ~(SOLDADO_DORMIDO | SOLDADO_RESERVADO | SOLDADO_ATONTADO_FLAG);
        if (sentidos) sentidos->activo = 1;
        break;
    }
    case 5:
        if (args.desnudo) {
            Huye();
            return;
        }
        PonIcono(ICONO_VA_A_ACTUAR, 20);
        if (conoVision) conoVision->ActivaSentidoVista();
        args.faseAtontado = 6;
        args.ticksAtontado = 0;
        CancelaAnimacion();
        if (dueno != nullptr) dueno->SetMotorEvitaBichos(1);
        break;
    case 6:
        if (ReaccionaAEstimulo(false)) return;
        args.ticksAtontado = TICKS_MIRA_ALREDEDOR;
        if (conoVision) conoVision->PonEstadoFijo();
        args.faseAtontado = 7;
        break;
    case 7:
        if (ReaccionaAEstimulo(false)) return;
        flags &= ~SOLDADO_OCUPADO;
        if (args.desnudo)
            Huye();
        else
            IniciaBusqueda();
        break;
    default: break;
    }
}

void ComporAlemanScript::IniciaBusqueda()
{
    // The search round the place: the nearby search points, gathered afresh.
    IniciaRegistrar();
}

// ---- Knock-down -------------------------------------------------------------------------------

void ComporAlemanScript::Derriba()
{
    SalDeEstado(0);
    TerminaEstado(1);
    bloque.estado = SOLDADO_DERRIBADO;
    PonMascara(MascaraEstado(SOLDADO_DERRIBADO));
    args.flagsDerribado = 0;
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (disparador) disparador->PonEstadoEnReposo();
    if (conoVision) {
        conoVision->Detiene();
        conoVision->Reposo();
    }
    if (sentidos) sentidos->activo = 0;
    flags |= SOLDADO_OCUPADO | SOLDADO_DERRIBADO_FLAG;
    args.faseDerribado = 1;
    if (Motor* m = dueno != nullptr ? dueno->GetMotor() : nullptr) m->CambiaPostura(FST_TUMBADO, nullptr);
    PonEstadoVisible(4);
}

void ComporAlemanScript::PasoDerribado()
{
    if (args.ticksDerribado > 0) --args.ticksDerribado;
    Motor* motor = dueno != nullptr ? dueno->GetMotor() : nullptr;
    switch (args.faseDerribado) {
    case 1:
        // The fall is over once the motor no longer carries it out.
        if (motor != nullptr && motor->GetEstadoMovimiento() == MOV_EN_CURSO) return;
        if (motor != nullptr) motor->FijaPostura(FST_TUMBADO, nullptr);
        PonIcono(ICONO_ATONTADO, -1);
        PonEstadoVisible(4);
        if (dueno != nullptr) {
            dueno->ActivaFlasheo();
            dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_ABATIDO | DUENO_OCUPADO);
        }
        args.ticksDerribado = TICKS_DERRIBADO;
        PideAnimacion(Animacion(ANIM_SOLDADO_ESTAR_ATONTADO));
        args.faseDerribado = 3;
        break;
    case 3: {
        if (args.ticksDerribado > 0 && !(args.flagsDerribado & 0x1)) return;
        QuitaIcono();
        CancelaAnimacion();
        if (dueno != nullptr) {
            dueno->DesactivaFlasheo();
            dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_ABATIDO | DUENO_OCUPADO);
        }
        PonEstadoVisible(2);
        flags &= ~SOLDADO_DERRIBADO_FLAG;
        if (sentidos) sentidos->activo = 1;
        if (motor != nullptr) motor->PonPosturaNormal();
        const int32_t despertar = Animacion(ANIM_SOLDADO_DESPERTAR_DE_ATONTADO);
        PideAnimacion(despertar);
        args.ticksDerribado = Largo(reproductor.get(), despertar);
        args.faseDerribado = 4;
        break;
    }
    case 4:
        if (args.ticksDerribado > 0) return;
        flags &= ~SOLDADO_OCUPADO;
        CancelaAnimacion();
        if (conoVision) conoVision->PonEstadoFijo();
        PonIcono(ICONO_VA_A_ACTUAR, 20);
        args.faseDerribado = 5;
        break;
    case 5:
        if (conoVision && conoVision->GetTipoEstado() == 0) return;
        flags &= ~SOLDADO_DERRIBADO_FLAG;
        PonEstadoVisible(2);
        if (sentidos) sentidos->activo = 1;
        VuelveANormal();
        break;
    default: break;
    }
}

// ---- Tied -------------------------------------------------------------------------------------

void ComporAlemanScript::Amordaza()
{
    SalDeEstado(0);
    TerminaEstado(17);
    flags |= SOLDADO_OCUPADO;
    if (sentidos) {
        sentidos->activo = 0;
        sentidos->cola.Vacia();
    }
    bloque.estado = SOLDADO_AMORDAZADO;
    if (flags & SOLDADO_ATADO) {
        args.faseAtado = (args.flagsAtado & 0x2) ? 3 : (args.flagsAtado & 0x4) ? 4 : 2;
        args.ticksAtado = 0;
        return;
    }
    PonEstadoVisible(3);
    PonMascara(MascaraEstado(SOLDADO_AMORDAZADO));
    if (conoVision) conoVision->Reposo();
    if (dueno != nullptr) {
        dueno->SetMotorEvitaBichos(0);
        dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_ATADO);
        if (Motor* m = dueno->GetMotor()) m->FijaPostura(FST_TUMBADO, nullptr);
    }
    const int32_t a = Animacion(ANIM_SOLDADO_SER_ATADO);
    PideAnimacion(a);
    args.ticksAtado = Largo(reproductor.get(), a);
    args.flagsAtado = 0x8;
    flags |= SOLDADO_ATADO;
    args.faseAtado = 1;
}

void ComporAlemanScript::PasoAmordazado()
{
    if (args.ticksAtado > 0) {
        --args.ticksAtado;
        if (args.ticksAtado > 0) return;
    }
    switch (args.faseAtado) {
    case 1:
    case 2: {
        if (args.faseAtado == 2 && (args.flagsAtado & 0x1)) {
            if (dueno != nullptr) dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_ATADO);
            if (disparador && disparador->TieneArmaUtil(tipoArmaInicial)) disparador->SeleccionaArma(tipoArmaInicial);
            // Freed: he gets up.
            CancelaAnimacion();
            PonEstadoVisible(2);
            QuitaMascara(MascaraEstado(SOLDADO_AMORDAZADO));
            PonMascara(MascaraEstado(SOLDADO_ACTIVIDAD));
            const int32_t a = Animacion(ANIM_SOLDADO_SER_LIBERADO);
            PideAnimacion(a);
            args.ticksAtado = Largo(reproductor.get(), a);
            flags &= ~SOLDADO_ATADO;
            if (dueno != nullptr) {
                dueno->SetMotorEvitaBichos(1);
                if (Motor* m = dueno->GetMotor()) m->PonPosturaNormal();
            }
            if (sentidos) sentidos->activo = 1;
            args.flagsAtado |= 0x2;
            args.faseAtado = 3;
            return;
        }
        CancelaAnimacion();
        PonEstadoVisible(3);
        if (!(flags & SOLDADO_CARGADO)) {
            if (args.flagsAtado & 0x8) {
                args.flagsAtado &= ~0x8;
                Grita(VOZ_ATADO);
            }
            const int32_t a = Animacion(ANIM_SOLDADO_ESTAR_ATADO);
            PideAnimacion(a);
            args.ticksAtado = Largo(reproductor.get(), a);
        }
        args.faseAtado = 2;
        break;
    }
    case 3:
        flags &= ~SOLDADO_OCUPADO;
        if (args.desnudo) {
            Huye();
            return;
        }
        PonEstadoVisible(2);
        CancelaAnimacion();
        if (sentidos) sentidos->activo = 1;
        PonIcono(ICONO_VA_A_ACTUAR, 20);
        if (conoVision) {
            conoVision->ActivaSentidoVista();
            conoVision->PonEstadoFijo();
        }
        if (dueno != nullptr) dueno->SetMotorEvitaBichos(1);
        args.ticksAtado = TICKS_MIRA_ALREDEDOR;
        args.flagsAtado |= 0x4;
        args.faseAtado = 4;
        break;
    case 4:
        if (ReaccionaAEstimulo(false)) return;
        args.flagsAtado = 0;
        flags &= ~SOLDADO_ATADO;
        if (sentidos) sentidos->activo = 1;
        PonEstadoVisible(2);
        if (args.desnudo)
            Huye();
        else
            IniciaBusqueda();
        break;
    default: break;
    }
}

// ---- Fleeing, stepping aside, holstering --------------------------------------------------------

void ComporAlemanScript::Huye()
{
    QuitaLinterna();
    tengoLinterna = 0;
    flags |= SOLDADO_OCUPADO;
    PonEstadoVisible(3);
    SalDeEstado(0);
    TerminaEstado(1);
    PonMascara(MascaraEstado(SOLDADO_HUYENDO));
    bloque.estado = SOLDADO_HUYENDO;
    if (conoVision) conoVision->Reposo();
    if (dueno == nullptr) return;
    SueltaTodo(dueno);
    bool aceptado = false;
    if (gestorMovimiento && g_Mundo != nullptr) {
        const PosMundo* salidas = g_Mundo->GetPuntosSalida();
        for (int32_t i = 0; salidas != nullptr && i < g_Mundo->GetNumPuntosSalida() && !aceptado; ++i)
            aceptado = !gestorMovimiento->IrAPosicion(salidas[i], VELOCIDAD_HUIDA, 1, 0, 1, 7, 75);
    }
    if (!aceptado && gestorMovimiento) {
        const Vector3D& p = dueno->GetPosicion();
        gestorMovimiento->IrAPosicion(PosMundo{p.x, p.y, p.z, dueno->GetPoligono()}, VELOCIDAD_HUIDA, 1, 0, 1, 7, 75);
    }
    dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_HUYENDO);
}

bool ComporAlemanScript::Apartate(const PosicionObjetivo& desde)
{
    if (dueno == nullptr || bloque.estado == SOLDADO_YENDO_A_PUNTO) return false;
    if (disparador) {
        const int32_t d = disparador->estado;
        if (d == DISPARADOR_DISPARANDO || d == DISPARADOR_ENFUNDANDO || d == DISPARADOR_DESENFUNDANDO)
            disparador->Cancela();
    }
    CancelaAnimacion();
    PosicionObjetivo libre;
    if (!PuntoLibreJuntoA(desde, dueno, libre)) return false;
    if (dueno->IsEstado(PALABRA_ENTIDAD_DUENO, 0x21)) return false;
    SalDeEstado(0);
    TerminaEstado(1);
    PonMascara(MascaraEstado(SOLDADO_YENDO_A_PUNTO));
    bloque.estado = SOLDADO_YENDO_A_PUNTO;
    if (disparador) disparador->PonEstadoEnReposo();
    if (conoVision) conoVision->Detiene();
    if (gestorMovimiento)
        gestorMovimiento->IrAPosicion(PosMundo{libre.posicion.x, libre.posicion.y, libre.posicion.z, libre.poligono},
                                      VELOCIDAD_HUIDA, 1, 0, 1, 7, 75);
    return true;
}

void ComporAlemanScript::Enfunda()
{
    SalDeEstado(0);
    TerminaEstado(1);
    PonMascara(MascaraEstado(SOLDADO_ENFUNDANDO));
    bloque.estado = SOLDADO_ENFUNDANDO;
    enfundado = 0;
    debeEnfundar = 0;
    if (!disparador || !disparador->hayArmaEnMano) return;
    if (disparador->estado == DISPARADOR_DESENFUNDANDO) {
        debeEnfundar = 1;
    } else if (disparador->estado == DISPARADOR_ENFUNDANDO) {
        enfundado = 1;
    } else {
        disparador->Enfunda();
        enfundado = 1;
    }
}

void ComporAlemanScript::PasoEnfundando()
{
    if (debeEnfundar && disparador && disparador->estado == DISPARADOR_LISTO) {
        disparador->Enfunda();
        enfundado = 1;
    }
    if (!disparador || !disparador->hayArmaEnMano) {
        if (disparador) disparador->SeleccionaArma(2);
        VuelveANormal();
    }
}

bool ComporAlemanScript::TieneArmaOEnfunda()
{
    if (disparador && disparador->hayArmaEnMano && disparador->TieneArmaUtil(disparador->tipoArmaEnMano)) return true;
    Enfunda();
    return false;
}

// ---- Pit trap, dazzle, drink ------------------------------------------------------------------

void ComporAlemanScript::CaeEnTrampa(Bicho* trampa, bool muere)
{
    if (dueno == nullptr || bloque.estado == SOLDADO_EN_TRAMPA || bloque.estado == SOLDADO_CAIDO) return;
    if (dueno->IsEstado(PALABRA_ENTIDAD_DUENO, 0x21)) return;
    args.bichoTrampa = trampa;
    SalDeEstado(0);
    TerminaEstado(1);
    flags |= SOLDADO_OCUPADO | SOLDADO_EN_TRAMPA_FLAG;
    bloque.estado = SOLDADO_EN_TRAMPA;
    ParaTodo(gestorMovimiento.get(), disparador.get(), conoVision.get());
    args.trampa[4] = 1;
    if (sentidos) sentidos->cola.Vacia();
    args.trampa[2] = muere ? 3 : 0;
    args.trampa[1] = 1;
    dueno->PonEstado(PALABRA_ENTIDAD_DUENO, ENTIDAD_EN_TRAMPA);
}

void ComporAlemanScript::PasoTrampa()
{
    if (dueno == nullptr) return;
    if (args.trampa[4] > 0) --args.trampa[4];
    if (args.trampa[4] > 0) return;
    switch (args.trampa[1]) {
    case 1:
        dueno->SetVisible(0);
        args.trampa[3] = dueno->GetBitsListas();
        dueno->SetBitsListas(uint16_t(dueno->GetBitsListas() & LISTAS_VISIBLES));
        args.trampa[4] = tiempoEnTrampaFoso;
        args.trampa[1] = 2;
        break;
    case 2:
        if (args.trampa[2] & 0x1) {
            QuitaLinterna();
            flags &= ~(SOLDADO_EN_TRAMPA_FLAG | SOLDADO_OCUPADO);
            if (args.trampa[2] & 0x2) {
                dueno->SetBitsListas(uint16_t(dueno->GetBitsListas() & ~LISTAS_VISIBLES));
                Cae();
                return;
            }
            VuelveANormal();
            return;
        }
        dueno->SetBitsListas(uint16_t(args.trampa[3]));
        dueno->SetVisible(1);
        args.trampa[4] = 15;
        args.trampa[1] = 3;
        break;
    case 3:
        flags &= ~(SOLDADO_OCUPADO | SOLDADO_EN_TRAMPA_FLAG);
        if (args.bichoTrampa != nullptr) args.bichoTrampa->RecibeEvento(181, dueno);
        args.bichoTrampa = nullptr;
        VuelveANormal();
        break;
    default: break;
    }
}

void ComporAlemanScript::Deslumbra(int32_t ticks)
{
    TerminaEstado(33);
    PonMascara(MascaraEstado(SOLDADO_ESPERA_17));
    bloque.estado = SOLDADO_ESPERA_17;
    ParaTodo(gestorMovimiento.get(), disparador.get(), conoVision.get());
    args.ticksEstado17 = ticks;
}

void ComporAlemanScript::Tambalea(int32_t ticks)
{
    TerminaEstado(65);
    PonMascara(MascaraEstado(SOLDADO_ESPERA_18));
    bloque.estado = SOLDADO_ESPERA_18;
    Grita(VOZ_BORRACHO);
    ParaTodo(gestorMovimiento.get(), disparador.get(), conoVision.get());
    int32_t a = -1;
    switch (PosturaLogica(dueno)) {
    case 0: a = Animacion(ANIM_SOLDADO_TAMBALEO_BORRACHO); break;
    case 1: a = Animacion(ANIM_SOLDADO_TAMBALEO_BORRACHO_ARROD); break;
    case 2:
    case 5: a = Animacion(ANIM_SOLDADO_TAMBALEO_BORRACHO_TUMB); break;
    default: break;
    }
    if (a >= 0) PideAnimacion(a);
    args.ticksEstado18 = ticks;
}

// ---- The uniform taken --------------------------------------------------------------------------

void ComporAlemanScript::Desnuda()
{
    if (dueno == nullptr) return;
    args.desnudo = 1;
    const char* juego = "desnudo.ani";
    if (dueno->IsEstado(PALABRA_ENTIDAD_DUENO, 0x1) && gestorMuerte && !gestorMuerte->quiereCadaveres)
        juego = "sacodesnudo.ani";
    else if (japones)
        juego = "DesnudoJapo.ani";
    dueno->CambiaJuegoAnimaciones(juego);
    dueno->PonEstado(PALABRA_FLAGS_DUENO, 0x20000);
    args.posRecordada = {dueno->GetPosicion(), dueno->GetPoligono()};
    bichosRecordados.Vacia();
    dueno->PonEstado(PALABRA_DIBUJO, 0x20);
}
