#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Escena/FondoPrueba.h"
#include "formatos/EscritorBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

int32_t Lee(const std::vector<uint8_t>& bytes, FicheroCargaDinamica& f, std::string* error = nullptr)
{
    FlujoFicheroMemoria flujo(bytes);
    return f.Lee(flujo, nullptr, error);
}

TEST(FicheroCargaDinamica, LasDosVersionesDanEntradasYBloquesEnSuSitio)
{
    for (uint32_t version : {0x10000u, 0x20000u}) {
        demo::FicheroFCDE d = prueba::DescripcionFondo(150, 100, {0, 2}, 1, version);
        d.vistas[0][0].guardado = 77;
        d.vistas[0][0].cambios.push_back({5, 1, 0, 0});
        const std::vector<uint8_t> bytes = demo::EscribeFCDE(d);
        FicheroCargaDinamica f;
        ASSERT_EQ(Lee(bytes, f), 0) << std::hex << version;
        ASSERT_EQ(f.directorio.GetNumVistas(), 1u);
        ASSERT_EQ(f.directorio.GetNumNiveles(), 2u);
        const NivelVista* cero = f.directorio.GetNivel(0, 0);
        const NivelVista* dos = f.directorio.GetNivel(0, 1);
        EXPECT_EQ(cero->nivel, 0u);
        EXPECT_EQ(cero->cabecera, 77u);
        EXPECT_EQ(dos->nivel, 2u);
        EXPECT_EQ(cero->imagen->GetAncho(), 150u);
        EXPECT_EQ(cero->imagen->GetBloquesX(), 3u);
        EXPECT_EQ(cero->imagen->GetBloquesY(), 2u);
        EXPECT_EQ(dos->imagen->GetAncho(), 75u);
        // Changes only in version 2; the block data begins right after them.
        EXPECT_EQ(cero->imagen->GetNumParches(), version == 0x20000 ? 1u : 0u);
        for (const NivelVista* n : {cero, dos}) {
            const auto& bloques = d.vistas[0][n == cero ? 0 : 1].bloques;
            const uint16_t numero = n->imagen->GetBloque(1, 0);
            ASSERT_NE(numero, ImagenCargaDinamica::SIN_BLOQUE);
            EXPECT_TRUE(std::equal(bloques[numero].begin(), bloques[numero].end(),
                                   bytes.begin() + n->inicioBloques + numero * 3592));
        }
    }
}

TEST(FicheroCargaDinamica, ConCincoVistasLaPrimeraGuardadaEsLaCuatro)
{
    demo::FicheroFCDE d = prueba::DescripcionFondo(64, 64, {0}, 5);
    for (uint32_t v = 0; v < 5; ++v) d.vistas[v][0].guardado = 100 + v;
    const std::vector<uint8_t> bytes = demo::EscribeFCDE(d);
    FicheroCargaDinamica f;
    ASSERT_EQ(Lee(bytes, f), 0);
    for (uint32_t v = 0; v < 5; ++v) EXPECT_EQ(f.directorio.GetNivel(v, 0)->cabecera, 100 + v);
    // The writer stores view 4 first: its entry header is the first after the view table.
    const uint32_t tabla = bytes[44] | (bytes[45] << 8) | (bytes[46] << 16) | (uint32_t(bytes[47]) << 24);
    const uint32_t primera = bytes[tabla + 8] | (bytes[tabla + 9] << 8) | (bytes[tabla + 10] << 16);
    EXPECT_EQ(bytes[primera + 12], 104);
}

// Each malformed file fails its load with a message and leaves the record empty.
TEST(FicheroCargaDinamica, RechazaLosFicherosMalFormados)
{
    using Cambio = std::function<void(demo::FicheroFCDE&)>;
    using Parcheo = std::function<void(std::vector<uint8_t>&)>;
    struct Caso {
        const char* nombre;
        Cambio cambio;
        Parcheo parcheo;
    } const kCasos[] = {
        {"magic", nullptr, [](auto& b) { b[0] = 'X'; }},
        {"version", [](auto& d) { d.version = 0x30000; }, nullptr},
        {"third word", [](auto& d) { d.tercera = 2; }, nullptr},
        {"view table beyond the end", nullptr, [](auto& b) { demo::PonU32En(b, 44, uint32_t(b.size()) - 4); }},
        {"no views", [](auto& d) { d.vistas.clear(); }, nullptr},
        {"nine views", [](auto& d) { d.vistas.resize(9, d.vistas[0]); }, nullptr},
        {"eleven entries", [](auto& d) { d.vistas[0].resize(11, d.vistas[0][0]); }, nullptr},
        {"entry offset beyond the end", nullptr, [](auto& b) { demo::PonU32En(b, 368 + 8, 0x7FFFFFF0); }},
        {"empty image", [](auto& d) { d.vistas[0][0].ancho = 0; }, nullptr},
        {"grid of 65536 columns", [](auto& d) { d.vistas[0][0].ancho = 65536u * 64u; }, nullptr},
        {"grid past the end", [](auto& d) { d.vistas[0][0].alto = 64 * 5000; }, nullptr},
        {"change outside the grid",
         [](auto& d) {
             d.vistas[0][0].cambios.push_back({1, 2, 0, 0});
         },
         nullptr},
        {"change row outside the grid",
         [](auto& d) {
             d.vistas[0][0].cambios.push_back({1, 0, 9, 0});
         },
         nullptr},
        {"change to a block past the end",
         [](auto& d) {
             d.vistas[0][0].cambios.push_back({1, 0, 0, 5});
         },
         nullptr},
        {"change to a block above 65535",
         [](auto& d) {
             d.vistas[0][0].cambios.push_back({1, 0, 0, 70000});
         },
         nullptr},
        {"block past the end", [](auto& d) { d.vistas[0][0].rejilla[1] = 2; }, nullptr},
        {"last block cut short", [](auto& d) { d.vistas[0][0].bloques.back().resize(3000); }, nullptr},
    };
    for (const Caso& c : kCasos) {
        demo::FicheroFCDE d = prueba::DescripcionFondo(128, 64, {0});
        if (c.cambio) c.cambio(d);
        std::vector<uint8_t> bytes = demo::EscribeFCDE(d);
        if (c.parcheo) c.parcheo(bytes);
        FicheroCargaDinamica f;
        std::string error;
        EXPECT_NE(Lee(bytes, f, &error), 0) << c.nombre;
        EXPECT_FALSE(error.empty()) << c.nombre;
        EXPECT_EQ(f.directorio.GetNumVistas(), 0u) << c.nombre;
        EXPECT_FALSE(f.tablas.IsCreada()) << c.nombre;
    }
}

TEST(FicheroCargaDinamica, TodoFicheroCortadoFallaLimpiamente)
{
    const std::vector<uint8_t> bytes = prueba::BytesFondo(100, 70, {0, 3}, 1);
    FicheroCargaDinamica entero;
    ASSERT_EQ(Lee(bytes, entero), 0);
    // Byte by byte through the head and tables; past them (each try builds the colour table) in
    // steps that land in every entry header, grid and block.
    for (size_t n = 0; n < bytes.size(); n += (n < 368 ? 1 : 613)) {
        FicheroCargaDinamica f;
        EXPECT_NE(Lee(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(n)), f), 0) << n;
    }
}

TEST(FicheroCargaDinamica, SoloRutasDentroDeLosDatos)
{
    struct Caso {
        const char* ruta;
        bool segura;
    } const kCasos[] = {
        {"DATA\\FONDOS\\DEMO.FCD", true},
        {"DATA/FONDOS/DEMO.FCD", true},
        {"DEMO.FCD", true},
        {"..\\DEMO.FCD", false},
        {"DATA\\..\\..\\X", false},
        {"\\DATA\\X", false},
        {"/etc/passwd", false},
        {"C:\\X", false},
        {"DATA\\\\X", false},
        {"DATA\\.\\X", false},
        {"", false},
        {nullptr, false},
        {"DATA\\..X", true},
    };
    for (const Caso& c : kCasos) EXPECT_EQ(IsRutaDatosSegura(c.ruta), c.segura) << (c.ruta ? c.ruta : "null");
}

}  // namespace
