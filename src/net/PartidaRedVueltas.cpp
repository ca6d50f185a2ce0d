// The lockstep turn loop of a running network game: the ring of 2C turn slots, the priming, the
// order messages, the turn that runs once all N are in, the world and data checks, the waits and
// the agreement to keep waiting.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "base/ChecksumXOR.h"
#include "net/GestorMensajesRed.h"
#include "net/PartidaRed.h"
#include "platform/Plataforma.h"

namespace {

constexpr uint32_t kTurno = 1, kJugadorOrdenes = 5, kNumOrdenes = 9, kConfirmadoOrdenes = 13, kDatosOrdenes = 14;
constexpr uint32_t kPalabra1 = 5, kPalabra2 = 9, kClaseCRC = 13;
constexpr int32_t kCRCMundo = 0, kCRCDatos = 1;
constexpr int32_t kBytesObjeto = 16;

uint32_t Ahora() { return plataforma::Milisegundos(); }

}  // namespace

void PartidaRed::VueltaRed::Vacia()
{
    for (auto& m : ordenes) m.reset();
    recibidas = 0;
    sesion.clear();
    crcPuesto = false;
    crc[0] = crc[1] = 0;
}

bool PartidaRed::IsServidor() const { return conexion.IsAnfitrion(); }

bool PartidaRed::IsOcupado() const
{
    return estadoServidor >= ESPERANDO_MENSAJES_PARTIDAS_CARGADAS && estadoServidor <= SERVIDOR_MISION_FRACASADA;
}

uint32_t PartidaRed::GetIdLocal() const { return conexion.GetIdLocal(); }

void PartidaRed::Difunde(const MensajeRed& mensaje)
{
    if (GestorMensajesRed* g = conexion.GetGestor()) g->EnviaATodos(mensaje);
}

void PartidaRed::Pide(const MensajeRed& mensaje)
{
    if (GestorMensajesRed* g = conexion.GetGestor()) g->Envia(mensaje);
}

PartidaRed::VueltaRed* PartidaRed::BuscaVuelta(int32_t turno)
{
    const auto n = static_cast<int32_t>(vueltas.size());
    // Only the turns that can be stamped ahead: the next one and the 2C - 1 after it.
    if (n == 0 || turno < vuelta || turno >= vuelta + n) return nullptr;
    return &vueltas[static_cast<size_t>((indiceVuelta + turno - vuelta) % n)];
}

void PartidaRed::IniciaJuegoRed()
{
    if (!rutaVolcado.empty()) AbreVolcado(rutaVolcado);
    ultimasVueltas.clear();
    informeEscrito = false;
    if (usarCRC && comprobarVersion) EnviaDatosVersion();
    estadoServidor = IsServidor() ? SERVIDOR_NORMAL : NO_SOY_SERVER;
    estadoJuego = JUEGO_NORMAL;
    cargadas = abandonadas = reiniciadas = fracasadas = terminadas = 0;
    fracasoGeneral = restartPedido = misionTerminada = false;
    vueltaFin = -1;
    avisoPausa = cargando = false;
    cuentaSalida = 0;
    informesVersion = 0;
    desincronizado = false;
    GestorMensajesRed* g = conexion.GetGestor();
    numJugadores = g != nullptr ? g->GetNumJugadores() : 0;
    // From now on a player who leaves ends the session for everybody (the host closed it to
    // newcomers when the game started; a client's hub learns it here).
    if (g != nullptr) g->CierraSesion();
    vueltas.clear();
    vueltas.resize(static_cast<size_t>(2 * colchon));
    for (VueltaRed& v : vueltas) v.ordenes.resize(static_cast<size_t>(numJugadores));
    refrescos.assign(static_cast<size_t>(numJugadores), 0);
    finWave.assign(static_cast<size_t>(numJugadores), 0);
    retencionBriefing = false;
    indiceVuelta = vuelta = ejecutadas = 0;
    for (bool& p : peticiones) p = false;
    esperando = bloqueado = conexionPerdida = false;
    escapesEspera = actualizacionesPerdida = 0;
    inicioVuelta = ultimoProgreso = Ahora();
    duracionVuelta = 0;
    PideRefresco();
    if (IsServidor()) EnviaVueltasVacias();
}

void PartidaRed::EnviaVueltasVacias()
{
    GestorMensajesRed* g = conexion.GetGestor();
    if (g == nullptr) return;
    for (int32_t t = 0; t < colchon; ++t)
        for (int32_t i = 0; i < g->GetNumJugadores(); ++i) {
            MensajeRed m;
            m.Prepara(ORDENES_USUARIO, GetIdLocal(), 0, 0);
            m.Set32(kTurno, t);
            m.Set32(kJugadorOrdenes, static_cast<int32_t>(g->GetJugador(i)->id));
            m.Set32(kNumOrdenes, 0);
            m.Set8(kConfirmadoOrdenes, 1);
            g->EnviaATodos(m);
        }
}

void PartidaRed::FinVuelta()
{
    RecibeMensajes();
    GestorMensajesRed* g = conexion.GetGestor();
    if (IsServidor() && g != nullptr && !g->IsPerdido()) ActualizaServidor();
    AvanzaVuelta();
}

void PartidaRed::RecibeMensajes()
{
    conexionPerdida = false;
    conexion.Recibe();
    GestorMensajesRed* g = conexion.GetGestor();
    if (g == nullptr) return;
    if (!g->IsPerdido()) {
        while (auto m = g->SacaMensaje()) {
            if (estadoJuego == JUEGO_MISION_FRACASADA)
                ProcesaMensajeFracaso(std::move(m));
            else
                ProcesaMensaje(std::move(m));
            if (conexion.GetGestor() != g) return;  // the game was left
        }
    } else if (estadoJuego == ESPERANDO_SESION_LOST_DESPUES_DE_ABANDONAR_JUEGO) {
        SaleJuego();
        return;
    } else {
        conexionPerdida = true;
        if (++actualizacionesPerdida >= kActualizacionesPerdida) {
            SaleJuego();
            return;
        }
    }
    if (bloqueado && (peticiones[PIDE_ABANDONAR] || escapesEspera > 4)) SaleJuego();
}

void PartidaRed::SaleJuego()
{
    CierraVolcado();
    vueltas.clear();
    Cierra();
    if (juego != nullptr) juego->Sale();
}

void PartidaRed::RecibeOrdenes(std::unique_ptr<MensajeRed> m)
{
    GestorMensajesRed* g = conexion.GetGestor();
    const auto jugador = static_cast<uint32_t>(m->Get32(kJugadorOrdenes));
    if (!m->IsConfirmado()) {
        // A request to the host: a player sends only its own orders.
        if (!IsServidor() || jugador != m->GetEmisor()) {
            std::fprintf(stderr, "network: dropped orders of player %u sent by %u\n", jugador, m->GetEmisor());
            return;
        }
        if (BuscaVuelta(m->Get32(kTurno)) == nullptr) {
            std::fprintf(stderr, "network: dropped orders of player %u for turn %d\n", jugador, m->Get32(kTurno));
            return;
        }
        m->SetConfirmado(true);
        Difunde(*m);
        return;
    }
    VueltaRed* v = BuscaVuelta(m->Get32(kTurno));
    const int32_t posicion = g != nullptr ? g->BuscaJugador(jugador) : -1;
    if (v == nullptr || posicion < 0 || posicion >= numJugadores || v->ordenes[static_cast<size_t>(posicion)]) {
        std::fprintf(stderr, "network: dropped orders of player %u for turn %d (next %d)\n", jugador, m->Get32(kTurno),
                     vuelta);
        return;
    }
    v->ordenes[static_cast<size_t>(posicion)] = std::move(m);
    ++v->recibidas;
}

void PartidaRed::EnviaOrdenes()
{
    GestorMensajesRed* g = conexion.GetGestor();
    if (g == nullptr || g->IsPerdido()) return;
    const int32_t cuenta = juego != nullptr ? juego->GetNumOrdenesPendientes() : 0;
    const uint32_t bytes = juego != nullptr ? juego->GetBytesOrdenesPendientes() : 0;
    MensajeRed m;
    m.Prepara(ORDENES_USUARIO, GetIdLocal(), 0, bytes);
    m.Set32(kTurno, TurnoPeticion());
    m.Set32(kJugadorOrdenes, static_cast<int32_t>(GetIdLocal()));
    m.Set32(kNumOrdenes, cuenta);
    m.Set8(kConfirmadoOrdenes, 0);
    if (juego != nullptr && cuenta > 0) {
        BufferBytes ordenes;
        if (ordenes.Asigna(bytes, nullptr, BufferBytes::RESERVA) == 0) {
            juego->VuelcaOrdenes(ordenes);
            m.Anade(ordenes.GetDatos(), ordenes.GetLongitud());
        }
    } else if (juego != nullptr) {
        BufferBytes vacio;
        juego->VuelcaOrdenes(vacio);
    }
    g->Envia(m);
}

void PartidaRed::AvanzaVuelta()
{
    GestorMensajesRed* g = conexion.GetGestor();
    if (juego == nullptr || !juego->HayMision() || g == nullptr || g->IsPerdido() || vueltas.empty()) return;
    switch (estadoJuego) {
    case JUEGO_NORMAL: {
        VueltaRed& v = vueltas[static_cast<size_t>(indiceVuelta)];
        const bool completa = v.recibidas == numJugadores && juego->DescuentaPausa();
        const bool briefing = juego->IsBriefingRed();
        if (!completa) {
            if (!briefing || retencionBriefing) MideEspera();
            if (!briefing) juego->ActualizaMision(false);
            return;
        }
        if (esperando && gracia) gracia = false;
        esperando = false;
        ReiniciaEspera();
        if (!EjecutaMensajesVuelta(v)) return;
        VuelcaVuelta("VUELTA %d\n", vuelta);
        for (int32_t i = 0; i < numJugadores; ++i) {
            std::unique_ptr<MensajeRed>& m = v.ordenes[static_cast<size_t>(i)];
            if (!m) continue;
            const int32_t cuenta = m->Get32(kNumOrdenes);
            VuelcaVuelta("ORDENES %u %d\n", static_cast<uint32_t>(m->Get32(kJugadorOrdenes)), cuenta);
            if (cuenta > 0 && m->GetTamano() > kDatosOrdenes) {
                auto* datos = const_cast<uint8_t*>(m->GetDatos() + kDatosOrdenes);
                const uint32_t tamano = m->GetTamano() - kDatosOrdenes;
                if (volcado != nullptr) {
                    BufferBytes copia;
                    copia.Asigna(tamano, datos, BufferBytes::PRESTADO);
                    for (const std::string& texto : juego->DescribeOrdenes(copia, cuenta))
                        VuelcaVuelta("ORDEN %u %s\n", static_cast<uint32_t>(m->Get32(kJugadorOrdenes)), texto.c_str());
                }
                BufferBytes ordenes;
                ordenes.Asigna(tamano, datos, BufferBytes::PRESTADO);
                juego->AplicaOrdenes(ordenes, cuenta);
            }
        }
        v.Vacia();
        ++vuelta;
        indiceVuelta = (indiceVuelta + 1) % static_cast<int32_t>(vueltas.size());
        bool mundo = true;
        if (briefing) mundo = juego->PasoBriefing();
        juego->ActualizaMision(mundo);
        if (conexion.GetGestor() == nullptr || vueltas.empty()) return;  // the mission left the game
        if (usarCRC) CalculaCRC();
        EnviaPeticiones();
        EnviaOrdenes();
        MarcaFinVuelta();
        ++ejecutadas;
        if (retencionBriefing) MideEspera();
        break;
    }
    case ESPERANDO_REANUDAR_DESPUES_DE_PARTIDA_CARGADA:
        MideEspera();
        juego->ActualizaMision(false);
        break;
    case ESPERANDO_SESION_LOST_DESPUES_DE_ABANDONAR_JUEGO:
        MideEspera();
        if (bloqueado) SaleJuego();
        break;
    case ESPERANDO_REANUDAR_DESPUES_DE_RESTART_MISION:
        MideEspera();
        if (!juego->IsBriefingRed()) juego->ActualizaMision(false);
        break;
    case JUEGO_MISION_FRACASADA:
        if (peticiones[PIDE_RESTART]) {
            MensajeRed m;
            m.Prepara(RESTART_MISION_FRACASADA, GetIdLocal(), 0, 0);
            m.Set8(1, 0);
            Pide(m);
            esperando = true;
            bloqueado = false;
            for (bool& p : peticiones) p = false;
        }
        break;
    case JUEGO_PAUSADO:
        if (peticiones[PIDE_PAUSA]) {
            peticiones[PIDE_PAUSA] = false;
            auto m = MensajeRed::DeTurno(DESPAUSAR_JUEGO, 0);
            Pide(*m);
        }
        break;
    }
}

void PartidaRed::MarcaFinVuelta()
{
    const uint32_t ahora = Ahora();
    duracionVuelta = ahora - inicioVuelta;
    if (!retencionBriefing) inicioVuelta = ahora;
    ultimoProgreso = ahora;
    if (gracia && --cuentaGracia <= 0) gracia = false;
}

void PartidaRed::MideEspera()
{
    const uint32_t ahora = Ahora();
    const uint32_t w = ahora - inicioVuelta;
    if (w > static_cast<uint32_t>(kEsperaAviso) || (gracia && w > static_cast<uint32_t>(kEsperaGracia))) {
        esperando = true;
        bloqueado = false;
    }
    if (w > static_cast<uint32_t>(kEsperaBloqueo)) {
        if (ahora - ultimoProgreso > static_cast<uint32_t>(kEsperaBloqueo)) {
            bloqueado = true;
        } else {
            bloqueado = false;
            escapesEspera = 0;
        }
    }
}

void PartidaRed::ReiniciaEspera()
{
    bloqueado = false;
    escapesEspera = 0;
}

void PartidaRed::PideRefresco()
{
    gracia = true;
    cuentaGracia = kVueltasGracia;
}

void PartidaRed::EnviaRefrescar()
{
    MensajeRed m;
    m.Prepara(REFRESCAR, GetIdLocal(), 0, 0);
    m.Set8(1, 0);
    Pide(m);
}

void PartidaRed::VaciaVueltas()
{
    for (VueltaRed& v : vueltas) v.Vacia();
    indiceVuelta = vuelta = ejecutadas = 0;
    vueltaFin = -1;
    desincronizado = false;
    ultimasVueltas.clear();
    informeEscrito = false;
}

// ---- The checks ----

void PartidaRed::CalculaCRC()
{
    BloqueVuelta b;
    b.turno = TurnoPeticion();
    if (juego == nullptr || !juego->BloqueMundo(b.bloque, b.nombres)) b.bloque.clear();
    if (desviacion != 0 && b.bloque.size() >= 4) {
        uint32_t x = 0;
        std::memcpy(&x, b.bloque.data(), 4);
        x ^= desviacion;
        std::memcpy(b.bloque.data(), &x, 4);
    }
    ChecksumXOR(b.bloque.data(), b.bloque.size(), crc[0], crc[1], false);
    VuelcaVuelta("CRC %d %08X %08X\n", b.turno, crc[0], crc[1]);
    if (volcado != nullptr) {
        ultimasVueltas.push_back(std::move(b));
        if (ultimasVueltas.size() > static_cast<size_t>(kTurnosVolcado)) ultimasVueltas.erase(ultimasVueltas.begin());
    }
}

void PartidaRed::EnviaDatosVersion()
{
    uint32_t a = 0, b = 0;
    if (juego != nullptr) juego->ChecksumDatos(a, b);
    MensajeRed m;
    m.Prepara(SEND_CRC, GetIdLocal(), 0, 0);
    m.Set32(kTurno, 1);
    m.Set32(kPalabra1, static_cast<int32_t>(a));
    m.Set32(kPalabra2, static_cast<int32_t>(b));
    m.Set32(kClaseCRC, kCRCDatos);
    Pide(m);
}

void PartidaRed::RecibeCRC(const MensajeRed& m)
{
    const auto a = static_cast<uint32_t>(m.Get32(kPalabra1)), b = static_cast<uint32_t>(m.Get32(kPalabra2));
    if (m.Get32(kClaseCRC) == kCRCDatos) {
        if (!IsServidor() || m.IsConfirmado()) return;
        if (informesVersion++ == 0) {
            versionReferencia[0] = a;
            versionReferencia[1] = b;
        } else if (a != versionReferencia[0] || b != versionReferencia[1]) {
            std::fprintf(stderr, "network: player %u holds other data\n", m.GetEmisor());
            PonAvisoTemporal("VJUI", kDuracionVJUI);
            estadoServidor = SALIENDO_TRAS_AVISO;
            cuentaSalida = kCuentaSalida;
        }
        return;
    }
    if (m.Get32(kClaseCRC) != kCRCMundo) return;
    VueltaRed* v = BuscaVuelta(m.Get32(kTurno));
    if (v == nullptr) return;
    if (!v->crcPuesto) {
        v->crc[0] = a;
        v->crc[1] = b;
        v->crcPuesto = true;
        return;
    }
    if (a == v->crc[0] && b == v->crc[1]) return;
    if (!desincronizado) {
        std::fprintf(stderr, "network: desynchronised at turn %d (player %u)\n", m.Get32(kTurno), m.GetEmisor());
        VuelcaVuelta("DESINCRONIZACION %d %u\n", m.Get32(kTurno), m.GetEmisor());
        if (volcado != nullptr && !informeEscrito) {
            informeEscrito = true;
            for (const BloqueVuelta& b2 : ultimasVueltas) {
                VuelcaVuelta("INFORME %d\n", b2.turno);
                for (size_t i = 0; i < b2.nombres.size() && (i + 1) * kBytesObjeto <= b2.bloque.size(); ++i) {
                    uint32_t w[4];
                    std::memcpy(w, b2.bloque.data() + i * kBytesObjeto, sizeof w);
                    VuelcaVuelta("OBJETO %d %s %08X %08X %08X %08X\n", b2.turno, b2.nombres[i].c_str(), w[0], w[1],
                                 w[2], w[3]);
                }
            }
        }
    }
    desincronizado = true;
}

// One line of the turn loop's dump: the turns, their orders and check words, and at the first
// mismatch the report of the last turns' objects, which scripts/compara_volcados_red.py compares.
void PartidaRed::VuelcaVuelta(const char* formato, ...)
{
    if (volcado == nullptr) return;
    char linea[512];
    va_list args;
    va_start(args, formato);
    const int n = std::vsnprintf(linea, sizeof linea, formato, args);
    va_end(args);
    if (n <= 0) return;
    EscribeVolcado(linea);
}
