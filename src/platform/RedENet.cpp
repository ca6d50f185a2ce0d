// The network service over ENet: one ENet host per session (channel 0, reliable and in order), and
// a plain UDP socket of ENet's for the searches and their answers.
#include <enet/enet.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/EnlaceRed.h"

namespace plataforma {

namespace {

// Room for the largest message and its frame header.
constexpr size_t kMaxTrama = kMaxMensajeRed + 16;
constexpr size_t kMaxDatagrama = 512;
constexpr enet_uint32 kEsperaConexionMs = 5000;

bool PonDireccion(ENetAddress& direccion, const std::string& texto, uint16_t puerto)
{
    direccion.port = puerto;
    if (texto.empty()) {
        direccion.host = ENET_HOST_ANY;
        return true;
    }
    return enet_address_set_host_ip(&direccion, texto.c_str()) == 0;
}

std::string TextoDireccion(const ENetAddress& direccion)
{
    char texto[64] = {};
    if (enet_address_get_host_ip(&direccion, texto, sizeof texto) != 0) return "";
    return texto;
}

// A non-blocking datagram socket bound to the address (port 0: the system picks it).
ENetSocket AbreDatagramas(const std::string& escucha, uint16_t puerto, bool difusion)
{
    ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (s == ENET_SOCKET_NULL) return s;
    ENetAddress direccion{};
    enet_socket_set_option(s, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(s, ENET_SOCKOPT_REUSEADDR, 1);
    if (difusion) enet_socket_set_option(s, ENET_SOCKOPT_BROADCAST, 1);
    if (!PonDireccion(direccion, escucha, puerto) || enet_socket_bind(s, &direccion) != 0) {
        enet_socket_destroy(s);
        return ENET_SOCKET_NULL;
    }
    return s;
}

uint16_t PuertoDe(ENetSocket s)
{
    ENetAddress direccion{};
    if (s == ENET_SOCKET_NULL || enet_socket_get_address(s, &direccion) != 0) return 0;
    return direccion.port;
}

// Takes one datagram; false when none is waiting.
bool RecibeDatagrama(ENetSocket s, ENetAddress& origen, std::vector<uint8_t>& datos)
{
    uint8_t bufer[kMaxDatagrama + 1];
    ENetBuffer b{};
    b.data = bufer;
    b.dataLength = sizeof bufer;
    const int n = enet_socket_receive(s, &origen, &b, 1);
    if (n <= 0) return false;
    datos.assign(bufer, bufer + n);
    return true;
}

class EnlaceENet : public EnlaceRed {
public:
    EnlaceENet(ENetHost* host, ENetSocket busquedas, const IdentificadorRed& programa)
        : host(host), busquedas(busquedas), programa(programa)
    {}
    ~EnlaceENet() override
    {
        EnlaceENet::Cierra();
        if (host != nullptr) enet_host_destroy(host);
        if (busquedas != ENET_SOCKET_NULL) enet_socket_destroy(busquedas);
    }

    uint32_t Registra(ENetPeer* par)
    {
        const uint32_t numero = siguiente++;
        pares[numero] = par;
        par->data = reinterpret_cast<void*>(static_cast<uintptr_t>(numero));
        return numero;
    }

    bool Envia(uint32_t par, const std::vector<uint8_t>& datos) override
    {
        auto it = pares.find(par);
        if (it == pares.end() || datos.empty() || datos.size() > kMaxTrama) return false;
        ENetPacket* paquete = enet_packet_create(datos.data(), datos.size(), ENET_PACKET_FLAG_RELIABLE);
        if (paquete == nullptr) return false;
        if (enet_peer_send(it->second, 0, paquete) != 0) {
            enet_packet_destroy(paquete);
            return false;
        }
        enet_host_flush(host);
        return true;
    }

    bool Sondea(EventoEnlace& evento) override
    {
        AtiendeBusquedas();
        ENetEvent e{};
        while (host != nullptr && enet_host_service(host, &e, 0) > 0) {
            const uint32_t numero = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(e.peer->data));
            switch (e.type) {
            case ENET_EVENT_TYPE_CONNECT:
                evento.tipo = EventoEnlace::Tipo::Conexion;
                evento.par = numero != 0 ? numero : Registra(e.peer);
                evento.datos.clear();
                return true;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (pares.erase(numero) == 0) continue;
                evento.tipo = EventoEnlace::Tipo::Desconexion;
                evento.par = numero;
                evento.datos.clear();
                return true;
            case ENET_EVENT_TYPE_RECEIVE: {
                const bool vale = pares.count(numero) != 0 && e.channelID == 0 && e.packet->dataLength <= kMaxTrama;
                if (vale) evento.datos.assign(e.packet->data, e.packet->data + e.packet->dataLength);
                enet_packet_destroy(e.packet);
                if (!vale) {
                    RegistraRechazoRed("an oversized or stray transport packet");
                    continue;
                }
                evento.tipo = EventoEnlace::Tipo::Datos;
                evento.par = numero;
                return true;
            }
            default: continue;
            }
        }
        return false;
    }

    void Desconecta(uint32_t par) override
    {
        auto it = pares.find(par);
        if (it == pares.end()) return;
        enet_peer_disconnect_later(it->second, 0);
        enet_host_flush(host);
    }

    void Cierra() override
    {
        if (host == nullptr || cerrado) return;
        cerrado = true;
        for (auto& [numero, par] : pares) enet_peer_disconnect_later(par, 0);
        enet_host_flush(host);
        // A short wait lets the peers hear the goodbye rather than time out.
        ENetEvent e{};
        for (int i = 0; i < 20 && !pares.empty() && enet_host_service(host, &e, 5) >= 0; ++i) {
            if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
            if (e.type == ENET_EVENT_TYPE_DISCONNECT)
                pares.erase(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(e.peer->data)));
            e = ENetEvent{};
        }
        for (auto& [numero, par] : pares) enet_peer_reset(par);
        pares.clear();
    }

    void PonRespuestaBusqueda(std::vector<uint8_t> bytes) override { respuesta = std::move(bytes); }

private:
    void AtiendeBusquedas()
    {
        if (busquedas == ENET_SOCKET_NULL) return;
        ENetAddress origen{};
        std::vector<uint8_t> datos;
        while (RecibeDatagrama(busquedas, origen, datos)) {
            if (!IsPeticionBusqueda(datos.data(), datos.size(), programa) || respuesta.empty() || cerrado) continue;
            ENetBuffer b{};
            b.data = respuesta.data();
            b.dataLength = respuesta.size();
            enet_socket_send(busquedas, &origen, &b, 1);
        }
    }

    ENetHost* host;
    ENetSocket busquedas;
    IdentificadorRed programa;
    std::map<uint32_t, ENetPeer*> pares;
    uint32_t siguiente = 1;
    std::vector<uint8_t> respuesta;
    bool cerrado = false;
};

class ServicioRedENet : public ServicioRed {
public:
    ServicioRedENet(const AjustesRed& ajustes, const IdentificadorRed& programa) : ajustes(ajustes), programa(programa)
    {}
    ~ServicioRedENet() override
    {
        if (busqueda != ENET_SOCKET_NULL) enet_socket_destroy(busqueda);
        enet_deinitialize();
    }

    std::unique_ptr<SesionRed> CreaSesion(const DescripcionSesion& descripcion, const std::string& nombreJugador,
                                          std::string& error) override
    {
        ENetAddress direccion{};
        if (!PonDireccion(direccion, ajustes.direccionEscucha, 0)) {
            error = "bad listening address " + ajustes.direccionEscucha;
            return nullptr;
        }
        ENetHost* host = enet_host_create(&direccion, kMaxJugadoresRed, 1, 0, 0);
        if (host == nullptr) {
            error = "cannot open a network session";
            return nullptr;
        }
        host->maximumPacketSize = kMaxTrama;
        ENetSocket respuestas = AbreDatagramas(ajustes.direccionEscucha, ajustes.puertoBusqueda, false);
        if (respuestas == ENET_SOCKET_NULL)
            std::fprintf(stderr, "network: cannot answer searches on port %u; joining by address only\n",
                         ajustes.puertoBusqueda);
        puertoBusqueda = PuertoDe(respuestas);
        ENetAddress propia{};
        enet_socket_get_address(host->socket, &propia);
        auto enlace = std::make_unique<EnlaceENet>(host, respuestas, programa);
        return CreaSesionSobreEnlace(std::move(enlace), true, programa, descripcion, propia.port, nombreJugador);
    }

    std::unique_ptr<SesionRed> UneSesion(const SesionEncontrada& sesion, const std::string& nombreJugador,
                                         std::string& error) override
    {
        ENetAddress destino{};
        if (sesion.puerto == 0 || !PonDireccion(destino, sesion.direccion, sesion.puerto) || sesion.direccion.empty()) {
            error = "bad session address " + sesion.direccion;
            return nullptr;
        }
        ENetAddress local{};
        PonDireccion(local, ajustes.direccionEscucha, 0);
        ENetHost* host = enet_host_create(ajustes.direccionEscucha.empty() ? nullptr : &local, 1, 1, 0, 0);
        if (host == nullptr) {
            error = "cannot open a network endpoint";
            return nullptr;
        }
        host->maximumPacketSize = kMaxTrama;
        ENetPeer* par = enet_host_connect(host, &destino, 1, 0);
        if (par == nullptr) {
            enet_host_destroy(host);
            error = "cannot connect to " + sesion.direccion;
            return nullptr;
        }
        enet_peer_timeout(par, 0, kEsperaConexionMs, kEsperaConexionMs);
        auto enlace = std::make_unique<EnlaceENet>(host, ENET_SOCKET_NULL, programa);
        // Known from the start, so that a connection that never comes is reported as lost.
        enlace->Registra(par);
        return CreaSesionSobreEnlace(std::move(enlace), false, programa, sesion.descripcion, sesion.puerto,
                                     nombreJugador);
    }

    bool Busca() override { return BuscaEn(ajustes.direccionesBusqueda); }
    bool BuscaEn(const std::string& direccion) override { return BuscaEn(std::vector<std::string>{direccion}); }

    bool BuscaEn(const std::vector<std::string>& direcciones)
    {
        encontradas.clear();
        if (busqueda == ENET_SOCKET_NULL) busqueda = AbreDatagramas(ajustes.direccionEscucha, 0, true);
        if (busqueda == ENET_SOCKET_NULL) return false;
        std::vector<uint8_t> peticion = CodificaPeticionBusqueda(programa);
        bool alguna = false;
        for (const auto& texto : direcciones) {
            ENetAddress destino{};
            if (texto.empty() || !PonDireccion(destino, texto, ajustes.puertoBusqueda)) continue;
            ENetBuffer b{};
            b.data = peticion.data();
            b.dataLength = peticion.size();
            alguna = enet_socket_send(busqueda, &destino, &b, 1) > 0 || alguna;
        }
        return alguna;
    }

    const std::vector<SesionEncontrada>& SesionesEncontradas() override
    {
        ENetAddress origen{};
        std::vector<uint8_t> datos;
        while (busqueda != ENET_SOCKET_NULL && RecibeDatagrama(busqueda, origen, datos)) {
            SesionEncontrada s;
            if (!DecodificaRespuestaBusqueda(datos.data(), datos.size(), programa, s.puerto, s.descripcion)) {
                RegistraRechazoRed("a search answer that is malformed or of another program");
                continue;
            }
            s.direccion = TextoDireccion(origen);
            auto igual = std::find_if(encontradas.begin(), encontradas.end(), [&s](const SesionEncontrada& o) {
                return o.direccion == s.direccion && o.puerto == s.puerto;
            });
            if (igual != encontradas.end())
                *igual = s;
            else
                encontradas.push_back(s);
        }
        return encontradas;
    }

    uint16_t PuertoBusqueda() const override { return puertoBusqueda; }

private:
    AjustesRed ajustes;
    IdentificadorRed programa;
    ENetSocket busqueda = ENET_SOCKET_NULL;
    std::vector<SesionEncontrada> encontradas;
    uint16_t puertoBusqueda = 0;
};

}  // namespace

std::unique_ptr<ServicioRed> CreaServicioRedENet(const AjustesRed& ajustes, const IdentificadorRed& programa,
                                                 std::string& error)
{
    if (enet_initialize() != 0) {
        error = "ENet cannot start";
        return nullptr;
    }
    return std::make_unique<ServicioRedENet>(ajustes, programa);
}

}  // namespace plataforma
