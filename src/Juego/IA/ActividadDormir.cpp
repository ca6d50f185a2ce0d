// Activity 32: the sleeper. He walks to his berth and lies in it with his sight off and the sleep
// icon over his head; a hit or a noise wakes him: he gets out turned towards it, walks there,
// looks around and goes back to his routine.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"

namespace {

constexpr int32_t FASE_A_LA_CAMA = 105;
constexpr int32_t FASE_DORMIDO = 106;
constexpr int32_t FASE_DESPIERTA = 107;
constexpr int32_t FASE_VA_AL_RUIDO = 108;
constexpr int32_t FASE_MIRA = 109;

constexpr int32_t ICONO_DORMIDO = 25;
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr int32_t TICKS_ICONO_DESPIERTA = 50;
constexpr int32_t TICKS_MIRAR = 100;
constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;

// The stimulus kinds that wake him: a hit, the noises and the knock.
bool LoDespierta(int32_t tipo) { return (tipo >= 25 && tipo <= 29) || tipo == 34; }

bool Terminado(int32_t estado) { return estado == GM_CONSEGUIDO || estado == GM_FALLIDO; }

PosMundo Destino(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

void VistaDueno(Bicho* dueno, bool activa)
{
    Vista* vista = dueno != nullptr ? dueno->GetVista() : nullptr;
    if (vista == nullptr) return;
    if (activa)
        GetServiciosVigilador().ActivaVista(vista);
    else
        GetServiciosVigilador().ApagaVista(vista);
}

}  // namespace

void ComporAlemanScript::IniciaDormir()
{
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 32;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(32, FASE_A_LA_CAMA);
    CambiaEstadoDormir(FASE_A_LA_CAMA, false);
}

// Winds the current state down. A state the sleeper does not know ends the activity only when the
// activity is not already ending: the end routine comes back here, and a second end does nothing.
static void RecogeDormir(ComporAlemanScript& s, bool enFin)
{
    Bicho* d = s.GetDueno();
    switch (s.bloque.faseActividad) {
    case FASE_A_LA_CAMA:
    case FASE_VA_AL_RUIDO:
        if (s.GetGestorMovimiento()) s.GetGestorMovimiento()->Cancela();
        break;
    case FASE_DORMIDO: s.QuitaIcono(); break;
    case FASE_DESPIERTA:
        if (!s.args.act32Byte) VistaDueno(d, true);
        break;
    case FASE_MIRA:
        if (s.GetConoVision()) s.GetConoVision()->Detiene();
        break;
    default:
        if (!enFin) s.VuelveARutina();
        break;
    }
}

void ComporAlemanScript::CambiaEstadoDormir(int32_t estado, bool dejaActual)
{
    if (dejaActual) {
        const int32_t antes = bloque.faseActividad;
        RecogeDormir(*this, false);
        // An unknown state ended the activity.
        if (antes != FASE_A_LA_CAMA && antes != FASE_DORMIDO && antes != FASE_DESPIERTA && antes != FASE_VA_AL_RUIDO &&
            antes != FASE_MIRA)
            return;
    }
    PonFase(estado);
    switch (estado) {
    case FASE_A_LA_CAMA:
        if (dueno != nullptr && dueno->GetVehiculo() != nullptr) {
            CambiaEstadoDormir(FASE_DORMIDO, false);
            return;
        }
        if (dueno != nullptr && bloque.estado != SOLDADO_COMANDO)
            dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        if (gestorMovimiento && cama != nullptr) gestorMovimiento->AproximaABicho(cama, 3.0f, 0, 0, 0, 7, 75);
        break;
    case FASE_DORMIDO:
        if (!args.act32Byte) VistaDueno(dueno, false);
        if (conoVision) conoVision->Detiene();
        if (!args.act32Byte) PonIcono(ICONO_DORMIDO, -1);
        break;
    case FASE_DESPIERTA:
        PonIcono(ICONO_VA_A_ACTUAR, TICKS_ICONO_DESPIERTA);
        if (dueno == nullptr || dueno->GetVehiculo() == nullptr) {
            CambiaEstadoDormir(FASE_VA_AL_RUIDO, true);
            return;
        }
        if (PasajeroBicho* pasajero = dueno->GetPasajero()) {
            const Vector3D& p = dueno->GetPosicion();
            const Vector3D& r = args.act32Pos.posicion;
            dueno->SetAngulo(AnguloEntrePuntos(r.x, r.y, r.z, p.x, p.y));
            GetServiciosPasajeros().CambiaAsiento(pasajero, 1, 1);
        }
        break;
    case FASE_VA_AL_RUIDO:
        if (dueno != nullptr && bloque.estado != SOLDADO_COMANDO)
            dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        if (!gestorMovimiento || gestorMovimiento->IrAPosicion(Destino(args.act32Pos), 5.5f, 1, 0, 1, 7, 75))
            VuelveARutina();
        break;
    case FASE_MIRA:
        if (conoVision) conoVision->PonEstadoFijo();
        args.act32Palabra = TICKS_MIRAR;
        break;
    default: VuelveARutina(); break;
    }
}

void ComporAlemanScript::LeeEstimuloDormir()
{
    if (sentidos && !sentidos->cola.IsVacia()) {
        Estimulo e;
        sentidos->cola.CopiaFrente(e);
        bool despierta = false;
        if (e.tipo == 4) {
            args.act32Pos = e.objetivo.GetPosicion();
            despierta = true;
        } else if (e.tipo == 43 && (args.ignoraSenuelos ||
                                    (e.posicion.poligono != nullptr && MismaPosicion(e.posicion, args.act32Pos)))) {
            despierta = false;
        } else if (e.tipo == 43 || LoDespierta(e.tipo)) {
            args.act32Pos = e.posicion;
            despierta = true;
        }
        if (despierta) CambiaEstadoDormir(FASE_DESPIERTA, true);
    }
    if ((flags & SOLDADO_SCRIPT_PENDIENTE) && bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 32 &&
        bloque.faseActividad == FASE_DORMIDO)
        CambiaEstadoDormir(FASE_DESPIERTA, true);
}

void ComporAlemanScript::ActualizaDormir()
{
    switch (bloque.faseActividad) {
    case FASE_A_LA_CAMA:
        if (ReaccionaAEstimulo(true)) return;
        if (gestorMovimiento && Terminado(gestorMovimiento->GetEstado())) {
            if (dueno->GetPasajero() != nullptr && cama != nullptr)
                GetServiciosPasajeros().SubeA(dueno->GetPasajero(), cama, 0);
            CambiaEstadoDormir(FASE_DORMIDO, true);
        }
        break;
    case FASE_DORMIDO: LeeEstimuloDormir(); break;
    case FASE_DESPIERTA:
        if (dueno->GetVehiculo() != nullptr) return;
        if (flags & SOLDADO_SCRIPT_PENDIENTE)
            VuelveARutina();
        else
            CambiaEstadoDormir(FASE_VA_AL_RUIDO, true);
        break;
    case FASE_VA_AL_RUIDO:
        if (ReaccionaAEstimulo(true)) return;
        if (gestorMovimiento && Terminado(gestorMovimiento->GetEstado())) CambiaEstadoDormir(FASE_MIRA, true);
        break;
    case FASE_MIRA:
        if (ReaccionaAEstimulo(true)) return;
        if (--args.act32Palabra <= 0) VuelveARutina();
        break;
    default: break;
    }
}

void ComporAlemanScript::TerminaDormir() { RecogeDormir(*this, true); }
