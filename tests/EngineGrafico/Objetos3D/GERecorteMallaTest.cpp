// Clip shapes carved into the depth entries of a mesh render target: the box and the sphere on
// a filled target (which entries go, that no colour changes, what the display switch shows),
// and through the mesh part (pixels dropped, never recoloured; a box facing away renders nothing).
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "EngineGrafico/Objetos3D/GERecorteMalla.h"
#include "EngineGrafico/Objetos3D/MallaPrueba.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using prueba::ModeloCargado;

namespace {

class RecorteMallaTest : public prueba::ConDestinoMalla {
protected:
    // A depth target of w x h with every entry at depth 30000 and every pixel of colour 0x1234.
    GEDestinoMalla Lleno(uint32_t w, uint32_t h)
    {
        GEDestinoMalla d;
        EXPECT_EQ(d.Crea(w, h, true), 0);
        for (uint32_t i = 0; i < w * h; ++i) {
            GEDestinoMalla::GetColores()[i] = 0x1234;
            GEDestinoMalla::GetEntradas()[i] = 30000 | (10u << 23);
        }
        return d;
    }
    bool Vacia(const GEDestinoMalla& d, int32_t x, int32_t y) { return (Entrada(d, x, y) & 0xFFFF) == 0xFFFF; }

    // Depths scale one to one: z0 0, z1 65500.
    const float minimo[3] = {0, 0, 0}, maximo[3] = {0, 0, 65500};
    GETransformacion vista = prueba::VistaPrueba();
};

// The box keeps what lies inside the quadrilateral of its points and empties the rest (on the
// near side everything behind depth 100, on the far side what lies behind the far corners),
// changing no colour; with the display switch on the ten triangles show where they are in front.
TEST_F(RecorteMallaTest, LaCajaVaciaLoDeFuera)
{
    RecorteMalla caja;
    caja.tipo = RecorteMalla::CAJA;
    // A (leftmost of 0, 2, 3) = P0, B (of 1, 2, 3) = P2, C = P3, D = P1.
    const float puntos[4][3] = {{10, 8, 20000}, {50, 30, 20000}, {20, 32, 20000}, {40, 6, 20000}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) caja.puntos[k][i] = puntos[k][i];
    for (const uint8_t mostrar : {uint8_t(0), uint8_t(1)}) {
        GEDestinoMalla d = Lleno(60, 40);
        VerRecortes = mostrar;
        TallaRecorte(d, caja, minimo, maximo, vista);
        std::set<uint16_t> colores;
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 60; ++x) colores.insert(Color(d, x, y));
        for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{30, 19}, {20, 15}, {40, 25}}) {
            EXPECT_FALSE(Vacia(d, x, y)) << x << ", " << y << " inside";
            EXPECT_EQ(Color(d, x, y), 0x1234);
        }
        if (!mostrar) {
            for (const auto& [x, y] :
                 std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {58, 38}, {2, 20}, {57, 20}, {30, 1}, {30, 37}})
                EXPECT_TRUE(Vacia(d, x, y)) << x << ", " << y << " outside";
            EXPECT_EQ(colores, std::set<uint16_t>{0x1234});
        } else {
            EXPECT_TRUE(colores.count(0xFFFF));
            int32_t marcas = 0;
            for (uint16_t c : {0xF000, 0x0F00, 0x00F0, 0x000F}) marcas += int32_t(colores.count(c));
            EXPECT_GE(marcas, 2);
            EXPECT_NE(Color(d, 2, 2), 0x1234);
        }
    }
}

// The sphere empties, above its centre row and within its radius of the centre column, the
// entries that lie behind its front; rows 0 and at or below the centre are left, and so is any
// column beyond the radius or outside the target.
TEST_F(RecorteMallaTest, LaEsferaVaciaPorEncimaDeSuCentro)
{
    struct Caso {
        int32_t cx, cy, radio;
        const char* nombre;
    };
    for (const Caso c : {Caso{20, 20, 5, "middle"}, Caso{2, 15, 5, "at the left edge"}, Caso{20, 1, 5, "row 1"},
                         Caso{20, 0, 5, "row 0"}, Caso{20, 20, 1, "radius 1"}, Caso{20, 20, 0, "radius 0"}}) {
        for (const uint8_t mostrar : {uint8_t(0), uint8_t(1)}) {
            GEDestinoMalla d = Lleno(40, 40);
            VerRecortes = mostrar;
            RecorteMalla esfera;
            esfera.tipo = RecorteMalla::ESFERA;
            esfera.puntos[0][0] = float(c.cx) + 0.5f;
            esfera.puntos[0][1] = float(c.cy) + 0.5f;
            esfera.puntos[0][2] = 20000;
            esfera.radio = c.radio;
            TallaRecorte(d, esfera, minimo, maximo, vista);
            const uint32_t vacio = mostrar ? 0u : 0xFFFFu;
            for (int32_t y = 0; y < 40; ++y)
                for (int32_t x = 0; x < 40; ++x) {
                    const bool dentro = c.radio > 0 && y >= 1 && y < c.cy && x >= c.cx - c.radio && x <= c.cx + c.radio;
                    const uint32_t e = Entrada(d, x, y);
                    if (dentro)
                        EXPECT_EQ(e, vacio) << c.nombre << " at " << x << ", " << y;
                    else
                        EXPECT_EQ(e & 0xFFFF, 30000u) << c.nombre << " at " << x << ", " << y;
                    EXPECT_EQ(Color(d, x, y), 0x1234);
                }
        }
    }
}

// A drawing whose depths span no whole unit has no depth scale: every depth of the carving is
// then 0, and the sphere empties every drawn entry above its centre within its radius.
TEST_F(RecorteMallaTest, UnaProfundidadSinRangoNoDivide)
{
    GEDestinoMalla d = Lleno(20, 20);
    RecorteMalla esfera;
    esfera.tipo = RecorteMalla::ESFERA;
    esfera.puntos[0][0] = 10.5f;
    esfera.puntos[0][1] = 10.5f;
    esfera.puntos[0][2] = 7.0f;
    esfera.radio = 3;
    const float plano[3] = {0, 0, 7.0f};
    TallaRecorte(d, esfera, plano, plano, vista);
    EXPECT_TRUE(Vacia(d, 10, 5));
    EXPECT_TRUE(Vacia(d, 13, 1));
    EXPECT_FALSE(Vacia(d, 14, 5));
    EXPECT_FALSE(Vacia(d, 10, 10));
}

// Through the mesh part: a clip sphere drops pixels of the figure above its centre and keeps the
// colour of every pixel it leaves; a clip box whose face turns away renders nothing at all.
TEST_F(RecorteMallaTest, LaParteRecortaSuImagen)
{
    ModeloCargado figura(demo::ModeloFigura(), 1060, "QUIETO", 0.0f);
    ASSERT_EQ(figura.error, 0);
    figura.jugador.GetPose().escala = 4.0f;
    figura.jugador.GetPose().piezaSombra = -1;
    GETransformacion t = prueba::VistaPrueba();
    const ContextoVista ctx{prueba::kRotacionPrueba, prueba::kInclinacionPrueba, &t};
    const float posicion[3] = {0, 0, 0};
    prueba::LienzoPrueba l(8, 8);
    auto dibuja = [&](GEParteMalla& p) {
        p.CalculaVista(0, ctx, posicion, 0, EscalaVista{1, 1.0f, 1.0f}, 0);
        p.Prepara(l.lienzo, 0, ctx, OrigenVista{}, 0, false);
        return p.GetEntradaVista(0);
    };
    GEParteMalla plana, recortada;
    plana.Crea();
    recortada.Crea();
    plana.modelo = figura.jugador.GetModelo();
    const GEEntradaAnimCache* a = dibuja(plana);
    ASSERT_NE(a, nullptr);
    ASSERT_GT(a->imagen.GetAncho(), 0);

    GEParametrosMalla conEsfera = figura.jugador.GetPose();
    conEsfera.tieneEsfera = 1;
    conEsfera.centroEsfera[2] = 56.0f;  // the chest
    conEsfera.radioEsfera = 40;
    recortada.modelo = {figura.malla, &conEsfera};
    const GEEntradaAnimCache* b = dibuja(recortada);
    ASSERT_NE(b, nullptr);
    ASSERT_GT(b->imagen.GetAncho(), 0);
    const auto pa = prueba::LeeRuns(a->imagen), pb = prueba::LeeRuns(b->imagen);
    int32_t quedan = 0, antes = 0, recoloreados = 0;
    for (const auto& p : pa) antes += p.tipo != 0;
    for (int32_t y = 0; y < b->imagen.GetAlto(); ++y)
        for (int32_t x = 0; x < b->imagen.GetAncho(); ++x) {
            const auto& p = pb[size_t(y * b->imagen.GetAncho() + x)];
            if (p.tipo == 0) continue;
            ++quedan;
            // The same screen point in the plain picture.
            const int32_t xa = x - b->imagen.hotX + a->imagen.hotX, ya = y - b->imagen.hotY + a->imagen.hotY;
            const bool fuera = xa < 0 || ya < 0 || xa >= a->imagen.GetAncho() || ya >= a->imagen.GetAlto();
            recoloreados += fuera || pa[size_t(ya * a->imagen.GetAncho() + xa)].color != p.color;
        }
    EXPECT_GT(quedan, 20);
    EXPECT_LT(quedan, antes);
    EXPECT_EQ(recoloreados, 0);

    // A box whose first, second and fourth points turn clockwise on the screen faces away.
    for (const bool girada : {false, true}) {
        GEParametrosMalla conCaja = figura.jugador.GetPose();
        conCaja.tieneCaja = 1;
        const float p0[3] = {-30, 0, 80}, p1[3] = {-30, 0, 0}, p3[3] = {30, 0, 80}, p2[3] = {30, 0, 0};
        const float* orden[4] = {p0, girada ? p3 : p1, p2, girada ? p1 : p3};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 3; ++i) conCaja.cajaRecorte[k][i] = orden[k][i];
        float s0[2], s1[2], s3[2];
        t.Proyecta(s0, orden[0]);
        t.Proyecta(s1, orden[1]);
        t.Proyecta(s3, orden[3]);
        const bool deEspaldas = (s3[0] - s0[0]) * (s1[1] - s0[1]) - (s1[0] - s0[0]) * (s3[1] - s0[1]) < 0;
        GEParteMalla conCajaParte;
        conCajaParte.Crea();
        conCajaParte.modelo = {figura.malla, &conCaja};
        const GEEntradaAnimCache* e = dibuja(conCajaParte);
        ASSERT_NE(e, nullptr);
        GERect r;
        EXPECT_EQ(conCajaParte.GetRectDibujo(r, 0), !deEspaldas) << girada;
        if (deEspaldas) {
            EXPECT_EQ(e->imagen.GetAncho(), 0);
        }
    }
}

}  // namespace
