// Loading animation files: every version of the same model loads alike, the sections read as
// the format says, and malformed files are refused without reading or writing out of bounds.
#include "comun/CarpetaUnica.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Animacion/GEFiltrosMundo.h"
#include "EngineGrafico/Objetos3D/GestorMateriales.h"

#include "ModelosPrueba.h"

#include <gtest/gtest.h>

#include "data/SistemaFicheros.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Everything the loader keeps, as text; names only where the version carries them.
std::string Resumen(const GEDatosAnimacion3d& d, bool nombresNodos, bool nombresPiezas)
{
    std::ostringstream s;
    const GEEsqueleto& e = *d.GetMalla()->GetModelo();
    s << "nodos " << e.GetNumNodos() << "\n";
    for (uint32_t b = 0; b < e.GetNumNodos(); ++b) {
        const GENodoEsqueleto& n = e.GetNodo(b);
        s << n.padre << " " << n.posicion[0] << " " << n.posicion[1] << " " << n.posicion[2] << " " << n.flags << " "
          << (nombresNodos ? n.nombre : "") << "\n";
    }
    for (uint32_t p = 0; p < e.GetNumPiezas(); ++p) {
        const GEPiezaEsqueleto& pieza = e.GetPieza(p);
        s << "pieza " << (nombresPiezas ? pieza.nombre : "") << " " << pieza.numVertices << "\n";
        for (float v : pieza.vertices) s << v << " ";
        for (const GEPoligonoMalla& pol : pieza.poligonos) {
            s << "\n[" << int(pol.numEsquinas) << " m" << pol.material;
            for (int k = 0; k < pol.numEsquinas; ++k)
                s << " " << pol.esquinas[k] << ":" << pol.coordenadas[2 * k] << "," << pol.coordenadas[2 * k + 1];
            s << "]";
        }
        for (const GERangoNodo& r : pieza.rangos) s << " " << r.primero << "-" << r.fin;
        s << "\n";
    }
    for (uint32_t i = 0; i < d.GetNumPistas(); ++i) {
        const GEPista& p = d.GetPista(i);
        s << "pista " << p.numPos << " " << p.numRot << ":";
        for (int k = 0; k < p.numPos; ++k)
            s << " " << int(p.tiemposPos[k]) << "(" << p.clavesPos[3 * k] << "," << p.clavesPos[3 * k + 1] << ","
              << p.clavesPos[3 * k + 2] << ")";
        for (int k = 0; k < p.numRot; ++k) {
            s << " " << int(p.tiemposRot[k]) << "<";
            for (int c = 0; c < 4; ++c) s << p.clavesRot[4 * k + c] << ",";
            s << ">";
        }
        s << "\n";
    }
    for (uint32_t a = 0; a < d.GetNumAnimaciones(); ++a) {
        const GERegistroAnimacion* r = d.GetAnimacion(a);
        s << "anim " << r->nombre << " " << r->numFrames << " " << r->flags << " " << r->siguiente << " "
          << r->vector[1] << ":";
        const GETablaPistas t = d.GetTablaAnimacion(a);
        for (uint32_t b = 0; b < t.numNodos; ++b)
            s << " " << (t.pistas[b] != nullptr ? int(t.pistas[b] - &d.GetPista(0)) : -1);
        s << "\n";
    }
    return s.str();
}

class DatosAnimacion : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(GestorMaterialesGlobal().GetModelosCargados(), 0); }
};

}  // namespace

TEST_F(DatosAnimacion, CadaVersionCargaElMismoModelo)
{
    prueba::CompresionAnimaciones sinReduccion(false);
    for (const auto& crea : {&demo::ModeloFigura, &demo::ModeloVehiculo}) {
        demo::ModeloLDMB modelo = crea();
        modelo.pistas[0].claves[1].extras = 2;  // raw keys may carry entries that are skipped
        std::string referencia;
        for (uint32_t version : prueba::kVersiones) {
            GEDatosAnimacion3d d;
            ASSERT_EQ(prueba::Carga(d, modelo, version), 0) << version;
            EXPECT_TRUE(d.IsCargado());
            const std::string r = Resumen(d, false, false);
            if (referencia.empty()) referencia = r;
            EXPECT_EQ(r, referencia) << version;
            if (version >= 1020)
                EXPECT_EQ(d.GetMalla()->GetModelo()->BuscaNodo(modelo.nodos[1].nombre.c_str()), 1);
            else
                EXPECT_EQ(d.GetMalla()->GetModelo()->BuscaNodo(modelo.nodos[1].nombre.c_str()), -1);
            EXPECT_EQ(d.GetMalla()->GetModelo()->BuscaPieza(modelo.piezas[0].nombre.c_str()), version >= 1030 ? 0 : -1);
            // Nodes and pieces without names in the file are never found by an empty name.
            EXPECT_EQ(d.GetMalla()->GetModelo()->BuscaNodo(""), -1);
            EXPECT_EQ(d.GetMalla()->GetModelo()->BuscaPieza(""), -1);
            EXPECT_EQ(d.GetMalla()->GetModelo()->BuscaNodo(nullptr), -1);
            EXPECT_EQ(d.GetMalla()->GetModelo()->IsSoloTriangulos(), version == 1060 && crea == &demo::ModeloFigura);
        }
        // With the names the versions carry, the last four agree too.
        GEDatosAnimacion3d a, b;
        ASSERT_EQ(prueba::Carga(a, modelo, 1030), 0);
        ASSERT_EQ(prueba::Carga(b, modelo, 1060), 0);
        EXPECT_EQ(Resumen(a, true, true), Resumen(b, true, true));
    }
}

TEST_F(DatosAnimacion, ContenidoLeido)
{
    GEDatosAnimacion3d d;
    ASSERT_EQ(prueba::Carga(d, demo::ModeloFigura(), 1060), 0);
    EXPECT_EQ(d.GetVersion(), 1060u);
    EXPECT_EQ(d.BuscaAnimacion("andar"), 1);
    EXPECT_EQ(d.BuscaAnimacion("CORRER"), -1);
    const GERegistroAnimacion* saludo = d.GetAnimacion(2);
    EXPECT_EQ(saludo->flags, 2u) << "bounce kept";
    EXPECT_EQ(saludo->siguiente, -1);
    EXPECT_EQ(d.GetAnimacion(1)->vector[1], 1.5f);
    EXPECT_TRUE(d.SetSiguiente(0, 1));
    EXPECT_FALSE(d.SetSiguiente(0, 3));
    EXPECT_EQ(d.GetAnimacion(0)->siguiente, 1);
    EXPECT_TRUE(d.SetBucle(2, true));
    EXPECT_EQ(d.GetAnimacion(2)->flags, 3u);
    EXPECT_FALSE(d.SetBucle(3, true));
    EXPECT_EQ(d.GetTablaAnimacion(3).pistas, nullptr);
    EXPECT_EQ(d.GetTablaAnimacion(1).numNodos, 20u);
    EXPECT_EQ(d.GetTablaAnimacion(1).GetPista(8), &d.GetPista(1));
    EXPECT_EQ(d.GetTablaAnimacion(1).GetPista(0), nullptr);

    // Polygon corners are stored last to first, coordinates scaled to the 16 x 16 material.
    const GEPoligonoMalla& p = d.GetMalla()->GetModelo()->GetPieza(0).poligonos[0];
    ASSERT_EQ(p.numEsquinas, 3);
    EXPECT_EQ(p.esquinas[0], 2);
    EXPECT_EQ(p.esquinas[2], 0);
    EXPECT_EQ(p.coordenadas[0], 4096.0f * 240.0f + 32768.0f);
    EXPECT_EQ(p.coordenadas[4], 32768.0f);
    const GETextura* t = GestorMaterialesGlobal().GetMaterial(p.material);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->nombre, "SOLDADO");
    EXPECT_EQ(t->paleta->GetNumNiveles(), 2) << "no world: two levels";
    EXPECT_EQ(t->paleta->GetNivel(0)[255], 0xCDAF) << "level 0 is the palette itself";  // (200, 180, 120)
    EXPECT_EQ(t->paleta->GetNivel(1)[255], 0);
    d.Libera();
    EXPECT_FALSE(d.IsCargado());
    EXPECT_FALSE(GestorMaterialesGlobal().IsCreado()) << "the last model emptied the manager";
}

TEST_F(DatosAnimacion, FramesSegunLaVersion)
{
    demo::ModeloLDMB m = demo::ModeloVehiculo();
    m.animaciones[1].numFrames = 31;  // the writer stores 30 in every version but "1050"
    std::vector<uint8_t> f1050 = demo::EscribeLDMB(m, 1050);
    m.animaciones[1].numFrames = 30;  // now "1050" stores 30
    f1050 = demo::EscribeLDMB(m, 1050);
    GEDatosAnimacion3d d;
    ASSERT_EQ(prueba::CargaBytes(d, f1050), 0);
    EXPECT_EQ(d.GetAnimacion(1)->numFrames, 30u);
    for (uint32_t v : {1040u, 1060u}) {
        std::vector<uint8_t> f = demo::EscribeLDMB(m, v);  // stores 29
        // Rewrite the stored count to 30, as in the "1050" file.
        const size_t pos = f.size() - (60 + 4 + 4 * 8) + 32;
        ASSERT_EQ(f[pos], 29);
        f[pos] = 30;
        ASSERT_EQ(prueba::CargaBytes(d, f), 0);
        EXPECT_EQ(d.GetAnimacion(1)->numFrames, 31u) << v;
    }
}

TEST_F(DatosAnimacion, MaterialesOmitidosYCompartidos)
{
    demo::ModeloLDMB m = demo::ModeloVehiculo();
    demo::MaterialLDMB omitido;
    omitido.palabrasOmitidas = 5;
    m.materiales.insert(m.materiales.begin(), omitido);
    for (auto& pieza : m.piezas)
        for (auto& pol : pieza.poligonos) ++pol.material;
    m.piezas[1].poligonos[0].material = 0;  // names the skipped entry: coordinates kept raw

    GEDatosAnimacion3d a, b;
    ASSERT_EQ(prueba::Carga(a, m, 1060), 0);
    const std::vector<int32_t>& remap = a.GetMalla()->GetRemap();
    ASSERT_EQ(remap.size(), 3u);
    EXPECT_EQ(remap[0], -1);
    const GEPoligonoMalla& sombra = a.GetMalla()->GetModelo()->GetPieza(1).poligonos[0];
    EXPECT_EQ(sombra.material, -1);
    EXPECT_EQ(sombra.coordenadas[2], 4096.0f);

    // A second model carrying the same texture under another name shares the slot.
    demo::ModeloLDMB otro = demo::ModeloVehiculo();
    otro.materiales[0].nombre = "JEEP";
    ASSERT_EQ(prueba::Carga(b, otro, 1030), 0);
    EXPECT_EQ(b.GetMalla()->GetRemap()[0], remap[1]);
    EXPECT_EQ(GestorMaterialesGlobal().GetNumMateriales(), 2);
    EXPECT_EQ(GestorMaterialesGlobal().BuscaMaterial("willis"), remap[1]);
    EXPECT_EQ(GestorMaterialesGlobal().BuscaAlias("JEEP"), remap[1]);
    EXPECT_EQ(GestorMaterialesGlobal().GetModelosCargados(), 2);
    a.Libera();
    EXPECT_TRUE(GestorMaterialesGlobal().IsCreado());
}

namespace {

struct FiltrosPrueba : GEFiltrosMundo {
    void Aplica(int32_t filtro, int32_t& r, int32_t& g, int32_t& b, float intensidad) const override
    {
        r = int32_t(float(r) * intensidad) - 10 * filtro;
        g = b = 0;
    }
    bool HayMundo() const override { return hayMundo; }
    bool hayMundo = true;
};

}  // namespace

TEST_F(DatosAnimacion, ConMundoLaPaletaTieneNivelesFiltrados)
{
    FiltrosPrueba filtros;
    PonFiltrosMundo(&filtros);
    GEDatosAnimacion3d d;
    const int32_t r = prueba::Carga(d, demo::ModeloFigura(), 1060);
    PonFiltrosMundo(nullptr);
    ASSERT_EQ(r, 0);
    const GEPaleta* p = GestorMaterialesGlobal().GetMaterial(0)->paleta;
    ASSERT_EQ(p->GetNumNiveles(), 4);
    // Colour 255 is (200, 180, 120): red 240 through filter 0, 230 through filter 1, 220 through 2.
    EXPECT_EQ(p->GetNivel(1)[255], (240 >> 3) << 11);
    EXPECT_EQ(p->GetNivel(2)[255], (230 >> 3) << 11);
    EXPECT_EQ(p->GetNivel(3)[255], (220 >> 3) << 11);
}

// The face is there for the whole program; between missions no world gives filters.
TEST_F(DatosAnimacion, SinMundoLaPaletaNoTieneNivelesFiltrados)
{
    FiltrosPrueba filtros;
    filtros.hayMundo = false;
    PonFiltrosMundo(&filtros);
    GEDatosAnimacion3d d;
    const int32_t r = prueba::Carga(d, demo::ModeloFigura(), 1060);
    PonFiltrosMundo(nullptr);
    ASSERT_EQ(r, 0);
    EXPECT_EQ(GestorMaterialesGlobal().GetMaterial(0)->paleta->GetNumNiveles(), 2);
}

TEST_F(DatosAnimacion, ReduccionDeClavesCrudas)
{
    demo::ModeloLDMB m = demo::ModeloFigura();
    // The breathing track of the pelvis: make it a straight line (0, 32, 64 in 8.8).
    m.pistas[4].claves[1].posicion[2] = 32;
    m.pistas[4].claves[2].posicion[2] = 64;
    {
        prueba::CompresionAnimaciones con(true);
        GEDatosAnimacion3d d;
        ASSERT_EQ(prueba::Carga(d, m, 1040), 0);
        EXPECT_EQ(d.GetPista(4).numPos, 2);
        EXPECT_EQ(d.GetPista(4).tiemposPos[1], 10);
        EXPECT_EQ(d.GetPista(4).numRot, 2) << "identity all along";
        // The thigh swings +0.6, 0, -0.6 rad: the middle rest key lies on the path from +0.6 to -0.6.
        EXPECT_EQ(d.GetPista(0).numRot, 4);
        EXPECT_EQ(d.GetPista(0).tiemposRot[2], 15);
        // The compact versions keep what the file says.
        ASSERT_EQ(prueba::Carga(d, m, 1050), 0);
        EXPECT_EQ(d.GetPista(4).numPos, 3);
    }
    prueba::CompresionAnimaciones sin(false);
    GEDatosAnimacion3d d;
    ASSERT_EQ(prueba::Carga(d, m, 1040), 0);
    EXPECT_EQ(d.GetPista(4).numPos, 3);
}

// Hostile files: each is refused with the code of the section that is wrong.
TEST_F(DatosAnimacion, FicherosMalformadosSeRechazan)
{
    struct Caso {
        const char* nombre;
        void (*cambia)(demo::ModeloLDMB&);
        int32_t codigo;
    };
    const Caso casos[] = {
        {"node index past the table", [](demo::ModeloLDMB& m) { m.animaciones[1].pistas[0].first = 20; }, 5},
        {"track index past the tracks", [](demo::ModeloLDMB& m) { m.animaciones[1].pistas[0].second = 5; }, 5},
        {"track index below -1", [](demo::ModeloLDMB& m) { m.animaciones[1].pistas[0].second = -2; }, 5},
        {"33 corners",
         [](demo::ModeloLDMB& m) {
             auto& e = m.piezas[0].poligonos[0].esquinas;
             while (e.size() < 33) e.push_back(e[0]);
         },
         6},
        {"no corners", [](demo::ModeloLDMB& m) { m.piezas[0].poligonos[0].esquinas.clear(); }, 6},
        {"vertex past the piece", [](demo::ModeloLDMB& m) { m.piezas[0].poligonos[3].esquinas[1].vertice = 80; }, 6},
        {"parent after its child", [](demo::ModeloLDMB& m) { m.nodos[3].padre = 3; }, 6},
        {"range past the vertices",
         [](demo::ModeloLDMB& m) {
             m.piezas[0].rangos[19] = {76, 81};
         },
         6},
        {"more than 64 nodes",
         [](demo::ModeloLDMB& m) {
             while (m.nodos.size() < 65) m.nodos.push_back(m.nodos.back());
             for (auto& p : m.piezas) p.rangos.resize(65);
         },
         6},
        {"texture not a power of two",
         [](demo::ModeloLDMB& m) {
             m.materiales[0].ancho = 12;
             m.materiales[0].texels.resize(12 * 16);
         },
         7},
        {"texture over 256",
         [](demo::ModeloLDMB& m) {
             m.materiales[0].ancho = 512;
             m.materiales[0].texels.resize(512 * 16);
         },
         7},
    };
    for (uint32_t version : {1040u, 1060u}) {
        for (const Caso& c : casos) {
            demo::ModeloLDMB m = demo::ModeloFigura();
            c.cambia(m);
            GEDatosAnimacion3d d;
            int32_t esperado = c.codigo;
            if (version >= 1050 && std::strcmp(c.nombre, "33 corners") == 0) esperado = 6;
            EXPECT_EQ(prueba::Carga(d, m, version), esperado) << c.nombre << " " << version;
            EXPECT_FALSE(d.IsCargado());
        }
    }
}

TEST_F(DatosAnimacion, CabecerasYCuentasImposibles)
{
    const std::vector<uint8_t> bien = demo::EscribeLDMB(demo::ModeloFigura(), 1060);
    GEDatosAnimacion3d d;
    auto con = [&](size_t pos, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> f = bien;
        std::copy(bytes.begin(), bytes.end(), f.begin() + long(pos));
        return prueba::CargaBytes(d, f);
    };
    EXPECT_EQ(con(0, {'L', 'D', 'M', 'C'}), 1);
    EXPECT_EQ(con(4, {'1', '0', '7', '0'}), 1);
    EXPECT_EQ(con(4, {'1', '0', '0', '0'}), 1);
    EXPECT_EQ(con(8, {0xFF, 0xFF, 0xFF, 0x7F}), 5) << "track count beyond the file";
    EXPECT_EQ(con(12, {0xFF, 0xFF, 0xFF, 0x0F}), 5) << "animation count beyond the file";
    EXPECT_EQ(con(16, {0xFF, 0xFF, 0xFF, 0xFF}), 7) << "material count beyond the file: a short material read";
    for (size_t corte = 16; corte < 20; ++corte)
        EXPECT_EQ(prueba::CargaBytes(d, std::vector<uint8_t>(bien.begin(), bien.begin() + long(corte))), 4)
            << "material count cut at " << corte;
    // The width of the first material is at 24: a huge width is refused before any row is read.
    EXPECT_EQ(con(24, {0, 0, 0, 0x40}), 7);
    EXPECT_EQ(prueba::CargaBytes(d, {}), 1);
    FlujoFicheroMemoria vacio;
    EXPECT_EQ(d.CargaDeFichero(nullptr, false), 1);
    EXPECT_EQ(d.Carga("DATA\\ANIMS\\ABI\\NOHAY.ABI", false), 1);
}

// Compact tracks keep 16-bit key counts: a count above 65535 is its low 16 bits, and the file
// reads as if the count had been written that way.
TEST_F(DatosAnimacion, CuentasCompactasGuardanSus16BitsBajos)
{
    for (uint32_t version : {1050u, 1060u}) {
        const demo::ModeloLDMB modelo = demo::ModeloFigura();
        GEDatosAnimacion3d referencia;
        ASSERT_EQ(prueba::Carga(referencia, modelo, version), 0);
        for (uint32_t suma : {0x10000u, 0x30000u, 0xFFFF0000u}) {
            demo::ModeloLDMB alto = modelo;
            alto.pistas[0].sumaCuentas = suma;
            alto.pistas.back().sumaCuentas = suma;
            GEDatosAnimacion3d d;
            ASSERT_EQ(prueba::Carga(d, alto, version), 0) << version << " + " << suma;
            EXPECT_EQ(Resumen(d, true, true), Resumen(referencia, true, true)) << version << " + " << suma;
        }
    }
}

TEST_F(DatosAnimacion, CadaCorteDelFicheroSeRechaza)
{
    for (uint32_t version : prueba::kVersiones) {
        demo::ModeloLDMB m = demo::ModeloVehiculo();
        m.pistas[0].claves[2].extras = 1;
        const std::vector<uint8_t> entero = demo::EscribeLDMB(m, version);
        GEDatosAnimacion3d d;
        ASSERT_EQ(prueba::CargaBytes(d, entero), 0);
        for (size_t n = 0; n < entero.size(); ++n) {
            const std::vector<uint8_t> corto(entero.begin(), entero.begin() + long(n));
            const int32_t codigo = prueba::CargaBytes(d, corto);
            ASSERT_NE(codigo, 0) << version << " cut at " << n;
            ASSERT_FALSE(d.IsCargado());
        }
    }
}

TEST_F(DatosAnimacion, BytesAlAzarNoRompenNada)
{
    // Flipping bytes of a good file: any result, but never a fault (the sanitizers watch).
    const std::vector<uint8_t> bien = demo::EscribeLDMB(demo::ModeloFigura(), 1060);
    AleatorioPrueba azar(12345);
    for (int caso = 0; caso < 400; ++caso) {
        std::vector<uint8_t> f = bien;
        for (int k = 0; k < 4; ++k) f[azar.Menor(uint32_t(f.size()))] = static_cast<uint8_t>(azar.Siguiente());
        GEDatosAnimacion3d d;
        prueba::CargaBytes(d, f);
    }
}

TEST_F(DatosAnimacion, CargaPorNombreDesdeLasCarpetasDeDatos)
{
    // A loose file in lower case, found by its data name through the file system.
    const std::filesystem::path base = CreaCarpetaUnica("brdl_anim3d_carga_");
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "data" / "anims" / "abi");
    const std::vector<uint8_t> bytes = demo::EscribeLDMB(demo::ModeloVehiculo(), 1060);
    std::ofstream(base / "data" / "anims" / "abi" / "willis.abi", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    SistemaFicheros sistema;
    sistema.Inicializa((base.string() + "/").c_str());
    SistemaFicheros* anterior = g_SistemaFicheros;
    g_SistemaFicheros = &sistema;
    GEDatosAnimacion3d d;
    EXPECT_EQ(d.Carga("DATA\\ANIMS\\ABI\\WILLIS.ABI", false), 0);
    EXPECT_EQ(d.GetMalla()->GetModelo()->BuscaNodo("ruedafl"), 4);
    EXPECT_EQ(d.Carga("DATA\\ANIMS\\ABI\\OTRO.ABI", false), 1);
    EXPECT_FALSE(d.IsCargado());
    g_SistemaFicheros = anterior;
    std::filesystem::remove_all(base);
}
