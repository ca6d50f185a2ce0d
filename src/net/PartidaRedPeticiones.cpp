// The requests that change a running network game for every player (save, load, restart, quit,
// pause, cheats, the shared briefing's waits): sent to the host, confirmed and broadcast by it, and
// carried out by every peer at the start of the turn they name; the host's handshakes that count
// one answer per player before the loop goes on; and the failed mission's own exchange.
#include <cstdio>

#include "base/ServiciosBase.h"
#include "net/GestorMensajesRed.h"
#include "net/PartidaRed.h"
#include "platform/Plataforma.h"

namespace {

constexpr uint32_t kTurno = 1, kCodigo = 5, kValorCheat = 10, kJugadorFinWave = 1, kTurnoFinWave = 5;

// Flags of the application's debug options that the cheats move.
constexpr int32_t kOpcionInvisible = 3, kOpcion5 = 5;

int32_t TurnoDe(const MensajeRed& m) { return m.Get32(m.GetTipo() == FIN_WAVE ? kTurnoFinWave : kTurno); }

}  // namespace

const char* PartidaRed::GetNombreEstadoJuego(int32_t estado)
{
    switch (estado) {
    case JUEGO_NORMAL: return "NORMAL";
    case ESPERANDO_REANUDAR_DESPUES_DE_PARTIDA_CARGADA: return "ESPERANDO_REANUDAR_DESPUES_DE_PARTIDA_CARGADA ";
    case ESPERANDO_SESION_LOST_DESPUES_DE_ABANDONAR_JUEGO: return "ESPERANDO_SESION_LOST_DESPUES_DE_ABANDONAR_JUEGO";
    case ESPERANDO_REANUDAR_DESPUES_DE_RESTART_MISION: return "ESPERANDO_REANUDAR_DESPUES_DE_RESTART_MISION";
    case JUEGO_MISION_FRACASADA: return "MISION_FRACASADA";
    case JUEGO_PAUSADO: return "JUEGO_PAUSADO";
    default: return "DESCONOCIDO";
    }
}

const char* PartidaRed::GetNombreEstadoServidor(int32_t estado)
{
    switch (estado) {
    case NO_SOY_SERVER: return "NO_SOY_SERVER";
    case SERVIDOR_NORMAL: return "NORMAL";
    case ESPERANDO_MENSAJES_PARTIDAS_CARGADAS: return "ESPERANDO_MENSAJES_PARTIDAS_CARGADAS";
    case ESPERANDO_MENSAJES_JUEGO_ABANDONADO: return "ESPERANDO_MENSAJES_JUEGO_ABANDONADO";
    case ESPERANDO_MENSAJES_MISION_RESTARTEADA: return "ESPERANDO_MENSAJES_MISION_RESTARTEADA";
    case SERVIDOR_MISION_FRACASADA: return "MISION_FRACASADA";
    default: return "DESCONOCIDO";
    }
}

void PartidaRed::PideSwitchCheat(int32_t codigo)
{
    peticiones[PIDE_SWITCH_CHEAT] = true;
    codigoCheat = codigo;
}

void PartidaRed::PideSetCheat(int32_t codigo, int32_t valor)
{
    peticiones[PIDE_SET_CHEAT] = true;
    codigoCheat = codigo;
    valorCheat = valor;
}

void PartidaRed::PideSalirDeBriefing()
{
    peticiones[PIDE_SALIR_BRIEFING] = true;
    retencionBriefing = true;
    PideRefresco();
}

void PartidaRed::PideFinWave()
{
    peticiones[PIDE_FIN_WAVE] = true;
    retencionBriefing = true;
}

// The first pending request in the fixed order goes out; the others wait for the next run turn.
void PartidaRed::EnviaPeticiones()
{
    const int32_t t = TurnoPeticion();
    for (int32_t p = 0; p < NUM_PETICIONES; ++p) {
        if (!peticiones[p]) continue;
        peticiones[p] = false;
        std::unique_ptr<MensajeRed> m;
        switch (p) {
        case PIDE_SALVAR: m = MensajeRed::DeTurno(SALVAR_PARTIDA, t); break;
        case PIDE_CARGAR:
            if (!quicksavesIguales) {
                PonAvisoTemporal("NQLO", kDuracionNQLO);
                break;
            }
            m = MensajeRed::DeTurno(CARGAR_PARTIDA, t);
            break;
        case PIDE_RESTART: m = MensajeRed::DeTurno(RESTART_MISION, t); break;
        case PIDE_SWITCH_CHEAT:
            m = std::make_unique<MensajeRed>();
            m->Prepara(SWITCH_CHEAT, GetIdLocal(), 0, 0);
            m->Set32(kTurno, t);
            m->Set32(kCodigo, codigoCheat);
            break;
        case PIDE_SET_CHEAT:
            m = std::make_unique<MensajeRed>();
            m->Prepara(SET_CHEAT, GetIdLocal(), 0, 0);
            m->Set32(kTurno, t);
            m->Set32(kCodigo, codigoCheat);
            m->Set32(kValorCheat, valorCheat);
            break;
        case PIDE_SALIR_BRIEFING: m = MensajeRed::DeTurno(SALIR_DE_BRIEFING, t); break;
        case PIDE_ABANDONAR: m = MensajeRed::DeTurno(ABANDONAR_JUEGO, t); break;
        case PIDE_PAUSA: m = MensajeRed::DeTurno(PAUSAR_JUEGO, t); break;
        case PIDE_FIN_WAVE:
            m = std::make_unique<MensajeRed>();
            m->Prepara(FIN_WAVE, GetIdLocal(), 0, 0);
            m->Set32(kJugadorFinWave, static_cast<int32_t>(GetIdLocal()));
            m->Set32(kTurnoFinWave, t);
            break;
        }
        if (m) Pide(*m);
        break;
    }
    if (!usarCRC) return;
    MensajeRed c;
    c.Prepara(SEND_CRC, GetIdLocal(), 0, 0);
    c.Set32(kTurno, t);
    c.Set32(5, static_cast<int32_t>(crc[0]));
    c.Set32(9, static_cast<int32_t>(crc[1]));
    c.Set32(13, 0);
    Pide(c);
}

// The identity of the save about to be made, and its mission: every peer stores the host's.
void PartidaRed::DifundeIdQuicksave()
{
    char fecha[32] = {}, hora[32] = {};
    GetFecha(fecha, sizeof fecha);
    GetHora(hora, sizeof hora);
    const std::string perfil = juego != nullptr ? juego->GetNombrePerfil() : std::string();
    const std::string mision = juego != nullptr ? juego->GetMisionSesion() : std::string();
    auto m = MensajeRed::IdQuicksave(IdentidadQuicksave(perfil, fecha, hora), mision);
    Difunde(*m);
}

void PartidaRed::ConfirmaYDifunde(std::unique_ptr<MensajeRed> m)
{
    if (IsOcupado()) {
        std::fprintf(stderr, "network: the host is busy; dropped a %s of player %u\n", m->GetNombreTipo(),
                     m->GetEmisor());
        return;
    }
    if (m->GetTipo() == SALVAR_PARTIDA) DifundeIdQuicksave();
    m->SetConfirmado(true);
    Difunde(*m);
    switch (m->GetTipo()) {
    case CARGAR_PARTIDA:
        estadoServidor = ESPERANDO_MENSAJES_PARTIDAS_CARGADAS;
        cargadas = 0;
        break;
    case RESTART_MISION:
        estadoServidor = ESPERANDO_MENSAJES_MISION_RESTARTEADA;
        reiniciadas = 0;
        break;
    case ABANDONAR_JUEGO:
        estadoServidor = ESPERANDO_MENSAJES_JUEGO_ABANDONADO;
        abandonadas = 0;
        break;
    default: break;
    }
}

// A cheat the host does not allow goes back unconfirmed to the other peers, the asker among them.
void PartidaRed::RechazaCheat(const MensajeRed& m)
{
    std::fprintf(stderr, "network: refused a %s of player %u: the host's developer keys are off\n", m.GetNombreTipo(),
                 m.GetEmisor());
    if (m.GetEmisor() == GetIdLocal()) {
        ++cheatsRechazados;
        return;
    }
    if (GestorMensajesRed* g = conexion.GetGestor()) g->DifundeSinCopia(m);
}

void PartidaRed::ProcesaMensaje(std::unique_ptr<MensajeRed> m)
{
    GestorMensajesRed* g = conexion.GetGestor();
    const int32_t tipo = m->GetTipo();
    switch (tipo) {
    case ORDENES_USUARIO: RecibeOrdenes(std::move(m)); return;
    case SEND_CRC:
        if (m->Get32(13) == 0 && !m->IsConfirmado()) {
            if (IsServidor() && BuscaVuelta(TurnoDe(*m)) != nullptr) ConfirmaYDifunde(std::move(m));
            return;
        }
        RecibeCRC(*m);
        return;
    case SWITCH_CHEAT:
    case SET_CHEAT:
        if (!m->IsConfirmado() && !IsServidor()) {
            // Only the host sends an unconfirmed cheat: it refused this peer's.
            const JugadorRed* anfitrion = g != nullptr ? g->BuscaAnfitrion() : nullptr;
            if (anfitrion != nullptr && anfitrion->id == m->GetEmisor()) ++cheatsRechazados;
            return;
        }
        if (!m->IsConfirmado() && (juego == nullptr || !juego->IsTeclasDesarrollo())) {
            RechazaCheat(*m);
            return;
        }
        [[fallthrough]];
    case SALVAR_PARTIDA:
    case CARGAR_PARTIDA:
    case RESTART_MISION:
    case SALIR_DE_BRIEFING:
    case ABANDONAR_JUEGO:
    case PAUSAR_JUEGO:
    case FIN_WAVE:
        if (!m->IsConfirmado()) {
            if (!IsServidor()) return;
            if (tipo == FIN_WAVE && static_cast<uint32_t>(m->Get32(kJugadorFinWave)) != m->GetEmisor()) {
                std::fprintf(stderr, "network: dropped a FIN_WAVE of player %u sent by %u\n",
                             static_cast<uint32_t>(m->Get32(kJugadorFinWave)), m->GetEmisor());
                return;
            }
            if (BuscaVuelta(TurnoDe(*m)) == nullptr) {
                std::fprintf(stderr, "network: dropped a %s for turn %d\n", m->GetNombreTipo(), TurnoDe(*m));
                return;
            }
            ConfirmaYDifunde(std::move(m));
            return;
        }
        if (VueltaRed* v = BuscaVuelta(TurnoDe(*m)))
            v->sesion.push_back(std::move(m));
        else
            std::fprintf(stderr, "network: dropped a %s for turn %d\n", m->GetNombreTipo(), TurnoDe(*m));
        return;
    case SET_DATOS_CHEATS: {
        VueltaRed* v = BuscaVuelta(m->Get32(kTurno));
        if (v == nullptr) v = BuscaVuelta(vuelta);
        if (v != nullptr) v->sesion.push_back(std::move(m));
        return;
    }
    case DESPAUSAR_JUEGO:
        if (!m->IsConfirmado()) {
            if (IsServidor()) ConfirmaYDifunde(std::move(m));
            return;
        }
        if (estadoJuego == JUEGO_PAUSADO) estadoJuego = JUEGO_NORMAL;
        avisoPausa = false;
        return;
    case PARTIDA_CARGADA:
        if (IsServidor()) ++cargadas;
        return;
    case MISION_RESTARTEADA:
        if (IsServidor()) ++reiniciadas;
        return;
    case JUEGO_ABANDONADO:
        if (IsServidor()) ++abandonadas;
        return;
    case MISION_FRACASADA:
        if (IsServidor()) ++fracasadas;
        return;
    case REANUDAR_DESPUES_DE_PARTIDA_CARGADA:
    case REANUDAR_DESPUES_DE_RESTART_MISION:
        if ((tipo == REANUDAR_DESPUES_DE_PARTIDA_CARGADA &&
             estadoJuego != ESPERANDO_REANUDAR_DESPUES_DE_PARTIDA_CARGADA) ||
            (tipo == REANUDAR_DESPUES_DE_RESTART_MISION &&
             estadoJuego != ESPERANDO_REANUDAR_DESPUES_DE_RESTART_MISION)) {
            std::fprintf(stderr, "network: dropped a %s in game state %s\n", m->GetNombreTipo(),
                         GetNombreEstadoJuego(estadoJuego));
            return;
        }
        estadoJuego = JUEGO_NORMAL;
        VaciaVueltas();
        return;
    case RESTART_MISION_FRACASADA: restartPedido = true; return;
    case SEND_ID_QUICKSAVE:
        idQuicksaveSesion = m->GetIdQuicksave();
        misionQuicksaveSesion = m->GetMisionQuicksave();
        return;
    case MISION_TERMINADA:
        if (m->Get8(1) != 0) {
            misionTerminada = true;
        } else if (IsServidor() && ++terminadas == numJugadores) {
            EnviaMisionTerminada(1);
        }
        return;
    case REFRESCAR:
        if (m->Get8(1) != 0) {
            ultimoProgreso = plataforma::Milisegundos();
            bloqueado = false;
            escapesEspera = 0;
        } else if (IsServidor() && g != nullptr) {
            const int32_t i = g->BuscaJugador(m->GetEmisor());
            if (i < 0 || i >= static_cast<int32_t>(refrescos.size())) return;
            ++refrescos[static_cast<size_t>(i)];
            for (int32_t r : refrescos)
                if (r <= 0) return;
            for (int32_t& r : refrescos) --r;
            MensajeRed respuesta;
            respuesta.Prepara(REFRESCAR, GetIdLocal(), 0, 0);
            respuesta.Set8(1, 1);
            Difunde(respuesta);
        }
        return;
    case CHAT: AnadeLineaChat(*m); return;
    default: return;  // the set-up kinds and those without a sender are not read during the game
    }
}

void PartidaRed::ProcesaMensajeFracaso(std::unique_ptr<MensajeRed> m)
{
    switch (m->GetTipo()) {
    case MISION_FRACASADA:
        if (IsServidor()) ++fracasadas;
        return;
    case RESTART_MISION_FRACASADA:
        if (m->Get8(1) == 0) {
            restartPedido = true;
            return;
        }
        if (juego == nullptr || !juego->ReiniciaMision()) {
            FallaYSale("restart");
            return;
        }
        {
            auto r = MensajeRed::DeTurno(MISION_RESTARTEADA, 0);
            Pide(*r);
        }
        estadoJuego = ESPERANDO_REANUDAR_DESPUES_DE_RESTART_MISION;
        PideRefresco();
        return;
    default: return;
    }
}

void PartidaRed::MisionFracasada()
{
    estadoJuego = JUEGO_MISION_FRACASADA;
    auto m = MensajeRed::DeTurno(MISION_FRACASADA, 0);
    Pide(*m);
    if (IsServidor()) {
        estadoServidor = SERVIDOR_MISION_FRACASADA;
        fracasoGeneral = restartPedido = false;
    }
}

void PartidaRed::EnviaMisionTerminada(uint8_t respuesta)
{
    MensajeRed m;
    m.Prepara(MISION_TERMINADA, GetIdLocal(), 0, 0);
    m.Set8(1, respuesta);
    if (respuesta != 0)
        Difunde(m);
    else
        Pide(m);
}

bool PartidaRed::PideFinMision()
{
    if (!IsJuegoIniciado()) return false;
    if (vueltaFin < 0) {
        vueltaFin = ejecutadas;
        EnviaMisionTerminada(0);
    }
    return misionTerminada && ejecutadas >= vueltaFin + colchon;
}

void PartidaRed::ActualizaServidor()
{
    switch (estadoServidor) {
    case ESPERANDO_MENSAJES_PARTIDAS_CARGADAS:
    case ESPERANDO_MENSAJES_MISION_RESTARTEADA: {
        const bool carga = estadoServidor == ESPERANDO_MENSAJES_PARTIDAS_CARGADAS;
        if ((carga ? cargadas : reiniciadas) < numJugadores) return;
        auto m =
            MensajeRed::DeTurno(carga ? REANUDAR_DESPUES_DE_PARTIDA_CARGADA : REANUDAR_DESPUES_DE_RESTART_MISION, 0);
        Difunde(*m);
        estadoServidor = SERVIDOR_NORMAL;
        EnviaVueltasVacias();
        return;
    }
    case ESPERANDO_MENSAJES_JUEGO_ABANDONADO:
        if (abandonadas < numJugadores) return;
        estadoServidor = SERVIDOR_NORMAL;
        SaleJuego();
        return;
    case SERVIDOR_MISION_FRACASADA:
        if (fracasadas >= numJugadores) fracasoGeneral = true;
        if (fracasoGeneral && restartPedido) {
            MensajeRed m;
            m.Prepara(RESTART_MISION_FRACASADA, GetIdLocal(), 0, 0);
            m.Set8(1, 1);
            Difunde(m);
            estadoServidor = ESPERANDO_MENSAJES_MISION_RESTARTEADA;
            reiniciadas = fracasadas = 0;
        }
        return;
    case SALIENDO_TRAS_AVISO:
        if (--cuentaSalida > 0) return;
        estadoServidor = SERVIDOR_NORMAL;
        SaleJuego();
        return;
    default: return;
    }
}

void PartidaRed::EnviaDatosCheats()
{
    GestorMensajesRed* g = conexion.GetGestor();
    if (g == nullptr || juego == nullptr || !IsServidor()) return;
    auto m = MensajeRed::DeTurno(SET_DATOS_CHEATS, 0);
    m->Set8(5, juego->GetOpcionDepuracion(1) != 0 || juego->GetOpcionDepuracion(6) != 0 ? 1 : 0);
    m->Set8(6, juego->GetOpcionDepuracion(2) != 0 ? 1 : 0);
    m->Set8(7, juego->GetOpcionDepuracion(kOpcionInvisible) != 0 ? 1 : 0);
    m->Set8(8, juego->GetOpcionDepuracion(kOpcion5) != 0 ? 1 : 0);
    g->EnviaATodos(*m);
}

void PartidaRed::RecibeDatosCheats(const MensajeRed& mensaje)
{
    if (juego == nullptr) return;
    juego->CambiaOpcionDepuracion(kOpcion5, mensaje.Get8(8));
    juego->CambiaOpcionDepuracion(kOpcionInvisible, mensaje.Get8(7));
}

// A save, load or restart that failed here would leave the host waiting for this peer's answer:
// the peer says so and leaves, and the others see the session end.
void PartidaRed::FallaYSale(const char* que)
{
    std::fprintf(stderr, "network: the %s of the shared game failed here; leaving the game\n", que);
    SaleJuego();
}

// The turn's session messages, in queue order; false when they changed the game state, so that the
// turn stops there (its orders stay in the slot).
bool PartidaRed::EjecutaMensajesVuelta(VueltaRed& v)
{
    std::vector<std::unique_ptr<MensajeRed>> mensajes = std::move(v.sesion);
    v.sesion.clear();
    for (std::unique_ptr<MensajeRed>& m : mensajes) {
        if (conexion.GetGestor() == nullptr || vueltas.empty()) return false;
        VuelcaVuelta("MENSAJE %d %s\n", vuelta, m->GetNombreTipo());
        switch (m->GetTipo()) {
        case SET_DATOS_CHEATS: RecibeDatosCheats(*m); break;
        case SWITCH_CHEAT:
            if (juego != nullptr && m->Get32(kCodigo) == 2) juego->CambiaOpcionDepuracion(kOpcionInvisible, -1);
            if (juego != nullptr && m->Get32(kCodigo) == 3) juego->CambiaOpcionDepuracion(kOpcion5, -1);
            break;
        case SET_CHEAT:
            if (juego != nullptr && m->Get32(kCodigo) == 5) juego->LanzaEvento(m->Get32(kValorCheat));
            if (juego != nullptr && m->Get32(kCodigo) == 6) juego->ActualizaChichinabos();
            break;
        case SALVAR_PARTIDA:
            if (juego == nullptr || !juego->GrabaPartida(nombreCargaRapida.c_str())) {
                FallaYSale("save");
                return false;
            }
            SetQuicksavePerfil(idQuicksaveSesion, misionQuicksaveSesion);
            juego->GuardaQuicksavePerfil(idQuicksaveSesion, misionQuicksaveSesion);
            quicksavesIguales = true;
            PideRefresco();
            break;
        case CARGAR_PARTIDA: {
            cargando = true;
            const bool cargada = juego != nullptr && juego->CargaPartida(nombreCargaRapida.c_str());
            cargando = false;
            if (!cargada) {
                FallaYSale("load");
                return false;
            }
            auto r = MensajeRed::DeTurno(PARTIDA_CARGADA, 0);
            Pide(*r);
            estadoJuego = ESPERANDO_REANUDAR_DESPUES_DE_PARTIDA_CARGADA;
            PideRefresco();
            break;
        }
        case RESTART_MISION: {
            if (juego == nullptr || !juego->ReiniciaMision()) {
                FallaYSale("restart");
                return false;
            }
            auto r = MensajeRed::DeTurno(MISION_RESTARTEADA, 0);
            Pide(*r);
            estadoJuego = ESPERANDO_REANUDAR_DESPUES_DE_RESTART_MISION;
            PideRefresco();
            break;
        }
        case SALIR_DE_BRIEFING:
            if (juego != nullptr && juego->IsBriefingRed()) {
                juego->CierraBriefing();
                for (uint8_t& f : finWave) f = 0;
            }
            break;
        case ABANDONAR_JUEGO: {
            auto r = MensajeRed::DeTurno(JUEGO_ABANDONADO, 0);
            Pide(*r);
            estadoJuego = ESPERANDO_SESION_LOST_DESPUES_DE_ABANDONAR_JUEGO;
            break;
        }
        case PAUSAR_JUEGO:
            avisoPausa = true;
            estadoJuego = JUEGO_PAUSADO;
            break;
        case FIN_WAVE: {
            GestorMensajesRed* g = conexion.GetGestor();
            const int32_t i = g != nullptr ? g->BuscaJugador(static_cast<uint32_t>(m->Get32(kJugadorFinWave))) : -1;
            if (i >= 0 && i < static_cast<int32_t>(finWave.size())) finWave[static_cast<size_t>(i)] = 1;
            bool todos = !finWave.empty();
            for (uint8_t f : finWave) todos = todos && f != 0;
            if (todos) {
                retencionBriefing = false;
                if (juego != nullptr) juego->LiberaBriefing();
                for (uint8_t& f : finWave) f = 0;
            }
            break;
        }
        default: break;
        }
    }
    return estadoJuego == JUEGO_NORMAL;
}
