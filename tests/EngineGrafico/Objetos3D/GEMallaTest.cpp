// Posing a model from its tracks and projecting it through the view transform.
#include "EngineGrafico/Objetos3D/GEMalla.h"

#include "EngineGrafico/Animacion/ModelosPrueba.h"
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEControlModelo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t kCuarto = 0x40000000;

GETransformacion Vista(int32_t rotacion, int32_t inclinacion, float oz = 0.0f)
{
    GETransformacion t;
    const float origen[3] = {100.0f, 50.0f, oz};
    t.Inicializa(rotacion, inclinacion, origen);
    return t;
}

// World point of a vertex through the posed node that moves it (independent of the projection).
void PuntoMundo(const GEEsqueleto& e, const GEPoseMalla& pose, uint32_t nodo, const float* v, float salida[3])
{
    const GENodoPose& n = pose.nodos[nodo];
    const float* r = e.GetNodo(nodo).posicion;
    const float d[3] = {v[0] - r[0], v[1] - r[1], v[2] - r[2]};
    for (int i = 0; i < 3; ++i)
        salida[i] = n.posicionMundo[i] + n.matriz[i][0] * d[0] + n.matriz[i][1] * d[1] + n.matriz[i][2] * d[2];
}

class Malla : public ::testing::Test {
protected:
    void SetUp() override { sinReduccion = std::make_unique<prueba::CompresionAnimaciones>(false); }
    std::unique_ptr<prueba::CompresionAnimaciones> sinReduccion;
};

}  // namespace

TEST_F(Malla, UnaFiguraPosadaSeProyectaDondeSeEspera)
{
    GEDatosAnimacion3d datos;
    ASSERT_EQ(prueba::Carga(datos, demo::ModeloFigura(), 1060), 0);
    GEAnimacion3d jugador;
    GEMalla* malla = jugador.SetDatos(&datos);
    ASSERT_NE(malla, nullptr);
    ASSERT_EQ(jugador.SetAnimacionPorNombre("ANDAR", 5.0f, true), 0);
    GEPoseMalla pose;
    ASSERT_EQ(malla->CalculaPose(&jugador.GetPose(), pose, nullptr, 0, nullptr), 0);

    // The left thigh is turned 0.6 rad about x: the calf below it swings forward and up.
    const float s6 = std::sin(0.6f), c6 = std::cos(0.6f);
    EXPECT_NEAR(pose.nodos[6].posicionMundo[1], -5.0f * s6, 1e-3f);
    EXPECT_NEAR(pose.nodos[6].posicionMundo[2], 10.0f - 5.0f * c6, 1e-3f);

    GEProyeccionMalla proyeccion;
    const GETransformacion arriba = Vista(0, kCuarto);
    ASSERT_EQ(malla->Proyecta(&pose, proyeccion, 0, arriba, nullptr), 0);
    // Vertex 24 (the calf's first, rest (-1.5, 0, 4.5)) seen from above: (98.5, 50 + 5.5 sin 0.6).
    EXPECT_NEAR(proyeccion.vertices[24].x, 98.5f, 1e-3f);
    EXPECT_NEAR(proyeccion.vertices[24].y, 50.0f + 5.5f * s6, 1e-3f);
    // From the side (no tilt) height goes up the screen: 50 - (10 - 5.5 cos 0.6).
    const GETransformacion lado = Vista(0, 0);
    ASSERT_EQ(malla->Proyecta(&pose, proyeccion, 0, lado, nullptr), 0);
    EXPECT_NEAR(proyeccion.vertices[24].y, 50.0f - (10.0f - 5.5f * c6), 1e-3f);

    // Every vertex, from an oblique view, agrees with its world point through the transform.
    const GETransformacion oblicua = Vista(0x12345678, 0x2A000000, 7.0f);
    ASSERT_EQ(malla->Proyecta(&pose, proyeccion, 0, oblicua, nullptr), 0);
    const GEEsqueleto& e = *malla->GetModelo();
    const GEPiezaEsqueleto& p = e.GetPieza(0);
    for (uint32_t b = 0; b < e.GetNumNodos(); ++b) {
        for (uint32_t v = p.rangos[b].primero; v < p.rangos[b].fin; ++v) {
            float w[3], s[2];
            PuntoMundo(e, pose, b, &p.vertices[3 * v], w);
            oblicua.Proyecta(s, w);
            EXPECT_NEAR(proyeccion.vertices[v].x, s[0], 1e-3f) << v;
            EXPECT_NEAR(proyeccion.vertices[v].y, s[1], 1e-3f) << v;
            EXPECT_NEAR(proyeccion.vertices[v].profundidad, oblicua.Profundidad(w), 1e-3f) << v;
        }
    }
    EXPECT_EQ(malla->posicionRaiz[2], 10.0f);
}

TEST_F(Malla, SinPistasLaRaizDejaLosVerticesEnReposo)
{
    GEDatosAnimacion3d datos;
    ASSERT_EQ(prueba::Carga(datos, prueba::ModeloSimple({{1, 2, 3}, {4, 5, 6}, {-1, 0, 2}}), 1060), 0);
    GEMalla& malla = *datos.GetMalla();
    GEParametrosMalla params;
    GEPoseMalla pose;
    ASSERT_EQ(malla.CalculaPose(&params, pose, nullptr, 0, nullptr), 0);
    GEProyeccionMalla proyeccion;
    const GETransformacion t = Vista(0x0F000000, 0x30000000);
    ASSERT_EQ(malla.Proyecta(&pose, proyeccion, 0, t, nullptr), 0);
    const auto& v = malla.GetModelo()->GetPieza(0).vertices;
    for (int i = 0; i < 3; ++i) {
        float s[2];
        t.Proyecta(s, &v[3 * i]);
        EXPECT_NEAR(proyeccion.vertices[i].x, s[0], 1e-4f);
        EXPECT_NEAR(proyeccion.vertices[i].y, s[1], 1e-4f);
    }
    EXPECT_NEAR(proyeccion.minimo[0],
                std::min({proyeccion.vertices[0].x, proyeccion.vertices[1].x, proyeccion.vertices[2].x}), 0);
    EXPECT_EQ(malla.Proyecta(&pose, proyeccion, -1, t, nullptr), 1);
    EXPECT_EQ(malla.Proyecta(&pose, proyeccion, 1, t, nullptr), 1);
    EXPECT_EQ(malla.Proyecta(nullptr, proyeccion, 0, t, nullptr), 1);
    EXPECT_EQ(malla.CalculaPose(nullptr, pose, nullptr, 0, nullptr), 1);
    // With the only node masked off nothing is projected.
    params.mascara[0] = 0;
    ASSERT_EQ(malla.CalculaPose(&params, pose, nullptr, -1, nullptr), 0);
    EXPECT_EQ(malla.Proyecta(&pose, proyeccion, 0, t, nullptr), 1);
    EXPECT_EQ(proyeccion.vertices[0].profundidad, GEProyeccionMalla::kOculto);
}

TEST_F(Malla, PesoDeLaMezcla)
{
    GEDatosAnimacion3d datos;
    ASSERT_EQ(prueba::Carga(datos, demo::ModeloFigura(), 1060), 0);
    GEMalla& malla = *datos.GetMalla();
    GEParametrosMalla params;
    params.tablaA = datos.GetTablaAnimacion(1);  // walking
    params.tablaB = datos.GetTablaAnimacion(2);  // waving
    params.tiempoA = 5.0f;
    params.tiempoB = 15.0f;
    params.periodoA = params.periodoB = 21.0f;
    GEPoseMalla mezcla, soloA, soloB;
    GEParametrosMalla a = params, b = params;
    a.tablaB = GETablaPistas();
    b.tablaA = params.tablaB;
    b.tiempoA = params.tiempoB;
    b.tablaB = GETablaPistas();
    ASSERT_EQ(malla.CalculaPose(&a, soloA, nullptr, -1, nullptr), 0);
    ASSERT_EQ(malla.CalculaPose(&b, soloB, nullptr, -1, nullptr), 0);
    for (float peso : {1.0f, 0.0f}) {
        params.peso = peso;
        ASSERT_EQ(malla.CalculaPose(&params, mezcla, nullptr, -1, nullptr), 0);
        const GEPoseMalla& esperada = peso == 1.0f ? soloA : soloB;
        for (uint32_t n = 0; n < 20; ++n) {
            EXPECT_NEAR(mezcla.nodos[n].rotacionLocal.x, esperada.nodos[n].rotacionLocal.x, 1e-6f) << n;
            EXPECT_NEAR(mezcla.nodos[n].rotacionLocal.w, esperada.nodos[n].rotacionLocal.w, 1e-6f) << n;
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(mezcla.nodos[n].posicionMundo[i], esperada.nodos[n].posicionMundo[i], 1e-5f);
        }
    }
    // Halfway, the right arm (swung by both) is between the two.
    params.peso = 0.5f;
    ASSERT_EQ(malla.CalculaPose(&params, mezcla, nullptr, -1, nullptr), 0);
    const float xa = soloA.nodos[14].rotacionLocal.x, xb = soloB.nodos[14].rotacionLocal.x;
    EXPECT_GT(mezcla.nodos[14].rotacionLocal.x, std::min(xa, xb));
    EXPECT_LT(mezcla.nodos[14].rotacionLocal.x, std::max(xa, xb));
}

TEST_F(Malla, MascaraYEscala)
{
    GEDatosAnimacion3d datos;
    ASSERT_EQ(prueba::Carga(datos, demo::ModeloVehiculo(), 1060), 0);
    GEMalla& malla = *datos.GetMalla();
    // The shadow piece is moved by the body alone: the wheels drop out, the body stays.
    uint32_t mascara[2] = {0xFFFFFFFF, 0xFFFFFFFF};
    malla.PropagaMascara(mascara, 1);
    EXPECT_EQ(mascara[0], 0xFFFFFFE1u);
    // A wheel kept alone keeps its parent.
    uint32_t rueda[2] = {1u << 3, 0};
    malla.PropagaMascara(rueda, -1);
    EXPECT_EQ(rueda[0], (1u << 3) | 1u);

    GEParametrosMalla params;
    params.escala = 2.0f;
    GEPoseMalla pose;
    const float desplazamiento[3] = {0, 0, 1};
    ASSERT_EQ(malla.CalculaPose(&params, pose, nullptr, 1, desplazamiento), 0);
    EXPECT_EQ(pose.nodos[0].posicionMundo[2], 4.0f) << "(3 - 1) x 2";
    EXPECT_EQ(pose.nodos[0].matriz[0][0], 2.0f);
    EXPECT_EQ(pose.nodos[1].posicionMundo[0], -3.0f) << "inactive: at rest, unscaled";
    EXPECT_EQ(pose.nodos[1].matriz[0][0], 1.0f);
}

TEST_F(Malla, NodosDeCaraALaPantalla)
{
    GEDatosAnimacion3d datos;
    ASSERT_EQ(prueba::Carga(datos, prueba::ModeloSimple({{1, 0, 0}, {0, 0, 2}, {0, 3, 0}}), 1060), 0);
    GEMalla& malla = *datos.GetMalla();
    malla.GetModelo()->GetNodo(0).flags = 2;
    GEParametrosMalla params;
    GEPoseMalla pose;
    ASSERT_EQ(malla.CalculaPose(&params, pose, nullptr, 0, nullptr), 0);
    GEProyeccionMalla proyeccion;
    for (int32_t rot : {0, 0x20000000, -0x55555555}) {
        for (int32_t incl : {0x10000000, kCuarto}) {
            const GETransformacion t = Vista(rot, incl);
            ASSERT_EQ(malla.Proyecta(&pose, proyeccion, 0, t, nullptr), 0);
            // The shape stays (x, -z) around the node's screen point whatever the view.
            EXPECT_NEAR(proyeccion.vertices[0].x - 100.0f, 1.0f, 1e-5f);
            EXPECT_NEAR(proyeccion.vertices[0].y - 50.0f, 0.0f, 1e-5f);
            EXPECT_NEAR(proyeccion.vertices[1].x - 100.0f, 0.0f, 1e-5f);
            EXPECT_NEAR(proyeccion.vertices[1].y - 50.0f, -2.0f, 1e-5f);
            EXPECT_NEAR(proyeccion.vertices[2].y - 50.0f, 0.0f, 1e-5f);
        }
    }
}

TEST_F(Malla, NodosQueSoloGiranSobreElEjeX)
{
    // Flag bit 0 with the node unturned: whatever the tilt, height stays straight up the screen.
    GEDatosAnimacion3d datos;
    ASSERT_EQ(prueba::Carga(datos, prueba::ModeloSimple({{1, 0, 0}, {0, 0, 2}, {0, 3, 0}}), 1060), 0);
    GEMalla& malla = *datos.GetMalla();
    malla.GetModelo()->GetNodo(0).flags = 1;
    GEParametrosMalla params;
    GEPoseMalla pose;
    ASSERT_EQ(malla.CalculaPose(&params, pose, nullptr, 0, nullptr), 0);
    GEProyeccionMalla proyeccion;
    for (int32_t incl : {0x10000000, 0x20000000, kCuarto}) {
        ASSERT_EQ(malla.Proyecta(&pose, proyeccion, 0, Vista(0, incl), nullptr), 0);
        EXPECT_NEAR(proyeccion.vertices[0].x - 100.0f, 1.0f, 1e-5f);
        EXPECT_NEAR(proyeccion.vertices[1].y - 50.0f, -2.0f, 1e-5f) << incl;
    }
}

TEST_F(Malla, PerspectivaYSombra)
{
    GEDatosAnimacion3d datos;
    ASSERT_EQ(prueba::Carga(datos, prueba::ModeloSimple({{0, 0, 0}, {2, 0, 0}, {0, 0, 4}}), 1060), 0);
    GEMalla& malla = *datos.GetMalla();
    GEParametrosMalla params;
    GEPoseMalla pose;
    ASSERT_EQ(malla.CalculaPose(&params, pose, nullptr, 0, nullptr), 0);
    GEProyeccionMalla proyeccion;
    const GETransformacion t = Vista(0, kCuarto, 20.0f);
    GEPerspectivaMalla perspectiva;
    perspectiva.activa = 1;
    perspectiva.focal = 10.0f;
    perspectiva.centro[0] = 100.0f;
    perspectiva.centro[1] = 50.0f;
    ASSERT_EQ(malla.Proyecta(&pose, proyeccion, 0, t, &perspectiva), 0);
    // Depth 20 at height 0 (k = 0.5), 16 at height 4.
    EXPECT_NEAR(proyeccion.vertices[1].x, 101.0f, 1e-4f);
    EXPECT_NEAR(proyeccion.vertices[1].profundidad, 20.0f, 1e-4f);

    // The shadow of a point 4 high lies (4 + 3) x 0.5 away along the shadow's direction.
    params.anguloSombra = 0;
    ASSERT_EQ(malla.ProyectaSombra(params, &pose, proyeccion, 0, t, nullptr), 0);
    EXPECT_NEAR(proyeccion.vertices[2].x - proyeccion.vertices[0].x, 2.0f, 1e-4f);
    EXPECT_NEAR(proyeccion.vertices[0].x, 100.0f + 1.5f, 1e-4f);
    EXPECT_NEAR(proyeccion.vertices[0].y, 50.0f, 1e-4f);
}

TEST_F(Malla, CuantizaProfundidad)
{
    // Seen from above with a depth offset of 10, a vertex at height z has depth 10 - z.
    GEDatosAnimacion3d datos;
    ASSERT_EQ(prueba::Carga(
                  datos, prueba::ModeloSimple({{0, 0, 8}, {0, 0, 2.5f}, {0, 0, 5}, {0, 0, 0.5f}, {0, 0, 40.7f}}), 1060),
              0);
    GEMalla& malla = *datos.GetMalla();
    GEParametrosMalla params;
    GEPoseMalla pose;
    ASSERT_EQ(malla.CalculaPose(&params, pose, nullptr, 0, nullptr), 0);
    GEProyeccionMalla proyeccion;
    ASSERT_EQ(malla.Proyecta(&pose, proyeccion, 0, Vista(0, kCuarto, 10.0f), nullptr), 0);
    // Only the first three vertices: depths 2.0 to 7.5.
    proyeccion.minimo[2] = 2.0f;
    proyeccion.maximo[2] = 7.5f;
    ASSERT_EQ(malla.CuantizaProfundidad(pose, proyeccion, 0), 0);
    EXPECT_EQ(proyeccion.vertices[0].palabra, 0u + (10u << 23));
    EXPECT_EQ(proyeccion.vertices[1].palabra, 60040u + (10u << 23));
    EXPECT_EQ(proyeccion.vertices[2].palabra, 32749u + (10u << 23));
    ASSERT_EQ(malla.CuantizaProfundidadNivel(pose, proyeccion, 0), 0);
    EXPECT_EQ(proyeccion.vertices[3].palabra >> 23, 1u) << "0.5 above the ground";
    EXPECT_EQ(proyeccion.vertices[4].palabra >> 23, 40u) << "40.7 above the ground";
    EXPECT_EQ(proyeccion.vertices[0].palabra >> 23, 8u);
    GEProyeccionMalla vacia;
    EXPECT_EQ(malla.CuantizaProfundidad(pose, vacia, 0), 1);
}

TEST_F(Malla, NormalesYEntorno)
{
    GEDatosAnimacion3d datos;
    ASSERT_EQ(prueba::Carga(datos, prueba::ModeloSimple({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), 1060, true), 0);
    GEMalla& malla = *datos.GetMalla();
    const GEPiezaEsqueleto& p = malla.GetModelo()->GetPieza(0);
    ASSERT_EQ(p.normales.size(), 9u);
    // Corners stored last to first: (0,1,0), (1,0,0), (0,0,0) -> the normal points down.
    EXPECT_FLOAT_EQ(p.normales[2], -1.0f);
    GEParametrosMalla params;
    GEPoseMalla pose;
    ASSERT_EQ(malla.CalculaPose(&params, pose, nullptr, 0, nullptr), 0);
    GEProyeccionMalla proyeccion;
    ASSERT_EQ(malla.Proyecta(&pose, proyeccion, 0, Vista(0, kCuarto), nullptr), 0);
    ASSERT_EQ(proyeccion.normales.size(), 9u);
    // Turned to the view, the texture point follows the normal: ((n.x + 1) / 2, (n.y + 1) / 2) x 2^22.
    const float* n = &proyeccion.normales[0];
    EXPECT_FLOAT_EQ(p.poligonos[0].coordenadas[0], (n[3 * 2] + 1.0f) * 0.5f * 4194304.0f);
    EXPECT_FLOAT_EQ(p.poligonos[0].coordenadas[1], (n[3 * 2 + 1] + 1.0f) * 0.5f * 4194304.0f);

    GEDatosAnimacion3d sin;
    ASSERT_EQ(prueba::Carga(sin, prueba::ModeloSimple({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), 1060, false), 0);
    EXPECT_TRUE(sin.GetMalla()->GetModelo()->GetPieza(0).normales.empty());
}
