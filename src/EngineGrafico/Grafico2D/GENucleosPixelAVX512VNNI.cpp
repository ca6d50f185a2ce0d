// The AVX-512 kernels with the multiply-adds that accumulate (VNNI): the opacity mix adds its
// multiply-add to a constant in the same instruction, one operation less per vector than the
// AVX-512 set, whose other kernels this set shares. This file is built with AVX-512 BW and VNNI
// enabled; its set is used only on processors that report both.
#if (defined(__x86_64__) || defined(_M_X64)) && defined(__AVX512BW__) && defined(__AVX512VNNI__)

#include "EngineGrafico/Grafico2D/GENucleosPixelV512.h"

namespace {

struct V512VNNI : V512 {
    // c + the multiply-add of the 16-bit pairs of u and w, in each 32-bit lane.
    static R MultiplicaSumaAcumula(R c, R u, R w) { return _mm512_dpwssd_epi32(c, u, w); }
};

// The AVX-512 set with the kernels of the opacity mix taken from here; the others stay the AVX-512
// set's own.
GENucleosPixel TablaVNNI(const GENucleosPixel& avx512)
{
    using K = NucleosSIMD<V512VNNI>;
    GENucleosPixel t = avx512;
    t.nombre = "AVX-512 VNNI";
    t.mezcla = &K::CMezcla;
    t.mezclaMediaExacta = &K::CMezclaMediaExacta;
    t.filaRLE16[6] = &K::CFilaRLE16<6>;
    t.filasRLE16[6] = &K::CFilasRLE16<6>;
    return t;
}

}  // namespace

const GENucleosPixel* NucleosPixelAVX512();

const GENucleosPixel* NucleosPixelAVX512VNNI()
{
    const GENucleosPixel* avx512 = NucleosPixelAVX512();
    if (avx512 == nullptr) return nullptr;
    static const GENucleosPixel tabla = TablaVNNI(*avx512);
    return &tabla;
}

#else

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

const GENucleosPixel* NucleosPixelAVX512VNNI() { return nullptr; }

#endif
