// Background models of 3D scenarios: reading both forms (corner order, fixed texture coordinates,
// nodes, normals), refusal of bad files at every check, node look-ups, rendering into a layer
// (culling, view rectangle, depth order, second-pass nodes, the filtered level, the layer's
// placement) and the demo scenario's model rendered with depth against stored pictures.
#include "EngineGrafico/Escena/GEFondo3D.h"

#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GECapaFondo.h"
#include "comun/ImagenReferencia.h"
#include "data/FlujoFicheroMemoria.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorM3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kFondo = 0x0841;

// A one-colour texture: every texel is `texel`, the palette a ramp whose entry i is (i, 2i, 3i).
demo::MaterialM3D Material(uint8_t texel, uint32_t lado = 8)
{
    demo::MaterialM3D m;
    m.ancho = m.alto = lado;
    for (int32_t i = 0; i < 256; ++i) {
        m.paleta.push_back(uint8_t(i * 40));
        m.paleta.push_back(uint8_t(i * 80));
        m.paleta.push_back(uint8_t(i * 120));
    }
    m.texels.assign(size_t(lado) * lado, texel);
    return m;
}

// A horizontal square from (x0, y0) to (x1, y1) at height z, facing up (or down).
void Cuadrado(demo::ModeloM3D& m, float x0, float y0, float x1, float y1, float z, uint32_t material,
              bool haciaArriba = true)
{
    const uint32_t b = uint32_t(m.vertices.size());
    m.vertices.push_back({x0, y0, z});
    m.vertices.push_back({x1, y0, z});
    m.vertices.push_back({x1, y1, z});
    m.vertices.push_back({x0, y1, z});
    demo::CaraM3D c;
    c.material = material;
    c.vertices =
        haciaArriba ? std::vector<uint32_t>{b, b + 1, b + 2, b + 3} : std::vector<uint32_t>{b + 3, b + 2, b + 1, b};
    c.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.caras.push_back(c);
}

// Two squares: a large one on the ground (node SUELO, texel 1) and a small one over its middle at
// height 10 (node CAJA, texel 2), the small one first in the file.
demo::ModeloM3D DosCuadrados()
{
    demo::ModeloM3D m;
    Cuadrado(m, 10, 10, 30, 30, 10, 1);
    Cuadrado(m, 0, 0, 40, 40, 0, 0);
    m.nodos = {{"CAJA", {20, 20, 10}, 0, 1}, {"SUELO", {20, 20, 0}, 1, 2}};
    m.materiales = {Material(1), Material(2)};
    return m;
}

int32_t Lee(GEFondo3D& f, const std::vector<uint8_t>& bytes, const GEFiltroColor* filtro = nullptr, float escala = 1)
{
    FlujoFicheroMemoria flujo(bytes);
    return f.Lee(flujo, filtro, escala);
}

GETransformacion Vista(int32_t rotacion, int32_t inclinacion)
{
    GETransformacion t;
    const float origen[3] = {0, 0, 0};
    t.Inicializa(rotacion, inclinacion, origen);
    return t;
}

const GETransformacion kDesdeArriba = Vista(0, 1 << 30);

// The layer's pixel of image `imagen` under screen point (x, y).
uint16_t Pixel(const GECapaFondo& capa, int32_t imagen, int32_t x, int32_t y)
{
    const int32_t c = x - capa.rectCapa.x, f = y - capa.rectCapa.y;
    if (c < 0 || f < 0 || c >= capa.GetAncho() || f >= capa.GetAlto()) return 0xDEAD;
    return capa.GetPixeles(imagen)[size_t(f) * size_t(capa.GetAncho()) + size_t(c)];
}

uint16_t ColorPaleta(const GEFondo3D& f, uint32_t material, int32_t nivel, uint8_t texel)
{
    return f.GetMateriales().GetMaterial(int32_t(material))->paleta->GetNivel(nivel)[texel];
}

TEST(Fondo3DLectura, FormaCompletaUnNodoBaseEsquinasInvertidasYCoordenadasFijas)
{
    demo::ModeloM3D m;
    m.vertices = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {2, 3, 4}};
    demo::CaraM3D c;
    c.vertices = {0, 1, 2};
    c.uv = {{0.5f, -0.3f}, {1.0f, 9.0f}, {0.00012f, -0.00012f}};
    m.caras = {c, c};
    m.materiales = {Material(1, 4)};
    GEFondo3D f;
    ASSERT_EQ(Lee(f, demo::EscribeM3D(m, false), nullptr, 2.0f), GEFondo3D::LEE_BIEN);
    ASSERT_EQ(f.GetNumNodos(), 1);
    EXPECT_STREQ(f.GetNodo(0)->nombre, "Base");
    EXPECT_EQ(f.GetNodo(0)->primeraCara, 0u);
    EXPECT_EQ(f.GetNodo(0)->finCara, 2u);
    for (const char* n : {"Base", "BASE", "base", "bAsE"}) EXPECT_EQ(f.BuscaNodo(n), 0) << n;
    EXPECT_EQ(f.BuscaNodo("Bas"), -1);
    // Vertices scaled while read.
    EXPECT_FLOAT_EQ(f.GetVertice(3)[2], 8.0f);
    // The writer stores the corners last first; the reader restores them.
    const GEFondo3D::Cara& cara = *f.GetCara(1);
    ASSERT_EQ(cara.numEsquinas, 3u);
    for (uint32_t k = 0; k < 3; ++k) EXPECT_EQ(f.GetVerticeEsquina(cara, k), k);
    // 1/4096 units truncated toward zero; 9.0 lies beyond 16 bits and keeps its low bits.
    const int16_t esperado[3][2] = {{2048, -1228}, {4096, int16_t(uint16_t(9 * 4096))}, {0, 0}};
    for (uint32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(f.GetCoordenadaEsquina(cara, k)[0], esperado[k][0]) << k;
        EXPECT_EQ(f.GetCoordenadaEsquina(cara, k)[1], esperado[k][1]) << k;
    }
    // Unit normal of (B - A) x (C - A).
    EXPECT_FLOAT_EQ(f.GetNormal(0)[2], 1.0f);
    EXPECT_EQ(f.GetMascaraNodos(), ~uint64_t(0));
    EXPECT_EQ(f.GetMascaraSegunda(), 0u);
}

TEST(Fondo3DLectura, FormaCompactaNodosYBuscaNodoCercano)
{
    GEFondo3D f;
    EXPECT_EQ(f.BuscaNodo("CAJA"), -1);
    const float origen[3] = {0, 0, 0};
    EXPECT_EQ(f.BuscaNodoCercano(origen), -1);
    ASSERT_EQ(Lee(f, demo::EscribeM3D(DosCuadrados(), true)), GEFondo3D::LEE_BIEN);
    EXPECT_EQ(f.GetNumNodos(), 2);
    EXPECT_EQ(f.BuscaNodo("suelo"), 1);
    EXPECT_EQ(f.BuscaNodo("PARED"), -1);
    const float arriba[3] = {20, 20, 9}, abajo[3] = {0, 0, -1}, medio[3] = {20, 20, 5};
    EXPECT_EQ(f.BuscaNodoCercano(arriba), 0);
    EXPECT_EQ(f.BuscaNodoCercano(abajo), 1);
    EXPECT_EQ(f.BuscaNodoCercano(medio), 0);  // a tie: the first node
    f.Libera();
    EXPECT_FALSE(f.IsCargado());
    EXPECT_EQ(f.BuscaNodo("CAJA"), -1);
}

// A node name that fills its 32-byte field has no zero byte: it is kept whole, so the whole name
// finds the node and its first 31 characters do not.
TEST(Fondo3DLectura, UnNombreDeNodoDe32CaracteresSeGuardaEntero)
{
    const std::string largo = "NODO_CON_UN_NOMBRE_DE_32_LETRAS_";
    ASSERT_EQ(largo.size(), 32u);
    demo::ModeloM3D m = DosCuadrados();
    m.nodos[1].nombre = largo;
    GEFondo3D f;
    ASSERT_EQ(Lee(f, demo::EscribeM3D(m, true)), GEFondo3D::LEE_BIEN);
    EXPECT_EQ(std::string(f.GetNodo(1)->nombre), largo);
    EXPECT_EQ(f.BuscaNodo(largo.c_str()), 1);
    EXPECT_EQ(f.BuscaNodo("nodo_con_un_nombre_de_32_letras_"), 1);
    EXPECT_EQ(f.BuscaNodo(largo.substr(0, 31).c_str()), -1);
    EXPECT_EQ(f.BuscaNodo((largo + "X").c_str()), -1);
}

// Offsets of the fields of a compact file of the two squares.
struct Compacta {
    std::vector<uint8_t> bytes = demo::EscribeM3D(DosCuadrados(), true);
    static constexpr size_t kCaras = 12 + 8 * 12;  // tag, counts, 8 vertices
    static constexpr size_t kNodos = kCaras + 2 * (2 + 4 * 6);
    static constexpr size_t kMateriales = kNodos + 4 + 2 * 48;
};

TEST(Fondo3DLectura, FicherosMalosSeRechazanSinModelo)
{
    struct Caso {
        const char* nombre;
        std::function<void(std::vector<uint8_t>&)> cambia;
        int32_t resultado;
    };
    auto u32 = [](std::vector<uint8_t>& b, size_t p, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[p + size_t(i)] = uint8_t(v >> (8 * i));
    };
    const Caso casos[] = {
        {"vacio", [](auto& b) { b.clear(); }, GEFondo3D::LEE_SIN_ETIQUETA},
        {"etiqueta corta", [](auto& b) { b.resize(3); }, GEFondo3D::LEE_SIN_ETIQUETA},
        {"etiqueta desconocida", [](auto& b) { b[0] = 'X'; }, GEFondo3D::LEE_MAL},
        {"etiqueta cero", [&](auto& b) { u32(b, 0, 0); }, GEFondo3D::LEE_MAL},
        {"demasiados vertices", [&](auto& b) { u32(b, 4, 0x7FFFFFFF); }, GEFondo3D::LEE_MAL},
        {"demasiadas caras", [&](auto& b) { u32(b, 8, 0xFFFFFFFF); }, GEFondo3D::LEE_MAL},
        {"cara sin esquinas", [](auto& b) { b[Compacta::kCaras] = 0; }, GEFondo3D::LEE_MAL},
        {"vertice fuera", [](auto& b) { b[Compacta::kCaras + 2] = 8; }, GEFondo3D::LEE_MAL},
        {"material fuera", [](auto& b) { b[Compacta::kCaras + 1] = 2; }, GEFondo3D::LEE_MAL},
        {"64 nodos", [&](auto& b) { u32(b, Compacta::kNodos, 64); }, GEFondo3D::LEE_MAL},
        {"nodo mas alla de las caras", [](auto& b) { b[Compacta::kNodos + 4 + 48 + 46] = 3; }, GEFondo3D::LEE_MAL},
        {"nodo al reves", [](auto& b) { b[Compacta::kNodos + 4 + 44] = 2; }, GEFondo3D::LEE_MAL},
        {"demasiados materiales", [&](auto& b) { u32(b, Compacta::kMateriales, 1000); }, GEFondo3D::LEE_MAL},
        {"saltos fuera del fichero", [&](auto& b) { u32(b, Compacta::kMateriales + 4, 0x40000000); },
         GEFondo3D::LEE_MAL},
        {"ancho que no es potencia de dos", [&](auto& b) { u32(b, Compacta::kMateriales + 8, 6); }, GEFondo3D::LEE_MAL},
        {"textura de 512", [&](auto& b) { u32(b, Compacta::kMateriales + 12, 512); }, GEFondo3D::LEE_MAL},
    };
    for (const Caso& c : casos) {
        Compacta f;
        c.cambia(f.bytes);
        GEFondo3D fondo;
        EXPECT_EQ(Lee(fondo, f.bytes), c.resultado) << c.nombre;
        EXPECT_FALSE(fondo.IsCargado()) << c.nombre;
        EXPECT_EQ(fondo.GetNumNodos(), 0) << c.nombre;
    }
    // Every shortened file fails, in both forms.
    for (bool compacta : {true, false}) {
        const std::vector<uint8_t> entero = demo::EscribeM3D(DosCuadrados(), compacta);
        for (size_t n = 0; n < entero.size(); n += (n < 300 ? 1 : 97)) {
            GEFondo3D fondo;
            EXPECT_NE(Lee(fondo, std::vector<uint8_t>(entero.begin(), entero.begin() + long(n))), 0) << n;
            EXPECT_FALSE(fondo.IsCargado());
        }
    }
}

TEST(Fondo3DLectura, UnaCargaFallidaLiberaElModeloAnterior)
{
    GEFondo3D f;
    ASSERT_EQ(Lee(f, demo::EscribeM3D(DosCuadrados(), true)), 0);
    EXPECT_EQ(Lee(f, {'1', 'I', 'B', 'M', 1}), GEFondo3D::LEE_MAL);
    EXPECT_FALSE(f.IsCargado());
    EXPECT_EQ(f.Carga("..\\fuera.m3d", nullptr, 1.0f), 1);
    EXPECT_EQ(f.Carga(nullptr, nullptr, 1.0f), 1);
}

class Fondo3DPinta : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Lee(fondo, demo::EscribeM3D(DosCuadrados(), true)), 0); }
    int32_t Pinta(const GERect& rect = {}, bool filtrado = false, bool segunda = false, float escala = 1.0f,
                  const GETransformacion& t = kDesdeArriba)
    {
        return fondo.Pinta(t, capa, rect, filtrado, segunda, escala, 1.0f, kFondo);
    }
    uint16_t Color(uint8_t texel, int32_t nivel = 0) { return ColorPaleta(fondo, 0, nivel, texel); }

    GEFondo3D fondo;
    GECapaFondo capa;
};

TEST_F(Fondo3DPinta, DesdeArribaLaCajaTapaElSueloConSuProfundidad)
{
    ASSERT_EQ(Pinta(), 0);
    ASSERT_TRUE(capa.IsCreada());
    // From above screen y is -y; a pixel of margin all round the box of the faces.
    EXPECT_EQ(capa.rectCapa.x, -1);
    EXPECT_EQ(capa.rectCapa.y, -41);
    EXPECT_EQ(capa.GetAncho(), 42);
    EXPECT_EQ(capa.GetAlto(), 42);
    EXPECT_FLOAT_EQ(capa.puntoCaliente[0], 1.0f);
    EXPECT_FLOAT_EQ(capa.puntoCaliente[1], 41.0f);
    EXPECT_FLOAT_EQ(capa.alturaMinima, -10.0f);
    EXPECT_FLOAT_EQ(capa.escalaProfundidad, 65499.0f / 10.0f);
    EXPECT_EQ(capa.GetPixeles(GECapaFondo::IMAGEN_FILTRADA), nullptr);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 20, -20), Color(2));
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 5, -5), Color(1));
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 38, -3), Color(1));
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, -1, -41), kFondo);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_PROFUNDIDAD, 20, -20), 0);
    EXPECT_NEAR(Pixel(capa, GECapaFondo::IMAGEN_PROFUNDIDAD, 5, -5), 65499, 1);  // 10 x 6549.9 truncated
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_PROFUNDIDAD, -1, -41), 0xFFFF);
}

TEST_F(Fondo3DPinta, LosNodosDeSegundaPasadaQuedanDebajoSinProfundidad)
{
    fondo.SetMascaraNodos(~uint64_t(0), 1);  // CAJA in the second pass
    ASSERT_EQ(Pinta(), 0);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 20, -20), Color(1));
    EXPECT_NEAR(Pixel(capa, GECapaFondo::IMAGEN_PROFUNDIDAD, 20, -20), 65499, 1);
    fondo.SetMascaraNodos(1, 1);  // CAJA alone, in the second pass: no depth written
    ASSERT_EQ(Pinta(), 0);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 20, -20), Color(2));
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_PROFUNDIDAD, 20, -20), 0xFFFF);
}

TEST_F(Fondo3DPinta, SinNodosNiCarasVisiblesNoQuedaCapa)
{
    ASSERT_EQ(Pinta(), 0);
    fondo.SetMascaraNodos(0, 0);
    EXPECT_EQ(Pinta(), 0);
    EXPECT_FALSE(capa.IsCreada());
    // Seen from below every face is a back face.
    fondo.SetMascaraNodos(~uint64_t(0), 0);
    EXPECT_EQ(Pinta({}, false, false, 1.0f, Vista(0, -(1 << 30))), 0);
    EXPECT_FALSE(capa.IsCreada());
}

TEST_F(Fondo3DPinta, ElRectanguloDeVistaDejaFueraLasCarasQueNoToca)
{
    // A zero width keeps every front face.
    ASSERT_EQ(Pinta({100, 100, 0, 50}), 0);
    EXPECT_EQ(capa.GetAncho(), 42);
    // A view that meets only the ground square's corner keeps the ground alone.
    ASSERT_EQ(Pinta({0, -5, 5, 5}), 0);
    EXPECT_EQ(capa.GetAncho(), 42);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 20, -20), Color(1));
    EXPECT_FLOAT_EQ(capa.alturaMinima, 0.0f);
    // At scale 2 the rectangle is scaled with the model: the box's middle in view units.
    ASSERT_EQ(Pinta({18, -22, 4, 4}, false, false, 2.0f), 0);
    EXPECT_EQ(capa.GetAncho(), 82);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 40, -40), Color(2));
    // A view far away keeps nothing.
    ASSERT_EQ(Pinta({500, 500, 10, 10}), 0);
    EXPECT_FALSE(capa.IsCreada());
}

TEST_F(Fondo3DPinta, DeCaraAbajoNoSePinta)
{
    demo::ModeloM3D m = DosCuadrados();
    m.caras.clear();
    m.vertices.clear();
    Cuadrado(m, 10, 10, 30, 30, 10, 1, false);
    Cuadrado(m, 0, 0, 40, 40, 0, 0);
    ASSERT_EQ(Lee(fondo, demo::EscribeM3D(m, true)), 0);
    ASSERT_EQ(Pinta(), 0);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 20, -20), Color(1));
    EXPECT_FLOAT_EQ(capa.alturaMinima, 0.0f);
}

TEST_F(Fondo3DPinta, ElNivelFiltradoYLaSegundaImagen)
{
    GEFiltroColor filtro;
    ASSERT_TRUE(filtro.CreaTinte(200, 20, 20, GEFiltroColor::TINTE));
    ASSERT_EQ(Lee(fondo, demo::EscribeM3D(DosCuadrados(), true), &filtro), 0);
    ASSERT_TRUE(fondo.IsNivelFiltrado());
    ASSERT_NE(Color(2, 1), Color(2, 0));
    ASSERT_EQ(Pinta({}, false, true), 0);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 20, -20), Color(2, 0));
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_FILTRADA, 20, -20), Color(2, 1));
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_FILTRADA, 5, -5), Color(1, 1));
    ASSERT_EQ(Pinta({}, true, false), 0);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 20, -20), Color(2, 1));
    EXPECT_EQ(capa.GetPixeles(GECapaFondo::IMAGEN_FILTRADA), nullptr);
    // Without a filter there is no filtered level: neither flag changes anything.
    ASSERT_EQ(Lee(fondo, demo::EscribeM3D(DosCuadrados(), true)), 0);
    ASSERT_EQ(Pinta({}, true, true), 0);
    EXPECT_EQ(Pixel(capa, GECapaFondo::IMAGEN_COLOR, 20, -20), Color(2, 0));
    EXPECT_EQ(capa.GetPixeles(GECapaFondo::IMAGEN_FILTRADA), nullptr);
}

// Faces anywhere, at fractional positions, through a turned and tilted view at an odd scale,
// never touch a pixel outside the layer: its last row and column keep the fill and the farthest
// depth, and the row table in front of each image is intact.
TEST_F(Fondo3DPinta, NingunaCaraSaleDeLaCapa)
{
    demo::ModeloM3D m;
    uint32_t semilla = 12345;
    auto azar = [&semilla](float maximo) {
        semilla = semilla * 1103515245u + 12345u;
        return float((semilla >> 8) & 0xFFFF) / 65536.0f * maximo;
    };
    for (uint32_t i = 0; i < 300; ++i) {
        const float x = azar(200.0f), y = azar(200.0f), z = azar(60.0f);
        const uint32_t b = uint32_t(m.vertices.size());
        m.vertices.push_back({x, y, z});
        m.vertices.push_back({x + 1.0f + azar(9.0f), y + azar(3.0f), z + azar(5.0f)});
        m.vertices.push_back({x + azar(3.0f), y + 1.0f + azar(9.0f), z + azar(5.0f)});
        demo::CaraM3D c;
        c.vertices = {b, b + 1, b + 2};
        c.uv = {{0, 0}, {1, 0}, {0, 1}};
        c.material = i % 2;
        m.caras.push_back(c);
    }
    m.nodos = {{"TODO", {0, 0, 0}, 0, 300}};
    m.materiales = {Material(3), Material(4)};
    ASSERT_EQ(Lee(fondo, demo::EscribeM3D(m, true)), 0);
    for (const GETransformacion& t : {Vista(123456789, 477218588), Vista(-987654321, 900000000), kDesdeArriba}) {
        ASSERT_EQ(Pinta({}, false, false, 1.37f, t), 0);
        ASSERT_TRUE(capa.IsCreada());
        const int32_t w = capa.GetAncho(), h = capa.GetAlto();
        for (int32_t im : {GECapaFondo::IMAGEN_COLOR, GECapaFondo::IMAGEN_PROFUNDIDAD}) {
            const uint16_t vacio = im == GECapaFondo::IMAGEN_COLOR ? kFondo : 0xFFFF;
            const uint16_t* p = capa.GetPixeles(im);
            for (int32_t x = 0; x < w; ++x) EXPECT_EQ(p[size_t(h - 1) * size_t(w) + size_t(x)], vacio) << x;
            for (int32_t y = 0; y < h; ++y) EXPECT_EQ(p[size_t(y) * size_t(w) + size_t(w - 1)], vacio) << y;
            const uint32_t* tabla = capa.imagenes[im]->GetTablaFilas();
            for (int32_t y = 0; y < h; ++y) EXPECT_EQ(tabla[y], uint32_t(y * w * 2)) << y;
        }
    }
}

TEST(CapaFondo3D, CreaPendientesYOclusor)
{
    GECapaFondo capa;
    const float rot[9] = {1, 0, 0, 0, 0.5f, 0.8f, 0, -0.8f, 0.6f};
    ASSERT_EQ(capa.Crea(rot, {10, 20, 30, 40}, true, -4.6f, 15.2f, 0.75f, 1.0f / 0.75f, 2.0f), 0);
    EXPECT_EQ(capa.rectCapa.x, 20);
    EXPECT_EQ(capa.rectCapa.alto, 80);
    EXPECT_EQ(capa.GetAncho(), 30);
    EXPECT_FLOAT_EQ(capa.escalaProfundidad, 65499.0f / 21.0f);  // ceil(15.2) - floor(-4.6)
    EXPECT_FLOAT_EQ(capa.pendientes[0], 65499.0f / 21.0f * 0.75f);
    EXPECT_FLOAT_EQ(capa.pendientes[1], 65499.0f / 21.0f / 0.75f);
    EXPECT_FLOAT_EQ(capa.rotacion[5], 0.8f);
    for (int32_t i = 0; i < GECapaFondo::NUM_IMAGENES; ++i) EXPECT_NE(capa.GetPixeles(i), nullptr) << i;
    // A slope beyond the depth range, or not a number, is 0; so is an empty range's.
    ASSERT_EQ(capa.Crea(rot, {0, 0, 4, 4}, false, 3.0f, 3.0f, 1e6f, INFINITY, 1.0f), 0);
    EXPECT_FLOAT_EQ(capa.escalaProfundidad, 65499.0f);
    EXPECT_EQ(capa.pendientes[0], 0.0f);
    EXPECT_EQ(capa.pendientes[1], 0.0f);
    EXPECT_EQ(capa.GetPixeles(GECapaFondo::IMAGEN_FILTRADA), nullptr);
    capa.puntoCaliente[0] = 1.6f;
    capa.puntoCaliente[1] = 2.4f;
    GEMascaraProfundidad* m = capa.GetOclusor({-1, -2, 3, 4}, 2, 1234);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetRect().x, 1);
    EXPECT_EQ(m->GetRect().y, 0);
    EXPECT_EQ(m->GetProfundidadBase(), 1234);
    EXPECT_EQ(m->GetFilaPivote(), 2);
    EXPECT_FLOAT_EQ(m->alturaMinima, 3.0f);
    // Empty, too large or unplaceable rectangles are refused with nothing kept.
    for (const GERect& r : {GERect{0, 0, 0, 5}, GERect{0, 0, 5000, 5000}}) {
        EXPECT_EQ(capa.Crea(rot, r, true, 0, 1, 1, 1, 1.0f), 1);
        EXPECT_FALSE(capa.IsCreada());
        EXPECT_EQ(capa.GetOclusor({0, 0, 1, 1}, 0, 0), nullptr);
    }
    EXPECT_EQ(capa.Crea(rot, {0, 0, 5, 5}, true, 0, 1, 1, 1, 1e30f), 1);
}

// The demo scenario INTERIOR's model from its generated views 0 (above) and 1 (south, 40
// degrees), with the roof switched off as the scenario starts: colours and depth.
TEST(Fondo3DDemo, InteriorConProfundidadComoLaReferencia)
{
    SistemaFicheros sistema;
    sistema.Inicializa(BRDL_DIR_DEMO);
    SistemaFicheros* anterior = g_SistemaFicheros;
    g_SistemaFicheros = &sistema;
    GEFondo3D fondo;
    const int32_t r = fondo.Carga("DATA\\MISIONES\\DEMO\\INTERIOR.M3D", nullptr, 1.0f);
    g_SistemaFicheros = anterior;
    ASSERT_EQ(r, 0);
    ASSERT_EQ(fondo.GetNumNodos(), 5);
    const int32_t tejado = fondo.BuscaNodo("tejado");
    ASSERT_GE(tejado, 0);
    fondo.SetMascaraNodos(~(uint64_t(1) << tejado), 0);
    struct Caso {
        int32_t rotacion, inclinacion;
        const char* nombre;
    } casos[] = {{0, 1 << 30, "fondo3d_interior_arriba"}, {0, 477218588, "fondo3d_interior_40"}};
    for (const Caso& c : casos) {
        GECapaFondo capa;
        ASSERT_EQ(fondo.Pinta(Vista(c.rotacion, c.inclinacion), capa, {}, false, false, 1.0f, 1.0f, 0), 0);
        ASSERT_TRUE(capa.IsCreada());
        EXPECT_TRUE(referencia::Compara(capa.GetPixeles(GECapaFondo::IMAGEN_COLOR), capa.GetAncho(), capa.GetAlto(),
                                        "EngineGrafico/Escena", std::string(c.nombre) + ".bmp"));
        EXPECT_TRUE(referencia::Compara(capa.GetPixeles(GECapaFondo::IMAGEN_PROFUNDIDAD), capa.GetAncho(),
                                        capa.GetAlto(), "EngineGrafico/Escena",
                                        std::string(c.nombre) + "_profundidad.bmp"));
    }
}

}  // namespace
