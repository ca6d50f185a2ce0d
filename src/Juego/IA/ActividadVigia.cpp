// Keeping a target in view instead of attacking at once: the moment of doubt over a glimpsed
// suspect (33), recognised after a delay by difficulty, and the lookout who keeps a distant enemy
// in view and passes his position to the gunner every 100 ticks while he stands in the cannon's
// fire zone (24).
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/SentidosComun.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "data/Dificultad.h"
#include "data/ParGlobal.h"

namespace {

constexpr int32_t FASE_SOSPECHA = 110;
constexpr int32_t FASE_VIGIA_MIRA = 84;
constexpr int32_t FASE_VIGIA_PERDIDO = 85;
constexpr int32_t FASE_VIGIA_AVISA = 86;

constexpr int32_t TICKS_SIN_VER_SOSPECHOSO = 5;
constexpr int32_t TICKS_SIN_VER_VIGIA = 30;
constexpr int32_t TICKS_ENTRE_AVISOS = 100;
constexpr float CERCA_SOSPECHOSO_2 = 200.0f * 200.0f;
constexpr float LEJOS_VIGIA_2 = 400.0f * 400.0f;
constexpr uint32_t SOLICITUD_MIRAR = 146;
constexpr uint32_t SOLICITUD_VIGIA = 2;
constexpr int32_t ICONO_ATACA = 21;
constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t EVENTO_DISPARA_A = 24;
constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t FUERA_DE_COMBATE = 0x21;

int32_t TicksEsperaVista()
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato("TICKS_ESPERA_VISTA_MODO_FACIL"), 0)
                                  : 0;
}

bool HayEstimuloNuevo(const Sentidos& s)
{
    return (s.frenteNuevo || s.frenteCambiado || s.quedanEstimulos) && !s.cola.IsVacia();
}

bool ArmaOcupada(const Disparador* d)
{
    const int32_t e = d != nullptr ? d->estado : DISPARADOR_NADA;
    return e == DISPARADOR_DISPARANDO || e == DISPARADOR_ENFUNDANDO || e == DISPARADOR_DESENFUNDANDO;
}

// Whether the soldier's vision holds the bicho now.
bool Percibe(const Bicho* dueno, const Bicho* objetivo)
{
    Vista* vista = dueno != nullptr ? dueno->GetVista() : nullptr;
    if (vista == nullptr || objetivo == nullptr) return false;
    ServiciosVigilador& s = GetServiciosVigilador();
    const int32_t n = s.GetNumVistos(vista);
    for (int32_t i = 0; i < n; ++i)
        if (s.GetVisto(vista, i) == objetivo) return true;
    return false;
}

}  // namespace

// ---- Activity 33: watching a suspect --------------------------------------------------------------

void ComporAlemanScript::IniciaVigilarSospechoso(const ReferenciaObjetivo& sospechoso)
{
    if (&sospechoso != &args.act33) args.act33.Asigna(sospechoso);
    TerminaEstado(1);
    EmpiezaActividad(33, FASE_SOSPECHA);
    PonFase(FASE_SOSPECHA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (conoVision) conoVision->MiraAObjetivo(args.act33, SOLICITUD_MIRAR);
    int32_t espera = TicksEsperaVista();
    if (GetDificultadDatos() == 1) espera >>= 1;
    if (GetDificultadDatos() == 2) espera >>= 2;
    args.act33Palabras[0] = espera;
    args.act33Palabras[1] = TICKS_SIN_VER_SOSPECHOSO;
    if (sentidos) sentidos->IniciaParpadeo();
}

void ComporAlemanScript::ActualizaVigilarSospechoso()
{
    if (bloque.faseActividad != FASE_SOSPECHA) {
        VuelveARutina();
        return;
    }
    int32_t& reconoce = args.act33Palabras[0];
    int32_t& sinVer = args.act33Palabras[1];
    bool reconocido = false;
    if (reconoce > 0 && --reconoce == 0) reconocido = true;
    if (sentidos && sentidos->alerta) reconocido = true;
    if (sentidos && HayEstimuloNuevo(*sentidos)) {
        Estimulo e;
        sentidos->cola.CopiaFrente(e);
        if (e.tipo == 10 || e.tipo == 11) {
            sentidos->frenteNuevo = sentidos->frenteCambiado = sentidos->quedanEstimulos = 0;
            if (conoVision) conoVision->MiraAObjetivo(args.act33, SOLICITUD_MIRAR);
            Bicho* b = args.act33.GetBicho();
            if (b != nullptr && ::sentidos::Distancia2(b->GetPosicion(), dueno->GetPosicion()) < CERCA_SOSPECHOSO_2)
                reconocido = true;
        } else if (ReaccionaAEstimulo(true)) {
            return;
        }
        sinVer = TICKS_SIN_VER_SOSPECHOSO;
    } else if (--sinVer <= 0) {
        VuelveARutina();
        return;
    }
    // The attack follows from the next stimulus: an engaged soldier attacks.
    if (reconocido) EntraEnCombate();
}

void ComporAlemanScript::TerminaVigilarSospechoso()
{
    // Only the watching state has anything to undo; the end never ends the activity again.
    if (bloque.faseActividad != FASE_SOSPECHA) return;
    if (conoVision) conoVision->Detiene();
    if (sentidos) sentidos->TerminaParpadeo();
}

// ---- Activity 24: the lookout -------------------------------------------------------------------

static void EntraVigiaPerdido(ComporAlemanScript& s)
{
    Bicho* d = s.GetDueno();
    d->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (s.GetGestorMovimiento()) s.GetGestorMovimiento()->Cancela();
    s.PonFase(FASE_VIGIA_PERDIDO);
    s.PonModoVista(1);
    s.args.act24Palabras[1] = TICKS_SIN_VER_VIGIA;
    if (s.IsEnMiEscenario(s.args.act24.GetPosicion())) {
        if (s.GetConoVision()) s.GetConoVision()->MiraAObjetivo(s.args.act24, SOLICITUD_VIGIA);
    } else {
        s.AbandonaActividad();
        return;
    }
    s.PonIcono(ICONO_BUSCANDO, 30);
}

static void EntraVigiaAvisa(ComporAlemanScript& s)
{
    Bicho* d = s.GetDueno();
    d->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (s.GetGestorMovimiento()) s.GetGestorMovimiento()->Cancela();
    s.PonFase(FASE_VIGIA_AVISA);
    s.PonModoVista(1);
    if (s.GetSentidos()) s.GetSentidos()->PonFlagsAlerta(ALERTA_ACTIVIDAD);
    s.EntraEnCombate();
    if (s.IsEnMiEscenario(s.args.act24.GetPosicion()) && s.GetConoVision())
        s.GetConoVision()->MiraAObjetivo(s.args.act24, SOLICITUD_VIGIA);
    s.args.act24Palabras[0] = 0;
}

void ComporAlemanScript::IniciaAvisarArtillero(const ReferenciaObjetivo& objetivo)
{
    if (&objetivo != &args.act24) args.act24.Asigna(objetivo);
    TerminaEstado(1);
    PonObjetivo(2, args.act24.GetBicho());
    const bool atacando = bloque.estado == SOLDADO_ACTIVIDAD &&
                          (bloque.actividad == 1 || bloque.actividad == 12 || bloque.actividad == 24);
    EmpiezaActividad(24, FASE_VIGIA_MIRA);
    PonModoVista(1);
    if (!atacando) PonIcono(ICONO_ATACA, 15);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (IsEnMiEscenario(args.act24.GetPosicion())) {
        dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
        PonFase(FASE_VIGIA_MIRA);
        PonModoVista(1);
        if (conoVision) conoVision->MiraAObjetivo(args.act24, SOLICITUD_VIGIA);
    } else {
        EntraVigiaPerdido(*this);
        if (bloque.estado != SOLDADO_ACTIVIDAD || bloque.actividad != 24) return;
    }
    dueno->SetMotorEvitaBichos(0);
    dueno->ActivaFlasheo();
}

void ComporAlemanScript::ActualizaAvisarArtillero()
{
    Bicho* objetivo = args.act24.GetBicho();
    // The stimulus filter.
    if (sentidos && !sentidos->cola.IsVacia()) {
        Estimulo e;
        sentidos->cola.CopiaFrente(e);
        const bool nuevo = HayEstimuloNuevo(*sentidos);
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
        case 8:
            if (!nuevo) break;
            if (bloque.faseActividad == FASE_VIGIA_MIRA && suyo == objetivo) {
                sentidos->frenteNuevo = sentidos->frenteCambiado = sentidos->quedanEstimulos = 0;
                args.act24.Asigna(e.objetivo);
            } else if ((bloque.faseActividad == FASE_VIGIA_MIRA || bloque.faseActividad == FASE_VIGIA_PERDIDO) &&
                       !ArmaOcupada(GetDisparador())) {
                sentidos->frenteNuevo = sentidos->frenteCambiado = sentidos->quedanEstimulos = 0;
                const ReferenciaObjetivo nuevoObjetivo = e.objetivo;
                AtacaObjetivo(nuevoObjetivo);
                return;
            }
            break;
        case 25: break;
        default:
            if (nuevo && !ArmaOcupada(GetDisparador()) && ReaccionaAEstimulo(false)) return;
            break;
        }
    }
    switch (bloque.faseActividad) {
    case FASE_VIGIA_MIRA: {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t != 1 && t != 2) break;
        if (Percibe(dueno, objetivo)) {
            args.act24.ActualizaPosiciones();
            if (objetivo->IsEstado(PALABRA_ENTIDAD, FUERA_DE_COMBATE))
                EntraVigiaPerdido(*this);
            else
                EntraVigiaAvisa(*this);
        } else {
            EntraVigiaPerdido(*this);
        }
        break;
    }
    case FASE_VIGIA_PERDIDO:
        if (args.act24Palabras[1] <= 0) {
            if (!args.act24.IsVacia())
                if (Intendencia* intendencia = GetIntendenciaEnCurso()) {
                    const PosicionObjetivo& p = args.act24.GetPosicion();
                    const PosMundo pos{p.posicion.x, p.posicion.y, p.posicion.z, p.poligono};
                    intendencia->NotificaEvento(objetivo, &pos);
                }
            VuelveARutina();
            return;
        }
        --args.act24Palabras[1];
        break;
    case FASE_VIGIA_AVISA:
        if (args.act24Palabras[0] > 0) {
            --args.act24Palabras[0];
            break;
        }
        if (!Percibe(dueno, objetivo)) {
            EntraVigiaPerdido(*this);
            break;
        }
        args.act24.ActualizaPosiciones();
        if (::sentidos::Distancia2(objetivo->GetPosicion(), dueno->GetPosicion()) >= LEJOS_VIGIA_2) {
            if (artillero != nullptr && indiceZonaDisparoCanon >= 0 &&
                IsBichoEnZonaMapa(objetivo, indiceZonaDisparoCanon)) {
                PosicionObjetivo pos = args.act24.GetPosicion();
                artillero->RecibeEvento(EVENTO_DISPARA_A, &pos);
            }
            args.act24Palabras[0] = TICKS_ENTRE_AVISOS;
        } else {
            const ReferenciaObjetivo cerca = args.act24;
            AtacaObjetivo(cerca);
        }
        break;
    default: break;
    }
}

void ComporAlemanScript::TerminaAvisarArtillero()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
}
