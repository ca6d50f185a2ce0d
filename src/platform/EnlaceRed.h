// The transport under a network session: one endpoint that exchanges whole frames, reliably and in
// order, with the endpoints connected to it. A host's endpoint also answers searches with the bytes
// the session gives it. The session protocol (SesionRed.cpp) runs the same over ENet and in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Red.h"

namespace plataforma {

struct EventoEnlace {
    enum class Tipo : uint8_t { Conexion, Datos, Desconexion };
    Tipo tipo = Tipo::Datos;
    uint32_t par = 0;  // the endpoint's own number for the connected peer
    std::vector<uint8_t> datos;
};

class EnlaceRed {
public:
    virtual ~EnlaceRed() = default;
    virtual bool Envia(uint32_t par, const std::vector<uint8_t>& datos) = 0;
    virtual bool Sondea(EventoEnlace& evento) = 0;
    virtual void Desconecta(uint32_t par) = 0;
    // Disconnects every peer, sending what is still waiting.
    virtual void Cierra() = 0;
    // Host: the bytes that answer a search from now on.
    virtual void PonRespuestaBusqueda(std::vector<uint8_t> respuesta) = 0;
};

// A session over a link: the host's when anfitrion is set, else a join whose link connects to the
// host (the client sends its greeting when the link reports the connection).
std::unique_ptr<SesionRed> CreaSesionSobreEnlace(std::unique_ptr<EnlaceRed> enlace, bool anfitrion,
                                                 const IdentificadorRed& programa, const DescripcionSesion& descripcion,
                                                 uint16_t puerto, const std::string& nombreJugador);

// A client link on the in-memory network to the host endpoint of that number (its "port"); the
// tests use it to send frames of their own.
std::unique_ptr<EnlaceRed> ConectaEnlaceMemoria(std::shared_ptr<RedMemoria> red, uint16_t puerto);

// The datagram a search sends.
std::vector<uint8_t> CodificaPeticionBusqueda(const IdentificadorRed& programa);
bool IsPeticionBusqueda(const uint8_t* datos, size_t n, const IdentificadorRed& programa);

// Reports a dropped frame on standard error.
void RegistraRechazoRed(const char* motivo);

}  // namespace plataforma
