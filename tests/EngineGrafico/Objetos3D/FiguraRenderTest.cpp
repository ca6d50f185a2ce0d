// The demo figure, written and loaded as a model file, posed mid-stride, projected through a fixed
// oblique view and drawn face by face into a 16-bit target with depth entries, as the mesh
// drawing draws a model of triangles: the picture must match the stored reference pixel for
// pixel. Properties that hold whatever the reference says (silhouette inside the projected
// bounds, background left alone, every joint visible, the nearest face winning every pixel) keep
// a wrong reference from blessing a broken render.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the reference instead of comparing; look at the new
// picture before committing it. BRDL_DIR_REFERENCIAS names another folder of references.
#include "EngineGrafico/Animacion/ModelosPrueba.h"
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"
#include "EngineGrafico/Raster/GERaster.h"
#include "EngineGrafico/Raster/GERegistrosRaster.h"
#include "comun/ImagenReferencia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kAncho = 160, kAlto = 120;
constexpr uint16_t kVacio = 0xF81E;  // empty pixel of a mesh render target
constexpr uint32_t kSinEntrada = 0xFFFFFFFFu;  // empty depth entry
constexpr const char* kReferencia = "figura_andar.bmp";

// A mesh render target of kAncho x kAlto: colour buffer and depth entries, both empty.
struct Destino {
    std::vector<uint16_t> color = std::vector<uint16_t>(size_t(kAncho) * kAlto, kVacio);
    std::vector<uint32_t> entradas = std::vector<uint32_t>(size_t(kAncho) * kAlto, kSinEntrada);

    size_t Indice(int32_t x, int32_t y) const { return size_t(y) * kAncho + size_t(x); }
    bool Pintado(int32_t x, int32_t y) const { return color[Indice(x, y)] != kVacio; }
};

// Counts the pixels that break a property and remembers the first, so that a broken render
// reports one line rather than one per pixel.
struct Fallos {
    int32_t cuenta = 0;
    std::string primero;

    void Anota(bool bien, int32_t x, int32_t y, const char* que)
    {
        if (bien) return;
        if (cuenta++ == 0) primero = std::string(que) + " at x " + std::to_string(x) + ", y " + std::to_string(y);
    }
};

enum class Rasteriser { TrianguloFiltrado, TrianguloPuntual, Poligono };

// The figure posed and projected once, with its depths quantised, ready to draw.
class Escena {
public:
    Escena()
    {
        // The raw key reduction would move the keys: keep them as written.
        prueba::CompresionAnimaciones sinReduccion(false);
        error = prueba::Carga(datos, demo::ModeloFigura(), 1060);
        if (error != 0) return;
        malla = jugador.SetDatos(&datos);
        if (malla == nullptr || jugador.SetAnimacionPorNombre("ANDAR", 5.0f, true) != 0) {
            error = -1;
            return;
        }
        // Frame 5 of the walk: left leg forward, right leg back, arms swung the other way.
        GEParametrosMalla params = jugador.GetPose();
        params.escala = 5.5f;
        // Seen from behind, 20 degrees to its left and a little above: the calves cross.
        const float origen[3] = {80.0f, 112.0f, 0.0f};
        vista.Inicializa(int32_t(0x72000000), 0x01000000, origen);
        error = malla->CalculaPose(&params, pose, nullptr, 0, nullptr);
        if (error == 0) error = malla->Proyecta(&pose, proyeccion, 0, vista, nullptr);
        if (error == 0) error = malla->CuantizaProfundidad(pose, proyeccion, 0);
    }

    const GEPiezaEsqueleto& Pieza() const { return malla->GetModelo()->GetPieza(0); }
    uint32_t NumCaras() const { return Pieza().numPoligonos; }

    // The bounds of the projected corners hold every pixel a face can cover, one pixel in from
    // the target's edges: the rasterisers do not clip.
    bool DentroDelDestino() const
    {
        return proyeccion.minimo[0] >= 1.0f && proyeccion.minimo[1] >= 1.0f &&
               proyeccion.maximo[0] <= float(kAncho - 2) && proyeccion.maximo[1] <= float(kAlto - 2);
    }

    // Draws face i of the piece as the mesh drawing does for a depth target: a face whose first
    // corner is hidden is skipped; the face gets its material's texels through shade level 0.
    // Whether it was drawn (not skipped nor culled).
    bool PintaCara(GEEstadoRelleno& relleno, Destino& d, Rasteriser r, uint32_t i) const
    {
        const GEPoligonoMalla& cara = Pieza().poligonos[i];
        const GETextura* t = malla->GetMateriales()->GetMaterial(cara.material);
        if (t == nullptr || (t->flags & GETextura::kEntrelazada) != 0) return false;
        if (proyeccion.vertices[cara.esquinas[0]].profundidad == GEProyeccionMalla::kOculto) return false;
        const uint16_t* sombra = t->paleta->GetNivel(0);
        const uint32_t n = cara.numEsquinas;
        RegistroUV uvs[GERaster::MAX_ESQUINAS];
        const RegistroVertice* pv[GERaster::MAX_ESQUINAS];
        const RegistroUV* puv[GERaster::MAX_ESQUINAS];
        for (uint32_t k = 0; k < n; ++k) {
            pv[k] = &proyeccion.vertices[cara.esquinas[k]];
            uvs[k] = {cara.coordenadas[2 * k], cara.coordenadas[2 * k + 1]};
            puv[k] = &uvs[k];
        }
        switch (r) {
        case Rasteriser::TrianguloFiltrado:
            return n == 3 && GERaster::PintaTrianguloZFiltrado(relleno, pv, puv, d.color.data(), kAncho, t->texels,
                                                               t->ancho, t->alto, sombra, 2, d.entradas.data());
        case Rasteriser::TrianguloPuntual:
            return n == 3 && GERaster::PintaTrianguloZ(relleno, pv, puv, d.color.data(), kAncho, t->texels, t->ancho,
                                                       t->alto, sombra, 0, d.entradas.data());
        case Rasteriser::Poligono:
            return GERaster::PintaPoligonoZ(relleno, n, pv, puv, d.color.data(), kAncho, t->texels, t->ancho, t->alto,
                                            sombra, 0, 1, d.entradas.data());
        }
        return false;
    }

    // Every face in stored order, as the mesh drawing draws a model of triangles with the filter
    // it uses at full detail; the number of faces drawn.
    int32_t Pinta(Destino& d, Rasteriser r = Rasteriser::TrianguloFiltrado) const
    {
        int32_t pintadas = 0;
        GEEstadoRelleno relleno;
        for (uint32_t i = 0; i < NumCaras(); ++i) pintadas += PintaCara(relleno, d, r, i) ? 1 : 0;
        return pintadas;
    }

    // Screen point of a node's origin, straight from the view transform.
    void PuntoNodo(uint32_t b, float pantalla[2]) const { vista.Proyecta(pantalla, pose.nodos[b].posicionMundo); }

    // The quantised depth that the plane of node b's square takes at screen point (x, y), from
    // three of its corners.
    double ProfundidadCuadro(uint32_t b, double x, double y) const
    {
        const uint32_t v = Pieza().rangos[b].primero;
        const RegistroVertice &p0 = proyeccion.vertices[v], &p1 = proyeccion.vertices[v + 1],
                              &p2 = proyeccion.vertices[v + 2];
        const double z0 = p0.palabra & 0xFFFF, z1 = p1.palabra & 0xFFFF, z2 = p2.palabra & 0xFFFF;
        const double ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p2.x - p0.x, by = p2.y - p0.y;
        const double det = ax * by - ay * bx;
        const double dx = ((z1 - z0) * by - (z2 - z0) * ay) / det, dy = ((z2 - z0) * ax - (z1 - z0) * bx) / det;
        return z0 + dx * (x - p0.x) + dy * (y - p0.y);
    }

    int32_t error = 0;
    GEDatosAnimacion3d datos;
    GEAnimacion3d jugador;
    GEMalla* malla = nullptr;
    GETransformacion vista;
    GEPoseMalla pose;
    GEProyeccionMalla proyeccion;
};

class FiguraRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        escena = std::make_unique<Escena>();
        ASSERT_EQ(escena->error, 0);
        ASSERT_TRUE(escena->malla->GetModelo()->IsSoloTriangulos());
        ASSERT_TRUE(escena->DentroDelDestino())
            << "projected bounds (" << escena->proyeccion.minimo[0] << ", " << escena->proyeccion.minimo[1] << ") - ("
            << escena->proyeccion.maximo[0] << ", " << escena->proyeccion.maximo[1] << ")";
    }
    std::unique_ptr<Escena> escena;
};

}  // namespace

TEST_F(FiguraRender, CoincideConLaImagenDeReferencia)
{
    Destino d;
    escena->Pinta(d);
    EXPECT_TRUE(referencia::Compara(d.color.data(), kAncho, kAlto, "EngineGrafico/Objetos3D", kReferencia));
}

// Every pixel outside the projected bounds is left as it was; inside, a pixel is drawn exactly
// when it has a depth entry, and the drawn pixels reach every side of the bounds.
TEST_F(FiguraRender, LaSiluetaQuedaDentroDeLosLimitesProyectados)
{
    Destino d;
    EXPECT_EQ(escena->Pinta(d), int32_t(escena->NumCaras()));
    const GEProyeccionMalla& p = escena->proyeccion;
    // Pixel (c, r) shows the point (c + 1, r + 1).
    const int32_t x0 = int32_t(std::floor(p.minimo[0])) - 1, y0 = int32_t(std::floor(p.minimo[1])) - 1;
    const int32_t x1 = int32_t(std::ceil(p.maximo[0])) - 1, y1 = int32_t(std::ceil(p.maximo[1])) - 1;
    int32_t minX = kAncho, minY = kAlto, maxX = -1, maxY = -1;
    Fallos fallos;
    for (int32_t y = 0; y < kAlto; ++y) {
        for (int32_t x = 0; x < kAncho; ++x) {
            const bool pintado = d.Pintado(x, y);
            fallos.Anota(pintado == (d.entradas[d.Indice(x, y)] != kSinEntrada), x, y, "colour without depth or back");
            if (!pintado) continue;
            fallos.Anota(x >= x0 && x <= x1 && y >= y0 && y <= y1, x, y, "pixel outside the projected bounds");
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    EXPECT_EQ(fallos.cuenta, 0) << fallos.primero;
    EXPECT_LE(minX - x0, 2);
    EXPECT_LE(minY - y0, 2);
    EXPECT_LE(x1 - maxX, 2);
    EXPECT_LE(y1 - maxY, 2);
}

// Each joint's square is drawn where the view transform puts the joint, at the depth of the
// square's plane or nearer: the picture is the posed figure, not just something inside its bounds.
TEST_F(FiguraRender, CadaArticulacionSeVeDondeLaPoneLaVista)
{
    Destino d;
    escena->Pinta(d);
    constexpr double kHolgura = 6.0;
    const uint32_t nodos = escena->malla->GetModelo()->GetNumNodos();
    ASSERT_EQ(nodos, 20u);
    uint32_t propias = 0;
    for (uint32_t b = 0; b < nodos; ++b) {
        float s[2];
        escena->PuntoNodo(b, s);
        // The pixel whose sample point is nearest the joint.
        const int32_t x = int32_t(std::lround(s[0])) - 1, y = int32_t(std::lround(s[1])) - 1;
        ASSERT_TRUE(x >= 0 && x < kAncho && y >= 0 && y < kAlto) << b;
        ASSERT_TRUE(d.Pintado(x, y)) << "joint " << b << " at " << x << ", " << y;
        const double plano = escena->ProfundidadCuadro(b, x + 1.0, y + 1.0);
        const double profundidad = d.entradas[d.Indice(x, y)] & 0xFFFF;
        // The rasteriser's integer steps lose a few units over a span.
        EXPECT_LE(profundidad, plano + kHolgura) << "joint " << b << " at " << x << ", " << y;
        if (std::fabs(profundidad - plano) <= kHolgura) ++propias;
    }
    // Only where the calves cross may another square hide a joint.
    EXPECT_GE(propias, nodos - 1);
}

// Drawn one at a time, each face gives its own depth entry and colour at the pixels it covers;
// drawn together, in their stored order or the reverse, every pixel holds the nearest of them.
// Where the calves cross, the nearer is drawn after the farther one in one order and before it
// in the other, so both the overwrite and the rejection are exercised.
TEST_F(FiguraRender, LaCaraMasCercanaGanaCadaPixel)
{
    struct Candidata {
        uint32_t entrada;
        uint16_t color;
    };
    const uint32_t caras = escena->NumCaras();
    std::vector<std::vector<Candidata>> candidatas(size_t(kAncho) * kAlto);
    GEEstadoRelleno relleno;
    for (uint32_t i = 0; i < caras; ++i) {
        Destino sola;
        ASSERT_TRUE(escena->PintaCara(relleno, sola, Rasteriser::TrianguloFiltrado, i)) << i;
        for (size_t q = 0; q < sola.color.size(); ++q)
            if (sola.entradas[q] != kSinEntrada) candidatas[q].push_back({sola.entradas[q], sola.color[q]});
    }
    Destino adelante, atras;
    for (uint32_t i = 0; i < caras; ++i) {
        escena->PintaCara(relleno, adelante, Rasteriser::TrianguloFiltrado, i);
        escena->PintaCara(relleno, atras, Rasteriser::TrianguloFiltrado, caras - 1 - i);
    }
    int32_t solapes = 0;
    Fallos fallos;
    for (size_t q = 0; q < candidatas.size(); ++q) {
        const auto& c = candidatas[q];
        const int32_t x = int32_t(q % kAncho), y = int32_t(q / kAncho);
        if (c.empty()) {
            fallos.Anota(adelante.color[q] == kVacio && adelante.entradas[q] == kSinEntrada, x, y,
                         "a pixel no face covers drawn");
            continue;
        }
        size_t gana = 0;
        for (size_t j = 1; j < c.size(); ++j)
            if ((c[j].entrada & 0xFFFF) < (c[gana].entrada & 0xFFFF)) gana = j;
        for (size_t j = 0; j < c.size(); ++j)
            ASSERT_TRUE(j == gana || (c[j].entrada & 0xFFFF) != (c[gana].entrada & 0xFFFF))
                << "two faces at one depth at " << x << ", " << y;
        for (const Destino* d : {&adelante, &atras})
            fallos.Anota(d->entradas[q] == c[gana].entrada && d->color[q] == c[gana].color, x, y,
                         d == &adelante ? "not the nearest face (stored order)"
                                        : "not the nearest face (reverse order)");
        if (c.size() > 1) ++solapes;
    }
    EXPECT_EQ(fallos.cuenta, 0) << fallos.primero;
    EXPECT_GE(solapes, 10) << "the view no longer makes faces overlap";
}

// The point-sampled triangle member and the general polygon member share the scan conversion and
// the depth interpolation: the same pixels, depth entries and texels, every one of them one of the
// two texels of the checked texture through the shade row. The filtered member covers the same
// pixels at the same depths and blends the texels.
TEST_F(FiguraRender, LosMiembrosCubrenLosMismosPixeles)
{
    Destino filtrado, puntual, poligono;
    escena->Pinta(filtrado, Rasteriser::TrianguloFiltrado);
    escena->Pinta(puntual, Rasteriser::TrianguloPuntual);
    escena->Pinta(poligono, Rasteriser::Poligono);
    EXPECT_EQ(puntual.entradas, poligono.entradas);
    EXPECT_EQ(puntual.color, poligono.color);
    EXPECT_EQ(puntual.entradas, filtrado.entradas);
    EXPECT_NE(puntual.color, filtrado.color);

    const GETextura* t = escena->malla->GetMateriales()->GetMaterial(escena->Pieza().poligonos[0].material);
    ASSERT_NE(t, nullptr);
    const uint16_t* sombra = t->paleta->GetNivel(0);
    int32_t claros = 0, oscuros = 0;
    Fallos fallos;
    for (size_t q = 0; q < puntual.color.size(); ++q) {
        const uint16_t c = puntual.color[q];
        claros += c == sombra[255] ? 1 : 0;
        oscuros += c == sombra[128] ? 1 : 0;
        fallos.Anota(c == kVacio || c == sombra[255] || c == sombra[128], int32_t(q % kAncho), int32_t(q / kAncho),
                     "a colour that is no texel");
    }
    EXPECT_EQ(fallos.cuenta, 0) << fallos.primero;
    EXPECT_GT(claros, 50);
    EXPECT_GT(oscuros, 50);
}
