// The world cursor marker over the demo scenarios: its frames, its moves between the scenarios'
// 3D views, and when it shows.
#include "Juego/Vistas/CursorMundo.h"

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/VisorPrueba.h"

namespace {

using namespace prueba_visor;

bool g_Oculta = false;
bool CursorPideOcultar() { return g_Oculta; }

class CursorMundoTest : public VisorTest {
protected:
    void TearDown() override
    {
        cursor.Libera();
        CursorMundo::CursorOculta = nullptr;
        VisorTest::TearDown();
    }
    CursorMundo cursor;
};

TEST_F(CursorMundoTest, CargaEnElEscenarioCeroConSusQuinceFrames)
{
    ASSERT_EQ(cursor.Carga(), 0);
    EXPECT_TRUE(cursor.IsCargado());
    EXPECT_TRUE(cursor.IsActivo());
    ASSERT_NE(cursor.GetObjeto(), nullptr);
    EXPECT_EQ(cursor.GetEscenario(), 0);
    for (int32_t i = 0; i < CursorMundo::NUM_FRAMES; ++i) EXPECT_NE(cursor.GetImagenFrame(i), nullptr) << i;
    EXPECT_NE(cursor.GetImagenFrame(0), cursor.GetImagenFrame(1));
    // Released and loaded again: a new object, nothing left over.
    cursor.Libera();
    EXPECT_FALSE(cursor.IsCargado());
    EXPECT_EQ(cursor.GetObjeto(), nullptr);
    ASSERT_EQ(cursor.Carga(), 0);
}

TEST_F(CursorMundoTest, UnFrameNuevoCadaDosActualizacionesYVuelveAlCero)
{
    ASSERT_EQ(cursor.Carga(), 0);
    const int32_t esperados[] = {0, 0, 1, 1, 2, 2};
    for (int32_t e : esperados) {
        EXPECT_EQ(cursor.GetFrame(), e);
        cursor.Actualiza();
    }
    for (int32_t i = 6; i < 30; ++i) cursor.Actualiza();
    EXPECT_EQ(cursor.GetFrame(), 0);
}

TEST_F(CursorMundoTest, SeMueveEntreVistas3DYSeQuedaSiNoHayVista)
{
    ASSERT_EQ(cursor.Carga(), 0);
    GEObjetoGrafico* objeto = cursor.GetObjeto();
    const float a[3] = {10.0f, 20.0f, 3.0f};
    const float* guardada = cursor.SetPosicion(kPlano, a);
    EXPECT_EQ(guardada[0], 10.0f);
    EXPECT_EQ(cursor.GetEscenario(), kPlano);
    EXPECT_EQ(objeto->posicionDibujo[1], 20.0f);
    EXPECT_EQ(objeto->posicionReferencia[2], 3.0f);
    // A scenario without a 3D view: the marker stays in its view at the new point.
    const float b[3] = {7.0f, 8.0f, 9.0f};
    cursor.SetPosicion(kVacio, b);
    EXPECT_EQ(cursor.GetEscenario(), kPlano);
    EXPECT_EQ(objeto->posicionDibujo[0], 7.0f);
    cursor.SetPosicion(kInterior, a);
    EXPECT_EQ(cursor.GetEscenario(), kInterior);
    EXPECT_EQ(cursor.GetObjeto(), objeto);
}

TEST_F(CursorMundoTest, SeOcultaApagadoOConUnCursorQueLoPide)
{
    ASSERT_EQ(cursor.Carga(), 0);
    CursorMundo::CursorOculta = &CursorPideOcultar;
    struct Caso {
        bool activo, cursorOculta, oculto;
    };
    const Caso casos[] = {{true, false, false}, {true, true, true}, {false, false, true}, {false, true, true}};
    for (const Caso& c : casos) {
        cursor.SetVisible(c.activo);
        g_Oculta = c.cursorOculta;
        cursor.Actualiza();
        EXPECT_EQ(cursor.GetObjeto()->IsOculto(), c.oculto) << c.activo << c.cursorOculta;
    }
    g_Oculta = false;
}

TEST_F(CursorMundoTest, ElGestorLoCreaYLoApaga)
{
    GestorVisores gestor;
    ASSERT_EQ(gestor.Crea(nullptr), 0);
    ASSERT_NE(gestor.GetCursor(), nullptr);
    EXPECT_TRUE(gestor.GetCursor()->IsCargado());
    gestor.SetModoCursorMundo(false);
    gestor.ActualizaCursorMundo();
    EXPECT_TRUE(gestor.GetCursor()->GetObjeto()->IsOculto());
    EXPECT_EQ(gestor.GetCursor()->GetFrame(), 0);
    gestor.ActualizaCursorMundo();
    EXPECT_EQ(gestor.GetCursor()->GetFrame(), 1);
    gestor.Destruye();
    EXPECT_EQ(gestor.GetCursor(), nullptr);
}

}  // namespace
