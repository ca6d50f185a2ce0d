// Runs a check once with every pixel-kernel set this machine has (the plain one included), and
// puts the best set back afterwards.
#pragma once

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

template <class Funcion>
void ConCadaNucleos(Funcion f)
{
    for (VarianteNucleos v : {VarianteNucleos::PORTABLE, VarianteNucleos::SSE2, VarianteNucleos::AVX2,
                              VarianteNucleos::AVX512, VarianteNucleos::AVX512VNNI}) {
        const GENucleosPixel* n = NucleosPixelDe(v);
        if (n == nullptr) continue;
        SCOPED_TRACE(std::string("kernels ") + n->nombre);
        UsaNucleosPixel(n);
        f(*n);
        UsaNucleosPixel(nullptr);
        if (::testing::Test::HasFatalFailure()) return;
    }
}
