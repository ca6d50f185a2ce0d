#include "EngineGrafico/Animacion/GEEsqueleto.h"

#include "EngineGrafico/Animacion/GELectorBinario.h"
#include "ModelosPrueba.h"

#include <gtest/gtest.h>

namespace {

// The geometry section of a model without materials, read on its own: it starts at byte 20.
int32_t CargaGeometria(GEEsqueleto& e, std::vector<uint8_t> bytes, uint32_t version, size_t corte = SIZE_MAX)
{
    if (corte < bytes.size()) bytes.resize(corte);
    FlujoFicheroMemoria flujo(bytes);
    flujo.Busca(20, BUSCA_INICIO);
    GELectorBinario lector(&flujo);
    GEContextoEsqueleto contexto;
    contexto.version = version;
    return e.Carga(&lector, contexto);
}

demo::ModeloLDMB DosNodos()
{
    demo::ModeloLDMB m = prueba::ModeloSimple({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    m.nodos[0].nombre = "Cadera";
    demo::NodoLDMB hijo;
    hijo.padre = 0;
    hijo.nombre = "cadera";
    hijo.flags = 0xFFFF;
    m.nodos.push_back(hijo);
    m.piezas[0].rangos = {{0, 2}, {2, 4}};
    return m;
}

}  // namespace

TEST(Esqueleto, NombresDeNodosYPiezas)
{
    GEEsqueleto e;
    EXPECT_EQ(e.BuscaNodo("x"), -1);
    ASSERT_EQ(CargaGeometria(e, demo::EscribeLDMB(DosNodos(), 1040), 1040), 0);
    EXPECT_EQ(e.BuscaNodo("CADERA"), 0) << "the first of two equal names";
    EXPECT_EQ(e.BuscaNodo("Pierna"), -1);
    EXPECT_EQ(e.BuscaPieza("pieza"), 0);
    EXPECT_EQ(e.GetNodo(1).flags, 0u) << "flags read and cleared";
    EXPECT_EQ(e.GetNodo(1).padre, 0);
    EXPECT_FALSE(e.IsConNormales());

    ASSERT_EQ(CargaGeometria(e, demo::EscribeLDMB(DosNodos(), 1010), 1010), 0);
    EXPECT_EQ(e.BuscaNodo("Cadera"), -1);
    EXPECT_EQ(e.BuscaNodo(""), -1) << "an empty name never matches";
    EXPECT_EQ(e.BuscaPieza(""), -1);
    EXPECT_EQ(e.BuscaPieza("Pieza"), -1);
    EXPECT_EQ(CargaGeometria(e, demo::EscribeLDMB(DosNodos(), 1010), 0), 1);
    EXPECT_EQ(e.Carga(nullptr, GEContextoEsqueleto{}), 1);
}

TEST(Esqueleto, CadaCorteDaElCodigoDeLoQueFalta)
{
    // 1030 layout after the 20 bytes of header and materials: pieces, nodes (8); the piece's
    // counts (8) and name (32); 4 vertices (48); one polygon (8 + 3 x 12); 2 ranges (16); then
    // two nodes of 4 + 12 + 32 bytes.
    const std::vector<uint8_t> f = demo::EscribeLDMB(DosNodos(), 1030);
    struct Caso {
        size_t corte;
        int32_t codigo;
    };
    const Caso casos[] = {{20, 5},  {27, 5},   {30, 5},   {60, 5},  {100, 7}, {120, 8},
                          {159, 8}, {165, 10}, {175, 10}, {180, 9}, {230, 9}, {271, 9}};
    for (const Caso& c : casos) {
        GEEsqueleto e;
        EXPECT_EQ(CargaGeometria(e, f, 1030, c.corte), c.codigo) << c.corte;
        EXPECT_EQ(e.GetNumPiezas(), 0u);
        EXPECT_EQ(e.GetNumNodos(), 0u);
    }
    GEEsqueleto e;
    EXPECT_EQ(CargaGeometria(e, f, 1030, 272), 0);
}

TEST(Esqueleto, RangosVaciosYNormales)
{
    demo::ModeloLDMB m = DosNodos();
    m.piezas[0].rangos[1] = {7, 3};  // reversed: empty
    m.piezas[0].poligonos.push_back({0, {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}}});
    GEEsqueleto e;
    std::vector<uint8_t> f = demo::EscribeLDMB(m, 1060);
    FlujoFicheroMemoria flujo(f);
    flujo.Busca(20, BUSCA_INICIO);
    GELectorBinario lector(&flujo);
    GEContextoEsqueleto contexto;
    contexto.version = 1060;
    contexto.conNormales = true;
    ASSERT_EQ(e.Carga(&lector, contexto), 0);
    EXPECT_EQ(e.GetPieza(0).rangos[1].fin, e.GetPieza(0).rangos[1].primero);
    // Vertex 0 is in both faces (normals -z and -x once each); vertex 1 only in the first.
    const std::vector<float>& n = e.GetPieza(0).normales;
    EXPECT_FLOAT_EQ(n[3 * 1 + 2], -1.0f);
    EXPECT_NEAR(n[0], -0.70710677f, 1e-6f);
    EXPECT_NEAR(n[2], -0.70710677f, 1e-6f);
    e.Libera();
    EXPECT_EQ(e.GetNumPiezas(), 0u);
}
