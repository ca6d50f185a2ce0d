// Drawing posed models into the mesh render target and converting them: the demo figure and
// vehicle as soft-edged sprites (against stored reference pictures), the painter's order of
// colour-only targets, texture offsets of a pose controller, the adaptive detail level, and the
// fade copy.
//
// BRDL_REGENERA_REFERENCIAS=1 rewrites the references; look at them before committing.
#include "EngineGrafico/Animacion/GEControlModelo.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"
#include "EngineGrafico/Objetos3D/MallaPrueba.h"
#include "comun/ImagenReferencia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using prueba::ModeloCargado;
using prueba::PixelRuns;

namespace {

using prueba::Fotografia;
using Render = prueba::RenderMalla;

// Every soft pixel of the model lies on its outline: at the picture's edge or next to a
// transparent pixel.
int32_t SuavesFueraDelBorde(const GEImagen& im)
{
    const auto px = prueba::LeeRuns(im);
    const int32_t w = im.GetAncho(), h = im.GetAlto();
    int32_t fuera = 0;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            if (px[size_t(y * w + x)].tipo != 1) continue;
            bool borde = false;
            for (int dy = -1; dy <= 1 && !borde; ++dy)
                for (int dx = -1; dx <= 1 && !borde; ++dx) {
                    const int32_t vx = x + dx, vy = y + dy;
                    borde = vx < 0 || vy < 0 || vx >= w || vy >= h || px[size_t(vy * w + vx)].tipo == 0;
                }
            fuera += borde ? 0 : 1;
        }
    return fuera;
}

int32_t CuentaTipo(const GEImagen& im, uint8_t tipo)
{
    int32_t n = 0;
    for (const PixelRuns& p : prueba::LeeRuns(im)) n += p.tipo == tipo;
    return n;
}

class MallaPinta : public prueba::ConDestinoMalla {};

TEST_F(MallaPinta, LaFiguraSaleComoSpriteDeBordesSuaves)
{
    ModeloCargado figura(demo::ModeloFigura(), 1060, "ANDAR", 5.0f);
    ASSERT_EQ(figura.error, 0);
    GEParametrosMalla params = figura.jugador.GetPose();
    params.escala = 8.0f;
    params.piezaSombra = -1;
    const GETransformacion t = prueba::VistaPrueba();
    Render r;
    ASSERT_EQ(r.Dibuja(*figura.malla, params, t, true), 0);
    EXPECT_GT(CuentaTipo(r.imagen, 2), 200);
    EXPECT_GT(CuentaTipo(r.imagen, 1), 40);
    EXPECT_EQ(SuavesFueraDelBorde(r.imagen), 0);
    EXPECT_TRUE(referencia::Compara(Fotografia(r.imagen, 160, 180, 80, 160).data(), 160, 180, "EngineGrafico/Objetos3D",
                                    "figura_sprite.bmp"));
}

// The demo soldier is solid: seen from any side it covers a body's worth of pixels, where the
// card figure seen edge-on shows almost nothing. Its pieces are closed boxes: every edge of a
// node's triangles is shared by exactly two of them, once each way.
TEST_F(MallaPinta, ElSoldadoMacizoSeVeDesdeCualquierLado)
{
    const demo::ModeloLDMB soldado = demo::ModeloSoldado();
    const demo::PiezaLDMB& cuerpo = soldado.piezas[0];
    ASSERT_EQ(cuerpo.rangos.size(), soldado.nodos.size());
    std::vector<int32_t> aristas;  // per directed edge: +1; the reverse edge: -1
    std::vector<std::pair<uint32_t, uint32_t>> claves;
    for (const demo::PoligonoLDMB& p : cuerpo.poligonos) {
        ASSERT_EQ(p.esquinas.size(), 3u);
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t a = p.esquinas[k].vertice, b = p.esquinas[(k + 1) % 3].vertice;
            claves.push_back({a, b});
        }
    }
    for (const auto& [a, b] : claves) {
        EXPECT_EQ(std::count(claves.begin(), claves.end(), std::make_pair(a, b)), 1) << a << "-" << b;
        EXPECT_EQ(std::count(claves.begin(), claves.end(), std::make_pair(b, a)), 1) << a << "-" << b;
    }
    for (const demo::PoligonoLDMB& p : cuerpo.poligonos) {
        // The three corners of a face belong to the range of one node.
        const auto nodo = [&](uint32_t v) {
            for (size_t n = 0; n < cuerpo.rangos.size(); ++n)
                if (v >= cuerpo.rangos[n][0] && v < cuerpo.rangos[n][1]) return int32_t(n);
            return -1;
        };
        EXPECT_GE(nodo(p.esquinas[0].vertice), 0);
        EXPECT_EQ(nodo(p.esquinas[0].vertice), nodo(p.esquinas[1].vertice));
        EXPECT_EQ(nodo(p.esquinas[0].vertice), nodo(p.esquinas[2].vertice));
    }

    struct Caso {
        const char* nombre;
        int32_t rotacion;
    };
    const Caso kCasos[] = {
        {"as the tests' camera", prueba::kRotacionPrueba},
        {"a quarter turn on", int32_t(uint32_t(prueba::kRotacionPrueba) + 0x40000000u)},
        {"half a turn on", int32_t(uint32_t(prueba::kRotacionPrueba) + 0x80000000u)},
        {"three quarters on", int32_t(uint32_t(prueba::kRotacionPrueba) + 0xC0000000u)},
    };
    for (const Caso& c : kCasos) {
        GETransformacion t;
        const float origen[3] = {0, 0, 0};
        t.Inicializa(c.rotacion, prueba::kInclinacionPrueba, origen);
        int32_t opacos[2] = {0, 0};
        int32_t i = 0;
        for (const demo::ModeloLDMB& m : {demo::ModeloFigura(), soldado}) {
            ModeloCargado figura(m, 1060, "ANDAR", 5.0f);
            ASSERT_EQ(figura.error, 0) << c.nombre;
            GEParametrosMalla params = figura.jugador.GetPose();
            params.escala = 8.0f;
            params.piezaSombra = -1;
            Render r;
            ASSERT_EQ(r.Dibuja(*figura.malla, params, t, true), 0) << c.nombre;
            opacos[i++] = CuentaTipo(r.imagen, 2);
        }
        EXPECT_GT(opacos[1], 2000) << c.nombre;
        EXPECT_GT(opacos[1], 3 * opacos[0]) << c.nombre;
    }
}

// The vehicle in a colour-only target: faces in the painter's order, and its flattened shadow
// as see-through pixels of the shadow colour.
TEST_F(MallaPinta, ElVehiculoSaleConSuSombraTransparente)
{
    ModeloCargado coche(demo::ModeloVehiculo(), 1040, "RODAR", 2.0f);
    ASSERT_EQ(coche.error, 0);
    GEParametrosMalla params = coche.jugador.GetPose();
    params.escala = 6.0f;
    params.pieza = 0;
    params.piezaSombra = 1;
    params.rojo = 16;
    params.verde = 16;
    params.azul = 96;
    params.alturaSombra = 30.0f;
    const GETransformacion t = prueba::VistaPrueba();
    Render r;
    ASSERT_EQ(r.Dibuja(*coche.malla, params, t, false), 0);
    const uint16_t sombra = uint16_t((16 >> 3) << 11 | (16 >> 2) << 5 | (96 >> 3));
    int32_t sombras = 0;
    for (const PixelRuns& p : prueba::LeeRuns(r.imagen)) {
        EXPECT_NE(p.color, GEDestinoMalla::kColorSombra);
        if (p.color == sombra) {
            EXPECT_EQ(p.tipo, 1);
            ++sombras;
        }
    }
    EXPECT_GT(sombras, 30);
    EXPECT_GT(CuentaTipo(r.imagen, 2), 500);
    EXPECT_TRUE(referencia::Compara(Fotografia(r.imagen, 160, 120, 80, 70).data(), 160, 120, "EngineGrafico/Objetos3D",
                                    "vehiculo_sprite.bmp"));

    // Drawn against depth entries the body covers the same pixels.
    Render conProfundidad;
    ASSERT_EQ(conProfundidad.Dibuja(*coche.malla, params, t, true), 0);
    ASSERT_EQ(conProfundidad.imagen.GetAncho(), r.imagen.GetAncho());
    ASSERT_EQ(conProfundidad.imagen.GetAlto(), r.imagen.GetAlto());
    const auto a = prueba::LeeRuns(r.imagen), b = prueba::LeeRuns(conProfundidad.imagen);
    int32_t distintos = 0;
    for (size_t i = 0; i < a.size(); ++i) distintos += (a[i].tipo == 0) != (b[i].tipo == 0);
    EXPECT_EQ(distintos, 0);
}

// A model of flat squares seen straight from above, each square in its own solid colour.
struct Cuadros {
    struct Cuadro {
        float x, y, z;  // lower corner and height
        uint32_t material;
    };

    static demo::MaterialLDMB Solido(uint8_t r, uint8_t g, uint8_t b, bool mitades = false)
    {
        demo::MaterialLDMB m;
        m.nombre = "SOLIDO" + std::to_string(r) + std::to_string(g) + std::to_string(b) + (mitades ? "M" : "");
        m.ancho = m.alto = 8;
        m.paleta[3 * 255] = r, m.paleta[3 * 255 + 1] = g, m.paleta[3 * 255 + 2] = b;
        m.paleta[3 * 128] = 255 - r, m.paleta[3 * 128 + 1] = 255 - g, m.paleta[3 * 128 + 2] = 255 - b;
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t x = 0; x < 8; ++x) m.texels.push_back(mitades && x >= 4 ? 128 : 255);
        return m;
    }

    static demo::ModeloLDMB Modelo(const std::vector<Cuadro>& cuadros, bool mitades = false)
    {
        demo::ModeloLDMB m;
        m.materiales.push_back(Solido(250, 20, 20, mitades));
        m.materiales.push_back(Solido(20, 20, 250, mitades));
        demo::PiezaLDMB p;
        p.nombre = "Cuadros";
        for (const Cuadro& c : cuadros) {
            const uint32_t base = uint32_t(p.vertices.size());
            p.vertices.push_back({c.x, c.y, c.z});
            p.vertices.push_back({c.x + 10, c.y, c.z});
            p.vertices.push_back({c.x + 10, c.y + 10, c.z});
            p.vertices.push_back({c.x, c.y + 10, c.z});
            p.poligonos.push_back(
                {c.material, {{base + 3, 0, 4096}, {base + 2, 4096, 4096}, {base + 1, 4096, 0}, {base, 0, 0}}});
        }
        p.rangos.push_back({0, uint32_t(p.vertices.size())});
        m.piezas.push_back(p);
        demo::NodoLDMB raiz;
        raiz.nombre = "Raiz";
        m.nodos.push_back(raiz);
        m.animaciones.push_back({"QUIETO", 1, 0, {0, 0, 0}, {}});
        return m;
    }
};

GETransformacion VistaCenital()
{
    GETransformacion t;
    const float origen[3] = {0, 0, 0};
    t.Inicializa(0, 0x40000000, origen);
    return t;
}

// The colour of the picture at the screen point (x, y) of the view.
uint16_t ColorEn(const GEImagen& im, int32_t x, int32_t y)
{
    const auto px = prueba::LeeRuns(im);
    const int32_t c = x + im.hotX, f = y + im.hotY;
    if (c < 0 || f < 0 || c >= im.GetAncho() || f >= im.GetAlto()) return 0;
    return px[size_t(f * im.GetAncho() + c)].color;
}

// Where two squares overlap the nearer one shows, whatever their stored order, in both kinds of
// target; squares at one depth (equal keys) are drawn in the reverse of their stored order, so
// the first stored shows in a colour-only target.
TEST_F(MallaPinta, ElPintorDibujaDeLejosACercaYLosEmpatesAlReves)
{
    struct Caso {
        const char* nombre;
        std::vector<Cuadros::Cuadro> cuadros;
        bool profundidad;
        uint32_t gana;  // material seen in the overlap
    };
    const Caso casos[] = {
        {"near first, colour only", {{0, 0, 3, 0}, {5, 5, 0, 1}}, false, 0},
        {"far first, colour only", {{5, 5, 0, 1}, {0, 0, 3, 0}}, false, 0},
        {"near first, depth", {{0, 0, 3, 0}, {5, 5, 0, 1}}, true, 0},
        {"far first, depth", {{5, 5, 0, 1}, {0, 0, 3, 0}}, true, 0},
        {"tie, red stored first", {{0, 0, 1, 0}, {5, 5, 1, 1}}, false, 0},
        {"tie, blue stored first", {{5, 5, 1, 1}, {0, 0, 1, 0}}, false, 1},
    };
    for (const Caso& c : casos) {
        ModeloCargado m(Cuadros::Modelo(c.cuadros), 1060, "QUIETO", 0.0f);
        ASSERT_EQ(m.error, 0) << c.nombre;
        GEParametrosMalla params = m.jugador.GetPose();
        params.piezaSombra = -1;
        Render r;
        ASSERT_EQ(r.Dibuja(*m.malla, params, VistaCenital(), c.profundidad), 0) << c.nombre;
        const GETextura* t = m.malla->GetMateriales()->GetMaterial(m.malla->GetRemap()[c.gana]);
        ASSERT_NE(t, nullptr);
        // Screen y is minus the world's y: the overlap (5..10, 5..10) lies at screen (7, -8).
        EXPECT_EQ(ColorEn(r.imagen, 7, -8), t->paleta->GetNivel(0)[255]) << c.nombre;
    }
}

// A controller that scrolls one material by half its width.
class ControlDesplaza : public GEControlModelo {
public:
    bool IsNodoControlado(uint32_t) const override { return false; }
    bool IsMaterialConDesplazamiento(int32_t slot) const override { return slot == material; }
    bool TieneDesplazamientos() const override { return true; }
    void GetDesplazamientoMaterial(int32_t, float& du, float& dv) const override
    {
        du = 2048.0f;
        dv = 0.0f;
    }
    int32_t material = -1;
};

// The controller's offset moves the texture of polygon models in both kinds of target: the half
// of the square that showed one colour shows the other.
TEST_F(MallaPinta, LosDesplazamientosDelControlMuevenLaTextura)
{
    for (const bool profundidad : {false, true}) {
        ModeloCargado m(Cuadros::Modelo({{0, 0, 0, 0}}, true), 1060, "QUIETO", 0.0f);
        ASSERT_EQ(m.error, 0);
        GEParametrosMalla params = m.jugador.GetPose();
        params.piezaSombra = -1;
        Render quieto, movido;
        ASSERT_EQ(quieto.Dibuja(*m.malla, params, VistaCenital(), profundidad, true), 0);
        ControlDesplaza control;
        control.material = m.malla->GetRemap()[0];
        ASSERT_EQ(movido.Dibuja(*m.malla, params, VistaCenital(), profundidad, true, &control), 0);
        const uint16_t* fila = m.malla->GetMateriales()->GetMaterial(control.material)->paleta->GetNivel(0);
        // Left part of the square: texel 255 unmoved, texel 128 once moved by 3.5 texels.
        EXPECT_EQ(ColorEn(quieto.imagen, 2, -5), fila[255]) << profundidad;
        EXPECT_EQ(ColorEn(movido.imagen, 2, -5), fila[128]) << profundidad;
    }
}

// With the frame time steady at 25 ms the level rises by one every 11 frames up to 3; at 10 ms
// it falls back the same way; times inside the margins change nothing.
TEST_F(MallaPinta, ElDetalleAdaptativoSigueElTiempoDeDibujo)
{
    EstadoDibujoMalla estado;
    std::vector<int32_t> niveles;
    // 44 frames: the fourth step would pass level 3 and only empties the counter.
    for (int i = 0; i < 44; ++i) {
        GEMalla::AjustaNivelDetalle(estado, 25.0f);
        niveles.push_back(estado.nivelDetalle);
    }
    for (int i = 0; i < 50; ++i) {
        GEMalla::AjustaNivelDetalle(estado, 10.0f);
        niveles.push_back(estado.nivelDetalle);
    }
    for (int i = 0; i < 94; ++i) {
        const int32_t esperado = i < 44 ? std::min(3, (i + 1) / 11) : std::max(0, 3 - (i - 44 + 1) / 11);
        EXPECT_EQ(niveles[size_t(i)], esperado) << "frame " << i;
    }
    const int32_t contador = estado.contadorDetalle;
    for (int i = 0; i < 40; ++i) GEMalla::AjustaNivelDetalle(estado, 18.0f + float(i % 7) - 3.0f);
    EXPECT_EQ(estado.nivelDetalle, 0);
    EXPECT_EQ(estado.contadorDetalle, contador);
}

// Above level 0 the faces are point-sampled unless maximum quality is asked: a filtered and a
// point-sampled figure cover the same pixels, and the point-sampled one shows only texels.
TEST_F(MallaPinta, ElDetalleBajoQuitaElFiltro)
{
    ModeloCargado figura(demo::ModeloFigura(), 1060, "QUIETO", 0.0f);
    ASSERT_EQ(figura.error, 0);
    GEParametrosMalla params = figura.jugador.GetPose();
    params.escala = 4.0f;
    params.piezaSombra = -1;
    const GETransformacion t = prueba::VistaPrueba();
    Render filtrado, rapido, calidad;
    ASSERT_EQ(filtrado.Dibuja(*figura.malla, params, t, true), 0);
    rapido.nivelDetalle = calidad.nivelDetalle = 2;
    ASSERT_EQ(rapido.Dibuja(*figura.malla, params, t, true), 0);
    ASSERT_EQ(calidad.Dibuja(*figura.malla, params, t, true, true), 0);

    const auto a = prueba::LeeRuns(filtrado.imagen), b = prueba::LeeRuns(rapido.imagen);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(prueba::LeeRuns(calidad.imagen), a);
    const GETextura* tex = figura.malla->GetMateriales()->GetMaterial(figura.malla->GetRemap()[0]);
    const uint16_t* fila = tex->paleta->GetNivel(0);
    int32_t otros = 0, mezclados = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].tipo, b[i].tipo);
        if (b[i].tipo == 2) otros += b[i].color != fila[255] && b[i].color != fila[128];
        if (a[i].tipo == 2) mezclados += a[i].color != fila[255] && a[i].color != fila[128];
    }
    EXPECT_EQ(otros, 0);
    EXPECT_GT(mezclados, 0);
}

TEST(ImagenAtenuada, MezclaHaciaUnColorEnTreintaYDosavos)
{
    GEImagenBitmap origen, destino;
    ASSERT_EQ(origen.Crea(3, 2, 16), 0);
    const uint16_t pixeles[6] = {0xFFFF, 0x0000, 0xF800, 0x07E0, 0x001F, 0x8C51};
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            reinterpret_cast<uint16_t*>(origen.GetDatos() + origen.GetTablaFilas()[y])[x] = pixeles[y * 3 + x];
    auto lee = [&](int32_t i) {
        return reinterpret_cast<const uint16_t*>(destino.GetDatos() + destino.GetTablaFilas()[i / 3])[i % 3];
    };
    // Half way to black halves every channel, rounded down.
    ASSERT_EQ(GEImagen::CopiaAtenuada(origen, destino, 0x0000, 0.5f), 0);
    ASSERT_EQ(destino.GetAncho(), 3);
    for (int32_t i = 0; i < 6; ++i) {
        const uint16_t g = pixeles[i];
        const uint16_t esperado = uint16_t(((g >> 11) / 2) << 11 | (((g >> 5) & 63) / 2) << 5 | ((g & 31) / 2));
        EXPECT_EQ(lee(i), esperado) << i;
    }
    ASSERT_EQ(GEImagen::CopiaAtenuada(origen, destino, 0x1234, 0.0f), 0);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(lee(i), pixeles[i]);
    ASSERT_EQ(GEImagen::CopiaAtenuada(origen, destino, 0x1234, 1.0f), 0);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(lee(i), 0x1234);
    // Only 16-bit bitmaps fade.
    GEImagenBitmap ocho;
    ASSERT_EQ(ocho.Crea(3, 2, 8), 0);
    EXPECT_EQ(GEImagen::CopiaAtenuada(ocho, destino, 0, 0.5f), 1);
}

}  // namespace
