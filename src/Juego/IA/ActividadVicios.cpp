// The soldier's vices: a bottle he notices, fetches and drinks (36), tobacco he fetches or carries
// and smokes in three stages (27), and a poisoned drink that staggers, stuns or kills him by the
// doses taken (34). Bottles and tobacco are items: the soldier reads their carrier, their kind
// and the claim the tobacco keeps in the third word of its data, and tells the tobacco of his
// claim with events 167 and 168.
#include <cstring>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/ObjetosSoldado.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "data/ParGlobal.h"

namespace {

constexpr int32_t FASE_BOTELLA_ANDA = 123;
constexpr int32_t FASE_BOTELLA_ESPERA = 124;
constexpr int32_t FASE_BOTELLA_COGE = 125;
constexpr int32_t FASE_BOTELLA_BEBE = 126;
constexpr int32_t FASE_TABACO_ANDA = 88;
constexpr int32_t FASE_TABACO_ESPERA = 89;
constexpr int32_t FASE_TABACO_COGE = 90;
constexpr int32_t FASE_FUMANDO = 91;
constexpr int32_t FASE_DOSIS_1 = 112;
constexpr int32_t FASE_DOSIS_2 = 113;
constexpr int32_t FASE_DOSIS_3 = 114;
constexpr int32_t FASE_RECUPERA = 115;

constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr int32_t TICKS_ESPERA_BOTELLA = 50;
constexpr int32_t TICKS_OLVIDA_BOTELLAS = 1000;
constexpr int32_t TICKS_OLVIDA_TABACO = 1000;
constexpr int32_t TICKS_PAREJA_TABACO = 25;
constexpr int32_t TICKS_SIN_SENUELOS = 3000;
constexpr int32_t TICKS_EFECTO_BOTELLA = 150;
constexpr int32_t TICKS_RECUPERA = 150;
constexpr int32_t TICKS_ICONO_RECUPERA = 50;
constexpr int32_t TICKS_ATONTADO_SEGUNDA_DOSIS = 500;
constexpr int32_t PLANTILLA_IMPACTO_VENENO = 10;

constexpr int32_t TIPO_BOTELLA_DROGADA = 112;
constexpr int32_t EVENTO_RECLAMA = 167;
constexpr int32_t EVENTO_SUELTA_RECLAMO = 168;
// The bottle's reserved bit: a soldier walks to it.
constexpr PalabraEstadoBicho PALABRA_USO = PALABRA_CRIATURA_2;
constexpr uint32_t USO_RESERVADA = 0x800;
constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;
constexpr uint32_t DUENO_FUERA = 0x21;

// A global parameter read by name from the running table (0 without one).
class Parametro {
public:
    explicit Parametro(const char* n) : nombre(n) {}
    int32_t Valor() const
    {
        return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(nombre), 0) : 0;
    }

private:
    const char* nombre;
};

const Parametro s_ticksHastaBeber("TICKS_HASTA_BEBER_DE_LA_BOTELLA");
const Parametro s_ticksHastaFumar("TICKS_HASTA_FUMARSE_PITILLO");
const Parametro s_tiempoFumando("TIEMPO_FUMANDO_PITILLO");
const Parametro s_primeraDosis("TICKS_DURACION_PRIMERA_DOSIS_VENENO");

int32_t Postura(const Bicho* b)
{
    const EstadoLogico* l = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return l != nullptr ? l->GetEstado() : -1;
}

// The animation of a posture from its three variants (standing, kneeling, lying or crouched);
// -1 in any other posture.
int32_t PorPostura(int32_t postura, const int32_t variantes[3])
{
    switch (postura) {
    case EL_NORMAL: return variantes[0];
    case EL_ARRODILLADO: return variantes[1];
    case EL_TUMBADO:
    case EL_AGACHADO: return variantes[2];
    default: return -1;
    }
}

struct Animaciones {
    int32_t coger = GetIndiceAnimacion("COGER");
    int32_t beber[3] = {GetIndiceAnimacion("BEBER_BOTELLA"), GetIndiceAnimacion("BEBER_BOTELLA_ARROD"),
                        GetIndiceAnimacion("BEBER_BOTELLA_TUMB")};
    int32_t fumar[3][3] = {
        {GetIndiceAnimacion("FUMAR_PRINCIPIO"), GetIndiceAnimacion("FUMAR_PRINCIPIO_ARROD"),
         GetIndiceAnimacion("FUMAR_PRINCIPIO_TUMB")},
        {GetIndiceAnimacion("FUMAR_MITAD"), GetIndiceAnimacion("FUMAR_MITAD_ARROD"),
         GetIndiceAnimacion("FUMAR_MITAD_TUMB")},
        {GetIndiceAnimacion("FUMAR_FINAL"), GetIndiceAnimacion("FUMAR_FINAL_ARROD"),
         GetIndiceAnimacion("FUMAR_FINAL_TUMB")},
    };
    int32_t tambaleo[3] = {GetIndiceAnimacion("TAMBALEO_BORRACHO"), GetIndiceAnimacion("TAMBALEO_BORRACHO_ARROD"),
                           GetIndiceAnimacion("TAMBALEO_BORRACHO_TUMB")};
};

const Animaciones& Anim()
{
    static const Animaciones a;
    return a;
}

int32_t Frames(ReproductorAnimacion* r, int32_t animacion)
{
    return r != nullptr && animacion >= 0 ? r->GetNumFrames(animacion) : 0;
}

// The frame of the animation's first time mark; 0 without one.
int32_t FrameMarca(ReproductorAnimacion* r, int32_t animacion)
{
    const int32_t f = r != nullptr && animacion >= 0 ? r->GetFrameMarca(animacion, nullptr) : -1;
    return f > 0 ? f : 0;
}

PosMundo Destino(const Bicho* b)
{
    return {b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z, b->GetPoligono()};
}

bool Vivo(const Bicho* b) { return b != nullptr && !b->IsEstado(PALABRA_ENTIDAD, DUENO_FUERA); }

// The two counters of activity 36, kept in its saved bytes.
int32_t LeeContador(const uint8_t (&datos)[8], int32_t i)
{
    int32_t v = 0;
    std::memcpy(&v, datos + 4 * i, sizeof v);
    return v;
}
void PonContador(uint8_t (&datos)[8], int32_t i, int32_t v) { std::memcpy(datos + 4 * i, &v, sizeof v); }

}  // namespace

// ---- Activity 36: the bottle ----------------------------------------------------------------------

// Winding down the current phase of activity 36: the walk, its icon and the cone; the animation
// of picking up or drinking.
static void RecogeBeber(ComporAlemanScript& s)
{
    switch (s.bloque.faseActividad) {
    case FASE_BOTELLA_ANDA:
        if (GestorMovimiento* g = s.GetGestorMovimiento()) g->Cancela();
        s.QuitaIcono();
        if (ConoVision* c = s.GetConoVision()) c->Detiene();
        break;
    case FASE_BOTELLA_COGE:
    case FASE_BOTELLA_BEBE: s.CancelaAnimacion(); break;
    default: break;
    }
}

void ComporAlemanScript::IniciaBeberBotella(const ReferenciaObjetivo& botella)
{
    // The current state ends first, while the reference still names the bottle it may have
    // claimed: a soldier turning from one bottle to another lets go of the first, not the second.
    const ReferenciaObjetivo nueva = botella;
    const bool enfunda = TerminaEstado(0) == 1;
    args.act36.Asigna(nueva);
    if (enfunda) {
        peticionPendiente = 2;
        actividadPendiente = 36;
        AplazaHastaEnfundar(1);
        return;
    }
    Empareja(args.act36.GetBicho(), -1);
    EmpiezaActividad(36, 0);
    PonEstadoBeber(FASE_BOTELLA_ANDA, false);
}

void ComporAlemanScript::PonEstadoBeber(int32_t estado, bool dejaAnterior)
{
    Bicho* botella = args.act36.GetBicho();
    // Leaving a phase undoes what it started; the claim on the bottle lasts to the activity's end.
    if (dejaAnterior) RecogeBeber(*this);
    if (estado == FASE_BOTELLA_ANDA) {
        if (botella != nullptr && botella->GetPortador() == dueno) {
            PonEstadoBeber(FASE_BOTELLA_BEBE, false);
            return;
        }
        // Already claimed by another soldier: he returns before the walk is even stored, so that
        // ending the activity leaves the other's claim standing.
        if (botella == nullptr || botella->IsEstado(PALABRA_USO, USO_RESERVADA)) {
            VuelveARutina();
            return;
        }
    }
    PonFase(estado);
    switch (estado) {
    case FASE_BOTELLA_ANDA:
        PonIcono(ICONO_VA_A_ACTUAR, 50);
        if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        if (gestorMovimiento) gestorMovimiento->IrAPosicion(Destino(botella), 3.0f, 0, 0, 1, 7, 75);
        botella->PonEstado(PALABRA_USO, USO_RESERVADA);
        break;
    case FASE_BOTELLA_ESPERA:
        if (conoVision) conoVision->Detiene();
        PonContador(args.act36Datos, 0, TICKS_ESPERA_BOTELLA);
        break;
    case FASE_BOTELLA_COGE:
        PideAnimacion(Anim().coger);
        PonContador(args.act36Datos, 0, Frames(GetReproductor(), Anim().coger));
        PonContador(args.act36Datos, 1, FrameMarca(GetReproductor(), Anim().coger));
        break;
    case FASE_BOTELLA_BEBE: {
        if (gestorMovimiento) gestorMovimiento->Cancela();
        const int32_t a = PorPostura(Postura(dueno), Anim().beber);
        if (a >= 0) PideAnimacion(a);
        PonContador(args.act36Datos, 0, Frames(GetReproductor(), a));
        break;
    }
    default: break;
    }
}

void ComporAlemanScript::ActualizaBeberBotella()
{
    if (ReaccionaAEstimulo(true)) return;
    Bicho* botella = args.act36.GetBicho();
    auto aMano = [&] {
        return botella != nullptr && botella->GetPortador() == nullptr && dueno->BichoEnRadioManejo(botella);
    };
    switch (bloque.faseActividad) {
    case FASE_BOTELLA_ANDA: {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_EN_CURSO) {
            if (botella != nullptr && dueno->BichoEnRadioManejo(botella)) {
                gestorMovimiento->Cancela();
                if (botella->GetPortador() == nullptr)
                    PonEstadoBeber(FASE_BOTELLA_ESPERA, true);
                else
                    VuelveARutina();
            }
        } else if (e == GM_CONSEGUIDO) {
            if (aMano())
                PonEstadoBeber(FASE_BOTELLA_ESPERA, true);
            else
                VuelveARutina();
        } else if (e == GM_FALLIDO) {
            // An unreachable bottle: bottles are ignored for a while.
            if (sentidos) sentidos->FijaBloqueo(46, TICKS_OLVIDA_BOTELLAS);
            VuelveARutina();
        }
        break;
    }
    case FASE_BOTELLA_ESPERA: {
        const int32_t t = LeeContador(args.act36Datos, 0) - 1;
        PonContador(args.act36Datos, 0, t);
        if (t > 0) break;
        if (aMano() && PuedeCogerObjetoSoldado(dueno, botella))
            PonEstadoBeber(FASE_BOTELLA_COGE, true);
        else
            VuelveARutina();
        break;
    }
    case FASE_BOTELLA_COGE: {
        const int32_t t = LeeContador(args.act36Datos, 0) - 1;
        int32_t marca = LeeContador(args.act36Datos, 1);
        if (marca > 0) --marca;
        PonContador(args.act36Datos, 0, t);
        PonContador(args.act36Datos, 1, marca);
        if (marca == 0 && aMano() && PuedeCogerObjetoSoldado(dueno, botella)) {
            // The bottle waits to be drunk at his next idle gesture.
            flags |= SOLDADO_BEBIDA;
            ticksGesto = s_ticksHastaBeber.Valor();
            CogeObjetoSoldado(dueno, botella);
        }
        if (t <= 0) VuelveARutina();
        break;
    }
    case FASE_BOTELLA_BEBE: {
        const int32_t t = LeeContador(args.act36Datos, 0) - 1;
        PonContador(args.act36Datos, 0, t);
        if (t > 0) break;
        if (botella == nullptr) {
            VuelveARutina();
            break;
        }
        const bool drogada = botella->GetTipoCompor() == TIPO_BOTELLA_DROGADA;
        if (drogada) {
            flags |= SOLDADO_DORMIDO;
            Atonta(TICKS_EFECTO_BOTELLA);
        } else {
            Tambalea(TICKS_EFECTO_BOTELLA);
        }
        // The bottle is drunk: gone from the world.
        if (Bicho* portador = botella->GetPortador()) portador->QuitaObjeto(botella);
        if (g_Mundo != nullptr) g_Mundo->BorraBicho(botella);
        break;
    }
    default: break;
    }
}

void ComporAlemanScript::TerminaBeberBotella()
{
    // Walking to it, beside it or picking it up, the claim on the bottle is his own (he raised it on
    // setting out); drinking it, the bottle is in his hands. Either way the activity ends without
    // it being drunk, and the bottle is free for any soldier who sees it next.
    const int32_t fase = bloque.faseActividad;
    RecogeBeber(*this);
    Bicho* botella = args.act36.GetBicho();
    if (botella != nullptr && fase >= FASE_BOTELLA_ANDA && fase <= FASE_BOTELLA_BEBE)
        botella->QuitaEstado(PALABRA_USO, USO_RESERVADA);
}

// ---- Activity 27: tobacco -------------------------------------------------------------------------

void ComporAlemanScript::IniciaFumar(Bicho* tabaco)
{
    args.act27Byte = 0;
    if (tabaco == nullptr || dueno == nullptr) {
        VuelveARutina();
        return;
    }
    if (tabaco->GetPortador() == dueno) {
        // His own: smoked only standing still.
        const int32_t e = dueno->GetEstadoFisico();
        if (e != 1 && e != 11 && e != 16 && e != 17) {
            VuelveARutina();
            return;
        }
        args.act27Byte = 1;
    } else {
        if (!PuedeMoverse()) {
            Empareja(tabaco, TICKS_PAREJA_TABACO);
            if (sentidos) sentidos->FijaBloqueo(43, TICKS_SIN_SENUELOS);
            EncogeHombros();
            return;
        }
        if (GetPalabraObjeto(tabaco, 2) != 0) {
            VuelveARutina();
            return;
        }
    }
    const uint8_t propio = args.act27Byte;
    args.act27.Enlaza(tabaco);
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 27;
        AplazaHastaEnfundar(1);
        return;
    }
    args.act27Byte = propio;
    EmpiezaActividad(27, propio ? FASE_FUMANDO : FASE_TABACO_ANDA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    args.act27.Enlaza(tabaco);
    Empareja(tabaco, -1);
    if (propio) {
        EmpiezaAFumar(false);
        return;
    }
    if (tabaco->GetPortador() != nullptr) {
        VuelveARutina();
        return;
    }
    tabaco->RecibeEvento(EVENTO_RECLAMA, dueno);
    PonFase(FASE_TABACO_ANDA);
    PonIcono(ICONO_VA_A_ACTUAR, 25);
    if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    if (gestorMovimiento) gestorMovimiento->IrAPosicion(Destino(tabaco), 3.0f, 0, 0, 1, 7, 75);
}

// Winding down the current phase of activity 27.
static void RecogeFumar(ComporAlemanScript& s)
{
    switch (s.bloque.faseActividad) {
    case FASE_TABACO_ANDA: s.QuitaIcono(); break;
    case FASE_TABACO_COGE:
    case FASE_FUMANDO: s.CancelaAnimacion(); break;
    default: break;
    }
}

void ComporAlemanScript::EmpiezaAFumar(bool terminarAnterior)
{
    if (terminarAnterior) RecogeFumar(*this);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(FASE_FUMANDO);
    args.act27Palabras[2] = 1;
    const int32_t a = PorPostura(Postura(dueno), Anim().fumar[0]);
    if (a >= 0) PideAnimacion(a);
    // The first stage lasts as long as the standing one, whichever variant plays.
    args.act27Palabras[0] = Frames(GetReproductor(), Anim().fumar[0][0]);
}

void ComporAlemanScript::ActualizaFumar()
{
    if (ReaccionaAEstimulo(false)) return;
    Bicho* tabaco = BichoDeEnlace(args.act27);
    int32_t& ticksFumar = args.act27Palabras[0];
    int32_t& ticksCoger = args.act27Palabras[1];
    int32_t& etapa = args.act27Palabras[2];
    switch (bloque.faseActividad) {
    case FASE_TABACO_ANDA: {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO) {
            if (Vivo(tabaco) && tabaco->GetPortador() == nullptr && dueno->BichoEnRadioManejo(tabaco)) {
                RecogeFumar(*this);
                PonFase(FASE_TABACO_ESPERA);
                ticksFumar = tiempoTabaco;
            } else {
                VuelveARutina();
            }
        } else if (e == GM_FALLIDO) {
            if (sentidos) sentidos->FijaBloqueo(47, TICKS_OLVIDA_TABACO);
            VuelveARutina();
        }
        break;
    }
    case FASE_TABACO_ESPERA:
        if (ticksFumar-- != 0) break;
        if (!PuedeCogerObjetoSoldado(dueno, tabaco)) {
            VuelveARutina();
            break;
        }
        RecogeFumar(*this);
        if (gestorMovimiento) gestorMovimiento->Cancela();
        PonFase(FASE_TABACO_COGE);
        PideAnimacion(Anim().coger);
        ticksFumar = Frames(GetReproductor(), Anim().coger);
        ticksCoger = FrameMarca(GetReproductor(), Anim().coger);
        break;
    case FASE_TABACO_COGE:
        if (ticksCoger-- == 0 && Vivo(tabaco) && tabaco->GetPortador() == nullptr &&
            PuedeCogerObjetoSoldado(dueno, tabaco)) {
            CogeObjetoSoldado(dueno, tabaco);
            // His next idle gesture smokes it.
            ticksGesto = s_ticksHastaFumar.Valor();
        }
        if (ticksFumar-- == 0) VuelveARutina();
        break;
    case FASE_FUMANDO: {
        if (ticksFumar > 0) --ticksFumar;
        if (ticksFumar != 0) break;
        const int32_t postura = Postura(dueno);
        if (etapa == 1 || etapa == 2) {
            CancelaAnimacion();
            const int32_t a = PorPostura(postura, Anim().fumar[etapa]);
            ++etapa;
            if (a >= 0) PideAnimacion(a);
            ticksFumar = etapa == 2 ? s_tiempoFumando.Valor() : Frames(GetReproductor(), a);
        } else {
            CancelaAnimacion();
            etapa = 0;
            VuelveARutina();
        }
        break;
    }
    default: break;
    }
}

void ComporAlemanScript::TerminaFumar()
{
    RecogeFumar(*this);
    Desempareja();
    Bicho* tabaco = BichoDeEnlace(args.act27);
    if (!args.act27Byte && tabaco != nullptr) tabaco->RecibeEvento(EVENTO_SUELTA_RECLAMO, dueno);
    args.act27.Desenlaza();
}

// ---- Activity 34: the poisoned drink --------------------------------------------------------------
// The countdown of its phases is the shared activity word.

void ComporAlemanScript::IniciaVeneno()
{
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 34;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(34, FASE_DOSIS_1);
    if (disparador) {
        const int32_t e = disparador->estado;
        if (e == DISPARADOR_DISPARANDO || e == DISPARADOR_ENFUNDANDO || e == DISPARADOR_DESENFUNDANDO)
            disparador->Cancela();
    }
    if (conoVision) conoVision->VuelveAReposo();
    if (sentidos) sentidos->activo = 0;
    if (gestorMovimiento) gestorMovimiento->Cancela();
    switch (dosisVeneno) {
    case 0: FaseVeneno(FASE_DOSIS_1, false); break;
    case 1: FaseVeneno(FASE_DOSIS_2, false); break;
    default: FaseVeneno(FASE_DOSIS_3, false); break;
    }
    if (dosisVeneno < 3) ++dosisVeneno;
}

// Winding down the current phase of activity 34.
static void RecogeVeneno(ComporAlemanScript& s)
{
    s.PonEstadoVisible(2);
    if (s.bloque.faseActividad == FASE_DOSIS_1) s.CancelaAnimacion();
    if (s.bloque.faseActividad == FASE_RECUPERA) s.QuitaIcono();
}

void ComporAlemanScript::FaseVeneno(int32_t fase, bool terminarAnterior)
{
    if (terminarAnterior) RecogeVeneno(*this);
    PonFase(fase);
    switch (fase) {
    case FASE_DOSIS_1: {
        PonEstadoVisible(4);
        args.palabraCompartida = s_primeraDosis.Valor();
        const int32_t a = PorPostura(Postura(dueno), Anim().tambaleo);
        if (a >= 0) PideAnimacion(a);
        break;
    }
    case FASE_DOSIS_2: PonEstadoVisible(4); break;
    case FASE_DOSIS_3: PonEstadoVisible(3); break;
    case FASE_RECUPERA:
        PonEstadoVisible(2);
        if (conoVision) {
            conoVision->ActivaSentidoVista();
            conoVision->PonEstadoFijo();
        }
        if (sentidos) sentidos->activo = 1;
        args.palabraCompartida = TICKS_RECUPERA;
        PonIcono(ICONO_BUSCANDO, TICKS_ICONO_RECUPERA);
        break;
    default: break;
    }
}

void ComporAlemanScript::ActualizaVeneno()
{
    switch (bloque.faseActividad) {
    case FASE_DOSIS_1:
        if (args.palabraCompartida > 0) --args.palabraCompartida;
        if (args.palabraCompartida == 0) {
            CancelaAnimacion();
            FaseVeneno(FASE_RECUPERA, true);
        }
        break;
    case FASE_DOSIS_2: Atonta(TICKS_ATONTADO_SEGUNDA_DOSIS); break;
    case FASE_DOSIS_3: {
        EnviaImpacto(dueno, *dueno, PLANTILLA_IMPACTO_VENENO);
        Cae();
        break;
    }
    case FASE_RECUPERA:
        if (ReaccionaAEstimulo(true)) return;
        if (args.palabraCompartida > 0) --args.palabraCompartida;
        if (args.palabraCompartida == 0) VuelveARutina();
        break;
    default: break;
    }
}

void ComporAlemanScript::TerminaVeneno()
{
    RecogeVeneno(*this);
    if (conoVision) conoVision->ActivaSentidoVista();
    if (sentidos) sentidos->activo = 1;
}
