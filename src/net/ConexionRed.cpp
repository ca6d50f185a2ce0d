#include "net/ConexionRed.h"

#include <cstdio>
#include <cstring>

#include "data/TablaTextos.h"

const plataforma::IdentificadorRed ConexionRed::kIdPrograma = {0x6b, 0x1f, 0x52, 0xd3, 0x0e, 0x94, 0x4a, 0x27,
                                                               0xb8, 0x3c, 0x71, 0x05, 0xe2, 0x9d, 0x46, 0xa0};

namespace {

// The provider table: caption text id and remote flag of each row.
struct FilaProveedor {
    const char* caption;
    bool remoto;
    bool disponible;
};
constexpr FilaProveedor kFilasProveedor[3] = {
    {"CIPX", false, false},
    {"CTCL", false, true},
    {"CTCI", true, true},
};

void CopiaNombre(char* destino, const std::string& texto)
{
    const size_t n = std::min<size_t>(texto.size(), ConexionRed::kMaxNombre);
    std::memcpy(destino, texto.data(), n);
    destino[n] = '\0';
}

}  // namespace

ConexionRed::ConexionRed(FabricaServicio fabricaNueva) : fabrica(std::move(fabricaNueva))
{
    if (!fabrica) {
        fabrica = [] {
            std::string error;
            auto servicio = plataforma::CreaServicioRedENet(plataforma::AjustesRedDelEntorno(), kIdPrograma, error);
            if (!servicio) std::fprintf(stderr, "network: %s\n", error.c_str());
            return servicio;
        };
    }
}

ConexionRed::~ConexionRed() { Cierra(); }

int32_t ConexionRed::Crea()
{
    Cierra();
    servicio = fabrica();
    if (!servicio) return 1;
    proveedores.clear();
    for (int32_t fila = 0; fila < 3; ++fila) {
        Proveedor p;
        p.caption = kFilasProveedor[fila].caption;
        p.disponible = kFilasProveedor[fila].disponible;
        p.remoto = kFilasProveedor[fila].remoto;
        p.fila = fila;
        proveedores.push_back(p);
    }
    creada = true;
    return 0;
}

const char* ConexionRed::GetNombreProveedor(int32_t indice) const
{
    if (indice < 0 || indice >= GetNumProveedores()) return "";
    const char* caption = proveedores[indice].caption.c_str();
    if (g_TablaTextos != nullptr) {
        int32_t falta = 0;
        const char* texto = g_TablaTextos->GetTextoNombre(caption, &falta);
        if (texto != nullptr && falta == 0) return texto;
    }
    return caption;
}

bool ConexionRed::IsProveedorDisponible(int32_t indice) const
{
    return indice >= 0 && indice < GetNumProveedores() && proveedores[indice].disponible;
}

int32_t ConexionRed::GetTipoProveedor(int32_t indice) const
{
    return indice >= 0 && indice < GetNumProveedores() ? proveedores[indice].fila : -1;
}

bool ConexionRed::IsRemoto() const { return elegido >= 0 && proveedores[elegido].remoto; }

int32_t ConexionRed::ConectaProveedorIndice(int32_t indice, const char* direccion)
{
    if (!creada || !IsProveedorDisponible(indice)) return 1;
    Proveedor& p = proveedores[indice];
    // Addresses are given for TCP/IP only; an empty one searches the local network.
    if (p.fila != PROVEEDOR_IPX && direccion != nullptr) p.direccion = direccion;
    if (!p.direccion.empty() && !plataforma::IsDireccionLocal(p.direccion)) {
        // Any numeric IPv4 address is accepted; a name is not looked up.
        int a = 0, b = 0, c = 0, d = 0;
        char resto = 0;
        if (std::sscanf(p.direccion.c_str(), "%d.%d.%d.%d%c", &a, &b, &c, &d, &resto) != 4) return 1;
    }
    elegido = indice;
    return 0;
}

int32_t ConexionRed::ConectaProveedor(int32_t fila, const char* direccion)
{
    for (int32_t i = 0; i < GetNumProveedores(); ++i)
        if (proveedores[i].fila == fila && ConectaProveedorIndice(i, direccion) == 0) return 0;
    return 1;
}

int32_t ConexionRed::BuscaSesiones()
{
    encontradas.clear();
    if (!servicio || elegido < 0) return 1;
    const std::string& direccion = proveedores[elegido].direccion;
    const bool enviada = direccion.empty() ? servicio->Busca() : servicio->BuscaEn(direccion);
    if (!enviada) return 1;
    encontradas = servicio->SesionesEncontradas();
    return 0;
}

bool ConexionRed::GetSesion(Sesion& s, int32_t indice) const
{
    if (indice < 0 || indice >= GetNumSesiones()) return false;
    const plataforma::DescripcionSesion& d = encontradas[indice].descripcion;
    CopiaNombre(s.nombre, d.nombre);
    s.jugadores = d.jugadores;
    s.unible = !d.cerrada && d.jugadores < d.maxJugadores;
    for (int i = 0; i < 3; ++i) s.usuario[i] = d.usuario[i];
    return true;
}

void ConexionRed::GuardaDescripcion(const plataforma::DescripcionSesion& d)
{
    CopiaNombre(actual.nombre, d.nombre.empty() ? std::string("SIN NOMBRE") : d.nombre);
    actual.jugadores = d.jugadores;
    actual.unible = !d.cerrada;
    for (int i = 0; i < 3; ++i) actual.usuario[i] = d.usuario[i];
}

int32_t ConexionRed::CreaSesion(const char* titulo, const char* nombreJugador, uint32_t usuario1, uint32_t usuario2,
                                uint32_t usuario3)
{
    gestor.reset();
    sesion.reset();
    paraAnfitrion.clear();
    if (!servicio) return 1;
    plataforma::DescripcionSesion d;
    d.nombre = titulo != nullptr ? titulo : "";
    d.maxJugadores = GestorMensajesRed::kMaxJugadores;
    d.usuario = {usuario1, usuario2, usuario3};
    std::string error;
    sesion = servicio->CreaSesion(d, nombreJugador != nullptr ? nombreJugador : "", error);
    if (!sesion) {
        std::fprintf(stderr, "network: %s\n", error.c_str());
        return 1;
    }
    anfitrion = true;
    enSesion = true;
    GuardaDescripcion(sesion->Descripcion());
    gestor = std::make_unique<GestorMensajesRed>();
    return gestor->Inicializa(this);
}

int32_t ConexionRed::UneSesion(int32_t indice, const char* nombreJugador)
{
    gestor.reset();
    sesion.reset();
    paraAnfitrion.clear();
    if (!servicio || indice < 0 || indice >= GetNumSesiones()) return 1;
    std::string error;
    sesion = servicio->UneSesion(encontradas[indice], nombreJugador != nullptr ? nombreJugador : "", error);
    if (!sesion) {
        std::fprintf(stderr, "network: %s\n", error.c_str());
        return 1;
    }
    anfitrion = false;
    enSesion = true;
    GuardaDescripcion(sesion->Descripcion());
    gestor = std::make_unique<GestorMensajesRed>();
    return gestor->Inicializa(this);
}

int32_t ConexionRed::EnumeraJugadores(JugadorRed* registros, int32_t maximo)
{
    if (!sesion || registros == nullptr) return 0;
    int32_t n = 0;
    for (const auto& j : sesion->Jugadores()) {
        if (n >= maximo) break;
        JugadorRed& r = registros[n++];
        r = JugadorRed{};
        r.id = j.id;
        CopiaNombre(r.nombre, j.nombre);
        r.flags = j.servidor ? static_cast<uint32_t>(JugadorRed::SERVIDOR) : 0u;
    }
    actual.jugadores = n;
    return n;
}

void ConexionRed::EnviaATodos(const MensajeRed& mensaje)
{
    if (!sesion) return;
    if (!sesion->EnviaATodos(mensaje.GetDatos(), mensaje.GetTamano()) && sesion->IsPerdida() && gestor &&
        !gestor->IsPerdido())
        gestor->SesionPerdida();
}

uint32_t ConexionRed::GetIdAnfitrion() const
{
    uint32_t host = 0;
    if (sesion)
        for (const auto& j : sesion->Jugadores())
            if (j.servidor) host = j.id;
    return host;
}

void ConexionRed::EnviaAlAnfitrion(const MensajeRed& mensaje)
{
    if (!sesion) return;
    const uint32_t host = GetIdAnfitrion();
    if (host == 0) {
        if (!anfitrion && sesion->IdLocal() == 0 && !sesion->IsPerdida() && paraAnfitrion.size() < kMaxPendientes)
            paraAnfitrion.emplace_back(mensaje.GetDatos(), mensaje.GetDatos() + mensaje.GetTamano());
        return;
    }
    if (!sesion->EnviaA(host, mensaje.GetDatos(), mensaje.GetTamano()) && sesion->IsPerdida() && gestor &&
        !gestor->IsPerdido())
        gestor->SesionPerdida();
}

void ConexionRed::EnviaPendientesAnfitrion()
{
    const uint32_t host = GetIdAnfitrion();
    if (paraAnfitrion.empty() || host == 0) return;
    std::vector<std::vector<uint8_t>> pendientes = std::move(paraAnfitrion);
    paraAnfitrion.clear();
    for (const std::vector<uint8_t>& datos : pendientes)
        if (!sesion->EnviaA(host, datos.data(), datos.size()) && sesion->IsPerdida()) {
            if (gestor && !gestor->IsPerdido()) gestor->SesionPerdida();
            return;
        }
}

void ConexionRed::CierraSesion()
{
    if (!sesion || !anfitrion) return;
    plataforma::DescripcionSesion d = sesion->Descripcion();
    d.cerrada = true;
    sesion->PonDescripcion(d);
    GuardaDescripcion(d);
}

void ConexionRed::AbreSesion()
{
    if (!sesion || !anfitrion) return;
    plataforma::DescripcionSesion d = sesion->Descripcion();
    d.cerrada = !d.cerrada;
    sesion->PonDescripcion(d);
    GuardaDescripcion(d);
}

void ConexionRed::Desconecta()
{
    paraAnfitrion.clear();
    if (sesion) sesion->Cierra();
    enSesion = false;
    anfitrion = false;
}

void ConexionRed::Cierra()
{
    if (!creada) return;
    gestor.reset();
    if (sesion) sesion->Cierra();
    sesion.reset();
    paraAnfitrion.clear();
    servicio.reset();
    proveedores.clear();
    encontradas.clear();
    elegido = -1;
    enSesion = false;
    anfitrion = false;
    creada = false;
}

uint32_t ConexionRed::GetIdLocal() const { return sesion ? sesion->IdLocal() : 0; }

int32_t ConexionRed::Recibe()
{
    if (servicio && !enSesion) encontradas = servicio->SesionesEncontradas();
    plataforma::EventoRed e;
    while (sesion && gestor && sesion->Sondea(e)) {
        switch (e.tipo) {
        case plataforma::EventoRed::Tipo::Mensaje:
            gestor->RecibeMensaje(e.emisor, e.destino, e.datos.data(), static_cast<uint32_t>(e.datos.size()));
            break;
        case plataforma::EventoRed::Tipo::JugadorCreado: gestor->JugadorCreado(); break;
        case plataforma::EventoRed::Tipo::JugadorDestruido: gestor->JugadorDestruido(e.emisor); break;
        case plataforma::EventoRed::Tipo::SesionPerdida:
            if (!gestor->IsPerdido()) gestor->SesionPerdida();
            BuscaSesiones();
            break;
        case plataforma::EventoRed::Tipo::DescripcionCambiada: GuardaDescripcion(sesion->Descripcion()); break;
        }
        if (!enSesion) break;
    }
    if (sesion && enSesion) EnviaPendientesAnfitrion();
    return 0;
}
