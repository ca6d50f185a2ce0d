// The in-memory network: endpoints of one process that hand frames to each other's queues at
// once, in order. Sessions run over it the same protocol as over ENet.
#include <deque>
#include <map>
#include <set>

#include "platform/EnlaceRed.h"

namespace plataforma {

class RedMemoria {
public:
    struct Extremo {
        std::deque<EventoEnlace> entrada;
        std::set<uint32_t> conectados;
        std::vector<uint8_t> respuesta;  // a host's answer to searches
        bool anfitrion = false;
    };

    uint32_t Nuevo(bool anfitrion)
    {
        const uint32_t numero = siguiente++;
        extremos[numero].anfitrion = anfitrion;
        return numero;
    }
    Extremo* Busca(uint32_t numero)
    {
        auto it = extremos.find(numero);
        return it == extremos.end() ? nullptr : &it->second;
    }
    void Conecta(uint32_t a, uint32_t b)
    {
        Extremo* ea = Busca(a);
        Extremo* eb = Busca(b);
        if (ea == nullptr) return;
        if (eb == nullptr || !eb->anfitrion) {
            ea->entrada.push_back({EventoEnlace::Tipo::Desconexion, b, {}});
            return;
        }
        ea->conectados.insert(b);
        eb->conectados.insert(a);
        ea->entrada.push_back({EventoEnlace::Tipo::Conexion, b, {}});
        eb->entrada.push_back({EventoEnlace::Tipo::Conexion, a, {}});
    }
    void Corta(uint32_t a, uint32_t b)
    {
        Extremo* ea = Busca(a);
        Extremo* eb = Busca(b);
        if (ea != nullptr && ea->conectados.erase(b) != 0)
            ea->entrada.push_back({EventoEnlace::Tipo::Desconexion, b, {}});
        if (eb != nullptr && eb->conectados.erase(a) != 0)
            eb->entrada.push_back({EventoEnlace::Tipo::Desconexion, a, {}});
    }
    void Quita(uint32_t numero)
    {
        Extremo* e = Busca(numero);
        if (e == nullptr) return;
        const std::set<uint32_t> otros = e->conectados;
        for (uint32_t otro : otros) Corta(numero, otro);
        extremos.erase(numero);
    }

    std::map<uint32_t, Extremo> extremos;

private:
    uint32_t siguiente = 1;
};

namespace {

class EnlaceMemoria : public EnlaceRed {
public:
    EnlaceMemoria(std::shared_ptr<RedMemoria> red, uint32_t propio) : red(std::move(red)), propio(propio) {}
    ~EnlaceMemoria() override { red->Quita(propio); }

    bool Envia(uint32_t par, const std::vector<uint8_t>& datos) override
    {
        RedMemoria::Extremo* yo = red->Busca(propio);
        RedMemoria::Extremo* otro = red->Busca(par);
        if (yo == nullptr || otro == nullptr || yo->conectados.count(par) == 0 || datos.empty()) return false;
        otro->entrada.push_back({EventoEnlace::Tipo::Datos, propio, datos});
        return true;
    }
    bool Sondea(EventoEnlace& evento) override
    {
        RedMemoria::Extremo* yo = red->Busca(propio);
        if (yo == nullptr || yo->entrada.empty()) return false;
        evento = std::move(yo->entrada.front());
        yo->entrada.pop_front();
        return true;
    }
    void Desconecta(uint32_t par) override { red->Corta(propio, par); }
    void Cierra() override
    {
        RedMemoria::Extremo* yo = red->Busca(propio);
        if (yo == nullptr) return;
        const std::set<uint32_t> otros = yo->conectados;
        for (uint32_t otro : otros) red->Corta(propio, otro);
        yo->respuesta.clear();
        yo->anfitrion = false;
    }
    void PonRespuestaBusqueda(std::vector<uint8_t> respuesta) override
    {
        if (RedMemoria::Extremo* yo = red->Busca(propio)) yo->respuesta = std::move(respuesta);
    }

private:
    std::shared_ptr<RedMemoria> red;
    uint32_t propio;
};

class ServicioRedMemoria : public ServicioRed {
public:
    ServicioRedMemoria(std::shared_ptr<RedMemoria> red, const IdentificadorRed& programa)
        : red(std::move(red)), programa(programa)
    {}

    std::unique_ptr<SesionRed> CreaSesion(const DescripcionSesion& descripcion, const std::string& nombreJugador,
                                          std::string&) override
    {
        const uint32_t numero = red->Nuevo(true);
        auto enlace = std::make_unique<EnlaceMemoria>(red, numero);
        return CreaSesionSobreEnlace(std::move(enlace), true, programa, descripcion, static_cast<uint16_t>(numero),
                                     nombreJugador);
    }

    std::unique_ptr<SesionRed> UneSesion(const SesionEncontrada& sesion, const std::string& nombreJugador,
                                         std::string&) override
    {
        auto enlace = ConectaEnlaceMemoria(red, sesion.puerto);
        return CreaSesionSobreEnlace(std::move(enlace), false, programa, sesion.descripcion, sesion.puerto,
                                     nombreJugador);
    }

    bool Busca() override
    {
        encontradas.clear();
        buscando = true;
        return true;
    }

    bool BuscaEn(const std::string&) override { return Busca(); }

    const std::vector<SesionEncontrada>& SesionesEncontradas() override
    {
        if (!buscando) return encontradas;
        encontradas.clear();
        for (const auto& [numero, extremo] : red->extremos) {
            if (!extremo.anfitrion || extremo.respuesta.empty()) continue;
            SesionEncontrada s;
            if (!DecodificaRespuestaBusqueda(extremo.respuesta.data(), extremo.respuesta.size(), programa, s.puerto,
                                             s.descripcion))
                continue;
            s.direccion = "memoria";
            encontradas.push_back(s);
        }
        return encontradas;
    }

    uint16_t PuertoBusqueda() const override { return 0; }

private:
    std::shared_ptr<RedMemoria> red;
    IdentificadorRed programa;
    std::vector<SesionEncontrada> encontradas;
    bool buscando = false;
};

}  // namespace

std::unique_ptr<EnlaceRed> ConectaEnlaceMemoria(std::shared_ptr<RedMemoria> red, uint16_t puerto)
{
    const uint32_t numero = red->Nuevo(false);
    auto enlace = std::make_unique<EnlaceMemoria>(red, numero);
    red->Conecta(numero, puerto);
    return enlace;
}

std::shared_ptr<RedMemoria> CreaRedMemoria() { return std::make_shared<RedMemoria>(); }

std::unique_ptr<ServicioRed> CreaServicioRedMemoria(std::shared_ptr<RedMemoria> red, const IdentificadorRed& programa)
{
    return std::make_unique<ServicioRedMemoria>(std::move(red), programa);
}

}  // namespace plataforma
