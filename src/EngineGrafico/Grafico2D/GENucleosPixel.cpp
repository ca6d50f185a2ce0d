// The plain kernel set, and the choice of the set in use.
#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"

#include <cstring>
#include <initializer_list>

// The sets of the files built for each instruction set (null where not built).
const GENucleosPixel* NucleosPixelSSE2();
const GENucleosPixel* NucleosPixelAVX2();
const GENucleosPixel* NucleosPixelAVX512();
const GENucleosPixel* NucleosPixelAVX512VNNI();

namespace {

inline uint32_t Lee(const uint8_t* s, size_t i) { return uint32_t(s[2 * i]) | uint32_t(s[2 * i + 1]) << 8; }

// Per-pixel loops over the rules of GEColor565.h.
template <class Regla>
void Fuente(uint16_t* d, const uint8_t* s, size_t n, Regla regla)
{
    for (size_t i = 0; i < n; ++i) d[i] = static_cast<uint16_t>(regla(Lee(s, i), d[i]));
}

void PResta(uint16_t* d, const uint8_t* s, size_t n)
{
    Fuente(d, s, n, [](uint32_t f, uint32_t x) { return RestaColor565(x, f); });
}
void PMedia(uint16_t* d, const uint8_t* s, size_t n)
{
    Fuente(d, s, n, [](uint32_t f, uint32_t x) { return MediaColor565(f, x); });
}
void PMediaExacta(uint16_t* d, const uint8_t* s, size_t n)
{
    Fuente(d, s, n, [](uint32_t f, uint32_t x) { return MediaExactaColor565(f, x); });
}
void PSuma(uint16_t* d, const uint8_t* s, size_t n)
{
    Fuente(d, s, n, [](uint32_t f, uint32_t x) { return SumaColor565(f, x); });
}
void PMezcla(uint16_t* d, const uint8_t* s, size_t n, uint32_t a)
{
    Fuente(d, s, n, [a](uint32_t f, uint32_t x) { return MezclaColor565Con(x, f, a); });
}
void PMezclaMediaExacta(uint16_t* d, const uint8_t* s, size_t n, uint32_t a)
{
    Fuente(d, s, n, [a](uint32_t f, uint32_t x) { return MezclaColor565Con(x, MediaExactaColor565(f, x), a); });
}

template <class Regla>
void Plano(uint16_t* d, size_t n, Regla regla)
{
    for (size_t i = 0; i < n; ++i) d[i] = static_cast<uint16_t>(regla(d[i]));
}

void PRelleno(uint16_t* d, size_t n, uint32_t c)
{
    for (size_t i = 0; i < n; ++i) d[i] = static_cast<uint16_t>(c);
}
void PRestaPlano(uint16_t* d, size_t n, uint32_t c)
{
    Plano(d, n, [c](uint32_t x) { return RestaColor565(x, c & 0xFFFF); });
}
void PMediaPlano(uint16_t* d, size_t n, uint32_t c)
{
    Plano(d, n, [c](uint32_t x) { return MediaColor565(c & 0xFFFF, x); });
}
void PSumaPlano(uint16_t* d, size_t n, uint32_t c)
{
    Plano(d, n, [c](uint32_t x) { return SumaColor565(c & 0xFFFF, x); });
}

template <int M>
void PCobertura(uint16_t* d, const uint8_t* m, size_t n, uint32_t c, bool cubiertos)
{
    const uint32_t s = c & 0xFFFF;
    for (size_t i = 0; i < n; ++i) {
        if ((m[i] != 0) != cubiertos) continue;
        if constexpr (M == 1)
            d[i] = static_cast<uint16_t>(s);
        else if constexpr (M == 2)
            d[i] = static_cast<uint16_t>(RestaColor565(d[i], s));
        else if constexpr (M == 3)
            d[i] = static_cast<uint16_t>(MediaColor565(s, d[i]));
        else
            d[i] = static_cast<uint16_t>(SumaColor565(s, d[i]));
    }
}

template <int M>
uint32_t PixelModo(uint32_t s, uint32_t d, bool translucido, uint32_t a)
{
    if constexpr (M == 1)
        return translucido ? MediaColor565(s, d) : s;
    else if constexpr (M == 2)
        return RestaColor565(d, s);
    else if constexpr (M == 3 || M == 4)
        return MediaColor565(s, d);
    else if constexpr (M == 5)
        return SumaColor565(s, d);
    else
        return MezclaColor565Con(d, translucido ? MediaExactaColor565(s, d) : s, a);
}

template <int M>
void PFilaRLE16(uint16_t* d, const uint8_t* p, uint32_t largo, uint32_t tipo, uint32_t n, uint32_t a)
{
    while (n > 0) {
        const uint32_t k = largo < n ? largo : n;
        if (tipo != 0)
            for (uint32_t i = 0; i < k; ++i) d[i] = static_cast<uint16_t>(PixelModo<M>(Lee(p, i), d[i], tipo != 2, a));
        if (k == n) return;
        if (tipo != 0) p += 2 * k;
        n -= k;
        d += k;
        tipo = (tipo + 1) & 3;
        largo = *p++;
    }
}

template <int M>
void PFilasRLE16(uint16_t* d, ptrdiff_t pitch, const uint8_t* datos, const uint32_t* tabla, uint32_t filas, uint32_t x,
                 uint32_t n, uint32_t a)
{
    for (uint32_t f = 0; f < filas; ++f, d += pitch) {
        uint32_t tipo, largo;
        const uint8_t* p = ge_nucleos::AvanzaAColumnaRLE16(datos + tabla[f], x, tipo, largo);
        PFilaRLE16<M>(d, p, largo, tipo, n, a);
    }
}

constexpr GENucleosPixel kPortable = {
    .nombre = "portable",
    .resta = &PResta,
    .media = &PMedia,
    .mediaExacta = &PMediaExacta,
    .suma = &PSuma,
    .mezcla = &PMezcla,
    .mezclaMediaExacta = &PMezclaMediaExacta,
    .relleno = &PRelleno,
    .restaPlano = &PRestaPlano,
    .mediaPlano = &PMediaPlano,
    .sumaPlano = &PSumaPlano,
    .cobertura = {nullptr, &PCobertura<1>, &PCobertura<2>, &PCobertura<3>, &PCobertura<3>, &PCobertura<5>},
    .filaRLE16 = {nullptr, &PFilaRLE16<1>, &PFilaRLE16<2>, &PFilaRLE16<3>, &PFilaRLE16<3>, &PFilaRLE16<5>,
                  &PFilaRLE16<6>},
    .filasRLE16 = {nullptr, &PFilasRLE16<1>, &PFilasRLE16<2>, &PFilasRLE16<3>, &PFilasRLE16<3>, &PFilasRLE16<5>,
                   &PFilasRLE16<6>},
};

bool Soporta(VarianteNucleos v)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    switch (v) {
    case VarianteNucleos::PORTABLE:
    case VarianteNucleos::SSE2: return true;
    case VarianteNucleos::AVX2: return __builtin_cpu_supports("avx2");
    case VarianteNucleos::AVX512: return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
    case VarianteNucleos::AVX512VNNI: return Soporta(VarianteNucleos::AVX512) && __builtin_cpu_supports("avx512vnni");
    }
    return false;
#else
    return v == VarianteNucleos::PORTABLE;
#endif
}

}  // namespace

const GENucleosPixel* NucleosPixelDe(VarianteNucleos variante)
{
    if (!Soporta(variante)) return nullptr;
    switch (variante) {
    case VarianteNucleos::PORTABLE: return &kPortable;
    case VarianteNucleos::SSE2: return NucleosPixelSSE2();
    case VarianteNucleos::AVX2: return NucleosPixelAVX2();
    case VarianteNucleos::AVX512: return NucleosPixelAVX512();
    case VarianteNucleos::AVX512VNNI: return NucleosPixelAVX512VNNI();
    }
    return nullptr;
}

const GENucleosPixel* MejoresNucleosPixel()
{
    for (VarianteNucleos v :
         {VarianteNucleos::AVX512VNNI, VarianteNucleos::AVX512, VarianteNucleos::AVX2, VarianteNucleos::SSE2})
        if (const GENucleosPixel* n = NucleosPixelDe(v)) return n;
    return &kPortable;
}

namespace ge_nucleos {
// The plain set until start-up has chosen, so that the pointer is never null.
constinit const GENucleosPixel* activos = &kPortable;
namespace {
[[maybe_unused]] const bool elegido = (activos = MejoresNucleosPixel(), true);
}
}  // namespace ge_nucleos

void UsaNucleosPixel(const GENucleosPixel* nucleos)
{
    ge_nucleos::activos = nucleos != nullptr ? nucleos : MejoresNucleosPixel();
}
