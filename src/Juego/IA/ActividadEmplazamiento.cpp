// A gunner and his mounted weapon: walking to the emplacement and boarding it (29), manning it
// (28), and firing it (30). The emplacement is driven only through the events it answers: 25
// turns it to a binary angle, 24 fires at a position, 26 stops firing. Its firing sector is read
// through `CaraArmaEstatica`.
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/CaraArmaEstatica.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/SentidosComun.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "base/RegistroCaras.h"

namespace {

constexpr int32_t FASE_SIRVIENDO = 0;
constexpr int32_t FASE_29_ANDA = 92;
constexpr int32_t FASE_29_A_BORDO = 93;
constexpr int32_t FASE_29_SUBE = 94;
constexpr int32_t FASE_30_ANDA = 95;
constexpr int32_t FASE_30_QUIETO = 96;
constexpr int32_t FASE_30_APUNTA = 97;
constexpr int32_t FASE_30_DISPARA = 98;
constexpr int32_t FASE_30_PAUSA = 99;
constexpr int32_t FASE_30_BARRE = 100;
constexpr int32_t FASE_30_REPOSO = 101;
constexpr int32_t FASE_30_A_PUNTO = 102;

constexpr int32_t TICKS_PAUSA = 40;
constexpr int32_t TICKS_BARRIDO = 50;
constexpr uint32_t TOLERANCIA_PUNTERIA = 59652323;  // 5 degrees
constexpr float CERCA_ARMA_2 = 150.0f * 150.0f;
constexpr float VELOCIDAD_GIRO_ARMA = 2000.0f;
constexpr uint32_t SOLICITUD_MIRAR = 146;
constexpr uint32_t SOLICITUD_SEGUIR = 73;
constexpr uint32_t DUENO_DEJA_ARMA = 0x4000;
constexpr uint32_t DUENO_FUERA = 0x21;
constexpr int32_t COMANDO_MIRA_EN_SITIO = 21;

// The events the emplacement answers.
constexpr int32_t EVENTO_DISPARA_A = 24;
constexpr int32_t EVENTO_GIRA_A = 25;
constexpr int32_t EVENTO_DEJA_DE_DISPARAR = 26;

struct GiroArma {
    uint32_t angulo;
    float velocidad;
};

void GiraArma(Bicho* arma, uint32_t angulo)
{
    if (arma == nullptr) return;
    GiroArma giro{angulo, VELOCIDAD_GIRO_ARMA};
    arma->RecibeEvento(EVENTO_GIRA_A, &giro);
}

// The binary angle from the owner to the point: atan2 scaled so that a full turn is 2^32.
uint32_t AnguloHacia(const Bicho* dueno, const Vector3D& punto)
{
    const Vector3D& p = dueno->GetPosicion();
    const double a = std::atan2(double(punto.y - p.y), double(punto.x - p.x)) * 2147483648.0 / M_PI;
    return uint32_t(int64_t(std::llround(a)));
}

bool Ocupado(const Disparador* d)
{
    const int32_t e = d != nullptr ? d->estado : DISPARADOR_NADA;
    return e == DISPARADOR_DISPARANDO || e == DISPARADOR_ENFUNDANDO || e == DISPARADOR_DESENFUNDANDO;
}

int32_t Postura(const Bicho* b)
{
    const EstadoLogico* l = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return l != nullptr ? l->GetEstado() : 0;
}

}  // namespace

void ComporAlemanScript::ReaccionaSinCamino()
{
    EntraComando(COMANDO_MIRA_EN_SITIO);
    if (conoVision) conoVision->PonEstadoFijo();
}

CaraArmaEstatica::~CaraArmaEstatica() = default;

namespace {
CaraArmaEstatica s_caraVacia;
CaraArmaEstatica* s_cara = nullptr;
bool Lleno() { return s_cara != nullptr; }
const AltaGrupoCara alta{"CaraArmaEstatica", "the firing sector of a mounted weapon", "vehicles", &Lleno};
}  // namespace

CaraArmaEstatica& GetCaraArmaEstatica() { return s_cara != nullptr ? *s_cara : s_caraVacia; }
void PonCaraArmaEstatica(CaraArmaEstatica* cara) { s_cara = cara; }

// ---- Shared pieces ------------------------------------------------------------------------------

int32_t ComporAlemanScript::EvaluaObjetivoArma(Bicho* entidad)
{
    if (entidad == nullptr) return 0;
    if (armaEstatica != nullptr &&
        ::sentidos::Distancia2(armaEstatica->GetPosicion(), entidad->GetPosicion()) < CERCA_ARMA_2)
        return 2;
    if (armaEstatica != nullptr &&
        GetCaraArmaEstatica().SectorContiene(armaEstatica, entidad->GetPosicion()) == SECTOR_FUERA)
        return 3;
    return 1;
}

// ---- Activity 29 --------------------------------------------------------------------------------

void ComporAlemanScript::IniciaIrAArma()
{
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 29;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(29, FASE_29_ANDA);
    if (dueno != nullptr && dueno->GetVehiculo() != nullptr) {
        PonFase(FASE_29_A_BORDO);
        return;
    }
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(FASE_29_ANDA);
    // Without an emplacement the walk fails at once.
    if (!gestorMovimiento || armaEstatica == nullptr ||
        gestorMovimiento->AproximaABicho(armaEstatica, 5.5f, 1, Postura(dueno), 0, 7, 1))
        ReaccionaSinCamino();
}

void ComporAlemanScript::ActualizaIrAArma()
{
    if (ReaccionaAEstimulo(true)) return;
    switch (bloque.faseActividad) {
    case FASE_29_ANDA: {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO) {
            gestorMovimiento->Cancela();
            PonFase(FASE_29_SUBE);
            if (dueno->GetPasajero() != nullptr && armaEstatica != nullptr)
                GetServiciosPasajeros().SubeA(dueno->GetPasajero(), armaEstatica, 0);
        } else if (e == GM_FALLIDO) {
            ReaccionaSinCamino();
        }
        break;
    }
    case FASE_29_SUBE: PonFase(FASE_29_A_BORDO); break;
    case FASE_29_A_BORDO:
        GiraArma(armaEstatica, uint32_t(args.act30Valor));
        IniciaServirArma();
        break;
    default: break;
    }
}

// ---- Activity 28 --------------------------------------------------------------------------------

void ComporAlemanScript::IniciaServirArma()
{
    if (TerminaEstado(4) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 28;
        AplazaHastaEnfundar(1);
        return;
    }
    if (dueno == nullptr || dueno->GetVehiculo() == nullptr) {
        IniciaIrAArma();
        return;
    }
    if (gestorMovimiento) gestorMovimiento->Cancela();
    EmpiezaActividad(28, FASE_SIRVIENDO);
    PonFase(FASE_SIRVIENDO);
}

void ComporAlemanScript::ActualizaServirArma()
{
    int32_t tipo = 0;
    if (sentidos && !sentidos->cola.IsVacia()) {
        Estimulo e;
        sentidos->cola.CopiaFrente(e);
        tipo = e.tipo;
    }
    if (ReaccionaAEstimulo(false)) AvisaIntendenciaArma(tipo);
}

// Out of the gun's seat to the standing slot, turned to the pending facing point when there is one.
static void SalDelArma(ComporAlemanScript& s)
{
    Bicho* d = s.GetDueno();
    if (d == nullptr || d->GetVehiculo() == nullptr || d->GetPasajero() == nullptr) return;
    if (s.args.reaccionEstimuloByte2) d->SetAngulo(AnguloHacia(d, s.args.reaccionEstimuloPos.posicion));
    GetServiciosPasajeros().CambiaAsiento(d->GetPasajero(), 1, s.args.reaccionEstimuloByte2 ? 1 : 0);
}

void ComporAlemanScript::TerminaServirArma() { SalDelArma(*this); }

// ---- Activity 30 --------------------------------------------------------------------------------

namespace {

// Leaving a state of activity 30 before another is entered.
void DejaFaseArma(ComporAlemanScript& s)
{
    if (s.bloque.faseActividad == FASE_30_DISPARA && s.GetSentidos())
        s.GetSentidos()->QuitaFlagsAlerta(ALERTA_ACTIVIDAD);
    if (s.GetGestorMovimiento()) s.GetGestorMovimiento()->Cancela();
}

bool Apuntado(const ComporAlemanScript& s, const Vector3D& punto)
{
    const Bicho* d = s.GetDueno();
    return DistanciaAngular(AnguloHacia(d, punto), d->GetAngulo()) <= TOLERANCIA_PUNTERIA;
}

}  // namespace

void ComporAlemanScript::ApuntaArma()
{
    Bicho* objetivo = args.act30Objetivo.GetBicho();
    if (objetivo == nullptr || dueno == nullptr) return;
    const Vector3D punto = args.act30Objetivo.GetPosicion().posicion;
    if (Apuntado(*this, punto)) {
        args.act30Byte = 1;
    } else {
        GiraArma(armaEstatica, AnguloHacia(dueno, punto));
        args.act30Byte = 0;
    }
}

void ComporAlemanScript::CambiaFaseArma(int32_t fase)
{
    DejaFaseArma(*this);
    PonFase(fase);
    switch (fase) {
    case FASE_30_APUNTA: ApuntaArma(); break;
    case FASE_30_DISPARA:
        if (sentidos) sentidos->PonFlagsAlerta(ALERTA_ACTIVIDAD);
        if (args.act30Objetivo.GetBicho() != nullptr) {
            PosicionObjetivo pos = args.act30Objetivo.GetPosicion();
            if (armaEstatica != nullptr) armaEstatica->RecibeEvento(EVENTO_DISPARA_A, &pos);
        } else {
            if (sentidos) sentidos->QuitaFlagsAlerta(ALERTA_ACTIVIDAD);
            PonFase(FASE_30_BARRE);
            args.act30Palabra = TICKS_BARRIDO;
        }
        break;
    case FASE_30_PAUSA: args.act30Palabra = TICKS_PAUSA; break;
    case FASE_30_BARRE: args.act30Palabra = TICKS_BARRIDO; break;
    case FASE_30_REPOSO: GiraArma(armaEstatica, uint32_t(args.act30Valor)); break;
    case FASE_30_A_PUNTO:
        if (dueno != nullptr && !Apuntado(*this, args.act30Pos.posicion))
            GiraArma(armaEstatica, AnguloHacia(dueno, args.act30Pos.posicion));
        args.act30Palabra = TICKS_BARRIDO;
        break;
    default: break;
    }
}

void ComporAlemanScript::IniciaDispararArma(const PosicionObjetivo& punto)
{
    args.act30Pos = punto;
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 30;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(30, FASE_30_ANDA);
    if (dueno == nullptr) return;
    if (dueno->GetVehiculo() == nullptr) {
        PonFase(FASE_30_ANDA);
        if (IsAlerta()) {
            if (gestorMovimiento && armaEstatica != nullptr)
                gestorMovimiento->AproximaABicho(armaEstatica, 5.5f, 1, Postura(dueno), 0, 7, 1);
            return;
        }
        if (dueno->GetPasajero() != nullptr && armaEstatica != nullptr)
            GetServiciosPasajeros().SubeA(dueno->GetPasajero(), armaEstatica, 0);
    }
    CambiaFaseArma(args.act30Pos.poligono != nullptr ? FASE_30_A_PUNTO : FASE_30_REPOSO);
}

bool ComporAlemanScript::LeeEstimuloArma()
{
    args.act30Objetivo.Limpia();
    if (!sentidos || sentidos->cola.IsVacia() || dueno == nullptr) return false;
    Estimulo e;
    sentidos->cola.CopiaFrente(e);
    const int32_t fase = bloque.faseActividad;
    switch (e.tipo) {
    case 1:
        // Only a sight lost without an entity matches the gun target just cleared.
        if (e.objetivo.GetBicho() == nullptr && args.act30Objetivo.GetBicho() == nullptr) {
            QuitaIcono();
            VuelveARutina();
            return true;
        }
        return false;
    case 4:
    case 7:
    case 8: {
        Bicho* objetivo = e.objetivo.GetBicho();
        if (objetivo == nullptr || objetivo->IsEstado(PALABRA_ENTIDAD, DUENO_FUERA) || Ocupado(GetDisparador()))
            return false;
        args.act30Objetivo.Asigna(e.objetivo);
        args.act30Objetivo2.Asigna(e.objetivo);
        if (EvaluaObjetivoArma(objetivo) == 1) {
            if (fase == FASE_30_QUIETO || (fase >= FASE_30_BARRE && fase <= FASE_30_A_PUNTO)) {
                CambiaFaseArma(FASE_30_APUNTA);
                if (conoVision) conoVision->MiraAObjetivo(args.act30Objetivo, SOLICITUD_MIRAR);
            }
            return false;
        }
        // Too near or outside the sector: he leaves the gun and attacks on foot.
        if (fase != FASE_30_ANDA && armaEstatica != nullptr)
            armaEstatica->RecibeEvento(EVENTO_DEJA_DE_DISPARAR, nullptr);
        const ReferenciaObjetivo objetivoAtaque = args.act30Objetivo;
        AtacaObjetivo(objetivoAtaque);
        if (conoVision) conoVision->Detiene();
        dueno->SetAngulo(AnguloHacia(dueno, objetivo->GetPosicion()));
        dueno->PonEstado(PALABRA_CRIATURA, DUENO_DEJA_ARMA);
        return true;
    }
    case 10:
    case 11: {
        const ReferenciaObjetivo sospechoso = e.objetivo;
        IniciaVigilarSospechoso(sospechoso);
        return true;
    }
    case 25:
    case 27:
    case 28:
        if (escuchaSonidos && fase != FASE_30_ANDA) {
            args.act30Pos = e.posicion;
            CambiaFaseArma(FASE_30_A_PUNTO);
        }
        return false;
    case 26:
        if (escuchaSonidos) {
            args.act30Pos = e.posicion;
            CambiaFaseArma(FASE_30_A_PUNTO);
        }
        return false;
    default: return false;
    }
}

void ComporAlemanScript::ActualizaDispararArma()
{
    if (LeeEstimuloArma()) {
        if (args.act30Objetivo.GetBicho() != nullptr && dueno != nullptr && dueno->GetVehiculo() != nullptr &&
            bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 30)
            ApuntaArma();
        return;
    }
    if (bloque.estado != SOLDADO_ACTIVIDAD || bloque.actividad != 30) return;
    auto sigue = [&] {
        if (conoVision && args.act30Objetivo.GetBicho() != nullptr)
            conoVision->SigueObjetivoPos(args.act30Objetivo.GetPosicion(), SOLICITUD_SEGUIR);
    };
    switch (bloque.faseActividad) {
    case FASE_30_ANDA: {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e != GM_CONSEGUIDO && e != GM_FALLIDO) break;
        if (dueno->GetPasajero() != nullptr && armaEstatica != nullptr)
            GetServiciosPasajeros().SubeA(dueno->GetPasajero(), armaEstatica, 0);
        CambiaFaseArma(args.act30Pos.poligono != nullptr ? FASE_30_A_PUNTO : FASE_30_REPOSO);
        break;
    }
    case FASE_30_APUNTA:
        sigue();
        CambiaFaseArma(args.act30Byte ? FASE_30_DISPARA : FASE_30_BARRE);
        break;
    case FASE_30_DISPARA:
        sigue();
        CambiaFaseArma(FASE_30_PAUSA);
        break;
    case FASE_30_PAUSA:
        sigue();
        if (--args.act30Palabra <= 0)
            CambiaFaseArma(args.act30Objetivo.GetBicho() != nullptr ? FASE_30_APUNTA : FASE_30_BARRE);
        break;
    case FASE_30_BARRE:
        if (args.act30Palabra > 0 && --args.act30Palabra == 0 && args.act30Objetivo.GetBicho() == nullptr &&
            !args.act30Objetivo2.IsVacia()) {
            if (Intendencia* intendencia = GetIntendenciaEnCurso()) {
                const PosicionObjetivo& p = args.act30Objetivo2.GetPosicion();
                const PosMundo pos{p.posicion.x, p.posicion.y, p.posicion.z, p.poligono};
                intendencia->NotificaEvento(args.act30Objetivo2.GetBicho(), &pos);
            }
            args.act30Objetivo2.Limpia();
        }
        break;
    case FASE_30_REPOSO: CambiaFaseArma(FASE_30_QUIETO); break;
    case FASE_30_A_PUNTO:
        if (--args.act30Palabra <= 0) CambiaFaseArma(FASE_30_BARRE);
        break;
    default: break;
    }
}

void ComporAlemanScript::TerminaDispararArma()
{
    args.act30Pos = {};
    const int32_t fase = bloque.faseActividad;
    if (fase != FASE_SIRVIENDO && fase != FASE_30_ANDA) SalDelArma(*this);
    if (fase == FASE_30_DISPARA && sentidos) sentidos->QuitaFlagsAlerta(ALERTA_ACTIVIDAD);
}
