// The connection of the multiplayer subsystem: the providers it offers, the sessions it finds,
// hosts or joins (at most 8 players), the local player, the sends to all players or to the host,
// and the polled arrival of messages and session events. It owns the hub of the open session.
//
// Sessions run on the platform's network service. The provider table keeps its three rows: IPX is
// listed and never available; TCP/IP local searches the addresses of the network settings (the
// local network), TCP/IP remote searches the address given.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/GestorMensajesRed.h"
#include "platform/Red.h"

class ConexionRed {
public:
    enum : int32_t { PROVEEDOR_IPX = 0, PROVEEDOR_TCPIP = 1, PROVEEDOR_TCPIP_REMOTO = 2 };
    static constexpr int32_t kMaxNombre = 32;
    // The most messages kept for the host while a join waits; later ones are dropped.
    static constexpr size_t kMaxPendientes = 64;

    // A session found by a search.
    struct Sesion {
        char nombre[kMaxNombre + 1] = {};
        int32_t jugadores = 0;
        bool unible = false;
        uint32_t usuario[3] = {0, 0, 0};
    };

    using FabricaServicio = std::function<std::unique_ptr<plataforma::ServicioRed>()>;

    // The program's 128-bit identifier: only its sessions meet.
    static const plataforma::IdentificadorRed kIdPrograma;

    // The service of the game (ENet with the environment's settings); tests give their own.
    explicit ConexionRed(FabricaServicio fabrica = {});
    ~ConexionRed();
    ConexionRed(const ConexionRed&) = delete;
    ConexionRed& operator=(const ConexionRed&) = delete;

    // Closes what was open, starts the service and lists the providers. 0, or non-zero when the
    // service cannot start.
    int32_t Crea();
    bool IsCreada() const { return creada; }
    int32_t GetNumProveedores() const { return static_cast<int32_t>(proveedores.size()); }
    // Caption text id of a provider record ("CIPX", "CTCL", "CTCI"); empty out of range.
    const char* GetNombreProveedor(int32_t indice) const;
    bool IsProveedorDisponible(int32_t indice) const;
    // The record's row of the provider table, -1 out of range.
    int32_t GetTipoProveedor(int32_t indice) const;
    bool IsRemoto() const;

    int32_t ConectaProveedorIndice(int32_t indice, const char* direccion);
    int32_t ConectaProveedor(int32_t fila, const char* direccion);

    int32_t BuscaSesiones();
    int32_t GetNumSesiones() const { return static_cast<int32_t>(encontradas.size()); }
    bool GetSesion(Sesion& sesion, int32_t indice) const;

    int32_t CreaSesion(const char* titulo, const char* nombreJugador, uint32_t usuario1, uint32_t usuario2,
                       uint32_t usuario3);
    int32_t UneSesion(int32_t indice, const char* nombreJugador);

    // Fills the records from the session's players; returns their number.
    int32_t EnumeraJugadores(JugadorRed* registros, int32_t maximo);
    void EnviaATodos(const MensajeRed& mensaje);
    // While a join waits for the host's answer the host is not known yet: what is sent to it then
    // (the lobby's first messages) is kept, and sent in order once the answer came.
    void EnviaAlAnfitrion(const MensajeRed& mensaje);
    void CierraSesion();
    void AbreSesion();
    void Desconecta();
    void Cierra();
    // The receive loop: every waiting message and session event, in order.
    int32_t Recibe();

    GestorMensajesRed* GetGestor() { return gestor.get(); }
    uint32_t GetIdLocal() const;
    bool IsAnfitrion() const { return anfitrion; }
    bool IsEnSesion() const { return enSesion; }
    // The kept description of the current session.
    const Sesion& GetSesionActual() const { return actual; }

private:
    struct Proveedor {
        std::string caption;
        bool disponible = false;
        bool remoto = false;
        int32_t fila = 0;
        std::string direccion;
    };
    void GuardaDescripcion(const plataforma::DescripcionSesion& d);
    uint32_t GetIdAnfitrion() const;
    void EnviaPendientesAnfitrion();

    FabricaServicio fabrica;
    std::unique_ptr<plataforma::ServicioRed> servicio;
    std::unique_ptr<plataforma::SesionRed> sesion;
    std::unique_ptr<GestorMensajesRed> gestor;
    std::vector<Proveedor> proveedores;
    int32_t elegido = -1;
    std::vector<plataforma::SesionEncontrada> encontradas;
    std::vector<std::vector<uint8_t>> paraAnfitrion;  // kept while the join waits
    Sesion actual;
    bool creada = false;
    bool anfitrion = false;
    bool enSesion = false;
};
