// The continuation test of two manoeuvre edges: which node they share, the directions through it,
// the cosine window and the node-end rule.
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/TramoContinuo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

AristaManiobras Arista(int32_t n0, int32_t n1, float r1x, float r1y, float r4x, float r4y)
{
    AristaManiobras a;
    a.idNodo0 = n0;
    a.idNodo1 = n1;
    a.r1[0] = r1x;
    a.r1[1] = r1y;
    a.r4[0] = r4x;
    a.r4[1] = r4y;
    return a;
}

struct Caso {
    const char* que;
    AristaManiobras a1, a2;
    int32_t nodo, extremo;
    bool ignora;
    bool esperado;
};

TEST(TramoContinuoTest, NodoComunDireccionesYExtremo)
{
    const float c20 = std::cos(20.0f * 3.14159265f / 180.0f), s20 = std::sin(20.0f * 3.14159265f / 180.0f);
    const float c19 = std::cos(19.0f * 3.14159265f / 180.0f), s19 = std::sin(19.0f * 3.14159265f / 180.0f);
    // Edges along x: 1 -> 2 from (0,0) to (10,0), 2 -> 3 on to (20,0).
    const AristaManiobras a12 = Arista(1, 2, 1, 0, 1, 0);
    const AristaManiobras a23 = Arista(2, 3, 1, 0, 1, 0);
    const AristaManiobras a32 = Arista(3, 2, -1, 0, -1, 0);  // the same road drawn backwards
    const AristaManiobras a21 = Arista(2, 1, -1, 0, -1, 0);
    const Caso casos[] = {
        // Edge 1's second node is edge 2's first: straight on.
        {"segundo-primero recto", a12, a23, 5, 0, false, true},
        // Edge 1's second node is edge 2's second: edge 2 is entered against its drawing.
        {"segundo-segundo recto", a12, a32, 5, 0, false, true},
        // Common first nodes: edge 1 is left backwards from node 1, edge 2 must run away from it.
        {"primero-primero recto", Arista(1, 2, 1, 0, 1, 0), Arista(1, 9, -1, 0, -1, 0), 5, 0, false, true},
        {"primero-segundo recto", a21, Arista(3, 2, -1, 0, -1, 0), 5, 0, false, true},
        // The same edge back again: a reversal, c = -1.
        {"media vuelta", a12, a21, 5, 0, false, false},
        {"giro de 19 grados", a12, Arista(2, 3, c19, s19, c19, s19), 5, 0, false, true},
        {"giro de 20 grados", a12, Arista(2, 3, c20, s20, c20, s20), 5, 0, false, false},
        {"recto en angulo recto", a12, Arista(2, 3, 0, 1, 0, 1), 5, 0, false, false},
        // The first match wins: edge 1's first node equals edge 2's first before its second
        // equals edge 2's second.
        {"primera coincidencia", Arista(1, 2, 1, 0, 1, 0), Arista(1, 2, -1, 0, 1, 0), 5, 0, false, true},
        {"sin nodo comun", a12, Arista(7, 8, 1, 0, 1, 0), 5, 0, false, false},
        {"identificador 0", a12, Arista(2, 0, 1, 0, 1, 0), 5, 0, false, false},
        {"extremo 2", a12, a23, 5, 2, false, false},
        {"extremo -1", a12, a23, 5, -1, true, false},
        // The node rule: the node must differ from edge 1's first (end 0) or second (end 1) node.
        {"nodo igual al primero", a12, a23, 1, 0, false, false},
        {"nodo igual al primero, extremo 1", a12, a23, 1, 1, false, true},
        {"nodo igual al segundo, extremo 1", a12, a23, 2, 1, false, false},
        {"nodo igual al segundo, ignorado", a12, a23, 2, 1, true, true},
    };
    for (const Caso& caso : casos) {
        NodoManiobras nodo;
        nodo.id = caso.nodo;
        EXPECT_EQ(IsTramoContinuo(&caso.a1, &caso.a2, &nodo, caso.extremo, caso.ignora), caso.esperado) << caso.que;
    }
}

TEST(TramoContinuoTest, FaltaAlgunArgumento)
{
    const AristaManiobras a12 = Arista(1, 2, 1, 0, 1, 0), a23 = Arista(2, 3, 1, 0, 1, 0);
    NodoManiobras nodo;
    nodo.id = 5;
    EXPECT_TRUE(IsTramoContinuo(&a12, &a23, &nodo, 0, false));
    EXPECT_FALSE(IsTramoContinuo(nullptr, &a23, &nodo, 0, true));
    EXPECT_FALSE(IsTramoContinuo(&a12, nullptr, &nodo, 0, true));
    EXPECT_FALSE(IsTramoContinuo(&a12, &a23, nullptr, 0, true));
}

}  // namespace
