// Two activities in which the soldier uses another bicho: freeing a tied comrade (4), claimed so
// that two soldiers never free the same one, and answering a ringing telephone (35): walk to it,
// pick up, talk, hang up, and go where the call said when it said so.
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosDispositivos.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Motores/GestorMovimiento.h"

namespace {

constexpr int32_t FASE_4_ACERCA = 22;
constexpr int32_t FASE_4_LIBERA = 23;
constexpr int32_t FASE_35_VA = 116;
constexpr int32_t FASE_35_GIRA = 117;
constexpr int32_t FASE_35_DESCUELGA = 118;
constexpr int32_t FASE_35_HABLA = 119;
constexpr int32_t FASE_35_CUELGA = 120;
constexpr int32_t FASE_35_VA_A_PUNTO = 121;
constexpr int32_t FASE_35_QUEDA = 122;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;
// On the tied character: down or tied in its creature word (the bits a soldier of either kind
// sets when he is tied, which the senses of his comrades take for a tied comrade), held in the
// second one, and, in its entity word, a soldier is freeing it (a patrol soldier clears that mark
// himself once freed).
constexpr uint32_t PERSONAJE_ATADO = 0x80000 | 0x8000000;
constexpr uint32_t PERSONAJE_SUJETO = 0x2;
constexpr PalabraEstadoBicho PALABRA_LIBERANDOSE = PALABRA_ENTIDAD;
constexpr uint32_t PERSONAJE_LIBERANDOSE = 0x8000000;

constexpr uint32_t SOLDADO_LLAMADA = 0x100000;
constexpr uint32_t SOLDADO_MANDADO = 0x200000;

constexpr uint32_t SOLICITUD_MIRAR_PERSONAJE = 146;
constexpr int32_t GRADOS_ENCARADO = 5;
constexpr int32_t TICKS_LIBERAR = 69;
constexpr float ARRASTRE_2 = 10.0f * 10.0f;
constexpr int32_t EVENTO_LIBERADO = 148;
constexpr int32_t TICKS_HABLAR = 50;
constexpr int32_t TICKS_QUEDARSE = 1000;
constexpr int32_t EVENTO_DESCOLGADO = 236;
constexpr int32_t EVENTO_COLGADO = 237;

PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

bool AtadoOSujeto(const Bicho* b)
{
    return b != nullptr &&
           (b->IsEstado(PALABRA_CRIATURA, PERSONAJE_ATADO) || b->IsEstado(PALABRA_CRIATURA_2, PERSONAJE_SUJETO));
}

int32_t Animacion(const char* nombre) { return GetIndiceAnimacion(nombre); }

}  // namespace

// ---- Activity 4: freeing a comrade ------------------------------------------------------------

void ComporAlemanScript::IniciaLiberar(const ReferenciaObjetivo& ref)
{
    args.act4.enlace.Enlaza(ref.GetBicho());
    args.act4.pos = ref.GetPosicion();
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 4;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(4, 0);
    args.act4Bytes[0] = 0;
    AcercaALiberar();
    if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 4) Empareja(BichoDeEnlace(args.act4.enlace), -1);
}

void ComporAlemanScript::MiraAlAtado(Bicho* personaje)
{
    const PosicionObjetivo suya{personaje->GetPosicion(), personaje->GetPoligono()};
    if (!IsEnMiEscenario(suya)) {
        VuelveANormal();
        return;
    }
    ReferenciaObjetivo ref;
    ref.SetBicho(personaje);
    if (conoVision) conoVision->MiraAObjetivo(ref, SOLICITUD_MIRAR_PERSONAJE);
}

void ComporAlemanScript::AcercaALiberar()
{
    Bicho* personaje = BichoDeEnlace(args.act4.enlace);
    if (personaje == nullptr || dueno == nullptr) {
        VuelveANormal();
        return;
    }
    if (!BichosEnContacto(dueno, personaje, nullptr)) {
        dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
        PonFase(FASE_4_ACERCA);
        if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        if (gestorMovimiento) gestorMovimiento->AproximaABicho(personaje, 5.5f, 1, 0, 2, 7, 75);
        args.act4Bytes[1] = 1;
        return;
    }
    if (AnguloABicho(dueno, personaje, GRADOS_ENCARADO)) {
        if (gestorMovimiento) gestorMovimiento->Cancela();
        EmpiezaLiberar();
        return;
    }
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(FASE_4_ACERCA);
    args.act4Bytes[1] = 0;
    MiraAlAtado(personaje);
}

void ComporAlemanScript::EmpiezaLiberar()
{
    Bicho* personaje = BichoDeEnlace(args.act4.enlace);
    // Carried away before he got there: nothing to free here.
    if (personaje == nullptr ||
        DistanciaCuadPosiciones({personaje->GetPosicion(), personaje->GetPoligono()}, args.act4.pos) >= ARRASTRE_2) {
        VuelveANormal();
        return;
    }
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    PonFase(FASE_4_LIBERA);
    dueno->SetMotorEvitaBichos(0);
    if (!personaje->IsEstado(PALABRA_LIBERANDOSE, PERSONAJE_LIBERANDOSE)) {
        personaje->PonEstado(PALABRA_LIBERANDOSE, PERSONAJE_LIBERANDOSE);
        args.act4Bytes[0] = 1;
    }
    args.act4Palabra = TICKS_LIBERAR;
    if (args.act4Bytes[0]) {
        const int32_t liberar = Animacion("LIBERAR");
        PideAnimacion(liberar);
        if (reproductor && liberar != -1) args.act4Palabra = reproductor->GetNumFrames(liberar);
        personaje->RecibeEvento(EVENTO_LIBERADO, dueno);
    }
}

void ComporAlemanScript::ActualizaLiberar()
{
    if (ReaccionaAEstimulo(true)) return;
    Bicho* personaje = BichoDeEnlace(args.act4.enlace);
    if (bloque.faseActividad == FASE_4_ACERCA) {
        if (personaje == nullptr) {
            VuelveANormal();
            return;
        }
        if (args.act4Bytes[1]) {
            const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
            if (e == GM_CONSEGUIDO) {
                args.act4Bytes[1] = 0;
                MiraAlAtado(personaje);
            } else if (e != GM_EN_CURSO) {
                VuelveANormal();
            } else if (!AtadoOSujeto(personaje) && !personaje->IsEstado(PALABRA_LIBERANDOSE, PERSONAJE_LIBERANDOSE)) {
                if (gestorMovimiento) gestorMovimiento->Cancela();
                EmpiezaLiberar();
            }
            return;
        }
        const int32_t clase = conoVision ? conoVision->GetTipoEstado() : 1;
        if (clase == 1)
            EmpiezaLiberar();
        else if (clase == 2)
            VuelveANormal();
        return;
    }
    if (bloque.faseActividad != FASE_4_LIBERA) {
        VuelveANormal();
        return;
    }
    if (args.act4Palabra > 0) --args.act4Palabra;
    if (ReaccionaAEstimulo(true)) return;
    if (args.act4Palabra != 0) return;
    if (args.act4Bytes[0] && AtadoOSujeto(personaje)) personaje->RecibeEvento(EVENTO_LIBERADO, dueno);
    VuelveANormal();
}

void ComporAlemanScript::TerminaLiberar()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (ticksPareja == -1) Desempareja();
    Bicho* personaje = BichoDeEnlace(args.act4.enlace);
    if (args.act4Bytes[0] && personaje != nullptr) personaje->QuitaEstado(PALABRA_LIBERANDOSE, PERSONAJE_LIBERANDOSE);
    args.act4Bytes[0] = args.act4Bytes[1] = 0;
    args.act4Palabra = 0;
    args.act4.enlace.Desenlaza();
    args.act4.pos = {};
    CancelaAnimacion();
}

// ---- Activity 35: the telephone ---------------------------------------------------------------

void ComporAlemanScript::IniciaTelefono(Bicho* telefono)
{
    flags &= ~SOLDADO_MANDADO;
    args.act35 = telefono;
    args.telefonoPos = {};
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 35;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(35, 0);
    FaseTelefono(FASE_35_VA, false);
}

void ComporAlemanScript::TerminaFaseTelefono()
{
    switch (bloque.faseActividad) {
    case FASE_35_VA:
    case FASE_35_VA_A_PUNTO:
        if (gestorMovimiento) gestorMovimiento->Cancela();
        if (conoVision) conoVision->Detiene();
        break;
    case FASE_35_GIRA:
        if (gestorMovimiento) gestorMovimiento->Cancela();
        break;
    case FASE_35_DESCUELGA:
    case FASE_35_HABLA:
    case FASE_35_CUELGA: CancelaAnimacion(); break;
    default: break;
    }
}

void ComporAlemanScript::FaseTelefono(int32_t fase, bool terminarAnterior)
{
    if (terminarAnterior) TerminaFaseTelefono();
    Bicho* telefono = args.act35;
    switch (fase) {
    case FASE_35_VA:
        PonFase(fase);
        if (gestorMovimiento && telefono != nullptr) gestorMovimiento->AproximaABicho(telefono, 5.5f, 1, 0, 2, 7, 75);
        if (conoVision) conoVision->Detiene();
        return;
    case FASE_35_GIRA:
        PonFase(fase);
        if (gestorMovimiento && telefono != nullptr)
            gestorMovimiento->EncararPunto(telefono->GetPosicion().x, telefono->GetPosicion().y, 1);
        return;
    case FASE_35_DESCUELGA:
    case FASE_35_CUELGA: {
        PonFase(fase);
        const int32_t animacion = Animacion(fase == FASE_35_DESCUELGA ? "DESCOLGAR_TELEFONO" : "COLGAR_TELEFONO");
        PideAnimacion(animacion);
        args.telefonoPalabra = reproductor && animacion != -1 ? reproductor->GetNumFrames(animacion) : 0;
        return;
    }
    case FASE_35_HABLA: {
        PonFase(fase);
        PideAnimacion(Animacion("HABLAR_POR_TELEFONO"));
        LlamadaTelefono llamada;
        llamada.llamante = dueno;
        llamada.puedoMandarAPunto = 0;
        if (telefono != nullptr) telefono->RecibeEvento(EVENTO_DESCOLGADO, &llamada);
        if (conoVision) conoVision->Detiene();
        args.telefonoPalabra = TICKS_HABLAR;
        return;
    }
    case FASE_35_VA_A_PUNTO:
        PonFase(fase);
        if (gestorMovimiento) gestorMovimiento->IrAPosicion(AMundo(args.telefonoPos), 3.0f, 0, 0, 1, 7, 75);
        flags &= ~SOLDADO_MANDADO;
        args.telefonoPos = {};
        return;
    case FASE_35_QUEDA:
        PonFase(fase);
        args.telefonoPalabra = TICKS_QUEDARSE;
        return;
    default: VuelveANormal(); return;
    }
}

void ComporAlemanScript::ActualizaTelefono()
{
    if (ReaccionaAEstimulo(true)) return;
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    switch (bloque.faseActividad) {
    case FASE_35_VA:
        if (!(flags & SOLDADO_LLAMADA)) {
            VuelveANormal();
        } else if (movimiento == GM_CONSEGUIDO) {
            FaseTelefono(FASE_35_GIRA, true);
        } else if (movimiento != GM_EN_CURSO) {
            VuelveANormal();
        }
        return;
    case FASE_35_GIRA:
        if (movimiento != GM_EN_CURSO) FaseTelefono(FASE_35_DESCUELGA, true);
        return;
    case FASE_35_DESCUELGA:
    case FASE_35_HABLA:
        if (args.telefonoPalabra > 0) --args.telefonoPalabra;
        if (args.telefonoPalabra == 0)
            FaseTelefono(bloque.faseActividad == FASE_35_DESCUELGA ? FASE_35_HABLA : FASE_35_CUELGA, true);
        return;
    case FASE_35_CUELGA:
        if (!(flags & SOLDADO_LLAMADA))
            VuelveANormal();
        else if (flags & SOLDADO_MANDADO)
            FaseTelefono(FASE_35_VA_A_PUNTO, true);
        return;
    case FASE_35_VA_A_PUNTO:
        if (movimiento == GM_CONSEGUIDO)
            FaseTelefono(FASE_35_QUEDA, true);
        else if (movimiento != GM_EN_CURSO)
            VuelveANormal();
        return;
    case FASE_35_QUEDA:
        if (--args.telefonoPalabra <= 0) VuelveANormal();
        return;
    default: VuelveANormal(); return;
    }
}

void ComporAlemanScript::TerminaTelefono()
{
    TerminaFaseTelefono();
    if (args.act35 != nullptr) args.act35->RecibeEvento(EVENTO_COLGADO, dueno);
    flags &= ~(SOLDADO_LLAMADA | SOLDADO_MANDADO);
    args.act35 = nullptr;
    args.telefonoPos = {};
}
