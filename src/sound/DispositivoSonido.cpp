#include "sound/DispositivoSonido.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "platform/SalidaAudio.h"
#include "sound/DatosSonido.h"

DispositivoSonido* g_DispositivoSonido = nullptr;

namespace {

// ln 2 as a single-precision value; the conversion divides by it in double precision.
constexpr float kLn2 = 0.693147182464599609375f;
constexpr uint32_t kAlineacionStatic = 16;
constexpr int32_t kAltoLinea = 16;

// Status bits as the status words name them.
enum : uint32_t {
    ESTADO_SONANDO = 0x1,
    ESTADO_PERDIDO = 0x2,
    ESTADO_BUCLE = 0x4,
    ESTADO_SOFTWARE = 0x8,
    ESTADO_HARDWARE = 0x10,
    ESTADO_TERMINADO = 0x20
};

void TextoEstado(char* texto, size_t tamano, uint32_t estado)
{
    if (texto == nullptr || tamano == 0) return;
    texto[0] = '\0';
    const std::pair<uint32_t, const char*> palabras[] = {
        {ESTADO_PERDIDO, "BUFFERLOST "},   {ESTADO_BUCLE, "LOOPING "},        {ESTADO_SONANDO, "PLAYING "},
        {ESTADO_SOFTWARE, "LOCSOFTWARE "}, {ESTADO_HARDWARE, "LOCHARDWARE "}, {ESTADO_TERMINADO, "TERMINATED "}};
    for (const auto& [bit, palabra] : palabras)
        if ((estado & bit) && std::strlen(texto) + std::strlen(palabra) < tamano) std::strcat(texto, palabra);
}

}  // namespace

int32_t LinealACentesimas(float volumen)
{
    const double v = std::clamp(static_cast<double>(volumen), 0.0, 1.0);
    if (v < 0.01) return plataforma::CENTESIMAS_SILENCIO;
    const double c = -1000.0 * std::log(1.0 / v) / static_cast<double>(kLn2);
    return std::min(static_cast<int32_t>(c), 0);
}

float CentesimasALineal(int32_t centesimas)
{
    const int32_t u = std::clamp(centesimas, plataforma::CENTESIMAS_SILENCIO, 0);
    return static_cast<float>(std::pow(2.0, u / 1000.0));
}

DispositivoSonido::DispositivoSonido() = default;

DispositivoSonido::~DispositivoSonido() { Libera(); }

int32_t DispositivoSonido::Abre(uint32_t frecuencia, uint32_t bits, uint32_t canales)
{
    Libera();
    if (bits > UINT16_MAX || canales > UINT16_MAX) return 1;
    auto nueva = plataforma::AbreSalidaAudio(frecuencia, static_cast<uint16_t>(bits), static_cast<uint16_t>(canales));
    if (!nueva) return 1;
    return AbreEnSalida(std::move(nueva));
}

int32_t DispositivoSonido::AbreEnSalida(std::unique_ptr<plataforma::SalidaAudio> nueva)
{
    Libera();
    if (!nueva) return 1;
    salida = std::move(nueva);
    capacidadTablas = CAPACIDAD_INICIAL;
    filaEstado = FILA_ESTADO_INICIAL;
    abierto = true;
    return 0;
}

void DispositivoSonido::Libera()
{
    while (!statics.empty()) LiberaBufferStatic(statics.front().get());
    while (!streams.empty()) LiberaBufferStream(streams.front().get());
    salida.reset();
    marcas.clear();
    capacidadTablas = 0;
    abierto = false;
}

BufferSonido* DispositivoSonido::CreaVoz(const plataforma::FormatoPCM& formato, uint32_t tamano,
                                         const uint32_t* marcasVoz, uint32_t numMarcas)
{
    std::unique_ptr<BufferSonido> b(new (std::nothrow) BufferSonido);
    if (!b) return nullptr;
    b->voz = salida->CreaVoz(formato, tamano);
    if (b->voz == 0) return nullptr;
    if (!salida->PonMarcas(b->voz, marcasVoz, numMarcas)) {
        salida->DestruyeVoz(b->voz);
        return nullptr;
    }
    b->tamano = tamano;
    b->formato = formato;
    return b.release();
}

// Without a loop the sound is rounded up to 16 bytes of silence; with a loop region the region
// follows a second time, so that the poll has the region's length to move the cursor back.
BufferSonido* DispositivoSonido::CreaBufferStatic(const DatosSonido* datos, uint32_t valorUsuario, float volumen,
                                                  float pan, float frecuencia, uint8_t bucle, uint32_t inicio)
{
    if (!abierto || datos == nullptr || datos->pcm.size() < datos->longitud || datos->longitud == 0) return nullptr;
    const uint64_t largo = datos->longitud;
    const bool region = bucle && datos->TieneRegionBucle();
    uint64_t tamano = largo;
    if (!bucle) tamano = (largo + kAlineacionStatic - 1) / kAlineacionStatic * kAlineacionStatic;
    if (region) tamano = 2 * largo - datos->inicioBucle;
    if (tamano > UINT32_MAX) return nullptr;
    const plataforma::FormatoPCM formato = datos->GetFormato();
    const uint32_t bloque = std::max<uint32_t>(formato.BytesPorMuestra(), 1);
    if (tamano < bloque) return nullptr;
    const uint32_t marca = region ? datos->longitud : static_cast<uint32_t>(tamano) - bloque;
    const uint32_t marcasVoz[3] = {0, 0, marca};
    BufferSonido* b = CreaVoz(formato, static_cast<uint32_t>(tamano), &marcasVoz[BufferSonido::SENAL_FIN], 1);
    if (b == nullptr) return nullptr;
    b->bucle = bucle ? 1 : 0;
    b->datos = datos;
    b->valorUsuario = valorUsuario;
    salida->Escribe(b->voz, 0, datos->pcm.data(), datos->longitud);
    if (region)
        salida->Escribe(b->voz, datos->longitud, datos->pcm.data() + datos->inicioBucle,
                        datos->longitud - datos->inicioBucle);
    if (volumen != 1.0f) SetVolumenBuffer(b, volumen);
    if (pan != 0.0f) SetPanBuffer(b, pan);
    if (frecuencia != 1.0f) SetFrecuenciaBuffer(b, frecuencia);
    salida->SetPosicion(b->voz, inicio);
    salida->Reproduce(b->voz, b->bucle != 0);
    statics.emplace_back(b);
    return b;
}

BufferSonido* DispositivoSonido::CreaBufferStream(const DatosSonido& formatoSonido, const uint8_t* datos,
                                                  uint32_t tamano, uint32_t valorUsuario, float volumen)
{
    if (!abierto || tamano == 0) return nullptr;
    const plataforma::FormatoPCM formato = formatoSonido.GetFormato();
    const uint32_t bloque = formato.BytesPorMuestra();
    uint32_t fin = formatoSonido.longitud % tamano;
    if (fin == 0) fin = bloque;
    const uint32_t marcasVoz[3] = {0, tamano / 2, fin};
    BufferSonido* b = CreaVoz(formato, tamano, marcasVoz, 3);
    if (b == nullptr) return nullptr;
    b->bucle = 1;
    b->valorUsuario = valorUsuario;
    if (datos != nullptr) salida->Escribe(b->voz, 0, datos, tamano / 2);
    SetVolumenBuffer(b, volumen);
    salida->Reproduce(b->voz, true);
    streams.emplace_back(b);
    return b;
}

void DispositivoSonido::Quita(std::vector<std::unique_ptr<BufferSonido>>& lista, BufferSonido* buffer)
{
    auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& b) { return b.get() == buffer; });
    if (it != lista.end()) lista.erase(it);
}

void DispositivoSonido::LiberaVoz(BufferSonido* buffer)
{
    if (salida && buffer->voz != 0) {
        salida->Para(buffer->voz);
        salida->DestruyeVoz(buffer->voz);
    }
    std::erase_if(marcas, [&](const plataforma::MarcaVoz& m) { return m.voz == buffer->voz; });
    buffer->voz = 0;
}

void DispositivoSonido::LiberaBufferStatic(BufferSonido* buffer)
{
    if (buffer == nullptr) return;
    LiberaVoz(buffer);
    Quita(statics, buffer);
}

void DispositivoSonido::LiberaBufferStream(BufferSonido* buffer)
{
    if (buffer == nullptr) return;
    LiberaVoz(buffer);
    Quita(streams, buffer);
}

bool DispositivoSonido::IsBufferStream(const BufferSonido* buffer) const
{
    return buffer != nullptr &&
           std::any_of(streams.begin(), streams.end(), [&](const auto& b) { return b.get() == buffer; });
}

void DispositivoSonido::ParaBuffer(BufferSonido* buffer)
{
    if (abierto && buffer != nullptr) salida->Para(buffer->voz);
}

void DispositivoSonido::ReproduceBuffer(BufferSonido* buffer)
{
    if (abierto && buffer != nullptr) salida->Reproduce(buffer->voz, buffer->bucle != 0);
}

int32_t DispositivoSonido::SetVolumenBuffer(BufferSonido* buffer, float volumen)
{
    return SetVolumenBufferCentesimas(buffer, LinealACentesimas(volumen));
}

int32_t DispositivoSonido::SetPanBuffer(BufferSonido* buffer, float pan)
{
    if (!abierto || buffer == nullptr) return 0;
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const int32_t a = LinealACentesimas(1.0f - std::fabs(p));
    salida->SetPan(buffer->voz, p > 0.0f ? -a : a);
    return 0;
}

int32_t DispositivoSonido::SetFrecuenciaBuffer(BufferSonido* buffer, float factor)
{
    if (!abierto || buffer == nullptr || buffer->datos == nullptr) return 0;
    const double objetivo = std::trunc(static_cast<double>(buffer->datos->frecuencia) * static_cast<double>(factor));
    if (objetivo > 100.0 && objetivo < 100000.0) salida->SetFrecuencia(buffer->voz, static_cast<uint32_t>(objetivo));
    return 0;
}

float DispositivoSonido::GetVolumenBuffer(BufferSonido* buffer)
{
    if (!abierto || buffer == nullptr || !salida->ExisteVoz(buffer->voz)) return 0.0f;
    return CentesimasALineal(salida->GetVolumen(buffer->voz));
}

uint32_t DispositivoSonido::GetPosicionBuffer(BufferSonido* buffer)
{
    if (!abierto || buffer == nullptr) return 0;
    return salida->GetPosicion(buffer->voz);
}

uint32_t DispositivoSonido::GetFraccionBuffer(BufferSonido* buffer)
{
    if (!abierto || buffer == nullptr) return 0;
    return salida->GetFraccion(buffer->voz);
}

int32_t DispositivoSonido::SetPosicionBuffer(BufferSonido* buffer, uint32_t posicion, uint32_t fraccion)
{
    if (abierto && buffer != nullptr) salida->SetPosicion(buffer->voz, posicion, fraccion);
    return 0;
}

int32_t DispositivoSonido::SetTiempoBuffer(BufferSonido* buffer, uint32_t milisegundos)
{
    if (abierto && buffer != nullptr) salida->SetTiempoReproducido(buffer->voz, milisegundos);
    return 0;
}

uint8_t* DispositivoSonido::BloqueaBuffer(BufferSonido* buffer)
{
    if (!abierto || buffer == nullptr) return nullptr;
    try {
        buffer->copia.resize(buffer->tamano);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (!salida->Lee(buffer->voz, 0, buffer->copia.data(), buffer->tamano)) return nullptr;
    buffer->tamanoBloqueado = buffer->tamano;
    buffer->punteroBloqueado = buffer->copia.data();
    return buffer->punteroBloqueado;
}

void DispositivoSonido::DesbloqueaBuffer(BufferSonido* buffer)
{
    if (!abierto || buffer == nullptr || buffer->punteroBloqueado == nullptr) return;
    salida->Escribe(buffer->voz, 0, buffer->copia.data(), buffer->tamanoBloqueado);
    buffer->punteroBloqueado = nullptr;
    buffer->tamanoBloqueado = 0;
}

void DispositivoSonido::RecogeMarcas()
{
    marcas.clear();
    salida->TomaMarcas(marcas);
    for (const auto& m : marcas) {
        for (const auto& b : statics)
            if (b->voz == m.voz) b->senales[BufferSonido::SENAL_FIN] = true;
        for (const auto& b : streams)
            if (b->voz == m.voz && m.indice < 3) b->senales[m.indice] = true;
    }
    marcas.clear();
}

// The tables only grow, to the larger of the two buffer counts.
void DispositivoSonido::CreceTablas()
{
    const uint32_t necesarios = static_cast<uint32_t>(std::max(statics.size(), streams.size()));
    if (necesarios > capacidadTablas) capacidadTablas = necesarios;
}

void DispositivoSonido::ConsultaStatics(std::vector<uint32_t>& manejadores)
{
    manejadores.clear();
    if (!abierto) return;
    RecogeMarcas();
    CreceTablas();
    for (const auto& b : statics) {
        if (!b->senales[BufferSonido::SENAL_FIN]) continue;
        b->senales[BufferSonido::SENAL_FIN] = false;
        manejadores.push_back(b->valorUsuario);
        if (b->bucle && b->datos != nullptr && b->datos->TieneRegionBucle()) RepiteBucle(b.get());
    }
}

void DispositivoSonido::ConsultaStreams(std::vector<uint32_t>& inicio, std::vector<uint32_t>& mitad,
                                        std::vector<uint32_t>& fin)
{
    inicio.clear();
    mitad.clear();
    fin.clear();
    if (!abierto) return;
    RecogeMarcas();
    CreceTablas();
    std::vector<uint32_t>* listas[3] = {&inicio, &mitad, &fin};
    for (const auto& b : streams)
        for (int32_t s = 0; s < 3; ++s)
            if (b->senales[s]) {
                b->senales[s] = false;
                listas[s]->push_back(b->valorUsuario);
            }
}

// The cursor past the end of the first pass goes back into the first copy of the loop region, by
// as much as it went beyond. A cursor that already wrapped to the buffer's start (the poll came
// later than the second copy lasts) is brought to the same place of the region.
void DispositivoSonido::RepiteBucle(BufferSonido* buffer)
{
    if (!abierto || buffer == nullptr || buffer->datos == nullptr || !buffer->datos->TieneRegionBucle()) return;
    const uint64_t largo = buffer->datos->longitud;
    const uint64_t inicio = buffer->datos->inicioBucle;
    const uint64_t region = largo - inicio;
    const uint64_t c = salida->GetPosicion(buffer->voz);
    const uint64_t pasado = c >= largo ? c - largo : (c + buffer->tamano - largo) % region;
    salida->SetPosicion(buffer->voz, static_cast<uint32_t>(inicio + pasado % region));
}

int32_t DispositivoSonido::SetVolumen(float volumen)
{
    if (abierto) salida->SetVolumenMaestro(LinealACentesimas(volumen));
    return 0;
}

float DispositivoSonido::GetVolumen()
{
    if (!abierto) return 0.0f;
    return CentesimasALineal(salida->GetVolumenMaestro());
}

void DispositivoSonido::GetTextoEstadoBuffer(char* texto, size_t tamano, BufferSonido* buffer)
{
    if (texto == nullptr || tamano == 0) return;
    texto[0] = '\0';
    if (!abierto || buffer == nullptr) return;
    if (!salida->ExisteVoz(buffer->voz)) {
        std::snprintf(texto, tamano, "%s", "ERROR AL LEER EL ESTATUS");
        return;
    }
    // Every buffer is mixed in software.
    const uint32_t voz = salida->GetEstado(buffer->voz);
    uint32_t estado = ESTADO_SOFTWARE;
    if (voz & plataforma::VOZ_SONANDO) estado |= ESTADO_SONANDO;
    if (voz & plataforma::VOZ_EN_BUCLE) estado |= ESTADO_BUCLE;
    TextoEstado(texto, tamano, estado);
}

int32_t DispositivoSonido::PintaEstado(GELienzo& lienzo)
{
    constexpr int32_t x = 5;
    if (!abierto) {
        lienzo.PintaTextoDebugF(x, 0, lienzo.GetColor(255, 0, 0), 0, "%s", "SOUND DEVICE NO INICIALIZADO");
        return kAltoLinea;
    }
    lienzo.PintaTextoDebugF(x, filaEstado, lienzo.GetColor(255, 255, 255), 0,
                            "DSB static: %d  DSB stream: %d  Volumen: %5.2f  Buffers Tablas Eventos: %d",
                            static_cast<int>(statics.size()), static_cast<int>(streams.size()),
                            static_cast<double>(GetVolumen()), static_cast<int>(capacidadTablas));
    // The output plays all the time, over and over.
    char primario[96];
    TextoEstado(primario, sizeof primario, ESTADO_SONANDO | ESTADO_BUCLE);
    lienzo.PintaTextoDebugF(x, filaEstado + kAltoLinea, lienzo.GetColor(255, 255, 255), 0,
                            "Lit test primary Buffer: %s", primario);
    return filaEstado + 2 * kAltoLinea;
}

int32_t DispositivoSonido::SetVolumenBufferCentesimas(BufferSonido* buffer, int32_t centesimas)
{
    if (abierto && buffer != nullptr) salida->SetVolumen(buffer->voz, centesimas);
    return 0;
}

int32_t DispositivoSonido::GetVolumenBufferCentesimas(BufferSonido* buffer)
{
    if (!abierto || buffer == nullptr) return plataforma::CENTESIMAS_SILENCIO;
    return salida->GetVolumen(buffer->voz);
}

int32_t DispositivoSonido::SilenciaBuffer(BufferSonido* buffer)
{
    return SetVolumenBufferCentesimas(buffer, plataforma::CENTESIMAS_SILENCIO);
}

uint32_t DispositivoSonido::GetFrecuenciaBuffer(BufferSonido* buffer)
{
    if (!abierto || buffer == nullptr) return 0;
    return salida->GetFrecuencia(buffer->voz);
}

float DispositivoSonido::GetFrecuenciaRelativaBuffer(BufferSonido* buffer)
{
    if (!abierto || buffer == nullptr || buffer->datos == nullptr || buffer->datos->frecuencia == 0) return 1.0f;
    return static_cast<float>(salida->GetFrecuencia(buffer->voz)) / static_cast<float>(buffer->datos->frecuencia);
}

bool DispositivoSonido::IsBufferSonando(BufferSonido* buffer)
{
    return abierto && buffer != nullptr && (salida->GetEstado(buffer->voz) & plataforma::VOZ_SONANDO) != 0;
}

int32_t DispositivoSonido::EscribeBuffer(BufferSonido* buffer, uint32_t desplazamiento, const void* datos,
                                         uint32_t cuenta)
{
    if (!abierto || buffer == nullptr) return 1;
    if (!salida->Escribe(buffer->voz, desplazamiento, datos, cuenta)) return 1;
    if (buffer->punteroBloqueado != nullptr && desplazamiento + uint64_t{cuenta} <= buffer->copia.size())
        std::memcpy(buffer->copia.data() + desplazamiento, datos, cuenta);
    return 0;
}
