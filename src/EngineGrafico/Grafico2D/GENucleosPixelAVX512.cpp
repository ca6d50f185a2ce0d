// The pixel kernels in AVX-512 (BW) instructions (GENucleosPixelV512.h). This file is built with
// AVX-512 BW enabled; its set is used only on processors that report it.
#if (defined(__x86_64__) || defined(_M_X64)) && defined(__AVX512BW__)

#include "EngineGrafico/Grafico2D/GENucleosPixelV512.h"

const GENucleosPixel* NucleosPixelAVX512()
{
    static const GENucleosPixel tabla = TablaV512<V512>("AVX-512");
    return &tabla;
}

#else

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

const GENucleosPixel* NucleosPixelAVX512() { return nullptr; }

#endif
