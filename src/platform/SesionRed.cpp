// The session protocol over a link, the search frames and the network settings.
//
// Frames (integers little-endian):
//   greeting   client -> host  [1][u8 n][n name bytes]
//   table      host -> client  [2][u32 your id][u8 count][count x (u32 id, u8 host flag, u8 n, name)]
//   desc       host -> client  [3][description]
//   send       client -> host  [4][u32 destination, 0 everybody][message]
//   deliver    host -> client  [5][u32 sender][u32 destination][message]
// A client never writes its own id: the host stamps the id of the link a frame came on.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

#include "platform/EnlaceRed.h"

namespace plataforma {

namespace {

enum : uint8_t { kSaludo = 1, kTabla = 2, kDescripcion = 3, kEnvio = 4, kEntrega = 5 };
constexpr uint8_t kMagiaPeticion[4] = {'B', 'R', 'D', 'S'};
constexpr uint8_t kMagiaRespuesta[4] = {'B', 'R', 'D', 'R'};
constexpr uint32_t kIdAnfitrion = 1;

void Pon32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads a frame front to back; every read fails once the frame ran out.
class Lector {
public:
    Lector(const uint8_t* datos, size_t n) : datos(datos), n(n) {}
    bool Lee8(uint8_t& v)
    {
        if (pos + 1 > n) return false;
        v = datos[pos++];
        return true;
    }
    bool Lee16(uint16_t& v)
    {
        if (pos + 2 > n) return false;
        v = static_cast<uint16_t>(datos[pos] | (datos[pos + 1] << 8));
        pos += 2;
        return true;
    }
    bool Lee32(uint32_t& v)
    {
        if (pos + 4 > n) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(datos[pos + i]) << (8 * i);
        pos += 4;
        return true;
    }
    // A name of at most maximo bytes, counted by the byte before it.
    bool LeeNombre(std::string& texto, size_t maximo)
    {
        uint8_t largo = 0;
        if (!Lee8(largo) || largo > maximo || pos + largo > n) return false;
        texto.assign(reinterpret_cast<const char*>(datos + pos), largo);
        pos += largo;
        return texto.find('\0') == std::string::npos;
    }
    bool Lee(uint8_t* destino, size_t cuantos)
    {
        if (pos + cuantos > n) return false;
        std::memcpy(destino, datos + pos, cuantos);
        pos += cuantos;
        return true;
    }
    size_t Resto() const { return n - pos; }
    const uint8_t* Actual() const { return datos + pos; }

private:
    const uint8_t* datos;
    size_t n;
    size_t pos = 0;
};

void PonNombre(std::vector<uint8_t>& b, const std::string& texto, size_t maximo)
{
    const std::string corto = texto.substr(0, std::min(maximo, texto.find('\0')));
    b.push_back(static_cast<uint8_t>(corto.size()));
    b.insert(b.end(), corto.begin(), corto.end());
}

void PonDescripcionEn(std::vector<uint8_t>& b, const DescripcionSesion& d)
{
    PonNombre(b, d.nombre, DescripcionSesion::kMaxNombre);
    b.push_back(d.jugadores);
    b.push_back(d.maxJugadores);
    b.push_back(d.cerrada ? 1 : 0);
    for (uint32_t u : d.usuario) Pon32(b, u);
}

bool LeeDescripcion(Lector& l, DescripcionSesion& d)
{
    uint8_t cerrada = 0;
    if (!l.LeeNombre(d.nombre, DescripcionSesion::kMaxNombre) || !l.Lee8(d.jugadores) || !l.Lee8(d.maxJugadores) ||
        !l.Lee8(cerrada) || cerrada > 1)
        return false;
    if (d.maxJugadores > kMaxJugadoresRed || d.jugadores > d.maxJugadores) return false;
    d.cerrada = cerrada != 0;
    for (uint32_t& u : d.usuario)
        if (!l.Lee32(u)) return false;
    return true;
}

std::string Recorta(const std::string& nombre, size_t maximo)
{
    return nombre.substr(0, std::min(maximo, nombre.find('\0')));
}

class SesionSobreEnlace : public SesionRed {
public:
    SesionSobreEnlace(std::unique_ptr<EnlaceRed> enlace, bool anfitrion, const IdentificadorRed& programa,
                      const DescripcionSesion& descripcion, uint16_t puerto, const std::string& nombre)
        : enlace(std::move(enlace)), anfitrion(anfitrion), programa(programa), descripcion(descripcion), puerto(puerto),
          nombreLocal(Recorta(nombre, JugadorSesionRed::kMaxNombre))
    {
        this->descripcion.nombre = Recorta(descripcion.nombre, DescripcionSesion::kMaxNombre);
        if (this->descripcion.maxJugadores == 0 || this->descripcion.maxJugadores > kMaxJugadoresRed)
            this->descripcion.maxJugadores = kMaxJugadoresRed;
        if (anfitrion) {
            idLocal = kIdAnfitrion;
            jugadores.push_back({kIdAnfitrion, nombreLocal, true});
            Publica();
        }
    }
    ~SesionSobreEnlace() override { SesionSobreEnlace::Cierra(); }

    bool IsAnfitrion() const override { return anfitrion; }
    uint32_t IdLocal() const override { return idLocal; }
    bool IsPerdida() const override { return perdida; }
    std::vector<JugadorSesionRed> Jugadores() const override { return jugadores; }
    DescripcionSesion Descripcion() const override { return descripcion; }

    void PonDescripcion(const DescripcionSesion& nueva) override
    {
        if (!anfitrion || perdida) return;
        const uint8_t maximo = descripcion.maxJugadores;
        descripcion = nueva;
        descripcion.nombre = Recorta(nueva.nombre, DescripcionSesion::kMaxNombre);
        descripcion.maxJugadores = maximo;
        Publica();
    }

    bool EnviaATodos(const uint8_t* datos, size_t n) override { return Envia(0, datos, n); }
    bool EnviaA(uint32_t jugador, const uint8_t* datos, size_t n) override
    {
        if (jugador == 0 || jugador == idLocal) return false;
        return Envia(jugador, datos, n);
    }

    bool Sondea(EventoRed& evento) override
    {
        EventoEnlace e;
        while (pendientes.empty() && !cerrada && enlace->Sondea(e)) Atiende(e);
        if (pendientes.empty()) return false;
        evento = std::move(pendientes.front());
        pendientes.pop_front();
        return true;
    }

    void Cierra() override
    {
        if (cerrada) return;
        cerrada = true;
        perdida = true;
        enlace->Cierra();
    }

private:
    bool Envia(uint32_t destino, const uint8_t* datos, size_t n)
    {
        if (perdida || datos == nullptr || n == 0 || n > kMaxMensajeRed) return false;
        if (anfitrion) {
            std::vector<uint8_t> trama{kEntrega};
            Pon32(trama, idLocal);
            Pon32(trama, destino);
            trama.insert(trama.end(), datos, datos + n);
            for (const auto& [par, id] : jugadorDePar)
                if (destino == 0 || destino == id) enlace->Envia(par, trama);
            return true;
        }
        if (idLocal == 0) return false;
        std::vector<uint8_t> trama{kEnvio};
        Pon32(trama, destino);
        trama.insert(trama.end(), datos, datos + n);
        return enlace->Envia(parAnfitrion, trama);
    }

    void Encola(EventoRed::Tipo tipo, uint32_t emisor, uint32_t destino = 0, std::vector<uint8_t> datos = {})
    {
        EventoRed e;
        e.tipo = tipo;
        e.emisor = emisor;
        e.destino = destino;
        e.datos = std::move(datos);
        pendientes.push_back(std::move(e));
    }

    void Pierde()
    {
        if (perdida) return;
        perdida = true;
        Encola(EventoRed::Tipo::SesionPerdida, 0);
    }

    void Atiende(EventoEnlace& e)
    {
        if (anfitrion)
            AtiendeAnfitrion(e);
        else
            AtiendeCliente(e);
    }

    // ---- host ----

    void Publica()
    {
        descripcion.jugadores = static_cast<uint8_t>(jugadores.size());
        enlace->PonRespuestaBusqueda(CodificaRespuestaBusqueda(programa, puerto, descripcion));
        std::vector<uint8_t> trama{kDescripcion};
        PonDescripcionEn(trama, descripcion);
        for (const auto& [par, id] : jugadorDePar) enlace->Envia(par, trama);
    }

    void EnviaTablas()
    {
        for (const auto& [par, id] : jugadorDePar) {
            std::vector<uint8_t> trama{kTabla};
            Pon32(trama, id);
            trama.push_back(static_cast<uint8_t>(jugadores.size()));
            for (const auto& j : jugadores) {
                Pon32(trama, j.id);
                trama.push_back(j.servidor ? 1 : 0);
                PonNombre(trama, j.nombre, JugadorSesionRed::kMaxNombre);
            }
            enlace->Envia(par, trama);
        }
    }

    void AtiendeAnfitrion(const EventoEnlace& e)
    {
        if (e.tipo == EventoEnlace::Tipo::Conexion) return;  // a player once it greets
        auto it = jugadorDePar.find(e.par);
        if (e.tipo == EventoEnlace::Tipo::Desconexion) {
            if (it == jugadorDePar.end()) return;
            const uint32_t id = it->second;
            jugadorDePar.erase(it);
            std::erase_if(jugadores, [id](const JugadorSesionRed& j) { return j.id == id; });
            EnviaTablas();
            Publica();
            Encola(EventoRed::Tipo::JugadorDestruido, id);
            return;
        }
        Lector l(e.datos.data(), e.datos.size());
        uint8_t tipo = 0;
        if (!l.Lee8(tipo)) return RegistraRechazoRed("empty frame");
        if (tipo == kSaludo) {
            std::string nombre;
            if (it != jugadorDePar.end()) return RegistraRechazoRed("second greeting from a joined player");
            if (!l.LeeNombre(nombre, JugadorSesionRed::kMaxNombre) || l.Resto() != 0) {
                RegistraRechazoRed("malformed greeting");
                return enlace->Desconecta(e.par);
            }
            if (descripcion.cerrada || jugadores.size() >= descripcion.maxJugadores) {
                RegistraRechazoRed("a player asked to join a closed or full session");
                return enlace->Desconecta(e.par);
            }
            const uint32_t id = siguienteId++;
            jugadorDePar[e.par] = id;
            jugadores.push_back({id, nombre, false});
            EnviaTablas();
            Publica();
            Encola(EventoRed::Tipo::JugadorCreado, id);
            return;
        }
        if (it == jugadorDePar.end()) return RegistraRechazoRed("frame from a peer that has not joined");
        if (tipo != kEnvio) return RegistraRechazoRed("frame of a kind a client does not send");
        uint32_t destino = 0;
        if (!l.Lee32(destino) || l.Resto() == 0 || l.Resto() > kMaxMensajeRed)
            return RegistraRechazoRed("malformed message frame");
        const uint32_t emisor = it->second;
        std::vector<uint8_t> mensaje(l.Actual(), l.Actual() + l.Resto());
        if (destino != 0 && destino != idLocal) {
            auto par = std::find_if(jugadorDePar.begin(), jugadorDePar.end(),
                                    [destino](const auto& p) { return p.second == destino; });
            if (par == jugadorDePar.end() || destino == emisor)
                return RegistraRechazoRed("message to a player not in the session");
            std::vector<uint8_t> trama{kEntrega};
            Pon32(trama, emisor);
            Pon32(trama, destino);
            trama.insert(trama.end(), mensaje.begin(), mensaje.end());
            enlace->Envia(par->first, trama);
            return;
        }
        if (destino == 0) {
            std::vector<uint8_t> trama{kEntrega};
            Pon32(trama, emisor);
            Pon32(trama, 0);
            trama.insert(trama.end(), mensaje.begin(), mensaje.end());
            for (const auto& [par, id] : jugadorDePar)
                if (id != emisor) enlace->Envia(par, trama);
        }
        Encola(EventoRed::Tipo::Mensaje, emisor, destino, std::move(mensaje));
    }

    // ---- client ----

    void AtiendeCliente(const EventoEnlace& e)
    {
        if (perdida) return;
        if (e.tipo == EventoEnlace::Tipo::Conexion) {
            parAnfitrion = e.par;
            std::vector<uint8_t> saludo{kSaludo};
            PonNombre(saludo, nombreLocal, JugadorSesionRed::kMaxNombre);
            enlace->Envia(parAnfitrion, saludo);
            return;
        }
        if (e.tipo == EventoEnlace::Tipo::Desconexion) return Pierde();
        if (e.par != parAnfitrion) return RegistraRechazoRed("frame from a peer that is not the host");
        Lector l(e.datos.data(), e.datos.size());
        uint8_t tipo = 0;
        if (!l.Lee8(tipo)) return RegistraRechazoRed("empty frame");
        if (tipo == kTabla) return LeeTabla(l);
        if (tipo == kDescripcion) {
            DescripcionSesion d;
            if (!LeeDescripcion(l, d) || l.Resto() != 0) return RegistraRechazoRed("malformed session description");
            descripcion = d;
            return Encola(EventoRed::Tipo::DescripcionCambiada, 0);
        }
        if (tipo != kEntrega) return RegistraRechazoRed("frame of a kind a host does not send");
        uint32_t emisor = 0, destino = 0;
        if (idLocal == 0) return RegistraRechazoRed("message before the player table");
        if (!l.Lee32(emisor) || !l.Lee32(destino) || l.Resto() == 0 || l.Resto() > kMaxMensajeRed)
            return RegistraRechazoRed("malformed message frame");
        const bool conocido = std::any_of(jugadores.begin(), jugadores.end(),
                                          [emisor](const JugadorSesionRed& j) { return j.id == emisor; });
        if (!conocido || emisor == idLocal || (destino != 0 && destino != idLocal))
            return RegistraRechazoRed("message with a sender or destination not in the session");
        Encola(EventoRed::Tipo::Mensaje, emisor, destino, std::vector<uint8_t>(l.Actual(), l.Actual() + l.Resto()));
    }

    void LeeTabla(Lector& l)
    {
        uint32_t propio = 0;
        uint8_t cuantos = 0;
        std::vector<JugadorSesionRed> nueva;
        bool vale = l.Lee32(propio) && l.Lee8(cuantos) && cuantos >= 1 && cuantos <= kMaxJugadoresRed;
        for (int i = 0; vale && i < cuantos; ++i) {
            JugadorSesionRed j;
            uint8_t servidor = 0;
            vale = l.Lee32(j.id) && j.id != 0 && l.Lee8(servidor) && servidor <= 1 &&
                   l.LeeNombre(j.nombre, JugadorSesionRed::kMaxNombre);
            j.servidor = servidor != 0;
            for (const auto& otro : nueva) vale = vale && otro.id != j.id;
            nueva.push_back(std::move(j));
        }
        const bool estoy = std::any_of(nueva.begin(), nueva.end(),
                                       [propio](const JugadorSesionRed& j) { return j.id == propio && !j.servidor; });
        if (!vale || l.Resto() != 0 || !estoy || (idLocal != 0 && propio != idLocal) || nueva.empty() ||
            !nueva.front().servidor)
            return RegistraRechazoRed("malformed player table");
        idLocal = propio;
        auto tiene = [](const std::vector<JugadorSesionRed>& t, uint32_t id) {
            return std::any_of(t.begin(), t.end(), [id](const JugadorSesionRed& j) { return j.id == id; });
        };
        for (const auto& j : jugadores)
            if (!tiene(nueva, j.id)) Encola(EventoRed::Tipo::JugadorDestruido, j.id);
        const auto vieja = std::move(jugadores);
        jugadores = std::move(nueva);
        for (const auto& j : jugadores)
            if (!tiene(vieja, j.id)) Encola(EventoRed::Tipo::JugadorCreado, j.id);
    }

    std::unique_ptr<EnlaceRed> enlace;
    bool anfitrion;
    IdentificadorRed programa;
    DescripcionSesion descripcion;
    uint16_t puerto;
    std::string nombreLocal;
    uint32_t idLocal = 0;
    bool perdida = false;
    bool cerrada = false;
    std::vector<JugadorSesionRed> jugadores;
    std::deque<EventoRed> pendientes;
    // Host: the player of each joined link. Client: the link of the host.
    std::map<uint32_t, uint32_t> jugadorDePar;
    uint32_t siguienteId = kIdAnfitrion + 1;
    uint32_t parAnfitrion = 0;
};

}  // namespace

void RegistraRechazoRed(const char* motivo) { std::fprintf(stderr, "network: dropped a frame: %s\n", motivo); }

std::unique_ptr<SesionRed> CreaSesionSobreEnlace(std::unique_ptr<EnlaceRed> enlace, bool anfitrion,
                                                 const IdentificadorRed& programa, const DescripcionSesion& descripcion,
                                                 uint16_t puerto, const std::string& nombreJugador)
{
    return std::make_unique<SesionSobreEnlace>(std::move(enlace), anfitrion, programa, descripcion, puerto,
                                               nombreJugador);
}

std::vector<uint8_t> CodificaPeticionBusqueda(const IdentificadorRed& programa)
{
    std::vector<uint8_t> b(std::begin(kMagiaPeticion), std::end(kMagiaPeticion));
    b.insert(b.end(), programa.begin(), programa.end());
    return b;
}

bool IsPeticionBusqueda(const uint8_t* datos, size_t n, const IdentificadorRed& programa)
{
    return datos != nullptr && n == 4 + programa.size() && std::memcmp(datos, kMagiaPeticion, 4) == 0 &&
           std::memcmp(datos + 4, programa.data(), programa.size()) == 0;
}

std::vector<uint8_t> CodificaRespuestaBusqueda(const IdentificadorRed& programa, uint16_t puerto,
                                               const DescripcionSesion& descripcion)
{
    std::vector<uint8_t> b(std::begin(kMagiaRespuesta), std::end(kMagiaRespuesta));
    b.insert(b.end(), programa.begin(), programa.end());
    b.push_back(static_cast<uint8_t>(puerto));
    b.push_back(static_cast<uint8_t>(puerto >> 8));
    PonDescripcionEn(b, descripcion);
    return b;
}

bool DecodificaRespuestaBusqueda(const uint8_t* datos, size_t n, const IdentificadorRed& programa, uint16_t& puerto,
                                 DescripcionSesion& descripcion)
{
    if (datos == nullptr) return false;
    Lector l(datos, n);
    uint8_t magia[4] = {};
    IdentificadorRed suyo{};
    uint16_t p = 0;
    DescripcionSesion d;
    if (!l.Lee(magia, 4) || std::memcmp(magia, kMagiaRespuesta, 4) != 0 || !l.Lee(suyo.data(), suyo.size()) ||
        suyo != programa || !l.Lee16(p) || p == 0 || !LeeDescripcion(l, d) || l.Resto() != 0)
        return false;
    puerto = p;
    descripcion = d;
    return true;
}

bool IsDireccionLocal(const std::string& direccion)
{
    int partes[4] = {};
    char resto = 0;
    if (std::sscanf(direccion.c_str(), "%d.%d.%d.%d%c", &partes[0], &partes[1], &partes[2], &partes[3], &resto) != 4)
        return false;
    for (int p : partes)
        if (p < 0 || p > 255) return false;
    return partes[0] == 127;
}

AjustesRed AjustesRedDelEntorno()
{
    AjustesRed ajustes;
    if (const char* busqueda = std::getenv("BRDL_RED_BUSQUEDA")) {
        ajustes.direccionesBusqueda.clear();
        std::string texto = busqueda;
        size_t inicio = 0;
        while (inicio <= texto.size()) {
            size_t fin = texto.find(',', inicio);
            if (fin == std::string::npos) fin = texto.size();
            if (fin > inicio) ajustes.direccionesBusqueda.push_back(texto.substr(inicio, fin - inicio));
            inicio = fin + 1;
        }
    }
    if (const char* escucha = std::getenv("BRDL_RED_ESCUCHA")) ajustes.direccionEscucha = escucha;
    if (const char* puerto = std::getenv("BRDL_RED_PUERTO")) {
        char* fin = nullptr;
        const long valor = std::strtol(puerto, &fin, 10);
        if (fin != puerto && *fin == '\0' && valor >= 0 && valor <= 65535)
            ajustes.puertoBusqueda = static_cast<uint16_t>(valor);
    }
    return ajustes;
}

}  // namespace plataforma
