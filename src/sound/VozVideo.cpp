#include "sound/VozVideo.h"

#include <algorithm>

#include "platform/SalidaAudio.h"
#include "sound/DatosSonido.h"
#include "sound/DispositivoSonido.h"
#include "sound/FlujoVideo.h"

namespace {

constexpr uint32_t kBytesPorMuestra = 4;  // 16-bit stereo
constexpr uint32_t kBloque = 2048;

}  // namespace

int32_t VozVideo::Crea(DispositivoSonido* sonido, FlujoVideo& flujo)
{
    Libera();
    if (sonido == nullptr || !sonido->IsAbierto() || sonido->GetSalida() == nullptr || !flujo.TieneAudio()) return 0;
    DatosSonido formato;
    formato.frecuencia = sonido->GetSalida()->GetFrecuencia();
    formato.bits = 16;
    formato.canales = 2;
    // One second, in whole blocks.
    const uint32_t segundo = formato.frecuencia * kBytesPorMuestra;
    tamano = (segundo + kBloque - 1) / kBloque * kBloque;
    LeePista(flujo, tamano / 2);
    buffer = sonido->CreaBufferStream(formato, reinterpret_cast<const uint8_t*>(bloque.data()), tamano, 0, 1.0f);
    if (buffer == nullptr) return 1;
    dispositivo = sonido;
    ultimaPosicion = 0;
    reproducidos = 0;
    escritos = tamano / 2;
    return 0;
}

void VozVideo::Libera()
{
    // A device that was closed has already freed the buffer with all the others.
    if (dispositivo != nullptr && dispositivo->IsBufferStream(buffer)) dispositivo->LiberaBufferStream(buffer);
    dispositivo = nullptr;
    buffer = nullptr;
    tamano = 0;
    escritos = reproducidos = 0;
}

void VozVideo::LeePista(FlujoVideo& flujo, uint32_t bytes)
{
    const uint32_t muestras = bytes / kBytesPorMuestra;
    bloque.assign(size_t(muestras) * 2, 0);
    flujo.LeeAudio(bloque.data(), muestras);
}

void VozVideo::Alimenta(FlujoVideo& flujo)
{
    if (buffer == nullptr || !dispositivo->IsBufferStream(buffer)) return;
    const uint32_t posicion = dispositivo->GetPosicionBuffer(buffer) % tamano;
    reproducidos += (posicion + tamano - ultimaPosicion) % tamano;
    ultimaPosicion = posicion;
    if (reproducidos > escritos) {
        const uint64_t perdidos = (reproducidos - escritos) / kBytesPorMuestra;
        flujo.DescartaAudio(static_cast<uint32_t>(std::min<uint64_t>(perdidos, UINT32_MAX)));
        escritos += perdidos * kBytesPorMuestra;
    }
    const uint64_t objetivo = reproducidos + tamano / 2;
    if (escritos >= objetivo) return;
    const auto bytes = static_cast<uint32_t>((objetivo - escritos) / kBytesPorMuestra * kBytesPorMuestra);
    if (bytes == 0) return;
    LeePista(flujo, bytes);
    const auto* datos = reinterpret_cast<const uint8_t*>(bloque.data());
    const auto inicio = static_cast<uint32_t>(escritos % tamano);
    const uint32_t primero = std::min(bytes, tamano - inicio);
    dispositivo->EscribeBuffer(buffer, inicio, datos, primero);
    if (primero < bytes) dispositivo->EscribeBuffer(buffer, 0, datos + primero, bytes - primero);
    escritos += bytes;
}

void VozVideo::Para()
{
    if (buffer != nullptr && dispositivo->IsBufferStream(buffer)) dispositivo->ParaBuffer(buffer);
}

void VozVideo::Reproduce()
{
    if (buffer != nullptr && dispositivo->IsBufferStream(buffer)) dispositivo->ReproduceBuffer(buffer);
}
