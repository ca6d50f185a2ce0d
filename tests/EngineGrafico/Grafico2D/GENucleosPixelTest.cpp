// Every pixel kernel of every set this machine has, against the per-pixel rules of GEColor565.h:
// random pixels, every length up to a few vectors and some long ones, every alignment of the
// destination and the source (odd byte addresses too), every opacity, coverage rows of every
// kind; guard pixels on both sides must stay untouched.
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/NucleosPrueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kGuarda = 0xBEEF;
constexpr size_t kMargen = 40;

// One random span: destination with guards, source bytes, coverage bytes.
struct Span {
    size_t n, alineacion, desfase;
    std::vector<uint16_t> destino;
    std::vector<uint8_t> fuente, cobertura;
    uint16_t* D() { return destino.data() + kMargen + alineacion; }
    const uint8_t* S() const { return fuente.data() + desfase; }
    uint32_t Fuente(size_t i) const
    {
        return uint32_t(fuente[desfase + 2 * i]) | uint32_t(fuente[desfase + 2 * i + 1]) << 8;
    }
};

Span SpanAleatorio(AleatorioPrueba& azar, size_t n)
{
    Span s{n, azar.Menor(4), azar.Menor(4), {}, {}, {}};
    s.destino.assign(n + 2 * kMargen + 4, kGuarda);
    for (size_t i = 0; i < n; ++i) s.D()[i] = azar.Pixel();
    s.fuente.resize(2 * n + 8);
    for (auto& b : s.fuente) b = static_cast<uint8_t>(azar.Menor(256));
    // Coverage: all 0, all set, or mixed, with values 0, 1 and 2.
    const uint32_t tipo = azar.Menor(3);
    s.cobertura.resize(n + 64);
    for (auto& b : s.cobertura) b = static_cast<uint8_t>(tipo == 0 ? 0 : tipo == 1 ? 1 + azar.Menor(2) : azar.Menor(3));
    return s;
}

size_t Longitud(AleatorioPrueba& azar) { return azar.Menor(10) == 0 ? azar.Entre(100, 700) : azar.Menor(100); }

// Compares a span drawn by a kernel with the rule applied pixel by pixel.
std::string Compara(const Span& hecho, Span esperado, const std::function<uint16_t(size_t, uint16_t)>& regla)
{
    for (size_t i = 0; i < esperado.n; ++i) esperado.D()[i] = regla(i, esperado.D()[i]);
    for (size_t i = 0; i < hecho.destino.size(); ++i)
        if (hecho.destino[i] != esperado.destino[i])
            return "n " + std::to_string(hecho.n) + " align " + std::to_string(hecho.alineacion) + "/" +
                   std::to_string(hecho.desfase) + " pixel " +
                   std::to_string(int(i) - int(kMargen + hecho.alineacion)) + ": " + std::to_string(hecho.destino[i]) +
                   " instead of " + std::to_string(esperado.destino[i]);
    return {};
}

}  // namespace

TEST(NucleosPixel, ConFuenteIgualQuePixelAPixel)
{
    struct Caso {
        const char* nombre;
        GENucleosPixel::Fuente GENucleosPixel::*nucleo;
        uint32_t (*regla)(uint32_t s, uint32_t d);
    };
    const Caso casos[] = {
        {"resta", &GENucleosPixel::resta, [](uint32_t s, uint32_t d) { return RestaColor565(d, s); }},
        {"media", &GENucleosPixel::media, [](uint32_t s, uint32_t d) { return MediaColor565(s, d); }},
        {"mediaExacta", &GENucleosPixel::mediaExacta, [](uint32_t s, uint32_t d) { return MediaExactaColor565(s, d); }},
        {"suma", &GENucleosPixel::suma, [](uint32_t s, uint32_t d) { return SumaColor565(s, d); }},
    };
    ConCadaNucleos([&](const GENucleosPixel& k) {
        AleatorioPrueba azar(0x5EED1);
        for (const Caso& c : casos)
            for (int vez = 0; vez < 300; ++vez) {
                Span s = SpanAleatorio(azar, Longitud(azar));
                const Span antes = s;
                (k.*c.nucleo)(s.D(), s.S(), s.n);
                const std::string fallo =
                    Compara(s, antes, [&](size_t i, uint16_t d) { return uint16_t(c.regla(antes.Fuente(i), d)); });
                ASSERT_TRUE(fallo.empty()) << c.nombre << " " << fallo;
            }
    });
}

TEST(NucleosPixel, MezclasConCadaOpacidad)
{
    ConCadaNucleos([](const GENucleosPixel& k) {
        AleatorioPrueba azar(0x0FAC);
        for (uint32_t a = 0; a <= 32; ++a)
            for (int vez = 0; vez < 40; ++vez) {
                Span s = SpanAleatorio(azar, Longitud(azar));
                const Span antes = s;
                const bool media = vez % 2 != 0;
                (media ? k.mezclaMediaExacta : k.mezcla)(s.D(), s.S(), s.n, a);
                const std::string fallo = Compara(s, antes, [&](size_t i, uint16_t d) {
                    const uint32_t f = media ? MediaExactaColor565(antes.Fuente(i), d) : antes.Fuente(i);
                    return uint16_t(MezclaColor565Con(d, f, a));
                });
                ASSERT_TRUE(fallo.empty()) << (media ? "mezclaMediaExacta" : "mezcla") << " a " << a << " " << fallo;
            }
    });
}

TEST(NucleosPixel, PlanosYCoberturasIgualQuePixelAPixel)
{
    using Regla = uint32_t (*)(uint32_t c, uint32_t d);
    const Regla reglas[6] = {nullptr,
                             [](uint32_t c, uint32_t) { return c; },
                             [](uint32_t c, uint32_t d) { return RestaColor565(d, c); },
                             [](uint32_t c, uint32_t d) { return MediaColor565(c, d); },
                             [](uint32_t c, uint32_t d) { return MediaColor565(c, d); },
                             [](uint32_t c, uint32_t d) { return SumaColor565(c, d); }};
    ConCadaNucleos([&](const GENucleosPixel& k) {
        const GENucleosPixel::Plano planos[6] = {nullptr,      k.relleno,    k.restaPlano,
                                                 k.mediaPlano, k.mediaPlano, k.sumaPlano};
        AleatorioPrueba azar(0xC0B);
        for (int modo = 1; modo <= 5; ++modo)
            for (int vez = 0; vez < 200; ++vez) {
                Span s = SpanAleatorio(azar, Longitud(azar));
                const Span antes = s;
                // The high half of the colour word is not part of the colour.
                const uint32_t color = uint32_t(azar.Siguiente());
                const bool cubiertos = vez % 3 == 1;
                if (vez % 3 == 0)
                    planos[modo](s.D(), s.n, color);
                else
                    k.cobertura[modo](s.D(), s.cobertura.data(), s.n, color, cubiertos);
                const std::string fallo = Compara(s, antes, [&](size_t i, uint16_t d) {
                    if (vez % 3 != 0 && (antes.cobertura[i] != 0) != cubiertos) return d;
                    return uint16_t(reglas[modo](color & 0xFFFF, d));
                });
                ASSERT_TRUE(fallo.empty()) << "mode " << modo << (vez % 3 == 0 ? " flat " : " coverage ") << fallo;
            }
    });
}

TEST(NucleosPixel, LaMejorVarianteEsLaQueSeUsa)
{
    // The portable set is always there, and the set in use is the widest this machine has.
    ASSERT_NE(NucleosPixelDe(VarianteNucleos::PORTABLE), nullptr);
    EXPECT_EQ(&NucleosPixel(), MejoresNucleosPixel());
#if defined(__x86_64__)
    EXPECT_NE(NucleosPixelDe(VarianteNucleos::SSE2), nullptr) << "SSE2 belongs to every x86-64 processor";
#endif
}
