// The rule every installer's publishing follows: an object published is what its global holds, and
// taking back an object that is not the published one (an old window, mission or world freed after
// its replacement started) leaves the published one alone.
#pragma once

#include <gtest/gtest.h>

namespace prueba {

// One global's pair of installer operations, over untyped pointers so that a table can list them.
struct CasoPublicaRetira {
    const char* caso;
    void (*publica)(void*);
    void (*retira)(const void*);
    const void* (*actual)();
};

template <size_t N>
void CompruebaPublicaRetira(const CasoPublicaRetira (&casos)[N])
{
    int a = 0, b = 0;
    for (const CasoPublicaRetira& c : casos) {
        ASSERT_EQ(c.actual(), nullptr) << c.caso;
        c.publica(&a);
        EXPECT_EQ(c.actual(), &a) << c.caso;
        c.publica(&b);
        c.retira(&a);
        EXPECT_EQ(c.actual(), &b) << c.caso << ": the replacement is kept";
        c.retira(&b);
        EXPECT_EQ(c.actual(), nullptr) << c.caso;
    }
}

}  // namespace prueba
