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

int32_t VozVideo::Crea(DispositivoSonido* dispositivo, FlujoVideo& flujo)
{
    Libera();
    if (dispositivo == nullptr || !dispositivo->IsAbierto() || dispositivo->GetSalida() == nullptr ||
        !flujo.TieneAudio())
        return 0;
    DatosSonido formato;
    formato.frecuencia = dispositivo->GetSalida()->GetFrecuencia();
    formato.bits = 16;
    formato.canales = 2;
    // One second, in whole blocks.
    const uint32_t segundo = formato.frecuencia * kBytesPorMuestra;
    tamano_ = (segundo + kBloque - 1) / kBloque * kBloque;
    LeePista(flujo, tamano_ / 2);
    buffer_ =
        dispositivo->CreaBufferStream(formato, reinterpret_cast<const uint8_t*>(bloque_.data()), tamano_, 0, 1.0f);
    if (buffer_ == nullptr) return 1;
    dispositivo_ = dispositivo;
    ultimaPosicion_ = 0;
    reproducidos_ = 0;
    escritos_ = tamano_ / 2;
    return 0;
}

void VozVideo::Libera()
{
    // A device that was closed has already freed the buffer with all the others.
    if (dispositivo_ != nullptr && dispositivo_->IsBufferStream(buffer_)) dispositivo_->LiberaBufferStream(buffer_);
    dispositivo_ = nullptr;
    buffer_ = nullptr;
    tamano_ = 0;
    escritos_ = reproducidos_ = 0;
}

void VozVideo::LeePista(FlujoVideo& flujo, uint32_t bytes)
{
    const uint32_t muestras = bytes / kBytesPorMuestra;
    bloque_.assign(size_t(muestras) * 2, 0);
    flujo.LeeAudio(bloque_.data(), muestras);
}

void VozVideo::Alimenta(FlujoVideo& flujo)
{
    if (buffer_ == nullptr || !dispositivo_->IsBufferStream(buffer_)) return;
    const uint32_t posicion = dispositivo_->GetPosicionBuffer(buffer_) % tamano_;
    reproducidos_ += (posicion + tamano_ - ultimaPosicion_) % tamano_;
    ultimaPosicion_ = posicion;
    if (reproducidos_ > escritos_) {
        const uint64_t perdidos = (reproducidos_ - escritos_) / kBytesPorMuestra;
        flujo.DescartaAudio(static_cast<uint32_t>(std::min<uint64_t>(perdidos, UINT32_MAX)));
        escritos_ += perdidos * kBytesPorMuestra;
    }
    const uint64_t objetivo = reproducidos_ + tamano_ / 2;
    if (escritos_ >= objetivo) return;
    const auto bytes = static_cast<uint32_t>((objetivo - escritos_) / kBytesPorMuestra * kBytesPorMuestra);
    if (bytes == 0) return;
    LeePista(flujo, bytes);
    const auto* datos = reinterpret_cast<const uint8_t*>(bloque_.data());
    const auto inicio = static_cast<uint32_t>(escritos_ % tamano_);
    const uint32_t primero = std::min(bytes, tamano_ - inicio);
    dispositivo_->EscribeBuffer(buffer_, inicio, datos, primero);
    if (primero < bytes) dispositivo_->EscribeBuffer(buffer_, 0, datos + primero, bytes - primero);
    escritos_ += bytes;
}

void VozVideo::Para()
{
    if (buffer_ != nullptr && dispositivo_->IsBufferStream(buffer_)) dispositivo_->ParaBuffer(buffer_);
}

void VozVideo::Reproduce()
{
    if (buffer_ != nullptr && dispositivo_->IsBufferStream(buffer_)) dispositivo_->ReproduceBuffer(buffer_);
}
