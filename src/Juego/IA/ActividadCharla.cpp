// Two soldiers together: a comrade who points something out (19), walking up to a partner to chat
// (20) and answering a partner who wants to chat (21). The two sides keep each other informed with
// events: 113 an invitation, 114 the chat animation starts, 115 the chat or the warning is over or
// was cut short (sent once), 116 the answer starts.
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"

namespace {

constexpr int32_t FASE_19_GIRA = 72;
constexpr int32_t FASE_19_ESPERA = 73;
constexpr int32_t FASE_20_ANDA = 74;
constexpr int32_t FASE_20_CHARLA = 75;
constexpr int32_t FASE_21_ACERCA = 76;
constexpr int32_t FASE_21_CHARLA = 77;

constexpr int32_t EVENTO_INVITA = 113;
constexpr int32_t EVENTO_EMPIEZA_CHARLA = 114;
constexpr int32_t EVENTO_FIN_CHARLA = 115;
constexpr int32_t EVENTO_RESPONDE = 116;

constexpr int32_t TICKS_ANTES_DE_ACTUAR = 15;
constexpr uint32_t CINCO_GRADOS = 59652323;
constexpr float LEJOS_CHARLA_2 = 90000.0f;
constexpr uint32_t SOLICITUD_MIRAR = 146;
constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_OCUPADO = 0x200;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;

int32_t AnimacionCharla()
{
    static const int32_t a = GetIndiceAnimacion("ECHAR_CHARLA");
    return a;
}

// Whether the bicho's heading differs from the direction to the point by less than 5 degrees.
bool Encarado(const Bicho* b, const Vector3D& punto)
{
    const Vector3D& p = b->GetPosicion();
    return DistanciaAngular(AnguloEntrePuntos(punto.x, punto.y, punto.z, p.x, p.y), b->GetAngulo()) < CINCO_GRADOS;
}

ReferenciaObjetivo Ref(const RefBichoPos& r)
{
    ReferenciaObjetivo ref;
    ref.SetBichoEnPosicion(BichoDeEnlace(r.enlace), r.pos);
    return ref;
}

bool AnimacionTerminada(const ComporAlemanScript& s)
{
    return s.GetReproductor() == nullptr || s.GetReproductor()->GetEstado() == 2;
}

}  // namespace

// ---- Activity 19: a comrade's warning --------------------------------------------------------------

void ComporAlemanScript::IniciaAvisoDeCompanero(Bicho* companero, const RefBichoPos& ref)
{
    args.act19Pareja = companero;
    if (&ref != &args.act19) {
        args.act19.enlace.Enlaza(BichoDeEnlace(ref.enlace));
        args.act19.pos = ref.pos;
    }
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 19;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(19, FASE_19_GIRA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (companero != nullptr && Encarado(dueno, companero->GetPosicion())) {
        PonFase(FASE_19_ESPERA);
        args.act19Palabra = TICKS_ANTES_DE_ACTUAR;
        return;
    }
    PonFase(FASE_19_GIRA);
    dueno->SetMotorEvitaBichos(0);
    if (companero == nullptr) {
        VuelveARutina();
        return;
    }
    ReferenciaObjetivo suyo;
    suyo.SetBicho(companero);
    if (IsEnMiEscenario(suyo.GetPosicion())) {
        if (conoVision) conoVision->MiraAObjetivo(suyo, SOLICITUD_MIRAR);
    } else {
        VuelveARutina();
    }
}

// Acting on the warning: the comrade is told it was heard, and the target attacked.
static void ActuaAviso(ComporAlemanScript& s)
{
    if (s.args.act19Pareja != nullptr) s.args.act19Pareja->RecibeEvento(EVENTO_FIN_CHARLA, nullptr);
    const ReferenciaObjetivo objetivo = Ref(s.args.act19);
    s.IniciaActividadSobreObjetivo(1, objetivo);
}

void ComporAlemanScript::ActualizaAvisoDeCompanero()
{
    if (ReaccionaAEstimulo(false)) return;
    if (bloque.faseActividad == FASE_19_GIRA) {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t == 1) {
            dueno->QuitaEstado(PALABRA_ACCION, ACCION_OCUPADO);
            dueno->SetMotorEvitaBichos(1);
            PonFase(FASE_19_ESPERA);
            args.act19Palabra = TICKS_ANTES_DE_ACTUAR;
        } else if (t == 2) {
            ActuaAviso(*this);
        }
    } else if (bloque.faseActividad == FASE_19_ESPERA) {
        if (args.act19Palabra <= 0) {
            ActuaAviso(*this);
            return;
        }
        --args.act19Palabra;
    }
}

void ComporAlemanScript::TerminaAvisoDeCompanero()
{
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_OCUPADO);
    if (bloque.faseActividad == FASE_19_GIRA) dueno->SetMotorEvitaBichos(1);
}

// ---- Activity 20: going to chat -------------------------------------------------------------------

void ComporAlemanScript::IniciaCharlaIniciada(const RefBichoPos& ref)
{
    if (&ref != &args.act20) {
        args.act20.enlace.Enlaza(BichoDeEnlace(ref.enlace));
        args.act20.pos = ref.pos;
    }
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 20;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(20, FASE_20_ANDA);
    args.act1920Byte = 0;
    Bicho* pareja = BichoDeEnlace(args.act20.enlace);
    if (pareja != nullptr) pareja->RecibeEvento(EVENTO_INVITA, nullptr);
    PonFase(FASE_20_ANDA);
    if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    if (gestorMovimiento && pareja != nullptr) gestorMovimiento->AproximaABicho(pareja, 3.0f, 0, 0, 2, 7, 75);
}

// The partner is told once that the chat is over.
static void AvisaFin(Bicho* pareja, uint8_t& avisado)
{
    if (avisado) return;
    if (pareja != nullptr) pareja->RecibeEvento(EVENTO_FIN_CHARLA, nullptr);
    avisado = 1;
}

void ComporAlemanScript::ActualizaCharlaIniciada()
{
    if (ReaccionaAEstimulo(false)) return;
    Bicho* pareja = BichoDeEnlace(args.act20.enlace);
    if (bloque.faseActividad == FASE_20_ANDA) {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e != GM_CONSEGUIDO && e != GM_FALLIDO) return;
        PonFase(FASE_20_CHARLA);
        if (pareja != nullptr) pareja->RecibeEvento(EVENTO_EMPIEZA_CHARLA, nullptr);
        PideAnimacion(AnimacionCharla());
    } else if (bloque.faseActividad == FASE_20_CHARLA && AnimacionTerminada(*this)) {
        AvisaFin(pareja, args.act1920Byte);
        VuelveARutina();
    }
}

void ComporAlemanScript::TerminaCharlaIniciada()
{
    Bicho* pareja = BichoDeEnlace(args.act20.enlace);
    if (bloque.faseActividad == FASE_20_ANDA || bloque.faseActividad == FASE_20_CHARLA)
        AvisaFin(pareja, args.act1920Byte);
    if (bloque.faseActividad == FASE_20_CHARLA) CancelaAnimacion();
}

// ---- Activity 21: answering a chat ----------------------------------------------------------------

static void EmpiezaCharla21(ComporAlemanScript& s, Bicho* pareja)
{
    s.PonFase(FASE_21_CHARLA);
    s.GetDueno()->SetMotorEvitaBichos(0);
    if (pareja != nullptr) pareja->RecibeEvento(EVENTO_EMPIEZA_CHARLA, s.GetDueno());
    s.PideAnimacion(AnimacionCharla());
}

// Looks at the partner; false (back to normal) when he is out of the soldier's scenario.
static bool MiraPareja(ComporAlemanScript& s, Bicho* pareja)
{
    ReferenciaObjetivo suyo;
    suyo.SetBicho(pareja);
    if (pareja == nullptr || !s.IsEnMiEscenario(suyo.GetPosicion())) {
        s.VuelveARutina();
        return false;
    }
    if (s.GetConoVision()) s.GetConoVision()->MiraAObjetivo(suyo, SOLICITUD_MIRAR);
    return true;
}

void ComporAlemanScript::IniciaCharlaRespondida(const RefBichoPos& ref)
{
    if (&ref != &args.act21) {
        args.act21.enlace.Enlaza(BichoDeEnlace(ref.enlace));
        args.act21.pos = ref.pos;
    }
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 21;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(21, FASE_21_ACERCA);
    args.act21Byte1 = 0;
    Bicho* pareja = BichoDeEnlace(args.act21.enlace);
    if (pareja != nullptr) pareja->RecibeEvento(EVENTO_RESPONDE, dueno);
    const bool puede = PuedeMoverse();
    bool lejos = true;
    if (pareja != nullptr) {
        const PosicionObjetivo aqui{dueno->GetPosicion(), dueno->GetPoligono()};
        const PosicionObjetivo suya{pareja->GetPosicion(), pareja->GetPoligono()};
        lejos = !MismoEscenarioPos(aqui, suya) || DistanciaCuadPosiciones(aqui, suya) >= LEJOS_CHARLA_2;
    }
    if ((puede && (pareja == nullptr || !BichosEnContacto(dueno, pareja, nullptr))) || (!puede && lejos)) {
        dueno->QuitaEstado(PALABRA_ACCION, ACCION_OCUPADO);
        PonFase(FASE_21_ACERCA);
        if (gestorMovimiento && pareja != nullptr) gestorMovimiento->AproximaABicho(pareja, 5.5f, 1, 0, 2, 7, 75);
        args.act21Byte2 = 1;
    } else if (Encarado(dueno, pareja->GetPosicion())) {
        if (gestorMovimiento) gestorMovimiento->Cancela();
        EmpiezaCharla21(*this, pareja);
    } else {
        dueno->QuitaEstado(PALABRA_ACCION, ACCION_OCUPADO);
        if (gestorMovimiento) gestorMovimiento->Cancela();
        PonFase(FASE_21_ACERCA);
        args.act21Byte2 = 0;
        MiraPareja(*this, pareja);
    }
}

void ComporAlemanScript::ActualizaCharlaRespondida()
{
    if (ReaccionaAEstimulo(false)) return;
    Bicho* pareja = BichoDeEnlace(args.act21.enlace);
    if (bloque.faseActividad == FASE_21_ACERCA) {
        if (args.act21Byte2) {
            const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
            if (e == GM_CONSEGUIDO) {
                args.act21Byte2 = 0;
                MiraPareja(*this, pareja);
            } else if (e == GM_FALLIDO) {
                AvisaFin(pareja, args.act21Byte1);
                VuelveARutina();
            }
            return;
        }
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t == 1) {
            EmpiezaCharla21(*this, pareja);
        } else if (t == 2) {
            AvisaFin(pareja, args.act21Byte1);
            VuelveARutina();
        }
    } else if (bloque.faseActividad == FASE_21_CHARLA && AnimacionTerminada(*this)) {
        AvisaFin(pareja, args.act21Byte1);
        VuelveARutina();
    }
}

void ComporAlemanScript::TerminaCharlaRespondida()
{
    AvisaFin(BichoDeEnlace(args.act21.enlace), args.act21Byte1);
    CancelaAnimacion();
    dueno->SetMotorEvitaBichos(1);
}
