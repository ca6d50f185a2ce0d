#include "platform/SalidaAudio.h"

#include <algorithm>

#include "platform/Plataforma.h"

namespace plataforma {

uint32_t SalidaAudio::CreaVoz(const FormatoPCM& formato, uint32_t tamano)
{
    Cerrojo c(*this);
    return mezclador.CreaVoz(formato, tamano);
}

void SalidaAudio::DestruyeVoz(uint32_t voz)
{
    Cerrojo c(*this);
    mezclador.DestruyeVoz(voz);
}

bool SalidaAudio::Escribe(uint32_t voz, uint32_t desplazamiento, const void* datos, uint32_t cuenta)
{
    Cerrojo c(*this);
    return mezclador.Escribe(voz, desplazamiento, datos, cuenta);
}

bool SalidaAudio::Lee(uint32_t voz, uint32_t desplazamiento, void* datos, uint32_t cuenta)
{
    Cerrojo c(*this);
    return mezclador.Lee(voz, desplazamiento, datos, cuenta);
}

bool SalidaAudio::PonMarcas(uint32_t voz, const uint32_t* posiciones, uint32_t cuenta)
{
    Cerrojo c(*this);
    return mezclador.PonMarcas(voz, posiciones, cuenta);
}

void SalidaAudio::Reproduce(uint32_t voz, bool bucle)
{
    Cerrojo c(*this);
    mezclador.Reproduce(voz, bucle);
}

void SalidaAudio::Para(uint32_t voz)
{
    Cerrojo c(*this);
    mezclador.Para(voz);
}

uint32_t SalidaAudio::GetEstado(uint32_t voz)
{
    Cerrojo c(*this);
    return mezclador.GetEstado(voz);
}

bool SalidaAudio::ExisteVoz(uint32_t voz)
{
    Cerrojo c(*this);
    return mezclador.ExisteVoz(voz);
}

uint32_t SalidaAudio::GetPosicion(uint32_t voz)
{
    Cerrojo c(*this);
    return mezclador.GetPosicion(voz);
}

uint32_t SalidaAudio::GetFraccion(uint32_t voz)
{
    Cerrojo c(*this);
    return mezclador.GetFraccion(voz);
}

bool SalidaAudio::SetPosicion(uint32_t voz, uint32_t posicion, uint32_t fraccion)
{
    Cerrojo c(*this);
    return mezclador.SetPosicion(voz, posicion, fraccion);
}

bool SalidaAudio::SetTiempoReproducido(uint32_t voz, uint32_t milisegundos)
{
    Cerrojo c(*this);
    return mezclador.SetTiempoReproducido(voz, milisegundos);
}

void SalidaAudio::SetVolumen(uint32_t voz, int32_t centesimas)
{
    Cerrojo c(*this);
    mezclador.SetVolumen(voz, centesimas);
}

int32_t SalidaAudio::GetVolumen(uint32_t voz)
{
    Cerrojo c(*this);
    return mezclador.GetVolumen(voz);
}

void SalidaAudio::SetPan(uint32_t voz, int32_t centesimas)
{
    Cerrojo c(*this);
    mezclador.SetPan(voz, centesimas);
}

int32_t SalidaAudio::GetPan(uint32_t voz)
{
    Cerrojo c(*this);
    return mezclador.GetPan(voz);
}

bool SalidaAudio::SetFrecuencia(uint32_t voz, uint32_t frecuencia)
{
    Cerrojo c(*this);
    return mezclador.SetFrecuencia(voz, frecuencia);
}

uint32_t SalidaAudio::GetFrecuencia(uint32_t voz)
{
    Cerrojo c(*this);
    return mezclador.GetFrecuencia(voz);
}

void SalidaAudio::SetVolumenMaestro(int32_t centesimas)
{
    Cerrojo c(*this);
    mezclador.SetVolumenMaestro(centesimas);
}

int32_t SalidaAudio::GetVolumenMaestro()
{
    Cerrojo c(*this);
    return mezclador.GetVolumenMaestro();
}

void SalidaAudio::TomaMarcas(std::vector<MarcaVoz>& marcas)
{
    Cerrojo c(*this);
    mezclador.TomaMarcas(marcas);
}

namespace {

// Mixes as time passes on the program's clock, into nowhere. A gap of more than a minute (the
// program stood still: a debugger, a stopped process, a clock moved by hand) counts as a minute,
// so that catching up never runs for long.
class SalidaAudioNula : public SalidaAudio {
public:
    explicit SalidaAudioNula(uint32_t frecuencia) : SalidaAudio(frecuencia), origen(Contador()) {}
    bool IsNula() const override { return true; }

protected:
    void AlBloquear() override
    {
        const int64_t transcurrido = std::max<int64_t>(Contador() - origen, 0);
        const int64_t porSegundo = FrecuenciaContador();
        const uint64_t f = GetFrecuencia();
        const uint64_t debidas =
            uint64_t(transcurrido / porSegundo) * f + uint64_t(transcurrido % porSegundo) * f / uint64_t(porSegundo);
        if (debidas <= hechas) return;
        const uint64_t maximo = f * kSegundosMaximos;
        uint64_t quedan = debidas - hechas;
        if (quedan > maximo) {
            hechas = debidas - maximo;
            quedan = maximo;
        }
        descarte.resize(size_t(kBloque) * 2);
        while (quedan > 0) {
            const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(quedan, kBloque));
            mezclador.Mezcla(descarte.data(), n);
            quedan -= n;
            hechas += n;
        }
    }

private:
    static constexpr uint32_t kBloque = 4096;
    static constexpr uint64_t kSegundosMaximos = 60;
    int64_t origen;
    uint64_t hechas = 0;
    std::vector<int16_t> descarte;
};

constexpr uint32_t kFrecuenciaMinima = 8000, kFrecuenciaMaxima = 48000;

}  // namespace

std::unique_ptr<SalidaAudio> CreaSalidaAudioNula(uint32_t frecuencia)
{
    return std::make_unique<SalidaAudioNula>(frecuencia);
}

std::unique_ptr<SalidaAudio> AbreSalidaAudio(uint32_t frecuencia, uint16_t bits, uint16_t canales)
{
    if (bits != 16 || canales != 2 || frecuencia < kFrecuenciaMinima || frecuencia > kFrecuenciaMaxima) return nullptr;
    if (!IsHeadless()) {
        std::string motivo;
        if (auto sdl = CreaSalidaAudioSDL(frecuencia, motivo)) return sdl;
        const std::string detalle = motivo.empty() ? std::string() : " (" + motivo + ")";
        SalidaDepuracion(("platform: no sound device could be opened" + detalle + "; the game runs silent\n").c_str());
    }
    return CreaSalidaAudioNula(frecuencia);
}

}  // namespace plataforma
