// Scene variants and view blocks of the scenario data file: blocks and their lists, entries
// switched on and off against the views' mask pieces and elements, names, and every read code.
#include "EngineGrafico/Escena/GEDatosVistas.h"

#include "EngineGrafico/Escena/VistasEscenario.h"
#include "EngineGrafico/Escena/VistasPrueba.h"
#include "data/FlujoFicheroMemoria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<Fichero> Flujo(const std::vector<uint8_t>& b) { return std::make_unique<FlujoFicheroMemoria>(b); }

// A scenario of three views of version 2 with the data file, views 0 and 1 loaded.
struct Variantes : ::testing::Test {
    VistasEscenario e;
    void SetUp() override
    {
        ASSERT_EQ(e.camaras.CargaDeFlujo(&e, Flujo(demo::EscribeVistasCamara(prueba::DescripcionVistas(2))), nullptr,
                                         Flujo(demo::EscribeFDES(prueba::DescripcionDatos()))),
                  0);
        ASSERT_EQ(e.camaras.PreparaVistas(), 0);
        for (int32_t v = 0; v < 2; ++v) {
            ASSERT_EQ(e.camaras.PrecargaVista(v, true), 0);
            ASSERT_TRUE(e.datos.AplicaVista(v));
        }
    }
    // Whether mask entry k of view 0 (occluders 0, 0, 1) is switched on.
    bool Pieza(int32_t vista, int32_t grupo, int32_t posicion) const
    {
        return e.GetVista(vista)->grupos[grupo].IsHabilitada(posicion);
    }
    bool Listado(int32_t vista, int32_t bloque, uint8_t* marca = nullptr) const
    {
        for (const auto& l : *e.bloques.GetLista(vista))
            if (l.elemento == e.bloques.GetElemento(uint32_t(bloque))) {
                if (marca != nullptr) *marca = l.marca;
                return true;
            }
        return false;
    }
};

TEST_F(Variantes, BloquesYListas)
{
    ASSERT_TRUE(e.bloques.IsListo());
    EXPECT_EQ(e.bloques.GetNumBloques(), 3);
    EXPECT_EQ(e.bloques.GetNumVistas(), 3);
    const GEBloqueVista& b = *e.bloques.GetBloque(2);
    EXPECT_TRUE(b.valido);
    EXPECT_EQ(b.imagen, e.bloques.libreria.BuscaImagen("C"));
    EXPECT_EQ(b.valores[2], 6u);
    EXPECT_EQ(b.posicion[0], 20.0f);
    EXPECT_EQ(b.posicion[1], -2.0f);
    uint8_t marca = 9;
    EXPECT_TRUE(Listado(0, 0, &marca));
    EXPECT_EQ(marca, 0);
    // An index equal to the number of blocks names the first element of the second array.
    GEBloqueVista otro;
    e.bloques.elementos.push_back(&otro);
    EXPECT_EQ(e.bloques.GetElemento(3), &otro);
    EXPECT_EQ(e.bloques.GetElemento(4), nullptr);
    EXPECT_TRUE(e.bloques.AnadeAVista(3u, 1, 0));
    EXPECT_TRUE(e.bloques.AnadeAVista(3u, 1, 0));  // listed already: kept once
    EXPECT_EQ(e.bloques.GetLista(1)->size(), 1u);
    EXPECT_FALSE(e.bloques.AnadeAVista(4u, 1, 0));
    EXPECT_FALSE(e.bloques.AnadeAVista(0u, 3, 0));
}

TEST_F(Variantes, EntradasQueSeEncienden)
{
    // Default: mask entry 2 of view 0 (group 1, position 0) off.
    EXPECT_TRUE(Pieza(0, 0, 0));
    EXPECT_TRUE(Pieza(0, 0, 1));
    EXPECT_FALSE(Pieza(0, 1, 0));
    const int32_t puerta = e.datos.BuscaPorNombre("puerta"), muro = e.datos.BuscaPorNombre("MURO");
    ASSERT_EQ(puerta, 0);
    ASSERT_EQ(muro, 1);
    ASSERT_TRUE(e.datos.ActivaEntrada(puerta));
    uint8_t marca = 0;
    EXPECT_TRUE(Listado(0, 1, &marca));
    EXPECT_EQ(marca, 1);
    EXPECT_FALSE(Pieza(0, 0, 1));
    // Already active: true, and nothing changes.
    ASSERT_TRUE(e.datos.ActivaEntrada(puerta));
    EXPECT_EQ(e.datos.GetActivas().size(), 1u);
    ASSERT_TRUE(e.datos.ActivaEntrada(muro));
    EXPECT_FALSE(Listado(0, 0));
    // Without PUERTA the views are made again: the piece both switched off stays off, the block
    // PUERTA put in goes, and the block MURO took out does not come back.
    ASSERT_TRUE(e.datos.DesactivaEntrada(puerta));
    EXPECT_FALSE(Pieza(0, 0, 1));
    EXPECT_FALSE(Listado(0, 1));
    EXPECT_FALSE(Listado(0, 0));
    EXPECT_FALSE(e.datos.DesactivaEntrada(puerta));
    ASSERT_TRUE(e.datos.DesactivaEntrada(muro));
    EXPECT_TRUE(Pieza(0, 0, 1));
    EXPECT_FALSE(Listado(0, 0));
    EXPECT_TRUE(e.datos.GetActivas().empty());
    // A group's rectangle is the union of all its masks, switched on or not.
    EXPECT_EQ(e.GetVista(0)->grupos[0].rect.ancho, 40);
}

TEST_F(Variantes, LasVistasSinCargarNoImpidenCambiar)
{
    // View 2 is the special one and never takes variants; none of it stops a switch.
    EXPECT_FALSE(e.datos.AplicaVista(2));
    const int32_t larga = e.datos.BuscaPorNombre("ENTRADA_CON_UN_NOMBRE_DE_32_CHARX");
    ASSERT_EQ(larga, 2);  // 32 characters compared, the stored name unterminated
    ASSERT_TRUE(e.datos.ActivaEntrada(larga));
    EXPECT_FALSE(Pieza(1, 0, 0));
    EXPECT_TRUE(e.datos.DesactivaEntrada(larga));
    EXPECT_TRUE(Pieza(1, 0, 0));
    EXPECT_EQ(e.datos.BuscaPorNombre("NADA"), -1);
}

TEST_F(Variantes, LaIdentidadDeLasPiezasSeTraduceUnaVez)
{
    // Entry 1 of view 0 (the second mask of occluder 0) became group 0, position 1.
    ASSERT_EQ(e.datos.GetEntrada(0)->vistas[0].listas[2].ids.size(), 1u);
    EXPECT_EQ(e.datos.GetEntrada(0)->vistas[0].listas[2].ids[0], 1u);
    EXPECT_EQ((*e.datos.GetApagadas(0))[0], 1u << 16);
    EXPECT_TRUE(e.datos.IsVistaCargada(0));
    EXPECT_FALSE(e.datos.IsVistaCargada(2));
    e.camaras.DescargaVista(0);
    ASSERT_EQ(e.camaras.PrecargaVista(0, true), 0);
    EXPECT_EQ((*e.datos.GetApagadas(0))[0], 1u << 16);
}

TEST(DatosVistas, CodigosDeLectura)
{
    const demo::FicheroFDES d = prueba::DescripcionDatos();
    const std::vector<uint8_t> bueno = demo::EscribeFDES(d);
    uint32_t offsetEntradas, offsetActivas, offsetApagadas;
    std::memcpy(&offsetEntradas, bueno.data() + 12, 4);
    std::memcpy(&offsetActivas, bueno.data() + 20, 4);
    std::memcpy(&offsetApagadas, bueno.data() + 24, 4);
    auto corta = [&](size_t n) { return std::vector<uint8_t>(bueno.begin(), bueno.begin() + long(n)); };
    auto con = [&](size_t p, const char* bytes, size_t n) {
        std::vector<uint8_t> b = bueno;
        std::memcpy(b.data() + p, bytes, n);
        return b;
    };
    auto con32 = [&](size_t p, uint32_t v) { return con(p, reinterpret_cast<const char*>(&v), 4); };
    const struct Caso {
        std::vector<uint8_t> datos;
        int32_t codigo;
    } casos[] = {
        {bueno, GEDatosVistas::LEIDO},
        {corta(5), GEDatosVistas::CABECERA_INVALIDA},
        {con(0, "FDEZ", 4), GEDatosVistas::CABECERA_INVALIDA},
        {con(4, "0101", 4), GEDatosVistas::CABECERA_INVALIDA},
        {corta(20), GEDatosVistas::CABECERA_CORTA},
        {con32(12, 0x7FFFFFF0), GEDatosVistas::BUSQUEDA_FALLIDA},
        {con32(36, 0x40000000), GEDatosVistas::CABECERA_INVALIDA},
        {corta(offsetEntradas + 20), GEDatosVistas::NOMBRE_CORTO},
        {corta(offsetEntradas + 32 + 6), GEDatosVistas::LISTA_ELEMENTOS_CORTA},
        {con32(offsetEntradas + 32 + 4, 1000000), GEDatosVistas::LISTA_ELEMENTOS_CORTA},
        {con32(offsetEntradas + 32 + 12, 1000000), GEDatosVistas::LISTA_PIEZAS_CORTA},
        {con32(offsetActivas, 5000), GEDatosVistas::ACTIVAS_CORTA},
        {con32(offsetApagadas, 5000), GEDatosVistas::APAGADAS_CORTA},
        {corta(offsetApagadas + 2), GEDatosVistas::APAGADAS_CORTA},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        VistasEscenario e;
        FlujoFicheroMemoria f(casos[i].datos);
        EXPECT_EQ(e.datos.Lee(&f, &e), casos[i].codigo) << i;
        EXPECT_EQ(e.datos.GetEscenario() != nullptr, casos[i].codigo == GEDatosVistas::LEIDO) << i;
        if (casos[i].codigo != GEDatosVistas::LEIDO) {
            EXPECT_EQ(e.datos.BuscaPorNombre("PUERTA"), -1) << i;
            EXPECT_FALSE(e.datos.ActivaEntrada(0)) << i;
        }
    }
    VistasEscenario e;
    FlujoFicheroMemoria f(bueno);
    EXPECT_EQ(e.datos.Lee(nullptr, &e), GEDatosVistas::SIN_FLUJO);
    EXPECT_EQ(e.datos.Lee(&f, nullptr), GEDatosVistas::SIN_ESCENARIO);
}

TEST(DatosVistas, CodigosDeLosBloques)
{
    const std::vector<uint8_t> bueno = demo::EscribeFDES(prueba::DescripcionDatos());
    uint32_t offsetBloques, offsetListas;
    std::memcpy(&offsetBloques, bueno.data() + 8, 4);
    std::memcpy(&offsetListas, bueno.data() + 16, 4);
    auto corta = [&](size_t n) { return std::vector<uint8_t>(bueno.begin(), bueno.begin() + long(n)); };
    auto con32 = [&](size_t p, uint32_t v) {
        std::vector<uint8_t> b = bueno;
        std::memcpy(b.data() + p, &v, 4);
        return b;
    };
    std::vector<uint8_t> otraMagia = bueno, otraVersion = bueno, sinLibreria = bueno;
    otraMagia[0] = 'X';
    otraVersion[7] = '1';
    sinLibreria[40 + 8] = 0xFF;  // the library's image count
    sinLibreria[40 + 11] = 0x7F;
    const struct Caso {
        std::vector<uint8_t> datos;
        int32_t codigo;
    } casos[] = {
        {bueno, GEVistasCamara::BLOQUES_LEIDOS},
        {corta(6), GEVistasCamara::BLOQUES_CABECERA_CORTA},
        {otraMagia, GEVistasCamara::BLOQUES_MAGIA_ERRONEA},
        {otraVersion, GEVistasCamara::BLOQUES_CABECERA_INVALIDA},
        {corta(30), GEVistasCamara::BLOQUES_CABECERA_CORTA},
        {sinLibreria, GEVistasCamara::BLOQUES_LIBRERIA_FALLIDA},
        {con32(8, 0x7FFFFFF0), GEVistasCamara::BLOQUES_BUSQUEDA_FALLIDA},
        {corta(offsetBloques + 40), GEVistasCamara::BLOQUES_BLOQUE_CORTO},
        {con32(16, 0x7FFFFFF0), GEVistasCamara::BLOQUES_BUSQUEDA_FALLIDA},
        {con32(offsetListas, 100000), GEVistasCamara::BLOQUES_LISTA_CORTA},
        {con32(32, 0x40000000), GEVistasCamara::BLOQUES_CABECERA_INVALIDA},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        VistasEscenario e;
        e.camaras.CargaDeFlujo(&e, Flujo(demo::EscribeVistasCamara(prueba::DescripcionVistas(2))), nullptr, nullptr);
        FlujoFicheroMemoria f(casos[i].datos);
        EXPECT_EQ(e.camaras.LeeBloques(&f), casos[i].codigo) << i;
        EXPECT_EQ(e.bloques.IsListo(), casos[i].codigo == GEVistasCamara::BLOQUES_LEIDOS) << i;
    }
    VistasEscenario e;
    e.camaras.CargaDeFlujo(&e, Flujo(demo::EscribeVistasCamara(prueba::DescripcionVistas(2))), nullptr, nullptr);
    EXPECT_EQ(e.camaras.LeeBloques(nullptr), GEVistasCamara::BLOQUES_SIN_FLUJO);
}

}  // namespace
