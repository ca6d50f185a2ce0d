// Fuzz target: WAV files as the sound registry and the streamed sounds read them, from memory. A
// file that loads is then read whole and in refills of a looping stream, played as a static
// buffer (looped and not) and mixed, with the poll's loop jump, so that whatever the reader
// accepted is safe to play.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/FlujoFicheroMemoria.h"
#include "platform/SalidaAudio.h"
#include "sound/DatosSonido.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorSonidosStream.h"
#include "sound/LectorWav.h"

namespace {

// An output that mixes when asked.
class SalidaPrueba : public plataforma::SalidaAudio {
public:
    SalidaPrueba() : SalidaAudio(22050) {}
    bool IsNula() const override { return true; }
    void Mezcla(uint32_t muestras)
    {
        Cerrojo c(*this);
        std::vector<int16_t> salida(2 * size_t(muestras));
        mezclador.Mezcla(salida.data(), muestras);
    }
};

void Reproduce(const DatosSonido& sonido)
{
    auto salida = std::make_unique<SalidaPrueba>();
    SalidaPrueba* mezcla = salida.get();
    DispositivoSonido dispositivo;
    dispositivo.AbreEnSalida(std::move(salida));
    for (uint8_t bucle = 0; bucle < 2; ++bucle) {
        BufferSonido* b = dispositivo.CreaBufferStatic(&sonido, 1, 0.7f, 0.3f, 1.7f, bucle, sonido.longitud / 3);
        if (b == nullptr) continue;
        std::vector<uint32_t> informes;
        for (int i = 0; i < 8; ++i) {
            mezcla->Mezcla(517);
            dispositivo.ConsultaStatics(informes);
        }
        dispositivo.LiberaBufferStatic(b);
    }
}

void Refresca(std::vector<uint8_t> bytes, const DatosSonido& sonido)
{
    CanalStream canal;
    DatosSonido formato;
    if (canal.lector.AbreFichero(new FlujoFicheroMemoria(std::move(bytes)), formato, "FUZZ.WAV") != 0) return;
    canal.bucle = 1;
    canal.longitud = formato.longitud;
    canal.inicioBucle = formato.TieneRegionBucle() ? formato.inicioBucle : 0;
    canal.posLectura = formato.longitud / 2;
    canal.lector.Busca(canal.posLectura);
    GestorSonidosStream gestor;
    std::vector<uint8_t> mitad(997);
    for (int i = 0; i < 6; ++i) gestor.LeeEnCanal(canal, mitad.data(), uint32_t(mitad.size()));
    if (canal.posLectura > sonido.longitud) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::vector<uint8_t> bytes(datos, datos + tamano);
    DatosSonido sonido;
    LectorWav lector;
    if (lector.AbreFichero(new FlujoFicheroMemoria(bytes), sonido, "FUZZ.WAV") != 0) return 0;
    // What the reader accepted lies inside the file.
    if (uint64_t(lector.GetOffsetDatos()) + sonido.longitud > tamano) __builtin_trap();
    if (sonido.inicioBucle != 0 && sonido.inicioBucle >= sonido.longitud) __builtin_trap();
    sonido.pcm.resize(sonido.longitud);
    if (lector.Lee(sonido.pcm.data(), sonido.longitud) != int32_t(sonido.longitud)) __builtin_trap();
    lector.Cierra();
    Reproduce(sonido);
    Refresca(bytes, sonido);
    return 0;
}
