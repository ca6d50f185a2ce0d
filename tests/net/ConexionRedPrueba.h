// Connections of several peers on one in-memory network, and a way to run them all until
// something holds.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "net/ConexionRed.h"
#include "platform/Red.h"

namespace prueba_red {

inline ConexionRed::FabricaServicio FabricaMemoria(std::shared_ptr<plataforma::RedMemoria> red)
{
    return [red] { return plataforma::CreaServicioRedMemoria(red, ConexionRed::kIdPrograma); };
}

// Runs the receive loop of every connection until the condition holds; false after 200 rounds.
inline bool Espera(const std::vector<ConexionRed*>& conexiones, const std::function<bool()>& hecho)
{
    for (int i = 0; i < 200; ++i) {
        for (ConexionRed* c : conexiones) c->Recibe();
        if (hecho()) return true;
    }
    return hecho();
}

// The messages waiting on a hub, taken out: "sender:KIND" each.
inline std::vector<std::string> Saca(GestorMensajesRed& gestor)
{
    std::vector<std::string> t;
    while (auto m = gestor.SacaMensaje()) t.push_back(std::to_string(m->GetEmisor()) + ":" + m->GetNombreTipo());
    return t;
}

// A host with the local TCP/IP provider and clients that joined the first session found.
struct Sesion {
    std::shared_ptr<plataforma::RedMemoria> red = plataforma::CreaRedMemoria();
    std::vector<std::unique_ptr<ConexionRed>> conexiones;

    ConexionRed& Anfitrion() { return *conexiones[0]; }
    std::vector<ConexionRed*> Todas()
    {
        std::vector<ConexionRed*> t;
        for (auto& c : conexiones) t.push_back(c.get());
        return t;
    }
    bool Monta(int clientes, uint32_t mision = 0)
    {
        conexiones.push_back(std::make_unique<ConexionRed>(FabricaMemoria(red)));
        ConexionRed& a = Anfitrion();
        if (a.Crea() != 0 || a.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "") != 0 ||
            a.CreaSesion("(Ana)", "Ana", mision, 77, 0) != 0)
            return false;
        for (int i = 0; i < clientes; ++i) {
            conexiones.push_back(std::make_unique<ConexionRed>(FabricaMemoria(red)));
            ConexionRed& c = *conexiones.back();
            const std::string nombre = "Cliente" + std::to_string(i + 1);
            if (c.Crea() != 0 || c.ConectaProveedor(ConexionRed::PROVEEDOR_TCPIP, "") != 0 || c.BuscaSesiones() != 0 ||
                c.GetNumSesiones() != 1 || c.UneSesion(0, nombre.c_str()) != 0)
                return false;
        }
        const int32_t total = clientes + 1;
        return Espera(Todas(), [&] {
            for (auto& c : conexiones)
                if (c->GetGestor()->GetNumJugadores() != total) return false;
            return true;
        });
    }
};

}  // namespace prueba_red
