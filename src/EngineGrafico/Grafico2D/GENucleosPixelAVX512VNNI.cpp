// The AVX-512 kernels with the multiply-adds that accumulate (VNNI): the opacity mix adds its
// multiply-add to a constant in the same instruction, one operation less per vector than the
// AVX-512 set. This file is built with AVX-512 BW and VNNI enabled; its set is used only on
// processors that report both.
#if (defined(__x86_64__) || defined(_M_X64)) && defined(__AVX512BW__) && defined(__AVX512VNNI__)

#include "EngineGrafico/Grafico2D/GENucleosPixelV512.h"

namespace {

struct V512VNNI : V512 {
    // c + the multiply-add of the 16-bit pairs of u and w, in each 32-bit lane.
    static R MultiplicaSumaAcumula(R c, R u, R w) { return _mm512_dpwssd_epi32(c, u, w); }
};

}  // namespace

const GENucleosPixel* NucleosPixelAVX512VNNI()
{
    static const GENucleosPixel tabla = TablaV512<V512VNNI>("AVX-512 VNNI");
    return &tabla;
}

#else

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

const GENucleosPixel* NucleosPixelAVX512VNNI() { return nullptr; }

#endif
