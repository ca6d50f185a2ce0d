// Activity 37: the melee hit. The soldier closes in on his target and strikes it ("GOLPEAR",
// "GOLPEAR_2", or the kick "GOLPEAR_PATADA" against a target on the ground) again and again while
// it stays in reach; he follows a target that moves away, searches where it was heading, and gives
// up or raises the alarm when it escapes.
//
// Every tick the senses' front stimulus becomes a word of target flags; each state owns a short
// ordered table of {flag mask, next state, leave the current state}, and the first entry whose
// mask meets the flags changes the state.
#include <cmath>
#include <cstring>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GestorMovimiento.h"

// One entry of a state's transition table.
struct TransicionGolpe {
    uint32_t mascara;
    int32_t estado;
    bool sale;
};

void RegistraSeguimiento(RegistroObjetivoPos& s, const ReferenciaObjetivo& objetivo);
void RegistraSeguimientoPos(RegistroObjetivoPos& s, const PosicionObjetivo& p);
bool PrediccionSeguimiento(const RegistroObjetivoPos& s, PosicionObjetivo& salida);

namespace {

constexpr int32_t GO_ESPERA = 127;
constexpr int32_t GO_ACERCA = 128;
constexpr int32_t GO_GOLPEA = 129;
constexpr int32_t GO_BUSCA = 130;
constexpr int32_t GO_VIGILA = 131;
constexpr int32_t GO_INALCANZABLE = 132;

// Target flags.
constexpr uint32_t OB_NOTICIAS = 0x1;
constexpr uint32_t OB_CERCA = 0x2;
constexpr uint32_t OB_LEJOS = 0x4;
constexpr uint32_t OB_MOVIDO = 0x8;
constexpr uint32_t OB_SIN_NOTICIAS = 0x10;
constexpr uint32_t OB_BUSCANDO = 0x80;
constexpr uint32_t OB_SIN_NOTICIAS_2 = 0x1000000;
constexpr uint32_t OB_CONSERVADOS = 0x3f000000;
constexpr uint32_t OB_ALARMA = 0x10000000 | 0x20000000;
constexpr uint32_t OB_SIN_ESTIMULO = OB_SIN_NOTICIAS_2 | OB_SIN_NOTICIAS;

constexpr float CERCA_2 = 900.0f;
constexpr float CAMINO_LARGO = 600.0f;
constexpr int32_t TICKS_TRAS_GOLPES = 40;
constexpr int32_t TICKS_GOLPE = 25;
constexpr int32_t TICKS_VIGILA = 85;
constexpr int32_t TICKS_INALCANZABLE = 100;
constexpr int32_t TICKS_ICONO_CUENTA = 50;
constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t ESTADO_EN_SUELO = 11;
constexpr int32_t IMPACTO_GOLPE = 21;
constexpr uint32_t RUIDO_GOLPE = 0x43414355;  // "CACU"
constexpr float VELOCIDAD = 5.5f;

constexpr TransicionGolpe T_ESPERA[] = {{OB_SIN_NOTICIAS, GO_BUSCA, true}, {OB_MOVIDO, GO_ACERCA, true}};
constexpr TransicionGolpe T_ACERCA[] = {
    {OB_SIN_NOTICIAS, GO_BUSCA, false}, {OB_MOVIDO, GO_ACERCA, false}, {OB_CERCA, GO_GOLPEA, true}};
constexpr TransicionGolpe T_GOLPEA_ANTES[] = {{OB_SIN_NOTICIAS, GO_BUSCA, true}};
constexpr TransicionGolpe T_GOLPEA_DESPUES[] = {{OB_LEJOS, GO_ACERCA, true}};
constexpr TransicionGolpe T_BUSCA[] = {{OB_CERCA, GO_GOLPEA, true},
                                       {OB_LEJOS, GO_ACERCA, false},
                                       {0xe000000, GO_BUSCA, false},
                                       {0x20000000, GO_BUSCA, false},
                                       {0x10000000, GO_BUSCA, false}};
constexpr TransicionGolpe T_VIGILA[] = {{OB_CERCA, GO_GOLPEA, true}, {OB_LEJOS, GO_ACERCA, true}};
constexpr TransicionGolpe T_INALCANZABLE_ANTES[] = {{OB_SIN_NOTICIAS, GO_BUSCA, true}};
constexpr TransicionGolpe T_INALCANZABLE_DESPUES[] = {{OB_CERCA, GO_GOLPEA, true}, {OB_LEJOS, GO_ACERCA, true}};

template <size_t N>
constexpr int32_t Cuenta(const TransicionGolpe (&)[N])
{
    return int32_t(N);
}

int32_t AnimacionGolpe(const char* nombre) { return GetIndiceAnimacion(nombre); }

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

constexpr double PI = 3.14159265358979323846;

}  // namespace

// The three words of the activity's saved data: the target flags, the hit timer, the countdown.
namespace {
struct DatosGolpe {
    uint32_t flags;
    int32_t ticksGolpe;
    int32_t cuenta;
};
DatosGolpe Lee(const uint8_t (&datos)[12])
{
    DatosGolpe d;
    std::memcpy(&d, datos, sizeof d);
    return d;
}
void Escribe(uint8_t (&datos)[12], const DatosGolpe& d) { std::memcpy(datos, &d, sizeof d); }
}  // namespace

void ComporAlemanScript::OrientaHacia(const Vector3D& punto)
{
    if (dueno == nullptr || dueno->GetMotor() == nullptr) return;
    // While he walks, the walk steers him: a turn of the motor then would end the walk's step
    // before its edge is reached, and the walk would fail on the next one.
    if (gestorMovimiento && gestorMovimiento->GetEstado() == GM_EN_CURSO) return;
    const Vector3D& p = dueno->GetPosicion();
    const double dx = punto.x - p.x, dy = punto.y - p.y;
    if (dx == 0.0 && dy == 0.0) return;
    double a = std::atan2(dy, dx);
    if (a < 0) a += 2.0 * PI;
    const uint32_t rumbo = uint32_t(int64_t(a / (2.0 * PI) * 4294967296.0) & 0xffffffffll);
    GetServiciosConsultasBicho().GiraMotorHacia(dueno->GetMotor(), rumbo);
}

bool ComporAlemanScript::AplicaTransiciones(uint32_t objetivoFlags, const TransicionGolpe* tabla, int32_t cuenta)
{
    for (int32_t i = 0; i < cuenta; ++i) {
        if ((tabla[i].mascara & objetivoFlags) == 0) continue;
        CambiaEstadoGolpear(tabla[i].estado, tabla[i].sale);
        return true;
    }
    return false;
}

void ComporAlemanScript::IniciaGolpear(const ReferenciaObjetivo& objetivo)
{
    if (TerminaEstado(0) == 1) {
        args.act37.Asigna(objetivo);
        peticionPendiente = 2;
        actividadPendiente = 37;
        AplazaHastaEnfundar(1);
        return;
    }
    args.act37.Asigna(objetivo);
    args.act37Pos = {};
    RegistraSeguimiento(args.act37Pos, args.act37);
    DatosGolpe d{OB_NOTICIAS, 0, 0};
    Escribe(args.act37Datos, d);
    EmpiezaActividad(37, 0);
    CambiaEstadoGolpear(alertado == 1 ? GO_ACERCA : GO_ESPERA, false);
}

// Turns the target's news into the flags; true when the tick was handed to the reaction.
bool ComporAlemanScript::LeeEstimuloGolpear()
{
    DatosGolpe d = Lee(args.act37Datos);
    d.flags &= OB_CONSERVADOS | OB_SIN_NOTICIAS;
    if (!sentidos || sentidos->cola.IsVacia()) {
        d.flags = OB_SIN_ESTIMULO;
        Escribe(args.act37Datos, d);
        return false;
    }
    Estimulo e;
    sentidos->cola.CopiaFrente(e);
    Bicho* suyo = e.objetivo.GetBicho();
    bool actualizado = false;
    auto registra = [&](const PosicionObjetivo& pos, uint32_t bits) {
        PosicionObjetivo prevista;
        const bool hayPrevista = PrediccionSeguimiento(args.act37Pos, prevista);
        if (!hayPrevista || Distancia2(prevista.posicion, pos.posicion) > 1.0f) bits |= OB_MOVIDO;
        RegistraSeguimientoPos(args.act37Pos, pos);
        d.flags = (d.flags & ~(OB_CERCA | OB_LEJOS | OB_SIN_NOTICIAS | OB_CONSERVADOS)) | bits;
        actualizado = true;
    };
    switch (e.tipo) {
    case 1:
        if (suyo != nullptr && suyo == args.act37.GetBicho()) {
            QuitaIcono();
            VuelveARutina();
            return true;
        }
        break;
    case 4:
    case 6:
    case 7: {
        sentidos->cola.ExtraeFrente(nullptr);
        args.act37.Asigna(e.objetivo);
        // Another character's track starts anew: a prediction from the places of two characters
        // would point nowhere.
        if (args.act37Pos.bicho != args.act37.GetBicho()) args.act37Pos.palabra = 0;
        args.act37Pos.bicho = args.act37.GetBicho();
        const PosicionObjetivo& pos = args.act37.GetPosicion();
        const float d2 = dueno != nullptr ? Distancia2(dueno->GetPosicion(), pos.posicion) : 0.0f;
        registra(pos, OB_NOTICIAS | (d2 >= CERCA_2 ? OB_LEJOS : OB_CERCA));
        break;
    }
    case 27:
        if (suyo != nullptr && suyo == args.act37.GetBicho()) {
            registra(e.posicion.poligono != nullptr ? e.posicion : e.objetivo.GetPosicion(),
                     OB_NOTICIAS | OB_LEJOS | OB_MOVIDO);
            break;
        }
        ReaccionaAEstimulo(true);
        return true;
    case 8:
    case 18: break;
    default: ReaccionaAEstimulo(true); return true;
    }
    if (!actualizado) d.flags = OB_SIN_ESTIMULO;
    Escribe(args.act37Datos, d);
    return false;
}

void ComporAlemanScript::ActualizaGolpear()
{
    if (LeeEstimuloGolpear()) return;
    if (bloque.estado != SOLDADO_ACTIVIDAD || bloque.actividad != 37) return;
    DatosGolpe d = Lee(args.act37Datos);
    if (d.cuenta > 0) --d.cuenta;
    Escribe(args.act37Datos, d);
    const uint32_t f = d.flags;
    PosicionObjetivo prevista;
    const bool hayPrevista = PrediccionSeguimiento(args.act37Pos, prevista);
    auto orienta = [&] {
        if ((f & OB_NOTICIAS) && hayPrevista) OrientaHacia(prevista.posicion);
    };
    switch (bloque.faseActividad) {
    case GO_ESPERA:
        if (AplicaTransiciones(f, T_ESPERA, Cuenta(T_ESPERA))) {
            EntraEnCombate();
            return;
        }
        orienta();
        if (d.cuenta > 0) {
            --d.cuenta;
            Escribe(args.act37Datos, d);
            const int32_t icono =
                tiempoApuntandoFijo > 0 ? int32_t(float(d.cuenta) / float(tiempoApuntandoFijo) * 20.0f) : 0;
            PonIcono(icono, TICKS_ICONO_CUENTA);
            if (d.cuenta == 0) {
                EntraEnCombate();
                CambiaEstadoGolpear(GO_ACERCA, true);
            }
        }
        return;
    case GO_ACERCA: {
        if (AplicaTransiciones(f, T_ACERCA, Cuenta(T_ACERCA))) return;
        orienta();
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO)
            CambiaEstadoGolpear(GO_ACERCA, false);
        else if (e == GM_FALLIDO)
            CambiaEstadoGolpear(GO_INALCANZABLE, true);
        return;
    }
    case GO_GOLPEA: {
        if (AplicaTransiciones(f, T_GOLPEA_ANTES, Cuenta(T_GOLPEA_ANTES))) return;
        if ((f & OB_NOTICIAS) && hayPrevista) {
            OrientaHacia(prevista.posicion);
            if (gestorMovimiento) gestorMovimiento->EncararPunto(prevista.posicion.x, prevista.posicion.y, 0);
        }
        --d.ticksGolpe;
        Escribe(args.act37Datos, d);
        Bicho* objetivo = args.act37.GetBicho();
        const int32_t marca = reproductor ? reproductor->GetFrameMarca(AnimacionGolpe("GOLPEAR"), nullptr) : -1;
        if ((f & OB_CERCA) && objetivo != nullptr && dueno != nullptr && d.ticksGolpe == marca &&
            Distancia2(dueno->GetPosicion(), objetivo->GetPosicion()) < distanciaGolpeJaimito2) {
            EnviaImpacto(dueno, *objetivo, IMPACTO_GOLPE);
            EmiteRuido(RUIDO_GOLPE, dueno->GetPosicion(), dueno->GetPoligono(), dueno);
        }
        if (d.ticksGolpe <= 0) {
            d.cuenta = TICKS_TRAS_GOLPES;
            d.ticksGolpe = TICKS_GOLPE;
            Escribe(args.act37Datos, d);
            if (!AplicaTransiciones(f, T_GOLPEA_DESPUES, Cuenta(T_GOLPEA_DESPUES)))
                CambiaEstadoGolpear(GO_GOLPEA, true);
        }
        return;
    }
    case GO_BUSCA: {
        if (AplicaTransiciones(f, T_BUSCA, Cuenta(T_BUSCA))) return;
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO || e == GM_FALLIDO) CambiaEstadoGolpear(GO_VIGILA, true);
        return;
    }
    case GO_VIGILA:
        if (AplicaTransiciones(f, T_VIGILA, Cuenta(T_VIGILA))) return;
        if (d.cuenta == 0) VuelveARutina();
        return;
    case GO_INALCANZABLE:
        orienta();
        if (AplicaTransiciones(f, T_INALCANZABLE_ANTES, Cuenta(T_INALCANZABLE_ANTES)) || d.cuenta > 0) return;
        if (!AplicaTransiciones(f, T_INALCANZABLE_DESPUES, Cuenta(T_INALCANZABLE_DESPUES))) VuelveARutina();
        return;
    default: return;
    }
}

void ComporAlemanScript::CambiaEstadoGolpear(int32_t estado, bool saleDelActual)
{
    if (saleDelActual) {
        switch (bloque.faseActividad) {
        case GO_ESPERA: QuitaIcono(); break;
        case GO_ACERCA:
            if (gestorMovimiento) gestorMovimiento->Cancela();
            break;
        case GO_GOLPEA:
            animacionEspecial = -1;
            if (reproductor) reproductor->Para();
            break;
        case GO_BUSCA: {
            if (gestorMovimiento) gestorMovimiento->Cancela();
            DatosGolpe d = Lee(args.act37Datos);
            d.flags &= ~OB_BUSCANDO;
            Escribe(args.act37Datos, d);
            break;
        }
        case GO_VIGILA:
            if (conoVision) conoVision->Detiene();
            QuitaIcono();
            break;
        default: break;
        }
    }
    PonFase(estado);
    DatosGolpe d = Lee(args.act37Datos);
    PosicionObjetivo prevista;
    const bool hayPrevista = PrediccionSeguimiento(args.act37Pos, prevista);
    auto orienta = [&] {
        if ((d.flags & OB_NOTICIAS) && hayPrevista) OrientaHacia(prevista.posicion);
    };
    // The walk to the prediction: false when it failed at once; `largo` when the path is much
    // longer than the straight line (or the prediction lies in another scene).
    auto anda = [&](bool& largo) {
        largo = false;
        if (!gestorMovimiento || !hayPrevista || dueno == nullptr) return false;
        if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_CRIATURA, 0x10);
        const float camino = gestorMovimiento->CalculaDistanciaCamino(AMundo(prevista), 7, 75);
        if (gestorMovimiento->IrAPosicion(AMundo(prevista), VELOCIDAD, 1, 0, 1, 7, 75)) return false;
        const float recta2 = Distancia2(dueno->GetPosicion(), prevista.posicion);
        const bool mismaEscena =
            GetEscenarioDePoligono(prevista.poligono) == GetEscenarioDePoligono(dueno->GetPoligono());
        largo = mismaEscena && camino > CAMINO_LARGO && camino > 4.0f * recta2;
        return true;
    };
    switch (estado) {
    case GO_ESPERA:
        if (conoVision) conoVision->Detiene();
        orienta();
        d.cuenta = tiempoApuntandoFijo;
        break;
    case GO_ACERCA: {
        if (conoVision) conoVision->Detiene();
        orienta();
        EntraEnCombate();
        bool largo = false;
        if (!anda(largo)) {
            Escribe(args.act37Datos, d);
            CambiaEstadoGolpear(GO_INALCANZABLE, true);
            return;
        }
        if (largo) GritaAlarma(args.act37);
        break;
    }
    case GO_GOLPEA: {
        orienta();
        Bicho* objetivo = args.act37.GetBicho();
        const char* golpe = "GOLPEAR_2";
        if (objetivo != nullptr && objetivo->GetEstadoFisico() == ESTADO_EN_SUELO)
            golpe = "GOLPEAR_PATADA";
        else if (Aleatorio() & 1)
            golpe = "GOLPEAR";
        PideAnimacion(AnimacionGolpe(golpe));
        d.ticksGolpe = ticksEntreGolpesJaimito;
        break;
    }
    case GO_BUSCA: {
        if (conoVision) conoVision->Detiene();
        bool largo = false;
        const bool anduvo = anda(largo);
        if (anduvo && !largo) {
            if (d.flags & OB_ALARMA) DaLaAlarma(true);
            d.flags = (d.flags & ~OB_CONSERVADOS) | OB_BUSCANDO;
        } else {
            Escribe(args.act37Datos, d);
            CambiaEstadoGolpear(GO_VIGILA, true);
            return;
        }
        break;
    }
    case GO_VIGILA:
        PonIcono(ICONO_BUSCANDO, -1);
        if (conoVision) conoVision->Detiene();
        d.cuenta = TICKS_VIGILA;
        if (conoVision) conoVision->PonEstadoFijo();
        break;
    case GO_INALCANZABLE:
        d.cuenta = TICKS_INALCANZABLE;
        DaLaAlarma(true);
        break;
    default: break;
    }
    Escribe(args.act37Datos, d);
}

void ComporAlemanScript::TerminaGolpear()
{
    switch (bloque.faseActividad) {
    case GO_ACERCA:
        if (gestorMovimiento) gestorMovimiento->Cancela();
        break;
    case GO_GOLPEA:
        animacionEspecial = -1;
        if (reproductor) reproductor->Para();
        break;
    case GO_BUSCA: {
        if (gestorMovimiento) gestorMovimiento->Cancela();
        break;
    }
    case GO_VIGILA:
        if (conoVision) conoVision->Detiene();
        QuitaIcono();
        break;
    case GO_ESPERA: QuitaIcono(); break;
    default: break;
    }
    std::memset(args.act37Datos, 0, sizeof args.act37Datos);
    args.act37.Limpia();
}
