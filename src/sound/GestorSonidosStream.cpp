#include "sound/GestorSonidosStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/NombreDatos.h"
#include "platform/Plataforma.h"
#include "sound/ServiciosSonido.h"
#include "sound/DatosSonido.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorDatosSonido.h"

GestorSonidosStream* g_GestorSonidosStream = nullptr;

namespace {

bool NombreAceptable(const char* nombre)
{
    if (nombre == nullptr || nombre[0] == '\0') return false;
    const std::string texto = nombre;
    if (texto.size() > GestorSonidosStream::LONGITUD_NOMBRE) {
        plataforma::SalidaDepuracion(
            ("sound: the streamed file name \"" + texto + "\" is longer than 35 characters; refused\n").c_str());
        return false;
    }
    if (!IsNombreDatosSeguro(nombre)) {
        plataforma::SalidaDepuracion(
            ("sound: the streamed file name \"" + texto + "\" leaves the sound folder; refused\n").c_str());
        return false;
    }
    return true;
}

}  // namespace

int32_t GestorSonidosStream::Inicializa(DispositivoSonido* dispositivoSonido, GestorDatosSonido* registroSonidos,
                                        uint32_t numCanales)
{
    if (inicializado) Libera();
    try {
        canales.clear();
        canales.resize(numCanales);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    dispositivo = dispositivoSonido;
    registro = registroSonidos;
    filaEstado = 5;
    siguienteManejador = 1;
    lecturasDisco = 0;
    inicializado = true;
    return 0;
}

void GestorSonidosStream::Libera()
{
    VaciaTodo();
    canales.clear();
    inicializado = false;
}

uint32_t GestorSonidosStream::TamanoBuffer(const DatosSonido& formato)
{
    const uint64_t porSegundo = uint64_t(formato.canales) * formato.frecuencia * formato.bits / 8;
    return static_cast<uint32_t>((2 * porSegundo + BLOQUE_BUFFER - 1) / BLOQUE_BUFFER * BLOQUE_BUFFER);
}

void GestorSonidosStream::AvanzaManejador()
{
    if (++siguienteManejador == 0) siguienteManejador = 1;
}

uint32_t GestorSonidosStream::Reproduce(const char* nombre, uint32_t flags, float volumen, uint32_t inicio)
{
    if (!inicializado) return 0;
    auto libre = std::find_if(canales.begin(), canales.end(), [](const CanalStream& c) { return !c.enUso; });
    if (libre == canales.end() || IsMidiendoArranque() || !NombreAceptable(nombre)) return 0;
    CanalStream& c = *libre;
    const std::string carpeta = registro != nullptr ? registro->GetCarpetaStream() : std::string();
    DatosSonido formato;
    if (c.lector.Abre((carpeta + nombre).c_str(), formato) != 0) return 0;
    const bool bucle = (flags & FLAG_BUCLE) != 0;
    if (inicio >= formato.longitud) {
        if (!bucle) {
            c.lector.Cierra();
            return 0;
        }
        inicio %= formato.longitud;
    }
    c.bucle = bucle ? 1 : 0;
    c.manejador = siguienteManejador;
    c.nombre = nombre;
    AvanzaManejador();
    c.mitad = TamanoBuffer(formato) / 2;
    c.posLectura = inicio;
    c.pausado = 0;
    c.longitud = formato.longitud;
    c.inicioBucle = formato.TieneRegionBucle() ? formato.inicioBucle : 0;
    c.silencio = formato.bits == 8 ? 0x80 : 0;
    c.lector.Busca(inicio);
    std::vector<uint8_t> bloque;
    try {
        bloque.resize(c.mitad);
    } catch (const std::bad_alloc&) {
        LiberaCanal(c);
        return 0;
    }
    LeeEnCanal(c, bloque.data(), c.mitad);
    c.buffer = dispositivo != nullptr
                   ? dispositivo->CreaBufferStream(formato, bloque.data(), 2 * c.mitad, c.manejador, volumen)
                   : nullptr;
    if (c.buffer == nullptr) {
        LiberaCanal(c);
        return 0;
    }
    c.enUso = 1;
    // The second half is filled now: the cursor reaches it before it first wraps.
    RellenaMitad(c, true);
    return c.manejador;
}

// Looping: the data runs on from the loop start (the whole data without a loop region) as often
// as needed, however short the region. Not looping: silence after the data. A read cut short
// delivers silence for the rest.
void GestorSonidosStream::LeeEnCanal(CanalStream& c, uint8_t* destino, uint32_t n)
{
    if (!c.bucle) {
        uint32_t leidos = 0;
        if (c.posLectura < c.longitud) {
            const uint32_t pedidos = std::min(n, c.longitud - c.posLectura);
            leidos = static_cast<uint32_t>(c.lector.Lee(destino, pedidos));
            ++lecturasDisco;
        }
        std::memset(destino + leidos, c.silencio, n - leidos);
        c.posLectura = static_cast<uint32_t>(std::min<uint64_t>(uint64_t(c.posLectura) + n, UINT32_MAX));
        return;
    }
    uint32_t hecho = 0;
    while (hecho < n) {
        if (c.posLectura >= c.longitud) VuelveAInicioBucle(c);
        const uint32_t pedidos = std::min(n - hecho, c.longitud - c.posLectura);
        const uint32_t leidos = static_cast<uint32_t>(c.lector.Lee(destino + hecho, pedidos));
        ++lecturasDisco;
        hecho += leidos;
        c.posLectura += leidos;
        if (leidos < pedidos) {
            std::memset(destino + hecho, c.silencio, n - hecho);
            return;
        }
    }
}

void GestorSonidosStream::VuelveAInicioBucle(CanalStream& c)
{
    c.posLectura = c.inicioBucle < c.longitud ? c.inicioBucle : 0;
    c.lector.Busca(c.posLectura);
}

void GestorSonidosStream::RellenaMitad(CanalStream& c, bool segunda)
{
    if (dispositivo == nullptr || c.buffer == nullptr) return;
    uint8_t* p = dispositivo->BloqueaBuffer(c.buffer);
    if (p == nullptr) return;
    if (c.buffer->tamanoBloqueado >= 2 * uint64_t{c.mitad}) LeeEnCanal(c, p + (segunda ? c.mitad : 0), c.mitad);
    dispositivo->DesbloqueaBuffer(c.buffer);
}

void GestorSonidosStream::LiberaCanal(CanalStream& c)
{
    if (c.buffer != nullptr && dispositivo != nullptr) dispositivo->LiberaBufferStream(c.buffer);
    c.lector.Cierra();
    c = CanalStream{};
}

int32_t GestorSonidosStream::BuscaCanal(uint32_t manejador) const
{
    if (manejador == 0) return -1;
    for (size_t i = 0; i < canales.size(); ++i)
        if (canales[i].enUso && canales[i].manejador == manejador) return static_cast<int32_t>(i);
    return -1;
}

CanalStream* GestorSonidosStream::BuscaEnInstantaneas(uint32_t manejador)
{
    if (manejador == 0) return nullptr;
    for (auto& instantanea : pausas)
        for (auto& c : instantanea)
            if (c.enUso && c.manejador == manejador) return &c;
    return nullptr;
}

CanalStream* GestorSonidosStream::BuscaRegistro(uint32_t manejador)
{
    const int32_t i = BuscaCanal(manejador);
    return i >= 0 ? &canales[size_t(i)] : BuscaEnInstantaneas(manejador);
}

void GestorSonidosStream::Para(uint32_t manejador)
{
    const int32_t i = BuscaCanal(manejador);
    if (i >= 0) LiberaCanal(canales[size_t(i)]);
}

void GestorSonidosStream::ParaCanal(uint32_t canal)
{
    if (canal < canales.size() && canales[canal].enUso) LiberaCanal(canales[canal]);
}

void GestorSonidosStream::PausaCanal(uint32_t canal)
{
    if (canal >= canales.size() || !canales[canal].enUso) return;
    dispositivo->ParaBuffer(canales[canal].buffer);
    canales[canal].pausado = 1;
}

void GestorSonidosStream::ReanudaCanal(uint32_t canal)
{
    if (canal >= canales.size() || !canales[canal].enUso) return;
    canales[canal].pausado = 0;
    dispositivo->ReproduceBuffer(canales[canal].buffer);
}

void GestorSonidosStream::SetVolumenCanal(uint32_t canal, float volumen)
{
    if (canal < canales.size() && canales[canal].enUso) dispositivo->SetVolumenBuffer(canales[canal].buffer, volumen);
}

void GestorSonidosStream::Pausa(uint32_t manejador)
{
    const int32_t i = BuscaCanal(manejador);
    if (i >= 0) PausaCanal(uint32_t(i));
}

void GestorSonidosStream::Reanuda(uint32_t manejador)
{
    const int32_t i = BuscaCanal(manejador);
    if (i >= 0) ReanudaCanal(uint32_t(i));
}

void GestorSonidosStream::SetVolumen(uint32_t manejador, float volumen)
{
    const int32_t i = BuscaCanal(manejador);
    if (i >= 0) SetVolumenCanal(uint32_t(i), volumen);
}

int32_t GestorSonidosStream::BuscaPorNombre(const char* nombre) const
{
    if (nombre == nullptr) return -1;
    for (size_t i = 0; i < canales.size(); ++i)
        if (canales[i].enUso && canales[i].nombre == nombre) return static_cast<int32_t>(i);
    return -1;
}

void GestorSonidosStream::SetVolumenPorNombre(const char* nombre, float volumen)
{
    const int32_t i = BuscaPorNombre(nombre);
    if (i >= 0) SetVolumenCanal(uint32_t(i), volumen);
}

void GestorSonidosStream::ParaPorNombre(const char* nombre)
{
    const int32_t i = BuscaPorNombre(nombre);
    if (i >= 0) ParaCanal(uint32_t(i));
}

void GestorSonidosStream::PausaPorNombre(const char* nombre)
{
    const int32_t i = BuscaPorNombre(nombre);
    if (i >= 0) PausaCanal(uint32_t(i));
}

void GestorSonidosStream::ReanudaPorNombre(const char* nombre)
{
    const int32_t i = BuscaPorNombre(nombre);
    if (i >= 0) ReanudaCanal(uint32_t(i));
}

bool GestorSonidosStream::IsActivoPorNombre(const char* nombre) const { return BuscaPorNombre(nombre) >= 0; }

bool GestorSonidosStream::IsActivo(uint32_t manejador) const { return BuscaCanal(manejador) >= 0; }

bool GestorSonidosStream::IsPausado(uint32_t manejador) const
{
    const int32_t i = BuscaCanal(manejador);
    return i >= 0 && canales[size_t(i)].pausado != 0;
}

int32_t GestorSonidosStream::GetPosicion(uint32_t manejador)
{
    const int32_t i = BuscaCanal(manejador);
    return i >= 0 ? canales[size_t(i)].lector.GetPosicion() : -1;
}

void GestorSonidosStream::PausaTodo()
{
    std::vector<CanalStream> instantanea(canales.size());
    for (size_t i = 0; i < canales.size(); ++i) {
        CanalStream& c = canales[i];
        if (c.enUso && !c.pausado && dispositivo != nullptr) dispositivo->ParaBuffer(c.buffer);
        // The buffer and the open file now belong to the snapshot.
        instantanea[i] = std::move(c);
        c = CanalStream{};
    }
    pausas.push_back(std::move(instantanea));
}

void GestorSonidosStream::ReanudaTodo()
{
    ParaTodo();
    if (pausas.empty()) return;
    canales = std::move(pausas.back());
    pausas.pop_back();
    for (auto& c : canales)
        if (c.enUso && !c.pausado && dispositivo != nullptr) dispositivo->ReproduceBuffer(c.buffer);
}

void GestorSonidosStream::ParaTodo()
{
    for (auto& c : canales)
        if (c.enUso) LiberaCanal(c);
}

void GestorSonidosStream::VaciaTodo()
{
    ParaTodo();
    while (!pausas.empty()) {
        ReanudaTodo();
        ParaTodo();
    }
}

void GestorSonidosStream::Actualiza()
{
    if (!inicializado || dispositivo == nullptr) return;
    dispositivo->ConsultaStreams(inicios, mitades, fines);
    for (uint32_t h : inicios)
        if (CanalStream* c = BuscaRegistro(h)) RellenaMitad(*c, true);
    for (uint32_t h : mitades)
        if (CanalStream* c = BuscaRegistro(h)) RellenaMitad(*c, false);
    // The end mark fires on every pass; the sound ends once its data and half a buffer of
    // silence were delivered.
    for (uint32_t h : fines) {
        CanalStream* c = BuscaRegistro(h);
        if (c != nullptr && !c->bucle && uint64_t(c->posLectura) >= uint64_t(c->longitud) + c->mitad) LiberaCanal(*c);
    }
}

void GestorSonidosStream::AjustaVolumenes()
{
    if (dispositivo == nullptr) return;
    for (auto& c : canales) {
        if (!c.enUso) continue;
        // Back to the very same hundredths of a decibel: a volume read back as a factor and
        // converted again would creep up a little at every activation of the window.
        const int32_t centesimas = dispositivo->GetVolumenBufferCentesimas(c.buffer);
        dispositivo->SetVolumenBuffer(c.buffer, CentesimasALineal(centesimas) < 0.5f ? 1.0f : 0.0f);
        dispositivo->SetVolumenBufferCentesimas(c.buffer, centesimas);
    }
}

// One row per channel under a header: playing or paused, loop, how much of the data was read,
// the buffer's volume and the file name; channels in use in red, free ones in green.
int32_t GestorSonidosStream::PintaEstado(GELienzo& lienzo)
{
    constexpr int32_t kAltoLinea = 16;
    if (!inicializado) {
        lienzo.PintaTextoDebugF(5, 20, lienzo.GetColor(255, 0, 0), 0, "%s", "GESTOR SONIDOS STREAM NO INICIALIZADO");
        return 36;
    }
    const uint32_t cian = lienzo.GetColor(0, 255, 255), rojo = lienzo.GetColor(255, 0, 0),
                   verde = lienzo.GetColor(0, 255, 0);
    lienzo.PintaTextoDebugF(5, filaEstado, cian, 0,
                            "CANAL SONANDO LOOP  LEIDO  VOL NOMBREFILE   Push: %d  Lecturas de disco: %d",
                            static_cast<int>(pausas.size()), static_cast<int>(lecturasDisco));
    lienzo.PintaTextoDebugF(5, filaEstado + kAltoLinea, cian, 0, "%s", "----- ------- ---- ------ ---- ----------");
    int32_t y = filaEstado + 2 * kAltoLinea;
    for (size_t i = 0; i < canales.size(); ++i, y += kAltoLinea) {
        CanalStream& c = canales[i];
        if (!c.enUso) {
            lienzo.PintaTextoDebugF(5, y, verde, 0, "%4d   %s   %s  %s %s %s", static_cast<int>(i), "  NO ", "--",
                                    "------", "----", "----------");
            continue;
        }
        char leido[16], volumen[16];
        const double porcentaje =
            c.longitud > 0 ? std::min(100.0, double(c.posLectura) * 100.0 / double(c.longitud)) : 100.0;
        std::snprintf(leido, sizeof leido, "%5.1f%%", porcentaje);
        std::snprintf(volumen, sizeof volumen, "%1.2f", static_cast<double>(dispositivo->GetVolumenBuffer(c.buffer)));
        lienzo.PintaTextoDebugF(5, y, rojo, 0, "%4d   %s   %s  %s %s %s", static_cast<int>(i),
                                c.pausado ? "PAUSA" : "  SI ", c.bucle ? "SI" : "NO", leido, volumen, c.nombre.c_str());
    }
    return y;
}
