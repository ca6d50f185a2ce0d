#include "platform/MezcladorAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace plataforma {

namespace {

constexpr int32_t kUnidad = 65536;  // gain 1.0 in Q16

int16_t Muestra8(uint8_t b) { return static_cast<int16_t>((int32_t{b} - 128) * 256); }

int16_t Muestra16(const uint8_t* p) { return static_cast<int16_t>(uint16_t(p[0]) | uint16_t(p[1]) << 8); }

int16_t Satura(int32_t v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// The interpolated sample between a and b at fraction f (15 bits). |b - a| * f stays below 2^31.
inline int32_t Interpola(int32_t a, int32_t b, int32_t f) { return a + (((b - a) * f) >> 15); }

// Frames of one voice, mixed with no mark and no end in between: the cursor stays below the next
// boundary for all `n` frames, so the frame after the one read always exists (the guard frame
// stands after the last).
template <int Canales, bool Remuestrea>
void MezclaTramo(const int16_t* m, uint64_t& pos, uint64_t paso, int32_t gIzq, int32_t gDer, int32_t* suma, uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t indice = static_cast<uint32_t>(pos >> 32);
        const int16_t* a = m + size_t(indice) * Canales;
        int32_t izq, der;
        if constexpr (Remuestrea) {
            const int32_t f = static_cast<int32_t>((pos >> 17) & 0x7FFF);
            izq = Interpola(a[0], a[Canales], f);
            der = Canales == 2 ? Interpola(a[1], a[Canales + 1], f) : izq;
        } else {
            izq = a[0];
            der = Canales == 2 ? a[1] : izq;
        }
        suma[2 * i] += (izq * gIzq) >> 16;
        suma[2 * i + 1] += (der * gDer) >> 16;
        pos += paso;
    }
}

void MezclaTramo(int canales, const int16_t* m, uint64_t& pos, uint64_t paso, int32_t gIzq, int32_t gDer, int32_t* suma,
                 uint32_t n)
{
    // A voice at the output's rate that starts on a whole frame never reads between frames.
    const bool remuestrea = paso != (uint64_t{1} << 32) || (pos & 0xFFFFFFFFu) != 0;
    if (canales == 2)
        remuestrea ? MezclaTramo<2, true>(m, pos, paso, gIzq, gDer, suma, n)
                   : MezclaTramo<2, false>(m, pos, paso, gIzq, gDer, suma, n);
    else
        remuestrea ? MezclaTramo<1, true>(m, pos, paso, gIzq, gDer, suma, n)
                   : MezclaTramo<1, false>(m, pos, paso, gIzq, gDer, suma, n);
}

}  // namespace

bool IsFormatoVozValido(const FormatoPCM& f)
{
    return (f.bits == 8 || f.bits == 16) && (f.canales == 1 || f.canales == 2) &&
           f.frecuencia >= FRECUENCIA_VOZ_MINIMA && f.frecuencia <= FRECUENCIA_VOZ_MAXIMA;
}

int32_t GananciaDeCentesimas(int32_t centesimas)
{
    if (centesimas <= CENTESIMAS_SILENCIO) return 0;
    if (centesimas >= 0) return kUnidad;
    return static_cast<int32_t>(std::lround(kUnidad * std::pow(10.0, centesimas / 2000.0)));
}

struct MezcladorAudio::Voz {
    uint32_t id = 0;
    FormatoPCM formato;
    uint32_t bytesMuestra = 0;
    uint32_t numMuestras = 0;  // whole frames
    std::vector<uint8_t> bytes;  // the buffer as written
    std::vector<int16_t> muestras;  // decoded, one guard frame after the last
    bool sonando = false;
    bool bucle = false;
    uint64_t pos = 0;  // frames, 32 fractional bits
    uint64_t paso = 0;
    int32_t volumen = 0, pan = 0;
    uint32_t frecuencia = 0;
    int32_t gIzq = kUnidad, gDer = kUnidad;
    // (frame at which the mark fires, index); a mark at frame 0 fires on arrival at the end,
    // where the cursor wraps. Sorted by frame.
    std::vector<std::pair<uint32_t, uint32_t>> marcas;

    void Decodifica(uint32_t primera, uint32_t ultima)  // frames, inclusive
    {
        const uint32_t c = formato.canales;
        for (uint32_t i = primera; i <= ultima && i < numMuestras; ++i)
            for (uint32_t k = 0; k < c; ++k) {
                const size_t byte = size_t(i) * bytesMuestra + size_t(k) * (formato.bits / 8);
                muestras[size_t(i) * c + k] = formato.bits == 8 ? Muestra8(bytes[byte]) : Muestra16(&bytes[byte]);
            }
        ActualizaGuarda();
    }
    // The guard frame repeats the first frame of a looping voice and the last one otherwise, so
    // that reading between the last frame and the next never leaves the buffer.
    void ActualizaGuarda()
    {
        const uint32_t c = formato.canales;
        const size_t origen = bucle ? 0 : size_t(numMuestras - 1) * c;
        for (uint32_t k = 0; k < c; ++k) muestras[size_t(numMuestras) * c + k] = muestras[origen + k];
    }
    // The first mark frame beyond `indice`, or the end.
    uint32_t Frontera(uint32_t indice) const
    {
        for (const auto& [muestra, i] : marcas)
            if (muestra > indice) return muestra;
        return numMuestras;
    }
};

MezcladorAudio::MezcladorAudio(uint32_t frecuencia) : frecuenciaSalida(std::max<uint32_t>(frecuencia, 1)) {}

MezcladorAudio::~MezcladorAudio() = default;

MezcladorAudio::Voz* MezcladorAudio::Busca(uint32_t voz)
{
    for (auto& v : voces)
        if (v->id == voz) return v.get();
    return nullptr;
}

const MezcladorAudio::Voz* MezcladorAudio::Busca(uint32_t voz) const
{
    for (const auto& v : voces)
        if (v->id == voz) return v.get();
    return nullptr;
}

bool MezcladorAudio::ExisteVoz(uint32_t voz) const { return voz != 0 && Busca(voz) != nullptr; }

uint32_t MezcladorAudio::CreaVoz(const FormatoPCM& formato, uint32_t tamano)
{
    if (!IsFormatoVozValido(formato)) return 0;
    const uint32_t bytesMuestra = formato.BytesPorMuestra();
    const uint32_t numMuestras = tamano / bytesMuestra;
    if (numMuestras == 0) return 0;
    std::unique_ptr<Voz> v(new (std::nothrow) Voz);
    if (!v) return 0;
    try {
        v->bytes.assign(tamano, formato.bits == 8 ? 0x80 : 0);
        v->muestras.assign((size_t(numMuestras) + 1) * formato.canales, 0);
        voces.reserve(voces.size() + 1);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Ids count up and skip 0 and any id still in use when they wrap.
    while (siguienteId == 0 || Busca(siguienteId) != nullptr) ++siguienteId;
    v->id = siguienteId++;
    v->formato = formato;
    v->bytesMuestra = bytesMuestra;
    v->numMuestras = numMuestras;
    v->frecuencia = formato.frecuencia;
    v->paso = (uint64_t{formato.frecuencia} << 32) / frecuenciaSalida;
    CalculaGanancias(*v);
    voces.push_back(std::move(v));
    return voces.back()->id;
}

void MezcladorAudio::DestruyeVoz(uint32_t voz)
{
    auto it = std::find_if(voces.begin(), voces.end(), [&](const auto& v) { return v->id == voz; });
    if (it == voces.end()) return;
    voces.erase(it);
    std::erase_if(marcas, [&](const MarcaVoz& m) { return m.voz == voz; });
}

uint32_t MezcladorAudio::GetTamano(uint32_t voz) const
{
    const Voz* v = Busca(voz);
    return v ? uint32_t(v->bytes.size()) : 0;
}

bool MezcladorAudio::Escribe(uint32_t voz, uint32_t desplazamiento, const void* datos, uint32_t cuenta)
{
    Voz* v = Busca(voz);
    if (!v || datos == nullptr || desplazamiento > v->bytes.size() || cuenta > v->bytes.size() - desplazamiento)
        return false;
    if (cuenta == 0) return true;
    std::memcpy(v->bytes.data() + desplazamiento, datos, cuenta);
    v->Decodifica(desplazamiento / v->bytesMuestra, (desplazamiento + cuenta - 1) / v->bytesMuestra);
    return true;
}

bool MezcladorAudio::Lee(uint32_t voz, uint32_t desplazamiento, void* datos, uint32_t cuenta) const
{
    const Voz* v = Busca(voz);
    if (!v || datos == nullptr || desplazamiento > v->bytes.size() || cuenta > v->bytes.size() - desplazamiento)
        return false;
    if (cuenta > 0) std::memcpy(datos, v->bytes.data() + desplazamiento, cuenta);
    return true;
}

bool MezcladorAudio::PonMarcas(uint32_t voz, const uint32_t* posiciones, uint32_t cuenta)
{
    Voz* v = Busca(voz);
    if (!v || cuenta > MAXIMO_MARCAS || (cuenta > 0 && posiciones == nullptr)) return false;
    for (uint32_t i = 0; i < cuenta; ++i)
        if (posiciones[i] >= v->bytes.size()) return false;
    v->marcas.clear();
    for (uint32_t i = 0; i < cuenta; ++i) {
        const uint32_t muestra = std::min(posiciones[i] / v->bytesMuestra, v->numMuestras - 1);
        v->marcas.emplace_back(muestra == 0 ? v->numMuestras : muestra, i);
    }
    std::stable_sort(v->marcas.begin(), v->marcas.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

void MezcladorAudio::Reproduce(uint32_t voz, bool bucle)
{
    Voz* v = Busca(voz);
    if (!v) return;
    v->sonando = true;
    if (v->bucle != bucle) {
        v->bucle = bucle;
        v->ActualizaGuarda();
    }
}

void MezcladorAudio::Para(uint32_t voz)
{
    if (Voz* v = Busca(voz)) v->sonando = false;
}

uint32_t MezcladorAudio::GetEstado(uint32_t voz) const
{
    const Voz* v = Busca(voz);
    if (!v || !v->sonando) return 0;
    return VOZ_SONANDO | (v->bucle ? VOZ_EN_BUCLE : 0u);
}

uint32_t MezcladorAudio::GetPosicion(uint32_t voz) const
{
    const Voz* v = Busca(voz);
    return v ? static_cast<uint32_t>(v->pos >> 32) * v->bytesMuestra : 0;
}

uint32_t MezcladorAudio::GetFraccion(uint32_t voz) const
{
    const Voz* v = Busca(voz);
    return v ? static_cast<uint32_t>(v->pos) : 0;
}

bool MezcladorAudio::SetPosicion(uint32_t voz, uint32_t posicion, uint32_t fraccion)
{
    Voz* v = Busca(voz);
    if (!v || posicion >= v->bytes.size()) return false;
    const uint32_t muestra = std::min(posicion / v->bytesMuestra, v->numMuestras - 1);
    v->pos = uint64_t{muestra} << 32 | fraccion;
    return true;
}

bool MezcladorAudio::SetTiempoReproducido(uint32_t voz, uint32_t milisegundos)
{
    Voz* v = Busca(voz);
    if (!v || v->numMuestras == 0) return false;
    const uint64_t tramas = uint64_t{milisegundos} * frecuenciaSalida / 1000u;
    const uint64_t ultima = uint64_t{v->numMuestras - 1} << 32;
    // Compared by division: the product of a long time and a fast step does not fit in 64 bits.
    v->pos = v->paso == 0 || tramas >= ultima / v->paso ? ultima : tramas * v->paso;
    return true;
}

void MezcladorAudio::CalculaGanancias(Voz& v) const
{
    const int32_t base = v.volumen + volumenMaestro;
    v.gIzq = GananciaDeCentesimas(base - std::max(v.pan, 0));
    v.gDer = GananciaDeCentesimas(base + std::min(v.pan, 0));
}

void MezcladorAudio::SetVolumen(uint32_t voz, int32_t centesimas)
{
    if (Voz* v = Busca(voz)) {
        v->volumen = std::clamp(centesimas, CENTESIMAS_SILENCIO, 0);
        CalculaGanancias(*v);
    }
}

int32_t MezcladorAudio::GetVolumen(uint32_t voz) const
{
    const Voz* v = Busca(voz);
    return v ? v->volumen : CENTESIMAS_SILENCIO;
}

void MezcladorAudio::SetPan(uint32_t voz, int32_t centesimas)
{
    if (Voz* v = Busca(voz)) {
        v->pan = std::clamp(centesimas, CENTESIMAS_SILENCIO, -CENTESIMAS_SILENCIO);
        CalculaGanancias(*v);
    }
}

int32_t MezcladorAudio::GetPan(uint32_t voz) const
{
    const Voz* v = Busca(voz);
    return v ? v->pan : 0;
}

bool MezcladorAudio::SetFrecuencia(uint32_t voz, uint32_t frecuencia)
{
    Voz* v = Busca(voz);
    if (!v || frecuencia < FRECUENCIA_VOZ_MINIMA || frecuencia > FRECUENCIA_VOZ_MAXIMA) return false;
    v->frecuencia = frecuencia;
    v->paso = (uint64_t{frecuencia} << 32) / frecuenciaSalida;
    return true;
}

uint32_t MezcladorAudio::GetFrecuencia(uint32_t voz) const
{
    const Voz* v = Busca(voz);
    return v ? v->frecuencia : 0;
}

void MezcladorAudio::SetVolumenMaestro(int32_t centesimas)
{
    volumenMaestro = std::clamp(centesimas, CENTESIMAS_SILENCIO, 0);
    for (auto& v : voces) CalculaGanancias(*v);
}

// The cursor has just moved from frame `indiceAnterior` to v.pos: the marks passed fire in order,
// and at the end the voice wraps (as often as a large step needs) or stops.
void MezcladorAudio::Avanza(Voz& v, uint32_t indiceAnterior)
{
    uint64_t desde = indiceAnterior;
    while (true) {
        const uint64_t hasta = v.pos >> 32;
        for (const auto& [muestra, indice] : v.marcas)
            if (muestra > desde && muestra <= hasta) marcas.push_back({v.id, indice});
        if (hasta < v.numMuestras) return;
        if (!v.bucle) {
            v.sonando = false;
            v.pos = 0;
            return;
        }
        v.pos -= uint64_t{v.numMuestras} << 32;
        desde = 0;
    }
}

void MezcladorAudio::MezclaVoz(Voz& v, int32_t* acumulado, uint32_t muestras)
{
    uint32_t hechas = 0;
    while (hechas < muestras && v.sonando) {
        const uint32_t indice = static_cast<uint32_t>(v.pos >> 32);
        const uint64_t limite = uint64_t{v.Frontera(indice)} << 32;
        // Frames whose step keeps the cursor below the boundary need no check.
        const uint64_t libres = (limite - v.pos - 1) / v.paso;
        const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(libres, muestras - hechas));
        if (n > 0) {
            MezclaTramo(v.formato.canales, v.muestras.data(), v.pos, v.paso, v.gIzq, v.gDer, acumulado + 2 * hechas, n);
            hechas += n;
            continue;
        }
        // This frame's step reaches the boundary.
        MezclaTramo(v.formato.canales, v.muestras.data(), v.pos, v.paso, v.gIzq, v.gDer, acumulado + 2 * hechas, 1);
        ++hechas;
        Avanza(v, indice);
    }
}

void MezcladorAudio::Mezcla(int16_t* salida, uint32_t muestras)
{
    if (salida == nullptr || muestras == 0) return;
    suma.assign(size_t(muestras) * 2, 0);
    for (auto& v : voces)
        if (v->sonando && v->paso > 0) MezclaVoz(*v, suma.data(), muestras);
    for (size_t i = 0; i < suma.size(); ++i) salida[i] = Satura(suma[i]);
}

void MezcladorAudio::TomaMarcas(std::vector<MarcaVoz>& salida)
{
    salida.insert(salida.end(), marcas.begin(), marcas.end());
    marcas.clear();
}

}  // namespace plataforma
