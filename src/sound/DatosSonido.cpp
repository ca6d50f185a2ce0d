#include "sound/DatosSonido.h"

#include <new>

#include "platform/Plataforma.h"
#include "sound/LectorWav.h"

plataforma::FormatoPCM DatosSonido::GetFormato() const
{
    plataforma::FormatoPCM f;
    f.frecuencia = frecuencia;
    f.bits = static_cast<uint16_t>(bits);
    f.canales = static_cast<uint16_t>(canales);
    return f;
}

void DatosSonido::Libera()
{
    pcm.clear();
    pcm.shrink_to_fit();
}

int32_t DatosSonido::Carga(const char* ruta, uint32_t codigoSonido)
{
    Libera();
    LectorWav lector;
    const int32_t resultado = lector.Abre(ruta, *this);
    if (resultado != 0) return resultado;
    // The length was held to the bytes the file has, so this allocation is bounded by the file.
    try {
        pcm.resize(longitud);
    } catch (const std::bad_alloc&) {
        plataforma::SalidaDepuracion("WAV: not enough memory for a sound\n");
        lector.Cierra();
        return 1;
    }
    const int32_t leidos = lector.Lee(pcm.data(), longitud);
    lector.Cierra();
    if (leidos < 0 || static_cast<uint32_t>(leidos) != longitud) {
        plataforma::SalidaDepuracion("WAV: the sound data could not be read whole\n");
        Libera();
        return 1;
    }
    codigo = codigoSonido;
    return 0;
}
