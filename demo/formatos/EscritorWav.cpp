#include "EscritorWav.h"

#include <algorithm>
#include <cmath>

#include "EscritorBytes.h"

namespace demo {

namespace {

void AnadeId(std::vector<uint8_t>& b, const std::string& id)
{
    for (size_t i = 0; i < 4; ++i) b.push_back(i < id.size() ? static_cast<uint8_t>(id[i]) : ' ');
}

void AnadeTrozo(std::vector<uint8_t>& b, const std::string& id, const std::vector<uint8_t>& datos)
{
    AnadeId(b, id);
    AnadeU32(b, static_cast<uint32_t>(datos.size()));
    b.insert(b.end(), datos.begin(), datos.end());
    if (datos.size() % 2 == 1) b.push_back(0);
}

std::vector<uint8_t> TrozoSmpl(const SonidoWav& s)
{
    std::vector<uint8_t> t;
    AnadeU32(t, 0);  // manufacturer
    AnadeU32(t, 0);  // product
    AnadeU32(t, s.frecuencia ? 1000000000u / s.frecuencia : 0);  // sample period, nanoseconds
    AnadeU32(t, 60);  // unity note
    AnadeU32(t, 0);  // pitch fraction
    AnadeU32(t, 0);  // SMPTE format
    AnadeU32(t, 0);  // SMPTE offset
    AnadeU32(t, static_cast<uint32_t>(s.bucles.size()));
    AnadeU32(t, 0);  // sampler data
    for (size_t i = 0; i < s.bucles.size(); ++i) {
        AnadeU32(t, static_cast<uint32_t>(i));  // identifier
        AnadeU32(t, 0);  // forward loop
        AnadeU32(t, s.bucles[i].inicio);
        AnadeU32(t, s.bucles[i].fin);
        AnadeU32(t, 0);  // fraction
        AnadeU32(t, 0);  // play count: endless
    }
    return t;
}

}  // namespace

std::vector<uint8_t> ConstruyeWav(const SonidoWav& s)
{
    std::vector<uint8_t> formato;
    const uint32_t bloque = uint32_t(s.bits) / 8 * s.canales;
    AnadeU16(formato, 1);  // PCM
    AnadeU16(formato, s.canales);
    AnadeU32(formato, s.frecuencia);
    AnadeU32(formato, s.frecuencia * bloque);
    AnadeU16(formato, bloque);
    AnadeU16(formato, s.bits);

    std::vector<uint8_t> b;
    AnadeId(b, "RIFF");
    AnadeU32(b, 0);  // patched below
    AnadeId(b, "WAVE");
    AnadeTrozo(b, "fmt ", formato);
    for (const auto& [id, datos] : s.trozosPrevios) AnadeTrozo(b, id, datos);
    AnadeTrozo(b, "data", s.pcm);
    if (!s.bucles.empty()) AnadeTrozo(b, "smpl", TrozoSmpl(s));
    PonU32En(b, 4, static_cast<uint32_t>(b.size() - 8));
    return b;
}

bool EscribeWav(const std::filesystem::path& ruta, const SonidoWav& sonido, std::string* error)
{
    return GuardaBytes(ruta, ConstruyeWav(sonido), error);
}

void AnadeMuestra16(std::vector<uint8_t>& pcm, double valor)
{
    const long v = std::lround(std::clamp(valor, -1.0, 1.0) * 32767.0);
    AnadeU16(pcm, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
}

void AnadeMuestra8(std::vector<uint8_t>& pcm, double valor)
{
    pcm.push_back(static_cast<uint8_t>(std::lround(128.0 + std::clamp(valor, -1.0, 1.0) * 127.0)));
}

}  // namespace demo
