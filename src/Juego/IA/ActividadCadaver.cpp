// Fallen characters: walking up to a body seen from afar and looking at it (5), the full discovery
// of a body, reported by voice, looked at, the bodies round it marked and the alarm shouted (6),
// and checking on a comrade, with the alarm when he is down (41).
#include <vector>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PasosMovimiento.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/LineasVista.h"
#include "Juego/Percepcion/Vista.h"

namespace {

constexpr int32_t FASE_5_ACERCA = 24;
constexpr int32_t FASE_5_MIRA = 25;
constexpr int32_t FASE_5_VIGILA = 26;
constexpr int32_t FASE_6_PRIMERA = 27;
constexpr int32_t FASE_6_SEGUNDA = 28;
constexpr int32_t FASE_6_MIRA = 29;
constexpr int32_t FASE_6_VIGILA = 30;
constexpr int32_t FASE_6_GRITA = 31;
constexpr int32_t FASE_6_RECUERDO = 32;
constexpr int32_t FASE_41_ACERCA = 141;
constexpr int32_t FASE_41_VIGILA = 142;
constexpr int32_t FASE_41_MIRA = 143;
constexpr int32_t FASE_41_GRITA = 144;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;  // the busy bit
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;
constexpr PalabraEstadoBicho PALABRA_COMPOR_DUENO = PALABRA_CRIATURA_2;
constexpr uint32_t DUENO_MARCA_INVASION = 0x10;
constexpr uint32_t DUENO_HUYENDO = 0x800000;
constexpr uint32_t FUERA = 0x21;  // dead or out of action

constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr uint32_t SOLICITUD_MIRAR = 73;
constexpr int32_t TICKS_BARRIDO = 25;
constexpr int32_t TICKS_BLOQUEO_CUERPOS = 3000;
constexpr int32_t TICKS_BLOQUEO_COMPANERO = 1000;
constexpr int32_t EVENTO_REVISADO = 183;
constexpr int32_t EVENTO_DESVANECE = 271;
constexpr int32_t TICKS_DESVANECER_CUERPO = 50;
constexpr float RADIO_CUERPOS_CUADRADO = 40.0f * 40.0f;
constexpr float ARRASTRE_CUADRADO = 10.0f * 10.0f;
constexpr int32_t ESTIMULOS_CUERPO[] = {30, 31, 35, 36};
constexpr int32_t ESTIMULO_COMPANERO = 37;

int32_t AnimacionMirarMuerto()
{
    static const int32_t indice = GetIndiceAnimacion("MIRAR_MUERTO");
    return indice;
}
int32_t AnimacionGritar()
{
    static const int32_t indice = GetIndiceAnimacion("GRITAR_ALARMA");
    return indice;
}

PosMundo Destino(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

bool Terminada(ReproductorAnimacion* r) { return r == nullptr || r->GetEstado() != REPRODUCTOR_EN_CURSO; }

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

bool Fuera(const Bicho* b) { return b == nullptr || b->IsEstado(PALABRA_ENTIDAD, FUERA); }

// The body's remembered position (the first one with a floor), when it keeps one.
bool Recuerdo(const Bicho* cuerpo, PosicionObjetivo& salida)
{
    if (cuerpo == nullptr) return false;
    const PosicionRecordada& r = cuerpo->GetPosicionMemoria();
    if (r.poligono == nullptr) return false;
    salida = {r.posicion, r.poligono};
    return true;
}

// The checked bicho is down: the third byte of the record its behaviour publishes. The bichos that
// carry the mark the senses turn into kind 37 are the covered pits, whose third byte is set once an
// enemy fell in; a soldier's public block is read the same way. Only those two records are known
// to be long enough.
bool CompaneroCaido(const Bicho* c)
{
    if (c == nullptr || c->GetDatosTipo() == nullptr) return false;
    if (c->GetTipoCompor() != TIPO_COMPOR_SOLDADO && c->GetTipoCompor() != TPB_TRAMPA_FOSO) return false;
    return static_cast<const uint8_t*>(c->GetDatosTipo())[2] != 0;
}

}  // namespace

// ---- Common -----------------------------------------------------------------------------------

Bicho* ComporAlemanScript::GetDescubridor(const Bicho* cuerpo)
{
    Bicho* d = cuerpo != nullptr ? cuerpo->GetReferenciaCompor(0) : nullptr;
    // A discoverer no longer in the world is none.
    if (d == nullptr || g_Mundo == nullptr || !g_Mundo->Listas().GetBichos().GetElementos().Contiene(d)) return nullptr;
    return d;
}

int32_t ComporAlemanScript::PosturaDueno() const
{
    const EstadoLogico* logico = dueno != nullptr ? dueno->GetEstadoLogico() : nullptr;
    return logico != nullptr ? logico->GetEstado() : 0;
}

void ComporAlemanScript::AndaA(const PosicionObjetivo& punto)
{
    if (bloque.estado != SOLDADO_COMANDO && dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    if (gestorMovimiento) gestorMovimiento->IrAPosicion(Destino(punto), 5.5f, 1, 0, 1, 7, 75);
}

PosicionObjetivo ComporAlemanScript::PuntoJuntoACuerpo(const PosicionObjetivo& cuerpo, float distancia) const
{
    const PosicionObjetivo yo{dueno->GetPosicion(), dueno->GetPoligono()};
    return PuntoADistanciaHacia(yo, cuerpo, distancia);
}

void ComporAlemanScript::MarcaCadaveresCercanos(Bicho* cadaver)
{
    if (cadaver == nullptr || g_Mundo == nullptr) return;
    const int32_t escenario = GetEscenarioDePoligono(cadaver->GetPoligono());
    std::vector<Bicho*> cercanos;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&g_Mundo->Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
        Bicho* b = it.Actual();
        if (b == nullptr || !b->IsEstado(PALABRA_ENTIDAD, FUERA)) continue;
        if (GetEscenarioDePoligono(b->GetPoligono()) != escenario) continue;
        if (Distancia2(b->GetPosicion(), cadaver->GetPosicion()) >= RADIO_CUERPOS_CUADRADO) continue;
        cercanos.push_back(b);
    }
    it.Termina();
    // The events go out once the walk is over: a body that fades may leave the list.
    for (Bicho* b : cercanos) {
        int32_t ticks = TICKS_DESVANECER_CUERPO;
        b->RecibeEvento(EVENTO_DESVANECE, &ticks);
        if (sentidos) sentidos->MarcaCuerpoAtendido(b);
    }
}

// A start that must wait for the weapon to be holstered is stored and replayed.
bool ComporAlemanScript::AplazaCadaver(int32_t numero, int32_t flagsFin)
{
    if (TerminaEstado(flagsFin) != 1) return false;
    peticionPendiente = 2;
    actividadPendiente = numero;
    AplazaHastaEnfundar(1);
    return true;
}

// ---- Activity 5 -------------------------------------------------------------------------------

void ComporAlemanScript::IniciaMirarCadaver(const ReferenciaObjetivo& ref)
{
    args.act5.enlace.Enlaza(ref.GetBicho());
    args.act5.pos = ref.GetPosicion();
    if (AplazaCadaver(5, 0)) return;
    EmpiezaActividad(5, FASE_5_ACERCA);
    if (!PuedeMoverse()) {
        if (sentidos) {
            sentidos->MarcaCuerpoAtendido(BichoDeEnlace(args.act5.enlace));
            for (int32_t t : ESTIMULOS_CUERPO) sentidos->FijaBloqueo(t, TICKS_BLOQUEO_CUERPOS);
        }
        EncogeHombros();
        return;
    }
    PonFase(FASE_5_ACERCA);
    AndaA(PuntoJuntoACuerpo(args.act5.pos, -10.0f));
}

void ComporAlemanScript::ActualizaMirarCadaver()
{
    if (ReaccionaAEstimulo(false)) return;
    switch (bloque.faseActividad) {
    case FASE_5_ACERCA: {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        Bicho* cuerpo = BichoDeEnlace(args.act5.enlace);
        const bool quieto = cuerpo != nullptr && cuerpo->GetPoligono() == args.act5.pos.poligono &&
                            cuerpo->GetPosicion().x == args.act5.pos.posicion.x &&
                            cuerpo->GetPosicion().y == args.act5.pos.posicion.y &&
                            cuerpo->GetPosicion().z == args.act5.pos.posicion.z;
        if (e == GM_CONSEGUIDO && quieto) {
            PonFase(FASE_5_MIRA);
            dueno->SetMotorEvitaBichos(0);
            PideAnimacion(AnimacionMirarMuerto());
        } else if (e == GM_CONSEGUIDO || e == GM_FALLIDO) {
            PonFase(FASE_5_VIGILA);
            if (conoVision) conoVision->PonEstadoFijo();
        }
        return;
    }
    case FASE_5_MIRA:
        if (!Terminada(reproductor.get())) return;
        dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
        dueno->SetMotorEvitaBichos(1);
        CancelaAnimacion();
        PonFase(FASE_5_VIGILA);
        if (conoVision) conoVision->PonEstadoFijo();
        return;
    case FASE_5_VIGILA: {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t == 1 || t == 2) VuelveARutina();
        return;
    }
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaMirarCadaver()
{
    if (dueno == nullptr) return;
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (bloque.faseActividad == FASE_5_MIRA) {
        dueno->SetMotorEvitaBichos(1);
        CancelaAnimacion();
    }
}

// ---- Activity 6 -------------------------------------------------------------------------------

// The activity's own words, kept in its saved record.
uint8_t& ComporAlemanScript::Act6Byte(int32_t i) { return args.act6Bytes[i]; }

void ComporAlemanScript::IniciaDescubrirCadaver(const ReferenciaObjetivo& ref)
{
    Bicho* cuerpo = ref.GetBicho();
    if (cuerpo == nullptr || GetDescubridor(cuerpo) == dueno ||
        dueno->IsEstado(PALABRA_COMPOR_DUENO, DUENO_MARCA_INVASION)) {
        VuelveARutina();
        return;
    }
    args.act6.enlace.Enlaza(cuerpo);
    args.act6.pos = ref.GetPosicion();
    if (AplazaCadaver(6, 1)) return;
    EmpiezaActividad(6, FASE_6_PRIMERA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonIcono(ICONO_VA_A_ACTUAR, 15);
    if (cuerpo->GetBandoActual() == dueno->GetBandoActual() && GetDescubridor(cuerpo) == nullptr) {
        Grita(VOZ_CADAVER);
    }
    if (!PuedeMoverse()) {
        Empareja(cuerpo, TICKS_BARRIDO);
        if (sentidos)
            for (int32_t t : ESTIMULOS_CUERPO) sentidos->FijaBloqueo(t, TICKS_BLOQUEO_CUERPOS);
        EncogeHombros();
        VuelveARutina();
        return;
    }
    Empareja(cuerpo, -1);
    PosicionObjetivo recuerdo;
    if (cuerpo->GetBandoActual() == 1 && !Recuerdo(cuerpo, recuerdo)) {
        EntraFaseRecuerdo();
        return;
    }
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    PonFase(FASE_6_PRIMERA);
    Act6Byte(0) = 0;  // arrived
    AndaA(PuntoJuntoACuerpo(args.act6.pos, 40.0f));
}

void ComporAlemanScript::EntraFaseVigila6(bool gritar)
{
    PonFase(FASE_6_VIGILA);
    Act6Byte(1) = gritar ? 1 : 0;
    if (conoVision) conoVision->PonEstadoFijo();
    PonIcono(ICONO_BUSCANDO, -1);
}

void ComporAlemanScript::EntraFaseMira6()
{
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(FASE_6_MIRA);
    dueno->SetMotorEvitaBichos(0);
    args.act6Palabras[0] = tiempoCadaver;
}

void ComporAlemanScript::EntraFaseRecuerdo()
{
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    PonFase(FASE_6_RECUERDO);
    Act6Byte(2) = 0;  // following the remembered position
    Act6Byte(3) = 0;  // the sight to it was blocked
    Bicho* cuerpo = BichoDeEnlace(args.act6.enlace);
    PosicionObjetivo recuerdo;
    if (Recuerdo(cuerpo, recuerdo) && IsEnMiEscenario(recuerdo)) {
        Vector3D ojo = dueno->GetPosicion();
        ojo.z += medidas_peaton::AlturaVolumen(dueno);
        Act6Byte(3) = IsLineaLibre(ojo, dueno->GetPoligono(), recuerdo.posicion, dueno, cuerpo) ? 0 : 1;
        if (conoVision) conoVision->SigueObjetivoPos(recuerdo, SOLICITUD_MIRAR);
        Act6Byte(2) = 1;
    }
    AndaA(args.act6.pos);
    Act6Byte(4) = 0;  // the one stop to turn
    args.act6Palabras[1] = 0;
}

void ComporAlemanScript::EntraFaseGrita6()
{
    Bicho* cuerpo = BichoDeEnlace(args.act6.enlace);
    Bicho* descubridor = GetDescubridor(cuerpo);
    const bool descubridorVivo = descubridor != nullptr && !Fuera(descubridor);
    if (cuerpo != nullptr && !descubridorVivo) cuerpo->SetReferenciaCompor(0, dueno);
    if (cuerpo == nullptr || cuerpo->GetBandoActual() != 1 || !DaLaAlarma(false) || descubridorVivo) {
        VuelveARutina();
        return;
    }
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    PonFase(FASE_6_GRITA);
    DaLaAlarma(false);
    PideAnimacion(AnimacionGritar());
}

void ComporAlemanScript::ActualizaDescubrirCadaver()
{
    if (ReaccionaAEstimulo(true)) return;
    Bicho* cuerpo = BichoDeEnlace(args.act6.enlace);
    const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    int32_t& ticks = args.act6Palabras[0];
    switch (bloque.faseActividad) {
    case FASE_6_PRIMERA:
        if (!Act6Byte(0)) {
            if (e == GM_CONSEGUIDO) {
                Act6Byte(0) = 1;
                ticks = TICKS_BARRIDO;
                if (conoVision) conoVision->IniciaBarridoAmplio(2);
            } else if (e == GM_FALLIDO) {
                EntraFaseVigila6(false);
            }
            return;
        }
        if (ticks <= 0) {
            PonFase(FASE_6_SEGUNDA);
            AndaA(PuntoJuntoACuerpo(args.act6.pos, -10.0f));
        }
        --ticks;
        return;
    case FASE_6_SEGUNDA:
        if (e == GM_CONSEGUIDO) {
            if (cuerpo == nullptr || Distancia2(cuerpo->GetPosicion(), args.act6.pos.posicion) >= ARRASTRE_CUADRADO) {
                VuelveARutina();
                return;
            }
            EntraFaseMira6();
        } else if (e == GM_FALLIDO) {
            EntraFaseVigila6(false);
        }
        return;
    case FASE_6_MIRA:
        if (ticks == 0) PideAnimacion(AnimacionMirarMuerto());
        if (ticks < 0 && Terminada(reproductor.get())) {
            CancelaAnimacion();
            MarcaCadaveresCercanos(cuerpo);
            EntraFaseVigila6(true);
            return;
        }
        --ticks;
        return;
    case FASE_6_VIGILA: {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t != 1 && t != 2) return;
        QuitaIcono();
        if (PosturaDueno() != 6 && Act6Byte(1))
            EntraFaseGrita6();
        else
            VuelveARutina();
        return;
    }
    case FASE_6_GRITA:
        if (dueno->TieneAnimacion(AnimacionGritar()) && reproductor &&
            reproductor->IsEnMarca(AnimacionGritar(), nullptr) && cuerpo != nullptr && cuerpo->GetBandoActual() == 1)
            DaLaAlarma(false);
        if (Terminada(reproductor.get())) {
            CancelaAnimacion();
            VuelveARutina();
        }
        return;
    case FASE_6_RECUERDO: {
        int32_t& giro = args.act6Palabras[1];
        if (giro != 0 && !Act6Byte(4)) {
            if (++giro > 5) {
                AndaA(args.act6.pos);
                Act6Byte(4) = 1;
                giro = 0;
            }
            return;
        }
        if (e == GM_CONSEGUIDO) {
            EntraFaseMira6();
            return;
        }
        if (e == GM_FALLIDO) {
            EntraFaseVigila6(false);
            return;
        }
        PosicionObjetivo recuerdo;
        const bool hay = Recuerdo(cuerpo, recuerdo);
        Vista* vista = dueno->GetVista();
        if (Act6Byte(3) && !Act6Byte(4) && giro == 0 && hay && vista != nullptr && vista->VePunto(Destino(recuerdo))) {
            if (gestorMovimiento) gestorMovimiento->Cancela();
            if (conoVision) conoVision->MiraAPosicion(recuerdo, SOLICITUD_MIRAR);
            const Vector3D& yo = dueno->GetPosicion();
            dueno->SetPosicion(yo, dueno->GetPoligono(),
                               PasosMovimiento::Rumbo(yo.x, yo.y, recuerdo.posicion.x, recuerdo.posicion.y));
            giro = 1;
            return;
        }
        const bool enEscenario = cuerpo != nullptr && GetEscenarioDePoligono(cuerpo->GetPoligono()) ==
                                                          GetEscenarioDePoligono(dueno->GetPoligono());
        if (Act6Byte(2) && !enEscenario) {
            if (conoVision) conoVision->Barre();
            Act6Byte(2) = 0;
        } else if (!Act6Byte(2) && enEscenario && hay) {
            if (conoVision) conoVision->SigueObjetivoPos(recuerdo, SOLICITUD_MIRAR);
            Act6Byte(2) = 1;
        }
        return;
    }
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaDescubrirCadaver()
{
    if (dueno == nullptr) return;
    dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (bloque.faseActividad == FASE_6_MIRA) dueno->SetMotorEvitaBichos(1);
    CancelaAnimacion();
    // The pairing held until released goes; a timed one runs out by itself.
    if (ticksPareja == -1) Desempareja();
    Act6Byte(1) = 0;
    QuitaIcono();
}

// ---- Activity 41 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaRevisarCompanero(Bicho* companero)
{
    args.act41 = companero;
    if (AplazaCadaver(41, 0)) return;
    EmpiezaActividad(41, FASE_41_ACERCA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (!PuedeMoverse()) {
        Empareja(companero, TICKS_BARRIDO);
        if (sentidos) sentidos->FijaBloqueo(ESTIMULO_COMPANERO, TICKS_BLOQUEO_CUERPOS);
        EncogeHombros();
        return;
    }
    Empareja(companero, -1);
    PonFase(FASE_41_ACERCA);
    if (gestorMovimiento && companero != nullptr) gestorMovimiento->AproximaABicho(companero, 5.5f, 1, 0, 2, 7, 75);
}

void ComporAlemanScript::EntraFaseVigila41()
{
    PonFase(FASE_41_VIGILA);
    if (conoVision) conoVision->PonEstadoFijo();
    PonIcono(ICONO_VA_A_ACTUAR, 15);
}

void ComporAlemanScript::ActualizaRevisarCompanero()
{
    if (ReaccionaAEstimulo(false)) return;
    Bicho* companero = args.act41;
    switch (bloque.faseActividad) {
    case FASE_41_ACERCA: {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO) {
            if (companero != nullptr) companero->RecibeEvento(EVENTO_REVISADO, dueno);
            if (CompaneroCaido(companero)) {
                PonFase(FASE_41_MIRA);
                PideAnimacion(AnimacionMirarMuerto());
            } else {
                EntraFaseVigila41();
            }
        } else if (e == GM_FALLIDO) {
            if (sentidos) sentidos->FijaBloqueo(ESTIMULO_COMPANERO, TICKS_BLOQUEO_COMPANERO);
            VuelveARutina();
        }
        return;
    }
    case FASE_41_VIGILA: {
        const int32_t t = conoVision ? conoVision->GetTipoEstado() : 1;
        if (t == 1) {
            QuitaIcono();
            if (CompaneroCaido(companero)) {
                PonFase(FASE_41_GRITA);
                PideAnimacion(AnimacionGritar());
                if (!dueno->TieneAnimacion(AnimacionGritar())) DaLaAlarma(false);
            } else {
                VuelveARutina();
            }
        } else if (t == 2) {
            QuitaIcono();
            VuelveARutina();
        }
        return;
    }
    case FASE_41_MIRA:
        if (!Terminada(reproductor.get())) return;
        CancelaAnimacion();
        EntraFaseVigila41();
        return;
    case FASE_41_GRITA:
        if (reproductor && reproductor->IsEnMarca(AnimacionGritar(), nullptr)) DaLaAlarma(false);
        if (Terminada(reproductor.get())) {
            CancelaAnimacion();
            VuelveARutina();
        }
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaRevisarCompanero()
{
    if (bloque.faseActividad == FASE_41_VIGILA && conoVision) conoVision->Reposo();
    if (bloque.faseActividad == FASE_41_MIRA || bloque.faseActividad == FASE_41_GRITA) CancelaAnimacion();
    if (ticksPareja == -1) Desempareja();
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, DUENO_HUYENDO);
}
