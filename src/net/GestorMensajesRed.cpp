#include "net/GestorMensajesRed.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "net/ConexionRed.h"

int32_t GestorMensajesRed::Inicializa(ConexionRed* conexionNueva)
{
    llegadas.clear();
    inicializado = true;
    abierto = true;
    todosSincronizados = true;
    perdido = false;
    numJugadores = 0;
    conexion = conexionNueva;
    Enumera();
    return 0;
}

void GestorMensajesRed::Enumera()
{
    numJugadores = conexion != nullptr ? conexion->EnumeraJugadores(jugadores.data(), kMaxJugadores) : 0;
}

void GestorMensajesRed::Encola(std::unique_ptr<MensajeRed> mensaje)
{
    if (mensaje->GetFlags() != 0) {
        const int32_t posicion = BuscaJugador(mensaje->GetEmisor());
        if (posicion >= 0) jugadores[posicion].sincronizado = 1;
        todosSincronizados = std::all_of(jugadores.begin(), jugadores.begin() + numJugadores,
                                         [](const JugadorRed& j) { return j.sincronizado != 0; });
        // Only counted: it never reaches the queue.
        return;
    }
    llegadas.push_back(std::move(mensaje));
}

void GestorMensajesRed::EnviaATodos(const MensajeRed& mensaje)
{
    if (perdido || conexion == nullptr) return;
    conexion->EnviaATodos(mensaje);
    if (!conexion->IsAnfitrion()) return;
    EncolaLocal(mensaje);
}

void GestorMensajesRed::Envia(const MensajeRed& mensaje)
{
    if (perdido || conexion == nullptr) return;
    if (!conexion->IsAnfitrion()) {
        conexion->EnviaAlAnfitrion(mensaje);
        return;
    }
    EncolaLocal(mensaje);
}

void GestorMensajesRed::DifundeSinCopia(const MensajeRed& mensaje)
{
    if (perdido || conexion == nullptr) return;
    conexion->EnviaATodos(mensaje);
}

void GestorMensajesRed::EncolaLocal(const MensajeRed& mensaje)
{
    if (perdido) return;
    auto copia = mensaje.Copia();
    copia->SetEmisor(conexion != nullptr ? conexion->GetIdLocal() : 0);
    Encola(std::move(copia));
}

void GestorMensajesRed::RecibeMensaje(uint32_t emisor, uint32_t destino, const uint8_t* datos, uint32_t tamano)
{
    if (perdido) return;
    auto mensaje = std::make_unique<MensajeRed>();
    std::string motivo;
    if (!mensaje->Inicializa(datos, tamano, emisor, destino, &motivo)) {
        std::fprintf(stderr, "network: dropped a message of player %u: %s\n", emisor, motivo.c_str());
        return;
    }
    if (IsSoloDelAnfitrion(*mensaje)) {
        const JugadorRed* anfitrion = BuscaAnfitrion();
        if (anfitrion == nullptr || anfitrion->id != emisor || (conexion != nullptr && conexion->IsAnfitrion())) {
            std::fprintf(stderr, "network: dropped a %s of player %u: only the host sends it\n",
                         mensaje->GetNombreTipo(), emisor);
            return;
        }
    }
    Encola(std::move(mensaje));
}

bool GestorMensajesRed::IsSoloDelAnfitrion(const MensajeRed& mensaje)
{
    switch (mensaje.GetTipo()) {
    case SET_COLOR_JUGADOR:
    case SET_DATOS_PARTIDA:
    case EMPEZAR_PARTIDA:
    case SET_DATOS_CHEATS:
    case REANUDAR_DESPUES_DE_PARTIDA_CARGADA:
    case REANUDAR_DESPUES_DE_RESTART_MISION: return true;
    case RESTART_MISION_FRACASADA:
    case REFRESCAR:
    case MISION_TERMINADA: return mensaje.Get8(1) != 0;
    default: return mensaje.IsConfirmado();
    }
}

std::unique_ptr<MensajeRed> GestorMensajesRed::SacaMensaje()
{
    if (llegadas.empty()) return nullptr;
    auto mensaje = std::move(llegadas.front());
    llegadas.pop_front();
    return mensaje;
}

int32_t GestorMensajesRed::BuscaJugador(uint32_t id) const
{
    for (int32_t i = 0; i < numJugadores; ++i)
        if (jugadores[i].id == id) return i;
    return -1;
}

const JugadorRed* GestorMensajesRed::GetJugador(int32_t posicion) const
{
    return posicion >= 0 && posicion < numJugadores ? &jugadores[posicion] : nullptr;
}

const JugadorRed* GestorMensajesRed::BuscaAnfitrion() const
{
    for (int32_t i = 0; i < numJugadores; ++i)
        if ((jugadores[i].flags & JugadorRed::SERVIDOR) != 0) return &jugadores[i];
    return nullptr;
}

void GestorMensajesRed::CierraSesion()
{
    if (conexion != nullptr) conexion->CierraSesion();
    abierto = false;
}

void GestorMensajesRed::AbreSesion()
{
    if (conexion != nullptr) conexion->AbreSesion();
    abierto = true;
}

void GestorMensajesRed::LimpiaSincronizacion()
{
    todosSincronizados = false;
    for (auto& j : jugadores) j.sincronizado = 0;
}

void GestorMensajesRed::JugadorCreado()
{
    if (!perdido) Enumera();
    jugadoresCambiados = true;
}

void GestorMensajesRed::JugadorDestruido(uint32_t id)
{
    const bool local = conexion != nullptr && id == conexion->GetIdLocal();
    if (abierto && !local) {
        std::erase_if(llegadas, [id](const std::unique_ptr<MensajeRed>& m) { return m->GetEmisor() == id; });
        if (!perdido) Enumera();
        jugadoresCambiados = true;
        return;
    }
    SesionPerdida();
}

void GestorMensajesRed::SesionPerdida()
{
    if (conexion != nullptr) conexion->Desconecta();
    perdido = true;
}
